/*
 * Times one 1080p screen frame on its way from the shared-memory grab back-end through the capture
 * controller to a receiver of its image signal, with Qt's own grab beside it and a memcpy of as
 * many bytes as the yardstick. main first sets up a temporary application folder, the log and the
 * QGuiApplication, since the screen benchmarks ask Qt for the primary screen. After the run it
 * takes the times from the reporter and prints each as a ratio to memcpy and against a 28 ms frame
 * budget. Without a large enough X display the screen benchmarks are skipped with an error and
 * only memcpy is measured.
 */
#include "bench/BenchRatios.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "screencapture/PelmarkCaptureV2.h"
#include "screencapture/ScreenCapturerGrab.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr std::size_t kFrameBytes = std::size_t(kWidth) * kHeight * 4; // 8,294,400
constexpr int kSources = 4; // rotated, so caches do not flatter the reference

// DISPLAY is checked as well as the screen, because the offscreen platform has a primary screen
// too. Qt gives the size in logical pixels, so it is scaled first: 960 x 540 at a ratio of 2
// counts as 1920 x 1080.
bool haveDisplay()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return !qEnvironmentVariableIsEmpty("DISPLAY") && screen &&
           screen->size().width() * screen->devicePixelRatio() >= kWidth &&
           screen->size().height() * screen->devicePixelRatio() >= kHeight;
}

// The reference: one BGRA frame copied with memcpy.
void BM_MemcpyFrame(benchmark::State &state)
{
    std::vector<std::vector<std::uint8_t>> sources(kSources,
                                                   std::vector<std::uint8_t>(kFrameBytes, 7));
    std::vector<std::uint8_t> out(kFrameBytes);
    int i = 0;
    for (auto _ : state) {
        std::memcpy(out.data(), sources[i++ % kSources].data(), kFrameBytes);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFrameBytes));
}
BENCHMARK(BM_MemcpyFrame)->Unit(benchmark::kMillisecond);

// One frame read through the shared-memory reader by the screen grab
// back-end and handed by the controller to a receiver of its image signal.
void BM_SharedMemoryFrameToSignal(benchmark::State &state)
{
    if (!haveDisplay()) {
        // A skipped run leaves no time in the reporter, so main prints no row for it.
        state.SkipWithError("no X display of at least 1920 x 1080");
        return;
    }
    QTemporaryDir dir;
    Zq::PelmarkCaptureV2::Backends backends;
    // The back-ends own the grabber and move into the controller; the raw pointer is kept to drive
    // it and is valid only while capture lives.
    auto *grab = new Zq::ScreenCapturerGrab;
    backends.grab.reset(grab);
    Zq::PelmarkCaptureV2 capture(
        std::move(backends),
        std::make_unique<Zq::RShareConfigV2>(dir.filePath("davevo.ini").toStdString()));
    std::uint64_t seen = 0;
    // Connected without a receiver object, the lambda runs directly in the emitting thread and
    // needs no event loop. It reads one byte from the middle of each image, so the pixels are
    // really touched.
    QObject::connect(
        &capture, &Zq::PelmarkCaptureV2::signal_getCaptrueImage,
        [&seen](const QImage &image) { seen += image.constBits()[image.sizeInBytes() / 2]; });
    // Screen, area and the capture flag are set before the first StartCapture().
    grab->setScreenIndex(0);
    grab->setCaptureRect(RRect(0, 0, kWidth, kHeight));
    grab->setIsCapture(true);
    grab->StartCapture(); // opens the reader outside the measurement
    for (auto _ : state)
        grab->StartCapture();
    benchmark::DoNotOptimize(seen);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFrameBytes));
}
BENCHMARK(BM_SharedMemoryFrameToSignal)->Unit(benchmark::kMillisecond);

// Qt's own screen grab of the same area, for comparison.
void BM_QtScreenGrab(benchmark::State &state)
{
    if (!haveDisplay()) {
        state.SkipWithError("no X display of at least 1920 x 1080");
        return;
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    for (auto _ : state) {
        // The conversion to QImage is timed too, since a pixmap's pixels can be read only through
        // an image.
        QImage image = screen->grabWindow(0, 0, 0, kWidth, kHeight).toImage();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kFrameBytes));
}
BENCHMARK(BM_QtScreenGrab)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Declared first and so removed last, after the application object is gone and the log has
    // been closed.
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("config");
    setenv(Zq::RApp::appDirEnvName(), dir.path().toLocal8Bit().constData(), 1);
    // The back-ends' log lines go to a log of the run, not to the report.
    Zq::RLog::init(dir.filePath("log").toStdString());
    Zq::RLog::CreateTraceCache(0, 1, "");
    // With no display and no platform chosen by the user, Qt could not start; the offscreen
    // platform lets the memcpy benchmark run all the same.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own options out of argv before the benchmark library reads the rest.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchratios::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::map<std::string, double> t = reporter.nsByName();
    const auto ref = t.find("BM_MemcpyFrame");
    // Without the memcpy figure there is nothing to compare with, so a filter that leaves it out
    // drops the whole table.
    if (ref != t.end()) {
        std::printf("\nReference: memcpy of one 1080p BGRA frame (%zu bytes): %.2f ms\n",
                    kFrameBytes, ref->second / 1e6);
        // Times are in nanoseconds: 2.4e6 against a reference of 1.2e6 prints 2.40 ms and a ratio
        // of 2.00, inside the limit of 28e6. A rate of 35 fps allows 1000 / 35 = 28.6 ms per
        // frame.
        for (const auto &entry : t) {
            if (entry.first == "BM_MemcpyFrame")
                continue;
            std::printf("%-30s %7.2f ms/frame, ratio to memcpy %.2f%s, %s the 28 ms of 35 fps\n",
                        entry.first.c_str(), entry.second / 1e6, entry.second / ref->second,
                        entry.first == "BM_SharedMemoryFrameToSignal" ? " (goal <= 3)" : "",
                        entry.second <= 28e6 ? "inside" : "outside");
        }
    }
    benchmark::Shutdown();
    Zq::RLog::quit();
    return 0;
}
