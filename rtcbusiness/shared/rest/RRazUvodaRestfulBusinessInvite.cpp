// Meeting password check, invitations and the dial-up capabilities.

#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"

#include "messages/RConferenceCallInvite_t.h"
#include "messages/RDialUpInvitedInfoRequest_t.h"
#include "messages/RDialUpInvitedInfo_t.h"
#include "messages/RSandripInviteOnLineReq_t.h"
#include "messages/RSandripInviteOnLineRsp_t.h"
#include "messages/RSandripInviteReq_t.h"
#include "messages/RSandripMeetinghasPwsReq_t.h"
#include "messages/RSandripMeetinghasPwsRsp_t.h"
#include "platform/corelib/RLog.h"
#include "restclient/operations/RestfulPaths.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

#include <cstdlib>

using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;
using Q = Zq::RRtc::RSandripTool;

namespace Zq::RRtc {

namespace {

// Wraps dump_to_string, which writes into an output string, so that a handler can put the JSON
// text into response.data with one expression.
template <typename T> std::string jsonOf(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// Builds the fields that update_inviteonline and update_inviteon have in common. The callers
// append msgType, companyID, callOption and jsonp themselves, because update_inviteon rewrites one
// msgType value and has to decide on it before the rest follows.
std::string inviteBody(const slothjson::RSandripInviteOnLineReq_t &r)
{
    return Q::append_query("token", r.token) + Q::append_query("appId", r.appid) +
           Q::append_query("secretKey", r.secretKey) + Q::append_query("terName", r.terName) +
           Q::append_query("terId", r.terId) + Q::append_query("confPws", r.confPws) +
           Q::append_query("confId", r.confId) + Q::append_query("participants", r.participants) +
           Q::append_query("rooms", r.rooms);
}

// Builds the form body in two parts: the fields common to a call invitation, then terminal fields
// chosen by deviceType. The field names are part of the service's interface, so a key that a case
// leaves out is left out on purpose of the selection, not filled with a blank.
std::string callInviteBody(const slothjson::RConferenceCallInvite_t &r)
{
    std::string b = Q::append_query("token", r.token) + Q::append_query("appId", r.appid) +
                    Q::append_query("secretKey", r.secrectkey) +
                    Q::append_query("confId", r.confrenceid);
    // Leaves the key out of the body when the value is empty. It appends to b by reference, so the
    // order of the calls below is the order of the fields in the body.
    const auto optional = [&b](const char *key, const std::string &value) {
        if (!value.empty())
            b += Q::append_query(key, value);
    };
    const slothjson::RConferenceCallTermInfo_t &t = r.calltermInfo;
    optional("terName", r.termname);
    optional("terId", r.trmid);
    optional("companyID", r.companyId);
    // The gateway goes out here as terminal.edgeId whatever the device type is, and the cases
    // below send the same value again as terminal.gatewayGroupId. A change to t.gateway therefore
    // reaches both keys.
    optional("terminal.edgeId", t.gateway);
    // An int has no empty state, so a zero is sent as "0" and not left out; optional() cannot be
    // used for these fields.
    const auto number = [&b](const char *key, int value) {
        b += Q::append_query(key, std::to_string(value));
    };
    // The cases differ in which terminal fields they send, so a new field has to be added to each
    // case that needs it.
    switch (t.deviceType) {
    // This is the only case that sends the video and audio protocol.
    case 0:
        number("terminal.deviceType", t.deviceType);
        b += Q::append_query("terminal.ip", t.ip);
        number("terminal.protocolType", t.protocoltype);
        optional("terminal.transport", t.transport);
        number("terminal.bandwidth", t.bandwidth);
        b += Q::append_query("terminal.videoProtocol", t.videoprotocoltype);
        b += Q::append_query("terminal.audioProtocol", t.audioprotocoltype);
        optional("terminal.gatewayGroupId", t.gateway);
        break;
    case 1:
        number("terminal.deviceType", t.deviceType);
        b += Q::append_query("terminal.ip", t.ip);
        // Conference id and password travel as one value joined by '#': id 1234 with password 56
        // gives "1234#56". The separator is written even when one of the two is empty.
        b += Q::append_query("terminal.callOption", t.mcuconfrenceid + "#" + t.mcuconferencepwd);
        number("terminal.protocolType", t.protocoltype);
        optional("terminal.transport", t.transport);
        number("terminal.bandwidth", t.bandwidth);
        optional("terminal.gatewayGroupId", t.gateway);
        break;
    // Address and bandwidth are enough here: protocolType and transport are not sent for this
    // type.
    case 2:
        number("terminal.deviceType", t.deviceType);
        b += Q::append_query("terminal.ip", t.ip);
        number("terminal.bandwidth", t.bandwidth);
        optional("terminal.gatewayGroupId", t.gateway);
        break;
    case 4:
        number("terminal.deviceType", t.deviceType);
        b += Q::append_query("terminal.ip", t.ip);
        number("terminal.protocolType", t.protocoltype);
        // Account and password go out only as a pair. An id without a password, or a password
        // without an id, sends neither key.
        if (!t.mcuconfrenceid.empty() && !t.mcuconferencepwd.empty())
            b += Q::append_query("terminal.account", t.mcuconfrenceid) +
                 Q::append_query("terminal.pwd", t.mcuconferencepwd);
        optional("terminal.gatewayGroupId", t.gateway);
        break;
    // Sends the fields of case 0 without the transport and without the video and audio protocol.
    case 5:
        number("terminal.deviceType", t.deviceType);
        b += Q::append_query("terminal.ip", t.ip);
        number("terminal.protocolType", t.protocoltype);
        number("terminal.bandwidth", t.bandwidth);
        optional("terminal.gatewayGroupId", t.gateway);
        break;
    // A device type not listed above sends no deviceType either. The body then ends with the
    // common fields and, if a gateway is set, terminal.edgeId.
    default:
        break;
    }
    return b;
}

// The answer of the password check, of both generations.
void readHasPwdAnswer(const std::string &reply, slothjson::RSandripMeetinghasPwsRsp_t &rsp)
{
    // The fields are read into the record whose result post() has already filled. The code in the
    // body thus takes the place of the transport's code, and a refusal by the service becomes
    // visible to the callers although the exchange itself worked.
    const Json::Value root = Q::parse_reply_object(reply);
    Q::parse_json_field(root, "code", rsp.result.code);
    Q::parse_json_field(root, "token", rsp.paastoken);
    Q::parse_json_field(root, "hasPwd", rsp.hasPwd);
    Q::parse_json_field(root, "confId", rsp.confid);
    // One call fills both the success flag and errorCode. update_conferencehaspws later looks up
    // the error text by that errorCode.
    Q::parse_json_fieldSuccess(root, "isSuccess", rsp.result.isSuccess, rsp.result.errorCode);
}

} // namespace

// ---- password check ----------------------------------------------------------

RMessageResponse_t RRazUvodaRestfulBusiness::update_conferencehaspws(RMessage_t *msg)
{
    // The message response is a no-error one on every path of this handler. A failed check is
    // reported inside the record in data, so the asker has to read the code there.
    RMessageResponse_t response = RMessage::RMessageTool::noerror_result(*msg);
    RRazUvodaCache *c = cache();
    slothjson::RSandripMeetinghasPwsReq_t req;
    slothjson::RSandripMeetinghasPwsRsp_t rsp;
    // Without a cache or with a request that does not decode nothing is sent. The record as
    // constructed then goes through the code check at the end like any other answer.
    if (c && slothjson::load_from_string(msg->data, req)) {
        if (req.appid.empty())
            req.appid = c->selectAppId();
        // The conference name is taken apart into number and company. Without a name the company
        // is that of the stored domains and the number stays empty, which leaves confId to name
        // the meeting.
        std::string number;
        std::string company;
        if (req.thirdconfid.empty())
            company = c->selectRestfulDomains().companyid;
        else
            parse_conf_name(req.thirdconfid, number, company);
        // Both fields are overwritten, so a company that came with the request does not survive.
        // The service gets the bare number in thirdConfId and the company in companyID.
        req.companyid = company;
        req.thirdconfid = number;
        try {
            // The same base serves as the target of post() and as input for the path, so it is
            // read once and both belong to the same service.
            const std::string base = c->selectRestfulLoginDomain();
            const std::string body =
                Q::append_query("appId", req.appid) + Q::append_query("token", req.paastoken) +
                Q::append_query("thirdConfId", req.thirdconfid) +
                Q::append_query("confId", req.confid) +
                Q::append_query("companyID", req.companyid) + Q::append_query("jsonp", req.jsonp);
            const std::string reply =
                post(base, Q::make_api_path(base, "/conference/haspwd"), body, rsp.result);
            // The body is read only after a successful transport. Otherwise rsp.result keeps what
            // post() wrote, and the failure is described from that.
            if (response_success(rsp.result))
                readHasPwdAnswer(reply, rsp);
        } catch (...) {
            // The whole result is replaced, so a "200" that was read before the exception does not
            // remain as the outcome.
            rsp.result = handle_exception(std::current_exception());
        }
    }
    // The code is text, and it is compared as text. For anything but "200" the description is
    // looked up by errorCode and replaces the one already in the result.
    if (rsp.result.code != "200")
        rsp.result.des = getErrorMessage(rsp.result.errorCode);
    response.data = jsonOf(rsp);
    return response;
}

// Works on a typed record and not on a message. It neither fills in a missing appid nor splits the
// conference name, so the caller has to pass both ready for use. The answer is read by the same
// helper as in update_conferencehaspws, but no error text is looked up.
slothjson::RSandripMeetinghasPwsRsp_t RRazUvodaRestfulBusiness::update_getconferencehaspwsV2(
    const slothjson::RSandripMeetinghasPwsReq_t &req)
{
    slothjson::RSandripMeetinghasPwsRsp_t rsp;
    try {
        RRazUvodaCache *c = cache();
        // Without a cache the base address is an empty string, and the outcome is left to post()
        // and the exception handler.
        const std::string reply = post(
            c ? c->selectRestfulLoginDomain() : std::string(), RestfulPaths::V3::hasPasswordV2(),
            Q::make_path_query_fragmentV2(std::string(), req), rsp.result);
        if (response_success(rsp.result))
            readHasPwdAnswer(reply, rsp);
    } catch (...) {
        rsp.result = handle_exception(std::current_exception());
    }
    return rsp;
}

// ---- invitations -------------------------------------------------------------

RMessageResponse_t RRazUvodaRestfulBusiness::update_inviteonline(RMessage_t *msg)
{
    // The request gets its defaults, goes out as a form body, and the service's code alone decides
    // between the two responses at the end.
    RRazUvodaCache *c = cache();
    slothjson::RSandripInviteOnLineReq_t req;
    slothjson::RSandripInviteOnLineRsp_t rsp;
    if (c && slothjson::load_from_string(msg->data, req)) {
        if (req.appid.empty())
            req.appid = c->selectAppId();
        // The stored service id fills in for a missing secret key. A key given in the request
        // takes precedence, as does its appid.
        if (req.secretKey.empty())
            req.secretKey = c->selectServiceId();
        try {
            const std::string base = c->selectRestfulLoginDomain();
            const std::string body = inviteBody(req) + Q::append_query("msgType", req.msgType) +
                                     Q::append_query("companyID", req.companyId) +
                                     Q::append_query("callOption", req.callOption) +
                                     Q::append_query("jsonp", req.jsonp);
            const std::string reply =
                post(base, Q::make_api_path(base, "/conference/inviteOnline"), body, rsp.result);
            // Only "code" is taken from the answer. It overwrites the transport's code, so a
            // refusal inside a delivered answer also leads to the error response below.
            if (response_success(rsp.result))
                Q::parse_json_field(Q::parse_reply_object(reply), "code", rsp.result.code);
        } catch (...) {
            rsp.result = handle_exception(std::current_exception());
        }
    }
    // A request that was not sent, a failed transport, an exception and a refusal by the service
    // all end here in the same eParamError response. The asker does not learn which of them it
    // was.
    if (rsp.result.code != "200")
        return RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError,
                                                          std::string());
    RMessageResponse_t response = RMessage::RMessageTool::noerror_result(*msg);
    response.data = jsonOf(rsp);
    return response;
}

// Returns the record with the code as it was received and does not turn a failure into a message
// error, so the caller must look at result.code. Defaults for appid and secretKey are not filled
// in here.
slothjson::RSandripInviteOnLineRsp_t
RRazUvodaRestfulBusiness::update_inviteonlineV2(const slothjson::RSandripInviteOnLineReq_t &req)
{
    slothjson::RSandripInviteOnLineRsp_t rsp;
    try {
        RRazUvodaCache *c = cache();
        const std::string reply = post(
            c ? c->selectRestfulLoginDomain() : std::string(), RestfulPaths::V3::inviteOnlineV2(),
            Q::make_path_query_fragmentV2(std::string(), req), rsp.result);
        if (response_success(rsp.result))
            Q::parse_json_field(Q::parse_reply_object(reply), "code", rsp.result.code);
    } catch (...) {
        // Callers get a record with a failure result and not an exception.
        rsp.result = handle_exception(std::current_exception());
    }
    return rsp;
}

// Runs like update_inviteonline, with two differences: the invitation is nested in the request as
// invite_t beside sendMsg, and msgType "6" is translated before it is sent.
RMessageResponse_t RRazUvodaRestfulBusiness::update_inviteon(RMessage_t *msg)
{
    RRazUvodaCache *c = cache();
    slothjson::RSandripInviteReq_t req;
    slothjson::RSandripInviteOnLineRsp_t rsp;
    if (c && slothjson::load_from_string(msg->data, req)) {
        // A reference and not a copy, so the defaults below are written into req itself.
        slothjson::RSandripInviteOnLineReq_t &r = req.invite_t;
        if (r.appid.empty())
            r.appid = c->selectAppId();
        if (r.secretKey.empty())
            r.secretKey = c->selectServiceId();
        try {
            const std::string base = c->selectRestfulLoginDomain();
            std::string body = inviteBody(r);
            // "6" does not reach the service as a msgType: it becomes an empty msgType with
            // inviteType "1". Another value, such as "2", goes out unchanged as msgType and
            // without inviteType.
            if (r.msgType == "6")
                body += Q::append_query("msgType", "") + Q::append_query("inviteType", "1");
            else
                body += Q::append_query("msgType", r.msgType);
            // sendMsg comes from the outer request, the other three from the nested invitation.
            body += Q::append_query("companyID", r.companyId) +
                    Q::append_query("callOption", r.callOption) +
                    Q::append_query("jsonp", r.jsonp) + Q::append_query("sendMsg", req.sendMsg);
            const std::string reply =
                post(base, Q::make_api_path(base, "/conference/invite"), body, rsp.result);
            if (response_success(rsp.result))
                Q::parse_json_field(Q::parse_reply_object(reply), "code", rsp.result.code);
        } catch (...) {
            rsp.result = handle_exception(std::current_exception());
        }
    }
    // As in update_inviteonline, one eParamError response covers every failure, and the record
    // goes out only with a "200".
    if (rsp.result.code != "200")
        return RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError,
                                                          std::string());
    RMessageResponse_t response = RMessage::RMessageTool::noerror_result(*msg);
    response.data = jsonOf(rsp);
    return response;
}

RMessageResponse_t RRazUvodaRestfulBusiness::update_inviteCallOn(RMessage_t *msg)
{
    // The error response is prepared first and is given up only for a code of 200. The failing
    // paths then need to fill in just the code and its text.
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    slothjson::RConferenceCallInvite_t req;
    // Zero means that no verdict came from the service: the request was not sent, or the exchange
    // ended in an exception.
    int code = 0;
    if (cache() && slothjson::load_from_string(msg->data, req)) {
        try {
            const std::string base = rosterDomain();
            // Two outcomes are kept apart: transport tells whether the exchange worked, status
            // what the service said in its body. The first must succeed before the second is read.
            slothjson::RSandripResult_t transport;
            const std::string reply = post(base, Q::make_api_path(base, "/terminal/invite"),
                                           callInviteBody(req), transport);
            slothjson::RResult_t status;
            if (response_success(transport))
                Q::parse_response_json2rmessage(reply, status);
            // An accepted call becomes 200, a refused one keeps the service's number: a cur_error
            // of 104 gives code 104. If the transport failed, status is evaluated as it was
            // constructed.
            code = status.isok ? 200 : status.error.cur_error;
        } catch (...) {
            handle_exception(std::current_exception());
            // Set again after the exception, because the numeric code returned to the asker does
            // not come from the exception.
            code = 0;
        }
    }
    if (code == 200)
        return RMessage::RMessageTool::noerror_result(*msg);
    // Replaces the eParamError set at the top, so the asker sees the number behind the failure and
    // the text that belongs to it.
    response.result.code = static_cast<unsigned>(code);
    response.result.des = getErrorMessage(code);
    return response;
}

int RRazUvodaRestfulBusiness::update_inviteCallonlineV2(const slothjson::RConferenceCallInvite_t &)
{
    return 3;
}

// ---- dial-up capabilities ----------------------------------------------------

RMessageResponse_t RRazUvodaRestfulBusiness::get_DialUpInvitedInfo(RMessage_t *msg)
{
    // The response starts out as a failure, and only status.isok at the end turns it into 200. A
    // path that forgets to set anything therefore reports an error.
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RDialUpInvitedInfoRequest_t req;
    slothjson::RDialUpInvitedInfo_t info;
    slothjson::RResult_t status;
    // Tells an answer with a "data" object from one without. The code alone cannot do that,
    // because a "200" may come without data.
    bool withData = false;
    if (!c || !slothjson::load_from_string(msg->data, req)) {
        response.result.code = 1001;
    } else {
        // Application id and token are taken from the stored login when the request leaves them
        // empty, each on its own.
        if (req.appid.empty())
            req.appid = c->selectRestfulLoginReq().appid;
        if (req.token.empty())
            req.token = c->selectRestfulLoginRsp().token;
        try {
            const std::string base = c->selectRestfulLoginDomain();
            const std::string body =
                Q::append_query("appId", req.appid) + Q::append_query("token", req.token) +
                Q::append_query("jsonp", req.jsonp) + Q::append_query("companyID", req.companyID) +
                Q::append_query("i18n", req.i18n) + Q::append_query("type", req.type);
            // The transport result is kept out of info, because info is sent to the asker and may
            // be stored; its result is to hold the service's own code.
            slothjson::RSandripResult_t transport;
            const std::string reply =
                post(base, Q::make_api_path(base, "/dictionary/get"), body, transport);
            if (response_success(transport)) {
                const Json::Value root = Q::parse_reply_object(reply);
                Q::parse_json_field(root, "code", info.result.code);
                Q::parse_json_fieldSuccess(root, "isSuccess", info.result.isSuccess,
                                           info.result.errorCode);
                // The verdict is copied into status, which decides on the response code. The code
                // text in info.result does not take part in that decision.
                status.isok = info.result.isSuccess;
                status.error.cur_error = info.result.errorCode;
                Json::Value data;
                // A missing "data", or one that is not an object, leaves both lists empty and
                // withData false. The stored capabilities then stay as they are.
                if (Q::parse_json_field(root, "data", data) && data.isObject()) {
                    withData = true;
                    // Appends the entries of one array of data to out. A missing key or a value
                    // that is not an array adds nothing, and an element that is not an object is
                    // skipped without dropping the others.
                    const auto items = [&data](const char *key,
                                               std::vector<slothjson::RDialUpProtocolItem_t> &out) {
                        Json::Value list;
                        if (!Q::parse_json_field(data, key, list) || !list.isArray())
                            return;
                        for (const Json::Value &e : list) {
                            if (!e.isObject())
                                continue;
                            slothjson::RDialUpProtocolItem_t item;
                            Q::parse_json_field(e, "label", item.label);
                            Q::parse_json_field(e, "value", item.value);
                            // The status is read as text and then converted: "1" gives 1, while an
                            // empty text or one that does not start with a number gives 0.
                            std::string statusText;
                            Q::parse_json_field(e, "status", statusText);
                            item.status = std::atoi(statusText.c_str());
                            out.push_back(item);
                        }
                    };
                    items("audioProtocol", info.data.audiolist);
                    items("videoProtocol", info.data.videolist);
                }
            }
        } catch (...) {
            // An answer that does not read to its end is no answer: what was read of it
            // before its bad field does not go out under the service's "200".
            info = decltype(info)();
            info.result.code = handle_exception(std::current_exception()).code;
            withData = false;
            // isSuccess may have been read as true before the bad field was met, so the flag has
            // to be taken back or the response would still become 200.
            status.isok = false;
            status.error.cur_error = 104;
        }
        // Only an answer that holds the capabilities replaces the stored ones.
        if (info.result.code == "200" && withData)
            c->updateDialUpInvitedInfoRsp(info);
    }
    // On failure the text belongs to the code set above, 1001 or eParamError, and not to the
    // service's errorCode. That one is found only in the record in data.
    if (status.isok)
        response.result.code = 200;
    else
        response.result.des = getErrorMessage(static_cast<int>(response.result.code));
    // The record goes out in either case, so the asker can read the service's result from it after
    // a failure too.
    response.data = jsonOf(info);
    return response;
}

} // namespace Zq::RRtc
