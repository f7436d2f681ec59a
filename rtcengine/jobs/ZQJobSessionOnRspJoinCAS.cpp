/*
 * Turns the answer to a cascade join into a listening media session, an updated work centre and a
 * report to the room-control callback. Execute goes on only while the engine is still joining; it
 * has startMedia bring the stream up and then judges the media-processor list, so a bad list is
 * found with the stream already started. One flag, accepted, then picks between the success and
 * the refusal branch. The work centre carries the result on: own id, engine status, share
 * properties, audio channels and terminal table. The answer's fields must be filled in before
 * Execute runs.
 */
#include "rtcengine/jobs/ZQJobSessionOnRspJoinCAS.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/TermCache.h"
#include "rtcengine/managers/ZQEngineImp.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"
#include <cstdio>
#include <deque>

namespace VimoroRtc {

ZQJobSessionOnRspJoinCAS::ZQJobSessionOnRspJoinCAS(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4088;
}

// Does nothing without a media object. The local id, the secret and the remote addresses are all
// handed over before MediaStreamStart, and the receive stream is added after it; keep that order.
void ZQJobSessionOnRspJoinCAS::startMedia()
{
    ShareWorkCenter *wc = conference;
    MediaBase *media = wc->GetMedia();
    if (!media)
        return;
    media->GetMediaState()->localTermId = sTermId;
    ZQ_INFO("sTermId=%d", sTermId);
    media->MediaStreamInit();
    media->MediaSetSecret(encryptType, key);
    ZQRemoteAddress addrs[5];
    // Five RTP/RTCP pairs on one host. The row number becomes the address id, so row 4, the d
    // ports, goes out as id 4; reordering the rows would change which ports belong to which id.
    const int pairs[5][2] = {{ports.a_rtp, ports.a_rtcp},
                             {ports.v_rtp, ports.v_rtcp},
                             {ports.v2_rtp, ports.v2_rtcp},
                             {ports.v3_rtp, ports.v3_rtcp},
                             {ports.d_rtp, ports.d_rtcp}};
    for (int i = 0; i < 5; ++i) {
        addrs[i].id = i;
        addrs[i].port1 = static_cast<uint16_t>(pairs[i][0]);
        addrs[i].port2 = static_cast<uint16_t>(pairs[i][1]);
        // Bounded by the array's size, so a longer host text is cut and still ends in a null
        // character.
        std::snprintf(addrs[i].addr, sizeof addrs[i].addr, "%s", ports.netmp_ip.c_str());
    }
    media->MediaSetRemoteAddress(addrs, 5);
    ZQ_INFO("ZQJobSessionOnRspJoinCAS::startMedia MediaStreamStart .....");
    media->MediaStreamStart();
    ZQ_INFO("ZQJobSessionOnRspJoinCAS add 0xFFF, audio recv");
    media->MediaAddRecStream(4095, 0, 0, nullptr);
    ZQ_INFO("CAS mode set MediaSendAudioEnable false");
    media->MediaSendAudioEnable(false);
    media->MediaPlayOutAudioEnable(true);
    // Keeps the work centre in step with the playout just enabled; the conference join's
    // doMediaWork reads the same field to decide on playout.
    wc->isSpeaker = true;
    ZQ_INFO("ZQJobSessionOnRspJoinCAS  Set Speaker  isSpeaker = true");
}

int ZQJobSessionOnRspJoinCAS::Execute()
{
    static const char *const kName = "ZQJobSessionOnRspJoinCAS";
    static const char *const kFn = "ZQJobSessionOnRspJoinCAS::Execute";
    ShareWorkCenter *wc = conference;
    jobpattern::Start(kName, kFn);
    if (wc->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  ZQJobSessionOnRspJoinCAS %s ", kFn);
        return 0;
    }
    // An answer that arrives in another state changes nothing and is not reported to the
    // callbacks.
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_JOINING) {
        ZQ_ERROR("ZQJobSessionOnRspJoinCAS %s:%d conference->sts err, conference->eng_status=%d.",
                 kFn, __LINE__, state);
        return jobpattern::End(kName, kFn);
    }
    RspJoinCasContent content;
    MediaBase *media = wc->GetMedia();
    ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack();
    // Start out as the server's own reason; a list that cannot be used replaces both further down,
    // and the refusal branch reports whatever they hold then.
    int errorcode = reasonCode;
    std::string reason = reasonText;
    bool accepted = false;
    if (isok) {
        wc->SetOwnTermId(sTermId);
        // Filled before the list is judged, so a refusal caused by the list still reports these
        // fields, while a refusal by the server reports content with its defaults.
        content.sTermId = sTermId;
        content.confId = wc->joinMeetingInfo.confIdText;
        content.confName = wc->joinMeetingInfo.confName;
        content.thirdConfId = wc->joinMeetingInfo.thirdConfId;
        content.askForPresidiumStatus = wc->joinMeetingInfo.askForPresidium;
        if (sTermId == 0)
            return jobpattern::End(kName, kFn);
        startMedia();
        for (const ZQMediaPInfo &mp : mps) {
            ZQ_INFO("mp info channelid:%d ", mp.channelid);
            // Only warned about: a processor without screens is still copied and counts towards
            // the list's size.
            if (mp.screens.empty())
                ZQ_WARN("Current screen size is zero...");
            for (const ZQMediaPScreenInfo &s : mp.screens)
                ZQ_INFO("cas mp channelid:%d  screen info:screenid:%d screentype:%d", mp.channelid,
                        s.screenid, s.screentype);
            content.mps.push_back(mp);
        }
        // From 1 to 255 processors are accepted. An empty list or one of 256 takes the refusal
        // branch, although the server said yes.
        if (content.mps.empty() || content.mps.size() > 255) {
            ZQ_ERROR(" zq_mpis.size error");
            // The answer cannot be used: wind the session down and say so.
            if (media)
                media->MediaStreamStop();
            errorcode = 856072;
            reason = "cascade media processor list error";
        } else {
            accepted = true;
        }
    }
    if (accepted) {
        ZQ_INFO("cas info casid=%d,castoken=%s", static_cast<int>(casid), "");
        ZQ_INFO("tranPower rttpermission=%d", rttpermission);
        content.rttpermission = rttpermission;
        content.casid = casid;
        content.castoken = castoken;
        wc->SetEngStatus(GSTATUS_INCAS);
        ZQ_INFO("ZQJobSessionOnRspJoinCAS %s :Local sTermId=%d", kFn, sTermId);
        content.duovideoterid = duovideoterid;
        if (duovideoterid > 0) {
            content.duovideoname = duovideoname;
            content.avtype = avtype;
            content.sharedaudio = sharedaudio;
            // The pause mark is taken only when the answer carried the share part; otherwise
            // content keeps its default, and that same value goes into shareProperties below.
            if (sharePresent)
                content.isPauseSendDualVideo = isPauseSendDualVideo;
            ZQ_INFO("cas share duovideoterid=%d,duovideoname=%s,avtype=%d,sharedaudio=%d,"
                    "isPauseSendDualVideo=%s ",
                    duovideoterid, duovideoname.c_str(), avtype, sharedaudio,
                    content.isPauseSendDualVideo ? "true" : "false");
            wc->sharedId = duovideoterid;
            wc->shareIdResetPending = false;
            wc->shareProperties.avtype = static_cast<uint32_t>(avtype);
            wc->shareProperties.sharedaudio = static_cast<uint32_t>(sharedaudio);
            wc->shareProperties.isPauseSendDualVideo = content.isPauseSendDualVideo;
        } else {
            ZQ_INFO("cas no share duovideoterid=%d", duovideoterid);
        }
        for (const ZQMediaPInfo &mp : content.mps) {
            ZQ_INFO("add mp audio channelid:%d ", mp.channelid);
            if (wc->GetAudioChannelCache())
                wc->GetAudioChannelCache()->TermCacheAddTermHander(mp.channelid);
            // Comes before the range check, so a channel id the table cannot hold still gets its
            // receive channel and only misses its table entry.
            wc->AddAudioRecvChannel(mp.channelid, true);
            // The channel stands in the terminal table like a terminal.
            if (!wc->AcceptTermId(mp.channelid, kName))
                continue;
            TermInfo *t = wc->TermAt(mp.channelid);
            // Wipes what an earlier holder of this slot left before the new ids go in. The channel
            // id doubles as the user id: channel 7 becomes termid 7, suid 7.
            t->clearAll();
            t->termid = mp.channelid;
            t->suid = static_cast<uint32_t>(mp.channelid);
            // Stored last and with release order, so a thread that loads this value with acquire
            // order also sees the entry's fields written above.
            t->frameSuid.store(t->suid, std::memory_order_release);
        }
        ZQConferenceAbnormal ok;
        ok.errorcode = 0;
        ok.reason = "sucess";
        // The reconnect series ends here, and the application gets OnIndReConnectRoomInfo in place
        // of OnRspTerJoinCAS, with an empty terminal list because this answer names no terminals.
        if (wc->IsDisconnectLeave()) {
            wc->m_iCurrentConnectNum = 0;
            wc->SetDisconnectLeave(false);
            ZQ_INFO("onChannelFailover Success");
            if (RudvaneCallback *cb = wc->GetConferenceCallback())
                cb->onChannelFailover(Success);
            if (room) {
                ZQReConnectRoomInfo info;
                info.room = wc->joinMeetingInfo;
                info.cas = content;
                // Clears the id in the copy only; content itself keeps it.
                info.cas.thirdConfId.clear();
                std::deque<TermInfo> none;
                room->OnIndReConnectRoomInfo(true, ok, info, none);
            }
        } else if (room) {
            room->OnRspTerJoinCAS(true, ok, content);
        }
    } else {
        ZQ_ERROR("ZQJobSessionOnRspJoinCAS %s:%d isok=false.", kFn, __LINE__);
        // Reached by a server refusal and by an unusable list. The engine is idle and the stack
        // taken down before the callback runs, so the application hears of the refusal last.
        wc->SetEngStatus(GSTATUS_IDLE);
        if (wc->GetFostrelEvent())
            wc->GetFostrelEvent()->UserUnInitMC(false);
        if (media)
            media->MediaStopTransportRelay();
        if (room) {
            if (!reason.empty())
                ZQ_INFO("ZQJobSessionOnRspJoinCAS %s: leave_reason=%s  errorcode=%05x", kFn,
                        reason.c_str(), static_cast<unsigned>(errorcode));
            ZQConferenceAbnormal r;
            r.errorcode = static_cast<uint32_t>(errorcode);
            r.reason = reason.empty() ? "default" : reason;
            room->OnRspTerJoinCAS(false, r, content);
        }
    }
    // An accepted re-join has already set the mark to false, so this serves the refused one, which
    // leaves the channel after its refusal was reported.
    if (wc->IsDisconnectLeave() && wc->GetEngine())
        wc->GetEngine()->disConnectLeaveChannel();
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc
