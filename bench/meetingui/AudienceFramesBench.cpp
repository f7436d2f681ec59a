// 720p and 1080p I420 audience frames delivered through the meeting window
// (its frame input, under its lock, to the audience view and on to the
// open stream's render channel), against the same frames handed to that
// channel directly. The window's and the view's hops take a lock each and
// copy nothing: goal at most 1.05 times.
#include "bench/meetingui/MeetingBench.h"
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/video/RAudienceRenderWidget.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using meetingbench::Planes;

// The meeting window on its audience page, the stream open.
struct AudiencePage
{
    std::unique_ptr<Zq::RDaveVOView::RMainWindow> window =
        meetingbench::shownMeetingWindow(1280, 800);
    Zq::RDaveVOView::RAudienceRenderWidget *view = nullptr;
    Zq::RAbstractRenderCallback *channel = nullptr;
    AudiencePage()
    {
        view =
            qobject_cast<Zq::RDaveVOView::RAudienceRenderWidget *>(window->audienceRenderWidget());
        RIMainWindowView *meeting = window.get();
        meeting->setIsAudience(true);
        meeting->showTransitionPage(RIMainWindowView::ePage_Audient, 1);
        QApplication::processEvents();
        channel = view ? view->streamSink() : nullptr;
    }
};

void BM_DirectToTheChannel(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    AudiencePage page;
    if (!page.channel) {
        state.SkipWithError("no audience stream");
        return;
    }
    Planes source(w, h);
    for (auto _ : state)
        page.channel->renderFrame(source.y.data(), source.u.data(), source.v.data(), w, h);
    state.SetItemsProcessed(state.iterations());
}

void BM_ThroughTheMeetingWindow(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    AudiencePage page;
    if (!page.channel) {
        state.SkipWithError("no audience stream");
        return;
    }
    RIMainWindowView *frames = page.window.get();
    Planes source(w, h);
    for (auto _ : state)
        frames->renderFrame(source.y.data(), source.u.data(), source.v.data(), w, h);
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_DirectToTheChannel)->Args({1280, 720})->Args({1920, 1080});
BENCHMARK(BM_ThroughTheMeetingWindow)->Args({1280, 720})->Args({1920, 1080});

} // namespace

int main(int argc, char **argv)
{
    return meetingbench::runMeetingBenchmarks(argc, argv);
}
