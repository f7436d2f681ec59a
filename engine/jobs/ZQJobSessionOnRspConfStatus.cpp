#include "engine/jobs/ZQJobSessionOnRspConfStatus.h"

#include "engine/managers/RudvaneCallback.h"
#include "engine/managers/ZQEngineImp.h"
#include "engine/workcentre/ShareWorkCenter.h"
#include "engine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnRspConfStatus::ZQJobSessionOnRspConfStatus(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4041;
}

int ZQJobSessionOnRspConfStatus::Execute()
{
    ZQ_INFO("ZQJobSessionOnRspConfStatus ZQJobSessionOnRspConfStatus::Execute Start");
    ShareWorkCenter *wc = conference;
    if (wc->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  ZQJobSessionOnRspConfStatus "
                "ZQJobSessionOnRspConfStatus::Execute ");
        return 0;
    }
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return 0;
    if (isok) {
        wc->confStatus = status;
        if (ZQEngineImp *engine = wc->GetEngine()) {
            if (status.isduovideostart && status.duovideoterid == wc->GetOwnTermId())
                engine->setLocalSharingWhileIn();
            else
                engine->setLocalSharing(false);
        }
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnRspConfStatus(isok, status, reason);
    ZQ_INFO("ZQJobSessionOnRspConfStatus ZQJobSessionOnRspConfStatus::Execute End");
    return 0;
}

} // namespace VimoroRtc
