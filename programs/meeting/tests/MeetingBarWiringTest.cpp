// The meeting window's control bar in a loopback meeting, with the window
// and its components made by Jolvern's own set-up and the real engine over
// the library's facade: after the join the bar carries the Share button; the
// microphone and camera buttons show what the user chose and what the
// chair's mute report brings to the presenter; the chair's More menu lists
// its entries and closes on Escape and on a click elsewhere; at rest the
// window, and each window whose buttons are dressed as the bar's, asks for
// no layout turn after turn.
#include "meetingui/annotation/PelmarkShareMarkControl.h"
#include "meetingui/annotation/RGraphicsMark.h"
#include "meetingui/annotation/RShareMarkController.h"
#include "meetingui/invite/DialUpInvited.h"
#include "meetingui/mainwindow/RFullScreenTopWidget.h"
#include "meetingui/mainwindow/RMainControlBarWidget.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RModeratorManageMoreMenu.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RParticipantEvent.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "meetingui/settings/RAudioDeviceMenu.h"
#include "meetingui/settings/RTriangleTipWidget.h"
#include "meetingui/sharewindow/PelmarkShareLimitCountDownwgt.h"
#include "meetingui/sharewindow/PelmarkShareTopBarWidget.h"
#include "platform/guikit/RCustomRectLabel.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RMenu.h"
#include "platform/tls/RTlsPolicy.h"
#include "programs/meeting/tests/JoinedMeeting.h"
#include "rtcbusiness/meeting/facade/RAudioDevCallBack.h"
#include "rtcbusiness/meeting/facade/RAudioDeviceMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRoomCallBack.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "testsupport/GtestWait.h"
#include "testsupport/LoopbackMeeting.h"

#include <QApplication>
#include <QCursor>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using meetingtest::drawsPicture;
using meetingtest::iconOf;
using meetingtest::JoinedMeeting;
using Zq::RDaveVOPresenter::RParticipantEvent;
using Zq::RDaveVOPresenter::ZQPaasEngineImpl;
using Zq::RDaveVOView::RMainControlBarWidget;
using Zq::RDaveVOView::RModeratorManageMoreMenu;

// Qt's offscreen platform plugin keeps its screen objects past the
// application's end; that is the plugin's, not ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

TEST(MeetingBarWiring, TheShareButtonStandsOnTheBarAfterAJoin)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    QWidget *share = m.ui->share.getHomePageButton(nullptr);
    ASSERT_NE(share, nullptr);
    ASSERT_NE(m.bar(), nullptr);
    EXPECT_TRUE(m.bar()->isAncestorOf(share)) << "the window never put Share on its bar";
    EXPECT_TRUE(QTest::qWaitFor([&] { return share->isVisible(); }, 30000));
    EXPECT_EQ(iconOf(share), QStringLiteral("meeting-share"));
    EXPECT_TRUE(drawsPicture(share));
    // The button opens the share chooser.
    QWidget *chooser = m.ui->share.getHomePageWidget();
    ASSERT_NE(chooser, nullptr);
    QTest::mouseClick(share, Qt::LeftButton, {}, share->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return chooser->isVisible(); }, 30000))
        << "Share opened no chooser";
    chooser->hide();
}

// The chair's Invite button stands on the bar once the roster has come;
// its menu's "DialUp Invite" runs as the participants panel's own entry: the
// dial-up window opens.
TEST(MeetingBarWiring, TheChairsInviteButtonRunsThePanelsInvitationEntries)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    auto *invite = qobject_cast<RGraphicButton *>(m.ui->invite.getHomePageButton(nullptr));
    ASSERT_NE(invite, nullptr);
    ASSERT_NE(m.bar(), nullptr);
    EXPECT_TRUE(m.bar()->isAncestorOf(invite)) << "the window never put Invite on its bar";
    ASSERT_TRUE(QTest::qWaitFor([&] { return invite->isVisible(); }, 30000))
        << "the chair's roster showed no Invite button";
    EXPECT_EQ(iconOf(invite), QStringLiteral("meeting-invite"));
    QTest::mouseClick(invite, Qt::LeftButton, {}, invite->rect().center());
    RMenu *menu = m.ui->invite.inviteMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 30000))
        << "Invite opened no menu";
    QPushButton *dialUp = menu->itemButton(2);
    ASSERT_NE(dialUp, nullptr);
    QTest::mouseClick(dialUp, Qt::LeftButton);
    EXPECT_FALSE(menu->isVisible());
    auto *panel = m.ui->participants.panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return panel->dialUpWindow() && panel->dialUpWindow()->isVisible(); }, 30000))
        << "the entry did not reach the participants panel";
    if (panel->dialUpWindow())
        panel->dialUpWindow()->close();
}

TEST(MeetingBarWiring, MicrophoneAndCameraShowTheUsersChoiceAndTheChairsMute)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    QWidget *mic = m.ui->audio.muteButton();
    QWidget *camera = m.ui->video.cameraButton();
    ASSERT_NE(mic, nullptr);
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !iconOf(mic).isEmpty(); }, 30000));
    EXPECT_TRUE(drawsPicture(mic));
    EXPECT_TRUE(drawsPicture(camera));

    // The user's own clicks: each shows the other face, and back again.
    struct Case
    {
        QWidget *button;
        QString on, off;
    } cases[] = {{mic, "meeting-mic", "meeting-mic-off"},
                 {camera, "meeting-camera", "meeting-camera-off"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        const QString before = iconOf(c.button);
        ASSERT_TRUE(before == c.on || before == c.off) << before.toStdString();
        const QString after = before == c.on ? c.off : c.on;
        QTest::mouseClick(c.button, Qt::LeftButton, {}, c.button->rect().center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return iconOf(c.button) == after; }, 30000))
            << "the click's answer never showed: " << iconOf(c.button).toStdString();
        QTest::mouseClick(c.button, Qt::LeftButton, {}, c.button->rect().center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return iconOf(c.button) == before; }, 30000))
            << "the second click's answer never showed";
    }

    // The chair's mute and unmute of this user, as the room reports them to
    // the presenter.
    auto *room = m.engine->param()->roomCallBack;
    ASSERT_NE(room, nullptr);
    const int self = Zq::RDaveVOPresenter::RDaveVOContext::instance().localUserId();
    for (const bool muted : {true, false}) {
        RParticipantEvent event;
        event.kind = RParticipantEvent::UserMute;
        event.userId = self;
        event.flag = muted;
        room->onParticipantEvent(event);
        const QString want = muted ? "meeting-mic-off" : "meeting-mic";
        EXPECT_TRUE(QTest::qWaitFor([&] { return iconOf(mic) == want; }, 30000))
            << "muted " << muted << ": " << iconOf(mic).toStdString();
    }
    // The caption stays whole in either state.
    auto *caption = mic->findChild<QLabel *>(QStringLiteral("textLabel"));
    ASSERT_NE(caption, nullptr);
    EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()));
}

// Let in from the waiting room, the user's audio device report may come
// while his own terminal has no audio state yet (in the waiting area, or
// before the audio manager sets it once the terminal list is handled): the
// presenter finds no microphone and disables the button. The library's report
// of the own terminal's state that follows must bring the Microphone button
// back, muted as the admission brings him in.
TEST(MeetingBarWiring, TheOwnAudioStateAfterADeviceReportEnablesTheMicrophone)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    QWidget *mic = m.ui->audio.muteButton();
    ASSERT_NE(mic, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mic->isEnabled(); }, 30000))
        << "the Microphone button is disabled after the join; the own audio state "
        << int(m.engine->param()->roomControlMgr->getOwnAudioState());
    Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    ASSERT_NE(ctrl, nullptr);
    Zq::RRtc::RRazUvodaCache *cache = ctrl->cache();
    ASSERT_NE(cache, nullptr);
    const std::uint32_t own = cache->selectConfTermIdByType(Zq::eTerminalType_Own);
    ASSERT_NE(own, 0u);

    // The own terminal as the admission leaves it, without an audio state,
    // when the library reports the default microphone.
    ASSERT_GE(cache->modifyTermState(own,
                                     [](Zq::RRazUvodaItemState &s) {
                                         s.setAudioState(Zq::NoAudioDevice);
                                         return true;
                                     }),
              0);
    rudvane::RAudioDeviceMgr *devices = m.engine->param()->audioDeviceMgr;
    ASSERT_NE(devices, nullptr);
    ASSERT_EQ(m.engine->param()->roomControlMgr->getOwnAudioState(), rudvane::eRDevNone);
    rudvane::RAudioDevCallBack *deviceReport = devices->getCallBack();
    ASSERT_NE(deviceReport, nullptr);
    std::string current;
    devices->getRecordDevice(current);
    deviceReport->onRecordDevDefaultChanageConfirm(rudvane::RAudioInfo{current, std::string()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mic->isEnabled(); }, 30000))
        << "the device report without an own audio state left the Microphone button enabled";

    // Then the own terminal muted, as the audio manager sets it, and the
    // library's report of it.
    ASSERT_GE(cache->modifyTermState(own,
                                     [](Zq::RRazUvodaItemState &s) {
                                         s.setAudioState(Zq::Mute);
                                         return true;
                                     }),
              0);
    const int self = Zq::RDaveVOPresenter::RDaveVOContext::instance().localUserId();
    rudvane::RRoomCallBack *report = m.engine->param()->roomControlMgr->getCallBack();
    ASSERT_NE(report, nullptr);
    report->onUserAudioChanageConfirm(std::uint64_t(self), std::string(), rudvane::eRDevOff);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return mic->isEnabled() && iconOf(mic) == QStringLiteral("meeting-mic-off"); },
        30000))
        << "after the own audio state the Microphone button is "
        << (mic->isEnabled() ? "enabled" : "disabled") << ", its face " << iconOf(mic).toStdString()
        << "; the own audio state " << int(m.engine->param()->roomControlMgr->getOwnAudioState())
        << ", disconnected " << m.engine->param()->roomControlMgr->getIsDisConnectAudio();
}

// "Disconnect Audio", pressed in the microphone's menu as the user presses
// it: the bar offers "Connect Audio" and no microphone; the presenter's
// refresh of the own audio state that follows leaves the microphone and its
// arrow off the bar.
TEST(MeetingBarWiring, DisconnectedAudioKeepsTheMicrophoneOffTheBar)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RGraphicButton *mic = m.ui->audio.muteButton();
    RGraphicButton *arrow = m.ui->audio.moreButton();
    RGraphicButton *connect = m.ui->audioSwitch.switchButton();
    ASSERT_NE(mic, nullptr);
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(connect, nullptr);
    QUENLOR_WAIT_UNTIL(mic->isVisible() && arrow->isVisible());

    // The menu as the hand-up arrow has it opened (the loopback lists no
    // sound devices, so the microphone's own arrow stays disabled).
    m.ui->audio.showAudioDeviceMenu("btnAudioMore");
    QUENLOR_WAIT_UNTIL(m.ui->audio.deviceMenu() && m.ui->audio.deviceMenu()->isVisible());
    auto *menu = m.ui->audio.deviceMenu();
    auto *disconnect = menu->findChild<QPushButton *>(QStringLiteral("btnDisconnectAudio"));
    ASSERT_NE(disconnect, nullptr);
    ASSERT_TRUE(disconnect->isVisible());
    QTest::mouseClick(disconnect, Qt::LeftButton, {}, disconnect->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return connect->isVisible(); }, 30000))
        << "no Connect Audio after the disconnection";
    ASSERT_TRUE(m.engine->param()->roomControlMgr->getIsDisConnectAudio());
    EXPECT_FALSE(mic->isVisible()) << "the Microphone button stays on the bar";
    EXPECT_FALSE(arrow->isVisible()) << "the microphone's arrow stays on the bar";
}

// The room's user list arriving while the computer audio is not connected
// (the list a rejoin brings, after the user disconnected it): "Click here
// to connect audio" points at "Connect Audio" again.
TEST(MeetingBarWiring, TheUserListWithoutTheComputerAudioPointsAtConnectAudio)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RGraphicButton *connect = m.ui->audioSwitch.switchButton();
    ASSERT_NE(connect, nullptr);
    m.ui->audio.showAudioDeviceMenu("btnAudioMore");
    QUENLOR_WAIT_UNTIL(m.ui->audio.deviceMenu() && m.ui->audio.deviceMenu()->isVisible());
    auto *disconnect =
        m.ui->audio.deviceMenu()->findChild<QPushButton *>(QStringLiteral("btnDisconnectAudio"));
    ASSERT_NE(disconnect, nullptr);
    QTest::mouseClick(disconnect, Qt::LeftButton, {}, disconnect->rect().center());
    QUENLOR_WAIT_UNTIL(connect->isVisible());
    // The disconnection's own tip comes and goes by itself.
    QUENLOR_WAIT_UNTIL(m.ui->audioSwitch.isConnectAudioTipVisible());
    QUENLOR_WAIT_UNTIL(!m.ui->audioSwitch.isConnectAudioTipVisible());

    m.engine->param()->roomCallBack->onUserListConfirm(Zq::RDaveVOPresenter::RFacadeResult());
    QUENLOR_WAIT_UNTIL(m.ui->audioSwitch.isConnectAudioTipVisible());
    EXPECT_EQ(m.ui->audioSwitch.tip()->text(), QStringLiteral("Click here to connect audio"));
}

// A user whose own terminal has no microphone: the room's report that he
// was unmuted leaves his Microphone button disabled, with nothing for a
// click to ask.
TEST(MeetingBarWiring, WithoutAMicrophoneTheChairsUnmuteLeavesTheButtonDisabled)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RGraphicButton *mic = m.ui->audio.muteButton();
    ASSERT_NE(mic, nullptr);
    QUENLOR_WAIT_UNTIL(mic->isVisible() && mic->isEnabled());

    Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    ASSERT_NE(ctrl, nullptr);
    Zq::RRtc::RRazUvodaCache *cache = ctrl->cache();
    ASSERT_NE(cache, nullptr);
    const std::uint32_t own = cache->selectConfTermIdByType(Zq::eTerminalType_Own);
    ASSERT_NE(own, 0u);
    ASSERT_GE(cache->modifyTermState(own,
                                     [](Zq::RRazUvodaItemState &s) {
                                         s.setAudioState(Zq::NoAudioDevice);
                                         return true;
                                     }),
              0);
    ASSERT_FALSE(Zq::RDaveVOPresenter::RDaveVOContext::instance().localHasAudioDevice());

    auto *room = m.engine->param()->roomCallBack;
    ASSERT_NE(room, nullptr);
    const int self = Zq::RDaveVOPresenter::RDaveVOContext::instance().localUserId();
    RParticipantEvent event;
    event.kind = RParticipantEvent::UserMute;
    event.userId = self;
    event.flag = false;
    room->onParticipantEvent(event);
    QUENLOR_WAIT_UNTIL(!mic->isEnabled());
    EXPECT_EQ(m.ui->audio.micState(), zqview::Mic_Disable);
    EXPECT_FALSE(m.ui->audio.microphoneAvailable());
}

TEST(MeetingBarWiring, TheChairsMoreMenuListsItsEntriesAndClosesOnEscapeAndAClickElsewhere)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    QWidget *more = m.ui->moderator.button();
    ASSERT_NE(more, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return more->isVisible(); }, 30000))
        << "the chair has no More button";
    EXPECT_EQ(iconOf(more), QStringLiteral("meeting-more"));
    RModeratorManageMoreMenu *menu = m.ui->moderator.menu();
    ASSERT_NE(menu, nullptr);

    auto open = [&] {
        QTest::mouseClick(more, Qt::LeftButton, {}, more->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 30000));
        // Its own window, which the keys below go to. Whether the platform
        // has exposed it is the screen test's: the offscreen platform under
        // the address checker's load was seen to leave a shown pop-up
        // unexposed for longer than any wait here.
        QUENLOR_WAIT_UNTIL(menu->windowHandle() && !menu->size().isEmpty());
    };
    ASSERT_NO_FATAL_FAILURE(open());
    // Every shown entry has its text and its picture, and the menu holds
    // them all, in full.
    int shown = 0;
    for (auto *entry : menu->findChildren<QPushButton *>()) {
        if (entry->isHidden())
            continue;
        ++shown;
        SCOPED_TRACE(entry->objectName().toStdString());
        EXPECT_FALSE(entry->text().trimmed().isEmpty());
        EXPECT_FALSE(entry->icon().isNull());
        EXPECT_TRUE(menu->rect().contains(
            entry->geometry().translated(entry->parentWidget()->mapTo(menu, QPoint(0, 0)))));
        EXPECT_GE(entry->width(), entry->sizeHint().width());
    }
    EXPECT_GE(shown, 5);
    // Over the More button (its place on the screen is the screen test's).
    EXPECT_LE(menu->geometry().bottom(), more->mapToGlobal(QPoint(0, 0)).y());

    // Escape, as the key arrives at the menu's window.
    QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 30000))
        << "Escape left the menu open";

    // A click on the video area, as it arrives at the meeting window.
    ASSERT_NO_FATAL_FAILURE(open());
    QWidget *window = m.ui->meetingWindow();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      QPoint(window->width() / 2, window->height() / 3));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 30000))
        << "a click elsewhere left the menu open";
}

// A share of the own screen hides the meeting window; the share bar's stop,
// clicked as the user clicks it, ends the share and brings the window back,
// on any desktop (nothing else shows a window the program hid).
TEST(MeetingBarWiring, StoppingAShareFromTheShareBarBringsTheMeetingWindowBack)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    QWidget *window = m.ui->meetingWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, 30000));
    ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 30000))
        << "the share left the meeting window over the shared screen";

    QWidget *top = m.ui->shareWindow()->shareBar()->topBar();
    ASSERT_NE(top, nullptr);
    auto *stop = top->findChild<QWidget *>(QStringLiteral("stopButton"));
    ASSERT_NE(stop, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stop->isVisible(); }, 30000));
    QTest::mouseClick(stop, Qt::LeftButton, {}, stop->rect().center());
    QWidget *control = m.ui->shareWindow()->shareBar()->controlToolbar();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !control->isVisible(); }, 30000))
        << "the stop left the share bar up";
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isVisible(); }, 30000))
        << "the meeting window stayed hidden after the share stopped";
}

// The share ends, by its stop button or with the meeting, while the pointer
// lies on the share bar: the X server's crossings and a press it sent before
// the bar went away reach the program after it. None of them brings a share
// window back: the control bar stays away (its participant badge no longer
// follows any meeting) and its annotation button opens no canvas over the
// desktop.
TEST(MeetingBarWiring, ALateCrossingOrPressBringsNoShareWindowBackAfterTheShareEnds)
{
    struct Way
    {
        const char *name;
        void (*end)(JoinedMeeting &);
    };
    const Way ways[] = {
        {"the stop button",
         [](JoinedMeeting &m) {
             QWidget *top = m.ui->shareWindow()->shareBar()->topBar();
             auto *stop = top->findChild<QWidget *>(QStringLiteral("stopButton"));
             ASSERT_NE(stop, nullptr);
             QTest::mouseClick(stop, Qt::LeftButton, {}, stop->rect().center());
         }},
        {"the meeting ends",
         [](JoinedMeeting &m) {
             Zq::RDaveVOPresenter::RFacadeResult ended;
             ended.bSuccess = true;
             m.engine->param()->roomCallBack->onRoomStateConfirm(ended, 5);
         }},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        JoinedMeeting m;
        ASSERT_NO_FATAL_FAILURE(m.join());
        ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen());
        Zq::RDaveVOView::PelmarkShareWindow *share = m.ui->shareWindow();
        Zq::RDaveVOView::PelmarkShareBarWidget *bar = share->shareBar();
        QWidget *control = bar->controlToolbar();
        QWidget *top = bar->topBar();
        auto *mark = control->findChild<QWidget *>(QStringLiteral("markWidget"));
        ASSERT_NE(mark, nullptr);
        ASSERT_NO_FATAL_FAILURE(way.end(m));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !control->isVisible() && !top->isVisible(); }, 30000))
            << "the share bar outlived the share";

        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(top, &enter);
        QApplication::sendEvent(control, &enter);
        QCoreApplication::processEvents();
        EXPECT_FALSE(control->isVisible()) << "a late crossing brought the control bar back";
        EXPECT_FALSE(top->isVisible());
        QTest::mouseClick(mark, Qt::LeftButton, {}, mark->rect().center());
        QCoreApplication::processEvents();
        Zq::RDaveVOView::RShareMarkController *marks = share->marks();
        EXPECT_FALSE(marks->graphicsMark() && marks->graphicsMark()->isVisible())
            << "Annotate opened the canvas with no share";
        EXPECT_FALSE(marks->markContrlToolBar() && marks->markContrlToolBar()->isVisible());
    }
}

