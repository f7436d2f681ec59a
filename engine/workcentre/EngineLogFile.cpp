#include "engine/workcentre/EngineLogFile.h"

#include "platform/corelib/RMutex.h"

#include "platform/webrtckit/tsk_debug.h"

#include <spdlog/async_logger.h>
#include <spdlog/details/thread_pool.h>
#include <spdlog/sinks/base_sink.h>

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>

namespace VimoroRtc {

namespace {

// How long written lines may wait in the file's buffer; warnings and errors
// are flushed by the writer thread as soon as it wrote them.
constexpr std::chrono::milliseconds kFlushEvery{100};
constexpr size_t kFileBufferSize = 64 * 1024;
// Lines the queue holds before a caller waits for the writer thread.
constexpr size_t kQueueLines = 8192;
// How long a flush, a close or the end of the process waits for the writer.
constexpr std::chrono::seconds kDrainWait{5};
const char *const kMarkerLogger = "zqengine-drain";

// The file, on the writer thread: each line arrives formatted (stamp and
// message), is written to the file's buffer, and the file is emptied once
// more than kEngineLogRollBytes were written to it. A drain marker (logger
// kMarkerLogger, its number as the text) is recorded, not written.
class EngineFileSink final : public spdlog::sinks::base_sink<std::mutex>
{
public:
    explicit EngineFileSink(std::string path)
        : m_path(std::move(path))
    {
        openFile();
    }
    ~EngineFileSink() override
    {
        if (m_file)
            std::fclose(m_file);
    }
    bool isOpen()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return m_file != nullptr;
    }
    int written()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return m_written;
    }
    void setWritten(int count)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        m_written = count;
    }
    void reopen()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        reopenLocked();
    }
    void close()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (m_file) {
            std::fclose(m_file);
            m_file = nullptr;
        }
        m_written = 0;
    }
    bool dirty() const { return m_dirty.load(std::memory_order_relaxed); }
    std::uint64_t lastMarker() const { return m_lastMarker.load(std::memory_order_acquire); }

protected:
    void sink_it_(const spdlog::details::log_msg &msg) override
    {
        if (msg.logger_name == spdlog::string_view_t(kMarkerLogger)) {
            std::uint64_t number = 0;
            for (const char c : msg.payload)
                if (c >= '0' && c <= '9')
                    number = number * 10 + std::uint64_t(c - '0');
            if (number > m_lastMarker.load(std::memory_order_relaxed))
                m_lastMarker.store(number, std::memory_order_release);
            return;
        }
        if (!m_file)
            return;
        if (m_written > kEngineLogRollBytes) {
            reopenLocked();
            if (!m_file)
                return;
        }
        const size_t n = msg.payload.size();
        if (fwrite_unlocked(msg.payload.data(), 1, n, m_file) == n)
            m_written += static_cast<int>(n);
        m_dirty.store(true, std::memory_order_relaxed);
    }
    void flush_() override
    {
        if (m_file)
            std::fflush(m_file);
        m_dirty.store(false, std::memory_order_relaxed);
    }

private:
    void openFile()
    {
        m_file = std::fopen(m_path.c_str(), "wb");
        if (m_file)
            std::setvbuf(m_file, nullptr, _IOFBF, kFileBufferSize);
    }
    void reopenLocked()
    {
        if (m_file) {
            std::fclose(m_file);
            m_file = nullptr;
        }
        openFile();
        m_written = 0;
    }

    const std::string m_path;
    std::FILE *m_file = nullptr;
    int m_written = 0;
    std::atomic<bool> m_dirty{false};
    std::atomic<std::uint64_t> m_lastMarker{0};
};

struct LogState
{
    Zq::RMutex lock;
    std::string path ZQ_GUARDED_BY(lock);
    std::shared_ptr<EngineFileSink> sink ZQ_GUARDED_BY(lock);
    std::shared_ptr<spdlog::logger> logger ZQ_GUARDED_BY(lock);
    std::shared_ptr<spdlog::logger> marker ZQ_GUARDED_BY(lock);
    // The writer thread, made with the first log and kept for the process.
    std::shared_ptr<spdlog::details::thread_pool> pool ZQ_GUARDED_BY(lock);
};

LogState &state()
{
    static LogState *s = new LogState(); // outlives every static that logs at exit
    return *s;
}

std::atomic<std::uint64_t> g_markers{0};

// The stamp's text up to the seconds, kept for the second it was made in (per
// thread): the local time is worked out once a second, not once a line.
struct Stamp
{
    std::time_t second = -1;
    char text[48] = {0};
};

// Waits until every line queued before the call is written, then flushes.
bool drain(const std::shared_ptr<EngineFileSink> &sink,
           const std::shared_ptr<spdlog::logger> &marker)
{
    if (!sink)
        return false;
    bool reached = true;
    if (marker) {
        try {
            const std::uint64_t number = g_markers.fetch_add(1) + 1;
            marker->log(spdlog::level::off, "{}", number);
            const auto deadline = std::chrono::steady_clock::now() + kDrainWait;
            while (sink->lastMarker() < number) {
                if (std::chrono::steady_clock::now() > deadline) {
                    reached = false;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        } catch (...) {
            reached = false;
        }
    }
    sink->flush();
    return reached;
}

void flushAtExit()
{
    EngineLogFlush();
}

// Every kFlushEvery, flushes the file when lines were written to it since.
void flusherLoop()
{
    for (;;) {
        std::this_thread::sleep_for(kFlushEvery);
        std::shared_ptr<EngineFileSink> sink;
        std::shared_ptr<spdlog::logger> logger;
        {
            LogState &s = state();
            Zq::RMutexLocker guard(s.lock);
            sink = s.sink;
            logger = s.logger;
        }
        if (sink && logger && sink->dirty()) {
            try {
                logger->flush();
            } catch (...) {
            }
        }
    }
}

void ensurePool(LogState &s) ZQ_REQUIRES(s.lock)
{
    if (s.pool)
        return;
    s.pool = std::make_shared<spdlog::details::thread_pool>(kQueueLines, 1);
    std::thread(&flusherLoop).detach();
    static const bool flushRegistered = std::atexit(flushAtExit) == 0;
    (void)flushRegistered;
}

} // namespace

namespace {
void timeText(char (&text)[64])
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    const int ms =
        static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    std::snprintf(text, sizeof(text), "%d-%02d-%02d-%02d.%02d.%02d-%03d", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
}
} // namespace

std::string EngineLogTimeText()
{
    char text[64];
    timeText(text);
    return text;
}

int EngineLogFile(const char *prefix, int level)
{
    EngineLogClose();
    char *path = nullptr;
    if (tsk_sprintf(&path, "%s-%s.%s", prefix ? prefix : "", EngineLogTimeText().c_str(), "log") <
        0)
        return -1;
    const std::string name = path;
    tsk_free(reinterpret_cast<void **>(&path));
    try {
        LogState &s = state();
        Zq::RMutexLocker guard(s.lock);
        s.path = name;
        auto sink = std::make_shared<EngineFileSink>(name);
        if (!sink->isOpen())
            return -1;
        ensurePool(s);
        auto logger = std::make_shared<spdlog::async_logger>("zqengine", sink, s.pool,
                                                             spdlog::async_overflow_policy::block);
        logger->set_level(spdlog::level::trace);
        logger->flush_on(spdlog::level::warn);
        auto marker = std::make_shared<spdlog::async_logger>(kMarkerLogger, sink, s.pool,
                                                             spdlog::async_overflow_policy::block);
        marker->set_level(spdlog::level::trace);
        s.sink = std::move(sink);
        s.logger = std::move(logger);
        s.marker = std::move(marker);
    } catch (...) {
        return -1;
    }
    tsk_debug_set_info_cb(EngineLogWriteInfo);
    tsk_debug_set_warn_cb(EngineLogWrite);
    tsk_debug_set_error_cb(EngineLogWrite);
    tsk_debug_set_fatal_cb(EngineLogWrite);
    tsk_debug_set_level(level);
    return 0;
}

namespace {

// Room ahead of the message in the line buffer for the stamp.
constexpr int kStampRoom = 64;

// One line: the stamp and the message formatted once, on the caller's
// thread, into a buffer of that thread's, and handed to the writer thread.
// urgent lines are flushed by the writer as soon as written; the others go
// out within kFlushEvery, with the next urgent line, or on EngineLogFlush.
int writeLine(bool urgent, const char *format, va_list ap)
{
    std::shared_ptr<spdlog::logger> logger;
    {
        LogState &s = state();
        Zq::RMutexLocker guard(s.lock);
        logger = s.logger;
    }
    if (!logger)
        return -1;
    thread_local char buffer[kStampRoom + kEngineLogBufferSize];
    thread_local Stamp stamp;
    using namespace std::chrono;
    const int64_t nowMs =
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const std::time_t second = static_cast<std::time_t>(nowMs / 1000);
    if (second != stamp.second) {
        std::tm tm{};
        localtime_r(&second, &tm);
        std::snprintf(stamp.text, sizeof stamp.text, "%d-%02d-%02d-%02d.%02d.%02d",
                      tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                      tm.tm_sec);
        stamp.second = second;
    }
    // The stamp, then the message (cut to kEngineLogBufferSize - 1).
    int length = std::snprintf(buffer, kStampRoom, "[%s-%03d]   ", stamp.text,
                               static_cast<int>(nowMs % 1000));
    if (length < 0 || length >= kStampRoom)
        length = 0;
    if (format) {
        int message = std::vsnprintf(buffer + length, kEngineLogBufferSize, format, ap);
        if (message > kEngineLogBufferSize - 1)
            message = kEngineLogBufferSize - 1;
        if (message > 0)
            length += message;
    }
    try {
        logger->log(urgent ? spdlog::level::warn : spdlog::level::info,
                    spdlog::string_view_t(buffer, static_cast<size_t>(length)));
    } catch (...) {
        return -1;
    }
    return 0;
}

struct Current
{
    std::shared_ptr<EngineFileSink> sink;
    std::shared_ptr<spdlog::logger> marker;
};

Current current()
{
    LogState &s = state();
    Zq::RMutexLocker guard(s.lock);
    return {s.sink, s.marker};
}

} // namespace

int EngineLogWrite(const void *, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const int r = writeLine(true, format, ap);
    va_end(ap);
    return r;
}

int EngineLogWriteInfo(const void *, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const int r = writeLine(false, format, ap);
    va_end(ap);
    return r;
}

int EngineLogFlush()
{
    const Current c = current();
    if (!c.sink || !c.sink->isOpen())
        return -1;
    drain(c.sink, c.marker);
    return 0;
}

int EngineLogReopen()
{
    const Current c = current();
    if (!c.sink)
        return -1;
    drain(c.sink, c.marker);
    c.sink->reopen();
    return 0;
}

int EngineLogClose()
{
    const Current c = current();
    if (c.sink) {
        drain(c.sink, c.marker);
        c.sink->close();
    }
    LogState &s = state();
    Zq::RMutexLocker guard(s.lock);
    s.logger.reset();
    s.marker.reset();
    s.sink.reset();
    return 0;
}

std::string EngineLogCurrentPath()
{
    LogState &s = state();
    Zq::RMutexLocker guard(s.lock);
    return s.path;
}

int EngineLogWrittenBytes()
{
    const Current c = current();
    if (!c.sink)
        return 0;
    drain(c.sink, c.marker);
    return c.sink->written();
}

void EngineLogSetWrittenBytes(int count)
{
    const Current c = current();
    if (!c.sink)
        return;
    drain(c.sink, c.marker);
    c.sink->setWritten(count);
}

} // namespace VimoroRtc
