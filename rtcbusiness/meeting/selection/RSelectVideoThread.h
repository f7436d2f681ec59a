#pragma once

#include "corvend_export.h"
#include "messages/LurmontOptionsList_t.h"
#include "messages/RSDKTransOptions_t.h"
#include "messages/RScreens_t.h"
#include "messages/RSelectStreams_t.h"
#include "messages/RSelectVideoOptions_t.h"
#include "messages/RUId2ModeIds_t.h"
#include "platform/corelib/RClock.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RStopSignal.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/meeting/selection/RLayoutListText.h"
#include "rtcbusiness/meeting/selection/RSelectStepLog.h"
#include "rtcbusiness/meeting/selection/RSelectVideoOptions.h"
#include "rtcbusiness/meeting/selection/RSelectVideoThreadBase.h"
#include "rtcbusiness/shared/cache/RLayoutReads.h"
#include "rtcbusiness/shared/cache/RRazUvodaItem.h"
#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"
#include "rtcbusiness/shared/cache/RRazUvodaSelectBean.h"
#include "rtcbusiness/shared/cache/RRevisionLocker.h"
#include "rtcbusiness/shared/cache/RTermSrcId.h"
#include "rtcbusiness/shared/cache/RTerminalTable.h"
#include "rtcbusiness/shared/cache/RVideoTable.h"
#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcbusiness/shared/conference/RRtcAppSpeechItemShow.h"
#include "rtcbusiness/shared/layout/RRtcModeRectSelect.h"
#include "rtcbusiness/shared/layout/RRtcModeRenderBean.h"
#include "rtcengine/managers/ZQEngineRecords.h"
#include "rtcengine/managers/ZQMediaRecords.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace ZQ {
class IZentrolConference;
}

namespace Zq {
class RThreadWrapper;
}

namespace Zq::RRtc {

// The video-selection business of a conference. One pass of its cycle reads
// the conference state cache, binds terminal video sources (online
// terminals, the own video, shared content) to the rectangles of every shown
// display mode, publishes the per-mode render beans, asks the engine for
// each stream in the class its rectangle allows and tells the meeting user
// interface which layouts its screens show.
//
// Threads: the selection thread "RSelectVideoThread" runs the cycle
// (runPass, then a pause of interval() ms on the injected clock); the
// message and conference processes call the seam's operations on their own
// threads. Everything the cycle keeps is guarded by m_lock (re-entrant: the
// steps call one another under it); the flags other threads set without it
// (running, in meeting, interval, leave requested, end) are atomic. A stop
// is a leave request that the next pass carries out once; a start made
// before that pass waits for it, so a fast rejoin never loses its leave.
class CORVEND_EXPORT RSelectVideoThread : public RSelectVideoThreadBase, public RRtcBusiness
{
public:
    using Requests = std::list<VimoroRtc::RequestVideoParam>;
    // Where the stream requests go; the engine conference by default.
    using RequestSink = std::function<int(const Requests &)>;
    // The forwardings to network screens handed to the engine, and where
    // they go (the engine conference's setTransScreens by default).
    using NetScreens = std::list<VimoroRtc::NetWorkScreen>;
    using ScreenSink = std::function<int(const NetScreens &)>;
    using ModeSelections = std::map<Zq::eRtcMode, std::map<RTermSrcId, RRazUvodaSelectBean>>;

    // The clock paces the cycle and stamps the bindings; the sink receives
    // each cycle's request list (null: the engine's conference interface).
    explicit RSelectVideoThread(RRtcBusinessConfig config, RClock &clock = RClock::system(),
                                RequestSink sink = nullptr);
    ~RSelectVideoThread() override;
    RSelectVideoThread(const RSelectVideoThread &) = delete;
    RSelectVideoThread &operator=(const RSelectVideoThread &) = delete;

    // ---- the seam ------------------------------------------------------
    void resetPollTimer() override {}
    bool isRunning() override;
    void start() override ZQ_EXCLUDES(m_lock);
    void stop() override;
    bool testThreadIsEnabled() override { return false; }
    void setSendMessageFlag() override;
    // Pushes the layout list of the shown screens when it changed.
    void sendMessage(bool force) override ZQ_EXCLUDES(m_lock);
    void updateMeetingState(bool inMeeting) override;
    void forgetSubscriptions() override ZQ_EXCLUDES(m_lock);
    void updateVideoAndTransNetScreen(const std::string &) override;
    void writeSDKScreenZQLayoutLog(const std::string &data) override;
    // The step log ("polling.txt" in the program's logs/app folder), for
    // the master control to hand to the mode manager.
    std::shared_ptr<RModeStepLogSink> sysFilePtr() override;
    std::string sign() override;

    // ---- the cycle -----------------------------------------------------
    // One whole cycle without its pause. The selection thread calls it;
    // tests call it on a manual clock.
    void runPass() ZQ_EXCLUDES(m_lock);
    // Arms the cycle without starting the thread (start does both).
    void setRunning();
    int interval() const { return m_interval.load(); }
    void setInterval(int ms) { m_interval.store(ms); }
    // Audience requests go straight to the sink.
    void setSelectVideo(const Requests &requests);
    // The thread's own options, a copy / replaced (the cycle itself follows
    // the conference's select-video options of the cache).
    RSelectVideoOptions options() const ZQ_EXCLUDES(m_lock);
    void setOpentios(const RSelectVideoOptions &options) ZQ_EXCLUDES(m_lock);
    // Marks the listed modes' network screens connected and first connected
    // and forces the next layout push (the external-screen thread of the
    // conference process calls it). The data form carries one mode id as
    // {"value":N}; data that does not decode marks nothing but still forces
    // the push.
    void updateExtrFinished(const std::list<int> &modeIds) override;
    virtual void updateExtrFinished(const std::string &data);
    // True once the selection thread has been started.
    bool threadStarted() const { return m_threadStarted.load(); }
    // Forgets what the cycles keep to redo only what changed (the terminal
    // states and online sources read, the waiting list's last inputs, the
    // rectangles, the layout reads and texts), keeping every decision: the
    // next cycle reads and writes all of it anew and must hand on exactly
    // what it would have without this. For the tests that compare the two.
    void forgetKeptReads() ZQ_EXCLUDES(m_lock);

    // ---- what a pass left behind (copies, under the lock) ---------------
    std::vector<RRtcModeRectSelect> bindResult() const;
    std::map<Zq::eRtcMode, RRtcModeRenderBean> renderBeans() const;
    RTermSrcId oldSpeakerId() const;
    std::uint32_t projectTermId() const;
    std::vector<RRtcAppSpeechItemShow> speechItems() const;
    // The waiting list: the order in which terminals fill the rectangles.
    std::list<RTermSrcId> waitingTerminals() const;
    // The leaves carried out so far.
    int leaveCount() const { return m_leaves.load(); }

    // ---- rules of the cycle, open for their tests ------------------------
    // The engine request for one wanted stream of a terminal in this state:
    // content asks 15 with a size and 16 without; a closed source or a zero
    // size asks 0; otherwise the class of the bean's size, capped at
    // maxLevel.
    static VimoroRtc::RequestVideoParam makeSelectVideoParame(const RTermSrcId &source,
                                                              const RRazUvodaSelectBean &bean,
                                                              const Zq::RRazUvodaItemState &state,
                                                              int maxLevel);
    // The engine profile of a stream class (1080p for classes outside
    // 1 to 14).
    static VimoroRtc::ZQVideoProfileType makeVideosType(int videoType);
    // The class of a picture size: the first row the size fits into.
    static int streamClassForSize(std::uint32_t width, std::uint32_t height);
    // The stream class of a picture height (7 for heights not listed).
    static int getNeedDelayVideo(int height);
    // Same terminal and source, or the same terminal where one source is -1.
    static bool isInTermList(const RTermSrcId &id, const std::list<RTermSrcId> &list);
    // Adds the request, replacing one of the same terminal and source.
    static void appendSelectParam(const VimoroRtc::RequestVideoParam &param, Requests &list);
    // Entries of wanted-stream maps taken out of the maps of an earlier
    // cycle, for new entries to be written over instead of allocated.
    using SelectionNodes = std::vector<std::map<RTermSrcId, RRazUvodaSelectBean>::node_type>;
    // Per mode and source the larger stream class wins. A new entry takes
    // its storage from `spare` when it holds one.
    static void updateSelectVideo(Zq::eRtcMode mode, const RRazUvodaSelectBean &bean,
                                  ModeSelections &map, bool fourK, std::uint32_t ownTermId,
                                  SelectionNodes *spare = nullptr);

    // ---- the bind-result optimisation (the selection memory) -------------
    using Beans = std::vector<RRtcModeRectSelect>;
    // True when one source is bound twice in one mode with one rect state.
    static bool resultCheck(const Beans &beans);
    // The diagnostic print of a bind result, to standard output: a copy
    // sorted by display mode (highest first) and rect id, one line per
    // entry between a begin and an end line that carry the title, then an
    // empty line. Written in one piece, so that the lines of two threads do
    // not interleave.
    static void printRModeRectSelectBean(const Beans &beans, const std::string &title);
    static std::string rectSelectBeanText(const Beans &beans, const std::string &title);
    // Moves the terminals of the new bind result back into the rectangles
    // they held in the old one where the sizes allow, keeping the new
    // rectangles and terminals. The result, or nothing when the results
    // differ in size, the new one is empty, or the result is rejected (a
    // duplicate, unless place holders are on). With `asGiven`, a result
    // that would be newBeans as they stand is not made: nothing is answered
    // and *asGiven is set (newBeans then are the result, accepted or not),
    // and *rejected to whether the check rejected them.
    static std::optional<Beans> optimizeBindResult_V2(const Beans &newBeans, const Beans &oldBeans,
                                                      bool placeHolders, bool *asGiven = nullptr,
                                                      bool *rejected = nullptr);
    // The version-4 form: rectangles are of a kind (polled, 5, or automatic,
    // 8, marked in newBeans in place from the polled rectangles of this and
    // of the previous cycle), terminals move only within a kind, a terminal
    // of an automatic rectangle may move to a free one of the same size,
    // and nothing moves after a layout-style change. Its information lines
    // (a text naming a rectangle and a terminal) go into `lines` when given,
    // for the caller to write, else to the trace log.
    struct OptimiserLine
    {
        const char *text; // a literal format of the rectangle and terminal ids
        int rectId;
        std::uint32_t termId;
        bool operator==(const OptimiserLine &o) const
        {
            return text == o.text && rectId == o.rectId && termId == o.termId;
        }
    };
    using OptimiserLines = std::vector<OptimiserLine>;
    static std::optional<Beans> optimizeBindResult_V4(Beans &newBeans, const Beans &oldBeans,
                                                      const Beans &pollNow, const Beans &pollOld,
                                                      bool layoutStyleChanged,
                                                      OptimiserLines *lines = nullptr);
    // Marks each entry polled (5) when `polled` holds its rectangle, else
    // automatic (8).
    static void handleRectMode_V2(const Beans &polled, Beans &beans);

    // The selection business of a configured version: "v4" gives the
    // version-4 thread, anything else this one.
    static std::unique_ptr<RSelectVideoThreadBase> create(RRtcMasterControl *ctrl,
                                                          const std::string &version);

    // ---- forwarding to network screens (4K setups) ------------------------
    // In a 4K setup the cycle's requests go to the network screens instead
    // of the engine.
    // Terminal source -> address of each network screen that shows it ->
    // the stream class forwarded there. Rebuilt every cycle.
    using TransTable = std::map<RTermSrcId, std::map<std::string, int>>;
    // A network screen went: hidden screens are set up again, the screen
    // of the mode connects anew; the next layout list goes out.
    void extrlDisconnect(int modeId) override ZQ_EXCLUDES(m_lock);
    // The screens are being exchanged: no forwarding is handed on
    // meanwhile.
    void extrlExchanged(const slothjson::RUId2ModeIds_t &pairs) override ZQ_EXCLUDES(m_lock);
    // The exchange ended: the listed modes connect anew.
    void extrlExchangedFinished(const slothjson::RUId2ModeIds_t &pairs) override
        ZQ_EXCLUDES(m_lock);
    // Copies of the last cycle's forwarding table and of the forwardings it
    // handed on (one record per terminal source: the screens' addresses
    // and classes; an empty list stops the forwarding of that source).
    TransTable transTable() const ZQ_EXCLUDES(m_lock);
    std::list<slothjson::RSDKTransOptions_t> transOptions() const ZQ_EXCLUDES(m_lock);
    bool extrlExchanging() const ZQ_EXCLUDES(m_lock);
    // Whether the list holds the same forwarding (terminal, source and the
    // same targets); never for a forwarding of no terminal.
    static bool isContainTrans(const slothjson::RSDKTransOptions_t &trans,
                               const std::list<slothjson::RSDKTransOptions_t> &list);
    // Whether two target lists differ: in length, or by an address of the
    // first missing from the second (classes are not compared).
    static bool isDiffTrans(const std::vector<slothjson::RTranNetScreenOptions_t> &a,
                            const std::vector<slothjson::RTranNetScreenOptions_t> &b);
    // "ip:<address>,videoType:<class>" per address, in address order.
    static std::string print_ip(const std::map<std::string, int> &addresses);

    // ---- stream sets of the network screens (4K setups) -------------------
    // Per network screen, what it receives itself (ext_params) and which
    // forwardings go to its address (trans_params), as the meeting user
    // interface hands them to the screen.
    using StreamSets = std::vector<slothjson::RSelectStreamOptions_t>;
    using TransList = std::vector<slothjson::RSDKTransOptions_t>;
    // The entry of the same terminal source is replaced, else the entry is
    // added; an entry of terminal id 0 or less is not taken.
    static void appendExtrlParam(const slothjson::RSelectOptions_t &entry,
                                 std::vector<slothjson::RSelectOptions_t> &list);
    // The same in the set of that screen uid (made when missing; its
    // address is set).
    static void appendExtrlParam(int uid, const std::string &ip,
                                 const slothjson::RSelectOptions_t &entry, StreamSets &sets);
    static void appendTransParam(int uid, const std::string &ip,
                                 const slothjson::RSDKTransOptions_t &entry, StreamSets &sets);
    // Whether fresh sets are to be stored over the stored ones: never for
    // equal lists or an empty fresh list; for lists of one size, only when
    // some fresh set has entries of its own or other forwardings.
    static bool haveChanged(const slothjson::RSelectStreams_t &stored,
                            const slothjson::RSelectStreams_t &fresh);
    // Streams a screen receives by forwarding are taken out of what it
    // receives itself (and put, for a screen without a set in `result`,
    // into a set of their own there).
    static void removeErrorStreams(StreamSets &streams, const TransList &trans, StreamSets &result);
    // Within each set: closes first, then the cameras, the content last
    // (its close before its open).
    static void handleExtrlOrderStreams(StreamSets &sets);
    // A stream the screen received itself in its stored set and that is
    // now forwarded to the screen's own address is asked closed there.
    static void handleStopRelayDelayParams(slothjson::RSelectStreamOptions_t &set,
                                           const TransList &trans, StreamSets &stored);
    // After screens were exchanged, what a screen received before is asked
    // closed in its new set, unless the new selections ask it again.
    static void handleExchangedOldTerms(slothjson::RSelectStreamOptions_t &set,
                                        const StreamSets &oldSets, StreamSets &stored);
    // A network screen of that mode lost its stream: its stored set is
    // closed (its streams at class 0, its address out of every forwarding)
    // and stored back; nothing is pushed.
    void handleSelectStream_Disconnect(int modeId) ZQ_EXCLUDES(m_lock);
    // Copies of the stream sets kept across cycles and of the modes'
    // changed selections of the last cycle.
    StreamSets selectStreams() const ZQ_EXCLUDES(m_lock);
    ModeSelections changedModeSelects() const ZQ_EXCLUDES(m_lock);

    // ---- offered to callers, no step of the cycle uses them ----------------
    // Whether the own video's stream classes per mode changed since the
    // last call: a mode that is new, or a class that moved between two
    // non-zero classes; a different number of modes counts only after a
    // first call saw some. Remembers the classes for the next call.
    bool changeLocalVideo() ZQ_EXCLUDES(m_lock);
    // Ends a speaker change whose new stream was reached while the change
    // still waits: the speaker becomes the old speaker.
    void resetReplayFlag() ZQ_EXCLUDES(m_lock);

    // ---- the forwarding thread "RTransThread" -----------------------------
    // What the engine acknowledges and the forwarding pass reconciles.
    struct RAckReachOptions
    {
        VimoroRtc::RequestVideoParam request;
        VimoroRtc::RequestVideoParam param() const { return request; }
    };
    using AckTable = std::map<int, RAckReachOptions>;
    // The merged request list of pending acknowledgements: the requests of
    // the own terminal and of offline sources (content excepted) are left
    // out, closes of a source come first, the open requests of a source
    // merge into its first request with the highest class.
    static Requests mergePendingRequests(const AckTable &pending,
                                         const std::list<RTermSrcId> &online, std::uint32_t own);
    // One pass of the forwarding thread (the thread runs it every 100 ms
    // once the first stream sets went out, while a conference is active):
    // what is pending and not sent yet goes to the sink, the pending
    // screens of online sources (content included) go to the screen sink,
    // then the tables are emptied.
    void transPass() ZQ_EXCLUDES(m_lock);
    // Pending acknowledgements for the next forwarding pass, merged into
    // the tables by key (a key already pending is replaced). No step of the
    // selection records any: the engine reports none yet.
    void addPendingAcks(const AckTable &selects, const AckTable &screens) ZQ_EXCLUDES(m_lock);
    // The requests and the forwardings with addresses last handed on.
    Requests sdkParams() const ZQ_EXCLUDES(m_lock);
    NetScreens sdkTrans() const ZQ_EXCLUDES(m_lock);
    // Replaces the screen of the same terminal and video id, else appends
    // it; a screen of terminal id 0 or less is not taken.
    static void appendTransScreen(const VimoroRtc::NetWorkScreen &screen, NetScreens &list);
    // Logs the screens, one line per address (one for a screen without),
    // under "<class name>::<label>::", and writes the same to standard
    // output.
    void print_netscreen_result(const NetScreens &screens, const std::string &label) const;
    // Logs a request list under its caption, a line per request, or per
    // forwarding address of a request that has any (with the frame rate
    // asked; a request without addresses shows it where the version says).
    void print_selectvideo_result(const Requests &requests, const char *caption) const;
    // Where the forwardings go from now on (null: the engine conference).
    void setScreenSink(ScreenSink sink) ZQ_EXCLUDES(m_lock);
    bool transThreadStarted() const { return m_transStarted.load(); }

protected:
    // The same, with the polling log in the given folder's "logs/app"
    // (the application folder's for this version).
    RSelectVideoThread(RRtcBusinessConfig config, RClock &clock, RequestSink sink,
                       const std::string &logFolder);
    // What a version changes of the cycle; each runs under m_lock.
    // Called once the cycle's stream-class limit is known.
    virtual void beginCycle() ZQ_REQUIRES(m_lock) {}
    // The speaker of the cycle with its primary video.
    virtual RTermSrcId cycleSpeaker() ZQ_REQUIRES(m_lock);
    virtual std::list<RTermSrcId> cycleLockIds() ZQ_REQUIRES(m_lock);
    virtual int cyclePlaceHolder() ZQ_REQUIRES(m_lock);
    // The order in which the content, the locked sources, the speaker and
    // the own video come among the special sources (their roles).
    virtual std::vector<int> cycleRoleOrder() ZQ_REQUIRES(m_lock);
    // Whether a layout list without layouts is pushed.
    virtual bool pushesEmptyLayouts() const { return true; }
    // Whether a bind result that binds one source twice is printed also
    // while the conference reserves places (place-holder state not 0).
    virtual bool printsFaultsWithPlaceHolders() const { return false; }
    // Whether making the render beans prints the bind result when an entry
    // has no rect id or no terminal.
    virtual bool printsUnboundBindings() const { return false; }
    // Whether the cycle logs its time at debug level and the start of the
    // leave a stop asked of it.
    virtual bool logsCycleStartLines() const { return true; }
    // Whether the speech items' search of the shown list logs each
    // terminal it compares.
    virtual bool logsSpeechSearch() const { return false; }
    // Logs the render beans after the cycle's layout push and after a
    // leave's; this version logs nothing there.
    virtual void print_bind_result() ZQ_REQUIRES(m_lock) {}
    // The last step of leaving a meeting.
    virtual void afterLeave() ZQ_REQUIRES(m_lock) {}
    // The source a speaking-state rectangle (state 10) shows; nothing when
    // this version leaves such rectangles to the ordinary binding.
    virtual std::optional<RTermSrcId> speakingRectSource() ZQ_REQUIRES(m_lock)
    {
        return std::nullopt;
    }
    // Whether a fixed rectangle reserved for a user who has no terminal yet
    // (terminal 0, a suid) keeps that reservation in the bind result.
    virtual bool keepsReservations() const ZQ_REQUIRES(m_lock) { return false; }
    // Whether the shown rectangles changed since the last cycle in a way
    // that starts the bind result afresh (the last one's places no longer
    // mean the same).
    virtual bool cycleLayoutChanged() ZQ_REQUIRES(m_lock) { return false; }
    // Whether an entry of the bind result keeps its screen from showing the
    // own video: here only one that shows a terminal.
    virtual bool entryFillsItsScreen(const RRtcRectSelectBean &bean) const ZQ_REQUIRES(m_lock)
    {
        return bean.termId().terId() != 0;
    }
    // Whether a rectangle's stored entry takes a new binding by merging
    // (its times kept or renewed); one that does not is replaced.
    virtual bool mergesStoredEntry(const RRtcRectSelectBean &) const ZQ_REQUIRES(m_lock)
    {
        return true;
    }
    // Whether a binding for a rectangle without a (mergeable) stored entry
    // is kept.
    virtual bool keepsNewEntry(const RRtcRectSelectBean &) const ZQ_REQUIRES(m_lock)
    {
        return true;
    }
    // Whether a rectangle is such a reservation: a fixed one (state 4 or 7)
    // held for a suid without a terminal.
    virtual bool isReservation(const RRtcRectSelectBean &bean) const ZQ_REQUIRES(m_lock)
    {
        return (bean.mode() == 4 || bean.mode() == 7) && bean.termId().terId() == 0 &&
               bean.termId().suid() > 0;
    }
    // Whether the rectangles that do not rotate (any state but 5) are
    // filled one after the other, each by the next of the special sources,
    // the recent speakers and then the online sources in their order, so
    // that a free rectangle takes anyone; otherwise each special source
    // looks for a rectangle of its own state and free content rectangles
    // stay empty.
    virtual bool fillsRectsInOrder() const { return false; }
    // Whether a cycle that finds no shown rectangle ends at once, leaving
    // the bind result as it was; otherwise it goes on and lets the stored
    // entries go.
    virtual bool endsCycleWithoutRects() const { return false; }
    // The recent speakers, latest first, who follow the special sources
    // where the rectangles are filled in order.
    virtual std::list<RTermSrcId> recentSpeakers() ZQ_REQUIRES(m_lock) { return {}; }
    // Where the rectangles are filled in order: puts the sources that lead
    // the order into it, given the sources the fixed rectangles show, and
    // answers true; false where the thread's own special sources and
    // recent speakers lead it.
    virtual bool orderLeadingSources(const std::list<RTermSrcId> & /*fixed*/,
                                     std::list<RTermSrcId> & /*order*/) ZQ_REQUIRES(m_lock)
    {
        return false;
    }
    // Whether this speaker may wait for its stream before taking over.
    virtual bool mayDelaySpeaker(const RTermSrcId &) ZQ_REQUIRES(m_lock) { return true; }
    // Whether a waiting handover of the speaker happens only in a cycle
    // whose speaker differs from the old one; and what a change does.
    virtual bool handsOverOnChangeOnly() const { return false; }
    virtual void speakerChanged(const RTermSrcId &) ZQ_REQUIRES(m_lock) {}
    // Keeps the waiting list (the order in which the others fill the
    // rectangles) in step with the cycle's candidates, of which `freeRects`
    // rectangles are left to fill: in chair mode, unless this terminal
    // shows its own layout, the chair's issued list, repaired here.
    virtual void cycleWaitTerminals(const std::list<RTermSrcId> &candidates, std::size_t freeRects)
        ZQ_REQUIRES(m_lock)
    {
        if (cycleChairSynced())
            handleWaitTerminals_V3(candidates, freeRects);
        else
            handleWaitTerminals(candidates);
    }
    // Chair mode without the local layout: the chair's layout decides who
    // waits, and the polled rectangles do not rotate by themselves.
    virtual bool cycleChairSynced() ZQ_REQUIRES(m_lock);
    // The chair's waiting list (the cache's) for this cycle: the terminals
    // no longer locked take the places of those locked now, the speakers
    // trade places while a change of them waits (else the speaker leaves
    // it), the old speaker queues again, the own terminal never waits, and
    // what is not a candidate (or, filtered, not open) goes; a list shorter
    // than the free rectangles is filled up from the candidates.
    void handleWaitTerminals_V3(const std::list<RTermSrcId> &candidates, std::size_t freeRects)
        ZQ_REQUIRES(m_lock);
    // The waiting list kept in its order from cycle to cycle: candidates
    // not yet waiting queue at the end, waiting terminals no longer
    // candidates leave (both by the take-share rule: a content source is
    // never one with any source). No speaker trades places here.
    void handleWaitTerminals_Auto(const std::list<RTermSrcId> &candidates) ZQ_REQUIRES(m_lock);
    // The waiting list a chair issued: the service's waiting terminals that
    // are candidates, behind the candidates it selected automatically
    // (the last of them first), and the content source when it is a
    // candidate. Candidates the service did not issue do not wait.
    // With `topUp` (a projector's), a list shorter than the `freeRects` left
    // to fill and than the candidates is filled up from the candidates (in
    // their order, the open ones where the cycle filters).
    void syncWaitTerminals(const std::list<RTermSrcId> &candidates,
                           const std::list<RTermSrcId> &autos, std::list<RTermSrcId> wait,
                           const RTermSrcId &content, bool topUp, std::size_t freeRects)
        ZQ_REQUIRES(m_lock);
    // The rotation by age: a polled rectangle shown longer than the poll
    // period takes the next waiting terminal.
    void pollByAge(const std::list<RTermSrcId> &waiting,
                   const slothjson::RSelectVideoOptions_t &options) ZQ_REQUIRES(m_lock)
    {
        handlePolling(waiting, options);
    }
    // Same source, or the same terminal where one source is unset and the
    // other is not content.
    static bool isInTermListTakeShare(const RTermSrcId &id, const std::list<RTermSrcId> &list);
    // Whether terminals without an open video are left out this cycle.
    virtual bool cycleFiltersNoVideo() ZQ_REQUIRES(m_lock);
    // The rotation of the polled rectangles, given the terminals that are
    // waiting unbound.
    virtual void cyclePolling(const std::list<RTermSrcId> &waiting,
                              const slothjson::RSelectVideoOptions_t &options) ZQ_REQUIRES(m_lock)
    {
        if (!cycleChairSynced())
            handlePolling(waiting, options);
    }
    // The rotation by period: the waiting terminals move into the polled
    // rectangles (in the given order) and their occupants queue behind
    // them. The rectangles are those of `polled`, by mode and rect id.
    void rotatePolledRects(const std::list<RTermSrcId> &waiting,
                           const std::vector<RRtcModeRectSelect> &polled) ZQ_REQUIRES(m_lock);
    // Whether the speaker-change swap of the render beans also applies
    // when both speakers' rectangles have the same geometry.
    virtual bool swapsEqualRects() const { return true; }
    // Whether the change test compares the bound sources' suids.
    virtual bool comparesSuids() const { return true; }
    // Whether a push asked with force sends an unchanged layout list, and
    // whether the cycle asks with force (given that its bind result
    // changed).
    virtual bool honoursForcedPush() const { return false; }
    // Whether the layout list outside a 4K product follows the second set
    // of the cache's layout rules.
    virtual bool usesSecondLayoutRules() const { return false; }
    // Whether the nickname layout is pushed only in the style that shows
    // the nicknames.
    virtual bool nicknameNeedsStyle() const { return true; }
    virtual bool cycleForcesPush(bool) ZQ_REQUIRES(m_lock) { return false; }
    // Whether a cycle whose inputs do not change may end at once, the cycle
    // reading nothing but the cache, this selection's own state and the
    // poll clock; and when its polled rectangles next rotate by themselves
    // (`due` stays unset when nothing rotates without a change). The
    // standard thread rotates a polled rectangle once it showed its
    // terminal for a poll period while others wait.
    virtual bool steadyUntil(RRazUvodaCache *c, std::optional<std::int64_t> &due)
        ZQ_REQUIRES(m_lock);
    // The cycle's optimisation of the bind result against the previous
    // one: `current` may be changed in place; the result replaces it.
    virtual std::optional<Beans> optimiseCycle(Beans &current, const Beans &old)
        ZQ_REQUIRES(m_lock);
    // Hands the cycle's request list to the engine: one list request here.
    virtual bool sendCycleRequests(Requests requests) ZQ_REQUIRES(m_lock)
    {
        return selectVideoSdk(std::move(requests));
    }
    // The same requests as per-stream subscriptions over the conference:
    // closes go out as unsubscriptions, content as screen calls made at once,
    // every other request as a subscription in the profile of its class.
    // Subscriptions the conference refuses are not counted as seen, so the
    // next cycle asks for them again.
    bool selectVideoSdkV2(Requests requests, ZQ::IZentrolConference *conference)
        ZQ_REQUIRES(m_lock);
    // Leaves the meeting on the caller's thread, at once, and still asks
    // the cycle for its leave: the next pass leaves once more and selects
    // again (a start waits for that leave first).
    void leaveNowAndInCycle() ZQ_REQUIRES(m_lock);
    void setRunningFlag(bool running) { m_running.store(running); }
    // Ends the selection thread and waits for its current cycle. A derived
    // class calls it first in its destructor: the cycle calls its overrides
    // and reads its members, which go before this class's destructor runs.
    void endThread();
    RRecursiveMutex &selectionLock() const ZQ_RETURN_CAPABILITY(m_lock) { return m_lock; }
    // Whether this cycle's binding left terminals waiting for a polled
    // rectangle.
    bool cycleWaiting() const ZQ_REQUIRES(m_lock) { return m_cycleWaiting; }
    // Taken before the selection lock by whatever may call the engine on
    // another thread than the cycle's (a leave on the caller's thread): the
    // cycle's own engine call, made after the selection lock is released,
    // then never overtakes nor is overtaken by it.
    RMutex &engineOrderLock() const ZQ_RETURN_CAPABILITY(m_engineOrder) { return m_engineOrder; }
    // ---- what a version's forwarding to network screens works with ------
    // The roles the forwarding reads: the own source, the sharer, the
    // speaker and the online sources in layout order (from the cache here,
    // from a version's own view of the cycle otherwise).
    struct ForwardingView
    {
        RTermSrcId local;
        std::uint32_t sharer = 0;
        RTermSrcId speaker;
        std::list<RTermSrcId> online;
    };
    virtual ForwardingView forwardingView() ZQ_REQUIRES(m_lock);
    // The class forwarded to an address no network screen has any more.
    virtual int unknownScreenClass() const { return 9; }
    // Per display mode: its network screen has finished its set-up; it has
    // (re)connected since the last cycle.
    std::map<int, bool> &modeInitFinished() ZQ_REQUIRES(m_lock) { return m_modeInitFinished; }
    std::map<int, bool> &modeFirstConnect() ZQ_REQUIRES(m_lock) { return m_modeFirstConnect; }
    bool speakDelayRunning() const ZQ_REQUIRES(m_lock) { return m_speakDelay; }
    RTermSrcId previousSpeaker() const ZQ_REQUIRES(m_lock) { return m_oldSpeakerId; }
    RTermSrcId localSelectSource() const ZQ_REQUIRES(m_lock)
    {
        return RTermSrcId(static_cast<std::uint32_t>(std::max(0, m_localSelectParam.terId)),
                          m_localSelectParam.srcid);
    }
    const Beans &currentBindResult() const ZQ_REQUIRES(m_lock) { return m_mode_rect_select_beans; }
    const std::map<Zq::eRtcMode, RRtcModeRenderBean> &currentRenderBeans() const ZQ_REQUIRES(m_lock)
    {
        return m_mode_render_beans;
    }
    bool runningFlag() const { return m_running.load(); }
    // The next layout list goes out even when it is unchanged.
    void forceNextLayout() ZQ_REQUIRES(m_lock)
    {
        m_layoutText.clear();
        m_layoutSent = false;
        m_sendMessageFlag = true;
    }
    RClock &selectionClock() const { return m_clock; }
    // The class name the log lines of the shared steps carry.
    virtual const char *logName() const { return "RSelectVideoThread"; }
    // Whether a logged request without forwarding addresses shows the
    // frame rate it asks.
    virtual bool requestLinesShowFps() const { return false; }
    // ---- what a version's stream sets work with ---------------------------
    using ModeFlags = std::map<int, bool>;
    slothjson::RScreens_t &netScreens() ZQ_REQUIRES(m_lock) { return m_netScreens; }
    const slothjson::RScreen_t *screenOfMode(int mode) const ZQ_REQUIRES(m_lock);
    bool modeSelectChanged() const ZQ_REQUIRES(m_lock) { return m_modeSelectChanged; }
    bool &extrlExchangingFlag() ZQ_REQUIRES(m_lock) { return m_extrlExchanging; }
    bool extrlExchangingFlag() const ZQ_REQUIRES(m_lock) { return m_extrlExchanging; }
    bool &extrlExchangeFinishedFlag() ZQ_REQUIRES(m_lock) { return m_extrlExchangeFinished; }
    bool &receiveParamsChangedFlag() ZQ_REQUIRES(m_lock) { return m_receiveParamsChanged; }
    // The stream sets of the network screens for this cycle's forwardings:
    // screens whose mode finished its set-up (each by its own) get
    // their mode's changed selections and the forwardings to their
    // address; a screen not ready that had a set gets it closed.
    StreamSets makeSelectStream_V2(const TransList &trans, const ModeFlags &initFinished)
        ZQ_REQUIRES(m_lock);
    // Hands each set of a set-up screen to the user interface; a set of a
    // screen not set up is closed and goes to
    // updateVideoAndTransNetScreen_V2. Unless forced, only while running in
    // an active conference. The first sets in a 4K setup start the
    // forwarding thread.
    void sendMessage_SelectVideo_V2(const slothjson::RSelectStreams_t &streams,
                                    const ModeFlags &initFinished, bool force) ZQ_REQUIRES(m_lock);
    void updateVideoAndTransNetScreen_V2(const slothjson::RSelectStreamOptions_t &)
        ZQ_REQUIRES(m_lock)
    {}
    // Hands the pushes queued under m_lock to the user interface and the
    // subscribers, in the order they were queued. Called once m_lock is
    // released: their handlers call into the control core, which calls
    // into this business under its own locks.
    void deliverPushes() ZQ_EXCLUDES(m_lock);
    // Makes the engine call the last cycle prepared, without the selection
    // lock: the engine answers on its own time and the selection's other
    // callers need not wait for it. What a refused call recorded as seen is
    // undone, so that the next cycle asks again.
    void callEngine() ZQ_EXCLUDES(m_lock, m_engineOrder);

private:
    // The engine call of a cycle: a list request, or subscriptions over a
    // conference; the sources it recorded as seen.
    struct EngineCall
    {
        bool subscriptions = false;
        Requests requests;
        ZQ::IZentrolConference *conference = nullptr;
        std::list<VimoroRtc::VideoStreamRequest> unsubscribe;
        std::list<VimoroRtc::VideoStreamRequest> subscribe;
        std::vector<RTermSrcId> recorded;
    };
    static bool selectVideoThreadProc(void *obj);
    bool threadBody();
    // One turn of a thread loop: the pass, then the pause (cut short by
    // `wake` or the end); false once the loop is to end.
    bool passThenPause(const std::function<void()> &pass, int pauseMs, RStopSignal &wake);
    // runPass and start without handing out the pushes they queue.
    void runCycle() ZQ_EXCLUDES(m_lock);
    void startUndelivered() ZQ_EXCLUDES(m_lock);
    // One push waiting for m_lock to be released: a layout list (to the
    // user interface and the room subscribers) or a speech-item notice.
    struct Push
    {
        enum Kind { Layout, Speech, Nickname, Streams };
        Kind kind = Layout;
        std::string text;
    };
    void queuePush(Push push);
    // Hands one push to the user interface (and the room subscribers); its
    // text goes into the messages, not copied into each.
    void deliverPush(RRtcMasterControl *ctrl, Push &push) ZQ_EXCLUDES(m_lock);

    // Steps of the cycle, each under m_lock.
    void leaveMeeting() ZQ_REQUIRES(m_lock);
    // The forwarding step of a 4K cycle, given its requests.
    void forwardRequests(const Requests &requests) ZQ_REQUIRES(m_lock);
    // The network screen of the mode has finished its set-up.
    bool modeFinished(int mode) const ZQ_REQUIRES(m_lock);
    // At the end of a cycle: the stored stream sets go out when the
    // forwarding step changed them (4K setups, no exchange running).
    void endCycle() ZQ_REQUIRES(m_lock);
    using Addresses = std::map<std::string, int>;
    void handleTrans(const Requests &requests, const ModeFlags &first, const ModeFlags &finished)
        ZQ_REQUIRES(m_lock);
    Requests handleSelectVideoTrans(const Requests &requests, const ModeFlags &finished,
                                    const ModeFlags &first) ZQ_REQUIRES(m_lock);
    void handleSelectVideoTrans_V1(Requests &requests, const ModeFlags &finished,
                                   const ModeFlags &first) ZQ_REQUIRES(m_lock);
    void handleSelectVideoNetScreen(int mode, const RTermSrcId &source, Addresses &addresses,
                                    slothjson::RSDKTransOptions_t &screen) ZQ_REQUIRES(m_lock);
    void handleLocalTrans(const TransTable &previous, const ModeFlags &finished)
        ZQ_REQUIRES(m_lock);
    TransTable changeTransIps(const TransTable &previous, const ModeFlags &first)
        ZQ_REQUIRES(m_lock);
    TransTable allTransIps(const TransTable &previous, const ModeFlags &first) ZQ_REQUIRES(m_lock);
    std::list<slothjson::RSDKTransOptions_t> handleUpdateTranNetScreen(const TransTable &table)
        ZQ_REQUIRES(m_lock);
    void removeOfflineTransIp(TransTable &table) ZQ_REQUIRES(m_lock);
    static void updateTermIps(const RTermSrcId &source, const Addresses &addresses,
                              TransTable &table);
    // A screen that has just connected gets the full address map of every
    // source of `table` that goes to it.
    static void resendToScreen(const TransTable &table, const std::string &ip, TransTable &result);
    bool finished(const ModeFlags &finished, int mode) ZQ_REQUIRES(m_lock);

