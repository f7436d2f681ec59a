// One engine message through the router and the conference process's
// dispatch tables to its handler, against the same message handed to the
// same kind of handler through one unordered_map lookup. Both sides build
// the message and the same response, so the ratio is what the routing adds.

#include "messages/RSingleValue_int_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RMessageProcess.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRazUvodaMessageRouter.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <unordered_map>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

using Handler = std::function<slothjson::RMessageResponse_t(slothjson::RMessage_t *)>;

const char kTopic[] = "conferences:id:states:role";

struct Hub
{
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    RRazUvodaMessageRouter router{&ctrl};
};

Hub &hub()
{
    static Hub *h = new Hub;
    return *h;
}

slothjson::RMessage_t build()
{
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", kTopic, "razuvoda", "rtcengine", 0, 0),
        std::string());
}

// The reference handler does what the conference process's row does.
std::unordered_map<std::string, Handler> makeTable()
{
    std::unordered_map<std::string, Handler> table;
    table.emplace(kTopic, [](slothjson::RMessage_t *msg) {
        slothjson::RSingleValue_int_t value;
        value.value = (hub().cache.isMaster() ? 0x01 : 0) | (hub().cache.isProjector() ? 0x10 : 0);
        std::string text;
        slothjson::dump_to_string(value, text);
        return RMessageTool::make_code_response(*msg, 100, text);
    });
    for (int i = 0; i < 130; ++i)
        table.emplace("other:topic:" + std::to_string(i), table.at(kTopic));
    return table;
}

slothjson::RMessageResponse_t throughRouter()
{
    slothjson::RMessage_t msg = build();
    return hub().router.route(&msg)->handle_msg_by_router(&msg);
}

slothjson::RMessageResponse_t throughMap(const std::unordered_map<std::string, Handler> &table)
{
    slothjson::RMessage_t msg = build();
    return table.find(msg.header.endpoint)->second(&msg);
}

void BM_ConferenceMessageThroughRouter(benchmark::State &state)
{
    hub();
    for (auto _ : state)
        benchmark::DoNotOptimize(throughRouter());
}
BENCHMARK(BM_ConferenceMessageThroughRouter);

void BM_ConferenceMessageThroughMap(benchmark::State &state)
{
    const auto table = makeTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(throughMap(table));
}
BENCHMARK(BM_ConferenceMessageThroughMap);

// Both sides in turn in one run; reports router time / map time (goal: at
// most 2).
void BM_ConferenceRouterToMapRatio(benchmark::State &state)
{
    const auto table = makeTable();
    hub();
    using Clock = std::chrono::steady_clock;
    Clock::duration routed{}, mapped{};
    constexpr int kBatch = 256;
    for (auto _ : state) {
        const auto a = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            benchmark::DoNotOptimize(throughRouter());
        const auto b = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            benchmark::DoNotOptimize(throughMap(table));
        const auto c = Clock::now();
        routed += b - a;
        mapped += c - b;
    }
    state.counters["ratio"] = std::chrono::duration<double>(routed).count() /
                              std::max(1e-12, std::chrono::duration<double>(mapped).count());
}
BENCHMARK(BM_ConferenceRouterToMapRatio);

} // namespace

BENCHMARK_MAIN();
