/*
 * Drives the share window through its public calls and checks the signals it sends, the widgets it
 * shows and the state it reports. The main fixture builds a fresh window for each test and
 * attaches a recorder, which keeps presenter signals as short strings in one list and
 * excluded-window announcements in another; a test empties the string list before the step it
 * wants to judge. A second fixture adds a fake window system, so that a shared application can be
 * resized, minimised or closed at will. Timers are inspected and their slots called directly, so
 * no test waits for real time. The plain tests near the end call static screen-choosing functions
 * on made-up display lists and need no window.
 */
#include "meetingui/annotation/PelmarkShareMarkControl.h"
#include "meetingui/annotation/RGraphicsMark.h"
#include "meetingui/annotation/RMarkPopups.h"
#include "meetingui/annotation/RShareMarkController.h"
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RShareGlobalState.h"
#include "meetingui/sharewindow/PelmarkShareBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharewindow/PelmarkShareInviteBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareLimitCountDownwgt.h"
#include "meetingui/sharewindow/PelmarkShareMoreBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareTopBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareWindow.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RCustomRectLabel.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/system/NativeWindows.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "testsupport/RFakeNativeWindows.h"

#include "testsupport/TraceLines.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Zq::RDaveVOView::PelmarkShareBarWidget;
using Zq::RDaveVOView::PelmarkShareControlBar;
using Zq::RDaveVOView::PelmarkShareWindow;

// What the window told its presenters, in order.
struct Heard
{
    // The lambdas capture this recorder by address, so a Heard has to stay where it was built; the
    // fixture holds it by unique_ptr for that. The window must already exist, and whatever it
    // signals in its own constructor is not recorded.
    explicit Heard(PelmarkShareWindow &w)
    {
        keep(w.signal_pauseShare.connect([this] { said.push_back("pause"); }));
        keep(w.signal_recoverShare.connect([this] { said.push_back("recover"); }));
        keep(w.signal_stopShare.connect([this] { said.push_back("stop"); }));
        keep(w.signal_stopShareProScreenLeaveRoom.connect([this] { said.push_back("leave"); }));
        // The answer and its reason become one string: an accepted request reads "agree Accept
        // Share", a refused one "refuse Reject Share". Comparing the string therefore checks both
        // arguments at once.
        keep(w.signal_agreeShare.connect([this](bool agree, const std::string &reason) {
            said.push_back(std::string(agree ? "agree " : "refuse ") + reason);
        }));
        // The handle is turned into an integer so that it can be compared with a widget's winId()
        // or with a plain number such as 0x51. These entries stay out of said, so nothing here
        // shows their order relative to the presenter signals.
        keep(w.signal_excludedWindowListChanged.connect([this](HWND id, bool add) {
            excluded.emplace_back(reinterpret_cast<quintptr>(id), add);
        }));
        keep(w.signal_changeAudioState.connect(
            [this](zqview::eMicState s) { said.push_back("audio " + std::to_string(int(s))); }));
        keep(w.signal_showChatWidget.connect([this] { said.push_back("chat"); }));
        keep(w.signal_handup.connect([this] { said.push_back("handup"); }));
        keep(w.signal_handDown.connect([this] { said.push_back("handdown"); }));
        keep(w.signal_meetingShareControlState.connect(
            [this](RIMeetingShareControlView::eMeetingShareControlViewState s) {
                said.push_back("control " + std::to_string(int(s)));
            }));
        // This slot answers a question instead of recording it. Slots run in the order they were
        // connected, so a test that connects its own answer later writes over this one, as the
        // more menu test does.
        keep(w.signal_getRoomInfo.connect([](rudvane::RRoomInfo &room) { room.roomId = "8001"; }));
    }
    void keep(boost::signals2::connection c) { connections.emplace_back(c); }
    // Hands over what was heard and leaves an empty list, so each expectation covers just the
    // steps since the previous take(). The excluded list is not touched and has to be cleared
    // separately.
    std::vector<std::string> take() { return std::exchange(said, {}); }
    std::vector<std::string> said;
    std::vector<std::pair<quintptr, bool>> excluded;
    // Declared last and so destroyed first: the slots are disconnected before the two lists they
    // write to go away.
    std::vector<boost::signals2::scoped_connection> connections;
};

// Base fixture: one window, one recorder and one temporary application directory per test. The
// second fixture in this file builds on its SetUp() and TearDown().
class ShareWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Set before the window is constructed, so that anything reading the variable during
        // construction already finds the temporary directory.
        qputenv("QUENLOR_APP_DIR", dir.path().toUtf8());
        screen = QGuiApplication::primaryScreen();
        window = std::make_unique<PelmarkShareWindow>();
        heard = std::make_unique<Heard>(*window);
    }
    void TearDown() override
    {
        // The recorder goes first, which disconnects its slots while the window is still alive;
        // signals sent during the window's destruction then reach no recorder. The variable is
        // unset last, once nothing built by the test remains.
        heard.reset();
        window.reset();
        qunsetenv("QUENLOR_APP_DIR");
    }
    // A share of the first screen, shown as the presenter shows it.
    void shareScreen()
    {
        // The kind of share follows from the name: the real name of the first screen makes this a
        // screen share, where "ShareApp", "WhiteBoard" or "video" would make it something else.
        // The start has to come before rtc_show(), because showing a window that is not projecting
        // brings up no bar. Participant 7 is the sharer.
        window->startShare(true, 7, screen->name().toStdString());
        const QRect g = screen->geometry();
        window->rtc_show(g.x(), g.y(), g.width(), g.height());
    }
    // Emits the tool bar's own signal instead of simulating a mouse press, so a test can click
    // whether or not the button is visible or enabled. The window reacts within the call, and the
    // results can be checked on the next line.
    void click(PelmarkShareControlBar::eButtonType type)
    {
        Q_EMIT window->shareBar()->controlToolbar()->signal_buttonClicked(type);
    }
    QTemporaryDir dir;
    QScreen *screen = nullptr;
    std::unique_ptr<PelmarkShareWindow> window;
    std::unique_ptr<Heard> heard;
};

TEST_F(ShareWindow, IsMadeByItsNameAndHidesItsBarUntilAShare)
{
    // The factory builds a second, separate window from the class name alone, and the unique_ptr
    // owns it. The cast then shows that the object really offers the interface through which
    // presenters use it.
    std::unique_ptr<RReflectBase> made(
        RReflectFactory::getInstance().getObject("PelmarkShareWindow"));
    ASSERT_NE(dynamic_cast<RIMeetingShareControlView *>(made.get()), nullptr);
    EXPECT_EQ(window->objectName(), "PelmarkShareWindow");
    EXPECT_EQ(window->pauseState(), PelmarkShareWindow::eRunning);
    EXPECT_TRUE(window->isFilterOn());
    EXPECT_FALSE(window->shareBar()->controlToolbar()->isVisible());
    EXPECT_EQ(window->render(), nullptr);
    EXPECT_TRUE(window->isExternalReleaseRender());
    // Not projecting: showing the render view shows no bar.
    const QRect g = screen->geometry();
    window->rtc_show(g.x(), g.y(), g.width(), g.height());
    EXPECT_FALSE(window->shareBar()->controlToolbar()->isVisible());
}

// Showing the window over the user's own share logs whether it is the
// whiteboard's; a media file's share logs neither.
TEST_F(ShareWindow, ShowingTheOwnShareLogsWhetherItIsTheWhiteboard)
{
    const QRect g = screen->geometry();
    struct Case
    {
        std::string name;
        int whiteboard;
        int other;
    };
    const Case cases[] = {
        {"WhiteBoard", 1, 0}, {screen->name().toStdString(), 0, 1}, {"video", 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both counts are read before the share and compared as differences, since lines logged
        // earlier may already be there. The semicolon in the pattern matters: without it
        // "WhiteBoard" would also match the "WhiteBoard No;" line.
        const int whiteboard = testsupport::traceLinesWith("rtc_show() WhiteBoard;");
        const int other = testsupport::traceLinesWith("rtc_show() WhiteBoard No;");
        window->startShare(false, 7, c.name);
        window->rtc_show(g.x(), g.y(), g.width(), g.height());
        EXPECT_EQ(testsupport::traceLinesWith("rtc_show() WhiteBoard;"), whiteboard + c.whiteboard);
        EXPECT_EQ(testsupport::traceLinesWith("rtc_show() WhiteBoard No;"), other + c.other);
        // Hiding and stopping bring the window back to rest, so the next name is a share of its
        // own and not a change of source in a running one.
        window->rtc_hide();
        window->stopShare();
    }
}

TEST_F(ShareWindow, ASourceChangeIsMarkedOnlyAfterTheFirstShare)
{
    window->startShare(false, 7, "HDMI-1");
    EXPECT_EQ(window->shareType(), "HDMI-1");
    EXPECT_FALSE(window->isChangeResolution());
    EXPECT_TRUE(window->isProjecting());
    EXPECT_EQ(window->markUserId(), 7u);
    // Starting again with the same name is not a change. Only the third start, from "HDMI-1" to
    // "ShareApp", sets the mark.
    window->startShare(false, 7, "HDMI-1");
    EXPECT_FALSE(window->isChangeResolution());
    window->startShare(false, 7, "ShareApp");
    EXPECT_TRUE(window->isChangeResolution());
    window->stopShare();
    EXPECT_FALSE(window->isProjecting());
}

TEST_F(ShareWindow, TheBarSitsAtTheTopCentreOfTheSharedScreenWhileProjecting)
{
    shareScreen();
    PelmarkShareBarWidget *bar = window->shareBar();
    const QRect g = screen->geometry();
    EXPECT_EQ(bar->y(), g.y());
    // The spare width is halved in integers. On a screen at x 0 that is 1920 wide, a bar 600 wide
    // would stand at (1920 - 600) / 2 = 660. Adding g.x() keeps this right for a screen that does
    // not begin at the desktop's origin.
    EXPECT_EQ(bar->x(), g.x() + (g.width() - bar->width()) / 2);
    ASSERT_TRUE(bar->controlToolbar()->isVisible());
    EXPECT_EQ(bar->controlToolbar()->pos(), bar->pos());
    EXPECT_TRUE(bar->topBar()->isVisible());
    // The empty bar itself is never mapped over the shared screen.
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(window->isShareing());
    // Its pieces are announced, once each, so the capture leaves them out.
    int added = 0;
    // Only announcements that add a window are counted. The bound is a minimum because other
    // windows, such as the frame round the screen, are announced on the same list.
    for (const auto &e : heard->excluded)
        added += e.second ? 1 : 0;
    EXPECT_GE(added, 2);
    window->rtc_hide();
    EXPECT_FALSE(bar->controlToolbar()->isVisible());
    EXPECT_FALSE(bar->topBar()->isVisible());
    EXPECT_FALSE(window->isShareing());
}

TEST_F(ShareWindow, ThePauseButtonPausesAndResumesAndTheStyleCallLeavesTheState)
{
    shareScreen();
    PelmarkShareControlBar *control = window->shareBar()->controlToolbar();
    // Drops whatever starting the share said, so that the next expectation sees the click alone.
    heard->take();
    click(PelmarkShareControlBar::ePauseShare);
    EXPECT_EQ(heard->take(), (std::vector<std::string>{"pause"}));
    EXPECT_EQ(window->pauseState(), PelmarkShareWindow::ePausedByUser);
    EXPECT_EQ(control->pauseState(), 1);
    click(PelmarkShareControlBar::ePauseShare);
    EXPECT_EQ(heard->take(), (std::vector<std::string>{"recover"}));
    // A resume by the user ends in eResumedByUser and not in eRunning; only clear() below brings
    // back the starting state. The tool bar keeps a simpler state of its own, 1 while paused and 0
    // otherwise.
    EXPECT_EQ(window->pauseState(), PelmarkShareWindow::eResumedByUser);
    EXPECT_EQ(control->pauseState(), 0);

    // The presenter's restyle pauses or resumes by the bar, state untouched.
    window->updateShareControlBarSty();
    EXPECT_EQ(heard->take(), (std::vector<std::string>{"pause"}));
    EXPECT_EQ(window->pauseState(), PelmarkShareWindow::eResumedByUser);
    window->clear();
    EXPECT_EQ(window->pauseState(), PelmarkShareWindow::eRunning);
    // A resume shows the conference number the room answers.
    window->updateShareControlBarSty();
    EXPECT_EQ(heard->take(), (std::vector<std::string>{"recover"}));
    auto *number = window->shareBar()->topBar()->findChild<QLabel *>("screenNameLabel");
    ASSERT_NE(number, nullptr);
    // Only the ending is compared, so the words before the number are left open. The 8001 is the
    // room id that the recorder answers to signal_getRoomInfo.
    EXPECT_TRUE(number->text().endsWith("8001")) << number->text().toStdString();
}

TEST_F(ShareWindow, ControlBarClicksBecomeTheViewsSignals)
{
    shareScreen();
    heard->take();
    // The microphone button asks for the other state.
    window->updateAudioState(zqview::Mic_Unmute);
    click(PelmarkShareControlBar::eMute);
    window->updateAudioState(zqview::Mic_Mute);
    click(PelmarkShareControlBar::eMute);
    click(PelmarkShareControlBar::eChat);
    click(PelmarkShareControlBar::eApplySpeech);
    click(PelmarkShareControlBar::eApplySpeech);
    click(PelmarkShareControlBar::eRecord);
    // Unmuted first, the button asks for state 1; muted next, it asks for state 2. The same speech
    // button raises the hand on the first click and lowers it on the second, so the window has to
    // remember which came last. The record button arrives as a control state and has no signal of
    // its own here.
    EXPECT_EQ(heard->take(), (std::vector<std::string>{"audio 1", "audio 2", "chat", "handup",
                                                       "handdown", "control 7"}));
    // While reconnecting nothing but annotation goes through.
    PelmarkShareWindow::Context reconnecting;
    // The context holds callbacks that the window asks when a click arrives, so the state can
    // change without the window being told.
    reconnecting.isReconnecting = [] { return true; };
    window->setContext(reconnecting);
    for (auto type : {PelmarkShareControlBar::eMute, PelmarkShareControlBar::ePauseShare,
                      PelmarkShareControlBar::eRecord, PelmarkShareControlBar::eChat})
        click(type);
    EXPECT_TRUE(heard->take().empty());
    // The pause click was among those sent, so an unchanged state shows that it was dropped
    // entirely and not merely kept from the presenters.
    EXPECT_EQ(window->pauseState(), PelmarkShareWindow::eRunning);
}

// The control bar hides five seconds after a share starts; a stop cancels
// the pending hide, and a new start waits the whole time again.
TEST_F(ShareWindow, TheBarHidesFiveSecondsAfterEachStartOnly)
{
    // The timer's state and interval are read instead of waiting five seconds. That keeps the test
    // quick, but the hiding itself is not exercised here.
    QTimer *hide = window->barHideTimer();
    ASSERT_NE(hide, nullptr);
    EXPECT_FALSE(hide->isActive());
    shareScreen();
    EXPECT_TRUE(hide->isActive());
    EXPECT_TRUE(hide->isSingleShot());
    EXPECT_EQ(hide->interval(), 5000);
    window->stopShare();
    EXPECT_FALSE(hide->isActive());
    shareScreen();
    EXPECT_TRUE(hide->isActive());
    // There are two ways to stop, the direct stopShare() and the slot behind the user's stop, and
    // both have to cancel the pending hide. Otherwise a hide left from the first share could cut
    // short the bar's time in the next.
    window->slot_stop_share();
    EXPECT_FALSE(hide->isActive());
}

TEST_F(ShareWindow, APeersRequestIsAnsweredOnceWithinEightSeconds)
{
    shareScreen();
    window->otherApplyShare(31, "Ada <b>");
    RConfirmBox *box = window->applyBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(window->hasShareApply());
    EXPECT_TRUE(window->applyTimer()->isActive());
    EXPECT_TRUE(window->applyTimer()->isSingleShot());
    EXPECT_EQ(window->applyTimer()->interval(), 8000);
    // A second request reuses the box and restarts the time.
    window->otherApplyShare(32, "Bo");
    EXPECT_EQ(window->applyBox(), box);
    EXPECT_TRUE(window->applyTimer()->isActive());
    // Unanswered: refused for the peer, the box hidden.
    heard->take();
    // Calls the timeout's slot directly in place of waiting eight seconds. The peer gets a refusal
    // with its own reason text, so it can tell silence from a deliberate rejection.
    window->slot_otherApplyTimerout();
    EXPECT_EQ(heard->take(), (std::vector<std::string>{"refuse has not respond for long time"}));
    EXPECT_FALSE(window->hasShareApply());

    window->otherApplyShare(31, "Ada");
    // The pointer taken at the first request is still good, because the box is hidden and reused,
    // not replaced.
    Q_EMIT box->okButtonClicked();
    EXPECT_EQ(heard->take(), (std::vector<std::string>{"agree Accept Share"}));
    // The timer is stopped by an explicit call; the test does not claim that accepting the request
    // stops it.
    window->stopOtherApplyTimer();
    EXPECT_FALSE(window->applyTimer()->isActive());

    // The user's stop refuses a pending request first.
    window->otherApplyShare(31, "Ada");
    window->slot_stop_share();
    // The order is part of the contract: the waiting peer is answered before the share ends, and
    // leaving the room comes last.
    EXPECT_EQ(heard->take(), (std::vector<std::string>{"refuse Reject Share", "stop", "leave"}));
    EXPECT_FALSE(window->hasShareApply());
    EXPECT_FALSE(window->isProjecting());
}

TEST_F(ShareWindow, ExcludedWindowsByWhatTheSystemCanDo)
{
    // Without the system's own exclusion: each window once, and taken back.
    window->addExcludedWindow(0x51);
    // The window keeps a list of what it has announced, so a second add and a second removal of
    // the same id are silent. The ids are bare numbers; no real window is needed, since only the
    // announcements are compared.
    window->addExcludedWindow(0x51);
    window->removeExcludedWindow(0x51);
    window->removeExcludedWindow(0x51);
    EXPECT_EQ(heard->excluded,
              (std::vector<std::pair<quintptr, bool>>{{0x51, true}, {0x51, false}}));
    heard->excluded.clear();
    // With it (and the filter on): announced every time, nothing kept, so
    // there is nothing to take back.
    PelmarkShareWindow::Context context;
    // This answer switches the window to the other mode of working. There the window keeps no
    // list, and so it cannot recognise the repeated add of 0x52 and has no entry to remove.
    context.isSupportExcluded = [] { return true; };
    window->setContext(context);
    window->addExcludedWindow(0x52);
    window->addExcludedWindow(0x52);
    window->removeExcludedWindow(0x52);
    EXPECT_EQ(heard->excluded,
              (std::vector<std::pair<quintptr, bool>>{{0x52, true}, {0x52, true}}));
    EXPECT_TRUE(window->excludedWindows().isEmpty());
}

TEST_F(ShareWindow, AFailedShareTellsTheUserAndAsksForTheStop)
{
    shareScreen();
    heard->take();
    window->shareError();
    ASSERT_NE(window->errorTip(), nullptr);
    EXPECT_EQ(window->errorTip()->tipMessage(), "Sharing failed, please try again");
    EXPECT_EQ(window->errorTip()->level(), 3);
    // A failure asks for the stop alone. Unlike the user's stop or the loss of a shared
    // application, it does not send "leave".
    EXPECT_EQ(heard->take(), (std::vector<std::string>{"stop"}));
    EXPECT_FALSE(window->isProjecting());
}

TEST_F(ShareWindow, TheCountdownStopsWhilePausedAndGoesWithTheShare)
{
    shareScreen();
    window->startShareCountdown(600);
    Zq::RDaveVOView::PelmarkShareLimitCountDownwgt *countdown = window->countdown();
    ASSERT_NE(countdown, nullptr);
    const QRect g = screen->geometry();
    // The count-down stands 8 pixels in from the top left corner of the shared screen, so it
    // follows a screen whose origin is not 0, 0.
    EXPECT_EQ(countdown->pos(), QPoint(g.x() + 8, g.y() + 8));
    EXPECT_TRUE(countdown->isCounting());
    window->showShareCountdown();
    EXPECT_TRUE(countdown->isVisible());
    click(PelmarkShareControlBar::ePauseShare);
    // Counting and visibility are separate: a pause stops the counting here, while
    // hideShareCountdown() further down takes the widget out of sight.
    EXPECT_FALSE(countdown->isCounting());
    click(PelmarkShareControlBar::ePauseShare);
    EXPECT_TRUE(countdown->isCounting());
    window->hideShareCountdown();
    EXPECT_FALSE(countdown->isVisible());
    window->stopShare();
    // The stop drops the widget, so the pointer taken earlier in this test must not be used from
    // here on.
    EXPECT_EQ(window->countdown(), nullptr);
}

// The capture forgets its excluded windows between shares; the window's
// own request box and count-down leave its list when they hide or go, so
// that the next share announces them again (and an id the server hands on
// is not left out of a later picture).
TEST_F(ShareWindow, HiddenRequestBoxAndCountdownLeaveTheExcludedList)
{
    // Counts exact pairs of id and direction, so the announcements of one window can be followed
    // among those of the frame and the bars.
    const auto announced = [this](quintptr id, bool add) {
        return std::count(heard->excluded.begin(), heard->excluded.end(), std::make_pair(id, add));
    };
    // Two rounds are needed, because a box left in the list after the first share would not be
    // announced in the second. The recorder is never cleared, so the expected totals grow: 1 after
    // the first round, 2 after the second.
    for (int share = 0; share < 2; ++share) {
        SCOPED_TRACE(share);
        shareScreen();
        window->otherApplyShare(31, "Ada");
        const quintptr box = window->applyBox()->winId();
        EXPECT_EQ(announced(box, true), share + 1);
        window->slot_otherApplyTimerout();
        EXPECT_EQ(announced(box, false), share + 1);
        EXPECT_FALSE(window->excludedWindows().contains(box));

        window->startShareCountdown(600);
        window->showShareCountdown();
        const quintptr countdown = window->countdown()->winId();
        EXPECT_TRUE(window->excludedWindows().contains(countdown));
        window->hideShareCountdown();
        EXPECT_FALSE(window->excludedWindows().contains(countdown));
        window->showShareCountdown();
        EXPECT_TRUE(window->excludedWindows().contains(countdown));
        window->stopShare();
        EXPECT_FALSE(window->excludedWindows().contains(countdown));
        // Showing, hiding, showing again and stopping announce the widget more than once, so
        // additions are compared with removals and not with a fixed number. Equal counts mean
        // nothing of the count-down is left behind.
        EXPECT_EQ(announced(countdown, true), announced(countdown, false));
    }
}

} // namespace

namespace {

using Zq::NativeWindowState;
using Zq::RDaveVOView::RShareGlobalState;

// Adds a shared application to the base fixture: a fake window system reports whatever state the
// test sets, and the test calls watchSharedApp() itself in place of the timer. Each test begins
// with an 800 by 600 window already being shared and an empty list of signals.
class ShareWindowWatch : public ShareWindow
{
protected:
    void SetUp() override
    {
        ShareWindow::SetUp();
        windows = std::make_shared<Zq::RFakeNativeWindows>();
        window->setNativeWindows(windows);
        // This is process-wide state, not the window's own, so TearDown() has to set it back to 0
        // or later tests would still see this application as shared.
        RShareGlobalState::setSharedAppWindow(kApp);
        keep = window->signal_captureResolutionChange.connect([this] { ++resized; });
        // Catches the window's Qt signal, while the line before it connects to a boost one; the
        // two tell of the same event in a fixed order, which a test below relies on. The
        // connection ends with the window, which TearDown() destroys while the fixture is still
        // there.
        QObject::connect(window.get(), &PelmarkShareWindow::signal_shareAppState,
                         [this](int state) { appStates.push_back(state); });
        // The fake must know the application before the share starts, since a window that does not
        // exist counts as gone and ends the share.
        shown(QSize(800, 600));
        window->startShare(true, 7, "ShareApp");
        heard->take();
    }
    void TearDown() override
    {
        RShareGlobalState::setSharedAppWindow(0);
        ShareWindow::TearDown();
    }
    void shown(QSize size, bool minimized = false)
    {
        NativeWindowState s;
        s.exists = true;
        s.visible = true;
        s.minimized = minimized;
        // A minimised window reports 0 by 0 whatever size is passed in, so the watch sees
        // minimising as a change of size as well.
        s.outerSize = minimized ? QSize(0, 0) : size;
        windows->set(kApp, s);
    }
    static constexpr quint64 kApp = 0x600001;
    std::shared_ptr<Zq::RFakeNativeWindows> windows;
    // Disconnects by itself, but only when the fixture is destroyed, after the window has gone. A
    // boost connection allows that: disconnecting from a signal that no longer exists does
    // nothing.
    boost::signals2::scoped_connection keep;
    int resized = 0;
    // What the window's own signal said of the shared application.
    std::vector<int> appStates;
};

TEST_F(ShareWindowWatch, RunsEveryHalfSecondOnlyWhileAnApplicationIsShared)
{
    // The share begun in SetUp() already has its timer. A timer id of 0 or more means that the
    // watch runs, and -1 that it does not. The interval itself is not checked here.
    EXPECT_GE(window->watchTimerId(), 0);
    window->stopShare();
    EXPECT_EQ(window->watchTimerId(), -1);
    window->startShare(true, 7, "ShareApp");
    EXPECT_GE(window->watchTimerId(), 0);
    window->slot_stop_share();
    EXPECT_EQ(window->watchTimerId(), -1);
    // A screen share has no watch, and a look does nothing then.
    window->startShare(true, 7, "HDMI-1");
    EXPECT_EQ(window->watchTimerId(), -1);
    heard->take();
    // The application is taken away on purpose: a look that still ran would report it as gone and
    // say "stop" and "leave", so silence shows that the look did nothing.
    windows->remove(kApp);
    window->watchSharedApp();
    EXPECT_TRUE(heard->take().empty());
}

TEST_F(ShareWindowWatch, AMinimisedWindowPausesUnlessTheUserDid)
{
    window->watchSharedApp(); // the first look only learns the size
    EXPECT_EQ(resized, 0);
    shown(QSize(800, 600), true);
    window->watchSharedApp();
    EXPECT_EQ(heard->take(), (std::vector<std::string>{"pause"}));
    // The window records who paused. ePausedByWindow allows the watch to resume the share when the
    // application comes back, whereas ePausedByUser further down must survive the same restoring.
    EXPECT_EQ(window->pauseState(), PelmarkShareWindow::ePausedByWindow);
    window->watchSharedApp(); // still minimised: nothing more
    EXPECT_TRUE(heard->take().empty());
    shown(QSize(800, 600));
    window->watchSharedApp();
    EXPECT_EQ(heard->take(), (std::vector<std::string>{"recover"}));
    // An automatic resume returns to eRunning, not to the eResumedByUser that a click leaves, so
    // the whole episode leaves no trace in the state.
    EXPECT_EQ(window->pauseState(), PelmarkShareWindow::eRunning);
    // Minimising and restoring are two changes of size (to 0 by 0 and back).
    EXPECT_EQ(resized, 2);

    // Paused by the user: minimising and restoring leave the pause alone.
    click(PelmarkShareControlBar::ePauseShare);
    heard->take();
    shown(QSize(800, 600), true);
    window->watchSharedApp();
    shown(QSize(800, 600));
    window->watchSharedApp();
    EXPECT_TRUE(heard->take().empty());
    EXPECT_EQ(window->pauseState(), PelmarkShareWindow::ePausedByUser);
}

TEST_F(ShareWindowWatch, EachNewSizeOnceAndAWindowGoneEndsTheShare)
{
    window->watchSharedApp();
    // With 800 by 600 learnt in the first look, this size counts as the first change. The repeated
    // look at it adds nothing, and 1024 by 700 makes the second, so resized ends at 2.
    shown(QSize(1024, 600));
    window->watchSharedApp();
    window->watchSharedApp();
    shown(QSize(1024, 700));
    window->watchSharedApp();
    EXPECT_EQ(resized, 2);
    // Each new size is told as the application's state -1 first, which the
    // resolution change follows.
    EXPECT_EQ(appStates, (std::vector<int>{-1, -1}));
    EXPECT_TRUE(heard->take().empty());

    // Tries both ways for an application to be gone: the system no longer knows the window, or it
    // still exists but is not shown. The first ends the share, so each round starts a new one.
    for (bool closed : {true, false}) {
        window->startShare(true, 7, "ShareApp");
        heard->take();
        if (closed) {
            windows->remove(kApp);
        } else {
            NativeWindowState withdrawn;
            // Only existence is set; visible and minimised keep their defaults. That is what sets
            // this case apart from a minimised window, which pauses the share and does not end it.
            withdrawn.exists = true;
            windows->set(kApp, withdrawn);
        }
        window->watchSharedApp();
        // The end is the same as for the user's stop, because a share without its source cannot go
        // on. The tip explains why, at level 2 where a failed share uses 3.
        EXPECT_EQ(heard->take(), (std::vector<std::string>{"stop", "leave"})) << closed;
        ASSERT_NE(window->errorTip(), nullptr);
        EXPECT_EQ(window->errorTip()->tipMessage(), "Shared app has exited, sharing is over");
        EXPECT_EQ(window->errorTip()->level(), 2);
        EXPECT_EQ(window->watchTimerId(), -1);
        EXPECT_EQ(window->pauseState(), PelmarkShareWindow::eRunning);
    }
}

} // namespace

namespace {

TEST_F(ShareWindow, AFrameShowsTheSharedScreenGreenRunningAndYellowPaused)
{
    const QColor green(125, 212, 60), yellow(255, 200, 15);
    shareScreen();
    RCustomRectLabel *frame = window->frame();
    ASSERT_NE(frame, nullptr);
    const QRect g = screen->geometry();
    // The frame is one pixel smaller each way than the area it surrounds: a screen of 1920 by 1080
    // gets a frame of 1919 by 1079.
    EXPECT_EQ(frame->geometry(), QRect(g.x(), g.y(), g.width() - 1, g.height() - 1));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isSolid());
    EXPECT_EQ(frame->rectColor(), green);
    // Only its border is the window's: the shared picture shows inside.
    EXPECT_FALSE(frame->mask().contains(frame->rect().center()));
    // A point one pixel in from the left edge, halfway down, lies on the border and must belong to
    // the window's shape, while the centre must not. Checking both rules out an empty mask as well
    // as a full one.
    EXPECT_TRUE(frame->mask().contains(QPoint(1, frame->height() / 2)));
    // The id is read now because hiding drops the frame, and the removal at the end has to be
    // matched against the id it had while it lived.
    const auto frameId = quintptr(frame->winId());
    EXPECT_NE(
        std::find(heard->excluded.begin(), heard->excluded.end(), std::make_pair(frameId, true)),
        heard->excluded.end());

    click(PelmarkShareControlBar::ePauseShare);
    EXPECT_EQ(frame->rectColor(), yellow);
    click(PelmarkShareControlBar::ePauseShare);
    EXPECT_EQ(frame->rectColor(), green);

    window->rtc_hide();
    EXPECT_EQ(window->frame(), nullptr);
    // Taking the frame off the list is the last announcement made on hiding, so the newest entry
    // is enough to check.
    EXPECT_EQ(heard->excluded.back(), std::make_pair(frameId, false));
}

TEST_F(ShareWindow, TheFrameGoesRoundTheGivenAreaWhileItIsWanted)
{
    const QRect given(100, 50, 800, 600), moved(0, 0, 640, 480), ignored(5, 5, 10, 10);
    // The same rule as for a whole screen: the origin stays and each side loses one pixel, so 800
    // by 600 becomes 799 by 599.
    auto frameOf = [](const QRect &r) {
        return QRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
    };
    // Not projecting: the area is kept, and no frame is made before the
    // share's kind is known.
    window->setShareLabelFrame(given);
    EXPECT_EQ(window->frame(), nullptr);
    EXPECT_EQ(window->frameRect(), given);

    shareScreen();
    RCustomRectLabel *frame = window->frame();
    PelmarkShareBarWidget *bar = window->shareBar();
    // The area given before the share takes effect here: the frame that went round the screen
    // moves to it, and the same widget is kept.
    window->setVisbleShareFrame(true);
    EXPECT_TRUE(window->isFrameWanted());
    EXPECT_EQ(window->frame(), frame) << "a second frame was made";
    EXPECT_EQ(frame->geometry(), frameOf(given));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(bar->controlToolbar()->isVisible());

    // An area at the desktop's origin is framed like any other.
    window->setShareLabelFrame(moved);
    EXPECT_EQ(frame->geometry(), frameOf(moved));
    EXPECT_TRUE(frame->isVisible());

    // One switch governs the frame and the control bar together. The frame is only hidden, not
    // dropped, so the pointer stays usable below.
    window->setVisbleShareFrame(false);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(bar->controlToolbar()->isVisible());
    // Not wanted: a new area only hides the frame and is not taken.
    window->setShareLabelFrame(ignored);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(window->frameRect(), moved);

    window->setHideShareWidget(true);
    EXPECT_TRUE(window->isFrameWanted());
    EXPECT_EQ(frame->geometry(), frameOf(moved));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(bar->controlToolbar()->isVisible());
    window->setHideShareWidget(false);
    EXPECT_FALSE(frame->isVisible());

    // Unlike hiding, closing forgets everything: the frame, the area and the wish for a frame. The
    // next call therefore starts with no area to go round.
    window->closeShareWidget();
    EXPECT_EQ(window->frame(), nullptr);
    EXPECT_FALSE(window->isFrameWanted());
    EXPECT_TRUE(window->frameRect().isNull());
    // With no area given the frame goes round the shared screen, and is not
    // shown again by the bars' return alone.
    window->setHideShareWidget(true);
    ASSERT_NE(window->frame(), nullptr);
    EXPECT_EQ(window->frame()->geometry(), frameOf(screen->geometry()));
    EXPECT_FALSE(window->frame()->isVisible());
}

TEST_F(ShareWindow, AChangedPrimaryDisplayIsKeptForTheShareAndCentresTheScreenTip)
{
    using Monitor = PelmarkShareWindow::Monitor;
    // The second display is smaller and set 200 pixels lower, so a tip centred by mistake on the
    // first display or on the whole desktop would miss the expected point.
    const QRect left(0, 0, 1920, 1080), right(1920, 200, 1280, 1024);
    QList<Monitor> monitors{{"DP-1", left, true}, {"DP-2", right, false}};
    // The list is captured by reference, so assigning to monitors below changes what the next
    // enumeration finds. Setting the source reads it at once, which is why the name is known on
    // the next line.
    window->setMonitors([&] { return monitors; });
    EXPECT_EQ(window->primaryScreenName(), "DP-1");
    EXPECT_FALSE(window->isPrimaryScreenChange()) << "the first name is no change";
    window->enumerateMonitors();
    EXPECT_FALSE(window->isPrimaryScreenChange());

    monitors = {{"DP-1", left, false}, {"DP-2", right, true}};
    window->enumerateMonitors();
    EXPECT_EQ(window->primaryScreenName(), "DP-2");
    EXPECT_TRUE(window->isPrimaryScreenChange());

    window->showSpeicalTip(false);
    ASSERT_NE(window->errorTip(), nullptr);
    EXPECT_TRUE(window->errorTip()->isVisible());
    // The note waits for the user's acknowledgement.
    EXPECT_TRUE(window->errorTip()->isModal());
    EXPECT_EQ(window->errorTip()->buttonText(), QStringLiteral("I got it"));
    EXPECT_EQ(window->errorTip()->tipMessage(),
              QStringLiteral("The current screen has changed and your sharing has stopped"));
    const QPoint centre = window->errorTip()->geometry().center();
    // Integer centres may differ by a pixel each way, hence the tolerance of 2. The right display
    // spans x 1920 to 3199 and y 200 to 1223, so its centre is (2559, 711).
    EXPECT_LE((centre - right.center()).manhattanLength(), 2) << centre.x() << "," << centre.y();

    // A new share starts with no change behind it.
    shareScreen();
    EXPECT_FALSE(window->isPrimaryScreenChange());
    // No primary display at all leaves the last name.
    monitors = {{"DP-1", left, false}};
    window->enumerateMonitors();
    EXPECT_EQ(window->primaryScreenName(), "DP-2");
    EXPECT_FALSE(window->isPrimaryScreenChange());
}

