#include "engine/workcentre/ZQFostrelEvent.h"

#include "engine/jobs/ZQJobSessionOnFiniStack.h"
#include "engine/jobs/ZQJobSessionOnIndAssistVideoOff.h"
#include "engine/jobs/ZQJobSessionOnIndAssistVideoOn.h"
#include "engine/jobs/ZQJobSessionOnIndChairEndConf.h"
#include "engine/jobs/ZQJobSessionOnIndNewTerJoinConf.h"
#include "engine/jobs/ZQJobSessionOnIndTerLeaveConf.h"
#include "engine/jobs/ZQJobSessionOnIndTerMute.h"
#include "engine/jobs/ZQJobSessionOnIndTerMuteAll.h"
#include "engine/jobs/ZQJobSessionOnInitStack.h"
#include "engine/jobs/ZQJobSessionOnRspConfStatus.h"
#include "engine/jobs/ZQJobSessionOnRspConfTermList.h"
#include "engine/jobs/ZQJobSessionOnRspJoinConf.h"
#include "engine/jobs/ZQJobSessionOnRspSendAssistantVideo.h"
#include "engine/managers/TermCache.h"
#include "engine/workcentre/ShareWorkCenter.h"
#include "engine/workcentre/ZQLog.h"

#include <cstring>

namespace VimoroRtc {

namespace {

ZQConferenceAbnormal toAbnormal(const IFOSTREL::ReasonInfo &r)
{
    ZQConferenceAbnormal a;
    a.errorcode = static_cast<uint32_t>(r.errorcode);
    a.reason = r.reason;
    a.reason2 = r.reason2;
    return a;
}

} // namespace

ZQFostrelEvent::ZQFostrelEvent(ShareWorkCenter *conference)
    : conference_(conference)
{
    client_ = IFOSTREL::CreateIFostrel(this);
}

ZQFostrelEvent::~ZQFostrelEvent()
{
    if (client_) {
        client_->FiniStack(true);
        IFOSTREL::DeleteIFostrel(client_);
        client_ = nullptr;
    }
    cascadeStack_ = false;
}

int ZQFostrelEvent::NotifyNetworkChanged()
{
    ZQ_INFO("%s Start", "ZQFostrelEvent::NotifyNetworkChanged");
    return 0;
}

bool ZQFostrelEvent::userExited(const char *event) const
{
    if (!conference_->isUserExit)
        return false;
    ZQ_INFO("User exit conference, ignore this  %s ", event);
    return true;
}

TermInfo ZQFostrelEvent::ToTermInfo(const IFOSTREL::TermRecord &r)
{
    TermInfo t;
    t.termid = r.termid;
    t.term_name = r.termname;
    t.ismuted = r.ismuted;
    for (const auto &d : r.devices) {
        TermDeviceInfo dev;
        dev.kind = d.type;
        for (const auto &s : d.sources)
            dev.sources.push_back({s.srcid, s.name, s.priority, s.isOnLive});
        t.devices.push_back(dev);
    }
    for (const auto &p : r.presets)
        t.presets.push_back({p.presetid, p.relatedvsrcid, p.presetname});
    t.ishandup = r.ishandup;
    t.suid = r.suid;
    t.isonline = r.isonline;
    t.specialtype = r.specialtype;
    t.producttype = r.producttype;
    t.ip = r.ip;
    t.text2 = r.text2;
    t.protocoltype = r.protocoltype;
    t.bandwidth = r.bandwidth;
    t.usertype = r.usertype;
    t.fromtype = r.fromtype;
    t.termtype = r.termtype;
    t.std_termtype = r.std_termtype;
    t.devicetype = r.devicetype;
    t.orderno = r.orderno;
    t.isCoHost = r.isCoHost;
    return t;
}

int ZQFostrelEvent::UserUnInitMC(bool bCallwaiting)
{
    ZQ_INFO("%s Start bCallwaiting:%s", "ZQFostrelEvent::UserUnInitMC",
            bCallwaiting ? "true" : "false");
    const bool wasReady = conference_->stackReady.exchange(false);
    cascadeStack_ = false;
    if (conference_->GetTermCache())
        conference_->GetTermCache()->TermCacheClearHander();
    if (!bCallwaiting && client_)
        client_->FiniStack(!wasReady);
    conference_->SetEngStatus(bCallwaiting ? GSTATUS_CALLWAITING : GSTATUS_READY);
    return 0;
}

void ZQFostrelEvent::OnInitStack(int32_t isok)
{
    ZQ_INFO("%s,id=%d,isok=%d", "ZQFostrelEvent::OnInitStack", 0, isok);
    auto *job = new ZQJobSessionOnInitStack(conference_);
    job->isok = isok != 0;
    job->cascade = cascadeStack_;
    conference_->PostSessionJob(job, true);
}

void ZQFostrelEvent::OnFiniStack(int32_t type)
{
    ZQ_INFO("%s,id=%d,type=%d", "ZQFostrelEvent::OnFiniStack", 0, type);
    auto *job = new ZQJobSessionOnFiniStack(conference_);
    job->reason = type;
    conference_->PostSessionJob(job, true);
}

void ZQFostrelEvent::OnRspJoinConf(bool isok, const IFOSTREL::ReasonInfo &reason)
{
    if (userExited("ZQFostrelEvent::OnRspJoinConf"))
        return;
    auto *job = new ZQJobSessionOnRspJoinConf(conference_);
    job->isok = isok;
    job->reasonCode = reason.errorcode;
    job->reasonText = reason.reason;
    conference_->PostSessionJob(job, true);
}

void ZQFostrelEvent::OnRspJoinConf(bool isok, const IFOSTREL::JoinConfRsp &rsp)
{
    if (userExited("ZQFostrelEvent::OnRspJoinConf"))
        return;
    auto *job = new ZQJobSessionOnRspJoinConf(conference_);
    job->isok = isok;
    job->confid = rsp.confid;
    job->sTermId = rsp.sTermId;
    if (rsp.success) {
        job->encryptType = rsp.encryptType;
        // The key arrives as text: its first 16 bytes, zero-padded.
        std::memcpy(job->key, rsp.key.data(), std::min<size_t>(rsp.key.size(), 16));
        job->ports = rsp.ports;
        job->relayAddr = rsp.relayAddr;
        job->relayPort = rsp.relayPort;
        job->isassistclosedbyhostorccs = rsp.isassistclosedbyhostorccs;
        job->gmrid = rsp.gmr.groupId;
        job->gmrtype = rsp.gmr.groupType;
        job->gmrname = rsp.gmr.groupName;
    }
    conference_->PostSessionJob(job, true);
}

void ZQFostrelEvent::OnRspConfTermList(bool isok, const IFOSTREL::ReasonInfo &reason)
{
    if (userExited("ZQFostrelEvent::OnRspConfTermList"))
        return;
    ZQ_ERROR("failreason(%s)", reason.reason.c_str());
    // Acted on by the worker, not here: the stack is treated as lost.
    (void)isok;
    conference_->stackReady = false;
    auto *job = new ZQJobSessionOnFiniStack(conference_);
    job->reason = 1;
    conference_->PostSessionJob(job, true);
}

void ZQFostrelEvent::OnRspConfTermList(bool isok, uint64_t confid, int32_t termid, int32_t chairid,
                                       int32_t duoTermId,
                                       const std::vector<IFOSTREL::TermRecord> &terms)
{
    if (userExited("ZQFostrelEvent::OnRspConfTermList"))
        return;
    if (terms.empty())
        ZQ_ERROR("%s: nSize=%d( ?<= 0)", "ZQFostrelEvent::OnRspConfTermList", 0);
    if (!isok)
        return;
    auto *job = new ZQJobSessionOnRspConfTermList(conference_);
    job->confid = confid;
    job->termid = termid;
    job->chairid = chairid;
    job->duoTermId = duoTermId;
    for (const auto &t : terms)
        job->terms.push_back(ToTermInfo(t));
    conference_->PostSessionJob(job, true);
}

void ZQFostrelEvent::OnRspConfStatus(bool isok, uint64_t confid,
                                     const IFOSTREL::ConfStatusRecord &s,
                                     const IFOSTREL::ReasonInfo &reason)
{
    if (userExited("ZQFostrelEvent::OnRspConfStatus"))
        return;
    auto *job = new ZQJobSessionOnRspConfStatus(conference_);
    job->isok = isok;
    job->confid = confid;
    ConfStatus &st = job->status;
    st.confname = s.confname;
    st.confmode = s.confmode;
    st.participants.assign(s.participants.begin(), s.participants.end());
    st.chairmansuid = s.chairmansuid;
    st.assistchairmans.assign(s.assistchairmans.begin(), s.assistchairmans.end());
    st.duovideoterid = s.duovideoterid;
    st.stdterseeingstyle = s.stdterseeingstyle;
    st.isduovideostart = s.isduovideostart;
    st.isconflocked = s.isconflocked;
    st.isforcemute = s.isforcemute;
    st.isdisplaytername = s.isdisplaytername;
    st.issubtitlestart = s.issubtitlestart;
    st.subtitlemsg = s.subtitlemsg;
    job->reason = toAbnormal(reason);
    conference_->PostSessionJob(job, true);
}

void ZQFostrelEvent::OnIndNewTerJoinConf(uint64_t confid, int32_t termid,
                                         const IFOSTREL::TermRecord &term)
{
    if (userExited("ZQFostrelEvent::OnIndNewTerJoinConf"))
        return;
    auto *job = new ZQJobSessionOnIndNewTerJoinConf(conference_);
    job->confid = confid;
    job->term = ToTermInfo(term);
    if (job->term.termid == 0)
        job->term.termid = termid;
    conference_->PostSessionJob(job, true);
}

void ZQFostrelEvent::OnIndTerLeaveConf(uint64_t confid, int32_t termid, int32_t leaveid,
                                       const IFOSTREL::ReasonInfo &reason)
{
    if (userExited("ZQFostrelEvent::OnIndTerLeaveConf"))
        return;
    (void)termid;
    auto *job = new ZQJobSessionOnIndTerLeaveConf(conference_);
    job->confid = confid;
    job->leaveid = leaveid;
    job->reason = toAbnormal(reason);
    conference_->PostSessionJob(job, true);
}

void ZQFostrelEvent::OnIndTerMute(uint64_t confid, int32_t termid, int32_t a, int32_t muteid)
{
    if (userExited("ZQFostrelEvent::OnIndTerMute"))
        return;
    (void)termid;
    (void)a;
    auto *job = new ZQJobSessionOnIndTerMute(conference_);
    job->confid = confid;
    job->muteid = muteid;
    conference_->PostSessionJob(job, true);
}

void ZQFostrelEvent::OnIndTerMuteAll(uint64_t confid, int32_t termid, int32_t is_mute)
{
    if (userExited("ZQFostrelEvent::OnIndTerMuteAll"))
        return;
    (void)termid;
    auto *job = new ZQJobSessionOnIndTerMuteAll(conference_);
    job->confid = confid;
    job->is_mute = is_mute;
    conference_->PostSessionJob(job, true);
}

void ZQFostrelEvent::OnRspSendAssistantVideo(bool isok, uint64_t confid, int32_t termid,
                                             const IFOSTREL::ReasonInfo &reason)
{
    if (userExited("ZQFostrelEvent::OnRspSendAssistantVideo"))
        return;
    (void)confid;
    auto *job = new ZQJobSessionOnRspSendAssistantVideo(conference_);
    job->isok = isok;
    job->termid = termid;
    job->reasonCode = reason.errorcode;
    job->reasonText = reason.reason;
    conference_->PostSessionJob(job, true);
}

void ZQFostrelEvent::OnIndAssistVideoOn(uint64_t confid, int32_t termid, int32_t sharedid,
                                        int32_t avtype, int32_t sharedaudio)
{
    if (userExited("ZQFostrelEvent::OnIndAssistVideoOn"))
        return;
    (void)confid;
    (void)termid;
    auto *job = new ZQJobSessionOnIndAssistVideoOn(conference_);
    job->sharedid = sharedid;
    job->avtype = static_cast<uint32_t>(avtype);
    job->sharedaudio = static_cast<uint32_t>(sharedaudio);
    conference_->PostSessionJob(job, true);
}

void ZQFostrelEvent::OnIndAssistVideoOff(uint64_t confid, int32_t termid, int32_t sharingtermid)
{
    if (userExited("ZQFostrelEvent::OnIndAssistVideoOff"))
        return;
    (void)confid;
    (void)termid;
    auto *job = new ZQJobSessionOnIndAssistVideoOff(conference_);
    job->termid = sharingtermid;
    conference_->PostSessionJob(job, true);
}

void ZQFostrelEvent::OnIndChairEndConf(uint64_t confid, int32_t termid, int32_t a, int32_t b,
                                       const IFOSTREL::ReasonInfo &reason)
{
    (void)termid;
    (void)a;
    (void)b;
    auto *job = new ZQJobSessionOnIndChairEndConf(conference_);
    job->confid = confid;
    job->code = reason.errorcode;
    conference_->PostSessionJob(job, true);
}

} // namespace VimoroRtc
