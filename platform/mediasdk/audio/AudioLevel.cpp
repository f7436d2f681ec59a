/*
 * Measures blocks of samples and maps an amplitude onto a bar; the meter keeps the peaks of its
 * latest blocks in a ring and reports the largest.
 */
#include "platform/mediasdk/audio/AudioLevel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace emvarin {

int AudioLevel::peak(const int16_t *samples, size_t count)
{
    int top = 0;
    for (size_t i = 0; i < count; ++i)
        top = std::max(top, std::abs(static_cast<int>(samples[i])));
    // -32768 counts as full scale.
    return std::min(top, 32767);
}

int AudioLevel::rms(const int16_t *samples, size_t count)
{
    if (count == 0)
        return 0;
    double sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return std::min(32767, static_cast<int>(std::lround(std::sqrt(sum / count))));
}

int AudioLevel::scale(int amplitude, int top, bool decibels)
{
    amplitude = std::clamp(amplitude, 0, 32767);
    if (!decibels)
        return static_cast<int>(static_cast<long long>(amplitude) * top / 32767);
    if (amplitude == 0)
        return 0;
    const double db = 20.0 * std::log10(amplitude / 32767.0); // -90 .. 0
    // With top 100, amplitude 3277 is about -20 dB, a share of 0.667, and gives 67; the linear way
    // gives 10. At -60 dB and below the result is 0.
    const double share = std::clamp((db + 60.0) / 60.0, 0.0, 1.0);
    return static_cast<int>(std::lround(share * top));
}

AudioLevelMeter::AudioLevelMeter(size_t windowBlocks)
    : m_peaks(std::max<size_t>(1, windowBlocks), 0)
{}

void AudioLevelMeter::feed(const int16_t *samples, size_t count)
{
    // Overwrites the oldest peak, so a loud block drops out after m_peaks.size() further feeds.
    m_peaks[m_next] = AudioLevel::peak(samples, count);
    m_next = (m_next + 1) % m_peaks.size();
}

int AudioLevelMeter::level() const
{
    return *std::max_element(m_peaks.begin(), m_peaks.end());
}

void AudioLevelMeter::reset()
{
    std::fill(m_peaks.begin(), m_peaks.end(), 0);
}

} // namespace emvarin
