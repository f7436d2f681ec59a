// The player window on a real X display (Xvfb with Mesa) with the real
// media stand-in and SDL's disk driver: a list of two generated files
// plays both to their ends in order, pictures reach the screen, and the
// recording of the output carries the beeps. The capture is written into
// $QUENLOR_SCREENSHOT_DIR when set.
#include "programs/player/MediaPlayerWidget.h"
#include "programs/player/PlayerSkin.h"
#include "programs/player/RMediaListPlayer.h"
#include "programs/player/RMediaPlayer.h"
#include "programs/player/RPlayerRenderCallback.h"
#include "testsupport/GtestWait.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

namespace {

QString makeMedia(const QTemporaryDir &dir, const QString &name, const QStringList &options)
{
    const QString path = dir.filePath(name);
    QProcess gen;
    gen.start(qEnvironmentVariable("QUENLOR_TEST_BIN") + "/mediagen", QStringList{path} + options);
    EXPECT_TRUE(gen.waitForFinished(60000));
    EXPECT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
    return path;
}

// A picture with its index blocks: bright and dark spots both (a flash is
// bright all over, the empty stream one colour).
bool showsPicture(QWidget *video)
{
    const QImage image = video->grab().toImage();
    bool bright = false;
    bool dark = false;
    // Inside the stream's edges.
    for (int y = 10; y < image.height() - 10; y += 4) {
        for (int x = 10; x < image.width() - 10; x += 4) {
            const int gray = qGray(image.pixel(x, y));
            bright = bright || gray > 200;
            dark = dark || gray < 60;
        }
    }
    return bright && dark;
}

TEST(IrvastaScreen, PlaysAListOfTwoWithPictureAndSound)
{
    QTemporaryDir dir;
    const QString recording = dir.filePath("output.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(recording));
    const QString first = makeMedia(dir, "first.mp4", {"--seconds", "2", "--size", "320x180"});
    const QString second = makeMedia(dir, "second.mp4", {"--seconds", "1", "--size", "640x360"});

    applyPlayerSkin();
    MediaPlayerWidget w;
    QSignalSpy next(w.listPlayer(), &RMediaListPlayer::signal_tryPlayNext);
    QSignalSpy finished(w.listPlayer(), &RMediaListPlayer::signal_PlayFinish);
    w.setPlayList({first, second});
    w.setListName("screen");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, ::testsupport::kWaitLimitMs));
    EXPECT_EQ(w.size(), QSize(1000, 662));
    QWidget *video = w.findChild<QWidget *>("playWidget");
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return showsPicture(video); }, 30000));
    const QImage capture = w.grab().toImage();
    const QByteArray shots = qgetenv("QUENLOR_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        capture.save(QDir(QString::fromLocal8Bit(shots)).filePath("irvasta-playing.png"));
    // Progress reaches the time labels (2 s: "00:00:02").
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return w.findChild<QLabel *>("labelTotalTime")->text() == "00:00:02"; }, 30000));

    ASSERT_TRUE(QTest::qWaitFor([&] { return next.count() == 1; }, 30000));
    EXPECT_EQ(w.listPlayer()->currentIndex(), 1);
    // The second item opens beside the GUI thread.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.player()->videoWidth() == 640; }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 30000));
    EXPECT_EQ(w.listPlayer()->currentIndex(), 1);
    EXPECT_FALSE(w.findChild<QPushButton *>("btnPlay")->isHidden());
    w.stop();

    // SDL's disk driver wrote what was played: 48 kHz-ish s16 with beeps.
    QFile raw(recording);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    ASSERT_GT(bytes.size(), 48000);
    const auto *samples = reinterpret_cast<const int16_t *>(bytes.constData());
    int peak = 0;
    for (int i = 0; i < bytes.size() / 2; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    EXPECT_GT(peak, 8000);
}

// Between the engine and the window: counts the pictures that came with the
// media library's keeper, and hands every one on to the window as it came.
class KeptTap : public RPlayerRenderCallback
{
public:
    explicit KeptTap(MediaPlayerWidget &window)
        : m_window(window)
    {}
    int renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                    int width, int height) override
    {
        return m_window.renderFrame(y, u, v, width, height);
    }
    int renderKeptFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                        int width, int height, const std::shared_ptr<const void> &keep) override
    {
        if (keep)
            kept.fetch_add(1);
        return m_window.renderKeptFrame(y, u, v, width, height, keep);
    }
    std::atomic<int> kept{0};

private:
    MediaPlayerWidget &m_window;
};

// Pictures painted from the decoder's own planes (no copy on the way) reach
// the screen. The capture is irvasta-kept-picture.png.
TEST(IrvastaScreen, PicturesPaintedFromTheDecodersPlanesReachTheScreen)
{
    QTemporaryDir dir;
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(dir.filePath("output.raw")));
    const QString file = makeMedia(dir, "kept.mp4", {"--seconds", "2", "--size", "640x360"});

    applyPlayerSkin();
    MediaPlayerWidget w;
    KeptTap tap(w);
    w.listPlayer()->setRenderCallback(&tap);
    w.setPlayList({file});
    w.setListName("screen");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, ::testsupport::kWaitLimitMs));
    QWidget *video = w.findChild<QWidget *>("playWidget");
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tap.kept.load() >= 5 && showsPicture(video); }, 30000))
        << tap.kept.load() << " kept pictures";
    const QByteArray shots = qgetenv("QUENLOR_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        w.grab().toImage().save(
            QDir(QString::fromLocal8Bit(shots)).filePath("irvasta-kept-picture.png"));
    w.listPlayer()->setRenderCallback(&w);
    w.stop();
}

} // namespace
