// The master control's two hot paths, each against its reference in the
// same run:
// - one schema-0 request built with the message builders, through
//   handleRMessage (trace hooks, router, process) to the options process,
//   against the same request handed to the same process after one
//   unordered_map lookup (goal: at most 3 times);
// - one 1080p I420 frame through the frame entry to a callback that copies
//   its planes, against copying the planes alone (goal: well under 1 %
//   overhead).

#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RDaveVOCallback.h"
#include "rtcbusiness/shared/hub/RMessageProcess.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRazuvodaOptionsProcess.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

using Clock = std::chrono::steady_clock;

const char kTopic[] = "rrazuvoda:options:cmd";

slothjson::RMessage_t build()
{
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("client", kTopic, "razuvoda", "client", 0, 0), std::string());
}

struct Hub
{
    Hub()
        : ctrl(&cache)
        , process(&ctrl)
    {
        cache.setCmdOptions(R"({"cmd":"options"})");
        table.emplace(kTopic, &process);
    }
    RRazUvodaCache cache;
    RRtcMasterControl ctrl;
    RRazuvodaOptionsProcess process;
    std::unordered_map<std::string, Zq::RMessage::RMessageProcess *> table;
};

Hub &hub()
{
    static Hub *h = new Hub;
    return *h;
}

slothjson::RMessageResponse_t throughMasterControl()
{
    return hub().ctrl.handleRMessage(build());
}

slothjson::RMessageResponse_t throughMap()
{
    slothjson::RMessage_t msg = build();
    return hub().table.find(msg.header.endpoint)->second->handle_msg_by_router(&msg);
}

void BM_MasterControlToMapRatio(benchmark::State &state)
{
    hub();
    Clock::duration ctrlTime{}, mapTime{};
    constexpr int kBatch = 256;
    for (auto _ : state) {
        const auto a = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            benchmark::DoNotOptimize(throughMasterControl());
        const auto b = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            benchmark::DoNotOptimize(throughMap());
        const auto c = Clock::now();
        ctrlTime += b - a;
        mapTime += c - b;
    }
    const double n = double(state.iterations()) * kBatch;
    state.counters["ratio"] = std::chrono::duration<double>(ctrlTime).count() /
                              std::max(1e-12, std::chrono::duration<double>(mapTime).count());
    state.counters["ctrl_ns"] = std::chrono::duration<double, std::nano>(ctrlTime).count() / n;
    state.counters["map_ns"] = std::chrono::duration<double, std::nano>(mapTime).count() / n;
}
BENCHMARK(BM_MasterControlToMapRatio);

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Planes
{
    std::vector<unsigned char> y = std::vector<unsigned char>(kWidth * kHeight, 16);
    std::vector<unsigned char> u = std::vector<unsigned char>(kWidth * kHeight / 4, 128);
    std::vector<unsigned char> v = std::vector<unsigned char>(kWidth * kHeight / 4, 128);
};

void copyPlanes(Planes &to, const unsigned char *y, const unsigned char *u, const unsigned char *v)
{
    std::memcpy(to.y.data(), y, to.y.size());
    std::memcpy(to.u.data(), u, to.u.size());
    std::memcpy(to.v.data(), v, to.v.size());
    benchmark::ClobberMemory();
}

class CopyingUi : public RDaveVOCallback
{
public:
    int onVideoDataRecieved(int, int, int, unsigned char *y, unsigned char *u, unsigned char *v,
                            int, int) override
    {
        copyPlanes(target, y, u, v);
        return 0;
    }
    Planes target;
};

void BM_FrameEntryToMemcpyRatio(benchmark::State &state)
{
    RRazUvodaCache cache;
    RRtcMasterControl ctrl(&cache);
    CopyingUi ui;
    ctrl.setDaveVOCallback(&ui);
    Planes source;
    Clock::duration entryTime{}, copyTime{};
    bool entryFirst = true;
    auto runEntry = [&] {
        const auto a = Clock::now();
        ctrl.onVideoDataRecieved(42, 1, 1, source.y.data(), source.u.data(), source.v.data(),
                                 kWidth, kHeight);
        entryTime += Clock::now() - a;
    };
    // The same copy into the same target, so both sides meet the same caches.
    auto runCopy = [&] {
        const auto a = Clock::now();
        copyPlanes(ui.target, source.y.data(), source.u.data(), source.v.data());
        copyTime += Clock::now() - a;
    };
    for (auto _ : state) {
        // Taking turns at going first, so neither side always finds the
        // source warm.
        if (entryFirst) {
            runEntry();
            runCopy();
        } else {
            runCopy();
            runEntry();
        }
        entryFirst = !entryFirst;
    }
    const double entry = std::chrono::duration<double>(entryTime).count();
    const double copy = std::max(1e-12, std::chrono::duration<double>(copyTime).count());
    state.counters["overhead_percent"] = (entry - copy) / copy * 100.0;
}
BENCHMARK(BM_FrameEntryToMemcpyRatio);

} // namespace

BENCHMARK_MAIN();
