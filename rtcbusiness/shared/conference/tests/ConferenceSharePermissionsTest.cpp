// The conference process's share permissions, cascaded shares and the media
// file's audio frames, over the real master control and a scripted engine:
// what reaches the engine, what the cache keeps, what the facade hears on the
// share topics and what is posted to the meeting window.

#include "../../hub/tests/HubRecorders.h"

#include "messages/RSharePerConfigure_t.h"
#include "messages/RUserShareOperate_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// The engine's share-permission calls, recorded, answered as scripted.
class PermissionEngine : public RRtcConferenceEngine
{
public:
    int ChangeConfShareProperties(int mask, const VimoroRtc::ZQConfigureDualVideo &c) override
    {
        calls.push_back("change " + std::to_string(mask) + " " +
                        std::to_string(c.allow_share_actor) + " " +
                        std::to_string(c.shareLimitTimes) + " " + std::to_string(c.isWaterMark));
        if (duringCall)
            duringCall();
        return result;
    }
    // Runs inside the change call, as the call server's report of the
    // change may arrive on the engine's thread before the call returns.
    std::function<void()> duringCall;
    int CmdStopSendShareDualVideo(std::uint32_t sharer) override
    {
        calls.push_back("stop " + std::to_string(sharer));
        return result;
    }
    std::vector<std::string> calls;
    int result = 0;
};

slothjson::RMessage_t message(const std::string &endpoint, const char *from, int action,
                              const std::string &data)
{
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", endpoint.c_str(), "razuvoda", from, 0, action),
        data);
}

slothjson::RUserShareOperate_t shareEvent(const slothjson::RMessageResponse_t &notice)
{
    slothjson::RUserShareOperate_t event;
    EXPECT_TRUE(slothjson::load_from_string(notice.data, event)) << notice.data;
    return event;
}

class SharePermissions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ctrl.setDaveVOCallback(&ui);
        ctrl.setConferenceEngine(&engine);
        Zq::RRazUvodaItemState peer;
        peer.setTerId(9);
        peer.setSuid(90);
        peer.setOnline(true);
        cache.addItem(9, peer);
    }
    void TearDown() override { ctrl.setDaveVOCallback(nullptr); }
    slothjson::RMessageResponse_t send(const std::string &endpoint, const char *from, int action,
                                       const std::string &data)
    {
        slothjson::RMessage_t msg = message(endpoint, from, action, data);
        return process.handle_msg_by_router(&msg);
    }

    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    PermissionEngine engine;
    hubtest::RecordingUi ui;
    RRtcConferenceProcess process{&ctrl};
};

} // namespace

// Sender x body x engine answer for the permission change: only a change
// the engine accepted is kept; a body that does not decode reaches nothing.
TEST_F(SharePermissions, APermissionChangeIsKeptOnlyWhenTheEngineTookIt)
{
    const std::string body = R"({"allow_share_actor":1,"share_limit_times":3,"isWaterMark":true})";
    const struct
    {
        const char *name;
        const char *topic;
        const char *from;
        std::string data;
        int engineResult;
        unsigned code;
        std::vector<std::string> calls;
        int actor; // kept afterwards
    } cases[] = {
        {"actor",
         "action:conferences:sharepermissions:actor",
         "client",
         body,
         0,
         100u,
         {"change 112 1 3 1"},
         1},
        {"times",
         "action:conferences:sharepermissions:times",
         "client",
         body,
         0,
         100u,
         {"change 112 1 3 1"},
         1},
        {"from a pad",
         "action:conferences:sharepermissions",
         "client:pad",
         body,
         0,
         100u,
         {"change 112 1 3 1"},
         1},
        {"refused",
         "action:conferences:sharepermissions:actor",
         "client",
         body,
         -1,
         106000002u,
         {"change 112 1 3 1"},
         0},
        {"undecodable",
         "action:conferences:sharepermissions:actor",
         "client",
         "[1,",
         0,
         104u,
         {},
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        cache.updateSharePermissionActor(0);
        engine.calls.clear();
        engine.result = c.engineResult;
        EXPECT_EQ(send(c.topic, c.from, 1, c.data).result.code, c.code);
        EXPECT_EQ(engine.calls, c.calls);
        EXPECT_EQ(cache.selectSharePermission().allow_share_actor, c.actor);
        if (c.actor == 1) {
            EXPECT_EQ(cache.selectSharePermission().share_limit_times, 3);
            EXPECT_TRUE(cache.selectSharePermission().isWaterMark);
        }
    }
}

// The call server tells a change back, on the engine's thread, possibly
// before the change call returns; the engine already holds the change, so
// its report names no field and its readers take the cache's permissions:
// they must find the change, and a refused change must leave the old ones.
TEST_F(SharePermissions, AReportThatOvertakesTheChangeCallReadsTheChange)
{
    const std::string body =
        R"({"allow_share_actor":1,"share_limit_times":600,"isWaterMark":true})";
    for (const int engineResult : {0, -1}) {
        SCOPED_TRACE(engineResult);
        cache.updateSharePermissionActor(2);
        cache.updateSharePermissionTime(0);
        cache.updateSharePermissionWaterMark(false);
        engine.result = engineResult;
        slothjson::RSharePerConfigure_t seen;
        engine.duringCall = [&] {
            EXPECT_EQ(send("action:conferences:sharepermissions", "rtcengine", 1, R"({"flags":0})")
                          .result.code,
                      100u);
            seen = cache.selectSharePermission();
        };
        send("action:conferences:sharepermissions:times", "client", 1, body);
        engine.duringCall = nullptr;
        EXPECT_EQ(seen.allow_share_actor, 1);
        EXPECT_EQ(seen.share_limit_times, 600);
        EXPECT_TRUE(seen.isWaterMark);
        const slothjson::RSharePerConfigure_t kept = cache.selectSharePermission();
        EXPECT_EQ(kept.allow_share_actor, engineResult == 0 ? 1 : 2);
        EXPECT_EQ(kept.share_limit_times, engineResult == 0 ? 600 : 0);
        EXPECT_EQ(kept.isWaterMark, engineResult == 0);
    }
}

// The engine's report of new permissions is kept, posted and told to the
// facade; a report that does not decode is refused.
TEST_F(SharePermissions, TheEnginesReportIsKeptPostedAndTold)
{
    hubtest::RecordingSubscriber facade({RTopic::kRoomStatesSharePermissons});
    // Only the fields the flags name change: the limit (0x20), not the actor.
    const std::string body = R"({"flags":32,"allow_share_actor":2,"share_limit_times":5})";
    EXPECT_EQ(send("action:conferences:sharepermissions", "rtcengine", 1, body).result.code, 100u);
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_EQ(cache.selectSharePermission().share_limit_times, 5);
    EXPECT_NE(cache.selectSharePermission().allow_share_actor, 2);
    EXPECT_EQ(ui.pushesOf("action:conferences:sharepermissions").size(), 1u);
    ASSERT_EQ(facade.notices().size(), 1u);
    EXPECT_EQ(facade.notices()[0].data, body);
    EXPECT_EQ(send("action:conferences:sharepermissions", "rtcengine", 1, "{").result.code, 104u);
    EXPECT_EQ(facade.notices().size(), 1u);
}

// The chair ends the current share through the engine; the engine's own
// report of an end is posted, told and answered 104.
TEST_F(SharePermissions, EndingAnotherTerminalsShare)
{
    const std::string topic = "action:conferences:sharepermissions:termination";
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 9);
    EXPECT_EQ(send(topic, "client", 1, "{}").result.code, 100u);
    EXPECT_EQ(engine.calls, std::vector<std::string>{"stop 9"});
    engine.result = -1;
    EXPECT_EQ(send(topic, "client", 1, "{}").result.code, 106000002u);

    hubtest::RecordingSubscriber facade({RTopic::kRoomStatesSharePermissons + ":termination"});
    engine.calls.clear();
    EXPECT_EQ(send(topic, "rtcengine", 1, R"({"value":9})").result.code, 104u);
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_EQ(ui.pushesOf(topic).size(), 1u);
    EXPECT_EQ(facade.notices().size(), 1u);
}

// A cascaded room's share: the projector state, the post and the facade's
// share event, which names the sharer by user id.
TEST_F(SharePermissions, CascadedSharesAreToldAsShares)
{
    hubtest::RecordingSubscriber facade({RTopic::kRoomShare});
    EXPECT_EQ(send("conferences:id:states:casshare", "rtcengine", 1,
                   R"({"termId":9,"duovideoname":"hall"})")
                  .result.code,
              100u);
    EXPECT_EQ(cache.selectProjectorState(), 2);
    ASSERT_EQ(facade.notices().size(), 1u);
    slothjson::RUserShareOperate_t event = shareEvent(facade.notices()[0]);
    EXPECT_EQ(event.userId, 90);
    EXPECT_EQ(event.userName, "hall");
    EXPECT_EQ(event.shareoperate, 7);

    EXPECT_EQ(
        send("conferences:id:states:casstopshare", "rtcengine", 1, R"({"value":9})").result.code,
        100u);
    EXPECT_EQ(cache.selectProjectorState(), 0);
    ASSERT_EQ(facade.notices().size(), 2u);
    event = shareEvent(facade.notices()[1]);
    EXPECT_EQ(event.userId, 90);
    EXPECT_EQ(event.shareoperate, 2);
    EXPECT_EQ(ui.pushesOf("conferences:id:states:casshare").size(), 1u);
    EXPECT_EQ(ui.pushesOf("conferences:id:states:casstopshare").size(), 1u);

    // A pad's share request is only handed on.
    EXPECT_EQ(send("conferences:id:states:applyshare:to:pad", "rtcengine", 1, "{}").result.code,
              100u);
    EXPECT_EQ(ui.pushesOf("conferences:id:states:applyshare:to:pad").size(), 1u);
    EXPECT_EQ(facade.notices().size(), 2u);
}

// The media file's audio is asked for only while the file plays.
TEST_F(SharePermissions, AudioFramesAreAskedForOnlyWhileTheFilePlays)
{
    const std::string topic = "conferences:id:states:sharevideoneedaudioframe";
    cache.setVideoPlayerState(1);
    EXPECT_EQ(send(topic, "davevo", 0, "").result.code, 100u);
    EXPECT_EQ(cache.selectGetMoreAudioFrameDataCount(), 0);
    EXPECT_TRUE(ui.pushesOf(topic).empty());
    cache.setVideoPlayerState(0);
    EXPECT_EQ(send(topic, "davevo", 0, "").result.code, 100u);
    EXPECT_EQ(cache.selectGetMoreAudioFrameDataCount(), 1);
    EXPECT_EQ(ui.pushesOf(topic).size(), 1u);
}
