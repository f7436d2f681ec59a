// The meeting page in the home window, its schedule form, its list of
// meetings and the meeting detail window, each checked by its picture and for texts that do not
// fit, in English and Chinese at both screen ratios. The page is filed as the home window's meeting
// tile, as the home frame files it; the form's date and start time (today's) are blanked in its
// picture.
#include "platform/guikit/RInputLineEdit.h"
#include "plugins/home/HomePage.h"
#include "plugins/home/tests/FakeBus.h"
#include "plugins/meetingpage/Jolvern.h"
#include "plugins/meetingpage/MeetingWidget.h"
#include "plugins/meetingpage/meetlist/DeleteMeetWidget.h"
#include "plugins/meetingpage/meetlist/MeetDetialPage.h"
#include "plugins/meetingpage/meetlist/MeetingHistoryDetialPage.h"
#include "plugins/meetingpage/pages/JoinMeetingPage.h"
#include "plugins/meetingpage/pages/MeetListWidget.h"
#include "plugins/meetingpage/pages/ScheduleMeeting.h"
#include "plugins/meetingpage/pages/StartMeetingPage.h"
#include "plugins/meetingpage/schedulemeetingwgt/CustomTimescroll.h"
#include "plugins/meetingpage/schedulemeetingwgt/QCalendarTimeEdit.h"
#include "plugins/meetingpage/schedulemeetingwgt/QCustomCalendarTimeWidget.h"
#include "plugins/meetingpage/tests/PictureProgramFolder.h"
#include "plugins/meetingpage/widgets/CustomButton.h"
#include "plugins/meetingpage/widgets/ListWidget.h"
#include "plugins/meetingpage/widgets/MeetingHistoryWidget.h"
#include "testsupport/GtestWait.h"

#include "messages/PelmarkListDetial_t.h"
#include "messages/PelmarkLists_t.h"
#include "messages/RConfHasPwdRsp_t.h"
#include "messages/RDictionaryInfo_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RPersonalInfo_t.h"
#include "messages/RPluginLoadedInfo_t.h"
#include "messages/RRtcLoginUserData_t.h"
#include "platform/guikit/tests/TitleButtonChecks.h"
#include "testsupport/Pictures.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace pictures = testsupport::pictures;

namespace {

template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// The window's picture with the given widgets painted over in one grey: what
// they show changes from one run to the next.
QImage blanked(QWidget *window, const QList<QWidget *> &changing)
{
    QImage image = pictures::grabWindow(window);
    QPainter painter(&image);
    const qreal ratio = image.devicePixelRatio();
    for (QWidget *widget : changing) {
        const QRect area(widget->mapTo(window, QPoint(0, 0)) * ratio, widget->size() * ratio);
        painter.fillRect(area, QColor(0x80, 0x80, 0x80));
    }
    return image;
}

// The home window with the meeting tile active, over a bus that answers the
// user's details and the login of this run.
struct MeetingPictures : ::testing::Test
{
    PictureProgramFolder folder;
    FakeBus bus;
    FakeConfig config{&bus};
    std::unique_ptr<HomePage> home;
    std::unique_ptr<Pelmark::Jolvern> meeting;
    Pelmark::MeetingWidget *page = nullptr;

    void open()
    {
        QString error;
        ASSERT_TRUE(folder.make(error)) << error.toStdString();
        slothjson::RPersonalInfo_t info;
        info.nickname = "Alice";
        bus.replies["rrazuvoda:rapp:action:personalinfo"] = [info](const slothjson::RMessage_t &) {
            return json(info);
        };
        slothjson::RRtcLoginUserData_t login;
        login.serveraddress = "https://pictures.test:8443";
        login.suid = 1001;
        bus.replies["rrazuvoda:rapp:login:options"] = [login](const slothjson::RMessage_t &) {
            slothjson::RMessageResponse_t response;
            response.result.code = 100;
            response.data = json(login);
            return json(response);
        };
        home = std::make_unique<HomePage>(&config);
        slothjson::RPluginLoadedInfo_t loaded;
        loaded.meetingDllIsLoader = true;
        loaded.meetingSubPluginsInfo.defaultPage = "RJoinMeeting";
        loaded.meetingSubPluginsInfo.joinMeetingIsLoader = true;
        loaded.meetingSubPluginsInfo.startMeetingIsLoader = true;
        loaded.meetingSubPluginsInfo.scheduleMeetingIsLoader = true;
        loaded.meetingSubPluginsInfo.meetingListIsLoader = true;
        home->setPluginLoadedInfo(json(loaded));
        meeting = std::make_unique<Pelmark::Jolvern>(&config);
        ASSERT_TRUE(home->add(meeting.get()));
        home->setActive(QStringLiteral("Jolvern"), false, -1);
        home->showWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(home.get(), ::testsupport::kWaitLimitMs));
        page = qobject_cast<Pelmark::MeetingWidget *>(meeting->widget());
        ASSERT_NE(page, nullptr) << "the meeting tile opened the meeting page";
    }

    // The window on its join page, where it opens.
    Pelmark::JoinMeetingPage *openJoinPage()
    {
        open();
        return HasFatalFailure() ? nullptr : page->joinPage();
    }

    // The window on its meeting list (the fourth navigation entry).
    void openList()
    {
        open();
        if (HasFatalFailure())
            return;
        clickEntry(3);
        ASSERT_NE(page->listPage(), nullptr);
    }

    // A click on a navigation entry, as the user makes it.
    void clickEntry(int row)
    {
        QListWidget *list = page->navigation()->listWidget();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
        ASSERT_EQ(list->currentRow(), row);
    }

    void TearDown() override
    {
        if (home)
            home->remove(QStringLiteral("Jolvern"));
        home.reset();
        meeting.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(MeetingPictures, TheJoinPageWithItsHistory)
{
    if (pictures::runInChildren())
        return;
    Pelmark::JoinMeetingPage *join = openJoinPage();
    ASSERT_NE(join, nullptr);
    join->addMeetingRecord(QStringLiteral("88886666"), QStringLiteral("Design review"),
                           QStringLiteral("2026.12.18 10:00:00"), QStringLiteral("00:42:10"));
    join->addMeetingRecord(QStringLiteral("12345678"), QStringLiteral("Team stand-up"),
                           QStringLiteral("2026.12.19 09:30:00"), QStringLiteral("00:15:03"));
    ASSERT_EQ(join->historyWidget()->list()->count(), 2);
    ASSERT_TRUE(join->inputLineEdit()->isVisible());
    pictures::expectPicture(home.get(), QStringLiteral("join"));
    // The page's own strip keeps them where every strip does.
    expectTitleButtonsInPlace(join->findChild<QWidget *>(QStringLiteral("meetingHeader")),
                              {"minButton", "closeButton"},
                              pictures::ratio() == QLatin1String("1.5x") ? 1.5F : 1.0F);
    pictures::expectNoCutTexts(home.get());
}

// While a meeting runs the join button and the start button read "Return to
// Meeting": both hold the whole text, in both languages and at both ratios.
TEST_F(MeetingPictures, TheJoinAndStartPagesDuringAMeeting)
{
    if (pictures::runInChildren())
        return;
    Pelmark::JoinMeetingPage *join = openJoinPage();
    ASSERT_NE(join, nullptr);
    // The user joins a meeting without a password, and the meeting program
    // reports it entered.
    join->inputLineEdit()->setText(QStringLiteral("88886666"));
    QTest::mouseClick(join->inputLineEdit()->okButton(), Qt::LeftButton);
    slothjson::RConfHasPwdRsp_t noPassword;
    noPassword.hasPwd = false;
    noPassword.code = "200";
    bus.push("meeting:gethaspwd", json(noPassword));
    slothjson::RMessageResult_t entered;
    entered.code = 100;
    entered.des = "noerror";
    bus.push("action:conference:enter", json(entered), "davevo");
    ASSERT_TRUE(page->inMeeting());
    // Entering minimised the home window; the user brings it back.
    home->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(home.get(), ::testsupport::kWaitLimitMs));
    QPushButton *returnButton = join->inputLineEdit()->okButton();
    ASSERT_TRUE(returnButton->isVisible());
    EXPECT_EQ(returnButton->text(),
              QCoreApplication::translate("Pelmark::JoinMeetingPage", "return meeting"));
    pictures::settle();
    // The text keeps a clear margin inside the button on either side, and
    // what the user types ends before the button.
    const float ratio = pictures::ratio() == QLatin1String("1.5x") ? 1.5F : 1.0F;
    EXPECT_GE(returnButton->width() -
                  returnButton->fontMetrics().horizontalAdvance(returnButton->text()),
              int(2 * 12 * ratio));
    EXPECT_GE(join->inputLineEdit()->textMargins().right(), returnButton->width());
    pictures::expectPicture(home.get(), QStringLiteral("join-in-meeting"));
    pictures::expectNoCutTexts(home.get());

    clickEntry(int(page->navigationKeys().indexOf(QStringLiteral("start meeting"))));
    ASSERT_NE(page->startPage(), nullptr);
    QUENLOR_WAIT_UNTIL(page->startPage()->startButton()->isVisible());
    pictures::settle();
    // The start page's own number picture, the button saying the meeting
    // goes on and the two options with their marks.
    pictures::expectPicture(home.get(), QStringLiteral("start-in-meeting"));
    pictures::expectNoCutTexts(home.get());
}

TEST_F(MeetingPictures, TheScheduleFormWithItsDefaults)
{
    if (pictures::runInChildren())
        return;
    open();
    ASSERT_FALSE(HasFatalFailure());
    clickEntry(2);
    Pelmark::ScheduleMeeting *form = page->schedulePage();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->isVisible(); }));
    ASSERT_FALSE(form->subject().isEmpty()) << "the subject from the user's name";
    pictures::expectImage(blanked(home.get(), {form->dateEdit(), form->timeEdit()}),
                          QStringLiteral("schedule"));
    pictures::expectNoCutTexts(home.get());

    // The start-time picker opens under its own field, showing its time.
    form->setStartDate(QDate(2030, 1, 8));
    form->timeEdit()->setText(QStringLiteral("10:31"));
    QTest::mouseClick(form->timeEdit(), Qt::LeftButton);
    ASSERT_NE(form->startTimePicker(), nullptr);
    ASSERT_TRUE(form->startTimePicker()->isVisible());
    pictures::expectPicture(home.get(), QStringLiteral("schedule-start-time"));
    QTest::keyClick(form->startTimePicker(), Qt::Key_Escape);

    // Both date fields' calendars name the weekdays in the form's language.
    const QLocale::Language expected =
        pictures::language() == QLatin1String("zh") ? QLocale::Chinese : QLocale::English;
    for (Pelmark::QCalendarTimeEdit *field : {form->dateEdit(), form->endDateEdit()}) {
        auto *button = field->findChild<QPushButton *>(QStringLiteral("calendarIconBtn"));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->calendar() != nullptr; }));
        EXPECT_EQ(field->calendar()->locale().language(), expected)
            << field->objectName().toStdString();
    }
}

// The list as the service's answer fills it: the user's own meetings and
// one of another host, all on days far from the run's own clock.
TEST_F(MeetingPictures, TheMeetingListWithItsMeetings)
{
    if (pictures::runInChildren())
        return;
    openList();
    ASSERT_FALSE(HasFatalFailure());
    slothjson::PelmarkLists_t lists;
    const struct
    {
        const char *name;
        const char *number;
        const char *start;
        const char *end;
        int owner;
    } meetings[] = {
        {"Design review", "80018001", "2030-01-08 14:00:00", "2030-01-08 15:00:00", 1},
        {"Quarterly planning with the regional offices", "80018002", "2030-01-09 09:30:00",
         "2030-01-09 11:30:00", 1},
        {"Supplier call", "80018003", "2030-01-10 16:00:00", "2030-01-10 16:30:00", 0},
    };
    for (const auto &m : meetings) {
        slothjson::RMeetListItem_t item;
        item.meetoption.confName = m.name;
        item.meetoption.confId = std::string("id-") + m.number;
        item.meetoption.thirdConfId = m.number;
        item.meetoption.meetingOwner = m.owner;
        item.meetoption.chairmanName = m.owner ? "Alice" : "Bob";
        item.meetingtime.starttime = m.start;
        item.meetingtime.endTime = m.end;
        lists.meetlists.push_back(item);
    }
    bus.push("conferences:meetlist:meets", json(lists));
    pictures::settle();
    pictures::expectPicture(home.get(), QStringLiteral("list"));
    // The list's head keeps them where every strip does.
    expectTitleButtonsInPlace(home->findChild<QWidget *>(QStringLiteral("meetlistHeadPage")),
                              {"settingButton", "minButton", "closeButton"},
                              pictures::ratio() == QLatin1String("1.5x") ? 1.5F : 1.0F);
    pictures::expectNoCutTexts(home.get());
}

TEST_F(MeetingPictures, TheMeetingDetailWindow)
{
    if (pictures::runInChildren())
        return;
    openList();
    ASSERT_FALSE(HasFatalFailure());
    slothjson::PelmarkListDetial_t detail;
    slothjson::RMeetListItem_t &item = detail.meetlist;
    item.meetoption.confName = "Design review";
    item.meetoption.confId = "design-review";
    item.meetoption.thirdConfId = "80018001";
    item.meetoption.meetingOwner = 1;
    item.meetoption.chairmanName = "Alice";
    item.meetoption.confPwd = "2468";
    item.meetingtime.starttime = "2030-01-08 14:00:00";
    item.meetingtime.endTime = "2030-01-08 15:00:00";
    item.meetingtime.endWithDate = "2030-03-31";
    item.othermessage.permanentEnable = 2;
    item.othermessage.repeatRate = 3;
    for (const char *name : {"Bob", "Carol", "Dave", "Erin"}) {
        slothjson::RParticipant_t person;
        person.nickName = name;
        detail.room.participants.push_back(person);
    }
    slothjson::RParticipant_t room;
    room.nickName = "Room A";
    detail.termit.participants.push_back(room);

    Pelmark::MeetDetialPage *inner = page->listPage()->detailPage();
    inner->setDetail(detail);
    auto *details = inner->findChild<QPushButton *>(QStringLiteral("pb_details"));
    ASSERT_NE(details, nullptr);
    QTest::mouseClick(details, Qt::LeftButton);
    Pelmark::MeetingHistoryDetialPage *window = inner->detailWindowForTest();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, ::testsupport::kWaitLimitMs));
    pictures::expectPicture(window, QStringLiteral("detail"));
    pictures::expectNoCutTexts(window);
}

// The detail of a meeting in the list and its editor, with the service's
// notification types: the values in one column beside their captions, which
// keep their width after an edit; the editor's commit says that it saves the
// changes, and its captions are whole.
TEST_F(MeetingPictures, TheMeetingDetailAndItsEditor)
{
    if (pictures::runInChildren())
        return;
    openList();
    ASSERT_FALSE(HasFatalFailure());
    slothjson::RDictionaryInfo_t notices;
    for (const auto &n : {std::make_pair("SMS", 1), std::make_pair("E-mail", 2)}) {
        slothjson::RDictionaryItem_t item;
        item.syncName = n.first;
        item.sourceType = n.second;
        item.isDisplay = 1;
        item.dataStatus = 1;
        notices.dictionaryinfo.push_back(item);
    }
    Pelmark::MeetListWidget *list = page->listPage();
    list->setNoticeDictionary(notices);
    list->setEditAllowed(true);
    slothjson::PelmarkListDetial_t detail;
    slothjson::RMeetListItem_t &item = detail.meetlist;
    item.meetoption.confName = "Design review";
    item.meetoption.confId = "design-review";
    item.meetoption.thirdConfId = "80018001";
    item.meetoption.meetingOwner = 1;
    item.meetoption.chairmanName = "Alice";
    item.meetoption.msgType.inviteTypeMsg = ",2";
    item.meetingtime.starttime = "2030-01-08 14:00:00";
    item.meetingtime.endTime = "2030-01-08 15:00:00";
    item.othermessage.permanentEnable = 0;
    list->showMeetDetail(detail);
    pictures::settle();
    pictures::expectPicture(home.get(), QStringLiteral("list-detail"));
    pictures::expectNoCutTexts(home.get());
    auto *captions = list->detailPage()->findChild<QLabel *>(QStringLiteral("label_3"));
    ASSERT_NE(captions, nullptr);
    const int captionWidth = captions->width();

    QPushButton *edit = list->detailEditButton();
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton);
    Pelmark::ScheduleMeeting *editor = list->editWidget();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->isVisible(); }));
    pictures::settle();
    pictures::expectPicture(home.get(), QStringLiteral("edit"));
    pictures::expectNoCutTexts(home.get());
    // Scrolled to its end: the notification types in the captions' row.
    auto *scroll = editor->findChild<QScrollArea *>();
    ASSERT_NE(scroll, nullptr);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    pictures::settle();
    pictures::expectPicture(home.get(), QStringLiteral("edit-notices"));
    pictures::expectNoCutTexts(home.get());

    QTest::mouseClick(list->editBackButton(), Qt::LeftButton);
    if (list->backDialog() && list->backDialog()->isVisible())
        Q_EMIT list->backDialog()->signal_determine();
    list->showMeetDetail(detail);
    pictures::settle();
    EXPECT_EQ(captions->width(), captionWidth) << "the captions' column after an edit";
    pictures::expectPicture(home.get(), QStringLiteral("list-detail"));
}
