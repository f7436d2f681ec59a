/*
 * Drives GuiPluginManager against small test libraries and checks how it loads, files, relays to
 * and releases modules and pages. Most tests build a Host, load the modules and pages they need by
 * file name, and then compare the calls the test objects recorded in their "calls" property with
 * an exact list. Loading order carries meaning: a page is filed only when the home frame is there,
 * and a login module receives the token and the global plug-in at its own load. The last two tests
 * use a real RAppProcess as the bridge, to see business managers appear on it and leave with the
 * host.
 */
#include "programs/main/pluginhost/GuiPluginManager.h"
#include "platform/plugincore/OstrevanModuleInterface.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/RSubPluginInterface.h"
#include "platform/plugincore/VarnostModule.h"
#include "platform/plugincore/VarnostPlugin.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/bridge/RAppSettingMgrBusiness.h"
#include "programs/main/bridge/RDavevoBusiness.h"
#include "programs/main/bridge/UmbrastBusiness.h"
#include "programs/main/pluginhost/GuiPluginConfigManager.h"
#include "programs/main/pluginhost/tests/HostTestSupport.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using hosttest::calls;
using hosttest::FakeConfig;
using hosttest::FakeProcess;

// One host over the test plug-ins; the modules the libraries made are theirs
// and live on across tests (a library makes its module once while it lives),
// so every test starts by clearing what a module recorded.
struct Host
{
    // Later members take pointers to earlier ones, so this order has to stay. Destruction runs
    // backwards: the plug-in host goes first, while the two configuration objects and the process
    // it was given still exist.
    QTemporaryDir dir;
    FakeProcess process;
    FakeConfig config{&process};
    // The fake process replies with an empty text and the folder does not exist, so no module is
    // enabled here. Loading by file name works all the same, as the tests below show.
    GuiPluginConfigManager configManager{&config, nullptr, QStringLiteral("/nonexistent")};
    GuiPluginManager host{nullptr, &configManager, &config, hosttest::pluginDir(),
                          dir.filePath("davevo.ini")};

    ~Host()
    {
        // Home frame and real login module go, so the next host starts from
        // new ones; the demo module is never released and only forgets.
        if (OstrevanModuleInterface *login = host.loginModule())
            login->setProperty("calls", QStringList());
        // Many tests have unloaded these modules already. Repeating it does no harm, since
        // unloading something that is not loaded is accepted.
        host.unloadModule("Varnost.dll");
        host.unloadModule("Ostrevan.dll");
        // Objects released with deleteLater() go away only when their event is handled. No event
        // loop runs between tests, so the deferred deletes are delivered by hand before the next
        // host is built.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Most forwarders return nothing, so for them the test is that the call comes back at all with no
// login module, home frame or page behind it. Those with a result give false or an empty string.
TEST(GuiPluginManagerTest, EveryForwarderAnswersNeutrallyWithoutModules)
{
    Host h;
    EXPECT_FALSE(h.host.isLogined());
    EXPECT_FALSE(h.host.isSameDomain("{}"));
    EXPECT_FALSE(h.host.isSameAccount("a", "p", "1"));
    EXPECT_FALSE(h.host.isSameToken("t"));
    EXPECT_TRUE(h.host.switchDomain("s", "a", "b").isEmpty());
    EXPECT_FALSE(h.host.homeWindowIsVisible());
    h.host.setLoginInfo(0, QString());
    h.host.setLoginVisible(true, true);
    h.host.showHomeWindow();
    h.host.hideHomeWindow();
    h.host.setHomePageNeedShow(true);
    h.host.setPluginLoadedInfo("{}");
    h.host.loadHomePlugins(2);
    h.host.updateHomeModule();
    h.host.setActivePlugin("Pelmark.dll", true);
    h.host.joinMeet(slothjson::RCmdConfData_t());
    // Before the home frame a page loads but is filed nowhere.
    EXPECT_TRUE(h.host.loadPlugin("Pelmark.dll"));
    EXPECT_TRUE(h.host.loadedPluginName("Pelmark.dll").isEmpty());
    h.host.unloadPlugin("Pelmark.dll");
    // Unloading a module that was never loaded counts as success, not as an error.
    EXPECT_TRUE(h.host.unloadModule("Never.dll"));
}

struct LoadCase
{
    const char *fileName;
    // A pointer to the member function lets one table run the same file name through different
    // loaders, as with NullPage.dll.
    bool (GuiPluginManager::*load)(const QString &);
    bool expected;
};

TEST(GuiPluginManagerTest, LoadsOnlyRealPluginsOfTheRightKindFromItsFolder)
{
    Host h;
    // Varnost.dll loads here under its bare name, so the refusal of the same library with a folder
    // part in the table is due to the path and not to the library.
    ASSERT_TRUE(h.host.loadModule("Varnost.dll"));
    const LoadCase cases[] = {
        {"Missing.dll", &GuiPluginManager::loadModule, false},
        {"Missing.dll", &GuiPluginManager::loadPlugin, false},
        {"../plugins/Varnost.dll", &GuiPluginManager::loadModule, false},
        // A page library is no module and a module library no page.
        {"Pelmark.dll", &GuiPluginManager::loadModule, false},
        {"OstrevanDemo.dll", &GuiPluginManager::loadPlugin, false},
        // Factories that give nothing are refused, not dereferenced.
        {"NullModule.dll", &GuiPluginManager::loadModule, false},
        {"NullPage.dll", &GuiPluginManager::loadPlugin, false},
        {"NullPage.dll", &GuiPluginManager::loadGlobalPlugin, false},
    };
    for (const LoadCase &c : cases)
        EXPECT_EQ((h.host.*c.load)(QString::fromLatin1(c.fileName)), c.expected) << c.fileName;
    // A refused page must leave no record behind, or a later load would take it for one already
    // loaded.
    EXPECT_TRUE(h.host.loadedPluginName("NullPage.dll").isEmpty());
    h.host.unloadModule("Varnost.dll");
}

TEST(GuiPluginManagerTest, PagesAreFiledOnceUnderTheirNames)
{
    Host h;
    ASSERT_TRUE(h.host.loadModule("Varnost.dll"));
    EXPECT_TRUE(h.host.loadModule("Varnost.dll")) << "a second load is no error";
    VarnostModule *home = h.host.homeFrame();
    ASSERT_NE(home, nullptr);

    EXPECT_TRUE(h.host.loadPlugin("Pelmark.dll"));
    // The repeated load answers true without filing the page again: the recorded calls below hold
    // a single "add".
    EXPECT_TRUE(h.host.loadPlugin("Pelmark.dll"));
    // The name a page is filed under comes from the page itself, not from its file, so the host
    // has to keep the pair to find the page again at unload.
    EXPECT_EQ(h.host.loadedPluginName("Pelmark.dll"), "ZQTestMeeting");
    EXPECT_NE(h.host.plugin("ZQTestMeeting"), nullptr);
    // Another library whose page has the same name: the home frame refuses
    // it and nothing is recorded, so a later try goes through the load again.
    EXPECT_FALSE(h.host.loadPlugin("SameName.dll"));
    EXPECT_TRUE(h.host.loadedPluginName("SameName.dll").isEmpty());
    EXPECT_EQ(calls(home), QStringList({"add ZQTestMeeting"}));

    h.host.unloadPlugin("Pelmark.dll");
    // The second unload finds no record and does nothing. Had it reached the home frame, the list
    // below would end with two "remove" entries.
    h.host.unloadPlugin("Pelmark.dll");
    EXPECT_EQ(h.host.plugin("ZQTestMeeting"), nullptr);
    EXPECT_EQ(calls(home), QStringList({"add ZQTestMeeting", "remove ZQTestMeeting"}));
    h.host.unloadModule("Varnost.dll");
}

TEST(GuiPluginManagerTest, TheGlobalPluginIsLoadedOnceAndOnlyFiledLater)
{
    Host h;
    // Loaded before any module, because the login module is given the global plug-in only while it
    // is being loaded itself.
    ASSERT_TRUE(h.host.loadGlobalPlugin("Fanlowe.dll"));
    ASSERT_TRUE(h.host.loadModule("Ostrevan.dll"));
    OstrevanModuleInterface *login = h.host.loginModule();
    ASSERT_NE(login, nullptr);
    // The real login module is handed the global plug-in at load.
    EXPECT_TRUE(calls(login).contains("addGlobalPlugin ZQVersionUpdate"));

    ASSERT_TRUE(h.host.loadModule("Varnost.dll"));
    // The library is already in use as the global plug-in, so this call only files the page with
    // the home frame.
    EXPECT_TRUE(h.host.loadPlugin("Fanlowe.dll"));
    EXPECT_EQ(h.host.loadedPluginName("Fanlowe.dll"), "ZQVersionUpdate");
    EXPECT_TRUE(calls(h.host.homeFrame()).contains("add ZQVersionUpdate"));

    // Its page widget is the host's to destroy.
    VarnostPlugin *update = h.host.plugin("ZQVersionUpdate");
    ASSERT_NE(update, nullptr);
    ASSERT_NE(update->subPlugin()->widget(), nullptr);
    // Two steps are needed: the first takes the page out of the home frame, the second ends its
    // use as global plug-in. The widget is checked after both. The test goes on reading update, so
    // the plug-in object has to outlive its unloading.
    h.host.unloadPlugin("Fanlowe.dll");
    h.host.unloadGlobalPlugin("Fanlowe.dll");
    EXPECT_EQ(update->subPlugin()->widget(), nullptr);
    EXPECT_TRUE(update->property("widgetDestroyed").toBool());
    // A repeated unload must not touch the destroyed widget again.
    h.host.unloadGlobalPlugin("Fanlowe.dll");
    h.host.unloadModule("Varnost.dll");
    h.host.unloadModule("Ostrevan.dll");
}

TEST(GuiPluginManagerTest, TheSettingsPageHearsWhichOfItsEntriesHaveAPlugin)
{
    Host h;
    ASSERT_TRUE(h.host.loadModule("Varnost.dll"));
    VarnostModule *home = h.host.homeFrame();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(h.host.loadPlugin("acquen.dll"));
    // Filed under its menu label, as the program's settings page is.
    VarnostPlugin *settings = h.host.plugin("System Setting");
    ASSERT_NE(settings, nullptr);
    RSubPluginInterface *sub = settings->subPlugin();
    ASSERT_NE(sub, nullptr);
    // Before the page exists there is nobody to tell.
    Q_EMIT home->pluginInitFinished("System Setting");
    QWidget *page = sub->createWidget();
    ASSERT_NE(page, nullptr);
    // Cleared so that nothing recorded while the page was created can mix with the first step.
    page->setProperty("calls", QStringList());

    // The steps build on each other and cannot be reordered. Fanlowe.dll, loaded in the second,
    // turns "update" to 1 until the fourth unloads it; Sorveni.dll, loaded in the third, keeps
    // "about" at 1 from then on.
    const struct
    {
        const char *step;
        const char *load;   // a library loaded before the notice
        const char *unload; // and one unloaded
        const char *sign;
        QStringList calls;
    } steps[] = {
        // The home frame names the page it initialised by its label.
        {"alone", nullptr, nullptr, "System Setting", {"update 0", "about 0"}},
        {"with the update", "Fanlowe.dll", nullptr, "System Setting", {"update 1", "about 0"}},
        // The about page is found by its id though filed under its label.
        {"with both", "Sorveni.dll", nullptr, "System Setting", {"update 1", "about 1"}},
        {"about only", nullptr, "Fanlowe.dll", "System Setting", {"update 0", "about 1"}},
        {"by its id", nullptr, nullptr, "ZQSystemSetting", {"update 0", "about 1"}},
        {"another page's notice", nullptr, nullptr, "Sorveni", {}},
        {"an unknown sign", nullptr, nullptr, "ZQNobody", {}},
        {"settings gone", nullptr, "acquen.dll", "System Setting", {}},
    };
    for (const auto &s : steps) {
        // Emptied on each turn, so the comparison covers one step alone and an empty expected list
        // means the page heard nothing.
        page->setProperty("calls", QStringList());
        if (s.load) {
            ASSERT_TRUE(h.host.loadPlugin(QString::fromLatin1(s.load))) << s.step;
        }
        if (s.unload)
            h.host.unloadPlugin(QString::fromLatin1(s.unload));
        // Emitted only after the loads and unloads, because the answer reflects the plug-ins
        // present at the time of the notice.
        Q_EMIT home->pluginInitFinished(s.sign);
        EXPECT_EQ(calls(page), s.calls) << s.step;
    }
    h.host.unloadPlugin("Sorveni.dll");
    // The page was created by this test and is still there after the last step unloaded
    // acquen.dll, since its calls are read afterwards. It is destroyed here by hand, before the
    // home frame goes.
    sub->destroyWidget();
    h.host.unloadModule("Varnost.dll");
}

// The two blocks keep the demo module and the real one apart: the first host is gone before the
// second is built. The demo module has its login relayed and survives unloading, the real one has
// neither.
TEST(GuiPluginManagerTest, LoginModulesGetTheTokenAndTheirSignalsAreRelayed)
{
    {
        Host h;
        slothjson::RCmds_t cmds;
        slothjson::RCmd_t cmd;
        cmd.type = 2;
        cmd.data = R"({"restful":{"token":"tok-123"}})";
        cmds.cmds.push_back(cmd);
        // The token has to be known before the module is loaded, as it is passed on during the
        // load: "setLoginInfo 1 tok-123" is recorded without any further call.
        h.host.parseLoginToken(cmds);
        ASSERT_TRUE(h.host.hasLoginToken());
        ASSERT_TRUE(h.host.loadModule("OstrevanDemo.dll"));
        OstrevanModuleInterface *demo = h.host.loginModule();
        ASSERT_NE(demo, nullptr);
        EXPECT_TRUE(calls(demo).contains("setLoginInfo 1 tok-123"));
        EXPECT_FALSE(calls(demo).join(' ').contains("addGlobalPlugin"));

        // The spies must be connected before the signals are emitted, since they count only what
        // comes after.
        QSignalSpy init(&h.host, &GuiPluginManager::signal_loginInitFinished);
        QSignalSpy finished(&h.host, &GuiPluginManager::signal_loginFinishedFromExternal);
        Q_EMIT demo->initFinished(true, "{}");
        Q_EMIT demo->loginFinished(true, OstrevanModuleData());
        EXPECT_EQ(init.count(), 1);
        EXPECT_EQ(finished.count(), 1);
        // The demo module outlives its unloading.
        h.host.unloadModule("OstrevanDemo.dll");
        // Without delivering deferred deletes the next check would prove little, as a module
        // marked for deletion would still be there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_NE(h.host.loginModule(), nullptr);
    }
    {
        Host h;
        ASSERT_TRUE(h.host.loadModule("Ostrevan.dll"));
        // QPointer turns null when its object is destroyed, so the release can be checked without
        // reading a dangling pointer.
        QPointer<OstrevanModuleInterface> login = h.host.loginModule();
        ASSERT_TRUE(login);
        EXPECT_FALSE(calls(login).join(' ').contains("setLoginInfo 1"));
        QSignalSpy finished(&h.host, &GuiPluginManager::signal_loginFinishedFromExternal);
        Q_EMIT login->loginFinished(true, OstrevanModuleData());
        EXPECT_EQ(finished.count(), 0) << "only the demo module's login is relayed";
        h.host.unloadModule("Ostrevan.dll");
        // The host forgets the module at once; the object itself is looked at only after the
        // deferred deletes have been delivered.
        EXPECT_EQ(h.host.loginModule(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(login) << "the real login module is released at unload";
    }
}

// The expected results show types 1, 2 and 3 being taken, while 0 and 9 are passed over even with
// a well-formed token. An empty token counts as none.
TEST(GuiPluginManagerTest, ParseLoginTokenTakesTheFirstLoginOrMeetingCommand)
{
    struct TokenCase
    {
        std::vector<std::pair<int, const char *>> cmds;
        bool hasToken;
    };
    const TokenCase cases[] = {
        {{}, false},
        {{{0, R"({"restful":{"token":"x"}})"}, {9, R"({"restful":{"token":"y"}})"}}, false},
        {{{1, R"({"restful":{"token":"x"}})"}}, true},
        {{{3, R"({"restful":{"token":"x"}})"}}, true},
        // Only the first matching command counts, even when it is bad.
        {{{2, "not json"}, {1, R"({"restful":{"token":"x"}})"}}, false},
        {{{2, R"({"restful":{"token":""}})"}}, false},
    };
    for (const TokenCase &c : cases) {
        // Built anew for each case, so a token kept from an earlier case cannot answer for a later
        // one.
        Host h;
        slothjson::RCmds_t cmds;
        for (const auto &item : c.cmds) {
            slothjson::RCmd_t cmd;
            cmd.type = item.first;
            cmd.data = item.second;
            cmds.cmds.push_back(cmd);
        }
        h.host.parseLoginToken(cmds);
        EXPECT_EQ(h.host.hasLoginToken(), c.hasToken) << c.cmds.size();
    }
}

TEST(GuiPluginManagerTest, LoginAndHomeWindowsTakeTurns)
{
    Host h;
    ASSERT_TRUE(h.host.loadModule("Ostrevan.dll"));
    ASSERT_TRUE(h.host.loadModule("Varnost.dll"));
    ASSERT_TRUE(h.host.loadPlugin("Pelmark.dll"));
    OstrevanModuleInterface *login = h.host.loginModule();
    VarnostModule *home = h.host.homeFrame();
    // Loading has already recorded calls such as the filing of the page. They are cleared so the
    // exact lists below start from nothing.
    home->setProperty("calls", QStringList());
    login->setProperty("calls", QStringList());

    h.host.setActivePlugin("Pelmark.dll", true);
    // The host turns the file name into the name the page is filed under before passing it on.
    EXPECT_EQ(calls(home), QStringList({"setActive ZQTestMeeting true 0"}));
    EXPECT_EQ(calls(login), QStringList({"hideLogin"}));
    EXPECT_TRUE(h.host.homeWindowIsVisible());

    h.host.setActivePlugin("Never.dll", false);
    // A library that is not loaded has no filed name, so an empty one is passed, which leaves two
    // blanks in a row in the record.
    EXPECT_EQ(calls(home).last(), "setActive  false 0");

    // Bringing the login window back hides the home window; hiding the
    // login window leaves the home window alone.
    h.host.setLoginVisible(true, true);
    EXPECT_TRUE(login->isVisible());
    EXPECT_FALSE(home->isVisible());
    // Shown again first, because the step before has hidden it; otherwise the check that hiding
    // the login window leaves it alone would say nothing.
    h.host.showHomeWindow();
    h.host.setLoginVisible(false, false);
    EXPECT_FALSE(login->isVisible());
    EXPECT_TRUE(home->isVisible());

    // The answer now comes from the login module. With no module loaded the same call gives an
    // empty string.
    EXPECT_EQ(h.host.switchDomain("srv", "", ""), "srv!");
    h.host.setLoginInfo(0, "again");
    EXPECT_EQ(calls(login).last(), "setLoginInfo 0 again");

    // The meeting page gets command-line joins and starts.
    QWidget *page = h.host.plugin("ZQTestMeeting")->subPlugin()->createWidget();
    // The page widget has to exist by now, since the join and the start are recorded as properties
    // on it.
    h.host.joinMeet(slothjson::RCmdConfData_t());
    h.host.startMeet(slothjson::RCmdConfData_t());
    EXPECT_TRUE(page->property("joined").toBool());
    EXPECT_TRUE(page->property("started").toBool());

    // The page goes before the home frame it is filed in, so it is taken out while that frame
    // still exists.
    h.host.unloadPlugin("Pelmark.dll");
    h.host.unloadModule("Varnost.dll");
    EXPECT_EQ(h.host.homeFrame(), nullptr);
    // With the home frame gone this has to be a call without effect.
    h.host.hideHomeWindow();
    h.host.unloadModule("Ostrevan.dll");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

namespace {

TEST(GuiPluginManagerManagersTest, PagesBringTheirManagersToTheBridgeOnce)
{
    // A real process object, as the managers are looked up on it. It is declared outside the block
    // so that it outlives the first host and can be asked what is left.
    RAppProcess bridge;
    FakeConfig config(&bridge);
    GuiPluginConfigManager configManager(&config, nullptr, QStringLiteral("/nonexistent"));
    QTemporaryDir dir;
    const QString ini = dir.filePath("davevo.ini");
    {
        // The settings library is missing from this folder: its manager is
        // there all the same, and a second try makes no second one.
        GuiPluginManager host(nullptr, &configManager, &config, dir.path(), ini);
        // These two managers are there as soon as the host is built, the meeting one still without
        // a client. The settings manager appears only when its page is asked for, even if that
        // load fails.
        ASSERT_NE(bridge.configMgr(), nullptr);
        ASSERT_NE(bridge.davevoBusiness(), nullptr);
        EXPECT_EQ(bridge.davevoBusiness()->client(), nullptr);
        EXPECT_EQ(bridge.settingMgr(), nullptr);
        EXPECT_FALSE(host.loadPlugin("acquen.dll"));
        RAppSettingMgrBusiness *setting = bridge.settingMgr();
        ASSERT_NE(setting, nullptr);
        EXPECT_FALSE(host.loadPlugin("acquen.dll"));
        // The address is compared, as a second manager put in place of the first would also be
        // non-null.
        EXPECT_EQ(bridge.settingMgr(), setting);
        // Without a business cache the settings answers are empty, and the
        // topic no longer goes out to every plug-in.
        EXPECT_EQ(setting->getPersonalInfo(), "");
    }
    EXPECT_EQ(bridge.configMgr(), nullptr) << "the host takes its managers along";
    EXPECT_EQ(bridge.settingMgr(), nullptr);
    EXPECT_EQ(bridge.davevoBusiness(), nullptr);

    GuiPluginManager host(nullptr, &configManager, &config, hosttest::pluginDir(), ini);
    // Given before any page is loaded; the check below finds the same client in the meeting
    // manager.
    host.setDaveVOClient(RDaveVOClient::getInstance());
    ASSERT_TRUE(host.loadModule("Varnost.dll"));
    ASSERT_TRUE(host.loadPlugin("Pelmark.dll"));
    RDavevoBusiness *davevo = bridge.davevoBusiness();
    ASSERT_NE(davevo, nullptr);
    EXPECT_EQ(davevo->client(), RDaveVOClient::getInstance());
    EXPECT_TRUE(host.loadPlugin("Pelmark.dll"));
    // Loading the page a second time must not replace the manager, or pointers to the first would
    // be left hanging.
    EXPECT_EQ(bridge.davevoBusiness(), davevo);
    host.unloadPlugin("Pelmark.dll");
    host.unloadModule("Varnost.dll");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(GuiPluginManagerManagersTest, TheScreenSharingPageBringsItsManagerWithTheMeetingClient)
{
    RAppProcess bridge;
    FakeConfig config(&bridge);
    GuiPluginConfigManager configManager(&config, nullptr, QStringLiteral("/nonexistent"));
    QTemporaryDir dir;
    {
        GuiPluginManager host(nullptr, &configManager, &config, dir.path(),
                              dir.filePath("davevo.ini"));
        // The client is set before the sharing manager exists, so the check on client() proves
        // that the host keeps it and hands it to a manager made later.
        host.setDaveVOClient(RDaveVOClient::getInstance());
        EXPECT_EQ(bridge.business("UmbrastBusiness"), nullptr);
        // The library is missing here: the manager comes all the same, once.
        EXPECT_FALSE(host.loadPlugin("Kestiva.dll"));
        // The bridge finds managers by name. The cast checks that the one stored under this name
        // really has the expected type, and gives null if not.
        auto *sharing = dynamic_cast<UmbrastBusiness *>(bridge.business("UmbrastBusiness"));
        ASSERT_NE(sharing, nullptr);
        EXPECT_EQ(sharing, host.sharingBusiness());
        EXPECT_EQ(sharing->client(), RDaveVOClient::getInstance());
        EXPECT_FALSE(host.loadPlugin("Kestiva.dll"));
        EXPECT_EQ(bridge.business("UmbrastBusiness"), sharing);
        // Other pages bring no sharing manager.
        EXPECT_FALSE(host.loadPlugin("Belvord.dll"));
        // Belvord.dll is missing as well, yet its failed load neither removes nor replaces the
        // sharing manager.
        EXPECT_EQ(bridge.business("UmbrastBusiness"), sharing);
    }
    EXPECT_EQ(bridge.business("UmbrastBusiness"), nullptr) << "the host takes it along";
}

} // namespace
