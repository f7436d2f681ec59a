#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/shared/layout/RAbstractLayoutCalculate.h"

namespace Zq::RRtc {

// Places the windows of a layout description (fixed or lecture) on a
// geometry: each fractional rectangle scaled to the geometry's size.
class RTCSHARED_EXPORT RFixedCalculate : public RAbstractLayoutCalculate
{
public:
    explicit RFixedCalculate(int key);

    int layoutKey() const { return m_key; }
    void setGeometry(const RRect &area) override;
    RRect geometry() const override { return m_geometry; }
    // The windows are fixed: the count changes nothing.
    int setItemCount(int) override { return 0; }
    int setItemAndGemotry(const int &count, RRect area) override;
    void setItemMinimumSize(RSize) override {}
    std::list<RRenderRect> itemRects() const override { return m_rects; }
    std::list<RRenderRect> renderRects() const override { return m_rects; }
    // The kept rectangles, read where they are.
    void visitRenderRects(const RectVisitor &visit) const override
    {
        for (const RRenderRect &r : m_rects)
            visit(r);
    }
    int renderRectCount() const override { return static_cast<int>(m_rects.size()); }
    int fixedCount() const override { return 0; }
    // True once after the rectangles changed.
    bool isItemChanged() override;
    // The windows follow the geometry alone.
    bool settledAt(const RRect &area) const override
    {
        return area == m_geometry && !m_itemChanged;
    }
    std::list<BigRectEntry> bigRects() const override { return m_bigRects; }

    // The pixels of a fractional rectangle on a geometry, truncated; a
    // fraction far outside the geometry (a hand-edited file) is held to the
    // int range instead of overflowing the cast.
    static RRect scaled(const RRectF &f, const RRect &geometry);

protected:
    // The rect type a rectangle keeps when the geometry changes.
    virtual int recomputedType(const RRenderRect &rect) const { return rect.rectType(); }

private:
    int m_key;
    RRect m_geometry;
    std::list<RRenderRect> m_rects;
    std::list<BigRectEntry> m_bigRects;
    bool m_itemChanged = false;
};

} // namespace Zq::RRtc
