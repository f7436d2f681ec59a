// The meeting program's developer window: its login over a scripted REST
// service, the meeting records its buttons hand the engine, the language
// choice and its restart hint, and the IPC mirror with secrets masked.
#include "meetingui/meetingcore/ZQPaasEngine.h"
#include "platform/corelib/RApp.h"
#include "platform/ipc/IPCMessage.h"
#include "programs/meeting/DaveVODialog.h"
#include "programs/meeting/MainManager.h"
#include "qtcore/helpers/RIniSettings.h"
#include "restclient/tests/fixture/RestServiceFixture.h"
#include "testsupport/AddressSpaceCap.h"
#include "testsupport/TestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in for the real engine so that a test can read back what the dialog asked of it. It keeps
// copies of the records it is handed and answers with fixed values, holding no meeting state:
// isInMeeting stays false even after joinRoom, so each press of a button is recorded on its own
// and one press does not change what the next one meets.
class RecordingEngine : public ZQPaasEngine
{
public:
    bool initialize(const zqpaas::Configuration &c) override
    {
        // The count matters as much as the content. A login that succeeds adds one entry, and a
        // refused login is proved harmless to the engine by the count staying at 1.
        configurations.push_back(c);
        return true;
    }
    void setCallBack(ZQPaasEngineCallBack *) override {}
    void startRoom(const std::string &id, const zqpaas::RoomConfiguration &r) override
    {
        // Starts and joins share one list, told apart by the word in front: room 8001 becomes
        // "start 8001" here and "join 8001" in joinRoom. The list therefore also keeps the order
        // of the two kinds of call.
        rooms.push_back({"start " + id, r});
    }
    void joinRoom(const std::string &id, const zqpaas::RoomConfiguration &r) override
    {
        rooms.push_back({"join " + id, r});
    }
    void leaveRoom() override { calls.push_back("leave"); }
    void endRoom() override { calls.push_back("end"); }
    void destroy() override {}
    bool hasRoomPassword(const std::string &, const std::string &) override { return false; }
    bool isInMeeting() override { return false; }
    bool quitModule() override { return true; }
    bool inviteUser(const std::list<int> &, int, std::list<int>) override { return true; }
    bool LogOutPushServer() override { return true; }
    void changeVideoFontSize(int) override {}
    void changeVideoFontColor(const QColor &) override {}
    void changeVideoBackgroundColor(const QColor &) override {}
    bool setRoomPolldurationTime(int) override { return true; }
    void showSettingPage(int, int, int, int, bool) override {}
    void setAccount(const std::string &) override {}
    std::string currentRoomId() override { return std::string(); }
    void setCustomConfig(const zqpaas::RPAASCustomConfig &) override {}
    void setFunctionConfig(const zqpaas::RPAASFunctionConfig &) override {}

    std::vector<zqpaas::Configuration> configurations;
    std::vector<std::pair<std::string, zqpaas::RoomConfiguration>> rooms;
    std::vector<std::string> calls;
};

// Finds a widget by type and object name. A miss is reported with EXPECT_NE and not ASSERT_NE,
// because the fatal macros need a function that returns void, so null comes back after the failure
// is recorded. The click and type helpers check for that null, while a test that dereferences the
// result at once relies on the name being right.
template <typename T> T *child(QWidget &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The page index is how the tests see where the dialog stands: 0 is the login page it opens on, 1
// the meeting page a login leads to, and 2 the page that mirrors the host's blocks.
QStackedWidget *pages(QWidget &dialog)
{
    return child<QStackedWidget>(dialog, "stackedWidget");
}

// QAbstractButton::click emits its signal before it returns, so slots connected directly have run
// by then and a test can check their outcome on the next line. A disabled button ignores the call.
void click(QWidget &dialog, const char *name)
{
    if (auto *b = child<QPushButton>(dialog, name))
        b->click();
}

// Replaces the whole text of the field, so no clearing is needed between cases. QLineEdit::setText
// emits textChanged but not textEdited, so a slot tied to the latter would not notice it.
void type(QWidget &dialog, const char *name, const QString &text)
{
    if (auto *e = child<QLineEdit>(dialog, name))
        e->setText(text);
}

// Each call of the opener makes a new QSettings on the same ini file. The path is captured by
// value because the dialog keeps the opener longer than the caller's string lives. Qt lets
// QSettings objects of one process that name the same file see each other's changes at once, so a
// test may look into the store beside the dialog.
DaveVODialog::SettingsOpener openAt(const QString &path)
{
    return [path] { return std::make_unique<QSettings>(path, QSettings::IniFormat); };
}

// The dialog with its language choice kept in a file of the test's own.
struct Fixture
{
    Fixture()
    {
        dialog.setEngine(&engine);
        dialog.setSettingsOpener(openAt(dir.filePath("dialog.ini")));
        // Lets show() go through Qt's usual steps without putting a window on the screen.
        dialog.setAttribute(Qt::WA_DontShowOnScreen);
    }
    // The order of these members is a rule. They are destroyed from last to first, so the dialog
    // goes while the engine it points to and the folder that holds its ini file still exist.
    QTemporaryDir dir;
    RecordingEngine engine;
    DaveVODialog dialog;
};

} // namespace

// Walks one dialog through three presses of the login button against the same service: without a
// password, with one, and with a scripted refusal. The counts of requests and of engine
// configurations grow across the steps, so each step is checked against what the one before it
// left.
TEST(TestDialog, LoginFillsTheMeetingPageAndInitialisesTheEngine)
{
    RestServiceFixture service;
    Fixture f;
    DaveVODialog &d = f.dialog;
    EXPECT_EQ(pages(d)->currentIndex(), 0);
    type(d, "lineEditDomin", QString::fromStdString(service.domain()));
    type(d, "lineEditUser", "u");
    // Without a password nothing is sent.
    click(d, "pushButtonLogin");
    EXPECT_TRUE(service.requestsTo("/api/v3/user/login").empty());
    EXPECT_EQ(pages(d)->currentIndex(), 0);

    type(d, "lineEditPwd", "secret-1");
    click(d, "pushButtonLogin");
    const auto requests = service.requestsTo("/api/v3/user/login");
    // Fatal, since requests[0] is read next and an empty list has no such element.
    ASSERT_EQ(requests.size(), 1u);
    // The password travels as its MD5 digest, with the configured
    // application id and secret key.
    EXPECT_EQ(RestServiceFixture::formValue(requests[0].body, "pwd"),
              QCryptographicHash::hash("secret-1", QCryptographicHash::Md5).toHex().toStdString());
    EXPECT_EQ(RestServiceFixture::formValue(requests[0].body, "account"), "u");
    EXPECT_EQ(pages(d)->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>(d, "lineEditToken")->text(), "T-login");
    // Neither the password nor the token shows in the clear.
    EXPECT_EQ(child<QLineEdit>(d, "lineEditPwd")->echoMode(), QLineEdit::Password);
    // QLineEdit::text returns the real content whatever the echo mode, while displayText returns
    // what is painted. The two checks together show that the token is held complete yet drawn
    // masked.
    EXPECT_NE(child<QLineEdit>(d, "lineEditToken")->displayText().toStdString(), "T-login");
    EXPECT_EQ(child<QLineEdit>(d, "lineEditUserID")->text(), "1001");
    EXPECT_EQ(child<QLineEdit>(d, "lineEditRoomID")->text(), "0");
    EXPECT_EQ(child<QLineEdit>(d, "lineEditUserName")->text(), "N");
    ASSERT_EQ(f.engine.configurations.size(), 1u);
    const zqpaas::Configuration &c = f.engine.configurations[0];
    EXPECT_EQ(c.userId, 1001u);
    EXPECT_EQ(c.token, "T-login");
    EXPECT_EQ(c.domains, service.domain());
    EXPECT_TRUE(c.appId.empty() && c.secretKey.empty() && c.companyId.empty());
    EXPECT_TRUE(child<QLabel>(d, "labelTip_2")->text().isEmpty());

    // A refused login keeps the page and says the code.
    service.answerJson("/api/v3/user/login", R"({"code":"30004","isSuccess":false})");
    // The first login moved the dialog to page 1. Going back by hand makes the next check
    // meaningful, as the page must now stay at 0 when the service refuses.
    pages(d)->setCurrentIndex(0);
    click(d, "pushButtonLogin");
    EXPECT_EQ(pages(d)->currentIndex(), 0);
    EXPECT_TRUE(child<QLabel>(d, "labelTip_2")->text().startsWith("login error:"))
        << child<QLabel>(d, "labelTip_2")->text().toStdString();
    EXPECT_EQ(f.engine.configurations.size(), 1u);
}

// A null domain in the table means the service's own address, which is known only at run time,
// while an empty string means the field is left blank. Each row thus blanks exactly one of the
// three fields.
TEST(TestDialog, AMissingFieldSendsNothingAndTheAnswerFillsTheMeetingPage)
{
    RestServiceFixture service;
    Fixture f;
    DaveVODialog &d = f.dialog;
    const struct
    {
        const char *domain, *user, *password;
    } missing[] = {{"", "u", "p"}, {nullptr, "", "p"}, {nullptr, "u", ""}};
    // The service keeps its record of requests over the whole loop, so an empty record after the
    // third row proves that none of the three presses sent anything.
    for (const auto &m : missing) {
        type(d, "lineEditDomin",
             m.domain ? QString::fromUtf8(m.domain) : QString::fromStdString(service.domain()));
        type(d, "lineEditUser", m.user);
        type(d, "lineEditPwd", m.password);
        click(d, "pushButtonLogin");
        EXPECT_TRUE(service.requestsTo("/api/v3/user/login").empty()) << m.user << m.password;
        EXPECT_EQ(pages(d)->currentIndex(), 0);
        EXPECT_TRUE(child<QLabel>(d, "labelTip_2")->text().isEmpty());
    }

    // The account's own meeting number and its edge-group flag.
    service.answerJson("/api/v3/user/login",
                       R"({"code":"200","isSuccess":true,"data":{"token":"T-big",
        "nickname":"Big","suid":2000000123,"exclusiveConf":"8123","hasEdgeGroup":true}})");
    // All three fields are typed again because the last row of the loop left the password blank.
    type(d, "lineEditDomin", QString::fromStdString(service.domain()));
    type(d, "lineEditUser", "u");
    type(d, "lineEditPwd", "p");
    click(d, "pushButtonLogin");
    EXPECT_EQ(pages(d)->currentIndex(), 1);
    EXPECT_EQ(child<QLineEdit>(d, "lineEditUserID")->text(), "2000000123");
    EXPECT_EQ(child<QLineEdit>(d, "lineEditRoomID")->text(), "8123");
    ASSERT_EQ(f.engine.configurations.size(), 1u);
    EXPECT_EQ(f.engine.configurations[0].userId, 2000000123u);
    EXPECT_TRUE(f.engine.configurations[0].bEdgeGroup);
    EXPECT_EQ(f.engine.configurations[0].clientType, 0);
}

// No login comes first: the buttons work from the typed room number and name alone. In the table
// isMute equals projection or muted, and isCameraOn is true just when neither projection nor
// cameraOff is set. With projection set and both other boxes clear, the engine must get a muted
// entry with the camera off.
TEST(TestDialog, MeetingButtonsHandTheEngineTheBoxesChoice)
{
    Fixture f;
    DaveVODialog &d = f.dialog;
    type(d, "lineEditRoomID", "8001");
    type(d, "lineEditUserName", "Ann");
    const struct
    {
        bool projection, muted, cameraOff;
        bool isMute, isCameraOn, isProScreen;
    } cases[] = {
        {false, false, false, false, true, false},
        {false, true, true, true, false, false},
        // Joining as the projection screen overrides both other boxes.
        {true, false, false, true, false, true},
        {true, true, true, true, false, true},
    };
    for (const auto &c : cases) {
        child<QCheckBox>(d, "checkBox")->setChecked(c.projection);
        child<QCheckBox>(d, "checkBoxAudio")->setChecked(c.muted);
        child<QCheckBox>(d, "checkBoxVideo")->setChecked(c.cameraOff);
        click(d, "btnJoinMeeting");
        // Calling back() on an empty vector is undefined, so a press that recorded nothing has to
        // end the test here.
        ASSERT_FALSE(f.engine.rooms.empty());
        const auto &[call, room] = f.engine.rooms.back();
        EXPECT_EQ(call, "join 8001");
        EXPECT_EQ(room.isMute, c.isMute) << c.projection << c.muted << c.cameraOff;
        EXPECT_EQ(room.isCameraOn, c.isCameraOn) << c.projection << c.muted << c.cameraOff;
        EXPECT_EQ(room.isProScreen, c.isProScreen) << c.projection << c.muted << c.cameraOff;
        EXPECT_EQ(room.userName, "Ann");
        EXPECT_TRUE(room.roomPwd.empty() && room.companyId.empty());
        EXPECT_TRUE(room.enableVideo && room.enableAudio && !room.enableRec);
    }
    click(d, "btnStartMeeting");
    EXPECT_EQ(f.engine.rooms.back().first, "start 8001");
    click(d, "btnLeaveMeeting");
    click(d, "btnEndMeeting");
    EXPECT_EQ(f.engine.calls, (std::vector<std::string>{"leave", "end"}));

    // Without an engine the buttons do nothing.
    d.setEngine(nullptr);
    // The counts below are the totals so far: four joins from the loop and one start make 5 rooms,
    // and the leave and the end make 2 calls. Any growth would mean that a button still reached
    // the detached engine.
    click(d, "btnJoinMeeting");
    click(d, "btnLeaveMeeting");
    EXPECT_EQ(f.engine.rooms.size(), 5u);
    EXPECT_EQ(f.engine.calls.size(), 2u);
}

TEST(TestDialog, LanguageChoiceAndRestartHint)
{
    Fixture f;
    DaveVODialog &d = f.dialog;
    // "English" stored: the list opens on it, and filling chose nothing.
    {
        // The braces destroy this QSettings before the dialog is told to open the file, and
        // destruction writes pending changes out.
        QSettings stored(f.dir.filePath("dialog.ini"), QSettings::IniFormat);
        stored.setValue("Language/currentLanguage", "C");
    }
    // The fixture already gave this opener while the file was empty. Giving it again makes the
    // dialog look at the store anew, which is how index 1 comes to be selected.
    d.setSettingsOpener(openAt(f.dir.filePath("dialog.ini")));
    auto *languages = child<QComboBox>(d, "languageComboBox");
    auto *hint = child<QLabel>(d, "RestartInfoLabel");
    ASSERT_GE(languages->count(), 2);
    EXPECT_EQ(languages->currentIndex(), 1);
    EXPECT_TRUE(hint->isHidden());

    // The stored one again: no hint. Another: the hint, which stays.
    d.slot_lanuageIndexChanged(1);
    EXPECT_TRUE(hint->isHidden());
    // A real change of index, so the combo box itself emits. The call before it went straight to
    // the slot because setCurrentIndex(1) on a box already at 1 emits nothing.
    languages->setCurrentIndex(0);
    EXPECT_FALSE(hint->isHidden());
    {
        QSettings stored(f.dir.filePath("dialog.ini"), QSettings::IniFormat);
        EXPECT_FALSE(stored.contains("Language/currentLanguage"))
            << "the system language removes the stored choice";
    }
    // Back to the language the dialog started with. The hint still shows, so it follows the fact
    // that a choice was made and not a comparison with the first one.
    languages->setCurrentIndex(1);
    EXPECT_FALSE(hint->isHidden());
    QSettings stored(f.dir.filePath("dialog.ini"), QSettings::IniFormat);
    EXPECT_EQ(stored.value("Language/currentLanguage").toString(), "C");
}

// The program's own store of the choice (the files QSettings() opens),
// damaged by someone else while the dialog is open: a list of some two
// thousand million entries, which Qt's reader tries to make room for. The
// next choice reads the file again without throwing, and is kept.
TEST(TestDialog, AStoreDamagedWhileTheDialogIsOpenDoesNotBreakTheNextChoice)
{
    // Repeats the fallback of a default constructed QSettings, the organisation's name or else its
    // domain, so that path names the file the dialog opens without an opener.
    const QString organisation = QCoreApplication::organizationName().isEmpty()
                                     ? QCoreApplication::organizationDomain()
                                     : QCoreApplication::organizationName();
    const QString path = QSettings(QSettings::defaultFormat(), QSettings::UserScope, organisation,
                                   QCoreApplication::applicationName())
                             .fileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    // A file left by an earlier run would preselect a language, and the check for index 0 below
    // would fail.
    QFile::remove(path);
    {
        auto dialog = std::make_unique<DaveVODialog>();
        dialog->setAttribute(Qt::WA_DontShowOnScreen);
        auto *languages = child<QComboBox>(*dialog, "languageComboBox");
        ASSERT_GE(languages->count(), 2);
        ASSERT_EQ(languages->currentIndex(), 0) << "nothing chosen yet";
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("[Other]\nlist=@Variant(\\0\\0\\0\\tx7f)\n");
        }
        // Set after the dialog is built and the file damaged, so that just the second reading of
        // the store runs under the cap.
        const testsupport::AddressSpaceCap cap;
        ASSERT_TRUE(cap.set());
        languages->setCurrentIndex(1);
        // A store that is kept open writes the change (and reads the file
        // again) when its posted update comes.
        QCoreApplication::sendPostedEvents();
        // Destroyed by hand while the cap is still in scope and before the file is read below, so
        // that a write made on destruction is covered by both.
        dialog.reset();
    }
    Wendrill::RIniSettings stored(path);
    EXPECT_EQ(stored.value("Language/currentLanguage").toString(), "C");
    // The damaged entry comes back as plain text and not as a list, and the new choice was stored
    // beside it without losing it.
    EXPECT_TRUE(stored.value("Other/list").toString().startsWith("@Variant("));
    stored.clear();
}

TEST(TestDialog, LanguageFilesWithoutQtsOwnTranslationAddNoEntry)
{
    // A program folder whose translations Qt cannot back ("xx_YY" is no
    // language Qt translates; this machine may have no Qt translations).
    QTemporaryDir program;
    ASSERT_TRUE(QDir(program.path()).mkpath("translations"));
    for (const char *name : {"translations/davevo_xx_YY.qm", "translations/nounderscore.qm"}) {
        QFile file(program.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Must be set before the fixture builds the dialog, which fills its language list from the
    // program folder. It is unset as soon as the list exists, so later tests in this process do
    // not inherit the folder.
    qputenv(Zq::RApp::appDirEnvName(), program.path().toUtf8());
    Fixture f;
    auto *languages = child<QComboBox>(f.dialog, "languageComboBox");
    qunsetenv(Zq::RApp::appDirEnvName());
    ASSERT_EQ(languages->count(), 2);
    EXPECT_TRUE(languages->itemData(0).toString().isEmpty());
    EXPECT_EQ(languages->itemText(1), "English");
    EXPECT_EQ(languages->itemData(1).toString(), "C");
    // Nothing stored: the system language, and no hint.
    EXPECT_EQ(languages->currentIndex(), 0);
    EXPECT_TRUE(child<QLabel>(f.dialog, "RestartInfoLabel")->isHidden());
}

TEST(TestDialog, EachSkinChoiceAppendsItsSheetsToTheApplications)
{
    Fixture f;
    const QString before = QStringLiteral("QLabel#probe { color: red; }");
    // The style sheet belongs to the whole application and outlives this test's dialog, hence the
    // reset at the end. The probe rule put in first shows that a skin choice adds to what is there
    // and does not replace it.
    qApp->setStyleSheet(before);
    auto *skins = child<QComboBox>(f.dialog, "skinComboBox");
    ASSERT_EQ(skins->count(), 2);
    EXPECT_EQ(skins->itemText(0), QString::fromUtf8("经典"));
    EXPECT_EQ(skins->itemText(1), QString::fromUtf8("定制"));
    const QString orange =
        QStringLiteral("/* orange main */\n") + QStringLiteral("/* orange layout */\n");
    const QString classic = QStringLiteral("/* default main */\n");
    // Custom, classic, custom again: each choice appends, in the list's
    // order; the sheets this program lacks add nothing.
    skins->setCurrentIndex(1);
    EXPECT_EQ(qApp->styleSheet(), before + orange);
    skins->setCurrentIndex(0);
    EXPECT_EQ(qApp->styleSheet(), before + orange + classic);
    skins->setCurrentIndex(1);
    EXPECT_EQ(qApp->styleSheet(), before + orange + classic + orange);
    qApp->setStyleSheet(QString());
}

TEST(TestDialog, ClosingTheWindowEndsTheProgram)
{
    Fixture f;
    // The program's own loop, as Jolvern runs it; the safety limit ends it
    // with 1 when the dialog does not.
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    limit.start(30000);
    // A zero timer fires once the event loop runs. Closing before exec() would be lost, because a
    // request to quit made before the loop starts does not stop it.
    QTimer::singleShot(0, &f.dialog, [&f] { f.dialog.close(); });
    f.dialog.show();
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST(TestDialog, TheManagerMirrorsTheHostsBlocksMasked)
{
    RecordingEngine engine;
    MainManager manager(nullptr, &engine);
    manager.showTestDialog();
    DaveVODialog *d = manager.testDialog();
    // The dialog is asked for after showTestDialog, and the pointer is checked fatally since each
    // later step goes through it.
    ASSERT_NE(d, nullptr);
    d->setAttribute(Qt::WA_DontShowOnScreen);
    manager.onMessageReceived(IPCMessage(IPCMessage::encodeMessage(
        R"({"type":"initialize","content":{"token":"TOKEN-XYZ","appId":"a"}})")));
    EXPECT_EQ(pages(*d)->currentIndex(), 2);
    const QString received = child<QTextEdit>(*d, "textEditReceive")->toPlainText();
    EXPECT_TRUE(received.startsWith("============start============")) << received.toStdString();
    EXPECT_TRUE(received.trimmed().endsWith("============end============"))
        << received.toStdString();
    EXPECT_TRUE(received.contains("initialize"));
    EXPECT_FALSE(received.contains("TOKEN-XYZ")) << "a token reached the mirror";
}

TEST(TestDialog, NoSecretOfAHostsBlockReachesTheMirror)
{
    RecordingEngine engine;
    MainManager manager(nullptr, &engine);
    manager.showTestDialog();
    DaveVODialog *d = manager.testDialog();
    ASSERT_NE(d, nullptr);
    d->setAttribute(Qt::WA_DontShowOnScreen);
    const struct
    {
        const char *block;
        const char *secret;
        const char *kept;
    } cases[] = {
        {R"({"type":"initialize","content":{"secretKey":"SK-1","appId":"app-1"}})", "SK-1",
         "app-1"},
        {R"({"type":"joinMeeting","content":{"roomId":"8001","roomPwd":"PW-2"}})", "PW-2", "8001"},
        // Secrets in a member that holds JSON text itself.
        {R"({"type":"initialize","content":"{\"token\":\"TK-3\",\"userName\":\"Ann\"}"})", "TK-3",
         "Ann"},
        // A block that is not JSON at all.
        {"token=TK-4 user=Bob", "TK-4", "Bob"},
    };
    // Every row has its own secret and its own kept word, so the checks hold whether the text of
    // earlier blocks is still in the mirror or not: SK-1 from the first row cannot be mistaken for
    // PW-2 of the second. The kept word proves that the block was shown and not simply dropped.
    for (const auto &c : cases) {
        manager.onMessageReceived(IPCMessage(IPCMessage::encodeMessage(c.block)));
        const QString received = child<QTextEdit>(*d, "textEditReceive")->toPlainText();
        EXPECT_FALSE(received.contains(c.secret)) << c.block;
        EXPECT_TRUE(received.contains(c.kept)) << c.block;
    }
}

int main(int argc, char **argv)
{
    testsupport::TestMainOptions options;
    // The tests build widgets, which need a QApplication, so the widgets kind of application is
    // asked for.
    options.app = testsupport::TestApp::Widgets;
    options.trustTestCa = true;
    options.offscreenUnlessSet = true;
    return testsupport::runTests(argc, argv, options);
}
