// The forwarding thread "RTransThread" of the selection: every 100 ms, once
// the first stream sets of a 4K setup went out and while a conference is
// active, it reconciles what the engine acknowledged as pending with what
// was last handed on, and hands on what is new.

#include "platform/corelib/RLog.h"
#include "platform/corelib/RThreadWrapper.h"
#include "rtcbusiness/meeting/selection/RSelectVideoThread.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include <algorithm>
#include <iostream>

namespace Zq::RRtc {

namespace {

// Each pass empties two tables that addPendingAcks fills, m_ackSelectParams and m_ackTransScreens,
// and hands the outcome to two sinks. Select requests are merged per source and dropped if
// m_sdkParams already records an equal one; forwardings are filtered by online source but not
// compared with m_sdkTrans. The pass holds the same lock as addPendingAcks and the getters from
// its first read to the final clear, so no acknowledgement can slip in between and be wiped
// unread.
constexpr int kTransPauseMs = 100;

// Lets through content and online sources, never the own terminal. Negative ids are raised to 0
// before the cast, as -1 would otherwise turn into 4294967295.
bool passes(const VimoroRtc::RequestVideoParam &p, const std::list<RTermSrcId> &online,
            std::uint32_t own)
{
    if (static_cast<std::uint32_t>(std::max(0, p.terId)) == own)
        return false;
    return p.srcid == RTermSrcId::kShareSource ||
           RSelectVideoThread::isInTermList(
               RTermSrcId(static_cast<std::uint32_t>(std::max(0, p.terId)), p.srcid), online);
}

} // namespace

// Reduces the pending table to at most one open request per source. It works on a copy, so the
// caller's table stays whole until the pass clears it.
RSelectVideoThread::Requests
RSelectVideoThread::mergePendingRequests(const AckTable &pending,
                                         const std::list<RTermSrcId> &online, std::uint32_t own)
{
    Requests merged;
    AckTable open = pending;
    // Closes first, each as it is.
    for (auto it = open.begin(); it != open.end();) {
        const VimoroRtc::RequestVideoParam p = it->second.param();
        // A close that does not pass stays in the copy, where the second loop filters it out by
        // the same test.
        if (passes(p, online, own) && (p.video_type == 0 || p.video_type == 16)) {
            merged.push_back(p);
            it = open.erase(it);
        } else {
            ++it;
        }
    }
    // The open requests of a source go into its first request, which ends
    // with the highest class asked.
    for (const auto &[key, ack] : open) {
        (void)key;
        const VimoroRtc::RequestVideoParam p = ack.param();
        if (!passes(p, online, own))
            continue;
        // The search also finds closes taken over above. A close with type 0 followed by an open
        // with type 3 for the same source leaves one request, with type 3.
        const auto same =
            std::find_if(merged.begin(), merged.end(), [&p](const VimoroRtc::RequestVideoParam &m) {
                return m.terId == p.terId && m.srcid == p.srcid;
            });
        if (same == merged.end()) {
            merged.push_back(p);
        } else if (p.video_type > same->video_type ||
                   (p.video_type == same->video_type &&
                    (p.delayflag != same->delayflag || p.replaceterid != same->replaceterid))) {
            same->video_type = p.video_type;
            same->delayflag = p.delayflag;
            same->replaceterid = p.replaceterid;
        }
    }
    return merged;
}

void RSelectVideoThread::transPass()
{
    RRazUvodaCache *c = cache();
    // Returning here leaves the pending tables untouched, so acknowledgements wait for the first
    // pass that may run.
    if (!c || !m_transStarted.load() || c->selectConfActivity() == 0)
        return;
    RRevisionLocker hold(m_lock, m_inputs);
    const std::list<RTermSrcId> online = c->layoutOnlineTermSrcs_ordered();
    const std::uint32_t own = c->selectConfTermIdByType(Zq::eTerminalType_Own);
    Requests fresh = mergePendingRequests(m_ackSelectParams, online, own);
    for (auto it = fresh.begin(); it != fresh.end();) {
        const auto sent = std::find_if(m_sdkParams.begin(), m_sdkParams.end(),
                                       [&it](const VimoroRtc::RequestVideoParam &s) {
                                           return s.terId == it->terId && s.srcid == it->srcid;
                                       });
        // Only type, delay flag and replaced terminal decide whether a request is new. If type 3
        // is recorded and 3 is pending with the same flags, nothing goes out; a pending 4 is
        // recorded and handed on.
        if (sent != m_sdkParams.end() && sent->video_type == it->video_type &&
            sent->delayflag == it->delayflag && sent->replaceterid == it->replaceterid) {
            it = fresh.erase(it);
            continue;
        }
        appendSelectParam(*it, m_sdkParams);
        if (!it->netScreen.ips.empty())
            appendTransScreen(it->netScreen, m_sdkTrans);
        ++it;
    }
    if (!fresh.empty() && m_running.load()) {
        // What is now recorded as sent, then what goes out of it.
        print_selectvideo_result(m_sdkParams, "sdk::ack::_sdkParams");
        print_selectvideo_result(fresh, "sdk::ack::SelectVideo");
        // What the engine answers is not looked at: a request handed on
        // stays recorded as sent.
        m_sink(fresh);
    }
    // The forwardings of sources still online (content in any case) go
    // out as acknowledged; those with addresses are recorded as handed on.
    NetScreens screens;
    for (const auto &[key, ack] : m_ackTransScreens) {
        (void)key;
        const VimoroRtc::RequestVideoParam p = ack.param();
        if (p.srcid != RTermSrcId::kShareSource &&
            !isInTermList(RTermSrcId(static_cast<std::uint32_t>(std::max(0, p.terId)), p.srcid),
                          online))
            continue;
        screens.push_back(p.netScreen);
        if (!p.netScreen.ips.empty())
            appendTransScreen(p.netScreen, m_sdkTrans);
    }
    if (!screens.empty() && m_running.load()) {
        print_netscreen_result(screens, "sdk::ack::transScreen");
        m_screenSink(screens);
    }
    // Entries filtered out above are dropped too, so a source that was offline in this pass needs
    // a new acknowledgement to be considered again.
    m_ackSelectParams.clear();
    m_ackTransScreens.clear();
}

// A later acknowledgement with the same key replaces the earlier one, so a pass sees just the
// latest state per key.
void RSelectVideoThread::addPendingAcks(const AckTable &selects, const AckTable &screens)
{
    RRevisionLocker hold(m_lock, m_inputs);
    for (const auto &[key, ack] : selects)
        m_ackSelectParams[key] = ack;
    for (const auto &[key, ack] : screens)
        m_ackTransScreens[key] = ack;
}

// Keeps one entry per terminal and video id. A known pair is replaced as a whole in its place, so
// its old addresses are not merged with the new ones. Entries without a valid terminal id are
// ignored.
void RSelectVideoThread::appendTransScreen(const VimoroRtc::NetWorkScreen &screen, NetScreens &list)
{
    if (screen.termId <= 0)
        return;
    for (VimoroRtc::NetWorkScreen &e : list) {
        if (e.termId == screen.termId && e.videoId == screen.videoId) {
            e = screen;
            return;
        }
    }
    list.push_back(screen);
}

void RSelectVideoThread::print_selectvideo_result(const Requests &requests,
                                                  const char *caption) const
{
    // Leaves early so that no request is walked when the level is off.
    if (!Zq::RLog::isEnabled(2))
        return;
    const bool fps = requestLinesShowFps();
    for (const VimoroRtc::RequestVideoParam &r : requests) {
        if (r.netScreen.ips.empty() && fps) {
            rtraceLog(2,
                      "{0} termId:{1}, srcId:{2}, videoType:{3}, delay:{4}, replay:{5}, "
                      "expectfps:{6}",
                      caption, r.terId, r.srcid, r.video_type, r.delayflag, r.replaceterid,
                      r.expectfps);
            continue;
        }
        if (r.netScreen.ips.empty()) {
            rtraceLog(2, "{0} termId:{1}, srcId:{2}, videoType:{3}, delay:{4}, replay:{5}", caption,
                      r.terId, r.srcid, r.video_type, r.delayflag, r.replaceterid);
            continue;
        }
        // A request with three screen addresses gives three lines, and these carry the frame rate
        // whatever requestLinesShowFps says.
        for (const VimoroRtc::NetWorkScreenIp &ip : r.netScreen.ips)
            rtraceLog(2,
                      "{0} termId:{1}, srcId:{2}, videoType:{3}, ip:{4}, delay:{5}, replay:{6}, "
                      "expectfps:{7}",
                      caption, r.terId, r.srcid, r.video_type, ip.ip, r.delayflag, r.replaceterid,
                      r.expectfps);
    }
}

// Writes each line to the log and to standard output; the output does not depend on the log level.
// A forwarding without addresses still gets a line, so that removals show up.
void RSelectVideoThread::print_netscreen_result(const NetScreens &screens,
                                                const std::string &label) const
{
    const std::string name = logName();
    for (const VimoroRtc::NetWorkScreen &s : screens) {
        if (s.ips.empty()) {
            rtraceLog(2, name + "::{0}::termId:{1},videoId:{2}", label, s.termId, s.videoId);
            std::cout << name << "::" << label << "::termId:" << s.termId
                      << ",videoId:" << s.videoId << std::endl;
            continue;
        }
        for (const VimoroRtc::NetWorkScreenIp &ip : s.ips) {
            rtraceLog(2, name + "::{0}::termId:{1},videoId:{2}, ip:{3}, ipVideoType:{4}", label,
                      s.termId, s.videoId, ip.ip, ip.ipVideoType);
            std::cout << name << "::" << label << "::termId:" << s.termId
                      << ",videoId:" << s.videoId << ",ip:" << ip.ip
                      << ",videoType:" << ip.ipVideoType << std::endl;
        }
    }
}

// The thread wrapper passes a plain pointer and the cast checks nothing, so obj must be the
// RSelectVideoThread itself and must outlive the thread.
bool RSelectVideoThread::transThreadProc(void *obj)
{
    return static_cast<RSelectVideoThread *>(obj)->transProcess();
}

bool RSelectVideoThread::transProcess()
{
    return passThenPause([this] { transPass(); }, kTransPauseMs, m_transWake);
}

// Copies the record under the lock; it shows what was last recorded per source, not what is
// pending.
RSelectVideoThread::Requests RSelectVideoThread::sdkParams() const
{
    RRevisionLocker hold(m_lock, m_inputs);
    return m_sdkParams;
}

RSelectVideoThread::NetScreens RSelectVideoThread::sdkTrans() const
{
    RRevisionLocker hold(m_lock, m_inputs);
    return m_sdkTrans;
}

} // namespace Zq::RRtc
