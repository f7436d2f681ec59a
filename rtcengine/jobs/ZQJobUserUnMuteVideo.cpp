#include "rtcengine/jobs/ZQJobUserUnMuteVideo.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/InnerCameraManager.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

#include <algorithm>
#include <vector>

namespace VimoroRtc {

ZQJobUserUnMuteVideo::ZQJobUserUnMuteVideo(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5016;
}

int ZQJobUserUnMuteVideo::Execute()
{
    static const char *const kFn = "ZQJobUserUnMuteVideo::Execute";
    ZQ_INFO("Call ZQJobUserUnMuteVideo %s Start.", kFn);
    ShareWorkCenter *wc = conference;
    if (wc->GetEngStatus() == GSTATUS_INCONF) {
        const auto listed = [this](int srcid) {
            return std::find(srcids.begin(), srcids.end(), srcid) != srcids.end();
        };
        if (stermid == wc->GetOwnTermId()) {
            ZQ_INFO("ZQJobUserUnMuteVideo is Person:%d.", stermid);
            if (MediaBase *media = wc->GetMedia())
                media->GetMediaState()->videoSendPending = 0;
            // The channels it opens are told to the MC (IndOpenCamera).
            if (InnerCameraManager *cameras = wc->GetCameraManager())
                cameras->AccordingSrcidToCreateChannel(wc->GetOwnTermId(), srcids);
            wc->EditDevInfos([&listed](std::list<TermDeviceInfo> &devices) {
                for (TermDeviceInfo &d : devices)
                    if (d.kind == 1)
                        for (ZQSourceInfo &s : d.sources)
                            if (listed(s.srcid))
                                s.isOnLive = true;
            });
        } else {
            ZQ_INFO("ZQJobUserUnMuteVideo opencamera sponsor=%d stermid=%d", sponsorid, stermid);
            if (IFOSTREL::IFostrel *client = jobpattern::Client(wc))
                client->OpenCamera(wc->GetConfId(), wc->GetOwnTermId(), stermid, sponsorid,
                                   std::vector<int32_t>(srcids.begin(), srcids.end()));
        }
    }
    ZQ_INFO("Call ZQJobUserUnMuteVideo %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc
