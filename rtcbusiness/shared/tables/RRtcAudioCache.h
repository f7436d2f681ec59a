#pragma once

#include "rtcshared_export.h"

#include "messages/RAudioDeviceInfos_t.h"
#include "rtcbusiness/shared/tables/RRtcAbstractCache.h"

namespace Zq::RRtc {

// The audio component's cache: the address of its owner's record under
// "Audio:Info". The record is the owner's; the cache never frees it.
class RTCSHARED_EXPORT RRtcAudioCache : public RRtcAbstractCache
{
public:
    explicit RRtcAudioCache(slothjson::RAudioDeviceInfos_t *record);

    // The owner's record, or null when none was given.
    slothjson::RAudioDeviceInfos_t *audioInfo() const;
};

} // namespace Zq::RRtc
