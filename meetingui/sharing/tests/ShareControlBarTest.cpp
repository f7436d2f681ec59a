#include "meetingui/sharing/PelmarkShareControlBar.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QVariant>

#include <vector>

namespace {

using Zq::RDaveVOView::PelmarkShareControlBar;

TEST(ShareControlBar, FreshBar)
{
    PelmarkShareControlBar bar;
    bar.show();
    EXPECT_EQ(bar.objectName(), "PelmarkShareControlBar");
    EXPECT_TRUE(bar.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(bar.windowFlags() & Qt::WindowStaysOnTopHint);
    for (const char *shown : {"attendWidget", "stopvideoWidget", "chatWidget", "audioMoreWidget",
                              "videoMoreWidget", "moreWidget", "muteWidget"})
        EXPECT_TRUE(bar.findChild<QWidget *>(shown)->isVisible()) << shown;
    for (const char *hidden :
         {"ApplySpeechWidget", "disconnectAudioWidget", "inviteWidget", "btnPartient"})
        EXPECT_FALSE(bar.findChild<QWidget *>(hidden)->isVisible()) << hidden;
    for (const char *styled : {"ApplySpeechWidget", "muteWidget", "stopvideoWidget", "attendWidget",
                               "chatWidget", "recordWidget", "signWidget", "whiteboardWidget"})
        EXPECT_EQ(bar.findChild<QWidget *>(styled)->property("CurStyle").toInt(), 0) << styled;

    bar.setButtonVisible(PelmarkShareControlBar::eApplySpeech, true);
    auto *hand = bar.findChild<QAbstractButton *>("ApplySpeechWidget");
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->text(), "raise hands");
    EXPECT_EQ(bar.findChild<QAbstractButton *>("attendWidget")->text(), "Attendees");

    bar.setControlsVisible(false);
    EXPECT_FALSE(bar.findChild<QWidget *>("chatWidget")->isVisible());
    EXPECT_TRUE(bar.findChild<QWidget *>("btnPartient")->isVisible());
}

TEST(ShareControlBar, ButtonsReportTheirKindOnce)
{
    PelmarkShareControlBar bar;
    std::vector<int> kinds;
    QObject::connect(&bar, &PelmarkShareControlBar::signal_buttonClicked,
                     [&](PelmarkShareControlBar::eButtonType t) { kinds.push_back(int(t)); });
    for (const char *name : {"muteWidget", "stopvideoWidget", "chatWidget", "attendWidget"})
        bar.findChild<QAbstractButton *>(name)->click();
    // Attendees are addressed by name only.
    EXPECT_EQ(kinds,
              (std::vector<int>{PelmarkShareControlBar::eMute, PelmarkShareControlBar::eStopVideo,
                                PelmarkShareControlBar::eChat}));
}

} // namespace
