#include "rtcbusiness/shared/hub/RRtcJsonAdapter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

slothjson::REncodeParameter_t params(int height, int fps)
{
    slothjson::REncodeParameter_t p;
    p.encodeParam.height = height;
    p.encodeParam.fps = fps;
    return p;
}

} // namespace

// A change of any value is a change: at 720 a new frame rate or bitrate used
// to count as equal and was never applied, and at other heights equal
// parameters counted as different and were applied every time.
TEST(RRtcJsonAdapterTest, EncoderParametersAreEqualOnlyWhenEveryValueIs)
{
    using Change = std::function<void(slothjson::REncodeParameter_t &)>;
    const struct
    {
        const char *name;
        int height;
        Change change;
        bool equal;
    } cases[] = {
        {"same at 720", 720, nullptr, true},
        {"same at 1080", 1080, nullptr, true},
        {"same at 480", 480, nullptr, true},
        {"fps at 720", 720, [](auto &p) { p.encodeParam.fps = 15; }, false},
        {"fps at 1080", 1080, [](auto &p) { p.encodeParam.fps = 15; }, false},
        {"width at 720", 720, [](auto &p) { p.encodeParam.width = 640; }, false},
        {"resolution", 720, [](auto &p) { p.encodeParam.resolution = 1; }, false},
        {"capture fps", 720, [](auto &p) { p.collectParam.fps = 5; }, false},
        {"capture size", 1080, [](auto &p) { p.collectParam.height = 360; }, false},
        {"start bitrate", 720, [](auto &p) { p.encodeHighStartBitrate = 900; }, false},
        {"min bitrate", 720, [](auto &p) { p.encodeHighMinBitrate = 10; }, false},
        {"max bitrate", 1080, [](auto &p) { p.encodeHighMaxBitrate = 9000; }, false},
        {"height", 720, [](auto &p) { p.encodeParam.height = 1080; }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const slothjson::REncodeParameter_t a = params(c.height, 30);
        slothjson::REncodeParameter_t b = a;
        if (c.change)
            c.change(b);
        EXPECT_EQ(Zq::RRtcJsonAdapter::isEqual(a, b), c.equal);
        EXPECT_EQ(Zq::RRtcJsonAdapter::isEqual(b, a), c.equal);
    }
}
