#include "rtcengine/jobs/ZQJobUserRemoveNewVideoSource.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/InnerCameraManager.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserRemoveNewVideoSource::ZQJobUserRemoveNewVideoSource(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5063;
}

int ZQJobUserRemoveNewVideoSource::Execute()
{
    [[maybe_unused]] static const char *const kName = "ZQJobUserRemoveNewVideoSource";
    [[maybe_unused]] static const char *const kFn = "ZQJobUserRemoveNewVideoSource::Execute";
    ShareWorkCenter *wc = conference;
    (void)kName;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return 0;
    bool missing = false;
    wc->EditDevInfos([&](std::list<TermDeviceInfo> &devices) {
        for (const TermDeviceInfo &d : devices)
            for (const ZQSourceInfo &s : d.sources)
                ZQ_INFO("org inner source srcid %d  name %s", s.srcid, s.name.c_str());
        for (const TermDeviceInfo &d : devices) {
            if (d.kind != 1 || missing)
                continue;
            for (const ZQSourceInfo &r : removed) {
                ZQ_INFO("remove srcinfo srcid %d name:%s", r.srcid, r.name.c_str());
                bool found = false;
                for (const ZQSourceInfo &s : d.sources)
                    found = found || s.srcid == r.srcid;
                if (!found) {
                    ZQ_WARN("srcinfo srcid %d name : %s  not found to other", r.srcid,
                            r.name.c_str());
                    missing = true;
                    break;
                }
            }
        }
    });
    if (missing)
        return 0;
    std::list<int> srcids;
    for (const ZQSourceInfo &r : removed)
        srcids.push_back(r.srcid);
    for (const ZQSourceInfo &s : all)
        ZQ_INFO("all sourceInfo srcid:%d name:%s priority:%d  isOnLive:%s", s.srcid, s.name.c_str(),
                s.priority, s.isOnLive ? "true" : "false");
    if (IFOSTREL::IFostrel *client = jobpattern::Client(wc)) {
        ZQ_INFO("IndVideoSourceLeave  to other...");
        client->IndVideoSourceLeave(wc->GetConfId(), wc->GetOwnTermId(),
                                    jobpattern::SourceRecords(removed),
                                    jobpattern::SourceRecords(all));
    }
    ZQ_INFO("AccordingSrcidToRemoveChannelNotNotify  ....");
    if (InnerCameraManager *cameras = wc->GetCameraManager())
        cameras->AccordingSrcidToRemoveChannelNotNotify(srcids);
    wc->EditDevInfos([&](std::list<TermDeviceInfo> &devices) {
        for (int srcid : srcids)
            for (TermDeviceInfo &d : devices)
                d.sources.remove_if([srcid](const ZQSourceInfo &s) { return s.srcid == srcid; });
        devices.remove_if([](const TermDeviceInfo &d) { return d.sources.empty(); });
    });
    return 0;
}

} // namespace VimoroRtc
