/*
 * Carries out the requests to enter and leave a room and repeats a join while waiting for the host
 * or reconnecting. enterRoom stores the join's texts and flags, and joinStored uses them again for
 * rejoinRoom, rejoinWaitToRoom and ReAutoConnect. A result of 0 from the engine's join means that
 * the request was taken; the outcome comes later through the room callback, which changes the
 * state and action kept in the room cache. Delayed attempts run as jobs of m_worker. m_joinLock
 * guards the join texts, and m_infoLock the request header and the probe values.
 */
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"

#include "rtcbusiness/shared/components/RRoomCallBack.h"
#include "rtcbusiness/shared/components/RRtcTermStateHelper.h"
#include "rtcbusiness/shared/conference/RRoomTmrDataProxy.h"

#include "messages/RRestfulGatWayRsp_t.h"
#include "messages/RRoomInfo_t.h"
#include "messages/RRoomParam_t.h"
#include "messages/RSingleValue_int_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <cstdlib>
#include <limits>

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

namespace {

const char kSign[] = "RRtcRoomComponent";

// The capture and encode block every join announces: 1280x720 at 30 fps
// captured, 1280x720 at 24 fps sent, 1500 kbit/s between 50 and 3500.
const int32_t kVideoCapability[10] = {1280, 720, 30, 1280, 720, 24, 1500, 50, 3500, 2};

VimoroRtc::ZQRoomPreInfo preInfo(bool special)
{
    VimoroRtc::ZQRoomPreInfo info;
    info.producttype = 0;
    for (int i = 0; i < 10; ++i)
        info.video[i] = kVideoCapability[i];
    info.specialtype = special ? 1 : 0;
    info.bEnableCross = true;
    info.languageEnglish = RRtcPluginMgr::instance()->languageEnglish();
    // Without a public cache the version and the extra info keep the defaults of the record; the
    // join goes ahead all the same.
    if (RRtcPublicCache *pub = RRtcPluginMgr::instance()->getPublicCache()) {
        info.user_version = pub->getAppVer();
        info.user_appendinfo = pub->getAppendInfo();
    }
    info.termtype = 0;
    info.speaker = false;
    info.usertype = 1;
    return info;
}

const char *textOrNull(const std::string &text)
{
    // The result points into the given string, so that string must live and stay unchanged as long
    // as the pointer is used. This is why the join options are filled from members and not from
    // locals. An empty text becomes null.
    return text.empty() ? nullptr : text.c_str();
}

} // namespace

void pushRoomReply(int code, const std::string &des, const std::string &sign)
{
    std::string data;
    slothjson::RMessageHeader_t header;
    // The record is dumped at this moment, so callers set the action before they call. Without a
    // room component the data is empty and the reply has a default header.
    if (RRtcRoomComponent *room = RRtcPluginMgr::instance()->getRoomComponet()) {
        slothjson::dump_to_string(room->getRoomCache()->snapshot(), data);
        header = room->lastRequestHeader();
    }
    // A code above 0 takes its description, whatever text was given. Code 0 keeps the text, even
    // an empty one, and a negative code keeps a non-empty text. So (0, "wait join meeting") stays
    // as it is, while (-13, "") is looked up.
    std::string text = des;
    if (code > 0 || (des.empty() && code != 0))
        text = RRtcPluginMgr::instance()->getErrorDes(code);
    if (!sign.empty())
        header.traces.push_back(sign);
    // The code travels unsigned: -1 arrives as 4294967295.
    slothjson::RMessageResponse_t response = RMessageTool::make_msg_response(
        RMessageTool::make_reply_header(header), static_cast<unsigned>(code), text, data);
    RMessageSubscriberRegistry::instance().notifySubscribers(&response);
}

RRtcRoomComponent::RRtcRoomComponent(slothjson::RRoomInfo_t *roomInfo)
    : m_roomCache(new RRtcRoomCache(roomInfo))
{}

RRtcRoomComponent::~RRtcRoomComponent() = default;

int RRtcRoomComponent::componetType() const
{
    return eComponetRoom;
}

std::string RRtcRoomComponent::getSignName() const
{
    return kSign;
}

void RRtcRoomComponent::clearData()
{
    // Forgetting the mark does not stop the engine's audio; it makes the next startAudio ask the
    // engine again.
    m_audioStarted = false;
}

void RRtcRoomComponent::clearRoomInfo()
{
    // This resets the room record but not the join texts and flags held in this object, so
    // rejoinRoom still works afterwards. The password is gone from the record then, and joinStored
    // falls back on the last one it has stored.
    m_roomCache->resetRoomInfo();
    m_audioStarted = false;
}

