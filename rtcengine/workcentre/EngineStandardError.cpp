#include "rtcengine/workcentre/EngineStandardError.h"

#include "rtcengine/workcentre/EngineLineRing.h"
#include "rtcengine/workcentre/EngineLogFormat.h"

#include "platform/webrtckit/tsk_debug.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace VimoroRtc {
namespace zqlog {

namespace {

// How long information lines gather before the writer puts them out.
constexpr std::chrono::milliseconds kGather{20};
// Room for the lines of a burst of ten thousand jobs with the writer not run
// at all meanwhile (as on a loaded machine): the worker that logs them does
// not wait for it. Past that, an information line waits for room (see
// waitForRoom()); smaller rings made the burst slower, with the worker and
// the writer taking turns more often.
constexpr std::size_t kRingLines = 32768;
constexpr std::size_t kWakeEvery = 1024;
// How long an information line finding the ring full waits for the writer
// without the stream taking a piece of what it writes.
constexpr std::chrono::milliseconds kRoomWait{100};
constexpr std::size_t kLineMax = 4096;
constexpr std::size_t kBlockBytes = 256 * 1024;
// The writer puts a block out in pieces of this, each one a sign to the
// callers waiting for room that the stream still takes lines: a block's
// one write to a stream read slowly (2 MB/s) took longer than kRoomWait.
constexpr std::size_t kPieceBytes = 16 * 1024;

// The ring and its writer thread, made at the first line and ended at exit
// (after which lines are written directly again). It is never destroyed:
// threads that still log while the process exits keep finding it.
class Channel
{
public:
    Channel()
        : m_queue(kRingLines, kWakeEvery)
        , m_writer([this] { run(); })
    {
        // A forked child has no writer thread: told by the fork itself
        // rather than by a getpid call (a system call) for every line.
        ::pthread_atfork(nullptr, nullptr, [] { s_forked.store(true); });
    }

    // Takes the caller in as one handing a line over; false when this
    // process's writer takes no lines (a forked child, or the writer ended or
    // ending at exit), after which the caller writes its line itself, once
    // every line handed before is out.
    bool enter() noexcept
    {
        if (s_forked.load(std::memory_order_relaxed))
            return false;
        m_handing.fetch_add(1, std::memory_order_seq_cst);
        if (m_state.load(std::memory_order_seq_cst) == kOpen)
            return true;
        leave();
        waitEnded();
        return false;
    }
    void leave() noexcept { m_handing.fetch_sub(1, std::memory_order_seq_cst); }
    // Whether lines still go through the writer (for a flush).
    bool open() const noexcept
    {
        return !s_forked.load(std::memory_order_relaxed) &&
               m_state.load(std::memory_order_acquire) == kOpen;
    }
    // A warning or worse waits for room; an information line finding the
    // ring full waits while the stream takes what the writer writes
    // (waitForRoom()), and is dropped and counted once it is stuck: the
    // count goes out as a line of its own where the gap is, before the next
    // line handed over. `lasting`: the text is a log statement's own, there
    // for the life of the process, and handed over as its address.
    void hand(int level, const char *text, std::size_t size, bool lasting) noexcept
    {
        const bool warning = level <= DEBUG_LEVEL_WARN;
        // A line may not go ahead of a gap still untold: the ring can have
        // room for it an instant after it had none for the note.
        if (m_dropped.load(std::memory_order_relaxed) > 0 && !handDropped(warning)) {
            m_dropped.fetch_add(1, std::memory_order_relaxed);
            return;
        }
        const Text line{text, size, lasting};
        if (warning)
            push(line, true);
        else if (m_queue.tryPush(text, size, lasting, false))
            m_stuck.store(false, std::memory_order_relaxed);
        else if (!waitForRoom(line))
            m_dropped.fetch_add(1, std::memory_order_relaxed);
    }
    bool waitAll() noexcept
    {
        return m_queue.waitFlushed(m_queue.handed(), std::chrono::milliseconds(5000));
    }

    // At exit, in the process that made the writer (a forked child has no
    // writer thread to end). Lines handed from now on are written by their
    // callers once the writer has put out every line taken in before.
    void end()
    {
        if (s_forked.load(std::memory_order_relaxed))
            return;
        m_state.store(kClosing, std::memory_order_seq_cst);
        m_stop.store(true, std::memory_order_seq_cst);
        m_queue.requestFlush();
        m_writer.join();
        // A gap the writer had no line after to tell goes out before the
        // lines the callers write themselves from now on.
        if (const std::uint64_t dropped = m_dropped.exchange(0, std::memory_order_relaxed)) {
            std::fprintf(stderr, "*INFO: %llu lines dropped\n",
                         static_cast<unsigned long long>(dropped));
            std::fflush(stderr);
        }
        {
            std::lock_guard<std::mutex> lock(m_endLock);
            m_state.store(kEnded, std::memory_order_release);
        }
        m_endedCv.notify_all();
    }

private:
    enum State { kOpen, kClosing, kEnded };

    struct Text
    {
        const char *text;
        std::size_t size;
        bool lasting;
    };

    // Hands a line over whatever it takes: a warning or worse, or the note
    // of a gap before one. The writer is asked to make room until there is.
    void push(const Text &line, bool wake) noexcept
    {
        while (!m_queue.tryPush(line.text, line.size, line.lasting, wake)) {
            m_queue.requestFlush();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    // Whether the gap is told (or there was none).
    bool handDropped(bool wait) noexcept
    {
        const std::uint64_t dropped = m_dropped.exchange(0, std::memory_order_relaxed);
        if (dropped == 0)
            return true;
        char note[64];
        const int n = std::snprintf(note, sizeof note, "*INFO: %llu lines dropped\n",
                                    static_cast<unsigned long long>(dropped));
        const Text text{note, static_cast<std::size_t>(n), false};
        if (wait) {
            push(text, false);
            return true;
        }
        if (m_queue.tryPush(text.text, text.size, false, false))
            return true;
        m_dropped.fetch_add(dropped, std::memory_order_relaxed);
        return false;
    }

    // A full ring is first a writer that has not run for a while (on a
    // loaded machine, or one processor, the worker that logs can fill it in
    // one time slice), or one writing to a stream read slowly: the caller
    // gives the writer the processor, for as long as the stream takes a
    // piece of the writer's block at least every kRoomWait. A stream that
    // took nothing in that time (nobody reads it) is stuck: the information
    // lines after are dropped at once, until one finds room again.
    bool waitForRoom(const Text &line) noexcept
    {
        if (m_stuck.load(std::memory_order_relaxed))
            return false;
        std::uint64_t pieces = m_piecesWritten.load(std::memory_order_relaxed);
        auto until = std::chrono::steady_clock::now() + kRoomWait;
        for (;;) {
            m_queue.requestFlush();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            if (m_queue.tryPush(line.text, line.size, line.lasting, false))
                return true;
            const auto now = std::chrono::steady_clock::now();
            const std::uint64_t written = m_piecesWritten.load(std::memory_order_relaxed);
            if (written != pieces) {
                pieces = written;
                until = now + kRoomWait;
            } else if (now >= until) {
                break;
            }
        }
        m_stuck.store(true, std::memory_order_relaxed);
        return false;
    }

    void waitEnded()
    {
        std::unique_lock<std::mutex> lock(m_endLock);
        m_endedCv.wait(lock, [this] { return m_state.load(std::memory_order_acquire) == kEnded; });
    }

    // The writer thread only.
    void run()
    {
        // The lines taken go out in blocks of this; copied in with the
        // engine's own short copy, as a std::string's append cost twice that
        // a line.
        const std::unique_ptr<char[]> block(new char[kBlockBytes]);
        std::size_t used = 0;
        auto writeOut = [&] {
            for (std::size_t at = 0; at < used; at += kPieceBytes) {
                std::fwrite(block.get() + at, 1, std::min(kPieceBytes, used - at), stderr);
                m_piecesWritten.fetch_add(1, std::memory_order_relaxed);
            }
            used = 0;
        };
        for (;;) {
            const bool stopping = m_stop.load(std::memory_order_seq_cst);
            bool took = false;
            while (m_queue.take(
                       [&](const char *text, std::size_t size) {
                           if (used + size > kBlockBytes)
                               writeOut();
                           copyBytes(block.get() + used, text, size);
                           used += size;
                       },
                       4096) > 0) {
                took = true;
            }
            if (took) {
                writeOut();
                std::fflush(stderr);
            }
            m_queue.reportFlushed();
            // Once closing, no caller comes in: the writer ends when those
            // already in have handed their lines over and every line is out.
            if (stopping && m_handing.load(std::memory_order_seq_cst) == 0 && !m_queue.pending())
                return;
            m_queue.takeFlushRequest();
            if (stopping)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            else
                m_queue.sleepUntilWoken(kGather);
        }
    }

    static inline std::atomic<bool> s_forked{false};
    LineRing m_queue;
    // Set when an information line waited kRoomWait for room in vain.
    std::atomic<bool> m_stuck{false};
    // Pieces of its blocks the writer has put on the stream.
    std::atomic<std::uint64_t> m_piecesWritten{0};
    // Information lines dropped on a full ring, not yet told.
    std::atomic<std::uint64_t> m_dropped{0};
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_state{kOpen};
    // Callers between enter() and leave().
    std::atomic<int> m_handing{0};
    std::mutex m_endLock;
    std::condition_variable m_endedCv;
    std::thread m_writer; // last: it starts once the rest is made
};

Channel &channel()
{
    static Channel *const c = [] {
        auto *made = new Channel;
        std::atexit([] { channel().end(); });
        return made;
    }();
    return *c;
}

// Hands one line (without its terminating zero) to the writer, or writes
// it itself once this process's writer takes no lines.
void handLine(int level, const char *line, std::size_t size, bool lasting = false)
{
    Channel &c = channel();
    if (!c.enter()) {
        std::fwrite(line, 1, size, stderr);
        return;
    }
    c.hand(level, line, size, lasting);
    if (level <= DEBUG_LEVEL_WARN)
        c.waitAll();
    c.leave();
}

void formatAndHand(int level, const char *format, va_list args)
{
    char line[kLineMax];
    // The engine's own formatter: a line's vsnprintf was a third of what
    // the worker spent on a job's two lines.
    const int n = formatMessage(line, sizeof line, format, args);
    if (n < 0)
        return;
    handLine(level, line, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof line - 1));
}

// A format without arguments, through the formatter.
void formatWithoutArguments(int level, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    formatAndHand(level, format, args);
    va_end(args);
}

} // namespace

void toStandardError(int level, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    formatAndHand(level, format, args);
    va_end(args);
}

void textToStandardError(int level, const char *text)
{
    // One scan finds both the text's end and whether it needs the formatter
    // (a "%%"): the jobs' start and end lines, most of a busy worker's
    // lines, so cost their copy into the ring and no formatting.
    const char *end = ::strchrnul(text, '%');
    if (*end == '%') {
        formatWithoutArguments(level, text);
        return;
    }
    handLine(level, text,
             std::min<std::size_t>(static_cast<std::size_t>(end - text), kLineMax - 1));
}

void lastingTextToStandardError(int level, const char *text, std::size_t size)
{
    handLine(level, text, std::min<std::size_t>(size, kLineMax - 1), true);
}

bool flushStandardError()
{
    Channel &c = channel();
    return !c.open() || c.waitAll();
}

} // namespace zqlog
} // namespace VimoroRtc