    // The stored stream sets rewritten to close every stream and
    // forwarding, sent with force (leaving a 4K meeting).
    void closeStreamSets() ZQ_REQUIRES(m_lock);
    void removeOfflineStreams(StreamSets &streams) ZQ_REQUIRES(m_lock);
    // The selections of the shown and network-screen modes as the cache
    // holds them.
    ModeSelections getMode2SelectMap() const;
    // Records the selections that are new or changed (a first-connected
    // mode's all) in m_changedModeSelects. With `touched`, only its sources
    // of each mode can differ between `before` and `after` (the others are
    // not looked at for being new or changed). With `shown`, the shown
    // modes as the caller read them this cycle.
    using SelectionsOfModes = std::map<Zq::eRtcMode, const RVideoTable::Selections *>;
    using TouchedSources = std::map<Zq::eRtcMode, std::vector<RTermSrcId>>;
    void getChangedMode2SelectMap(const ModeSelections &before, const SelectionsOfModes &after,
                                  const ModeFlags &first, const TouchedSources *touched = nullptr,
                                  const std::list<Zq::eRtcMode> *shown = nullptr)
        ZQ_REQUIRES(m_lock);
    static bool transThreadProc(void *obj);
    bool transProcess();
    void leaveMeeting_closeSelectVideo() ZQ_REQUIRES(m_lock);
    void reset() ZQ_REQUIRES(m_lock);
    void clear() ZQ_REQUIRES(m_lock);
    void initModeFinished() ZQ_REQUIRES(m_lock);
    // Binds this cycle; the render beans too unless the caller makes them
    // from a later result.
    void updateModeRects(bool makeRenderBeans) ZQ_REQUIRES(m_lock);
    // Gives the entry of the rectangle `sel` its new binding `bean`; `hint`
    // is where the entry mostly stands. `local` is this terminal's own
    // video, read once per cycle.
    void updateModeRectSelectBean(const RRtcModeRectSelect &sel, const RRtcRectSelectBean &bean,
                                  std::size_t hint, const RTermSrcId &local) ZQ_REQUIRES(m_lock);
    // The stored entry of the fixed rectangle `sel` becomes its source's big
    // rectangle, shown from now.
    void showFixedEntryBig(const RRtcModeRectSelect &sel) ZQ_REQUIRES(m_lock);
    // Whether a rectangle bound as `was`, asked for in `mode` with `source`,
    // keeps its binding and only has its time renewed.
    static bool onlyRenewsItsTime(const RRtcRectSelectBean &was, Zq::eRtcRectState mode,
                                  const RTermSrcId &source);
    // What updateModeRectSelectBean does for a rectangle whose entry at
    // `hint` keeps showing `source` (its ids) in a polled or speaker state:
    // its time renewed. False, with nothing done, for any other case.
    // The same member must still hold the terminal (its user id as `state`
    // has it): a terminal id a restarted call server gave to another user
    // is bound anew.
    bool renewsUnchangedBinding(const RRtcModeRectSelect &sel, const RTermSrcId &source,
                                std::size_t hint, const Zq::RRazUvodaItemState &state)
        ZQ_REQUIRES(m_lock);
    // Whether a speaker change waits for the new speaker's stream.
    void handleReplayDelay(const std::list<RTermSrcId> &terms,
                           const std::vector<RRtcModeRectSelect> &rects,
                           const std::vector<unsigned char> &bound,
                           const std::vector<RTermSrcId> &binding,
                           const slothjson::RSelectVideoOptions_t &options) ZQ_REQUIRES(m_lock);
    // Ends a waiting speaker change once the stream arrived or time ran out.
    void handleSpeaker(const slothjson::RSelectVideoOptions_t &options) ZQ_REQUIRES(m_lock);
    // While a roll call runs, the terminal this one is to see first: the
    // called one where this terminal calls the roll (or another is called
    // in a broadcast roll call), else the caller; when neither can be
    // shown, the last still-online member of the roll, or the caller. The
    // empty source when nobody is to be shown or no roll call runs.
    RTermSrcId rollCallPartner(RRazUvodaCache *c, std::uint32_t own) ZQ_REQUIRES(m_lock);
    // The waiting list: the order in which the others fill the rectangles.
    void handleWaitTerminals(const std::list<RTermSrcId> &candidates) ZQ_REQUIRES(m_lock);
    // The same, always carried out.
    void waitTerminalsFrom(const std::list<RTermSrcId> &candidates) ZQ_REQUIRES(m_lock);
    void replaceWaitTerminal(const RTermSrcId &oldId, const RTermSrcId &newId) ZQ_REQUIRES(m_lock);
    // Rotates the rotating rectangles shown longer than the poll period.
    void handlePolling(const std::list<RTermSrcId> &waiting,
                       const slothjson::RSelectVideoOptions_t &options) ZQ_REQUIRES(m_lock);
    bool oldKeepStill(const RTermSrcId &source) const ZQ_REQUIRES(m_lock);
    void updateReplaceModeRectSelectBeanVector(const RRtcModeRectSelect &displaced)
        ZQ_REQUIRES(m_lock);
    void createBindResult() ZQ_REQUIRES(m_lock);
    void updateBindToCache() ZQ_REQUIRES(m_lock);
    bool haveChanged(const std::vector<RRtcModeRectSelect> &newBeans,
                     const std::vector<RRtcModeRectSelect> &oldBeans) ZQ_REQUIRES(m_lock);
    void updateSelectRequest() ZQ_REQUIRES(m_lock);
    void updateSdkSelect() ZQ_REQUIRES(m_lock);
    bool selectVideoSdk(Requests requests) ZQ_REQUIRES(m_lock);
    // Whether this terminal is of the special kind that asks for no
    // streams, from the cycle's read of its state (not a copy of it per
    // call).
    bool ownIsSpecial(RRazUvodaCache *c) ZQ_REQUIRES(m_lock);
    // A terminal's state as this cycle first read it: the steps of one
    // cycle ask for the same terminals again and again.
    const Zq::RRazUvodaItemState &cycleTermState(RRazUvodaCache *c, std::uint32_t terId)
        ZQ_REQUIRES(m_lock);
    // Nobody is online: as this cycle's binding read it, else read now.
    bool noneOnline(RRazUvodaCache *c) ZQ_REQUIRES(m_lock);
    void sendLayoutMessage(bool force = false) ZQ_REQUIRES(m_lock);
    void pushLayoutList(bool force) ZQ_REQUIRES(m_lock);
    // The nickname layout of one display mode, once per change.
    void sendNicknameMessage(Zq::eRtcMode mode) ZQ_REQUIRES(m_lock);
    void speechsendMessage() ZQ_REQUIRES(m_lock);
    void updateSpeechState() ZQ_REQUIRES(m_lock);
    // Drops the items shown longer than the limit (and, with a shown list
    // to check, those the cache no longer shows); true when one went.
    bool expireSpeechItems(const std::list<Zq::RRazUvodaItemState> *shown) ZQ_REQUIRES(m_lock);
    void addSpeechItems(const std::list<Zq::RRazUvodaItemState> &waiting) ZQ_REQUIRES(m_lock);
    RTermSrcId roleSource(Zq::eTerminalType role) const;
    void writeLine(const std::string &line);
    // "step:<step>" of a poll list issued anew.
    void writeStepLog(int step);
    // One line per source: the time, terminal and source ids, nickname.
    void writeLog(const std::list<RTermSrcId> &sources);

    RClock &m_clock;
    RequestSink m_sink;

    // The selection thread: made by the constructor, freed by the
    // destructor after it has been joined; m_end tells its loop to finish.
    std::unique_ptr<RThreadWrapper> m_selectThread;
    std::atomic<bool> m_end{false};
    std::atomic<bool> m_threadStarted{false};
    // The forwarding thread: made with the selection thread, started by
    // the first stream sets of a 4K setup, ended and joined with it.
    std::unique_ptr<RThreadWrapper> m_transThread;
    std::atomic<bool> m_transStarted{false};
    RStopSignal m_transWake;
    // Cuts a pause short (a stop, the end).
    RStopSignal m_wake;

    std::atomic<bool> m_running{false};
    std::atomic<bool> m_inMeeting{false};
    std::atomic<int> m_interval{200};
    std::atomic<int> m_leaves{0};
    // A stop asked for a leave the cycle has not carried out yet.
    RMutex m_leaveLock;
    std::condition_variable m_leaveDone;
    bool m_leaveRequested ZQ_GUARDED_BY(m_leaveLock) = false;

    mutable RMutex m_engineOrder ZQ_ACQUIRED_BEFORE(m_lock);
    mutable RRecursiveMutex m_lock;
    // Counts the changes the seam's callers make to what a cycle reads
    // (every lock they take through RRevisionLocker).
    RRevision m_inputs{0};
    // What the last cycle that needs no repeat read: the change counts of
    // the cache and of the seam's callers, the activity, and when its first
    // polled rectangle rotates. Until one of them moves, a cycle would send
    // and store what that one did, and ends at once.
    struct SteadyMark
    {
        std::uint64_t cache = 0;
        std::uint64_t inputs = 0;
        int activity = 0;
        std::optional<std::int64_t> pollDue;
    };
    std::optional<SteadyMark> m_steady ZQ_GUARDED_BY(m_lock);
    // Whether the last binding left terminals waiting for a polled rectangle.
    bool m_cycleWaiting ZQ_GUARDED_BY(m_lock) = false;
    bool steadySince(std::uint64_t cacheSeen, std::uint64_t inputsSeen, int activity)
        ZQ_REQUIRES(m_lock);
    void markSteady(RRazUvodaCache *c, std::uint64_t cacheSeen, std::uint64_t inputsSeen,
                    int activity) ZQ_REQUIRES(m_lock);
    // Prepared by the cycle under the lock, made by callEngine after it.
    std::optional<EngineCall> m_engineCall ZQ_GUARDED_BY(m_lock);
    std::uint32_t m_oldProjectId ZQ_GUARDED_BY(m_lock) = 0;
    bool m_sendMessageFlag ZQ_GUARDED_BY(m_lock) = false;
    RTermSrcId m_oldSpeakerId ZQ_GUARDED_BY(m_lock);
    RTermSrcId m_destSpeakId ZQ_GUARDED_BY(m_lock);
    RTermSrcId m_speakerId ZQ_GUARDED_BY(m_lock);
    std::list<RTermSrcId> m_fixedTermIds ZQ_GUARDED_BY(m_lock);
    std::list<RTermSrcId> m_lockTermIds ZQ_GUARDED_BY(m_lock);
    // The members called in the running roll call, in the order they were
    // first called: a member by its user id, with the terminal and video it
    // had when last seen (a terminal id may go to another member later).
    struct RollCallEntry
    {
        int suid = 0;
        std::uint32_t terId = 0;
        int videoId = 0;
    };
    std::vector<RollCallEntry> m_rollCallMap ZQ_GUARDED_BY(m_lock);
    RSelectVideoOptions m_options ZQ_GUARDED_BY(m_lock);
    bool m_speakDelay ZQ_GUARDED_BY(m_lock) = false;
    bool m_replayWait ZQ_GUARDED_BY(m_lock) = false;
    std::int64_t m_speakElapsed ZQ_GUARDED_BY(m_lock) = 0;
    std::int64_t m_speakBgnElapsed ZQ_GUARDED_BY(m_lock) = 0;
    // A list of terminal sources with a stamp that every write renews
    // (from one counter for all such lists): what a cycle makes from the
    // list is kept and made again only once the stamp moved.
    class StampedTerms
    {
    public:
        const std::list<RTermSrcId> &read() const { return m_list; }
        // The list to change; its stamp is renewed first.
        std::list<RTermSrcId> &write()
        {
            m_stamp = nextStamp();
            return m_list;
        }
        std::uint64_t stamp() const { return m_stamp; }
        static std::uint64_t nextStamp();

    private:
        std::list<RTermSrcId> m_list;
        std::uint64_t m_stamp = nextStamp();
    };
    StampedTerms m_pollTermIds ZQ_GUARDED_BY(m_lock);
    // What the waiting list's step last saw and left (the ids of its
    // candidates and of the list, the two speakers): the next one with the
    // same has nothing to do. Not valid after a speaker swap.
    struct WaitSeen
    {
        std::vector<std::pair<std::uint32_t, int>> candidates;
        std::vector<std::pair<std::uint32_t, int>> waiting;
        RTermSrcId oldSpeaker;
        RTermSrcId speaker;
        // The stamps of the binding's candidates and of the waiting list
        // those copies were last made of or compared with (0: none).
        std::uint64_t candidatesStamp = 0;
        std::uint64_t waitingStamp = 0;
        bool valid = false;
    };
    WaitSeen m_waitSeen ZQ_GUARDED_BY(m_lock);
    std::list<RTermSrcId> m_selectTermIds ZQ_GUARDED_BY(m_lock);
    std::vector<RRtcModeRectSelect> m_mode_rect_select_beans ZQ_GUARDED_BY(m_lock);
    std::vector<RRtcModeRectSelect> m_replaceRectSelectBeans ZQ_GUARDED_BY(m_lock);
    std::map<Zq::eRtcMode, RRtcModeRenderBean> m_mode_render_beans ZQ_GUARDED_BY(m_lock);
    // The (mode, rectangle) list the render beans were last made of.
    std::optional<std::vector<std::pair<Zq::eRtcMode, int>>>
        m_renderBeanRects ZQ_GUARDED_BY(m_lock);
    // Per entry of that list, the source and rectangle state inserted for
    // it last (only valid together with m_renderBeanRects).
    std::vector<std::pair<RTermSrcId, int>> m_renderBeanInserted ZQ_GUARDED_BY(m_lock);
    VimoroRtc::RequestVideoParam m_localSelectParam ZQ_GUARDED_BY(m_lock);
    VimoroRtc::RequestVideoParam m_localSelectParam2 ZQ_GUARDED_BY(m_lock);
    Requests m_selectParams ZQ_GUARDED_BY(m_lock);
    // The suid each subscribed source was subscribed under.
    std::map<RTermSrcId, int> m_subscribedSuids ZQ_GUARDED_BY(m_lock);
    std::map<Zq::eRtcMode, int> m_localVideoTypes ZQ_GUARDED_BY(m_lock);
    std::map<Zq::eRtcMode, int> m_oldLocalVideoTypes ZQ_GUARDED_BY(m_lock);
    // The waiting speaker change reached the new speaker's stream.
    bool m_speakerReplay ZQ_GUARDED_BY(m_lock) = false;
    // The modes that wanted streams in the last cycle.
    std::set<Zq::eRtcMode> m_wantedModes ZQ_GUARDED_BY(m_lock);
    // The per-mode wanted streams a cycle gathers, kept for their entries,
    // and the entries taken out of the maps of the last cycle.
    ModeSelections m_wantedWork ZQ_GUARDED_BY(m_lock);
    SelectionNodes m_wantedNodes ZQ_GUARDED_BY(m_lock);
    // What the wanted-stream step read and wrote last, for the next one to
    // redo only the rectangles whose inputs changed: per rectangle of the
    // bind result its inputs and the stream it wants; per mode settled what
    // was written (the entries and the stamp the mode had after), and
    // whether the cache holds exactly those entries (names included).
    struct WantedRow
    {
        Zq::eRtcMode mode = -1;
        int rectId = 0;
        RTermSrcId bound;
        int rectState = 0;
        RRect rect;
        std::uint32_t replaceTerId = 0;
        bool delay = false;
        bool fit = true;
        std::uint64_t stateStamp = 0;
        // The rectangle wants a stream of its mode (the gathering takes it).
        bool wants = false;
        RRazUvodaSelectBean wanted;
    };
    struct WantedMode
    {
        RVideoTable::Selections next;
        std::uint64_t stamp = 0;
        bool exact = false;
    };
    struct WantedKept
    {
        bool valid = false;
        RTermSrcId own;
        bool noProjector = false;
        int maxLevel = 0;
        RTermSrcId speaker;
        RTermSrcId oldSpeaker;
        std::vector<WantedRow> rows;
        std::set<Zq::eRtcMode> settled;
        std::map<Zq::eRtcMode, WantedMode> modes;
    };
    WantedKept m_wantedKept ZQ_GUARDED_BY(m_lock);
    // The working lists of one cycle's changed wanted streams, emptied at
    // its start and kept for their storage: the modes wanting streams, the
    // settled modes, the entries touched, and the (terminal, source) ids of
    // the sources seen listed so far, which are looked up once per entry of
    // every settled mode.
    struct WantedScratch
    {
        std::vector<Zq::eRtcMode> wantedModes;
        std::vector<Zq::eRtcMode> settled;
        std::vector<std::pair<Zq::eRtcMode, RTermSrcId>> dirty;
        std::vector<std::pair<std::uint32_t, int>> listed;
        std::list<Zq::eRtcMode> shown;
        // A changed mode's entries, in one patch of the cache: the first
        // `patches` of the list (each keeps its storage), in mode order.
        struct ModePatch
        {
            Zq::eRtcMode mode = 0;
            // Other than in names: the mode is written.
            bool differs = false;
            std::vector<RVideoTable::Change> changes;
        };
        std::vector<ModePatch> patchList;
        std::size_t patches = 0;
        // The network screens' modes written, with their stamps after.
        std::vector<std::pair<Zq::eRtcMode, std::uint64_t>> written;
    };
    WantedScratch m_wantedScratch ZQ_GUARDED_BY(m_lock);
    // The engine step's sorted seen sources and what it found of each
    // current selection under the video table's lock, kept for their
    // storage.
    struct SeenLook
    {
        bool seen = false;
        bool content = false;
        bool goes = false;
        VimoroRtc::RequestVideoParam request;
    };
    // A seen source's ids and its place in m_selectTermIds.
    struct SeenId
    {
        std::uint32_t terId = 0;
        int srcId = 0;
        std::size_t at = 0;
    };
    std::vector<SeenId> m_cycleSeenIds ZQ_GUARDED_BY(m_lock);
    std::vector<SeenLook> m_cycleSeenLooks ZQ_GUARDED_BY(m_lock);
    // Per seen source (in m_selectTermIds' order): whether the engine's
    // current selections hold it, as the visit of them found.
    std::vector<char> m_cycleSeenCurrent ZQ_GUARDED_BY(m_lock);
    // The inputs of one rectangle's wanted stream, its stream made anew
    // only when they changed since `row` was made.
    // When it changed, the (mode, source) entry it wanted before goes into
    // `dirty`.
    using WantedEntries = std::vector<std::pair<Zq::eRtcMode, RTermSrcId>>;
    void makeWantedRow(const RRtcModeRectSelect &r, WantedRow &row, bool &changed,
                       std::uint32_t projector, std::uint32_t ownTerId,
                       WantedEntries *dirty = nullptr) ZQ_REQUIRES(m_lock);
    // The cycle's wanted streams from the rectangles that changed only;
    // false, with nothing handed on, when what was kept does not allow it
    // (the caller then works them out whole; `rowsCurrent` tells whether
    // the kept rows were made this cycle, under this cycle's conditions).
    bool updateChangedSelectRequest(RRazUvodaCache *c, const RTermSrcId &own,
                                    std::uint32_t projector, bool &rowsCurrent) ZQ_REQUIRES(m_lock);
    // What the cycle reads of the cache's selections, written over the
    // storage of the last cycle's reads (the selection thread's, under the
    // lock): the modes' selections before the cycle stores its own, the
    // engine's current selections.
    ModeSelections m_selectionsBefore ZQ_GUARDED_BY(m_lock);
    RVideoTable::Selections m_currentSelections ZQ_GUARDED_BY(m_lock);
    // The stamps those copies were read at (RVideoTable::readSelecteds).
    std::map<Zq::eRtcMode, std::uint64_t> m_selectionsBeforeStamps ZQ_GUARDED_BY(m_lock);
    std::uint64_t m_currentSelectionsStamp ZQ_GUARDED_BY(m_lock) = 0;
    std::map<int, bool> m_modeInitFinished ZQ_GUARDED_BY(m_lock);
    slothjson::RScreens_t m_netScreens ZQ_GUARDED_BY(m_lock);
    TransTable m_termIps ZQ_GUARDED_BY(m_lock);
    std::list<slothjson::RSDKTransOptions_t> m_transOptions ZQ_GUARDED_BY(m_lock);
    // The screen addresses refused so far, each logged once.
    std::set<std::string> m_rejectedIps ZQ_GUARDED_BY(m_lock);
    StreamSets m_selectStreams ZQ_GUARDED_BY(m_lock);
    ModeSelections m_changedModeSelects ZQ_GUARDED_BY(m_lock);
    bool m_modeSelectChanged ZQ_GUARDED_BY(m_lock) = false;
    bool m_receiveParamsChanged ZQ_GUARDED_BY(m_lock) = false;
    bool m_extrlExchanging ZQ_GUARDED_BY(m_lock) = false;
    bool m_extrlExchangeFinished ZQ_GUARDED_BY(m_lock) = false;
    // The forwarding thread's tables: pending acknowledgements and what
    // was handed on.
    AckTable m_ackSelectParams ZQ_GUARDED_BY(m_lock);
    AckTable m_ackTransScreens ZQ_GUARDED_BY(m_lock);
    Requests m_sdkParams ZQ_GUARDED_BY(m_lock);
    NetScreens m_sdkTrans ZQ_GUARDED_BY(m_lock);
    ScreenSink m_screenSink ZQ_GUARDED_BY(m_lock);
    std::map<int, bool> m_modeFirstConnect ZQ_GUARDED_BY(m_lock);
    int m_oldSpeakerModeId ZQ_GUARDED_BY(m_lock) = -1;
    std::vector<RRtcAppSpeechItemShow> m_select_speech_show_beans ZQ_GUARDED_BY(m_lock);
    // The layout list pushed last with its text, the list the next push
    // builds over, and the nickname layout pushed last.
    RLayoutListText m_layoutText ZQ_GUARDED_BY(m_lock);
    // The bind result a cycle started from (runCycle's own, kept for its
    // storage).
    Beans m_cycleOldBeans ZQ_GUARDED_BY(m_lock);
    // The shown rectangles in binding order as the binding read them last,
    // with the layout table's change count they were read at: read again
    // only once the table changed.
    std::vector<RRtcModeRectSelect> m_shownRects ZQ_GUARDED_BY(m_lock);
    // m_shownRects by (mode, rectangle id, place), sorted; made with it.
    std::vector<std::tuple<Zq::eRtcMode, int, std::size_t>> m_shownIndex ZQ_GUARDED_BY(m_lock);
    // No two of m_shownRects are the same (mode, rectangle id); made with it.
    bool m_shownRectsDistinct ZQ_GUARDED_BY(m_lock) = true;
    // The binding's online list and its candidates, kept for their entries:
    // each cycle's binding writes them over anew.
    std::list<RTermSrcId> m_cycleTerms ZQ_GUARDED_BY(m_lock);
    // The rows m_cycleTerms was written from (only changed rows are read).
    RTerminalTable::SourceRows m_cycleTermRows ZQ_GUARDED_BY(m_lock);
    std::list<RTermSrcId> m_cycleCandidates ZQ_GUARDED_BY(m_lock);
    // What the candidates were made of: the online list unchanged since,
    // the sources taken out of it (bound before the waiting list is
    // chosen), in the order taken; the candidates' stamp (renewed whenever
    // they are made again, from StampedTerms' counter). Not valid after a
    // cycle that filtered them by their states.
    struct CandidatesMade
    {
        std::vector<std::pair<std::uint32_t, int>> taken;
        std::uint64_t stamp = 0;
        bool valid = false;
    };
    CandidatesMade m_candidatesMade ZQ_GUARDED_BY(m_lock);
    // The binding's sources taken out of the candidates this cycle.
    std::vector<std::pair<std::uint32_t, int>> m_cycleTaken ZQ_GUARDED_BY(m_lock);
    // Which shown rectangle this cycle's binding took (1) and the source it
    // binds there, kept for their storage (a source's name keeps its room).
    std::vector<unsigned char> m_cycleBound ZQ_GUARDED_BY(m_lock);
    std::vector<RTermSrcId> m_cycleBinding ZQ_GUARDED_BY(m_lock);
    // The special sources this cycle binds first, with the rectangle state
    // each looks for.
    std::vector<std::pair<RTermSrcId, int>> m_cycleSpecial ZQ_GUARDED_BY(m_lock);
    // Where the rectangles are filled in order: the sources in the order
    // they take them, and the state this cycle gives each shown rectangle
    // (-1: the layout's).
    std::list<RTermSrcId> m_cycleOrder ZQ_GUARDED_BY(m_lock);
    std::list<RTermSrcId> m_cycleFixedShown ZQ_GUARDED_BY(m_lock);
    std::vector<int> m_cycleRectState ZQ_GUARDED_BY(m_lock);
    // Where the rectangles are filled in order: which shown rectangle this
    // cycle shows as a big one (see kBoundBig, kFixedShownBig).
    std::vector<unsigned char> m_cycleBig ZQ_GUARDED_BY(m_lock);
    // The binding's waiting terminals: the waiting list's entries not bound
    // before them, kept across cycles and made again only when the waiting
    // list's stamp or the sources bound before them changed; the entries
    // that a cycle binds are held apart in m_cycleWaitingTaken until it
    // ends, then go back in front. The spare entries are kept for the next
    // making, not freed.
    std::list<RTermSrcId> m_cycleWaitingTerms ZQ_GUARDED_BY(m_lock);
    std::list<RTermSrcId> m_cycleWaitingTaken ZQ_GUARDED_BY(m_lock);
    std::list<RTermSrcId> m_cycleWaitingTermsSpare ZQ_GUARDED_BY(m_lock);
    // The sources bound before the waiting ones, sorted (the binding's), and
    // those the kept waiting terminals were made with, with the waiting
    // list's stamp then (0: nothing kept).
    std::vector<std::pair<std::uint32_t, int>> m_cycleBoundIds ZQ_GUARDED_BY(m_lock);
    std::vector<std::pair<std::uint32_t, int>> m_waitingMadeBound ZQ_GUARDED_BY(m_lock);
    std::uint64_t m_waitingMadeStamp ZQ_GUARDED_BY(m_lock) = 0;
    std::optional<std::uint64_t> m_shownRectsSeen ZQ_GUARDED_BY(m_lock);
    const RRazUvodaCache *m_shownRectsOf ZQ_GUARDED_BY(m_lock) = nullptr;
    // What the layout messages' builds copy out of the cache's tables, kept
    // from cycle to cycle, and the nickname layout built over last time's.
    RLayoutReads m_layoutReads ZQ_GUARDED_BY(m_lock);
    slothjson::LurmontOptions_t m_nicknameBuild ZQ_GUARDED_BY(m_lock);
    slothjson::LurmontOptionsList_t m_layoutBuild ZQ_GUARDED_BY(m_lock);
    // Whether the layout text's last list is m_layoutBuild as the last
    // build left it (written, or found equal): the next build's changes
    // then tell the text which rectangles to read.
    bool m_layoutLastIsBuild ZQ_GUARDED_BY(m_lock) = false;
    std::optional<slothjson::LurmontOptions_t> m_lastNickname ZQ_GUARDED_BY(m_lock);
    bool m_layoutSent ZQ_GUARDED_BY(m_lock) = false;
    // Whether the online list the binding of the running cycle read was
    // empty; unset outside a cycle.
    std::optional<bool> m_cycleNoneOnline ZQ_GUARDED_BY(m_lock);
    // The terminal states the cycles read (cycleTermState), each with the
    // cycle that last asked for it, the cycle it was last read in and the
    // stamp of the table's row it is a copy of: an entry of an earlier cycle
    // is read again, copied only when its row changed since (over its own
    // storage).
    struct CycleState
    {
        Zq::RRazUvodaItemState state;
        std::uint64_t cycle = 0;
        std::uint64_t read = 0;
        std::uint64_t stamp = 0;
    };
    std::unordered_map<std::uint32_t, CycleState> m_cycleStates ZQ_GUARDED_BY(m_lock);
    // The states the last cycle asked for, read again at a cycle's start
    // all under one lock of the terminal table (the list kept for its
    // storage): a cycle mostly asks for the terminals the one before did.
    std::vector<RTerminalTable::StampedRead> m_cycleStateReads ZQ_GUARDED_BY(m_lock);
    void readLastCycleStates(RRazUvodaCache *c) ZQ_REQUIRES(m_lock);
    // Which cycle is running; counted on at each cycle's start and end.
    std::uint64_t m_cycleStamp ZQ_GUARDED_BY(m_lock) = 1;
    // Drops the entries of terminals no cycle asked for lately.
    void forgetOldCycleStates() ZQ_REQUIRES(m_lock);
    int m_maxSelectLevel ZQ_GUARDED_BY(m_lock) = 14;
    bool m_firstRound ZQ_GUARDED_BY(m_lock) = true;
    int m_placeHolderState ZQ_GUARDED_BY(m_lock) = 0;
    // What the selection memory's answer is made of: each entry's mode,
    // rectangle id, terminal and source ids and rectangle state, of the new
    // and of the old bind result; and whether it took the new one as it
    // stood, and rejected it, the last time. With the same again the answer
    // is the same, and is not worked out again.
    struct BindKey
    {
        int mode = 0;
        int rectId = 0;
        std::uint32_t terId = 0;
        int srcId = 0;
        int state = 0;
        bool operator==(const BindKey &o) const
        {
            return mode == o.mode && rectId == o.rectId && terId == o.terId && srcId == o.srcId &&
                   state == o.state;
        }
    };
    struct AsGivenSeen
    {
        std::vector<BindKey> current;
        std::vector<BindKey> old;
        bool placeHolders = false;
        bool asGiven = false;
        bool rejected = false;
    };
    AsGivenSeen m_asGivenSeen ZQ_GUARDED_BY(m_lock);
    // Whether `seen` holds the keys of `beans`, in their order; `seen`
    // becomes them.
    static bool sameBindKeys(const Beans &beans, std::vector<BindKey> &seen);
    // What the change test saw last: the speaker and the locked terminal.
    RTermSrcId m_seenSpeaker ZQ_GUARDED_BY(m_lock);
    std::uint32_t m_seenLocked ZQ_GUARDED_BY(m_lock) = 0;

    // Pushes queued under m_lock; one thread at a time delivers them, so
    // they leave in the order they were made.
    RMutex m_outLock;
    std::deque<Push> m_outbox ZQ_GUARDED_BY(m_outLock);
    bool m_delivering ZQ_GUARDED_BY(m_outLock) = false;

    // The step log: opened by the constructor, closed by the destructor;
    // shared with the mode managers that write into it.
    std::shared_ptr<RSelectStepLog> m_stepLog;
};

} // namespace Zq::RRtc
