// Audience frames pushed from a producer thread while the GUI thread clears,
// shows and hides the view: a frame is handed to a live channel or dropped,
// never to a deleted one.
#include "meetingui/video/RAudienceRenderWidget.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using Zq::RDaveVOView::RAudienceRenderWidget;

TEST(AudienceViewThreads, FramesWhileTheGuiThreadClearsShowsAndHides)
{
    QTemporaryDir dir;
    auto view = std::make_unique<RAudienceRenderWidget>();
    view->setSettingsPath(dir.filePath(QStringLiteral("davevo.ini")));
    view->resize(320, 180);
    view->show();
    ASSERT_TRUE(view->hasStream());
    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    std::vector<unsigned char> y(32 * 16, 80), u(16 * 8, 128), v(16 * 8, 128);
    RAudienceRenderWidget *target = view.get();
    std::thread producer([&] {
        while (!stop.load()) {
            target->renderFrame(y.data(), u.data(), v.data(), 32, 16);
            target->OnRenderFramecallback(0, 0, 0, y.data(), u.data(), v.data(), 32, 16);
            sent.fetch_add(1);
        }
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.load() > 10; }, 30000));
    for (int i = 0; i < 20; ++i) {
        view->clear();
        EXPECT_FALSE(view->hasStream());
        view->hide();
        view->show();
        EXPECT_TRUE(view->hasStream());
        const int before = sent.load();
        // Some frames reach the reopened stream before the next round.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sent.load() > before + 2; }, 30000));
        view->grab();
    }
    stop.store(true);
    producer.join();
    view.reset();
}
