#pragma once

// A meeting on the loopback call in one process, as Jolvern brings it up:
// the real meeting engine over the RTC library's facade, joined through a
// local HTTPS stand-in of the service, with the simulated peers a scene
// names. The test makes its own views between stage() and open(), and keeps
// every check of the join and the leave in its own body.
#include "meetingui/meetingcore/Param.h"
#include "meetingui/meetingcore/ZQPaasEngineCallBack.h"
#include "platform/ipc/ZQPaasRecords.h"
#include "testsupport/HttpServer.h"

#include <QTemporaryDir>

#include <string>

namespace Zq::RDaveVOPresenter {
class ZQPaasEngineImpl;
}

namespace testsupport {

// The engine's reports, counted.
class MeetingAnswers : public ZQPaasEngineCallBack
{
public:
    void joinMeetingCallback(zqpaas::RResult result, const zqpaas::RRoomInfo &) override;
    void leaveMeetingCallback(zqpaas::RResult) override;
    void endMeetingCallback(zqpaas::RResult) override { ended += 1; }
    void showInviteWgtCallback(std::string) override {}
    void pushServerRecvMsgCallback(const std::string &) override {}
    void pushServerIsConnectedCallback(bool) override {}
    void cancelAppQuitConferenceCallback() override { quitCancelled += 1; }

    int answered = 0;
    int joined = 0;
    int left = 0;
    int ended = 0;
    int quitCancelled = 0;
};

class LoopbackMeeting
{
public:
    LoopbackMeeting();
    // Closes an engine the test did not close, then takes back what stage()
    // set for the process.
    ~LoopbackMeeting();
    LoopbackMeeting(const LoopbackMeeting &) = delete;
    LoopbackMeeting &operator=(const LoopbackMeeting &) = delete;

    // The service's join answer (room 8001, the call server on 127.0.0.1),
    // the stand-in's CA for the library's HTTPS, the scene of peers, the
    // recorder of the call server's commands: everything the engine reads
    // before it starts. The folder must be valid.
    void stage(const std::string &sceneJson);
    // The engine over the library's facade, with these views and our
    // answers; not yet initialised.
    Zq::RDaveVOPresenter::ZQPaasEngineImpl *open(const Zq::RDaveVOPresenter::Param &views);
    // The sign-in the engine is initialised with (user 5001, "me").
    zqpaas::Configuration configuration() const;
    // Asks the engine to join room 8001 as "me"; answers counts the reply.
    void joinRoom();
    // Releases the engine's video (once), for a test that looks between the
    // release and the end.
    void releaseVideo();
    // Releases the video if not yet released and destroys the engine (once).
    void close();

    QTemporaryDir dir;
    HttpServer server{HttpServer::Mode::Https};
    MeetingAnswers answers;
    Zq::RDaveVOPresenter::ZQPaasEngineImpl *engine = nullptr;

private:
    bool m_videoReleased = false;
};

} // namespace testsupport
