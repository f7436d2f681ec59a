#include "rtcengine/jobs/ZQJobSessionOnRspSendAssistantVideo.h"

#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/ZQEngineImp.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnRspSendAssistantVideo::ZQJobSessionOnRspSendAssistantVideo(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4006;
}

int ZQJobSessionOnRspSendAssistantVideo::Execute()
{
    ShareWorkCenter *wc = conference;
    if (wc->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  ZQJobSessionOnRspSendAssistantVideo "
                "ZQJobSessionOnRspSendAssistantVideo::Execute ");
        return 0;
    }
    if (wc->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobSessionOnRspSendAssistantVideo %s %d.",
                 "ZQJobSessionOnRspSendAssistantVideo::Execute", __LINE__);
        return 0;
    }
    RudvaneCallback *cb = wc->GetConferenceCallback();
    ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack();
    const bool reconnecting = wc->IsDisconnectLeave();
    if (room && !reconnecting) {
        ZQConferenceAbnormal r;
        r.errorcode = static_cast<uint32_t>(reasonCode);
        r.reason = reasonText.empty() ? "default" : reasonText;
        room->OnRspSendDualVideo(isok, r);
    }
    if (isok) {
        ZQ_INFO("Current Share is myself termid=%d.", termid);
        wc->shareProperties.avtype = wc->localShareAvtype;
        wc->shareProperties.sharedaudio = wc->localShareAudio;
        wc->DualStreamSafeChangeStatusHander(1, 0, NetWorkScreen(), 0);
        if (cb && !reconnecting) {
            if (wc->GetEngine())
                wc->GetEngine()->setLocalSharingWhileIn();
            wc->StartLocalScreenWhileIn();
            wc->sharedId = termid;
            cb->onScreenStartResult(0);
        }
    } else {
        ZQ_INFO("The reason for the sharing failure(%s) errorcode=%05x.", reasonText.c_str(),
                reasonCode);
        if (cb && !reconnecting) {
            if (wc->GetEngine())
                wc->GetEngine()->setLocalSharing(false);
            cb->onScreenStartResult(-17);
        }
    }
    return 0;
}

} // namespace VimoroRtc
