#include "rtcengine/jobs/ZQJobSessionOnIndTerEnterGroupMeetingRoom.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerEnterGroupMeetingRoom::ZQJobSessionOnIndTerEnterGroupMeetingRoom(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4060;
}

int ZQJobSessionOnIndTerEnterGroupMeetingRoom::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTerEnterGroupMeetingRoom";
    static const char *const kFn = "ZQJobSessionOnIndTerEnterGroupMeetingRoom::Execute";
    ShareWorkCenter *wc = conference;
    jobpattern::Start(kName, kFn);
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobSessionOnIndTerEnterGroupMeetingRoom %s:%d conference->sts err, "
                 "conference->eng_status=%d.",
                 kFn, __LINE__, state);
        return jobpattern::End(kName, kFn);
    }
    TermGroupInfo info;
    info.suid = suid;
    info.tername = tername;
    info.userDomain = userDomain;
    info.gmrid = gmrid;
    info.gmrtype = gmrtype;
    info.gmrname = gmrname;
    ZQ_INFO("gmrid=%d gmrtype=%d gmrname=%s suid=%d userDomain=%s tername=%s", gmrid, gmrtype,
            gmrname.c_str(), static_cast<int>(suid), userDomain.c_str(), tername.c_str());
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnIndTerEnterGroupMeetingRoom(info);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc
