#include "rtcengine/jobs/ZQJobSessionOnIndTerLeaveConf.h"

#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/TermCache.h"
#include "rtcengine/managers/ZQEngineCallback.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerLeaveConf::ZQJobSessionOnIndTerLeaveConf(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4008;
}

namespace {

void logToApp(const char *fn, const ZQConferenceAbnormal &reason)
{
    ZQ_INFO("ZQJobSessionOnIndTerLeaveConf %s: toappreason=%s  errorcode=%05x", fn,
            reason.reason.c_str(), static_cast<unsigned>(reason.errorcode));
}

} // namespace

int ZQJobSessionOnIndTerLeaveConf::Execute()
{
    ZQ_INFO("ZQJobSessionOnIndTerLeaveConf ZQJobSessionOnIndTerLeaveConf::Execute Start");
    ShareWorkCenter *wc = conference;
    if (wc->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  ZQJobSessionOnIndTerLeaveConf "
                "ZQJobSessionOnIndTerLeaveConf::Execute ");
        return 0;
    }
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return 0;
    static const char *const kFn = "ZQJobSessionOnIndTerLeaveConf::Execute";
    ZQ_INFO("ZQJobSessionOnIndTerLeaveConf %s: confid=%llu,leaveid=%d", kFn,
            static_cast<unsigned long long>(confid), leaveid);
    if (reason.reason == "default")
        ZQ_INFO("ZQJobSessionOnIndTerLeaveConf %s: leave_reason=%s ", kFn, reason.reason.c_str());
    else
        ZQ_INFO("ZQJobSessionOnIndTerLeaveConf %s: leave_reason=%s  errorcode=%05x", kFn,
                reason.reason.c_str(), static_cast<unsigned>(reason.errorcode));
    if (!wc->AcceptTermId(leaveid, "ZQJobSessionOnIndTerLeaveConf"))
        return -1;
    RudvaneCallback *cb = wc->GetConferenceCallback();
    ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack();
    TermInfo *t = wc->TermAt(leaveid);
    const uint64_t suid = t->suid;
    const int reported = wc->ReportId(leaveid);
    if (leaveid == wc->GetOwnTermId()) {
        ZQEngineCallback *engineCb = wc->getEngineCallBack();
        const std::string &text = reason.reason;
        const int code = static_cast<int>(reason.errorcode);
        std::string toApp;
        if (text == "ter Join Conf twice") {
            ZQ_INFO("JoinTwiceNotSelect true Select Not To MC");
            wc->sameJoinTwice = true;
            toApp = text;
        } else if (text == "chair del participants" || text == "ccs drop ter" ||
                   text == "ccs del participants") {
            toApp = "chair del participants";
        } else if (text == "exit main room then to waiting room") {
            toApp = text;
        } else if (text == "Ter HeartBeat Stopped") {
            // The server lost this terminal's heart beats: the engine leaves
            // and joins again with the last join's parameters. The
            // application hears of the loss as the terminal's leave, which
            // the failover notices of the series follow.
            wc->ReConnectProcessCallBack(4);
            if (cb)
                cb->onUserLeaveIndication(suid, 0);
            if (room) {
                logToApp(kFn, reason);
                room->OnTermLeave(reported, reason);
            }
        } else if (text == "ccs del participants and join cas conf" || code == 0x40084 ||
                   code == 0x40085) {
            ZQ_INFO("ccs del participants and join cas conf");
            toApp = "ccs del participants and join cas conf";
        } else {
            ZQ_INFO("other reason leave: %s", text.c_str());
            toApp = text;
        }
        if (!toApp.empty() && engineCb)
            engineCb->onChannelLeaveIndication(toApp, code);
        t->clearAll();
    } else {
        TermCache *cache = wc->GetTermCache();
        if (cache && cache->TermCacheDeleteTermHander(leaveid) != 0) {
            ZQ_ERROR("ZQJobSessionOnIndTerLeaveConf %s: term is not in this Cache, Please check!",
                     "ZQJobSessionOnIndTerLeaveConf::Execute");
            return -1;
        }
        wc->RemoveAudioStreamChannel(leaveid);
        wc->RemoveVideoStreamChannel(false, true, leaveid, 0);
        if (cb)
            cb->onUserLeaveIndication(suid, 0);
        if (room) {
            logToApp(kFn, reason);
            room->OnTermLeave(reported, reason);
        }
        // The participant is kept as one that is not online, with its order
        // number and co-host flag, until it joins again.
        if (wc->notOnlineParticipants.count(t->suid)) {
            ZQ_INFO("ZQJobSessionOnIndTerLeaveConf::Execute update_Paticipants_not_online status "
                    "not incorrect.");
        } else {
            TermInfo kept;
            kept.suid = t->suid;
            kept.orderno = t->orderno;
            kept.isCoHost = t->isCoHost;
            wc->notOnlineParticipants[t->suid] = kept;
        }
        t->clearAll();
    }
    ZQ_INFO("ZQJobSessionOnIndTerLeaveConf ZQJobSessionOnIndTerLeaveConf::Execute End");
    return 0;
}

} // namespace VimoroRtc
