// The share bar window with its control bar of icon-over-text buttons, on a
// real X display without a compositing manager, over another program's
// window that fills the screen (the shared picture): the bar is drawn at the
// top centre with its buttons centred and each text under its picture, the
// paused look replaces the pause text, the more menu opens under its button,
// and around the pieces the shared picture shows through (the window is
// masked where X would paint its transparent parts black). Run at the
// display's ratio and again, in a child, on a private 2560 x 1440 Xvfb
// (ratio 1.5). Screens go to $QUENLOR_SCREENSHOT_DIR as PNG files when it is
// set.
#include "meetingui/sharewindow/PelmarkShareBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharewindow/PelmarkShareMoreBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareTopBarWidget.h"
#include "platform/guikit/RGraphicButton.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/GtestWait.h"
#include "testsupport/PrivateDisplayChild.h"
#include "testsupport/ScreenshotChecks.h"
#include "testsupport/XTestInput.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

using Zq::RDaveVOView::PelmarkShareBarWidget;
using Zq::RDaveVOView::PelmarkShareControlBar;

constexpr QRgb kShared = 0xff30a060;
constexpr char kChildVariable[] = "QUENLOR_SHARE_CONTROL_BAR_SCREEN_CHILD";

// Another program's window over the whole screen: the shared picture.
class SharedPicture
{
public:
    explicit SharedPicture(const QRect &area)
    {
        c = xcb_connect(nullptr, nullptr);
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        window = xcb_generate_id(c);
        const uint32_t values[] = {kShared & 0xffffff};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, int16_t(area.x()),
                          int16_t(area.y()), uint16_t(area.width()), uint16_t(area.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL,
                          values);
        xcb_map_window(c, window);
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    ~SharedPicture() { xcb_disconnect(c); }
    xcb_connection_t *c = nullptr;
    xcb_window_t window = 0;
};

// With a name, the capture is kept and checked: the shown window's part of
// it is drawn, and its texts fit and are in the test's language.
QImage grabScreen(QScreen *screen, const QString &name = QString(), const QWidget *shown = nullptr)
{
    const QImage image = screen->grabWindow(0).toImage();
    if (!name.isEmpty())
        testsupport::screenshots::expectShot(
            shown,
            shown ? image.copy(QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size())) : image,
            name);
    return image;
}

// The buttons under root whose text holds Chinese characters, shown or not:
// this run installs no catalogue, so every text shows its source, which is
// to be English.
QStringList chineseButtons(const QWidget *root)
{
    QStringList found;
    for (const QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        const QString text = b->text();
        if (std::any_of(text.begin(), text.end(),
                        [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; }))
            found << b->objectName() + QStringLiteral(" \"") + text + QLatin1Char('"');
    }
    return found;
}

bool near(QRgb a, QRgb b, int tolerance = 12)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Of a 12x4 grid of points in the widget's area, the share that shows on
// the screen as the widget draws itself.
double drawnShare(const QImage &screen, QWidget *widget)
{
    const QImage own = widget->grab().toImage();
    const QPoint at = widget->mapToGlobal(QPoint(0, 0));
    const qreal ratio = own.devicePixelRatio();
    int same = 0;
    int all = 0;
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 4; ++j) {
            const QPoint p(widget->width() * (2 * i + 1) / 24, widget->height() * (2 * j + 1) / 8);
            const QRgb mine = own.pixel(int(p.x() * ratio), int(p.y() * ratio));
            if (qAlpha(mine) < 255)
                continue;
            ++all;
            same += near(screen.pixel(at + p), mine) ? 1 : 0;
        }
    return all ? double(same) / all : 0.0;
}

// How many of the screen's pixels in the area differ from those of another
// capture: a changed text shows as changed pixels.
int changedPixels(const QImage &a, const QImage &b, const QRect &area)
{
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            changed += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return changed;
}

// The bar window of a full-screen share at the top centre of the screen
// area `g`, as the share window places it, its control bar and strip on the
// screen. Call it through ASSERT_NO_FATAL_FAILURE.
void showAtTheTop(PelmarkShareBarWidget &bar, const QRect &g)
{
    bar.setMeeting({[] { return false; }, {}, {}, {}});
    bar.setShareType(true);
    bar.move(g.x() + (g.width() - bar.width()) / 2, g.y());
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar, ::testsupport::kWaitLimitMs));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.controlToolbar(), ::testsupport::kWaitLimitMs));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.topBar(), ::testsupport::kWaitLimitMs));
}

// A program folder of the test's own, another program's window over the
// whole primary screen (the shared picture) and the pointer in its middle.
class ShareControlBarScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("QUENLOR_APP_DIR", dir.path().toUtf8());
        picture = std::make_unique<SharedPicture>(g);
        // Away from where the bar comes: a pointer an earlier test left at
        // the top of the screen would hold the bar open.
        QCursor::setPos(g.center());
    }
    void TearDown() override { qunsetenv("QUENLOR_APP_DIR"); }

    QTemporaryDir dir;
    QScreen *const screen = QGuiApplication::primaryScreen();
    const QRect g = screen->geometry();
    std::unique_ptr<SharedPicture> picture;
};

TEST_F(ShareControlBarScreen, TheBarAtThisDisplaysRatio)
{
    const float r = Wendrill::displayRadio();
    const QString suffix = r == 1.5f ? QStringLiteral("-hd") : QString();

    PelmarkShareBarWidget bar;
    // Xvfb runs no compositing manager: the bar window is masked.
    ASSERT_TRUE(bar.opaqueWindows());
    ASSERT_NO_FATAL_FAILURE(showAtTheTop(bar, g));
    PelmarkShareControlBar *control = bar.controlToolbar();
    QWidget *top = bar.topBar();
    // Annotation and chat allowed, the whiteboard not, no recording set up.
    EXPECT_EQ(control->size(), QSize(int(560 * r), r == 1.5f ? 84 : 56));
    EXPECT_EQ(bar.width(), control->width());
    EXPECT_EQ(control->mapToGlobal(QPoint(0, 0)), bar.pos());

    // Icon above text in every button but "become a participant", and the
    // visible ones centred in the bar.
    auto *frame = control->findChild<QWidget *>("frame");
    int left = frame->width();
    int right = 0;
    for (RGraphicButton *b :
         frame->findChildren<RGraphicButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!b->isVisible())
            continue;
        left = std::min(left, b->x());
        right = std::max(right, b->geometry().right() + 1);
        auto *icon = b->findChild<QWidget *>("picLabel");
        auto *text = b->findChild<QLabel *>("textLabel");
        if (text->isVisible()) {
            EXPECT_GT(text->y(), icon->y()) << b->objectName().toStdString();
        }
    }
    EXPECT_NEAR(left, frame->width() - right, 1);

    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage shot = grabScreen(screen);
            return drawnShare(shot, control) >= 0.9 && drawnShare(shot, top) >= 0.9;
        },
        30000));
    const QImage running = grabScreen(screen, "share-control-bar" + suffix, control);
    // Around the pieces, inside the bar window, the shared picture shows.
    const QPoint besideStrip(bar.x() + 2, bar.y() + control->height() + 2);
    ASSERT_LT(top->width(), bar.width());
    ASSERT_GT(bar.height(), control->height() + 2);
    EXPECT_TRUE(near(running.pixel(besideStrip), kShared));
    // At ratio 1.0 the window reaches below the strip too.
    const QPoint underStrip(bar.x() + bar.width() / 2, bar.y() + bar.height() - 2);
    if (bar.height() > control->height() + top->height() + 2) {
        EXPECT_TRUE(near(running.pixel(underStrip), kShared));
    }
    EXPECT_FALSE(near(running.pixel(control->mapToGlobal(control->rect().center())), kShared));

    // Paused: the pause button's text changes on the screen.
    RGraphicButton *pause = control->graphicButton(PelmarkShareControlBar::ePauseShare);
    auto *pauseText = pause->findChild<QLabel *>("textLabel");
    const QRect textArea(pauseText->mapToGlobal(QPoint(0, 0)), pauseText->size());
    bar.pauseSuccess();
    EXPECT_EQ(pause->text(), QString("recoverShare"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage shot = grabScreen(screen);
            return changedPixels(running, shot, textArea) > 0 && drawnShare(shot, control) >= 0.9;
        },
        30000));
    grabScreen(screen, "share-control-bar-paused" + suffix, control);

    // The more menu under the more button, drawn over the shared picture.
    bar.openMoreMenu();
    QWidget *more = bar.moreWidget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(more, ::testsupport::kWaitLimitMs));
    EXPECT_EQ(more->y(), control->moreButtonAnchor().y() + 1);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return drawnShare(grabScreen(screen), more) >= 0.9; }, 30000));
    grabScreen(screen, "share-control-bar-more" + suffix, more);
    // Every entry, the host's hidden here too, reads English.
    EXPECT_EQ(chineseButtons(more).join(QStringLiteral(", ")).toStdString(), "");
    more->hide();

    // The control bar hidden after the pointer left: the strip takes its
    // place at the top edge and the picture shows where the bar was.
    bar.slot_leaveEvent();
    bar.slot_onHideControlBar();
    ASSERT_FALSE(control->isVisible());
    const QPoint whereTheBarWas(bar.x() + 2, bar.y() + 2);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage shot = grabScreen(screen);
            return near(shot.pixel(whereTheBarWas), kShared) && drawnShare(shot, top) >= 0.9;
        },
        30000));
    grabScreen(screen, "share-control-bar-hidden" + suffix, top);
    EXPECT_EQ(top->y(), bar.y());
}

