#include "rtcengine/jobs/ZQJobSessionOnRspConfTermList.h"

#include "rtcengine/jobs/ZQJobSessionOnRspConfStatus.h"
#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/TermCache.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

#include <deque>

namespace VimoroRtc {

ZQJobSessionOnRspConfTermList::ZQJobSessionOnRspConfTermList(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4005;
}

int ZQJobSessionOnRspConfTermList::Execute()
{
    ZQ_INFO("ZQJobSessionOnRspConfTermList ZQJobSessionOnRspConfTermList::Execute Start");
    ShareWorkCenter *wc = conference;
    if (wc->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  ZQJobSessionOnRspConfTermList "
                "ZQJobSessionOnRspConfTermList::Execute ");
        return 0;
    }
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return 0;
    std::deque<TermInfo> reported;
    for (const TermInfo &listed : terms) {
        if (!wc->AcceptTermId(listed.termid, "ZQJobSessionOnRspConfTermList"))
            continue;
        TermInfo t = listed;
        // A co-host the conference status named before the terminal was known.
        if (wc->pendingCoHosts.erase(t.suid) != 0)
            t.isCoHost = true;
        // A participant not online waits, with its order number and co-host
        // mark, for its join; marked first, so that the mark taken from the
        // pending co-hosts goes with it.
        if (t.isonline) {
            wc->notOnlineParticipants.erase(t.suid);
        } else {
            auto known = wc->notOnlineParticipants.find(t.suid);
            if (known == wc->notOnlineParticipants.end()) {
                wc->notOnlineParticipants.emplace(t.suid, t);
            } else {
                ZQ_INFO("update_Paticipants_not_online status not incorrect.");
                known->second.isCoHost = known->second.isCoHost || t.isCoHost;
            }
        }
        *wc->TermAt(t.termid) = t;
        if (t.isonline && wc->GetTermCache())
            wc->GetTermCache()->TermCacheAddTermHander(t.termid);
        if (t.isonline && t.termid != wc->GetOwnTermId() && t.specialtype != 1) {
            ZQ_INFO("TermList audio %d add recv channel", t.termid);
            wc->AddAudioRecvChannel(t.termid, false);
        }
        t.termid = wc->ReportId(t.termid);
        reported.push_back(std::move(t));
    }
    if (chairid == 0 || ShareWorkCenter::IsTermIdInRange(chairid))
        wc->chairtermid = chairid;
    RudvaneCallback *cb = wc->GetConferenceCallback();
    ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack();
    const int shareId = ShareWorkCenter::IsTermIdInRange(duoTermId) ? wc->ReportId(duoTermId) : 0;
    if (wc->IsDisconnectLeave()) {
        // The list after a re-join ends the reconnect series.
        wc->m_iCurrentConnectNum = 0;
        wc->SetDisconnectLeave(false);
        if (cb)
            cb->onChannelFailover(Success);
        if (room) {
            ZQConferenceAbnormal r;
            r.errorcode = 7000;
            r.reason = "default";
            ZQReConnectRoomInfo info;
            info.ownId = wc->ReportId(wc->GetOwnTermId());
            info.chairId = wc->ReportId(wc->chairtermid);
            info.shareId = shareId;
            info.room = wc->joinMeetingInfo;
            ZQJobSessionOnRspConfStatus::LogStatus(wc->confStatus);
            info.status = wc->confStatus;
            room->OnIndReConnectRoomInfo(true, r, info, reported);
            // Handed over: the next re-join keeps the status it is answered.
            wc->confStatus = ZQJobSessionOnRspConfStatus::DefaultStatus();
        }
        return 0;
    }
    if (cb && wc->NativeCallbackEnable) {
        for (const TermInfo &t : terms)
            if (ShareWorkCenter::IsTermIdInRange(t.termid) && t.termid != wc->GetOwnTermId())
                cb->onUserJoinIndication(t.suid, t.term_name.c_str());
        cb->onTermListConfirm(0);
    }
    if (room) {
        ZQConferenceAbnormal r;
        r.errorcode = 7000;
        r.reason = "default";
        room->OnRspConfTermList(true, r, wc->ReportId(wc->chairtermid), shareId, reported);
    }
    ZQ_INFO("ZQJobSessionOnRspConfTermList ZQJobSessionOnRspConfTermList::Execute End");
    return 0;
}

} // namespace VimoroRtc
