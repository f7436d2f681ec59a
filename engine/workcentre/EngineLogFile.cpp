#include "engine/workcentre/EngineLogFile.h"

#include "platform/corelib/RMutex.h"

#include "platform/webrtckit/tsk_debug.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace VimoroRtc {

namespace {

struct LogState
{
    Zq::RMutex lock;
    FILE *file ZQ_GUARDED_BY(lock) = nullptr;
    std::string path ZQ_GUARDED_BY(lock);
    char *buffer ZQ_GUARDED_BY(lock) = nullptr;
    int written ZQ_GUARDED_BY(lock) = 0;
};

LogState &state()
{
    static LogState *s = new LogState(); // outlives every static that logs at exit
    return *s;
}

void addWritten(LogState &s, int n) ZQ_REQUIRES(s.lock)
{
    if (n > 0)
        s.written += n;
}

int reopenLocked(LogState &s) ZQ_REQUIRES(s.lock)
{
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    s.file = std::fopen(s.path.c_str(), "wb");
    s.written = 0;
    return 0;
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
    LogState &s = state();
    Zq::RMutexLocker guard(s.lock);
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    tsk_free(reinterpret_cast<void **>(&s.buffer));

    char *path = nullptr;
    if (tsk_sprintf(&path, "%s-%s.%s", prefix ? prefix : "", EngineLogTimeText().c_str(), "log") <
        0)
        return -1;
    s.path = path;
    tsk_free(reinterpret_cast<void **>(&path));

    s.file = std::fopen(s.path.c_str(), "wb");
    if (!s.file)
        return -1;
    s.buffer = static_cast<char *>(tsk_malloc(kEngineLogBufferSize));
    if (!s.buffer) {
        std::fclose(s.file);
        s.file = nullptr;
        return -1;
    }
    tsk_debug_set_info_cb(EngineLogWrite);
    tsk_debug_set_warn_cb(EngineLogWrite);
    tsk_debug_set_error_cb(EngineLogWrite);
    tsk_debug_set_fatal_cb(EngineLogWrite);
    tsk_debug_set_level(level);
    s.written = 0;
    return 0;
}

int EngineLogWrite(const void *, const char *format, ...)
{
    LogState &s = state();
    Zq::RMutexLocker guard(s.lock);
    if (!s.file || !s.buffer)
        return -1;
    if (s.written > kEngineLogRollBytes) {
        reopenLocked(s);
        if (!s.file)
            return -1;
    }
    if (format) {
        va_list ap;
        va_start(ap, format);
        std::vsnprintf(s.buffer, kEngineLogBufferSize, format, ap);
        va_end(ap);
    } else {
        s.buffer[0] = '\0';
    }

    char stamp[64];
    timeText(stamp);
    addWritten(s, std::fprintf(s.file, "[%s]   ", stamp));
    addWritten(s, std::fprintf(s.file, "%s", s.buffer));
    std::fflush(s.file);
    return 0;
}

int EngineLogReopen()
{
    LogState &s = state();
    Zq::RMutexLocker guard(s.lock);
    return reopenLocked(s);
}

int EngineLogClose()
{
    LogState &s = state();
    Zq::RMutexLocker guard(s.lock);
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    tsk_free(reinterpret_cast<void **>(&s.buffer));
    s.written = 0;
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
    LogState &s = state();
    Zq::RMutexLocker guard(s.lock);
    return s.written;
}

void EngineLogSetWrittenBytes(int count)
{
    LogState &s = state();
    Zq::RMutexLocker guard(s.lock);
    s.written = count;
}

} // namespace VimoroRtc
