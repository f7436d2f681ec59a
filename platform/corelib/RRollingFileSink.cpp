#include "platform/corelib/RRollingFileSink.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace Zq {

namespace {

// Last time stamp handed out, in milliseconds since the epoch; names are made
// from strictly increasing stamps so that two files never share a name and a
// clock step backwards never makes a newer file sort before an older one.
std::atomic<std::int64_t> g_lastStamp{0};

std::string stampText(std::int64_t ms)
{
    const std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d_%02d%02d%02d_%03d", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                  static_cast<int>(ms % 1000));
    return buf;
}

} // namespace

RRollingFileSink::RRollingFileSink(std::string folder, std::uint64_t sizeLimit, std::uint32_t count)
    : m_folder(std::move(folder))
    , m_sizeLimit(sizeLimit)
    , m_count(std::max<std::uint32_t>(count, 1))
{
    set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] [%t] %v");
}

RRollingFileSink::~RRollingFileSink()
{
    closeFile();
}

void RRollingFileSink::configure(const std::string &folder, std::uint64_t sizeLimit,
                                 std::uint32_t count)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (folder != m_folder) {
        closeFile();
        m_files.clear();
        m_folder = folder;
    }
    m_sizeLimit = sizeLimit;
    m_count = std::max<std::uint32_t>(count, 1);
    m_closed = false;
    removeSurplusFiles();
}

std::string RRollingFileSink::openNow()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (m_closed)
        return std::string();
    if (!m_file && !openNewFile())
        return std::string();
    return m_path;
}

void RRollingFileSink::close()
{
    std::lock_guard<std::mutex> lock(mutex_);
    closeFile();
    m_closed = true;
}

std::string RRollingFileSink::currentPath()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return m_file ? m_path : std::string();
}

std::string RRollingFileSink::folder()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return m_folder;
}

std::atomic<std::uint64_t> &RRollingFileSink::handledLines()
{
    static std::atomic<std::uint64_t> count{0};
    return count;
}

bool RRollingFileSink::waitForMarker(std::uint64_t number, std::chrono::milliseconds wait)
{
    RUniqueLock lock(m_markerLock);
    // The predicate runs with the lock held.
    return lock.wait_for(m_markerSeen, wait,
                         [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return m_lastMarker >= number; });
}

void RRollingFileSink::flushForCrash() noexcept
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (mutex_.try_lock()) {
            if (m_file)
                std::fflush(m_file);
            m_dirty.store(false);
            mutex_.unlock();
            return;
        }
        struct timespec ms = {0, 1000000};
        ::nanosleep(&ms, nullptr);
    }
}

void RRollingFileSink::lockForFork()
{
    mutex_.lock();
    if (m_file)
        std::fflush(m_file);
}

void RRollingFileSink::unlockAfterFork()
{
    mutex_.unlock();
}

void RRollingFileSink::sink_it_(const spdlog::details::log_msg &msg)
{
    // A drain marker of RLog's (logger "rtrace-drain", its number as the text)
    // is recorded, not written.
    if (msg.logger_name == spdlog::string_view_t("rtrace-drain")) {
        std::uint64_t number = 0;
        for (const char c : msg.payload)
            if (c >= '0' && c <= '9')
                number = number * 10 + std::uint64_t(c - '0');
        {
            RMutexLocker lock(m_markerLock);
            if (number > m_lastMarker)
                m_lastMarker = number;
        }
        m_markerSeen.notify_all();
        return;
    }
    // Counted whether written or dropped: the logger waits for the count.
    struct Handled
    {
        ~Handled() { handledLines().fetch_add(1, std::memory_order_release); }
    } handled;
    if (m_closed)
        return;
    spdlog::memory_buf_t formatted;
    formatter_->format(msg, formatted);
    if (m_file && m_sizeLimit > 0 && m_written > 0 && m_written + formatted.size() > m_sizeLimit) {
        closeFile();
    }
    if (!m_file && !openNewFile())
        return; // the folder is gone or not writable: the line is dropped
    const size_t n = std::fwrite(formatted.data(), 1, formatted.size(), m_file);
    m_written += n;
    m_dirty.store(true, std::memory_order_relaxed);
}

void RRollingFileSink::flush_()
{
    if (m_file)
        std::fflush(m_file);
    m_dirty.store(false, std::memory_order_relaxed);
}

bool RRollingFileSink::openNewFile()
{
    closeFile();
    if (m_folder.empty())
        return false;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string path = m_folder + "/" + nextFileName();
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue; // another process took this stamp: take the next one
            return false;
        }
        m_file = ::fdopen(fd, "a");
        if (!m_file) {
            ::close(fd);
            return false;
        }
        m_path = path;
        setCrashPath(path);
        m_written = 0;
        m_files.push_back(path);
        removeSurplusFiles();
        return true;
    }
    return false;
}

void RRollingFileSink::closeFile()
{
    if (m_file) {
        setCrashPath(std::string());
        std::fclose(m_file);
        m_file = nullptr;
    }
}

void RRollingFileSink::setCrashPath(const std::string &path)
{
    // Written byte by byte so that a reader in a crash sees a path or a
    // shorter text, never one without its end.
    const size_t n = std::min(path.size(), sizeof m_crashPath - 1);
    m_crashPath[0] = '\0';
    for (size_t i = n; i > 0; --i)
        m_crashPath[i] = i == n ? '\0' : path[i];
    if (n > 0)
        m_crashPath[0] = path[0];
}

void RRollingFileSink::removeSurplusFiles()
{
    while (m_files.size() > m_count) {
        if (m_file && m_files.front() == m_path)
            break; // never remove the file being written
        ::unlink(m_files.front().c_str());
        m_files.pop_front();
    }
}

std::string RRollingFileSink::nextFileName()
{
    const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    std::int64_t last = g_lastStamp.load();
    std::int64_t next;
    do {
        next = std::max(now, last + 1);
    } while (!g_lastStamp.compare_exchange_weak(last, next));
    return "rtrace_" + stampText(next) + ".log";
}

} // namespace Zq
