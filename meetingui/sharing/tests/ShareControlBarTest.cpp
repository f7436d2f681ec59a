/*
 * Drives a PelmarkShareControlBar from outside: child buttons are found by object name, and their
 * visibility, text and CurStyle property are compared after the setters run. State goes in through
 * the set and update calls and is read back through getters, while clicks, hovers and drags come
 * back as signals gathered in a vector or a QSignalSpy. Each test builds its own bar, so nothing
 * carries over between tests, but inside a test the calls build on one another and their order
 * matters.
 */
#include "meetingui/sharing/PelmarkShareControlBar.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QVariant>

#include <vector>

namespace {

using Zq::RDaveVOView::PelmarkShareControlBar;

TEST(ShareControlBar, FreshBar)
{
    PelmarkShareControlBar bar;
    // isVisible() also needs the parents to be shown, so without this call the checks for shown
    // buttons would fail.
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
    for (const char *styled : {"ApplySpeechWidget", "stopvideoWidget", "attendWidget", "chatWidget",
                               "recordWidget", "signWidget", "whiteboardWidget"})
        EXPECT_EQ(bar.findChild<QWidget *>(styled)->property("CurStyle").toInt(), 0) << styled;
    // The microphone starts available and muted.
    EXPECT_EQ(bar.findChild<QWidget *>("muteWidget")->property("CurStyle").toInt(), 1);
    EXPECT_EQ(bar.findChild<QWidget *>("pauseWidget")->property("CurStyle").toInt(), 0);

    bar.setButtonVisible(PelmarkShareControlBar::eApplySpeech, true);
    auto *hand = bar.findChild<QAbstractButton *>("ApplySpeechWidget");
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->text(), "raise hands");
    EXPECT_EQ(bar.findChild<QAbstractButton *>("attendWidget")->text(), "Attendees");

    // One call works in both directions: chat goes away and btnPartient, hidden on a fresh bar,
    // appears.
    bar.setControlsVisible(false);
    EXPECT_FALSE(bar.findChild<QWidget *>("chatWidget")->isVisible());
    EXPECT_TRUE(bar.findChild<QWidget *>("btnPartient")->isVisible());

    // Owned by the bar window, it is still a window of its own, placed in
    // screen coordinates.
    QWidget owner;
    // The owner lives on the stack and deletes this child at the end of the test, so the bar has
    // to come from new and must not be deleted here as well.
    auto *owned = new PelmarkShareControlBar(&owner);
    EXPECT_TRUE(owned->isWindow());
    EXPECT_EQ(owned->parentWidget(), &owner);
}

TEST(ShareControlBar, ButtonsReportTheirKindOnce)
{
    // The bar is never shown: click() needs an enabled button, not a visible one.
    PelmarkShareControlBar bar;
    std::vector<int> kinds;
    QObject::connect(&bar, &PelmarkShareControlBar::signal_buttonClicked,
                     [&](PelmarkShareControlBar::eButtonType t) { kinds.push_back(int(t)); });
    for (const char *name : {"muteWidget", "stopvideoWidget", "chatWidget", "attendWidget"})
        bar.findChild<QAbstractButton *>(name)->click();
    // Comparing the whole list checks the order and the count together, so a button that reported
    // twice would fail here.
    EXPECT_EQ(kinds, (std::vector<int>{
                         PelmarkShareControlBar::eMute, PelmarkShareControlBar::eStopVideo,
                         PelmarkShareControlBar::eChat, PelmarkShareControlBar::eAttendees}));
}

TEST(ShareControlBar, FullModeAndTheButtonsItDecides)
{
    PelmarkShareControlBar bar;
    bar.show();
    bar.setButtonVisible(PelmarkShareControlBar::eSign, true);
    // Invite is hidden on a fresh bar, so it is shown first; otherwise finding it hidden below
    // would prove nothing about setFullMode(false).
    bar.setButtonVisible(PelmarkShareControlBar::eInvite, true);
    bar.setFullMode(false);
    for (const char *hidden :
         {"attendWidget", "moreWidget", "stopvideoWidget", "chatWidget", "audioMoreWidget",
          "videoMoreWidget", "btnPartient", "signWidget", "recordWidget", "inviteWidget"})
        EXPECT_FALSE(bar.findChild<QWidget *>(hidden)->isVisible()) << hidden;
    EXPECT_TRUE(bar.findChild<QWidget *>("pauseWidget")->isVisible());
    bar.setFullMode(true);
    for (const char *shown : {"attendWidget", "moreWidget", "stopvideoWidget", "chatWidget"})
        EXPECT_TRUE(bar.findChild<QWidget *>(shown)->isVisible()) << shown;
    // Out of full mode they were hidden; full mode does not bring them back.
    EXPECT_FALSE(bar.findChild<QWidget *>("signWidget")->isVisible());
    // Neither mode shows btnPartient.
    EXPECT_FALSE(bar.findChild<QWidget *>("btnPartient")->isVisible());
    // Values with no button of their own to show do nothing.
    bar.setButtonVisible(PelmarkShareControlBar::eAttendees, false);
    EXPECT_TRUE(bar.findChild<QWidget *>("attendWidget")->isVisible());
}

TEST(ShareControlBar, StatesPushedInAndReadBack)
{
    PelmarkShareControlBar bar;
    std::vector<int> kinds;
    QObject::connect(&bar, &PelmarkShareControlBar::signal_buttonClicked,
                     [&](PelmarkShareControlBar::eButtonType t) { kinds.push_back(int(t)); });
    auto *mute = bar.findChild<QAbstractButton *>("muteWidget");
    auto *video = bar.findChild<QAbstractButton *>("stopvideoWidget");
    // The microphone starts available and muted.
    EXPECT_EQ(mute->property("CurStyle").toInt(), 1);
    EXPECT_EQ(bar.muteClickAction(), 2);
    struct Level
    {
        int level, style;
    };
    // The pairs sit on both sides of each boundary. Up to 2 the style is 0; from 3 on it fits 3 +
    // level / 200 in whole numbers, capped at 11. So 199 gives 3 + 0, 200 gives 3 + 1, 1599 gives
    // 3 + 7 = 10, 1600 gives 3 + 8 = 11, and 5000 stays at 11.
    for (const Level &k : std::vector<Level>{
             {-5, 0}, {2, 0}, {3, 3}, {199, 3}, {200, 4}, {1599, 10}, {1600, 11}, {5000, 11}}) {
        bar.updateAudioStateLevel(k.level);
        EXPECT_EQ(mute->property("CurStyle").toInt(), k.style) << k.level;
    }
    // The levels pushed in above took the bar out of its starting muted style, which is why the
    // action changed from 2 to 1.
    EXPECT_EQ(bar.muteClickAction(), 1);
    // State 0 disables the button and turns the click action back to 2, even though the last level
    // had set it to 1.
    bar.updateAudioState(0);
    EXPECT_FALSE(mute->isEnabled());
    EXPECT_EQ(bar.muteClickAction(), 2);
    bar.updateAudioState(7);
    EXPECT_EQ(mute->property("CurStyle").toInt(), 2);

    bar.updateVideoState(0);
    EXPECT_EQ(bar.videoClickAction(), 0);
    // This click must leave no trace: the list compared further down holds a single eStopVideo,
    // from the click made after updateVideoState(2).
    video->click();
    bar.updateVideoState(1);
    EXPECT_EQ(bar.videoClickAction(), 2);
    EXPECT_EQ(video->text(), QString("video"));
    bar.updateVideoState(2);
    EXPECT_EQ(bar.videoClickAction(), 1);
    video->click();
    EXPECT_EQ(kinds, std::vector<int>{PelmarkShareControlBar::eStopVideo});

    EXPECT_EQ(bar.pauseState(), 0);
    bar.setPauseState(true);
    EXPECT_EQ(bar.pauseState(), 1);
    EXPECT_EQ(bar.findChild<QAbstractButton *>("pauseWidget")->text(), QString("recoverShare"));
    bar.resetPauseState();
    EXPECT_EQ(bar.pauseState(), 0);
    EXPECT_EQ(bar.findChild<QAbstractButton *>("pauseWidget")->text(), QString("PauseShare"));

    bar.setApplySpeechState(0);
    EXPECT_EQ(bar.applySpeechState(), 0);
    EXPECT_EQ(bar.findChild<QAbstractButton *>("ApplySpeechWidget")->text(), QString("put down"));
    // Showing the button also resets its state: it was 0 with the text "put down", and it reads 1
    // again without a call to setApplySpeechState.
    bar.setButtonVisible(PelmarkShareControlBar::eApplySpeech, true);
    EXPECT_EQ(bar.applySpeechState(), 1);

    bar.setAttendState(1);
    EXPECT_EQ(bar.attendState(), 1);
    // A value out of range is ignored and the earlier 1 stays.
    bar.setAttendState(5);
    EXPECT_EQ(bar.attendState(), 1);
    bar.setRecordState(true);
    EXPECT_EQ(bar.findChild<QAbstractButton *>("recordWidget")->text(), QString("Stop Record"));
    bar.setNotReadMessage(true);
    EXPECT_EQ(bar.findChild<QWidget *>("chatWidget")->property("CurStyle").toInt(), 1);

    // The reset does not restore the look of a fresh bar: the microphone goes to style 0, while a
    // new bar starts at 1.
    bar.resetMeetingState();
    EXPECT_EQ(mute->property("CurStyle").toInt(), 0);
    EXPECT_EQ(bar.videoClickAction(), 0);
}

TEST(ShareControlBar, DragsAfterAHeldPressAndHoverOfMoreAndInvite)
{
    PelmarkShareControlBar bar;
    // The bar reads its time from this variable, so the length of the press is set exactly and the
    // test never sleeps. The lambda holds a reference, so changing now is enough.
    qint64 now = 100;
    bar.setClock([&now] { return now; });
    bar.move(300, 0);
    bar.show();
    QSignalSpy moved(&bar, &PelmarkShareControlBar::signal_shareControlBarMove);
    // The position is read back rather than assumed to be (300, 0), because the window system may
    // place the window elsewhere.
    const QPoint start = bar.pos();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), QPointF(start + QPoint(4, 4)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &press);
    auto moveTo = [&](QPoint offset) {
        // As in a real drag, a move event names no button of its own and carries the held one in
        // the buttons state.
        QMouseEvent move(QEvent::MouseMove, QPointF(4, 4) + offset,
                         QPointF(start + QPoint(4, 4) + offset), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&bar, &move);
    };
    now += 300;
    moveTo(QPoint(0, 50));
    EXPECT_EQ(moved.count(), 0);
    // The press came at 100. The move at 400 is exactly 300 later and is ignored; at 401 the hold
    // is longer than 300 and the drag begins.
    now += 1;
    moveTo(QPoint(-20, 50));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), start.x() - 20);
    EXPECT_EQ(moved.at(0).at(1).toInt(), start.y() + 50);
    // The bar only reports where it should go and does not move itself; placing it is left to
    // whoever receives the signal.
    EXPECT_EQ(bar.pos(), start);

    QSignalSpy moreIn(&bar, &PelmarkShareControlBar::signal_moreEnter);
    QSignalSpy moreOut(&bar, &PelmarkShareControlBar::signal_moreLeave);
    QSignalSpy inviteIn(&bar, &PelmarkShareControlBar::signal_InviteEnter);
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(bar.findChild<QWidget *>("moreWidget"), &enter);
    QApplication::sendEvent(bar.findChild<QWidget *>("moreWidget"), &leave);
    // inviteWidget is hidden on a fresh bar, but sendEvent delivers to hidden widgets too, so its
    // hover can be checked without showing it.
    QApplication::sendEvent(bar.findChild<QWidget *>("inviteWidget"), &enter);
    EXPECT_EQ(moreIn.count(), 1);
    EXPECT_EQ(moreOut.count(), 1);
    EXPECT_EQ(inviteIn.count(), 1);
    QWidget *more = bar.findChild<QWidget *>("moreWidget");
    // The anchor is the lower left corner of the button in screen coordinates.
    EXPECT_EQ(bar.moreButtonAnchor(), more->mapToGlobal(QPoint(0, more->height())));
}

} // namespace
