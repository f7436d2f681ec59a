// In-meeting votes: the creation page and the conference's vote list.

#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"

#include "messages/RRtcCreateVoteRequest_t.h"
#include "messages/RRtcCreateVoteResponse_t.h"
#include "messages/RRtcVoteListRequest_t.h"
#include "messages/RRtcVoteListResponse_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;
using Q = Zq::RRtc::RSandripTool;

namespace Zq::RRtc {

namespace {

void completeHead(RRazUvodaCache &c, slothjson::RRestfulRequestHead_t &h)
{
    if (h.appId.empty())
        h.appId = c.selectRestfulLoginReq().appid;
    if (h.token.empty())
        h.token = c.selectRestfulLoginRsp().token;
    if (h.secretKey.empty())
        h.secretKey = c.selectRestfulLoginReq().secretkey;
}

template <typename Data> void completeConference(RRazUvodaCache &c, Data &d)
{
    const slothjson::RSandripJoinMeetingRsp_t join = c.selectRestfulJoinMeetingRsp();
    // A meeting program joined with the login it was handed knows its
    // meeting by the number it entered (the service's own id is the main
    // program's): the polls are that meeting's. An empty id made the create
    // page refuse every poll.
    if (d.confId.empty())
        d.confId = join.confid.empty() ? join.thirdconfid : join.confid;
    if (d.daveVod.empty())
        d.daveVod = join.davevod;
    if (d.platformId.empty())
        d.platformId = join.platformId;
}

std::string headPairs(const slothjson::RRestfulRequestHead_t &h)
{
    return Q::append_query("appId", h.appId) + Q::append_query("token", h.token) +
           Q::append_query("secretKey", h.secretKey);
}

} // namespace

RMessageResponse_t RRazUvodaRestfulBusiness::getCreateVote(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RRtcCreateVoteRequest_t req;
    slothjson::RRtcCreateVoteResponse_t rsp;
    if (!c || !slothjson::load_from_string(msg->data, req)) {
        response.result.code = 1001;
    } else {
        completeHead(*c, req.head);
        completeConference(*c, req.data);
        try {
            const std::string base = c->selectRestfulLoginDomain();
            slothjson::RSandripResult_t transport;
            const std::string reply =
                post(base, Q::make_api_path(base, "/vote/create_url"),
                     headPairs(req.head) + Q::append_query("confId", req.data.confId) +
                         Q::append_query("platformId", req.data.platformId) +
                         Q::append_query("daveVod", req.data.daveVod),
                     transport);
            if (response_success(transport)) {
                const Json::Value root = Q::parse_reply_object(reply);
                Q::parse_json_field(root, "code", rsp.result.code);
                Q::parse_json_fieldSuccess(root, "isSuccess", rsp.result.isSuccess,
                                           rsp.result.errorCode);
                Json::Value data;
                if (Q::parse_json_field(root, "data", data) && data.isObject())
                    Q::parse_json_field(data, "createUrl", rsp.data.createUrl);
            }
        } catch (...) {
            // An answer that does not read to its end is no answer: what was read of it
            // before its bad field does not go out under the service's "200".
            rsp.result = handle_exception(std::current_exception());
        }
    }
    if (rsp.result.code == "200") {
        std::string text;
        slothjson::dump_to_string(rsp, text);
        response.data = text;
    } else {
        response.result.des = getErrorMessage(static_cast<int>(response.result.code));
    }
    return response;
}

RMessageResponse_t RRazUvodaRestfulBusiness::getVoteList(RMessage_t *msg)
{
    RMessageResponse_t response =
        RMessage::RMessageTool::make_code_response(*msg, RMessage::eParamError, std::string());
    RRazUvodaCache *c = cache();
    slothjson::RRtcVoteListRequest_t req;
    slothjson::RRtcVoteListResponse_t rsp;
    if (!c || !slothjson::load_from_string(msg->data, req)) {
        response.result.code = 1001;
    } else {
        completeHead(*c, req.head);
        completeConference(*c, req.data);
        if (req.data.isChairman.empty())
            req.data.isChairman = c->isMaster() ? "1" : "0";
        try {
            const std::string base = c->selectRestfulLoginDomain();
            slothjson::RSandripResult_t transport;
            const std::string reply =
                post(base, Q::make_api_path(base, "/vote/list"),
                     headPairs(req.head) + Q::append_query("current", req.data.current) +
                         Q::append_query("pageSize", req.data.pageSize) +
                         Q::append_query("confId", req.data.confId) +
                         Q::append_query("isChairman", req.data.isChairman) +
                         Q::append_query("platformId", req.data.platformId) +
                         Q::append_query("daveVod", req.data.daveVod),
                     transport);
            if (response_success(transport)) {
                const Json::Value root = Q::parse_reply_object(reply);
                Q::parse_json_field(root, "code", rsp.result.code);
                // Without the flag the list counts as successful.
                if (root.isMember("isSuccess"))
                    Q::parse_json_field(root, "isSuccess", rsp.result.isSuccess);
                else
                    rsp.result.isSuccess = true;
                Q::parse_json_field(root, "errorCode", rsp.result.errorCode);
                Json::Value data;
                if (Q::parse_json_field(root, "data", data) && data.isObject()) {
                    Json::Value list;
                    if (Q::parse_json_field(data, "data", list) && list.isArray()) {
                        for (const Json::Value &e : list) {
                            if (!e.isObject())
                                continue;
                            slothjson::RRtcVoteItem_t item;
                            Q::parse_json_field(e, "surveyName", item.surveyName);
                            Q::parse_json_field(e, "opUrl", item.opUrl);
                            Q::parse_json_field(e, "voteUrl", item.voteUrl);
                            Q::parse_json_field(e, "id", item.id);
                            Q::parse_json_field(e, "createDate", item.createDate);
                            Q::parse_json_field(e, "answerStatus", item.answerStatus);
                            Q::parse_json_field(e, "surveyState", item.surveyState);
                            rsp.data.votelist.push_back(item);
                        }
                    }
                    Q::parse_json_field(data, "token", rsp.data.token);
                }
            }
        } catch (...) {
            // An answer that does not read to its end is no answer: what was read of it
            // before its bad field does not go out under the service's "200".
            rsp.result = handle_exception(std::current_exception());
        }
    }
    if (rsp.result.code == "200") {
        std::string text;
        slothjson::dump_to_string(rsp, text);
        response.data = text;
    } else {
        response.result.des = getErrorMessage(static_cast<int>(response.result.code));
    }
    return response;
}

} // namespace Zq::RRtc
