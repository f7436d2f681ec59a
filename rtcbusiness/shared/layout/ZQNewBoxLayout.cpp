/*
 * Lays out a limited number of equal tiles in a single row or column. A doLayout pass bounds the
 * count with computeMaxCount, shapes the tile with getRealSize, lets getSpace choose the gap and
 * the centred block, and then places the tiles by alignment. setItemCount and setItemAndGemotry
 * run a pass at once, while the setters for ratio, minimum size and maximum count only store a
 * value for the next pass. Changes gather in a flag that isItemChanged reads and clears.
 */
#include "rtcbusiness/shared/layout/ZQNewBoxLayout.h"

#include "platform/corelib/RLog.h"

#include <algorithm>
#include <cmath>

namespace Zq {

ZQNewBoxLayout::ZQNewBoxLayout(int margin, int spacing)
    : ZQNewLayout(Auto, margin, spacing)
    , m_sizingSpacing(spacing == -1 ? 0 : spacing)
    , m_realSpacing(m_sizingSpacing)
{}

void ZQNewBoxLayout::setWidthHeightRation(const double &ratio)
{
    // Zero is ignored because getRealSize divides by the ratio; passing -1 brings back the default
    // ratio in doLayout.
    if (ratio != 0.0)
        m_ratio = ratio;
}

void ZQNewBoxLayout::setItemMinimumSize(const RSize &size)
{
    m_itemMinSize = size;
}

void ZQNewBoxLayout::setMaxCount(const int &count)
{
    rtraceLog(2, "ZQNewBoxLayout::setMaxCount: count:{0},m_iRealMaxCount:{1}", count,
              m_configuredMaxCount);
    // The limit starts at 0, so a pass shows no tiles until a positive maximum has been stored
    // here.
    m_configuredMaxCount = count;
}

void ZQNewBoxLayout::setItemCount(const int &count)
{
    rtraceLog(2, "ZQNewBoxLayout::setItemCount: count:{0},m_iItemCount:{1}", count, m_itemCount);
    if (count == m_itemCount)
        return;
    m_itemCount = count;
    doLayout();
}

void ZQNewBoxLayout::setItemAndGemotry(const int &count, RRect g)
{
    rtraceLog(2,
              "ZQNewBoxLayout::setItemAndGemotry: count:{0},m_iItemCount:{1},gemotry:[x:{2},y:{3},"
              "w:{4},h:{5}]",
              count, m_itemCount, g.x, g.y, g.width, g.height);
    if (count == m_itemCount && g == geometry())
        return;
    // Count and rectangle are both stored before the single pass, so it never works with a new
    // count in the old area.
    m_itemCount = count;
    setGeometry(g, false);
    doLayout();
}

bool ZQNewBoxLayout::isItemChanged()
{
    const bool changed = m_itemChanged;
    m_itemChanged = false;
    return changed;
}

int ZQNewBoxLayout::computeMaxCount()
{
    const RRect c = contentsRect();
    // k tiles need k minimum sizes and k - 1 gaps, so one gap is added to both sides of the
    // division. Width 1000, minimum 200 and gap 10 give 1010 / 210 = 4; a fifth tile would need
    // 1040. If minimum plus gap is zero, the configured maximum stands.
    const int s = m_sizingSpacing;
    int k = m_configuredMaxCount;
    if (m_orientation == Horizontal && m_itemMinSize.width + s != 0)
        k = (c.width + s) / (m_itemMinSize.width + s);
    else if (m_orientation == Vertical && m_itemMinSize.height + s != 0)
        k = (c.height + s) / (m_itemMinSize.height + s);
    m_maxCount = std::min(m_configuredMaxCount, k);
    rtraceLog(1, "ZQNewBoxLayout::getMaxCount: {0}, minSize:{1}x{2}", m_maxCount,
              m_itemMinSize.width, m_itemMinSize.height);
    return m_maxCount;
}

RSizeF ZQNewBoxLayout::getRealSize(const RRect &rect, int n, int s, double ratio) const
{
    double w = 0;
    double h = 0;
    if (m_orientation == Horizontal) {
        w = (rect.width - (n - 1) * s) / (n * 1.0);
        h = w / ratio;
        // The tile is sized along the row first and shrunk only if it is too high. One tile in
        // 1000x300 at 16:9 starts as 1000x562.5 and ends as 533.3x300.
        if (h > rect.height) {
            w = rect.height * ratio;
            h = w / ratio;
        }
    } else {
        h = (rect.height - (n - 1) * s) / (n * 1.0);
        w = h * ratio;
        if (w > rect.width) {
            h = rect.width / ratio;
            w = h * ratio;
        }
    }
    // If either side falls below the minimum, the whole minimum size is used, so its proportions
    // replace the ratio.
    if (m_itemMinSize.width > w || m_itemMinSize.height > h)
        return {static_cast<double>(m_itemMinSize.width),
                static_cast<double>(m_itemMinSize.height)};
    return {w, h};
}

void ZQNewBoxLayout::getSpace(int n, const RSizeF &size, int &space, RRect &rect) const
{
    const RRect c = contentsRect();
    const bool horizontal = m_orientation == Horizontal;
    const double avail = horizontal ? c.width : c.height;
    const double len = horizontal ? size.width : size.height;
    const double rest = avail - len * n;
    // The free room is shared between the gaps, capped at m_maxSpace, and what remains is halved
    // onto both ends. Four tiles of 200 in 1000 leave 200: the gap would be 66, a cap of 20 makes
    // it 20, the offset is 70 and the block is 860 long.
    const double gap = n > 1 ? rest / (n - 1) : 0.0;
    space = std::min(static_cast<int>(gap), m_maxSpace);
    const double offset = (rest - (n - 1) * space) / 2.0;
    double cross = horizontal ? (c.height - size.height) / 2.0 : (c.width - size.width) / 2.0;
    cross = std::max(cross, 0.0);
    if (horizontal)
        rect = {static_cast<int>(c.x + offset), static_cast<int>(c.y + cross),
                static_cast<int>(c.width - 2 * offset), static_cast<int>(c.height - 2 * cross)};
    else
        rect = {static_cast<int>(c.x + cross), static_cast<int>(c.y + offset),
                static_cast<int>(c.width - 2 * cross), static_cast<int>(c.height - 2 * offset)};
}

void ZQNewBoxLayout::clearAllItem()
{
    while (count() > 0) {
        takeAt(count() - 1);
        m_itemChanged = true;
    }
}

void ZQNewBoxLayout::handleLayoutMemory(int n)
{
    resizeItems(n);
}

void ZQNewBoxLayout::doLayout()
{
    const RRect g = geometry();
    // This also keeps g.width and g.height from being zero in the divisions at the end of the
    // pass.
    if (g.width < 1 || g.height < 1) {
        clearAllItem();
        return;
    }
    const int n = std::min(m_configuredMaxCount, computeMaxCount());
    const int b = std::min(m_itemCount, n);
    if (m_itemCount == 0 || b <= 0) {
        clearAllItem();
        return;
    }
    const double ratio = m_ratio != -1.0 ? m_ratio : m_defaultRatio;
    rtraceLog(1, "ZQNewBoxLayout::doLayout iRealCount:{0}", b);
    // The rectangle goes in as the full contents and getSpace overwrites it with the centred
    // block, so getRealSize has to read it first.
    RRect rect = contentsRect();
    const RSizeF size = getRealSize(rect, b, m_sizingSpacing, ratio);
    int d = 0;
    getSpace(b, size, d, rect);
    m_realSpacing = d;
    const bool horizontal = m_orientation == Horizontal;
    const RSize cell =
        horizontal ? RSize{static_cast<int>((rect.width - (b - 1) * d) / (b * 1.0)), rect.height}
                   : RSize{rect.width, static_cast<int>((rect.height - (b - 1) * d) / (b * 1.0))};
    handleLayoutMemory(b);
    const RRectF f = geometryF();
    const double W = size.width;
    const double H = size.height;
    int v = 0;
    for (ZQNewLayoutItem *item : items()) {
        double x = 0;
        double y = 0;
        const int h = alignmentH();
        const int vv = alignmentV();
        if (horizontal) {
            y = vv == AlignTop       ? rect.y
                : vv == AlignBottom  ? (rect.y + rect.height) - H
                : vv == AlignVCenter ? rect.y + (rect.height - H) / 2.0
                                     : 0.0;
            // Right alignment counts the tiles and gaps still to come back from the right edge;
            // centring counts outwards from the middle. With a block at 70 of width 860, four
            // tiles of 200 and gap 20, tile 0 lands at 500 - 400 - 30 = 70.
            x = h == AlignLeft    ? rect.x + v * (W + d)
                : h == AlignRight ? (rect.x + rect.width) - (b - v) * W - (b - v - 1) * d
                : h == AlignHCenter
                    ? (rect.x + rect.width / 2.0) + (v - b / 2.0) * W + (v - (b - 1) / 2.0) * d
                    : 0.0;
        } else {
            x = h == AlignLeft      ? rect.x
                : h == AlignRight   ? (rect.x + rect.width) - W
                : h == AlignHCenter ? rect.x + (rect.width - W) / 2.0
                                    : 0.0;
            y = vv == AlignTop      ? rect.y + v * (H + d)
                : vv == AlignBottom ? (rect.y + rect.height) - (b - v) * H - (b - v - 1) * d
                : vv == AlignVCenter
                    ? (rect.y + rect.height / 2.0) + (v - b / 2.0) * H + (v - (b - 1) / 2.0) * d
                    : 0.0;
        }
        x = std::max(x, 0.0);
        y = std::max(y, 0.0);
        // The cell rectangle carries only a size at origin 0,0; the tile's position is in the real
        // rectangle. The factors f.w / g.width and f.h / g.height convert pixels to the scale of
        // geometryF().
        item->setGeometry({0, 0, cell.width, cell.height});
        item->setGeometryF({0, 0, cell.width * f.w / g.width, cell.height * f.h / g.height});
        item->setRealRect(
            {static_cast<int>(x), static_cast<int>(y), static_cast<int>(W), static_cast<int>(H)});
        item->setRealRectF(
            {x * f.w / g.width, y * f.h / g.height, W * f.w / g.width, H * f.h / g.height});
        m_itemChanged = true;
        ++v;
    }
}

} // namespace Zq
