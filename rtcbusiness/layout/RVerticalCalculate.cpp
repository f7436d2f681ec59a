#include "rtcbusiness/layout/RVerticalCalculate.h"

namespace Zq::RRtc {

void RVerticalCalculate::setGeometry(const RRect &area)
{
    if (area == m_geometry)
        return;
    m_geometry = area;
    m_changed = true;
}

int RVerticalCalculate::setItemCount(int count)
{
    if (count < 0)
        count = 0;
    if (count != m_count) {
        m_count = count;
        m_changed = true;
    }
    return 0;
}

int RVerticalCalculate::setItemAndGemotry(const int &count, RRect area)
{
    setItemCount(count);
    setGeometry(area);
    return 0;
}

bool RVerticalCalculate::isItemChanged()
{
    const bool changed = m_changed;
    m_changed = false;
    return changed;
}

} // namespace Zq::RRtc
