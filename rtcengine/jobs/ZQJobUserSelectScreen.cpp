#include "rtcengine/jobs/ZQJobUserSelectScreen.h"

#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserSelectScreen::ZQJobUserSelectScreen(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5006;
}

int ZQJobUserSelectScreen::Execute()
{
    static const char *const kFn = "ZQJobUserSelectScreen::Execute";
    ZQ_INFO("Call ZQJobUserSelectScreen %s Start.", kFn);
    ShareWorkCenter *wc = conference;
    if (wc->GetEngStatus() == GSTATUS_INCONF) {
        RudvaneCallback *cb = wc->GetConferenceCallback();
        // Ids of 2^32 and above match no member.
        TermInfo *t = wc->FindTermByUserId(userId);
        if (!t || (operation == 15 && !t->sharing)) {
            if (subscribe && cb) {
                ZQ_ERROR(" UserNotFound %s: call "
                         "conference->event_conference_callback->onUserScreenSubscribe.",
                         kFn);
                cb->onUserScreenSubscribe(userId, 2);
            }
            return 0;
        }
        if (subscribe) {
            t->screen.sink = receiver;
            t->screen.subscribed = true;
        } else {
            // Waits for a frame already on its way to the receiver.
            t->screen.clear();
        }
        if (operation == 15) {
            ZQ_INFO("recv dual stream open terId=%d,recv_dual_video_size=%d.", t->termid, 11);
            wc->DualStreamSafeChangeStatusHander(2, 11, NetWorkScreen(), streamType);
            if (cb)
                cb->onUserScreenSubscribe(userId, 0);
        } else if (operation == 16) {
            if (!wc->remoteShareClosed)
                wc->DualStreamSafeChangeStatusHander(0, 0, NetWorkScreen(), 0);
            else
                ZQ_INFO("This screen share is closed by sdk :%d.", t->termid);
        }
    }
    ZQ_INFO("ZQJobUserSelectScreen Current total number of selected streams:%d",
            wc->selectedStreamCount);
    ZQ_INFO("Call ZQJobUserSelectScreen %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc
