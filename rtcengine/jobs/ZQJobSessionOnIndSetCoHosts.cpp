/*
 * Gives or takes the co-host role for the listed users, then reports the list to the room
 * callback. The role is held in several places: a flag for the own user in the work centre, and a
 * flag on each participant's offline or online record.
 */
#include "rtcengine/jobs/ZQJobSessionOnIndSetCoHosts.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"
#include <string>

namespace VimoroRtc {

ZQJobSessionOnIndSetCoHosts::ZQJobSessionOnIndSetCoHosts(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4084;
}

int ZQJobSessionOnIndSetCoHosts::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndSetCoHosts";
    static const char *const kFn = "ZQJobSessionOnIndSetCoHosts::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    std::string ids;
    for (uint32_t suid : cohosts_suids)
        ids += std::to_string(suid) + " ";
    ZQ_INFO("opttype=%d,cohosts_suids size=%d,cohosts_suids=%s,indtype=%d", opttype,
            static_cast<int>(cohosts_suids.size()), ids.c_str(), indtype);
    std::list<unsigned int> report;
    const int own = wc->GetOwnTermId();
    for (uint32_t suid : cohosts_suids) {
        report.push_back(suid);
        // 1 gives the role and 2 takes it away. With another value, say 3, the suids are still
        // reported but no flag changes.
        if (opttype != 1 && opttype != 2)
            continue;
        const bool add = opttype == 1;
        // The own id is range-checked before it is used as a table index, since it may not be a
        // valid one.
        const TermInfo *self = ShareWorkCenter::IsTermIdInRange(own) ? wc->TermAt(own) : nullptr;
        // A suid of 0 marks an own entry without a user, which must not match a 0 in the list. A
        // match does not end the step: the own user's record is updated below as well.
        if (self && self->suid != 0 && self->suid == suid) {
            wc->ownIsCoHost = add;
            ZQ_INFO("set OwnUser myself cohost %s", add ? "true" : "false");
        }
        // An offline record takes precedence; only without one is the flag set on the user's
        // online terminal.
        auto offline = wc->notOnlineParticipants.find(suid);
        if (offline != wc->notOnlineParticipants.end()) {
            offline->second.isCoHost = add;
            ZQ_INFO(
                "update_Paticipants_not_online  set cohost %s: suid=%u, term_name=%s,isCoHost=%s",
                add ? "add" : "del", suid, offline->second.term_name.c_str(),
                add ? "true" : "false");
        } else if (TermInfo *t = jobpattern::FirstOnlineOfUser(wc, suid)) {
            t->isCoHost = add;
            ZQ_INFO("online set cohost %s: termid=%d,suid=%u, term_name=%s,isCoHost=%s",
                    add ? "add" : "del", t->termid, suid, t->term_name.c_str(),
                    add ? "true" : "false");
        }
    }
    // The room gets the whole list with opttype and indtype unchanged, after the flags have been
    // set.
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnIndSetCoHosts(opttype, report, indtype);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc
