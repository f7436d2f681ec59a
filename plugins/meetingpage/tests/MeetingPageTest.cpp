// The meeting page host and its pages over a recording bus: navigation,
// join by number (with and without password, refused, not found), start,
// the meeting list, detail and delete, and the small text rules.
#include "plugins/meetingpage/tests/MeetingFixture.h"

#include "foundation/ui/UiHelpers.h"
#include "messages/PelmarkListDetial_t.h"
#include "messages/PelmarkLists_t.h"
#include "messages/RCmdConfData_t.h"
#include "messages/RConfHasPwdReq_t.h"
#include "messages/RConfHasPwdRsp_t.h"
#include "messages/RExclusiveConfId_t.h"
#include "messages/RJoinMeetingInfo_t.h"
#include "messages/RMeetingPageConfSummary_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessageResult_t.h"
#include "messages/RParticipantsUIOption_t.h"
#include "messages/RPersonalInfo_t.h"
#include "messages/RSandripDoamins_t.h"
#include "messages/RSandripMeetListResponse_t.h"
#include "messages/RSandripModifyUserRsp_t.h"
#include "messages/RStartMeetingParam_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RInputDialog.h"
#include "platform/guikit/RInputLineEdit.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "plugins/meetingpage/meetlist/DeleteMeetWidget.h"
#include "plugins/meetingpage/meetlist/MeetDetialPage.h"
#include "plugins/meetingpage/meetlist/MeetListDelegates.h"
#include "plugins/meetingpage/meetlist/MeetListMineWidget.h"
#include "plugins/meetingpage/meetlist/MeetListModels.h"
#include "plugins/meetingpage/meetlist/MeetingHistoryDetialPage.h"
#include "plugins/meetingpage/pages/JoinMeetingPage.h"
#include "plugins/meetingpage/pages/MeetListWidget.h"
#include "plugins/meetingpage/pages/ScheduleMeeting.h"
#include "plugins/meetingpage/pages/StartMeetingPage.h"
#include "plugins/meetingpage/widgets/ClipBoardMananger.h"
#include "plugins/meetingpage/widgets/CustomButton.h"
#include "plugins/meetingpage/widgets/JoinMeetingRTipDialog.h"
#include "plugins/meetingpage/widgets/ListWidget.h"
#include "plugins/meetingpage/widgets/MeetingHeader.h"
#include "plugins/meetingpage/widgets/MeetingHistoryWidget.h"
#include "plugins/meetingpage/widgets/PelmarkTitleBarWidget.h"
#include "testsupport/EnvironmentRestorer.h"
#include "testsupport/QtMessageCapture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace Pelmark;

namespace {

using testsupport::EnvironmentRestorer;

// T appears nowhere but in the return type, so it cannot be deduced and a caller names it, as in
// payload<slothjson::RConfHasPwdReq_t>(ask). What is parsed is the message body; the sign, target
// and action stay in the header and are checked on the message itself.
template <typename T> T payload(const slothjson::RMessage_t &message)
{
    T record;
    slothjson::load_from_string(message.data, record);
    return record;
}

// Empties the custom texts when the scope ends, however the test leaves it.
struct CustomTextsCleared
{
    // Spelled out because the deleted copy constructor below counts as a declared constructor,
    // which stops the compiler from supplying a default one; without this line the tests could not
    // create the object.
    CustomTextsCleared() = default;
    // A copy would empty the texts at the end of its own scope, while the test that set them might
    // still be running, so copying is ruled out.
    CustomTextsCleared(const CustomTextsCleared &) = delete;
    CustomTextsCleared &operator=(const CustomTextsCleared &) = delete;
    // The configuration is reached through getInstance(), so texts set by one test would still be
    // there for the tests that run after it in the same program. An empty set puts that shared
    // state back.
    ~CustomTextsCleared() { RAppCustomConfig::getInstance()->setTexts({}); }
};

// googletest creates a new object of this type for each TEST_F, so the bus, the history file and
// the notices start fresh. The page itself does not exist until a test calls build(); the helpers
// below go through page and joinPage(), so a test has to build first.
struct MeetingPageTest : ::testing::Test, MeetingPage
{
    // Takes the user's way into a join: the number goes into the field at once and the field's own
    // button is then really clicked. The click does something only while the button is shown and
    // enabled, which is why build() puts the page on screen.
    void typeAndJoin(const QString &number)
    {
        JoinMeetingPage *join = page->joinPage();
        join->inputLineEdit()->setText(number);
        QTest::mouseClick(join->inputLineEdit()->okButton(), Qt::LeftButton);
    }
    // Plays the answer to the has-password question a join sends first. With the default code
    // "200" the join goes on, either straight away or through the password prompt, depending on
    // hasPwd. Another code stands for a refusal, and des is then the text to show.
    void answerHasPwd(bool hasPwd, const std::string &code = "200", const std::string &des = "")
    {
        slothjson::RConfHasPwdRsp_t answer;
        answer.hasPwd = hasPwd;
        answer.code = code;
        answer.des = des;
        bus.push("meeting:gethaspwd", json(answer));
    }
    // Plays the meeting client's report on an entry. The third argument is the sender: the page
    // takes this result from "davevo" and ignores the same message from "app", as
    // ARefusedEntryTellsTheBridgeAndStaysOutOfTheMeeting checks. Code 100 means entered; the other
    // codes used here are refusals.
    void enterResult(unsigned code, const std::string &des)
    {
        slothjson::RMessageResult_t result;
        result.code = code;
        result.des = des;
        bus.push("action:conference:enter", json(result), "davevo");
    }
    // Looks the row up by key, since its number depends on which entries were loaded: "meet list"
    // is row 3 with scheduling and row 2 without. The slot is called directly, with no mouse
    // event. An unknown key gives -1, which goes on to the slot and back to the caller.
    int clickEntry(const char *key)
    {
        const int row = page->navigationKeys().indexOf(QLatin1String(key));
        page->slot_listWidgetItemClicked(row);
        return row;
    }
};

} // namespace

// Join and start are switched on by build() in each case, so the first two keys are constant and
// the flags add to them. The keys are compared as a list, which also fixes their order: schedule
// comes before the meeting list when both are loaded.
TEST_F(MeetingPageTest, NavigationRowsFollowTheLoadFlags)
{
    struct Case
    {
        bool schedule, list;
        QStringList keys;
        QSize size;
    };
    // The expected height is 56 for each row: two entries give 112, three give 168 and four give
    // 224, while the width stays at 260. These are plain numbers, not multiplied by the display
    // ratio as in TheTilesShowTheEntriesPicturesAndTitles.
    const Case cases[] = {
        {false, false, {"join meeting", "start meeting"}, QSize(260, 112)},
        {true, false, {"join meeting", "start meeting", "Schedult meeting"}, QSize(260, 168)},
        {false, true, {"join meeting", "start meeting", "meet list"}, QSize(260, 168)},
        {true,
         true,
         {"join meeting", "start meeting", "Schedult meeting", "meet list"},
         QSize(260, 224)},
    };
    for (const Case &c : cases) {
        // Building again replaces the host of the previous case on the same bus. The new host is
        // constructed before the assignment destroys the old one, so for a moment two of them
        // share the bus.
        build(c.schedule, c.list);
        EXPECT_EQ(page->navigationKeys(), c.keys);
        EXPECT_EQ(page->navigation()->count(), c.keys.size());
        EXPECT_EQ(page->navigation()->size(), c.size);
        EXPECT_EQ(page->navigation()->listWidget()->currentRow(), 0);
        ASSERT_NE(page->joinPage(), nullptr);
        EXPECT_EQ(page->pageStack()->currentWidget(), page->joinPage()) << "the default page";
        // One page in the stack although up to four entries are listed: the other pages are not
        // made until they are needed.
        EXPECT_EQ(page->pageStack()->count(), 1);
    }
}

// The minimise and close of each page's header reach the page host, which
// decides; the page's window itself stays as it is.
TEST_F(MeetingPageTest, EachPagesHeaderButtonsReachTheHost)
{
    build();
    // The spy listens on the host and not on the headers, so a count of one shows that the click
    // of a page's header travelled through the page up to the host's own signal.
    QSignalSpy title(page.get(), &MeetingWidget::titleBarClicked);
    const char *const entries[] = {"join meeting", "start meeting", "Schedult meeting"};
    for (const char *entry : entries) {
        SCOPED_TRACE(entry);
        clickEntry(entry);
        // clickEntry has made this entry's page the current one. The header is searched for inside
        // that page, because the pages each have a child of the same name "meetingHeader" and a
        // search from the host could return another page's header.
        QWidget *shown = page->pageStack()->currentWidget();
        ASSERT_NE(shown, nullptr);
        auto *header = shown->findChild<MeetingHeader *>(QStringLiteral("meetingHeader"));
        ASSERT_NE(header, nullptr);
        for (int flag : {eButtonMin, eButtonClose}) {
            // Emptied before each press, so the count of one below belongs to this button alone
            // and index 0 is its emission.
            title.clear();
            header->titleBar()->button(flag)->click();
            ASSERT_EQ(title.count(), 1);
            // The signal's argument is the button's flag, passed on unchanged, so a listener can
            // tell minimise from close.
            EXPECT_EQ(title.at(0).at(0).toInt(), flag);
        }
    }
    // Three closes and three minimises have been asked for by now. The host passed them on as
    // signals and did not hide itself.
    EXPECT_TRUE(page->isVisible());
}

// The text has to fail to parse, so it is neither an empty string nor an empty object. What counts
// is the state afterwards: no rows, no join page and an empty stack, with the host still able to
// take further calls.
TEST_F(MeetingPageTest, LoadInformationThatIsNotJsonLeavesAnEmptyHostThatStillWorks)
{
    page = std::make_unique<MeetingWidget>(&config);
    page->initWidget("not json {");
    EXPECT_EQ(page->navigation()->count(), 0);
    EXPECT_EQ(page->joinPage(), nullptr);
    // Both calls normally work on the pages and the navigation. Here neither has anything in it,
    // so they must get by with a null join page and a list without rows.
    page->clearWidget();
    page->updateWidget();
    EXPECT_EQ(page->pageStack()->count(), 0);
}

// Follows the page stack through several clicks. A page's index is the order in which it was made,
// not its navigation row, so the start page, second in the navigation, ends up last in the stack.
TEST_F(MeetingPageTest, PagesAreMadeOnTheirFirstClickAndOnlyOnce)
{
    build();
    clickEntry("meet list");
    // The click was on the list entry, yet the schedule page exists as well: opening the list
    // makes it first. That gives the indexes checked below: join 0, schedule 1, list 2.
    ASSERT_NE(page->schedulePage(), nullptr);
    ASSERT_NE(page->listPage(), nullptr);
    EXPECT_EQ(page->pageStack()->indexOf(page->joinPage()), 0);
    EXPECT_EQ(page->pageStack()->indexOf(page->schedulePage()), 1);
    EXPECT_EQ(page->pageStack()->indexOf(page->listPage()), 2);
    EXPECT_EQ(page->pageStack()->currentIndex(), 2);
    EXPECT_EQ(page->currentPageKey(), QStringLiteral("meet list"));

    // Dropped so that the counts further down start with the clicks on the start entry and leave
    // out what building the page and opening the list sent.
    bus.sent.clear();
    clickEntry("start meeting");
    StartMeetingPage *start = page->startPage();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(page->pageStack()->currentWidget(), start);
    // Making the start page asks for the user's own meeting number, once.
    EXPECT_EQ(bus.sentTo("meeting:getconferenceid").size(), 1u);
    clickEntry("start meeting");
    EXPECT_EQ(page->startPage(), start);
    // Join, schedule, list and start. The second click on the start entry gave back the same page
    // object and added nothing to the stack.
    EXPECT_EQ(page->pageStack()->count(), 4);
    EXPECT_EQ(bus.sentTo("guiplugin::action:generalsetinfo").size(), 2u)
        << "each click on the start entry asks for the general settings";

    clickEntry("join meeting");
    EXPECT_EQ(page->pageStack()->currentIndex(), 0);
    // Clearing leaves the join row selected but empties the current key, so a caller that needs to
    // know which page is open must expect an empty key after it.
    page->clearWidget();
    EXPECT_EQ(page->navigation()->listWidget()->currentRow(), 0);
    EXPECT_TRUE(page->currentPageKey().isEmpty());
}

// A join takes two messages. The number goes out first as a question, and the join itself follows
// once the answer is in, so the test checks the bus both before and after answerHasPwd.
TEST_F(MeetingPageTest, JoinWithoutPasswordSendsTheNumberAndTheOptions)
{
    build();
    JoinMeetingPage *join = page->joinPage();
    // The boxes state what to switch off and the message what to start, so the value is turned
    // round on the way: a ticked camera box becomes bstartvideo false, and an unticked mute box
    // becomes bstartaudio true.
    join->closeCameraCheckBox()->setChecked(true);
    typeAndJoin(QStringLiteral("88886666"));
    const slothjson::RMessage_t ask = last("meeting:gethaspwd");
    EXPECT_EQ(ask.header.to, "app");
    EXPECT_EQ(ask.header.action, 1);
    EXPECT_EQ(payload<slothjson::RConfHasPwdReq_t>(ask).conferenceId, "88886666");
    EXPECT_TRUE(bus.sentTo("meeting:joinmeeting").empty()) << "only after the answer";

    answerHasPwd(false);
    EXPECT_FALSE(join->passwordDialog()->isVisible());
    const auto joins = bus.sentTo("meeting:joinmeeting");
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].header.sign, "meetingplugin");
    const auto data = payload<slothjson::RJoinMeetingInfo_t>(joins[0]);
    EXPECT_EQ(data.conferenceId, "88886666");
    // A number without an @ carries no company part. JoinWithPasswordAsksForItAndNeverLogsIt has
    // the other case, where the text after the @ arrives here.
    EXPECT_EQ(data.companyId, "");
    EXPECT_EQ(data.pwd, "");
    EXPECT_FALSE(data.bstartvideo) << "camera off was ticked";
    EXPECT_TRUE(data.bstartaudio);
    EXPECT_FALSE(data.bdisconaudio);
}

// The company's defaults arriving while the password question is out set
// the boxes again; the join goes with the options the user pressed Join
// with, with a password and without, and the boxes then show the defaults.
TEST_F(MeetingPageTest, AJoinKeepsTheOptionsItWasAskedWith)
{
    for (const bool withPassword : {false, true}) {
        SCOPED_TRACE(withPassword ? "with a password" : "without a password");
        build();
        JoinMeetingPage *join = page->joinPage();
        join->muteCheckBox()->setChecked(true);
        join->closeCameraCheckBox()->setChecked(true);
        // The bus lives as long as the test, while the page is rebuilt for each pass, so the
        // second pass still finds the first one's join. Counting from here keeps the check right
        // for both.
        const std::size_t before = bus.sentTo("meeting:joinmeeting").size();
        typeAndJoin(QStringLiteral("88886666"));
        // An empty configuration object is enough: its fields fall back to their defaults, and
        // with those both boxes are unticked. It arrives between the question and its answer, the
        // moment at which the boxes and the pending join can drift apart.
        bus.push("rrazuvoda:rapp:config:companyv3", "{}");
        EXPECT_FALSE(join->muteCheckBox()->isChecked()) << "the company's default shows";
        answerHasPwd(withPassword);
        if (withPassword) {
            ASSERT_TRUE(join->passwordDialog()->isVisible());
            QTest::keyClicks(join->passwordDialog()->lineEdit(), QStringLiteral("4321"));
            QTest::mouseClick(join->passwordDialog()->okButton(), Qt::LeftButton);
        }
        const auto joins = bus.sentTo("meeting:joinmeeting");
        ASSERT_EQ(joins.size(), before + 1);
        const auto data = payload<slothjson::RJoinMeetingInfo_t>(joins.back());
        EXPECT_FALSE(data.bstartaudio) << "asked muted";
        EXPECT_FALSE(data.bstartvideo) << "asked with the camera off";
        // The next join goes with what the boxes show.
        EXPECT_FALSE(join->isMuteChecked());
        EXPECT_FALSE(join->isCloseCameraChecked());
    }
}

TEST_F(MeetingPageTest, JoinWithPasswordAsksForItAndNeverLogsIt)
{
    // Installed before the page is built, so that messages written while it is set up are captured
    // too and not just those of the join.
    testsupport::QtMessageCapture log;
    build();
    JoinMeetingPage *join = page->joinPage();
    typeAndJoin(QStringLiteral("12345@acme"));
    answerHasPwd(true);
    RInputDialog *dialog = join->passwordDialog();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->lineEdit()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(bus.sentTo("meeting:joinmeeting").empty());

    // A click with nothing typed leaves the prompt open and sends nothing, so the pending number
    // survives and the same prompt can still finish the join below.
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    EXPECT_TRUE(bus.sentTo("meeting:joinmeeting").empty()) << "an empty password does nothing";
    EXPECT_TRUE(dialog->isVisible());

    // Typed key by key like a user would, so that logging on the way from the key press to the
    // sent message would show up in the two logs checked below.
    QTest::keyClicks(dialog->lineEdit(), QStringLiteral("s3cret-pw"));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    const auto joins = bus.sentTo("meeting:joinmeeting");
    ASSERT_EQ(joins.size(), 1u);
    const auto data = payload<slothjson::RJoinMeetingInfo_t>(joins[0]);
    // The number field held "12345@acme". It is split at the @ into the meeting number and the
    // company, and the two travel in separate fields.
    EXPECT_EQ(data.conferenceId, "12345");
    EXPECT_EQ(data.companyId, "acme");
    EXPECT_EQ(data.pwd, "s3cret-pw");
    // The prompt is kept and used again, so its text has to be emptied after the join; otherwise
    // the next meeting with a password would open with this one filled in.
    EXPECT_TRUE(dialog->text().isEmpty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(log.contains(QStringLiteral("s3cret-pw")));
    // Qt's messages and the program's own log file are separate outputs, so both are read. The
    // number is looked for as well as the password: finding it proves that the join really was
    // written there, without which a missing password would prove nothing.
    QFile trace(QString::fromStdString(Zq::RLog::currentLogFile()));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QByteArray traced = trace.readAll();
    EXPECT_TRUE(traced.contains("12345@acme")) << "the join page traces the number";
    EXPECT_FALSE(traced.contains("s3cret-pw"));
    EXPECT_TRUE(log.contains(QStringLiteral("12345@acme"))) << "the number is logged";
}

// Closing the prompt is the way to give up a join halfway. Both halves must go, the pending number
// and the typed text. A number left pending would block further joins, because a new one is not
// asked about while another waits for its answer.
TEST_F(MeetingPageTest, ClosingThePasswordDialogForgetsThePendingNumber)
{
    build();
    JoinMeetingPage *join = page->joinPage();
    typeAndJoin(QStringLiteral("777"));
    answerHasPwd(true);
    // Text is put in without confirming it, so the check that the prompt is empty afterwards has
    // something to find.
    join->passwordDialog()->setText(QStringLiteral("half"));
    QTest::mouseClick(join->passwordDialog()->closeButton(), Qt::LeftButton);
    EXPECT_TRUE(join->confId().isEmpty());
    EXPECT_TRUE(join->passwordDialog()->text().isEmpty());
    EXPECT_TRUE(bus.sentTo("meeting:joinmeeting").empty());
}

TEST_F(MeetingPageTest, AMeetingThatDoesNotExistShowsTheServiceTextAndJoinsNothing)
{
    struct Case
    {
        std::string code;
        std::string des;
        QString shown;
    };
    // The order of choice for the text: the service's own words win, as with "gone" for 40004.
    // Without them a code the page knows gives a fixed sentence. A code it does not know, such as
    // 404, or one that is no number, such as x, gives the general failure text.
    const Case cases[] = {
        {"404", "The meeting does not exist", QStringLiteral("The meeting does not exist")},
        {"404", "", QStringLiteral("Enter meeting failed")},
        // The service's own codes without a text, in the user's words.
        {"40004", "", QStringLiteral("The meeting does not exist")},
        {"30001", "", QStringLiteral("The login has expired, please log in again")},
        {"40004", "gone", QStringLiteral("gone")},
        {"x", "", QStringLiteral("Enter meeting failed")}};
    for (const Case &c : cases) {
        build();
        typeAndJoin(QStringLiteral("404404"));
        answerHasPwd(false, c.code, c.des);
        ASSERT_NE(page->tipDialog(), nullptr);
        EXPECT_EQ(page->tipDialog()->tipMessage(), c.shown);
        // Level 2 is what these tests find on failure notices; the confirmation that an invitation
        // was copied has level 0.
        EXPECT_EQ(page->tipDialog()->level(), 2);
        // A refused question ends the join. With the number forgotten, the user can type another
        // one and be asked about it.
        EXPECT_TRUE(page->joinPage()->confId().isEmpty());
        EXPECT_TRUE(bus.sentTo("meeting:joinmeeting").empty());
        bus.sent.clear();
    }
}

// The refusal of a join comes while the update offer of the login is over
// the middle of the home window: the notice goes beside the offer, not over
// it.
TEST_F(MeetingPageTest, ARefusedEntryNoticeCoversNoOffer)
{
    // A plain window stands in for the home window, under the object name "HomePage" and with a
    // fixed geometry, so that the place of the notice can be compared with known rectangles.
    QWidget home;
    home.setObjectName(QStringLiteral("HomePage"));
    home.setGeometry(0, 0, 800, 560);
    home.show();
    build();
    // Inside the home window's stack in the program; here out of the way.
    page->move(3000, 3000);
    QDialog offer;
    offer.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    offer.resize(300, 150);
    // Puts the offer over the middle of the home window. The rectangle (0, 0, 800, 560) has its
    // centre at (399, 279), and taking off half of 300 x 150 puts the top left corner at (249,
    // 204).
    offer.move(home.geometry().center() - QPoint(150, 75));
    offer.show();
    typeAndJoin(QStringLiteral("55555"));
    answerHasPwd(true);
    page->joinPage()->passwordDialog()->setText(QStringLiteral("wrong"));
    QTest::mouseClick(page->joinPage()->passwordDialog()->okButton(), Qt::LeftButton);
    enterResult(10406, "Wrong meeting password");
    ASSERT_NE(page->tipDialog(), nullptr);
    ASSERT_TRUE(page->tipDialog()->isVisible());
    // The frames are compared, not just the positions, so even a partial overlap of the notice
    // with the offer fails.
    EXPECT_FALSE(page->tipDialog()->frameGeometry().intersects(offer.frameGeometry()))
        << "stacked over the offer";
}

TEST_F(MeetingPageTest, ARefusedEntryTellsTheBridgeAndStaysOutOfTheMeeting)
{
    build();
    // Set up before the join so that it would catch a minimise request. A successful entry emits
    // one, and a refused entry must not.
    QSignalSpy title(page.get(), &MeetingWidget::titleBarClicked);
    typeAndJoin(QStringLiteral("55555"));
    answerHasPwd(true);
    page->joinPage()->passwordDialog()->setText(QStringLiteral("wrong"));
    QTest::mouseClick(page->joinPage()->passwordDialog()->okButton(), Qt::LeftButton);
    enterResult(10406, "Wrong meeting password");
    EXPECT_FALSE(page->inMeeting());
    // The refusal is passed on as one message to "client" with action 0. The meeting information,
    // which is asked for after a successful entry, is not requested here.
    const auto failed = bus.sentTo("app:cmd:entmeetingfaile");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].header.to, "client");
    EXPECT_EQ(failed[0].header.action, 0);
    EXPECT_EQ(title.count(), 0);
    EXPECT_TRUE(bus.sentTo("meeting:meetinginfo").empty());
    ASSERT_NE(page->tipDialog(), nullptr);
    EXPECT_EQ(page->tipDialog()->tipMessage(), QStringLiteral("Wrong meeting password"));

    // Without a reason the service's code (the meeting client's code less
    // one, in its last five digits) says what to show.
    struct Case
    {
        // Unsigned, like the code in the result record. The sums below have nine digits and fit
        // into 32 bits.
        unsigned code;
        const char *shown;
    };
    // Traced for the first case: 105000000 + 140004 + 1 is 105140005, less one is 105140004, and
    // its last five digits are 40004, the code that reads "The meeting does not exist" in the
    // has-password answer too. The others come down to 40005, 30001 and 00808 in the same way.
    const Case cases[] = {
        {105000000u + 140004u + 1u, "The meeting does not exist"},
        {105000000u + 140005u + 1u, "Wrong meeting password"},
        {105000000u + 130001u + 1u, "The login has expired, please log in again"},
        {105000000u + 100808u + 1u, "Server connection exception"},
    };
    for (const Case &c : cases) {
        // The empty text forces the choice by code. The first refusal in this test came with a
        // text, which was shown as it stood.
        enterResult(c.code, "");
        ASSERT_NE(page->tipDialog(), nullptr);
        EXPECT_EQ(page->tipDialog()->tipMessage(), QString::fromLatin1(c.shown)) << c.code;
        EXPECT_FALSE(page->inMeeting());
    }
    // An entry answer from anyone but the meeting client is not an answer.
    slothjson::RMessageResult_t ok;
    // 100 is the code of a successful entry, so the sender "app" is the one thing that keeps this
    // message from putting the page into a meeting.
    ok.code = 100;
    bus.push("action:conference:enter", json(ok), "app");
    EXPECT_FALSE(page->inMeeting());
}

// Follows a meeting from the join to the leave. Entering changes the button texts, asks for the
// meeting's details and adds a record without a real duration; leaving undoes the texts, completes
// that record and refreshes the list.
TEST_F(MeetingPageTest, AJoinedMeetingIsMinimisedRecordedAndCompletedWhenLeft)
{
    build();
    // Pages are made when first opened, so the start and list pages are visited before the join.
    // Without these clicks startPage() and listPage() would have nothing to check further down.
    clickEntry("start meeting");
    clickEntry("meet list");
    clickEntry("join meeting");
    QSignalSpy title(page.get(), &MeetingWidget::titleBarClicked);
    typeAndJoin(QStringLiteral("24681357"));
    answerHasPwd(false);
    enterResult(100, "noerror");
    EXPECT_TRUE(page->inMeeting());
    ASSERT_EQ(title.count(), 1);
    EXPECT_EQ(title.at(0).at(0).toInt(), 2) << "minimise";
    // The result of an entry does not carry the meeting's name, so the page asks for it. The
    // record is written when that answer comes, a few lines below.
    EXPECT_EQ(bus.sentTo("meeting:meetinginfo").size(), 1u);
    EXPECT_EQ(page->startPage()->startButton()->text(), QStringLiteral("return meeting"));
    EXPECT_EQ(page->joinPage()->inputLineEdit()->okBtnText(), QStringLiteral("return meeting"));

    slothjson::RMeetingPageConfSummary_t info;
    info.confid = "24681357";
    info.confname = "Weekly <b>sync</b>";
    info.companyid = "acme";
    info.ispeer = false;
    bus.push("meeting:meetinginfo", json(info));
    auto records = page->joinPage()->historyWidget()->records();
    ASSERT_EQ(records.size(), 1);
    // The number and the company are put together again with an @, so the stored id has the form a
    // user could type to join once more.
    EXPECT_EQ(records[0].confId, QStringLiteral("24681357@acme"));
    // The name is kept exactly as received, markup characters included.
    EXPECT_EQ(records[0].name, QStringLiteral("Weekly <b>sync</b>"));
    // A five-character placeholder while the meeting runs. Once it is over the field holds hours,
    // minutes and seconds, which is why the later check looks for eight characters.
    EXPECT_EQ(records[0].duration, QStringLiteral("00:00"));

    // "return meeting" asks the bridge to bring the meeting back.
    bus.sent.clear();
    // The same button that starts a join now carries "return meeting". During a meeting it skips
    // the has-password question and sends the join message at once.
    QTest::mouseClick(page->joinPage()->inputLineEdit()->okButton(), Qt::LeftButton);
    EXPECT_TRUE(bus.sentTo("meeting:gethaspwd").empty());
    EXPECT_EQ(bus.sentTo("meeting:joinmeeting").size(), 1u);
    // The list refuses joins during the meeting.
    slothjson::PelmarkLists_t lists;
    // One meeting is owned by the user and one is not, so both tabs have something to show when
    // the user then tries to join from the list.
    lists.meetlists.resize(2);
    lists.meetlists[0].meetoption.meetingOwner = 1;
    lists.meetlists[0].meetoption.thirdConfId = "999";
    lists.meetlists[1].meetoption.meetingOwner = 2;
    bus.push("conferences:meetlist:meets", json(lists), "app", 0);
    page->listPage()->detailJoinButton()->setVisible(true);
    // An empty detail will do, since the refusal depends on being in a meeting and not on which
    // meeting was chosen.
    page->listPage()->showMeetDetail(slothjson::PelmarkListDetial_t());
    QTest::mouseClick(page->listPage()->detailJoinButton(), Qt::LeftButton);
    ASSERT_NE(page->listPage()->tipDialog(), nullptr);
    EXPECT_EQ(page->listPage()->tipDialog()->tipMessage(),
              QStringLiteral("You are already in the meeting"));

    bus.sent.clear();
    slothjson::RMessageResult_t left;
    left.code = 100;
    // Action 2 on "conferences:id" tells the page that the meeting has been left. Code 100 is
    // success here too.
    bus.push("conferences:id", json(left), "app", 2);
    EXPECT_FALSE(page->inMeeting());
    records = page->joinPage()->historyWidget()->records();
    // Still one record: leaving fills in the duration of the entry that was added on joining and
    // does not append a second one.
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].duration.size(), 8) << records[0].duration.toStdString();
    // The test stays in the meeting for moments only, so hours and minutes are zero. The seconds
    // are left open because they depend on the speed of the machine.
    EXPECT_TRUE(records[0].duration.startsWith(QStringLiteral("00:00:")));
    EXPECT_EQ(bus.sentTo("meeting:quitmeeting").size(), 1u);
    EXPECT_EQ(bus.sentTo("conferences:meetlist:meets").size(), 1u);
    // The first refresh is sent at once and the second by a delay inside the page. qWaitFor keeps
    // the event loop running meanwhile; a plain sleep would hold back the very timer it waits for.
    // 30 seconds is the limit, and the wait ends as soon as the message is there.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return bus.sentTo("conferences:meetlist:meets").size() == 2; }, 30000))
        << "and once more a little later";
    EXPECT_EQ(page->startPage()->startButton()->text(), QStringLiteral("start meeting"));
    EXPECT_EQ(page->joinPage()->inputLineEdit()->okBtnText(), QStringLiteral("join meeting"));
}

// A language change sets the texts of the pages again. The button text depends on the meeting
// state as well, so translatorUI has to look at that state; setting the idle text would offer a
// new join in the middle of a meeting.
TEST_F(MeetingPageTest, ALanguageChangeDuringAMeetingKeepsReturnMeeting)
{
    build();
    clickEntry("start meeting");
    typeAndJoin(QStringLiteral("1234"));
    answerHasPwd(false);
    enterResult(100, "noerror");
    page->joinPage()->translatorUI();
    page->startPage()->translatorUI(false);
    EXPECT_EQ(page->joinPage()->inputLineEdit()->okBtnText(), QStringLiteral("return meeting"));
    EXPECT_EQ(page->startPage()->startButton()->text(), QStringLiteral("return meeting"));
}

// The own number is not known when the page opens. It arrives as an answer on the bus, and an
// empty one swaps the number for a notice. The test goes through a number, a start, an entry and
// then an empty number.
TEST_F(MeetingPageTest, StartingThePersonalMeetingShowsTheOwnNumberAndSendsTheStart)
{
    build();
    clickEntry("start meeting");
    StartMeetingPage *start = page->startPage();
    slothjson::RExclusiveConfId_t own;
    own.conferenceid = "123456789";
    bus.push("meeting:getconferenceid", json(own));
    // Grouped by four from the right, so nine digits leave a single one in front: 123456789
    // becomes 1-2345-6789.
    EXPECT_EQ(start->meetingNumberLabel()->text(), QStringLiteral("1-2345-6789"));
    EXPECT_TRUE(start->noNumberNotice()->isHidden());

    // Ticked through the box itself. The click on start reads it into the message and then resets
    // it, so the reset seen below is that of a box that really had been set.
    start->muteCheckBox()->setChecked(true);
    QTest::mouseClick(start->startButton(), Qt::LeftButton);
    const auto starts = bus.sentTo("meeting:startmeeting");
    ASSERT_EQ(starts.size(), 1u);
    const auto data = payload<slothjson::RStartMeetingParam_t>(starts[0]);
    EXPECT_FALSE(data.isUseMyConference);
    EXPECT_FALSE(data.bstartaudio) << "muted";
    EXPECT_TRUE(data.bstartvideo);
    EXPECT_FALSE(start->muteCheckBox()->isChecked()) << "options reset after the start";

    // An own meeting entered asks for the number again, and for the meeting
    // information that records it in the recent meetings.
    bus.sent.clear();
    enterResult(100, "noerror");
    EXPECT_EQ(bus.sentTo("meeting:meetinginfo").size(), 1u);
    EXPECT_EQ(bus.sentTo("meeting:getconferenceid").size(), 1u);

    // The same record with its number emptied. The label and the notice exclude each other, so the
    // number label has to go when the notice appears.
    own.conferenceid.clear();
    bus.push("meeting:getconferenceid", json(own));
    EXPECT_FALSE(start->noNumberNotice()->isHidden());
    EXPECT_TRUE(start->meetingNumberLabel()->isHidden());
}

namespace {

// The layout of `parent` at `index`, of the kind and name expected.
template <typename L> L *layoutAt(QLayout *parent, int index, const char *name)
{
    // A null parent is accepted so that lookups can be chained: if an outer layout is missing, the
    // inner ones come back null as well and the test fails on its assertion, not with a crash. An
    // index past the end gives null too; a negative one is not checked for.
    if (!parent || index >= parent->count())
        return nullptr;
    // An item that holds a widget or a spacer has no layout and gives null here, and qobject_cast
    // passes null through. The name test afterwards therefore looks at the layout only when its
    // type fits.
    auto *layout = qobject_cast<L *>(parent->itemAt(index)->layout());
    return layout && layout->objectName() == QLatin1String(name) ? layout : nullptr;
}

// A row of one widget between two expanding 40 x 20 spacers.
bool centredRow(QLayout *row, QWidget *widget)
{
    // Count before content: the loop below reads items 0 and 2, which exist only when there are
    // three. A null row is simply not centred, so the result of layoutAt can be handed in
    // unchecked.
    if (!row || row->count() != 3 || row->itemAt(1)->widget() != widget)
        return false;
    // Both sides have to be expanding spacers of the same size, since it is their equal pull that
    // keeps the widget in the middle. An item that is no spacer gives a null spacerItem().
    for (int i : {0, 2}) {
        QSpacerItem *spacer = row->itemAt(i)->spacerItem();
        if (!spacer || spacer->sizeHint() != QSize(40, 20) ||
            spacer->sizePolicy().horizontalPolicy() != QSizePolicy::Expanding)
            return false;
    }
    return true;
}

} // namespace

// The start page's form: its layouts by name, nested as the skin's sheet and
// the ratio scaling expect them, with the widgets in their places.
TEST(StartPageForm, TheLayoutsAreNestedByName)
{
    // Made without a host or a bus, because the form exists as soon as the page is constructed.
    StartMeetingPage page;
    EXPECT_EQ(page.objectName(), QStringLiteral("StartMeetingPage"));
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Form"));
    // The walk goes from the outermost layout inwards, and each step uses the pointer found before
    // it, so the pointers are asserted and a wrong type or name stops the test at the first level
    // that differs.
    auto *l9 = qobject_cast<QVBoxLayout *>(page.layout());
    ASSERT_NE(l9, nullptr);
    EXPECT_EQ(l9->objectName(), QStringLiteral("verticalLayout_9"));
    ASSERT_EQ(l9->count(), 2);
    EXPECT_EQ(l9->itemAt(0)->widget()->objectName(), QStringLiteral("meetingHeader"));
    QWidget *body = l9->itemAt(1)->widget();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->objectName(), QStringLiteral("widget"));
    auto *l8 = qobject_cast<QVBoxLayout *>(body->layout());
    ASSERT_NE(l8, nullptr);
    EXPECT_EQ(l8->objectName(), QStringLiteral("verticalLayout_8"));
    // A default QMargins is zero on all four sides, so the body adds no border of its own around
    // the column.
    EXPECT_EQ(l8->contentsMargins(), QMargins());
    auto *l7 = layoutAt<QVBoxLayout>(l8, 0, "verticalLayout_7");
    ASSERT_NE(l7, nullptr);
    EXPECT_EQ(l7->spacing(), 20);
    // The two margins are written down at ratio 1 here, because the same layout is read again
    // after the scaling at the end of the test.
    EXPECT_EQ(l7->contentsMargins().top(), 90);
    EXPECT_EQ(l7->contentsMargins().bottom(), 228);
    auto *l5 = layoutAt<QVBoxLayout>(l7, 0, "verticalLayout_5");
    auto *l6 = layoutAt<QVBoxLayout>(l7, 1, "verticalLayout_6");
    ASSERT_TRUE(l5 && l6);
    EXPECT_EQ(l5->spacing(), 20);
    EXPECT_EQ(l6->spacing(), 16);
    auto *l2 = layoutAt<QVBoxLayout>(l5, 0, "verticalLayout_2");
    auto *h7 = layoutAt<QHBoxLayout>(l5, 1, "horizontalLayout_7");
    ASSERT_TRUE(l2 && h7);
    EXPECT_EQ(l2->spacing(), 14);
    auto *l1 = layoutAt<QVBoxLayout>(l2, 0, "verticalLayout");
    auto *h3 = layoutAt<QHBoxLayout>(l2, 1, "horizontalLayout_3");
    ASSERT_TRUE(l1 && h3);
    EXPECT_EQ(l1->spacing(), 21);
    ASSERT_EQ(l1->count(), 3);
    // Searches the whole page at any depth, so the label is found wherever it sits; its place in
    // the form is what the comparisons with the layout items establish.
    const auto label = [&](const char *name) {
        return page.findChild<QLabel *>(QLatin1String(name));
    };
    EXPECT_TRUE(centredRow(layoutAt<QHBoxLayout>(l1, 0, "horizontalLayout_4"), label("iconLabel")));
    ASSERT_NE(l1->itemAt(1)->spacerItem(), nullptr);
    EXPECT_EQ(l1->itemAt(1)->spacerItem()->sizeHint(), QSize(20, 21));
    EXPECT_TRUE(centredRow(layoutAt<QHBoxLayout>(l1, 2, "horizontalLayout_2"),
                           label("meetingNumberTitle")));
    EXPECT_TRUE(centredRow(h3, label("meetingNumber")));
    ASSERT_EQ(h7->count(), 3);
    auto *h6 = layoutAt<QHBoxLayout>(h7, 1, "horizontalLayout_6");
    ASSERT_NE(h6, nullptr);
    EXPECT_EQ(h6->spacing(), 6);
    auto *l4 = layoutAt<QVBoxLayout>(h6, 0, "verticalLayout_4");
    auto *l3 = layoutAt<QVBoxLayout>(h6, 1, "verticalLayout_3");
    ASSERT_TRUE(l4 && l3);
    EXPECT_EQ(l4->contentsMargins().top(), 6);
    EXPECT_EQ(l4->itemAt(0)->widget(), label("failedIcon"));
    ASSERT_EQ(l3->count(), 3);
    EXPECT_EQ(l3->itemAt(0)->widget(), label("failedText"));
    auto *h5 = layoutAt<QHBoxLayout>(l3, 1, "horizontalLayout_5");
    ASSERT_NE(h5, nullptr);
    EXPECT_EQ(h5->contentsMargins().left(), 10);
    ASSERT_EQ(h5->count(), 3);
    EXPECT_EQ(h5->itemAt(0)->widget(), label("label_head"));
    EXPECT_EQ(h5->itemAt(1)->widget()->objectName(), QStringLiteral("wgt_systemclicked"));
    EXPECT_EQ(h5->itemAt(2)->widget(), label("label_tail"));
    ASSERT_NE(l3->itemAt(2)->spacerItem(), nullptr);
    EXPECT_EQ(l3->itemAt(2)->spacerItem()->sizeHint(), QSize(225, 13));
    EXPECT_TRUE(centredRow(layoutAt<QHBoxLayout>(l6, 0, "horizontalLayout"), page.startButton()));
    auto *h8 = layoutAt<QHBoxLayout>(l6, 1, "horizontalLayout_8");
    ASSERT_NE(h8, nullptr);
    EXPECT_EQ(h8->spacing(), 46);
    // Four items, with the two check boxes in the middle at 1 and 2.
    ASSERT_EQ(h8->count(), 4);
    EXPECT_EQ(h8->itemAt(1)->widget(), page.muteCheckBox());
    EXPECT_EQ(h8->itemAt(2)->widget(), page.closeCameraCheckBox());
    EXPECT_EQ(page.startButton()->accessibleName(), QStringLiteral("startMeetingBtn"));
    // Until a number comes, the number label shows the form's own text.
    EXPECT_EQ(page.meetingNumberLabel()->text(), QStringLiteral("1234 - 5678 - 5305"));
    EXPECT_TRUE(label("failedText")->text().startsWith(QStringLiteral("<p>")));
    EXPECT_TRUE(label("failedText")->text().endsWith(QStringLiteral("</p>")));

    // At ratio 1.5 the layouts grow, truncated toward zero.
    page.setMarginByRatio(1.5f);
    EXPECT_EQ(l7->contentsMargins().top(), 135);
    EXPECT_EQ(l7->contentsMargins().bottom(), 342);
    EXPECT_EQ(l7->spacing(), 30);
    EXPECT_EQ(l5->spacing(), 30);
    EXPECT_EQ(l2->spacing(), 21);
    EXPECT_EQ(l1->spacing(), 31);
    EXPECT_EQ(h6->spacing(), 9);
    EXPECT_EQ(l4->contentsMargins().top(), 9);
    EXPECT_EQ(h5->contentsMargins().left(), 15);
    EXPECT_EQ(l6->spacing(), 24);
    EXPECT_EQ(h8->spacing(), 69);
}

// The settings link's own form: the label over its underline.
TEST(StartPageForm, TheSettingsLinkIsALabelOverALine)
{
    // The link is a widget with a layout of its own and can be made by itself. Its outer layout is
    // called verticalLayout_2, a name the start page uses for one of its layouts too, so a search
    // by that name from the page can meet either.
    StartmeetingLabelClicked link;
    EXPECT_EQ(link.windowTitle(), QStringLiteral("StartmeetingLabelClicked"));
    auto *outer = qobject_cast<QVBoxLayout *>(link.layout());
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->objectName(), QStringLiteral("verticalLayout_2"));
    EXPECT_EQ(outer->contentsMargins(), QMargins());
    auto *inner = layoutAt<QVBoxLayout>(outer, 0, "verticalLayout");
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(inner->count(), 2);
    EXPECT_EQ(inner->itemAt(0)->widget()->objectName(), QStringLiteral("label_sysclicked"));
    auto *line = qobject_cast<QFrame *>(inner->itemAt(1)->widget());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->objectName(), QStringLiteral("line"));
    EXPECT_EQ(line->frameShape(), QFrame::HLine);
    EXPECT_EQ(line->frameShadow(), QFrame::Sunken);
    // The width belongs to the text of the language, and the underline has to follow it: both end
    // up 56 wide.
    link.setLanguageWidth(true);
    EXPECT_EQ(link.width(), 56);
    EXPECT_EQ(line->width(), 56);
}

// The start page's pictures come from the skin's sheet: the number picture
// and the check boxes' marks are drawn in the skin's accent.
TEST_F(MeetingPageTest, TheStartPageShowsTheSkinsPictures)
{
    build();
    clickEntry("start meeting");
    StartMeetingPage *start = page->startPage();
    ASSERT_NE(start, nullptr);
    // Styles are applied when a widget is shown, so the pictures are looked at after the page is
    // visible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return start->isVisible(); }));
    const float ratio = Lomadex::displayRadio();
    auto *icon = start->findChild<QLabel *>(QStringLiteral("iconLabel"));
    ASSERT_NE(icon, nullptr);
    // The sizes follow the display ratio and are truncated: 124 x 74 at ratio 1, 186 x 111 at 1.5.
    EXPECT_EQ(icon->size(), QSize(int(124 * ratio), int(74 * ratio)));
    const QImage picture = icon->grab().toImage();
    // The sample lies a little left of and above the middle, by 4 and 8 pixels that grow with the
    // ratio, so the same spot of the picture is hit at either size.
    const QColor centre = picture.pixelColor(picture.width() / 2 - int(4 * ratio),
                                             picture.height() / 2 - int(8 * ratio));
    // Compared by range and not by one exact colour: strong blue with little red is enough to
    // recognise the accent, and smoothing at the edges does no harm.
    EXPECT_GT(centre.blue(), 200) << centre.name().toStdString();
    EXPECT_LT(centre.red(), 120) << "the camera of the number picture, in the skin's accent";
    start->muteCheckBox()->setChecked(true);
    const QImage ticked = start->muteCheckBox()->grab().toImage();
    int accent = 0;
    // Looks at the leftmost 16 columns, grown by the ratio, where the box's mark is drawn. The
    // label text to the right of it is left out of the count.
    for (int x = 0; x < int(16 * ratio); ++x)
        for (int y = 0; y < ticked.height(); ++y) {
            const QColor c = ticked.pixelColor(x, y);
            accent += c.blue() > 200 && c.red() < 120 ? 1 : 0;
        }
    // An area grows with the square of the ratio, so the limit does as well: more than 40 pixels
    // at ratio 1 and more than 90 at 1.5.
    EXPECT_GT(accent, int(40 * ratio * ratio)) << "the ticked mark of the sheet";
}

// Without a number of one's own the page shows the notice with its sign; the
// hint row towards the settings stays hidden in either state and, once the
// notice showed, takes no room either.
TEST_F(MeetingPageTest, TheNoNumberNoticeShowsItsSignAndKeepsTheHintRowHidden)
{
    build();
    clickEntry("start meeting");
    StartMeetingPage *start = page->startPage();
    ASSERT_NE(start, nullptr);
    auto *head = start->findChild<QLabel *>(QStringLiteral("label_head"));
    auto *tail = start->findChild<QLabel *>(QStringLiteral("label_tail"));
    auto *link = start->findChild<QWidget *>(QStringLiteral("wgt_systemclicked"));
    ASSERT_NE(head, nullptr);
    ASSERT_NE(tail, nullptr);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(head->text(), QStringLiteral("(If you need to specify, please switch to\""));
    EXPECT_EQ(tail->text(), QStringLiteral("\"Specify)"));
    ASSERT_NE(start->noNumberIcon(), nullptr);
    EXPECT_EQ(start->noNumberIcon()->objectName(), QStringLiteral("failedIcon"));
    // Before an answer the page does not yet know whether there is a number, and it shows no
    // failure sign in the meantime.
    EXPECT_TRUE(start->noNumberIcon()->isHidden());

    // A default record has an empty conferenceid, which is how the answer says that the user has
    // no number.
    slothjson::RExclusiveConfId_t own;
    bus.push("meeting:getconferenceid", json(own));
    EXPECT_FALSE(start->noNumberIcon()->isHidden());
    EXPECT_FALSE(start->noNumberNotice()->isHidden());
    // Hidden one by one, so no part of the row is left standing alone. The casts give the three
    // different pointer types a common one for the list.
    for (QWidget *w : {static_cast<QWidget *>(head), link, static_cast<QWidget *>(tail)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    QVBoxLayout *column = nullptr;
    // Picks the layout by what it holds, since the name alone may occur in a child widget as well:
    // the right one is the column that contains the notice.
    for (auto *layout : start->findChildren<QVBoxLayout *>(QStringLiteral("verticalLayout_3")))
        if (layout->indexOf(start->noNumberNotice()) >= 0)
            column = layout;
    ASSERT_NE(column, nullptr);
    QSpacerItem *spacer = column->itemAt(column->count() - 1)->spacerItem();
    ASSERT_NE(spacer, nullptr);
    // The form starts with a spacer of 225 x 13 in this place. After the notice has been shown it
    // is 0 x 0, so the hidden row leaves no gap under the text.
    EXPECT_EQ(spacer->sizeHint(), QSize(0, 0));

    // A number that arrives later takes the notice away again, which covers the change in the
    // other direction. Eight digits split evenly into 1234-5678.
    own.conferenceid = "12345678";
    bus.push("meeting:getconferenceid", json(own));
    EXPECT_TRUE(start->noNumberIcon()->isHidden());
    EXPECT_TRUE(start->noNumberNotice()->isHidden());
    EXPECT_EQ(start->meetingNumberLabel()->text(), QStringLiteral("1234-5678"));
    EXPECT_TRUE(head->isHidden());
    EXPECT_EQ(spacer->sizeHint(), QSize(0, 0)) << "once collapsed it stays so";
}

// Covers data that comes from the command line instead of the form. The host turns one record into
// the message for a join and into the one for a start, so the same cmd is used for both, with only
// the nickname added in between.
TEST_F(MeetingPageTest, CommandLineJoinAndStartCarryTheirData)
{
    build();
    slothjson::RCmdConfData_t cmd;
    cmd.meetid = "31415@pi";
    cmd.meet_pwd = "cmd-pw";
    cmd.restful.token = "tok";
    cmd.restful.appId = "app-7";
    cmd.domain = "example.local";
    cmd.isLink = true;
    page->joinMeet(cmd);
    // last() returns the newest message, or an empty one if nothing was sent. In that case the
    // fields below are empty and the comparisons fail.
    auto join = payload<slothjson::RJoinMeetingInfo_t>(last("meeting:joinmeeting"));
    EXPECT_EQ(join.nickname, "test") << "no nickname given";
    // The id was "31415@pi". It is split at the @ just as a typed number is.
    EXPECT_EQ(join.conferenceId, "31415");
    EXPECT_EQ(join.companyId, "pi");
    EXPECT_EQ(join.pwd, "cmd-pw");
    EXPECT_EQ(join.token, "tok");
    EXPECT_EQ(join.appid, "app-7");
    EXPECT_EQ(join.domain, "example.local");
    // A name with a letter outside ASCII checks that the UTF-8 text comes through the records and
    // the JSON unchanged.
    cmd.nickname = "Zoë";
    page->startMeet(cmd);
    const auto start = payload<slothjson::RStartMeetingParam_t>(last("meeting:startmeeting"));
    EXPECT_EQ(start.nickname, "Zoë");
    EXPECT_EQ(start.appid, "app-7");
}

TEST_F(MeetingPageTest, TheMeetingListShowsBothTabsAndItsDetail)
{
    build();
    clickEntry("meet list");
    MeetListWidget *list = page->listPage();
    // The list opens on the waiting view and stays there until an answer comes, with the animation
    // running as long as that view is shown.
    EXPECT_EQ(list->currentView(), MeetListWidget::WaitView);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->loadingMovie()->state(), QMovie::Running) << "until the first answer";
    EXPECT_EQ(list->loadingLabel()->movie(), list->loadingMovie());
    slothjson::PelmarkLists_t lists;
    const struct
    {
        const char *name, *id, *third;
        int owner;
    } meetings[] = {{"Design review", "c1", "11112222", 1},
                    {"All hands", "c2", "33334444", 2},
                    {"1:1", "c3", "55556666", 1}};
    // The names, ids and join numbers all differ, so a check further down can tell which field of
    // which meeting was used.
    for (const auto &m : meetings) {
        slothjson::RMeetListItem_t item;
        item.meetoption.confName = m.name;
        item.meetoption.confId = m.id;
        item.meetoption.thirdConfId = m.third;
        item.meetoption.meetingOwner = m.owner;
        item.meetingtime.starttime = "2026-12-20 10:00";
        item.meetingtime.endTime = "2026-12-20 11:00";
        lists.meetlists.push_back(item);
    }
    bus.push("conferences:meetlist:meets", json(lists), "app", 0);
    EXPECT_EQ(list->currentView(), MeetListWidget::FirstTab);
    EXPECT_EQ(list->loadingMovie()->state(), QMovie::NotRunning);
    // The first tab counts the whole answer. The second counts meetings with meetingOwner 1, which
    // are the first and the third, hence 2. The numbers on the tab buttons come from the same
    // counts.
    EXPECT_EQ(list->tabModel(0)->meetingCount(), 3);
    EXPECT_EQ(list->tabModel(1)->meetingCount(), 2);
    EXPECT_EQ(list->tabButton(0)->text(), QStringLiteral("Meet List(3)"));
    EXPECT_EQ(list->tabButton(1)->text(), QStringLiteral("I arranged(2)"));
    QTest::mouseClick(list->tabButton(1), Qt::LeftButton);
    EXPECT_EQ(list->currentView(), MeetListWidget::SecondTab);

    // Details of the first entry: a press on the row's more area.
    QTest::mouseClick(list->tabButton(0), Qt::LeftButton);
    QListView *view = list->tabList(0);
    const QRect row = view->visualRect(view->model()->index(0, 0));
    // visualRect is empty for a row that is not laid out. Without this check the click below would
    // go to a meaningless point.
    ASSERT_FALSE(row.isEmpty());
    QRect moreArea;
    QRect joinArea;
    // Uses the delegate's own calculation of its two press areas for this row and ratio. The rows
    // are painted and hold no child buttons, so a position is the only way to press on them, and
    // fixed coordinates would break when the layout changes.
    Pelmark::RMeetRowDelegate::hitRects(row, Lomadex::displayRadio(), moreArea, joinArea);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, moreArea.center());
    EXPECT_EQ(list->currentView(), MeetListWidget::WaitView);
    EXPECT_EQ(list->loadingMovie()->state(), QMovie::Running) << "while the detail is asked for";
    const auto read = last("conferences:meetlist:id:detial");
    EXPECT_EQ(read.header.to, "razuvoda");
    // The detail is asked for by confId, "c1". The join further down uses thirdConfId instead,
    // "11112222", so the two ids must not be mixed up.
    EXPECT_NE(read.data.find("\"confId\":\"c1\""), std::string::npos) << read.data;

    // Joining from the list asks for the password like a typed number.
    list->returnToMeetList();
    EXPECT_EQ(list->loadingMovie()->state(), QMovie::NotRunning);
    // The row rectangle was taken before the detail view opened and is still good after the
    // return, because the list and its first row have not changed.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, joinArea.center());
    const auto joins = bus.sentTo("meeting:joinmeeting");
    ASSERT_EQ(joins.size(), 1u);
    // The number in the join is the row's thirdConfId, the one people type.
    EXPECT_EQ(payload<slothjson::RJoinMeetingInfo_t>(joins[0]).conferenceId, "11112222");
}

// An empty answer and an answer that does not parse end in the same view. Both also follow earlier
// data, so the test shows that old rows do not survive them.
TEST_F(MeetingPageTest, AnEmptyOrFailedListShowsTheEmptyView)
{
    build();
    clickEntry("meet list");
    MeetListWidget *list = page->listPage();
    // A list, then an empty answer: the list is gone, also after a language
    // change (which shows the last answer again).
    slothjson::PelmarkLists_t one;
    one.meetlists.emplace_back();
    one.meetlists.back().meetoption.confName = "Gone";
    one.meetlists.back().meetoption.meetingOwner = 1;
    bus.push("conferences:meetlist:meets", json(one), "app", 0);
    ASSERT_EQ(list->tabModel(0)->meetingCount(), 1);
    bus.push("conferences:meetlist:meets", json(slothjson::PelmarkLists_t()), "app", 0);
    EXPECT_EQ(list->currentView(), MeetListWidget::EmptyView);
    // A language change fills the view again from the remembered answer. If the empty answer had
    // not replaced the earlier one there, the meeting would come back at this point.
    list->translatorUI();
    EXPECT_EQ(list->currentView(), MeetListWidget::EmptyView);
    EXPECT_EQ(list->tabModel(0)->meetingCount(), 0);
    EXPECT_EQ(list->tabModel(1)->meetingCount(), 0);

    bus.push("conferences:meetlist:meets", "{broken", "app", 0);
    EXPECT_EQ(list->currentView(), MeetListWidget::EmptyView);
    bus.push("conferences:meetlist:meets", json(slothjson::PelmarkLists_t()), "app", 0);
    EXPECT_EQ(list->currentView(), MeetListWidget::EmptyView);
    // With nothing to list the tabs go too, so the user is not offered a choice between two empty
    // lists.
    EXPECT_TRUE(list->tabButton(0)->isHidden());
}

// Deleting has two gates, the prompt and the service's answer. The test goes through the prompt
// twice, first cancelled and then confirmed, and plays one success and two refusals as answers.
TEST_F(MeetingPageTest, DeletingAMeetingAsksFirstThenRefreshesTheList)
{
    build();
    clickEntry("meet list");
    MeetListWidget *list = page->listPage();
    slothjson::PelmarkListDetial_t detail;
    detail.meetlist.meetoption.confName = "Budget";
    detail.meetlist.meetoption.confId = "c42";
    // Owner 1 makes the delete button appear. With owner 2 it stays hidden, as
    // TheDetailAnswerShowsTheMeetingOrSaysWhy checks.
    detail.meetlist.meetoption.meetingOwner = 1;
    list->showMeetDetail(detail);
    ASSERT_TRUE(list->detailDeleteButton()->isVisibleTo(list));
    QTest::mouseClick(list->detailDeleteButton(), Qt::LeftButton);
    ASSERT_NE(list->deleteDialog(), nullptr);
    EXPECT_TRUE(list->deleteDialog()->isVisible());
    EXPECT_TRUE(list->deleteDialog()->messageText().contains(QStringLiteral("Budget")));
    EXPECT_TRUE(bus.sentTo("conferences:meetlist:id").empty()) << "nothing before the answer";
    QTest::mouseClick(list->deleteDialog()->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(list->deleteDialog()->isVisible());
    // The button is locked while the prompt is open, so a cancel has to release it; otherwise the
    // meeting could not be deleted until the detail was opened again.
    EXPECT_TRUE(list->detailDeleteButton()->isEnabled());
    EXPECT_TRUE(bus.sentTo("conferences:meetlist:id").empty());

    QTest::mouseClick(list->detailDeleteButton(), Qt::LeftButton);
    QTest::mouseClick(list->deleteDialog()->confirmButton(), Qt::LeftButton);
    const auto deletes = bus.sentTo("conferences:meetlist:id");
    ASSERT_EQ(deletes.size(), 1u);
    // The same endpoint serves creating, changing and deleting, told apart by the action: 0
    // creates, 1 updates and 2 deletes. The answers come back with the action of their request.
    EXPECT_EQ(deletes[0].header.action, 2);
    EXPECT_NE(deletes[0].data.find("\"confId\":\"c42\""), std::string::npos);

    bus.sent.clear();
    slothjson::RSandripMeetListResponse_t answer;
    answer.result.code = "200";
    bus.push("conferences:meetlist:id", json(answer), "app", 2);
    // The page does not remove the row on its own. It fetches the list again and lets the
    // service's answer decide what is left.
    EXPECT_EQ(bus.sentTo("conferences:meetlist:meets").size(), 1u);
    ASSERT_NE(page->tipDialog(), nullptr);
    EXPECT_EQ(page->tipDialog()->tipMessage(), QStringLiteral("delete successed"));
    // The same record is used for the refusals, so both the code and the text have to be set; the
    // code 200 of the success would otherwise remain.
    answer.result.code = "500";
    answer.result.des = "not the owner";
    bus.push("conferences:meetlist:id", json(answer), "app", 2);
    EXPECT_EQ(page->tipDialog()->tipMessage(), QStringLiteral("not the owner"));
    EXPECT_EQ(page->tipDialog()->level(), 2);
    // A refusal without the service's words: the reason a delete is refused.
    answer.result.des.clear();
    bus.push("conferences:meetlist:id", json(answer), "app", 2);
    EXPECT_EQ(page->tipDialog()->tipMessage(),
              QStringLiteral("The meeting has started and cannot be modified"));
    EXPECT_EQ(page->tipDialog()->level(), 2);
}

TEST_F(MeetingPageTest, PasteKeepsWhatANumberMayHoldAndLeavesTheClipboard)
{
    build();
    RInputLineEdit *field = page->joinPage()->inputLineEdit();
    // The text mixes what is dropped, a blank, a dash and an exclamation mark, with what is kept,
    // digits, letters and the @. So "12 34-56 ab@acme!" comes out as "123456ab@acme".
    QGuiApplication::clipboard()->setText(QStringLiteral("12 34-56 ab@acme!"));
    field->setFocus();
    // Goes through the platform's paste keys, which needs the focus set just before, and so
    // reaches the field's own handling of a paste. setText would go past it.
    QTest::keySequence(field, QKeySequence::Paste);
    EXPECT_EQ(field->text(), QStringLiteral("123456ab@acme"));
    // The cleaning works on a copy: the user may want to paste the original elsewhere.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12 34-56 ab@acme!"));
    // Typing a blank is refused by the validator.
    field->clear();
    // The keys arrive one at a time, so the blank is refused alone and the 3 after it is still
    // accepted.
    QTest::keyClicks(field, QStringLiteral("12 3"));
    EXPECT_EQ(field->text(), QStringLiteral("123"));
}

TEST_F(MeetingPageTest, TheDisconnectAudioOptionAndItsTip)
{
    build();
    JoinMeetingPage *join = page->joinPage();
    join->muteCheckBox()->setChecked(true);
    // Clicks at x = 5, on the box at the left edge. The default position is the centre of the
    // widget, which may lie beyond the box and its text when the widget is wider than they are.
    QTest::mouseClick(join->disconAudioCheckBox(), Qt::LeftButton, {},
                      QPoint(5, join->disconAudioCheckBox()->height() / 2));
    // Without audio there is nothing to mute, so the mute option is cleared and locked.
    EXPECT_FALSE(join->muteCheckBox()->isChecked());
    EXPECT_FALSE(join->muteCheckBox()->isEnabled());
    QTest::mouseClick(join->disconAudioCheckBox(), Qt::LeftButton, {},
                      QPoint(5, join->disconAudioCheckBox()->height() / 2));
    // Taking the option back unlocks the mute box but does not restore its earlier tick. The user
    // has to set it again.
    EXPECT_TRUE(join->muteCheckBox()->isEnabled());
    EXPECT_FALSE(join->muteCheckBox()->isChecked());

    // The tip follows the pointer. Enter and Leave are sent by hand, so the result does not depend
    // on where the real pointer is during the test.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(join->tipButton(), &enter);
    ASSERT_NE(join->tipDialog(), nullptr);
    EXPECT_TRUE(join->tipDialog()->isVisible());
    EXPECT_EQ(join->tipDialog()->tipTitle(), QStringLiteral("Warm prompt"));
    EXPECT_TRUE(join->tipDialog()->arrowLeft());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(join->tipButton(), &leave);
    EXPECT_FALSE(join->tipDialog()->isVisible());
}

TEST_F(MeetingPageTest, TheTipBubbleKeepsItsArrowUnscaledAndItsMarginsScaled)
{
    // A bubble made by itself, without a parent, is enough, since form, outline and painting are
    // properties of the widget alone.
    JoinMeetingRTipDialog tip;
    EXPECT_EQ(tip.objectName(), QStringLiteral("RSystemSettingVideoTipDialog"));
    EXPECT_EQ(tip.windowType(), Qt::Dialog);
    EXPECT_TRUE(tip.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(tip.testAttribute(Qt::WA_TranslucentBackground));

    const float r = Lomadex::displayRadio();
    auto *layout = qobject_cast<QVBoxLayout *>(tip.layout());
    ASSERT_NE(layout, nullptr);
    // The margin is 20 at ratio 1 and 30 at 1.5, the same on all four sides. The arrow's measures
    // further down are fixed numbers that do not take part in this.
    const int m = int(20 * r);
    EXPECT_EQ(layout->contentsMargins(), QMargins(m, m, m, m));
    ASSERT_EQ(layout->count(), 4);
    EXPECT_EQ(layout->itemAt(0)->widget(), tip.findChild<QLabel *>(QStringLiteral("tip_title")));
    EXPECT_EQ(layout->itemAt(0)->alignment(), Qt::AlignVCenter);
    ASSERT_NE(layout->itemAt(1)->spacerItem(), nullptr);
    EXPECT_EQ(layout->itemAt(1)->spacerItem()->sizeHint().height(), int(4 * r));
    EXPECT_EQ(layout->itemAt(2)->widget(), tip.findChild<QLabel *>(QStringLiteral("tip_contents")));
    // Switching the arrow side leaves the margins alone.
    tip.setArrowLeft(true);
    EXPECT_EQ(layout->contentsMargins(), QMargins(m, m, m, m));

    // A fixed size, so that the corner points of the outline below can be given as exact numbers.
    tip.resize(300, 200);
    // Collects the points where the path starts or draws a straight line and leaves out the
    // elements of curves. The arrow's three corners are reached by straight lines, so they are
    // found whatever the rounded corners look like.
    auto corners = [](const QPainterPath &path) {
        QList<QPointF> points;
        for (int i = 0; i < path.elementCount(); ++i)
            if (path.elementAt(i).isLineTo() || path.elementAt(i).isMoveTo())
                points << QPointF(path.elementAt(i));
        return points;
    };
    const QList<QPointF> left = corners(tip.bubblePath());
    // The left arrow has its point at (0, 104) and its base on x = 12 between y = 96 and y = 112,
    // so it is 12 deep and 16 wide.
    EXPECT_TRUE(left.contains(QPointF(12, 96)));
    EXPECT_TRUE(left.contains(QPointF(0, 104)));
    EXPECT_TRUE(left.contains(QPointF(12, 112)));
    EXPECT_EQ(tip.bubblePath().boundingRect(), QRectF(0, 0, 299, 200));

    tip.setArrowLeft(false);
    const QList<QPointF> bottom = corners(tip.bubblePath());
    // The bottom arrow has the same size, turned round and measured from the right edge: at a
    // width of 300 its base runs from x = 188 to 204 on y = 188, with the point at (196, 200). The
    // left point must be gone, so the outline has one arrow and not two.
    EXPECT_TRUE(bottom.contains(QPointF(300 - 112, 188)));
    EXPECT_TRUE(bottom.contains(QPointF(300 - 104, 200)));
    EXPECT_TRUE(bottom.contains(QPointF(300 - 96, 188)));
    EXPECT_FALSE(bottom.contains(QPointF(0, 104)));

    // Painted: the bubble is white, its outline a faint black, and the
    // corner outside the bubble is left transparent.
    QImage image(tip.size(), QImage::Format_ARGB32_Premultiplied);
    // render draws over what is already there. Without this fill the image would start with
    // undefined content, and the check of the corner would mean nothing.
    image.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out DrawWindowBackground, so Qt fills no background behind
    // the bubble and the pixel in the corner is transparent only if the widget itself left it so.
    tip.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(150, 100), QColor(255, 255, 255));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
}

// The copy popup: its form, the skin's sheet for the display ratio, the
// information label's own look, and the window title in the configured
// language (only exactly "en" is English).
TEST_F(MeetingPageTest, TheCopyPopupTakesItsSkinAndItsTitleLanguage)
{
    // Declared first and so destroyed last: the custom texts are emptied and the environment is
    // restored before the temporary folder, to which the environment pointed, is deleted.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("config")));
    const EnvironmentRestorer appDirRestored(Zq::RApp::appDirEnvName());
    ::setenv(Zq::RApp::appDirEnvName(), dir.path().toUtf8().constData(), 1);
    const CustomTextsCleared textsCleared;
    RAppCustomConfig::getInstance()->setTexts(
        {{"appname_en", "Tolvane"}, {"appname_cn", "\xe6\x89\x98\xe5\xb0\x94"}});
    const float r = Lomadex::displayRadio();
    const struct
    {
        const char *name;
        // A null array stands for a missing file, which is different from a file without content,
        // so the loop asks isNull() and not isEmpty().
        QByteArray ini; // null: no davevo.ini
        QString language;
        QString title;
        QString sheet;
    } cases[] = {
        {"no configuration", QByteArray(), QStringLiteral("en"), QStringLiteral("Tolvane"),
         QStringLiteral(":/qss/blue/clipboardmananger")},
        {"English, green skin", "[Language]\ncurrentLanguage=en\n[UiStyle]\nqssfolder=green\n",
         QStringLiteral("en"), QStringLiteral("Tolvane"),
         QStringLiteral(":/qss/green/clipboardmananger")},
        {"a region is not English", "[Language]\ncurrentLanguage=en_US\n", QStringLiteral("en_US"),
         QString::fromUtf8("\xe6\x89\x98\xe5\xb0\x94"),
         QStringLiteral(":/qss/blue/clipboardmananger")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString ini = dir.filePath(QStringLiteral("config/davevo.ini"));
        // The file of the previous case is taken away first, so a case without a configuration
        // does not read what an earlier one wrote.
        QFile::remove(ini);
        // The block is there for its end: the file is closed, and so written out, when it leaves
        // scope, before the popup below reads it.
        if (!c.ini.isNull()) {
            QFile file(ini);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.ini);
        }
        ClipBoardMananger popup;
        EXPECT_EQ(popup.language(), c.language);
        EXPECT_EQ(popup.windowTitle(), c.title);
        // The sheet exists in two forms, and at ratio 1.5 the one with HD in its name applies. The
        // comparison takes the file's whole text, so a popup that adds rules of its own would
        // fail.
        QFile sheet(c.sheet + (r == 1.5f ? QStringLiteral("HD.qss") : QStringLiteral(".qss")));
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly)) << sheet.fileName().toStdString();
        const QString expected = QString::fromUtf8(sheet.readAll());
        EXPECT_EQ(popup.styleSheet(), expected);
        EXPECT_EQ(popup.windowFlags(), Qt::Window | Qt::FramelessWindowHint);
        EXPECT_TRUE(popup.testAttribute(Qt::WA_ShowModal));

        auto *heading = popup.findChild<QLabel *>(QStringLiteral("label"));
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->text(), QString::fromUtf8("\xe9\xa2\x84\xe7\xba\xa6\xe4\xbc\x9a"
                                                     "\xe8\xae\xae\xe6\x88\x90\xe5\x8a\x9f"));
        EXPECT_NE(popup.findChild<QLabel *>(QStringLiteral("label_2")), nullptr);
        EXPECT_EQ(popup.copyButton()->objectName(), QStringLiteral("pb_copycut"));
        EXPECT_EQ(popup.copyButton()->text(),
                  QString::fromUtf8("\xe5\xa4\x8d\xe5\x88\xb6\xe5\x88\xb0\xe5\x89\xaa"
                                    "\xe5\x88\x87\xe6\x9d\xbf"));
        auto *scroll = popup.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->widget(), popup.infoLabel());
        EXPECT_EQ(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // QScrollArea deletes its former content widget when another is set, so a search for the
        // old name must come back empty.
        EXPECT_EQ(popup.findChild<QWidget *>(QStringLiteral("scrollAreaWidgetContents")), nullptr)
            << "the first content widget goes when the label takes its place";
        // Width and font size follow the ratio by the same factor: 380 and 12 pixels at ratio 1,
        // 570 and 18 at 1.5. Minimum and maximum are equal, which fixes the width and makes long
        // text wrap.
        const int width = r == 1.0f ? 380 : 570;
        EXPECT_EQ(popup.infoLabel()->minimumWidth(), width);
        EXPECT_EQ(popup.infoLabel()->maximumWidth(), width);
        EXPECT_TRUE(popup.infoLabel()->styleSheet().startsWith(
            r == 1.0f ? QStringLiteral("font-size: 12px;") : QStringLiteral("font-size: 18px;")));
        EXPECT_TRUE(popup.infoLabel()->wordWrap());
    }
}

// The navigation tiles: one a row, each the entry's picture of the skin (the
// HD one at ratio 1.5) beside its title; the rows themselves carry neither.
TEST_F(MeetingPageTest, TheTilesShowTheEntriesPicturesAndTitles)
{
    build();
    const float ratio = Lomadex::displayRadio();
    // An unset skin counts as blue, the same fallback the copy popup uses without a configuration.
    QString skin = Lomadex::getAppUiStyleQss();
    if (skin.isEmpty())
        skin = QStringLiteral("blue");
    const QString folder = QStringLiteral(":/image/") + skin +
                           (ratio == 1.5f ? QStringLiteral("/imageHD/") : QStringLiteral("/"));
    // In navigation order. The schedule picture is the exception in the HD folder: its file name
    // has HD in front as well, while the others keep their plain names.
    const QStringList icons{folder + QStringLiteral("joinmeeting.png"),
                            folder + QStringLiteral("startmeeting.png"),
                            folder + (ratio == 1.5f ? QStringLiteral("HDSchedule_meeting.png")
                                                    : QStringLiteral("Schedule_meeting.png")),
                            folder + QStringLiteral("Meeting_List.png")};
    EXPECT_EQ(page->navigationIcons(), icons);
    ListWidget *list = page->navigation();
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->size(), QSize(int(260 * ratio), int(4 * 56 * ratio)));
    const QStringList titles{QStringLiteral("join meeting"), QStringLiteral("start meeting"),
                             QStringLiteral("Schedult meeting"), QStringLiteral("meet list")};
    const int side = ratio == 1.5f ? 30 : 20;
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        QListWidgetItem *item = list->listWidget()->item(row);
        // The row keeps its own text and icon empty because the tile set as its item widget lies
        // on top of it; text in both would be drawn twice.
        EXPECT_TRUE(item->text().isEmpty());
        EXPECT_TRUE(item->icon().isNull());
        CustomButton *tile = list->button(row);
        ASSERT_NE(tile, nullptr);
        // The tile from button(row) and the widget the list holds for that row have to be the same
        // object, otherwise changes to the tile would not be seen.
        EXPECT_EQ(list->listWidget()->itemWidget(item), tile);
        EXPECT_EQ(tile->textLabel()->text(), MeetingWidget::tr(titles[row].toUtf8().constData()));
        const QPixmap picture = tile->iconLabel()->pixmap(Qt::ReturnByValue);
        ASSERT_FALSE(picture.isNull()) << icons[row].toStdString();
        EXPECT_EQ(picture.size(), QSize(side, side));
        // Both images are brought to one format first, since QImage's comparison is about pixels
        // in the same representation and a picture from a file may be stored in another one.
        EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  QImage(icons[row]).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        EXPECT_EQ(tile->iconLabel()->size(), QSize(side, side));
    }
    EXPECT_EQ(list->listWidget()->currentRow(), 0);
    EXPECT_TRUE(list->listWidget()->item(0)->isSelected());
}

// Every skin has every entry's picture, at both ratios.
TEST(MeetingNavigation, EverySkinHasEveryPicture)
{
    // Works on the resource names alone, with no page. It goes through two skins with eight names
    // each, so a picture missing from one skin is found even when the tests run with the other.
    for (const char *skin : {"blue", "green"})
        for (const char *name :
             {"joinmeeting.png", "startmeeting.png", "Schedule_meeting.png", "Meeting_List.png",
              "imageHD/joinmeeting.png", "imageHD/startmeeting.png",
              "imageHD/HDSchedule_meeting.png", "imageHD/Meeting_List.png"}) {
            const QString path =
                QStringLiteral(":/image/%1/%2").arg(QLatin1String(skin), QLatin1String(name));
            const QImage picture(path);
            ASSERT_FALSE(picture.isNull()) << path.toStdString();
            // The folder tells the size: 30 x 30 for the pictures under imageHD and 20 x 20 for
            // the rest.
            const int side = QByteArray(name).startsWith("imageHD") ? 30 : 20;
            EXPECT_EQ(picture.size(), QSize(side, side)) << path.toStdString();
        }
}

// The list's form: the inner list under the name the skin selects, laid
// from top to bottom without frame, drag marks or automatic scrolling; rows
// counted from 0 as they are added.
TEST(MeetingNavigation, TheListsFormAndRows)
{
    ListWidget list;
    EXPECT_EQ(list.objectName(), QStringLiteral("ListWidget"));
    EXPECT_EQ(list.windowTitle(), QStringLiteral("HomePage"));
    // With this policy a right click arrives as a signal and opens no menu of its own.
    EXPECT_EQ(list.contextMenuPolicy(), Qt::CustomContextMenu);
    auto *row = qobject_cast<QHBoxLayout *>(list.layout());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->objectName(), QStringLiteral("horizontalLayout"));
    EXPECT_EQ(row->spacing(), 0);
    EXPECT_EQ(row->contentsMargins(), QMargins());
    QListWidget *inner = list.listWidget();
    EXPECT_EQ(inner->objectName(), QStringLiteral("listWidget"));
    EXPECT_EQ(inner->parentWidget(), &list);
    EXPECT_FALSE(inner->hasAutoScroll());
    EXPECT_FALSE(inner->showDropIndicator());
    EXPECT_EQ(inner->resizeMode(), QListView::Adjust);
    EXPECT_EQ(inner->flow(), QListView::TopToBottom);
    EXPECT_EQ(inner->spacing(), 0);
    EXPECT_EQ(inner->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(list.count(), 0);
    // addItem returns the row it has just made, so a caller can keep it as the index for button()
    // and setCurrentIndex().
    EXPECT_EQ(list.addItem(QStringLiteral(":/image/blue/joinmeeting.png"), QStringLiteral("a")), 0);
    EXPECT_EQ(list.addItem(QStringLiteral(":/image/blue/startmeeting.png"), QStringLiteral("b")),
              1);
    EXPECT_EQ(list.count(), 2);
    // Rows are 0 and 1, so 2 is the first one out of range. It gives null and not the last tile.
    EXPECT_EQ(list.button(2), nullptr);
    list.setCurrentIndex(1);
    EXPECT_EQ(inner->currentRow(), 1);
    // Current and selected are separate states in Qt. The skin draws the selected row, so setting
    // the index has to change both.
    EXPECT_TRUE(inner->item(1)->isSelected());
}

// A tile's form: its picture and title in a row with the skin's margins,
// grown by the display ratio.
TEST(MeetingNavigation, ATilesFormAndItsMarginsByRatio)
{
    CustomButton tile;
    EXPECT_EQ(tile.windowTitle(), QStringLiteral("Form"));
    auto *outer = qobject_cast<QHBoxLayout *>(tile.layout());
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->objectName(), QStringLiteral("horizontalLayout"));
    EXPECT_EQ(outer->contentsMargins(), QMargins());
    auto *body = tile.findChild<QWidget *>(QStringLiteral("widget"));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->parentWidget(), &tile);
    auto *inner = qobject_cast<QHBoxLayout *>(body->layout());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->objectName(), QStringLiteral("horizontalLayout_3"));
    QHBoxLayout *content = tile.contentLayout();
    EXPECT_EQ(content->objectName(), QStringLiteral("horizontalLayout_2"));
    // A layout added to another becomes its child, so the parent proves the nesting without a look
    // at the items.
    EXPECT_EQ(content->parent(), inner);
    ASSERT_EQ(content->count(), 3);
    EXPECT_EQ(content->itemAt(0)->widget(), tile.iconLabel());
    EXPECT_EQ(content->itemAt(1)->widget(), tile.textLabel());
    ASSERT_NE(content->itemAt(2)->spacerItem(), nullptr);
    EXPECT_EQ(tile.iconLabel()->objectName(), QStringLiteral("iconLabel"));
    EXPECT_EQ(tile.textLabel()->objectName(), QStringLiteral("textLabel"));
    EXPECT_EQ(tile.textLabel()->text(), QStringLiteral("开始会议"));
    EXPECT_EQ(tile.iconLabel()->parentWidget(), body);
    const float ratio = Lomadex::displayRadio();
    // The same truncation as in the tile: at ratio 1.5 the spacing of 11 becomes 16.5 and then 16.
    const auto s = [ratio](int v) { return int(float(v) * ratio); };
    EXPECT_EQ(content->contentsMargins(), QMargins(s(20), s(10), 0, s(10)));
    EXPECT_EQ(content->spacing(), s(11));

    // At ratio 1.5, whichever screen the test has.
    CustomButton wide;
    // On a display at 1.5 the constructor has already used that ratio, as the margins checked
    // above show, so it is set by hand only at ratio 1. Both ways lead to the same numbers: 30,
    // 15, 0, 15 and a spacing of 16.
    if (ratio == 1.0f)
        wide.setMarginByRatio(1.5f);
    EXPECT_EQ(wide.contentLayout()->contentsMargins(), QMargins(30, 15, 0, 15));
    EXPECT_EQ(wide.contentLayout()->spacing(), 16);
    wide.setText(QStringLiteral("Meeting List"));
    EXPECT_EQ(wide.textLabel()->text(), QStringLiteral("Meeting List"));
    wide.setIcon(QStringLiteral(":/image/green/Meeting_List.png"));
    // The size is that of the file, 20 x 20: a picture is taken as it is and not enlarged to the
    // tile's ratio.
    EXPECT_EQ(wide.iconLabel()->pixmap(Qt::ReturnByValue).size(), QSize(20, 20));
}

// A press on one tile and a drag over the next ones picks each tile entered,
// the way a click on it would; moving without a button held picks nothing.
TEST(MeetingNavigation, DraggingOverTheTilesPicksEachOneEntered)
{
    ListWidget list;
    // The picture is the same for the three rows, because this test is about their positions and
    // not their looks.
    for (const char *key : {"join", "start", "schedule"})
        list.addItem(QStringLiteral(":/image/blue/joinmeeting.png"), QLatin1String(key));
    // Room for three rows of 56, so that each of them is fully visible and its centre can be hit
    // without scrolling.
    list.resize(260, 3 * 56);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // itemClicked has more than one overload, so qOverload picks the one with the row number.
    QSignalSpy picked(&list, qOverload<int>(&ListWidget::itemClicked));
    QListWidget *inner = list.listWidget();
    QWidget *viewport = inner->viewport();
    const auto centre = [&](int row) { return inner->visualItemRect(inner->item(row)).center(); };
    // Builds the event by hand so that the held buttons can be chosen. A move changes no button,
    // hence NoButton in the first place, while the second value tells whether a drag is going on.
    const auto move = [&](int row, Qt::MouseButtons buttons) {
        QMouseEvent event(QEvent::MouseMove, centre(row), viewport->mapToGlobal(centre(row)),
                          Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    // Moves with no button held come first, so the empty count shows that hovering over tiles
    // picks nothing.
    move(1, Qt::NoButton);
    move(2, Qt::NoButton);
    EXPECT_EQ(picked.count(), 0);

    // The press on row 0 is not reported by itself: a click is complete only with a release on the
    // same tile. The expected rows below are therefore 1 and 2, the ones entered during the drag.
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre(0));
    move(1, Qt::LeftButton);
    move(2, Qt::LeftButton);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre(2));
    QList<int> rows;
    for (const QList<QVariant> &args : picked)
        rows << args.at(0).toInt();
    // The release on another tile than the press is no click of its own.
    EXPECT_EQ(rows, (QList<int>{1, 2}));
}

// While one number waits for its has-password answer, a click on another entry is ignored. If it
// were asked about too, an answer could be taken for the wrong number. The question on the bus
// must therefore carry the first number, 111.
TEST_F(MeetingPageTest, HistoryClicksWaitForThePendingNumber)
{
    build();
    JoinMeetingPage *join = page->joinPage();
    join->addMeetingRecord(QStringLiteral("111"), QStringLiteral("a"), QStringLiteral("t"),
                           QStringLiteral("00:00"));
    // The signal is emitted directly, so no position of the row in the list is needed. The second
    // number, 222, does not even have to be recorded.
    Q_EMIT join->historyWidget()->itemClicked(QStringLiteral("111"));
    Q_EMIT join->historyWidget()->itemClicked(QStringLiteral("222"));
    const auto asks = bus.sentTo("meeting:gethaspwd");
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(payload<slothjson::RConfHasPwdReq_t>(asks[0]).conferenceId, "111");
}

TEST_F(MeetingPageTest, CompanyDefaultsDecideTheJoinOptions)
{
    slothjson::RRtcClientConfigRsp_t company;
    // display decides whether the user sees the box at all, deflt whether it starts ticked. So 0
    // for the microphone hides the mute box, while 1 and 1 for the camera give a visible, ticked
    // one.
    company.beforeMeetingSettings.joinMeeting.micAutoEnable.display = 0;
    company.beforeMeetingSettings.joinMeeting.camaraAutoEnable.display = 1;
    company.beforeMeetingSettings.joinMeeting.camaraAutoEnable.deflt = 1;
    // Set before build(), because the page asks for the company's configuration while it is being
    // set up. The record is captured by copy, so the answer does not depend on later changes to
    // the local variable.
    bus.replies["rrazuvoda:rapp:action:CLIENTCOMPANYCONFIG_INFO"] =
        [company](const slothjson::RMessage_t &) { return json(company); };
    build();
    JoinMeetingPage *join = page->joinPage();
    EXPECT_TRUE(join->muteCheckBox()->isHidden());
    EXPECT_FALSE(join->closeCameraCheckBox()->isHidden());
    EXPECT_TRUE(join->closeCameraCheckBox()->isChecked());
}

// Milliseconds are cut down to whole seconds, so 59999 is still 59 seconds. 3723000 is 3723
// seconds, or 1 hour, 2 minutes and 3 seconds. Hours do not wrap at a day: 90061000 gives
// 25:01:01. A negative length counts as zero.
TEST(MeetingText, DurationsCountHoursBeyondADay)
{
    const struct
    {
        qint64 ms;
        const char *text;
    } cases[] = {{0, "00:00:00"},        {59999, "00:00:59"},    {3723000, "01:02:03"},
                 {86399000, "23:59:59"}, {86400000, "24:00:00"}, {90061000, "25:01:01"},
                 {-5, "00:00:00"}};
    for (const auto &c : cases)
        EXPECT_EQ(formatDuration(c.ms), QLatin1String(c.text)) << c.ms;
}

// The name is built from the address without its scheme and path, with the user id added.
// Characters outside letters, digits, dots and dashes become an underscore, so "[::1]:8443" turns
// into "___1__8443". An empty address gives "local", and so does one that has just ".." before its
// first slash.
TEST(MeetingText, HistoryDatabaseNamesAreSafeAndKeepServersApart)
{
    // The first two cases differ in the port alone and still get different names, so two services
    // on one machine keep separate histories.
    const struct
    {
        const char *address;
        int suid;
        const char *name;
    } cases[] = {
        {"https://10.0.0.1:8443", 7, "10.0.0.1_8443_7"},
        {"https://10.0.0.1:9443", 7, "10.0.0.1_9443_7"},
        {"meet.example.com:443/api/v1", 12, "meet.example.com_443_12"},
        {"[::1]:8443", 3, "___1__8443_3"},
        {"../../etc/passwd", 1, "local_1"},
        {"a b;rm -rf:80", 2, "a_b_rm_-rf_80_2"},
        {"", 0, "local_0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(historyDatabaseName(QLatin1String(c.address), c.suid), QLatin1String(c.name))
            << c.address;
}

// Splits at the @. "1@2@3" shows that just the first two pieces count and the third is dropped.
TEST(MeetingText, MeetingIdsSplitAtTheAt)
{
    const struct
    {
        const char *name, *conf, *company;
    } cases[] = {{"123", "123", "keep"},
                 {"123@acme", "123", "acme"},
                 {"123@", "123", ""},
                 {"1@2@3", "1", "2"},
                 {"@x", "", "x"}};
    for (const auto &c : cases) {
        // Both outputs start with a value of their own, so the test can tell "set to empty" from
        // "not touched": without an @ the company keeps what the caller had put there, while
        // "123@" empties it.
        std::string conf = "old";
        std::string company = "keep";
        parse_conf_name(c.name, conf, company);
        EXPECT_EQ(conf, c.conf) << c.name;
        EXPECT_EQ(company, c.company) << c.name;
    }
}

// The groups are counted from the right, so a shorter group can stand only in front: 12345 becomes
// 1-2345. Four digits or fewer get no dash, and an empty number stays empty.
TEST(MeetingText, NumbersGroupByFourFromTheRight)
{
    const struct
    {
        const char *in, *out;
    } cases[] = {{"", ""},
                 {"1234", "1234"},
                 {"12345", "1-2345"},
                 {"12345678", "1234-5678"},
                 {"123456789012", "1234-5678-9012"}};
    for (const auto &c : cases)
        EXPECT_EQ(groupMeetingNumber(QLatin1String(c.in)), QLatin1String(c.out)) << c.in;
    // The filter keeps ASCII letters, digits and the @. The dash, the blank and the accented
    // letter are dropped, the last one although it is a letter too.
    EXPECT_EQ(filterMeetingNumber(QStringLiteral("a-1 b@2\u00e9")), QStringLiteral("a1b@2"));
}

TEST_F(MeetingPageTest, HistoryIsStoredPerServerAndSurvivesTheNextStart)
{
    // Same user id, other server: a difference in the files can then come only from the address.
    slothjson::RRtcLoginUserData_t other = login;
    other.serveraddress = "https://other.test:9443";
    // The fixture removes the file of its own login and knows nothing of this second one, so the
    // test cleans up before and after by itself.
    QFile::remove(historyFile(other));
    build();
    MeetingHistoryWidget *history = page->joinPage()->historyWidget();
    EXPECT_EQ(history->databasePath(), historyFile(login));
    page->joinPage()->addMeetingRecord(QStringLiteral("1001"), QStringLiteral("First server"),
                                       QStringLiteral("2026.12.19 09:00:00"),
                                       QStringLiteral("00:00"));
    // The duration is completed afterwards, as happens at the end of a meeting, and the value read
    // back further down shows that the change reached the file and not just the list on screen.
    EXPECT_TRUE(page->joinPage()->updateMeetingRecord(
        QStringLiteral("1001"), QStringLiteral("First server"),
        QStringLiteral("2026.12.19 09:00:00"), QStringLiteral("01:05:30")));

    // The same user on another server sees none of it.
    const slothjson::RRtcLoginUserData_t first = login;
    // The fixture's reply to the login question reads this member each time it is asked, so
    // changing it is enough to make the next updateWidget() find another server.
    login = other;
    page->updateWidget();
    EXPECT_EQ(history->databasePath(), historyFile(other));
    EXPECT_TRUE(history->records().isEmpty());
    page->joinPage()->addMeetingRecord(QStringLiteral("2002"), QStringLiteral("Second server"),
                                       QStringLiteral("2026.12.19 10:00:00"),
                                       QStringLiteral("00:00"));

    // A new start on the first server reads its records back.
    login = first;
    // Builds a new host, which stands for a new start of the program: its records can come only
    // from the file.
    build();
    const auto records = page->joinPage()->historyWidget()->records();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].confId, QStringLiteral("1001"));
    EXPECT_EQ(records[0].duration, QStringLiteral("01:05:30"));
    // The page goes before its file is removed, so that the database is no longer in use, the same
    // order as in the fixture's destructor. login is back to the first server by now, so the
    // destructor then removes the other file.
    page.reset();
    QFile::remove(historyFile(other));
}

// Number 1 is recorded, then 2, then 1 again. The third call replaces the first entry and moves it
// to the top, which leaves two records in the order 1, 2, with the newer name on the first.
TEST_F(MeetingPageTest, HistoryKeepsOneEntryPerNumberNewestFirst)
{
    build();
    JoinMeetingPage *join = page->joinPage();
    join->addMeetingRecord(QStringLiteral("1"), QStringLiteral("a"),
                           QStringLiteral("2026.12.19 08:00:00"), QStringLiteral("00:00"));
    join->addMeetingRecord(QStringLiteral("2"), QStringLiteral("b"),
                           QStringLiteral("2026.12.19 09:00:00"), QStringLiteral("00:00"));
    join->addMeetingRecord(QStringLiteral("1"), QStringLiteral("a again"),
                           QStringLiteral("2026.12.19 10:00:00"), QStringLiteral("00:00"));
    // The last record still has the placeholder duration, so the timer that follows a running
    // meeting is active.
    EXPECT_TRUE(join->historyWidget()->durationTimerRuns());
    auto records = join->historyWidget()->records();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].name, QStringLiteral("a again"));
    EXPECT_EQ(records[1].name, QStringLiteral("b"));
    // Emptied and reloaded from the file, as each page update does.
    const QString path = join->historyWidget()->databasePath();
    // With false the records leave the screen but stay in the file, which is why initDB on the
    // same path can bring them back.
    join->clearHistory(false);
    EXPECT_TRUE(join->historyWidget()->records().isEmpty());
    join->initDB(path);
    records = join->historyWidget()->records();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].confId, QStringLiteral("1"));
    // A number never recorded changes nothing and is not an error.
    EXPECT_TRUE(join->updateMeetingRecord(QStringLiteral("9"), QString(), QString(), QString()));
    EXPECT_EQ(join->historyWidget()->records().size(), 2);
}

// The history's scroll bar stays out of the way until the pointer is over
// the list, and goes again when it leaves.
TEST(MeetingText, TheHistoryScrollBarShowsWhileThePointerIsOverTheList)
{
    // Made without a page or a database. The list exists from the start, even if it is empty.
    MeetingHistoryWidget history;
    QListWidget *list = history.list();
    struct Step
    {
        QEvent::Type event;
        Qt::ScrollBarPolicy policy;
    };
    // The steps build on each other: the first looks at the state after construction without
    // sending an event, the second shows the bar and the third has to take it away again.
    const Step steps[] = {
        {QEvent::None, Qt::ScrollBarAlwaysOff},
        {QEvent::Enter, Qt::ScrollBarAsNeeded},
        {QEvent::Leave, Qt::ScrollBarAlwaysOff},
    };
    for (const Step &s : steps) {
        if (s.event != QEvent::None) {
            QEvent event(s.event);
            QCoreApplication::sendEvent(list, &event);
        }
        EXPECT_EQ(list->verticalScrollBarPolicy(), s.policy) << int(s.event);
    }
}

// Seconds are rounded up to a full minute: 00:05:01 reads as 6 minutes. The hour is left out when
// it is zero, and it may exceed a day, as 26 does. The short form "00:00" of a record still
// without a duration reads as 0 minutes.
TEST(MeetingText, HistoryDurationsReadAsHoursAndMinutes)
{
    const struct
    {
        const char *stored, *shown;
    } cases[] = {{"00:00", "Duration: 0Minute"},
                 {"00:00:00", "Duration: 0Minute"},
                 {"00:05:00", "Duration: 5Minute"},
                 {"00:05:01", "Duration: 6Minute"},
                 {"01:05:30", "Duration: 1hour6Minute"},
                 {"26:00:00", "Duration: 26hour0Minute"},
                 // A part minute that rounds up to a full hour counts as that hour.
                 {"00:59:30", "Duration: 1hour0Minute"},
                 {"01:59:01", "Duration: 2hour0Minute"},
                 {"00:59:00", "Duration: 59Minute"}};
    for (const auto &c : cases)
        EXPECT_EQ(MeetingHistoryWidget::durationText(QLatin1String(c.stored)),
                  QLatin1String(c.shown))
            << c.stored;
}

namespace {

// The schedule page as the schedule entry opens it, for "now".
ScheduleMeeting *openSchedule(MeetingWidget &page)
{
    // The entry exists only when scheduling was loaded, as it is with build()'s defaults. Calling
    // this again clicks the entry again, which fills an untouched form with fresh defaults.
    const int row = page.navigationKeys().indexOf(QStringLiteral("Schedult meeting"));
    page.slot_listWidgetItemClicked(row);
    return page.schedulePage();
}

} // namespace

TEST_F(MeetingPageTest, AScheduledMeetingIsSentAndTheListShowsItAfterTheAnswer)
{
    // The name has to be known before the form opens, because the suggested subject is made from
    // it. The reply is therefore in place before build().
    slothjson::RPersonalInfo_t me;
    me.nickname = "Alice";
    bus.replies["rrazuvoda:rapp:action:personalinfo"] = [me](const slothjson::RMessage_t &) {
        return json(me);
    };
    build();
    ScheduleMeeting *form = openSchedule(*page);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(page->pageStack()->currentWidget(), form);
    EXPECT_EQ(form->subject(), QStringLiteral("Alicemeeting"));
    EXPECT_FALSE(form->hasUnsavedChanges()) << "the defaults are not a change";
    EXPECT_EQ(form->durationHours(), 2);

    form->subjectEdit()->setText(QStringLiteral("Roadmap <review>"));
    // Tomorrow, so that 15:30 lies in the future whatever the time of day the test runs at.
    const QDateTime start = QDateTime::currentDateTime().addDays(1);
    form->setStartDate(start.date());
    form->setStartTime(QStringLiteral("15:30"));
    form->setDuration(1, 45);
    // The password counts only with its box ticked, so the box is set before the text.
    form->passwordCheck()->setChecked(true);
    form->passwordEdit()->setText(QStringLiteral("4321"));
    QTest::mouseClick(form->commitButton(), Qt::LeftButton);
    const auto creates = bus.sentTo("conferences:meetlist:id");
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_EQ(creates[0].header.action, 0);
    EXPECT_EQ(creates[0].header.to, "razuvoda");
    // The message wraps the meeting in an object under the key "data". That part is cut out and
    // written as JSON again, so that it can be read into the same record type the form filled.
    const QJsonObject request =
        QJsonDocument::fromJson(QByteArray::fromStdString(creates[0].data)).object();
    slothjson::PelmarkListDetial_t sent;
    ASSERT_TRUE(slothjson::load_from_string(
        QJsonDocument(request.value(QStringLiteral("data")).toObject()).toJson().toStdString(),
        sent));
    // The name goes percent-encoded; the service keeps it readable.
    EXPECT_EQ(sent.meetlist.meetoption.confName, "Roadmap%20%3Creview%3E");
    EXPECT_EQ(sent.meetlist.meetoption.confPwd, "4321");
    const QString day = start.date().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(sent.meetlist.meetingtime.starttime,
              (day + QStringLiteral(" 15:30:00")).toStdString());
    // The service gets an end time and no length: 15:30 plus 1 hour 45 minutes is 17:15.
    EXPECT_EQ(sent.meetlist.meetingtime.endTime, (day + QStringLiteral(" 17:15:00")).toStdString());

    slothjson::RSandripMeetListResponse_t answer;
    answer.result.code = "200";
    answer.confid = "c-new";
    // Action 0 marks this as the answer to a create. The list page does not exist yet at this
    // moment; the answer makes it, selects its row and switches to it.
    bus.push("conferences:meetlist:id", json(answer), "app", 0);
    ASSERT_NE(page->listPage(), nullptr);
    EXPECT_EQ(page->pageStack()->currentWidget(), page->listPage());
    EXPECT_EQ(page->navigation()->listWidget()->currentRow(), 3);
    EXPECT_EQ(page->currentPageKey(), QStringLiteral("meet list"));
    EXPECT_EQ(page->listPage()->currentTab(), 1) << "the meetings the user arranged";
    EXPECT_EQ(page->tipDialog()->tipMessage(), QStringLiteral("create sucessed"));
    EXPECT_TRUE(form->subject().isEmpty()) << "the form starts over";
    EXPECT_GE(bus.sentTo("conferences:meetlist:meets").size(), 1u) << "the list is fetched";

    // A refusal shows the service's own words. The record is used again, so code and text are both
    // replaced.
    answer.result.code = "400";
    answer.result.des = "Too many meetings";
    bus.push("conferences:meetlist:id", json(answer), "app", 0);
    EXPECT_EQ(page->tipDialog()->tipMessage(), QStringLiteral("Too many meetings"));
}

// commit() takes the current time as an argument, so the cases can use fixed dates and do not
// depend on the day the test runs.
TEST_F(MeetingPageTest, ScheduleTimeRules)
{
    build();
    ScheduleMeeting *form = openSchedule(*page);
    const QDateTime now(QDate(2026, 12, 19), QTime(12, 0));
    struct Case
    {
        const char *what;
        QDate date;
        QTime time;
        int hours, minutes;
        bool accepted;
        const char *tip;
        const char *end;
    };
    // The start must lie after now, and equal to now is refused as well; a length of zero is
    // refused with its own text. Ends run over midnight: 23:00 plus 3:30 is 02:30 the next day. A
    // start of 00:00 today means five minutes from now: 12:05 plus one hour is 13:05.
    const Case cases[] = {
        {"an hour ago", QDate(2026, 12, 19), QTime(11, 0), 1, 0, false,
         "The meeting should not start later than the current time", ""},
        {"right now", QDate(2026, 12, 19), QTime(12, 0), 1, 0, false,
         "The meeting should not start later than the current time", ""},
        {"no length", QDate(2026, 12, 19), QTime(13, 0), 0, 0, false,
         "The start time must be earlier than the end time", ""},
        {"later today", QDate(2026, 12, 19), QTime(13, 0), 2, 0, true, "", "2026-12-19 15:00:00"},
        {"across midnight", QDate(2026, 12, 19), QTime(23, 0), 3, 30, true, "",
         "2026-12-20 02:30:00"},
        {"the longest", QDate(2026, 12, 20), QTime(9, 0), 23, 55, true, "", "2026-12-21 08:55:00"},
        {"midnight means soon", QDate(2026, 12, 19), QTime(0, 0), 1, 0, true, "",
         "2026-12-19 13:05:00"},
    };
    for (const Case &c : cases) {
        // The cases share one form and one bus, so the messages are dropped and each field is set
        // again before each commit.
        bus.sent.clear();
        form->subjectEdit()->setText(QStringLiteral("Rules"));
        form->setStartDate(c.date);
        form->setStartTime(c.time.toString(QStringLiteral("HH:mm")));
        form->setDuration(c.hours, c.minutes);
        EXPECT_EQ(form->commit(now), c.accepted) << c.what;
        const auto creates = bus.sentTo("conferences:meetlist:id");
        if (c.accepted) {
            ASSERT_EQ(creates.size(), 1u) << c.what;
            // Looks for the finished end time in the raw message. The leading quote and key make
            // sure that it is the end and not the start that matches.
            EXPECT_NE(creates[0].data.find(std::string("\"endTime\":\"") + c.end + "\""),
                      std::string::npos)
                << c.what << ": " << creates[0].data;
        } else {
            EXPECT_TRUE(creates.empty()) << c.what;
            ASSERT_NE(form->tipDialog(), nullptr);
            EXPECT_EQ(form->tipDialog()->tipMessage(), QLatin1String(c.tip)) << c.what;
        }
    }
    // The check can be switched off (as for an edited meeting).
    form->setStartTimeCheck(false);
    form->setStartDate(QDate(2026, 12, 1));
    form->setStartTime(QStringLiteral("09:00"));
    form->setDuration(1, 0);
    EXPECT_TRUE(form->commit(now));
}

// A typed subject makes the form count as changed, so a click on another entry does not leave at
// once. The page stays, a prompt asks, and the answer decides. Both answers are tried in turn.
TEST_F(MeetingPageTest, LeavingAnUnsavedScheduleAsksFirst)
{
    build();
    ScheduleMeeting *form = openSchedule(*page);
    form->subjectEdit()->setText(QStringLiteral("Half typed"));
    EXPECT_TRUE(form->hasUnsavedChanges());
    clickEntry("join meeting");
    EXPECT_EQ(page->pageStack()->currentWidget(), form) << "kept until the user answers";
    // The prompt is a child of the form, which is how a test finds it. It is the same object for
    // the second leave below, so the pointer can be used again.
    auto *box = form->findChild<Pelmark::DeleteMeetWidget *>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    QTest::mouseClick(box->cancelButton(), Qt::LeftButton);
    // Row 2 is the schedule entry. After a cancel the navigation has to point at the page that is
    // still open and not at the entry the user clicked.
    EXPECT_EQ(page->navigation()->listWidget()->currentRow(), 2);
    EXPECT_EQ(page->pageStack()->currentWidget(), form);

    clickEntry("join meeting");
    QTest::mouseClick(box->confirmButton(), Qt::LeftButton);
    EXPECT_EQ(page->pageStack()->currentWidget(), page->joinPage());
    EXPECT_EQ(page->currentPageKey(), QStringLiteral("join meeting"));
    EXPECT_TRUE(form->subject().isEmpty()) << "the form was reset";
}

TEST_F(MeetingPageTest, LeavingAScheduleWithChosenMembersAsksFirst)
{
    build();
    const struct
    {
        const char *what;
        // A pointer to the host's slot, so that participants and rooms run through the same steps.
        // They arrive in the same record type and differ only in the slot that takes them.
        void (MeetingWidget::*choose)(const slothjson::RParticipants_t &);
    } cases[] = {
        {"a participant", &MeetingWidget::slot_participantSub},
        {"a room", &MeetingWidget::slot_locationSub},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScheduleMeeting *form = openSchedule(*page);
        ASSERT_NE(form, nullptr);
        // Guards the starting point: the second case uses the form the first one left behind, and
        // a leftover change there would make the prompt appear for the wrong reason.
        ASSERT_FALSE(form->hasUnsavedChanges());
        slothjson::RParticipant_t person;
        person.id = 42;
        person.nickName = "Bob";
        slothjson::RParticipants_t chosen;
        chosen.participants.push_back(person);
        (page.get()->*c.choose)(chosen);
        clickEntry("join meeting");
        EXPECT_EQ(page->pageStack()->currentWidget(), form) << "kept until the user answers";
        auto *box = form->findChild<Pelmark::DeleteMeetWidget *>();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible());
        QTest::mouseClick(box->confirmButton(), Qt::LeftButton);
        EXPECT_EQ(page->pageStack()->currentWidget(), page->joinPage());

        // The members went with the confirmed leave: the emptied form is
        // left without a question.
        openSchedule(*page);
        clickEntry("join meeting");
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(page->pageStack()->currentWidget(), page->joinPage());
    }
}

// A box the user unticked for one meeting is not carried into the next: once
// the form starts over (the leave confirmed, or the meeting created) the
// notice types are the service's defaults again.
TEST_F(MeetingPageTest, TheNoticeTypesStartOverWithTheForm)
{
    struct Case
    {
        const char *how;
        // Chooses between the two ways in which the form starts over: true commits the meeting and
        // plays the service's yes, false leaves the page and confirms the prompt.
        bool create;
    };
    const Case cases[] = {{"leaving confirmed", false}, {"created", true}};
    for (const Case &c : cases) {
        build();
        ScheduleMeeting *form = openSchedule(*page);
        ASSERT_NE(form, nullptr) << c.how;
        // The boxes for the notice types are made from this dictionary. One entry gives one box,
        // and isDefault 1 ticks it. The boxes do not exist before the message arrives.
        bus.push("rrazuvoda:dictionary:dictionarys",
                 R"({"dictionaryinfo":[{"syncName":"SMS","sourceType":1,"dataStatus":1,)"
                 R"("isDisplay":1,"isDefault":1}]})",
                 "razuvoda");
        ASSERT_EQ(form->noticeGroup()->buttons().size(), 1) << c.how;
        // The types are written with a comma in front, so a single ticked box of type 1 gives
        // ",1". With the box unticked the text is empty.
        EXPECT_EQ(form->getNoticeTypes(), QStringLiteral(",1")) << c.how;
        form->noticeGroup()->buttons()[0]->click();
        ASSERT_EQ(form->getNoticeTypes(), QString()) << c.how;
        form->subjectEdit()->setText(QStringLiteral("Weekly"));
        if (c.create) {
            // Committing needs a start in the future, so the create case has to set one; the case
            // that leaves does not get that far.
            form->setStartDate(QDate::currentDate().addDays(1));
            form->setStartTime(QStringLiteral("10:00"));
            QTest::mouseClick(form->commitButton(), Qt::LeftButton);
            ASSERT_EQ(bus.sentTo("conferences:meetlist:id").size(), 1u) << c.how;
            slothjson::RSandripMeetListResponse_t answer;
            answer.result.code = "200";
            bus.push("conferences:meetlist:id", json(answer), "app", 0);
        } else {
            clickEntry("join meeting");
            auto *box = form->findChild<Pelmark::DeleteMeetWidget *>();
            ASSERT_NE(box, nullptr) << c.how;
            QTest::mouseClick(box->confirmButton(), Qt::LeftButton);
        }
        ASSERT_TRUE(form->subject().isEmpty()) << c.how << ": the form was reset";
        // Opened again before the box is looked at, because the user would see the form in this
        // state at the next meeting.
        openSchedule(*page);
        ASSERT_EQ(form->noticeGroup()->buttons().size(), 1) << c.how;
        EXPECT_TRUE(form->noticeGroup()->buttons()[0]->isChecked()) << c.how;
        EXPECT_EQ(form->getNoticeTypes(), QStringLiteral(",1")) << c.how;
        // The bus outlives the page, so the messages are dropped to let the next case count its
        // own.
        bus.sent.clear();
    }
}

TEST_F(MeetingPageTest, TheInvitationFromTheTemplateGoesOnTheClipboard)
{
    build();
    clickEntry("meet list");
    MeetListWidget *list = page->listPage();
    slothjson::PelmarkListDetial_t detail;
    // The name is stored percent-encoded and has to be readable in the invitation, where it
    // appears as "Design review". The start time has no seconds here and gets ":00" when it is
    // filled in.
    detail.meetlist.meetoption.confName = "Design%20review";
    detail.meetlist.meetoption.thirdConfId = "88886666";
    detail.meetlist.meetoption.confPwd = "9911";
    detail.meetlist.meetoption.chairmanName = "Bob";
    detail.meetlist.meetingtime.starttime = "2026-12-20 10:00";
    list->showMeetDetail(detail);
    QTest::mouseClick(list->detailShareButton(), Qt::LeftButton);
    const auto asks = bus.sentTo("meeting:infoshare");
    ASSERT_EQ(asks.size(), 1u);
    // The request for the template names the meeting by the number people type, not by its confId.
    EXPECT_NE(asks[0].data.find("\"thirdConfId\":\"88886666\""), std::string::npos);

    // A known text beforehand, so that a clipboard left unchanged cannot pass for a copied
    // invitation.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // The placeholders are replaced by the values of the shown meeting. {companyID} is not among
    // the known ones and is left standing as it is.
    bus.push("meeting:infoshare",
             "{chairman} invites you to {subject} at {startTime}. Number {thirdConfId}, password "
             "{confPwd}, {companyID}");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Bob invites you to Design review at 2026-12-20 10:00:00. Number "
                             "88886666, password 9911, {companyID}"));
    EXPECT_EQ(linkNotices, QStringList{QStringLiteral("Share link copied")});
}

TEST_F(MeetingPageTest, WithoutATemplateTheLinkIsBuiltFromTheServiceAddress)
{
    struct Case
    {
        // addr is the service's address and proxy a second one that matters only when type is 1.
        const char *what, *addr, *proxy;
        int type;
        bool copied;
        const char *text;
    };
    // Type 0 uses the one address and the bare number. Type 1 needs both addresses and adds the
    // company after an @ in the number. An IPv6 host gets brackets. Without an address, with one
    // that is no web address, or with the second one missing under type 1, nothing is copied.
    const Case cases[] = {
        {"one link", "https://meet.example.com:8443", "", 0, true,
         "Click the link to join the meeting\n"
         "https://meet.example.com:8443/portal/static/pages/DUdizivev.html?id=88886666&pwd=9911"},
        {"IPv6 host", "https://fd00::5", "", 0, true,
         "Click the link to join the meeting\n"
         "https://[fd00::5]/portal/static/pages/DUdizivev.html?id=88886666&pwd=9911"},
        {"intranet and proxy", "http://10.1.1.1", "https://proxy.example.com", 1, true,
         "Click the link to join the meeting\n"
         "Intranet membership address http://10.1.1.1/portal/static/pages/DUdizivev.html?id="
         "88886666@acme&pwd=9911\n"
         "Agent enrollment address https://proxy.example.com/portal/static/pages/"
         "DUdizivev.html?id=88886666@acme&pwd=9911"},
        {"no address", "", "", 0, false, ""},
        {"not a web address", "javascript:alert(1)", "", 0, false, ""},
        {"proxy missing", "http://10.1.1.1", "", 1, false, ""},
    };
    for (const Case &c : cases) {
        build();
        clickEntry("meet list");
        MeetListWidget *list = page->listPage();
        slothjson::RSandripDoamins_t domains;
        domains.addr = c.addr;
        domains.proxyaddr = c.proxy;
        domains.companyid = "acme";
        domains.isusedcompanyid = c.type;
        // Replaced for each case before the share starts; the page asks for the addresses while it
        // handles the template, so it sees the values of this case.
        bus.replies["rrazuvoda:rapp:action:domaininfo"] = [domains](const slothjson::RMessage_t &) {
            return json(domains);
        };
        page->slot_ShareAddressShow(QStringLiteral("88886666"), QStringLiteral("9911"));
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
        // An answer without a placeholder counts as no template, and that is what leads to the
        // link being built.
        bus.push("meeting:infoshare", "no placeholders here");
        if (c.copied) {
            EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.text)) << c.what;
            ASSERT_FALSE(linkNotices.isEmpty()) << c.what;
            // takeLast also empties the list of notices, so that the cases in which nothing is
            // copied can check that it is still empty.
            EXPECT_EQ(linkNotices.takeLast(), QStringLiteral("Share link copied"));
        } else {
            ASSERT_NE(list->tipDialog(), nullptr) << c.what;
            EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("untouched")) << c.what;
            EXPECT_TRUE(linkNotices.isEmpty()) << c.what;
            EXPECT_EQ(list->tipDialog()->level(), 2);
        }
    }
}

// Plays three answers to the request for a detail: a meeting, a refusal with a text and something
// that is no JSON. The first opens the detail; the other two lead to a notice.
TEST_F(MeetingPageTest, TheDetailAnswerShowsTheMeetingOrSaysWhy)
{
    build();
    clickEntry("meet list");
    MeetListWidget *list = page->listPage();
    slothjson::PelmarkListDetial_t detail;
    detail.meetlist.meetoption.confName = "Board <meeting>";
    detail.meetlist.meetoption.thirdConfId = "12341234";
    detail.meetlist.meetoption.meetingOwner = 2;
    // The detail sits under "data" beside a "result" with the code, so the record's JSON is put
    // into that frame by hand.
    const QString answer = QStringLiteral("{\"result\":{\"code\":\"200\"},\"data\":%1}")
                               .arg(QString::fromStdString(json(detail)));
    bus.push("conferences:meetlist:id:detial", answer.toStdString(), "app", 0);
    EXPECT_EQ(list->currentView(), MeetListWidget::DetailView);
    EXPECT_EQ(list->currentMeetDetail().meetlist.meetoption.confName, "Board <meeting>");
    EXPECT_FALSE(list->detailDeleteButton()->isVisibleTo(list)) << "not the user's own meeting";

    bus.push("conferences:meetlist:id:detial",
             "{\"result\":{\"code\":\"404\",\"des\":\"Meeting not found\"}}", "app", 0);
    // A refusal must not leave the user on the detail or the waiting view, so the page goes back
    // to the first tab.
    EXPECT_EQ(list->currentView(), MeetListWidget::FirstTab);
    EXPECT_EQ(page->tipDialog()->tipMessage(), QStringLiteral("Meeting not found"));
    bus.push("conferences:meetlist:id:detial", "not json", "app", 0);
    EXPECT_EQ(page->tipDialog()->tipMessage(), QStringLiteral("Get Meet detial failed"));
}

TEST_F(MeetingPageTest, ASearchHitOpensThatMeeting)
{
    build();
    // Hits from other groups reach the page as well. For them it does nothing at all and does not
    // even make its list page.
    bus.push("homepage:searchitemclicked", "{\"group\":\"contacts\",\"uniqueid\":\"u1\"}");
    EXPECT_EQ(page->listPage(), nullptr) << "not a meeting";
    // The list page does not exist yet, so this one message has to make it, select its row and ask
    // for the detail. The uniqueid of the hit is used as the confId.
    bus.push("homepage:searchitemclicked", "{\"group\":\"meetinginfo\",\"uniqueid\":\"c77\"}");
    ASSERT_NE(page->listPage(), nullptr);
    EXPECT_EQ(page->pageStack()->currentWidget(), page->listPage());
    EXPECT_EQ(page->navigation()->listWidget()->currentRow(), 3);
    EXPECT_EQ(page->currentPageKey(), QStringLiteral("meet list"));
    const auto reads = bus.sentTo("conferences:meetlist:id:detial");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_NE(reads[0].data.find("\"confId\":\"c77\""), std::string::npos);
}

// The network state arrives with action 1. Code 0 switches both buttons off and leaves the page
// open, and code 100 switches them on again and ends the meeting with a quit message. The two
// pages must change together, since either button starts a meeting.
TEST_F(MeetingPageTest, ABadNetworkDisablesJoiningAndStartingUntilItRecovers)
{
    build();
    // The start page has to exist to have its button checked; the join page was made by build().
    clickEntry("start meeting");
    slothjson::RMessageResult_t result;
    result.code = 0;
    result.des = "bad";
    bus.push("conferences:id:badnet", json(result), "app", 1);
    EXPECT_FALSE(page->startPage()->startButton()->isEnabled());
    EXPECT_FALSE(page->joinPage()->inputLineEdit()->okButton()->isEnabled());
    EXPECT_TRUE(bus.sentTo("meeting:quitmeeting").empty());
    EXPECT_EQ(page->pageStack()->currentWidget(), page->startPage()) << "the user stays";
    bus.push("conferences:id:badnet", json(result), "app", 0);
    EXPECT_FALSE(page->startPage()->startButton()->isEnabled()) << "only action 1 counts";

    result.code = 100;
    result.des = "showhomepage";
    bus.push("conferences:id:badnet", json(result), "app", 1);
    EXPECT_TRUE(page->startPage()->startButton()->isEnabled());
    EXPECT_TRUE(page->joinPage()->inputLineEdit()->okButton()->isEnabled());
    EXPECT_EQ(bus.sentTo("meeting:quitmeeting").size(), 1u);
}

// An edit runs through the same form as a new meeting, but in the list's own copy of it. The test
// fills it from a detail, changes name and start, and compares what is sent with what has to stay
// the same.
TEST_F(MeetingPageTest, EditingAMeetingSendsItChangedAndKeepsItsNumber)
{
    build();
    clickEntry("meet list");
    MeetListWidget *list = page->listPage();
    slothjson::PelmarkListDetial_t detail;
    detail.meetlist.meetoption.confName = "Planning";
    detail.meetlist.meetoption.confId = "c9";
    detail.meetlist.meetoption.thirdConfId = "99990000";
    detail.meetlist.meetoption.meetingOwner = 1;
    // Two days ahead, so that neither the old start nor the changed one can lie in the past.
    const QDateTime start = QDateTime::currentDateTime().addDays(2);
    const QString day = start.date().toString(QStringLiteral("yyyy-MM-dd"));
    detail.meetlist.meetingtime.starttime = (day + QStringLiteral(" 09:00:00")).toStdString();
    detail.meetlist.meetingtime.endTime = (day + QStringLiteral(" 10:30:00")).toStdString();
    list->showMeetDetail(detail);
    QTest::mouseClick(list->detailEditButton(), Qt::LeftButton);
    EXPECT_EQ(list->currentView(), MeetListWidget::EditView);
    ScheduleMeeting *form = list->editWidget();
    EXPECT_EQ(form->subject(), QStringLiteral("Planning"));
    // The form holds a length and not an end: 09:00 to 10:30 becomes 1 hour and 30 minutes.
    EXPECT_EQ(form->durationHours(), 1);
    EXPECT_EQ(form->durationMinutes(), 30);
    // Filling the form from the meeting is not a change by the user. Otherwise each edit would end
    // in a question.
    EXPECT_FALSE(form->hasUnsavedChanges());

    // Leaving with a change asks first.
    form->subjectEdit()->setText(QStringLiteral("Planning, moved"));
    EXPECT_TRUE(list->isEditUnsaved());
    clickEntry("join meeting");
    EXPECT_EQ(page->pageStack()->currentWidget(), list);
    auto *box = form->findChild<Pelmark::DeleteMeetWidget *>();
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(page->navigation()->listWidget()->currentRow(), 3);
    EXPECT_EQ(list->currentView(), MeetListWidget::EditView);

    // Only the start is moved. The length stays at 1:30, so the end moves along from 10:30 to
    // 12:30, as checked in the sent record.
    form->setStartTime(QStringLiteral("11:00"));
    QTest::mouseClick(form->commitButton(), Qt::LeftButton);
    const auto updates = bus.sentTo("conferences:meetlist:id");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].header.action, 1);
    const QJsonObject request =
        QJsonDocument::fromJson(QByteArray::fromStdString(updates[0].data)).object();
    slothjson::PelmarkListDetial_t sent;
    ASSERT_TRUE(slothjson::load_from_string(
        QJsonDocument(request.value(QStringLiteral("data")).toObject()).toJson().toStdString(),
        sent));
    // The ids come from the opened detail and have to travel with the change; without them the
    // service could not tell which meeting is meant.
    EXPECT_EQ(sent.meetlist.meetoption.confId, "c9") << "the same meeting";
    EXPECT_EQ(sent.meetlist.meetoption.thirdConfId, "99990000");
    // The name is percent-encoded like that of a new meeting: the comma becomes %2C and the blank
    // %20.
    EXPECT_EQ(sent.meetlist.meetoption.confName, "Planning%2C%20moved");
    EXPECT_EQ(sent.meetlist.meetingtime.starttime,
              (day + QStringLiteral(" 11:00:00")).toStdString());
    EXPECT_EQ(sent.meetlist.meetingtime.endTime, (day + QStringLiteral(" 12:30:00")).toStdString());

    bus.sent.clear();
    slothjson::RSandripMeetListResponse_t answer;
    answer.result.code = "200";
    bus.push("conferences:meetlist:id", json(answer), "app", 1);
    EXPECT_EQ(page->tipDialog()->tipMessage(), QStringLiteral("update sucess"));
    EXPECT_EQ(bus.sentTo("conferences:meetlist:meets").size(), 1u);
    // After a successful update the list and the open detail are both fetched again, so what is
    // shown comes from the service and not from the form.
    ASSERT_EQ(bus.sentTo("conferences:meetlist:id:detial").size(), 1u);
    EXPECT_NE(bus.sentTo("conferences:meetlist:id:detial")[0].data.find("\"confId\":\"c9\""),
              std::string::npos);
}

// The settings link and a language change leave their lines in the debug
// log; the settings link asks the application for its settings.
TEST_F(MeetingPageTest, TheSettingsLinkAndALanguageChangeAreLogged)
{
    build();
    // Begins after build(), so lines written during the setup cannot satisfy the checks below.
    testsupport::QtMessageCapture log;
    page->slot_systemgeosettingclicked(false);
    EXPECT_TRUE(log.contains(QStringLiteral("nihao.systemclicked.")));
    const auto asked = bus.sentTo("meeting:tosystemsetting");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].header.to, "app");
    EXPECT_EQ(asked[0].header.action, 0);

    // Sent directly to the host, which is how Qt tells a widget that a translator was installed or
    // removed.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page.get(), &change);
    EXPECT_TRUE(log.contains(QStringLiteral("case QEvent::LanguageChange")));
}

// Leaving an edited listed meeting for the schedule entry, once the user
// lets the edit go, opens the schedule form as fresh as a direct click on
// that entry does: today's defaults, not those of its last opening.
TEST_F(MeetingPageTest, LeavingAListEditForTheScheduleEntryOpensItsFormFresh)
{
    std::string nickname = "Alice";
    // Captures the name by reference, so the change made further down reaches the next answer.
    // Captured by copy, the form would get the old name again and the test could not tell a fresh
    // form from a stale one.
    bus.replies["rrazuvoda:rapp:action:personalinfo"] = [&nickname](const slothjson::RMessage_t &) {
        slothjson::RPersonalInfo_t me;
        me.nickname = nickname;
        return json(me);
    };
    build();
    clickEntry("Schedult meeting");
    ScheduleMeeting *schedule = page->schedulePage();
    ASSERT_NE(schedule, nullptr);
    // The form's first opening, with the first name. This is the subject that must not be seen
    // again at the end.
    ASSERT_EQ(schedule->subject(), QStringLiteral("Alicemeeting"));

    clickEntry("meet list");
    MeetListWidget *list = page->listPage();
    ASSERT_EQ(page->pageStack()->currentWidget(), list);
    slothjson::PelmarkListDetial_t detail;
    detail.meetlist.meetoption.confName = "Planning";
    detail.meetlist.meetoption.confId = "c9";
    detail.meetlist.meetoption.thirdConfId = "99990000";
    detail.meetlist.meetoption.meetingOwner = 1;
    const QString day = QDate::currentDate().addDays(2).toString(QStringLiteral("yyyy-MM-dd"));
    detail.meetlist.meetingtime.starttime = (day + QStringLiteral(" 09:00:00")).toStdString();
    detail.meetlist.meetingtime.endTime = (day + QStringLiteral(" 10:30:00")).toStdString();
    list->showMeetDetail(detail);
    QTest::mouseClick(list->detailEditButton(), Qt::LeftButton);
    // The list's editor is a different form from the schedule page, although both are of the same
    // type. The unsaved change belongs to the editor, and the schedule page's defaults are what is
    // checked in the end.
    ScheduleMeeting *form = list->editWidget();
    form->subjectEdit()->setText(QStringLiteral("Planning, moved"));
    ASSERT_TRUE(list->isEditUnsaved());

    // The profile changed meanwhile: a fresh form takes the new name.
    nickname = "Bob";
    clickEntry("Schedult meeting");
    // The click on the schedule entry has not left the list yet. The prompt belongs to the editor,
    // and only its confirm carries out the click that was held back.
    auto *leave = form->findChild<Pelmark::DeleteMeetWidget *>();
    ASSERT_NE(leave, nullptr);
    ASSERT_TRUE(leave->isVisible());
    QTest::mouseClick(leave->confirmButton(), Qt::LeftButton);
    EXPECT_EQ(page->pageStack()->currentWidget(), schedule);
    EXPECT_EQ(schedule->subject(), QStringLiteral("Bobmeeting"))
        << "the schedule form kept the defaults of its last opening";
}

TEST_F(MeetingPageTest, WithShareInviteTheNewMeetingsInvitationIsOfferedForCopying)
{
    slothjson::RPersonalInfo_t me;
    me.nickname = "Alice";
    bus.replies["rrazuvoda:rapp:action:personalinfo"] = [me](const slothjson::RMessage_t &) {
        return json(me);
    };
    build();
    // Changes what follows a successful create: a request for an invitation text goes out, and the
    // popup offers the filled text for copying.
    page->setShareInvite(true);
    ScheduleMeeting *form = openSchedule(*page);
    form->subjectEdit()->setText(QStringLiteral("Kick-off"));
    form->setStartDate(QDate::currentDate().addDays(3));
    form->setStartTime(QStringLiteral("10:00"));
    form->passwordCheck()->setChecked(true);
    form->passwordEdit()->setText(QStringLiteral("5555"));
    QTest::mouseClick(form->commitButton(), Qt::LeftButton);
    slothjson::RSandripMeetListResponse_t created;
    created.result.code = "200";
    // The answer's confid is used as the meeting number of the invitation, both in the request and
    // for {thirdConfId} in the text.
    created.confid = "70007000";
    created.inviteCode = "INV-9";
    bus.push("conferences:meetlist:id", json(created), "app", 0);
    const auto asks = bus.sentTo("meeting:infoget");
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_NE(asks[0].data.find("\"thirdConfId\":\"70007000\""), std::string::npos);

    // The values come from three places: the name from the user's profile, subject and password
    // from the form, number and invite code from the service's answer. The line breaks and the
    // closing words must come through unchanged.
    bus.push("meeting:infoget", "{invitePerson} invites you to {subject}\nNumber {thirdConfId} "
                                "password {confPwd} code {inviteCode}\nmeeting info");
    ClipBoardMananger *popup = page->copyPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    const QString filled = QStringLiteral("Alice invites you to Kick-off\nNumber 70007000 password "
                                          "5555 code INV-9\nmeeting info");
    EXPECT_EQ(popup->meetingInfo(), filled);
    // Emptied first, so the text found afterwards can only come from the popup's button.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(popup->copyButton(), Qt::LeftButton);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), filled) << "copied whole, words and all";
    EXPECT_EQ(page->tipDialog()->tipMessage(), QStringLiteral("invite info has copy"));
    EXPECT_EQ(page->tipDialog()->level(), 0);

    // A template without placeholders is only a confirmation.
    bus.push("meeting:infoget", "plain text");
    EXPECT_EQ(page->tipDialog()->tipMessage(), QStringLiteral("create sucessed"));
}

TEST_F(MeetingPageTest, ARenamedUserSchedulesUnderTheNewName)
{
    build();
    // With no name known the subject is the bare suffix.
    const QString suffix = openSchedule(*page)->subjectEdit()->text();
    // The answer is nested: the user record is written as JSON and becomes the data string of an
    // outer response. The inner code stays "200", so it is the outer one, 100 or 101, that decides
    // whether the new name is taken.
    const auto answer = [](int code, const std::string &nickname) {
        slothjson::RSandripModifyUserRsp_t user;
        user.result.code = "200";
        user.nickname = nickname;
        slothjson::RMessageResponse_t response;
        response.result.code = code;
        response.data = json(user);
        return json(response);
    };
    // The cases depend on their order. The second and third must leave the name of the first in
    // place, and the fourth shows that a change is still accepted after them.
    const struct
    {
        const char *what;
        std::string data;
        QString name;
    } cases[] = {
        {"the service's answer", answer(100, "Bea"), QStringLiteral("Bea")},
        {"a refused change keeps the name", answer(101, "Cid"), QStringLiteral("Bea")},
        {"an answer that does not read", "{\"result\":", QStringLiteral("Bea")},
        {"a later change", answer(100, "Dora"), QStringLiteral("Dora")},
    };
    for (const auto &c : cases) {
        bus.push("restfuls:modifyuser", c.data, "app", 1);
        // The entry is clicked again for each case, since the suggested subject is made when the
        // form opens.
        EXPECT_EQ(openSchedule(*page)->subjectEdit()->text().toStdString(),
                  (c.name + suffix).toStdString())
            << c.what;
    }
}

TEST_F(MeetingPageTest, EditingAListedMeetingOffersTheChooserItsInvitedPeopleAndRooms)
{
    build();
    clickEntry("meet list");
    MeetListWidget *list = page->listPage();
    // The editor is made together with the list page, before a detail is shown or an edit is
    // started.
    ASSERT_NE(list->editWidget(), nullptr);
    slothjson::PelmarkListDetial_t detail;
    detail.meetlist.meetoption.confName = "Weekly";
    slothjson::RParticipant_t person;
    person.id = 7;
    person.nickName = "Ann";
    // The detail answer holds the persons in `room`, the rooms in `termit`.
    detail.room.participants.push_back(person);
    slothjson::RParticipant_t room;
    room.id = 9;
    room.nickName = "Room A";
    detail.termit.participants.push_back(room);
    const QString answer = QStringLiteral("{\"result\":{\"code\":\"200\"},\"data\":%1}")
                               .arg(QString::fromStdString(json(detail)));
    bus.push("conferences:meetlist:id:detial", answer.toStdString(), "app", 0);
    // Each case presses one of the editor's two buttons through its signal. What is sent must hold
    // the members of its own kind alone, so the person and the room have different names.
    const struct
    {
        const char *what;
        std::function<void()> press;
        std::string member;
        int parorter;
    } cases[] = {
        {"participants", [&] { Q_EMIT list->editWidget()->signal_participantAdd(); }, "Ann", 2},
        {"rooms", [&] { Q_EMIT list->editWidget()->signal_locationAdd(); }, "Room A", 1},
    };
    for (const auto &c : cases) {
        // Both cases ask on the same endpoint, so the first request is dropped before the second
        // press.
        bus.sent.clear();
        c.press();
        const auto asks = bus.sentTo("conferences:schedulemeeting:addressbook:show");
        ASSERT_EQ(asks.size(), 1u) << c.what;
        slothjson::RParticipantsUIOption_t sent;
        ASSERT_TRUE(slothjson::load_from_string(asks[0].data, sent)) << c.what;
        EXPECT_EQ(sent.invitationuioption_t.callinvitation, 2) << c.what;
        // Tells the chooser which list it is opened for: 2 for participants and 1 for rooms.
        // callinvitation is 2 in both cases.
        EXPECT_EQ(sent.invitationuioption_t.parorter, c.parorter) << c.what;
        ASSERT_EQ(sent.rparticipants_t.participants.size(), 1u) << c.what;
        EXPECT_EQ(sent.rparticipants_t.participants[0].nickName, c.member) << c.what;
    }
}

TEST_F(MeetingPageTest, ANewTipReplacesTheOldOneWhichGoesAfterItsEvent)
{
    build();
    page->showTipWidget(QStringLiteral("first"), 1);
    // A QPointer turns null when its object is deleted, which makes it possible to ask whether the
    // first tip is still alive without touching a dead object.
    QPointer<RTipDialog> first = page->tipDialog();
    ASSERT_TRUE(first);
    // Asked for again from inside the first tip's own handling.
    QObject::connect(first.data(), &QDialog::finished, page.get(),
                     [this] { page->showTipWidget(QStringLiteral("second"), 2); });
    // done() emits finished, and the connected handler asks for the second tip while the first is
    // still in its own call. Deleting the first at that point would pull the object away under the
    // running function, so it may only be hidden and marked for deletion.
    first->done(0);
    EXPECT_TRUE(first) << "not deleted under its own signal";
    EXPECT_FALSE(first->isVisible());
    // A deferred deletion waits for the event loop. Sending these events by hand carries it out
    // here, so the test can see the moment before and the moment after.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    EXPECT_EQ(page->tipDialog()->tipMessage(), QStringLiteral("second"));
    EXPECT_EQ(page->findChildren<RTipDialog *>().size(), 1);
}

TEST(InputLineEditButton, ALongerButtonTextWidensTheButtonWithinTheField)
{
    struct Case
    {
        int fieldWidth, btnLeft;
        const char *text;
    };
    // -1 means that the page sets no place for the button. The cases are a text that is close to
    // the room given, one that is far longer, one without a set place, and a field of 60 that is
    // narrower than its button text needs.
    const Case cases[] = {
        {460, 340, "Join Meeting"},
        {460, 340, "Return to Meeting and carry on with it"},
        {460, -1, "Return to Meeting"},
        {60, 10, "Return to Meeting"},
    };
    for (const Case &c : cases) {
        RInputLineEdit field;
        field.resize(c.fieldWidth, 36);
        if (c.btnLeft >= 0)
            field.setBtnMargins(c.btnLeft, 0, 0, 0);
        field.setOkBtnText(QString::fromLatin1(c.text));
        QPushButton *button = field.okButton();
        // The button is to be as wide as its text needs but not wider than the field, so in the
        // field of 60 the field's width is the measure.
        const int wanted = qMin(c.fieldWidth, button->sizeHint().width());
        EXPECT_GE(button->width(), wanted) << c.text;
        // QRect::right() is the last pixel inside, hence one less than the width: 459 in a field
        // of 460. The button grows to the left and keeps its right edge.
        EXPECT_EQ(button->geometry().right(), c.fieldWidth - 1) << c.text;
        EXPECT_GE(button->x(), 0) << c.text;
    }
}

// The field's text ends before its button, also when a longer button text
// ("Return to Meeting") widened the button past the room the page set aside.
TEST(InputLineEditButton, TheTypedTextKeepsClearOfAWidenedButton)
{
    RInputLineEdit field;
    field.resize(600, 48);
    // The button starts at 488 in a field of 600, which leaves it 112, and the page keeps 120 free
    // on the right for the text. The short text fits into that, so the margins stay as set.
    field.setBtnMargins(488, 0, 0, 0);
    field.setTxtMargins(15, 0, 120, 0);
    field.setOkBtnText(QStringLiteral("Join"));
    EXPECT_EQ(field.textMargins(), QMargins(15, 0, 120, 0))
        << "the page's margins, the button fits";
    field.setOkBtnText(QStringLiteral("Return to Meeting and carry on with it"));
    // Makes sure that the long text really needs more than the 120 set aside; otherwise the check
    // below would hold without any adjustment.
    ASSERT_GT(field.okButton()->width(), 120);
    EXPECT_GE(field.textMargins().right(), field.okButton()->width());
    EXPECT_EQ(field.textMargins().left(), 15);
    // Going back to the short text has to bring back the page's own margin. The widened one must
    // not be remembered as if the page had set it.
    field.setOkBtnText(QStringLiteral("Join"));
    EXPECT_EQ(field.textMargins(), QMargins(15, 0, 120, 0));
}

// Opens what can be open at once, a detail window, an editor with unsaved text and its leave
// prompt, and then sends the quit. The windows have to close without waiting for an answer.
TEST_F(MeetingPageTest, QuittingTheApplicationClosesTheDetailWindowTheEditorAndThePrompts)
{
    build();
    clickEntry("meet list");
    MeetListWidget *list = page->listPage();
    slothjson::PelmarkListDetial_t detail;
    detail.meetlist.meetoption.confName = "Planning";
    detail.meetlist.meetoption.confId = "c9";
    detail.meetlist.meetoption.meetingOwner = 1;
    const QString day =
        QDateTime::currentDateTime().addDays(2).date().toString(QStringLiteral("yyyy-MM-dd"));
    detail.meetlist.meetingtime.starttime = (day + QStringLiteral(" 09:00:00")).toStdString();
    detail.meetlist.meetingtime.endTime = (day + QStringLiteral(" 10:00:00")).toStdString();
    list->showMeetDetail(detail);
    // The button is found by its object name, because the detail page offers no accessor for it as
    // it does for its delete and edit buttons on the list.
    QTest::mouseClick(list->detailPage()->findChild<QPushButton *>(QStringLiteral("pb_details")),
                      Qt::LeftButton);
    Pelmark::MeetingHistoryDetialPage *window = list->detailPage()->detailWindowForTest();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    QTest::mouseClick(list->detailDeleteButton(), Qt::LeftButton);
    ASSERT_NE(list->deleteDialog(), nullptr);
    EXPECT_TRUE(list->deleteDialog()->isVisible());
    // Put away without an answer, so that the edit button can be used next.
    list->deleteDialog()->hide();
    QTest::mouseClick(list->detailEditButton(), Qt::LeftButton);
    ScheduleMeeting *form = list->editWidget();
    form->subjectEdit()->setText(QStringLiteral("Planning, half typed"));
    clickEntry("join meeting");
    auto *leave = form->findChild<Pelmark::DeleteMeetWidget *>();
    ASSERT_NE(leave, nullptr);
    EXPECT_TRUE(leave->isVisible());

    // The quit takes the place of the user's answer: the edit is dropped, the view goes back to
    // the detail and no update is sent.
    bus.push("homepage:quit", "{}", "app", 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(leave->isVisible());
    EXPECT_FALSE(list->deleteDialog()->isVisible());
    EXPECT_EQ(list->currentView(), MeetListWidget::DetailView);
    EXPECT_FALSE(list->isEditUnsaved());
    // Nothing was sent for the dropped edit.
    EXPECT_TRUE(bus.sentTo("conferences:meetlist:id").empty());
}

// A branded build names its own loading animation beside the program; a name
// that is no file there gives the page's own.
TEST(MeetListLoading, TheConfiguredAnimationOrThePagesOwn)
{
    // The page host registers the page's resources; here there is none.
    Q_INIT_RESOURCE(meeting);
    // An empty file is enough, since what counts is which path the page picks. The file lies
    // beside the program, and the configuration names it without a folder.
    QTemporaryFile own(QCoreApplication::applicationDirPath() + QStringLiteral("/XXXXXX.gif"));
    ASSERT_TRUE(own.open());
    const QString ownName = QFileInfo(own.fileName()).fileName();
    const struct
    {
        QString configured;
        QString used;
    } cases[] = {
        {QString(), QStringLiteral(":/images/loading.gif")},
        {QStringLiteral("absent.gif"), QStringLiteral(":/images/loading.gif")},
        {QStringLiteral("."), QStringLiteral(":/images/loading.gif")},
        {ownName, own.fileName()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.configured.toStdString());
        RAppCustomConfig::getInstance()->setTexts(
            {{"loadinganimation", c.configured.toStdString()}});
        MeetListWidget list;
        // The paths are compared in absolute form, because the same file may be written in
        // different ways.
        EXPECT_EQ(QFileInfo(list.loadingMovie()->fileName()).absoluteFilePath(),
                  QFileInfo(c.used).absoluteFilePath());
        // The list was made but not shown. The animation starts with the view, so until then it
        // costs nothing.
        EXPECT_EQ(list.loadingMovie()->state(), QMovie::NotRunning) << "not on show";
    }
    // Emptied by hand, as the list below has to fall back to the page's own animation.
    RAppCustomConfig::getInstance()->setTexts({});
    // The page's own animation is there to be played.
    MeetListWidget list;
    EXPECT_TRUE(list.loadingMovie()->isValid());
    // More than one frame, so it is an animation and not a still picture.
    EXPECT_GT(list.loadingMovie()->frameCount(), 1);
}

// With the program folder moved elsewhere (as tests and portable installs
// do), the files the pages show from beside the program come from there,
// and a file that lies only beside the program binary is not taken.
TEST(ProgramFolder, ThePagesShowTheirFilesFromTheOverriddenFolder)
{
    Q_INIT_RESOURCE(meeting);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("brand")));
    // The checks compare this path with what the page reports in absolute form, so it is brought
    // to that form once here.
    const QString moved = QFileInfo(folder.path()).absoluteFilePath();
    // A file of the kind: the page's own animation, or a one-colour picture.
    const auto make = [](const QString &path, const char *suffix, Qt::GlobalColor colour) {
        // The animation must really be playable, because its check asks isValid(), so a copy of
        // the built-in one is used. Icon and logo need no more than a picture of one colour.
        if (QLatin1String(suffix) == QLatin1String(".gif"))
            return QFile::copy(QStringLiteral(":/images/loading.gif"), path);
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(colour);
        return picture.save(path);
    };
    // Whether the page shows the file at the path.
    using Shows = std::function<bool(const QString &)>;
    // The three files are used in different ways, so each case brings its own question: the
    // movie's file name, a pixel of the window icon, or the path inside the style sheet.
    const struct
    {
        const char *name;
        const char *key;
        const char *suffix;
        Shows shows;
    } cases[] = {
        {"the list's loading animation", "loadinganimation", ".gif",
         [](const QString &path) {
             MeetListWidget list;
             return QFileInfo(list.loadingMovie()->fileName()).absoluteFilePath() == path &&
                    list.loadingMovie()->isValid();
         }},
        {"the meeting detail's window icon", "windowicon", ".png",
         [](const QString &path) {
             Pelmark::MeetingHistoryDetialPage page;
             // The icon no longer knows its path, so it is recognised by colour. The file in the
             // moved folder is red and the one beside the program blue, and one pixel from the
             // middle tells them apart.
             const QImage shown = page.windowIcon().pixmap(16, 16).toImage();
             return !shown.isNull() && shown.pixelColor(8, 8) == QImage(path).pixelColor(8, 8);
         }},
        {"the meeting detail's logo", "titleicon", ".png",
         [](const QString &path) {
             Pelmark::MeetingHistoryDetialPage page;
             return page.styleSheet().contains(QStringLiteral("url(\"") + path +
                                               QStringLiteral("\")"));
         }},
    };
    // Declared before the variable is changed, so that it holds the earlier value. Without the
    // restore the later tests in this program would look for their files in a deleted folder.
    const EnvironmentRestorer appDirRestored(Zq::RApp::appDirEnvName());
    const CustomTextsCleared textsCleared;
    ::setenv(Zq::RApp::appDirEnvName(), moved.toUtf8().constData(), 1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name =
            QStringLiteral("brand/%1%2").arg(QLatin1String(c.key), QLatin1String(c.suffix));
        ASSERT_TRUE(make(moved + QLatin1Char('/') + name, c.suffix, Qt::red));
        RAppCustomConfig::getInstance()->setTexts({{c.key, name.toStdString()}});
        EXPECT_TRUE(c.shows(moved + QLatin1Char('/') + name)) << "from the moved folder";

        // Used to get an unused name beside the program. The placeholder file is closed and
        // removed again, because QFile::copy does not overwrite an existing file.
        QTemporaryFile beside(QCoreApplication::applicationDirPath() + QStringLiteral("/XXXXXX") +
                              QLatin1String(c.suffix));
        ASSERT_TRUE(beside.open());
        beside.close();
        QFile::remove(beside.fileName());
        ASSERT_TRUE(make(beside.fileName(), c.suffix, Qt::blue));
        // Only the file name is configured. It exists beside the program and not in the moved
        // folder, so a page that looked in both places would be found out.
        RAppCustomConfig::getInstance()->setTexts(
            {{c.key, QFileInfo(beside.fileName()).fileName().toStdString()}});
        EXPECT_FALSE(c.shows(QFileInfo(beside.fileName()).absoluteFilePath()))
            << "taken from beside the program binary";
    }
}

// Deleting from the detail: the confirmed prompt sends the delete, the
// service's yes brings the list again, and a list without that meeting leaves
// its detail (a list that still has it keeps the detail on show).
TEST_F(MeetingPageTest, ADeletedMeetingLeavesItsDetailForTheList)
{
    build();
    clickEntry("meet list");
    MeetListWidget *list = page->listPage();
    // Makes entries owned by the user, so that each of them counts in both tabs. The join number
    // is made from the id, 5001 giving 80005001, which keeps the two ids distinct.
    auto entry = [](const char *id, const char *name) {
        slothjson::RMeetListItem_t item;
        item.meetoption.confId = id;
        item.meetoption.confName = name;
        item.meetoption.thirdConfId = std::string("8000") + id;
        item.meetoption.meetingOwner = 1;
        item.meetingtime.starttime = "2030-01-07 09:00:00";
        return item;
    };
    slothjson::PelmarkLists_t both;
    both.meetlists = {entry("5001", "Weekly sync"), entry("5003", "Retro")};
    bus.push("conferences:meetlist:meets", json(both), "app", 0);
    ASSERT_EQ(list->currentView(), MeetListWidget::FirstTab);

    slothjson::PelmarkListDetial_t detail;
    detail.meetlist.meetoption.confId = "5001";
    detail.meetlist.meetoption.confName = "Weekly sync";
    detail.meetlist.meetoption.meetingOwner = 1;
    list->showMeetDetail(detail);
    // A refresh that still lists the meeting keeps its detail; so does one
    // that still answers it without a tab to show it in.
    bus.push("conferences:meetlist:meets", json(both), "app", 0);
    EXPECT_EQ(list->currentView(), MeetListWidget::DetailView);
    // The same two meetings, but the first now has owner 0 and belongs to neither tab. The detail
    // must hang on the answer and not on the rows shown, or it would close although the meeting
    // still exists.
    slothjson::PelmarkLists_t unlisted = both;
    unlisted.meetlists[0].meetoption.meetingOwner = 0;
    bus.push("conferences:meetlist:meets", json(unlisted), "app", 0);
    EXPECT_EQ(list->currentView(), MeetListWidget::DetailView);

    QTest::mouseClick(list->detailDeleteButton(), Qt::LeftButton);
    ASSERT_NE(list->deleteDialog(), nullptr);
    ASSERT_TRUE(list->deleteDialog()->isVisible());
    EXPECT_FALSE(list->detailDeleteButton()->isEnabled()) << "one prompt at a time";
    QTest::mouseClick(list->deleteDialog()->confirmButton(), Qt::LeftButton);
    EXPECT_TRUE(list->detailDeleteButton()->isEnabled());
    const auto deletes = bus.sentTo("conferences:meetlist:id");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].header.action, 2);
    EXPECT_NE(deletes[0].data.find("\"confId\":\"5001\""), std::string::npos) << deletes[0].data;

    // The list was already asked for when the page opened, so the check counts from here.
    const size_t asked = bus.sentTo("conferences:meetlist:meets").size();
    bus.push("conferences:meetlist:id", R"({"result":{"code":"200"}})", "app", 2);
    EXPECT_EQ(bus.sentTo("conferences:meetlist:meets").size(), asked + 1)
        << "the list is asked for again";
    // Now the meeting is missing from the answer itself. This is what closes the detail; the
    // service's yes to the delete alone did not.
    slothjson::PelmarkLists_t rest;
    rest.meetlists = {entry("5003", "Retro")};
    bus.push("conferences:meetlist:meets", json(rest), "app", 0);
    EXPECT_EQ(list->currentView(), MeetListWidget::FirstTab);
    EXPECT_EQ(list->tabButton(0)->text(), QStringLiteral("Meet List(1)"));
    EXPECT_EQ(list->tabButton(1)->text(), QStringLiteral("I arranged(1)"));
}

// The editor's return: straight back to the detail when nothing changed;
// otherwise it asks, a cancel keeps the edits, a confirm drops them and sends
// nothing.
TEST_F(MeetingPageTest, ReturningFromTheEditorAsksOnlyWhenSomethingChanged)
{
    build();
    clickEntry("meet list");
    MeetListWidget *list = page->listPage();
    slothjson::PelmarkListDetial_t detail;
    detail.meetlist.meetoption.confId = "5001";
    detail.meetlist.meetoption.confName = "Weekly sync";
    detail.meetlist.meetoption.meetingOwner = 1;
    const QString day =
        QDateTime::currentDateTime().addDays(2).date().toString(QStringLiteral("yyyy-MM-dd"));
    detail.meetlist.meetingtime.starttime = (day + QStringLiteral(" 09:00:00")).toStdString();
    detail.meetlist.meetingtime.endTime = (day + QStringLiteral(" 10:00:00")).toStdString();
    list->showMeetDetail(detail);
    // Taken before the first edit and used throughout, since the list keeps one editor for all its
    // meetings.
    ScheduleMeeting *form = list->editWidget();

    QTest::mouseClick(list->detailEditButton(), Qt::LeftButton);
    ASSERT_EQ(list->currentView(), MeetListWidget::EditView);
    ASSERT_TRUE(list->editBackButton()->isVisible());
    QTest::mouseClick(list->editBackButton(), Qt::LeftButton);
    EXPECT_EQ(list->currentView(), MeetListWidget::DetailView) << "nothing to lose";
    // The prompt is made when it is first needed, so a null here shows that no question was even
    // prepared.
    EXPECT_EQ(list->backDialog(), nullptr);

    QTest::mouseClick(list->detailEditButton(), Qt::LeftButton);
    form->subjectEdit()->setText(QStringLiteral("Weekly sync, moved"));
    QTest::mouseClick(list->editBackButton(), Qt::LeftButton);
    ASSERT_NE(list->backDialog(), nullptr);
    EXPECT_TRUE(list->backDialog()->isVisible());
    EXPECT_EQ(list->backDialog()->titleText(), QStringLiteral("meetlist EditLeave"));
    EXPECT_EQ(list->currentView(), MeetListWidget::EditView);
    QTest::mouseClick(list->backDialog()->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(list->backDialog()->isVisible());
    EXPECT_EQ(list->currentView(), MeetListWidget::EditView);
    // The cancel has to bring the user back to the text as it was typed, not to the meeting's
    // stored name.
    EXPECT_EQ(form->subjectEdit()->text(), QStringLiteral("Weekly sync, moved")) << "kept";

    QTest::mouseClick(list->editBackButton(), Qt::LeftButton);
    ASSERT_TRUE(list->backDialog()->isVisible());
    QTest::mouseClick(list->backDialog()->confirmButton(), Qt::LeftButton);
    EXPECT_EQ(list->currentView(), MeetListWidget::DetailView);
    // The next edit starts clean. If the mark stayed, leaving the list would ask about changes
    // that are gone.
    EXPECT_FALSE(list->isEditUnsaved());
    EXPECT_TRUE(bus.sentTo("conferences:meetlist:id").empty()) << "the edits were dropped";
    // The application's quit hides this prompt too.
    QTest::mouseClick(list->detailEditButton(), Qt::LeftButton);
    form->subjectEdit()->setText(QStringLiteral("Again"));
    QTest::mouseClick(list->editBackButton(), Qt::LeftButton);
    ASSERT_TRUE(list->backDialog()->isVisible());
    bus.push("homepage:quit", "{}", "app", 0);
    EXPECT_FALSE(list->backDialog()->isVisible());
}

TEST_F(MeetingPageTest, WithoutSchedulingTheListOffersNeitherEditNorDelete)
{
    // The same detail is shown with and without scheduling, and the user owns it in both passes.
    // The load flag is then the only thing that can take the two buttons away.
    for (bool schedule : {true, false}) {
        build(schedule, true);
        clickEntry("meet list");
        MeetListWidget *list = page->listPage();
        ASSERT_NE(list, nullptr);
        slothjson::PelmarkListDetial_t detail;
        detail.meetlist.meetoption.confId = "c7";
        detail.meetlist.meetoption.thirdConfId = "77770000";
        detail.meetlist.meetoption.meetingOwner = 1;
        list->showMeetDetail(detail);
        ASSERT_EQ(list->currentView(), MeetListWidget::DetailView);
        // Sharing needs no schedule page, so it stays in both cases and shows that the buttons are
        // not simply hidden together.
        EXPECT_FALSE(list->detailShareButton()->isHidden()) << schedule;
        // isHidden() reports the button's own setting and does not depend on whether the windows
        // around it are on screen.
        EXPECT_EQ(!list->detailEditButton()->isHidden(), schedule);
        EXPECT_EQ(!list->detailDeleteButton()->isHidden(), schedule);
    }
}

TEST_F(MeetingPageTest, AJoinByNumberFromTheListAsksForThePasswordThroughTheJoinPage)
{
    build();
    clickEntry("meet list");
    MeetListWidget *list = page->listPage();
    auto *mine = list->findChild<MeetListMineWidget *>();
    ASSERT_NE(mine, nullptr);
    // Emitted from the widget inside the list, so the request takes the full way: from there to
    // the list page, the host and the join page, which owns the question and the prompt.
    Q_EMIT mine->signal_joinMeet(QStringLiteral("81230001"));
    const auto asks = bus.sentTo("meeting:gethaspwd");
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(payload<slothjson::RConfHasPwdReq_t>(asks[0]).conferenceId, "81230001");
    EXPECT_TRUE(bus.sentTo("meeting:joinmeeting").empty()) << "only after the answer";
    // A second press before the answer asks nothing more.
    Q_EMIT mine->signal_joinMeet(QStringLiteral("81230002"));
    EXPECT_EQ(bus.sentTo("meeting:gethaspwd").size(), 1u);

    // A password: the join page asks for it, and the join carries it.
    answerHasPwd(true);
    JoinMeetingPage *join = page->joinPage();
    ASSERT_TRUE(join->passwordDialog()->isVisible());
    // A blank and an ampersand in the password show that it goes into the message as typed,
    // without any encoding.
    join->passwordDialog()->setText(QStringLiteral("pa ss&1"));
    join->slot_onConfPasswordConfirm();
    const auto joins = bus.sentTo("meeting:joinmeeting");
    ASSERT_EQ(joins.size(), 1u);
    const auto data = payload<slothjson::RJoinMeetingInfo_t>(joins[0]);
    EXPECT_EQ(data.conferenceId, "81230001");
    EXPECT_EQ(data.pwd, "pa ss&1");
}

// The all-meetings tab counts down the last half hour before a start, on the
// clock its rows read: a meeting three minutes away shows the countdown, one
// an hour away its start time.
TEST_F(MeetingPageTest, TheListCountsDownAMeetingThreeMinutesAway)
{
    build();
    clickEntry("meet list");
    // A fixed time, so that the countdown is exact and does not change while the test runs. The
    // meetings start at 09:00 and 09:57.
    const QDateTime now(QDate(2030, 1, 7), QTime(8, 57, 0));
    slothjson::PelmarkLists_t lists;
    const struct
    {
        const char *name;
        QDateTime start;
    } meetings[] = {{"Soon", now.addSecs(180)}, {"Later", now.addSecs(3600)}};
    for (const auto &m : meetings) {
        slothjson::RMeetListItem_t item;
        item.meetoption.confName = m.name;
        item.meetoption.confId = m.name;
        item.meetoption.meetingOwner = 2;
        item.othermessage.hasStarted = false;
        item.meetingtime.starttime = m.start.toString("yyyy-MM-dd hh:mm:ss").toStdString();
        lists.meetlists.push_back(item);
    }
    QListView *view = page->listPage()->tabList(0);
    auto *delegate = qobject_cast<Pelmark::RMeetRowDelegate *>(view->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    // The clock is replaced before the list arrives, so that no row is built with the real time
    // first.
    delegate->rowTemplate()->setClock([now] { return now; });
    bus.push("conferences:meetlist:meets", json(lists), "app", 0);
    ASSERT_EQ(view->model()->rowCount(), 2);

    // Each row as the view paints it: the template then holds that row.
    QPixmap target(view->viewport()->size());
    QPainter painter(&target);
    QMap<QString, QString> shown;
    QMap<QString, int> state;
    for (int row = 0; row < 2; ++row) {
        // The list view is not asked to paint. The delegate is called directly with the rectangle
        // the view would give it, once for each row.
        QStyleOptionViewItem option;
        option.rect = view->visualRect(view->model()->index(row, 0));
        // The delegate keeps rows it has drawn. Without this it could paint from what it kept and
        // leave the template filled with the row before.
        delegate->clearCache();
        delegate->paint(&painter, option, view->model()->index(row, 0));
        // One template serves all rows, so its labels have to be read straight after each paint,
        // before the next row overwrites them.
        auto *title = delegate->rowTemplate()->findChild<QLabel *>("lableTitle");
        auto *time = delegate->rowTemplate()->findChild<QLabel *>("lableTime");
        shown[title->text()] = time->text();
        state[title->text()] = time->property("HoverState").toInt();
    }
    // 180 seconds are left, which is inside the last half hour: 3 minutes and 0 seconds. The other
    // meeting is 3600 seconds away, beyond the limit of 1800, and shows its start.
    EXPECT_EQ(shown.value("Soon"), "Countdown3minute0second");
    // HoverState is set to 2 for the countdown and 0 for the plain start time, so a style sheet
    // can tell the two apart.
    EXPECT_EQ(state.value("Soon"), 2);
    // The date in the history list's form: a two-digit month.
    EXPECT_EQ(shown.value("Later"), "Start time 2030.01.07 09:57");
    EXPECT_EQ(state.value("Later"), 0);
}

TEST_F(MeetingPageTest, TheSearchOpensOnAClickInItsFieldNotWhenTheWindowComesBack)
{
    build();
    ASSERT_TRUE(page->searchField());
    // Focus is given only inside the active window, so without this wait the click could miss its
    // effect and the test would depend on the desktop's timing.
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get(), ::testsupport::kWaitLimitMs));
    QTest::mouseClick(page->searchField(), Qt::LeftButton);
    ASSERT_TRUE(page->searchField()->hasFocus());
    // The click brings the focus and the press together, and the search must open once for both.
    EXPECT_EQ(bus.sentTo("homepage:globalsearch").size(), 1u);

    // Another window (a meeting's) takes the desktop and gives it back: the
    // field gets its focus again, and the search stays closed.
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, ::testsupport::kWaitLimitMs));
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get(), ::testsupport::kWaitLimitMs));
    EXPECT_TRUE(page->searchField()->hasFocus());
    EXPECT_EQ(bus.sentTo("homepage:globalsearch").size(), 1u);

    // The user's click into the field that holds the focus handed back
    // brings no focus event, and still opens the search, once.
    QTest::mouseClick(page->searchField(), Qt::LeftButton);
    EXPECT_EQ(bus.sentTo("homepage:globalsearch").size(), 2u);
}
