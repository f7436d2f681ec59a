#include "rtcengine/workcentre/EngineLogFile.h"

#include "rtcengine/workcentre/EngineLogFormat.h"
#include "rtcengine/workcentre/EngineMutex.h"

#include "platform/corelib/RMutex.h"
#include "platform/corelib/RSecretMask.h"
#include "platform/corelib/private/RTraceStamp.h"

#include "platform/webrtckit/tsk_debug.h"

#include <fcntl.h>
#include <pthread.h>
#include <stdio_ext.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <string>
#include <thread>

namespace VimoroRtc {

namespace {

// A caller hands its line to a queue and returns; one writer thread puts the
// queued lines into the file in batches. The caller's part is a stamp (the
// trace log's: a counter read where the kernel keeps time by it, which costs
// far less than the clock read that was a fifth of a logging worker's time)
// and the message's formatting into the queue; the stamp's conversion into
// the time, the file writes and the flushes are the writer's.
//
// How long the writer lets information lines gather before it writes and
// flushes them; a queue filling up, a warning, a flush or the close write
// them out sooner.
constexpr int kWriterBatchMs = 20;
// A caller that writes its lines itself (a forked child, or after the exit
// handler ran) flushes the file at most this often for information lines.
constexpr int64_t kFlushEveryMs = 100;
constexpr size_t kFileBufferSize = 64 * 1024;
// The writer puts stamps and messages together here and hands the file
// large blocks, not two small writes a line. The kernel's part of a write
// into the file's pages costs less in larger writes: with 1 MiB instead of
// 256 KiB, writing a burst's 3 MB of lines took some 20 % less of it.
constexpr size_t kBatchBytes = 1024 * 1024;
constexpr size_t kStampMax = 64;
// The batch holds a longest line more than kBatchBytes, so that a full
// batch whose front is at a kWriteAlign boundary of the file (as a kept
// tail's is) reaches past the boundary kBatchBytes on: its write is then
// kBatchBytes whole, and only the bytes past it are kept.
constexpr size_t kBatchRoom = kBatchBytes + kStampMax + kEngineLogBufferSize;
// The file's blocks are reserved this far ahead of its end (its size stays
// as written). Appending into blocks the file already has spares the kernel
// the per-block reservation and extent bookkeeping of delayed allocation: a
// burst's 3 MB of lines took some 17 % less time to write.
constexpr int64_t kReserveBytes = 4 * 1024 * 1024;
// During a burst the writer hands the file only whole 256 KiB stretches of
// it, ending on a multiple of this size, and keeps the rest of a batch for
// the next: the kernel keeps the file's pages in large folios, and writes
// that end mid-folio cost it more (a burst's 2.9 MB written so: some 15 %
// less of its time).
constexpr int64_t kWriteAlign = 256 * 1024;

// A queued line: its stamp (Zq::RTraceStamp::now()), the message's length,
// whether it can hold a login to mask (false: a statement's own text known
// to have no '@'), and then either the message with its terminating zero,
// padded to 8 bytes, or, for a text that lasts as long as the process (a
// log statement's own), only its address: the text itself is read where it
// is when the line is written.
struct Record
{
    uint64_t stamp;
    uint32_t length;
    uint16_t mayHoldLogin;
    uint16_t byAddress;
};
constexpr size_t alignRecord(size_t n)
{
    return (n + 7) & ~size_t(7);
}
constexpr size_t recordSize(size_t length)
{
    return alignRecord(sizeof(Record) + length + 1);
}
constexpr size_t kAddressRecordSize = sizeof(Record) + sizeof(const char *);
size_t queuedSize(size_t length, bool byAddress)
{
    return byAddress ? kAddressRecordSize : recordSize(length);
}
// A line's record at `slot`: the message's bytes and a terminating zero, or
// for a lasting text only its address.
void putRecord(char *slot, uint64_t stamp, const char *line, size_t message, bool mayHoldLogin,
               bool lasting)
{
    const Record record{stamp, static_cast<uint32_t>(message), mayHoldLogin, lasting};
    std::memcpy(slot, &record, sizeof record);
    if (lasting) {
        std::memcpy(slot + sizeof(Record), &line, sizeof line);
    } else {
        zqlog::copyBytes(slot + sizeof(Record), line, message);
        slot[sizeof(Record) + message] = '\0';
    }
}
// Whether the record at `slot` is of a line that may hold a login.
bool mayHoldLoginAt(const char *slot)
{
    Record record;
    std::memcpy(&record, slot, sizeof record);
    return record.mayHoldLogin != 0;
}
// The longest record.
constexpr size_t kRecordMax = recordSize(kEngineLogBufferSize - 1);
// Records start below kQueueBytes; the ring is one longest record larger, so
// a record never wraps. A full queue makes the callers wait. 4 MiB holds a
// burst of 10,000 engine events (three lines each, some 2.7 MiB) and the
// lines handed while the writer empties a rolled file (some 5 ms): with
// 1 MiB the engine's worker waited for room in about one burst in three.
// The ring's memory is taken as it is first used, and it starts again from
// its front whenever the writer has emptied it, so a quiet log keeps only
// its first pages; a burst that fills it keeps up to the 4 MiB.
constexpr size_t kQueueBytes = 4 * 1024 * 1024;
constexpr size_t kRingBytes = kQueueBytes + kRecordMax;
// Past this much waiting the writer does not wait for its timer.
constexpr size_t kWakeWriterBytes = kQueueBytes / 4;
// How far past a new record the caller asks for the ring's memory: a few
// cache lines, so that the next records' line is there when they are
// written. Within the ring's mapping (tail stays below kQueueBytes, the
// mapping reaches kRecordMax further), though a prefetch never faults.
constexpr size_t kRingPrefetchAhead = 256;
static_assert(kRingPrefetchAhead < kRecordMax, "the prefetch stays in the ring's mapping");

enum class Writer { None, Idle, Gathering, Writing };

struct LostRun
{
    uint64_t from = 0;
    uint64_t to = 0;
};
constexpr size_t kLostRuns = 8;

struct LogState
{
    // Held by whoever moves queued lines into the file (the writer thread,
    // a caller with a warning, flush, reopen, close), so that lines leave the
    // queue in order and the file is never replaced under a write. Taken
    // before queueLock, never while holding it.
    Zq::RMutex fileLock ZQ_ACQUIRED_BEFORE(queueLock);
    FILE *file ZQ_GUARDED_BY(fileLock) = nullptr;
    std::string path ZQ_GUARDED_BY(fileLock);
    int written ZQ_GUARDED_BY(fileLock) = 0;
    int64_t lastFlushMs ZQ_GUARDED_BY(fileLock) = 0;
    // The stamp's text up to the seconds, "[2024-01-24-18.29.41-", kept for
    // the second it was made in: the local time is worked out once a second.
    std::time_t stampSecond ZQ_GUARDED_BY(fileLock) = -1;
    // Turns the queued lines' stamps into times; read again for each drain.
    Zq::RTraceStamp::Reader stamps ZQ_GUARDED_BY(fileLock);
    char stampText[48] ZQ_GUARDED_BY(fileLock) = {0};
    size_t stampLength ZQ_GUARDED_BY(fileLock) = 0;
    char *batch ZQ_GUARDED_BY(fileLock) = nullptr;
    size_t batchUsed ZQ_GUARDED_BY(fileLock) = 0;
    // Set by the writer for a drain during a burst: the batch writes may
    // keep their tail past the last kWriteAlign boundary of the file (see
    // writeBatchLocked). Every other drain, flush, roll, fork and close
    // writes the batch whole.
    bool keepTail ZQ_GUARDED_BY(fileLock) = false;
    // The bytes given to the file since it was opened or emptied, and the
    // end of the blocks that may be reserved for it past its size (0: none).
    // Reserving is given up for the file when the file system refuses it,
    // and for good (reservingEnded) once the process has forked, as a child
    // may write the file then and the trim that gives the unused blocks back
    // could cut its lines, or once the exit handler has run, as nothing
    // would give them back after it.
    int64_t fileBytes ZQ_GUARDED_BY(fileLock) = 0;
    int64_t reservedTo ZQ_GUARDED_BY(fileLock) = 0;
    bool reserving ZQ_GUARDED_BY(fileLock) = false;
    bool reservingEnded ZQ_GUARDED_BY(fileLock) = false;
    // The lines last lost, by their number in handed order, in runs: from
    // `from` up to, not including, `to`. A warning whose number falls in one
    // reports that its line did not reach the file. Several runs are kept:
    // another thread's drain may lose lines of its own between the drain
    // that lost a warning and the warning's caller looking.
    LostRun lost[kLostRuns] ZQ_GUARDED_BY(fileLock) = {};
    size_t lostLatest ZQ_GUARDED_BY(fileLock) = 0;
    // Bumped by every loss, so that a drain can tell whether it lost a line.
    uint64_t losses ZQ_GUARDED_BY(fileLock) = 0;
    // The lines put into the batch or the file's buffer that no successful
    // flush has seen in the file yet: from unflushedFrom up to, not
    // including, batchedTo. A write or flush that fails (a full disk) loses
    // them, as far as anyone can tell.
    uint64_t unflushedFrom ZQ_GUARDED_BY(fileLock) = 0;
    uint64_t batchedTo ZQ_GUARDED_BY(fileLock) = 0;

    // On a cache line of its own: the writer changes the fields above with
    // every line it writes, the callers take this lock with every line.
    alignas(64) EngineMutex queueLock;
    // The ring's bytes from head up to tail are queued records; a caller
    // fills a record past tail under queueLock, a writer reads the records it
    // took under fileLock and then moves head. The ring is freed only under
    // both locks.
    char *ring ZQ_GUARDED_BY(queueLock) = nullptr;
    bool open ZQ_GUARDED_BY(queueLock) = false;
    // open as a caller sees it before it formats anything: a closed log
    // (after zqlogstop, say) costs a line no formatting. Set with open.
    std::atomic<bool> accepting{false};
    size_t head ZQ_GUARDED_BY(queueLock) = 0;
    size_t tail ZQ_GUARDED_BY(queueLock) = 0;
    size_t pending ZQ_GUARDED_BY(queueLock) = 0;
    size_t pendingBytes ZQ_GUARDED_BY(queueLock) = 0;
    // Lines handed so far; the queued ones are the last `pending` of them.
    uint64_t handed ZQ_GUARDED_BY(queueLock) = 0;
    // No writer thread to rely on: each caller writes the queue out itself.
    bool direct ZQ_GUARDED_BY(queueLock) = false;
    bool holdWriter ZQ_GUARDED_BY(queueLock) = false;
    int spaceWaiters ZQ_GUARDED_BY(queueLock) = 0;
    Writer writer ZQ_GUARDED_BY(queueLock) = Writer::None;
    std::condition_variable_any writerWake;
    std::condition_variable_any spaceFreed;
};

// The ring is mapped, not allocated: calloc clears the whole of it when it
// comes from the heap (as after an earlier ring was freed, which raises
// malloc's threshold for mapping), and so made every opening touch all
// 4 MiB. Mapped, its pages are taken as first written, and need no
// clearing.
char *mapRing()
{
    void *ring =
        ::mmap(nullptr, kRingBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return ring == MAP_FAILED ? nullptr : static_cast<char *>(ring);
}
void unmapRing(char *&ring)
{
    if (ring)
        ::munmap(ring, kRingBytes);
    ring = nullptr;
}

void setOpen(LogState &s, bool open) ZQ_REQUIRES(s.queueLock)
{
    s.open = open;
    s.accepting.store(open, std::memory_order_relaxed);
}

// Inlined: a call of its own cost every line's hand-over its call, return
// and the registers saved around it.
__attribute__((always_inline)) inline LogState &state()
{
    static LogState *s = new LogState(); // outlives every static that logs at exit
    return *s;
}

int64_t nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Opens the path as fopen's "wb" does: created, or emptied when it is a
// regular file. The emptying is done here, before the caller closes the file
// it replaces: ext4 starts writing a file's unwritten pages out when a
// descriptor of it closes after it was emptied, and emptying it again then
// waits for those writes; emptied while the old descriptor is still open,
// the pages are dropped unwritten. A roll of 50 MiB so takes milliseconds,
// not tens of them with the writer and every warning behind it waiting.
FILE *openEmptied(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    struct stat st;
    if (::fstat(fd, &st) != 0 || (S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0)) {
        ::close(fd);
        return nullptr;
    }
    FILE *file = ::fdopen(fd, "wb");
    if (!file)
        ::close(fd);
    return file;
}

// The roll's way for a regular file only this process writes: a new empty
// file is put in its place under its name, and `old`, now nameless, is
// closed by a thread of its own. Emptied in place, the file gave back every
// block it held at once (all of them allocated, as the log reserves them),
// and on a file system that discards freed blocks (mounted with "discard")
// the emptying waited for the disk: 10 to 30 ms for 50 MiB, with the writer
// and every warning behind it waiting, and the callers too once the queue
// was full. Closed nameless, the file gives its blocks back on the closing
// thread.
// Taken only where the name is the file's one name, a file of this process's
// user (the new one gets its group and mode); a symbolic link, a second
// name, another owner, a name moved away or any failure on the way leave
// the file to be emptied in place. Null then, the file as it was; else the
// new file, and `oldNamed` says whether the old one still has a name (moved
// away meanwhile).
FILE *replaceFile(const std::string &path, FILE *old, bool &oldNamed)
{
    const int oldFd = fileno_unlocked(old);
    struct stat was, named;
    if (::fstat(oldFd, &was) != 0 || !S_ISREG(was.st_mode) || was.st_nlink != 1 ||
        was.st_uid != ::geteuid() || ::lstat(path.c_str(), &named) != 0 ||
        !S_ISREG(named.st_mode) || named.st_dev != was.st_dev || named.st_ino != was.st_ino)
        return nullptr;
    const std::string fresh = path + ".roll";
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    struct stat made;
    const mode_t mode = was.st_mode & 07777;
    const bool same = ::fstat(fd, &made) == 0 && made.st_uid == was.st_uid &&
                      made.st_gid == was.st_gid &&
                      ((made.st_mode & 07777) == mode || ::fchmod(fd, mode) == 0);
    FILE *file = same ? ::fdopen(fd, "wb") : nullptr;
    if (!file || ::rename(fresh.c_str(), path.c_str()) != 0) {
        ::unlink(fresh.c_str());
        if (file)
            std::fclose(file);
        else
            ::close(fd);
        return nullptr;
    }
    oldNamed = ::fstat(oldFd, &was) != 0 || was.st_nlink != 0;
    return file;
}

// A file replaced by a roll, closed on a thread of its own: the close gives
// its blocks back, which may wait for the disk (see replaceFile). Nothing
// else holds the file; its lines are written out already.
void retireFile(FILE *file)
{
    try {
        std::thread t([file] { std::fclose(file); });
        pthread_setname_np(t.native_handle(), "ZQengineLogOld");
        t.detach();
    } catch (...) {
        std::fclose(file); // no thread: closed here
    }
}

// The file at the path, opened and emptied, or `opened` where the caller
// opened it.
void openFileLocked(LogState &s, FILE *opened = nullptr) ZQ_REQUIRES(s.fileLock)
{
    s.file = opened ? opened : openEmptied(s.path);
    if (s.file)
        std::setvbuf(s.file, nullptr, _IOFBF, kFileBufferSize);
    s.lastFlushMs = nowMs();
    s.fileBytes = 0;
    s.reservedTo = 0;
    s.reserving = s.file && !s.reservingEnded;
}

// Counts the lines from `from` up to, not including, `to` as lost, with
// the lines lost just before them when they meet.
void markLostLocked(LogState &s, uint64_t from, uint64_t to) ZQ_REQUIRES(s.fileLock)
{
    if (from >= to)
        return;
    ++s.losses;
    LostRun &latest = s.lost[s.lostLatest];
    if (latest.to > latest.from && from >= latest.from && from <= latest.to) {
        latest.to = std::max(latest.to, to);
    } else {
        s.lostLatest = (s.lostLatest + 1) % kLostRuns;
        s.lost[s.lostLatest] = LostRun{from, to};
    }
}

bool wasLostLocked(const LogState &s, uint64_t line) ZQ_REQUIRES(s.fileLock)
{
    for (const LostRun &run : s.lost) {
        if (line >= run.from && line < run.to)
            return true;
    }
    return false;
}
void markLostLocked(LogState &s, uint64_t line) ZQ_REQUIRES(s.fileLock)
{
    markLostLocked(s, line, line + 1);
}

// A write or flush of the file failed: every line not yet seen in the file
// counts as lost, so that a warning among them does not report success. The
// error is cleared, so that the lines after it are tried again (the disk
// may have room by then).
void failedWriteLocked(LogState &s, FILE *file) ZQ_REQUIRES(s.fileLock)
{
    markLostLocked(s, s.unflushedFrom, s.batchedTo);
    s.unflushedFrom = s.batchedTo;
    clearerr_unlocked(file);
}

// Flushes `file`; false when it could not write everything out.
bool flushLocked(LogState &s, FILE *file) ZQ_REQUIRES(s.fileLock)
{
    if (std::fflush(file) != 0) {
        failedWriteLocked(s, file);
        return false;
    }
    s.unflushedFrom = s.batchedTo;
    return true;
}

// Reserves the file's blocks up to kReserveBytes past `end`, its size left
// as it is; a file system or file that cannot (a pipe, a full disk) is
// written as it was, without. A refusal may still have reserved a part of
// the range (ext4 keeps what it could reserve before the disk was full):
// the range stays counted as reserved, for the trim to give back.
void reserveLocked(LogState &s, int64_t end) ZQ_REQUIRES(s.fileLock)
{
    if (::fallocate(fileno_unlocked(s.file), FALLOC_FL_KEEP_SIZE, s.reservedTo,
                    end + kReserveBytes - s.reservedTo) != 0)
        s.reserving = false;
    s.reservedTo = end + kReserveBytes;
}

// Gives back the reserved blocks the file did not use: the file is cut to
// the size it has, which frees the blocks past it. Every caller has just
// flushed the file. A flush that failed leaves bytes in the buffer, which
// any later write appends at the file's end, past the cut: the cut is made
// all the same.
// Only ever without a child that could write the file (see reserving).
void trimReservedLocked(LogState &s, FILE *file) ZQ_REQUIRES(s.fileLock)
{
    if (s.reservedTo == 0)
        return;
    s.reservedTo = 0;
    s.reserving = false;
    const int fd = fileno_unlocked(file);
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        (void)::ftruncate(fd, st.st_size);
}

// Up to `n` bytes at `data` into the descriptor; how many it took. The
// batch goes to the descriptor itself, not through the stream's buffer,
// which would first copy a buffer's worth of it; nothing else writes the
// stream, so its buffer stays empty and its flush has nothing to write.
size_t writeAll(int fd, const char *data, size_t n)
{
    size_t done = 0;
    while (done < n) {
        const ssize_t w = ::write(fd, data + done, n - done);
        if (w > 0)
            done += static_cast<size_t>(w);
        else if (w < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    return done;
}

// The lines put together so far into the file; the count loses what the
// file did not take. With keepTail, while the process alone appends to the
// file (reserving: a regular file, no fork, before the exit handler), the
// bytes past the file's last kWriteAlign boundary stay in the batch, at its
// front, for the next write; a batch that reaches no boundary stays whole.
void writeBatchLocked(LogState &s, bool keepTail) ZQ_REQUIRES(s.fileLock)
{
    if (!s.file || s.batchUsed == 0) {
        s.batchUsed = 0;
        return;
    }
    size_t n = s.batchUsed;
    if (keepTail && s.reserving) {
        const int64_t end = s.fileBytes + static_cast<int64_t>(n);
        const int64_t boundary = end / kWriteAlign * kWriteAlign;
        if (boundary <= s.fileBytes)
            return;
        n = static_cast<size_t>(boundary - s.fileBytes);
    }
    if (s.reserving && s.fileBytes + static_cast<int64_t>(n) > s.reservedTo)
        reserveLocked(s, s.fileBytes + static_cast<int64_t>(n));
    const size_t w = writeAll(fileno_unlocked(s.file), s.batch, n);
    s.fileBytes += static_cast<int64_t>(w);
    if (w < n) {
        // The tail kept is lost with the rest: it would not follow on from
        // what the file holds.
        s.written -= static_cast<int>(s.batchUsed - w);
        failedWriteLocked(s, s.file);
        s.batchUsed = 0;
        return;
    }
    std::memmove(s.batch, s.batch + n, s.batchUsed - n);
    s.batchUsed -= n;
}

// The new file is opened (and emptied) before the old one is closed; see
// openEmptied. The old one's buffer goes out first, and what it could not
// write is dropped: written after the emptying, at the old descriptor's
// offset, it would leave the new file a hole of the old one's size. A
// process that has used up its descriptors (or the system's) cannot open a
// second one beside the old: the file is then opened again once the old one
// is closed, in its descriptor, rather than the log closing.
void reopenLocked(LogState &s) ZQ_REQUIRES(s.fileLock)
{
    writeBatchLocked(s, false);
    FILE *old = s.file;
    if (old) {
        flushLocked(s, old);
        // Until the process forks no child shares the file (see reserving),
        // and until the exit handler runs no caller writes it itself: it
        // may be replaced rather than emptied.
        bool oldNamed = true;
        FILE *fresh = !s.reservingEnded ? replaceFile(s.path, old, oldNamed) : nullptr;
        // The file may have been moved away: it keeps no reserved blocks.
        if (!fresh || oldNamed)
            trimReservedLocked(s, old);
        __fpurge(old);
        if (fresh) {
            openFileLocked(s, fresh);
            retireFile(old);
            s.written = 0;
            return;
        }
    }
    openFileLocked(s);
    if (old) {
        std::fclose(old);
        if (!s.file)
            openFileLocked(s);
    }
    s.written = 0;
}

void addWritten(LogState &s, int n) ZQ_REQUIRES(s.fileLock)
{
    if (n > 0)
        s.written += n;
}

// A line's stamp as the file holds it, at `out`: the stamp's text of its
// second, its millisecond (0..999) in three digits and "]   ". Its length.
size_t putStamp(char *out, const char *stampText, size_t stampLength, int ms)
{
    zqlog::copyBytes(out, stampText, stampLength);
    size_t n = stampLength;
    out[n++] = static_cast<char>('0' + ms / 100);
    out[n++] = static_cast<char>('0' + ms / 10 % 10);
    out[n++] = static_cast<char>('0' + ms % 10);
    std::memcpy(out + n, "]   ", 4);
    return n + 4;
}

// A line as the file holds it, at `out`: its stamp, then the message. Its
// length.
size_t putLine(char *out, const char *stampText, size_t stampLength, int ms, const char *text,
               size_t textLength)
{
    const size_t n = putStamp(out, stampText, stampLength, ms);
    zqlog::copyBytes(out + n, text, textLength);
    return n + textLength;
}

// One queued line into the file: the roll when the count has passed the
// limit, the stamp, then the message. false when the line is lost.
bool writeRecordLocked(LogState &s, const Record &record, const char *text) ZQ_REQUIRES(s.fileLock)
{
    if (!s.file || !s.batch)
        return false;
    if (s.written > kEngineLogRollBytes) {
        reopenLocked(s);
        if (!s.file) {
            // A roll that cannot reopen the file closes the log: later lines
            // are refused until the next opening.
            EngineMutexLocker q(s.queueLock);
            setOpen(s, false);
            return false;
        }
    }
    const int64_t recordMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 s.stamps.toTime(record.stamp).time_since_epoch())
                                 .count();
    const std::time_t second = static_cast<std::time_t>(recordMs / 1000);
    if (second != s.stampSecond || s.stampLength == 0) {
        std::tm tm{};
        localtime_r(&second, &tm);
        const int n = std::snprintf(s.stampText, sizeof s.stampText,
                                    "[%d-%02d-%02d-%02d.%02d.%02d-", tm.tm_year + 1900,
                                    tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
        s.stampLength =
            n > 0 && n < static_cast<int>(sizeof s.stampText) ? static_cast<size_t>(n) : 0;
        s.stampSecond = second;
    }
    // An address with a login in it ("rtsp://user:password@camera") keeps
    // its host and loses the login, whoever logged it.
    size_t textLength = record.length;
    std::string masked;
    if (record.mayHoldLogin && textLength > 0 && std::memchr(text, '@', textLength) &&
        std::strstr(text, "://")) {
        masked = Zq::RSecretMask::maskUserInfo(std::string(text, textLength));
        textLength = std::min(masked.size(), static_cast<size_t>(kEngineLogBufferSize - 1));
        text = masked.data();
    }
    if (s.batchUsed + kStampMax + textLength > kBatchRoom)
        writeBatchLocked(s, s.keepTail);
    int ms = static_cast<int>(recordMs % 1000);
    if (ms < 0)
        ms += 1000;
    const size_t length =
        putLine(s.batch + s.batchUsed, s.stampText, s.stampLength, ms, text, textLength);
    s.batchUsed += length;
    addWritten(s, static_cast<int>(length));
    return true;
}

// The stamps of one drain in whole milliseconds since the epoch, as the
// reader converts them, with the reader asked about once a millisecond of
// stamps rather than once a line: its conversion never decreases as the
// stamp grows, so a stamp between two that fall in one millisecond falls in
// it too. Each conversion's millisecond is kept with the range of stamps
// known to fall in it: the stamp converted, up to a later one guessed to be
// near the millisecond's end and converted to check it.
class StampMilliseconds
{
public:
    explicit StampMilliseconds(const Zq::RTraceStamp::Reader &reader)
        : m_reader(reader)
    {}
    int64_t operator()(uint64_t stamp)
    {
        if (stamp >= m_from && stamp <= m_to)
            return m_ms;
        const int64_t ns = nsOf(stamp);
        m_ms = msOf(ns);
        m_from = m_to = stamp;
        if (m_ticksPerNs == 0) {
            // The stamps' rate, for the guesses only.
            const int64_t later = nsOf(stamp + 1000000000);
            m_ticksPerNs = later > ns ? 1e9 / double(later - ns) : -1;
        }
        if (m_ticksPerNs > 0) {
            const int64_t left = (m_ms + 1) * 1000000 - 1 - ns;
            const uint64_t guess = stamp + static_cast<uint64_t>(double(left) * m_ticksPerNs * 0.9);
            if (guess > stamp && msOf(nsOf(guess)) == m_ms)
                m_to = guess;
        }
        return m_ms;
    }
    // The stamps known to fall in the millisecond last returned.
    uint64_t from() const { return m_from; }
    uint64_t to() const { return m_to; }

private:
    int64_t nsOf(uint64_t stamp) const
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   m_reader.toTime(stamp).time_since_epoch())
            .count();
    }
    static int64_t msOf(int64_t ns) { return ns >= 0 ? ns / 1000000 : -((-ns + 999999) / 1000000); }

    const Zq::RTraceStamp::Reader &m_reader;
    // No range yet.
    uint64_t m_from = 1;
    uint64_t m_to = 0;
    int64_t m_ms = 0;
    double m_ticksPerNs = 0;
};

// A line's stamp text of up to this many bytes (a stamp is 28) is copied as
// a whole kShortStamp bytes; the text written after it covers the rest.
constexpr size_t kShortStamp = 32;

// A run of queued lines put together into the batch as a burst's lines
// mostly are: each stamped within the stamps known to share the stamp text
// made (at most kShortStamp bytes), of 8 to 128 bytes with room in the
// batch, and with no login to mask. A loop of its own that calls nothing,
// with its state in locals that stay in registers (the stamp's text too),
// and a function of its own, so that the way of every other line keeps its
// registers as they were. It stops before the first other line and after
// the record that reaches the ring's end; `run` is left past the lines it
// put together.
struct CommonRun
{
    const char *ring;
    size_t pos;
    char *batch;
    size_t used;
    size_t usedEnd;
    size_t remaining;
    size_t bytes;
    uint64_t shownFrom;
    uint64_t shownTo;
    const char *stamp;
    size_t stampShown;
};
__attribute__((noinline)) void putCommonRun(CommonRun &run)
{
    const char *const ring = run.ring;
    const char *const start = ring + run.pos;
    const char *const ringEnd = ring + kQueueBytes;
    const char *rec = start;
    char *const batch = run.batch;
    char *out = batch + run.used;
    const char *const outEnd = batch + run.usedEnd;
    size_t remaining = run.remaining;
    const size_t shown = run.stampShown;
    const uint64_t from = run.shownFrom, span = run.shownTo - run.shownFrom;
#if defined(__SSE2__)
    const __m128i stamp0 = zqlog::load16(run.stamp), stamp1 = zqlog::load16(run.stamp + 16);
#endif
    while (remaining > 0) {
        Record record;
        std::memcpy(&record, rec, sizeof record);
        const size_t length = record.length;
        if (record.stamp - from > span || record.mayHoldLogin || length - 8 > 128 - 8 ||
            static_cast<std::ptrdiff_t>(length) >= outEnd - out)
            break;
        const char *text = rec + sizeof(Record);
        size_t size = kAddressRecordSize;
        if (record.byAddress)
            std::memcpy(&text, rec + sizeof(Record), sizeof(const char *));
        else
            size = recordSize(length);
#if defined(__SSE2__)
        zqlog::store16(out, stamp0);
        zqlog::store16(out + 16, stamp1);
#else
        std::memcpy(out, run.stamp, kShortStamp);
#endif
        zqlog::copyBytes(out + shown, text, length);
        out += shown + length;
        rec += size;
        --remaining;
        if (rec >= ringEnd)
            break;
    }
    run.bytes = static_cast<size_t>(rec - start);
    run.used = static_cast<size_t>(out - batch);
    run.pos = rec >= ringEnd ? 0 : static_cast<size_t>(rec - ring);
    run.remaining = remaining;
}

// Moves every queued line into the file, in the order handed; flush writes
// the file's buffer out as well. keepTail (the writer's drains during a
// burst, never with flush) may leave the batch's tail past the file's last
// kWriteAlign boundary in the batch, for the next drain or the writer's
// next timer. false when a line was lost on the way.
bool drainLocked(LogState &s, bool flush, bool keepTail = false) ZQ_REQUIRES(s.fileLock)
{
    s.keepTail = keepTail && !flush;
    const uint64_t losses = s.losses;
    const char *ring;
    size_t pos, count;
    uint64_t first;
    {
        EngineMutexLocker q(s.queueLock);
        ring = s.ring;
        pos = s.head;
        count = s.pending;
        first = s.handed - s.pending;
    }
    if (count > 0)
        s.stamps.calibrate();
    size_t bytes = 0;
    // The common line (no roll due, stamped in the second the stamp's text
    // was made for, no login to mask, room in the batch) is put together
    // here from local copies of the batch's state: kept in the state, every
    // field would be read again after each byte written, as any of them
    // could be those bytes. Any other line goes the whole way, with the
    // copies written back first and read again after.
    char *batch = nullptr;
    size_t used = 0;
    // The bytes written and the batch's use grow together on the common
    // way: written is (used - usedFrom) past what the state held.
    size_t usedFrom = 0;
    int writtenFrom = 0;
    uint64_t batchedTo = 0;
    int64_t secondMs = 0;
    size_t stampLength = 0;
    // A common line's text ends before this in the batch: room for the
    // longest stamp, and no roll due (a line that starts before the roll
    // limit and ends past it goes the whole way, which writes it the same).
    // 0 when no line can go the common way (no file, no stamp text).
    size_t usedEnd = 0;
    // The common line's stamp as the file shows it, made once for each
    // millisecond (inSecond) of the lines: a drain's lines mostly share it.
    // Copied as a whole kShortStamp bytes when it fits (a stamp is 28), else
    // as the whole kStampMax: the batch has room for kStampMax past a line's
    // start, and the text written after it covers the rest.
    char stamp[kStampMax] = {};
    size_t stampShown = 0;
    // The queued stamps the stamp above is the text of: those the converter
    // knows to fall in its millisecond, which is one of the stamp text's
    // second. A line stamped within them needs neither the conversion nor
    // the second's test. None (from above to) when no stamp is made for the
    // state's stamp text.
    uint64_t shownFrom = 1;
    uint64_t shownTo = 0;
    auto takeState = [&]() ZQ_REQUIRES(s.fileLock) {
        batch = s.file ? s.batch : nullptr;
        used = usedFrom = s.batchUsed;
        writtenFrom = s.written;
        batchedTo = s.batchedTo;
        secondMs = static_cast<int64_t>(s.stampSecond) * 1000;
        stampLength = s.stampLength;
        usedEnd = 0;
        if (batch && stampLength > 0 && writtenFrom <= kEngineLogRollBytes)
            usedEnd = 1 + std::min(kBatchRoom - kStampMax,
                                   used + static_cast<size_t>(kEngineLogRollBytes - writtenFrom));
        shownFrom = 1; // the stamp's text may be another second's
        shownTo = 0;
    };
    auto giveState = [&]() ZQ_REQUIRES(s.fileLock) {
        s.batchUsed = used;
        s.written = writtenFrom + static_cast<int>(used - usedFrom);
        s.batchedTo = batchedTo;
    };
    takeState();
    StampMilliseconds stampMs(s.stamps);
    for (size_t i = 0; i < count; ++i) {
        // A run of statements' own texts starts here when it can (see
        // putCommonRun); a line that may hold a login (a formatted one)
        // goes the way below without starting one.
        if (shownFrom <= shownTo && stampShown <= kShortStamp && used < usedEnd &&
            !mayHoldLoginAt(ring + pos)) {
            CommonRun run{ring, pos,       batch,   used,  usedEnd,   count - i,
                          0,    shownFrom, shownTo, stamp, stampShown};
            putCommonRun(run);
            bytes += run.bytes;
            used = run.used;
            pos = run.pos;
            if (count - run.remaining > i) {
                i = count - run.remaining;
                batchedTo = first + i;
            }
            if (i == count)
                break;
        }
        Record record;
        std::memcpy(&record, ring + pos, sizeof record);
        const size_t length = record.length;
        // The text and the record's size, told apart by one test.
        const char *const afterRecord = ring + pos + sizeof(Record);
        const char *text = afterRecord;
        size_t size = kAddressRecordSize;
        if (record.byAddress)
            std::memcpy(&text, afterRecord, sizeof(const char *));
        else
            size = recordSize(length);
        bool stamped = record.stamp >= shownFrom && record.stamp <= shownTo;
        if (!stamped && stampLength > 0) {
            const int64_t inSecond = stampMs(record.stamp) - secondMs;
            if (static_cast<uint64_t>(inSecond) < 1000) {
                stampShown = putStamp(stamp, s.stampText, stampLength, static_cast<int>(inSecond));
                shownFrom = stampMs.from();
                shownTo = stampMs.to();
                stamped = true;
            }
        }
        if (stamped && used + length < usedEnd &&
            !(record.mayHoldLogin && length > 0 && std::memchr(text, '@', length))) {
            if (stampShown <= kShortStamp)
                std::memcpy(batch + used, stamp, kShortStamp);
            else
                std::memcpy(batch + used, stamp, kStampMax);
            zqlog::copyBytes(batch + used + stampShown, text, length);
            used += stampShown + length;
            batchedTo = first + i + 1;
        } else {
            giveState();
            if (writeRecordLocked(s, record, text))
                s.batchedTo = first + i + 1;
            else
                markLostLocked(s, first + i);
            takeState();
        }
        bytes += size;
        pos += size;
        if (pos >= kQueueBytes)
            pos = 0;
    }
    giveState();
    writeBatchLocked(s, s.keepTail);
    s.keepTail = false;
    if (flush && s.file) {
        flushLocked(s, s.file);
        s.lastFlushMs = nowMs();
    }
    if (count == 0)
        return s.losses == losses;
    bool wakeCallers, wakeWriter;
    {
        EngineMutexLocker q(s.queueLock);
        s.head = pos;
        s.pending -= count;
        s.pendingBytes -= bytes;
        wakeCallers = s.spaceWaiters > 0;
        // Lines handed while this drain ran found the writer idle with lines
        // already queued and did not wake it: it is woken for them here.
        wakeWriter = s.pending > 0 && s.writer == Writer::Idle;
    }
    // Woken after the lock is let go, as in writeLine.
    if (wakeCallers)
        s.spaceFreed.notify_all();
    if (wakeWriter)
        s.writerWake.notify_one();
    return s.losses == losses;
}

// The queue drops what it holds and refuses lines until the next opening.
void closeQueueLocked(LogState &s) ZQ_REQUIRES(s.fileLock, s.queueLock)
{
    for (uint64_t line = s.handed - s.pending; line < s.handed; ++line)
        markLostLocked(s, line);
    setOpen(s, false);
    s.head = s.tail = 0;
    s.pending = s.pendingBytes = 0;
    s.spaceFreed.notify_all();
}

void writerLoop()
{
    LogState &s = state();
    // Whether the writer's last drain kept a batch's tail back (it may have
    // been written since by another drain: then the timer finds none).
    bool keptTail = false;
    for (;;) {
        // A drain woken by the queue filling up (a burst) keeps its tail;
        // one on the gathering timer, or a kept tail's timer, writes
        // everything and flushes, as the lines' time is up.
        bool burst = false;
        {
            EngineUniqueLock lock(s.queueLock);
            s.writer = Writer::Idle;
            auto linesWait = [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
                return s.pending > 0 && !s.holdWriter;
            };
            bool lines = true;
            if (!keptTail)
                lock.wait(s.writerWake, linesWait);
            else
                lines = lock.wait_for(s.writerWake, std::chrono::milliseconds(kWriterBatchMs),
                                      linesWait);
            if (lines) {
                s.writer = Writer::Gathering;
                burst =
                    lock.wait_for(s.writerWake, std::chrono::milliseconds(kWriterBatchMs),
                                  [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
                                      return !s.holdWriter && (s.pendingBytes >= kWakeWriterBytes ||
                                                               s.spaceWaiters > 0);
                                  });
            }
            if (s.holdWriter)
                continue;
            s.writer = Writer::Writing;
        }
        Zq::RMutexLocker guard(s.fileLock);
        {
            // Past the exit handler the callers write; the writer stays out
            // of the way of the program's own closing of its files.
            EngineMutexLocker q(s.queueLock);
            if (s.direct)
                return;
        }
        drainLocked(s, !burst, burst);
        keptTail = s.batchUsed > 0;
    }
}

// Around a fork: the parent's buffered lines are written before, so that the
// child's copy of the file buffer is empty; the child drops its copy of the
// queue (the parent writes those lines) and, having no writer thread, writes
// its own lines itself.
void beforeFork() ZQ_NO_THREAD_SAFETY_ANALYSIS
{
    LogState &s = state();
    s.fileLock.lock();
    // A tail the writer kept goes out first: the child would write its copy.
    writeBatchLocked(s, false);
    if (s.file) {
        flushLocked(s, s.file);
        trimReservedLocked(s, s.file);
    }
    s.reserving = false;
    s.reservingEnded = true;
    s.queueLock.lock();
}
void afterForkParent() ZQ_NO_THREAD_SAFETY_ANALYSIS
{
    LogState &s = state();
    s.queueLock.unlock();
    s.fileLock.unlock();
}
void afterForkChild() ZQ_NO_THREAD_SAFETY_ANALYSIS
{
    LogState &s = state();
    s.direct = true;
    s.writer = Writer::None;
    s.head = s.tail = 0;
    s.pending = s.pendingBytes = 0;
    s.spaceWaiters = 0;
    // The copied condition variables may count the parent's waiters, which
    // do not exist here; fresh ones are made over them (destroying the old
    // ones could wait for those waiters).
    new (&s.writerWake) std::condition_variable_any();
    new (&s.spaceFreed) std::condition_variable_any();
    s.queueLock.unlock();
    s.fileLock.unlock();
}

// Every line still queued goes out at exit; lines logged after this (by
// other exit handlers or static destructors) are written by their callers.
void flushAtExit()
{
    LogState &s = state();
    {
        EngineMutexLocker q(s.queueLock);
        s.direct = true;
    }
    Zq::RMutexLocker guard(s.fileLock);
    drainLocked(s, true);
    // The callers that write from here on append without reserving, also
    // into a file a roll starts.
    if (s.file)
        trimReservedLocked(s, s.file);
    s.reserving = false;
    s.reservingEnded = true;
}

void startWriterOnce(LogState &s) ZQ_REQUIRES(s.queueLock)
{
    if (s.writer != Writer::None || s.direct)
        return;
    try {
        std::thread t(writerLoop);
        pthread_setname_np(t.native_handle(), "ZQengineLog");
        t.detach();
        s.writer = Writer::Writing; // until it reaches its first wait
    } catch (...) {
        s.direct = true; // no thread: the callers write
    }
}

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

// Hands one line to the queue. urgent (warnings and above) writes the queue
// out and flushes the file before it returns, and returns -1 when its line
// was lost on the way (a roll that could not reopen the file); information
// lines are left to the writer thread. A full queue makes an information
// caller wait for the writer; a caller that writes the queue out itself
// makes room itself. A closed log refuses the line with -1.
// `lasting`: the line's text stays as it is for the life of the process,
// and only its address is queued.
int queueLine(LogState &s, bool urgent, uint64_t stamp, const char *line, int message,
              bool mayHoldLogin = true, bool lasting = false);

// An information line's common way: the log open, its writer thread there
// to write the line, room in the queue. The queue's state is read once and
// written back before the line's bytes are copied in (after a byte is
// written, every field would have to be read again: any of them could be
// that byte). false, with nothing handed, in any other case: the caller
// then goes queueLine's whole way. Inlined into its two callers, each with
// its own kind of record (a lasting text's address, a formatted message):
// the caller's instructions a lasting line 195 -> 157.
__attribute__((always_inline)) inline bool handInfoLine(LogState &s, uint64_t stamp,
                                                        const char *line, size_t message,
                                                        bool mayHoldLogin, bool lasting)
{
    const size_t size = queuedSize(message, lasting);
    bool wakeWriter;
    {
        EngineMutexLocker lock(s.queueLock);
        char *const ring = s.ring;
        if (!s.open || !ring || s.direct)
            return false;
        const size_t pending = s.pending;
        size_t tail = s.tail;
        // The writer is woken for the first line it finds the queue empty
        // for, and once the queue crosses kWakeWriterBytes while it gathers:
        // both rare in a burst, tested on their own rather than computed
        // for every line.
        wakeWriter = false;
        if (pending == 0) {
            s.head = tail = 0;
            wakeWriter = s.writer == Writer::Idle;
        } else if (tail <= s.head && s.head - tail < size) {
            return false; // full: queueLine waits for the writer
        }
        const size_t pendingBytes = s.pendingBytes;
        if (__builtin_expect(pendingBytes + size >= kWakeWriterBytes, 0) &&
            pendingBytes < kWakeWriterBytes)
            wakeWriter = s.writer == Writer::Gathering;
        s.tail = tail + size >= kQueueBytes ? 0 : tail + size;
        s.pending = pending + 1;
        s.pendingBytes = pendingBytes + size;
        ++s.handed;
        putRecord(ring + tail, stamp, line, message, mayHoldLogin, lasting);
        // The ring's memory a few records on, asked for now: during a burst
        // the queue runs through more of the ring than the processor's
        // cache holds, and a record written into a line not yet in the
        // cache kept the unlock below waiting for that line.
        __builtin_prefetch(ring + tail + kRingPrefetchAhead, 1, 3);
    }
    // Woken after the lock is let go, as in queueLine.
    if (wakeWriter)
        s.writerWake.notify_one();
    return true;
}

int writeLine(bool urgent, const char *format, va_list ap)
{
    LogState &s = state();
    if (!s.accepting.load(std::memory_order_relaxed))
        return -1;
    const uint64_t stamp = Zq::RTraceStamp::now();
    // Formatted outside the lock, so that threads logging at once wait for
    // one another only for the copy into the queue. On the stack: a
    // thread_local in this shared library costs a __tls_get_addr call a line.
    char line[kEngineLogBufferSize];
    int message = 0;
    if (format) {
        message = zqlog::formatMessage(line, sizeof line, format, ap);
        if (message > kEngineLogBufferSize - 1)
            message = kEngineLogBufferSize - 1;
        if (message < 0)
            message = 0;
    }
    if (!urgent && handInfoLine(s, stamp, line, static_cast<size_t>(message), true, false))
        return 0;
    return queueLine(s, urgent, stamp, line, message);
}

// The line's `message` bytes (at most kEngineLogBufferSize - 1) into the
// queue, stamped `stamp`.
int queueLine(LogState &s, bool urgent, uint64_t stamp, const char *line, int message,
              bool mayHoldLogin, bool lasting)
{
    const size_t size = queuedSize(static_cast<size_t>(message), lasting);
    bool writeSelf = false;
    uint64_t number = 0;
    for (bool handed = false; !handed;) {
        bool makeRoom = false;
        bool wakeWriter = false;
        {
            EngineUniqueLock lock(s.queueLock);
            auto fits = [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
                if (s.pending == 0) {
                    s.head = s.tail = 0;
                    return true;
                }
                if (s.tail > s.head)
                    return true; // up to the ring's end there is room for the longest record
                return s.tail < s.head && s.head - s.tail >= size;
            };
            if (s.open && s.ring && !fits()) {
                if (urgent || s.direct) {
                    // Even with the writer held or gone, a caller that writes
                    // the queue out does not wait for it.
                    makeRoom = true;
                } else {
                    ++s.spaceWaiters;
                    s.writerWake.notify_one();
                    lock.wait(s.spaceFreed, [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
                        return !s.open || !s.ring || fits() || s.direct;
                    });
                    --s.spaceWaiters;
                    continue;
                }
            }
            if (!makeRoom) {
                if (!s.open || !s.ring)
                    return -1;

                putRecord(s.ring + s.tail, stamp, line, static_cast<size_t>(message), mayHoldLogin,
                          lasting);
                s.tail += size;
                if (s.tail >= kQueueBytes)
                    s.tail = 0;
                const bool wasEmpty = s.pending == 0;
                const bool crossed =
                    s.pendingBytes < kWakeWriterBytes && s.pendingBytes + size >= kWakeWriterBytes;
                ++s.pending;
                s.pendingBytes += size;
                number = s.handed++;
                writeSelf = urgent || s.direct;
                wakeWriter = !writeSelf && ((s.writer == Writer::Idle && wasEmpty) ||
                                            (s.writer == Writer::Gathering && crossed));
                handed = true;
            }
        }
        // Woken after the lock is let go: woken under it, the writer would
        // run only to find the lock held and sleep again, twice the switches
        // when the two share a processor.
        if (wakeWriter)
            s.writerWake.notify_one();
        if (makeRoom) {
            Zq::RMutexLocker guard(s.fileLock);
            drainLocked(s, false);
        }
    }
    if (writeSelf) {
        Zq::RMutexLocker guard(s.fileLock);
        const int64_t now = urgent ? 0 : nowMs();
        drainLocked(s, urgent || now - s.lastFlushMs >= kFlushEveryMs || now < s.lastFlushMs);
        // Every line handed up to this one has left the queue by now.
        if (urgent && wasLostLocked(s, number))
            return -1;
    }
    return 0;
}

// The fork and exit handlers, registered before the first opening takes a
// lock or starts the writer: a fork at any later point finds them in place.
void registerHandlersOnce()
{
    static const bool registered = [] {
        const bool atFork = pthread_atfork(beforeFork, afterForkParent, afterForkChild) == 0;
        const bool atExit = std::atexit(flushAtExit) == 0;
        return atFork && atExit;
    }();
    (void)registered;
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
    registerHandlersOnce();
    LogState &s = state();
    Zq::RMutexLocker guard(s.fileLock);
    // Lines handed for the file being closed go into it first, flushed so
    // that a write the file refuses counts them lost; lines handed while the
    // new one opens go into the new one.
    drainLocked(s, true);
    if (s.file) {
        trimReservedLocked(s, s.file);
        std::fclose(s.file);
        s.file = nullptr;
    }

    auto fail = [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
        EngineMutexLocker q(s.queueLock);
        closeQueueLocked(s);
        return -1;
    };
    char *path = nullptr;
    if (tsk_sprintf(&path, "%s-%s.%s", prefix ? prefix : "", EngineLogTimeText().c_str(), "log") <
        0)
        return fail();
    s.path = path;
    tsk_free(reinterpret_cast<void **>(&path));

    openFileLocked(s);
    if (!s.batch)
        s.batch = static_cast<char *>(tsk_malloc(kBatchRoom));
    if (!s.file || !s.batch) {
        if (s.file) {
            std::fclose(s.file);
            s.file = nullptr;
        }
        return fail();
    }
    {
        EngineMutexLocker q(s.queueLock);
        if (!s.ring)
            s.ring = mapRing();
        if (!s.ring) {
            closeQueueLocked(s);
            std::fclose(s.file);
            s.file = nullptr;
            return -1;
        }
        setOpen(s, true);
        startWriterOnce(s);
    }
    tsk_debug_set_info_cb(EngineLogWriteInfo);
    tsk_debug_set_warn_cb(EngineLogWrite);
    tsk_debug_set_error_cb(EngineLogWrite);
    tsk_debug_set_fatal_cb(EngineLogWrite);
    tsk_debug_set_level(level);
    s.written = 0;
    return 0;
}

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

int EngineLogWriteInfoText(const char *text, std::size_t size, bool mayHoldLogin)
{
    LogState &s = state();
    if (!s.accepting.load(std::memory_order_relaxed))
        return -1;
    const uint64_t stamp = Zq::RTraceStamp::now();
    const int message = static_cast<int>(std::min<std::size_t>(size, kEngineLogBufferSize - 1));
    if (handInfoLine(s, stamp, text, static_cast<size_t>(message), mayHoldLogin, true))
        return 0;
    return queueLine(s, false, stamp, text, message, mayHoldLogin, true);
}

std::uint64_t EngineLogTakeStamp()
{
    return Zq::RTraceStamp::now();
}

int EngineLogWriteInfoTextAt(std::uint64_t stamp, const char *text, std::size_t size,
                             bool mayHoldLogin)
{
    LogState &s = state();
    if (!s.accepting.load(std::memory_order_relaxed))
        return -1;
    const int message = static_cast<int>(std::min<std::size_t>(size, kEngineLogBufferSize - 1));
    return queueLine(s, false, stamp, text, message, mayHoldLogin, true);
}

int EngineLogFlush()
{
    LogState &s = state();
    Zq::RMutexLocker guard(s.fileLock);
    const bool written = drainLocked(s, true);
    return s.file && written ? 0 : -1;
}

int EngineLogReopen()
{
    LogState &s = state();
    Zq::RMutexLocker guard(s.fileLock);
    // A closed log keeps its file as the closing left it: reopening would
    // empty it. Closed by EngineLogClose, and also by a roll or a reopen that
    // could not open the file, which leave the buffer and refuse lines.
    {
        EngineMutexLocker q(s.queueLock);
        if (!s.open || !s.batch)
            return -1;
    }
    drainLocked(s, false);
    reopenLocked(s);
    if (!s.file) {
        EngineMutexLocker q(s.queueLock);
        closeQueueLocked(s);
        return -1;
    }
    return 0;
}

int EngineLogClose()
{
    LogState &s = state();
    Zq::RMutexLocker guard(s.fileLock);
    {
        // Lines handed before this point are written; later ones are refused.
        EngineMutexLocker q(s.queueLock);
        setOpen(s, false);
        s.spaceFreed.notify_all();
    }
    drainLocked(s, true);
    if (s.file) {
        trimReservedLocked(s, s.file);
        std::fclose(s.file);
        s.file = nullptr;
    }
    {
        EngineMutexLocker q(s.queueLock);
        closeQueueLocked(s);
        unmapRing(s.ring);
    }
    tsk_free(reinterpret_cast<void **>(&s.batch));
    s.written = 0;
    return 0;
}

std::string EngineLogCurrentPath()
{
    LogState &s = state();
    Zq::RMutexLocker guard(s.fileLock);
    return s.path;
}

int EngineLogWrittenBytes()
{
    LogState &s = state();
    Zq::RMutexLocker guard(s.fileLock);
    drainLocked(s, false);
    return s.written;
}

void EngineLogSetWrittenBytes(int count)
{
    LogState &s = state();
    Zq::RMutexLocker guard(s.fileLock);
    drainLocked(s, false);
    s.written = count;
}

void EngineLogHoldWriter(bool hold)
{
    LogState &s = state();
    EngineMutexLocker q(s.queueLock);
    s.holdWriter = hold;
    s.writerWake.notify_one();
}

int EngineLogQueuedBytes()
{
    LogState &s = state();
    EngineMutexLocker q(s.queueLock);
    return static_cast<int>(s.pendingBytes);
}

int EngineLogQueueCapacity()
{
    return static_cast<int>(kQueueBytes);
}

} // namespace VimoroRtc
