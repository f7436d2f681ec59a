#pragma once

#include "rtcbusiness/layout/LayoutItem.h"

#include <list>

namespace Zq::RRtc {

// One parsed layout: its windows in order and their z-order values.
struct LayoutDescription
{
    bool isExtens = false;
    bool lectureLast = false;
    std::list<LayoutItem> items;
    std::list<int> zorders;
};

} // namespace Zq::RRtc
