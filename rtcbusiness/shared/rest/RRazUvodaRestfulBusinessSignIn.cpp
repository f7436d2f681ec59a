// In-meeting sign-in: start, stop, list, signers, sign in and state.

#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"

#include "messages/RRSignAddReOptions_t.h"
#include "messages/RRSignDetailReOptions_t.h"
#include "messages/RRSignListReOptions_t.h"
#include "messages/RRSignStartReOptions_t.h"
#include "messages/RRSignStart_Response_t.h"
#include "messages/RRSignStateReOptions_t.h"
#include "messages/RRSignState_Response_t.h"
#include "messages/RRSignStopReOptions_t.h"
#include "messages/RRSignStop_Response_t.h"
#include "messages/RRSignadd_Response_t.h"
#include "messages/RSignDetail_Response_t.h"
#include "messages/RSignList_Response_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

#include <json/writer.h>

using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;
using Q = Zq::RRtc::RSandripTool;

namespace Zq::RRtc {

namespace {

// Takes the service's own verdict out of a reply root. The code text lands in r.code, while
// isSuccess goes through a helper that is handed both the flag and r.errorCode. finish later looks
// up the error text by that errorCode, so a reply whose result is not read here has no service
// error to explain.
void readResult(const Json::Value &root, slothjson::RSandripResult_t &r)
{
    Q::parse_json_field(root, "code", r.code);
    Q::parse_json_fieldSuccess(root, "isSuccess", r.isSuccess, r.errorCode);
}

// Appends the usable entries of object's userList to out without clearing it, so callers pass the
// empty vector of a fresh record. A userList that is missing or is not an array leaves out as it
// was and is not treated as an error.
void readUsers(const Json::Value &object, std::vector<slothjson::RSignUser_t> &out)
{
    Json::Value list;
    if (!Q::parse_json_field(object, "userList", list) || !list.isArray())
        return;
    for (const Json::Value &e : list) {
        // An element that is not an object is passed over instead of ending the read: [user, 5,
        // user] gives two users.
        if (!e.isObject())
            continue;
        // A new record for each element keeps a name or time from carrying over into a later entry
        // that lacks it.
        slothjson::RSignUser_t user;
        Q::parse_json_field(e, "userName", user.userName);
        Q::parse_json_field(e, "signTime", user.signTime);
        out.push_back(user);
    }
}

// Goes from the role to a terminal id and from there to that terminal's state, so the name is the
// one the cache holds at the moment of the call.
std::string nickNameOf(RRazUvodaCache &c, eTerminalType role)
{
    return c.termState(c.selectConfTermIdByType(role)).nickName();
}

// The credentials and conference fields every sign-in request shares.
template <typename Req> void completeCommon(RRazUvodaCache &c, Req &req, const std::string &key)
{
    // Each field here is filled in just when the request left it blank, so a value sent by the
    // caller wins. The appId comes from the stored login request, but the token comes from the
    // login response.
    if (req.head.appId.empty())
        req.head.appId = c.selectRestfulLoginReq().appid;
    if (req.head.token.empty())
        req.head.token = c.selectRestfulLoginRsp().token;
    // The key is a parameter because this free function has no business object to ask; callers
    // pass versionKey().
    if (req.head.secretKey.empty())
        req.head.secretKey = key;
    // One copy of the stored join response serves both fields, so daveVod and platformId cannot
    // come from two different joins.
    const slothjson::RSandripJoinMeetingRsp_t join = c.selectRestfulJoinMeetingRsp();
    if (req.daveVod.empty())
        req.daveVod = join.davevod;
    if (req.platformId.empty())
        req.platformId = join.platformId;
}

template <typename Req> void completeConfId(RRazUvodaCache &c, Req &req)
{
    // A meeting program entered with the login it was handed holds only the
    // meeting's number (the service's own id went to the main program): the
    // sign-in is that meeting's, as its polls are. An empty id had every
    // sign-in request refused.
    if (req.confId.empty()) {
        // The service's own id goes first and the meeting's number is the fallback: confid "" with
        // thirdconfid "8001" gives "8001", while confid "c5" gives "c5" whatever thirdconfid
        // holds. With both empty the request keeps its empty id.
        const slothjson::RSandripJoinMeetingRsp_t join = c.selectRestfulJoinMeetingRsp();
        req.confId = join.confid.empty() ? join.thirdconfid : join.confid;
    }
}

// Joined without logging in: the join request's credentials serve.
template <typename Req> void anonymousJoin(RRazUvodaCache &c, Req &req)
{
    // A stored login appid marks a logged-in session, whose credentials completeCommon has already
    // used for the blanks.
    if (!c.selectRestfulLoginReq().appid.empty())
        return;
    const slothjson::RSandripJoinMeetingReq_t join = c.selectRestfulJoinMeetingReq();
    // Unlike completeCommon this overwrites: without a login, an appId or token that came in the
    // request is replaced too. The secretKey is left alone. It has to run before bodyHead copies
    // the appId and before the token is handed to signExchange.
    req.head.appId = join.appid;
    req.head.token = join.token;
}

// Starts a request body from the completed head, so the completing helpers must have run by now.
// The token is left out of the body; callers give it to signExchange as a separate argument.
template <typename Req> Json::Value bodyHead(const Req &req)
{
    Json::Value body(Json::objectValue);
    body["appId"] = req.head.appId;
    body["secretKey"] = req.head.secretKey;
    return body;
}

// Common last step of the sign-in methods: adds an error text where needed and puts the whole
// typed answer, its result included, into the response as JSON. The service's verdict therefore
// travels inside data.
template <typename Rsp>
RMessageResponse_t finish(RRazUvodaRestfulBusiness &b, RMessageResponse_t response, Rsp &rsp)
{
    // The code is compared as text, and the message is looked up by errorCode rather than by code.
    // Both readResult and handle_exception supply a result, so refusals and exceptions get their
    // text at this one place.
    if (rsp.result.code != "200")
        rsp.result.des = b.getErrorMessage(rsp.result.errorCode);
    std::string text;
    slothjson::dump_to_string(rsp, text);
    response.data = text;
    return response;
}

} // namespace

// Posts one sign-in body to the login domain and returns the raw reply text. How the transport
// went is reported through transport, which callers check before they parse the reply. Exceptions
// are not caught here; the callers' try blocks turn them into a result.
std::string RRazUvodaRestfulBusiness::signExchange(const std::string &suffix,
                                                   const Json::Value &body,
                                                   const std::string &token,
                                                   slothjson::RSandripResult_t &transport)
{
    RRazUvodaCache *c = cache();
    // Without a cache the base is an empty string, so the pointer is not followed.
    const std::string base = c ? c->selectRestfulLoginDomain() : std::string();
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "   ";
    writer["emitUTF8"] = true;
    return post(base, Q::make_api_path(base, suffix), token, Json::writeString(writer, body),
                transport, true, true);
}

// Declares response, c and req in the calling method and returns from that method when there is no
// cache or the message does not decode. It expands to several statements, so it must stand at the
// top of a body and not under an unbraced if. It expects a parameter named msg that points to a
// message, since msg is followed before any check. The response is built first so that the early
// return already carries the parameter error.
#define ZQ_SIGN_PROLOGUE(Req)                                                                      \
    RMessageResponse_t response =                                                                  \
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());    \
    RRazUvodaCache *c = cache();                                                                   \
    Req req;                                                                                       \
    if (!c || !slothjson::load_from_string(msg->data, req))                                        \
        return response;

// Starts a sign-in for the meeting and hands back the signId of the new one. Blanks are completed
// from the cache first, then the body is built, posted and read.
RMessageResponse_t RRazUvodaRestfulBusiness::get_signStartRestful(RMessage_t *msg)
{
    ZQ_SIGN_PROLOGUE(slothjson::RRSignStartReOptions_t)
    completeCommon(*c, req, versionKey());
    completeConfId(*c, req);
    // A blank chair name becomes the nickname of the terminal that has the chair role now.
    if (req.chairName.empty())
        req.chairName = nickNameOf(*c, eTerminalType_Chair);
    anonymousJoin(*c, req);
    slothjson::RRSignStart_Response_t rsp;
    try {
        Json::Value body = bodyHead(req);
        body["confId"] = req.confId;
        body["chairName"] = req.chairName;
        body["duration"] = req.duration;
        body["platformId"] = req.platformId;
        body["daveVod"] = req.daveVod;
        body["description"] = req.description;
        slothjson::RSandripResult_t transport;
        const std::string reply = signExchange("/sign/start", body, req.head.token, transport);
        // The reply is parsed just when the transport succeeded; otherwise rsp keeps its initial
        // values and goes straight to finish.
        if (response_success(transport)) {
            const Json::Value root = Q::parse_reply_object(reply);
            readResult(root, rsp.result);
            Json::Value data;
            // The signId is optional: a refusal whose data is missing or null still delivers its
            // result, with signId left at its initial value.
            if (Q::parse_json_field(root, "data", data) && data.isObject())
                Q::parse_json_field(data, "signId", rsp.signId);
        }
    } catch (...) {
        // An answer that does not read to its end is no answer: what was read of it
        // before its bad field does not go out under the service's "200".
        rsp = decltype(rsp)();
        // The result is set after the reset; in the other order the reset would wipe the error.
        rsp.result = handle_exception(std::current_exception());
    }
    return finish(*this, response, rsp);
}

// Stops the meeting's sign-in. The request names the meeting and no signId, and the verdict is all
// that is read from the reply.
RMessageResponse_t RRazUvodaRestfulBusiness::get_signStopRestful(RMessage_t *msg)
{
    ZQ_SIGN_PROLOGUE(slothjson::RRSignStopReOptions_t)
    completeCommon(*c, req, versionKey());
    completeConfId(*c, req);
    anonymousJoin(*c, req);
    slothjson::RRSignStop_Response_t rsp;
    try {
        Json::Value body = bodyHead(req);
        body["confId"] = req.confId;
        body["platformId"] = req.platformId;
        body["daveVod"] = req.daveVod;
        slothjson::RSandripResult_t transport;
        const std::string reply = signExchange("/sign/stop", body, req.head.token, transport);
        if (response_success(transport))
            readResult(Q::parse_reply_object(reply), rsp.result);
    } catch (...) {
        // An answer that does not read to its end is no answer: what was read of it
        // before its bad field does not go out under the service's "200".
        rsp = decltype(rsp)();
        rsp.result = handle_exception(std::current_exception());
    }
    return finish(*this, response, rsp);
}

// Fetches the sign-in records of a meeting, each with the users nested in it. confReportId and
// queryDetail go out as the caller sent them, with no value from the cache behind them.
RMessageResponse_t RRazUvodaRestfulBusiness::get_signListsRestful(RMessage_t *msg)
{
    ZQ_SIGN_PROLOGUE(slothjson::RRSignListReOptions_t)
    completeCommon(*c, req, versionKey());
    completeConfId(*c, req);
    anonymousJoin(*c, req);
    slothjson::RSignList_Response_t rsp;
    try {
        Json::Value body = bodyHead(req);
        body["confId"] = req.confId;
        body["confReportId"] = req.confReportId;
        body["queryDetail"] = req.queryDetail;
        body["platformId"] = req.platformId;
        body["daveVod"] = req.daveVod;
        slothjson::RSandripResult_t transport;
        const std::string reply = signExchange("/sign/list", body, req.head.token, transport);
        if (response_success(transport)) {
            const Json::Value root = Q::parse_reply_object(reply);
            readResult(root, rsp.result);
            Json::Value data;
            Json::Value list;
            // The checks run from outside in, so signList is looked up just in a data that is an
            // object. A reply without a list still delivers its result, with an empty group_list.
            if (Q::parse_json_field(root, "data", data) && data.isObject() &&
                Q::parse_json_field(data, "signList", list) && list.isArray()) {
                for (const Json::Value &e : list) {
                    if (!e.isObject())
                        continue;
                    // The record is declared inside the loop, so its user_list starts empty, which
                    // readUsers relies on because it appends.
                    slothjson::RSignRecord_t entry;
                    Q::parse_json_field(e, "chairName", entry.chairName);
                    Q::parse_json_field(e, "description", entry.description);
                    Q::parse_json_field(e, "startTime", entry.startTime);
                    Q::parse_json_field(e, "endTime", entry.endTime);
                    Q::parse_json_field(e, "currentTime", entry.currentTime);
                    Q::parse_json_field(e, "signId", entry.signId);
                    Q::parse_json_field(e, "duration", entry.duration);
                    Q::parse_json_field(e, "signCount", entry.signCount);
                    Q::parse_json_field(e, "currentSign", entry.currentSign);
                    readUsers(e, entry.user_list);
                    // Added after all its fields are read. If a later element throws, the catch
                    // block discards the records gathered before it as well.
                    rsp.group_list.push_back(entry);
                }
            }
        }
    } catch (...) {
        // An answer that does not read to its end is no answer: what was read of it
        // before its bad field does not go out under the service's "200".
        rsp = decltype(rsp)();
        rsp.result = handle_exception(std::current_exception());
    }
    return finish(*this, response, rsp);
}

// Fetches the signers of one sign-in. The signId picks it and no confId is sent, so completeConfId
// is not called here; an empty signId is passed on unchanged.
RMessageResponse_t RRazUvodaRestfulBusiness::get_signDetailRestful(RMessage_t *msg)
{
    ZQ_SIGN_PROLOGUE(slothjson::RRSignDetailReOptions_t)
    completeCommon(*c, req, versionKey());
    anonymousJoin(*c, req);
    slothjson::RSignDetail_Response_t rsp;
    try {
        Json::Value body = bodyHead(req);
        body["signId"] = req.signId;
        body["platformId"] = req.platformId;
        body["daveVod"] = req.daveVod;
        slothjson::RSandripResult_t transport;
        const std::string reply = signExchange("/sign/detail", body, req.head.token, transport);
        if (response_success(transport)) {
            const Json::Value root = Q::parse_reply_object(reply);
            readResult(root, rsp.result);
            Json::Value data;
            // Here userList sits directly in data, whereas the list answer carries one in each of
            // its records.
            if (Q::parse_json_field(root, "data", data) && data.isObject())
                readUsers(data, rsp.user_list);
        }
    } catch (...) {
        // An answer that does not read to its end is no answer: what was read of it
        // before its bad field does not go out under the service's "200".
        rsp = decltype(rsp)();
        rsp.result = handle_exception(std::current_exception());
    }
    return finish(*this, response, rsp);
}

// Signs a participant in to the meeting's sign-in. The reply is read for its verdict alone.
RMessageResponse_t RRazUvodaRestfulBusiness::get_signAddRestful(RMessage_t *msg)
{
    ZQ_SIGN_PROLOGUE(slothjson::RRSignAddReOptions_t)
    completeCommon(*c, req, versionKey());
    completeConfId(*c, req);
    // A blank user name becomes the nickname of the own terminal, where the start request takes
    // the chair's.
    if (req.userName.empty())
        req.userName = nickNameOf(*c, eTerminalType_Own);
    anonymousJoin(*c, req);
    slothjson::RRSignadd_Response_t rsp;
    try {
        Json::Value body = bodyHead(req);
        body["confId"] = req.confId;
        body["userName"] = req.userName;
        body["platformId"] = req.platformId;
        body["daveVod"] = req.daveVod;
        slothjson::RSandripResult_t transport;
        const std::string reply = signExchange("/sign/add", body, req.head.token, transport);
        if (response_success(transport))
            readResult(Q::parse_reply_object(reply), rsp.result);
    } catch (...) {
        // An answer that does not read to its end is no answer: what was read of it
        // before its bad field does not go out under the service's "200".
        rsp = decltype(rsp)();
        rsp.result = handle_exception(std::current_exception());
    }
    return finish(*this, response, rsp);
}

// Asks for the current state of the meeting's sign-in. The caller's type goes out unchanged, and
// the reply's data becomes stateDetail.
RMessageResponse_t RRazUvodaRestfulBusiness::get_signStateRestful(RMessage_t *msg)
{
    ZQ_SIGN_PROLOGUE(slothjson::RRSignStateReOptions_t)
    completeCommon(*c, req, versionKey());
    completeConfId(*c, req);
    anonymousJoin(*c, req);
    slothjson::RRSignState_Response_t rsp;
    try {
        Json::Value body = bodyHead(req);
        body["confId"] = req.confId;
        body["type"] = req.type;
        body["platformId"] = req.platformId;
        body["daveVod"] = req.daveVod;
        slothjson::RSandripResult_t transport;
        const std::string reply = signExchange("/sign/getStatus", body, req.head.token, transport);
        if (response_success(transport)) {
            const Json::Value root = Q::parse_reply_object(reply);
            readResult(root, rsp.result);
            Json::Value data;
            if (Q::parse_json_field(root, "data", data) && data.isObject()) {
                // A reference, so the reads below write straight into rsp. If one of them throws,
                // the fields already set are dropped with the rest of rsp in the catch block.
                auto &s = rsp.stateDetail;
                Q::parse_json_field(data, "status", s.status);
                Q::parse_json_field(data, "chairName", s.chairName);
                Q::parse_json_field(data, "description", s.description);
                Q::parse_json_field(data, "signId", s.signId);
                Q::parse_json_field(data, "startTime", s.startTime);
                Q::parse_json_field(data, "currentTime", s.currentTime);
                Q::parse_json_field(data, "endTime", s.endTime);
                Q::parse_json_field(data, "duration", s.duration);
                Q::parse_json_field(data, "signCount", s.signCount);
                Q::parse_json_field(data, "currentSign", s.currentSign);
            }
        }
    } catch (...) {
        // An answer that does not read to its end is no answer: what was read of it
        // before its bad field does not go out under the service's "200".
        rsp = decltype(rsp)();
        rsp.result = handle_exception(std::current_exception());
    }
    return finish(*this, response, rsp);
}

#undef ZQ_SIGN_PROLOGUE

} // namespace Zq::RRtc
