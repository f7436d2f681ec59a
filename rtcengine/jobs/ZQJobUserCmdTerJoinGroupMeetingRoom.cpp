/*
 * Moves terminals between group meeting rooms with one client call that covers all the moves.
 * Execute turns each move into a record with a source room, a target room and the members to
 * transfer. The checks are branches rather than early returns, so the start and end lines are
 * logged on every path.
 */
#include "rtcengine/jobs/ZQJobUserCmdTerJoinGroupMeetingRoom.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobUserCmdTerJoinGroupMeetingRoom::ZQJobUserCmdTerJoinGroupMeetingRoom(
    ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 5057;
}

int ZQJobUserCmdTerJoinGroupMeetingRoom::Execute()
{
    static const char *const kFn = "ZQJobUserCmdTerJoinGroupMeetingRoom::Execute";
    ShareWorkCenter *wc = conference;
    ZQ_INFO("Call ZQJobUserCmdTerJoinGroupMeetingRoom %s Start.", kFn);
    const int state = wc->GetEngStatus();
    if (state != GSTATUS_INCONF) {
        // A wrong state is logged as an error, yet the job still returns 0. A missing client takes
        // neither branch and leaves only the start and end lines.
        ZQ_ERROR("ZQJobUserCmdTerJoinGroupMeetingRoom %s:%d eng_sts err, eng->eng_status=%d", kFn,
                 __LINE__, state);
    } else if (IFOSTREL::IFostrel *client = jobpattern::Client(wc)) {
        std::vector<IFOSTREL::GroupRoomMoveRecord> records;
        for (const GroupMeetingRoomMoveInfo &move : moves) {
            ZQ_INFO("frmgrpid=%d frmgmrtype=%d togrpid=%d togmrtype=%d", move.source.groupId,
                    move.source.groupType, move.target.groupId, move.target.groupType);
            IFOSTREL::GroupRoomMoveRecord r;
            r.from.groupId = move.source.groupId;
            r.from.groupType = move.source.groupType;
            r.to.groupId = move.target.groupId;
            r.to.groupType = move.target.groupType;
            for (const TermOnlyInfo &t : move.terms) {
                ZQ_INFO("suid=%d domainname=%s", static_cast<int>(t.userid), t.userdomain.c_str());
                r.members.push_back({t.userid, t.tername, t.userdomain, t.producttype});
            }
            records.push_back(r);
        }
        // The call is made even when moves is empty, with an empty record list. Two moves, with
        // three and one terminals, give two records holding three and one members.
        client->CmdTerJoinGroupMeetingRoom(confId, termId, value, records);
    }
    ZQ_INFO("Call ZQJobUserCmdTerJoinGroupMeetingRoom %s End.", kFn);
    return 0;
}

} // namespace VimoroRtc
