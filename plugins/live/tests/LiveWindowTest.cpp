// The watch window and the play business offscreen: the time watched, the
// window's buttons, every kind of close, the details with the copied link,
// and a live replaced by the next.
#include "messages/RLiveOptionNew_t.h"
#include "platform/corelib/RApp.h"
#include "platform/guikit/RClickableLabel.h"
#include "platform/guikit/RIconButton.h"
#include "platform/guikit/RLiveDetailWgt.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "plugins/live/player/RLivePlayBusiness.h"
#include "plugins/live/player/RLiveWatchPlayer.h"
#include "render/ROpenglRenderWidget.h"
#include "testsupport/EnvironmentRestorer.h"
#include "testsupport/GtestWait.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace Lives;

namespace {

std::string liveText(std::int64_t confId, const std::string &stream)
{
    slothjson::RLiveOptionNew_t l;
    l.confId = confId;
    l.isPublic = 1;
    l.subject = "Live " + std::to_string(confId);
    l.streamAddr = stream;
    l.watchAddr = "https://portal.test/live/" + std::to_string(confId);
    std::string text;
    slothjson::dump_to_string(l, text);
    return text;
}

} // namespace

TEST(UlmavinWindow, PlayTimeAsHoursMinutesSeconds)
{
    struct Case
    {
        qint64 seconds;
        const char *text;
    } cases[] = {
        {0, "0:00:00"},
        {59, "0:00:59"},
        {61, "0:01:01"},
        {6000, "1:40:00"},
        {3600 * 100 + 5, "100:00:05"},
        {-3, "0:00:00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RLiveBottomBar::formatPlayTime(c.seconds), QString::fromLatin1(c.text))
            << c.seconds;
}

// The bar tells a live from a recording by its badge; the speaker button is
// kept hidden and only turns its own look over.
TEST(UlmavinWindow, TheBottomBarsBadgeAndSpeakerStates)
{
    RLiveBottomBar bar;
    ASSERT_NE(bar.liveStateBadge(), nullptr);
    EXPECT_EQ(bar.liveStateBadge()->iconButtonText(), QStringLiteral("Living"));
    EXPECT_EQ(bar.liveStateBadge()->buttonMargins(), QMargins(12, 3, 10, 3));
    EXPECT_EQ(bar.speakerState(), QStringLiteral("SpeakerOn"));
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar, ::testsupport::kWaitLimitMs));
    EXPECT_TRUE(bar.liveStateBadge()->isVisible());
    EXPECT_FALSE(bar.speakerButton()->isVisible());
    EXPECT_FALSE(bar.volumeSlider()->isVisible());

    struct Case
    {
        int set;            // setSpeakerState before the click, -1 none
        const char *before; // the state then
        const char *after;  // the state after one click
    } cases[] = {
        {-1, "SpeakerOn", "SpeakerOff"}, {-1, "SpeakerOff", "SpeakerOn"},
        {2, "SpeakerOff", "SpeakerOn"},  {0, "NoExist", "NoExist"},
        {7, "NoExist", "NoExist"},       {1, "SpeakerOn", "SpeakerOff"},
    };
    for (const Case &c : cases) {
        if (c.set >= 0)
            bar.setSpeakerState(c.set);
        EXPECT_EQ(bar.speakerState(), QLatin1String(c.before)) << c.set;
        QSignalSpy fullScreen(&bar, &RLiveBottomBar::signal_fullscreen);
        bar.speakerButton()->click();
        EXPECT_EQ(bar.speakerState(), QLatin1String(c.after)) << c.set << " " << c.before;
        EXPECT_EQ(fullScreen.count(), 0);
    }
    bar.hide();
    QCoreApplication::processEvents();
}

// The frameless window resizes itself from its edges: the whole distance
// at the release, never below its minimum (the opposite edge stays put),
// only for the left button and only in the normal state.
TEST(UlmavinWindow, EdgeResizeAtTheRelease)
{
    const QSize minimum = RLiveWatchPlayer().minimumSize();
    const int minW = minimum.width();
    const int minH = minimum.height();
    const QRect atMin(100, 80, minW, minH);
    const QRect larger(100, 80, minW + 200, minH + 100);
    struct Case
    {
        const char *name;
        QRect start;
        QPoint press; // window coordinates; (-1, y) etc. mean the far edge
        QPoint release;
        Qt::MouseButton button;
        QRect expected;
    } cases[] = {
        {"left edge inwards at the minimum", atMin, {0, 300}, {50, 300}, Qt::LeftButton, atMin},
        {"left edge outwards at the minimum",
         atMin,
         {0, 300},
         {-50, 300},
         Qt::LeftButton,
         QRect(50, 80, minW + 50, minH)},
        {"right edge inwards",
         larger,
         {-1, 300},
         {-51, 300},
         Qt::LeftButton,
         QRect(100, 80, minW + 150, minH + 100)},
        {"bottom-right corner outwards",
         atMin,
         {-1, -1},
         {-1 + 30, -1 + 20},
         Qt::LeftButton,
         QRect(100, 80, minW + 30, minH + 20)},
        {"top edge past the minimum keeps the bottom",
         larger,
         {300, 0},
         {300, 500},
         Qt::LeftButton,
         QRect(100, 180, minW + 200, minH)},
        {"left edge past the minimum keeps the right",
         larger,
         {0, 300},
         {700, 300},
         Qt::LeftButton,
         QRect(300, 80, minW, minH + 100)},
        {"right button on an edge", larger, {0, 300}, {-50, 300}, Qt::RightButton, larger},
        {"press inside the window", larger, {300, 300}, {250, 300}, Qt::LeftButton, larger},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RLiveWatchPlayer window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
        window.setGeometry(c.start);
        ASSERT_EQ(window.geometry(), c.start);
        const auto at = [&](QPoint p) {
            // Negative coordinates count from the far edge (right, bottom).
            if (p.x() < 0 && c.press.x() < 0)
                p.rx() += window.width();
            if (p.y() < 0 && c.press.y() < 0)
                p.ry() += window.height();
            return p;
        };
        const QPoint press = at(c.press);
        QPoint release = c.release;
        if (c.press.x() < 0)
            release.rx() += window.width();
        if (c.press.y() < 0)
            release.ry() += window.height();
        QTest::mousePress(&window, c.button, Qt::NoModifier, press);
        EXPECT_EQ(window.edgeResizeArmed(),
                  c.button == Qt::LeftButton && window.edgeCursorAt(press) != Qt::ArrowCursor);
        EXPECT_EQ(window.geometry(), c.start) << "nothing moves while the button is held";
        QTest::mouseRelease(&window, c.button, Qt::NoModifier, release);
        EXPECT_EQ(window.geometry(), c.expected);
        EXPECT_FALSE(window.edgeResizeArmed());
        if (c.expected != c.start) {
            EXPECT_EQ(window.normalGeometry(), c.expected) << "kept for the way back";
            // Full screen and back returns to the resized geometry.
            window.setFullScreenMode(true);
            window.setFullScreenMode(false);
            EXPECT_EQ(window.geometry(), c.expected);
        }
    }
}

// The frameless window is moved by its title bar, with any held button, and
// never so far down that its title bar leaves the primary screen's work
// area; the title buttons and the window's edges keep their own presses.
TEST(UlmavinWindow, DraggedByItsTitleBar)
{
    QScreen *primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    const int limit = primary->availableGeometry().height() - 20;
    enum Where { Theme, Bar, CloseButton, TopEdge };
    struct Case
    {
        const char *name;
        QPoint start;
        Where where;
        Qt::MouseButton button;
        Qt::MouseButtons held; // during the move
        QPoint delta;
        QPoint expected;
    } cases[] = {
        {"by the theme", {100, 80}, Theme, Qt::LeftButton, Qt::LeftButton, {40, 30}, {140, 110}},
        {"by the bar", {100, 80}, Bar, Qt::LeftButton, Qt::LeftButton, {-30, 5}, {70, 85}},
        {"with the right button",
         {100, 80},
         Theme,
         Qt::RightButton,
         Qt::RightButton,
         {25, 0},
         {125, 80}},
        {"no button held", {100, 80}, Theme, Qt::LeftButton, Qt::NoButton, {40, 30}, {100, 80}},
        {"down to the limit",
         {100, 80},
         Theme,
         Qt::LeftButton,
         Qt::LeftButton,
         {0, limit - 80},
         {100, limit}},
        {"past the limit",
         {100, 80},
         Theme,
         Qt::LeftButton,
         Qt::LeftButton,
         {0, limit - 79},
         {100, 80}},
        {"on the close button",
         {100, 80},
         CloseButton,
         Qt::LeftButton,
         Qt::LeftButton,
         {40, 30},
         {100, 80}},
        {"on the top edge",
         {100, 80},
         TopEdge,
         Qt::LeftButton,
         Qt::LeftButton,
         {40, 30},
         {100, 80}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RLiveWatchPlayer window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
        window.move(c.start);
        ASSERT_EQ(window.pos(), c.start);
        QWidget *target = &window;
        QPoint at;
        switch (c.where) {
        case Theme:
            target = window.titleBar()->themeLabel();
            at = target->rect().center();
            break;
        case Bar:
            target = window.titleBar();
            at = QPoint(target->width() / 2, target->height() / 2);
            break;
        case CloseButton:
            target = window.titleBar()->closeButton();
            at = target->rect().center();
            break;
        case TopEdge:
            at = QPoint(window.width() / 2, 0);
            break;
        }
        QTest::mousePress(target, c.button, Qt::NoModifier, at);
        EXPECT_EQ(window.titleDragArmed(), c.where == Theme || c.where == Bar);
        const QPoint to = at + c.delta;
        QMouseEvent move(QEvent::MouseMove, to, target->mapToGlobal(to), Qt::NoButton, c.held,
                         Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        EXPECT_EQ(window.pos(), c.expected);
        if (c.where != CloseButton) {
            QTest::mouseRelease(target, c.button, Qt::NoModifier, to);
            EXPECT_FALSE(window.titleDragArmed());
        }
        window.hide();
    }
    QCoreApplication::processEvents();
}

TEST(UlmavinWindow, NoEdgeResizeWhenMaximisedOrFullScreen)
{
    RLiveWatchPlayer window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    window.titleBarButtonClicked(RLPTitleBar::eMax);
    QUENLOR_WAIT_UNTIL(window.isMaximized());
    const QRect maximised = window.geometry();
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(0, 300));
    EXPECT_FALSE(window.edgeResizeArmed());
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(-50, 300));
    EXPECT_EQ(window.geometry(), maximised);

    window.setFullScreenMode(true);
    QUENLOR_WAIT_UNTIL(window.isFullScreen());
    const QRect full = window.geometry();
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(0, 300));
    EXPECT_FALSE(window.edgeResizeArmed());
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(-50, 300));
    EXPECT_EQ(window.geometry(), full);
}

