// The audience requests and the move of an audience member into the room, as
// the meeting program's own hub carries them: on the meeting's REST thread,
// to the local service on 127.0.0.1, the answers back to their managers.

// The cache before any Qt header: Qt's "slots" keyword would break it.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "../../hub/tests/HubRecorders.h"
#include "messages/AcceptToPresidium_t.h"
#include "messages/RAskForPresidiumStatusRsp_t.h"
#include "messages/RAudientListRsp_t.h"
#include "messages/RBeforeJoiningOtherInfos_t.h"
#include "messages/RInviteMembers_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RSandripDoamins_t.h"
#include "messages/RSandripJoinMeetingReq_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "rtcbusiness/shared/components/RRtcLivesMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"
#include "rtcbusiness/shared/rest/RRtcMeetingRestful.h"
#include "rtcbusiness/shared/rest/RSandripTool.h"
#include "testsupport/GtestWait.h"
#include "testsupport/HttpServer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

slothjson::RMessage_t request(const char *endpoint, int action, const std::string &data)
{
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", endpoint, "razuvoda", "client", 0, action),
        data);
}

slothjson::RAudientItem_t audient(int id, const std::string &userId)
{
    slothjson::RAudientItem_t item;
    item.id = id;
    item.state.userId = userId;
    item.state.deviceInfo = "dev" + userId;
    return item;
}

// The meeting program's hub (no general REST thread of its own) over the
// local service, logged in as alice in meeting 5001.
class MeetingAudience : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RSandripTool::clear_api_versions();
        RLocalService::Options options;
        options.dataDir = m_data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(service.start(options, error)) << qPrintable(error);
        Zq::Tls::setExtraCaFile(service.caFile().toStdString());
        hub.setDaveVOCallback(&ui);
        ASSERT_EQ(hub.getRestfulThread(), nullptr);
        ASSERT_NE(hub.meetingRestful(), nullptr);
        RRazUvodaRestfulBusiness *business = hub.meetingRestful()->business();
        slothjson::RSandripDoamins_t domains;
        domains.addr = service.address().toStdString();
        auto check = request("rrazuvoda:rapp:login:checkversion", 1, json(domains));
        ASSERT_EQ(business->update(&check).result.code, 100u);
        slothjson::RSandripLoginReq_t login;
        login.account = "alice";
        login.password = "alice-local-1";
        login.appid = "local-app";
        auto in = request("rrazuvoda:rapp:login:loginlogin", 1, json(login));
        ASSERT_EQ(business->update(&in).result.code, 100u);
        slothjson::RSandripJoinMeetingRsp_t joined;
        joined.confid = "5001";
        cache.updateRestfulJoinMeetingRsp(joined);
        // She chairs the meeting.
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
        cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 7);
        service.http()->clearRequests();
    }
    void TearDown() override
    {
        hub.meetingRestful()->stop();
        hub.setDaveVOCallback(nullptr);
        service.stop();
        Zq::Tls::setExtraCaFile("");
        RSandripTool::clear_api_versions();
    }
    // The paths the service was asked, once it was asked `count` times.
    std::vector<std::string> pathsAfter(std::size_t count)
    {
        EXPECT_TRUE(service.http()->waitForRequests(count, 30000));
        std::vector<std::string> paths;
        for (const auto &r : service.http()->requests())
            paths.push_back(r.path);
        return paths;
    }
    std::string lastBody() { return service.http()->requests().back().body; }
    std::vector<std::string> audience()
    {
        std::vector<std::string> ids;
        for (const auto &item : cache.selectAudientList())
            ids.push_back(item.state.userId);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    QTemporaryDir m_data;
    RLocalService service;
    RRazUvodaCache cache;
    hubtest::RecordingUi ui;
    RRtcMasterControl hub{&cache};
};

} // namespace

TEST_F(MeetingAudience, TheChairsAnswerReachesTheServiceAndTheAudienceList)
{
    slothjson::RAudientListRsp_t list;
    list.memberlist = {audient(1, "101"), audient(2, "102"), audient(3, "103")};
    cache.updateAudientList(list);
    struct Row
    {
        const char *name;
        bool accept;
        const char *path;
        std::vector<std::string> left;
    };
    const Row rows[] = {
        {"refused", false, "/api/v3/audient/refuseToPresidium", {"101", "102", "103"}},
        {"accepted", true, "/api/v3/audient/acceptToPresidium", {"101", "103"}},
    };
    std::size_t asked = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        slothjson::AcceptToPresidium_t answer;
        answer.bAccept = row.accept;
        answer.userIds = "102";
        answer.terId = "7";
        const std::size_t pushed = ui.pushesOf("audiences:id:handup:master").size();
        EXPECT_EQ(
            hub.handleRMessage(request("audiences:id:handup:master", 1, json(answer))).result.code,
            100u);
        EXPECT_EQ(pathsAfter(++asked).back(), row.path);
        EXPECT_NE(lastBody().find("confId=5001&"), std::string::npos) << lastBody();
        // The service's answer comes back to the audience manager, which
        // applies it and reports it.
        ASSERT_TRUE(ui.waitFor([&](const std::vector<slothjson::RMessage_t> &all) {
            return std::count_if(all.begin(), all.end(), [](const slothjson::RMessage_t &m) {
                       return m.header.endpoint == "audiences:id:handup:master";
                   }) > static_cast<long>(pushed);
        }));
        slothjson::RMessageResult_t result;
        ASSERT_TRUE(slothjson::load_from_string(
            ui.pushesOf("audiences:id:handup:master").back().data, result));
        EXPECT_EQ(result.code, 100);
        EXPECT_EQ(audience(), row.left);
    }
}

TEST_F(MeetingAudience, AudienceRequestsGoToTheService)
{
    const struct
    {
        const char *endpoint;
        const char *path;
    } rows[] = {
        {"audiences:id:handup", "/api/v3/audient/askForPresidium"},
        {"audiences:id:cancelhandup", "/api/v3/audient/cancelForPresidium"},
        {"audiences:id:askforpresidiumstatus", "/api/v3/audient/setAskForPresidiumStatus"},
    };
    std::size_t asked = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.endpoint);
        EXPECT_EQ(hub.handleRMessage(request(row.endpoint, 1, "{}")).result.code, 100u);
        EXPECT_EQ(pathsAfter(++asked).back(), row.path);
    }
}

TEST_F(MeetingAudience, MovingAMemberIntoTheRoomInvitesItAtTheService)
{
    // A body that does not decode asks nothing.
    slothjson::RMessage_t garbled = request("conferences:invite:terminalsinvite", 1, "{");
    bool handled = false;
    EXPECT_EQ(
        hub.meetingRestful()
            ->call(RRestfulManagerCalls::Manager::Rosters, "terminals_invite", &garbled, handled)
            .result.code,
        104u);
    EXPECT_TRUE(handled);
    // Through the bus the invitation's verdict is the answer too.
    EXPECT_EQ(hub.handleRMessage(garbled).result.code, 104u);
    // The room-control manager's move of an audience member into the room.
    slothjson::RInviteMembers_t move;
    move.invite_type = "6";
    move.isCallOnLine = true;
    move.memberlist_t.invitationuioption_t.parorter = 2;
    slothjson::RParticipant_t member;
    member.id = 1002;
    move.memberlist_t.rparticipants_t.participants.push_back(member);
    EXPECT_EQ(hub.handleRMessage(request("conferences:invite:terminalsinvite", 1, json(move)))
                  .result.code,
              100u);
    // The invitation, then the "call online" one.
    const std::vector<std::string> paths = pathsAfter(2);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0], "/api/v3/conference/invite");
    EXPECT_EQ(paths[1], "/api/v3/conference/inviteOnline");
    const std::string invite = service.http()->requests()[0].body;
    EXPECT_NE(invite.find("participants=1002&"), std::string::npos) << invite;
    EXPECT_NE(invite.find("msgType=&inviteType=1&"), std::string::npos) << invite;
    EXPECT_NE(invite.find("confId=5001&"), std::string::npos) << invite;
}

TEST_F(MeetingAudience, ARequestTheThreadRefusesIsAnsweredAsAFailure)
{
    hub.meetingRestful()->stop();
    slothjson::AcceptToPresidium_t answer;
    answer.bAccept = true;
    answer.userIds = "102";
    EXPECT_EQ(
        hub.handleRMessage(request("audiences:id:handup:master", 1, json(answer))).result.code,
        104u);
    slothjson::RInviteMembers_t move;
    move.invite_type = "6";
    slothjson::RParticipant_t member;
    member.id = 1002;
    move.memberlist_t.rparticipants_t.participants.push_back(member);
    // The meeting's REST object reports the refusal itself; the service
    // was never asked.
    slothjson::RMessage_t invite = request("conferences:invite:terminalsinvite", 1, json(move));
    bool handled = false;
    const auto refused = hub.meetingRestful()->call(RRestfulManagerCalls::Manager::Rosters,
                                                    "terminals_invite", &invite, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(refused.result.code, 104u);
    // And the bus does not report it as done.
    const auto answered = hub.handleRMessage(invite);
    EXPECT_EQ(answered.result.code, 104u);
    EXPECT_TRUE(answered.data.empty()) << answered.data;
    EXPECT_EQ(service.http()->requestCount(), 0u);
}

TEST_F(MeetingAudience, EnteringAnAudienceConferenceAsksTheServiceForTheList)
{
    RRtcTerminalManagerSeam *terms = hub.getTermMgr();
    ASSERT_NE(terms, nullptr);
    slothjson::RAskForPresidiumStatusRsp_t asking;
    asking.askForPresidiumStatus = 1;
    cache.updateAskForPresidiumStatus(asking);
    // As the terminal process asks on entering: the switch, then the list.
    terms->get_AskForPresidiumStatus();
    terms->makeconfEnterAskAudientList(7);
    std::vector<std::string> paths = pathsAfter(2);
    ASSERT_EQ(paths.size(), 2u);
    // The list, a long load, goes on the long-timer thread and the switch on
    // the ordinary one: either may reach the service first.
    const bool listFirst = paths[0] == "/api/v3/audient/list";
    const std::string list = service.http()->requests()[listFirst ? 0 : 1].body;
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"/api/v3/audient/getAskForPresidiumStatus",
                                               "/api/v3/audient/list"}));
    EXPECT_NE(list.find("confId=5001&"), std::string::npos) << list;
    EXPECT_NE(list.find("terId=7&"), std::string::npos) << list;
    // The switch's answer is applied.
    QUENLOR_WAIT_UNTIL(cache.selectAskForPresidiumStatus().askForPresidiumStatus == 0);
}

// The long loads of the meeting (its live list, the audience list on
// entering) run on the long-timer REST thread, the presidium switch on the
// ordinary one: with the ordinary thread stopped, the switch is refused and
// the loads still reach the service.
TEST_F(MeetingAudience, TheLongLoadsGoOnTheLongTimerThread)
{
    RRtcTerminalManagerSeam *terms = hub.getTermMgr();
    ASSERT_NE(terms, nullptr);
    ASSERT_NE(hub.getLivesMgr(), nullptr);
    hub.meetingRestful()->thread()->stop();
    terms->get_AskForPresidiumStatus();
    ASSERT_TRUE(hub.getLivesMgr()->getLives(true));
    terms->makeconfEnterAskAudientList(7);
    std::vector<std::string> paths = pathsAfter(2);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/api/v3/audient/list"), paths.end());
    EXPECT_EQ(std::find(paths.begin(), paths.end(), "/api/v3/audient/getAskForPresidiumStatus"),
              paths.end());
}

