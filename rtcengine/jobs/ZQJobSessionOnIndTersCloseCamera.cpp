#include "rtcengine/jobs/ZQJobSessionOnIndTersCloseCamera.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/ZQVideSteamCallback.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTersCloseCamera::ZQJobSessionOnIndTersCloseCamera(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4017;
}

int ZQJobSessionOnIndTersCloseCamera::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTersCloseCamera";
    static const char *const kFn = "ZQJobSessionOnIndTersCloseCamera::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    if (srcids.empty())
        ZQ_WARN("Please Check Closeterid=%d srcids is empty", closeterid);
    for (int srcid : srcids)
        ZQ_INFO("TersCloseCamera Closeterid=%d srcid=%d", closeterid, srcid);
    ZQVideSteamCallback *stream = wc->getStreamCallBack();
    RudvaneCallback *cb = wc->GetConferenceCallback();
    if (closeterid == wc->GetOwnTermId()) {
        ZQ_INFO("somebody close me.... ");
        const uint64_t self = wc->GetOwnUserId();
        const std::list<TermDeviceInfo> devices = wc->GetDevInfos();
        for (const TermDeviceInfo &d : devices) {
            if (d.sources.empty())
                ZQ_WARN("devinfos in srcinfos is empty...");
            for (const ZQSourceInfo &s : d.sources)
                ZQ_INFO("me devinfos Device type=%d  srcid:%d, name:%s,priority:%d,isOnLive:%s",
                        d.kind, s.srcid, s.name.c_str(), s.priority, s.isOnLive ? "true" : "false");
        }
        for (const TermDeviceInfo &d : devices) {
            if (d.kind != 1)
                continue;
            for (int srcid : srcids) {
                ZQ_INFO("me closeterid=%d srcid=%d", closeterid, srcid);
                for (const ZQSourceInfo &s : d.sources) {
                    if (s.srcid != srcid)
                        continue;
                    if (stream)
                        stream->onUserVideoStop(self, srcid);
                    if (cb && srcid == 0)
                        cb->onUserVideoStop(self);
                }
            }
        }
        return jobpattern::End(kName, kFn);
    }
    TermInfo *t = ShareWorkCenter::IsTermIdInRange(closeterid) ? wc->TermAt(closeterid) : nullptr;
    if (!t || t->termid <= 0) {
        ZQ_ERROR("closeterid=%d not in ConferenceTerms ", closeterid);
        return 0;
    }
    for (TermDeviceInfo &d : t->devices) {
        if (d.kind != 1)
            continue;
        for (int srcid : srcids) {
            ZQ_INFO("closeterid=%d srcid=%d", closeterid, srcid);
            for (ZQSourceInfo &s : d.sources) {
                if (s.srcid != srcid)
                    continue;
                s.isOnLive = false;
                if (stream)
                    stream->onUserVideoStop(t->suid, srcid);
                if (cb && srcid == 0)
                    cb->onUserVideoStop(t->suid);
            }
        }
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc
