#include "rtcengine/jobs/ZQJobSessionOnRspConfTermList.h"

#include "rtcengine/jobs/ZQJobSessionOnRspConfStatus.h"
#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/TermCache.h"
#include "rtcengine/managers/ZQEngineImp.h"
#include "rtcengine/managers/ZQVideSteamCallback.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

#include <deque>

namespace VimoroRtc {

ZQJobSessionOnRspConfTermList::ZQJobSessionOnRspConfTermList(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4005;
}

// The own share the call server still lists: released there when the media
// no longer sends it, else stopped as the user's own stop would.
void ZQJobSessionOnRspConfTermList::stopOwnShareAtServer(int line)
{
    ShareWorkCenter *wc = conference;
    if (wc->sharedep_status == 0) {
        ZQ_INFO("ZQJobSessionOnRspConfTermList %d Send StopScreenToMcNoMedia...", line);
        wc->StopScreenToMcNoMedia();
    } else if (wc->sharedep_status == 1) {
        ZQ_INFO("ZQJobSessionOnRspConfTermList %d Send stopScreen...", line);
        if (ZQEngineImp *engine = wc->GetEngine())
            engine->stopScreen();
    }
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
        // Only a member that is online holds a place in the table; one that
        // is not waits in the participants not online.
        if (t.isonline)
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
    ZQ_INFO("Current chairid=%d", chairid);
    if (chairid == 0 || ShareWorkCenter::IsTermIdInRange(chairid))
        wc->chairtermid = chairid;
    RudvaneCallback *cb = wc->GetConferenceCallback();
    ZQVideSteamCallback *streamCb = wc->getStreamCallBack();
    ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack();
    ZQEngineImp *engine = wc->GetEngine();
    const int ownTermId = wc->GetOwnTermId();
    const bool rejoining = wc->IsDisconnectLeave();
    int shareTermId = duoTermId;
    // A re-join that finds no share: the status answer names the own terminal
    // as the share's target while the share was away with the call server.
    // A share the user still wants is taken up again; one the user ended is
    // released at the call server.
    if (rejoining && shareTermId == 0 && wc->confStatus.avtoterid != 0 &&
        wc->confStatus.avtoterid == ownTermId) {
        if (wc->m_bStartLocalScreen) {
            shareTermId = ownTermId;
            wc->confStatus.duovideoterid = wc->confStatus.avtoterid;
            wc->confStatus.duovideosuid = wc->GetOwnUserId();
            wc->confStatus.isduovideostart = true;
            if (engine)
                engine->setLocalSharing(true);
            ZQ_INFO("re config duoTermId=%d duovideosuid=%u .", shareTermId,
                    wc->confStatus.duovideosuid);
        } else {
            ZQ_INFO("%s %d Send StopScreenToMcNoMedia...", "ZQJobSessionOnRspConfTermList::Execute",
                    __LINE__);
            wc->StopScreenToMcNoMedia();
            wc->confStatus.isduovideostart = false;
            wc->confStatus.duovideoterid = 0;
            wc->confStatus.duovideosuid = 0;
        }
    }
    ZQ_INFO("Current share duoTermId=%d", shareTermId);
    // Nobody shares any more: the share this terminal sends or receives ended
    // while the engine did not hear it.
    if (!rejoining && shareTermId == 0) {
        if (wc->m_bStartLocalScreen && wc->sharedep_status == 1) {
            ZQ_INFO("ccs or chair may be stop share, not stop myself..");
            wc->StopMyShareWhenRspConfTermList();
        } else if (wc->sharedep_status == 2) {
            ZQ_INFO("current share Recving, other share stop , now stop other..");
            wc->StopOtherShareWhenRspConfTermList();
        }
    }
    const bool native = cb && wc->NativeCallbackEnable;
    for (const TermInfo &t : terms) {
        if (!t.isonline || !ShareWorkCenter::IsTermIdInRange(t.termid))
            continue;
        if (shareTermId > 0 && shareTermId == t.termid) {
            ZQ_INFO("Current duoTermId=%d,suid=%u,tername=%s", shareTermId, t.suid,
                    t.term_name.c_str());
            if (shareTermId != ownTermId) {
                wc->TermAt(t.termid)->sharing = true;
                wc->sharedId = shareTermId;
                if (native) {
                    cb->onUserScreenStart(t.suid);
                    if (wc->shareProperties.isPauseSendDualVideo)
                        cb->onUserScreenMute(t.suid);
                }
            } else if (!rejoining && !wc->m_bStartLocalScreen) {
                // The call server still sees a share the user no longer has.
                stopOwnShareAtServer(__LINE__);
                shareTermId = 0;
                ZQ_INFO("ZQJobSessionOnRspConfTermList %d re config duoTermId=%d.", __LINE__,
                        shareTermId);
            }
        }
        if (t.suid != wc->GetOwnUserId() && t.termid != ownTermId && native) {
            ZQ_INFO("one Native conference->event_conference_callback. start");
            cb->onUserJoinIndication(t.suid, t.term_name.c_str());
            for (const TermDeviceInfo &d : t.devices) {
                if (d.kind != 1)
                    continue;
                for (const ZQSourceInfo &src : d.sources) {
                    if (streamCb) {
                        if (src.isOnLive)
                            streamCb->onUserVideoStart(t.suid, src.srcid, kZQProfile640x360);
                        else
                            streamCb->onUserVideoStop(t.suid, src.srcid);
                    }
                    if (src.srcid == 0) {
                        if (src.isOnLive)
                            cb->onUserVideoStart(t.suid, kZQProfile640x360);
                        else if (streamCb)
                            streamCb->onUserVideoStop(t.suid, 0);
                    }
                }
            }
            if (t.ismuted)
                cb->onUserAudioMute(t.suid);
            ZQ_INFO("one Native conference->event_conference_callback. end");
        }
    }
    if (rejoining) {
        // The list after a re-join ends the reconnect series.
        wc->m_iCurrentConnectNum = 0;
        wc->SetDisconnectLeave(false);
        if (cb) {
            ZQ_INFO("conference->event_conference_callback->onChannelFailover(reconnect "
                    "VimoroRtc::ZQFailoverState::Success)");
            cb->onChannelFailover(Success);
        }
        // The user ended the share while the engine was away.
        if (!wc->m_bStartLocalScreen && shareTermId == ownTermId) {
            ZQ_INFO("May Be Screen is stop by user, m_bStartLocalScreen=%d",
                    wc->m_bStartLocalScreen ? 1 : 0);
            stopOwnShareAtServer(__LINE__);
            shareTermId = 0;
            wc->confStatus.duovideoterid = 0;
            wc->confStatus.duovideosuid = 0;
        }
    }
    const int shareId =
        ShareWorkCenter::IsTermIdInRange(shareTermId) ? wc->ReportId(shareTermId) : 0;
    if (native)
        cb->onTermListConfirm(0);
    if (rejoining) {
        if (room) {
            if (const TermInfo *sharer = shareTermId > 0 ? wc->TermAt(shareTermId) : nullptr)
                ZQ_INFO("Cur share termid=%d,tername=%s,suid=%u,iDuoTermid=%u", sharer->termid,
                        sharer->term_name.c_str(), sharer->suid,
                        static_cast<unsigned>(shareTermId));
            else
                ZQ_INFO("Cur no share ");
            ZQConferenceAbnormal r;
            r.errorcode = 7000;
            r.reason = "default";
            ZQReConnectRoomInfo info;
            info.ownId = wc->ReportId(ownTermId);
            info.chairId = wc->ReportId(wc->chairtermid);
            info.shareId = shareId;
            info.room = wc->joinMeetingInfo;
            ZQJobSessionOnRspConfStatus::LogStatus(wc->confStatus);
            info.status = wc->confStatus;
            ZQ_INFO(" %s: call conference->event_conference_callback_old->OnIndReConnectRoomInfo.",
                    "ZQJobSessionOnRspConfTermList::Execute");
            room->OnIndReConnectRoomInfo(true, r, info, reported);
            // Handed over: the next re-join keeps the status it is answered.
            wc->confStatus = ZQJobSessionOnRspConfStatus::DefaultStatus();
        }
    } else if (room) {
        ZQConferenceAbnormal r;
        r.errorcode = 7000;
        r.reason = "default";
        ZQ_INFO(" %s: call conference->event_conference_callback_old->OnRspConfTermList.",
                "ZQJobSessionOnRspConfTermList::Execute");
        room->OnRspConfTermList(true, r, wc->ReportId(wc->chairtermid), shareId, reported);
    }
    ZQ_INFO("ZQJobSessionOnRspConfTermList ZQJobSessionOnRspConfTermList::Execute End");
    return 0;
}

} // namespace VimoroRtc
