// Sharing as Jolvern wires it, in one process: the share component
// registered with the real meeting engine over the RTC library's facade,
// joined through a local HTTPS stand-in on the loopback call: a screen
// chosen in the chooser is asked of the call server, and so is its stop.
#include "meetingui/engine/RRtcFacade.h"
#include "meetingui/engine/ZQPaasEngineCallBack.h"
#include "meetingui/engine/ZQPaasEngineImpl.h"
#include "meetingui/sharing/component/RShareComponent.h"
#include "platform/callserver/LoopbackFostrel.h"
#include "platform/system/RFakeWindowSource.h"
#include "testsupport/HttpServer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using testsupport::HttpResponse;
using testsupport::HttpServer;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::ZQPaasEngineImpl;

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

TEST(ShareWiring, AChosenScreenReachesTheCallServerAndSoDoesItsStop)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    HttpServer server{HttpServer::Mode::Https};
    server.route("POST", "/api/v3/conference/joinmeeting", HttpResponse::json(joinReply()));
    std::ofstream(dir.filePath("zqengine.ini").toStdString())
        << "[restful]\ncaFile=" << server.caCertificateFile() << "\n";
    ::setenv("QUENLOR_APP_DIR", dir.path().toLocal8Bit().constData(), 1);
    std::ofstream(dir.filePath("scene.json").toStdString())
        << R"({"*": {"entry": "admit", "peers": [{"suid": 9001, "name": "Ada", "camera": false}]}})";
    ::setenv("QUENLOR_LOOPBACK_SCENE", dir.filePath("scene.json").toLocal8Bit().constData(), 1);
    IFOSTREL::LoopbackRecorder::setEnabled(true);

    Zq::RFakeWindowSource windows;
    Zq::RDaveVOView::RShareComponent share(&windows, Zq::RDaveVOView::PlatformCaps());
    Zq::RDaveVOPresenter::selectRtcFacade(Zq::RDaveVOPresenter::RRtcFacadeKind::Library);
    auto *engine = new ZQPaasEngineImpl();
    Param views;
    views.meetingShareView = &share;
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
    IFOSTREL::LoopbackFostrel *mc = IFOSTREL::LoopbackFostrel::newest();
    ASSERT_NE(mc, nullptr);

    // The first screen, as its tile in the chooser names it.
    share.slot_onApplyShare(1, false, false, QString(), 0,
                            QGuiApplication::screens().at(0)->name());
    ASSERT_TRUE(mc->waitFor("IndAssistVideoOpen", 1, std::chrono::seconds(30)));
    EXPECT_TRUE(mc->waitFor("ReqSendAssistantVideo", 1, std::chrono::seconds(30)));
    // The call server's answer makes the share a running one; its stop then
    // reaches the call server too.
    const auto sharing = [&share] {
        bool running = false;
        int userId = 0;
        share.signal_getShareStateAndUserId(running, userId);
        return running;
    };
    ASSERT_TRUE(QTest::qWaitFor(sharing, 30000));
    share.slot_stopScreenShare();
    EXPECT_TRUE(mc->waitFor("IndAssistVideoClose", 1, std::chrono::seconds(30)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sharing(); }, 30000));
    engine->leaveRoom();
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers.left > 0; }, 30000));
    engine->releaseVideo();
    engine->destroy();
    IFOSTREL::LoopbackRecorder::setEnabled(false);
    ::unsetenv("QUENLOR_APP_DIR");
    ::unsetenv("QUENLOR_LOOPBACK_SCENE");
}
