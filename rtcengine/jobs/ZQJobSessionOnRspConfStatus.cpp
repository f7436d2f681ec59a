#include "rtcengine/jobs/ZQJobSessionOnRspConfStatus.h"

#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/ZQEngineImp.h"
#include "rtcengine/managers/ZQLiveCallback.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

namespace {

const char *flagText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

ZQJobSessionOnRspConfStatus::ZQJobSessionOnRspConfStatus(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4041;
}

ConfStatus ZQJobSessionOnRspConfStatus::DefaultStatus()
{
    ConfStatus status;
    status.subtitle.enablemsgroll = true;
    status.subtitle.rollspeed = 2;
    status.value = 1;
    return status;
}

ConfStatus ZQJobSessionOnRspConfStatus::Convert(ShareWorkCenter *wc) const
{
    const IFOSTREL::ConfStatusRecord &r = record;
    ConfStatus s = DefaultStatus();
    s.confname = r.confname;
    s.confmode = r.confmode;
    s.participants.assign(r.participants.begin(), r.participants.end());
    s.chairmansuid = r.chairmansuid;
    s.assistchairmans.assign(r.assistchairmans.begin(), r.assistchairmans.end());
    s.avtoterid = r.avtoterid;

    // The call server may still name this terminal as the sharer after its
    // share ended here; unless a re-join is under way (when the share is to
    // be taken up again), the application is told nobody shares.
    const bool namesOwn =
        r.duovideoterid == wc->GetOwnTermId() && r.duovideosuid == wc->GetOwnUserId();
    if (!wc->IsDisconnectLeave() && namesOwn && wc->sharedep_status == 0) {
        ZQ_INFO("confstatus names the local terminal %d as sharing, but it does not share",
                r.duovideoterid);
        s.duovideoterid = 0;
        s.duovideosuid = 0;
    } else {
        s.duovideoterid = r.duovideoterid;
        s.duovideosuid = r.duovideosuid;
    }

    ZQConfigureDualVideo &share = s.shareProperties;
    share.avtype = static_cast<uint32_t>(r.share.avtype);
    share.sharedaudio = static_cast<uint32_t>(r.share.sharedaudio);
    share.isPauseSendDualVideo = r.share.isPauseSendDualVideo;
    share.isAllowMark = r.share.isAllowMark;
    // The call server's record says whether only the chair may share.
    share.allow_share_actor = r.share.allow_share_actor == 1 ? 1 : 2;
    share.shareLimitTimes = r.share.shareLimitTimes;
    share.isWaterMark = r.share.isWaterMark;
    wc->shareProperties = share;

    s.stdterseeingstyle = r.stdterseeingstyle;
    s.isduovideostart = r.isduovideostart;
    s.isconflocked = r.isconflocked;
    s.isforcemute = r.isforcemute;
    s.isdisplaytername = r.isdisplaytername;
    s.issubtitlestart = r.issubtitlestart;
    if (!r.subtitlemsg.empty()) {
        s.subtitlemsg = r.subtitlemsg;
        s.subtitle.displaytime = r.subtitle.displaytime;
        s.subtitle.msgpos = r.subtitle.msgpos;
        s.subtitle.msgcolor = r.subtitle.msgcolor;
        s.subtitle.msgfontsize = r.subtitle.msgfontsize;
        s.subtitle.enablemsgbg = r.subtitle.flag;
        s.subtitle.msgbgcolor = r.subtitle.msgbgcolor;
        s.subtitle.enablemsgroll = r.subtitle.enablemsgroll;
        s.subtitle.rollspeed = r.subtitle.rollspeed;
    }
    for (const IFOSTREL::WhiteListRecord &w : r.whitelists) {
        WhiteListInfo list;
        list.whitelisttype = w.whitelisttype;
        list.terlists.assign(w.suids.begin(), w.suids.end());
        s.whitelists.push_back(std::move(list));
    }
    if (r.hasRec) {
        s.hasRecInfo = true;
        s.recinfo.recstate = r.recstate;
        s.recinfo.failreason = r.recfailreason;
    }
    if (r.hasLive) {
        s.hasLiveInfo = true;
        LiveInfo &live = s.liveinfo;
        live.livestate = r.live.livestate;
        live.liveplayurl = r.live.liveplayurl;
        live.setting.chairman = r.live.setting.chairman;
        live.setting.subject = r.live.setting.text2;
        live.setting.digest = r.live.setting.digest;
        live.setting.ispublic = r.live.setting.ispublic;
        live.setting.livepwd = r.live.setting.livepwd;
        live.setting.isuserec = r.live.setting.isuserec;
        ZQEngineImp *engine = wc->GetEngine();
        if (ZQLiveCallback *observer = engine ? engine->getLiveCallback() : nullptr) {
            wc->SetLivePlayUrl(live.liveplayurl);
            if (live.livestate == 1)
                observer->onLiveStarted(0);
        }
    }
    s.callwaiting = r.value21;
    s.filternovideo = r.filternovideo;
    s.placeholder = r.placeholder;
    s.value = r.value24;
    MarkCoHosts(wc, s);
    return s;
}

void ZQJobSessionOnRspConfStatus::MarkCoHosts(ShareWorkCenter *wc, ConfStatus &status) const
{
    for (const uint32_t suid : record.cohosts) {
        status.cohosts.push_back(suid);
        if (suid == wc->GetOwnUserId()) {
            ZQ_INFO("set OwnUser myself cohost");
            wc->ownIsCoHost = true;
        }
        auto offline = wc->notOnlineParticipants.find(suid);
        if (offline != wc->notOnlineParticipants.end()) {
            offline->second.isCoHost = true;
            continue;
        }
        bool found = false;
        for (int id = 0; id < ShareWorkCenter::kMaxTerms && !found; ++id) {
            TermInfo *term = wc->TermAt(id);
            if (term->termid > 0 && term->suid == suid) {
                term->isCoHost = true;
                found = true;
            }
        }
        // Not known yet: the terminal list or the terminal's join marks it.
        if (!found)
            wc->pendingCoHosts.insert(suid);
    }
}

void ZQJobSessionOnRspConfStatus::LogStatus(const ConfStatus &s)
{
    ZQ_INFO("confstatus confname: %s,confmode: %d", s.confname.c_str(), s.confmode);
    for (const uint32_t suid : s.participants)
        ZQ_INFO("confstatus participants suid: %u", suid);
    ZQ_INFO("confstatus chairmansuid: %u", s.chairmansuid);
    for (const uint32_t suid : s.assistchairmans)
        ZQ_INFO("confstatus assistchairmans suid: %u", suid);
    ZQ_INFO("confstatus avtoterid:%d", s.avtoterid);
    ZQ_INFO("confstatus duovideosuid:%u, duovideoterid: %d, stdterseeingstyle: "
            "%d,isduovideostart: %d,isconflocked: %d,isforcemute: %d,isdisplaytername: "
            "%d,issubtitlestart:%d",
            s.duovideosuid, s.duovideoterid, s.stdterseeingstyle, s.isduovideostart ? 1 : 0,
            s.isconflocked ? 1 : 0, s.isforcemute ? 1 : 0, s.isdisplaytername ? 1 : 0,
            s.issubtitlestart ? 1 : 0);
    const ZQConfigureDualVideo &share = s.shareProperties;
    ZQ_INFO("avtype:%d,sharedaudio:%d,isPauseSendDualVideo:%s,isAllowMark:%s,allow_share_actor:%d "
            "shareLimitTimes:%d,isWaterMark=%s",
            static_cast<int>(share.avtype), static_cast<int>(share.sharedaudio),
            flagText(share.isPauseSendDualVideo), flagText(share.isAllowMark),
            share.allow_share_actor, share.shareLimitTimes, flagText(share.isWaterMark));
    if (!s.subtitlemsg.empty()) {
        ZQ_INFO("confstatus subtitle.subtitlemsg: %s", s.subtitlemsg.c_str());
        ZQ_INFO("confstatus subtitle.displaytime: %u, msgcolor: %s,msgbgcolor: %s",
                s.subtitle.displaytime, s.subtitle.msgcolor.c_str(), s.subtitle.msgbgcolor.c_str());
        ZQ_INFO("confstatus subtitle.msgpos: %d, msgfontsize: %d", s.subtitle.msgpos,
                s.subtitle.msgfontsize);
        ZQ_INFO("confstatus subtitle.enablemsgroll: %s, rollspeed: %d",
                flagText(s.subtitle.enablemsgroll), s.subtitle.rollspeed);
    }
    for (const WhiteListInfo &w : s.whitelists) {
        ZQ_INFO("confstatus whitelisttype: %d", w.whitelisttype);
        for (const uint32_t suid : w.terlists)
            ZQ_INFO("confstatus WhiteList suid: %u", suid);
    }
    if (s.hasRecInfo)
        ZQ_INFO("confstatus recstate: %d  failreason:%s ", s.recinfo.recstate,
                s.recinfo.failreason.c_str());
    else
        ZQ_INFO("confstatus no record");
    if (s.hasLiveInfo)
        ZQ_INFO("confstatus livestate: %d  liveurl:liveplayurl:%s ", s.liveinfo.livestate,
                s.liveinfo.liveplayurl.c_str());
    else
        ZQ_INFO("confstatus no live");
    ZQ_INFO("confstatus filternovideo=%d,placeholder=%d ", s.filternovideo, s.placeholder);
    if (s.cohosts.empty()) {
        ZQ_INFO("confstatus cohosts empty...");
    } else {
        std::string ids;
        for (const uint32_t suid : s.cohosts)
            ids += std::to_string(suid) + " ";
        ZQ_INFO("confstatus cohosts suid: %s", ids.c_str());
    }
}

int ZQJobSessionOnRspConfStatus::Execute()
{
    ZQ_INFO("ZQJobSessionOnRspConfStatus ZQJobSessionOnRspConfStatus::Execute Start");
    ShareWorkCenter *wc = conference;
    if (wc->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  ZQJobSessionOnRspConfStatus "
                "ZQJobSessionOnRspConfStatus::Execute ");
        return 0;
    }
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return 0;
    const ConfStatus status = isok ? Convert(wc) : DefaultStatus();
    if (isok) {
        // The engine's own share query follows the answer: on only while
        // this terminal is the one named as sharing.
        if (ZQEngineImp *engine = wc->GetEngine()) {
            if (status.isduovideostart && status.duovideoterid == wc->GetOwnTermId())
                engine->setLocalSharingWhileIn();
            else
                engine->setLocalSharing(false);
        }
    }
    ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack();
    if (room && !wc->IsDisconnectLeave()) {
        if (isok)
            LogStatus(status);
        ZQConferenceAbnormal result = reason;
        if (result.reason.empty())
            result.reason = "default";
        room->OnRspConfStatus(isok, status, result);
    } else {
        // Kept for the end of a re-join, which hands it over with the
        // terminal list.
        wc->confStatus = status;
    }
    ZQ_INFO("ZQJobSessionOnRspConfStatus ZQJobSessionOnRspConfStatus::Execute End");
    return 0;
}

} // namespace VimoroRtc
