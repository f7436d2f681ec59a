// The cascade's answer to our entry as an audience member, as the room sees
// it: on success the room is entered with the cascaded conference's
// identity and the user is an audience member; a refusal is the join reply.

#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcRoomCallback.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

namespace Zq {
namespace RRtc {

void RRtcRoomCallback::OnRspTerJoinCAS(bool ok, const VimoroRtc::ZQConferenceAbnormal &error,
                                       const VimoroRtc::RspJoinCasContent &content)
{
    RRtcRoomComponent *component = room();
    if (!component)
        return;
    const std::string sign = getSignName();
    RRtcRoomCache *cache = component->getRoomCache();
    // A share that ran before a fail-over does not run on the cascade side.
    if (cache->preFailoverSharerId() != 0) {
        observerPush(RTopic::kRoomStatesSharePermissonsTermination, std::string(), sign);
        cache->setPreFailoverSharerId(0);
    }
    if (!ok) {
        if (component->getRoomState() == RoomReconnecting)
            return;
        component->setRoomState(RoomIdle);
        component->setRoomAction(6);
        pushRoomReply(static_cast<int>(error.errorcode), error.reason, sign);
        return;
    }
    VimoroRtc::GroupMeetingRoomInfo info;
    if (RRtcRoomEngine *engine = RRtcEnginePort::roomEngine())
        engine->getRoomInfo(info);
    // The room keeps the id it was entered with.
    info.thirdConfId = component->getRoomId();
    component->setApiRoomInfo(info);
    component->setAudienceConferenceInfo(content.confId, 0, content.thirdConfId,
                                         content.askForPresidiumStatus);
    component->setAudienceCtrlInfo(info.text7, info.text6, info.text8);
    component->setRoomAction(6);
    component->setRoomName(content.confName);
    component->setRoomState(RoomInMeeting);
    component->setAudience(true);
    component->setTranPowerType(content.rttpermission);
    if (RRtcPublicCache *pub = RRtcPluginMgr::instance()->getPublicCache())
        pub->setMeetingIsDisAudioDev(false);
    pushRoomReply(0, std::string(), sign);
}

} // namespace RRtc
} // namespace Zq
