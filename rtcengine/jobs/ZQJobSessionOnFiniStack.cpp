/*
 * Turns a change in the call-server stack into a reconnect or a room callback, chosen by reason.
 * Reason 1 starts the reconnect, 2 and 3 report server errors, and 4 reports that the server is
 * back. Every path past the exit check returns 0, so the caller learns nothing of the outcome from
 * the result.
 */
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
    static const char *const kFn = "ZQJobSessionOnFiniStack::Execute";
    ZQ_INFO("ZQJobSessionOnFiniStack %s Start", kFn);
    ShareWorkCenter *wc = conference;
    // Once the user has left, a stack event must not start a reconnect or reach the application,
    // so the job stops before it changes any state.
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
    // The reconnect for this reason was already started above the switch, so nothing is left to
    // do.
    case 1:
        break;
    case 2:
        if (room) {
            ZQ_INFO("ZQJobSessionOnFiniStack %s: call eng->app_event_conference_callback->"
                    "onServerError ERR_STACK_CONNECT_ERROR .",
                    kFn);
            room->onServerError(50);
        }
        break;
    case 3:
        if (room) {
            ZQ_INFO("ZQJobSessionOnFiniStack %s: call eng->app_event_conference_callback->"
                    "onServerError ERR_STACK_RECONNECT_DOREQUESTTERMLIST .",
                    kFn);
            room->onServerError(52);
        }
        // The media session hears of the network change only during a conference, and
        // independently of whether a room callback is set.
        if (wc->GetEngStatus() == GSTATUS_INCONF && wc->GetMedia())
            wc->GetMedia()->MediaNetWorkChange(0);
        break;
    case 4:
        if (room) {
            ZQ_INFO("ZQJobSessionOnFiniStack %s: call eng->app_event_conference_callback->"
                    "onServerOk ZQ_STACK_RECONNECT_OK .",
                    kFn);
            room->onServerOk(1200);
        }
        break;
    // Unknown reasons, including the default 0, cause no callback.
    default:
        break;
    }
    ZQ_INFO("ZQJobSessionOnFiniStack %s End", kFn);
    return 0;
}

} // namespace VimoroRtc
