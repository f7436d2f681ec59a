#include "testsupport/SoundSignals.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace testsupport {

std::vector<int16_t> toneSamples(double hz, int amplitude, size_t count, size_t start, int rate)
{
    std::vector<int16_t> out(count);
    const double step = 2.0 * M_PI * hz / rate;
    for (size_t i = 0; i < count; ++i)
        out[i] = static_cast<int16_t>(
            std::lround(amplitude * std::sin(step * static_cast<double>(start + i))));
    return out;
}

double toneAmplitude(const int16_t *samples, size_t count, double hz, int rate)
{
    if (count == 0)
        return 0;
    const double w = 2.0 * M_PI * hz / rate;
    const double coeff = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < count; ++i) {
        const double s0 = samples[i] + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    // A pure tone of peak A gives power (A * count / 2)^2.
    return 2.0 * std::sqrt(std::max(0.0, power)) / static_cast<double>(count);
}

int peakOf(const int16_t *samples, size_t count)
{
    int top = 0;
    for (size_t i = 0; i < count; ++i)
        top = std::max(top, std::abs(static_cast<int>(samples[i])));
    return top;
}

std::vector<int16_t> lastSamples(const std::vector<int16_t> &s, size_t count)
{
    if (s.size() <= count)
        return s;
    return std::vector<int16_t>(s.end() - static_cast<std::ptrdiff_t>(count), s.end());
}

bool toneInLastHalfSecond(const std::vector<int16_t> &s, double hz)
{
    const size_t half = kSoundRate / 2;
    const std::vector<int16_t> last = lastSamples(s, half);
    return last.size() == half && toneAmplitude(last, hz) > 1000;
}

} // namespace testsupport
