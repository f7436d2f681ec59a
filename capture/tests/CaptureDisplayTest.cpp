#include "capture/PelmarkCaptureV2.h"
#include "capture/WindowCapturerComposite.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QColor kColours[4] = {QColor(200, 40, 30), QColor(30, 180, 60), QColor(40, 60, 210),
                            QColor(230, 220, 40)};

// A frameless window painted in four quadrants of known colours.
class Quadrants : public QWidget
{
public:
    Quadrants() { setWindowFlags(Qt::FramelessWindowHint); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const int w = width() / 2, h = height() / 2;
        p.fillRect(0, 0, w, h, kColours[0]);
        p.fillRect(w, 0, width() - w, h, kColours[1]);
        p.fillRect(0, h, w, height() - h, kColours[2]);
        p.fillRect(w, h, width() - w, height() - h, kColours[3]);
    }
};

// The centres of the four quadrants of a w x h picture.
QPoint centre(int quadrant, int w, int h)
{
    return QPoint((quadrant % 2) * w / 2 + w / 4, (quadrant / 2) * h / 2 + h / 4);
}

class CaptureDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(appDir.path()).mkpath("config");
        qputenv("QUENLOR_APP_DIR", appDir.path().toUtf8());
    }
    QTemporaryDir appDir;
};

// The real chain on an X display: the Windows-only back-ends report
// themselves unavailable and the shared-memory grab delivers the screen.
TEST_F(CaptureDisplay, AScreenIsSharedPastTheUnavailableBackends)
{
    Quadrants window;
    const QRect screen = QApplication::primaryScreen()->geometry();
    window.setGeometry(screen);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    Zq::PelmarkCaptureV2 capture;
    QSignalSpy frames(&capture, &Zq::PelmarkCaptureV2::signal_getCaptrueImage);
    QImage last;
    QObject::connect(&capture, &Zq::PelmarkCaptureV2::signal_getCaptrueImage,
                     [&last](const QImage &image) { last = image.copy(); });
    ASSERT_TRUE(capture.startCapture(0, false));
    ASSERT_TRUE(frames.wait(10000));
    ASSERT_FALSE(last.isNull());
    EXPECT_EQ(last.size(), QApplication::primaryScreen()->size());
    EXPECT_NE(last.pixelColor(last.width() / 2 - 1, last.height() / 2 - 1), QColor(Qt::black));
    for (int q = 0; q < 4; ++q) {
        const QPoint at = centre(q, last.width(), last.height());
        EXPECT_EQ(last.pixelColor(at).rgb(), kColours[q].rgb()) << "quadrant " << q;
    }
    capture.stopCapture(false);
}

// A window half covered by another, shared alone: the capture reads the
// window's own picture, so the covered half shows its colours, not the cover's.
TEST_F(CaptureDisplay, ACoveredWindowIsCapturedWithItsOwnColours)
{
    Quadrants window;
    window.setGeometry(40, 40, 400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget cover;
    cover.setWindowFlags(Qt::FramelessWindowHint);
    QPalette p;
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    cover.setPalette(p);
    cover.setAutoFillBackground(true);
    cover.setGeometry(240, 20, 300, 340); // the right half and more
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));

    Zq::PelmarkCaptureV2 capture;
    QImage last;
    QObject::connect(&capture, &Zq::PelmarkCaptureV2::signal_getCaptrueImage_v2,
                     [&last](void *data, int w, int h, int size) {
                         if (size == w * h * 4)
                             last = QImage(static_cast<const uchar *>(data), w, h, w * 4,
                                           QImage::Format_RGB32)
                                        .copy();
                     });
    QSignalSpy frames(&capture, &Zq::PelmarkCaptureV2::signal_getCaptrueImage_v2);
    QSignalSpy failed(&capture, &Zq::PelmarkCaptureV2::signal_captrueFailer);
    ASSERT_TRUE(capture.startCaptureForWindow(reinterpret_cast<HWND>(window.winId())));
    // Redirecting the window asks it to paint itself again; frames before
    // that repaint may still be blank, so wait for frames until it shows.
    auto matches = [&last] {
        if (last.size() != QSize(400, 300))
            return false;
        for (int q = 0; q < 4; ++q)
            if (last.pixelColor(centre(q, 400, 300)).rgb() != kColours[q].rgb())
                return false;
        return true;
    };
    for (int i = 0; i < 100 && !matches(); ++i)
        ASSERT_TRUE(frames.wait(10000));
    ASSERT_EQ(last.size(), QSize(400, 300));
    for (int q = 0; q < 4; ++q)
        EXPECT_EQ(last.pixelColor(centre(q, 400, 300)).rgb(), kColours[q].rgb())
            << "quadrant " << q;
    EXPECT_EQ(failed.count(), 0);
    capture.stopCapture(false);
}

// The window capture ends in a failure only when the window is gone.
TEST_F(CaptureDisplay, AGoneWindowEndsTheWindowShare)
{
    auto window = std::make_unique<Quadrants>();
    window->setGeometry(10, 10, 120, 80);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Zq::PelmarkCaptureV2 capture;
    QSignalSpy frames(&capture, &Zq::PelmarkCaptureV2::signal_getCaptrueImage_v2);
    QSignalSpy failed(&capture, &Zq::PelmarkCaptureV2::signal_captrueFailer);
    ASSERT_TRUE(capture.startCaptureForWindow(reinterpret_cast<HWND>(window->winId())));
    ASSERT_TRUE(frames.wait(10000));
    EXPECT_TRUE(capture.isFollowingWindowEvents());
    window.reset(); // destroys the X window
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(capture.isFollowingWindowEvents());
    EXPECT_EQ(capture.timerInterval(), -1);
}

} // namespace
