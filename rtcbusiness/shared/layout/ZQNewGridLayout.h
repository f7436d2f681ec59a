#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/shared/layout/ZQNewLayout.h"

#include <map>
#include <string>
#include <vector>

namespace Zq {

// Equal video tiles in rows and columns: from the item count, the area, the
// row and column limits, a minimum tile size and an optional width-height
// ratio it chooses the grid, then gives every item its cell and the real
// rectangle of the ratio inside it. Used from its owner's thread only.
class RTCSHARED_EXPORT ZQNewGridLayout : public ZQNewLayout
{
public:
    // One candidate grid.
    struct ZQLayoutInfo
    {
        int rowCount = 0;
        int columnCount = 0;
        RSize size;
        RSizeF sizeF;
        RSize realSize;
        RSizeF realSizeF;

        // The computed doubles take no part.
        bool operator==(const ZQLayoutInfo &o) const
        {
            return rowCount == o.rowCount && columnCount == o.columnCount && size == o.size &&
                   realSize == o.realSize;
        }
        bool operator!=(const ZQLayoutInfo &o) const { return !(*this == o); }
        std::string toString() const;
    };

    // The spacing arguments have no effect: cells sit side by side.
    explicit ZQNewGridLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);

    void setOrientation(eOrientation orientation) { m_orientation = orientation; }
    eOrientation orientation() const { return m_orientation; }
    void setMaxHSpace(int space);
    void setMaxVSpace(int space);
    // Recomputes the maxima that fit; their product.
    int getMaxCount(int &maxRows, int &maxColumns);
    int getRowCount() const { return m_rowCount; }
    int getColumnCount() const { return m_columnCount; }
    int getMaxRowCount() const { return m_maxRowCount; }
    int getMaxColumnCount() const { return m_maxColumnCount; }
    // The product of the last maxima, held to the int range.
    int getMaxItemCount() const;
    int realItemCount() const { return m_showItemCount; }
    // The item count the caller asked for.
    int itemCount() const { return m_itemCount; }
    ZQLayoutInfo realLayoutInfo() const { return m_layoutInfo; }
    bool getIsRelayout() const { return m_relayout; }
    // The candidates of the last sizing run, in the order they were found.
    const std::vector<ZQLayoutInfo> &candidates() const { return m_candidates; }

    using ZQNewLayout::addItem;
    // One more item at the end of the fill order, moving only the items of
    // the row (column) that receives it while the grid keeps its shape; a
    // full layout otherwise. False (nothing changed) for an argument out of
    // range or a grid that holds all it can.
    virtual bool addItem(int row, int column);
    // The last item away, likewise; false for an argument out of range or
    // an empty grid.
    virtual bool removeItem(int row, int column);
    // 0 is ignored.
    virtual void setWidthHeightRation(const double &ratio);
    virtual void setItemMinimumSize(const RSize &size);
    virtual void setItemMinimumWidth(const int &width);
    virtual void setItemMinimumHeight(const int &height);
    virtual void setRowColumnMaxCount(const int &rows, const int &columns);
    virtual void setRowMaxCount(const int &rows);
    virtual void setColumnMaxCount(const int &columns);
    virtual void setItemCount(const int &count);
    // False (nothing stored) for a zero or negative row or column count.
    virtual bool setRowColumnCount(const int &rows, const int &columns);
    virtual void setItemAndGemotry(const int &count, RRect geometry);
    // The grid's own changed flag, cleared by reading.
    virtual bool isItemChanged();

protected:
    void doLayout() override;

private:
    ZQLayoutInfo regainLayoutInfo(const RSize &size, int hSpacing, int vSpacing, int count,
                                  int maxRows, int maxColumns);
    void getItemInfobyMaxCount(const RSize &size, int hSpacing, int vSpacing, int count,
                               int maxRows, int maxColumns);
    RSizeF getRealSizeF(double w, double h, double ratio) const;
    ZQLayoutInfo getItemInfo() const;
    void getSpace(int rows, int columns, const RSize &realSize, int &hSpace, int &vSpace,
                  RRect &realContent) const;
    void handleLayoutMemory(int n);
    eOrientation effectiveOrientation();
    // Moves an item along the orientation by the offset, its cell with it.
    void shiftItem(int index, bool horizontal, double offset);
    double cellOffset(bool horizontal) const;
    int commonGap(int rows, int columns);
    void reLayoutV2(int n, int rows, int columns, const RSize &cellSize, const RSize &realSize);

    int m_hSpacing = 0;
    int m_vSpacing = 0;
    int m_maxHSpace = 8;
    int m_maxVSpace = 8;
    eOrientation m_orientation = Horizontal;
    double m_ratio = -1.0;
    int m_maxRowCount = 0;
    int m_maxColumnCount = 0;
    int m_rowMax = 0;
    int m_columnMax = 0;
    int m_itemMinWidth = 0;
    int m_itemMinHeight = 0;
    int m_itemCount = 0;
    int m_showItemCount = 0;
    int m_rowCount = 0;
    int m_columnCount = 0;
    RSize m_cellSize;
    RSize m_realSize;
    ZQLayoutInfo m_layoutInfo;
    bool m_relayout = true;
    // Kept so that a sizing run allocates nothing.
    std::vector<ZQLayoutInfo> m_candidates;
    // One column's (row's) place in the last relayout, for the line length
    // it was worked out for; kept so that a relayout allocates nothing.
    struct Place
    {
        int length = -1;
        double pos = 0;
        double cellPos = 0;
        double rel = 0;
        double cellRel = 0;
    };
    std::vector<Place> m_columnPlaces;
    std::vector<Place> m_rowPlaces;
    bool m_itemChanged = false;
    eLayoutType m_ownType = Auto;
};

} // namespace Zq
