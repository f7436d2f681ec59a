// The read-only detail of one meeting and its pop-up window: what each record
// field shows, the shortened names, the duration, the chips, the notification
// boxes, the host password kept off the page, and the window's buttons.
#include "foundation/ui/UiHelpers.h"
#include "messages/PelmarkListDetial_t.h"
#include "plugins/meetingpage/meetlist/DeleteMeetWidget.h"
#include "plugins/meetingpage/meetlist/MeetDetialPage.h"
#include "plugins/meetingpage/meetlist/MeetingHistoryDetialPage.h"
#include "plugins/meetingpage/pages/MeetListWidget.h"
#include "plugins/meetingpage/widgets/PelmarkTitleBarWidget.h"
#include "testsupport/GtestWait.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>

using Pelmark::MeetDetialPage;
using Pelmark::MeetingHistoryDetialPage;

namespace {

// The base record of these tests, which copy it and change single fields; a value altered here
// moves the expectations of several of them. The two identifiers differ on purpose of the checks:
// "conf-42" is what getConfId returns, and "81234567" is the number shown and joined with.
slothjson::PelmarkListDetial_t meeting()
{
    slothjson::PelmarkListDetial_t d;
    auto &o = d.meetlist.meetoption;
    o.confName = "Weekly review";
    o.confId = "conf-42";
    o.thirdConfId = "81234567";
    o.confPwd = "9876";
    o.chairmanName = "Alice";
    o.automute = true;
    o.autoclosevideo = false;
    o.autorecorde = true;
    o.meetingmode = 2;
    o.watermarkEnable = "1";
    o.recorddefition = "11";
    o.serverExtendJson = "en";
    o.msgType.note = 1;
    o.msgType.emile = 2;
    // The empty part between the commas has to be passed over when the list is split; it yields no
    // box.
    o.msgType.inviteTypeMsg = "1,,2";
    d.meetlist.meetingtime.starttime = "2026-03-05 09:00";
    d.meetlist.meetingtime.endTime = "2026-03-05 10:30";
    d.meetlist.meetingtime.endWithDate = "2026-06-30 23:59:00";
    d.meetlist.othermessage.ctrlPwd = "host-secret-77";
    d.meetlist.othermessage.startType = 3;
    d.meetlist.othermessage.permanentEnable = 0;
    return d;
}

// Looks below the page for a widget with both this object name and this type. If there is none, a
// failure naming it is recorded and null is returned.
template <typename W = QLabel> W *child(QWidget &page, const char *name)
{
    W *w = page.findChild<W *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The unit is a string rather than a character, because an emoji takes two UTF-16 units and an e
// with a combining accent is two code points. Thirty-one emoji thus have a length() of 62 but
// count as 31 characters for the name limits.
QString repeat(const QString &unit, int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += unit;
    return s;
}

// Numbers the people from 1, in their identifiers and in their names. With n at 0 the list is
// empty, which is the input for the placeholder check.
slothjson::RParticipants_t people(int n)
{
    slothjson::RParticipants_t list;
    for (int i = 0; i < n; ++i) {
        slothjson::RParticipant_t m;
        m.id = i + 1;
        m.nickName = "Person " + std::to_string(i + 1);
        list.participants.push_back(m);
    }
    return list;
}

// One dictionary entry: the name becomes the text of a box, the type is matched with the numbers
// chosen in the record, and a display value of 0 keeps the box away even when its type is chosen.
slothjson::RDictionaryItem_t notice(const char *name, int type, int display = 1)
{
    slothjson::RDictionaryItem_t e;
    e.syncName = name;
    e.sourceType = type;
    e.dataStatus = 1;
    e.isDisplay = display;
    return e;
}

} // namespace

// A meeting name is cut to its limit, 30 characters or 16 with an ideograph. For a host name the
// limit and the kept length differ: 8 are allowed but 7 kept, or 6 and 5 with an ideograph. So
// eight letters stay whole, while nine become seven and three dots.
TEST(MeetDetailText, NamesAreShortenedByCharactersWithTighterLimitsForIdeographs)
{
    const QString han = QString::fromUtf8("会");
    const struct
    {
        QString name;
        QString meet;
        QString host;
    } rows[] = {
        {repeat(han, 16), repeat(han, 16), repeat(han, 5) + "..."},
        {repeat(han, 17), repeat(han, 16) + "...", repeat(han, 5) + "..."},
        {repeat(han, 6), repeat(han, 6), repeat(han, 6)},
        {repeat(han, 7), repeat(han, 7), repeat(han, 5) + "..."},
        {repeat("a", 30), repeat("a", 30), repeat("a", 7) + "..."},
        {repeat("a", 31), repeat("a", 30) + "...", repeat("a", 7) + "..."},
        {repeat("a", 8), repeat("a", 8), repeat("a", 8)},
        {repeat("a", 9), repeat("a", 9), repeat("a", 7) + "..."},
        // One ideograph among Latin letters takes the ideograph limits.
        {repeat("a", 16) + han, repeat("a", 16) + "...", repeat("a", 5) + "..."},
        // A character outside the basic plane, or a letter with its accent,
        // counts once and is never cut in half.
        {repeat(QString::fromUtf8("\xF0\x9F\x98\x80"), 31),
         repeat(QString::fromUtf8("\xF0\x9F\x98\x80"), 30) + "...",
         repeat(QString::fromUtf8("\xF0\x9F\x98\x80"), 7) + "..."},
        {repeat(QString::fromUtf8("e\xCC\x81"), 9), repeat(QString::fromUtf8("e\xCC\x81"), 9),
         repeat(QString::fromUtf8("e\xCC\x81"), 7) + "..."},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(MeetDetialPage::shortMeetName(row.name), row.meet) << row.name.toStdString();
        EXPECT_EQ(MeetDetialPage::shortHostName(row.name), row.host) << row.name.toStdString();
    }
}

// An empty end counts as two hours, while an unreadable end or one before the start gives zero.
// Hours do not wrap at a day: from 23:00 on the 5th to 01:15 on the 7th is 24 hours and 2:15 more,
// so 26 and 15. Seconds are dropped.
TEST(MeetDetailText, DurationFromStartToEndIsNeverNegative)
{
    const struct
    {
        const char *start;
        const char *end;
        qint64 hours;
        qint64 minutes;
    } rows[] = {
        {"2026-03-05 09:00", "2026-03-05 10:30", 1, 30},
        {"2026-03-05 09:00", "", 2, 0},
        {"2026-03-05 09:00", "tomorrow", 0, 0},
        {"2026-03-05 09:00", "2026-03-05 07:30", 0, 0},
        {"2026-03-05 23:00", "2026-03-07 01:15", 26, 15},
        {"2026-03-05 09:00:00", "2026-03-05 09:45:30", 0, 45},
    };
    for (const auto &row : rows) {
        // No duration can be -9, so a result the function failed to write would show up.
        qint64 h = -9;
        qint64 m = -9;
        MeetDetialPage::duration(row.start, row.end, h, m);
        EXPECT_EQ(h, row.hours) << row.start << " " << row.end;
        EXPECT_EQ(m, row.minutes) << row.start << " " << row.end;
    }
}

TEST(MeetDetailPage, FieldsOfTheRecordLandOnTheirWidgets)
{
    MeetDetialPage page;
    page.updateDetail(meeting());
    EXPECT_EQ(child(page, "theme_label")->text(), "Weekly review");
    // The number on the page comes from thirdConfId, not from confId, which is only handed out by
    // getConfId further down.
    EXPECT_EQ(child(page, "meetid_label")->text(), "ID: 81234567");
    EXPECT_EQ(child(page, "hostname_label")->text(), "Alice");
    EXPECT_EQ(child(page, "time_label")->text(), "2026-03-05 09:00");
    EXPECT_EQ(child(page, "meettype_label")->text(), "One-time meeting");
    EXPECT_EQ(child(page, "label_meettimevalue")->text(), "1hour30minute");
    EXPECT_EQ(child(page, "label_ASRvalue")->text(), "English");
    EXPECT_TRUE(child<QCheckBox>(page, "passwordcheckBox")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(page, "audiocheckBox")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(page, "videocheckBox")->isChecked()); // stored inverted
    EXPECT_TRUE(child<QCheckBox>(page, "luzhicheckBox")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(page, "hostincheckBox")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(page, "cbx_displaywatermark")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(page, "modecheckBox")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(page, "smradioButton")->isChecked());
    // The two boxes have different codes for on: the note box is ticked at 1 and the email box at
    // 2. The second record swaps the values and both go off, so neither field is a plain yes or
    // no.
    EXPECT_TRUE(child<QCheckBox>(page, "checkBox_note")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(page, "checkBox_email")->isChecked());
    EXPECT_EQ(child<QComboBox>(page, "comboBox_recodrdefition")->currentText(), "1080");
    // The boxes only report the record, so they are disabled and cannot be clicked into another
    // state.
    EXPECT_FALSE(child<QCheckBox>(page, "passwordcheckBox")->isEnabled());
    EXPECT_EQ(page.getConfId(), "conf-42");
    EXPECT_EQ(page.getConfPwd(), "9876");
    EXPECT_EQ(page.getMeetName(), "Weekly review");

    // The other side of each switch; a resolution outside the two codes
    // keeps what the last meeting selected.
    auto d = meeting();
    d.meetlist.meetoption.autoclosevideo = true;
    d.meetlist.meetoption.meetingmode = 7;
    d.meetlist.meetoption.msgType.note = 2;
    d.meetlist.meetoption.msgType.emile = 1;
    d.meetlist.meetoption.recorddefition = "12";
    // The field is text and "1" switches the watermark on; the word "true" does not count as on.
    d.meetlist.meetoption.watermarkEnable = "true";
    d.meetlist.othermessage.startType = 1;
    d.meetlist.othermessage.permanentEnable = 1;
    // The T in place of the space is enough to make this start unreadable to the page.
    d.meetlist.meetingtime.starttime = "2026-03-05T09:00";
    // The same page is filled a second time, so a widget that the fill leaves alone would still
    // show the first record.
    page.updateDetail(d);
    EXPECT_FALSE(child<QCheckBox>(page, "videocheckBox")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(page, "modecheckBox")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(page, "radioButton_none")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(page, "checkBox_note")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(page, "checkBox_email")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(page, "cbx_displaywatermark")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(page, "hostincheckBox")->isChecked());
    EXPECT_EQ(child<QComboBox>(page, "comboBox_recodrdefition")->currentText(), "1080");
    EXPECT_EQ(child(page, "meettype_label")->text(), "Permanent meeting");
    // An unreadable start clears the start time.
    EXPECT_EQ(child(page, "time_label")->text(), "");
}

TEST(MeetDetailPage, RemoteTextIsPlainTheHostPasswordStaysOffAndTheMeetingPasswordIsMasked)
{
    MeetDetialPage page;
    // A child counts as visible only when its parents are shown, so the page must be on screen for
    // the checks on the password field.
    page.show();
    auto d = meeting();
    d.meetlist.meetoption.confName = "<b>Big</b><img src=x>";
    d.meetlist.meetoption.chairmanName = "<i>B</i>";
    page.updateDetail(d);
    // Going through the labels found on the page, rather than a list of names, covers a label
    // added to the form later as well.
    for (QLabel *label : page.findChildren<QLabel *>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    EXPECT_EQ(child(page, "theme_label")->text(), "<b>Big</b><img src=x>");
    // The base record sets the host password to a text that occurs nowhere else in it, so finding
    // a piece of it in a label or an edit field means the password was put there.
    for (QLabel *label : page.findChildren<QLabel *>())
        EXPECT_FALSE(label->text().contains("host-secret")) << label->objectName().toStdString();
    for (QLineEdit *edit : page.findChildren<QLineEdit *>())
        EXPECT_FALSE(edit->text().contains("host-secret")) << edit->objectName().toStdString();
    // The host box still tells that a host password is set.
    EXPECT_TRUE(child<QCheckBox>(page, "hostcheckBox")->isChecked());
    auto *pwd = child<QLineEdit>(page, "lineEdit_meetpwd");
    EXPECT_EQ(pwd->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(pwd->isVisible());

    // Without a meeting password the field disappears and its box is cleared. The pointer taken
    // above stays usable because a fill reuses the widgets of the form.
    d.meetlist.meetoption.confPwd.clear();
    page.updateDetail(d);
    EXPECT_FALSE(pwd->isVisible());
    EXPECT_FALSE(child<QCheckBox>(page, "passwordcheckBox")->isChecked());
}

TEST(MeetDetailPage, RepetitionAndItsEndDate)
{
    MeetDetialPage page;
    page.show();
    auto d = meeting();
    // The base record starts on 2026-03-05, the fifth of the month and a Thursday, which gives the
    // 5 and the weekday in the texts below.
    d.meetlist.othermessage.permanentEnable = 2;
    const struct
    {
        int rate;
        const char *language;
        QString text;
    } rows[] = {
        {1, "zh", "Every day"},
        {2, "zh", "Every working day"},
        {4, "zh", "every month(5day)"},
        {4, "en", "every month(5)"},
        // The day in the program's language, not the desktop's.
        {3, "zh", QStringLiteral("weekly(周四)")},
        {3, "en", "weekly(Thu)"},
    };
    for (const auto &row : rows) {
        // The language has to be set before the fill, since the repetition text is put together
        // during it.
        page.setLanguageForTest(row.language);
        d.meetlist.othermessage.repeatRate = row.rate;
        page.updateDetail(d);
        EXPECT_EQ(child(page, "label_meetrepatevalue")->text(), row.text) << row.rate;
        EXPECT_EQ(child(page, "meettype_label")->text(), "Periodicity meeting");
        // The record stores "2026-06-30 23:59:00", and only the date part is shown.
        EXPECT_EQ(child(page, "label_endwithdatevalue")->text(), "2026-06-30");
        EXPECT_TRUE(child(page, "label_meetrepate")->isVisible());
    }
    // A rate outside the four keeps the last text.
    d.meetlist.othermessage.repeatRate = 9;
    page.updateDetail(d);
    // The last row of the loop was the weekly one in English, so its text is the one left
    // standing.
    EXPECT_EQ(child(page, "label_meetrepatevalue")->text(), rows[5].text);

    d.meetlist.othermessage.permanentEnable = 0;
    page.updateDetail(d);
    // A meeting that does not repeat hides the caption and also empties both values, so nothing of
    // the periodic meeting before it remains.
    EXPECT_FALSE(child(page, "label_meetrepate")->isVisible());
    EXPECT_EQ(child(page, "label_meetrepatevalue")->text(), "");
    EXPECT_EQ(child(page, "label_endwithdatevalue")->text(), "");
}

TEST(MeetDetailPage, ChipsThreeToARowWithCountAndPlaceholder)
{
    MeetDetialPage page;
    // Switches from the form used in the list, which keeps sections such as frame4 hidden, to the
    // one used in the pop-up window, where they are shown.
    page.initDetailWindowMode();
    page.show();
    // An empty list is still an answer: the placeholder appears and the caption counts 0.
    page.setTerminals(people(0));
    EXPECT_TRUE(child<QWidget>(page, "widget_termit")->isVisible());
    EXPECT_EQ(child(page, "label_notermit")->text(), "No conference terminal selected yet");
    EXPECT_EQ(child(page, "label_meettremit")->text(), "Conference terminal(0)");

    auto list = people(4);
    list.participants[0].nickName = "<b>Bob</b>";
    page.setParticipants(list);
    EXPECT_FALSE(child<QWidget>(page, "widget_room")->isVisible());
    EXPECT_EQ(child(page, "label_room")->text(), "participant(4)");
    auto *grid = child<QScrollArea>(page, "scrollArea_3")->widget()->findChild<QGridLayout *>();
    ASSERT_NE(grid, nullptr);
    // Item i belongs in row i / 3 and column i % 3, so the fourth chip, with index 3, opens the
    // second row at column 0.
    const int expected[][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        int row = -1, column = -1, rs = 0, cs = 0;
        grid->getItemPosition(i, &row, &column, &rs, &cs);
        EXPECT_EQ(row, expected[i][0]) << i;
        EXPECT_EQ(column, expected[i][1]) << i;
        auto *chip = qobject_cast<QLabel *>(grid->itemAt(i)->widget());
        ASSERT_NE(chip, nullptr);
        EXPECT_EQ(chip->textFormat(), Qt::PlainText);
    }
    EXPECT_EQ(qobject_cast<QLabel *>(grid->itemAt(0)->widget())->text(), "<b>Bob</b>");

    // A rebuild replaces the chips, it does not add to them.
    page.setParticipants(people(2));
    // Four chips were there before, so a rebuild that left them in place would give six.
    EXPECT_EQ(grid->count(), 2);
    EXPECT_EQ(child(page, "label_room")->text(), "participant(2)");
}

TEST(MeetDetailPage, NoticeBoxesFollowDictionaryOrderAndSizeTheFrameByWhatIsShown)
{
    MeetDetialPage page;
    page.initDetailWindowMode();
    page.show();
    auto d = meeting();
    // The number 3 is chosen here, but its dictionary entry below is not to be displayed; type 4
    // is offered but not chosen. That leaves types 2 and 1, which appear in dictionary order and
    // not in the order of this text.
    d.meetlist.meetoption.msgType.inviteTypeMsg = "1,,2,3";
    page.updateDetail(d);
    slothjson::RDictionaryInfo_t info;
    info.dictionaryinfo = {notice("Mail", 2), notice("Hidden", 3, 0), notice("SMS", 1),
                           notice("Unused", 4)};
    page.setDictionaryInfo(info);
    // The boxes are made here from the types chosen in the last record and the dictionary given
    // before, so both must be in place first; a new record or dictionary needs this call again.
    page.updateNoticeTypes();
    auto *frame = child<QFrame>(page, "frame5");
    auto boxes = [&] {
        // Top to bottom as laid out.
        frame->layout()->activate();
        // Hidden boxes are left out, because the form's own boxes stay children of the frame and
        // would otherwise be counted.
        QList<QCheckBox *> visible;
        for (QCheckBox *b : frame->findChildren<QCheckBox *>())
            if (b->isVisible())
                visible << b;
        // findChildren follows the object tree, which need not be the order on screen, so the
        // boxes are sorted by their position.
        std::sort(visible.begin(), visible.end(),
                  [](QCheckBox *a, QCheckBox *b) { return a->y() < b->y(); });
        QStringList shown;
        for (QCheckBox *b : visible)
            shown << b->text();
        return shown;
    };
    EXPECT_EQ(boxes(), QStringList({"Mail", "SMS"}));
    EXPECT_TRUE(frame->isVisible());
    const float ratio = Lomadex::displayRadio();
    // With two boxes the frame has its base height, 150 at a ratio of 1 and 225 at another ratio.
    const int base = ratio == 1.0f ? 150 : 225;
    EXPECT_EQ(frame->height(), base);
    // The form's own boxes are hidden, never deleted: a later fill and a
    // language switch still reach them.
    ASSERT_NE(frame->findChild<QCheckBox *>("checkBox_note"), nullptr);
    page.updateDetail(d);
    page.retranslate();

    // Seven chosen, one not to be displayed: six boxes, sized for six.
    d.meetlist.meetoption.msgType.inviteTypeMsg = "1,2,3,4,5,6,7";
    page.updateDetail(d);
    info.dictionaryinfo.clear();
    for (int t = 1; t <= 7; ++t)
        info.dictionaryinfo.push_back(
            notice(("Way " + std::to_string(t)).c_str(), t, t == 7 ? 0 : 1));
    page.setDictionaryInfo(info);
    page.updateNoticeTypes();
    // Carries out the deletions still waiting from deleteLater, which need not have run yet in a
    // test without a running event loop, so the count below cannot include boxes of the round
    // before.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes().size(), 6);
    // Six boxes add 16 to the base: 166 at a ratio of 1, otherwise 241.
    EXPECT_EQ(frame->height(), base + 16);

    // Nothing chosen: the frame goes.
    d.meetlist.meetoption.msgType.inviteTypeMsg = "";
    page.updateDetail(d);
    page.updateNoticeTypes();
    EXPECT_FALSE(frame->isVisible());
}

TEST(MeetDetailPage, JoinCarriesNumberAndPasswordAndDetailsOpenOneWindowAtATime)
{
    MeetDetialPage page;
    page.show();
    auto d = meeting();
    d.termit = people(1);
    d.room = people(4);
    // The people in this record must reach the window opened later, whose caption there counts the
    // 4 rooms.
    page.setDetail(d);
    page.updateDetail(d);
    page.setAsrSetting(1, "en");
    QSignalSpy join(&page, &MeetDetialPage::signal_joinMeetingOwner);
    QTest::mouseClick(child<QPushButton>(page, "pb_joinMeet"), Qt::LeftButton);
    // The signal carries the number shown to the user first and the meeting password second; the
    // internal identifier "conf-42" plays no part in joining.
    ASSERT_EQ(join.count(), 1);
    EXPECT_EQ(join.at(0).at(0).toString(), "81234567");
    EXPECT_EQ(join.at(0).at(1).toString(), "9876");

    // The list page keeps its sections hidden.
    EXPECT_FALSE(child<QWidget>(page, "frame4")->isVisible());
    QTest::mouseClick(child<QPushButton>(page, "pb_details"), Qt::LeftButton);
    // A QPointer turns null when its object is destroyed, so the end of the first window can be
    // watched without touching a deleted object.
    QPointer<MeetingHistoryDetialPage> first = page.detailWindowForTest();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->windowFlags() & Qt::FramelessWindowHint);
    MeetDetialPage *inner = first->detailPage();
    EXPECT_EQ(inner->objectName(), "detialPage");
    EXPECT_FALSE(child<QWidget>(*inner, "frame_3")->isVisible());
    EXPECT_TRUE(child<QWidget>(*inner, "frame4")->isVisible());
    EXPECT_EQ(child(*inner, "label_room")->text(), "participant(4)");
    EXPECT_EQ(child(*inner, "theme_label")->text(), "Weekly review");
    EXPECT_TRUE(child(*inner, "label_ASRvalue")->isVisible());

    QTest::mouseClick(child<QPushButton>(page, "pb_details"), Qt::LeftButton);
    // The second click puts a new window in place of the first. The old one may be deleted only
    // once the event loop runs, hence the wait rather than a direct check.
    QUENLOR_WAIT_UNTIL(first.isNull());
    ASSERT_NE(page.detailWindowForTest(), nullptr);
    page.hideDetailWindow();
    // Hiding keeps the window object, so the pointer can still be asked after the call.
    EXPECT_FALSE(page.detailWindowForTest()->isVisible());
}

TEST(MeetDetailWindow, TitleBarButtonsAndDragging)
{
    MeetingHistoryDetialPage window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    EXPECT_EQ(child(window, "titlelabel")->text(), "meet detial");
    // The settings flag does nothing; close hides without deleting.
    Q_EMIT window.titleBar()->signal_buttonClicked(1);
    EXPECT_TRUE(window.isVisible());
    QTest::mouseClick(window.titleBar()->button(4), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());

    // The window that was closed is shown again and used for the drag, which works only because
    // closing did not destroy it.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    const QPoint start = window.pos();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), window.mapToGlobal(QPoint(10, 10)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
    // A move changes no button, so NoButton is given as the cause while the left button is listed
    // as held; that held state is what tells a drag from a mere hover.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), window.mapToGlobal(QPoint(40, 30)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    // The window follows the distance from the point where it was pressed: from (10, 10) to (40,
    // 30) is 30 to the right and 20 down.
    EXPECT_EQ(window.pos(), start + QPoint(30, 20));
}

// In its window the detail keeps a gutter of 100 pixels a display step on
// its left and none around the rest; its bar stays, however short the meeting.
TEST(MeetDetailWindow, TheContentStartsAfterAGutterOfAHundredPixels)
{
    // The margins below are whole pixels for a ratio of 1, so the test stops at any other.
    ASSERT_EQ(Lomadex::displayRadio(), 1.0f);
    MeetingHistoryDetialPage window;
    auto *area = window.detailPage()->findChild<QScrollArea *>("scrollArea");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->widget()->contentsMargins(), QMargins(100, 0, 0, 0));
    EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    MeetDetialPage page;
    // The argument counts steps of 100 pixels, so 2 gives a left margin of 200; the other three
    // sides stay at 0.
    page.setContentIndent(2);
    auto *inner = page.findChild<QScrollArea *>("scrollArea");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->widget()->contentsMargins(), QMargins(200, 0, 0, 0));
}

// The path is appended to the application folder and set in double quotes inside url(), so a space
// in it does no harm. A quote, or a semicolon that would end the declaration, makes the rule drop
// its url part altogether instead of escaping the text.
TEST(MeetDetailWindow, LogoPathFromTheConfigurationIsQuotedOrRefused)
{
    const struct
    {
        const char *path;
        bool kept;
    } rows[] = {{"images/logo.png", true},  {"", true},
                {"images/a b.png", true},   {"x.png); background:url(http://evil/", false},
                {"x.png;color:red", false}, {"x\".png", false}};
    for (const auto &row : rows) {
        const QString rule = MeetingHistoryDetialPage::logoRule("/opt/app/", row.path);
        // A refused path still yields a rule for the icon label, only without an image. The
        // comparison is by character, so the two spaces in the selector count.
        EXPECT_TRUE(rule.startsWith("#MeetingHistoryDetialPage  QLabel#iconlabel{")) << row.path;
        if (row.kept)
            EXPECT_TRUE(rule.contains(QStringLiteral("url(\"/opt/app/%1\")").arg(row.path)))
                << rule.toStdString();
        else
            EXPECT_FALSE(rule.contains("url(")) << rule.toStdString();
    }
}

TEST(MeetDetailInList, TheListPageShowsTheDetailAndRefusesItsJoinDuringAMeeting)
{
    Pelmark::MeetListWidget list;
    list.show();
    auto d = meeting();
    d.meetlist.meetoption.meetingOwner = 1;
    list.showMeetDetail(d);
    EXPECT_EQ(list.currentView(), Pelmark::MeetListWidget::DetailView);
    MeetDetialPage *page = list.detailPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), "meetListDetialPage");
    EXPECT_EQ(child(*page, "theme_label")->text(), "Weekly review");
    // The page gives back the record it was shown, including fields that no label displays.
    EXPECT_EQ(page->getMeetDetail().meetlist.meetoption.confId, "conf-42");
    for (QLabel *label : list.findChildren<QLabel *>())
        EXPECT_FALSE(label->text().contains("host-secret")) << label->objectName().toStdString();

    // The spy listens to the list and not to the page inside it: the list passes the page's join
    // on, or holds it back.
    QSignalSpy join(&list, &Pelmark::MeetListWidget::signal_joinMeetingOwner);
    QTest::mouseClick(child<QPushButton>(*page, "pb_joinMeet"), Qt::LeftButton);
    ASSERT_EQ(join.count(), 1);
    EXPECT_EQ(join.at(0).at(0).toString(), "81234567");
    list.setJoinAllowed(false);
    QTest::mouseClick(child<QPushButton>(*page, "pb_joinMeet"), Qt::LeftButton);
    // The button can still be clicked during a meeting, but the count stays at 1 and a tip dialog
    // comes up instead of a second join.
    EXPECT_EQ(join.count(), 1);
    ASSERT_NE(list.tipDialog(), nullptr);

    // A language switch fills the detail again.
    list.translatorUI();
    EXPECT_EQ(child(*page, "theme_label")->text(), "Weekly review");
}

// One click may send two signals, and their order matters to listeners. Closing reports close and
// then cancle, while confirming hands over the identifier to delete before it reports determine.
TEST(DeleteMeet, AnswersComeInTheirOrderAndTheNameIsShortened)
{
    const struct
    {
        const char *button;
        QStringList expected;
    } rows[] = {{"dclosepushButton", {"close", "cancle"}},
                {"dcanelpushButton", {"cancle"}},
                {"dconformpushButton", {"delete:c42", "determine"}}};
    for (const auto &row : rows) {
        Pelmark::DeleteMeetWidget box;
        // The handlers write into one shared list, which records the order across different
        // signals; a spy for each would give only counts.
        QStringList seen;
        QObject::connect(&box, &Pelmark::DeleteMeetWidget::signal_close, [&] { seen << "close"; });
        QObject::connect(&box, &Pelmark::DeleteMeetWidget::signal_cancle,
                         [&] { seen << "cancle"; });
        QObject::connect(&box, &Pelmark::DeleteMeetWidget::signal_determine,
                         [&] { seen << "determine"; });
        QObject::connect(&box, &Pelmark::DeleteMeetWidget::signal_deleteMeetItem,
                         [&](const QString &id) { seen << "delete:" + id; });
        // Identifier and name are set before the box is shown: the question is built from the
        // name, and the identifier comes back with the delete signal.
        box.setConfId("c42");
        box.setMeetName("<b>Budget</b>");
        box.showDeleteConfirm();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box, ::testsupport::kWaitLimitMs));
        EXPECT_EQ(box.messageText(), "confirm delete <b>Budget</b>?");
        EXPECT_EQ(child(box, "deleteTitlelabel")->textFormat(), Qt::PlainText);
        QTest::mouseClick(child<QPushButton>(box, row.button), Qt::LeftButton);
        EXPECT_EQ(seen, row.expected) << row.button;
        EXPECT_FALSE(box.isVisible()) << row.button;
    }

    const QString han = QString::fromUtf8("预");
    // The limits are those of the meeting name on the detail page. Sixteen letters and one
    // ideograph make 17 characters and are cut to 16, fifteen and one make 16 and stay whole, and
    // without an ideograph the cut begins at 31.
    const struct
    {
        QString name;
        QString shown;
    } names[] = {{repeat("a", 16) + han, repeat("a", 16) + "..."},
                 {repeat("a", 15) + han, repeat("a", 15) + han},
                 {repeat("b", 31), repeat("b", 30) + "..."},
                 {repeat("b", 30), repeat("b", 30)},
                 {repeat("c", 20), repeat("c", 20)}};
    Pelmark::DeleteMeetWidget box;
    for (const auto &n : names) {
        box.setMeetName(n.name);
        EXPECT_EQ(box.shownMeetName(), n.shown) << n.name.toStdString();
    }
}

TEST(DeleteMeet, DraggedByItsBodyNeverByAButton)
{
    Pelmark::DeleteMeetWidget box;
    box.showDeleteConfirm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box, ::testsupport::kWaitLimitMs));
    const QPoint start = box.pos();
    // Delivers a mouse event straight to the target without moving the real pointer, working out
    // the screen position from the local one, since a drag may be measured in either.
    auto send = [&](QWidget *target, QEvent::Type type, QPoint local) {
        QMouseEvent e(type, local, target->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    };
    send(&box, QEvent::MouseButtonPress, QPoint(5, 5));
    send(&box, QEvent::MouseMove, QPoint(25, 15));
    EXPECT_EQ(box.pos(), start + QPoint(20, 10));

    // The box has moved by now, so its position is read afresh before the second half.
    const QPoint before = box.pos();
    QPushButton *cancel = box.cancelButton();
    // No release was sent after the press above, so the drag is still open when this move arrives
    // over the button; even then the box has to stay where it is.
    send(cancel, QEvent::MouseMove, QPoint(40, 3));
    EXPECT_EQ(box.pos(), before);
}

// The wheel turned towards the user over the detail window scrolls on down
// the meeting: the bar goes down and the content moves up, and back.
TEST(MeetDetailWindow, TheWheelDownMovesTheContentUp)
{
    MeetingHistoryDetialPage window;
    auto d = meeting();
    // Twelve people make the content taller than the window. Without that the bar would have no
    // range and the wheel could not move anything, which the ASSERT on the maximum below guards.
    d.termit = people(5);
    d.room = people(7);
    window.updateDetail(d);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ::testsupport::kWaitLimitMs));
    auto *area = window.detailPage()->findChild<QScrollArea *>("scrollArea");
    ASSERT_NE(area, nullptr);
    QScrollBar *bar = area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the meeting is taller than the window";
    ASSERT_EQ(bar->value(), 0);
    const int top = area->widget()->y();
    auto turn = [&](int delta) {
        const QPoint at(area->viewport()->width() - 5, 5); // beside the chips' own areas
        // A vertical angle of -120 is one notch towards the user. The pixel distance is left
        // empty, as with an ordinary mouse wheel.
        QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area->viewport(), &wheel);
    };
    turn(-120);
    EXPECT_GT(bar->value(), 0);
    // The content is a child of the viewport, so scrolling down shows as a smaller y, while the
    // bar's value grows.
    EXPECT_LT(area->widget()->y(), top);
    // One notch back must restore both the bar and the content exactly, which shows that the two
    // directions have equal steps.
    turn(120);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(area->widget()->y(), top);
}

// The facts and the options share one caption column, as wide as the
// widest caption whether its row shows or not: showing a meeting without a
// repeat after one with it (an edit that drops the repeat) keeps the column.
// The type's value starts at its text, and the recording quality box is as
// wide as its entries, not the page.
TEST(MeetDetailPage, OneCaptionColumnThatKeepsItsWidthFromMeetingToMeeting)
{
    MeetDetialPage page;
    page.resize(900, 900);
    page.show();
    // The repeat row goes from shown to hidden, stays hidden for the permanent meeting and comes
    // back, so the column is checked across both changes.
    const struct
    {
        int permanentEnable;
        int repeatRate;
    } meetings[] = {{2, 3}, {0, 0}, {1, 0}, {2, 1}};
    // Stands for a width not yet measured; the first meeting sets it and the later ones are
    // compared with it.
    int width = -1;
    for (const auto &m : meetings) {
        SCOPED_TRACE(m.permanentEnable);
        slothjson::PelmarkListDetial_t d = meeting();
        d.meetlist.othermessage.permanentEnable = m.permanentEnable;
        d.meetlist.othermessage.repeatRate = m.repeatRate;
        page.updateDetail(d);
        // A changed layout is worked out through posted events, so they must run before widths and
        // positions are read.
        QCoreApplication::processEvents();
        QLabel *type = child(page, "meettype_label");
        // Blanks around the text would shift it away from the left edge of the value column.
        EXPECT_EQ(type->text(), type->text().trimmed());
        QLabel *host = child(page, "label_3");
        if (width < 0)
            width = host->width();
        EXPECT_EQ(host->width(), width) << "the caption column";
        for (const char *name : {"label_5", "labelstart", "label_meettime", "label_meetrepate",
                                 "label_endwithdate", "label_2", "label_recorddefition"}) {
            // The minimum width is compared rather than the actual one, because a caption in a
            // hidden row need not have been laid out. It must also cover the caption's own size
            // hint, or the text would be clipped.
            QLabel *caption = child(page, name);
            EXPECT_EQ(caption->minimumWidth(), host->minimumWidth()) << name;
            EXPECT_GE(caption->minimumWidth(), caption->sizeHint().width()) << name;
        }
        // The values in one column with the options' fields.
        auto *hostName = child(page, "hostname_label");
        auto *password = child<QWidget>(page, "passwordcheckBox");
        // The widgets may sit in different parents, so their left edges are compared in the page's
        // coordinates.
        EXPECT_EQ(hostName->mapTo(&page, QPoint(0, 0)).x(),
                  password->mapTo(&page, QPoint(0, 0)).x());
        EXPECT_EQ(type->mapTo(&page, QPoint(0, 0)).x(), hostName->mapTo(&page, QPoint(0, 0)).x());
        auto *quality = child<QComboBox>(page, "comboBox_recodrdefition");
        EXPECT_LE(quality->width(), qMax(quality->sizeHint().width(), quality->minimumWidth()));
        // The bound follows the page: at 900 pixels wide the box must stay under 300, which a box
        // stretched over the value column would exceed.
        EXPECT_LT(quality->width(), page.width() / 3);
    }
}
