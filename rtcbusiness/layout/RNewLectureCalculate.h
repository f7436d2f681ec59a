#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/layout/RFixedCalculate.h"

#include <vector>

namespace Zq::RRtc {

// The calculator of a lecture layout: the windows of the description like a
// fixed layout, but once laid out on a geometry every rectangle carries the
// type of the default state (the binder decides what each shows). With
// fewer terminals than small windows, the ones that show a terminal stand
// where the lecture with just that many small windows has them: the strip
// stays centred instead of filling the first places of a longer one.
class RTCSHARED_EXPORT RNewLectureCalculate : public RFixedCalculate
{
public:
    explicit RNewLectureCalculate(int key);

    int setItemAndGemotry(const int &count, RRect area) override;

protected:
    int recomputedType(const RRenderRect &rect) const override;
    RRectF placement(int rectId, const RRectF &own) const override;

private:
    // The small windows' rect ids in the order the binder fills them.
    std::vector<int> m_smallIds;
    int m_bigCount = 0;
    // The places of the shorter strip in use, empty while every small
    // window is filled (or no shorter lecture is described).
    std::vector<RRectF> m_shorter;
};

} // namespace Zq::RRtc
