// Presidium requests of the audience, the asking switch and the audience list.

#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"

#include "messages/AcceptToPresidium_t.h"
#include "messages/RAskForPresidiumReq_t.h"
#include "messages/RAskForPresidiumRsp_t.h"
#include "messages/RAskForPresidiumStatusReq_t.h"
#include "messages/RAskForPresidiumStatusRsp_t.h"
#include "messages/RAudientListReq_t.h"
#include "messages/RAudientListRsp_t.h"
#include "messages/RCancelForPresidiumReq_t.h"
#include "messages/RSetAskForPresidiumStatusReq_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

#include <cstdlib>
#include <stdexcept>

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

// Fills the empty credentials of an option part from the stored login and
// join; `device`: also the cascade device of the audience.
void completeOption(RRazUvodaCache &c, slothjson::RAudientOption_t &o, bool confId, bool device)
{
    // A value the client sent is kept; the stored one only fills a gap. The option is a reference
    // into the caller's request, so the queries built after this call read the completed fields.
    if (o.appId.empty())
        o.appId = c.selectRestfulLoginReq().appid;
    if (o.token.empty())
        o.token = c.selectRestfulLoginRsp().token;
    if (confId && o.confId.empty())
        o.confId = c.selectRestfulJoinMeetingRsp().confid;
    // Built as casId, an underscore and casToken: casId 7 with token "ab" gives "7_ab".
    // std::to_string yields at least one digit, so deviceInfo is no longer empty after this step,
    // even when casToken is. With `device` false an empty deviceInfo stays empty.
    if (device && o.deviceInfo.empty()) {
        const slothjson::RCASInfo_t cas = c.getAudienceRspJoinCASConf().caseinfo;
        o.deviceInfo = std::to_string(cas.casId) + "_" + cas.casToken;
    }
}

// Takes the service's verdict from the top level of the reply: the code as text, then the success
// flag together with errorCode. The callers decide on different parts of it: get_askForPresidium
// on isSuccess, the switch and list methods on the code being "200".
void readResult(const Json::Value &root, slothjson::RSandripResult_t &r)
{
    Q::parse_json_field(root, "code", r.code);
    Q::parse_json_fieldSuccess(root, "isSuccess", r.isSuccess, r.errorCode);
}

// "data"."askForPresidiumStatus" as a decimal number; a missing or empty
// value is no number and throws, as a conversion error does.
void readSwitch(const Json::Value &root, slothjson::RAskForPresidiumStatusRsp_t &rsp)
{
    Json::Value data;
    // Without a data object rsp keeps the switch value it came with and this function throws
    // nothing itself; only a data object that lacks a usable number gets as far as the failing
    // conversion below.
    if (!Q::parse_json_field(root, "data", data) || !data.isObject())
        return;
    std::string text;
    Q::parse_json_field(data, "askForPresidiumStatus", text);
    // std::stoi reads leading digits: "1" gives 1, "1x" also gives 1, and "" or "on" throws
    // std::invalid_argument. The throw lands in the caller's catch, which also discards the code
    // that readResult had already stored.
    rsp.askForPresidiumStatus = std::stoi(text);
}

} // namespace

std::string RRazUvodaRestfulBusiness::audientPath(const std::string &name)
{
    // The version segment is the one the login service reported; the control
    // domain answers for the same service and is never asked itself.
    RRazUvodaCache *c = cache();
    // The request methods here check the cache before they ask for a path, so the empty string
    // only guards against a null dereference.
    const std::string login = c ? c->selectRestfulLoginDomain() : std::string();
    if (isCtrlApiVersion())
        return Q::make_ctrl_api_path(login, "/audient/" + name);
    return Q::make_api_path(login, "/audient/" + name);
}

// Sends the request and reports the outcome as an RAskForPresidiumRsp_t in response.data. The
// response is made with eParamError and that code is not changed afterwards, so a reader has to
// look at the result inside data and not at the outer code.
RMessageResponse_t RRazUvodaRestfulBusiness::get_askForPresidium(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RAskForPresidiumReq_t req;
    // Without a cache or a readable request the method ends here, before anything is sent.
    if (!c || !slothjson::load_from_string(msg->data, req))
        return response;
    slothjson::RAudientOption_t &o = req.askoption;
    completeOption(*c, o, true, true);
    slothjson::RAskForPresidiumRsp_t rsp;
    try {
        slothjson::RSandripResult_t transport;
        const std::string reply = post(
            audientPath("askForPresidium"),
            Q::append_query("appId", o.appId) + Q::append_query("confId", o.confId) +
                Q::append_query("deviceInfo", o.deviceInfo) + Q::append_query("token", o.token),
            transport, o.token);
        // `transport` tells whether the exchange itself went through; the service's verdict is in
        // the reply. When the exchange fails, rsp.result keeps its defaults and nothing of
        // `transport` is copied into it.
        if (response_success(transport))
            readResult(Q::parse_reply_object(reply), rsp.result);
    } catch (...) {
        // An answer that does not read to its end is no answer: what was read of it
        // before its bad field does not go out under the service's "200".
        rsp = decltype(rsp)();
        // Has to follow the reset, which would otherwise wipe it. std::current_exception refers to
        // the caught exception only while the handler runs, so the call stays inside the catch.
        rsp.result = handle_exception(std::current_exception());
    }
    if (!rsp.result.isSuccess)
        rsp.result.des = getErrorMessage(rsp.result.errorCode);
    response.data = jsonOf(rsp);
    return response;
}

// Works like get_askForPresidium up to the reply, then differs: parse_response_json2rmessage reads
// the answer into a plain RResult_t, so success is isok and the error number is error.cur_error.
RMessageResponse_t RRazUvodaRestfulBusiness::get_cancelForPresidium(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RCancelForPresidiumReq_t req;
    if (!c || !slothjson::load_from_string(msg->data, req))
        return response;
    slothjson::RAudientOption_t &o = req.canceloption;
    completeOption(*c, o, true, true);
    slothjson::RResult_t status;
    try {
        slothjson::RSandripResult_t transport;
        const std::string reply = post(
            audientPath("cancelForPresidium"),
            Q::append_query("appId", o.appId) + Q::append_query("confId", o.confId) +
                Q::append_query("token", o.token) + Q::append_query("deviceInfo", o.deviceInfo),
            transport, o.token);
        if (response_success(transport))
            Q::parse_response_json2rmessage(reply, status);
    } catch (...) {
        handle_exception(std::current_exception());
    }
    // The text is looked up after the try block, from whatever cur_error holds by then, so one
    // line serves each way of ending without isok.
    if (!status.isok)
        status.error.detail_reason = getErrorMessage(status.error.cur_error);
    response.data = jsonOf(status);
    return response;
}

// Reads the switch from the service and stores it in the cache when the answer's code is "200".
// The device flag of completeOption is false here, so deviceInfo is used only as the client gave
// it.
RMessageResponse_t RRazUvodaRestfulBusiness::get_AskForPresidiumStatus(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RAskForPresidiumStatusReq_t req;
    if (!c || !slothjson::load_from_string(msg->data, req))
        return response;
    slothjson::RAudientOption_t &o = req.stateoption;
    completeOption(*c, o, true, false);
    slothjson::RAskForPresidiumStatusRsp_t rsp;
    try {
        slothjson::RSandripResult_t transport;
        const std::string reply = post(
            audientPath("getAskForPresidiumStatus"),
            Q::append_query("appId", o.appId) + Q::append_query("confId", o.confId) +
                Q::append_query("token", o.token) + Q::append_query("deviceInfo", o.deviceInfo),
            transport, o.token);
        if (response_success(transport)) {
            const Json::Value root = Q::parse_reply_object(reply);
            // The verdict is read before the switch, and both must succeed. With code "200" and a
            // data object that lacks the switch, readSwitch throws, the catch clears the "200" and
            // the cached switch is left alone.
            readResult(root, rsp.result);
            readSwitch(root, rsp);
        }
    } catch (...) {
        // An answer that does not read to its end is no answer: what was read of it
        // before its bad field does not go out under the service's "200".
        rsp = decltype(rsp)();
        rsp.result = handle_exception(std::current_exception());
    }
    if (rsp.result.code == "200")
        c->updateAskForPresidiumStatus(rsp);
    else
        rsp.result.des = getErrorMessage(rsp.result.errorCode);
    response.data = jsonOf(rsp);
    return response;
}

// Changes the switch on the service, then mirrors the requested value into the cache and the
// answer. terId and askForPresidiumStatus go out as the client sent them, because completeOption
// fills only the option part.
RMessageResponse_t RRazUvodaRestfulBusiness::update_SetAskForPresidiumStatus(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RSetAskForPresidiumStatusReq_t req;
    if (!c || !slothjson::load_from_string(msg->data, req))
        return response;
    slothjson::RAudientOption_t &o = req.refuseoption;
    completeOption(*c, o, true, false);
    slothjson::RAskForPresidiumStatusRsp_t rsp;
    try {
        slothjson::RSandripResult_t transport;
        const std::string reply =
            post(audientPath("setAskForPresidiumStatus"),
                 Q::append_query("appId", o.appId) + Q::append_query("confId", o.confId) +
                     Q::append_query("terId", req.terId) +
                     Q::append_query("askForPresidiumStatus", req.askForPresidiumStatus) +
                     Q::append_query("token", o.token),
                 transport, o.token);
        if (response_success(transport)) {
            const Json::Value root = Q::parse_reply_object(reply);
            readResult(root, rsp.result);
            // The value read here is overwritten below on success, but the call still matters: a
            // data object without a readable switch throws and turns the whole answer into a
            // failure.
            readSwitch(root, rsp);
        }
    } catch (...) {
        // An answer that does not read to its end is no answer: what was read of it
        // before its bad field does not go out under the service's "200".
        rsp = decltype(rsp)();
        rsp.result = handle_exception(std::current_exception());
    }
    // On success the requested text becomes a number: "1" gives 1, anything else, such as "0", ""
    // or "true", gives 0. It must be set before both the cache update and the JSON below, so that
    // they carry the same value.
    if (rsp.result.code == "200") {
        // The switch is what was asked for, whatever the reply says.
        rsp.askForPresidiumStatus = req.askForPresidiumStatus == "1" ? 1 : 0;
        c->updateAskForPresidiumStatus(rsp);
    } else {
        rsp.result.des = getErrorMessage(rsp.result.errorCode);
    }
    response.data = jsonOf(rsp);
    return response;
}

// Accepts or refuses the users in userIds. Unlike its neighbours it has no early return: with no
// cache or an unreadable request it falls through and returns a default status as JSON, with
// eParamError still set.
RMessageResponse_t RRazUvodaRestfulBusiness::update_AcceptToPresidium(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::AcceptToPresidium_t req;
    slothjson::RResult_t status;
    if (c && slothjson::load_from_string(msg->data, req)) {
        // The credentials sit directly in this request and not in an option part, so
        // completeOption does not fit and its fill-if-empty rule is repeated here.
        if (req.appId.empty())
            req.appId = c->selectRestfulLoginReq().appid;
        if (req.token.empty())
            req.token = c->selectRestfulLoginRsp().token;
        if (req.confid.empty())
            req.confid = c->selectRestfulJoinMeetingRsp().confid;
        try {
            slothjson::RSandripResult_t transport;
            // bAccept chooses only the last path segment; both paths get the same query.
            const std::string reply = post(
                audientPath(req.bAccept ? "acceptToPresidium" : "refuseToPresidium"),
                Q::append_query("appId", req.appId) + Q::append_query("terId", req.terId) +
                    Q::append_query("userIds", req.userIds) +
                    Q::append_query("confId", req.confid) + Q::append_query("token", req.token),
                transport, req.token);
            if (response_success(transport))
                Q::parse_response_json2rmessage(reply, status);
        } catch (...) {
            handle_exception(std::current_exception());
        }
        // The audience manager applies an acceptance only on success: the
        // service's own verdict decides it.
        if (status.isok)
            response.result.code = RMessage::eNoError;
    }
    response.data = jsonOf(status);
    return response;
}

// Fetches the audience, turns each entry into an RAudientItem_t and hands the list to the cache on
// "200". confId is not filled from the stored join here, so an empty one stays empty.
RMessageResponse_t RRazUvodaRestfulBusiness::get_askForAudientList(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RAudientListReq_t req;
    if (!c || !slothjson::load_from_string(msg->data, req))
        return response;
    slothjson::RAudientOption_t &o = req.audientlistoption;
    completeOption(*c, o, false, false);
    slothjson::RAudientListRsp_t rsp;
    try {
        slothjson::RSandripResult_t transport;
        const std::string reply =
            post(audientPath("list"),
                 Q::append_query("appId", o.appId) + Q::append_query("confId", o.confId) +
                     Q::append_query("terId", req.terId) + Q::append_query("token", o.token),
                 transport, o.token);
        if (response_success(transport)) {
            const Json::Value root = Q::parse_reply_object(reply);
            readResult(root, rsp.result);
            // A reply without a data object, or whose list is no array, does not fail in the
            // checks below: the member list is then empty and the service's code alone decides the
            // outcome.
            Json::Value data;
            if (Q::parse_json_field(root, "data", data) && data.isObject()) {
                Json::Value list;
                if (Q::parse_json_field(data, "list", list) && list.isArray()) {
                    for (const Json::Value &e : list) {
                        // An entry that is no object is dropped without failing the rest of the
                        // list.
                        if (!e.isObject())
                            continue;
                        slothjson::RAudientItem_t item;
                        auto &s = item.state;
                        Q::parse_json_field(e, "joinTime", s.joinTime);
                        Q::parse_json_field(e, "terName", s.terName);
                        Q::parse_json_field(e, "isHandup", s.isHandup);
                        Q::parse_json_field(e, "deviceInfo", s.deviceInfo);
                        Q::parse_json_field(e, "clientType", s.clientType);
                        Q::parse_json_field(e, "userId", s.userId);
                        Q::parse_json_field(e, "casToken", s.casToken);
                        Q::parse_json_field(e, "casId", s.casId);
                        // The id is drawn from RRazUvodaCache on this side and is not read from
                        // the reply. One is drawn for each kept entry, so dropped entries use none
                        // up.
                        item.id = static_cast<int>(RRazUvodaCache::getNewAudientId());
                        rsp.memberlist.push_back(item);
                    }
                }
                // Taken from the reply, not from the size of memberlist. If one of 3 entries is no
                // object, memberlist has 2 members while a count of 3 in the reply stays 3.
                Q::parse_json_field(data, "count", rsp.count);
            }
        }
    } catch (...) {
        // An answer that does not read to its end is no answer: what was read of it
        // before its bad field does not go out under the service's "200".
        rsp = decltype(rsp)();
        rsp.result = handle_exception(std::current_exception());
    }
    // The bus answer follows the service's verdict: the audience list's
    // relay to the window reports it.
    if (rsp.result.code == "200") {
        // Reached only under "200". Under another code a member list that was already read still
        // goes out in data, but the cache is not touched.
        c->updateAudientList(rsp);
        response.result.code = RMessage::eNoError;
    } else
        rsp.result.des = getErrorMessage(rsp.result.errorCode);
    response.data = jsonOf(rsp);
    return response;
}

} // namespace Zq::RRtc
