#pragma once

#include "messages/RSandripDoamins_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RAppBusiness {

// What the database manager business reads of the conference state cache, and nothing more:
// the REST domains (server address, company id and whether it is used) and the cached login
// request (application id, account). The cache of the application business implements it.
class RTCSHARED_EXPORT RRtcDataBaseCacheSeam
{
public:
    virtual ~RRtcDataBaseCacheSeam();
    virtual slothjson::RSandripDoamins_t selectRestfulDomains() = 0;
    virtual slothjson::RSandripLoginReq_t selectRestfulLoginReq() = 0;
};

} // namespace RAppBusiness
} // namespace Zq
