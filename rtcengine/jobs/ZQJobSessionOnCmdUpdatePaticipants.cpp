/*
 * Keeps the work center's map of participants that are not online in step with add and remove
 * commands, then reports the same participants to the room callback. It acts only in status
 * GSTATUS_INCONF. The map is updated before the callback runs, and also when no callback is set.
 */
#include "rtcengine/jobs/ZQJobSessionOnCmdUpdatePaticipants.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnCmdUpdatePaticipants::ZQJobSessionOnCmdUpdatePaticipants(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4043;
}

int ZQJobSessionOnCmdUpdatePaticipants::Execute()
{
    static const char *const kName = "ZQJobSessionOnCmdUpdatePaticipants";
    static const char *const kFn = "ZQJobSessionOnCmdUpdatePaticipants::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    std::list<TermInfo> report;
    for (const TermInfo &p : participants) {
        ZQ_INFO("participants isonline: %s suid: %u,termid: %d,tername: %s,ismuted: %s,ishandup: "
                "%s,specialtype:%d, ip: %s,protocoltype: %d,bandwidth: %d,usertype: %d,"
                "devicetype:%d",
                p.isonline ? "true" : "false", p.suid, p.termid, p.term_name.c_str(),
                p.ismuted ? "true" : "false", p.ishandup ? "true" : "false", p.specialtype,
                p.ip.c_str(), p.protocoltype, p.bandwidth, p.usertype, p.devicetype);
        report.push_back(p);
        if (operation == 1) {
            // emplace does not overwrite. If the suid is already in the map, the older record
            // stays and a warning is logged, but the new record still goes into the report.
            if (!wc->notOnlineParticipants.emplace(p.suid, p).second)
                ZQ_WARN("%s update_Paticipants_not_online status not incorrect.", kName);
        } else if (operation == 2) {
            // Removing a suid that is not in the map has no effect.
            wc->notOnlineParticipants.erase(p.suid);
        }
    }
    // An operation other than 1 or 2 reaches neither the map nor a callback; its participants are
    // only logged.
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        if (operation == 1)
            room->OnUpdateAddPaticipants(report);
        else if (operation == 2)
            room->OnUpdateDelPaticipants(report);
    }
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc
