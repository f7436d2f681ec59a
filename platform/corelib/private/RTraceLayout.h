#pragma once

#include "abrevo_export.h"

#include <spdlog/common.h>

#include <cstdint>
#include <string>

namespace Zq {

// The trace file's line: "[2026-12-21 09:30:05.042] [info] [4711] text\n",
// local time, the level's name, the thread's id. Written by hand rather than
// through a pattern, for the writer thread's sake; the time text is made
// once per second. One object per writing thread (or under its lock).
class ABREVO_EXPORT RTraceLayout
{
public:
    // At most this many bytes besides the text.
    static constexpr std::size_t kMaxFrame = 96;

    // Lays the line out at `out`, which has room for kMaxFrame + the text;
    // returns its size.
    std::size_t write(char *out, spdlog::log_clock::time_point time,
                      spdlog::level::level_enum level, std::size_t threadId,
                      spdlog::string_view_t text);
    // The line's start, up to its text, at `out`, which has room for
    // kMaxFrame; returns its size. The text and a line end complete it.
    std::size_t writeHead(char *out, spdlog::log_clock::time_point time,
                          spdlog::level::level_enum level, std::size_t threadId);
    // The same, appended to `out`.
    void append(std::string &out, spdlog::log_clock::time_point time,
                spdlog::level::level_enum level, std::size_t threadId, spdlog::string_view_t text);

private:
    static constexpr std::int64_t kNsPerSecond = 1000000000;
    static constexpr std::int64_t kNsPerMs = 1000000;

    std::int64_t m_second = INT64_MIN;
    // Where m_second begins, in nanoseconds since the epoch, while the
    // stamp holds it (INT64_MAX: none).
    std::int64_t m_secondStart = INT64_MAX;
    char m_stamp[40] = {0}; // "[YYYY-MM-DD HH:MM:SS."
    std::size_t m_stampSize = 0;
    // "] [info] [4711] " of the last line's level and thread, made again
    // when either changes: a writer mostly sees runs of both alike.
    int m_tailLevel = -1;
    std::size_t m_tailThread = 0;
    char m_tail[48] = {0};
    std::size_t m_tailSize = 0;
    // The last line's whole head, "[...05.042] [info] [4711] ", for the
    // lines of the same millisecond, level and thread: its millisecond in
    // nanoseconds since the epoch is [m_msStart, m_msEnd) (empty: none).
    char m_head[kMaxFrame] = {0};
    std::size_t m_headSize = 0;
    std::int64_t m_msStart = 0;
    std::int64_t m_msEnd = 0;
};

} // namespace Zq
