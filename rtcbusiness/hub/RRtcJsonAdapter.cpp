#include "rtcbusiness/hub/RRtcJsonAdapter.h"

namespace Zq {

bool RRtcJsonAdapter::isEqual(const slothjson::REncodeParameter_t &a,
                              const slothjson::REncodeParameter_t &b)
{
    // The generated equality compares the values only, not the presence flags.
    return a == b;
}

} // namespace Zq
