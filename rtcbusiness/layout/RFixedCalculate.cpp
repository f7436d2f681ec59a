#include "rtcbusiness/layout/RFixedCalculate.h"

#include "rtcbusiness/layout/LayoutXmlStore.h"

namespace Zq::RRtc {

RFixedCalculate::RFixedCalculate(int key)
    : m_key(key)
{
    const LayoutDescription description = LayoutXmlStore::instance()->layout(key);
    for (const auto &item : description.items) {
        m_rects.emplace_back(static_cast<int>(item.index), item.rect, scaled(item.rect, m_geometry),
                             0, rectTypeOfState(item.state));
        if (item.isBig)
            m_bigRects.push_back({static_cast<int>(item.index), item.pri, item.state});
    }
    m_bigRects.sort(
        [](const BigRectEntry &a, const BigRectEntry &b) { return a.priority > b.priority; });
}

RRect RFixedCalculate::scaled(const RRectF &f, const RRect &g)
{
    return {static_cast<int>(f.x * g.width), static_cast<int>(f.y * g.height),
            static_cast<int>(f.w * g.width), static_cast<int>(f.h * g.height)};
}

void RFixedCalculate::setGeometry(const RRect &area)
{
    if (area == m_geometry)
        return;
    m_geometry = area;
    for (auto &r : m_rects) {
        r.setRect(scaled(r.rectF(), m_geometry));
        r.setDefaultRectF(r.rectF());
        r.setRectType(recomputedType(r));
    }
    m_itemChanged = true;
}

int RFixedCalculate::setItemAndGemotry(const int &, RRect area)
{
    setGeometry(area);
    return 0;
}

bool RFixedCalculate::isItemChanged()
{
    const bool changed = m_itemChanged;
    m_itemChanged = false;
    return changed;
}

} // namespace Zq::RRtc
