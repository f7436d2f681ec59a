#include "rtcbusiness/shared/layout/RFixedCalculate.h"

#include "rtcbusiness/shared/layout/LayoutXmlStore.h"

#include <cmath>
#include <limits>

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

namespace {

int toPixels(double fraction, int side)
{
    const double v = fraction * side;
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

} // namespace

RRect RFixedCalculate::scaled(const RRectF &f, const RRect &g)
{
    return {toPixels(f.x, g.width), toPixels(f.y, g.height), toPixels(f.w, g.width),
            toPixels(f.h, g.height)};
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
