#include "screencapture/PelmarkCaptureV2.h"
#include "screencapture/WindowCapturerComposite.h"
#include "testsupport/GtestWait.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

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

// The newest frame, kept by the capture thread that delivers it and read by
// the test's thread, with the thread it came on.
class Latest
{
public:
    void set(const QImage &image)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_image = image.copy();
        m_thread = QThread::currentThread();
    }
    QImage image() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_image;
    }
    QThread *thread() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_thread;
    }

private:
    mutable std::mutex m_mutex;
    QImage m_image;
    QThread *m_thread = nullptr;
};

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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));

    Zq::PelmarkCaptureV2 capture;
    QSignalSpy frames(&capture, &Zq::PelmarkCaptureV2::signal_getCaptrueImage);
    Latest latest;
    QObject::connect(&capture, &Zq::PelmarkCaptureV2::signal_getCaptrueImage,
                     [&latest](const QImage &image) { latest.set(image); });
    ASSERT_TRUE(capture.startCapture(0, false));
    // Other tests may show windows on the same display meanwhile: ours is
    // raised and frames are taken until it shows.
    auto matches = [&latest] {
        const QImage last = latest.image();
        if (last.isNull())
            return false;
        for (int q = 0; q < 4; ++q)
            if (last.pixelColor(centre(q, last.width(), last.height())).rgb() != kColours[q].rgb())
                return false;
        return true;
    };
    for (int i = 0; i < 50 && !matches(); ++i) {
        window.raise();
        ASSERT_TRUE(frames.wait(30000));
    }
    // Read and handed over on the capture thread, never on this (the GUI)
    // thread.
    EXPECT_NE(latest.thread(), QThread::currentThread());
    EXPECT_NE(latest.thread(), nullptr);
    const QImage last = latest.image();
    ASSERT_FALSE(last.isNull());
    EXPECT_EQ(last.size(), QApplication::primaryScreen()->size());
    EXPECT_NE(last.pixelColor(last.width() / 2 - 1, last.height() / 2 - 1), QColor(Qt::black));
    for (int q = 0; q < 4; ++q) {
        const QPoint at = centre(q, last.width(), last.height());
        EXPECT_EQ(last.pixelColor(at).rgb(), kColours[q].rgb()) << "quadrant " << q;
    }
    capture.stopCapture(false);
}

namespace {

// The shared-memory segments this process has attached (each a mapping of
// /proc/self/maps named /SYSV...).
int sharedSegments()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    return maps.readAll().count("/SYSV");
}

} // namespace

// A screen share that stops keeps nothing of its frames: the grab's shared
// segment (a screen's size) goes with the stop, and a new start reads the
// screen again.
TEST_F(CaptureDisplay, AStoppedScreenShareKeepsNoSharedSegment)
{
    Zq::PelmarkCaptureV2 capture;
    QSignalSpy frames(&capture, &Zq::PelmarkCaptureV2::signal_getCaptrueImage);
    const int before = sharedSegments();
    ASSERT_GE(before, 0);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        frames.clear();
        ASSERT_TRUE(capture.startCapture(0, false));
        ASSERT_TRUE(frames.wait(30000));
        EXPECT_GT(sharedSegments(), before) << "frames come through shared memory";
        capture.stopCapture(false);
        // Let go of on the capture thread, after a frame under way.
        EXPECT_TRUE(QTest::qWaitFor([&] { return sharedSegments() == before; },
                                    ::testsupport::kWaitLimitMs));
    }
}

// A window half covered by another, shared alone: the capture reads the
// window's own picture, so the covered half shows its colours, not the cover's.
TEST_F(CaptureDisplay, ACoveredWindowIsCapturedWithItsOwnColours)
{
    Quadrants window;
    window.setGeometry(40, 40, 400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    QWidget cover;
    cover.setWindowFlags(Qt::FramelessWindowHint);
    QPalette p;
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    cover.setPalette(p);
    cover.setAutoFillBackground(true);
    cover.setGeometry(240, 20, 300, 340); // the right half and more
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover, ::testsupport::kWaitLimitMs));

    Zq::PelmarkCaptureV2 capture;
    Latest latest;
    QObject::connect(&capture, &Zq::PelmarkCaptureV2::signal_getCaptrueImage_v2,
                     [&latest](void *data, int w, int h, int size) {
                         if (size == w * h * 4)
                             latest.set(QImage(static_cast<const uchar *>(data), w, h, w * 4,
                                               QImage::Format_RGB32));
                     });
    QSignalSpy frames(&capture, &Zq::PelmarkCaptureV2::signal_getCaptrueImage_v2);
    QSignalSpy failed(&capture, &Zq::PelmarkCaptureV2::signal_captrueFailer);
    ASSERT_TRUE(capture.startCaptureForWindow(reinterpret_cast<HWND>(window.winId())));
    // Redirecting the window asks it to paint itself again; frames before
    // that repaint may still be blank, so wait for frames until it shows.
    auto matches = [&latest] {
        const QImage last = latest.image();
        if (last.size() != QSize(400, 300))
            return false;
        for (int q = 0; q < 4; ++q)
            if (last.pixelColor(centre(q, 400, 300)).rgb() != kColours[q].rgb())
                return false;
        return true;
    };
    for (int i = 0; i < 100 && !matches(); ++i)
        ASSERT_TRUE(frames.wait(30000));
    EXPECT_NE(latest.thread(), QThread::currentThread());
    const QImage last = latest.image();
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), ::testsupport::kWaitLimitMs));
    Zq::PelmarkCaptureV2 capture;
    QSignalSpy frames(&capture, &Zq::PelmarkCaptureV2::signal_getCaptrueImage_v2);
    QSignalSpy failed(&capture, &Zq::PelmarkCaptureV2::signal_captrueFailer);
    ASSERT_TRUE(capture.startCaptureForWindow(reinterpret_cast<HWND>(window->winId())));
    ASSERT_TRUE(frames.wait(30000));
    EXPECT_TRUE(capture.isFollowingWindowEvents());
    window.reset(); // destroys the X window
    ASSERT_TRUE(failed.wait(30000));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_FALSE(capture.isFollowingWindowEvents());
    EXPECT_EQ(capture.timerInterval(), -1);
}

// The desktop says which window is at the front, as a window manager would.
void bringToFront(WId window)
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const char name[] = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    const auto id = xcb_window_t(window);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, atom->atom, XCB_ATOM_WINDOW, 32, 1, &id);
    std::free(atom);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
}

// A presentation's editor is shared; its slide show comes to the front and
// the share follows it; the show ends (its window hides) and the share
// returns to the editor. Real window events of the display drive it.
TEST_F(CaptureDisplay, TheShareFollowsASlideShowAndBack)
{
    Quadrants editor;
    editor.setWindowTitle("Deck - PowerPoint");
    editor.setGeometry(0, 0, 200, 100);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor, ::testsupport::kWaitLimitMs));
    Quadrants show;
    show.setWindowTitle(QString::fromUtf8("PowerPoint 幻灯片放映 - Deck"));
    show.setGeometry(0, 200, 300, 200);
    show.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&show, ::testsupport::kWaitLimitMs));

    Zq::PelmarkCaptureV2 capture;
    std::vector<int> pauses;
    capture.setSingleShot([&pauses, &capture](int ms, std::function<void()> then) {
        pauses.push_back(ms);
        QTimer::singleShot(0, &capture, std::move(then));
    });
    QSignalSpy changes(&capture, &Zq::PelmarkCaptureV2::signal_ApplyHandelChange);
    QSignalSpy failed(&capture, &Zq::PelmarkCaptureV2::signal_captrueFailer);
    ASSERT_TRUE(capture.startCaptureForWindow(reinterpret_cast<HWND>(editor.winId())));
    ASSERT_EQ(changes.count(), 1);

    bringToFront(show.winId());
    ASSERT_TRUE(changes.wait(30000));
    EXPECT_EQ(changes.last().at(0).toLongLong(), qint64(show.winId()));
    EXPECT_EQ(capture.followedWindow(), quint64(show.winId()));
    EXPECT_EQ(capture.lastApplyWindow(), quint64(editor.winId()));

    show.hide();
    ASSERT_TRUE(changes.wait(30000));
    EXPECT_EQ(changes.last().at(0).toLongLong(), qint64(editor.winId()));
    EXPECT_EQ(capture.followedWindow(), quint64(editor.winId()));
    EXPECT_EQ(pauses, (std::vector<int>{700, 700}));
    EXPECT_EQ(failed.count(), 0);
    capture.stopCapture(false);
}

} // namespace
