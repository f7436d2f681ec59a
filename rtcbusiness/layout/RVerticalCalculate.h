#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/layout/RAbstractLayoutCalculate.h"

namespace Zq::RRtc {

// The calculator of a vertical strip of video windows. It places its
// windows with a box layout configured from the layout folder's box file;
// this form has no box yet (the box layout comes with the layout engine),
// so it answers as the calculator does without a box: no geometry, no
// rectangles, counts refused, and the box file's default count.
class RTCSHARED_EXPORT RVerticalCalculate : public RAbstractLayoutCalculate
{
public:
    static constexpr int kDefaultMaxCount = 4;

    RVerticalCalculate() = default;

    void setGeometry(const RRect &) override {}
    RRect geometry() const override { return RRect(); }
    int setItemCount(int) override { return -1; }
    int setItemAndGemotry(const int &, RRect) override { return -1; }
    // A size counts when its width and height are both non-zero.
    void setItemMinimumSize(RSize size) override;
    std::list<RRenderRect> itemRects() const override { return {}; }
    std::list<RRenderRect> renderRects() const override { return {}; }
    int fixedCount() const override { return kDefaultMaxCount; }
    bool isItemChanged() override { return false; }

    RSize minimumSize() const { return m_minSize; }

private:
    RSize m_minSize;
};

} // namespace Zq::RRtc