// The pointer comes back to the strip at the top edge to stop the share:
// the control bar comes back under the strip, "Stop sharing" stays under the
// pointer (moved under the bar at once, the strip left the pointer over
// another of the bar's buttons), and neither piece covers the other nor
// moves when the pointer goes on to the bar (held over the bar and moved
// under it as the pointer left, the strip made the first click miss).
TEST_F(ShareControlBarScreen, StopSharingStaysUnderThePointerThatBringsTheBarBack)
{
    PelmarkShareBarWidget bar;
    ASSERT_NO_FATAL_FAILURE(showAtTheTop(bar, g));
    PelmarkShareControlBar *control = bar.controlToolbar();
    QWidget *top = bar.topBar();
    bar.slot_leaveEvent();
    bar.slot_onHideControlBar();
    ASSERT_FALSE(control->isVisible());
    ASSERT_EQ(top->y(), bar.y());

    auto *stop = top->findChild<QWidget *>(QStringLiteral("stopButton"));
    ASSERT_NE(stop, nullptr);
    ASSERT_TRUE(stop->isVisible());
    const QPoint onStop = stop->mapToGlobal(stop->rect().center());
    QCursor::setPos(onStop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return control->isVisible(); }, 30000))
        << "the pointer on the strip never brought the control bar back";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(control, ::testsupport::kWaitLimitMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(top->y(), bar.y()) << "the strip moved from under the pointer";
    EXPECT_EQ(stop->mapToGlobal(stop->rect().center()), onStop);
    QWidget *under = QApplication::widgetAt(onStop);
    EXPECT_TRUE(under == stop || stop->isAncestorOf(under))
        << "something else lies over Stop sharing";
    EXPECT_FALSE(control->geometry().intersects(top->geometry()))
        << "the strip lies over the control bar";
    grabScreen(screen, "share-strip-under-the-pointer", control);

    // On to a button of the bar, as the user goes on to click it: the
    // pointer's leaving the strip is seen, and nothing moved.
    QWidget *target = nullptr;
    for (RGraphicButton *b : control->findChildren<RGraphicButton *>())
        if (b->isVisible() && b->width() > 4 && b->height() > 4) {
            target = b;
            break;
        }
    ASSERT_NE(target, nullptr);
    const QPoint onButton = target->mapToGlobal(target->rect().center());
    QCursor::setPos(onButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !top->underMouse(); }, 30000));
    QCoreApplication::processEvents();
    EXPECT_EQ(top->y(), bar.y()) << "the strip jumped when the pointer left it";
    EXPECT_EQ(control->y(), bar.y() + top->height());
    under = QApplication::widgetAt(onButton);
    EXPECT_TRUE(under == target || target->isAncestorOf(under))
        << "the button aimed at is not under the pointer";
}

// The pointer's place in the last move the application read.
class PointerMoves : public QObject
{
public:
    explicit PointerMoves(QPoint &last)
        : m_last(last)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove)
            m_last = static_cast<QMouseEvent *>(event)->globalPos();
        return false;
    }

private:
    QPoint &m_last;
};

// The strip held up above the control bar (the pointer brought the bar
// back) is dragged by the pointer: strip and bar go with the pointer
// together, the strip above the bar and the spot pressed still under the
// pointer (clamped under the bar, the strip jumped down by its height on the
// first move, away from the pointer).
TEST_F(ShareControlBarScreen, TheHeldUpStripDraggedStaysUnderThePointer)
{
    testsupport::XTestInput input;
    if (!input.ready())
        GTEST_SKIP() << "no pointer input on this display";
    input.move(g.center());

    PelmarkShareBarWidget bar;
    ASSERT_NO_FATAL_FAILURE(showAtTheTop(bar, g));
    PelmarkShareControlBar *control = bar.controlToolbar();
    auto *top = bar.topBar();
    // The press opens the drag; every later reading is past its delay.
    bool pressed = false;
    top->setClock([&pressed] {
        const qint64 now = pressed ? 1000 : 0;
        pressed = true;
        return now;
    });
    bar.slot_leaveEvent();
    bar.slot_onHideControlBar();
    ASSERT_FALSE(control->isVisible());

    // A spot of the strip off its buttons, at its left end.
    const QPoint grip = top->mapToGlobal(QPoint(3, top->height() / 2));
    QWidget *under = QApplication::widgetAt(grip);
    ASSERT_TRUE(under == top ||
                (top->isAncestorOf(under) && !qobject_cast<QAbstractButton *>(under)))
        << "the strip's left end is a button";
    input.move(grip);
    ASSERT_TRUE(QTest::qWaitFor([&] { return control->isVisible(); }, 30000))
        << "the pointer on the strip never brought the control bar back";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(control, ::testsupport::kWaitLimitMs));
    // The control bar's window mapped under the pointer sends its crossings
    // later: a nudge of the pointer, once seen, comes after them.
    QPoint lastMove;
    PointerMoves moves(lastMove);
    const QPoint start = grip + QPoint(1, 0);
    input.move(start);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastMove == start; }, 30000));
    ASSERT_EQ(top->y(), bar.y()) << "the strip was not held up at the top edge";

    const QPoint from = top->pos();
    // Short enough that the pointer stays on the strip's old place too (X
    // moves the pointer before the windows follow it).
    const QPoint by(30, 4);
    input.drag({start, start + QPoint(10, 1), start + QPoint(20, 2), start + by});
    EXPECT_TRUE(QTest::qWaitFor([&] { return top->pos() == from + by; }, 30000))
        << "the strip went to " << top->x() << "," << top->y() << " from " << from.x() << ","
        << from.y() << ", not with the pointer";
    EXPECT_EQ(top->y(), bar.y()) << "the strip left its place above the bar";
    EXPECT_EQ(control->pos(), bar.pos() + QPoint(0, top->height()));
}

TEST(ShareControlBarWideScreen, TheBarOnAWideDisplay)
{
    if (QGuiApplication::primaryScreen()->geometry().width() > 1920 ||
        qEnvironmentVariableIsSet(kChildVariable))
        GTEST_SKIP() << "this display is the wide one";
    ASSERT_NO_FATAL_FAILURE(testsupport::runTestOnPrivateDisplay(
        "2560x1440x24", kChildVariable,
        QStringLiteral("ShareControlBarScreen.TheBarAtThisDisplaysRatio")));
}

} // namespace
