// The watch window and the play business offscreen: the time watched, the
// window's buttons, every kind of close, the details with the copied link,
// and a live replaced by the next.
#include "messages/RLiveOptionNew_t.h"
#include "platform/guikit/RLiveDetailWgt.h"
#include "plugins/live/player/RLivePlayBusiness.h"
#include "plugins/live/player/RLiveWatchPlayer.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Lives;

namespace {

std::string liveText(std::int64_t confId, const std::string &stream)
{
    slothjson::RLiveOptionNew_t l;
    l.confId = confId;
    l.isPublic = 1;
    l.subject = "Live " + std::to_string(confId);
    l.streamAddr = stream;
    l.watchAddr = "https://portal.test/live/" + std::to_string(confId);
    std::string text;
    slothjson::dump_to_string(l, text);
    return text;
}

} // namespace

TEST(UlmavinWindow, PlayTimeAsHoursMinutesSeconds)
{
    struct Case
    {
        qint64 seconds;
        const char *text;
    } cases[] = {
        {0, "0:00:00"},
        {59, "0:00:59"},
        {61, "0:01:01"},
        {6000, "1:40:00"},
        {3600 * 100 + 5, "100:00:05"},
        {-3, "0:00:00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RLiveBottomBar::formatPlayTime(c.seconds), QString::fromLatin1(c.text))
            << c.seconds;
}

TEST(UlmavinWindow, ButtonsCloseAndDetails)
{
    RLiveWatchPlayer window;
    slothjson::RLiveOptionNew_t live;
    live.subject = "<i>Weekly</i>";
    live.chairman = "Chair";
    live.watchAddr = "https://portal.test/live/1";
    window.setLiveInfo(live);
    EXPECT_EQ(window.titleBar()->themeLabel()->text(), QStringLiteral("<i>Weekly</i>"));
    EXPECT_EQ(window.titleBar()->themeLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(window.size(),
              QSize(RLiveWatchPlayer::kNormalWidth, RLiveWatchPlayer::kNormalHeight));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Details: the live's texts and its link, copied on request.
    window.titleBarButtonClicked(RLPTitleBar::eDetails);
    ASSERT_NE(window.detailWidget(), nullptr);
    EXPECT_TRUE(window.detailWidget()->isVisible());
    EXPECT_EQ(window.detailWidget()->getLiveLink(), QStringLiteral("https://portal.test/live/1"));
    EXPECT_EQ(window.detailWidget()->timerInterval(), 3000);
    window.detailWidget()->copyButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("https://portal.test/live/1"));
    ASSERT_NE(window.tipDialog(), nullptr);
    EXPECT_EQ(window.tipDialog()->level(), 1);

    // Full screen hides the bars; Escape brings them back.
    window.setFullScreenMode(true);
    EXPECT_TRUE(window.titleBar()->isHidden());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_FALSE(window.titleBar()->isHidden());

    // Any close ends the live, once: the button, then a window-manager close.
    QSignalSpy closed(&window, &RLiveWatchPlayer::signal_closeLive);
    window.titleBar()->closeButton()->click();
    EXPECT_EQ(closed.count(), 1);
    window.show();
    window.close();
    EXPECT_EQ(closed.count(), 1) << "told once per live";
    window.setLiveInfo(live); // the next live
    window.show();
    window.close();
    EXPECT_EQ(closed.count(), 2);
}

TEST(UlmavinWindow, TheBusinessReplacesALiveAndRefusesEmptyStreams)
{
    qputenv("SDL_AUDIODRIVER", "dummy");
    RLivePlayBusiness play;
    // Nothing listens at port 1: the player opens, fails and says so.
    QSignalSpy failed(&play, &RLivePlayBusiness::signal_playFailed);
    ASSERT_TRUE(play.startPlay(liveText(1, "https://127.0.0.1:1/a.ts"), "default"));
    RLiveWatchPlayer *window = play.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(play.currentLive().find("\"confId\":1"), std::string::npos);
    ASSERT_TRUE(failed.count() == 1 || failed.wait(30000)) << "an open failure is told";

    QSignalSpy stopped(&play, &RLivePlayBusiness::signal_playStopped);
    ASSERT_TRUE(play.startPlay(liveText(2, "https://127.0.0.1:1/b.ts"), "default"));
    EXPECT_EQ(stopped.count(), 1) << "the first live ended before the second";
    EXPECT_EQ(play.window(), window) << "one window for every live";
    EXPECT_NE(play.currentLive().find("\"confId\":2"), std::string::npos);

    EXPECT_FALSE(play.startPlay(liveText(3, ""), "default"));
    EXPECT_TRUE(play.currentLive().empty());
    EXPECT_FALSE(window->isVisible()) << "an empty stream address leaves the window closed";

    ASSERT_TRUE(play.startPlay(liveText(4, "https://127.0.0.1:1/c.ts"), "default"));
    window->titleBar()->closeButton()->click();
    EXPECT_TRUE(play.currentLive().empty());
    EXPECT_EQ(play.player(), nullptr);
    EXPECT_EQ(play.state(), RAbstractPlayer::Stopped);
}
