// Before any Qt header, which makes "slots" a word of its own: the cache
// names a parameter so.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "programs/main/bridge/RAppSettingMgrBusiness.h"

#include "messages/RMessage_t.h"
#include "messages/RPersonalInfo_t.h"
#include "messages/RServerDomainInfo_t.h"
#include "programkit/messagetool/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

RAppSettingMgrBusiness::RAppSettingMgrBusiness(Zq::RRtc::RRtcBusinessConfig config)
    : RRtcBusiness(config)
    , m_config(config)
{}

RAppSettingMgrBusiness::~RAppSettingMgrBusiness() = default;

std::string RAppSettingMgrBusiness::sign()
{
    return "RAppSettingMgrBusiness";
}

std::string RAppSettingMgrBusiness::getDomainInfo()
{
    Zq::RRtc::RRazUvodaCache *c = m_config.cache();
    if (!c)
        return std::string();
    std::string text;
    slothjson::dump_to_string(c->selectRestfulDomains(), text);
    return text;
}

std::string RAppSettingMgrBusiness::getGeneralSetJoinInfo()
{
    Zq::RRtc::RRazUvodaCache *c = m_config.cache();
    if (!c)
        return std::string();
    slothjson::RSandripLoginRsp_t login = c->selectRestfulLoginRsp();
    login.password.clear();
    login.token.clear();
    std::string text;
    slothjson::dump_to_string(login, text);
    return text;
}

std::string RAppSettingMgrBusiness::getPersonalInfo()
{
    Zq::RRtc::RRazUvodaCache *c = m_config.cache();
    if (!c)
        return std::string();
    const slothjson::RSandripLoginRsp_t login = c->selectRestfulLoginRsp();
    slothjson::RPersonalInfo_t info;
    info.account = login.account;
    info.nickname = login.nickname;
    info.phone = login.phone;
    info.email = login.email;
    info.reqaccount = c->selectRestfulLoginReq().account;
    std::string text;
    slothjson::dump_to_string(info, text);
    return text;
}

std::string RAppSettingMgrBusiness::getServerInfo()
{
    Zq::RRtc::RRazUvodaCache *c = m_config.cache();
    if (!c)
        return std::string();
    slothjson::RSandripMeetingDaveVOInfo_t server = c->selectRestfulMeetingDaveVOInfo();
    const slothjson::RSandripDoamins_t domains = c->selectRestfulDomains();
    server.addr = domains.addr;
    server.proxyadd = domains.proxyaddr;
    server.confcompanyid = domains.enterprisecode;
    slothjson::RServerDomainInfo_t record;
    record.domain_info = c->selectRestfulLoginDomain();
    if (record.domain_info.empty()) {
        const std::string forUrl = c->selectRestfulLoginDomainForUrl();
        if (!forUrl.empty()) {
            record.domain_info = forUrl;
            server.addr = forUrl;
        }
    }
    record.server_info = server;
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

std::string RAppSettingMgrBusiness::getRecvStreams(std::string request)
{
    slothjson::RMessage_t msg;
    if (!slothjson::load_from_string(request, msg))
        return std::string();
    slothjson::RMessage_t reply;
    if (Zq::RRtc::RRtcMasterControl *ctrl = m_config.ctrl()) {
        const slothjson::RMessageResponse_t response = ctrl->handleRMessage(msg);
        if (response.result.code == 100)
            reply = Zq::RMessage::RMessageTool::make_msg(response.header, std::string());
    }
    std::string text;
    slothjson::dump_to_string(reply, text);
    return text;
}
