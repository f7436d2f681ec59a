// Benchmarks of the engine's worker path and frame input, each next to its
// reference; the ratios are printed after the runs.

#include "bench/InterleavedRuns.h"
#include "platform/callserver/client/IFostrel.h"
#include "platform/corelib/RMutex.h"
#include "platform/webrtckit/ThreadWrapper.h"
#include "platform/webrtckit/tsk_debug.h"
#include "rtcengine/jobs/ZQJobBase.h"
#include "rtcengine/managers/RudvaneCallback.h"
#include "rtcengine/managers/ZQEngineTypes.h"
#include "rtcengine/workcentre/EngineLogFile.h"
#include "rtcengine/workcentre/MediaEngine.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"
#include "rtcengine/workcentre/ZQLog.h"
#include "rtcengine/workcentre/ZQreaderINI.h"

#include <benchmark/benchmark.h>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace VimoroRtc;

namespace {

// A finished-job counter the posting thread waits on. It wakes the waiter
// only when the count it waits for is reached, so that a burst measures the
// queue rather than a wake-up of the posting thread per job.
struct Done
{
    std::mutex m;
    std::condition_variable cv;
    long count = 0;
    long target = 0;
    void add()
    {
        bool reached;
        {
            std::lock_guard<std::mutex> g(m);
            reached = ++count >= target;
        }
        if (reached)
            cv.notify_one();
    }
    void waitFor(long n)
    {
        std::unique_lock<std::mutex> lock(m);
        target = n;
        cv.wait(lock, [&] { return count >= n; });
    }
};

class DoneJob : public ZQJobBase
{
public:
    DoneJob(ShareWorkCenter *wc, Done &done)
        : ZQJobBase(wc)
        , done_(done)
    {}
    int Execute() override
    {
        done_.add();
        return 0;
    }

private:
    Done &done_;
};

// The engine's worker: the work centre's queue, its wake-up event and the
// repeating worker thread.
struct EngineWorker
{
    ZQEngineContext config;
    ShareWorkCenter wc{nullptr, &config};
    std::unique_ptr<webrtc::ThreadWrapper> thread;
    EngineWorker()
    {
        config.fake_engine = true;
        wc.Initialize(nullptr, nullptr);
        thread = webrtc::ThreadWrapper::CreateThread(
            [](void *o) { return static_cast<ShareWorkCenter *>(o)->Iterate(); }, &wc,
            webrtc::kNormalPriority, "ZQengineIterate");
        thread->Start();
    }
    ~EngineWorker()
    {
        thread->SetNotAlive();
        wc.Wake();
        thread->Stop();
        wc.Release();
    }
};

// The reference: a bare mutex, deque and condition variable with one worker.
struct BareWorker
{
    Zq::RMutex m;
    std::condition_variable cv;
    std::deque<std::function<void()>> q ZQ_GUARDED_BY(m);
    bool stop ZQ_GUARDED_BY(m) = false;
    std::thread t;
    BareWorker()
        : t([this] { loop(); })
    {}
    void loop()
    {
        for (;;) {
            std::function<void()> fn;
            {
                Zq::RUniqueLock lock(m);
                lock.wait(cv, [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return stop || !q.empty(); });
                if (stop)
                    return;
                fn = std::move(q.front());
                q.pop_front();
            }
            fn();
        }
    }
    void post(std::function<void()> fn)
    {
        {
            Zq::RMutexLocker g(m);
            q.push_back(std::move(fn));
        }
        cv.notify_one();
    }
    ~BareWorker()
    {
        {
            Zq::RMutexLocker g(m);
            stop = true;
        }
        cv.notify_one();
        t.join();
    }
};

void BM_EngineQueueLatency(benchmark::State &state)
{
    EngineWorker w;
    Done done;
    long n = 0;
    for (auto _ : state) {
        w.wc.PostUserJob(new DoneJob(&w.wc, done), true);
        done.waitFor(++n);
    }
}

void BM_BareQueueLatency(benchmark::State &state)
{
    BareWorker w;
    Done done;
    long n = 0;
    for (auto _ : state) {
        w.post([&done] { done.add(); });
        done.waitFor(++n);
    }
}

constexpr int kBurst = 1000;

void BM_EngineQueueThroughput(benchmark::State &state)
{
    EngineWorker w;
    Done done;
    long n = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBurst; ++i)
            w.wc.PostSessionJob(new DoneJob(&w.wc, done), true);
        n += kBurst;
        done.waitFor(n);
    }
    state.SetItemsProcessed(state.iterations() * kBurst);
}

void BM_BareQueueThroughput(benchmark::State &state)
{
    BareWorker w;
    Done done;
    long n = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBurst; ++i)
            w.post([&done] { done.add(); });
        n += kBurst;
        done.waitFor(n);
    }
    state.SetItemsProcessed(state.iterations() * kBurst);
}

// The application's conference callback: counts the terminals it is told of.
class CountingCallback : public RudvaneCallback
{
public:
    explicit CountingCallback(Done &done)
        : done_(done)
    {}
    void onUserJoinIndication(uint64_t, const char *) override { done_.add(); }

private:
    Done &done_;
};

// An indication as the call-server library delivers it: the sink copies it
// into a session job, the worker runs the job, the job calls the
// application's callback.
struct IndicationPath
{
    Done done;
    CountingCallback callback{done};
    ZQEngineContext config;
    ShareWorkCenter wc{&callback, &config};
    std::unique_ptr<webrtc::ThreadWrapper> thread;
    IFOSTREL::TermRecord term;
    IndicationPath()
    {
        config.fake_engine = true;
        wc.Initialize(nullptr, nullptr);
        wc.SetEngStatus(GSTATUS_INCONF);
        term.termid = 2;
        term.suid = 6001;
        term.termname = "bob";
        thread = webrtc::ThreadWrapper::CreateThread(
            [](void *o) { return static_cast<ShareWorkCenter *>(o)->Iterate(); }, &wc,
            webrtc::kNormalPriority, "ZQengineIterate");
        thread->Start();
    }
    ~IndicationPath()
    {
        thread->SetNotAlive();
        wc.Wake();
        thread->Stop();
        wc.Release();
    }
    void inject() { wc.GetFostrelEvent()->OnIndNewTerJoinConf(1, term.termid, term); }
};

// The bare hand-off of a record to one worker: a mutex, a condition variable
// and a list of records the worker takes whole, its storage kept from one
// batch to the next (so no allocation once it has grown).
class BareRecordWorker
{
public:
    explicit BareRecordWorker(std::function<void(const IFOSTREL::TermRecord &)> run)
        : m_run(std::move(run))
    {
        // Room for a burst from the start, so that a short run (callgrind's)
        // counts the hand-off, not the list's first growth.
        m_records.reserve(kRoom);
        m_thread = std::thread([this] { loop(); });
    }
    ~BareRecordWorker()
    {
        {
            Zq::RMutexLocker g(m_lock);
            m_stop = true;
        }
        m_cv.notify_one();
        m_thread.join();
    }
    void post(const IFOSTREL::TermRecord &record)
    {
        {
            Zq::RMutexLocker g(m_lock);
            m_records.push_back(record);
        }
        m_cv.notify_one();
    }

private:
    void loop()
    {
        std::vector<IFOSTREL::TermRecord> taken;
        taken.reserve(kRoom);
        for (;;) {
            {
                Zq::RUniqueLock lock(m_lock);
                lock.wait(m_cv, [this]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
                    return m_stop || !m_records.empty();
                });
                if (m_stop)
                    return;
                taken.swap(m_records);
            }
            for (const IFOSTREL::TermRecord &record : taken)
                m_run(record);
            taken.clear();
        }
    }

    static constexpr std::size_t kRoom = 16384;
    const std::function<void(const IFOSTREL::TermRecord &)> m_run;
    Zq::RMutex m_lock;
    std::condition_variable m_cv;
    std::vector<IFOSTREL::TermRecord> m_records ZQ_GUARDED_BY(m_lock);
    bool m_stop ZQ_GUARDED_BY(m_lock) = false;
    std::thread m_thread;
};

// The reference: the same record handed to one worker through the bare
// hand-off above, and the same callback called there with its user id and
// name. The record is copied on the way in, as any hand-over to another
// thread must copy it (the call-server library lends it only for the call);
// the engine's work on it (the terminal's entry, the caches, its lines) is
// what the reference leaves out.
struct BareIndicationPath
{
    Done done;
    CountingCallback callback{done};
    IFOSTREL::TermRecord term;
    BareRecordWorker worker{[this](const IFOSTREL::TermRecord &record) {
        callback.onUserJoinIndication(record.suid, record.termname.c_str());
    }};
    BareIndicationPath()
    {
        term.termid = 2;
        term.suid = 6001;
        term.termname = "bob";
    }
    void inject() { worker.post(term); }
};

// The earlier reference, kept for comparison with the figures before the
// record was carried: the callback called with two constants through the
// bare hand-off of a std::function, no record handed over.
struct BareCallPath
{
    Done done;
    CountingCallback callback{done};
    BareWorker worker;
    void inject()
    {
        worker.post([this] { callback.onUserJoinIndication(6001, "bob"); });
    }
};

template <typename Path> void indicationLatency(benchmark::State &state)
{
    Path p;
    long n = 0;
    for (auto _ : state) {
        p.inject();
        p.done.waitFor(++n);
    }
}

// Every thread of the process, the ones started while it lives included,
// on the one processor the caller is on; the former set is given back to
// every thread at the end.
//
// Why the bursts run so: with the poster and the worker on two processors
// the hand-off either batches (the worker behind the poster, taking many
// items a wake-up) or costs a wake-up and a sleep per item (the worker
// keeping up), and which of the two a run gets is the scheduler's choice:
// the bare burst went from 0.4 to 2.5 ms between runs, and its ratios with
// it. On one processor the worker (and the log's writer) runs while the
// poster waits, so a burst's time is the work of all its threads, what a
// loaded machine, which has no idle processor to give, pays for it.
class OneProcessor
{
public:
    OneProcessor()
    {
        sched_getaffinity(0, sizeof m_former, &m_former);
        CPU_ZERO(&m_one);
        const int cpu = sched_getcpu();
        CPU_SET(cpu < 0 ? 0 : cpu, &m_one);
        setAll(m_one);
    }
    ~OneProcessor() { setAll(m_former); }

private:
    static void setAll(const cpu_set_t &set)
    {
        DIR *tasks = opendir("/proc/self/task");
        if (!tasks)
            return;
        while (const dirent *task = readdir(tasks)) {
            const pid_t tid = static_cast<pid_t>(std::atoi(task->d_name));
            if (tid > 0)
                sched_setaffinity(tid, sizeof set, &set);
        }
        closedir(tasks);
    }

    cpu_set_t m_former;
    cpu_set_t m_one;
};

template <typename Path> void indicationBurst(benchmark::State &state)
{
    constexpr int kIndications = 10000;
    OneProcessor pinned;
    Path p;
    long n = 0;
    for (auto _ : state) {
        for (int i = 0; i < kIndications; ++i)
            p.inject();
        n += kIndications;
        p.done.waitFor(n);
    }
    state.SetItemsProcessed(state.iterations() * kIndications);
}

void BM_IndicationToCallback(benchmark::State &state)
{
    indicationLatency<IndicationPath>(state);
}
void BM_BareIndicationHandOff(benchmark::State &state)
{
    indicationLatency<BareIndicationPath>(state);
}
void BM_IndicationBurst10000(benchmark::State &state)
{
    indicationBurst<IndicationPath>(state);
}
// The same burst with the engine's information lines off (level WARN): what
// the per-job Start and End lines cost.
void BM_IndicationBurst10000NoInfoLog(benchmark::State &state)
{
    const int level = tsk_debug_get_level();
    tsk_debug_set_level(DEBUG_LEVEL_WARN);
    indicationBurst<IndicationPath>(state);
    tsk_debug_set_level(level);
}
// The same burst with the settings the meeting program ships with
// (zqengine.ini beside it: [debug] en_log=1): the engine opens its log file
// as its start does, at the information level, and every line goes there.
void BM_IndicationBurst10000LogFile(benchmark::State &state)
{
    ZQreaderINI shipped;
    int enLog = 0;
    if (shipped.readINI(QUENLOR_SHIPPED_ENGINE_INI) != 0 ||
        shipped.getValue("debug", "en_log", enLog) != 0 || enLog == 0) {
        state.SkipWithError("the shipped zqengine.ini does not open the engine log");
        return;
    }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ferolin-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    if (EngineLogFile((dir / "zqengine_log").c_str(), DEBUG_LEVEL_INFO) != 0) {
        state.SkipWithError("no engine log file");
        return;
    }
    indicationBurst<IndicationPath>(state);
    EngineLogClose();
    tsk_debug_set_info_cb(nullptr);
    tsk_debug_set_warn_cb(nullptr);
    tsk_debug_set_error_cb(nullptr);
    tsk_debug_set_fatal_cb(nullptr);
    std::filesystem::remove_all(dir);
}
void BM_BareIndicationBurst10000(benchmark::State &state)
{
    indicationBurst<BareIndicationPath>(state);
}
// What the log-file burst cannot go below besides the engine's own work:
// the file's writes alone. The bytes the burst puts in the file (its three
// stamped lines an indication), written by one thread in the log writer's
// batches of 1 MiB to a file replaced by an empty one once it passed 50 MiB
// (the old one closed by a thread of its own), its blocks reserved 4 MiB
// ahead of its end, as the log does; nothing formatted, stamped or handed
// over.
void BM_LogFileWritesOfABurst(benchmark::State &state)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ferolin-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "zqengine_log-writes.log").string();
    const std::string stamp = "[2026-12-31-22.18.28-619]   ";
    const std::string lines =
        stamp + "*INFO: ZQJobSessionOnIndNewTerJoinConf ZQJobSessionOnIndNewTerJoinConf::Execute " +
        "Start\n" + stamp + "*INFO: TermCache::TermCacheAddTermHander:51 term exsit.\n" + stamp +
        "*INFO: ZQJobSessionOnIndNewTerJoinConf ZQJobSessionOnIndNewTerJoinConf::Execute End\n";
    constexpr size_t kBatch = 1024 * 1024;
    std::string batch;
    while (batch.size() + lines.size() <= kBatch)
        batch += lines;
    const size_t burstBytes = 10000 * lines.size();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) {
        state.SkipWithError("no file");
        return;
    }
    constexpr off_t kReserve = 4 * 1024 * 1024;
    size_t inFile = 0;
    off_t reservedTo = 0;
    int current = fd;
    std::vector<std::thread> closers;
    for (auto _ : state) {
        for (size_t done = 0; done < burstBytes;) {
            const size_t n = std::min(batch.size(), burstBytes - done);
            if (inFile > size_t(kEngineLogRollBytes)) {
                const std::string fresh = path + ".roll";
                const int next = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
                if (next < 0 || ::rename(fresh.c_str(), path.c_str()) != 0) {
                    state.SkipWithError("no roll");
                    break;
                }
                closers.emplace_back([old = current] { ::close(old); });
                current = next;
                inFile = 0;
                reservedTo = 0;
            }
            if (off_t(inFile + n) > reservedTo) {
                const off_t to = off_t(inFile + n) + kReserve;
                if (::fallocate(current, FALLOC_FL_KEEP_SIZE, reservedTo, to - reservedTo) == 0)
                    reservedTo = to;
            }
            if (::write(current, batch.data(), n) != static_cast<ssize_t>(n)) {
                state.SkipWithError("short write");
                break;
            }
            inFile += n;
            done += n;
        }
    }
    for (std::thread &closer : closers)
        closer.join();
    ::close(current);
    std::filesystem::remove_all(dir);
}
void BM_BareCallBurst10000(benchmark::State &state)
{
    indicationBurst<BareCallPath>(state);
}

// One information line as the worker writes it at a job's start, with the
// engine log file open: what the caller pays per line, next to formatting
// the same line with snprintf into a buffer.
void BM_EngineLogInfoLine(benchmark::State &state)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ferolin-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    if (EngineLogFile((dir / "zqengine_log").c_str(), DEBUG_LEVEL_INFO) != 0) {
        state.SkipWithError("no engine log file");
        return;
    }
    for (auto _ : state)
        EngineLogWriteInfo(nullptr, "*INFO: ZQJobSessionOnIndNewTerJoinConf %s Start\n",
                           "ZQJobSessionOnIndNewTerJoinConf::Execute");
    EngineLogClose();
    tsk_debug_set_info_cb(nullptr);
    tsk_debug_set_warn_cb(nullptr);
    tsk_debug_set_error_cb(nullptr);
    tsk_debug_set_fatal_cb(nullptr);
    std::filesystem::remove_all(dir);
}
// The same line without an engine log file: handed to the standard error
// stream's writer (standard error is best sent to /dev/null for this one).
void BM_StandardErrorInfoLine(benchmark::State &state)
{
    tsk_debug_set_info_cb(nullptr);
    for (auto _ : state)
        ZQ_INFO("ZQJobSessionOnIndNewTerJoinConf %s Start",
                "ZQJobSessionOnIndNewTerJoinConf::Execute");
    zqlog::flushStandardError();
}
void BM_SnprintfLine(benchmark::State &state)
{
    char line[4096];
    for (auto _ : state) {
        std::snprintf(line, sizeof line, "*INFO: ZQJobSessionOnIndNewTerJoinConf %s Start\n",
                      "ZQJobSessionOnIndNewTerJoinConf::Execute");
        benchmark::DoNotOptimize(line);
        benchmark::ClobberMemory();
    }
}

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kFrameBytes = kWidth * kHeight * 3 / 2;

void BM_MediaRawFrameInput(benchmark::State &state)
{
    ZQEngineContext config;
    MediaEngine media;
    media.MediaInit(nullptr, MediaSetup(), &config);
    std::vector<uint8_t> frame(kFrameBytes, 0x40);
    ZQFrameDesc desc;
    desc.kind = 1;
    desc.width = kWidth;
    desc.height = kHeight;
    for (auto _ : state) {
        media.SendMediaRawData(0, frame.data(), kFrameBytes, desc);
        benchmark::ClobberMemory();
    }
    media.MediaUninit();
    state.SetBytesProcessed(state.iterations() * kFrameBytes);
}

void BM_FrameMemcpy(benchmark::State &state)
{
    std::vector<uint8_t> frame(kFrameBytes, 0x40), copy(kFrameBytes);
    for (auto _ : state) {
        std::memcpy(copy.data(), frame.data(), kFrameBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kFrameBytes);
}

} // namespace

BENCHMARK(BM_EngineQueueLatency)->UseRealTime();
BENCHMARK(BM_BareQueueLatency)->UseRealTime();
BENCHMARK(BM_EngineQueueThroughput)->UseRealTime();
BENCHMARK(BM_BareQueueThroughput)->UseRealTime();
BENCHMARK(BM_IndicationToCallback)->UseRealTime();
BENCHMARK(BM_BareIndicationHandOff)->UseRealTime();
// Each burst's figure is the median of repetitions run interleaved with the
// other benchmarks' (unless the command line says otherwise), so that a
// stretch of another program's load on the burst's processor falls on all of
// them alike; the CPU time of the whole process (every thread of the path,
// the log's writer too) is shown beside the real time.
constexpr int kBurstRepetitions = 7;
BENCHMARK(BM_IndicationBurst10000)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(kBurstRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_IndicationBurst10000NoInfoLog)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(kBurstRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_IndicationBurst10000LogFile)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(kBurstRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BareIndicationBurst10000)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(kBurstRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BareCallBurst10000)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(kBurstRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LogFileWritesOfABurst)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(kBurstRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineLogInfoLine)->UseRealTime();
BENCHMARK(BM_StandardErrorInfoLine)->UseRealTime();
BENCHMARK(BM_SnprintfLine)->UseRealTime();
BENCHMARK(BM_MediaRawFrameInput)->UseRealTime();
BENCHMARK(BM_FrameMemcpy)->UseRealTime();

int main(int argc, char **argv)
{
    interleavedruns::initialize(argc, argv);
    interleavedruns::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char *a, const char *b) {
        const double ta = reporter.ns(std::string(a) + "/real_time");
        const double tb = reporter.ns(std::string(b) + "/real_time");
        if (ta <= 0 || tb <= 0)
            return;
        std::printf("%s / %s = %.2f\n", a, b, ta / tb);
    };
    // A burst's ratio in real time (the goal's), and in the process's CPU
    // time beside it.
    auto burstRatio = [&](const char *a, const char *b, const char *goal) {
        const std::string na = reporter.nameOf(a);
        const std::string nb = reporter.nameOf(b);
        const double ta = reporter.ns(na), tb = reporter.ns(nb);
        const double ca = reporter.cpuNs(na), cb = reporter.cpuNs(nb);
        if (ta <= 0 || tb <= 0)
            return;
        std::printf("%s / %s = %.2f (%s; CPU %.2f: %.2f / %.2f ms)\n", a, b, ta / tb, goal,
                    cb > 0 ? ca / cb : 0.0, ca / 1e6, cb / 1e6);
    };
    ratio("BM_EngineQueueLatency", "BM_BareQueueLatency");
    ratio("BM_EngineQueueThroughput", "BM_BareQueueThroughput");
    ratio("BM_IndicationToCallback", "BM_BareIndicationHandOff");
    // As shipped the engine's lines go to its log file; to the standard
    // error stream only where no log file opens.
    burstRatio("BM_IndicationBurst10000LogFile", "BM_BareIndicationBurst10000",
               "as shipped, the engine log file; goal <= 3");
    burstRatio("BM_IndicationBurst10000", "BM_BareIndicationBurst10000",
               "no log file: the lines to standard error; no goal");
    burstRatio("BM_IndicationBurst10000NoInfoLog", "BM_BareIndicationBurst10000", "no goal");
    burstRatio("BM_LogFileWritesOfABurst", "BM_BareIndicationBurst10000",
               "the file's writes alone, no goal");
    {
        // The log-file burst's floor: the engine's own work with its lines
        // off, and the file's writes of its lines.
        const double own = reporter.ns(reporter.nameOf("BM_IndicationBurst10000NoInfoLog"));
        const double writes = reporter.ns(reporter.nameOf("BM_LogFileWritesOfABurst"));
        const double bare = reporter.ns(reporter.nameOf("BM_BareIndicationBurst10000"));
        if (own > 0 && writes > 0 && bare > 0)
            std::printf("(BM_IndicationBurst10000NoInfoLog + BM_LogFileWritesOfABurst) / "
                        "BM_BareIndicationBurst10000 = %.2f (the log-file burst's floor)\n",
                        (own + writes) / bare);
    }
    burstRatio("BM_IndicationBurst10000", "BM_BareCallBurst10000",
               "the earlier reference, no record carried");
    burstRatio("BM_IndicationBurst10000LogFile", "BM_BareCallBurst10000",
               "the earlier reference, no record carried");
    ratio("BM_EngineLogInfoLine", "BM_SnprintfLine");
    ratio("BM_StandardErrorInfoLine", "BM_SnprintfLine");
    ratio("BM_MediaRawFrameInput", "BM_FrameMemcpy");
    return 0;
}
