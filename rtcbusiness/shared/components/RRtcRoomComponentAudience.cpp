// The cascaded conference an audience member enters: its identity and its
// control addresses go into the room record and into the conference cache,
// where the conference process finds them for its own requests.

#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcRoomComponent.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq {
namespace RRtc {

namespace {

RRazUvodaCache *conferenceCache()
{
    RRtcMasterControl *ctrl = RRtcPluginMgr::instance()->masterCtrl();
    return ctrl ? ctrl->cache() : nullptr;
}

} // namespace

int RRtcRoomComponent::setAudienceConferenceInfo(const std::string &confId, int number,
                                                 const std::string &text, bool presidium)
{
    // Nobody reads these two for an audience member.
    (void)number;
    (void)text;
    m_roomCache->update([&](slothjson::RRoomInfo_t &room) { room.confId = confId; });
    if (RRazUvodaCache *cache = conferenceCache()) {
        slothjson::RSandripJoinMeetingRsp_t answer = cache->selectRestfulJoinMeetingRsp();
        answer.confid = confId;
        answer.askForPresidiumStatus = presidium;
        cache->updateRestfulJoinMeetingRsp(answer);
        slothjson::RAskForPresidiumStatusRsp_t status = cache->selectAskForPresidiumStatus();
        status.askForPresidiumStatus = presidium ? 1 : 0;
        cache->updateAskForPresidiumStatus(status);
    }
    return 0;
}

int RRtcRoomComponent::setAudienceCtrlInfo(const std::string &ctrlId, const std::string &ctrlDomain,
                                           const std::string &edgeId)
{
    m_roomCache->update([&](slothjson::RRoomInfo_t &room) {
        room.ctrlDomain = ctrlDomain;
        room.ctrlId = ctrlId;
        room.edgeId = edgeId;
    });
    if (RRazUvodaCache *cache = conferenceCache()) {
        cache->updateCtrlDomain(ctrlDomain);
        cache->updateCtrlId(ctrlId);
        cache->updateEdgeId(edgeId);
    }
    return 0;
}

} // namespace RRtc
} // namespace Zq
