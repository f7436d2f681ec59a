// The sign-in panel's launch page, running page and countdown ring: the
// request the launch makes, the 30-character description, the remaining
// time of a record, the displays of the running page and the ring's end.
#include "meetingui/chat/RLaunchSignWidget.h"
#include "meetingui/chat/RSignCountDownWidget.h"
#include "meetingui/chat/RStartSignWidget.h"
#include "platform/guikit/ZQTipNewWidget.h"
#include "qtcore/helpers/UiHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

// Drives the sign-in pages with simulated clicks, hand-made records and direct calls of the ring's
// onTimeout, then reads the widgets and the recorded signals. Records from start() go in through
// showSignStartState and those from state() through setSignState, while the service's answers are
// played by updateSignAdd and updateSignStop. The pages only emit requests, so each test supplies
// the answer itself. Remaining time is worked out in seconds from the record's own two times and
// handed to the ring as ticks of 100 ms, so the results do not depend on the machine's clock.
Q_DECLARE_METATYPE(rudvane::RRSignStartReOptions)

namespace {

// Builds the record of a sign-in that is starting. The times are plain text, and the duration is
// in minutes, with -1 standing for the whole meeting.
rudvane::RSignSendStart start(int duration, const std::string &begin, const std::string &now,
                              const std::string &description = "daily")
{
    rudvane::RSignSendStart s;
    s.chairName = "Ann";
    s.duration = duration;
    s.startTime = begin;
    s.currentTime = now;
    s.description = description;
    return s;
}

// Builds the record of a sign-in already under way, 61 seconds after its start. With the default
// five minutes that leaves 300 - 61 = 239 seconds, which is where the 2390 ticks expected later
// come from.
RSignStateInfo state(const char *status, int duration = 5)
{
    RSignStateInfo s;
    s.status = status;
    s.chairName = "Ann";
    s.description = "daily";
    s.duration = duration;
    s.startTime = "2026-12-20 10:00:00";
    s.currentTime = "2026-12-20 10:01:01";
    return s;
}

} // namespace

TEST(SignLaunch, TheRequestAndTheThirtyCharacterDescription)
{
    // The spy below keeps signal arguments as QVariant, so the type has to be registered before
    // the spy is made and a signal arrives.
    qRegisterMetaType<rudvane::RRSignStartReOptions>();
    RLaunchSignWidget page;
    page.show();
    QSignalSpy launched(&page, &RLaunchSignWidget::signal_LaunchSign);
    EXPECT_TRUE(page.fiveMinutes()->isChecked());
    EXPECT_EQ(page.counter()->text(), "0/30");
    // The first launch is made on the untouched page, so it shows the defaults: five minutes and
    // an empty description.
    QTest::mouseClick(page.launchButton(), Qt::LeftButton);
    page.wholeMeeting()->setChecked(true);
    // The tags are typed as ordinary characters and have to reach the request unchanged, neither
    // stripped nor read as formatting.
    page.description()->setPlainText(QString::fromUtf8("周会 <b>签到</b>"));
    QTest::mouseClick(page.launchButton(), Qt::LeftButton);
    ASSERT_EQ(launched.count(), 2);
    const auto first = launched.at(0).at(0).value<rudvane::RRSignStartReOptions>();
    const auto second = launched.at(1).at(0).value<rudvane::RRSignStartReOptions>();
    EXPECT_EQ(first.duration, "5");
    EXPECT_EQ(first.description, "");
    EXPECT_EQ(second.duration, "-1");
    EXPECT_EQ(second.description, "周会 <b>签到</b>");
    EXPECT_TRUE(second.confId.empty()) << "the presenter fills the rest";

    // One more typed in the middle of 30: the character just typed goes.
    const QString thirty = QString(15, 'a') + QString(15, 'b');
    // Two different halves make it visible which character is removed: cutting the text at its end
    // would leave 15 a's, the X and only 14 b's.
    page.description()->setPlainText(thirty);
    EXPECT_EQ(page.counter()->text(), "30/30");
    QTextCursor cursor = page.description()->textCursor();
    cursor.setPosition(15);
    page.description()->setTextCursor(cursor);
    // textCursor() returns a copy, but inserting through it edits the shared document. The text is
    // briefly 31 characters long, then the X is taken out again and the cursor is back at 15,
    // between the two halves.
    page.description()->textCursor().insertText("X");
    EXPECT_EQ(page.description()->toPlainText(), thirty);
    EXPECT_EQ(page.description()->textCursor().position(), 15);
    // 35 pasted at the end of nothing: the first 30 stay.
    page.description()->clear();
    page.description()->textCursor().insertText(QString(35, 'c'));
    EXPECT_EQ(page.description()->toPlainText(), QString(30, 'c'));
    EXPECT_EQ(page.counter()->text(), "30/30");
    // Shown again: five minutes and no description.
    page.hide();
    // The page was left with the whole meeting chosen and 30 characters typed, so both checks
    // below see a real reset.
    page.show();
    EXPECT_TRUE(page.fiveMinutes()->isChecked());
    EXPECT_TRUE(page.description()->toPlainText().isEmpty());
}

TEST(SignRunning, RemainingTimeOfARecord)
{
    struct Case
    {
        const char *what;
        int duration;
        const char *start, *now;
        // Seconds left, or one of the two special values. For example 5 * 60 - 61 = 239, while a
        // record read an hour after its start is held at 0 and does not go negative. A time before
        // the start gives kEnded, and times that cannot be read give the full 300.
        int left;
    } cases[] = {
        {"just started", 5, "2026-12-20 10:00:00", "2026-12-20 10:00:00", 300},
        {"61 s in", 5, "2026-12-20 10:00:00", "2026-12-20 10:01:01", 239},
        {"clock behind", 5, "2026-12-20 10:00:00", "2026-12-20 09:59:59", RStartSignWidget::kEnded},
        {"exactly over", 5, "2026-12-20 10:00:00", "2026-12-20 10:05:00", 0},
        {"long over", 5, "2026-12-20 10:00:00", "2026-12-20 11:00:00", 0},
        {"the whole meeting", -1, "2026-12-20 10:00:00", "2026-12-20 11:00:00",
         RStartSignWidget::kWholeMeeting},
        {"any other duration is five minutes", 30, "2026-12-20 10:00:00", "2026-12-20 10:00:10",
         290},
        {"unreadable", 5, "yesterday", "now", 300},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RStartSignWidget::remainingSeconds(c.duration, c.start, c.now), c.left) << c.what;
    // Minutes and seconds are both padded to two digits, so 65 becomes 01:05.
    for (auto [s, text] : {std::pair{300, "05:00"}, std::pair{299, "04:59"}, std::pair{65, "01:05"},
                           std::pair{9, "00:09"}, std::pair{0, "00:00"}})
        EXPECT_EQ(RSignCountDownWidget::countDownText(s), text) << s;
}

TEST(SignRunning, TheRingCountsDownOnTicksAndReportsOnce)
{
    RSignCountDownWidget ring;
    QSignalSpy ended(&ring, &RSignCountDownWidget::signal_signTimerStop);
    // The argument counts ticks, not seconds: 2 is a fifth of a second at the 100 ms interval.
    // Elapsed and remaining ticks must add up to kFullTicks for a short countdown too.
    ring.setCountDownTime(2);
    EXPECT_EQ(ring.elapsedTicks() + ring.remainingTicks(), RSignCountDownWidget::kFullTicks);
    ring.setTimerActive(true);
    EXPECT_TRUE(ring.timer().isActive());
    EXPECT_EQ(ring.timer().interval(), 100);
    // No event loop runs between these calls, so the started timer cannot add ticks of its own and
    // the counts stay exact.
    ring.onTimeout(); // the timer's ticks, given here
    EXPECT_EQ(ring.remainingTicks(), 1);
    EXPECT_EQ(ended.count(), 0);
    ring.onTimeout();
    EXPECT_EQ(ring.remainingTicks(), 0);
    // The tick that reaches zero both reports the end and stops the timer. Were the timer left
    // running, later ticks could report the end again.
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(ring.timer().isActive());
    ring.setTimerActive(false);
    EXPECT_FALSE(ring.timer().isActive());
}

TEST(SignRunning, DisplaysForTheParticipant)
{
    RStartSignWidget page;
    page.show();
    page.setIsChair(false);
    // isHidden() asks about the widget's own hidden flag, so the answer does not depend on the
    // state of its parents.
    EXPECT_TRUE(page.stopButton()->isHidden());
    EXPECT_EQ(page.signButton()->text(), "Click to sign in");
    // The ring's side is 162 scaled by the display ratio and cut to a whole number, for example
    // 243 at 1.5.
    const int side = static_cast<int>(162 * Wendrill::displayRadio());
    EXPECT_EQ(page.countDown()->size(), QSize(side, side));

    page.showSignStartState(start(5, "2026-12-20 10:00:00", "2026-12-20 10:00:00"));
    EXPECT_FALSE(page.countDownFrame()->isHidden());
    EXPECT_TRUE(page.wholeMeetingFrame()->isHidden());
    // Five minutes are 300 seconds, and ten ticks to the second make 3000.
    EXPECT_EQ(page.countDown()->remainingTicks(), 3000);
    EXPECT_TRUE(page.countDown()->timer().isActive());
    EXPECT_EQ(page.nameLabel()->text(), "Annstart sign-in");
    EXPECT_EQ(page.explainLabel()->text(), "daily");
    EXPECT_FALSE(page.explainLine()->isHidden());
    // The participant's countdown label takes style 1; the chair's, checked in the next test,
    // takes style 0.
    EXPECT_EQ(page.countDownLabel()->property("CurStyle").toInt(), 1);

    // Shown over a running countdown on purpose: the page must swap the two frames and also stop
    // the ring's timer, or the hidden ring would go on to report an end. The 30 minutes already
    // gone play no part, because the duration is -1.
    page.showSignStartState(start(-1, "2026-12-20 10:00:00", "2026-12-20 10:30:00", ""));
    EXPECT_TRUE(page.countDownFrame()->isHidden());
    EXPECT_FALSE(page.wholeMeetingFrame()->isHidden());
    EXPECT_EQ(page.wholeMeetingLabel()->text(), "The whole meeting");
    EXPECT_FALSE(page.countDown()->timer().isActive());
    EXPECT_TRUE(page.explainLine()->isHidden()) << "no description, no line";

    // Our own sign-in: a failed answer changes nothing, a good one shows it.
    page.showSignStartState(start(5, "2026-12-20 10:00:00", "2026-12-20 10:00:00"));
    // The first field tells whether the request succeeded. After a refusal the button stays
    // enabled, so the participant can try again.
    page.updateSignAdd(rudvane::RResult{false, 5, "busy"});
    EXPECT_TRUE(page.signButton()->isEnabled());
    EXPECT_EQ(page.signButton()->text(), "Click to sign in");
    QSignalSpy add(&page, &RStartSignWidget::signal_SignAddRequest);
    QTest::mouseClick(page.signButton(), Qt::LeftButton);
    EXPECT_EQ(add.count(), 1);
    page.updateSignAdd(rudvane::RResult{true, 0, ""});
    EXPECT_EQ(page.signButton()->text(), "Signed in");
    EXPECT_FALSE(page.signButton()->isEnabled());
    // The success text appears in the label that otherwise says "The whole meeting", and the
    // countdown's frame makes way for it.
    EXPECT_EQ(page.wholeMeetingLabel()->text(), "Signed in success");
    EXPECT_TRUE(page.countDownFrame()->isHidden());

    // The state of a participant who signed in.
    page.showSignStartState(start(5, "2026-12-20 10:00:00", "2026-12-20 10:00:00"));
    page.setSignState(state("1"));
    EXPECT_EQ(page.signButton()->text(), "Signed in");
    EXPECT_EQ(page.wholeMeetingLabel()->text(), "Signed in success");
    EXPECT_EQ(page.nameLabel()->text(), "AnnStart sign-in");

    // The ring's end turns a participant's page to the ended display.
    page.setSignState(state("0"));
    EXPECT_EQ(page.countDown()->remainingTicks(), 2390);
    QSignalSpy stop(&page, &RStartSignWidget::signal_SignStopRequest);
    // One tick is left, so the single onTimeout() below is the one that ends the countdown.
    page.countDown()->setCountDownTime(1);
    page.countDown()->onTimeout();
    // A participant's page only changes its display when time is up; the stop request belongs to
    // the chair.
    EXPECT_EQ(stop.count(), 0);
    EXPECT_EQ(page.signButton()->text(), "Signed in end");
    EXPECT_FALSE(page.signButton()->isEnabled());
    EXPECT_EQ(page.successLabel()->text(), "00:00");
    EXPECT_EQ(page.wholeMeetingLabel()->property("CurStyle").toInt(), 2);

    // A record whose time is before its start is ended at once.
    page.showSignStartState(start(5, "2026-12-20 10:00:00", "2026-12-20 09:00:00"));
    EXPECT_EQ(page.signButton()->text(), "Signed in end");
}

TEST(SignRunning, TheChairTerminatesAfterAConfirmationOrWhenTimeIsUp)
{
    RStartSignWidget page;
    page.show();
    page.setIsChair(true);
    EXPECT_FALSE(page.stopButton()->isHidden());
    EXPECT_TRUE(page.nameLabel()->isHidden());
    EXPECT_EQ(page.signButton()->text(), "Sign in");
    page.showSignStartState(start(5, "2026-12-20 10:00:00", "2026-12-20 10:00:00"));
    EXPECT_EQ(page.countDownLabel()->property("CurStyle").toInt(), 0);

    // State "1" for the chair: "Signed in", the countdown goes on.
    page.setSignState(state("1"));
    EXPECT_EQ(page.signButton()->text(), "Signed in");
    EXPECT_FALSE(page.countDownFrame()->isHidden());

    QSignalSpy stop(&page, &RStartSignWidget::signal_SignStopRequest);
    QTest::mouseClick(page.stopButton(), Qt::LeftButton);
    ASSERT_NE(page.confirmTip(), nullptr);
    EXPECT_TRUE(page.confirmTip()->isVisible());
    EXPECT_EQ(stop.count(), 0) << "not before the confirmation";
    // Emitting the tip's signal stands in for pressing its accept button. Only this sends the stop
    // request; opening the tip does not.
    Q_EMIT page.confirmTip()->signal_accept(0, QString());
    EXPECT_EQ(stop.count(), 1);
    // Hiding the page hides an open confirmation.
    QTest::mouseClick(page.stopButton(), Qt::LeftButton);
    EXPECT_TRUE(page.confirmTip()->isVisible());
    page.hide();
    EXPECT_FALSE(page.confirmTip()->isVisible());
    page.show();

    // Time is up: the chair's client stops the sign-in itself.
    page.countDown()->setCountDownTime(1);
    // The confirmation hidden above was never accepted, so the second stop request can only come
    // from the ring reaching zero.
    page.countDown()->onTimeout();
    EXPECT_EQ(stop.count(), 2);
    // A failed stop leaves the display as it was. Only the successful answer below returns the
    // button to "Sign in" and enables it for the next sign-in.
    page.updateSignStop(rudvane::RResult{false, 3, ""});
    EXPECT_EQ(page.signButton()->text(), "Signed in");
    page.updateSignStop(rudvane::RResult{true, 0, ""});
    EXPECT_EQ(page.signButton()->text(), "Sign in");
    EXPECT_TRUE(page.signButton()->isEnabled());
}
