/*
 * Keeps a snapshot of what the shared cache says about terminals, roles, rectangles and modes, so
 * that one selection cycle works on values that hold still. refresh() fills it in one go, and the
 * getters hand out copies of the fields. The former speakers and the polling clock outlive a
 * refresh: handleOldSpeakers() maintains the first and sends the list back to the cache,
 * processPollingTime() moves the second. Access goes through one recursive mutex, because
 * refresh() calls methods that lock it again.
 */
#include "rtcbusiness/meeting/selection/RSelectVideoCacheData.h"

#include "platform/corelib/RConfigDictionary.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfigGroup.h"
#include "rtcbusiness/shared/conference/RRtcConfigModule.h"
#include "rtcbusiness/shared/conference/RRtcConfigProp.h"

#include <algorithm>

namespace Zq::RRtc {

namespace {

// The rect state of a rectangle whose terminal rotates.
constexpr int kPolledRect = 5;

// The layout module's polling rule, under its video module's module of
// the other terminals.
int pollRuleOf(RRazUvodaCache &cache)
{
    namespace DD = Zq::Cadrimo::Config::DD;
    // The group is held in a local so that it outlives the whole lookup chain that reads from it.
    const slothjson::RAppConfigGroup_Response_t group = cache.getGroupConfigById(
        DD::RConfigDictionary::rtcConfigGroupName(), DD::RTC::group_name());
    return RRtcConfigGroup(group.group)
        .findModule(DD::RTC::LurmontModule::module_name())
        .findModule(DD::RTC::RRVideoModule::module_name())
        .findModule(DD::RTC::ROtherVideoModule::module_name())
        .findProp(DD::RTC::ROtherVideoModule::pollrule())
        .toInt();
}

} // namespace

// m_lock refers to the mutex that m_sharedLock owns, so m_sharedLock has to be initialized first.
// The cache may be null: refresh() then only clears, and termState() answers with a default state.
RSelectVideoCacheData::RSelectVideoCacheData(RRazUvodaCache *cache)
    : m_sharedLock(std::make_shared<RRecursiveMutex>())
    , m_lock(*m_sharedLock)
    , m_cache(cache)
{}

// The copy shares the original's mutex instead of making its own, so the two, and copies of the
// copy, exclude each other. The shared pointer keeps that mutex alive when the original is
// destroyed first.
RSelectVideoCacheData::RSelectVideoCacheData(const RSelectVideoCacheData &other)
    : m_sharedLock(other.m_sharedLock)
    , m_lock(*m_sharedLock)
{
    // Taken whole under the shared lock, so that the copy is one state of
    // the original, not parts of two.
    RRecursiveMutexLocker hold(other.m_lock);
    // The fields are copied by hand after the lock is taken, since an initializer list would read
    // them before it. A field added to the class has to be added here too, or copies silently keep
    // its initial value.
    m_cache = other.m_cache;
    m_online = other.m_online;
    m_states = other.m_states;
    m_rects = other.m_rects;
    m_pollRects = other.m_pollRects;
    m_noPollRects = other.m_noPollRects;
    m_locks = other.m_locks;
    m_share = other.m_share;
    m_speaker = other.m_speaker;
    m_speakerState = other.m_speakerState;
    m_local = other.m_local;
    m_modes = other.m_modes;
    m_placeHolder = other.m_placeHolder;
    m_roleOrder = other.m_roleOrder;
    m_historyCount = other.m_historyCount;
    m_oldSpeakers = other.m_oldSpeakers;
    m_oldPollRects = other.m_oldPollRects;
    m_projectorSeen = other.m_projectorSeen;
    m_projector = other.m_projector;
    m_pollRule = other.m_pollRule;
    m_styleChanged = other.m_styleChanged;
    m_chairMode = other.m_chairMode;
    m_filterNoVideo = other.m_filterNoVideo;
    m_showLocalLayout = other.m_showLocalLayout;
    m_autoTerms = other.m_autoTerms;
    m_waitTerms = other.m_waitTerms;
    m_pollBegin = other.m_pollBegin;
    m_pollElapsed = other.m_pollElapsed;
    m_videoMap = other.m_videoMap;
    m_streamMap = other.m_streamMap;
    m_lockId = other.m_lockId;
    m_lockState = other.m_lockState;
    m_shareState = other.m_shareState;
    m_localState = other.m_localState;
    m_rVideoList = other.m_rVideoList;
    m_syncLayout = other.m_syncLayout;
    m_geometry = other.m_geometry;
    m_selectVideoType = other.m_selectVideoType;
    m_nextPoll = other.m_nextPoll;
    m_pollStep = other.m_pollStep;
    m_rollCall = other.m_rollCall;
    m_rollCalledState = other.m_rollCalledState;
    m_rollCallerState = other.m_rollCallerState;
    m_rollCallMap = other.m_rollCallMap;
}

// The lock covers only the reading of the pointer, not the use the caller makes of it afterwards.
RRazUvodaCache *RSelectVideoCacheData::cacheNow() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_cache;
}

// Values already taken stay those of the former cache until the next refresh(). Only the direct
// calls, such as the fallback in termState(), go to the new one at once.
void RSelectVideoCacheData::setCache(RRazUvodaCache *cache)
{
    RRecursiveMutexLocker hold(m_lock);
    m_cache = cache;
}

RSelectVideoCacheData::~RSelectVideoCacheData() = default;

void RSelectVideoCacheData::refresh()
{
    RRecursiveMutexLocker hold(m_lock);
    // Saved before m_pollRects is refilled below; any later and the previous cycle's polled
    // rectangles would be lost.
    m_oldPollRects = selectPollShowModeRectsOrdered();
    // Runs before the null test, so that without a cache the lists are empty rather than stale. It
    // is also what keeps m_roleOrder, which is filled by appending, from growing with each
    // refresh.
    clear(false);
    if (!m_cache)
        return;
    m_online = m_cache->layoutOnlineTermSrcs_ordered();
    // A terminal with two sources can stand in the list twice. The find asks the cache for its
    // state once, and both entries share that answer.
    for (const RTermSrcId &t : m_online)
        if (m_states.find(t.terId()) == m_states.end())
            m_states.emplace(t.terId(), m_cache->termState(t.terId()));
    m_rects = m_cache->selectShowModeRectsOrdered();
    // clear(false) leaves these two lists alone, so they are emptied here before the split. Each
    // keeps the order of m_rects.
    m_pollRects.clear();
    m_noPollRects.clear();
    for (const RRtcModeRectSelect &r : m_rects)
        (r.rectSelectBean().mode() == kPolledRect ? m_pollRects : m_noPollRects).push_back(r);
    m_share = m_cache->selectConfTermIdByType(Zq::eTerminalType_Sharer);
    m_speaker = m_cache->selectConfTermIdByType(Zq::eTerminalType_Speaker);
    m_speakerState = m_cache->termState(m_speaker);
    m_local = m_cache->selectConfTermIdByType(Zq::eTerminalType_Own);
    m_modes = m_cache->selectShowMode();
    m_placeHolder = m_cache->selectConfStatus().placeHolderState();
    // Only the order in which the cache lists the roles is kept; the priority values themselves
    // are dropped.
    for (const auto &[role, priority] : m_cache->getRVideoPri())
        m_roleOrder.push_back(role);
    m_historyCount = m_cache->getOldSpeakerCount();
    m_chairMode = m_cache->isChairMode();
    m_filterNoVideo = m_cache->isFilterNoVideo();
    m_showLocalLayout = m_cache->isShowLocalLayout();
    m_autoTerms = m_cache->selectAutoTerminals();
    m_waitTerms = m_cache->selectWaitTerminals();
    m_pollRule = pollRuleOf(*m_cache);
    // The cache tells whether a shown mode's layout style changed (and
    // forgets it once told); a projector flip counts as such a change for
    // one refresh.
    m_styleChanged = m_cache->isModeLayoutStyleChanged();
    m_projector = m_cache->isProjector();
    // The comparison comes after the cache was asked, so a flip can only add a change. The cache's
    // own flag is fetched either way and does not linger into the next cycle.
    if (m_projector != m_projectorSeen)
        m_styleChanged = true;
    // With the projector off, on, on over three refreshes, only the second sees a flip.
    m_projectorSeen = m_projector;
    // Comes last, when the fields above already hold this cycle's values, and still under the same
    // lock.
    refreshLookups();
}

// With all false this drops what a refresh fills again; with all true it also ends the meeting's
// memory: former speakers, old polled rectangles, the projector state last seen and the polling
// clock.
void RSelectVideoCacheData::clear(bool all)
{
    RRecursiveMutexLocker hold(m_lock);
    m_online.clear();
    m_states.clear();
    m_rects.clear();
    m_locks.clear();
    m_modes.clear();
    m_placeHolder = 0;
    m_roleOrder.clear();
    m_autoTerms.clear();
    m_waitTerms.clear();
    clearLookups(all);
    if (all) {
        // Emptied first, because the call below passes this very list to the cache.
        m_oldSpeakers.clear();
        // The cache's copy goes too, or the next meeting would start with
        // this one's former speakers there.
        if (m_cache)
            m_cache->updateOldSpeakers(m_oldSpeakers);
        m_oldPollRects.clear();
        // A first refresh with the projector on therefore counts as a flip and reports a style
        // change; with it off it does not.
        m_projectorSeen = false;
        m_styleChanged = false;
        // -1 means that no polling interval is running. Zero would not do, as it is accepted as a
        // start time.
        m_pollBegin = -1;
        m_pollElapsed = -1;
    }
}

// The first call after a reset sets the start, later ones only move the end. Calls at 1000 and
// 1400 give an interval of 0 and then 400.
void RSelectVideoCacheData::processPollingTime(std::int64_t nowMs)
{
    RRecursiveMutexLocker hold(m_lock);
    if (m_pollBegin < 0)
        m_pollBegin = nowMs;
    m_pollElapsed = nowMs;
}

// Only the start is dropped: the interval reads 0 until the next processPollingTime(), while
// elapsed() still gives the last time noted.
void RSelectVideoCacheData::resetPollingTime()
{
    RRecursiveMutexLocker hold(m_lock);
    m_pollBegin = -1;
}

std::int64_t RSelectVideoCacheData::pollingIntervalTime() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_pollBegin < 0 ? 0 : m_pollElapsed - m_pollBegin;
}

std::optional<std::int64_t> RSelectVideoCacheData::pollingBegin() const
{
    RRecursiveMutexLocker hold(m_lock);
    if (m_pollBegin < 0)
        return std::nullopt;
    return m_pollBegin;
}

// This is the last time noted, not a duration; pollingIntervalTime() gives the duration.
std::int64_t RSelectVideoCacheData::elapsed() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_pollElapsed;
}

// Gives the raw start, -1 when there is none, where pollingBegin() gives an empty optional.
std::int64_t RSelectVideoCacheData::bgnElapsed() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_pollBegin;
}

// Does not start an interval: while the start is -1, pollingIntervalTime() stays 0 whatever is set
// here.
void RSelectVideoCacheData::setElapsed(std::int64_t ms)
{
    RRecursiveMutexLocker hold(m_lock);
    m_pollElapsed = ms;
}

void RSelectVideoCacheData::setBgnElapsed(std::int64_t ms)
{
    RRecursiveMutexLocker hold(m_lock);
    // Any negative start is stored as -1, so -500 also reads back as -1 from bgnElapsed().
    m_pollBegin = ms < 0 ? -1 : ms;
}

std::vector<RRtcModeRectSelect> RSelectVideoCacheData::selectPollShowModeRectsOrdered() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_pollRects;
}

// Moves the speaker to the front, drops those who left, cuts the list to its bound and passes the
// result to the cache. A terminal id of 0 adds nobody, but the other steps still run.
std::list<RTermSrcId> RSelectVideoCacheData::handleOldSpeakers(const RTermSrcId &speaker)
{
    RRecursiveMutexLocker hold(m_lock);
    if (speaker.terId() != 0) {
        // Each source once, the latest first; a terminal's other source
        // stays.
        if (RRazUvodaCache::isInTermList_containsNoSrcId(speaker, m_oldSpeakers)) {
            const auto same = std::find(m_oldSpeakers.begin(), m_oldSpeakers.end(), speaker);
            if (same != m_oldSpeakers.end())
                m_oldSpeakers.erase(same);
        }
        m_oldSpeakers.push_front(speaker);
    }
    // Former speakers who left are forgotten.
    m_oldSpeakers.remove_if([this](const RTermSrcId &old) ZQ_REQUIRES(m_lock) {
        return !RRazUvodaCache::isInTermList_containsNoSrcId(old, m_online);
    });
    // Into the trace, not standard output: in the meeting program standard
    // output carries the frames to the main program.
    rtraceLog(1,
              "RSelectVideoCacheData::handleOldSpeakers___oldSpeakers.size(): {0}, "
              "_speakerHistoryMemberCount: {1}",
              m_oldSpeakers.size(), m_historyCount);
    // A negative count sets no bound.
    if (m_historyCount >= 0) {
        const std::size_t bound = static_cast<std::size_t>(m_historyCount);
        // The oldest are at the back and go first. A count of 0 empties the list, the present
        // speaker included.
        while (m_oldSpeakers.size() > bound)
            m_oldSpeakers.pop_back();
    }
    for (const RTermSrcId &old : m_oldSpeakers)
        rtraceLog(1, "RSelectVideoCacheData::handleOldSpeakers___oldSpeakers____{0}, {1}",
                  old.terId(), old.srcId());
    if (m_cache)
        m_cache->updateOldSpeakers(m_oldSpeakers);
    return m_oldSpeakers;
}

std::list<RTermSrcId> RSelectVideoCacheData::layoutOnlineTermSrcs_ordered() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_online;
}

// A state found in the snapshot stays the same until the next refresh. One fetched by the fallback
// is not stored, so two calls in the same cycle may differ.
Zq::RRazUvodaItemState RSelectVideoCacheData::termState(std::uint32_t terId) const
{
    RRecursiveMutexLocker hold(m_lock);
    const auto it = m_states.find(terId);
    if (it != m_states.end())
        return it->second;
    // A terminal the cycle's online list does not hold (an offline one, a
    // role holder not laid out) is as the cache has it now.
    return m_cache ? m_cache->termState(terId) : Zq::RRazUvodaItemState();
}

std::vector<RRtcModeRectSelect> RSelectVideoCacheData::selectShowModeRectsOrdered() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_rects;
}

std::list<RTermSrcId> RSelectVideoCacheData::newLockTerminals() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_locks;
}

std::uint32_t RSelectVideoCacheData::shareTermId() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_share;
}

std::uint32_t RSelectVideoCacheData::speakerTermId() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_speaker;
}

// Each getter locks for itself, so a refresh between this call and speakerTermId() can pair one
// cycle's state with another's speaker. A copy of the whole object keeps the two together.
Zq::RRazUvodaItemState RSelectVideoCacheData::speakerTermState() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_speakerState;
}

std::uint32_t RSelectVideoCacheData::localTermId() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_local;
}

std::list<Zq::eRtcMode> RSelectVideoCacheData::selectShowMode() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_modes;
}

int RSelectVideoCacheData::placeHolder() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_placeHolder;
}

std::vector<int> RSelectVideoCacheData::roleOrder() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_roleOrder;
}

// Latest speaker first, as handleOldSpeakers() left them; a refresh by itself does not remove
// those who have gone since.
std::list<RTermSrcId> RSelectVideoCacheData::getOldSpeakers() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_oldSpeakers;
}

} // namespace Zq::RRtc

namespace Zq::RRtc {

bool RSelectVideoCacheData::isChairMode() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_chairMode;
}

bool RSelectVideoCacheData::isProjector() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_projector;
}

int RSelectVideoCacheData::getPollRule() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_pollRule;
}

bool RSelectVideoCacheData::isShowLocalLayout() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_showLocalLayout;
}

std::list<RTermSrcId> RSelectVideoCacheData::selectAutoTerminals() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_autoTerms;
}

std::list<RTermSrcId> RSelectVideoCacheData::selectWaitTerminals() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_waitTerms;
}

} // namespace Zq::RRtc

namespace Zq::RRtc {

// One refresh behind selectPollShowModeRectsOrdered(): if two refreshes find P1 and then P2, this
// gives P1 and the other P2.
std::vector<RRtcModeRectSelect> RSelectVideoCacheData::selectOldPollShowModeRectsOrdered() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_oldPollRects;
}

// Reading does not use the flag up. It holds its value for every reader until the next refresh
// that has a cache, or until clear(true).
bool RSelectVideoCacheData::isModeLayoutStyleChanged() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_styleChanged;
}

} // namespace Zq::RRtc

namespace Zq::RRtc {

bool RSelectVideoCacheData::isFilterNoVideo() const
{
    RRecursiveMutexLocker hold(m_lock);
    return m_filterNoVideo;
}

} // namespace Zq::RRtc
