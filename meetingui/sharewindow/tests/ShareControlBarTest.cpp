/*
 * Runs a real PelmarkShareControlBar through its public calls and through synthetic mouse and
 * hover events, then checks what its buttons show and which values signal_buttonClicked reports.
 * Buttons are looked up by object name, so those names are part of what is pinned here. State goes
 * in through the set and update calls and is read back from the CurStyle property, the button
 * texts and getters such as muteClickAction. Drag timing uses a replaced clock, so no test waits.
 * The configuration variable and the shared skin name outlive a single bar, so the tests that
 * change them put them back at the end.
 */
#include "meetingui/meetingcore/RDaveVOContext.h"
#include "meetingui/sharewindow/PelmarkShareControlBar.h"
#include "platform/guikit/RGraphicButton.h"
#include "platform/guikit/RGraphicPromptButton.h"
#include "qtcore/helpers/UiHelpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Zq::RDaveVOView::PelmarkShareControlBar;

// A left click inside the button, as the pointer gives it.
void click(RGraphicButton *button)
{
    // The events go straight to the given widget with no hit test by the window system, so a
    // button that is not on screen can be clicked too.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

TEST(ShareControlBar, FreshBar)
{
    PelmarkShareControlBar bar;
    // isVisible() is true only when the window itself is shown, so without this call the visible
    // checks below would fail and the hidden ones would prove nothing.
    bar.show();
    EXPECT_EQ(bar.objectName(), "PelmarkShareControlBar");
    EXPECT_TRUE(bar.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(bar.windowFlags() & Qt::WindowStaysOnTopHint);
    for (const char *shown : {"attendWidget", "stopvideoWidget", "chatWidget", "audioMoreWidget",
                              "videoMoreWidget", "moreWidget", "muteWidget"})
        EXPECT_TRUE(bar.findChild<QWidget *>(shown)->isVisible()) << shown;
    // These start hidden and wait for a call or a state that brings them up, as setButtonVisible
    // does for the hand button further down.
    for (const char *hidden :
         {"ApplySpeechWidget", "disconnectAudioWidget", "inviteWidget", "btnPartient"})
        EXPECT_FALSE(bar.findChild<QWidget *>(hidden)->isVisible()) << hidden;
    for (const char *styled : {"ApplySpeechWidget", "stopvideoWidget", "attendWidget", "chatWidget",
                               "recordWidget", "signWidget", "whiteboardWidget"})
        EXPECT_EQ(bar.findChild<QWidget *>(styled)->property("CurStyle").toInt(), 0) << styled;
    // The microphone starts available and muted.
    EXPECT_EQ(bar.findChild<QWidget *>("muteWidget")->property("CurStyle").toInt(), 1);
    EXPECT_EQ(bar.findChild<QWidget *>("pauseWidget")->property("CurStyle").toInt(), 0);

    // Showing the hand button also puts it in its hand-down state, which is why the text reads
    // "raise hands" right after.
    bar.setButtonVisible(PelmarkShareControlBar::eApplySpeech, true);
    auto *hand = bar.findChild<RGraphicButton *>("ApplySpeechWidget");
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->text(), "raise hands");
    EXPECT_EQ(bar.findChild<RGraphicButton *>("attendWidget")->text(), "Attendees");

    // The two buttons change places: switching the controls off hides the chat button and reveals
    // btnPartient, which was hidden on the fresh bar.
    bar.setControlsVisible(false);
    EXPECT_FALSE(bar.findChild<QWidget *>("chatWidget")->isVisible());
    EXPECT_TRUE(bar.findChild<QWidget *>("btnPartient")->isVisible());

    // Owned by the bar window, it is still a window of its own, placed in
    // screen coordinates.
    QWidget owner;
    // No delete is needed, since the parent destroys the bar when owner goes out of scope. The
    // parent gives ownership without embedding the bar, which isWindow() confirms.
    auto *owned = new PelmarkShareControlBar(&owner);
    EXPECT_TRUE(owned->isWindow());
    EXPECT_EQ(owned->parentWidget(), &owner);
}

TEST(ShareControlBar, ButtonsReportTheirKindOnce)
{
    PelmarkShareControlBar bar;
    std::vector<int> kinds;
    QObject::connect(&bar, &PelmarkShareControlBar::signal_buttonClicked,
                     [&](PelmarkShareControlBar::eButtonType t) { kinds.push_back(int(t)); });
    for (const char *name : {"muteWidget", "stopvideoWidget", "chatWidget", "attendWidget"})
        click(bar.findChild<RGraphicButton *>(name));
    // Comparing the whole list checks order and count together: a button wired twice would add a
    // fifth entry, and a swapped pair would change the sequence. The camera button reports here
    // without any updateVideoState call, so a fresh bar accepts its click.
    EXPECT_EQ(kinds, (std::vector<int>{
                         PelmarkShareControlBar::eMute, PelmarkShareControlBar::eStopVideo,
                         PelmarkShareControlBar::eChat, PelmarkShareControlBar::eAttendees}));
}

TEST(ShareControlBar, FullModeAndTheButtonsItDecides)
{
    PelmarkShareControlBar bar;
    bar.show();
    // Sign and invite are switched on first, so finding them hidden after setFullMode(false) shows
    // that the mode change hid them and not that they were hidden from the start.
    bar.setButtonVisible(PelmarkShareControlBar::eSign, true);
    bar.setButtonVisible(PelmarkShareControlBar::eInvite, true);
    bar.setFullMode(false);
    for (const char *hidden :
         {"attendWidget", "moreWidget", "stopvideoWidget", "chatWidget", "audioMoreWidget",
          "videoMoreWidget", "btnPartient", "signWidget", "recordWidget", "inviteWidget"})
        EXPECT_FALSE(bar.findChild<QWidget *>(hidden)->isVisible()) << hidden;
    // Pausing stays available in the reduced bar, unlike the buttons in the list above.
    EXPECT_TRUE(bar.findChild<QWidget *>("pauseWidget")->isVisible());
    bar.setFullMode(true);
    // These four return with full mode on their own. Buttons that are optional, such as sign, need
    // a new setButtonVisible call after the mode comes back.
    for (const char *shown : {"attendWidget", "moreWidget", "stopvideoWidget", "chatWidget"})
        EXPECT_TRUE(bar.findChild<QWidget *>(shown)->isVisible()) << shown;
    // Out of full mode they were hidden; full mode does not bring them back.
    EXPECT_FALSE(bar.findChild<QWidget *>("signWidget")->isVisible());
    EXPECT_FALSE(bar.findChild<QWidget *>("btnPartient")->isVisible());
    // Values with no button of their own to show do nothing.
    bar.setButtonVisible(PelmarkShareControlBar::eAttendees, false);
    // The attendee button follows the full mode, so the request to hide it just above is ignored.
    EXPECT_TRUE(bar.findChild<QWidget *>("attendWidget")->isVisible());
}

TEST(ShareControlBar, StatesPushedInAndReadBack)
{
    PelmarkShareControlBar bar;
    std::vector<int> kinds;
    QObject::connect(&bar, &PelmarkShareControlBar::signal_buttonClicked,
                     [&](PelmarkShareControlBar::eButtonType t) { kinds.push_back(int(t)); });
    auto *mute = bar.findChild<RGraphicButton *>("muteWidget");
    auto *video = bar.findChild<RGraphicButton *>("stopvideoWidget");
    // The microphone starts available and muted.
    EXPECT_EQ(mute->property("CurStyle").toInt(), 1);
    // The action tells what a click on the microphone button would ask for: 2 while muted, 1 once
    // a level has come in.
    EXPECT_EQ(bar.muteClickAction(), 2);
    struct Level
    {
        int level, style;
    };
    // Below 3 the style is 0. From 3 on, the rows fit 3 + level / 200 in whole numbers, capped at
    // 11: 199 gives 3 + 0, 200 gives 3 + 1, 1599 gives 3 + 7 = 10, and 5000 would give 28 but
    // stays at 11. The pairs sit on both sides of the steps, so a shifted limit shows up.
    for (const Level &k : std::vector<Level>{
             {-5, 0}, {2, 0}, {3, 3}, {199, 3}, {200, 4}, {1599, 10}, {1600, 11}, {5000, 11}}) {
        bar.updateAudioStateLevel(k.level);
        EXPECT_EQ(mute->property("CurStyle").toInt(), k.style) << k.level;
    }
    EXPECT_EQ(bar.muteClickAction(), 1);
    // State 0 disables the button and moves the action from 1 back to 2, so the earlier level
    // leaves no trace in what a click would ask for.
    bar.updateAudioState(0);
    EXPECT_FALSE(mute->isEnabled());
    EXPECT_EQ(bar.muteClickAction(), 2);
    // 7 is no known state. Style 2 is what state 0 left behind, so the unknown value changed
    // nothing.
    bar.updateAudioState(7);
    EXPECT_EQ(mute->property("CurStyle").toInt(), 2);

    bar.updateVideoState(0);
    EXPECT_EQ(bar.videoClickAction(), 0);
    // This click falls while the action is 0 and must be lost. The one in state 2 further down
    // counts, and the single entry in kinds afterwards proves both.
    click(video);
    bar.updateVideoState(1);
    // State and action run opposite ways for the camera: state 1 offers action 2, and state 2
    // offers action 1.
    EXPECT_EQ(bar.videoClickAction(), 2);
    EXPECT_EQ(video->text(), QString("video"));
    bar.updateVideoState(2);
    EXPECT_EQ(bar.videoClickAction(), 1);
    click(video);
    EXPECT_EQ(kinds, std::vector<int>{PelmarkShareControlBar::eStopVideo});

    // The state and the button text move together: 0 goes with "PauseShare", 1 with
    // "recoverShare". resetPauseState brings back both, so a new share does not begin with the
    // wrong offer.
    EXPECT_EQ(bar.pauseState(), 0);
    bar.setPauseState(true);
    EXPECT_EQ(bar.pauseState(), 1);
    EXPECT_EQ(bar.findChild<RGraphicButton *>("pauseWidget")->text(), QString("recoverShare"));
    bar.resetPauseState();
    EXPECT_EQ(bar.pauseState(), 0);
    EXPECT_EQ(bar.findChild<RGraphicButton *>("pauseWidget")->text(), QString("PauseShare"));

    // The numbering is easy to misread: 0 means the hand is up and the button offers "put down",
    // while 1 means it is down.
    bar.setApplySpeechState(0);
    EXPECT_EQ(bar.applySpeechState(), 0);
    EXPECT_EQ(bar.findChild<RGraphicButton *>("ApplySpeechWidget")->text(), QString("put down"));
    // Showing the button discards the raised state, so 0 turns into 1 without a
    // setApplySpeechState call. Callers that need the hand shown as raised must set it after
    // making the button visible.
    bar.setButtonVisible(PelmarkShareControlBar::eApplySpeech, true);
    EXPECT_EQ(bar.applySpeechState(), 1);

    bar.setAttendState(1);
    EXPECT_EQ(bar.attendState(), 1);
    // 5 is out of range and is dropped, leaving the 1 set before it.
    bar.setAttendState(5);
    EXPECT_EQ(bar.attendState(), 1);
    bar.setRecordState(true);
    EXPECT_EQ(bar.findChild<RGraphicButton *>("recordWidget")->text(), QString("Stop Record"));
    bar.setNotReadMessage(true);
    EXPECT_EQ(bar.findChild<QWidget *>("chatWidget")->property("CurStyle").toInt(), 1);

    // Before this call the microphone has style 2 and the camera action 1, so both values checked
    // below really come from the reset. The camera ends with no click action until a new state
    // arrives.
    bar.resetMeetingState();
    EXPECT_EQ(mute->property("CurStyle").toInt(), 0);
    EXPECT_EQ(bar.videoClickAction(), 0);
}

TEST(ShareControlBar, DragsAfterAHeldPressAndHoverOfMoreAndInvite)
{
    PelmarkShareControlBar bar;
    qint64 now = 100;
    // The lambda holds now by reference, so adding to the variable moves the bar's clock. now is
    // declared after bar but is still alive for the calls below.
    bar.setClock([&now] { return now; });
    bar.move(300, 0);
    bar.show();
    QSignalSpy moved(&bar, &PelmarkShareControlBar::signal_shareControlBarMove);
    // Read after show(), so the expectations are relative to where the window really ended up,
    // even if it is not at 300, 0.
    const QPoint start = bar.pos();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), QPointF(start + QPoint(4, 4)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &press);
    // The local and the global position shift by the same offset from the press point. As in a
    // real move event, the changed button is none while the left one is listed as held.
    auto moveTo = [&](QPoint offset) {
        QMouseEvent move(QEvent::MouseMove, QPointF(4, 4) + offset,
                         QPointF(start + QPoint(4, 4) + offset), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&bar, &move);
    };
    // Exactly 300 after the press is not yet a drag; the move at 301 is. The limit is therefore
    // strictly more than 300, counted from the press and not from the last move.
    now += 300;
    moveTo(QPoint(0, 50));
    EXPECT_EQ(moved.count(), 0);
    now += 1;
    moveTo(QPoint(-20, 50));
    ASSERT_EQ(moved.count(), 1);
    // The signal carries the proposed top-left corner, not the pointer position: an offset of
    // (-20, 50) gives start.x() - 20 and start.y() + 50, with the grab point (4, 4) already taken
    // out.
    EXPECT_EQ(moved.at(0).at(0).toInt(), start.x() - 20);
    EXPECT_EQ(moved.at(0).at(1).toInt(), start.y() + 50);
    // The bar reports the wish to move and stays where it is. Whoever receives the signal has to
    // do the moving.
    EXPECT_EQ(bar.pos(), start);

    QSignalSpy moreIn(&bar, &PelmarkShareControlBar::signal_moreEnter);
    QSignalSpy moreOut(&bar, &PelmarkShareControlBar::signal_moreLeave);
    QSignalSpy inviteIn(&bar, &PelmarkShareControlBar::signal_InviteEnter);
    // sendEvent does not take ownership, so these stack objects can be sent again to another
    // button.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(bar.findChild<QWidget *>("moreWidget"), &enter);
    QApplication::sendEvent(bar.findChild<QWidget *>("moreWidget"), &leave);
    QApplication::sendEvent(bar.findChild<QWidget *>("inviteWidget"), &enter);
    EXPECT_EQ(moreIn.count(), 1);
    EXPECT_EQ(moreOut.count(), 1);
    EXPECT_EQ(inviteIn.count(), 1);
    QWidget *more = bar.findChild<QWidget *>("moreWidget");
    // The anchor is the lower left corner of the more button in screen coordinates, the point just
    // under it where something can be attached.
    EXPECT_EQ(bar.moreButtonAnchor(), more->mapToGlobal(QPoint(0, more->height())));

    // No clock given: the monotonic one times the press (an empty one would
    // throw at the press).
    bar.setClock({});
    EXPECT_NO_THROW(QApplication::sendEvent(&bar, &press));
    EXPECT_NO_THROW(moveTo(QPoint(0, 70)));
}

TEST(ShareControlBar, APressThatBecameADragIsNoButtonPress)
{
    // The bar is mostly buttons: it is dragged by them. The bar moves with
    // the pointer, so the release lands on the button the drag began on; it
    // must not pause the share, mute the microphone or the like.
    PelmarkShareControlBar bar;
    qint64 now = 100;
    bar.setClock([&now] { return now; });
    bar.show();
    std::vector<int> kinds;
    QObject::connect(&bar, &PelmarkShareControlBar::signal_buttonClicked,
                     [&](PelmarkShareControlBar::eButtonType t) { kinds.push_back(int(t)); });
    QSignalSpy moved(&bar, &PelmarkShareControlBar::signal_shareControlBarMove);
    for (const char *name : {"pauseWidget", "muteWidget"}) {
        SCOPED_TRACE(name);
        auto *b = bar.findChild<RGraphicButton *>(name);
        ASSERT_NE(b, nullptr);
        const QPoint at = b->rect().center();
        QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, at);
        now += 301;
        // The local point stays at the button's centre and the global one goes 9 down, as happens
        // when the bar travels with the pointer. A drag measured in local coordinates would see no
        // movement here.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(b->mapToGlobal(at) + QPoint(0, 9)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b, &move);
        // Press and release both hit the same button at the same point, which an ordinary button
        // takes for a click. The drag in between has to cancel it.
        QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_TRUE(kinds.empty());
    }
    // One move was sent per button, so two signals show that the second drag also started properly
    // after the first had ended with its release.
    EXPECT_EQ(moved.count(), 2);
    // A press held long without a reported move is still a press, and so is
    // the next quick click.
    auto *pause = bar.findChild<RGraphicButton *>("pauseWidget");
    QTest::mousePress(pause, Qt::LeftButton, Qt::NoModifier, pause->rect().center());
    // Far beyond the 300 limit, yet with no move event in between. Time alone does not make a
    // drag, so the release still counts as a click.
    now += 5000;
    QTest::mouseRelease(pause, Qt::LeftButton, Qt::NoModifier, pause->rect().center());
    click(bar.findChild<RGraphicButton *>("muteWidget"));
    EXPECT_EQ(kinds, (std::vector<int>{PelmarkShareControlBar::ePauseShare,
                                       PelmarkShareControlBar::eMute}));
}

TEST(ShareControlBar, EveryButtonIsAToolBarButtonLaidOutIconAboveText)
{
    PelmarkShareControlBar bar;
    bar.show();
    const char *names[] = {"ApplySpeechWidget", "muteWidget",      "disconnectAudioWidget",
                           "audioMoreWidget",   "stopvideoWidget", "videoMoreWidget",
                           "attendWidget",      "pauseWidget",     "whiteboardWidget",
                           "markWidget",        "chatWidget",      "signWidget",
                           "recordWidget",      "inviteWidget",    "moreWidget",
                           "btnPartient"};
    for (const char *name : names) {
        auto *b = bar.findChild<RGraphicButton *>(name);
        ASSERT_NE(b, nullptr) << name;
        // The accessible name equals the object name, so both have to be changed together.
        EXPECT_EQ(b->accessibleName(), QString(name));
    }
    // Every value with a button gives that button; 10 has none.
    for (int v = 0; v <= 16; ++v) {
        const auto type = PelmarkShareControlBar::eButtonType(v);
        // Comparing two truth values checks both directions at once: 10 must give null and the
        // other sixteen values must not. Sixteen is also the number of names listed above.
        EXPECT_EQ(bar.graphicButton(type) == nullptr, v == 10) << v;
    }
    EXPECT_EQ(bar.graphicButton(PelmarkShareControlBar::eMore),
              bar.findChild<RGraphicButton *>("moreWidget"));
    // The two device-menu arrows show their picture only.
    for (const char *arrow : {"audioMoreWidget", "videoMoreWidget"}) {
        auto *text = bar.findChild<RGraphicButton *>(arrow)->findChild<QWidget *>("textLabel");
        EXPECT_FALSE(text->isVisible()) << arrow;
    }
    auto *label = bar.findChild<RGraphicButton *>("markWidget")->findChild<QWidget *>("textLabel");
    EXPECT_TRUE(label->isVisible());
    // These are the texts of a bar whose states have not been touched. Some change later, for
    // instance "PauseShare" after setPauseState. The two arrows are left out because their label
    // is hidden.
    const struct
    {
        const char *name;
        const char *text;
    } texts[] = {{"attendWidget", "Attendees"},
                 {"pauseWidget", "PauseShare"},
                 {"markWidget", "Mark"},
                 {"whiteboardWidget", "Whiteboard"},
                 {"chatWidget", "chat"},
                 {"recordWidget", "Cloud Record"},
                 {"inviteWidget", "invite"},
                 {"moreWidget", "more"},
                 {"stopvideoWidget", "turnOff"},
                 {"btnPartient", "becomePartient"},
                 {"disconnectAudioWidget", "connect audio"},
                 {"muteWidget", "Microphone"},
                 {"ApplySpeechWidget", "raise hands"},
                 {"signWidget", "Sign-in"}};
    for (const auto &t : texts)
        EXPECT_EQ(bar.findChild<RGraphicButton *>(t.name)->text(), QString(t.text)) << t.name;

    // The attendee count is the badge's text, exactly.
    auto *attend = bar.findChild<RGraphicPromptButton *>("attendWidget");
    ASSERT_NE(attend, nullptr);
    EXPECT_TRUE(attend->promptText().isEmpty());
    bar.setAttendeeCount(12);
    EXPECT_EQ(attend->promptText(), QString("12"));
    EXPECT_TRUE(attend->promptLabel()->isVisible());
    // Zero is shown as "0" and does not clear the badge. The empty badge above belongs to a bar
    // that has not been given a count.
    bar.setAttendeeCount(0);
    EXPECT_EQ(attend->promptText(), QString("0"));

    // The visible buttons stay centred, and a hidden one takes no room.
    bar.setFixedWidth(1200);
    auto *frame = bar.findChild<QWidget *>("frame");
    auto gaps = [&] {
        // Layouts normally recompute when the event loop runs. Activating them here gives current
        // positions at once, the outer one first because it sets the frame's width.
        bar.layout()->activate();
        frame->layout()->activate();
        // Both start at the opposite extreme, so the first visible button replaces them: left
        // shrinks to the smallest x and right grows to the largest edge.
        int left = frame->width();
        int right = 0;
        for (RGraphicButton *b :
             frame->findChildren<RGraphicButton *>(QString(), Qt::FindDirectChildrenOnly))
            if (b->isVisible()) {
                left = std::min(left, b->x());
                // QRect::right() is the last pixel inside, so one is added to get the edge: x 100
                // with width 60 gives 159, and the edge is 160.
                right = std::max(right, b->geometry().right() + 1);
            }
        return std::make_pair(left, frame->width() - right);
    };
    const auto before = gaps();
    // An odd number of spare pixels cannot be split evenly, hence the tolerance of 1.
    EXPECT_NEAR(before.first, before.second, 1);
    bar.setButtonVisible(PelmarkShareControlBar::eMute, false);
    const auto after = gaps();
    EXPECT_NEAR(after.first, after.second, 1);
    // The two checks work together. A hidden button that kept its room would either leave the left
    // margin as it was or widen one side only.
    EXPECT_GT(after.first, before.first);
}

TEST(ShareControlBar, UnavailableDevicesLookDisabledAndSwallowPresses)
{
    PelmarkShareControlBar bar;
    bar.show();
    std::vector<int> kinds;
    QObject::connect(&bar, &PelmarkShareControlBar::signal_buttonClicked,
                     [&](PelmarkShareControlBar::eButtonType t) { kinds.push_back(int(t)); });
    auto *mute = bar.findChild<RGraphicButton *>("muteWidget");
    auto *video = bar.findChild<RGraphicButton *>("stopvideoWidget");
    struct Case
    {
        int state, style, mouse;
        bool enabled;
    };
    // Microphone and camera share one mapping, so a single table serves both: 0 is unavailable, 1
    // and 2 are usable with different styles. Starting with 0 makes the later rows prove that the
    // button is enabled again and its mouse state returns to 0.
    for (const Case &k : std::vector<Case>{{0, 2, 3, false}, {1, 1, 0, true}, {2, 0, 0, true}}) {
        bar.updateAudioState(k.state);
        EXPECT_EQ(mute->property("CurStyle").toInt(), k.style) << k.state;
        EXPECT_EQ(mute->mouseState(), k.mouse) << k.state;
        EXPECT_EQ(mute->isEnabled(), k.enabled) << k.state;
        EXPECT_EQ(mute->text(), QString("Microphone"));
        bar.updateVideoState(k.state);
        EXPECT_EQ(video->property("CurStyle").toInt(), k.style) << k.state;
        EXPECT_EQ(video->mouseState(), k.mouse) << k.state;
        EXPECT_EQ(video->isEnabled(), k.enabled) << k.state;
    }
    // Unavailable: a press raises nothing.
    bar.updateAudioState(0);
    bar.updateVideoState(0);
    click(mute);
    click(video);
    EXPECT_TRUE(kinds.empty());
    // A level brings the microphone back, enabled and with the normal look.
    bar.updateAudioStateLevel(800);
    EXPECT_EQ(mute->mouseState(), 0);
    EXPECT_TRUE(mute->isEnabled());
    // 800 / 200 = 4 steps above the base style 3 gives 7.
    EXPECT_EQ(mute->property("CurStyle").toInt(), 7);
    EXPECT_EQ(bar.muteClickAction(), 1);
    click(mute);
    // One click comes with the microphone live and one with it muted. Both report the same eMute;
    // which way to switch has to be read from muteClickAction.
    bar.updateAudioState(1);
    click(mute);
    EXPECT_EQ(bar.muteClickAction(), 2);
    EXPECT_EQ(kinds,
              (std::vector<int>{PelmarkShareControlBar::eMute, PelmarkShareControlBar::eMute}));
    // Values outside the documented ones change nothing.
    bar.updateVideoState(9);
    // Style 2 and action 0 are left over from state 0 set earlier, so the unknown 9 kept the
    // camera unavailable.
    EXPECT_EQ(video->property("CurStyle").toInt(), 2);
    EXPECT_EQ(bar.videoClickAction(), 0);

    // Every other button reports its value whatever the states.
    kinds.clear();
    bar.setButtonVisible(PelmarkShareControlBar::eInvite, true);
    bar.setButtonVisible(PelmarkShareControlBar::eApplySpeech, true);
    for (const char *name :
         {"ApplySpeechWidget", "pauseWidget", "whiteboardWidget", "markWidget", "signWidget",
          "recordWidget", "inviteWidget", "moreWidget", "btnPartient", "audioMoreWidget",
          "videoMoreWidget", "disconnectAudioWidget"})
        click(bar.findChild<RGraphicButton *>(name));
    // The plain numbers follow the order of the names above, so this line also pins the enum's
    // values: 9 for the hand button, 6 for pause, and so on. The camera is still unavailable at
    // this point, which does not hold the others back.
    EXPECT_EQ(kinds, (std::vector<int>{9, 6, 12, 7, 14, 16, 15, 13, 8, 2, 4, 1}));
}

TEST(ShareControlBar, VisibilityRulesOfTheOperations)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Set before the first bar is built, so that the configuration is looked for in a fresh, empty
    // directory and not in the one of the machine running the test.
    qputenv("QUENLOR_APP_DIR", dir.path().toUtf8());
    {
        PelmarkShareControlBar bar;
        bar.show();
        auto visible = [&bar](const char *name) {
            return bar.findChild<QWidget *>(name)->isVisible();
        };
        // Without "/TestControlBtn/BtnRecord" the record button never shows
        // through setRecordVisible; setButtonVisible still can.
        bar.setRecordVisible(true);
        EXPECT_FALSE(visible("recordWidget"));
        // setButtonVisible goes past the configuration switch that holds setRecordVisible back, so
        // the two calls cannot be swapped for each other.
        bar.setButtonVisible(PelmarkShareControlBar::eRecord, true);
        EXPECT_TRUE(visible("recordWidget"));

        // Raised hand shown again: back in the hand-down state.
        bar.setApplySpeechState(0);
        bar.setButtonVisible(PelmarkShareControlBar::eApplySpeech, true);
        EXPECT_TRUE(visible("ApplySpeechWidget"));
        EXPECT_EQ(bar.applySpeechState(), 1);
        EXPECT_EQ(bar.findChild<RGraphicButton *>("ApplySpeechWidget")->text(),
                  QString("raise hands"));

        // Values 5, 6, 8, 10 and 13 change nothing; neither does enabling 10.
        for (int v : {5, 6, 8, 10, 13})
            bar.setButtonVisible(PelmarkShareControlBar::eButtonType(v), false);
        for (const char *name : {"attendWidget", "pauseWidget", "moreWidget"})
            EXPECT_TRUE(visible(name)) << name;
        EXPECT_FALSE(visible("btnPartient"));
        bar.setButtonEnabled(PelmarkShareControlBar::eButtonType(10), false);
        // The mute button is excused because its enabled state belongs to the microphone state and
        // not to this call.
        for (RGraphicButton *b : bar.findChildren<RGraphicButton *>())
            EXPECT_TRUE(b->isEnabled() || b->objectName() == "muteWidget")
                << b->objectName().toStdString();
        bar.setButtonEnabled(PelmarkShareControlBar::eVideoMore, false);
        EXPECT_FALSE(bar.findChild<QWidget *>("videoMoreWidget")->isEnabled());

        // Out of full mode the camera stays hidden whatever its state.
        bar.setFullMode(false);
        // A state that arrives in the reduced mode must not bring the button back. Once full mode
        // is on again, the camera is visible with its new state.
        bar.updateVideoState(1);
        EXPECT_FALSE(visible("stopvideoWidget"));
        bar.setFullMode(true);
        bar.updateVideoState(2);
        EXPECT_TRUE(visible("stopvideoWidget"));
    }
    {
        // The inner scope matters: the QSettings destructor writes the value to the file, so it is
        // on disk before the next bar is created.
        QSettings settings(Wendrill::getAppConfigPath() + "davevo.ini", QSettings::IniFormat);
        settings.setValue("/TestControlBtn/BtnRecord", 1);
    }
    {
        PelmarkShareControlBar bar;
        bar.show();
        // With the switch in place the call follows its argument both ways. This bar is built
        // after the file was written, so no setting read earlier can interfere.
        bar.setRecordVisible(true);
        EXPECT_TRUE(bar.findChild<QWidget *>("recordWidget")->isVisible());
        bar.setRecordVisible(false);
        EXPECT_FALSE(bar.findChild<QWidget *>("recordWidget")->isVisible());
    }
    // The environment belongs to the whole process, and the temporary directory is gone after this
    // test, so later tests must not find the variable.
    qunsetenv("QUENLOR_APP_DIR");
}

TEST(ShareControlBar, SkinSheetByRatioAndAnUnreadableOneLeavesNone)
{
    EXPECT_EQ(PelmarkShareControlBar::sheetPath("green", 1.0f),
              QString(":/greenQss/Resources/image/skin/green/qss/PelmarkShare.qss"));
    // Ratio 1.5 changes three parts of the path: the resource prefix, the folder and the file name
    // all gain HD.
    EXPECT_EQ(PelmarkShareControlBar::sheetPath("green", 1.5f),
              QString(":/greenQssHD/Resources/image/skin/green/qssHD/PelmarkShareHD.qss"));
    // Any other ratio takes the normal sheet.
    EXPECT_EQ(PelmarkShareControlBar::sheetPath("green", 1.25f),
              QString(":/greenQss/Resources/image/skin/green/qss/PelmarkShare.qss"));
    auto &context = Zq::RDaveVOPresenter::RDaveVOContext::instance();
    // The context is one instance for the whole process. The name is kept here and put back at the
    // end, or later tests would look for a skin that does not exist.
    const QString skin = context.meetSkinName();
    context.setMeetSkinName("no-such-skin");
    PelmarkShareControlBar bar;
    // A sheet is set first so that the empty result means something: a failed load clears the old
    // sheet and does not leave it standing.
    bar.setStyleSheet("QWidget { color: red; }");
    bar.setChangeMeetSkin();
    EXPECT_TRUE(bar.styleSheet().isEmpty());
    context.setMeetSkinName(skin);
}

} // namespace
