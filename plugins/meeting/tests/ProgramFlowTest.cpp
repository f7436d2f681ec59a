// The program's own start with this tree's plug-ins from the program folder:
// after the login result the home window comes up on its meeting tile, which
// shows this meeting page with its navigation and the join page, and a
// meeting number typed there goes out on the program's bus.
#include "app/bridge/RAppProcess.h"
#include "app/messages/RMessageTool.h"
#include "app/pluginhost/GuiPluginManager.h"
#include "app/shell/MainManager.h"
#include "app/shell/RDonquilBusiness.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"
#include "platform/guikit/RTipDialog.h"
#include "platform/plugincore/OstrevanModuleInterface.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/VarnostModule.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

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
    EXPECT_TRUE(QTest::qWaitFor([&] { return join->isVisible(); }, 5000));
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
// the meeting program (the build tree's Jolvern), whose stand-in facade joins
// at the service; the answer comes back to the page.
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
        ::unsetenv(Zq::RApp::appDirEnvName());
    }

    // Logs alice in through the login window; the home window, or null.
    VarnostModule *logIn()
    {
        GuiPluginManager *host = m_manager->pluginManager();
        if (!host)
            return nullptr;
        QPointer<OstrevanModuleInterface> login = host->loginModule();
        if (!login || !QTest::qWaitFor([&] { return login && login->isVisible(); }, 5000))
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return navigation->isVisible(); }, 5000));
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
        5000));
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
