/*
 * Provides one shared process-wide clock, an RSystemClock built on first use.
 */
#include "platform/corelib/RClock.h"

#include "platform/corelib/RSystemClock.h"

namespace Zq {

RClock::~RClock() = default;

RClock &RClock::system()
{
    static RSystemClock clock;
    return clock;
}

} // namespace Zq
