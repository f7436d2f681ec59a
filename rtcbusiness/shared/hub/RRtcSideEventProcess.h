#pragma once

#include "rtcbusiness/shared/hub/RMessageProcess.h"
#include "rtcbusiness/shared/hub/RRazuvodaRestfulProcess.h"
#include "rtcshared_export.h"

namespace Zq::RRtc {

// The message process of a meeting's side business: live broadcasts,
// meeting lists and details, votes, sign-in, the dictionary and company
// configuration, the address book and rosters, scheduling terminals and
// terminal invitation. Each topic goes to one operation of the lives,
// conference-list or rosters manager (reached at the time of the call), whose
// response is the reply. No state and no lock; it runs on the caller's thread.
class RTCSHARED_EXPORT RRtcSideEventProcess : public RMessage::RMessageProcess
{
public:
    explicit RRtcSideEventProcess(const RRestfulProcessWiring &wiring);
    ~RRtcSideEventProcess() override;

    void init_endpoints() override;
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;

private:
    slothjson::RMessageResponse_t call(RRestfulManagerCalls::Manager manager, const char *operation,
                                       slothjson::RMessage_t *msg);

    const RRestfulProcessWiring m_wiring;
};

} // namespace Zq::RRtc
