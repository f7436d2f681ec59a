// Test media whose content can be checked after decoding (see MediaGen.h).
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include "platform/mediagen/MediaGen.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace mediagen {

namespace {

// Owns what one run of generate allocates for the file. The two streams belong to the container
// and are released with it, so they are not freed on their own. Copying is disabled because two
// copies would free the same pointers.
struct Output
{
    AVFormatContext *format = nullptr;
    AVCodecContext *video = nullptr;
    AVCodecContext *audio = nullptr;
    AVStream *videoStream = nullptr;
    AVStream *audioStream = nullptr;

    Output() = default;
    Output(const Output &) = delete;
    Output &operator=(const Output &) = delete;
    // Every way out of generate gives back the encoders, the container and
    // the file: the local service calls it again after a failure.
    ~Output()
    {
        // Freeing a context that is still null does nothing, so this also works after a failure
        // halfway through the setup.
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        if (format) {
            // Formats flagged this way handle their own output and have no file opened by
            // generate. For the others the file is closed first, as its pointer lives in the
            // container.
            if (!(format->oformat->flags & AVFMT_NOFILE))
                avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }
};

// The caller's error text while generate runs (one call at a time per
// thread).
thread_local std::string *g_error = nullptr;

// Returns false in every case, so that callers can fail and return in one statement. A negative rc
// adds the library's text for it; with the default 0 only the given words are stored.
bool fail(const char *what, int rc = 0)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (rc < 0)
        av_strerror(rc, text, sizeof text);
    if (g_error)
        *g_error = std::string("mediagen: ") + what + " " + text;
    return false;
}

// Allocates the encoder but does not open it: the caller sets size, rate and format first and then
// calls avcodec_open2. Returns null on failure.
AVCodecContext *openEncoder(Output &out, AVCodecID id, AVStream **stream)
{
    const AVCodec *codec = avcodec_find_encoder(id);
    if (!codec)
        return nullptr;
    *stream = avformat_new_stream(out.format, nullptr);
    AVCodecContext *c = avcodec_alloc_context3(codec);
    if (!*stream || !c) {
        avcodec_free_context(&c);
        return nullptr;
    }
    // Containers with this flag want the codec headers once, in the file header, not repeated in
    // the stream. The encoder reads the flag when it is opened, so it is set here.
    if (out.format->oformat->flags & AVFMT_GLOBALHEADER)
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    return c;
}

// Sends one frame and writes whatever packets are ready, which may be none, as encoders can hold
// frames back. A null frame ends the stream and drives the held ones out.
bool writeFrames(Output &out, AVCodecContext *c, AVStream *stream, AVFrame *frame)
{
    int rc = avcodec_send_frame(c, frame);
    if (rc < 0)
        return fail("encode", rc);
    AVPacket *packet = av_packet_alloc();
    while ((rc = avcodec_receive_packet(c, packet)) >= 0) {
        // The encoder counts in its own time base and the container may have chosen another one
        // when the header was written. With 25 pictures a second, picture 25 becomes 90000 in a
        // stream that counts in 1/90000 s.
        av_packet_rescale_ts(packet, c->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if ((rc = av_interleaved_write_frame(out.format, packet)) < 0) {
            av_packet_free(&packet);
            return fail("write", rc);
        }
    }
    av_packet_free(&packet);
    // Both codes are the normal end of the loop: the encoder wants more input, or it has been
    // drained after the null frame.
    return rc == AVERROR(EAGAIN) || rc == AVERROR_EOF;
}

void drawPicture(AVFrame *f, int index, int fps)
{
    // The encoder may still hold a reference to the buffer of the previous picture. This gives the
    // frame a buffer of its own before it is drawn over.
    av_frame_make_writable(f);
    // The first three pictures of each second are bright: at 25 a second these are 0, 1, 2, then
    // 25, 26, 27. They begin together with the beep in the sound, and carry no number.
    const bool flash = index % fps < 3;
    for (int y = 0; y < f->height; ++y)
        std::memset(f->data[0] + y * f->linesize[0], flash ? 235 : 40, f->width);
    // The colour planes are half as wide and half as tall as the picture; 128 in both means no
    // colour.
    for (int y = 0; y < f->height / 2; ++y) {
        std::memset(f->data[1] + y * f->linesize[1], 128, f->width / 2);
        std::memset(f->data[2] + y * f->linesize[2], 128, f->width / 2);
    }
    if (flash)
        return;
    // 16 blocks over the width, a quarter of the height tall.
    const int block = f->width / 16;
    // Writes the picture's index in binary, highest bit at the left. For index 5 blocks 13 and 15
    // are bright and the rest dark. Only 16 bits fit, so the pattern starts again after 65535.
    for (int bit = 0; bit < 16; ++bit) {
        const uint8_t luma = (index >> (15 - bit)) & 1 ? 235 : 16;
        for (int y = 0; y < f->height / 4; ++y)
            std::memset(f->data[0] + y * f->linesize[0] + bit * block, luma, block);
    }
}

} // namespace

// Sizes above 16 keep the index blocks at least one pixel wide. The numbers for picture and sound
// are checked even when only one of the two is wanted.
bool valid(const Options &o)
{
    return !o.out.empty() && o.width > 16 && o.height > 16 && o.seconds > 0 && o.fps > 0 &&
           o.rate > 0 && o.channels > 0 && (o.video || o.audio);
}

bool generate(const Options &o, std::string &error)
{
    error.clear();
    if (!valid(o)) {
        error = "mediagen: options out of range";
        return false;
    }
    av_log_set_level(AV_LOG_ERROR);
    // Clears the thread's pointer on each way out, so that it does not outlive the caller's
    // string.
    struct ErrorScope
    {
        explicit ErrorScope(std::string *e) { g_error = e; }
        ~ErrorScope() { g_error = nullptr; }
    } scope(&error);
    Output out;
    int rc = avformat_alloc_output_context2(&out.format, nullptr, nullptr, o.out.c_str());
    if (rc < 0 || !out.format)
        return fail("container", rc);
    // The ending is compared as written, in lower case. The length test keeps the start position
    // from going below zero for short names.
    const bool ts = o.out.size() > 3 && o.out.compare(o.out.size() - 3, 3, ".ts") == 0;
    const bool mp3 = o.out.size() > 4 && o.out.compare(o.out.size() - 4, 4, ".mp3") == 0;
    if (o.video) {
        out.video =
            openEncoder(out, ts ? AV_CODEC_ID_MPEG2VIDEO : AV_CODEC_ID_MPEG4, &out.videoStream);
        if (!out.video)
            return fail("no video encoder");
        out.video->width = o.width;
        out.video->height = o.height;
        // One tick is one picture, so the picture's index serves as its timestamp. The group size
        // below equals the rate, which asks for a key picture at least once a second.
        out.video->time_base = {1, o.fps};
        out.video->framerate = {o.fps, 1};
        out.video->pix_fmt = AV_PIX_FMT_YUV420P;
        out.video->gop_size = o.fps;
        out.video->max_b_frames = 0;
        out.video->bit_rate = static_cast<int64_t>(o.width) * o.height * 4;
        if ((rc = avcodec_open2(out.video, out.video->codec, nullptr)) < 0)
            return fail("video encoder", rc);
        // Done after opening, because the encoder fills in its headers and final settings only
        // then.
        avcodec_parameters_from_context(out.videoStream->codecpar, out.video);
        out.videoStream->time_base = out.video->time_base;
    }
    if (o.audio) {
        out.audio =
            openEncoder(out, ts ? AV_CODEC_ID_MP2 : (mp3 ? AV_CODEC_ID_MP3 : AV_CODEC_ID_AAC),
                        &out.audioStream);
        if (!out.audio)
            return fail("no audio encoder");
        // The MP2 encoder takes 16-bit samples with the channels interleaved; the other two are
        // fed floats with one plane per channel. The loop that fills the sound handles both
        // layouts.
        out.audio->sample_fmt = ts ? AV_SAMPLE_FMT_S16 : AV_SAMPLE_FMT_FLTP;
        out.audio->sample_rate = o.rate;
        av_channel_layout_default(&out.audio->ch_layout, o.channels);
        out.audio->bit_rate = 64000 * o.channels;
        out.audio->time_base = {1, o.rate};
        if ((rc = avcodec_open2(out.audio, out.audio->codec, nullptr)) < 0)
            return fail("audio encoder", rc);
        avcodec_parameters_from_context(out.audioStream->codecpar, out.audio);
        out.audioStream->time_base = out.audio->time_base;
    }
    if (!(out.format->oformat->flags & AVFMT_NOFILE) &&
        (rc = avio_open(&out.format->pb, o.out.c_str(), AVIO_FLAG_WRITE)) < 0)
        return fail("open output", rc);
    if ((rc = avformat_write_header(out.format, nullptr)) < 0)
        return fail("header", rc);

    AVFrame *picture = av_frame_alloc();
    if (out.video) {
        picture->format = AV_PIX_FMT_YUV420P;
        picture->width = o.width;
        picture->height = o.height;
        av_frame_get_buffer(picture, 0);
    }
    AVFrame *sound = av_frame_alloc();
    int soundSamples = 0;
    if (out.audio) {
        // Encoders with a fixed frame size must get that many samples at a time. A size of 0 means
        // that any number is accepted.
        soundSamples = out.audio->frame_size > 0 ? out.audio->frame_size : 1024;
        sound->format = out.audio->sample_fmt;
        sound->sample_rate = o.rate;
        sound->nb_samples = soundSamples;
        av_channel_layout_copy(&sound->ch_layout, &out.audio->ch_layout);
        av_frame_get_buffer(sound, 0);
    }
    const int frames = o.seconds * o.fps;
    const int64_t samples = static_cast<int64_t>(o.seconds) * o.rate;
    int videoIndex = 0;
    int64_t audioPos = 0;
    bool ok = true;
    // Interleaved by time, so that a player finds sound and picture together.
    while (ok && ((out.video && videoIndex < frames) || (out.audio && audioPos < samples))) {
        // A finished or absent track gets a time far beyond any real one, so the other track is
        // chosen until it ends too. On a tie the picture goes first.
        const double videoTime =
            out.video && videoIndex < frames ? static_cast<double>(videoIndex) / o.fps : 1e18;
        const double audioTime =
            out.audio && audioPos < samples ? static_cast<double>(audioPos) / o.rate : 1e18;
        if (videoTime <= audioTime) {
            drawPicture(picture, videoIndex, o.fps);
            picture->pts = videoIndex++;
            ok = writeFrames(out, out.video, out.videoStream, picture);
        } else {
            av_frame_make_writable(sound);
            for (int i = 0; i < soundSamples; ++i) {
                const int64_t n = audioPos + i;
                // A 1000 Hz tone at half volume fills the first tenth of each second, which at
                // 48000 Hz is samples 0 to 4799; the rest is silence.
                const bool beep = n % o.rate < o.rate / 10;
                const double value = beep ? 0.5 * std::sin(2 * M_PI * 1000.0 * n / o.rate) : 0.0;
                for (int ch = 0; ch < o.channels; ++ch) {
                    // Planar sound has a buffer per channel. Interleaved sound sits in the first
                    // buffer: in stereo, sample 3 of the second channel is at index 7.
                    if (sound->format == AV_SAMPLE_FMT_FLTP)
                        reinterpret_cast<float *>(sound->data[ch])[i] = static_cast<float>(value);
                    else
                        reinterpret_cast<int16_t *>(sound->data[0])[i * o.channels + ch] =
                            static_cast<int16_t>(value * 32767);
                }
            }
            sound->pts = audioPos;
            // Sound is written in whole frames, so it can run a little past the requested length:
            // one second at 44100 Hz in frames of 1024 takes 44 of them, 45056 samples.
            audioPos += soundSamples;
            ok = writeFrames(out, out.audio, out.audioStream, sound);
        }
    }
    // Both encoders have to be drained before the trailer, or the packets they still hold would be
    // missing from the end of the file.
    if (ok && out.video)
        ok = writeFrames(out, out.video, out.videoStream, nullptr);
    if (ok && out.audio)
        ok = writeFrames(out, out.audio, out.audioStream, nullptr);
    av_write_trailer(out.format);
    av_frame_free(&picture);
    av_frame_free(&sound);
    return ok;
}

} // namespace mediagen
