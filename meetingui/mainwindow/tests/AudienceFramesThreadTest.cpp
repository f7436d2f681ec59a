// Audience frames pushed through the meeting window from a producer thread
// (as the engine delivers them) while the GUI thread opens and leaves the
// audience page, resets the window (which clears the audience view), shows
// and hides the stream's caption and the small window: every frame reaches
// a whole view or is dropped. Run under the address checker.
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/video/RAudienceRenderWidget.h"
#include "testsupport/GtestWait.h"

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace Zq::RDaveVOView;

TEST(AudienceFrames, FramesThroughTheWindowWhileTheGuiThreadOpensClearsAndLeavesThePage)
{
    auto window = std::make_unique<RMainWindow>();
    RIMainWindowView *view = window.get();
    auto *audience = qobject_cast<RAudienceRenderWidget *>(window->audienceRenderWidget());
    ASSERT_NE(audience, nullptr) << "the window made no audience view";
    window->resize(960, 600);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 30000));

    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    std::vector<unsigned char> y(32 * 16, 80), u(16 * 8, 128), v(16 * 8, 128);
    RIMainWindowView *frames = view;
    std::thread producer([&] {
        while (!stop.load()) {
            frames->renderFrame(y.data(), u.data(), v.data(), 32, 16);
            frames->audienceRenderFrame(y.data(), u.data(), v.data(), 32, 16);
            sent.fetch_add(1);
        }
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.load() > 10; }, 30000));
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        view->setIsAudience(true);
        view->showTransitionPage(RIMainWindowView::ePage_Audient, 1);
        QUENLOR_WAIT_UNTIL(audience->hasStream());
        view->setAudienceDisplay("Lecture hall", round % 2 == 0);
        const int before = sent.load();
        // Frames reach the open stream before the page is left.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sent.load() > before + 2; }, 30000));
        window->grab();
        // Leaving the meeting resets the window, which clears the view.
        view->resetData(false);
        EXPECT_FALSE(audience->hasStream());
        view->setIsAudience(false);
        view->showTransitionPage(RIMainWindowView::ePage_Main, 2);
    }
    // The engine stops its frames before the views go.
    stop.store(true);
    producer.join();
    window.reset();
}
