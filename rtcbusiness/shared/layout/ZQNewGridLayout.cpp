/*
 * Arranges equal tiles in a grid whose row and column counts it works out from the area, the
 * minimum size and the wanted ratio. A doLayout pass takes the limits from getMaxCount, has
 * regainLayoutInfo collect shapes in m_candidates and choose one, stores that shape, and lets
 * reLayoutV2 place the tiles. addItem and removeItem change the count by one and move only the
 * last line while the shape holds; otherwise they fall back to a full pass. They therefore rely on
 * the limits, shape and sizes that the last pass stored.
 */
#include "rtcbusiness/shared/layout/ZQNewGridLayout.h"

#include "platform/corelib/RLog.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zq {

std::string ZQNewGridLayout::ZQLayoutInfo::toString() const
{
    return "[rowCount:" + std::to_string(rowCount) + ",columnCount:" + std::to_string(columnCount) +
           ",size:{width:" + std::to_string(size.width) +
           "},height:{:" + std::to_string(size.height) +
           "},realSize:{width:" + std::to_string(realSize.width) +
           "},height:{:" + std::to_string(realSize.height) + "}";
}

// Only the margin is taken from the arguments; the limits for the visible gaps come from
// setMaxHSpace and setMaxVSpace.
ZQNewGridLayout::ZQNewGridLayout(int margin, int, int)
    : ZQNewLayout(Auto, margin, -1)
{
    setOrientation(Horizontal);
}

// This caps the gap between placed tiles and is read by getSpace. It is separate from m_hSpacing,
// which is used when counting and sizing cells. Because getSpace applies the smaller gap to both
// directions, a low value here also narrows the vertical gaps.
void ZQNewGridLayout::setMaxHSpace(int space)
{
    rtraceLog(1, "ZQNewGridLayout::setMaxHSpace: space:{0}", space);
    m_maxHSpace = space;
}

void ZQNewGridLayout::setMaxVSpace(int space)
{
    rtraceLog(1, "ZQNewGridLayout::setMaxVSpace: space:{0}", space);
    m_maxVSpace = space;
}

// Besides filling the two outputs, this stores the limits in m_maxRowCount and m_maxColumnCount,
// which addItem and removeItem use later without measuring again.
int ZQNewGridLayout::getMaxCount(int &maxRows, int &maxColumns)
{
    const RRect content = contentsRect();
    int columnsFit = m_columnMax;
    int rowsFit = m_rowMax;
    // n columns need n minimum widths and n - 1 gaps, hence the spacing added on both sides. Width
    // 1000, minimum 160 and spacing 10 give 1010 / 170 = 5 columns; a configured maximum of 4 then
    // wins. When the divisor is zero, the configured maximum is the only limit.
    if (m_itemMinWidth + m_hSpacing != 0)
        columnsFit = (content.width + m_hSpacing) / (m_itemMinWidth + m_hSpacing);
    if (m_itemMinHeight + m_vSpacing != 0)
        rowsFit = (content.height + m_vSpacing) / (m_itemMinHeight + m_vSpacing);
    // A negative maximum (from a hand-edited file, or a negative minimum
    // size) holds nothing; it must not turn positive in the product.
    m_maxRowCount = std::max(0, std::min(m_rowMax, rowsFit));
    m_maxColumnCount = std::max(0, std::min(m_columnMax, columnsFit));
    maxRows = m_maxRowCount;
    maxColumns = m_maxColumnCount;
    return getMaxItemCount();
}

// The result is as fresh as the last getMaxCount call, since only the stored limits are read.
int ZQNewGridLayout::getMaxItemCount() const
{
    // With a zero minimum size the file's maxima are not bounded by the area
    // and their product may pass the int range.
    const long long product = 1LL * m_maxRowCount * m_maxColumnCount;
    return static_cast<int>(std::min<long long>(product, std::numeric_limits<int>::max()));
}

void ZQNewGridLayout::setWidthHeightRation(const double &ratio)
{
    // Zero leaves the earlier ratio in place. A negative value is stored, and getRealSizeF then
    // lets the tile fill its whole cell.
    if (ratio != 0)
        m_ratio = ratio;
}

void ZQNewGridLayout::setItemMinimumSize(const RSize &size)
{
    if (size.width != m_itemMinWidth || size.height != m_itemMinHeight) {
        m_itemMinWidth = size.width;
        m_itemMinHeight = size.height;
    }
}

void ZQNewGridLayout::setItemMinimumWidth(const int &width)
{
    m_itemMinWidth = width;
}

void ZQNewGridLayout::setItemMinimumHeight(const int &height)
{
    m_itemMinHeight = height;
}

void ZQNewGridLayout::setRowColumnMaxCount(const int &rows, const int &columns)
{
    // The new limits reach the grid only when a later pass calls getMaxCount; nothing is laid out
    // here.
    m_rowMax = rows;
    m_columnMax = columns;
}

void ZQNewGridLayout::setRowMaxCount(const int &rows)
{
    m_rowMax = rows;
}

void ZQNewGridLayout::setColumnMaxCount(const int &columns)
{
    m_columnMax = columns;
}

void ZQNewGridLayout::setItemCount(const int &count)
{
    rtraceLog(2, "ZQNewGridLayout::setItemCount: count:{0},m_iItemCount:{1}", count, m_itemCount);
    // An unchanged count runs no pass, so repeating it does not apply limits, ratio or minimum
    // sizes stored in the meantime.
    if (count == m_itemCount)
        return;
    m_itemCount = count;
    doLayout();
}

bool ZQNewGridLayout::setRowColumnCount(const int &rows, const int &columns)
{
    // A grid of no rows or columns has no cell size to divide into.
    if (rows <= 0 || columns <= 0)
        return false;
    rtraceLog(2, "ZQNewGridLayout::setLayoutType: type:{0}", layouttype_to_str(Fixed));
    m_ownType = Fixed;
    const RRect content = contentsRect();
    m_rowCount = rows;
    m_columnCount = columns;
    // The gaps are taken off before dividing, and the division drops the remainder. Two rows and
    // three columns in 640x360 with spacing 10 give cells of (640 - 20) / 3 = 206 by (360 - 10) /
    // 2 = 175. No pass is run here.
    m_cellSize = {(content.width - (columns - 1) * m_hSpacing) / columns,
                  (content.height - (rows - 1) * m_vSpacing) / rows};
    return true;
}

void ZQNewGridLayout::setItemAndGemotry(const int &count, RRect g)
{
    rtraceLog(2,
              "ZQNewGridLayout::setItemAndGeo: count:{0},m_iItemCount:{1},gemotry:[x:{2},y:{3},"
              "w:{4},h:{5}]",
              count, m_itemCount, g.x, g.y, g.width, g.height);
    if (count == m_itemCount && g == geometry())
        return;
    // Both values are in place before the one pass below, so the shape is chosen for the new count
    // in the new area.
    m_itemCount = count;
    setGeometry(g, false);
    doLayout();
}

bool ZQNewGridLayout::isItemChanged()
{
    // Reading consumes the flag: a second call returns false until another change is recorded.
    const bool changed = m_itemChanged;
    m_itemChanged = false;
    return changed;
}

void ZQNewGridLayout::doLayout()
{
    const RRect g = geometry();
    // With no usable area the tiles and the stored shape stay as the last pass left them.
    if (g.width < 1 || g.height < 1)
        return;
    rtraceLog(1, "ZQNewGridLayout::doLayout start!!!");
    // A fixed grid skips the search for a shape and leaves placement to the base class.
    if (layoutType() == Fixed) {
        m_relayout = false;
        ZQNewLayout::doLayout();
        return;
    }
    // Kept before m_showItemCount is overwritten, so that the comparison further down can notice a
    // different number of tiles even when the shape is the same.
    const int oldCount = m_showItemCount;
    const RRect content = contentsRect();
    rtraceLog(1, "ZQNewGridLayout::doLayout: rtContent:{0},{1},{2},{3}", content.x, content.y,
              content.width, content.height);
    int maxRows = 0;
    int maxColumns = 0;
    const int maxItems = getMaxCount(maxRows, maxColumns);
    rtraceLog(1, "ZQNewGridLayout::doLayout getMaxCount:MaxRowCount:{0},MaxColumnCount:{1}",
              maxRows, maxColumns);
    // No items wanted: no tiles left over from the last count either.
    if (m_itemCount <= 0) {
        // This has to be tested before clear() empties the list, or a removal could go unreported.
        if (count() > 0 || m_showItemCount != 0)
            m_itemChanged = true;
        clear();
        m_showItemCount = 0;
        // An empty shape is stored so that the next pass with tiles compares against it and not
        // against the grid that was just cleared.
        m_layoutInfo = ZQLayoutInfo();
        return;
    }
    // The count must be set before regainLayoutInfo runs, because getRealSizeF reads
    // m_showItemCount to recognise the single tile.
    m_showItemCount = std::min(m_itemCount, maxItems);
    if (m_showItemCount <= 0) {
        m_showItemCount = 0;
        return;
    }
    rtraceLog(1, "ZQNewGridLayout::doLayout ShowItemCount:{0}", m_showItemCount);
    const ZQLayoutInfo info = regainLayoutInfo({content.width, content.height}, m_hSpacing,
                                               m_vSpacing, m_showItemCount, maxRows, maxColumns);
    rtraceLog(1, "ZQNewGridLayout::doLayout:rectSize:{0},{1},oldRect:{2},{3}", info.size.width,
              info.size.height, m_layoutInfo.size.width, m_layoutInfo.size.height);
    // A change stays reported until it is read, even if a later pass
    // changes nothing more.
    if (m_layoutInfo != info || oldCount != m_showItemCount)
        m_itemChanged = true;
    // The shape is kept as a whole for the next comparison, and its parts are copied into the
    // members from which addItem and removeItem work out single moves.
    m_layoutInfo = info;
    m_rowCount = info.rowCount;
    m_columnCount = info.columnCount;
    m_cellSize = info.size;
    m_realSize = info.realSize;
    reLayoutV2(m_showItemCount, m_rowCount, m_columnCount, m_cellSize, m_realSize);
    rtraceLog(1, "ZQNewGridLayout::doLayout end!!!");
}

// The two steps communicate through m_candidates: getItemInfobyMaxCount fills the list and
// getItemInfo picks from it, so their order matters.
ZQNewGridLayout::ZQLayoutInfo ZQNewGridLayout::regainLayoutInfo(const RSize &size, int hSpacing,
                                                                int vSpacing, int count,
                                                                int maxRows, int maxColumns)
{
    if (maxRows != 0 && maxColumns != 0)
        getItemInfobyMaxCount(size, hSpacing, vSpacing, count, maxRows, maxColumns);
    const ZQLayoutInfo chosen = getItemInfo();
    if (Zq::RLog::isEnabled(1))
        rtraceLog(1, "ZQNewGridLayout::regainLayoutInfo:item:{0}", chosen.toString());
    return chosen;
}

void ZQNewGridLayout::getItemInfobyMaxCount(const RSize &size, int h, int v, int n, int maxRows,
                                            int maxColumns)
{
    const int rowLimit = std::min(n, maxRows);
    const int columnLimit = std::min(n, maxColumns);
    m_candidates.clear();
    if (rowLimit <= 0 || columnLimit <= 0)
        return;
    // The search starts at the fewest rows that can hold n tiles within the column limit, and each
    // row count gets the fewest columns that suffice. Four tiles in 1280x720 at 16:9 with no
    // spacing and limits of 4 try 1x4 (tile 320x180), 2x2 (640x360), 3x2 (about 426x240) and 4x1
    // (320x180); 2x2 wins on area.
    const int first =
        std::max(1, static_cast<int>(std::ceil(static_cast<double>(n) / columnLimit)));
    for (int r = first; r <= rowLimit; ++r) {
        const int c = std::max(1, static_cast<int>(std::ceil(static_cast<double>(n) / r)));
        const int cw = (size.width - (c - 1) * h) / c;
        const int ch = (size.height - (r - 1) * v) / r;
        const RSizeF real = getRealSizeF(cw, ch, m_ratio);
        // A tile that would truncate to zero pixels on either side cannot be shown, so its shape
        // never becomes a candidate.
        if (static_cast<int>(real.width) == 0 || static_cast<int>(real.height) == 0)
            continue;
        ZQLayoutInfo candidate;
        candidate.rowCount = r;
        candidate.columnCount = c;
        candidate.size = {cw, ch};
        candidate.sizeF = {static_cast<double>(cw), static_cast<double>(ch)};
        candidate.realSize = {static_cast<int>(real.width), static_cast<int>(real.height)};
        candidate.realSizeF = real;
        if (m_candidates.empty()) {
            m_candidates.push_back(candidate);
            continue;
        }
        // This reference points into m_candidates, so lastArea must be worked out before the
        // clear() below ends its life. Comparing with the last entry is enough because the kept
        // entries share one area.
        const ZQLayoutInfo &last = m_candidates.back();
        // With a ratio the visible tiles are compared; without one the tile fills its cell, so the
        // cell areas decide.
        const bool ratioSet = m_ratio > 0;
        const double area = ratioSet ? real.width * real.height : 1.0 * cw * ch;
        const double lastArea = ratioSet ? last.realSizeF.width * last.realSizeF.height
                                         : last.sizeF.width * last.sizeF.height;
        if (area > lastArea) {
            // A strictly larger tile beats every kept equal: none of them
            // may win the choice any more.
            m_candidates.clear();
            m_candidates.push_back(candidate);
        } else if (area == lastArea) {
            // Shapes of equal area stay side by side, and getItemInfo settles the tie by
            // orientation.
            m_candidates.push_back(candidate);
        }
    }
}

