// A conference's standing data: its information, the personal conference and
// the conference notices.

#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"

#include "messages/RConfNoticeSubscribeReq_t.h"
#include "messages/RConfNoticeUnSubscribeReq_t.h"
#include "messages/RRtcConfPersonalInfoRsp_t.h"
#include "messages/RRtcUpdateConferenceInfoReq_t.h"
#include "messages/RRtcUpdateConferenceInfoRsp_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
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

unsigned leadingCode(const std::string &code)
{
    return static_cast<unsigned>(std::strtoul(code.c_str(), nullptr, 10));
}

void completeConferenceRequest(RRazUvodaCache &c, slothjson::RRtcUpdateConferenceInfoReq_t &r,
                               const std::string &serviceId)
{
    const slothjson::RSandripLoginReq_t login = c.selectRestfulLoginReq();
    if (r.appId.empty())
        r.appId = login.appid;
    if (r.token.empty())
        r.token = c.selectRestfulLoginRsp().token;
    if (r.secretKey.empty())
        r.secretKey = login.secretkey;
    if (r.serviceId.empty())
        r.serviceId = serviceId;
}

std::string conferenceBody(const slothjson::RRtcUpdateConferenceInfoReq_t &r)
{
    std::string b = Q::append_query("token", r.token) + Q::append_query("appId", r.appId) +
                    Q::append_query("secretKey", r.secretKey) +
                    Q::append_query("serviceId", r.serviceId) +
                    Q::append_query("thirdConfId", r.thirdConfId);
    if (!r.confName.empty())
        b += Q::append_query("confName", r.confName);
    return b + Q::append_query("confCategory", std::to_string(r.confCategory)) +
           Q::append_query("jsonp", r.jsonp);
}

// The stored login answer's personal conference, changed in one step under
// the results table's lock so that a login answer stored meanwhile is kept.
void setExclusiveConf(RRazUvodaCache &c, const std::string &number)
{
    c.restfulTable()->modify(
        [&number](RRazuvodarRestfulTable::Records &r) { r.loginRsp.exclusiveConf = number; });
}

} // namespace

slothjson::RRtcUpdateConferenceInfoRsp_t RRazUvodaRestfulBusiness::update_ConferenceInfoV2(
    const slothjson::RRtcUpdateConferenceInfoReq_t &req)
{
    return update_ConferenceInfoV2Qt(req);
}

slothjson::RRtcUpdateConferenceInfoRsp_t RRazUvodaRestfulBusiness::update_ConferenceInfoV2Qt(
    const slothjson::RRtcUpdateConferenceInfoReq_t &)
{
    return slothjson::RRtcUpdateConferenceInfoRsp_t();
}

RMessageResponse_t RRazUvodaRestfulBusiness::update_ConferenceInfo(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RRtcUpdateConferenceInfoReq_t req;
    if (!c || !slothjson::load_from_string(msg->data, req)) {
        response.result.code = 1001;
        return response;
    }
    completeConferenceRequest(*c, req, c->selectServiceId());
    slothjson::RRtcUpdateConferenceInfoRsp_t rsp;
    try {
        const std::string base = c->selectRestfulLoginDomain();
        const std::string reply = post(base, Q::make_api_path(base, "/conference/update"),
                                       conferenceBody(req), rsp.result);
        if (response_success(rsp.result)) {
            const Json::Value root = Q::parse_reply_object(reply);
            Q::parse_json_field(root, "code", rsp.result.code);
            Q::parse_json_field(root, "code", rsp.code);
            Q::parse_json_field(root, "token", rsp.token);
            Q::parse_json_fieldSuccess(root, "isSuccess", rsp.isSuccess, rsp.errorCode);
        }
    } catch (...) {
        rsp.result = handle_exception(std::current_exception());
    }
    if (rsp.code == "200" && req.confCategory == 1) {
        setExclusiveConf(*c, req.thirdConfId);
        rsp.excConf = req.thirdConfId;
        rsp.modifyType = req.modifyType;
    }
    response.result.code = leadingCode(rsp.code);
    response.result.des = getErrorMessage(std::to_string(rsp.errorCode));
    response.data = jsonOf(rsp);
    return response;
}

