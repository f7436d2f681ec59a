/*
 * Passes requests for local video on to the media session as send limits, grouped by local source.
 * Execute needs status GSTATUS_INCONF and a media session whose videoSendPending flag is clear;
 * each source then gets one call carrying its level, count and codec entries.
 */
#include "rtcengine/jobs/ZQJobSessionOnCmdStartSendVideo.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnCmdStartSendVideo::ZQJobSessionOnCmdStartSendVideo(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4021;
}

int ZQJobSessionOnCmdStartSendVideo::Execute()
{
    static const char *const kName = "ZQJobSessionOnCmdStartSendVideo";
    static const char *const kFn = "ZQJobSessionOnCmdStartSendVideo::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    ZQ_INFO("%s: MC Request Sending VideoStream:", kFn);
    MediaBase *media = wc->GetMedia();
    // While a video send is pending the requests are dropped; this job does not keep them for
    // later.
    if (!media || media->GetMediaState()->videoSendPending)
        return jobpattern::End(kName, kFn);
    for (const auto &[srcid, list] : requests) {
        size_t n = list.size();
        // The cap matches the fixed array below. Of 20 requests the first 16 are passed on and the
        // last 4 are ignored after an error log.
        if (n > 16) {
            ZQ_ERROR("reqlistsize big > 16");
            n = 16;
        }
        EmvSendSizeLimit entries[16];
        for (size_t i = 0; i < n; ++i) {
            const Request &r = list[i];
            ZQ_INFO("Other chosse your video srcid %d video_q_level:%d,expectCodecType=%u,"
                    "req_cnt:%d",
                    srcid, r.video_q_level, r.expectCodecType, r.req_cnt);
            entries[i].level = r.video_q_level;
            entries[i].count = r.req_cnt;
            entries[i].codec = static_cast<int>(r.expectCodecType);
        }
        // Only the first n entries are filled, so n must go along. An empty request list still
        // makes the call, with a count of 0.
        media->MediaSetSendVideoSizeLimit(termid, srcid, entries, static_cast<int>(n));
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc
