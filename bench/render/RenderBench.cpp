#include "bench/InterleavedRuns.h"
#include "platform/corelib/RApp.h"
#include "render/ROpenglBaseRenderWidget.h"
#include "render/ROpenglChannel.h"
#include "render/ROpenglRenderWidget_570.h"
#include "render/RRazUvodaRender.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr std::size_t kLuma = std::size_t(kWidth) * kHeight;
constexpr std::size_t kChroma = kLuma / 4;
constexpr std::size_t kFrameBytes = kLuma + 2 * kChroma; // 3,110,400
constexpr int kSources = 16;                             // rotated, so caches do not flatter
// Frames in each repetition and repetitions of each benchmark, interleaved
// (InterleavedRuns.h): a repetition takes some tens of milliseconds.
constexpr int kFramesPerRepetition = 40;
constexpr int kRepetitions = 15;

struct Sources
{
    Sources()
    {
        for (int i = 0; i < kSources; ++i) {
            y.emplace_back(kLuma, std::uint8_t(16 + i));
            u.emplace_back(kChroma, std::uint8_t(128));
            v.emplace_back(kChroma, std::uint8_t(128));
        }
    }
    std::vector<std::vector<std::uint8_t>> y, u, v;
};

Sources &sources()
{
    static Sources s;
    return s;
}

// The reference: the same three planes copied with memcpy.
void BM_MemcpyPlanes(benchmark::State &state)
{
    Sources &s = sources();
    std::vector<std::uint8_t> y(kLuma), u(kChroma), v(kChroma);
    int i = 0;
    for (auto _ : state) {
        std::memcpy(y.data(), s.y[i].data(), kLuma);
        std::memcpy(u.data(), s.u[i].data(), kChroma);
        std::memcpy(v.data(), s.v[i].data(), kChroma);
        benchmark::DoNotOptimize(y.data());
        i = (i + 1) % kSources;
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFrameBytes));
    state.SetItemsProcessed(state.iterations());
}

// The fan-out's own floor: the same k copies of each picture into 2 x k
// destinations, k at a time in turn, as k channels whose pictures no paint
// takes put them into their back and pending buffers in turn. Against one
// destination (above) that stays in the caches, these go to memory.
void BM_MemcpyPlanesSpread(benchmark::State &state)
{
    const int k = int(state.range(0));
    Sources &s = sources();
    struct Planes
    {
        std::vector<std::uint8_t> y = std::vector<std::uint8_t>(kLuma);
        std::vector<std::uint8_t> u = std::vector<std::uint8_t>(kChroma);
        std::vector<std::uint8_t> v = std::vector<std::uint8_t>(kChroma);
    };
    std::vector<Planes> targets(std::size_t(2 * k));
    int i = 0;
    int half = 0;
    for (auto _ : state) {
        for (int c = 0; c < k; ++c) {
            Planes &to = targets[std::size_t(half * k + c)];
            std::memcpy(to.y.data(), s.y[i].data(), kLuma);
            std::memcpy(to.u.data(), s.u[i].data(), kChroma);
            std::memcpy(to.v.data(), s.v[i].data(), kChroma);
            benchmark::DoNotOptimize(to.y.data());
        }
        half ^= 1;
        i = (i + 1) % kSources;
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * k * std::int64_t(kFrameBytes));
    state.SetItemsProcessed(state.iterations());
}

// Delivery into one render channel on this (producer) thread, as a decoder
// does: the channel copies the planes into its own buffer and swaps it in.
void BM_ChannelDelivery(benchmark::State &state)
{
    Sources &s = sources();
    Zq::ROpenglBaseRenderWidget widget; // render flag 0, no painting
    Zq::ROpenglChannel channel(&widget, 1);
    // The channel's two buffers get their pages before the timed deliveries.
    for (int warm = 0; warm < 2; ++warm)
        channel.renderFrame(s.y[warm].data(), s.u[warm].data(), s.v[warm].data(), kWidth, kHeight);
    int i = 0;
    for (auto _ : state) {
        channel.renderFrame(s.y[i].data(), s.u[i].data(), s.v[i].data(), kWidth, kHeight);
        i = (i + 1) % kSources;
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFrameBytes));
    state.SetItemsProcessed(state.iterations());
}

// One stream shown in k rectangles of one OpenGL widget through the RTC
// adapter: every rectangle's channel copies the picture.
void BM_AdapterFanOut(benchmark::State &state)
{
    const int k = int(state.range(0));
    Sources &s = sources();
    Zq::ROpenglRenderWidget_570 widget;
    widget.resize(1920, 1080);
    Zq::RRazUvodaRender adapter(&widget);
    std::list<RRenderRect> rects;
    const int side = k == 4 ? 2 : 3;
    for (int r = 0; r < k; ++r)
        rects.push_back(RRenderRect(
            100 + r,
            RRectF(double(r % side) / side, double(r / side) / side, 1.0 / side, 1.0 / side),
            RRect(0, 0, 1920 / side, 1080 / side)));
    adapter.addChannel(1, rects, false);
    // Every channel's two buffers get their pages before the timed frames.
    for (int warm = 0; warm < 2; ++warm)
        adapter.videoDataReceieved(1, s.y[warm].data(), s.u[warm].data(), s.v[warm].data(), kWidth,
                                   kHeight);
    int i = 0;
    for (auto _ : state) {
        adapter.videoDataReceieved(1, s.y[i].data(), s.u[i].data(), s.v[i].data(), kWidth, kHeight);
        i = (i + 1) % kSources;
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * k * std::int64_t(kFrameBytes));
    state.SetItemsProcessed(state.iterations());
}

// Painted frames per second of one widget fed at 30 fps by a producer thread,
// with the stream in the whole widget or in one cell of a 2 x 2 grid.
void paintedFramesPerSecond(bool grid)
{
    Zq::ROpenglRenderWidget_570 widget;
    widget.resize(1280, 720);
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget) || !widget.context() ||
        !widget.context()->isValid()) {
        std::printf("painted fps: no OpenGL display (run under xvfb-run to measure)\n");
        return;
    }
    Zq::RAbstractRenderCallback *sink = widget.addIncomingRenderStream(
        1, 0,
        grid ? RRenderRect(1, RRectF(0, 0, 0.5, 0.5), RRect(0, 0, 640, 360))
             : RRenderRect(1, RRectF(0, 0, 1, 1), RRect(0, 0, 1280, 720)));
    Sources &s = sources();
    std::atomic<bool> stop{false};
    std::atomic<int> delivered{0};
    std::thread producer([&] {
        const auto period = std::chrono::microseconds(33333);
        auto next = std::chrono::steady_clock::now();
        int i = 0;
        while (!stop.load()) {
            sink->renderFrame(s.y[i].data(), s.u[i].data(), s.v[i].data(), kWidth, kHeight);
            delivered.fetch_add(1);
            i = (i + 1) % kSources;
            next += period;
            std::this_thread::sleep_until(next);
        }
    });
    QApplication::processEvents();
    const int paintsBefore = widget.paintCount();
    const int deliveredBefore = delivered.load();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    stop = true;
    producer.join();
    const double seconds = clock.elapsed() / 1000.0;
    const double painted = (widget.paintCount() - paintsBefore) / seconds;
    const double source = (delivered.load() - deliveredBefore) / seconds;
    std::printf("painted fps (%s): %.1f painted against a %.1f fps source: ratio %.2f "
                "(goal >= 0.95)\n",
                grid ? "2x2 grid cell" : "full widget", painted, source, painted / source);
    // With the source stopped nothing changes: the widget is left alone
    // (once the last frame's paint, at most a refresh later, is done).
    clock.restart();
    while (clock.elapsed() < 100)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    const int idleBefore = widget.paintCount();
    const int uploadsBefore = static_cast<Zq::ROpenglChannel *>(sink)->uploadCount();
    clock.restart();
    while (clock.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("idle widget (%s): %d paints, %d uploads in 1 s without frames (goal 0)\n",
                grid ? "2x2 grid cell" : "full widget", widget.paintCount() - idleBefore,
                static_cast<Zq::ROpenglChannel *>(sink)->uploadCount() - uploadsBefore);
}

} // namespace

void interleaved(benchmark::internal::Benchmark *b)
{
    b->Iterations(kFramesPerRepetition)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_MemcpyPlanes)->Apply(interleaved);
BENCHMARK(BM_ChannelDelivery)->Apply(interleaved);
BENCHMARK(BM_AdapterFanOut)->Arg(4)->Arg(9)->Apply(interleaved);
BENCHMARK(BM_MemcpyPlanesSpread)->Arg(4)->Arg(9)->Apply(interleaved);

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    setenv(Zq::RApp::appDirEnvName(), dir.path().toLocal8Bit().constData(), 1);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QSurfaceFormat format;
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);

    interleavedruns::initialize(argc, argv);
    interleavedruns::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double ref = reporter.realNs("BM_MemcpyPlanes");
    const double refCpu = reporter.cpuNs("BM_MemcpyPlanes");
    if (ref > 0) {
        std::printf("\nReference: memcpy of one 1080p I420 frame (%zu bytes): %.0f ns "
                    "(CPU %.0f ns)\n",
                    kFrameBytes, ref, refCpu);
        const struct
        {
            const char *name;
            int copies;
        } paths[] = {
            {"BM_ChannelDelivery", 1}, {"BM_AdapterFanOut/4", 4}, {"BM_AdapterFanOut/9", 9}};
        for (const auto &p : paths) {
            const double real = reporter.realNs(p.name);
            const double cpu = reporter.cpuNs(p.name);
            if (real <= 0)
                continue;
            std::printf("%-22s %8.0f ns/frame, %7.1f fps, ratio to %d x memcpy: %.2f "
                        "(goal <= 1.5); CPU ratio %.2f\n",
                        p.name, real, 1e9 / real, p.copies, real / (p.copies * ref),
                        refCpu > 0 ? cpu / (p.copies * refCpu) : 0.0);
        }
        for (const char *k : {"4", "9"}) {
            const double fanOut = reporter.realNs(std::string("BM_AdapterFanOut/") + k);
            const double spread = reporter.realNs(std::string("BM_MemcpyPlanesSpread/") + k);
            if (fanOut > 0 && spread > 0)
                std::printf("BM_AdapterFanOut/%s against the same copies into the channels' "
                            "2 x %s buffers in turn (%.0f ns): ratio %.2f\n",
                            k, k, spread, fanOut / spread);
        }
    }
    paintedFramesPerSecond(false);
    paintedFramesPerSecond(true);
    benchmark::Shutdown();
    return 0;
}
