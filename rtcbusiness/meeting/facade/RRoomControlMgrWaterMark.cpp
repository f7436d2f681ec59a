// The room-control manager's video watermark query: the company's watermark
// setting as the service last answered it, which the hub keeps in the cache
// (the meeting window lays the watermark over its page from it).

#include "messages/RVideoWaterMarkInfo_t.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgrImp.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace rudvane {

RResult RRoomControlMgrImp::getVideoWaterMarkInfo(RVideoWaterMarkInfo &info)
{
    // The other engine path keeps no watermark: the caller's record stays as
    // it was, and the query still succeeds.
    RRazUvodasEngineImp *hub = RRazUvodasEngineImp::instance();
    if (hub->engineVersion() == 2)
        return RResult{true, 0, std::string()};
    Zq::RRtc::RRtcMasterControl *ctrl = hub->masterCtrl();
    Zq::RRtc::RRazUvodaCache *c = ctrl ? ctrl->cache() : nullptr;
    if (!c)
        return RResult{true, 0, std::string()};
    const slothjson::RWaterMarkInfo_t w = c->selectWaterMarkInfoRsp().watermarkinfo;
    const slothjson::RWaterMarkDetails_t &d = w.watermarkdetails;
    info.isEnable = w.isEnable != 0;
    info.userNickname = d.user_nickname;
    info.userAccount = d.user_account;
    info.userPhone = d.user_phone;
    info.userEmail = d.user_email;
    info.confSubject = d.conf_subject;
    info.confName = d.conf_name;
    info.currentDate = d.current_date;
    info.custom = d.user_customize;
    info.customText = d.user_customize_text;
    return RResult{true, 0, std::string()};
}

} // namespace rudvane
