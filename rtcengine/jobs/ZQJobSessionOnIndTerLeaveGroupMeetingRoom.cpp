#include "rtcengine/jobs/ZQJobSessionOnIndTerLeaveGroupMeetingRoom.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndTerLeaveGroupMeetingRoom::ZQJobSessionOnIndTerLeaveGroupMeetingRoom(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4061;
}

int ZQJobSessionOnIndTerLeaveGroupMeetingRoom::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndTerLeaveGroupMeetingRoom";
    static const char *const kFn = "ZQJobSessionOnIndTerLeaveGroupMeetingRoom::Execute";
    ShareWorkCenter *wc = conference;
    jobpattern::Start(kName, kFn);
    TermGroupInfo info;
    info.suid = suid;
    info.tername = tername;
    info.userDomain = userDomain;
    info.producttype = producttype;
    info.gmrid = gmrid;
    info.gmrtype = gmrtype;
    info.gmrname = gmrname;
    ZQ_INFO("gmrid=%d gmrtype=%d gmrname=%s suid=%d userDomain=%s tername=%s producttype=0x%04x",
            gmrid, gmrtype, gmrname.c_str(), static_cast<int>(suid), userDomain.c_str(),
            tername.c_str(), static_cast<unsigned>(producttype));
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnIndTerLeaveGroupMeetingRoom(info);
    ZQ_INFO("m_usersuid=%d uTermId=%d", static_cast<int>(suid),
            static_cast<int>(wc->GetOwnUserId()));
    if (suid == wc->GetOwnUserId())
        wc->ExitConf_waitingState("");
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc
