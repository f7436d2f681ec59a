// The room component's conference controls: forced mute, chat, the share
// permissions, co-hosts and the conference lock, each through the engine's
// conference control, with what the engine took mirrored into the
// conference state cache the other processes read.

#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/conference/RRoomTmrDataProxy.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq::RRtc {

namespace {

// Named apart from the audience file's lookup of the cache: the sanitizer
// trees compile the component's files in one batch.
RRazUvodaCache *controlsCache()
{
    RRtcMasterControl *ctrl = RRoomTmrDataProxy::instance()->masterControl();
    return ctrl ? ctrl->cache() : nullptr;
}

template <typename Change> void mirror(Change &&change)
{
    if (RRazUvodaCache *c = controlsCache())
        c->modifyConfStatus(std::forward<Change>(change));
}

// One share permission: the record carries only the field the mask names.
int changeShareProperty(int mask, const VimoroRtc::ZQConfigureDualVideo &config)
{
    RRtcConferenceEngine *engine = RRtcEnginePort::conferenceEngine();
    return engine ? engine->ChangeConfShareProperties(mask, config) : 0;
}

constexpr int kSharePowerMask = 0x10;
constexpr int kShareLimitTimesMask = 0x20;
constexpr int kShareWaterMarkMask = 0x40;

slothjson::RMessageResult_t result(unsigned code, const char *des)
{
    slothjson::RMessageResult_t r;
    r.code = code;
    r.des = des;
    return r;
}

} // namespace

int RRtcRoomComponent::forceMuteAudio(int, bool mute)
{
    RRtcConferenceEngine *engine = RRtcEnginePort::conferenceEngine();
    if (!engine)
        return 0;
    const int res = engine->ForceMuteAudio(mute);
    rtraceLog(2,
              "******* RRtcRoomComponent::forceMuteAudio: call sdk ForceMuteAudio(), result: {0}  "
              "******",
              res);
    if (!mute)
        engine->PutAllHandDown();
    if (res == 0)
        mirror([mute](Zq::RRtcConfStatus &status) { status.setForceMute(mute); });
    return res;
}

int RRtcRoomComponent::SendIMMessage(const std::list<int> &userIds, const std::string &text)
{
    RRtcConferenceEngine *engine = RRtcEnginePort::conferenceEngine();
    if (!engine)
        return 0;
    std::list<int> termIds;
    RRazUvodaCache *c = controlsCache();
    for (int userId : userIds)
        termIds.push_back(c ? static_cast<int>(c->selectTermIdBySuid(userId)) : 0);
    const int res = engine->SendTermsMessage(termIds, text);
    rtraceLog(2,
              "******* RRtcRoomComponent::SendIMMessage: call sdk SendIMMessage(), result: {0}  "
              "******",
              res);
    return res;
}

int RRtcRoomComponent::setScreenSharePower(int power)
{
    if (!RRtcEnginePort::conferenceEngine())
        return 0;
    VimoroRtc::ZQConfigureDualVideo config;
    config.allow_share_actor = power;
    const int res = changeShareProperty(kSharePowerMask, config);
    rtraceLog(2, "RtcRoomComponent::setScreenSharePower result: {0}", res);
    if (res == 0)
        mirror([power](Zq::RRtcConfStatus &status) { status.setSharePower(power); });
    return res;
}

int RRtcRoomComponent::setScreenShareLimitTimes(int times)
{
    if (!RRtcEnginePort::conferenceEngine())
        return 0;
    VimoroRtc::ZQConfigureDualVideo config;
    config.shareLimitTimes = times;
    const int res = changeShareProperty(kShareLimitTimesMask, config);
    rtraceLog(2, "RtcRoomComponent::setScreenShareLimitTimes result: {0}", res);
    if (res == 0)
        mirror([times](Zq::RRtcConfStatus &status) { status.setShareLimitTimes(times); });
    return res;
}

int RRtcRoomComponent::setScreenShareWaterMark(bool on)
{
    if (!RRtcEnginePort::conferenceEngine())
        return 0;
    VimoroRtc::ZQConfigureDualVideo config;
    config.isWaterMark = on;
    const int res = changeShareProperty(kShareWaterMarkMask, config);
    rtraceLog(2, "RtcRoomComponent::setScreenShareWaterMark result: {0}", res);
    if (res == 0)
        mirror([on](Zq::RRtcConfStatus &status) { status.setWaterMarkValue(on); });
    return res;
}

rudvane::RResult RRtcRoomComponent::setUserToCoHost(rudvane::eRCoHostCtrlOp op, uint64_t userId)
{
    rudvane::RResult out;
    out.bSuccess = false;
    RRtcConferenceEngine *engine = RRtcEnginePort::conferenceEngine();
    if (!engine)
        return out;
    // The engine names users by their low 32 bits.
    const std::list<unsigned> users = {static_cast<unsigned>(userId & 0xFFFFFFFFu)};
    out.bSuccess = engine->CmdSetCoHosts(static_cast<int>(op), users) == 0;
    return out;
}

slothjson::RMessageResult_t RRtcRoomComponent::lockRoom(bool lock)
{
    if (!m_roomCache->isMaster())
        return result(102, "is not chair");
    if (lock == m_roomCache->isLock())
        return result(102, "room oper error");
    RRtcConferenceEngine *engine = RRtcEnginePort::conferenceEngine();
    if (!engine || engine->LockConf(lock) != 0)
        return result(102, "sdk LockConf fail");
    m_roomCache->setIsLock(lock);
    mirror([lock](Zq::RRtcConfStatus &status) { status.setConflocked(lock); });
    return result(100, "");
}

} // namespace Zq::RRtc
