// The settings page in the program: the main manager with its plug-in
// host, this tree's plug-ins from the program folder and the program's own
// bridge and application business against the local service. The more
// menu's entry opens the page with the service's user; a name changed in
// the modify panel reaches the service, and its answer comes back to the
// page and the panel. The about entry opens the about box.
// The cache before any Qt header: one of its parameters is called "slots".
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "messages/RSandripModifyUserReq_t.h"
#include "messages/RSingleValue_string_t.h"
#include "platform/corelib/RApp.h"
#include "platform/guikit/RTipDialog.h"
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
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

QString labelText(QWidget *panel, const char *name)
{
    auto *label = panel ? panel->findChild<QLabel *>(QLatin1String(name)) : nullptr;
    return label ? label->text() : QString();
}

class AcquenProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_app.isValid() && m_data.isValid());
        ::setenv(Zq::RApp::appDirEnvName(), m_app.path().toUtf8().constData(), 1);
        // The installed version the about box shows, as the build ships it.
        ASSERT_TRUE(QDir().mkpath(m_app.filePath("config")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUENLOR_PROGRAM_DIR "/config/zqloginconfig.ini"),
                                m_app.filePath("config/zqloginconfig.ini")));
        RLocalService::Options options;
        options.dataDir = m_data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        ASSERT_TRUE(m_service.start(options, error)) << qPrintable(error);
        Zq::Tls::setExtraCaFile(m_service.caFile().toStdString());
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
        return loaded.wait(30000) ? host->homeFrame() : nullptr;
    }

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

    // What the home frame does when the settings entry of its menu is chosen;
    // the page once it shows, or null.
    QWidget *openSettingsPage()
    {
        slothjson::RSingleValue_string_t value;
        value.value = "ZQSystemSetting";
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
        QWidget *page = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                page = visibleTopLevel("RPersonalSet");
                return page != nullptr;
            },
            20000);
        return shown ? page : nullptr;
    }
    static QWidget *visibleTopLevel(const char *name)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                return w;
        return nullptr;
    }

    QTemporaryDir m_app;
    QTemporaryDir m_data;
    RLocalService m_service;
    std::unique_ptr<RDonquilBusiness> m_business;
    std::unique_ptr<QObject> m_parent;
    MainManager *m_manager = nullptr;
};

} // namespace

TEST_F(AcquenProgram, TheMoreEntryOpensThePageANameChangeComesBackAndAboutOpensTheAboutBox)
{
    QPointer<VarnostModule> home = logIn();
    ASSERT_TRUE(home);
    QWidget *page = openSettingsPage();
    ASSERT_NE(page, nullptr) << "libacquen.so's page, opened from the more menu";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return labelText(page, "label_ExcAllName") == QStringLiteral("Alice"); }, 20000));
    EXPECT_EQ(labelText(page, "label_ExcName"), QStringLiteral("A"));

    page->findChild<QPushButton *>(QStringLiteral("Btn_EditExcName"))->click();
    QWidget *panel = nullptr;
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("RPanelModifyWidget"))
            panel = w;
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    auto *edit = panel->findChild<QLineEdit *>(QStringLiteral("lineEdit_Phone"));
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("Alicia"));
    panel->findChild<QPushButton *>(QStringLiteral("Btn_Save"))->click();
    EXPECT_FALSE(panel->isVisible()) << "closed while the change is on its way";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return labelText(page, "label_ExcAllName") == QStringLiteral("Alicia"); }, 30000))
        << "the service's answer came back through the bridge";
    // The panel tells the outcome of its own request.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget *w : QApplication::allWidgets())
                if (auto *tip = qobject_cast<RTipDialog *>(w))
                    if (tip->isVisible() && tip->tipMessage() == QStringLiteral("Modify Success"))
                        return true;
            return false;
        },
        30000));
    // The service keeps the change: the next opening shows it again.
    page->hide();
    page->show();
    EXPECT_EQ(labelText(page, "label_ExcAllName"), QStringLiteral("Alicia"));

    // The update and about entries follow their plug-ins, and about opens
    // the about box through the home frame.
    GuiPluginManager *host = m_manager->pluginManager();
    ASSERT_NE(host->plugin(QStringLiteral("Sorveni")), nullptr) << "the shipped list loads it";
    auto *update = page->findChild<QPushButton *>(QStringLiteral("Btn_ExcUpdate"));
    auto *about = page->findChild<QPushButton *>(QStringLiteral("Btn_ExcAbort"));
    ASSERT_TRUE(update && about);
    EXPECT_EQ(update->isVisibleTo(page), host->plugin(QStringLiteral("versionupdate")) != nullptr);
    EXPECT_TRUE(about->isVisibleTo(page));
    about->click();
    EXPECT_TRUE(QTest::qWaitFor([] { return visibleTopLevel("Sorveni") != nullptr; }, 30000))
        << "the home frame opens the about page the settings page asked for";
    EXPECT_FALSE(page->isVisible());
}
