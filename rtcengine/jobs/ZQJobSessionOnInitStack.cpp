#include "rtcengine/jobs/ZQJobSessionOnInitStack.h"

#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/ZQEngineImp.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnInitStack::ZQJobSessionOnInitStack(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4001;
}

int ZQJobSessionOnInitStack::Execute()
{
    ZQ_INFO("ZQJobSessionOnInitStack ZQJobSessionOnInitStack::Execute Start");
    ShareWorkCenter *wc = conference;
    if (isok) {
        // Acted on here rather than on the call server's thread, so a leave
        // that came first is seen and no join follows it.
        if (wc->isUserExit) {
            ZQ_INFO("User exit conference, ignore this  ZQJobSessionOnInitStack "
                    "ZQJobSessionOnInitStack::Execute ");
            return 0;
        }
        if (wc->GetEngStatus() != GSTATUS_READY) {
            ZQ_ERROR("ZQJobSessionOnInitStack %s eng_status=%d, no join follows",
                     "ZQJobSessionOnInitStack::Execute", wc->GetEngStatus());
            return 0;
        }
        wc->SetEngStatus(GSTATUS_IDLE);
        if (cascade)
            wc->ReqJoinCasAtFostrelCallBack();
        else
            wc->ReqJoinConfAtFostrelCallBack();
        return 0;
    }
    if (wc->GetFostrelEvent())
        wc->GetFostrelEvent()->UserUnInitMC(false);
    if (wc->GetMedia())
        wc->GetMedia()->MediaStopTransportRelay();
    RudvaneCallback *cb = wc->GetConferenceCallback();
    ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack();
    if (wc->IsDisconnectLeave()) {
        ZQ_INFO("ZQJobSessionOnInitStack ReConnect....");
        if (wc->GetEngine())
            wc->GetEngine()->disConnectLeaveChannel();
    } else if (cascade) {
        if (room) {
            ZQConferenceAbnormal r;
            r.errorcode = 856072;
            r.reason = "Protocol stack error!!!";
            room->OnRspTerJoinCAS(false, r, RspJoinCasContent());
        }
    } else if (!wc->isUserExit) {
        // Reported to whichever callbacks are set: a room-control user that
        // set no conference callback must still learn that the join failed.
        ZQConferenceAbnormal r;
        r.errorcode = 851976;
        r.reason = "Protocol stack error!!!";
        if (cb) {
            ZQ_INFO("%s: call eng->event_conference_callback->onChannelJoinConfirm "
                    "ERR_MC_PROTOCAL_STATCK. ",
                    "ZQJobSessionOnInitStack::Execute");
            cb->onChannelJoinConfirm(-1);
        }
        if (room)
            room->OnRspJoinConf(false, r, 0, wc->joinMeetingInfo);
    }
    ZQ_INFO("ZQJobSessionOnInitStack ZQJobSessionOnInitStack::Execute End");
    return 0;
}

} // namespace VimoroRtc
