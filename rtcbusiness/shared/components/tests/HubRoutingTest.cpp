// The signal hub: each emitter reaches, per connection set, the observer
// operations its routing table names and no other; the group sets connect
// only with the new-version sign; leave codes become exit reasons; observers
// may come and go while events are raised.

#include "rtcbusiness/shared/components/RRtcDataObserver.h"
#include "rtcbusiness/shared/components/tests/HubRoutingTable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

using hubtable::Recorder;
using Zq::RRtcEngieSignals;

enum Set { All, Room, Term, Video, Audio, Network, kSets };
const char *const kSetNames[] = {"all", "room", "term", "video", "audio", "network"};

struct Connected
{
    RRtcEngieSignals hub;
    Recorder observers[kSets];

    Connected()
    {
        hub.setNewVerSign(true);
        hub.addObserver(&observers[All]);
        hub.connectRoom(&observers[Room]);
        hub.connectTerm(&observers[Term]);
        hub.connectVideo(&observers[Video]);
        hub.connectAudio(&observers[Audio]);
        hub.connectNetWork(&observers[Network]);
    }
};

TEST(HubRouting, EveryEmitterReachesExactlyTheOperationsOfItsTable)
{
    for (const hubtable::Case &c : hubtable::cases()) {
        Connected set;
        c.raise(set.hub);
        for (int s = 0; s < kSets; ++s)
            EXPECT_EQ(set.observers[s].calls, c.expected[s])
                << c.emitter << " to the " << kSetNames[s] << " set";
    }
}

// A guest moved to the audience hears that and a waiting-area move hears its
// own event (crossed, the move to the waiting area would end in the audience
// handler, which leaves the room instead of entering the waiting area); a
// share's end carries the user. The video group hears a stop as a mute and a
// mute as a stop, which its observer handles alike.
TEST(HubRouting, CrossedEventsReachTheirOwnOperations)
{
    struct Row
    {
        const char *what;
        std::function<void(RRtcEngieSignals &)> raise;
        Set set;
        std::vector<std::string> calls;
    };
    const std::vector<Row> rows = {
        {"video stop",
         [](RRtcEngieSignals &h) { h.onUserVideoStop(7, 0); },
         Video,
         {"onUserVideoMute"}},
        {"video mute",
         [](RRtcEngieSignals &h) { h.onUserVideoMute(7, 0); },
         Video,
         {"onUserVideoStop"}},
        {"guest to audience",
         [](RRtcEngieSignals &h) { h.OnGuestToAudientConfirm(); },
         Room,
         {"onGuestToAudientConfirm"}},
        {"to the waiting area",
         [](RRtcEngieSignals &h) { h.OnMainRoomToWaitArea(); },
         Room,
         {"OnMainRoomToWaitArea"}},
        {"screen stop",
         [](RRtcEngieSignals &h) { h.onUserScreenStop(7); },
         All,
         {"onUserScreenStop"}},
    };
    for (const Row &row : rows) {
        Connected set;
        row.raise(set.hub);
        EXPECT_EQ(set.observers[row.set].calls, row.calls) << row.what;
    }
}

// A user id above 32 bits reaches the share's end whole, never as a cut
// terminal id.
TEST(HubRouting, ScreenStopCarriesTheWholeUserId)
{
    struct Probe : Zq::RRtcEngineObserver
    {
        uint64_t userId = 0;
        int closes = 0;
        void onUserScreenStop(uint64_t id) override { userId = id; }
        void OnRecvDualVideoClose(int) override { ++closes; }
    } probe;
    RRtcEngieSignals hub;
    hub.addObserver(&probe);
    const uint64_t id = (uint64_t(1) << 32) + 5;
    hub.onUserScreenStop(id);
    EXPECT_EQ(probe.userId, id);
    EXPECT_EQ(probe.closes, 0);
}

// The engine hands a frame as (terminal, media type, frame, stream); the
// observers take (terminal, stream, media type, frame).
TEST(HubRouting, RenderFramesReachObserversWithStreamBeforeMediaType)
{
    struct Probe : Zq::RRtcEngineObserver
    {
        std::vector<int> args;
        const VimoroRtc::VideoFrame *frame = nullptr;
        void onRenderFrame(int term, int stream, int media, const VimoroRtc::VideoFrame &f) override
        {
            args = {term, stream, media};
            frame = &f;
        }
    } probe;
    RRtcEngieSignals hub;
    hub.addObserver(&probe);
    VimoroRtc::VideoFrame frame;
    hub.onRenderFrame(1, 2, frame, 3);
    EXPECT_EQ(probe.args, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(probe.frame, &frame);
}

TEST(HubRouting, LeaveCodesBecomeTheEnginesReasons)
{
    const std::vector<std::pair<int, std::string>> rows = {{0x4004B, "ter Join Conf twice"},
                                                           {0x40048, "chair del participants"},
                                                           {0x4004E, "chair close conf"},
                                                           {0x4004C, "mc chair close conf"},
                                                           {0, "defult"},
                                                           {-1, "defult"},
                                                           {262217, "defult"}};
    for (const auto &[code, reason] : rows) {
        struct Probe : Zq::RRtcEngineObserver
        {
            std::string reason;
            int left = -100;
            void OnExitConf(const char *r) override { reason = r ? r : "(null)"; }
            void OnLeaveChannel(VimoroRtc::ZQResult r) override { left = r; }
        } full, room;
        RRtcEngieSignals hub;
        hub.setNewVerSign(true);
        hub.addObserver(&full);
        hub.connectRoom(&room);
        hub.onChannelLeaveConfirm(code);
        EXPECT_EQ(full.reason, reason) << code;
        EXPECT_EQ(full.left, -100) << code;
        EXPECT_EQ(room.left, code);
        EXPECT_EQ(room.reason, "") << code;
    }
}

TEST(HubRouting, GroupsConnectNothingWithoutTheNewVersionSign)
{
    RRtcEngieSignals hub;
    Recorder room, term;
    EXPECT_EQ(hub.connectRoom(&room), 0);
    EXPECT_EQ(hub.connectTerm(&term), 0);
    hub.setNewVerSign(true);
    hub.OnRspConfStatus(true, VimoroRtc::ConfStatus(), VimoroRtc::ZQConferenceAbnormal());
    hub.OnNewTermJoinConf(VimoroRtc::TermInfo());
    EXPECT_TRUE(room.calls.empty());
    EXPECT_TRUE(term.calls.empty());
}

TEST(HubRouting, AnObjectThatIsNoEngineObserverIsRefused)
{
    RRtcEngieSignals hub;
    hub.setNewVerSign(true);
    Zq::RRtc::RRtcDataObserver other;
    EXPECT_EQ(hub.addObserver(&other), -1);
    EXPECT_EQ(hub.connectRoom(&other), -1);
    EXPECT_EQ(hub.connectTerm(&other), -1);
    EXPECT_EQ(hub.connectVideo(&other), -1);
    EXPECT_EQ(hub.connectAudio(&other), -1);
    EXPECT_EQ(hub.connectNetWork(&other), -1);
}

TEST(HubRouting, TwiceConnectedHearsTwiceAndADestroyedObserverNothing)
{
    RRtcEngieSignals hub;
    hub.setNewVerSign(true);
    Recorder both, stays;
    hub.addObserver(&both);
    hub.connectRoom(&both);
    hub.addObserver(&stays);
    {
        Recorder gone;
        hub.addObserver(&gone);
    }
    hub.OnRspConfStatus(true, VimoroRtc::ConfStatus(), VimoroRtc::ZQConferenceAbnormal());
    EXPECT_EQ(both.calls.size(), 2u);
    EXPECT_EQ(stays.calls, std::vector<std::string>{"OnRspConfStatus"});
    // Removed observers hear nothing more.
    hub.removeObserver(&stays);
    hub.OnRspConfStatus(true, VimoroRtc::ConfStatus(), VimoroRtc::ZQConferenceAbnormal());
    EXPECT_EQ(stays.calls.size(), 1u);
}

// Observers are connected on one thread while another raises events: the
// signals' own locks keep the slot lists whole. (An observer is never
// destroyed while events may reach it: the trackable base does not guard
// against a concurrent emission, which is why the engine goes before its
// observers.)
TEST(HubRouting, ConnectWhileEmitting)
{
    RRtcEngieSignals hub;
    hub.setNewVerSign(true);
    Recorder steady;
    hub.addObserver(&steady);
    std::atomic<bool> stop{false};
    // The rounds the engine thread has raised, told as each one ends.
    std::mutex roundsLock;
    std::condition_variable roundRaised;
    int raised = 0;
    std::thread engine([&] {
        while (!stop.load()) {
            hub.OnTermHandUp(3, true);
            hub.onUserAudioMute(9);
            {
                std::lock_guard<std::mutex> hold(roundsLock);
                ++raised;
            }
            roundRaised.notify_all();
        }
    });
    std::vector<std::unique_ptr<Recorder>> joining;
    for (int i = 0; i < 200; ++i) {
        joining.push_back(std::make_unique<Recorder>());
        hub.addObserver(joining.back().get());
        hub.connectTerm(joining.back().get());
    }
    // The steady observer has heard events while the others joined.
    {
        std::unique_lock<std::mutex> hold(roundsLock);
        const int before = raised;
        roundRaised.wait(hold, [&] { return raised >= before + 10; });
    }
    stop = true;
    engine.join();
    EXPECT_GE(steady.calls.size(), 20u);
}

} // namespace
