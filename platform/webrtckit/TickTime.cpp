/*
 * Derives both clocks from CLOCK_MONOTONIC, so setting the wall clock does not move them.
 */
#include "platform/webrtckit/TickTime.h"

#include <time.h>

namespace webrtc {

int64_t TickTime::MillisecondTimestamp()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

uint32_t TickTime::TickCount32()
{
    // Keeps the low 32 bits: 4294967301 becomes 5.
    return static_cast<uint32_t>(MillisecondTimestamp());
}

} // namespace webrtc
