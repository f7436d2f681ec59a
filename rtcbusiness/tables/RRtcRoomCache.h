#pragma once

#include "rtcshared_export.h"

#include "messages/RRoomInfo_t.h"
#include "rtcbusiness/tables/RRtcAbstractCache.h"

namespace Zq::RRtc {

// The room component's cache: the address of its room record under
// "Room:Info". The record is the component's; the cache never frees it.
class RTCSHARED_EXPORT RRtcRoomCache : public RRtcAbstractCache
{
public:
    explicit RRtcRoomCache(slothjson::RRoomInfo_t *roomInfo);

    // The room record back at its defaults, in place.
    virtual void resetRoomInfo();
    slothjson::RRoomInfo_t *roomInfo() const;
};

} // namespace Zq::RRtc
