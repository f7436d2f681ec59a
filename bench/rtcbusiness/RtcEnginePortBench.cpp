// The engine port's two heavy paths against their references.
//
// A 1080p I420 frame from the engine's stream adapter through the signal hub,
// the control core's engine callback and the master control to the user
// interface's callback, which copies the planes: against the same copy
// reached by a direct virtual call and by a std::function. The counters give
// what each adds, in percent of the copy itself.
//
// The 1,000-terminal list message the engine callback posts, built by the
// engine message tool: against RapidJSON's Writer writing the same content.

#include "rtcbusiness/meeting/room/ZQStreamCallback.h"
#include "rtcbusiness/shared/cache/RRazUvodaItemState.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/components/RRtcEngineMsgTool.h"
#include "rtcbusiness/shared/hub/RDaveVOCallback.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <benchmark/benchmark.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

using namespace Zq::RRtc;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Planes
{
    std::vector<uint8_t> y = std::vector<uint8_t>(kWidth * kHeight, 16);
    std::vector<uint8_t> u = std::vector<uint8_t>(kWidth * kHeight / 4, 128);
    std::vector<uint8_t> v = std::vector<uint8_t>(kWidth * kHeight / 4, 128);
};

void copyPlanes(Planes &to, const VimoroRtc::ZQMediaData &data)
{
    std::memcpy(to.y.data(), data.y, to.y.size());
    std::memcpy(to.u.data(), data.u, to.u.size());
    std::memcpy(to.v.data(), data.v, to.v.size());
    benchmark::ClobberMemory();
}

class CopyingUi : public RDaveVOCallback
{
public:
    int onVideoDataRecieved(int, int, VimoroRtc::ZQMediaData data,
                            VimoroRtc::ZQMediaFormat &) override
    {
        copyPlanes(target, data);
        return 0;
    }
    Planes target;
};

double percentOver(Clock::duration path, Clock::duration copy)
{
    const double p = std::chrono::duration<double>(path).count();
    const double c = std::max(1e-12, std::chrono::duration<double>(copy).count());
    return (p - c) / c * 100.0;
}

void BM_FramePathToMemcpy(benchmark::State &state)
{
    RRtcControl control;
    Zq::RRazUvodaItemState peer;
    peer.setSuid(77);
    peer.setTerId(7);
    peer.setOnline(true);
    control.addItem(peer);
    CopyingUi ui;
    control.masterCtrl()->setDaveVOCallback(&ui);
    ZQ::ZQStreamCallback adapter;

    Planes source;
    VimoroRtc::ZQMediaData data;
    data.y = source.y.data();
    data.u = source.u.data();
    data.v = source.v.data();
    VimoroRtc::ZQMediaFormat format;
    format.kind = VimoroRtc::kZQMediaCamera;
    format.width = kWidth;
    format.height = kHeight;
    format.length = kWidth * kHeight * 3 / 2;

    RDaveVOCallback *direct = &ui;
    const std::function<void()> viaFunction = [&] { copyPlanes(ui.target, data); };
    Clock::duration bridge{}, virtualCall{}, function{}, copy{};
    const auto timed = [](Clock::duration &sum, const auto &run) {
        const auto a = Clock::now();
        run();
        sum += Clock::now() - a;
    };
    const std::function<void()> sides[] = {
        [&] { timed(bridge, [&] { adapter.onUserVideoStream(77, 0, data, format); }); },
        [&] { timed(virtualCall, [&] { direct->onVideoDataRecieved(77, 0, data, format); }); },
        [&] { timed(function, viaFunction); },
        [&] { timed(copy, [&] { copyPlanes(ui.target, data); }); },
    };
    std::size_t first = 0;
    for (auto _ : state) {
        // Each side goes first in turn, so none always finds the source warm.
        for (std::size_t i = 0; i < 4; ++i)
            sides[(first + i) % 4]();
        first = (first + 1) % 4;
    }
    control.masterCtrl()->setDaveVOCallback(nullptr);
    state.counters["bridge_overhead_percent"] = percentOver(bridge, copy);
    state.counters["virtual_overhead_percent"] = percentOver(virtualCall, copy);
    state.counters["function_overhead_percent"] = percentOver(function, copy);
}
BENCHMARK(BM_FramePathToMemcpy);

std::deque<VimoroRtc::TermInfo> thousandTerminals()
{
    std::deque<VimoroRtc::TermInfo> terms(1000);
    for (int i = 0; i < 1000; ++i) {
        VimoroRtc::TermInfo &t = terms[static_cast<std::size_t>(i)];
        t.termid = i + 1;
        t.suid = static_cast<uint32_t>(5000 + i);
        t.term_name = "Terminal " + std::to_string(i + 1);
        t.isonline = true;
        t.ismuted = i % 3 == 0;
        t.ip = "10.0." + std::to_string(i / 250) + "." + std::to_string(i % 250);
        VimoroRtc::TermDeviceInfo camera;
        t.devices.push_back(camera);
    }
    return terms;
}

void BM_TerminalListToRapidJsonWriter(benchmark::State &state)
{
    const std::deque<VimoroRtc::TermInfo> terms = thousandTerminals();
    const VimoroRtc::ZQConferenceAbnormal error;
    // The same content for the writer: the tool's own text, parsed once.
    rapidjson::Document same;
    same.Parse(RRtcEngineMsgTool::OnRspConfTermList(true, error, 1, 2, terms).c_str());
    Clock::duration tool{}, writer{};
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto a = Clock::now();
        const std::string text = RRtcEngineMsgTool::OnRspConfTermList(true, error, 1, 2, terms);
        tool += Clock::now() - a;
        benchmark::DoNotOptimize(text.data());
        a = Clock::now();
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
        same.Accept(w);
        writer += Clock::now() - a;
        benchmark::DoNotOptimize(buffer.GetString());
        bytes = text.size();
    }
    state.counters["tool_to_writer_ratio"] =
        std::chrono::duration<double>(tool).count() /
        std::max(1e-12, std::chrono::duration<double>(writer).count());
    state.counters["message_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TerminalListToRapidJsonWriter);

} // namespace

BENCHMARK_MAIN();
