#include "platform/corelib/RRollingFileSink.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <sys/uio.h>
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
    RMutexLocker lock(m_mutex);
    closeFile();
}

void RRollingFileSink::configure(const std::string &folder, std::uint64_t sizeLimit,
                                 std::uint32_t count)
{
    RMutexLocker lock(m_mutex);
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
    RMutexLocker lock(m_mutex);
    if (m_closed)
        return std::string();
    if (!m_file && !openNewFile())
        return std::string();
    return m_path;
}

void RRollingFileSink::close()
{
    RMutexLocker lock(m_mutex);
    closeFile();
    m_closed = true;
}

std::string RRollingFileSink::currentPath()
{
    RMutexLocker lock(m_mutex);
    return m_file ? m_path : std::string();
}

std::string RRollingFileSink::folder()
{
    RMutexLocker lock(m_mutex);
    return m_folder;
}

void RRollingFileSink::writeLines(const char *data, const std::uint32_t *ends, std::size_t count)
{
    RMutexLocker lock(m_mutex);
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

namespace {

// Writes the pieces in order to `fd`, as much as one call takes and the
// rest after it; false when the file took no more (the disk is full or
// gone).
bool writeAll(int fd, struct iovec *pieces, int count) noexcept
{
    while (count > 0) {
        const ssize_t n = ::writev(fd, pieces, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        std::size_t done = std::size_t(n);
        while (count > 0 && done >= pieces->iov_len) {
            done -= pieces->iov_len;
            ++pieces;
            --count;
        }
        if (count > 0) {
            pieces->iov_base = static_cast<char *>(pieces->iov_base) + done;
            pieces->iov_len -= done;
        }
    }
    return true;
}

} // namespace

void RRollingFileSink::writeRun(const char *from, const char *to)
{
    if (!m_file || to <= from)
        return;
    // A batch is large: straight to the file, without a copy into the
    // stream's buffer (emptied first, so that the order stays).
    if (std::fflush(m_file) != 0)
        m_lost = true;
    const std::size_t size = std::size_t(to - from);
    // Where in the file the kept bytes and the run begin, and the last
    // boundary before the run's end.
    const std::uint64_t start = m_written - m_carrySize - size;
    const std::uint64_t boundary = m_written / kAlign * kAlign;
    if (!m_carry && boundary > start && !m_sharedWithChild)
        m_carry.reset(new (std::nothrow) char[kAlign]); // without it, written whole
    std::size_t now = size;                             // of the run, written now
    if (m_carry && !m_sharedWithChild) {
        if (boundary <= start + m_carrySize) {
            // No boundary in the run: kept back when bytes wait already (they
            // go out with the run that reaches the next), else written.
            if (m_carrySize > 0 && m_carrySize + size <= kAlign) { // it always fits
                std::memcpy(m_carry.get() + m_carrySize, from, size);
                m_carrySize += size;
                return;
            }
        } else {
            now = std::size_t(boundary - start) - m_carrySize;
        }
    }
    if (m_reserving && start + m_carrySize + now > m_reservedTo)
        reserveTo(start + m_carrySize + now);
    struct iovec pieces[2];
    int count = 0;
    if (m_carrySize > 0)
        pieces[count++] = {m_carry.get(), m_carrySize};
    pieces[count++] = {const_cast<char *>(from), now};
    const bool written = writeAll(::fileno(m_file), pieces, count);
    m_carrySize = 0;
    if (!written) {
        m_lost = true; // the disk is full or gone: the rest of the batch is lost
        return;
    }
    if (now < size) {
        std::memcpy(m_carry.get(), from + now, size - now);
        m_carrySize = size - now;
    }
}

void RRollingFileSink::writeCarry() noexcept
{
    if (m_carrySize == 0)
        return;
    struct iovec piece = {m_carry.get(), m_carrySize};
    if (!m_file || !writeAll(::fileno(m_file), &piece, 1))
        m_lost = true;
    m_carrySize = 0;
}

void RRollingFileSink::reserveTo(std::uint64_t end) noexcept
{
    std::uint64_t to = end + kReserve;
    if (m_sizeLimit > 0)
        to = std::max(end, std::min(to, m_sizeLimit)); // the file rolls there
    if (to <= m_reservedTo)
        return;
    if (::fallocate(::fileno(m_file), FALLOC_FL_KEEP_SIZE, off_t(m_reservedTo),
                    off_t(to - m_reservedTo)) != 0)
        m_reserving = false;
    m_reservedTo = to;
}

void RRollingFileSink::trimReserved() noexcept
{
    m_reserving = false;
    if (m_reservedTo == 0 || !m_file)
        return;
    m_reservedTo = 0;
    const int fd = ::fileno(m_file);
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        (void)::ftruncate(fd, st.st_size);
}

void RRollingFileSink::releaseReserved()
{
    RMutexLocker lock(m_mutex);
    m_reserveEnded = true;
    writeCarry();
    if (m_file && std::fflush(m_file) != 0)
        m_lost = true;
    trimReserved();
}

void RRollingFileSink::flushForCrash() noexcept
{
    // Taken only if free: the crashing thread may be the one holding it.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (m_mutex.try_lock()) {
            writeCarry();
            if (m_file)
                std::fflush(m_file);
            trimReserved();
            m_mutex.unlock();
            return;
        }
        struct timespec ms = {0, 1000000};
        ::nanosleep(&ms, nullptr);
    }
}

void RRollingFileSink::lockForFork()
{
    m_mutex.lock();
    writeCarry();
    if (m_file)
        std::fflush(m_file);
    trimReserved(); // a child's appends must not be cut by a later trim
}

void RRollingFileSink::unlockAfterFork()
{
    // The child may append to this file too: from now on a run ends where
    // its last line does, so that none of the child's lines lands inside
    // one of ours.
    m_sharedWithChild = true;
    m_mutex.unlock();
}

void RRollingFileSink::unlockInForkedChild()
{
    // The child may go on appending to the parent's open file, but never
    // removes it or any other of the parent's.
    m_files.clear();
    m_sharedWithChild = true;
    m_mutex.unlock();
}

bool RRollingFileSink::hasLost()
{
    RMutexLocker lock(m_mutex);
    return m_lost;
}

bool RRollingFileSink::takeLost()
{
    RMutexLocker lock(m_mutex);
    const bool lost = m_lost;
    m_lost = false;
    return lost;
}

void RRollingFileSink::log(const spdlog::details::log_msg &msg)
{
    RMutexLocker lock(m_mutex);
    writeLine(msg);
}

void RRollingFileSink::flush()
{
    RMutexLocker lock(m_mutex);
    flushLocked();
}

void RRollingFileSink::writeLine(const spdlog::details::log_msg &msg)
{
    if (m_closed)
        return;
    writeCarry(); // older than this line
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

void RRollingFileSink::flushLocked()
{
    writeCarry();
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
        m_sharedWithChild = false;
        struct stat st;
        m_reservedTo = 0;
        m_reserving = !m_reserveEnded && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        m_files.push_back(path);
        removeSurplusFiles();
        return true;
    }
    return false;
}

void RRollingFileSink::closeFile()
{
    if (m_file) {
        writeCarry();
        if (m_reservedTo > 0 && std::fflush(m_file) != 0)
            m_lost = true;
        trimReserved();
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
