#include "platform/corelib/RLog.h"

#include "platform/corelib/RDir.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RRollingFileSink.h"

#include "platform/corelib/private/RTraceLayout.h"
#include "platform/corelib/private/RTraceQueue.h"

#include <spdlog/details/os.h>
#include <spdlog/sinks/sink.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <new>
#include <pthread.h>
#include <sys/syscall.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace Zq {

std::atomic<int> RLog::s_level{2};

namespace {

// Defaults of the sink until CreateTraceCache sets its own limits.
constexpr std::uint64_t kDefaultSize = 200000000;
constexpr std::uint32_t kDefaultCount = 2;

// Lines the queue holds before a caller waits for the writer thread (8 MB
// of slots). Room for several milliseconds of a tight loop of lines beyond
// the writer's wake (below): on a loaded machine the woken writer may wait
// that long for a processor, and with a quarter of this a logging thread
// found the ring full and slept for room on most such wakes (measured: a
// logged state change's time about a third less).
constexpr std::size_t kQueueLines = 32768;
// The writer is woken at every this many lines (and for every warning);
// once it has caught up it sleeps, lines waiting or not, until the next wake
// or its timer. Lines taken in large batches cost their callers much less
// than lines taken as they come, each of which moved its slot's lines
// between the caller's core and the writer's while the caller was still
// filling the next (measured: a logged state change about a fifth cheaper);
// an eighth of the ring leaves the rest for the time the writer takes to run.
constexpr std::size_t kWakeEvery = 4096;
// How long written lines may wait in the file's buffer, and the writer's
// timer.
constexpr std::chrono::milliseconds kFlushEvery{200};
// How long flush, quit and the end of the process wait for the writer.
constexpr std::chrono::seconds kDrainWait{5};
// Lines the writer takes before it hands them to the file and frees room.
constexpr std::size_t kTakeAtOnce = 1024;

// How lines reach the file. Set once, never back.
enum Mode : int {
    kQueued = 0,  // through the queue and the writer thread
    kExiting = 1, // the end of the process began: each line at once
    kForked = 2,  // a forked child, without the writer thread: each line at once
};
std::atomic<int> g_mode{kQueued};

// The queue, made with the writer thread on the first set-up, and kept for
// the life of the process (the writer and the crash handler use it to the end).
std::atomic<RTraceQueue *> g_queue{nullptr};

// The open sink for the crash handler, which may take no lock.
std::atomic<RRollingFileSink *> g_crashSink{nullptr};

bool writeNowMode(int mode)
{
    return mode != kQueued;
}

// The logger's one sink: hands each line to the queue, bound for its file
// sink. Closed by quit, after which its lines are dropped.
class TraceChannel final : public spdlog::sinks::sink
{
public:
    explicit TraceChannel(std::shared_ptr<RRollingFileSink> file)
        : m_file(std::move(file))
    {}

    // `text` is the line, or with `render` the bytes it turns into the line.
    void hand(spdlog::level::level_enum level, std::uint64_t stamp, std::size_t threadId,
              spdlog::string_view_t text, RTraceQueue::Render render = nullptr)
    {
        if (!m_open.load(std::memory_order_acquire))
            return;
        const int mode = g_mode.load(std::memory_order_acquire);
        RTraceQueue *queue = g_queue.load(std::memory_order_acquire);
        if (!writeNowMode(mode) && queue) {
            queue->push(m_file.get(), level, stamp, threadId, text, render);
            return;
        }
        writeNow(mode, queue, level, threadId, text, render);
    }

    // Written here and now: a packed line is formatted by its caller, and
    // the line is stamped with the time it came. Out of line, so that the
    // queued path above is inlined where lines are handed over.
    __attribute__((noinline)) void writeNow(int mode, RTraceQueue *queue,
                                            spdlog::level::level_enum level, std::size_t threadId,
                                            spdlog::string_view_t text, RTraceQueue::Render render)
    {
        const spdlog::log_clock::time_point time = spdlog::log_clock::now();
        fmt::memory_buffer rendered;
        if (render) {
            if (!render(text.data(), text.size(), rendered))
                return;
            text = spdlog::string_view_t(rendered.data(), rendered.size());
        }
        // After the end began, the writer may still hold lines of this
        // process: they go first, so that a thread's lines keep their order.
        if (mode == kExiting && queue && queue->flushed() < queue->handed())
            queue->waitFlushed(queue->handed(), kDrainWait);
        spdlog::details::log_msg msg(spdlog::string_view_t("rtrace"), level, text);
        msg.time = time;
        msg.thread_id = threadId;
        m_file->log(msg);
        m_file->flush();
    }

    void releaseReserved() { m_file->releaseReserved(); }

    // A holder of the logger calling it directly.
    void log(const spdlog::details::log_msg &msg) override
    {
        // Stamped again: spdlog took the message's time a moment ago, and a
        // queued line carries a stamp, not a time.
        hand(msg.level, RTraceStamp::now(), msg.thread_id, msg.payload);
    }

    // Waits (bounded) until every line handed over so far is in the file.
    void flush() override { drain(); }

    // True when every line reached the file in time; `lost` (when given) is
    // set when the file sink dropped a line since the last drain, which then
    // counts as not reached either. With `keepMark` the sink's mark of a
    // dropped line stays for the next caller that asks (flush,
    // currentLogFile): a drain on the way to something else reports to
    // nobody.
    bool drain(bool *lost = nullptr, bool keepMark = false)
    {
        bool reached = true;
        RTraceQueue *queue = g_queue.load(std::memory_order_acquire);
        if (queue && g_mode.load(std::memory_order_acquire) != kForked)
            reached = queue->waitFlushed(queue->handed(), kDrainWait);
        m_file->flush();
        const bool dropped = keepMark ? m_file->hasLost() : m_file->takeLost();
        if (lost)
            *lost = dropped;
        return reached && !dropped;
    }

    // The layout is the file sink's own.
    void set_pattern(const std::string &) override {}
    void set_formatter(std::unique_ptr<spdlog::formatter>) override {}

    void close() noexcept { m_open.store(false, std::memory_order_release); }

    RRollingFileSink &file() const noexcept { return *m_file; }

private:
    const std::shared_ptr<RRollingFileSink> m_file;
    std::atomic<bool> m_open{true};
};

// Knows its channel, so that a line of the current logger goes straight to
// the queue without spdlog's message on the way.
class TraceLogger final : public spdlog::logger
{
public:
    explicit TraceLogger(const std::shared_ptr<TraceChannel> &channel)
        : spdlog::logger("rtrace", channel)
        , m_channel(channel.get())
    {}

    TraceChannel &channel() const noexcept { return *m_channel; }

private:
    TraceChannel *const m_channel;
};

// The logger rtraceLog uses now, or null. Every logger made is kept in the
// state for the life of the process, so this pointer never dangles.
std::atomic<TraceLogger *> g_current{nullptr};

// Set up and torn down from any thread while others log.
struct LogState
{
    RMutex mutex;
    std::shared_ptr<RRollingFileSink> sink ZQ_GUARDED_BY(mutex);
    std::shared_ptr<TraceChannel> channel ZQ_GUARDED_BY(mutex); // over `sink`
    std::string folder ZQ_GUARDED_BY(mutex);
    // Every logger handed out so far: traceLogger's pointers own nothing
    // (copying them costs no shared count), so a logger held across a
    // re-init or quit lives on here.
    std::vector<std::shared_ptr<TraceLogger>> loggers ZQ_GUARDED_BY(mutex);
    bool writerStarted ZQ_GUARDED_BY(mutex) = false;
};

// The calling thread's id once asked for, 0 before (see callerThreadId).
thread_local std::size_t t_callerThreadId __attribute__((tls_model("initial-exec"))) = 0;

void prepareFork();
void afterForkParent();
void giveWriterTextCache();
void afterForkChild();

LogState &state()
{
    static LogState *s = [] {
        auto *made = new LogState; // outlives every static destructor that may log
        ::pthread_atfork(&prepareFork, &afterForkParent, &afterForkChild);
        return made;
    }();
    return *s;
}

// The state and the sink are held across fork, so that the child's copies
// are whole.
void prepareFork() ZQ_NO_THREAD_SAFETY_ANALYSIS
{
    LogState &s = state();
    s.mutex.lock();
    if (s.sink)
        s.sink->lockForFork();
}

void afterForkParent() ZQ_NO_THREAD_SAFETY_ANALYSIS
{
    LogState &s = state();
    if (s.sink)
        s.sink->unlockAfterFork();
    s.mutex.unlock();
}

void afterForkChild() ZQ_NO_THREAD_SAFETY_ANALYSIS
{
    // The writer thread is the parent's, and so is what waits in the queue.
    g_mode.store(kForked, std::memory_order_release);
    // The forking thread's id is the parent's; the child's one thread has an
    // id of its own, asked for again with its first line.
    t_callerThreadId = 0;
    LogState &s = state();
    if (s.sink)
        s.sink->unlockInForkedChild();
    s.mutex.unlock();
}

// The calling thread's id as the trace line shows it (the kernel's, the
// number spdlog shows too). Kept here rather than asked of spdlog for every
// line: its copy sits in another shared library and costs a TLS lookup call
// each time, while initial-exec storage of this library is one load; and
// spdlog's copy, never cleared, still holds the parent's id in a forked
// child. This library is linked in, never loaded late, so its few bytes fit
// the static TLS block.
std::size_t callerThreadId() noexcept
{
    if (t_callerThreadId == 0)
        t_callerThreadId = static_cast<std::size_t>(::syscall(SYS_gettid));
    return t_callerThreadId;
}

int clampLevel(int level)
{
    return level < 0 ? 0 : (level > 6 ? 6 : level);
}

// The writer thread's side: lines taken from the queue are laid out into
// one buffer and handed to their file sink in batches. The object and all it
// holds belong to the writer thread alone.
class Writer
{
public:
    explicit Writer(RTraceQueue &queue)
        : m_queue(queue)
    {
        m_batch.reserve(kBuffer + kSlack);
        m_ends.reserve(kMaxLines);
    }

    [[noreturn]] void run()
    {
        auto lastFlush = std::chrono::steady_clock::now();
        int waits = 0; // turns spent on a line still being copied in
        for (;;) {
            bool urgent = false;
            const std::size_t taken = m_queue.take(
                [&](const RTraceQueue::Line &line) {
                    add(line);
                    urgent = urgent || line.level >= spdlog::level::warn;
                },
                kTakeAtOnce);
            // While more lines wait, the batch fills on: a burst reaches the
            // file in batches of kBuffer (add writes a full one out).
            if (taken < kTakeAtOnce)
                writeOut();
            const auto now = std::chrono::steady_clock::now();
            // The request is taken every turn: left standing (behind a
            // warning or an empty turn) it would keep the writer from ever
            // sleeping.
            const bool asked = m_queue.takeFlushRequest();
            if (taken == 0 || urgent || asked || now - lastFlush >= kFlushEvery) {
                writeOut();
                flushFile();
                lastFlush = now;
                m_queue.reportFlushed();
            }
            if (taken == kTakeAtOnce) {
                waits = 0;
                continue;
            }
            if (taken > 0) {
                // Caught up with the callers: the writer waits for the next
                // wake (a batch of lines, a warning, a flush request or the
                // timer) rather than taking each line as it comes, which
                // would pull every slot and the head's line back and forth
                // between its core and the caller's, line by line. The timer
                // ends when the lines written since the last flush are due
                // for the next.
                waits = 0;
                const auto due = std::chrono::duration_cast<std::chrono::milliseconds>(
                    lastFlush + kFlushEvery - now);
                m_queue.sleepUntilWoken(std::max(due, std::chrono::milliseconds(1)));
                continue;
            }
            if (m_queue.pending()) {
                // A line still being copied in; its caller may have lost its
                // processor, so after a while the writer stops spinning.
                if (++waits < 64)
                    std::this_thread::yield();
                else
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                continue;
            }
            waits = 0;
            m_queue.sleep(kFlushEvery);
        }
    }

private:
    // The size a batch of laid-out lines is written out at. The file sink
    // keeps back what lies past the last 256 KiB boundary of the file a
    // batch reaches, a copy of about half of such a boundary whatever the
    // batch's size: a burst written in batches of 1 MiB copies an eighth of
    // its bytes (measured: batches of a take's lines, about 110 KiB, copied
    // nearly all, some 35 instructions a line).
    static constexpr std::size_t kBuffer = 1024 * 1024;
    // Lines a batch holds at most (it is written out at this many): room
    // for them is reserved, so that adding a line never allocates.
    static constexpr std::size_t kMaxLines = kBuffer / 64;

    void add(const RTraceQueue::Line &line) noexcept
    {
        auto *file = static_cast<RRollingFileSink *>(line.target);
        if (file != m_file) {
            writeOut();
            flushFile();
            m_file = file;
        }
        const spdlog::string_view_t text = line.text;
        // A packed line's length is known once it is rendered: the batch
        // goes out before it is full rather than after.
        const std::size_t known = line.render ? 0 : text.size();
        if (m_batch.size() + RTraceLayout::kMaxFrame + known > kBuffer ||
            m_ends.size() == kMaxLines)
            writeOut();
        const std::size_t start = m_batch.size();
        try {
            m_batch.resize(start + RTraceLayout::kMaxFrame + known);
            const std::size_t head =
                m_layout.writeHead(m_batch.data() + start, line.time, line.level, line.threadId);
            if (line.render) {
                // Rendered straight after its start, not copied there.
                m_batch.resize(start + head);
                if (!line.render(text.data(), text.size(), m_batch)) {
                    m_batch.resize(start);
                    return;
                }
                m_batch.push_back('\n');
            } else {
                char *p = m_batch.data() + start + head;
                std::memcpy(p, text.data(), text.size());
                p[text.size()] = '\n';
                m_batch.resize(start + head + text.size() + 1);
            }
        } catch (...) {
            m_batch.resize(start); // no memory for the line: it is lost, not the writer
            return;
        }
        m_ends.push_back(static_cast<std::uint32_t>(m_batch.size())); // reserved: see kMaxLines
    }

    void writeOut() noexcept
    {
        if (m_ends.empty())
            return;
        try {
            m_file->writeLines(m_batch.data(), m_ends.data(), m_ends.size());
        } catch (...) {
        }
        m_dirty = true;
        m_batch.clear();
        m_ends.clear();
        if (m_batch.capacity() > 4 * kBuffer) {
            // Grown for one very long line: back to the usual size.
            try {
                fmt::memory_buffer usual;
                usual.reserve(kBuffer + kSlack);
                m_batch = std::move(usual);
            } catch (...) {
            }
        }
    }

    void flushFile() noexcept
    {
        if (!m_dirty)
            return;
        try {
            m_file->flush();
        } catch (...) {
        }
        m_dirty = false;
    }

    // Room past kBuffer for the line that fills a batch.
    static constexpr std::size_t kSlack = 16 * 1024;

    RTraceQueue &m_queue;
    RTraceLayout m_layout;
    // The laid-out lines of the batch, m_ends where each ends; grown for a
    // line longer than it.
    fmt::memory_buffer m_batch;
    std::vector<std::uint32_t> m_ends;
    RRollingFileSink *m_file = nullptr; // the sink of the lines in m_data
    bool m_dirty = false;
};

// The writer runs with the scheduler's defaults. On a loaded machine a
// logging thread loses processor time to it through the process's share of
// the machine, not through the writer's wakes: the process's threads make
// one scheduling group (its session's), whose weight the writer's running
// and waiting take part of. Measured under load, a batch-policy writer (no
// wake-up preemption) and a writer kept off its waker's processor left the
// caller's wait for a processor as it was; a niced writer fell behind, so
// that callers waited for room in the ring.
void writerLoop(RTraceQueue *queue)
{
    giveWriterTextCache();
    Writer(*queue).run();
}

void drainAtExit();

// Starts the writer thread on the first set-up of this process (none in a
// forked child); caller holds the mutex.
void ensureWriter(LogState &s) ZQ_REQUIRES(s.mutex)
{
    if (s.writerStarted || g_mode.load() == kForked)
        return;
    auto *queue = new RTraceQueue(kQueueLines, kWakeEvery); // kept to the end, see g_queue
    std::thread(&writerLoop, queue).detach();
    g_queue.store(queue, std::memory_order_release);
    s.writerStarted = true;
    static const bool atExit = std::atexit(&drainAtExit) == 0;
    (void)atExit;
}

// Creates a new logger object over the state's channel; caller holds the mutex.
void makeLogger(LogState &s) ZQ_REQUIRES(s.mutex)
{
    ensureWriter(s);
    if (!s.channel)
        s.channel = std::make_shared<TraceChannel>(s.sink);
    auto logger = std::make_shared<TraceLogger>(s.channel);
    logger->set_level(static_cast<spdlog::level::level_enum>(RLog::traceLevel()));
    // Warnings and above are flushed by the writer; a flush of the logger
    // itself waits for the file.
    logger->flush_on(spdlog::level::off);
    // The sink never throws; anything else is reported once per occurrence on
    // the diagnostic output rather than thrown back at the caller.
    logger->set_error_handler(
        [](const std::string &msg) { std::cerr << "rtrace logger error: " << msg << std::endl; });
    s.loggers.push_back(logger);
    g_crashSink.store(s.sink.get(), std::memory_order_release);
    g_current.store(logger.get(), std::memory_order_release);
}

// Waits until every line handed over so far is in the file of `channel`.
bool drainChannel(const std::shared_ptr<TraceChannel> &channel)
{
    return channel ? channel->drain() : false;
}

// The same before the sink moves to another folder: a line the old folder
// dropped stays marked for the next flush or currentLogFile to report.
void drainKeepingMark(const std::shared_ptr<TraceChannel> &channel)
{
    if (channel)
        channel->drain(nullptr, true);
}

std::shared_ptr<TraceChannel> currentChannel()
{
    LogState &s = state();
    RMutexLocker lock(s.mutex);
    return s.channel;
}

// The end of the process: what waits in the queue is written, and what
// static destructors log afterwards is written at once.
void drainAtExit()
{
    try {
        if (g_mode.load() != kQueued)
            return;
        const std::shared_ptr<TraceChannel> channel = currentChannel();
        drainChannel(channel);
        g_mode.store(kExiting, std::memory_order_release);
        // The file stays open to the end: its blocks reserved past its end
        // are given back now.
        if (channel)
            channel->releaseReserved();
    } catch (...) {
    }
}

} // namespace

std::shared_ptr<spdlog::logger> RLog::traceLogger()
{
    // No lock and no shared count: the logger lives on in the state.
    TraceLogger *logger = g_current.load(std::memory_order_acquire);
    if (!logger)
        return nullptr;
    return std::shared_ptr<spdlog::logger>(std::shared_ptr<spdlog::logger>(), logger);
}

bool RLog::init(const std::string &folder)
{
    try {
        LogState &s = state();
        RMutexLocker lock(s.mutex);
        if (folder.empty()) {
            // Re-initialise in place: same sink, same file, a fresh logger.
            if (!s.sink)
                return false;
            makeLogger(s);
            return true;
        }
        if (RDir::mkDirsWithMode(folder.c_str(), 0700) != 0)
            return false;
        if (!s.sink) {
            s.sink = std::make_shared<RRollingFileSink>(folder, kDefaultSize, kDefaultCount);
        } else if (s.folder != folder) {
            // Lines of the old folder still queued go to its file.
            drainKeepingMark(s.channel);
            s.sink->configure(folder, kDefaultSize, kDefaultCount);
        }
        s.folder = folder;
        makeLogger(s);
        return true;
    } catch (...) {
        return false;
    }
}

std::string RLog::CreateTraceCache(std::uint32_t size, std::uint32_t count,
                                   const std::string &folder)
{
    try {
        LogState &s = state();
        RMutexLocker lock(s.mutex);
        const std::string target = folder.empty() ? s.folder : folder;
        if (target.empty())
            return std::string();
        if (RDir::mkDirsWithMode(target.c_str(), 0700) != 0)
            return std::string();
        if (!s.sink) {
            s.sink = std::make_shared<RRollingFileSink>(target, size, count);
            s.folder = target;
            makeLogger(s);
        } else {
            if (s.folder != target)
                drainKeepingMark(s.channel);
            s.sink->configure(target, size, count);
            s.folder = target;
            if (!g_current.load())
                makeLogger(s);
        }
        return s.sink->openNow();
    } catch (...) {
        return std::string();
    }
}

void RLog::setTraceLevel(int level)
{
    const int lvl = clampLevel(level);
    // Under the lock, so that a logger made at the same time gets this level.
    LogState &s = state();
    RMutexLocker lock(s.mutex);
    s_level.store(lvl);
    if (TraceLogger *logger = g_current.load(std::memory_order_acquire))
        logger->set_level(static_cast<spdlog::level::level_enum>(lvl));
}

int RLog::traceLevel()
{
    return s_level.load();
}

bool RLog::flush()
{
    try {
        return drainChannel(currentChannel());
    } catch (...) {
        return false;
    }
}

void RLog::post(int level, fmt::string_view text, Render render) noexcept
{
    try {
        // No shared count: every logger lives on in the state.
        TraceLogger *current = g_current.load(std::memory_order_acquire);
        if (!current) {
            reportMissingLogger();
            return;
        }
        // Not toSpdLevel: an exported function is called, never inlined.
        const auto lvl = static_cast<spdlog::level::level_enum>(clampLevel(level));
        if (!current->should_log(lvl))
            return;
        current->channel().hand(lvl, RTraceStamp::now(), callerThreadId(),
                                spdlog::string_view_t(text.data(), text.size()), render);
    } catch (...) {
    }
}

void RLog::flushForCrash() noexcept
{
    // Up to a second for the writer thread (which may be the crashed one).
    RTraceQueue *queue = g_queue.load(std::memory_order_acquire);
    if (queue && g_mode.load() != kForked) {
        const std::uint64_t target = queue->handed();
        queue->requestFlush();
        for (int i = 0; i < 1000 && queue->flushed() < target; ++i) {
            struct timespec ms = {0, 1000000};
            ::nanosleep(&ms, nullptr);
        }
    }
    if (RRollingFileSink *sink = g_crashSink.load(std::memory_order_acquire))
        sink->flushForCrash();
}

const char *RLog::crashLogPath() noexcept
{
    RRollingFileSink *sink = g_crashSink.load(std::memory_order_acquire);
    return sink ? sink->crashPath() : "";
}

void RLog::quit()
{
    try {
        drainKeepingMark(currentChannel());
        LogState &s = state();
        RMutexLocker lock(s.mutex);
        g_current.store(nullptr, std::memory_order_release);
        g_crashSink.store(nullptr, std::memory_order_release);
        // Lines still handed to the channel, or still queued, are dropped
        // from here on: the channel and its file are closed for good.
        if (s.channel)
            s.channel->close();
        bool lost = false;
        if (s.sink) {
            s.sink->close();
            lost = s.sink->takeLost();
        }
        s.channel.reset();
        s.sink.reset();
        s.folder.clear();
        // Nobody can ask flush about this file any more: a line it dropped
        // (or a close that lost what was buffered) is said here.
        if (lost)
            std::cerr << "rtrace logger error: trace lines were lost before quit" << std::endl;
    } catch (...) {
    }
}

std::string RLog::currentLogFile()
{
    try {
        const std::shared_ptr<TraceChannel> channel = currentChannel();
        if (!channel)
            return std::string();
        // A name is only returned when every line handed over so far is in
        // that file: after a dropped line it is not.
        bool lost = false;
        channel->drain(&lost);
        if (lost)
            return std::string();
        return channel->file().currentPath();
    } catch (...) {
        return std::string();
    }
}

void RLog::reportMissingLogger() noexcept
{
    try {
        // A line end without a flush: a write per line was the most a
        // burst of lines cost where no logger was made. The stream is
        // flushed at exit, and by the meeting program before it hands
        // standard output to its frames.
        std::fputs("rtrace logger init failed!\n", stdout);
    } catch (...) {
    }
}

spdlog::level::level_enum RLog::toSpdLevel(int level) noexcept
{
    return static_cast<spdlog::level::level_enum>(clampLevel(level));
}

std::string RLog::formatFailureLine(fmt::string_view text, const char *reason,
                                    const std::string &args) noexcept
{
    try {
        std::string line(text.data(), text.size());
        line += " [log format error: ";
        line += reason ? reason : "unknown";
        line += "; args: ";
        line += args;
        line += "]";
        return line;
    } catch (...) {
        return std::string();
    }
}

namespace {

// Appends `size` characters at `from` to `out`: its room checked once and
// the characters copied in one piece, where the buffer's own append checks
// and copies in a loop (most of what a short run of a line cost the writer).
void appendRun(fmt::memory_buffer &out, const char *from, std::size_t size)
{
    if (size == 0)
        return; // `from` may be null then, which memcpy may not be given
    const std::size_t at = out.size();
    out.resize(at + size);
    std::memcpy(out.data() + at, from, size);
}

// Writes one argument as fmt writes it for "{}"; false, writing nothing, for
// a null text, which fmt refuses.
struct PlainField
{
    fmt::memory_buffer &out;
    const fmt::basic_format_arg<fmt::format_context> &arg;

    bool operator()(int v) { return decimal(v); }
    bool operator()(long long v) { return decimal(v); }
    bool operator()(unsigned v) { return decimal(v); }
    bool operator()(unsigned long long v) { return decimal(v); }
    bool operator()(bool v)
    {
        const fmt::string_view name = v ? "true" : "false";
        appendRun(out, name.data(), name.size());
        return true;
    }
    bool operator()(char v)
    {
        out.push_back(v);
        return true;
    }
    bool operator()(const char *v)
    {
        if (!v)
            return false;
        appendRun(out, v, std::strlen(v));
        return true;
    }
    bool operator()(fmt::string_view v)
    {
        appendRun(out, v.data(), v.size());
        return true;
    }
    // A type with its own formatter, given what "{}" gives it (the closing
    // brace to parse up to), without fmt parsing "{}" for every line.
    bool operator()(fmt::basic_format_arg<fmt::format_context>::handle h)
    {
        fmt::format_parse_context parse(fmt::string_view("}", 1));
        fmt::format_context ctx(fmt::appender(out), fmt::format_args{});
        h.format(parse, ctx);
        return true;
    }
    // Floating point, pointers and 128-bit integers: fmt itself, through its
    // "{}" path.
    template <typename T> bool operator()(const T &)
    {
        fmt::vformat_to(fmt::appender(out), "{}", fmt::format_args(&arg, 1));
        return true;
    }

    template <typename T> bool decimal(T v)
    {
        RLogDetail::appendDecimal(out, v);
        return true;
    }
};

} // namespace

namespace {

// Reads the field at `p` (just past its '{'): "N}" with one digit, or two
// without a leading zero; returns the index and moves `p` past the '}', or
// -1.
int plainFieldIndex(const char *&p, const char *end)
{
    int index = -1;
    if (p != end && *p >= '0' && *p <= '9') {
        index = *p++ - '0';
        if (index != 0 && p != end && *p >= '0' && *p <= '9')
            index = index * 10 + (*p++ - '0');
    }
    if (index < 0 || p == end || *p != '}')
        return -1;
    ++p;
    return index;
}

} // namespace

namespace {

// One text as formatPlainFields walked it: the pieces it appended in turn,
// each a run of the text's own characters and the argument after it.
struct PlainText : RLogDetail::KeptText
{
    using Piece = RLogDetail::PlainPiece;

    bool holds(fmt::string_view t) const
    {
        return valid && size == t.size() && std::memcmp(text, t.data(), t.size()) == 0;
    }
};

// The writer thread's walked texts, found by a text's size and its first and
// last bytes: the writer formats every line handed over, most of them from
// a few texts, and reading a walk back costs a comparison of the text where
// walking it again costs a search for every brace. A text that differs from
// the one its place holds takes the place.
struct PlainTextCache
{
    static constexpr unsigned kBits = 6;
    PlainText entry[1u << kBits];

    PlainText &placeOf(fmt::string_view t)
    {
        std::uint64_t first = 0, last = 0;
        if (t.size() >= 8) {
            // Most texts: two loads of a fixed size, no call.
            std::memcpy(&first, t.data(), 8);
            std::memcpy(&last, t.data() + t.size() - 8, 8);
        } else if (t.size() != 0) { // an empty text's data may be null
            std::memcpy(&first, t.data(), t.size());
            last = first;
        }
        const std::uint64_t mixed =
            (first ^ (last * 0x9E3779B97F4A7C15ull) ^ t.size()) * 0xBF58476D1CE4E5B9ull;
        return entry[mixed >> (64 - kBits)];
    }
};

// Set on the writer thread only (the cache is its own); null elsewhere, where
// texts are walked each time.
thread_local PlainTextCache *t_plainTexts __attribute__((tls_model("initial-exec"))) = nullptr;

void giveWriterTextCache()
{
    t_plainTexts = new PlainTextCache; // the writer's for the life of the process
}

// Writes argument `index` of `args` as fmt writes it for "{}"; false for a
// field fmt has to judge (no such argument, a null text).
bool putPlainArg(fmt::memory_buffer &out, fmt::format_args args, int index)
{
    const auto arg = index < 0 ? fmt::basic_format_arg<fmt::format_context>() : args.get(index);
    return arg && fmt::visit_format_arg(PlainField{out, arg}, arg);
}

// Records the pieces of one walk into a place of the cache, which holds the
// text once the walk is whole (and the text and its pieces fit).
class PlainRecorder
{
public:
    PlainRecorder(PlainText *place, fmt::string_view text)
        : m_place(text.size() <= PlainText::kMaxSize ? place : nullptr)
        , m_base(text.data())
    {
        if (m_place) {
            m_place->valid = false;
            m_place->pieces = 0;
            m_place->args = 0;
            std::fill(std::begin(m_place->uses), std::end(m_place->uses), std::uint8_t(0));
        }
    }
    void run(const char *from, const char *to) { add(std::uint16_t(from - m_base), to - from, -1); }
    void arg(int index)
    {
        if (m_place && std::size_t(index) >= PlainText::kMaxArgs) {
            m_place = nullptr; // an argument past those counted: walked each time
            return;
        }
        if (m_place && m_place->pieces > 0 && m_place->piece[m_place->pieces - 1].arg < 0)
            m_place->piece[m_place->pieces - 1].arg = std::int16_t(index); // after its run
        else
            add(0, 0, index);
        if (m_place) {
            ++m_place->uses[index]; // at most kMaxPieces
            m_place->args = std::max(m_place->args, std::uint8_t(index + 1));
        }
    }
    void done(fmt::string_view text)
    {
        if (!m_place)
            return;
        std::memcpy(m_place->text, text.data(), text.size());
        m_place->size = std::uint16_t(text.size());
        m_place->valid = true;
    }

private:
    void add(std::uint16_t from, std::ptrdiff_t size, int index)
    {
        if (!m_place || (size == 0 && index < 0))
            return;
        if (m_place->pieces == PlainText::kMaxPieces) {
            m_place = nullptr; // too many pieces: walked each time
            return;
        }
        m_place->piece[m_place->pieces++] = {from, std::uint16_t(size), std::int16_t(index)};
    }

    PlainText *m_place;
    const char *m_base;
};

} // namespace

bool RLog::putFormatArg(fmt::memory_buffer &out, fmt::format_args args, int index)
{
    return putPlainArg(out, args, index);
}

const RLogDetail::KeptText *RLog::keptText(fmt::string_view text) noexcept
{
    if (!t_plainTexts)
        return nullptr;
    const PlainText &place = t_plainTexts->placeOf(text);
    return place.holds(text) ? &place : nullptr;
}

bool RLog::formatPlainFields(fmt::memory_buffer &out, fmt::string_view text, fmt::format_args args,
                             PutArg put, const void *typed)
{
    const auto putField = [&](int index) {
        return put ? put(out, typed, args, index) : putPlainArg(out, args, index);
    };
    const std::size_t start = out.size();
    PlainText *place = t_plainTexts ? &t_plainTexts->placeOf(text) : nullptr;
    if (place && place->holds(text)) {
        for (std::uint8_t i = 0; i < place->pieces; ++i) {
            const PlainText::Piece &piece = place->piece[i];
            if (piece.size != 0)
                appendRun(out, text.data() + piece.from, piece.size);
            if (piece.arg >= 0 && !putField(piece.arg)) {
                out.resize(start); // fmt's errors, as below
                return false;
            }
        }
        return true;
    }
    PlainRecorder record(place, text);
    // One pass: the text is written as it is checked, and on the first field
    // fmt would have to judge, what was written is taken back, so that
    // nothing is formatted twice when the line goes to fmt after all. The
    // braces are found with memchr: the writer thread formats every line
    // handed over, and most of a line's text is plain.
    const char *p = text.data();
    const char *const end = p + text.size();
    const auto next = [end](const char *from, char c) {
        const void *at = std::memchr(from, c, std::size_t(end - from));
        return at ? static_cast<const char *>(at) : end;
    };
    const char *open = next(p, '{');
    const char *close = next(p, '}');
    while (p != end) {
        if (open < p)
            open = next(p, '{');
        if (close < p)
            close = next(p, '}');
        const char *const brace = open < close ? open : close;
        appendRun(out, p, std::size_t(brace - p));
        record.run(p, brace);
        if (brace == end)
            break;
        p = brace + 1;
        if (p != end && *p == *brace) { // "{{" or "}}"
            out.push_back(*brace);
            record.run(brace, p);
            ++p;
            continue;
        }
        const int index = *brace == '{' ? plainFieldIndex(p, end) : -1; // a lone '}': fmt's error
        if (!putField(index)) {
            out.resize(start); // no such argument, a null text: fmt's errors
            return false;
        }
        record.arg(index);
    }
    record.done(text);
    return true;
}

} // namespace Zq
