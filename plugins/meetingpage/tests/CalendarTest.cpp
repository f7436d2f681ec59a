// The schedule form's date field and its month calendar: the range a field
// offers (across month, year and leap-day ends), days outside it refused, a
// clicked day written as "yyyy-MM-dd", and no typing.
#include "plugins/meetingpage/schedulemeetingwgt/QCalendarTimeEdit.h"
#include "plugins/meetingpage/schedulemeetingwgt/QCustomCalendarTimeWidget.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using Pelmark::QCalendarTimeEdit;
using Pelmark::QCustomCalendarTimeWidget;

namespace {

// The month page of a QCalendarWidget is drawn by an inner table view, which has no public
// accessor and so is looked up by its type.
QTableView *dayGrid(QCustomCalendarTimeWidget *calendar)
{
    return calendar->findChild<QTableView *>();
}

// Clicks the cell of a day of the page shown (days 8..22 stand once on a page).
void clickDay(QCustomCalendarTimeWidget *calendar, const QDate &date)
{
    // A failed assertion leaves this helper only, and the calling test runs on.
    ASSERT_GE(date.day(), 8);
    ASSERT_LE(date.day(), 22);
    calendar->setCurrentPage(date.year(), date.month());
    QTableView *grid = dayGrid(calendar);
    ASSERT_NE(grid, nullptr);
    QAbstractItemModel *model = grid->model();
    // Row 0 holds the weekday names, so the search for day numbers starts below it.
    for (int row = 1; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (model->data(index).toInt() != date.day())
                continue;
            const QPoint at = grid->visualRect(index).center();
            // The grid takes a day on release, and only after a press on a valid cell, so both are
            // sent. They go to the viewport because that is the widget in an item view that
            // receives the mouse.
            QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
            return;
        }
    // Without this failure a refused day would seem to pass when no cell had been clicked at all.
    ADD_FAILURE() << "no cell for " << date.toString(Qt::ISODate).toStdString();
}

} // namespace

// The last day is the first plus 89. From 2026-03-01, 30 days reach March 31, 30 more reach April
// 30 and the last 29 end on May 29. From 2028-02-01 the leap day uses one of them, so the range
// stops on April 30.
TEST(DateField, TheRangeFromADateRunsEightyNineDaysAcrossMonthAndYearEnds)
{
    struct Case
    {
        QDateTime from;
        QDate last;
    };
    const Case cases[] = {
        {QDateTime(QDate(2026, 3, 1), QTime(10, 0)), QDate(2026, 5, 29)},
        {QDateTime(QDate(2026, 12, 15), QTime(0, 0)), QDate(2027, 3, 14)},
        {QDateTime(QDate(2026, 11, 30), QTime(23, 59)), QDate(2027, 2, 27)},
        {QDateTime(QDate(2028, 2, 1), QTime(8, 0)), QDate(2028, 4, 30)}, // leap year
        {QDateTime(QDate(2027, 12, 31), QTime(12, 0)), QDate(2028, 3, 29)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from.toString(Qt::ISODate).toStdString());
        QCalendarTimeEdit field;
        field.setDateRangeFrom(c.from);
        // The field keeps the time of day at both ends, while the calendar further down is
        // compared by date alone.
        EXPECT_EQ(field.minDateTime(), c.from);
        EXPECT_EQ(field.maxDateTime().date(), c.last);
        EXPECT_EQ(field.maxDateTime().time(), c.from.time());
        // The range set before the calendar exists reaches it when built,
        // and a later one at once.
        field.setCalendarSelectedDate(c.from.date());
        // Giving the field a selected date is what builds the calendar here; before that call
        // there is none to take the range.
        ASSERT_NE(field.calendar(), nullptr);
        EXPECT_EQ(field.calendar()->minimumDate(), c.from.date());
        EXPECT_EQ(field.calendar()->maximumDate(), c.last);
        // Moving the start by one day must move the end by one day in the calendar that already
        // exists, without building it again.
        field.setDateRangeFrom(c.from.addDays(1));
        EXPECT_EQ(field.calendar()->maximumDate(), c.last.addDays(1));
    }
}

TEST(DateField, AClickedDayInsideTheRangeBecomesTheTextAndOneOutsideIsRefused)
{
    struct Case
    {
        QDate clicked;
        bool taken;
    };
    // Range 2027-01-10 .. 2027-04-09.
    const Case cases[] = {
        {QDate(2027, 1, 9), false},                             // the day before the first
        {QDate(2027, 1, 10), true},                             // the first
        {QDate(2027, 1, 12), true},  {QDate(2027, 4, 9), true}, // the last
        {QDate(2027, 4, 10), false},                            // the day after the last
        {QDate(2026, 12, 20), false}                            // the year before
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clicked.toString(Qt::ISODate).toStdString());
        // A new field for each case, so that a date taken in one case cannot become the starting
        // text of the next.
        QCalendarTimeEdit field;
        field.setText(QStringLiteral("2027-02-15"));
        field.setDateRangeFrom(QDateTime(QDate(2027, 1, 10), QTime(0, 0)));
        field.setCalendarSelectedDate(QDate(2027, 2, 15));
        // The popup has to be shown before the click: the grid needs its layout for the cell
        // positions, and the later check that a taken day closes it needs it open.
        field.popup()->show();
        // Created after the setup, so only the click can add to the count. A taken day must report
        // once and a refused one not at all.
        QSignalSpy updated(&field, &QCalendarTimeEdit::signal_UpdateDate);
        clickDay(field.calendar(), c.clicked);
        if (c.taken) {
            EXPECT_EQ(field.text(), c.clicked.toString(QStringLiteral("yyyy-MM-dd")));
            EXPECT_EQ(updated.count(), 1);
            EXPECT_FALSE(field.popup()->isVisible());
        } else {
            EXPECT_EQ(field.text(), QStringLiteral("2027-02-15"));
            EXPECT_EQ(updated.count(), 0);
        }
    }
}

TEST(DateField, OpeningRefusesThePastDays)
{
    QCalendarTimeEdit field;
    field.setMinDateTime(QDateTime(QDate::currentDate().addDays(-20), QTime(9, 0)));
    // Read before opening, as a lower bound: the new minimum is set during the click, so it can be
    // equal or later but not earlier.
    const QDateTime before = QDateTime::currentDateTime();
    field.slot_BtnClicked();
    ASSERT_NE(field.calendar(), nullptr);
    EXPECT_TRUE(field.popup()->isVisible());
    EXPECT_GE(field.minDateTime(), before);
    EXPECT_EQ(field.calendar()->minimumDate(), QDate::currentDate());
    // A minimum still ahead is kept.
    const QDateTime ahead(QDate::currentDate().addDays(3), QTime(8, 0));
    // Opening moves the minimum forward to the present only when it lies behind. Here it is three
    // days ahead, so it must come back unchanged, time included.
    field.setMinDateTime(ahead);
    field.slot_BtnClicked();
    EXPECT_EQ(field.minDateTime(), ahead);
    field.hideCalendarTimeWidget();
    EXPECT_FALSE(field.popup()->isVisible());
}

TEST(DateField, ANewFieldOffersTodayToAYearAheadAndTakesNoTyping)
{
    QCalendarTimeEdit field;
    EXPECT_EQ(field.minDateTime().date(), QDate::currentDate());
    // The end is the last second of the day 365 days ahead, so that whole day still belongs to the
    // range.
    EXPECT_EQ(field.maxDateTime(), QDateTime(QDate::currentDate().addDays(365), QTime(23, 59, 59)));
    EXPECT_EQ(field.calendar(), nullptr); // built on first need
    field.setText(QStringLiteral("2027-01-02"));
    field.show();
    // Text set by code is accepted, but keys are not: neither the digits nor the Backspace may
    // alter the date already there.
    QTest::keyClicks(&field, QStringLiteral("99"));
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), QStringLiteral("2027-01-02"));
    // The usual context menu of a line edit offers paste and cut, which would be a second way
    // round the ban on typing.
    EXPECT_EQ(field.contextMenuPolicy(), Qt::NoContextMenu);
    // The calendar button in the field shows its calendar, drawn at the
    // button's size (no empty square).
    auto *button = field.findChild<QPushButton *>(QStringLiteral("calendarIconBtn"));
    ASSERT_NE(button, nullptr);
    const QImage drawn = button->icon().pixmap(button->iconSize()).toImage();
    ASSERT_FALSE(drawn.isNull());
    // A fully transparent pixmap is not null, so the check above cannot tell an empty icon.
    // Counting the pixels with some alpha does.
    int inked = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            inked += qAlpha(drawn.pixel(x, y)) > 0 ? 1 : 0;
    EXPECT_GT(inked, 8);
}

TEST(DateField, TheLanguageIsTheOneSetWhenTheCalendarIsBuilt)
{
    QCalendarTimeEdit chinese; // never set: "zh"
    chinese.setCalendarSelectedDate(QDate(2027, 1, 12));
    EXPECT_EQ(chinese.calendar()->locale().language(), QLocale::Chinese);
    EXPECT_EQ(chinese.calendar()->horizontalHeaderFormat(), QCalendarWidget::SingleLetterDayNames);
    // The calendar took its language when it was built, so a later setting leaves it Chinese. A
    // caller has to set the language before the first need of the calendar, as the second field
    // does.
    chinese.setLanguage(QStringLiteral("en"));
    EXPECT_EQ(chinese.calendar()->locale().language(), QLocale::Chinese);

    QCalendarTimeEdit english;
    english.setLanguage(QStringLiteral("en"));
    english.setCalendarSelectedDate(QDate(2027, 1, 12));
    EXPECT_EQ(english.calendar()->locale().language(), QLocale::English);
    EXPECT_EQ(english.calendar()->horizontalHeaderFormat(), QCalendarWidget::ShortDayNames);
}

TEST(MonthCalendar, TheBarMovesByMonthAndYearAcrossTheYearEnd)
{
    QCustomCalendarTimeWidget calendar(nullptr, QStringLiteral("en"));
    // The wide range keeps the steps below from being stopped at a limit, as a QCalendarWidget
    // does not move its selected date outside its minimum and maximum.
    calendar.setMinDateTime(QDateTime(QDate(2020, 1, 1), QTime()));
    calendar.setMaxDateTime(QDateTime(QDate(2030, 12, 31), QTime()));
    calendar.setCalendarSelectedDate(QDate(2026, 12, 19));
    EXPECT_EQ(calendar.dataLabel()->text(), QStringLiteral("12month  2026year"));
    // The buttons are found by object name, so those names are part of what this test fixes.
    auto click = [&](const char *name) {
        auto *button = calendar.findChild<QPushButton *>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    };
    // The path runs from December 2026 to January 2027, back two months to November 2026, on to
    // November 2027 and back two years to November 2025. A month step over the year end must
    // change the year, and a year step must keep the month.
    click("CalendarRightMonthBtn");
    EXPECT_EQ(calendar.dataLabel()->text(), QStringLiteral("1month  2027year"));
    click("CalendarLeftMonthBtn");
    click("CalendarLeftMonthBtn");
    EXPECT_EQ(calendar.dataLabel()->text(), QStringLiteral("11month  2026year"));
    click("CalendarRightYearBtn");
    EXPECT_EQ(calendar.dataLabel()->text(), QStringLiteral("11month  2027year"));
    click("CalendarLeftYearBtn");
    click("CalendarLeftYearBtn");
    EXPECT_EQ(calendar.dataLabel()->text(), QStringLiteral("11month  2025year"));
    // The bottom bar is not offered: a day is chosen by clicking it.
    EXPECT_TRUE(calendar.bottomBar()->isHidden());
    EXPECT_EQ(calendar.size(), QSize(430, 300));
    EXPECT_EQ(calendar.fontSize(), 14);
}

TEST(MonthCalendar, TheChosenDayIsDrawnInTheSkinsColour)
{
    // The colour depends only on the skin's name and comes from a static function, so no calendar
    // has to be built or drawn for this check.
    EXPECT_EQ(QCustomCalendarTimeWidget::skinColour(QStringLiteral("green")), QColor(52, 165, 81));
    EXPECT_EQ(QCustomCalendarTimeWidget::skinColour(QStringLiteral("blue")), QColor(96, 144, 255));
    EXPECT_EQ(QCustomCalendarTimeWidget::skinColour(QString()), QColor(96, 144, 255));
}
