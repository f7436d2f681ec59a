// Before any Qt header, which makes "slots" a word of its own: the cache
// names a parameter so.
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "platform/corelib/RApp.h"
#include "programs/main/shell/MainManager.h"
#include "qtcore/helpers/RIniSettings.h"
#include "qtcore/helpers/UiHelpers.h"

#include "appmanagers/managers/RAppMasterControl.h"
#include "appmanagers/managers/RRazUvoda.h"
#include "appmanagers/managers/RRtcAddressBookInterface.h"
#include "messages/RAppState_t.h"
#include "messages/RCompanyConfig_t.h"
#include "messages/RCursorPos_t.h"
#include "messages/RLoginResult_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RPluginLoadedInfo_t.h"
#include "messages/RPublicCache_t.h"
#include "messages/RSMSLoginParam_t.h"
#include "messages/RSingleValue_string_t.h"
#include "platform/corelib/RConfigDictionary.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RSecretMask.h"
#include "platform/guikit/RConfirmBox.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/RWorkerThread.h"
#include "platform/plugincore/VarnostPlugin.h"
#include "platform/plugincore/ZQLoginConfig.h"
#include "programkit/messagetool/RMessageTool.h"
#include "programs/main/bridge/RAppProcess.h"
#include "programs/main/bridge/RDaveVOClientTransform.h"
#include "programs/main/pluginhost/GuiPluginConfigManager.h"
#include "programs/main/pluginhost/GuiPluginManager.h"
#include "programs/main/shell/LogRedaction.h"
#include "programs/main/shell/RAppPluginConfig.h"
#include "programs/main/shell/RDonquilBusiness.h"
#include "programs/main/shell/ZQXmlRead.h"
#include "restclient/operations/RMeetingClientRest.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QSettings>
#include <QSysInfo>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <sstream>
#include <thread>

namespace RTopic = Zq::RRtc::RTopic;

namespace {
// Assigned by getInstance once the constructor has returned, and cleared by the destructor only if
// it still names the object being destroyed.
MainManager *g_instance = nullptr;
// An empty iniFile stands for config/davevo.ini under the application directory; isChineseLanguage
// and watchUiConfig both resolve it that way.
MainManager::Folders g_folders;
// Tests set the folders and bring their own business (or none); the program
// makes the application business itself.
bool g_foldersSetForTest = false;

// Used both to load the home frame in loadHomePage and to unload it in quitApp, so the two calls
// name the same module.
const char kHomeFrameFile[] = "Varnost.dll";
const char kLoginFile[] = "Ostrevan.dll";
const char kDemoLoginFile[] = "OstrevanDemo.dll";
// The server a join without one goes to when the login configuration names
// none: the local service of a development machine.
const char kDefaultServerAddress[] = "127.0.0.1";

// A std::thread::id has no direct conversion to text, only a stream operator, hence the detour
// through a string stream.
std::string threadIdText()
{
    std::ostringstream out;
    out << std::this_thread::get_id();
    return out.str();
}
} // namespace

// Has to run before the first getInstance, because the constructor reads the folders and the
// business. The flag, not the pointer, marks the choice: a null business set here means that the
// manager runs without one, not that it makes its own.
void MainManager::setFoldersForTest(const Folders &folders)
{
    g_folders = folders;
    g_foldersSetForTest = true;
}

// Builds the parts in the order they lean on each other: business, bridge, meeting client, plug-in
// configuration, address book, plug-in manager, loader thread, and last the login module. Parts
// hold raw pointers to those made before them, so a new part belongs after whatever it is handed,
// and the destructor has to let go of it before that goes.
MainManager::MainManager(QObject *parent)
    : QObject(parent)
{
    watchUiConfig();
    initLoginConfig();
    QElapsedTimer timing;
    timing.start();
    // The application business answers the plug-ins' requests through the
    // bridge; without one the bridge answers what it can itself and the
    // configuration falls back to the shipped defaults.
    if (g_foldersSetForTest) {
        // Borrowed from the test: m_ownBusiness stays empty, so the destructor drops the pointer
        // and frees nothing.
        m_pRtcInterface = g_folders.business;
    } else {
        m_ownBusiness = std::make_unique<RDonquilBusiness>();
        m_pRtcInterface = m_ownBusiness.get();
    }
    rtraceLog(2, "MainManager:: Zq::RRtc::RRtc::createInterface() use {0}ms---", timing.elapsed());

    pAppPluginConfig = new RAppPluginConfig();
    if (RAppProcess *bridge = pAppPluginConfig->process()) {
        bridge->setRazuvodaInterface(m_pRtcInterface);
        bridge->setJoinStateSource(this);
        // Login results, the end of a meeting and the quit requests of the pages all come in
        // through this connection and are told apart by their endpoint in slot_messageReceived.
        connect(bridge, &RAppProcess::messageReceived, this, &MainManager::slot_messageReceived);
        connect(bridge, &RAppProcess::signal_tokenLeaveMeeting, this,
                &MainManager::slot_tokenLeaveMeeting);
    }

    // The meeting client reports join, leave and push-channel results to the
    // plug-ins through the bridge.
    m_clientTransform = std::make_unique<RDaveVOClientTransform>();
    // The transform keeps a plain pointer to the business, which is why the destructor sets it to
    // null before the business is freed.
    m_clientTransform->setRazuvodaInterface(m_pRtcInterface);
    if (RAppProcess *bridge = pAppPluginConfig->process())
        m_clientTransform->setClientCallBack(bridge);
    // The program's own texts (link tips, confirmations) in the configured
    // language; the plug-ins load their own catalogues.
    m_bIsChinese = isChineseLanguage();
    // The business asks the service for its texts (error descriptions, the
    // meeting lists' words) in the same language.
    if (auto *donquil = dynamic_cast<RDonquilBusiness *>(m_pRtcInterface))
        if (Zq::RAppBusiness::RRazuvodaInterface *facade = donquil->facade())
            facade->setLangue(m_bIsChinese);
    // Needs m_bIsChinese, set above. The result is not checked: where no catalogue is installed,
    // tr() gives back the source text, so the manager goes on with its built-in English.
    loadTranslator();
    // The meeting client asks the service through the REST client, which
    // the plug-in core below it does not know.
    RDaveVOClient::setService(std::make_shared<RMeetingClientRest>());
    m_pDavevoClient = RDaveVOClient::getInstance();
    m_pDavevoClient->setCallBack(m_clientTransform.get());
    RAppCustomConfig::getInstance()->setConfigGroupName(
        Zq::Cadrimo::Config::DD::AppUI::group_name());
    rtraceLog(2, "MainManager:: after new RDaveVOClient, go to this step use {0}ms---",
              timing.elapsed());

    m_pGuiPluginConfigManager =
        new GuiPluginConfigManager(pAppPluginConfig, nullptr, g_folders.configDefaultsFolder);
    {
        // The branding texts the windows ask the custom configuration for.
        const slothjson::RAppConfigModule_t custom =
            m_pGuiPluginConfigManager->getModuleFromAppUiGroupConfig(
                Zq::Cadrimo::Config::DD::AppUI::RAppCustom::module_name());
        RAppCustomConfig::getInstance()->setTexts(
            {custom.options.options.begin(), custom.options.options.end()});
    }
    rtraceLog(2, "MainManager:: after new GuiPluginConfigManager, go to this step use {0}ms---",
              timing.elapsed());

    // The bridge's page managers read the application business's cache (the
    // login's reply and token) through the business's master control.
    Zq::RAppBusiness::RAppMasterControl *appMaster = nullptr;
    // A business of another type, or none, makes the cast give null. Then appMaster stays null, no
    // address book is made, the meeting client gets no cache, and the plug-in manager below is
    // built with a null master.
    if (auto *donquil = dynamic_cast<RDonquilBusiness *>(m_pRtcInterface))
        if (Zq::RAppBusiness::RRazuvodaInterface *facade = donquil->facade())
            appMaster = facade->masterControl();
    Zq::RRtc::RRtcMasterControl *master = appMaster;
    if (appMaster) {
        // The manager owns the address book and the plug-in configuration only borrows it; the
        // destructor therefore takes the pointer back there before it resets this one.
        m_addressBook.reset(Zq::RAppBusiness::RRazUvoda::createAddressBookInterface(appMaster));
        pAppPluginConfig->setAddressBookInterface(m_addressBook.get());
    }
    if (m_clientTransform && master) {
        // The meeting client's join answers go into the same cache, where the
        // meeting information of the recent meetings is read from.
        m_clientTransform->setCache(master->cache());
        // The service's pushes, relayed by the meeting client, go to the
        // business's push dispatch; the invitation widget asks its
        // address-book state.
        m_clientTransform->setMasterControl(appMaster);
    }
    // Made after the configuration manager and the address book, since it receives both, the
    // latter through pAppPluginConfig. It is deleted before them.
    pGuiPluginManager = new GuiPluginManager(master, m_pGuiPluginConfigManager, pAppPluginConfig,
                                             g_folders.pluginFolder, g_folders.iniFile);
    pGuiPluginManager->setDaveVOClient(m_pDavevoClient);
    pGuiPluginManager->parseLoginToken(m_cmds);
    connect(pGuiPluginManager, &GuiPluginManager::signal_loginInitFinished, this,
            &MainManager::slot_loginInitFinished);
    connect(pGuiPluginManager, &GuiPluginManager::signal_loginFinishedFromExternal, this,
            &MainManager::slot_loginFinishedFromExternal);
    rtraceLog(2, "MainManager:: after new GuiPluginManager, go to this step use {0}ms---",
              timing.elapsed());

    m_pluginObject = std::make_unique<RAppPluginObject>(pGuiPluginManager);
    // Qt moves only an object without a parent to another thread, so the unique_ptr is what owns
    // this one. From here on its queued slots run on m_pluginThread.
    m_pluginObject->moveToThread(&m_pluginThread);
    // The object lives on the thread, so slot_start runs there. Each start of the thread runs it
    // again, which is how loadPlugins begins a new pass.
    connect(&m_pluginThread, &QThread::started, m_pluginObject.get(),
            &RAppPluginObject::slot_start);
    // Queued, so the slot runs on the manager's thread, the one where widgets may be created, and
    // the loader does not wait for it. Made direct, plug-in widgets would be built on the loader
    // thread.
    connect(m_pluginObject.get(), &RAppPluginObject::signal_pluginLibraryLoaded, this,
            &MainManager::slot_pluginLibraryLoaded, Qt::QueuedConnection);
    connect(m_pluginObject.get(), &RAppPluginObject::signal_loadPluginsFinished, this,
            &MainManager::slot_loadPluginFinished, Qt::QueuedConnection);
    // Direct, because the thread's event loop is over when finished is emitted: a call queued to
    // an object living on that thread would not be delivered.
    connect(&m_pluginThread, &QThread::finished, m_pluginObject.get(),
            &RAppPluginObject::slot_onThreadFinished, Qt::DirectConnection);

    // The version update is loaded as a global plug-in here, before any login, and not with the
    // pages. quitApp unloads it under the same condition.
    if (m_pGuiPluginConfigManager->versionUpdateDllIsLoader())
        pGuiPluginManager->loadGlobalPlugin(m_pGuiPluginConfigManager->versionUpdateDllName());
    // Last, after the connections above: a login result signalled while the login module loads
    // already finds its slots.
    pGuiPluginManager->loadModule(loginModuleFile());
    rtraceLog(2, "MainManager:: after show login, go to this step use {0}ms---", timing.elapsed());
}

// Takes the parts down by who points at whom: first the loader thread, then the windows and
// workers that read the configuration, then the business, the bridge and the meeting client. Each
// raw pointer handed out in the constructor is taken back before its target is freed. A step moved
// up or down here can leave a part calling into a deleted one.
MainManager::~MainManager()
{
    rtraceLog(2, "MainManager::~MainManager() begin------------------");
    // A pass still running is told to stop and waited for: the thread must
    // end before it is destroyed.
    stopLoaderThread();
    // The plug-in windows go now, before the plug-in configuration and the
    // address book they point at: handed to deleteLater they outlived both,
    // as no event loop turns after this.
    if (pGuiPluginManager) {
        pGuiPluginManager->destroyWindows();
        delete pGuiPluginManager;
        pGuiPluginManager = nullptr;
    }
    // The plug-ins' workers read the address book and the configuration on
    // threads their windows did not wait for: a read still running ends
    // before either goes.
    RWorkerThread::endAll();
    // The plug-in configuration manager has no parent: it goes with the host
    // that read it, before the plug-in configuration it asks.
    delete m_pGuiPluginConfigManager;
    m_pGuiPluginConfigManager = nullptr;
    rtraceLog(2, "MainManager::~MainManager() pGuiPluginManager end------------------");
    // The business goes before the bridge: once it is gone no push can reach
    // a bridge that is being deleted, and nothing asks it any more.
    if (RAppProcess *bridge = pAppPluginConfig ? pAppPluginConfig->process() : nullptr)
        bridge->setRazuvodaInterface(nullptr);
    // The meeting client first: setCallBack waits for a report under way, so no
    // report reaches the business while it goes.
    if (m_pDavevoClient)
        m_pDavevoClient->setCallBack(nullptr);
    // The transform is a member and is still there after this body ends, so its pointers to the
    // business, the cache and the master control are cleared before m_ownBusiness is reset.
    if (m_clientTransform) {
        m_clientTransform->setRazuvodaInterface(nullptr);
        m_clientTransform->setCache(nullptr);
        m_clientTransform->setMasterControl(nullptr);
    }
    m_pRtcInterface = nullptr;
    if (pAppPluginConfig)
        pAppPluginConfig->setAddressBookInterface(nullptr);
    m_ownBusiness.reset();
    m_addressBook.reset();
    delete pAppPluginConfig;
    pAppPluginConfig = nullptr;
    rtraceLog(2, "MainManager::~MainManager()pAppPluginConfig end------------------");
    rtraceLog(2, "MainManager::~MainManager()m_pRtcInterface end------------------");
    if (m_pDavevoClient) {
        m_pDavevoClient->setCallBack(nullptr);
        RDaveVOClient::destoryVideoClient();
        m_pDavevoClient = nullptr;
    }
    // The service the manager handed down goes with it: a meeting client
    // made after this one must not ask through it.
    RDaveVOClient::setService(nullptr);
    rtraceLog(2, "MainManager::~MainManager()m_pDavevoClient end------------------");
    if (_LinkTipWidget) {
        _LinkTipWidget->deleteLater();
        _LinkTipWidget = nullptr;
    }
    rtraceLog(2, "MainManager::~MainManager()_LinkTipWidget end------------------");
    if (_tokenLinkTipWidget) {
        _tokenLinkTipWidget->deleteLater();
        _tokenLinkTipWidget = nullptr;
    }
    rtraceLog(2, "MainManager::~MainManager()_tokenLinkTipWidget end------------------");
    if (m_pLoginConfig) {
        m_pLoginConfig->deleteLater();
        m_pLoginConfig = nullptr;
    }
    rtraceLog(2, "MainManager::~MainManager()m_pLoginConfig end------------------");
    if (m_translator) {
        // Deleting a translator takes it out of the application.
        m_translator->deleteLater();
        m_translator = nullptr;
    }
    rtraceLog(2, "MainManager::~MainManager() m_translator end------------------");
    // A manager made directly, not through getInstance, leaves the shared one registered.
    if (g_instance == this)
        g_instance = nullptr;
    rtraceLog(2, "<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<< app end: {0}",
              QDateTime::currentDateTime()
                  .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"))
                  .toStdString());
}

// The parent counts only for the call that creates the manager; later calls get the existing one
// and their argument is ignored. After the manager is destroyed, the next call builds a new one.
MainManager *MainManager::getInstance(QObject *parent)
{
    if (!g_instance)
        g_instance = new MainManager(parent);
    return g_instance;
}

// Null once the destructor has deleted the plug-in configuration, so the callers test the result
// before they send anything.
RAppProcess *MainManager::process() const
{
    return pAppPluginConfig ? pAppPluginConfig->process() : nullptr;
}

// Reads the setting anew at each call, but the constructor keeps the answer in m_bIsChinese, which
// the catalogue's name is chosen by. The stored value goes through languageBeforeProgramSetting,
// and a result that contains "zh", such as "zh_CN", counts as Chinese.
bool MainManager::isChineseLanguage() const
{
    // The same settings file the watch below follows (a test's own when it
    // sets one).
    const QString path = g_folders.iniFile.isEmpty() ? QString::fromStdString(Zq::RApp::appDir()) +
                                                           QStringLiteral("/config/davevo.ini")
                                                     : g_folders.iniFile;
    Wendrill::RIniSettings settings(path);
    settings.setIniCodec("UTF-8");
    return Wendrill::languageBeforeProgramSetting(
               settings.value(QStringLiteral("/Language/currentLanguage")).toString())
        .contains(QStringLiteral("zh"));
}

bool MainManager::loadTranslator()
{
    // One translator object is kept and reloaded, so repeated calls do not pile up translators;
    // the destructor deletes it.
    if (!m_translator)
        m_translator = new QTranslator;
    const QString file = QString::fromStdString(Zq::RApp::appDir()) +
                         (m_bIsChinese ? QStringLiteral("/translations/main.zh_CN.qm")
                                       : QStringLiteral("/translations/main.en_CN.qm"));
    // A file that does not load leaves the translation installed before, if
    // any, in place.
    if (!m_translator->load(file)) {
        rtraceLog(3, "MainManager::loadTranslator: cannot load {0}", file.toStdString());
        return false;
    }
    // Recorded only after the load succeeded, so a failed attempt leaves the name of the catalogue
    // read before.
    m_translationFile = file;
    return QCoreApplication::installTranslator(m_translator);
}

// The file has to exist at this point: QFileSystemWatcher does not add a path that is not there.
// Changes arrive in slot_onFileChanged, which looks only at the log switch; the language is not
// read again.
void MainManager::watchUiConfig()
{
    const QString path = g_folders.iniFile.isEmpty()
                             ? QString::fromStdString(Zq::RApp::appDir()) + QDir::separator() +
                                   QStringLiteral("config/davevo.ini")
                             : g_folders.iniFile;
    m_configWatcher.addPath(path);
    connect(&m_configWatcher, &QFileSystemWatcher::fileChanged, this,
            &MainManager::slot_onFileChanged);
}

void MainManager::slot_onFileChanged(QString path)
{
    // A new settings object for each change, so the level is read from the file as it is now.
    // Without the key the value is false, and the trace goes off.
    Wendrill::RIniSettings settings(path);
    const bool on = settings.value(QStringLiteral("/RLoggerLevel/level"), false).toBool();
    Zq::RLog::init(std::string());
    // Said while the log is on: before it goes off, after it comes on.
    if (!on)
        rtraceLog(2, "MainManager::slot_onFileChanged trace:{0}", on);
    // Level 2 lets the ordinary rtraceLog(2, ...) lines through; level 3 leaves the lines written
    // with 3, which this class uses for failures.
    Zq::RLog::setTraceLevel(on ? 2 : 3);
    if (on)
        rtraceLog(2, "MainManager::slot_onFileChanged trace:{0}", on);
    // An editor that replaces the file ends the watch on the old one.
    if (!m_configWatcher.files().contains(path) && QFile::exists(path))
        m_configWatcher.addPath(path);
}

// Can be called again: the old object is handed to deleteLater, so that a call still running in it
// may finish, and the pointer is replaced at once.
void MainManager::initLoginConfig()
{
    if (m_pLoginConfig)
        m_pLoginConfig->deleteLater();
    m_pLoginConfig = new ZQLoginConfig(QStringLiteral("LoginConfig.ini"), QStringLiteral("config"));
}

// Asked both when the login module is loaded and when quitApp unloads it, so the two agree as long
// as the configuration gives the same answer. Without a configuration manager the demo login is
// named.
QString MainManager::loginModuleFile()
{
    return QString::fromLatin1(m_pGuiPluginConfigManager &&
                                       m_pGuiPluginConfigManager->loginDllIsLoader()
                                   ? kLoginFile
                                   : kDemoLoginFile);
}

// The order matters. While the loader is inside its slot it does not return to its event loop, so
// quit alone would take effect only after the whole pass; cancel tells the pass to stop, quit then
// ends the loop, and wait blocks the caller until the thread is over. Does nothing when no pass
// runs.
void MainManager::stopLoaderThread()
{
    if (!m_pluginThread.isRunning())
        return;
    if (m_pluginObject)
        m_pluginObject->cancel();
    m_pluginThread.quit();
    m_pluginThread.wait();
}

namespace {

// True only if all three are empty. An account without a password is not "none": the callers treat
// it as an incomplete login, not as a command that leaves the login to the user.
bool noCredentials(const std::string &account, const std::string &password,
                   const std::string &token)
{
    return account.empty() && password.empty() && token.empty();
}

std::string beforeAt(const std::string &id)
{
    // Without an '@', find gives npos and substr returns the whole text: "123@room" and "123" both
    // give "123", and an empty id stays empty.
    return id.substr(0, id.find('@'));
}

// Takes the login part out of a join command, leaving the meeting id, the meeting password and the
// mute switches behind, so that a join can log in through the same request as a plain login
// command.
slothjson::RCmdLoginData_t loginDataFrom(const slothjson::RCmdConfData_t &conf)
{
    slothjson::RCmdLoginData_t data;
    data.domain = conf.domain;
    data.account = conf.account;
    data.password = conf.password;
    data.phone = conf.phone;
    data.email = conf.email;
    data.restful = conf.restful;
    data.nickname = conf.nickname;
    data.suid = conf.suid;
    return data;
}

std::string toJson(const slothjson::RCmdLoginData_t &data)
{
    std::string text;
    slothjson::dump_to_string(data, text);
    return text;
}

} // namespace

// Reads the file at each call, so an address changed meanwhile is seen. An empty or absent entry
// gives the default, so the result is never empty.
QString MainManager::getServerAddress()
{
    Wendrill::RIniSettings settings(QString::fromStdString(Zq::RApp::appDir()) +
                                    "/config/zqloginconfig.ini");
    const QString address = settings.value(QStringLiteral("Server/Address")).toString();
    return address.isEmpty() ? QString::fromLatin1(kDefaultServerAddress) : address;
}

QString MainManager::getClientVersion()
{
    Wendrill::RIniSettings settings(QString::fromStdString(Zq::RApp::appDir()) +
                                    "/config/zqloginconfig.ini");
    settings.setIniCodec("UTF-8");
    return settings.value(QStringLiteral("/User/Version")).toString();
}

QString MainManager::systemInfoText(QString productName, int buildNumber,
                                    const QString &displayVersion, const QString &kernelVersion)
{
    // Windows 11 starts at build 22000 while the system can still give its product name as Windows
    // 10. With 22000, "Windows 10 Pro" becomes "Windows 11 Pro"; with 21999 it stays. The name is
    // taken by value, so the caller's text is not touched.
    if (buildNumber > 21999)
        productName.replace(QStringLiteral("10"), QStringLiteral("11"));
    // A display version "22H2" and a kernel "10.0.22621" give "22H2 10.0.22621"; without a display
    // version the kernel stands alone, with no leading blank.
    const QString version =
        displayVersion.isEmpty() ? kernelVersion : displayVersion + " " + kernelVersion;
    QJsonObject info;
    info.insert(QStringLiteral("termType"), QStringLiteral("windows"));
    info.insert(QStringLiteral("sysName"), productName);
    info.insert(QStringLiteral("sysVersion"), version);
    return QString::fromUtf8(QJsonDocument(info).toJson(QJsonDocument::Indented));
}

QString MainManager::getSystemInfo()
{
    // No registry here: the product name and the kernel as Qt reports them,
    // with no build number or display version to add.
    return systemInfoText(QSysInfo::prettyProductName(), 0, QString(), QSysInfo::kernelVersion());
}

// Wraps the data in a message and hands it to the business in the same call. In this class action
// 0 goes with reading a topic and action 1 with setting or doing something. True means only that
// there was a business to take the message; whether it accepted is in the reply, which the caller
// has to parse.
bool MainManager::sendToBusiness(const char *sign, const char *endpoint, const char *to,
                                 const char *from, int action, const std::string &data,
                                 std::string *reply)
{
    // The reply is left as the caller passed it, so callers start with an empty string and test
    // the return value before they parse.
    if (!m_pRtcInterface)
        return false;
    std::string text;
    slothjson::dump_to_string(
        Zq::RMessage::RMessageTool::make_msg(
            Zq::RMessage::RMessageTool::make_msg_header(sign, endpoint, to, from,
                                                        Zq::RMessage::eMessageSchemaPlain, action),
            data),
        text);
    // The answer is fetched even if no caller wants it; passing no reply pointer just drops it.
    const std::string answer = m_pRtcInterface->handleRMessage(text);
    if (reply)
        *reply = answer;
    return true;
}

// Has to follow each change of m_cmds, or the business goes on with the previous commands.
// cmdmMnage_V2 calls it after storing a batch, resetCmdState after emptying it.
void MainManager::syncCmdsToBusiness()
{
    std::string data;
    slothjson::dump_to_string(m_cmds, data);
    sendToBusiness("app", RTopic::kRrazuvodaRappCmds, "razuvoda", "app", 1, data);
}

// With data, a default-made record is sent, without, an empty text; the meeting itself is not in
// it. The first form is sent when a join is about to go ahead, the second when a join is withdrawn
// or the user leaves.
void MainManager::syncCmdJoinMeeting(bool withData)
{
    std::string data;
    if (withData)
        slothjson::dump_to_string(slothjson::RCmdConfData_t(), data);
    sendToBusiness("app", RTopic::kAppCmdJoinmeeting, "razuvoda", "app", 1, data);
}

// The answer is wrapped twice: the response is parsed first, then the state inside its data. The
// command code reads the number as 0 not started, 1 at the login window, 2 at the home window, 3
// in a meeting. No bridge or an unreadable answer gives 0, so a command then takes the path of a
// program not yet started.
int MainManager::getAppState()
{
    RAppProcess *bridge = process();
    if (!bridge)
        return 0;
    std::string request;
    slothjson::dump_to_string(
        Zq::RMessage::RMessageTool::make_msg(
            Zq::RMessage::RMessageTool::make_msg_header("app", RTopic::kAppState, "app", "app",
                                                        Zq::RMessage::eMessageSchemaPlain, 0),
            std::string()),
        request);
    slothjson::RMessageResponse_t response;
    if (!slothjson::load_from_string(bridge->sendMessage(request).toStdString(), response))
        return 0;
    slothjson::RAppState_t state;
    if (!slothjson::load_from_string(response.data, state))
        return 0;
    return state.value;
}

// The counterpart of getAppState on the same topic, with action 1 and the value in the data. The
// answer is not looked at, and without a bridge nothing happens.
void MainManager::setAppState(int state)
{
    RAppProcess *bridge = process();
    if (!bridge)
        return;
    slothjson::RAppState_t value;
    value.value = state;
    std::string data;
    slothjson::dump_to_string(value, data);
    std::string request;
    slothjson::dump_to_string(
        Zq::RMessage::RMessageTool::make_msg(
            Zq::RMessage::RMessageTool::make_msg_header("app", RTopic::kAppState, "app", "app",
                                                        Zq::RMessage::eMessageSchemaPlain, 1),
            data),
        request);
    bridge->sendMessage(request);
}

// Asks in the login plug-in's name. With no business or an unreadable reply the caller gets
// default options, so an empty server address or company id has to be expected by whoever uses
// them.
slothjson::RUserLoginOptions_t MainManager::getUserLoginOptions()
{
    qDebug() << "MeetingWidget::getUserLoginOptions()-----";
    slothjson::RUserLoginOptions_t options;
    std::string reply;
    if (!sendToBusiness("loginplugin", RTopic::kRrazuvodaRappLoginOptions, "razuvoda",
                        "loginplugin", 0, std::string(), &reply))
        return options;
    slothjson::RMessageResponse_t response;
    // Decoded into a record of its own, so a reply that breaks off halfway does not reach the
    // caller with some fields filled: the untouched defaults are returned instead.
    slothjson::RUserLoginOptions_t decoded;
    if (slothjson::load_from_string(reply, response) &&
        slothjson::load_from_string(response.data, decoded)) {
        qDebug().noquote() << "MainManager::getUserLoginOptions server:"
                           << QString::fromStdString(decoded.serveraddress);
        return decoded;
    }
    return options;
}

// Ends the pending command as a whole. It also zeroes m_iCmdAppState and m_bIsLink, so code that
// still has to choose a tip or a window by them must do so before calling this. m_bIs706Cmd,
// m_strSuid and m_strServerAddr stay until the next batch sets them.
void MainManager::resetCmdState()
{
    m_bCmdHasToken = false;
    m_bIsLink = false;
    m_cmdLoginHandedOver = false;
    m_cmds = slothjson::RCmds_t();
    _iCmdJoinMeetState = 0;
    m_iCmdAppState = 0;
    // Set directly and not through setNeedShowHomepage, so the plug-in manager keeps the value it
    // was last told.
    m_bNeedShowHomepage = true;
    // Last, so that the business receives the list already emptied.
    syncCmdsToBusiness();
}

void MainManager::loginWindowReset()
{
    if (!pGuiPluginManager)
        return;
    // The number tells the login module what the text is: 0 goes with no data, 1 with a token, 3
    // with a login record as JSON. The info is emptied before the window is shown, so it does not
    // come up with an earlier command's login.
    pGuiPluginManager->setLoginInfo(0, QString());
    pGuiPluginManager->setLoginVisible(true, false);
}

// The box is shown without waiting for the user, so callers go on at once with their reset. A
// second tip while the box is open replaces the text of the first.
void MainManager::showLinkTip(const QString &text)
{
    m_lastTip = text;
    rtraceLog(2, "MainManager::showLinkTip {0}", text.toStdString());
    // Built at the first tip and kept. The connection belongs in here: made at each call, it would
    // be added again with every tip.
    if (!_LinkTipWidget) {
        _LinkTipWidget = new RConfirmBox();
        _LinkTipWidget->setCancleButtonVisible(false);
        _LinkTipWidget->setTitleText(tr("Tips"));
        _LinkTipWidget->setOkButtonText(tr("Confirm"));
        connect(_LinkTipWidget, &RConfirmBox::okButtonClicked, _LinkTipWidget, &QWidget::hide);
    }
    _LinkTipWidget->setMessageText(text);
    _LinkTipWidget->show();
}

// Chooses its wording by m_bIsLink, which resetCmdState clears, so it has to be called before the
// reset, as its callers do.
void MainManager::showJoinFailure()
{
    showLinkTip(m_bIsLink ? tr("Link membership failed!") : tr("Failed to join the command line!"));
}

// A command that names no server means the current one, so an empty domain counts as the same.
// Otherwise the plug-in manager compares the raw command first, and only if it sees a difference
// is the domain held against m_strServerAddr, which cmdmMnage_V2 took from the business before the
// command ran.
bool MainManager::sameDomain(const std::string &domain, const std::string &rawData)
{
    if (domain.empty() || !pGuiPluginManager)
        return true;
    if (pGuiPluginManager->isSameDomain(rawData))
        return true;
    rtraceLog(2, "MainManager::cmd_login_V2, m_strServerAddr{0}, data_t.domain{1}", m_strServerAddr,
              domain);
    return m_strServerAddr == domain;
}

// Three tests, the first match wins: the token, then the account with password and suid, both
// asked of the plug-in manager, and last the suid against the one the business gave. So a command
// with a new token still counts as the same user when its suid is "42" and the logged-in one is
// 42.
bool MainManager::sameAccount(const std::string &token, const std::string &account,
                              const std::string &password, const std::string &suid)
{
    bool same = false;
    if (pGuiPluginManager) {
        same = pGuiPluginManager->isSameToken(token);
        if (!same)
            same = pGuiPluginManager->isSameAccount(account, password, suid);
    }
    if (!same) {
        rtraceLog(2, "MainManager::cmd_login_V2, m_strSuid{0}, data_t.suid{1}", m_strSuid, suid);
        // An empty suid, or the words "null" and "NULL", name nobody; without these tests two
        // absent ids would match and pass as one user.
        same =
            !m_strSuid.empty() && m_strSuid != "null" && m_strSuid != "NULL" && m_strSuid == suid;
    }
    return same;
}

// Walks from the business to its cache and gives null as soon as one link is absent, for instance
// with a test's business of another type. The callers test the result and do without the cached
// login reply.
Zq::RRtc::RRazUvodaCache *MainManager::businessCache() const
{
    auto *donquil = dynamic_cast<RDonquilBusiness *>(m_pRtcInterface);
    Zq::RAppBusiness::RRazuvodaInterface *facade = donquil ? donquil->facade() : nullptr;
    Zq::RAppBusiness::RAppMasterControl *master = facade ? facade->masterControl() : nullptr;
    return master ? master->cache() : nullptr;
}

// Adds what a login result or a command does not carry and leaves the other fields of the account
// alone. Without a cache the two server flags keep the values the caller's record had.
void MainManager::fillFromBusiness(RAccountInfo &account) const
{
    account.clientVersion = getClientVersion().toStdString();
    account.systemInfo = getSystemInfo().toStdString();
    if (Zq::RRtc::RRazUvodaCache *cache = businessCache()) {
        // The service's answer to the login says whether its meetings run
        // over an edge group and a version-6 server.
        const slothjson::RSandripLoginRsp_t reply = cache->selectRestfulLoginRsp();
        account.hasEdgeGroup = reply.hasEdgeGroup;
        account.isSupportServer6 = reply.isSupportServer6;
    }
}

void MainManager::cmdmMnage(slothjson::RCmds_t cmds, bool is706Cmd)
{
    cmdmMnage_V2(std::move(cmds), is706Cmd);
}

// Takes one batch of commands. The kind decides, not the position: a quit (type 0) comes before a
// login (1), and a login before a join (2) or a start (3), and only the first of the chosen kind
// is run. A batch with a join followed by a login therefore runs the login. The batch stays in
// m_cmds, because a join may have to wait for a login or for the plug-ins.
void MainManager::cmdmMnage_V2(slothjson::RCmds_t cmds, bool is706Cmd)
{
    // front() on an empty vector is undefined, hence the test; 0 is only what the log shows then.
    const int firstType = cmds.cmds.empty() ? 0 : cmds.cmds.front().type;
    rtraceLog(2, "MainManager::cmdmMnage begin cmd.size:{0}, is706Cmd: {1} type{2}",
              cmds.cmds.size(), is706Cmd, firstType);
    qDebug().noquote() << "MainManager::cmdmMnage begin cmd.size:" << cmds.cmds.size();
    for (const slothjson::RCmd_t &cmd : cmds.cmds) {
        // The data carries accounts, passwords and tokens: masked before it
        // is written anywhere.
        const std::string data = Zq::RSecretMask::maskJson(cmd.data);
        rtraceLog(2, "MainManager::cmdmMnage type:{0} description:{1} data:{2}", cmd.type,
                  cmd.description, data);
        qDebug().noquote() << "MainManager::cmdmMnage type:" << cmd.type
                           << "description:" << QString::fromStdString(cmd.description)
                           << "data:" << QString::fromStdString(data);
    }
    m_bIs706Cmd = is706Cmd;
    const bool bShowLoginPage = !(pGuiPluginManager && pGuiPluginManager->isLogined());
    // Read before anything below can change it. The copy in m_iCmdAppState remembers how the
    // program stood when the command came, and the end of the meeting is judged by it much later.
    const int state = getAppState();
    rtraceLog(2, "MainManager::cmdmMnage_V2::appState:{0}", state);
    const slothjson::RUserLoginOptions_t options = getUserLoginOptions();
    m_strSuid = std::to_string(options.suid);
    // With a company id the proxy address is the one a command's domain is compared with, without
    // one the server address. sameDomain reads it, so it has to be set before a login or join
    // command is run.
    m_strServerAddr = options.companyid.empty() ? options.serveraddress : options.proxyaddress;
    m_cmds = cmds;
    syncCmdsToBusiness();
    m_iCmdAppState = state;

    // A start without commands: the login window is shown with no prefilled login, or kept hidden
    // if the user is logged in.
    if (cmds.cmds.empty()) {
        rtraceLog(2, "MainManager::setLoginVisible_1 bShowLoginPage:{0}", bShowLoginPage);
        if (pGuiPluginManager) {
            pGuiPluginManager->setLoginInfo(0, QString());
            pGuiPluginManager->setLoginVisible(bShowLoginPage, false);
        }
        setAppState(1);
        return;
    }
    for (const slothjson::RCmd_t &cmd : cmds.cmds) {
        if (cmd.type == 0) {
            // "-quitmeeting" / "-endmeeting": the running meeting ends (the
            // client reports it, and the pages leave their in-meeting state).
            if (m_pDavevoClient && m_pDavevoClient->isMeetingRunning()) {
                rtraceLog(2, "MainManager::cmdmMnage_V2: the running meeting is left");
                m_pDavevoClient->leaveMeeting();
            }
            resetCmdState();
            // Judged by the state from before the meeting was left: with the home window or a
            // meeting open (2 or 3) the login window stays as it is.
            if (state != 2 && state != 3)
                loginWindowReset();
            return;
        }
    }
    for (const slothjson::RCmd_t &cmd : cmds.cmds) {
        if (cmd.type == 1) {
            cmd_login_V2(cmd.data, is706Cmd);
            return;
        }
    }
    // Off until the join has been looked at: cmd_enterMeet_fromHome and cmd_enterMeet_fromLogin
    // turn it on again when they go ahead. A command handed to the login module with a token
    // leaves it off, and the home window stays hidden.
    setNeedShowHomepage(false);
    for (const slothjson::RCmd_t &cmd : cmds.cmds) {
        if (cmd.type == 2 || cmd.type == 3) {
            cmd_enterMeet(cmd.data, is706Cmd);
            rtraceLog(2, "MainManager::cmdmMnage::cmd_enterMeet::_iCmdJoinMeetState:{0}",
                      _iCmdJoinMeetState);
            return;
        }
    }
    // Reached only when the batch holds none of the types 0 to 3.
    rtraceLog(2, "MainManager::cmdmMnage else");
    showLinkTip(tr("Format error!"));
    // Tested before resetCmdState, which sets this state back to 0 and would make the test true
    // each time.
    if (m_iCmdAppState < 2)
        loginWindowReset();
    resetCmdState();
}

// Sorts a login command by what is on screen now: in a meeting it is refused, at the home window
// it may switch the user, at the login window it logs in there, and otherwise the program is still
// starting.
void MainManager::cmd_login_V2(const std::string &data, bool is706Cmd)
{
    setNeedShowHomepage(true);
    const int state = getAppState();
    rtraceLog(2, "MainManager::cmd_login_V2::appState:{0}", state);
    // Nothing is parsed or shown here for this kind; the commands stay in m_cmds and were already
    // passed to the business.
    if (is706Cmd) {
        rtraceLog(2, "MainManager::cmdmMnage, it is simple login by token.");
        return;
    }
    slothjson::RCmdLoginData_t login;
    if (!slothjson::load_from_string(data, login)) {
        showLinkTip(tr("Login failed, format error!"));
        resetCmdState();
        if (state == 0 || state == 1)
            loginWindowReset();
        return;
    }
    const bool isSameDomain = sameDomain(login.domain, data);
    // Compared before the state is looked at, although only the home window's path uses it.
    const bool bSameAccout =
        sameAccount(login.restful.token, login.account, login.password, login.suid);
    if (state == 3) {
        showLinkTip(tr("Currently in a meeting, please try after leaving the meeting"));
        resetCmdState();
    } else if (state == 2) {
        cmd_login_fromHomepage(login, isSameDomain, bSameAccout);
    } else if (state == 1) {
        cmd_login_fromLoginWindow(login, isSameDomain);
    } else {
        cmd_login_fromNotStarted(login);
    }
}

void MainManager::cmd_login_fromHomepage(const slothjson::RCmdLoginData_t &data, bool isSameDomain,
                                         bool bSameAccout)
{
    rtraceLog(2, "MainManager::cmd_login_fromHomepage, isSameDomain{0}, bSameAccout{1}",
              isSameDomain, bSameAccout);
    setNeedShowHomepage(true);
    const bool none = noCredentials(data.account, data.password, data.restful.token);
    if (isSameDomain) {
        // The command asks for what is already there, or names no user at all: it is dropped and
        // the home window stays as it is.
        if (bSameAccout || none)
            resetCmdState();
        else if (!data.restful.token.empty())
            loginHomepage(data);
    } else if (!data.restful.token.empty()) {
        // The server is switched before the login is sent, so that the token goes to the server it
        // was issued for and not to the one in use until now.
        if (pGuiPluginManager)
            pGuiPluginManager->switchDomain(QString::fromStdString(data.domain), QString(),
                                            QString());
        loginHomepage(data);
    }
}

// A token wins over an account with password when the command has both. With neither, the window
// is put back to an empty form and the user logs in by hand.
void MainManager::cmd_login_fromLoginWindow(const slothjson::RCmdLoginData_t &data,
                                            bool isSameDomain)
{
    rtraceLog(2, "MainManager::cmd_login_fromLoginWindow, isSameDomain{0}, bSameAccout{1}",
              isSameDomain, false);
    setNeedShowHomepage(true);
    if (!data.restful.token.empty()) {
        if (!isSameDomain && pGuiPluginManager)
            pGuiPluginManager->switchDomain(QString::fromStdString(data.domain), QString(),
                                            QString());
        loginHomepage(data);
    } else if (noCredentials(data.account, data.password, data.restful.token)) {
        rtraceLog(2, "MainManager::cmd_login_fromLoginWindow: login visible is true");
        loginWindowReset();
    } else if (!data.account.empty() && !data.password.empty()) {
        // The result is not needed here: the login window is already open, and loginWithPassword
        // itself puts it back if the request is refused at once.
        loginWithPassword(data);
    }
}

void MainManager::cmd_login_fromNotStarted(const slothjson::RCmdLoginData_t &data)
{
    // Before a login there is no current server to fall back on, so unlike at the other two
    // windows an empty domain ends the command.
    if (data.domain.empty()) {
        showLinkTip(tr("Login failed. The server address is empty!"));
        resetCmdState();
        loginWindowReset();
    } else if (!data.restful.token.empty()) {
        if (pGuiPluginManager)
            pGuiPluginManager->switchDomain(QString::fromStdString(data.domain), QString(),
                                            QString());
        // Remembered for slot_loginInitFinished: the login module reports later than this, and
        // without the flag its report would be shown as a failed sign-on and wipe the command.
        m_cmdLoginHandedOver = loginHomepage(data);
        rtraceLog(2, "MainManager::cmd_login_fromNotStarted::login::domain:{0}", data.domain);
    } else if (noCredentials(data.account, data.password, data.restful.token)) {
        rtraceLog(2, "MainManager::cmd_login_fromLoginWindow: login visible is true");
        loginWindowReset();
    } else if (!data.account.empty() && !data.password.empty()) {
        m_cmdLoginHandedOver = loginWithPassword(data);
    }
}

// True means that the business took the request, not that the user is logged in: the outcome
// arrives later as a message in slot_messageReceived, and that is where the home window is loaded.
bool MainManager::loginWithPassword(const slothjson::RCmdLoginData_t &data)
{
    // The login window's own requests, sent in its name: the business
    // checks the server, then logs in, and its result reaches the window
    // (which shows a refusal) and this manager (which opens the home window
    // on success), as after a click on its login button.
    rtraceLog(2, "MainManager::loginWithPassword account:{0} domain:{1}", data.account,
              data.domain);
    setNeedShowHomepage(true);
    QString domain = QString::fromStdString(data.domain);
    if (pGuiPluginManager)
        domain = pGuiPluginManager->switchDomain(domain, QString(), QString());
    // An empty answer from switchDomain leaves the command's own domain in use, as when there is
    // no plug-in manager at all.
    if (domain.isEmpty())
        domain = QString::fromStdString(data.domain);
    slothjson::RSingleValue_string_t address;
    address.value = domain.trimmed().toStdString();
    std::string addressText;
    slothjson::dump_to_string(address, addressText);
    // Sent before the login request, because the business checks and keeps the server first and
    // the login then goes to it.
    sendToBusiness("loginplugin", RTopic::kRrazuvodaRappLoginServeraddress, "razuvoda",
                   "loginplugin", 1, addressText);

    // The application id and key the login window offers: the shipped
    // configuration's, else the built-in ones.
    Wendrill::RIniSettings ini(QString::fromStdString(Zq::RApp::appDir()) +
                               QStringLiteral("/config/davevo.ini"));
    ini.setIniCodec("UTF-8");
    const slothjson::RPublicCache_t builtIn;
    slothjson::RSMSLoginParam_t login;
    login.account = data.account;
    login.password = data.password;
    // The settings file comes first and the default of RPublicCache_t second; the default is used
    // only when the key is absent, not when it is there but empty.
    login.appid = ini.value(QStringLiteral("Login/appid"), QString::fromStdString(builtIn.appid))
                      .toString()
                      .toStdString();
    login.secretKey =
        ini.value(QStringLiteral("Login/secretkey"), QString::fromStdString(builtIn.secretkey))
            .toString()
            .toStdString();
    std::string loginText;
    slothjson::dump_to_string(login, loginText);
    std::string reply;
    const bool sent = sendToBusiness("loginplugin", RTopic::kRrazuvodaRappLoginLoginlogin,
                                     "razuvoda", "loginplugin", 1, loginText, &reply);
    // The texts that held the password go now.
    login.password.assign(login.password.size(), '\0');
    loginText.assign(loginText.size(), '\0');
    slothjson::RMessageResponse_t response;
    // Either mark is enough: the code 100, or the description "noerror" with another code. An
    // unsent request or an unreadable reply counts as refused.
    const bool accepted = sent && slothjson::load_from_string(reply, response) &&
                          (response.result.code == 100 || response.result.des == "noerror");
    if (!accepted) {
        rtraceLog(3, "MainManager::loginWithPassword: the login was refused at once");
        loginWindowReset();
    }
    return accepted;
}

// Logs in by a command's data and brings up the home window. Nothing on screen changes until the
// business has accepted; after a refusal the login window is shown and false is returned. The
// later requests, for the personal data and the push connection, are sent without looking at their
// result, so a failure there does not undo the login.
bool MainManager::loginHomepage(const slothjson::RCmdLoginData_t &data)
{
    std::string reply;
    slothjson::RMessageResponse_t response;
    const bool accepted = sendToBusiness("app", RTopic::kAppCmdLoginhomepage, "razuvoda", "app", 1,
                                         toJson(data), &reply) &&
                          slothjson::load_from_string(reply, response) &&
                          (response.result.code == 100 || response.result.des == "noerror");
    if (!accepted) {
        loginWindowReset();
        return false;
    }
    if (pGuiPluginManager) {
        // Hidden while the module is brought up to date, so the pages are not seen changing from
        // one user to the next. It is shown again below.
        pGuiPluginManager->hideHomeWindow();
        pGuiPluginManager->updateHomeModule();
    }
    // _bLoad tells that the home module and its plug-ins were loaded already. After unloadPlugins
    // it is false, and the next login loads them afresh.
    if (!_bLoad)
        loadHomePage(true);
    sendToBusiness("systemsettingplugin", RTopic::kRestfulsConferencesPersonalinfo, "razuvoda",
                   "systemsettingplugin", 0, std::string());
    if (pGuiPluginManager) {
        // The home window is shown before the login window is hidden, so there is a window on
        // screen throughout.
        pGuiPluginManager->showHomeWindow();
        pGuiPluginManager->setLoginVisible(false, false);
        pGuiPluginManager->setCmdLoginData(data);
    }
    sendToBusiness("conference", RTopic::kRrazuvodaRappLoginConnectwsserver, "razuvoda", "client",
                   1, std::string());
    return true;
}

// The login step of a join command. It differs from loginHomepage in two ways: the home window is
// shown only if m_bNeedShowHomepage asks for it, and a failure just returns false, since the
// callers show their own join tip and reset the command.
bool MainManager::sendMessage_cmdLoadDllJoinMeeting_V2(const slothjson::RCmdLoginData_t &data)
{
    std::string reply;
    slothjson::RMessageResponse_t response;
    if (!sendToBusiness("app", RTopic::kAppCmdLoginhomepage, "razuvoda", "app", 1, toJson(data),
                        &reply) ||
        !slothjson::load_from_string(reply, response) ||
        !(response.result.code == 100 || response.result.des == "noerror") || !pGuiPluginManager)
        return false;
    pGuiPluginManager->updateHomeModule();
    if (_bLoad) {
        rtraceLog(2,
                  "MainManager::sendMessage_cmdLoadDllJoinMeeting_V2::setHomePageShow::"
                  "m_bNeedShowHomepage:{0}",
                  m_bNeedShowHomepage);
        // For a module already loaded the flag is applied here; in the other case loadHomePage
        // hands it to the plug-in manager itself.
        if (m_bNeedShowHomepage)
            pGuiPluginManager->showHomeWindow();
        else
            pGuiPluginManager->hideHomeWindow();
    } else {
        loadHomePage(true);
    }
    sendToBusiness("systemsettingplugin", RTopic::kRestfulsConferencesPersonalinfo, "razuvoda",
                   "systemsettingplugin", 0, std::string());
    pGuiPluginManager->setLoginVisible(false, false);
    rtraceLog(2, "MainManager::sendMessage_cmdLoadDllJoinMeeting::domain:{0}", data.domain);
    pGuiPluginManager->setCmdLoginData(data);
    sendToBusiness("conference", RTopic::kRrazuvodaRappLoginConnectwsserver, "razuvoda", "client",
                   1, std::string());
    return true;
}

// Checks a join or start command and passes it on by the present state: 3 asks whether to jump
// from the running meeting, 2 joins from the home window, and 0 or 1 goes through the login. Each
// refusal shows a tip, drops the command, and brings back the login window only if no home window
// or meeting is open.
void MainManager::cmd_enterMeet(const std::string &data, bool is706Cmd)
{
    rtraceLog(2, "MainManager::cmd_enterMeet::data:{0}, is706cmd:{1}",
              Zq::RSecretMask::maskJson(data), is706Cmd);
    const int state = getAppState();
    // Has to come before version(), which gives what this read found.
    ZQXmlRead::instance()->read(QString::fromStdString(Zq::RApp::appDir()));
    const QString productVersion = ZQXmlRead::instance()->version();
    slothjson::RCmdConfData_t conf;
    if (!slothjson::load_from_string(data, conf)) {
        showLinkTip(tr("Membership failed, format error!"));
        resetCmdState();
        if (state == 0 || state == 1)
            loginWindowReset();
        return;
    }
    if (is706Cmd) {
        if (!conf.restful.token.empty()) {
            if (pGuiPluginManager) {
                // The token goes to the login module, which logs in with its window hidden. The
                // join is not made here, and cmdEnterMeet holds back for this kind as well.
                pGuiPluginManager->setLoginInfo(1, QString::fromStdString(conf.restful.token));
                pGuiPluginManager->setLoginVisible(false, false);
            }
        } else {
            rtraceLog(2, "MainManager::setLoginVisible_5 true");
            setNeedShowHomepage(true);
            loginWindowReset();
        }
        return;
    }
    const bool isSameDomain = sameDomain(conf.domain, data);
    // The "cloud" product does not join on another server, whatever the credentials. The
    // comparison ignores case, so "Cloud" is caught too. Other products go on and may switch the
    // server.
    if (!isSameDomain && productVersion.toLower() == QLatin1String("cloud")) {
        showLinkTip(tr("The server address is inconsistent, unable to join"));
        resetCmdState();
        if (state == 0 || state == 1)
            loginWindowReset();
        return;
    }
    const bool bSameAccout =
        sameAccount(conf.restful.token, conf.account, conf.password, conf.suid);
    if (state == 3)
        cmd_enterMeet_jump(conf, isSameDomain, bSameAccout);
    else if (state == 2)
        cmd_enterMeet_fromHome(conf, isSameDomain, bSameAccout);
    else
        cmd_enterMeet_fromLogin(conf, isSameDomain);
}

// Joins while a user is logged in. Same server and same user, or no credentials: the meeting is
// entered at once under the present login. Another user with account and password: the login is
// made first, then the join. A token of another user or server is refused, since taking it would
// replace the logged-in user without asking.
void MainManager::cmd_enterMeet_fromHome(const slothjson::RCmdConfData_t &conf, bool isSameDomain,
                                         bool bSameAccout)
{
    rtraceLog(2, "MainManager::cmd_enterMeet_fromHome::isSameDomain:{0}, bSameAccout:{1}",
              isSameDomain, bSameAccout);
    const bool hasToken = !conf.restful.token.empty();
    // Kept for later reports: slot_tokenLeaveMeeting and the failure texts are chosen by this flag
    // and by m_bIsLink.
    m_bCmdHasToken = hasToken;
    m_bIsLink = conf.isLink;
    if (hasToken && !(isSameDomain && bSameAccout)) {
        showLinkTip(tr("Unable to join, please exit the account and try again"));
        resetCmdState();
        return;
    }
    setNeedShowHomepage(true);
    const bool none = noCredentials(conf.account, conf.password, conf.restful.token);
    if (isSameDomain && (bSameAccout || none)) {
        // The business is told of the join before the meeting client is asked to make it; the
        // other paths keep this order too.
        syncCmdJoinMeeting(true);
        cmdEnterMeet();
        return;
    }
    if (isSameDomain) {
        if (conf.account.empty() || conf.password.empty())
            return;
        const slothjson::RCmdLoginData_t login = loginDataFrom(conf);
        // The state says who finishes a waiting join: with 1 slot_loginInitFinished joins after
        // the login module reports success, with 2 slot_loadPluginFinished joins once the plug-ins
        // are loaded. It is set before the login is sent, since that may already start loading the
        // home page.
        _iCmdJoinMeetState = 1;
        if (pGuiPluginManager)
            pGuiPluginManager->setLoginInfo(3, QString::fromStdString(toJson(login)));
        if (!sendMessage_cmdLoadDllJoinMeeting_V2(login)) {
            showJoinFailure();
            resetCmdState();
        } else if (_bLoad) {
            syncCmdJoinMeeting(true);
            cmdEnterMeet();
        }
        return;
    }
    // Another server and nobody to log in as: the present login is of no use there, so the join
    // ends here and the home window stays.
    if (none) {
        showLinkTip(tr("The server address is inconsistent, unable to join"));
        resetCmdState();
        return;
    }
    const slothjson::RCmdLoginData_t login = loginDataFrom(conf);
    if (conf.account.empty() || conf.password.empty()) {
        _iCmdJoinMeetState = 2;
        if (pGuiPluginManager)
            pGuiPluginManager->switchDomain(QString::fromStdString(conf.domain), QString(),
                                            QString());
    } else {
        _iCmdJoinMeetState = 1;
        if (pGuiPluginManager)
            pGuiPluginManager->setLoginInfo(3, QString::fromStdString(toJson(login)));
    }
    if (!sendMessage_cmdLoadDllJoinMeeting_V2(login)) {
        showJoinFailure();
        resetCmdState();
    } else if (_bLoad) {
        syncCmdJoinMeeting(true);
    }
}