// Leaving while sharing, with the annotation tools open over the own share:
// the share ends with the meeting, and none of its windows (the share bar,
// the frame, the canvas, the annotation tool bar, the countdown) stays over
// the screen. The leave is asked as the program's manager asks it, the end
// arrives as the library reports the server's notice.
TEST(MeetingBarWiring, LeavingWhileAnnotatingTheOwnSharePutsEveryShareWindowAway)
{
    struct Way
    {
        const char *name;
        void (*ask)(JoinedMeeting &);
        // The service answers the leave.
        bool answered;
    };
    const Way ways[] = {
        {"the user leaves", [](JoinedMeeting &m) { m.engine->leaveRoom(); }, true},
        // The meeting's end as the library reports the server's notice.
        {"the meeting ends",
         [](JoinedMeeting &m) {
             Zq::RDaveVOPresenter::RFacadeResult ended;
             ended.bSuccess = true;
             m.engine->param()->roomCallBack->onRoomStateConfirm(ended, 5);
         },
         false},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        JoinedMeeting m;
        ASSERT_NO_FATAL_FAILURE(m.join());
        ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen());
        Zq::RDaveVOView::PelmarkShareWindow *share = m.ui->shareWindow();
        QWidget *control = share->shareBar()->controlToolbar();
        auto *mark = control->findChild<QWidget *>(QStringLiteral("markWidget"));
        ASSERT_NE(mark, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return mark->isVisible(); }, 30000));
        QTest::mouseClick(mark, Qt::LeftButton, {}, mark->rect().center());
        Zq::RDaveVOView::RShareMarkController *marks = share->marks();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return marks->graphicsMark() && marks->graphicsMark()->isVisible() &&
                       marks->markContrlToolBar() && marks->markContrlToolBar()->isVisible();
            },
            30000))
            << "Mark never opened the annotation tools";

        const int before = m.meeting.answers.left;
        way.ask(m);
        auto shown = [&] {
            QStringList up;
            if (control->isVisible())
                up << "control bar";
            if (share->shareBar()->topBar()->isVisible())
                up << "top bar";
            if (share->frame() && share->frame()->isVisible())
                up << "frame";
            if (marks->graphicsMark() && marks->graphicsMark()->isVisible())
                up << "canvas";
            if (marks->markContrlToolBar() && marks->markContrlToolBar()->isVisible())
                up << "annotation tool bar";
            if (marks->markControlWidget() && marks->markControlWidget()->isVisible())
                up << "annotation tools";
            if (share->countdown() && share->countdown()->isVisible())
                up << "countdown";
            return up;
        };
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return (!way.answered || m.meeting.answers.left > before) && shown().isEmpty(); },
            30000))
            << "still shown: " << shown().join(", ").toStdString();
        EXPECT_FALSE(share->isShareing()) << "the share outlived the meeting";
    }
}

namespace {

// The layout requests of every widget over `turns` turns of the event loop,
// by the nearest named widget; whatever the state's last steps still ask is
// done within the first few turns, which are not counted.
QMap<QString, int> layoutsAskedOver(int turns)
{
    struct Counter : QObject
    {
        QMap<QString, int> layouts;
        bool eventFilter(QObject *watched, QEvent *e) override
        {
            if (e->type() == QEvent::LayoutRequest && watched->isWidgetType()) {
                const QWidget *w = static_cast<QWidget *>(watched);
                while (w->parentWidget() && w->objectName().isEmpty())
                    w = w->parentWidget();
                ++layouts[w->objectName()];
            }
            return false;
        }
    } counter;
    for (int turn = 0; turn < 50; ++turn)
        QCoreApplication::processEvents();
    qApp->installEventFilter(&counter);
    for (int turn = 0; turn < turns; ++turn)
        QCoreApplication::processEvents();
    qApp->removeEventFilter(&counter);
    return counter.layouts;
}

// Fewer requests than one in four turns: a clock or a peer's report may ask
// now and then, a loop asks every turn or two.
void expectNoLayoutTurnAfterTurn(int turns)
{
    const QMap<QString, int> layouts = layoutsAskedOver(turns);
    int total = 0;
    QStringList asked;
    for (auto it = layouts.cbegin(); it != layouts.cend(); ++it) {
        total += it.value();
        asked << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    }
    EXPECT_LT(total, turns / 4) << "layouts asked in " << turns
                                << " turns: " << asked.join(", ").toStdString();
}

// The pointer moved to `at` in `widget`, as a user moves it (the bars that
// hide after a while without one come back).
void movePointer(QWidget *widget, QPoint at)
{
    QCursor::setPos(widget->mapToGlobal(at));
    QTest::mouseMove(widget, at);
}

} // namespace

// A meeting window at rest asks for no layout: a button that laid itself
// out again at each of its own layout requests kept the window painting as
// fast as the event loop turned, a core's worth in every meeting. A clock
// or a peer's report may still ask for one now and then, never every turn.
TEST(MeetingBarWiring, TheWindowAtRestAsksForNoLayoutTurnAfterTurn)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    ASSERT_NE(m.bar(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.bar()->isVisible(); }, 30000));
    expectNoLayoutTurnAfterTurn(100);
}

// The other windows whose buttons the control bar's dresser dresses, each
// at rest: the full-screen top bar (dressed light), the chair's More menu,
// the share bar over the shared screen (which widens itself at its own
// layout requests) and the annotation tools over it. The meeting window is
// hidden while sharing, so the window's own test above does not see them.
TEST(MeetingBarWiring, TheDressedWindowsAtRestAskForNoLayoutTurnAfterTurn)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    Zq::RDaveVOView::RMainWindow *window = m.ui->meetingWindow();
    const auto clickShown = [&](QWidget *button) {
        ASSERT_NE(button, nullptr);
        if (!button->isVisible())
            movePointer(window, QPoint(window->width() / 2, window->height() - 20));
        ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisible(); }, 30000))
            << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    };
    struct State
    {
        const char *name;
        // Brings the state up; call it through ASSERT_NO_FATAL_FAILURE.
        std::function<void()> open;
        std::function<void()> close;
    };
    QWidget *exitFullScreen = nullptr;
    const State states[] = {
        {"the full-screen top bar",
         [&] {
             clickShown(window->titleBar()->findChild<QPushButton *>(QStringLiteral("btnMax")));
             const QRect screen = window->screen()->geometry();
             ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == screen; }, 30000));
             exitFullScreen =
                 window->fullScreenTopBar()->findChild<QWidget *>(QStringLiteral("btnExit"));
             ASSERT_NE(exitFullScreen, nullptr);
             movePointer(window, QPoint(window->width() / 2, 3));
             ASSERT_TRUE(QTest::qWaitFor([&] { return exitFullScreen->isVisible(); }, 30000));
         },
         [&] {
             const QRect screen = window->screen()->geometry();
             movePointer(window, QPoint(window->width() / 2, 3));
             ASSERT_TRUE(QTest::qWaitFor([&] { return exitFullScreen->isVisible(); }, 30000));
             QTest::mouseClick(exitFullScreen, Qt::LeftButton, {}, exitFullScreen->rect().center());
             ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() != screen; }, 30000));
         }},
        {"the chair's More menu",
         [&] {
             clickShown(m.ui->moderator.button());
             ASSERT_TRUE(
                 QTest::qWaitFor([&] { return m.ui->moderator.menu()->isVisible(); }, 30000));
         },
         [&] { m.ui->moderator.menu()->hide(); }},
        {"the share bar", [&] { ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen()); }, [] {}},
        {"the annotation tools",
         [&] {
             auto *control = m.ui->shareWindow()->shareBar()->controlToolbar();
             QWidget *mark = control->buttonOf(Zq::RDaveVOView::PelmarkShareControlBar::eMark);
             ASSERT_NE(mark, nullptr);
             ASSERT_TRUE(QTest::qWaitFor([&] { return mark->isVisible(); }, 30000));
             QTest::mouseClick(mark, Qt::LeftButton, {}, mark->rect().center());
             Zq::RDaveVOView::RShareMarkController *marks = m.ui->shareWindow()->marks();
             ASSERT_TRUE(QTest::qWaitFor(
                 [&] {
                     return marks->markContrlToolBar() && marks->markContrlToolBar()->isVisible();
                 },
                 30000))
                 << "Mark never opened the annotation tools";
         },
         [] {}},
    };
    for (const State &state : states) {
        SCOPED_TRACE(state.name);
        ASSERT_NO_FATAL_FAILURE(state.open());
        expectNoLayoutTurnAfterTurn(100);
        ASSERT_NO_FATAL_FAILURE(state.close());
    }
}

// The chair's Captions button in a meeting the engine joined: the program
// follows the meeting's speech-to-text notice at the service for the
// conference the join named (the service knows no meeting by an empty id).
TEST(MeetingBarWiring, TheCaptionsButtonFollowsTheJoinedConferencesSpeechToText)
{
    JoinedMeeting m;
    // The path's version is the one the service's version query named.
    const std::string subscribe = "/confNotice/subscribe";
    for (const char *api : {"/api", "/api/v3"})
        m.meeting.server.route("POST", api + subscribe,
                               testsupport::HttpResponse::json(R"({"isSuccess": true})"));
    // The meeting's own REST requests trust the stand-in service as the
    // engine's do (the company's settings offer the captions).
    ASSERT_NO_FATAL_FAILURE(m.join());
    QWidget *captions = m.bar()->findChild<QWidget *>(QStringLiteral("btnSubTitle"));
    ASSERT_NE(captions, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return captions->isVisible() && captions->isEnabled(); }, 30000))
        << "the bar never showed its Captions button";
    QTest::mouseClick(captions, Qt::LeftButton, {}, captions->rect().center());
    const auto subscriptions = [&] {
        std::vector<testsupport::HttpRequest> found;
        for (const testsupport::HttpRequest &r : m.meeting.server.requests())
            if (r.path.size() > subscribe.size() &&
                r.path.compare(r.path.size() - subscribe.size(), subscribe.size(), subscribe) == 0)
                found.push_back(r);
        return found;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !subscriptions().empty(); }, 30000))
        << "no speech-to-text subscription reached the service";
    const QJsonObject body =
        QJsonDocument::fromJson(QByteArray::fromStdString(subscriptions().front().body)).object();
    EXPECT_EQ(body.value("type").toString().toStdString(), "audioToText");
    // The meeting the program entered (testsupport::LoopbackMeeting), by the
    // number the service knows it by.
    EXPECT_EQ(body.value("confId").toString().toStdString(), "8001");
}

// The process's first meeting offers the Captions button only where the
// company's settings switch captions on (each test a process of its own: its
// meeting is the process's first).
static void expectFirstMeetingsCaptions(int display)
{
    JoinedMeeting m;
    m.companyCaptions = display;
    ASSERT_NO_FATAL_FAILURE(m.enter());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.askedForCompanySettings(); }, 30000))
        << "the engine never asked for the company's settings";
    ASSERT_NO_FATAL_FAILURE(m.arrive());
    QWidget *captions = m.bar()->findChild<QWidget *>(QStringLiteral("btnSubTitle"));
    ASSERT_NE(captions, nullptr);
    EXPECT_EQ(captions->isVisibleTo(m.bar()), display != 0);
}

TEST(MeetingBarWiring, TheFirstMeetingHasNoCaptionsWhereTheCompanySwitchesThemOff)
{
    expectFirstMeetingsCaptions(0);
}

TEST(MeetingBarWiring, TheFirstMeetingOffersCaptionsWhereTheCompanySwitchesThemOn)
{
    expectFirstMeetingsCaptions(1);
}

// Settings the service answers once the meeting runs (a later answer of
// its, here to the meeting's asking again) change what the window offers
// there and then.
TEST(MeetingBarWiring, CompanySettingsArrivingInTheMeetingOfferTheCaptions)
{
    JoinedMeeting m;
    m.companyCaptions = 0;
    ASSERT_NO_FATAL_FAILURE(m.enter());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.askedForCompanySettings(); }, 30000))
        << "the engine never asked for the company's settings";
    ASSERT_NO_FATAL_FAILURE(m.arrive());
    QWidget *captions = m.bar()->findChild<QWidget *>(QStringLiteral("btnSubTitle"));
    ASSERT_NE(captions, nullptr);
    EXPECT_FALSE(captions->isVisibleTo(m.bar()));

    m.serveCompanyCaptions(1);
    rudvane::RRoomControlMgr *room = m.engine->param()->roomControlMgr;
    ASSERT_NE(room, nullptr);
    room->reqCommonInfo(rudvane::RRCommonType(0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return captions->isVisibleTo(m.bar()); }, 30000))
        << "the arriving settings never offered the captions";
}
