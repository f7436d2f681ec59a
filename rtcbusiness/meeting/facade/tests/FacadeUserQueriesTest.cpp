// The facade's user and audience queries over the real hub, router,
// terminal manager, audiences process and cache: the meeting's members as
// the engine's terminal list brought them, one member's record, the
// audience, and the counts.

#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "messages/RAudientListRsp_t.h"
#include "platform/mediasdk/EmvarinAudioControl.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcTermStateHelper.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <algorithm>

using namespace facadetest;
using rudvane::RResult;
using Zq::RMessage::RMessageTool;

namespace {

Zq::RRtc::RRtcMasterControl *hubCtrl()
{
    return rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
}

// The engine's terminal list: terminal 7 (user 1001) is this one, 9 (2002)
// the chair, 11 (3003) without a name, 13 with no user.
std::string terminalList()
{
    return R"({"chair_stermid":9,"termInfos":[
      {"termid":7,"suid":1001,"nickName":"Ada","isonline":true,"audiostate":1,"videostate":2,
       "videos":[{"options":{"id":0,"pri":0,"state":2,"showname":"cam"}}],"groupType":0,
       "devicetype":4,"termType":6,"iscohost":false,"videoPw":1},
      {"termid":9,"suid":2002,"nickName":"Bob","isonline":true,"audiostate":2,"videostate":1,
       "ishandup":true,"specialtype":1},
      {"termid":11,"suid":3003,"isonline":true,"audiostate":0,"videostate":0},
      {"termid":13,"suid":0,"nickName":"nobody","isonline":true}]})";
}

class UserQueries : public FacadeTest
{
protected:
    void SetUp() override
    {
        // A microphone whatever the machine has, and the audio attached as
        // a join leaves it: a terminal list that finds no microphone marks
        // the own terminal without one.
        emvarin::useLoopbackAudioDevices();
        FacadeTest::SetUp();
        ASSERT_NE(hubCtrl(), nullptr);
        Zq::RRtc::RRtcPublicCache *pub = Zq::RRtc::RRtcPluginMgr::instance()->getPublicCache();
        ASSERT_NE(pub, nullptr);
        pub->setMeetingIsDisAudioDev(false);
        hubCtrl()->cache()->updateConfTermIdByType(Zq::eTerminalType_Own, 7);
        const auto answer = hubCtrl()->handleRMessage(RMessageTool::make_msg(
            RMessageTool::make_msg_header("terminals", "terminals", "razuvoda", "rtcengine", 0, 1),
            terminalList()));
        ASSERT_EQ(answer.result.code, 100u);
    }
    void TearDown() override
    {
        FacadeTest::TearDown();
        emvarin::resetAudioDevices();
    }
    rudvane::RRoomControlMgr *mgr() { return facade->getRoomControlMgr(); }
};

std::vector<int> idsOf(const std::list<rudvane::RUserInfo> &list)
{
    std::vector<int> ids;
    for (const auto &u : list)
        ids.push_back(u.userId);
    return ids;
}

} // namespace

TEST_F(UserQueries, TheMembersComeFromTheTerminalListAppendedToTheCallers)
{
    std::list<rudvane::RUserInfo> list(1);
    list.front().userId = 77;
    const RResult r = mgr()->getUserList(list, static_cast<rudvane::eRUserListType>(0));
    ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
    std::vector<int> ids = idsOf(list);
    ASSERT_EQ(ids.front(), 77);
    std::sort(ids.begin() + 1, ids.end());
    EXPECT_EQ(ids, (std::vector<int>{77, 1001, 2002, 3003}));

    const auto own = std::find_if(list.begin(), list.end(),
                                  [](const rudvane::RUserInfo &u) { return u.userId == 1001; });
    ASSERT_NE(own, list.end());
    EXPECT_EQ(own->userName, "Ada");
    // Muted in the cache is off for the facade, open is on.
    EXPECT_EQ(own->audioState, rudvane::eRDevOff);
    EXPECT_EQ(own->videoState, rudvane::eRDevOn);
    EXPECT_EQ(own->termType, 4);
    EXPECT_EQ(own->userType, 6);
    ASSERT_EQ(own->listVideoInfo.size(), 1u);
    EXPECT_EQ(own->listVideoInfo.front().videoName, "cam");
    EXPECT_TRUE(own->listVideoInfo.front().isOpen);
    const auto unnamed = std::find_if(list.begin(), list.end(),
                                      [](const rudvane::RUserInfo &u) { return u.userId == 3003; });
    ASSERT_NE(unnamed, list.end());
    EXPECT_EQ(unnamed->userName, "3003");
    EXPECT_EQ(unnamed->audioState, rudvane::eRDevNone);

    // The counts are the cache's.
    EXPECT_EQ(mgr()->getUserListCount(static_cast<rudvane::eRUserListType>(0)),
              hubCtrl()->cache()->getUserListCount(0));
    EXPECT_GE(mgr()->getUserListCount(static_cast<rudvane::eRUserListType>(0)), 3);
}

TEST_F(UserQueries, OneMembersRecordAndAnUnknownOne)
{
    rudvane::RUserInfo bob;
    RResult r = mgr()->getUserInfo(bob, 2002);
    ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
    EXPECT_EQ(bob.userId, 2002);
    EXPECT_EQ(bob.userName, "Bob");
    EXPECT_TRUE(bob.isHandup);
    EXPECT_TRUE(bob.isOnLine);
    EXPECT_TRUE(bob.isProScreen);
    EXPECT_EQ(bob.audioState, rudvane::eRDevOn);
    EXPECT_EQ(bob.videoState, rudvane::eRDevOff);

    // Nobody of that id: only the presence flags are told.
    rudvane::RUserInfo unknown;
    unknown.userName = "kept";
    unknown.isOnLine = true;
    unknown.isProScreen = true;
    r = mgr()->getUserInfo(unknown, 4242);
    ASSERT_TRUE(r.bSuccess);
    EXPECT_EQ(unknown.userName, "kept");
    EXPECT_FALSE(unknown.isOnLine);
    EXPECT_FALSE(unknown.isProScreen);
    EXPECT_EQ(unknown.userId, 0);
}

// Who may steer a member's camera, as the member told it, goes with the
// member's record to the views: the participants' menu offers the camera's
// control or an application after it.
TEST_F(UserQueries, AMembersToldCameraPowerGoesWithItsRecord)
{
    Zq::RRtc::RRtcTermStateHelper::setVideoPower(2002, 2);
    std::list<rudvane::RUserInfo> list;
    ASSERT_TRUE(mgr()->getUserList(list, static_cast<rudvane::eRUserListType>(0)).bSuccess);
    const auto bobInList = std::find_if(
        list.begin(), list.end(), [](const rudvane::RUserInfo &u) { return u.userId == 2002; });
    ASSERT_NE(bobInList, list.end());
    EXPECT_EQ(bobInList->videoPw, 2);
    rudvane::RUserInfo bob;
    ASSERT_TRUE(mgr()->getUserInfo(bob, 2002).bSuccess);
    EXPECT_EQ(bob.videoPw, 2);
    Zq::RRtc::RRtcTermStateHelper::setVideoPower(2002, 1);
    ASSERT_TRUE(mgr()->getUserInfo(bob, 2002).bSuccess);
    EXPECT_EQ(bob.videoPw, 1);
}

TEST_F(UserQueries, TheAudienceSkipsItemsWithoutAUser)
{
    slothjson::RAudientListRsp_t audience;
    audience.memberlist.resize(3);
    audience.memberlist[0].id = 1;
    audience.memberlist[0].state.userId = "501";
    audience.memberlist[0].state.terName = "Eve";
    audience.memberlist[0].state.isHandup = "1";
    audience.memberlist[0].state.joinTime = "10:00";
    audience.memberlist[1].id = 2;
    audience.memberlist[1].state.userId = "guest";
    audience.memberlist[2].id = 3;
    audience.memberlist[2].state.userId = "502x";
    audience.memberlist[2].state.isHandup = "0";
    hubCtrl()->cache()->updateAudientList(audience);

    // Whatever the list type, the same first page.
    for (int type : {0, 2}) {
        SCOPED_TRACE(type);
        std::list<rudvane::RAudientInfo> list;
        const RResult r = mgr()->getAudientList(list, static_cast<rudvane::eRUserListType>(type));
        ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
        ASSERT_EQ(list.size(), 2u);
        list.sort([](const auto &a, const auto &b) { return a.userId < b.userId; });
        EXPECT_EQ(list.front().userId, 501);
        EXPECT_EQ(list.front().terName, "Eve");
        EXPECT_TRUE(list.front().isHandup);
        EXPECT_EQ(list.front().joinTime, "10:00");
        EXPECT_EQ(list.back().userId, 502);
        EXPECT_FALSE(list.back().isHandup);
    }
    EXPECT_EQ(mgr()->getAudientListCount(static_cast<rudvane::eRUserListType>(0)),
              hubCtrl()->cache()->getAudientsCount(0));
}

// The facade's list types select the terminal lists: 0 all attendees, 1 the
// online ones, 3 those with a hand raised; 2 and 4 select no list.
TEST_F(UserQueries, EachListTypeSelectsItsList)
{
    struct Row
    {
        int type;
        std::vector<int> ids;
    };
    const Row rows[] = {
        {0, {1001, 2002, 3003}}, {1, {1001, 2002, 3003}}, {3, {2002}}, {2, {}}, {4, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.type);
        std::list<rudvane::RUserInfo> list;
        const RResult r = mgr()->getUserList(list, static_cast<rudvane::eRUserListType>(row.type));
        ASSERT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
        std::vector<int> ids = idsOf(list);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, row.ids);
    }
}

// The chair's subtitle as the conference status holds it: the queries tell
// whether one runs and give each of its settings in its own field; once it
// stops, the queries say so and give the empty subtitle.
TEST_F(FacadeTest, SubtitleQueriesReadTheConferenceStatus)
{
    rudvane::RRoomControlMgr *mgr = facade->getRoomControlMgr();
    EXPECT_FALSE(mgr->gettSubtitleIsEnable());

    slothjson::SubtitleInfo_t settings;
    settings.displaytime = 11;
    settings.rollspeed = 22;
    settings.msgpos = 3;
    settings.msgfontsize = 44;
    settings.msgcolor = "#112233";
    settings.msgbgcolor = "#445566";
    settings.enableMsgBg = true;
    settings.enablemsgroll = false;
    hubCtrl()->cache()->modifyConfStatus([&](Zq::RRtcConfStatus &s) {
        s.setSubtitlestart(true);
        s.setSubtitle("Welcome, 欢迎", settings);
    });
    EXPECT_TRUE(mgr->gettSubtitleIsEnable());
    rudvane::RSubtitleInfo info;
    EXPECT_TRUE(mgr->getSubtitleInfo(info).bSuccess);
    EXPECT_EQ(info.strSubtitleMsg, "Welcome, 欢迎");
    EXPECT_EQ(info.iDisplayTime, 11);
    EXPECT_EQ(info.iRollSpeed, 22);
    EXPECT_EQ(info.iPos, 3);
    EXPECT_EQ(info.iFontSize, 44);
    EXPECT_EQ(info.strColor, "#112233");
    EXPECT_EQ(info.strMsgBgColor, "#445566");
    EXPECT_TRUE(info.bEnableMsgBg);
    EXPECT_FALSE(info.bEnableMsgRoll);

    hubCtrl()->cache()->modifyConfStatus([](Zq::RRtcConfStatus &s) {
        s.setSubtitlestart(false);
        s.setSubtitle(std::string(), slothjson::SubtitleInfo_t());
    });
    EXPECT_FALSE(mgr->gettSubtitleIsEnable());
    EXPECT_TRUE(mgr->getSubtitleInfo(info).bSuccess);
    EXPECT_EQ(info.strSubtitleMsg, "");
    EXPECT_EQ(info.iFontSize, 0);
}

// The own microphone and camera as the terminal list gives the own
// terminal: muted or closed is off, unmuted or open is on, no device none.
TEST_F(UserQueries, TheOwnDevicesStatesFollowTheOwnTerminal)
{
    const struct
    {
        std::uint32_t own;
        rudvane::eRDevSate audio;
        rudvane::eRDevSate video;
    } rows[] = {
        {7, rudvane::eRDevOff, rudvane::eRDevOn},     // muted, camera open
        {9, rudvane::eRDevOn, rudvane::eRDevOff},     // unmuted, camera closed
        {11, rudvane::eRDevNone, rudvane::eRDevNone}, // neither device
        {0, rudvane::eRDevNone, rudvane::eRDevNone},  // not in a meeting
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.own);
        hubCtrl()->cache()->updateConfTermIdByType(Zq::eTerminalType_Own, row.own);
        EXPECT_EQ(mgr()->getOwnAudioState(), row.audio);
        EXPECT_EQ(mgr()->getOwnVideoState(), row.video);
    }
}