// Joins while nobody is logged in, so a login has to come first: by the user's hand if the command
// has no credentials, by the token if it has no complete account, and otherwise by the login
// module with account and password. Only the domain is filled in where the command leaves it
// empty.
void MainManager::cmd_enterMeet_fromLogin(const slothjson::RCmdConfData_t &conf, bool isSameDomain)
{
    rtraceLog(2, "MainManager::cmd_enterMeet_fromLogin::isSameDomain:{0}", isSameDomain);
    m_bIsLink = conf.isLink;
    m_bCmdHasToken = !conf.restful.token.empty();
    setNeedShowHomepage(true);
    // A copy, because its domain may be replaced by the configured server while conf keeps what
    // the command said.
    slothjson::RCmdLoginData_t login = loginDataFrom(conf);
    if (login.domain.empty())
        login.domain = getServerAddress().toStdString();
    if (noCredentials(conf.account, conf.password, conf.restful.token)) {
        if (isSameDomain) {
            // The join waits for the user: a login by hand runs loadHomePage, that starts a
            // plug-in pass, and slot_loadPluginFinished sees the 2 and enters the meeting from
            // m_cmds.
            _iCmdJoinMeetState = 2;
            if (pGuiPluginManager)
                pGuiPluginManager->setLoginInfo(0, QString());
        } else {
            _iCmdJoinMeetState = 1;
            if (pGuiPluginManager)
                pGuiPluginManager->setLoginInfo(3, QString::fromStdString(toJson(login)));
            showLinkTip(tr("Inconsistent server information, membership failed!"));
            resetCmdState();
        }
        if (pGuiPluginManager)
            pGuiPluginManager->setLoginVisible(true, false);
        return;
    }
    // Not all credentials are empty here, so with an incomplete account this is the token's path.
    if (conf.account.empty() || conf.password.empty()) {
        _iCmdJoinMeetState = 2;
        setNeedShowHomepage(true);
        if (pGuiPluginManager)
            pGuiPluginManager->switchDomain(QString::fromStdString(login.domain), QString(),
                                            QString());
        if (!sendMessage_cmdLoadDllJoinMeeting_V2(login)) {
            showJoinFailure();
            resetCmdState();
        } else if (_bLoad) {
            syncCmdJoinMeeting(true);
            if (m_pDavevoClient) {
                RAccountInfo account;
                account.appId = conf.restful.appId;
                // Stops at the first character that is no digit and gives 0 for a text without a
                // leading number: "42" gives 42, an empty suid 0.
                account.suid = std::strtoll(conf.suid.c_str(), nullptr, 10);
                account.nickname = conf.nickname;
                account.serverAddress = conf.domain;
                account.token = conf.restful.token;
                account.customConfig = std::string(1, '\x01');
                // After the command's own values, as it adds only the client version, the system
                // information and the two server flags.
                fillFromBusiness(account);
                m_pDavevoClient->setLoginInfo(account);
            }
        }
        return;
    }
    // Account and password: the login module gets the record and its window is shown. The 1 makes
    // slot_loginInitFinished enter the meeting when that login succeeds.
    _iCmdJoinMeetState = 1;
    if (pGuiPluginManager) {
        pGuiPluginManager->setLoginInfo(3, QString::fromStdString(toJson(login)));
        pGuiPluginManager->setLoginVisible(true, false);
    }
}

// Handles a join that comes while a meeting runs. Only the present user on the present server can
// change meetings, and only after agreeing to it; the meeting already open gets a tip, and any
// other user or server is refused. The running meeting is not touched here.
void MainManager::cmd_enterMeet_jump(const slothjson::RCmdConfData_t &conf, bool isSameDomain,
                                     bool bSameAccout)
{
    bool bSameMeetId = false;
    if (m_pDavevoClient) {
        const std::string current = m_pDavevoClient->getConferenceID();
        // Only the part before the '@' is compared, so "88@a" and "88@b" are the same meeting.
        const std::string newId = beforeAt(conf.meetid);
        const std::string oldId = beforeAt(current);
        bSameMeetId = newId == oldId;
        rtraceLog(2,
                  "MainManager::cmd_enterMeet_jump::getConferenceID:{0}, newConfID:{1}, "
                  "oldConfid{2}",
                  current, newId, oldId);
    }
    rtraceLog(2,
              "MainManager::cmd_enterMeet_jump::isSameDomain:{0}, bSameAccout:{1},bSameMeetId:{2}",
              isSameDomain, bSameAccout, bSameMeetId);
    const bool none = noCredentials(conf.account, conf.password, conf.restful.token);
    m_bIsLink = conf.isLink;
    m_bCmdHasToken = !conf.restful.token.empty();
    if (isSameDomain && (bSameAccout || none)) {
        if (bSameMeetId) {
            showLinkTip(tr("Already in this meeting"));
            resetCmdState();
            return;
        }
        rtraceLog(2, "MainManager::cmd_enterMeet_jump::1");
        // The command is not reset here: the box returns at once, and its OK button enters the
        // meeting from m_cmds, while cancel and close drop it.
        showJumpConfirm();
        return;
    }
    if (!isSameDomain && none)
        showLinkTip(tr("The server address is inconsistent, and the account information is not "
                       "carried, so you cannot join the membership"));
    else
        showLinkTip(tr("Unable to join, please exit the account and try again"));
    resetCmdState();
}

// Runs the first join or start command waiting in m_cmds. True means that there was one, even if
// it could not be read or belongs to the kind the login module handles; it does not mean that the
// meeting was entered, which the meeting client reports later. Without one the command state is
// reset, the login window comes back and false is returned.
bool MainManager::cmdEnterMeet()
{
    for (const slothjson::RCmd_t &cmd : m_cmds.cmds) {
        if (cmd.type != 2 && cmd.type != 3)
            continue;
        slothjson::RCmdConfData_t conf;
        if (!slothjson::load_from_string(cmd.data, conf) || m_bIs706Cmd)
            return true;
        std::string nickname = conf.nickname;
        // A link can bring a name in the system's own 8-bit encoding. It is converted only if the
        // bytes are not valid as UTF-8, because converting a UTF-8 name would garble it.
        if (conf.isLink && !isUtf8(conf.nickname.c_str()))
            nickname = QString::fromLocal8Bit(conf.nickname.c_str()).toStdString();
        // A command without a name joins under the logged-in user's.
        if (nickname.empty())
            if (Zq::RRtc::RRazUvodaCache *cache = businessCache())
                nickname = cache->selectRestfulLoginRsp().nickname;
        rtraceLog(2, "MainManager::cmdEnterMeet:nickName:{0}, strNickname:{1}", conf.nickname,
                  nickname);
        if (m_pDavevoClient) {
            RoomConfiguration room;
            room.nickName = nickname;
            room.muteAudio = conf.audioMute;
            // The command says what is muted, the room what is opened, so the video switch is
            // turned round while the audio one is passed as it is.
            room.openVideo = !conf.videoMute;
            // Type 2 joins and sends the meeting password; type 3 starts the meeting and sends the
            // company id, asked afresh from the business so that it belongs to the present login.
            if (cmd.type == 2) {
                room.meetPwd = conf.meet_pwd;
                m_pDavevoClient->joinMeeting(conf.meetid, room);
            } else {
                room.companyId = getUserLoginOptions().companyid;
                m_pDavevoClient->startMeeting(conf.meetid, room);
            }
        }
        return true;
    }
    // Before the reset, which clears both flags that choose whether and what is shown.
    if (m_bCmdHasToken)
        showLinkTip(m_bIsLink ? tr("Link membership failed")
                              : tr("Failed to join the command line"));
    resetCmdState();
    loginWindowReset();
    return false;
}

// Tells UTF-8 from other 8-bit text by the pattern of lead and following bytes; which characters
// they make is not checked. Plain ASCII, an empty text and null all count as UTF-8. The bytes E4
// BD A0 pass: E4 asks for two more, BD leaves one, A0 none. C4 E3 fails, as E3 cannot follow a
// lead byte.
bool MainManager::isUtf8(const char *text)
{
    if (!text)
        return true;
    // How many following bytes (80 to BF) the current character still needs.
    int pending = 0;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p) {
        const unsigned char c = *p;
        if (pending > 0) {
            if (c < 0x80 || c > 0xBF)
                return false;
            --pending;
            continue;
        }
        if (c < 0x80)
            continue;
        // A following byte where a character should begin.
        if (c <= 0xBF)
            return false;
        if (c <= 0xDF)
            pending = 1;
        else if (c <= 0xEF)
            pending = 2;
        else if (c <= 0xF7)
            pending = 3;
        else if (c == 0xFC || c == 0xFD)
            pending = 5;
        else
            pending = 4;
    }
    // A text cut inside a character fails: after E4 BD one byte is still owed.
    return pending == 0;
}

// Built at the first question and kept, with its three connections made once; more connections
// would run a slot several times for one click. The question carries no data of its own, the
// meeting meant is the one in m_cmds when OK is clicked.
void MainManager::showJumpConfirm()
{
    if (!_tokenLinkTipWidget) {
        _tokenLinkTipWidget = new RConfirmBox();
        _tokenLinkTipWidget->setTitleText(tr("Tips"));
        _tokenLinkTipWidget->setMessageText(tr("Do you want to make a meeting jump?"));
        _tokenLinkTipWidget->setCancleButtonText(tr("cancel"));
        _tokenLinkTipWidget->setOkButtonText(tr("Confirm"));
        connect(_tokenLinkTipWidget, &RConfirmBox::okButtonClicked, this,
                &MainManager::slot_okButtonClicked_confirmBox);
        connect(_tokenLinkTipWidget, &RConfirmBox::cancleButtonClicked, this,
                &MainManager::slot_cancleButtonClicked_confirmBox);
        connect(_tokenLinkTipWidget, &RConfirmBox::closeButtonClicked, this,
                &MainManager::slot_closeClicked_confirmBox);
    }
    _tokenLinkTipWidget->show();
}

void MainManager::slot_okButtonClicked_confirmBox()
{
    rtraceLog(2, "MainManager::slot_okButtonClicked_confirmBox::cmdEnterMeet");
    if (_tokenLinkTipWidget)
        _tokenLinkTipWidget->hide();
    // Asked again at the click, because the meeting may have ended while the box was open. It is
    // left before the new one is entered.
    if (m_pDavevoClient && m_pDavevoClient->isMeetingRunning())
        m_pDavevoClient->leaveMeeting();
    cmdEnterMeet();
}

// Declining drops the waiting command, so that nothing later enters the meeting from m_cmds. The
// running meeting goes on.
void MainManager::slot_cancleButtonClicked_confirmBox()
{
    if (_tokenLinkTipWidget)
        _tokenLinkTipWidget->hide();
    resetCmdState();
}

// Closing the box counts as declining.
void MainManager::slot_closeClicked_confirmBox()
{
    if (_tokenLinkTipWidget)
        _tokenLinkTipWidget->hide();
    resetCmdState();
}

// Clears up after a join that came with a token, or by a link while neither the home window nor a
// meeting was open. Other joins are left alone, since the user still has a login and a window to
// return to. A given text is shown as the tip; without one, link and command line have their own
// wording.
void MainManager::slot_tokenLeaveMeeting(const std::string &info, bool bShowTip)
{
    rtraceLog(2, "MainManager::slot_tokenLeaveMeeting");
    if (!(m_bCmdHasToken || (m_bIsLink && (m_iCmdAppState == 0 || m_iCmdAppState == 1))))
        return;
    if (bShowTip) {
        if (!info.empty())
            showLinkTip(QString::fromStdString(info));
        else
            showLinkTip(m_bIsLink ? tr("Link membership failed")
                                  : tr("Failed to join the command line"));
    }
    syncCmdJoinMeeting(false);
    // The state from when the command came: the user had no home window then, so the login window
    // comes back and the state is set to 1 to match.
    if (m_iCmdAppState == 0 || m_iCmdAppState == 1) {
        setAppState(1);
        loginWindowReset();
    }
    // Cleared last, as the tip above is chosen by m_bIsLink. With both flags down, a second report
    // for the same join is ignored.
    m_bCmdHasToken = false;
    m_bIsLink = false;
}

