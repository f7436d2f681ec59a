#pragma once

#include "rtcbusiness/shared/components/MagicLayoutConfig.h"
#include "rtcbusiness/shared/layout/LayoutItem.h"

#include <list>

namespace Zq::RRtc {

// One parsed layout: its windows in order and their z-order values, with the
// magic layout's options (margins, spacing, rect type, sizes) as the store
// holds them when it hands the description out.
struct LayoutDescription
{
    bool isExtens = false;
    bool lectureLast = false;
    MagicLayoutConfig options;
    std::list<LayoutItem> items;
    std::list<int> zorders;
};

} // namespace Zq::RRtc
