/*
 * Supplies the steps of the version-4 selection cycle, which the base class RSelectVideoThread
 * calls as overrides. beginCycle refreshes the snapshot m_cacheData, and the later steps take the
 * speaker, locks, place-holder state and polled rectangles from it, so it has to run before them.
 * The cycle steps work under the selection lock that their caller holds, while stop and
 * resetPollTimer take it themselves.
 */
#include "rtcbusiness/selection/RSelectVideoThreadV4.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/room/ZQSdk.h"

namespace Zq::RRtc {

RSelectVideoThreadV4::RSelectVideoThreadV4(RRtcBusinessConfig config, RClock &clock,
                                           RequestSink sink, ZQ::IZentrolConference *conference)
    : RSelectVideoThread(config, clock, std::move(sink))
    , m_cacheData(config.cache())
    , m_conference(conference)
{
    if (RRazUvodaCache *c = config.cache())
        c->setMaxSelectLimit(12);
}

RSelectVideoThreadV4::~RSelectVideoThreadV4()
{
    // No cycle may run on into the snapshot or the overrides of this class
    // once they start to go.
    endThread();
}

void RSelectVideoThreadV4::stop()
{
    rtraceLog(2, "RSelectVideoThreadV4 stop Start");
    {
        RRecursiveMutexLocker hold(selectionLock());
        // Testing and clearing the flag under one hold of the lock lets a second stop find it
        // false and not leave again.
        if (isRunning()) {
            setRunningFlag(false);
            leaveNow();
        }
    }
    // The leave's pushes go out after the lock is released.
    deliverPushes();
    rtraceLog(2, "RSelectVideoThreadV4 stop End");
}

void RSelectVideoThreadV4::resetPollTimer()
{
    RRecursiveMutexLocker hold(selectionLock());
    // processPollingTime begins a period only when none runs, so without this reset the old period
    // would simply go on.
    m_cacheData.resetPollingTime();
    m_cacheData.processPollingTime(selectionClock().nowMs());
}

void RSelectVideoThreadV4::beginCycle()
{
    m_cacheData.refresh();
    m_cacheData.processPollingTime(selectionClock().nowMs());
}

std::optional<RTermSrcId> RSelectVideoThreadV4::speakingRectSource()
{
    // No source to show: the rectangle says so by the reserved ids.
    constexpr int kNoVideo = 100;
    const std::uint32_t speaker = m_cacheData.speakerTermId();
    if (speaker == 0)
        return RTermSrcId(0, kNoVideo, 5002);
    // The source stays 100 unless the primary video is a definite one and open: speaker 7 with
    // primary 2 open gives (7, 2, 0), with it closed (7, 100, 0).
    const Zq::RRazUvodaItemState state = m_cacheData.speakerTermState();
    const int primary = state.selectPrimryVideoId();
    int source = kNoVideo;
    if (primary != RTermSrcId::kAnySource && !state.videos().empty() &&
        state.videoState(primary) == Zq::Open)
        source = primary;
    return RTermSrcId(speaker, source, 0);
}

bool RSelectVideoThreadV4::keepsReservations() const
{
    return m_cacheData.placeHolder() == 1;
}

bool RSelectVideoThreadV4::mayDelaySpeaker(const RTermSrcId &speaker)
{
    // A locked speaker is shown where the lock puts it, at once.
    return !isInTermList(speaker, m_cacheData.newLockTerminals());
}

void RSelectVideoThreadV4::speakerChanged(const RTermSrcId &old)
{
    m_cacheData.handleOldSpeakers(old);
}

void RSelectVideoThreadV4::cycleWaitTerminals(const std::list<RTermSrcId> &candidates)
{
    // In chair mode the chair's layout decides who waits, unless this
    // terminal shows its own layout.
    if (!m_cacheData.isChairMode() || m_cacheData.isShowLocalLayout()) {
        RSelectVideoThread::cycleWaitTerminals(candidates);
        return;
    }
    const std::uint32_t sharer = m_cacheData.shareTermId();
    const RTermSrcId content = sharer != 0 ? RTermSrcId(sharer, RTermSrcId::kShareSource,
                                                        m_cacheData.termState(sharer).suid())
                                           : RTermSrcId();
    syncWaitTerminals(candidates, m_cacheData.selectAutoTerminals(),
                      m_cacheData.selectWaitTerminals(), content);
}

void RSelectVideoThreadV4::cyclePolling(std::list<RTermSrcId> waiting,
                                        const slothjson::RSelectVideoOptions_t &options)
{
    // Leaving here does not end the period: once it has outlasted pollduration, the first cycle
    // with a waiting terminal rotates at once.
    if (waiting.empty())
        return;
    // At exactly pollduration nothing rotates yet: 10000 against 10000 waits, 10001 rotates.
    if (m_cacheData.pollingIntervalTime() <= options.pollduration)
        return;
    rotatePolledRects(waiting, m_cacheData.selectPollShowModeRectsOrdered());
    // With the period ended, the next beginCycle starts a fresh one; otherwise each later cycle
    // with waiting terminals would rotate again.
    m_cacheData.resetPollingTime();
}

std::optional<RSelectVideoThread::Beans> RSelectVideoThreadV4::optimiseCycle(Beans &current,
                                                                             const Beans &old)
{
    return optimizeBindResult_V4(current, old, m_cacheData.selectPollShowModeRectsOrdered(),
                                 m_cacheData.selectOldPollShowModeRectsOrdered(),
                                 m_cacheData.isModeLayoutStyleChanged());
}

bool RSelectVideoThreadV4::cycleForcesPush(bool changed)
{
    // A changed cycle returns before the flag is used up, so the one extra push waits for the
    // first unchanged cycle: changed, unchanged, unchanged answers true, true, false.
    if (changed)
        return true;
    const bool refresh = m_layoutRefresh;
    m_layoutRefresh = false;
    return refresh;
}

RTermSrcId RSelectVideoThreadV4::cycleSpeaker()
{
    const std::uint32_t speaker = m_cacheData.speakerTermId();
    if (speaker == 0)
        return RTermSrcId();
    // Unlike speakingRectSource, this takes the primary source without testing that it is open,
    // and carries the suid.
    const Zq::RRazUvodaItemState state = m_cacheData.speakerTermState();
    return RTermSrcId(speaker, state.selectPrimryVideoId(), state.suid());
}

std::list<RTermSrcId> RSelectVideoThreadV4::cycleLockIds()
{
    return m_cacheData.newLockTerminals();
}

int RSelectVideoThreadV4::cyclePlaceHolder()
{
    return m_cacheData.placeHolder();
}

bool RSelectVideoThreadV4::sendCycleRequests(Requests requests)
{
    // The looked-up interface is not stored, so an engine made after this object is still found;
    // it may stay null.
    ZQ::IZentrolConference *conference = m_conference;
    if (!conference) {
        // The wrapper exists once the engine was made; never make one here.
        ZQ::ZQSdk *sdk = ZQ::ZQSdk::current();
        conference = sdk ? sdk->ConferenceInterface() : nullptr;
    }
    return selectVideoSdkV2(std::move(requests), conference);
}

void RSelectVideoThreadV4::afterLeave()
{
    m_cacheData.clear(true);
}

} // namespace Zq::RRtc
