#include "engine/jobs/ZQJobUserUnMuteVideo.h"

#include "engine/jobs/ZQJobPattern.h"
#include "engine/managers/InnerCameraManager.h"
#include "engine/workcentre/MediaBase.h"
#include "engine/workcentre/ShareWorkCenter.h"
#include "engine/workcentre/ZQLog.h"

#include <vector>

namespace VimoroRtc {

ZQJobUserUnMuteVideo::ZQJobUserUnMuteVideo(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5016;
}

int ZQJobUserUnMuteVideo::Execute()
{
    static const char kFn[] = "ZQJobUserUnMuteVideo::Execute";
    ZQ_INFO("Call ZQJobUserUnMuteVideo %s Start.", kFn);
    ShareWorkCenter *wc = conference;
    if (wc->GetEngStatus() != GSTATUS_INCONF) {
        ZQ_INFO("Call ZQJobUserUnMuteVideo %s End.", kFn);
        return 0;
    }
    if (target == wc->GetOwnTermId()) {
        ZQ_INFO("ZQJobUserUnMuteVideo is Person:%d.", target);
        if (MediaBase *media = wc->GetMedia())
            media->GetMediaState()->videoSendPending = 0;
        if (InnerCameraManager *cameras = wc->GetCameraManager())
            cameras->AccordingSrcidToCreateChannel(wc->GetOwnTermId(), srcids);
        wc->EditDevInfos([this](std::list<TermDeviceInfo> &devices) {
            for (TermDeviceInfo &d : devices)
                if (d.kind == 1)
                    for (ZQSourceInfo &s : d.sources)
                        for (int srcid : srcids)
                            if (s.srcid == srcid)
                                s.isOnLive = true;
        });
    } else {
        ZQ_INFO("ZQJobUserUnMuteVideo opencamera other sponsor=%d stermid=%d", termId, target);
        if (IFOSTREL::IFostrel *client = jobpattern::Client(wc))
            client->UnMuteVideo(wc->GetConfId(), wc->GetOwnTermId(), target, value,
                                std::vector<int32_t>(srcids.begin(), srcids.end()));
    }
    ZQ_INFO("Call ZQJobUserUnMuteVideo %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc
