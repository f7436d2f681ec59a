#include "platform/corelib/RLog.h"

#include "platform/corelib/RDir.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RRollingFileSink.h"

#include <spdlog/async_logger.h>
#include <spdlog/details/thread_pool.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <pthread.h>
#include <thread>
#include <time.h>

namespace Zq {

std::atomic<int> RLog::s_level{2};

namespace {

// Defaults of the sink until CreateTraceCache sets its own limits.
constexpr std::uint64_t kDefaultSize = 200000000;
constexpr std::uint32_t kDefaultCount = 2;

// Lines the queue holds before a caller waits for the writer thread.
constexpr std::size_t kQueueLines = 8192;
// How long written lines may wait in the file's buffer.
constexpr std::chrono::milliseconds kFlushEvery{200};
// How long flush, quit and the end of the process wait for the writer.
constexpr std::chrono::seconds kDrainWait{5};

// Lines handed to the queue so far; the sink counts those it has handled, so
// the two counts tell when the queue has reached the file.
std::atomic<std::uint64_t> g_posted{0};

// Bumped in a forked child: the writer and flusher threads of the parent do
// not exist there, so the child writes its lines itself.
std::atomic<int> g_generation{0};

// The open sink for the crash handler, which may take no lock.
std::atomic<RRollingFileSink *> g_crashSink{nullptr};

// Drain markers: a line of the marker logger carries its number through the
// same queue, and the sink records the highest number it has seen instead of
// writing it. Once a marker arrived, every line queued before it is written.
const char *const kMarkerLogger = "rtrace-drain";
std::atomic<std::uint64_t> g_markers{0};

// Set up and torn down from any thread while others log.
struct LogState
{
    RMutex mutex;
    std::shared_ptr<spdlog::logger> logger ZQ_GUARDED_BY(mutex);
    // Over the same queue and sink as `logger`; null while lines are written at once.
    std::shared_ptr<spdlog::logger> marker ZQ_GUARDED_BY(mutex);
    std::shared_ptr<RRollingFileSink> sink ZQ_GUARDED_BY(mutex);
    std::string folder ZQ_GUARDED_BY(mutex);
    // The writer thread's pool and the generation it was made in.
    std::shared_ptr<spdlog::details::thread_pool> pool ZQ_GUARDED_BY(mutex);
    int poolGeneration ZQ_GUARDED_BY(mutex) = -1;
    // After the end of the process began, or in a forked child (where no
    // thread is started): lines are written at once.
    bool exiting ZQ_GUARDED_BY(mutex) = false;
    bool forked ZQ_GUARDED_BY(mutex) = false;
};

void prepareFork();
void afterForkParent();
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
    // What waited in the parent's queue is the parent's to write.
    RRollingFileSink::handledLines().store(g_posted.load());
    g_generation.fetch_add(1);
    LogState &s = state();
    s.forked = true;
    if (s.sink)
        s.sink->unlockAfterFork();
    s.mutex.unlock();
}

int clampLevel(int level)
{
    return level < 0 ? 0 : (level > 6 ? 6 : level);
}

// Every kFlushEvery, flushes the file when lines were written to it since the
// last flush. One per writer thread; it ends with its generation.
void flusherLoop(int generation)
{
    while (g_generation.load() == generation) {
        std::this_thread::sleep_for(kFlushEvery);
        std::shared_ptr<spdlog::logger> logger;
        {
            LogState &s = state();
            RMutexLocker lock(s.mutex);
            if (s.sink && s.sink->dirty() && s.poolGeneration == g_generation.load())
                logger = s.logger;
        }
        if (logger) {
            try {
                logger->flush();
            } catch (...) {
            }
        }
    }
}

// What a drain needs, taken under the state's mutex.
struct DrainTarget
{
    std::shared_ptr<RRollingFileSink> sink;
    std::shared_ptr<spdlog::logger> marker;
};

DrainTarget drainTarget(LogState &s) ZQ_REQUIRES(s.mutex)
{
    return {s.sink, s.poolGeneration == g_generation.load() ? s.marker : nullptr};
}

// Waits until every line queued before the call has reached the sink, then
// flushes the sink; false when the wait ran out.
bool drainInto(const DrainTarget &target, std::chrono::milliseconds wait)
{
    if (!target.sink)
        return false;
    bool reached = true;
    if (target.marker) {
        const std::uint64_t number = g_markers.fetch_add(1) + 1;
        target.marker->log(spdlog::level::off, "{}", number);
        reached = target.sink->waitForMarker(number, wait);
    }
    target.sink->flush();
    return reached;
}

void drainAtExit();

// Makes the writer thread's pool when there is none in this process (first
// use, or after a fork); caller holds the mutex.
void ensurePool(LogState &s) ZQ_REQUIRES(s.mutex)
{
    const int generation = g_generation.load();
    if (s.pool && s.poolGeneration == generation)
        return;
    if (s.pool) {
        // The parent's pool: its thread is not in this process, so it can
        // neither be used nor joined. It is left as it is.
        new std::shared_ptr<spdlog::details::thread_pool>(std::move(s.pool));
    }
    s.pool = std::make_shared<spdlog::details::thread_pool>(kQueueLines, 1);
    s.poolGeneration = generation;
    std::thread(&flusherLoop, generation).detach();
    static const bool atExit = std::atexit(&drainAtExit) == 0;
    (void)atExit;
}

void configureLogger(spdlog::logger &logger)
{
    logger.set_level(static_cast<spdlog::level::level_enum>(RLog::traceLevel()));
    logger.flush_on(spdlog::level::warn);
    // The sink never throws; anything else is reported once per occurrence on
    // the diagnostic output rather than thrown back at the caller.
    logger.set_error_handler(
        [](const std::string &msg) { std::cerr << "rtrace logger error: " << msg << std::endl; });
}

// Creates a new logger object over the state's sink; caller holds the mutex.
void makeLogger(LogState &s) ZQ_REQUIRES(s.mutex)
{
    g_crashSink.store(s.sink.get());
    if (s.exiting || s.forked) {
        // Static destructors log after the writer thread's last turn, and a
        // forked child has no writer thread: each line goes to the file at
        // once.
        auto logger = std::make_shared<spdlog::logger>("rtrace", s.sink);
        configureLogger(*logger);
        logger->flush_on(spdlog::level::trace);
        s.logger = std::move(logger);
        s.marker.reset();
        return;
    }
    ensurePool(s);
    auto logger = std::make_shared<spdlog::async_logger>("rtrace", s.sink, s.pool,
                                                         spdlog::async_overflow_policy::block);
    configureLogger(*logger);
    s.logger = std::move(logger);
    auto marker = std::make_shared<spdlog::async_logger>(kMarkerLogger, s.sink, s.pool,
                                                         spdlog::async_overflow_policy::block);
    marker->set_level(spdlog::level::trace);
    s.marker = std::move(marker);
}

// The end of the process: what waits in the queue is written, and what
// static destructors log afterwards is written at once.
void drainAtExit()
{
    try {
        LogState &s = state();
        DrainTarget target;
        {
            RMutexLocker lock(s.mutex);
            target = drainTarget(s);
        }
        drainInto(target, kDrainWait);
        RMutexLocker lock(s.mutex);
        s.exiting = true;
        if (s.logger && s.sink)
            makeLogger(s);
    } catch (...) {
    }
}

} // namespace

std::shared_ptr<spdlog::logger> RLog::traceLogger()
{
    LogState &s = state();
    RMutexLocker lock(s.mutex);
    if (s.logger && s.marker && s.poolGeneration != g_generation.load()) {
        try {
            makeLogger(s); // the first line of a forked child: written at once
        } catch (...) {
            return nullptr;
        }
    }
    return s.logger;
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
            drainInto(drainTarget(s), kDrainWait);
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
                drainInto(drainTarget(s), kDrainWait);
            s.sink->configure(target, size, count);
            s.folder = target;
            if (!s.logger)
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
    s_level.store(lvl);
    LogState &s = state();
    RMutexLocker lock(s.mutex);
    if (s.logger)
        s.logger->set_level(static_cast<spdlog::level::level_enum>(lvl));
}

int RLog::traceLevel()
{
    return s_level.load();
}

bool RLog::flush()
{
    try {
        LogState &s = state();
        DrainTarget target;
        {
            RMutexLocker lock(s.mutex);
            target = drainTarget(s);
        }
        return drainInto(target, kDrainWait);
    } catch (...) {
        return false;
    }
}

void RLog::post(spdlog::logger &logger, spdlog::level::level_enum level, spdlog::string_view_t text)
{
    logger.log(level, text);
    g_posted.fetch_add(1, std::memory_order_release);
}

void RLog::flushForCrash() noexcept
{
    // Up to a second for the writer thread (which may be the crashed one).
    const std::uint64_t target = g_posted.load(std::memory_order_acquire);
    for (int i = 0; i < 1000; ++i) {
        if (RRollingFileSink::handledLines().load(std::memory_order_acquire) >= target)
            break;
        struct timespec ms = {0, 1000000};
        ::nanosleep(&ms, nullptr);
    }
    if (RRollingFileSink *sink = g_crashSink.load())
        sink->flushForCrash();
}

const char *RLog::crashLogPath() noexcept
{
    RRollingFileSink *sink = g_crashSink.load();
    return sink ? sink->crashPath() : "";
}

void RLog::quit()
{
    try {
        LogState &s = state();
        DrainTarget target;
        {
            RMutexLocker lock(s.mutex);
            target = drainTarget(s);
        }
        drainInto(target, kDrainWait);
        RMutexLocker lock(s.mutex);
        g_crashSink.store(nullptr);
        s.marker.reset();
        if (s.sink)
            s.sink->close();
        s.logger.reset();
        s.sink.reset();
        s.folder.clear();
    } catch (...) {
    }
}

std::string RLog::currentLogFile()
{
    try {
        LogState &s = state();
        DrainTarget target;
        {
            RMutexLocker lock(s.mutex);
            target = drainTarget(s);
        }
        if (!target.sink)
            return std::string();
        drainInto(target, kDrainWait);
        return target.sink->currentPath();
    } catch (...) {
        return std::string();
    }
}

void RLog::reportMissingLogger() noexcept
{
    try {
        std::cout << "rtrace logger init failed!" << std::endl;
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

} // namespace Zq
