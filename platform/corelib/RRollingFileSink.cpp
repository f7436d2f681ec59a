#include "platform/corelib/RRollingFileSink.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace Zq {

namespace {

// The file's buffer: the writer thread hands over batches of many lines.
constexpr std::size_t kFileBuffer = 64 * 1024;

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
{}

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

void RRollingFileSink::writeLines(const char *data, const std::uint32_t *ends, std::size_t count)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (m_closed)
        return;
    // A run of lines bound for the same file goes out in one write.
    const char *run = data;
    const char *start = data;
    for (std::size_t i = 0; i < count; ++i) {
        const char *end = data + ends[i];
        const std::uint64_t size = std::uint64_t(end - start);
        if (m_file && m_sizeLimit > 0 && m_written > 0 && m_written + size > m_sizeLimit) {
            writeRun(run, start);
            closeFile();
            run = start;
        }
        if (!m_file && !openNewFile()) {
            run = end; // the folder is gone or not writable: the line is dropped
            m_lost = true;
        } else
            m_written += size;
        start = end;
    }
    writeRun(run, start);
}

void RRollingFileSink::writeRun(const char *from, const char *to)
{
    if (!m_file || to <= from)
        return;
    // A batch is large: straight to the file, without a copy into the
    // stream's buffer (emptied first, so that the order stays).
    if (std::fflush(m_file) != 0)
        m_lost = true;
    const int fd = ::fileno(m_file);
    while (from < to) {
        const ssize_t n = ::write(fd, from, size_t(to - from));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_lost = true; // the disk is full or gone: the rest of the batch is lost
            return;
        }
        from += n;
    }
}

void RRollingFileSink::flushForCrash() noexcept
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (mutex_.try_lock()) {
            if (m_file)
                std::fflush(m_file);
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

void RRollingFileSink::unlockInForkedChild()
{
    // The child may go on appending to the parent's open file, but never
    // removes it or any other of the parent's.
    m_files.clear();
    mutex_.unlock();
}

bool RRollingFileSink::hasLost()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return m_lost;
}

bool RRollingFileSink::takeLost()
{
    std::lock_guard<std::mutex> lock(mutex_);
    const bool lost = m_lost;
    m_lost = false;
    return lost;
}

void RRollingFileSink::sink_it_(const spdlog::details::log_msg &msg)
{
    if (m_closed)
        return;
    std::string formatted;
    m_layout.append(formatted, msg.time, msg.level, msg.thread_id, msg.payload);
    if (m_file && m_sizeLimit > 0 && m_written > 0 && m_written + formatted.size() > m_sizeLimit) {
        closeFile();
    }
    if (!m_file && !openNewFile()) {
        m_lost = true; // the folder is gone or not writable: the line is dropped
        return;
    }
    const size_t n = std::fwrite(formatted.data(), 1, formatted.size(), m_file);
    if (n != formatted.size())
        m_lost = true;
    m_written += n;
}

void RRollingFileSink::flush_()
{
    if (m_file && std::fflush(m_file) != 0)
        m_lost = true;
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
        std::setvbuf(m_file, nullptr, _IOFBF, kFileBuffer);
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
        if (std::fclose(m_file) != 0)
            m_lost = true; // what was still buffered did not reach the file
        m_file = nullptr;
    }
}

void RRollingFileSink::setCrashPath(const std::string &path)
{
    if (path.empty()) {
        m_crashPath.store("", std::memory_order_release);
        return;
    }
    // The buffer not published last: a reader of the current path is left
    // alone, and sees the new one only once it is whole.
    char *buffer = m_crashPaths[m_crashNext];
    m_crashNext ^= 1;
    const size_t n = std::min(path.size(), sizeof m_crashPaths[0] - 1);
    std::memcpy(buffer, path.data(), n);
    buffer[n] = '\0';
    m_crashPath.store(buffer, std::memory_order_release);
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
