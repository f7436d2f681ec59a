#pragma once

#include "corvend_export.h"
#include "platform/corelib/RClock.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RStopSignal.h"
#include "platform/corelib/RThreadAnnotations.h"
#include "rtcbusiness/shared/cache/RTermSrcId.h"
#include "rtcbusiness/shared/layout/RRtcLayoutTypes.h"
#include "rtcbusiness/shared/layout/RRtcModeRectSelect.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zq {
class RThreadWrapper;
}

namespace Zq::RRtc {

class RRazUvodaCache;
class RRtcMasterControl;

// A terminal source with the conference role the diagnostic gives it (10:
// none).
struct RTerminalInfo
{
    RTermSrcId termId;
    int type = 10;
};

// A diagnostic of the binding of terminals to rectangles. Once started, its
// first pass with shown rectangles replaces the other terminals of its cache
// by three test terminals, walks every combination of terminals and roles
// (sharer, lock, speaker, none; each of the first three held by one terminal
// at most), writes each into the cache and appends the combination, the
// waiting terminals, the speaker history, the shown rectangles and the bind
// result to "bind.txt" in the log folder. The next pass stops it.
//
// It rewrites the terminals and roles of the cache it is given, so it is
// given a cache of its own, never the one of a running conference: nothing
// in the program makes one.
//
// Threads: the pass runs on "RSelectVideoTestThread" (or on the caller of
// runPass); start, stop, isRunning and the counts come from any thread. One
// pass runs at a time (m_passLock, which only passes and the destructor
// take); the counts and flags others read are atomic, so a reader never
// waits for a pass and its cache calls and file writes.
class CORVEND_EXPORT RSelectVideoTestThread
{
public:
    struct RTestLogData
    {
        std::list<RTerminalInfo> terminals;
        std::list<RTermSrcId> waitTerminals;
        std::list<RTermSrcId> oldSpeakers;
        std::vector<RRtcModeRectSelect> showRects;
        std::vector<RRtcModeRectSelect> bindResult;
    };

    // Works on the master control's cache (none without one); the clock
    // paces the passes.
    explicit RSelectVideoTestThread(RRtcMasterControl *ctrl, RClock &clock = RClock::system());
    // The same, with the bind log at the given path (the caller's log
    // folder); this object holds the file's only handle.
    RSelectVideoTestThread(RRtcMasterControl *ctrl, std::string filePath,
                           RClock &clock = RClock::system());
    ~RSelectVideoTestThread();
    RSelectVideoTestThread(const RSelectVideoTestThread &) = delete;
    RSelectVideoTestThread &operator=(const RSelectVideoTestThread &) = delete;

    // Arms the pass and starts the thread. Always 0.
    int start() ZQ_EXCLUDES(m_threadLock);
    // Disarms the pass; the thread goes on to its next pass. Always 0.
    int stop();
    bool isRunning() const { return m_running.load(); }
    void setRunning();
    void setCache(RRazUvodaCache *cache) { m_cache.store(cache); }
    void refreshRects(int) {}
    int interval() const { return m_interval.load(); }
    void setInterval(int ms) { m_interval.store(ms); }

    // One pass without its pause; false once the test is done (the thread
    // then ends).
    bool runPass() ZQ_EXCLUDES(m_passLock);

    // What the passes left behind.
    int termCount() const { return m_termCount.load(); }
    // The combinations written so far by the last pass that ran the test.
    int bindCount() const { return m_bindCount.load(); }
    const std::string &filePath() const { return m_filePath; }
    // Whether the bind log could be opened.
    bool hasFile() const { return m_fileOpen.load(); }
    // The role name written to the file, UTF-8.
    static std::string convertTypeToString(int type);
    // Every choice of `count` of `n` positions, each in ascending order, in
    // the order a search that first takes a position, then leaves it out,
    // completes them.
    static std::vector<std::vector<std::size_t>> choose(std::size_t n, std::size_t count);

private:
    static bool selectVideoTestThreadProc(void *obj);
    bool threadBody();
    void refreshTerms(RRazUvodaCache &cache, int count) ZQ_REQUIRES(m_passLock);
    void bindTerminalState(RRazUvodaCache &cache, std::list<RTermSrcId> sources,
                           std::list<int> types, std::list<RTerminalInfo> &infos)
        ZQ_REQUIRES(m_passLock);
    void writeBindLog(const RTestLogData &data) ZQ_REQUIRES(m_passLock);
    void printRModeRectSelectBeanToFile(const std::vector<RRtcModeRectSelect> &beans,
                                        const std::string &title) ZQ_REQUIRES(m_passLock);
    void writeText(const std::string &utf8) ZQ_REQUIRES(m_passLock);
    static void printTermList(const std::list<RTermSrcId> &list, const std::string &title);

    RClock &m_clock;
    std::atomic<RRazUvodaCache *> m_cache{nullptr};
    std::atomic<bool> m_running{false};
    std::atomic<int> m_interval{10000};
    std::atomic<bool> m_end{false};
    RStopSignal m_wake;
    // Starting and ending the thread object.
    RMutex m_threadLock;
    std::unique_ptr<RThreadWrapper> m_thread ZQ_GUARDED_BY(m_threadLock);
    const std::list<int> m_termTypes{0, 1, 3, 10};
    const std::string m_filePath;

    RMutex m_passLock;
    std::list<RTermSrcId> m_termList ZQ_GUARDED_BY(m_passLock);
    std::map<int, RTermSrcId> m_indexMap ZQ_GUARDED_BY(m_passLock);
    std::vector<RRtcModeRectSelect> m_modeRects ZQ_GUARDED_BY(m_passLock);
    std::uint32_t m_localTermId ZQ_GUARDED_BY(m_passLock) = 0;
    int m_rectCount ZQ_GUARDED_BY(m_passLock) = 0;
    std::atomic<int> m_bindCount{0};
    std::atomic<int> m_termCount{0};
    std::FILE *m_file ZQ_GUARDED_BY(m_passLock) = nullptr;
    // Set by the constructor only, before any other thread sees the object.
    std::atomic<bool> m_fileOpen{false};
};

} // namespace Zq::RRtc
