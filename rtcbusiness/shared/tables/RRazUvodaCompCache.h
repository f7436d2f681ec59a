#pragma once

#include "rtcshared_export.h"

#include "messages/RVideosDevInfo_t.h"
#include "rtcbusiness/shared/tables/RRtcAbstractCache.h"

namespace Zq::RRtc {

// The video component's cache: the address of its owner's record under
// "Video:Info". The record is the owner's; the cache never frees it.
class RTCSHARED_EXPORT RRazUvodaCompCache : public RRtcAbstractCache
{
public:
    explicit RRazUvodaCompCache(slothjson::RVideosDevInfo_t *record);

    // The owner's record, or null when none was given.
    slothjson::RVideosDevInfo_t *videoInfo() const;
};

} // namespace Zq::RRtc
