// The adapters pass engine events into the wrapper's hub with the library's
// substitutions: the share is stream 31, leave codes give exit reasons and
// the chair's end, a move to the waiting area is an exit first. Without an
// engine every wrapper operation fails instead of pretending success.

#include "messages/RScreen_t.h"
#include "rtcbusiness/meeting/room/IZentrolConference.h"
#include "rtcbusiness/meeting/room/IZentrolConferenceControl.h"
#include "rtcbusiness/meeting/room/ZQEngineConferenceCallback.h"
#include "rtcbusiness/meeting/room/ZQEngineConferenceControlCallback.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcbusiness/meeting/room/ZQStreamCallback.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/hub/RDaveVOCallback.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Heard : Zq::RRtcEngineObserver
{
    std::vector<std::string> events;
    uint64_t userId = 0;
    int streamId = -1;

    void OnExitConf(const char *reason) override
    {
        events.push_back(std::string("exit:") + (reason ? reason : "(null)"));
    }
    void onIndChairEndConf(int, const char *) override { events.push_back("chairend"); }
    void OnMainRoomToWaitArea() override { events.push_back("waitarea"); }
    void OnLeaveChannel(VimoroRtc::ZQResult r) override
    {
        events.push_back("leave:" + std::to_string(r));
    }
    void onAddPaticipants(const std::list<VimoroRtc::TermInfo> &t) override
    {
        events.push_back("add:" + std::to_string(t.size()));
    }
    void OnUserVideoStream(uint64_t id, int stream, VimoroRtc::ZQMediaData,
                           VimoroRtc::ZQMediaFormat &) override
    {
        userId = id;
        streamId = stream;
    }
    void onTermSpecialTypeChanged(int termId, int type) override
    {
        events.push_back("special:" + std::to_string(termId) + "," + std::to_string(type));
    }
    void OnIndTemplateInfo(const std::list<VimoroRtc::ZQTemplateLayout> &t, uint64_t) override
    {
        events.push_back("template:" + std::to_string(t.size()));
    }
    void OnRspConfStatus(bool ok, const VimoroRtc::ConfStatus &status,
                         const VimoroRtc::ZQConferenceAbnormal &) override
    {
        events.push_back(std::string("status:") + (ok ? "ok:" : "failed:") + status.confname);
    }
    void onItemListChanged(bool, const VimoroRtc::ZQConferenceAbnormal &, int chair, int share,
                           std::deque<VimoroRtc::TermInfo> terms) override
    {
        std::string ids;
        for (const VimoroRtc::TermInfo &t : terms)
            ids += "," + std::to_string(t.termid);
        events.push_back("list:" + std::to_string(chair) + "," + std::to_string(share) + ids);
    }
};

class EngineAdapters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZQ::ZQSdk::release();
        hub()->setNewVerSign(true);
        hub()->addObserver(&full);
        hub()->connectRoom(&room);
    }
    void TearDown() override { ZQ::ZQSdk::release(); }
    static Zq::RRtcEngieSignals *hub() { return ZQ::ZQSdk::instance()->getRtcEngineSignals(); }

    Heard full, room;
};

TEST_F(EngineAdapters, LeaveCodesGiveTheExitReasonAndTheChairsEnd)
{
    struct Row
    {
        int code;
        std::vector<std::string> full;
    };
    const std::vector<Row> rows = {
        {0x4004E, {"chairend", "exit:chair close conf"}},
        {0x4004C, {"chairend", "exit:mc chair close conf"}},
        {0x4004B, {"exit:ter Join Conf twice"}},
        {0x40048, {"exit:chair del participants"}},
        {0, {"exit:defult"}},
    };
    ZQ::ZQEngineConferenceCallback adapter;
    for (const Row &row : rows) {
        full.events.clear();
        room.events.clear();
        adapter.onChannelLeaveIndication(row.code);
        EXPECT_EQ(full.events, row.full) << row.code;
        EXPECT_EQ(room.events, std::vector<std::string>{"leave:" + std::to_string(row.code)});
    }
}

TEST_F(EngineAdapters, TheShareIsStream31AndAUsersCameraNeverIs)
{
    struct Row
    {
        uint64_t userId;
        int streamId;
        int kind;
        uint64_t heardUser;
        int heardStream;
    };
    const std::vector<Row> rows = {
        {77, 0, 2, 77, 31},    // a share keeps its sharer
        {5001, 0, 0, 5001, 0}, // user 5001's camera stays a camera
        {5001, 1, 1, 5001, 1}, // and its second camera too
        {1ull << 33, 2, 2, 1ull << 33, 31},
    };
    ZQ::ZQStreamCallback adapter;
    for (const Row &row : rows) {
        VimoroRtc::ZQMediaFormat format;
        format.kind = row.kind;
        adapter.onUserVideoStream(row.userId, row.streamId, VimoroRtc::ZQMediaData(), format);
        EXPECT_EQ(full.userId, row.heardUser);
        EXPECT_EQ(full.streamId, row.heardStream) << row.userId << "/" << row.kind;
    }
}

