#pragma once

#include "rtcbusiness/shared/layout/RRtcRectSelectBean.h"

#include <cstdint>
#include <map>

namespace Zq::RRtc {

// What changed in one mode's rectangle selections during a layout pass.
struct RModeMgrParam
{
    // The selection list appeared or changed its length.
    static constexpr std::int32_t kListChanged = 0;
    // Single rectangles changed; the two maps hold them.
    static constexpr std::int32_t kRectsChanged = 1;

    std::int32_t kind = kListChanged;
    // The changed rectangles' new and old selections, by rect id.
    std::map<int, RRtcRectSelectBean> newSelections;
    std::map<int, RRtcRectSelectBean> oldSelections;
};

} // namespace Zq::RRtc
