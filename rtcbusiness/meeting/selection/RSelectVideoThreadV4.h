#pragma once

#include "messages/RSDKTransOptions_t.h"
#include "messages/RScreens_t.h"
#include "messages/RUId2ModeIds_t.h"
#include "rtcbusiness/meeting/selection/RSelectVideoCacheData.h"
#include "rtcbusiness/meeting/selection/RSelectVideoThread.h"

#include <cstdio>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Zq::RRtc {

class RSelectVideoTestThread;

// The version-4 selection business: the cycle of RSelectVideoThread over a
// snapshot of the cache refreshed at the top of every cycle (the speaker,
// the locked terminals and the place-holder state come from it), with the
// cache's stream-class limit set to 12, a stop that leaves the meeting at
// once, no push of a layout list without layouts, and the streams asked
// for by subscription (per user and source) instead of one list request.
class CORVEND_EXPORT RSelectVideoThreadV4 : public RSelectVideoThread
{
public:
    // The conference takes the subscriptions (null: the engine wrapper's
    // conference interface, looked up each cycle); the sink only takes the
    // closing list request of a leave.
    explicit RSelectVideoThreadV4(RRtcBusinessConfig config, RClock &clock = RClock::system(),
                                  RequestSink sink = nullptr,
                                  ZQ::IZentrolConference *conference = nullptr);
    ~RSelectVideoThreadV4() override;

    // Leaves the meeting on the caller's thread when the cycle runs; the
    // next pass leaves once more and selects again, as after a standard
    // stop (a start waits for that second leave).
    void stop() override ZQ_EXCLUDES(selectionLock(), engineOrderLock());
    // A new polling period begins now.
    void resetPollTimer() override ZQ_EXCLUDES(selectionLock());
    const RSelectVideoCacheData &snapshot() const { return m_cacheData; }

    // The diagnostic switch of the layout module in the RTC configuration
    // ("debug_enabled", false when absent), read on each call. When it was
    // on at construction the diagnostic test thread and the bind log
    // exist; otherwise neither does, and no bind.txt is created.
    bool testThreadIsEnabled() override;
    bool testThreadIsRunning() override;
    void startTestThread() override;
    void stopTestThread() override;
    // The diagnostic thread, null when the switch was off at construction.
    RSelectVideoTestThread *testThread() const { return m_testThread.get(); }
    // Whether the bind log is open; the diagnostic thread holds its only
    // handle.
    bool hasBindLog() const;
    // An audience terminal binds nothing: it asks the engine for the media
    // processors' streams of its audience layout. Reads the cache only.
    void setAudienceSelectVideo(const slothjson::Lurmont_t &layout, bool closed) override;

    // ---- alternative optimisers of the bind result -----------------------
    // Strategies beside the cycle's optimizeBindResult_V4 with its purpose:
    // each answers the rearranged bind result, or nothing when it keeps the
    // new one (nothing to do, or a source bound twice in one mode with one
    // rect state). No cycle runs them; the caller applies the result.
    //
    // Pinned (rect states 0, 1, 4, 10) and unchanged bindings stay; a
    // terminal that moved to another rectangle of the same size goes back,
    // the rectangle it took passing its terminal on to one of the same
    // size; the rest stay as the new result has them. Results of different
    // sizes, or an empty one, are kept.
    static std::optional<Beans> optimizeBindResult(const Beans &newBeans, const Beans &oldBeans);
    // Rectangles are of a kind (polled, 5, or automatic, 8, marked in
    // newBeans in place from this and the previous cycle's polled
    // rectangles); pairs are formed rectangle by rectangle within a kind and
    // the free rectangles are filled from the unplaced terminals of their
    // mode. Nothing after a layout-style change.
    static std::optional<Beans> optimizeBindResult_V3(Beans &newBeans, const Beans &oldBeans,
                                                      const Beans &pollNow, const Beans &pollOld,
                                                      bool layoutStyleChanged);
    // Terminals that moved from one display mode (screen) to another go
    // back to the rectangle of the same fractional size and kind they held
    // on their previous screen; never within one mode.
    static std::optional<Beans> optimizeMultiScreen(const Beans &newBeans, const Beans &oldBeans);
    // Moves the pairs of entries of the same rectangle and kind out of the
    // old and the new list into the two output lists. The state takes no
    // part: every pair moves in the first call.
    static void getModeBean_byRectMode(Zq::eRtcRectState state, Beans &oldList, Beans &newList,
                                       Beans &oldOut, Beans &newOut);
    // Moves the pairs of a new entry and the old entry of its terminal in
    // another rectangle of the same size and kind out of the two lists
    // into the two pair lists.
    static void handleSameSizeBeans(Beans &oldList, Beans &newList, Beans &oldPairs,
                                    Beans &newPairs);

protected:
    void beginCycle() override ZQ_REQUIRES(selectionLock());
    RTermSrcId cycleSpeaker() override ZQ_REQUIRES(selectionLock());
    std::list<RTermSrcId> cycleLockIds() override ZQ_REQUIRES(selectionLock());
    int cyclePlaceHolder() override ZQ_REQUIRES(selectionLock());
    // The snapshot's configured order of the roles.
    std::vector<int> cycleRoleOrder() override ZQ_REQUIRES(selectionLock());
    bool pushesEmptyLayouts() const override { return false; }
    bool printsFaultsWithPlaceHolders() const override { return true; }
    bool printsUnboundBindings() const override { return true; }
    // No per-cycle line; the stop itself logs the leave's start.
    bool logsCycleStartLines() const override { return false; }
    bool logsSpeechSearch() const override { return true; }
    // One block per display mode, each rectangle with its source and
    // whether it shows the snapshot's sharer, then "mode_select_beans end".
    void print_bind_result() override ZQ_REQUIRES(selectionLock());
    void afterLeave() override ZQ_REQUIRES(selectionLock());
    bool sendCycleRequests(Requests requests) override ZQ_REQUIRES(selectionLock());
    std::optional<RTermSrcId> speakingRectSource() override ZQ_REQUIRES(selectionLock());
    bool keepsReservations() const override ZQ_REQUIRES(selectionLock());
    // The snapshot's word: a mode's rectangles (or the projector role)
    // changed at its refresh.
    bool cycleLayoutChanged() override ZQ_REQUIRES(selectionLock());
    // Every entry kept binds its rectangle in the screen's render bean, a
    // place kept for a user not yet in and the speaking place without a
    // speaker too: such a screen is not empty.
    bool entryFillsItsScreen(const RRtcRectSelectBean &) const override ZQ_REQUIRES(selectionLock())
    {
        return true;
    }
    // Also a content rectangle (state 0) held for the place-holder user 40.
    bool isReservation(const RRtcRectSelectBean &bean) const override ZQ_REQUIRES(selectionLock());
    // A stored entry in the replaced state (10) is not merged.
    bool mergesStoredEntry(const RRtcRectSelectBean &stored) const override
        ZQ_REQUIRES(selectionLock());
    // Only a binding of a terminal, a reservation of a user while the
    // conference keeps place-holders, or one in the replaced state.
    bool keepsNewEntry(const RRtcRectSelectBean &bean) const override ZQ_REQUIRES(selectionLock());
    bool fillsRectsInOrder() const override { return true; }
    bool endsCycleWithoutRects() const override { return true; }
    // The snapshot's speaker history.
    std::list<RTermSrcId> recentSpeakers() override ZQ_REQUIRES(selectionLock())
    {
        return m_cacheData.getOldSpeakers();
    }
    // During a roll call the one of its two terminals this terminal is to
    // see, then the snapshot's priority sources (the content only where a
    // fixed rectangle does not show it already), then the recent speakers
    // still in.
    bool orderLeadingSources(const std::list<RTermSrcId> &fixed,
                             std::list<RTermSrcId> &order) override ZQ_REQUIRES(selectionLock());
    bool mayDelaySpeaker(const RTermSrcId &speaker) override ZQ_REQUIRES(selectionLock());
    bool handsOverOnChangeOnly() const override { return true; }
    void speakerChanged(const RTermSrcId &old) override ZQ_REQUIRES(selectionLock());
    bool cycleFiltersNoVideo() override ZQ_REQUIRES(selectionLock())
    {
        return m_cacheData.isFilterNoVideo();
    }
    void cycleWaitTerminals(const std::list<RTermSrcId> &candidates, std::size_t freeRects) override
        ZQ_REQUIRES(selectionLock());
    bool cycleChairSynced() override ZQ_REQUIRES(selectionLock())
    {
        return m_cacheData.isChairMode() && !m_cacheData.isShowLocalLayout();
    }
    void cyclePolling(const std::list<RTermSrcId> &waiting,
                      const slothjson::RSelectVideoOptions_t &options) override
        ZQ_REQUIRES(selectionLock());
    std::optional<Beans> optimiseCycle(Beans &current, const Beans &old) override
        ZQ_REQUIRES(selectionLock());
    bool swapsEqualRects() const override { return false; }
    bool comparesSuids() const override { return false; }
    bool honoursForcedPush() const override { return true; }
    // The polled rectangles rotate together once the snapshot's poll
    // period ran out while terminals wait; the first cycle without a change
    // still pushes the list once.
    bool steadyUntil(RRazUvodaCache *c, std::optional<std::int64_t> &due) override
        ZQ_REQUIRES(selectionLock());
    bool usesSecondLayoutRules() const override { return true; }
    bool nicknameNeedsStyle() const override { return false; }
    bool cycleForcesPush(bool changed) override ZQ_REQUIRES(selectionLock());

    const char *logName() const override { return "RSelectVideoThreadV4"; }
    bool requestLinesShowFps() const override { return true; }
    ForwardingView forwardingView() override ZQ_REQUIRES(selectionLock());
    int unknownScreenClass() const override { return 0; }

private:
    RSelectVideoThreadV4(RRtcBusinessConfig config, RClock &clock, RequestSink sink,
                         ZQ::IZentrolConference *conference, bool diagnostics);

    RSelectVideoCacheData m_cacheData ZQ_GUARDED_BY(selectionLock());
    ZQ::IZentrolConference *const m_conference;
    // Made once by the constructor, when the diagnostic switch is on, and
    // never replaced: any thread may read the pointer.
    const std::unique_ptr<RSelectVideoTestThread> m_testThread;
    // The first cycles push the layout list even when it is unchanged,
    // once: a user interface that came up late still gets it.
    bool m_layoutRefresh ZQ_GUARDED_BY(selectionLock()) = true;
    // The optimiser's information lines of this cycle and of the last one
    // written, and how many cycles since wrote the same lines again: a
    // cycle that repeats the last lines writes nothing but counts, and the
    // count goes out as one line before the next different lines, or after
    // a minute of repeats.
    OptimiserLines m_optimiserLines ZQ_GUARDED_BY(selectionLock());
    OptimiserLines m_writtenLines ZQ_GUARDED_BY(selectionLock());
    int m_linesRepeated ZQ_GUARDED_BY(selectionLock()) = 0;
    void writeOptimiserLines() ZQ_REQUIRES(selectionLock());
    void writeRepeats() ZQ_REQUIRES(selectionLock());
};

} // namespace Zq::RRtc
