// Steering a participant's camera from the meeting window: free control
// opens the panel at once, control on request applies and waits for the
// answer (35 ticks at most), the ends of a control release the camera once
// with their tip, and the panel's commands reach only the camera under
// control. The other way round: a request to control the local camera shows
// a tip with a 30-second countdown; only participants of the meeting may
// ask, one at a time.
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/settings/RVideoCtrPTZWidget.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/ZQTipNewWidget.h"
#include "rtcrecords/RFacadeRecords.h"
#include "testsupport/GtestWait.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

using namespace Zq::RDaveVOView;

namespace {

constexpr int kLocal = 5;
constexpr int kAda = 7;
constexpr int kBo = 8;

struct Scene
{
    RMainWindow window;
    RIMainWindowView *view = &window;
    std::map<int, rudvane::RUserInfo> roster;
    bool manager = true;
    std::vector<boost::signals2::scoped_connection> links;
    std::vector<std::pair<unsigned long long, int>> requests; // user, operation
    std::vector<std::pair<unsigned long long, int>> selected; // user, stream
    std::vector<std::pair<unsigned long long, int>> cancelled;
    std::vector<std::pair<std::uint64_t, bool>> answers;
    std::vector<std::pair<std::uint64_t, int>> commands;
    std::vector<std::pair<HWND, bool>> excluded;
    bool exposed = false;

    Scene()
    {
        addUser(kLocal, "me", 1);
        addUser(kAda, "Ada", 1);
        addUser(kBo, "Bo", 2);
        links.emplace_back(view->signal_getUserInfo.connect([this](rudvane::RUserInfo &u, int id) {
            const auto it = roster.find(id);
            if (it != roster.end())
                u = it->second;
        }));
        links.emplace_back(view->signal_reqVideoControl.connect(
            [this](unsigned long long id, int, int op) { requests.emplace_back(id, op); }));
        links.emplace_back(view->signal_selectUserVideo.connect(
            [this](unsigned long long id, int stream) { selected.emplace_back(id, stream); }));
        links.emplace_back(view->signal_cancelUserVideo.connect(
            [this](unsigned long long id, int stream) { cancelled.emplace_back(id, stream); }));
        links.emplace_back(view->signal_excludedWindowListChanged.connect(
            [this](HWND w, bool on) { excluded.emplace_back(w, on); }));
        RMainWindow::CameraControlHooks hooks;
        hooks.localIsManager = [this] { return manager; };
        hooks.localUserId = [] { return kLocal; };
        hooks.answerRequest = [this](std::uint64_t id, bool agree) {
            answers.emplace_back(id, agree);
        };
        hooks.sendCommand = [this](std::uint64_t id, int cmd) { commands.emplace_back(id, cmd); };
        window.setCameraControlHooks(std::move(hooks));
        view->showMainPage(std::string(), std::string(), false);
        window.resize(1200, 700);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window, 30000);
    }
    void addUser(int id, const char *name, int power)
    {
        rudvane::RUserInfo u;
        u.userId = id;
        u.userName = name;
        u.isOnLine = true;
        u.videoState = rudvane::eRDevOn;
        u.videoPw = power;
        roster[id] = u;
    }
    // The text of the window's transient tip; empty when none shows.
    QString tip() const
    {
        for (RTipDialog *d : window.findChildren<RTipDialog *>())
            if (d->isVisible())
                return d->tipMessage();
        return QString();
    }
    bool panelShown() const { return window.ptzPanel() && window.ptzPanel()->isVisible(); }
    void tickApplication(int times)
    {
        for (int i = 0; i < times; ++i)
            QMetaObject::invokeMethod(&window, "slot_ApplyCtrCarmeraConfimTimer");
    }
    void tickRequest(int times)
    {
        for (int i = 0; i < times; ++i)
            QMetaObject::invokeMethod(&window, "slot_countDownUpdate");
    }
    int released(unsigned long long user) const
    {
        int n = 0;
        for (const auto &[id, op] : requests)
            n += id == user && op == 3 ? 1 : 0;
        return n;
    }
};

rudvane::RResult ok()
{
    return rudvane::RResult();
}

} // namespace

// By the participant's permission: free control and the local camera open
// the panel at once; control on request applies first; no control does
// nothing.
TEST(CameraControl, TheStartFollowsThePermission)
{
    const struct
    {
        int user;
        int power;
        bool manager;
        bool panel;
        bool applied;
    } cases[] = {
        {kAda, 1, true, true, false},     // free
        {kAda, 2, true, false, true},     // on request
        {kAda, 3, true, false, false},    // not allowed
        {kLocal, 3, true, true, false},   // the local camera, as host
        {kLocal, 3, false, false, false}, // the local camera, as attendee
    };
    for (const auto &c : cases) {
        Scene s;
        ASSERT_TRUE(s.exposed);
        s.roster[c.user].videoPw = c.power;
        s.manager = c.manager;
        s.window.startCameraControl(c.user, 3);
        EXPECT_EQ(s.panelShown(), c.panel) << c.user << " " << c.power;
        EXPECT_EQ(s.window.applyTimerRunning(), c.applied) << c.user << " " << c.power;
        if (c.panel) {
            EXPECT_EQ(s.window.getCurPtzCtrUserId(), static_cast<unsigned long long>(c.user));
            EXPECT_EQ(s.window.ptzState(c.user), 1);
            EXPECT_EQ(s.selected, (decltype(s.selected){{c.user, 3}}));
            EXPECT_EQ(s.window.ptzPanel()->userId(), static_cast<std::uint64_t>(c.user));
            // Lower right of the window, above the control bar.
            const QRect panel = s.window.ptzPanel()->geometry();
            EXPECT_LT(panel.right(), s.window.x() + s.window.width());
            EXPECT_LT(panel.bottom(), s.window.y() + s.window.height());
            EXPECT_GT(panel.left(), s.window.x() + s.window.width() / 2);
        }
        if (c.applied) {
            EXPECT_EQ(s.requests, (decltype(s.requests){{kAda, 0}}));
        } else {
            EXPECT_TRUE(s.requests.empty()) << c.user << " " << c.power;
        }
    }
}

// An application: its result marks the participant applying, a second start
// meanwhile only says a control runs, the answer opens the panel, and a
// late answer of somebody else changes nothing.
TEST(CameraControl, AnApprovedApplicationOpensThePanel)
{
    Scene s;
    ASSERT_TRUE(s.exposed);
    s.roster[kAda].videoPw = 2;
    s.window.startCameraControl(kAda, 3);
    s.window.reqVideoCtrResult(kAda, 0, ok());
    EXPECT_EQ(s.window.ptzState(kAda), 2);
    EXPECT_EQ(s.tip(), QStringLiteral("Applying to control Ada's camera, please wait"));
    s.tickApplication(20);
    EXPECT_EQ(s.window.applyCountDown(), 15);

    s.requests.clear();
    s.window.startCameraControl(kBo, 0);
    EXPECT_TRUE(s.tip().startsWith(QStringLiteral("You are controllingAda")))
        << s.tip().toStdString();
    EXPECT_TRUE(s.requests.empty());

    s.window.onUserVideoControlApplyConfirm(kBo, true);
    EXPECT_FALSE(s.panelShown()) << "an answer of another participant opened the panel";

    s.window.onUserVideoControlApplyConfirm(kAda, true);
    EXPECT_TRUE(s.panelShown());
    EXPECT_EQ(s.window.ptzState(kAda), 1);
    EXPECT_FALSE(s.window.applyTimerRunning());
    EXPECT_EQ(s.window.applyCountDown(), 35) << "the next application starts from 35";
    EXPECT_EQ(s.tip(), QStringLiteral("Request approved, you can control Ada's camera pan-tilt"));
}

// Refused, or not answered within 35 ticks: the camera is released once,
// the selection cancelled and the user told.
TEST(CameraControl, ARefusedOrUnansweredApplicationEndsOnce)
{
    for (bool answered : {true, false}) {
        Scene s;
        ASSERT_TRUE(s.exposed);
        s.roster[kAda].videoPw = 2;
        s.window.startCameraControl(kAda, 3);
        s.window.reqVideoCtrResult(kAda, 0, ok());
        if (answered) {
            s.window.onUserVideoControlApplyConfirm(kAda, false);
        } else {
            s.tickApplication(34);
            EXPECT_EQ(s.released(kAda), 0) << "ended before the 35th tick";
            s.tickApplication(1);
        }
        EXPECT_EQ(s.released(kAda), 1) << (answered ? "refused" : "unanswered");
        EXPECT_EQ(s.released(0), 0) << "a release went out for nobody";
        EXPECT_EQ(s.window.getCurPtzCtrUserId(), 0u);
        EXPECT_EQ(s.window.ptzState(kAda), 0);
        EXPECT_FALSE(s.window.applyTimerRunning());
        EXPECT_FALSE(s.panelShown());
        EXPECT_EQ(s.tip(),
                  QStringLiteral("The attendee rejected your request to control the camera"));
    }
}

// An answer to an application the user has withdrawn comes too late: it
// opens no panel and releases nothing. A refusal while in control is the
// participant taking the control back.
TEST(CameraControl, AnswersToAWithdrawnApplicationAreIgnored)
{
    for (bool approved : {true, false}) {
        Scene s;
        ASSERT_TRUE(s.exposed);
        s.window.startCameraControl(kBo, 0);
        s.window.reqVideoCtrResult(kBo, 0, ok());
        s.window.reqVideoCtrResult(kBo, 1, ok()); // withdrawn
        s.requests.clear();
        s.window.onUserVideoControlApplyConfirm(kBo, approved);
        EXPECT_FALSE(s.panelShown()) << approved;
        EXPECT_EQ(s.window.ptzState(kBo), 0) << approved;
        EXPECT_TRUE(s.requests.empty()) << approved;
        EXPECT_TRUE(s.selected.empty()) << approved;
    }
    Scene s;
    ASSERT_TRUE(s.exposed);
    s.window.startCameraControl(kAda, 3); // free control
    ASSERT_TRUE(s.panelShown());
    s.window.onUserVideoControlApplyConfirm(kAda, false);
    EXPECT_FALSE(s.panelShown());
    EXPECT_EQ(s.released(kAda), 1);
    EXPECT_EQ(s.tip(), QStringLiteral("Ada retrieved camera control permission, you cannot "
                                      "continue to control his camera"));
}

// What ends a running control: a closed camera, a switched camera, the
// panel's close button; with nothing running a reason does nothing.
TEST(CameraControl, EndsOfAControl)
{
    const struct
    {
        const char *what;
        int reason; // -1: the panel's close button
        const char *tip;
    } cases[] = {
        {"video closed", 0, "Ada's camera is closed, you cannot continue to control his camera"},
        {"camera switched", 1,
         "Ada switched cameras, you need to reapply for control to operate her camera"},
        {"roll call", 2, "RollCall mode is on, camera control function is off"},
        {"view changed", 5, "Changes in view content, camera control function is of"},
        {"close button", -1, ""},
    };
    for (const auto &c : cases) {
        Scene s;
        ASSERT_TRUE(s.exposed);
        s.window.startCameraControl(kAda, 3);
        ASSERT_TRUE(s.panelShown());
        if (c.reason == 0)
            s.window.userVideoStateUpdate(kAda, rudvane::eRDevOff);
        else if (c.reason == 1)
            s.window.onUserVideoControlConfirm(kAda, static_cast<rudvane::eRVideoCtrlOp>(2));
        else if (c.reason > 0)
            s.window.showCtrPTZAbnormalTip(c.reason, 0);
        else
            emit s.window.ptzPanel()->signal_videoCtrPTZClose();
        EXPECT_FALSE(s.panelShown()) << c.what;
        EXPECT_EQ(s.released(kAda), 1) << c.what;
        EXPECT_EQ(s.window.ptzState(kAda), 0) << c.what;
        EXPECT_FALSE(s.cancelled.empty()) << c.what;
        if (*c.tip) {
            EXPECT_EQ(s.tip(), QString::fromUtf8(c.tip)) << c.what;
        }
    }
    // Nothing under control: nothing is sent for anybody.
    Scene idle;
    ASSERT_TRUE(idle.exposed);
    idle.window.showCtrPTZAbnormalTip(5, 0);
    idle.window.userVideoStateUpdate(kAda, rudvane::eRDevOff);
    EXPECT_TRUE(idle.requests.empty());
    EXPECT_TRUE(idle.cancelled.empty());
    // A reason about another participant than the controlled one is only logged.
    Scene other;
    ASSERT_TRUE(other.exposed);
    other.window.startCameraControl(kAda, 3);
    other.window.showCtrPTZAbnormalTip(0, kBo);
    EXPECT_TRUE(other.panelShown());
    EXPECT_EQ(other.released(kAda), 0);
}

