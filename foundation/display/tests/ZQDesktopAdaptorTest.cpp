#include "foundation/display/ZQDesktopAdaptor.h"
#include "foundation/display/RFileSystemWatcher.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

TEST(ZQDesktopAdaptor, RatiosAndTheLiveDesktop)
{
    double x = 0, y = 0;
    ZQDesktopAdaptor::getRation(QSize(3840, 1080), x, y);
    EXPECT_DOUBLE_EQ(x, 2.0);
    EXPECT_DOUBLE_EQ(y, 1.0);

    const QSize desktop = QGuiApplication::primaryScreen()->virtualGeometry().size();
    ZQDesktopAdaptor::getRation(x, y);
    EXPECT_DOUBLE_EQ(x, desktop.width() / 1920.0);
    EXPECT_GT(ZQDesktopAdaptor::getDpiRation(), 0.0);
    int w = 400, h = 300;
    ZQDesktopAdaptor::getNewSize(w, h);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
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
    QSignalSpy spy(RFileSystemWatcher::instance(), &QFileSystemWatcher::fileChanged);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("b=2\n");
    f.close();
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(spy.at(0).at(0).toString(), path);
    RFileSystemWatcher::instance()->removePath(path);
}
