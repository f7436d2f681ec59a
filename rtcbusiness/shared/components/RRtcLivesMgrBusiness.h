#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcshared_export.h"

#include <functional>
#include <string>

namespace Zq::RRtc {

// Keeps the logged-in user's list of live broadcasts for the live-list page:
// a request is answered at once from the list in the cache and handed to the
// long-running REST request queue to refresh the list; the REST reply stores
// the new list and pushes it to the user interface when it changed.
//
// The bus calls run on the caller's thread, updateLiveList on the REST
// request thread; the cache's tables guard themselves.
class RTCSHARED_EXPORT RRtcLivesMgrBusiness : public RRtcBusiness
{
public:
    // Takes a REST request message and queues it; the master control sets it
    // to its long-running REST request thread's addRequst.
    using RestfulQueue = std::function<void(const slothjson::RMessage_t &)>;

    explicit RRtcLivesMgrBusiness(RRtcBusinessConfig config);
    ~RRtcLivesMgrBusiness() override;

    std::string sign() override;

    // Without a queue refreshes are not sent; the cached list still answers.
    void setRestfulQueue(RestfulQueue queue);

    // Starts a refresh from inside the library; `clear` empties the cached
    // list first. True always.
    virtual bool getLives(bool clear);
    // "rrazuvoda:live:lives": 100 with the cached list and a refresh queued;
    // 104 "paramerror", nothing queued, for data that is not a request.
    virtual slothjson::RMessageResponse_t getLives(slothjson::RMessage_t *request);
    // "rrazuvoda:live:lives:id:domain": 100 with the REST login domain.
    slothjson::RMessageResponse_t getLoginDomain(slothjson::RMessage_t *request);
    // The REST reply to "rrazuvoda:live:lives": a code 200 reply whose list
    // differs from the cached one is stored and pushed; anything else is
    // ignored.
    void updateLiveList(const slothjson::RMessageResponse_t &reply);
    static bool isequal(const std::string &a, const std::string &b) { return a == b; }

private:
    void queue(const slothjson::RMessage_t &msg);

    // Set by the master control, read from the bus threads.
    mutable Zq::RMutex m_queueLock;
    RestfulQueue m_queue ZQ_GUARDED_BY(m_queueLock);
};

} // namespace Zq::RRtc
