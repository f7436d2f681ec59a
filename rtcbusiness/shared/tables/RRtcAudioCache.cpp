/*
 * Keeps the bare pointer in the base cache; the typed read must name the same key and exact
 * pointer type.
 */
#include "rtcbusiness/shared/tables/RRtcAudioCache.h"

namespace Zq::RRtc {

RRtcAudioCache::RRtcAudioCache(slothjson::RAudioDeviceInfos_t *record)
{
    setValue("Audio:Info", record);
}

slothjson::RAudioDeviceInfos_t *RRtcAudioCache::audioInfo() const
{
    const auto *p = typedValue<slothjson::RAudioDeviceInfos_t *>("Audio:Info");
    return p ? *p : nullptr;
}

} // namespace Zq::RRtc
