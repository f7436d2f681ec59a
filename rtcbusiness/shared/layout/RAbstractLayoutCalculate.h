#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/shared/layout/RRect.h"
#include "rtcbusiness/shared/layout/RRenderRect.h"
#include "rtcbusiness/shared/layout/RSize.h"

#include <functional>
#include <list>

namespace Zq::RRtc {

// A rectangle a layout file marks big: its id, priority and rect state.
struct BigRectEntry
{
    int rectId = 0;
    int priority = 0;
    int rectState = 0;
};

// The layout calculator: it owns a piece of the screen and answers its
// rectangles for a geometry and an item count.
class RTCSHARED_EXPORT RAbstractLayoutCalculate
{
public:
    virtual ~RAbstractLayoutCalculate() = default;

    virtual void setGeometry(const RRect &area) = 0;
    virtual RRect geometry() const = 0;
    virtual int setItemCount(int count) = 0;
    virtual int setItemAndGemotry(const int &count, RRect area) = 0;
    virtual void setItemMinimumSize(RSize size) = 0;
    virtual std::list<RRenderRect> itemRects() const = 0;
    virtual std::list<RRenderRect> renderRects() const = 0;
    // Hands the rectangles of renderRects to visit in order, without making
    // a list where the calculator can avoid it.
    using RectVisitor = std::function<void(const RRenderRect &)>;
    virtual void visitRenderRects(const RectVisitor &visit) const
    {
        for (const RRenderRect &r : renderRects())
            visit(r);
    }
    // How many rectangles renderRects gives, without making them.
    virtual int renderRectCount() const { return static_cast<int>(renderRects().size()); }
    virtual int fixedCount() const = 0;
    virtual bool isItemChanged() = 0;
    // Whether setItemAndGemotry on the area, with any item count, followed
    // by isItemChanged would leave every rectangle as it is and answer
    // false. A calculator that places by the count never says so.
    virtual bool settledAt(const RRect & /*area*/) const { return false; }
    virtual std::list<BigRectEntry> bigRects() const { return {}; }
    // Position (from 0) of the first render rectangle holding the point; -1.
    virtual int indexOfPoint(int x, int y) const;
    virtual int maxItemCount() const { return 0; }
    // A template state as a render rect type: 0 and 4 give 1, 1 and 10 give
    // 2, 5 and 9 give 6, 6 gives 5, 7 gives 4, 8 gives 3, anything else the
    // store's largest type.
    virtual int rectTypeOfState(int state) const;
};

} // namespace Zq::RRtc
