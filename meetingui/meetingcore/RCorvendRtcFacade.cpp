#include "meetingui/meetingcore/RCorvendRtcFacade.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/facade/RRazUvodaEngine.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgr.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

#include <limits>

namespace Zq::RDaveVOPresenter {

namespace {

// The library keeps user ids as int; an id it cannot hold becomes 0 (the
// library then takes the id of its own login) rather than another user's.
int libraryUserId(std::int64_t id)
{
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) {
        rtraceLog(3, "RCorvendRtcFacade: user id {0} out of the library's range", id);
        return 0;
    }
    return static_cast<int>(id);
}

rudvane::RRoomConfiguration roomConfiguration(const RFacadeRoomConfiguration &room)
{
    rudvane::RRoomConfiguration c;
    c.domains = room.domains;
    c.roomPwd = room.roomPwd;
    c.userName = room.userName;
    c.companyId = room.companyId;
    c.userId = libraryUserId(room.userId);
    c.enableVideo = room.enableVideo;
    c.enableAudio = room.enableAudio;
    c.isMute = room.isMute;
    c.isDisAudioDev = room.isDisAudioDev;
    c.isCameraOn = room.isCameraOn;
    c.enableRec = room.enableRec;
    c.isProScreen = room.isProScreen;
    c.encodeType = room.encodeType;
    return c;
}

RFacadeResult notInitialized()
{
    RFacadeResult r;
    r.bSuccess = false;
    r.iErrorCode = -1;
    r.strErrorReason = "not initialized";
    return r;
}

// An entry asked while another one is under way, as the library refuses an
// entry into a room it is entering.
RFacadeResult entering()
{
    RFacadeResult r;
    r.bSuccess = false;
    r.iErrorCode = 4;
    return r;
}

} // namespace

// A join or start the engine refused comes back from the library in its
// message bus's engine band (level 106: 106000000 + the engine's code + 1);
// the engine's code is the service's refusal (40005 a wrong password, 40004
// no such meeting) or its own (-301 the service not reached). The meeting
// engine's callers read those codes, so an entry's refusal carries the
// engine's code, and the library's description of that code in place of the
// bus's composite text (empty where the library has none: the page then
// words the code itself).
RFacadeResult RCorvendRtcFacade::entryResult(const rudvane::RResult &result,
                                             const std::function<std::string(int)> &describe)
{
    RFacadeResult r = RCorvendRoomForwarder::resultOf(result);
    if (r.bSuccess)
        return r;
    using Zq::RMessage::RMessageTool;
    const std::int64_t factor = RMessageTool::kErrorLevelFactor;
    const std::int64_t engine =
        static_cast<std::int64_t>(r.iErrorCode) - Zq::RMessage::eRtcEngine * factor - 1;
    if (engine > -factor / 2 && engine < factor / 2) {
        r.iErrorCode = static_cast<std::int32_t>(engine);
        r.strErrorReason = describe ? describe(r.iErrorCode) : std::string();
    }
    return r;
}

RCorvendRtcFacade::RCorvendRtcFacade()
    : m_root(createCorvendEngine())
    , m_ownRoot(true)
{}

RCorvendRtcFacade::RCorvendRtcFacade(rudvane::RRazUvodaEngine *root)
    : m_root(root)
    , m_ownRoot(false)
{}

RCorvendRtcFacade::~RCorvendRtcFacade()
{
    // The questions and an entry under way end before the root goes.
    m_questions.finish();
    m_worker.stop();
    // No report reaches the listener once the root starts going.
    m_forwarder.setListener(nullptr);
    if (m_initialized)
        if (rudvane::RRoomControlMgr *room = m_root->getRoomControlMgr())
            room->setCallBack(nullptr);
    if (m_ownRoot)
        destroyCorvendEngine();
}

RFacadeResult RCorvendRtcFacade::init(const RFacadeEngineConfig &config)
{
    rudvane::RInitInfo info;
    info.appId = config.appId;
    info.domains = config.domains;
    info.secretKey = config.secretKey;
    info.appDir = config.appDir;
    info.logDir = config.logDir;
    info.appVer = config.appVer;
    info.appendInfo = config.appendInfo;
    info.token = config.token;
    info.edgeGroup = config.edgeGroup;
    info.userId = libraryUserId(config.userId);
    info.supportServer6 = config.supportServer6;
    const rudvane::RResult result = m_root->init(info);
    if (result.bSuccess) {
        // Ready only once the reports have somewhere to go: an entry asked
        // from another thread as soon as the set-up shows done must find its
        // join answer forwarded.
        if (rudvane::RRoomControlMgr *room = m_root->getRoomControlMgr())
            room->setCallBack(&m_forwarder);
        m_initialized = true;
    }
    rtraceLog(2, "RCorvendRtcFacade::init success {0} code {1}", result.bSuccess,
              result.iErrorCode);
    return RCorvendRoomForwarder::resultOf(result);
}

void RCorvendRtcFacade::initAsync(const RFacadeEngineConfig &config, InitAnswer answer)
{
    m_worker.post([this, config, answer] {
        const RFacadeResult result = init(config);
        if (answer)
            answer(result);
    });
}

RFacadeResult RCorvendRtcFacade::LogInPushServer(const std::string &wsServer,
                                                 const std::string &loginId, std::int64_t userId)
{
    if (!m_initialized)
        return notInitialized();
    rudvane::RPushLoginInfo info;
    info.serverAddress = wsServer;
    info.token = loginId;
    info.userId = libraryUserId(userId);
    return RCorvendRoomForwarder::resultOf(m_root->LogInPushServer(info));
}

RFacadeResult RCorvendRtcFacade::enter(bool start, const std::string &token,
                                       const std::string &roomId,
                                       const RFacadeRoomConfiguration &room)
{
    if (!m_initialized)
        return notInitialized();
    {
        Zq::RMutexLocker lock(m_mutex);
        if (entryUnderWay())
            return entering();
        m_entering = true;
        const rudvane::RRoomConfiguration config = roomConfiguration(room);
        m_worker.post([this, start, token, roomId, config] {
            // The library may answer the join before its call returns.
            const int answersBefore = m_forwarder.joinAnswers();
            const rudvane::RResult taken = start ? m_root->startRoom(token, roomId, config)
                                                 : m_root->joinRoom(token, roomId, config);
            {
                Zq::RMutexLocker done(m_mutex);
                m_entering = false;
                m_awaitingAnswer = taken.bSuccess;
                m_answerMark = answersBefore;
            }
            rtraceLog(2, "RCorvendRtcFacade: {0} of {1} taken {2} code {3}",
                      start ? "start" : "join", roomId, taken.bSuccess, taken.iErrorCode);
            if (taken.bSuccess)
                return;
            RFacadeRoomInfo info;
            info.roomId = roomId;
            m_forwarder.confirmJoin(
                entryResult(taken, [this](int code) { return m_root->getErrorDes(code); }), info);
        });
    }
    RFacadeResult taken;
    taken.strErrorReason = "waiting enter room...";
    return taken;
}

bool RCorvendRtcFacade::entryUnderWay() const
{
    return m_entering || (m_awaitingAnswer && m_forwarder.joinAnswers() == m_answerMark);
}

RFacadeResult RCorvendRtcFacade::canEnter()
{
    if (!m_initialized)
        return notInitialized();
    Zq::RMutexLocker lock(m_mutex);
    return entryUnderWay() ? entering() : RFacadeResult();
}

RFacadeResult RCorvendRtcFacade::startRoom(const std::string &token, const std::string &roomId,
                                           const RFacadeRoomConfiguration &room)
{
    return enter(true, token, roomId, room);
}

RFacadeResult RCorvendRtcFacade::joinRoom(const std::string &token, const std::string &roomId,
                                          const RFacadeRoomConfiguration &room)
{
    return enter(false, token, roomId, room);
}

RFacadeResult RCorvendRtcFacade::leaveRoom()
{
    if (!m_initialized)
        return notInitialized();
    {
        Zq::RMutexLocker lock(m_mutex);
        m_awaitingAnswer = false;
    }
    return RCorvendRoomForwarder::resultOf(m_root->leaveRoom());
}

RFacadeResult RCorvendRtcFacade::endRoom()
{
    if (!m_initialized)
        return notInitialized();
    {
        Zq::RMutexLocker lock(m_mutex);
        m_awaitingAnswer = false;
    }
    return RCorvendRoomForwarder::resultOf(m_root->endRoom());
}

RFacadeResult RCorvendRtcFacade::cancelWaitToRoom()
{
    if (!m_initialized)
        return notInitialized();
    m_worker.post([this] {
        {
            Zq::RMutexLocker lock(m_mutex);
            m_awaitingAnswer = false;
        }
        const rudvane::RResult result = m_root->cancleWaitToRoom();
        rtraceLog(2, "RCorvendRtcFacade: the entry cancelled, {0}", result.bSuccess);
    });
    return RFacadeResult();
}

RFacadeResult RCorvendRtcFacade::getHavePwd(const std::string &token, const std::string &roomId,
                                            bool &hasPwd)
{
    hasPwd = false;
    rudvane::RRoomControlMgr *room = m_initialized ? m_root->getRoomControlMgr() : nullptr;
    if (!room)
        return notInitialized();
    return RCorvendRoomForwarder::resultOf(room->getHavePwd(token, roomId, hasPwd));
}

void RCorvendRtcFacade::askHavePwd(const std::string &token, const std::string &roomId,
                                   PwdAnswer answer)
{
    m_questions.run([this, token, roomId, answer] { answerHavePwd(token, roomId, answer); });
}

RFacadeResult RCorvendRtcFacade::getRoomInfo(RFacadeRoomInfo &room)
{
    room = RFacadeRoomInfo();
    rudvane::RRoomControlMgr *control = m_initialized ? m_root->getRoomControlMgr() : nullptr;
    if (!control)
        return notInitialized();
    rudvane::RRoomInfo info;
    const rudvane::RResult result = control->getRoomInfo(info);
    if (result.bSuccess)
        room = RCorvendRoomForwarder::roomOf(info);
    return RCorvendRoomForwarder::resultOf(result);
}

void RCorvendRtcFacade::setRoomCallBack(RRtcRoomListener *listener)
{
    m_forwarder.setListener(listener);
}

} // namespace Zq::RDaveVOPresenter
