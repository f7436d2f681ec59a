// A running share on the X display: the chosen screen is captured whole
// and its frames reach a simulated peer until the share stops, while the
// share bar and the frame show on that screen.
#include "meetingui/sharewindow/PelmarkShareBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharing/tests/ShareMeeting.h"
#include "platform/mediasdk/EmvarinLoopback.h"
#include "testsupport/GtestWait.h"

#include <QImage>
#include <QPixmap>

using sharetests::ShareMeeting;

TEST(ShareFramesOnScreen, TheSharedScreenReachesThePeerUntilTheStop)
{
    ShareMeeting m;
    ASSERT_TRUE(m.join());
    constexpr int kPeer = 9001;
    emvarin::addLoopbackPeer(kPeer);
    EXPECT_EQ(emvarin::screenFramesSentTo(kPeer), 0);

    QScreen *first = QGuiApplication::screens().at(0);
    m.share.slot_onApplyShare(1, false, false, QString(), 0, first->name());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.sharing(); }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([] { return emvarin::screenFramesSentTo(kPeer) >= 3; }, 30000));
    // Whole frames of the screen, four bytes a pixel.
    const QSize size = first->size() * first->devicePixelRatio();
    bool whole = false;
    for (const EmvRawVideoFrame &f : emvarin::frameRecords())
        whole = whole || (f.width == size.width() && f.height == size.height() &&
                          f.size0 == size.width() * size.height() * 4);
    EXPECT_TRUE(whole);
    // Meanwhile the floating bar and the green frame show on that screen.
    QWidget *control = m.window.shareBar()->controlToolbar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(control, ::testsupport::kWaitLimitMs));
    const QRect g = first->geometry();
    EXPECT_EQ(control->mapToGlobal(QPoint(0, 0)).y(), g.y());
    ASSERT_NE(m.window.frame(), nullptr);
    const QPoint edge(g.x() + 1, g.y() + g.height() / 2);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QColor c = first->grabWindow(0).toImage().pixelColor(edge);
            return qAbs(c.red() - 125) < 12 && qAbs(c.green() - 212) < 12 &&
                   qAbs(c.blue() - 60) < 12;
        },
        30000));

    // The stop ends the capture at once: nothing more reaches the peer, all
    // the way to the call server's close and the leave.
    m.share.slot_stopScreenShare();
    const int sent = emvarin::screenFramesSentTo(kPeer);
    EXPECT_TRUE(m.mc->waitFor("IndAssistVideoClose", 1, std::chrono::seconds(30)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m.sharing(); }, 30000));
    EXPECT_TRUE(m.leave());
    EXPECT_EQ(emvarin::screenFramesSentTo(kPeer), sent);
    emvarin::removeLoopbackPeer(kPeer);
}
