#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/layout/RAbstractLayoutCalculate.h"

namespace Zq::RRtc {

// The calculator of a vertical strip of video windows. This form keeps the
// geometry, the item count and the minimum size and answers the box's
// default count; the box layout that places the windows, configured from
// the layout folder's box file, comes with the layout engine, and until
// then the strip lays out no rectangles.
class RTCSHARED_EXPORT RVerticalCalculate : public RAbstractLayoutCalculate
{
public:
    static constexpr int kDefaultMaxCount = 4;

    RVerticalCalculate() = default;

    void setGeometry(const RRect &area) override;
    RRect geometry() const override { return m_geometry; }
    int setItemCount(int count) override;
    int setItemAndGemotry(const int &count, RRect area) override;
    void setItemMinimumSize(RSize size) override { m_minSize = size; }
    std::list<RRenderRect> itemRects() const override { return {}; }
    std::list<RRenderRect> renderRects() const override { return {}; }
    int fixedCount() const override { return kDefaultMaxCount; }
    bool isItemChanged() override;
    int maxItemCount() const override { return kDefaultMaxCount; }

    RSize minimumSize() const { return m_minSize; }
    int itemCount() const { return m_count; }

private:
    RRect m_geometry;
    int m_count = 0;
    RSize m_minSize;
    bool m_changed = false;
};

} // namespace Zq::RRtc
