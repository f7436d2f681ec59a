#include "HubRecorders.h"

#include "messages/RSandripJoinMeetingRsp_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/hub/RRtcPushMsgBusiness.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Zq::RRtc;
using hubtest::RecordingSubscriber;
using hubtest::RecordingUi;

namespace {

const std::set<std::string> kTopics = {
    "v2:razuvoda:rooms:ws",
    "v2:razuvoda:rooms:ws:msg",
    "v2:razuvoda:rooms:room:id:ctrl:sendremind",
    "v2:razuvoda:rooms:audiences:id",
    "v2:razuvoda:rooms:audiences:id:handup",
    "v2:razuvoda:rooms:audiences:id:handupResponse",
    "v2:razuvoda:rooms:roomstatesworkshop:identity",
    "v2:razuvoda:rooms:room:id:ctrl:sendvotemsg",
    "v2:razuvoda:rooms:room:id:ctrl:sendstart",
    "v2:razuvoda:rooms:room:id:ctrl:sendadd",
    "v2:razuvoda:rooms:room:id:ctrl:sendstop",
    "v2:razuvoda:rooms:room",
};

class Audience : public RRtcAudienceManagerSeam
{
public:
    int AudienceLeave(const std::string &reason) override
    {
        reasons.push_back(reason);
        return result;
    }
    std::vector<std::string> reasons;
    int result = 0;
};

std::string member(const std::string &json, const char *a, const char *b = nullptr)
{
    rapidjson::Document d;
    d.Parse(json.c_str());
    if (!d.IsObject() || !d.HasMember(a))
        return "<missing>";
    const rapidjson::Value *v = &d[a];
    if (b) {
        if (!v->IsObject() || !v->HasMember(b))
            return "<missing>";
        v = &(*v)[b];
    }
    if (v->IsString())
        return v->GetString();
    if (v->IsBool())
        return v->GetBool() ? "true" : "false";
    if (v->IsInt())
        return std::to_string(v->GetInt());
    return "<other>";
}

class PushBusinessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ctrl.setDaveVOCallback(&ui);
        ctrl.setAudienceManager(&audience);
        slothjson::RSandripJoinMeetingRsp_t join;
        join.confid = "C1";
        join.userId = "77";
        cache.updateRestfulJoinMeetingRsp(join);
    }
    void TearDown() override { ctrl.setAudienceManager(nullptr); }

    bool handle(const std::string &text)
    {
        return ctrl.getPushMsgBusiness()->handle_cloud_push_msg(text);
    }
    // "endpoint" of each push and "topic/action" of each notice, in order.
    std::vector<std::string> pushes()
    {
        std::vector<std::string> out;
        for (const auto &m : ui.pushes())
            out.push_back(m.header.endpoint + "/" + std::to_string(m.header.action));
        return out;
    }
    std::vector<std::string> notices()
    {
        std::vector<std::string> out;
        for (const auto &n : subscriber.notices())
            out.push_back(n.header.endpoint + "/" + std::to_string(n.header.action));
        return out;
    }

    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    RecordingUi ui;
    RecordingSubscriber subscriber{kTopics};
    Audience audience;
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(PushBusinessTest, DispatchByTypeAndTheCatchAll)
{
    EXPECT_FALSE(handle("not json"));
    EXPECT_FALSE(handle(R"({"data":1})"));
    EXPECT_FALSE(handle(R"(["type"])"));
    EXPECT_TRUE(pushes().empty());

    EXPECT_TRUE(handle(R"({"type":"Unheard","x":1})"));
    EXPECT_EQ(pushes(), Names({"endpoint:ws:message:other/1"}));
    EXPECT_EQ(notices(), Names({"v2:razuvoda:rooms:ws:msg/1"}));
    EXPECT_EQ(ui.pushes()[0].data, R"({"type":"Unheard","x":1})");
}

TEST_F(PushBusinessTest, ConnectionStateGoesToCacheUiAndSubscribers)
{
    ctrl.getPushMsgBusiness()->handle_heartError_msg(true, "ignored");
    EXPECT_TRUE(cache.selectWSState());
    ctrl.getPushMsgBusiness()->handle_heartError_msg(false, "");
    EXPECT_FALSE(cache.selectWSState());
    EXPECT_EQ(pushes(),
              Names({"endpoint:ws:status:heart:error/1", "endpoint:ws:status:heart:error/1"}));
    ASSERT_EQ(subscriber.notices().size(), 2u);
    EXPECT_EQ(member(subscriber.notices()[1].data, "value"), "false");

    // Without master control only the notice goes out.
    RRtcPushMsgBusiness alone{RRtcBusinessConfig(nullptr)};
    alone.handle_heartError_msg(false, "");
    EXPECT_EQ(subscriber.notices().size(), 3u);
    EXPECT_EQ(ui.pushes().size(), 2u);
}

TEST_F(PushBusinessTest, MeetingReminderLiveAndLiveSettings)
{
    handle(
        R"({"type":"noticeJoinConf","data":{"confName":"Sync","confSubject":"900","confPasswd":"p",)"
        R"("audioEnable":1,"videoEnable":0}})");
    EXPECT_EQ(notices(),
              Names({"v2:razuvoda:rooms:room:id:ctrl:sendremind/1", "v2:razuvoda:rooms:ws:msg/1"}));
    const std::string remind = subscriber.notices()[0].data;
    EXPECT_EQ(member(remind, "host"), "");
    EXPECT_EQ(member(remind, "num"), "900");
    EXPECT_EQ(member(remind, "joinmeeting_ifon", "bstartaudio"), "true");
    EXPECT_EQ(member(remind, "joinmeeting_ifon", "bstartvideo"), "false");
    EXPECT_EQ(pushes(), Names({"endpoint:ws:message:other/1"}));

    handle(R"({"type":"LiveStatusChange","confid":"C1","content":{"state":2}})");
    handle(R"({"type":"LiveStatusChange","confid":"C1","content":{"state":"2"}})"); // dropped
    handle(
        R"({"type":"LiveSettingChange","confid":"C1","content":{"subject":"s"}})"); // no isPublic
    handle(R"({"type":"LiveSettingChange","confid":"C1","content":{"isPublic":false}})");
    EXPECT_EQ(pushes(),
              Names({"endpoint:ws:message:other/1", "conferences:id:states:live:change/1",
                     "endpoint:ws:message:other/1", "endpoint:ws:message:other/1",
                     "endpoint:ws:message:other/1", "conferences:id:states:live:setting:change/1",
                     "endpoint:ws:message:other/1"}));
    EXPECT_EQ(member(ui.pushes()[1].data, "content", "state"), "2");
    EXPECT_EQ(member(ui.pushes()[5].data, "content", "livePwd"), "");
}

TEST_F(PushBusinessTest, InvitationsOfParticipants)
{
    const struct
    {
        const char *text;
        bool callIn;
    } cases[] = {
        {R"({"type":"InviteToMeeting","data":{"subject":"9","nickname":"Bo","micautoenable":""}})",
         true},
        {R"({"type":"InviteToMeeting","data":{"subject":"9","inviteType":"1"}})", false},
        {R"({"type":"InviteToMeeting","data":{"subject":"9","note":"inviteType"}})", true},
        {R"({"type":"InviteToMeeting"})", false},
    };
    for (const auto &c : cases) {
        const std::size_t before = ui.pushesOf("conferences:mostrel:meetingcallin").size();
        handle(c.text);
        EXPECT_EQ(ui.pushesOf("conferences:mostrel:meetingcallin").size(),
                  before + (c.callIn ? 1 : 0))
            << c.text;
    }
    const auto first = ui.pushesOf("conferences:mostrel:meetingcallin")[0];
    EXPECT_EQ(first.header.to, "app");
    EXPECT_EQ(first.header.sign, "addressbookplugin");
    EXPECT_EQ(member(first.data, "invitednickname"), "Bo");
    EXPECT_EQ(member(first.data, "callin_joinmeeting_ifon", "bstartaudio"), "true");
}

// The invitation's "micautoenable" is the meeting's switch that mutes
// everyone on joining, as the service writes it ("1" on): the invited join
// starts its microphone only where the switch is off or not given.
TEST_F(PushBusinessTest, AnInvitationToAMeetingThatMutesOnJoiningStartsMuted)
{
    const struct
    {
        const char *micautoenable;
        const char *bstartaudio;
    } cases[] = {{"1", "false"}, {"0", "true"},  {"", "true"},
                 {"2", "false"}, {"x", "false"}, {"0x", "false"}};
    for (const auto &c : cases) {
        const std::size_t before = ui.pushesOf("conferences:mostrel:meetingcallin").size();
        handle(std::string(R"({"type":"InviteToMeeting","data":{"subject":"9","nickname":"Bo",)") +
               R"("micautoenable":")" + c.micautoenable + R"(","camaraautoenable":"1"}})");
        const auto pushed = ui.pushesOf("conferences:mostrel:meetingcallin");
        ASSERT_EQ(pushed.size(), before + 1) << c.micautoenable;
        EXPECT_EQ(member(pushed.back().data, "callin_joinmeeting_ifon", "bstartaudio"),
                  c.bstartaudio)
            << c.micautoenable;
        EXPECT_EQ(member(pushed.back().data, "callin_joinmeeting_ifon", "bstartvideo"), "true")
            << c.micautoenable;
    }
}

TEST_F(PushBusinessTest, AudienceStateChanges)
{
    const std::string arrive =
        R"({"type":"AudientStateChange","confid":"C1","content":{"type":"1","userId":"12","deviceInfo":"d","isHandup":0}})";
    handle(
        R"({"type":"AudientStateChange","confid":"OTHER","content":{"type":"1","userId":"12"}})");
    EXPECT_TRUE(pushes().empty());
    handle(arrive);
    EXPECT_EQ(pushes(), Names({"audiences:id/1"}));
    EXPECT_EQ(notices(), Names({"v2:razuvoda:rooms:audiences:id/1"}));
    EXPECT_TRUE(cache.selectAudienceOnlineState(12, "d"));
    handle(arrive); // nothing changed
    EXPECT_EQ(pushes().size(), 1u);
    handle(
        R"({"type":"AudientStateChange","confid":"C1","content":{"type":"1","userId":"12","deviceInfo":"d","isHandup":1}})");
    EXPECT_EQ(pushes().back(), "audiences:id:handup:master/1");
    handle(
        R"({"type":"AudientStateChange","confid":"C1","content":{"type":"0","userId":"12","deviceInfo":"d","isHandup":0}})");
    EXPECT_EQ(pushes().back(), "audiences:id/2");
    // The leave reports the hand the cache knew.
    EXPECT_EQ(member(ui.pushes().back().data, "content", "isHandup"), "1");
}

TEST_F(PushBusinessTest, AnotherTerminalWithThisIdentityMakesTheClientLeave)
{
    slothjson::RSandripJoinMeetingRsp_t join = cache.selectRestfulJoinMeetingRsp();
    join.isAudience = "1";
    cache.updateRestfulJoinMeetingRsp(join);
    slothjson::RRtcRspJoinCASConf_t cas;
    cas.caseinfo.casId = 4;
    cas.caseinfo.casToken = "mine";
    cache.updateAudienceRspJoinCASConf(cas);
    handle(
        R"({"type":"AudientStateChange","confid":"C1","content":{"type":"1","userId":"77","casId":"4","casToken":"theirs"}})");
    EXPECT_EQ(audience.reasons, Names({""}));
    EXPECT_EQ(cache.selectConfActivity(), 3);
    EXPECT_TRUE(pushes().empty());

    cache.setAudience("1");
    audience.result = 1;
    handle(
        R"({"type":"SameTerminalEnterRoom","confid":"C1","content":{"casId":"5","casToken":"mine"}})");
    EXPECT_EQ(audience.reasons.back(), "same terminal enter cas conf");
    handle(
        R"({"type":"SameTerminalEnterRoom","confid":"C1","content":{"casId":"4","casToken":"mine"}})");
    EXPECT_EQ(audience.reasons.size(), 2u);
}

TEST_F(PushBusinessTest, PresidiumAcceptedRefusedAndItsStatus)
{
    handle(R"({"type":"AcceptToPresidium","confid":"C1"})"); // activity 0: ignored
    EXPECT_TRUE(pushes().empty());
    cache.updateConfActivity(2);
    audience.result = 1;
    handle(R"({"type":"AcceptToPresidium","confid":"C1"})");
    EXPECT_EQ(pushes(), Names({"audiences:id:handup:response/1", "audiences:id:jump:sdk:error/1"}));
    EXPECT_TRUE(cache.selectAcceptToGuest());
    audience.result = 0;
    handle(R"({"type":"AcceptToPresidium","confid":"C1"})");
    EXPECT_EQ(cache.selectConfActivity(), 5);
    handle(R"({"type":"RefuseToPresidium","confid":"C1"})");
    EXPECT_EQ(member(ui.pushes().back().data, "bAccept"), "false");

    handle(
        R"({"type":"ApplyForPresidiumStatusChange","confid":"C1","content":{"askForPresidiumStatus":"2"}})");
    EXPECT_EQ(pushes().back(), "conferences:id:states:workshop:identity/1");
    EXPECT_EQ(member(ui.pushes().back().data, "content", "askForPresidiumStatus"), "2");
    EXPECT_EQ(cache.selectAskForPresidiumStatus().askForPresidiumStatus, 0);
    handle(
        R"({"type":"ApplyForPresidiumStatusChange","confid":"C1","content":{"askForPresidiumStatus":"1"}})");
    EXPECT_EQ(cache.selectAskForPresidiumStatus().askForPresidiumStatus, 1);
    EXPECT_TRUE(cache.selectRestfulJoinMeetingRsp().askForPresidiumStatus);
    EXPECT_EQ(notices().back(), "v2:razuvoda:rooms:roomstatesworkshop:identity/1");
}

TEST_F(PushBusinessTest, DeviceOfflineNeedsItsWholeIdentity)
{
    handle(R"({"type":"DeviceOffline","confid":"C1","deviceInfo":"d","casId":"1"})");
    EXPECT_TRUE(notices().empty());
    handle(R"({"type":"DeviceOffline","confid":"C1","deviceInfo":"d","casId":"1","casToken":"t"})");
    EXPECT_EQ(pushes(), Names({"audiences/1"}));
    EXPECT_EQ(notices(), Names({"v2:razuvoda:rooms:audiences:id/2"}));
}

TEST_F(PushBusinessTest, SignInAndVotesOfTheCurrentConferenceOnly)
{
    const struct
    {
        const char *text;
        const char *notice; // empty: dropped
    } cases[] = {
        {R"({"type":"back","data":{"userId":"u5"}})",
         "v2:razuvoda:rooms:room:id:ctrl:sendvotemsg/1"},
        {R"({"type":"startVote","data":{"surveyId":"s1","confid":"OTHER"}})", ""},
        {R"({"type":"startVote","data":{"surveyId":"s1","confid":"C1"}})",
         "v2:razuvoda:rooms:room:id:ctrl:sendvotemsg/1"},
        {R"({"type":"endVote","data":{}})", ""},
        {R"({"type":"SignStart","data":{"confid":"C1","duration":"abc"}})", ""},
        {R"({"type":"SignStart","data":{"confid":"C1","duration":"30"}})",
         "v2:razuvoda:rooms:room:id:ctrl:sendstart/1"},
        {R"({"type":"SignStart","data":{"signId":"x"}})", ""},
        {R"({"type":"SignAdd","data":{"confid":"C1","userName":"u"}})",
         "v2:razuvoda:rooms:room:id:ctrl:sendadd/1"},
        {R"({"type":"SignStop","data":{}})", ""},
        {R"({"type":"SignStop","data":{"confid":"C1"}})",
         "v2:razuvoda:rooms:room:id:ctrl:sendstop/1"},
    };
    for (const auto &c : cases) {
        const std::size_t before = subscriber.notices().size();
        handle(c.text);
        if (*c.notice == '\0') {
            EXPECT_EQ(subscriber.notices().size(), before) << c.text;
        } else {
            ASSERT_EQ(subscriber.notices().size(), before + 1) << c.text;
            EXPECT_EQ(notices().back(), c.notice) << c.text;
        }
    }
    EXPECT_EQ(member(subscriber.notices()[0].data, "content", "surveyId"), "u5");
    EXPECT_EQ(member(subscriber.notices()[2].data, "duration"), "30");
    EXPECT_TRUE(pushes().empty());
}

// An audience member invited into the meeting it watches leaves the audience
// through the audience manager; only a refusal is reported as a failed jump.
TEST_F(PushBusinessTest, AnAudienceInvitedIntoItsRoomLeavesTheAudience)
{
    using Zq::RMessage::RMessageTool;
    ctrl.handleRMessage(
        RMessageTool::make_msg(RMessageTool::make_davevo_msg_header(RTopic::kRoot, 1, 1), "{}"));
    Zq::RRtc::RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet();
    ASSERT_NE(room, nullptr);
    slothjson::RSandripJoinMeetingRsp_t join = cache.selectRestfulJoinMeetingRsp();
    join.isAudience = "1";
    cache.updateRestfulJoinMeetingRsp(join);
    cache.updateConfActivity(2);
    const std::string invite = R"({"type":"InviteToMeeting","data":{"subject":")" +
                               room->getRoomId() + R"(","nickname":"Bo"}})";

    audience.result = 1;
    handle(invite);
    EXPECT_EQ(audience.reasons, Names({"Master Audient To Guest"}));
    EXPECT_EQ(ui.pushesOf("audiences:id:jump:sdk:error").size(), 1u);
    EXPECT_EQ(cache.selectConfActivity(), 2);
    const Names before = notices();
    EXPECT_EQ(std::count(before.begin(), before.end(), "v2:razuvoda:rooms:room/1"), 0);

    audience.result = 0;
    handle(invite);
    EXPECT_EQ(audience.reasons.size(), 2u);
    EXPECT_EQ(ui.pushesOf("audiences:id:jump:sdk:error").size(), 1u);
    EXPECT_EQ(cache.selectConfActivity(), 5);
    std::vector<slothjson::RMessageResponse_t> rooms;
    for (const auto &n : subscriber.notices())
        if (n.header.endpoint == "v2:razuvoda:rooms:room")
            rooms.push_back(n);
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].header.action, 1);
    EXPECT_EQ(member(rooms[0].data, "roomOper"), "0");
    EXPECT_TRUE(cache.selectAudientToGuest());
}
