#include "rtcbusiness/layout/RNewLectureCalculate.h"

#include "rtcbusiness/layout/LayoutXmlStore.h"

#include <algorithm>

namespace Zq::RRtc {

namespace {

// The small windows of a lecture description, ordered by index.
std::vector<LayoutItem> smallWindows(const LayoutDescription &description)
{
    std::vector<LayoutItem> out;
    for (const LayoutItem &item : description.items)
        if (!item.isBig)
            out.push_back(item);
    std::stable_sort(out.begin(), out.end(),
                     [](const LayoutItem &a, const LayoutItem &b) { return a.index < b.index; });
    return out;
}

} // namespace

RNewLectureCalculate::RNewLectureCalculate(int key)
    : RFixedCalculate(key)
{
    const LayoutDescription description = LayoutXmlStore::instance()->layout(key);
    for (const LayoutItem &item : smallWindows(description))
        m_smallIds.push_back(static_cast<int>(item.index));
    m_bigCount = static_cast<int>(description.items.size() - m_smallIds.size());
}

int RNewLectureCalculate::setItemAndGemotry(const int &count, RRect area)
{
    // The big windows show the first terminals; the rest go to the strip.
    const int small = static_cast<int>(m_smallIds.size());
    const int shown = count - m_bigCount;
    std::vector<RRectF> shorter;
    if (shown >= 1 && shown < small) {
        for (const LayoutItem &item : smallWindows(LayoutXmlStore::instance()->layout(100 + shown)))
            shorter.push_back(item.rect);
        // A lecture of that many windows that is not described (or
        // described otherwise) leaves the places as they are.
        if (static_cast<int>(shorter.size()) != shown)
            shorter.clear();
    }
    const bool moved = shorter != m_shorter;
    m_shorter = std::move(shorter);
    if (area != geometry())
        setGeometry(area);
    else if (moved)
        relayout();
    return 0;
}

RRectF RNewLectureCalculate::placement(int rectId, const RRectF &own) const
{
    const auto at = std::find(m_smallIds.begin(), m_smallIds.end(), rectId);
    const auto position = static_cast<std::size_t>(at - m_smallIds.begin());
    return at != m_smallIds.end() && position < m_shorter.size() ? m_shorter[position] : own;
}

int RNewLectureCalculate::recomputedType(const RRenderRect &) const
{
    // The type form of the default state: a state is no rect type.
    return rectTypeOfState(LayoutXmlStore::instance()->defaultRectState());
}

} // namespace Zq::RRtc
