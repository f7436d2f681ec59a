#include "rtcbusiness/layout/RNewLectureCalculate.h"

#include "rtcbusiness/layout/LayoutXmlStore.h"

#include <algorithm>

namespace Zq::RRtc {

namespace {

struct Span
{
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The box around the first `count` of the windows.
Span spanOf(const std::vector<RRectF> &windows, std::size_t count)
{
    Span s{windows.front().x, windows.front().y, windows.front().x + windows.front().w,
           windows.front().y + windows.front().h};
    for (std::size_t i = 1; i < count; ++i) {
        const RRectF &r = windows[i];
        s.left = std::min(s.left, r.x);
        s.top = std::min(s.top, r.y);
        s.right = std::max(s.right, r.x + r.w);
        s.bottom = std::max(s.bottom, r.y + r.h);
    }
    return s;
}

} // namespace

RNewLectureCalculate::RNewLectureCalculate(int key)
    : RFixedCalculate(key)
{
    std::vector<LayoutItem> small;
    const LayoutDescription description = LayoutXmlStore::instance()->layout(key);
    for (const LayoutItem &item : description.items)
        if (!item.isBig)
            small.push_back(item);
    // The binder fills the small windows in the order of their ids.
    std::stable_sort(small.begin(), small.end(),
                     [](const LayoutItem &a, const LayoutItem &b) { return a.index < b.index; });
    for (const LayoutItem &item : small) {
        m_smallIds.push_back(static_cast<int>(item.index));
        m_smallRects.push_back(item.rect);
    }
    m_bigCount = static_cast<int>(description.items.size() - small.size());
}

int RNewLectureCalculate::setItemAndGemotry(const int &count, RRect area)
{
    // The big windows show the first terminals; the rest go to the strip.
    const int shown = count - m_bigCount;
    const int used = shown >= 1 && shown < static_cast<int>(m_smallIds.size()) ? shown : 0;
    const bool moved = used != m_used;
    m_used = used;
    if (moved && used > 0) {
        // The windows in use move together so that they stand centred
        // where the whole strip stands.
        const Span all = spanOf(m_smallRects, m_smallRects.size());
        const Span part = spanOf(m_smallRects, static_cast<std::size_t>(used));
        m_shift = {((all.left + all.right) - (part.left + part.right)) / 2,
                   ((all.top + all.bottom) - (part.top + part.bottom)) / 2, 0, 0};
    }
    if (area != geometry())
        setGeometry(area);
    else if (moved)
        relayout();
    return 0;
}

RRectF RNewLectureCalculate::placement(int rectId, const RRectF &own) const
{
    const auto at = std::find(m_smallIds.begin(), m_smallIds.end(), rectId);
    if (m_used == 0 || at == m_smallIds.end() || at - m_smallIds.begin() >= m_used)
        return own;
    return {own.x + m_shift.x, own.y + m_shift.y, own.w, own.h};
}

int RNewLectureCalculate::recomputedType(const RRenderRect &) const
{
    // The type form of the default state: a state is no rect type.
    return rectTypeOfState(LayoutXmlStore::instance()->defaultRectState());
}

} // namespace Zq::RRtc
