// The chair's caption as Jolvern wires it, in one process: the meeting
// window registered with the real meeting engine over the RTC library's
// facade, joined through a local HTTPS stand-in on the loopback call. What
// the host applies in the window's dialog reaches the call server with its
// style; what a peer's chair sets comes back as the room's indication and
// shows over the window until that chair takes it away; a participant who
// is no longer a host is told, and nothing reaches the call server.
#include "meetingui/chat/GIRChatTextEdit.h"
#include "meetingui/chat/RSubTitleLabel.h"
#include "meetingui/chat/SubTitleSetting.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/meetingcore/RRtcRoomCallBack.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/guikit/RTipDialog.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "testsupport/LoopbackMeeting.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::LoopbackMeeting;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::RRtcRoomCallBack;
using Zq::RDaveVOPresenter::ZQPaasEngineImpl;
using Zq::RDaveVOView::RMainWindow;

// Qt's offscreen platform plugin keeps its screen objects past the
// application's end; that is the plugin's, not ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

TEST(CaptionWiring, TheHostsCaptionReachesTheCallServerAndAPeersComesBack)
{
    LoopbackMeeting meeting;
    ASSERT_TRUE(meeting.dir.isValid());
    meeting.stage(R"({"*": {"entry": "admit", "peers": [
             {"suid": 9001, "name": "Ada", "camera": false}]}})");

    RMainWindow window;
    Param views;
    views.mainWindowView = &window;
    ZQPaasEngineImpl *engine = meeting.open(views);
    ASSERT_TRUE(engine->initialize(meeting.configuration()));
    meeting.joinRoom();
    ASSERT_TRUE(QTest::qWaitFor([&] { return meeting.answers.answered > 0; }, 30000));
    ASSERT_EQ(meeting.answers.joined, 1);
    rudvane::RRoomControlMgr *control = engine->param()->roomControlMgr;
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return control->getIsChair(); }, 30000))
        << "the room's opener is not its chair";
    IFOSTREL::LoopbackFostrel *mc = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(mc, nullptr);
    int adaTerm = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const IFOSTREL::TermRecord &t : mc->bots())
                if (t.suid == 9001)
                    adaTerm = t.termid;
            return adaTerm != 0;
        },
        30000));

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    SubTitleSetting *dialog = window.subTitleSetting();
    RSubTitleLabel *strip = window.subTitleLabel();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(strip, nullptr);

    // Ours: applied in the dialog, the text and its style reach the call
    // server, and the room's confirmation shows it.
    window.showSubTitleSettingWidget();
    dialog->textEdit()->setPlainText(QStringLiteral("Break until ten"));
    dialog->applyButton()->click();
    ASSERT_TRUE(mc->waitFor("AddSubtitle", 1, std::chrono::seconds(30)));
    IFOSTREL::LoopbackCommand sent;
    for (const IFOSTREL::LoopbackCommand &c : mc->commands())
        if (c.name == "AddSubtitle")
            sent = c;
    EXPECT_EQ(sent.str("msg"), "Break until ten");
    const rudvane::RSubtitleInfo applied = dialog->subtitleInfo();
    EXPECT_EQ(sent.num("msgpos"), applied.iPos);
    EXPECT_EQ(sent.num("msgfontsize"), applied.iFontSize);
    EXPECT_EQ(sent.str("msgcolor"), applied.strColor);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->shownText(), QStringLiteral("Break until ten"));

    // Stopped from the dialog: the call server hears it, and the room's
    // confirmation of the stop comes back (until then a refused caption
    // would bring back the one last confirmed).
    ASSERT_NE(engine->param()->roomCallBack, nullptr);
    QSignalSpy roomStops(engine->param()->roomCallBack, &RRtcRoomCallBack::signal_RoomSubtitleStop);
    window.showSubTitleSettingWidget();
    dialog->closeButton()->click();
    ASSERT_TRUE(mc->waitFor("StopSubtitle", 1, std::chrono::seconds(30)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !strip->isVisible(); }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return roomStops.count() > 0; }, 30000));

    // No longer a host: the window is told, the call server hears nothing.
    mc->chairTransfer(adaTerm);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !control->getIsChair(); }, 30000));
    window.showSubTitleSettingWidget();
    dialog->textEdit()->setPlainText(QStringLiteral("Not mine to set"));
    dialog->applyButton()->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window.tipDialog() && window.tipDialog()->isVisible(); }, 30000));
    EXPECT_FALSE(window.tipDialog()->tipMessage().isEmpty());
    EXPECT_FALSE(strip->isVisible()) << "a refused caption stayed over the window";
    EXPECT_EQ(mc->count("AddSubtitle"), 1);

    // Theirs: Ada, the chair now, sets a caption; it arrives as the room's
    // indication and shows over the window; her stop takes it away.
    IFOSTREL::SubtitleRecord style;
    style.msgpos = 1;
    style.msgcolor = "#ff0000";
    style.msgfontsize = 2;
    style.msgbgcolor = "#000000";
    ASSERT_TRUE(mc->botAddSubtitle(adaTerm, "Lunch is served", style));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return strip->isVisible() && strip->shownText() == "Lunch is served"; }, 30000))
        << strip->shownText().toStdString();
    EXPECT_EQ(dialog->subtitleInfo().strSubtitleMsg, "Lunch is served");
    EXPECT_EQ(dialog->subtitleInfo().strColor, "#ff0000");
    ASSERT_TRUE(mc->botStopSubtitle(adaTerm));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !strip->isVisible(); }, 30000));
    EXPECT_FALSE(strip->isStarted());

    engine->leaveRoom();
    EXPECT_TRUE(QTest::qWaitFor([&] { return meeting.answers.left > 0; }, 30000));
    meeting.close();
}
