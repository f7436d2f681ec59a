/*
 * Keeps one raw pointer under a fixed key; a missing entry and a stored null both read back as
 * null.
 */
#include "rtcbusiness/shared/tables/RRazUvodaCompCache.h"

namespace Zq::RRtc {

RRazUvodaCompCache::RRazUvodaCompCache(slothjson::RVideosDevInfo_t *record)
{
    setValue("Video:Info", record);
}

slothjson::RVideosDevInfo_t *RRazUvodaCompCache::videoInfo() const
{
    const auto *p = typedValue<slothjson::RVideosDevInfo_t *>("Video:Info");
    return p ? *p : nullptr;
}

} // namespace Zq::RRtc
