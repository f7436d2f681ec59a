// Live list and live address.

#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"

#include "messages/RLivesRequest_t.h"
#include "messages/RLives_Response_t.h"
#include "messages/RRtcLiveUrl_t.h"
#include "messages/RSandripGetLiveUrlRsp_t.h"
#include "platform/corelib/RLog.h"
#include "restclient/operations/RestfulPaths.h"
#include "restclient/operations/ZQSandripParmMake.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;

namespace Zq::RRtc {

// Two conditions have to hold for a 200: post() reports a successful transport, and the decoded
// body says isSuccess. The live record is sent as data whatever the outcome.
RMessageResponse_t RRazUvodaRestfulBusiness::get_LivesInfo(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RLivesRequest_t req;
    slothjson::RLives_Response_t lives;
    // Stays false unless the body was decoded and says success, so an early failure needs no
    // handling of its own.
    bool ok = false;
    if (!c || !slothjson::load_from_string(msg->data, req)) {
        response.result.code = 1001;
    } else {
        // Values in the request take precedence; application id and token are filled in from the
        // stored login separately.
        if (req.head.appId.empty())
            req.head.appId = c->selectRestfulLoginReq().appid;
        if (req.head.token.empty())
            req.head.token = c->selectRestfulLoginRsp().token;
        try {
            // The protocol is fixed at "0" for the list, while get_live_url passes on the one from
            // its request.
            const std::string body = RSandripTool::append_query("token", req.head.token) +
                                     RSandripTool::append_query("appId", req.head.appId) +
                                     RSandripTool::append_query("protocol", "0");
            // Kept apart from the live record, whose own isSuccess is judged only after the
            // exchange has worked.
            slothjson::RSandripResult_t transport;
            const std::string reply =
                post(c->selectRestfulLoginDomain(), RestfulPaths::V3::liveList(), body, transport);
            if (response_success(transport)) {
                // The record starts out successful, so an answer that does
                // not decode would otherwise pass for an empty live list and
                // replace the good one.
                if (slothjson::load_from_string(reply, lives))
                    ok = lives.isSuccess;
                else
                    rtraceLog(3,
                              "RRazUvodaRestfulBusiness::get_LivesInfo::answer of {0} bytes "
                              "does not decode, refused",
                              reply.size());
            }
        } catch (...) {
            // The returned result is not used: ok is still false, which leaves the response at its
            // error code.
            handle_exception(std::current_exception());
        }
    }
    // The text is chosen by the code the response already holds: 1001 for a request that was not
    // sent, the eParamError code for the other failures.
    if (ok)
        response.result.code = 200;
    else
        response.result.des = getErrorMessage(static_cast<int>(response.result.code));
    std::string text;
    slothjson::dump_to_string(lives, text);
    response.data = text;
    return response;
}

slothjson::RLives_t RRazUvodaRestfulBusiness::get_LivesInfoV2(const slothjson::RLivesRequest_t &)
{
    return slothjson::RLives_t();
}

// Asks for the stream address of one live. The address is nested in the answer's data object, so
// it is copied only after both levels were found.
RMessageResponse_t RRazUvodaRestfulBusiness::get_live_url(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    // This record type carries the request here: confId, liveId, livePwd, protocol and useSSL come
    // from the asker, appId and token may be left empty.
    slothjson::RSandripGetLiveUrlRsp_t req;
    // Returns before anything is sent, and data stays without a record.
    if (!c || !slothjson::load_from_string(msg->data, req))
        return response;
    // Declared outside the try block, because it is written to data after an exception as well.
    slothjson::RRtcLiveUrl_t url;
    try {
        // The defaults have to be in place before the body is built from these fields.
        if (req.appId.empty())
            req.appId = c->selectRestfulLoginReq().appid;
        if (req.token.empty())
            req.token = c->selectRestfulLoginRsp().token;
        // The service must be told which live is meant; the live password
        // travels only as its digest.
        const std::string body =
            RSandripTool::append_query("token", req.token) +
            RSandripTool::append_query("appId", req.appId) +
            RSandripTool::append_query("protocol", req.protocol) +
            RSandripTool::append_query("useSSL", req.useSSL) +
            RSandripTool::append_query("confId", req.confId) +
            RSandripTool::append_query("signId",
                                       ZQSandripParmMake::liveSignId(req.liveId, req.livePwd));
        // Both the target and the API path are derived from this one address.
        const std::string base = c->selectRestfulLoginDomain();
        slothjson::RSandripResult_t transport;
        const std::string reply =
            post(base, RSandripTool::make_api_path(base, "/live/streamAddr"), body, transport);
        if (response_success(transport)) {
            const Json::Value root = RSandripTool::parse_reply_object(reply);
            Json::Value data;
            // A data member that is not an object is passed over, which leaves streamAddr as
            // constructed.
            if (RSandripTool::parse_json_field(root, "data", data) && data.isObject())
                RSandripTool::parse_json_field(data, "streamAddr", url.streamAddr);
        }
    } catch (...) {
        handle_exception(std::current_exception());
    }
    // The record goes out even when no address was obtained.
    std::string text;
    slothjson::dump_to_string(url, text);
    response.data = text;
    return response;
}

} // namespace Zq::RRtc
