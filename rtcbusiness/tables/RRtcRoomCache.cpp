/*
 * Stores the room record's address after zeroing its roomState, and resets the record by assigning
 * over it, so pointers handed out by roomInfo keep pointing at it.
 */
#include "rtcbusiness/tables/RRtcRoomCache.h"

namespace Zq::RRtc {

RRtcRoomCache::RRtcRoomCache(slothjson::RRoomInfo_t *roomInfo)
{
    if (roomInfo)
        roomInfo->roomState = 0;
    setValue("Room:Info", roomInfo);
}

slothjson::RRoomInfo_t *RRtcRoomCache::roomInfo() const
{
    const auto *p = typedValue<slothjson::RRoomInfo_t *>("Room:Info");
    return p ? *p : nullptr;
}

void RRtcRoomCache::resetRoomInfo()
{
    if (slothjson::RRoomInfo_t *info = roomInfo())
        *info = slothjson::RRoomInfo_t();
}

} // namespace Zq::RRtc
