// The home window's small pages in the program: the main manager with its
// plug-in host, this tree's plug-ins from the program folder and the
// program's own bridge and application business against the local service.
// After the login the home frame builds the personal-data panel, which shows
// the service's user; a modify-user request through the bridge reaches the
// service and its answer changes the panel. The More entries open the device
// detection (the meeting client's page) and the about box.
// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "messages/RSandripModifyUserReq_t.h"
#include "messages/RSingleValue_string_t.h"
#include "platform/corelib/RApp.h"
#include "platform/plugincore/OstrevanModuleInterface.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/RQtProcess.h"
#include "platform/plugincore/VarnostModule.h"
#include "platform/plugincore/VarnostPlugin.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "programkit/messagetool/RMessageTool.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/pluginhost/GuiPluginManager.h"
#include "programs/main/shell/MainManager.h"
#include "programs/main/shell/RDonquilBusiness.h"

#include <QApplication>
#include <QDir>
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

#include <cstdlib>
#include <memory>

namespace {

// Looks through hidden windows too, so a result means the panel has been built, not that it can be
// seen. It returns null until then, which lets the tests poll it; callers that need it on screen
// check isVisible() themselves.
QWidget *findPanel()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("RAPPPanelPersonalSetting"))
            return w;
    return nullptr;
}

// Accepts a null panel and a missing label and gives an empty text for both, so it can be polled
// while windows are still being built. The waits compare with non-empty texts, so such an empty
// result never ends one early.
QString labelText(QWidget *panel, const char *name)
{
    auto *label = panel ? panel->findChild<QLabel *>(QLatin1String(name)) : nullptr;
    return label ? label->text() : QString();
}

// Runs the whole program in one process against a local service. The order in SetUp is a chain:
// the service's certificate file is asked for after its start, the business object exists before
// its pointer is handed on, and the manager is fetched last, when all of these are in place.
class NulvadeProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_app.isValid() && m_data.isValid());
        ::setenv(Zq::RApp::appDirEnvName(), m_app.path().toUtf8().constData(), 1);
        // The installed version the about box shows, as the build ships it.
        ASSERT_TRUE(QDir().mkpath(m_app.filePath("config")));
        // This folder is only the one named in the environment; the plug-ins come from
        // QUENLOR_PROGRAM_DIR, given to the manager below. What the about box reads therefore has
        // to be copied in.
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUENLOR_PROGRAM_DIR "/config/zqloginconfig.ini"),
                                m_app.filePath("config/zqloginconfig.ini")));
        // The service works on a fresh data folder filled from the seed for each test. The
        // modify-user test turns Alice into "Alicia", and the other tests can still expect
        // "Alice".
        RLocalService::Options options;
        options.dataDir = m_data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(m_service.start(options, error)) << qPrintable(error);
        Zq::Tls::setExtraCaFile(m_service.caFile().toStdString());
        m_business = std::make_unique<RDonquilBusiness>();
        // Only a raw pointer to the business object is handed over; the fixture keeps ownership
        // and must keep it alive until the manager is gone.
        MainManager::setFoldersForTest({QStringLiteral(QUENLOR_PROGRAM_DIR),
                                        QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG),
                                        m_app.filePath("davevo.ini"), m_business.get()});
        m_parent = std::make_unique<QObject>();
        m_manager = MainManager::getInstance(m_parent.get());
    }
    // Takes things down in reverse. Resetting m_parent, which the manager was given as its parent,
    // comes first, and the deferred deletions are carried out while the business object and the
    // service still exist. The test folders and the extra certificate file are process-wide
    // settings and are cleared for the next test.
    void TearDown() override
    {
        m_parent.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainManager::setFoldersForTest({});
        m_business.reset();
        m_service.stop();
        Zq::Tls::setExtraCaFile("");
        ::unsetenv(Zq::RApp::appDirEnvName());
    }

    // Logs alice in through the login window; the home window, or null.
    VarnostModule *logIn()
    {
        GuiPluginManager *host = m_manager->pluginManager();
        if (!host)
            return nullptr;
        // The login window may be deleted while the event loop runs, so it is held by a QPointer
        // and tested again at each poll before isVisible() is called.
        QPointer<OstrevanModuleInterface> login = host->loginModule();
        if (!login || !QTest::qWaitFor([&] { return login && login->isVisible(); }, 30000))
            return nullptr;
        login->findChild<QLineEdit *>(QStringLiteral("domainEdit"))->setText(m_service.address());
        login->findChild<QLineEdit *>(QStringLiteral("accountEdit"))
            ->setText(QStringLiteral("alice"));
        login->findChild<QLineEdit *>(QStringLiteral("passwordEdit"))
            ->setText(QStringLiteral("alice-local-1"));
        // The spy's wait counts an emission only while it is waiting. That works because the
        // signal arrives through the event loop after click() has returned; a signal sent inside
        // the click would run into the 30-second limit and give null.
        QSignalSpy loaded(m_manager, &MainManager::signal_homePluginsLoaded);
        login->findChild<QPushButton *>(QStringLiteral("loginButton"))->click();
        return loaded.wait(30000) ? host->homeFrame() : nullptr;
    }

    // The request is dumped to JSON first and then placed as text in the data of a message, which
    // is dumped again. The result is the complete text for sendMessage. Its address
    // "restfuls:modifyuser" is also the name under which the answer comes back to the panel.
    std::string modifyUser(const slothjson::RSandripModifyUserReq_t &req)
    {
        std::string data;
        slothjson::dump_to_string(req, data);
        const slothjson::RMessage_t msg = Zq::RMessage::RMessageTool::make_msg(
            Zq::RMessage::RMessageTool::make_msg_header("app", "restfuls:modifyuser", "razuvoda",
                                                        "client", Zq::RMessage::eMessageSchemaPlain,
                                                        1),
            data);
        std::string text;
        slothjson::dump_to_string(msg, text);
        return text;
    }

    QTemporaryDir m_app;
    QTemporaryDir m_data;
    RLocalService m_service;
    std::unique_ptr<RDonquilBusiness> m_business;
    std::unique_ptr<QObject> m_parent;
    // Not owned here: its life ends with m_parent, so it must not be used after TearDown has reset
    // that.
    MainManager *m_manager = nullptr;
};

} // namespace

TEST_F(NulvadeProgram, ThePanelShowsTheLoggedInUserAndFollowsAModifyUserAnswer)
{
    QPointer<VarnostModule> home = logIn();
    ASSERT_TRUE(home);
    QWidget *panel = nullptr;
    // The lambda stores what it finds in panel, so the pointer is ready when the wait succeeds.
    // The panel exists before the service's details have arrived, hence the second wait for the
    // name; the other labels are filled from the same answer and need none.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (panel = findPanel()) != nullptr; }, 20000))
        << "the home frame built the panel of libNulvade.so";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return labelText(panel, "label_Name") == QStringLiteral("Alice"); }, 20000));
    EXPECT_EQ(labelText(panel, "label_ID"), QStringLiteral("ID:alice"));
    EXPECT_EQ(labelText(panel, "label_PhoneNum"), QStringLiteral("13800000001"));
    EXPECT_EQ(labelText(panel, "label_EmailNum"), QStringLiteral("alice@local.invalid"));

    slothjson::RSandripModifyUserReq_t req;
    // The change is sent with the token of the login made above, so the service sees it as coming
    // from alice.
    req.token = RDaveVOClient::getInstance()->loginInfo().token;
    req.nickname = "Alicia";
    req.phone = "13900000009";
    req.email = "alicia@local.invalid";
    m_manager->process()->sendMessage(modifyUser(req));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return labelText(panel, "label_Name") == QStringLiteral("Alicia"); }, 30000))
        << "the service's answer came back through the bridge";
    EXPECT_EQ(labelText(panel, "label_PhoneNum"), QStringLiteral("13900000009"));
    EXPECT_EQ(labelText(panel, "label_EmailNum"), QStringLiteral("alicia@local.invalid"));
    EXPECT_EQ(labelText(panel, "label_ID"), QStringLiteral("ID:alice"));

    // A change that fails (the service is gone) leaves the labels: its
    // answer comes back like the accepted one, with empty texts.
    const std::string traced = "restfuls:modifyuser";
    // A failed change alters no label, so there is nothing on the panel to wait for; the arrival
    // of the answer is counted instead. The connection is made after the accepted change was
    // answered, so the count starts from zero. It ends with receiver, which is declared after
    // answers and so destroyed before it.
    int answers = 0;
    QObject receiver;
    QObject::connect(m_manager->process(), &RQtProcess::messageReceived, &receiver,
                     [&](const std::string &text) {
                         if (text.find(traced) != std::string::npos)
                             ++answers;
                     });
    m_service.stop();
    req.nickname = "Mallory";
    m_manager->process()->sendMessage(modifyUser(req));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers > 0; }, 30000));
    EXPECT_EQ(labelText(panel, "label_Name"), QStringLiteral("Alicia"));
    EXPECT_EQ(labelText(panel, "label_PhoneNum"), QStringLiteral("13900000009"));

    // The next opening asks the bridge again, whose cached login now holds
    // the accepted change.
    VarnostPlugin *page = nullptr;
    // The page object is itself a widget, so it can be found among all widgets by its type and by
    // the id of its sub-plug-in. A plug-in that has no sub-plug-in is passed over.
    for (QWidget *w : QApplication::allWidgets())
        if (auto *p = qobject_cast<VarnostPlugin *>(w))
            if (p->subPlugin() && p->subPlugin()->pluginId() == QLatin1String("ZQPersonalSetting"))
                page = p;
    ASSERT_NE(page, nullptr);
    page->subPlugin()->updateWidget();
    // Read directly after updateWidget() with no wait. The name must be the accepted "Alicia",
    // neither the "Alice" of the login nor the "Mallory" of the failed change.
    EXPECT_EQ(labelText(panel, "label_Name"), QStringLiteral("Alicia"));
    EXPECT_EQ(labelText(panel, "label_EmailNum"), QStringLiteral("alicia@local.invalid"));
}

// What a user does: the pointer on the avatar of the home window shows the
// panel beside it with the service's user, and it goes when the pointer
// leaves; a click opens the settings page of the More menu.
TEST_F(NulvadeProgram, TheAvatarShowsThePanelAndOpensTheSettingsPage)
{
    QPointer<VarnostModule> home = logIn();
    ASSERT_TRUE(home);
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->isVisible(); }, 30000));
    QWidget *avatar = home->findChild<QWidget *>(QStringLiteral("personalObj"));
    ASSERT_NE(avatar, nullptr);
    auto *list = avatar->findChild<QListWidget *>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() == 1; }, 30000))
        << "the avatar's row, added when the title-bar plug-in was filed";
    // Enter and leave are sent straight to the avatar, so the test does not depend on where the
    // real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(avatar, &enter);
    QWidget *panel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            panel = findPanel();
            return panel && panel->isVisible();
        },
        30000))
        << "libNulvade.so's panel, shown by the home frame";
    // The panel's place is a fixed offset from the home window, not from the pointer: with the
    // home window at (200, 150) it would be at (208, 250).
    EXPECT_EQ(panel->pos(), home->pos() + QPoint(8, 100));
    EXPECT_EQ(labelText(panel, "label_Name"), QStringLiteral("Alice"));
    EXPECT_EQ(labelText(panel, "label_ID"), QStringLiteral("ID:alice"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(avatar, &leave);
    // Leaving hides the panel and keeps the object, which is why the pointer found above can still
    // be used here.
    EXPECT_FALSE(panel->isVisible());

    // visualItemRect gives viewport coordinates, so the click has to go to the viewport; sent to
    // the list itself, the same point could be off by the frame.
    const QRect row = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QWidget *settings = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("RPersonalSet") && w->isVisible())
                    settings = w;
            return settings != nullptr;
        },
        30000))
        << "libacquen.so's page, the first of the More menu";
    // The page becomes visible before its name is certain to be filled in, so the text gets a wait
    // of its own.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return labelText(settings, "label_ExcAllName") == QStringLiteral("Alice"); }, 30000));
}

namespace {

// Like findPanel it also returns hidden windows, and null when there is none of that name, so the
// waits below test the pointer before they ask isVisible().
QWidget *topLevel(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

} // namespace

TEST_F(NulvadeProgram, TheMoreEntriesOpenDeviceDetectionAndTheAboutBox)
{
    QPointer<VarnostModule> home = logIn();
    ASSERT_TRUE(home);
    // What the settings page sends when its entries are chosen.
    const auto open = [this](const char *sign) {
        // The sign is the id of the page to open. It is wrapped in a one-value record, dumped to
        // text and carried as the data of a message, the same nesting as in modifyUser.
        slothjson::RSingleValue_string_t value;
        value.value = sign;
        std::string data;
        slothjson::dump_to_string(value, data);
        const slothjson::RMessage_t msg = Zq::RMessage::RMessageTool::make_msg(
            Zq::RMessage::RMessageTool::make_msg_header("app", "guiplugin::action:clickedplugin",
                                                        "homepageplugin", "systemsettingplugin",
                                                        Zq::RMessage::eMessageSchemaPlain, 1),
            data);
        std::string text;
        slothjson::dump_to_string(msg, text);
        m_manager->process()->push(text);
    };
    open("ZQDeviceDetection");
    QWidget *wizard = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            wizard = topLevel("DeviceDetection");
            return wizard && wizard->isVisible();
        },
        20000))
        << "the device page of the meeting client, from libElquint.so";
    // The window found by name must be the very object the client holds, so a second wizard built
    // beside it would fail here.
    EXPECT_EQ(wizard, RDaveVOClient::getInstance()->deviceDetectionWidget());
    auto *account = wizard->findChild<QLabel *>(QStringLiteral("accountValue"));
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->text(), QStringLiteral("alice")) << "from the bridge's personal answer";
    auto *server = wizard->findChild<QLabel *>(QStringLiteral("serverValue"));
    ASSERT_NE(server, nullptr);
    EXPECT_FALSE(server->text().isEmpty()) << "from the bridge's server answer";

    open("ZQSorveni");
    QWidget *about = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            about = topLevel("Sorveni");
            return about && about->isVisible();
        },
        20000))
        << "the about box of libsorveni.so";
    auto *version = about->findChild<QLabel *>(QStringLiteral("label_version"));
    ASSERT_NE(version, nullptr);
    // The text comes from the zqloginconfig.ini that SetUp copied into the program folder. Only a
    // non-empty version is required, so shipping a new one does not break the test.
    EXPECT_FALSE(version->text().isEmpty()) << "the shipped version";
}
