// The local terminal's camera and speakers at the start of a meeting.
#include "rtcbusiness/shared/components/RRtcTermComponent.h"

#include "messages/RRoomInfo_t.h"
#include "messages/RVideosDevInfo_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/components/RRtcAudioComponent.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"
#include "rtcbusiness/shared/tables/RRtcRoomCache.h"

namespace Zq {
namespace RRtc {

bool RRtcTermComponent::openCameraAtJoin(const std::vector<bool> &stateBeforeRejoin,
                                         bool enableVideo, bool joinCameraOn)
{
    // A rejoin restores the camera as it was.
    if (stateBeforeRejoin.size() == 3 && stateBeforeRejoin[0])
        return stateBeforeRejoin[1];
    // The user's choice at the join (the host folds the meeting's own
    // camera switch into it), where the meeting carries video at all.
    return enableVideo && joinCameraOn;
}

void RRtcTermComponent::initLocalTermDeviceState(bool enableAudio, bool enableVideo)
{
    (void)enableAudio;
    RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
    RRtcPublicCache *pub = mgr->getPublicCache();
    RRazUvodaComponent *video = mgr->getVideoComponet();
    RRtcRoomComponent *room = mgr->getRoomComponet();
    if (!pub || !video || !room || !room->getRoomCache() || !room->getRoomCache()->hasRecord())
        return;
    // Once per meeting: a later terminal list must not reopen a camera the
    // user closed meanwhile.
    if (m_localDevicesInited.exchange(true))
        return;
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    // The microphone: without one, or with the audio detached at the start,
    // the own terminal has none: its record, the room and the conference
    // cache say so. (The terminal manager tells the others at this same
    // list.) With one it stays as the join left it.
    RRtcAudioComponent *audio = mgr->getAudioComponet();
    if (audio && (!audio->IsHaveAudioDevices() || pub->getMeetingIsDisAudioDev())) {
        rtraceLog(2, "RRtcTermComponent::initLocalTermDeviceState() no microphone");
        updateAudioState(localUserId(), 0);
    }
    int videoState = 0;
    if (video->getCameraDevices(true).videsInfo.empty()) {
        room->setVideoState(0);
        rtraceLog(2, "RRtcTermComponent::initLocalTermDeviceState() no camera");
    } else {
        const bool open = openCameraAtJoin(selectVideoAndAudioStateBeforeRejoin(), enableVideo,
                                           pub->getMeetingIsCameraOn());
        // The user may have turned the camera on before this list arrived
        // (a slow machine): his choice stands and the camera stays on,
        // rather than going off by itself.
        const bool turnedOn = !open && video->videoTurnedOn(0);
        const int rc = open ? video->unmuteVideo(0) : turnedOn ? 0 : video->muteVideo(0);
        videoState = rc != 0 ? 2 : (open || turnedOn ? 1 : 2);
        rtraceLog(2,
                  "RRtcTermComponent::initLocalTermDeviceState() camera open:{0} turned on:{1} "
                  "result:{2} state:{3}",
                  open, turnedOn, rc, videoState);
    }
    room->getRoomCache()->update(
        [videoState](slothjson::RRoomInfo_t &r) { r.videoState = videoState; });
    // The speakers: the meeting is heard unless its audio was disconnected
    // at the start or it is a projection terminal's. (The engine joins with
    // its playout off.)
    const bool hear = !pub->getMeetingIsDisAudioDev() && !room->enteredAsProjection();
    rtraceLog(2, "RRtcTermComponent::initLocalTermDeviceState() speakers on:{0}", hear);
    if (engine)
        engine->setPlayOut(hear);
}

} // namespace RRtc
} // namespace Zq
