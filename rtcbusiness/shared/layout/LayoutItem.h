#pragma once

#include "rtcbusiness/shared/layout/RRectF.h"

#include <cstdint>

namespace Zq::RRtc {

// One window of a layout description.
struct LayoutItem
{
    uint32_t index = 0xFFFFFFFFu;
    RRectF rect;
    int zorder = 0;
    int pri = 0;
    bool isBig = false;
    int state = 5;
};

} // namespace Zq::RRtc
