// The engine video-stream manager's putData of a 1080p BGRA screen frame
// against the media wrapper called directly with the same frame (the
// manager copies nothing, so the two should be within a few nanoseconds),
// and camera enumeration: the media SDK's list of the machine's cameras and
// the device manager's list over a scripted one against the raw SDK call.

#include "bench/BenchRatios.h"
#include "platform/mediasdk/EmvarinLoopback.h"
#include "platform/webrtckit/tsk_debug.h"
#include "rtcengine/devices/video/ZQVideoCustomDeviceMgrImp.h"
#include "rtcengine/managers/ZQEngineImp.h"
#include "rtcengine/managers/ZQVideoStreamManagerImp.h"
#include "rtcengine/workcentre/MediaBase.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace VimoroRtc;
namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// Both ids get the same uid. The struct starts zeroed and each copy stops one byte short of its
// array, so a name too long for its field is cut and still ends in a zero.
EmvCameraDevice cam(const std::string &name, const std::string &uid)
{
    EmvCameraDevice d{};
    std::strncpy(d.name, name.c_str(), sizeof d.name - 1);
    std::strncpy(d.uniqueId, uid.c_str(), sizeof d.uniqueId - 1);
    std::strncpy(d.hwUniqueId, uid.c_str(), sizeof d.hwUniqueId - 1);
    return d;
}

// One engine for the whole run, in the conference state with local sharing
// on, so putData goes all the way to the media wrapper.
struct Bench
{
    // The cameras are scripted before the engine exists, and the folder is made before its path
    // goes into the config. The work centre, the managers and the frame are set up only once
    // initialize() has returned 0.
    Bench()
    {
        tsk_debug_set_level(2); // no info lines on the frame path
        emvarin::setCameraDevices(
            {cam("Cam A", "a"), cam("Cam B", "b"), cam("Cam C", "c"), cam("Cam D", "d")});
        dir = fs::temp_directory_path() / ("zqvideobench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        path = dir.string();
        config.appId = "bench";
        config.logPath = path.c_str();
        config.confPath = path.c_str();
        engine = static_cast<ZQEngineImp *>(createZQEngine());
        if (engine->initialize(&config, &options) != 0)
            return;
        wc = engine->getWorkCenter();
        streams = static_cast<ZQVideoStreamManagerImp *>(engine->getVideoStreamManager());
        devices = static_cast<ZQVideoCustomDeviceMgrImp *>(engine->getCustomVideoDeviceMgr());
        wc->SetEngStatus(GSTATUS_INCONF);
        wc->m_bStartLocalScreen = true;
        // 1920 * 1080 * 4 = 8,294,400 bytes, four per pixel.
        frame.assign(size_t(kWidth) * kHeight * 4, 0x55);
    }
    ~Bench()
    {
        if (engine) {
            // The conference state is left before destroy(). The folder goes last, because the
            // engine was given it for its log and configuration.
            wc->SetEngStatus(GSTATUS_READY);
            engine->destroy();
        }
        fs::remove_all(dir);
    }
    fs::path dir;
    // Declared before config and so destroyed after it: the characters given through c_str() stay
    // valid as long as config does.
    std::string path;
    ZentrolConfig config;
    ZentrolInitOptions options;
    ZQEngineImp *engine = nullptr;
    // This pointer and the two below are got from the engine and are not freed here.
    ShareWorkCenter *wc = nullptr;
    ZQVideoStreamManagerImp *streams = nullptr;
    ZQVideoCustomDeviceMgrImp *devices = nullptr;
    std::vector<uint8_t> frame;
};

// The library may call one benchmark function several times while it looks for an iteration count.
// The function-local static gives all these calls the same engine, built at the first call, ahead
// of that benchmark's timing loop, and torn down after main returns.
Bench &bench()
{
    static Bench b;
    return b;
}

// Has to describe the same frame as the descriptor in BM_DirectSendBgra1080p. If one changes
// alone, their ratio no longer compares like with like.
ZQMediaFormat screenFormat()
{
    ZQMediaFormat f;
    f.kind = kZQMediaScreen;
    f.format = 9;
    f.width = kWidth;
    f.height = kHeight;
    return f;
}

void BM_PutDataBgra1080p(benchmark::State &state)
{
    Bench &b = bench();
    ZQMediaFormat f = screenFormat();
    const int length = static_cast<int>(b.frame.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(b.streams->putData(0, b.frame.data(), length, &f));
}

void BM_DirectSendBgra1080p(benchmark::State &state)
{
    Bench &b = bench();
    ZQFrameDesc d;
    d.kind = kZQMediaScreen;
    d.format = 9;
    d.width = kWidth;
    d.height = kHeight;
    const int length = static_cast<int>(b.frame.size());
    // Fetched once outside the loop, so that only the send is timed.
    MediaBase *media = b.wc->GetMedia();
    for (auto _ : state)
        benchmark::DoNotOptimize(media->SendMediaRawData(0, b.frame.data(), length, d));
}

// The price of one real copy, which main divides by putData's time: if the manager began to copy
// the frame, that ratio would drop to about 1 or below.
void BM_CopyBgra1080p(benchmark::State &state)
{
    Bench &b = bench();
    std::vector<uint8_t> to(b.frame.size());
    for (auto _ : state) {
        std::memcpy(to.data(), b.frame.data(), b.frame.size());
        benchmark::ClobberMemory();
    }
}

void BM_ManagerCameraList(benchmark::State &state)
{
    Bench &b = bench();
    std::list<ZQCameraDevice> list;
    for (auto _ : state)
        benchmark::DoNotOptimize(b.devices->GetCameraDevices(list));
}

void BM_SdkCameraList(benchmark::State &state)
{
    // Called for its effect alone: the first call scripts the four cameras.
    bench();
    const EmvCameraDevice *items = nullptr;
    int count = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(MediaCoreGetCameraDevicesInThisComputer(&items, &count));
}

// The machine's own cameras: the V4L2 device nodes and the synthetic source.
void BM_MachineCameraEnumeration(benchmark::State &state)
{
    bench();
    // Drops the scripted cameras and does not put them back, so a camera benchmark run after this
    // one would no longer find them.
    emvarin::clearCameraDevices();
    const EmvCameraDevice *items = nullptr;
    int count = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(MediaCoreGetCameraDevicesInThisComputer(&items, &count));
    state.counters["cameras"] = count;
}

} // namespace

// Benchmarks run in the order of registration by default, which keeps BM_MachineCameraEnumeration
// behind the two that need the scripted cameras. UseRealTime() also adds "/real_time" to each
// name, the suffix main looks up.
BENCHMARK(BM_PutDataBgra1080p)->UseRealTime();
BENCHMARK(BM_DirectSendBgra1080p)->UseRealTime();
BENCHMARK(BM_CopyBgra1080p)->UseRealTime();
BENCHMARK(BM_ManagerCameraList)->UseRealTime();
BENCHMARK(BM_SdkCameraList)->UseRealTime();
BENCHMARK(BM_MachineCameraEnumeration)->UseRealTime();

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchratios::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char *a, const char *b) {
        const double ta = reporter.ns(std::string(a) + "/real_time");
        const double tb = reporter.ns(std::string(b) + "/real_time");
        // The reporter gives 0 for a benchmark that failed or did not run; its ratio is left out
        // and nothing is divided by zero. With 300 ns against 250 ns the line ends in 1.20.
        if (ta <= 0 || tb <= 0)
            return;
        std::printf("%s / %s = %.2f\n", a, b, ta / tb);
    };
    ratio("BM_PutDataBgra1080p", "BM_DirectSendBgra1080p");
    ratio("BM_CopyBgra1080p", "BM_PutDataBgra1080p");
    ratio("BM_ManagerCameraList", "BM_SdkCameraList");
    return 0;
}
