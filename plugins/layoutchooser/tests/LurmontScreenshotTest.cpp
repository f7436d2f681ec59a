// The layout page and its change window on a real X display (Xvfb at
// 1920x1080, or wider for display ratio 1.5) with a pinned CJK font: sizes,
// the chosen tab, the switch and the thumbnails. Each capture is also
// written as a PNG into $QUENLOR_SCREENSHOT_DIR when set.
#include "plugins/layoutchooser/MeetLayoutWidget.h"
#include "plugins/layoutchooser/ModelLayout.h"
#include "plugins/layoutchooser/RItemLayoutWidget.h"
#include "plugins/layoutchooser/changeLayoutPage.h"
#include "testsupport/GtestWait.h"

#include "platform/corelib/RApp.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QImage capture(QWidget *widget, const QString &name)
{
    // grab() renders the widget and its children into a pixmap, so other windows on the display
    // cannot cover the picture. The result of saving is not checked: a folder that cannot be
    // written costs the PNG, not the test.
    const QImage image = widget->grab().toImage();
    const QByteArray dir = qgetenv("QUENLOR_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png")));
    return image;
}

QColor colourAt(const QImage &image, QWidget *root, QWidget *child, QPoint at)
{
    // mapTo gives the point in the root's logical coordinates, while the grabbed image is in
    // device pixels, hence the factor.
    return image.pixelColor(child->mapTo(root, at) * image.devicePixelRatio());
}

bool near(const QColor &a, const QColor &b, int tolerance = 12)
{
    // Each channel is compared by itself and alpha is ignored. With the default of 12, a red of 96
    // matches 108 but not 109.
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

TEST(LurmontScreens, TheLayoutPageAndItsChangeWindow)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // A screen 1920 wide must be exactly 1080 high; a wider one may have any height and selects
    // the 1.5 sizes.
    ASSERT_TRUE(screen == QSize(1920, 1080) || screen.width() > 1920)
        << "run under scripts/start-xvfb.sh";
    const bool wide = screen.width() > 1920;
    // The temporary folder stands in for the program's folder. The variable, the translation and
    // the settings must be in place before the page is constructed, because its constructor reads
    // them once.
    QTemporaryDir dir;
    ::setenv(Zq::RApp::appDirEnvName(), dir.path().toUtf8().constData(), 1);
    QDir().mkpath(dir.filePath("translations"));
    ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) +
                                QStringLiteral("/translations/layout.zh_CN.qm"),
                            dir.filePath("translations/layout.zh_CN.qm")));
    {
        // The inner scope matters: QSettings writes its file at the latest when it is destroyed,
        // so the language is on disk before the page looks for it.
        QSettings ini(dir.filePath("config/davevo.ini"), QSettings::IniFormat);
        ini.setValue("Language/currentLanguage", "zh_CN");
    }
    MeetLayoutWidget page(nullptr);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, ::testsupport::kWaitLimitMs));
    // The wide sizes are the normal ones times 1.5: 560 becomes 840 and 440 becomes 660.
    EXPECT_EQ(page.size(), wide ? QSize(840, 660) : QSize(560, 440));
    auto *sync = page.findChild<QPushButton *>(QStringLiteral("sysc_pushButton"));
    auto *host = page.findChild<QPushButton *>(QStringLiteral("host_pushButton"));
    ASSERT_TRUE(sync && host);
    EXPECT_EQ(sync->text(), QString::fromUtf8("同步布局"));
    EXPECT_EQ(sync->size(), wide ? QSize(150, 42) : QSize(100, 28));
    const QImage shot =
        capture(&page, QStringLiteral("layout-page-%1").arg(wide ? "hd" : "normal"));
    // The chosen tab is white on the blue strip, the other blue.
    EXPECT_TRUE(near(colourAt(shot, &page, sync, QPoint(4, sync->height() - 3)), Qt::white));
    // Both samples are taken at the lower left, 4 pixels in and 3 above the bottom edge, to hit
    // the tab's background and not its text.
    EXPECT_TRUE(
        near(colourAt(shot, &page, host, QPoint(4, host->height() - 3)), QColor(96, 144, 255)));

    changeLayoutPage *window = page.changePage();
    // Shown directly and not through slot_showchangeLayout, which would minimise the page as well.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, ::testsupport::kWaitLimitMs));
    EXPECT_EQ(window->size(), wide ? QSize(840, 660) : QSize(560, 440));
    // One card for each template of initLayouts. The grid's items keep the order in which they
    // were added, so index 4 is the fifth card, the first one on the second row.
    ASSERT_EQ(window->grid()->count(), 5);
    auto *first = qobject_cast<ModelLayout *>(window->grid()->itemAt(0)->widget());
    auto *second = qobject_cast<ModelLayout *>(window->grid()->itemAt(1)->widget());
    auto *fifth = qobject_cast<ModelLayout *>(window->grid()->itemAt(4)->widget());
    ASSERT_TRUE(first && second && fifth);
    EXPECT_EQ(first->y(), second->y()) << "four to a row";
    EXPECT_GT(fifth->y(), first->y());
    EXPECT_EQ(fifth->x(), first->x());
    const QImage change =
        capture(window, QStringLiteral("layout-change-%1").arg(wide ? "hd" : "normal"));
    auto *item = first->findChild<RItemLayoutWidget *>();
    ASSERT_NE(item, nullptr);
    // The first template has a single tile, so its centre must show the grey that setItemLayout
    // gives the buttons.
    QPushButton *pane = item->paneButtons().at(0);
    EXPECT_TRUE(near(colourAt(change, window, pane, QPoint(pane->width() / 2, pane->height() / 2)),
                     QColor(222, 225, 230)));
    ::unsetenv(Zq::RApp::appDirEnvName());
}

int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::Widgets;
    options.beforeApp = [](const QString &folder) {
        // "Microsoft YaHei" is the name the style sheets ask for: alias it to
        // the CJK font this machine has, so the texts and sizes are stable.
        const QString conf = QDir(folder).filePath(QStringLiteral("fonts.conf"));
        QFile file(conf);
        // If the file cannot be written, FONTCONFIG_FILE is left alone and the machine's own font
        // setup applies. The variable is set after closing, when the content is complete, and must
        // be there before fontconfig first loads its configuration.
        if (file.open(QIODevice::WriteOnly)) {
            // The system's configuration is included first, so its font folders are still known.
            // Of the preferred families, the first one installed is used.
            file.write(
                "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
                "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
                "<alias binding=\"same\"><family>Microsoft YaHei</family>"
                "<prefer><family>WenQuanYi Micro Hei</family><family>Noto Sans CJK "
                "SC</family></prefer>"
                "</alias></fontconfig>");
            file.close();
            qputenv("FONTCONFIG_FILE", conf.toLocal8Bit());
        }
        // A scale factor inherited from the shell would change the pixel sizes that the test
        // compares.
        qunsetenv("QT_SCALE_FACTOR");
    };
    return testsupport::runTests(argc, argv, options);
}
