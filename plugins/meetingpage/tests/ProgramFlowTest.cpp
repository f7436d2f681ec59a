// The program's own start with this tree's plug-ins from the program folder:
// after the login result the home window comes up on its meeting tile, which
// shows this meeting page with its navigation and the join page, and a
// meeting number typed there goes out on the program's bus.
// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "appmanagers/managers/RAppMasterControl.h"
#include "platform/callserver/client/NetworkFostrel.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/mediasdk/voice/VoiceDecoder.h"
#include "platform/mediasdk/voice/VoiceFormat.h"
#include "platform/plugincore/OstrevanModuleInterface.h"
#include "platform/plugincore/RCmdParseManager.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/VarnostModule.h"
#include "platform/service/RLocalService.h"
#include "platform/service/RPushServer.h"
#include "platform/tls/RTlsPolicy.h"
#include "programkit/messagetool/RMessageTool.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/pluginhost/GuiPluginManager.h"
#include "programs/main/shell/MainManager.h"
#include "programs/main/shell/RDonquilBusiness.h"
#include "programs/main/shell/ZQXmlRead.h"
#include "rtcbusiness/shared/rosters/RRtcRosterLoadState.h"
#include "testsupport/HttpServer.h"
#include "testsupport/PrivateSoundServer.h"
#include "testsupport/ServiceJoin.h"
#include "testsupport/SoundSignals.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace {

std::string envelope(const char *endpoint, const char *from, int action, const std::string &data)
{
    const slothjson::RMessage_t msg = Zq::RMessage::RMessageTool::make_msg(
        Zq::RMessage::RMessageTool::make_msg_header("app", endpoint, "client", from,
                                                    Zq::RMessage::eMessageSchemaPlain, action),
        data);
    std::string text;
    slothjson::dump_to_string(msg, text);
    return text;
}

} // namespace

TEST(PelmarkProgram, TheHomeWindowOpensOnTheMeetingPage)
{
    QTemporaryDir dir;
    MainManager::setFoldersForTest({QStringLiteral(QUENLOR_PROGRAM_DIR),
                                    QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG),
                                    dir.filePath("davevo.ini")});
    auto parent = std::make_unique<QObject>();
    MainManager *manager = MainManager::getInstance(parent.get());
    GuiPluginManager *host = manager->pluginManager();
    ASSERT_NE(host, nullptr);
    QSignalSpy loaded(manager, &MainManager::signal_homePluginsLoaded);
    manager->process()->recv_video_msg(envelope("rrazuvoda:rapp:login:loginlogin", "razuvoda", 1,
                                                R"({"code":"200","des":"","token":"tk"})"));
    ASSERT_TRUE(loaded.wait(20000));
    QPointer<VarnostModule> home = host->homeFrame();
    ASSERT_TRUE(home);
    ASSERT_TRUE(home->isVisible());

    QWidget *join = home->findChild<QWidget *>(QStringLiteral("JoinMeetingPage"));
    ASSERT_NE(join, nullptr) << "libPelmark.so was filed as the meeting page";
    EXPECT_TRUE(QTest::qWaitFor([&] { return join->isVisible(); }, 30000));
    QWidget *left = home->findChild<QWidget *>(QStringLiteral("meetingLeftWg"));
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->isVisible());
    auto *navigation = left->findChild<QListWidget *>(QStringLiteral("listWidget"));
    ASSERT_NE(navigation, nullptr);
    EXPECT_GE(navigation->count(), 2);
    EXPECT_EQ(navigation->currentRow(), 0) << "the join page first";

    auto *field = join->findChild<QLineEdit *>(QStringLiteral("inputLineEdit"));
    ASSERT_NE(field, nullptr);
    auto *button = field->findChild<QPushButton *>(QStringLiteral("inputOkBtn"));
    ASSERT_NE(button, nullptr);
    field->setText(QStringLiteral("88886666"));
    // The page's question reaches the program's bridge (which records it in
    // its trace); the page stays usable whatever the bridge answers.
    button->click();
    EXPECT_TRUE(join->isVisible());

    QSignalSpy quit(manager, &MainManager::signal_quitApp);
    manager->process()->sendMessage(
        envelope("homepage:quit", "homepageplugin", 1, R"({"value":false})"));
    EXPECT_EQ(quit.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(home);
    parent.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainManager::setFoldersForTest({});
}

namespace {

// The user's road with the program's own application business against the
// local service: log in through the login window, then join from the meeting
// page; the bridge hands the join to the meeting client, which hands it to
// the meeting program (the build tree's Jolvern), whose facade joins through
// the RTC library at the service and the loopback call server; the answer comes back to the page.
class ProgramJoinRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_app.isValid() && m_data.isValid());
        ::setenv(Zq::RApp::appDirEnvName(), m_app.path().toUtf8().constData(), 1);
        RLocalService::Options options;
        options.dataDir = m_data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(m_service.start(options, error)) << qPrintable(error);
        Zq::Tls::setExtraCaFile(m_service.caFile().toStdString());
        // The meeting program of this build tree, and two peers in every
        // meeting it joins.
        qputenv("QUENLOR_MEETING_PROGRAM", QUENLOR_PROGRAM_DIR "/Jolvern");
        QFile scene(m_data.filePath("scene.json"));
        ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
        scene.write(R"({"*": {"entry": "admit", "peers": [
            {"suid": 9001, "name": "Ada", "colour": "#d04040"},
            {"suid": 9002, "name": "Bo", "colour": "#4060d0", "mic": false}]}})");
        scene.close();
        qputenv("QUENLOR_LOOPBACK_SCENE", QFile::encodeName(scene.fileName()));
        m_business = std::make_unique<RDonquilBusiness>();
        MainManager::setFoldersForTest({QStringLiteral(QUENLOR_PROGRAM_DIR),
                                        QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG),
                                        m_app.filePath("davevo.ini"), m_business.get()});
        m_parent = std::make_unique<QObject>();
        m_manager = MainManager::getInstance(m_parent.get());
    }
    void TearDown() override
    {
        m_parent.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainManager::setFoldersForTest({});
        m_business.reset();
        m_service.stop();
        Zq::Tls::setExtraCaFile("");
        qunsetenv("QUENLOR_MEETING_PROGRAM");
        qunsetenv("QUENLOR_LOOPBACK_SCENE");
        qunsetenv("PULSE_SERVER");
        ::unsetenv(Zq::RApp::appDirEnvName());
    }

    // Logs alice in through the login window; the home window, or null.
    VarnostModule *logIn()
    {
        GuiPluginManager *host = m_manager->pluginManager();
        if (!host)
            return nullptr;
        QPointer<OstrevanModuleInterface> login = host->loginModule();
        if (!login || !QTest::qWaitFor([&] { return login && login->isVisible(); }, 30000))
            return nullptr;
        login->findChild<QLineEdit *>(QStringLiteral("domainEdit"))->setText(m_service.address());
        login->findChild<QLineEdit *>(QStringLiteral("accountEdit"))
            ->setText(QStringLiteral("alice"));
        login->findChild<QLineEdit *>(QStringLiteral("passwordEdit"))
            ->setText(QStringLiteral("alice-local-1"));
        QSignalSpy loaded(m_manager, &MainManager::signal_homePluginsLoaded);
        login->findChild<QPushButton *>(QStringLiteral("loginButton"))->click();
        return loaded.wait(20000) ? host->homeFrame() : nullptr;
    }

    // The texts of the tips on show (the home frame may show its own too).
    static QStringList shownTips()
    {
        QStringList texts;
        for (QWidget *w : QApplication::allWidgets())
            if (auto *tip = qobject_cast<RTipDialog *>(w))
                if (tip->isVisible())
                    texts << tip->tipMessage();
        return texts;
    }

    QTemporaryDir m_app;
    QTemporaryDir m_data;
    RLocalService m_service;
    std::unique_ptr<RDonquilBusiness> m_business;
    std::unique_ptr<QObject> m_parent;
    MainManager *m_manager = nullptr;
};

} // namespace

TEST_F(ProgramJoinRoad, AWrongPasswordIsRefusedOnThePageAndTheRightOneJoins)
{
    QPointer<VarnostModule> home = logIn();
    ASSERT_TRUE(home);
    EXPECT_EQ(RDaveVOClient::getInstance()->loginInfo().suid, 1001)
        << "the login reached the meeting client";

    QWidget *join = home->findChild<QWidget *>(QStringLiteral("JoinMeetingPage"));
    ASSERT_NE(join, nullptr);
    auto *field = join->findChild<QLineEdit *>(QStringLiteral("inputLineEdit"));
    auto *go = field ? field->findChild<QPushButton *>(QStringLiteral("inputOkBtn")) : nullptr;
    ASSERT_NE(go, nullptr);
    QWidget *dialog = join->findChild<QWidget *>(QStringLiteral("RInputDialog"));
    ASSERT_NE(dialog, nullptr);
    auto *pwd = dialog->findChild<QLineEdit *>(QStringLiteral("inputEdit"));
    auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("inputOk"));
    ASSERT_TRUE(pwd && ok);

    field->setText(QStringLiteral("80018002"));
    go->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isVisible(); }, 20000))
        << "the service says this meeting has a password; the tips say: "
        << shownTips().join(QLatin1Char('|')).toStdString();
    pwd->setText(QStringLiteral("1111"));
    ok->click();
    // The page's tip, in English or in Chinese as the program's language is.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QStringList shown = shownTips();
            return shown.contains(QStringLiteral("Wrong meeting password")) ||
                   shown.contains(QString::fromUtf8("会议密码错误"));
        },
        20000))
        << shownTips().join(QLatin1Char('|')).toStdString();

    field->setText(QStringLiteral("80018002"));
    go->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isVisible(); }, 20000));
    pwd->setText(QStringLiteral("4321"));
    ok->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return RDaveVOClient::getInstance()->getConferenceID() == "80018002"; }, 20000))
        << "the meeting client joined at the service";
}

TEST_F(ProgramJoinRoad, ThePersonalMeetingStartsAtTheService)
{
    QPointer<VarnostModule> home = logIn();
    ASSERT_TRUE(home);
    QWidget *left = home->findChild<QWidget *>(QStringLiteral("meetingLeftWg"));
    ASSERT_NE(left, nullptr);
    auto *navigation = left->findChild<QListWidget *>(QStringLiteral("listWidget"));
    ASSERT_NE(navigation, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return navigation->isVisible(); }, 30000));
    // A click on the start entry, as the user makes it.
    QListWidgetItem *entry = navigation->item(1);
    ASSERT_NE(entry, nullptr);
    QTest::mouseClick(navigation->viewport(), Qt::LeftButton, {},
                      navigation->visualItemRect(entry).center());
    QWidget *start = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            start = home->findChild<QWidget *>(QStringLiteral("StartMeetingPage"));
            return start != nullptr;
        },
        30000));
    auto *number = start->findChild<QLabel *>(QStringLiteral("meetingNumber"));
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return number->text().remove(QLatin1Char('-')) == QStringLiteral("90001001"); },
        20000))
        << "the own number from the login: " << number->text().toStdString();
    auto *go = start->findChild<QPushButton *>(QStringLiteral("startMeetingBtn"));
    ASSERT_NE(go, nullptr);
    go->click();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return RDaveVOClient::getInstance()->getConferenceID() == "90001001"; }, 20000))
        << "the meeting client started the personal meeting at the service";
}

TEST_F(ProgramJoinRoad, AJoinRunsInTheMeetingProgramWithThePeersAndALeaveEndsIt)
{
    QPointer<VarnostModule> home = logIn();
    ASSERT_TRUE(home);
    RDaveVOClient *client = RDaveVOClient::getInstance();
    QWidget *join = home->findChild<QWidget *>(QStringLiteral("JoinMeetingPage"));
    ASSERT_NE(join, nullptr);
    auto *field = join->findChild<QLineEdit *>(QStringLiteral("inputLineEdit"));
    auto *go = field ? field->findChild<QPushButton *>(QStringLiteral("inputOkBtn")) : nullptr;
    ASSERT_NE(go, nullptr);

    const QString joinText = go->text();
    field->setText(QStringLiteral("80018001"));
    go->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->getConferenceID() == "80018001"; }, 20000));
    const qint64 pid = client->meetingProgramPid();
    EXPECT_GT(pid, 0) << "the meeting program runs";
    // The program's roster holds both peers of the scene (its error stream
    // is kept in this program's log).
    const auto logged = [](const char *text) {
        QFile trace(QString::fromStdString(Zq::RLog::currentLogFile()));
        return trace.open(QIODevice::ReadOnly) && trace.readAll().contains(text);
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return logged("2 in the roster"); }, 20000));

    // Leaving ends the meeting in the program.
    client->leaveMeeting();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const std::vector<std::string> calls = client->calls();
            return std::find(calls.begin(), calls.end(), "leaveMeetingCallback answered") !=
                   calls.end();
        },
        20000));
    EXPECT_FALSE(client->isMeetingRunning());

    // A second join from the page reuses the running program.
    // Once the page has heard of the leave (its button offers a join
    // again, not the return to a meeting that is over).
    ASSERT_TRUE(QTest::qWaitFor([&] { return go->text() == joinText; }, 20000))
        << go->text().toStdString();
    field->setText(QStringLiteral("80018001"));
    go->click();
    const auto callText = [client] {
        std::string all;
        for (const std::string &call : client->calls())
            all += call + "|";
        return all;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->isMeetingRunning(); }, 20000)) << callText();
    EXPECT_EQ(client->meetingProgramPid(), pid);

    // No secret in this program's log, the program's lines included.
    QFile trace(QString::fromStdString(Zq::RLog::currentLogFile()));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QByteArray text = trace.readAll();
    EXPECT_FALSE(text.contains("alice-local-1"));
    EXPECT_FALSE(text.contains(QByteArray::fromStdString(client->loginInfo().token)));
}

namespace {

bool saysReturn(const QPushButton *button)
{
    // In the program's language, or untranslated where no translation loads.
    return button->text() == QStringLiteral("Return to Meeting") ||
           button->text() == QStringLiteral("return meeting") ||
           button->text() == QString::fromUtf8("返回会议");
}

int callsStartingWith(const std::string &prefix)
{
    int n = 0;
    for (const std::string &call : RDaveVOClient::getInstance()->calls())
        n += call.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

} // namespace

// After a join that needed a password: the meeting is in the recent
// meetings; "Return to Meeting" brings that meeting forward without a second
// entry at the service (which would refuse it without the password); and
// "-quitmeeting" ends it, the page leaving its in-meeting state.
TEST_F(ProgramJoinRoad, AJoinedMeetingIsRecordedReturnedToAndQuitByCommand)
{
    QPointer<VarnostModule> home = logIn();
    ASSERT_TRUE(home);
    QWidget *join = home->findChild<QWidget *>(QStringLiteral("JoinMeetingPage"));
    ASSERT_NE(join, nullptr);
    auto *field = join->findChild<QLineEdit *>(QStringLiteral("inputLineEdit"));
    auto *go = field ? field->findChild<QPushButton *>(QStringLiteral("inputOkBtn")) : nullptr;
    QWidget *dialog = join->findChild<QWidget *>(QStringLiteral("RInputDialog"));
    auto *history = join->findChild<QListWidget *>(QStringLiteral("historyList"));
    ASSERT_TRUE(go && dialog && history);
    auto *pwd = dialog->findChild<QLineEdit *>(QStringLiteral("inputEdit"));
    auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("inputOk"));
    ASSERT_TRUE(pwd && ok);
    EXPECT_EQ(history->count(), 0);

    field->setText(QStringLiteral("80018002"));
    go->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isVisible(); }, 20000));
    pwd->setText(QStringLiteral("4321"));
    ok->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return saysReturn(go); }, 20000))
        << "in the meeting: " << go->text().toStdString() << " | "
        << shownTips().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return history->count() == 1; }, 20000))
        << "the joined meeting is in the recent meetings";

    RDaveVOClient::getInstance()->clearCalls();
    go->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return callsStartingWith("showMeeting 80018002") == 1; }, 20000))
        << "the meeting client was asked to show the meeting";
    QCoreApplication::processEvents();
    EXPECT_EQ(callsStartingWith("joinMeeting"), 0) << "no second entry at the service";
    EXPECT_TRUE(saysReturn(go)) << "still in the meeting";
    EXPECT_TRUE(RDaveVOClient::getInstance()->isMeetingRunning());
    EXPECT_FALSE(shownTips().contains(QStringLiteral("Wrong meeting password")));

    std::vector<QByteArray> words = {QByteArrayLiteral("Quenlor"),
                                     QByteArrayLiteral("-quitmeeting")};
    std::vector<char *> argv;
    for (QByteArray &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    int argc = 2;
    RCmdParseManager parser("dudizivev", argc, argv.data());
    m_manager->cmdmMnage(parser.cmds(), parser.cmdIs706());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !saysReturn(go); }, 20000))
        << "the page left its in-meeting state";
    EXPECT_FALSE(RDaveVOClient::getInstance()->isMeetingRunning());
}

// Starting the personal meeting records it in the recent meetings too.
TEST_F(ProgramJoinRoad, AStartedMeetingIsRecordedInTheRecentMeetings)
{
    QPointer<VarnostModule> home = logIn();
    ASSERT_TRUE(home);
    QWidget *join = home->findChild<QWidget *>(QStringLiteral("JoinMeetingPage"));
    ASSERT_NE(join, nullptr);
    auto *history = join->findChild<QListWidget *>(QStringLiteral("historyList"));
    ASSERT_NE(history, nullptr);
    QWidget *left = home->findChild<QWidget *>(QStringLiteral("meetingLeftWg"));
    auto *navigation =
        left ? left->findChild<QListWidget *>(QStringLiteral("listWidget")) : nullptr;
    ASSERT_NE(navigation, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return navigation->isVisible(); }, 30000));
    QListWidgetItem *entry = navigation->item(1);
    ASSERT_NE(entry, nullptr);
    QTest::mouseClick(navigation->viewport(), Qt::LeftButton, {},
                      navigation->visualItemRect(entry).center());
    QWidget *start = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            start = home->findChild<QWidget *>(QStringLiteral("StartMeetingPage"));
            return start != nullptr;
        },
        30000));
    auto *number = start->findChild<QLabel *>(QStringLiteral("meetingNumber"));
    auto *go = start->findChild<QPushButton *>(QStringLiteral("startMeetingBtn"));
    ASSERT_TRUE(number && go);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !number->text().isEmpty(); }, 20000));
    go->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return RDaveVOClient::getInstance()->getConferenceID() == "90001001"; }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return history->count() == 1; }, 20000))
        << "the started meeting is in the recent meetings";
    // "Return to Meeting" on the start page shows the started meeting again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return saysReturn(go); }, 20000)) << go->text().toStdString();
    RDaveVOClient::getInstance()->clearCalls();
    go->click();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return callsStartingWith("showMeeting 90001001") == 1; }, 20000));
    EXPECT_EQ(callsStartingWith("startMeeting"), 0);
}

namespace {

// What the program's bridge tells the plug-ins, by end point.
class BridgeEar
{
public:
    explicit BridgeEar(RAppProcess *bridge)
    {
        QObject::connect(bridge, &RQtProcess::messageReceived, &m_context,
                         [this](const std::string &text) {
                             slothjson::RMessage_t msg;
                             if (slothjson::load_from_string(text, msg))
                                 m_heard.push_back(msg);
                         });
    }
    const slothjson::RMessage_t *find(const std::string &endpoint) const
    {
        for (const slothjson::RMessage_t &m : m_heard)
            if (m.header.endpoint == endpoint)
                return &m;
        return nullptr;
    }

private:
    QObject m_context;
    std::vector<slothjson::RMessage_t> m_heard;
};

} // namespace

// A push of the service reaches its handler through the program. The meeting
// program holds the service's push channel and relays what it hears to the
// meeting client; here a websocket client logged in with the program's token
// stands in for it. The meeting client's callback hands the push to the
// application business's push dispatch, whose handler tells the plug-ins
// through the bridge.
TEST_F(ProgramJoinRoad, AServicePushReachesItsHandlerThroughTheMeetingClient)
{
    QPointer<VarnostModule> home = logIn();
    ASSERT_TRUE(home);
    const std::string token = RDaveVOClient::getInstance()->loginInfo().token;
    ASSERT_FALSE(token.empty());
    BridgeEar ear(m_manager->process());

    QWebSocket channel;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(QSslCertificate::fromPath(m_service.caFile()));
    channel.setSslConfiguration(tls);
    QObject::connect(&channel, &QWebSocket::textMessageReceived, [](const QString &text) {
        RDaveVOClient::getInstance()->pushChannelMessage(text.toStdString());
    });
    channel.open(QUrl(m_service.push()->address() + QStringLiteral("?token=") +
                      QString::fromStdString(token)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_service.push()->connectionsOf(1001) == 1; }, 20000))
        << "the push channel took the program's login";

    m_service.push()->push(
        1001, QByteArrayLiteral(
                  R"({"type":"InviteToMeeting","data":{"subject":"5001","nickname":"Bob"}})"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ear.find("conferences:mostrel:meetingcallin") != nullptr; }, 20000))
        << "the invitation push reached its handler";
    channel.close();
}

// The meeting program's request for the invitation widget opens it once the
// address book the login loads is complete.
TEST_F(ProgramJoinRoad, TheInvitationWidgetOpensOverTheLoadedAddressBook)
{
    QPointer<VarnostModule> home = logIn();
    ASSERT_TRUE(home);
    auto *state = m_business->facade()->masterControl()->rosterLoadState();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return state->getIsRosterDataBaseExist() && state->getRosterLoadPercent() == 100; },
        20000));
    BridgeEar ear(m_manager->process());
    const std::string request =
        R"({"username":"alice","invitationuioption_t":{"rpoint":{"x":40,"y":60}}})";
    RDaveVOClient::getInstance()->inviteWidgetRequest(request);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ear.find("conferences:schedulemeeting:addressbook:show") != nullptr; },
        20000));
    EXPECT_EQ(ear.find("conferences:schedulemeeting:addressbook:show")->data, request);
}

// The password question goes to the service while the GUI thread goes on:
// the service holds its answer until the GUI thread has run a task posted
// from the service's own thread, and the page shows its busy state
// meanwhile. Then the answer opens the password dialog and the page is idle
// again.
TEST_F(ProgramJoinRoad, ThePasswordQuestionLeavesTheWindowResponsive)
{
    QPointer<VarnostModule> home = logIn();
    ASSERT_TRUE(home);
    QWidget *join = home->findChild<QWidget *>(QStringLiteral("JoinMeetingPage"));
    ASSERT_NE(join, nullptr);
    auto *field = join->findChild<QLineEdit *>(QStringLiteral("inputLineEdit"));
    auto *go = field ? field->findChild<QPushButton *>(QStringLiteral("inputOkBtn")) : nullptr;
    QWidget *dialog = join->findChild<QWidget *>(QStringLiteral("RInputDialog"));
    ASSERT_TRUE(go && dialog);

    struct Probe
    {
        std::mutex lock;
        std::condition_variable changed;
        bool asked = false;
        bool guiRan = false;
        bool busyShown = false;
    };
    auto probe = std::make_shared<Probe>();
    QPointer<QPushButton> button = go;
    m_service.http()->route(
        "*", "/api/v3/conference/haspwd", [this, probe, button](const testsupport::HttpRequest &r) {
            {
                std::lock_guard<std::mutex> hold(probe->lock);
                probe->asked = true;
            }
            QMetaObject::invokeMethod(
                qApp,
                [probe, button] {
                    std::lock_guard<std::mutex> hold(probe->lock);
                    probe->guiRan = true;
                    probe->busyShown = button && !button->isEnabled();
                    probe->changed.notify_all();
                },
                Qt::QueuedConnection);
            std::unique_lock<std::mutex> hold(probe->lock);
            // Bounded only so that a window that does block fails the test.
            probe->changed.wait_for(hold, std::chrono::seconds(20), [&] { return probe->guiRan; });
            return m_service.handle(r);
        });

    field->setText(QStringLiteral("80018002"));
    go->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isVisible(); }, 40000));
    std::lock_guard<std::mutex> hold(probe->lock);
    EXPECT_TRUE(probe->asked);
    EXPECT_TRUE(probe->guiRan) << "the GUI thread ran while the service was asked";
    EXPECT_TRUE(probe->busyShown) << "the page was busy while it waited";
    EXPECT_TRUE(go->isEnabled()) << "and idle again after the answer";
}

// While a joined meeting runs, the start page's button reads "Return to
// Meeting" too, and it brings that meeting forward: never a start of the
// user's own meeting beside it.
TEST_F(ProgramJoinRoad, TheStartPageReturnsToTheJoinedMeeting)
{
    QPointer<VarnostModule> home = logIn();
    ASSERT_TRUE(home);
    QWidget *join = home->findChild<QWidget *>(QStringLiteral("JoinMeetingPage"));
    ASSERT_NE(join, nullptr);
    auto *field = join->findChild<QLineEdit *>(QStringLiteral("inputLineEdit"));
    auto *go = field ? field->findChild<QPushButton *>(QStringLiteral("inputOkBtn")) : nullptr;
    QWidget *dialog = join->findChild<QWidget *>(QStringLiteral("RInputDialog"));
    ASSERT_TRUE(go && dialog);
    auto *pwd = dialog->findChild<QLineEdit *>(QStringLiteral("inputEdit"));
    auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("inputOk"));
    ASSERT_TRUE(pwd && ok);
    field->setText(QStringLiteral("80018002"));
    go->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isVisible(); }, 20000));
    pwd->setText(QStringLiteral("4321"));
    ok->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return saysReturn(go); }, 20000));

    QWidget *left = home->findChild<QWidget *>(QStringLiteral("meetingLeftWg"));
    auto *navigation =
        left ? left->findChild<QListWidget *>(QStringLiteral("listWidget")) : nullptr;
    ASSERT_NE(navigation, nullptr);
    QListWidgetItem *entry = navigation->item(1);
    ASSERT_NE(entry, nullptr);
    QTest::mouseClick(navigation->viewport(), Qt::LeftButton, {},
                      navigation->visualItemRect(entry).center());
    QWidget *start = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            start = home->findChild<QWidget *>(QStringLiteral("StartMeetingPage"));
            return start && start->isVisible();
        },
        30000));
    auto *startGo = start->findChild<QPushButton *>(QStringLiteral("startMeetingBtn"));
    ASSERT_NE(startGo, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return saysReturn(startGo); }, 20000))
        << startGo->text().toStdString();
    RDaveVOClient::getInstance()->clearCalls();
    startGo->click();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return callsStartingWith("showMeeting 80018002") == 1; }, 20000));
    EXPECT_EQ(callsStartingWith("startMeeting"), 0) << "no start of the own meeting beside it";
    EXPECT_EQ(RDaveVOClient::getInstance()->getConferenceID(), "80018002");
}

namespace {

// The meeting list page of the loaded plug-in, reached through its
// navigation entry as the user clicks it.
QWidget *openMeetingList(VarnostModule *home)
{
    QWidget *left = home->findChild<QWidget *>(QStringLiteral("meetingLeftWg"));
    auto *navigation =
        left ? left->findChild<QListWidget *>(QStringLiteral("listWidget")) : nullptr;
    if (!navigation || !QTest::qWaitFor([&] { return navigation->isVisible(); }, 30000))
        return nullptr;
    QListWidgetItem *entry = nullptr;
    // The tile's title, in whichever language the page speaks.
    const QStringList titles{QStringLiteral("meet list"), QStringLiteral("Meeting List"),
                             QStringLiteral("会议列表")};
    for (int i = 0; i < navigation->count(); ++i) {
        QWidget *tile = navigation->itemWidget(navigation->item(i));
        auto *title = tile ? tile->findChild<QLabel *>(QStringLiteral("textLabel")) : nullptr;
        if (title && titles.contains(title->text()))
            entry = navigation->item(i);
    }
    if (!entry)
        return nullptr;
    QTest::mouseClick(navigation->viewport(), Qt::LeftButton, {},
                      navigation->visualItemRect(entry).center());
    QWidget *list = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            list = home->findChild<QWidget *>(QStringLiteral("meetListPage"));
            return list && list->isVisible();
        },
        30000);
    return shown ? list : nullptr;
}

QString currentPage(QWidget *list)
{
    auto *views = list->findChild<QStackedWidget *>(QStringLiteral("meetliststackedWidget"));
    return views && views->currentWidget() ? views->currentWidget()->objectName() : QString();
}

// A press on the more area of a row of a tab's list, where the row paints it.
void pressMore(QListView *view, int row)
{
    const QRect r = view->visualRect(view->model()->index(row, 0));
    // The page's ratio: 1.5 on screens wider than 1920 pixels.
    const bool hd = QGuiApplication::primaryScreen() &&
                    QGuiApplication::primaryScreen()->geometry().width() > 1920;
    const QRect more = hd ? QRect(r.left() + r.width() - 150, r.top() + 7, 120, 76)
                          : QRect(r.left() + r.width() - 64, r.top() + 5, 62, 51);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, more.center());
}

// A button of the list page's tab head, or of its action bar over a meeting.
QPushButton *tabsHead(QWidget *list, const char *name)
{
    QWidget *head = list->findChild<QWidget *>(QStringLiteral("meetlistHeadPage"));
    return head ? head->findChild<QPushButton *>(QLatin1String(name)) : nullptr;
}

QPushButton *actionBar(QWidget *list, const char *name)
{
    QWidget *head = list->findChild<QWidget *>(QStringLiteral("meetdetialHeadPage"));
    return head ? head->findChild<QPushButton *>(QLatin1String(name)) : nullptr;
}

bool endsWithCount(QPushButton *tab, int count)
{
    return tab && tab->text().endsWith(QStringLiteral("(%1)").arg(count));
}

} // namespace

// The meeting list against the local service, as alice uses it: her two
// meetings are listed (one of them hers), her own one opens in its detail,
// its link is copied, its subject edited and committed and seen in the list,
// and then it is deleted.
TEST_F(ProgramJoinRoad, AMeetingIsListedOpenedSharedEditedAndDeleted)
{
    QPointer<VarnostModule> home = logIn();
    ASSERT_TRUE(home);
    QWidget *list = openMeetingList(home);
    ASSERT_NE(list, nullptr);
    auto *allTab = tabsHead(list, "pushButton_22");
    auto *mineTab = tabsHead(list, "pushButton_4");
    ASSERT_TRUE(allTab && mineTab);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return endsWithCount(allTab, 2) && endsWithCount(mineTab, 1); }, 20000))
        << allTab->text().toStdString() << " " << mineTab->text().toStdString() << " "
        << currentPage(list).toStdString();

    // Her own meeting, from the second tab.
    mineTab->click();
    auto *mine = list->findChild<QWidget *>(QStringLiteral("meetListmyPage"))
                     ->findChild<QListView *>(QStringLiteral("listView"));
    ASSERT_NE(mine, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mine->isVisible(); }, 30000));
    ASSERT_EQ(mine->model()->rowCount(), 1);
    pressMore(mine, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentPage(list) == "meetListDetialPage"; }, 20000))
        << currentPage(list).toStdString();
    auto *subject = list->findChild<QLabel *>(QStringLiteral("theme_label"));
    ASSERT_NE(subject, nullptr);
    EXPECT_EQ(subject->text(), QStringLiteral("Weekly sync"));

    // Share: the link reaches the clipboard with the meeting's number.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    auto *share = actionBar(list, "sharebutton");
    ASSERT_NE(share, nullptr);
    share->click();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QGuiApplication::clipboard()->text().contains(QStringLiteral("80018001")); },
        20000))
        << QGuiApplication::clipboard()->text().toStdString();

    // Edit the subject and commit: the service keeps it and the list shows it.
    auto *edit = actionBar(list, "editbutton");
    ASSERT_TRUE(edit && edit->isVisible()) << "her own meeting can be edited";
    edit->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentPage(list) == "editMeetListWidget"; }, 30000));
    QWidget *form = list->findChild<QWidget *>(QStringLiteral("editMeetListWidget"));
    auto *subjectEdit = form->findChild<QLineEdit *>(QStringLiteral("subjectEdit"));
    auto *commit = form->findChild<QPushButton *>(QStringLiteral("scheduleCommitBtn"));
    ASSERT_TRUE(subjectEdit && commit);
    EXPECT_EQ(subjectEdit->text(), QStringLiteral("Weekly sync")) << "the editor loaded it";
    subjectEdit->setText(QStringLiteral("Weekly sync, moved"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return commit->isEnabled(); }, 30000));
    commit->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return currentPage(list) == "meetListDetialPage" &&
                   subject->text() == QStringLiteral("Weekly sync, moved");
        },
        20000))
        << currentPage(list).toStdString() << " " << subject->text().toStdString();
    auto *back = actionBar(list, "returnbutton");
    ASSERT_NE(back, nullptr);
    back->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mine->isVisible(); }, 30000))
        << currentPage(list).toStdString();
    EXPECT_TRUE(endsWithCount(mineTab, 1));

    // Delete it: confirmed in the prompt, it leaves both tabs.
    pressMore(mine, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentPage(list) == "meetListDetialPage"; }, 20000));
    EXPECT_EQ(subject->text(), QStringLiteral("Weekly sync, moved")) << "as the service keeps it";
    auto *remove = actionBar(list, "deletebutton");
    ASSERT_NE(remove, nullptr);
    remove->click();
    QWidget *prompt = list->findChild<QWidget *>(QStringLiteral("DeleteMeetWidget"));
    ASSERT_TRUE(prompt && QTest::qWaitFor([&] { return prompt->isVisible(); }, 30000));
    auto *confirm = prompt->findChild<QPushButton *>(QStringLiteral("dconformpushButton"));
    ASSERT_NE(confirm, nullptr);
    confirm->click();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return endsWithCount(allTab, 1) && endsWithCount(mineTab, 0) &&
                   currentPage(list) != "meetListDetialPage";
        },
        20000))
        << allTab->text().toStdString() << " " << mineTab->text().toStdString() << " "
        << currentPage(list).toStdString();
}

namespace {

// A member of the test's own in a meeting at the call server, which only
// listens: every sound packet the server relays to it (the voice, not a
// share's sound) is counted and decoded, so that what the others of the
// meeting hear of the meeting program's microphone is known.
class SoundListener : public IFOSTREL::IFostrelInfoSink
{
public:
    // conference: the join answer's conference; its call server on port.
    SoundListener(const QJsonObject &conference, quint16 port)
        : m_confid(conference.value("confId").toString().toULongLong())
    {
        IFOSTREL::NetworkFostrel::Endpoint endpoint;
        endpoint.port = port;
        endpoint.ticket = conference.value("callTicket").toString().toStdString();
        m_client = std::make_unique<IFOSTREL::NetworkFostrel>(this, endpoint);
        m_client->media().setOwnAudio([this](const IFOSTREL::AudioPacket &p) { heard(p); },
                                      nullptr);
        m_client->InitStack(IFOSTREL::initstack_context{});
    }
    void OnInitStack(int32_t ok) override { m_stackUp = ok != 0; }
    bool stackUp() const { return m_stackUp; }
    void join(const char *name)
    {
        IFOSTREL::joinconf_context ctx;
        ctx.termUName = name;
        m_client->ReqJoinConf(m_confid, ctx);
    }
    bool joined() const { return m_client->ownTermId() > 0; }
    int packets() const
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_packets;
    }
    // Whether the last half second decoded holds the microphone's tone.
    bool hearsTone(double hz) const
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return testsupport::toneInLastHalfSecond(m_samples, hz);
    }

private:
    // On the client's own thread.
    void heard(const IFOSTREL::AudioPacket &p)
    {
        if (p.source != emvarin::voice::kVoiceSource)
            return;
        int16_t frame[emvarin::voice::kFrame];
        const bool decoded = m_decoder.valid() && m_decoder.decode(p.payload, p.length, frame);
        std::lock_guard<std::mutex> hold(m_lock);
        ++m_packets;
        if (decoded)
            m_samples.insert(m_samples.end(), frame, frame + emvarin::voice::kFrame);
        // A few seconds are enough to look at.
        if (m_samples.size() > size_t(4 * testsupport::kSoundRate))
            m_samples.erase(m_samples.begin(),
                            m_samples.begin() + std::ptrdiff_t(testsupport::kSoundRate));
    }

    const uint64_t m_confid;
    std::atomic<bool> m_stackUp{false};
    emvarin::voice::VoiceDecoder m_decoder;
    mutable std::mutex m_lock;
    int m_packets = 0;
    std::vector<int16_t> m_samples;
    std::unique_ptr<IFOSTREL::NetworkFostrel> m_client;
};

} // namespace

// The user's microphone choice on each road into a meeting, asked muted and
// asked unmuted: the home window's "Mute on joining" on the join page and
// Join pressed, a link handed to the running program, and the start page's
// box and Start. The meeting program meets the others at the machine's call
// server (started as run.sh starts it, on the service's data folder), where a
// listener of the test's own sits in the meeting; the meeting program has a
// sound server of the test's own whose microphone plays a tone. Asked muted,
// the program's Microphone button shows muted (its error stream, kept in
// this program's log, says what the button shows) and the call server
// relays nothing of its sound while its speakers play two seconds; asked
// unmuted, the button shows on and the listener hears the tone. Neither turns
// over afterwards. The rows run in the order of the table, the first join
// after the program's start first; both choices come twice on the link and
// the Join button, whatever the one before them was. (The call server paces
// a user's comings into one meeting: a burst of four, then one every three
// seconds, so more rows would have to wait for it.)
TEST_F(ProgramJoinRoad, TheMicrophoneChoiceOnJoiningHoldsOnEveryRoad)
{
    constexpr double kToneHz = 1000;
    testsupport::PrivateSoundServer sound;
    ASSERT_TRUE(sound.started()) << sound.error();
    sound.playSamples(testsupport::toneSamples(kToneHz, 8000, testsupport::kSoundRate / 2), true);
    qputenv("PULSE_SERVER", QByteArray::fromStdString(sound.address()));
    const std::unique_ptr<testsupport::SoundRecording> speakers =
        sound.recordSink(testsupport::PrivateSoundServer::kSpeaker);
    ASSERT_TRUE(speakers && speakers->running());

    QProcess callServer;
    QByteArray callServerOut;
    callServer.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&callServer, &QProcess::readyRead,
                     [&] { callServerOut += callServer.readAll(); });
    callServer.start(QStringLiteral(CALL_SERVER),
                     {QStringLiteral("--data-dir"), m_data.path(), QStringLiteral("--port"),
                      QStringLiteral("0"), QStringLiteral("--scene"),
                      m_data.filePath(QStringLiteral("scene.json"))});
    const QByteArray listening = "address: 127.0.0.1:";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return callServer.state() == QProcess::NotRunning || callServerOut.contains(listening);
        },
        60000))
        << callServerOut.constData();
    const int cut = callServerOut.indexOf(listening) + listening.size();
    const quint16 port = callServerOut.mid(cut, 5).trimmed().toUShort();
    ASSERT_GT(port, 0) << callServerOut.constData();
    const auto stopCallServer = qScopeGuard([&] {
        callServer.terminate();
        if (!callServer.waitForFinished(30000))
            callServer.kill();
        callServer.waitForFinished(30000);
    });
    // The listener's ticket, as carol's own client would get it.
    const auto carolsJoin = [&](const char *number) {
        return testsupport::serviceJoinConference(
            [&](const Zq::Http::HttpRequest &r) { return m_service.handle(r); }, "carol",
            "carol-local-3", number);
    };
    // The listener in the meeting, or null with what stopped it in `why`.
    QString why;
    const auto listenerIn = [&](const char *number) {
        std::unique_ptr<SoundListener> listener;
        const QJsonObject conference = carolsJoin(number);
        if (conference.value("callTicket").toString().isEmpty()) {
            why = QStringLiteral("the service gave no ticket: ") +
                  QString::fromUtf8(QJsonDocument(conference).toJson(QJsonDocument::Compact));
            return listener;
        }
        listener = std::make_unique<SoundListener>(conference, port);
        if (!QTest::qWaitFor([&] { return listener->stackUp(); }, 60000)) {
            why = QStringLiteral("its stack did not start");
            return std::unique_ptr<SoundListener>();
        }
        listener->join("Carol");
        if (!QTest::qWaitFor([&] { return listener->joined(); }, 60000)) {
            why = QStringLiteral("the call server did not admit it");
            return std::unique_ptr<SoundListener>();
        }
        return listener;
    };

    QPointer<VarnostModule> home = logIn();
    ASSERT_TRUE(home);
    RDaveVOClient *client = RDaveVOClient::getInstance();
    QWidget *joinPage = home->findChild<QWidget *>(QStringLiteral("JoinMeetingPage"));
    ASSERT_NE(joinPage, nullptr);
    auto *field = joinPage->findChild<QLineEdit *>(QStringLiteral("inputLineEdit"));
    auto *join = field ? field->findChild<QPushButton *>(QStringLiteral("inputOkBtn")) : nullptr;
    ASSERT_NE(join, nullptr);
    const QString joinText = join->text();
    const auto log = [] {
        QFile trace(QString::fromStdString(Zq::RLog::currentLogFile()));
        return trace.open(QIODevice::ReadOnly) ? trace.readAll() : QByteArray();
    };
    // The meeting program's lines of its microphone and roster.
    const auto said = [](const QByteArray &text) {
        QByteArray lines;
        for (const QByteArray &line : text.split('\n'))
            if (line.contains("microphone: own") || line.contains("in the roster"))
                lines += line + '\n';
        return lines;
    };

    enum class Road { JoinButton, Link, Start };
    const struct
    {
        Road road;
        bool muted;
    } cases[] = {{Road::JoinButton, true},  {Road::Start, true},     {Road::Link, true},
                 {Road::JoinButton, false}, {Road::Start, false},    {Road::Link, false},
                 {Road::Link, true},        {Road::JoinButton, true}};
    for (const auto &c : cases) {
        const char *roadName = c.road == Road::JoinButton ? "join button"
                               : c.road == Road::Link     ? "link"
                                                          : "start";
        SCOPED_TRACE(std::string(roadName) + (c.muted ? " muted" : " unmuted"));
        const char *number = c.road == Road::Start ? "90001001" : "80018001";
        const int from = log().size();
        const int leftBefore = callsStartingWith("leaveMeetingCallback answered");
        // In the meeting before the program where the meeting runs
        // already; the program's own meeting has it join once started.
        std::unique_ptr<SoundListener> listener;
        if (c.road != Road::Start) {
            listener = listenerIn(number);
            ASSERT_TRUE(listener) << why.toStdString() << "\n"
                                  << callServerOut.right(2000).constData();
        }
        if (c.road == Road::Start) {
            QWidget *left = home->findChild<QWidget *>(QStringLiteral("meetingLeftWg"));
            ASSERT_NE(left, nullptr);
            auto *navigation = left->findChild<QListWidget *>(QStringLiteral("listWidget"));
            ASSERT_NE(navigation, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([&] { return navigation->isVisible(); }, 30000));
            QListWidgetItem *entry = navigation->item(1);
            ASSERT_NE(entry, nullptr);
            QTest::mouseClick(navigation->viewport(), Qt::LeftButton, {},
                              navigation->visualItemRect(entry).center());
            QWidget *startPage = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    startPage = home->findChild<QWidget *>(QStringLiteral("StartMeetingPage"));
                    return startPage != nullptr && startPage->isVisible();
                },
                30000));
            auto *mute = startPage->findChild<QCheckBox *>(QStringLiteral("muteCheckBox"));
            ASSERT_NE(mute, nullptr);
            mute->setChecked(c.muted);
            auto *go = startPage->findChild<QPushButton *>(QStringLiteral("startMeetingBtn"));
            ASSERT_NE(go, nullptr);
            go->click();
        } else if (c.road == Road::JoinButton) {
            QWidget *left = home->findChild<QWidget *>(QStringLiteral("meetingLeftWg"));
            auto *navigation =
                left ? left->findChild<QListWidget *>(QStringLiteral("listWidget")) : nullptr;
            ASSERT_NE(navigation, nullptr);
            QTest::mouseClick(navigation->viewport(), Qt::LeftButton, {},
                              navigation->visualItemRect(navigation->item(0)).center());
            ASSERT_TRUE(QTest::qWaitFor([&] { return joinPage->isVisible(); }, 30000));
            auto *mute = joinPage->findChild<QCheckBox *>(QStringLiteral("muteCheckBox"));
            ASSERT_NE(mute, nullptr);
            mute->setChecked(c.muted);
            field->setText(QStringLiteral("80018001"));
            join->click();
        } else {
            // A second start hands its link over to the running program,
            // which reads it as its own start would.
            const std::string link =
                ZQXmlRead::instance()->linkProtocolName() +
                "://joinmeeting?meetid=80018001&audioMute=" + (c.muted ? "1" : "0");
            std::vector<std::string> args = {"Quenlor", link};
            std::vector<char *> argv;
            for (std::string &a : args)
                argv.push_back(a.data());
            int argc = int(argv.size());
            RCmdParseManager parser(ZQXmlRead::instance()->linkProtocolName(), argc, argv.data());
            m_manager->cmdmMnage(parser.cmds(), parser.cmdIs706());
        }
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return client->getConferenceID() == number && client->isMeetingRunning(); },
            30000))
            << client->getConferenceID();
        if (!listener) {
            listener = listenerIn(number);
            ASSERT_TRUE(listener) << why.toStdString() << "\n"
                                  << callServerOut.right(2000).constData();
        }
        // The own state the terminal list brings.
        const QByteArray wanted = c.muted ? "microphone: own muted" : "microphone: own on";
        const QByteArray other = c.muted ? "microphone: own on" : "microphone: own muted";
        EXPECT_TRUE(QTest::qWaitFor([&] { return log().mid(from).contains(wanted); }, 30000))
            << "the meeting program's Microphone button never showed " << wanted.constData() + 16
            << "; it said:\n"
            << said(log().mid(from)).constData();
        if (c.muted) {
            // Two seconds of the program's speakers: nothing of its
            // microphone reached the listener.
            const size_t heardFrom = speakers->samples().size();
            ASSERT_TRUE(speakers->waitFor([heardFrom](const std::vector<int16_t> &s) {
                return s.size() >= heardFrom + 2 * testsupport::kSoundRate;
            }));
            EXPECT_EQ(listener->packets(), 0)
                << "the call server relayed the sound of a user who asked to be muted";
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return listener->hearsTone(kToneHz); }, 30000))
                << "the listener did not hear the meeting program's microphone ("
                << listener->packets() << " sound packets)";
        }
        const QByteArray since = log().mid(from);
        EXPECT_FALSE(since.contains(wanted) && since.mid(since.indexOf(wanted)).contains(other))
            << "the Microphone button turned " << other.constData() + 16 << " after the join";

        listener.reset();
        client->leaveMeeting();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return callsStartingWith("leaveMeetingCallback answered") > leftBefore; },
            30000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return join->text() == joinText; }, 20000))
            << join->text().toStdString();
    }
}