// The cursor shows which edges a press would grab; the poll runs while the
// window is shown and follows the real cursor.
TEST(UlmavinWindow, ResizeCursorAtTheEdges)
{
    RLiveWatchPlayer window;
    EXPECT_FALSE(window.mouseStatusTimer()->isActive());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    window.setGeometry(QRect(QPoint(100, 80), window.minimumSize()));
    EXPECT_TRUE(window.mouseStatusTimer()->isActive());
    EXPECT_EQ(window.mouseStatusTimer()->interval(), RLiveWatchPlayer::kMouseStatusMs);
    const int r = window.width() - 1;
    const int b = window.height() - 1;
    struct Case
    {
        QPoint pos;
        Qt::CursorShape shape;
    } cases[] = {
        {{0, 0}, Qt::SizeFDiagCursor}, {{r, b}, Qt::SizeFDiagCursor},
        {{r, 0}, Qt::SizeBDiagCursor}, {{0, b}, Qt::SizeBDiagCursor},
        {{1, 300}, Qt::SizeHorCursor}, {{r, 300}, Qt::SizeHorCursor},
        {{300, 0}, Qt::SizeVerCursor}, {{300, b - 1}, Qt::SizeVerCursor},
        {{2, 300}, Qt::ArrowCursor},   {{300, 300}, Qt::ArrowCursor},
        {{-2, 300}, Qt::ArrowCursor},  {{r + 2, b + 2}, Qt::ArrowCursor},
    };
    for (const Case &c : cases)
        EXPECT_EQ(window.edgeCursorAt(c.pos), c.shape) << c.pos.x() << "," << c.pos.y();

    QCursor::setPos(window.pos() + QPoint(0, 300));
    ASSERT_EQ(QCursor::pos(), window.pos() + QPoint(0, 300));
    window.slot_onMouseStatusTimeOut();
    EXPECT_EQ(window.cursor().shape(), Qt::SizeHorCursor);
    // A press in progress keeps its cursor; the release brings the arrow.
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(0, 300));
    QCursor::setPos(window.pos() + QPoint(300, 300));
    window.slot_onMouseStatusTimeOut();
    EXPECT_EQ(window.cursor().shape(), Qt::SizeHorCursor);
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(0, 300));
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    window.hide();
    EXPECT_FALSE(window.mouseStatusTimer()->isActive());
}

// The default size follows the screen's width and the display ratio, and is
// also the minimum; the window starts centred with its top raised by the
// title bar's height.
TEST(UlmavinWindow, DefaultSizeByScreenWidthAndRatio)
{
    struct Case
    {
        QSize screen;
        float ratio;
        QSize size;
    } cases[] = {
        {{1366, 768}, 1.0f, {1056, 686}},  {{1367, 768}, 1.0f, {1184, 762}},
        {{1920, 1080}, 1.0f, {1184, 762}}, {{1920, 1080}, 1.5f, {1776, 1143}},
        {{1366, 768}, 1.5f, {1584, 1029}}, {{800, 600}, 1.0f, {1056, 686}},
    };
    for (const Case &c : cases) {
        QSize normal;
        QSize minimum;
        RLiveWatchPlayer::scaledSizesFor(c.screen, c.ratio, normal, minimum);
        EXPECT_EQ(normal, c.size) << c.screen.width() << " at " << c.ratio;
        EXPECT_EQ(minimum, c.size) << c.screen.width() << " at " << c.ratio;
    }
    EXPECT_EQ(RLiveWatchPlayer::centredOn({1920, 1080}, {1184, 762}, 40), QPoint(368, 119));
    // Halvings truncate toward zero, also for a window larger than its screen.
    EXPECT_EQ(RLiveWatchPlayer::centredOn({800, 600}, {1057, 687}, 40), QPoint(-128, -83));

    // The window itself on this display's screen, at both ratios.
    for (float ratio : {1.0f, 1.5f}) {
        RLiveWatchPlayer window(nullptr, ratio);
        QSize normal;
        QSize minimum;
        RLiveWatchPlayer::scaledSizesFor(window.screenSize(), ratio, normal, minimum);
        EXPECT_EQ(window.size(), normal) << ratio;
        EXPECT_EQ(window.minimumSize(), minimum) << ratio;
        EXPECT_EQ(window.titleBar()->height(), int(40 * ratio));
        EXPECT_EQ(window.bottomBar()->height(), int(56 * ratio));
        EXPECT_EQ(window.pos(),
                  RLiveWatchPlayer::centredOn(window.screenSize(), normal, int(40 * ratio)));
        // Moved and resized, a reset brings the default back, centred.
        window.setGeometry(QRect(QPoint(30, 40), normal + QSize(100, 50)));
        window.resetWindowSize();
        EXPECT_EQ(window.geometry(),
                  QRect(RLiveWatchPlayer::centredOn(window.screenSize(), normal, int(40 * ratio)),
                        normal));
        window.initWindowSize(normal.width() + 20, normal.height() + 10);
        EXPECT_EQ(window.size(), normal + QSize(20, 10));
    }
}

