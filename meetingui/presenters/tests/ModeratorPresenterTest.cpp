// The moderator presenter between the "More" menu's view, the room-control
// manager and the room adapter: requests and their refusals, the room's
// confirmations by role and code, the recording notice once per join, the
// room mode seen by a participant, and views that outlive the presenter.
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RParticipantEvent.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/presenters/RModeratorManageBusiness.h"
#include "meetingui/presenters/tests/GeneratedFakes.h"
#include "meetingui/presenters/tests/LayoutFakes.h"
#include "meetingui/presenters/tests/ParticipantEvents.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

using namespace presenterfakes;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::RDaveVOContext;
using Zq::RDaveVOPresenter::RFacadeResult;
using Zq::RDaveVOPresenter::RFacadeRoomInfo;
using Zq::RDaveVOPresenter::RModeratorManageBusiness;
using Zq::RDaveVOPresenter::RRtcRoomCallBack;

namespace {

// Without a space, so that several flags join into one group of digits in argument order:
// setLiveState(true, false) is noted as "setLiveState 10", live and without a notice.
std::string flag(bool b)
{
    return b ? "1" : "0";
}

// The menu's view: every operation noted with its arguments.
class ModeratorView : public RIModeratorManageView, public Recorder
{
public:
    // The three reserved operations leave no note, so a call to them would go unseen by the tests.
    void reservedOperation1(rudvane::RRoomDetailInfo) override {}
    void reservedOperation2(rudvane::RRoomDetailInfo) override {}
    void reservedOperation(bool) override {}
    void setLiveState(bool live, bool notify) override
    {
        note("setLiveState " + flag(live) + flag(notify));
    }
    void setRecordState(bool recording, bool notify) override
    {
        note("setRecordState " + flag(recording) + flag(notify));
    }
    void setLockState(bool locked, bool notify) override
    {
        note("setLockState " + flag(locked) + flag(notify));
    }
    // Notes that the details came, not what they held; the marks noted after it show the values.
    void setRoomDetailInfo(const rudvane::RRoomDetailInfo &) override { note("setRoomDetailInfo"); }
    void setCallWaitOpen(bool open) override { note("setCallWaitOpen " + flag(open)); }
    void setRoomMode(rudvane::eRoomMode mode) override
    {
        note("setRoomMode " + std::to_string(int(mode)));
    }
    // Keeps the reason and drops the code, so the tests give each refusal a text of its own to
    // tell them apart.
    void showResultError(rudvane::RResult r) override
    {
        note("showResultError " + r.strErrorReason);
    }
    void onChairTransfer(int) override { note("onChairTransfer"); }
    void hideMoreMenu() override { note("hideMoreMenu"); }
    void resetMoreMenu() override { note("resetMoreMenu"); }
    void setLiveLink(const std::string &link) override { note("setLiveLink " + link); }
    // Besides being checked itself, this note is the marker that Scene::settle waits for, so its
    // text must match the one used there.
    void setAudientToRoomEnable(bool e) override { note("setAudientToRoomEnable " + flag(e)); }
    void clickMenuButton(RIMeetingShareControlView::eMeetingShareControlViewState s) override
    {
        note("clickMenuButton " + std::to_string(int(s)));
    }
    void showRecordingNotice() override { note("showRecordingNotice"); }
    void onCoHostTransfer() override { note("onCoHostTransfer"); }
    void closeRecordConfirmDialog() override { note("closeRecordConfirmDialog"); }
    void closeCallWaitDialog() override { note("closeCallWaitDialog"); }
    void closeLiveDialog() override { note("closeLiveDialog"); }
};

// Every note made here starts with "window ", which is how Scene::calls picks these out from what
// the base fake notes. A new override without the prefix would be left out of the compared lists.
class Window : public FakeMainWindow
{
public:
    void updateLockState(bool b) override { note("window lock " + flag(b)); }
    void updateLiveState(bool b) override { note("window live " + flag(b)); }
    void updateRecordState(bool b) override { note("window record " + flag(b)); }
    void updateMeetingInfoState(bool b) override { note("window info " + flag(b)); }
    void updateLocalStyleState(zqview::eMainTopBarState s) override
    {
        note("window style " + std::to_string(int(s)));
    }
    void showShowRoomModeTipWidget(rudvane::eRoomMode m) override
    {
        note("window mode tip " + std::to_string(int(m)));
    }
    void showShowWaitAreaStateChangedTipWidget(const rudvane::RWaitAreaState &s) override
    {
        note("window wait tip " + flag(s.bEnableWaiting));
    }
};

// Has a recorder of its own that Scene::calls does not read; tests that care about this view ask
// it directly.
class Participants : public FakeParticipantView
{
public:
    void setCallWaiteState(bool open, bool chair, bool seminar) override
    {
        note("participants wait " + flag(open) + flag(chair) + flag(seminar));
    }
    void updateAudientHandUp(const int &userId, bool up) override
    {
        note("participants apply " + std::to_string(userId) + " " + flag(up));
    }
};

class Room : public NullRoomControlMgr
{
public:
    int local = 5001;
    bool chair = false;
    bool getIsChair() override { return chair; }
    // Gives the local id for the type whose value is 4 and 0 for the others.
    int getUserId(rudvane::eRUserIdType type) override { return int(type) == 4 ? local : 0; }
    bool coHost = false;
    // What each request routed through refused() returns. The default grants; a test sets bSuccess
    // to false to refuse. It stays as set until changed, since Scene::forget clears notes and not
    // this.
    rudvane::RResult answer;
    rudvane::RRoomDetailInfo detail;
    std::string confId = "c-1";
    // Notes the call and returns the current answer, so despite its name it grants the request
    // while answer.bSuccess is true.
    rudvane::RResult refused(const std::string &call)
    {
        note(call);
        return answer;
    }
    rudvane::RResult lockRoom() override { return refused("lockRoom"); }
    rudvane::RResult unLockRoom() override { return refused("unLockRoom"); }
    rudvane::RResult startRoomRecord() override { return refused("startRoomRecord"); }
    rudvane::RResult stopRoomRecord() override { return refused("stopRoomRecord"); }
    rudvane::RResult startRoomLive(const rudvane::RLiveInfo &) override
    {
        return refused("startRoomLive");
    }
    rudvane::RResult stopRoomLive() override { return refused("stopRoomLive"); }
    rudvane::RResult switchRoomMode(rudvane::eRoomMode m) override
    {
        return refused("switchRoomMode " + std::to_string(int(m)));
    }
    rudvane::RResult SetWaitAreaEnable(rudvane::RWaitAreaState s) override
    {
        return refused("SetWaitAreaEnable " + flag(s.bEnableWaiting) + flag(s.bAllowEnter));
    }
    // Succeeds whatever answer holds, so a test learns from the note alone whether the list was
    // asked for.
    rudvane::RResult ReqWaitAreaUserList() override
    {
        note("ReqWaitAreaUserList");
        return {};
    }
    rudvane::RResult setEnableAudientToRoom(bool e) override
    {
        return refused("setEnableAudientToRoom " + flag(e));
    }
    // Leaves no note, as do the other reads below, so the room's expected calls list requests and
    // not queries.
    rudvane::RResult getRoomDetailInfo(rudvane::RRoomDetailInfo &d) override
    {
        d = detail;
        return {};
    }
    rudvane::RResult getRoomInfo(rudvane::RRoomInfo &info) override
    {
        info.confId = confId;
        return {};
    }
    // Knows just the local user. For 5001 it succeeds and reports coHost; for another id it writes
    // the id but fails, with isCoHost false even when coHost is set.
    rudvane::RResult getUserInfo(rudvane::RUserInfo &info, int id) override
    {
        rudvane::RResult r;
        r.bSuccess = id == local;
        info.userId = id;
        info.isCoHost = r.bSuccess && coHost;
        return r;
    }
};

class Root : public NullRtcRoot
{
public:
    FakeLayoutMgr *layouts = nullptr;
    rudvane::LurmontMgr *getLayoutMgr() override { return layouts; }
};

// The chair is told by Room::getIsChair and the co-host by getUserInfo for the local id; a
// participant is neither.
enum class Role { Chair, CoHost, Participant };

// The presenter over fakes, the local user 5001 in the given role; the
// adapter's reports are made on a thread of the library's, as in a meeting.
struct Scene
{
    ModeratorView view;
    Window window;
    Participants participants;
    LayoutView layoutView;
    FakeLayoutMgr layouts;
    Root root;
    Room room;
    RRtcRoomCallBack adapter;
    FakeShareControlView shareWindow;
    std::shared_ptr<Param> param = std::make_shared<Param>();
    // Held by pointer so that a test can destroy the presenter while the views, the room and the
    // adapter live on.
    std::unique_ptr<RModeratorManageBusiness> presenter =
        std::make_unique<RModeratorManageBusiness>();

    explicit Scene(Role role = Role::Chair)
    {
        // The role and all of param are in place before the context and the presenter receive
        // them, so a question asked during init already gets the right answer.
        room.chair = role == Role::Chair;
        room.coHost = role == Role::CoHost;
        root.layouts = &layouts;
        param->rtcRoot = &root;
        param->roomControlMgr = &room;
        param->roomCallBack = &adapter;
        param->moderatorView = &view;
        param->mainWindowView = &window;
        param->participantView = &participants;
        param->layoutView = &layoutView;
        param->shareControlView = &shareWindow;
        RDaveVOContext::instance().setEngine(param);
        presenter->init(param);
    }
    ~Scene()
    {
        // The presenter goes first, while the fakes and the context's engine still exist. Then the
        // context drops param, whose pointers would otherwise outlast this scene. Resetting a
        // presenter that a test has already destroyed does nothing.
        presenter.reset();
        RDaveVOContext::instance().setEngine(nullptr);
    }
    void fromLibrary(const std::function<void()> &report)
    {
        // Joining means the report has been made when this returns, so the callers' lambdas may
        // capture locals by reference. Its effects on the test's thread may still be pending;
        // settle waits for those.
        std::thread library(report);
        library.join();
    }
    // The view's and the window's calls once the reported marker has come
    // through: the adapter keeps the facade's order.
    void settle()
    {
        // Counted before the marker is sent, so that one left by an earlier settle does not end
        // this wait: with one already noted, it waits for the second.
        const int before = view.count("setAudientToRoomEnable 1");
        fromLibrary([this] { adapter.onAudientToRoomEnableConfirm(true); });
        // Runs the event loop for up to 30 seconds. A failed ASSERT leaves this function alone:
        // the failure is recorded, but the calling test goes on with its next line.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.count("setAudientToRoomEnable 1") > before; },
                                    30000));
    }
    // The view's calls, then the window's.
    std::vector<std::string> calls()
    {
        // Leaves out settle's markers and puts the view's calls before the window's, whichever
        // came first, so a compared list says nothing about the order between the two.
        std::vector<std::string> all;
        for (const std::string &c : view.calls())
            if (c != "setAudientToRoomEnable 1")
                all.push_back(c);
        for (const std::string &c : window.calls())
            if (c.rfind("window ", 0) == 0)
                all.push_back(c);
        return all;
    }
    // Clears notes only. The room's answer and details stay, and so do the notes of layoutView and
    // shareWindow, whose counts run on through a test.
    void forget()
    {
        view.forget();
        window.forget();
        room.forget();
        participants.forget();
    }
};

// With just the first argument, the result carries code 0 and an empty reason.
RFacadeResult result(bool ok, int code = 0, const std::string &reason = std::string())
{
    RFacadeResult r;
    r.bSuccess = ok;
    r.iErrorCode = code;
    r.strErrorReason = reason;
    return r;
}

using Calls = std::vector<std::string>;

} // namespace

TEST(ModeratorPresenter, TheMenusRequestsReachTheRoomAndARefusalIsShownWithoutChangingTheMarks)
{
    Scene scene;
    using V = RIModeratorManageView;
    rudvane::RLiveInfo live;
    scene.view.signal_moderatorManageLockRoomState(V::eLockRoom_Lock);
    scene.view.signal_moderatorManageLockRoomState(V::eLockRoom_Unlock);
    scene.view.signal_moderatorManageRoomRecordState(V::eRoomRecord_Start);
    scene.view.signal_moderatorManageRoomRecordState(V::eRoomRecord_Stop);
    scene.view.signal_moderatorManageRoomLiveState(V::eRoomLive_Start, live);
    // Mode 1, noted by the room as "switchRoomMode 1" and treated as the chairman mode by the room
    // mode test below.
    rudvane::eRoomMode chairman = static_cast<rudvane::eRoomMode>(1);
    scene.view.signal_RoomMode(chairman);
    EXPECT_EQ(scene.room.calls(), (Calls{"lockRoom", "unLockRoom", "startRoomRecord",
                                         "stopRoomRecord", "startRoomLive", "switchRoomMode 1"}));
    EXPECT_TRUE(scene.view.calls().empty())
        << "a granted request changes nothing before the room confirms";

    // From here on the room refuses. The view has noted nothing so far, so the error must be its
    // sole call, with no mark set.
    scene.room.answer = rudvane::RResult{};
    scene.room.answer.bSuccess = false;
    scene.room.answer.strErrorReason = "refused";
    scene.view.signal_moderatorManageLockRoomState(V::eLockRoom_Lock);
    EXPECT_EQ(scene.view.calls(), (Calls{"showResultError refused"}));
    EXPECT_EQ(scene.window.count("window lock 1"), 0);
}

// Stopping a live differs from the requests above: the grant itself turns it off, without waiting
// for the room's confirmation. "setLiveState 01" is off, with a notice.
TEST(ModeratorPresenter, AStoppedLiveIsOffAtOnceAndAFailedStopOnlyTellsWhy)
{
    Scene scene;
    rudvane::RLiveInfo live;
    scene.view.signal_moderatorManageRoomLiveState(RIModeratorManageView::eRoomLive_Stop, live);
    EXPECT_EQ(scene.calls(), (Calls{"setLiveState 01", "window live 0"}));

    scene.forget();
    scene.room.answer.bSuccess = false;
    scene.room.answer.strErrorReason = "no live";
    scene.view.signal_moderatorManageRoomLiveState(RIModeratorManageView::eRoomLive_Stop, live);
    EXPECT_EQ(scene.calls(), (Calls{"showResultError no live"}));
}

// Codes 655360 and 262195 show the reason to a host and turn the live off; another code, such as
// 17, shows the reason and leaves the state alone. A participant is told nothing of an ended live,
// and a failure with code 0 does nothing even when it has a reason.
TEST(ModeratorPresenter, LiveConfirmationsByRoleAndCode)
{
    struct Case
    {
        const char *name;
        Role role;
        RFacadeResult answer;
        Calls expected;
    };
    const Case cases[] = {
        {"started, chair",
         Role::Chair,
         result(true),
         {"setLiveState 11", "closeLiveDialog", "window live 1"}},
        {"started, participant",
         Role::Participant,
         result(true),
         {"setLiveState 10", "closeLiveDialog", "window live 1"}},
        {"failed without a code", Role::Chair, result(false, 0, "x"), {}},
        {"ended, co-host",
         Role::CoHost,
         result(false, 655360, "ended"),
         {"showResultError ended", "setLiveState 01", "window live 0"}},
        {"refused, chair",
         Role::Chair,
         result(false, 262195, "refused"),
         {"showResultError refused", "setLiveState 01", "window live 0"}},
        {"ended, participant", Role::Participant, result(false, 655360, "ended"), {}},
        {"other code, chair", Role::Chair, result(false, 17, "busy"), {"showResultError busy"}},
    };
    // Each row gets a scene of its own, so no state or note passes from one role to the next.
    for (const Case &c : cases) {
        Scene scene(c.role);
        const RFacadeResult answer = c.answer;
        scene.fromLibrary([&] { scene.adapter.onRoomLiveConfirm(answer, true); });
        scene.settle();
        EXPECT_EQ(scene.calls(), c.expected) << c.name;
    }
}

// The notice needs both a participant and display 1: chair and co-host do not get it even with
// display 1. Unlike with the live, a participant does see failures here. Code 262183 also turns
// the recording off, while code 5 only shows its reason.
TEST(ModeratorPresenter, RecordConfirmationsByRoleAndCode)
{
    struct Case
    {
        const char *name;
        Role role;
        RFacadeResult answer;
        int display;
        Calls expected;
    };
    const Case cases[] = {
        {"started, participant told",
         Role::Participant,
         result(true),
         1,
         {"setRecordState 10", "showRecordingNotice", "closeRecordConfirmDialog",
          "window record 1"}},
        {"started, participant not told",
         Role::Participant,
         result(true),
         0,
         {"setRecordState 10", "closeRecordConfirmDialog", "window record 1"}},
        {"started, chair",
         Role::Chair,
         result(true),
         1,
         {"setRecordState 11", "closeRecordConfirmDialog", "window record 1"}},
        {"started, co-host",
         Role::CoHost,
         result(true),
         1,
         {"setRecordState 11", "closeRecordConfirmDialog", "window record 1"}},
        {"stopped by the room, participant",
         Role::Participant,
         result(false, 262183, "stopped"),
         0,
         {"showResultError stopped", "setRecordState 00", "window record 0"}},
        {"failed, participant",
         Role::Participant,
         result(false, 5, "disk"),
         0,
         {"showResultError disk"}},
    };
    for (const Case &c : cases) {
        Scene scene(c.role);
        const RFacadeResult answer = c.answer;
        const int display = c.display;
        scene.fromLibrary([&] { scene.adapter.onRoomRecordConfirm(answer, true, display); });
        scene.settle();
        EXPECT_EQ(scene.calls(), c.expected) << c.name;
    }
}

TEST(ModeratorPresenter, ALockConfirmationNotifiesOnlyTheHostsAndMarksTheTitleBar)
{
    for (Role role : {Role::Chair, Role::CoHost, Role::Participant}) {
        Scene scene(role);
        scene.fromLibrary([&] { scene.adapter.onRoomLockConfirm(false); });
        scene.settle();
        // The second digit is the notice: the chair and the co-host get "setLockState 01", a
        // participant "setLockState 00". The title bar's mark is the same for all three.
        const std::string notify = role == Role::Participant ? "0" : "1";
        EXPECT_EQ(scene.calls(), (Calls{"setLockState 0" + notify, "window lock 0"}));
    }
}

TEST(ModeratorPresenter,
     AParticipantSeesTheRecordingNoticeOncePerJoinAndNotAfterRejoiningTheSameMeeting)
{
    Scene scene(Role::Participant);
    rudvane::RRoomDetailInfo recording;
    recording.isEnableRecord = true;
    recording.companyDisplay = 1;
    RFacadeRoomInfo same;
    same.confId = "c-1";
    RFacadeRoomInfo other;
    other.confId = "c-2";
    // Reports the room's details once more and returns the running total of notices, not the new
    // ones. It captures recording by reference, so later changes to companyDisplay go into the
    // next report.
    const auto details = [&] {
        scene.fromLibrary([&] { scene.adapter.onRoomInfoConfirm(result(true), recording); });
        scene.settle();
        return scene.view.count("showRecordingNotice");
    };

    // No settle is needed after the join: the reports keep their order, so the one inside
    // details() covers both.
    scene.fromLibrary([&] { scene.adapter.onRoomJoinConfirm(result(true), same); });
    EXPECT_EQ(details(), 1) << "the first details after a join";
    EXPECT_EQ(details(), 1) << "later details of the same join";

    // The connection breaks and the same meeting is joined again.
    scene.fromLibrary([&] {
        // The reconnection report before the join is what makes it a rejoin; with the meeting id
        // still "c-1", the notice already shown stands for it too.
        scene.adapter.onRoomReConnect(0);
        scene.adapter.onRoomJoinConfirm(result(true), same);
    });
    EXPECT_EQ(details(), 1) << "a rejoin after a reconnection repeated the notice";

    // Broken again, but the rejoin lands in another meeting.
    scene.fromLibrary([&] {
        scene.adapter.onRoomReConnect(0);
        scene.adapter.onRoomJoinConfirm(result(true), other);
    });
    // The id changed from "c-1" to "c-2" across the break, so this counts as a new join and the
    // total rises from 1 to 2.
    EXPECT_EQ(details(), 2) << "another meeting's recording went untold";

    // A company that does not tell, and the chair, see none.
    scene.fromLibrary([&] { scene.adapter.onRoomJoinConfirm(result(true), same); });
    recording.companyDisplay = 0;
    EXPECT_EQ(details(), 2);
    scene.room.chair = true;
    recording.companyDisplay = 1;
    // Joined anew without a break, so that a notice would be due again. The total staying at 2 is
    // then down to the chair's role and not to a notice already given.
    scene.fromLibrary([&] { scene.adapter.onRoomJoinConfirm(result(true), same); });
    EXPECT_EQ(details(), 2);
}

// A refusal puts the switch back in both places: "participants wait 010" is closed, seen by the
// chair, not a seminar. The list of those waiting is not asked for.
TEST(ModeratorPresenter, CallWaitingRefusedShowsTheOldStateEverywhere)
{
    Scene scene;
    scene.room.answer.bSuccess = false;
    scene.view.signal_btnCallWaitClicked(true, false);
    EXPECT_EQ(scene.view.calls(), (Calls{"setCallWaitOpen 0"}));
    EXPECT_EQ(scene.participants.calls(), (Calls{"participants wait 010"}));
    EXPECT_EQ(scene.room.count("ReqWaitAreaUserList"), 0);

    scene.forget();
    scene.room.answer.bSuccess = true;
    // The window only ever asks to close it, letting those waiting in.
    scene.window.signal_callWaitStateUpdate(false, true);
    // Waiting off and entry allowed. The exact list also shows that closing does not ask for the
    // waiting users; the single request counted below belongs to the opening that follows.
    EXPECT_EQ(scene.room.calls(), (Calls{"SetWaitAreaEnable 01"}));
    scene.view.signal_btnCallWaitClicked(true, false);
    EXPECT_EQ(scene.view.calls(), (Calls{"setCallWaitOpen 0", "setCallWaitOpen 1"}));
    EXPECT_EQ(scene.room.count("ReqWaitAreaUserList"), 1);
}

TEST(ModeratorPresenter, ForbiddingAudienceRequestsClearsEveryStandingRequest)
{
    Scene scene;
    // The fallback is the opposite of the expected answer, so an empty result, with no handler
    // connected, fails the check as well. The same holds for value_or(true) below.
    EXPECT_EQ(scene.view.signal_setAudientToRoomEnable(false).value_or(false), true);
    // The clearing is one call with id -1, not one for each user who asked.
    EXPECT_EQ(scene.participants.calls(), (Calls{"participants apply -1 0"}));
    scene.participants.forget();
    scene.room.answer.bSuccess = false;
    scene.room.answer.strErrorReason = "no";
    EXPECT_EQ(scene.view.signal_setAudientToRoomEnable(true).value_or(true), false);
    EXPECT_TRUE(scene.participants.calls().empty());
    EXPECT_EQ(scene.view.calls(), (Calls{"showResultError no"}));
}

// In free mode, layout types 104 and 100 give the title bar style 1, while type 3 or no layout
// gives style 0. Chairman mode gives style 2 even with layout 100.
TEST(ModeratorPresenter, TheRoomModeAsAParticipantSeesIt)
{
    struct Case
    {
        const char *name;
        int mode;
        int layoutType; // -1: no layout at all
        Calls expected;
    };
    const Case cases[] = {
        {"chairman mode", 1, 100, {"setRoomMode 1", "window mode tip 1", "window style 2"}},
        {"free mode, speaker layout",
         0,
         104,
         {"setRoomMode 0", "window mode tip 0", "window style 1"}},
        {"free mode, layout 100", 0, 100, {"setRoomMode 0", "window mode tip 0", "window style 1"}},
        {"free mode, grid", 0, 3, {"setRoomMode 0", "window mode tip 0", "window style 0"}},
        {"free mode, no layout", 0, -1, {"setRoomMode 0", "window mode tip 0", "window style 0"}},
    };
    for (const Case &c : cases) {
        Scene scene(Role::Participant);
        // Opened first so that its closing can be seen: chairman mode hides a participant's layout
        // window, free mode leaves it open.
        scene.layoutView.visible = true;
        // For -1 the list of current layouts stays empty, which is the case without a layout.
        if (c.layoutType >= 0) {
            rudvane::RCurrentLayoutInfo layout;
            layout.layoutType = c.layoutType;
            scene.layouts.current.push_back(layout);
        }
        const int mode = c.mode;
        scene.fromLibrary([&] { scene.adapter.onRoomModeConfirm(mode); });
        scene.settle();
        EXPECT_EQ(scene.calls(), c.expected) << c.name;
        EXPECT_EQ(scene.layoutView.visible, c.mode != 1) << c.name;
    }
    // The chair gets no tip: the open layout window shows its mode tab.
    Scene chair(Role::Chair);
    chair.layoutView.visible = true;
    chair.fromLibrary([&] { chair.adapter.onRoomModeConfirm(1); });
    chair.settle();
    EXPECT_EQ(chair.calls(), (Calls{"setRoomMode 1"}));
    EXPECT_EQ(chair.layoutView.count("refreshLayoutOptionTab"), 1);
    EXPECT_EQ(chair.layoutView.count("resetLayoutActive"), 0);
    // Back to free mode: the open window drops the tab; a closed one is left
    // alone.
    chair.fromLibrary([&] { chair.adapter.onRoomModeConfirm(0); });
    chair.settle();
    // The layout view is not cleared in between, so these are totals: returning to free mode adds
    // the one reset, and the refresh count stays where chairman mode left it.
    EXPECT_EQ(chair.layoutView.count("resetLayoutActive"), 1);
    EXPECT_EQ(chair.layoutView.count("refreshLayoutOptionTab"), 1);
    chair.layoutView.visible = false;
    chair.fromLibrary([&] { chair.adapter.onRoomModeConfirm(0); });
    chair.settle();
    EXPECT_EQ(chair.layoutView.count("resetLayoutActive"), 1);
}

TEST(ModeratorPresenter, TheUserListBringsEveryMarkToTheRoomsStateWithoutNotices)
{
    Scene scene;
    // The confirmation carries no details; the marks come from what the room holds when asked. The
    // lock and the live are on and the recording is left off, and every second digit is 0 because
    // nothing is announced.
    scene.room.detail.isLock = true;
    scene.room.detail.isEnablelive = true;
    scene.fromLibrary([&] { scene.adapter.onUserListConfirm(result(true)); });
    scene.settle();
    EXPECT_EQ(scene.calls(),
              (Calls{"setRoomDetailInfo", "setLockState 10", "setRecordState 00", "setLiveState 10",
                     "window lock 1", "window record 0", "window live 1", "window info 1"}));
}

// The share window's host entries and its record button act as the
// moderator menu's own entries.
TEST(ModeratorPresenter, TheShareWindowsHostEntriesRunTheModeratorMenusEntries)
{
    Scene scene;
    scene.view.forget();
    using S = RIMeetingShareControlView;
    // Each state must reach the menu unchanged and once, in the order sent. The signals are
    // handled at once, so no settle is needed.
    for (S::eMeetingShareControlViewState state :
         {S::eMeetingShareControlViewState(5), S::eShareControl_CloudRecord,
          S::eMeetingShareControlViewState(18)})
        scene.shareWindow.signal_meetingShareControlState(state);
    EXPECT_EQ(scene.view.calls(),
              (std::vector<std::string>{"clickMenuButton 5",
                                        "clickMenuButton " +
                                            std::to_string(int(S::eShareControl_CloudRecord)),
                                        "clickMenuButton 18"}));
}

TEST(ModeratorPresenter, ViewsThatOutliveThePresenterCallNothingOfIt)
{
    Scene scene;
    scene.presenter.reset();
    scene.shareWindow.signal_meetingShareControlState(
        RIMeetingShareControlView::eMeetingShareControlViewState(5));
    using V = RIModeratorManageView;
    scene.view.signal_moderatorManageLockRoomState(V::eLockRoom_Lock);
    // The room of this scene has the local user as chair, so the value still being false at the
    // end means that no handler filled it in.
    bool chair = false;
    scene.view.signal_getIsChair(chair);
    EXPECT_FALSE(scene.view.signal_setAudientToRoomEnable(true).has_value());
    scene.window.signal_plugHide();
    scene.window.signal_callWaitStateUpdate(false, false);
    scene.window.signal_leaveMeet();
    // The room's confirmation after the presenter has gone reaches only
    // whoever still listens.
    bool delivered = false;
    // settle() would time out here, because its marker reaches the view through the presenter. A
    // listener of the test's own shows that the report has come through.
    QObject::connect(&scene.adapter, &RRtcRoomCallBack::signal_RoomLockConfirm,
                     [&delivered](bool) { delivered = true; });
    scene.fromLibrary([&] { scene.adapter.onRoomLockConfirm(true); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return delivered; }, 30000));
    EXPECT_FALSE(chair);
    EXPECT_TRUE(scene.room.calls().empty());
    EXPECT_TRUE(scene.view.calls().empty());
}

// The room's change of chair reaches the menu, which is the chair's and the
// co-hosts', once.
TEST(ModeratorPresenter, AChangeOfChairReachesTheMenu)
{
    Scene scene;
    scene.forget();
    // Neither 8 nor 7 is the local user 5001, so the menu hears of a change between others too.
    // The count ignores whatever else the view is told.
    scene.fromLibrary(
        [&scene] { scene.adapter.onParticipantEvent(presenterfakes::chairTransfer(8, 7)); });
    scene.settle();
    EXPECT_EQ(scene.view.count("onChairTransfer"), 1);
}

// The connection made again closes the host's menu and its dialogs: the
// main-screen presenter closes them when the reconnection starts.
TEST(ModeratorPresenter, AConnectionMadeAgainClosesTheMenu)
{
    Scene scene;
    QTemporaryDir dir;
    // A second presenter on the same param and views. Declared after the scene, it is destroyed
    // first, while the fakes it was given still exist.
    Zq::RDaveVOPresenter::RMainScreenBusiness mainScreen;
    mainScreen.setSettingsPath(dir.filePath("davevo.ini"));
    mainScreen.init(scene.param);
    scene.forget();
    // With 1 the menu stays open; the 0 that follows closes it, once. The slot is called directly,
    // so its effect can be checked on the next line.
    mainScreen.slot_RoomReConnectConfirm(1);
    EXPECT_EQ(scene.view.count("hideMoreMenu"), 0);
    mainScreen.slot_RoomReConnectConfirm(0);
    EXPECT_EQ(scene.view.count("hideMoreMenu"), 1);
}
