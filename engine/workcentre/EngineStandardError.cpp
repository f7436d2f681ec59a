#include "engine/workcentre/EngineStandardError.h"

#include "platform/corelib/private/RTraceQueue.h"
#include "platform/corelib/private/RTraceStamp.h"
#include "platform/webrtckit/tsk_debug.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <thread>

namespace VimoroRtc {
namespace zqlog {

namespace {

// How long information lines gather before the writer puts them out.
constexpr std::chrono::milliseconds kGather{20};
constexpr std::size_t kRingLines = 16384;
constexpr std::size_t kWakeEvery = 1024;
constexpr std::size_t kLineMax = 4096;

// The ring and its writer thread, made at the first line and ended by the
// exit handlers (after which lines are written directly again).
class Channel
{
public:
    Channel()
        : m_queue(kRingLines, kWakeEvery)
        , m_pid(::getpid())
        , m_writer([this] { run(); })
    {}
    ~Channel()
    {
        m_stop.store(true, std::memory_order_release);
        m_queue.requestFlush();
        m_writer.join();
        m_ended.store(true, std::memory_order_release);
    }

    // Whether this process's writer takes lines (not in a forked child, not
    // once it ended).
    bool open() const noexcept
    {
        return !m_ended.load(std::memory_order_acquire) && ::getpid() == m_pid;
    }
    void hand(int level, const char *text, std::size_t size) noexcept
    {
        m_queue.push(nullptr, level <= DEBUG_LEVEL_WARN ? spdlog::level::warn : spdlog::level::info,
                     Zq::RTraceStamp::now(), 0, spdlog::string_view_t(text, size));
    }
    bool waitAll() noexcept
    {
        return m_queue.waitFlushed(m_queue.handed(), std::chrono::milliseconds(5000));
    }

private:
    // The writer thread only.
    void run()
    {
        std::string block;
        block.reserve(256 * 1024);
        for (;;) {
            const bool stopping = m_stop.load(std::memory_order_acquire);
            while (m_queue.take(
                       [&](const Zq::RTraceQueue::Line &line) {
                           block.append(line.text.data(), line.text.size());
                       },
                       4096) > 0) {
            }
            if (!block.empty()) {
                std::fwrite(block.data(), 1, block.size(), stderr);
                std::fflush(stderr);
                block.clear();
            }
            m_queue.reportFlushed();
            if (stopping && !m_queue.pending())
                return;
            m_queue.takeFlushRequest();
            m_queue.sleepUntilWoken(kGather);
        }
    }

    Zq::RTraceQueue m_queue;
    const pid_t m_pid;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_ended{false};
    std::thread m_writer; // last: it starts once the rest is made
};

Channel &channel()
{
    static Channel c;
    return c;
}

} // namespace

void toStandardError(int level, const char *format, ...)
{
    char line[kLineMax];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (n < 0)
        return;
    const std::size_t size = std::min<std::size_t>(static_cast<std::size_t>(n), sizeof line - 1);
    Channel &c = channel();
    if (!c.open()) {
        std::fwrite(line, 1, size, stderr);
        return;
    }
    c.hand(level, line, size);
    if (level <= DEBUG_LEVEL_WARN)
        c.waitAll();
}

bool flushStandardError()
{
    Channel &c = channel();
    return !c.open() || c.waitAll();
}

} // namespace zqlog
} // namespace VimoroRtc