// The screen-change tip stands in the middle of the screen that was shared,
// not of the primary display, while that screen is still there.
TEST_F(ShareWindow, TheScreenTipIsCentredOnTheSharedScreen)
{
    using Monitor = PelmarkShareWindow::Monitor;
    const QRect left(0, 0, 1920, 1080), right(1920, 200, 1280, 1024);
    QList<Monitor> monitors{{"DP-1", left, true}, {"DP-2", right, false}};
    window->setMonitors([&] { return monitors; });
    ASSERT_EQ(window->primaryScreenName(), "DP-1");

    // The name "DP-2" has to outlive the stop, because the tip appears after the share has ended
    // and still needs to know which screen was shared.
    window->startShare(true, 7, "DP-2");
    window->slot_stop_share();
    window->showSpeicalTip(false);
    ASSERT_NE(window->errorTip(), nullptr);
    ASSERT_TRUE(window->errorTip()->isVisible());
    QPoint centre = window->errorTip()->geometry().center();
    EXPECT_LE((centre - right.center()).manhattanLength(), 2) << centre.x() << "," << centre.y();
    window->errorTip()->hide();

    // The shared screen unplugged: the primary display takes the tip.
    monitors = {{"DP-1", left, true}};
    // The list changed with no call to enumerateMonitors() in between, so the tip has to choose
    // its screen from the displays as they are now.
    window->showSpeicalTip(false);
    centre = window->errorTip()->geometry().center();
    EXPECT_LE((centre - left.center()).manhattanLength(), 2) << centre.x() << "," << centre.y();
}

// The shared screen was the primary display and is unplugged: the name
// kept for the share finds no screen, and the tip goes to the display the
// system holds primary now (else the first), never to where no screen is.
TEST(ShareWindowScreens, TheScreenTipFindsAScreenWhenTheSharedPrimaryIsUnplugged)
{
    using Monitor = PelmarkShareWindow::Monitor;
    const QRect left(0, 0, 1920, 1080), right(1920, 200, 1280, 1024);
    const struct
    {
        QList<Monitor> monitors;
        QRect screen;
    } cases[] = {
        {{{"DP-2", right, true}}, right},
        {{{"DP-3", left, false}, {"DP-2", right, true}}, right},
        {{{"DP-3", left, false}, {"DP-2", right, false}}, left},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.monitors.size());
        // The name "DP-1" stands for both the shared screen and the remembered primary, and no
        // list contains it. With two displays the primary flag decides, even when it is on the
        // second entry; with no flag set, the first entry is taken.
        EXPECT_EQ(PelmarkShareWindow::specialTipScreen(c.monitors, QStringLiteral("DP-1"),
                                                       QStringLiteral("DP-1")),
                  c.screen);
    }
}

TEST(ShareWindowScreens, TheScreenTipsScreen)
{
    using Monitor = PelmarkShareWindow::Monitor;
    const QRect left(0, 0, 1920, 1080), right(1920, 200, 1280, 1024);
    // DP-1 carries the primary flag, yet rows that name DP-2 as primary expect the right display.
    // So the order is: the shared screen's own name, then the remembered primary name, and only
    // then the flag, as in the row where that name is empty.
    const QList<Monitor> both{{"DP-1", left, true}, {"DP-2", right, false}};
    const struct
    {
        QList<Monitor> monitors;
        const char *shared;
        const char *primary;
        QRect screen;
    } cases[] = {
        {both, "DP-2", "DP-1", right},       {both, "DP-1", "DP-2", left},
        {both, "WhiteBoard", "DP-2", right}, {both, "video", "DP-1", left},
        {both, "ShareApp", "DP-1", left},    {both, "", "DP-2", right},
        {both, "HDMI-1", "DP-1", left},      {both, "HDMI-1", "", left},
        {{}, "DP-2", "DP-1", QRect()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.shared) + " / " + c.primary);
        // Names such as "WhiteBoard", "video" or "ShareApp" match no display and fall through to
        // the primary one. An empty list of displays gives a null rectangle, which a caller has to
        // expect.
        EXPECT_EQ(PelmarkShareWindow::specialTipScreen(c.monitors, QString::fromLatin1(c.shared),
                                                       QString::fromLatin1(c.primary)),
                  c.screen);
    }
}

TEST_F(ShareWindow, TheFrameByKindOfShare)
{
    const QRect g = screen->geometry();
    struct Case
    {
        const char *type;
        bool frame;
        bool solid;
        bool excluded;
    };
    for (const Case &c : {Case{"WhiteBoard", true, false, false},
                          Case{"video", false, false, false}, Case{"HDMI-1", true, true, true}}) {
        // Cleared for each kind, so that an announcement left from the previous one cannot satisfy
        // the search below.
        heard->excluded.clear();
        window->startShare(true, 7, c.type);
        window->rtc_show(g.x(), g.y(), g.width(), g.height());
        // An assertion that ends the test, because the lines below use the frame's pointer
        // whenever one is expected.
        ASSERT_EQ(window->frame() != nullptr, c.frame) << c.type;
        if (c.frame) {
            EXPECT_EQ(window->frame()->isSolid(), c.solid) << c.type;
            const auto id = std::make_pair(quintptr(window->frame()->winId()), true);
            EXPECT_EQ(std::find(heard->excluded.begin(), heard->excluded.end(), id) !=
                          heard->excluded.end(),
                      c.excluded)
                << c.type;
        }
        window->slot_stop_share();
        EXPECT_EQ(window->frame(), nullptr) << c.type;
        window->rtc_hide();
    }
}

// Whatever the frame operations asked before a share was shown, the share's
// own kind decides its frame: none for a media file, a dashed one kept in the
// picture for a whiteboard, a solid one left out of it for a screen.
TEST_F(ShareWindow, FrameRequestsBeforeAShareLeaveTheFrameToItsKind)
{
    const QRect g = screen->geometry();
    const QRect area(g.x() + 10, g.y() + 10, 200, 100);
    struct Request
    {
        const char *what;
        // Each request is a function on the window, so the same one can be made before the share
        // starts or between its start and its showing.
        std::function<void(PelmarkShareWindow &)> ask;
    };
    const Request requests[] = {
        {"frame wanted", [](PelmarkShareWindow &w) { w.setVisbleShareFrame(true); }},
        {"frame shown", [](PelmarkShareWindow &w) { w.setHideShareWidget(true); }},
        {"area given",
         [area](PelmarkShareWindow &w) {
             // The frame is asked for before the area is given, because a frame that is not wanted
             // may ignore a new area, as the test of the given area shows.
             w.setVisbleShareFrame(true);
             w.setShareLabelFrame(area);
         }},
    };
    struct Kind
    {
        const char *type;
        bool frame;
        bool solid;
        bool excluded;
    };
    const Kind kinds[] = {{"WhiteBoard", true, false, false},
                          {"video", false, false, false},
                          {nullptr, true, true, true}}; // the shared screen
    const std::string screenName = screen->name().toStdString();
    // Three requests, three kinds and two moments make 18 runs, all on the same window, so each
    // run has to undo what it asked for.
    for (const Request &request : requests)
        for (const Kind &kind : kinds)
            for (bool afterStart : {false, true}) {
                const std::string type = kind.type ? kind.type : screenName;
                SCOPED_TRACE(std::string(request.what) + " / " + type +
                             (afterStart ? " / between start and show" : " / before start"));
                heard->excluded.clear();
                if (!afterStart) {
                    // Before the start the kind of share is unknown, and with it whether the frame
                    // should be solid, dashed or absent, so the request may only be remembered.
                    request.ask(*window);
                    EXPECT_EQ(window->frame(), nullptr) << "a frame before the share";
                }
                window->startShare(true, 7, type);
                if (afterStart)
                    request.ask(*window);
                window->rtc_show(g.x(), g.y(), g.width(), g.height());
                ASSERT_EQ(window->frame() != nullptr, kind.frame);
                if (kind.frame) {
                    EXPECT_EQ(window->frame()->isSolid(), kind.solid);
                    const auto id = std::make_pair(quintptr(window->frame()->winId()), true);
                    EXPECT_EQ(std::find(heard->excluded.begin(), heard->excluded.end(), id) !=
                                  heard->excluded.end(),
                              kind.excluded);
                }
                window->slot_stop_share();
                window->rtc_hide();
                // Stopping and hiding drop the frame, but the wish and the area are forgotten only
                // by this call. Without it a request would carry over into the next run.
                window->closeShareWidget();
                EXPECT_EQ(window->frame(), nullptr);
            }
}

} // namespace

