#include "rtcengine/jobs/ZQJobUserReqJoinConf.h"

#include "platform/callserver/client/IFostrel.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserReqJoinConf::ZQJobUserReqJoinConf(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5003;
}

int ZQJobUserReqJoinConf::Execute()
{
    ZQ_INFO("Call ZQJobUserReqJoinConf ZQJobUserReqJoinConf::Execute Start.");
    ShareWorkCenter *wc = conference;
    if (wc->GetEngStatus() != GSTATUS_IDLE) {
        ZQ_ERROR("ZQJobUserReqJoinConf %s %d:eng status != GSTATUS_IDLE",
                 "ZQJobUserReqJoinConf::Execute", __LINE__);
        return 0;
    }
    if (wc->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  ZQJobUserReqJoinConf "
                "ZQJobUserReqJoinConf::Execute ");
        return 0;
    }
    const std::string uid = std::to_string(termUID);
    wc->sharedId = 0;
    ZQ_INFO("conf_id=%llu,termUID=%s,isRecMuted=%s,termtype=0x%04x,fromtype=%d,usertype=%d,"
            "mediagroupid=%d,specialtype=%d,producttype=0x%04x",
            static_cast<unsigned long long>(confId), uid.c_str(), isRecMuted ? "true" : "false",
            termtype, fromtype, usertype, mediagroupid, specialtype, producttype);
    ZQFostrelEvent *sink = wc->GetFostrelEvent();
    IFOSTREL::IFostrel *client = sink ? sink->GetClient() : nullptr;
    if (!client) {
        ZQ_ERROR("ZQJobUserReqJoinConf %s %d fostrel obj is NULL.", "ZQJobUserReqJoinConf::Execute",
                 __LINE__);
    } else {
        const ZQEngineContext *c = wc->GetConfig();
        IFOSTREL::joinconf_context ctx;
        ctx.pwd = confPwd;
        ctx.termUName = termUName;
        ctx.termUID = uid;
        ctx.OCI = OCI;
        ctx.user_version = c ? c->user_version : std::string();
        ctx.userCorpId = userCorpId;
        ctx.producttype = producttype;
        ctx.isRecMuted = isRecMuted;
        if (srcinfos.empty())
            ZQ_WARN("set devinfos is empty...");
        for (const auto &d : srcinfos) {
            IFOSTREL::DeviceRecord dev;
            dev.type = d.kind;
            for (const auto &s : d.sources) {
                ZQ_INFO(
                    "%s joinconf_context.devinfos Device srcid:%d, name:%s,priority:%d,isOnLive:%s",
                    "ZQJobUserReqJoinConf::Execute", s.srcid, s.name.c_str(), s.priority,
                    s.isOnLive ? "true" : "false");
                dev.sources.push_back({s.srcid, s.name, s.priority, s.isOnLive});
            }
            ctx.srcinfos.push_back(dev);
        }
        ctx.termtype = termtype;
        ctx.fromtype = fromtype;
        ctx.usertype = usertype;
        ctx.mediagroupid = mediagroupid;
        ctx.specialtype = specialtype;
        ctx.user_appendinfo = c ? c->user_appendinfo : std::string();
        ctx.terminalmd5 = terminalmd5;
        client->ReqJoinConf(confId, ctx);
        wc->SetEngStatus(GSTATUS_JOINING);
        wc->SetConfId(confId);
        wc->SetOwnUserId(termUID);
    }
    for (int i = 0; i < ShareWorkCenter::kMaxTerms; ++i) {
        wc->termIdList[i] = -1;
        wc->audioRecvChannelOpend[i] = -1;
    }
    wc->selectedStreamCount = 0;
    wc->p2pPeerId = 0;
    ZQ_INFO("Call ZQJobUserReqJoinConf ZQJobUserReqJoinConf::Execute End.");
    return 0;
}

} // namespace VimoroRtc
