// Login-time queries (certificate code, client configuration, password rules)
// and the user's own account changes.

#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"

#include "messages/RBeforeJoiningInfos_t.h"
#include "platform/corelib/RLog.h"
#include "restclient/operations/RestfulPaths.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

#include <cstdlib>

using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;

namespace Zq::RRtc {

namespace {

// The system-setting type of the plug-in manager's device-group query.
const char kDeviceGroupType[] = "enableDeviceGroup";

template <typename T> std::string jsonOf(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

bool sameClientConfig(const slothjson::RSandripGetClientConfigReq_t &a,
                      const slothjson::RSandripGetClientConfigReq_t &b)
{
    return a.serveraddress == b.serveraddress && a.clientversion == b.clientversion &&
           a.clienttype == b.clienttype && a.clientmodel == b.clientmodel;
}

} // namespace

bool RRazUvodaRestfulBusiness::is_equal(const slothjson::RSandripGetCertCodeReq_t &a,
                                        const slothjson::RSandripGetCertCodeReq_t &b)
{
    return a.appid == b.appid && a.companyid == b.companyid &&
           a.corporationcode == b.corporationcode;
}

// ---- certificate code ------------------------------------------------------

slothjson::RSandripGetCertCodeRsp_t
RRazUvodaRestfulBusiness::getCertCode(const slothjson::RSandripGetCertCodeReq_t &req)
{
    slothjson::RSandripGetCertCodeRsp_t rsp;
    try {
        RRazUvodaCache *c = cache();
        const std::string base = c ? c->selectRestfulLoginDomain() : std::string();
        const std::string reply =
            post(base, RSandripTool::make_api_path(base, "/user/checkCertcode"),
                 RSandripTool::make_path_query_fragment(std::string(), req), rsp.result);
        if (response_success(rsp.result))
            RSandripTool::parse_response_json2rmessage(reply, rsp);
    } catch (...) {
        rsp.result = handle_exception(std::current_exception());
    }
    return rsp;
}

RMessageResponse_t RRazUvodaRestfulBusiness::update_certCode(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RSandripGetCertCodeReq_t req;
    if (!c || !slothjson::load_from_string(msg->data, req))
        return response;
    slothjson::RSandripGetCertCodeRsp_t rsp;
    if (!m_domainsChanged && is_equal(req, c->selectCertCodeReq())) {
        rsp.result.code = "200";
    } else {
        const slothjson::RSandripDoamins_t domains = c->selectRestfulDomains();
        req.companyid = domains.isusedcompanyid != 0 ? domains.companyid : std::string();
        rsp = getCertCode(req);
        if (rsp.result.code == "200")
            c->updateCertCodeReq(req);
    }
    response = RMessage::RMessageTool::noerror_result(*msg);
    response.data = jsonOf(rsp);
    return response;
}

// ---- client configuration ----------------------------------------------------

slothjson::RSandripGetClientConfigRsp_t
RRazUvodaRestfulBusiness::getClientConfigInfo(const slothjson::RSandripGetClientConfigReq_t &req)
{
    slothjson::RSandripGetClientConfigRsp_t rsp;
    try {
        const std::string body = RSandripTool::make_path_query_fragment(std::string(), req);
        rtraceLog(2,
                  "RRazUvodaRestfulBusiness::getClientConfigInfo-------------serveraddress:{0}, "
                  "uri:{1}, params length:{2}",
                  req.serveraddress, std::string(), body.size());
        // The update service gets versions and models, no credentials.
        const std::string reply = post(req.serveraddress, std::string(), body, rsp.result, false);
        if (response_success(rsp.result))
            RSandripTool::parse_response_json2rmessage(reply, rsp);
    } catch (...) {
        rsp.result = handle_exception(std::current_exception());
    }
    return rsp;
}

RMessageResponse_t RRazUvodaRestfulBusiness::update_clientConfig(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RSandripGetClientConfigReq_t req;
    if (!c || !slothjson::load_from_string(msg->data, req))
        return response;
    const bool link = c->selectLinkMeetingState();
    response = RMessage::RMessageTool::noerror_result(*msg);
    if (!link && sameClientConfig(req, c->selectClientConfigReq())) {
        response.data = jsonOf(c->selectClientConfigRsp());
        return response;
    }
    const slothjson::RSandripGetClientConfigRsp_t rsp = getClientConfigInfo(req);
    if (rsp.result.code == "200" && !link) {
        c->updateClientConfigReq(req);
        c->updateClientConfigRsp(rsp);
    } else if (rsp.result.code != "200" && link) {
        c->updateLinkMeetingState(false);
    }
    response.data = jsonOf(rsp);
    return response;
}

// ---- password rules ----------------------------------------------------------

slothjson::RSandripGetPasswordCheckConfigRsp_t
RRazUvodaRestfulBusiness::get_pwdCheckConfig(const slothjson::RSandripGetSystemConfigReq_t &req)
{
    slothjson::RSandripGetPasswordCheckConfigRsp_t rsp;
    RRazUvodaCache *c = cache();
    if (!c || c->selectLoginRestfulVersion() != 3)
        return rsp;
    try {
        const std::string base = c->selectRestfulLoginDomain();
        slothjson::RSandripResult_t transport;
        const std::string reply =
            post(base, RSandripTool::make_api_path(base, "/system/config"),
                 RSandripTool::make_path_query_fragment(std::string(), req), transport);
        if (response_success(transport)) {
            RSandripTool::parse_response_json2rmessage(reply, rsp);
            const bool enable = std::atoi(rsp.bEnableDevGroup.c_str()) != 0;
            if (RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet(std::string()))
                room->setGatWayEnable(enable);
        }
    } catch (...) {
        rsp.result = handle_exception(std::current_exception());
    }
    return rsp;
}

RMessageResponse_t RRazUvodaRestfulBusiness::get_passwordCheckConfig(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RSandripGetSystemConfigReq_t req;
    if (!c || !slothjson::load_from_string(msg->data, req))
        return response;
    if (req.appid.empty())
        req.appid = c->selectRestfulLoginReq().appid;
    if (req.token.empty())
        req.token = c->selectRestfulLoginRsp().token;
    if (req.secretkey.empty())
        req.secretkey = c->selectRestfulLoginReq().secretkey;
    slothjson::RSandripGetPasswordCheckConfigRsp_t rsp = get_pwdCheckConfig(req);
    // A failed or empty answer leaves the rules the client had, and the
    // device-group switch's answer carries no rules at all.
    if (rsp.result.code == "200" && req.type != kDeviceGroupType)
        c->restfulTable()->updatePasswordCheckConfigRspIfSuccess(rsp);
    else
        rsp.result.des = getErrorMessage(rsp.result.errorCode);
    // The consumer reads the answer's own code; the bus code stays 104.
    response.data = jsonOf(rsp);
    return response;
}

// ---- modify user and reset password ------------------------------------------

slothjson::RSandripModifyUserRsp_t
RRazUvodaRestfulBusiness::update_modifyuserinfoV3Qt(const slothjson::RSandripModifyUserReq_t &req,
                                                    eRestfulVersion version,
                                                    RSandripTool::ModifiedUserFields *fields)
{
    slothjson::RSandripModifyUserRsp_t rsp;
    if (fields)
        *fields = RSandripTool::ModifiedUserFields();
    try {
        RRazUvodaCache *c = cache();
        const std::string base = c ? c->selectRestfulLoginDomain() : std::string();
        const std::string reply =
            post(base,
                 version == 2 ? RestfulPaths::V3::modifyUserV2() : RestfulPaths::V3::modifyUserV3(),
                 RSandripTool::make_path_query_fragment(std::string(), req), rsp.result);
        if (response_success(rsp.result)) {
            const RSandripTool::ModifiedUserFields held =
                RSandripTool::parse_response_json2rmessage(reply, rsp);
            if (fields)
                *fields = held;
        }
        rsp.result.des.clear();
    } catch (...) {
        rsp.result = handle_exception(std::current_exception());
    }
    return rsp;
}

RMessageResponse_t RRazUvodaRestfulBusiness::update_modifyuserinfo(RMessage_t *msg)
{
    RMessageResponse_t response = RMessage::RMessageTool::noerror_result(*msg);
    RRazUvodaCache *c = cache();
    slothjson::RSandripModifyUserReq_t req;
    slothjson::RSandripModifyUserRsp_t rsp;
    RSandripTool::ModifiedUserFields held;
    if (c && slothjson::load_from_string(msg->data, req)) {
        if (req.appid.empty())
            req.appid = c->selectAppId();
        if (req.secretkey.empty())
            req.secretkey = c->selectServiceId();
        const eRestfulVersion version = c->selectLoginRestfulVersion();
        if (version == 2 || version == 3)
            rsp = update_modifyuserinfoV3Qt(req, version, &held);
    }
    // A "200" says of the stored user only what its data holds: a field it
    // leaves out keeps its stored value.
    if (c && rsp.result.code == "200" && held.any()) {
        if (held.nickname) {
            slothjson::RBeforeJoiningInfos_t infos = c->beforeJoiningInfos();
            infos.otherinfos.nickname = rsp.nickname;
            c->updateBeforeJoiningInofs(infos);
        }
        slothjson::RSandripLoginRsp_t login = c->selectRestfulLoginRsp();
        if (held.nickname)
            login.nickname = rsp.nickname;
        if (held.email)
            login.email = rsp.emial;
        if (held.phone)
            login.phone = rsp.phone;
        c->updateRestfulLoginRsp(login);
    }
    rsp.result.des = getErrorMessage(rsp.result.errorCode);
    response.data = jsonOf(rsp);
    return response;
}

slothjson::RSandripResetPasswordRsp_t
RRazUvodaRestfulBusiness::update_resetpasswordQt(const slothjson::RSandripResetPasswordReq_t &req,
                                                 eRestfulVersion version)
{
    slothjson::RSandripResetPasswordRsp_t rsp;
    try {
        RRazUvodaCache *c = cache();
        const std::string base = c ? c->selectRestfulLoginDomain() : std::string();
        const std::string reply =
            post(base, RestfulPaths::V3::resetPassword(),
                 RSandripTool::make_path_query_fragment(std::string(), req), rsp.result);
        if (response_success(rsp.result))
            RSandripTool::parse_response_json2rmessage(reply, rsp);
        if (version == 3)
            rsp.result.des = getErrorMessage(rsp.result.errorCode);
    } catch (...) {
        rsp.result = handle_exception(std::current_exception());
    }
    return rsp;
}

RMessageResponse_t RRazUvodaRestfulBusiness::update_resetpassword(RMessage_t *msg)
{
    RMessageResponse_t response = RMessage::RMessageTool::noerror_result(*msg);
    RRazUvodaCache *c = cache();
    slothjson::RSandripResetPasswordReq_t req;
    slothjson::RSandripResetPasswordRsp_t rsp;
    if (c && slothjson::load_from_string(msg->data, req)) {
        if (req.appid.empty())
            req.appid = c->selectAppId();
        if (req.secretkey.empty())
            req.secretkey = c->selectServiceId();
        const eRestfulVersion version = c->selectLoginRestfulVersion();
        if (version == 2 || version == 3)
            rsp = update_resetpasswordQt(req, version);
    }
    // The consumer reads the code; the description stays "noerror" (kept
    // as the consumers expect it).
    if (rsp.result.code != "200")
        response.result.code = static_cast<unsigned>(std::atoi(rsp.result.code.c_str()));
    response.data = jsonOf(rsp);
    return response;
}

} // namespace Zq::RRtc