// clang-format off
std::string RRtcRoomComponent::getRoomId() { return m_roomCache->roomId(); }
void RRtcRoomComponent::setRoomId(const std::string &id) { m_roomCache->setRoomId(id); }
void RRtcRoomComponent::setRoomName(const std::string &name) { m_roomCache->setRoomName(name); }
int RRtcRoomComponent::getRoomState() { return m_roomCache->roomState(); }
void RRtcRoomComponent::setRoomState(int state)
{
    m_roomCache->setRoomState(state);
    RRoomTmrDataProxy::instance()->updateRoomState(state);
}
int RRtcRoomComponent::getRoomAction() { return m_roomCache->roomOper(); }
void RRtcRoomComponent::setRoomAction(int action) { m_roomCache->setRoomOper(action); }
bool RRtcRoomComponent::getIsAudience() { return m_roomCache->isAudience(); }
void RRtcRoomComponent::setRoomIsWait(bool wait) { m_roomCache->setIsWaitArea(wait); }
int RRtcRoomComponent::getOwerSuId() { return m_roomCache->owerSuid(); }
void RRtcRoomComponent::setOwerSuId(int id)
{
    m_roomCache->setOwerSuid(id);
    RRoomTmrDataProxy::instance()->setOwerSuId(id);
}
int RRtcRoomComponent::getOwerTermId() { return m_roomCache->owerTermId(); }
void RRtcRoomComponent::setOwerTermId(int id)
{
    // A negative id is kept in the record but not passed on, since the cast would turn -1 into
    // 4294967295.
    m_roomCache->setOwerTermId(id);
    // The video selection and the presenters find the own terminal there.
    if (id >= 0)
        RRoomTmrDataProxy::instance()->setOwerTermId(static_cast<std::uint32_t>(id));
}
int RRtcRoomComponent::getChairTermId() { return m_roomCache->chairTermId(); }
void RRtcRoomComponent::setChairTermId(int id) { m_roomCache->setChairTermId(id); }
int RRtcRoomComponent::getShareTermId() { return m_roomCache->shareTermId(); }
void RRtcRoomComponent::setShareTermId(int id) { m_roomCache->setShareTermId(id); }
bool RRtcRoomComponent::getProEnterRoom() { return m_roomCache->isProRoom(); }
void RRtcRoomComponent::setProEnterRoom(bool pro) { m_roomCache->setIsProRoom(pro); }
int RRtcRoomComponent::getUserExId() { return m_roomCache->userExId(); }
std::string RRtcRoomComponent::getCtrlDomain() { return m_roomCache->ctrlDomain(); }
std::string RRtcRoomComponent::getCtrlId() { return m_roomCache->ctrlId(); }
std::string RRtcRoomComponent::getEdgeId() { return m_roomCache->edgeId(); }
void RRtcRoomComponent::setAudioState(int state) { m_roomCache->setAudioState(state); }
void RRtcRoomComponent::setVideoState(int state) { m_roomCache->setVideoState(state); }
void RRtcRoomComponent::setTranPowerType(int power) { m_roomCache->setTranPower(power); }
// clang-format on

int RRtcRoomComponent::getShareUserId()
{
    // -1 means that there is no record, which a caller can tell from 0, the value set when a share
    // stops.
    if (!m_roomCache->hasRecord())
        return -1;
    return static_cast<int>(m_roomCache->shareUserId());
}

void RRtcRoomComponent::setRoomCallBack(void *callBack)
{
    // The pointer is turned back with a static_cast to RRoomCallBack, so it must have been an
    // RRoomCallBack pointer when it became void. A pointer to a derived class with several bases
    // could otherwise end up at the wrong address.
    m_roomCallBack = callBack;
}

void *RRtcRoomComponent::getRoomCallBack() const
{
    return m_roomCallBack;
}

rudvane::RRoomCallBack *RRtcRoomComponent::roomCallBack() const
{
    // The pointer can be replaced by another thread, so callers load it once into a local, test
    // that and use it, instead of calling this twice.
    return static_cast<rudvane::RRoomCallBack *>(m_roomCallBack.load());
}

void RRtcRoomComponent::setMediaStatsObserver(rudvane::RMediaStatsObserver *observer)
{
    // Waits for a report in progress to the observer being replaced.
    RMutexLocker hold(m_mediaStatsLock);
    m_mediaStatsObserver = observer;
}

rudvane::RMediaStatsObserver *RRtcRoomComponent::getMediaStatsObserver() const
{
    return m_mediaStatsObserver;
}

void RRtcRoomComponent::setGatWayEnable(bool enable)
{
    m_gateWayEnable = enable;
}

bool RRtcRoomComponent::getGatWayEnable()
{
    return m_gateWayEnable;
}

