#include "rtcengine/jobs/ZQJobUserSelectCASVideo.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/TermCache.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"
#include <vector>

namespace VimoroRtc {

ZQJobUserSelectCASVideo::ZQJobUserSelectCASVideo(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5086;
}

int ZQJobUserSelectCASVideo::Execute()
{
    static const char *const kName = "ZQJobUserSelectCASVideo";
    static const char *const kFn = "ZQJobUserSelectCASVideo::Execute";
    ShareWorkCenter *wc = conference;
    (void)kName;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCAS) {
        ZQ_INFO("ZQJobUserSelectCASVideo %s:%d conference sts err. conference->eng_status=%d", kFn,
                __LINE__, state);
    } else {
        std::vector<IFOSTREL::MCSelectVideoRecord> out;
        TermCache *cache = wc->GetTermCache();
        const bool pace = items.size() > 15;
        for (const RequestVideoParam &r : items) {
            if (r.terId == 0)
                continue;
            if (r.video_type == 0 && r.delayflag == 0 &&
                wc->FindVideoStreamChannel(r.terId, r.srcid) != 0) {
                ZQ_ERROR("SelectVideoError..before no select stermid:%d srcid:%d", r.terId,
                         r.srcid);
                continue;
            }
            // In a cascade the streams are the media processors' channels.
            TermCache *channels = wc->GetAudioChannelCache();
            const bool known = (cache && cache->TermCacheIsExsitHander(r.terId) > 0) ||
                               (channels && channels->TermCacheIsExsitHander(r.terId) > 0);
            if (r.video_type != 0 && !known) {
                ZQ_ERROR("ZQJobUserSelectVideo %s:%d SelectVideoError.. no Termid  Termid:%d.", kFn,
                         __LINE__, r.terId);
                continue;
            }
            ZQ_INFO("terId=%d,video_type=%d,low_wnd=%s,wnd=%s,screenid= %d delayflag=%d,"
                    "replaceterid=%d,expectfps=%d,expectCodecType=%u .",
                    r.terId, r.video_type, r.low_wnd ? "!null" : "null", r.wnd ? "!null" : "null",
                    r.srcid, r.delayflag, r.replaceterid, r.expectfps,
                    static_cast<unsigned>(r.expectCodecType));
            if (r.terId == wc->GetOwnTermId()) {
                ZQ_WARN("terId=%d is myself, not be select...", r.terId);
                continue;
            }
            TermInfo *t = ShareWorkCenter::IsTermIdInRange(r.terId) ? wc->TermAt(r.terId) : nullptr;
            const bool slotOk = t && r.srcid >= 0 && r.srcid < TermInfo::kSourceSlots;
            if (r.video_type >= 0 && r.video_type <= 14) {
                IFOSTREL::MCSelectVideoRecord rec;
                rec.terid = r.terId;
                rec.srcid = r.srcid;
                rec.videotype = r.video_type;
                rec.delayflag = r.delayflag;
                rec.replaceterid = r.replaceterid;
                rec.expectfps = r.expectfps;
                rec.expectCodecType = r.expectCodecType;
                if (r.video_type != 0 || r.delayflag != 0) {
                    if (slotOk && t->termid > 0)
                        t->sources[r.srcid].subscribed = true;
                    wc->AddVideoStreamChannel(r.terId, r.srcid, r.netScreen, r.encodedSink ? 1 : 0);
                    // A long list spaces the channel openings.
                    if (pace)
                        wc->SleepMilliseconds(10);
                } else {
                    if (slotOk && t->termid > 0)
                        t->sources[r.srcid].subscribed = false;
                    wc->RemoveVideoStreamChannel(false, false, r.terId, r.srcid);
                }
                out.push_back(rec);
            } else if (r.video_type == 15) {
                if (t) {
                    t->screen.sink = nullptr;
                    t->screen.subscribed = true;
                }
                ZQ_INFO("recv dual stream open terId=%d,recv_dual_video_size=%d.", r.terId,
                        r.value);
                wc->DualStreamSafeChangeStatusHander(2, r.value, r.netScreen,
                                                     r.encodedSink ? 1 : 0);
            } else if (r.video_type == 16) {
                if (!wc->shareIdResetPending) {
                    wc->DualStreamSafeChangeStatusHander(0, 0, r.netScreen, 0);
                    if (wc->shareIdResetPending)
                        wc->sharedId = 0;
                } else {
                    ZQ_INFO("This screen share is closed by sdk :%d.", r.terId);
                }
                if (t)
                    t->screen.subscribed = false;
            }
        }
        if (!out.empty()) {
            if (!wc->sameJoinTwice) {
                ZQ_INFO("Send Select cnt(%d) to CAS.", static_cast<int>(out.size()));
                if (IFOSTREL::IFostrel *client = jobpattern::Client(wc))
                    client->SelectCASVideo(wc->GetConfId(), wc->GetOwnTermId(), out);
            } else {
                ZQ_INFO("Join Twice Select Not To MC...");
            }
        }
    }
    ZQ_INFO("ZQJobUserSelectCASVideo Current total number of selected streams:%d",
            wc->selectedStreamCount);
    return 0;
}

} // namespace VimoroRtc
