#include "platform/mediaplayer/Delvoss.h"

#include "platform/corelib/RLog.h"
#include "platform/corelib/RMutex.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace delvoss {

VideoPlayCallback::~VideoPlayCallback() = default;
DelvossEventCB::~DelvossEventCB() = default;
IDelvoss::~IDelvoss() = default;

namespace {

const char *const kSchemes[] = {"file", "http", "https", "rtmp", "rtmps", "rtsp"};

// What FFmpeg may open for an item, by the item's own scheme: the scheme
// and the transports under it, nothing else. A local file reads the disk
// alone, so a playlist or list file on this machine cannot make the player
// reach the network; an item from the network gets no "file", so a
// playlist served from elsewhere cannot read this machine's files.
const char *protocolWhitelist(const std::string &scheme)
{
    if (scheme.empty() || scheme == "file")
        return "file";
    if (scheme == "http")
        return "http,tcp";
    if (scheme == "https")
        return "https,tls,tcp";
    if (scheme == "rtmp")
        return "rtmp,tcp";
    if (scheme == "rtmps")
        return "rtmps,tls,tcp";
    if (scheme == "rtsp")
        return "rtsp,rtp,udp,tcp";
    return "";
}

// The containers a local item may be: the players' media files. Playlists
// and list files (hls, concat) are not among them, nor are the demuxers
// that read devices or other files by name.
const char kLocalFormatWhitelist[] = "mov,mp4,m4a,3gp,3g2,mj2,mpegts,matroska,webm,flv,avi";

bool needsTls(const std::string &scheme)
{
    return scheme == "https" || scheme == "rtmps" || scheme == "tls";
}

// FFmpeg checks no certificate unless asked. The program's own authority
// (QUENLOR_EXTRA_CA_FILE, a local service's CA), when given, is the one
// trusted for media; else the system's.
void requireCertificateCheck(AVDictionary **options)
{
    av_dict_set(options, "tls_verify", "1", 0);
    const char *ca = std::getenv("QUENLOR_EXTRA_CA_FILE");
    if (ca && *ca)
        av_dict_set(options, "ca_file", ca, 0);
}

std::string schemeOf(const std::string &url)
{
    const auto colon = url.find("://");
    if (colon == std::string::npos)
        return std::string();
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

// FFmpeg's messages in our trace log, addresses without their queries and
// user parts.
void ffmpegLog(void *avcl, int level, const char *fmt, va_list args)
{
    if (level > AV_LOG_WARNING)
        return;
    char line[1024];
    int prefix = 1;
    av_log_format_line2(avcl, level, fmt, args, line, sizeof line, &prefix);
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    text = redactText(text);
    rtraceLog(level <= AV_LOG_ERROR ? 4 : 3, "ffmpeg: {0}", text);
}

void installLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        av_log_set_level(AV_LOG_WARNING);
        av_log_set_callback(&ffmpegLog);
    });
}

int64_t nowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The stand-in over FFmpeg. The decode thread reads, decodes (send/receive),
// queues the sound in a ring that ReadAudioData drains and shows each
// picture when the clock reaches it. The clock is the sound handed out
// (items without sound: the wall clock).
//
// Threads: Open, Play, Seek, Pause, Stop and the destructor come from the
// owner's thread; the decode thread owns the demuxer and decoders while it
// runs (it is joined before they are touched again); ReadAudioData comes
// from the audio thread. What they share is guarded by m_mutex.
class FfmpegDelvoss final : public IDelvoss
{
public:
    FfmpegDelvoss(DelvossEventCB *events, std::string logDir)
        : m_events(events)
        , m_logDir(std::move(logDir))
    {
        installLog();
    }

    ~FfmpegDelvoss() override
    {
        Stop();
        close();
    }

    int Open(const char *utf8Url, bool unpaced, bool) override
    {
        Stop();
        close();
        const std::string url = utf8Url ? utf8Url : "";
        if (m_interrupted.load() || m_openCancelled.load())
            return -1;
        if (url.empty() || !isAllowedAddress(url)) {
            rtraceLog(3, "Delvoss: refused address {0}", redactAddress(url));
            return kOpenRefused;
        }
        const std::string scheme = schemeOf(url);
        const bool local = scheme.empty() || scheme == "file";
        const std::string target = scheme.empty() ? "file:" + url : url;
        AVDictionary *options = nullptr;
        av_dict_set(&options, "protocol_whitelist", protocolWhitelist(scheme), 0);
        if (local)
            av_dict_set(&options, "format_whitelist", kLocalFormatWhitelist, 0);
        av_dict_set(&options, "rw_timeout", "15000000", 0);
        if (needsTls(scheme))
            requireCertificateCheck(&options);
        // A read that waits on a stalled stream gives up once Stop asks.
        m_abort.store(false);
        m_format = avformat_alloc_context();
        if (!m_format) {
            av_dict_free(&options);
            return -1;
        }
        m_format->interrupt_callback.callback = &FfmpegDelvoss::abortRequested;
        m_format->interrupt_callback.opaque = this;
        // Every address the demuxer opens (a playlist's segments, its keys)
        // passes here, so each https among them has its certificate checked,
        // not only the item's own address.
        m_format->io_open = &FfmpegDelvoss::openNested;
        int rc = avformat_open_input(&m_format, target.c_str(), nullptr, &options);
        av_dict_free(&options);
        if (rc < 0) {
            rtraceLog(3, "Delvoss: cannot open {0}: {1}", redactAddress(url), errorText(rc));
            m_format = nullptr;
            return kOpenInputFailed;
        }
        rc = avformat_find_stream_info(m_format, nullptr);
        if (rc < 0) {
            rtraceLog(3, "Delvoss: no stream information in {0}: {1}", redactAddress(url),
                      errorText(rc));
            close();
            return kOpenNoStreamInfo;
        }
        StreamFault videoFault = StreamFault::Absent;
        StreamFault audioFault = StreamFault::Absent;
        m_videoIndex = openDecoder(AVMEDIA_TYPE_VIDEO, &m_video, &videoFault);
        m_audioIndex = openDecoder(AVMEDIA_TYPE_AUDIO, &m_audio, &audioFault);
        if (m_videoIndex < 0 && m_audioIndex < 0) {
            close();
            return neitherPlays(videoFault, audioFault);
        }
        m_videoFault.store(videoFault);
        m_audioFault.store(audioFault);
        MediaInfo info;
        if (m_video) {
            info.width = m_video->width;
            info.height = m_video->height;
            const AVRational rate = m_format->streams[m_videoIndex]->avg_frame_rate;
            info.frameRate = rate.den ? av_q2d(rate) : 0.0;
        }
        if (m_audio) {
            info.audioChannels = m_audio->ch_layout.nb_channels;
            info.audioRate = m_audio->sample_rate;
            info.audioSamples = m_audio->frame_size;
        }
        info.streams = static_cast<int32_t>(m_format->nb_streams);
        info.bitRate = m_format->bit_rate;
        info.duration = m_format->duration > 0 && m_format->duration != AV_NOPTS_VALUE
                            ? av_rescale_q(m_format->duration, AV_TIME_BASE_Q, {1, 1000000})
                            : 0;
        m_startUs = m_format->start_time != AV_NOPTS_VALUE ? m_format->start_time : 0;
        Zq::RMutexLocker lock(m_mutex);
        m_info = info;
        m_hasAudio = m_audio != nullptr;
        m_unpaced = unpaced;
        resetClockLocked(0);
        m_rewind = false;
        // A seek made on the item before (done or still waiting) is no
        // business of this one: it starts at its beginning.
        m_seekPending = false;
        m_seekTarget = 0;
        m_dropBefore = 0;
        m_eof = false;
        return 0;
    }

    int Play(VideoPlayCallback *callback) override
    {
        if (!m_format || m_interrupted.load())
            return -1;
        if (m_thread.joinable())
            return 0;
        {
            Zq::RMutexLocker lock(m_mutex);
            m_callback = callback;
            m_stop = m_interrupted.load();
            m_paused = false;
            m_eof = false;
            m_running = true;
            if (m_rewind) {
                m_seekPending = true;
                m_seekTarget = 0;
                resetClockLocked(0);
                m_rewind = false;
            }
            m_wallStart = nowUs();
        }
        m_thread = std::thread([this] { run(); });
        return 0;
    }

    int SetLoopMode(int mode) override
    {
        m_loopMode.store(mode);
        return 0;
    }

    int Seek(uint8_t percent) override
    {
        Zq::RMutexLocker lock(m_mutex);
        if (m_info.duration <= 0)
            return -1;
        const int64_t target = m_info.duration * std::min<int>(percent, 100) / 100;
        m_seekPending = true;
        m_seekTarget = target;
        m_eof = false;
        resetClockLocked(target);
        m_wake.notify_all();
        return 0;
    }

    int GetMediaInfo(MediaInfo *info) override
    {
        if (!info)
            return -1;
        Zq::RMutexLocker lock(m_mutex);
        *info = m_info;
        return 0;
    }

    int Reserved() override { return 0; }

    int64_t GetCurrentPosition() override
    {
        Zq::RMutexLocker lock(m_mutex);
        return positionLocked();
    }

    int Pause() override
    {
        Zq::RMutexLocker lock(m_mutex);
        if (!m_paused)
            m_pausedAt = nowUs();
        else
            m_wallStart += nowUs() - m_pausedAt;
        m_paused = !m_paused;
        m_wake.notify_all();
        return 0;
    }

    int Stop() override
    {
        {
            Zq::RMutexLocker lock(m_mutex);
            m_stop = true;
            m_wake.notify_all();
        }
        if (m_thread.joinable()) {
            m_abort.store(true);
            m_thread.join();
            m_abort.store(false);
            Zq::RMutexLocker lock(m_mutex);
            m_rewind = true;
        }
        Zq::RMutexLocker lock(m_mutex);
        m_running = false;
        m_paused = false;
        m_callback = nullptr;
        resetClockLocked(0);
        return 0;
    }

    int Interrupt() override
    {
        m_interrupted.store(true);
        Zq::RMutexLocker lock(m_mutex);
        m_stop = true;
        m_wake.notify_all();
        return 0;
    }

    int SetOpenCancelled(bool cancelled) override
    {
        m_openCancelled.store(cancelled);
        return 0;
    }

    int ReadAudioData(uint8_t *buffer, int bytes) override
    {
        if (!buffer || bytes <= 0)
            return 0;
        std::memset(buffer, 0, static_cast<std::size_t>(bytes));
        Zq::RMutexLocker lock(m_mutex);
        if (!m_running || m_paused || m_seekPending)
            return bytes;
        const std::size_t wanted = static_cast<std::size_t>(bytes) / 2;
        const std::size_t taken = std::min(wanted, m_ringSize);
        auto *out = reinterpret_cast<int16_t *>(buffer);
        for (std::size_t i = 0; i < taken; ++i) {
            std::memcpy(out + i, &m_ring[m_ringHead], sizeof(int16_t));
            m_ringHead = (m_ringHead + 1) % m_ring.size();
        }
        m_ringSize -= taken;
        m_consumed += static_cast<int64_t>(taken);
        if (taken > 0)
            m_wake.notify_all();
        return bytes;
    }

private:
    using IoOpen = int (*)(AVFormatContext *, AVIOContext **, const char *, int, AVDictionary **);

    // FFmpeg's own opener, the same for every context: read once from a
    // fresh one.
    static IoOpen defaultIoOpen()
    {
        static const IoOpen opener = [] {
            AVFormatContext *probe = avformat_alloc_context();
            const IoOpen found = probe ? probe->io_open : nullptr;
            avformat_free_context(probe);
            return found;
        }();
        return opener;
    }

    static int openNested(AVFormatContext *format, AVIOContext **pb, const char *url, int flags,
                          AVDictionary **options)
    {
        const IoOpen opener = defaultIoOpen();
        if (!opener || !url)
            return AVERROR(EINVAL);
        const char *protocol = avio_find_protocol_name(url);
        if (!protocol || !needsTls(protocol))
            return opener(format, pb, url, flags, options);
        AVDictionary *own = nullptr;
        AVDictionary **checked = options ? options : &own;
        requireCertificateCheck(checked);
        const int rc = opener(format, pb, url, flags, checked);
        av_dict_free(&own);
        return rc;
    }

    static int abortRequested(void *self)
    {
        auto *delvoss = static_cast<FfmpegDelvoss *>(self);
        return delvoss->m_abort.load() || delvoss->m_interrupted.load() ||
                       delvoss->m_openCancelled.load()
                   ? 1
                   : 0;
    }

    static std::string errorText(int rc)
    {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(rc, text, sizeof text);
        return text;
    }

    // The Open answer for an item none of whose streams plays.
    static int neitherPlays(StreamFault video, StreamFault audio)
    {
        if (video == StreamFault::NoMemory || audio == StreamFault::NoMemory)
            return kOpenNoMemory;
        if (video == StreamFault::Absent)
            return kOpenNoVideoStream;
        if (audio == StreamFault::Absent)
            return kOpenNoAudioStream;
        if (audio == StreamFault::NoDecoder)
            return kOpenNoAudioDecoder;
        if (audio == StreamFault::DecoderDidNotOpen)
            return kOpenAudioDecoderFailed;
        return video == StreamFault::NoDecoder ? kOpenNoVideoDecoder : kOpenVideoDecoderFailed;
    }

    // The stream's index, or -1 with `fault` saying why it does not play.
    int openDecoder(AVMediaType type, AVCodecContext **context, StreamFault *fault)
    {
        const AVCodec *codec = nullptr;
        // With a decoder asked for, a stream of the kind that no decoder
        // reads is told apart from no stream at all.
        const int index = av_find_best_stream(m_format, type, -1, -1, &codec, 0);
        if (index < 0 || !codec) {
            *fault =
                index == AVERROR_DECODER_NOT_FOUND ? StreamFault::NoDecoder : StreamFault::Absent;
            return -1;
        }
        AVCodecContext *c = avcodec_alloc_context3(codec);
        if (!c) {
            *fault = StreamFault::NoMemory;
            return -1;
        }
        if (avcodec_parameters_to_context(c, m_format->streams[index]->codecpar) < 0) {
            avcodec_free_context(&c);
            *fault = StreamFault::DecoderDidNotOpen;
            return -1;
        }
        c->pkt_timebase = m_format->streams[index]->time_base;
        // One decoding thread, the decode thread itself: FFmpeg's own frame
        // and slice threads hand work over through atomics that the thread
        // checker cannot follow in the system's build, and a player decodes
        // one picture per frame period with room to spare.
        c->thread_count = 1;
        if (avcodec_open2(c, codec, nullptr) < 0) {
            avcodec_free_context(&c);
            *fault = StreamFault::DecoderDidNotOpen;
            return -1;
        }
        *context = c;
        return index;
    }

    void close()
    {
        avcodec_free_context(&m_video);
        avcodec_free_context(&m_audio);
        avformat_close_input(&m_format);
        sws_freeContext(m_sws);
        m_sws = nullptr;
        swr_free(&m_swr);
        av_channel_layout_uninit(&m_swrLayout);
        m_videoIndex = m_audioIndex = -1;
        Zq::RMutexLocker lock(m_mutex);
        m_info = MediaInfo();
        m_hasAudio = false;
    }

    void resetClockLocked(int64_t base) ZQ_REQUIRES(m_mutex)
    {
        m_ringHead = 0;
        m_ringSize = 0;
        m_consumed = 0;
        m_clockBase = base;
        m_lastShown = base;
        m_wallStart = nowUs();
        m_pausedAt = m_wallStart;
    }

