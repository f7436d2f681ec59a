// The live player's two paths of its own:
// - the hand-off of one 720p picture into a shared frame for the window,
//   against memcpy of the three planes (goal: at most 1.5 times);
// - stop(true) while a file plays, from the call to its return (goal: under
//   50 ms).
#include "platform/mediagen/MediaGen.h"
#include "plugins/live/player/VideoPlayerLive.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// A flat 720p picture in three planes feeds two benchmarks, one through the player's OnVideoFrame
// and one through plain memcpy, so their times compare directly. The third plays a generated clip
// and times only the stop call. The frame in Picture points into its own vectors, so a Picture
// must stay alive and in place while its frame is in use.
struct Picture
{
    explicit Picture(int w, int h)
        : y(size_t(w) * h, 16)
        , u(size_t(w / 2) * (h / 2), 128)
        , v(size_t(w / 2) * (h / 2), 128)
    {
        frame.y = y.data();
        frame.u = u.data();
        frame.v = v.data();
        frame.strideY = w;
        frame.strideU = w / 2;
        frame.strideV = w / 2;
        frame.width = w;
        frame.height = h;
    }
    std::vector<uint8_t> y, u, v;
    delvoss::VideoFrame frame;
};

void BM_FrameHandOff(benchmark::State &state)
{
    Picture picture(1280, 720);
    Lives::VideoPlayerLive player;
    for (auto _ : state)
        player.OnVideoFrame(&picture.frame, 0);
    state.counters["dropped"] = player.framesDropped();
}
BENCHMARK(BM_FrameHandOff);

void BM_MemcpyPlanes(benchmark::State &state)
{
    Picture picture(1280, 720);
    // Allocated once outside the loop, so only copying is timed: 921600 luma bytes plus twice
    // 230400 chroma bytes, 1382400 per iteration.
    std::vector<uint8_t> y(picture.y.size()), u(picture.u.size()), v(picture.v.size());
    for (auto _ : state) {
        std::memcpy(y.data(), picture.y.data(), y.size());
        std::memcpy(u.data(), picture.u.data(), u.size());
        std::memcpy(v.data(), picture.v.data(), v.size());
        benchmark::DoNotOptimize(y.data());
    }
}
BENCHMARK(BM_MemcpyPlanes);

void BM_StopLatency(benchmark::State &state)
{
    // Static, so the clip is generated once and reused if the library calls this function again;
    // the folder must exist before the initialiser below writes into it.
    static QTemporaryDir dir;
    static const std::string file = [] {
        mediagen::Options o;
        o.out = dir.filePath(QStringLiteral("live.ts")).toStdString();
        o.seconds = 5;
        std::string error;
        mediagen::generate(o, error);
        return o.out;
    }();
    for (auto _ : state) {
        Lives::VideoPlayerLive player;
        player.play(QString::fromStdString(file));
        // Waits for five pictures so that stop meets a player in mid-play; isFinished ends the
        // wait if playback finishes sooner.
        while (player.framesSent() < 5 && !player.isFinished())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto start = std::chrono::steady_clock::now();
        player.stop(true);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_StopLatency)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // SDL reads this when its audio starts, so it is set before any player exists; the dummy
    // driver needs no sound device.
    qputenv("SDL_AUDIODRIVER", "dummy");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
