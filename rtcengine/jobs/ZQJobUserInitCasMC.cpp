#include "rtcengine/jobs/ZQJobUserInitCasMC.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/jobs/ZQJobSessionOnInitStack.h"
#include "rtcengine/managers/TermCache.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserInitCasMC::ZQJobUserInitCasMC(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5084;
}

int ZQJobUserInitCasMC::Execute()
{
    static const char *const kName = "ZQJobUserInitCasMC";
    static const char *const kFn = "ZQJobUserInitCasMC::Execute";
    ShareWorkCenter *wc = conference;
    ZQ_INFO("Call ZQJobUserInitCasMC %s Start.", kFn);
    if (wc->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  %s %s ", kName, kFn);
        return 0;
    }
    if (wc->GetEngStatus() != GSTATUS_READY) {
        ZQ_ERROR("ZQJobUserInitCasMC %s eng_status=%d != GSTATUS_READY", kFn, wc->GetEngStatus());
        return 0;
    }
    wc->stackReady = true;
    if (wc->GetTermCache())
        wc->GetTermCache()->TermCacheInitHander(TermCache::kSize);
    if (wc->GetAudioChannelCache())
        wc->GetAudioChannelCache()->TermCacheInitHander(TermCache::kSize);
    ZQFostrelEvent *sink = wc->GetFostrelEvent();
    IFOSTREL::IFostrel *client = sink ? sink->GetClient() : nullptr;
    int errnbr = 0;
    if (client) {
        sink->SetCascadeStack();
        const ZQEngineContext *c = wc->GetConfig();
        const std::string logPath = c ? c->logPath : std::string();
        errnbr = client->InitStackPresidium(u_id, casAddrs.c_str(), c && c->en_log != 0,
                                            logPath.c_str());
    }
    if (errnbr < 1) {
        ZQ_ERROR("ZQJobUserInitCasMC %s:%d giFostrel->InitStackPresidium return error,errnbr=%d",
                 kFn, __LINE__, errnbr);
        // No answer comes for a stack that did not start: the join is
        // reported as failed rather than left waiting.
        auto *failed = new ZQJobSessionOnInitStack(wc);
        failed->isok = false;
        failed->cascade = true;
        wc->PostSessionJob(failed, true);
        return 0;
    }
    ZQ_INFO("Call ZQJobUserInitCasMC %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc
