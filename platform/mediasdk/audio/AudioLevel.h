#pragma once

#include "emvarinaudio_export.h"

#include <cstddef>
#include <cstdint>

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

// A level bar's meter: the peak of the blocks it is fed, held and let fall
// by `decayPerBlock` amplitude units per block, so a bar polled every few
// hundred milliseconds still shows the loudest moment since the last look.
class EMVARINAUDIO_EXPORT AudioLevelMeter
{
public:
    explicit AudioLevelMeter(int decayPerBlock = 400)
        : m_decay(decayPerBlock)
    {}
    void feed(const int16_t *samples, size_t count);
    // The held peak, 0..32767.
    int level() const { return m_level; }
    void reset() { m_level = 0; }

private:
    int m_decay;
    int m_level = 0;
};

} // namespace emvarin