// Finds the largest tile of the given ratio inside a cell by trying one from the width and one
// from the height and keeping what fits. A 640x240 cell at 16:9 gives about 522x294 from the
// width, which is too high, and 426.7x240 from the height, which fits. A single tile ignores the
// ratio and takes the whole cell. If neither fits, the zero size makes the caller drop the shape.
RSizeF ZQNewGridLayout::getRealSizeF(double w, double h, double ratio) const
{
    if (m_showItemCount == 1 || ratio <= 0)
        return {w, h};
    const double W = std::min(w, std::sqrt(w * h * ratio));
    const double H = std::min(h, std::sqrt(w * h / ratio));
    const RSizeF a{W, W / ratio};
    const RSizeF b{H * ratio, H};
    const bool aFits = a.height <= h;
    const bool bFits = b.width <= w;
    if (!aFits && !bFits)
        return {0, 0};
    if (aFits && bFits)
        return b.width * b.height > a.width * a.height ? b : a;
    return aFits ? a : b;
}

ZQNewGridLayout::ZQLayoutInfo ZQNewGridLayout::getItemInfo() const
{
    ZQLayoutInfo best;
    // Horizontal prefers the most columns and vertical the most rows. Two tiles in 720x720 with
    // neither ratio nor spacing tie on area: horizontal takes 1x2, vertical 2x1. The strict
    // comparison keeps the earlier candidate when the counts are equal, and an empty list yields a
    // default shape.
    for (const ZQLayoutInfo &info : m_candidates) {
        if (m_orientation == Horizontal && info.columnCount > best.columnCount)
            best = info;
        else if (m_orientation == Vertical && info.rowCount > best.rowCount)
            best = info;
    }
    return best;
}

void ZQNewGridLayout::getSpace(int rows, int columns, const RSize &realSize, int &hSpace,
                               int &vSpace, RRect &realContent) const
{
    const RRect content = contentsRect();
    const int freeW = content.width - realSize.width * columns;
    const int freeH = content.height - realSize.height * rows;
    hSpace = m_maxHSpace;
    vSpace = m_maxVSpace;
    // A single column has no gap of its own, so hSpace stays at its cap and still takes part in
    // the minimum below.
    if (columns > 1) {
        const double gap = static_cast<double>(freeW) / (columns - 1);
        if (gap < hSpace)
            hSpace = static_cast<int>(gap);
    }
    if (rows > 1) {
        const double gap = static_cast<double>(freeH) / (rows - 1);
        if (gap < vSpace)
            vSpace = static_cast<int>(gap);
    }
    // One common gap serves both directions. A 2x2 grid of 600x300 tiles in 1280x720 leaves 80 and
    // 120 free; caps of 10 and 20 give a common gap of 10, margins of 35 and 55, and a block of
    // 1210x610. Callers may therefore use either output as the gap.
    hSpace = vSpace = std::min(hSpace, vSpace);
    const double mx = (freeW - (columns - 1) * hSpace) / 2.0;
    const double my = (freeH - (rows - 1) * vSpace) / 2.0;
    realContent = {static_cast<int>(content.x + mx), static_cast<int>(content.y + my),
                   static_cast<int>(content.width - 2 * mx),
                   static_cast<int>(content.height - 2 * my)};
}

void ZQNewGridLayout::handleLayoutMemory(int n)
{
    resizeItems(n);
}

// A single row can only be filled along the row and a single column only downwards, whatever was
// set. The result is written to m_orientation, so later passes and the choice in getItemInfo see
// it too. A 1x1 grid counts as horizontal.
eOrientation ZQNewGridLayout::effectiveOrientation()
{
    if (m_rowCount == 1)
        m_orientation = Horizontal;
    else if (m_columnCount == 1)
        m_orientation = Vertical;
    return m_orientation;
}

// Distance from the start of a cell to the tile inside it, so tile position minus this gives the
// cell position. A 426 wide tile in a 640 wide cell is 214 narrower: 107 when centred, 214 when
// right aligned, 0 when left aligned.
double ZQNewGridLayout::cellOffset(bool horizontal) const
{
    const double cw = m_cellSize.width;
    const double ch = m_cellSize.height;
    const double rw = m_realSize.width;
    const double rh = m_realSize.height;
    if (horizontal)
        return alignmentH() == AlignRight     ? cw - rw
               : alignmentH() == AlignHCenter ? (cw - rw) / 2.0
                                              : 0.0;
    return alignmentV() == AlignBottom    ? ch - rh
           : alignmentV() == AlignVCenter ? (ch - rh) / 2.0
                                          : 0.0;
}

void ZQNewGridLayout::shiftItem(int index, bool horizontal, double offset)
{
    ZQNewLayoutItem *item = itemAt(index);
    if (!item || offset == 0)
        return;
    const RRect g = geometry();
    const RRectF f = geometryF();
    RRect real = item->realRect();
    RRectF realF = item->realRectF();
    RRect cell = item->geometry();
    RRectF cellF = item->geometryF();
    if (horizontal) {
        // The move starts from the stored whole-pixel position. The cell is derived again from the
        // tile's new place instead of being shifted separately, which keeps the two in the
        // relation cellOffset defines.
        const double x = real.x + offset;
        real.x = static_cast<int>(x);
        cell.x = static_cast<int>(x - cellOffset(true));
        realF.x = g.width == 0 ? 0.0 : x * f.w / g.width;
        cellF.x = g.width == 0 ? 0.0 : (x - cellOffset(true)) * f.w / g.width;
    } else {
        const double y = real.y + offset;
        real.y = static_cast<int>(y);
        cell.y = static_cast<int>(y - cellOffset(false));
        realF.y = g.height == 0 ? 0.0 : y * f.h / g.height;
        cellF.y = g.height == 0 ? 0.0 : (y - cellOffset(false)) * f.h / g.height;
    }
    item->setRealRect(real);
    item->setRealRectF(realF);
    item->setGeometry(cell);
    item->setGeometryF(cellF);
}

int ZQNewGridLayout::commonGap(int rows, int columns)
{
    int hSpace = m_maxHSpace;
    int vSpace = m_maxVSpace;
    RRect area = contentsRect();
    // Only the gap is wanted; the block written to area is discarded. Raising the counts to at
    // least 1 keeps an empty shape usable, and hSpace can stand for both directions because
    // getSpace makes them equal.
    getSpace(std::max(rows, 1), std::max(columns, 1), m_realSize, hSpace, vSpace, area);
    return hSpace;
}

bool ZQNewGridLayout::addItem(int row, int column)
{
    // -1 and the position just past the grid are accepted. The arguments only decide whether the
    // call is refused; the tile itself joins the end of the last line.
    if (row < -1 || row > m_rowCount || column < -1 || column > m_columnCount)
        return false;
    // What the grid can hold is its maximum shape; a refusal changes no
    // count.
    const int limit = getMaxItemCount();
    if (m_showItemCount >= limit)
        return false;
    ++m_itemCount;
    // A full grid needs a new shape. With 2x2 cells and four tiles, the raised count of 5 exceeds
    // 4, so a full pass places the fifth.
    if (m_rowCount * m_columnCount < m_itemCount || m_rowCount == 0 || m_columnCount == 0) {
        doLayout();
        return true;
    }
    m_itemChanged = true;
    const bool horizontal = effectiveOrientation() == Horizontal;
    // The new item goes where a full layout of the same shape puts it: the
    // block of the whole grid, the row (column) counted with the new item,
    // and the items before it moved by half (or a whole) tile and gap.
    const int targetRow = horizontal ? m_rowCount - 1 : m_showItemCount % m_rowCount;
    const int targetColumn = horizontal ? m_showItemCount % m_columnCount : m_columnCount - 1;
    const int before = horizontal ? targetColumn : targetRow;
    RRect area = contentsRect();
    int hSpace = m_maxHSpace;
    int vSpace = m_maxVSpace;
    getSpace(m_rowCount, m_columnCount, m_realSize, hSpace, vSpace, area);
    const double S = hSpace;
    const double rw = m_realSize.width;
    const double rh = m_realSize.height;
    const int align = horizontal ? alignmentH() : alignmentV();
    const double step = (horizontal ? rw : rh) + S;
    // Making room moves the line's earlier tiles back by a whole step when aligned to the far
    // edge, by half a step when centred, and not at all otherwise. A centred 200 wide tile with
    // gap 10 has a step of 210, so they move by -105.
    const double shift = (align == AlignRight || align == AlignBottom)      ? -step
                         : (align == AlignHCenter || align == AlignVCenter) ? -step / 2.0
                                                                            : 0.0;
    for (int i = 0; i < before; ++i)
        shiftItem(horizontal ? targetRow * m_columnCount + i : targetColumn * m_rowCount + i,
                  horizontal, shift);
    // nr is the number of tiles in the new tile's row and nc the number in its column, itself
    // included. Only the line being filled is partial; the other direction counts the full grid.
    // The formulas below mirror placeX and placeY in reLayoutV2, and the two must agree or the
    // tile would jump at the next full pass.
    const int nr = horizontal ? before + 1 : m_columnCount;
    const int nc = horizontal ? m_rowCount : before + 1;
    const int i = targetRow;
    const int j = targetColumn;
    double x = 0;
    double y = 0;
    switch (alignmentH()) {
    case AlignLeft:
        x = area.x + (rw + S) * j;
        break;
    case AlignRight:
        x = area.x + area.width - (nr - j) * rw - (nr - j - 1) * S;
        break;
    default:
        x = (area.x + area.width / 2.0) + (j - nr / 2.0) * rw + (j - (nr - 1) / 2.0) * S;
        break;
    }
    switch (alignmentV()) {
    case AlignTop:
        y = area.y + (rh + S) * i;
        break;
    case AlignBottom:
        y = area.y + area.height - (nc - i) * rh - (nc - i - 1) * S;
        break;
    default:
        y = (area.y + area.height / 2.0) + (i - nc / 2.0) * rh + (i - (nc - 1) / 2.0) * S;
        break;
    }
    const double cx = x - cellOffset(true);
    const double cy = y - cellOffset(false);
    const RRect g = geometry();
    const RRectF f = geometryF();
    auto relX = [&](double p) { return g.width == 0 ? 0.0 : p * f.w / g.width; };
    auto relY = [&](double p) { return g.height == 0 ? 0.0 : p * f.h / g.height; };
    auto *item = new ZQNewLayoutItem;
    item->setGeometry(
        {static_cast<int>(cx), static_cast<int>(cy), m_cellSize.width, m_cellSize.height});
    item->setGeometryF({relX(cx), relY(cy), relX(m_cellSize.width), relY(m_cellSize.height)});
    item->setRealRect(
        {static_cast<int>(x), static_cast<int>(y), m_realSize.width, m_realSize.height});
    item->setRealRectF({relX(x), relY(y), relX(rw), relY(rh)});
    ZQNewLayout::addItem(item);
    // Raised last, since the target place above is worked out from the count without the new tile.
    ++m_showItemCount;
    return true;
}

bool ZQNewGridLayout::removeItem(int row, int column)
{
    if (row < -1 || row >= m_rowCount || column < -1 || column >= m_columnCount)
        return false;
    if (m_showItemCount <= 0)
        return false;
    // The count is lowered before the shape is worked out, because getRealSizeF treats a count of
    // one specially.
    --m_showItemCount;
    m_itemCount = std::max(0, m_itemCount - 1);
    const RRect content = contentsRect();
    const ZQLayoutInfo info =
        regainLayoutInfo({content.width, content.height}, m_hSpacing, m_vSpacing, m_showItemCount,
                         m_maxRowCount, m_maxColumnCount);
    // Without a shape (no tile fitted the area) there is no row to close
    // up: lay out afresh.
    if (m_showItemCount == 0 || m_rowCount <= 0 || m_columnCount <= 0 ||
        info.rowCount != m_rowCount || info.columnCount != m_columnCount ||
        info.size != m_cellSize) {
        doLayout();
        return true;
    }
    // The last item goes, whichever row and column were passed: the tiles are equal and the
    // earlier ones keep their index.
    takeAt(count() - 1);
    m_itemChanged = true;
    const bool horizontal = effectiveOrientation() == Horizontal;
    const int lines = horizontal ? m_columnCount : m_rowCount;
    // Number of tiles left in the last line. Going from 5 to 4 in a horizontal 2x3 grid leaves 4 %
    // 3 = 1, and that tile has to be aligned again; zero means the last line is now empty and
    // nothing moves.
    const int n = m_showItemCount % lines;
    if (n == 0)
        return true;
    // The common gap of the grid's block, as the placement used it.
    const double S = commonGap(m_rowCount, m_columnCount);
    const int align = horizontal ? alignmentH() : alignmentV();
    const double size = horizontal ? m_realSize.width : m_realSize.height;
    // The reverse of the shift in addItem: a centred line closes up by half a tile and gap, for
    // example +105 for 200 and 10.
    const double offset = (align == AlignRight || align == AlignBottom)      ? S + size
                          : (align == AlignHCenter || align == AlignVCenter) ? (S + size) / 2.0
                                                                             : 0.0;
    const int last = horizontal ? m_rowCount - 1 : m_columnCount - 1;
    for (int i = 0; i < n; ++i)
        shiftItem(last * lines + i, horizontal, offset);
    return true;
}

void ZQNewGridLayout::reLayoutV2(int n, int rows, int columns, const RSize &cell, const RSize &real)
{
    if (rows == 0 || columns == 0)
        return;
    m_relayout = true;
    rtraceLog(1,
              "ZQNewGridLayout::reLayout realCount:{0},RowCount:{1},ColumnCount:{2},size:[width:"
              "{3}, height{4}], realSize:[width:{5},height:{6}]",
              n, rows, columns, cell.width, cell.height, real.width, real.height);
    RRect rc = contentsRect();
    int hSpace = m_maxHSpace;
    int vSpace = m_maxVSpace;
    getSpace(rows, columns, real, hSpace, vSpace, rc);
    const double S = hSpace;
    const RRect g = geometry();
    const RRectF f = geometryF();
    auto relX = [&](double p) { return g.width == 0 ? 0.0 : p * f.w / g.width; };
    auto relY = [&](double p) { return g.height == 0 ? 0.0 : p * f.h / g.height; };
    const double rw = real.width;
    const double rh = real.height;
    const double cw = cell.width;
    const double ch = cell.height;
    int i = 0;
    int j = 0;
    int inRow = columns;
    int inColumn = rows;
    // Lines before the last are full and the remainder forms a shorter one. Five tiles in a 2x3
    // horizontal grid give fullRows 1 and lastRow 2, so row 1 is aligned as a line of two.
    const int fullRows = n / columns;
    const int lastRow = n % columns;
    const int fullColumns = n / rows;
    const int lastColumn = n % rows;
    // The list is brought to n entries before its begin() is taken below, as resizing could
    // invalidate the iterator.
    handleLayoutMemory(n);
    // The sizes are the same for every tile: their fractions are worked
    // out once, by the same expressions.
    const RRectF cellSizeF{0, 0, relX(cw), relY(ch)};
    const RRectF realSizeF{0, 0, relX(rw), relY(rh)};
    const eAlignmentFlag alignH = alignmentH();
    const eAlignmentFlag alignV = alignmentV();
    auto item = items().begin();
    // A tile's horizontal place depends only on its column and the length
    // of its row, its vertical place only on its row and the length of its
    // column: each is worked out (with its fractions) once per column or
    // row and line length, not once per tile.
    m_columnPlaces.assign(columns, Place());
    m_rowPlaces.assign(rows, Place());
    const auto placeX = [&](int column, int length) -> const Place & {
        Place &p = m_columnPlaces[column];
        // The row length is the key of the cached place. In a horizontal grid it changes only at
        // the short last row, so a column is worked out at most twice.
        if (p.length == length)
            return p;
        p.length = length;
        switch (alignH) {
        case AlignLeft:
            p.pos = rc.x + (real.width + hSpace) * column;
            p.cellPos = p.pos;
            break;
        case AlignRight:
            p.pos =
                rc.x + rc.width - (length - column) * real.width - (length - column - 1) * hSpace;
            p.cellPos = p.pos - (cw - rw);
            break;
        case AlignHCenter:
            // Centring measures from the middle of the block by the row's own length. In a block
            // at 35 of width 1210, with 600 wide tiles and gap 10, column 0 of a two-tile row
            // starts at 640 - 600 - 5 = 35, while a tile alone in its row starts at 640 - 300 =
            // 340.
            p.pos = (rc.x + rc.width / 2.0) + (column - length / 2.0) * rw +
                    (column - (length - 1) / 2.0) * S;
            p.cellPos = p.pos - (cw - rw) / 2.0;
            break;
        default:
            p.pos = 0;
            p.cellPos = 0;
            break;
        }
        p.rel = relX(p.pos);
        p.cellRel = relX(p.cellPos);
        return p;
    };
    const auto placeY = [&](int row, int length) -> const Place & {
        Place &p = m_rowPlaces[row];
        if (p.length == length)
            return p;
        p.length = length;
        switch (alignV) {
        case AlignTop:
            p.pos = rc.y + (real.height + vSpace) * row;
            p.cellPos = p.pos;
            break;
        case AlignBottom:
            p.pos = rc.y + rc.height - (length - row) * real.height - (length - row - 1) * vSpace;
            p.cellPos = p.pos - (ch - rh);
            break;
        case AlignVCenter:
            p.pos = (rc.y + rc.height / 2.0) + (row - length / 2.0) * rh +
                    (row - (length - 1) / 2.0) * S;
            p.cellPos = p.pos - (ch - rh) / 2.0;
            break;
        default:
            p.pos = 0;
            p.cellPos = 0;
            break;
        }
        p.rel = relY(p.pos);
        p.cellRel = relY(p.cellPos);
        return p;
    };
    // The tile's column and row are counted on, not divided out: the
    // position within the row (column) starts again at its end.
    const bool horizontal = m_orientation == Horizontal;
    for (int k = 0; k < n && item != items().end(); ++k) {
        if (horizontal) {
            if (k > 0 && ++j == columns) {
                j = 0;
                ++i;
            }
            // Past the full rows, the shorter length makes placeX align the remaining tiles among
            // themselves instead of under the columns above.
            if (i >= fullRows)
                inRow = lastRow;
        } else {
            if (k > 0 && ++i == rows) {
                i = 0;
                ++j;
            }
            if (j >= fullColumns)
                inColumn = lastColumn;
        }
        // Keeps the indices inside m_columnPlaces and m_rowPlaces, which have exactly one entry
        // per column and row.
        if (i >= rows || j >= columns)
            break;
        // Both references stay valid through the loop because the place lists are not resized
        // after the assign calls above.
        const Place &px = placeX(j, inRow);
        const Place &py = placeY(i, inColumn);
        ZQNewLayoutItem *it = *item++;
        // A position's fraction comes from the tile's own position, so
        // nothing of an earlier relayout (count, area) can reach it.
        it->setPlacement(
            {static_cast<int>(px.cellPos), static_cast<int>(py.cellPos), cell.width, cell.height},
            {px.cellRel, py.cellRel, cellSizeF.w, cellSizeF.h},
            {static_cast<int>(px.pos), static_cast<int>(py.pos), real.width, real.height},
            {px.rel, py.rel, realSizeF.w, realSizeF.h});
    }
}

} // namespace Zq
