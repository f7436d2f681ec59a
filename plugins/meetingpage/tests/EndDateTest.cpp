// The end date of a periodic meeting: its row, the 90-day window kept when the
// start date is picked, the start-after-end marks and refusal, and the date
// the record carries and loads back.
#include "messages/PelmarkListDetial_t.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/guikit/RTipWidget.h"
#include "plugins/meetingpage/pages/ScheduleMeeting.h"
#include "plugins/meetingpage/schedulemeetingwgt/QCalendarTimeEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using Pelmark::ScheduleMeeting;

namespace {

// A form that offers one-time and periodic meetings (no permanent ones) with
// the end-date row, set to periodic.
struct PeriodicForm
{
    ScheduleMeeting form;
    std::vector<slothjson::PelmarkListDetial_t> commits;

    PeriodicForm()
    {
        form.setPageOptions(false, true, false);
        form.setEndTimeVisible(true);
        form.meetTypeBox()->setCurrentIndex(1);
        QObject::connect(&form, &ScheduleMeeting::signal_schedulemeetingcommit, &form,
                         [this](const slothjson::PelmarkListDetial_t &d) { commits.push_back(d); });
    }
    // The start date as the calendar sets it: text, then the picked signal.
    void pickStart(const QDate &day)
    {
        form.dateEdit()->setText(day.toString(QStringLiteral("yyyy-MM-dd")));
        Q_EMIT form.dateEdit()->signal_UpdateDate();
    }
};

QDate day(const char *text)
{
    return QDate::fromString(QLatin1String(text), QStringLiteral("yyyy-MM-dd"));
}

} // namespace

TEST(PeriodicEndDate, TheRowIsShownForPeriodicMeetingsWithThirtyDaysProposed)
{
    PeriodicForm f;
    f.form.show();
    EXPECT_EQ(f.form.getMeetType(), 2);
    EXPECT_TRUE(f.form.endDateEdit()->isVisible());
    const QDate start = f.form.dateEdit()->date();
    EXPECT_EQ(f.form.endDate(), start.addDays(30).toString(QStringLiteral("yyyy-MM-dd")));
    // The end date's calendar offers the start day to 89 days after it.
    f.form.setStartDate(day("2027-01-20"));
    EXPECT_EQ(f.form.endDateEdit()->minDateTime(), QDateTime(day("2027-01-20"), QTime(0, 0)));
    EXPECT_EQ(f.form.endDateEdit()->maxDateTime().date(), day("2027-04-19"));
    f.form.meetTypeBox()->setCurrentIndex(0);
    EXPECT_FALSE(f.form.endDateEdit()->isVisible());
    // A page without the key never shows it.
    ScheduleMeeting plain;
    plain.setPageOptions(false, true, false);
    plain.meetTypeBox()->setCurrentIndex(1);
    plain.show();
    EXPECT_FALSE(plain.endDateEdit()->isVisible());
}

TEST(PeriodicEndDate, APickedStartKeepsTheEndWithinNinetyDaysCountingTheStart)
{
    struct Case
    {
        const char *start;
        const char *end;
        const char *kept; // the end date afterwards
        bool tip;
    };
    const Case cases[] = {
        {"2027-02-01", "2027-02-01", "2027-02-01", false}, // same day
        {"2027-02-01", "2027-05-01", "2027-05-01", false}, // 89 days: the last one
        {"2027-02-01", "2027-05-02", "2027-05-01", true},  // 90 days: one too many
        {"2026-12-20", "2027-03-30", "2027-03-19", true},  // across the year end
        {"2028-01-15", "2028-04-15", "2028-04-13", true},  // across a leap day
        {"2026-11-30", "2027-11-30", "2027-02-27", true},  // a year
        {"2027-03-10", "2027-03-05", "2027-03-05", false}, // before the start: marked, not moved
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.start) + " .. " + c.end);
        PeriodicForm f;
        f.form.setEndDate(QLatin1String(c.end));
        f.pickStart(day(c.start));
        EXPECT_EQ(f.form.endDate(), QLatin1String(c.kept));
        EXPECT_EQ(f.form.rangeTip() != nullptr, c.tip);
        if (c.tip) {
            EXPECT_EQ(f.form.rangeTip()->tipInfo(),
                      QStringLiteral("Up to 90 days") + QLatin1String(c.kept));
            EXPECT_EQ(f.form.rangeTip()->acceptText(), QStringLiteral("i know"));
            EXPECT_TRUE(f.form.rangeTip()->rejectButtonHidden()) << "one button only";
        }
    }
}

TEST(PeriodicEndDate, ASecondCorrectionWhileTheTipIsUpShowsNoSecondTip)
{
    PeriodicForm f;
    f.form.show();
    f.form.setEndDate(QStringLiteral("2027-09-01"));
    f.pickStart(day("2027-02-01"));
    RTipWidget *tip = f.form.rangeTip();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->isVisible());
    f.form.setEndDate(QStringLiteral("2027-12-01"));
    f.pickStart(day("2027-03-01"));
    EXPECT_EQ(f.form.endDate(), QStringLiteral("2027-05-29"));
    EXPECT_EQ(f.form.rangeTip(), tip);
    EXPECT_EQ(tip->tipInfo(), QStringLiteral("Up to 90 days2027-05-01"));

    // Its one button closes it; the next correction brings a new tip.
    auto *accept = tip->findChild<QPushButton *>(QStringLiteral("acceptBtn"));
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->text(), QStringLiteral("i know"));
    QTest::mouseClick(accept, Qt::LeftButton);
    EXPECT_FALSE(tip->isVisible());
    f.form.setEndDate(QStringLiteral("2027-12-01"));
    f.pickStart(day("2027-04-01"));
    ASSERT_NE(f.form.rangeTip(), nullptr);
    EXPECT_TRUE(f.form.rangeTip()->isVisible());
    EXPECT_EQ(f.form.rangeTip()->tipInfo(), QStringLiteral("Up to 90 days2027-06-29"));
}

