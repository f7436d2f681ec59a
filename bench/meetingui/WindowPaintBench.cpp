// Painted frames per second of three 720p streams in the meeting window's
// video area, against their 30 fps source: a producer thread, as the media
// engine's decoders do, hands one I420 frame of each stream every 33.3 ms
// to the render adapter the engine puts over the window's render target,
// while the GUI thread runs its event loop for three seconds. A frame counts
// as painted unless the next frame of its stream replaced it before a
// paint took it (its channel still marked it new); the widget's own paints
// are shown beside, as one paint draws all three rectangles and may come
// between the frames of one tick. Goal: every stream painted at least 0.95
// of the source's rate. The window needs OpenGL: run it on a display (Xvfb with
// Mesa will do); offscreen it says it cannot measure.
#include "bench/meetingui/MeetingBench.h"
#include "meetingui/video/RRtcRenderWidget.h"
#include "platform/corelib/RApp.h"
#include "render/ROpenglChannel.h"
#include "render/ROpenglRenderWidget.h"
#include "render/ROpenglRenderWidget_570.h"
#include "render/RRazUvodaRender.h"

#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <thread>
#include <vector>

namespace {

constexpr int kStreams = 3;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kSourceFps = 30;
constexpr int kSeconds = 3;

void paintedFramesPerSecond()
{
    auto window = meetingbench::shownMeetingWindow(1366, 800);
    RIMainWindowView *meeting = window.get();
    meeting->showMainPage(std::string(), std::string(), false);
    auto *area = dynamic_cast<Zq::RDaveVOView::RRtcRenderWidget *>(meeting->render());
    Zq::ROpenglRenderWidget_570 *surface = area ? area->renderWidget() : nullptr;
    if (!surface) {
        std::printf("painted fps: the window has no render widget in its video area\n");
        return;
    }
    if (!QTest::qWaitForWindowExposed(window.get()) || !surface->context() ||
        !surface->context()->isValid()) {
        std::printf("painted fps: no OpenGL display (run on a display, e.g. under xvfb-run)\n");
        return;
    }
    // Three rectangles side by side, one stream each, as the render
    // presenter binds them.
    Zq::RRazUvodaRender adapter(meeting->render());
    Zq::ROpenglChannel *channels[kStreams] = {};
    for (int s = 0; s < kStreams; ++s) {
        std::list<RRenderRect> rects{
            RRenderRect(100 + s, RRectF(double(s) / kStreams, 0.25, 1.0 / kStreams, 0.5),
                        RRect(surface->width() * s / kStreams, 0, surface->width() / kStreams,
                              surface->height() / 2))};
        adapter.addChannel(s + 1, rects, false);
        // The rectangle's channel the adapter opened.
        channels[s] = dynamic_cast<Zq::ROpenglChannel *>(
            surface->addIncomingRenderStream(100 + s, 0, rects.front()));
        if (!channels[s]) {
            std::printf("painted fps: no render channel for stream %d\n", s + 1);
            return;
        }
    }
    std::vector<meetingbench::Planes> frames;
    for (int i = 0; i < 8; ++i) {
        frames.emplace_back(kWidth, kHeight);
        std::fill(frames.back().y.begin(), frames.back().y.end(), uint8_t(40 + 20 * i));
    }
    std::atomic<bool> stop{false};
    std::atomic<int> ticks{0};
    std::atomic<int> replaced[kStreams] = {};
    std::thread producer([&] {
        const auto period = std::chrono::nanoseconds(std::int64_t(1e9 / kSourceFps));
        auto next = std::chrono::steady_clock::now();
        int i = 0;
        while (!stop.load()) {
            const meetingbench::Planes &f = frames[std::size_t(i)];
            for (int s = 0; s < kStreams; ++s) {
                if (channels[s]->hasNewFrame())
                    replaced[s].fetch_add(1);
                adapter.videoDataReceieved(s + 1, f.y.data(), f.u.data(), f.v.data(), kWidth,
                                           kHeight);
            }
            ticks.fetch_add(1);
            i = (i + 1) % int(frames.size());
            next += period;
            std::this_thread::sleep_until(next);
        }
    });
    // The first second warms up (textures made, the first frames drawn).
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    const int paintsBefore = surface->paintCount();
    const int ticksBefore = ticks.load();
    int replacedBefore[kStreams];
    for (int s = 0; s < kStreams; ++s)
        replacedBefore[s] = replaced[s].load();
    clock.restart();
    while (clock.elapsed() < kSeconds * 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    const double seconds = clock.elapsed() / 1000.0;
    const int paints = surface->paintCount() - paintsBefore;
    const int delivered = ticks.load() - ticksBefore;
    int lost[kStreams];
    for (int s = 0; s < kStreams; ++s)
        lost[s] = replaced[s].load() - replacedBefore[s];
    stop = true;
    producer.join();
    adapter.removeAllChannel();
    const double source = delivered / seconds;
    double lowest = source;
    for (int s = 0; s < kStreams; ++s) {
        const double painted = (delivered - lost[s]) / seconds;
        lowest = std::min(lowest, painted);
        std::printf("stream %d: %.1f painted fps\n", s + 1, painted);
    }
    std::printf("painted fps of %d %dx%d streams in the meeting window (the lowest): %.1f "
                "against a %.1f fps source: ratio %.3f (goal >= 0.95); the widget painted "
                "%.1f times a second\n",
                kStreams, kWidth, kHeight, lowest, source, source > 0 ? lowest / source : 0.0,
                paints / seconds);
}

} // namespace

int main(int argc, char **argv)
{
    // The render widget's settings and the logs in a folder of the run's own.
    QTemporaryDir dir;
    setenv(Zq::RApp::appDirEnvName(), dir.path().toLocal8Bit().constData(), 1);
    QSurfaceFormat format;
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    QSurfaceFormat::setDefaultFormat(format);
    return meetingbench::runMeetingBenchmarks(
        argc, argv, [](const benchratios::RatioReporter &) { paintedFramesPerSecond(); },
        meetingbench::Platform::DisplayIfAny);
}
