#include "rtcengine/jobs/ZQJobUserAddNewVideoSource.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/managers/InnerCameraManager.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserAddNewVideoSource::ZQJobUserAddNewVideoSource(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5061;
}

int ZQJobUserAddNewVideoSource::Execute()
{
    [[maybe_unused]] static const char *const kName = "ZQJobUserAddNewVideoSource";
    [[maybe_unused]] static const char *const kFn = "ZQJobUserAddNewVideoSource::Execute";
    ShareWorkCenter *wc = conference;
    (void)kName;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return 0;
    bool duplicate = false;
    wc->EditDevInfos([&](std::list<TermDeviceInfo> &devices) {
        for (const ZQSourceInfo &a : added) {
            for (const TermDeviceInfo &d : devices) {
                if (d.kind != 1)
                    break;
                for (const ZQSourceInfo &s : d.sources) {
                    ZQ_INFO("CurrentOrg inner source srcid %d  name %s", s.srcid, s.name.c_str());
                    if (s.srcid == a.srcid && !duplicate) {
                        ZQ_ERROR("This srcinfo already  found srcid %d name:%s to other", a.srcid,
                                 a.name.c_str());
                        duplicate = true;
                    }
                }
            }
        }
    });
    if (duplicate)
        return 0;
    InnerCameraManager *cameras = wc->GetCameraManager();
    for (const ZQSourceInfo &a : added) {
        if (!a.isOnLive)
            continue;
        if (!cameras || !cameras->FindSrcidInOpenDevices(a.srcid)) {
            ZQ_ERROR("This srcinfo   srcid %d not opened", a.srcid);
            return -1;
        }
        if (a.srcid >= 1) {
            ZQ_ERROR("srcid(%d) >= 1 not surport...", a.srcid);
            return -1;
        }
        ZQ_INFO("AccordingSrcidToCreateChannelNotSendOpencamera.....");
        cameras->AccordingSrcidToCreateChannelNotSendOpencamera(a.srcid);
    }
    if (IFOSTREL::IFostrel *client = jobpattern::Client(wc)) {
        ZQ_INFO("IndNewVideoSourceJoined fostrel start....");
        client->IndNewVideoSourceJoined(wc->GetConfId(), wc->GetOwnTermId(),
                                        jobpattern::SourceRecords(added),
                                        jobpattern::SourceRecords(all));
        ZQ_INFO("IndNewVideoSourceJoined fostrel end....");
    }
    wc->EditDevInfos([&](std::list<TermDeviceInfo> &devices) {
        if (devices.empty()) {
            ZQ_INFO("conference->m_devinfos is empy ..create a new deviceinfo");
            TermDeviceInfo d;
            d.kind = 1;
            d.sources = added;
            devices.push_back(d);
            return;
        }
        for (TermDeviceInfo &d : devices) {
            if (d.kind != 1)
                continue;
            for (const ZQSourceInfo &a : added) {
                bool found = false;
                for (const ZQSourceInfo &s : d.sources)
                    found = found || s.srcid == a.srcid;
                if (!found) {
                    ZQ_INFO("innerdevinfo not found this appsourinfo insert..");
                    d.sources.push_back(a);
                }
            }
        }
    });
    return 0;
}

} // namespace VimoroRtc
