#include "rtcengine/jobs/ZQJobSessionOnIndChangePreset.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndChangePreset::ZQJobSessionOnIndChangePreset(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4069;
}

int ZQJobSessionOnIndChangePreset::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndChangePreset";
    static const char *const kFn = "ZQJobSessionOnIndChangePreset::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    TermInfo *t = ShareWorkCenter::IsTermIdInRange(changeid) ? wc->TermAt(changeid) : nullptr;
    if (!t || t->termid < 1) {
        ZQ_ERROR("changeid=%d not in ConferenceTerms ", changeid);
        return 0;
    }
    ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack();
    if (room) {
        std::list<CameraPresetInfo> changed;
        for (const CameraPresetInfo &p : presets) {
            ZQ_INFO("presetchange presetid:%d relatedvsrcid:%d presetname:%s ", p.presetid,
                    p.relatedvsrcid, p.presetname.c_str());
            for (CameraPresetInfo &own : t->presets) {
                if (own.presetid == p.presetid) {
                    own.relatedvsrcid = p.relatedvsrcid;
                    own.presetname = p.presetname;
                }
            }
            changed.push_back(p);
        }
        ZQ_INFO("conference->event_conference_callback_old->OnIndChangePreset.");
        room->OnIndChangePreset(wc->ReportId(changeid), changed);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc
