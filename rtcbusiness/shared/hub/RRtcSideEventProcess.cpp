#include "rtcbusiness/shared/hub/RRtcSideEventProcess.h"

#include "rtcbusiness/shared/hub/RMessageTool.h"

#include <cstring>

using slothjson::RMessage_t;
using slothjson::RMessageResponse_t;
using Zq::RMessage::RMessageTool;
using Manager = Zq::RRtc::RRestfulManagerCalls::Manager;

namespace Zq::RRtc {

namespace {

struct Row
{
    const char *topic;
    Manager manager;
    const char *operation; // null: answered 103 without a call
};

// Get, first equal topic wins.
const Row kGetRows[] = {
    {"rrazuvoda:live:lives", Manager::Lives, "getLives"},
    {"rrazuvoda:live:lives:id", Manager::Lives, nullptr},
    {"rrazuvoda:live:lives:id:start_time", Manager::Lives, nullptr},
    {"rrazuvoda:live:lives:id:chairman", Manager::Lives, nullptr},
    {"rrazuvoda:live:lives:id:info", Manager::Lives, nullptr},
    {"rrazuvoda:live:lives:id:subject", Manager::Lives, nullptr},
    {"rrazuvoda:live:lives:id:relative_url", Manager::Lives, nullptr},
    {"rrazuvoda:live:lives:id:url", Manager::Lives, nullptr},
    {"rrazuvoda:live:lives:id:conf_id", Manager::Lives, nullptr},
    {"rrazuvoda:live:lives:id:is_public", Manager::Lives, nullptr},
    {"rrazuvoda:live:lives:id:pwd", Manager::Lives, nullptr},
    {"rrazuvoda:live:lives:id:playing_status", Manager::Lives, nullptr},
    {"rrazuvoda:live:lives:id:domain", Manager::Lives, "getLoginDomain"},
    {"conferences:meetlist:id:detial", Manager::ConferenceList, "getConferenceDetial"},
    {"conferences:meetlist:voteList", Manager::ConferenceList, "setVoteInfo"},
    {"conferences:meetlist:CreateVote", Manager::ConferenceList, "setVoteInfo"},
    {"rrazuvoda:dictionary:dictionarys", Manager::ConferenceList, "getCommonInterface"},
    {"rrazuvoda:config:company", Manager::ConferenceList, "getCommonInterface"},
    {"rrazuvoda:sign:start", Manager::ConferenceList, "getCommonInterface"},
    {"rrazuvoda:sign:stop", Manager::ConferenceList, "getCommonInterface"},
    {"rrazuvoda:sign:signlists", Manager::ConferenceList, "getCommonInterface"},
    {"rrazuvoda:sign:details", Manager::ConferenceList, "getCommonInterface"},
    {"rrazuvoda:sign:add", Manager::ConferenceList, "getCommonInterface"},
    {"rrazuvoda:sign:state", Manager::ConferenceList, "getCommonInterface"},
    {"conferences:meetlist:meets", Manager::ConferenceList, "getConferenceList"},
    {"conferences:meetlist:id", Manager::ConferenceList, "ScheduleMeeting"},
    {"rrazuvoda:rrosters", Manager::Rosters, "getRosters"},
    {"rrazuvoda:rrosters:id", Manager::Rosters, nullptr},
    {"rrazuvoda:rrosters:id:groups", Manager::Rosters, nullptr},
    {"rrazuvoda:rrosters:id:groups:id", Manager::Rosters, nullptr},
    {"rrazuvoda:rrosters:id:groups:id:members", Manager::Rosters, "getMembers"},
    {"rrazuvoda:rrosters:id:groups:id:members:id", Manager::Rosters, "getMembersDetailInfo"},
    {"conferences:schedulemeeting:terminals", Manager::Rosters, "getTermitList"},
};

} // namespace

RRtcSideEventProcess::RRtcSideEventProcess(const RRestfulProcessWiring &wiring)
    : m_wiring(wiring)
{
    init_endpoints();
}

RRtcSideEventProcess::~RRtcSideEventProcess() = default;

void RRtcSideEventProcess::init_endpoints()
{
    set_can_process_endpoints({"rrazuvoda:live:lives",
                               "rrazuvoda:live:lives:id",
                               "rrazuvoda:live:lives:id:start_time",
                               "rrazuvoda:live:lives:id:chairman",
                               "rrazuvoda:live:lives:id:info",
                               "rrazuvoda:live:lives:id:subject",
                               "rrazuvoda:live:lives:id:relative_url",
                               "rrazuvoda:live:lives:id:url",
                               "rrazuvoda:live:lives:id:conf_id",
                               "rrazuvoda:live:lives:id:is_public",
                               "rrazuvoda:live:lives:id:pwd",
                               "rrazuvoda:live:lives:id:playing_status",
                               "conferences:meetlist:meets",
                               "conferences:meetlist:id",
                               "conferences:meetlist:id:detial",
                               "conferences:meetlist:voteList",
                               "conferences:meetlist:CreateVote",
                               "rrazuvoda:rrosters",
                               "rrazuvoda:rrosters:id",
                               "rrazuvoda:rrosters:dev",
                               "rrazuvoda:rrosters:id:groups",
                               "rrazuvoda:rrosters:id:groups:dev",
                               "rrazuvoda:rrosters:id:members:dev",
                               "rrazuvoda:rrosters:id:groups:id",
                               "rrazuvoda:rrosters:id:groups:id:members",
                               "rrazuvoda:rrosters:id:groups:id:members:id",
                               "rrazuvoda:rrosters:authority",
                               "conferences:schedulemeeting:terminals",
                               "conferences:schedulemeeting:terminalsdev",
                               "conferences:schedulemeeting:addressbook",
                               "conferences:invite:terminalsinvite",
                               "rrazuvoda:sign:start",
                               "rrazuvoda:sign:stop",
                               "rrazuvoda:sign:signlists",
                               "rrazuvoda:sign:details",
                               "rrazuvoda:sign:add",
                               "rrazuvoda:sign:state",
                               "rrazuvoda:dictionary:dictionarys",
                               "rrazuvoda:config:company"});
}

RMessageResponse_t RRtcSideEventProcess::call(Manager manager, const char *operation,
                                              RMessage_t *msg)
{
    bool handled = false;
    RMessageResponse_t response;
    if (m_wiring.managers)
        response = m_wiring.managers->call(manager, operation, msg, handled);
    return handled ? response : RMessageTool::make_code_response(*msg, RMessage::eNonSupport, "");
}

RMessageResponse_t RRtcSideEventProcess::get(RMessage_t *msg)
{
    const std::string &ep = msg->header.endpoint;
    for (const Row &row : kGetRows) {
        if (ep != row.topic)
            continue;
        if (!row.operation)
            break;
        return call(row.manager, row.operation, msg);
    }
    if (ep == "conferences:schedulemeeting:addressbook") {
        // The invitation update answers nothing; the reply is 103 either way.
        call(Manager::Rosters, "update_invite", msg);
    }
    return RMessageTool::make_code_response(*msg, RMessage::eNonSupport, std::string());
}

RMessageResponse_t RRtcSideEventProcess::update(RMessage_t *msg)
{
    const std::string &ep = msg->header.endpoint;
    if (ep == "conferences:meetlist:id")
        return call(Manager::ConferenceList, "updateConference", msg);
    if (ep == "conferences:invite:terminalsinvite") {
        // The address book's verdict is the answer (an invitation that was
        // never queued is no success); the data stays empty.
        const RMessageResponse_t reply = call(Manager::Rosters, "terminals_invite", msg);
        return RMessageTool::make_code_response(*msg, reply.result.code, std::string());
    }
    return RMessageTool::make_code_response(*msg, RMessage::eNonSupport, std::string());
}

RMessageResponse_t RRtcSideEventProcess::remove(RMessage_t *msg)
{
    if (msg->header.endpoint == "conferences:meetlist:id")
        return call(Manager::ConferenceList, "deleteConference", msg);
    return RMessageTool::make_code_response(*msg, RMessage::eNonSupport, std::string());
}

} // namespace Zq::RRtc
