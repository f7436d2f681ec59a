// The live player's decoding with the pacing off: the media library decodes
// the file as fast as it can on its one thread and every picture goes
// through the live player's hand-off into a shared frame, against the bare
// libavcodec send/receive loop over the same 720p and 1080p files (goal: at
// most 1.15 times the bare loop). Compare the process_cpu_ms counters: the
// wall clock of a shared machine varies with the load of others.
#include "bench/ProcessCpu.h"
#include "bench/playerprogram/BareDecode.h"
#include "platform/mediaplayer/Delvoss.h"
#include "plugins/live/player/VideoPlayerLive.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>

namespace {

using benchcpu::processCpuMs;
using benchcpu::setCpuPerPass;

// Counts the pictures the player hands out (or drops); each frame's ticket
// goes back as soon as the signal returns, as a window that keeps up does.
// The pass's thread is woken once, at the pass's last picture, not at each:
// its wake-ups are the harness's cost, which the bare loop does not pay.
struct Counter
{
    std::mutex mutex;
    std::condition_variable cv;
    int count = 0;
    int target = 0;
    void add()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (++count >= target)
            cv.notify_all();
    }
};

void liveDecode(benchmark::State &state, const std::string &size)
{
    const std::string file = benchdecode::media(size);
    if (file.empty()) {
        state.SkipWithError("mediagen failed");
        return;
    }
    const int pictures = benchdecode::pictureCount(file);
    Lives::VideoPlayerLive player;
    Counter counter;
    QObject::connect(
        &player, &Lives::RAbstractPlayer::sig_GetOneFrameYuv, &player,
        [&counter](const Lives::RLiveFrame &) { counter.add(); }, Qt::DirectConnection);
    std::unique_ptr<delvoss::IDelvoss> media(
        delvoss::DelvossFactory::CreateDelvoss(&player, "/tmp"));
    const double cpuStart = processCpuMs();
    for (auto _ : state) {
        const int droppedBefore = player.framesDropped();
        {
            std::lock_guard<std::mutex> lock(counter.mutex);
            counter.count = 0;
            counter.target = pictures;
        }
        media->Open(file.c_str(), true, false);
        media->Play(&player);
        std::unique_lock<std::mutex> lock(counter.mutex);
        // A dropped last picture wakes nobody: the pass looks again now and
        // then for the drops.
        while (counter.count + (player.framesDropped() - droppedBefore) < pictures)
            counter.cv.wait_for(lock, std::chrono::milliseconds(20));
        lock.unlock();
        media->Stop();
    }
    setCpuPerPass(state, cpuStart);
    state.SetItemsProcessed(state.iterations() * pictures);
    state.counters["dropped"] = player.framesDropped();
}

void bareDecode(benchmark::State &state, const std::string &size)
{
    const std::string file = benchdecode::media(size);
    if (file.empty()) {
        state.SkipWithError("mediagen failed");
        return;
    }
    const double cpuStart = processCpuMs();
    benchdecode::bareDecode(state, file);
    setCpuPerPass(state, cpuStart);
}

BENCHMARK_CAPTURE(liveDecode, p720, std::string("1280x720"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(bareDecode, p720, std::string("1280x720"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(liveDecode, p1080, std::string("1920x1080"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(bareDecode, p1080, std::string("1920x1080"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
