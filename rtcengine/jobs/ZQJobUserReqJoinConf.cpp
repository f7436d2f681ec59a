#include "rtcengine/jobs/ZQJobUserReqJoinConf.h"

#include "platform/callserver/client/IFostrel.h"
#include "rtcengine/workcentre/EngineUtils.h"
#include "rtcengine/workcentre/MediaBase.h"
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
    // The own address as the network outside maps it, for the peers' direct
    // media path: asked of the media SDK when a STUN server is known and no
    // relay with a public address carries the media.
    const ZQEngineContext *config = wc->GetConfig();
    MediaBase *media = wc->GetMedia();
    const bool wantMapped = config && !config->stun_server_addrs.empty() &&
                            config->relayserveraddrs_with_public_addr.empty();
    EmvP2pEntry mapped{};
    EmvP2pEntry seen{};
    if (media && wantMapped) {
        bool found = false;
        for (int attempt = 0; attempt < 3 && !found; ++attempt) {
            if (attempt > 0)
                wc->SleepMilliseconds(200);
            media->MediaReadP2pAddress(&mapped, &seen);
            if (mapped.type != 0) {
                ZQ_INFO("Get Self Mapped Addr....ip_typ = %d", mapped.type);
                found = true;
            }
        }
        if (!found)
            ZQ_WARN("Get Self Mapped Addr No Addr.... ip_typ = %d ", mapped.type);
    }
    mapped.text[sizeof mapped.text - 1] = '\0';
    seen.text[sizeof seen.text - 1] = '\0';
    if (mapped.type == 1 && (mapped.ip == 0 || mapped.port == 0)) {
        ZQ_INFO("ipv4 Self Mapped Addr is Null....");
        mapped.type = 0;
    } else if (mapped.type == 2 && (mapped.text[0] == '\0' || mapped.port == 0)) {
        ZQ_INFO("ipv6 Self Mapped Addr is Null....");
        mapped.type = 0;
    }
    const std::string uid = std::to_string(termUID);
    wc->sharedId = 0;
    wc->shareIdResetPending = false;
    wc->skipAssistRelease = false;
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
        ZQ_INFO("userinfo parameters user_version2222  is %s", ctx.user_version.c_str());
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
        ZQ_INFO("userinfo parameters user_appendinfo222 is %s", ctx.user_appendinfo.c_str());
        ctx.terminalmd5 = terminalmd5;
        if (wantMapped && mapped.type != 0) {
            auto textOf = [](const EmvP2pEntry &e) {
                if (e.type == 1)
                    return IpIntToString(e.ip);
                if (e.type == 2)
                    return std::string(e.text);
                return std::string();
            };
            IFOSTREL::AddressInfo own;
            own.kind = 0;
            own.flag = 1;
            own.addr = textOf(mapped);
            own.port = mapped.port;
            ZQ_INFO("Get Self Mapped Addr..ip:%s port:%d", own.addr.c_str(), own.port);
            ctx.mappedAddrs.push_back(own);
            ctx.stun.kind = 4;
            ctx.stun.flag = 1;
            ctx.stun.addr = textOf(seen);
            ctx.stun.port = seen.port;
            ZQ_INFO("Get Self stun Addr..ip:%s port:%d", ctx.stun.addr.c_str(), ctx.stun.port);
        }
        client->ReqJoinConf(confId, ctx);
        wc->SetEngStatus(GSTATUS_JOINING);
        wc->SetConfId(confId);
        wc->SetOwnUserId(termUID);
        wc->ownIsCoHost = false;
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
