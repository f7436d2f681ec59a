// The share window's floating bar on a real X display, over the picture of
// the shared screen (another program's window filling it): the screen shows
// the bar's own drawing at the top centre and the coloured frame around the
// screen while the share runs, and the shared picture again once both are
// gone. Screens go to
// $QUENLOR_SCREENSHOT_DIR as PNG files when it is set.
#include "meetingui/sharewindow/PelmarkShareBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharewindow/PelmarkShareTopBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareWindow.h"
#include "testsupport/GtestWait.h"
#include "testsupport/ScreenshotChecks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

using Zq::RDaveVOView::PelmarkShareWindow;

constexpr QRgb kShared = 0xff2050c0;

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
QImage grabScreen(QScreen *screen, const char *name, const QWidget *shown = nullptr)
{
    const QImage image = screen->grabWindow(0).toImage();
    if (name)
        testsupport::screenshots::expectShot(
            shown,
            shown ? image.copy(QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size())) : image,
            QString::fromLatin1(name));
    return image;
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
                continue; // a rounded corner: the screen shows what is under it
            ++all;
            same += near(screen.pixel(at + p), mine) ? 1 : 0;
        }
    return all ? double(same) / all : 0.0;
}

TEST(ShareBarScreen, TheBarIsDrawnAtTheTopCentreOfTheSharedScreenAndGoesWithTheShare)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qputenv("QUENLOR_APP_DIR", dir.path().toUtf8());
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect g = screen->geometry();
    SharedPicture picture(g);

    PelmarkShareWindow window;
    window.startShare(true, 7, screen->name().toStdString());
    window.rtc_show(g.x(), g.y(), g.width(), g.height());
    QWidget *control = window.shareBar()->controlToolbar();
    QWidget *top = window.shareBar()->topBar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(control, ::testsupport::kWaitLimitMs));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top, ::testsupport::kWaitLimitMs));
    EXPECT_EQ(control->mapToGlobal(QPoint(0, 0)).y(), g.y());
    EXPECT_NEAR(control->mapToGlobal(QPoint(0, 0)).x() + control->width() / 2,
                g.x() + g.width() / 2, 2);

    // The bar as it draws itself, over the shared picture.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage shot = grabScreen(screen, nullptr);
            return drawnShare(shot, control) >= 0.9 && drawnShare(shot, top) >= 0.9;
        },
        30000));
    const QImage shot = grabScreen(screen, "share-bar", control);
    EXPECT_TRUE(near(shot.pixel(g.x() + g.width() / 2, g.y() + g.height() / 2), kShared));
    const QPoint barCentre = control->mapToGlobal(control->rect().center());
    EXPECT_FALSE(near(shot.pixel(barCentre), kShared));
    // The frame around the shared screen: green while the share runs,
    // yellow once paused, the picture inside untouched.
    const QPoint edge(g.x() + 1, g.y() + g.height() / 2);
    EXPECT_TRUE(near(shot.pixel(edge), qRgb(125, 212, 60)));
    Q_EMIT window.shareBar()->controlToolbar()->signal_buttonClicked(
        Zq::RDaveVOView::PelmarkShareControlBar::ePauseShare);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return near(grabScreen(screen, nullptr).pixel(edge), qRgb(255, 200, 15)); }, 30000));
    grabScreen(screen, "share-bar-paused", control);
    EXPECT_TRUE(
        near(grabScreen(screen, nullptr).pixel(g.x() + 40, g.y() + g.height() / 2), kShared));

    // The share's end takes the bar away: the shared picture shows again.
    window.stopShare();
    window.rtc_hide();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage after = grabScreen(screen, nullptr);
            return near(after.pixel(barCentre), kShared) && near(after.pixel(edge), kShared);
        },
        30000));
    qunsetenv("QUENLOR_APP_DIR");
}

} // namespace
