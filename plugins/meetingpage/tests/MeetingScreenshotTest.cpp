// What a user sees of the meeting page on a real X display (Xvfb at
// 1920x1080): the home window with the meeting page filed as its meeting
// tile, the join page, the password dialog, the start page and the list.
// The same cases run again, each in a child process, in the green skin and
// at ratio 1.5 on a private 2560x1440 Xvfb; the child's skin comes from a
// configuration folder of its own, so no shared settings file is written.
// Each capture is also written as a PNG into $QUENLOR_SCREENSHOT_DIR when set
// (named with "-green" and "-hd" for the other skin and ratio).
#include "foundation/ui/UiHelpers.h"
#include "platform/corelib/RApp.h"
#include "platform/guikit/RInputDialog.h"
#include "platform/guikit/RInputLineEdit.h"
#include "plugins/home/HomePage.h"
#include "plugins/home/tests/FakeBus.h"
#include "plugins/meetingpage/Jolvern.h"
#include "plugins/meetingpage/MeetingWidget.h"
#include "plugins/meetingpage/meetlist/MeetDetialPage.h"
#include "plugins/meetingpage/meetlist/MeetListDelegates.h"
#include "plugins/meetingpage/meetlist/MeetListModels.h"
#include "plugins/meetingpage/meetlist/MeetingHistoryDetialPage.h"
#include "plugins/meetingpage/pages/JoinMeetingPage.h"
#include "plugins/meetingpage/pages/MeetListWidget.h"
#include "plugins/meetingpage/pages/ScheduleMeeting.h"
#include "plugins/meetingpage/pages/StartMeetingPage.h"
#include "plugins/meetingpage/schedulemeetingwgt/QCalendarTimeEdit.h"
#include "plugins/meetingpage/schedulemeetingwgt/QCustomCalendarTimeWidget.h"
#include "plugins/meetingpage/schedulemeetingwgt/ScheduleMeetingBaseItemWgt.h"
#include "plugins/meetingpage/schedulemeetingwgt/scheduleMeetingClickedWgt.h"
#include "plugins/meetingpage/widgets/ConcurrentListWgt.h"
#include "plugins/meetingpage/widgets/CustomButton.h"
#include "plugins/meetingpage/widgets/ListWidget.h"
#include "plugins/meetingpage/widgets/MeetingHistoryWidget.h"
#include "plugins/meetingpage/widgets/ScheduMeetingParticipantWgt.h"
#include "plugins/meetingpage/widgets/ScheduleMeetingAttribute.h"
#include "testsupport/GtestWait.h"

#include "messages/PelmarkListDetial_t.h"
#include "messages/PelmarkLists_t.h"
#include "messages/RConfHasPwdRsp_t.h"
#include "messages/RExclusiveConfId_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RPersonalInfo_t.h"
#include "messages/RPluginLoadedInfo_t.h"
#include "messages/RRtcLoginUserData_t.h"
#include "messages/RRtcScheduleListResponse_t.h"
#include "testsupport/PrivateXvfb.h"
#include "testsupport/RootImage.h"
#include "testsupport/TestMain.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <QTranslator>
#include <functional>

#include <gtest/gtest.h>

#include <memory>

namespace {

template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// The skin this process shows and the colours the pixels are checked
// against in it.
struct Skin
{
    QString name;
    QColor accent;   // buttons, the selected entry's text
    QColor light;    // the smaller buttons of the pop-ups
    QColor calendar; // the chosen day's circle
    QColor chipHover;
};

const Skin &skin()
{
    static const Skin blue{QStringLiteral("blue"), QColor(0x26, 0x68, 0xFD),
                           QColor(0x60, 0x90, 0xFF), QColor(96, 144, 255),
                           QColor(0xE8, 0xF0, 0xFE)};
    static const Skin green{QStringLiteral("green"), QColor(0x34, 0xA5, 0x51),
                            QColor(0x5C, 0xBF, 0x76), QColor(52, 165, 81),
                            QColor(0xE6, 0xF4, 0xEA)};
    return Lomadex::getAppUiStyleQss() == green.name ? green : blue;
}

// Sizes of the ratio-1 sheets, as the sheets of this display's ratio give them.
int px(int value)
{
    return qRound(value * Lomadex::displayRadio());
}

QImage capture(QWidget *widget, const char *name)
{
    const QImage image = widget->grab().toImage();
    const QByteArray dir = qgetenv("QUENLOR_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QString file = QString::fromLatin1(name);
        if (skin().name != QLatin1String("blue"))
            file += QLatin1Char('-') + skin().name;
        if (Lomadex::displayRadio() == 1.5f)
            file += QStringLiteral("-hd");
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(file + ".png"));
    }
    return image;
}

// The screen's own pixels under a window of its own: without a compositing
// manager (as on this display) what it leaves transparent shows black
// there, though its grab() shows nothing amiss.
QImage onScreen(QWidget *window, const char *name)
{
    const QRect area = window->frameGeometry();
    QImage image =
        window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    const QByteArray dir = qgetenv("QUENLOR_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(QLatin1String(name) + ".png"));
    return image;
}

// The share of pixels that are black or nearly (no drawn text, edge or
// icon of these windows is that dark).
double blackShare(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    qint64 black = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            if (qRed(p) < 16 && qGreen(p) < 16 && qBlue(p) < 16)
                ++black;
        }
    return rgb.isNull() ? 1.0 : double(black) / (double(rgb.width()) * rgb.height());
}

// The screen's picture of a window once the X server shows it painted: a
// window just exposed may not be drawn there yet (black without a
// compositing manager), so the screen is read again, the events handled in
// between, until under 1% of it is black and what the caller names is drawn
// (limit: a hung machine). A window that never covers itself whole stays
// black and fails the caller's check.
QImage paintedOnScreen(QWidget *window, const char *name,
                       const std::function<bool(const QImage &)> &alsoDrawn = {})
{
    QImage image;
    // The last picture is the answer either way; the caller checks it. The
    // OpenGL tests share one display without a window manager, so another
    // test's window mapped later lies over this one until it is raised
    // again: raised before each look, only its own painting counts.
    (void)QTest::qWaitFor(
        [&] {
            window->raise();
            image = onScreen(window, name);
            return blackShare(image) < 0.01 && (!alsoDrawn || alsoDrawn(image));
        },
        ::testsupport::kWaitLimitMs);
    return image;
}

QColor colourAt(const QImage &image, QWidget *root, QWidget *child, QPoint at)
{
    return image.pixelColor(child->mapTo(root, at) * image.devicePixelRatio());
}

bool near(const QColor &a, const QColor &b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

struct MeetingOnScreen : ::testing::Test
{
    // A click on a navigation entry, as the user makes it.
    void clickEntry(int row)
    {
        QListWidget *list = page->navigation()->listWidget();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    FakeBus bus;
    FakeConfig config{&bus};
    std::unique_ptr<HomePage> home;
    std::unique_ptr<Pelmark::Jolvern> meeting;
    Pelmark::MeetingWidget *page = nullptr;
    slothjson::RRtcLoginUserData_t login;
    QTranslator english;

    void SetUp() override
    {
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        ASSERT_TRUE(screen == QSize(1920, 1080) || screen == QSize(2560, 1440))
            << "run under scripts/start-xvfb.sh";
        ASSERT_EQ(Lomadex::displayRadio(), screen.width() > 1920 ? 1.5f : 1.0f);
        slothjson::RPersonalInfo_t info;
        info.nickname = "Alice";
        bus.replies["rrazuvoda:rapp:action:personalinfo"] = [info](const slothjson::RMessage_t &) {
            return json(info);
        };
        // The history file of this program run only (see the page tests).
        login.serveraddress = "https://screens.test:8443";
        login.suid = int(QCoreApplication::applicationPid());
        QFile::remove(historyFile());
        bus.replies["rrazuvoda:rapp:login:options"] = [this](const slothjson::RMessage_t &) {
            slothjson::RMessageResponse_t response;
            response.data = json(login);
            return json(response);
        };
        // The page in English, as the program shows it.
        ASSERT_TRUE(english.load(QDir(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")))
                                     .filePath(QStringLiteral("translations/meeting.en_CN.qm"))));
        QCoreApplication::installTranslator(&english);
        home = std::make_unique<HomePage>(&config);
        slothjson::RPluginLoadedInfo_t loaded;
        loaded.meetingDllIsLoader = true;
        loaded.meetingSubPluginsInfo.defaultPage = "RJoinMeeting";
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

    void TearDown() override
    {
        if (home)
            home->remove(QStringLiteral("Jolvern"));
        home.reset();
        meeting.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QFile::remove(historyFile());
        QCoreApplication::removeTranslator(&english);
    }

    QString historyFile() const
    {
        // Where the page keeps it: the program folder, which is the child's
        // own folder in the runs of the other skin and ratio.
        return QString::fromStdString(Zq::RApp::appDir()) + QStringLiteral("/db/") +
               Pelmark::historyDatabaseName(QString::fromStdString(login.serveraddress),
                                            login.suid) +
               QStringLiteral(".db");
    }
};

} // namespace

TEST_F(MeetingOnScreen, TheMeetingTileShowsTheJoinPage)
{
    ASSERT_NE(page->joinPage(), nullptr);
    page->joinPage()->addMeetingRecord(QStringLiteral("88886666"), QStringLiteral("Design review"),
                                       QStringLiteral("2026.12.18 10:00:00"),
                                       QStringLiteral("00:42:10"));
    page->joinPage()->addMeetingRecord(QStringLiteral("12345678"), QStringLiteral("Team stand-up"),
                                       QStringLiteral("2026.12.19 09:30:00"),
                                       QStringLiteral("00:15:03"));
    QTest::qWait(0);
    QWidget *left = page->secondLevelWidget();
    QWidget *right = page->threeLevelWidget();
    EXPECT_TRUE(left->isVisible());
    EXPECT_TRUE(right->isVisible());
    EXPECT_EQ(left->width(), px(260));
    EXPECT_EQ(page->navigation()->size(), QSize(px(260), px(224)));
    const QImage shot = capture(home.get(), "meeting-join");
    EXPECT_TRUE(near(colourAt(shot, home.get(), left, QPoint(10, left->height() - 10)),
                     QColor(0xF5, 0xF6, 0xF8)));
    Pelmark::RInputLineEdit *field = page->joinPage()->inputLineEdit();
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(field->height(), px(48));
    QPushButton *button = field->okButton();
    // The page places the button 488 px into the field at ratio 1 and 690 px
    // into the wider field at 1.5: the rest of the field is the button.
    EXPECT_EQ(button->width(), field->width() - (Lomadex::displayRadio() == 1.5f ? 690 : 488));
    EXPECT_EQ(button->width(), Lomadex::displayRadio() == 1.5f ? 222 : 120);
    EXPECT_TRUE(near(colourAt(shot, home.get(), button, QPoint(10, 10)), skin().accent));
    // The selected navigation entry is the join entry.
    EXPECT_EQ(page->navigation()->listWidget()->currentRow(), 0);
    EXPECT_EQ(page->navigation()->button(0)->textLabel()->text(), QStringLiteral("Join Meeting"));
    EXPECT_EQ(button->text(), QStringLiteral("Join Meeting"));
    EXPECT_EQ(page->joinPage()->historyWidget()->list()->count(), 2);
}

TEST_F(MeetingOnScreen, ThePasswordDialogSitsOnTheHomeWindow)
{
    Pelmark::JoinMeetingPage *join = page->joinPage();
    join->inputLineEdit()->setText(QStringLiteral("12345678"));
    QTest::mouseClick(join->inputLineEdit()->okButton(), Qt::LeftButton);
    slothjson::RConfHasPwdRsp_t answer;
    answer.code = "200";
    answer.hasPwd = true;
    bus.push("meeting:gethaspwd", json(answer));
    RInputDialog *dialog = join->passwordDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, ::testsupport::kWaitLimitMs));
    QTest::keyClicks(dialog->lineEdit(), QStringLiteral("secret"));
    const QRect h = home->geometry();
    const QPoint centre = dialog->geometry().center();
    EXPECT_LE(qAbs(centre.x() - h.center().x()), 2);
    EXPECT_LE(qAbs(centre.y() - h.center().y()), 2);
    // The dialog keeps its own sheet, the same in every skin.
    const QImage shot = capture(dialog, "meeting-password");
    EXPECT_FALSE(dialog->lineEdit()->displayText().contains(QStringLiteral("secret")));
    EXPECT_TRUE(
        near(colourAt(shot, dialog, dialog->okButton(), QPoint(5, 5)), QColor(0x26, 0x68, 0xFD)));
}

TEST_F(MeetingOnScreen, TheStartPageShowsTheOwnNumber)
{
    clickEntry(1);
    EXPECT_EQ(page->navigation()->listWidget()->currentRow(), 1);
    ASSERT_NE(page->startPage(), nullptr);
    slothjson::RExclusiveConfId_t own;
    own.conferenceid = "123456789012";
    bus.push("meeting:getconferenceid", json(own));
    QTest::qWait(0);
    const QImage shot = capture(home.get(), "meeting-start");
    QPushButton *start = page->startPage()->startButton();
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(start->size(), QSize(px(280), px(40)));
    EXPECT_TRUE(near(colourAt(shot, home.get(), start, QPoint(6, 6)), skin().accent));
    EXPECT_EQ(page->startPage()->meetingNumberLabel()->text(), QStringLiteral("1234-5678-9012"));
}

TEST_F(MeetingOnScreen, TheScheduleFormStartsWithItsDefaults)
{
    clickEntry(2);
    Pelmark::ScheduleMeeting *form = page->schedulePage();
    ASSERT_NE(form, nullptr);
    QTest::qWait(0);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->subject(), QStringLiteral("Alice's meeting"));
    const QImage shot = capture(home.get(), "meeting-schedule");
    QPushButton *commit = form->commitButton();
    EXPECT_TRUE(commit->isVisible());
    EXPECT_EQ(commit->text(), QStringLiteral("Schedule"));
    EXPECT_TRUE(near(colourAt(shot, home.get(), commit, QPoint(6, 6)), skin().accent));
}

// The cell of a day on the calendar's page shown: a day number stands twice
// on a page at most (before the 8th in the first row, after the 22nd last).
static QRect dayCell(QTableView *grid, const QDate &date)
{
    QAbstractItemModel *model = grid->model();
    QRect found;
    for (int row = 1; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (model->data(index).toInt() != date.day())
                continue;
            if (found.isNull() || date.day() > 22)
                found = grid->visualRect(index);
        }
    return found;
}

TEST_F(MeetingOnScreen, TheStartDatesCalendarOpensUnderItsField)
{
    clickEntry(2);
    Pelmark::ScheduleMeeting *form = page->schedulePage();
    ASSERT_NE(form, nullptr);
    QTest::qWait(0);
    Pelmark::QCalendarTimeEdit *field = form->dateEdit();
    ASSERT_TRUE(field->isVisible());
    QTest::mouseClick(field->iconButton(), Qt::LeftButton);
    Pelmark::BackPaintWidget *popup = field->popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup, ::testsupport::kWaitLimitMs));
    // Flush with the field: 8 pixels of the popup's frame to its left, at its bottom edge.
    EXPECT_EQ(popup->pos(), field->mapToGlobal(QPoint(-8, field->height())));
    Pelmark::QCustomCalendarTimeWidget *calendar = field->calendar();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(calendar->minimumDate(), today);
    EXPECT_EQ(calendar->selectedDate(), field->date());
    const QImage shot = capture(popup, "meeting-schedule-calendar");
    EXPECT_LT(blackShare(paintedOnScreen(popup, "meeting-schedule-calendar-screen")), 0.01)
        << "nothing of it left to blend";
    QTableView *grid = calendar->findChild<QTableView *>();
    ASSERT_NE(grid, nullptr);
    // The chosen day: a filled circle in the skin's colour.
    const QRect chosen = dayCell(grid, calendar->selectedDate());
    ASSERT_FALSE(chosen.isNull());
    const QPoint inCircle(chosen.center().x(), chosen.y() + 6);
    EXPECT_TRUE(near(colourAt(shot, popup, grid->viewport(), inCircle), skin().calendar))
        << colourAt(shot, popup, grid->viewport(), inCircle).name().toStdString();
    // A past day of the page: the grey bar of a day that cannot be chosen.
    const QDate yesterday = today.addDays(-1);
    if (yesterday.month() == calendar->monthShown() && yesterday != calendar->selectedDate()) {
        const QRect past = dayCell(grid, yesterday);
        EXPECT_TRUE(
            near(colourAt(shot, popup, grid->viewport(), QPoint(past.x() + 2, past.y() + 5)),
                 QColor(249, 249, 249), 4));
    }
    // Picking tomorrow writes it into the field and closes the popup.
    const QDate tomorrow = today.addDays(1);
    calendar->setCurrentPage(tomorrow.year(), tomorrow.month());
    const QRect next = dayCell(grid, tomorrow);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, next.center());
    EXPECT_EQ(field->text(), tomorrow.toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(MeetingOnScreen, TheAvailabilityAnswerAndItsPopupOnTheScheduleForm)
{
    // The company has the concurrency check on; the form offers recurring
    // meetings and the service's repeat rates and notice types.
    bus.replies["rrazuvoda:rapp:action:CLIENTCOMPANYCONFIG_INFO"] =
        [](const slothjson::RMessage_t &) {
            return std::string(R"({"configConcurrencyCheckEnable":"1"})");
        };
    bus.push("rrazuvoda:rapp:config:companyv3", "{}");
    clickEntry(2);
    Pelmark::ScheduleMeeting *form = page->schedulePage();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->concurrencyCheckEnabled());
    form->setPageOptions(true, true, false);
    bus.push("rrazuvoda:dictionary:get", R"({"confRepeat":[]})", "razuvoda");
    bus.push("rrazuvoda:dictionary:dictionarys", R"({"dictionaryinfo":[]})", "razuvoda");
    form->meetTypeBox()->setCurrentIndex(2);
    slothjson::RRtcScheduleListResponse_t answer;
    answer.result.code = "200";
    const int counts[] = {3, 12, 40, 10, 25};
    for (int i = 0; i < 5; ++i) {
        slothjson::RRtcScheduleItem_t item;
        item.startTime = "2030-01-0" + std::to_string(i + 1) + " 09:00";
        item.endTime = "2030-01-0" + std::to_string(i + 1) + " 10:00";
        item.availableCount = counts[i];
        answer.data.schedulelist.push_back(item);
    }
    bus.push("conferences:meetlist:scheduleList", json(answer), "razuvoda");
    QTest::qWait(0);
    EXPECT_TRUE(form->repeatRateBox()->isVisible());
    EXPECT_EQ(form->repeatRateBox()->currentText(), QStringLiteral("Every day"));
    EXPECT_TRUE(form->concurrentShowLabel()->isVisible());
    EXPECT_EQ(form->concurrentShowLabel()->text(), QStringLiteral("Available concurrency 3"));
    EXPECT_TRUE(form->noticeFrame()->isVisible());
    EXPECT_TRUE(form->attributePanel()->isVisible());
    QPushButton *commit = form->commitButton();
    EXPECT_TRUE(commit->isVisible());
    EXPECT_LE(commit->mapTo(home.get(), QPoint(0, commit->height())).y(), home->height())
        << "the commit button stays inside the window";
    capture(home.get(), "meeting-schedule-concurrency");
    // The rest of the form is a scroll away, every option whole.
    auto *scroll = form->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    ASSERT_NE(scroll, nullptr);
    // The options open below their toggle.
    ASSERT_FALSE(form->attributePanel()->advancedFrame()->isVisible());
    QTest::mouseClick(form->attributePanel()->advancedToggle(), Qt::LeftButton);
    ASSERT_TRUE(form->attributePanel()->advancedFrame()->isVisible());
    QCheckBox *last = form->attributePanel()->watermarkCheck();
    const QRect seen(scroll->viewport()->mapTo(home.get(), QPoint(0, 0)),
                     scroll->viewport()->size());
    // The opened frame is laid out by a posted request; scroll once it is.
    auto lastSeen = [&] {
        scroll->ensureWidgetVisible(last);
        return last->height() >= last->sizeHint().height() &&
               seen.contains(QRect(last->mapTo(home.get(), QPoint(0, 0)), last->size()));
    };
    EXPECT_TRUE(QTest::qWaitFor(lastSeen, 30000));
    EXPECT_GE(last->height(), last->sizeHint().height()) << "not squeezed";
    capture(home.get(), "meeting-schedule-options");

    ASSERT_TRUE(form->concurrentButton()->isVisible());
    QTest::mouseClick(form->concurrentButton(), Qt::LeftButton);
    Pelmark::ConcurrentListWgt *popup = form->concurrentList();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup, ::testsupport::kWaitLimitMs));
    EXPECT_TRUE(popup->windowFlags() & Qt::WindowStaysOnTopHint);
    const QImage shot = capture(popup, "meeting-concurrency-popup");
    EXPECT_LT(blackShare(paintedOnScreen(popup, "meeting-concurrency-popup-screen")), 0.01)
        << "nothing of it left to blend";
    EXPECT_EQ(popup->table()->model()->rowCount(), 5);
    // The skin gives the table 360 x 134 inside its margins, padding and border.
    EXPECT_EQ(popup->table()->contentsRect().height(), px(134));
    QPushButton *ok = popup->confirmButton();
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(ok->size(), QSize(px(80), px(28)));
    EXPECT_TRUE(near(colourAt(shot, popup, ok, QPoint(4, 4)), skin().light));
    // A low count is drawn red-orange: some pixel of its cell has that colour.
    const QRect cell = popup->table()->visualRect(popup->table()->model()->index(0, 1));
    const QPoint origin = popup->table()->viewport()->mapTo(popup, cell.topLeft());
    bool warned = false;
    for (int y = 0; y < cell.height() && !warned; ++y)
        for (int x = 0; x < cell.width() && !warned; ++x)
            warned = near(shot.pixelColor((origin + QPoint(x, y)) * shot.devicePixelRatio()),
                          QColor(250, 83, 21), 40);
    EXPECT_TRUE(warned);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(MeetingOnScreen, TheMeetingListShowsItsMeetings)
{
    clickEntry(3);
    EXPECT_EQ(page->navigation()->listWidget()->currentRow(), 3);
    ASSERT_NE(page->listPage(), nullptr);
    slothjson::PelmarkLists_t lists;
    const char *names[] = {"Quarterly planning", "Design review", "Customer call"};
    for (int i = 0; i < 3; ++i) {
        slothjson::RMeetListItem_t item;
        item.meetoption.confName = names[i];
        item.meetoption.confId = std::to_string(100 + i);
        item.meetoption.thirdConfId = std::to_string(88880000 + i);
        item.meetoption.meetingOwner = i == 1 ? 2 : 1;
        item.meetingtime.starttime = "2026-12-2" + std::to_string(i) + " 10:00:00";
        item.meetingtime.endTime = "2026-12-2" + std::to_string(i) + " 11:00:00";
        item.meetoption.chairmanName = "Alice";
        item.othermessage.hasStarted = i == 2;
        item.othermessage.permanentEnable = i == 1 ? 2 : 0;
        lists.meetlists.push_back(item);
    }
    bus.push("conferences:meetlist:meets", json(lists), "app", 0);
    QTest::qWait(0);
    EXPECT_EQ(page->listPage()->currentView(), Pelmark::MeetListWidget::FirstTab);
    EXPECT_TRUE(page->listPage()->tabList(0)->isVisible());
    capture(home.get(), "meeting-list");

    // The detail of the first meeting, as the service answers it.
    slothjson::PelmarkListDetial_t detail;
    detail.meetlist = lists.meetlists[0];
    detail.meetlist.meetoption.chairmanName = "Alice";
    detail.meetlist.meetoption.confPwd = "2468";
    std::string text;
    slothjson::dump_to_string(detail, text);
    bus.push("conferences:meetlist:id:detial",
             "{\"result\":{\"code\":\"200\"},\"data\":" + text + "}", "app", 0);
    QTest::qWait(0);
    EXPECT_EQ(page->listPage()->currentView(), Pelmark::MeetListWidget::DetailView);
    EXPECT_TRUE(page->listPage()->detailJoinButton()->isVisible());
    EXPECT_TRUE(page->listPage()->detailDeleteButton()->isVisible());
    capture(home.get(), "meeting-detail");

    // "Click for details": the pop-up window, without chips and with four.
    for (int chips : {0, 4}) {
        detail.room.participants.clear();
        for (int i = 0; i < chips; ++i) {
            slothjson::RParticipant_t person;
            person.nickName = "Participant with a long name " + std::to_string(i + 1);
            detail.room.participants.push_back(person);
        }
        Pelmark::MeetDetialPage *inner = page->listPage()->detailPage();
        inner->setDetail(detail);
        QTest::mouseClick(inner->findChild<QPushButton *>("pb_details"), Qt::LeftButton);
        Pelmark::MeetingHistoryDetialPage *window = inner->detailWindowForTest();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, ::testsupport::kWaitLimitMs));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Meeting details"));
        // Centred on the home window's screen.
        const QRect screen = home->screen()->geometry();
        EXPECT_EQ(window->geometry().center().x() / 4, screen.center().x() / 4);
        auto *room = window->detailPage()->findChild<QLabel *>("label_room");
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->text(), QStringLiteral("Participants (%1)").arg(chips));
        capture(window, chips == 0 ? "meeting-detail-window" : "meeting-detail-window-chips");
        EXPECT_LT(
            blackShare(paintedOnScreen(window, chips == 0 ? "meeting-detail-window-screen"
                                                          : "meeting-detail-window-chips-screen")),
            0.01)
            << "nothing of it left to blend";
    }
}

// The bar over a meeting: the user's own meeting offers share, edit and
// delete, someone else's share only; the delete confirmation sits over the
// page and holds the bar until it is answered.
TEST_F(MeetingOnScreen, TheDetailBarOffersWhatTheMeetingAllows)
{
    clickEntry(3);
    Pelmark::MeetListWidget *list = page->listPage();
    ASSERT_NE(list, nullptr);
    slothjson::PelmarkLists_t lists;
    for (int owner : {1, 2}) {
        slothjson::RMeetListItem_t item;
        item.meetoption.confName = owner == 1 ? "Budget review" : "Partner sync";
        item.meetoption.confId = owner == 1 ? "201" : "202";
        item.meetoption.thirdConfId = owner == 1 ? "88881111" : "88882222";
        item.meetoption.meetingOwner = owner;
        item.meetoption.chairmanName = owner == 1 ? "Alice" : "Bob";
        item.meetingtime.starttime = "2026-12-24 10:00:00";
        item.meetingtime.endTime = "2026-12-24 11:30:00";
        item.othermessage.hasStarted = false;
        lists.meetlists.push_back(item);
    }
    bus.push("conferences:meetlist:meets", json(lists), "app", 0);
    QTest::qWait(0);
    ASSERT_EQ(list->currentView(), Pelmark::MeetListWidget::FirstTab);
    ASSERT_EQ(list->currentHead(), 0);

    for (const auto &item : lists.meetlists) {
        slothjson::PelmarkListDetial_t detail;
        detail.meetlist = item;
        std::string text;
        slothjson::dump_to_string(detail, text);
        bus.push("conferences:meetlist:id:detial",
                 "{\"result\":{\"code\":\"200\"},\"data\":" + text + "}", "app", 0);
        QTest::qWait(0);
        ASSERT_EQ(list->currentView(), Pelmark::MeetListWidget::DetailView);
        EXPECT_EQ(list->currentHead(), 1);
        const bool own = item.meetoption.meetingOwner == 1;
        EXPECT_TRUE(list->detailShareButton()->isVisible());
        EXPECT_EQ(list->detailEditButton()->isVisible(), own);
        EXPECT_EQ(list->detailDeleteButton()->isVisible(), own);
        capture(home.get(), own ? "meeting-detail-own-bar" : "meeting-detail-guest-bar");
    }

    // Back to the first meeting, then its delete confirmation.
    slothjson::PelmarkListDetial_t own;
    own.meetlist = lists.meetlists[0];
    list->showMeetDetail(own);
    QTest::mouseClick(list->detailDeleteButton(), Qt::LeftButton);
    Pelmark::DeleteMeetWidget *prompt = list->deleteDialog();
    ASSERT_NE(prompt, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(prompt, ::testsupport::kWaitLimitMs));
    EXPECT_FALSE(list->editBackButton()->isEnabled());
    EXPECT_TRUE(prompt->messageText().contains(QStringLiteral("Budget review")));
    capture(prompt, "meeting-delete-confirm");
    // As it shows on the screen: its body covers it whole (nothing left to
    // blend, so nothing black without a compositing manager), its title and
    // question drawn, over the middle of the home window it belongs to.
    const QRect title = prompt->findChild<QLabel *>("dtitlelabel")
                            ->geometry()
                            .translated(prompt->findChild<QWidget *>("widget")->pos());
    // The body may reach the screen before the title does: both are waited for.
    const QImage shown =
        paintedOnScreen(prompt, "meeting-delete-confirm-screen",
                        [&](const QImage &image) { return testsupport::drawnOver(image, title); });
    EXPECT_LT(blackShare(shown), 0.01);
    EXPECT_TRUE(testsupport::drawnOver(shown, title));
    EXPECT_FALSE(prompt->messageText().isEmpty());
    const QPoint away = prompt->frameGeometry().center() - home->frameGeometry().center();
    EXPECT_LE(away.manhattanLength(), 4) << away.x() << "," << away.y();
    QTest::mouseClick(prompt->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(prompt->isVisible());
    EXPECT_TRUE(list->editBackButton()->isEnabled());

    // The editor under the bar, which keeps only its return.
    QTest::mouseClick(list->detailEditButton(), Qt::LeftButton);
    ASSERT_EQ(list->currentView(), Pelmark::MeetListWidget::EditView);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->editWidget()->isVisible(); }, 30000));
    EXPECT_TRUE(list->editBackButton()->isVisible());
    EXPECT_FALSE(list->detailShareButton()->isVisible());
    EXPECT_FALSE(list->editWidget()->isHeaderVisible());
    EXPECT_EQ(list->editWidget()->subject(), QStringLiteral("Budget review"));
    capture(home.get(), "meeting-edit-under-bar");
    QTest::mouseClick(list->editBackButton(), Qt::LeftButton);
    EXPECT_EQ(list->currentView(), Pelmark::MeetListWidget::DetailView);
}

// The cases above once more in a child process: in the chosen skin through a
// program folder of the child's own whose config/davevo.ini names it, and at
// ratio 1.5 on a private 2560x1440 Xvfb.
namespace {

const char kChildVariable[] = "QUENLOR_MEETING_SCREEN_CHILD";

void runCasesIn(const QString &skinName, bool wide)
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        GTEST_SKIP() << "this process is the child";
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1920, 1080))
        << "run under scripts/start-xvfb.sh";
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("config")));
    // The settings this process reads, with the skin changed: the copy is
    // the child's own, the original stays as it is.
    const QString shared = Lomadex::getAppConfigPath(QString()) + QStringLiteral("davevo.ini");
    const QString own = program.filePath(QStringLiteral("config/davevo.ini"));
    if (QFile::exists(shared)) {
        ASSERT_TRUE(QFile::copy(shared, own));
    }
    {
        QSettings settings(own, QSettings::IniFormat);
        settings.setValue(QStringLiteral("UiStyle/qssfolder"), skinName);
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("QUENLOR_APP_DIR"), program.path());
    std::unique_ptr<testsupport::PrivateXvfb> xvfb;
    if (wide) {
        xvfb = std::make_unique<testsupport::PrivateXvfb>("2560x1440x24");
        ASSERT_TRUE(xvfb->started()) << xvfb->error();
        env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(xvfb->name()));
    }
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=MeetingOnScreen.*")});
    ASSERT_TRUE(child.waitForStarted(30000));
    QByteArray output;
    // The child's output is read as it comes, so a full pipe never stops it.
    const bool finished = QTest::qWaitFor(
        [&] {
            output += child.readAll();
            return child.state() == QProcess::NotRunning;
        },
        240000);
    output += child.readAll();
    ASSERT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ]")) << output.toStdString();
    EXPECT_FALSE(output.contains("[  FAILED  ]")) << output.toStdString();
    EXPECT_FALSE(output.contains("[  SKIPPED ]")) << output.toStdString();
}

} // namespace

TEST(MeetingScreens, InTheGreenSkin)
{
    runCasesIn(QStringLiteral("green"), false);
}

TEST(MeetingScreens, AtRatioOneAndAHalf)
{
    runCasesIn(QStringLiteral("blue"), true);
}

TEST(MeetingScreens, InTheGreenSkinAtRatioOneAndAHalf)
{
    runCasesIn(QStringLiteral("green"), true);
}

int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    options.app = testsupport::TestApp::Widgets;
    options.beforeApp = [](const QString &folder) {
        // "Microsoft YaHei" is the name the style sheets ask for: alias it to
        // the CJK font this machine has, so the texts and sizes are stable.
        const QString conf = QDir(folder).filePath(QStringLiteral("fonts.conf"));
        QFile file(conf);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(
                "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
                "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
                "<alias binding=\"same\"><family>Microsoft YaHei</family>"
                "<prefer><family>WenQuanYi Micro Hei</family><family>Noto Sans CJK "
                "SC</family></prefer>"
                "</alias></fontconfig>");
            file.close();
            qputenv("FONTCONFIG_FILE", conf.toLocal8Bit());
        }
        qunsetenv("QT_SCALE_FACTOR");
    };
    return testsupport::runTests(argc, argv, options);
}

// The schedule form with chosen participants: each chip is the entry widget
// in the skin's colours (another while the pointer is on it), a long name cut
// to the chip, markup shown as typed; the options open below their toggle.
TEST_F(MeetingOnScreen, TheScheduleFormShowsItsChipsAndItsAdvancedOptions)
{
    clickEntry(2);
    Pelmark::ScheduleMeeting *form = page->schedulePage();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->isVisible(); }, 30000));
    slothjson::RParticipants_t people;
    for (const char *name : {"Ada", "<b>Bo</b>", "A participant with a very long name indeed"}) {
        slothjson::RParticipant_t p;
        p.nickName = name;
        people.participants.push_back(p);
    }
    form->showParticipantMembers(people);
    QTest::mouseClick(form->attributePanel()->advancedToggle(), Qt::LeftButton);
    Pelmark::ScheduMeetingParticipantWgt *box = form->participantBox();
    auto *scroll = form->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    ASSERT_NE(scroll, nullptr);
    QListView *view = box->listView();
    ASSERT_EQ(view->model()->rowCount(), 3);
    const QRect seen(scroll->viewport()->mapTo(home.get(), QPoint(0, 0)),
                     scroll->viewport()->size());
    QFrame *options = form->attributePanel()->advancedFrame();
    auto chipsSeen = [&] {
        // The opened options are laid out by a posted request: until then
        // the chips stand higher than they will.
        QCheckBox *lastOption = form->attributePanel()->watermarkCheck();
        if (lastOption->y() <= 0 || lastOption->geometry().bottom() >= options->height())
            return false;
        const QRect last = view->visualRect(view->model()->index(2, 0));
        if (last.isEmpty())
            return false;
        const QPoint at = view->viewport()->mapTo(scroll->widget(), last.center());
        scroll->ensureVisible(at.x(), at.y(), last.width() / 2 + 10, last.height() / 2 + 10);
        return seen.contains(
            QRect(view->viewport()->mapTo(home.get(), last.topLeft()), last.size()));
    };
    ASSERT_TRUE(QTest::qWaitFor(chipsSeen, 30000))
        << "options " << options->height() << ", last chip at "
        << view->visualRect(view->model()->index(2, 0)).y();
    const QRect first = view->visualRect(view->model()->index(0, 0));
    const QPoint inFirst(first.left() + 4, first.center().y());
    const QImage shot = capture(home.get(), "meeting-schedule-chips");
    EXPECT_TRUE(
        near(colourAt(shot, home.get(), view->viewport(), inFirst), QColor(0xF2, 0xF3, 0xF5)))
        << colourAt(shot, home.get(), view->viewport(), inFirst).name().toStdString();
    EXPECT_TRUE(form->attributePanel()->advancedFrame()->isVisible());

    // The pointer on the first chip gives it the hover colour and its cross.
    QTest::mouseMove(view->viewport(), first.center());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage now = home->grab().toImage();
            return near(colourAt(now, home.get(), view->viewport(), inFirst), skin().chipHover);
        },
        30000));
    capture(home.get(), "meeting-schedule-chip-hover");

    // What the entry widget shows for each name.
    Pelmark::ScheduleMeetingBaseItemWgt *entry = box->delegate()->itemTemplate();
    entry->setDisplayText(QStringLiteral("<b>Bo</b>"));
    EXPECT_EQ(entry->displayLabel()->text(), QStringLiteral("<b>Bo</b>"));
    entry->setDisplayText(QStringLiteral("A participant with a very long name indeed"));
    const QString cut = entry->displayLabel()->text();
    EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
    EXPECT_LE(QFontMetrics(entry->displayLabel()->font()).horizontalAdvance(cut), px(140));
}

namespace {

// The visible texts of `root` that their widget does not show whole.
QStringList cutTexts(QWidget *root)
{
    QStringList cut;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root) || w->width() <= 0)
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w))
            text = label->wordWrap() ? QString() : label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        if (!text.isEmpty() && w->sizeHint().width() > w->width())
            cut << w->objectName() + QStringLiteral(": ") + text;
    }
    return cut;
}

} // namespace

// The list rows and the detail window in English and in Chinese: every text
// is shown whole (sized by its font), the rows stand latest start first and
// the detail window puts the persons and the rooms where they belong.
TEST_F(MeetingOnScreen, TheListAndTheDetailWindowShowTheirTextsWholeInBothLanguages)
{
    clickEntry(3);
    ASSERT_NE(page->listPage(), nullptr);
    slothjson::PelmarkLists_t lists;
    const QDateTime soon = QDateTime::currentDateTime().addSecs(20 * 60);
    const struct
    {
        const char *name;
        QString start;
        bool started;
        int repeat;
    } meetings[] = {
        {"Design review", QStringLiteral("2030-01-08 14:00:00"), false, 2},
        {"Stand-up", soon.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), false, 0},
        {"Customer call with the regional sales team", QStringLiteral("2030-01-09 09:00:00"), false,
         0},
        {"Weekly sync", QStringLiteral("2030-01-07 09:00:00"), true, 0},
    };
    for (const auto &m : meetings) {
        slothjson::RMeetListItem_t item;
        item.meetoption.confName = m.name;
        item.meetoption.confId = m.name;
        item.meetoption.thirdConfId = "80018001";
        item.meetoption.meetingOwner = 1;
        item.meetoption.chairmanName = "Alice";
        item.meetingtime.starttime = m.start.toStdString();
        item.meetingtime.endTime = "2030-01-07 10:00:00";
        item.othermessage.hasStarted = m.started;
        item.othermessage.permanentEnable = m.repeat;
        lists.meetlists.push_back(item);
    }
    slothjson::PelmarkListDetial_t detail;
    detail.meetlist = lists.meetlists[0];
    detail.meetlist.meetoption.confPwd = "2468";
    detail.meetlist.meetingtime.endWithDate = "2030-03-31";
    detail.meetlist.othermessage.repeatRate = 3;
    for (const char *name : {"Bob", "Carol", "Dave", "Erin"}) {
        slothjson::RParticipant_t person;
        person.nickName = name;
        detail.room.participants.push_back(person);
    }
    slothjson::RParticipant_t room;
    room.nickName = "Room A";
    detail.termit.participants.push_back(room);

    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QDir(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")))
                                 .filePath(QStringLiteral("translations/meeting.zh_CN.qm"))));
    for (const char *code : {"en", "zh"}) {
        const QString language = QLatin1String(code);
        if (language == QLatin1String("zh")) {
            QCoreApplication::removeTranslator(&english);
            QCoreApplication::installTranslator(&chinese);
        }
        bus.push("conferences:meetlist:meets", json(lists), "app", 0);
        QListView *view = page->listPage()->tabList(0);
        ASSERT_TRUE(view->isVisible());
        auto *delegate = qobject_cast<Pelmark::RMeetRowDelegate *>(view->itemDelegate());
        ASSERT_NE(delegate, nullptr);
        auto *model = qobject_cast<Pelmark::RMeetRowsModel *>(view->model());
        ASSERT_EQ(model->meetingCount(), 4);
        EXPECT_EQ(model->itemAt(0)->confName, QStringLiteral("Weekly sync")); // under way
        EXPECT_EQ(model->itemAt(1)->confName,
                  QStringLiteral("Customer call with the regional sales team"));
        EXPECT_EQ(model->itemAt(2)->confName, QStringLiteral("Design review"));
        EXPECT_EQ(model->itemAt(3)->confName, QStringLiteral("Stand-up"));
        // Each row as painted: the template holds the row it painted last.
        QPixmap target(view->viewport()->size());
        QPainter painter(&target);
        for (int row = 0; row < model->meetingCount(); ++row) {
            for (bool hovered : {false, true}) {
                QStyleOptionViewItem option;
                option.rect = view->visualRect(model->index(row, 0));
                if (hovered)
                    option.state |= QStyle::State_MouseOver;
                delegate->clearCache();
                delegate->paint(&painter, option, model->index(row, 0));
                EXPECT_EQ(cutTexts(delegate->rowTemplate()), QStringList())
                    << language.toStdString() << " row " << row << " hovered " << hovered;
            }
        }
        painter.end();
        const QString suffix = language == QLatin1String("zh") ? QStringLiteral("-zh") : QString();
        capture(home.get(), qPrintable(QStringLiteral("meeting-page-list") + suffix));

        Pelmark::MeetDetialPage *inner = page->listPage()->detailPage();
        inner->setDetail(detail);
        QTest::mouseClick(inner->findChild<QPushButton *>("pb_details"), Qt::LeftButton);
        Pelmark::MeetingHistoryDetialPage *window = inner->detailWindowForTest();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, ::testsupport::kWaitLimitMs));
        EXPECT_EQ(window->windowTitle(), language == QLatin1String("zh")
                                             ? QStringLiteral("会议详情")
                                             : QStringLiteral("Meeting details"));
        EXPECT_EQ(cutTexts(window), QStringList()) << language.toStdString();
        auto *area = window->detailPage()->findChild<QScrollArea *>("scrollArea");
        ASSERT_NE(area, nullptr);
        EXPECT_LE(area->widget()->width(), area->viewport()->width())
            << "nothing of the meeting lies right of the window";
        capture(window, qPrintable(QStringLiteral("meeting-page-detail-window") + suffix));
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        capture(window, qPrintable(QStringLiteral("meeting-page-detail-window-end") + suffix));
    }
    QCoreApplication::removeTranslator(&chinese);
    QCoreApplication::installTranslator(&english);
}
