#pragma once

#include "abrevo_export.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <fmt/std.h>
#include <spdlog/logger.h>

namespace Zq {

// The process's trace log: one spdlog logger over a size-limited rolling file
// sink in the log folder. All operations are thread-safe and never throw.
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

    // Ends the trace log: flushes and closes the file; nothing is written to
    // it afterwards, even by a caller still holding the logger.
    static void quit();

    // The current log file, or an empty text.
    static std::string currentLogFile();

    // Helpers of rtraceLog below; not meant to be called directly.
    static void reportMissingLogger() noexcept;
    static spdlog::level::level_enum toSpdLevel(int level) noexcept;
    static std::string formatFailureLine(fmt::string_view text, const char *reason,
                                         const std::string &args) noexcept;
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
// from `args` (fmt's positional fields), at `level`, then flushes. Without a
// logger it prints "rtrace logger init failed!" on standard output and drops
// the line. A text that does not fit its arguments is logged as it stands,
// with the arguments and the reason appended; nothing here ever throws. A text
// without arguments is written as it stands (braces included).
template <typename... Args>
inline void rtraceLog(int level, fmt::string_view text, const Args &...args) noexcept
{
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
            logger->log(lvl, spdlog::string_view_t(text.data(), text.size()));
        } else {
            std::string line;
            try {
                line = fmt::vformat(text, fmt::make_format_args(args...));
            } catch (const std::exception &e) {
                std::string joined;
                (Zq::RLogDetail::appendArg(joined, args), ...);
                line = Zq::RLog::formatFailureLine(text, e.what(), joined);
            }
            logger->log(lvl, spdlog::string_view_t(line));
        }
        logger->flush();
    } catch (...) {
        // A log line is never worth an exception in the caller.
    }
}