    int64_t clockLocked() ZQ_REQUIRES(m_mutex)
    {
        if (m_hasAudio)
            return m_clockBase + m_consumed * 1000000 / kAudioRate;
        const int64_t now = m_paused || !m_running ? m_pausedAt : nowUs();
        return m_clockBase + std::max<int64_t>(0, now - m_wallStart);
    }

    int64_t positionLocked() ZQ_REQUIRES(m_mutex)
    {
        const int64_t duration = m_info.duration;
        // Everything decoded has been heard: the item is at its end.
        if (m_eof && m_hasAudio && m_ringSize == 0 && duration > 0)
            return duration;
        // A stream without sound or length that has ended stays at its last
        // picture (the wall clock would run on for ever).
        if (m_eof && !m_hasAudio && duration <= 0)
            return std::max<int64_t>(0, m_lastShown);
        int64_t pos = std::max<int64_t>(0, clockLocked());
        if (duration > 0)
            pos = std::min(pos, duration);
        return pos;
    }

    // Decode thread.
    void run()
    {
        if (m_videoIndex < 0 && m_events)
            m_events->StreamLeftOut(true, m_videoFault.load());
        if (m_audioIndex < 0 && m_events)
            m_events->StreamLeftOut(false, m_audioFault.load());
        AVPacket *packet = av_packet_alloc();
        AVFrame *frame = av_frame_alloc();
        while (true) {
            int64_t seekTo = -1;
            {
                Zq::RUniqueLock lock(m_mutex);
                lock.wait(m_wake, [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
                    return m_stop || m_seekPending || (!m_paused && !m_eof);
                });
                if (m_stop)
                    break;
                if (m_seekPending)
                    seekTo = m_seekTarget;
            }
            if (seekTo >= 0) {
                seekDemuxer(seekTo);
                Zq::RMutexLocker lock(m_mutex);
                // A later seek may have come meanwhile: that one runs next.
                if (m_seekTarget == seekTo) {
                    m_seekPending = false;
                    m_dropBefore = seekTo;
                }
                continue;
            }
            const int rc = av_read_frame(m_format, packet);
            if (rc == AVERROR(EAGAIN))
                continue;
            if (rc < 0) {
                // The end (or a broken stream): drain the decoders, then wait
                // for a seek or the stop.
                decode(m_video, nullptr, frame, true);
                decode(m_audio, nullptr, frame, false);
                Zq::RMutexLocker lock(m_mutex);
                m_eof = true;
                continue;
            }
            if (packet->stream_index == m_videoIndex)
                decode(m_video, packet, frame, true);
            else if (packet->stream_index == m_audioIndex)
                decode(m_audio, packet, frame, false);
            av_packet_unref(packet);
        }
        av_frame_free(&frame);
        av_packet_free(&packet);
    }

    void seekDemuxer(int64_t targetUs)
    {
        const int64_t ts = m_startUs + targetUs;
        avformat_seek_file(m_format, -1, INT64_MIN, ts, ts, 0);
        if (m_video)
            avcodec_flush_buffers(m_video);
        if (m_audio)
            avcodec_flush_buffers(m_audio);
        swr_free(&m_swr);
    }

    bool interrupted()
    {
        Zq::RMutexLocker lock(m_mutex);
        return m_stop || m_seekPending;
    }

    void decode(AVCodecContext *codec, AVPacket *packet, AVFrame *frame, bool video)
    {
        if (!codec)
            return;
        if (avcodec_send_packet(codec, packet) < 0 && packet)
            return;
        while (avcodec_receive_frame(codec, frame) >= 0) {
            if (!interrupted()) {
                if (video)
                    present(frame);
                else
                    queueAudio(frame);
            }
            av_frame_unref(frame);
        }
    }

    int64_t frameTimeUs(const AVFrame *frame, int streamIndex) const
    {
        const int64_t pts = frame->best_effort_timestamp;
        if (pts == AV_NOPTS_VALUE)
            return -1;
        return av_rescale_q(pts, m_format->streams[streamIndex]->time_base, {1, 1000000}) -
               m_startUs;
    }

