// The schedule form's commit button follows its fields: the subject and the
// number given (one digit for the general rule, four for the host-password
// rows), and each chosen password long enough. Each trigger enables,
// disables or leaves the button as the table says.
#include "platform/guikit/RTipDialog.h"
#include "plugins/meetingpage/pages/ScheduleMeeting.h"
#include "plugins/meetingpage/widgets/ScheduleMeetingAttribute.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

using Pelmark::ScheduleMeeting;

namespace {

// Each value stands for one slot of the form that fire() calls directly; the two Len and two Check
// triggers also pass the row's bool, while Text has none to pass.
enum Trigger { Text, MeetLen, HostLen, MeetCheck, HostCheck };
// Same means the button keeps the state it had before the trigger, which can only be told apart
// from On and Off by running the row from both starting states.
enum Outcome { On, Off, Same };

// The defaults describe a complete form: a subject, a number from the service and no passwords, so
// a row's {} needs nothing more. Braces fill the fields in declaration order, so a row that
// changes a late field has to repeat the ones before it.
struct State
{
    const char *subject = "Plan";
    bool random = true;
    const char *id = "";
    bool meetChecked = false;
    const char *meetPwd = "";
    bool hostChecked = false;
    const char *hostPwd = "";
};

// Brings a fresh form into the row's state. The edits and clicks can run the form's own handlers
// and move the commit button, so the button's starting state has to be set after this call, not
// before.
void apply(ScheduleMeeting &form, const State &s)
{
    form.subjectEdit()->setText(QLatin1String(s.subject));
    // A click toggles, so it is made only where the box differs from the row. It is a click and
    // not setChecked() because the number box does its work on a click and not when set from code.
    if (form.randomNumberCheck()->isChecked() != s.random)
        form.randomNumberCheck()->click();
    // The number goes in after its box is settled, since clicking back to an assigned number
    // empties the field. setText() also works on a disabled field.
    form.meetIdEdit()->setText(QLatin1String(s.id));
    if (form.passwordCheck()->isChecked() != s.meetChecked)
        form.passwordCheck()->click();
    form.passwordEdit()->setText(QLatin1String(s.meetPwd));
    QCheckBox *host = form.attributePanel()->hostPwdCheck();
    if (host->isChecked() != s.hostChecked)
        host->click();
    form.attributePanel()->hostPwdEdit()->setText(QLatin1String(s.hostPwd));
}

// Calls the one slot under test instead of typing or clicking, so that the outcome comes from that
// slot's rule and not from other signals the same user action would raise.
void fire(ScheduleMeeting &form, Trigger trigger, bool value)
{
    switch (trigger) {
    case Text:
        // The argument does not decide anything: "text: blank subject" expects Off although "x" is
        // passed, so the slot has to read the fields themselves.
        form.slot_LineEditTextEdit(QStringLiteral("x"));
        break;
    case MeetLen:
        form.slot_LineEditMeetPwdTextNumMoreThanFour(value);
        break;
    case HostLen:
        form.slot_LineEditHostPwdTextNumMoreThanFour(value);
        break;
    case MeetCheck:
        form.slot_cbxmeetpwdChecked(value);
        break;
    case HostCheck:
        form.slot_cbxhostpwdChecked(value);
        break;
    }
}

} // namespace

TEST(CommitReadiness, EachTriggerFollowsItsRow)
{
    // The rows pin down that the slots do not share one idea of a number. With the number "1" the
    // Text trigger enables the button, but HostLen with "123" leaves it as it was, and only "1234"
    // lets HostLen enable it.
    struct Case
    {
        const char *name;
        Trigger trigger;
        // The bool handed to the slot: long enough for the Len triggers, ticked for the Check
        // ones. Text rows carry it without using it.
        bool value;
        State state;
        Outcome outcome;
    };
    // State fields: subject, random, id, meeting pwd checked, meeting pwd, host checked, host pwd.
    const Case cases[] = {
        {"text: complete", Text, true, {}, On},
        {"text: blank subject", Text, true, {"  "}, Off},
        {"text: no number", Text, true, {"Plan", false, ""}, Off},
        {"text: one digit is a number", Text, true, {"Plan", false, "1"}, On},
        {"text: short meeting pwd", Text, true, {"Plan", true, "", true, "123"}, Off},
        {"text: short host pwd", Text, true, {"Plan", true, "", false, "", true, "12"}, Off},
        {"meet len on", MeetLen, true, {}, On},
        {"meet len on, short host pwd",
         MeetLen,
         true,
         {"Plan", true, "", true, "1234", true, "1"},
         Off},
        {"meet len on, incomplete", MeetLen, true, {""}, Same},
        {"meet len off, entry in use", MeetLen, false, {"Plan", true, "", true, "12"}, Off},
        {"meet len off, entry unused", MeetLen, false, {}, Same},
        {"meet len off, incomplete", MeetLen, false, {""}, Off},
        {"host len on, three digits are no number", HostLen, true, {"Plan", false, "123"}, Same},
        {"host len on, four digits", HostLen, true, {"Plan", false, "1234"}, On},
        {"host len on, short meeting pwd", HostLen, true, {"Plan", true, "", true, "1"}, Off},
        {"host len off, entry shown",
         HostLen,
         false,
         {"Plan", true, "", false, "", true, "12"},
         Off},
        {"host len off, entry hidden", HostLen, false, {}, Same},
        {"host len off, incomplete", HostLen, false, {"Plan", false, "123"}, Off},
        {"meet check on, short", MeetCheck, true, {"Plan", true, "", true, "12"}, Off},
        {"meet check on, long enough", MeetCheck, true, {"Plan", true, "", true, "1234"}, Same},
        {"meet check on, incomplete", MeetCheck, true, {""}, Off},
        {"meet check off, no host pwd", MeetCheck, false, {}, On},
        {"meet check off, host pwd empty",
         MeetCheck,
         false,
         {"Plan", true, "", false, "", true, ""},
         Off},
        {"meet check off, host pwd short",
         MeetCheck,
         false,
         {"Plan", true, "", false, "", true, "12"},
         Same},
        {"meet check off, incomplete", MeetCheck, false, {""}, Same},
        {"host check on, empty", HostCheck, true, {"Plan", true, "", false, "", true, ""}, Off},
        {"host check on, some digits",
         HostCheck,
         true,
         {"Plan", true, "", false, "", true, "12"},
         Same},
        {"host check on, three digits are no number", HostCheck, true, {"Plan", false, "123"}, Off},
        {"host check off, meeting pwd fine", HostCheck, false, {}, On},
        {"host check off, short meeting pwd", HostCheck, false, {"Plan", true, "", true, "1"}, Off},
        {"host check off, incomplete", HostCheck, false, {""}, Same},
    };
    // Every row runs twice, from a disabled and from an enabled button. A Same row passes only if
    // both runs end where they began; an On or Off row only if both end alike.
    for (const Case &c : cases)
        for (bool before : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (before ? " (was on)" : " (was off)"));
            // A new form for each run, so no text, tick or button state is left from the row
            // before.
            ScheduleMeeting form;
            apply(form, c.state);
            // Overwrites whatever apply() did to the button; without this a Same row would compare
            // against an unknown start.
            form.setCommitEnabled(before);
            fire(form, c.trigger, c.value);
            const bool expected = c.outcome == On ? true : c.outcome == Off ? false : before;
            EXPECT_EQ(form.commitButton()->isEnabled(), expected);
            // The style property has to move together with the enabled state: 0 when enabled, 1
            // when disabled. A property that was not set reads as 0 too, so it is the disabled
            // runs that show it is really written.
            EXPECT_EQ(form.commitButton()->property("CurStyle").toInt(), expected ? 0 : 1);
        }
}

TEST(CommitReadiness, TheButtonFollowsTheTypingAndACommitDisablesIt)
{
    ScheduleMeeting form;
    form.show();
    QPushButton *commit = form.commitButton();
    // The commit further down needs a start that has not passed. Two days ahead holds at whatever
    // hour the test runs.
    form.setStartDate(QDate::currentDate().addDays(2));
    form.setStartTime(QStringLiteral("10:00"));
    QTest::keyClicks(form.subjectEdit(), QStringLiteral("Plan"));
    EXPECT_TRUE(commit->isEnabled());
    // This change comes from code and not from keys, and the button has to follow it all the same.
    form.subjectEdit()->clear();
    EXPECT_FALSE(commit->isEnabled()) << "no subject";
    QTest::keyClicks(form.subjectEdit(), QStringLiteral("Plan"));
    EXPECT_TRUE(commit->isEnabled());
    // A typed number instead of the service's.
    form.randomNumberCheck()->click();
    EXPECT_FALSE(commit->isEnabled()) << "no number yet";
    // Two digits are enough here, in line with the one-digit rule of the table's Text rows.
    QTest::keyClicks(form.meetIdEdit(), QStringLiteral("12"));
    EXPECT_TRUE(commit->isEnabled());
    // Back to an assigned number, so that from here on only the passwords can hold the button.
    form.randomNumberCheck()->click();
    // A meeting password of four digits at least.
    form.passwordCheck()->click();
    // Ticking the box is enough to block the commit, as the password field is still empty.
    EXPECT_FALSE(commit->isEnabled());
    QTest::keyClicks(form.passwordEdit(), QStringLiteral("123"));
    EXPECT_FALSE(commit->isEnabled());
    QTest::keyClicks(form.passwordEdit(), QStringLiteral("4"));
    EXPECT_TRUE(commit->isEnabled());
    // The host password likewise.
    form.attributePanel()->hostPwdCheck()->click();
    // The meeting password stays complete at "1234", so it is the empty host password alone that
    // disables the button again.
    EXPECT_FALSE(commit->isEnabled());
    QTest::keyClicks(form.attributePanel()->hostPwdEdit(), QStringLiteral("9876"));
    EXPECT_TRUE(commit->isEnabled());
    int sent = 0;
    QObject::connect(&form, &ScheduleMeeting::signal_schedulemeetingcommit, &form, [&] { ++sent; });
    QTest::mouseClick(commit, Qt::LeftButton);
    EXPECT_EQ(sent, 1);
    EXPECT_FALSE(commit->isEnabled()) << "one request at a time";
    // Qt ignores a click on a disabled button, so the count stays at 1 and a double click cannot
    // send the meeting twice.
    QTest::mouseClick(commit, Qt::LeftButton);
    EXPECT_EQ(sent, 1);
    // The host's answer of a refusal, or any change, enables it again.
    form.slot_LineEditTextEdit(QString());
    // The slot was given an empty string, but the subject and both passwords are still in their
    // fields, so the check over the fields passes.
    EXPECT_TRUE(commit->isEnabled());
}

// Both passwords are four to six digits: what is typed beyond the sixth
// digit, and anything but a digit, never reaches the field.
TEST(CommitReadiness, PasswordsTakeSixDigitsAtMost)
{
    ScheduleMeeting form;
    form.show();
    form.passwordCheck()->click();
    form.attributePanel()->hostPwdCheck()->click();
    EXPECT_EQ(form.passwordEdit()->placeholderText(),
              QStringLiteral("Please enter 4-6 digits meeting password"));
    // What is typed key by key and what the field holds afterwards.
    struct Case
    {
        const char *typed, *kept;
    };
    // A refused key does not stop the ones after it: "12ab34" loses "a" and "b" and still takes
    // "34", giving "1234", while the "7" of "1234567" is dropped because six digits are already
    // there.
    const Case cases[] = {
        {"1234", "1234"},   {"123456", "123456"}, {"1234567", "123456"},
        {"12ab34", "1234"}, {"pass", ""},         {" 12 3", "123"},
    };
    // Both password fields go through the same table, so a limit changed in one of them alone
    // fails here.
    for (QLineEdit *edit : {form.passwordEdit(), form.attributePanel()->hostPwdEdit()})
        for (const Case &c : cases) {
            // The field is used again for the next row; digits left in it would count towards the
            // six.
            edit->clear();
            QTest::keyClicks(edit, QString::fromLatin1(c.typed));
            EXPECT_EQ(edit->text(), QString::fromLatin1(c.kept))
                << edit->objectName().toStdString() << " " << c.typed;
        }
}
