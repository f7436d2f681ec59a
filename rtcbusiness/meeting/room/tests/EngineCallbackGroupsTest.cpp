// The engine callback's group and cascade events reach the group topics and
// the audience manager of the control core as the engine's reports (the
// group topics refuse them from anyone else), and through them the cache.

#include "messages/RGroupTermList_t.h"
#include "messages/RRtcRspJoinCASConf_t.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/components/RRtcEngineMsgTool.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Zq::RRtc;

class EngineGroups : public ::testing::Test
{
protected:
    void SetUp() override
    {
        control = std::make_unique<RRtcControl>();
        callback = dynamic_cast<RRtcEngineCallback *>(control->engineCallback());
        ASSERT_NE(callback, nullptr);
        ASSERT_NE(cache(), nullptr);
        Zq::RRazUvodaItemState state;
        state.setSuid(77);
        state.setTerId(7);
        state.setOnline(true);
        state.setAudioState(Zq::UnMute);
        slothjson::RDevice_t camera;
        camera.options.id = 0;
        camera.options.state = 1;
        state.setVideos({camera});
        control->addItem(state);
    }
    void TearDown() override { control.reset(); }
    RRazUvodaCache *cache() { return control->masterCtrl()->cache(); }
    bool lists(int groupId, int suid)
    {
        const std::list<int> m = cache()->selectTermSuidList(groupId);
        return std::find(m.begin(), m.end(), suid) != m.end();
    }

    std::unique_ptr<RRtcControl> control;
    RRtcEngineCallback *callback = nullptr;
};

TEST_F(EngineGroups, MembersEnteringAndLeavingRoomsReachTheGroups)
{
    VimoroRtc::TermGroupInfo info;
    info.gmrid = 3;
    info.gmrtype = 0;
    info.gmrname = "room three";
    info.suid = 77;
    info.tername = "peer";
    info.userDomain = "d.example";
    callback->OnTermEnterGroup(info);
    EXPECT_TRUE(lists(3, 77));
    EXPECT_EQ(cache()->selectGroupItem(3).groupName(), "room three");

    callback->OnTermLeaveGroup(info);
    EXPECT_FALSE(lists(3, 77));
}

TEST_F(EngineGroups, TheGroupListAndTheOwnJoinReachTheGroups)
{
    VimoroRtc::OnceGroupTermsInfo waiting;
    waiting.room_info.groupId = 1;
    waiting.room_info.groupType = 1;
    waiting.room_info.confId = 42;
    waiting.room_info.roomText = "conf.example";
    VimoroRtc::TermOnlyInfo member;
    member.userid = 88;
    member.tername = "guest";
    waiting.terms.push_back(member);
    VimoroRtc::ZQConferenceAbnormal none;
    callback->OnRspGroupTerms(true, none, {waiting});
    EXPECT_TRUE(lists(1, 88));
    EXPECT_EQ(cache()->selectGroupItem(1).confId(), "42");
    EXPECT_EQ(cache()->waitItemState(88).nickName(), "guest");
    // A refused list changes nothing.
    callback->OnRspGroupTerms(false, none, {});
    EXPECT_TRUE(lists(1, 88));

    VimoroRtc::GroupMeetingRoomInfo room;
    room.groupId = 5;
    room.groupType = 2;
    callback->onJoinGroup(7, room);
    EXPECT_TRUE(lists(5, 77));
}

// The engine's group list as the groups read it: the result, and each room
// with its members in engine order (the conference id as decimal text).
TEST(EngineGroupList, TheGroupListTextCarriesEveryRoomAndMemberInOrder)
{
    std::deque<VimoroRtc::OnceGroupTermsInfo> groups(2);
    groups[0].room_info.roomText = "conf.example";
    groups[0].room_info.confId = 9007199254740993ULL;
    groups[0].room_info.groupId = 1;
    groups[0].room_info.groupType = 1;
    groups[0].room_info.groupName = "waiting";
    for (uint32_t id : {88u, 89u}) {
        VimoroRtc::TermOnlyInfo member;
        member.userid = id;
        member.tername = "guest " + std::to_string(id);
        member.userdomain = "d.example";
        groups[0].terms.push_back(member);
    }
    groups[1].room_info.groupId = 4;
    VimoroRtc::ZQConferenceAbnormal refused;
    refused.errorcode = 17;
    refused.reason = "brief";
    const std::string text = RRtcEngineMsgTool::OnRspGroupTermList(false, refused, groups);
    slothjson::RGroupTermList_t read;
    ASSERT_TRUE(slothjson::load_from_string(text, read)) << text;
    EXPECT_FALSE(read.result.isok);
    EXPECT_EQ(read.result.error.cur_error, 17);
    EXPECT_EQ(read.result.error.brief_reason, "brief");
    ASSERT_EQ(read.groupList.size(), 2u);
    const slothjson::RGroupMeetingRoomInfo_t &room = read.groupList[0].userGroup;
    EXPECT_EQ(room.confDomain, "conf.example");
    EXPECT_EQ(room.confId, "9007199254740993");
    EXPECT_EQ(room.groupId, 1u);
    EXPECT_EQ(room.groupType, 1u);
    EXPECT_EQ(room.groupName, "waiting");
    ASSERT_EQ(read.groupList[0].termInfos.size(), 2u);
    EXPECT_EQ(read.groupList[0].termInfos[1].suid, 89u);
    EXPECT_EQ(read.groupList[0].termInfos[1].termName, "guest 89");
    EXPECT_EQ(read.groupList[0].termInfos[1].userDomain, "d.example");
    EXPECT_EQ(read.groupList[1].userGroup.groupId, 4u);
    EXPECT_TRUE(read.groupList[1].termInfos.empty());
}

// The engine's reports keep their sender on their way into the library: a
// peer's microphone and camera as the engine announces them change the
// cache (taken for the user's own requests they would be refused, since
// this terminal is not the chair, and nothing would be written).
TEST_F(EngineGroups, APeersReportedMuteAndCameraReachTheCache)
{
    cache()->updateConfTermIdByType(Zq::eTerminalType_Own, 3);
    callback->onUserAudioMute(77);
    EXPECT_EQ(cache()->termState(7).audioState(), Zq::Mute);
    callback->onUserVideoStart(77, 0, {});
    EXPECT_EQ(cache()->termState(7).videoState(0), 2);
    callback->onUserVideoStop(77, 0);
    EXPECT_EQ(cache()->termState(7).videoState(0), 1);
}

TEST_F(EngineGroups, TheEndOfTheOwnCascadeMembershipIsTheAudienceManagers)
{
    slothjson::RRtcRspJoinCASConf_t joined;
    joined.stermid = 44;
    cache()->updateAudienceRspJoinCASConf(joined);
    cache()->updateConfActivity(2);
    VimoroRtc::ZQConferenceAbnormal error;
    callback->OnTermLeaveCAS(45, error);
    EXPECT_EQ(cache()->selectConfActivity(), 2);
    callback->OnTermLeaveCAS(44, error);
    EXPECT_EQ(cache()->selectConfActivity(), 3);
}

} // namespace
