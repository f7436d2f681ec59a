// The first main page of the program does not show a small video window
// that has no rectangles to draw: it would stand empty and black over the
// video. The flag is the process's: this binary holds this one test.
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/video/RSmallVideoWidget.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Zq::RDaveVOView;

TEST(SmallVideoFirstPageEmpty, TheFirstMainPageLeavesAnEmptySmallVideoWindowHidden)
{
    RMainWindow window;
    RIMainWindowView *view = &window;
    RSmallVideoComponent component;
    view->showTransitionPage(RIMainWindowView::ePage_Loading, rudvane::eRoomState(1));
    window.resize(1200, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    view->initSmallVideoWidget(&component);
    QWidget *small = window.smallVideoWidget();
    ASSERT_NE(small, nullptr);
    view->showMainPage(std::string(), std::string(), false);
    EXPECT_FALSE(small->isVisible());
}
