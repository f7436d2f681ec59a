#include "meetingui/meetingcore/tests/RFakeRtcFacade.h"

#include "meetingui/meetingcore/RRtcRoomListener.h"
#include "messages/RSandripJoinMeetingReq_t.h"
#include "messages/RSandripMeetinghasPwsReq_t.h"
#include "platform/callserver/client/LoopbackScene.h"
#include "platform/corelib/RLog.h"
#include "restclient/operations/RHttpsConnection.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "restclient/operations/RRestExchange.h"

#include <QEventLoop>

#include <chrono>

namespace Zq::RDaveVOPresenter {

namespace {

RFacadeResult failure(int code, const std::string &text)
{
    RFacadeResult r;
    r.bSuccess = false;
    r.iErrorCode = code;
    r.strErrorReason = text;
    return r;
}

RFacadeResult outcomeOf(const slothjson::RSandripResult_t &result)
{
    const int code = RRestExchange::codeValue(result.code);
    if (code == 200)
        return RFacadeResult();
    // A refusal never carries 200.
    return failure(result.errorCode != 0 && result.errorCode != 200 ? result.errorCode : code,
                   result.des);
}

} // namespace

RFakeRtcFacade::RFakeRtcFacade()
    : m_worker(RTaskThread::Hooks{[] {
                                      // The REST client's sockets need an event dispatcher on this
                                      // thread, which a thread not started by Qt gets with its
                                      // first event loop.
                                      QEventLoop dispatcher;
                                  },
                                  [] { RHttpsConnection::closeThreadConnections(); }})
{}

RFakeRtcFacade::~RFakeRtcFacade()
{
    m_questions.finish();
    {
        Zq::RMutexLocker lock(m_mutex);
        m_stopping = true;
        m_listener = nullptr;
    }
    // Ends a waiting room's pause under way.
    m_wake.notify_all();
    m_worker.stop();
}

void RFakeRtcFacade::post(std::function<void()> task)
{
    // Dropped once the facade goes.
    m_worker.post(std::move(task));
    // A leave or an end ends a waiting room's pause under way.
    m_wake.notify_all();
}

void RFakeRtcFacade::report(const std::function<void(RRtcRoomListener *)> &call)
{
    Zq::RMutexLocker calling(m_callMutex);
    RRtcRoomListener *listener = nullptr;
    {
        Zq::RMutexLocker lock(m_mutex);
        listener = m_listener;
    }
    if (listener)
        call(listener);
}

void RFakeRtcFacade::setRoomCallBack(RRtcRoomListener *listener)
{
    Zq::RMutexLocker calling(m_callMutex);
    Zq::RMutexLocker lock(m_mutex);
    m_listener = listener;
}

RFacadeResult RFakeRtcFacade::init(const RFacadeEngineConfig &config)
{
    Zq::RMutexLocker lock(m_mutex);
    if (m_initialized)
        return failure(0, "have initd");
    m_config = config;
    m_initialized = true;
    RRazUvodaRestfulMgr::setRestfulDomain(config.domains);
    return RFacadeResult();
}

RFacadeResult RFakeRtcFacade::LogInPushServer(const std::string &, const std::string &,
                                              std::int64_t)
{
    // The stand-in keeps no push connection.
    return RFacadeResult();
}

RFacadeResult RFakeRtcFacade::startRoom(const std::string &token, const std::string &roomId,
                                        const RFacadeRoomConfiguration &room)
{
    return enter(true, token, roomId, room);
}

RFacadeResult RFakeRtcFacade::joinRoom(const std::string &token, const std::string &roomId,
                                       const RFacadeRoomConfiguration &room)
{
    return enter(false, token, roomId, room);
}

RFacadeResult RFakeRtcFacade::enter(bool start, const std::string &token, const std::string &roomId,
                                    const RFacadeRoomConfiguration &room)
{
    if (token.empty())
        return failure(1, "invalid parm");
    if (roomId.empty())
        return failure(2, "invalid parm");
    std::uint64_t generation = 0;
    {
        Zq::RMutexLocker lock(m_mutex);
        if (m_room.roomState != 0)
            return failure(4, std::string());
        m_room = RFacadeRoomInfo();
        m_room.roomId = roomId;
        m_room.roomState = 1;
        generation = m_generation;
    }
    post([this, start, token, roomId, room, generation] {
        runEnter(start, token, roomId, room, generation);
    });
    RFacadeResult taken;
    taken.strErrorReason = "waiting enter room...";
    return taken;
}

void RFakeRtcFacade::runEnter(bool start, std::string token, std::string roomId,
                              RFacadeRoomConfiguration room, std::uint64_t generation)
{
    std::string appId;
    {
        Zq::RMutexLocker lock(m_mutex);
        appId = m_config.appId;
    }
    slothjson::RSandripJoinMeetingReq_t request;
    request.appid = appId;
    request.token = token;
    request.thirdconfid = roomId;
    request.confpwd = room.roomPwd;
    request.companyid = room.companyId;
    request.micautoenable = room.isMute ? "1" : "0";
    request.cameraautoenable = room.isCameraOn ? "1" : "0";
    const slothjson::RSandripJoinMeetingRsp_t answer =
        start ? RRazUvodaRestfulMgr::update_startmeetingV3(request)
              : RRazUvodaRestfulMgr::update_joinmeetingV3(request);
    RFacadeResult result = outcomeOf(answer.result);
    rtraceLog(2, "RFakeRtcFacade::{0}: meeting {1} code {2}", start ? "startRoom" : "joinRoom",
              roomId, answer.result.code);

    RFacadeRoomInfo info;
    info.roomId = answer.thirdconfid.empty() ? roomId : answer.thirdconfid;
    info.confId = answer.confid;
    info.roomName = answer.conferenceName.empty() ? answer.subject : answer.conferenceName;
    info.startTime = answer.starttime;
    info.endTime = answer.endtime;
    info.companyId = answer.companyid.empty() ? room.companyId : answer.companyid;
    info.userId = std::atoll(answer.userId.c_str());
    info.isAudience = answer.isAudience == "1";

    const IFOSTREL::LoopbackScene::Meeting scene =
        IFOSTREL::LoopbackScene::fromEnvironment().meeting(info.roomId);
    if (result.bSuccess && scene.entry == IFOSTREL::LoopbackScene::Entry::Refuse)
        result = failure(kRefusedCode, "The host did not let you in");
    if (result.bSuccess && scene.entry == IFOSTREL::LoopbackScene::Entry::WaitThenAdmit) {
        RFacadeRoomInfo waiting = info;
        waiting.isWaitArea = true;
        waiting.roomState = 1;
        report([&](RRtcRoomListener *l) { l->onRoomJoinConfirm(RFacadeResult(), waiting); });
        // The host's pause, cut short by a leave (the entry is then over) or
        // by the facade going, which would otherwise wait out the pause.
        Zq::RUniqueLock lock(m_mutex);
        lock.wait_for(m_wake, std::chrono::milliseconds(scene.waitMs),
                      [this, generation]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
                          return m_stopping || m_generation != generation;
                      });
    }
    {
        Zq::RMutexLocker lock(m_mutex);
        if (m_generation != generation)
            return; // left meanwhile: no meeting
        if (result.bSuccess) {
            info.roomState = 2;
            m_room = info;
        } else {
            m_room = RFacadeRoomInfo();
        }
    }
    report([&](RRtcRoomListener *l) { l->onRoomJoinConfirm(result, info); });
    if (!result.bSuccess)
        return;
    for (const IFOSTREL::LoopbackScene::Peer &peer : scene.peers) {
        RFacadeUserInfo user;
        user.userId = peer.suid;
        user.name = peer.name;
        user.micOpen = peer.mic;
        user.cameraOn = peer.camera;
        report([&](RRtcRoomListener *l) { l->onUserJoinConfirm(user); });
    }
}

RFacadeResult RFakeRtcFacade::leaveRoom()
{
    {
        Zq::RMutexLocker lock(m_mutex);
        if (m_room.roomState == 0)
            return failure(-1, "not in a room");
        m_room = RFacadeRoomInfo();
        ++m_generation;
    }
    post([this] { report([](RRtcRoomListener *l) { l->onRoomLeaveConfirm(RFacadeResult()); }); });
    return RFacadeResult();
}

RFacadeResult RFakeRtcFacade::endRoom()
{
    {
        Zq::RMutexLocker lock(m_mutex);
        if (m_room.roomState == 0)
            return failure(-1, "not in a room");
        m_room = RFacadeRoomInfo();
        ++m_generation;
    }
    post([this] {
        report([](RRtcRoomListener *l) {
            l->onRoomEndConfirm(RFacadeResult());
            l->onRoomLeaveConfirm(RFacadeResult());
        });
    });
    return RFacadeResult();
}

RFacadeResult RFakeRtcFacade::getHavePwd(const std::string &token, const std::string &roomId,
                                         bool &hasPwd)
{
    hasPwd = false;
    std::string appId;
    {
        Zq::RMutexLocker lock(m_mutex);
        appId = m_config.appId;
    }
    slothjson::RSandripMeetinghasPwsReq_t request;
    request.appid = appId;
    request.paastoken = token;
    request.thirdconfid = roomId.substr(0, roomId.find('@'));
    const slothjson::RSandripMeetinghasPwsRsp_t answer =
        RRazUvodaRestfulMgr::update_getconferencehaspwsV3Qt(request);
    const RFacadeResult result = outcomeOf(answer.result);
    hasPwd = result.bSuccess && answer.hasPwd != 0;
    return result;
}

void RFakeRtcFacade::askHavePwd(const std::string &token, const std::string &roomId,
                                PwdAnswer answer)
{
    m_questions.run([this, token, roomId, answer] { answerHavePwd(token, roomId, answer); });
}

RFacadeResult RFakeRtcFacade::canEnter()
{
    Zq::RMutexLocker lock(m_mutex);
    return m_room.roomState != 0 ? failure(4, std::string()) : RFacadeResult();
}

RFacadeResult RFakeRtcFacade::getRoomInfo(RFacadeRoomInfo &room)
{
    Zq::RMutexLocker lock(m_mutex);
    room = m_room;
    return RFacadeResult();
}

} // namespace Zq::RDaveVOPresenter
