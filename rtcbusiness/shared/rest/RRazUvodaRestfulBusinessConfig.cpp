// Service configuration queries: system configuration, dictionary, company
// configuration, watermark, gateway and edge lists.

#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"

#include "messages/RDictionaryInfo_t.h"
#include "messages/RDictionaryRequest_t.h"
#include "messages/RRestfulGatWayReq_t.h"
#include "messages/RRestfulGatWayRsp_t.h"
#include "messages/RRtcCompanyConfigInMeetingRsp_t.h"
#include "messages/RSandripGetSystemConfigReq_t.h"
#include "messages/RSandripGetSystemConfigRsp_t.h"
#include "messages/RVideoWaterMarkInfo_t.h"
#include "messages/RVideoWaterMarkRequest_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

#include <cstdlib>

using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;
using Q = Zq::RRtc::RSandripTool;

namespace Zq::RRtc {

namespace {

template <typename T> std::string jsonOf(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

void readResult(const Json::Value &root, slothjson::RSandripResult_t &r)
{
    Q::parse_json_field(root, "code", r.code);
    Q::parse_json_fieldSuccess(root, "isSuccess", r.isSuccess, r.errorCode);
}

void completeHead(RRazUvodaCache &c, slothjson::RRestfulRequestHead_t &h, const std::string &key)
{
    if (h.appId.empty())
        h.appId = c.selectRestfulLoginReq().appid;
    if (h.token.empty())
        h.token = c.selectRestfulLoginRsp().token;
    h.secretKey = key;
}

} // namespace

void RRazUvodaRestfulBusiness::setHeadKey(const std::string &key)
{
    RMutexLocker lock(m_settingsLock);
    m_headKey = key;
}

std::string RRazUvodaRestfulBusiness::headKey() const
{
    RMutexLocker lock(m_settingsLock);
    return m_headKey;
}

RMessageResponse_t RRazUvodaRestfulBusiness::get_systemConfig(RMessage_t *msg)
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
    slothjson::RSandripGetSystemConfigRsp_t rsp;
    if (c->selectLoginRestfulVersion() == 3) {
        try {
            const std::string base = c->selectRestfulLoginDomain();
            slothjson::RSandripResult_t transport;
            const std::string reply =
                post(base, Q::make_api_path(base, "/system/config"),
                     Q::make_path_query_fragment(std::string(), req), transport);
            if (response_success(transport)) {
                const Json::Value root = Q::parse_reply_object(reply);
                readResult(root, rsp.result);
                Json::Value data;
                const bool hasData = Q::parse_json_field(root, "data", data);
                if (hasData && !data.isObject()) {
                    // Stored as it stands, such an answer would empty the
                    // platform addresses the domain rule relies on.
                    rtraceLog(3, "RRazUvodaRestfulBusiness::get_systemConfig::data of the wrong "
                                 "type, answer refused");
                    rsp.result.code = "808";
                    rsp.result.des.clear();
                } else if (hasData) {
                    Json::Value check;
                    if (Q::parse_json_field(data, "configPasswordCheck", check)) {
                        auto &p = rsp.passwordCheckConfig;
                        Q::parse_json_field(check, "minLength", p.minLength);
                        Q::parse_json_field(check, "maxLength", p.maxLength);
                        Q::parse_json_field(check, "formatCheck", p.formatCheck);
                        Q::parse_json_field(check, "inputCheck", p.inputCheck);
                        Q::parse_json_field(check, "caseSensitive", p.caseSensitive);
                        Q::parse_json_field(check, "continuous", p.continuous);
                        Q::parse_json_field(check, "continuousNum", p.continuousNum);
                        Q::parse_json_field(check, "others", p.others);
                    }
                    Q::parse_json_field(data, "configPlatformUrls", rsp.configPlatformUrls);
                    Q::parse_json_field(data, "loginType", rsp.configloginType);
                }
            }
        } catch (...) {
            rsp.result = handle_exception(std::current_exception());
        }
    }
    if (rsp.result.code == "200")
        c->updateSystemConfigRsp(rsp);
    else
        rsp.result.des = getErrorMessage(rsp.result.errorCode);
    response.data = jsonOf(rsp);
    return response;
}

RMessageResponse_t RRazUvodaRestfulBusiness::get_DictionaryInfo(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RDictionaryRequest_t req;
    slothjson::RDictionaryInfo_t rsp;
    if (!c || !slothjson::load_from_string(msg->data, req)) {
        response.result.code = 1001;
        response.result.des = getErrorMessage(1001);
        return response;
    }
    completeHead(*c, req.head, headKey());
    try {
        const std::string base = c->selectRestfulLoginDomain();
        const std::string path = Q::make_api_path(base, "/dictionary/info");
        slothjson::RSandripResult_t transport;
        std::string reply;
        if (Q::api_version(base) == "v3") {
            reply = post(base, path,
                         Q::append_query("token", req.head.token) +
                             Q::append_query("appId", req.head.appId) +
                             Q::append_query("secretKey", req.head.secretKey) +
                             Q::append_query("type", req.type) +
                             Q::append_query("jsonType", req.jsonType) +
                             Q::append_query("dataStatus", req.dataStatus),
                         transport);
        } else {
            const std::string body = Q::make_json_body(
                Q::append_json("appId", req.head.appId) +
                Q::append_json("secretKey", req.head.secretKey) + Q::append_json("type", req.type) +
                Q::append_json("jsonType", req.jsonType) +
                Q::append_json("dataStatus", req.dataStatus));
            reply = post(base, path, req.head.token, body, transport, true, true);
        }
        if (response_success(transport)) {
            const Json::Value root = Q::parse_reply_object(reply);
            readResult(root, rsp.result);
            Json::Value list;
            if (Q::parse_json_field(root, "data", list) && list.isArray()) {
                for (const Json::Value &e : list) {
                    if (!e.isObject())
                        continue;
                    slothjson::RDictionaryItem_t item;
                    Q::parse_json_field(e, "syncName", item.syncName);
                    Q::parse_json_field(e, "isDefault", item.isDefault);
                    Q::parse_json_field(e, "sourceType", item.sourceType);
                    Q::parse_json_field(e, "compId", item.compId);
                    Q::parse_json_field(e, "id", item.id);
                    Q::parse_json_field(e, "dataStatus", item.dataStatus);
                    Q::parse_json_field(e, "isDisplay", item.isDisplay);
                    rsp.dictionaryinfo.push_back(item);
                }
            }
        }
    } catch (...) {
        rsp.result = handle_exception(std::current_exception());
    }
    // A failed or empty answer leaves the dictionary the client had.
    c->restfulTable()->updateDictionaryInfoRspIfSuccess(rsp);
    if (rsp.result.code == "200")
        response.data = jsonOf(rsp);
    else
        response.result.des = getErrorMessage(static_cast<int>(response.result.code));
    return response;
}

RMessageResponse_t RRazUvodaRestfulBusiness::get_CompanyInfo(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RSandripGetSystemConfigReq_t req;
    slothjson::RRtcCompanyConfigInMeetingRsp_t rsp;
    bool success = false;
    if (!c || !slothjson::load_from_string(msg->data, req)) {
        response.result.code = 1001;
    } else {
        if (req.appid.empty())
            req.appid = c->selectRestfulLoginReq().appid;
        if (req.token.empty())
            req.token = c->selectRestfulLoginRsp().token;
        req.secretkey = headKey();
        try {
            const std::string base = c->selectRestfulLoginDomain();
            const bool v3 = Q::api_version(base) == "v3";
            const std::string body =
                v3 ? Q::append_query("token", req.token) + Q::append_query("appId", req.appid) +
                         Q::append_query("secretKey", req.secretkey) +
                         Q::append_query("type", req.type)
                   : Q::make_json_body(Q::append_json("appId", req.appid) +
                                       Q::append_json("secretKey", req.secretkey) +
                                       Q::append_json("token", req.token) +
                                       Q::append_json("type", req.type));
            slothjson::RSandripResult_t transport;
            const std::string reply = post(base, Q::make_api_path(base, "/company/config"),
                                           req.token, body, transport, !v3, true);
            if (response_success(transport)) {
                const Json::Value root = Q::parse_reply_object(reply);
                readResult(root, rsp.result);
                Json::Value data;
                if (Q::parse_json_field(root, "data", data) && data.isObject()) {
                    Json::Value in;
                    if (Q::parse_json_field(data, "inMeetingSettings", in) && in.isObject()) {
                        Json::Value part;
                        if (Q::parse_json_field(in, "recordTip", part))
                            Q::parse_json_field(part, "display", rsp.display);
                        if (Q::parse_json_field(in, "transcription", part))
                            Q::parse_json_field(part, "display", rsp.transcription.display);
                    }
                    Q::parse_json_field(data, "confInviteTemplate", rsp.confInviteTemplate);
                    std::string dis;
                    Q::parse_json_field(data, "confDetailDisplayEnable", dis);
                    rsp.confDis = std::atoi(dis.c_str());
                }
            }
        } catch (...) {
            rsp.result = handle_exception(std::current_exception());
        }
        c->restfulTable()->updateCompanyInfoRspIfSuccess(rsp);
        success = rsp.result.code == "200";
    }
    if (success)
        response.data = jsonOf(rsp);
    else
        response.result.des = getErrorMessage(static_cast<int>(response.result.code));
    if (RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet(std::string())) {
        rudvane::RResult result;
        result.bSuccess = success;
        result.iErrorCode = static_cast<int>(response.result.code);
        result.strErrorReason = response.result.des;
        room->RspCommonInfoConfirm(result, 0, response.data);
    }
    return response;
}

RMessageResponse_t RRazUvodaRestfulBusiness::get_WaterMarkInfo(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RVideoWaterMarkRequest_t req;
    slothjson::RVideoWaterMarkInfo_t rsp;
    slothjson::RResult_t status;
    if (!c || !slothjson::load_from_string(msg->data, req)) {
        response.result.code = 1001;
        response.result.des = getErrorMessage(1001);
        return response;
    }
    completeHead(*c, req.head, headKey());
    try {
        const std::string base = c->selectRestfulLoginDomain();
        const std::string body = Q::make_json_body(
            Q::append_json("token", req.head.token) + Q::append_json("appId", req.head.appId) +
            Q::append_json("secretKey", req.head.secretKey) + Q::append_json("type", "1") +
            Q::append_json("i18n", "cn"));
        slothjson::RSandripResult_t transport;
        const std::string reply = post(base, Q::make_api_path(base, "/watermark/getWatermark"),
                                       std::string(), body, transport, true, false);
        if (response_success(transport)) {
            const Json::Value root = Q::parse_reply_object(reply);
            Q::parse_json_field(root, "refreshtime", rsp.refreshtime);
            Q::parse_json_fieldSuccess(root, "isSuccess", status.isok, status.error.cur_error);
            Json::Value data;
            if (Q::parse_json_field(root, "data", data) && data.isObject()) {
                auto &w = rsp.watermarkinfo;
                std::string enable;
                Q::parse_json_field(data, "isEnable", enable);
                w.isEnable = std::atoi(enable.c_str());
                auto &d = w.watermarkdetails;
                Q::parse_json_field(data, "custom", d.user_customize_text);
                std::vector<std::string> columns;
                Q::parse_json_field(data, "columns", columns);
                for (std::size_t i = 0; i < columns.size(); ++i) {
                    const std::string at = std::to_string(i);
                    const std::string &name = columns[i];
                    if (name == "user_nickname")
                        d.user_nickname = at;
                    else if (name == "user_account")
                        d.user_account = at;
                    else if (name == "user_phone")
                        d.user_phone = at;
                    else if (name == "user_email")
                        d.user_email = at;
                    else if (name == "conf_subject")
                        d.conf_subject = at;
                    else if (name == "conf_name")
                        d.conf_name = at;
                    else if (name == "current_date")
                        d.current_date = at;
                    else if (name == "custom")
                        d.user_customize = at;
                }
            }
        }
    } catch (...) {
        // An answer that does not read to its end is no answer: what was read of it
        // before its bad field does not go out under the service's "200".
        rsp = decltype(rsp)();
        status.isok = false;
        status.error.cur_error = 104;
        handle_exception(std::current_exception());
    }
    // A failed answer leaves the watermark the client had.
    if (status.isok) {
        c->updateWaterMarkInfoRsp(rsp);
        response.result.code = 200;
    } else {
        response.result.des = getErrorMessage(static_cast<int>(response.result.code));
    }
    response.data = jsonOf(rsp);
    return response;
}

RMessageResponse_t RRazUvodaRestfulBusiness::gatewayList(RMessage_t *msg, bool edge)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RRestfulGatWayReq_t req;
    if (!c || !slothjson::load_from_string(msg->data, req))
        return response;
    slothjson::RRestfulGatWayRsp_t rsp;
    try {
        const std::string base = c->selectRestfulLoginDomain();
        const std::string body = Q::make_json_body(
            Q::append_json("appId", req.appId) + Q::append_json("secretKey", req.secretKey) +
            Q::append_json("confId", req.confId) + Q::append_json("token", req.token));
        const std::string path = edge ? Q::make_api_path(base, "/device/edge/getCompAllEdgeGroups")
                                      : std::string("/api/v3/deviceGroup/list");
        slothjson::RSandripResult_t transport;
        const std::string reply = post(base, path, req.token, body, transport, true, true);
        if (response_success(transport)) {
            const Json::Value root = Q::parse_reply_object(reply);
            Q::parse_json_fieldSuccess(root, "isSuccess", rsp.result.isSuccess,
                                       rsp.result.errorCode);
            Json::Value data;
            Json::Value list;
            if (Q::parse_json_field(root, "data", data)) {
                if (edge)
                    list = data;
                else if (data.isObject())
                    Q::parse_json_field(data, "list", list);
            }
            if (list.isArray()) {
                for (const Json::Value &e : list) {
                    if (!e.isObject())
                        continue;
                    slothjson::RRestfulGatWayItem_t item;
                    Q::parse_json_field(e, edge ? "egId" : "id", item.GatWayId);
                    Q::parse_json_field(e, edge ? "egName" : "name", item.GatWayName);
                    rsp.roomsInfo.push_back(item);
                }
            }
            RRtcPluginMgr::instance()->setGateWayList(rsp);
        }
    } catch (...) {
        // An answer that does not read to its end is no answer: what was read of it
        // before its bad field does not go out under the service's "200".
        rsp = decltype(rsp)();
        rsp.result = handle_exception(std::current_exception());
    }
    rsp.result.des = getErrorMessage(rsp.result.errorCode);
    response.data = jsonOf(rsp);
    return response;
}

RMessageResponse_t RRazUvodaRestfulBusiness::get_gatWayList(RMessage_t *msg)
{
    return gatewayList(msg, false);
}

RMessageResponse_t RRazUvodaRestfulBusiness::get_edgeList(RMessage_t *msg)
{
    return gatewayList(msg, true);
}

} // namespace Zq::RRtc
