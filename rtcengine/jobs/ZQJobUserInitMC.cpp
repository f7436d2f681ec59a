#include "rtcengine/jobs/ZQJobUserInitMC.h"

#include "platform/callserver/client/IFostrel.h"
#include "rtcengine/jobs/ZQJobSessionOnInitStack.h"
#include "rtcengine/managers/TermCache.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserInitMC::ZQJobUserInitMC(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5001;
}

int ZQJobUserInitMC::Execute()
{
    ZQ_INFO("Call ZQJobUserInitMC ZQJobUserInitMC::Execute Start.");
    ShareWorkCenter *wc = conference;
    if (wc->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  ZQJobUserInitMC ZQJobUserInitMC::Execute ");
        return 0;
    }
    if (wc->GetEngStatus() != GSTATUS_READY) {
        ZQ_ERROR("ZQJobUserInitMC %s eng_status=%d != GSTATUS_READY", "ZQJobUserInitMC::Execute",
                 wc->GetEngStatus());
        return 0;
    }
    wc->stackReady = true;
    if (wc->GetTermCache())
        wc->GetTermCache()->TermCacheInitHander(TermCache::kSize);
    if (wc->GetAudioChannelCache())
        wc->GetAudioChannelCache()->TermCacheInitHander(TermCache::kSize);
    ZQ_INFO("ZQJobUserInitMC %s isUseIPv6= %s, u_id=%d,mcip_port=%llu", "ZQJobUserInitMC::Execute",
            isUseIPv6 ? "true" : "false", u_id, static_cast<unsigned long long>(mcip_port));
    // The MC's address: for IPv4 its octets sit above bit 32, first octet
    // lowest, with the port in the low 16 bits; for IPv6 the value is the
    // port alone.
    const auto octet = [this](int n) {
        return static_cast<int>((mcip_port >> (32 + 8 * n)) & 0xFF);
    };
    const int port = static_cast<int>(mcip_port & 0xFFFF);
    if (!isUseIPv6)
        ZQ_INFO("ipv4 ip_and_port, ip=%d.%d.%d.%d, port =%d.", octet(0), octet(1), octet(2),
                octet(3), port);
    else if (!mcIPv6.empty())
        ZQ_INFO("ipv6 mc_ipv6=%s, port =%d.", mcIPv6.c_str(), port);
    else
        ZQ_INFO("ipv6 to ipv4 ip_and_port, ip=%d.%d.%d.%d, port =%d.", octet(0), octet(1), octet(2),
                octet(3), port);
    if (!v2List.empty())
        ZQ_INFO("Use V2 InitStackV2..");
    int errnbr = 0;
    ZQFostrelEvent *sink = wc->GetFostrelEvent();
    IFOSTREL::IFostrel *client = sink ? sink->GetClient() : nullptr;
    if (!v3List.empty() && client) {
        ZQ_INFO("Use V3 InitStackV3..");
        IFOSTREL::initstack_context ctx;
        ctx.uid = static_cast<uint32_t>(u_id);
        ctx.relayMcInfos.assign(v3List.begin(), v3List.end());
        ctx.relatedCompanys.assign(relatedCompanys.begin(), relatedCompanys.end());
        ctx.mcip_port = mcip_port;
        ctx.mcIPv6 = mcIPv6;
        ctx.logPath = wc->GetConfig() ? wc->GetConfig()->logPath : std::string();
        ctx.extra = extra;
        ctx.useIPv6 = isUseIPv6;
        ctx.logSwitch = wc->GetConfig() && wc->GetConfig()->en_log != 0;
        errnbr = client->InitStack(ctx);
    }
    if (errnbr < 1) {
        ZQ_ERROR("ZQJobUserInitMC %s:%d giFostrel->InitStack return error,errnbr=%d",
                 "ZQJobUserInitMC::Execute", __LINE__, errnbr);
        // Without a V3 MC list or a client no stack answer will ever come:
        // report the failed start instead of leaving the join hanging.
        if (v3List.empty() || !client) {
            auto *failed = new ZQJobSessionOnInitStack(wc);
            failed->isok = false;
            failed->cascade = false;
            wc->PostSessionJob(failed, true);
        }
    }
    ZQ_INFO("Call ZQJobUserInitMC ZQJobUserInitMC::Execute End.");
    return 0;
}

} // namespace VimoroRtc
