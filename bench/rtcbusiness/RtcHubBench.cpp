// The cost of the hub's dispatch: a message built with the message builders
// goes through the bus (route lookup, subscriber notices, processor) to the
// handler of its topic, against the same message built the same way and
// handed to its handler through one unordered_map lookup. Both sides build
// the same response, so the ratio is what the bus adds.

#include "rtcbusiness/shared/hub/RMessageBus.h"
#include "rtcbusiness/shared/hub/RMessageProcessor.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RReflectRegistry.h"
#include "rtcbusiness/shared/hub/Reflector.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <unordered_map>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

using Handler = std::function<slothjson::RMessageResponse_t(slothjson::RMessage_t *)>;

slothjson::RMessageResponse_t answer(slothjson::RMessage_t *msg)
{
    return RMessageTool::make_code_response(*msg, 100, std::string());
}

// The topics a terminal processor serves; the benchmark sends the last.
const std::string *const kTopics[] = {&RTopic::kTermsName,          &RTopic::kTermsIsHandUp,
                                      &RTopic::kTermsAudio,         &RTopic::kTermsHandup,
                                      &RTopic::kTermsNickname,      &RTopic::kTermsHandDown,
                                      &RTopic::kTermsHandupResponse};

std::unordered_map<std::string, Handler> makeTable()
{
    std::unordered_map<std::string, Handler> table;
    for (const std::string *t : kTopics)
        table.emplace(*t, &answer);
    return table;
}

// A processor as the bus processors are: one handler per full topic.
class TermProcessor : public RMessageProcessor
{
public:
    TermProcessor()
        : m_handlers(makeTable())
    {}
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override
    {
        auto it = m_handlers.find(msg->header.endpoint);
        if (it == m_handlers.end())
            return RMessageProcessor::get(msg);
        return it->second(msg);
    }

private:
    const std::unordered_map<std::string, Handler> m_handlers;
};

const Reflector g_term("RMsgTermProcess", &Reflector::create<TermProcessor>);

const std::string &topic()
{
    return *kTopics[sizeof(kTopics) / sizeof(kTopics[0]) - 1];
}

slothjson::RMessage_t build()
{
    return RMessageTool::make_msg(RMessageTool::make_davevo_msg_header(topic(), 0, 1),
                                  R"({"termid":5})");
}

RMessageBus &bus()
{
    static RMessageBus *b = [] {
        auto *made = new RMessageBus(nullptr);
        std::fflush(stdout);
        return made;
    }();
    return *b;
}

slothjson::RMessageResponse_t throughBus()
{
    slothjson::RMessage_t msg = build();
    return bus().handleMessage(&msg);
}

slothjson::RMessageResponse_t throughMap(const std::unordered_map<std::string, Handler> &table)
{
    slothjson::RMessage_t msg = build();
    auto it = table.find(msg.header.endpoint);
    return it->second(&msg);
}

void BM_HubMessageThroughBus(benchmark::State &state)
{
    bus();
    for (auto _ : state)
        benchmark::DoNotOptimize(throughBus());
}
BENCHMARK(BM_HubMessageThroughBus);

void BM_HubMessageThroughMap(benchmark::State &state)
{
    const auto table = makeTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(throughMap(table));
}
BENCHMARK(BM_HubMessageThroughMap);

// Both sides in turn in one run; reports bus time / map time (goal: at most 3).
void BM_HubBusToMapRatio(benchmark::State &state)
{
    const auto table = makeTable();
    bus();
    using Clock = std::chrono::steady_clock;
    Clock::duration busTime{}, mapTime{};
    constexpr int kBatch = 256;
    for (auto _ : state) {
        const auto a = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            benchmark::DoNotOptimize(throughBus());
        const auto b = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            benchmark::DoNotOptimize(throughMap(table));
        const auto c = Clock::now();
        busTime += b - a;
        mapTime += c - b;
    }
    const double ratio = std::chrono::duration<double>(busTime).count() /
                         std::max(1e-12, std::chrono::duration<double>(mapTime).count());
    state.counters["ratio"] = ratio;
    state.counters["bus_ns"] = std::chrono::duration<double, std::nano>(busTime).count() /
                               (double(state.iterations()) * kBatch);
    state.counters["map_ns"] = std::chrono::duration<double, std::nano>(mapTime).count() /
                               (double(state.iterations()) * kBatch);
}
BENCHMARK(BM_HubBusToMapRatio);

} // namespace

BENCHMARK_MAIN();
