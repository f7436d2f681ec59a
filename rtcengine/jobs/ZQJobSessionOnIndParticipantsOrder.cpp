/*
 * Replaces the order numbers of all known participants with the received list, then reports that
 * list to the room callback. Old numbers are cleared first, so a participant missing from the list
 * ends up with 0.
 */
#include "rtcengine/jobs/ZQJobSessionOnIndParticipantsOrder.h"

#include "rtcengine/jobs/ZQJobPattern.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndParticipantsOrder::ZQJobSessionOnIndParticipantsOrder(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4083;
}

int ZQJobSessionOnIndParticipantsOrder::Execute()
{
    static const char *const kName = "ZQJobSessionOnIndParticipantsOrder";
    static const char *const kFn = "ZQJobSessionOnIndParticipantsOrder::Execute";
    ShareWorkCenter *wc = conference;
    if (jobpattern::StartIgnored(wc, kName, kFn))
        return 0;
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return jobpattern::End(kName, kFn);
    for (auto &entry : wc->notOnlineParticipants)
        entry.second.orderno = 0;
    // Table slots without a positive termid hold no terminal to reset and are skipped.
    for (int i = 0; i < ShareWorkCenter::kMaxTerms; ++i) {
        TermInfo *t = wc->TermAt(i);
        if (t->termid > 0)
            t->orderno = 0;
    }
    ZQParticipantOrder report;
    for (const auto &[suid, orderno] : orders) {
        ZQ_INFO("Participants Order suid=%u,orderno=%u", suid, orderno);
        // The offline list is searched first, and an online terminal is looked up only if the user
        // is not there. If a suid comes twice, the later number is the one kept.
        auto offline = wc->notOnlineParticipants.find(suid);
        if (offline != wc->notOnlineParticipants.end()) {
            offline->second.orderno = orderno;
            ZQ_INFO("update not online SelectTerm suid=%u,orderno=%u", suid, orderno);
        } else if (TermInfo *t = jobpattern::FirstOnlineOfUser(wc, suid)) {
            t->orderno = orderno;
            ZQ_INFO("update online SelectTerm suid=%u,orderno=%u", suid, orderno);
        }
        // Entries go into the report in the order received, including a suid that matched nobody.
        // An empty list gives an empty report.
        report.orders.emplace_back(suid, orderno);
    }
    if (orders.empty())
        ZQ_INFO("ordernos is empty, You clear your ordernos");
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack())
        room->OnIndParticipantsOrder(report);
    return jobpattern::End(kName, kFn);
}

} // namespace VimoroRtc
