// The schedule form's start-time and duration pickers: their columns and
// check marks, the 00:00 corrections, the hours already past today, and the
// times the form composes from the clicks (durations stay under a day).
#include "foundation/ui/UiHelpers.h"
#include "messages/PelmarkListDetial_t.h"
#include "platform/guikit/RTipDialog.h"
#include "plugins/meetingpage/pages/ScheduleMeeting.h"
#include "plugins/meetingpage/schedulemeetingwgt/CustomTimescroll.h"
#include "plugins/meetingpage/schedulemeetingwgt/QCalendarTimeEdit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using Pelmark::CustomTimescrollBase;
using Pelmark::CustomTimescrollDlg;
using Pelmark::CustomTimescrollWidget;
using Pelmark::ScheduleMeeting;

namespace {

// The search goes down through the column's nested children and compares the whole text, so "5"
// does not find "05". It gives nullptr when there is no such entry; the tests use that both to
// show that a value is not offered and to stop before a null button is used.
QPushButton *entry(QScrollArea *column, const QString &text)
{
    for (QPushButton *button : column->findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// With no button checked this is an empty string, so a lost check mark shows as a failed
// comparison and not as a null pointer crash.
QString checked(QButtonGroup *group)
{
    return group->checkedButton() ? group->checkedButton()->text() : QString();
}

// A failed ASSERT_NE returns from this helper alone and the calling test runs on.
// QPushButton::click() needs neither focus nor a visible button, but it does nothing on a disabled
// one, so an hour to be clicked in the start-time picker must not be greyed.
void click(QScrollArea *column, const char *text)
{
    QPushButton *button = entry(column, QLatin1String(text));
    ASSERT_NE(button, nullptr) << text;
    button->click();
}

} // namespace

TEST(TimePicker, BothColumnsAndTheChecksAfterConstruction)
{
    CustomTimescrollDlg duration;
    CustomTimescrollWidget start;
    for (CustomTimescrollBase *picker : {static_cast<CustomTimescrollBase *>(&duration),
                                         static_cast<CustomTimescrollBase *>(&start)}) {
        // The minutes go in steps of five, 60 / 5 = 12 entries, so 55 is the last one and 57 is
        // missing.
        EXPECT_EQ(picker->hourGroup()->buttons().size(), 24);
        EXPECT_EQ(picker->minuteGroup()->buttons().size(), 12);
        EXPECT_NE(entry(picker->hourColumn(), QStringLiteral("23")), nullptr);
        EXPECT_NE(entry(picker->minuteColumn(), QStringLiteral("55")), nullptr);
        EXPECT_EQ(entry(picker->minuteColumn(), QStringLiteral("57")), nullptr);
        // The check marks and the remembered values are separate state: a new picker shows 02:00
        // checked while it remembers 00 and 00. That is why one click on a "00" is enough for the
        // 00:00 correction in the next test.
        EXPECT_EQ(checked(picker->hourGroup()), QStringLiteral("02"));
        EXPECT_EQ(checked(picker->minuteGroup()), QStringLiteral("00"));
        EXPECT_EQ(picker->rememberedHour(), QStringLiteral("00"));
        EXPECT_EQ(picker->rememberedMinute(), QStringLiteral("00"));
    }
    EXPECT_EQ(duration.objectName(), QStringLiteral("CustomTimescrollDlg"));
    EXPECT_EQ(start.objectName(), QStringLiteral("CustomTimescrollWidget"));
    // The start-time picker's style file (of the skin, at the screen's
    // ratio) is found and read: its panel takes the file's size.
    EXPECT_TRUE(start.styleSheet().contains(QLatin1String("QFrame#frame_timescroll")))
        << "no style file read: " << start.styleSheet().toStdString();
    // Sizes from a style sheet reach a widget when it is polished, which normally happens at its
    // first show. These pickers are not shown here, so the polish is forced on the picker and then
    // on its panel before the minimum size is read.
    start.ensurePolished();
    auto *panel = start.findChild<QWidget *>(QStringLiteral("frame_timescroll"));
    ASSERT_NE(panel, nullptr);
    panel->ensurePolished();
    const int width = Lomadex::displayRadio() == 1.5F ? 165 : 110;
    EXPECT_EQ(panel->minimumWidth(), width);
    // The duration picker's own file, the same on its separator: its panel
    // takes the file's size, the separator its line.
    EXPECT_TRUE(duration.styleSheet().contains(QLatin1String("QFrame#frame_timescroll")))
        << "no style file read: " << duration.styleSheet().toStdString();
    duration.ensurePolished();
    auto *durationPanel = duration.findChild<QWidget *>(QStringLiteral("frame_timescroll"));
    auto *line = duration.findChild<QWidget *>(QStringLiteral("line_timescroll"));
    ASSERT_NE(durationPanel, nullptr);
    ASSERT_NE(line, nullptr);
    durationPanel->ensurePolished();
    line->ensurePolished();
    const bool hd = Lomadex::displayRadio() == 1.5F;
    // The two files are not exact multiples of each other: the height follows the ratio, 162 * 1.5
    // = 243, but the width is 395 and not 266 * 1.5 = 399. Both sizes have to be kept here as they
    // stand in the style files.
    EXPECT_EQ(durationPanel->minimumSize(), hd ? QSize(395, 243) : QSize(266, 162));
    EXPECT_EQ(line->minimumHeight(), hd ? 240 : 160);
    EXPECT_EQ(line->styleSheet(), duration.styleSheet());
}

TEST(TimePicker, ZeroZeroMovesTheMinuteCheckButTheSignalCarriesTheClick)
{
    struct Case
    {
        bool duration;
        const char *firstColumn; // "h" or "m"
        const char *moved;
    };
    // The duration picker moves its check to 30 and the start-time picker to 05, whichever column
    // gets the click. The column not clicked still has its remembered 00, so the single click
    // completes 00:00.
    const Case cases[] = {
        {true, "m", "30"},
        {true, "h", "30"},
        {false, "m", "05"},
        {false, "h", "05"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.duration ? "duration " : "start ") + c.firstColumn);
        // A new picker per case is needed, because the correction depends on the remembered hour
        // and minute, and an earlier click would have changed them.
        std::unique_ptr<CustomTimescrollBase> picker;
        if (c.duration)
            picker = std::make_unique<CustomTimescrollDlg>();
        else
            picker = std::make_unique<CustomTimescrollWidget>();
        QSignalSpy spy(picker.get(), &CustomTimescrollBase::signal_BtnData);
        const bool hour = std::string(c.firstColumn) == "h";
        click(hour ? picker->hourColumn() : picker->minuteColumn(), "00");
        // Exactly one signal: moving the check mark to another minute must not be announced as a
        // second click. The first argument is the column, 0 for hours and 1 for minutes, as in the
        // form's slotTimescrollBtnData.
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy[0][0].toInt(), hour ? 0 : 1);
        EXPECT_EQ(spy[0][1].toString(), QStringLiteral("00"));
        EXPECT_EQ(checked(picker->minuteGroup()), QLatin1String(c.moved));
        // The check mark has moved but the remembered minute stays at the clicked 00. Code that
        // needs the user's choice and code that reads the check mark therefore get different
        // answers after a correction.
        EXPECT_EQ(picker->rememberedMinute(), QStringLiteral("00"));
    }
    // Other clicks move nothing else.
    CustomTimescrollDlg duration;
    QSignalSpy spy(&duration, &CustomTimescrollBase::signal_BtnData);
    // The hour 07 is clicked while the remembered minute is still 00. 07:00 is a valid time, so no
    // correction may step in, and the later 35 is taken as it is.
    click(duration.hourColumn(), "07");
    click(duration.minuteColumn(), "35");
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[1][1].toString(), QStringLiteral("35"));
    EXPECT_EQ(checked(duration.hourGroup()), QStringLiteral("07"));
    EXPECT_EQ(checked(duration.minuteGroup()), QStringLiteral("35"));
    // Resetting puts the marks back to 02:00 silently: the spy still counts the two clicks. A
    // signal from here would reach the form as if the user had picked a time.
    duration.resetCheckedTime();
    EXPECT_EQ(checked(duration.hourGroup()), QStringLiteral("02"));
    EXPECT_EQ(checked(duration.minuteGroup()), QStringLiteral("00"));
    EXPECT_EQ(spy.count(), 2);
}

TEST(TimePicker, TheHoursPastTodayAreGreyedOnEveryShow)
{
    // The parent must be visible first, since a child gets its show event only once its parent is
    // shown, and the greying is tested on show. The parent also owns the picker made with new
    // below.
    QWidget parent;
    parent.resize(400, 400);
    parent.show();
    auto *start = new CustomTimescrollWidget(&parent);
    const int hour = QTime::currentTime().hour();
    struct Case
    {
        QDate day;
        bool pastGreyed;
    };
    // The order matters: tomorrow after today proves that greyed hours are enabled again, and
    // today at the end proves that they are greyed anew and not just once at construction.
    const Case cases[] = {
        {QDate::currentDate(), true},
        {QDate::currentDate().addDays(1), false},
        {QDate(), false}, // an empty date field: not today
        {QDate::currentDate(), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        // Calling show() on a visible widget sends no show event, so the picker is hidden before
        // the date changes.
        start->hide();
        start->setCurrentDateTime(QDateTime(c.day, QTime(12, 0)));
        start->show();
        for (QAbstractButton *button : start->hourGroup()->buttons()) {
            // The running hour itself stays enabled: at 14:20 the entries 00 to 13 are grey and 14
            // can be picked. The minutes are not greyed even then, as the loop after this one
            // checks.
            const bool past = button->text().toInt() < hour;
            EXPECT_EQ(button->isEnabled(), !(c.pastGreyed && past)) << button->text().toStdString();
        }
        for (QAbstractButton *button : start->minuteGroup()->buttons())
            EXPECT_TRUE(button->isEnabled());
    }
}

TEST(TimePicker, TheFormComposesTheStartAndTheDurationFromTheClicks)
{
    ScheduleMeeting form;
    form.resize(900, 1200);
    form.show();
    // A day in the future keeps the whole hour column enabled whatever the time the test runs at;
    // today, the click on 00 further down would hit a grey button for most of the day.
    const QDate day = QDate::currentDate().addDays(3);
    form.setStartDate(day);
    form.setStartTime(QStringLiteral("10:00"));
    // A press on the time field opens the start-time picker with the field's date.
    QTest::mouseClick(form.timeEdit(), Qt::LeftButton);
    CustomTimescrollWidget *start = form.startTimePicker();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(start->currentDateTime(), QDateTime(day, QTime(10, 0)));
    click(start->hourColumn(), "14");
    click(start->minuteColumn(), "35");
    EXPECT_EQ(form.timeEdit()->text(), QStringLiteral("14:35"));
    EXPECT_TRUE(start->isVisible()) << "a choice keeps the picker open";
    QTest::mouseClick(form.timeEdit(), Qt::LeftButton);
    EXPECT_EQ(form.startTimePicker(), start) << "made once";
    // The field holds 14:35 at this point. The first click makes it 00:35, and the second would
    // make it 00:00, which the form corrects to 00:05. The form must apply the correction itself,
    // as the picker's signal carries the plain 00.
    click(start->hourColumn(), "00");
    click(start->minuteColumn(), "00");
    EXPECT_EQ(form.timeEdit()->text(), QStringLiteral("00:05")) << "the earliest start of a day";

    QTest::mouseClick(form.durationEdit(), Qt::LeftButton);
    CustomTimescrollDlg *duration = form.durationPicker();
    ASSERT_NE(duration, nullptr);
    EXPECT_TRUE(duration->isVisible());
    struct Step
    {
        int column;
        const char *text;
        int hours, minutes;
    };
    // The steps build on each other. From 1 h 30 min, hour 00 leaves 0 h 30 min; minute 00 would
    // then give nothing and is turned into 30. The following hour 23 gives 23 h 30 min and not 23
    // h 0 min, so the form keeps the corrected minute, not the clicked one.
    const Step steps[] = {
        {0, "01", 1, 0},   {1, "30", 1, 30},  {0, "00", 0, 30}, {1, "00", 0, 30}, // 0h0m is 30 min
        {0, "23", 23, 30}, {1, "55", 23, 55},                                     // the longest
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.text);
        click(s.column == 0 ? duration->hourColumn() : duration->minuteColumn(), s.text);
        EXPECT_EQ(form.durationHours(), s.hours);
        EXPECT_EQ(form.durationMinutes(), s.minutes);
        EXPECT_EQ(form.durationEdit()->text(),
                  QStringLiteral("%1hour%2minute").arg(s.hours).arg(s.minutes));
    }
}

TEST(TimePicker, ADurationOfADayOrMoreIsRefused)
{
    ScheduleMeeting form;
    form.setDuration(1, 30);
    struct Case
    {
        int column;
        const char *text;
    };
    // Not an entry of the pickers: the duration stays 1 h 30 min.
    const Case refused[] = {{0, "24"}, {0, "99"}, {0, "-1"}, {0, "x"},
                            {1, "60"}, {1, "07"}, {1, "-5"}, {2, "05"}};
    for (const Case &c : refused) {
        SCOPED_TRACE(c.text);
        form.slotTimescrollBtnData(c.column, QLatin1String(c.text));
        EXPECT_EQ(form.durationSeconds(), 90 * 60);
    }
    // A stored meeting longer than the pickers offer is bounded into them.
    struct Load
    {
        int hours, minutes, seconds;
    };
    // Hours and minutes are bounded separately. 24 h 0 min becomes 23 h 0 min, not the longest
    // duration of 23 h 55 min, while 30 h 55 min keeps its minutes. 59 minutes come down to 55,
    // and a short 5 minutes passes unchanged.
    const Load loads[] = {{24, 0, 23 * 3600},
                          {30, 55, 23 * 3600 + 55 * 60},
                          {23, 59, 23 * 3600 + 55 * 60},
                          {0, 5, 300}};
    for (const Load &l : loads) {
        form.setDuration(l.hours, l.minutes);
        EXPECT_EQ(form.durationSeconds(), l.seconds) << l.hours << "h" << l.minutes;
    }
    // The end the commit writes: start + the duration, across the day's end.
    std::vector<slothjson::PelmarkListDetial_t> commits;
    // Sender and receiver live in the same thread, so the lambda runs inside commit() and the
    // vector is filled by the time commit() returns. No event loop has to run in between.
    QObject::connect(&form, &ScheduleMeeting::signal_schedulemeetingcommit, &form,
                     [&](const slothjson::PelmarkListDetial_t &d) { commits.push_back(d); });
    form.subjectEdit()->setText(QStringLiteral("Plan"));
    const QDate day = QDate::currentDate().addDays(2);
    form.setStartDate(day);
    form.setStartTime(QStringLiteral("23:00"));
    form.setDuration(23, 55);
    ASSERT_TRUE(form.commit(QDateTime::currentDateTime()));
    ASSERT_EQ(commits.size(), 1u);
    // 86100 seconds are 23 * 3600 + 55 * 60. From 23:00 that ends at 22:55 on the next day, so the
    // date must move on as well as the time. The first 16 characters compare down to the minute
    // and leave out the seconds.
    EXPECT_EQ(
        QString::fromStdString(commits[0].meetlist.meetingtime.endTime).left(16),
        QDateTime(day, QTime(23, 0)).addSecs(86100).toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

TEST(TimePicker, ALoadedMeetingsSpanBecomesItsDuration)
{
    struct Case
    {
        const char *end; // on the start's day unless it carries a date
        int hours, minutes;
    };
    const QString day = QDate::currentDate().addDays(3).toString(QStringLiteral("yyyy-MM-dd"));
    const QString next = QDate::currentDate().addDays(4).toString(QStringLiteral("yyyy-MM-dd"));
    // Start 09:00. An end before the start is no duration at all: the
    // form's own default of two hours, never 0 h 0 min or a negative one.
    const Case cases[] = {{"10:30", 1, 30}, {"09:05", 0, 5}, {"07:30", 2, 0},
                          {"08:59", 2, 0},  {"", 2, 0},      {"next 08:00", 23, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.end);
        ScheduleMeeting form;
        slothjson::PelmarkListDetial_t d;
        d.meetlist.meetoption.confName = "Stored";
        d.meetlist.meetingtime.starttime = (day + QStringLiteral(" 09:00:00")).toStdString();
        QString end = QLatin1String(c.end);
        // Cutting four characters keeps the blank, so "next 08:00" becomes the next day's date
        // followed by " 08:00:00". From 09:00 that is 23 hours across midnight. The empty case is
        // left empty, without a date, so that the form gets no end at all.
        if (end.startsWith(QLatin1String("next ")))
            end = next + end.mid(4) + QStringLiteral(":00");
        else if (!end.isEmpty())
            end = day + QLatin1Char(' ') + end + QStringLiteral(":00");
        d.meetlist.meetingtime.endTime = end.toStdString();
        form.loadMeetingDetial(d, false);
        EXPECT_EQ(form.durationHours(), c.hours);
        EXPECT_EQ(form.durationMinutes(), c.minutes);
        EXPECT_GT(form.durationSeconds(), 0);
    }
}

TEST(TimePicker, AnEditedMeetingAtMidnightKeepsItsStart)
{
    // The pickers never offer 00:00, so in a loaded meeting it is the stored
    // midnight: committing a new subject must not move the meeting to now.
    const QDate day = QDate::currentDate().addDays(3);
    const QString text = day.toString(QStringLiteral("yyyy-MM-dd"));
    ScheduleMeeting form;
    slothjson::PelmarkListDetial_t d;
    d.meetlist.meetoption.confName = "Night";
    d.meetlist.meetoption.meetingOwner = 1;
    d.meetlist.meetingtime.starttime = (text + QStringLiteral(" 00:00:00")).toStdString();
    d.meetlist.meetingtime.endTime = (text + QStringLiteral(" 01:00:00")).toStdString();
    form.loadMeetingDetial(d, false);
    form.setStartTimeCheck(true);
    std::vector<slothjson::PelmarkListDetial_t> commits;
    QObject::connect(&form, &ScheduleMeeting::signal_schedulemeetingcommit, &form,
                     [&](const slothjson::PelmarkListDetial_t &c) { commits.push_back(c); });
    form.subjectEdit()->setText(QStringLiteral("Night shift"));
    ASSERT_TRUE(form.commit(QDateTime::currentDateTime()));
    ASSERT_EQ(commits.size(), 1u);
    // The whole text is compared, seconds included, for start and end. A start moved to 00:05 by
    // the pickers' correction would fail here just as one moved to the current time would.
    EXPECT_EQ(QString::fromStdString(commits[0].meetlist.meetingtime.starttime),
              text + QStringLiteral(" 00:00:00"));
    EXPECT_EQ(QString::fromStdString(commits[0].meetlist.meetingtime.endTime),
              text + QStringLiteral(" 01:00:00"));
}

TEST(TimePicker, AnEditedMeetingOffTheFiveMinuteStepsKeepsItsEnd)
{
    // Stored by another client or the service's own pages: a length the
    // pickers do not offer. Committing a new subject must not shorten it.
    struct Case
    {
        const char *end;
        int hours, minutes;
    };
    // Loading must not go through the bounding that setDuration applies: 10:37 less 09:00 has to
    // stay 1 h 37 min and not drop to 1 h 35 min, and 3 minutes must not be rounded away.
    const Case cases[] = {{"10:37", 1, 37}, {"09:03", 0, 3}, {"20:59", 11, 59}};
    const QString day = QDate::currentDate().addDays(3).toString(QStringLiteral("yyyy-MM-dd"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.end);
        ScheduleMeeting form;
        slothjson::PelmarkListDetial_t d;
        d.meetlist.meetoption.confName = "Stored";
        d.meetlist.meetingtime.starttime = (day + QStringLiteral(" 09:00:00")).toStdString();
        const QString end = day + QLatin1Char(' ') + QLatin1String(c.end) + QStringLiteral(":00");
        d.meetlist.meetingtime.endTime = end.toStdString();
        form.loadMeetingDetial(d, false);
        EXPECT_EQ(form.durationEdit()->text(),
                  QStringLiteral("%1hour%2minute").arg(c.hours).arg(c.minutes));
        // Filling the fields from a stored meeting is not an edit. If it counted as one, a user
        // who merely opened the meeting would seem to have changed it.
        EXPECT_FALSE(form.hasUnsavedChanges());
        std::vector<slothjson::PelmarkListDetial_t> commits;
        QObject::connect(&form, &ScheduleMeeting::signal_schedulemeetingcommit, &form,
                         [&](const slothjson::PelmarkListDetial_t &r) { commits.push_back(r); });
        form.subjectEdit()->setText(QStringLiteral("Renamed"));
        ASSERT_TRUE(form.commit(QDateTime::currentDateTime()));
        ASSERT_EQ(commits.size(), 1u);
        EXPECT_EQ(QString::fromStdString(commits[0].meetlist.meetingtime.endTime), end);
        // A pick in the duration picker gives one of its entries again, also
        // when only the hour is picked.
        form.slotTimescrollBtnData(0, QStringLiteral("03"));
        EXPECT_EQ(form.durationSeconds() % 300, 0);
        EXPECT_EQ(form.durationHours(), 3);
        form.slotTimescrollBtnData(1, QStringLiteral("15"));
        EXPECT_EQ(form.durationMinutes(), 15);
    }
}

TEST(TimePicker, APickerLeftOpenDoesNotComeBackWithTheForm)
{
    ScheduleMeeting form;
    form.show();
    QTest::mouseClick(form.timeEdit(), Qt::LeftButton);
    QTest::mouseClick(form.durationEdit(), Qt::LeftButton);
    ASSERT_TRUE(form.startTimePicker());
    ASSERT_TRUE(form.durationPicker());
    // Hiding a parent does not mark its children as hidden, so Qt would show an open picker again
    // together with the form. The form has to hide its pickers explicitly for them to stay closed.
    form.hide();
    form.show();
    EXPECT_FALSE(form.startTimePicker()->isVisible());
    EXPECT_FALSE(form.durationPicker()->isVisible());
}

TEST(TimePicker, AnEditedMeetingWithAnUnreadableStartGetsNoStartOfAnother)
{
    // The form is reused from meeting to meeting: a start that does not read
    // must not leave the previous meeting's date and time to be committed.
    ScheduleMeeting form;
    const QString day = QDate::currentDate().addDays(3).toString(QStringLiteral("yyyy-MM-dd"));
    slothjson::PelmarkListDetial_t a;
    a.meetlist.meetoption.confName = "First";
    a.meetlist.meetingtime.starttime = (day + QStringLiteral(" 10:00:00")).toStdString();
    a.meetlist.meetingtime.endTime = (day + QStringLiteral(" 11:00:00")).toStdString();
    form.loadMeetingDetial(a, false);
    form.resetForm();
    // The three texts fail in different ways: nothing there, no date at all, and a well-formed
    // date for a day that February does not have. The last needs a check of the date itself, not
    // just of its shape.
    for (const char *stored : {"", "soon", "2027-02-30 10:00:00"}) {
        SCOPED_TRACE(stored);
        slothjson::PelmarkListDetial_t b;
        b.meetlist.meetoption.confName = "Second";
        b.meetlist.meetingtime.starttime = stored;
        form.loadMeetingDetial(b, false);
        form.setStartTimeCheck(true);
        std::vector<slothjson::PelmarkListDetial_t> commits;
        const auto c = QObject::connect(
            &form, &ScheduleMeeting::signal_schedulemeetingcommit, &form,
            [&](const slothjson::PelmarkListDetial_t &r) { commits.push_back(r); });
        EXPECT_FALSE(form.commit(QDateTime::currentDateTime()));
        EXPECT_TRUE(commits.empty());
        // The form outlives the vector, which is made anew in each round. Left connected, the
        // lambda would run in the next round's commit with a reference to a vector that no longer
        // exists.
        QObject::disconnect(c);
        form.resetForm();
    }
}

// The form's pickers open inside the form (which clips them, being its
// children) at every width the window gives it: in a narrow form the minutes
// column stays reachable, the picker right-aligned with its field.
TEST(TimePicker, PickersOpenWhollyInsideTheFormAtEveryWidth)
{
    for (const int width : {900, 700, 560}) {
        ScheduleMeeting form;
        form.resize(width, 1200);
        form.show();
        form.setStartDate(QDate::currentDate().addDays(3));
        QTest::mouseClick(form.timeEdit(), Qt::LeftButton);
        QTest::mouseClick(form.durationEdit(), Qt::LeftButton);
        for (QWidget *picker : {static_cast<QWidget *>(form.startTimePicker()),
                                static_cast<QWidget *>(form.durationPicker())}) {
            ASSERT_NE(picker, nullptr);
            // The pickers are children of the form, so their geometry is already in the form's
            // coordinates and needs no mapping. It can be read even from a picker that has been
            // closed in the meantime.
            EXPECT_TRUE(form.rect().contains(picker->geometry()))
                << "width " << width << ": " << picker->objectName().toStdString() << " at "
                << picker->x() << "," << picker->y() << " " << picker->width() << "x"
                << picker->height();
        }
    }
}

// A picker closes as the user leaves it: a press anywhere else in the form
// (a caption, which takes no focus, or another field), a second press on
// its own field, or Escape; a press on one of its entries keeps it open, and
// a press on its field opens it again.
TEST(TimePicker, APickerClosesOnAPressElsewhereASecondPressOnItsFieldAndEscape)
{
    ScheduleMeeting form;
    form.resize(900, 1000);
    form.show();
    // Becoming active is up to the window system and takes a while. Focus and key handling depend
    // on it, so the test waits here and does not send its presses and the Escape key to an
    // inactive window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.setStartDate(QDate::currentDate().addDays(3));
    auto *caption = form.findChild<QWidget *>(QStringLiteral("label_meettheme"));
    ASSERT_NE(caption, nullptr);
    struct Field
    {
        QLineEdit *field;
        // A function and not a pointer, because the picker is looked up after the first press on
        // its field; it need not exist yet while this table is built.
        std::function<CustomTimescrollBase *()> picker;
    };
    const Field fields[] = {
        {form.timeEdit(), [&] { return form.startTimePicker(); }},
        {form.durationEdit(), [&] { return form.durationPicker(); }},
    };
    for (const Field &f : fields) {
        SCOPED_TRACE(f.field->objectName().toStdString());
        QTest::mouseClick(f.field, Qt::LeftButton);
        CustomTimescrollBase *picker = f.picker();
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(picker->isVisible());
        QPushButton *hour = entry(picker->hourColumn(), QStringLiteral("01"));
        ASSERT_NE(hour, nullptr);
        // A simulated mouse press is used here, not click(), so that it takes the same way as the
        // presses that close the picker. This shows that a press inside it is told apart from one
        // elsewhere.
        QTest::mouseClick(hour, Qt::LeftButton);
        EXPECT_TRUE(picker->isVisible()) << "a pick keeps it open";

        QTest::mouseClick(caption, Qt::LeftButton);
        EXPECT_FALSE(picker->isVisible()) << "a press on the form's caption";

        QTest::mouseClick(f.field, Qt::LeftButton);
        ASSERT_TRUE(picker->isVisible()) << "the field opens it again";
        // The press must count once. If it closed the picker as a press outside it and then also
        // reached the field as a request to open, the picker would be visible again at once.
        QTest::mouseClick(f.field, Qt::LeftButton);
        EXPECT_FALSE(picker->isVisible()) << "a second press on its field";

        QTest::mouseClick(f.field, Qt::LeftButton);
        ASSERT_TRUE(picker->isVisible());
        QTest::mouseClick(form.subjectEdit(), Qt::LeftButton);
        EXPECT_FALSE(picker->isVisible()) << "a press on another field";

        QTest::mouseClick(f.field, Qt::LeftButton);
        ASSERT_TRUE(picker->isVisible());
        QTest::keyClick(picker, Qt::Key_Escape);
        EXPECT_FALSE(picker->isVisible()) << "Escape";
    }
}

// The start-time picker opens at its own field, its panel's top edge on the
// field's bottom edge and its left edge inside the field, and shows the
// field's time: the hour checked and scrolled to the top of its column,
// the minute at or below the field's minute checked and in view. The time
// it is handed is what its clicks' 00:00 correction goes by.
TEST(TimePicker, TheStartTimePickerOpensAtItsFieldShowingTheFieldsTime)
{
    const struct
    {
        const char *field;
        const char *hour;
        const char *minute;
    } cases[] = {
        {"10:31", "10", "30"},
        {"07:05", "07", "05"},
        {"23:59", "23", "55"},
        {"00:00", "00", "00"},
    };
    ScheduleMeeting form;
    form.resize(900, 1000);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        form.setStartDate(QDate::currentDate().addDays(3));
        // The text goes straight into the field, so the picker has to read the field at each
        // opening. The form and its picker are reused through the cases, and a mark left from the
        // previous case would fail the checks below.
        form.timeEdit()->setText(QLatin1String(c.field));
        QTest::mouseClick(form.timeEdit(), Qt::LeftButton);
        CustomTimescrollWidget *picker = form.startTimePicker();
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(picker->isVisible());
        QCoreApplication::processEvents();
        const QRect field(form.timeEdit()->mapTo(&form, QPoint(0, 0)), form.timeEdit()->size());
        const QRect panel(picker->panel()->mapTo(&form, QPoint(0, 0)), picker->panel()->size());
        // QRect::bottom() is the last row inside the rectangle, top + height - 1, so the row
        // directly below the field is one more.
        EXPECT_EQ(panel.top(), field.bottom() + 1) << "panel at " << panel.x() << "," << panel.y();
        EXPECT_GE(panel.left(), field.left());
        EXPECT_LT(panel.left(), field.right());
        EXPECT_EQ(picker->size(), picker->panel()->size()) << "no transparent margin";
        EXPECT_EQ(checked(picker->hourGroup()), QLatin1String(c.hour));
        EXPECT_EQ(checked(picker->minuteGroup()), QLatin1String(c.minute));
        EXPECT_EQ(picker->rememberedHour(), QLatin1String(c.hour));
        EXPECT_EQ(picker->rememberedMinute(), QLatin1String(c.minute));
        for (QScrollArea *column : {picker->hourColumn(), picker->minuteColumn()}) {
            QPushButton *shown =
                entry(column, column == picker->hourColumn() ? QLatin1String(c.hour)
                                                             : QLatin1String(c.minute));
            ASSERT_NE(shown, nullptr);
            const QRect at(shown->mapTo(column->viewport(), QPoint(0, 0)), shown->size());
            EXPECT_TRUE(at.top() >= 0 && at.bottom() < column->viewport()->height())
                << column->objectName().toStdString() << ": " << at.y() << " of "
                << column->viewport()->height();
        }
        const QRect hourAt(entry(picker->hourColumn(), QLatin1String(c.hour))
                               ->mapTo(picker->hourColumn()->viewport(), QPoint(0, 0)),
                           QSize(1, 1));
        const int lastTop = picker->hourColumn()->verticalScrollBar()->maximum();
        // The last hours cannot reach the top: for 23 the column is already scrolled to its end.
        // The check at the top therefore applies only below the scroll bar's maximum; being in
        // view was checked above in either case.
        if (picker->hourColumn()->verticalScrollBar()->value() < lastTop) {
            EXPECT_LE(hourAt.y(), 8) << "the hour at the column's top";
        }
        // A press on the field of an open picker closes it, so the next case must start with the
        // picker hidden.
        picker->hide();
    }
}
