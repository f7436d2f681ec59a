// The room-control manager's subtitle queries: whether the chair's subtitle
// runs and what it shows, read from the conference status the engine
// callback keeps (a window opened while a subtitle runs shows it at once).

#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/meeting/facade/RRoomControlMgrImp.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace rudvane {

namespace {

// The cache these queries read: none on the other engine path, whose
// subtitles this library does not keep.
Zq::RRtc::RRazUvodaCache *subtitleCache()
{
    RRazUvodasEngineImp *hub = RRazUvodasEngineImp::instance();
    if (hub->engineVersion() == 2)
        return nullptr;
    Zq::RRtc::RRtcMasterControl *ctrl = hub->masterCtrl();
    return ctrl ? ctrl->cache() : nullptr;
}

} // namespace

bool RRoomControlMgrImp::gettSubtitleIsEnable()
{
    Zq::RRtc::RRazUvodaCache *c = subtitleCache();
    return c && c->selectConfStatus().status().issubtitlestart;
}

RResult RRoomControlMgrImp::getSubtitleInfo(RSubtitleInfo &info)
{
    // Without a cache the caller's record is left as it was; the query
    // still succeeds, as a window asks it only after gettSubtitleIsEnable.
    if (Zq::RRtc::RRazUvodaCache *c = subtitleCache()) {
        const slothjson::RConfStatus_t status = c->selectConfStatus().status();
        const slothjson::SubtitleInfo_t &s = status.subtitle;
        info.strSubtitleMsg = status.subtitlemsg;
        info.iDisplayTime = s.displaytime;
        info.iPos = s.msgpos;
        info.strColor = s.msgcolor;
        info.iFontSize = s.msgfontsize;
        info.bEnableMsgBg = s.enableMsgBg;
        info.strMsgBgColor = s.msgbgcolor;
        info.bEnableMsgRoll = s.enablemsgroll;
        info.iRollSpeed = s.rollspeed;
    }
    return RResult{true, 0, std::string()};
}

} // namespace rudvane
