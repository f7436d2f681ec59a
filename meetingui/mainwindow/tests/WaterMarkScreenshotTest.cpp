// What a user sees of the video watermark on a real X display (Xvfb): the
// faint text lines are drawn over the meeting page inside the overlay's
// rectangle, lighter than the page under them, and nothing of the window
// outside that rectangle changes. No golden images; captures go to
// $QUENLOR_SCREENSHOT_DIR.
#include "meetingui/mainwindow/RMainWindow.h"
#include "meetingui/video/RVideoWaterMark.h"
#include "qtcore/helpers/UiHelpers.h"
#include "testsupport/ScreenshotChecks.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

using namespace Zq::RDaveVOView;

namespace {

// Grabs the widget as ARGB32, so that two captures can be compared pixel by pixel, and hands the
// picture to expectShot under the given name. The test measures the same image that was handed
// over.
QImage capture(QWidget *widget, const char *name)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    testsupport::screenshots::expectShot(widget, image, QString::fromLatin1(name));
    return image;
}

} // namespace

TEST(WaterMarkScreenTest, TheVideoWaterMarkDrawsItsTextOverTheMeetingPageOnly)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QString settingsFile =
        Wendrill::getAppConfigPath(QString()) + QStringLiteral("davevo.ini");
    {
        // The inner block matters: QSettings writes its file at the latest when it is destroyed,
        // so the flag is on disk before the window is constructed.
        QSettings settings(settingsFile, QSettings::IniFormat);
        settings.setValue(QStringLiteral("/rmainwindow/VideoWaterMarkUsed"), true);
    }
    RMainWindow window;
    // Only the window's constructor runs while the file exists. Removing it here keeps the flag
    // from reaching a later run.
    QFile::remove(settingsFile);
    RIMainWindowView *view = &window;
    RMainWindow::WaterMarkHooks hooks;
    hooks.makeVideoWaterMark = [](QWidget *parent) { return new RVideoWaterMark(parent); };
    hooks.setWaterMarkText = [](QWidget *overlay, const QString &text) {
        if (auto *video = qobject_cast<RVideoWaterMark *>(overlay))
            video->setText(text);
    };
    hooks.localUser = [](rudvane::RUserInfo &info) {
        info.userId = 7;
        info.userName = "Ada";
        return true;
    };
    hooks.loginInfo = [](rudvane::RLoginInfo &info) {
        info.name = "Ada Lovelace";
        info.account = "ada01";
        return true;
    };
    window.setWaterMarkHooks(hooks);
    view->showMainPage(std::string(), std::string(), false);
    window.move(screen->availableGeometry().topLeft() + QPoint(20, 20));
    window.resize(1280, 720);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    // Taken before the mark is shown and at the final window size, as the comparison below needs
    // two pictures of equal size that differ by the mark alone.
    const QImage before = capture(&window, "watermark-before");

    rudvane::RVideoWaterMarkInfo info;
    info.isEnable = true;
    info.userNickname = "0";
    info.userAccount = "1";
    view->updateVideoWaterMarkInfo(info);
    view->showVideoWaterMarkWgtByConf();
    QWidget *mark = window.videoWaterMark();
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mark->isVisible(); }, 30000));
    const QImage after = capture(&window, "watermark-video");
    ASSERT_EQ(before.size(), after.size());

    const qreal ratio = after.devicePixelRatio();
    // Widget coordinates are logical and the grab is in device pixels, hence the ratio. At ratio 2
    // a mark at (0, 40) of 1280 x 600 covers 2560 x 1200 pixels from (0, 80).
    const QRect area(mark->mapTo(&window, QPoint(0, 0)) * ratio, mark->size() * ratio);
    ASSERT_FALSE(area.isEmpty());
    // Pixels that stayed equal are skipped, so the lighter count is a part of the inside count.
    // For an area of 1280 x 600 more than 768000 / 200 = 3840 pixels have to change.
    int changedInside = 0, lighterInside = 0, changedOutside = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const QRgb was = before.pixel(x, y);
            const QRgb now = after.pixel(x, y);
            if (was == now)
                continue;
            if (area.contains(x, y)) {
                ++changedInside;
                if (qGray(now) > qGray(was))
                    ++lighterInside;
            } else {
                ++changedOutside;
            }
        }
    }
    // Six lines of repeated text cross the page.
    EXPECT_GT(changedInside, area.width() * area.height() / 200) << "no watermark text drawn";
    // More than half, not all, of the changed pixels must be lighter, which leaves room for text
    // edges that come out darker.
    EXPECT_GT(lighterInside, changedInside / 2) << "the text is not lighter than the page";
    EXPECT_EQ(changedOutside, 0) << "the watermark drew outside its rectangle";
    // The name is the one from loginInfo, "Ada Lovelace", not the "Ada" that localUser gives.
    // Sixteen spaces follow each part, the last one included, so repeated copies of the text stay
    // apart.
    EXPECT_EQ(window.videoWaterMarkText(),
              QStringLiteral("Ada Lovelace") + QString(16, QLatin1Char(' ')) +
                  QStringLiteral("ada01") + QString(16, QLatin1Char(' ')));
}