void RRtcRoomComponent::setTermVideoPower(uint64_t userId, int power)
{
    // Who may steer another terminal's camera, as that terminal told it:
    // kept in its record (the participants' menus read it), and told to the
    // user interface. A user id the records cannot hold is nobody's.
    if (userId == 0 || userId > static_cast<uint64_t>(std::numeric_limits<int>::max()))
        return;
    // The id is between 1 and 2147483647 here, so the cast keeps its value; 3000000000 has already
    // been turned away.
    RRtcTermStateHelper::setVideoPower(static_cast<int>(userId), power);
    if (rudvane::RRoomCallBack *ui = roomCallBack())
        ui->onUserVideoPowerConfirm(userId, static_cast<rudvane::eRVideoPower>(power));
}

void RRtcRoomComponent::RspCommonInfoConfirm(const rudvane::RResult &result, int type,
                                             const std::string &data)
{
    // The company's settings for its meetings came (or did not): the user
    // interface offers what they switch on.
    if (rudvane::RRoomCallBack *ui = roomCallBack())
        ui->onCommonInfoConfirm(result, static_cast<rudvane::RRCommonType>(type), data);
}

void RRtcRoomComponent::setProbeInfo(const std::string &token, const std::string &domains,
                                     bool edgeGroup, uint64_t userId)
{
    {
        RMutexLocker guard(m_infoLock);
        m_probeToken = token;
        m_probeDomains = domains;
        m_probeEdgeGroup = edgeGroup;
        m_probeUserId = userId;
    }
    // The engine's network side probes with them; handed over as given,
    // without the component's lock (the engine takes its own).
    if (RRtcEnginePort *port = RRtcEnginePort::installed())
        port->setProbeInfo(token, domains, edgeGroup, userId);
}

std::string RRtcRoomComponent::probeDomains() const
{
    // The copy is made under the lock and stays usable after it is released. enterRoom takes it as
    // the last choice for the join's domain.
    RMutexLocker guard(m_infoLock);
    return m_probeDomains;
}

int RRtcRoomComponent::putShareData(void *data, int length, const VimoroRtc::ZQMediaFormat &format)
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    // -1 covers a missing engine, a null buffer and an empty or negative length; otherwise the
    // engine's own result is returned.
    if (!engine || !data || length <= 0)
        return -1;
    return engine->putShareData(static_cast<const uint8_t *>(data), length, format);
}

int RRtcRoomComponent::startAudio()
{
    // A repeated start returns 0 without reaching the engine. The mark is set after a successful
    // start only, so a failed one can be tried again.
    if (m_audioStarted)
        return 0;
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    if (!engine)
        return 0;
    const int result = engine->startAudio();
    if (result == 0)
        m_audioStarted = true;
    return result;
}

int RRtcRoomComponent::stopAudio()
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    // The engine is asked even if audio was not marked as started, and the mark is cleared
    // whatever it answers. The request form of stopAudio differs in both points.
    const int result = engine ? engine->stopAudio() : 0;
    m_audioStarted = false;
    return result;
}

bool RRtcRoomComponent::ensureAudioStarted()
{
    if (m_audioStarted)
        return true;
    // Unlike startAudio, which returns 0 without an engine, this reports false, because its caller
    // needs to know that audio is really running.
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    if (!engine || engine->startAudio() != 0)
        return false;
    m_audioStarted = true;
    return true;
}

void RRtcRoomComponent::setAudience(bool audience)
{
    m_roomCache->setIsAudience(audience);
    // The kept join answer says the same, for the processes that read it.
    if (RRtcMasterControl *ctrl = RRoomTmrDataProxy::instance()->masterControl())
        if (RRazUvodaCache *c = ctrl->cache())
            c->setAudience(audience ? "1" : "0");
}

void RRtcRoomComponent::setApiRoomInfo(const VimoroRtc::GroupMeetingRoomInfo &info)
{
    // The fields change within one update call. Those not named here, such as the password and the
    // audience flag, keep their values.
    m_roomCache->update([&](slothjson::RRoomInfo_t &room) {
        // The third-party id wins when there is one; otherwise the room's own text becomes the
        // room id.
        room.roomId = info.thirdConfId.empty() ? info.roomText : info.thirdConfId;
        room.roomName = info.confName;
        room.startTime = info.startTime;
        room.endTime = info.endTime;
        room.enableAudio = info.audioEnable;
        room.enableVideo = info.videoEnable;
        room.isMuteAudio = info.micAutoEnable;
        room.isOpenVideo = info.camaraAutoEnable;
        room.roomType = info.confKind;
        room.userExId = info.userId;
        room.confId = std::to_string(info.confId);
        room.bHaveEncrypt = info.encrypted;
        room.ctrlDomain = info.text6;
        room.ctrlId = info.text7;
        room.edgeId = info.text8;
        room.platformId = info.text11;
        room.owerSuid = info.ownUserId;
    });
}

void RRtcRoomComponent::setApiRoomInfo(const slothjson::RSandripJoinMeetingRsp_t &rsp)
{
    // The service's switches and ids are decimal texts; one that does not
    // read is 0.
    const auto number = [](const std::string &text) {
        // strtol stops at the first character that is not a digit: "12ab" gives 12 and "abc" gives
        // 0.
        return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    };
    m_roomCache->update([&](slothjson::RRoomInfo_t &room) {
        room.roomId = rsp.thirdconfid;
        room.roomName = rsp.conferenceName;
        room.startTime = rsp.starttime;
        room.endTime = rsp.endtime;
        room.enableAudio = number(rsp.audioenable) != 0;
        room.enableVideo = number(rsp.videoenable) != 0;
        room.isAudience = number(rsp.isAudience) != 0;
        room.owerSuid = number(rsp.davevod);
        // Any other conftype leaves the room type as it was; it is not reset to 0.
        if (rsp.conftype == "5")
            room.roomType = 1;
    });
}

void RRtcRoomComponent::setSdkRoomInfo(const VimoroRtc::ConfStatus &status)
{
    m_roomCache->update([&](slothjson::RRoomInfo_t &room) {
        room.chairSuid = static_cast<int>(status.chairmansuid);
        room.shareTermId = status.duovideoterid;
        // shareSuid is a field apart from shareUserId, which the share handlers set and the
        // fail-over saves.
        room.shareSuid = static_cast<int>(status.duovideosuid);
        room.isDisplayRoomName = status.isdisplaytername;
        room.roomMode = status.confmode;
        room.isForceMute = status.isforcemute;
        room.isEnableRollTitle = status.issubtitlestart;
        // The recording and live parts are read only when the status says it has them; a status
        // without them counts as off.
        room.isEnableRecord = status.hasRecInfo && status.recinfo.recstate != 0;
        room.isEnablelive = status.hasLiveInfo && status.liveinfo.livestate != 0;
        room.isLock = status.isconflocked;
        room.placeHolder = status.placeholder;
        room.isAllowMark = status.shareProperties.isAllowMark;
    });
}

void RRtcRoomComponent::setCancelWaitSign(bool cancel)
{
    // The mark is set before the worker is asked, so that an attempt which is already running, or
    // whose answer is still to come, can find it.
    m_cancelWaitSign = cancel;
    // Outside a wait for the host (action 13) just the mark changes. Passing false takes this exit
    // too, so clearing the mark has no other effect.
    if (!cancel || m_roomCache->roomOper() != 13)
        return;
    // An attempt still waiting for its turn ends now, and so does waiting;
    // an attempt already with the engine ends it when the engine answers.
    if (!m_worker.cancelPending())
        return;
    // Removing the pending job means that no later attempt will report the end of the wait, so it
    // is reported here. The action changes before the push because the reply carries the record,
    // and the mark and the index are reset for the next wait.
    m_roomCache->setRoomOper(15);
    pushRoomReply(0xd0000, std::string(), kSign);
    m_cancelWaitSign = false;
    m_currentWaitIndex = 1;
    m_roomCache->setRoomState(RoomIdle);
}

void RRtcRoomComponent::setClock(RClock *clock)
{
    m_worker.setClock(clock);
}

slothjson::RMessageHeader_t RRtcRoomComponent::lastRequestHeader() const
{
    // enterRoom and a member's leaveRoom store the header in both places; the own copy serves when
    // there is no public cache. A leave as audience stores none, so replies after it still carry
    // the previous request's header.
    if (RRtcPublicCache *pub = RRtcPluginMgr::instance()->getPublicCache())
        return pub->getTempHeader();
    RMutexLocker guard(m_infoLock);
    return m_header;
}

int64_t RRtcRoomComponent::enteredUserId() const
{
    return m_userId.load();
}

int RRtcRoomComponent::joinStored(bool special, bool startFlag)
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    if (!engine)
        return -1;
    // The pre-join information has to reach the engine before joinChannel.
    if (engine->hasRoomControl())
        engine->setRoomPreInfo(preInfo(special));
    const std::string pwd = m_roomCache->roomPwd();
    // The lock is held through joinChannel, so enterRoom cannot replace the texts while the engine
    // is being given their addresses.
    RMutexLocker guard(m_joinLock);
    // The rejoin keeps the stored texts (the engine holds their addresses);
    // only the password may follow the room record.
    if (!pwd.empty() && (m_roomPwds.empty() || m_roomPwds.back() != pwd))
        m_roomPwds.push_back(pwd);
    // The options are built anew, so companyid, which enterRoom fills in, stays at its default
    // here, and the profile is 2 instead of the request's encode type.
    m_options = VimoroRtc::ZentrolJoinOptions();
    m_options.videoProfile = 2;
    m_options.userName = textOrNull(m_userName);
    m_options.rtcServer = textOrNull(m_domains);
    m_options.channelPwd = m_roomPwds.empty() ? nullptr : textOrNull(m_roomPwds.back());
    m_options.isStart = startFlag;
    return engine->joinChannel(m_token.c_str(), m_joinRoomId.c_str(),
                               static_cast<uint64_t>(m_userId.load()), &m_options);
}

bool RRtcRoomComponent::rejoinRoom()
{
    // The return value is true on every path and does not tell whether the join worked. A room
    // that is not idle is left alone, so callers set it to idle first.
    if (m_roomCache->roomState() != RoomIdle)
        return true;
    const int result = joinStored(false, false);
    if (result == 0) {
        rtraceLog(1, "gZQSdk->getRtcEngne()->joinChannel::ok");
        return true;
    }
    // With action 13 a wait for the host is running and reports its own end, so a failure here
    // stays silent. Otherwise the room is settled as idle with action 6, and the empty text makes
    // pushRoomReply look up the description of the code.
    if (m_roomCache->roomOper() != 13) {
        m_roomCache->setRoomState(RoomIdle);
        m_roomCache->setRoomOper(6);
        pushRoomReply(result, std::string(), std::string());
    }
    rtraceLog(1, "gZQSdk->getRtcEngne()->joinChannel::fail");
    return true;
}

void RRtcRoomComponent::scheduleWaitToRoom()
{
    // The delay is passed on as it is, while ReAutoConnect multiplies its interval by 1000 for the
    // same call, so the two settings are in different units. The job captures this and must not
    // outlive the component.
    m_worker.post(m_waitToRoomPerTime.load(), [this] { rejoinWaitToRoom(); });
}

bool RRtcRoomComponent::rejoinWaitToRoom()
{
    // The action may have changed while the job was waiting, for example to 7 by a leave; the
    // attempt is then dropped.
    if (m_roomCache->roomOper() != 13)
        return true;
    // The flags of the original request are used again, so a meeting that was to be started is
    // started by the retry as well. rejoinRoom passes false for both.
    const int result = joinStored(m_proScreenEnter, m_startRoomFlag);
    // The engine has taken the request. If the host is still missing, onRspJoinConf gets the
    // refusal and schedules the next attempt.
    if (result == 0)
        return true;
    // From here on the engine has refused at once and no answer will follow, so the cancel,
    // give-up and retry steps of onRspJoinConf are repeated here.
    if (m_cancelWaitSign) {
        m_roomCache->setRoomOper(15);
        pushRoomReply(result, std::string(), kSign);
        m_cancelWaitSign = false;
        m_currentWaitIndex = 1;
        m_roomCache->setRoomState(RoomIdle);
    } else if (m_currentWaitIndex > m_waitToRoomCount) {
        // Two replies again: action 14 ends the wait, then action 6 with -1 ends the join.
        m_roomCache->setRoomOper(14);
        pushRoomReply(result, std::string(), kSign);
        m_roomCache->setRoomOper(6);
        pushRoomReply(-1, std::string(), kSign);
        m_cancelWaitSign = false;
        m_currentWaitIndex = 1;
        m_roomCache->setRoomState(RoomIdle);
    } else {
        // The index is shared with onRspJoinConf, so refusals at once and refusals by answer count
        // towards the same limit.
        ++m_currentWaitIndex;
        scheduleWaitToRoom();
    }
    return true;
}

bool RRtcRoomComponent::ReAutoConnect()
{
    if (m_roomCache->roomState() != RoomReconnecting)
        return true;
    // With a limit of 3, attempts run while the number is 0, 1 and 2; at 3 the user interface is
    // told state 2. The room stays in the reconnecting state, so the user can still leave.
    if (m_reconnectCurrentNum >= m_reconnectCountNum) {
        if (rudvane::RRoomCallBack *callback = roomCallBack())
            callback->onRoomReConnectConfirm(rudvane::eFailoverState(2));
        return true;
    }
    // The interval is widened before it is multiplied: 3000000 times 1000 would not fit into a
    // 32-bit int.
    m_worker.post(std::int64_t(m_reconnectInterval.load()) * 1000, [this] {
        // The room may have left reconnecting meanwhile (a leave, the
        // engine's own reconnect).
        if (m_roomCache->roomState() != RoomReconnecting)
            return;
        ++m_reconnectCurrentNum;
        const int result = joinStored(m_proScreenEnter, m_startRoomFlag);
        // No further attempt is posted once the engine has taken the join; its later events decide
        // how the room goes on.
        if (result == 0)
            return;
        // -13 ends the retries at once, whatever number is left: the room goes to idle and the
        // failure is reported as a join reply.
        if (result == -13) {
            m_roomCache->setRoomOper(6);
            m_roomCache->setRoomState(RoomIdle);
            pushRoomReply(-13, std::string(), kSign);
            return;
        }
        // This only posts the next job or reports the end, so the repeated calls do not pile up on
        // the stack.
        ReAutoConnect();
    });
    return true;
}

int RRtcRoomComponent::setRoomReConnectInfo(const VimoroRtc::ZQReConnectInfo &info)
{
    if (RRtcRoomEngine *engine = RRtcEnginePort::roomEngine()) {
        // The limit and the interval that ReAutoConnect works with are kept only if there is an
        // engine to receive them. The return value is 0 in either case.
        engine->setReConnectInfo(info);
        m_reconnectCountNum = info.countNum;
        m_reconnectInterval = info.interval;
    }
    rtraceLog(2, "RtcRoomComponent::setRoomReConnectInfo result: {0}", 0);
    return 0;
}

int RRtcRoomComponent::getReConnectCountNum()
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    const int result = engine ? engine->getReConnectCountNum() : 0;
    rtraceLog(2, "RtcRoomComponent::getReConnectCountNum result: {0}", result);
    return result;
}

int RRtcRoomComponent::getReConnectCurrentNum()
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    // This is the engine's own counter and not m_reconnectCurrentNum, which counts the attempts of
    // ReAutoConnect.
    const int result = engine ? engine->getReConnectCurrentNum() : 0;
    rtraceLog(2, "RtcRoomComponent::getReConnectCurrentNum result: {0}", result);
    return result;
}

int RRtcRoomComponent::CancelReConnect()
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    // The reconnection is given up by leaving the channel. The room state is not changed here.
    if (engine && engine->hasRoomControl())
        engine->leaveChannel();
    return 0;
}

int RRtcRoomComponent::GotoReConnect()
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    if (engine && engine->hasRoomControl())
        engine->gotoReConnect();
    return 0;
}

slothjson::RMessageResponse_t RRtcRoomComponent::enterRoom(slothjson::RMessage_t *request)
{
    slothjson::RMessageResponse_t reply = presetReply(request);
    if (!request)
        return reply;
    slothjson::RRoomParam_t param;
    if (!slothjson::load_from_string(request->data, param))
        return RMessageTool::make_msg_response(request->header, RMessage::eUnknow, std::string(),
                                               "RoomInfo decode fail");
    // A missing token or an action other than 5 and 6 gets the preset reply, before the room state
    // is touched.
    if (param.token.empty() || (param.roomAction != 5 && param.roomAction != 6))
        return reply;
    // Idle to Entering in one step: a second request racing this one sees
    // the state taken.
    if (!m_roomCache->beginEntering())
        return RMessageTool::make_msg_response(request->header, RMessage::eUnknow,
                                               "Room State is not Idle", std::string());

    // The room is now in the entering state, and each way out has to settle that. The failures
    // below set it back to idle, or later requests would be refused; success leaves it for
    // onRspJoinConf.
    m_reconnectCurrentNum = 0;
    m_roomCache->setRoomId(param.roomId);
    m_roomCache->setRoomOper(param.roomAction);
    m_roomCache->setIsProRoom(param.isProScreen);
    RRtcPluginMgr::instance()->setGateWayList(slothjson::RRestfulGatWayRsp_t());
    m_roomCache->setCompanyId(param.companyid);
    m_roomCache->setRoomPwd(param.roomPwd);
    m_roomCache->setOwerSuid(param.userId);
    // Action 5 starts the meeting and 6 joins one. The flag is kept for the retries of
    // rejoinWaitToRoom and ReAutoConnect.
    const bool start = param.roomAction == 5;
    m_startRoomFlag = start;
    m_proScreenEnter = param.isProScreen;
    rtraceLog(2, "enterRoom::getIsDisConnectAudio():{0}", param.isDisAudioDev);

    RRtcPublicCache *pub = RRtcPluginMgr::instance()->getPublicCache();
    if (pub) {
        pub->setToken(param.token);
        // The header and the login are stored before the join, because the answer arrives on an
        // engine thread, and its reply is built from this header.
        pub->setTempHeader(request->header);
        pub->setUserName(param.userName);
        pub->setUserId(std::to_string(static_cast<int64_t>(param.userId)));
        pub->setMeetingIsMute(param.isMute);
        pub->setMeetingIsDisAudioDev(param.isDisAudioDev);
        pub->setMeetingIsCameraOn(param.isCameraOn);
    }
    // The domain of the request comes first, then the public cache's, then the probe domains.
    const std::string fallbackDomain =
        pub && !pub->getDomain().empty() ? pub->getDomain() : probeDomains();
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    int result = -1;
    {
        RMutexLocker guard(m_infoLock);
        m_header = request->header;
    }
    {
        RMutexLocker guard(m_joinLock);
        m_token = param.token;
        m_joinRoomId = param.roomId;
        m_userName = param.userName;
        m_domains = param.domains.empty() ? fallbackDomain : param.domains;
        m_companyId = param.companyid;
        m_roomPwds.clear();
        // The password is added even when it is empty, so back() below has an element to refer to.
        m_roomPwds.push_back(param.roomPwd);
        m_userId = static_cast<int64_t>(param.userId);
        m_encodeType = param.encodeType;
        // The options hold addresses of the members' texts, so the members must have their new
        // values first; assigning to them afterwards could leave these pointers dangling.
        m_options = VimoroRtc::ZentrolJoinOptions();
        m_options.videoProfile = param.encodeType;
        m_options.userName = textOrNull(m_userName);
        m_options.rtcServer = textOrNull(m_domains);
        m_options.companyid = textOrNull(m_companyId);
        m_options.channelPwd = textOrNull(m_roomPwds.back());
        m_options.isStart = start;
        if (engine) {
            if (engine->hasRoomControl())
                engine->setRoomPreInfo(preInfo(param.isProScreen));
            result = engine->joinChannel(m_token.c_str(), m_joinRoomId.c_str(),
                                         static_cast<uint64_t>(m_userId.load()), &m_options);
        }
    }
    if (!engine) {
        // Nothing can join: the room stays outside and the caller learns why.
        m_roomCache->setRoomState(RoomIdle);
        return RMessageTool::nonsupport_result(*request);
    }
    if (result == 0) {
        // The meeting's REST requests carry this login from now on, with
        // the domain the join went to.
        slothjson::RRoomParam_t entered = param;
        // The request may have come without a domain; the copy gets the one the join really used,
        // and the request's own record stays unchanged.
        if (entered.domains.empty())
            entered.domains = fallbackDomain;
        RRoomTmrDataProxy::instance()->setEnterRoomInfo(
            entered, pub ? pub->getAppid() : std::string(),
            pub ? pub->getSecretkey() : std::string(), pub ? pub->getServerid() : std::string());
        return RMessageTool::make_code_response(*request, RMessage::eNoError, std::string());
    }
    m_roomCache->setRoomState(RoomIdle);
    rtraceLog(2, "RRtcRoomComponent::enterRoom joinChannel failed, code: {0} {1}", result,
              RRtcPluginMgr::instance()->getErrorDes(result));
    // The engine's refusal with its own code, not a parameter error.
    return RMessageTool::make_error_response(*request, RMessage::eRtcEngine, result, "joinChannel",
                                             std::string());
}

void RRtcRoomComponent::stopLocalMedia()
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    if (!engine)
        return;
    rtraceLog(2, "stopAudio() Before");
    // exchange reads and clears the mark in one step, so of two threads stopping at the same time
    // only one calls the engine's stopAudio. Video has no such mark and is stopped each time.
    if (m_audioStarted.exchange(false))
        engine->stopAudio();
    engine->stopVideo();
    rtraceLog(2, "stopVideo() After");
}

slothjson::RMessageResponse_t RRtcRoomComponent::leaveRoom(slothjson::RMessage_t *request)
{
    rtraceLog(2, "RRtcRoomComponent::leaveRoom Start");
    // The destructor writes the closing log line on every return path, early refusals included.
    struct End
    {
        ~End() { rtraceLog(2, "RRtcRoomComponent::leaveRoom End"); }
    } end;
    slothjson::RMessageResponse_t reply = presetReply(request);
    if (!request)
        return reply;
    slothjson::RRoomParam_t param;
    if (!slothjson::load_from_string(request->data, param))
        return RMessageTool::make_msg_response(request->header, RMessage::eUnknow,
                                               "RoomInfo decode fail", std::string());
    // The state is read once and kept, since the decisions further down need to know what it was
    // before this leave changed it.
    const int state = m_roomCache->roomState();
    if (state != RoomEntering && state != RoomInMeeting && state != RoomReconnecting)
        return RMessageTool::make_msg_response(request->header, RMessage::eUnknow,
                                               "RoomState is not InMeeting", std::string());
    const bool audience = m_roomCache->isAudience();
    // Only leave (7) and end (8) are leaving; anything else is refused
    // before the media are touched.
    if (!audience && param.roomAction != 7 && param.roomAction != 8)
        return reply;
    // A wait for the host ends with the leave.
    m_worker.cancelPending();

    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    int result = -1;
    // An audience member leaves through the cascade whatever action the request names. Neither the
    // header nor the action is stored, and local media are not stopped here.
    if (audience) {
        if (engine && engine->hasRoomControl()) {
            result = engine->exitCAS(std::string());
            rtraceLog(2, "gZQSdk->ConferenceInterface()->ExitCAS");
        }
    } else {
        {
            RMutexLocker guard(m_infoLock);
            m_header = request->header;
        }
        if (RRtcPublicCache *pub = RRtcPluginMgr::instance()->getPublicCache())
            pub->setTempHeader(request->header);
        // The action has to be in the record before the engine call: OnLeaveChannel reads it and
        // reports 8 as an end for everyone and the rest as a leave.
        m_roomCache->setRoomOper(param.roomAction);
        stopLocalMedia();
        if (engine && param.roomAction == 8) {
            rtraceLog(2, "endChannel() Start");
            result = engine->endChannel();
            rtraceLog(2, "endChannel() End");
        } else if (engine) {
            rtraceLog(2, "leaveChannel() Start");
            result = engine->leaveChannel();
            rtraceLog(2, "leaveChannel() End");
        }
    }
    // A leave while reconnecting still calls the engine and sets the room to idle, but it is
    // answered with the engine error reply, even when the engine returned 0.
    if (state == RoomReconnecting)
        result = -301;
    // The room becomes idle whatever the engine answered, so a failed leave does not block the
    // next enterRoom.
    m_roomCache->setRoomState(RoomIdle);
    if (!engine && state != RoomReconnecting)
        return RMessageTool::nonsupport_result(*request);
    if (result == 0) {
        // The flag would otherwise let the next room skip the waiting branch of onRspJoinConf.
        m_roomCache->setIsProRoom(false);
        return RMessageTool::make_code_response(*request, RMessage::eNoError, std::string());
    }
    rtraceLog(2, "RRtcRoomComponent::leaveRoom failed, code: {0} ", result);
    rtraceLog(2, "{0}", RRtcPluginMgr::instance()->getErrorDes(result));
    return RMessageTool::make_msg_response(request->header, RMessage::eRtcEngine,
                                           "ChairEndConf call fail", std::string());
}

slothjson::RMessageResponse_t RRtcRoomComponent::getRoomInfo(slothjson::RMessage_t *request)
{
    slothjson::RMessageResponse_t reply = presetReply(request);
    if (!request)
        return reply;
    std::string data;
    slothjson::dump_to_string(m_roomCache->snapshot(), data);
    reply.header = request->header;
    reply.result.code = RMessage::eNoError;
    reply.result.des = RMessageTool::code_text(RMessage::eNoError);
    reply.data = data;
    return reply;
}

slothjson::RMessageResponse_t RRtcRoomComponent::getAudioState(slothjson::RMessage_t *request)
{
    slothjson::RMessageResponse_t reply = presetReply(request);
    if (!request)
        return reply;
    // The data is the bare number as decimal text, not a dumped record like the one getShareState
    // returns.
    return RMessageTool::make_msg_response(request->header, RMessage::eNoError,
                                           RMessageTool::code_text(RMessage::eNoError),
                                           std::to_string(m_roomCache->audioState()));
}

slothjson::RMessageResponse_t RRtcRoomComponent::getVideoState(slothjson::RMessage_t *request)
{
    slothjson::RMessageResponse_t reply = presetReply(request);
    if (!request)
        return reply;
    return RMessageTool::make_msg_response(request->header, RMessage::eNoError,
                                           RMessageTool::code_text(RMessage::eNoError),
                                           std::to_string(m_roomCache->videoState()));
}

slothjson::RMessageResponse_t RRtcRoomComponent::getShareState(slothjson::RMessage_t *request)
{
    slothjson::RMessageResponse_t reply = presetReply(request);
    if (!request)
        return reply;
    const int state = m_roomCache->shareState();
    slothjson::RSingleValue_int_t value;
    // The cached state is translated for the caller: running 2 becomes 1, muted 4 becomes 2, and
    // anything else becomes 0.
    value.value = state == 2 ? 1 : state == 4 ? 2 : 0;
    std::string data;
    slothjson::dump_to_string(value, data);
    return RMessageTool::make_msg_response(request->header, RMessage::eNoError,
                                           RMessageTool::code_text(RMessage::eNoError), data);
}

slothjson::RMessageResponse_t RRtcRoomComponent::startAudio(slothjson::RMessage_t *request)
{
    slothjson::RMessageResponse_t reply = presetReply(request);
    if (!request)
        return reply;
    // The engine is checked first so that a missing one is answered as not supported;
    // ensureAudioStarted would return the same false for it as for a failed start.
    if (!RRtcEnginePort::roomEngine())
        return RMessageTool::nonsupport_result(*request);
    if (!ensureAudioStarted())
        return RMessageTool::make_msg_response(request->header, RMessage::eRtcEngine,
                                               "sdk startAudio fail", std::string());
    return RMessageTool::make_code_response(*request, RMessage::eNoError, std::string());
}

slothjson::RMessageResponse_t RRtcRoomComponent::stopAudio(slothjson::RMessage_t *request)
{
    slothjson::RMessageResponse_t reply = presetReply(request);
    if (!request)
        return reply;
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    if (!engine)
        return RMessageTool::nonsupport_result(*request);
    // Stopping audio that is not marked as started succeeds without asking the engine. If the
    // engine fails, the mark stays set, so a repeated request tries again.
    const int result = m_audioStarted ? engine->stopAudio() : 0;
    if (result != 0)
        return RMessageTool::make_msg_response(request->header, RMessage::eRtcEngine,
                                               "sdk stopAudio fail", std::string());
    m_audioStarted = false;
    return RMessageTool::make_code_response(*request, RMessage::eNoError, std::string());
}

} // namespace RRtc
} // namespace Zq
