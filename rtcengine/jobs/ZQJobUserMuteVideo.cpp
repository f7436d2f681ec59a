#include "rtcengine/jobs/ZQJobUserMuteVideo.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/InnerCameraManager.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"
#include <vector>

namespace VimoroRtc {

ZQJobUserMuteVideo::ZQJobUserMuteVideo(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5015;
}

int ZQJobUserMuteVideo::Execute()
{
    [[maybe_unused]] static const char *const kName = "ZQJobUserMuteVideo";
    [[maybe_unused]] static const char *const kFn = "ZQJobUserMuteVideo::Execute";
    ShareWorkCenter *wc = conference;
    (void)kName;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return 0;
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (target == wc->GetOwnTermId()) {
        ZQ_INFO("ZQJobUserMuteVideo is Person:%d.", target);
        if (MediaBase *media = wc->GetMedia())
            media->GetMediaState()->videoSendPending = 0;
        if (InnerCameraManager *cameras = wc->GetCameraManager()) {
            const std::list<int> closed = cameras->AccordingSrcidToRemoveChannelNotNotify(srcids);
            if (client && !closed.empty())
                client->IndCloseCamera(wc->GetConfId(), wc->GetOwnTermId(),
                                       std::vector<int32_t>(closed.begin(), closed.end()));
        }
        wc->EditDevInfos([this](std::list<TermDeviceInfo> &devices) {
            for (TermDeviceInfo &d : devices)
                if (d.kind == 1)
                    for (ZQSourceInfo &s : d.sources)
                        for (int srcid : srcids)
                            if (s.srcid == srcid)
                                s.isOnLive = false;
        });
        return 0;
    }
    ZQ_INFO("ZQJobUserMuteVideo closecamera other srcid.size=%d", static_cast<int>(srcids.size()));
    for (int srcid : srcids)
        ZQ_INFO("ZQJobUserMuteVideo closecamera other closecamera_stermid=%d srcid=%d", target,
                srcid);
    if (client)
        client->MuteVideo(wc->GetConfId(), wc->GetOwnTermId(), target, value,
                          std::vector<int32_t>(srcids.begin(), srcids.end()));
    return 0;
}

} // namespace VimoroRtc
