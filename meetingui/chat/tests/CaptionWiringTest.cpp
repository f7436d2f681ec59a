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
#include "meetingui/engine/RRtcFacade.h"
#include "meetingui/engine/ZQPaasEngineCallBack.h"
#include "meetingui/engine/ZQPaasEngineImpl.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "platform/callserver/LoopbackFostrel.h"
#include "platform/guikit/RTipDialog.h"
#include "rtcbusiness/facade/RRazUvodaEngine.h"
#include "rtcbusiness/facade/RRoomControlMgr.h"
#include "testsupport/HttpServer.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using testsupport::HttpResponse;
using testsupport::HttpServer;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::ZQPaasEngineImpl;
using Zq::RDaveVOView::RMainWindow;

// Qt's offscreen platform plugin keeps its screen objects past the
// application's end; that is the plugin's, not ours.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

namespace {

std::string joinReply()
{
    return R"({"isSuccess": true, "daveVod": "5001", "isAudient": "0", "userType": "1",
      "askForPresidiumStatus": "0", "paasToken": "PAAS-TOKEN",
      "conference": {"confId": "900000000001", "thirdConfId": "8001", "confName": "weekly",
        "confPwd": "", "mcAddr": "2130706433", "mcIpPort": "127.0.0.1:7000",
        "relayMcInfos": ["127.0.0.1:7000:1"], "relatedCompanys": [], "relayServer": [],
        "stServer": [], "casList": [], "hasStarted": "1", "MTU": "1100", "userCorpId": "33",
        "audioEnable": "1", "videoEnable": "1", "encryptAlg": "0", "mediaGroupId": 0,
        "level": 0}})";
}

class Answers : public ZQPaasEngineCallBack
{
public:
    void joinMeetingCallback(zqpaas::RResult result, const zqpaas::RRoomInfo &) override
    {
        answered += 1;
        joined += result.bSuccess ? 1 : 0;
    }
    void leaveMeetingCallback(zqpaas::RResult) override { left += 1; }
    void endMeetingCallback(zqpaas::RResult) override {}
    void showInviteWgtCallback(std::string) override {}
    void pushServerRecvMsgCallback(const std::string &) override {}
    void pushServerIsConnectedCallback(bool) override {}
    void cancelAppQuitConferenceCallback() override {}

    int answered = 0;
    int joined = 0;
    int left = 0;
};

} // namespace

TEST(CaptionWiring, TheHostsCaptionReachesTheCallServerAndAPeersComesBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    HttpServer server{HttpServer::Mode::Https};
    server.route("POST", "/api/v3/conference/joinmeeting", HttpResponse::json(joinReply()));
    std::ofstream(dir.filePath("zqengine.ini").toStdString())
        << "[restful]\ncaFile=" << server.caCertificateFile() << "\n";
    ::setenv("QUENLOR_APP_DIR", dir.path().toLocal8Bit().constData(), 1);
    std::ofstream(dir.filePath("scene.json").toStdString())
        << R"({"*": {"entry": "admit", "peers": [
             {"suid": 9001, "name": "Ada", "camera": false}]}})";
    ::setenv("QUENLOR_LOOPBACK_SCENE", dir.filePath("scene.json").toLocal8Bit().constData(), 1);
    IFOSTREL::LoopbackRecorder::setEnabled(true);

    RMainWindow window;
    Zq::RDaveVOPresenter::selectRtcFacade(Zq::RDaveVOPresenter::RRtcFacadeKind::Library);
    auto *engine = new ZQPaasEngineImpl();
    Param views;
    views.mainWindowView = &window;
    engine->setViews(views);
    Answers answers;
    engine->setCallBack(&answers);
    zqpaas::Configuration config;
    config.appId = "app";
    config.domains = server.baseUrl();
    config.token = "probe-token";
    config.userId = 5001;
    config.userName = "me";
    config.logDir = dir.filePath("logs").toStdString();
    ASSERT_TRUE(engine->initialize(config));
    zqpaas::RoomConfiguration room;
    room.userName = "me";
    engine->joinRoom("8001", room);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.answered > 0; }, 30000));
    ASSERT_EQ(answers.joined, 1);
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

    // Stopped from the dialog: the call server hears it.
    window.showSubTitleSettingWidget();
    dialog->closeButton()->click();
    ASSERT_TRUE(mc->waitFor("StopSubtitle", 1, std::chrono::seconds(30)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !strip->isVisible(); }, 30000));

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
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers.left > 0; }, 30000));
    engine->releaseVideo();
    engine->destroy();
    IFOSTREL::LoopbackRecorder::setEnabled(false);
    ::unsetenv("QUENLOR_APP_DIR");
    ::unsetenv("QUENLOR_LOOPBACK_SCENE");
}
