/*
 * Brings a set of terminals back from one group meeting room through the conference client.
 * Execute copies the room's id, type and name and then its terminals into a single record, logging
 * them on the way. One job therefore covers exactly one room.
 */
#include "rtcengine/jobs/ZQJobUserCtrlTerExitGroupMeetingRoom.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserCtrlTerExitGroupMeetingRoom::ZQJobUserCtrlTerExitGroupMeetingRoom(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5056;
}

int ZQJobUserCtrlTerExitGroupMeetingRoom::Execute()
{
    [[maybe_unused]] static const char *const kName = "ZQJobUserCtrlTerExitGroupMeetingRoom";
    [[maybe_unused]] static const char *const kFn = "ZQJobUserCtrlTerExitGroupMeetingRoom::Execute";
    (void)kName;
    ShareWorkCenter *wc = conference;
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        ZQ_ERROR("ZQJobUserCtrlTerExitGroupMeetingRoom %s:%d eng_sts err, eng->eng_status=%d", kFn,
                 __LINE__, state);
        return 0;
    }
    IFOSTREL::IFostrel *client = jobpattern::Client(wc);
    if (!client)
        return 0;
    IFOSTREL::GroupRoomTermList r;
    r.room.groupId = room.room_info.groupId;
    r.room.groupType = room.room_info.groupType;
    r.room.groupName = room.room_info.groupName;
    ZQ_INFO("grpid=%d grptype=%d", r.room.groupId, r.room.groupType);
    for (const TermOnlyInfo &t : room.terms) {
        ZQ_INFO("userid=%d userdomain=%s tername=%s producttype=0x%04x", static_cast<int>(t.userid),
                t.userdomain.c_str(), t.tername.c_str(), static_cast<unsigned>(t.producttype));
        // The braces fill the member record by position, so the order id, name, domain, product
        // type must match the record's fields; name and domain are easily swapped unnoticed.
        r.members.push_back({t.userid, t.tername, t.userdomain, t.producttype});
    }
    // An empty terminal list is not filtered out: the call still goes out, naming the room with no
    // members.
    client->CtrlTerExitGroupMeetingRoom(confId, termId, value, r);
    return 0;
}

} // namespace VimoroRtc
