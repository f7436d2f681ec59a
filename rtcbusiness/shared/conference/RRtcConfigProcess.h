#pragma once

#include "rtcbusiness/shared/hub/RMessageProcess.h"
#include "rtcshared_export.h"

namespace Zq::RRtc {

class RRtcConfigMgrBusiness;

// The bus door to the application configuration: the application, login,
// invitation, file-transfer, meeting and FTP-server settings and the groups,
// modules and properties of the XML configuration, each endpoint handed to
// the configuration manager.
class RTCSHARED_EXPORT RRtcConfigProcess : public Zq::RMessage::RMessageProcess
{
public:
    // The master control's configuration manager (not owned; it outlives
    // this process). Null answers every request with 103 "nonsupport".
    explicit RRtcConfigProcess(RRtcConfigMgrBusiness *configMgr);
    ~RRtcConfigProcess() override;

    void init_endpoints() override;
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override;
    slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) override;

private:
    RRtcConfigMgrBusiness *const m_configMgr;
};

} // namespace Zq::RRtc
