// The schedule form's types, repeat rates, modes, options and notice types,
// the availability query with its answer and popup, and the host's
// dictionaries and "show:scheduleMeetingpage".
#include "foundation/ui/UiHelpers.h"
#include "plugins/meetingpage/tests/MeetingFixture.h"
#include "testsupport/GtestWait.h"

#include "messages/PelmarkListDetial_t.h"
#include "messages/PelmarkLists_t.h"
#include "messages/RDictionaryGetResponse_t.h"
#include "messages/RDictionaryInfo_t.h"
#include "messages/RParticipant_t.h"
#include "messages/RParticipantsUIOption_t.h"
#include "messages/RPluginLoadedInfo_t.h"
#include "messages/RRtcScheduleListRequest_t.h"
#include "messages/RRtcScheduleListResponse_t.h"
#include "messages/RSandripMeetListResponse_t.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RTipDialog.h"
#include "plugins/meetingpage/pages/MeetListWidget.h"
#include "plugins/meetingpage/pages/ScheduleMeeting.h"
#include "plugins/meetingpage/pages/StartMeetingPage.h"
#include "plugins/meetingpage/widgets/ConcurrentListWgt.h"
#include "plugins/meetingpage/widgets/ListWidget.h"
#include "plugins/meetingpage/widgets/ScheduMeetingParticipantWgt.h"
#include "plugins/meetingpage/widgets/ScheduleMeetingAttribute.h"
#include "testsupport/TraceLines.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

using namespace Pelmark;

namespace {

// One time section of an availability answer. The times are plain text, so tests can pass "s" and
// "e" where only the wording around them matters.
slothjson::RRtcScheduleItem_t item(const char *start, const char *end, int count)
{
    slothjson::RRtcScheduleItem_t i;
    i.startTime = start;
    i.endTime = end;
    i.availableCount = count;
    return i;
}

// A repeat dictionary with the values "1" to "4", in that order and all on offer. Only the second
// entry's status can be changed: passing "0" takes the working-day rate out and leaves three
// choices.
slothjson::RDictionaryGetResponse_t repeatDictionary(const char *workingDayStatus = "1")
{
    slothjson::RDictionaryGetResponse_t d;
    // Only the first pair names its type; the list takes its element type from it and the other
    // braces are converted to it.
    for (const auto &e : {std::pair<const char *, const char *>{"1", "1"},
                          {"2", workingDayStatus},
                          {"3", "1"},
                          {"4", "1"}}) {
        slothjson::RDictionaryOption_t option;
        option.value = e.first;
        option.status = e.second;
        d.confRepeat.push_back(option);
    }
    return d;
}

// A dictionary entry for a notice type, by default displayed, active and not preselected. The last
// three arguments let a test switch on the preselection or switch off one of the two conditions
// for getting a box.
slothjson::RDictionaryItem_t notice(const char *name, int type, int isDefault = 0, int display = 1,
                                    int status = 1)
{
    slothjson::RDictionaryItem_t e;
    e.syncName = name;
    e.sourceType = type;
    e.isDefault = isDefault;
    e.isDisplay = display;
    e.dataStatus = status;
    return e;
}

// Ask for the model again after each updateConcurrentList(), as the list may be given a new one.
// The result is null if the table has no model or one of another class.
QStandardItemModel *modelOf(ConcurrentListWgt &popup)
{
    return qobject_cast<QStandardItemModel *>(popup.table()->model());
}

// Covers the popup alone: its fixed window set-up, how one row is made from one item, and what a
// second and an empty list leave behind.
TEST(ConcurrentListWgt, ShowsTheServiceCountsAndMarksTheLowOnes)
{
    ConcurrentListWgt popup;
    EXPECT_EQ(popup.objectName(), QStringLiteral("ConcurrentListWgt"));
    EXPECT_TRUE(popup.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(popup.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(popup.confirmButton()->text(), QStringLiteral("I Know"));
    EXPECT_EQ(popup.timeSectionLabel()->text(), QStringLiteral("StartTime  -  EndTime"));
    EXPECT_EQ(popup.table()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(popup.table()->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(popup.table()->horizontalHeader()->isHidden());

    // The limit lies between 10 and 11: a count of 10 or less is marked, and zero and negative
    // counts are shown as they are and marked too.
    struct Case
    {
        int count;
        bool warned; // drawn red-orange
    };
    const Case cases[] = {{11, false}, {10, true}, {0, true}, {-3, true}, {250, false}};
    std::vector<slothjson::RRtcScheduleItem_t> items;
    // All rows share the same times. The "<b>" in the end time makes sure that the text reaches
    // the cell unchanged, without being read as markup or cut off.
    for (const Case &c : cases)
        items.push_back(item("2030-01-07 09:00", "2030-01-07 10:00 <b>", c.count));
    popup.updateConcurrentList(items);
    QStandardItemModel *model = modelOf(popup);
    // Fatal, because the lines below go through the pointer.
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->rowCount(), 5);
    // Compared for equality, so a new warning colour in the popup has to be entered here as well.
    const QColor warn(250, 83, 21);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(model->item(row, 0)->text(),
                  QStringLiteral("2030-01-07 09:00  -  2030-01-07 10:00 <b>"))
            << "the service's times as they came";
        EXPECT_EQ(model->item(row, 1)->text(), QString::number(cases[row].count));
        // For an unmarked row it is enough that the colour is not the warning one; which colour it
        // has instead is left open.
        const bool red = model->item(row, 1)->foreground().color() == warn;
        EXPECT_EQ(red, cases[row].warned) << cases[row].count;
        EXPECT_EQ(popup.table()->rowHeight(row), 34);
    }
    EXPECT_EQ(popup.table()->columnWidth(0), 280);
    EXPECT_EQ(popup.table()->columnWidth(1), 60);

    // A second list replaces the rows; an empty one leaves an empty table.
    popup.updateConcurrentList({item("a", "b", 3)});
    // One row and not six: the new list takes the place of the five rows before it.
    ASSERT_EQ(modelOf(popup)->rowCount(), 1);
    EXPECT_EQ(modelOf(popup)->item(0, 0)->text(), QStringLiteral("a  -  b"));
    popup.updateConcurrentList({});
    // An empty list still has to leave a model on the table, with no rows in it and the column
    // widths kept.
    ASSERT_NE(modelOf(popup), nullptr);
    EXPECT_EQ(modelOf(popup)->rowCount(), 0);
    EXPECT_EQ(popup.table()->columnWidth(0), 280);

    popup.show();
    // The confirm button's whole effect here is that the popup goes away.
    QTest::mouseClick(popup.confirmButton(), Qt::LeftButton);
    EXPECT_FALSE(popup.isVisible());
}

// A form on its own, with what it emits kept.
struct Form
{
    ScheduleMeeting form;
    std::vector<slothjson::RRtcScheduleListRequestData_t> queries;
    std::vector<slothjson::PelmarkListDetial_t> commits;

    // Records each signal's argument in the order of emission. The lambdas hold this, so a Form
    // has to stay where it was made; the embedded form is no copyable QObject either.
    Form()
    {
        QObject::connect(
            &form, &ScheduleMeeting::signal_getScheduleList, &form,
            [this](const slothjson::RRtcScheduleListRequestData_t &q) { queries.push_back(q); });
        QObject::connect(&form, &ScheduleMeeting::signal_schedulemeetingcommit, &form,
                         [this](const slothjson::PelmarkListDetial_t &d) { commits.push_back(d); });
    }
    // Gives an empty query if none was recorded, so a missing query shows up as a failed
    // comparison instead of a read from an empty vector.
    slothjson::RRtcScheduleListRequestData_t lastQuery() const
    {
        return queries.empty() ? slothjson::RRtcScheduleListRequestData_t() : queries.back();
    }
    // Makes the form complete, commits it and hands back the record that was sent. It overwrites
    // the subject and the start, so a test that cares about either has to set its own afterwards
    // and call form.commit() itself.
    slothjson::PelmarkListDetial_t commit()
    {
        form.subjectEdit()->setText(QStringLiteral("Plan"));
        // Two days ahead, so that the start has not passed and cannot be the reason for a refusal.
        form.setStartDate(QDate::currentDate().addDays(2));
        form.setStartTime(QStringLiteral("10:00"));
        // The count before and after shows that the record returned belongs to this commit and is
        // not one left from an earlier call.
        const size_t before = commits.size();
        EXPECT_TRUE(form.commit(QDateTime::currentDateTime()));
        EXPECT_EQ(commits.size(), before + 1);
        return commits.empty() ? slothjson::PelmarkListDetial_t() : commits.back();
    }
};

// Follows the query from the switch through the pause after the last change to the emitted
// request, and then checks which fields start a new one and which do not.
TEST(ScheduleForm, TheAvailabilityQueryFollowsTheFormAndOnlyWhenSwitchedOn)
{
    Form f;
    f.form.subjectEdit()->setText(QStringLiteral("Plan"));
    EXPECT_TRUE(f.queries.empty()) << "without the switch nothing is asked";
    EXPECT_TRUE(f.form.attendeeEdit()->isHidden());

    // Off by default, as the lines above show. The four setters that follow each change something
    // the query carries.
    f.form.setConcurrencyCheckEnabled(true);
    f.form.setConfId(QStringLiteral("C9"));
    f.form.setStartDate(QDate(2030, 1, 9));
    f.form.setStartTime(QStringLiteral("23:30"));
    // 23:30 plus 1 hour 45 minutes is 01:15 on the next day, so the end needs its own date and not
    // the start's.
    f.form.setDuration(1, 45);
    // One query once the changes pause, not one per change.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.queries.empty(); }, 30000));
    // The wait above ends with the first query, so four separate ones, sent change by change,
    // would be counted here.
    EXPECT_EQ(f.queries.size(), 1u);
    slothjson::RRtcScheduleListRequestData_t q = f.lastQuery();
    EXPECT_EQ(q.startTime, "2030-01-09 23:30:00");
    EXPECT_EQ(q.endTime, "2030-01-10 01:15:00") << "the end crosses midnight";
    EXPECT_EQ(q.confId, "C9");
    EXPECT_EQ(q.confRate, 0) << "a one-time meeting";
    f.form.subjectEdit()->setText(QStringLiteral("Plan B"));
    // Asked right after the change, without waiting: a query that is not pending now will not come
    // later on account of the subject.
    EXPECT_FALSE(f.form.queryPending()) << "the subject does not change what is free";
    f.form.attendeeEdit()->setText(QStringLiteral("25"));
    EXPECT_TRUE(f.form.queryPending());
    // Waits for exactly two in total, the first one included; the list is not cleared in between.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.queries.size() == 2; }, 30000))
        << "the counts ask again";

    // Periodic meetings carry their repeat rate, the monthly one too.
    f.form.setPageOptions(true, true, false);
    // Fills the repeat rates. With the options above the type box holds permanent, one-time and
    // periodic, in this order, so index 2 is the periodic type.
    f.form.setDictionaryGet(repeatDictionary());
    ASSERT_EQ(f.form.meetTypeBox()->count(), 3);
    f.form.meetTypeBox()->setCurrentIndex(2);
    ASSERT_FALSE(f.form.repeatRateBox()->isHidden());
    ASSERT_EQ(f.form.repeatRateBox()->count(), 4);
    EXPECT_EQ(f.form.repeatRateBox()->itemText(0), QStringLiteral("Every day"));
    EXPECT_EQ(f.form.repeatRateBox()->itemText(1), QStringLiteral("Every working day"));
    // Only the beginning is compared, which leaves open how the weekday in the brackets is worded.
    EXPECT_TRUE(f.form.repeatRateBox()->itemText(2).startsWith(QStringLiteral("weekly(")));
    // The 9 is the day of the start date, 9 January 2030, set further up.
    EXPECT_EQ(f.form.repeatRateBox()->itemText(3), QStringLiteral("every month(9)"));
    const int rates[] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        // There is no wait between the choice and the check: a query with the new rate has to be
        // recorded by the time the call returns, unlike the delayed one for the attendee count.
        f.form.repeatRateBox()->setCurrentIndex(i);
        EXPECT_EQ(f.lastQuery().confRate, rates[i]) << i;
    }
}

// The same answer is shown differently for each meeting type, so showScheduleList() is called
// again after each change of type.
TEST(ScheduleForm, TheAnswerFillsTheCaptionTheCountAndThePopup)
{
    Form f;
    f.form.resize(900, 900);
    f.form.show();
    // The form has to be on the screen, because further down a button in it is clicked and the
    // popup's visibility is read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.form, ::testsupport::kWaitLimitMs));
    f.form.setConcurrencyCheckEnabled(true);
    f.form.showScheduleList({});
    EXPECT_TRUE(f.form.concurrentShowLabel()->isHidden()) << "an empty answer shows nothing";

    // The caption's 3 and its times both belong to the first item. The second one, with 40, is
    // only to be found in the popup.
    f.form.showScheduleList({item("2030-01-07 09:00", "2030-01-07 10:00", 3),
                             item("2030-01-08 09:00", "2030-01-08 10:00", 40)});
    EXPECT_EQ(f.form.concurrentShowLabel()->text(), QStringLiteral("available concurrency 3"));
    EXPECT_FALSE(f.form.concurrentShowLabel()->isHidden());
    // The middle of the caption depends on the type: "One time" here, "firstPeriodicity" once the
    // periodic type is chosen below.
    EXPECT_EQ(f.form.durationShowLabel()->text(),
              QStringLiteral("currentOne time meetTime 2030-01-07 09:00-2030-01-07 10:00"));
    EXPECT_TRUE(f.form.concurrentButton()->isHidden()) << "details only for periodic meetings";
    EXPECT_EQ(modelOf(*f.form.concurrentList())->rowCount(), 2) << "the popup holds the list";

    f.form.setPageOptions(true, true, false);
    // Periodic, which brings up the details button as soon as an answer with items arrives.
    f.form.meetTypeBox()->setCurrentIndex(2);
    f.form.showScheduleList({item("s", "e", 12)});
    EXPECT_EQ(f.form.durationShowLabel()->text(),
              QStringLiteral("currentfirstPeriodicity meetTime s-e"));
    // Fatal, since a click on a hidden button would not open anything and the next check would
    // fail for the wrong reason.
    ASSERT_FALSE(f.form.concurrentButton()->isHidden());
    QTest::mouseClick(f.form.concurrentButton(), Qt::LeftButton);
    EXPECT_TRUE(f.form.concurrentList()->isVisible());
    // The popup stays on top of other windows, so it must not be left on the screen when its form
    // has gone.
    f.form.hide();
    EXPECT_FALSE(f.form.concurrentList()->isVisible()) << "hiding the form hides the popup";

    f.form.meetTypeBox()->setCurrentIndex(0); // permanent
    f.form.showScheduleList({item("s", "e", 12)});
    // A permanent meeting gets no caption, and the text from the periodic answer before it must
    // not stay either.
    EXPECT_TRUE(f.form.durationShowLabel()->text().isEmpty());
}

// Sets one choice at a time and reads it back from the committed record, then loads that record
// into a second form, so both directions of the mapping between widgets and codes are covered.
TEST(ScheduleForm, TheRecordCarriesTypeModeRepeatOptionsAndNoticeTypes)
{
    Form f;
    f.form.setPageOptions(true, true, true);
    f.form.setDictionaryGet(repeatDictionary());

    // A box index is not a code: permanent is entry 0 with code 1, one-time is entry 1 with code
    // 0, and only periodic has the same number for both.
    struct TypeCase
    {
        int index;
        int code;
    };
    for (const TypeCase &c : {TypeCase{0, 1}, TypeCase{1, 0}, TypeCase{2, 2}}) {
        f.form.meetTypeBox()->setCurrentIndex(c.index);
        EXPECT_EQ(f.commit().meetlist.othermessage.permanentEnable, c.code) << c.index;
    }
    // Without permanent meetings the one-time type comes first.
    f.form.setPageOptions(false, true, true);
    EXPECT_EQ(f.form.meetTypeBox()->itemText(0), QStringLiteral("One time meeting"));
    // Without the permanent entry all indices move down by one, so periodic is now entry 1 but
    // keeps code 2. Code that took the type from the index would send the wrong one.
    f.form.meetTypeBox()->setCurrentIndex(1);
    EXPECT_EQ(f.form.getMeetType(), 2);

    // Repeat codes, with and without the working-day entry.
    const int withWorkingDay[] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        // With all four entries on offer, entry i has the code i + 1.
        f.form.repeatRateBox()->setCurrentIndex(i);
        EXPECT_EQ(f.commit().meetlist.othermessage.repeatRate, withWorkingDay[i]) << i;
    }
    // The working-day entry is now off. The weekly rate moves up to index 1 but still has to be
    // sent as 3, which is why index + 1 does not work as a rule.
    f.form.setDictionaryGet(repeatDictionary("0"));
    ASSERT_EQ(f.form.repeatRateBox()->count(), 3);
    const int without[] = {1, 3, 4};
    for (int i = 0; i < 3; ++i) {
        f.form.repeatRateBox()->setCurrentIndex(i);
        EXPECT_EQ(f.commit().meetlist.othermessage.repeatRate, without[i]) << i;
    }
    // Entry 0 is the one-time type here, as permanent meetings are not offered. The rate box keeps
    // its last choice, and the record has to ignore it.
    f.form.meetTypeBox()->setCurrentIndex(0);
    EXPECT_EQ(f.commit().meetlist.othermessage.repeatRate, 0) << "no repeat for one-time";

    f.form.meetModeBox()->setCurrentIndex(1);
    f.form.attendeeEdit()->setText(QStringLiteral("30"));
    f.form.audienceEdit()->setText(QStringLiteral("500"));
    ScheduleMeetingAttribute *a = f.form.attributePanel();
    a->autoMuteCheck()->setChecked(true);
    a->autoCloseVideoCheck()->setChecked(true);
    a->autoRecordCheck()->setChecked(true);
    a->recordDefinitionBox()->setCurrentIndex(1);
    a->watermarkCheck()->setChecked(true);
    a->hostEnterOpenCheck()->setChecked(true);
    a->callWaitingCheck()->setChecked(true);
    // A real click, because it is the click's handler that picks a cipher for the mode.
    QTest::mouseClick(a->safetyModeCheck(), Qt::LeftButton);
    EXPECT_TRUE(a->sm4Button()->isChecked()) << "one cipher while the mode is on";
    f.form.setDictionaryInfo([] {
        slothjson::RDictionaryInfo_t d;
        // Two of the six entries get a box. "Hidden" is not to be displayed, "Off" is not active,
        // the fifth has no name and "Zero" has the type 0. All six are preselected, so a box made
        // by mistake would also turn up in the committed list.
        d.dictionaryinfo = {notice("SMS", 3, 1),  notice("Hidden", 4, 1, 0),
                            notice("Mail", 5, 1), notice("Off", 6, 1, 1, 0),
                            notice("", 7, 1),     notice("Zero", 0, 1)};
        return d;
    }());
    ASSERT_EQ(f.form.noticeGroup()->buttons().size(), 2);
    // Kept and used again at the end of the test as the meeting to be edited.
    slothjson::PelmarkListDetial_t r = f.commit();
    EXPECT_EQ(r.meetlist.meetoption.confType, 5) << "seminar";
    EXPECT_EQ(r.meetlist.othermessage.maxTerm, 30);
    // The audience limit travels as text, while the attendee limit above is a number.
    EXPECT_EQ(r.meetlist.othermessage.maxAudientNum, "500");
    EXPECT_TRUE(r.meetlist.meetoption.automute);
    EXPECT_FALSE(r.meetlist.meetoption.autoclosevideo) << "kept inverted: camera off";
    EXPECT_TRUE(r.meetlist.meetoption.autorecorde);
    // The second entry of the definition box is sent as the text "11".
    EXPECT_EQ(r.meetlist.meetoption.recorddefition, "11");
    EXPECT_EQ(r.meetlist.meetoption.watermarkEnable, "1");
    EXPECT_TRUE(r.meetlist.meetoption.hosterenteropenmeeting);
    EXPECT_TRUE(r.meetlist.meetoption.callwaiting);
    EXPECT_EQ(r.meetlist.meetoption.meetingmode, 2) << "security mode with SM4";
    // Each type has a comma in front of it, the first one too.
    EXPECT_EQ(r.meetlist.meetoption.msgType.inviteTypeMsg, ",5,3") << "the last entry first";
    QTest::mouseClick(a->aesButton(), Qt::LeftButton);
    // The three states of the security mode are 2 with SM4, 1 with AES and 0 when it is off.
    EXPECT_EQ(f.commit().meetlist.meetoption.meetingmode, 1);
    QTest::mouseClick(a->safetyModeCheck(), Qt::LeftButton);
    EXPECT_EQ(f.commit().meetlist.meetoption.meetingmode, 0);

    // A host password shorter than four digits is refused with a tip.
    QTest::mouseClick(a->hostPwdCheck(), Qt::LeftButton);
    // Ticking the box is what brings the password field up.
    ASSERT_FALSE(a->hostPwdEdit()->isHidden());
    EXPECT_EQ(a->hostPwdEdit()->echoMode(), QLineEdit::Password);
    a->hostPwdEdit()->setText(QStringLiteral("12"));
    // The refusal is checked twice: by the returned false and by the number of records, which must
    // not grow.
    const size_t before = f.commits.size();
    EXPECT_FALSE(f.form.commit(QDateTime::currentDateTime()));
    EXPECT_EQ(f.commits.size(), before);
    a->hostPwdEdit()->setText(QStringLiteral("1234"));
    EXPECT_EQ(f.commit().meetlist.othermessage.ctrlPwd, "1234");

    // Editing loads these back.
    ScheduleMeeting edit;
    edit.setPageOptions(true, true, true);
    edit.setDictionaryGet(repeatDictionary());
    // Periodic, weekly and with another host password than the one committed above, so that the
    // values read back can only come from the load.
    r.meetlist.othermessage.permanentEnable = 2;
    r.meetlist.othermessage.repeatRate = 3;
    r.meetlist.othermessage.ctrlPwd = "5678";
    edit.loadMeetingDetial(r, false);
    EXPECT_EQ(edit.getMeetType(), 2);
    EXPECT_EQ(edit.getRepeatRate(), 3);
    EXPECT_EQ(edit.getMeetMode(), 5);
    // The record holds autoclosevideo as false, and the box is ticked: the load has to undo the
    // same inversion the commit made.
    EXPECT_TRUE(edit.attributePanel()->isAutoCloseVideoChecked());
    EXPECT_TRUE(edit.attributePanel()->isCallWaitingChecked());
    EXPECT_TRUE(edit.attributePanel()->isHostPwdChecked());
    EXPECT_EQ(edit.attributePanel()->getHostPwd(), QStringLiteral("5678"));
}

// The service's repeat list may leave out any entry or give them in its own
// order: the meeting repeats as the entry the user chose says, and a stored
// meeting shows its own repeat when loaded.
TEST(ScheduleForm, TheRepeatSentIsTheOneChosenWhateverTheServiceLists)
{
    // One repeat list from the service, together with the codes its box entries have to stand for.
    struct Case
    {
        const char *name;
        std::vector<std::pair<const char *, const char *>> entries; // value, status
        std::vector<int> codes;                                     // of the items as shown
    };
    // An entry with status "0" gets no place in the box. In the third row the box follows the
    // list's own order, so index 0 sends 4, index 1 sends 1 and index 2 sends 3.
    const Case cases[] = {
        {"no weekly", {{"1", "1"}, {"2", "1"}, {"3", "0"}, {"4", "1"}}, {1, 2, 4}},
        {"weekly and monthly only", {{"3", "1"}, {"4", "1"}}, {3, 4}},
        {"the service's order", {{"4", "1"}, {"1", "1"}, {"3", "1"}}, {4, 1, 3}},
        {"all four", {{"1", "1"}, {"2", "1"}, {"3", "1"}, {"4", "1"}}, {1, 2, 3, 4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form f;
        f.form.setPageOptions(true, true, true);
        f.form.setStartDate(QDate::currentDate().addDays(2));
        // Built by hand and not with repeatDictionary(), as that one has a fixed order and all
        // four values.
        slothjson::RDictionaryGetResponse_t d;
        for (const auto &e : c.entries) {
            slothjson::RDictionaryOption_t option;
            option.value = e.first;
            option.status = e.second;
            d.confRepeat.push_back(option);
        }
        f.form.setDictionaryGet(d);
        f.form.meetTypeBox()->setCurrentIndex(2); // periodic
        // Fatal, because the loop below picks entries by index up to this count.
        ASSERT_EQ(f.form.repeatRateBox()->count(), int(c.codes.size()));
        for (int i = 0; i < int(c.codes.size()); ++i) {
            f.form.repeatRateBox()->setCurrentIndex(i);
            // Read before the commit and used only to name the entry in a failure message.
            const QString shown = f.form.repeatRateBox()->currentText();
            EXPECT_EQ(f.commit().meetlist.othermessage.repeatRate, c.codes[size_t(i)])
                << qPrintable(shown);
        }

        // The way back: for each code on offer, a form of its own loads a stored meeting with that
        // code. With one form for all codes, a load that did nothing could pass on the choice made
        // before.
        for (int code : c.codes) {
            ScheduleMeeting edit;
            edit.setPageOptions(true, true, true);
            edit.setDictionaryGet(d);
            // Only the name, the type and the repeat are filled in; the record has no times.
            slothjson::PelmarkListDetial_t r;
            r.meetlist.meetoption.confName = "Stored";
            r.meetlist.othermessage.permanentEnable = 2;
            r.meetlist.othermessage.repeatRate = code;
            edit.loadMeetingDetial(r, false);
            EXPECT_EQ(edit.getRepeatRate(), code) << "loaded back";
        }
    }
}

// A meeting as the service would return it for editing, with the type and repeat codes of the
// caller's choice. Several of its texts are left empty, so that tests can tell whether the form
// takes a missing value for a change.
slothjson::PelmarkListDetial_t storedMeeting(int type, int repeat)
{
    slothjson::PelmarkListDetial_t d;
    d.meetlist.meetoption.confName = "Stored";
    d.meetlist.meetoption.confId = "c1";
    d.meetlist.meetoption.meetingOwner = 1;
    // Counted from today, so the start still lies ahead whenever the tests are run.
    const QString day = QDate::currentDate().addDays(3).toString(QStringLiteral("yyyy-MM-dd"));
    d.meetlist.meetingtime.starttime = (day + QStringLiteral(" 09:00:00")).toStdString();
    d.meetlist.meetingtime.endTime = (day + QStringLiteral(" 10:00:00")).toStdString();
    d.meetlist.othermessage.permanentEnable = type;
    d.meetlist.othermessage.repeatRate = repeat;
    // As a service may send it: no definition, no watermark text.
    d.meetlist.meetoption.recorddefition = "";
    d.meetlist.meetoption.watermarkEnable = "";
    // The field is inverted: true means that the camera stays on, so the form's "camera off" box
    // is not ticked for this meeting.
    d.meetlist.meetoption.autoclosevideo = true;
    return d;
}

// A meeting loaded as not new (the list's editor) is sent with its start as
// it is, also once it has passed; loaded as new, a passed start is refused as
// a new meeting's is.
TEST(ScheduleForm, AnEditedMeetingKeepsAStartThatHasPassed)
{
    // Runs the same past meeting both ways, so the two results differ by the isNew argument alone.
    for (bool isNew : {false, true}) {
        Form f;
        f.form.setStartTimeCheck(true);
        slothjson::PelmarkListDetial_t stored = storedMeeting(1, 0);
        // The end has passed as well as the start, so the meeting lies wholly in the past.
        const QString day =
            QDate::currentDate().addDays(-20).toString(QStringLiteral("yyyy-MM-dd"));
        stored.meetlist.meetingtime.starttime = (day + QStringLiteral(" 09:00:00")).toStdString();
        stored.meetlist.meetingtime.endTime = (day + QStringLiteral(" 10:00:00")).toStdString();
        f.form.loadMeetingDetial(stored, isNew);
        EXPECT_EQ(f.form.editing(), !isNew);
        // Loading must not count as a change by itself, in either of the two ways.
        EXPECT_FALSE(f.form.isMeetingChanged()) << isNew;
        f.form.subjectEdit()->setText(QStringLiteral("Renamed"));
        EXPECT_TRUE(f.form.isMeetingChanged()) << isNew;
        // The edited meeting is accepted and the new one refused, though the record, the change
        // and the clock are the same.
        EXPECT_EQ(f.form.commit(QDateTime::currentDateTime()), !isNew) << isNew;
        // Fatal, so that back() below is not called on an empty list.
        ASSERT_EQ(f.commits.size(), isNew ? 0u : 1u);
        if (!isNew) {
            EXPECT_EQ(f.commits.back().meetlist.meetingtime.starttime,
                      stored.meetlist.meetingtime.starttime);
        }
    }
}

// A refused commit says why in an information tip in the middle of the
// home window.
TEST(ScheduleForm, ARefusalIsTippedInTheMiddleOfTheHomeWindow)
{
    // The home window is not handed to the form, so the form has to find it by itself. Here it is
    // a bare widget with the object name "HomePage", which is not even shown.
    QWidget home;
    home.setObjectName(QStringLiteral("HomePage"));
    // The middle of this rectangle is at x = 120 + 450 = 570 and y = 80 + 320 = 400. The offset
    // from the screen's corner makes a tip placed without regard to the window's position fail.
    home.setGeometry(120, 80, 900, 640);
    Form f;
    EXPECT_FALSE(f.form.commit(QDateTime::currentDateTime())) << "no subject";
    RTipDialog *tip = f.form.tipDialog();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    // Level 0 is the information tip.
    EXPECT_EQ(tip->level(), 0);
    // Both halves use integer division, as the expected position has to match to the pixel for an
    // odd tip width too.
    EXPECT_EQ(tip->x(), 120 + 900 / 2 - tip->width() / 2);
    EXPECT_EQ(tip->y(), 80 + 640 / 2 - tip->height() / 2);
    EXPECT_TRUE(f.commits.empty());
}

// A commit traces the start it read from the date field and the time.
TEST(ScheduleForm, ACommitTracesItsStart)
{
    Form f;
    const QString day = QDate::currentDate().addDays(2).toString(QStringLiteral("yyyy-MM-dd"));
    // The date stands in the line twice: once alone, as read from the date field, and once as a
    // part of the full start with its time.
    const std::string line = "ScheduleMeeting:slot_BtnCommitClicked:" + day.toStdString() + ", " +
                             day.toStdString() + " 10:00:00";
    // Counted before and after, since the trace can already hold the same line from an earlier
    // commit for that day.
    const int before = testsupport::traceLinesWith(line);
    f.commit();
    EXPECT_EQ(testsupport::traceLinesWith(line), before + 1);
}

// A loaded meeting's captions language: English when it asks for it,
// otherwise Chinese, whatever the meeting loaded before asked for.
TEST(ScheduleForm, ALoadedMeetingWithoutALanguageHasChineseCaptions)
{
    // The form is kept for all rows on purpose: a language left over from the meeting loaded
    // before would show up in the next row.
    ScheduleMeeting form;
    slothjson::RDictionaryGetResponse_t d;
    // Both languages are on offer, with Chinese as entry 0 and English as entry 1.
    for (const char *label : {"Chinese", "English"}) {
        slothjson::RDictionaryAsrOption_t option;
        option.label = label;
        option.status = "1";
        d.confAsr.push_back(option);
    }
    form.setDictionaryGet(d);
    ASSERT_EQ(form.speechRecognitionBox()->count(), 2);
    struct Case
    {
        const char *stored;
        int index;
    };
    // English rows come before the rows without a language, so each of those has to bring the box
    // back from 1 to 0. The empty text is not JSON at all and "{}" is JSON without the key; both
    // count as Chinese.
    for (const Case &c : {Case{R"({"audioToText":{"lang":"en"}})", 1}, Case{"", 0},
                          Case{R"({"audioToText":{"lang":"en"}})", 1}, Case{"{}", 0},
                          Case{R"({"audioToText":{"lang":"cn"}})", 0}}) {
        slothjson::PelmarkListDetial_t stored = storedMeeting(1, 0);
        stored.meetlist.meetoption.serverExtendJson = c.stored;
        form.loadMeetingDetial(stored, false);
        EXPECT_EQ(form.speechRecognitionBox()->currentIndex(), c.index) << c.stored;
    }
}

// A meeting only its host opens (start type 3 in the service's answer)
// loads with the box ticked and goes back so when nothing changed.
TEST(ScheduleForm, AMeetingOnlyItsHostOpensLoadsSo)
{
    // Of these start types only 3 ticks the box; 2 and 0 leave it empty.
    for (int startType : {3, 2, 0}) {
        Form f;
        slothjson::PelmarkListDetial_t stored = storedMeeting(1, 0);
        stored.meetlist.othermessage.startType = startType;
        f.form.loadMeetingDetial(stored, false);
        EXPECT_EQ(f.form.attributePanel()->isHostEnterOpenChecked(), startType == 3) << startType;
        EXPECT_FALSE(f.form.isMeetingChanged()) << startType;
        ASSERT_TRUE(f.form.commit(QDateTime::currentDateTime())) << startType;
        // The answer and the request use different fields for this: it is loaded from startType
        // and sent as hosterenteropenmeeting.
        EXPECT_EQ(f.commits.back().meetlist.meetoption.hosterenteropenmeeting, startType == 3)
            << startType;
    }
}

// The detail answer carries the terminals in `termit` and the participants
// in `room`; each goes to its own box, and an unchanged commit sends them the
// way a request carries them: the participants in `termit`, the rooms in
// `room`.
TEST(ScheduleForm, AStoredMeetingsPeopleAndRoomsLoadIntoTheirBoxes)
{
    // Makes a participant list from ids, with a nickname derived from each, such as "n1002".
    const auto list = [](std::initializer_list<int> idList) {
        slothjson::RParticipants_t out;
        for (int id : idList) {
            slothjson::RParticipant_t p;
            p.id = id;
            p.nickName = "n" + std::to_string(id);
            out.participants.push_back(p);
        }
        return out;
    };
    // Keeps the order of the list, so the comparisons below also fail if people come back in
    // another order.
    const auto idsOf = [](const slothjson::RParticipants_t &l) {
        std::vector<int> out;
        for (const auto &p : l.participants)
            out.push_back(p.id);
        return out;
    };
    Form f;
    slothjson::PelmarkListDetial_t stored = storedMeeting(1, 0);
    // One terminal against two people, all with different ids, so that a mix-up of the two boxes
    // cannot go unseen.
    stored.termit = list({3001});
    stored.room = list({1002, 1003});
    f.form.loadMeetingDetial(stored, false);
    EXPECT_EQ(idsOf(f.form.participantBox()->participants()), (std::vector<int>{1002, 1003}));
    EXPECT_EQ(idsOf(f.form.locationBox()->participants()), (std::vector<int>{3001}));
    ASSERT_TRUE(f.form.commit(QDateTime::currentDateTime()));
    // The two lists have changed places compared with the loaded record: what came in `room`
    // leaves in `termit` and the other way round.
    EXPECT_EQ(idsOf(f.commits.back().termit), (std::vector<int>{1002, 1003}));
    EXPECT_EQ(idsOf(f.commits.back().room), (std::vector<int>{3001}));
}

// A change is found by comparing the form with what was loaded, so putting a field back by hand
// has to clear it again.
TEST(ScheduleForm, EditingNoticesEveryChangeAndOnlyRealOnes)
{
    ScheduleMeeting form;
    form.setPageOptions(true, true, true);
    form.setDictionaryGet(repeatDictionary());
    slothjson::RDictionaryInfo_t notices;
    // Neither type is preselected and the stored meeting names none, so both boxes start empty.
    notices.dictionaryinfo = {notice("SMS", 3), notice("Mail", 5)};
    form.setDictionaryInfo(notices);
    // Periodic and on every working day, which is entry 2 of the type box and entry 1 of the rate
    // box. The steps below return to these.
    form.loadMeetingDetial(storedMeeting(2, 2), false);
    EXPECT_FALSE(form.hasUnsavedChanges())
        << "fields the service left empty are no change on their own";

    // Each option the commit writes counts as a change, and undoing it is none.
    struct Toggle
    {
        // Names the option in the failure messages.
        const char *what;
        QAbstractButton *button;
    };
    ScheduleMeetingAttribute *a = form.attributePanel();
    const Toggle toggles[] = {
        {"watermark", a->watermarkCheck()},
        {"auto record", a->autoRecordCheck()},
        {"mute", a->autoMuteCheck()},
        {"camera off", a->autoCloseVideoCheck()},
        {"host only", a->hostEnterOpenCheck()},
        {"notice", form.noticeGroup()->buttons()[0]},
        {"call waiting", a->callWaitingCheck()},
    };
    // Each button is turned away from its present state and back, whatever that state is, so the
    // table does not need to know how each option was loaded.
    for (const Toggle &t : toggles) {
        t.button->setChecked(!t.button->isChecked());
        EXPECT_TRUE(form.hasUnsavedChanges()) << t.what;
        t.button->setChecked(!t.button->isChecked());
        EXPECT_FALSE(form.hasUnsavedChanges()) << t.what;
    }
    // The stored definition was empty and the box shows entry 0 for it, so going to entry 1 is a
    // change and coming back is none.
    a->recordDefinitionBox()->setCurrentIndex(1);
    EXPECT_TRUE(form.hasUnsavedChanges()) << "record definition";
    a->recordDefinitionBox()->setCurrentIndex(0);
    form.repeatRateBox()->setCurrentIndex(0);
    EXPECT_TRUE(form.hasUnsavedChanges()) << "repeat rate";
    // Back to the stored rate before the mode is changed, so that the next check answers for the
    // mode alone.
    form.repeatRateBox()->setCurrentIndex(1);
    form.meetModeBox()->setCurrentIndex(1);
    EXPECT_TRUE(form.hasUnsavedChanges()) << "mode";
    form.meetModeBox()->setCurrentIndex(0);
    EXPECT_FALSE(form.hasUnsavedChanges());

    // A meeting with codes the form does not know loads the defaults, not
    // what the meeting before it had.
    form.loadMeetingDetial(storedMeeting(9, 7), false);
    // Code 9 matches no type. The box falls back to its first entry instead of staying on the
    // periodic one from the meeting before.
    EXPECT_EQ(form.meetTypeBox()->currentIndex(), 0) << "the form's default entry";
    EXPECT_EQ(form.getRepeatRate(), 0);
    // The form now shows other values than the record holds, but the user has not chosen them, so
    // this must not count as an edit.
    EXPECT_FALSE(form.hasUnsavedChanges());
}

// Each edit-mode comparison answers for its own fields against the loaded
// meeting, and the change test follows it.
TEST(ScheduleForm, TheEditComparisonsAnswerForTheirOwnFields)
{
    ScheduleMeeting form;
    form.setPageOptions(true, true, true);
    form.setDictionaryGet(repeatDictionary());
    // All four fields under comparison get a stored value that differs from an empty form: two
    // passwords, the SM4 mode and, below, an end date.
    slothjson::PelmarkListDetial_t stored = storedMeeting(2, 2);
    stored.meetlist.meetoption.confPwd = "2468";
    stored.meetlist.othermessage.ctrlPwd = "1357";
    stored.meetlist.meetoption.meetingmode = 2;
    const QString last = QDate::currentDate().addDays(30).toString(QStringLiteral("yyyy-MM-dd"));
    // The service sends the end date with a time behind it, while the form's setter takes the date
    // alone; the two still have to compare as equal.
    stored.meetlist.meetingtime.endWithDate = (last + QStringLiteral(" 00:00:00")).toStdString();
    form.loadMeetingDetial(stored, false);
    ScheduleMeetingAttribute *a = form.attributePanel();
    // Asks all four comparisons at once, in the order meeting password, host password, security
    // mode, end date. The expected lists below use the same order.
    auto all = [&] {
        return std::vector<bool>{form.isMeetingPwdUnchanged(), form.isHostPwdUnchanged(),
                                 form.isSafetyModeUnchanged(), form.isEndDateUnchanged()};
    };
    // Starting from all true is what gives the single false in each row its meaning.
    ASSERT_EQ(all(), (std::vector<bool>{true, true, true, true}));
    ASSERT_FALSE(form.isMeetingChanged());

    // One edit with its undo, and what all() has to give in between.
    struct Edit
    {
        const char *what;
        std::function<void()> change;
        std::function<void()> undo;
        std::vector<bool> expected;
    };
    // Each row has exactly one false. The password box and the encryption box are undone by
    // ticking them again and nothing more, so the form must then hold "2468" and SM4 again without
    // further help.
    const Edit edits[] = {
        {"meeting password",
         [&] { form.passwordEdit()->setText(QStringLiteral("9999")); },
         [&] { form.passwordEdit()->setText(QStringLiteral("2468")); },
         {false, true, true, true}},
        {"meeting password off",
         [&] { form.passwordCheck()->setChecked(false); },
         [&] { form.passwordCheck()->setChecked(true); },
         {false, true, true, true}},
        {"host password",
         [&] { a->hostPwdEdit()->setText(QStringLiteral("0000")); },
         [&] { a->hostPwdEdit()->setText(QStringLiteral("1357")); },
         {true, false, true, true}},
        {"AES instead of SM4",
         [&] { a->aesButton()->click(); },
         [&] { a->sm4Button()->click(); },
         {true, true, false, true}},
        {"no encryption",
         [&] { a->safetyModeCheck()->setChecked(false); },
         [&] { a->safetyModeCheck()->setChecked(true); },
         {true, true, false, true}},
        {"end date",
         [&] {
             // Ten days later than the stored end date.
             form.setEndDate(
                 QDate::currentDate().addDays(40).toString(QStringLiteral("yyyy-MM-dd")));
         },
         [&] { form.setEndDate(last); },
         {true, true, true, false}},
    };
    // Each edit is undone and checked before the next one, so the edits do not add up.
    for (const Edit &e : edits) {
        e.change();
        EXPECT_EQ(all(), e.expected) << e.what;
        EXPECT_TRUE(form.isMeetingChanged()) << e.what;
        e.undo();
        EXPECT_EQ(all(), (std::vector<bool>{true, true, true, true})) << e.what;
        EXPECT_FALSE(form.isMeetingChanged()) << e.what;
    }

    // A meeting that is not periodic has no end date to compare; a periodic
    // one stored without one differs from any date put in the field after.
    stored.meetlist.othermessage.permanentEnable = 0;
    // The record still holds its end date, but the type is now one-time, and for that type the
    // comparison does not look at the date.
    form.loadMeetingDetial(stored, false);
    form.setEndDate(last);
    EXPECT_TRUE(form.isEndDateUnchanged());
    stored.meetlist.othermessage.permanentEnable = 2;
    // Periodic again, this time with no end date stored.
    stored.meetlist.meetingtime.endWithDate.clear();
    form.loadMeetingDetial(stored, false);
    EXPECT_TRUE(form.isEndDateUnchanged()) << "nothing stored, nothing chosen";
    form.setEndDate(last);
    // There is nothing stored to match, so a date set now counts as chosen by the user.
    EXPECT_FALSE(form.isEndDateUnchanged());

    // An encryption code the panel has no choice for is no change while the
    // panel shows what the load left in it.
    stored = storedMeeting(1, 0);
    stored.meetlist.meetoption.meetingmode = 7;
    form.loadMeetingDetial(stored, false);
    // Nobody has touched the panel since the load, so the unknown code 7 can stay as it is.
    EXPECT_TRUE(form.isSafetyModeUnchanged());
    EXPECT_FALSE(form.isMeetingChanged());
    // Turned from whatever the load left, as the test does not settle which state an unknown code
    // gives.
    a->safetyModeCheck()->setChecked(!a->safetyModeCheck()->isChecked());
    EXPECT_FALSE(form.isSafetyModeUnchanged());
}

// The theme is committed trimmed, as percent-encoded UTF-8 bytes: only
// letters, digits and "-", ".", "_", "~" stay as they are.
TEST(ScheduleForm, TheThemeIsCommittedPercentEncoded)
{
    // The text as typed, in UTF-8, and the name as it goes into the record.
    struct Case
    {
        const char *typed;
        const char *sent;
    };
    // The outer blanks are cut before encoding, while inner ones become %20. Each of the two
    // Chinese characters is three bytes in UTF-8 and so gives three escapes. The percent sign
    // itself becomes %25, so that the text can be decoded again without doubt.
    for (const Case &c : {Case{"Plan", "Plan"}, Case{"  a-b.c_d~e  ", "a-b.c_d~e"},
                          Case{"\xe8\xae\xa1\xe5\x88\x92 ", "%E8%AE%A1%E5%88%92"},
                          Case{"100% a+b, c/d?", "100%25%20a%2Bb%2C%20c%2Fd%3F"}}) {
        Form f;
        // The first commit is there to fill in the start. It also sets the subject to "Plan", so
        // the subject under test is put in after it and sent with a second, direct commit.
        const slothjson::PelmarkListDetial_t sent = [&] {
            f.commit();
            f.form.subjectEdit()->setText(QString::fromUtf8(c.typed));
            EXPECT_TRUE(f.form.commit(QDateTime::currentDateTime())) << c.typed;
            return f.commits.back();
        }();
        EXPECT_EQ(sent.meetlist.meetoption.confName, c.sent) << c.typed;
    }
}

// Goes through the two ways a meeting gets its number, and then through the conditions for the
// speech language row, all on one form.
TEST(ScheduleForm, ANumberIsTypedOrAssignedAndTheSpeechLanguageChosen)
{
    Form f;
    EXPECT_TRUE(f.form.randomNumberCheck()->isChecked()) << "the service assigns one";
    EXPECT_FALSE(f.form.meetIdEdit()->isEnabled());
    slothjson::PelmarkListDetial_t r = f.commit();
    EXPECT_TRUE(r.meetlist.meetoption.randomnum);
    // With an assigned number the field's own text is not sent.
    EXPECT_TRUE(r.meetlist.meetoption.thirdConfId.empty());

    // A click and not setChecked(), because the click is what enables the field.
    f.form.randomNumberCheck()->click();
    ASSERT_TRUE(f.form.meetIdEdit()->isEnabled());
    // The "a" is dropped, which leaves the 13 digits 1234567890123. The last 3 is one too many.
    QTest::keyClicks(f.form.meetIdEdit(), QStringLiteral("12a34567890123"));
    EXPECT_EQ(f.form.meetIdEdit()->text(), QStringLiteral("123456789012")) << "12 digits at most";
    r = f.commit();
    EXPECT_FALSE(r.meetlist.meetoption.randomnum);
    EXPECT_EQ(r.meetlist.meetoption.thirdConfId, "123456789012");
    // Three digits are a number: the field's change enables the commit and
    // the commit sends them.
    f.form.meetIdEdit()->setText(QStringLiteral("123"));
    EXPECT_TRUE(f.form.commitButton()->isEnabled()) << "three digits enable the commit";
    r = f.commit();
    EXPECT_EQ(r.meetlist.meetoption.thirdConfId, "123");
    // Empty but still enabled, so the form expects a typed number and has none.
    f.form.meetIdEdit()->clear();
    const size_t before = f.commits.size();
    EXPECT_FALSE(f.form.commit(QDateTime::currentDateTime())) << "a typed number is needed";
    EXPECT_EQ(f.commits.size(), before);
    // Going back to an assigned number both empties and disables the field.
    f.form.randomNumberCheck()->click();
    EXPECT_TRUE(f.form.meetIdEdit()->text().isEmpty());
    EXPECT_FALSE(f.form.meetIdEdit()->isEnabled());
    // Set from code the box runs nothing: the field is the setter's to keep.
    f.form.randomNumberCheck()->setChecked(false);
    EXPECT_FALSE(f.form.meetIdEdit()->isEnabled());
    // Puts box and field back in line, since a commit with the box off and the field empty would
    // be refused.
    f.form.randomNumberCheck()->setChecked(true);

    // Speech recognition: the service's languages, the company's choice.
    slothjson::RDictionaryGetResponse_t d;
    // "Off" has status "0" and gets no entry, so two of the three languages are left.
    for (const auto &e :
         {std::pair<const char *, const char *>{"Chinese", "1"}, {"Off", "0"}, {"English", "1"}}) {
        slothjson::RDictionaryAsrOption_t option;
        option.label = e.first;
        option.status = e.second;
        d.confAsr.push_back(option);
    }
    f.form.setDictionaryGet(d);
    ASSERT_EQ(f.form.speechRecognitionBox()->count(), 2);
    // Two conditions have to hold for the row to show: the page allows it here, and the next call
    // names a language.
    f.form.setSpeechRecognitionVisible(true);
    f.form.setSpeechRecognition(true, QStringLiteral("en"));
    EXPECT_FALSE(f.form.speechRecognitionBox()->isHidden());
    // The language is sent as a small JSON text inside the record and compared character by
    // character, so its form must not change either.
    EXPECT_EQ(f.commit().meetlist.meetoption.serverExtendJson, R"({"audioToText":{"lang":"en"}})");
    f.form.setSpeechRecognition(true, QStringLiteral("cn"));
    EXPECT_EQ(f.commit().meetlist.meetoption.serverExtendJson, R"({"audioToText":{"lang":"cn"}})");
    f.form.setSpeechRecognition(true, QString());
    EXPECT_TRUE(f.form.speechRecognitionBox()->isHidden()) << "no language, no row";
    f.form.setSpeechRecognitionVisible(false);
    // A valid language again, which shows that it cannot bring the row back once the page has
    // switched it off.
    f.form.setSpeechRecognition(true, QStringLiteral("cn"));
    EXPECT_TRUE(f.form.speechRecognitionBox()->isHidden()) << "the page key hides it";
}

// For a new meeting the comparison is against the defaults the form was prepared with and not
// against a stored record.
TEST(ScheduleForm, ANewMeetingCountsEveryChoiceButNotTheCompanyPresets)
{
    ScheduleMeeting form;
    // No periodic type here, so the type box has permanent as entry 0 and one-time as entry 1.
    form.setPageOptions(true, false, true);
    // Both presets go in before initDefaults(), so they belong to the state that changes are
    // measured against.
    form.setAutoMuteOption(1, 1); // the company mutes on entry
    form.setRecordDefinitionOption(1, 1080);
    // Five minutes ahead; the same start is used for the fields and for the defaults.
    const QDateTime start = QDateTime::currentDateTime().addSecs(300);
    form.setStartDateTime(start.toString(QStringLiteral("yyyy-MM-dd")),
                          start.toString(QStringLiteral("HH:mm")));
    form.setSubject(QStringLiteral("Alicemeeting"));
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm");
    // Subject and start repeat what the fields already hold. The end is 7200 seconds, or two
    // hours, after the start.
    form.initDefaults(QStringLiteral("Alicemeeting"), start.toString(format),
                      start.addSecs(7200).toString(format));
    EXPECT_TRUE(form.attributePanel()->isAutoMuteChecked());
    EXPECT_FALSE(form.hasUnsavedChanges()) << "the presets are no change";

    // One choice of the user and the step that takes it back.
    struct Step
    {
        const char *what;
        std::function<void()> change, undo;
    };
    ScheduleMeetingAttribute *a = form.attributePanel();
    // The undo values are the prepared ones, and for mute and definition these are the company's
    // presets: the box is ticked and entry 1 chosen, so unticking mute is the change.
    const Step steps[] = {
        {"random number", [&] { form.randomNumberCheck()->setChecked(false); },
         [&] { form.randomNumberCheck()->setChecked(true); }},
        {"mode", [&] { form.meetModeBox()->setCurrentIndex(1); },
         [&] { form.meetModeBox()->setCurrentIndex(0); }},
        {"type", [&] { form.meetTypeBox()->setCurrentIndex(0); },
         [&] { form.meetTypeBox()->setCurrentIndex(1); }},
        {"mute", [&] { a->autoMuteCheck()->setChecked(false); },
         [&] { a->autoMuteCheck()->setChecked(true); }},
        {"definition", [&] { a->recordDefinitionBox()->setCurrentIndex(0); },
         [&] { a->recordDefinitionBox()->setCurrentIndex(1); }},
        {"watermark", [&] { a->watermarkCheck()->setChecked(true); },
         [&] { a->watermarkCheck()->setChecked(false); }},
        {"call waiting", [&] { a->callWaitingCheck()->setChecked(true); },
         [&] { a->callWaitingCheck()->setChecked(false); }},
    };
    // Checking after the undo as well keeps one step's change from hiding a failure in the next.
    for (const Step &step : steps) {
        step.change();
        EXPECT_TRUE(form.hasUnsavedChanges()) << step.what;
        step.undo();
        EXPECT_FALSE(form.hasUnsavedChanges()) << step.what;
    }
    // A reset goes back to the company's presets, not to all boxes off.
    a->autoMuteCheck()->setChecked(false);
    // Mute was just taken off, so the reset has to put the tick back and not merely leave it.
    form.resetForm();
    EXPECT_TRUE(a->isAutoMuteChecked());
    EXPECT_EQ(a->getRecordDefinitionIndex(), 1);
}

// Checks that a form on which no start was set still asks with a complete date and time.
TEST(ScheduleForm, AQueryNeedsAStart)
{
    Form f;
    f.form.setConcurrencyCheckEnabled(true);
    // Drops whatever switching the check on may have sent, so that the next query is the one asked
    // for by hand.
    f.queries.clear();
    // Asks directly: the query is there when the call returns, without the pause that follows a
    // change of a field.
    f.form.requestScheduleList();
    ASSERT_EQ(f.queries.size(), 1u);
    // A bare ":00" would be what is left if seconds were put behind an empty start. The two checks
    // after it also catch a missing date and any other length than 19 characters.
    EXPECT_NE(f.queries[0].startTime, ":00");
    EXPECT_NE(f.queries[0].startTime.find(':'), 0u);
    EXPECT_EQ(f.queries[0].startTime.size(), std::string("yyyy-MM-dd HH:mm:ss").size());
}

// Tests that need the whole page with its message bus. The page, the bus and build() come from
// MeetingPage; this class adds the company's answer and the way to the schedule form.
class ScheduleHostTest : public ::testing::Test, public MeetingPage
{
protected:
    // The answer has to be in place before build(), which each test calls itself, so that the page
    // finds the concurrency check switched on.
    void SetUp() override
    {
        bus.replies["rrazuvoda:rapp:action:CLIENTCOMPANYCONFIG_INFO"] =
            [](const slothjson::RMessage_t &) {
                return std::string(R"({"configConcurrencyCheckEnable":"1"})");
            };
    }
    // Opens the form through the navigation, as a user would. The result can be null, so callers
    // check it before they go on.
    ScheduleMeeting *openSchedule()
    {
        // The key is looked up by its exact text, odd spelling included. A text that is not among
        // the keys gives the index -1.
        page->slot_listWidgetItemClicked(
            page->navigationKeys().indexOf(QStringLiteral("Schedult meeting")));
        return page->schedulePage();
    }
};

// Follows one query from the form through the host to the bus and its answer back to both forms,
// and then the paths where the answer or the creation fails.
TEST_F(ScheduleHostTest, TheQueryGoesToTheBusinessAndItsAnswerToBothForms)
{
    build();
    ScheduleMeeting *form = openSchedule();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->concurrencyCheckEnabled()) << "the company's switch";
    ASSERT_NE(page->listPage(), nullptr);
    // The meeting list has a schedule form of its own for editing, and it gets the same switch.
    EXPECT_TRUE(page->listPage()->editWidget()->concurrencyCheckEnabled());
    const auto asked = bus.sentTo("conferences:meetlist:scheduleList");
    ASSERT_FALSE(asked.empty()) << "preparing the form asks";
    EXPECT_EQ(asked.back().header.to, "razuvoda");
    EXPECT_EQ(asked.back().header.action, 0);
    // Turns the JSON that was sent back into a record, so the checks do not depend on the order of
    // its keys.
    const slothjson::RRtcScheduleListRequest_t request = [&] {
        slothjson::RRtcScheduleListRequest_t r;
        slothjson::load_from_string(asked.back().data, r);
        return r;
    }();
    // The query's seconds are a fixed 00, whatever the form's start says.
    EXPECT_EQ(request.data.startTime,
              form->startDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:00")).toStdString());
    EXPECT_TRUE(request.head.appId.empty()) << "no application id, unlike the list requests";

    slothjson::RRtcScheduleListResponse_t answer;
    // The list is filled in although the code says failure, so that it can only be the code that
    // keeps the form from showing it.
    answer.result.code = "500";
    answer.data.schedulelist = {item("s", "e", 7)};
    bus.push("conferences:meetlist:scheduleList", json(answer), "razuvoda");
    EXPECT_TRUE(form->concurrentShowLabel()->isHidden()) << "a failed answer shows nothing";
    // The same list with the good code now reaches both forms.
    answer.result.code = "200";
    bus.push("conferences:meetlist:scheduleList", json(answer), "razuvoda");
    EXPECT_EQ(form->concurrentShowLabel()->text(), QStringLiteral("available concurrency 7"));
    EXPECT_EQ(page->listPage()->editWidget()->concurrentShowLabel()->text(),
              QStringLiteral("available concurrency 7"));
    // Broken JSON has to be survived; the test simply goes on with the same page afterwards.
    bus.push("conferences:meetlist:scheduleList", "{not json", "razuvoda");

    // A refused creation with the service's reason asks again.
    bus.sent.clear();
    slothjson::RSandripMeetListResponse_t refused;
    // Any code other than success with a reason in des: the free capacity has changed, so both
    // forms have to ask anew.
    refused.result.code = "40010";
    refused.result.des = "no concurrency left";
    bus.push("conferences:meetlist:id", json(refused), "razuvoda", 0);
    EXPECT_EQ(bus.sentTo("conferences:meetlist:scheduleList").size(), 2u) << "both forms";
}

// The proposed end date is part of the defaults and so must not count as a change the user made.
TEST_F(ScheduleHostTest, ThePreparedFormProposesAnEndDateThirtyDaysAhead)
{
    build();
    ScheduleMeeting *form = openSchedule();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->endDate(),
              QDate::currentDate().addDays(30).toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_FALSE(form->hasUnsavedChanges());
}

TEST_F(ScheduleHostTest, ARefusedCreationLetsTheUserCommitAgain)
{
    build();
    ScheduleMeeting *form = openSchedule();
    ASSERT_NE(form, nullptr);
    form->setStartDate(QDate::currentDate().addDays(2));
    // The defaults make a complete form, so nothing has to be typed before the commit.
    ASSERT_TRUE(form->commitButton()->isEnabled());
    ASSERT_TRUE(form->commit(QDateTime::currentDateTime()));
    EXPECT_FALSE(form->commitButton()->isEnabled()) << "the request is under way";
    // Once without a reason and once with one, as an answer with an empty text must not leave the
    // user with a dead button.
    for (const char *des : {"", "no concurrency left"}) {
        SCOPED_TRACE(des);
        // Disabled again by hand, because the first answer has already enabled the button and the
        // second round would otherwise prove nothing.
        form->setCommitEnabled(false);
        slothjson::RSandripMeetListResponse_t refused;
        refused.result.code = "40010";
        refused.result.des = des;
        bus.push("conferences:meetlist:id", json(refused), "razuvoda", 0);
        EXPECT_TRUE(form->commitButton()->isEnabled());
    }
}

// List answers can arrive at any moment, so one that comes in during editing must not switch the
// view or reload the editor.
TEST_F(ScheduleHostTest, AListAnswerDuringEditingKeepsTheEditor)
{
    build();
    page->slot_listWidgetItemClicked(page->navigationKeys().indexOf(QStringLiteral("meet list")));
    MeetListWidget *list = page->listPage();
    ASSERT_NE(list, nullptr);
    list->showMeetDetail(storedMeeting(0, 0));
    QTest::mouseClick(list->detailEditButton(), Qt::LeftButton);
    ASSERT_EQ(list->currentView(), MeetListWidget::EditView);
    // A text found nowhere else, so the check below can tell that the field was left alone.
    list->editWidget()->subjectEdit()->setText(QStringLiteral("Stored, half edited"));

    slothjson::PelmarkLists_t lists;
    slothjson::RMeetListItem_t entry;
    entry.meetoption.confName = "Other";
    entry.meetoption.meetingOwner = 1;
    // Two meetings, neither of them the one being edited, so the answer gives the page every
    // reason to show something else.
    lists.meetlists = {entry, entry};
    bus.push("conferences:meetlist:meets", json(lists), "app", 0);
    EXPECT_EQ(list->currentView(), MeetListWidget::EditView) << "the edits are not dropped";
    EXPECT_EQ(list->editWidget()->subject(), QStringLiteral("Stored, half edited"));
    // An empty list is the harder case, since outside the editor it would lead to the empty view.
    lists.meetlists = {};
    bus.push("conferences:meetlist:meets", json(lists), "app", 0);
    EXPECT_EQ(list->currentView(), MeetListWidget::EditView);

    // Outside the editor: no meeting of anyone's is the empty view, however many.
    list->selectArrangedTab(); // the editor left
    entry.meetoption.meetingOwner = 0;
    // Two entries, but with an owner value of 0 in both; the number of rows in the answer does not
    // decide the view.
    lists.meetlists = {entry, entry};
    bus.push("conferences:meetlist:meets", json(lists), "app", 0);
    EXPECT_EQ(list->currentView(), MeetListWidget::EmptyView);
}

// Walks the address book through its states: not loaded, loading, failed, loading again and
// finished. Only in the last one does a click on add send a request; before that it gives a tip.
TEST_F(ScheduleHostTest, TheChooserWaitsForTheAddressBookAndThenAsksIt)
{
    build();
    // Gives an empty text if no tip has been made yet.
    auto tip = [this] { return page->tipDialog() ? page->tipDialog()->tipMessage() : QString(); };
    auto asked = [this] { return bus.sentTo("conferences:schedulemeeting:addressbook:show"); };
    page->slot_participantAdd();
    // Nothing has been reported so far, which counts as loading at 0 percent.
    EXPECT_EQ(tip(), QStringLiteral("Data loading, please try again later 0%"));

    bus.push("conferences:schedulemeeting:invate:roster:start", "");
    // The ticks are called directly, so the test does not wait for a timer. Three of them make 3
    // percent.
    for (int i = 0; i < 3; ++i)
        page->slot_tickTimeout();
    // Reported while the ticks are counting: the tip has to show their 3 and not this 40.
    bus.push("rrazuvoda:rrosters:percent", R"({"value":40})");
    page->slot_participantAdd();
    EXPECT_EQ(tip(), QStringLiteral("Data loading, please try again later 3%"))
        << "while the tick runs a percentage is no download of its own";
    // The count would be at 203 by now, but it stops at 99 until the finish is reported.
    for (int i = 0; i < 200; ++i)
        page->slot_tickTimeout();
    EXPECT_EQ(page->rosterTickCount(), 99) << "never past 99";

    // A failure ends the wait and gives another tip, this time by way of the locations button.
    bus.push("rrazuvoda:rrosters:load:failed", "");
    page->slot_locationAdd();
    EXPECT_EQ(tip(), QStringLiteral(
                         "Address book data is not downloaded, you need to download before use"));
    // The reload brings the page out of the failed state, and the finish opens the chooser. The
    // percentage sent after that comes too late and must not bring the waiting tip back.
    bus.push("rrazuvoda:rrosters:reload", "");
    bus.push("conferences:schedulemeeting:invate:roster:finished", "");
    bus.push("rrazuvoda:rrosters:percent", R"({"value":10})");
    // None of the clicks so far has sent a request.
    EXPECT_TRUE(asked().empty());
    page->slot_participantAdd();
    ASSERT_EQ(asked().size(), 1u) << "a percentage after the finish changes nothing";
    slothjson::RParticipantsUIOption_t record;
    ASSERT_TRUE(slothjson::load_from_string(asked()[0].data, record));
    EXPECT_EQ(record.invitationuioption_t.callinvitation, 1);
    // The same request serves both buttons; parorter tells them apart, with 2 for participants
    // here and 1 for rooms below.
    EXPECT_EQ(record.invitationuioption_t.parorter, 2);
    EXPECT_EQ(asked()[0].header.to, "razuvoda");
    page->slot_locationAdd();
    ASSERT_EQ(asked().size(), 2u);
    ASSERT_TRUE(slothjson::load_from_string(asked()[1].data, record));
    EXPECT_EQ(record.invitationuioption_t.parorter, 1) << "rooms";

    // Clearing the page does not forget a finished address book.
    page->clearWidget();
    // A third request and not a tip: the finished state has outlived the clearing.
    page->slot_participantAdd();
    EXPECT_EQ(asked().size(), 3u);
}

TEST_F(ScheduleHostTest, AnAddressBookFinishedBeforeThePageIsNoWaitForever)
{
    // Made by hand instead of with build(), because the record given to initWidget() has to say
    // that the address book is already finished.
    page = std::make_unique<MeetingWidget>(&config);
    slothjson::RPluginLoadedInfo_t loaded;
    loaded.meetingDllIsLoader = true;
    loaded.meetingSubPluginsInfo.joinMeetingIsLoader = true;
    loaded.meetingSubPluginsInfo.scheduleMeetingIsLoader = true;
    // The finish was announced before this page existed, so no such message will reach it. Without
    // this flag the chooser would wait for good.
    loaded.addressBookPluginsInfo.rosterDataFinished = true;
    page->initWidget(json(loaded));
    page->slot_participantAdd();
    EXPECT_EQ(bus.sentTo("conferences:schedulemeeting:addressbook:show").size(), 1u);
}

// Covers three sources of the user's own meeting number, which of their answers count, and what
// the trace may hold of them.
TEST_F(ScheduleHostTest, TheOwnNumberFromThePersonalRoomsAndTheUpdateAnswer)
{
    build();
    page->slot_listWidgetItemClicked(
        page->navigationKeys().indexOf(QStringLiteral("start meeting")));
    ASSERT_NE(page->startPage(), nullptr);
    // The answer carries a token and a password next to the number, and both are looked for in the
    // trace afterwards.
    bus.push("restfuls:conferences:personalinfo",
             R"({"result":{"code":"200"},"token":"tok-secret-1","confPersonalList":[)"
             R"({"confProperty":{"thirdConfId":"900010010001","confPwd":"pw-secret-2"}}]})",
             "razuvoda");
    // Twelve digits are shown in groups of four.
    EXPECT_EQ(page->startPage()->meetingNumberLabel()->text(), QStringLiteral("9000-1001-0001"));
    QFile trace(QString::fromStdString(Zq::RLog::currentLogFile()));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QByteArray traced = trace.readAll();
    // Of the whole answer, the trace gets the result code and the number of entries.
    EXPECT_TRUE(traced.contains("1122 code:200 count:1"));
    EXPECT_FALSE(traced.contains("tok-secret-1")) << "the answer is never logged whole";
    EXPECT_FALSE(traced.contains("pw-secret-2"));

    // One message and the number the page has to show after it.
    struct Case
    {
        const char *endpoint;
        const char *data;
        int action;
        const char *shown;
    };
    const char *update = "restfuls:conferences:update";
    const char *invite = "restfuls:meetinginviteinfo";
    // The rows build on each other, so their order matters. An update counts with code "200",
    // modifyType 4 and action 1, and rows two to four each break one of these, leaving
    // 1111-2222-3333. The invite answer then takes over with code "200" and action 1, and its last
    // two rows change nothing.
    const Case cases[] = {
        {update, R"({"code":"200","modifyType":4,"excConf":"111122223333"})", 1, "1111-2222-3333"},
        {update, R"({"code":"200","modifyType":3,"excConf":"444455556666"})", 1, "1111-2222-3333"},
        {update, R"({"code":"500","modifyType":4,"excConf":"444455556666"})", 1, "1111-2222-3333"},
        {update, R"({"code":"200","modifyType":4,"excConf":"444455556666"})", 0, "1111-2222-3333"},
        {invite, R"({"code":"200","excConf":"777788889999"})", 1, "7777-8888-9999"},
        {invite, R"({"code":"500","excConf":"121212121212"})", 1, "7777-8888-9999"},
        {invite, R"({"code":"200","excConf":"121212121212"})", 0, "7777-8888-9999"},
    };
    for (const Case &c : cases) {
        bus.push(c.endpoint, c.data, "razuvoda", c.action);
        EXPECT_EQ(page->startPage()->meetingNumberLabel()->text(), QString::fromLatin1(c.shown))
            << c.data;
    }
}

// Dictionaries reach the schedule form and the list's editor alike, and an empty one is replaced
// by built-in entries.
TEST_F(ScheduleHostTest, DictionariesReachTheFormsWithTheirFallbacks)
{
    build();
    ScheduleMeeting *form = openSchedule();
    ASSERT_NE(form, nullptr);
    // An empty notice dictionary does not mean no boxes: two built-in ones take its place, in both
    // forms.
    bus.push("rrazuvoda:dictionary:dictionarys", R"({"dictionaryinfo":[]})", "razuvoda");
    ASSERT_EQ(form->noticeGroup()->buttons().size(), 2);
    // The group holds the boxes from the last entry to the first.
    EXPECT_EQ(form->noticeGroup()->buttons()[1]->text(), QStringLiteral("MessageNotice"));
    // The object name of a box is its notice type; this is the one the form reads the types back
    // from.
    EXPECT_EQ(form->noticeGroup()->buttons()[0]->objectName(), QStringLiteral("2"));
    EXPECT_FALSE(form->noticeFrame()->isHidden());
    EXPECT_EQ(page->listPage()->editWidget()->noticeGroup()->buttons().size(), 2);
    bus.push("rrazuvoda:dictionary:dictionarys", "[1,2]", "razuvoda"); // dropped
    EXPECT_EQ(form->noticeGroup()->buttons().size(), 2);

    // The rate box matters for periodic meetings, so that type is offered and chosen first.
    form->setPageOptions(true, true, false);
    form->meetTypeBox()->setCurrentIndex(2);
    bus.push("rrazuvoda:dictionary:get", R"({"confRepeat":[]})", "razuvoda");
    // As with the notices, an empty repeat list gives the four usual rates.
    ASSERT_EQ(form->repeatRateBox()->count(), 4);
    EXPECT_EQ(form->repeatRateBox()->itemText(0), QStringLiteral("Every day"));
    slothjson::RDictionaryGetResponse_t only;
    // Index 2 is the weekly entry. A list that is not empty is taken as it is, without adding the
    // missing rates.
    only.confRepeat = {repeatDictionary().confRepeat[2]};
    bus.push("rrazuvoda:dictionary:get", json(only), "razuvoda");
    ASSERT_EQ(form->repeatRateBox()->count(), 1);
    EXPECT_TRUE(form->repeatRateBox()->itemText(0).startsWith(QStringLiteral("weekly(")));
    // The meeting list's editor offers the same repeat rates.
    EXPECT_EQ(page->listPage()->editWidget()->repeatRateBox()->count(), 1);
}

TEST_F(ScheduleHostTest, AnotherPageCanOpenTheScheduleForm)
{
    build();
    // The form is made when it is first needed, so a null pointer here means that nobody has
    // opened it yet.
    EXPECT_EQ(page->schedulePage(), nullptr);
    // The same message from another sender has to be ignored.
    bus.push("show:scheduleMeetingpage", R"({"suid":5})", "someoneelse");
    EXPECT_EQ(page->schedulePage(), nullptr) << "only the home frame asks";
    // A person with default values is enough, as the test is about the form opening and not about
    // who is added.
    slothjson::RParticipant_t person;
    bus.push("show:scheduleMeetingpage", json(person), "homepageplugin");
    ASSERT_NE(page->schedulePage(), nullptr);
    EXPECT_EQ(page->pageStack()->currentWidget(), page->schedulePage());
    EXPECT_FALSE(page->schedulePage()->subject().isEmpty()) << "prepared with its defaults";
    // Moves to another page first; otherwise the schedule form would still be on top and the next
    // check would pass without any effect of the message.
    page->slot_listWidgetItemClicked(0);
    bus.push("show:scheduleMeetingpage", "{broken", "homepageplugin");
    EXPECT_EQ(page->pageStack()->currentWidget(), page->schedulePage())
        << "an unreadable person still opens the form";
}

} // namespace

namespace {

// The page keys come from the program's davevo.ini, read when a form is made.
class PageKeys
{
public:
    // Points the program's directory to a temporary one for as long as this object lives, so it
    // has to be made before the form that is to read the keys. A null ini leaves the directory
    // without a file, while an empty one writes an empty file.
    explicit PageKeys(const QByteArray &ini)
        : m_old(qgetenv("QUENLOR_APP_DIR"))
    {
        // Only after m_old has taken the previous value, which the initializer list does before
        // this body runs.
        qputenv("QUENLOR_APP_DIR", QFile::encodeName(m_dir.path()));
        QDir(m_dir.path()).mkpath(QStringLiteral("config"));
        QFile file(m_dir.filePath(QStringLiteral("config/davevo.ini")));
        // isNull() and not isEmpty(): QByteArray("") is empty but not null, and the two cases are
        // tested apart.
        if (!ini.isNull() && file.open(QIODevice::WriteOnly))
            file.write(ini);
    }
    ~PageKeys()
    {
        // Null means that the variable did not exist before. It is then removed and not set to an
        // empty text, which would be something else to a reader.
        if (m_old.isNull())
            qunsetenv("QUENLOR_APP_DIR");
        else
            qputenv("QUENLOR_APP_DIR", m_old);
    }

private:
    // Deletes the directory and its file together with this object.
    QTemporaryDir m_dir;
    QByteArray m_old;
};

} // namespace

TEST(ScheduleForm, ThePageKeysShowTheTerminalBoxAndTheMeetingTypes)
{
    struct Case
    {
        const char *name;
        QByteArray ini; // null: no file
        bool terminals;
        QStringList types;
    };
    // The two types offered when the file does not mention any of them.
    const QStringList permanentAndOnce{QStringLiteral("Permanent meeting"),
                                       QStringLiteral("One time meeting")};
    // A missing key has its own default: terminals and permanent meetings are shown, periodic ones
    // are not. Each of the last three rows changes one or two keys and expects the rest to stay at
    // that.
    const Case cases[] = {
        {"no file", QByteArray(), true, permanentAndOnce},
        {"empty file", QByteArray(""), true, permanentAndOnce},
        {"terminals off", "[ScheduleMeetingPage]\nLocationVisible=false\n", false,
         permanentAndOnce},
        {"terminals on, one-time only",
         "[ScheduleMeetingPage]\nLocationVisible=true\nPermanentMeetingVisible=false\n",
         true,
         {QStringLiteral("One time meeting")}},
        {"periodic offered", "[ScheduleMeetingPage]\nPeriodicityMeetingVisible=true\n", true,
         permanentAndOnce + QStringList{QStringLiteral("Periodicity meeting")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each round and before the form, which reads the keys while it is being
        // built.
        PageKeys keys(c.ini);
        ScheduleMeeting form;
        // isHidden() tells whether the box itself was hidden, so it also works on a form that is
        // never shown.
        EXPECT_EQ(!form.locationBox()->isHidden(), c.terminals);
        QStringList types;
        for (int i = 0; i < form.meetTypeBox()->count(); ++i)
            types << form.meetTypeBox()->itemText(i);
        EXPECT_EQ(types, c.types);
    }
}

// A stored meeting goes back as it came when nothing is changed, codes the
// form has no entry for included; a changed choice sends the form's code.
TEST(ScheduleForm, AnUnchangedEditSendsTheMeetingBackAsItCame)
{
    // What to store, what the user then changes and what has to come back.
    struct Case
    {
        const char *what;
        std::function<void(slothjson::PelmarkListDetial_t &)> stored;
        std::function<void(ScheduleMeeting &)> change; // null: commit unchanged
        std::function<void(const slothjson::PelmarkListDetial_t &)> check;
    };
    using D = slothjson::PelmarkListDetial_t;
    // One code without an entry in the form for each of type, repeat, mode, encryption and
    // definition.
    auto unknownCodes = [](D &d) {
        d.meetlist.othermessage.permanentEnable = 9;
        d.meetlist.othermessage.repeatRate = 7;
        d.meetlist.meetoption.confType = 3;
        d.meetlist.meetoption.meetingmode = 6;
        d.meetlist.meetoption.recorddefition = "12";
    };
    // A choice replaces its own code and leaves the others: choosing the mode sends 5 for it, and
    // the rows for type and subject check that unknown codes elsewhere, such as 3 or 6, survive.
    // The type is the one that reaches further, as one-time also sets the repeat to 0.
    const Case cases[] = {
        {"known codes", [](D &d) { d.meetlist.meetoption.recorddefition = "11"; }, nullptr,
         [](const D &r) {
             EXPECT_EQ(r.meetlist.othermessage.permanentEnable, 2);
             EXPECT_EQ(r.meetlist.othermessage.repeatRate, 2);
             EXPECT_EQ(r.meetlist.meetoption.recorddefition, "11");
         }},
        {"unknown codes", unknownCodes, nullptr,
         [](const D &r) {
             EXPECT_EQ(r.meetlist.othermessage.permanentEnable, 9);
             EXPECT_EQ(r.meetlist.othermessage.repeatRate, 7);
             EXPECT_EQ(r.meetlist.meetoption.confType, 3);
             EXPECT_EQ(r.meetlist.meetoption.meetingmode, 6);
             EXPECT_EQ(r.meetlist.meetoption.recorddefition, "12");
         }},
        {"unknown codes, subject edited", unknownCodes,
         [](ScheduleMeeting &f) { f.subjectEdit()->setText(QStringLiteral("Renamed")); },
         [](const D &r) {
             EXPECT_EQ(r.meetlist.meetoption.confName, "Renamed");
             EXPECT_EQ(r.meetlist.othermessage.permanentEnable, 9);
             EXPECT_EQ(r.meetlist.meetoption.meetingmode, 6);
         }},
        {"type chosen", unknownCodes,
         [](ScheduleMeeting &f) { f.meetTypeBox()->setCurrentIndex(1); },
         [](const D &r) {
             EXPECT_EQ(r.meetlist.othermessage.permanentEnable, 0) << "one-time";
             EXPECT_EQ(r.meetlist.othermessage.repeatRate, 0) << "no repeat then";
             EXPECT_EQ(r.meetlist.meetoption.confType, 3) << "the mode was left";
         }},
        {"mode chosen", unknownCodes,
         [](ScheduleMeeting &f) { f.meetModeBox()->setCurrentIndex(1); },
         [](const D &r) { EXPECT_EQ(r.meetlist.meetoption.confType, 5); }},
        {"cipher chosen", unknownCodes,
         [](ScheduleMeeting &f) {
             // Clicked and not set, so that it counts as the user's own choice of a cipher.
             QTest::mouseClick(f.attributePanel()->aesButton(), Qt::LeftButton);
         },
         [](const D &r) { EXPECT_EQ(r.meetlist.meetoption.meetingmode, 1); }},
        {"definition chosen", unknownCodes,
         [](ScheduleMeeting &f) { f.attributePanel()->recordDefinitionBox()->setCurrentIndex(1); },
         [](const D &r) { EXPECT_EQ(r.meetlist.meetoption.recorddefition, "11"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Form f;
        f.form.setPageOptions(true, true, true);
        f.form.setDictionaryGet(repeatDictionary());
        D stored = storedMeeting(2, 2);
        // Values shared by all rows. The row's own function runs after them and can overrule them,
        // as unknownCodes does with the mode.
        stored.meetlist.meetoption.meetingmode = 2;
        stored.meetlist.meetoption.callwaiting = true;
        stored.meetlist.othermessage.inviteCode = "inv-1";
        c.stored(stored);
        f.form.loadMeetingDetial(stored, false);
        // Even a record full of unknown codes is unchanged right after loading.
        EXPECT_FALSE(f.form.hasUnsavedChanges());
        // A null function means that the meeting is committed just as it was loaded.
        if (c.change) {
            c.change(f.form);
            EXPECT_TRUE(f.form.hasUnsavedChanges());
        }
        ASSERT_TRUE(f.form.commit(QDateTime::currentDateTime()));
        ASSERT_FALSE(f.commits.empty());
        const D &r = f.commits.back();
        // Holds for every row: the id, the invitation code and the two options are not touched by
        // any of the changes, so they have to come back as stored.
        EXPECT_EQ(r.meetlist.meetoption.confId, "c1");
        EXPECT_EQ(r.meetlist.othermessage.inviteCode, "inv-1");
        EXPECT_TRUE(r.meetlist.meetoption.callwaiting);
        EXPECT_TRUE(r.meetlist.meetoption.autoclosevideo) << "the camera stays on, as stored";
        c.check(r);
    }
}

// An edited meeting shows exactly its own notice types: not the company's
// defaults, not those of the meeting edited before, and ids without a box
// are skipped; committed unchanged, the same types go back.
TEST(ScheduleForm, AnEditedMeetingShowsItsOwnNoticeTypes)
{
    struct Case
    {
        const char *stored;
        std::vector<bool> checked; // boxes 3 (a default), 5, 6
        const char *sent;
    };
    // In ",2,5" the 2 has no box and is left out of what is sent. ",3,6" comes back as ",6,3",
    // because the list is written from the last box to the first. In ",6,,x" the empty part and
    // the "x" are skipped.
    const Case cases[] = {
        {",5", {false, true, false}, ",5"},    {",2,5", {false, true, false}, ",5"},
        {"", {false, false, false}, ""},       {",3,6", {true, false, true}, ",6,3"},
        {",6,,x", {false, false, true}, ",6"},
    };
    // One form for all rows, so ticks from the meeting before would show: the third row has no
    // types at all and comes after one with type 5.
    Form f;
    // The boxes by their types (the group holds them last entry first).
    const auto box = [&f](int i) {
        // The index used by the table's `checked` list: 0 for type 3, 1 for type 5, 2 for type 6.
        const char *const types[] = {"3", "5", "6"};
        for (QAbstractButton *b : f.form.noticeGroup()->buttons())
            if (b->objectName() == QLatin1String(types[i]))
                return b;
        // Reports the missing box and still returns one, so the caller does not go through a null
        // pointer.
        ADD_FAILURE() << "no box " << types[i];
        return f.form.noticeGroup()->buttons()[0];
    };
    slothjson::RDictionaryInfo_t notices;
    notices.dictionaryinfo = {notice("SMS", 3, 1), notice("Mail", 5), notice("App", 6)};
    f.form.setDictionaryInfo(notices);
    ASSERT_EQ(f.form.noticeGroup()->buttons().size(), 3);
    // Shows that the tick for type 3 is there before any load, so its absence in the first row is
    // the load's doing.
    ASSERT_TRUE(box(0)->isChecked()) << "the default";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        slothjson::PelmarkListDetial_t stored = storedMeeting(1, 0);
        stored.meetlist.meetoption.msgType.inviteTypeMsg = c.stored;
        f.form.loadMeetingDetial(stored, false);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(box(i)->isChecked(), c.checked[std::size_t(i)]) << i;
        // The skipped ids must not count as a change either, though the form would now send a
        // shorter list than was stored.
        EXPECT_FALSE(f.form.hasUnsavedChanges());
        ASSERT_TRUE(f.form.commit(QDateTime::currentDateTime()));
        EXPECT_EQ(f.commits.back().meetlist.meetoption.msgType.inviteTypeMsg, c.sent);
    }
    // The dictionary arriving again while editing keeps the meeting's own.
    slothjson::PelmarkListDetial_t stored = storedMeeting(1, 0);
    stored.meetlist.meetoption.msgType.inviteTypeMsg = ",6";
    f.form.loadMeetingDetial(stored, false);
    // The dictionary rebuilds the boxes, and for a new meeting type 3 would be ticked again as the
    // default. Here the loaded meeting's ",6" has to win.
    f.form.setDictionaryInfo(notices);
    ASSERT_EQ(f.form.noticeGroup()->buttons().size(), 3);
    EXPECT_FALSE(box(0)->isChecked());
    EXPECT_TRUE(box(2)->isChecked());
}

// The subject takes at most 50 characters: the 51st typed is refused.
TEST(ScheduleForm, TheSubjectTakesFiftyCharacters)
{
    ScheduleMeeting form;
    // Sixty keys are sent and the last ten are refused; the text is typed because that is how a
    // user meets the limit.
    QTest::keyClicks(form.subjectEdit(), QString(60, QLatin1Char('s')));
    EXPECT_EQ(form.subjectEdit()->text().size(), 50);
}

// The language the form words its monthly repeat in: the user's own choice
// (their language file) before the installation's davevo.ini, which is every
// user's; a choice the programs do not know leaves the installation's.
TEST(ScheduleForm, TheUsersOwnLanguageGoesBeforeTheInstallations)
{
    // The user's choice and the wording of the monthly rate that follows from it.
    struct Case
    {
        const char *name;
        QByteArray own; // null: no language file of the user's
        QString monthly;
    };
    // The installation is set to Chinese in every row, which gives "9day". Only a known choice of
    // the user's, "en", changes this to a plain 9; "xx" is not known and counts as no choice.
    const Case cases[] = {
        {"the installation's alone", QByteArray(), QStringLiteral("every month(9day)")},
        {"the user's English", "en", QStringLiteral("every month(9)")},
        {"a damaged choice of the user's", "xx", QStringLiteral("every month(9day)")},
    };
    const QString ownFile =
        qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/quenlor/language.ini");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ownFile).absolutePath()));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removed at the start of each round, so the first row really has no file and no row reads
        // the one before.
        QFile::remove(ownFile);
        if (!c.own.isNull()) {
            QFile file(ownFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("[Language]\ncurrentLanguage=" + c.own + "\n");
        }
        // Written before the form is made, since both the language and the page keys are read
        // then.
        PageKeys keys("[Language]\ncurrentLanguage=zh\n"
                      "[ScheduleMeetingPage]\nPeriodicityMeetingVisible=true\n");
        ScheduleMeeting form;
        // The ninth of the month, which is the 9 in the expected texts.
        form.setStartDate(QDate(2030, 1, 9));
        form.setDictionaryGet(repeatDictionary());
        ASSERT_EQ(form.meetTypeBox()->count(), 3);
        form.meetTypeBox()->setCurrentIndex(2);
        ASSERT_EQ(form.repeatRateBox()->count(), 4);
        EXPECT_EQ(form.repeatRateBox()->itemText(3), c.monthly);
    }
    // Later tests must not find a language choice of the user's.
    QFile::remove(ownFile);
}

// The notice types: the boxes stand in the dictionary's order in the
// captions' row, the group (and the commit's list) holds them from the last
// entry to the first, and the block is 150 pixels high up to five boxes
// (225 at ratio 1.5), 16 more for each entry past five, shown or not, and
// never less than its boxes need.
TEST(ScheduleForm, NoticeTypesInTheirOrderAndTheBlocksHeight)
{
    // The rows lie on both sides of the limit of five boxes. Two of them have fewer boxes than
    // entries, which shows which of the two numbers each part of the rule uses.
    const struct
    {
        int entries;   // of the dictionary
        int qualified; // of them, boxes (the others hidden by the service)
    } cases[] = {{2, 2}, {4, 3}, {8, 7}, {12, 12}};
    const float ratio = Lomadex::displayRadio();
    // Every other ratio than 1.5 uses 150.
    const int base = ratio == 1.5F ? 225 : 150;
    ScheduleMeeting form;
    // High enough for twelve boxes, so that the form's own height does not squeeze the block.
    form.resize(900, 1400);
    form.show();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entries);
        slothjson::RDictionaryInfo_t d;
        // Entry i has the type i and the name i * 10. Those after the qualified ones are not
        // displayed, so for 4 and 3 the fourth entry gets no box.
        for (int i = 1; i <= c.entries; ++i)
            d.dictionaryinfo.push_back(
                notice(QByteArray::number(i * 10).constData(), i, 1, i <= c.qualified ? 1 : 0));
        form.setDictionaryInfo(d);
        // Lets the layout run after the boxes were exchanged; positions and heights read before
        // that would be the old ones.
        QCoreApplication::processEvents();
        const auto buttons = form.noticeGroup()->buttons();
        ASSERT_EQ(buttons.size(), c.qualified);
        // For three boxes this gives ",3,2,1".
        QString expected;
        for (int i = c.qualified; i >= 1; --i)
            expected += QStringLiteral(",%1").arg(i);
        EXPECT_EQ(form.getNoticeTypes(), expected);
        // The group runs backwards, so the button at i + 1 is the earlier entry and has to stand
        // higher, with the smaller y.
        for (int i = 0; i + 1 < c.qualified; ++i)
            EXPECT_LT(buttons[i + 1]->mapTo(&form, QPoint(0, 0)).y(),
                      buttons[i]->mapTo(&form, QPoint(0, 0)).y())
                << "box " << c.qualified - i << " under box " << c.qualified - i - 1;
        // The limit is tested on the boxes but the extra height counts the entries: 8 entries with
        // 7 boxes give (8 - 5) * 16 + 150 = 198 at the usual ratio, and 12 with 12 give 262.
        const int rule = c.qualified <= 5 ? base : (c.entries - 5) * 16 + base;
        QFrame *frame = form.noticeFrame();
        // The layout's own minimum wins where the rule would give less than the boxes need.
        EXPECT_EQ(frame->height(), qMax(rule, frame->layout()->totalMinimumSize().height()));
        EXPECT_GE(frame->height(), rule);
        // Each box is checked with its whole rectangle in the block's coordinates, so one that is
        // cut off at the bottom fails too.
        for (QAbstractButton *b : buttons)
            EXPECT_TRUE(frame->rect().contains(QRect(b->mapTo(frame, QPoint(0, 0)), b->size())))
                << b->objectName().toStdString() << " inside the block";
        // The caption in the captions' column.
        auto *caption = form.findChild<QLabel *>(QStringLiteral("label_noticeType"));
        // The subject's caption and field serve as the reference for the two columns.
        auto *subject = form.findChild<QLabel *>(QStringLiteral("label_meettheme"));
        EXPECT_EQ(caption->mapTo(&form, QPoint(0, 0)).x(), subject->mapTo(&form, QPoint(0, 0)).x());
        EXPECT_EQ(buttons[0]->mapTo(&form, QPoint(0, 0)).x(),
                  form.subjectEdit()->mapTo(&form, QPoint(0, 0)).x());
    }
}

// The commit button says what it does: a new meeting is scheduled, an
// edited one gets its changes saved, and a reset form schedules again. (A
// translator that tells the two texts apart, as the catalogues do.)
TEST(ScheduleForm, TheCommitButtonSaysWhetherItSchedulesOrSavesTheChanges)
{
    // Puts the disambiguation behind the source text, so that two texts with the same wording but
    // different meanings can be told apart on the button.
    class ByMeaning : public QTranslator
    {
    public:
        QString translate(const char *, const char *source, const char *disambiguation = nullptr,
                          int = -1) const override
        {
            return QString::fromUtf8(source) + QLatin1Char('|') +
                   QString::fromUtf8(disambiguation ? disambiguation : "");
        }
        // A QTranslator that has loaded no file counts as empty, and Qt does not announce an empty
        // one as a change of language.
        bool isEmpty() const override { return false; }
    } meanings;
    QCoreApplication::installTranslator(&meanings);
    // Made after the translator was installed, so its first texts already go through it.
    ScheduleMeeting form;
    // Nothing behind the bar: the text for a new meeting has no disambiguation.
    const QString schedule = QStringLiteral("Commit|");
    const QString save = QStringLiteral("Commit|saves the changes of a scheduled meeting");
    EXPECT_EQ(form.commitButton()->text(), schedule);
    form.loadMeetingDetial(storedMeeting(1, 0), false);
    EXPECT_EQ(form.commitButton()->text(), save);
    // Sets all texts again. The button has to keep the meaning for editing and not fall back to
    // the one it was built with.
    form.changeLanguage();
    EXPECT_EQ(form.commitButton()->text(), save);
    form.resetForm();
    EXPECT_EQ(form.commitButton()->text(), schedule);
    // The same check the other way round: after the reset, setting the texts again must not bring
    // the editing text back.
    form.changeLanguage();
    EXPECT_EQ(form.commitButton()->text(), schedule);
    // The translator is a local object and changes the texts of the whole program, so it is taken
    // out before other tests compare theirs.
    QCoreApplication::removeTranslator(&meanings);
}
