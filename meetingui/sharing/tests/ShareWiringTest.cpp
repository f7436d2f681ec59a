// Sharing as Jolvern wires it: a screen chosen in the chooser is asked of
// the call server, and so are the share bar's pause and resume, and its stop.
#include "meetingui/sharewindow/PelmarkShareBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharewindow/PelmarkShareTopBarWidget.h"
#include "meetingui/sharing/tests/ShareMeeting.h"

#include <vector>

using IFOSTREL::LoopbackCommand;
using sharetests::ShareMeeting;

TEST(ShareWiring, AChosenScreenReachesTheCallServerAndSoDoItsPauseAndStop)
{
    ShareMeeting m;
    ASSERT_TRUE(m.join());

    // The first screen, as its tile in the chooser names it.
    m.share.slot_onApplyShare(1, false, false, QString(), 0,
                              QGuiApplication::screens().at(0)->name());
    ASSERT_TRUE(m.mc->waitFor("IndAssistVideoOpen", 1, std::chrono::seconds(30)));
    EXPECT_TRUE(m.mc->waitFor("ReqSendAssistantVideo", 1, std::chrono::seconds(30)));
    // The call server's answer makes the share a running one; its stop then
    // reaches the call server too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.sharing(); }, 30000));
    // The running share shows its bar on the shared screen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.window.isShareing(); }, 30000));
    EXPECT_EQ(m.window.shareType(), QGuiApplication::screens().at(0)->name());

    // The bar's pause and resume reach the call server.
    for (int i = 0; i < 2; ++i)
        Q_EMIT m.window.shareBar()->controlToolbar()->signal_buttonClicked(
            Zq::RDaveVOView::PelmarkShareControlBar::ePauseShare);
    ASSERT_TRUE(m.mc->waitFor("IndConfStatusToMC", 2, std::chrono::seconds(30)));
    std::vector<int64_t> paused;
    for (const LoopbackCommand &c : m.mc->commands())
        if (c.name == "IndConfStatusToMC")
            paused.push_back(c.num("isPauseSendDualVideo"));
    EXPECT_EQ(paused, (std::vector<int64_t>{1, 0}));
    EXPECT_EQ(m.window.pauseState(), Zq::RDaveVOView::PelmarkShareWindow::eResumedByUser);
    m.share.slot_stopScreenShare();
    EXPECT_TRUE(m.mc->waitFor("IndAssistVideoClose", 1, std::chrono::seconds(30)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m.sharing(); }, 30000));
    EXPECT_FALSE(m.window.isShareing());

    // Shared again and stopped from the bar's own stop button.
    m.share.slot_onApplyShare(1, false, false, QString(), 0,
                              QGuiApplication::screens().at(0)->name());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.sharing() && m.window.isShareing(); }, 30000));
    m.window.shareBar()->topBar()->emitStopShare();
    EXPECT_TRUE(m.mc->waitFor("IndAssistVideoClose", 2, std::chrono::seconds(30)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m.sharing(); }, 30000));
    EXPECT_FALSE(m.window.isShareing());
    EXPECT_TRUE(m.leave());
}
