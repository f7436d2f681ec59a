// The first main page of the program brings up the small video window the
// layout gave rectangles while the meeting was still being joined; later
// main pages leave it to the layout's requests. The flag is the process's:
// this binary holds this one test.
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/video/RSmallVideoWidget.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Zq::RDaveVOView;

TEST(SmallVideoFirstPage, TheFirstMainPageShowsTheSmallVideoWindowWithItsRectangles)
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
    std::vector<bool> excluded;
    view->signal_excludedWindowListChanged.connect([&](HWND w, bool on) {
        if (w == reinterpret_cast<HWND>(small->winId()))
            excluded.push_back(on);
    });

    // The layout gives the window its rectangles while the joining page
    // shows: it asks for it there in vain.
    component.updateRectCout(2);
    view->rShow();
    EXPECT_FALSE(small->isVisible());

    view->showMainPage(std::string(), std::string(), false);
    EXPECT_TRUE(small->isVisible()) << "the first main page left the small video window hidden";
    EXPECT_EQ(excluded, std::vector<bool>{true}) << "not reported for exclusion from shares";

    // A later main page does not bring it up again.
    small->hide();
    view->showTransitionPage(RIMainWindowView::ePage_Loading, rudvane::eRoomState(1));
    view->showMainPage(std::string(), std::string(), false);
    EXPECT_FALSE(small->isVisible());
}
