#pragma once

namespace Zq::RRtc {

// A rectangle in pixels.
struct RRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const RRect &o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
    bool operator!=(const RRect &o) const { return !(*this == o); }
    bool contains(int px, int py) const
    {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
};

} // namespace Zq::RRtc
