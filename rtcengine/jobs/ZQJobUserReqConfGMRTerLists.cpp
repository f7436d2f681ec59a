#include "rtcengine/jobs/ZQJobUserReqConfGMRTerLists.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"
#include <vector>

namespace VimoroRtc {

ZQJobUserReqConfGMRTerLists::ZQJobUserReqConfGMRTerLists(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5054;
}

int ZQJobUserReqConfGMRTerLists::Execute()
{
    [[maybe_unused]] static const char *const kName = "ZQJobUserReqConfGMRTerLists";
    [[maybe_unused]] static const char *const kFn = "ZQJobUserReqConfGMRTerLists::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_INFO("ZQJobUserReqConfGMRTerLists %s:%d conference sts err. conference->eng_status=%d",
                kFn, __LINE__, state);
        return 0;
    }
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    std::vector<IFOSTREL::GroupRoomRecord> entries;
    for (const GroupMeetingRoomInfo &g : rooms) {
        IFOSTREL::GroupRoomRecord e;
        e.groupId = g.groupId;
        e.groupType = g.groupType;
        e.groupName = g.groupName;
        ZQ_INFO("grpid=%d grptype=%d", e.groupId, e.groupType);
        entries.push_back(e);
    }
    if (entries.empty())
        return 0;
    ZQ_INFO("ZQJobUserReqConfGMRTerLists cnt(%d) to MC.", static_cast<int>(entries.size()));
    client->ReqConfGMRTerLists(confId, termId, value, entries);
    return 0;
}

} // namespace VimoroRtc
