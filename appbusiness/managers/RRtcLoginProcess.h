#pragma once

#include "donquil_export.h"
#include "rtcbusiness/hub/RMessageProcess.h"

namespace Zq::RAppBusiness {

class RAppMasterControl;

// The process behind the router's login rule: logins, user options, the
// push connection, the application state and the quit of the home page. It
// answers at once; what needs the service follows as a push of the login
// manager. No lock: it runs on the thread that delivers the message.
class DONQUIL_EXPORT RRtcLoginProcess : public RMessage::RMessageProcess
{
public:
    explicit RRtcLoginProcess(RAppMasterControl *ctrl);
    ~RRtcLoginProcess() override;

    void init_endpoints() override;
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;

private:
    RAppMasterControl *const m_ctrl;
};

} // namespace Zq::RAppBusiness
