/*
 * Drives the audio and video presenters through fake views, a fake room and fake managers, and
 * compares what each of them was told. The fakes write their calls as short text lines with enums
 * as numbers; a test clears these logs, raises a signal, slot or callback, and reads the lines
 * that follow. Calls made on the test's own thread can be checked at once, while notices from an
 * adapter or another thread are queued and must be waited for. One fixture holds the fakes and a
 * ready audio presenter, and a second one adds a presenter that listens to the room's adapter.
 */
#include "meetingui/meetingcore/RParticipantEvent.h"
#include "meetingui/meetingcore/RRtcAudioDevCallBack.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RAudioBusiness.h"
#include "meetingui/presenters/RRenderBusiness.h"
#include "meetingui/presenters/RVideoBusiness.h"
#include "meetingui/presenters/tests/ParticipantEvents.h"
#include "meetingui/presenters/tests/RenderFakes.h"
#include "rtcbusiness/meeting/facade/RAudioDevCallBack.h"
#include "testsupport/GtestWait.h"
#include "testsupport/TraceLines.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

namespace {

using namespace Zq::RDaveVOPresenter;
using namespace presenterfakes;

// Takes an int, so the views' and the facade's enums convert without a cast and appear in the logs
// as numbers: Mic_Mute gives "1", Mic_Unmute "2".
std::string n(int v)
{
    return std::to_string(v);
}

// Overrides the calls whose argument matters. Calls that are not overridden here, such as
// onUserForceMuteAudio, are still counted in the tests under their plain names.
class MicView : public FakeAudioView
{
public:
    void updateMicState(zqview::eMicState s) override { note("mic " + n(s)); }
    void setCurrentMic(const std::string &id) override { note("currentMic " + id); }
    void updateMicVolume(int level) override { note("level " + n(level)); }
};
class CameraView : public FakeVideoView
{
public:
    void setCameraState(zqview::eCameraState s) override { note("camera " + n(s)); }
};
// These lines carry the user id first and the value second: "audio 7 2" says that user 7's
// microphone is off. States read 1 for on, 2 for off and 0 for none.
class Roster : public FakeParticipantView
{
public:
    void updateUserAudioState(int id, rudvane::eRDevSate s) override
    {
        note("audio " + n(id) + " " + n(s));
    }
    void userVideoStateUpdate(int id, rudvane::eRDevSate s) override
    {
        note("video " + n(id) + " " + n(s));
    }
    void updateUserAudioVolume(int id, int level) override
    {
        note("level " + n(id) + " " + n(level));
    }
};
// Several tests compare this log as a whole, so the order in which a presenter sets the buttons is
// part of what they check. Flags are written as 1 and 0.
class Bar : public FakeShareControlView
{
public:
    void updateAudioState(const zqview::eMicState &s) override { note("mic " + n(s)); }
    void updateVideoState(const zqview::eCameraState &s) override { note("camera " + n(s)); }
    void updateAudioStateLevel(const int &level) override { note("level " + n(level)); }
    void setAudioBtnVisible(bool v) override { note(std::string("audioBtn ") + (v ? "1" : "0")); }
    void setApplySpeechBtnVisible(bool v) override
    {
        note(std::string("speechBtn ") + (v ? "1" : "0"));
    }
    void setDisconnectAudioBtnVisible(bool v) override
    {
        note(std::string("disconnectBtn ") + (v ? "1" : "0"));
    }
    void setApplySpeechBtnState(bool up) override
    {
        note(std::string("speechBtnState ") + (up ? "1" : "0"));
    }
    void updateHnadupStyle(zqview::eHnadupState s) override { note("handStyle " + n(s)); }
};
class HandView : public FakeHandupView
{
public:
    void onUserHandUp(int id, bool up, const std::string &name) override
    {
        // The flag stands between the id and the name, as in "onUserHandUp 8 1 Peer".
        note("onUserHandUp " + n(id) + (up ? " 1 " : " 0 ") + name);
    }
};
class Window : public FakeMainWindow
{
public:
    void showShowTipWidget(const std::string &text) override { note("tip " + text); }
};
// A room whose answers are plain fields. A test sets them before it acts, and they keep their
// values until they are set again; forgetting the log does not reset them.
class Room : public FakeRoom
{
public:
    bool forced = false;
    bool disconnected = false;
    bool coHost = false;
    rudvane::RResult getRoomDetailInfo(rudvane::RRoomDetailInfo &d) override
    {
        d.isForceMute = forced;
        return {};
    }
    bool getIsDisConnectAudio() override { return disconnected; }
    bool audience = false;
    // 2 is the state of a room the user is in; one test sets 1 to have a notice held back.
    int roomState = 2;
    bool rollCall = false;
    rudvane::RResult getRoomInfo(rudvane::RRoomInfo &info) override
    {
        info.isAudience = audience;
        info.roomState = roomState;
        return {};
    }
    bool getIsRollCallIng() override { return rollCall; }
    rudvane::RResult handUp() override
    {
        note("handUp");
        return {};
    }
    rudvane::RResult handDown() override
    {
        note("handDown");
        return {};
    }
    rudvane::RResult disconnectAnswer;
    rudvane::RResult disConnectAudio() override
    {
        // Noted before the answer is given, so a refused request appears in the log too.
        note("disConnectAudio");
        return disconnectAnswer;
    }
    rudvane::RResult replyHandUp(int id, bool agree) override
    {
        note("replyHandUp " + n(id) + " " + (agree ? "1" : "0"));
        return {};
    }
    rudvane::RResult getUserInfo(rudvane::RUserInfo &info, int id) override
    {
        // The base fills the record first, then the co-host flag is laid over it for the local
        // user alone. Set before the base call, it could be overwritten.
        rudvane::RResult r = FakeRoom::getUserInfo(info, id);
        if (id == local)
            info.isCoHost = coHost;
        return r;
    }
};
class Streams : public NullVideoStreamMgr
{
public:
    // A default answer counts as success: the camera test gets its views updated without touching
    // this, and sets bSuccess to false for the refusal.
    rudvane::RResult answer;
    rudvane::RResult muteVideo(int id) override
    {
        note("muteVideo " + n(id));
        return answer;
    }
    rudvane::RResult unmuteVideo(int id) override
    {
        note("unmuteVideo " + n(id));
        return answer;
    }
};
class AudioDevices : public NullAudioDeviceMgr
{
public:
    // Written while a presenter is initialised and read by the level test's thread, which starts
    // after that, so a plain pointer is enough here.
    rudvane::RAudioDevCallBack *callBack = nullptr;
    void setCallBack(rudvane::RAudioDevCallBack *c) override { callBack = c; }
    rudvane::RAudioDevCallBack *getCallBack() override { return callBack; }
    // When false, the volume getter reports failure and leaves *v unwritten, so a caller has to
    // look at the result before it uses the value.
    bool volumeReadable = true;
    rudvane::RResult getRecordDeviceVolume(unsigned int *v) const override
    {
        rudvane::RResult r;
        r.bSuccess = volumeReadable;
        if (volumeReadable)
            *v = 77;
        return r;
    }
    rudvane::RResult setRecordDeviceVolume(unsigned int v) override
    {
        note("setRecordDeviceVolume " + n(int(v)));
        return {};
    }
    rudvane::RResult setRecordDevice(const std::string &id) override
    {
        note("setRecordDevice " + id);
        return {};
    }
    // Empty unless a test fills it, which to the presenter means that no speaker is left.
    std::list<rudvane::RAudioInfo> speakers;
    rudvane::RResult getPlayDevList(std::list<rudvane::RAudioInfo> &list) override
    {
        list = speakers;
        return {};
    }
    // One answer shared by the start and stop of both the speaker and the microphone test, so a
    // test sets it right before the request it is meant for.
    rudvane::RResult testAnswer;
    rudvane::RResult startPlayoutDeviceTest(const std::string &id, const char *) override
    {
        note("startPlayoutDeviceTest " + id);
        return testAnswer;
    }
    rudvane::RResult stopPlayoutDeviceTest() override
    {
        note("stopPlayoutDeviceTest");
        return testAnswer;
    }
    rudvane::RResult startRecordDeviceTest(const std::string &id) override
    {
        note("startRecordDeviceTest " + id);
        return testAnswer;
    }
    rudvane::RResult stopRecordDeviceTest() override
    {
        note("stopRecordDeviceTest");
        return testAnswer;
    }
};

// The common ground for most tests: local user 7 "Me", another user 8 "Peer", and one presenter
// wired to all the fakes. Tests that need a further view or adapter copy *param and initialise a
// second presenter with the copy, which leaves this one's record as it was. Both presenters then
// share the fakes that were not replaced.
class Presenters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The users and the pointers are in place before init(), which already acts on the record:
        // it registers the presenter's listener with the device manager.
        room.local = 7;
        room.addUser(7, "Me");
        room.addUser(8, "Peer");
        param->roomControlMgr = &room;
        param->audioView = &mic;
        param->videoView = &camera;
        param->participantView = &roster;
        param->shareControlView = &bar;
        param->mainWindowView = &window;
        param->videoStreamMgr = &streams;
        param->audioDeviceMgr = &devices;
        audio.init(param);
    }
    // Empties the logs of the room and five views. The logs of streams and devices stay, so tests
    // that read devices call its forget() themselves. Answers and states set on the fakes are not
    // touched.
    void clearAll()
    {
        room.forget();
        mic.forget();
        roster.forget();
        bar.forget();
        window.forget();
        camera.forget();
    }
    Room room;
    MicView mic;
    CameraView camera;
    Roster roster;
    Bar bar;
    Window window;
    Streams streams;
    AudioDevices devices;
    std::shared_ptr<Param> param = std::make_shared<Param>();
    // Last member, so it is destroyed first, while the fakes that param points to still exist.
    RAudioBusiness audio;
};

// The microphone button (or the share bar's) asks; the facade is called and
// every view shows the new state.
TEST_F(Presenters, LocalMuteReachesTheFacadeAndEveryView)
{
    struct Case
    {
        zqview::eMicState request;
        bool facadeOk;
        const char *facadeCall; // null: none
        // Whether the room is under a forced mute. A participant who mutes himself then loses the
        // microphone button and gets the speech button instead: "speechBtn 1", "audioBtn 0", and
        // only then "mic 1".
        bool forced;
        std::vector<std::string> barCalls;
    } cases[] = {
        {zqview::Mic_Mute, true, "muteAudio", false, {"mic 1"}},
        {zqview::Mic_Unmute, true, "unMuteAudio", false, {"mic 2"}},
        {zqview::Mic_Disable, true, nullptr, false, {"mic 0"}},
        {zqview::Mic_Mute, true, "muteAudio", true, {"speechBtn 1", "audioBtn 0", "mic 1"}},
        {zqview::Mic_Mute, false, "muteAudio", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.request) + (c.facadeOk ? " ok" : " refused"));
        clearAll();
        room.forced = c.forced;
        room.muteAnswer.bSuccess = c.facadeOk;
        mic.signal_changeAudioState(c.request);
        // Mic_Disable expects no facade call at all, yet the views are still told. The check on
        // the views below is therefore separate from this one.
        EXPECT_EQ(room.calls(), c.facadeCall ? std::vector<std::string>{c.facadeCall}
                                             : std::vector<std::string>{});
        EXPECT_EQ(bar.calls(), c.barCalls);
        if (c.facadeOk) {
            EXPECT_EQ(mic.calls(), (std::vector<std::string>{"mic " + n(c.request)}));
            // The views and the roster number the states differently: a mute request is 1 but the
            // roster's "off" is 2, and unmute is 2 but "on" is 1. Mic_Mute thus gives "mic 1" and
            // "audio 7 2"; Mic_Disable is 0 in both.
            const int dev = c.request == 1 ? 2 : c.request == 2 ? 1 : 0;
            EXPECT_EQ(roster.calls(), (std::vector<std::string>{"audio 7 " + n(dev)}));
        } else {
            // A refused mute must leave the views as they were, or they would show a state the
            // room does not have.
            EXPECT_TRUE(mic.calls().empty());
            EXPECT_TRUE(roster.calls().empty());
        }
    }
    // The share bar's button takes the same road.
    clearAll();
    // The last case above left the facade refusing, so the answer has to be turned back first.
    room.muteAnswer.bSuccess = true;
    bar.signal_changeAudioState(zqview::Mic_Unmute);
    EXPECT_EQ(room.calls(), (std::vector<std::string>{"unMuteAudio"}));
    EXPECT_EQ(mic.calls(), (std::vector<std::string>{"mic 2"}));
}

// Calls the slot directly, as if the room had reported a state, and follows it to the microphone
// view, the tip, the roster and the share bar. No wait is needed, because everything runs on this
// thread.
TEST_F(Presenters, ReportedAudioStateFanOut)
{
    struct Case
    {
        const char *what;
        qint64 user;
        // 1 is on and 2 is off, as reported. What the views show can differ, since the three flags
        // and the own device state come in as well.
        int dev;
        bool startDefault, chair, disconnected;
        // What the room answers for the local user's own microphone. With eRDevNone a reported 1
        // turns into "mic 0" and roster state 0.
        rudvane::eRDevSate own;
        const char *mic; // null: the mic view is not told
        const char *tip; // null: no tip
        int rosterState;
    } cases[] = {
        {"host unmutes me", 7, 1, false, false, false, rudvane::eRDevOn, "mic 2",
         "tip The host has turned on your microphone", 1},
        {"host mutes me", 7, 2, false, false, false, rudvane::eRDevOn, "mic 1",
         "tip The host has shut up your microphone", 2},
        {"the chair sees no tip", 7, 2, false, true, false, rudvane::eRDevOn, "mic 1", nullptr, 2},
        {"a device change shows no tip", 7, 1, true, false, false, rudvane::eRDevOn, "mic 2",
         nullptr, 1},
        {"audio disconnected shows none", 7, 1, false, false, true, rudvane::eRDevOn, "mic 0",
         nullptr, 0},
        {"no microphone shows none", 7, 1, false, false, false, rudvane::eRDevNone, "mic 0",
         nullptr, 0},
        {"another user: roster only", 8, 2, false, false, false, rudvane::eRDevOn, nullptr, nullptr,
         2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clearAll();
        room.chair = c.chair;
        room.disconnected = c.disconnected;
        room.ownAudio = c.own;
        audio.slot_userAudioStateUpdate(c.user, c.dev, c.startDefault);
        EXPECT_EQ(mic.calls(),
                  c.mic ? std::vector<std::string>{c.mic} : std::vector<std::string>{});
        EXPECT_EQ(window.calls(),
                  c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
        EXPECT_EQ(roster.calls(),
                  (std::vector<std::string>{"audio " + n(int(c.user)) + " " + n(c.rosterState)}));
        // The share bar's disconnect button follows the room's disconnected flag and is set once
        // per report on the local user. For user 8 the bar is not checked.
        if (c.user == 7) {
            EXPECT_EQ(bar.count(c.disconnected ? "disconnectBtn 1" : "disconnectBtn 0"), 1);
        }
    }
}

// The own voice's level, as the audio-device manager reports it from its
// thread, reaches the microphone button, the own roster row and the share
// bar while the own microphone is open; muted, without a microphone, as an
// audience member, or as "no report" (0), nothing is shown.
TEST_F(Presenters, TheOwnVoicesLevelIsShownOnlyWhileTheMicrophoneIsOpen)
{
    struct Case
    {
        const char *what;
        int level;
        rudvane::eRDevSate own;
        // An audience member sees no level even with an open microphone, so this is tested apart
        // from the device state.
        bool audience;
        bool shown;
    } cases[] = {
        {"loud", 1600, rudvane::eRDevOn, false, true},
        {"silent", 1, rudvane::eRDevOn, false, true},
        {"no report", 0, rudvane::eRDevOn, false, false},
        {"muted", 1600, rudvane::eRDevOff, false, false},
        {"no microphone", 1600, rudvane::eRDevNone, false, false},
        {"audience", 1600, rudvane::eRDevOn, true, false},
    };
    // Fatal on purpose: the loop calls through this pointer, which the fixture's init() must have
    // set.
    ASSERT_NE(devices.callBack, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clearAll();
        room.ownAudio = c.own;
        room.audience = c.audience;
        // The notice comes from another thread, so it is queued for this one. join() makes sure it
        // has been posted before processEvents() runs; without that order the cases that expect
        // nothing could pass too early. The captures by reference hold because the thread ends
        // within this statement.
        std::thread([&] { devices.callBack->onAudioQualityChange(c.level); }).join();
        QCoreApplication::processEvents();
        const std::string level = "level " + n(c.level);
        EXPECT_EQ(mic.calls(),
                  c.shown ? std::vector<std::string>{level} : std::vector<std::string>{});
        EXPECT_EQ(roster.calls(), c.shown ? std::vector<std::string>{"level 7 " + n(c.level)}
                                          : std::vector<std::string>{});
        EXPECT_EQ(bar.calls(),
                  c.shown ? std::vector<std::string>{level} : std::vector<std::string>{});
    }
}

// The room's change of chair reaches the microphone and the hand views,
// whose offers follow the role.
TEST_F(Presenters, AChangeOfChairReachesTheMicrophoneAndTheHand)
{
    RRtcRoomCallBack adapter;
    FakeHandupView hand;
    auto own = std::make_shared<Param>(*param);
    // A copy, so that the fixture's presenter knows neither the adapter nor the hand view. Both
    // presenters share the microphone view, and the count of 1 below relies on just one of them
    // hearing the notice.
    own->roomCallBack = &adapter;
    own->handupView = &hand;
    RAudioBusiness presenter;
    presenter.init(own);
    clearAll();
    adapter.onParticipantEvent(chairTransfer(8, 7));
    // The microphone is checked without a wait of its own, because it is told while the same
    // queued notice is handled.
    QUENLOR_WAIT_EQ(hand.count("onChairTransfer"), 1);
    EXPECT_EQ(mic.count("onChairTransfer"), 1);
}

// The room's mute and hand notices, from the room's adapter: the views
// hear them, a participant reads the forced mute's tip, and the share bar
// offers the microphone or the raised hand as the role and the notice say.
class RoomNotices : public Presenters
{
protected:
    // The base must run first, since it fills the record that is copied here. The new presenter
    // shares the fixture's microphone, roster, bar and window, but it alone has the adapter, so a
    // room notice is counted once.
    void SetUp() override
    {
        Presenters::SetUp();
        // The record as the other presenters got it, with the room's adapter.
        own = std::make_shared<Param>(*param);
        own->roomCallBack = &adapter;
        own->handupView = &hand;
        presenter.init(own);
    }
    // Clears the logs, sends one notice and returns when it has been handled, so a test can read
    // the views straight afterwards. Whatever the room should answer must be set before the call.
    // It suits only notices that reach the roster in the given room state; for others the wait
    // cannot be met.
    void deliver(RParticipantEvent::Kind kind, int user, bool flag)
    {
        clearAll();
        hand.forget();
        RParticipantEvent e;
        e.kind = kind;
        e.userId = user;
        e.flag = flag;
        adapter.onParticipantEvent(e);
        // The roster hears every one of these notices: its call says the
        // queued notice has been handled.
        QUENLOR_WAIT_EQ(roster.count(rosterCall(kind)), 1);
    }
    // Names the roster call that marks a notice as handled. The default branch fits AllMute; a
    // further kind with a roster call of its own needs its own case, or deliver() waits for the
    // wrong line.
    static std::string rosterCall(RParticipantEvent::Kind kind)
    {
        switch (kind) {
        case RParticipantEvent::ForceMute:
            return "onUserForceMuteAudio";
        case RParticipantEvent::AllHandsDown:
            return "onAllUserHandDown";
        case RParticipantEvent::HandUp:
            return "onUserHandUp";
        case RParticipantEvent::ReplyHandUp:
            return "onUserReplyHandUp";
        default:
            return "onAllUserMuteAudio";
        }
    }
    // The adapter and the hand view stand before the presenter, so they outlive it when the
    // fixture is torn down.
    RRtcRoomCallBack adapter;
    HandView hand;
    std::shared_ptr<Param> own;
    RAudioBusiness presenter;
};

// Sends the forced mute in eight situations and checks who reads a tip and what the share bar
// offers. The microphone and the hand view are told in all eight, even for the chair, whose bar
// and window hear nothing.
TEST_F(RoomNotices, AForcedMuteTellsAParticipantAndTurnsHisShareBar)
{
    const std::string forced =
        "tip The moderator has been forced to mute. Please raise your hand to speak";
    const std::string lifted = "tip The moderator has been unmuted";
    struct Case
    {
        const char *what;
        // Goes out as the notice's flag and is also set as the room's own record, so the two agree
        // whichever of them the presenter reads.
        bool isMute;
        int roomState;
        bool chair, coHost, projection, rollCall;
        // The first is the room's answer on the own device, the second the audio state in the
        // user's record. They part in "lifted while he is muted": the device is on but the record
        // says off, so the bar ends with "mic 1" instead of "mic 2".
        rudvane::eRDevSate own, ownReported;
        // A short key, not the text itself: "forced" or "lifted" picks one of the two long strings
        // above.
        const char *tip; // null: no tip
        // Compared in order. The speech button and the microphone button change places in one
        // notice, and the microphone state comes last.
        std::vector<std::string> bar;
    } cases[] = {
        {"a participant is forced to mute",
         true,
         2,
         false,
         false,
         false,
         false,
         rudvane::eRDevOn,
         rudvane::eRDevOn,
         "forced",
         {"speechBtn 1", "audioBtn 0", "speechBtnState 0", "mic 1"}},
        {"lifted: his own microphone again",
         false,
         2,
         false,
         false,
         false,
         false,
         rudvane::eRDevOn,
         rudvane::eRDevOn,
         "lifted",
         {"speechBtn 0", "audioBtn 1", "mic 2"}},
        {"lifted while he is muted",
         false,
         2,
         false,
         false,
         false,
         false,
         rudvane::eRDevOn,
         rudvane::eRDevOff,
         "lifted",
         {"speechBtn 0", "audioBtn 1", "mic 1"}},
        {"without a microphone",
         true,
         2,
         false,
         false,
         false,
         false,
         rudvane::eRDevNone,
         rudvane::eRDevNone,
         "forced",
         {"speechBtn 0", "audioBtn 1", "mic 0"}},
        {"during a roll call: no tip",
         true,
         2,
         false,
         false,
         false,
         true,
         rudvane::eRDevOn,
         rudvane::eRDevOn,
         nullptr,
         {"speechBtn 1", "audioBtn 0", "speechBtnState 0", "mic 1"}},
        {"a co-host: no tip, his microphone stays",
         true,
         2,
         false,
         true,
         false,
         false,
         rudvane::eRDevOn,
         rudvane::eRDevOn,
         nullptr,
         {"speechBtn 0", "audioBtn 1", "mic 1"}},
        {"a projection screen: no tip, no buttons",
         true,
         2,
         false,
         false,
         true,
         false,
         rudvane::eRDevOn,
         rudvane::eRDevOn,
         nullptr,
         {"audioBtn 0", "speechBtn 0"}},
        {"the chair: nothing",
         true,
         2,
         true,
         false,
         false,
         false,
         rudvane::eRDevOn,
         rudvane::eRDevOn,
         nullptr,
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        room.roomState = c.roomState;
        room.chair = c.chair;
        room.coHost = c.coHost;
        room.users[7].isProScreen = c.projection;
        room.rollCall = c.rollCall;
        room.forced = c.isMute;
        room.ownAudio = c.own;
        room.users[7].audioState = c.ownReported;
        deliver(RParticipantEvent::ForceMute, 0, c.isMute);
        EXPECT_EQ(mic.count("onUserForceMuteAudio"), 1);
        EXPECT_EQ(hand.count("onUserForceMuteAudio"), 1);
        // Null gives an empty string, which the next check reads as no tip at all. Any key other
        // than "forced" means the lifted text.
        const std::string tip = !c.tip ? "" : std::string(c.tip) == "forced" ? forced : lifted;
        EXPECT_EQ(window.calls(),
                  tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{tip});
        EXPECT_EQ(bar.calls(), c.bar);
    }
    room.users[7].isProScreen = false;
}

// A notice of a room the user is not in yet reaches no view.
TEST_F(RoomNotices, AForcedMuteOutsideTheMeetingIsDropped)
{
    // State 1 keeps the forced mute from the views. The notice is sent by hand and not through
    // deliver(), whose wait for the roster call would not be met.
    room.roomState = 1;
    clearAll();
    RParticipantEvent e;
    e.kind = RParticipantEvent::ForceMute;
    e.flag = true;
    adapter.onParticipantEvent(e);
    // A notice after it, handled in order, says the first one was handled.
    deliver(RParticipantEvent::AllHandsDown, 0, false);
    // deliver() empties the logs before it waits, but the forced mute is still queued at that
    // moment, so any call it caused would come after the clearing and be counted here. The room is
    // still in state 1: AllHandsDown reaches the roster all the same, which is why it can serve as
    // the marker.
    EXPECT_EQ(roster.count("onUserForceMuteAudio"), 0);
    EXPECT_EQ(mic.count("onUserForceMuteAudio"), 0);
    EXPECT_EQ(window.calls(), std::vector<std::string>{});
}

TEST_F(RoomNotices, HandsAndAnswersReachTheMicrophoneTheHandAndTheBar)
{
    // A raised hand, named as the room knows the user.
    deliver(RParticipantEvent::HandUp, 8, true);
    // The notice carries only the id 8 and the flag; the name "Peer" comes from the user the
    // fixture added to the room.
    EXPECT_EQ(hand.calls(), std::vector<std::string>{"onUserHandUp 8 1 Peer"});
    EXPECT_EQ(mic.count("onUserHandUp"), 1);

    // All hands down: the participant's bar button is released, the
    // chair's has none to release.
    for (const bool chair : {false, true}) {
        SCOPED_TRACE(chair);
        room.chair = chair;
        deliver(RParticipantEvent::AllHandsDown, 0, false);
        EXPECT_EQ(mic.count("onAllUserHandDown"), 1);
        EXPECT_EQ(hand.count("onAllUserHandDown"), 1);
        // For the participant the bar gets exactly one line, the released button. For the chair it
        // gets none, although the microphone and the hand view are told in both passes.
        EXPECT_EQ(bar.calls(), chair ? std::vector<std::string>()
                                     : std::vector<std::string>(1, "speechBtnState 0"));
    }
    // Back to a participant, since the answers below are checked for someone who has to ask to
    // speak.
    room.chair = false;

    // The answer to the own hand turns the bar; another's answer only
    // shows in his row, with the microphone it left him.
    struct Case
    {
        const char *what;
        int user;
        bool agree;
        // A grant swaps the speech button for the microphone button and shows it open. A refusal
        // keeps the speech button and sets the hand to style 1, the lowered one.
        std::vector<std::string> bar;
    } cases[] = {
        {"own hand granted", 7, true, {"speechBtn 0", "audioBtn 1", "mic 2"}},
        {"own hand refused", 7, false, {"speechBtn 1", "audioBtn 0", "handStyle 1"}},
        {"another's hand granted", 8, true, {}},
    };
    // Gives user 8 an open microphone, so that the answer to his hand shows as "audio 8 1" in the
    // roster.
    room.users[8].audioState = rudvane::eRDevOn;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        deliver(RParticipantEvent::ReplyHandUp, c.user, c.agree);
        EXPECT_EQ(bar.calls(), c.bar);
        // The line belongs to user 8 alone, so the answers to the own hand must not produce it.
        EXPECT_EQ(roster.count("audio 8 1"), c.user == 8 ? 1 : 0);
    }
}

// The roster's hand buttons raise and lower the own hand as the hand-up
// button does: the room is asked, and the roster, the hand view and the
// share bar show the answer.
TEST_F(Presenters, TheRostersHandButtonsActAsTheHandButton)
{
    // These locals hide the fixture's members of the same names on purpose. The fixture's
    // presenter listens to its own roster, so a signal from that one would be answered by both
    // presenters and the room would be asked twice.
    Roster roster;
    HandView hand;
    Bar bar;
    auto own = std::make_shared<Param>(*param);
    own->participantView = &roster;
    own->handupView = &hand;
    own->shareControlView = &bar;
    RAudioBusiness presenter;
    presenter.init(own);
    struct Case
    {
        const char *what;
        bool up;
        // The request expected at the room, then what the three views show for it. Style 2 is a
        // raised hand, style 1 a lowered one.
        const char *request, *rosterResult, *handResult, *barStyle;
    } cases[] = {
        {"raised", true, "handUp", "onHandUpResult", "onHandUpResult", "handStyle 2"},
        {"lowered", false, "handDown", "onHandDownResult", "onHandDownResult", "handStyle 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        room.forget();
        roster.forget();
        hand.forget();
        bar.forget();
        if (c.up)
            roster.signal_handup();
        else
            roster.signal_handDown();
        // A count of one also shows that the request does not come back through the views and get
        // sent again.
        EXPECT_EQ(room.count(c.request), 1);
        EXPECT_EQ(roster.count(c.rosterResult), 1);
        EXPECT_EQ(hand.count(c.handResult), 1);
        EXPECT_EQ(bar.calls(), std::vector<std::string>(1, c.barStyle));
    }
}

// Disconnecting the audio with a raised hand puts the hand down first, as
// its button does (the hand view and the share bar show it), even when the
// disconnection then fails.
TEST_F(Presenters, DisconnectingTheAudioLowersARaisedHandFirst)
{
    HandView hand;
    auto own = std::make_shared<Param>(*param);
    own->handupView = &hand;
    RAudioBusiness presenter;
    presenter.init(own);
    for (const bool disconnects : {true, false}) {
        SCOPED_TRACE(disconnects);
        // Without a raised hand there would be nothing to lower. It is set anew in each pass, so
        // the second does not depend on what the first left behind.
        room.users[7].isHandup = true;
        room.disconnectAnswer.bSuccess = disconnects;
        clearAll();
        hand.forget();
        presenter.slot_DisconnectAudio();
        // The order is the point: the hand goes down while the audio is still connected. In the
        // second pass the disconnection is refused, and the hand stays down all the same.
        EXPECT_EQ(room.calls(), (std::vector<std::string>{"handDown", "disConnectAudio"}));
        EXPECT_EQ(hand.count("onHandDownResult"), 1);
        EXPECT_EQ(bar.count("handStyle 1"), 1);
    }
}

// The speaker test runs from a start the manager took to a stop it took: a
// refused start or stop leaves it as it was, and so does the removal of the
// last speaker when the manager refuses to stop the test.
TEST_F(Presenters, TheSpeakerTestEndsOnlyWithAStopTheManagerTook)
{
    FakeDeviceSettingView settings;
    RRtcAudioDevCallBack adapter;
    auto own = std::make_shared<Param>(*param);
    own->deviceSettingView = &settings;
    own->audioDevCallBack = &adapter;
    RAudioBusiness presenter;
    presenter.init(own);
    // Asks the presenter through the view's signal, which hands the bool over by reference. The
    // slot runs within the call on this thread, so the answer is there on return; without an
    // answer it stays false.
    const auto testing = [&] {
        bool running = false;
        settings.signal_isAudioOutputTest(running);
        return running;
    };
    // Sets the manager's answer and then asks, so "taken" applies to this very request. "start"
    // chooses between beginning and ending the test.
    const auto request = [&](bool start, bool taken) {
        devices.testAnswer.bSuccess = taken;
        settings.signal_testAudioOutputDevice("spk-1", "ring.wav", start);
    };
    request(true, false);
    EXPECT_FALSE(testing()) << "a refused start";
    request(true, true);
    EXPECT_TRUE(testing());
    // Follows the successful start above: the test is running, so a refused stop has something to
    // leave in place.
    request(false, false);
    EXPECT_TRUE(testing()) << "a refused stop";

    // The last speaker goes while the manager refuses the stop: the test
    // stays; once it takes the stop, the test ends.
    devices.speakers.clear();
    // The order matters. The refused pass comes first and must leave the test running, for the
    // second pass needs a running test to end.
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken);
        devices.testAnswer.bSuccess = taken;
        devices.forget();
        settings.forget();
        std::thread([&] {
            rudvane::RAudioInfo gone;
            // The id of the speaker under test, as request() started it.
            gone.audioId = "spk-1";
            adapter.onAudioPlayOutDevRemoveConfirm(gone);
        }).join();
        // The view hears of the removal in both passes, so this line marks the queued notice as
        // handled whether or not the stop was taken.
        QUENLOR_WAIT_EQ(settings.count("onPlayoutDeviceRemoved"), 1);
        EXPECT_EQ(devices.count("stopPlayoutDeviceTest"), 1);
        // The presenter's own state follows the manager's answer: still testing after a refusal,
        // ended after a success. The page is told of the change only in the second case.
        EXPECT_EQ(testing(), !taken);
        EXPECT_EQ(settings.count("setSpeakerTestState"), taken ? 1 : 0);
    }
}

// A device test asked again on the device under test starts over (stop,
// then start); asked on another device it only starts there; a choice of
// device while a test runs moves the test to it.
TEST_F(Presenters, ADeviceTestAskedAgainStartsOver)
{
    FakeDeviceSettingView settings;
    auto own = std::make_shared<Param>(*param);
    own->deviceSettingView = &settings;
    RAudioBusiness presenter;
    presenter.init(own);
    // All starts and stops are taken here; refusals have their own test above.
    devices.testAnswer.bSuccess = true;
    int level = 0;
    struct Case
    {
        const char *what;
        // The lambdas hold their surroundings by reference, which is sound because the cases run
        // before those locals go.
        std::function<void()> ask;
        std::vector<std::string> calls;
    };
    // The cases run in order and build on one another, so they cannot be moved or run alone. The
    // microphone test goes from mic-1 to mic-1 again (stop, start), then to mic-2 (start only).
    // Choosing mic-2 then sets the device, restores volume 77 and restarts the test; after a stop,
    // a new start needs no stop before it. The speaker cases start from their own first start.
    const Case cases[] = {
        {"microphone first start",
         [&] { settings.signal_testAudioInputDevice("mic-1", level, true); },
         {"startRecordDeviceTest mic-1"}},
        {"microphone again",
         [&] { settings.signal_testAudioInputDevice("mic-1", level, true); },
         {"stopRecordDeviceTest", "startRecordDeviceTest mic-1"}},
        {"microphone elsewhere",
         [&] { settings.signal_testAudioInputDevice("mic-2", level, true); },
         {"startRecordDeviceTest mic-2"}},
        {"microphone chosen",
         [&] { presenter.slot_setRecordDevice("mic-2"); },
         {"setRecordDevice mic-2", "setRecordDeviceVolume 77", "stopRecordDeviceTest",
          "startRecordDeviceTest mic-2"}},
        {"microphone stop",
         [&] { settings.signal_testAudioInputDevice("mic-2", level, false); },
         {"stopRecordDeviceTest"}},
        {"microphone after the stop",
         [&] { settings.signal_testAudioInputDevice("mic-2", level, true); },
         {"startRecordDeviceTest mic-2"}},
        {"speaker first start",
         [&] { settings.signal_testAudioOutputDevice("spk-1", "a.wav", true); },
         {"startPlayoutDeviceTest spk-1"}},
        {"speaker again",
         [&] { settings.signal_testAudioOutputDevice("spk-1", "a.wav", true); },
         {"stopPlayoutDeviceTest", "startPlayoutDeviceTest spk-1"}},
        {"speaker elsewhere",
         [&] { settings.signal_testAudioOutputDevice("spk-2", "a.wav", true); },
         {"startPlayoutDeviceTest spk-2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        devices.forget();
        c.ask();
        // The choices and the tests the manager was asked for, in order.
        std::vector<std::string> asked;
        // Keeps the lines that contain "DeviceTest" or begin with "setRecord", since rfind(..., 0)
        // == 0 is a test for a prefix. The volume line begins that way too, so it is part of the
        // expected calls. Other requests to the manager are left out, so they do not break the
        // comparison.
        for (const std::string &call : devices.calls())
            if (call.find("DeviceTest") != std::string::npos || call.rfind("setRecord", 0) == 0)
                asked.push_back(call);
        EXPECT_EQ(asked, c.calls);
    }
}

// The participants panel's commands are each logged by name first, even
// without a room to ask.
TEST(AudioCommands, EachIsLoggedByName)
{
    FakeParticipantView roster;
    // The record holds the roster view and nothing else, so the four commands must get along
    // without a room.
    auto param = std::make_shared<Param>();
    param->participantView = &roster;
    RAudioBusiness presenter;
    presenter.init(param);
    const std::pair<const char *, std::function<void()>> commands[] = {
        {"RAudioBusiness::slot_AllMuteAudio", [&] { roster.signal_allMuteAudio(); }},
        {"RAudioBusiness::slot_forceMuteAudio", [&] { roster.signal_forceMuteAudio(); }},
        {"RAudioBusiness::slot_forceUnMuteAudio", [&] { roster.signal_forceUnMuteAudio(); }},
        {"RAudioBusiness::slot_replyHandUp", [&] { roster.signal_replyHandup(8, true); }},
    };
    for (const auto &command : commands) {
        SCOPED_TRACE(command.first);
        // The trace may already hold such lines from earlier tests, so the growth by one is
        // checked and not the total.
        const int before = testsupport::traceLinesWith(command.first);
        command.second();
        EXPECT_EQ(testsupport::traceLinesWith(command.first), before + 1);
    }
}

// The mute of all reaches the microphone button whenever there is a
// microphone, the meeting audio connected or not; without one it does not.
TEST_F(RoomNotices, AMuteOfAllReachesTheMicrophoneThereIs)
{
    struct Case
    {
        // The device state alone decides: the second case is muted and disconnected, yet the
        // button is told, while the third is connected without a microphone and is not.
        rudvane::eRDevSate own;
        bool disconnected;
        int shown;
    };
    const Case cases[] = {
        {rudvane::eRDevOn, false, 1}, {rudvane::eRDevOff, true, 1}, {rudvane::eRDevNone, false, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.own << " " << c.disconnected);
        room.ownAudio = c.own;
        room.disconnected = c.disconnected;
        deliver(RParticipantEvent::AllMute, 0, true);
        EXPECT_EQ(mic.count("onAllUserMuteAudio"), c.shown);
        // The open device menu is closed in all three cases, with a microphone or without.
        EXPECT_EQ(mic.count("hideAudioDeviceMenu"), 1);
    }
}

// The chair's mute of all turns a participant's bar; the chair's and a
// co-host's keep their microphone button.
TEST_F(RoomNotices, AMuteOfAllTurnsAParticipantsBar)
{
    // With the room's record under a forced mute, a participant has to ask to speak, so his bar
    // turns to the speech button.
    room.forced = true;
    for (const bool coHost : {false, true}) {
        SCOPED_TRACE(coHost);
        room.coHost = coHost;
        deliver(RParticipantEvent::AllMute, 0, true);
        const std::vector<std::string> participant = {"speechBtn 1", "audioBtn 0",
                                                      "speechBtnState 0", "mic 1"};
        // The roster still hears the notice for a co-host, which ends the wait in deliver(); his
        // bar must stay without a single call.
        EXPECT_EQ(bar.calls(), coHost ? std::vector<std::string>() : participant);
    }
}

TEST_F(Presenters, UnmutingARaisedHandGrantsIt)
{
    // Holds for the second try as well, because the fake's replyHandUp() only notes the call and
    // does not lower the hand.
    room.users[8].isHandup = true;
    audio.slot_changeAudioStateBySuid(8, zqview::Mic_Unmute);
    // The microphone is opened first and the hand answered after it. That order lets the refused
    // unmute below stop before the reply, so nobody is told he may speak while still muted.
    EXPECT_EQ(room.calls(), (std::vector<std::string>{"unMuteAudio 8", "replyHandUp 8 1"}));
    room.forget();
    room.muteAnswer.bSuccess = false;
    audio.slot_changeAudioStateBySuid(8, zqview::Mic_Unmute);
    EXPECT_EQ(room.calls(), (std::vector<std::string>{"unMuteAudio 8"}));
    // The local id goes the local road (no user id).
    room.forget();
    // Undoes the refusal, so the local request below is tested with a room that agrees.
    room.muteAnswer.bSuccess = true;
    audio.slot_changeAudioStateBySuid(7, zqview::Mic_Mute);
    EXPECT_EQ(room.calls(), (std::vector<std::string>{"muteAudio"}));
}

// A microphone change keeps the old volume, but only one that was read.
TEST_F(Presenters, MicrophoneSwitchRestoresOnlyAVolumeThatWasRead)
{
    // What init asked of the manager (its device listener) is not this
    // test's business.
    devices.forget();
    mic.signal_setRecordDevice("mic-2");
    // The volume getter leaves no line of its own; the 77 it gave shows in the second line,
    // written back after the device was changed.
    EXPECT_EQ(devices.calls(),
              (std::vector<std::string>{"setRecordDevice mic-2", "setRecordDeviceVolume 77"}));
    EXPECT_EQ(mic.count("currentMic mic-2"), 1);
    devices.forget();
    // Now the read fails and leaves its output unwritten. Restoring a volume all the same would
    // put a meaningless level on the new microphone, so just the device change is expected.
    devices.volumeReadable = false;
    mic.signal_setRecordDevice("mic-3");
    EXPECT_EQ(devices.calls(), (std::vector<std::string>{"setRecordDevice mic-3"}));
}

TEST_F(Presenters, CameraOnOffReachesTheFacadeViewsAndTheOwnRectangle)
{
    QTemporaryDir dir;
    // The file does not exist, so this presenter works with its defaults.
    RVideoBusiness video(dir.filePath("missing.ini"));
    video.init(param);
    FakeLayout layout;
    // Rectangle 1 shows the local user 7 and rectangle 2 user 8, so a change of the own camera
    // must show up on rectangle 1.
    layout.modes[10001] = {meetingRect(1, 0, 7, 0), meetingRect(2, 0, 8, 0)};
    // The record is shared and extended in place; this has to be set before the render presenter
    // is initialised with it.
    param->layoutSource = &layout;
    RRenderBusiness render(dir.filePath("davevo.ini"));
    render.init(param);
    FakeRender target;
    render.setRender(0, 0, &target);
    render.slot_LayoutChanged();
    // The two presenters do not know each other. This connection carries the local camera state to
    // the renderer, and without it the own rectangle would not change.
    QObject::connect(&video, &RVideoBusiness::localVideoStateChanged, &render,
                     &RRenderBusiness::slot_userVideoStateUpdate);
    // Drops what setting up the layout wrote, so the next lines come from the camera alone.
    target.forget();

    camera.signal_changeVideoState(zqview::eCamera_Off);
    // The facade gets id 0 for the local user, while the roster gets the real id 7. The numbers
    // differ as well: off is 1 for the camera views but 2 for the roster and the renderer, hence
    // "camera 1", "video 7 2" and "state 1 2".
    EXPECT_EQ(streams.calls(), (std::vector<std::string>{"muteVideo 0"}));
    EXPECT_EQ(camera.calls(), (std::vector<std::string>{"camera 1"}));
    EXPECT_EQ(bar.calls(), (std::vector<std::string>{"camera 1"}));
    EXPECT_EQ(roster.calls(), (std::vector<std::string>{"video 7 2"}));
    EXPECT_EQ(target.calls(), (std::vector<std::string>{"state 1 2"}));

    clearAll();
    target.forget();
    // Asked from the share bar this time; the camera view must follow although the request was not
    // its own.
    bar.signal_changeVideoState(zqview::eCamera_On);
    EXPECT_EQ(camera.calls(), (std::vector<std::string>{"camera 2"}));
    EXPECT_EQ(target.calls(), (std::vector<std::string>{"state 1 1"}));

    // A refusal changes nothing on any view.
    clearAll();
    target.forget();
    streams.answer.bSuccess = false;
    camera.signal_changeVideoState(zqview::eCamera_Off);
    EXPECT_TRUE(camera.calls().empty());
    EXPECT_TRUE(target.calls().empty());
    // target is declared after render and so is destroyed before it; detaching here keeps render
    // from holding a pointer to it past that.
    render.detachRenders();
}

TEST(VideoSettings, ReadOnlyWhenTheFileExists)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("davevo.ini");
    // Built while the file is still missing, so the two checks that follow see the defaults.
    RVideoBusiness none(ini);
    EXPECT_TRUE(none.cameraFarMirrorEnable());
    EXPECT_EQ(none.cameraCtrlPower(), 3);
    {
        // The inner block matters: QSettings writes its changes out at the latest when it is
        // destroyed, so the file is there before the next presenter is built.
        QSettings s(ini, QSettings::IniFormat);
        s.setValue("/video/cameramirror", true);
    }
    RVideoBusiness some(ini);
    EXPECT_TRUE(some.cameraMirror());
    // A missing key is not the same as a missing file: without the file the far mirror is on, but
    // with a file that lacks the key it is off.
    EXPECT_FALSE(some.cameraFarMirrorEnable());
    // Without the key others may not steer the camera.
    EXPECT_EQ(some.cameraCtrlPower(), 3);
}

} // namespace
