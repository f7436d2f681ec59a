#include "engine/workcentre/EngineLogFile.h"

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RSecretMask.h"

#include "platform/webrtckit/tsk_debug.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>

namespace VimoroRtc {

namespace {

// How long an information line may wait in the file's buffer before it is
// written out; warnings and errors are written at once.
constexpr int64_t kFlushEveryMs = 100;
constexpr size_t kFileBufferSize = 64 * 1024;

struct LogState
{
    Zq::RMutex lock;
    FILE *file ZQ_GUARDED_BY(lock) = nullptr;
    std::string path ZQ_GUARDED_BY(lock);
    char *buffer ZQ_GUARDED_BY(lock) = nullptr;
    int written ZQ_GUARDED_BY(lock) = 0;
    int64_t lastFlushMs ZQ_GUARDED_BY(lock) = 0;
    // The stamp's text up to the seconds, kept for the second it was made
    // in: the local time is worked out once a second, not once a line.
    std::time_t stampSecond ZQ_GUARDED_BY(lock) = -1;
    char stampText[48] ZQ_GUARDED_BY(lock) = {0};
};

int64_t steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Room ahead of the message in the line buffer for the stamp.
constexpr int kStampRoom = 64;

void openFileLocked(LogState &s) ZQ_REQUIRES(s.lock)
{
    s.file = std::fopen(s.path.c_str(), "wb");
    if (s.file)
        std::setvbuf(s.file, nullptr, _IOFBF, kFileBufferSize);
    s.lastFlushMs = steadyMs();
}

void flushAtExit()
{
    EngineLogFlush();
}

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
    openFileLocked(s);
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

    openFileLocked(s);
    if (!s.file)
        return -1;
    s.buffer = static_cast<char *>(tsk_malloc(kStampRoom + kEngineLogBufferSize));
    if (!s.buffer) {
        std::fclose(s.file);
        s.file = nullptr;
        return -1;
    }
    static const bool flushRegistered = std::atexit(flushAtExit) == 0;
    (void)flushRegistered;
    tsk_debug_set_info_cb(EngineLogWriteInfo);
    tsk_debug_set_warn_cb(EngineLogWrite);
    tsk_debug_set_error_cb(EngineLogWrite);
    tsk_debug_set_fatal_cb(EngineLogWrite);
    tsk_debug_set_level(level);
    s.written = 0;
    return 0;
}

namespace {

// One line: the stamp and the message formatted once into the line buffer
// and handed to the file's buffer in one write. urgent writes the buffer out
// at once; otherwise it goes out when kFlushEveryMs have passed since the
// last time, with the next urgent line, or on EngineLogFlush.
int writeLine(bool urgent, const char *format, va_list ap)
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
    // One clock read serves the stamp and the flush pacing.
    using namespace std::chrono;
    const int64_t nowMs =
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const std::time_t second = static_cast<std::time_t>(nowMs / 1000);
    if (second != s.stampSecond) {
        std::tm tm{};
        localtime_r(&second, &tm);
        std::snprintf(s.stampText, sizeof s.stampText, "%d-%02d-%02d-%02d.%02d.%02d",
                      tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                      tm.tm_sec);
        s.stampSecond = second;
    }
    // The stamp, then the message (cut to kEngineLogBufferSize - 1), in the
    // line buffer and out in one write.
    int length = std::snprintf(s.buffer, kStampRoom, "[%s-%03d]   ", s.stampText,
                               static_cast<int>(nowMs % 1000));
    if (length < 0 || length >= kStampRoom)
        length = 0;
    if (format) {
        int message = std::vsnprintf(s.buffer + length, kEngineLogBufferSize, format, ap);
        if (message > kEngineLogBufferSize - 1)
            message = kEngineLogBufferSize - 1;
        if (message > 0) {
            // An address with a login in it ("rtsp://user:password@camera")
            // keeps its host and loses the login, whoever logged it.
            char *text = s.buffer + length;
            if (std::memchr(text, '@', static_cast<size_t>(message)) && std::strstr(text, "://")) {
                const std::string masked =
                    Zq::RSecretMask::maskUserInfo(std::string(text, static_cast<size_t>(message)));
                message = static_cast<int>(
                    std::min(masked.size(), static_cast<size_t>(kEngineLogBufferSize - 1)));
                std::memcpy(text, masked.data(), static_cast<size_t>(message));
                text[message] = '\0';
            }
            length += message;
        }
    }
    if (fwrite_unlocked(s.buffer, 1, static_cast<size_t>(length), s.file) ==
        static_cast<size_t>(length))
        addWritten(s, length);
    if (urgent || nowMs - s.lastFlushMs >= kFlushEveryMs || nowMs < s.lastFlushMs) {
        std::fflush(s.file);
        s.lastFlushMs = nowMs;
    }
    return 0;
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
    LogState &s = state();
    Zq::RMutexLocker guard(s.lock);
    if (!s.file)
        return -1;
    std::fflush(s.file);
    s.lastFlushMs = steadyMs();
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
