// The watch window and the play business offscreen: the time watched, the
// window's buttons, every kind of close, the details with the copied link,
// and a live replaced by the next.
#include "messages/RLiveOptionNew_t.h"
#include "platform/guikit/RLiveDetailWgt.h"
#include "plugins/live/player/RLivePlayBusiness.h"
#include "plugins/live/player/RLiveWatchPlayer.h"
#include "testsupport/GtestWait.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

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

// The frameless window resizes itself from its edges: the whole distance
// at the release, never below its minimum (the opposite edge stays put),
// only for the left button and only in the normal state.
TEST(UlmavinWindow, EdgeResizeAtTheRelease)
{
    const int minW = RLiveWatchPlayer::kNormalWidth;
    const int minH = RLiveWatchPlayer::kNormalHeight;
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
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

TEST(UlmavinWindow, NoEdgeResizeWhenMaximisedOrFullScreen)
{
    RLiveWatchPlayer window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setGeometry(100, 80, RLiveWatchPlayer::kNormalWidth, RLiveWatchPlayer::kNormalHeight);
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
    EXPECT_EQ(window.size(),
              QSize(RLiveWatchPlayer::kNormalWidth, RLiveWatchPlayer::kNormalHeight));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Details: the live's texts and its link, copied on request.
    window.titleBarButtonClicked(RLPTitleBar::eDetails);
    ASSERT_NE(window.detailWidget(), nullptr);
    EXPECT_TRUE(window.detailWidget()->isVisible());
    EXPECT_EQ(window.detailWidget()->getLiveLink(), QStringLiteral("https://portal.test/live/1"));
    EXPECT_EQ(window.detailWidget()->timerInterval(), 3000);
    window.detailWidget()->copyButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("https://portal.test/live/1"));
    ASSERT_NE(window.tipDialog(), nullptr);
    EXPECT_EQ(window.tipDialog()->level(), 1);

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
