#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/layout/RFixedCalculate.h"

#include <vector>

namespace Zq::RRtc {

// The calculator of a lecture layout: the windows of the description like a
// fixed layout, but once laid out on a geometry every rectangle carries the
// type of the default state (the binder decides what each shows). With
// fewer terminals than small windows, the windows in use move together to
// stand centred where the whole strip stands, instead of filling the first
// places of it.
class RTCSHARED_EXPORT RNewLectureCalculate : public RFixedCalculate
{
public:
    explicit RNewLectureCalculate(int key);

    int setItemAndGemotry(const int &count, RRect area) override;

protected:
    int recomputedType(const RRenderRect &rect) const override;
    RRectF placement(int rectId, const RRectF &own) const override;

private:
    // The small windows' rect ids in the order the binder fills them, and
    // their places as described.
    std::vector<int> m_smallIds;
    std::vector<RRectF> m_smallRects;
    int m_bigCount = 0;
    // The small windows in use, 0 while all are; and how far they move.
    int m_used = 0;
    RRectF m_shift;
};

} // namespace Zq::RRtc