    void present(AVFrame *frame)
    {
        const int64_t at = frameTimeUs(frame, m_videoIndex);
        VideoPlayCallback *callback = nullptr;
        {
            Zq::RUniqueLock lock(m_mutex);
            if (at >= 0 && at < m_dropBefore)
                return;
            // Waits for the clock; with sound, only while there is sound
            // queued to move the clock on (else the picture goes at once).
            while (!m_unpaced && !m_stop && !m_seekPending &&
                   (m_paused || (at > clockLocked() && (!m_hasAudio || m_ringSize > 0)))) {
                lock.wait_for(m_wake, std::chrono::milliseconds(5), []() { return false; });
            }
            if (m_stop || m_seekPending)
                return;
            if (at >= 0)
                m_lastShown = std::max(m_lastShown, at);
            callback = m_callback;
        }
        if (!callback)
            return;
        const int w = frame->width;
        const int h = frame->height;
        if (w <= 0 || h <= 0)
            return;
        // The callers read tightly packed I420 planes.
        const int cw = (w + 1) / 2;
        const int ch = (h + 1) / 2;
        VideoFrame out;
        out.width = w;
        out.height = h;
        out.strideY = w;
        out.strideU = cw;
        out.strideV = cw;
        if (frame->format == AV_PIX_FMT_YUV420P && frame->linesize[0] == w &&
            frame->linesize[1] == cw && frame->linesize[2] == cw) {
            // The usual case: the decoder's own planes go out as they are,
            // with no conversion and no copy; a reference to them lets a
            // receiver keep them past the callback (the decoder writes no
            // picture that is still referenced).
            out.y = frame->data[0];
            out.u = frame->data[1];
            out.v = frame->data[2];
            if (AVFrame *kept = av_frame_clone(frame)) {
                out.keep = std::shared_ptr<const void>(kept, [](const void *p) {
                    AVFrame *f = static_cast<AVFrame *>(const_cast<void *>(p));
                    av_frame_free(&f);
                });
                out.y = kept->data[0];
                out.u = kept->data[1];
                out.v = kept->data[2];
            }
            callback->OnVideoFrame(&out, 0);
            return;
        }
        m_picture.resize(static_cast<std::size_t>(w) * h + 2 * static_cast<std::size_t>(cw) * ch);
        uint8_t *planes[4] = {m_picture.data(), m_picture.data() + static_cast<std::size_t>(w) * h,
                              m_picture.data() + static_cast<std::size_t>(w) * h +
                                  static_cast<std::size_t>(cw) * ch,
                              nullptr};
        int strides[4] = {w, cw, cw, 0};
        if (frame->format == AV_PIX_FMT_YUV420P) {
            // I420 with padded rows: packed row by row, once.
            const int widths[3] = {w, cw, cw};
            const int heights[3] = {h, ch, ch};
            for (int p = 0; p < 3; ++p)
                for (int row = 0; row < heights[p]; ++row)
                    std::memcpy(planes[p] + static_cast<std::size_t>(row) * widths[p],
                                frame->data[p] +
                                    static_cast<std::ptrdiff_t>(row) * frame->linesize[p],
                                static_cast<std::size_t>(widths[p]));
        } else {
            // Another layout: converted into the packed buffer, the
            // converter kept while the layout and size stay.
            m_sws =
                sws_getCachedContext(m_sws, w, h, static_cast<AVPixelFormat>(frame->format), w, h,
                                     AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
            if (!m_sws)
                return;
            sws_scale(m_sws, frame->data, frame->linesize, 0, h, planes, strides);
        }
        out.y = planes[0];
        out.u = planes[1];
        out.v = planes[2];
        callback->OnVideoFrame(&out, 0);
    }

    void queueAudio(AVFrame *frame)
    {
        const int64_t at = frameTimeUs(frame, m_audioIndex);
        {
            Zq::RMutexLocker lock(m_mutex);
            if ((at >= 0 && at + 100000 < m_dropBefore) || m_unpaced)
                return;
        }
        // A stream may change its sound's shape on the way (rate, layout,
        // sample format); the converter is made again for the new one, never
        // fed planes it does not describe.
        if (m_swr && (frame->sample_rate != m_swrRate || frame->format != m_swrFormat ||
                      av_channel_layout_compare(&frame->ch_layout, &m_swrLayout) != 0))
            swr_free(&m_swr);
        if (!m_swr) {
            AVChannelLayout mono;
            av_channel_layout_default(&mono, kAudioChannels);
            if (swr_alloc_set_opts2(&m_swr, &mono, AV_SAMPLE_FMT_S16, kAudioRate, &frame->ch_layout,
                                    static_cast<AVSampleFormat>(frame->format), frame->sample_rate,
                                    0, nullptr) < 0 ||
                swr_init(m_swr) < 0) {
                swr_free(&m_swr);
                return;
            }
            m_swrRate = frame->sample_rate;
            m_swrFormat = frame->format;
            av_channel_layout_uninit(&m_swrLayout);
            av_channel_layout_copy(&m_swrLayout, &frame->ch_layout);
        }
        const int capacity = swr_get_out_samples(m_swr, frame->nb_samples);
        if (capacity <= 0)
            return;
        m_sound.resize(static_cast<std::size_t>(capacity));
        auto *out = reinterpret_cast<uint8_t *>(m_sound.data());
        const int made =
            swr_convert(m_swr, &out, capacity, const_cast<const uint8_t **>(frame->extended_data),
                        frame->nb_samples);
        if (made <= 0)
            return;
        std::size_t done = 0;
        const std::size_t total = static_cast<std::size_t>(made);
        Zq::RUniqueLock lock(m_mutex);
        while (done < total) {
            lock.wait(m_wake, [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
                return m_stop || m_seekPending || m_ringSize < m_ring.size();
            });
            if (m_stop || m_seekPending)
                return;
            while (done < total && m_ringSize < m_ring.size()) {
                m_ring[(m_ringHead + m_ringSize) % m_ring.size()] = m_sound[done++];
                ++m_ringSize;
            }
        }
    }

    DelvossEventCB *const m_events;
    const std::string m_logDir;
    std::atomic<int> m_loopMode{0};
    // Set while Stop waits for the decode thread: FFmpeg's blocking reads
    // ask abortRequested() and give up.
    std::atomic<bool> m_abort{false};
    // Set by Interrupt, never cleared: the object's owner is done with it.
    std::atomic<bool> m_interrupted{false};
    // Set while the owner no longer wants the item being opened.
    std::atomic<bool> m_openCancelled{false};

    // The owner's thread, and the decode thread while it runs (it is joined
    // before the owner touches these again).
    AVFormatContext *m_format = nullptr;
    AVCodecContext *m_video = nullptr;
    AVCodecContext *m_audio = nullptr;
    int m_videoIndex = -1;
    int m_audioIndex = -1;
    // Set by Open, read by the decode thread as it starts.
    std::atomic<StreamFault> m_videoFault{StreamFault::Absent};
    std::atomic<StreamFault> m_audioFault{StreamFault::Absent};
    int64_t m_startUs = 0;
    std::thread m_thread;
    // Decode thread only.
    SwsContext *m_sws = nullptr;
    SwrContext *m_swr = nullptr;
    // The input shape m_swr was made for.
    int m_swrRate = 0;
    int m_swrFormat = -1;
    AVChannelLayout m_swrLayout{};
    std::vector<uint8_t> m_picture;
    std::vector<int16_t> m_sound;

    Zq::RMutex m_mutex;
    std::condition_variable m_wake;
    MediaInfo m_info ZQ_GUARDED_BY(m_mutex);
    VideoPlayCallback *m_callback ZQ_GUARDED_BY(m_mutex) = nullptr;
    bool m_hasAudio ZQ_GUARDED_BY(m_mutex) = false;
    // Pictures as fast as they decode, sound dropped (measurements).
    bool m_unpaced ZQ_GUARDED_BY(m_mutex) = false;
    bool m_running ZQ_GUARDED_BY(m_mutex) = false;
    bool m_stop ZQ_GUARDED_BY(m_mutex) = false;
    bool m_paused ZQ_GUARDED_BY(m_mutex) = false;
    bool m_eof ZQ_GUARDED_BY(m_mutex) = false;
    bool m_rewind ZQ_GUARDED_BY(m_mutex) = false;
    bool m_seekPending ZQ_GUARDED_BY(m_mutex) = false;
    int64_t m_seekTarget ZQ_GUARDED_BY(m_mutex) = 0;
    int64_t m_dropBefore ZQ_GUARDED_BY(m_mutex) = 0;
    int64_t m_clockBase ZQ_GUARDED_BY(m_mutex) = 0;
    // The time of the latest picture handed out.
    int64_t m_lastShown ZQ_GUARDED_BY(m_mutex) = 0;
    int64_t m_consumed ZQ_GUARDED_BY(m_mutex) = 0;
    int64_t m_wallStart ZQ_GUARDED_BY(m_mutex) = 0;
    int64_t m_pausedAt ZQ_GUARDED_BY(m_mutex) = 0;
    // Two seconds of sound.
    std::vector<int16_t> m_ring ZQ_GUARDED_BY(m_mutex) =
        std::vector<int16_t>(static_cast<std::size_t>(kAudioRate) * 2);
    std::size_t m_ringHead ZQ_GUARDED_BY(m_mutex) = 0;
    std::size_t m_ringSize ZQ_GUARDED_BY(m_mutex) = 0;
};

} // namespace

IDelvoss *DelvossFactory::CreateDelvoss(DelvossEventCB *events, const std::string &logDir)
{
    return new FfmpegDelvoss(events, logDir);
}

bool isAllowedAddress(const std::string &utf8Url)
{
    const std::string scheme = schemeOf(utf8Url);
    if (scheme.empty())
        return !utf8Url.empty();
    return std::find(std::begin(kSchemes), std::end(kSchemes), scheme) != std::end(kSchemes);
}

std::string redactAddress(const std::string &utf8Url)
{
    std::string text = utf8Url.substr(0, utf8Url.find_first_of("?#"));
    const auto start = text.find("://");
    if (start != std::string::npos) {
        const auto hostEnd = text.find('/', start + 3);
        const auto at = text.rfind('@', hostEnd == std::string::npos ? text.size() : hostEnd);
        if (at != std::string::npos && at > start)
            text.erase(start + 3, at + 1 - (start + 3));
    }
    return text;
}

std::string redactText(const std::string &utf8Text)
{
    // An address is a scheme, "://", and what follows up to a blank, a
    // quote, a list separator or a tag. A plain scan: texts may be long
    // (a control message of a megabyte), so no backtracking matcher.
    const auto schemeChar = [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '.' || c == '-';
    };
    const auto endChar = [](unsigned char c) {
        return std::isspace(c) || c == '"' || c == '\'' || c == ';' || c == '<' || c == '>';
    };
    std::string out;
    out.reserve(utf8Text.size());
    std::size_t done = 0;
    std::size_t mark = utf8Text.find("://");
    while (mark != std::string::npos) {
        std::size_t start = mark;
        while (start > done && schemeChar(static_cast<unsigned char>(utf8Text[start - 1])))
            --start;
        // A scheme begins with a letter.
        while (start < mark && !std::isalpha(static_cast<unsigned char>(utf8Text[start])))
            ++start;
        std::size_t end = mark + 3;
        while (end < utf8Text.size() && !endChar(static_cast<unsigned char>(utf8Text[end])))
            ++end;
        if (start < mark) {
            out.append(utf8Text, done, start - done);
            out += redactAddress(utf8Text.substr(start, end - start));
        } else {
            out.append(utf8Text, done, end - done);
        }
        done = end;
        mark = utf8Text.find("://", end);
    }
    out.append(utf8Text, done, std::string::npos);
    return out;
}

} // namespace delvoss
