#include "platform/corelib/private/RTraceLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace Zq {

std::size_t RTraceLayout::write(char *out, spdlog::log_clock::time_point time,
                                spdlog::level::level_enum level, std::size_t threadId,
                                spdlog::string_view_t text)
{
    char *p = out + writeHead(out, time, level, threadId);
    std::memcpy(p, text.data(), text.size());
    p += text.size();
    *p++ = '\n';
    return std::size_t(p - out);
}

std::size_t RTraceLayout::writeHead(char *out, spdlog::log_clock::time_point time,
                                    spdlog::level::level_enum level, std::size_t threadId)
{
    using std::chrono::duration_cast;
    const std::int64_t ns =
        duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
    // The millisecond, level and thread of the line before, as most lines of
    // a burst are: that line's head again, one copy of a fixed size (past
    // its own size written over or left beyond the line's end, within the
    // room the caller gave).
    if (ns >= m_msStart && ns < m_msEnd && int(level) == m_tailLevel && threadId == m_tailThread) {
        std::memcpy(out, m_head, sizeof m_head);
        return m_headSize;
    }
    int ms;
    if (ns >= m_secondStart && ns - m_secondStart < kNsPerSecond) {
        // The second of the line before: only its millisecond is worked out.
        ms = int((ns - m_secondStart) / 1000000);
    } else {
        const auto since = time.time_since_epoch();
        const auto secs = duration_cast<std::chrono::seconds>(since);
        if (secs.count() != m_second) {
            const std::time_t t = spdlog::log_clock::to_time_t(time);
            std::tm tm{};
            ::localtime_r(&t, &tm);
            const int n = std::snprintf(m_stamp, sizeof m_stamp, "[%d-%02d-%02d %02d:%02d:%02d.",
                                        tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                                        tm.tm_min, tm.tm_sec);
            m_stampSize = n > 0 ? std::min<std::size_t>(std::size_t(n), sizeof m_stamp - 1) : 0;
            m_second = secs.count();
        }
        ms = int((duration_cast<std::chrono::milliseconds>(since) -
                  duration_cast<std::chrono::milliseconds>(secs))
                     .count());
        // Before the epoch a second's milliseconds count the other way (as
        // the pattern counts them): such a line takes this way each time.
        m_secondStart = ns >= 0 ? secs.count() * kNsPerSecond : INT64_MAX;
    }
    if (int(level) != m_tailLevel || threadId != m_tailThread) {
        const spdlog::string_view_t name = spdlog::level::to_string_view(level);
        const fmt::format_int id(threadId);
        char *t = m_tail;
        const auto put = [&t](const char *from, std::size_t n) {
            std::memcpy(t, from, n);
            t += n;
        };
        // The longest: "] [critical] [" and 20 digits of a 64-bit id, "] ".
        static_assert(sizeof m_tail >= 3 + 8 + 3 + 20 + 2, "the tail fits");
        put("] [", 3);
        put(name.data(), std::min<std::size_t>(name.size(), 8));
        put("] [", 3);
        put(id.data(), id.size());
        put("] ", 2);
        m_tailSize = std::size_t(t - m_tail);
        m_tailLevel = int(level);
        m_tailThread = threadId;
    }
    // The stamp and the tail are copied whole, a fixed size each, which the
    // compiler turns into a few moves instead of a call per piece; what lies
    // past their own sizes is written over or left beyond the line's end,
    // within the room the caller gave. The head is laid out at `out` and
    // again into the kept head, each from its pieces, rather than copied out
    // of the kept head just after it was written, where the loads would
    // wait for the stores they straddle (lines of threads in turn miss the
    // kept head every time).
    static_assert(sizeof m_stamp + 3 + sizeof m_tail <= sizeof m_head, "whole copies fit the head");
    static_assert(sizeof m_head <= kMaxFrame, "the head fits the frame");
    const char digits[3] = {char('0' + ms / 100 % 10), char('0' + ms / 10 % 10),
                            char('0' + ms % 10)};
    const auto lay = [&](char *to) {
        char *p = to;
        std::memcpy(p, m_stamp, sizeof m_stamp);
        p += m_stampSize;
        std::memcpy(p, digits, sizeof digits);
        p += sizeof digits;
        std::memcpy(p, m_tail, sizeof m_tail);
        p += m_tailSize;
        return std::size_t(p - to);
    };
    m_headSize = lay(m_head);
    // The millisecond the head holds, where the second's start is known
    // (none before the epoch, whose lines take the way above each time).
    if (m_secondStart != INT64_MAX) {
        m_msStart = m_secondStart + std::int64_t(ms) * kNsPerMs;
        m_msEnd = m_msStart + kNsPerMs;
    } else {
        m_msStart = m_msEnd = 0;
    }
    return lay(out);
}

void RTraceLayout::append(std::string &out, spdlog::log_clock::time_point time,
                          spdlog::level::level_enum level, std::size_t threadId,
                          spdlog::string_view_t text)
{
    const std::size_t at = out.size();
    out.resize(at + kMaxFrame + text.size());
    out.resize(at + write(&out[at], time, level, threadId, text));
}

} // namespace Zq
