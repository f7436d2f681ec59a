#include "messages/RPluginLoadedInfo_t.h"
#include "platform/plugincore/OstrevanModuleInterface.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostModule.h"
#include "platform/plugincore/VarnostPlugin.h"
#include "programkit/messagetool/RMessageTool.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/bridge/UmbrastBusiness.h"
#include "programs/main/pluginhost/GuiPluginConfigManager.h"
#include "programs/main/pluginhost/GuiPluginManager.h"
#include "programs/main/pluginhost/tests/HostTestSupport.h"
#include "programs/main/shell/MainManager.h"

#include "platform/corelib/RLog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using hosttest::calls;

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

// The program's start over the test plug-ins and the shipped configuration,
// with no application business attached.
class MainManagerStartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MainManager::setFoldersForTest({hosttest::pluginDir(),
                                        QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG),
                                        m_dir.filePath("davevo.ini")});
        m_parent = std::make_unique<QObject>();
        m_manager = MainManager::getInstance(m_parent.get());
    }
    void TearDown() override
    {
        m_parent.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainManager::setFoldersForTest({});
    }

    GuiPluginManager *host() const { return m_manager->pluginManager(); }

    // A login result as the business pushes it.
    void pushLoginResult(const char *code)
    {
        m_manager->process()->recv_video_msg(
            envelope("rrazuvoda:rapp:login:loginlogin", "razuvoda", 1,
                     std::string(R"({"code":")") + code + R"(","des":"wrong","token":"tk"})"));
    }

    QTemporaryDir m_dir;
    std::unique_ptr<QObject> m_parent;
    MainManager *m_manager = nullptr;
};

TEST_F(MainManagerStartTest, StartShowsTheLoginWindowAndAWrongLoginStaysThere)
{
    ASSERT_NE(host(), nullptr);
    OstrevanModuleInterface *login = host()->loginModule();
    ASSERT_NE(login, nullptr) << "the configuration enables the login module";
    EXPECT_EQ(login->sign(), "rloginModule");
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(host()->homeFrame(), nullptr);
    // The branding texts come from the shipped configuration.
    EXPECT_EQ(RAppCustomConfig::getInstance()->getAppNameEn(), "Quenlor");
    EXPECT_EQ(RAppCustomConfig::getInstance()->getAppNameCn(), "Quenlor 视频会议");
    EXPECT_EQ(RAppCustomConfig::getInstance()->getTrayIcon(), "");

    pushLoginResult("401");
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_manager->homeLoaded());
    EXPECT_EQ(host()->homeFrame(), nullptr);
    EXPECT_TRUE(login->isVisible());
}

// A login result that does not read whole is no login, whatever its code
// says: the reader stops at the first field of the wrong kind with the fields
// before it (the code among them) set, and the login window, which reads it
// whole, stays on the refusal.
TEST_F(MainManagerStartTest, ALoginResultThatDoesNotReadBringsUpNoHomeWindow)
{
    const struct
    {
        const char *name;
        const char *topic;
        const char *data;
    } cases[] = {
        {"a token that is a number", "rrazuvoda:rapp:login:loginlogin",
         R"({"code":"200","token":5})"},
        {"a nickname that is a list", "rrazuvoda:rapp:login:smsloginlogin",
         R"({"code":"200","token":"tk","nickname":[1]})"},
        {"cut short", "rrazuvoda:rapp:login:adloginlogin", R"({"code":"200","token":"tk")"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_manager->process()->recv_video_msg(envelope(c.topic, "razuvoda", 1, c.data));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_FALSE(m_manager->homeLoaded());
        EXPECT_EQ(host()->homeFrame(), nullptr);
        EXPECT_NE(RDaveVOClient::getInstance()->loginInfo().token, "tk");
    }
}

// The manager's end takes the plug-in configuration manager with it (it has
// no parent of its own): a program that makes its manager again, as the
// tests do, otherwise keeps every earlier one's configuration.
TEST_F(MainManagerStartTest, TheEndTakesThePluginConfigurationManagerWithIt)
{
    QPointer<GuiPluginConfigManager> config = m_manager->pluginConfigManager();
    ASSERT_TRUE(config);
    m_parent.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(config);
}

TEST_F(MainManagerStartTest, ALoginBringsUpTheHomeWindowWithItsPagesAndQuitTakesThemDown)
{
    QPointer<OstrevanModuleInterface> login = host()->loginModule();
    ASSERT_TRUE(login);
    QSignalSpy loaded(m_manager, &MainManager::signal_homePluginsLoaded);
    pushLoginResult("200");
    ASSERT_TRUE(loaded.wait(20000));

    QPointer<VarnostModule> home = host()->homeFrame();
    ASSERT_TRUE(home);
    // Pages in the list's order, filed on the GUI thread, then the meeting
    // page made current and the login window hidden.
    const QStringList homeCalls = calls(home);
    const QStringList adds = homeCalls.filter("add ");
    // The shipped group enables the meeting page, the address book, the
    // system settings and the version update.
    EXPECT_EQ(adds, QStringList({"add ZQTestMeeting", "add ZQTestAddressBook", "add System Setting",
                                 "add ZQVersionUpdate"}));
    EXPECT_EQ(homeCalls.last(), "setActive ZQTestMeeting true 0");
    EXPECT_TRUE(home->isVisible());
    EXPECT_FALSE(login->isVisible());
    EXPECT_FALSE(m_manager->pluginsLoading());

    slothjson::RPluginLoadedInfo_t info;
    ASSERT_TRUE(
        slothjson::load_from_string(home->property("loadedInfo").toString().toStdString(), info));
    EXPECT_TRUE(info.meetingDllIsLoader);
    EXPECT_TRUE(info.addressBookDllIsLoader);
    EXPECT_TRUE(info.systemSettingDllIsLoader);
    EXPECT_TRUE(info.versionUpdateDllIsLoader);
    EXPECT_TRUE(info.meetingSubPluginsInfo.joinMeetingIsLoader);

    // The home frame's quit request goes through the bridge like any other.
    QSignalSpy quit(m_manager, &MainManager::signal_quitApp);
    m_manager->process()->sendMessage(envelope("homepage:quit", "homepageplugin", 1, "{}"));
    EXPECT_EQ(quit.count(), 1);
    const QStringList quitCalls = calls(home);
    EXPECT_EQ(quitCalls.filter("remove "),
              QStringList({"remove ZQTestMeeting", "remove ZQTestAddressBook",
                           "remove System Setting", "remove ZQVersionUpdate"}));
    EXPECT_EQ(host()->homeFrame(), nullptr);
    EXPECT_EQ(host()->loginModule(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(home);
    EXPECT_FALSE(login);
}

// The screen-sharing page is enabled in the shipped group: loading the
// pages after a login gives the bridge its manager, with the meeting client,
// even where the page's library is missing (as here).
TEST_F(MainManagerStartTest, TheLoadedPagesGiveTheBridgeTheScreenSharingManager)
{
    EXPECT_EQ(m_manager->process()->business("UmbrastBusiness"), nullptr);
    QSignalSpy loaded(m_manager, &MainManager::signal_homePluginsLoaded);
    pushLoginResult("200");
    ASSERT_TRUE(loaded.wait(20000));
    auto *sharing =
        dynamic_cast<UmbrastBusiness *>(m_manager->process()->business("UmbrastBusiness"));
    ASSERT_NE(sharing, nullptr);
    EXPECT_EQ(sharing->client(), RDaveVOClient::getInstance());
}

// The program's end takes every plug-in window down before it returns, and so
// before the plug-in configuration and the address book they point at go:
// after a quit the home frame asked for (its windows then wait for an event
// loop that never turns again) and when the event loop ended otherwise.
TEST_F(MainManagerStartTest, TheEndLeavesNoPluginWindowBehind)
{
    for (const bool quitFirst : {true, false}) {
        SCOPED_TRACE(quitFirst ? "after the home frame's quit" : "without a quit");
        if (!m_manager) {
            m_parent = std::make_unique<QObject>();
            m_manager = MainManager::getInstance(m_parent.get());
        }
        QSignalSpy loaded(m_manager, &MainManager::signal_homePluginsLoaded);
        pushLoginResult("200");
        ASSERT_TRUE(loaded.wait(20000));
        QList<QPointer<QWidget>> windows{host()->homeFrame(), host()->loginModule()};
        for (const char *page :
             {"ZQTestMeeting", "ZQTestAddressBook", "System Setting", "ZQVersionUpdate"}) {
            VarnostPlugin *plugin = host()->plugin(QString::fromLatin1(page));
            ASSERT_TRUE(plugin && plugin->subPlugin()) << page;
            // The test home frame leaves its pages to be made; the real one
            // makes them as it shows them.
            windows.append(plugin->subPlugin()->createWidget());
        }
        for (int i = 0; i < windows.size(); ++i)
            ASSERT_TRUE(windows[i]) << "window " << i;
        if (quitFirst)
            m_manager->process()->sendMessage(envelope("homepage:quit", "homepageplugin", 1, "{}"));
        m_parent.reset();
        m_manager = nullptr;
        for (int i = 0; i < windows.size(); ++i)
            EXPECT_FALSE(windows[i]) << "window " << i << " outlived the program's end";
        EXPECT_EQ(RDaveVOClient::service(), nullptr)
            << "the meeting client's service outlived the program's end";
    }
}

TEST_F(MainManagerStartTest, TheTraceLevelFollowsTheSettingsFile)
{
    const QString ini = m_dir.filePath("davevo.ini");
    const int before = Zq::RLog::traceLevel();
    for (const bool on : {false, true}) {
        {
            QSettings settings(ini, QSettings::IniFormat);
            settings.setValue("/RLoggerLevel/level", on);
        }
        m_manager->slot_onFileChanged(ini);
        // Off, the information lines go; warnings and errors always stay.
        EXPECT_EQ(Zq::RLog::traceLevel(), on ? 2 : 3);
    }
    Zq::RLog::setTraceLevel(before);
}

} // namespace
