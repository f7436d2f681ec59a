// The local audio devices detached from the meeting (the user listens
// elsewhere, or entered without audio) and attached again: the engine's
// microphone and loudspeaker, the own terminal's audio state and the other
// terminals' view of the device.

#include "rtcbusiness/shared/components/RRtcTermComponent.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcAudioComponent.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/tables/RRtcRoomCache.h"

namespace Zq {
namespace RRtc {

namespace {

RRazUvodaCache *conferenceCache()
{
    RRtcMasterControl *ctrl = RRtcPluginMgr::instance()->masterCtrl();
    return ctrl ? ctrl->cache() : nullptr;
}

// The other terminals learn through the call server whether the own
// microphone exists (class 3: audio device).
void reportAudioDevice(bool present)
{
    RRtcMasterControl *ctrl = RRtcPluginMgr::instance()->masterCtrl();
    RRtcConferenceEngine *engine =
        RRtcEnginePort::conferenceEngineOr(ctrl ? ctrl->conferenceEngine() : nullptr);
    engine->RunningStatusNotify(3, present ? 2 : 1, present ? "Exist" : "unExist");
}

void setPlayOut(bool on)
{
    if (RRtcRoomEngine *engine = RRtcEnginePort::roomEngine())
        engine->setPlayOut(on);
}

} // namespace

bool RRtcTermComponent::connectAudio(bool mute)
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    RRtcPublicCache *pub = mgr->getPublicCache();
    RRtcAudioComponent *audio = mgr->getAudioComponet();
    RRtcRoomComponent *room = mgr->getRoomComponet();
    if (!pub || !audio || !room || !room->getRoomCache() || !room->getRoomCache()->hasRecord() ||
        !pub->getMeetingIsDisAudioDev())
        return false;
    const uint64_t own = localUserId();
    if (audio->IsHaveAudioDevices()) {
        // A forced mute or a running roll call holds for everybody but the
        // chair and the co-hosts.
        if (!mgr->getIsChariAndCo()) {
            if (RRazUvodaCache *c = conferenceCache())
                mute = mute || c->selectConfStatus().isForceMute() ||
                       c->selectRollCallStatus().rollcalloption.isrollcall;
        }
        rtraceLog(2, "******* connectAudio(bool isMute) ******：{0}", mute);
        reportAudioDevice(true);
        // Connected from here on: the unmute below is the first allowed.
        pub->setMeetingIsDisAudioDev(false);
        const slothjson::RMessageResult_t r = mute ? muteAudio() : unmuteAudio();
        // The microphone is attached either way; one the engine would not
        // open stays muted rather than reported as speaking.
        const bool ok = r.code == RMessage::eNoError;
        updateAudioState(own, ok && !mute ? 1 : 2);
    } else {
        updateAudioState(own, 0);
        reportAudioDevice(false);
    }
    setPlayOut(audio->IsHavePlayAudioDevices());
    pub->setMeetingIsDisAudioDev(false);
    return true;
}

bool RRtcTermComponent::disConnectAudio()
{
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    RRtcPublicCache *pub = mgr->getPublicCache();
    if (!pub || !mgr->getAudioComponet() || pub->getMeetingIsDisAudioDev())
        return false;
    setPlayOut(false);
    muteAudio();
    updateAudioState(localUserId(), 0);
    reportAudioDevice(false);
    pub->setMeetingIsDisAudioDev(true);
    rtraceLog(2, "RRtcTermComponent::disConnectAudio() Exec");
    return true;
}

bool RRtcTermComponent::getIsDisConnectAudio()
{
    rtraceLog(2, "RRtcTermComponent::getIsDisConnectAudio() Start");
    bool off = false;
    if (RRtcPublicCache *pub = RRtcPluginMgr::instance()->getPublicCache()) {
        off = pub->getMeetingIsDisAudioDev();
        rtraceLog(2, "RRtcTermComponent::getIsDisConnectAudio() Mid");
    }
    rtraceLog(2, "RRtcTermComponent::getIsDisConnectAudio() End:{0}", off);
    return off;
}

} // namespace RRtc
} // namespace Zq
