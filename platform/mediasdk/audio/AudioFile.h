#pragma once

#include "emvarinaudio_export.h"

#include <cstdint>
#include <string>
#include <vector>

namespace emvarin {

// A sound file read into the audio layer's format: a WAVE file of 16-bit
// PCM (any rate, any number of channels) as 48 kHz mono samples (channels
// averaged, the rate converted linearly: enough for test sounds and
// prompts).
class EMVARINAUDIO_EXPORT AudioFile
{
public:
    // False with the reason in `error` for a file that is missing, not a
    // WAVE file, not 16-bit PCM, or holds no samples.
    static bool load(const std::string &path, std::vector<int16_t> &samples, std::string &error);
    // The same from the file's bytes.
    static bool decode(const std::string &bytes, std::vector<int16_t> &samples, std::string &error);
};

} // namespace emvarin
