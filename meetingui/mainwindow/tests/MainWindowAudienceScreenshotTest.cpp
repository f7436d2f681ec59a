// The audience waiting page as a user sees it in the meeting window on a
// real X display (Xvfb): the page under the title bar, its colour, the
// picture and the white state text below it. Captures go to
// $QUENLOR_SCREENSHOT_DIR as PNG files when it is set.
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/mainwindow/RTitleBarWidget.h"
#include "meetingui/participants/RAudientWait.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/ScreenshotChecks.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Zq::RDaveVOView;

namespace {

QImage capture(QWidget *widget, const char *name)
{
    const QImage image = widget->grab().toImage();
    testsupport::screenshots::expectShot(widget, image, QString::fromLatin1(name));
    return image;
}

// Whether most pixels of the area (in image pixels) are near the colour.
bool mostly(const QImage &image, const QRect &area, const QColor &colour, int tolerance = 12)
{
    int hits = 0;
    int all = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            ++all;
            if (qAbs(c.red() - colour.red()) <= tolerance &&
                qAbs(c.green() - colour.green()) <= tolerance &&
                qAbs(c.blue() - colour.blue()) <= tolerance)
                ++hits;
        }
    return all > 0 && hits * 2 > all;
}

// Whether the area holds any near-white pixel: drawn white text.
bool hasWhite(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) > 230)
                return true;
    return false;
}

QRect inWindow(QWidget *window, QWidget *child, qreal dpr)
{
    return QRect(child->mapTo(window, QPoint(0, 0)) * dpr, child->size() * dpr);
}

} // namespace

TEST(MainWindowAudienceScreenTest, TheWaitingPageUnderTheTitleBar)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X display of scripts/test.sh";
    const float r = Wendrill::displayRadio();
    RMainWindow window;
    RIMainWindowView *view = &window;
    view->showTransitionPage(RIMainWindowView::ePage_Loading, 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    view->showTransitionPage(RIMainWindowView::ePage_AudientWait, 2);
    view->setAudientWaitPageText(zqview::eAudientToGuestState(2));
    RAudientWait *page = window.audientWaitPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    // The line is laid out at its whole width (not clipped to the
    // picture's), and the content row at its whole height.
    QLabel *tip = page->tipLabel();
    auto *content = page->findChild<QWidget *>(QStringLiteral("widget_2"));
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return tip->width() >= tip->sizeHint().width() &&
                   content->height() >= content->sizeHint().height();
        },
        30000))
        << tip->width() << " of " << tip->sizeHint().width() << ", content " << content->height()
        << " of " << content->sizeHint().height();
    const QImage shot = capture(&window, "meeting-audience-waiting");
    const qreal dpr = shot.devicePixelRatio();

    // Under the title bar, whose window buttons and title are hidden here.
    RTitleBarWidget *bar = window.titleBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(page->mapTo(&window, QPoint(0, 0)).y(), bar->height());
    EXPECT_EQ(page->size(), QSize(window.width(), window.height() - bar->height()));
    for (const char *name : {"labelTitle", "btnClose", "btnMin", "btnMax"}) {
        auto *item = bar->findChild<QWidget *>(name);
        EXPECT_TRUE(!item || !item->isVisible()) << name;
    }

    // The page's colour around the content.
    const QPoint corner = page->mapTo(&window, QPoint(8, 8));
    EXPECT_TRUE(mostly(shot, QRect(corner * dpr, QSize(16, 16)), QColor(0x2e, 0x30, 0x37)))
        << "no page colour";

    // The picture, centred, at its size; the white text below it by 30 r.
    QLabel *picture = page->pictureLabel();
    EXPECT_EQ(picture->size(), r == 1.5f ? QSize(159, 174) : QSize(106, 116));
    const int pictureCentre = picture->mapTo(&window, picture->rect().center()).x();
    EXPECT_LE(qAbs(pictureCentre - window.width() / 2), 4 * r);
    EXPECT_EQ(tip->text(), QStringLiteral("You have been promoted as a guest, switching"));
    EXPECT_GE(tip->mapTo(page, QPoint(0, 0)).y(),
              picture->mapTo(page, QPoint(0, picture->height())).y() + int(30 * r));
    EXPECT_TRUE(hasWhite(shot, inWindow(&window, tip, dpr))) << "no white text";
    EXPECT_FALSE(hasWhite(shot, inWindow(&window, picture, dpr)));
}
