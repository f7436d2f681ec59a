/*
 * Checks the scaling arithmetic of ZQDesktopAdaptor and the change signal of RFileSystemWatcher.
 * Fixed desktop sizes and densities are tried first, then the forms without a desktop argument are
 * compared with values taken from the primary screen. Both the screen and the file notifications
 * need a QGuiApplication to exist before the tests run.
 */
#include "foundation/display/ZQDesktopAdaptor.h"
#include "foundation/display/RFileSystemWatcher.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Both sides are scaled by one factor, the smaller of the two desktop ratios. For 1366 x 768, 768
// / 1080 = 0.711 is below 1366 / 1920, so 1920 x 1080 becomes 1365 x 768. The density counts in
// whole steps of 72: 96 dpi gives 1 and 144 dpi gives 2.
TEST(ZQDesktopAdaptor, NewSizeTable)
{
    struct Case
    {
        QSize desktop;
        int dpi;
        QSize in, out;
    } cases[] = {
        {{1920, 1080}, 96, {800, 600}, {800, 600}},
        {{3840, 2160}, 96, {800, 600}, {1600, 1200}},
        {{1920, 1080}, 144, {800, 600}, {1600, 1200}},
        {{1366, 768}, 96, {1920, 1080}, {1365, 768}},
        // A low or bogus density never shrinks a size below its fitted value.
        {{1920, 1080}, 60, {800, 600}, {800, 600}},
        {{1920, 1080}, 0, {800, 600}, {800, 600}},
    };
    for (const Case &c : cases) {
        int w = c.in.width();
        int h = c.in.height();
        ZQDesktopAdaptor::getNewSize(w, h, c.desktop, c.dpi);
        EXPECT_EQ(QSize(w, h), c.out)
            << c.desktop.width() << "x" << c.desktop.height() << "@" << c.dpi;
    }
}

// The live forms read the primary screen: the whole virtual desktop and its
// physical density, worked out here from the screen itself.
TEST(ZQDesktopAdaptor, RatiosAndTheLiveDesktop)
{
    double x = 0, y = 0;
    ZQDesktopAdaptor::getRation(QSize(3840, 1080), x, y);
    EXPECT_DOUBLE_EQ(x, 2.0);
    EXPECT_DOUBLE_EQ(y, 1.0);

    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QSize desktop = screen->virtualGeometry().size();
    // Cut to a whole number, because the density overload takes an int and the ratio below is
    // compared with that value.
    const int dpi = int(screen->physicalDotsPerInchX());
    ZQDesktopAdaptor::getRation(x, y);
    EXPECT_DOUBLE_EQ(x, desktop.width() / 1920.0);
    EXPECT_DOUBLE_EQ(y, desktop.height() / 1080.0);
    EXPECT_DOUBLE_EQ(ZQDesktopAdaptor::getDpiRation(), dpi > 0 ? 72.0 / dpi : 1.0);
    for (const QSize designed : {QSize(400, 300), QSize(1920, 1080), QSize(1, 1)}) {
        int w = designed.width(), h = designed.height();
        ZQDesktopAdaptor::getNewSize(w, h);
        int ew = designed.width(), eh = designed.height();
        ZQDesktopAdaptor::getNewSize(ew, eh, desktop, dpi);
        EXPECT_EQ(QSize(w, h), QSize(ew, eh)) << designed.width() << "x" << designed.height();
    }
    EXPECT_EQ(ZQDesktopAdaptor::instance(), ZQDesktopAdaptor::instance());
}

TEST(RFileSystemWatcher, OneWatcherReportsChanges)
{
    ASSERT_EQ(RFileSystemWatcher::instance(), RFileSystemWatcher::instance());
    QTemporaryDir dir;
    const QString path = dir.filePath("davevo.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a=1\n");
    f.close();
    RFileSystemWatcher::instance()->addPath(path);
    // Created after the first write and before the append, so the change it waits for is the
    // append.
    QSignalSpy spy(RFileSystemWatcher::instance(), &QFileSystemWatcher::fileChanged);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("b=2\n");
    f.close();
    ASSERT_TRUE(spy.wait(30000));
    EXPECT_EQ(spy.at(0).at(0).toString(), path);
    // The watcher is shared by the whole process, so the path is taken out before the temporary
    // directory goes.
    RFileSystemWatcher::instance()->removePath(path);
}
