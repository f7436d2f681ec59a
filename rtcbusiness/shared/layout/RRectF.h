#pragma once

namespace Zq::RRtc {

// A rectangle as fractions of an area (0 to 1).
struct RRectF
{
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    bool operator==(const RRectF &o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

} // namespace Zq::RRtc
