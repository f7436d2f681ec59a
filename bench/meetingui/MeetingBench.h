#pragma once

// What the meeting window's benchmarks share: I420 source planes, the
// meeting window shown on a page, and a main that runs the benchmarks with a
// QApplication (on the offscreen platform unless a platform or a display
// was chosen) and then the ratios the program prints from the times kept.
#include "bench/BenchRatios.h"
#include "meetingui/mainwindow/RMainWindow.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace meetingbench {

// One I420 picture: black luma, neutral chroma.
struct Planes
{
    std::vector<uint8_t> y, u, v;
    Planes(int w, int h)
        : y(std::size_t(w) * h, 16)
        , u(std::size_t(w / 2) * (h / 2), 128)
        , v(std::size_t(w / 2) * (h / 2), 128)
    {}
};

// The meeting window at the given size, shown, the events of its showing
// handled.
inline std::unique_ptr<Zq::RDaveVOView::RMainWindow> shownMeetingWindow(int width, int height)
{
    auto window = std::make_unique<Zq::RDaveVOView::RMainWindow>();
    window->resize(width, height);
    window->show();
    QApplication::processEvents();
    return window;
}

// Times ours and its reference alternately, one of each per iteration, so
// that a machine whose load changes during the run weighs on both alike (the
// figures are taken on a machine many share). The iteration's time is ours
// (register with UseManualTime); the counters hold both means and their
// ratio.
template <class Ours, class Reference>
void alternate(benchmark::State &state, Ours &&ours, Reference &&reference)
{
    double oursNs = 0, referenceNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        reference();
        const double r = double(timer.nsecsElapsed());
        timer.restart();
        ours();
        const double o = double(timer.nsecsElapsed());
        referenceNs += r;
        oursNs += o;
        state.SetIterationTime(o / 1e9);
    }
    const double n = double(state.iterations());
    if (n <= 0)
        return;
    state.counters["ours_us"] = oursNs / n / 1e3;
    state.counters["reference_us"] = referenceNs / n / 1e3;
    state.counters["ratio"] = referenceNs > 0 ? oursNs / referenceNs : 0;
}

// Where the program's widgets go when no QT_QPA_PLATFORM is set: always
// offscreen, or the display of $DISPLAY when there is one (for what needs
// OpenGL).
enum class Platform { Offscreen, DisplayIfAny };

// Runs the program's benchmarks; after (if given) gets their times (the
// medians with repetitions) and counters once they are done, for ratios and
// for measurements of its own.
inline int
runMeetingBenchmarks(int argc, char **argv,
                     const std::function<void(const benchratios::RatioReporter &)> &after = {},
                     Platform platform = Platform::Offscreen)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        (platform == Platform::Offscreen || qEnvironmentVariableIsEmpty("DISPLAY")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchratios::RatioReporter times;
    benchmark::RunSpecifiedBenchmarks(&times);
    if (after)
        after(times);
    benchmark::Shutdown();
    return 0;
}

} // namespace meetingbench