// Leaving full screen by the bottom bar brings back the kept normal
// geometry: the last edge resize, not a later move; one at the screen's edge
// counts as having no place and comes back centred.
TEST(UlmavinWindow, TheWayBackFromFullScreen)
{
    RLiveWatchPlayer window(nullptr, 1.0f);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    const QSize min = window.minimumSize();
    const QPoint centred = RLiveWatchPlayer::centredOn(window.screenSize(), min, 40);

    // An edge resize keeps its geometry; a move by the title bar does not.
    window.setGeometry(QRect(QPoint(100, 80), min));
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(min.width() - 1, 300));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(min.width() + 29, 300));
    const QRect resized(100, 80, min.width() + 30, min.height());
    ASSERT_EQ(window.normalGeometry(), resized);
    window.move(200, 150);
    Q_EMIT window.bottomBar()->signal_fullscreen(true);
    QUENLOR_WAIT_UNTIL(window.isFullScreen());
    EXPECT_TRUE(window.titleBar()->isHidden());
    EXPECT_FALSE(window.bottomBar()->isHidden()) << "until the mouse rests";
    EXPECT_EQ(window.bottomBar()->fullScreenButton()->property("FullScreenState").toString(),
              QStringLiteral("FullScreenOn"));
    Q_EMIT window.bottomBar()->signal_fullscreen(false);
    QUENLOR_WAIT_UNTIL(!window.isFullScreen());
    EXPECT_EQ(window.bottomBar()->fullScreenButton()->property("FullScreenState").toString(),
              QStringLiteral("FullScreenOff"));
    window.bottomBar()->setFullScreenBtnState(7);
    EXPECT_EQ(window.bottomBar()->fullScreenBtnState(), 0) << "another value changes nothing";
    EXPECT_EQ(window.geometry(), resized);
    EXPECT_FALSE(window.titleBar()->isHidden());

    // A given rectangle with a place is taken and not kept.
    window.restoreNormalGeometry(QRect(120, 90, min.width(), min.height()));
    EXPECT_EQ(window.geometry(), QRect(120, 90, min.width(), min.height()));
    EXPECT_EQ(window.normalGeometry(), resized);

    // At x 0 or y 0: centred with its size, and kept so.
    for (const QRect &edge :
         {QRect(0, 90, min.width(), min.height()), QRect(120, 0, min.width() + 10, min.height())}) {
        window.restoreNormalGeometry(edge);
        EXPECT_EQ(
            window.geometry(),
            QRect(RLiveWatchPlayer::centredOn(window.screenSize(), edge.size(), 40), edge.size()));
        EXPECT_EQ(window.normalGeometry(), window.geometry());
    }
    window.restoreNormalGeometry(QRect(0, 0, min.width(), min.height()));
    EXPECT_EQ(window.pos(), centred);
}

// Escape leaves full screen only; every other key is taken without effect.
TEST(UlmavinWindow, EscapeLeavesFullScreenOnly)
{
    RLiveWatchPlayer window(nullptr, 1.0f);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    const QRect normal = window.geometry();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&window, &escape);
    EXPECT_EQ(window.windowState(), Qt::WindowNoState);
    EXPECT_EQ(window.geometry(), normal);

    window.setFullScreenMode(true);
    QUENLOR_WAIT_UNTIL(window.isFullScreen());
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    other.ignore();
    QApplication::sendEvent(&window, &other);
    EXPECT_TRUE(other.isAccepted()) << "taken, not passed on";
    EXPECT_TRUE(window.isFullScreen());
    window.slot_onBottomBarTimeOut();
    ASSERT_TRUE(window.bottomBar()->isHidden());
    EXPECT_EQ(window.bottomBar()->fullScreenBtnState(), 1);
    QApplication::sendEvent(&window, &escape);
    QUENLOR_WAIT_UNTIL(!window.isFullScreen());
    EXPECT_FALSE(window.titleBar()->isHidden());
    EXPECT_FALSE(window.bottomBar()->isHidden());
    EXPECT_EQ(window.bottomBar()->fullScreenBtnState(), 0) << "the button offers full screen again";
}

// In full screen the bottom bar goes once the mouse has rested over the
// window for the delay and comes back on the next move over any part of it;
// in the normal state it stays.
TEST(UlmavinWindow, TheBottomBarRestsHiddenInFullScreenOnly)
{
    RLiveWatchPlayer window(nullptr, 1.0f);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    EXPECT_EQ(window.bottomBarTimer(), nullptr) << "made on first need";
    window.titleBarButtonClicked(RLPTitleBar::eLiveDetail);
    ASSERT_TRUE(window.detailWidget()->isVisible());

    window.setFullScreenMode(true);
    QUENLOR_WAIT_UNTIL(window.isFullScreen());
    EXPECT_FALSE(window.detailWidget()->isVisible()) << "the details give way to the picture";
    ASSERT_NE(window.bottomBarTimer(), nullptr);
    EXPECT_EQ(window.bottomBarTimer()->interval(), RLiveWatchPlayer::kBottomBarHideMs);
    EXPECT_TRUE(window.bottomBarTimer()->isActive());
    QUENLOR_WAIT_UNTIL(window.bottomBar()->isHidden());
    EXPECT_FALSE(window.bottomBarTimer()->isActive());

    // A move over another window changes nothing; one over the render page
    // (which does not track the mouse) brings the bar back.
    QWidget elsewhere;
    elsewhere.show();
    QMouseEvent moveElsewhere(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
    QApplication::sendEvent(&elsewhere, &moveElsewhere);
    EXPECT_TRUE(window.bottomBar()->isHidden());
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 50), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(window.renderPage(), &move);
    EXPECT_FALSE(window.bottomBar()->isHidden());
    EXPECT_TRUE(window.bottomBarTimer()->isActive());
    QUENLOR_WAIT_UNTIL(window.bottomBar()->isHidden());

    // Back in the normal state the bar shows and stays.
    window.setFullScreenMode(false);
    QUENLOR_WAIT_UNTIL(!window.isFullScreen());
    EXPECT_FALSE(window.bottomBar()->isHidden());
    QApplication::sendEvent(window.renderPage(), &move);
    window.slot_onBottomBarTimeOut();
    EXPECT_FALSE(window.bottomBar()->isHidden());
    EXPECT_FALSE(window.bottomBarTimer()->isActive());
}

TEST(UlmavinWindow, ButtonsCloseAndDetails)
{
    RLiveWatchPlayer window;
    slothjson::RLiveOptionNew_t live;
    live.subject = "<i>Weekly</i>";
    live.chairman = "Chair";
    live.watchAddr = "https://portal.test/live/1";
    window.setLiveInfo(live);
    EXPECT_EQ(window.titleBar()->themeLabel()->text(), QStringLiteral("<i>Weekly</i>"));
    EXPECT_EQ(window.titleBar()->themeLabel()->textFormat(), Qt::PlainText);
    QSize normal;
    QSize minimum;
    window.scaledSizes(normal, minimum);
    EXPECT_EQ(window.size(), normal);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));

    // Details: the live's texts and its link, copied on request.
    window.titleBarButtonClicked(RLPTitleBar::eLiveDetail);
    ASSERT_NE(window.detailWidget(), nullptr);
    EXPECT_TRUE(window.detailWidget()->isVisible());
    EXPECT_EQ(window.detailWidget()->getLiveLink(), QStringLiteral("https://portal.test/live/1"));
    EXPECT_EQ(window.detailWidget()->timerInterval(), 3000);
    window.detailWidget()->copyButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("https://portal.test/live/1"));
    ASSERT_NE(window.tipDialog(), nullptr);
    EXPECT_EQ(window.tipDialog()->level(), 1);
    EXPECT_EQ(window.tipDialog()->tipMessage(), QStringLiteral("Live link copied to clipboard!"));

    // Full screen hides the bars; Escape brings them back.
    window.setFullScreenMode(true);
    EXPECT_TRUE(window.titleBar()->isHidden());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_FALSE(window.titleBar()->isHidden());

    // Any close ends the live, once: the button, then a window-manager close.
    QSignalSpy closed(&window, &RLiveWatchPlayer::signal_closeLive);
    window.titleBar()->closeButton()->click();
    EXPECT_EQ(closed.count(), 1);
    window.show();
    window.close();
    EXPECT_EQ(closed.count(), 1) << "told once per live";
    window.setLiveInfo(live); // the next live
    window.show();
    window.close();
    EXPECT_EQ(closed.count(), 2);
    // The offscreen platform queues a shown window's activation; delivered
    // while the window lives, it cannot make the window active again as it is
    // destroyed, which left the application's active window pointing at it
    // for the next test.
    QCoreApplication::processEvents();
}

// The window shows the branded icon the custom configuration names; a
// configuration that names none, or a file that does not load, leaves it the
// program's own.
TEST(UlmavinWindow, ItShowsTheConfiguredWindowIcon)
{
    QTemporaryDir appDir;
    ASSERT_TRUE(appDir.isValid());
    testsupport::EnvironmentRestorer restore(Zq::RApp::appDirEnvName());
    ::setenv(Zq::RApp::appDirEnvName(), appDir.path().toUtf8().constData(), 1);
    const auto colourOf = [](const QIcon &icon) {
        return icon.pixmap(16, 16).toImage().pixelColor(8, 8);
    };
    QPixmap brand(32, 32);
    brand.fill(Qt::red);
    ASSERT_TRUE(QDir(appDir.path()).mkpath(QStringLiteral("images")));
    ASSERT_TRUE(brand.save(QDir(appDir.path()).filePath(QStringLiteral("images/brand.png"))));
    QPixmap own(32, 32);
    own.fill(Qt::blue);
    const QIcon previous = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon(own));
    const struct
    {
        const char *name;
        const char *windowIcon;
        QColor expected;
    } cases[] = {
        {"configured", "images/brand.png", Qt::red},
        {"none configured", "", Qt::blue},
        {"missing file", "images/none.png", Qt::blue},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RAppCustomConfig::getInstance()->setTexts({{"windowicon", c.windowIcon}});
        RLiveWatchPlayer window;
        EXPECT_EQ(colourOf(window.windowIcon()), c.expected);
    }
    RAppCustomConfig::getInstance()->setTexts({});
    QApplication::setWindowIcon(previous);
}

// A live without a watch address has nothing to copy: the clipboard keeps
// what the user had in it and the warning says why.
TEST(UlmavinWindow, ALiveWithoutALinkLeavesTheClipboard)
{
    RLiveWatchPlayer window;
    slothjson::RLiveOptionNew_t live;
    live.subject = "Weekly";
    window.setLiveInfo(live);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    QApplication::clipboard()->setText(QStringLiteral("the user's own text"));

    window.titleBarButtonClicked(RLPTitleBar::eLiveDetail);
    ASSERT_NE(window.detailWidget(), nullptr);
    window.detailWidget()->copyButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the user's own text"));
    ASSERT_NE(window.tipDialog(), nullptr);
    EXPECT_EQ(window.tipDialog()->level(), 2);
    EXPECT_EQ(window.tipDialog()->tipMessage(), QStringLiteral("The live stream link is empty!"));

    // A second copy while the warning still shows changes its text only; once
    // it went, the next tip is a new one at its own level.
    const QPointer<RTipDialog> first = window.tipDialog();
    ASSERT_TRUE(first->isVisible());
    window.detailWidget()->setLiveLink(QStringLiteral("https://portal.test/live/2"));
    window.detailWidget()->copyButton()->click();
    EXPECT_EQ(window.tipDialog(), first.data());
    EXPECT_EQ(window.tipDialog()->level(), 2);
    EXPECT_EQ(window.tipDialog()->tipMessage(), QStringLiteral("Live link copied to clipboard!"));
    first->hide();
    window.detailWidget()->copyButton()->click();
    ASSERT_NE(window.tipDialog(), nullptr);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(window.tipDialog()->level(), 1);
    EXPECT_EQ(window.tipDialog()->tipMessage(), QStringLiteral("Live link copied to clipboard!"));
    window.hide();
    QCoreApplication::processEvents();
}

TEST(UlmavinWindow, TheBusinessReplacesALiveAndRefusesEmptyStreams)
{
    qputenv("SDL_AUDIODRIVER", "dummy");
    RLivePlayBusiness play;
    // Nothing listens at port 1: the player opens, fails and says so.
    QSignalSpy failed(&play, &RLivePlayBusiness::signal_playFailed);
    ASSERT_TRUE(play.startPlay(liveText(1, "https://127.0.0.1:1/a.ts"), "default"));
    RLiveWatchPlayer *window = play.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(play.currentLive().find("\"confId\":1"), std::string::npos);
    ASSERT_TRUE(failed.count() == 1 || failed.wait(30000)) << "an open failure is told";

    QSignalSpy stopped(&play, &RLivePlayBusiness::signal_playStopped);
    ASSERT_TRUE(play.startPlay(liveText(2, "https://127.0.0.1:1/b.ts"), "default"));
    EXPECT_EQ(stopped.count(), 1) << "the first live ended before the second";
    EXPECT_EQ(play.window(), window) << "one window for every live";
    EXPECT_NE(play.currentLive().find("\"confId\":2"), std::string::npos);

    EXPECT_FALSE(play.startPlay(liveText(3, ""), "default"));
    EXPECT_TRUE(play.currentLive().empty());
    EXPECT_FALSE(window->isVisible()) << "an empty stream address leaves the window closed";

    ASSERT_TRUE(play.startPlay(liveText(4, "https://127.0.0.1:1/c.ts"), "default"));
    window->titleBar()->closeButton()->click();
    EXPECT_TRUE(play.currentLive().empty());
    EXPECT_EQ(play.player(), nullptr);
    EXPECT_EQ(play.state(), RAbstractPlayer::Stopped);
}

// In the window the title bar only reports its clicks, each sender with its
// own code; the maximise button reports a restore on a maximised window.
TEST(UlmavinWindow, TitleBarReportsEachButtonWithItsCode)
{
    RLiveWatchPlayer window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    RLPTitleBar *bar = window.titleBar();
    EXPECT_TRUE(bar->btnControlPowerIsByParent());
    bar->setNetVisible(true);
    bar->setMoreBtnVisible(true);
    QSignalSpy spy(bar, &RLPTitleBar::signal_buttonClicked);
    struct Case
    {
        const char *name;
        QWidget *sender;
        int expected;
    };
    const Case cases[] = {
        {"more", bar->moreButton(), 4},      {"network", bar->netLabel(), 5},
        {"details", bar->detailsLabel(), 6}, {"maximise", bar->maxButton(), 2},
        {"restore", bar->maxButton(), 0},    {"minimise", bar->minButton(), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        spy.clear();
        ASSERT_TRUE(c.sender->isVisible());
        QTest::mouseClick(c.sender, Qt::LeftButton);
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toInt(), c.expected);
        if (c.expected == 2) {
            QUENLOR_WAIT_UNTIL(window.isMaximized());
        }
        if (c.expected == 0) {
            QUENLOR_WAIT_UNTIL(!window.isMaximized());
        }
        if (c.expected == 6 && window.detailWidget())
            window.detailWidget()->hide();
    }
    window.showNormal();
    spy.clear();
    QTest::mouseClick(bar->closeButton(), Qt::LeftButton);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 3);
    EXPECT_FALSE(window.isVisible());
}

// A bar that keeps its buttons acts on its window itself: the maximise
// button maximises and restores, close closes, and the others do nothing.
TEST(UlmavinWindow, TitleBarActsOnItsWindowWhenNotTakenOver)
{
    QWidget host;
    host.resize(800, 300);
    auto *bar = new RLPTitleBar(&host);
    bar->setNetVisible(true);
    bar->setMoreBtnVisible(true);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, ::testsupport::kWaitLimitMs));
    EXPECT_FALSE(bar->btnControlPowerIsByParent());
    QSignalSpy spy(bar, &RLPTitleBar::signal_buttonClicked);
    for (QWidget *inert :
         {static_cast<QWidget *>(bar->moreButton()), static_cast<QWidget *>(bar->netLabel()),
          static_cast<QWidget *>(bar->detailsLabel())}) {
        SCOPED_TRACE(inert->objectName().toStdString());
        const Qt::WindowStates before = host.windowState();
        QTest::mouseClick(inert, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(host.isVisible());
        EXPECT_EQ(host.windowState(), before);
    }
    QTest::mouseClick(bar->maxButton(), Qt::LeftButton);
    QUENLOR_WAIT_UNTIL(host.isMaximized());
    QTest::mouseClick(bar->maxButton(), Qt::LeftButton);
    QUENLOR_WAIT_UNTIL(!host.isMaximized());
    QTest::mouseClick(bar->closeButton(), Qt::LeftButton);
    EXPECT_FALSE(host.isVisible());
    EXPECT_EQ(spy.count(), 0);
}

TEST(UlmavinWindow, TitleBarNetworkStateAndMarkers)
{
    QWidget host;
    auto *bar = new RLPTitleBar(&host);
    // Only the theme, the details entry and the window buttons show.
    for (QWidget *hidden :
         {static_cast<QWidget *>(bar->icoLabel()), static_cast<QWidget *>(bar->netLabel()),
          static_cast<QWidget *>(bar->titleLabel()), static_cast<QWidget *>(bar->recordLabel()),
          static_cast<QWidget *>(bar->liveLabel()), static_cast<QWidget *>(bar->lockLabel()),
          static_cast<QWidget *>(bar->moreButton())})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_EQ(bar->moreButton()->accessibleName(), QStringLiteral("btnMore"));
    const auto net = [bar] { return bar->netLabel()->property("CurStyle").toString(); };
    EXPECT_EQ(net(), QStringLiteral("netGenral"));
    struct Case
    {
        int state;
        const char *expected;
    };
    const Case cases[] = {{1, "netPoor"},  {2, "netGood"},   {3, "netGood"},
                          {-1, "netGood"}, {0, "netGenral"}, {7, "netGenral"}};
    for (const Case &c : cases) {
        bar->setNetState(c.state);
        EXPECT_EQ(net(), QLatin1String(c.expected)) << c.state;
    }

    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host, ::testsupport::kWaitLimitMs));
    bar->setLiveVisible(true);
    EXPECT_TRUE(bar->liveLabel()->isVisible());
    bar->setLiveVisible(false);
    bar->closeButton()->hide();
    bar->setLiveVisible(true);
    EXPECT_FALSE(bar->liveLabel()->isVisible());
    bar->setRecordVisible(true);
    bar->setLockVisible(true);
    bar->setIcoVisible(true);
    bar->setTitleVisible(true);
    for (QWidget *shown :
         {static_cast<QWidget *>(bar->recordLabel()), static_cast<QWidget *>(bar->lockLabel()),
          static_cast<QWidget *>(bar->icoLabel()), static_cast<QWidget *>(bar->titleLabel())})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    bar->setLiveThemeVisible(false);
    bar->setLiveDetailBtnVisible(false);
    EXPECT_FALSE(bar->themeLabel()->isVisible());
    EXPECT_FALSE(bar->detailsLabel()->isVisible());
}

// The full-screen button turns its look first and then asks for the state
// it now shows; the window follows the request.
TEST(UlmavinWindow, FullScreenButtonAsksToEnterThenToLeave)
{
    RLiveBottomBar bar;
    QSignalSpy asked(&bar, &RLiveBottomBar::signal_fullscreen);
    QList<int> statesAtSignal;
    QObject::connect(&bar, &RLiveBottomBar::signal_fullscreen, &bar,
                     [&](bool) { statesAtSignal << bar.fullScreenBtnState(); });
    QTest::mouseClick(bar.fullScreenButton(), Qt::LeftButton);
    QTest::mouseClick(bar.fullScreenButton(), Qt::LeftButton);
    ASSERT_EQ(asked.count(), 2);
    EXPECT_TRUE(asked.at(0).at(0).toBool());
    EXPECT_FALSE(asked.at(1).at(0).toBool());
    EXPECT_EQ(statesAtSignal, (QList<int>{1, 0}));
    EXPECT_EQ(bar.fullScreenButton()->property("FullScreenState").toString(),
              QStringLiteral("FullScreenOff"));
    // Set from outside the look turns without a request.
    bar.setFullScreenBtnState(1);
    bar.setFullScreenBtnState(0);
    bar.setFullScreenBtnState(5);
    EXPECT_EQ(asked.count(), 2);
    EXPECT_EQ(bar.fullScreenBtnState(), 0);

    RLiveWatchPlayer window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    QTest::mouseClick(window.bottomBar()->fullScreenButton(), Qt::LeftButton);
    QUENLOR_WAIT_UNTIL(window.isFullScreen());
    EXPECT_EQ(window.bottomBar()->fullScreenBtnState(), 1);
    QTest::mouseClick(window.bottomBar()->fullScreenButton(), Qt::LeftButton);
    QUENLOR_WAIT_UNTIL(!window.isFullScreen());
    EXPECT_EQ(window.bottomBar()->fullScreenBtnState(), 0);
}

// Every title-bar button closes the live details; the details button shows
// them again.
TEST(UlmavinWindow, TitleBarButtonsCloseTheDetails)
{
    RLiveWatchPlayer window(nullptr, 1.0f);
    window.setLiveInfo([] {
        slothjson::RLiveOptionNew_t live;
        slothjson::load_from_string(liveText(7, "rtmp://media.test/live/7"), live);
        return live;
    }());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    for (int flag : {RLPTitleBar::eMore, RLPTitleBar::eNetState, RLPTitleBar::eMax,
                     RLPTitleBar::eNormal, RLPTitleBar::eLiveDetail}) {
        SCOPED_TRACE(flag);
        window.titleBarButtonClicked(RLPTitleBar::eLiveDetail);
        ASSERT_TRUE(window.detailWidget()->isVisible());
        window.titleBarButtonClicked(flag);
        EXPECT_EQ(window.detailWidget()->isVisible(), flag == RLPTitleBar::eLiveDetail);
        QUENLOR_WAIT_UNTIL(window.isVisible());
        if (flag == RLPTitleBar::eMax) {
            QUENLOR_WAIT_UNTIL(window.isMaximized());
        }
        if (flag == RLPTitleBar::eNormal) {
            QUENLOR_WAIT_UNTIL(!window.isMaximized());
        }
    }
    EXPECT_EQ(window.detailWidget()->themeLabel()->text(), QStringLiteral("Live 7"));
}

