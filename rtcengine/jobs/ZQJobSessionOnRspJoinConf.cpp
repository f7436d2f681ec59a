/*
 * Carries out the call server's answer to a conference join, which may admit the terminal, put it
 * in the waiting room or refuse it. Execute tells these apart by isok and the terminal id, sets
 * the engine status to match and reports to the callbacks. On admission doMediaWork starts the
 * media, and resumeLocalShare may then bring back a share that was running before a reconnect. An
 * admitted re-join is not reported as finished here: the status and terminal list requested at the
 * end lead to ZQJobSessionOnRspConfTermList, which closes the reconnect series.
 */
#include "rtcengine/jobs/ZQJobSessionOnRspJoinConf.h"

#include "rtcengine/managers/InnerCameraManager.h"
#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/ZQEngineCallback.h"
#include "rtcengine/managers/ZQEngineImp.h"
#include "rtcengine/managers/ZQRoomControlMgr.h"

#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"
#include <deque>

#include <cstdio>

namespace VimoroRtc {

ZQJobSessionOnRspJoinConf::ZQJobSessionOnRspJoinConf(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4004;
}

// The share goes again through the room-control manager, as the
// application's own share start would: the audio first when the share
// carries sound or the camera.
void ZQJobSessionOnRspJoinConf::resumeLocalShare()
{
    ShareWorkCenter *wc = conference;
    ZQEngineImp *engine = wc->GetEngine();
    if (!engine)
        return;
    // A failed audio start is only logged; the share is started all the same.
    if (wc->localShareAudio != 0 || wc->isShareVideo) {
        if (engine->startAudio() != 0)
            ZQ_ERROR("ZQJobSessionOnRspJoinConf startAudio error");
        else
            ZQ_INFO(
                "ZQJobSessionOnRspJoinConf startAudio isShareVideo:%s,avtype:%d  sharedaudio:%d",
                wc->isShareVideo ? "true" : "false", static_cast<int>(wc->localShareAvtype),
                static_cast<int>(wc->localShareAudio));
    }
    if (ZQRoomControlMgr *room = engine->getRoomControlMgr()) {
        ZQConfigureDualVideo av;
        // The kind and sound of the share come from the work centre's localShare fields, which
        // have to outlast the disconnect for the share to return as it was.
        av.avtype = wc->localShareAvtype;
        av.sharedaudio = wc->localShareAudio;
        room->StartSendDualVideo(0, wc->isShareVideo, av);
    }
}

// Sets up and starts the media session of an admitted terminal; without a media object it does
// nothing. Relay servers are set before MediaStreamInit, the secret and remote addresses between
// init and start, and the receive stream and audio switches after the start.
void ZQJobSessionOnRspJoinConf::doMediaWork()
{
    ShareWorkCenter *wc = conference;
    MediaBase *media = wc->GetMedia();
    if (!media)
        return;
    media->GetMediaState()->localTermId = sTermId;
    ZQ_INFO("sTermId=%d", sTermId);
    // Both parts are needed: an empty address or a port of 0 leaves the inside relay as it is.
    if (!relayAddr.empty() && relayPort > 0) {
        const std::string relay = relayAddr + ":" + std::to_string(relayPort);
        ZQ_INFO("set insideRelay_addr = %s", relay.c_str());
        media->MediaSetInsideRelayServerNoPublicAddress(relay.c_str());
    }
    const ZQEngineContext *c = wc->GetConfig();
    if (c && !c->relayserveraddrs_with_public_addr.empty())
        media->MediaSetInsideRelayServerWithPublicAddress(
            c->relayserveraddrs_with_public_addr.c_str());
    media->MediaStreamInit();
    ZQ_INFO("type %d  curent encrypt_key = %s", encryptType, "null");
    media->MediaSetSecret(encryptType, key);
    ZQ_INFO("netmp_ip=%s,a_rtp=%d,a_rtcp=%d,v_rtp=%d,v_rtcp=%d,v2_rtp=%d,v2_rtcp=%d,v3_rtp=%d,"
            "v3_rtcp=%d,d_rtp=%d,d_rtcp=%d.",
            ports.netmp_ip.c_str(), ports.a_rtp, ports.a_rtcp, ports.v_rtp, ports.v_rtcp,
            ports.v2_rtp, ports.v2_rtcp, ports.v3_rtp, ports.v3_rtcp, ports.d_rtp, ports.d_rtcp);
    ZQRemoteAddress addrs[5];
    // The row number becomes the address id, so the a ports go out as id 0 and the d ports as id
    // 4. Each port is cast to 16 bits and must lie between 0 and 65535 to arrive unchanged.
    const int pairs[5][2] = {{ports.a_rtp, ports.a_rtcp},
                             {ports.v_rtp, ports.v_rtcp},
                             {ports.v2_rtp, ports.v2_rtcp},
                             {ports.v3_rtp, ports.v3_rtcp},
                             {ports.d_rtp, ports.d_rtcp}};
    for (int i = 0; i < 5; ++i) {
        addrs[i].id = i;
        addrs[i].port1 = static_cast<uint16_t>(pairs[i][0]);
        addrs[i].port2 = static_cast<uint16_t>(pairs[i][1]);
        std::snprintf(addrs[i].addr, sizeof addrs[i].addr, "%s", ports.netmp_ip.c_str());
    }
    media->MediaSetRemoteAddress(addrs, 5);
    ZQ_INFO("ZQJobSessionOnRspJoinConf::doMediaWork MediaStreamStart .....");
    media->MediaStreamStart();
    ZQ_INFO("ZQJobSessionOnRspJoinConf add 0xFFF, audio recv");
    media->MediaAddRecStream(4095, 0, 0, nullptr);
    ZQ_INFO("ZQJobSessionOnRspJoinConf %s :Local sTermId=%d",
            "ZQJobSessionOnRspJoinConf::doMediaWork", sTermId);
    if (wc->ismuted)
        ZQ_INFO("ZQJobSessionOnRspJoinConf  Set Mute");
    else
        ZQ_INFO("ZQJobSessionOnRspJoinConf  Set UnMute");
    // The switch enables sending, so the mute flag goes in reversed: a user who muted before the
    // join enters with sending off.
    media->MediaSendAudioEnable(!wc->ismuted);
    media->MediaPlayOutAudioEnable(wc->isSpeaker);
    ZQ_INFO("ZQJobSessionOnRspJoinConf  Set Speaker isSpeaker = %s",
            wc->isSpeaker ? "true" : "false");
    // The cameras the join announced as live start sending at once.
    const std::list<TermDeviceInfo> devices = wc->GetDevInfos();
    if (!devices.empty() && wc->GetCameraManager()) {
        ZQ_INFO("ZQJobSessionOnRspJoinConf   m_devinfos is not empty");
        wc->GetCameraManager()->AccordingSrcidToCreateChannel(devices);
    }
}

// Accepts an answer while joining or while waiting, since a terminal in the waiting room gets a
// second answer when it is let in or turned away. In another state, or after the user's exit, the
// answer is dropped without a report. The return value is 0 on all paths, so the outcome shows
// only in the engine status and the callbacks.
int ZQJobSessionOnRspJoinConf::Execute()
{
    ZQ_INFO("ZQJobSessionOnRspJoinConf ZQJobSessionOnRspJoinConf::Execute Start");
    ShareWorkCenter *wc = conference;
    if (wc->isUserExit)
        return 0;
    const int state = wc->GetEngStatus();
    // Remembered now because the status is overwritten below, and a refusal must still know
    // whether there is a waiting room to leave.
    const bool wasWaiting = state == GSTATUS_CALLWAITING;
    if (state != GSTATUS_JOINING && !wasWaiting) {
        ZQ_ERROR("ZQJobSessionOnRspJoinConf %s:%d conference->sts err, conference->eng_status=%d.",
                 "ZQJobSessionOnRspJoinConf::Execute", __LINE__, state);
        return 0;
    }
    RudvaneCallback *cb = wc->GetConferenceCallback();
    ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack();
    ZQEngineCallback *engineCb = wc->getEngineCallBack();
    const int ownUserId = wc->GetConfig() ? wc->GetConfig()->termUId : 0;
    // Read once, so the later branches go by the state the answer arrived in, even if a call below
    // changes the mark.
    const bool reconnecting = wc->IsDisconnectLeave();
    ZQConferenceAbnormal ok;
    ok.errorcode = 0;
    ok.reason = "sucess";
    if (isok) {
        wc->SetRoomGroup(gmrid, gmrtype);
        if (sTermId > 0) {
            // Tested before the own id, the status and the media are touched, so a rejected id
            // leaves none of these to undo.
            if (!wc->AcceptTermId(sTermId, "ZQJobSessionOnRspJoinConf")) {
                // An own id the table cannot hold: treat as a refusal.
                isok = false;
                reasonCode = 11000;
                reasonText = "own terminal id out of range";
            } else {
                wc->SetOwnTermId(sTermId);
                // Must be set before the terminal list arrives, as ZQJobSessionOnRspConfTermList
                // ignores a list while the engine is not in the conference.
                wc->SetEngStatus(GSTATUS_INCONF);
                if (reconnecting)
                    wc->RejoinAdmitted();
                doMediaWork();
                ZQ_INFO("isassistclosedbyhostorccs:%d", isassistclosedbyhostorccs ? 1 : 0);
                // A re-join resumes the share the local terminal was sending,
                // unless the chair or the call server closed it meanwhile.
                if (reconnecting && wc->m_bStartLocalScreen && !isassistclosedbyhostorccs &&
                    !wc->isUserExit)
                    resumeLocalShare();
                if (engineCb)
                    engineCb->onChannelJoinIndication(0, ownUserId);
                if (!reconnecting) {
                    if (cb)
                        cb->onChannelJoinConfirm(0);
                    if (room) {
                        // With id mapping on, the application sees user ids instead of terminal
                        // ids. For user 5001 admitted as terminal 12 it is told 5001, and 12 with
                        // mapping off.
                        const int id = wc->idMappingEnabled ? ownUserId : sTermId;
                        room->OnRspJoinConf(true, ok, id, wc->joinMeetingInfo);
                    }
                }
                // After admission the status and the terminal list follow; a
                // re-join learns the room from them.
                if (wc->GetIsAutoReqTerm() || reconnecting) {
                    int kind = 1; // the engine's own request, as after a group-room join
                    // The status is requested ahead of the list because the list job, on a
                    // re-join, reads confStatus to find a share of the own terminal and hands that
                    // status to the application.
                    wc->ReqZQConfStatus(&kind);
                    wc->EnableReqConfTermList();
                }
            }
        } else {
            // Accepted without a terminal id means the waiting room. No media is started; that
            // waits for an answer with an id above 0.
            wc->SetEngStatus(GSTATUS_CALLWAITING);
            if (reconnecting) {
                // The reconnect series ends here, since a waiting terminal gets no further with a
                // terminal list. With the mark set to false, a later admission is reported as a
                // first join.
                wc->m_iCurrentConnectNum = 0;
                wc->SetDisconnectLeave(false);
                if (cb)
                    cb->onChannelFailover(Success);
                if (room) {
                    ZQConferenceAbnormal r;
                    r.errorcode = 7000;
                    r.reason = "default";
                    ZQReConnectRoomInfo info;
                    info.room = wc->joinMeetingInfo;
                    info.status = wc->confStatus;
                    std::deque<TermInfo> none;
                    room->OnIndReConnectRoomInfo(true, r, info, none);
                }
            } else {
                if (engineCb)
                    engineCb->onChannelJoinIndication(0, ownUserId);
                if (cb)
                    cb->onChannelJoinConfirm(0);
                if (room)
                    room->OnRspJoinConf(true, ok, 0, wc->joinMeetingInfo);
            }
        }
    }
    // Not an else of the branch above: an own id out of range turns isok to false there and comes
    // through here with code 11000, like a refusal by the server.
    if (!isok) {
        ZQ_ERROR("ZQJobSessionOnRspJoinConf %s:%d isok=false.",
                 "ZQJobSessionOnRspJoinConf::Execute", __LINE__);
        wc->SetEngStatus(GSTATUS_IDLE);
        ZQConferenceAbnormal r;
        r.errorcode = static_cast<uint32_t>(reasonCode);
        r.reason = reasonText.empty() ? "default" : reasonText;
        ZQFostrelEvent *sink = wc->GetFostrelEvent();
        if (wasWaiting && sink && sink->GetClient()) {
            // Leave the waiting room on the call server first.
            IFOSTREL::GroupRoomMember member;
            member.suid = static_cast<uint32_t>(ownUserId);
            ZQ_INFO("ZQJobSessionOnRspJoinConf::Execute IndExitGroupMeetingRoom...");
            sink->GetClient()->IndExitGroupMeetingRoom(wc->GetConfId(), 1, member, "");
        }
        // Refused, while joining or while waiting: the stack goes down and
        // the application hears of it, so the join never hangs.
        if (sink)
            sink->UserUnInitMC(false);
        // None of the ways into this block has run doMediaWork for this answer, so only the
        // transport relay is stopped and no stream.
        if (wc->GetMedia())
            wc->GetMedia()->MediaStopTransportRelay();
        if (!reconnecting) {
            if (cb)
                cb->onChannelJoinConfirm(-1);
            if (room)
                room->OnRspJoinConf(false, r, 0, wc->joinMeetingInfo);
        }
        // A refused re-join leaves again; its exit job queues the next step.
        if (reconnecting && wc->GetEngine())
            wc->GetEngine()->disConnectLeaveChannel();
    }
    ZQ_INFO("ZQJobSessionOnRspJoinConf ZQJobSessionOnRspJoinConf::Execute End");
    return 0;
}

} // namespace VimoroRtc
