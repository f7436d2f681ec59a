// A share's life in the loopback meeting beyond its own stop: the call
// server ending our share takes the bars away.
#include "meetingui/sharewindow/PelmarkShareBarWidget.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "meetingui/sharing/tests/ShareMeeting.h"

#include <cstdint>

using IFOSTREL::LoopbackCommand;
using sharetests::ShareMeeting;

namespace {

// The conference the call server holds us in, as our own commands name it.
uint64_t conferenceOf(IFOSTREL::LoopbackFostrel &mc)
{
    for (const LoopbackCommand &c : mc.commands())
        if (c.confid != 0)
            return c.confid;
    return 0;
}

bool shareFirstScreen(ShareMeeting &m)
{
    m.share.slot_onApplyShare(1, false, false, QString(), 0,
                              QGuiApplication::screens().at(0)->name());
    return QTest::qWaitFor([&] { return m.sharing() && m.window.isShareing(); }, 30000);
}

} // namespace

TEST(ShareMeetingFlow, TheCallServerEndingOurShareTakesItsBarsAway)
{
    ShareMeeting m;
    ASSERT_TRUE(m.join());
    const uint64_t confid = conferenceOf(*m.mc);
    ASSERT_NE(confid, 0u);
    const int32_t own = m.mc->ownTermId();
    ASSERT_TRUE(shareFirstScreen(m));

    // The share closed for us (as when the chair stops it): our own
    // terminal is the one whose share went.
    m.mc->inject(
        [confid, own](IFOSTREL::IFostrelInfoSink &s) { s.OnIndAssistVideoOff(confid, own, own); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m.sharing(); }, 30000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m.window.isShareing(); }, 30000));
    EXPECT_FALSE(m.window.shareBar()->controlToolbar()->isVisible());

    // A share may start again afterwards.
    ASSERT_TRUE(shareFirstScreen(m));
    m.share.slot_stopScreenShare();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m.sharing(); }, 30000));
    EXPECT_TRUE(m.leave());
}
