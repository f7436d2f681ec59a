#pragma once

#include "webrtckit_export.h"

#include <cstdint>

namespace webrtc {

// Millisecond clocks: a 64-bit monotonic timestamp and the 32-bit system tick
// count (milliseconds since system start, wrapping after about 49.7 days).
class WEBRTCKIT_EXPORT TickTime
{
public:
    static int64_t MillisecondTimestamp();
    static uint32_t TickCount32();
};

} // namespace webrtc
