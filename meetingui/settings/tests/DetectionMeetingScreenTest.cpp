// The detection wizard in a meeting on the loopback call, on a real X
// display (Xvfb): the meeting engine joins through the RTC library and a
// local HTTPS stand-in; the wizard's camera page draws the meeting's local
// camera while it shows, and the wizard leaves the frame path when the page
// hides. Captures go to $QUENLOR_SCREENSHOT_DIR when it is set.
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/meetingcore/RRtcFacade.h"
#include "meetingui/meetingcore/ZQPaasEngineCallBack.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "meetingui/settings/RAudioComponent.h"
#include "meetingui/settings/RDeviceSettingComponent.h"
#include "meetingui/settings/RVideoComponent.h"
#include "programkit/devicetest/DeviceDetection.h"
#include "programkit/devicetest/RCameraDetection.h"
#include "qtcore/reflect/RReflectFactory.h"
#include "qtcore/views/RIMainWindowView.h"
#include "render/ROpenglChannel.h"
#include "testsupport/HttpServer.h"
#include "testsupport/ScreenshotChecks.h"

#include <QDir>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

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

// Counts the engine's answers so the test can wait on them. The engine is given a plain pointer to
// it, so it must live until the engine has been destroyed.
class Answers : public ZQPaasEngineCallBack
{
public:
    void joinMeetingCallback(zqpaas::RResult result, const zqpaas::RRoomInfo &) override
    {
        // Counted for failures too, so a refused join ends the wait at once and then fails on
        // joined, instead of running into the time limit.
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

TEST(DetectionMeetingScreen, TheCameraPageDrawsTheMeetingsCameraWhileItShows)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    HttpServer server{HttpServer::Mode::Https};
    server.route("POST", "/api/v3/conference/joinmeeting", HttpResponse::json(joinReply()));
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the engine starts. The caFile entry names the certificate authority behind the local
    // HTTPS server's certificate.
    std::ofstream(dir.filePath("zqengine.ini").toStdString())
        << "[restful]\ncaFile=" << server.caCertificateFile() << "\n";
    ::setenv("QUENLOR_APP_DIR", dir.path().toLocal8Bit().constData(), 1);

    Zq::RDaveVOView::RAudioComponent audio;
    Zq::RDaveVOView::RVideoComponent video;
    Zq::RDaveVOView::RDeviceSettingComponent settings;
    // The unique_ptr owns the object made by name; window is only another view of it and must not
    // be deleted.
    std::unique_ptr<RReflectBase> windowObject(
        RReflectFactory::getInstance().getObject("RMainWindow"));
    auto *window = dynamic_cast<RIMainWindowView *>(windowObject.get());
    ASSERT_NE(window, nullptr);

    // No maker of a substitute is installed, so the meeting runs on the RTC library itself.
    Zq::RDaveVOPresenter::setRtcFacadeMaker(nullptr);
    auto *engine = new ZQPaasEngineImpl();
    Param views;
    views.mainWindowView = window;
    views.audioView = &audio;
    views.videoView = &video;
    views.deviceSettingView = &settings;
    // The views are plain pointers to objects of this test. They and the callback are handed over
    // before initialize, so the engine has them from its start.
    engine->setViews(views);
    Answers answers;
    engine->setCallBack(&answers);
    zqpaas::Configuration config;
    config.appId = "app";
    // Sends the engine's requests to the local server, where the join route was registered above.
    config.domains = server.baseUrl();
    config.token = "probe-token";
    config.userId = 5001;
    config.userName = "me";
    config.logDir = dir.filePath("logs").toStdString();
    ASSERT_TRUE(engine->initialize(config));

    zqpaas::RoomConfiguration room;
    room.userName = "me";
    engine->joinRoom("8001", room);
    // The answer arrives while qWaitFor runs the event loop; a blocking wait here would hold it
    // up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.answered > 0; }, 30000));
    ASSERT_EQ(answers.joined, 1);
    // The callback alone is not enough: the test goes on only once the context also says it is in
    // the meeting.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Zq::RDaveVOPresenter::RDaveVOContext::instance().isInMeeting(); }, 30000));

    // The host embeds the wizard by its window id.
    const WId wizardId = settings.getDeviceDetectionWindowId();
    ASSERT_NE(wizardId, WId(0));
    DeviceDetection *wizard = settings.detection();
    ASSERT_NE(wizard, nullptr);
    QWidget host;
    host.setGeometry(50, 50, 800, 500);
    auto *layout = new QHBoxLayout(&host);
    QWindow *foreign = QWindow::fromWinId(wizardId);
    ASSERT_NE(foreign, nullptr);
    // The container takes ownership of the QWindow wrapper around the wizard's native window; the
    // wizard itself still belongs to the settings component.
    layout->addWidget(QWidget::createWindowContainer(foreign, &host));
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, 30000));
    wizard->show();
    // Showing the wizard alone adds no sink; it joins the frame path only with its camera page,
    // which is page 1.
    EXPECT_EQ(settings.previewSinks(), 0);
    wizard->showPage(1);
    ASSERT_TRUE(wizard->cameraPage()->isVisible());
    EXPECT_EQ(settings.previewSinks(), 1);

    // The meeting's own camera reaches the wizard's picture.
    auto *picture = dynamic_cast<Zq::ROpenglChannel *>(wizard->previewStream());
    ASSERT_NE(picture, nullptr);
    // Waits for a frame that also has a width, so the picture taken next has something to draw.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return picture->hasNewFrame() && picture->width() > 0; }, 30000));
    testsupport::screenshots::expectShot(wizard, wizard->grab().toImage(),
                                         QStringLiteral("detection-camera"));

    // Another page: the wizard leaves the frame path (the render presenter
    // drops it under the lock the frames are delivered under).
    wizard->showPage(2);
    // Checked without a wait: the sink must be gone by the time showPage returns.
    EXPECT_EQ(settings.previewSinks(), 0);
    picture->clearNewFrame();
    host.hide();
    engine->leaveRoom();
    // The views and the callback are locals, so the leave has to be answered before the engine is
    // taken down and they go out of scope. EXPECT rather than ASSERT lets the teardown below run
    // even if the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers.left > 0; }, 30000));
    engine->releaseVideo();
    // Ends the engine made with new above, after its video has been released and while its views
    // still exist.
    engine->destroy();
    ::unsetenv("QUENLOR_APP_DIR");
}
