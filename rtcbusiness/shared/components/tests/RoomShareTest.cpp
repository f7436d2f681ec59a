// The local user's screen share through the room component's bus requests:
// the room record's share state decides what each request may do, and the
// engine sees only the calls that state allows.
#include "messages/RShareOperate_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRoomCallBack.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/conference/RRoomTmrDataProxy.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"
#include "rtcbusiness/shared/engineport/tests/EnginePortOverlay.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// Records the share calls and answers each with the result the case sets.
class ScreenEngine : public RRtcRoomEngine
{
public:
    // The result for start, stop, mute and unmute. The configuration change has its own, so a case
    // can let one succeed while the other is refused.
    int answer = 0;
    // Negative from the start: a configuration change is refused unless a case says otherwise.
    int configAnswer = -9;
    std::vector<std::string> calls;
    VimoroRtc::ZQScreenParam lastParam;

    // The source becomes part of the recorded text, so "start 0" in a table checks the call and
    // its source together.
    int startScreen(int source, const VimoroRtc::ZQScreenParam &param) override
    {
        calls.push_back("start " + std::to_string(source));
        lastParam = param;
        return answer;
    }
    int stopScreen() override { return record("stop"); }
    int muteScreen() override { return record("mute"); }
    int unmuteScreen() override { return record("unmute"); }
    int updateScreenConfig(const VimoroRtc::ZQScreenParam &param) override
    {
        calls.push_back("config");
        lastParam = param;
        return configAnswer;
    }

    // The calls from here on, apart from audio, succeed and leave no entry, so comparing the list
    // of calls sees the share traffic alone.
    bool hasRoomControl() override { return true; }
    int setRoomPreInfo(const VimoroRtc::ZQRoomPreInfo &) override { return 0; }
    int joinChannel(const char *, const char *, std::uint64_t,
                    const VimoroRtc::ZentrolJoinOptions *) override
    {
        return 0;
    }
    int leaveChannel() override { return 0; }
    int endChannel() override { return 0; }
    int exitCAS(const std::string &) override { return 0; }
    // Audio has its own answer and counters and stays out of the list of calls, so the audio cases
    // do not disturb the share cases.
    int audioAnswer = 0;
    int audioStarts = 0;
    int audioStops = 0;
    int startAudio() override
    {
        ++audioStarts;
        return audioAnswer;
    }
    int stopAudio() override
    {
        ++audioStops;
        return audioAnswer;
    }
    int muteAudio() override { return 0; }
    int unmuteAudio() override { return 0; }
    int startVideo(VimoroRtc::ZQVideoProfileType) override { return 0; }
    int stopVideo() override { return 0; }
    int muteVideo() override { return 0; }
    int unmuteVideo() override { return 0; }
    int putShareData(const uint8_t *, int, const VimoroRtc::ZQMediaFormat &) override { return 0; }
    int setHandUp(bool) override { return 0; }
    int changeLocalName(const std::string &) override { return 0; }
    int dropTerminal(std::uint64_t) override { return 0; }
    int sendBytesToTerminals(const std::list<std::uint32_t> &, int, const std::string &,
                             bool) override
    {
        return 0;
    }
    int moveCamera(const std::string &, int, int) override { return 0; }
    void setReConnectInfo(const VimoroRtc::ZQReConnectInfo &) override {}
    int getReConnectCountNum() override { return 0; }
    int getReConnectCurrentNum() override { return 0; }
    int gotoReConnect() override { return 0; }

private:
    int record(const char *call)
    {
        calls.push_back(call);
        return answer;
    }
};

// Works out to 106000002. It is the same for engine results of -1, -2, -3 and -9, so the engine's
// own number is not part of the code.
constexpr unsigned kRefused = 106u * 1000000u + 1u + 1u;

// Gives each case an initialised manager, its room component, a known local user and a recording
// engine. The cases set the share state straight in the room record, so no meeting has to be
// entered first.
class RoomShareTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RRtcPluginMgr::release();
        if (RRtcEnginePort *bridge = RRtcEnginePort::installed())
            bridge->release();
        RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
        slothjson::RMessage_t init =
            RMessageTool::make_msg(RMessageTool::make_davevo_msg_header("v2:razuvoda", 1, 1), "{}");
        ASSERT_EQ(mgr->InitPluginMgr(&init).result.code, 100u);
        room = mgr->getRoomComponet();
        ASSERT_NE(room, nullptr);
        ASSERT_NE(mgr->getPublicCache(), nullptr);
        // Whether a share is the user's own is decided by comparing this id with the sharer in the
        // room record, so without it no stop would be allowed.
        mgr->getPublicCache()->setUserId(std::to_string(kOwn));
        installTestRoomEngine(&engine);
    }
    void TearDown() override
    {
        // The engine is a member of the fixture and is destroyed after this, so it must be taken
        // out while it still exists.
        installTestRoomEngine(nullptr);
        RRtcPluginMgr::release();
    }

    // Builds the message a client would send and hands it straight to the component's method,
    // without going through the hub. Operations 1 to 4 are start, stop, pause and resume; any
    // other number, 5 in these tests, is a configuration change.
    slothjson::RMessageResponse_t send(int operate, int profile = 0, int frameRate = 5)
    {
        slothjson::RShareOperate_t body;
        body.shareoperate = operate;
        body.sharetype = 1;
        body.configure.profiletype = profile;
        body.configure.framerate = frameRate;
        std::string data;
        slothjson::dump_to_string(body, data);
        slothjson::RMessage_t msg = RMessageTool::make_msg(
            RMessageTool::make_msg_header("room", "v2:razuvoda:rooms:room:id:share", "razuvoda",
                                          "client", 1, 1),
            data);
        switch (operate) {
        case 1:
            return room->startScreen(&msg);
        case 2:
            return room->stopScreen(&msg);
        case 3:
            return room->pauseScreen(&msg);
        case 4:
            return room->resumeScreen(&msg);
        default:
            return room->updateScreenConfig(&msg);
        }
    }

    static constexpr std::uint64_t kOwn = 9001;
    static constexpr std::uint64_t kPeer = 9002;
    ScreenEngine engine;
    RRtcRoomComponent *room = nullptr;
};

// A request that does not fit the state is answered with 104 and must not reach the engine, which
// is why those rows expect an empty list of calls. A refusal by the engine gives kRefused instead
// and leaves the state as it was.
TEST_F(RoomShareTest, EachRequestInEachShareState)
{
    struct Case
    {
        const char *name;
        int state;
        std::uint64_t sharer;
        int operate;
        int engineAnswer;
        unsigned code;
        std::string data;
        int stateAfter;
        std::vector<std::string> calls;
    };
    // In these rows state 0 means nobody shares, 1 asked for, 2 sharing and 4 paused. An accepted
    // start goes from 0 to 1, not straight to 2; pause goes from 2 to 4, resume back to 2, and
    // stop to 0. For "pause refused" the engine is asked once, answers -2, and the state stays 2.
    const std::vector<Case> cases = {
        {"start while none shares", 0, 0, 1, 0, 100, "", 1, {"start 0"}},
        {"start refused", 0, 0, 1, -3, kRefused, "", 0, {"start 0"}},
        {"start while paused", 4, kOwn, 1, 0, 104, "startScreen fail: state error", 4, {}},
        {"start while asked", 1, kOwn, 1, 0, 104, "startScreen fail: state error", 1, {}},
        {"pause while sharing", 2, kOwn, 3, 0, 100, "", 4, {"mute"}},
        {"pause refused", 2, kOwn, 3, -2, kRefused, "", 2, {"mute"}},
        {"pause while paused", 4, kOwn, 3, 0, 104, "pauseScreen fail: state error", 4, {}},
        {"resume while paused", 4, kOwn, 4, 0, 100, "", 2, {"unmute"}},
        {"resume while sharing", 2, kOwn, 4, 0, 104, "resumeScreen fail: state error", 2, {}},
        {"stop own share", 2, kOwn, 2, 0, 100, "", 0, {"stop"}},
        {"stop own paused share", 4, kOwn, 2, 0, 100, "", 0, {"stop"}},
        {"stop refused", 2, kOwn, 2, -1, kRefused, "", 2, {"stop"}},
        {"stop another's share", 2, kPeer, 2, 0, 104, "stopScreen fail: state error", 2, {}},
        {"stop while asked", 1, kOwn, 2, 0, 104, "stopScreen fail: state error", 1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // State and sharer are written anew for each row, so a row does not depend on where the
        // one before it ended.
        room->getRoomCache()->setShareState(c.state);
        room->getRoomCache()->setShareUserId(static_cast<std::int64_t>(c.sharer));
        engine.calls.clear();
        engine.answer = c.engineAnswer;
        const slothjson::RMessageResponse_t reply = send(c.operate);
        EXPECT_EQ(reply.result.code, c.code);
        // For a refusal the data is left open and only the code is fixed.
        if (c.code != kRefused) {
            EXPECT_EQ(reply.data, c.data);
        }
        EXPECT_EQ(room->getRoomCache()->shareState(), c.stateAfter);
        // The whole list is compared, so a call too many fails as surely as a missing one.
        EXPECT_EQ(engine.calls, c.calls);
        ASSERT_FALSE(reply.header.traces.empty());
        EXPECT_EQ(reply.header.traces.back(), "RRtcRoomComponent");
    }
}

TEST_F(RoomShareTest, StartHandsTheConfiguredProfileAndFrameRate)
{
    room->getRoomCache()->setShareState(0);
    // 7 and 15 differ from the helper's defaults of 0 and 5, so the values seen by the engine can
    // only have come from this request.
    ASSERT_EQ(send(1, 7, 15).result.code, 100u);
    EXPECT_EQ(engine.lastParam.value, 7);
    EXPECT_EQ(engine.lastParam.frameRate, 15);
    EXPECT_EQ(engine.lastParam.shareAudio, 0);
}

// The engine does not carry the update out; the share it was meant for
// stays as it was, so it can still be paused and stopped.
TEST_F(RoomShareTest, ARefusedConfigurationChangeLeavesTheShareRunning)
{
    room->getRoomCache()->setShareState(2);
    room->getRoomCache()->setShareUserId(static_cast<std::int64_t>(kOwn));
    // Operation 5 takes the helper's default branch, and the engine answers with its preset -9.
    const slothjson::RMessageResponse_t reply = send(5, 3, 10);
    EXPECT_EQ(reply.result.code, kRefused);
    EXPECT_EQ(engine.calls, (std::vector<std::string>{"config"}));
    EXPECT_EQ(engine.lastParam.value, 3);
    EXPECT_EQ(room->getRoomCache()->shareState(), 2);
    // The engine's general answer is still 0, so the pause takes the state from 2 to 4 and the
    // stop from 4 to 0.
    EXPECT_EQ(send(3).result.code, 100u);
    EXPECT_EQ(send(2).result.code, 100u);
    EXPECT_EQ(room->getRoomCache()->shareState(), 0);
}

// The stop without a message returns the engine's result, and 0 when there is no own share to
// stop. The result alone therefore does not tell whether anything was stopped; the state and the
// sharer do.
TEST_F(RoomShareTest, PlainStopOnlyForTheOwnShare)
{
    struct Case
    {
        const char *name;
        int state;
        std::uint64_t sharer;
        int engineAnswer;
        int result;
        int stateAfter;
        std::int64_t sharerAfter;
    };
    // A successful stop clears the sharer along with the state. When the engine answers -4, that
    // number is returned and state 2 and sharer 9001 both remain. A share that is only asked for
    // is left alone, even though it is the user's own.
    const Case cases[] = {
        {"own share", 2, kOwn, 0, 0, 0, 0},
        {"own paused share", 4, kOwn, 0, 0, 0, 0},
        {"refused", 2, kOwn, -4, -4, 2, static_cast<std::int64_t>(kOwn)},
        {"another's share", 2, kPeer, 0, 0, 2, static_cast<std::int64_t>(kPeer)},
        {"asked only", 1, kOwn, 0, 0, 1, static_cast<std::int64_t>(kOwn)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        room->getRoomCache()->setShareState(c.state);
        room->getRoomCache()->setShareUserId(static_cast<std::int64_t>(c.sharer));
        engine.answer = c.engineAnswer;
        EXPECT_EQ(room->stopScreen(), c.result);
        EXPECT_EQ(room->getRoomCache()->shareState(), c.stateAfter);
        EXPECT_EQ(room->getRoomCache()->shareUserId(), c.sharerAfter);
    }
}

TEST_F(RoomShareTest, SharerIsTheUserThePublicCacheNames)
{
    RRtcPublicCache *pub = RRtcPluginMgr::instance()->getPublicCache();
    struct Case
    {
        const char *name;
        std::string userId;
        int state;
        std::int64_t sharer;
        bool expected;
    };
    // A share counts from the moment it is asked for, so states 1 and 2 both qualify. The user id
    // is text and must be a number as a whole: "abc" counts as 0 and so matches a record without a
    // sharer, while "9001x" is not taken for 9001.
    const Case cases[] = {
        {"same user, sharing", "9001", 2, 9001, true},
        {"same user, asked", "9001", 1, 9001, true},
        {"same user, not sharing", "9001", 0, 9001, false},
        {"another user", "9002", 2, 9001, false},
        {"not a number, nobody named", "abc", 2, 0, true},
        {"not a number, a sharer named", "abc", 2, 9001, false},
        {"trailing text", "9001x", 2, 9001, false},
        {"out of range", "99999999999999999999", 2, 9001, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        pub->setUserId(c.userId);
        room->getRoomCache()->setShareState(c.state);
        room->getRoomCache()->setShareUserId(c.sharer);
        EXPECT_EQ(room->isSharer(), c.expected);
    }
}

// The conference control seen from the room component: records the calls
// and answers each with the case's result.
class ControlEngine : public RRtcConferenceEngine
{
public:
    // The result for each call below except the lowering of hands, which succeeds regardless.
    int answer = 0;
    std::vector<std::string> calls;
    int lastMask = 0;
    VimoroRtc::ZQConfigureDualVideo lastConfig;
    std::list<int> lastTerms;
    std::list<unsigned> lastUsers;

    int ForceMuteAudio(bool mute) override
    {
        calls.push_back(mute ? "forcemute on" : "forcemute off");
        return answer;
    }
    // Because this one answers 0 even when the case sets a refusal, the result of a refused
    // release can be traced to ForceMuteAudio.
    int PutAllHandDown() override
    {
        calls.push_back("hands down");
        return 0;
    }
    int SendTermsMessage(const std::list<int> &termIds, const std::string &text) override
    {
        calls.push_back("message " + text);
        lastTerms = termIds;
        return answer;
    }
    int ChangeConfShareProperties(int mask, const VimoroRtc::ZQConfigureDualVideo &config) override
    {
        calls.push_back("share properties");
        lastMask = mask;
        lastConfig = config;
        return answer;
    }
    int CmdSetCoHosts(int op, const std::list<unsigned> &userIds) override
    {
        calls.push_back("cohosts " + std::to_string(op));
        lastUsers = userIds;
        return answer;
    }
    int LockConf(bool locked) override
    {
        calls.push_back(locked ? "lock" : "unlock");
        return answer;
    }
};

// Adds the conference side to the share fixture: a cache behind a master control, where the
// mirrored conference status can be read, and a recording conference engine.
class RoomControlsTest : public RoomShareTest
{
protected:
    void SetUp() override
    {
        // The base comes first, as it creates the manager and the room component that the cases
        // call.
        RoomShareTest::SetUp();
        // The proxy is a singleton that outlives the fixture, so it has to forget this master
        // control again in TearDown, before the member is destroyed.
        RRoomTmrDataProxy::instance()->setMasterControl(&ctrl);
        installTestConferenceEngine(&control);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp, so the manager is released last.
        installTestConferenceEngine(nullptr);
        RRoomTmrDataProxy::instance()->forgetMasterControl(&ctrl);
        RoomShareTest::TearDown();
    }
    slothjson::RConfStatus_t status() const { return cache.selectConfStatus().status(); }

    // Declared before the master control, which is constructed with its address; members are
    // destroyed in reverse, so the cache also outlives its user.
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    ControlEngine control;
};

TEST_F(RoomControlsTest, ForcedMuteMirrorsWhatTheEngineTook)
{
    struct Case
    {
        const char *name;
        bool mute;
        int answer;
        std::vector<std::string> calls;
        bool muted;
    };
    // The status follows a mute only if the engine took it: after -2 it stays unmuted. A release
    // lowers all hands as well, and does so even when the engine refuses the release itself.
    const Case cases[] = {
        {"mute", true, 0, {"forcemute on"}, true},
        {"release", false, 0, {"forcemute off", "hands down"}, false},
        {"mute refused", true, -2, {"forcemute on"}, false},
        {"release refused", false, -2, {"forcemute off", "hands down"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cache.modifyConfStatus([](Zq::RRtcConfStatus &s) { s.setForceMute(false); });
        control.calls.clear();
        control.answer = c.answer;
        EXPECT_EQ(room->forceMuteAudio(99, c.mute), c.answer);
        EXPECT_EQ(control.calls, c.calls);
        EXPECT_EQ(status().isforcemute, c.muted);
    }
    // Without a conference engine the request answers 0.
    installTestConferenceEngine(nullptr);
    EXPECT_EQ(room->forceMuteAudio(0, true), 0);
}

TEST_F(RoomControlsTest, SharePermissionsNameTheirOneField)
{
    control.answer = 0;
    EXPECT_EQ(room->setScreenSharePower(1), 0);
    // Each setting has its own bit, 0x10, 0x20 or 0x40, and the mask tells the engine which field
    // of the configuration counts.
    EXPECT_EQ(control.lastMask, 0x10);
    EXPECT_EQ(control.lastConfig.allow_share_actor, 1);
    EXPECT_EQ(status().share_properties.allow_share_actor, 1);

    EXPECT_EQ(room->setScreenShareLimitTimes(3), 0);
    EXPECT_EQ(control.lastMask, 0x20);
    EXPECT_EQ(control.lastConfig.shareLimitTimes, 3);
    // The status already holds 1 for this field, yet the engine is sent 2: the configuration
    // starts from its defaults and not from the current status. Without the right mask the earlier
    // setting would be overwritten.
    EXPECT_EQ(control.lastConfig.allow_share_actor, 2) << "the other fields at their defaults";
    EXPECT_EQ(status().share_properties.share_limit_times, 3);

    EXPECT_EQ(room->setScreenShareWaterMark(true), 0);
    EXPECT_EQ(control.lastMask, 0x40);
    EXPECT_TRUE(control.lastConfig.isWaterMark);
    EXPECT_TRUE(status().share_properties.isWaterMark);

    control.answer = -5;
    // The engine is asked to change 1 to 0 and refuses, so the status must still hold 1.
    EXPECT_EQ(room->setScreenSharePower(0), -5);
    EXPECT_EQ(status().share_properties.allow_share_actor, 1) << "a refusal is not mirrored";
}

TEST_F(RoomControlsTest, ChatGoesToTheUsersTerminals)
{
    Zq::RRazUvodaItemState a;
    a.setTerId(12);
    a.setSuid(3001);
    a.setOnline(true);
    cache.addItem(RRazUvodaCache::getNewItemId(), a);
    EXPECT_EQ(room->SendIMMessage({3001, 4444}, "hi"), 0);
    EXPECT_EQ(control.calls, (std::vector<std::string>{"message hi"}));
    // Chat is addressed to terminals, so users are looked up in the cache: 3001 has terminal 12,
    // and 4444, who is not there, becomes 0 and keeps its place in the list.
    EXPECT_EQ(control.lastTerms, (std::list<int>{12, 0}));
}

TEST_F(RoomControlsTest, CoHostByTheLowBitsOfTheUser)
{
    const auto op = static_cast<rudvane::eRCoHostCtrlOp>(1);
    // The engine takes user ids as unsigned, so the high part is dropped: 0x100000007 arrives as
    // 7.
    EXPECT_TRUE(room->setUserToCoHost(op, 0x100000007ULL).bSuccess);
    EXPECT_EQ(control.lastUsers, (std::list<unsigned>{7u}));
    EXPECT_EQ(control.calls, (std::vector<std::string>{"cohosts 1"}));
    control.answer = -1;
    EXPECT_FALSE(room->setUserToCoHost(op, 7).bSuccess);
    installTestConferenceEngine(nullptr);
    // A missing engine counts as a failure here, unlike the forced mute, which answers 0.
    EXPECT_FALSE(room->setUserToCoHost(op, 7).bSuccess);
}

TEST_F(RoomControlsTest, LockIsTheChairsAndOnlyAChange)
{
    RRtcRoomCache *record = room->getRoomCache();
    // Makes 5 the local user's terminal; a row whose chair is 5 is then the local user's own.
    record->setOwerTermId(5);
    struct Case
    {
        const char *name;
        int chair;
        bool locked;
        bool lock;
        int answer;
        unsigned code;
        std::string des;
        bool lockedAfter;
        std::vector<std::string> calls;
    };
    // Not the chair first: the room record keeps the local user chair once
    // the chair's terminal was the own one.
    const std::vector<Case> cases = {
        {"not chair", 6, false, true, 0, 102u, "is not chair", false, {}},
        {"chair locks", 5, false, true, 0, 100u, "", true, {"lock"}},
        {"chair unlocks", 5, true, false, 0, 100u, "", false, {"unlock"}},
        {"already locked", 5, true, true, 0, 102u, "room oper error", true, {}},
        {"engine refuses", 5, false, true, -1, 102u, "sdk LockConf fail", false, {"lock"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        record->setChairTermId(c.chair);
        record->setIsLock(c.locked);
        // The lock is kept in the room record and in the conference status, so both start from the
        // row's value and both are checked afterwards.
        cache.modifyConfStatus([&c](Zq::RRtcConfStatus &s) { s.setConflocked(c.locked); });
        control.calls.clear();
        control.answer = c.answer;
        // The chair is checked first, then whether the request changes anything; neither refusal
        // reaches the engine. In "already locked" the lock is on and is asked for again, which
        // gives 102 and no call. A refusal by the engine is 102 too, told apart by its text, and
        // leaves both records unlocked.
        const slothjson::RMessageResult_t result = room->lockRoom(c.lock);
        EXPECT_EQ(result.code, c.code);
        if (c.code != 100u) {
            EXPECT_EQ(result.des, c.des);
        }
        EXPECT_EQ(record->isLock(), c.lockedAfter);
        EXPECT_EQ(status().isconflocked, c.lockedAfter);
        EXPECT_EQ(control.calls, c.calls);
    }
}

TEST_F(RoomShareTest, AudioStartRefusedIsTheEnginesFailure)
{
    slothjson::RMessage_t msg;
    engine.audioAnswer = -3;
    const slothjson::RMessageResponse_t reply = room->startAudio(&msg);
    // Audio reports the plain 106 with a text, not the larger number that a refused share gives.
    EXPECT_EQ(reply.result.code, 106u);
    EXPECT_EQ(reply.result.des, "sdk startAudio fail");
    EXPECT_FALSE(room->audioIsStart());
    engine.audioAnswer = 0;
    // The refused start left the audio stopped, so the same request can be made again and
    // succeeds.
    EXPECT_EQ(room->startAudio(&msg).result.code, 100u);
}

class CommonInfoCallBack : public rudvane::RRoomCallBack
{
public:
    void onCommonInfoConfirm(rudvane::RResult result, rudvane::RRCommonType type,
                             const std::string &text) override
    {
        // Success, error code, type and text are joined in that order; the result's own
        // description is left out.
        heard.push_back(std::to_string(result.bSuccess) + " " + std::to_string(result.iErrorCode) +
                        " " + std::to_string(static_cast<int>(type)) + " " + text);
    }
    std::vector<std::string> heard;
};

TEST_F(RoomControlsTest, CommonInformationAnswerReachesTheRoomCallback)
{
    // No callback is set yet, so this answer is dropped. It must not be kept for later either: the
    // list at the end has just one entry.
    room->RspCommonInfoConfirm(rudvane::RResult{true, 0, ""}, 0, "nobody listens");
    CommonInfoCallBack ui;
    room->setRoomCallBack(&ui);
    room->RspCommonInfoConfirm(rudvane::RResult{false, 7, "x"}, 2, "{\"a\":1}");
    // The callback is a local of this case, so the component, which lives on until TearDown, must
    // let go of it.
    room->setRoomCallBack(nullptr);
    EXPECT_EQ(ui.heard, (std::vector<std::string>{"0 7 2 {\"a\":1}"}));
}

TEST_F(RoomControlsTest, AudienceFlagReachesTheKeptJoinAnswer)
{
    room->setAudience(true);
    EXPECT_TRUE(room->getIsAudience());
    EXPECT_TRUE(cache.isAudience());
    // The flag is kept a second time as text in the stored join answer, "1" or "0", and has to
    // follow in both directions.
    EXPECT_EQ(cache.selectRestfulJoinMeetingRsp().isAudience, "1");
    room->setAudience(false);
    EXPECT_FALSE(room->getIsAudience());
    EXPECT_FALSE(cache.isAudience());
    EXPECT_EQ(cache.selectRestfulJoinMeetingRsp().isAudience, "0");
}

TEST_F(RoomShareTest, PlainAudioStartsOnceUntilStopped)
{
    EXPECT_EQ(room->startAudio(), 0);
    // The audio is already running, so this answers 0 without asking the engine, and the count
    // stays at 1.
    EXPECT_EQ(room->startAudio(), 0);
    EXPECT_EQ(engine.audioStarts, 1);
    EXPECT_TRUE(room->audioIsStart());
    EXPECT_EQ(room->stopAudio(), 0);
    EXPECT_FALSE(room->audioIsStart());
    EXPECT_EQ(room->startAudio(), 0);
    EXPECT_EQ(engine.audioStarts, 2);

    // A refused stop still counts the audio as stopped; a refused start
    // leaves it stopped and is asked again.
    engine.audioAnswer = -4;
    EXPECT_EQ(room->stopAudio(), -4);
    EXPECT_FALSE(room->audioIsStart());
    EXPECT_EQ(room->startAudio(), -4);
    EXPECT_EQ(room->startAudio(), -4);
    // Two starts were counted before the refusals. As a refused start does not count as running,
    // both attempts after it reach the engine, which makes four.
    EXPECT_EQ(engine.audioStarts, 4);
    EXPECT_FALSE(room->audioIsStart());

    // Without a room engine both calls answer 0, and the audio does not count as started
    // afterwards.
    installTestRoomEngine(nullptr);
    EXPECT_EQ(room->startAudio(), 0);
    EXPECT_EQ(room->stopAudio(), 0);
    EXPECT_FALSE(room->audioIsStart());
}

} // namespace
