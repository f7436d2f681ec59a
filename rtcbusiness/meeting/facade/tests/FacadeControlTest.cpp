// Room control through the facade over the real hub, bus, router, terminal
// and video components: the local microphone, other participants' audio,
// the camera and the layout choice, with the refusals a participant who is
// not the chair gets before anything reaches the engine.

#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "messages/RSandripLoginReq_t.h"
#include "messages/RTermsInfo_t.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RVideoStreamMgr.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/components/RRtcTermCallback.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/engineport/tests/EnginePortOverlay.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

using namespace facadetest;
using rudvane::RResult;
using Zq::RRtc::RRtcPluginMgr;

namespace {

constexpr int kOwnTerm = 7;
constexpr int kOwnUser = 1001;
constexpr int kPeerTerm = 9;
constexpr int kPeerUser = 2002;
// Level 107 with detail 5: the library refuses a caller who is not the chair.
constexpr int kNotMaster = 107000006;

Zq::RRtc::RRazUvodaCache *cache()
{
    return rudvane::RRazUvodasEngineImp::instance()->masterCtrl()->cache();
}

// The conference as the cache knows it: the own terminal and one peer; the
// chair is the peer unless the local user is made chair.
void seedConference(bool ownIsChair)
{
    Zq::RRtc::RRazUvodaCache *c = cache();
    for (auto [term, user] : {std::pair{kOwnTerm, kOwnUser}, std::pair{kPeerTerm, kPeerUser}}) {
        Zq::RRazUvodaItemState state;
        state.setTerId(static_cast<uint32_t>(term));
        state.setSuid(user);
        state.setOnline(true);
        c->updateItemAutoCreate(static_cast<uint32_t>(term), state);
    }
    c->updateConfTermIdByType(Zq::eTerminalType_Own, kOwnTerm);
    c->updateConfTermIdByType(Zq::eTerminalType_Chair, ownIsChair ? kOwnTerm : kPeerTerm);
}

void seedChair(bool ownIsChair)
{
    cache()->updateConfTermIdByType(Zq::eTerminalType_Chair, ownIsChair ? kOwnTerm : kPeerTerm);
}

slothjson::RTerminalInfo_t terminal(int termId, int suid)
{
    slothjson::RTerminalInfo_t t;
    t.termid = termId;
    t.suid = suid;
    t.termname = "t" + std::to_string(termId);
    return t;
}

// Records what the layout topics ask of the mode manager.
class RecordingModes : public Zq::RRtc::RRtcModeManagerSeam
{
public:
    struct Local
    {
        int mode = 0, style = 0;
        Rects rects;
    };
    bool isScreenExist(const std::string &) override { return false; }
    slothjson::RScreen_t updateScreen(const std::string &, int, int) override { return {}; }
    bool addScreen(const slothjson::RScreen_t &) override { return false; }
    int removeScreen(int) override { return -1; }
    void removeScreenFinished() override {}
    slothjson::RScreen_t selectScreenById(int) override { return {}; }
    void storeScreen(const slothjson::RScreen_t &) override {}
    int selectModeStyle(int) override { return 0; }
    void updateModeStyleByModeId(int, int) override {}
    void setLocalLayout(int mode, int style, const Rects &rects, bool) override
    {
        locals.push_back({mode, style, rects});
    }
    // Set by the facade's thread, read by the test on the same thread.
    std::vector<Local> locals;
};

} // namespace

// The road a user takes in a meeting: mute and unmute the own microphone,
// from the plain operation and from the own user id; the engine is asked
// each time and a failing engine is reported, not hidden.
TEST_F(FacadeTest, OwnMicrophoneMutedAndUnmutedThroughTheFacade)
{
    joinConfirmed();
    RRtcPluginMgr::instance()->getTermComponet()->appendTermInfo(terminal(kOwnTerm, kOwnUser));
    seedConference(false);
    rudvane::RRoomControlMgr *mgr = facade->getRoomControlMgr();

    EXPECT_TRUE(mgr->muteAudio().bSuccess);
    EXPECT_EQ(engine.callCount("muteAudio"), 1);
    EXPECT_TRUE(mgr->unMuteAudio().bSuccess);
    EXPECT_EQ(engine.callCount("unmuteAudio"), 1);
    EXPECT_TRUE(mgr->muteAudio(kOwnUser).bSuccess);
    EXPECT_EQ(engine.callCount("muteAudio"), 2);
    EXPECT_TRUE(mgr->unMuteAudio(kOwnUser).bSuccess);
    EXPECT_EQ(engine.callCount("unmuteAudio"), 2);

    // The engine's confirmation comes back as the room callback's report.
    room.clear();
    Zq::RRtc::RRtcTermCallback terms;
    terms.onUserAudioMute(kOwnUser);
    ASSERT_TRUE(room.waitFor("audioMute"));
    EXPECT_EQ(room.last("audioMute").value, kOwnUser);

    // Without a room nothing can mute: the own-id branch reports it.
    ASSERT_TRUE(facade->leaveRoom().bSuccess);
    Zq::RRtc::installTestRoomEngine(nullptr);
    const RResult failed = mgr->muteAudio(kOwnUser);
    EXPECT_FALSE(failed.bSuccess);
    Zq::RRtc::installTestRoomEngine(&engine);
}

// Muting someone else: an unknown user fails and mutes nobody (not the own
// microphone either); a participant who is not the chair is refused before
// the engine is asked.
TEST_F(FacadeTest, OtherUsersAudioNeedsAKnownUserAndTheChair)
{
    joinConfirmed();
    RRtcPluginMgr::instance()->getTermComponet()->appendTermInfo(terminal(kOwnTerm, kOwnUser));
    rudvane::RRoomControlMgr *mgr = facade->getRoomControlMgr();

    struct Row
    {
        const char *what;
        bool seeded, chair;
        int userId;
        bool mute;
        bool success;
        int code;
    };
    const Row rows[] = {
        // Neither the user nor the own terminal known: both would be 0.
        {"unknown user, empty conference", false, false, 5555, true, false, 104},
        {"unknown user", true, false, 5555, true, false, 104},
        {"user id 0", true, true, 0, false, false, 104},
        {"peer, not chair", true, false, kPeerUser, true, false, kNotMaster},
        {"peer unmute, not chair", true, false, kPeerUser, false, false, kNotMaster},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        if (row.seeded)
            seedConference(row.chair);
        const RResult r = row.mute ? mgr->muteAudio(row.userId) : mgr->unMuteAudio(row.userId);
        EXPECT_EQ(r.bSuccess, row.success);
        EXPECT_EQ(r.iErrorCode, row.code) << r.strErrorReason;
        EXPECT_EQ(engine.callCount("muteAudio"), 0);
        EXPECT_EQ(engine.callCount("unmuteAudio"), 0);
    }
    const RResult refused = mgr->muteAudio(kPeerUser);
    EXPECT_NE(refused.strErrorReason.find("notmaster"), std::string::npos)
        << refused.strErrorReason;
}

// The room-wide controls are the chair's: the facade refuses everyone else
// with "notmaster" and nothing is sent on.
TEST_F(FacadeTest, RoomWideControlsAreRefusedToParticipants)
{
    joinConfirmed();
    seedConference(false);
    rudvane::RRoomControlMgr *mgr = facade->getRoomControlMgr();
    const std::pair<const char *, std::function<RResult()>> rows[] = {
        {"allMuteAudio", [&] { return mgr->allMuteAudio(); }},
        {"allUnMuteAudio", [&] { return mgr->allUnMuteAudio(); }},
        {"forceMuteAudio", [&] { return mgr->forceMuteAudio(); }},
        {"forceUnMuteAudio", [&] { return mgr->forceUnMuteAudio(); }},
        {"lockFocusVideo", [&] { return mgr->lockFocusVideo(kPeerUser, {1}); }},
        {"unlockFocusVideo", [&] { return mgr->unlockFocusVideo(kPeerUser, {1}); }},
        {"startSubtitle", [&] { return mgr->startSubtitle(rudvane::RSubtitleInfo()); }},
        {"stopSubtitle", [&] { return mgr->stopSubtitle(); }},
    };
    for (const auto &[what, call] : rows) {
        SCOPED_TRACE(what);
        const RResult r = call();
        EXPECT_FALSE(r.bSuccess);
        EXPECT_EQ(r.iErrorCode, kNotMaster);
    }
    EXPECT_FALSE(cache()->selectConfStatus().allMute());
}

// Skipped work is reported as such: a reconnecting room does not lock,
// record or change its mode, and the caller learns nothing was done.
TEST_F(FacadeTest, RequestsSkippedWithoutAUsableRoomAreNotSuccess)
{
    rudvane::RRoomControlMgr *mgr = facade->getRoomControlMgr();
    const std::pair<const char *, std::function<RResult()>> rows[] = {
        {"lockRoom", [&] { return mgr->lockRoom(); }},
        {"unLockRoom", [&] { return mgr->unLockRoom(); }},
        {"startRoomRecord", [&] { return mgr->startRoomRecord(); }},
        {"stopRoomRecord", [&] { return mgr->stopRoomRecord(); }},
        {"startRoomLive", [&] { return mgr->startRoomLive(rudvane::RLiveInfo()); }},
        {"stopRoomLive", [&] { return mgr->stopRoomLive(); }},
        {"switchRoomMode", [&] { return mgr->switchRoomMode(rudvane::eRoomMode()); }},
    };
    component()->setRoomState(Zq::RRtc::RoomReconnecting);
    for (const auto &[what, call] : rows) {
        SCOPED_TRACE(what);
        const RResult r = call();
        EXPECT_FALSE(r.bSuccess);
        EXPECT_EQ(r.iErrorCode, 103);
    }
}

// Camera off and on through the stream manager reach the engine; an
// unknown stream action is the engine-level error.
TEST_F(FacadeTest, CameraOffAndOnThroughTheStreamManager)
{
    joinConfirmed();
    rudvane::RVideoStreamMgr *streams = facade->getVideoStreamMgr();
    ASSERT_NE(streams, nullptr);
    EXPECT_TRUE(streams->unmuteVideo(0).bSuccess);
    EXPECT_EQ(engine.callCount("startVideo"), 1);
    EXPECT_EQ(component()->getRoomCache()->videoState(), 1);
    EXPECT_TRUE(streams->muteVideo(0).bSuccess);
    EXPECT_EQ(engine.callCount("stopVideo"), 1);
    EXPECT_EQ(component()->getRoomCache()->videoState(), 2);
    EXPECT_TRUE(streams->startVideo(0, 1).bSuccess);
    EXPECT_EQ(engine.callCount("startVideo"), 2);
    EXPECT_TRUE(streams->stopVideo(0).bSuccess);
    EXPECT_EQ(engine.callCount("stopVideo"), 2);
    // The recording engine lists no camera: the answer is a success and the
    // caller's list holds what was listed, nothing.
    std::list<rudvane::RVideoInfo> cameras{{"keep", "me"}};
    const RResult listed = streams->getDevList(cameras);
    EXPECT_TRUE(listed.bSuccess);
    EXPECT_TRUE(cameras.empty());
}

// Choosing a layout: the facade's record reaches the mode manager with the
// terminal of a rectangle named by its user alone.
TEST_F(FacadeTest, LayoutChangeReachesTheModeManager)
{
    joinConfirmed();
    seedConference(false);
    RecordingModes modes;
    Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    Zq::RRtc::RRtcModeManagerSeam *before = ctrl->getModeMgr();
    ctrl->setModeManager(&modes);

    rudvane::LurmontMgr *layouts = facade->getLayoutMgr();
    ASSERT_NE(layouts, nullptr);
    rudvane::RCurrentLayoutInfo info;
    info.toSet = "1";
    info.layoutType = 4;
    rudvane::RCurrentLayoutRect byUser;
    byUser.rectId = 0;
    byUser.terSuid = kPeerUser;
    rudvane::RCurrentLayoutRect byTerm;
    byTerm.rectId = 1;
    byTerm.termId = kOwnTerm;
    byTerm.nickName = "me";
    info.rectList = {byUser, byTerm};
    layouts->setCurrentLayout(info);

    ctrl->setModeManager(before);
    ASSERT_EQ(modes.locals.size(), 1u);
    EXPECT_EQ(modes.locals[0].style, 4);
    ASSERT_EQ(modes.locals[0].rects.size(), 2u);
    EXPECT_EQ(modes.locals[0].rects[0].termid, kPeerTerm);
    EXPECT_EQ(modes.locals[0].rects[0].tersuid, kPeerUser);
    EXPECT_EQ(modes.locals[0].rects[1].termid, kOwnTerm);
    EXPECT_EQ(modes.locals[0].rects[1].nickname, "me");
}

namespace {

// The engine's mute-everyone and forced-mute calls with the answer the test
// sets; called on the test's thread (the requests are synchronous).
class MuteConference : public Zq::RRtc::RRtcConferenceEngine
{
public:
    int MuteAudioAllTerm(bool mute) override
    {
        calls.push_back(std::string("all:") + (mute ? "1" : "0"));
        return result;
    }
    int ForceMuteAudio(bool mute) override
    {
        calls.push_back(std::string("force:") + (mute ? "1" : "0"));
        return result;
    }
    std::vector<std::string> calls;
    int result = 0;
};

} // namespace

// The chair mutes everyone and forces the mute: the engine is asked and the
// conference keeps the state only when it accepted; an engine refusal is
// reported as one (106) and changes nothing; an undecodable engine event is
// refused and changes nothing either.
TEST_F(FacadeTest, ChairMutesEveryoneAndForcesTheMute)
{
    joinConfirmed();
    seedConference(true);
    MuteConference conference;
    Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    ctrl->setConferenceEngine(&conference);
    rudvane::RRoomControlMgr *mgr = facade->getRoomControlMgr();
    auto allMute = [] { return cache()->selectConfStatus().allMute(); };
    auto forced = [] { return cache()->selectConfStatus().isForceMute(); };

    struct Row
    {
        const char *what;
        std::function<RResult()> call;
        int engineResult;
        int code;
        std::string engineCall;
        bool allMuted, forceMuted;
    };
    const Row rows[] = {
        {"mute everyone", [&] { return mgr->allMuteAudio(); }, 0, 0, "all:1", true, false},
        {"refused unmute keeps it", [&] { return mgr->allUnMuteAudio(); }, -3, 106000002, "all:0",
         true, false},
        {"unmute everyone", [&] { return mgr->allUnMuteAudio(); }, 0, 0, "all:0", false, false},
        {"refused forced mute", [&] { return mgr->forceMuteAudio(); }, -1, 106000002, "force:1",
         false, false},
        {"forced mute", [&] { return mgr->forceMuteAudio(); }, 0, 0, "force:1", false, true},
        {"forced mute lifted", [&] { return mgr->forceUnMuteAudio(); }, 0, 0, "force:0", false,
         false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        conference.calls.clear();
        conference.result = row.engineResult;
        const RResult r = row.call();
        EXPECT_EQ(r.bSuccess, row.code == 0);
        EXPECT_EQ(r.iErrorCode, row.code) << r.strErrorReason;
        EXPECT_EQ(conference.calls, std::vector<std::string>{row.engineCall});
        EXPECT_EQ(allMute(), row.allMuted);
        EXPECT_EQ(forced(), row.forceMuted);
    }

    // Engine events: a body that does not decode changes nothing.
    for (const char *topic : {"conferences:id:states:allmute", "conferences:id:states:forcemute"}) {
        SCOPED_TRACE(topic);
        const slothjson::RMessage_t event = Zq::RMessage::RMessageTool::make_msg(
            Zq::RMessage::RMessageTool::make_msg_header("conference", topic, "razuvoda",
                                                        "rtcengine", Zq::RMessage::eSchemaV1,
                                                        Zq::RMessage::eActionUpdate),
            "{\"value\":");
        EXPECT_EQ(ctrl->handleRMessage(event).result.code, 104u);
        EXPECT_FALSE(allMute());
        EXPECT_FALSE(forced());
    }
    ctrl->setConferenceEngine(nullptr);
}

// Invitations never carry the account's password: planted in the login
// record, it appears in no log line of an invitation or a dial-out; an
// invitation mode the library does not know sends nothing and says so.
TEST_F(FacadeTest, InvitationsLeaveTheAccountPasswordOut)
{
    joinConfirmed();
    seedConference(true);
    Zq::RRtc::RRazUvodaCache *c = cache();
    slothjson::RSandripLoginReq_t login = c->selectRestfulLoginReq();
    login.password = "Acc0unt-Pw";
    c->updateRestfulLoginReq(login);
    rudvane::RRoomControlMgr *mgr = facade->getRoomControlMgr();

    mgr->inviteUser(rudvane::eInviteType(1), kPeerUser, "opt");
    mgr->inviteUser({kPeerUser}, rudvane::eInviteMode(0), {rudvane::eInviteType(1)});
    const RResult unknownMode = mgr->inviteUser({kPeerUser}, rudvane::eInviteMode(3), {});
    EXPECT_FALSE(unknownMode.bSuccess);
    EXPECT_EQ(unknownMode.iErrorCode, 103);
    rudvane::RDialInfo dial;
    dial.termType = 1;
    dial.strDialAddr = "10.0.0.9";
    mgr->dialInviteUser(dial);
    const std::string log = logText();
    EXPECT_NE(log.find("RRoomControlMgr::dialInviteUser"), std::string::npos);
    EXPECT_EQ(log.find("Acc0unt-Pw"), std::string::npos);
    // The room's own password (set at the join) stays out of the log too.
    EXPECT_EQ(log.find("S3cr3t-Pw"), std::string::npos);
}

// The video-control exchange through the room-control manager: the local
// power goes to the video component (which answers whether a camera that can
// be steered took it), the application and its answer to the terminal
// component, whose answers are the facade's.
TEST_F(FacadeTest, VideoControlThroughTheRoomControlManager)
{
    rudvane::RRoomControlMgr *mgr = facade->getRoomControlMgr();
    const int before = RRtcPluginMgr::instance()->getVideoComponet()->videoCtrlPower();
    EXPECT_FALSE(mgr->setVideoCtrlPower(rudvane::eRVideoPower(2)).bSuccess); // no camera
    EXPECT_EQ(RRtcPluginMgr::instance()->getVideoComponet()->videoCtrlPower(), before);
    engine.bindCamera("cam-0");
    engine.setPtzCameras(true);
    EXPECT_TRUE(mgr->setVideoCtrlPower(rudvane::eRVideoPower(2)).bSuccess);
    EXPECT_EQ(RRtcPluginMgr::instance()->getVideoComponet()->videoCtrlPower(), 2);
    engine.setPtzCameras(false);
    engine.bindCamera(std::string());

    // Nobody's power allows it yet: refused, nothing sent.
    EXPECT_FALSE(mgr->reqVideoControl(2002, rudvane::eRVideoCtrlOp(0)).bSuccess);
    EXPECT_TRUE(engine.bytes().empty());
    EXPECT_TRUE(mgr->rspVideoControlApply(3003, true).bSuccess);
    EXPECT_EQ(engine.bytes(), (std::vector<std::string>{"3003 answer 0 1"}));
    engine.setBytesResult(-1);
    EXPECT_FALSE(mgr->rspVideoControlApply(4004, true).bSuccess);
}

namespace {

class FocusConference : public Zq::RRtc::RRtcConferenceEngine
{
public:
    int LockVideo(std::uint32_t termId, const std::list<int> &ids) override
    {
        calls.push_back("lock:" + std::to_string(termId) + ":" + list(ids));
        return result;
    }
    int UnLockVideo(std::uint32_t termId, const std::list<int> &ids) override
    {
        calls.push_back("unlock:" + std::to_string(termId) + ":" + list(ids));
        return result;
    }
    static std::string list(const std::list<int> &ids)
    {
        std::string s;
        for (int id : ids)
            s += std::to_string(id) + ";";
        return s;
    }
    std::vector<std::string> calls;
    int result = 0;
};

} // namespace

// The focus video, sender by right: participants are refused before the
// engine; the chair locks and unlocks the videos the terminal has; an
// unlock naming only videos it lacks changes nothing; engine refusals and
// bodies that do not decode leave the lock as it was; the engine's own
// report of a terminal it does not know is stored nowhere.
TEST_F(FacadeTest, FocusVideoSenderAndRightTable)
{
    joinConfirmed();
    seedConference(false);
    {
        Zq::RRazUvodaItemState peer = cache()->termState(kPeerTerm);
        slothjson::RDevice_t camera;
        camera.options.id = 1;
        peer.setVideos({camera});
        cache()->updateItemAutoCreate(kPeerTerm, peer);
    }
    FocusConference conference;
    Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    ctrl->setConferenceEngine(&conference);
    rudvane::RRoomControlMgr *mgr = facade->getRoomControlMgr();
    auto locked = [] { return cache()->selectLockVideo().termid; };
    auto event = [&](const std::string &data) {
        const slothjson::RMessage_t msg = Zq::RMessage::RMessageTool::make_msg(
            Zq::RMessage::RMessageTool::make_msg_header(
                "conference", "conferences:id:index:focus", "razuvoda", "rtcengine",
                Zq::RMessage::eSchemaV1, Zq::RMessage::eActionUpdate),
            data);
        const unsigned code = ctrl->handleRMessage(msg).result.code;
        return RResult{code == 100, code == 100 ? 0 : static_cast<int>(code), std::string()};
    };

    struct Row
    {
        const char *what;
        bool chair;
        int engineResult;
        std::function<RResult()> call;
        int code;
        std::vector<std::string> engineCalls;
        int lockedTerm;
    };
    const Row rows[] = {
        {"participant locks",
         false,
         0,
         [&] { return mgr->lockFocusVideo(kPeerUser, {1}); },
         kNotMaster,
         {},
         0},
        {"engine refuses the lock",
         true,
         -1,
         [&] { return mgr->lockFocusVideo(kPeerUser, {1}); },
         106000002,
         {"lock:9:1;"},
         0},
        {"chair locks",
         true,
         0,
         [&] { return mgr->lockFocusVideo(kPeerUser, {1}); },
         0,
         {"lock:9:1;"},
         kPeerTerm},
        {"the same lock again",
         true,
         0,
         [&] { return mgr->lockFocusVideo(kPeerUser, {1}); },
         104,
         {},
         kPeerTerm},
        {"participant unlocks",
         false,
         0,
         [&] { return mgr->unlockFocusVideo(kPeerUser, {1}); },
         kNotMaster,
         {},
         kPeerTerm},
        {"unlock of a video the terminal lacks",
         true,
         0,
         [&] { return mgr->unlockFocusVideo(kPeerUser, {5}); },
         104,
         {},
         kPeerTerm},
        {"bad engine report", true, 0, [&] { return event("{\"termid\":"); }, 104, {}, kPeerTerm},
        {"chair unlocks",
         true,
         0,
         [&] { return mgr->unlockFocusVideo(kPeerUser, {1}); },
         0,
         {"unlock:9:1;"},
         0},
        {"engine reports a lock of an unknown terminal",
         true,
         0,
         [&] { return event(R"({"termid":77,"videoids":[1],"islock":true})"); },
         0,
         {},
         0},
        {"engine reports the peer locked",
         true,
         0,
         [&] { return event(R"({"termid":9,"videoids":[1],"islock":true})"); },
         0,
         {},
         kPeerTerm},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        seedChair(row.chair);
        conference.calls.clear();
        conference.result = row.engineResult;
        const RResult r = row.call();
        EXPECT_EQ(r.iErrorCode, row.code) << r.strErrorReason;
        EXPECT_EQ(conference.calls, row.engineCalls);
        EXPECT_EQ(locked(), row.lockedTerm);
    }
    ctrl->setConferenceEngine(nullptr);
}

// The layout comparison of a mode: everything shown is added the first
// time, unchanged the next; a rectangle given to another terminal is
// changed, one whose terminal left is removed with the old terminal's user
// and name; after leaving the room everything counts as added again.
TEST_F(FacadeTest, LayoutComparisonAcrossCalls)
{
    joinConfirmed();
    seedConference(false);
    Zq::RRtc::RRazUvodaCache *c = cache();
    const auto mode = static_cast<Zq::eRtcMode>(10001);
    c->updateModeRenderBean(mode, c->selectModeRenderBean(mode));
    c->insertModeRenderRect2Term(mode, 0, Zq::RRtc::RTermSrcId(kOwnTerm, 1, kOwnUser, "me"));
    c->insertModeRenderRect2Term(mode, 1, Zq::RRtc::RTermSrcId(kPeerTerm, 1, kPeerUser, "peer"));
    rudvane::LurmontMgr *layouts = facade->getLayoutMgr();
    auto compare = [&] {
        std::vector<std::string> out;
        for (const rudvane::RCompareInfo &i : layouts->getCompareInfo(10001))
            out.push_back(std::to_string(i.rectId) + ":" + std::to_string(i.suid) + ":" +
                          i.nickName + ":" + std::to_string(i.compareType));
        return out;
    };
    EXPECT_EQ(compare(), (std::vector<std::string>{"0:1001:me:1", "1:2002:peer:1"}));
    EXPECT_EQ(compare(), (std::vector<std::string>{"0:1001:me:0", "1:2002:peer:0"}));

    c->insertModeRenderRect2Term(mode, 0, Zq::RRtc::RTermSrcId(kPeerTerm, 2, kPeerUser, "peer"));
    c->removeModeRenderRect(mode, 1);
    EXPECT_EQ(compare(), (std::vector<std::string>{"0:2002:peer:2", "1:2002:peer:3"}));

    // The rectangles of a user's video, through the user's terminal.
    EXPECT_EQ(layouts->getRectIdByModeAndTermId(kPeerUser, 10001, 2), std::list<int>{0});
    EXPECT_TRUE(layouts->getRectIdByModeAndTermId(5555, 10001, 2).empty());

    ASSERT_TRUE(facade->leaveRoom().bSuccess);
    EXPECT_EQ(compare(), (std::vector<std::string>{"0:2002:peer:1"}));
}

namespace {

class MarkConference : public Zq::RRtc::RRtcConferenceEngine
{
public:
    int ChangeSendDualVideoStatus(const VimoroRtc::ZQConfigureDualVideo &c) override
    {
        calls.push_back(std::string("mark:") + (c.isAllowMark ? "1" : "0") +
                        (c.isPauseSendDualVideo ? ":paused" : ""));
        return result;
    }
    std::vector<std::string> calls;
    int result = 0;
};

} // namespace

// Annotation on shared content, sender by right: participants are refused
// before the engine; the chair's switch is kept only when the engine took
// it; a body that does not decode forbids nothing.
TEST_F(FacadeTest, AnnotationSwitchSenderAndRightTable)
{
    joinConfirmed();
    seedConference(false);
    MarkConference conference;
    Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    ctrl->setConferenceEngine(&conference);
    rudvane::RRScreenShareMgr *share = facade->getScreenShareMgr();
    auto allowed = [] { return cache()->selectMeetingShareMarkState(); };
    struct Row
    {
        const char *what;
        bool chair;
        int engineResult;
        std::function<RResult()> call;
        int code;
        std::vector<std::string> engineCalls;
        bool allowedAfter;
    };
    const Row rows[] = {
        {"participant allows",
         false,
         0,
         [&] { return share->setIsAllowMark(true); },
         kNotMaster,
         {},
         false},
        {"engine refuses",
         true,
         -1,
         [&] { return share->setIsAllowMark(true); },
         106000002,
         {"mark:1"},
         false},
        {"chair allows", true, 0, [&] { return share->setIsAllowMark(true); }, 0, {"mark:1"}, true},
        {"undecodable body",
         true,
         0,
         [&] {
             return rudvane::RRazUvodasEngineImp::instance()->routeMessage(
                 "conferences:id:states:mark:changed", "{\"value\":", 1);
         },
         104,
         {},
         true},
        {"chair forbids",
         true,
         0,
         [&] { return share->setIsAllowMark(false); },
         0,
         {"mark:0"},
         false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        seedChair(row.chair);
        conference.calls.clear();
        conference.result = row.engineResult;
        const RResult r = row.call();
        EXPECT_EQ(r.iErrorCode, row.code) << r.strErrorReason;
        EXPECT_EQ(conference.calls, row.engineCalls);
        EXPECT_EQ(allowed(), row.allowedAfter);
    }
    ctrl->setConferenceEngine(nullptr);
}

// The service's answers to a call-out and to the dictionary reach the room
// callback: a call-out succeeds on code 100 only, and a dictionary answer
// that does not decode is a failure with no entries.
TEST_F(FacadeTest, CallOutAndDictionaryAnswersReachTheRoomCallback)
{
    Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    ASSERT_NE(ctrl, nullptr);
    Zq::RRtc::RRtcConfStateMgrBusiness *conf = ctrl->getConfMgr();
    ASSERT_NE(conf, nullptr);
    auto answer = [](unsigned code, const std::string &des, const std::string &data) {
        slothjson::RMessageResponse_t r;
        r.result.code = code;
        r.result.des = des;
        r.data = data;
        return r;
    };
    const slothjson::RMessage_t none;
    conf->restfulResult("updateMeetingCall", answer(100, "noerror", ""), none);
    conf->restfulResult("updateMeetingCall", answer(1203, "device busy", ""), none);
    ASSERT_TRUE(room.waitFor("dialInvite", 2));
    std::vector<RResult> calls;
    for (const auto &e : room.events())
        if (e.name == "dialInvite")
            calls.push_back(e.result);
    EXPECT_TRUE(calls[0].bSuccess);
    EXPECT_EQ(calls[0].iErrorCode, 0);
    EXPECT_FALSE(calls[1].bSuccess);
    EXPECT_EQ(calls[1].iErrorCode, 1203);
    EXPECT_EQ(calls[1].strErrorReason, "device busy");

    conf->restfulResult("updateDictionaryInfo",
                        answer(100, "",
                               R"({"result":{"code":"200","isSuccess":true},"dictionaryinfo":[)"
                               R"({"syncName":"room"},{"syncName":"desk"}]})"),
                        none);
    conf->restfulResult("updateDictionaryInfo", answer(100, "", "{"), none);
    ASSERT_TRUE(room.waitFor("dictionary", 2));
    std::vector<RecordingRoom::Event> lists;
    for (const auto &e : room.events())
        if (e.name == "dictionary")
            lists.push_back(e);
    EXPECT_TRUE(lists[0].result.bSuccess);
    EXPECT_EQ(lists[0].value, 2);
    EXPECT_EQ(lists[0].result.strErrorReason, "room desk");
    EXPECT_FALSE(lists[1].result.bSuccess);
    EXPECT_EQ(lists[1].value, 0);
}

// An engine that refuses the room controls (-1): each operation reports the
// refusal as the facade's failure, with the component's code where the
// facade passes it on.
TEST_F(FacadeTest, RoomControlsTheEngineRefusesFail)
{
    rudvane::RRoomControlMgr *ctrl = facade->getRoomControlMgr();
    engine.setStatsResult(-1);
    const struct
    {
        const char *name;
        std::function<RResult()> call;
        int code;
        const char *reason;
    } rows[] = {
        {"statistics on", [ctrl] { return ctrl->startMediaStats(); }, 0, "startMediaStats fail"},
        {"statistics off", [ctrl] { return ctrl->stopMediaStats(); }, 0, "stopMediaStats fail"},
        {"subtitle permission", [ctrl] { return ctrl->setRealTimeSubTitlePower(2); }, -1, ""},
        {"transcription on", [ctrl] { return ctrl->setTransEnable(1); }, -1, ""},
        {"camera of nobody",
         [ctrl] { return ctrl->setVideoControlCmd(4242, static_cast<rudvane::eRVideoCtrlCmd>(0)); },
         0, ""},
        {"audio detached while detached", [ctrl] { return ctrl->disConnectAudio(); }, 0, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const RResult r = row.call();
        EXPECT_FALSE(r.bSuccess);
        EXPECT_EQ(r.iErrorCode, row.code);
        EXPECT_EQ(r.strErrorReason, row.reason);
    }
    // Before a meeting attaches them the devices count as detached.
    EXPECT_TRUE(ctrl->getIsDisConnectAudio());
}
