// A meeting's way in and out as the user meets it, through Jolvern's own
// set-up joined to a loopback meeting: the joining page's Cancel of an entry
// under way, the leave panel's leave while the user shares, the chair's move
// of the user into the waiting area and back, the participants panel's "Make
// host", and the renames and moves the chat hears of.
#include "meetingui/chat/GIRChatMainWidget.h"
#include "meetingui/chat/GIRChatTextEdit.h"
#include "meetingui/chat/RRtcChatListView.h"
#include "meetingui/chat/RSubTitleLabel.h"
#include "meetingui/chat/SubTitleSetting.h"
#include "meetingui/layout/LayoutOptionTab.h"
#include "meetingui/layout/LurmontComponent.h"
#include "meetingui/layout/MeetLayoutWidget.h"
#include "meetingui/mainwindow/IMeetingInfoDisplay.h"
#include "meetingui/mainwindow/RMainControlBarWidget.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RPanelLeaveMeeting.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "meetingui/mainwindow/RTransitionWidget.h"
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RParticipantEvent.h"
#include "meetingui/meetingcore/RRtcFacade.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "meetingui/participants/RPanelAttendeeMenu.h"
#include "meetingui/participants/RPanelAttendeesManage.h"
#include "meetingui/presenters/RMainScreenBusiness.h"
#include "meetingui/settings/RVideoCtrPTZWidget.h"
#include "meetingui/sharewindow/PelmarkShareBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharewindow/PelmarkShareMoreBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareWindow.h"
#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipWidget.h"
#include "platform/guikit/RWaitTransitionWidget.h"
#include "platform/guikit/ZQTipNewWidget.h"
#include "programs/meeting/tests/JoinedMeeting.h"
#include "render/RRazUvodaRender.h"
#include "rtcbusiness/meeting/facade/RRScreenShareMgr.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "testsupport/GtestWait.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>

using meetingtest::iconOf;
using meetingtest::JoinedMeeting;
using Zq::RDaveVOPresenter::RDaveVOContext;
using Zq::RDaveVOView::RMainWindow;

// Qt's offscreen platform plugin keeps its screen objects past the
// application's end; that is the plugin's, not ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

namespace {

constexpr int kWait = testsupport::kWaitLimitMs;
constexpr std::chrono::seconds kCallServerWait(30);
constexpr std::uint32_t kAdaSuid = 9001;
constexpr std::uint32_t kBoSuid = 9002;
// The service's answer to a join while the meeting's host has not started
// it: the library queues and tries again.
constexpr std::int32_t kHostNotStarted = 0xd0000;
// The service's join answer of the loopback meeting (room 8001 on the call
// server of 127.0.0.1).
const char *const kJoinReply =
    R"({"isSuccess": true, "daveVod": "5001", "isAudient": "0", "userType": "1",
      "askForPresidiumStatus": "0", "paasToken": "PAAS-TOKEN",
      "conference": {"confId": "900000000001", "thirdConfId": "8001", "confName": "weekly",
        "confPwd": "", "mcAddr": "2130706433", "mcIpPort": "127.0.0.1:7000",
        "relayMcInfos": ["127.0.0.1:7000:1"], "relatedCompanys": [], "relayServer": [],
        "stServer": [], "casList": [], "hasStarted": "1", "MTU": "1100", "userCorpId": "33",
        "audioEnable": "1", "videoEnable": "1", "encryptAlg": "0", "mediaGroupId": 0,
        "level": 0}})";

void press(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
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

// Where the first of these commands reached the call server, or -1.
int firstIndexOf(const std::vector<std::string> &names)
{
    const std::vector<IFOSTREL::LoopbackCommand> commands = callServer()->commands();
    for (std::size_t i = 0; i < commands.size(); ++i)
        for (const std::string &name : names)
            if (commands[i].name == name)
                return static_cast<int>(i);
    return -1;
}

// Holds the service's answer to the join until released (at most the
// wait limit): the room is being entered meanwhile.
struct HeldJoin
{
    std::atomic<bool> asked{false};
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
};

// The call server's id of the meeting, from the commands it was sent.
std::uint64_t conferenceId()
{
    for (const IFOSTREL::LoopbackCommand &c : callServer()->commands())
        if (c.confid != 0)
            return c.confid;
    return 0;
}

// The call server announces a roll call of the own terminal (or its end).
void ownRollCall(bool running)
{
    const std::uint64_t confid = conferenceId();
    const std::int32_t own = callServer()->ownTermId();
    callServer()->inject([confid, own, running](IFOSTREL::IFostrelInfoSink &s) {
        s.OnIndTerConfRollCallState(confid, own, running, false, own, IFOSTREL::ReasonInfo());
    });
}

// The library has put its entry down and takes a new one.
bool entryOver()
{
    const RDaveVOContext &context = RDaveVOContext::instance();
    return !context.isJoiningRoom() && !context.isInMeeting() &&
           Zq::RDaveVOPresenter::createRtcFacade()->canEnter().bSuccess;
}

QPushButton *cancelOf(RMainWindow *window)
{
    return window->transitionPage()->findChild<QPushButton *>(QStringLiteral("pushButton_cannel"));
}

} // namespace

// The joining page's Cancel while the room is being entered: the host hears
// that the join was not made, the window goes, the library stops entering
// (and leaves what it entered), and the next join goes in as any.
TEST(MeetingFlow, TheJoiningPagesCancelEndsTheEntryUnderWay)
{
    enum class Hold { ServiceJoin, Queue };
    const struct
    {
        const char *name;
        Hold hold;
    } cases[] = {
        {"while the service answers the join", Hold::ServiceJoin},
        {"while the service makes the user queue", Hold::Queue},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Shared with the service's thread, which may still hold it when a
        // failed check ends the case.
        const auto held = std::make_shared<HeldJoin>();
        JoinedMeeting m;
        // Released before the meeting closes, whatever the case's end.
        const auto releaseAtEnd = qScopeGuard([held] {
            try {
                held->release.set_value();
            } catch (const std::future_error &) {
            }
        });
        ASSERT_NO_FATAL_FAILURE(m.enter());
        RMainWindow *window = m.ui->meetingWindow();
        if (c.hold == Hold::ServiceJoin) {
            // Once released, the service lets the user in: the library goes
            // on to the call server, which admits the terminal.
            m.meeting.server.route("POST", "/api/v3/conference/joinmeeting",
                                   [held](const testsupport::HttpRequest &) {
                                       held->asked = true;
                                       held->released.wait_for(std::chrono::milliseconds(kWait));
                                       return testsupport::HttpResponse::json(kJoinReply);
                                   });
        } else {
            ASSERT_NE(callServer(), nullptr);
            callServer()->failNextJoins(1000, kHostNotStarted);
        }
        ASSERT_NO_FATAL_FAILURE(meetingtest::showAtStartSize(window));
        const int answeredBefore = m.meeting.answers.answered;
        m.meeting.joinRoom();
        if (c.hold == Hold::ServiceJoin) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return held->asked.load(); }, kWait))
                << "the join never reached the service";
        } else {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return window->transitionPage()->tipText() ==
                           QStringLiteral("You are queuing up to enter the meeting room, please "
                                          "wait a minute");
                },
                kWait))
                << "the joining page never said that the user queues";
        }
        ASSERT_EQ(window->currentPage(), 0);
        QPushButton *cancel = cancelOf(window);
        ASSERT_NE(cancel, nullptr);
        ASSERT_TRUE(cancel->isVisible()) << "the joining page offers no Cancel";
        press(cancel);
        // The host hears its join answered as not made.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return m.meeting.answers.answered > answeredBefore; }, kWait));
        EXPECT_FALSE(window->isVisible()) << "the window stayed after the Cancel";
        try {
            held->release.set_value();
        } catch (const std::future_error &) {
        }
        EXPECT_TRUE(QTest::qWaitFor(entryOver, kWait))
            << "the library went on entering the room: joining "
            << RDaveVOContext::instance().isJoiningRoom() << ", in the meeting "
            << RDaveVOContext::instance().isInMeeting();
        EXPECT_EQ(m.meeting.answers.joined, 0) << "the cancelled join went into the meeting";
        EXPECT_NE(window->currentPage(), 3);
        EXPECT_FALSE(window->isVisible());

        // The next join goes in.
        m.meeting.server.route("POST", "/api/v3/conference/joinmeeting",
                               testsupport::HttpResponse::json(kJoinReply));
        callServer()->failNextJoins(0);
        m.driver->onEntering(QStringLiteral("8001"));
        m.meeting.joinRoom();
        EXPECT_TRUE(QTest::qWaitFor([&] { return m.meeting.answers.joined == 1; }, kWait))
            << "the join after the Cancel was not made";
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return RDaveVOContext::instance().isInMeeting(); }, kWait));
    }
}

// The leave panel's leave while the user shares a screen: the share ends
// before the room is left, and the window goes.
TEST(MeetingFlow, TheLeavePanelsLeaveEndsTheOwnShareBeforeTheRoom)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen());
    RMainWindow *window = m.ui->meetingWindow();
    callServer()->clearCommands();
    press(window->leaveButton());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window->leavePanel() && window->leavePanel()->isVisible(); }, kWait));
    QPushButton *leave =
        window->leavePanel()->findChild<QPushButton *>(QStringLiteral("leavemeeting"));
    ASSERT_NE(leave, nullptr);
    press(leave);
    ASSERT_TRUE(callServer()->waitFor("IndExitConf", 1, kCallServerWait))
        << "the leave never reached the call server";
    const int shareEnd = firstIndexOf({"IndAssistVideoClose", "IndSendAssistVideoRelease"});
    const int exit = firstIndexOf({"IndExitConf"});
    EXPECT_GE(shareEnd, 0) << "the share was never ended at the call server";
    EXPECT_LT(shareEnd, exit) << "the room was left before the share ended";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, kWait));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.meeting.answers.left > 0; }, kWait));
}

// The host's quit during a meeting leaves the choice to the user: the leave
// panel shows and the room is not left. Its Cancel tells the host the quit
// was cancelled and the meeting goes on; its leave leaves the room. Out of
// a meeting the module may quit at once.
TEST(MeetingFlow, TheHostsQuitDuringAMeetingAsksOnTheLeavePanel)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RMainWindow *window = m.ui->meetingWindow();
    callServer()->clearCommands();
    EXPECT_FALSE(m.engine->quitModule());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window->leavePanel() && window->leavePanel()->isVisible(); }, kWait))
        << "the quit showed no leave panel";
    QPushButton *cancel =
        window->leavePanel()->findChild<QPushButton *>(QStringLiteral("cancelmeet"));
    ASSERT_NE(cancel, nullptr);
    press(cancel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.meeting.answers.quitCancelled > 0; }, kWait))
        << "the host never heard the quit was cancelled";
    EXPECT_EQ(m.meeting.answers.left, 0);
    EXPECT_TRUE(RDaveVOContext::instance().isInMeeting());
    EXPECT_EQ(firstIndexOf({"IndExitConf"}), -1) << "the quit left the room unasked";

    EXPECT_FALSE(m.engine->quitModule());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->leavePanel()->isVisible(); }, kWait));
    QPushButton *leave =
        window->leavePanel()->findChild<QPushButton *>(QStringLiteral("leavemeeting"));
    ASSERT_NE(leave, nullptr);
    press(leave);
    ASSERT_TRUE(callServer()->waitFor("IndExitConf", 1, kCallServerWait))
        << "the leave never reached the call server";
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.meeting.answers.left > 0; }, kWait));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !RDaveVOContext::instance().isInMeeting(); }, kWait));
    EXPECT_TRUE(m.engine->quitModule());
}

// The leave panel's leave takes the meeting's side windows with the window:
// the small video window, the speaker label, the running caption with its
// settings window and the panel that steers a participant's camera do not
// stay behind on the screen.
TEST(MeetingFlow, TheLeavePanelsLeaveTakesTheMeetingsSideWindowsAlong)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RMainWindow *window = m.ui->meetingWindow();
    QWidget *small = window->smallVideoWidget();
    ASSERT_NE(small, nullptr);
    small->show();
    window->setsmallVideoWidgetSpeakerName("Ada");
    window->setVoiceWgtSpeakerName(true, "Ada");
    window->setUserSpeakisVisible(true);
    QWidget *voice = window->voiceWidget();
    ASSERT_NE(voice, nullptr);
    ASSERT_FALSE(voice->isHidden());
    // The chair sets a caption, then opens its settings again.
    window->showSubTitleSettingWidget();
    SubTitleSetting *captionSettings = window->subTitleSetting();
    ASSERT_NE(captionSettings, nullptr);
    captionSettings->textEdit()->setPlainText(QStringLiteral("Welcome"));
    press(captionSettings->applyButton());
    ASSERT_TRUE(window->subTitleLabel()->isStarted());
    window->showSubTitleSettingWidget();
    ASSERT_TRUE(captionSettings->isVisible());
    // Ada agreed to have her camera steered from here.
    window->showVideoCtrPTZWidget(kAdaSuid);
    ASSERT_TRUE(window->ptzPanel() && window->ptzPanel()->isVisible());

    press(window->leaveButton());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window->leavePanel() && window->leavePanel()->isVisible(); }, kWait));
    press(window->leavePanel()->findChild<QPushButton *>(QStringLiteral("leavemeeting")));
    ASSERT_TRUE(callServer()->waitFor("IndExitConf", 1, kCallServerWait))
        << "the leave never reached the call server";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, kWait));
    EXPECT_TRUE(small->isHidden()) << "the small video window stayed";
    EXPECT_TRUE(voice->isHidden()) << "the speaker label stayed";
    EXPECT_FALSE(window->subTitleLabel()->isStarted()) << "the caption kept running";
    EXPECT_TRUE(window->subTitleLabel()->isHidden());
    EXPECT_FALSE(captionSettings->isVisible()) << "the caption's settings stayed open";
    EXPECT_TRUE(window->ptzPanel()->isHidden()) << "the camera-control panel stayed";
}

// The leave panel's leave and end while the chair steers the own camera and
// has the meeting's information open: the control is released and the
// information goes with the meeting.
TEST(MeetingFlow, LeavingOrEndingReleasesTheCameraControlAndTheInformation)
{
    for (const char *button : {"leavemeeting", "endmeeting"}) {
        SCOPED_TRACE(button);
        JoinedMeeting m;
        ASSERT_NO_FATAL_FAILURE(m.join());
        RMainWindow *window = m.ui->meetingWindow();
        const int self = RDaveVOContext::instance().localUserId();
        window->startCameraControl(static_cast<std::uint64_t>(self), 0);
        ASSERT_TRUE(window->ptzPanel() && window->ptzPanel()->isVisible());
        ASSERT_EQ(window->ptzState(static_cast<std::uint64_t>(self)), 1);
        auto *title = window->titleBar()->findChild<QWidget *>(QStringLiteral("meetingTitle"));
        ASSERT_NE(title, nullptr);
        press(title);
        QWidget *info = window->meetingInfoDisplay();
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return info->isVisible(); }, kWait));

        press(window->leaveButton());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return window->leavePanel() && window->leavePanel()->isVisible(); }, kWait));
        auto *choice = window->leavePanel()->findChild<QPushButton *>(QString::fromUtf8(button));
        ASSERT_NE(choice, nullptr);
        press(choice);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, kWait));
        EXPECT_EQ(window->ptzState(static_cast<std::uint64_t>(self)), 0)
            << "the camera control outlived the meeting";
        EXPECT_TRUE(info->isHidden()) << "the meeting's information stayed open";
    }
}

// A press in the meeting window away from the open meeting information
// puts it away when the button comes up; a press on the title that opened
// it does not.
TEST(MeetingFlow, APressOutsideTheMeetingInformationPutsItAway)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RMainWindow *window = m.ui->meetingWindow();
    auto *title = window->titleBar()->findChild<QWidget *>(QStringLiteral("meetingTitle"));
    ASSERT_NE(title, nullptr);
    press(title);
    QWidget *info = window->meetingInfoDisplay();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return info->isVisible(); }, kWait));
    const QPoint onTitle = title->mapTo(window, title->rect().center());
    QTest::mousePress(window, Qt::LeftButton, {}, onTitle);
    QTest::mouseRelease(window, Qt::LeftButton, {}, onTitle);
    EXPECT_TRUE(info->isVisible()) << "a press on the title put the information away";
    const QPoint away(window->width() / 2, window->height() - 5);
    QTest::mousePress(window, Qt::LeftButton, {}, away);
    EXPECT_TRUE(info->isVisible()) << "the information went before the button came up";
    QTest::mouseRelease(window, Qt::LeftButton, {}, away);
    EXPECT_FALSE(info->isVisible()) << "a press away from the information left it open";
}

// Moved to the waiting area, the user no longer has the meeting's
// information open over the waiting page.
TEST(MeetingFlow, TheWaitingAreaPutsTheMeetingInformationAway)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RMainWindow *window = m.ui->meetingWindow();
    ASSERT_NE(termOf(kAdaSuid), 0);
    callServer()->chairTransfer(termOf(kAdaSuid));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !RDaveVOContext::instance().isChair(); }, kWait));
    auto *title = window->titleBar()->findChild<QWidget *>(QStringLiteral("meetingTitle"));
    ASSERT_NE(title, nullptr);
    press(title);
    QWidget *info = window->meetingInfoDisplay();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return info->isVisible(); }, kWait));
    callServer()->moveOwnToWaitingArea();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->currentPage() == 1; }, kWait));
    EXPECT_FALSE(info->isVisible()) << "the meeting's information stayed over the waiting page";
}

// The user starts sharing while Ada's request to steer the user's camera
// and the chair's caption are on the window: the window goes for the share,
// and the request and the caption go with it.
TEST(MeetingFlow, SharingTakesTheCameraRequestAndTheCaptionAlongWithTheWindow)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RMainWindow *window = m.ui->meetingWindow();
    window->showSubTitleSettingWidget();
    SubTitleSetting *captionSettings = window->subTitleSetting();
    ASSERT_NE(captionSettings, nullptr);
    captionSettings->textEdit()->setPlainText(QStringLiteral("Welcome"));
    press(captionSettings->applyButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->subTitleLabel()->isVisible(); }, kWait));
    // Ada, made host, asks to steer the user's camera.
    ASSERT_NE(termOf(kAdaSuid), 0);
    callServer()->chairTransfer(termOf(kAdaSuid));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !RDaveVOContext::instance().isChair(); }, kWait));
    window->onUserVideoControlConfirm(kAdaSuid, rudvane::eRVideoCtrlOp(0));
    ASSERT_TRUE(window->videoCtrlRequestTip() && window->videoCtrlRequestTip()->isVisible());

    ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, kWait));
    EXPECT_FALSE(window->videoCtrlRequestTip()->isVisible())
        << "the camera request stayed without its window";
    EXPECT_TRUE(window->subTitleLabel()->isHidden()) << "the caption was not put away";
}

// Escape in full screen: it leaves the full screen of the meeting, but not
// while Ada's share is on the screen.
TEST(MeetingFlow, EscapeLeavesTheFullScreenOnlyWithoutAShareOn)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RMainWindow *window = m.ui->meetingWindow();
    rudvane::RRScreenShareMgr *share = m.engine->param()->screenShareMgr;
    ASSERT_NE(share, nullptr);
    const auto escape = [&] { QTest::keyClick(window, Qt::Key_Escape); };

    window->onShowFullScreen(QSize());
    ASSERT_TRUE(window->isMainWidgetFullScreen());
    escape();
    EXPECT_FALSE(window->isMainWidgetFullScreen()) << "Escape kept the meeting's full screen";

    callServer()->botShare(termOf(kAdaSuid), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return share->getShareState() == 1; }, kWait));
    window->onShowFullScreen(QSize());
    ASSERT_TRUE(window->isMainWidgetFullScreen());
    escape();
    EXPECT_TRUE(window->isMainWidgetFullScreen()) << "Escape left the full screen of Ada's share";
    callServer()->botShare(termOf(kAdaSuid), false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return share->getShareState() == 0; }, kWait));
    escape();
    EXPECT_FALSE(window->isMainWidgetFullScreen()) << "Escape kept the full screen after the share";
}

// The chair moves the user into the waiting area: the user's share ends,
// the meeting's page and panels go and the waiting page shows; let in
// again, the user is back on the main page.
TEST(MeetingFlow, AUserTheChairMovesToTheWaitingAreaWaitsThereAndComesBack)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RMainWindow *window = m.ui->meetingWindow();
    RDaveVOContext &context = RDaveVOContext::instance();
    // Ada takes the chair: only a participant who is not the chair is moved.
    ASSERT_NE(termOf(kAdaSuid), 0);
    callServer()->chairTransfer(termOf(kAdaSuid));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !context.isChair(); }, kWait));
    ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen());
    QWidget *shareBar = m.ui->shareWindow()->shareBar()->controlToolbar();
    // The participants panel open, as the user may have it.
    m.ui->participants.showAttendeeWidget();
    QWidget *panel = m.ui->participants.panel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, kWait));

    const auto barButtons = [&] {
        std::vector<std::string> shown;
        for (RGraphicButton *b : m.bar()->findChildren<RGraphicButton *>())
            if (!b->isHidden())
                shown.push_back(b->objectName().toStdString());
        std::sort(shown.begin(), shown.end());
        return shown;
    };
    // The bar has followed the change of chair: the captions' permission
    // arrow is the chair's.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            auto *arrow = m.bar()->findChild<RGraphicButton *>(QStringLiteral("btnSubtitleMore"));
            return !arrow || arrow->isHidden();
        },
        kWait));
    const std::vector<std::string> buttonsBefore = barButtons();

    callServer()->clearCommands();
    callServer()->moveOwnToWaitingArea();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->currentPage() == 1; }, kWait))
        << "the window stayed on page " << window->currentPage();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->waitPage()->tipInfo().contains(QStringLiteral("Weekly review")))
        << window->waitPage()->tipInfo().toStdString();
    EXPECT_TRUE(callServer()->waitFor("IndAssistVideoClose", 1, kCallServerWait) ||
                callServer()->count("IndSendAssistVideoRelease") > 0)
        << "the share went on from the waiting area";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shareBar->isVisible(); }, kWait));
    EXPECT_FALSE(panel->isVisible()) << "the participants panel stayed over the waiting page";
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.engine->mainRender()->rects().empty(); }, kWait))
        << "the room's tiles stayed while waiting";

    // Let in again through the main room.
    callServer()->admitThroughGroupRoom(0, 0, "main");
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->currentPage() == 3; }, kWait))
        << "back in the room, the window shows page " << window->currentPage();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return context.isInMeeting(); }, kWait));
    // The tiles of the user and the two peers are drawn again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.engine->mainRender()->rects().size() == 3; }, kWait))
        << m.engine->mainRender()->rects().size() << " tiles back in the room";
    // And the control bar offers what it offered before, once the room's
    // reports that follow the admission (the roles, the captions' state)
    // have reached it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return barButtons() == buttonsBefore; }, kWait))
        << ::testing::PrintToString(barButtons()) << " against "
        << ::testing::PrintToString(buttonsBefore);
}

// "Make host" in the participants panel takes the checks of the window's
// own menu: with the waiting room on, the chair is asked first, and the
// waiting room closes before the chair passes.
TEST(MeetingFlow, TheParticipantsPanelsMakeHostAsksBeforeTheHandOver)
{
    const struct
    {
        const char *name;
        bool rollCall;
        bool waitingRoom;
        bool allow;
    } cases[] = {
        {"during a roll call: refused", true, false, false},
        {"no waiting room: at once", false, false, false},
        {"waiting room, its people let in", false, true, true},
        {"waiting room, its people refused", false, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        JoinedMeeting m;
        ASSERT_NO_FATAL_FAILURE(m.join());
        RMainWindow *window = m.ui->meetingWindow();
        rudvane::RRoomControlMgr *room = m.engine->param()->roomControlMgr;
        ASSERT_NE(room, nullptr);
        if (c.waitingRoom) {
            rudvane::RWaitAreaState on;
            on.bEnableWaiting = true;
            ASSERT_TRUE(room->SetWaitAreaEnable(on).bSuccess);
            // At the call server before the press: its command is not the
            // one the hand-over sends.
            ASSERT_TRUE(callServer()->waitFor("SetCallWaitingState", 1, kCallServerWait));
            ASSERT_TRUE(QTest::qWaitFor([&] { return room->getEnableWaitArea(); }, kWait));
        }
        if (c.rollCall) {
            ownRollCall(true);
            ASSERT_TRUE(QTest::qWaitFor([&] { return room->getIsRollCallIng(); }, kWait));
            // The roll call's own notice first, which the refusal's replaces.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return window->tipDialog() && window->tipDialog()->isVisible() &&
                           window->tipDialog()->tipMessage().startsWith(
                               QStringLiteral("Roll call has begun"));
                },
                kWait));
        }
        m.ui->participants.showAttendeeWidget();
        Zq::RDaveVOView::RPanelAttendeesManage *panel = m.ui->participants.panel();
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, kWait));
        m.ui->participants.slot_showMoreMenu(kAdaSuid);
        Zq::RDaveVOView::RPanelAttendeeMenu *menu = panel->attendeeMenu();
        ASSERT_NE(menu, nullptr);
        QPushButton *makeHost = menu->button(Zq::RDaveVOView::eAttendeeAction_SetAsMaster);
        ASSERT_NE(makeHost, nullptr);
        callServer()->clearCommands();
        press(makeHost);
        if (c.rollCall) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return window->tipDialog() && window->tipDialog()->isVisible(); }, kWait));
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return window->tipDialog()->tipMessage() ==
                           QStringLiteral("Roll call, please hold on");
                },
                kWait))
                << window->tipDialog()->tipMessage().toStdString();
            ASSERT_TRUE(callServer()->drain(kCallServerWait));
            EXPECT_EQ(callServer()->count("MasterTransfer"), 0)
                << "the chair passed in a roll call";
            EXPECT_TRUE(RDaveVOContext::instance().isChair());
            continue;
        }
        if (c.waitingRoom) {
            RTipWidget *tip = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    tip = window->findChild<RTipWidget *>(QStringLiteral("chairTransferTip"));
                    return tip && tip->isVisible();
                },
                kWait))
                << "the chair was not asked about the waiting room";
            ASSERT_TRUE(callServer()->drain(kCallServerWait));
            EXPECT_EQ(callServer()->count("MasterTransfer"), 0)
                << "the chair passed before the question was answered";
            press(tip->otherWidgetButton(c.allow ? 0 : 1));
            ASSERT_TRUE(callServer()->waitFor("SetCallWaitingState", 1, kCallServerWait));
        }
        ASSERT_TRUE(callServer()->waitFor("MasterTransfer", 1, kCallServerWait))
            << "the chair never passed";
        if (c.waitingRoom) {
            EXPECT_LT(firstIndexOf({"SetCallWaitingState"}), firstIndexOf({"MasterTransfer"}));
            for (const IFOSTREL::LoopbackCommand &command : callServer()->commands())
                if (command.name == "SetCallWaitingState") {
                    EXPECT_EQ(command.num("biscallwaiting"), 0);
                    EXPECT_EQ(command.num("ballallow"), c.allow ? 1 : 0);
                }
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !RDaveVOContext::instance().isChair(); }, kWait));
    }
}

// A participant's new name reaches the chat's members, and a participant
// the chair moves to the waiting area is no longer one of them.
TEST(MeetingFlow, TheChatFollowsRenamesAndMovesToTheWaitingArea)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    m.ui->chat.showChatWindow();
    GIRChatMainWidget *chat = m.ui->chat.dialog();
    ASSERT_NE(chat, nullptr);
    const auto row = [&](std::uint32_t suid) { return chat->memberList()->indexBySuid(int(suid)); };
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return row(kAdaSuid).isValid() && row(kBoSuid).isValid(); }, kWait))
        << "the chat never listed the scene's peers";

    callServer()->botRename(termOf(kAdaSuid), "Ada Lovelace");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return row(kAdaSuid).data(Qt::DisplayRole).toString() == "Ada Lovelace"; }, kWait))
        << "the chat still names her "
        << row(kAdaSuid).data(Qt::DisplayRole).toString().toStdString();

    // Bo to the waiting area, from his row's menu in the participants panel.
    m.ui->participants.showAttendeeWidget();
    Zq::RDaveVOView::RPanelAttendeesManage *panel = m.ui->participants.panel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, kWait));
    m.ui->participants.slot_showMoreMenu(kBoSuid);
    QPushButton *toWaiting =
        panel->attendeeMenu()->button(Zq::RDaveVOView::eAttendeeAction_AddWait);
    ASSERT_NE(toWaiting, nullptr);
    press(toWaiting);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::vector<std::uint32_t> waiting = callServer()->waitingBots();
            return std::find(waiting.begin(), waiting.end(), kBoSuid) != waiting.end();
        },
        kWait))
        << "the call server never moved Bo";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !row(kBoSuid).isValid(); }, kWait))
        << "Bo stays one the chat writes to from the waiting area";
    EXPECT_TRUE(row(kAdaSuid).isValid());
}

// Another participant's share carries the meeting's watermark with the
// user's name: the user's new name takes its place at once.
TEST(MeetingFlow, TheUsersNewNameReachesTheWatermarkOfAnothersShare)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RMainWindow *window = m.ui->meetingWindow();
    rudvane::RRScreenShareMgr *share = m.engine->param()->screenShareMgr;
    rudvane::RRoomControlMgr *room = m.engine->param()->roomControlMgr;
    ASSERT_NE(share, nullptr);
    ASSERT_NE(room, nullptr);
    // Ada shares; the chair (the user) then asks for the watermark.
    callServer()->botShare(termOf(kAdaSuid), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return share->getShareState() != 0; }, kWait));
    ASSERT_TRUE(share->setScreenShareWaterMark(true).bSuccess);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            rudvane::RScreenConfig config;
            share->getScreenConfig(config);
            return config.isWaterMark;
        },
        kWait));
    const auto markText = [&] {
        return window->shareWaterMark() && window->shareWaterMark()->isVisible()
                   ? window->shareWaterMarkText()
                   : QString();
    };
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return markText().startsWith(QStringLiteral("me ")); }, kWait))
        << "Ada's share shows the watermark \"" << markText().toStdString() << "\"";

    ASSERT_TRUE(room->changeUserName("Mary").bSuccess);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return markText().startsWith(QStringLiteral("Mary ")); }, kWait))
        << "the watermark still reads \"" << markText().toStdString() << "\"";
}

// Leaving while the user's own roll call runs asks first: nothing reaches
// the call server until the user confirms.
TEST(MeetingFlow, LeavingDuringTheUsersOwnRollCallIsConfirmedFirst)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RMainWindow *window = m.ui->meetingWindow();
    rudvane::RRoomControlMgr *room = m.engine->param()->roomControlMgr;
    ownRollCall(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return room->getOwnIsRollCall(); }, kWait))
        << "the room never said the roll call is the user's";
    callServer()->clearCommands();
    press(window->leaveButton());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window->leavePanel() && window->leavePanel()->isVisible(); }, kWait));
    press(window->leavePanel()->findChild<QPushButton *>(QStringLiteral("leavemeeting")));
    RConfirmBox *box = window->rollCallConfirmBox();
    ASSERT_NE(box, nullptr) << "left without a question";
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->titleText(), QStringLiteral("Roll call"));
    ASSERT_TRUE(callServer()->drain(kCallServerWait));
    EXPECT_EQ(callServer()->count("IndExitConf"), 0) << "left before the answer";
    press(box->findChild<QPushButton *>(QStringLiteral("confirmBoxOk")));
    EXPECT_TRUE(callServer()->waitFor("IndExitConf", 1, kCallServerWait))
        << "the confirmed leave never reached the call server";
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.meeting.answers.left > 0; }, kWait));
}

// What the room says of the user's role reaches the user: the co-host role
// given and withdrawn.
TEST(MeetingFlow, TheRoomsWordOnTheUsersCoHostRoleIsTold)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RMainWindow *window = m.ui->meetingWindow();
    RDaveVOContext &context = RDaveVOContext::instance();
    ASSERT_NE(termOf(kAdaSuid), 0);
    callServer()->chairTransfer(termOf(kAdaSuid));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !context.isChair(); }, kWait));
    // The hand-over's own tip comes first: the room's record of the chair
    // changes before the window hears of it, and a tip that came after the
    // co-host's would take its place.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return window->tipDialog() && window->tipDialog()->isVisible() &&
                   window->tipDialog()->tipMessage() ==
                       QLatin1String("Host permission has been transferred!");
        },
        kWait));
    const std::uint64_t confid = conferenceId();
    const std::int32_t own = callServer()->ownTermId();
    const std::uint32_t ownSuid = static_cast<std::uint32_t>(context.localUserId());
    using Say = std::function<void(IFOSTREL::IFostrelInfoSink &)>;
    const struct
    {
        const char *name;
        Say say;
        const char *tip;
    } cases[] = {
        {"made co-host",
         [&](IFOSTREL::IFostrelInfoSink &s) { s.OnIndSetCoHosts(confid, own, 1, {ownSuid}, 1); },
         "You have been made a co-host"},
        {"co-host withdrawn",
         [&](IFOSTREL::IFostrelInfoSink &s) { s.OnIndSetCoHosts(confid, own, 2, {ownSuid}, 1); },
         "The host has withdrawn your co-host permission"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        window->hideTipWidget();
        callServer()->inject(c.say);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return window->tipDialog() && window->tipDialog()->isVisible() &&
                       window->tipDialog()->tipMessage() == QLatin1String(c.tip);
            },
            kWait))
            << "the window says \""
            << (window->tipDialog() ? window->tipDialog()->tipMessage().toStdString() : "") << "\"";
    }
    EXPECT_FALSE(context.isCoHost());
}

// Every tip the meeting shows, in order, as each comes on the screen.
struct ShownTips : QObject
{
    QStringList messages;
    ShownTips() { qApp->installEventFilter(this); }
    ~ShownTips() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *tip = qobject_cast<RTipDialog *>(watched))
                messages << tip->tipMessage();
        return false;
    }
    QStringList aboutTheCamera() const { return messages.filter(QStringLiteral("your video")); }
};

// The host opens and closes the participant's camera: the room reports the
// own camera, the camera button follows and the participant is told who did
// it. The call server sends the own button's change back as the same
// command, and the room reports that too: the own clicks say nothing of the
// host.
TEST(MeetingFlow, TheHostsCameraOperationIsToldAndTheOwnClicksAreNot)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RMainWindow *window = m.ui->meetingWindow();
    RDaveVOContext &context = RDaveVOContext::instance();
    QWidget *camera = m.ui->video.cameraButton();
    ASSERT_NE(camera, nullptr);
    auto *room = m.engine->param()->roomCallBack;
    ASSERT_NE(room, nullptr);
    ASSERT_NE(termOf(kAdaSuid), 0);
    callServer()->chairTransfer(termOf(kAdaSuid));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !context.isChair() && !context.isCoHost(); }, kWait));
    const QString on = QStringLiteral("meeting-camera");
    const QString off = QStringLiteral("meeting-camera-off");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return iconOf(camera) == on || iconOf(camera) == off; }, kWait));
    ShownTips tips;
    const auto roomReports = [&](bool open) {
        Zq::RDaveVOPresenter::RParticipantEvent event;
        event.kind = Zq::RDaveVOPresenter::RParticipantEvent::VideoState;
        event.userId = context.localUserId();
        event.state = open ? rudvane::eRDevOn : rudvane::eRDevOff;
        room->onParticipantEvent(event);
    };
    const auto ownClick = [&](bool open) {
        // A tip the click brought would come on the screen anew.
        window->hideTipWidget();
        press(camera);
        EXPECT_TRUE(QTest::qWaitFor([&] { return iconOf(camera) == (open ? on : off); }, kWait))
            << "the own click's answer never showed: " << iconOf(camera).toStdString();
        // The room's report comes back before the user clicks again.
        roomReports(open);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(iconOf(camera), open ? on : off);
    };
    const auto hostSets = [&](bool open, const char *tip) {
        window->hideTipWidget();
        roomReports(open);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return window->tipDialog() && window->tipDialog()->isVisible() &&
                       window->tipDialog()->tipMessage() == QLatin1String(tip);
            },
            kWait))
            << "open " << open << ": the window says \""
            << (window->tipDialog() ? window->tipDialog()->tipMessage().toStdString() : "") << "\"";
        EXPECT_TRUE(QTest::qWaitFor([&] { return iconOf(camera) == (open ? on : off); }, kWait))
            << "open " << open << ": the camera button shows " << iconOf(camera).toStdString();
    };
    if (iconOf(camera) == off)
        ownClick(true);
    ownClick(false);
    hostSets(true, "The host has turned on your video");
    hostSets(false, "The host has turned off your video");
    ownClick(true);
    ownClick(false);
    hostSets(true, "The host has turned on your video");
    EXPECT_EQ(tips.aboutTheCamera().join(QStringLiteral(" | ")).toStdString(),
              "The host has turned on your video | The host has turned off your video | "
              "The host has turned on your video")
        << "shown: " << tips.messages.join(QStringLiteral(" | ")).toStdString();
}

// The layout window's Chairman and Synchronous tabs, as the program sets the
// window up: the chosen mode is the meeting context's, which the video
// menu of a chair-controlled meeting reads.
TEST(MeetingFlow, TheLayoutWindowsChairmanTabReachesTheMeetingContext)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    auto *layout = dynamic_cast<Zq::RDaveVOView::LurmontComponent *>(m.engine->param()->layoutView);
    ASSERT_NE(layout, nullptr);
    MeetLayoutWidget *window = layout->layoutWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(RDaveVOContext::instance().isHostLayoutMode());
    window->modeTab()->hostButton()->click();
    EXPECT_TRUE(window->hostMode());
    EXPECT_TRUE(RDaveVOContext::instance().isHostLayoutMode())
        << "the chairman tab stayed the window's own";
    window->modeTab()->syncButton()->click();
    EXPECT_FALSE(RDaveVOContext::instance().isHostLayoutMode());
    window->modeTab()->hostButton()->click();
    ASSERT_TRUE(RDaveVOContext::instance().isHostLayoutMode());
    // The presenter's reset of the modes clears it too.
    layout->resetLayoutActive();
    EXPECT_FALSE(RDaveVOContext::instance().isHostLayoutMode());
}

// While the chair shares, the share window's more menu stands in for the
// meeting window's host menu: the room locked or unlocked at the call
// server turns its lock entry to the other action.
TEST(MeetingFlow, TheRoomsLockReachesTheSharingChairsMoreMenu)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    ASSERT_NO_FATAL_FAILURE(m.shareFirstScreen());
    Zq::RDaveVOView::PelmarkShareMoreBarWidget *more =
        m.ui->shareWindow()->shareBar()->moreWidget();
    QPushButton *lock = more->button(RIMeetingShareControlView::eShareControl_LockMeeting);
    ASSERT_NE(lock, nullptr);
    const std::uint64_t confid = conferenceId();
    const std::int32_t own = callServer()->ownTermId();
    const struct
    {
        bool locked;
        const char *entry;
    } cases[] = {{true, "Unlock Meeting"}, {false, "Lock Meeting"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        callServer()->inject([confid, own, locked = c.locked](IFOSTREL::IFostrelInfoSink &s) {
            s.OnIndChairLockConf(confid, own, locked);
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return lock->text() == QLatin1String(c.entry); }, kWait))
            << "the entry reads \"" << lock->text().toStdString() << "\"";
    }
}

// The chair's forced mute as the call server announces it, and its end: a
// participant whose microphone is off loses the Microphone button and gets
// "Raise Hand" in its place while it holds, and gets his Microphone back,
// and no hand to raise, when it is lifted.
TEST(MeetingFlow, TheChairsForcedMuteTakesTheMicrophoneAndItsEndGivesItBack)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RDaveVOContext &context = RDaveVOContext::instance();
    ASSERT_NE(termOf(kAdaSuid), 0);
    callServer()->chairTransfer(termOf(kAdaSuid));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !context.isChair(); }, kWait));
    RGraphicButton *mic = m.ui->audio.muteButton();
    RGraphicButton *hand = m.ui->handup.handupButton();
    ASSERT_NE(mic, nullptr);
    ASSERT_NE(hand, nullptr);
    QUENLOR_WAIT_UNTIL(!mic->isHidden() && mic->isEnabled() && hand->isHidden());
    // The user's own microphone off, as he clicks it.
    if (m.ui->audio.micState() != zqview::Mic_Mute) {
        press(mic);
        QUENLOR_WAIT_UNTIL(m.ui->audio.micState() == zqview::Mic_Mute);
    }

    const std::uint64_t confid = conferenceId();
    const std::int32_t chair = termOf(kAdaSuid);
    for (const bool forced : {true, false}) {
        SCOPED_TRACE(forced ? "forced" : "lifted");
        callServer()->inject([confid, chair, forced](IFOSTREL::IFostrelInfoSink &s) {
            s.OnIndForceMute(confid, chair, forced);
        });
        QUENLOR_EXPECT_WAIT_UNTIL(context.isForceMute() == forced);
        // On the bar or off it (the bar puts itself away when left alone).
        QUENLOR_EXPECT_WAIT_UNTIL(mic->isHidden() == forced && hand->isHidden() != forced);
        EXPECT_EQ(mic->isHidden(), forced) << "the Microphone button";
        EXPECT_EQ(hand->isHidden(), !forced) << "the hand-up button";
    }
    EXPECT_TRUE(mic->isEnabled());
    EXPECT_EQ(m.ui->audio.micState(), zqview::Mic_Mute);
}

