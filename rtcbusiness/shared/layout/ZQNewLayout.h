#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/shared/layout/RRect.h"
#include "rtcbusiness/shared/layout/RRectF.h"
#include "rtcbusiness/shared/layout/RSize.h"

#include <list>

namespace Zq {

using RRtc::RRect;
using RRtc::RRectF;
using RRtc::RSize;
using RRtc::RSizeF;

// Alignment of an item group, one value per axis.
enum eAlignmentFlag : int {
    AlignLeft = 0x01,
    AlignRight = 0x02,
    AlignHCenter = 0x04,
    AlignTop = 0x20,
    AlignBottom = 0x40,
    AlignVCenter = 0x80,
};

enum eOrientation : int { Horizontal = 1, Vertical = 2 };

// One rectangle of a layout: the cell it was given and the rectangle its
// content is shown in, each in pixels and as fractions of the layout.
class RTCSHARED_EXPORT ZQNewLayoutItem
{
public:
    // Nothing on screen is narrower or lower than this.
    static constexpr int kMinimumSide = 18;

    ZQNewLayoutItem() = default;
    ZQNewLayoutItem(const ZQNewLayoutItem &) = delete;
    ZQNewLayoutItem &operator=(const ZQNewLayoutItem &) = delete;
    virtual ~ZQNewLayoutItem() = default;

    virtual RSize sizeHint() const { return {m_geometry.width, m_geometry.height}; }
    virtual RSize maximumSize() const { return m_maximumSize; }
    virtual RSize minimumSize() const { return m_minimumSize; }

    RRect geometry() const { return m_geometry; }
    RRectF geometryF() const { return m_geometryF; }
    RRect realRect() const { return m_realRect; }
    RRectF realRectF() const { return m_realRectF; }
    void setGeometry(const RRect &rect) { m_geometry = floored(rect); }
    void setRealRect(const RRect &rect) { m_realRect = floored(rect); }
    void setGeometryF(const RRectF &rect) { m_geometryF = rect; }
    void setRealRectF(const RRectF &rect) { m_realRectF = rect; }
    // The four at once, as the setters above store them.
    void setPlacement(const RRect &cell, const RRectF &cellF, const RRect &real,
                      const RRectF &realF)
    {
        m_geometry = floored(cell);
        m_geometryF = cellF;
        m_realRect = floored(real);
        m_realRectF = realF;
    }
    void setMinimumSize(const RSize &size) { m_minimumSize = size; }
    void setMaximumSize(const RSize &size) { m_maximumSize = size; }
    // The cell as fractions of an outer size; an empty side gives 0 there.
    RRectF renderRect(const RSize &size);
    // Back to the state of a new item, for an item used again.
    void reset();

private:
    static RRect floored(RRect rect)
    {
        rect.width = rect.width < kMinimumSide ? kMinimumSide : rect.width;
        rect.height = rect.height < kMinimumSide ? kMinimumSide : rect.height;
        return rect;
    }

    RRect m_geometry{0, 0, kMinimumSide, kMinimumSide};
    RRectF m_geometryF{0, 0, 1, 1};
    RRect m_realRect;
    RRectF m_realRectF;
    RRectF m_renderRect;
    RSize m_maximumSize{0xFFFFFF, 0xFFFFFF};
    RSize m_minimumSize;
};

// The geometric core of the layouts: an ordered list of owned items inside a
// pixel geometry, laid out proportionally (each item keeps its share of the
// frame). The box and grid layouts place their items themselves. Used from
// its owner's thread only.
class RTCSHARED_EXPORT ZQNewLayout
{
public:
    enum eLayoutType : int { Auto = 0, Fixed = 1 };

    explicit ZQNewLayout(eLayoutType type = Fixed, int margin = -1, int spacing = -1);
    ZQNewLayout(const ZQNewLayout &) = delete;
    ZQNewLayout &operator=(const ZQNewLayout &) = delete;
    virtual ~ZQNewLayout();

    virtual std::list<RRectF> itemRectFList();
    virtual std::list<RRect> itemRectList();
    virtual std::list<RRectF> itemRealRectFList() { return itemRectFList(); }
    virtual std::list<RRect> itemRealRectList() { return itemRectList(); }
    // 0 on success, all bits set for an invalid rectangle or index.
    virtual unsigned int setItem(int index, RRect rect);
    virtual ZQNewLayoutItem *itemAt(int index);
    // Removes and destroys the item; always null.
    virtual ZQNewLayoutItem *takeAt(int index);
    virtual int count() const { return static_cast<int>(m_items.size()); }
    virtual void clear();
    virtual RSize minimumSize();
    virtual bool isEmpty() const { return m_items.empty(); }
    virtual void setGeometry(const RRect &rect, bool relayout);
    virtual RRect geometry() const { return m_geometry; }
    virtual void setGeometryF(const RRectF &rectF) { m_geometryF = rectF; }
    virtual RRectF geometryF() const { return m_geometryF; }

    eLayoutType layoutType() const { return m_type; }
    eAlignmentFlag alignmentH() const { return m_hAlignment; }
    eAlignmentFlag alignmentV() const { return m_vAlignment; }
    RRect margins() const { return m_margins; }
    int spacing() const { return m_spacing; }
    void setHAlignment(eAlignmentFlag flag) { m_hAlignment = flag; }
    void setVAlignment(eAlignmentFlag flag) { m_vAlignment = flag; }
    void setMargin(int m) { m_margins = {m, m, m, m}; }
    void setMargin(RRect margins) { m_margins = margins; }
    // Takes ownership; no relayout.
    void addItem(ZQNewLayoutItem *item);
    void addItem(RRect rect);
    // The item-changed flag, cleared by reading.
    bool isItemChanged();
    // The items in order, for walking them without a copy.
    const std::list<ZQNewLayoutItem *> &items() const { return m_items; }

    static const char *layouttype_to_str(eLayoutType type);

protected:
    virtual void doLayout();
    // The geometry less the margins.
    RRect contentsRect() const;
    // A pixel rectangle as fractions of the geometry; 0 on an empty side.
    RRectF normalised(const RRect &r) const;
    // Makes the list n items long, at its end: the items that go are kept
    // aside and come back (as new items) first when it grows again, so
    // that a layout whose count goes up and down allocates nothing.
    void resizeItems(int n);

private:
    eLayoutType m_type;
    RRect m_geometry;
    RRectF m_geometryF{0, 0, 1, 1};
    RRect m_margins;
    eAlignmentFlag m_hAlignment = AlignLeft;
    eAlignmentFlag m_vAlignment = AlignTop;
    int m_spacing;
    std::list<ZQNewLayoutItem *> m_items;
    // Owned items out of the layout, for resizeItems.
    std::list<ZQNewLayoutItem *> m_spareItems;
    bool m_itemChanged = false;
};

} // namespace Zq
