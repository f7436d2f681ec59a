#include "rtcengine/jobs/ZQJobUserAddScreenLabel.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserAddScreenLabel::ZQJobUserAddScreenLabel(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5020;
}

int ZQJobUserAddScreenLabel::Execute()
{
    static const char *const kName = "ZQJobUserAddScreenLabel";
    static const char *const kFn = "ZQJobUserAddScreenLabel::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserAddScreenLabel %s:%d eng_sts err, eng->eng_status=%d", kFn, __LINE__,
                 state);
        return 0;
    }
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    IFOSTREL::ScreenLabelRecord r;
    r.labelterid = label.labelterid;
    r.operatetype = label.operatetype;
    r.lableid = label.lableid;
    r.labletype = label.labletype;
    r.lablesize = label.lablesize;
    r.lablecolor = label.lablecolor;
    r.linetype = label.linetype;
    r.leftuppoints_x = label.leftuppoints_x;
    r.leftuppoints_y = label.leftuppoints_y;
    r.rightdownpoints_x = label.rightdownpoints_x;
    r.rightdownpoints_y = label.rightdownpoints_y;
    r.resolution_x = label.resolution_x;
    r.resolution_y = label.resolution_y;
    client->AddScreenLabel(confId, termId, r);
    return 0;
}

} // namespace VimoroRtc
