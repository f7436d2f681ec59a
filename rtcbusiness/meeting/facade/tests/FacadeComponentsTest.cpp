#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "messages/RTermsInfo_t.h"
#include "messages/RVideosDevInfo_t.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RVideoDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RVideoStreamCallBack.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRazUvodaCallback.h"
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/components/RRtcAudioComponent.h"
#include "rtcbusiness/shared/components/RRtcTermCallback.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/components/RRtcTermStateHelper.h"
#include "rtcbusiness/shared/engineport/tests/EnginePortOverlay.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

using namespace facadetest;
using Zq::RRtc::RRazUvodaCache;
using Zq::RRtc::RRazUvodaComponent;
using Zq::RRtc::RRtcPluginMgr;
using Zq::RRtc::RRtcTermComponent;

namespace {

RRtcTermComponent *term()
{
    return RRtcPluginMgr::instance()->getTermComponet();
}

RRazUvodaComponent *video()
{
    return RRtcPluginMgr::instance()->getVideoComponet();
}

// A terminal of the meeting as the conference cache knows it.
void knownTerminal(int termId, int suid)
{
    Zq::RRazUvodaItemState state;
    state.setTerId(static_cast<uint32_t>(termId));
    state.setSuid(suid);
    state.setOnline(true);
    rudvane::RRazUvodasEngineImp::instance()->masterCtrl()->cache()->updateItemAutoCreate(
        static_cast<uint32_t>(termId), state);
}

slothjson::RTerminalInfo_t terminal(int termId, int suid)
{
    slothjson::RTerminalInfo_t t;
    t.termid = termId;
    t.suid = suid;
    t.termname = "t" + std::to_string(termId);
    return t;
}

} // namespace

// In the meeting the components mute and unmute the microphone, stop and
// start the camera; the record of the local user and the room follow.
TEST_F(FacadeTest, ComponentsMuteUnmuteAndTurnTheCameraOffAndOn)
{
    joinConfirmed();
    term()->appendTermInfo(terminal(7, 1001));

    EXPECT_EQ(term()->muteAudio().code, 100u);
    EXPECT_EQ(engine.callCount("startAudio"), 1);
    EXPECT_EQ(engine.callCount("muteAudio"), 1);
    EXPECT_EQ(term()->getAudioState(1001), 2);
    EXPECT_EQ(component()->getRoomCache()->audioState(), 2);
    EXPECT_EQ(term()->unmuteAudio().code, 100u);
    EXPECT_EQ(engine.callCount("startAudio"), 1); // audio already runs
    EXPECT_EQ(term()->getAudioState(1001), 1);
    EXPECT_EQ(component()->getRoomCache()->audioState(), 1);

    EXPECT_EQ(video()->unmuteVideo(0), 0);
    EXPECT_TRUE(video()->videoStarted());
    EXPECT_EQ(video()->unmuteVideo(0), 0); // already started: no second engine call
    EXPECT_EQ(engine.callCount("startVideo"), 1);
    EXPECT_EQ(component()->getRoomCache()->videoState(), 1);
    EXPECT_EQ(video()->muteVideo(0), 0);
    EXPECT_FALSE(video()->videoStarted());
    EXPECT_EQ(component()->getRoomCache()->videoState(), 2);
    EXPECT_EQ(video()->unmuteVideo(0), 0);
    EXPECT_EQ(engine.callCount("startVideo"), 2);

    // The video topic of the bus reaches the same operations; an unknown
    // action is the engine-level error.
    slothjson::RMessage_t msg;
    msg.data = R"({"streamid":0,"videoaction":3})";
    EXPECT_EQ(video()->update(&msg).result.code, 100u);
    EXPECT_FALSE(video()->videoStarted());
    msg.data = R"({"streamid":0,"videoaction":9})";
    EXPECT_EQ(video()->update(&msg).result.code, 106000002u);

    // Leaving the channel forgets the terminals and the camera.
    callback.OnLeaveChannel(0);
    EXPECT_EQ(term()->getUserId(7), ~uint64_t(0));
}

// The engine's word that a camera went off or on is what the records, the
// room and the conference cache keep: the own camera is off even when the
// engine refuses to stop it (it may have stopped the stream itself), and a
// peer's camera state reaches the conference cache.
TEST_F(FacadeTest, ReportedCameraStatesAreKeptWhateverTheEngineAnswers)
{
    joinConfirmed();
    term()->appendTermInfo(terminal(7, 1001));
    knownTerminal(21, 5001);
    ASSERT_EQ(video()->unmuteVideo(0), 0);
    ASSERT_EQ(component()->getRoomCache()->videoState(), 1);
    Zq::RRtc::RRazUvodaCallback videos;

    engine.setStopVideoResult(-1);
    videos.onUserVideoMute(1001, 0);
    EXPECT_EQ(component()->getRoomCache()->videoState(), 2);
    slothjson::RTerminalInfo_t own;
    ASSERT_TRUE(term()->getTermInfo(own, 1001));
    EXPECT_EQ(own.videostate, 2);
    engine.setStopVideoResult(0);

    RRazUvodaCache *cache = rudvane::RRazUvodasEngineImp::instance()->masterCtrl()->cache();
    videos.onUserVideoUnmute(5001, 0);
    EXPECT_EQ(cache->termState(21).videoState(), Zq::Open);
    videos.onUserVideoMute(5001, 0);
    EXPECT_NE(cache->termState(21).videoState(), Zq::Open);
}

// Without a room component there is nothing to mute.
TEST(TermComponentAlone, MuteWithoutRoomIs104AndEngineRefusalsAre106)
{
    slothjson::RTermsInfo_t record;
    RRtcTermComponent alone(&record);
    EXPECT_EQ(record.term1sInfo.size(), 4u);
    EXPECT_EQ(alone.muteAudio().code, 104u);
    EXPECT_EQ(alone.setHandUp(true).code, 106u);
    EXPECT_EQ(alone.setHandUp(true).des, "sdk setHandUp fail");
}

// The terms record: arrival order, one record per suid, sign-extended ids,
// fixed role slots kept with their id cleared.
TEST_F(FacadeTest, TermsRecordKeepsOneRecordPerUser)
{
    RRtcTermComponent *t = term();
    t->appendTermInfo(terminal(11, 5001));
    slothjson::RTerminalInfo_t again = terminal(12, 5001);
    t->appendTermInfo(again);
    t->appendTermInfo(terminal(13, -1));
    EXPECT_EQ(t->termsRecord().term2sInfo.size(), 2u);
    EXPECT_EQ(t->getUserId(12), 5001u);
    EXPECT_EQ(t->getUserId(11), ~uint64_t(0));
    EXPECT_EQ(t->getUserId(13), ~uint64_t(0)); // suid -1 reads as all bits set
    EXPECT_EQ(t->getUserId(999), ~uint64_t(0));
    slothjson::RTerminalInfo_t out;
    EXPECT_TRUE(t->getTermInfo(out, 5001));
    EXPECT_EQ(out.termid, 12);
    t->setTermInfo(0, terminal(7, 1001));
    t->removeTermInfo(7);
    EXPECT_EQ(t->termsRecord().term1sInfo.front().termid, -1);
    EXPECT_EQ(t->termsRecord().term1sInfo.size(), 4u);
    t->removeTermInfo(12);
    EXPECT_EQ(t->termsRecord().term2sInfo.size(), 1u);

    // Dropping: 0 is a parameter error; the local person who is not chair
    // may not; nobody drops himself; the engine's refusal is reported.
    EXPECT_EQ(t->dropUser(0).code, 104u);
    slothjson::RTerminalInfo_t self = terminal(7, 1001);
    t->setTermInfo(0, self);
    EXPECT_EQ(t->dropUser(5001).des, "is not chair");
    self.isChair = true;
    t->setTermInfo(0, self);
    EXPECT_EQ(t->dropUser(1001).des, "can not drop person user");
    EXPECT_EQ(t->dropUser(5001).code, 100u);
    EXPECT_EQ(engine.callCount("drop"), 1);
}

// Co-hosts are a set: granted twice, revoked once, the role is gone; ids
// beyond 32 bits never are co-hosts; every change reaches the room callback.
TEST_F(FacadeTest, CoHostGrantedTwiceRevokedOnce)
{
    RRtcTermComponent *t = term();
    t->setCoHost(1, {5001}, 1);
    t->setCoHost(1, {5001}, 0);
    EXPECT_TRUE(t->getIsCoHost(5001));
    t->setCoHost(2, {5001}, 0);
    EXPECT_FALSE(t->getIsCoHost(5001));
    EXPECT_FALSE(t->getIsCoHost((uint64_t(1) << 32) + 5001));
    t->setCoHost(1, {(5001u)}, 0);
    EXPECT_FALSE(t->getIsCoHost((uint64_t(1) << 32) + 5001));
    t->replaceCoHosts({7, 8});
    EXPECT_FALSE(t->getIsCoHost(5001));
    EXPECT_TRUE(t->getIsCoHost(8));
}

// The co-host search answers from the terminal component's co-host set: a
// co-host granted is listed with its record (and found by its name), one
// revoked is listed no more.
TEST_F(FacadeTest, CoHostSearchListsTheComponentsCoHosts)
{
    RRtcTermComponent *t = term();
    Zq::RRtc::RRazUvodaCache *c = rudvane::RRazUvodasEngineImp::instance()->masterCtrl()->cache();
    knownTerminal(21, 5001);
    knownTerminal(22, 5002);
    c->modifyTermStateBySuid(5001, [](Zq::RRazUvodaItemState &s) {
        s.setNickName("Ada");
        return true;
    });
    const auto suids = [&](const std::string &key) {
        std::vector<int> out;
        for (const Zq::RRazUvodaItemState &s : c->selectSearchTermListOrdered(key, 5))
            out.push_back(s.suid());
        return out;
    };
    EXPECT_TRUE(suids("").empty());
    t->setCoHost(1, {5001}, 0);
    EXPECT_EQ(suids(""), std::vector<int>{5001});
    EXPECT_EQ(suids("Ad"), std::vector<int>{5001});
    EXPECT_TRUE(suids("Bo").empty());
    EXPECT_EQ(c->selectSearchTermListOrdered("", 9).size(), 1u) << "any other list type too";
    t->setCoHost(2, {5001}, 0);
    EXPECT_TRUE(suids("").empty());
}

