#include "rtcengine/jobs/ZQJobSessionOnIndTersOpenCamera.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/ZQVideSteamCallback.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTersOpenCamera::ZQJobSessionOnIndTersOpenCamera(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4018;
}

int ZQJobSessionOnIndTersOpenCamera::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTersOpenCamera";
    static const char *const kFn = "ZQJobSessionOnIndTersOpenCamera::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    if (srcids.empty())
        ZQ_WARN("Please Check openterid=%d srcids is empty", openterid);
    ZQVideSteamCallback *stream = wc->getStreamCallBack();
    RudvaneCallback *cb = wc->GetConferenceCallback();
    if (openterid == wc->GetOwnTermId()) {
        ZQ_INFO("somebody open me.... ");
        const uint64_t self = wc->GetOwnUserId();
        const std::list<TermDeviceInfo> devices = wc->GetDevInfos();
        for (const TermDeviceInfo &d : devices) {
            if (d.kind != 1)
                continue;
            for (int srcid : srcids) {
                ZQ_INFO("me openterid=%d srcid=%d", openterid, srcid);
                for (const ZQSourceInfo &s : d.sources) {
                    if (s.srcid != srcid)
                        continue;
                    if (stream)
                        stream->onUserVideoStart(self, srcid, static_cast<ZQVideoProfileType>(6));
                    if (cb && srcid == 0)
                        cb->onUserVideoStart(self, 6);
                    break;
                }
            }
        }
        return jobpattern::End(kName, kFn);
    }
    TermInfo *t = ShareWorkCenter::IsTermIdInRange(openterid) ? wc->TermAt(openterid) : nullptr;
    if (!t || t->termid <= 0) {
        ZQ_ERROR("openterid=%d not in ConferenceTerms ", openterid);
        return 0;
    }
    for (TermDeviceInfo &d : t->devices) {
        if (d.kind != 1)
            continue;
        for (int srcid : srcids) {
            ZQ_INFO("openterid=%d srcid=%d", openterid, srcid);
            for (ZQSourceInfo &s : d.sources) {
                if (s.srcid != srcid)
                    continue;
                s.isOnLive = true;
                if (srcid >= 0 && srcid < TermInfo::kSourceSlots)
                    t->sources[srcid].value = srcid;
                if (stream)
                    stream->onUserVideoStart(t->suid, srcid, static_cast<ZQVideoProfileType>(6));
                if (cb && srcid == 0)
                    cb->onUserVideoStart(t->suid, 6);
                break;
            }
        }
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc
