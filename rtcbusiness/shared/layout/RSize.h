#pragma once

namespace Zq::RRtc {

// A size in pixels; it counts as set only when both values are non-zero.
struct RSize
{
    int width = 0;
    int height = 0;

    bool isSet() const { return width != 0 && height != 0; }
    bool operator==(const RSize &o) const { return width == o.width && height == o.height; }
    bool operator!=(const RSize &o) const { return !(*this == o); }
};

// A size as computed, in double precision.
struct RSizeF
{
    double width = 0;
    double height = 0;
};

} // namespace Zq::RRtc
