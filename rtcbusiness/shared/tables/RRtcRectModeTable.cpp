/*
 * Stores two screen-mode settings and picks between them by selector and switch.
 */
#include "rtcbusiness/shared/tables/RRtcRectModeTable.h"

namespace Zq::RRtc {

bool RRtcRectModeTable::setCurrentDisplayMode(Zq::RRtcModeBean bean)
{
    if (bean.displayid() == 1) {
        if (bean.toSet() == 1)
            m_local = bean;
        else if (bean.toSet() == 2)
            m_master = bean;
    }
    // True also comes back for a bean that was ignored, such as one for display 2.
    return true;
}

Zq::RRtcModeBean RRtcRectModeTable::currentDisplayMode(int selector, int masterSwitch) const
{
    return masterSwitch == 1 && selector == 2 ? m_master : m_local;
}

} // namespace Zq::RRtc
