#pragma once

#include "rtcshared_export.h"

#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

namespace Zq::RRtc {

// A second exported cache class holding one complete cache. Like the cache
// it is neither copied nor assigned: a copy would share or free the tables
// twice.
class RTCSHARED_EXPORT RRazUvodaCacheV2
{
public:
    RRazUvodaCacheV2() = default;
    RRazUvodaCacheV2(const RRazUvodaCacheV2 &) = delete;
    RRazUvodaCacheV2 &operator=(const RRazUvodaCacheV2 &) = delete;

    RRazUvodaCache &cache() { return m_cache; }

private:
    RRazUvodaCache m_cache;
};

} // namespace Zq::RRtc
