#pragma once

#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

namespace Zq::RRtc {

// The two fields of the conference status the mode manager asks for on
// every pass, read without a copy of the whole status.
inline int confPlaceHolderState(const RRazUvodaCache &cache)
{
    return cache.readConfStatus([](const Zq::RRtcConfStatus &s) { return s.placeHolderState(); });
}

inline int confModeOf(const RRazUvodaCache &cache)
{
    return cache.readConfStatus([](const Zq::RRtcConfStatus &s) { return s.confMode(); });
}

} // namespace Zq::RRtc
