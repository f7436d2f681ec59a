#pragma once

#include "messages/REncodeParameter_t.h"
#include "rtcshared_export.h"

namespace Zq {

// Conversions between business records, engine records and message types.
// This form holds the comparison of encoder parameters; the field-list,
// state and join conversions are added with the JSON adapter.
class RTCSHARED_EXPORT RRtcJsonAdapter
{
public:
    // Every value compared: capture and encode sizes, resolutions, frame
    // rates and the three bitrates. Parameters that differ in any of them
    // are applied again.
    static bool isEqual(const slothjson::REncodeParameter_t &a,
                        const slothjson::REncodeParameter_t &b);
};

} // namespace Zq
