#include "rtcbusiness/shared/layout/RNewLectureCalculate.h"

#include "rtcbusiness/shared/layout/LayoutXmlStore.h"

namespace Zq::RRtc {

RNewLectureCalculate::RNewLectureCalculate(int key)
    : RFixedCalculate(key)
{}

int RNewLectureCalculate::recomputedType(const RRenderRect &) const
{
    // The type form of the default state: a state is no rect type.
    return rectTypeOfState(LayoutXmlStore::instance()->defaultRectState());
}

} // namespace Zq::RRtc
