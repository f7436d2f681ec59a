/*
 * Checks the default field values of the engine's plain records and how the records behave when
 * copied. The first test reads freshly built objects field by field. The second changes nested
 * containers in a copy and then looks back at the source, and ends with two compile-time checks on
 * the media types.
 */
#include "rtcengine/managers/ZQEngineRecords.h"
#include "rtcengine/managers/ZQMediaRecords.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace VimoroRtc;

// The defaults the engine's users rely on when they build a record themselves.
TEST(EngineRecordsTest, DefaultsOfTheRecordsThatSetThem)
{
    // The const local has no initialiser, which the language allows only when the record itself
    // supplies its defaults.
    const LiveSetting live;
    EXPECT_EQ(live.ispublic, 1);
    EXPECT_EQ(live.isuserec, 0);

    const RequestVideoParam request;
    EXPECT_EQ(request.video_type, 1);
    EXPECT_EQ(request.value, 11);
    EXPECT_EQ(request.expectfps, 3);
    EXPECT_EQ(request.expectCodecType, 1);
    EXPECT_EQ(request.wnd, nullptr);

    const VideoStreamRequest stream;
    EXPECT_EQ(stream.profileType, kZQProfileClose);
    EXPECT_EQ(stream.fpsType, 3);
    EXPECT_EQ(stream.userId, 0u);

    EXPECT_EQ(ZQConferenceCtrlForceMuteAudio().sponsortype, 1);
    EXPECT_EQ(ZQConferenceCtrlMasterTransfer().value, 1);
    EXPECT_EQ(ZQConferenceCtrlDelParticipants().value, 1);
    EXPECT_EQ(ZQConferenceCtrlSetScreenLayout().value, 1);
    EXPECT_EQ(ZQConferenceCtrlStartMeetingLive().setting.ispublic, 1);
    EXPECT_EQ(ZQConfigureDualVideo().allow_share_actor, 2);
    EXPECT_EQ(ZQConferenceAbnormal().errorcode, 11000u);
    EXPECT_EQ(ZQLayoutInfo().mpinfo.channelid, 0);
    EXPECT_TRUE(ZQLayoutInfo().mpinfo.screens.empty());
}

// Records travel by value in queued events: copies are deep.
TEST(EngineRecordsTest, CopiesAreDeep)
{
    ConfStatus a;
    a.participants = {1, 2};
    a.whitelists.push_back(WhiteListInfo{3, {7}});
    ConfStatus b = a;
    // After this b's inner list is {7, 8} and a's is still {7}. If the two shared storage, the
    // size below would be 2.
    b.whitelists.front().terlists.push_back(8);
    EXPECT_EQ(a.whitelists.front().terlists.size(), 1u);

    ZQRollCallInfo call;
    call.rcid = 9;
    call.rcterlist.emplace_back();
    call.rcterlist.back().terinfo.suid = 44;
    const ZQRollCallInfo copy = call;
    EXPECT_EQ(copy.rcterlist.front().terinfo.suid, 44u);
    EXPECT_EQ(copy.rcid, 9u);

    static_assert(std::is_copy_constructible<ZQMediaData>::value, "frames are passed by value");
    // This rules out members that own memory, such as std::string, so adding one to the format
    // stops the build here.
    static_assert(std::is_trivially_copyable<ZQMediaFormat>::value, "formats are plain values");
}