TEST(PeriodicEndDate, AStartAfterTheEndIsMarkedAndRefusedForPeriodicMeetingsOnly)
{
    PeriodicForm f;
    f.form.subjectEdit()->setText(QStringLiteral("Plan"));
    const QDate start = QDate::currentDate().addDays(10);
    f.form.setStartDate(start);
    f.form.setStartTime(QStringLiteral("10:00"));
    // The end date moved before the start: both start fields marked.
    f.form.setEndDate(start.addDays(-3).toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_TRUE(f.form.startMarkedWrong());
    ASSERT_NE(f.form.tipDialog(), nullptr);
    EXPECT_EQ(f.form.tipDialog()->tipMessage(),
              QStringLiteral("The start time must be earlier than the end time"));
    EXPECT_FALSE(f.form.commit(QDateTime::currentDateTime()));
    EXPECT_TRUE(f.commits.empty());
    // The same start and end day is fine.
    f.form.setEndDate(start.toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_FALSE(f.form.startMarkedWrong());
    ASSERT_TRUE(f.form.commit(QDateTime::currentDateTime()));
    ASSERT_EQ(f.commits.size(), 1u);
    EXPECT_EQ(f.commits[0].meetlist.meetingtime.endWithDate,
              start.toString(QStringLiteral("yyyy-MM-dd")).toStdString());
    EXPECT_EQ(f.commits[0].meetlist.othermessage.permanentEnable, 2);
    // A start date moved after the end date: marked again; a type change clears.
    f.form.setStartDate(start.addDays(2));
    EXPECT_TRUE(f.form.startMarkedWrong());
    f.form.meetTypeBox()->setCurrentIndex(0);
    EXPECT_FALSE(f.form.startMarkedWrong());
    // A one-time meeting is not held to the end date.
    f.form.setEndDate(start.addDays(-3).toString(QStringLiteral("yyyy-MM-dd")));
    f.form.meetTypeBox()->setCurrentIndex(0);
    EXPECT_TRUE(f.form.commit(QDateTime::currentDateTime()));
    EXPECT_EQ(f.commits.size(), 2u);
}

TEST(PeriodicEndDate, ALoadedMeetingBringsItsOwnEndDate)
{
    struct Case
    {
        const char *stored;
        const char *shown;
    };
    const Case cases[] = {
        {"2027-03-31 00:00:00", "2027-03-31"},
        {"2027-12-31 23:59:59", "2027-12-31"},
        // The form a create or update request writes, as a service that
        // keeps the text hands it back: still the meeting's end date.
        {"2027-03-31", "2027-03-31"},
        {"2027-3-31", ""},
        {"31.03.2027", ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        PeriodicForm f;
        slothjson::PelmarkListDetial_t detail;
        detail.meetlist.meetoption.confName = "Weekly";
        detail.meetlist.meetingtime.starttime = "2027-03-01 09:00";
        detail.meetlist.meetingtime.endTime = "2027-03-01 10:00";
        detail.meetlist.meetingtime.endWithDate = c.stored;
        detail.meetlist.othermessage.permanentEnable = 2;
        f.form.loadMeetingDetial(detail, false);
        EXPECT_EQ(f.form.getMeetType(), 2);
        EXPECT_EQ(f.form.endDate(), QLatin1String(c.shown));
        EXPECT_FALSE(f.form.hasUnsavedChanges());
        // Committed unchanged, the meeting keeps the end date it came with.
        f.form.subjectEdit()->setText(QStringLiteral("Weekly"));
        ASSERT_TRUE(f.form.commit(QDateTime::currentDateTime()));
        ASSERT_EQ(f.commits.size(), 1u);
        EXPECT_EQ(QString::fromStdString(f.commits[0].meetlist.meetingtime.endWithDate),
                  QLatin1String(c.shown));
        if (*c.shown) {
            f.form.setEndDate(QStringLiteral("2027-03-20"));
            EXPECT_TRUE(f.form.hasUnsavedChanges()) << "the end date is a change";
        }
    }
}

TEST(PeriodicEndDate, ShowingTheFormKeepsTheEndWindowOnALaterStart)
{
    // A meeting loaded (or prepared) for a later day, then shown: the end
    // date's calendar still offers the start day to 89 days after it, not
    // days before the start nor a window that ends before the start's does.
    const QDate later = QDate::currentDate().addDays(60);
    PeriodicForm f;
    f.form.setStartDate(later);
    f.form.show();
    EXPECT_EQ(f.form.endDateEdit()->minDateTime().date(), later);
    EXPECT_EQ(f.form.endDateEdit()->maxDateTime().date(), later.addDays(89));
    // A start of today: the window opens now, as before.
    f.form.hide();
    f.form.setStartDate(QDate::currentDate());
    f.form.show();
    EXPECT_EQ(f.form.endDateEdit()->minDateTime().date(), QDate::currentDate());
    EXPECT_LE(f.form.endDateEdit()->minDateTime(), QDateTime::currentDateTime());
}

TEST(PeriodicEndDate, LeavingTheFormClosesItsOpenCalendars)
{
    // The calendars are windows of their own: left open, they would float over
    // whatever page follows and write a day into a form nobody sees.
    PeriodicForm f;
    f.form.show();
    for (Pelmark::QCalendarTimeEdit *field : {f.form.dateEdit(), f.form.endDateEdit()}) {
        field->slot_BtnClicked();
        ASSERT_TRUE(field->popup());
        EXPECT_TRUE(field->popup()->isVisible());
    }
    f.form.hide();
    for (Pelmark::QCalendarTimeEdit *field : {f.form.dateEdit(), f.form.endDateEdit()})
        EXPECT_FALSE(field->popup()->isVisible()) << field->objectName().toStdString();
}