namespace {

using Zq::RDaveVOView::PelmarkShareMoreBarWidget;

// The more menu by who we are and what the room is.
TEST_F(ShareWindow, TheMoreMenuByRoleAndRoom)
{
    struct Case
    {
        bool chair, coHost, ownShare;
        int roomMode, roomType;
        bool audienceToGuest;
        // Visible afterwards: chairman mode, free mode, allow and forbid
        // visitors as guests, waiting room, live.
        bool chairman, free, allow, forbid, waiting, live;
    };
    // In the first three rows room mode 1 offers chairman mode and mode 0 offers free mode. Room
    // type 1 brings one of the two visitor entries, chosen by audienceToGuest, and takes away the
    // waiting room: row two shows allow, row three forbid. The rows must stay in this order, since
    // the fourth depends on what the third left.
    const Case cases[] = {
        {true, false, true, 1, 0, false, true, false, false, false, true, true},
        {true, false, true, 0, 1, false, false, true, true, false, false, true},
        {true, false, true, 0, 1, true, false, true, false, true, false, true},
        // A co-host who is not the chair leaves the two mode entries as
        // they were (here: as the case before left them).
        {false, true, true, 1, 0, false, false, true, false, false, true, true},
        // The chair watching another's share gets no host entries at all.
        {true, false, false, 1, 0, false, false, false, false, false, false, false},
    };
    PelmarkShareMoreBarWidget *more = window->shareBar()->moreWidget();
    // Asks whether the button was hidden explicitly. The menu itself is not open here, and
    // isVisible() would be false for every button inside a closed menu.
    const auto shown = [more](int code) { return !more->button(code)->isHidden(); };
    bool chair = false;
    rudvane::RRoomDetailInfo detail;
    rudvane::RRoomInfo room;
    bool audienceToGuest = false;
    boost::signals2::scoped_connection c1 =
        window->signal_getIsChair.connect([&](bool &c) { c = chair; });
    boost::signals2::scoped_connection c2 =
        window->signal_getRoomDetailInfo.connect([&](rudvane::RRoomDetailInfo &d) { d = detail; });
    // Connected after the recorder's own answer to the same signal and so run after it: the room
    // of the current row replaces the one with id 8001.
    boost::signals2::scoped_connection c3 =
        window->signal_getRoomInfo.connect([&](rudvane::RRoomInfo &r) { r = room; });
    boost::signals2::scoped_connection c4 =
        window->signal_audientToRoomIsEnable.connect([&](bool &on) { on = audienceToGuest; });
    int row = 0;
    for (const Case &c : cases) {
        chair = c.chair;
        detail.roomMode = c.roomMode;
        room.roomType = c.roomType;
        audienceToGuest = c.audienceToGuest;
        PelmarkShareWindow::Context context;
        // The row is captured by value, because the window keeps this context after the round that
        // made it has ended.
        context.isCoHost = [c] { return c.coHost; };
        context.localUserId = [] { return std::uint64_t(7); };
        window->setContext(context);
        // The local user is 7 throughout, so 7 makes the share our own and 8 makes it somebody
        // else's. Being the chair is not enough for the host entries; the share must be ours too.
        window->setShareUserId(c.ownShare ? 7 : 8);
        window->updateShareMoreMenu();
        EXPECT_EQ(shown(PelmarkShareMoreBarWidget::eChairModel), c.chairman) << row;
        EXPECT_EQ(shown(PelmarkShareMoreBarWidget::eFreeModel), c.free) << row;
        EXPECT_EQ(shown(PelmarkShareMoreBarWidget::eAllowVisitorApplyToGuest), c.allow) << row;
        EXPECT_EQ(shown(PelmarkShareMoreBarWidget::eCancelVisitorApplyToGuest), c.forbid) << row;
        EXPECT_EQ(shown(PelmarkShareMoreBarWidget::eCallWait), c.waiting) << row;
        EXPECT_EQ(shown(PelmarkShareMoreBarWidget::eLive), c.live) << row;
        ++row;
    }

    // A confirmed switch to chairman mode offers free mode, and back.
    chair = true;
    window->setShareUserId(7);
    PelmarkShareWindow::Context context;
    context.localUserId = [] { return std::uint64_t(7); };
    window->setContext(context);
    // The menu offers the mode one can change to, not the current one, so a confirmed switch to
    // chairman mode hides that entry and shows free mode.
    window->updateShareMorebarWidget(RIMeetingShareControlView::eShareControl_ChairmanMode, true);
    EXPECT_TRUE(shown(PelmarkShareMoreBarWidget::eFreeModel));
    EXPECT_FALSE(shown(PelmarkShareMoreBarWidget::eChairModel));
    window->updateShareMorebarWidget(RIMeetingShareControlView::eShareControl_FreeMode, true);
    EXPECT_TRUE(shown(PelmarkShareMoreBarWidget::eChairModel));
    // The live link entry follows the live flag, its text set either way.
    window->updateShareMorebarWidget(RIMeetingShareControlView::eShareControl_LiveLink, false);
    EXPECT_FALSE(shown(PelmarkShareMoreBarWidget::eLiveLink));
    EXPECT_EQ(more->button(PelmarkShareMoreBarWidget::eLiveLink)->text(),
              "Copy the live stream link");
    window->updateShareMorebarWidget(RIMeetingShareControlView::eShareControl_LockMeeting, true);
    EXPECT_EQ(more->button(PelmarkShareMoreBarWidget::eLock)->text(), "Unlock Meeting");
}

TEST_F(ShareWindow, OnlyTheSharerAndWhoeverRunsTheMeetingMayClearEveryonesMarks)
{
    // Participant 7 shares; 9 is the chair and 11 a co-host among the
    // others; 12 takes part only.
    window->setShareUserId(7);
    struct Case
    {
        const char *who;
        std::uint64_t local;
        bool localHost, localCoHost;
        std::uint64_t asking;
        bool may;
    };
    // The question is about the asking participant. In the row for participant 12 the local user
    // is the host and the answer is still no. Id 0 stands for nobody and is refused even when the
    // local user holds both roles.
    const std::vector<Case> cases{
        {"the local chair, not sharing", 4, true, false, 4, true},
        {"a local co-host, not sharing", 4, false, true, 4, true},
        {"a plain local participant", 4, false, false, 4, false},
        {"the local sharer", 7, false, false, 7, true},
        {"the sharer, seen by a plain participant", 4, false, false, 7, true},
        {"the chair, seen by a plain participant", 4, false, false, 9, true},
        {"a co-host, seen by a plain participant", 4, false, false, 11, true},
        {"another plain participant", 4, true, false, 12, false},
        {"nobody", 4, true, true, 0, false},
    };
    for (const Case &c : cases) {
        PelmarkShareWindow::Context context;
        context.localUserId = [&c] { return c.local; };
        context.isHost = [&c] { return c.localHost; };
        context.isCoHost = [&c] { return c.localCoHost; };
        // Answers alike in every row: 9 and 11 run the meeting. The local participant, 4, is not
        // among them, so the first two rows can pass only through isHost and isCoHost.
        context.isHostUser = [](std::uint64_t id) { return id == 9 || id == 11; };
        window->setContext(context);
        EXPECT_EQ(window->mayClearAll(c.asking), c.may) << c.who;
    }
}

TEST_F(ShareWindow, AReconnectionIsShownByTheBarsStatusStrip)
{
    int sharer = 4;
    int shareState = 1;
    window->shareBar()->setMeeting({[] { return false; }, [] { return 4; },
                                    [&shareState] { return shareState; },
                                    [&sharer](rudvane::RRoomDetailInfo &detail) {
                                        // The local user answers 4, so a sharer of 4 means that
                                        // our own share is running. The callbacks refer to the
                                        // local variables, and changing sharer or shareState later
                                        // alters what the bar finds at its next question.
                                        detail.shareSuid = sharer;
                                        detail.roomId = "9001";
                                        return true;
                                    }});
    shareScreen();
    heard->take();
    auto *top = window->shareBar()->topBar();
    auto *name = top->findChild<QLabel *>("screenNameLabel");
    auto *connecting = top->findChild<QLabel *>("connectingLabel");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(connecting, nullptr);
    window->updateRoomReConnectConfirm(rudvane::eFailoverState(0));
    EXPECT_FALSE(connecting->isHidden()) << "no connecting look while reconnecting";
    // Our share running again: the normal look with the conference number.
    window->updateRoomReConnectConfirm(rudvane::eFailoverState(1));
    EXPECT_TRUE(connecting->isHidden());
    EXPECT_EQ(name->text(), "Conference number: 9001");
    // Our share paused when the connection came back.
    window->updateRoomReConnectConfirm(rudvane::eFailoverState(0));
    // Changed while the connection is down, so the bar must ask again when it returns and may not
    // rely on what it knew before. State 1 earlier gave the conference number; state 2 gives the
    // pause text.
    shareState = 2;
    window->updateRoomReConnectConfirm(rudvane::eFailoverState(1));
    EXPECT_EQ(name->text(), "your desktop is paused");
    // Another participant shares by now.
    window->updateRoomReConnectConfirm(rudvane::eFailoverState(0));
    sharer = 9;
    window->updateRoomReConnectConfirm(rudvane::eFailoverState(1));
    EXPECT_TRUE(connecting->isHidden());
    // With participant 9 sharing, the share is no longer ours, and the strip goes back to style 0
    // instead of showing our number or our pause.
    EXPECT_EQ(top->findChild<QWidget *>("screenFrame")->property("CurStyle").toInt(), 0);
    // No bar state is the window's own: the share was not resumed for it.
    EXPECT_TRUE(heard->take().empty());
}

TEST_F(ShareWindow, ASkinChangeReloadsTheSheetOfEveryBar)
{
    auto &context = Zq::RDaveVOPresenter::RDaveVOContext::instance();
    // The skin name belongs to a process-wide object, so it is saved here and put back at the end
    // for the tests that follow.
    const QString skin = context.meetSkinName();
    context.setMeetSkinName("no-such-skin");
    const QString stale("QWidget { color: red; }");
    PelmarkShareBarWidget *bar = window->shareBar();
    // The annotation tool panel exists once an annotation has begun.
    shareScreen();
    window->startMark();
    ASSERT_NE(window->marks()->markControlWidget(), nullptr);
    const std::vector<std::pair<const char *, QWidget *>> pieces{
        {"control bar", bar->controlToolbar()},
        {"top bar", bar->topBar()},
        {"more bar", bar->moreWidget()},
        {"invite menu", bar->inviteBarWidget()},
        {"annotation panel", window->marks()->markControlWidget()},
        {"annotation tool bar", window->marks()->markContrlToolBar()}};
    // The sheet serves as a marker: a piece that still has it after the skin change was not
    // reloaded. It has to be set after startMark(), since the annotation panel does not exist
    // earlier.
    for (const auto &piece : pieces)
        piece.second->setStyleSheet(stale);
    window->setChangeMeetSkin();
    for (const auto &piece : pieces)
        EXPECT_NE(piece.second->styleSheet(), stale) << piece.first << " kept its old sheet";
    // A skin without sheets leaves the control bar with none.
    EXPECT_TRUE(bar->controlToolbar()->styleSheet().isEmpty());
    // The annotation tools look for the sheets of the meeting's skin too.
    EXPECT_EQ(Zq::RDaveVOView::markSheetPath(1.0f).toStdString(),
              ":/no-such-skinQss/Resources/image/skin/no-such-skin/qss/PelmarkShare.qss");
    // The scale picks the set of sheets: 1.0 takes the ordinary one, while 1.5 takes the one whose
    // prefix, directory and file name all carry HD.
    EXPECT_EQ(Zq::RDaveVOView::markSheetPath(1.5f).toStdString(),
              ":/no-such-skinQssHD/Resources/image/skin/no-such-skin/qssHD/PelmarkShareHD.qss");
    context.setMeetSkinName(skin);
}

} // namespace

// The small-video window's screen for each share kind, with two displays,
// the primary one on the right.
TEST(ShareWindowSmallVideo, GoesToTheScreenTheShareKindNames)
{
    using Zq::RDaveVOView::PelmarkShareWindow;
    const QRect left(0, 0, 1920, 1080);
    const QRect right(1920, 0, 1280, 1024);
    // The primary display is second in the list and on the right, so a result that merely took the
    // first entry would differ from one that follows the flag.
    const QList<PelmarkShareWindow::Monitor> monitors = {{"left", left, false},
                                                         {"right", right, true}};
    const struct
    {
        const char *name;
        QString shareName;
        QPoint barCentre;
        QRect want;
    } cases[] = {
        {"no share yet, the bar on the left display", QString(), QPoint(960, 40), left},
        {"no share yet, the bar on the primary display", QString(), QPoint(2500, 40), right},
        {"no share yet, the bar off every display", QString(), QPoint(-500, -500), right},
        {"a media file", "video", QPoint(960, 40), left.united(right)},
        {"a whiteboard", "WhiteBoard", QPoint(960, 40), left.united(right)},
        {"an application", "ShareApp", QPoint(960, 40), left.united(right)},
        {"a screen", "left", QPoint(960, 40), right},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // With no share the display under the bar's centre is chosen, and the primary one if the
        // bar is on none. A media file, a whiteboard or an application gives the whole desktop,
        // here 0, 0 with 3200 by 1080. Sharing the left screen gives the right one, so the small
        // video stays off the shared picture.
        EXPECT_EQ(PelmarkShareWindow::smallVideoScreen(monitors, c.shareName, c.barCentre), c.want);
    }
    // With no displays there is nothing to fall back on, and the result is a null rectangle.
    EXPECT_EQ(PelmarkShareWindow::smallVideoScreen({}, QString(), QPoint()), QRect());
}
