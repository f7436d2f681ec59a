#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/shared/layout/RFixedCalculate.h"

namespace Zq::RRtc {

// The calculator of a lecture layout: the windows of the description like a
// fixed layout, but once laid out on a geometry every rectangle carries the
// type of the default state (the binder decides what each shows).
class RTCSHARED_EXPORT RNewLectureCalculate : public RFixedCalculate
{
public:
    explicit RNewLectureCalculate(int key);

protected:
    int recomputedType(const RRenderRect &rect) const override;
};

} // namespace Zq::RRtc
