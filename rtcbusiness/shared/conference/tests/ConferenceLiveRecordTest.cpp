// Live broadcasting and recording between the engine callback and the
// conference: what the engine reports reaches the conference status, the
// meeting program and the room's subscribers; what a chair starts is kept, so
// that a broadcast or recording the service loses starts again as it was.

#include "../../hub/tests/HubRecorders.h"

#include "messages/RSandripJoinMeetingRsp_t.h"
#include "rtcbusiness/meeting/room/RRtcEngineCallback.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// The conference wrapper's start requests as the engine got them.
class StartingEngine : public RRtcConferenceEngine
{
public:
    int StartMeetingRecord(const VimoroRtc::ZQConferenceCtrlMeetingRecord &) override
    {
        return code;
    }
    int StopMeetingRecord(const VimoroRtc::ZQConferenceCtrlMeetingRecord &) override
    {
        return code;
    }
    int StartMeetingLive(const VimoroRtc::ZQConferenceCtrlStartMeetingLive &) override
    {
        return code;
    }
    int StopMeetingLive(const VimoroRtc::ZQConferenceCtrlStopMeetingLive &) override
    {
        return code;
    }
    int code = 0;
};

// The engine callback with the engine's restart calls caught.
class RestartingCallback : public RRtcEngineCallback
{
public:
    using RRtcEngineCallback::RRtcEngineCallback;
    int restartLive(const VimoroRtc::ZQConferenceCtrlStartMeetingLive &parameters) override
    {
        lives.push_back(parameters);
        return 0;
    }
    int restartRecording(const VimoroRtc::ZQConferenceCtrlMeetingRecord &parameters) override
    {
        records.push_back(parameters);
        return 0;
    }
    std::vector<VimoroRtc::ZQConferenceCtrlStartMeetingLive> lives;
    std::vector<VimoroRtc::ZQConferenceCtrlMeetingRecord> records;
};

slothjson::RMessage_t clientMessage(const char *endpoint, const std::string &data)
{
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", endpoint, "razuvoda", "client", 0, 1), data);
}

class LiveRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        control = std::make_unique<RRtcControl>();
        ASSERT_NE(control->masterCtrl(), nullptr);
        callback = dynamic_cast<RRtcEngineCallback *>(control->engineCallback());
        ASSERT_NE(callback, nullptr);
        cache = control->masterCtrl()->cache();
        control->masterCtrl()->setDaveVOCallback(&ui);
        control->masterCtrl()->setConferenceEngine(&engine);
        // The own terminal 7 chairs the conference.
        Zq::RRazUvodaItemState own;
        own.setSuid(70);
        own.setTerId(7);
        own.setOnline(true);
        control->addItem(own);
        cache->updateConfTermIdByType(Zq::eTerminalType_Own, 7);
        cache->updateConfTermIdByType(Zq::eTerminalType_Chair, 7);
    }
    void TearDown() override
    {
        control->masterCtrl()->setDaveVOCallback(nullptr);
        control->masterCtrl()->setConferenceEngine(nullptr);
        control.reset();
    }

    std::unique_ptr<RRtcControl> control;
    RRtcEngineCallback *callback = nullptr;
    RRazUvodaCache *cache = nullptr;
    StartingEngine engine;
    hubtest::RecordingUi ui;
};

} // namespace

// The engine's live report: the conference status takes its state, settings
// and play address, the meeting program gets it, and the room hears the
// state and the settings; a settings change keeps the running broadcast.
TEST_F(LiveRecord, TheEnginesLiveReportReachesTheConferenceStatus)
{
    hubtest::RecordingSubscriber room({RTopic::kRoomStatesLive, RTopic::kRoomStatesLiveChanged});
    VimoroRtc::LiveInfo on;
    on.livestate = 1;
    on.liveplayurl = "http://play.example/live/1";
    on.setting.subject = "Weekly";
    on.setting.chairman = "Ann";
    on.setting.isuserec = 1;
    callback->OnIndTerCRSLiveState(on, {});

    const slothjson::RLiveInfo_t kept = cache->selectConfStatus().getLiveinfo();
    EXPECT_EQ(kept.result.istate, 1);
    EXPECT_EQ(kept.liveplayurl, on.liveplayurl);
    EXPECT_EQ(kept.livesetinfo.subject, "Weekly");
    EXPECT_EQ(kept.livesetinfo.chairman, "Ann");
    EXPECT_EQ(kept.livesetinfo.isuserec, 1);
    ASSERT_EQ(ui.pushesOf("conferences:id:states:live").size(), 1u);
    EXPECT_NE(ui.pushesOf("conferences:id:states:live")[0].data.find("Weekly"), std::string::npos);
    ASSERT_TRUE(room.waitForCount(2));
    EXPECT_EQ(room.notices()[0].header.endpoint, RTopic::kRoomStatesLive);
    EXPECT_EQ(room.notices()[1].header.endpoint, RTopic::kRoomStatesLiveChanged);

    VimoroRtc::LiveSetting renamed = on.setting;
    renamed.subject = "Monthly";
    callback->OnIndLiveSettingChanged(renamed);
    EXPECT_EQ(cache->selectConfStatus().liveState(), 1);
    EXPECT_EQ(cache->selectConfStatus().getLiveinfo().liveplayurl, on.liveplayurl);
    EXPECT_EQ(cache->selectConfStatus().getLiveinfo().livesetinfo.subject, "Monthly");

    VimoroRtc::LiveInfo off;
    callback->OnIndTerCRSLiveState(off, {});
    EXPECT_EQ(cache->selectConfStatus().liveState(), 0);
    EXPECT_TRUE(cache->selectConfStatus().getLiveinfo().liveplayurl.empty());
    EXPECT_EQ(ui.pushesOf("conferences:id:states:live").size(), 3u);

    // A report that does not read changes nothing.
    const auto answer = control->handleEngineMessage(RMessageTool::make_msg(
        RMessageTool::make_msg_header("sdkcallback", "conferences:id:states:live", "razuvoda",
                                      "rtcengine", 0, 1),
        "not json"));
    EXPECT_EQ(answer.result.code, 104u);
    EXPECT_EQ(ui.pushesOf("conferences:id:states:live").size(), 3u);
}

// A chair's live and recording starts are kept, also when the engine
// refuses one; the restart after a loss sends what was asked for last.
TEST_F(LiveRecord, ALostBroadcastOrRecordingRestartsWithTheStartedRequest)
{
    VimoroRtc::ZQMediaPInfo mp;
    mp.channelid = 12;
    mp.screens = {{5, 4}, {6, 3}};
    cache->updateAllMPInfo({mp});
    slothjson::RSandripJoinMeetingRsp_t joined;
    joined.pulladdrprefix = "rtmp://pull";
    joined.playaddrprefix = "http://play";
    cache->updateRestfulJoinMeetingRsp(joined);
    RestartingCallback restarting(control.get());
    VimoroRtc::ZQConferenceAbnormal liveLost;
    liveLost.errorcode = RRtcEngineCallback::kLiveLostCode;
    VimoroRtc::ZQConferenceAbnormal recordLost;
    recordLost.errorcode = RRtcEngineCallback::kRecordLostCode;

    EXPECT_EQ(control
                  ->handleRMessage(clientMessage(
                      "conferences:id:states:live",
                      R"({"isstart":true,"subject":"Weekly","chairmanid":"Ann","ispublic":0,)"
                      R"("livepwd":"4711","isuserec":1})"))
                  .result.code,
              100u);
    EXPECT_EQ(
        control->handleRMessage(clientMessage("conferences:id:states:record", R"({"value":true})"))
            .result.code,
        100u);
    restarting.OnIndTerCRSLiveState({}, liveLost);
    restarting.OnIndTerCRSRecState(1, recordLost);
    ASSERT_EQ(restarting.lives.size(), 1u);
    const VimoroRtc::ZQConferenceCtrlStartMeetingLive &live = restarting.lives[0];
    EXPECT_EQ(live.setting.subject, "Weekly");
    EXPECT_EQ(live.setting.chairman, "Ann");
    EXPECT_EQ(live.setting.ispublic, 0);
    EXPECT_EQ(live.setting.livepwd, "4711");
    EXPECT_EQ(live.pullAddrPrefix, "rtmp://pull");
    EXPECT_EQ(live.playAddrPrefix, "http://play");
    EXPECT_EQ(live.mpinfo.channelid, 12);
    ASSERT_EQ(restarting.records.size(), 1u);
    EXPECT_EQ(restarting.records[0].mpmode, 1);
    EXPECT_EQ(restarting.records[0].mpinfo.channelid, 12);
    ASSERT_EQ(restarting.records[0].mpinfo.screens.size(), 1u);
    EXPECT_EQ(restarting.records[0].mpinfo.screens.front().screenid, 5);

    // A start the engine refuses is still the one asked for last.
    engine.code = -1;
    EXPECT_EQ(control
                  ->handleRMessage(clientMessage("conferences:id:states:live",
                                                 R"({"isstart":true,"subject":"Second"})"))
                  .result.code,
              106000002u);
    restarting.OnIndTerCRSLiveState({}, liveLost);
    ASSERT_EQ(restarting.lives.size(), 2u);
    EXPECT_EQ(restarting.lives[1].setting.subject, "Second");

    // Once stopped, a broadcast or a recording is not started again with
    // what was asked for before the stop.
    engine.code = 0;
    EXPECT_EQ(
        control->handleRMessage(clientMessage("conferences:id:states:live", R"({"isstart":false})"))
            .result.code,
        100u);
    EXPECT_EQ(
        control->handleRMessage(clientMessage("conferences:id:states:record", R"({"value":false})"))
            .result.code,
        100u);
    restarting.OnIndTerCRSLiveState({}, {});
    restarting.OnIndTerCRSLiveState({}, liveLost);
    restarting.OnIndTerCRSRecState(1, recordLost);
    ASSERT_EQ(restarting.lives.size(), 3u);
    EXPECT_EQ(restarting.lives[2].setting.subject, "");
    EXPECT_EQ(restarting.lives[2].setting.livepwd, "");
    ASSERT_EQ(restarting.records.size(), 2u);
    EXPECT_EQ(restarting.records[1].mpinfo.channelid,
              VimoroRtc::ZQConferenceCtrlMeetingRecord().mpinfo.channelid);
}
