#include "rtcengine/jobs/ZQJobUserExitConf.h"

#include "rtcengine/jobs/ZQJobUserToReconnect.h"
#include "rtcengine/managers/InnerCameraManager.h"
#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserExitConf::ZQJobUserExitConf(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5004;
}

int ZQJobUserExitConf::LeaveCode(const std::string &reason, int exitCode, bool *known)
{
    static const struct
    {
        const char *reason;
        int code;
    } table[] = {
        {"ter Join Conf twice", 0x4004B},
        {"chair del participants", 0x40048},
        {"chair close conf", 0x4004E},
        {"mc chair close conf", 0x4004C},
    };
    for (const auto &row : table) {
        if (reason == row.reason) {
            if (known)
                *known = true;
            return row.code;
        }
    }
    if (known)
        *known = false;
    return exitCode;
}

int ZQJobUserExitConf::Execute()
{
    ZQ_INFO("Call ZQJobUserExitConf ZQJobUserExitConf::Execute Start.");
    ShareWorkCenter *wc = conference;
    if (reason.empty())
        reason = "user default";
    ZQFostrelEvent *sink = wc->GetFostrelEvent();
    IFOSTREL::IFostrel *client = sink ? sink->GetClient() : nullptr;
    MediaBase *media = wc->GetMedia();
    RudvaneCallback *cb = wc->GetConferenceCallback();
    ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack();
    const bool reconnecting = wc->IsDisconnectLeave();
    bool known = false;
    const int code = LeaveCode(reason, exitCode, &known);
    const bool toAudience = reason == "ccs del participants and join cas conf";
    const bool toWaiting = reason == "exit main room then to waiting room";
    if (wc->GetEngStatus() == GSTATUS_INCONF) {
        wc->SetEngStatus(GSTATUS_IDLE);
        if (media)
            media->MediaSetP2pAvailable(false);
        if (!callWaiting && !reconnecting && client)
            client->IndExitConf(confId, termId, reason.c_str());
        if (sink)
            sink->UserUnInitMC(callWaiting);
        if (callWaiting) {
            wc->ClearLiveSources();
            if (media)
                media->MediaCleanTransportRun();
        } else {
            wc->KeepDevicesForRejoin();
            if (media) {
                media->MediaSendAudioEnable(false);
                media->MediaStopTransportRelay();
            }
        }
        if (wc->GetCameraManager())
            wc->GetCameraManager()->AccordingSrcidToRemoveAllChannel();
        wc->RemoveVideoStreamChannel(true, false, 0, 0);
        wc->RemoveAudioStreamChannel(-1);
        if (media)
            media->MediaRemoveRecStream(4095, 0, 0);
        wc->DualStreamSafeChangeStatusHander(0, 0, NetWorkScreen(), 0);
        if (media) {
            media->MediaStreamStop();
        }
        if (!callWaiting)
            wc->exitPending = false;
        wc->mpInfoList.clear();
        wc->PublishMpInfoList();
        wc->p2pPeerId = 0;
        wc->CleanConferenceTerms();
        if (cb && !reconnecting) {
            if (toAudience) {
                if (room)
                    room->OnGuestToAudientConfirm();
                else
                    cb->onChannelLeaveIndication(0);
            } else if (toWaiting) {
                if (room)
                    room->OnMainRoomToWaitArea();
                else
                    cb->onChannelLeaveIndication(0);
            } else {
                // A leave of no known reason (the user's own, -1) is a leave
                // that went through: the host reads any code but 0 as failed.
                cb->onChannelLeaveIndication(code == -1 ? 0 : code);
            }
        }
    } else {
        ZQ_INFO("Has not been fully added Conference %d", wc->GetEngStatus());
        if (!callWaiting && client)
            client->IndExitConf(confId, termId, reason.c_str());
        if (sink)
            sink->UserUnInitMC(callWaiting);
        if (!callWaiting) {
            if (media)
                media->MediaStopTransportRelay();
            wc->exitPending = false;
        }
        if (cb && !reconnecting && !toAudience && !toWaiting)
            cb->onChannelLeaveIndication(known ? code : 0);
    }
    wc->sameJoinTwice = false;
    wc->notOnlineParticipants.clear();
    wc->pendingCoHosts.clear();
    // Left because the call server was lost: the reconnect series goes on.
    if (wc->IsDisconnectLeave())
        wc->PostUserJob(new ZQJobUserToReconnect(wc), true);
    ZQ_INFO("Call ZQJobUserExitConf ZQJobUserExitConf::Execute End.");
    return 0;
}

} // namespace VimoroRtc
