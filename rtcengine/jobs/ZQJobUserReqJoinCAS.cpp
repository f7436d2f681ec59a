#include "rtcengine/jobs/ZQJobUserReqJoinCAS.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserReqJoinCAS::ZQJobUserReqJoinCAS(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5085;
}

int ZQJobUserReqJoinCAS::Execute()
{
    static const char *const kName = "ZQJobUserReqJoinCAS";
    static const char *const kFn = "ZQJobUserReqJoinCAS::Execute";
    ShareWorkCenter *wc = conference;
    ZQ_INFO("Call ZQJobUserReqJoinCAS %s Start.", kFn);
    if (wc->GetEngStatus() != GSTATUS_IDLE) {
        ZQ_ERROR("ZQJobUserReqJoinCAS %s %d:eng status != GSTATUS_IDLE", kFn, __LINE__);
        return 0;
    }
    if (wc->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  %s %s ", kName, kFn);
        return 0;
    }
    const std::string uid = std::to_string(termUID);
    wc->sharedId = 0;
    wc->p2pPeerId = 0;
    wc->shareIdResetPending = false;
    wc->skipAssistRelease = false;
    ZQ_INFO("conf_id=%llu,termUID=%s,termtype=0x%04x,fromtype=%d,usertype=%d,mediagroupid=%d,"
            "producttype=0x%04x",
            static_cast<unsigned long long>(confId), uid.c_str(), termtype, fromtype, usertype,
            mediagroupid, producttype);
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client) {
        ZQ_ERROR("ZQJobUserReqJoinCAS %s %d fostrel obj is NULL.", kFn, __LINE__);
    } else {
        IFOSTREL::joincas_context ctx;
        ctx.uid = termUID;
        ctx.termUName = termUName;
        ctx.producttype = producttype;
        ctx.termtype = termtype;
        ctx.fromtype = fromtype;
        client->ReqJoinCAS(confId, ctx);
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
    ZQ_INFO("Call ZQJobUserReqJoinCAS %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc
