// Group meeting rooms: a terminal waiting in the waiting room is admitted
// through a room, terminals enter and leave rooms, and the own user
// leaving its room leaves the conference.

#include "rtcengine/tests/EngineSceneFixture.h"

using namespace scenes;
using IFOSTREL::IFostrelInfoSink;

namespace {

void waitInTheWaitingRoom(Meeting &m)
{
    m.mc->setJoinAnswer(LoopbackFostrel::JoinAnswer::Wait);
    ASSERT_EQ(m.join(), 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnRspJoinConf(true"));
    ASSERT_TRUE(m.settle());
    ASSERT_EQ(m.wc->GetEngStatus(), GSTATUS_CALLWAITING);
    m.journal.clear();
    emvarin::clearCalls();
}

IFOSTREL::GroupRoomTermRecord member(uint32_t suid, const std::string &name)
{
    IFOSTREL::GroupRoomTermRecord t;
    t.suid = suid;
    t.tername = name;
    t.userDomain = "corp";
    t.producttype = 7;
    t.room.groupId = 3;
    t.room.groupType = 1;
    t.room.groupName = "blue";
    return t;
}

} // namespace

TEST(EngineGroupRooms, AdmissionThroughARoomStartsTheMediaWithTheMicrophoneMuted)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    waitInTheWaitingRoom(m);
    m.mc->setMediaKey(0, "");
    m.mc->admitThroughGroupRoom(3, 1, "blue");
    ASSERT_TRUE(m.journal.waitFor("room.OnRspConfTermList"));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_INCONF);
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{
                                     "room.OndIndTerJoinedGroupMeetingRoom(1,3,1)",
                                     "room.OnRspConfStatus(true,loopback,1)",
                                     "conf.onTermListConfirm(0)",
                                     "room.OnRspConfTermList(true,7000,1,0,[1:me])",
                                 }));
    EXPECT_EQ(emvarin::callsNamed("MediaCoreMulTalkStart").size(), 1u);
    EXPECT_EQ(emvarin::callsNamed("MediaCoreSetSecret").back().num("type"), 0)
        << "the secret is set whatever its type";
    EXPECT_EQ(emvarin::callsNamed("MediaCoreMulTalkSetSendAudio").back().num("value"), 0);
    EXPECT_TRUE(m.wc->ismuted);
    EXPECT_EQ(m.wc->joinMeetingInfo.groupId, 3);
    // A second admission while in the conference changes nothing.
    m.mc->inject([](IFostrelInfoSink &s) {
        IFOSTREL::GroupRoomJoinRecord again;
        again.sTermId = 9;
        s.OnIndTerJoinedGroupMeetingRoom(again);
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(emvarin::callsNamed("MediaCoreMulTalkStart").size(), 1u);
    EXPECT_EQ(m.wc->GetOwnTermId(), 1);
}

TEST(EngineGroupRooms, TerminalsEnterAndLeaveRoomsAndTheOwnUserLeavesWithItsRoom)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    m.journal.clear();
    m.mc->inject([](IFostrelInfoSink &s) {
        s.OnIndTerEnterGroupMeetingRoom(1, member(6001, "bob"));
        s.OnIndTerLeaveGroupMeetingRoom(1, member(6001, "bob"));
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{
                                     "room.OnIndTerEnterGroupMeetingRoom(3,blue,6001,bob,0)",
                                     "room.OnIndTerLeaveGroupMeetingRoom(3,blue,6001,bob,7)",
                                 }));
    EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_INCONF);
    m.journal.clear();
    m.mc->inject([](IFostrelInfoSink &s) {
        s.OnIndTerLeaveGroupMeetingRoom(1, member(static_cast<uint32_t>(kUserId), "me"));
    });
    ASSERT_TRUE(m.journal.waitFor("conf.onChannelLeaveIndication"));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_READY);
    EXPECT_EQ(m.mc->count("IndExitConf"), 1);
    EXPECT_EQ(m.engine->leaveChannel(), -4) << "the exit is done";
}
