#include "platform/ipc/StdInOutHelper.h"

#include "platform/corelib/RLog.h"
#include "platform/corelib/RMutex.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <limits.h>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The host's stream and the queue of frames for it. Callers queue under the
// lock; the writer thread (started with the first frame) takes frames off
// the queue and writes them without the lock. A drop empties the queue but
// never cuts the frame under way: the writer ends it and stops there, so a
// host that reads again finds whole frames only, never the start of one
// that no end follows.
class FrameWriter
{
public:
    FrameWriter() = default;

    // Never destroyed: the writer may still be waiting on a host that does
    // not read when the process ends, and the process's end ends it.
    ~FrameWriter() = delete;

    int detach()
    {
        Zq::RMutexLocker lock(m_mutex);
        return detachLocked();
    }

    void setEnabled(bool enable)
    {
        Zq::RMutexLocker lock(m_mutex);
        if (!enable) {
            detachLocked();
            return;
        }
        if (m_fd >= 0) {
            std::fflush(stdout);
            dup2(m_fd, STDOUT_FILENO);
        }
    }

    bool queue(const char *data, long size)
    {
        bool droppedNow = false;
        std::size_t unread = 0;
        {
            Zq::RMutexLocker lock(m_mutex);
            if (m_dropped || detachLocked() < 0)
                return false;
            const std::size_t bytes = static_cast<std::size_t>(size);
            if (m_queuedBytes + bytes > m_limit) {
                unread = m_queuedBytes;
                droppedNow = true;
                dropLocked();
            } else if (writtenInPlaceLocked(data, bytes)) {
                return true;
            } else {
                m_frames.emplace_back(data, bytes);
                m_queuedBytes += bytes;
                if (!m_thread.joinable())
                    m_thread = std::thread([this] { run(); });
            }
        }
        if (droppedNow) {
            m_changed.notify_all();
            rtraceLog(4,
                      "StdInOutHelper: the host has left {0} bytes of frames unread; the channel "
                      "to it is dropped",
                      unread);
            tellDrop();
            return false;
        }
        m_changed.notify_all();
        return true;
    }

    // The frame under way is waited for after a drop too (it is ended
    // whole); the queue behind it is not, and is lost.
    bool drain(int milliseconds)
    {
        Zq::RUniqueLock lock(m_mutex);
        const bool settled = lock.wait_for(m_changed, std::chrono::milliseconds(milliseconds),
                                           [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
                                               return !m_writing && (m_dropped || m_frames.empty());
                                           });
        return settled && !m_dropped;
    }

    bool dropped() const { return m_dropped.load(); }

    void setDropListener(std::function<void()> listener)
    {
        bool already = false;
        {
            Zq::RMutexLocker lock(m_mutex);
            m_onDrop = listener;
            already = m_dropped.load();
        }
        if (already && listener)
            listener();
    }

    void setLimit(std::size_t bytes)
    {
        Zq::RMutexLocker lock(m_mutex);
        m_limit = bytes == 0 ? StdInOutHelper::kDefaultQueueLimit : bytes;
    }

private:
    int detachLocked() ZQ_REQUIRES(m_mutex)
    {
        if (m_fd >= 0)
            return m_fd;
        std::cout.flush();
        std::fflush(stdout);
        const int copy = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
        if (copy < 0)
            return -1;
        m_fd = copy;
        dup2(STDERR_FILENO, STDOUT_FILENO);
        return m_fd;
    }

    void dropLocked() ZQ_REQUIRES(m_mutex)
    {
        m_dropped.store(true);
        m_frames.clear();
        m_queuedBytes = 0;
    }

    // A frame the pipe takes whole at once is written here, on the caller's
    // thread: handing it to the writer thread costs a wake of that thread
    // per frame, most of the time of a small frame's way to the host. Only
    // with nothing queued or under way (the order of frames holds), only
    // into a pipe, and only a frame of at most PIPE_BUF bytes while the pipe
    // has room: such a write is whole and does not block, so the caller
    // never waits for the host. Everything else goes to the writer thread.
    bool writtenInPlaceLocked(const char *data, std::size_t bytes) ZQ_REQUIRES(m_mutex)
    {
        if (bytes > PIPE_BUF || m_writing || !m_frames.empty() || !isPipeLocked())
            return false;
        pollfd room{m_fd, POLLOUT, 0};
        if (::poll(&room, 1, 0) != 1 || (room.revents & POLLOUT) == 0 ||
            (room.revents & (POLLERR | POLLHUP)) != 0)
            return false;
        ssize_t n;
        do {
            n = ::write(m_fd, data, bytes);
        } while (n < 0 && errno == EINTR);
        // A pipe writes a frame this small whole or not at all; anything
        // else (the host gone) is the writer thread's to find and tell.
        return n == static_cast<ssize_t>(bytes);
    }

    bool isPipeLocked() ZQ_REQUIRES(m_mutex)
    {
        if (m_isPipe < 0) {
            struct stat st;
            m_isPipe = ::fstat(m_fd, &st) == 0 && S_ISFIFO(st.st_mode) ? 1 : 0;
        }
        return m_isPipe == 1;
    }

    // The drop told once, outside the lock.
    void tellDrop()
    {
        std::function<void()> listener;
        {
            Zq::RMutexLocker lock(m_mutex);
            listener = m_onDrop;
        }
        if (listener)
            listener();
    }

    // The writer thread.
    void run()
    {
        for (;;) {
            std::string frame;
            int fd = -1;
            {
                Zq::RUniqueLock lock(m_mutex);
                m_writing = false;
                m_changed.notify_all();
                lock.wait(m_changed, [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
                    return m_dropped || !m_frames.empty();
                });
                if (m_dropped)
                    return;
                frame = std::move(m_frames.front());
                m_frames.pop_front();
                m_writing = true;
                fd = m_fd;
            }
            if (!writeAll(fd, frame)) {
                bool droppedBefore = false;
                {
                    Zq::RMutexLocker lock(m_mutex);
                    // A drop for unread frames has said why itself.
                    droppedBefore = m_dropped.load();
                    dropLocked();
                    m_writing = false;
                }
                m_changed.notify_all();
                if (!droppedBefore) {
                    rtraceLog(4, "StdInOutHelper: the host's stream is gone; the channel to it "
                                 "is dropped");
                    tellDrop();
                }
                return;
            }
            Zq::RMutexLocker lock(m_mutex);
            // A drop meanwhile has emptied the queue and its count.
            if (!m_dropped)
                m_queuedBytes -= frame.size();
        }
    }

    // Writes the frame whole, the write blocking until the host makes room
    // (a drop meanwhile does not stop it: the frame is ended); false when the
    // host has gone.
    bool writeAll(int fd, const std::string &frame)
    {
        std::size_t done = 0;
        while (done < frame.size()) {
            const ssize_t n = ::write(fd, frame.data() + done, frame.size() - done);
            if (n >= 0)
                done += static_cast<std::size_t>(n);
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

    Zq::RMutex m_mutex;
    // Signals frames queued, written, and the drop.
    std::condition_variable m_changed;
    int m_fd ZQ_GUARDED_BY(m_mutex) = -1;
    // Whether m_fd is a pipe: -1 not looked at yet.
    int m_isPipe ZQ_GUARDED_BY(m_mutex) = -1;
    std::deque<std::string> m_frames ZQ_GUARDED_BY(m_mutex);
    // Queued and not yet written whole, the frame being written included.
    std::size_t m_queuedBytes ZQ_GUARDED_BY(m_mutex) = 0;
    std::size_t m_limit ZQ_GUARDED_BY(m_mutex) = StdInOutHelper::kDefaultQueueLimit;
    bool m_writing ZQ_GUARDED_BY(m_mutex) = false;
    std::thread m_thread ZQ_GUARDED_BY(m_mutex);
    std::function<void()> m_onDrop ZQ_GUARDED_BY(m_mutex);
    // Set under the lock; read without it by dropped().
    std::atomic<bool> m_dropped{false};
};

FrameWriter &writer()
{
    static FrameWriter *const instance = new FrameWriter();
    return *instance;
}

} // namespace

void StdInOutHelper::ignoreSigPipe()
{
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

void StdInOutHelper::setStdOutEnable(bool enable)
{
    ignoreSigPipe();
    writer().setEnabled(enable);
}

int StdInOutHelper::frameFd()
{
    ignoreSigPipe();
    return writer().detach();
}

bool StdInOutHelper::writeFrame(const char *data, long size)
{
    ignoreSigPipe();
    if (size <= 0)
        return size == 0;
    return writer().queue(data, size);
}

bool StdInOutHelper::drain(int milliseconds)
{
    return writer().drain(milliseconds);
}

bool StdInOutHelper::dropped()
{
    return writer().dropped();
}

void StdInOutHelper::setDropListener(std::function<void()> listener)
{
    writer().setDropListener(std::move(listener));
}

void StdInOutHelper::setQueueLimit(std::size_t bytes)
{
    writer().setLimit(bytes);
}
