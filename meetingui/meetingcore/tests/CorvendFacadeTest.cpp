// The meeting engine's side of the RTC library's facade: what an entry's
// refusal says, how the library's records become the engine's, and the
// room callback's forwarding to the one listener.
#include "meetingui/meetingcore/RCorvendRoomForwarder.h"
#include "meetingui/meetingcore/RCorvendRtcFacade.h"
#include "meetingui/meetingcore/RRtcRoomListener.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"
#include "testsupport/GtestWait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Zq::RDaveVOPresenter;

class Listener final : public RRtcRoomListener
{
public:
    ~Listener() override = default;
    void onRoomJoinConfirm(RFacadeResult result, RFacadeRoomInfo room) override
    {
        seen.push_back("join " + room.roomId + " " + std::to_string(result.iErrorCode));
    }
    void onRoomLeaveConfirm(RFacadeResult) override { seen.push_back("leave"); }
    void onRoomEndConfirm(RFacadeResult) override { seen.push_back("end"); }
    void onUserJoinConfirm(RFacadeUserInfo user) override
    {
        seen.push_back("user " + std::to_string(user.userId) + " " + user.name);
    }
    void onUserLeaveConfirm(std::int64_t userId) override
    {
        seen.push_back("gone " + std::to_string(userId));
    }
    void onUserListConfirm(RFacadeResult result) override
    {
        seen.push_back(std::string("list ") + (result.bSuccess ? "ok" : "failed"));
    }
    void onParticipantEvent(const RParticipantEvent &event) override { events.push_back(event); }
    std::vector<std::string> seen;
    std::vector<RParticipantEvent> events;
};

// The library folds the engine's refusal of an entry into its bus's engine
// band (106000000 + the engine's code + 1); callers get the engine's code
// (the service's refusal or the engine's own) and the library's text for it.
TEST(CorvendFacade, AnEntrysRefusalCarriesTheEnginesCode)
{
    struct Case
    {
        bool success;
        int code;
        const char *text;
        int expectedCode;
        const char *expectedText;
    };
    const Case cases[] = {
        {false, 106040006, "rtcengine[40005joinChannel]", 40005, "described 40005"},
        {false, 106040005, "rtcengine[40004joinChannel]", 40004, "described 40004"},
        {false, 105999700, "rtcengine[-301joinChannel]", -301, "described -301"},
        {false, 105999998, "rtcengine[-3joinChannel]", -3, "described -3"},
        // Not of the engine band: as the library said it.
        {false, 4, "", 4, ""},
        {false, 1, "invalid parm", 1, "invalid parm"},
        {false, 104000001, "param error", 104000001, "param error"},
        {true, 0, "waiting enter room...", 0, "waiting enter room..."},
    };
    const auto describe = [](int code) { return "described " + std::to_string(code); };
    for (const Case &c : cases) {
        const RFacadeResult r =
            RCorvendRtcFacade::entryResult(rudvane::RResult{c.success, c.code, c.text}, describe);
        EXPECT_EQ(r.bSuccess, c.success) << c.code;
        EXPECT_EQ(r.iErrorCode, c.expectedCode) << c.code;
        EXPECT_EQ(r.strErrorReason, c.expectedText) << c.code;
    }
}

TEST(CorvendFacade, RecordsBecomeTheEnginesWithoutTheRoomsSecrets)
{
    rudvane::RRoomInfo room;
    room.roomId = "80018001";
    room.roomName = "Weekly sync";
    room.confId = "5001";
    room.companyId = "co";
    room.userId = 1001;
    room.isWaitArea = true;
    room.bHaveEncrypt = true;
    room.roomState = 2;
    room.roomPwd = "S3cr3t";
    room.inviteCode = "INV-1";
    const RFacadeRoomInfo info = RCorvendRoomForwarder::roomOf(room);
    EXPECT_EQ(info.roomId, "80018001");
    EXPECT_EQ(info.roomName, "Weekly sync");
    EXPECT_EQ(info.confId, "5001");
    EXPECT_EQ(info.companyId, "co");
    EXPECT_EQ(info.userId, 1001);
    EXPECT_TRUE(info.isWaitArea);
    EXPECT_TRUE(info.isEncrypted);
    EXPECT_EQ(info.roomState, 2);

    // Device states: only a device the library knows to be off is off.
    struct Case
    {
        rudvane::eRDevSate audio, video;
        bool mic, camera;
    };
    const Case cases[] = {
        {rudvane::eRDevOn, rudvane::eRDevOn, true, true},
        {rudvane::eRDevOff, rudvane::eRDevOn, false, true},
        {rudvane::eRDevOn, rudvane::eRDevOff, true, false},
        {rudvane::eRDevNone, rudvane::eRDevNone, true, true},
    };
    for (const Case &c : cases) {
        rudvane::RUserInfo user;
        user.userId = 9002;
        user.userName = "Bo";
        user.audioState = c.audio;
        user.videoState = c.video;
        const RFacadeUserInfo u = RCorvendRoomForwarder::userOf(user);
        EXPECT_EQ(u.userId, 9002);
        EXPECT_EQ(u.name, "Bo");
        EXPECT_EQ(u.micOpen, c.mic) << c.audio;
        EXPECT_EQ(u.cameraOn, c.camera) << c.video;
    }
}

TEST(CorvendFacade, TheRoomCallbackForwardsToTheListenerUntilItIsCleared)
{
    RCorvendRoomForwarder forwarder;
    Listener listener;
    rudvane::RRoomInfo room;
    room.roomId = "42";
    rudvane::RUserInfo peer;
    peer.userId = 9001;
    peer.userName = "Ada";
    // Nothing is reported before a listener is set.
    forwarder.onRoomJoinConfirm(rudvane::RResult(), room);
    forwarder.setListener(&listener);
    forwarder.onRoomJoinConfirm(rudvane::RResult{false, 40005, "x"}, room);
    forwarder.onUserJoinConfirm(peer);
    forwarder.onUserLeaveConfirm(peer);
    forwarder.onUserListConfirm(rudvane::RResult());
    forwarder.onUserListConfirm(rudvane::RResult{false, 3001, "x"});
    forwarder.onRoomEndConfirm(rudvane::RResult());
    forwarder.onRoomLeaveConfirm(rudvane::RResult());
    RFacadeRoomInfo refused;
    refused.roomId = "43";
    RFacadeResult failed;
    failed.bSuccess = false;
    failed.iErrorCode = -301;
    forwarder.confirmJoin(failed, refused);
    forwarder.setListener(nullptr);
    forwarder.onRoomLeaveConfirm(rudvane::RResult());
    EXPECT_EQ(listener.seen,
              (std::vector<std::string>{"join 42 40005", "user 9001 Ada", "gone 9001", "list ok",
                                        "list failed", "end", "leave", "join 43 -301"}));
}

TEST(CorvendFacade, ParticipantChangesReachTheListenerAsOneEventEach)
{
    rudvane::RUserInfo waiting;
    waiting.userId = 7007;
    waiting.userName = "Grace";
    // A 64-bit id keeps its low 32 bits, as the room's ids are.
    const uint64_t wide = (uint64_t{1} << 32) | 9001u;
    struct Case
    {
        const char *name;
        std::function<void(RCorvendRoomForwarder &)> call;
        RParticipantEvent::Kind kind;
        int userId;
        bool flag;
        int state;
        int otherId;
        std::string text;
        size_t users;
    };
    const std::vector<Case> cases = {
        {"hand up", [](RCorvendRoomForwarder &f) { f.onUserHandUpConfirm(11, true); },
         RParticipantEvent::HandUp, 11, true, 0, 0, "", 0},
        {"all hands down", [](RCorvendRoomForwarder &f) { f.onAllUserHandDownConfirm(); },
         RParticipantEvent::AllHandsDown, 0, false, 0, 0, "", 0},
        {"reply", [](RCorvendRoomForwarder &f) { f.onUserReplyHandUpConfirm(12, true); },
         RParticipantEvent::ReplyHandUp, 12, true, 0, 0, "", 0},
        {"mute", [](RCorvendRoomForwarder &f) { f.onUserMuteAudioConfirm(13, true); },
         RParticipantEvent::UserMute, 13, true, 0, 0, "", 0},
        {"all mute", [](RCorvendRoomForwarder &f) { f.onAllUserMuteAudioConfirm(true); },
         RParticipantEvent::AllMute, 0, true, 0, 0, "", 0},
        {"force mute", [](RCorvendRoomForwarder &f) { f.onUserForceMuteAudioConfirm(true); },
         RParticipantEvent::ForceMute, 0, true, 0, 0, "", 0},
        {"audio mute", [&](RCorvendRoomForwarder &f) { f.onUserAudioMute(wide); },
         RParticipantEvent::UserMute, 9001, true, 0, 0, "", 0},
        {"audio unmute", [&](RCorvendRoomForwarder &f) { f.onUserAudioUnmute(wide); },
         RParticipantEvent::UserMute, 9001, false, 0, 0, "", 0},
        {"audio state",
         [&](RCorvendRoomForwarder &f) {
             f.onUserAudioChanageConfirm(wide, "mic", rudvane::eRDevOff);
         },
         RParticipantEvent::AudioState, 9001, false, 2, 0, "", 0},
        {"video state", [](RCorvendRoomForwarder &f) { f.onUserVideoChanageConfirm(14, 3, 1); },
         RParticipantEvent::VideoState, 14, false, 1, 0, "", 0},
        {"chair", [](RCorvendRoomForwarder &f) { f.onChairTransferConfirm(15, 16); },
         RParticipantEvent::ChairTransfer, 15, false, 0, 16, "", 0},
        {"rename", [](RCorvendRoomForwarder &f) { f.onUserChangeNameConfirm(17, "Ada L."); },
         RParticipantEvent::Rename, 17, false, 0, 0, "Ada L.", 0},
        {"co-host",
         [](RCorvendRoomForwarder &f) {
             f.onUserToCoHostConfirm(static_cast<rudvane::eRCoHostCtrlOp>(2), 18, true);
         },
         RParticipantEvent::CoHost, 18, true, 2, 0, "", 0},
        {"waiting area on",
         [](RCorvendRoomForwarder &f) {
             rudvane::RWaitAreaState state;
             state.bEnableWaiting = true;
             f.onWaitAreaState(state);
         },
         RParticipantEvent::WaitAreaState, 0, true, 0, 0, "", 0},
        {"waiting list",
         [&](RCorvendRoomForwarder &f) {
             f.onWaitAreaUserList({waiting, waiting});
         },
         RParticipantEvent::WaitAreaList, 0, false, 0, 0, "", 2},
        {"waiting join", [&](RCorvendRoomForwarder &f) { f.onUserJoinWaitArea(waiting); },
         RParticipantEvent::WaitAreaJoin, 7007, false, 0, 0, "", 1},
        {"waiting leave", [](RCorvendRoomForwarder &f) { f.onUserLeaveWaitArea(19); },
         RParticipantEvent::WaitAreaLeave, 19, false, 0, 0, "", 0},
        {"admitted", [](RCorvendRoomForwarder &f) { f.onUserFromWaitAreaToRoom(20); },
         RParticipantEvent::WaitAreaToRoom, 20, false, 0, 0, "", 0},
    };
    for (const Case &c : cases) {
        RCorvendRoomForwarder forwarder;
        Listener listener;
        // Nothing is reported before a listener is set, nor after it is cleared.
        c.call(forwarder);
        forwarder.setListener(&listener);
        c.call(forwarder);
        forwarder.setListener(nullptr);
        c.call(forwarder);
        ASSERT_EQ(listener.events.size(), 1u) << c.name;
        const RParticipantEvent &e = listener.events.front();
        EXPECT_EQ(e.kind, c.kind) << c.name;
        EXPECT_EQ(e.userId, c.userId) << c.name;
        EXPECT_EQ(e.flag, c.flag) << c.name;
        EXPECT_EQ(e.state, c.state) << c.name;
        EXPECT_EQ(e.otherId, c.otherId) << c.name;
        EXPECT_EQ(e.text, c.text) << c.name;
        ASSERT_EQ(e.users.size(), c.users) << c.name;
        for (const RFacadeUserInfo &u : e.users) {
            EXPECT_EQ(u.userId, 7007) << c.name;
            EXPECT_EQ(u.name, "Grace") << c.name;
        }
    }
}

} // namespace

namespace {

// A listener that answers the room's end itself: it hands the room to
// another listener and has the forwarder answer a join (as the engine does
// when it refuses an entry on its own), all from inside the report.
class HandingOverListener final : public RRtcRoomListener
{
public:
    HandingOverListener(RCorvendRoomForwarder &forwarder, Listener &next)
        : m_forwarder(forwarder)
        , m_next(next)
    {}
    void onRoomJoinConfirm(RFacadeResult, RFacadeRoomInfo) override {}
    void onRoomLeaveConfirm(RFacadeResult) override {}
    void onRoomEndConfirm(RFacadeResult) override
    {
        m_forwarder.setListener(&m_next);
        RFacadeRoomInfo room;
        room.roomId = "44";
        m_forwarder.confirmJoin(RFacadeResult(), room);
    }
    void onUserJoinConfirm(RFacadeUserInfo) override {}
    void onUserLeaveConfirm(std::int64_t) override {}
    void onUserListConfirm(RFacadeResult) override {}

private:
    RCorvendRoomForwarder &m_forwarder;
    Listener &m_next;
};

} // namespace

// A listener may call back into the forwarder from a report on the
// library's thread: no lock of the forwarder is held while it runs.
TEST(CorvendFacade, AListenerMaySetTheListenerAndAnswerAJoinFromInsideAReport)
{
    // Kept when the report never ends, so that the stuck thread still has it.
    auto *forwarder = new RCorvendRoomForwarder;
    auto *next = new Listener;
    auto *first = new HandingOverListener(*forwarder, *next);
    forwarder->setListener(first);
    std::promise<void> done;
    std::future<void> reported = done.get_future();
    std::thread library([&forwarder, &done] {
        forwarder->onRoomEndConfirm(rudvane::RResult());
        done.set_value();
    });
    const bool ended = reported.wait_for(std::chrono::milliseconds(::testsupport::kWaitLimitMs)) ==
                       std::future_status::ready;
    if (!ended) {
        library.detach();
        FAIL() << "the report never ended: the listener's call back into the forwarder waits "
                  "for the report itself";
    }
    library.join();
    EXPECT_EQ(next->seen, std::vector<std::string>{"join 44 0"});
    forwarder->setListener(nullptr);
    delete first;
    delete next;
    delete forwarder;
}

namespace {

// A root whose room-control manager holds the first registration of a room
// callback until the test lets it go, as a slow library would.
class HeldRegistration : public presenterfakes::NullRoomControlMgr
{
public:
    void setCallBack(rudvane::RRoomCallBack *callBack) override
    {
        std::unique_lock<std::mutex> hold(m_lock);
        if (callBack && !m_entered) {
            m_entered = true;
            m_changed.notify_all();
            m_changed.wait(hold, [this] { return m_released; });
        }
        m_callBack = callBack;
    }
    bool waitEntered()
    {
        std::unique_lock<std::mutex> hold(m_lock);
        return m_changed.wait_for(hold, std::chrono::seconds(30), [this] { return m_entered; });
    }
    void release()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_released = true;
        m_changed.notify_all();
    }
    rudvane::RRoomCallBack *registered()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_callBack;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_entered = false;
    bool m_released = false;
    rudvane::RRoomCallBack *m_callBack = nullptr;
};

class HeldRoot : public presenterfakes::NullRtcRoot
{
public:
    rudvane::RRoomControlMgr *getRoomControlMgr() override { return &room; }
    HeldRegistration room;
};

} // namespace

// The set-up shows done only once the room callback is registered: while
// the library still registers it, the facade is not ready (no root handed
// out, entries and the push login refused as not set up, the library's push
// login not asked), and once it is, all of them are.
TEST(CorvendFacade, ReadyOnlyOnceTheRoomCallbackIsRegistered)
{
    HeldRoot root;
    RCorvendRtcFacade facade(&root);
    std::promise<RFacadeResult> answered;
    facade.initAsync(RFacadeEngineConfig(), [&](RFacadeResult r) { answered.set_value(r); });
    ASSERT_TRUE(root.room.waitEntered());
    EXPECT_EQ(facade.rtcRoot(), nullptr);
    EXPECT_FALSE(facade.canEnter().bSuccess);
    const RFacadeResult push = facade.LogInPushServer("wss://push", "login", 7);
    EXPECT_FALSE(push.bSuccess);
    EXPECT_EQ(push.strErrorReason, "not initialized");
    EXPECT_EQ(root.count("LogInPushServer"), 0);
    root.room.release();
    EXPECT_TRUE(answered.get_future().get().bSuccess);
    EXPECT_NE(root.room.registered(), nullptr);
    EXPECT_EQ(facade.rtcRoot(), &root);
    EXPECT_TRUE(facade.LogInPushServer("wss://push", "login", 7).bSuccess);
    EXPECT_EQ(root.count("LogInPushServer"), 1);
}
