// The room component's controls that the engine carries out alone: the
// statistics reports and the live-subtitle permission and switch.

#include "messages/RMessageResult_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/components/RRoomCallBack.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"

namespace Zq::RRtc {

int RRtcRoomComponent::startMediaStats()
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    const int result = engine ? engine->startMediaStats() : -1;
    rtraceLog(
        2,
        "******* RRtcRoomComponent::startMediaStats: call sdk startMediaStats(), result: {0}  "
        "******",
        result);
    return result;
}

int RRtcRoomComponent::stopMediaStats()
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    const int result = engine ? engine->stopMediaStats() : -1;
    rtraceLog(2,
              "******* RRtcRoomComponent::startMediaStats: call sdk stopMediaStats(), result: {0}  "
              "******",
              result);
    return result;
}

int RRtcRoomComponent::setRealTimeSubTitlePower(int power)
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    const int result = engine && engine->hasRoomControl() ? engine->changeTransPower(power) : -1;
    rtraceLog(2, "RtcRoomComponent::setRealTimeSubTitlePower result: {0}", result);
    return result;
}

int RRtcRoomComponent::setTransEnable(int type)
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    return engine && engine->hasRoomControl() ? engine->setTransEnable(type) : -1;
}

void RRtcRoomComponent::notfiyDialInvite(const slothjson::RMessageResult_t &result)
{
    rudvane::RRoomCallBack *ui = roomCallBack();
    if (!ui)
        return;
    const bool ok = result.code == 100;
    ui->onDialInviteConfirm(
        ok ? rudvane::RResult()
           : rudvane::RResult{false, static_cast<int>(result.code), result.des});
}

} // namespace Zq::RRtc
