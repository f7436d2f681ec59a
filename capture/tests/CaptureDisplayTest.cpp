/*
 * Covers the primary screen with a window of one known colour, starts a capture and checks the
 * size and centre pixel of the last frame received.
 */
#include "capture/PelmarkCaptureV2.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The real chain on an X display: the Windows-only back-ends report
// themselves unavailable and the shared-memory grab delivers the screen.
TEST(CaptureDisplay, AScreenIsSharedPastTheUnavailableBackends)
{
    QTemporaryDir appDir;
    QDir(appDir.path()).mkpath("config");
    qputenv("QUENLOR_APP_DIR", appDir.path().toUtf8());

    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    QPalette p;
    p.setColor(QPalette::Window, QColor(200, 40, 30));
    window.setPalette(p);
    window.setAutoFillBackground(true);
    window.setGeometry(QApplication::primaryScreen()->geometry());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    Zq::PelmarkCaptureV2 capture;
    QSignalSpy frames(&capture, &Zq::PelmarkCaptureV2::signal_getCaptrueImage);
    QImage last;
    // copy() gives `last` pixels of its own, so it does not depend on the buffer behind the
    // emitted image after the handler returns.
    QObject::connect(&capture, &Zq::PelmarkCaptureV2::signal_getCaptrueImage,
                     [&last](const QImage &image) { last = image.copy(); });
    ASSERT_TRUE(capture.startCapture(0, false));
    // Waiting runs the event loop, which timer-driven capture needs; only a frame emitted after
    // this call begins ends the wait.
    ASSERT_TRUE(frames.wait(10000));
    ASSERT_FALSE(last.isNull());
    const QSize screen = QApplication::primaryScreen()->size();
    // Capture rectangles are in device pixels, QScreen::size() in device-independent ones; they
    // agree at a scale factor of 1.
    EXPECT_EQ(last.size(), screen);
    const QColor centre = last.pixelColor(last.width() / 2, last.height() / 2);
    EXPECT_NE(centre, QColor(Qt::black));
    EXPECT_EQ(centre.red(), 200);
    EXPECT_EQ(centre.green(), 40);
    EXPECT_EQ(centre.blue(), 30);
    capture.stopCapture(false);
}

} // namespace
