#include "rtcengine/jobs/ZQJobSessionOnIndTerJoinedGroupMeetingRoom.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/InnerCameraManager.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"
#include <cstdio>
#include <list>

namespace VimoroRtc {

ZQJobSessionOnIndTerJoinedGroupMeetingRoom::ZQJobSessionOnIndTerJoinedGroupMeetingRoom(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4063;
}

int ZQJobSessionOnIndTerJoinedGroupMeetingRoom::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTerJoinedGroupMeetingRoom";
    static const char *const kFn = "ZQJobSessionOnIndTerJoinedGroupMeetingRoom::Execute";
    ShareWorkCenter *wc = conference;
    jobpattern::Start(kName, kFn);
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_CALLWAITING) {
        ZQ_ERROR("ZQJobSessionOnIndTerJoinedGroupMeetingRoom %s:%d conference->sts err, "
                 "conference->eng_status=%d.",
                 kFn, __LINE__, state);
        return 0;
    }
    MediaBase *media = wc->GetMedia();
    wc->SetOwnTermId(termid);
    if (media)
        media->GetMediaState()->localTermId = termid;
    wc->SetRoomGroup(gmrid, gmrtype);
    if (media) {
        if (!relayAddr.empty() && relayPort > 0) {
            const std::string relay = relayAddr + ":" + std::to_string(relayPort);
            ZQ_INFO("set insideRelay_addr = %s", relay.c_str());
            media->MediaSetInsideRelayServerNoPublicAddress(relay.c_str());
        }
        const ZQEngineContext *c = wc->GetConfig();
        if (c && !c->relayserveraddrs_with_public_addr.empty()) {
            ZQ_INFO("set relay_server_with_public_addr server:%s",
                    c->relayserveraddrs_with_public_addr.c_str());
            media->MediaSetInsideRelayServerWithPublicAddress(
                c->relayserveraddrs_with_public_addr.c_str());
        }
        media->MediaStreamInit();
        ZQ_INFO("type %d  curent encrypt_key = %s", encryptType, "null");
        media->MediaSetSecret(encryptType, key);
        ZQ_INFO("netmp_ip=%s,a_rtp=%d,a_rtcp=%d,v_rtp=%d,v_rtcp=%d,v2_rtp=%d,v2_rtcp=%d,v3_rtp=%d,"
                "v3_rtcp=%d,d_rtp=%d,d_rtcp=%d.",
                ports.netmp_ip.c_str(), ports.a_rtp, ports.a_rtcp, ports.v_rtp, ports.v_rtcp,
                ports.v2_rtp, ports.v2_rtcp, ports.v3_rtp, ports.v3_rtcp, ports.d_rtp,
                ports.d_rtcp);
        const int pairs[5][2] = {{ports.a_rtcp, ports.a_rtp},
                                 {ports.v_rtcp, ports.v_rtp},
                                 {ports.v2_rtcp, ports.v2_rtp},
                                 {ports.v3_rtcp, ports.v3_rtp},
                                 {ports.d_rtcp, ports.d_rtp}};
        ZQRemoteAddress addrs[5];
        for (int i = 0; i < 5; ++i) {
            addrs[i].id = i;
            addrs[i].port1 = static_cast<uint16_t>(pairs[i][0]);
            addrs[i].port2 = static_cast<uint16_t>(pairs[i][1]);
            std::snprintf(addrs[i].addr, sizeof addrs[i].addr, "%s", ports.netmp_ip.c_str());
        }
        media->MediaSetRemoteAddress(addrs, 5);
        ZQ_INFO("%s MediaStreamStart .....", kFn);
        media->MediaStreamStart();
        ZQ_INFO("ZQJobSessionOnIndTerJoinedGroupMeetingRoom add 0xFFF, audio recv");
        media->MediaAddRecStream(4095, 0, 0, nullptr);
    }
    wc->SetEngStatus(GSTATUS_INCONF);
    ZQ_INFO("ZQJobSessionOnIndTerJoinedGroupMeetingRoom %s :Local sTermId=%d", kFn, termid);
    wc->ismuted = true;
    ZQ_INFO("ZQJobSessionOnIndTerJoinedGroupMeetingRoom  Set Mute, MC Set Ter Mute from "
            "CallWaiting ");
    if (media)
        media->MediaSendAudioEnable(false);
    const std::list<TermDeviceInfo> devices = wc->GetDevInfos();
    if (!devices.empty() && wc->GetCameraManager()) {
        ZQ_INFO("ZQJobSessionOnIndTerJoinedGroupMeetingRoom  m_devinfos is not empty, MC Set Ter "
                "isOnLive false from CallWaiting ");
        wc->GetCameraManager()->AccordingSrcidToCreateChannel(devices);
    }
    if (wc->GetIsAutoReqTerm()) {
        if (IFOSTREL::IFostrel *client = jobpattern::Client(wc)) {
            client->ReqZQConfStatus(wc->GetConfId(), termid, 1);
            client->EnableReqConfTermList(wc->GetConfId(), termid);
        }
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQ_INFO("termid=%d gmrid=%d gmrtyp=%d", termid, gmrid, gmrtype);
        const ZQEngineContext *c = wc->GetConfig();
        const int id = wc->idMappingEnabled && c ? c->termUId : termid;
        room->OndIndTerJoinedGroupMeetingRoom(id, wc->joinMeetingInfo);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc
