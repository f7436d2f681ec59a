/*
 * Drives a MainManager through the three ways work reaches it and checks what leaves it. Commands
 * go in through cmdmMnage after the test has set the application state, on which the outcome
 * depends; bus messages go in as text through heard(); results of the login module go in through
 * its slots. What comes out is read from the topics the fake business recorded, the login module's
 * "calls" property, the meeting client's call list and the last tip. The client is one shared
 * instance and the records grow as a test runs, so they are emptied before a step whose effect is
 * to be told apart.
 */
#include "messages/RMessageResponse_t.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/plugincore/OstrevanModuleInterface.h"
#include "platform/plugincore/RCmdParseManager.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/VarnostModule.h"
#include "programkit/messagetool/RMessageTool.h"
#include "programs/main/bridge/RAppBusinessFacade.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/pluginhost/GuiPluginManager.h"
#include "programs/main/pluginhost/tests/HostTestSupport.h"
#include "programs/main/shell/MainManager.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using hosttest::calls;
using hosttest::commands;

// Answers every request with code 100 (or a refusal for the command login
// when told so) and records the topics it was sent.
class CommandBusiness : public RAppBusinessFacade
{
public:
    // Set before the command is handed over; only the login topic is then answered with 104, while
    // other topics still get 100.
    bool refuseLogin = false;
    // The topics in the order they came, repeats included. Tests empty this list between steps so
    // that sent() speaks for the latest step.
    std::vector<std::string> endpoints;
    // The whole messages, for tests that read the header or the data. Clearing the topic list
    // leaves this one as it is.
    std::vector<slothjson::RMessage_t> messages;

    std::string handleRMessage(const std::string &request) override
    {
        slothjson::RMessage_t msg;
        slothjson::load_from_string(request, msg);
        endpoints.push_back(msg.header.endpoint);
        messages.push_back(msg);
        const int code = refuseLogin && msg.header.endpoint == "app:cmd:loginhomepage" ? 104 : 100;
        std::string text;
        // The reply is built from the request just parsed and goes back as text, the same form in
        // which the request came.
        slothjson::dump_to_string(
            Zq::RMessage::RMessageTool::make_code_response(msg, code, std::string()), text);
        return text;
    }
    // Callbacks are dropped, so this business answers requests but announces nothing. A test that
    // needs an incoming message emits it with heard().
    void addMsgCallback(RAppBusinessMsgCallback *) override {}
    void removeMsgCallback(RAppBusinessMsgCallback *) override {}
    // True if the topic was sent at least once since the list was last emptied; it says nothing
    // about how often or in what order.
    bool sent(const std::string &endpoint) const
    {
        return std::find(endpoints.begin(), endpoints.end(), endpoint) != endpoints.end();
    }
};

// Gives each test its own folders, settings file and fake business, and a login module whose
// record starts empty.
class MainManagerCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folders are put in place before getInstance is called, so that the manager starts
        // with the test's business and settings; TearDown takes them back only after the parent
        // object is gone.
        MainManager::Folders folders;
        folders.pluginFolder = hosttest::pluginDir();
        folders.configDefaultsFolder = QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG);
        folders.iniFile = m_dir.filePath("davevo.ini");
        folders.business = &m_business;
        MainManager::setFoldersForTest(folders);
        m_parent = std::make_unique<QObject>();
        m_manager = MainManager::getInstance(m_parent.get());
        // The client instance is shared by the tests in the process, so calls left by an earlier
        // test are dropped here.
        RDaveVOClient::getInstance()->clearCalls();
        m_login = m_manager->pluginManager()->loginModule();
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use m_login
        // without checking it.
        ASSERT_NE(m_login, nullptr);
        // The start itself may have been recorded. Emptying the property lets tests compare the
        // complete list of calls with what they caused themselves.
        m_login->setProperty("calls", QStringList());
    }
    void TearDown() override
    {
        // The client outlives the test, so a meeting left running here would be seen by the next
        // one.
        RDaveVOClient::getInstance()->setMeetingRunning(false);
        m_manager->setAppState(0);
        m_parent.reset();
        // Objects released with deleteLater are deleted by an event, and no event loop runs at
        // this point. Sending those events now finishes the deletion while the test's folders are
        // still set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainManager::setFoldersForTest({});
    }

    // Brings the home window up the way a login does.
    void reachHome()
    {
        // The spy has to exist before the load begins. Its wait() counts only signals that arrive
        // while it is waiting, so the load must finish through the event loop and not inside
        // loadHomePage.
        QSignalSpy loaded(m_manager, &MainManager::signal_homePluginsLoaded);
        m_manager->loadHomePage(true);
        ASSERT_TRUE(loaded.wait(20000));
        m_manager->setAppState(2);
        // Drops what the login module was asked during the load, so a test sees only the calls
        // that follow.
        m_login->setProperty("calls", QStringList());
    }

    // Compares the whole recorded text, arguments included: "joinMeeting 9001" would not match
    // "joinMeeting 9001 openVideo".
    bool clientCalled(const std::string &call) const
    {
        const std::vector<std::string> all = RDaveVOClient::getInstance()->calls();
        return std::find(all.begin(), all.end(), call) != all.end();
    }

    QTemporaryDir m_dir;
    // The folders carry its address to the manager, so it is declared before m_parent and is
    // destroyed after it.
    CommandBusiness m_business;
    std::unique_ptr<QObject> m_parent;
    MainManager *m_manager = nullptr;
    // Borrowed from the plug-in manager and not deleted here. Tests that end by taking the login
    // module down set it to null.
    OstrevanModuleInterface *m_login = nullptr;
};

// An empty command list is how a plain start looks to the manager. It ends in state 1 with the
// login window up and tells the business about the commands all the same.
TEST_F(MainManagerCommandTest, AStartWithoutCommandsShowsTheLoginWindowAndSaysSo)
{
    // Hidden first, so that being visible afterwards proves the manager showed it.
    m_login->hide();
    m_manager->cmdmMnage(slothjson::RCmds_t(), false);
    EXPECT_TRUE(m_login->isVisible());
    // The recorded text ends in a space because an empty token follows the 0; with a token it
    // reads "setLoginInfo 1 tk".
    EXPECT_EQ(calls(m_login), QStringList({"setLoginInfo 0 ", "showLogin"}));
    EXPECT_EQ(m_manager->getAppState(), 1);
    EXPECT_TRUE(m_business.sent("rrazuvoda:rapp:cmds"));
}

// One refused command: what is sent, the state it meets, the tip it must give and whether the
// login window comes back.
struct TipCase
{
    int type;
    const char *data;
    int state;
    const char *tip;
    bool loginShownAgain;
    // Copied to the login module's "different" property; true makes the command's login count as
    // another one than the current login.
    bool otherLogin = false;
};

// The refusal depends on the state as well as on the data. A login with a domain and a token is
// complete, yet in state 3 it is refused because of the meeting, and the login window stays away.
// In state 2 a join for another login is refused too, with one tip if it carries a token and
// another if it does not.
TEST_F(MainManagerCommandTest, RefusedCommandsSayWhyAndResetTheCommandState)
{
    const TipCase cases[] = {
        {1, "not json", 1, "Login failed, format error!", true},
        {1, R"({"account":"a","password":"p"})", 0, "Login failed. The server address is empty!",
         true},
        {1, R"({"domain":"x","restful":{"token":"t"}})", 3,
         "Currently in a meeting, please try after leaving the meeting", false},
        {2, "not json", 0, "Membership failed, format error!", true},
        {7, "{}", 1, "Format error!", true},
        {2, R"({"domain":"other","meetid":"1","restful":{"token":"t"}})", 2,
         "Unable to join, please exit the account and try again", false, true},
        {2, R"({"domain":"other","meetid":"1"})", 2,
         "The server address is inconsistent, unable to join", false, true},
    };
    for (const TipCase &c : cases) {
        // One manager serves all the cases, so the state, the recorded calls and the "different"
        // property are set anew for each.
        m_manager->setAppState(c.state);
        m_login->setProperty("calls", QStringList());
        m_login->setProperty("different", c.otherLogin);
        m_manager->cmdmMnage(commands(c.type, c.data), false);
        EXPECT_EQ(m_manager->lastTip().toStdString(), c.tip) << c.data;
        // A refused command must not stay held, or it could be taken for a pending one later.
        EXPECT_TRUE(m_manager->currentCmds().cmds.empty()) << c.data;
        EXPECT_EQ(calls(m_login).contains("showLogin"), c.loginShownAgain) << c.data;
    }
}

// A quit anywhere in the list outweighs the rest: the login command stands first and is complete,
// but it never reaches the business, and the login window appears as after a start without
// commands.
TEST_F(MainManagerCommandTest, AQuitCommandOnlyResets)
{
    m_manager->setAppState(1);
    slothjson::RCmds_t cmds = commands(1, R"({"domain":"x","restful":{"token":"t"}})");
    // commands() makes a whole list with one command in it, so its front is taken out and
    // appended.
    cmds.cmds.push_back(commands(0, "{}").cmds.front());
    m_manager->cmdmMnage(cmds, false);
    EXPECT_TRUE(m_manager->currentCmds().cmds.empty());
    EXPECT_FALSE(m_business.sent("app:cmd:loginhomepage"));
    EXPECT_EQ(calls(m_login), QStringList({"setLoginInfo 0 ", "showLogin"}));
}

// Follows a successful command login to its end: the business is asked to log in and to connect,
// the account is passed to the login module, the login window goes, and then the home window is
// loaded.
TEST_F(MainManagerCommandTest, ALoginCommandWithATokenLogsInAndBringsUpTheHomeWindow)
{
    m_manager->setAppState(1);
    QSignalSpy loaded(m_manager, &MainManager::signal_homePluginsLoaded);
    m_manager->cmdmMnage(
        commands(1,
                 R"({"domain":"srv","account":"alice","password":"pw","restful":{"token":"t"}})"),
        false);
    EXPECT_TRUE(m_business.sent("app:cmd:loginhomepage"));
    EXPECT_TRUE(m_business.sent("rrazuvoda:rapp:login:connectwsserver"));
    EXPECT_TRUE(calls(m_login).contains("setCmdLoginData alice"));
    // Checked before the wait: the login window is already gone while the home window is still
    // loading.
    EXPECT_FALSE(m_login->isVisible());
    ASSERT_TRUE(loaded.wait(20000));
    ASSERT_NE(m_manager->pluginManager()->homeFrame(), nullptr);
}

// A program started by a login command hands the login over before its login
// module is up; when the module then reports its start, that login is under way
// and no failure is told. A command the manager could not hand over (no
// credentials) still ends with the failure and the login window.
TEST_F(MainManagerCommandTest, TheLoginModulesStartAfterACommandsLoginTellsNoFailure)
{
    // The failing case stands last, so its tip cannot linger and be read as the result of a later
    // case.
    struct Case
    {
        const char *what;
        const char *login;
        bool failureTold;
    } cases[] = {
        {"a token", R"({"domain":"srv","restful":{"token":"t"}})", false},
        {"an account and password", R"({"domain":"srv","account":"bob","password":"pw"})", false},
        {"no credentials", R"({"domain":"srv"})", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // State 0 is the program before its login module is up; the module's report comes from the
        // slot call below.
        m_manager->setAppState(0);
        m_manager->cmdmMnage(commands(1, c.login), false);
        m_manager->slot_loginInitFinished(true, std::string());
        EXPECT_EQ(m_manager->lastTip() == QStringLiteral("Single sign on failure"), c.failureTold);
        // Lets go of the held login, so that the next case does not begin with this one pending.
        m_manager->resetCmdState();
    }
}

// The business is asked and answers 104. The home window is then not loaded, and the login module
// gets the same two calls as after a plain start.
TEST_F(MainManagerCommandTest, ARefusedCommandLoginReturnsToTheLoginWindow)
{
    m_business.refuseLogin = true;
    m_manager->setAppState(1);
    m_manager->cmdmMnage(commands(1, R"({"domain":"srv","restful":{"token":"t"}})"), false);
    EXPECT_TRUE(m_business.sent("app:cmd:loginhomepage"));
    EXPECT_FALSE(m_manager->homeLoaded());
    EXPECT_EQ(calls(m_login), QStringList({"setLoginInfo 0 ", "showLogin"}));
}

// Type 2 joins a meeting and type 3 starts one. The client's record shows the meeting number and
// the media choice: "openVideo" by default, "muteAudio" without opening the video when both mute
// flags are set.
TEST_F(MainManagerCommandTest, JoinAndStartFromTheHomeWindowReachTheMeetingClient)
{
    reachHome();
    struct JoinCase
    {
        int type;
        const char *data;
        const char *call;
    };
    const JoinCase cases[] = {
        {2, R"({"meetid":"9001","meet_pwd":"x","nickname":"Bob"})", "joinMeeting 9001 openVideo"},
        {3, R"({"meetid":"9002","nickname":"Bob"})", "startMeeting 9002 openVideo"},
        {2, R"({"meetid":"9004","audioMute":true,"videoMute":true})", "joinMeeting 9004 muteAudio"},
    };
    for (const JoinCase &c : cases) {
        RDaveVOClient::getInstance()->clearCalls();
        // Set again for each case, so that each command comes from the home window whatever the
        // one before it did to the state.
        m_manager->setAppState(2);
        m_manager->cmdmMnage(commands(c.type, c.data), false);
        EXPECT_TRUE(clientCalled(c.call)) << c.data;
    }
    // With the 706 flag a join with a token only hands the token over.
    RDaveVOClient::getInstance()->clearCalls();
    m_manager->cmdmMnage(commands(2, R"({"meetid":"9003","restful":{"token":"tk"}})"), true);
    EXPECT_TRUE(calls(m_login).contains("setLoginInfo 1 tk"));
    EXPECT_FALSE(clientCalled("joinMeeting 9003 openVideo"));
}

// Meeting numbers are compared without the part after the "@": with 5555@company running,
// 5555@other is the same meeting and only gives a tip, while 6666 is another one and brings up the
// question.
TEST_F(MainManagerCommandTest, AJoinDuringAMeetingAsksBeforeJumping)
{
    reachHome();
    RDaveVOClient::getInstance()->setMeetingRunning(true, "5555@company");
    m_manager->setAppState(3);
    m_manager->cmdmMnage(commands(2, R"({"meetid":"5555@other"})"), false);
    EXPECT_EQ(m_manager->lastTip(), "Already in this meeting");
    EXPECT_EQ(m_manager->jumpConfirm(), nullptr);

    m_manager->setAppState(3);
    m_manager->cmdmMnage(commands(2, R"({"meetid":"6666"})"), false);
    RConfirmBox *box = m_manager->jumpConfirm();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // Emptied after the question is up, so the leave and the join found below come from the OK
    // answer and not from the command itself.
    RDaveVOClient::getInstance()->clearCalls();
    Q_EMIT box->okButtonClicked();
    EXPECT_TRUE(clientCalled("leaveMeeting"));
    EXPECT_TRUE(clientCalled("joinMeeting 6666 openVideo"));

    // Cancelling drops the command.
    RDaveVOClient::getInstance()->setMeetingRunning(true, "5555");
    // The command stays held while the question is open, which is checked before Cancel is
    // signalled. The box pointer from the first question is used again, so the manager has to keep
    // one box for both.
    m_manager->setAppState(3);
    m_manager->cmdmMnage(commands(2, R"({"meetid":"7777"})"), false);
    EXPECT_FALSE(m_manager->currentCmds().cmds.empty());
    Q_EMIT box->cancleButtonClicked();
    EXPECT_TRUE(m_manager->currentCmds().cmds.empty());
}

// The failure arrives while the join is still waiting, at join state 2. Both the link flag and the
// command flag must be dropped with it, and the login window must return.
TEST_F(MainManagerCommandTest, AFailedLinkJoinSaysSoAndReturnsToTheLoginWindow)
{
    m_manager->setAppState(1);
    // A link with a token from the login window: the home window loads and
    // the join waits for it.
    m_manager->cmdmMnage(
        commands(2, R"({"meetid":"1","isLink":true,"domain":"srv","restful":{"token":"t"}})"),
        false);
    EXPECT_EQ(m_manager->cmdJoinMeetState(), 2);
    EXPECT_TRUE(m_manager->isLinkJoinMeeting());
    // Emptied so that the "showLogin" found at the end belongs to the failure.
    m_login->setProperty("calls", QStringList());
    m_manager->slot_tokenLeaveMeeting(std::string(), true);
    EXPECT_EQ(m_manager->lastTip(), "Link membership failed");
    EXPECT_FALSE(m_manager->isLinkJoinMeeting());
    EXPECT_FALSE(m_manager->isCmdJoinMeeting());
    EXPECT_TRUE(calls(m_login).contains("showLogin"));
}

// What the program's own command line and a meeting link become, through the
// command parser, reaches the handler of its kind.
TEST_F(MainManagerCommandTest, ALinkAndACommandLineReachTheirHandlers)
{
    reachHome();
    // One command line without the program name, the state it meets and what it must lead to; a
    // null expectation is not checked.
    struct ArgsCase
    {
        std::vector<std::string> args;
        int state;
        const char *clientCall;    // or null
        const char *businessTopic; // or null
    };
    const ArgsCase cases[] = {
        {{"dudizivev://joinmeeting?meetid=4242"}, 2, "joinMeeting 4242 openVideo", nullptr},
        {{"dudizivev://startmeeting?meetid=4343"}, 2, "startMeeting 4343 openVideo", nullptr},
        {{"-login", "json", R"({"domain":"srv","restful":{"token":"tok"}})"},
         1,
         nullptr,
         "app:cmd:loginhomepage"},
    };
    for (const ArgsCase &c : cases) {
        // A copy, because the parser takes pointers to writable characters and the cases are
        // const.
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "/opt/quenlor/Quenlor");
        // These pointers lead into the strings of args, so args must not change from here until
        // the parser has been used.
        std::vector<char *> argv;
        for (std::string &a : args)
            argv.push_back(a.data());
        // Laid out as for main(): the closing null is not counted. A link gives two arguments, the
        // program and the link, so argc is 2 and argv holds three pointers.
        argv.push_back(nullptr);
        int argc = int(args.size());
        RCmdParseManager parser("dudizivev", argc, argv.data());
        RDaveVOClient::getInstance()->clearCalls();
        // Loading the home window and the earlier cases sent topics of their own, so the list is
        // emptied before each command.
        m_business.endpoints.clear();
        m_manager->setAppState(c.state);
        m_manager->cmdmMnage(parser.cmds(), parser.cmdIs706());
        if (c.clientCall) {
            EXPECT_TRUE(clientCalled(c.clientCall)) << c.args.front();
        }
        if (c.businessTopic) {
            EXPECT_TRUE(m_business.sent(c.businessTopic)) << c.args.front();
        }
    }
}

// Covers complete sequences and the ways one can break: a continuation byte with no lead (80), a
// lead with nothing after it (C3), a three-byte sequence cut after two (E4 BD), and a lead
// followed by a plain letter (C3 41). Empty and plain ASCII text pass.
TEST(MainManagerUtf8Test, RecognisesUtf8ByteSequences)
{
    struct Utf8Case
    {
        const char *text;
        bool utf8;
    };
    const Utf8Case cases[] = {
        {"", true},          {"plain", true},
        {"\x80", false},     {"\xC3\xA9", true},
        {"\xC3", false},     {"\xE4\xBD\xA0", true},
        {"\xE4\xBD", false}, {"\xFE\x80\x80\x80\x80", true},
        {"\xC3\x41", false},
    };
    for (const Utf8Case &c : cases)
        EXPECT_EQ(MainManager::isUtf8(c.text), c.utf8) << c.text;
}

} // namespace

namespace {

// A message as the bridge hands it to the plug-ins and the main manager.
void heard(MainManager *manager, const char *endpoint, const char *from, const std::string &data)
{
    // The message is written out as text, since that is the form the signal carries. Slots
    // connected directly run before the emit returns, so callers check the effect right after the
    // call.
    const slothjson::RMessage_t msg = Zq::RMessage::RMessageTool::make_msg(
        Zq::RMessage::RMessageTool::make_msg_header("conference", endpoint, "client", from,
                                                    Zq::RMessage::eMessageSchemaPlain, 2),
        data);
    std::string text;
    slothjson::dump_to_string(msg, text);
    Q_EMIT manager->process()->messageReceived(text);
}

// A link join with a token, sent from the login window: the join is held while the home window
// loads, which gives the tests a pending command.
const char kTokenJoin[] = R"({"meetid":"1","isLink":true,"domain":"srv","restful":{"token":"t"}})";

} // namespace

// The company's subtitle switch goes to the meeting client; a configuration
// that does not read changes nothing.
TEST_F(MainManagerCommandTest, TheCompanysSubtitleSwitchReachesTheMeetingClient)
{
    // The switch arrives as the text "1". In the second message it is a list, and the client, its
    // record just emptied, must get no call at all.
    heard(m_manager, "rrazuvoda:rapp:config:company", "razuvoda",
          R"({"isShowWatermakrSpan":"0","isShowTranscription":"1"})");
    EXPECT_TRUE(clientCalled("setTranscriptionDisplay 1"));
    RDaveVOClient::getInstance()->clearCalls();
    heard(m_manager, "rrazuvoda:rapp:config:company", "razuvoda", R"({"isShowTranscription":[]})");
    EXPECT_TRUE(RDaveVOClient::getInstance()->calls().empty());
}

// The end of a join command's meeting: a program started for it (the login
// window shown) quits; one whose home window was up stays; without a
// pending join nothing happens.
TEST_F(MainManagerCommandTest, TheEndOfACommandsMeetingQuitsOnlyAProgramStartedForIt)
{
    // One spy counts over the whole test, so the last check for 1 also says that the two earlier
    // ends of a meeting did not quit.
    QSignalSpy quit(m_manager, &MainManager::signal_quitApp);
    heard(m_manager, "conferences:id", "davevo", R"({"code":100})");
    EXPECT_EQ(quit.count(), 0);

    reachHome();
    m_manager->cmdmMnage(commands(2, R"({"meetid":"9001"})"), false);
    ASSERT_FALSE(m_manager->currentCmds().cmds.empty());
    heard(m_manager, "conferences:id", "davevo", R"({"code":100})");
    EXPECT_EQ(quit.count(), 0);
    EXPECT_TRUE(m_manager->currentCmds().cmds.empty());

    // Last: the quit takes the login module down.
    m_manager->setAppState(1);
    m_manager->cmdmMnage(commands(2, kTokenJoin), false);
    ASSERT_FALSE(m_manager->currentCmds().cmds.empty());
    heard(m_manager, "conferences:id", "davevo", R"({"code":100})");
    EXPECT_EQ(quit.count(), 1);
    EXPECT_TRUE(m_manager->currentCmds().cmds.empty());
    // The quit has taken the module down, so the pointer must not be used any more.
    m_login = nullptr;
}

// A join command that did not enter: from the login window the user is back
// there; from the home window only the command goes.
TEST_F(MainManagerCommandTest, AJoinCommandThatDidNotEnterReturnsToWhereItCameFrom)
{
    m_manager->setAppState(1);
    m_manager->cmdmMnage(commands(2, kTokenJoin), false);
    ASSERT_FALSE(m_manager->currentCmds().cmds.empty());
    // Emptied and hidden after the command, so the two calls and the visible window below come
    // from the failed entry alone.
    m_login->setProperty("calls", QStringList());
    m_login->hide();
    heard(m_manager, "app:cmd:entmeetingfaile", "meetingplugin", std::string());
    EXPECT_EQ(calls(m_login), QStringList({"setLoginInfo 0 ", "showLogin"}));
    EXPECT_TRUE(m_login->isVisible());
    EXPECT_FALSE(m_manager->homeLoaded());
    EXPECT_TRUE(m_manager->currentCmds().cmds.empty());

    reachHome();
    m_manager->cmdmMnage(commands(2, R"({"meetid":"9001"})"), false);
    ASSERT_FALSE(m_manager->currentCmds().cmds.empty());
    m_login->setProperty("calls", QStringList());
    heard(m_manager, "app:cmd:entmeetingfaile", "meetingplugin", std::string());
    EXPECT_TRUE(calls(m_login).isEmpty());
    EXPECT_TRUE(m_manager->homeLoaded());
    EXPECT_TRUE(m_manager->currentCmds().cmds.empty());
}

// A logout from the settings page while a login command is still held
// empties the login module's form and withdraws the business's pending
// join, as the quit from the home window does.
TEST_F(MainManagerCommandTest, ALogoutAndAQuitWithdrawThePendingJoin)
{
    // The login command is still held once the home window is up; the test asserts this first, as
    // otherwise an empty command list at the end would prove nothing.
    m_manager->setAppState(1);
    QSignalSpy loaded(m_manager, &MainManager::signal_homePluginsLoaded);
    m_manager->cmdmMnage(commands(1, R"({"domain":"srv","restful":{"token":"t"}})"), false);
    ASSERT_TRUE(loaded.wait(20000));
    ASSERT_FALSE(m_manager->currentCmds().cmds.empty());
    m_login->setProperty("calls", QStringList());
    m_business.endpoints.clear();
    heard(m_manager, "homepage:quit", "systemsettingplugin", std::string());
    EXPECT_TRUE(calls(m_login).contains("setLoginInfo 0 "));
    EXPECT_TRUE(m_business.sent("app:cmd:joinmeeting"));
    EXPECT_TRUE(m_manager->currentCmds().cmds.empty());

    // Emptied again, so the quit from the home window must withdraw the join itself and cannot
    // pass on the topic the logout sent.
    m_business.endpoints.clear();
    heard(m_manager, "homepage:quit", "homepageplugin", std::string());
    EXPECT_TRUE(m_business.sent("app:cmd:joinmeeting"));
    m_login = nullptr;
}

namespace {

// A result record with fixed values and the given reply text. Its user id is 7 and the one in
// kModuleReply is 42, so a check can tell which of the two was used.
OstrevanModuleData moduleResult(const std::string &reply)
{
    OstrevanModuleData data;
    data.serverAddress = "srv";
    data.version = "v1";
    data.appId = "app-1";
    data.suid = 7;
    data.proxyAddress = "proxy";
    data.companyId = "c9";
    data.value = 1;
    data.loginReply = reply;
    return data;
}

const char kModuleReply[] =
    R"({"code":200,"data":{"phone":"123","suid":42,"token":"tok","nickname":"Al",)"
    R"("email":"a@b","exclusiveConf":"1","account":"alice","stServer":["s1","s2"]}})";

// The result record alone, whatever the reply text lacks.
void expectRecordOnly(const slothjson::RUserLoginOptions_t &o, int suid)
{
    EXPECT_EQ(o.serveraddress, "srv");
    EXPECT_EQ(o.version, "v1");
    EXPECT_EQ(o.appid, "app-1");
    // Passed in because the reply may replace it; the other values checked here come from the
    // record in all the cases.
    EXPECT_EQ(o.suid, suid);
    EXPECT_EQ(o.proxyaddress, "proxy");
    EXPECT_EQ(o.companyid, "c9");
    // The record's value, the number 1, turned into text.
    EXPECT_EQ(o.useaddress, "1");
}

} // namespace

// A login of the login module: its result, read together with the "data" of
// its reply text, becomes the business's login options before the home
// window comes up.
TEST_F(MainManagerCommandTest, ALoginOfTheLoginModuleHandsItsOptionsToTheBusiness)
{
    QSignalSpy loaded(m_manager, &MainManager::signal_homePluginsLoaded);
    m_manager->slot_loginFinishedFromExternal(true, moduleResult(kModuleReply));
    // Topic and action must both match, and the full message is needed because the options are
    // read back from its data.
    const auto sent =
        std::find_if(m_business.messages.begin(), m_business.messages.end(), [](const auto &m) {
            return m.header.endpoint == "rrazuvoda:rapp:login:options" && m.header.action == 1;
        });
    ASSERT_NE(sent, m_business.messages.end());
    EXPECT_EQ(sent->header.sign, "app");
    EXPECT_EQ(sent->header.to, "razuvoda");
    EXPECT_EQ(sent->header.from, "app");
    EXPECT_EQ(sent->header.schema, 0);
    slothjson::RUserLoginOptions_t options;
    ASSERT_TRUE(slothjson::load_from_string(sent->data, options));
    expectRecordOnly(options, 42);
    EXPECT_EQ(options.phone, "123");
    EXPECT_EQ(options.token, "tok");
    EXPECT_EQ(options.nickname, "Al");
    EXPECT_EQ(options.email, "a@b");
    EXPECT_EQ(options.exclusiveconf, "1");
    EXPECT_EQ(options.account, "alice");
    EXPECT_EQ(options.stserver, (std::vector<std::string>{"s1", "s2"}));
    EXPECT_FALSE(m_login->isVisible());
    ASSERT_TRUE(loaded.wait(20000));
}

// The reply text is complete and even holds a token; the false result alone keeps the options from
// being sent and the home window from loading.
TEST_F(MainManagerCommandTest, AFailedLoginOfTheLoginModuleKeepsTheBusinesssOptions)
{
    m_manager->slot_loginFinishedFromExternal(false, moduleResult(kModuleReply));
    EXPECT_FALSE(m_business.sent("rrazuvoda:rapp:login:options"));
    EXPECT_FALSE(m_manager->homeLoaded());
}

TEST(MainManagerLoginOptions, WhatTheReplyTextLacksComesFromTheResultRecord)
{
    const struct
    {
        const char *what;
        const char *reply;
        int suid;
        const char *token;
        std::vector<std::string> servers;
    } cases[] = {
        {"not JSON", "not json", 7, "", {}},
        {"empty", "", 7, "", {}},
        {"no data", R"({"code":200,"token":"outside"})", 7, "", {}},
        {"data not an object", R"({"data":"x"})", 7, "", {}},
        {"user id as a text", R"({"data":{"suid":"42","token":"t"}})", 7, "t", {}},
        {"user id as a number", R"({"data":{"suid":42}})", 42, "", {}},
        {"user id zero", R"({"data":{"suid":0}})", 0, "", {}},
        {"largest user id", R"({"data":{"suid":2147483647}})", 2147483647, "", {}},
        {"user id past the int", R"({"data":{"suid":2147483648}})", 7, "", {}},
        {"huge user id", R"({"data":{"suid":1e300}})", 7, "", {}},
        {"negative user id", R"({"data":{"suid":-5}})", 7, "", {}},
        {"user id with a fraction", R"({"data":{"suid":42.5}})", 7, "", {}},
        {"servers that are no texts",
         R"({"data":{"stServer":["s1",5,null,{"a":1},"s2"]}})",
         7,
         "",
         {"s1", "s2"}},
        {"servers not a list", R"({"data":{"stServer":"s1"}})", 7, "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const slothjson::RUserLoginOptions_t o = MainManager::toLoginOptions(moduleResult(c.reply));
        expectRecordOnly(o, c.suid);
        EXPECT_EQ(o.token, c.token);
        EXPECT_EQ(o.stserver, c.servers);
    }
}

namespace {

// Qt's message handler is a plain function that cannot carry data, so the list it fills is reached
// through this pointer; it is null when nothing is being collected.
QStringList *g_logged = nullptr;

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (g_logged)
        g_logged->push_back(text);
}

} // namespace

// The reply's texts are the service's: the token with characters of any kind is never written,
// and a name with a line break stays within its own line of the log.
TEST(MainManagerLoginOptions, TheReplysTextsCannotWriteTheTokenOrLinesOfTheirOwn)
{
    // The list is local, so the order matters: the pointer is set before the handler is installed,
    // and the old handler is back before the pointer is cleared. The checks come after that, with
    // normal logging restored.
    QStringList logged;
    g_logged = &logged;
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    const slothjson::RUserLoginOptions_t o = MainManager::toLoginOptions(
        moduleResult(R"({"data":{"token":"Zq7\"w\n%s{0}\u0000Kx4","nickname":"Al\nforged line",)"
                     R"("account":"bob\r\nforged account","stServer":["s1\nforged server"]}})"));
    qInstallMessageHandler(previous);
    g_logged = nullptr;
    // The length is given because the token contains a null character; without it the text would
    // end after 11 of its 15 characters. The options keep the texts unchanged, and only the log is
    // held to the rules below.
    EXPECT_EQ(o.token, std::string("Zq7\"w\n%s{0}\0Kx4", 15));
    EXPECT_EQ(o.nickname, "Al\nforged line");
    EXPECT_EQ(o.account, "bob\r\nforged account");
    ASSERT_EQ(o.stserver, (std::vector<std::string>{"s1\nforged server"}));
    ASSERT_FALSE(logged.isEmpty());
    bool nicknameLogged = false;
    for (const QString &line : logged) {
        SCOPED_TRACE(line.toStdString());
        // The two pieces are the token's start and end, on either side of its quote, line break
        // and null character, so a token cut at one of them is still noticed.
        EXPECT_FALSE(line.contains(QLatin1String("Zq7"))) << "no part of the token";
        EXPECT_FALSE(line.contains(QLatin1String("Kx4")));
        EXPECT_FALSE(line.contains(QLatin1Char('\n')));
        EXPECT_FALSE(line.contains(QLatin1Char('\r')));
        nicknameLogged = nicknameLogged || line.contains(QLatin1String("forged line"));
    }
    // Without this, a log that simply left the name out would pass the line break checks.
    EXPECT_TRUE(nicknameLogged) << "the name is still written";
}
