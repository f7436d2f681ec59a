/*
 * Keeps an ordered list of owned items and places them as shares of a pixel frame. Adding or
 * setting a rectangle stores both its pixels and its fractions of the geometry; doLayout later
 * works the pixels out again from those fractions, so repeated resizes do not add up rounding
 * losses. The geometry should therefore be set before items are added by rectangle. Items leaving
 * through resizeItems wait in a spare list that shares their ownership rules, and a change of cell
 * raises a flag that stays up until it is read.
 */
#include "rtcbusiness/shared/layout/ZQNewLayout.h"

#include "platform/corelib/RLog.h"

#include <algorithm>
#include <iterator>

namespace Zq {

namespace {

// A quotient whose divisor is an empty side is 0: a layout without geometry
// has nothing to scale by.
double ratio(double value, double by)
{
    return by == 0 ? 0.0 : value / by;
}

} // namespace

RRectF ZQNewLayoutItem::renderRect(const RSize &size)
{
    m_renderRect = {ratio(m_geometry.x * 1.0, size.width), ratio(m_geometry.y * 1.0, size.height),
                    ratio(m_geometry.width * 1.0, size.width),
                    ratio(m_geometry.height * 1.0, size.height)};
    return m_renderRect;
}

// Repeats the member initialisers of the class, so a field added there must be set here too, or a
// reused item would bring back its old value.
void ZQNewLayoutItem::reset()
{
    m_geometry = {0, 0, kMinimumSide, kMinimumSide};
    m_geometryF = {0, 0, 1, 1};
    m_realRect = {};
    m_realRectF = {};
    m_renderRect = {};
    m_maximumSize = {0xFFFFFF, 0xFFFFFF};
    m_minimumSize = {};
}

ZQNewLayout::ZQNewLayout(eLayoutType type, int margin, int spacing)
    : m_type(type)
    , m_margins(margin == -1 ? RRect{1, 1, 1, 1} : RRect{0, 0, 0, 0})
    , m_spacing(spacing == -1 ? 1 : spacing)
{}

ZQNewLayout::~ZQNewLayout()
{
    ZQNewLayout::clear();
}

// Gives the content rectangles, not the cells; the two can differ when a derived layout places the
// items.
std::list<RRectF> ZQNewLayout::itemRectFList()
{
    std::list<RRectF> out;
    for (const ZQNewLayoutItem *item : m_items)
        out.push_back(item->realRectF());
    return out;
}

std::list<RRect> ZQNewLayout::itemRectList()
{
    std::list<RRect> out;
    for (const ZQNewLayoutItem *item : m_items)
        out.push_back(item->realRect());
    return out;
}

// Positions count from the layout's own corner, so the geometry's x and y are not subtracted. In a
// 1000 x 500 geometry, {100, 50, 200, 100} becomes {0.1, 0.1, 0.2, 0.2}.
RRectF ZQNewLayout::normalised(const RRect &r) const
{
    const RRect g = geometry();
    return {ratio(r.x * 1.0, g.width), ratio(r.y * 1.0, g.height), ratio(r.width * 1.0, g.width),
            ratio(r.height * 1.0, g.height)};
}

unsigned int ZQNewLayout::setItem(int index, RRect rect)
{
    ZQNewLayoutItem *item = itemAt(index);
    if (rect.width <= 0 || rect.height <= 0 || !item)
        return static_cast<unsigned int>(-1);
    item->setGeometry(rect);
    item->setRealRect(rect);
    // The fractions must be stored before doLayout runs, since it derives the pixels from them and
    // would otherwise put the item back in its old place.
    item->setGeometryF(normalised(rect));
    item->setRealRectF(normalised(rect));
    doLayout();
    return 0;
}

ZQNewLayoutItem *ZQNewLayout::itemAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    return *std::next(m_items.begin(), index);
}

ZQNewLayoutItem *ZQNewLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    const auto it = std::next(m_items.begin(), index);
    delete *it;
    m_items.erase(it);
    return nullptr;
}

void ZQNewLayout::clear()
{
    for (ZQNewLayoutItem *item : m_items)
        delete item;
    m_items.clear();
    for (ZQNewLayoutItem *item : m_spareItems)
        delete item;
    m_spareItems.clear();
}

void ZQNewLayout::resizeItems(int n)
{
    n = std::max(0, n);
    // Items go from the end of the list to the front of the spares, so the last one out is the
    // first one back. Shrinking from 5 to 3 leaves the spares as 3, 4, and growing again restores
    // that order. Splicing moves the list nodes without allocating or copying.
    while (count() > n)
        m_spareItems.splice(m_spareItems.begin(), m_items, std::prev(m_items.end()));
    while (count() < n) {
        if (m_spareItems.empty()) {
            m_items.push_back(new ZQNewLayoutItem);
            continue;
        }
        m_spareItems.front()->reset();
        m_items.splice(m_items.end(), m_spareItems, m_spareItems.begin());
    }
}

// Each axis takes its own maximum, so width and height may come from different items.
RSize ZQNewLayout::minimumSize()
{
    RSize m;
    for (const ZQNewLayoutItem *item : m_items) {
        const RSize s = item->minimumSize();
        m.width = std::max(m.width, s.width);
        m.height = std::max(m.height, s.height);
    }
    return m;
}

void ZQNewLayout::setGeometry(const RRect &rect, bool relayout)
{
    rtraceLog(2, "ZQNewLayout::setGeometry:rectSize:{0},{1},{2},{3},old:{4},{5},{6},{7}", rect.x,
              rect.y, rect.width, rect.height, m_geometry.x, m_geometry.y, m_geometry.width,
              m_geometry.height);
    // An equal rectangle ends here even when relayout is true, so repeating a geometry stored
    // without a relayout does not trigger one.
    if (rect == m_geometry)
        return;
    m_geometry = rect;
    if (relayout)
        doLayout();
}

void ZQNewLayout::addItem(ZQNewLayoutItem *item)
{
    if (item)
        m_items.push_back(item);
}

void ZQNewLayout::addItem(RRect rect)
{
    if (rect.width <= 0 || rect.height <= 0)
        return;
    auto *item = new ZQNewLayoutItem;
    item->setGeometry(rect);
    item->setRealRect(rect);
    item->setGeometryF(normalised(rect));
    item->setRealRectF(normalised(rect));
    m_items.push_back(item);
    doLayout();
}

bool ZQNewLayout::isItemChanged()
{
    const bool changed = m_itemChanged;
    m_itemChanged = false;
    return changed;
}

const char *ZQNewLayout::layouttype_to_str(eLayoutType type)
{
    static const char *const names[] = {"Auto", "Fixed"};
    return type == Fixed ? names[1] : names[0];
}

// The margins' x and y are the left and top insets, their width and height the right and bottom
// ones. Margins of 5 turn {0, 0, 1000, 500} into {5, 5, 990, 490}. Nothing is clamped: margins
// wider than the frame give negative sides.
RRect ZQNewLayout::contentsRect() const
{
    const RRect g = geometry();
    const RRect m = m_margins;
    return {g.x + m.x, g.y + m.y, g.width - m.x - m.width, g.height - m.y - m.height};
}

void ZQNewLayout::doLayout()
{
    const RSize m = minimumSize();
    const RRect g = geometry();
    // A frame below the largest item minimum leaves all items, and the changed flag, as they were.
    if (g.width < m.width || g.height < m.height)
        return;
    const RRectF f = geometryF();
    // A frame with an empty side scales nothing; the items keep their place.
    if (f.w == 0 || f.h == 0)
        return;
    for (ZQNewLayoutItem *item : m_items) {
        const RRectF n = item->geometryF();
        // The casts drop the fraction of a pixel: 0.3333 of 1920 is 639.9 and gives 639.
        const RRect r{static_cast<int>(n.x * 1.0 / f.w * g.width),
                      static_cast<int>(n.y * 1.0 / f.h * g.height),
                      static_cast<int>(n.w * 1.0 / f.w * g.width),
                      static_cast<int>(n.h * 1.0 / f.h * g.height)};
        // The comparison has to come before setGeometry overwrites the old cell.
        if (r != item->geometry())
            m_itemChanged = true;
        item->setGeometry(r);
        // The content follows its cell: a real rectangle left at the old
        // size would be shown where the layout no longer is.
        item->setRealRect(r);
    }
}

} // namespace Zq
