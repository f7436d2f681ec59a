// The tone check the sound tests share: half a second of the tone, all of it
// recorded, is heard; less of it, another tone or silence after it is not.
#include "testsupport/SoundSignals.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundSignals, AToneIsInTheLastHalfSecondOnlyWhenAllOfItHoldsIt)
{
    constexpr double kHz = 1000;
    const size_t half = testsupport::kSoundRate / 2;
    std::vector<int16_t> silenceAfter = testsupport::toneSamples(kHz, 8000, half);
    silenceAfter.insert(silenceAfter.end(), half, int16_t(0));
    const struct
    {
        const char *name;
        std::vector<int16_t> samples;
        bool heard;
    } cases[] = {
        {"half a second of it", testsupport::toneSamples(kHz, 8000, half), true},
        {"two seconds of it", testsupport::toneSamples(kHz, 8000, 4 * half), true},
        {"less than half a second", testsupport::toneSamples(kHz, 8000, half - 1), false},
        {"another tone", testsupport::toneSamples(3 * kHz, 8000, half), false},
        {"too faint", testsupport::toneSamples(kHz, 500, half), false},
        {"silence after it", silenceAfter, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(testsupport::toneInLastHalfSecond(c.samples, kHz), c.heard) << c.name;
}

} // namespace
