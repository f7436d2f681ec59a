#include "rtcengine/jobs/ZQJobUserSendConfMessage.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/TermCache.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserSendConfMessage::ZQJobUserSendConfMessage(ShareWorkCenter *conference)
    : ZQJobUserSendConfMessage(conference, false)
{}

ZQJobUserSendConfMessage::ZQJobUserSendConfMessage(ShareWorkCenter *conference, bool im)
    : ZQJobBase(conference)
    , im_(im)
{
    jobType = im ? 5050 : 5021;
}

ZQJobUserSendIMMessage::ZQJobUserSendIMMessage(ShareWorkCenter *conference)
    : ZQJobUserSendConfMessage(conference, true)
{}

int ZQJobUserSendConfMessage::Execute()
{
    const char *const name = im_ ? "ZQJobUserSendIMMessage" : "ZQJobUserSendConfMessage";
    const char *const fn =
        im_ ? "ZQJobUserSendIMMessage::Execute" : "ZQJobUserSendConfMessage::Execute";
    const char *const what = im_ ? "SendIMMessage" : "SendConfMessage";
    ShareWorkCenter *wc = conference;
    ZQ_INFO("Call %s %s Start.", name, fn);
    TermCache *cache = wc->GetTermCache();
    // Every addressed terminal first: one that has left stops the whole
    // message, so nobody gets a text meant for a group that no longer is.
    for (int32_t id : terms) {
        if (!cache || cache->TermCacheIsExsitHander(id) <= 0) {
            ZQ_ERROR("%s.. no  Termid in Conference:%d.", what, id);
            return -1;
        }
        ZQ_INFO("%s.. Termid:%d.", what, id);
    }
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("%s %s:%d eng_sts err, eng->eng_status=%d", name, fn, __LINE__, state);
    } else if (IFOSTREL::IFostrel *client = jobpattern::Client(wc)) {
        // The text itself is the users' conversation: it goes to the call
        // server, never to the engine log.
        if (im_)
            client->SendIMMessage(confId, termId, terms, text.c_str());
        else
            client->SendConfMessage(confId, termId, terms, text.c_str());
    }
    ZQ_INFO("Call %s %s End.", name, fn);
    return 0;
}

} // namespace VimoroRtc
