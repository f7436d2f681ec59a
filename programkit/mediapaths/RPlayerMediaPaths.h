#pragma once

#include "platform/audioplayer/AudioPlayer.h"
#include "platform/mediaplayer/Delvoss.h"

#include <cstdint>
#include <vector>

// What the two players of the media library (the media player's engine and
// the lives' player) do alike with what the library hands them.
namespace RPlayerMediaPaths {

// Whether a picture can be read: its three planes there, a size above zero,
// and rows no shorter than the picture is wide.
bool readableFrame(const delvoss::VideoFrame *frame);

// Fills the block the sound output describes, and leaves its descriptor as
// it was: read from the library as it is where the block is the library's
// format (48 kHz mono), else a matching amount read into `block` and
// resampled; silence where the block is no 16-bit one, where there is no
// library or resampler, and where the resampler fails.
void pullAudio(audioplayer::AudioFrame *frame, delvoss::IDelvoss *media,
               audioplayer::AudioResamplerInterface *resampler, std::vector<int16_t> &block);

} // namespace RPlayerMediaPaths
