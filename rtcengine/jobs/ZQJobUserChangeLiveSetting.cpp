#include "rtcengine/jobs/ZQJobUserChangeLiveSetting.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserChangeLiveSetting::ZQJobUserChangeLiveSetting(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5049;
}

int ZQJobUserChangeLiveSetting::Execute()
{
    static const char *const kName = "ZQJobUserChangeLiveSetting";
    static const char *const kFn = "ZQJobUserChangeLiveSetting::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserChangeLiveSetting %s:%d eng_sts err, eng->eng_status=%d", kFn, __LINE__,
                 state);
        return 0;
    }
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    IFOSTREL::LiveSettingRecord r;
    r.chairman = setting.chairman;
    r.text2 = setting.subject;
    r.digest = setting.digest;
    r.ispublic = setting.ispublic;
    r.livepwd = setting.livepwd;
    r.isuserec = setting.isuserec;
    client->ChangeLiveSetting(confId, termId, 1, r);
    return 0;
}

} // namespace VimoroRtc