// The engine's leave of a meeting the user is being moved out of into its
// audience: the meeting is asked again at the service, as an audience member,
// on the meeting's REST thread.
TEST_F(MeetingAudience, AMoveIntoTheAudienceJoinsAgainAtTheService)
{
    slothjson::RSandripJoinMeetingReq_t join;
    join.confid = "5001";
    cache.updateRestfulJoinMeetingReq(join);
    cache.updateConfActivity(eRtcConfActivity_ToAudience);
    const slothjson::RMessage_t left =
        RMessageTool::make_msg(RMessageTool::make_msg_header("conference", "conferences:id",
                                                             "razuvoda", "rtcengine", 0, 2),
                               R"({"code":0,"des":"to the audience"})");
    hub.handleRMessage(left);
    const std::vector<std::string> paths = pathsAfter(1);
    ASSERT_FALSE(paths.empty());
    EXPECT_NE(paths.front().find("join"), std::string::npos) << paths.front();
    EXPECT_NE(lastBody().find("5001"), std::string::npos) << lastBody();
}

// The audience list the chair's meeting asks for: the service lists who
// raised a hand there, the cache keeps them, and the window hears the
// answer's verdict while the room's subscribers learn the list changed.
TEST_F(MeetingAudience, TheAudienceListReachesTheCacheTheWindowAndTheRoom)
{
    hubtest::RecordingSubscriber room({RTopic::kAudiences});
    EXPECT_EQ(hub.handleRMessage(request("audiences:id:handup", 1, "{}")).result.code, 100u);
    ASSERT_EQ(pathsAfter(1).back(), "/api/v3/audient/askForPresidium");
    RRtcTerminalManagerSeam *terms = hub.getTermMgr();
    ASSERT_NE(terms, nullptr);
    terms->makeconfEnterAskAudientList(7);
    ASSERT_TRUE(room.waitForCount(1, 30000));
    EXPECT_EQ(pathsAfter(2).back(), "/api/v3/audient/list");
    // Alice (1001) asked, with her hand up.
    const std::list<slothjson::RAudientItem_t> members = cache.selectAudientList();
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members.front().state.userId, "1001");
    EXPECT_EQ(members.front().state.isHandup, "1");
    EXPECT_EQ(members.front().state.terName, "Alice");
    ASSERT_TRUE(ui.waitFor([](const std::vector<slothjson::RMessage_t> &all) {
        return std::any_of(all.begin(), all.end(), [](const slothjson::RMessage_t &m) {
            return m.header.endpoint == "audiences";
        });
    }));
    const std::vector<slothjson::RMessage_t> relays = ui.pushesOf("audiences");
    ASSERT_EQ(relays.size(), 1u);
    EXPECT_EQ(relays[0].header.to, "davevo");
    slothjson::RMessageResult_t verdict;
    ASSERT_TRUE(slothjson::load_from_string(relays[0].data, verdict)) << relays[0].data;
    EXPECT_EQ(verdict.code, 100u);
}

// The engine reports the own terminal as the new master of an audience
// conference it did not enter as master: the hub asks the service for the
// audience list (for the new chair) and for the presidium-ask switch. Other
// reports ask nothing: checked by the count once a marker asked last was
// served, since the meeting's REST thread serves its requests in order.
TEST_F(MeetingAudience, TheOwnTerminalMadeMasterOfAnAudienceConferenceAsksForTheList)
{
    const auto engineReports = [&](std::uint32_t master) {
        slothjson::RMessage_t report = RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", "conferences:id:index:master", "razuvoda",
                                          "rtcengine", 0, 1),
            R"({"value":)" + std::to_string(master) + "}");
        return hub.handleRMessage(report).result.code;
    };
    slothjson::RSandripJoinMeetingRsp_t joined;
    joined.confid = "5001";
    struct Row
    {
        const char *name;
        const char *conftype;
        bool entering;
        std::uint32_t chair;
        std::uint32_t master;
    };
    const Row silent[] = {
        {"another terminal made master", "5", false, 3, 9},
        {"the own terminal named again", "5", false, 7, 7},
        {"not an audience conference", "1", false, 3, 7},
        {"while the entry is made", "5", true, 3, 7},
    };
    for (const Row &row : silent) {
        SCOPED_TRACE(row.name);
        joined.conftype = row.conftype;
        cache.updateRestfulJoinMeetingRsp(joined);
        cache.updateJoinMeetState(row.entering);
        cache.updateConfTermIdByType(Zq::eTerminalType_Chair, row.chair);
        EXPECT_EQ(engineReports(row.master), 100u);
    }
    joined.conftype = "5";
    cache.updateRestfulJoinMeetingRsp(joined);
    cache.updateJoinMeetState(false);
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 3);
    EXPECT_EQ(engineReports(7), 100u);
    EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Chair), 7u);
    // A marker asked last (a raised hand): once it is served, so is
    // everything asked before it on the ordinary REST thread. The list goes
    // on the long-timer thread, which serves its own requests in order: once
    // the list is served, so is any list a silent row would have asked for.
    EXPECT_EQ(hub.handleRMessage(request("audiences:id:handup", 1, "{}")).result.code, 100u);
    const auto served = [&](const char *path) {
        const auto requests = service.http()->requests();
        return std::any_of(requests.begin(), requests.end(),
                           [&](const auto &r) { return r.path == path; });
    };
    std::size_t n = 1;
    while (service.http()->waitForRequests(n, 30000) &&
           !(served("/api/v3/audient/askForPresidium") && served("/api/v3/audient/list")))
        ++n;
    std::vector<std::string> paths;
    for (const auto &r : service.http()->requests())
        paths.push_back(r.path);
    ASSERT_EQ(paths.size(), 3u);
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths[0], "/api/v3/audient/askForPresidium");
    EXPECT_EQ(paths[1], "/api/v3/audient/getAskForPresidiumStatus");
    EXPECT_EQ(paths[2], "/api/v3/audient/list");
    for (const auto &r : service.http()->requests())
        if (r.path == "/api/v3/audient/list") {
            EXPECT_NE(r.body.find("confId=5001&"), std::string::npos) << r.body;
            EXPECT_NE(r.body.find("terId=7&"), std::string::npos) << r.body;
        }
}

// The same hub for the conference's own requests.
using MeetingHub = MeetingAudience;

TEST_F(MeetingHub, AJoinOfTheConferenceStateReachesTheServiceAndComesBack)
{
    slothjson::RBeforeJoiningOtherInfos_t infos;
    infos.subject = "80018001";
    infos.appid = "local-app";
    infos.paastoken = cache.selectRestfulLoginRsp().token;
    infos.nickname = "Alice";
    const auto queued = hub.handleRMessage(request("conferences:id:join", 1, json(infos)));
    EXPECT_EQ(queued.result.code, 100u);
    EXPECT_EQ(pathsAfter(1).back(), "/api/v3/conference/joinmeeting");
    EXPECT_NE(lastBody().find("thirdConfId=80018001&"), std::string::npos) << lastBody();
    // The answer comes back to the conference state, which tells the client
    // how the entry went.
    ASSERT_TRUE(ui.waitFor([](const std::vector<slothjson::RMessage_t> &all) {
        return std::any_of(all.begin(), all.end(), [](const slothjson::RMessage_t &m) {
            return m.header.endpoint == "conferences:id:join" && m.header.to == "client";
        });
    }));
    EXPECT_NE(cache.selectConfActivity(), eRtcConfActivity_Joining);
    EXPECT_EQ(cache.selectRestfulJoinMeetingRsp().thirdconfid, "80018001");
}
