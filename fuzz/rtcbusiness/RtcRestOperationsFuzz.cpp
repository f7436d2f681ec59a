// libFuzzer target over the answer readers written inline in the RTC
// business library's REST operations: the service stands in as the
// transport, which answers every exchange of an operation with the fuzzed
// text. Input: one byte picks the operation (the dispatcher's topics, then
// the operations the REST process and the other businesses call by name:
// the account's changes, the conference's password question, the dial-up
// invitation, its personal and edited information, the address book's
// terminal lists), one the HTTP status and API version; then the request's
// data, a zero byte, and the answer (without a zero byte the request data is
// "{}"). The vote list answers with exactly the objects of the service's
// list.

// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "fuzz/support/FuzzUi.h"

#include "messages/RRtcVoteListResponse_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "messages/RSandripLoginRsp_t.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"
#include "rtcbusiness/shared/rest/RSandripTool.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const char kService[] = "https://svc.fuzz.test";

// Every exchange answered with the same text; past a few exchanges an
// operation that pages on (the same answer forever) gets a time-out.
class FedBusiness : public Zq::RRtc::RRazUvodaRestfulBusiness
{
public:
    using RRazUvodaRestfulBusiness::RRazUvodaRestfulBusiness;

    std::string answer;
    long status = 200;
    int exchanges = 0;

protected:
    curlkit::CurlHttpClient::Result exchange(const curlkit::CurlHttpClient::Request &) override
    {
        curlkit::CurlHttpClient::Result r;
        if (++exchanges > 8) {
            r.curlCode = 28; // CURLE_OPERATION_TIMEDOUT
            r.error = "time-out";
            return r;
        }
        r.curlCode = 0;
        r.httpStatus = status;
        r.body = answer;
        return r;
    }
};

using Operation =
    slothjson::RMessageResponse_t (Zq::RRtc::RRazUvodaRestfulBusiness::*)(slothjson::RMessage_t *);

struct Topic
{
    const char *endpoint;
    int action;
    // Null: through the dispatcher (update()); else called by name, as the
    // REST process and the other businesses call it.
    Operation direct = nullptr;
};

using B = Zq::RRtc::RRazUvodaRestfulBusiness;

// The dispatcher's topics, with the action each row asks for.
const Topic kTopics[] = {
    {"rrazuvoda:live:lives", 0},
    {"conferences:meetlist:meets", 0},
    {"conferences:meetlist:id", 2},
    {"conferences:meetlist:id", 1},
    {"conferences:meetlist:id", 0},
    {"conferences:meetlist:id:detial", 0},
    {"rrazuvoda:rrosters", 0},
    {"rrazuvoda:rrosters:books", 0},
    {"rrazuvoda:rrosters:id:groups:page", 0},
    {"rrazuvoda:rrosters:id:members:page", 0},
    {"rrazuvoda:rrosters:dev", 0},
    {"rrazuvoda:rrosters:id:groups:dev", 0},
    {"rrazuvoda:rrosters:id:members:dev", 0},
    {"rrazuvoda:rrosters:id:groups:id:members:id", 0},
    {"rrazuvoda:rrosters:authority", 0},
    {"conferences:schedulemeeting:terminals", 0},
    {"conferences:schedulemeeting:terminalsdev", 0},
    {"conferences:schedulemeeting:addressbook", 0},
    {"conferences:invite:terminalsinvite", 0},
    {"restfuls:inviteonline", 0},
    {"rrazuvoda:rapp:login:checkversion", 0},
    {"rrazuvoda:rapp:login:updateconfig", 0},
    {"rrazuvoda:rapp:login:checkcertcode", 0},
    {"rrazuvoda:rapp:login:loginlogin", 0},
    {"conferences:invite:callonline", 0},
    {"restfuls:startmeeting", 0},
    {"restfuls:joinmeeting", 0},
    {"audiences", 0},
    {"audiences:id:handup", 0},
    {"audiences:id:cancelhandup", 0},
    {"audiences:id:askforpresidiumstatus", 0},
    {"audiences:id:handup:master", 0},
    {"audiences:id:askforpresidiumstatus", 1},
    {"audiences:id:accepthandup:master", 0},
    {"conferences:id:start", 0},
    {"conferences:id:join", 0},
    {"restfuls:dialupaudiovideocapabilitys", 0},
    {"restfuls:passwordcheckconfig", 0},
    {"restfuls:gatwaylist", 0},
    {"restfuls:edgelist", 0},
    {"conferences:meetlist:voteList", 0},
    {"conferences:meetlist:CreateVote", 0},
    {"rrazuvoda:dictionary:dictionarys", 0},
    {"rrazuvoda:config:company", 0},
    {"rrazuvoda:sign:start", 0},
    {"rrazuvoda:sign:stop", 0},
    {"rrazuvoda:sign:add", 0},
    {"rrazuvoda:sign:signlists", 0},
    {"rrazuvoda:sign:details", 0},
    {"rrazuvoda:sign:state", 0},
    {"rrazuvoda:watermark:watermarks", 0},
    {"restfuls:confnoticesubscribe", 0},
    {"restfuls:confnoticeunsubscribe", 0},
    {"restfuls:modifyuser", 1, &B::update_modifyuserinfo},
    {"restfuls:resetpassword", 1, &B::update_resetpassword},
    {"restfuls:conferencepwd", 1, &B::update_conferencehaspws},
    {"restfuls:dialupinvitedinfo", 0, &B::get_DialUpInvitedInfo},
    {"restfuls:conferences:personalinfo", 0, &B::get_persoanlConferenceInfo},
    {"restfuls:conferences:update", 1, &B::update_ConferenceInfo},
    {"rrazuvoda:rrosters:id:groups", 0, &B::get_GroupDevInfo},
    {"rrazuvoda:rrosters:id:members", 0, &B::get_MemberDevInfo},
    {"rrazuvoda:rrosters:devlist", 0, &B::get_RostersDevInfo},
};

// The objects of the answer's list ("data" of its "data"), read as the
// business reads the answer; -1 when the answer is no such list.
int listedVotes(const std::string &answer)
{
    const Json::Value root = Zq::RRtc::RSandripTool::parse_reply_object(answer);
    const Json::Value &data = root["data"];
    if (!data.isObject())
        return -1;
    const Json::Value &list = data["data"];
    if (!list.isArray())
        return -1;
    int objects = 0;
    for (const Json::Value &e : list)
        objects += e.isObject() ? 1 : 0;
    return objects;
}

// A user logged in to the service, in a conference; set again before every
// input, as an operation may change it (a login stores its answer).
struct Hub
{
    Hub() { ctrl.setDaveVOCallback(&ui); }
    void logIn()
    {
        slothjson::RSandripDoamins_t domains;
        domains.addr = kService;
        cache.updateRestfulDomains(domains);
        cache.updateRestfulLoginDomain(kService);
        slothjson::RSandripLoginReq_t req;
        req.account = "bo";
        req.appid = "app";
        cache.updateRestfulLoginReq(req);
        slothjson::RSandripLoginRsp_t rsp;
        rsp.token = "t";
        rsp.suid = 77;
        cache.updateRestfulLoginRsp(rsp);
        slothjson::RSandripJoinMeetingRsp_t join;
        join.confid = "C1";
        join.userId = "77";
        cache.updateRestfulJoinMeetingRsp(join);
    }
    Zq::RRtc::RRazUvodaCache cache;
    Zq::RRtc::RRtcMasterControl ctrl{&cache};
    fuzzsupport::FuzzUi ui;
    FedBusiness business{Zq::RRtc::RRtcBusinessConfig(&ctrl)};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    static Hub *hub = new Hub;
    hub->logIn();
    const Topic &topic = kTopics[data[0] % (sizeof kTopics / sizeof kTopics[0])];
    static const long kStatus[] = {200, 200, 200, 404, 500};
    static const char *const kVersions[] = {"v3", "v2", "v1", ""};
    hub->business.status = kStatus[data[1] % 5];
    Zq::RRtc::RSandripTool::set_api_version(kService, kVersions[(data[1] / 5) % 4]);

    const std::string rest(reinterpret_cast<const char *>(data) + 2, size - 2);
    const std::size_t zero = rest.find('\0');
    slothjson::RMessage_t msg;
    msg.header.endpoint = topic.endpoint;
    msg.header.action = topic.action;
    msg.header.from = "client:fuzz";
    msg.header.to = "razuvoda";
    msg.data = zero == std::string::npos ? std::string("{}") : rest.substr(0, zero);
    hub->business.answer = zero == std::string::npos ? rest : rest.substr(zero + 1);
    hub->business.exchanges = 0;
    const slothjson::RMessageResponse_t response =
        topic.direct ? (hub->business.*topic.direct)(&msg) : hub->business.update(&msg);
    if (std::string(topic.endpoint) == "conferences:meetlist:voteList" && !response.data.empty()) {
        // A list handed on holds each object the service listed, no more.
        slothjson::RRtcVoteListResponse_t votes;
        if (!slothjson::load_from_string(response.data, votes))
            std::abort();
        const int listed = listedVotes(hub->business.answer);
        if (int(votes.data.votelist.size()) != (listed < 0 ? 0 : listed))
            std::abort();
    }
    return 0;
}
