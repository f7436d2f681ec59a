// Sharing as Jolvern wires it: a screen chosen in the chooser is asked of
// the call server, and so is its stop.
#include "meetingui/sharing/tests/ShareMeeting.h"

using sharetests::ShareMeeting;

TEST(ShareWiring, AChosenScreenReachesTheCallServerAndSoDoesItsStop)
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
    m.share.slot_stopScreenShare();
    EXPECT_TRUE(m.mc->waitFor("IndAssistVideoClose", 1, std::chrono::seconds(30)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m.sharing(); }, 30000));
    EXPECT_TRUE(m.leave());
}
