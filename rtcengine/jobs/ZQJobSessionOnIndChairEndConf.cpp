#include "rtcengine/jobs/ZQJobSessionOnIndChairEndConf.h"

#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/ZQEngineCallback.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndChairEndConf::ZQJobSessionOnIndChairEndConf(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4091;
}

int ZQJobSessionOnIndChairEndConf::Execute()
{
    ShareWorkCenter *wc = conference;
    ZQEngineCallback *engineCb = wc->getEngineCallBack();
    if (!engineCb)
        return 0;
    const char *text = code == 0x4004E ? "chair close conf" : "mc chair close conf";
    ZQ_INFO("ZQJobSessionOnIndChairEndConf: onChannelLeaveIndication(%s, %d)", text, code);
    engineCb->onChannelLeaveIndication(text, code);
    return 0;
}

} // namespace VimoroRtc
