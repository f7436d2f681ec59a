#include "rtcbusiness/shared/conference/RRtcConfigProcess.h"

#include "platform/corelib/RLog.h"
#include "platform/corelib/RSecretMask.h"
#include "rtcbusiness/shared/components/RRtcConfigMgrBusiness.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <cstring>

namespace Zq::RRtc {

using Zq::RMessage::RMessageTool;
using Mgr = RRtcConfigMgrBusiness;

namespace {

using Getter = slothjson::RMessageResponse_t (Mgr::*)(slothjson::RMessage_t *);
using Writer = bool (Mgr::*)(const std::string &);

struct Route
{
    const char *endpoint;
    Getter get;
    Writer update;
    Writer remove;
};

// In order of lookup. The application settings answer on both their short
// and their ":id" form: callers use either.
const Route kRoutes[] = {
    {RTopic::kRrazuvodaRappApps, &Mgr::getAppConfig, &Mgr::updateAppConfig, &Mgr::removeAppConfig},
    {RTopic::kRrazuvodaRappAppsId, &Mgr::getAppConfig, &Mgr::updateAppConfig,
     &Mgr::removeAppConfig},
    {RTopic::kRrazuvodaRappAppsIdLogin, &Mgr::getLoginConfig, &Mgr::updateLoginConfig,
     &Mgr::removeLoginConfig},
    {RTopic::kRrazuvodaRappAppsIdInvite, &Mgr::getInviteConfig, &Mgr::updateInviteConfig,
     &Mgr::removeInviteConfig},
    {RTopic::kRrazuvodaRappAppsIdFtp, &Mgr::getFtpConfig, &Mgr::updateFtpConfig,
     &Mgr::removeFtpConfig},
    {RTopic::kRrazuvodaRappAppsIdMeet, &Mgr::getMeetConfig, &Mgr::updateMeetConfig,
     &Mgr::removeMeetConfig},
    {RTopic::kRrazuvodaRappFtps, &Mgr::getFtpServerConfig, &Mgr::updateFtpServerConfig,
     &Mgr::removeFtpServerConfig},
    {RTopic::kRrazuvodaRappConfigGroups, &Mgr::getGroupsConfig, nullptr, nullptr},
    {RTopic::kRrazuvodaRappConfigGroupsId, &Mgr::getGroupConfigById, nullptr, nullptr},
    {RTopic::kRrazuvodaRappConfigGroupsIdModules, &Mgr::getModulesConfig, nullptr, nullptr},
    {RTopic::kRrazuvodaRappConfigGroupsIdModulesId, &Mgr::getModuleConfigById, nullptr, nullptr},
    {RTopic::kRrazuvodaRappConfigGroupsIdModulesIdProps, &Mgr::getModuleProps,
     &Mgr::updateModuleProps, nullptr},
    {RTopic::kRrazuvodaRappConfigGroupsIdIdmodulesIdPropsId, &Mgr::getModulePropsById,
     static_cast<Writer>(&Mgr::updateModulePropsById), nullptr},
};

const Route *routeOf(const slothjson::RMessage_t *msg)
{
    if (!msg)
        return nullptr;
    for (const auto &r : kRoutes) {
        if (msg->header.endpoint == r.endpoint)
            return &r;
    }
    return nullptr;
}

slothjson::RMessageResponse_t nonsupport(const slothjson::RMessage_t *msg)
{
    return RMessageTool::make_code_response(msg ? *msg : slothjson::RMessage_t(),
                                            Zq::RMessage::eNonSupport, std::string());
}

} // namespace

RRtcConfigProcess::RRtcConfigProcess(RRtcConfigMgrBusiness *configMgr)
    : m_configMgr(configMgr)
{
    init_endpoints();
}

RRtcConfigProcess::~RRtcConfigProcess() = default;

void RRtcConfigProcess::init_endpoints()
{
    std::list<std::string> endpoints;
    for (const auto &r : kRoutes)
        endpoints.emplace_back(r.endpoint);
    set_can_process_endpoints(endpoints);
}

slothjson::RMessageResponse_t RRtcConfigProcess::get(slothjson::RMessage_t *msg)
{
    const Route *r = routeOf(msg);
    if (!r || !r->get || !m_configMgr)
        return nonsupport(msg);
    return (m_configMgr->*(r->get))(msg);
}

slothjson::RMessageResponse_t RRtcConfigProcess::update(slothjson::RMessage_t *msg)
{
    if (!msg)
        return nonsupport(msg);
    // The data may carry passwords: the trace shows it masked.
    rtraceLog(2, "RRtcConfigProcess::update::data:{0}", Zq::RSecretMask::mask(msg->data));
    const Route *r = routeOf(msg);
    if (!r || !r->update || !m_configMgr)
        return nonsupport(msg);
    // The answer does not echo the data: it may hold a password.
    return RMessageTool::make_code_response(
        *msg,
        (m_configMgr->*(r->update))(msg->data) ? Zq::RMessage::eNoError : Zq::RMessage::eParamError,
        std::string());
}

slothjson::RMessageResponse_t RRtcConfigProcess::remove(slothjson::RMessage_t *msg)
{
    if (!msg)
        return nonsupport(msg);
    rtraceLog(2, "RRtcConfigProcess::remove::data:{0}", Zq::RSecretMask::mask(msg->data));
    const Route *r = routeOf(msg);
    if (!r || !r->remove || !m_configMgr)
        return nonsupport(msg);
    return RMessageTool::make_code_response(
        *msg,
        (m_configMgr->*(r->remove))(msg->data) ? Zq::RMessage::eNoError : Zq::RMessage::eParamError,
        std::string());
}

} // namespace Zq::RRtc
