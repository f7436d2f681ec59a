/*
 * Answers two questions for the calculators: which render rectangle holds a point, and which rect
 * type a template state has, with the layout store giving the fallback.
 */
#include "rtcbusiness/shared/layout/RAbstractLayoutCalculate.h"

#include "rtcbusiness/shared/layout/LayoutXmlStore.h"

namespace Zq::RRtc {

int RAbstractLayoutCalculate::indexOfPoint(int x, int y) const
{
    int i = 0;
    for (const auto &r : renderRects()) {
        if (r.rect().contains(x, y))
            return i;
        ++i;
    }
    return -1;
}

// States 2 and 3 have no case of their own and take the default branch.
int RAbstractLayoutCalculate::rectTypeOfState(int state) const
{
    switch (state) {
    case 0:
    case 4:
        return 1;
    case 1:
    case 10:
        return 2;
    case 5:
    case 9:
        return 6;
    case 6:
        return 5;
    case 7:
        return 4;
    case 8:
        return 3;
    default:
        return LayoutXmlStore::instance()->maxCount();
    }
}

} // namespace Zq::RRtc
