#include "platform/corelib/RLog.h"

#include "platform/corelib/RDir.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RRollingFileSink.h"

#include <atomic>
#include <iostream>

namespace Zq {

namespace {

// Defaults of the sink until CreateTraceCache sets its own limits.
constexpr std::uint64_t kDefaultSize = 200000000;
constexpr std::uint32_t kDefaultCount = 2;

// Set up and torn down from any thread while others log.
struct LogState
{
    RMutex mutex;
    std::shared_ptr<spdlog::logger> logger ZQ_GUARDED_BY(mutex);
    std::shared_ptr<RRollingFileSink> sink ZQ_GUARDED_BY(mutex);
    std::string folder ZQ_GUARDED_BY(mutex);
};

LogState &state()
{
    static LogState *s = new LogState; // outlives every static destructor that may log
    return *s;
}

std::atomic<int> g_level{2};

int clampLevel(int level)
{
    return level < 0 ? 0 : (level > 6 ? 6 : level);
}

// Creates a new logger object over the state's sink; caller holds the mutex.
void makeLogger(LogState &s) ZQ_REQUIRES(s.mutex)
{
    auto logger = std::make_shared<spdlog::logger>("rtrace", s.sink);
    logger->set_level(static_cast<spdlog::level::level_enum>(g_level.load()));
    logger->flush_on(spdlog::level::err);
    // The sink never throws; anything else is reported once per occurrence on
    // the diagnostic output rather than thrown back at the caller.
    logger->set_error_handler(
        [](const std::string &msg) { std::cerr << "rtrace logger error: " << msg << std::endl; });
    s.logger = std::move(logger);
}

} // namespace

std::shared_ptr<spdlog::logger> RLog::traceLogger()
{
    LogState &s = state();
    RMutexLocker lock(s.mutex);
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
            if (s.logger)
                s.logger->flush();
            makeLogger(s);
            return true;
        }
        if (RDir::mkDirsWithMode(folder.c_str(), 0700) != 0)
            return false;
        if (s.logger)
            s.logger->flush();
        if (!s.sink) {
            s.sink = std::make_shared<RRollingFileSink>(folder, kDefaultSize, kDefaultCount);
        } else if (s.folder != folder) {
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
    g_level.store(lvl);
    LogState &s = state();
    RMutexLocker lock(s.mutex);
    if (s.logger)
        s.logger->set_level(static_cast<spdlog::level::level_enum>(lvl));
}

int RLog::traceLevel()
{
    return g_level.load();
}

void RLog::quit()
{
    try {
        LogState &s = state();
        RMutexLocker lock(s.mutex);
        if (s.logger)
            s.logger->flush();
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
        RMutexLocker lock(s.mutex);
        return s.sink ? s.sink->currentPath() : std::string();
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
