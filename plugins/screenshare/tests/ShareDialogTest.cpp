// The share dialog over a recording bus and real SQLite files in a
// temporary program folder: the join it asks for, the history it keeps, the
// input rules of its field.
#include "plugins/home/tests/FakeBus.h"
#include "plugins/screenshare/RScreenSharingDialog.h"
#include "plugins/screenshare/ShareHistoryDataBase.h"
#include "plugins/screenshare/SharingItem.h"

#include "messages/RJoinMeetingInfo_t.h"
#include "messages/RMeetingPageConfSummary_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessageResult_t.h"
#include "platform/guikit/RInputLineEdit.h"
#include "platform/guikit/RPublicTitleBarWidget.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Kestiva::RScreenSharingDialog;
using Kestiva::ShareHistoryDataBase;
using Kestiva::ShareHistoryRecord;

// Turns a message record into the JSON text that the bus carries as its data.
template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

// Gives each test a temporary program folder, a recording bus and a login that it can change. The
// dialog is declared last, so it would be destroyed before the bus and config it uses even without
// TearDown.
struct ShareDialog : ::testing::Test
{
    QTemporaryDir appDir;
    FakeBus bus;
    FakeConfig config{&bus};
    slothjson::RRtcLoginUserData_t login;
    std::unique_ptr<RScreenSharingDialog> dialog;

    void SetUp() override
    {
        ASSERT_TRUE(appDir.isValid());
        // Set before any dialog is made, so that the history files land in the temporary folder.
        qputenv("QUENLOR_APP_DIR", QFile::encodeName(appDir.path()));
        login.serveraddress = "https://share.test:8443";
        login.account = "alice";
        // The lambda reads login when the question arrives, so a test can change the account and
        // have the next question answered with the new one.
        bus.replies["rrazuvoda:rapp:login:options"] = [this](const slothjson::RMessage_t &) {
            slothjson::RMessageResponse_t response;
            // The login travels as JSON text inside the data field of a response that is itself
            // turned into JSON.
            response.data = json(login);
            return json(response);
        };
    }
    void TearDown() override
    {
        // The dialog and its deferred deletes go first, while the folder and the environment
        // variable still stand.
        dialog.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qunsetenv("QUENLOR_APP_DIR");
    }
    // Starts afresh as a restarted program would. The old dialog is destroyed before the new one
    // is made, because a history store names its connection after its file and two on one file
    // would share that name.
    void open()
    {
        dialog.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialog = std::make_unique<RScreenSharingDialog>(&config);
    }
    // Plays the answer to a join. In these tests code 100 leads the dialog to ask for the
    // meeting's details and 101 brings it back with the reason in des, which stays unset when
    // empty.
    void entered(int code, const std::string &des = "")
    {
        slothjson::RMessageResult_t result;
        result.code = code;
        if (!des.empty())
            result.des = des;
        bus.push("action:conference:enter", json(result), "davevo");
    }
    // Plays the details that follow an entered meeting; the dialog compares the number with the
    // one it asked for before it stores anything.
    void meetingInfo(const std::string &id, const std::string &name)
    {
        slothjson::RMeetingPageConfSummary_t info;
        info.confid = id;
        info.confname = name;
        bus.push("meeting:meetinginfo", json(info));
    }
    // Shows the dialog first because a share hides it. click() does nothing on a disabled button,
    // so this sends a join only while the button is on.
    void share(const QString &number)
    {
        dialog->show();
        dialog->lineEdit()->setText(number);
        dialog->lineEdit()->okButton()->click();
    }
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < dialog->listWidget()->count(); ++i) {
            // A row without a SharingItem becomes an empty string, so it fails the comparison in
            // the test instead of crashing here.
            auto *item = qobject_cast<Kestiva::SharingItem *>(
                dialog->listWidget()->itemWidget(dialog->listWidget()->item(i)));
            out << (item ? item->sharingId() + QLatin1Char('=') + item->name() : QString());
        }
        return out;
    }
};

// Follows one share from the click to the stored row, then a second one, a restart and a change of
// account.
TEST_F(ShareDialog, AShareJoinsWithoutCameraAndMicrophoneAndIsRememberedPerLogin)
{
    open();
    // The name is the server without its scheme, the colon turned into an underscore, then an
    // underscore, the account and share.db.
    EXPECT_EQ(QFileInfo(dialog->historyDbPath()).fileName(),
              QStringLiteral("share.test_8443_aliceshare.db"));
    EXPECT_EQ(dialog->stackedWidget()->currentIndex(), 1) << "no history yet";
    // Drops what opening the dialog sent, so that what is counted below comes from the share.
    bus.sent.clear();
    share(QStringLiteral("8001"));
    EXPECT_FALSE(dialog->isVisible()) << "the dialog closes before any answer";
    const auto joins = bus.sentTo("meeting:joinmeeting");
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].header.sign, "davevo");
    EXPECT_EQ(joins[0].header.to, "app");
    EXPECT_EQ(joins[0].header.from, "client");
    EXPECT_EQ(joins[0].header.action, 1);
    // The whole serialised record is compared, so a further field set by the dialog would fail the
    // test as well as a wrong value.
    slothjson::RJoinMeetingInfo_t expected;
    expected.conferenceId = "8001";
    expected.bstartvideo = false;
    expected.bstartaudio = false;
    expected.speicalType = 1;
    EXPECT_EQ(joins[0].data, json(expected));

    entered(100);
    // The details are asked for once the meeting is entered, and no row exists until they arrive.
    ASSERT_EQ(bus.sentTo("meeting:meetinginfo").size(), 1u);
    EXPECT_FALSE(dialog->lineEdit()->getEnableOkBtn()) << "no second share while in a meeting";
    meetingInfo("8001", "Weekly review");
    EXPECT_EQ(rows(), QStringList{QStringLiteral("8001=Weekly review")});
    EXPECT_EQ(dialog->stackedWidget()->currentIndex(), 0);
    // The field is emptied after a stored share, unlike after a failed one, where the number stays
    // for another try.
    EXPECT_TRUE(dialog->lineEdit()->text().isEmpty());

    {
        // The row is in the file, as written.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        // A second connection on the dialog's file shows that the row was written while the dialog
        // is still open.
        db.setDatabaseName(dialog->historyDbPath());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(
            QStringLiteral("SELECT strSharingId, strSharingGroup, dtTime FROM sharehistory")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("8001"));
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("Weekly review"));
        // The form yyyy/MM/dd hh:mm:ss has 10 + 1 + 8 = 19 characters.
        EXPECT_EQ(q.value(2).toString().size(), 19) << q.value(2).toString().toStdString();
        EXPECT_FALSE(q.next());
    }
    // The handle and the query ended with the block above; Qt would otherwise report the
    // connection as still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("check"));

    // A second meeting, then the first again: reloaded newest first.
    bus.push("conferences:id", json(slothjson::RMessageResult_t()), "davevo", 2);
    // The push with action 2 ended the meeting, and without it the share below would be refused by
    // the disabled button.
    EXPECT_TRUE(dialog->lineEdit()->getEnableOkBtn());
    share(QStringLiteral("8002"));
    entered(100);
    meetingInfo("8002", "Standup");
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("8002=Standup"), QStringLiteral("8001=Weekly review")}));
    // The new dialog has only the file to build its list from, so the same order here comes from
    // the stored times. queryAll gives the oldest row first and the list shows the newest at the
    // top.
    open();
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("8002=Standup"), QStringLiteral("8001=Weekly review")}));

    // Another account sees its own history.
    login.account = "bob";
    // The same dialog asks for the login again and moves to the other account's file, leaving no
    // rows of the first account on show.
    dialog->refreshHistory();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(QFileInfo(dialog->historyDbPath()).fileName(),
              QStringLiteral("share.test_8443_bobshare.db"));
}

