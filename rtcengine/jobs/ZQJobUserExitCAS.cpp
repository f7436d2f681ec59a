#include "rtcengine/jobs/ZQJobUserExitCAS.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/jobs/ZQJobUserToReconnect.h"
#include "rtcengine/managers/InnerCameraManager.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserExitCAS::ZQJobUserExitCAS(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5087;
}

int ZQJobUserExitCAS::Execute()
{
    static const char *const kName = "ZQJobUserExitCAS";
    static const char *const kFn = "ZQJobUserExitCAS::Execute";
    ShareWorkCenter *wc = conference;
    ZQ_INFO("Call ZQJobUserExitCAS %s Start.", kFn);
    (void)kName;
    if (reason.empty())
        reason = "user default";
    ZQFostrelEvent *sink = wc->GetFostrelEvent();
    IFOSTREL::IFostrel *client = sink ? sink->GetClient() : nullptr;
    MediaBase *media = wc->GetMedia();
    ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack();
    const int state = wc->GetEngStatus();
    if (state == GSTATUS_INCONF || state == GSTATUS_INCAS) {
        wc->SetEngStatus(GSTATUS_IDLE);
        wc->p2pPeerId = 0;
        if (media)
            media->MediaSetP2pAvailable(false);
        if (client) {
            if (state == GSTATUS_INCONF) {
                if (!wc->IsDisconnectLeave())
                    client->IndExitConf(confId, termId, reason.c_str());
            } else if (client->IndTerExitCAS(confId, termId, reason.c_str())) {
                ZQ_INFO("IndTerExitCAS ok");
            } else {
                ZQ_ERROR("IndTerExitCAS failed");
            }
        }
        if (sink)
            sink->UserUnInitMC(false);
        wc->mpInfoList.clear();
        wc->PublishMpInfoList();
        wc->KeepDevicesForRejoin();
        if (media) {
            media->MediaSendAudioEnable(false);
            media->MediaStopTransportRelay();
        }
        if (wc->GetCameraManager())
            wc->GetCameraManager()->AccordingSrcidToRemoveAllChannel();
        wc->RemoveVideoStreamChannel(true, false, 0, 0);
        wc->RemoveAudioStreamChannel(-1);
        if (media)
            media->MediaRemoveRecStream(4095, 0, 0);
        wc->DualStreamSafeChangeStatusHander(0, 0, NetWorkScreen(), 0);
        if (media)
            media->MediaStreamStop();
        wc->exitPending = false;
        if (state == GSTATUS_INCONF)
            wc->CleanConferenceTerms();
        if (room && !wc->IsDisconnectLeave())
            room->OnExitCAS(reason.c_str());
        wc->sameJoinTwice = false;
        wc->notOnlineParticipants.clear();
        wc->pendingCoHosts.clear();
        wc->mpInfoList.clear();
        wc->PublishMpInfoList();
    } else {
        ZQ_INFO("Has not been fully added CAS! %d", state);
        if (client)
            client->IndTerExitCAS(confId, termId, reason.c_str());
        if (sink)
            sink->UserUnInitMC(false);
        if (media)
            media->MediaStopTransportRelay();
        wc->exitPending = false;
        if (room && !wc->IsDisconnectLeave()) {
            ZQ_INFO("exit_reason=%s", reason.c_str());
            room->OnExitCAS(reason.c_str());
        }
        wc->sameJoinTwice = false;
    }
    if (wc->IsDisconnectLeave())
        wc->PostUserJob(new ZQJobUserToReconnect(wc), true);
    ZQ_INFO("Call ZQJobUserExitCAS %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc
