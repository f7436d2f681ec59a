#pragma once

#include "rtcshared_export.h"

#include "messages/RTermsInfo_t.h"
#include "rtcbusiness/shared/tables/RRtcAbstractCache.h"

namespace Zq::RRtc {

// The terminal component's cache: the address of its owner's record under
// "Term:Info". The record is the owner's; the cache never frees it.
class RTCSHARED_EXPORT RRtcTermCache : public RRtcAbstractCache
{
public:
    explicit RRtcTermCache(slothjson::RTermsInfo_t *record);

    // The owner's record, or null when none was given.
    slothjson::RTermsInfo_t *termInfo() const;
};

} // namespace Zq::RRtc