TEST_F(EngineAdapters, ControlEventsKeepTheirOrderAndDropEmptyLists)
{
    ZQ::ZQEngineConferenceControlCallback adapter;
    adapter.OnMainRoomToWaitArea();
    EXPECT_EQ(full.events, std::vector<std::string>{"exit:exit main room then to waiting room"});
    EXPECT_EQ(room.events, std::vector<std::string>{"waitarea"});
    full.events.clear();
    adapter.OnUpdateAddPaticipants({});
    EXPECT_TRUE(full.events.empty());
    adapter.OnUpdateAddPaticipants({VimoroRtc::TermInfo()});
    adapter.OnIndTerSpecialtypeTransfer(4, 2);
    adapter.OnIndTemplateInfo({VimoroRtc::ZQTemplateLayout()}, 9ull);
    EXPECT_EQ(full.events, (std::vector<std::string>{"add:1", "special:4,2", "template:1"}));
}

// The status the engine kept while it was away comes with the re-join's
// terminal list; the room learns it as it learns any status, and then the
// members as a join's terminal list gives them (a restarted call server
// numbers them afresh). The re-joins into the waiting room or the cascade
// carry no list and no status answer.
TEST_F(EngineAdapters, TheStatusAndTheMembersOfAReJoinReachTheRoom)
{
    ZQ::ZQEngineConferenceControlCallback adapter;
    VimoroRtc::ZQConferenceAbnormal result;
    result.errorcode = 7000;
    result.reason = "default";
    VimoroRtc::ZQReConnectRoomInfo info;
    info.ownId = 7;
    info.chairId = 5;
    info.shareId = 7;
    info.status.confname = "weekly";
    std::deque<VimoroRtc::TermInfo> terms(2);
    terms[0].termid = 5;
    terms[1].termid = 7;
    // The video selection forgets what it asked for before the list and
    // again after it: a selection cycle between the two went by the old
    // numbers.
    struct Selection : Zq::RRtc::RRtcSelectionThreadSeam
    {
        explicit Selection(std::vector<std::string> &events)
            : events(events)
        {}
        void resetPollTimer() override {}
        void extrlDisconnect(int) override {}
        void forgetSubscriptions() override { events.push_back("forget"); }
        std::vector<std::string> &events;
    } selection(full.events);
    // The mode manager forgets the layout the engine last accepted at the
    // same two points, so that the chair's layout reaches the server the
    // connection was made again to, even where the numbers came out equal;
    // a layout pass between the two went by the old table.
    struct Modes : Zq::RRtc::RRtcModeManagerSeam
    {
        explicit Modes(std::vector<std::string> &events)
            : events(events)
        {}
        bool isScreenExist(const std::string &) override { return false; }
        slothjson::RScreen_t updateScreen(const std::string &, int, int) override { return {}; }
        bool addScreen(const slothjson::RScreen_t &) override { return false; }
        int removeScreen(int) override { return -1; }
        void removeScreenFinished() override {}
        slothjson::RScreen_t selectScreenById(int) override { return {}; }
        void storeScreen(const slothjson::RScreen_t &) override {}
        int selectModeStyle(int) override { return -1; }
        void updateModeStyleByModeId(int, int) override {}
        void forgetMasterSyncLayout() override { events.push_back("forget layout"); }
        std::vector<std::string> &events;
    } modes(full.events);
    Zq::RRtc::RRazUvodaCache cache;
    Zq::RRtc::RRtcMasterControl ctrl(&cache);
    ctrl.setVideoThread(&selection);
    Zq::RRtc::RRtcModeManagerSeam *ownModes = ctrl.getModeMgr();
    ctrl.setModeManager(&modes);
    Zq::RRtc::RRtcPluginMgr::instance()->setMasterControl(&ctrl);
    adapter.OnIndReConnectRoomInfo(true, result, info, terms);
    EXPECT_EQ(full.events, (std::vector<std::string>{"forget", "forget layout", "status:ok:weekly",
                                                     "list:5,7,5,7", "forget", "forget layout"}));

    full.events.clear();
    std::deque<VimoroRtc::TermInfo> none;
    adapter.OnIndReConnectRoomInfo(true, result, VimoroRtc::ZQReConnectRoomInfo(), none);
    EXPECT_TRUE(full.events.empty());
    ctrl.setModeManager(ownModes);
    ctrl.setVideoThread(nullptr);
    Zq::RRtc::RRtcPluginMgr::instance()->setMasterControl(nullptr);
}

// The media SDK's request for the shared media's sound hands its buffer on
// to the meeting's user interface, sized as the request's format says; a
// request without a buffer asks nothing of it.
TEST_F(EngineAdapters, TheSharedMediasSoundBufferReachesTheUserInterface)
{
    struct Ui : Zq::RRtc::RDaveVOCallback
    {
        std::vector<std::pair<char *, int>> asked;
        void onNeedAudioData(char *buffer, int size) override
        {
            asked.emplace_back(buffer, size);
            std::fill(buffer, buffer + size, char(7));
        }
    } ui;
    Zq::RRtc::RRazUvodaCache cache;
    Zq::RRtc::RRtcMasterControl ctrl(&cache);
    ctrl.setDaveVOCallback(&ui);
    Zq::RRtc::RRtcPluginMgr::instance()->setMasterControl(&ctrl);
    ZQ::ZQEngineConferenceControlCallback adapter;
    std::vector<char> buffer(960, 0);
    VimoroRtc::ZQAudioDataRequest request;
    request.values[0] = 48000;
    request.values[1] = 1;
    request.values[2] = 2;
    request.values[3] = 480;
    request.samples = buffer.data();
    adapter.onNeedAudioData(&request);
    ASSERT_EQ(ui.asked.size(), 1u);
    EXPECT_EQ(ui.asked[0].first, buffer.data());
    EXPECT_EQ(ui.asked[0].second, 960);
    EXPECT_EQ(buffer[959], 7);
    EXPECT_EQ(request.values[3], 480) << "the format is left as it was";

    VimoroRtc::ZQAudioDataRequest bare;
    bare.values[3] = 480;
    adapter.onNeedAudioData(&bare);
    EXPECT_EQ(ui.asked.size(), 1u);
    EXPECT_EQ(bare.values[3], 0);
    Zq::RRtc::RRtcPluginMgr::instance()->setMasterControl(nullptr);
    ctrl.setDaveVOCallback(nullptr);
}

TEST_F(EngineAdapters, WithoutEngineEveryWrapperOperationFails)
{
    ZQ::ZQSdk *sdk = ZQ::ZQSdk::instance();
    EXPECT_EQ(sdk->getRtcEngne(), nullptr);
    ZQ::IZentrolConference *conf = sdk->ConferenceInterface();
    VimoroRtc::ZQConfigureDualVideo share;
    EXPECT_EQ(conf->StartSendDualVideo(1, false, share), -1);
    EXPECT_EQ(conf->StopSendDualVideo(), -1);
    EXPECT_EQ(conf->muteScreen(), -1);
    EXPECT_EQ(conf->unmuteScreen(), -1);
    EXPECT_EQ(conf->ChangeSendDualVideoStatus(share), -1);
    EXPECT_EQ(conf->RspSendDualVideoProxy(1, true, "t"), -1);
    EXPECT_EQ(conf->AddScreenLabel(VimoroRtc::ZQScreenLableAttr()), -1);
    EXPECT_EQ(conf->AddNewVideoSource({}, {}), -1);
    EXPECT_EQ(conf->ExitConf("bye"), -1);
    ZQ::IZentrolConferenceControl *ctrl = sdk->ConferenceControlInterface();
    EXPECT_EQ(ctrl->EnableReqConfTermList(), -1);
    EXPECT_EQ(ctrl->LockConf(true), -1);
    EXPECT_FALSE(sdk->dropTerminal(0));
    EXPECT_FALSE(sdk->lockMeet(true));
    EXPECT_FALSE(sdk->transferMaster(3));
    EXPECT_FALSE(sdk->setMutePlayOutAudio(1, true));
    EXPECT_FALSE(sdk->startTestSpeaker("ring.wav"));
    int level = 5;
    EXPECT_FALSE(sdk->startTestMic(level));
    EXPECT_EQ(sdk->microphoneLevel(), -1);
}

TEST(EngineWrapper, OneInstanceUntilReleasedThenAFreshOne)
{
    ZQ::ZQSdk::release();
    ZQ::ZQSdk::release(); // nothing to release
    ZQ::ZQSdk *first = ZQ::ZQSdk::instance();
    EXPECT_EQ(ZQ::ZQSdk::instance(), first);
    first->setZqsdkScecondSpeaker(4);
    ZQ::ZQSdk::release();
    ZQ::ZQSdk *second = ZQ::ZQSdk::instance();
    EXPECT_EQ(second->zqsdkScecondSpeaker(), 0);
    EXPECT_EQ(second->getRtcEngne(), nullptr);
    EXPECT_FALSE(second->getNewVerSign());
    ZQ::ZQSdk::release();
}

} // namespace
