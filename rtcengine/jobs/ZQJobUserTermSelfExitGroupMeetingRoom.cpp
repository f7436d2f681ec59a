#include "rtcengine/jobs/ZQJobUserTermSelfExitGroupMeetingRoom.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserTermSelfExitGroupMeetingRoom::ZQJobUserTermSelfExitGroupMeetingRoom(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5055;
}

int ZQJobUserTermSelfExitGroupMeetingRoom::Execute()
{
    static const char *const kFn = "ZQJobUserTermSelfExitGroupMeetingRoom::Execute";
    ShareWorkCenter *wc = conference;
    ZQ_INFO("Call ZQJobUserTermSelfExitGroupMeetingRoom %s Start.", kFn);
    if (exitReason.empty())
        exitReason = "default user exit gmr";
    ZQ_INFO("suid=%d grpid=%d grptype=%d userid=%d userdomain=%s m_producttype=0x%04x "
            "exitReason=%s",
            termId, groupId, groupType, static_cast<int>(member.userid), member.userdomain.c_str(),
            static_cast<unsigned>(member.producttype), exitReason.c_str());
    if (IFOSTREL::IFostrel *client = jobpattern::Client(wc)) {
        IFOSTREL::GroupRoomMember m{member.userid, member.tername, member.userdomain,
                                    member.producttype};
        client->IndExitGroupMeetingRoom(confId, value, m, exitReason.c_str());
    }
    wc->ExitConf_waitingState("");
    ZQ_INFO("Call ZQJobUserTermSelfExitGroupMeetingRoom %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc
