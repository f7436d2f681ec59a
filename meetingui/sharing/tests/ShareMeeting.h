#pragma once

// A meeting as Jolvern wires its sharing, in one process: the share
// component registered with the real meeting engine over the RTC library's
// facade, the share window beside it, joined through a local HTTPS stand-in
// on the loopback call, with one simulated peer.
#include "meetingui/engine/RRtcFacade.h"
#include "meetingui/engine/ZQPaasEngineCallBack.h"
#include "meetingui/engine/ZQPaasEngineImpl.h"
#include "meetingui/sharing/PelmarkShareWindow.h"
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

namespace sharetests {

using testsupport::HttpResponse;
using testsupport::HttpServer;
using Zq::RDaveVOPresenter::Param;
using Zq::RDaveVOPresenter::ZQPaasEngineImpl;

inline std::string joinReply()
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

// The meeting, joined by join(); left and released by the destructor.
class ShareMeeting
{
public:
    ShareMeeting()
        : server(HttpServer::Mode::Https)
        , share(&windows, Zq::RDaveVOView::PlatformCaps())
    {}
    ~ShareMeeting()
    {
        if (engine) {
            engine->releaseVideo();
            engine->destroy();
        }
        IFOSTREL::LoopbackRecorder::setEnabled(false);
        ::unsetenv("QUENLOR_APP_DIR");
        ::unsetenv("QUENLOR_LOOPBACK_SCENE");
    }

    // True once the engine reports the room joined and the call server is up.
    bool join()
    {
        if (!dir.isValid())
            return false;
        server.route("POST", "/api/v3/conference/joinmeeting", HttpResponse::json(joinReply()));
        std::ofstream(dir.filePath("zqengine.ini").toStdString())
            << "[restful]\ncaFile=" << server.caCertificateFile() << "\n";
        ::setenv("QUENLOR_APP_DIR", dir.path().toLocal8Bit().constData(), 1);
        std::ofstream(dir.filePath("scene.json").toStdString())
            << R"({"*": {"entry": "admit", "peers": [{"suid": 9001, "name": "Ada", "camera": false}]}})";
        ::setenv("QUENLOR_LOOPBACK_SCENE", dir.filePath("scene.json").toLocal8Bit().constData(), 1);
        IFOSTREL::LoopbackRecorder::setEnabled(true);
        Zq::RDaveVOPresenter::selectRtcFacade(Zq::RDaveVOPresenter::RRtcFacadeKind::Library);
        engine = new ZQPaasEngineImpl();
        Param views;
        views.meetingShareView = &share;
        views.shareControlView = &window;
        engine->setViews(views);
        engine->setCallBack(&answers);
        zqpaas::Configuration config;
        config.appId = "app";
        config.domains = server.baseUrl();
        config.token = "probe-token";
        config.userId = 5001;
        config.userName = "me";
        config.logDir = dir.filePath("logs").toStdString();
        if (!engine->initialize(config))
            return false;
        zqpaas::RoomConfiguration room;
        room.userName = "me";
        engine->joinRoom("8001", room);
        if (!QTest::qWaitFor([&] { return answers.answered > 0; }, 30000) || answers.joined != 1)
            return false;
        mc = IFOSTREL::LoopbackFostrel::newest();
        return mc != nullptr;
    }

    // Whether the share manager holds a running share.
    bool sharing()
    {
        bool running = false;
        int userId = 0;
        share.signal_getShareStateAndUserId(running, userId);
        return running;
    }

    bool leave()
    {
        engine->leaveRoom();
        return QTest::qWaitFor([&] { return answers.left > 0; }, 30000);
    }

    QTemporaryDir dir;
    HttpServer server;
    Zq::RFakeWindowSource windows;
    Zq::RDaveVOView::RShareComponent share;
    Zq::RDaveVOView::PelmarkShareWindow window;
    Answers answers;
    ZQPaasEngineImpl *engine = nullptr;
    IFOSTREL::LoopbackFostrel *mc = nullptr;
};

} // namespace sharetests
