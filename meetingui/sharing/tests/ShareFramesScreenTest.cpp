// A running share on the X display: the chosen screen is captured whole
// and its frames reach a simulated peer until the share stops.
#include "meetingui/sharing/tests/ShareMeeting.h"
#include "platform/mediasdk/EmvarinLoopback.h"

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
