#pragma once

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadAnnotations.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>

#include <spdlog/sinks/base_sink.h>

namespace Zq {

// File sink of the trace log. Each file holds at most `sizeLimit` bytes (a
// single line longer than that still gets a file of its own); when the next
// line would not fit, a new file is started and the oldest files of this sink
// are removed so that at most `count` remain. Names are
// "rtrace_YYYYMMDD_HHMMSS_mmm.log" in UTC, strictly increasing within the
// process, so sorting a folder's names sorts its files by age. The file is
// opened on the first line (or by openNow), with mode 0600.
class RRollingFileSink final : public spdlog::sinks::base_sink<std::mutex>
{
public:
    RRollingFileSink(std::string folder, std::uint64_t sizeLimit, std::uint32_t count);
    ~RRollingFileSink() override;

    // Changes folder and limits; a changed folder closes the current file.
    void configure(const std::string &folder, std::uint64_t sizeLimit, std::uint32_t count);
    // Opens the file now when none is open; returns its path or "" on failure.
    std::string openNow();
    // Closes the file; later lines are dropped.
    void close();
    std::string currentPath();
    std::string folder();

    // Lines handed to any sink of this kind so far (written or dropped; drain
    // markers not counted), for the crash handler to tell when the queue has
    // reached the file.
    static std::atomic<std::uint64_t> &handledLines();
    // Waits until the sink has seen a drain marker of at least `number` (see
    // RLog); false when `wait` ran out first.
    bool waitForMarker(std::uint64_t number, std::chrono::milliseconds wait);
    // Whether lines were written since the last flush.
    bool dirty() const { return m_dirty.load(std::memory_order_relaxed); }
    // The crash handler's flush: the file is flushed if the sink's lock can be
    // had within about 100 ms.
    void flushForCrash() noexcept;
    // Around fork: holds the sink with its file flushed, so that a child
    // inherits no buffered line of the parent's to write a second time.
    void lockForFork();
    void unlockAfterFork();
    // The open file's path for the crash handler (no lock; "" when none).
    const char *crashPath() const noexcept { return m_crashPath; }

protected:
    void sink_it_(const spdlog::details::log_msg &msg) override;
    void flush_() override;

private:
    bool openNewFile();
    void closeFile();
    void setCrashPath(const std::string &path);
    void removeSurplusFiles();
    static std::string nextFileName();

    std::string m_folder;
    std::uint64_t m_sizeLimit;
    std::uint32_t m_count;
    std::FILE *m_file = nullptr;
    std::uint64_t m_written = 0;
    std::string m_path;
    std::deque<std::string> m_files; // this sink's files, oldest first
    bool m_closed = false;
    std::atomic<bool> m_dirty{false};
    // The highest drain marker seen; the writer thread wakes its waiters.
    RMutex m_markerLock;
    std::condition_variable m_markerSeen;
    std::uint64_t m_lastMarker ZQ_GUARDED_BY(m_markerLock) = 0;
    char m_crashPath[1024] = {0};
};

} // namespace Zq
