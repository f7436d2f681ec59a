#include "rtcengine/jobs/ZQJobSessionOnRspConfGroupMeetingRoomTerLists.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"
#include <deque>

namespace VimoroRtc {

ZQJobSessionOnRspConfGroupMeetingRoomTerLists::ZQJobSessionOnRspConfGroupMeetingRoomTerLists(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4062;
}

int ZQJobSessionOnRspConfGroupMeetingRoomTerLists::Execute()
{
    static const char *const kName = "ZQJobSessionOnRspConfGroupMeetingRoomTerLists";
    static const char *const kFn = "ZQJobSessionOnRspConfGroupMeetingRoomTerLists::Execute";
    ShareWorkCenter *wc = conference;
    jobpattern::Start(kName, kFn);
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobSessionOnRspConfGroupMeetingRoomTerLists %s:%d conference->sts err, "
                 "conference->eng_status=%d.",
                 kFn, __LINE__, state);
        return 0;
    }
    std::deque<OnceGroupTermsInfo> result;
    if (isok) {
        for (const IFOSTREL::GroupRoomTermList &room : rooms) {
            OnceGroupTermsInfo info;
            info.room_info.groupId = room.room.groupId;
            info.room_info.groupType = room.room.groupType;
            info.room_info.groupName = room.room.groupName;
            for (const IFOSTREL::GroupRoomMember &m : room.members) {
                TermOnlyInfo t;
                t.userid = m.suid;
                t.tername = m.termname;
                t.userdomain = m.userdomain;
                t.producttype = m.producttype;
                ZQ_INFO("suid=%d userdomain=%s termname=%s producttype=0x%04x",
                        static_cast<int>(m.suid), m.userdomain.c_str(), m.termname.c_str(),
                        m.producttype);
                info.terms.push_back(t);
            }
            ZQ_INFO("gmrid=%d,gmrtyp=%d,m_terms_=%d", room.room.groupId, room.room.groupType,
                    static_cast<int>(room.members.size()));
            result.push_back(info);
        }
        ZQ_INFO("OnRspConfGroupMeetingRoomTerLists grouptermInfos size=%d",
                static_cast<int>(result.size()));
    }
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        ZQConferenceAbnormal r;
        r.errorcode = static_cast<uint32_t>(errorcode);
        r.reason = reason.empty() ? "default" : reason;
        room->OnRspConfGroupMeetingRoomTerLists(isok, r, result);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc
