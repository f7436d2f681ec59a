#pragma once

#include "rtcbusiness/shared/hub/RRtcRoutedProcess.h"
#include "rtcshared_export.h"

namespace Zq::RAppBusiness {

// The process behind the router's login rule: logins, user options, the
// push connection, the application state and the quit of the home page. It
// answers at once; what needs the service follows as a push of the login
// manager. No lock: it runs on the thread that delivers the message.
class RTCSHARED_EXPORT RRtcLoginProcess : public RRtc::RRtcRoutedProcess
{
public:
    explicit RRtcLoginProcess(RRtc::RRtcMasterControl *ctrl);
    ~RRtcLoginProcess() override;

    void init_endpoints() override;
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;
};

} // namespace Zq::RAppBusiness
