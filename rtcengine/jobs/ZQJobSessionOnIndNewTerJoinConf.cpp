#include "rtcengine/jobs/ZQJobSessionOnIndNewTerJoinConf.h"

#include "rtcengine/jobs/ZQJobRecycler.h"
#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/TermCache.h"
#include "rtcengine/managers/ZQVideSteamCallback.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"

namespace VimoroRtc {

ZQJobSessionOnIndNewTerJoinConf::ZQJobSessionOnIndNewTerJoinConf(ShareWorkCenter *conference)
    : ZQJobBase(conference)
{
    jobType = 4007;
}

ZQJobSessionOnIndNewTerJoinConf::ZQJobSessionOnIndNewTerJoinConf(ShareWorkCenter *conference,
                                                                 const IFOSTREL::TermRecord &record)
    : ZQJobBase(conference)
    , record(record)
{
    jobType = 4007;
}

namespace {
using Recycler = ZQJobRecycler<sizeof(ZQJobSessionOnIndNewTerJoinConf)>;

// Under AddressSanitizer every job comes from the heap, so that the
// sanitizer runs see each job's life.
#ifdef ZQ_JOB_MEMORY_FROM_HEAP
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif
} // namespace

void *ZQJobSessionOnIndNewTerJoinConf::operator new(std::size_t size)
{
    // A class derived from this one is larger: it goes to the heap.
    if (!kRecycle || size != sizeof(ZQJobSessionOnIndNewTerJoinConf))
        return ::operator new(size);
    return Recycler::instance().allocate();
}

void ZQJobSessionOnIndNewTerJoinConf::operator delete(void *p, std::size_t size) noexcept
{
    if (!kRecycle || size != sizeof(ZQJobSessionOnIndNewTerJoinConf)) {
        ::operator delete(p);
        return;
    }
    Recycler::instance().release(p);
}

int ZQJobSessionOnIndNewTerJoinConf::Execute()
{
    ZQ_INFO("ZQJobSessionOnIndNewTerJoinConf ZQJobSessionOnIndNewTerJoinConf::Execute Start");
    ShareWorkCenter *wc = conference;
    if (wc->isUserExit) {
        ZQ_INFO("User exit conference, ignore this  ZQJobSessionOnIndNewTerJoinConf "
                "ZQJobSessionOnIndNewTerJoinConf::Execute ");
        return 0;
    }
    if (wc->GetEngStatus() != GSTATUS_INCONF)
        return 0;
    // The range checked inline first: nearly every id is in it, and only a
    // refusal needs the call (and its error line).
    if (!ShareWorkCenter::IsTermIdInRange(record.termid) &&
        !wc->AcceptTermId(record.termid, "ZQJobSessionOnIndNewTerJoinConf"))
        return -1;
    // A participant listed as not online brings its order number and co-host
    // flag along.
    auto offline = wc->notOnlineParticipants.find(record.suid);
    if (offline != wc->notOnlineParticipants.end()) {
        record.orderno = offline->second.orderno;
        record.isCoHost = offline->second.isCoHost;
        wc->notOnlineParticipants.erase(offline);
    }
    // A co-host named before the terminal was known. Nearly always none is
    // waiting: the emptiness test keeps a burst of joins from any lookup.
    if (!wc->pendingCoHosts.empty() && wc->pendingCoHosts.erase(record.suid) != 0)
        record.isCoHost = true;
    TermInfo &term = *wc->TermAt(record.termid);
    // The record is the job's, and the job ends with this run.
    ZQFostrelEvent::AssignTermInfo(term, std::move(record));
    if (wc->GetTermCache())
        wc->GetTermCache()->TermCacheAddTermHander(term.termid);
    // The own terminal's join is only stored: nobody is told of it, and no
    // one listens to it.
    if (term.termid == wc->GetOwnTermId()) {
        ZQ_INFO("ZQJobSessionOnIndNewTerJoinConf ZQJobSessionOnIndNewTerJoinConf::Execute End");
        return 0;
    }
    // A terminal of special type 1 sends no audio.
    if (term.specialtype != 1)
        wc->AddAudioRecvChannel(term.termid, false);
    RudvaneCallback *cb = wc->GetConferenceCallback();
    if (cb)
        cb->onUserJoinIndication(term.suid, term.term_name.c_str());
    // Each live source of a camera device is announced: to the stream
    // callback by its source id, to the conference callback only the main
    // camera (source 0).
    ZQVideSteamCallback *streamCb = wc->getStreamCallBack();
    for (const TermDeviceInfo &d : term.devices) {
        if (d.kind != 1)
            continue;
        for (const ZQSourceInfo &src : d.sources) {
            if (!src.isOnLive)
                continue;
            if (streamCb)
                streamCb->onUserVideoStart(term.suid, src.srcid, kZQProfile640x360);
            if (cb && src.srcid == 0)
                cb->onUserVideoStart(term.suid, kZQProfile640x360);
        }
    }
    if (cb && term.ismuted)
        cb->onUserAudioMute(term.suid);
    if (ZQRoomControlMgr::ZQCallBack *room = wc->getRoomCallBack()) {
        TermInfo copy = term;
        copy.termid = wc->ReportId(term.termid);
        room->OnNewTermJoinConf(copy);
    }
    ZQ_INFO("ZQJobSessionOnIndNewTerJoinConf ZQJobSessionOnIndNewTerJoinConf::Execute End");
    return 0;
}

} // namespace VimoroRtc
