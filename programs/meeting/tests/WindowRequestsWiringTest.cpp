// The requests of the meeting program's windows that reached no presenter
// before, each from the user's press (or the room's event) to what it asks
// for, through Jolvern's own set-up joined to a loopback meeting: the share
// bar's buttons, its More menu's leave and end, its chat mark and invitation
// menu; the waiting page's exit; the rejoin after a failed reconnection and
// the share it stops; the reminder's join; the full-screen information
// panel's rows; the small video window's right-click menu; the monitor
// that goes during a share; the settings' mirror switches.
#include "meetingui/chat/GIRChatMainWidget.h"
#include "meetingui/chat/RChatMessageCodec.h"
#include "meetingui/chat/RSignMainWidget.h"
#include "meetingui/invite/PelmarkInfoDisplay.h"
#include "meetingui/mainwindow/RContextMenu.h"
#include "meetingui/mainwindow/RFullTitleBarWidget.h"
#include "meetingui/mainwindow/RMainTopBarWidget.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RPanelLeaveMeeting.h"
#include "meetingui/mainwindow/RRoundedToolTip.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "meetingui/presenters/RMeetingLayoutSource.h"
#include "meetingui/presenters/RMeetingPresenters.h"
#include "meetingui/presenters/RRenderBusiness.h"
#include "meetingui/settings/RAudioDeviceMenu.h"
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "meetingui/settings/RVideoDeviceMenu.h"
#include "meetingui/settings/SystemSettingVideoSetting.h"
#include "meetingui/sharewindow/PelmarkShareBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharewindow/PelmarkShareInviteBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareMoreBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareWindow.h"
#include "meetingui/video/RSmallVideoWidget.h"
#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/guikit/PelmarkRemind.h"
#include "platform/guikit/RIconButton.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RWaitTransitionWidget.h"
#include "platform/tls/RTlsPolicy.h"
#include "programs/meeting/tests/JoinedMeeting.h"
#include "programs/meeting/tests/StripLayout.h"
#include "qtcore/views/RIDeviceSettingView.h"
#include "render/RAbstractRenderCallback.h"
#include "rtcbusiness/meeting/facade/LurmontCallBack.h"
#include "rtcbusiness/meeting/facade/LurmontMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/shared/components/RRoomCallBack.h"
#include "testsupport/GtestWait.h"
#include "testsupport/ScreenshotChecks.h"
#include "testsupport/TraceLines.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QEnterEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

using meetingtest::JoinedMeeting;
using Zq::RDaveVOView::PelmarkShareControlBar;
using Zq::RDaveVOView::RMainWindow;
using Zq::RDaveVOView::RPanelLeaveMeeting;

// The offscreen plugin's leak suppression is ViewSignalTableTest.cpp's.

namespace {

constexpr int kWait = testsupport::kWaitLimitMs;
// The scene's first peer.
constexpr std::uint32_t kAdaSuid = 9001;
constexpr std::chrono::seconds kCallServerWait(30);

// A left click on the widget, as the window system delivers it.
void press(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// The share bar's control tool bar in view (it hides while the pointer
// rests elsewhere; the pointer on it brings it back).
bool barInView(PelmarkShareControlBar *bar)
{
    return QTest::qWaitFor(
        [&] {
            if (bar->isVisible())
                return true;
            QCursor::setPos(bar->mapToGlobal(bar->rect().center()));
            QTest::mouseMove(bar, bar->rect().center());
            return false;
        },
        kWait);
}

// One of the bar's buttons pressed, the bar brought into view first.
void pressOnBar(JoinedMeeting &m, PelmarkShareControlBar::eButtonType type)
{
    PelmarkShareControlBar *bar = m.ui->shareWindow()->shareBar()->controlToolbar();
    ASSERT_TRUE(barInView(bar));
    QWidget *button = bar->buttonOf(type);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << "the bar does not show button " << int(type);
    press(button);
}

IFOSTREL::LoopbackFostrel *callServer()
{
    return IFOSTREL::LoopbackFostrel::newest();
}

std::int32_t termOf(std::uint32_t suid)
{
    IFOSTREL::TermRecord bot;
    return callServer() && callServer()->botBySuid(suid, bot) ? bot.termid : 0;
}

} // namespace

// Each of the share bar's buttons opens what it names: the chat, the
// participants, the sign-in, the microphone's and the camera's device
// menus; the menus go when the bar puts itself away.
TEST(WindowRequests, TheShareBarsButtonsOpenWhatTheyName)
{
    JoinedMeeting m;
    m.settings = "[TestControlBtn]\nBtnSign=1\n";
    ASSERT_NO_FATAL_FAILURE(m.join());
    ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen());
    JolvernViews &ui = *m.ui;
    const struct
    {
        const char *name;
        PelmarkShareControlBar::eButtonType button;
        std::function<QWidget *()> opened;
    } cases[] = {
        {"chat", PelmarkShareControlBar::eChat, [&]() -> QWidget * { return ui.chat.dialog(); }},
        {"participants", PelmarkShareControlBar::eAttendees,
         [&]() -> QWidget * { return ui.participants.existingPanel(); }},
        {"sign-in", PelmarkShareControlBar::eSign, [&]() -> QWidget * { return ui.sign.window(); }},
        {"microphone arrow", PelmarkShareControlBar::eAudioMore,
         [&]() -> QWidget * { return ui.audio.deviceMenu(); }},
        {"camera arrow", PelmarkShareControlBar::eVideoMore,
         [&]() -> QWidget * { return ui.video.deviceMenu(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(pressOnBar(m, c.button));
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.opened() && c.opened()->isVisible(); }, kWait))
            << "the bar's button opened nothing";
        if (c.opened())
            c.opened()->hide();
    }

    // Both device menus open; the bar, left alone, puts itself and them
    // away.
    ASSERT_NO_FATAL_FAILURE(pressOnBar(m, PelmarkShareControlBar::eAudioMore));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.audio.deviceMenu()->isVisible(); }, kWait));
    PelmarkShareControlBar *bar = ui.shareWindow()->shareBar()->controlToolbar();
    QCursor::setPos(bar->mapToGlobal(QPoint(bar->width() / 2, bar->height() * 8)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bar->isVisible(); }, kWait))
        << "the bar never put itself away";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ui.audio.deviceMenu()->isVisible(); }, kWait))
        << "the microphone's menu stayed after the bar went";
}

// The bar's invitation menu runs the participants panel's entry: "Copy
// invitation link" puts the meeting's link on the clipboard.
TEST(WindowRequests, TheShareBarsInvitationMenuCopiesTheMeetingsLink)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen());
    Zq::RDaveVOView::PelmarkShareBarWidget *share = m.ui->shareWindow()->shareBar();
    PelmarkShareControlBar *bar = share->controlToolbar();
    ASSERT_TRUE(barInView(bar));
    QWidget *invite = bar->buttonOf(PelmarkShareControlBar::eInvite);
    ASSERT_NE(invite, nullptr);
    ASSERT_TRUE(invite->isVisible()) << "the chair is offered no invitation";
    QApplication::clipboard()->clear();
    // The pointer over the invitation button opens its menu.
    QWidget *menu = share->inviteBarWidget();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (menu->isVisible())
                return true;
            // The pointer comes onto the button, as the window system
            // reports it.
            const QPoint at = invite->rect().center();
            QCursor::setPos(invite->mapToGlobal(at));
            QEnterEvent enter(at, invite->mapTo(invite->window(), at), invite->mapToGlobal(at));
            QApplication::sendEvent(invite, &enter);
            return false;
        },
        kWait))
        << "the invitation menu did not open";
    QPushButton *copy = share->inviteBarWidget()->button(
        Zq::RDaveVOView::PelmarkShareInviteBarWidget::eCopyInviteLink);
    ASSERT_NE(copy, nullptr);
    press(copy);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::clipboard()->text().contains(QStringLiteral("8001")); }, kWait))
        << "the clipboard holds \"" << QApplication::clipboard()->text().toStdString() << "\"";
}

// A peer's line while the user shares marks the bar's chat button; the
// chat opened from the bar clears the mark.
TEST(WindowRequests, APeersChatLineMarksTheShareBarsChatButton)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen());
    PelmarkShareControlBar *bar = m.ui->shareWindow()->shareBar()->controlToolbar();
    QWidget *chat = bar->buttonOf(PelmarkShareControlBar::eChat);
    ASSERT_NE(chat, nullptr);
    const auto marked = [&] { return chat->property("CurStyle").toInt() == 1; };
    ASSERT_FALSE(marked());
    RChatMessage line;
    line.fromSuid = kAdaSuid;
    line.toSuid = 0;
    line.message = "the figures are in";
    line.type = 1;
    ASSERT_NE(termOf(kAdaSuid), 0);
    ASSERT_TRUE(callServer()->botSendIM(termOf(kAdaSuid), RChatMessageCodec::encode(line)));
    EXPECT_TRUE(QTest::qWaitFor(marked, kWait)) << "the bar's chat button shows no unread line";
    ASSERT_NO_FATAL_FAILURE(pressOnBar(m, PelmarkShareControlBar::eChat));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.ui->chat.dialog()->isVisible(); }, kWait));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !marked(); }, kWait)) << "the mark stayed";
}

// The bar's More menu: its Leave opens the window's leave panel (the
// chair's, with the end), whose leave and end reach the call server, and
// the share ends with the meeting.
TEST(WindowRequests, TheShareBarsMoreMenuLeavesOrEndsTheMeeting)
{
    const struct
    {
        const char *name;
        const char *button;
        const char *command;
    } ways[] = {
        {"leave", "leavemeeting", "IndExitConf"},
        {"end", "endmeeting", "ChairEndConf"},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        JoinedMeeting m;
        ASSERT_NO_FATAL_FAILURE(m.join());
        ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen());
        Zq::RDaveVOView::PelmarkShareBarWidget *share = m.ui->shareWindow()->shareBar();
        ASSERT_NO_FATAL_FAILURE(pressOnBar(m, PelmarkShareControlBar::eMore));
        Zq::RDaveVOView::PelmarkShareMoreBarWidget *more = share->moreWidget();
        ASSERT_TRUE(QTest::qWaitFor([&] { return more->isVisible(); }, kWait));
        auto *leave = more->findChild<QPushButton *>(QStringLiteral("pBtnEndMeeting"));
        ASSERT_NE(leave, nullptr);
        ASSERT_TRUE(leave->isVisible());
        press(leave);
        RMainWindow *window = m.ui->meetingWindow();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return window->leavePanel() && window->leavePanel()->isVisible(); }, kWait))
            << "the More menu's Leave opened no leave panel";
        RPanelLeaveMeeting *panel = window->leavePanel();
        EXPECT_EQ(panel->leaveType(), 3) << "the chair is not offered the end";
        auto *choice = panel->findChild<QPushButton *>(QLatin1String(way.button));
        ASSERT_NE(choice, nullptr);
        callServer()->clearCommands();
        const int left = m.meeting.answers.left;
        press(choice);
        EXPECT_TRUE(callServer()->waitFor(way.command, 1, kCallServerWait))
            << way.command << " never reached the call server";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !share->controlToolbar()->isVisible(); }, kWait))
            << "the share bar outlived the meeting";
        if (std::string(way.name) == "leave") {
            EXPECT_TRUE(QTest::qWaitFor([&] { return m.meeting.answers.left > left; }, kWait));
        }
    }
}

// Waiting in the waiting room: "Cancel Waiting", and the title bar's close
// on the waiting page, take the user out of it at the call server and put
// the window away.
TEST(WindowRequests, TheWaitingPagesExitLeavesTheWaitingRoom)
{
    const struct
    {
        const char *name;
        std::function<QAbstractButton *(RMainWindow *)> button;
    } ways[] = {
        {"Cancel Waiting",
         [](RMainWindow *w) {
             return w->waitPage()->findChild<QAbstractButton *>(QStringLiteral("cancelButton"));
         }},
        {"the title bar's close",
         [](RMainWindow *w) {
             return w->titleBar()->findChild<QAbstractButton *>(QStringLiteral("btnClose"));
         }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        JoinedMeeting m;
        ASSERT_NO_FATAL_FAILURE(m.enter());
        // The call server holds the user in the waiting room until the
        // chair lets him in.
        ASSERT_NE(callServer(), nullptr);
        callServer()->setJoinAnswer(IFOSTREL::LoopbackFostrel::JoinAnswer::Wait);
        RMainWindow *window = m.ui->meetingWindow();
        ASSERT_NO_FATAL_FAILURE(meetingtest::showAtStartSize(window));
        m.meeting.joinRoom();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->currentPage() == 1; }, kWait))
            << "the window never showed the waiting page";
        QAbstractButton *exit = way.button(window);
        ASSERT_NE(exit, nullptr);
        ASSERT_TRUE(exit->isVisible());
        ASSERT_NE(callServer(), nullptr);
        callServer()->clearCommands();
        press(exit);
        EXPECT_TRUE(callServer()->waitFor("IndExitGroupMeetingRoom", 1, kCallServerWait))
            << "the exit never reached the call server ("
            << testsupport::traceLinesWith("RRoomControlMgr::ExitWaitArea") << " exits asked, "
            << testsupport::traceLinesWith("the waiting room left, true") << " taken)";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, kWait))
            << "the window stayed after the waiting room was left";
    }
}

// A lost connection that the automatic attempts cannot restore: the user's
// own share stops, the leave panel offers "Rejoin", and the rejoin takes
// the user back into the meeting.
TEST(WindowRequests, RejoinAfterAFailedReconnectionTakesTheUserBack)
{
    // The window's texts in English, as the screenshots show them.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("Mivarex_en"),
                             QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) +
                                 QStringLiteral("/translations/")));
    QCoreApplication::installTranslator(&english);
    const auto removeTranslator =
        qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen());
    Zq::RDaveVOView::PelmarkShareWindow *share = m.ui->shareWindow();
    IFOSTREL::LoopbackFostrel *mc = callServer();
    ASSERT_NE(mc, nullptr);
    mc->failNextJoins(1000);
    mc->dropSession(1);
    RMainWindow *window = m.ui->meetingWindow();
    const auto rejoinOffered = [&] {
        RPanelLeaveMeeting *panel = window->leavePanel();
        if (!panel || !panel->isVisible())
            return false;
        auto *rejoin = panel->findChild<QPushButton *>(QStringLiteral("rejoinmeeting"));
        return rejoin && rejoin->isVisible();
    };
    ASSERT_TRUE(QTest::qWaitFor(rejoinOffered, 120000))
        << "the failed reconnection offered no rejoin ("
        << testsupport::traceLinesWith("ZQEngineConferenceCallback::onChannelFailover:err:2")
        << " failures, "
        << testsupport::traceLinesWith("ZQEngineConferenceCallback::onChannelFailover:err:0")
        << " losses reported, "
        << testsupport::traceLinesWith("RRtcRoomCallback::onChannelFailover 2") << " to the room, "
        << (window->leavePanel() ? window->leavePanel()->leaveType() : -1) << " panel type, "
        << (window->leavePanel() && window->leavePanel()->isVisible()) << " shown)";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !share->isShareing(); }, kWait))
        << "the user's share outlived the failed reconnection";
    // What the user sees: the panel of the lost connection.
    testsupport::screenshots::expectShot(window->leavePanel(),
                                         window->leavePanel()->grab().toImage(), "rejoin-offered");
    mc->failNextJoins(0);
    mc->clearCommands();
    press(window->leavePanel()->findChild<QPushButton *>(QStringLiteral("rejoinmeeting")));
    EXPECT_TRUE(mc->waitFor("ReqJoinConf", 1, kCallServerWait)) << "the rejoin asked nothing";
    auto &context = Zq::RDaveVOPresenter::RDaveVOContext::instance();
    EXPECT_TRUE(QTest::qWaitFor([&] { return context.isInMeeting(); }, 60000))
        << "the rejoin did not take the user back (room state " <<
        [&] {
            rudvane::RRoomInfo info;
            m.engine->param()->roomControlMgr->getRoomInfo(info);
            return info.roomState;
        }()
        << ", "
        << testsupport::traceLinesWith("ZQEngineConferenceCallback::onChannelFailover:err:1")
        << " reconnections)";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->leavePanel()->isVisible(); }, kWait));
    // The machine's call server answers the rejoin's stop of the share the
    // lost connection ended (the engine sends it once it is back) with the
    // end of that share, named by the chair's own terminal: nothing is
    // shared, and no notice tells the chair that the host ended a share.
    uint64_t confid = 0;
    for (const IFOSTREL::LoopbackCommand &c : mc->commands())
        if (c.confid != 0)
            confid = c.confid;
    ASSERT_NE(confid, 0u);
    const int32_t own = mc->ownTermId();
    mc->inject(
        [confid, own](IFOSTREL::IFostrelInfoSink &s) { s.OnIndStopSendAssistVideo(confid, own); });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return testsupport::traceLinesWith("PelmarkShareBusiness::slot_onStopScreenByChair") >
                       0 ||
                   (window->tipDialog() && window->tipDialog()->isVisible());
        },
        kWait))
        << "the end of the share never reached the share presenter";
    QCoreApplication::processEvents();
    const QString ended = QCoreApplication::translate("Zq::RDaveVOPresenter::PelmarkShareBusiness",
                                                      "The moderator ends the sharing");
    EXPECT_FALSE(window->tipDialog() && window->tipDialog()->isVisible() &&
                 window->tipDialog()->tipMessage() == ended)
        << "the rejoined chair was told \"" << ended.toStdString() << "\" with no share running";
    // Back in the meeting: the window with its tiles again, the
    // "connecting" notice gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, kWait));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !window->roundedToolTip() || !window->roundedToolTip()->isVisible(); }, kWait))
        << "the connecting notice stayed after the rejoin";
    // The tiles are laid out again: the reconnection's clearing of the
    // channels is followed by the current layout's rectangles.
    Zq::RDaveVOPresenter::RRenderBusiness *render = m.engine->presenters()->render();
    const auto boundRects = [&] {
        int n = 0;
        for (int rect = 0; rect < 16; ++rect)
            n += render->boundIndex(Zq::RDaveVOPresenter::RRenderBusiness::kFirstMode, rect) >= 0;
        return n;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return boundRects() >= 3; }, kWait))
        << "the rejoin left " << boundRects() << " tiles";
    // From the screen, as the user sees it: a grab of the window would lay
    // out its hidden pages, and the audience page's view would size the
    // tiles.
    const auto seen = [&] { return window->screen()->grabWindow(window->winId()).toImage(); };
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // Where the notice's text was drawn (its brightest point) the
        // screen shows the dark video area again.
        if (QWidget *notice = window->roundedToolTip()) {
            const QImage own = notice->grab().toImage();
            QPoint text;
            int lightest = -1;
            for (int x = 0; x < own.width(); ++x)
                for (int y = 0; y < own.height(); ++y)
                    if (own.pixelColor(x, y).alpha() == 255 &&
                        own.pixelColor(x, y).lightness() > lightest) {
                        lightest = own.pixelColor(x, y).lightness();
                        text = QPoint(x, y);
                    }
            const QPoint there = notice->mapTo(window, text);
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return seen().pixelColor(there).lightness() < 100; }, kWait))
                << "the screen still shows the connecting notice";
        }
    }
    // Without a display (offscreen) the screen holds no picture; the
    // window's own drawing is taken last, as it lays out the hidden pages.
    testsupport::screenshots::expectShot(
        nullptr,
        QGuiApplication::platformName() == QLatin1String("xcb") ? seen() : window->grab().toImage(),
        "rejoined");
}

// The local camera's pictures as the preview sinks get them, counted.
class CameraPictures : public Zq::RAbstractRenderCallback
{
public:
    int renderFrame(Zq::RRenderFrame *) override { return 0; }
    int renderFrame(Zq::RRenderFrame &) override { return 0; }
    int renderFrame(const unsigned char *, const unsigned char *, const unsigned char *, int,
                    int) override
    {
        ++m_count;
        return 0;
    }
    int count() const { return m_count.load(); }
    void forget() { m_count = 0; }

private:
    std::atomic<int> m_count{0};
};

// A lost connection the automatic reconnection restores: the user's own
// camera sends pictures again once the room is back, as it did before the
// loss (the engine closed it with the lost connection).
TEST(WindowRequests, AReconnectionOpensTheOwnCameraAgain)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    Zq::RDaveVOPresenter::RRenderBusiness *render = m.engine->presenters()->render();
    CameraPictures pictures;
    render->addPreviewRender(&pictures);
    const auto removeSink = qScopeGuard([&] { render->removePreviewRender(&pictures); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictures.count() > 3; }, kWait))
        << "the own camera sent no pictures before the loss";
    IFOSTREL::LoopbackFostrel *mc = callServer();
    ASSERT_NE(mc, nullptr);
    const int backBefore =
        testsupport::traceLinesWith("ZQEngineConferenceCallback::onChannelFailover:err:1");
    mc->dropSession(1);
    auto &context = Zq::RDaveVOPresenter::RDaveVOContext::instance();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return testsupport::traceLinesWith(
                       "ZQEngineConferenceCallback::onChannelFailover:err:1") > backBefore &&
                   context.isInMeeting();
        },
        120000))
        << "the room did not come back";
    pictures.forget();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pictures.count() > 3; }, kWait))
        << "the own camera sends no pictures after the reconnection (" << pictures.count() << ", "
        << testsupport::traceLinesWith("unmuteVideo") << " camera starts)";

    // Lost again, and the automatic attempts fail: the user rejoins from
    // the leave panel, and the camera sends again.
    mc->failNextJoins(1000);
    const int failedBefore = testsupport::traceLinesWith("RRtcRoomCallback::onChannelFailover 2");
    mc->dropSession(1);
    RMainWindow *window = m.ui->meetingWindow();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return testsupport::traceLinesWith("RRtcRoomCallback::onChannelFailover 2") >
                       failedBefore &&
                   window->leavePanel() && window->leavePanel()->isVisible();
        },
        120000))
        << "the failed reconnection offered no rejoin";
    mc->failNextJoins(0);
    press(window->leavePanel()->findChild<QPushButton *>(QStringLiteral("rejoinmeeting")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return context.isInMeeting(); }, 60000))
        << "the rejoin did not take the user back";
    pictures.forget();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pictures.count() > 3; }, kWait))
        << "the own camera sends no pictures after the rejoin (" << pictures.count() << ", "
        << testsupport::traceLinesWith("unmuteVideo") << " camera starts)";
}

// The host's leave after a reconnection that failed (the room still
// reconnecting, as the user has not rejoined): the program leaves the room
// and answers the host, as after any leave.
TEST(WindowRequests, TheHostsLeaveAfterAFailedReconnectionIsAnswered)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    IFOSTREL::LoopbackFostrel *mc = callServer();
    ASSERT_NE(mc, nullptr);
    mc->failNextJoins(1000);
    const int failedBefore = testsupport::traceLinesWith("RRtcRoomCallback::onChannelFailover 2");
    mc->dropSession(1);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return testsupport::traceLinesWith("RRtcRoomCallback::onChannelFailover 2") >
                   failedBefore;
        },
        120000))
        << "the reconnection did not fail";
    auto &context = Zq::RDaveVOPresenter::RDaveVOContext::instance();
    EXPECT_TRUE(context.isReconnecting());
    const int leftBefore = m.meeting.answers.left;
    const int refusedBefore =
        testsupport::traceLinesWith("RMainScreenBusiness::leaveMeeting not is InMeeting");
    // What the host's leave request reaches.
    m.engine->leaveRoom();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.meeting.answers.left > leftBefore; }, kWait))
        << "the host heard no leave";
    EXPECT_EQ(testsupport::traceLinesWith("RMainScreenBusiness::leaveMeeting not is InMeeting"),
              refusedBefore);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m.ui->meetingWindow()->isVisible(); }, kWait))
        << "the window stayed after the leave";
    EXPECT_FALSE(context.isReconnecting());
    EXPECT_EQ(m.meeting.answers.left, leftBefore + 1);
}

// A meeting's reminder from the service: "Click to join the meeting>" joins
// the reminded meeting.
TEST(WindowRequests, TheRemindersClickJoinsTheRemindedMeeting)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.enter());
    RMainWindow *window = m.ui->meetingWindow();
    ASSERT_NO_FATAL_FAILURE(meetingtest::showAtStartSize(window));
    rudvane::RRoomCallBack *room = m.engine->param()->roomControlMgr->getCallBack();
    ASSERT_NE(room, nullptr);
    rudvane::PelmarkRemindInfo remind;
    remind.theme = "Weekly review";
    remind.starttime = "1700000000000";
    remind.host = "Ada";
    remind.num = "8001";
    remind.bstartvideo = true;
    remind.bstartaudio = false;
    room->onMeetingRemind(rudvane::RResult{true, 0, std::string()}, remind);
    PelmarkRemind *shown = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *r = qobject_cast<PelmarkRemind *>(w); r && r->isVisible())
                    shown = r;
            return shown != nullptr;
        },
        kWait))
        << "the reminder did not show";
    auto *join = shown->findChild<QWidget *>(QStringLiteral("label_clicktojoin"));
    ASSERT_NE(join, nullptr);
    QTest::mousePress(join, Qt::LeftButton, {}, join->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.meeting.answers.joined == 1; }, kWait))
        << "the reminder's join was not made";
}

// In full screen the information panel asks for the company's invitation
// template and shows the rows it names.
TEST(WindowRequests, TheFullScreenInformationPanelShowsTheTemplatesRows)
{
    JoinedMeeting m;
    m.companyCaptions = -1;
    // The service's answer for the company, on either version of its paths,
    // over the stand-in's authority as the program trusts its service's.
    Zq::Tls::setExtraCaFile(m.meeting.server.caCertificateFile());
    for (const char *path : {"/api/company/config", "/api/v3/company/config"})
        m.meeting.server.route(
            "POST", path,
            testsupport::HttpResponse::json(
                R"({"code": "200", "message": "ok", "data": {"confDetailDisplayEnable": "1",
                    "confInviteTemplate": "会议号：{thirdConfId}\n会议主题：{subject}"}})"));
    ASSERT_NO_FATAL_FAILURE(m.join());
    rudvane::RRoomControlMgr *room = m.engine->param()->roomControlMgr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            bool enabled = false;
            std::string text;
            room->getConfInviteTemplate(enabled, text);
            return !text.empty();
        },
        kWait))
        << "the company's settings never arrived ("
        << testsupport::traceLinesWith("/company/config") << " requests)";
    RMainWindow *window = m.ui->meetingWindow();
    window->onShowFullScreen(QSize());
    ASSERT_NE(window->fullTitleBar(), nullptr);
    auto *info = window->fullTitleBar()->findChild<QWidget *>(QStringLiteral("meetingInfoLabel"));
    ASSERT_NE(info, nullptr);
    press(info);
    auto *panel = dynamic_cast<Zq::RDaveVOView::PelmarkInfoDisplay *>(window->meetingInfoDisplay());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, kWait));
    using Row = Zq::RDaveVOView::PelmarkInfoDisplay;
    EXPECT_TRUE(panel->row(Row::MeetingNumber)->isVisibleTo(panel));
    EXPECT_EQ(panel->rowValue(Row::MeetingNumber), QStringLiteral("8001"));
    EXPECT_TRUE(panel->row(Row::Subject)->isVisibleTo(panel));
    EXPECT_FALSE(panel->row(Row::Password)->isVisibleTo(panel)) << "a row the template lacks";
    panel->hide();
    window->exitFullScreen(QRect());
    Zq::Tls::setExtraCaFile("");
}

// The small video window's clicks are the meeting window's menu's: a right
// click on its video asks the room's layout who is under it (the menu of
// the main video goes when nobody is), and a left click on it puts an open
// menu away.
TEST(WindowRequests, TheSmallVideoWindowsClicksReachTheMeetingWindowsMenu)
{
    meetingtest::WithStripTile layout;
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RMainWindow *window = m.ui->meetingWindow();
    Zq::RDaveVOView::RSmallVideoWidget *small = m.ui->smallVideo.window();
    ASSERT_NE(small, nullptr);
    const std::shared_ptr<Zq::RDaveVOPresenter::Param> param = m.engine->param();
    // The library's speaker layout wants the strip; with a tile of its own
    // there, the report of the strip's rectangles shows it.
    layout.inner = param->layoutSource;
    param->layoutSource = &layout;
    Zq::RDaveVOPresenter::RRenderBusiness *render = m.engine->presenters()->render();
    ASSERT_TRUE(QTest::qWaitFor([&] { return render->smallVideoWanted(); }, kWait));
    render->slot_LayoutChanged();
    rudvane::LurmontMgr *layouts = param->rtcRoot->getLayoutMgr();
    ASSERT_NE(layouts->getCallBack(), nullptr);
    layouts->getCallBack()->onWindowsChannelCountChanged(2);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return small->isVisible() && small->rectCount() > 0; }, kWait))
        << "the layout brought no strip";
    QWidget *strip = small->renderWidget();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip->isVisible(); }, kWait));

    // A right click where the layout names somebody, in the main video,
    // as the window system delivers it.
    const auto rightClick = [](QWidget *area, QPoint at) {
        QWindow *handle = area->window()->windowHandle();
        const QPoint inTop = area->mapTo(area->window(), at);
        QTest::mousePress(handle, Qt::RightButton, Qt::NoModifier, inTop);
        QTest::mouseRelease(handle, Qt::RightButton, Qt::NoModifier, inTop);
    };
    QWidget *video = window->centreWidget();
    const auto openOnAda = [&] {
        return QTest::qWaitFor(
            [&] {
                if (window->contextMenu() && window->contextMenu()->isVisible())
                    return true;
                for (const auto &r : param->layoutSource->modeRects(10001))
                    if (r.userId == kAdaSuid)
                        rightClick(video, QPoint(int((r.rect.rectF.x + r.rect.rectF.width / 2) *
                                                     video->width()),
                                                 int((r.rect.rectF.y + r.rect.rectF.height / 2) *
                                                     video->height())));
                return false;
            },
            kWait);
    };
    ASSERT_TRUE(openOnAda()) << "no menu opened on Ada's tile";
    // A left click on the small window puts it away, within the click (the
    // menu's own time-out would close it later anyway).
    QTest::mousePress(small, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(window->contextMenu()->isVisible())
        << "a left click on the small window left the menu open";
    // A right click on the strip asks the layout for the small window's
    // point; nobody there, the menu goes within the click.
    ASSERT_TRUE(openOnAda());
    Zq::RDaveVOView::RContextMenu *menu = window->contextMenu();
    rightClick(strip, QPoint(1, 1));
    EXPECT_FALSE(menu->isVisible())
        << "the small window's right click did not reach the layout's answer";
}

// A monitor plugged in while the user shares a screen: the share ends and
// the user is told why.
TEST(WindowRequests, AMonitorThatComesDuringOurShareEndsIt)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen());
    Zq::RDaveVOView::PelmarkShareWindow *share = m.ui->shareWindow();
    ASSERT_TRUE(share->isShareing());
    // As the window system reports a new monitor.
    emit qApp->screenAdded(QGuiApplication::primaryScreen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !share->isShareing(); }, kWait))
        << "the share outlived the monitor's change";
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return share->errorTip() && share->errorTip()->isVisible(); }, kWait))
        << "the user was not told why the share stopped";
    if (share->errorTip())
        share->errorTip()->hide();
}

// The settings' mirror switches: the video page shows the stored choices,
// a click applies its choice to the camera and keeps it.
TEST(WindowRequests, TheSettingsMirrorSwitchesAreReadAppliedAndKept)
{
    JoinedMeeting m;
    m.settings = "[video]\ncameramirror=false\ncamerafarmirror=true\n"
                 "camerafarmirrorenable=true\n";
    ASSERT_NO_FATAL_FAILURE(m.join());
    auto &settings = m.ui->deviceSetting;
    settings.showSettingWindow(100, 100, 1000, 800, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings.videoPage() != nullptr; }, kWait));
    auto *mirror = settings.videoPage()->findChild<QCheckBox *>(QStringLiteral("ckBox_mirflip"));
    auto *far = settings.videoPage()->findChild<QCheckBox *>(QStringLiteral("ckBox_farmirflip"));
    ASSERT_TRUE(mirror && far);
    EXPECT_FALSE(mirror->isChecked()) << "the page does not show the stored local mirror";
    EXPECT_TRUE(far->isChecked()) << "the page does not show the stored far mirror";
    const int applied = testsupport::traceLinesWith("RRazUvodaComponent::setEnableLocalMirror");
    mirror->click();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return testsupport::traceLinesWith("RRazUvodaComponent::setEnableLocalMirror") >
                   applied;
        },
        kWait))
        << "the mirror was not applied to the camera";
    QSettings kept(m.meeting.dir.filePath(QStringLiteral("config/davevo.ini")),
                   QSettings::IniFormat);
    EXPECT_TRUE(kept.value(QStringLiteral("video/cameramirror")).toBool())
        << "the choice was not kept";
    EXPECT_TRUE(kept.value(QStringLiteral("video/camerafarmirror")).toBool());
    settings.showSettingWindow(0, 0, 0, 0, false);
}
