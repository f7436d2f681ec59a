#pragma once

#include "emvarinaudio_export.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace emvarin {

// The level of a block of samples, for level bars and speech levels.
// Amplitudes are 0..32767 (full scale); scale() maps one onto a bar.
class EMVARINAUDIO_EXPORT AudioLevel
{
public:
    // The largest absolute sample.
    static int peak(const int16_t *samples, size_t count);
    // The root mean square.
    static int rms(const int16_t *samples, size_t count);
    // An amplitude on a bar of 0..top: linear, or in decibels from -60 dBFS
    // (0) to full scale (top), which follows what an ear hears.
    static int scale(int amplitude, int top, bool decibels = false);
};

// A level bar's meter: the loudest block of the last `windowBlocks` blocks it
// was fed (30 blocks of 10 ms: 300 ms), so that a bar polled every few
// hundred milliseconds shows the loudest moment since its last look, and
// falls to 0 once that long has been silent. Not locked: one feeder and its
// readers share a lock of their own.
class EMVARINAUDIO_EXPORT AudioLevelMeter
{
public:
    explicit AudioLevelMeter(size_t windowBlocks = 30);
    void feed(const int16_t *samples, size_t count);
    // The peak of the window, 0..32767.
    int level() const;
    void reset();

private:
    std::vector<int> m_peaks;
    size_t m_next = 0;
};

} // namespace emvarin
