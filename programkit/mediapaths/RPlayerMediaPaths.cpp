/*
 * Guards the picture and sound data that pass between the library and a player. Sound requests are
 * filled from the library directly when the formats match, else through the caller's scratch block
 * and resampler. A request whose buffer and size are usable but which can't be served is zeroed.
 */
#include "programkit/mediapaths/RPlayerMediaPaths.h"

#include <algorithm>
#include <cstring>

namespace RPlayerMediaPaths {

namespace {

// The longest block a pull resamples (ten seconds of the library's format).
constexpr int64_t kMaxPullSamples = int64_t(delvoss::kAudioRate) * 10;

} // namespace

bool readableFrame(const delvoss::VideoFrame *frame)
{
    if (!frame || !frame->y || !frame->u || !frame->v || frame->width <= 0 || frame->height <= 0)
        return false;
    // Chroma rows are half the luma width rounded up, so a width of 5 needs 3 bytes in U and V.
    const int chroma = (frame->width + 1) / 2;
    return frame->strideY >= frame->width && frame->strideU >= chroma && frame->strideV >= chroma;
}

void pullAudio(audioplayer::AudioFrame *frame, delvoss::IDelvoss *media,
               audioplayer::AudioResamplerInterface *resampler, std::vector<int16_t> &block)
{
    // Without a buffer and a positive size there is nothing to silence either, so the block is
    // left alone.
    if (!frame || !frame->buffer || frame->samples <= 0 || frame->channels <= 0 ||
        frame->bytesPerSample <= 0)
        return;
    const std::size_t bytes =
        static_cast<std::size_t>(frame->samples) * frame->channels * frame->bytesPerSample;
    if (frame->rate <= 0 || frame->bytesPerSample != 2 || !media) {
        std::memset(frame->buffer, 0, bytes);
        return;
    }
    if (frame->rate == delvoss::kAudioRate && frame->channels == delvoss::kAudioChannels) {
        media->ReadAudioData(static_cast<uint8_t *>(frame->buffer), static_cast<int>(bytes));
        return;
    }
    // The 64-bit product can't overflow where an int would. At 44100 Hz, 441 samples ask for 48000
    // * 441 / 44100 = 480.
    const int64_t samples = std::min<int64_t>(
        int64_t(delvoss::kAudioRate) * frame->samples / frame->rate, kMaxPullSamples);
    // The division rounds down, so one sample at 96000 Hz gives 0 and is silenced.
    if (samples <= 0 || !resampler) {
        std::memset(frame->buffer, 0, bytes);
        return;
    }
    block.resize(static_cast<std::size_t>(samples));
    media->ReadAudioData(reinterpret_cast<uint8_t *>(block.data()), static_cast<int>(samples * 2));
    audioplayer::AudioFrame source;
    source.buffer = block.data();
    source.samples = static_cast<int>(samples);
    source.channels = delvoss::kAudioChannels;
    source.rate = delvoss::kAudioRate;
    source.bytesPerSample = 2;
    // The copy shares the caller's buffer, so the sound lands there while changes to the
    // descriptor stay here.
    audioplayer::AudioFrame target = *frame;
    // A failed resample leaves the block as it was: what an earlier pull
    // left there would play again as noise.
    if (resampler->Resample(&source, &target) < 0)
        std::memset(frame->buffer, 0, bytes);
}

} // namespace RPlayerMediaPaths
