#pragma once

#include "abrevo_export.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/private/RTraceLayout.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>

#include <spdlog/sinks/sink.h>

namespace Zq {

// File sink of the trace log. Each file holds at most `sizeLimit` bytes (a
// single line longer than that still gets a file of its own); when the next
// line would not fit, a new file is started and the oldest files of this sink
// are removed so that at most `count` remain. Names are
// "rtrace_YYYYMMDD_HHMMSS_mmm.log" in UTC, strictly increasing within the
// process, so sorting a folder's names sorts its files by age. The file is
// opened on the first line (or by openNow), with mode 0600. Lines are laid
// out by RTraceLayout, whatever pattern spdlog is given.
//
// Reached from the trace log's writer thread, from the threads that log
// through it directly, flush, configure or close it, and from the fork and
// crash handlers: all it holds is guarded by m_mutex, but for the crash
// handler's path, which is read without a lock (see crashPath).
class ABREVO_EXPORT RRollingFileSink final : public spdlog::sinks::sink
{
public:
    RRollingFileSink(std::string folder, std::uint64_t sizeLimit, std::uint32_t count);
    ~RRollingFileSink() override;

    // A line on its own (written at once into the stream's buffer), and the
    // stream flushed to the file.
    void log(const spdlog::details::log_msg &msg) override ZQ_EXCLUDES(m_mutex);
    void flush() override ZQ_EXCLUDES(m_mutex);
    // The layout is the sink's own.
    void set_pattern(const std::string &) override {}
    void set_formatter(std::unique_ptr<spdlog::formatter>) override {}

    // Changes folder and limits; a changed folder closes the current file.
    void configure(const std::string &folder, std::uint64_t sizeLimit, std::uint32_t count)
        ZQ_EXCLUDES(m_mutex);
    // Opens the file now when none is open; returns its path or "" on failure.
    std::string openNow() ZQ_EXCLUDES(m_mutex);
    // Closes the file; later lines are dropped.
    void close() ZQ_EXCLUDES(m_mutex);
    std::string currentPath() ZQ_EXCLUDES(m_mutex);
    std::string folder() ZQ_EXCLUDES(m_mutex);

    // The writer thread's batch: `data` holds `count` laid-out lines, line i
    // ending at offset ends[i]. Taken under one lock; the size limit is kept
    // line by line, as for single lines. Dropped when the sink is closed.
    // The batch's last bytes may wait in the sink for the next batch; a
    // flush, a line written on its own, a roll, close and the crash and
    // fork handlers write them first.
    void writeLines(const char *data, const std::uint32_t *ends, std::size_t count)
        ZQ_EXCLUDES(m_mutex);
    // The crash handler's flush: the file is flushed if the sink's lock can be
    // had within about 100 ms.
    void flushForCrash() noexcept ZQ_EXCLUDES(m_mutex);
    // Around fork: holds the sink with its file flushed, so that a child
    // inherits no buffered line of the parent's to write a second time.
    // Returns with m_mutex held; the fork's parent releases it with
    // unlockAfterFork, the child with unlockInForkedChild.
    void lockForFork() ZQ_ACQUIRE(m_mutex);
    void unlockAfterFork() ZQ_RELEASE(m_mutex);
    // The forked child's side of unlockAfterFork: the files made so far are
    // the parent's, which goes on writing and rolling them; the child forgets
    // them, so that its own rolling removes only files it made itself.
    void unlockInForkedChild() ZQ_RELEASE(m_mutex);
    // Whether a line was lost since the last call (the file could not be
    // opened, or a write or flush failed); the mark is cleared.
    bool takeLost() ZQ_EXCLUDES(m_mutex);
    // Gives back the blocks reserved past the open file's end (see
    // m_reservedTo), as a close does, and reserves none from now on; for the
    // end of the process, when the file stays open.
    void releaseReserved() ZQ_EXCLUDES(m_mutex);
    // The same without clearing the mark.
    bool hasLost() ZQ_EXCLUDES(m_mutex);
    // The open file's path for the crash handler (no lock; "" when none).
    // The text a reader is given is whole: a new path is written, under the
    // lock, into the buffer not published last and published after it.
    const char *crashPath() const noexcept { return m_crashPath.load(std::memory_order_acquire); }

private:
    static constexpr std::size_t kAlign = 256 * 1024;
    // How far past its end a file's blocks are reserved (its size stays as
    // written): appending into blocks the file already has spares the
    // kernel the block reservation and extent bookkeeping of each write.
    static constexpr std::uint64_t kReserve = 4 * 1024 * 1024;

    void writeLine(const spdlog::details::log_msg &msg) ZQ_REQUIRES(m_mutex);
    void flushLocked() ZQ_REQUIRES(m_mutex);
    bool openNewFile() ZQ_REQUIRES(m_mutex);
    void closeFile() ZQ_REQUIRES(m_mutex);
    void setCrashPath(const std::string &path) ZQ_REQUIRES(m_mutex);
    // Writes [from, to) of a batch to the open file, which ends at
    // m_written: up to the last boundary of kAlign bytes it crosses, the
    // rest kept back in m_carry for the next run.
    void writeRun(const char *from, const char *to) ZQ_REQUIRES(m_mutex);
    // Writes what m_carry holds to the open file. Safe in a signal handler.
    void writeCarry() noexcept ZQ_REQUIRES(m_mutex);
    // Reserves the open file's blocks up to kReserve past `end` (never past
    // the size limit); a file that cannot (a full disk, a file system or
    // file without it) is written as it was, without.
    void reserveTo(std::uint64_t end) noexcept ZQ_REQUIRES(m_mutex);
    // Gives the reserved blocks the file did not use back: the file is cut
    // to the size it has. The stream's buffer must have been flushed. No
    // more is reserved for this file. Safe in a signal handler.
    void trimReserved() noexcept ZQ_REQUIRES(m_mutex);
    void removeSurplusFiles() ZQ_REQUIRES(m_mutex);
    static std::string nextFileName();

    RMutex m_mutex;
    std::string m_folder ZQ_GUARDED_BY(m_mutex);
    std::uint64_t m_sizeLimit ZQ_GUARDED_BY(m_mutex);
    std::uint32_t m_count ZQ_GUARDED_BY(m_mutex);
    std::FILE *m_file ZQ_GUARDED_BY(m_mutex) = nullptr;
    // Of the open file, m_carry's bytes included.
    std::uint64_t m_written ZQ_GUARDED_BY(m_mutex) = 0;
    // The last bytes of a batch, which the file has not been given yet: a
    // run of lines ends where a boundary of kAlign bytes in the file is
    // (the rest waits here for the next run, or for a flush), so that the
    // kernel keeps the file in large pages instead of many small ones
    // (measured: a fifth of the writer's time in the kernel, and fewer
    // allocations from the machine's shared page lists). It begins on such
    // a boundary and is shorter than kAlign; when it holds bytes, the
    // stream's buffer holds none.
    std::unique_ptr<char[]> m_carry ZQ_GUARDED_BY(m_mutex);
    std::size_t m_carrySize ZQ_GUARDED_BY(m_mutex) = 0;
    // A process forked while this file was open may append its own lines
    // to it: nothing is kept back (a line cut at a boundary could have one
    // of the child's put inside it) until the next file is opened.
    bool m_sharedWithChild ZQ_GUARDED_BY(m_mutex) = false;
    // Where the blocks reserved for the open file end (0: none reserved). A
    // refused reservation may still have reserved a part of its range (ext4
    // keeps what it could before the disk was full): the range stays
    // counted, for the trim to give back. Reserving stops for good for a
    // file once it is trimmed, refused, or may be written by a forked child
    // (whose appends a trim to the size read before them would cut).
    std::uint64_t m_reservedTo ZQ_GUARDED_BY(m_mutex) = 0;
    bool m_reserving ZQ_GUARDED_BY(m_mutex) = false;
    bool m_reserveEnded ZQ_GUARDED_BY(m_mutex) = false; // for every later file too
    std::string m_path ZQ_GUARDED_BY(m_mutex);
    std::deque<std::string> m_files ZQ_GUARDED_BY(m_mutex); // this sink's files, oldest first
    bool m_closed ZQ_GUARDED_BY(m_mutex) = false;
    bool m_lost ZQ_GUARDED_BY(m_mutex) = false;   // a line dropped since the last takeLost
    RTraceLayout m_layout ZQ_GUARDED_BY(m_mutex); // for lines written one by one
    // Two buffers taken in turn for the crash handler's path, written under
    // the lock; the crash handler reads the one m_crashPath points at, which
    // is not written again until a second newer path is published after it.
    char m_crashPaths[2][1024] ZQ_GUARDED_BY(m_mutex) = {};
    int m_crashNext ZQ_GUARDED_BY(m_mutex) = 0;
    std::atomic<const char *> m_crashPath{""};
};

} // namespace Zq
