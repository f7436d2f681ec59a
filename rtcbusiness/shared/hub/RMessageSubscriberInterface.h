#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "rtcshared_export.h"

#include <set>
#include <string>

namespace Zq {
namespace RRtc {

// A listener of the bus: told before and after a request of its endpoints is
// routed, and handed the responses published on them. Endpoints are exact
// texts. The destructor takes the subscriber out of the registry; a subclass
// whose handlers use its own members calls
// RMessageSubscriberRegistry::instance().removeSubscriber(this) first in its
// own destructor, which also waits for handlers running on other threads.
class RTCSHARED_EXPORT RMessageSubscriberInterface
{
public:
    RMessageSubscriberInterface() = default;
    RMessageSubscriberInterface(const RMessageSubscriberInterface &) = delete;
    RMessageSubscriberInterface &operator=(const RMessageSubscriberInterface &) = delete;
    virtual ~RMessageSubscriberInterface();

    virtual void addSubscriberEndPoint(const std::string &endpoint) = 0;
    virtual std::set<std::string> getEndPointList() = 0;
    virtual bool contains(const std::string &endpoint) = 0;
    virtual void befor(slothjson::RMessage_t *msg) = 0;
    virtual void after(slothjson::RMessage_t *msg) = 0;
    virtual void customProcess(slothjson::RMessageResponse_t *response) = 0;
};

} // namespace RRtc
} // namespace Zq
