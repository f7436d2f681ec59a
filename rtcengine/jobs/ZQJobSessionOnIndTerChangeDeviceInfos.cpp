#include "rtcengine/jobs/ZQJobSessionOnIndTerChangeDeviceInfos.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerChangeDeviceInfos::ZQJobSessionOnIndTerChangeDeviceInfos(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4072;
}

int ZQJobSessionOnIndTerChangeDeviceInfos::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTerChangeDeviceInfos";
    static const char *const kFn = "ZQJobSessionOnIndTerChangeDeviceInfos::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    TermInfo *t =
        ShareWorkCenter::IsTermIdInRange(changestermid) ? wc->TermAt(changestermid) : nullptr;
    if (!t || t->termid <= 0) {
        ZQ_ERROR("changestermid=%d not in ConferenceTerms ", changestermid);
        return 0;
    }
    SameTermChangeVideoDeviceInfo out;
    if (change.oldSources.empty())
        ZQ_INFO("No old sourceinfo....");
    for (const ZQSourceInfo &old : change.oldSources) {
        ZQ_INFO("old changestermid=%d srcid=%d name=%s isOnLive=%s priority=%d", changestermid,
                old.srcid, old.name.c_str(), old.isOnLive ? "true" : "false", old.priority);
        for (const ZQSourceInfo &now : change.newSources) {
            if (now.srcid == old.srcid && now.isOnLive == old.isOnLive && now.isOnLive &&
                wc->SameAccountDefaultSelect(changestermid, now.srcid) >= 0)
                break;
        }
        out.oldSources.push_back(old);
    }
    for (TermDeviceInfo &d : t->devices)
        if (d.kind == 1)
            d.sources.clear();
    if (change.newSources.empty()) {
        ZQ_INFO("No new sourceinfo....");
    } else {
        TermDeviceInfo camera;
        camera.kind = 1;
        for (const ZQSourceInfo &s : change.newSources) {
            ZQ_INFO("new changestermid=%d srcid=%d name=%s isOnLive=%s priority=%d", changestermid,
                    s.srcid, s.name.c_str(), s.isOnLive ? "true" : "false", s.priority);
            camera.sources.push_back(s);
            out.newSources.push_back(s);
        }
        t->devices.push_back(camera);
    }
    if (change.oldPresets.empty())
        ZQ_INFO("No old presetinfo....");
    for (const CameraPresetInfo &p : change.oldPresets) {
        ZQ_INFO("old change sterm %d presetid:%d relatedvsrcid:%d presetname:%s ", changestermid,
                p.presetid, p.relatedvsrcid, p.presetname.c_str());
        out.oldPresets.push_back(p);
    }
    if (change.newPresets.empty()) {
        ZQ_INFO("No new presetinfo....");
    } else {
        t->presets.clear();
        for (const CameraPresetInfo &p : change.newPresets) {
            ZQ_INFO("new change sterm %d presetid:%d relatedvsrcid:%d presetname:%s ",
                    changestermid, p.presetid, p.relatedvsrcid, p.presetname.c_str());
            t->presets.push_back(p);
            out.newPresets.push_back(p);
        }
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnIndSameAccountIntoMeetingDevicesChangeInfo(wc->ReportId(changestermid), out);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc
