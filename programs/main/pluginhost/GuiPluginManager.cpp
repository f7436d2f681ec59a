/*
 * Loads the program's libraries and connects what they make to the bridge, the login window and
 * the home frame. Modules supply the login window and the home frame, told apart by their sign;
 * plug-ins supply pages, which are added to the home frame and filed by file name and by label.
 * Plug-ins loaded as global are handed to the login module when it loads, so they have to come
 * first, and the home frame must be there before pages can be filed. The business managers that
 * answer bus messages are owned here. Calls meant for the login window or home frame do nothing,
 * or give false or empty, while that window is missing.
 */
#include "programs/main/pluginhost/GuiPluginManager.h"
#include "platform/corelib/RApp.h"

#include "platform/corelib/RLog.h"
#include "platform/plugincore/OstrevanModuleInterface.h"
#include "platform/plugincore/PelmarkPagePluginWidget.h"
#include "platform/plugincore/RModuleInterface.h"
#include "platform/plugincore/RModulePluginInterface.h"
#include "platform/plugincore/RPersonSetPagePluginWidget.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/VarnostModule.h"
#include "platform/plugincore/VarnostPlugin.h"
#include "platform/plugincore/VarnostPluginInterface.h"
#include "programs/main/bridge/RAppConfigMgrBusiness.h"
#include "programs/main/bridge/RAppMeetingMgrBusiness.h"
#include "programs/main/bridge/RAppRestfulMgrBusiness.h"
#include "programs/main/bridge/RAppSettingMgrBusiness.h"
#include "programs/main/bridge/RDavevoBusiness.h"
#include "programs/main/bridge/UmbrastBusiness.h"
#include "programs/main/pluginhost/GuiPluginConfigManager.h"
#include "programs/main/pluginhost/RPluginFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPluginLoader>

namespace {

// A module's sign; a module whose sign() throws is treated as a plain one.
std::string moduleSign(RModuleInterface *module)
{
    try {
        return module->sign();
    } catch (...) {
        return std::string();
    }
}

} // namespace

// An empty pluginFolder means the program's own folder. The object has no Qt parent, so whoever
// creates it has to delete it.
GuiPluginManager::GuiPluginManager(Zq::RRtc::RRtcMasterControl *masterControl,
                                   GuiPluginConfigManager *configManager, RPluginConfig *config,
                                   const QString &pluginFolder, const QString &iniFile)
    : QObject(nullptr)
    , m_masterControl(masterControl)
    , m_config(config)
    , m_configManager(configManager)
    , m_pluginFolder(pluginFolder.isEmpty() ? QString::fromStdString(Zq::RApp::appDir())
                                            : pluginFolder)
    , m_iniFile(iniFile)
{
    // The managers the bridge answers with from the start; the others come
    // with the plug-ins that need them.
    if (m_config)
        m_bridge = dynamic_cast<RAppProcess *>(m_config->messageProcess());
    // The managers are made even when there is no bridge; they are then owned here but answer
    // nothing. m_bridge is null when config is null or its process is not an RAppProcess.
    m_configBusiness =
        new RAppConfigMgrBusiness(Zq::RRtc::RRtcBusinessConfig(m_masterControl), iniFile);
    m_restfulBusiness =
        new RAppRestfulMgrBusiness(Zq::RRtc::RRtcBusinessConfig(m_masterControl), m_bridge);
    m_davevoBusiness =
        new RDavevoBusiness(Zq::RRtc::RRtcBusinessConfig(m_masterControl), m_daveVOClient);
    if (m_bridge) {
        m_bridge->addBusiness(m_restfulBusiness);
        m_bridge->addBusiness(m_configBusiness);
        m_bridge->addBusiness(m_davevoBusiness);
    }
}

// Managers are taken out of the bridge first and deleted afterwards, so the bridge does not hold a
// pointer to a deleted one. destroyWindows is not called from here; closing the windows is a
// separate step.
GuiPluginManager::~GuiPluginManager()
{
    if (m_bridge) {
        m_bridge->removeBusiness(m_restfulBusiness);
        m_bridge->removeBusiness(m_configBusiness);
        m_bridge->removeBusiness(m_davevoBusiness);
    }
    if (m_bridge) {
        m_bridge->removeBusiness(m_settingBusiness);
        m_bridge->removeBusiness(m_meetingBusiness);
        m_bridge->removeBusiness(m_sharingBusiness);
    }
    delete m_configBusiness;
    delete m_restfulBusiness;
    delete m_davevoBusiness;
    delete m_settingBusiness;
    delete m_meetingBusiness;
    delete m_sharingBusiness;
    // These were kept alive after being replaced and are freed only now.
    qDeleteAll(m_replaced);
}

// Makes the managers belonging to a page's library and registers them with the bridge. The page is
// recognised by its exact file name; for other files this only marks the name as seen.
void GuiPluginManager::registerPageManagers(const QString &fileName)
{
    if (!m_configManager || m_managedFiles.contains(fileName))
        return;
    // Marked before anything is made, so a second call for the same file returns early and cannot
    // overwrite, and so leak, a manager.
    m_managedFiles.insert(fileName);
    if (fileName == m_configManager->systemSettingDllName()) {
        // Needs no meeting client, unlike the managers of the meeting and sharing pages.
        m_settingBusiness =
            new RAppSettingMgrBusiness(Zq::RRtc::RRtcBusinessConfig(m_masterControl));
        if (m_bridge)
            m_bridge->addBusiness(m_settingBusiness);
    } else if (fileName == m_configManager->meetingDllName()) {
        // Built with the client held at this moment, so setDaveVOClient has to be called before
        // the meeting page is loaded.
        m_meetingBusiness = new RAppMeetingMgrBusiness(
            Zq::RRtc::RRtcBusinessConfig(m_masterControl), m_daveVOClient, m_bridge, m_iniFile);
        if (m_bridge)
            m_bridge->addBusiness(m_meetingBusiness);
        // The meeting page brings the meeting client into the
        // client-information manager: a new one replaces the one made
        // without it.
        auto *davevo =
            new RDavevoBusiness(Zq::RRtc::RRtcBusinessConfig(m_masterControl), m_daveVOClient);
        if (m_bridge)
            m_bridge->addBusiness(davevo);
        // The old manager is set aside and not deleted here; the destructor frees it.
        m_replaced.append(m_davevoBusiness);
        m_davevoBusiness = davevo;
    } else if (fileName == m_configManager->kestivaDllName()) {
        m_sharingBusiness =
            new UmbrastBusiness(Zq::RRtc::RRtcBusinessConfig(m_masterControl), m_daveVOClient);
        if (m_bridge)
            m_bridge->addBusiness(m_sharingBusiness);
    }
}

// Only stores the pointer: managers made earlier are not told of the new client. The destructor
// does not delete it, so the caller keeps ownership.
void GuiPluginManager::setDaveVOClient(RDaveVOClient *client)
{
    m_daveVOClient = client;
}

// Takes the login token from the first command of type 1, 2 or 3 and ignores those after it. With
// types 5, 2, 1 the second command decides. loadModule passes the token on when it makes a login
// module, so this has to run before that to have an effect there.
void GuiPluginManager::parseLoginToken(const slothjson::RCmds_t &cmds)
{
    for (const slothjson::RCmd_t &cmd : cmds.cmds) {
        if (cmd.type != 1 && cmd.type != 2 && cmd.type != 3)
            continue;
        slothjson::RCmdConfData_t data;
        // When the data cannot be decoded the earlier token stays, and the search ends all the
        // same.
        if (slothjson::load_from_string(cmd.data, data))
            m_loginToken = QString::fromStdString(data.restful.token);
        return;
    }
}

QString GuiPluginManager::libraryPath(const QString &fileName) const
{
    return Quenlor::pluginLibraryPath(m_pluginFolder, fileName);
}

// Loads a plug-in that exists apart from the home frame, and makes its widget at once. It is filed
// only after every step has succeeded, so after a failure globalPlugin does not offer it.
bool GuiPluginManager::loadGlobalPlugin(const QString &fileName)
{
    if (!m_configManager) {
        qDebug().noquote() << "GuiPluginManager::loadGlobalPlugin " << fileName
                           << " load failed, m_pGuiConfigManager is NULL!!!";
        return false;
    }
    const QString path = libraryPath(fileName);
    // The loader is local, but its destructor does not unload the library, so the code behind the
    // created objects stays in memory.
    QPluginLoader loader(path);
    if (path.isEmpty() || !loader.load()) {
        qDebug().noquote() << "failed to load plugin, " << loader.errorString();
        return false;
    }
    qDebug().noquote() << "GuiPluginManager::loadGlobalPlugin " << path << " is loaded";
    // Null when the library's root object does not offer this interface, which is how a library of
    // another kind is refused.
    auto *factory = qobject_cast<VarnostPluginInterface *>(loader.instance());
    if (!factory)
        return false;
    VarnostPlugin *plugin = factory->createPlugin(m_config);
    if (!plugin)
        return false;
    RSubPluginInterface *sub = plugin->subPlugin();
    if (!sub)
        return false;
    // The widget is created only if the plug-in has none yet; a plug-in that can make none is
    // refused.
    if (!sub->widget() && !sub->createWidget())
        return false;
    m_globalPlugins.insert(fileName, plugin);
    // Also listed here because unloadGlobalPlugin removes only the m_globalPlugins entry;
    // destroyWindows still finds the plug-in through this list.
    m_madePlugins.append(plugin);
    rememberFactory(loader.instance());
    return true;
}

// Gives null for a file that was not loaded as global.
VarnostPlugin *GuiPluginManager::globalPlugin(const QString &fileName) const
{
    return m_globalPlugins.value(fileName, nullptr);
}

// Loads a module once per file name, then reads its sign to see whether it becomes the login
// window or the home frame. Any other sign is accepted, and the module is just kept.
bool GuiPluginManager::loadModule(const QString &fileName)
{
    rtraceLog(2, "GuiPluginManager::loadModule::modulename:{0}", fileName.toStdString());
    if (m_modules.contains(fileName)) {
        qDebug().noquote() << fileName << " have been loaded!!!";
        return true;
    }
    const QString path = libraryPath(fileName);
    QPluginLoader loader(path);
    if (path.isEmpty() || !loader.load()) {
        qDebug().noquote() << "failed to load plugin, " << loader.errorString() << path;
        return false;
    }
    qDebug().noquote() << path << " is loaded";
    QObject *root = loader.instance();
    auto *factory = qobject_cast<RModulePluginInterface *>(root);
    // Also catches a null root object, since qobject_cast gives null for null; past this point
    // root is valid.
    if (!factory)
        return false;
    RModuleInterface *module = factory->createModule(m_config);
    if (!module) {
        qDebug().noquote() << "GuiPluginManager::loadModule " << fileName << " gave no module";
        return false;
    }
    // Filed before the sign is looked at, so a module whose sign does not match its type still
    // counts as loaded and the method still returns true.
    m_modules.insert(fileName, module);
    const std::string sign = moduleSign(module);
    if (sign == "rloginModule" || sign == "LoginDemoWindow") {
        // The sign is only text, so the cast checks that the object really has the login
        // interface.
        auto *login = dynamic_cast<OstrevanModuleInterface *>(module);
        if (login) {
            qDebug() << "show login page:";
            m_loginModule = login;
            // The two login kinds are wired differently: the demo window's loginFinished signal is
            // passed on as this manager's own signal, while the other kind receives the global
            // plug-ins.
            if (sign == "LoginDemoWindow") {
                connect(login, &OstrevanModuleInterface::loginFinished, this,
                        &GuiPluginManager::signal_loginFinishedFromExternal);
            } else {
                // Hands over the global plug-ins loaded so far; one loaded later is not added to
                // the login module by this class.
                for (VarnostPlugin *plugin : qAsConst(m_globalPlugins))
                    login->addGlobalPlugin(plugin);
            }
            connect(login, &OstrevanModuleInterface::initFinished, this,
                    &GuiPluginManager::signal_loginInitFinished);
            // A token from parseLoginToken is passed on here, because no login module existed to
            // take it when the command was parsed.
            if (!m_loginToken.isEmpty())
                login->setLoginInfo(1, m_loginToken);
        } else {
            qDebug().noquote() << "GuiPluginManager::loadModule " << fileName
                               << " signs as a login module but is none";
        }
    } else if (sign == "varnostModule") {
        auto *home = dynamic_cast<VarnostModule *>(module);
        if (home) {
            // From here on pages can be added and the home window calls take effect.
            m_homeFrame = home;
            connect(home, &VarnostModule::pluginInitFinished, this,
                    &GuiPluginManager::slot_pluginInitFinished);
        } else {
            qDebug().noquote() << "GuiPluginManager::loadModule " << fileName
                               << " signs as the home frame but is none";
        }
    }
    // The root object was needed only to create the module. Its deletion waits for the event loop,
    // unlike the roots of plug-in libraries, which are remembered for destroyWindows.
    root->deleteLater();
    rtraceLog(2, "GuiPluginManager::loadModule::end");
    return true;
}

// Loads the library into the process without asking for its root object, so no module or plug-in
// is made or filed. The library stays loaded after the local loader is gone, which leaves less to
// do for a later loadModule or loadPlugin.
bool GuiPluginManager::preloadLibrary(const QString &fileName) const
{
    const QString path = libraryPath(fileName);
    if (path.isEmpty())
        return false;
    QPluginLoader loader(path);
    return loader.load();
}

// Requires a home frame; callers check for it. Filing takes two steps: a plug-in named "System
// Setting" from acquen.dll gives the entry "acquen.dll" to "System Setting" in m_loadedFiles, and
// "System Setting" to the plug-in in m_plugins. If the frame refuses the plug-in neither entry is
// made, so the load can be tried again.
bool GuiPluginManager::addToHomeFrame(const QString &fileName, VarnostPlugin *plugin)
{
    RSubPluginInterface *sub = plugin->subPlugin();
    if (!sub || !m_homeFrame->add(plugin))
        return false;
    const QString name = sub->pluginName();
    m_plugins.insert(name, plugin);
    m_loadedFiles.insert(fileName, name);
    return true;
}

// Loads a page and puts it in the home frame. The file counts as loaded only once the frame has
// accepted the plug-in, so a call that failed or came too early can be repeated.
bool GuiPluginManager::loadPlugin(const QString &fileName)
{
    if (m_loadedFiles.contains(fileName)) {
        qDebug().noquote() << fileName << " have been loaded!!!";
        return true;
    }
    if (!m_configManager) {
        qDebug().noquote() << fileName << " load failed, m_pGuiConfigManager is NULL!!!";
        return false;
    }
    // The managers a page needs are made before its library loads and stay
    // when it fails (the settings topics are answered before the settings
    // page exists); a retried load makes none again.
    registerPageManagers(fileName);
    // A global plug-in already has its object, so that one is shown in the home frame and no
    // second is created.
    if (m_globalPlugins.contains(fileName)) {
        qDebug().noquote() << fileName
                           << " is global plugin, have been load in loadGlobalPlugin, so not "
                              "need again!!!";
        VarnostPlugin *plugin = m_globalPlugins.value(fileName);
        if (!plugin || !m_homeFrame)
            return false;
        return addToHomeFrame(fileName, plugin);
    }
    const QString path = libraryPath(fileName);
    QPluginLoader loader(path);
    if (path.isEmpty() || !loader.load()) {
        qDebug().noquote() << "failed to load plugin, " << loader.errorString();
        return false;
    }
    qDebug().noquote() << path << " is loaded";
    auto *factory = qobject_cast<VarnostPluginInterface *>(loader.instance());
    if (!factory)
        return false;
    VarnostPlugin *plugin = factory->createPlugin(m_config);
    if (!plugin) {
        qDebug().noquote() << "GuiPluginManager::loadPlugin " << fileName << " gave no plug-in";
        return false;
    }
    // A repeated load may get the same object from the factory again, and the list must hold it
    // once.
    if (!m_madePlugins.contains(plugin))
        m_madePlugins.append(plugin);
    rememberFactory(loader.instance());
    // Without a home frame the call still succeeds, but the page is not filed; loadPlugin has to
    // be called again once the frame exists to put it there.
    if (!m_homeFrame)
        return true;
    return addToHomeFrame(fileName, plugin);
}

// Returns true even for a file that was not loaded. The entry is taken out first, so a later
// loadModule creates the module anew.
bool GuiPluginManager::unloadModule(const QString &fileName)
{
    RModuleInterface *module = m_modules.take(fileName);
    if (module) {
        const std::string sign = moduleSign(module);
        qDebug().noquote() << "GuiPluginManager::unloadModule---------" << fileName
                           << QString::fromStdString(sign);
        // The object is deleted later by the event loop, but the pointer is cleared now, so calls
        // arriving in between find no login module.
        if (sign == "rloginModule" && m_loginModule) {
            m_loginModule->deleteLater();
            m_loginModule = nullptr;
        }
        if (sign == "varnostModule" && m_homeFrame) {
            m_homeFrame->deleteLater();
            m_homeFrame = nullptr;
        }
    }
    qDebug().noquote() << "GuiPluginManager::unloadModule finished---------------" << fileName;
    return true;
}

// Takes the page out of both maps and out of the home frame. The plug-in object is not deleted and
// stays in m_madePlugins; loading the file again goes through the factory once more.
void GuiPluginManager::unloadPlugin(const QString &fileName)
{
    const QString name = m_loadedFiles.take(fileName);
    qDebug().noquote() << "unloadPlugin--------" << fileName << name;
    // An empty name means the file is not filed, so there is nothing to remove.
    if (name.isEmpty())
        return;
    m_plugins.remove(name);
    if (m_homeFrame)
        m_homeFrame->remove(name);
}

// Drops a plug-in from the global list, destroying its widget only when the plug-in says it keeps
// it. A page filed in the home frame from the same plug-in stays filed, as unloadPlugin looks
// after those maps.
void GuiPluginManager::unloadGlobalPlugin(const QString &fileName)
{
    VarnostPlugin *plugin = m_globalPlugins.value(fileName);
    if (!m_globalPlugins.contains(fileName))
        return;
    if (plugin && plugin->keepsWidget()) {
        if (RSubPluginInterface *sub = plugin->subPlugin())
            sub->destroyWidget();
    }
    m_globalPlugins.remove(fileName);
}

// Tears the user interface down in order: pages leave the home frame, widgets are destroyed, the
// login and home modules are unloaded, and the factories drop their plug-ins last. Each stage uses
// objects that the next one removes, so the order matters.
void GuiPluginManager::destroyWindows()
{
    // keys() returns a separate list, so unloadPlugin may remove entries from the map while the
    // loop runs.
    for (const QString &fileName : m_loadedFiles.keys())
        unloadPlugin(fileName);
    for (const QPointer<VarnostPlugin> &plugin : qAsConst(m_madePlugins)) {
        // The entries are guarded pointers, so a plug-in that has already been deleted reads as
        // null and is skipped.
        if (RSubPluginInterface *sub = plugin ? plugin->subPlugin() : nullptr)
            sub->destroyWidget();
    }
    m_globalPlugins.clear();
    for (const QString &fileName : m_modules.keys())
        unloadModule(fileName);
    // The plug-ins and the unloading hand their windows to deleteLater; at
    // the program's end no event loop turns again to delete them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The plug-in objects keep the configuration they were made with, and
    // would make their next window with it: the libraries let them go too.
    for (const QPointer<QObject> &root : qAsConst(m_factories)) {
        if (auto *factory = qobject_cast<VarnostPluginInterface *>(root.data()))
            factory->destoryPlugin();
    }
    m_factories.clear();
    m_madePlugins.clear();
    // A second pass, since deletions requested by destoryPlugin are queued after the first one has
    // run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Keeps each library's root object once. Loading the same library again yields the same root, and
// a second entry would make destroyWindows call destoryPlugin twice on it.
void GuiPluginManager::rememberFactory(QObject *root)
{
    if (root && !m_factories.contains(root))
        m_factories.append(root);
}

// Pushed messages are not used here.
void GuiPluginManager::slot_messageReceived(std::string) {}

// Tries the key as a label first, then compares it with the id of each filed plug-in, so a label
// wins over an equal id. Only pages in the home frame are found; a global plug-in that was not
// added there gives null.
VarnostPlugin *GuiPluginManager::filedPlugin(const QString &labelOrId) const
{
    if (VarnostPlugin *plugin = m_plugins.value(labelOrId))
        return plugin;
    for (VarnostPlugin *plugin : m_plugins) {
        RSubPluginInterface *sub = plugin ? plugin->subPlugin() : nullptr;
        if (sub && sub->pluginId() == labelOrId)
            return plugin;
    }
    return nullptr;
}

// Runs when the home frame reports that a page is ready, and adjusts the settings page to the
// other pages present. A sign that matches no filed page is ignored.
void GuiPluginManager::slot_pluginInitFinished(std::string sign)
{
    // The home frame names the page by its label; the pages are known here
    // by their ids ("ZQSystemSetting" is labelled "System Setting").
    VarnostPlugin *plugin = filedPlugin(QString::fromStdString(sign));
    RSubPluginInterface *sub = plugin ? plugin->subPlugin() : nullptr;
    if (!sub)
        return;
    const QString id = sub->pluginId();
    if (id == QLatin1String("ZQSystemSetting")) {
        qDebug() << "GuiPluginManager::slot_pluginInitFinished, plugin SystemSetting -----------";
        // The settings page offers its update and about entries only when a
        // plug-in answers them.
        if (auto *page = qobject_cast<RPersonSetPagePluginWidget *>(sub->widget())) {
            // Worked out once, when the settings page is ready: the version-update and about
            // plug-ins have to be filed by then, as loading them later does not run this again.
            page->setUpdateButtonVisible(filedPlugin(QStringLiteral("ZQVersionUpdate")) != nullptr);
            page->setAboutButtonVisible(filedPlugin(QStringLiteral("ZQSorveni")) != nullptr);
        }
    } else if (id == QLatin1String("ZQDeviceDetection")) {
        qDebug() << "GuiPluginManager::slot_pluginInitFinished, plugin DeviceDetection -----------";
    }
}

// Without a login module the information is dropped. Only the token from parseLoginToken is kept
// for a module that loads later.
void GuiPluginManager::setLoginInfo(int type, const QString &info)
{
    if (m_loginModule)
        m_loginModule->setLoginInfo(type, info);
}

// Showing the login window hides the home window, but hiding the login window does not bring the
// home window back; showHomeWindow does that. activate matters only when showing.
void GuiPluginManager::setLoginVisible(bool visible, bool activate)
{
    if (!m_loginModule)
        return;
    if (visible) {
        m_loginModule->showLogin();
        if (activate)
            m_loginModule->activateWindow();
        if (m_homeFrame)
            m_homeFrame->hideWindow();
    } else {
        m_loginModule->hideLogin();
    }
}

// Without a login module nobody is logged in, and the three comparisons that follow likewise give
// false, so callers see a mismatch and not an error.
bool GuiPluginManager::isLogined()
{
    return m_loginModule ? m_loginModule->isLogined() : false;
}

bool GuiPluginManager::isSameDomain(const std::string &cmdData)
{
    return m_loginModule ? m_loginModule->isSameDomain(cmdData) : false;
}

bool GuiPluginManager::isSameAccount(const std::string &account, const std::string &password,
                                     const std::string &suid)
{
    return m_loginModule ? m_loginModule->isSameAccount(account, password, suid) : false;
}

bool GuiPluginManager::isSameToken(const std::string &token)
{
    return m_loginModule ? m_loginModule->isSameToken(token) : false;
}

void GuiPluginManager::setCmdLoginData(const slothjson::RCmdLoginData_t &data)
{
    if (m_loginModule)
        m_loginModule->setCmdLoginData(data);
}

// An empty result is also what a missing login module gives.
QString GuiPluginManager::switchDomain(const QString &server, const QString &text1,
                                       const QString &text2)
{
    return m_loginModule ? m_loginModule->switchDomain(server, text1, text2) : QString();
}

void GuiPluginManager::showHomeWindow()
{
    if (m_homeFrame)
        m_homeFrame->showWindow();
}

void GuiPluginManager::hideHomeWindow()
{
    if (m_homeFrame)
        m_homeFrame->hideWindow();
}

// False covers both a hidden window and a missing home frame.
bool GuiPluginManager::homeWindowIsVisible()
{
    return m_homeFrame ? m_homeFrame->WindowIsVisible() : false;
}

// Not remembered when there is no home frame, so it has to be called after the frame is loaded;
// the same goes for the next three methods.
void GuiPluginManager::setHomePageNeedShow(bool needShow)
{
    if (m_homeFrame)
        m_homeFrame->setHomePageNeedShow(needShow);
}

void GuiPluginManager::setPluginLoadedInfo(const std::string &info)
{
    if (m_homeFrame)
        m_homeFrame->setPluginLoadedInfo(info);
}

void GuiPluginManager::loadHomePlugins(int value)
{
    if (m_homeFrame)
        m_homeFrame->loadPlugins(value);
}

void GuiPluginManager::updateHomeModule()
{
    if (m_homeFrame)
        m_homeFrame->updateModule();
}

// Moves the user from the login window to a page, and needs both windows. A file that is not filed
// gives an empty name, which is passed to the frame as it is.
void GuiPluginManager::setActivePlugin(const QString &fileName, bool showNormal)
{
    if (!m_loginModule || !m_homeFrame)
        return;
    const QString name = m_loadedFiles.value(fileName);
    // Read while the login window is still shown, so that the home frame can be told which screen
    // it is on.
    const int screen = m_loginModule->currentScreen();
    m_homeFrame->setActive(name, showNormal, screen);
    m_loginModule->hideLogin();
}

// Follows the chain from file name to label to plug-in to widget and calls the page at its end. A
// missing link at any step, such as a meeting page not yet in the home frame, drops the request
// without a message, so the page has to be loaded first.
void GuiPluginManager::joinMeet(const slothjson::RCmdConfData_t &data)
{
    if (!m_configManager)
        return;
    VarnostPlugin *plugin = m_plugins.value(m_loadedFiles.value(m_configManager->meetingDllName()));
    RSubPluginInterface *sub = plugin ? plugin->subPlugin() : nullptr;
    auto *page = sub ? qobject_cast<PelmarkPagePluginWidget *>(sub->widget()) : nullptr;
    if (page)
        page->joinMeet(data);
}

// Finds the page in the same way as joinMeet and has the same condition: data is not kept for a
// page that arrives later.
void GuiPluginManager::startMeet(const slothjson::RCmdConfData_t &data)
{
    if (!m_configManager)
        return;
    VarnostPlugin *plugin = m_plugins.value(m_loadedFiles.value(m_configManager->meetingDllName()));
    RSubPluginInterface *sub = plugin ? plugin->subPlugin() : nullptr;
    auto *page = sub ? qobject_cast<PelmarkPagePluginWidget *>(sub->widget()) : nullptr;
    if (page)
        page->startMeet(data);
}