// Sends the dialog answers it did not ask for, a refused join and answers that come late or carry
// another number; none of them may add a row.
TEST_F(ShareDialog, OnlyTheAnswerToItsOwnShareCountsAndAFailedJoinComesBack)
{
    open();
    dialog->lineEdit()->setText(QStringLiteral("12"));
    // No share is pending, so these details must neither clear the field nor add a row.
    meetingInfo("9999", "Someone else's");
    EXPECT_EQ(dialog->lineEdit()->text(), QStringLiteral("12")) << "the user's typing stays";
    EXPECT_TRUE(rows().isEmpty());

    // A meeting entered from elsewhere turns the button off, yet the dialog does not ask for its
    // details.
    entered(100);
    EXPECT_TRUE(bus.sentTo("meeting:meetinginfo").empty()) << "a meeting another page joined";
    bus.push("conferences:id", json(slothjson::RMessageResult_t()), "davevo", 1);
    EXPECT_FALSE(dialog->lineEdit()->getEnableOkBtn()) << "action 1 is not the end of a meeting";
    bus.push("conferences:id", json(slothjson::RMessageResult_t()), "davevo", 2);
    EXPECT_TRUE(dialog->lineEdit()->getEnableOkBtn());

    share(QStringLiteral("8003"));
    ASSERT_FALSE(dialog->isVisible());
    // The refusal ends the request: the dialog returns with the number still typed in and the
    // button on.
    entered(101, "Meeting is locked");
    EXPECT_TRUE(dialog->isVisible()) << "the dialog comes back with the reason";
    EXPECT_NE(dialog->errorText().indexOf(QStringLiteral("Meeting is locked")), -1);
    EXPECT_EQ(dialog->lineEdit()->text(), QStringLiteral("8003"));
    EXPECT_TRUE(dialog->lineEdit()->getEnableOkBtn());
    const auto *start = dialog->lineEdit()->findChild<QPushButton *>(QStringLiteral("inputOkBtn"));
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isVisible()) << "the start button is there to try again";
    EXPECT_FALSE(dialog->shareRequested());
    // The number matches the refused share, but the request has ended, so nothing is stored.
    meetingInfo("8003", "Late answer");
    EXPECT_TRUE(rows().isEmpty());

    // From another sender the entered push is not this dialog's.
    share(QStringLiteral("8004"));
    EXPECT_TRUE(dialog->errorText().isEmpty()) << "a new share clears the old reason";
    slothjson::RMessageResult_t fail;
    fail.code = 101;
    bus.push("action:conference:enter", json(fail), "someoneelse");
    // The refusal from the other sender is ignored: the dialog stays hidden and the share stays
    // pending.
    EXPECT_FALSE(dialog->isVisible());
    // The pending number is 8004, so details for 8005 end the request without storing a row.
    meetingInfo("8005", "Another number");
    EXPECT_TRUE(rows().isEmpty()) << "a number other than the one asked for is not stored";
    EXPECT_FALSE(dialog->shareRequested());
}

// After a first share the dialog counts as being in a meeting, so its button is off; the history
// list must not offer a way round that.
TEST_F(ShareDialog, StartDoesNothingWhileTheButtonIsOff)
{
    open();
    share(QStringLiteral("8001"));
    entered(100);
    meetingInfo("8001", "Weekly");
    // The first share's join is on record and would hide whether the double click sends one.
    bus.sent.clear();
    dialog->show();
    QListWidgetItem *row = dialog->listWidget()->item(0);
    ASSERT_NE(row, nullptr);
    // One click copies the row's number into the field; a double click would also start the share,
    // but here it sends nothing and the dialog stays open.
    dialog->slot_itemClicked(row);
    EXPECT_EQ(dialog->lineEdit()->text(), QStringLiteral("8001"));
    dialog->slot_itemDoublieClicked(row);
    EXPECT_TRUE(bus.sentTo("meeting:joinmeeting").empty());
    EXPECT_TRUE(dialog->isVisible());
    // A null item has to be accepted without a crash.
    dialog->slot_itemClicked(nullptr);
    dialog->titleBar()->closeButton()->click();
    EXPECT_FALSE(dialog->isVisible());
}

// Typing drops single characters that do not fit, while a paste is first reduced to its digits and
// then taken whole or not at all.
TEST_F(ShareDialog, TheFieldTakesDigitsAndAtOnlyAndPastesWithoutTouchingTheClipboard)
{
    open();
    dialog->show();
    RInputLineEdit *field = dialog->lineEdit();
    field->setFocus();
    // The letter is dropped and the other keys go in, @ included.
    QTest::keyClicks(field, QStringLiteral("12a@3"));
    EXPECT_EQ(field->text(), QStringLiteral("12@3"));
    field->clear();
    QTest::keyClicks(field, QStringLiteral("1234567890123"));
    EXPECT_EQ(field->text(), QStringLiteral("123456789012")) << "at most 12 characters";

    QClipboard *clipboard = QGuiApplication::clipboard();
    // Each case gives the text before, the clipboard and the text after. With 12 in the field,
    // x345y is reduced to 345 and gives 12345; 15 digits into an empty field exceed 12 and leave
    // it empty.
    const struct
    {
        const char *start;
        const char *clipboard;
        const char *after;
    } pastes[] = {
        {"", "ab12-34", "1234"},
        {"9", "no digits", "9"},
        {"12", "x345y", "12345"},
        {"1234567890", "123", "1234567890"}, // 13 characters: refused whole
        {"", "123456789012345", ""},
    };
    for (const auto &p : pastes) {
        field->setText(QString::fromLatin1(p.start));
        // The cursor goes to the end, so the pasted digits follow the starting text.
        field->end(false);
        clipboard->setText(QString::fromLatin1(p.clipboard));
        QTest::keySequence(field, QKeySequence::Paste);
        EXPECT_EQ(field->text(), QString::fromLatin1(p.after)) << p.clipboard;
        // The reduction to digits must work on a copy, since writing it back would change what the
        // user pastes elsewhere.
        EXPECT_EQ(clipboard->text(), QString::fromLatin1(p.clipboard))
            << "the clipboard is the user's";
    }
    field->clear();
    clipboard->setText(QStringLiteral("555666777888999"));
    // The text was put in the ordinary clipboard, not the X selection, so the middle button has to
    // paste from there. These 15 digits are refused as with the keyboard.
    QTest::mouseClick(field, Qt::MiddleButton);
    EXPECT_TRUE(field->text().isEmpty()) << "the middle button goes through the same rule";
    clipboard->setText(QStringLiteral("55-66"));
    QTest::mouseClick(field, Qt::MiddleButton);
    EXPECT_EQ(field->text(), QStringLiteral("5566"));
}

// Qt's debug output while the dialog gets its events.
QStringList g_lines;
// A Qt message handler is a plain function and cannot capture anything, so the lines go to a
// global list.
void keepLine(QtMsgType, const QMessageLogContext &, const QString &line)
{
    g_lines << line;
}

// A change of language while the program runs is only noted: the texts stay
// as they were made.
TEST_F(ShareDialog, ALanguageChangeIsOnlyLogged)
{
    open();
    // A title the dialog would not make itself: if it rebuilt its texts on a language change, this
    // one would be overwritten.
    dialog->titleBar()->setTitle(QStringLiteral("made before"));
    const QString start = dialog->lineEdit()->okButton()->text();
    g_lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepLine);
    QEvent other(QEvent::FontChange);
    // sendEvent delivers at once, so the lines are in the list when it returns.
    QCoreApplication::sendEvent(dialog.get(), &other);
    const int beforeChange = g_lines.filter(QStringLiteral("QEvent::LanguageChange")).size();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(dialog.get(), &change);
    // Put back before the checks, so that later output goes to the usual handler again.
    qInstallMessageHandler(previous);
    EXPECT_EQ(beforeChange, 0) << "another change is not one of language";
    // The anchored pattern counts whole lines with just this text, and there must be one, not
    // several.
    EXPECT_EQ(
        g_lines.filter(QRegularExpression(QStringLiteral("^case QEvent::LanguageChange$"))).size(),
        1)
        << g_lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dialog->titleBar()->title(), QStringLiteral("made before"));
    EXPECT_EQ(dialog->lineEdit()->okButton()->text(), start);
}

// Fixes the mapping from login to file name, including logins that hold path separators, spaces or
// nothing at all.
TEST(ShareHistoryFileName, StaysInsideTheHistoryFolderWhateverTheLoginSays)
{
    // With ../../etc/passwd the slashes become underscores and the dots stay, so the result is one
    // name and not a path. Only the last part of a server's path is used: /x/y gives y. Two empty
    // values leave just the joining underscore, and a character outside ASCII gives one
    // underscore, however many bytes it has.
    const struct
    {
        const char *server;
        const char *account;
        const char *file;
    } cases[] = {
        {"https://host.test:8443", "a", "host.test_8443_ashare.db"},
        {"host.test:8443", "a", "8443_ashare.db"},
        {"", "", "_share.db"},
        {"https://host.test", "a", "host.test_ashare.db"},
        {"https://host.test:8443/x/y", "a", "y_ashare.db"},
        {"https://h:1", "../../etc/passwd", "h_1_.._.._etc_passwdshare.db"},
        {"https://h:1", "a/b\\c d", "h_1_a_b_c_dshare.db"},
        {"https://h:1", "\xe5\xbc\xa0", "h_1__share.db"},
    };
    for (const auto &c : cases) {
        const QString name = Kestiva::shareHistoryFileName(QString::fromUtf8(c.server),
                                                           QString::fromUtf8(c.account));
        EXPECT_EQ(name, QString::fromUtf8(c.file)) << c.account;
        EXPECT_FALSE(name.contains(QLatin1Char('/')));
        EXPECT_FALSE(name.contains(QLatin1Char('\\')));
    }
}

// Uses the store without a dialog: nested folders, quotes in values, a repeated number, two stores
// side by side, reopening, and a file that is no database.
TEST(ShareHistoryDataBase, KeepsQuotedTextsRefusesDuplicatesAndTellsItsFailures)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db/nested/one.db"));
    {
        // The block closes this store before the same path is opened again below, where the
        // connection gets the same name.
        ShareHistoryDataBase store(path);
        ASSERT_TRUE(store.createDb()) << "the missing folders are made";
        // False here means already made, not failed; createDb has created the table.
        EXPECT_FALSE(store.createTable()) << "the table is made once per store";
        QList<ShareHistoryRecord> rows;
        EXPECT_TRUE(store.queryAll(rows));
        EXPECT_TRUE(rows.isEmpty());
        EXPECT_TRUE(store.insert({QStringLiteral("1'2"), QStringLiteral("O'Brien's \"room\""),
                                  QStringLiteral("2026/01/02 10:00:00")}));
        EXPECT_TRUE(store.insert(
            {QStringLiteral("7"), QStringLiteral("older"), QStringLiteral("2025/01/02 10:00:00")}));
        // The number 7 is taken, so the insert is refused, and the name read back below is still
        // older.
        EXPECT_FALSE(store.insert(
            {QStringLiteral("7"), QStringLiteral("again"), QStringLiteral("2027/01/01 00:00:00")}));
        EXPECT_TRUE(store.searchId(QStringLiteral("1'2")));
        EXPECT_FALSE(store.searchId(QStringLiteral("8")));
        // No row has the number 8: the statement runs and changes nothing, so the result is true
        // and the count below stays at 2.
        EXPECT_TRUE(
            store.updateById({QStringLiteral("8"), QStringLiteral("none"), QStringLiteral("x")}));
        ASSERT_TRUE(store.queryAll(rows));
        ASSERT_EQ(rows.size(), 2);
        // Inserted second but dated a year earlier, so it comes first.
        EXPECT_EQ(rows[0].sharingId, QStringLiteral("7")) << "oldest first";
        EXPECT_EQ(rows[0].sharingGroup, QStringLiteral("older"));
        EXPECT_EQ(rows[1].sharingGroup, QStringLiteral("O'Brien's \"room\""));

        // A second store on another file lives beside this one.
        ShareHistoryDataBase other(dir.filePath(QStringLiteral("db/two.db")));
        ASSERT_TRUE(other.createDb());
        EXPECT_NE(other.connectionName(), store.connectionName());
        EXPECT_TRUE(
            other.insert({QStringLiteral("5"), QStringLiteral("five"), QStringLiteral("t")}));
        EXPECT_TRUE(store.searchId(QStringLiteral("7")))
            << "the first store's connection is still open";
    }
    ShareHistoryDataBase reopened(path);
    ASSERT_TRUE(reopened.createDb());
    QList<ShareHistoryRecord> rows;
    ASSERT_TRUE(reopened.queryAll(rows));
    EXPECT_EQ(rows.size(), 2) << "an existing file is reused with its rows";

    QFile notADatabase(dir.filePath(QStringLiteral("garbage.db")));
    ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
    // SQLite may open such a file without complaint and notice its content at the first statement,
    // which is why createDb also checks the table.
    notADatabase.write(QByteArray(4096, 'x'));
    notADatabase.close();
    ShareHistoryDataBase broken(notADatabase.fileName());
    EXPECT_FALSE(broken.createDb()) << "a table that cannot be made is a failure";
    EXPECT_FALSE(broken.lastError().isEmpty());
}

// Makes the history folder impossible to create and expects the dialog to open all the same, with
// the reason on its empty page.
TEST_F(ShareDialog, AHistoryThatCannotBeKeptIsToldOnTheEmptyPage)
{
    // A file where the history folder should be.
    QFile blocker(appDir.filePath(QStringLiteral("db")));
    // An empty file takes the name db, so mkpath cannot make a folder there and createDb returns
    // false.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    open();
    EXPECT_EQ(dialog->stackedWidget()->currentIndex(), 1);
    EXPECT_NE(dialog->emptyText().indexOf(QStringLiteral("cannot be kept")), -1)
        << dialog->emptyText().toStdString();
}

} // namespace
