#include "rtcengine/jobs/ZQJobSessionOnFiniStack.h"

#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnFiniStack::ZQJobSessionOnFiniStack(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4002;
}

int ZQJobSessionOnFiniStack::Execute()
{
    ShareWorkCenter *wc = conference;
    if (wc->isUserExit) {
        ZQ_INFO("user exit conference, ignore this  ZQJobSessionOnFiniStack "
                "ZQJobSessionOnFiniStack::Execute ");
        return 0;
    }
    wc->stackReady = false;
    ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack();
    RudvaneCallback *cb = wc->GetConferenceCallback();
    // A lost session starts exactly one reconnect when either callback is set.
    if (reason == 1 && (cb || room)) {
        ZQ_INFO("call ReConnectProcessCallBack %d  GTIMEOUT_CONFERENCE_SESSION.", 3);
        wc->ReConnectProcessCallBack(3);
    }
    switch (reason) {
    case 1:
        break;
    case 2:
        if (room)
            room->onServerError(50);
        break;
    case 3:
        if (room)
            room->onServerError(52);
        if (wc->GetEngStatus() == GSTATUS_INCONF && wc->GetMedia())
            wc->GetMedia()->MediaNetWorkChange(0);
        break;
    case 4:
        if (room)
            room->onServerOk(1200);
        break;
    default:
        break;
    }
    return 0;
}

} // namespace VimoroRtc