// The login module reports here once it is ready. What the data holds depends on the command: a
// login record for a login command, a join record when a join waits with state 1. Both cases
// return once the record is read. What falls through is a failure or unreadable data, or an
// ordinary start with no command, for which nothing is to be done.
void MainManager::slot_loginInitFinished(bool bSuc, const std::string &data)
{
    rtraceLog(2, "MainManager::slot_loginInitFinished::start:_iCmdJoinMeetState:{0} bSuc{1}",
              _iCmdJoinMeetState, bSuc);
    bool hasLoginCmd = false;
    for (const slothjson::RCmd_t &cmd : m_cmds.cmds)
        hasLoginCmd = hasLoginCmd || cmd.type == 1;
    if (bSuc) {
        if (hasLoginCmd) {
            slothjson::RCmdLoginData_t login;
            if (slothjson::load_from_string(data, login)) {
                loginHomepage(login);
                rtraceLog(2, "MainManager::slot_loginInitFinished::end");
                return;
            }
        } else if (_iCmdJoinMeetState == 1) {
            slothjson::RCmdConfData_t conf;
            if (slothjson::load_from_string(data, conf)) {
                // The same order as for a direct join: the business is told first, the home
                // plug-ins are asked for, and the meeting is entered last.
                syncCmdJoinMeeting(true);
                if (pGuiPluginManager)
                    pGuiPluginManager->loadHomePlugins(2);
                cmdEnterMeet();
                rtraceLog(2, "MainManager::slot_loginInitFinished::end");
                return;
            }
        }
    }
    if (hasLoginCmd && m_cmdLoginHandedOver) {
        // A program started by a login command logs in before its login
        // module is up: the login is under way (its refusal is told when it
        // comes), not failed.
        rtraceLog(2, "MainManager::slot_loginInitFinished: the command's login is under way");
    } else if (hasLoginCmd) {
        showLinkTip(tr("Single sign on failure"));
        resetCmdState();
        loginWindowReset();
    } else if (!bSuc) {
        // The reset comes first and the login window second, so the window opens with no command
        // waiting behind it.
        resetCmdState();
        loginWindowReset();
    }
    rtraceLog(2, "MainManager::slot_loginInitFinished::end");
}

// Loads the home frame and starts the plug-in pass; it returns while the pages are still being
// loaded, and slot_loadPluginFinished does what has to wait for them. bLogin is kept for that
// slot, which then opens the meeting page.
void MainManager::loadHomePage(bool bLogin)
{
    rtraceLog(2, "MainManager::loadHomePage::start:_bLoad:{0},bLogin:{1}", _bLoad, bLogin);
    _bLogin = bLogin;
    // Set before the module is loaded, so a setNeedShowHomepage called meanwhile already reaches
    // the plug-in manager.
    _bLoad = true;
    if (pGuiPluginManager) {
        QElapsedTimer timer;
        timer.start();
        pGuiPluginManager->loadModule(QString::fromLatin1(kHomeFrameFile));
        qDebug().noquote() << "MainManager::loadHomePage(bool bLogin)::loadHomePage:"
                           << timer.elapsed() << "ms";
        rtraceLog(2, "MainManager::loadHomePage::loadPlugins::start");
        // After the frame's module, as the pages go into the home window.
        loadPlugins();
        pGuiPluginManager->setHomePageNeedShow(m_bNeedShowHomepage);
        rtraceLog(2, "MainManager::loadHomePage::loadPlugins::end");
    }
    rtraceLog(2, "MainManager::loadHomePage::end");
}

// Asks the configuration which plug-ins are switched on, tells the plug-in manager, and starts the
// loader thread with the list. The loader reports each library by signal_pluginLibraryLoaded, for
// which the plug-in is made on the manager's thread, and the end of the pass by
// signal_loadPluginsFinished.
void MainManager::loadPlugins()
{
    rtraceLog(2, "MainManager::loadPlugins::start::threadId:{0}", threadIdText());
    m_pluginList.clear();
    if (pGuiPluginManager && m_pGuiPluginConfigManager) {
        GuiPluginConfigManager *c = m_pGuiPluginConfigManager;
        slothjson::RPluginLoadedInfo_t info;
        info.personalSettingDllIsLoader = c->personalSettingDllIsLoader();
        info.meetingDllIsLoader = c->meetingDllIsLoader();
        info.addressBookDllIsLoader = c->addressBookDllIsLoader();
        info.liveListDllIsLoader = c->liveListDllIsLoader();
        info.kestivaDllIsLoader = c->kestivaDllIsLoader();
        info.systemSettingDllIsLoader = c->systemSettingDllIsLoader();
        info.deviceDetectionDllIsLoader = c->deviceDetectionDllIsLoader();
        info.sorveniDllIsLoader = c->sorveniDllIsLoader();
        info.versionUpdateDllIsLoader = c->versionUpdateDllIsLoader();
        info.callInDllIsLoader = c->CallInDllIsLoader();
        info.invitationDllIsLoader = c->invitationDllIsLoader();
        // These four are parts of the meeting page and only have switches; they are not in
        // m_pluginList, which names libraries.
        info.meetingSubPluginsInfo.joinMeetingIsLoader = c->joinMeetingIsLoader();
        info.meetingSubPluginsInfo.startMeetingIsLoader = c->startMeetingIsLoader();
        info.meetingSubPluginsInfo.scheduleMeetingIsLoader = c->scheduleMeetingIsLoader();
        info.meetingSubPluginsInfo.meetingListIsLoader = c->meetingListIsLoader();
        // Plug-ins that are switched off stay in the list with false, so the loader and
        // unloadPlugins both go by the same flag. A new plug-in needs its line here as well as its
        // switch in info.
        m_pluginList = {
            {c->personalSettingDllName(), info.personalSettingDllIsLoader},
            {c->meetingDllName(), info.meetingDllIsLoader},
            {c->addressBookDllName(), info.addressBookDllIsLoader},
            {c->liveListDllName(), info.liveListDllIsLoader},
            {c->kestivaDllName(), info.kestivaDllIsLoader},
            {c->systemSettingDllName(), info.systemSettingDllIsLoader},
            {c->deviceDetectionDllName(), info.deviceDetectionDllIsLoader},
            {c->versionUpdateDllName(), info.versionUpdateDllIsLoader},
            {c->CallInDllName(), info.callInDllIsLoader},
            {c->invitationDllName(), info.invitationDllIsLoader},
            {c->sorveniDllName(), info.sorveniDllIsLoader},
        };
        std::string text;
        slothjson::dump_to_string(info, text);
        // Told before the thread is started, so the switches are known when the first plug-in is
        // made.
        pGuiPluginManager->setPluginLoadedInfo(text);
    }
    if (m_pluginObject) {
        // Before the start, because slot_start runs on the other thread as soon as it is up. While
        // a pass is still running, the thread is not started a second time.
        m_pluginObject->setPlugins(m_pluginList);
        if (!m_pluginThread.isRunning())
            m_pluginThread.start(QThread::InheritPriority);
    }
    rtraceLog(2, "MainManager::loadPlugins::end");
}

// Runs on the manager's thread through the queued connection. The library is already loaded by
// then, so only the plug-in and its widgets are made here, where Qt allows widgets.
void MainManager::slot_pluginLibraryLoaded(QString fileName)
{
    if (pGuiPluginManager)
        pGuiPluginManager->loadPlugin(fileName);
}

// Ends a plug-in pass and does what had to wait for the pages: opens the meeting page, refreshes
// the home module after a change of user, and enters a meeting that waited with state 2. The
// signal comes last, after all of it.
void MainManager::slot_loadPluginFinished()
{
    qDebug() << "MainManager::slot_loadPluginFinished()--------------------"
             << QThread::currentThreadId();
    // The loader's event loop would otherwise go on after the pass, and loadPlugins, which starts
    // only a thread that is not running, could not begin the next one.
    if (m_pluginThread.isRunning()) {
        m_pluginThread.quit();
        m_pluginThread.wait();
    }
    if ((m_bIs706Cmd || _bLogin) && pGuiPluginManager && m_pGuiPluginConfigManager) {
        pGuiPluginManager->setActivePlugin(m_pGuiPluginConfigManager->meetingDllName(),
                                           m_bNeedShowHomepage);
        // Set by quitApp and at logout. The refresh is made once, for the first pass after it, and
        // not for each load.
        if (m_bNeedUpdateModule) {
            pGuiPluginManager->updateHomeModule();
            m_bNeedUpdateModule = false;
        }
    }
    rtraceLog(2, "MainManager::slot_loadPluginFinished::_iCmdJoinMeetState:{0}",
              _iCmdJoinMeetState);
    if (_iCmdJoinMeetState == 2 && !m_cmds.cmds.empty()) {
        for (const slothjson::RCmd_t &cmd : m_cmds.cmds) {
            if (cmd.type != 2 && cmd.type != 3)
                continue;
            slothjson::RCmdConfData_t conf;
            if (slothjson::load_from_string(cmd.data, conf)) {
                syncCmdJoinMeeting(true);
                cmdEnterMeet();
            }
            // Only the first join or start command is looked at, whether it could be read or not;
            // cmdEnterMeet takes the same one from m_cmds.
            break;
        }
    }
    Q_EMIT signal_homePluginsLoaded();
}

void MainManager::unloadPlugins()
{
    // Lowered even without a plug-in manager. The next login then runs loadHomePage again instead
    // of just showing the window.
    _bLoad = false;
    if (!pGuiPluginManager)
        return;
    for (const RPluginEntry &entry : qAsConst(m_pluginList)) {
        // Entries that were switched off were not loaded, so there is nothing to unload for them.
        if (entry.enabled)
            pGuiPluginManager->unloadPlugin(entry.fileName);
    }
}

// Before the home module is loaded the wish is only kept; loadHomePage passes it on once the
// module is there.
void MainManager::setNeedShowHomepage(bool needShow)
{
    m_bNeedShowHomepage = needShow;
    if (pGuiPluginManager && _bLoad)
        pGuiPluginManager->setHomePageNeedShow(needShow);
}

void MainManager::bringToFront()
{
    GuiPluginManager *host = pluginManager();
    QWidget *window = nullptr;
    // The home frame counts only while _bLoad is set: after unloadPlugins the login module is the
    // one in front, even if a frame still exists.
    if (host && host->homeFrame() && _bLoad)
        window = host->homeFrame();
    else if (host && host->loginModule())
        window = host->loginModule();
    rtraceLog(2, "MainManager::bringToFront: {0}",
              window ? window->objectName().toStdString() : std::string("no window yet"));
    if (!window)
        return;
    // A minimised window has to be restored first. raise then puts it above the others and
    // activateWindow gives it the keyboard; neither does the other's work.
    window->showNormal();
    window->raise();
    window->activateWindow();
}

// Undoes the load in reverse: the loader thread, the pages, the home frame, the login module, and
// last the version update. It ends with a signal and does not end the program itself, so the
// caller still runs on after this returns.
void MainManager::quitApp()
{
    // First, so that no library is loaded while the plug-ins are being unloaded.
    stopLoaderThread();
    m_bNeedUpdateModule = true;
    m_strToken.clear();
    // Before unloadPlugins, which clears _bLoad: afterwards the plug-in manager would not be told.
    setNeedShowHomepage(true);
    syncCmdJoinMeeting(false);
    unloadPlugins();
    resetCmdState();
    if (pGuiPluginManager && m_pGuiPluginConfigManager) {
        pGuiPluginManager->unloadModule(QString::fromLatin1(kHomeFrameFile));
        pGuiPluginManager->unloadModule(loginModuleFile());
        if (m_pGuiPluginConfigManager->versionUpdateDllIsLoader())
            pGuiPluginManager->unloadGlobalPlugin(
                m_pGuiPluginConfigManager->versionUpdateDllName());
    }
    rtraceLog(2, "MainManager::slot_messageReceived call qApp->quit to exit app.");
    // The event loop ends and main tears the rest down in order.
    Q_EMIT signal_quitApp();
}

// Sorts the bridge's messages by endpoint: a login result, the company configuration, the end of a
// meeting, a join that failed, and a request to quit or log out. A message that cannot be read, or
// has another endpoint, is passed over.
void MainManager::slot_messageReceived(std::string message)
{
    slothjson::RMessage_t msg;
    if (!slothjson::load_from_string(message, msg))
        return;
    const std::string &e = msg.header.endpoint;
    // The three ways to log in, by account, text message and directory, share one result format
    // and are handled alike.
    if (e == RTopic::kRrazuvodaRappLoginLoginlogin ||
        e == RTopic::kRrazuvodaRappLoginSmsloginlogin ||
        e == RTopic::kRrazuvodaRappLoginAdloginlogin) {
        // Only a result that reads whole logs in: a reader that stops at a
        // field of the wrong kind leaves the fields before it set, a "200"
        // among them, and the login window (which reads it whole) would
        // stay on its refusal while the home window came up.
        slothjson::RLoginResult_t result;
        if (!slothjson::load_from_string(msg.data, result) || result.code != "200") {
            m_strToken.clear();
            return;
        }
        qDebug() << "login success----";
        m_strToken = result.token;
        // Loaded before the options are asked for and the meeting client is set up; the pages come
        // in later through queued signals, after this slot has returned.
        loadHomePage(true);
        const slothjson::RUserLoginOptions_t options = getUserLoginOptions();
        // The version update checks against the service of this login.
        if (pGuiPluginManager && m_pGuiPluginConfigManager &&
            m_pGuiPluginConfigManager->versionUpdateDllIsLoader()) {
            // Null if the plug-in is not loaded, and so may be its sub-plug-in; the version update
            // then just does not get the new server address.
            VarnostPlugin *update =
                pGuiPluginManager->globalPlugin(m_pGuiPluginConfigManager->versionUpdateDllName());
            if (RSubPluginInterface *sub = update ? update->subPlugin() : nullptr)
                sub->initWidget(options.serveraddress);
        }
        if (m_pDavevoClient) {
            // The meeting client joins and starts with this login.
            RAccountInfo account;
            account.appId = options.appid;
            account.suid = options.suid;
            // The name in the login result is preferred; the one in the business's options is used
            // only if the result has none.
            account.nickname = result.nickname.empty() ? options.nickname : result.nickname;
            account.serverAddress = options.serveraddress;
            account.proxyAddress = options.proxyaddress;
            account.token = result.token;
            account.proCompanyId = options.procompanyid;
            account.version = options.version;
            account.customConfig = RAppCustomConfig::getInstance()->customConfig();
            // Last, over the fields set above, of which it changes none.
            fillFromBusiness(account);
            m_pDavevoClient->setLoginInfo(account);
            m_pDavevoClient->setAccountName(options.account);
        }
    } else if (e == RTopic::kRrazuvodaRappConfigCompany) {
        // The company's switch for live subtitles reaches the meetings.
        slothjson::RCompanyConfig_t company;
        if (!slothjson::load_from_string(msg.data, company)) {
            rtraceLog(3, "MainManager::slot_messageReceived: the company configuration does not "
                         "read; the subtitle display stays as it was");
            return;
        }
        if (m_pDavevoClient)
            m_pDavevoClient->setTranscriptionDisplay(company.isShowTranscription);
    } else if (e == RTopic::kConferencesId) {
        // The meeting of a join command ended: a program started only for
        // it (nothing or the login window was shown) ends with it.
        if (hasCmdOfType(2, 3)) {
            rtraceLog(2, " MainManager::slot_messageReceived CONFERENCES_ID state:{0}",
                      m_iCmdAppState);
            // A program that stood at 0 or 1 when the command came had no home window, so it ends
            // with its meeting. At 2 or 3 only the command is dropped and the home window stays.
            if (m_iCmdAppState == 0 || m_iCmdAppState == 1)
                quitApp();
            resetCmdState();
        }
    } else if (e == RTopic::kAppCmdEntmeetingfaile) {
        rtraceLog(2, " MainManager::slot_messageReceived APP_CMDENTMEETINGFAILE state:{0}",
                  m_iCmdAppState);
        // A join command that did not enter: unless the home window or a
        // meeting was shown, the user is back at the login window.
        if (hasCmdOfType(2, 3)) {
            // Tested before the reset below, which sets the state back to 0.
            if (m_iCmdAppState != 2 && m_iCmdAppState != 3 && pGuiPluginManager) {
                pGuiPluginManager->setLoginInfo(0, QString());
                pGuiPluginManager->setLoginVisible(true, true);
                // Clears _bLoad too, so the next login loads the home page anew.
                unloadPlugins();
            }
            resetCmdState();
        }
    } else if (e == RTopic::kHomepageQuit) {
        // The sender decides: from the home page the program ends, from the system settings only
        // the user logs out and the program waits for the next login.
        if (msg.header.from == "homepageplugin") {
            quitApp();
        } else if (msg.header.from == "systemsettingplugin") {
            if (m_pDavevoClient) {
                // The meeting is left while the login still holds; only then is the logout told
                // and the client reset.
                if (m_pDavevoClient->isMeetingRunning())
                    m_pDavevoClient->leaveMeeting();
                m_pDavevoClient->logoutNotice();
                m_pDavevoClient->reset(0, 0, 0, 0, 0);
            }
            // A meeting of this login that ended is not the next user's to
            // join again.
            if (m_clientTransform)
                m_clientTransform->withdrawCrashNotice();
            // Makes the next plug-in pass refresh the home module, which still shows the user who
            // has just left.
            m_bNeedUpdateModule = true;
            m_strToken.clear();
            // A login command still pending leaves the login module's form
            // empty for the next user.
            for (const slothjson::RCmd_t &cmd : m_cmds.cmds) {
                if (cmd.type != 0 && cmd.type != 1)
                    continue;
                rtraceLog(2,
                          " MainManager::slot_messageReceived HOMEPAGE_QUIT::SYSTERMSETTING_PLUGIN "
                          "type:{0}",
                          cmd.type);
                if (pGuiPluginManager)
                    pGuiPluginManager->setLoginInfo(0, QString());
                // Emptying the form once is enough, however many such commands are waiting.
                break;
            }
            setNeedShowHomepage(true);
            syncCmdJoinMeeting(false);
            // Last, because the loop above still reads m_cmds.
            resetCmdState();
        }
    }
}

// True if at least one waiting command has either type; an empty list gives false.
bool MainManager::hasCmdOfType(int first, int second) const
{
    return std::any_of(m_cmds.cmds.begin(), m_cmds.cmds.end(), [=](const slothjson::RCmd_t &cmd) {
        return cmd.type == first || cmd.type == second;
    });
}

// Fills the record in two layers. The fields the login module passes come first; then the "data"
// object of the service's reply, where it can be read, replaces those it carries. A reply that is
// no JSON, or has no "data", leaves the first layer as the result.
slothjson::RUserLoginOptions_t MainManager::toLoginOptions(const OstrevanModuleData &data)
{
    slothjson::RUserLoginOptions_t options;
    options.serveraddress = data.serverAddress;
    options.version = data.version;
    options.appid = data.appId;
    options.suid = data.suid;
    options.proxyaddress = data.proxyAddress;
    options.companyid = data.companyId;
    options.useaddress = std::to_string(data.value);
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(data.loginReply));
    if (doc.isNull())
        return options;
    const QJsonObject top = doc.object();
    if (!top.contains(QStringLiteral("data")))
        return options;
    const QJsonObject reply = top.value(QStringLiteral("data")).toObject();
    // The values are the service's: written quoted, so that a line break or another control
    // character in a name cannot make a line of its own in the log.
    const auto text = [&reply](const char *key, std::string &field, bool secret = false) {
        const QString name = QLatin1String(key);
        // An absent key leaves the field as it was, so the first layer's value stays.
        if (!reply.contains(name))
            return;
        field = reply.value(name).toString().toStdString();
        // For a secret only the key's name is written, so that the log still shows that the value
        // came.
        if (secret) {
            qDebug().noquote() << "MainManager::toLoginOptions" << name << "taken";
        } else {
            QDebug line = qDebug().noquote();
            line << "MainManager::toLoginOptions" << name << ":";
            line.quote() << QString::fromStdString(field);
        }
    };
    text("phone", options.phone);
    // A user id the record cannot hold (a fraction, negative, beyond the int) is refused and
    // the result's own kept: it is not silently turned into 0.
    const QJsonValue suid = reply.value(QStringLiteral("suid"));
    if (suid.isDouble()) {
        const double id = suid.toDouble();
        // The range is tested before the conversion, as converting a double outside the int's
        // range is undefined. 42 is taken; 42.5, -1 and 2147483648 are refused.
        if (id >= 0 && id <= double(std::numeric_limits<int>::max()) && std::floor(id) == id) {
            options.suid = int(id);
            qDebug().noquote() << "MainManager::toLoginOptions suid :" << options.suid;
        } else {
            qWarning().noquote() << "MainManager::toLoginOptions suid refused :" << id;
        }
    }
    // The session token never reaches the log.
    text("token", options.token, true);
    text("nickname", options.nickname);
    text("email", options.email);
    text("exclusiveConf", options.exclusiveconf);
    text("account", options.account);
    if (reply.contains(QStringLiteral("stServer"))) {
        for (const QJsonValue &server : reply.value(QStringLiteral("stServer")).toArray()) {
            if (!server.isString()) {
                qWarning() << "MainManager::toLoginOptions stServer entry refused, not a text";
                // One bad entry is skipped and the rest of the list is still read, in the reply's
                // order.
                continue;
            }
            options.stserver.push_back(server.toString().toStdString());
            QDebug line = qDebug().noquote();
            line << "MainManager::toLoginOptions stServer :";
            line.quote() << server.toString();
        }
    }
    return options;
}

void MainManager::slot_loginFinishedFromExternal(bool bSuc, const OstrevanModuleData &data)
{
    qDebug() << "MainManager::slot_loginFinishedFromExternal----bSuc = " << bSuc;
    // A failed login stays on the login window, and the session the business holds is kept.
    if (!bSuc)
        return;
    std::string options;
    slothjson::dump_to_string(toLoginOptions(data), options);
    // Stored with the business before the home page is loaded, so that getUserLoginOptions answers
    // with this login from then on.
    sendToBusiness("app", RTopic::kRrazuvodaRappLoginOptions, "razuvoda", "app", 1, options);
    if (pGuiPluginManager)
        pGuiPluginManager->setLoginVisible(false, false);
    loadHomePage(true);
}

// Tells the plug-ins where the mouse was pressed, so a page can react to a press outside its own
// widget. Other events are passed over, and the event itself is not changed or held back.
void MainManager::slot_mouseKeyEvent(QObject *, QEvent *event)
{
    if (!event || event->type() != QEvent::MouseButtonPress || !pAppPluginConfig)
        return;
    RAppProcess *bridge = pAppPluginConfig->process();
    if (!bridge)
        return;
    // The position on the screen, not the one inside the widget that got the press, so it means
    // the same to every receiver.
    const QPoint pos = QCursor::pos();
    slothjson::RCursorPos_t cursor;
    cursor.cursorpos.x = pos.x();
    cursor.cursorpos.y = pos.y();
    std::string data;
    slothjson::dump_to_string(cursor, data);
    const slothjson::RMessage_t msg = Zq::RMessage::RMessageTool::make_msg(
        Zq::RMessage::RMessageTool::make_msg_header("app", RTopic::kAppMousepressevent,
                                                    "homepageplugin", "app",
                                                    Zq::RMessage::eMessageSchemaPlain, 1),
        data);
    std::string text;
    slothjson::dump_to_string(msg, text);
    // Sent by the bridge's own signal, so it reaches everything connected to it. That includes
    // slot_messageReceived, which has no branch for this endpoint and lets it pass.
    Q_EMIT bridge->messageReceived(text);
}
