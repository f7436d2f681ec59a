/*
 * Brings one meeting engine up against a local HTTPS server and takes it down again. stage() has
 * to come before open(): it registers the join reply, writes the settings and scene files into dir
 * and points two process-wide environment variables at them. joinRoom() needs the engine that
 * open() made, and its outcome arrives as counts in answers. close() ends the engine, whether the
 * test or the destructor calls it.
 */
#include "testsupport/LoopbackMeeting.h"

#include "meetingui/meetingcore/RRtcFacade.h"
#include "meetingui/meetingcore/ZQPaasEngineImpl.h"
#include "platform/callserver/client/LoopbackRecorder.h"

#include <cstdlib>
#include <fstream>

namespace testsupport {

using Zq::RDaveVOPresenter::ZQPaasEngineImpl;

namespace {

// The numbers agree with the rest of the class: 8001 is the room joinRoom() asks for, 5001 the
// user of configuration(), and 2130706433 is 0x7F000001, that is 127.0.0.1.
const char *const kJoinReply =
    R"({"isSuccess": true, "daveVod": "5001", "isAudient": "0", "userType": "1",
      "askForPresidiumStatus": "0", "paasToken": "PAAS-TOKEN",
      "conference": {"confId": "900000000001", "thirdConfId": "8001", "confName": "Weekly review",
        "confPwd": "", "mcAddr": "2130706433", "mcIpPort": "127.0.0.1:7000",
        "relayMcInfos": ["127.0.0.1:7000:1"], "relatedCompanys": [], "relayServer": [],
        "stServer": [], "casList": [], "hasStarted": "1", "MTU": "1100", "userCorpId": "33",
        "audioEnable": "1", "videoEnable": "1", "encryptAlg": "0", "mediaGroupId": 0,
        "level": 0}})";

} // namespace

void MeetingAnswers::joinMeetingCallback(zqpaas::RResult result, const zqpaas::RRoomInfo &)
{
    answered += 1;
    // A refused join raises answered alone, so answered 1 with joined 0 tells a refusal from no
    // answer.
    joined += result.bSuccess ? 1 : 0;
}

void MeetingAnswers::leaveMeetingCallback(zqpaas::RResult)
{
    left += 1;
}

LoopbackMeeting::LoopbackMeeting() = default;

LoopbackMeeting::~LoopbackMeeting()
{
    // The engine goes first, while the recorder and both variables are still as stage() set them.
    close();
    IFOSTREL::LoopbackRecorder::setEnabled(false);
    ::unsetenv("QUENLOR_APP_DIR");
    ::unsetenv("QUENLOR_LOOPBACK_SCENE");
}

void LoopbackMeeting::stage(const std::string &sceneJson)
{
    server.route("POST", "/api/v3/conference/joinmeeting", HttpResponse::json(kJoinReply));
    // The library reads its settings beside the program: here the CA of the
    // stand-in, so its HTTPS is trusted.
    std::ofstream(dir.filePath("zqengine.ini").toStdString())
        << "[restful]\ncaFile=" << server.caCertificateFile() << "\n";
    ::setenv("QUENLOR_APP_DIR", dir.path().toLocal8Bit().constData(), 1);
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // variable names it.
    std::ofstream(dir.filePath("scene.json").toStdString()) << sceneJson;
    ::setenv("QUENLOR_LOOPBACK_SCENE", dir.filePath("scene.json").toLocal8Bit().constData(), 1);
    IFOSTREL::LoopbackRecorder::setEnabled(true);
}

ZQPaasEngineImpl *LoopbackMeeting::open(const Zq::RDaveVOPresenter::Param &views)
{
    Zq::RDaveVOPresenter::setRtcFacadeMaker(nullptr);
    engine = new ZQPaasEngineImpl();
    engine->setViews(views);
    // The engine keeps reporting to this member, which outlives it because the destructor's body
    // closes the engine.
    engine->setCallBack(&answers);
    return engine;
}

zqpaas::Configuration LoopbackMeeting::configuration() const
{
    zqpaas::Configuration config;
    config.appId = "app";
    config.domains = server.baseUrl();
    config.token = "probe-token";
    config.userId = 5001;
    config.userName = "me";
    config.logDir = dir.filePath("logs").toStdString();
    return config;
}

void LoopbackMeeting::joinRoom()
{
    zqpaas::RoomConfiguration room;
    room.userName = "me";
    // Asked muted: the cases start from a muted microphone and turn it on.
    room.isMute = true;
    engine->joinRoom("8001", room);
}

void LoopbackMeeting::releaseVideo()
{
    if (!engine || m_videoReleased)
        return;
    engine->releaseVideo();
    m_videoReleased = true;
}

void LoopbackMeeting::close()
{
    if (!engine)
        return;
    releaseVideo();
    engine->destroy();
    // A cleared pointer makes later calls of close() and releaseVideo() return at once.
    engine = nullptr;
}

} // namespace testsupport
