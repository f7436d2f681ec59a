#pragma once

#include "rtcbusiness/shared/hub/RMessageProcess.h"
#include "rtcbusiness/shared/rest/RRestfulSeams.h"
#include "rtcshared_export.h"

namespace Zq::RRtc {

class RRazUvodaRestfulBusiness;
class RRestfulThread;
class RRtcMasterControl;

// What the REST and side-event processes reach of the master control: the
// cache (through the master control), the REST business and thread, and the
// managers behind the seams. The master control fills it; absent parts are
// null and the topics that need them are answered without them.
struct RTCSHARED_EXPORT RRestfulProcessWiring
{
    RRtcMasterControl *ctrl = nullptr;
    RRazUvodaRestfulBusiness *business = nullptr;
    RRestfulThread *thread = nullptr;
    RRestfulListLoader *loader = nullptr;
    RRestfulManagerCalls *managers = nullptr;
    // The meeting's own REST thread (the meeting program has no
    // application thread): it carries the watermark and dial-out
    // capability queries of the push-server login when `thread` is null.
    RRestfulThread *meetingThread = nullptr;
};

// The message process of the REST topics: login and domain checks, user
// changes, meeting start and join, conference information, configuration
// queries and the application's link commands. It forwards each topic to
// the REST business, the login manager or the REST thread, and after a
// successful login starts the lists. No lock: it runs on the thread that
// delivers the message; the switches are written only by the constructor.
class RTCSHARED_EXPORT RRazuvodaRestfulProcess : public RMessage::RMessageProcess
{
public:
    explicit RRazuvodaRestfulProcess(const RRestfulProcessWiring &wiring);
    ~RRazuvodaRestfulProcess() override;

    void init_endpoints() override;
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;

private:
    slothjson::RMessageResponse_t login(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t loginHomePage(slothjson::RMessage_t *msg);
    slothjson::RMessageResponse_t managerCall(const char *operation, slothjson::RMessage_t *msg);
    // Whether the thread took the request.
    bool queue(const slothjson::RMessage_t &msg);
    bool queueOn(RRestfulThread *thread, const slothjson::RMessage_t &msg);
    // The answer to an update handed to a REST thread: taken (100, no data:
    // the outcome comes later as a push) or not (103).
    static slothjson::RMessageResponse_t queuedUpdate(const slothjson::RMessage_t &msg,
                                                      bool queued);

    const RRestfulProcessWiring m_wiring;
    bool m_addressBook = true;
    bool m_liveList = true;
    bool m_meetList = true;
};

} // namespace Zq::RRtc
