/*
 * Publishes the address of a record under one key and reads it back, answering null when the key
 * holds no such pointer.
 */
#include "rtcbusiness/shared/tables/RRtcTermCache.h"

namespace Zq::RRtc {

RRtcTermCache::RRtcTermCache(slothjson::RTermsInfo_t *record)
{
    setValue("Term:Info", record);
}

slothjson::RTermsInfo_t *RRtcTermCache::termInfo() const
{
    const auto *p = typedValue<slothjson::RTermsInfo_t *>("Term:Info");
    return p ? *p : nullptr;
}

} // namespace Zq::RRtc