// Frameless, but the window manager keeps its minimise, maximise and system
// menu for it.
TEST(UlmavinWindow, FramelessWithTheWindowManagersButtons)
{
    RLiveWatchPlayer window(nullptr, 1.0f);
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(window.isWindow());
    for (Qt::WindowType hint : {Qt::FramelessWindowHint, Qt::WindowSystemMenuHint,
                                Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        EXPECT_TRUE(flags.testFlag(hint)) << std::hex << int(hint);
}

// The theme stands centred in the title bar: after a space of half of 1150
// pixels (scaled) less half of the text, or of the screen's width while the
// window is maximised; the details entry follows the theme and the details
// open under it.
TEST(UlmavinWindow, TheThemeIsCentredInTheTitleBar)
{
    struct Case
    {
        float ratio;
        int emptyThemeSpace;
    } cases[] = {{1.0f, 575}, {1.5f, 862}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ratio);
        RLPTitleBar bar(nullptr, c.ratio);
        bar.setLiveTheme(QString());
        EXPECT_EQ(bar.themeCentringWidth(), c.emptyThemeSpace);
        const QString theme = QStringLiteral("Weekly sync live");
        bar.setLiveTheme(theme);
        const int half = bar.themeLabel()->fontMetrics().horizontalAdvance(theme) / 2;
        EXPECT_EQ(bar.themeCentringWidth(), int(1150.0f * c.ratio / 2.0f - float(half)));
        // A theme wider than the bar starts at its left.
        bar.setLiveTheme(QString(400, QLatin1Char('W')));
        EXPECT_EQ(bar.themeCentringWidth(), 0);
    }

    RLiveWatchPlayer window(nullptr, 1.0f);
    slothjson::RLiveOptionNew_t live;
    live.subject = "Weekly sync live";
    live.watchAddr = "https://portal.test/live/1";
    window.setLiveInfo(live);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    RLPTitleBar *bar = window.titleBar();
    QLabel *themeLabel = bar->themeLabel();
    const int textWidth = themeLabel->fontMetrics().horizontalAdvance(themeLabel->text());
    const int half = textWidth / 2;
    EXPECT_EQ(bar->themeCentringWidth(), 575 - half);
    // The text's middle lies 575 pixels from the bar's start (its margin
    // aside), give or take the spacing beside the centring space.
    const QRect text =
        QStyle::alignedRect(themeLabel->layoutDirection(), themeLabel->alignment(),
                            QSize(textWidth, themeLabel->height()), themeLabel->contentsRect());
    const int middle = themeLabel->mapTo(bar, text.center()).x();
    const int start = bar->layout()->contentsMargins().left();
    EXPECT_LE(std::abs(middle - (start + 575)), bar->layout()->spacing() + 1) << middle;
    EXPECT_EQ(bar->liveDetailBtnX(), bar->detailsLabel()->x());
    EXPECT_GT(bar->detailsLabel()->x(), themeLabel->x()) << "the entry follows the theme";
    EXPECT_LT(bar->detailsLabel()->x(), bar->minButton()->x() - 100)
        << "beside the theme, not at the window buttons";

    // Maximised, centred on the screen; back to normal, on the 1150 rule.
    window.titleBarButtonClicked(RLPTitleBar::eMax);
    const QScreen *screen = QGuiApplication::screenAt(bar->mapToGlobal(bar->rect().center()));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(bar->themeCentringWidth(), screen->geometry().width() / 2 - half);
    window.titleBarButtonClicked(RLPTitleBar::eNormal);
    EXPECT_EQ(bar->themeCentringWidth(), 575 - half);

    // The details open under the entry.
    window.titleBarButtonClicked(RLPTitleBar::eLiveDetail);
    QCoreApplication::processEvents();
    ASSERT_NE(window.detailWidget(), nullptr);
    const int entryX = bar->detailsLabel()->mapTo(&window, QPoint(0, 0)).x();
    const int expected =
        std::max(8, std::min(entryX, window.width() - window.detailWidget()->width() - 8));
    EXPECT_EQ(window.detailWidget()->x(), expected);
    EXPECT_EQ(window.detailWidget()->y(), bar->y() + bar->height() + 4);
}

// Until a live's theme is set the title bar shows the placeholder theme.
TEST(UlmavinWindow, ThePlaceholderThemeBeforeALive)
{
    RLiveWatchPlayer window(nullptr, 1.0f);
    EXPECT_EQ(window.titleBar()->themeLabel()->text(), QString::fromUtf8("产品研发会"));
    slothjson::RLiveOptionNew_t live;
    live.subject = "Weekly sync live";
    window.setLiveInfo(live);
    EXPECT_EQ(window.titleBar()->themeLabel()->text(), QStringLiteral("Weekly sync live"));
}

// A double click, on the title bar or on the picture, neither maximises nor
// restores nor goes full screen: the buttons do that.
TEST(UlmavinWindow, ADoubleClickChangesNothing)
{
    RLiveWatchPlayer window(nullptr, 1.0f);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    for (QWidget *target : {static_cast<QWidget *>(window.titleBar()),
                            static_cast<QWidget *>(window.titleBar()->themeLabel()),
                            static_cast<QWidget *>(window.renderPage())}) {
        SCOPED_TRACE(target->objectName().toStdString());
        const Qt::WindowStates before = window.windowState();
        QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCoreApplication::processEvents();
        EXPECT_EQ(window.windowState(), before);
        EXPECT_FALSE(window.isFullScreen());
        EXPECT_FALSE(window.titleBar()->isHidden());
    }
}
