/*
 * Checks the level arithmetic on small hand-made blocks whose results can be worked out on paper,
 * then follows a loud block through a meter's window of three blocks until it drops out.
 */
#include "platform/mediasdk/audio/AudioLevel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace emvarin;

TEST(AudioLevel, PeakRmsAndScale)
{
    const std::vector<int16_t> square = {1000, -1000, 1000, -1000};
    EXPECT_EQ(AudioLevel::peak(square.data(), square.size()), 1000);
    EXPECT_EQ(AudioLevel::rms(square.data(), square.size()), 1000);
    // The lowest sample has no positive counterpart in int16, so its peak is held at 32767.
    const std::vector<int16_t> lowest = {-32768, 0};
    EXPECT_EQ(AudioLevel::peak(lowest.data(), lowest.size()), 32767);
    EXPECT_EQ(AudioLevel::rms(nullptr, 0), 0);

    struct Case
    {
        int amplitude, top;
        bool db;
        int expected;
    };
    // Linear: 16384 of 32767 on 100 gives 50, and 40000 is held at the top. In decibels the bar
    // spans 60 dB: 3277 is -20 dB, so 40 / 60 of 100 is 67.
    const Case cases[] = {
        {0, 255, false, 0},       {32767, 255, false, 255}, {16384, 100, false, 50},
        {40000, 100, false, 100}, {0, 100, true, 0},        {32767, 100, true, 100},
        {33, 100, true, 0},    // -60 dBFS and below: nothing on the bar
        {3277, 100, true, 67}, // -20 dBFS: two thirds of the bar
    };
    for (const Case &c : cases)
        EXPECT_EQ(AudioLevel::scale(c.amplitude, c.top, c.db), c.expected)
            << c.amplitude << " on " << c.top << (c.db ? " dB" : "");
}

TEST(AudioLevel, MeterShowsTheLoudestBlockOfItsWindow)
{
    AudioLevelMeter meter(3);
    const std::vector<int16_t> loud(480, 8000), soft(480, 100), quiet(480, 0);
    meter.feed(loud.data(), loud.size());
    meter.feed(soft.data(), soft.size());
    EXPECT_EQ(meter.level(), 8000);
    meter.feed(quiet.data(), quiet.size());
    EXPECT_EQ(meter.level(), 8000);
    // Three blocks later the loud one has left the window.
    meter.feed(quiet.data(), quiet.size());
    // The window now holds soft, quiet, quiet.
    EXPECT_EQ(meter.level(), 100);
    meter.feed(quiet.data(), quiet.size());
    EXPECT_EQ(meter.level(), 0);
    meter.feed(loud.data(), loud.size());
    meter.reset();
    EXPECT_EQ(meter.level(), 0);
}

} // namespace
