/*
 * Converts blocks of signed 16-bit audio between rates and channel counts through libswresample.
 * Resample() checks both descriptors, has prepare() reuse or rebuild the context, then converts
 * and pads the output with silence. The context carries samples from one call to the next, so one
 * resampler serves one stream, and its calls must not overlap because nothing here locks.
 */
#include "platform/audioplayer/AudioPlayer.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <cstring>

namespace audioplayer {

namespace {

bool validFrame(const AudioFrame *frame)
{
    return frame && frame->buffer && frame->samples > 0 && frame->channels > 0 &&
           frame->channels <= 8 && frame->rate > 0 && frame->bytesPerSample == 2;
}

// A stream resampler over swresample: the context is kept while the formats
// stay the same, so consecutive blocks join without clicks.
class SwrResampler final : public AudioResamplerInterface
{
public:
    ~SwrResampler() override { swr_free(&m_context); }

    int Resample(const AudioFrame *src, AudioFrame *dst) override
    {
        // Without a usable destination its size is unknown, so this failure leaves the buffer
        // untouched; the later ones fill it with silence.
        if (!dst || !dst->buffer || dst->samples <= 0 || dst->channels <= 0 ||
            dst->bytesPerSample <= 0)
            return -1;
        const std::size_t dstBytes =
            static_cast<std::size_t>(dst->samples) * dst->channels * dst->bytesPerSample;
        if (!validFrame(src) || !validFrame(dst)) {
            std::memset(dst->buffer, 0, dstBytes);
            return -1;
        }
        if (!prepare(*src, *dst)) {
            std::memset(dst->buffer, 0, dstBytes);
            return -1;
        }
        auto *out = static_cast<uint8_t *>(dst->buffer);
        const auto *in = static_cast<const uint8_t *>(src->buffer);
        // Output is capped at dst->samples; input that does not fit stays in the context for later
        // calls. The result counts samples per channel, or is negative on error.
        const int made = swr_convert(m_context, &out, dst->samples, &in, src->samples);
        const int written = made < 0 ? 0 : made;
        if (written < dst->samples) {
            // For 470 of 480 stereo samples, done is 470 × 2 × 2 = 1880 of 1920 bytes, and the
            // last 40 become silence.
            const std::size_t done = static_cast<std::size_t>(written) * dst->channels * 2;
            std::memset(out + done, 0, dstBytes - done);
        }
        return made < 0 ? -1 : 0;
    }

private:
    bool prepare(const AudioFrame &src, const AudioFrame &dst)
    {
        if (m_context && src.rate == m_srcRate && src.channels == m_srcChannels &&
            dst.rate == m_dstRate && dst.channels == m_dstChannels)
            return true;
        // Samples still held for the old format are dropped here. The pointer also becomes null,
        // so a failed rebuild is tried again on the next call.
        swr_free(&m_context);
        AVChannelLayout inLayout;
        AVChannelLayout outLayout;
        av_channel_layout_default(&inLayout, src.channels);
        av_channel_layout_default(&outLayout, dst.channels);
        const int rc = swr_alloc_set_opts2(&m_context, &outLayout, AV_SAMPLE_FMT_S16, dst.rate,
                                           &inLayout, AV_SAMPLE_FMT_S16, src.rate, 0, nullptr);
        av_channel_layout_uninit(&inLayout);
        av_channel_layout_uninit(&outLayout);
        if (rc < 0 || swr_init(m_context) < 0) {
            swr_free(&m_context);
            return false;
        }
        // Recorded only after success, so these fields describe the live context whenever
        // m_context is set.
        m_srcRate = src.rate;
        m_srcChannels = src.channels;
        m_dstRate = dst.rate;
        m_dstChannels = dst.channels;
        return true;
    }

    SwrContext *m_context = nullptr;
    int m_srcRate = 0;
    int m_srcChannels = 0;
    int m_dstRate = 0;
    int m_dstChannels = 0;
};

} // namespace

AudioResamplerInterface *CreateAudioResampler()
{
    return new SwrResampler;
}

void DestroyAudioResampler(AudioResamplerInterface *&resampler)
{
    delete resampler;
    resampler = nullptr;
}

} // namespace audioplayer