// A co-host of the meeting left is none in the next one: leaving forgets
// the role, the own one included.
TEST_F(FacadeTest, CoHostRoleForgottenAtLeave)
{
    RRtcTermComponent *t = term();
    t->replaceCoHosts({7, 1001});
    ASSERT_TRUE(t->getIsCoHost(7));
    t->clearCacheData();
    EXPECT_FALSE(t->getIsCoHost(7));
    EXPECT_FALSE(t->getIsCoHost(1001));
}

// The video-control exchange between two terminals (two components, the
// engine carrying the byte messages): request, approval, the previous
// holder refused, release.
TEST_F(FacadeTest, VideoControlBetweenTwoTerminals)
{
    slothjson::RTermsInfo_t recordA;
    RRtcTermComponent a(&recordA);
    RRtcTermComponent *b = term();

    // A asks B; B's power must allow it (2).
    EXPECT_FALSE(a.reqVideoControl(2002, 0).bSuccess);
    EXPECT_TRUE(engine.bytes().empty());
    knownTerminal(9, 2002);
    Zq::RRtc::RRtcTermStateHelper::setVideoPower(2002, 2);
    EXPECT_TRUE(a.reqVideoControl(2002, 0).bSuccess);
    EXPECT_EQ(engine.bytes(), (std::vector<std::string>{"2002 request 0 "}));

    // B approves A while C held control: A first, then C refused.
    EXPECT_TRUE(b->rspVideoControlApply(3003, true).bSuccess);
    EXPECT_TRUE(b->rspVideoControlApply(1001, true).bSuccess);
    EXPECT_EQ(b->videoCtrlUserId(), 1001);
    const std::vector<std::string> sent = engine.bytes();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[2], "1001 answer 0 1");
    EXPECT_EQ(sent[3], "3003 answer 0 0");
    // A second application of the holder is approved without the user.
    b->proecessVideoApply(1001, 0);
    EXPECT_EQ(engine.bytes().back(), "1001 answer 0 1");
    // A failed send changes nothing.
    engine.setBytesResult(-1);
    EXPECT_FALSE(b->rspVideoControlApply(4004, true).bSuccess);
    EXPECT_EQ(b->videoCtrlUserId(), 1001);
    // A release clears the holder.
    b->proecessVideoApply(1001, 3);
    EXPECT_EQ(b->videoCtrlUserId(), -1);
}

// A terminal's video-control power belongs to the meeting: it goes with
// the terminal when it leaves and with the meeting when the library is
// made again; it is never kept for a user the meeting does not know.
// A peer tells who may steer its camera (the engine's running status of
// kind 6 reaches the room component): its record keeps the power and the
// user interface hears it.
TEST_F(FacadeTest, APeersToldCameraPowerIsKeptAndReachesTheRoomCallback)
{
    joinConfirmed();
    knownTerminal(9, 2002);
    room.clear();
    component()->setTermVideoPower(2002, 2);
    EXPECT_EQ(Zq::RRtc::RRtcTermStateHelper::videoPower(2002), 2);
    ASSERT_EQ(room.names(), (std::vector<std::string>{"videoPower2"}));
    EXPECT_EQ(room.last("videoPower2").value, 2002);
}

TEST_F(FacadeTest, VideoControlPowerGoesWithTheTerminalAndTheMeeting)
{
    using Zq::RRtc::RRtcTermStateHelper;
    auto asks = [&](int suid) {
        return term()->reqVideoControl(static_cast<uint64_t>(suid), 0).bSuccess;
    };
    RRtcTermStateHelper::setVideoPower(2002, 2);
    EXPECT_EQ(RRtcTermStateHelper::videoPower(2002), 1) << "unknown user";
    EXPECT_FALSE(asks(2002));

    knownTerminal(9, 2002);
    knownTerminal(11, 3003);
    RRtcTermStateHelper::setVideoPower(2002, 2);
    RRtcTermStateHelper::setVideoPower(3003, 2);
    EXPECT_TRUE(asks(2002));
    EXPECT_TRUE(asks(3003));

    // 3003 leaves the meeting and comes back: no power until it says so.
    Zq::RRtc::RRazUvodaCache *c = rudvane::RRazUvodasEngineImp::instance()->masterCtrl()->cache();
    c->removeItemBySuid(3003);
    EXPECT_FALSE(asks(3003));
    knownTerminal(11, 3003);
    EXPECT_EQ(RRtcTermStateHelper::videoPower(3003), 1);

    // The library made again (the next meeting) knows no power of 2002.
    destroyCorvendEngine();
    facade = createCorvendEngine();
    ASSERT_NE(facade, nullptr);
    ASSERT_TRUE(facade->init(initInfo()).bSuccess);
    knownTerminal(9, 2002);
    EXPECT_EQ(RRtcTermStateHelper::videoPower(2002), 1);
    EXPECT_FALSE(asks(2002));
}

namespace {

class TwoCamerasEngine : public RecordingEngine
{
public:
    std::vector<std::string> cameraIds() override { return {"cam-a", "cam-b"}; }
};

// Lists "old-cam" to its first asker, held until released, and "new-cam" to
// every later one: two refreshes then finish in the other order than they
// asked.
class HeldCamerasEngine : public RecordingEngine
{
public:
    std::vector<std::string> cameraIds() override
    {
        if (asked.fetch_add(1) == 0) {
            std::unique_lock<std::mutex> lock(mutex);
            held = true;
            changed.notify_all();
            changed.wait(lock, [this] { return released; });
            return {"old-cam"};
        }
        return {"new-cam"};
    }
    void waitHeld()
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return held; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    }

    std::atomic<int> asked{0};

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool released = false;
};

std::string libraryData()
{
    slothjson::RMessage_t req = Zq::RMessage::RMessageTool::make_msg(
        Zq::RMessage::RMessageTool::make_davevo_msg_header("v2:razuvoda", 1, 2), std::string());
    const slothjson::RMessageResponse_t r = RRtcPluginMgr::instance()->getRazUvodaData(&req);
    EXPECT_EQ(r.result.code, 100u);
    return r.data;
}

} // namespace

// The library's data is copied for the bus while the camera list is asked
// again (the join and the terminal list do): every copy taken after the
// first refresh holds both cameras, never a list being rewritten.
TEST_F(FacadeTest, CameraListIsCopiedWhileItIsAskedAgain)
{
    TwoCamerasEngine cameras;
    Zq::RRtc::installTestRoomEngine(&cameras);
    std::atomic<bool> stop{false};
    std::atomic<int> refreshed{0};
    std::promise<void> firstRefresh;
    std::thread refresher([&] {
        while (!stop.load()) {
            video()->getCameraDevices(true);
            if (refreshed.fetch_add(1) == 0)
                firstRefresh.set_value();
        }
    });
    // Copies taken before the first refresh ended may rightly lack them.
    // (The limit is a safety net for a loaded machine, not a pace.)
    EXPECT_EQ(firstRefresh.get_future().wait_for(std::chrono::seconds(30)),
              std::future_status::ready);
    int copies = 0;
    int partial = 0;
    while (copies < 200 || refreshed.load() < 50) {
        const std::string data = libraryData();
        if (data.find("cam-a") == std::string::npos || data.find("cam-b") == std::string::npos)
            ++partial;
        ++copies;
    }
    stop = true;
    refresher.join();
    Zq::RRtc::installTestRoomEngine(&engine);
    EXPECT_EQ(partial, 0) << "of " << copies << " copies";
    EXPECT_EQ(video()->getDefaultVideoDevice(), "cam-a");
}

// A refresh that asked the SDK first but heard back last does not put its
// older list over the one a later refresh stored.
TEST_F(FacadeTest, AnOlderCameraListDoesNotReplaceANewerOne)
{
    HeldCamerasEngine cameras;
    Zq::RRtc::installTestRoomEngine(&cameras);
    std::thread first([] { video()->getCameraDevices(true); });
    cameras.waitHeld();
    const slothjson::RVideosDevInfo_t later = video()->getCameraDevices(true);
    ASSERT_EQ(later.videsInfo.size(), 1u);
    EXPECT_EQ(later.videsInfo.front().devid, "new-cam");
    cameras.release();
    first.join();
    Zq::RRtc::installTestRoomEngine(&engine);
    const slothjson::RVideosDevInfo_t kept = video()->getCameraDevices(false);
    ASSERT_EQ(kept.videsInfo.size(), 1u);
    EXPECT_EQ(kept.videsInfo.front().devid, "new-cam");
    EXPECT_EQ(video()->getDefaultVideoDevice(), "new-cam");
    EXPECT_EQ(cameras.asked.load(), 2);
}

// A refresh of the camera list says what the SDK listed and that the own
// terminal's record took the cameras, in the trace.
TEST_F(FacadeTest, ACameraRefreshIsTracedUpToTheOwnRecord)
{
    joinConfirmed();
    term()->initLocalTermInfo(7);
    TwoCamerasEngine cameras;
    Zq::RRtc::installTestRoomEngine(&cameras);
    ASSERT_EQ(video()->getCameraDevices(true).videsInfo.size(), 2u);
    Zq::RRtc::installTestRoomEngine(&engine);
    const std::string log = logText();
    for (const char *line :
         {"******* RRazUvodaComponent::getCameraDevices: call sdk getCameraDevices, "
          "videolist.size: 2  ******",
          "******* RRtcTermComponent::updateLocalCameraDevices() begin, videoLists.size: 2 ******",
          "******* RRtcTermComponent::updateLocalCameraDevices() begin, 222222******",
          "******* RRtcTermComponent::updateLocalCameraDevices() begin, 33333 ******"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

namespace {

// Lists two cameras and records the previews it is asked for; refuses them
// while refuse is set.
class PreviewingEngine : public TwoCamerasEngine
{
public:
    int startPreview(const std::string &deviceId, VimoroRtc::ZQVideoProfileType profile) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back("start " + deviceId + " " + std::to_string(int(profile)));
        return refuse ? -1 : 0;
    }
    int stopPreview(const std::string &deviceId) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back("stop " + deviceId);
        return refuse ? -1 : 0;
    }
    std::vector<std::string> taken()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return std::exchange(calls, {});
    }

    bool refuse = false;

private:
    std::mutex mutex;
    std::vector<std::string> calls;
};

} // namespace

// The facade's camera manager lists the engine's cameras (also before any
// join asked them) and previews through the engine, saying when it refused.
TEST_F(FacadeTest, TheCameraManagerListsAndPreviewsTheEnginesCameras)
{
    PreviewingEngine cameras;
    Zq::RRtc::installTestRoomEngine(&cameras);
    rudvane::RVideoDeviceMgr *devices = facade->getVideoDeviceMgr();
    ASSERT_NE(devices, nullptr);
    std::list<rudvane::RVideoInfo> listed;
    EXPECT_TRUE(devices->getDevList(listed).bSuccess);
    std::vector<std::string> ids;
    for (const rudvane::RVideoInfo &camera : listed)
        ids.push_back(camera.videoId);
    EXPECT_EQ(ids, (std::vector<std::string>{"cam-a", "cam-b"}));

    EXPECT_TRUE(devices->startPreview("cam-b", nullptr, VimoroRtc::kZQProfile1280x720).bSuccess);
    EXPECT_TRUE(devices->stopPreview("cam-b").bSuccess);
    cameras.refuse = true;
    EXPECT_FALSE(devices->startPreview("cam-a", nullptr, VimoroRtc::kZQProfile1280x720).bSuccess);
    EXPECT_FALSE(devices->stopPreview("cam-a").bSuccess);
    const std::string profile = std::to_string(int(VimoroRtc::kZQProfile1280x720));
    EXPECT_EQ(cameras.taken(), (std::vector<std::string>{"start cam-b " + profile, "stop cam-b",
                                                         "start cam-a " + profile, "stop cam-a"}));
    Zq::RRtc::installTestRoomEngine(&engine);
}

// A camera-control text moves the local camera only from the approved
// holder while the local permission allows steering (1 without asking,
// 2 after asking); 3 denies everybody. A new permission ends the approval
// given under the old one, so each row approves after setting it.
TEST_F(FacadeTest, CameraControlOnlyFromTheApprovedHolder)
{
    engine.bindCamera("cam-0");
    struct Row
    {
        const char *what;
        bool approve;
        int power;
        std::string text;
        bool moves;
    };
    const std::string move = R"({"op":"cameraControl","move":4,"srcid":0})";
    const Row rows[] = {
        {"holder, ask first", true, 2, move, true},
        {"holder, allowed without asking", true, 1, move, true},
        {"holder, denied", true, 3, move, false},
        {"holder, unknown permission", true, 0, move, false},
        {"nobody approved, ask first", false, 2, move, false},
        {"nobody approved, allowed but not the host", false, 1, move, false},
        {"wrong op", true, 2, R"({"op":"other","move":4})", false},
        {"no move", true, 2, R"({"op":"cameraControl"})", false},
        {"not json", true, 2, "{{", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const int before = engine.callCount("move4");
        video()->setVideoCtrlPower(row.power);
        term()->proecessVideoApply(0, 3);
        if (row.approve)
            term()->rspVideoControlApply(0, true); // terminal 0 is unknown to the cache: suid 0
        video()->changeCurrentVideoControlCmd(0, row.text);
        EXPECT_EQ(engine.callCount("move4") - before, row.moves ? 1 : 0);
    }

    // Without any approval: "allowed" lets the meeting's host steer, and
    // nobody else; "ask first" and "denied" refuse the host too.
    knownTerminal(7, 70);
    knownTerminal(8, 80);
    rudvane::RRazUvodasEngineImp::instance()->masterCtrl()->cache()->updateConfTermIdByType(
        Zq::eTerminalType_Chair, 7);
    struct Unasked
    {
        const char *what;
        int termId, power;
        bool moves;
    };
    const Unasked unasked[] = {
        {"host, allowed", 7, 1, true},
        {"host, ask first", 7, 2, false},
        {"host, denied", 7, 3, false},
        {"other peer, allowed", 8, 1, false},
    };
    for (const Unasked &row : unasked) {
        SCOPED_TRACE(row.what);
        const int before = engine.callCount("move4");
        video()->setVideoCtrlPower(row.power);
        video()->changeCurrentVideoControlCmd(row.termId, move);
        EXPECT_EQ(engine.callCount("move4") - before, row.moves ? 1 : 0);
    }
    engine.bindCamera(std::string());
}

// A peer's move is looked at only with a camera on the first channel; it
// reaches that camera translated into the controller's code, a stop as the
// end of the movement the last command started, with the camera's control
// protocol from the camera list.
TEST_F(FacadeTest, AReceivedMoveIsTranslatedForTheFirstChannelsCamera)
{
    RRazUvodaCache *c = rudvane::RRazUvodasEngineImp::instance()->masterCtrl()->cache();
    knownTerminal(7, 70);
    c->updateConfTermIdByType(Zq::eTerminalType_Chair, 7);
    slothjson::RDevices_t cameras;
    slothjson::RDevice_t camera;
    camera.options.uniqename = camera.options.hardwareId = "cam-0";
    camera.options.protocolType = 7;
    cameras.devices.push_back(camera);
    c->updateVideoDevices(cameras);
    const auto text = [](int move) {
        return "{\"op\":\"cameraControl\",\"move\":" + std::to_string(move) + ",\"srcid\":0}";
    };
    const auto moves = [this] {
        int n = 0;
        for (const std::string &call : engine.calls())
            n += call.rfind("move", 0) == 0 ? 1 : 0;
        return n;
    };

    // No camera bound: nothing moves, whoever asks.
    engine.bindCamera("cam-0");
    video()->setVideoCtrlPower(1);
    engine.bindCamera(std::string());
    video()->changeCurrentVideoControlCmd(7, text(0));
    EXPECT_EQ(moves(), 0);
    EXPECT_NE(logText().find("changeCurrentVideoControlCmd current dev is not exit"),
              std::string::npos);

    engine.bindCamera("cam-0");
    const std::pair<int, int> sequence[] = {{0, 2},  {8, 1},  {3, 6}, {8, 4}, {9, 10}, {8, 8},
                                            {10, 9}, {11, 8}, {1, 3}, {2, 5}, {8, 4},  {7, 7}};
    for (const auto &[sent, command] : sequence) {
        SCOPED_TRACE(sent);
        const int before = engine.callCount("move" + std::to_string(command));
        video()->changeCurrentVideoControlCmd(7, text(sent));
        EXPECT_EQ(engine.callCount("move" + std::to_string(command)) - before, 1);
        EXPECT_EQ(engine.lastMove(), "cam-0:7");
    }
    // Before any command a stop ends whatever moves.
    EXPECT_EQ(RRazUvodaComponent::receivedCameraMove(8, -1), 8);
    c->updateVideoDevices(slothjson::RDevices_t());
    engine.bindCamera(std::string());
}

// The local video-control power: nothing without a camera on the first
// channel; else the approved controller is forgotten, the power kept in the
// own terminal's record and told to the others (the power for a camera that
// pans, tilts or zooms, else nobody), and told again when the camera comes
// back on. Before any is set (and with each new roster) nobody may steer.
TEST_F(FacadeTest, TheVideoControlPowerIsKeptAndToldAndEndsTheApproval)
{
    slothjson::RVideosDevInfo_t none;
    EXPECT_EQ(RRazUvodaComponent(&none).videoCtrlPower(), RRazUvodaComponent::kNoCameraControl);
    joinConfirmed();
    knownTerminal(7, 1001);
    const auto told = [this](int value) {
        return engine.callCount("status6:" + std::to_string(value));
    };

    EXPECT_FALSE(video()->setVideoCtrlPower(2).bSuccess);
    EXPECT_EQ(told(2) + told(3), 0);

    engine.bindCamera("cam-0");
    term()->rspVideoControlApply(5, true);
    ASSERT_EQ(term()->videoCtrlUserId(), 5);
    EXPECT_FALSE(video()->setVideoCtrlPower(2).bSuccess); // no PTZ camera
    EXPECT_EQ(told(3), 1);
    EXPECT_EQ(term()->videoCtrlUserId(), -1);
    EXPECT_EQ(Zq::RRtc::RRtcTermStateHelper::videoPower(1001), 2);
    EXPECT_EQ(video()->videoCtrlPower(), 2);

    engine.setPtzCameras(true);
    EXPECT_TRUE(video()->setVideoCtrlPower(1).bSuccess);
    EXPECT_EQ(told(1), 1);
    EXPECT_EQ(Zq::RRtc::RRtcTermStateHelper::videoPower(1001), 1);
    EXPECT_EQ(engine.askedProtocol(), 0); // the camera list gives cam-0 none

    // The own camera's commands go to the first channel's camera.
    const int zoomsIn = engine.callCount("move10");
    EXPECT_TRUE(video()->setVideoControlCmd(1001, 9).bSuccess);
    EXPECT_EQ(engine.callCount("move10") - zoomsIn, 1);
    EXPECT_EQ(engine.lastMove(), "cam-0:0");

    // The camera on again: the others hear the power again.
    EXPECT_EQ(video()->unmuteVideo(0), 0);
    EXPECT_EQ(told(1), 2);

    // A new roster: nobody steers until the user interface says otherwise.
    Zq::RRtc::RRtcTermCallback terms;
    terms.onItemListChanged(true, VimoroRtc::ZQConferenceAbnormal(), 0, 0, {});
    EXPECT_EQ(video()->videoCtrlPower(), RRazUvodaComponent::kNoCameraControl);
    EXPECT_EQ(told(3), 2);
    engine.setPtzCameras(false);
    engine.bindCamera(std::string());
}

// The room topic's audio switch starts the engine's audio once and stops it.
TEST_F(FacadeTest, RoomAudioStartsOnceAndStops)
{
    slothjson::RMessage_t msg;
    EXPECT_EQ(component()->startAudio(&msg).result.code, 100u);
    EXPECT_EQ(component()->startAudio(&msg).result.code, 100u);
    EXPECT_EQ(engine.callCount("startAudio"), 1);
    EXPECT_TRUE(component()->audioIsStart());
    EXPECT_EQ(component()->stopAudio(&msg).result.code, 100u);
    EXPECT_FALSE(component()->audioIsStart());
    EXPECT_EQ(engine.callCount("stopAudio"), 1);
    Zq::RRtc::installTestRoomEngine(nullptr);
    EXPECT_EQ(component()->startAudio(&msg).result.code, 103u);
}

namespace {

class FrameSink : public rudvane::RVideoStreamCallBack
{
public:
    void onUserVideoStream(uint64_t user, int, rudvane::RMediaData data,
                           const rudvane::RMediaFormat &format) override
    {
        users.push_back(user);
        planes.push_back(data.y);
        widths.push_back(format.width);
    }
    std::vector<uint64_t> users;
    std::vector<uint8_t *> planes;
    std::vector<int> widths;
};

} // namespace

// Decoded frames reach the installed stream callback without a copy, the
// user id widened with its sign; a null callback clears the target.
TEST_F(FacadeTest, FramesReachTheStreamCallbackUntilItIsWithdrawn)
{
    FrameSink sink;
    rudvane::RVideoStreamMgr *streams = facade->getVideoStreamMgr();
    ASSERT_NE(streams, nullptr);
    rudvane::RRazUvodasEngineImp *hub = rudvane::RRazUvodasEngineImp::instance();
    uint8_t plane[4] = {};
    VimoroRtc::ZQMediaData data;
    data.y = plane;
    VimoroRtc::ZQMediaFormat format;
    format.width = 1920;
    EXPECT_EQ(hub->onVideoDataRecieved(5, 0, data, format), 1); // no callback yet
    streams->setCallBack(&sink);
    EXPECT_EQ(hub->onVideoDataRecieved(-1, 0, data, format), 1);
    streams->setCallBack(nullptr);
    EXPECT_EQ(hub->onVideoDataRecieved(7, 0, data, format), 1);
    ASSERT_EQ(sink.users.size(), 1u);
    EXPECT_EQ(sink.users[0], ~uint64_t(0));
    EXPECT_EQ(sink.planes[0], plane);
    EXPECT_EQ(sink.widths[0], 1920);
}

// Terminal events of the engine reach the user interface through the bus:
// a peer joins, mutes and unmutes; the peer's record enters the terms record.
TEST_F(FacadeTest, PeerEventsReachTheRoomCallback)
{
    joinConfirmed();
    room.clear();
    Zq::RRtc::RRtcTermCallback terms;
    VimoroRtc::TermInfo peer;
    peer.termid = 21;
    peer.suid = 5001;
    peer.term_name = "Bo";
    terms.OnNewTermJoinConf(peer);
    terms.onUserAudioMute(5001);
    terms.onUserAudioUnmute(5001);
    EXPECT_EQ(room.names(), (std::vector<std::string>{"userJoin", "audioMute", "audioUnmute"}));
    EXPECT_EQ(room.last("userJoin").value, 5001);
    EXPECT_EQ(term()->getUserId(21), 5001u);
    EXPECT_EQ(term()->getAudioState(5001), 1);
    terms.onItemListChanged(true, VimoroRtc::ZQConferenceAbnormal(), 0, 0, {});
    EXPECT_EQ(room.names().back(), "userList");

    // The own user's mute goes through the engine, the terminal having a
    // microphone.
    Zq::RRtc::RRtcAudioComponent *audio = Zq::RRtc::RRtcPluginMgr::instance()->getAudioComponet();
    ASSERT_NE(audio, nullptr);
    audio->withTable([](slothjson::RAudioDeviceInfos_t &t) {
        slothjson::RAudioDevice_t mic;
        mic.name = "Microphone";
        t.inputDevices.audioDevices.push_back(mic);
    });
    terms.onUserAudioMute(1001);
    EXPECT_EQ(engine.callCount("muteAudio"), 1);
}

// The engine's word that a terminal raised or lowered its hand is kept in
// that terminal's record of the terms record, which the list queries and
// the terms topic answer from; a terminal without a record changes nothing.
TEST_F(FacadeTest, APeersHandIsKeptInHisRecord)
{
    joinConfirmed();
    Zq::RRtc::RRtcTermCallback terms;
    VimoroRtc::TermInfo peer;
    peer.termid = 21;
    peer.suid = 5001;
    peer.term_name = "Bo";
    terms.OnNewTermJoinConf(peer);
    const auto handOf = [](unsigned userId) {
        slothjson::RTerminalInfo_t record;
        EXPECT_TRUE(term()->getTermInfo(record, userId));
        return record.ishandup;
    };
    ASSERT_FALSE(handOf(5001));
    terms.OnTermHandUp(21, true);
    EXPECT_TRUE(handOf(5001));
    slothjson::RMessage_t request = Zq::RMessage::RMessageTool::make_msg(
        Zq::RMessage::RMessageTool::make_davevo_msg_header("v2:razuvoda:rooms:terms", 0, 1), "");
    slothjson::RTermsInfo_t listed;
    ASSERT_TRUE(slothjson::load_from_string(term()->getTermList(&request).data, listed));
    bool listedPeer = false;
    for (const auto &t : listed.term2sInfo) {
        listedPeer = listedPeer || t.suid == 5001;
        EXPECT_EQ(t.ishandup, t.suid == 5001) << t.suid;
    }
    EXPECT_TRUE(listedPeer);
    terms.OnTermHandUp(21, false);
    EXPECT_FALSE(handOf(5001));
    terms.OnTermHandUp(99, true);
    EXPECT_FALSE(handOf(5001));
}

// The engine's word that a terminal changed its name renames it in its
// record of the terms record, which the list queries read.
TEST_F(FacadeTest, APeersNewNameIsKeptInHisRecord)
{
    joinConfirmed();
    Zq::RRtc::RRtcTermCallback terms;
    VimoroRtc::TermInfo peer;
    peer.termid = 21;
    peer.suid = 5001;
    peer.term_name = "Bo";
    terms.OnNewTermJoinConf(peer);
    terms.OnTermChangeName(21, "Bea");
    slothjson::RTerminalInfo_t record;
    ASSERT_TRUE(term()->getTermInfo(record, 5001));
    EXPECT_EQ(record.termname, "Bea");
}

// A joining peer's camera and microphone as the room callback reads them
// (1 on, 2 off): a camera the engine reports live is on, a muted microphone
// off. The join record keeps the terminal component's own states, not the
// conference cache's (where 2 is open).
TEST_F(FacadeTest, AJoiningPeersDeviceStatesReachTheRoomCallbackAsOnAndOff)
{
    struct DeviceStates : RecordingRoom
    {
        void onUserJoinConfirm(const rudvane::RUserInfo &u) override
        {
            {
                std::lock_guard<std::mutex> hold(lock);
                video = u.videoState;
                audio = u.audioState;
            }
            RecordingRoom::onUserJoinConfirm(u);
        }
        std::mutex lock;
        rudvane::eRDevSate video = rudvane::eRDevNone; // guarded by lock
        rudvane::eRDevSate audio = rudvane::eRDevNone; // guarded by lock
    } states;
    joinConfirmed();
    facade->getRoomControlMgr()->setCallBack(&states);
    const struct
    {
        bool cameraLive;
        bool muted;
        rudvane::eRDevSate video, audio;
    } rows[] = {
        {true, false, rudvane::eRDevOn, rudvane::eRDevOn},
        {false, true, rudvane::eRDevOff, rudvane::eRDevOff},
    };
    Zq::RRtc::RRtcTermCallback terms;
    int suid = 5001;
    for (const auto &row : rows) {
        SCOPED_TRACE(suid);
        states.clear();
        VimoroRtc::TermInfo peer;
        peer.termid = suid - 5000 + 20;
        peer.suid = static_cast<unsigned>(suid++);
        peer.ismuted = row.muted;
        VimoroRtc::TermDeviceInfo cams;
        cams.kind = 1;
        VimoroRtc::ZQSourceInfo cam;
        cam.srcid = 3;
        cam.isOnLive = row.cameraLive;
        cams.sources.push_back(cam);
        peer.devices.push_back(cams);
        terms.OnNewTermJoinConf(peer);
        ASSERT_TRUE(states.waitFor("userJoin"));
        std::lock_guard<std::mutex> hold(states.lock);
        EXPECT_EQ(states.video, row.video);
        EXPECT_EQ(states.audio, row.audio);
    }
    facade->getRoomControlMgr()->setCallBack(&room);
}

// The user type the user interface shows, one row per rule.
TEST(TermCallbackTypes, UserTypeTable)
{
    struct Row
    {
        int special, user, term, expected;
    };
    const Row rows[] = {
        {0x10009, 2, 0x112, 10},
        {0, 2, 0, 2},
        {0, 3, 0, 3},
        {0, 4, 0, 5},
        {0, 6, 0, 4},
        {0, 7, 0, 6},
        {0, 5, 0x4321, 7},
        {0, 1, 0, 0},
        {0, 1, 0x112, 1},
        {0, 1, 0x8012, 8},
        {0, 1, 0x9023, 4},
        {0, 1, 0x25, 9},
        {0, 1, 0x26, 0},
    };
    for (const Row &r : rows)
        EXPECT_EQ(Zq::RRtc::RRtcTermCallback::userType(r.special, r.user, r.term), r.expected)
            << r.special << " " << r.user << " " << r.term;
}

// The record of a terminal: devices by kind, states from the enabled flags.
TEST(TermCallbackTypes, TerminalRecordFromTheEngine)
{
    VimoroRtc::TermInfo info;
    info.suid = 0xffffffffu;
    info.ismuted = true;
    VimoroRtc::TermDeviceInfo cams;
    cams.kind = 1;
    VimoroRtc::ZQSourceInfo cam;
    cam.srcid = 3;
    cam.name = "cam";
    cam.isOnLive = false;
    cams.sources.push_back(cam);
    info.devices.push_back(cams);
    const slothjson::RTerminalInfo_t t = Zq::RRtc::RRtcTermCallback::terminalInfo(info);
    EXPECT_EQ(t.suid, -1);
    EXPECT_EQ(t.audiostate, 2);
    EXPECT_EQ(t.videostate, 2);
    ASSERT_EQ(t.videoDev.size(), 1u);
    EXPECT_EQ(t.videoDev.front().id, "3");
    EXPECT_TRUE(t.audioDev.empty());
}

// At the first terminal list a meeting without a microphone leaves the own
// terminal without one: its record, the room and the conference cache say
// none. (The others are told by the terminal manager, not here.)
TEST_F(FacadeTest, TheFirstTerminalListRecordsAMissingMicrophone)
{
    Zq::RRtc::RRtcAudioComponent *audio = RRtcPluginMgr::instance()->getAudioComponet();
    ASSERT_NE(audio, nullptr);
    ASSERT_FALSE(audio->IsHaveAudioDevices()) << "the engine of this fixture lists none";
    joinConfirmed();
    knownTerminal(7, 1001);
    term()->updateAudioState(1001, 2);
    ASSERT_EQ(component()->getRoomCache()->snapshot().audioState, 2);
    Zq::RRtc::RRtcTermCallback terms;
    terms.onItemListChanged(true, VimoroRtc::ZQConferenceAbnormal(), 0, 0, {});
    EXPECT_EQ(term()->getAudioState(1001), 0);
    EXPECT_EQ(component()->getRoomCache()->snapshot().audioState, 0);
    EXPECT_EQ(
        rudvane::RRazUvodasEngineImp::instance()->masterCtrl()->cache()->termState(7).audioState(),
        Zq::NoAudioDevice);
    EXPECT_EQ(engine.callCount("status3:1"), 0);
}
