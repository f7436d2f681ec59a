#pragma once

#include "messages/RSDKTransOptions_t.h"
#include "messages/RScreens_t.h"
#include "messages/RUId2ModeIds_t.h"
#include "rtcbusiness/selection/RSelectVideoCacheData.h"
#include "rtcbusiness/selection/RSelectVideoThread.h"

#include <list>
#include <map>
#include <set>
#include <string>

namespace Zq::RRtc {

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
    // cycle then waits for the next start. One leave per stop.
    void stop() override ZQ_EXCLUDES(selectionLock());
    // A new polling period begins now.
    void resetPollTimer() override ZQ_EXCLUDES(selectionLock());
    const RSelectVideoCacheData &snapshot() const { return m_cacheData; }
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

    // ---- forwarding to network screens (4K setups) ------------------------
    // Terminal source -> address of each network screen that shows it ->
    // the stream class forwarded there. Rebuilt every cycle.
    using TransTable = std::map<RTermSrcId, std::map<std::string, int>>;
    // A network screen went: hidden screens are set up again, the screen
    // of the mode connects anew; the next layout list goes out.
    void extrlDisconnect(int modeId) override ZQ_EXCLUDES(selectionLock());
    // The screens are being exchanged: no forwarding is handed on
    // meanwhile.
    void extrlExchanged(const slothjson::RUId2ModeIds_t &pairs) override
        ZQ_EXCLUDES(selectionLock());
    // The exchange ended: the listed modes connect anew.
    void extrlExchangedFinished(const slothjson::RUId2ModeIds_t &pairs) override
        ZQ_EXCLUDES(selectionLock());
    // Copies of the last cycle's forwarding table and of the forwardings it
    // handed on (one record per terminal source: the screens' addresses
    // and classes; an empty list stops the forwarding of that source).
    TransTable transTable() const ZQ_EXCLUDES(selectionLock());
    std::list<slothjson::RSDKTransOptions_t> transOptions() const ZQ_EXCLUDES(selectionLock());
    bool extrlExchanging() const ZQ_EXCLUDES(selectionLock());

protected:
    void beginCycle() override ZQ_REQUIRES(selectionLock());
    RTermSrcId cycleSpeaker() override ZQ_REQUIRES(selectionLock());
    std::list<RTermSrcId> cycleLockIds() override ZQ_REQUIRES(selectionLock());
    int cyclePlaceHolder() override ZQ_REQUIRES(selectionLock());
    bool pushesEmptyLayouts() const override { return false; }
    void afterLeave() override ZQ_REQUIRES(selectionLock());
    bool sendCycleRequests(Requests requests) override ZQ_REQUIRES(selectionLock());
    std::optional<RTermSrcId> speakingRectSource() override ZQ_REQUIRES(selectionLock());
    bool keepsReservations() const override ZQ_REQUIRES(selectionLock());
    bool mayDelaySpeaker(const RTermSrcId &speaker) override ZQ_REQUIRES(selectionLock());
    bool handsOverOnChangeOnly() const override { return true; }
    void speakerChanged(const RTermSrcId &old) override ZQ_REQUIRES(selectionLock());
    bool cycleFiltersNoVideo() override ZQ_REQUIRES(selectionLock())
    {
        return m_cacheData.isFilterNoVideo();
    }
    void cycleWaitTerminals(const std::list<RTermSrcId> &candidates) override
        ZQ_REQUIRES(selectionLock());
    void cyclePolling(std::list<RTermSrcId> waiting,
                      const slothjson::RSelectVideoOptions_t &options) override
        ZQ_REQUIRES(selectionLock());
    std::optional<Beans> optimiseCycle(Beans &current, const Beans &old) override
        ZQ_REQUIRES(selectionLock());
    bool swapsEqualRects() const override { return false; }
    bool comparesSuids() const override { return false; }
    bool honoursForcedPush() const override { return true; }
    bool usesSecondLayoutRules() const override { return true; }
    bool nicknameNeedsStyle() const override { return false; }
    bool cycleForcesPush(bool changed) override ZQ_REQUIRES(selectionLock());

    void forwardRequests(const Requests &requests) override ZQ_REQUIRES(selectionLock());

private:
    using Addresses = std::map<std::string, int>;
    using ModeFlags = std::map<int, bool>;
    void handleTrans(const Requests &requests, const ModeFlags &first, const ModeFlags &finished)
        ZQ_REQUIRES(selectionLock());
    Requests handleSelectVideoTrans(const Requests &requests, const ModeFlags &finished,
                                    const ModeFlags &first) ZQ_REQUIRES(selectionLock());
    void handleSelectVideoTrans_V1(Requests &requests, const ModeFlags &finished,
                                   const ModeFlags &first) ZQ_REQUIRES(selectionLock());
    void handleSelectVideoNetScreen(int mode, const RTermSrcId &source, Addresses &addresses,
                                    slothjson::RSDKTransOptions_t &screen)
        ZQ_REQUIRES(selectionLock());
    void handleLocalTrans(const TransTable &previous, const ModeFlags &finished)
        ZQ_REQUIRES(selectionLock());
    TransTable changeTransIps(const TransTable &previous, const ModeFlags &first)
        ZQ_REQUIRES(selectionLock());
    TransTable allTransIps(const TransTable &previous, const ModeFlags &first)
        ZQ_REQUIRES(selectionLock());
    std::list<slothjson::RSDKTransOptions_t> handleUpdateTranNetScreen(const TransTable &table)
        ZQ_REQUIRES(selectionLock());
    void removeOfflineTransIp(TransTable &table) ZQ_REQUIRES(selectionLock());
    static void updateTermIps(const RTermSrcId &source, const Addresses &addresses,
                              TransTable &table);
    // A screen that has just connected gets the full address map of every
    // source of `table` that goes to it.
    static void resendToScreen(const TransTable &table, const std::string &ip, TransTable &result);
    // The network screen of a display mode; null when there is none.
    const slothjson::RScreen_t *screenOf(int mode) const ZQ_REQUIRES(selectionLock());
    bool finished(const ModeFlags &finished, int mode) ZQ_REQUIRES(selectionLock());

    TransTable m_termIps ZQ_GUARDED_BY(selectionLock());
    slothjson::RScreens_t m_netScreens ZQ_GUARDED_BY(selectionLock());
    std::list<slothjson::RSDKTransOptions_t> m_transOptions ZQ_GUARDED_BY(selectionLock());
    bool m_extrlExchanging ZQ_GUARDED_BY(selectionLock()) = false;
    // The screen addresses refused so far, each logged once.
    std::set<std::string> m_rejectedIps ZQ_GUARDED_BY(selectionLock());
    RSelectVideoCacheData m_cacheData ZQ_GUARDED_BY(selectionLock());
    ZQ::IZentrolConference *const m_conference;
    // The first cycles push the layout list even when it is unchanged,
    // once: a user interface that came up late still gets it.
    bool m_layoutRefresh ZQ_GUARDED_BY(selectionLock()) = true;
};

} // namespace Zq::RRtc
