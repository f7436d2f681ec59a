#include "plugins/live/player/VideoPlayerLive.h"

#include "platform/corelib/RLog.h"
#include "programkit/mediapaths/RPlayerMediaPaths.h"

#include <QDebug>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace Lives {

namespace {

int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The two lines that tell an open failure: one for the standard output,
// one for the log (with the player thread's end flag); empty for a failure
// told by no line.
struct OpenFailureLines
{
    const char *out;
    const char *log;
};

OpenFailureLines openFailureLines(int opened)
{
    switch (opened) {
    case delvoss::kOpenNoStreamInfo:
        return {"Could't find stream infomation.\n",
                "VideoPlayerLive::run Could't find stream infomation. readThreadFinished {0}"};
    case delvoss::kOpenNoVideoStream:
        return {"Didn't find a video stream.\n",
                "VideoPlayerLive::run Didn't find a video stream. readThreadFinished {0}"};
    case delvoss::kOpenNoAudioStream:
        return {"Didn't find a audio stream.\n",
                "VideoPlayerLive::run Didn't find a audio stream. readThreadFinished {0}"};
    case delvoss::kOpenNoAudioDecoder:
        return {"ACodec not found.\n",
                "VideoPlayerLive::run ACodec not found. readThreadFinished {0}"};
    case delvoss::kOpenAudioDecoderFailed:
        return {"Could not open audio codec.\n",
                "VideoPlayerLive::run Could not open audio codec. readThreadFinished {0}"};
    case delvoss::kOpenNoVideoDecoder:
        return {"PCodec not found.\n",
                "VideoPlayerLive::run PCodec not found. readThreadFinished {0}"};
    case delvoss::kOpenVideoDecoderFailed:
        return {"Could not open video codec.\n",
                "VideoPlayerLive::run Could not open video codec. readThreadFinished {0}"};
    case delvoss::kOpenNoMemory:
        return {nullptr, nullptr};
    default:
        // Missing, unreadable, not a known format, a refused address, no
        // answer: the media library opens none of them.
        return {"can't open the file. \n",
                "VideoPlayerLive::run can't open the file. readThreadFinished {0}"};
    }
}

} // namespace

VideoPlayerLive::VideoPlayerLive(QObject *parent, const LiveBackends &backends)
    : RAbstractPlayer(parent)
    , m_backends(backends)
    , m_delvoss(backends.createDelvoss
                    ? backends.createDelvoss(this)
                    : delvoss::DelvossFactory::CreateDelvoss(this, std::string()))
{
    m_resampler = audioplayer::CreateAudioResampler();
}

VideoPlayerLive::~VideoPlayerLive()
{
    stop(true);
    delete m_delvoss;
    audioplayer::DestroyAudioResampler(m_resampler);
}

bool VideoPlayerLive::play(const QString &url)
{
    // One live per player: a new live gets a new player. A live that ended
    // by itself still holds its sound output until stop(true), and that
    // output pulls from this player: a second one would be lost and keep
    // pulling after the player is gone.
    if (isRunning() || m_quit.load() || m_audio || !m_delvoss || url.isEmpty())
        return false;
    m_strUrl = url;
    // The sound device opens here, on the owner's thread (the audio library
    // keeps per-thread state on the thread that opens it); without a device
    // it keeps pulling at a device's pace, so the clock and the pictures move
    // on in silence. A stream without sound is pulled as silence.
    m_audio = m_backends.createAudioPlayer ? m_backends.createAudioPlayer()
                                           : audioplayer::CreateAudioPlayer();
    if (m_audio->Init() != 0)
        std::fprintf(stderr, "Could not initialize SDL - %s. \n", m_audio->LastError().c_str());
    m_audio->RegisterObserver(this);
    // What the sound system offers, for a device name that does not open.
    qDebug().noquote() << QString::fromStdString(m_audio->DriverName());
    std::vector<std::string> devices;
    m_audio->GetOutputDevices(&devices);
    for (const std::string &device : devices)
        qDebug().noquote() << QString::fromStdString(device);
    m_silent.store(m_strOutputDevice.empty());
    if (m_silent.load())
        rtraceLog(2, "VideoPlayerLive::video_thread_Live isAudioDeviceEmpty true}");
    m_audio->SelectOutputDevice(m_strOutputDevice == "default" ? std::string() : m_strOutputDevice);
    m_audio->SetDataSource(this, 20);
    m_audio->StartOutput();
    // Playing before the thread exists, so that a stream that ends at once
    // finds it playing and stops it; play itself tells no state.
    m_iState.store(Playing);
    start();
    return true;
}

// The media library's pause is a toggle that its Play resets, so only the
// player thread toggles it, after Play, to follow the state: a pause while
// the stream still opens holds once the stream plays.
bool VideoPlayerLive::pause()
{
    if (!changeState(Playing, Paused))
        return false;
    wake();
    return true;
}

bool VideoPlayerLive::resume()
{
    if (!changeState(Paused, Playing))
        return false;
    wake();
    return true;
}

void VideoPlayerLive::wake()
{
    Zq::RMutexLocker lock(m_waitLock);
    m_wake.notify_all();
}

bool VideoPlayerLive::stop(bool wait)
{
    // A stopped player answers false, yet a live that ended by itself still
    // has its thread and sound output to let go of.
    const bool wasStopped = m_iState.load() == Stopped;
    m_quit.store(true);
    if (m_delvoss)
        m_delvoss->Interrupt();
    wake();
    if (wait) {
        // The sound output closes while the player thread ends: each waits
        // on its own thread, not one after the other.
        if (m_audio)
            m_audio->StopOutput();
        if (isRunning())
            rtraceLog(2, "VideoPlayerLive::stop  readThreadFinished {0}, videoThreadFinished {1}",
                      false, false);
        QThread::wait();
        releaseAudio();
    }
    setStopped();
    return !wasStopped;
}

void VideoPlayerLive::releaseAudio()
{
    if (!m_audio)
        return;
    m_audio->StopOutput();
    // Returns once the last pull has returned.
    m_audio->SetDataSource(nullptr, 20);
    audioplayer::DestroyAudioPlayer(m_audio);
}

void VideoPlayerLive::seek(qint64 positionUs)
{
    if (m_seekPending.load())
        return;
    m_seekTargetUs.store(positionUs);
    m_seekPending.store(true);
    wake();
}

void VideoPlayerLive::carryOutSeek()
{
    if (!m_seekPending.load())
        return;
    const qint64 target = m_seekTargetUs.load();
    delvoss::MediaInfo info;
    const bool known = m_delvoss->GetMediaInfo(&info) == 0 && info.duration > 0;
    const int percent =
        known ? int(std::clamp<qint64>(target, 0, info.duration) * 100 / info.duration) : 0;
    if (!known || m_delvoss->Seek(uint8_t(percent)) != 0) {
        // The address may carry a token: the line names it without its query.
        std::fprintf(stderr, "%s: error while seeking\n",
                     delvoss::redactAddress(m_strUrl.toStdString()).c_str());
    }
    m_seekPending.store(false);
}

qint64 VideoPlayerLive::duration()
{
    delvoss::MediaInfo info;
    if (!m_delvoss || m_delvoss->GetMediaInfo(&info) != 0)
        return 0;
    return info.duration;
}

double VideoPlayerLive::currentTime()
{
    return m_delvoss ? double(m_delvoss->GetCurrentPosition()) / 1e6 : 0.0;
}

void VideoPlayerLive::setOutputDevice(const std::string &name)
{
    if (!isRunning())
        m_strOutputDevice = name;
}

bool VideoPlayerLive::changeState(int from, int to)
{
    int expected = from;
    if (!m_iState.compare_exchange_strong(expected, to))
        return false;
    Q_EMIT sig_StateChanged(to);
    return true;
}

void VideoPlayerLive::setStopped()
{
    int current = m_iState.load();
    while (current != Stopped) {
        if (m_iState.compare_exchange_weak(current, Stopped)) {
            Q_EMIT sig_StateChanged(Stopped);
            return;
        }
    }
}

void VideoPlayerLive::run()
{
    const std::string url = m_strUrl.toStdString();
    rtraceLog(2, "VideoPlayerLive::run open:{0}", delvoss::redactAddress(url));
    // The open waits on the network; a watch of its own gives it up once it
    // has taken too long, and ends with it (or with a stop).
    m_openReturned.store(false);
    std::thread openWatch([this] {
        Zq::RUniqueLock lock(m_waitLock);
        const bool ended = lock.wait_for(m_wake, std::chrono::milliseconds(kOpenGiveUpMs),
                                         [this] { return m_openReturned.load() || m_quit.load(); });
        if (!ended) {
            rtraceLog(2, "VideoPlayerLive::run the stream did not open in time");
            m_delvoss->SetOpenCancelled(true);
        }
    });
    const int opened = m_quit.load() ? -1 : m_delvoss->Open(url.c_str(), false, false);
    m_openReturned.store(true);
    wake();
    openWatch.join();
    // The watch may have fired as the open succeeded: the stream has opened,
    // and its reads must not be given up with the open.
    if (opened >= 0)
        m_delvoss->SetOpenCancelled(false);
    if (opened < 0) {
        if (!m_quit.load()) {
            // The address stays out of the lines: it may carry a token.
            const OpenFailureLines lines = openFailureLines(opened);
            if (lines.out) {
                std::fputs(lines.out, stdout);
                std::fflush(stdout);
                // The player thread's end flag: set before every such line but
                // the missing sound's, which is told first.
                rtraceLog(2, lines.log, opened != delvoss::kOpenNoAudioStream);
            }
            Q_EMIT sig_OpenFailed();
        }
        setStopped();
        return;
    }
    delvoss::MediaInfo info;
    m_delvoss->GetMediaInfo(&info);
    Q_EMIT sig_TotalTimeChanged(info.duration);

    m_lastPictureMs.store(nowMs());
    if (!m_quit.load())
        m_delvoss->Play(this);

    // Until told to stop, or until the stream has ended: no picture and no
    // clock movement for a while.
    int64_t lastPosition = m_delvoss->GetCurrentPosition();
    int64_t movedAt = nowMs();
    bool libraryPaused = false;
    while (!m_quit.load()) {
        {
            Zq::RUniqueLock lock(m_waitLock);
            lock.wait_for(m_wake, std::chrono::milliseconds(100), [this, libraryPaused] {
                return m_quit.load() || m_seekPending.load() ||
                       (m_iState.load() == Paused) != libraryPaused;
            });
        }
        if (!m_quit.load())
            carryOutSeek();
        if (!m_quit.load() && (m_iState.load() == Paused) != libraryPaused) {
            m_delvoss->Pause();
            libraryPaused = !libraryPaused;
        }
        if (m_quit.load() || libraryPaused) {
            movedAt = nowMs();
            continue;
        }
        const int64_t position = m_delvoss->GetCurrentPosition();
        if (position != lastPosition) {
            lastPosition = position;
            movedAt = nowMs();
        }
        const int64_t quietSince = std::max(movedAt, m_lastPictureMs.load());
        if (nowMs() - quietSince > kEndAfterMs) {
            rtraceLog(2, "VideoPlayerLive::video_thread_Live m_pstVideosState->readFinished}");
            break;
        }
    }
    // No picture is delivered once this returns.
    m_delvoss->Stop();
    setStopped();
}

void VideoPlayerLive::OnVideoFrame(const delvoss::VideoFrame *frame, uint32_t)
{
    if (!RPlayerMediaPaths::readableFrame(frame) || m_quit.load())
        return;
    m_lastPictureMs.store(nowMs());
    if (m_pending->load() >= kMaxPending) {
        m_dropped.fetch_add(1);
        return;
    }
    const int cw = (frame->width + 1) / 2;
    const int ch = (frame->height + 1) / 2;
    std::shared_ptr<std::atomic<int>> pending = m_pending;
    if (frame->keep && frame->strideY == frame->width && frame->strideU == cw &&
        frame->strideV == cw) {
        // The decoder's own planes, kept by the frame's ticket: no copy.
        RLiveFrame out;
        out.width = frame->width;
        out.height = frame->height;
        out.y = QByteArray::fromRawData(reinterpret_cast<const char *>(frame->y),
                                        frame->width * frame->height);
        out.u = QByteArray::fromRawData(reinterpret_cast<const char *>(frame->u), cw * ch);
        out.v = QByteArray::fromRawData(reinterpret_cast<const char *>(frame->v), cw * ch);
        pending->fetch_add(1);
        std::shared_ptr<const void> keep = frame->keep;
        out.ticket = std::shared_ptr<void>(nullptr, [pending, keep](void *) mutable {
            keep.reset();
            pending->fetch_sub(1);
        });
        m_sent.fetch_add(1);
        Q_EMIT sig_GetOneFrameYuv(out);
        return;
    }
    // The next set of planes that nobody else holds; with every set still
    // held, the next in turn (its planes are then made anew).
    std::size_t chosen = m_nextSlot;
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const std::size_t at = (m_nextSlot + i) % m_slots.size();
        const PictureSlot &slot = m_slots[at];
        if (slot.y.isDetached() && slot.u.isDetached() && slot.v.isDetached()) {
            chosen = at;
            break;
        }
    }
    // The receiver's last reads of a set come before its release of the
    // planes, which the check above saw; they also come before these writes.
    std::atomic_thread_fence(std::memory_order_acquire);
    m_nextSlot = (chosen + 1) % m_slots.size();
    PictureSlot &slot = m_slots[chosen];
    slot.y.resize(frame->width * frame->height);
    slot.u.resize(cw * ch);
    slot.v.resize(cw * ch);
    // data() makes a plane of its own first should another copy hold it.
    char *const y = slot.y.data();
    char *const u = slot.u.data();
    char *const v = slot.v.data();
    const auto copyPlane = [](char *to, const uint8_t *from, int width, int rows, int stride) {
        if (stride == width) {
            std::memcpy(to, from, size_t(width) * size_t(rows));
            return;
        }
        for (int row = 0; row < rows; ++row)
            std::memcpy(to + size_t(row) * size_t(width), from + ptrdiff_t(row) * stride,
                        size_t(width));
    };
    copyPlane(y, frame->y, frame->width, frame->height, frame->strideY);
    copyPlane(u, frame->u, cw, ch, frame->strideU);
    copyPlane(v, frame->v, cw, ch, frame->strideV);
    RLiveFrame out;
    out.width = frame->width;
    out.height = frame->height;
    out.y = slot.y;
    out.u = slot.u;
    out.v = slot.v;
    pending->fetch_add(1);
    out.ticket = std::shared_ptr<void>(nullptr, [pending](void *) { pending->fetch_sub(1); });
    m_sent.fetch_add(1);
    Q_EMIT sig_GetOneFrameYuv(out);
}

// The stream plays on with what it has: its sound alone, or its pictures
// paced by the clock of the silence the output pulls; the reading goes on.
void VideoPlayerLive::NoVideoStream()
{
    std::fputs("Didn't find a video stream.\n", stdout);
    std::fflush(stdout);
    rtraceLog(2, "VideoPlayerLive::run Didn't find a video stream. readThreadFinished {0}", false);
}

void VideoPlayerLive::NoAudioStream()
{
    std::fputs("Didn't find a audio stream.\n", stdout);
    std::fflush(stdout);
    rtraceLog(2, "VideoPlayerLive::run Didn't find a audio stream. readThreadFinished {0}", false);
}

// A stream that is there but cannot be decoded is told by its own lines; the
// other stream plays on, as it does without the stream at all.
void VideoPlayerLive::StreamLeftOut(bool video, delvoss::StreamFault fault)
{
    const int opened = [&]() -> int {
        switch (fault) {
        case delvoss::StreamFault::NoDecoder:
            return video ? delvoss::kOpenNoVideoDecoder : delvoss::kOpenNoAudioDecoder;
        case delvoss::StreamFault::DecoderDidNotOpen:
            return video ? delvoss::kOpenVideoDecoderFailed : delvoss::kOpenAudioDecoderFailed;
        case delvoss::StreamFault::NoMemory:
            return delvoss::kOpenNoMemory;
        case delvoss::StreamFault::Absent:
            break;
        }
        return video ? delvoss::kOpenNoVideoStream : delvoss::kOpenNoAudioStream;
    }();
    const OpenFailureLines lines = openFailureLines(opened);
    if (!lines.out)
        return;
    std::fputs(lines.out, stdout);
    std::fflush(stdout);
    rtraceLog(2, lines.log, false);
}

bool VideoPlayerLive::PullAudioData(audioplayer::AudioFrame *frame)
{
    // Pulled all the same, so that the stream's clock moves on.
    RPlayerMediaPaths::pullAudio(frame, m_delvoss, m_resampler, m_pullBlock);
    if (m_silent.load() && frame && frame->buffer && frame->samples > 0 && frame->channels > 0 &&
        frame->bytesPerSample > 0)
        std::memset(frame->buffer, 0,
                    size_t(frame->samples) * size_t(frame->channels) *
                        size_t(frame->bytesPerSample));
    return true;
}

bool VideoPlayerLive::OnPlayError()
{
    // Called by StartOutput in play(), on the owner's thread. The output let
    // the device choose its own channel count, so no other count is left to
    // try.
    const int channels = m_audio ? m_audio->OutputChannels() : 0;
    const std::string error = m_audio ? m_audio->LastError() : std::string();
    std::fprintf(stderr, "SDL_OpenAudio (%d channels): %s\n", channels, error.c_str());
    qDebug().noquote() << QStringLiteral("SDL_OpenAudio (%1 channels): %2")
                              .arg(channels)
                              .arg(QString::fromStdString(error));
    rtraceLog(2, "audio_stream_component_open SDL_OpenAudio {0} channels error {1} audioid {2}",
              channels, error, 0);
    std::fputs("No more channel combinations to tyu, audio open failed\n", stderr);
    rtraceLog(2, "audio_stream_component_open No more channel combinations to tyu, audio open "
                 "failed");
    rtraceLog(2, "VideoPlayerLive::OnPlayError: no sound device, the live plays silent");
    return true;
}

bool VideoPlayerLive::OnDeviceChangeNotify()
{
    return true;
}

} // namespace Lives
