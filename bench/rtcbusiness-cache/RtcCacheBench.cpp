// The cache's per-event terminal work among 1,000 terminals (a state change
// by terminal id, lookups by terminal id and by user id) against the same
// work on a plain unordered_map of states in the same run; the fixed-layout
// calculator for 1 to 25 panes; what the trace log's writer thread does for
// a state change's debug line, against fmt formatting the same line. At the
// information level a change of an online terminal writes one line (the
// main-room move's, with the nickname); its debug lines are left out.
// Prints the ratios at the end.
#include "bench/BenchRatios.h"
#include "bench/InterleavedRuns.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/cache/RRazUvodaItemStateTrace.h"
#include "rtcbusiness/shared/layout/LayoutXmlStore.h"
#include "rtcbusiness/shared/layout/RFixedCalculate.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <unordered_map>

using namespace Zq;
using namespace Zq::RRtc;

namespace {

constexpr uint32_t kTerminals = 1000;

RRazUvodaItemState term(uint32_t terId)
{
    RRazUvodaItemState s;
    s.setTerId(terId);
    s.setSuid(static_cast<int>(50000 + terId));
    s.setNickName("participant " + std::to_string(terId));
    s.setOnline(true);
    slothjson::RDevice_t cam;
    cam.type = 1;
    cam.options.id = 0;
    cam.options.pri = 0;
    cam.options.state = Zq::Open;
    s.setVideos({cam});
    return s;
}

RRazUvodaCache &seededCache()
{
    static RRazUvodaCache cache;
    static bool seeded = false;
    if (!seeded) {
        for (uint32_t t = 1; t <= kTerminals; ++t)
            cache.addItem(RRazUvodaCache::getNewItemId(), term(t));
        seeded = true;
    }
    return cache;
}

std::unordered_map<uint32_t, RRazUvodaItemState> &referenceMap()
{
    static std::unordered_map<uint32_t, RRazUvodaItemState> map;
    if (map.empty()) {
        for (uint32_t t = 1; t <= kTerminals; ++t)
            map.emplace(t, term(t));
    }
    return map;
}

double cpuNs(clockid_t clock)
{
    timespec t{};
    ::clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

// Nanoseconds the calling thread has waited for a processor while it could
// run (the kernel's scheduler statistics), 0 where they cannot be read.
double queuedNs()
{
    std::FILE *f = std::fopen("/proc/thread-self/schedstat", "re");
    if (!f)
        return 0;
    unsigned long long run = 0, queued = 0;
    const bool read = std::fscanf(f, "%llu %llu", &run, &queued) == 2;
    std::fclose(f);
    return read ? double(queued) : 0;
}

double wallNs()
{
    return cpuNs(CLOCK_MONOTONIC);
}

// Where a benchmark's time went besides its caller's own work, per
// iteration, as counters: "writer_ns", the trace log's writer thread's
// processor time (the process's processor time less the calling thread's,
// the program running no other thread), taken once the writer has written
// what it still held; "queued_ns", the caller's time waiting for a processor
// while it could run; "slept_ns", the rest of its time off the processor,
// which is waiting for room in the trace log's ring. A writer that costs
// more per line, a caller that got less of the machine and a caller that
// waited for the writer are told apart.
class ThreadTimes
{
public:
    ThreadTimes()
        : m_process(cpuNs(CLOCK_PROCESS_CPUTIME_ID))
        , m_caller(cpuNs(CLOCK_THREAD_CPUTIME_ID))
        , m_wall(wallNs())
        , m_queued(queuedNs())
    {}
    void report(benchmark::State &state) const
    {
        const double caller = cpuNs(CLOCK_THREAD_CPUTIME_ID) - m_caller;
        const double wall = wallNs() - m_wall;
        const double queued = queuedNs() - m_queued;
        Zq::RLog::flush();
        const double writer = (cpuNs(CLOCK_PROCESS_CPUTIME_ID) - m_process) -
                              (cpuNs(CLOCK_THREAD_CPUTIME_ID) - m_caller);
        if (state.iterations() <= 0)
            return;
        const double n = double(state.iterations());
        state.counters["writer_ns"] = writer / n;
        state.counters["queued_ns"] = queued / n;
        state.counters["slept_ns"] = std::max(0.0, wall - caller - queued) / n;
    }

private:
    const double m_process;
    const double m_caller;
    const double m_wall;
    const double m_queued;
};

void BM_changeTermState(benchmark::State &state)
{
    const ThreadTimes times;
    RRazUvodaCache &cache = seededCache();
    std::vector<RRazUvodaItemState> states;
    for (uint32_t t = 1; t <= kTerminals; ++t)
        states.push_back(term(t));
    uint32_t t = 0;
    for (auto _ : state) {
        RRazUvodaItemState &s = states[t];
        s.setHandup(!s.isHandup());
        benchmark::DoNotOptimize(cache.changeTermState(t + 1, s));
        t = (t + 7) % kTerminals;
    }
    state.SetItemsProcessed(state.iterations());
    times.report(state);
}

// A change that leaves the hand as it is (audio muted and unmuted): the
// speech lists are not touched, the stored state is replaced in place.
void BM_changeTermStateAudio(benchmark::State &state)
{
    Zq::RLog::setTraceLevel(3);
    RRazUvodaCache &cache = seededCache();
    std::vector<RRazUvodaItemState> states;
    for (uint32_t t = 1; t <= kTerminals; ++t)
        states.push_back(term(t));
    uint32_t t = 0;
    for (auto _ : state) {
        RRazUvodaItemState &s = states[t];
        s.setAudioState(s.isMute() ? Zq::UnMute : Zq::Mute);
        benchmark::DoNotOptimize(cache.changeTermState(t + 1, s));
        t = (t + 7) % kTerminals;
    }
    Zq::RLog::setTraceLevel(2);
    state.SetItemsProcessed(state.iterations());
}

// An audio change while the hand is up: the terminal's entry and its two
// speech entries all take the new state (information log off).
void BM_changeTermStateAudioHandUp(benchmark::State &state)
{
    Zq::RLog::setTraceLevel(3);
    RRazUvodaCache &cache = seededCache();
    std::vector<RRazUvodaItemState> states;
    for (uint32_t t = 1; t <= kTerminals; ++t) {
        states.push_back(term(t));
        states.back().setHandup(true);
        cache.changeTermState(t, states.back());
    }
    uint32_t t = 0;
    for (auto _ : state) {
        RRazUvodaItemState &s = states[t];
        s.setAudioState(s.isMute() ? Zq::UnMute : Zq::Mute);
        benchmark::DoNotOptimize(cache.changeTermState(t + 1, s));
        t = (t + 7) % kTerminals;
    }
    for (uint32_t k = 1; k <= kTerminals; ++k) {
        states[k - 1].setHandup(false);
        cache.changeTermState(k, states[k - 1]);
    }
    Zq::RLog::setTraceLevel(2);
    state.SetItemsProcessed(state.iterations());
}

// The audio change with the information-level line of a state change
// written, as the program runs: the line's cost against the table's own.
void BM_changeTermStateAudioLogged(benchmark::State &state)
{
    Zq::RLog::setTraceLevel(2);
    RRazUvodaCache &cache = seededCache();
    std::vector<RRazUvodaItemState> states;
    for (uint32_t t = 1; t <= kTerminals; ++t)
        states.push_back(term(t));
    uint32_t t = 0;
    for (auto _ : state) {
        RRazUvodaItemState &s = states[t];
        s.setAudioState(s.isMute() ? Zq::UnMute : Zq::Mute);
        benchmark::DoNotOptimize(cache.changeTermState(t + 1, s));
        t = (t + 7) % kTerminals;
    }
    state.SetItemsProcessed(state.iterations());
}

// The same with the information-level lines of a state change left out
// (trace level 3): the table's own cost.
void BM_changeTermStateQuiet(benchmark::State &state)
{
    Zq::RLog::setTraceLevel(3);
    BM_changeTermState(state);
    Zq::RLog::setTraceLevel(2);
}

// A raised or lowered hand as the engine's report and the hand requests
// make it: the hand-only change (logged, as the program runs).
void BM_modifyTermStateHand(benchmark::State &state)
{
    const ThreadTimes times;
    RRazUvodaCache &cache = seededCache();
    uint32_t t = 0;
    bool up = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.setTermHandup(t + 1, up));
        t = (t + 7) % kTerminals;
        up = t == 0 ? !up : up;
    }
    state.SetItemsProcessed(state.iterations());
    times.report(state);
}

// The same hand change made by the general change of a state (the whole
// state copied out, changed and written back under the table's lock), as
// a caller changing more than the hand makes it (logged).
void BM_modifyTermStateHandByChange(benchmark::State &state)
{
    RRazUvodaCache &cache = seededCache();
    uint32_t t = 0;
    bool up = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.modifyTermState(t + 1, [up](RRazUvodaItemState &s) {
            s.setHandup(up);
            return true;
        }));
        t = (t + 7) % kTerminals;
        up = t == 0 ? !up : up;
    }
    state.SetItemsProcessed(state.iterations());
}

// The same with the information-level lines left out (trace level 3): the
// table's own part of the hand change.
void BM_modifyTermStateHandQuiet(benchmark::State &state)
{
    Zq::RLog::setTraceLevel(3);
    BM_modifyTermStateHand(state);
    Zq::RLog::setTraceLevel(2);
}

// A hand changed through the general change by user id (logged), which no
// caller makes for a hand alone any more: the general path by user id.
void BM_modifyTermStateBySuidHand(benchmark::State &state)
{
    RRazUvodaCache &cache = seededCache();
    uint32_t t = 0;
    bool up = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.modifyTermStateBySuid(static_cast<int>(50000 + t + 1),
                                                             [up](RRazUvodaItemState &s) {
                                                                 s.setHandup(up);
                                                                 return true;
                                                             }));
        t = (t + 7) % kTerminals;
        up = t == 0 ? !up : up;
    }
    state.SetItemsProcessed(state.iterations());
}

// A microphone's state by user id, as the state helper makes it for the
// engine's audio reports: the microphone's own change (logged); the hand by
// user id above goes through the general change by user id.
void BM_modifyTermStateBySuidAudio(benchmark::State &state)
{
    RRazUvodaCache &cache = seededCache();
    uint32_t t = 0;
    bool mute = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.setTermAudioStateBySuid(static_cast<int>(50000 + t + 1),
                                                               mute ? Zq::Mute : Zq::UnMute));
        t = (t + 7) % kTerminals;
        mute = t == 0 ? !mute : mute;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_changeReference(benchmark::State &state)
{
    const ThreadTimes times;
    auto &map = referenceMap();
    std::vector<RRazUvodaItemState> states;
    for (uint32_t t = 1; t <= kTerminals; ++t)
        states.push_back(term(t));
    uint32_t t = 0;
    for (auto _ : state) {
        RRazUvodaItemState &s = states[t];
        s.setHandup(!s.isHandup());
        auto it = map.find(t + 1);
        it->second = s;
        benchmark::DoNotOptimize(it);
        t = (t + 7) % kTerminals;
    }
    state.SetItemsProcessed(state.iterations());
    times.report(state);
}

// The writer thread's work for a state change's debug line, the part of it
// that is not the file: the line's text filled from its copied arguments
// (two such lines per change when the debug level is on).
void BM_stateLineFormat(benchmark::State &state)
{
    const RRazUvodaItemState::TraceView view = term(7).traceView();
    fmt::memory_buffer out;
    for (auto _ : state) {
        out.clear();
        Zq::RLogDetail::formatLine(out, "RRazUvodaCache::changeTermState:termId:{0},state:{1}", 7u,
                                   view);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_stateLineFormatReference(benchmark::State &state)
{
    const RRazUvodaItemState::TraceView view = term(7).traceView();
    fmt::memory_buffer out;
    for (auto _ : state) {
        out.clear();
        fmt::format_to(fmt::appender(out), "RRazUvodaCache::changeTermState:termId:{0},state:{1}",
                       7u, view);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_termStateLookup(benchmark::State &state)
{
    RRazUvodaCache &cache = seededCache();
    uint32_t t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.termState(t + 1));
        t = (t + 7) % kTerminals;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_suidLookup(benchmark::State &state)
{
    RRazUvodaCache &cache = seededCache();
    uint32_t t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.selectTermIdBySuid(static_cast<int>(50000 + t + 1)));
        t = (t + 7) % kTerminals;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_lookupReference(benchmark::State &state)
{
    auto &map = referenceMap();
    uint32_t t = 0;
    for (auto _ : state) {
        RRazUvodaItemState copy = map.find(t + 1)->second;
        benchmark::DoNotOptimize(copy);
        t = (t + 7) % kTerminals;
    }
    state.SetItemsProcessed(state.iterations());
}

// The fixed-layout calculator for 1 to 25 panes: a new geometry and the
// rectangles read back, against scaling the same fractions in a plain loop.
const RRect kGeometries[2] = {{0, 0, 1920, 1080}, {0, 0, 1280, 720}};

void BM_fixedLayout(benchmark::State &state)
{
    RFixedCalculate calc(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        calc.setGeometry(kGeometries[i++ & 1]);
        benchmark::DoNotOptimize(calc.renderRects());
    }
}

void BM_fixedLayoutReference(benchmark::State &state)
{
    const LayoutDescription d =
        LayoutXmlStore::instance()->layout(static_cast<int>(state.range(0)));
    std::vector<RRectF> fractions;
    for (const auto &item : d.items)
        fractions.push_back(item.rect);
    int i = 0;
    for (auto _ : state) {
        const RRect &g = kGeometries[i++ & 1];
        std::list<RRect> out;
        for (const auto &f : fractions)
            out.push_back({static_cast<int>(f.x * g.width), static_cast<int>(f.y * g.height),
                           static_cast<int>(f.w * g.width), static_cast<int>(f.h * g.height)});
        benchmark::DoNotOptimize(out);
    }
}

BENCHMARK(BM_fixedLayout)->DenseRange(1, 25);
BENCHMARK(BM_fixedLayoutReference)->DenseRange(1, 25);

// Each figure the median of its repetitions, run interleaved in random
// order with the references' (InterleavedRuns.h), so that a burst of load
// on a busy machine falls on both sides of a ratio alike.
constexpr int kRepetitions = 5;

BENCHMARK(BM_changeTermState)->Repetitions(kRepetitions);
BENCHMARK(BM_changeTermStateQuiet)->Repetitions(kRepetitions);
BENCHMARK(BM_changeTermStateAudio)->Repetitions(kRepetitions);
BENCHMARK(BM_changeTermStateAudioHandUp)->Repetitions(kRepetitions);
BENCHMARK(BM_changeTermStateAudioLogged)->Repetitions(kRepetitions);
BENCHMARK(BM_modifyTermStateHand)->Repetitions(kRepetitions);
BENCHMARK(BM_modifyTermStateHandQuiet)->Repetitions(kRepetitions);
BENCHMARK(BM_modifyTermStateHandByChange)->Repetitions(kRepetitions);
BENCHMARK(BM_modifyTermStateBySuidHand)->Repetitions(kRepetitions);
BENCHMARK(BM_modifyTermStateBySuidAudio)->Repetitions(kRepetitions);
BENCHMARK(BM_changeReference)->Repetitions(kRepetitions);
BENCHMARK(BM_stateLineFormat)->Repetitions(kRepetitions);
BENCHMARK(BM_stateLineFormatReference)->Repetitions(kRepetitions);
BENCHMARK(BM_termStateLookup)->Repetitions(kRepetitions);
BENCHMARK(BM_suidLookup)->Repetitions(kRepetitions);
BENCHMARK(BM_lookupReference)->Repetitions(kRepetitions);

} // namespace

int main(int argc, char **argv)
{
    // A trace logger at the information level, as the program runs.
    char tmpl[] = "/tmp/rtc-cachebench-XXXXXX";
    if (!::mkdtemp(tmpl))
        return 1;
    const std::string dir = tmpl;
    Zq::RLog::init(dir + "/rtrace");
    Zq::RLog::CreateTraceCache(16u << 20, 1, dir + "/rtrace");
    Zq::RLog::setTraceLevel(2);
    interleavedruns::initialize(argc, argv);
    interleavedruns::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto ratio = [&](const char *ours, const char *ref, const char *goal = "goal <= 3") {
        const double a = reporter.realNs(ours);
        const double b = reporter.realNs(ref);
        if (a > 0 && b > 0)
            std::printf("%s / %s: %.2f (%s)\n", ours, ref, a / b, goal);
    };
    // A hand changed through the general paths, which no caller takes for a
    // hand alone any more: beside the hand's own entry point, no goal.
    constexpr const char *kComparison = "for comparison, no goal";
    ratio("BM_changeTermState", "BM_changeReference");
    ratio("BM_changeTermStateQuiet", "BM_changeReference");
    ratio("BM_changeTermStateAudio", "BM_changeReference");
    ratio("BM_changeTermStateAudioHandUp", "BM_changeReference");
    ratio("BM_changeTermStateAudioLogged", "BM_changeReference");
    ratio("BM_modifyTermStateHand", "BM_changeReference");
    ratio("BM_modifyTermStateHandQuiet", "BM_changeReference");
    ratio("BM_modifyTermStateHandByChange", "BM_changeReference", kComparison);
    ratio("BM_modifyTermStateBySuidHand", "BM_changeReference", kComparison);
    ratio("BM_modifyTermStateBySuidAudio", "BM_changeReference");
    // The line's own cost: the same audio change with and without it.
    ratio("BM_changeTermStateAudioLogged", "BM_changeTermStateAudio");
    ratio("BM_termStateLookup", "BM_lookupReference");
    ratio("BM_suidLookup", "BM_lookupReference");
    // Real time over the caller's CPU time: beyond the reference's, the time
    // a logged change's caller spent off its processor, mostly waiting for
    // room in the trace log's ring, which is the writer thread's share of
    // the machine rather than the caller's own work.
    const auto waits = [&](const char *name) {
        const double real = reporter.realNs(name);
        const double cpu = reporter.cpuNs(name);
        if (real > 0 && cpu > 0)
            std::printf("%s real / CPU time: %.2f\n", name, real / cpu);
    };
    waits("BM_changeReference");
    waits("BM_changeTermState");
    waits("BM_changeTermStateQuiet");
    waits("BM_modifyTermStateHand");
    waits("BM_modifyTermStateHandQuiet");
    // The writer thread's processor time per logged change over its
    // caller's (above 1, a writer with a processor of its own is the
    // limit), and the caller's time off its processor: waiting for one, and
    // waiting for room in the ring.
    for (const char *name :
         {"BM_changeReference", "BM_changeTermState", "BM_modifyTermStateHand"}) {
        const std::string full = reporter.nameOf(name);
        const double writer = reporter.counter(full, "writer_ns");
        const double cpu = reporter.cpuNs(name);
        if (cpu <= 0)
            continue;
        if (writer > 1) // a line a change or more
            std::printf("%s writer thread CPU / caller CPU: %.2f (%.0f ns a line)\n", name,
                        writer / cpu, writer);
        std::printf("%s caller waiting for a processor / CPU: %.2f, for room in the ring / CPU: "
                    "%.2f\n",
                    name, reporter.counter(full, "queued_ns") / cpu,
                    reporter.counter(full, "slept_ns") / cpu);
    }
    if (reporter.realNs("BM_stateLineFormatReference") > 0)
        std::printf("BM_stateLineFormat / BM_stateLineFormatReference: %.2f (goal <= 1)\n",
                    reporter.realNs("BM_stateLineFormat") /
                        reporter.realNs("BM_stateLineFormatReference"));
    double ours = 0, ref = 0;
    for (int k = 1; k <= 25; ++k) {
        ours += reporter.realNs("BM_fixedLayout/" + std::to_string(k));
        ref += reporter.realNs("BM_fixedLayoutReference/" + std::to_string(k));
    }
    if (ours > 0 && ref > 0)
        std::printf("fixed layout 1..25 panes / plain scaling: %.2f\n", ours / ref);
    Zq::RLog::quit();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