// The participants panel's own hand button under the chair's forced mute,
// as the call server announces it: a participant whose microphone is off
// may raise a hand while it holds, and has none to raise in an open room,
// before it or after it is lifted, whatever the room tells in between.
TEST(MeetingFlow, TheForcedMuteGivesAndTakesThePanelsHandButton)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RDaveVOContext &context = RDaveVOContext::instance();
    ASSERT_NE(termOf(kAdaSuid), 0);
    callServer()->chairTransfer(termOf(kAdaSuid));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !context.isChair(); }, kWait));
    RGraphicButton *mic = m.ui->audio.muteButton();
    ASSERT_NE(mic, nullptr);
    QUENLOR_WAIT_UNTIL(!mic->isHidden() && mic->isEnabled());
    if (m.ui->audio.micState() != zqview::Mic_Mute) {
        press(mic);
        QUENLOR_WAIT_UNTIL(m.ui->audio.micState() == zqview::Mic_Mute);
    }
    m.ui->participants.showAttendeeWidget();
    Zq::RDaveVOView::RPanelAttendeesManage *panel = m.ui->participants.panel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, kWait));
    auto *hand = panel->findChild<QPushButton *>(QStringLiteral("btnHandup"));
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->isHidden()) << "a hand to raise in an open room";

    const std::uint64_t confid = conferenceId();
    const std::int32_t chair = termOf(kAdaSuid);
    for (const bool forced : {true, false}) {
        SCOPED_TRACE(forced ? "forced" : "lifted");
        callServer()->inject([confid, chair, forced](IFOSTREL::IFostrelInfoSink &s) {
            s.OnIndForceMute(confid, chair, forced);
        });
        QUENLOR_EXPECT_WAIT_UNTIL(context.isForceMute() == forced);
        QUENLOR_EXPECT_WAIT_UNTIL(hand->isHidden() != forced);
        // The panel shown again refreshes its state from the room's.
        panel->hide();
        m.ui->participants.showAttendeeWidget();
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, kWait));
        EXPECT_EQ(hand->isHidden(), !forced);
        EXPECT_EQ(hand->text(), QStringLiteral("Hands"));
    }
}

// The chair's answer to the user's raised hand reaches the user: the
// participants panel's hand button is a raise-hand button again and the
// window says the answer, whichever it was.
TEST(MeetingFlow, TheChairsAnswerToTheUsersRaisedHandIsTold)
{
    const struct
    {
        const char *name;
        bool agree;
        const char *tip;
    } cases[] = {
        {"agreed", true, "The moderator has agreed to raise his hand"},
        {"refused", false, "The moderator has refused to raise his hand"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        JoinedMeeting m;
        ASSERT_NO_FATAL_FAILURE(m.join());
        RMainWindow *window = m.ui->meetingWindow();
        RDaveVOContext &context = RDaveVOContext::instance();
        // Only a participant who is not the chair raises a hand.
        ASSERT_NE(termOf(kAdaSuid), 0);
        callServer()->chairTransfer(termOf(kAdaSuid));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !context.isChair(); }, kWait));
        // The window's own word on the change first, which the answer's
        // replaces.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return window->tipDialog() && window->tipDialog()->isVisible() &&
                       window->tipDialog()->tipMessage() ==
                           QStringLiteral("Host permission has been transferred!");
            },
            kWait));
        m.ui->participants.showAttendeeWidget();
        Zq::RDaveVOView::RPanelAttendeesManage *panel = m.ui->participants.panel();
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, kWait));
        auto *hand = panel->findChild<QPushButton *>(QStringLiteral("btnHandup"));
        ASSERT_NE(hand, nullptr);
        // A hand is raised to ask for the word the room's forced mute holds.
        const std::uint64_t room = conferenceId();
        const std::int32_t chair = termOf(kAdaSuid);
        callServer()->inject(
            [room, chair](IFOSTREL::IFostrelInfoSink &s) { s.OnIndForceMute(room, chair, true); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return hand->isVisible(); }, kWait));
        press(hand);
        ASSERT_TRUE(callServer()->waitFor("HandUp", 1, kCallServerWait));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return hand->text() == QStringLiteral("Cancel a show of hands"); }, kWait))
            << "the raised hand never showed: " << hand->text().toStdString();
        window->hideTipWidget();
        const std::uint64_t confid = conferenceId();
        const std::int32_t own = callServer()->ownTermId();
        const bool agree = c.agree;
        callServer()->inject([confid, own, agree](IFOSTREL::IFostrelInfoSink &s) {
            s.OnIndPermissionTerRaiseHand(confid, own, agree);
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return hand->text() == QStringLiteral("Hands"); }, kWait))
            << "the panel still shows the hand raised: " << hand->text().toStdString();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return window->tipDialog() && window->tipDialog()->isVisible() &&
                       window->tipDialog()->tipMessage() == QLatin1String(c.tip);
            },
            kWait))
            << "the window says \""
            << (window->tipDialog() ? window->tipDialog()->tipMessage().toStdString() : "") << "\"";
    }
}

// A start the host asks for as a projection: the meeting window's title
// says a screen is being shared, not which room.
TEST(MeetingFlow, AProjectionsStartTitlesTheWindowWithTheShare)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.enter());
    RMainWindow *window = m.ui->meetingWindow();
    auto *title = window->titleBar()->findChild<QLabel *>(QStringLiteral("labelTitle"));
    ASSERT_NE(title, nullptr);
    zqpaas::RoomConfiguration room;
    room.userName = "me";
    room.isProScreen = true;
    m.engine->startRoom("8001", room);
    const QString sharing = Zq::RDaveVOPresenter::RMainScreenBusiness::tr("屏幕共享中......");
    EXPECT_TRUE(QTest::qWaitFor([&] { return title->text() == sharing; }, kWait))
        << "the title reads \"" << title->text().toStdString() << "\"";
}

// The host's leave: once the room confirms it, the meeting window and the
// windows of the meeting's panels go, and the host is told.
TEST(MeetingFlow, TheHostsLeavePutsTheMeetingsWindowsAway)
{
    JoinedMeeting m;
    ASSERT_NO_FATAL_FAILURE(m.join());
    RMainWindow *window = m.ui->meetingWindow();
    m.ui->participants.showAttendeeWidget();
    QWidget *panel = m.ui->participants.panel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, kWait));
    m.engine->leaveRoom();
    ASSERT_TRUE(callServer()->waitFor("IndExitConf", 1, kCallServerWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.meeting.answers.left > 0; }, kWait));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, kWait))
        << "the participants panel stayed after the leave";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, kWait))
        << "the meeting window stayed after the leave";
}
