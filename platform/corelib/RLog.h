#pragma once

#include "abrevo_export.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <fmt/std.h>
#include <spdlog/logger.h>

namespace Zq {

// The process's trace log: one spdlog asynchronous logger over a size-limited
// rolling file sink in the log folder. A line is handed to a bounded queue
// and written by one writer thread; a full queue makes the caller wait, so no
// line is ever dropped. The file is flushed after every warning and above,
// every 200 ms while lines wait in it, on quit, at exit and in the crash
// handler. A forked child (and the end of the process, after the last
// flush) writes each line itself, at once. All operations are thread-safe
// and never throw.
//
// Levels follow spdlog's numbering: 0 trace, 1 debug, 2 info, 3 warn, 4 error,
// 5 critical, 6 off.
class ABREVO_EXPORT RLog
{
public:
    // The shared trace logger, or null while the log is not set up (before
    // init, after quit).
    static std::shared_ptr<spdlog::logger> traceLogger();

    // Starts the trace log in `folder`, creating it (mode 0700) with its
    // missing parents. Called again with an empty text, it re-creates the
    // logger over the same sink and file ("in place"). Returns false when the
    // folder cannot be created, or when an empty text comes before any folder.
    static bool init(const std::string &folder);

    // Sets up the file sink: each file grows to at most `size` bytes (0: no
    // limit), then a new file is started; at most `count` files of this run are
    // kept (0 counts as 1), the oldest removed first. File names carry a UTC
    // time stamp, so that sorting them by name sorts them by age. An empty
    // `folder` means the folder given to init. Returns the path of the current
    // log file (the file exists on return), or an empty text on failure.
    static std::string CreateTraceCache(std::uint32_t size, std::uint32_t count,
                                        const std::string &folder);

    // Lines below `level` are dropped. Kept across init and re-init.
    static void setTraceLevel(int level);
    static int traceLevel();

    // Whether a line of `level` is written at the current level: one load.
    static bool isEnabled(int level) noexcept
    {
        return (level < 0 ? 0 : (level > 6 ? 6 : level)) >= s_level.load(std::memory_order_relaxed);
    }

    // Waits (at most a few seconds) until every line handed to the logger so
    // far is in the file, and flushes it. Returns false when that did not
    // happen in time (or no log is set up).
    static bool flush();

    // The crash handler's flush: waits at most about a second for the writer
    // thread, takes no lock it might wait on for long, allocates nothing.
    static void flushForCrash() noexcept;
    // The file being written, as the crash handler may read it (no lock; an
    // empty text when none is open).
    static const char *crashLogPath() noexcept;

    // Ends the trace log: flushes and closes the file; nothing is written to
    // it afterwards, even by a caller still holding the logger.
    static void quit();

    // The current log file, or an empty text. Every line handed to the logger
    // before the call is in the file when its name is returned (see flush).
    static std::string currentLogFile();

    // Helpers of rtraceLog below; not meant to be called directly.
    static void post(spdlog::logger &logger, spdlog::level::level_enum level,
                     spdlog::string_view_t text);
    static void reportMissingLogger() noexcept;
    static spdlog::level::level_enum toSpdLevel(int level) noexcept;
    static std::string formatFailureLine(fmt::string_view text, const char *reason,
                                         const std::string &args) noexcept;

private:
    static std::atomic<int> s_level;
};

namespace RLogDetail {

template <typename T> void appendArg(std::string &out, const T &arg) noexcept
{
    try {
        if (!out.empty())
            out += ", ";
        out += fmt::format("{}", arg);
    } catch (...) {
        out += "?";
    }
}

} // namespace RLogDetail

} // namespace Zq

// Writes one trace line: `text` with its place markers "{0}", "{1}" … filled
// from `args` (fmt's positional fields), at `level`. A line below the trace
// level costs one load and formats nothing. The line reaches the file through
// the writer thread (see RLog). Without a
// logger it prints "rtrace logger init failed!" on standard output and drops
// the line. A text that does not fit its arguments is logged as it stands,
// with the arguments and the reason appended; nothing here ever throws. A text
// without arguments is written as it stands (braces included).
template <typename... Args>
inline void rtraceLog(int level, fmt::string_view text, const Args &...args) noexcept
{
    if (!Zq::RLog::isEnabled(level))
        return;
    try {
        std::shared_ptr<spdlog::logger> logger = Zq::RLog::traceLogger();
        if (!logger) {
            Zq::RLog::reportMissingLogger();
            return;
        }
        const spdlog::level::level_enum lvl = Zq::RLog::toSpdLevel(level);
        if (!logger->should_log(lvl))
            return;
        if constexpr (sizeof...(Args) == 0) {
            Zq::RLog::post(*logger, lvl, spdlog::string_view_t(text.data(), text.size()));
        } else {
            std::string line;
            try {
                line = fmt::vformat(text, fmt::make_format_args(args...));
            } catch (const std::exception &e) {
                std::string joined;
                (Zq::RLogDetail::appendArg(joined, args), ...);
                line = Zq::RLog::formatFailureLine(text, e.what(), joined);
            }
            Zq::RLog::post(*logger, lvl, spdlog::string_view_t(line));
        }
    } catch (...) {
        // A log line is never worth an exception in the caller.
    }
}
