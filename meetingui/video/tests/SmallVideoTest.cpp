// The small-video window and its component offscreen: strip sizes, collapse
// and expand, Escape, drag direction, the speaker caption, no drift per
// show, ownership, and audience frames from a producer thread while the GUI
// thread shows, hides and clears the window.
#include "meetingui/video/RRtcRenderWidget.h"
#include "meetingui/video/RSmallVideoWidget.h"
#include "platform/guikit/RIconButton.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

using Zq::RDaveVOView::RSmallVideoComponent;
using Zq::RDaveVOView::RSmallVideoWidget;

namespace {

int titleHeight(RSmallVideoWidget &w)
{
    // The size hint is used rather than the height because the probe window is never shown, so its
    // title bar need not have been laid out.
    return w.titleBar()->sizeHint().height();
}

} // namespace

// 135 for each rectangle, four as well (a strip of three rectangles' height
// cut the fourth tile off), as tall as the screen shows at most.
TEST(SmallVideo, StripSizesForZeroToFiveRectangles)
{
    struct Case
    {
        int count;
        int height;
    };
    RSmallVideoWidget probe;
    // The tallest strip that fits: the screen's available height less the title bar. It caps the
    // larger cases below.
    const int room =
        QGuiApplication::primaryScreen()->availableGeometry().height() - titleHeight(probe);
    // Four rectangles need 4 * 135 = 540, and that case expects the full height without a cap.
    ASSERT_GE(room, 540) << "a screen too low for four rectangles";
    // With a room of 770, five rectangles get their full 5 * 135 = 675, while forty would need
    // 5400 and are cut to 770. With a room of 600, both are cut to 600.
    for (const Case &c : {Case{1, 135}, Case{2, 270}, Case{3, 405}, Case{4, 540},
                          Case{5, std::min(675, room)}, Case{40, room}}) {
        RSmallVideoWidget window;
        window.updateRectCout(c.count);
        window.show();
        EXPECT_EQ(window.stackedWidget()->size(), QSize(240, c.height)) << c.count;
        EXPECT_EQ(window.renderWidget()->size(), QSize(240, c.height)) << c.count;
        // The window is 2 pixels wider than the 240 of the strip, while its height adds only the
        // title bar.
        EXPECT_EQ(window.size(), QSize(242, c.height + titleHeight(window))) << c.count;
        EXPECT_TRUE(window.isVisible());
        // A count of zero hides a window that is showing, with no call to hide().
        window.updateRectCout(0);
        EXPECT_FALSE(window.isVisible()) << c.count;
    }
}

TEST(SmallVideo, CollapseAndExpand)
{
    RSmallVideoWidget window;
    window.updateRectCout(1);
    window.show();
    // Both spies are attached after the first show, so the counts below hold only what collapsing
    // emits.
    QSignalSpy screen(window.screenSignals(), &QZuvidScreenSignals::signal_sizeChanged);
    QSignalSpy shown(&window, &RSmallVideoWidget::signal_showSmallVideo);
    window.hideVideo();
    // Page 1 is the collapsed state, 240 by 40, and page 0 the video strip.
    EXPECT_EQ(window.currentPage(), 1);
    EXPECT_EQ(window.stackedWidget()->size(), QSize(240, 40));
    ASSERT_EQ(screen.count(), 1);
    // Collapsing reports a size of 0 by 0 to the screen's listeners, not the 240 by 40 that the
    // window still takes up.
    EXPECT_EQ(screen.at(0).at(0).toInt(), 0);
    EXPECT_EQ(screen.at(0).at(1).toInt(), 0);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_FALSE(shown.at(0).at(0).toBool());
    // The two buttons swap: while collapsed, only the one that expands the strip is there.
    EXPECT_TRUE(window.showButton()->isVisibleTo(&window));
    EXPECT_FALSE(window.hideButton()->isVisibleTo(&window));
    // A count while collapsed is kept and applied on expansion.
    window.updateRectCout(2);
    EXPECT_EQ(window.stackedWidget()->size(), QSize(240, 40));
    screen.clear();
    shown.clear();
    window.showVideo();
    EXPECT_EQ(window.currentPage(), 0);
    // The strip comes back at 2 * 135 = 270, the count set while it was collapsed, and not at the
    // 135 it had before.
    EXPECT_EQ(window.stackedWidget()->size(), QSize(240, 270));
    // Expansion may report more than one size on the way, so only the last one has to be the final
    // height.
    ASSERT_FALSE(screen.isEmpty());
    EXPECT_EQ(screen.last().at(1).toInt(), 270);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_TRUE(shown.at(0).at(0).toBool());
    EXPECT_TRUE(window.videoShown());
}

TEST(SmallVideo, EscapeIsDroppedWhileSharing)
{
    for (int share : {0, 1, 2}) {
        RSmallVideoWidget window;
        // The window asks for the share state through this callback. Only state 0 lets Escape
        // through; 1 and 2 both drop it.
        window.setShareStateQuery([share] { return share; });
        QSignalSpy esc(&window, &RSmallVideoWidget::signal_escClicked);
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_EQ(esc.count(), share == 0 ? 1 : 0) << share;
    }
}

TEST(SmallVideo, ADragReportsItsDirectionAndMovesNothing)
{
    RSmallVideoWidget window;
    window.updateRectCout(1);
    window.show();
    const QPoint before = window.pos();
    QSignalSpy moved(&window, &RSmallVideoWidget::signal_smallVideoWidgetMove);
    QWidget *bar = window.titleBar();
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(20, 10));
    // The press was at y = 10. This move to y = 4 goes up and must report true; the next one, to y
    // = 30, lies below both earlier points and must report false.
    QMouseEvent up(QEvent::MouseMove, QPoint(25, 4), bar->mapToGlobal(QPoint(25, 4)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &up);
    QMouseEvent down(QEvent::MouseMove, QPoint(25, 30), bar->mapToGlobal(QPoint(25, 30)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &down);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(25, 30));
    ASSERT_EQ(moved.count(), 2);
    EXPECT_TRUE(moved.at(0).at(1).toBool());
    EXPECT_FALSE(moved.at(1).at(1).toBool());
    // The window only reports the drag; moving it is left to whoever receives the signal.
    EXPECT_EQ(window.pos(), before);
}

TEST(SmallVideo, EveryShowLeavesTheWindowWhereItWas)
{
    RSmallVideoWidget window;
    window.updateRectCout(1);
    window.move(100, 100);
    // Several rounds, so that an offset added by each show would add up and be seen.
    for (int i = 0; i < 3; ++i) {
        window.show();
        window.hide();
    }
    EXPECT_EQ(window.pos(), QPoint(100, 100));
}

TEST(SmallVideo, TheSpeakerCaption)
{
    RSmallVideoWidget window;
    window.setSpeakerName(QString());
    EXPECT_EQ(window.speakerLabel()->text(), QStringLiteral("none"));
    EXPECT_EQ(window.speakerLabel()->property("CurStyle").toString(), QStringLiteral("Empty"));
    // At 60 pixels the long name cannot fit, so it is shortened and ends in the ellipsis character
    // U+2026.
    window.speakerLabel()->setFixedWidth(60);
    window.setSpeakerName(QStringLiteral("A very long speaker name indeed"));
    EXPECT_TRUE(window.speakerLabel()->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(window.speakerLabel()->property("CurStyle").toString(), QStringLiteral("NonEmpty"));
    // In audience mode an empty name leaves the label blank instead of showing none.
    window.setIsAudience(true);
    window.setSpeakerName(QString());
    EXPECT_TRUE(window.speakerLabel()->text().isEmpty());
}

TEST(SmallVideo, TheComponentShowsOnlyWithRectanglesAndTheParentOwnsTheWindow)
{
    auto *main = new QWidget;
    // The component is never handed this widget, yet its window must end up as a child of it, so
    // the widget has to exist under this name before the window is created.
    main->setObjectName(QStringLiteral("RMainWindow"));
    RSmallVideoComponent component;
    std::vector<bool> reported;
    // The connection is declared after the vector it writes to and so is cut first when the test
    // ends.
    boost::signals2::scoped_connection c = component.signal_excludedWindowListChanged.connect(
        [&](HWND, bool add) { reported.push_back(add); });
    RIRenderView *view = component.createSmallVideoWidget();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(component.createSmallVideoWidget(), view);
    RSmallVideoWidget *window = component.window();
    EXPECT_EQ(window->parentWidget(), main);
    EXPECT_FALSE(window->isVisible());
    // With no rectangles yet, the request to show has no effect and is not reported either, as the
    // single entry in the list confirms further down.
    component.showSmallVideoWidget();
    EXPECT_FALSE(window->isVisible());
    component.updateRectCout(1);
    component.showSmallVideoWidget();
    // The main window is not shown yet, so isVisible() would be false here whatever the component
    // did; isVisibleTo() leaves the parent's own state out.
    EXPECT_TRUE(window->isVisibleTo(main));
    EXPECT_EQ(reported, (std::vector<bool>{true}));
    QSignalSpy hidden(window, &RSmallVideoWidget::signal_smallVideoWidgetShow);
    // With the main window on screen the small one is really visible, so the check after closing
    // means something.
    main->show();
    component.closeSmallVideoWidget();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(hidden.isEmpty());
    EXPECT_FALSE(hidden.last().at(0).toBool());
    // Deleting the main window deletes the small one as its child. The component must then return
    // null and still accept a new count.
    delete main;
    EXPECT_EQ(component.window(), nullptr);
    component.updateRectCout(2);
}

// Audience frames arrive on a thread of their own while the GUI thread
// shows, hides and clears the window; frames stop before it goes.
TEST(SmallVideo, AudienceFramesWhileTheWindowShowsHidesAndClears)
{
    auto *window = new RSmallVideoWidget;
    window->updateRectCout(1);
    window->setIsAudience(true);
    window->show();
    EXPECT_TRUE(window->hasAudienceSink());
    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    // A 32 by 16 luma plane with two chroma planes of half the width and height, as in 4:2:0
    // video.
    std::vector<unsigned char> y(32 * 16, 80), u(16 * 8, 128), v(16 * 8, 128);
    std::thread producer([&] {
        while (!stop.load()) {
            window->renderFrame(y.data(), u.data(), v.data(), 32, 16);
            sent.fetch_add(1);
        }
    });
    // The producer must be running before the first round, or the window could be cleared with no
    // frames in flight.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.load() > 10; }, 30000));
    for (int i = 0; i < 20; ++i) {
        window->hide();
        window->resetState();
        EXPECT_FALSE(window->hasAudienceSink());
        // resetState() dropped the audience sink, so the count and the audience mode are set again
        // before the window is shown.
        window->updateRectCout(1);
        window->setIsAudience(true);
        window->show();
        QCoreApplication::processEvents();
        window->grab();
    }
    stop.store(true);
    // The producer uses the raw window pointer, so it has to be joined before the delete.
    producer.join();
    delete window;
}
