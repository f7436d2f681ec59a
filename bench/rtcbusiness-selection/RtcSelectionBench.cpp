// One selection cycle (runPass) over the real cache for 4 to 300 online
// terminals and 25 rectangles, shown on one screen or spread over three,
// against the same binding on plain arrays in the same run: a steady cycle,
// a cycle after one terminal's camera changed and after every terminal's
// changed, beside the text of one screen's layout written whole and the
// list's text as the cycle writes it after the same change.
//
// The plain binding covers one copy of the terminals' (id, source, state)
// triples, one sort by id, the first 25 bound to the rectangles and a stream
// class per rectangle; it asks the engine for nothing and tells the user
// interface nothing. A cycle after a camera changed must do more: read the
// changed state, rebind, store the modes' wanted streams in the cache, ask
// the engine to close or open that stream (the request list handed to the
// sink, here one that takes it) and push the layout list (the tile's camera
// mark) to the user interface, whose text alone, written after one
// rectangle changed, is several times the plain binding of 25 terminals.
// So the pass is printed against both the plain binding and the plain
// binding with that text added; the cache's writes of the change are timed
// on their own and taken off. Per terminal the cycle should stay flat.
#include "bench/BenchRatios.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RManualClock.h"
#include "rtcbusiness/meeting/selection/RLayoutListText.h"
#include "rtcbusiness/meeting/selection/RSelectVideoThread.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RDaveVOCallback.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Zq;
using namespace Zq::RRtc;

namespace {

constexpr int kRects = 25;

class QuietUi : public RDaveVOCallback
{
public:
    slothjson::RMessageResponse_t recv_msg(const std::string &) override { return {}; }
    int recv_push_msg(const slothjson::RMessage_t &) override { return 0; }
};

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

// A meeting of `terminals` online terminals (the first is this one) whose
// 25 rectangles are shown in `modes` display modes.
struct Meeting
{
    Meeting(int terminals, int modes)
        : ctrl(&cache)
        , thread(RRtcBusinessConfig(&ctrl), clock,
                 [](const RSelectVideoThread::Requests &) { return 0; })
    {
        ctrl.setDaveVOCallback(&ui);
        cache.updateConfActivity(2);
        for (int t = 1; t <= terminals; ++t)
            cache.addItem(RRazUvodaCache::getNewItemId(), term(static_cast<uint32_t>(t)));
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 1);
        slothjson::RScreens_t screens;
        std::list<Zq::eRtcMode> shown;
        int rect = 0;
        for (int m = 0; m < modes; ++m) {
            const int mode = 10001 + m;
            slothjson::RScreen_t s;
            s.id = m + 1;
            s.options.id = m + 1;
            s.options.modeid = mode;
            s.options.is_hidden = false;
            screens.screens.push_back(s);
            shown.push_back(mode);
            const int count = kRects / modes + (m < kRects % modes ? 1 : 0);
            RRazUvodaModeBean bean;
            std::map<int, RRenderRect> render;
            LurmontTable::RectSelects selects;
            for (int i = 0; i < count; ++i, ++rect) {
                render[i] = RRenderRect(i, {0, 0, 0.2, 0.2}, {0, 0, 384, 216}, 0, 3);
                selects.push_back(RRtcRectSelectBean(i, 5, RTermSrcId(), i == 0, i));
            }
            bean.setRects(render);
            cache.updateVideoModeBean(mode, bean);
            cache.initRectSelectBeans(mode, selects);
        }
        cache.updateAllScreens(screens);
        cache.updateShowMode(shown);
        thread.updateMeetingState(true);
        thread.setRunning();
    }
    RRazUvodaCache cache;
    QuietUi ui;
    RRtcMasterControl ctrl;
    RManualClock clock{1000};
    RSelectVideoThread thread;
};

// A meeting of the benchmark's terminals and modes (its two arguments) after
// its first pass: the set-up every cycle benchmark starts from.
std::unique_ptr<Meeting> meetingAfterFirstPass(const benchmark::State &state)
{
    auto meeting = std::make_unique<Meeting>(static_cast<int>(state.range(0)),
                                             static_cast<int>(state.range(1)));
    meeting->thread.runPass();
    return meeting;
}

// The cameras of terminals first to last open or close: the change that the
// next pass finds (terminal 1 is this one, whose camera no rectangle shows).
void setCameras(Meeting &meeting, int first, int last, bool open)
{
    for (int t = first; t <= last; ++t)
        meeting.cache.modifyTermState(static_cast<uint32_t>(t), [open](RRazUvodaItemState &s) {
            s.setVideoState(0, open ? Zq::Open : Zq::Closed);
            return true;
        });
}

// The last terminal whose camera a change of `every` terminals (or of one)
// toggles.
int lastChanged(const benchmark::State &state, bool every)
{
    return every ? static_cast<int>(state.range(0)) : 2;
}

void BM_selectionCycle(benchmark::State &state)
{
    auto meeting = meetingAfterFirstPass(state);
    for (auto _ : state) {
        meeting->clock.advance(200);
        meeting->thread.runPass();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A cycle after a change: one terminal's camera (or every terminal's but
// the own) closes or opens before every pass, so that each pass reads its
// inputs anew (a steady pass ends as soon as it sees that nothing changed).
// The change itself is timed with the pass; BM_changeAlone times it without
// one, for the cycle's own share.
void cycleAfterChange(benchmark::State &state, bool every)
{
    auto meeting = meetingAfterFirstPass(state);
    const int last = lastChanged(state, every);
    bool open = true;
    for (auto _ : state) {
        open = !open;
        setCameras(*meeting, 2, last, open);
        meeting->clock.advance(200);
        meeting->thread.runPass();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_cycleAfterChange(benchmark::State &state)
{
    cycleAfterChange(state, false);
}

void BM_cycleAfterEveryChange(benchmark::State &state)
{
    cycleAfterChange(state, true);
}

// The changes of the two benchmarks above without the passes: what the
// cache's writes cost, to be taken off the cycle's figure.
void changeAlone(benchmark::State &state, bool every)
{
    auto meeting = meetingAfterFirstPass(state);
    const int last = lastChanged(state, every);
    bool open = true;
    for (auto _ : state) {
        open = !open;
        setCameras(*meeting, 2, last, open);
        meeting->clock.advance(200);
    }
}

void BM_changeAlone(benchmark::State &state)
{
    changeAlone(state, false);
}

void BM_everyChangeAlone(benchmark::State &state)
{
    changeAlone(state, true);
}

// What a cycle after a change that shows in the layout cannot do without:
// writing the text of the screen whose layout changed (here the one screen
// of 25 rectangles, or one of three).
void BM_layoutMessageText(benchmark::State &state)
{
    auto meeting = meetingAfterFirstPass(state);
    const slothjson::LurmontOptionsList_t list = meeting->cache.selectAllLayoutList(1);
    if (list.layouts.empty()) {
        state.SkipWithError("the meeting shows no layout");
        return;
    }
    std::string text;
    for (auto _ : state) {
        slothjson::dump_to_string(list.layouts.front(), text);
        benchmark::DoNotOptimize(text.data());
    }
}

// What the cycle writes instead: the text of the whole layout list after
// one rectangle's video state changed (or every rectangle's), the rest taken
// from the text before.
void layoutListAfterChange(benchmark::State &state, bool every)
{
    auto meeting = meetingAfterFirstPass(state);
    slothjson::LurmontOptionsList_t list = meeting->cache.selectAllLayoutList(1);
    // The rectangle that changes: the second of the first screen that
    // shows two (one screen of three may show only this terminal's own).
    const auto changed = std::find_if(list.layouts.begin(), list.layouts.end(),
                                      [](const auto &l) { return l.rects.size() >= 2; });
    if (changed == list.layouts.end()) {
        state.SkipWithError("the meeting shows no layout");
        return;
    }
    // Two lists that differ in those rectangles, written in turn: each
    // write hands back the list written before it, the next one to write.
    slothjson::LurmontOptionsList_t next = list;
    const auto toggle = [](int &video) { video = video == Zq::Open ? Zq::Closed : Zq::Open; };
    if (every) {
        for (auto &layout : next.layouts)
            for (auto &rect : layout.rects)
                toggle(rect.video_option);
    } else {
        toggle(next.layouts[static_cast<std::size_t>(changed - list.layouts.begin())]
                   .rects[1]
                   .video_option);
    }
    RLayoutListText writer;
    std::string text;
    if (!writer.write(list, text)) {
        state.SkipWithError("the layout cannot be written");
        return;
    }
    for (auto _ : state) {
        if (!writer.write(next, text)) {
            state.SkipWithError("the layout cannot be written");
            return;
        }
        benchmark::DoNotOptimize(text.data());
    }
}

void BM_layoutMessageAfterChange(benchmark::State &state)
{
    layoutListAfterChange(state, false);
}

void BM_layoutListAfterEveryChange(benchmark::State &state)
{
    layoutListAfterChange(state, true);
}

struct PlainTerm
{
    uint32_t terId;
    int srcId;
    int state;
};

void BM_plainBinding(benchmark::State &state)
{
    const int terminals = static_cast<int>(state.range(0));
    std::vector<PlainTerm> inputs;
    for (int t = terminals; t >= 1; --t)
        inputs.push_back({static_cast<uint32_t>(t), 0, Zq::Open});
    std::vector<std::pair<uint32_t, int>> rects(kRects);
    for (auto _ : state) {
        std::vector<PlainTerm> copy = inputs;
        std::sort(copy.begin(), copy.end(),
                  [](const PlainTerm &a, const PlainTerm &b) { return a.terId < b.terId; });
        for (int i = 0; i < kRects; ++i) {
            const bool bound = i < static_cast<int>(copy.size());
            rects[static_cast<std::size_t>(i)] = {
                bound ? copy[static_cast<std::size_t>(i)].terId : 0u,
                bound ? RSelectVideoThread::streamClassForSize(384, 216) : 0};
        }
        benchmark::DoNotOptimize(rects.data());
    }
    state.SetItemsProcessed(state.iterations() * terminals);
}

void cycleArgs(benchmark::internal::Benchmark *b)
{
    for (int modes : {1, 3})
        for (int n : {4, 25, 100, 300})
            b->Args({n, modes});
    // A fixed number of passes, for counting instructions a cycle under
    // callgrind: two runs of different counts, their difference divided by
    // the difference of the counts, leave the set-up out.
    if (const char *passes = std::getenv("RTC_SELECTION_BENCH_ITERATIONS"))
        if (const long n = std::strtol(passes, nullptr, 10); n > 0)
            b->Iterations(n);
}

BENCHMARK(BM_selectionCycle)->Apply(cycleArgs);
BENCHMARK(BM_cycleAfterChange)->Apply(cycleArgs);
BENCHMARK(BM_cycleAfterEveryChange)->Apply(cycleArgs);
BENCHMARK(BM_changeAlone)->Apply(cycleArgs);
BENCHMARK(BM_everyChangeAlone)->Apply(cycleArgs);
BENCHMARK(BM_layoutMessageText)->Apply(cycleArgs);
BENCHMARK(BM_layoutMessageAfterChange)->Apply(cycleArgs);
BENCHMARK(BM_layoutListAfterEveryChange)->Apply(cycleArgs);
BENCHMARK(BM_plainBinding)->Arg(4)->Arg(25)->Arg(100)->Arg(300);

// How long a caller of the selection's locked operations waits while the
// cycles of a 100-terminal meeting run back to back on another thread: the
// time the cycle holds its lock, as others feel it.
void BM_lockWaitDuringCycles(benchmark::State &state)
{
    auto meeting = std::make_unique<Meeting>(100, static_cast<int>(state.range(0)));
    std::atomic<bool> done{false};
    std::thread cycles([&] {
        while (!done.load()) {
            meeting->clock.advance(200);
            meeting->thread.runPass();
        }
    });
    for (auto _ : state)
        meeting->thread.setSendMessageFlag();
    done.store(true);
    cycles.join();
}
BENCHMARK(BM_lockWaitDuringCycles)->Arg(1)->Arg(3)->UseRealTime();

// The stream sets of three network screens, 25 sources received and
// forwarded: the change test of a steady cycle against a plain structural
// comparison of the same lists (no text is written per cycle).
slothjson::RSelectStreams_t screenSets()
{
    slothjson::RSelectStreams_t streams;
    for (int uid = 0; uid < 3; ++uid) {
        slothjson::RSelectStreamOptions_t set;
        set.uid = uid;
        set.ip = "192.168.1." + std::to_string(10 + uid);
        for (int t = 0; t < kRects; ++t) {
            slothjson::RSelectOptions_t e;
            e.termsrcid.termid = 2 + t;
            e.termsrcid.videoid = 0;
            e.videotype = 7;
            set.ext_params.push_back(e);
            slothjson::RSDKTransOptions_t f;
            f.termid = 2 + t;
            f.videoid = 0;
            slothjson::RTranNetScreenOptions_t o;
            o.ip = set.ip;
            o.videotype = 7;
            f.trans_options.push_back(o);
            set.trans_params.push_back(f);
            set.all_trans.push_back(f);
        }
        streams.params.push_back(set);
    }
    return streams;
}

void BM_streamSetsChanged(benchmark::State &state)
{
    const slothjson::RSelectStreams_t stored = screenSets();
    const slothjson::RSelectStreams_t fresh = screenSets();
    for (auto _ : state)
        benchmark::DoNotOptimize(RSelectVideoThread::haveChanged(stored, fresh));
}
BENCHMARK(BM_streamSetsChanged);

void BM_structuralCompare(benchmark::State &state)
{
    const slothjson::RSelectStreams_t stored = screenSets();
    const slothjson::RSelectStreams_t fresh = screenSets();
    for (auto _ : state)
        benchmark::DoNotOptimize(stored.params == fresh.params);
}
BENCHMARK(BM_structuralCompare);

} // namespace

int main(int argc, char **argv)
{
    char tmpl[] = "/tmp/rtc-selectionbench-XXXXXX";
    if (!::mkdtemp(tmpl))
        return 1;
    const std::string dir = tmpl;
    ::setenv("QUENLOR_APP_DIR", dir.c_str(), 1);
    Zq::RLog::init(dir + "/rtrace");
    Zq::RLog::CreateTraceCache(16u << 20, 1, dir + "/rtrace");
    Zq::RLog::setTraceLevel(3);
    benchmark::Initialize(&argc, argv);
    benchratios::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (int modes : {1, 3}) {
        for (int n : {4, 25, 100, 300}) {
            const double ours =
                reporter.ns("BM_selectionCycle/" + std::to_string(n) + "/" + std::to_string(modes));
            const double ref = reporter.ns("BM_plainBinding/" + std::to_string(n));
            if (ours > 0 && ref > 0)
                std::printf("cycle / plain binding, %d terminals, %d mode(s): %.1f "
                            "(goal <= 10), %.0f ns per terminal\n",
                            n, modes, ours / ref, ours / n);
        }
    }
    // After a change: the pass as timed (with the cache's writes), the pass
    // alone (the writes' own time taken off), and the pass alone against
    // the plain binding with the layout list's text written after the same
    // change added: what a cycle after a change cannot do without.
    for (bool every : {false, true}) {
        const std::string cycleName = every ? "BM_cycleAfterEveryChange/" : "BM_cycleAfterChange/";
        const std::string changeName = every ? "BM_everyChangeAlone/" : "BM_changeAlone/";
        const std::string textName =
            every ? "BM_layoutListAfterEveryChange/" : "BM_layoutMessageAfterChange/";
        const char *what = every ? "a change of every terminal" : "a change";
        for (int modes : {1, 3}) {
            for (int n : {4, 25, 100, 300}) {
                const std::string args = std::to_string(n) + "/" + std::to_string(modes);
                const double timed = reporter.ns(cycleName + args);
                const double change = reporter.ns(changeName + args);
                const double text = reporter.ns(textName + args);
                const double ref = reporter.ns("BM_plainBinding/" + std::to_string(n));
                if (timed <= 0 || ref <= 0)
                    continue;
                const double alone = change > 0 && change < timed ? timed - change : timed;
                std::printf("cycle after %s / plain binding, %d terminals, %d mode(s): %.1f "
                            "(goal <= 10 from 25 terminals), the pass alone %.1f, %.0f ns per "
                            "terminal",
                            what, n, modes, timed / ref, alone / ref, alone / n);
                if (text > 0)
                    std::printf(", against the plain binding and the layout list's text "
                                "after the change: %.1f",
                                alone / (ref + text));
                std::printf("\n");
            }
        }
    }
    for (const char *args : {"4/1", "25/1", "25/3"}) {
        const std::string n = std::string(args).substr(0, std::string(args).find('/'));
        const double text = reporter.ns(std::string("BM_layoutMessageText/") + args);
        const double ref = reporter.ns("BM_plainBinding/" + n);
        if (text > 0 && ref > 0)
            std::printf("one screen's layout text / plain binding, %s terminals/modes: %.1f\n",
                        args, text / ref);
        const double after = reporter.ns(std::string("BM_layoutMessageAfterChange/") + args);
        if (after > 0 && ref > 0)
            std::printf("the layout list's text after one rectangle changed / plain binding, %s "
                        "terminals/modes: %.1f\n",
                        args, after / ref);
    }
    for (int modes : {1, 3}) {
        const double wait =
            reporter.ns("BM_lockWaitDuringCycles/" + std::to_string(modes) + "/real_time");
        const double cycle = reporter.ns("BM_selectionCycle/100/" + std::to_string(modes));
        if (wait > 0 && cycle > 0)
            std::printf("lock wait beside the cycles, 100 terminals, %d mode(s): %.0f ns "
                        "(a cycle: %.0f ns)\n",
                        modes, wait, cycle);
    }
    const double changed = reporter.ns("BM_streamSetsChanged");
    const double plain = reporter.ns("BM_structuralCompare");
    if (changed > 0 && plain > 0)
        std::printf("stream-set change test / structural comparison: %.1f (goal <= 2)\n",
                    changed / plain);
    Zq::RLog::quit();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return 0;
}
