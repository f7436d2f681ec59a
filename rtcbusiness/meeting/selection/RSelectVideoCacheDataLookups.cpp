// The snapshot's lookups, membership tests, geometry and the candidate
// lists of the special videos (the roll call, the priority list and the
// speaker history), over the copies refresh took.

#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/selection/RSelectVideoCacheData.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include <algorithm>

namespace Zq::RRtc {

namespace {

constexpr int kContentSource = 31;
constexpr int kUnresolvedSource = -1;

// Same terminal source, or same terminal with either source unresolved.
bool sameOrUnresolved(const RTermSrcId &a, const RTermSrcId &b)
{
    return a.terId() == b.terId() && (a.srcId() == b.srcId() || a.srcId() == kUnresolvedSource ||
                                      b.srcId() == kUnresolvedSource);
}

// Same terminal and source (named apart from the selection thread's
// comparison, which also weighs the user and name: the sanitizer trees
// compile both files in one batch).
bool sameTermAndSource(const RTermSrcId &a, const RTermSrcId &b)
{
    return a.terId() == b.terId() && a.srcId() == b.srcId();
}

// A terminal state's primary video as a source.
RTermSrcId primarySource(const Zq::RRazUvodaItemState &state)
{
    return RTermSrcId(state.terId(), state.selectPrimryVideoId(), state.suid());
}

RTermSrcId primarySource(const Zq::RRazUvodaItemState &state, std::uint32_t terId)
{
    return RTermSrcId(terId, state.selectPrimryVideoId(), state.suid());
}

// Appended unless the list shows that terminal with any source already.
void addOnce(std::list<RTermSrcId> &out, const RTermSrcId &id)
{
    if (!RRazUvodaCache::isInTermList_onlyTermId(id, out))
        out.push_back(id);
}

} // namespace

void RSelectVideoCacheData::refreshLookups()
{
    if (!m_cache)
        return;
    // Rebuilt on every refresh, as the states are: a stream's size or a
    // selection of an earlier cycle would steer this cycle's decisions.
    for (const RTermSrcId &t : m_online) {
        m_videoMap.emplace(t, m_cache->maxSee(t));
        m_streamMap.emplace(t, m_cache->selectTerminalReceiveStreamInfo(t));
    }
    m_syncLayout = m_cache->selectSysncLayoutInfo();
    initNewLockTerminals();
    m_shareState = m_cache->termState(m_share);
    m_localState = m_cache->termState(m_local);
    m_rollCall = m_cache->selectRollCallStatus();
    m_rollCalledState = m_cache->termStatefromSuid(m_rollCall.rollcalloption.curterinfo.term.suid);
    if (m_rollCall.rollcalloption.maintermid > 0)
        m_rollCallerState =
            m_cache->termState(static_cast<std::uint32_t>(m_rollCall.rollcalloption.maintermid));
    updateGeometry();
    m_selectVideoType = m_cache->selectVideoType();
    m_nextPoll = m_cache->isNextPoll();
    m_pollStep = m_cache->selectPollStep();
    // The priority list as this cycle finds it; handing it over edits the
    // snapshot's copy only.
    m_rVideoList = m_cache->selectRVideoTerms();
}

void RSelectVideoCacheData::initNewLockTerminals()
{
    RRecursiveMutexLocker hold(m_lock);
    m_locks.clear();
    if (!m_cache)
        return;
    // The locked terminal and its sources from one reading of the lock, so
    // that the two cannot name different terminals.
    const slothjson::RLockVideoOptions_t lock = m_cache->selectLockVideo();
    if (lock.termid > 0) {
        m_lockId = static_cast<std::uint32_t>(lock.termid);
        const Zq::RRazUvodaItemState locked = m_cache->termState(m_lockId);
        if (locked.videos().empty()) {
            m_locks.emplace_back(m_lockId, kUnresolvedSource, locked.suid());
        } else {
            for (int video : lock.videoids)
                m_locks.emplace_back(m_lockId, video, locked.suid());
        }
    }
    m_lockState = termState(m_lockId);
}

void RSelectVideoCacheData::clearLookups(bool all)
{
    m_videoMap.clear();
    m_streamMap.clear();
    m_rVideoList.clear();
    m_syncLayout = slothjson::RRtcSDKZQLayoutInfo_t();
    m_rollCall = slothjson::RRtcRollCallStateOption_t();
    m_lockId = 0;
    m_lockState = Zq::RRazUvodaItemState();
    m_geometry.clear();
    m_selectVideoType = 0;
    if (all) {
        m_rollCallMap.clear();
        m_rollCalledState = Zq::RRazUvodaItemState();
        m_rollCallerState = Zq::RRazUvodaItemState();
    }
}

RRazUvodaSelectBean RSelectVideoCacheData::maxSee(const RTermSrcId &id) const
{
    RRecursiveMutexLocker hold(m_lock);
    const auto it = m_videoMap.find(id);
    if (it != m_videoMap.end())
        return it->second;
    return m_cache ? m_cache->maxSee(id) : RRazUvodaSelectBean();
}

RRtcStreamInfo RSelectVideoCacheData::selectTerminalReceiveStreamInfo(const RTermSrcId &id) const
{
    RRecursiveMutexLocker hold(m_lock);
    const auto it = m_streamMap.find(id);
    if (it != m_streamMap.end())
        return it->second;
    return m_cache ? m_cache->selectTerminalReceiveStreamInfo(id) : RRtcStreamInfo();
}

void RSelectVideoCacheData::removeTerminalReceiveStreamInfo(const RTermSrcId &id)
{
    RRecursiveMutexLocker hold(m_lock);
    if (m_cache)
        m_cache->removeTerminalReceiveStreamInfo(id);
    m_streamMap.erase(id);
}

std::uint32_t RSelectVideoCacheData::lockId() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_lockId;
}

Zq::RRazUvodaItemState RSelectVideoCacheData::lockTermState() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_lockState;
}

Zq::RRazUvodaItemState RSelectVideoCacheData::shareTermState() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_shareState;
}

Zq::RRazUvodaItemState RSelectVideoCacheData::localTermState() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_localState;
}

bool RSelectVideoCacheData::isInTermList(RTermSrcId id, std::list<RTermSrcId> list) const
{
    RRecursiveMutexLocker hold(m_lock);
    return std::any_of(list.begin(), list.end(),
                       [&id](const RTermSrcId &x) { return sameOrUnresolved(x, id); });
}

bool RSelectVideoCacheData::isInTermListNotln(RTermSrcId id, std::list<RTermSrcId> list) const
{
    RRecursiveMutexLocker hold(m_lock);
    return std::any_of(list.begin(), list.end(),
                       [&id](const RTermSrcId &x) { return sameTermAndSource(x, id); });
}

bool RSelectVideoCacheData::isInTermListTakeShare(RTermSrcId id, std::list<RTermSrcId> list) const
{
    RRecursiveMutexLocker hold(m_lock);
    return std::any_of(list.begin(), list.end(), [&id](const RTermSrcId &x) {
        if (sameTermAndSource(x, id))
            return true;
        return id.srcId() != kContentSource && x.srcId() != kContentSource &&
               x.terId() == id.terId() &&
               (x.srcId() == kUnresolvedSource || id.srcId() == kUnresolvedSource);
    });
}

bool RSelectVideoCacheData::isPollingRect(const RRtcModeRectSelect &rect,
                                          const std::vector<RRtcModeRectSelect> &rects)
{
    return std::any_of(rects.begin(), rects.end(), [&rect](const RRtcModeRectSelect &r) {
        return r.mode() == rect.mode() &&
               r.rectSelectBean().rectId() == rect.rectSelectBean().rectId();
    });
}

std::vector<RRtcModeRectSelect> RSelectVideoCacheData::selectNoPollShowModeRectsOrdered() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_noPollRects;
}

slothjson::RSelectVideoOptions_t RSelectVideoCacheData::selectSelectVideoOptions() const
{
    slothjson::RSelectVideoOptions_t options;
    RRazUvodaCache *const cache = cacheNow();
    if (!cache)
        return options;
    const slothjson::RSelectVideoOptions_t cached = cache->selectSelectVideoOptions();
    options.rrectbindfuncversion = cached.rrectbindfuncversion;
    options.pollduration = cached.pollduration;
    options.delaytimeoutduration = cached.delaytimeoutduration;
    options.needdelayvideobase = cached.needdelayvideobase;
    options.relayvideoreachbase = cached.relayvideoreachbase;
    options.isRenderLabel = cached.isRenderLabel;
    options.isRenderVideo = cached.isRenderVideo;
    options.isfilterNoVideo = cached.isfilterNoVideo;
    options.layout_version = cached.layout_version;
    return options;
}

void RSelectVideoCacheData::updateGeometry()
{
    RRecursiveMutexLocker hold(m_lock);
    m_geometry.clear();
    if (m_cache)
        m_geometry = m_cache->selectGeometry();
}

RRect RSelectVideoCacheData::selectGeometryByModel(Zq::eRtcMode mode, int style) const
{
    RRecursiveMutexLocker hold(m_lock);
    RRect rect;
    const auto layouts = m_geometry.find(mode);
    if (layouts == m_geometry.end())
        return rect;
    for (const slothjson::Lurmont_t &layout : layouts->second.layouts) {
        if (layout.layoutstyle != style)
            continue;
        rect.x = layout.geo.top_left.x;
        rect.y = layout.geo.top_left.y;
        rect.width = layout.geo.size.w;
        rect.height = layout.geo.size.h;
        break;
    }
    return rect;
}

bool RSelectVideoCacheData::bSelectVideoType(Zq::eRtcMode mode) const
{
    RRecursiveMutexLocker hold(m_lock);
    if (m_selectVideoType == 0)
        return true;
    const RRect area = selectGeometryByModel(mode, 0);
    return area.width < 2560 && area.height < 1440;
}

int RSelectVideoCacheData::selectAutoTermIdex(std::uint32_t terId) const
{
    RRecursiveMutexLocker hold(m_lock);
    if (!m_chairMode)
        return -1;
    int index = -1;
    for (const slothjson::RRtcSDKZQPaneInfo_t &pane : m_syncLayout.panes) {
        if (pane.optype == 3)
            ++index;
        // A pane of a terminal's shared content is not the terminal's place.
        if (static_cast<std::uint32_t>(pane.terid) == terId && pane.videoid != kContentSource)
            return index;
    }
    return -1;
}

bool RSelectVideoCacheData::isNextPoll() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_nextPoll;
}

void RSelectVideoCacheData::updateIsNextPoll(bool next)
{
    if (RRazUvodaCache *const cache = cacheNow())
        cache->updateIsNextPoll(next);
}

int RSelectVideoCacheData::selectPollStep() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_pollStep;
}

int RSelectVideoCacheData::getSpeakerHistoryMemberCount() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_historyCount;
}

std::list<RTermSrcId> RSelectVideoCacheData::rVideoList()
{
    RRecursiveMutexLocker hold(m_lock);
    return m_rVideoList;
}

void RSelectVideoCacheData::handleRTerminalList(const std::list<RTermSrcId> &fixed,
                                                std::list<RTermSrcId> &out)
{
    RRecursiveMutexLocker hold(m_lock);
    for (auto it = m_rVideoList.begin(); it != m_rVideoList.end();) {
        const bool placed = it->srcId() == kContentSource &&
                            std::any_of(fixed.begin(), fixed.end(), [&it](const RTermSrcId &f) {
                                return sameTermAndSource(f, *it);
                            });
        if (placed) {
            it = m_rVideoList.erase(it);
            continue;
        }
        out.push_back(*it);
        ++it;
    }
}

void RSelectVideoCacheData::hanldeSpeakerHistoryTerminalList(std::list<RTermSrcId> &out)
{
    RRecursiveMutexLocker hold(m_lock);
    for (const RTermSrcId &old : m_oldSpeakers) {
        // To the log, never to standard output: the meeting program's
        // standard output carries its frames to the host.
        rtraceLog(1, "SpeakerHistory_________________________________{0}, termid:{1},videoId: {2}",
                  m_oldSpeakers.size(), old.terId(), old.srcId());
        if (old.terId() == 0)
            continue;
        const Zq::RRazUvodaItemState state = termState(old.terId());
        const RTermSrcId source = primarySource(state, old.terId());
        const bool listed = std::any_of(out.begin(), out.end(), [&source](const RTermSrcId &o) {
            return sameTermAndSource(o, source);
        });
        if (!listed && state.isOnline())
            out.push_back(source);
    }
}

void RSelectVideoCacheData::removeFormWaitTerminals(const RTermSrcId &id)
{
    RRecursiveMutexLocker hold(m_lock);
    const auto it = std::find_if(m_waitTerms.begin(), m_waitTerms.end(),
                                 [&id](const RTermSrcId &w) { return sameOrUnresolved(w, id); });
    if (it != m_waitTerms.end() && id.terId() != m_speaker && isInTermList(id, m_locks))
        m_waitTerms.erase(it);
}

slothjson::RRtcRollCallStateOption_t RSelectVideoCacheData::rollcallStateOptions() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_rollCall;
}

Zq::RRazUvodaItemState RSelectVideoCacheData::curRollCalledTermState() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_rollCalledState;
}

Zq::RRazUvodaItemState RSelectVideoCacheData::curRollCallTermState() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_rollCallerState;
}

std::list<slothjson::RMessageKeyValueType_t> RSelectVideoCacheData::rollCallMap() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_rollCallMap;
}

void RSelectVideoCacheData::handleRollCallTerminalList(std::list<RTermSrcId> &out)
{
    RRecursiveMutexLocker hold(m_lock);
    const slothjson::RRollCallStateOption_t &roll = m_rollCall.rollcalloption;
    const std::uint32_t caller =
        roll.maintermid > 0 ? static_cast<std::uint32_t>(roll.maintermid) : 0;
    const int calledSuid = roll.curterinfo.term.suid;
    const Zq::RRazUvodaItemState &called = m_rollCalledState;

    // Who has been called, with the source to show them by.
    if (called.terId() != 0) {
        bool matched = false;
        for (slothjson::RMessageKeyValueType_t &entry : m_rollCallMap) {
            if (entry.kvalue != calledSuid)
                continue;
            entry.vvalue = static_cast<int>(called.terId());
            entry.type = called.selectPrimryVideoId();
            matched = true;
        }
        if (!matched) {
            slothjson::RMessageKeyValueType_t entry;
            entry.kvalue = calledSuid;
            entry.vvalue = static_cast<int>(called.terId());
            entry.type = called.selectPrimryVideoId();
            m_rollCallMap.push_back(entry);
        }
    }
    // Called only here, under the lock; the checker is told so.
    const auto addCaller = [&]() ZQ_REQUIRES(m_lock) {
        if (caller != 0 && m_rollCallerState.isOnline())
            addOnce(out, primarySource(m_rollCallerState, caller));
    };
    if (caller == m_local || (called.terId() != m_local && roll.isbroadcast)) {
        if (called.terId() != 0 && called.isOnline())
            addOnce(out, primarySource(called));
    } else {
        addCaller();
    }
    if (!out.empty())
        return;

    // Nobody of the running call is shown: the last of the called who is
    // still online, unless the one called now still has a valid selection.
    Zq::RRazUvodaItemState remembered;
    bool found = false;
    for (auto it = m_rollCallMap.begin(); it != m_rollCallMap.end();) {
        const Zq::RRazUvodaItemState state =
            m_cache ? m_cache->termStatefromSuid(it->kvalue) : Zq::RRazUvodaItemState();
        if (state.isOnline()) {
            remembered = state;
            ++it;
            continue;
        }
        const slothjson::RMessageKeyValueType_t entry = *it;
        // The one called stays listed while it is the one called, so that
        // the next cycles decide alike (the member still in, not the
        // caller from the second cycle on); others who went leave it.
        if (entry.kvalue != calledSuid || entry.vvalue <= 0)
            it = m_rollCallMap.erase(it);
        if (entry.kvalue == calledSuid && entry.vvalue > 0) {
            found = true;
            // What this terminal sees of the one who went is the source
            // recorded when it was called (its state is gone with it). The
            // terminal id may be another user's by now (a restarted call
            // server numbers the terminals afresh): what is seen under it
            // then is not the leaver's.
            const std::uint32_t wentId = static_cast<std::uint32_t>(entry.vvalue);
            const Zq::RRazUvodaItemState holder =
                m_cache ? m_cache->termState(wentId) : Zq::RRazUvodaItemState();
            if (m_cache && (!holder.isOnline() || holder.suid() == entry.kvalue)) {
                const RRazUvodaSelectBean seen =
                    m_cache->maxSee(RTermSrcId(wentId, entry.type, entry.kvalue));
                if (seen.isValid() && !seen.isClose())
                    remembered = Zq::RRazUvodaItemState();
            }
            break;
        }
    }
    if (found && remembered.isOnline())
        addOnce(out, primarySource(remembered));
    else
        addCaller();
}

} // namespace Zq::RRtc