// The panel's buttons steer only the camera under control; a failed request
// shows the facade's reason and changes nothing.
TEST(CameraControl, CommandsReachOnlyTheControlledCamera)
{
    Scene s;
    ASSERT_TRUE(s.exposed);
    s.window.startCameraControl(kAda, 3);
    emit s.window.ptzPanel()->signal_videoCtrPTZcmd(kAda, static_cast<rudvane::eRVideoCtrlCmd>(4));
    emit s.window.ptzPanel()->signal_videoCtrPTZcmd(kBo, static_cast<rudvane::eRVideoCtrlCmd>(4));
    EXPECT_EQ(s.commands, (decltype(s.commands){{kAda, 4}}));

    rudvane::RResult failed;
    failed.bSuccess = false;
    failed.strErrorReason = "no such camera";
    s.window.reqVideoCtrResult(kBo, 0, failed);
    EXPECT_EQ(s.tip(), QStringLiteral("no such camera"));
    EXPECT_EQ(s.window.getCurPtzCtrUserId(), static_cast<unsigned long long>(kAda));
    EXPECT_EQ(s.window.ptzState(kBo), 0);
}

// The room refuses the application itself, at once (as the presenter
// answers) or later: nothing is waited for, and another participant's camera
// can be taken at once.
TEST(CameraControl, ARefusedApplicationLeavesNothingToWaitFor)
{
    rudvane::RResult failed;
    failed.bSuccess = false;
    failed.strErrorReason = "not allowed now";
    for (bool atOnce : {true, false}) {
        Scene s;
        ASSERT_TRUE(s.exposed);
        boost::signals2::scoped_connection answer;
        if (atOnce)
            answer =
                s.view->signal_reqVideoControl.connect([&](unsigned long long id, int, int op) {
                    s.window.reqVideoCtrResult(id, op, failed);
                });
        s.window.startCameraControl(kBo, 0);
        if (!atOnce)
            s.window.reqVideoCtrResult(kBo, 0, failed);
        EXPECT_EQ(s.tip(), QStringLiteral("not allowed now"));
        EXPECT_FALSE(s.window.applyTimerRunning()) << (atOnce ? "at once" : "later");
        EXPECT_EQ(s.window.applyCountDown(), 35);
        answer.disconnect();
        s.window.startCameraControl(kAda, 3);
        EXPECT_TRUE(s.panelShown()) << (atOnce ? "at once" : "later");
    }
}

// Someone asks to control the local camera: the tip counts down from 30 and
// refuses at 0; a second request meanwhile, or one from outside the
// meeting, is refused at once; a cancellation hides the tip; allowing
// answers yes. The tip is left out of a screen share while it shows.
TEST(CameraControl, RequestsToControlTheLocalCamera)
{
    Scene s;
    ASSERT_TRUE(s.exposed);
    const auto ask = [&](unsigned long long who, int op) {
        s.window.onUserVideoControlConfirm(who, static_cast<rudvane::eRVideoCtrlOp>(op));
    };
    // Ada hosts, Bo is a co-host; the local user may be asked by either.
    s.window.setContextMenuFactsSource([](RContextMenuFacts &f) { f.chairUserId = kAda; });
    s.roster[kBo].isCoHost = true;
    ask(99, 0); // not in the meeting
    EXPECT_EQ(s.answers, (decltype(s.answers){{99, false}}));
    EXPECT_FALSE(s.window.videoCtrlRequestTip() && s.window.videoCtrlRequestTip()->isVisible());
    s.addUser(9, "Cy", 1); // a plain participant, who cannot steer cameras
    s.answers.clear();
    ask(9, 0);
    EXPECT_EQ(s.answers, (decltype(s.answers){{9, false}}));
    EXPECT_FALSE(s.window.videoCtrlRequestTip() && s.window.videoCtrlRequestTip()->isVisible());

    s.answers.clear();
    ask(kAda, 0);
    ZQTipNewWidget *tip = s.window.videoCtrlRequestTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->tipInfo(), QStringLiteral("Adawants to control your camera"));
    EXPECT_EQ(tip->findChild<QPushButton *>("btnReject")->text(), QStringLiteral("Reject(30s)"));
    EXPECT_EQ(tip->findChild<QPushButton *>("btnAccept")->text(), QStringLiteral("Allow"));
    ASSERT_FALSE(s.excluded.empty());
    EXPECT_TRUE(s.excluded.back().second);
    EXPECT_TRUE(s.window.requestCountDownRunning());

    ask(kBo, 0);
    EXPECT_EQ(s.answers, (decltype(s.answers){{kBo, false}}));
    EXPECT_EQ(s.window.videoCtrlRequesterId(), kAda);

    s.tickRequest(1);
    EXPECT_EQ(tip->findChild<QPushButton *>("btnReject")->text(), QStringLiteral("Reject(29s)"));
    s.tickRequest(29);
    EXPECT_EQ(s.answers, (decltype(s.answers){{kBo, false}, {kAda, false}}));
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(s.window.requestCountDownRunning());
    EXPECT_EQ(s.window.requestCountDown(), 30);
    EXPECT_FALSE(s.excluded.back().second) << "the gone tip is still left out of the share";

    // Cancelled by the requester: the tip goes, nothing is answered.
    s.answers.clear();
    ask(kAda, 0);
    ask(kAda, 1);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_TRUE(s.answers.empty());
    EXPECT_EQ(s.window.videoCtrlRequesterId(), -1);

    // Allowed.
    ask(kBo, 0);
    QTest::mouseClick(tip->findChild<QPushButton *>("btnAccept"), Qt::LeftButton);
    EXPECT_EQ(s.answers, (decltype(s.answers){{kBo, true}}));
    EXPECT_FALSE(s.window.requestCountDownRunning());
}

// A change of host or a reconnection ends what no longer holds: the former
// host's control of a camera, the former host's request for the local one.
TEST(CameraControl, HostChangesAndReconnectionEndControls)
{
    {
        Scene s;
        ASSERT_TRUE(s.exposed);
        s.window.startCameraControl(kAda, 3);
        ASSERT_TRUE(s.panelShown());
        s.view->onChairTransfer(kBo, kLocal, kLocal, false, false);
        EXPECT_FALSE(s.panelShown());
        EXPECT_EQ(s.released(kAda), 1);
    }
    {
        Scene s;
        ASSERT_TRUE(s.exposed);
        s.window.setContextMenuFactsSource([](RContextMenuFacts &f) { f.chairUserId = kAda; });
        s.window.onUserVideoControlConfirm(kAda, static_cast<rudvane::eRVideoCtrlOp>(0));
        ASSERT_TRUE(s.window.videoCtrlRequestTip()->isVisible());
        s.view->onChairTransfer(kLocal, kAda, kLocal, false, false);
        EXPECT_FALSE(s.window.videoCtrlRequestTip()->isVisible());
        EXPECT_FALSE(s.window.requestCountDownRunning());
    }
    {
        Scene s;
        ASSERT_TRUE(s.exposed);
        s.window.startCameraControl(kAda, 3);
        ASSERT_TRUE(s.panelShown());
        // The end is told once, to the view's listeners and the window's.
        int ends = 0;
        s.links.emplace_back(s.view->signal_closeCameraControl.connect([&](bool) { ++ends; }));
        QSignalSpy windowEnds(&s.window, &RMainWindow::signal_setVideoCtrlPTZState);
        s.view->updateReconnectState(static_cast<rudvane::eFailoverState>(0), false);
        EXPECT_FALSE(s.panelShown());
        EXPECT_EQ(s.released(kAda), 1);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(windowEnds.count(), 1);
        // Nothing running: a reconnection releases nothing more.
        s.view->updateReconnectState(static_cast<rudvane::eFailoverState>(1), false);
        EXPECT_EQ(s.requests.size(), 1u);
    }
}

// The window moved while the panel is open: the next movement of the mouse
// over the window brings the panel back to the window's corner.
TEST(CameraControl, ThePanelKeepsToTheWindowsCornerAsTheMouseMoves)
{
    Scene s;
    ASSERT_TRUE(s.exposed);
    s.window.startCameraControl(kAda, 3); // free control
    RVideoCtrPTZWidget *panel = s.window.ptzPanel();
    ASSERT_TRUE(panel && panel->isVisible());
    const QPoint corner = panel->pos() - s.window.pos();
    s.window.move(s.window.pos() + QPoint(40, 30));
    QUENLOR_WAIT_UNTIL(panel->pos() - s.window.pos() != corner);
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 100), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&s.window, &move);
    EXPECT_EQ(panel->pos() - s.window.pos(), corner);
}

// The top bar's green-mode button changes what the view shows: a camera
// under control is let go with the tip that says why; its lecture-mode
// button does not end the control.
TEST(CameraControl, TheTopBarsGreenModeEndsAControl)
{
    Scene s;
    ASSERT_TRUE(s.exposed);
    s.window.startCameraControl(kAda, 3);
    ASSERT_TRUE(s.panelShown());
    s.window.slot_onTopWidgetButtonClicked(true);
    EXPECT_TRUE(s.panelShown());
    EXPECT_EQ(s.released(kAda), 0);
    s.window.slot_onTopWidgetButtonClicked(false);
    EXPECT_FALSE(s.panelShown());
    EXPECT_EQ(s.released(kAda), 1);
    EXPECT_EQ(s.tip(), QStringLiteral("Changes in view content, camera control function is of"));
}