RMessageResponse_t RRazUvodaRestfulBusiness::get_persoanlConferenceInfo(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RRtcUpdateConferenceInfoReq_t req;
    if (!c || !slothjson::load_from_string(msg->data, req)) {
        response.result.code = 1001;
        return response;
    }
    completeConferenceRequest(*c, req, c->selectServiceId());
    slothjson::RRtcConfPersonalInfoRsp_t rsp;
    if (c->selectLoginRestfulVersion() == 3) {
        try {
            const std::string base = c->selectRestfulLoginDomain();
            const std::string reply = post(base, Q::make_api_path(base, "/conference/exclusive"),
                                           conferenceBody(req), rsp.result);
            if (response_success(rsp.result)) {
                const Json::Value root = Q::parse_reply_object(reply);
                Q::parse_json_field(root, "code", rsp.result.code);
                Q::parse_json_field(root, "token", rsp.token);
                Q::parse_json_fieldSuccess(root, "isSuccess", rsp.result.isSuccess,
                                           rsp.result.errorCode);
                Json::Value data;
                Json::Value list;
                if (Q::parse_json_field(root, "data", data) && data.isObject() &&
                    Q::parse_json_field(data, "list", list) && list.isArray()) {
                    for (const Json::Value &e : list) {
                        if (!e.isObject())
                            continue;
                        slothjson::RRtcConfPersonalItem_t item;
                        auto &p = item.confProperty;
                        const std::pair<const char *, std::string *> fields[] = {
                            {"suid", &p.suid},
                            {"nickname", &p.nickname},
                            {"chairmanName", &p.chairmanName},
                            {"confName", &p.confName},
                            {"confPwd", &p.confPwd},
                            {"thirdConfId", &p.thirdConfId},
                            {"confType", &p.confType},
                            {"startTime", &p.startTime},
                            {"endTime", &p.endTime},
                            {"startType", &p.startType},
                            {"anonymous", &p.anonymous},
                            {"maxTerm", &p.maxTerm},
                            {"audioEnable", &p.audioEnable},
                            {"videoEnable", &p.videoEnable},
                            {"permanentEnable", &p.permanentEnable},
                            {"ctrlUserId", &p.ctrlUserId},
                            {"ctrlPwd", &p.ctrlPwd},
                            {"micAutoEnable", &p.micAutoEnable},
                            {"camaraAutoEnable", &p.camaraAutoEnable},
                            {"encryptAlg", &p.encryptAlg},
                            {"autoRec", &p.autoRec},
                            {"confCategory", &p.confCategory},
                            {"hasStarted", &item.hasStarted},
                            {"inviteCode", &item.inviteCode},
                        };
                        for (const auto &f : fields)
                            Q::parse_json_field(e, f.first, *f.second);
                        rsp.confPersonalList.push_back(item);
                    }
                }
            }
        } catch (...) {
            rsp.result = handle_exception(std::current_exception());
        }
    }
    if (rsp.result.code == "200" && !rsp.confPersonalList.empty() &&
        rsp.confPersonalList.front().confProperty.confCategory == "1")
        setExclusiveConf(*c, rsp.confPersonalList.front().confProperty.thirdConfId);
    response.result.code = leadingCode(rsp.result.code);
    response.data = jsonOf(rsp);
    return response;
}

RMessageResponse_t RRazUvodaRestfulBusiness::confNotice(RMessage_t *msg, bool subscribe)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RConfNoticeSubscribeReq_t req; // both requests have this layout
    slothjson::RResult_t status;
    if (!c || !slothjson::load_from_string(msg->data, req)) {
        response.result.code = 1001;
    } else {
        if (req.head.appId.empty())
            req.head.appId = c->selectRestfulLoginReq().appid;
        if (req.head.token.empty())
            req.head.token = c->selectRestfulLoginRsp().token;
        if (c->selectLoginRestfulVersion() == 3) {
            try {
                const std::string base = c->selectRestfulLoginDomain();
                const std::string body = Q::make_json_body(
                    Q::append_json("appId", req.head.appId) +
                    Q::append_json("secretKey", req.head.secretKey) +
                    Q::append_json("token", req.head.token) + Q::append_json("type", req.type) +
                    Q::append_json("confId", req.confId));
                slothjson::RSandripResult_t transport;
                const std::string reply =
                    post(base,
                         Q::make_api_path(base, subscribe ? "/confNotice/subscribe"
                                                          : "/confNotice/unsubscribe"),
                         std::string(), body, transport, true, false);
                if (response_success(transport))
                    Q::parse_response_json2rmessage(reply, status);
            } catch (...) {
                handle_exception(std::current_exception());
            }
        }
    }
    if (status.isok)
        response.result.code = 200;
    else
        response.result.des = getErrorMessage(static_cast<int>(response.result.code));
    response.data = jsonOf(response);
    return response;
}

RMessageResponse_t RRazUvodaRestfulBusiness::update_confNotice_subscribe(RMessage_t *msg)
{
    return confNotice(msg, true);
}

RMessageResponse_t RRazUvodaRestfulBusiness::update_confNotice_unsubscribe(RMessage_t *msg)
{
    return confNotice(msg, false);
}

} // namespace Zq::RRtc
