// Annotating a received share from the meeting window: the button takes
// the window to full screen and asks for the annotation over the share's
// rectangle, the rectangle's moves follow while it runs (also when the
// frame thread reports them), and its end returns the window.
#include "meetingui/chat/RSubTitleLabel.h"
#include "meetingui/mainwindow/RMainWindow.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <utility>
#include <vector>

using namespace Zq::RDaveVOView;

namespace {

QRect rectOf(const rudvane::RtcRect &r)
{
    return QRect(r.x, r.y, r.width, r.height);
}

struct Asked
{
    explicit Asked(RIMainWindowView *view)
    {
        view->signal_beginMark.connect(
            [this](const rudvane::RtcRect &r) { begun.push_back(rectOf(r)); });
        view->signal_updateMarkRect.connect([this](const rudvane::RtcRect &r, bool stop) {
            updates.emplace_back(rectOf(r), stop);
            onGui = QThread::currentThread() == QCoreApplication::instance()->thread();
        });
    }
    std::vector<QRect> begun;
    std::vector<std::pair<QRect, bool>> updates;
    bool onGui = false;
};

} // namespace

TEST(MainWindowMarks, TheButtonAnnotatesTheShareUntilItsEndReturnsTheWindow)
{
    auto window = std::make_unique<RMainWindow>();
    Asked asked(window.get());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 30000));
    window->pageStack()->setCurrentIndex(3);
    const QRect before = window->geometry();

    QPushButton *button = window->watchMarkButton();
    EXPECT_EQ(button->objectName(), "btnWatchMark");
    EXPECT_FALSE(button->isVisible());
    window->updateAnnotationMarkStatus(true);
    EXPECT_TRUE(button->isVisible());

    // Changes while not annotating ask for nothing.
    window->updateShareRenderRectIdex(1);
    EXPECT_TRUE(asked.updates.empty());

    button->click();
    EXPECT_FALSE(button->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.begun.empty(); }, 30000));
    EXPECT_TRUE(window->isMarking());
    EXPECT_EQ(asked.begun.size(), 1u);
    EXPECT_EQ(asked.begun[0], window->shareRenderRect());
    EXPECT_FALSE(asked.begun[0].isEmpty());

    // A negative index changes nothing; a new one follows.
    window->updateShareRenderRectIdex(-1);
    EXPECT_EQ(window->shareRenderRectIndex(), 1);
    EXPECT_TRUE(asked.updates.empty());
    window->updateShareRenderRectIdex(2);
    EXPECT_EQ(window->shareRenderRectIndex(), 2);
    ASSERT_EQ(asked.updates.size(), 1u);
    EXPECT_FALSE(asked.updates[0].second);

    // The frame thread's report reaches the presenter on the GUI thread.
    std::thread frames([&] { window->shareRectChanged(); });
    frames.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked.updates.size() == 2; }, 30000));
    EXPECT_EQ(asked.updates[1].first, window->shareRenderRect());
    EXPECT_FALSE(asked.updates[1].second);
    EXPECT_TRUE(asked.onGui);

    // The end returns the window and, the share running, offers the button.
    window->stopWatchMark(rudvane::eShareRunning);
    EXPECT_FALSE(window->isMarking());
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->geometry() == before; }, 30000));
    // Ended already: nothing more.
    window->stopWatchMark(rudvane::eShareNone);
    EXPECT_TRUE(button->isVisible());

    // The share gone, the button goes.
    window->setCurrentStateResiveShare(false);
    EXPECT_FALSE(button->isVisible());
    window->updateAnnotationMarkStatus(false);
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(window->isAnnotationEnabled());
    // In a window, the caption strip is not shown for the marks.
    window->hideMark();
    EXPECT_FALSE(window->subTitleLabel()->isVisible());
}

TEST(MainWindowMarks, AWindowInFullScreenStaysThereAndTheButtonNeedsTheMeetingPage)
{
    auto window = std::make_unique<RMainWindow>();
    Asked asked(window.get());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 30000));
    // Not on the meeting page: enabled, but not offered.
    window->pageStack()->setCurrentIndex(0);
    window->updateAnnotationMarkStatus(true);
    EXPECT_FALSE(window->watchMarkButton()->isVisible());

    window->pageStack()->setCurrentIndex(3);
    window->onShowFullScreen(QSize());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isFullScreen(); }, 30000));
    window->updateAnnotationMarkStatus(true);
    window->watchMarkButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.begun.empty(); }, 30000));
    // Paused: the button stays away; the window stays in full screen.
    window->stopWatchMark(rudvane::eSharePaused);
    EXPECT_FALSE(window->watchMarkButton()->isVisible());
    EXPECT_TRUE(window->isFullScreen());
}
