/*
 * Runs the application from the login window to its exit. The constructor builds the bridge, the
 * meeting client and the plug-in managers in the order they need each other, then loads the login
 * module. A successful login, reported by a bridge message or by the plug-in manager, leads to
 * loadHomePage, which loads the home frame and starts a loader thread. That thread's signals come
 * back queued, so the plug-ins themselves are loaded by slots on this object's thread. quitApp
 * stops the loader and undoes the loading before it ends the event loop.
 */
#include "app/shell/MainManager.h"

#include "app/bridge/RAppProcess.h"
#include "app/messages/RMessageTool.h"
#include "app/pluginhost/GuiPluginConfigManager.h"
#include "app/pluginhost/GuiPluginManager.h"
#include "app/shell/LogRedaction.h"
#include "app/shell/RAppPluginConfig.h"
#include "messages/RCursorPos_t.h"
#include "messages/RLoginResult_t.h"
#include "messages/RPluginLoadedInfo_t.h"
#include "platform/corelib/RConfigDictionary.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RSecretMask.h"
#include "platform/plugincore/RAppCustomConfig.h"
#include "platform/plugincore/RDaveVOClient.h"
#include "platform/plugincore/ZQLoginConfig.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>

#include <sstream>
#include <thread>

namespace {
MainManager *g_instance = nullptr;
MainManager::Folders g_folders;

// Each name serves both to load and to unload its module, so the two calls have to use the same
// constant.
const char kHomeFrameFile[] = "Varnost.dll";
const char kLoginFile[] = "Ostrevan.dll";
const char kDemoLoginFile[] = "OstrevanDemo.dll";

// std::thread::id offers no conversion to a string, only the stream operator, hence the detour
// through a stream.
std::string threadIdText()
{
    std::ostringstream out;
    out << std::this_thread::get_id();
    return out.str();
}
} // namespace

// The constructor is the one reader of these folders, so a call after the instance exists changes
// nothing for it.
void MainManager::setFoldersForTest(const Folders &folders)
{
    g_folders = folders;
}

MainManager::MainManager(QObject *parent)
    : QObject(parent)
{
    initLoginConfig();
    QElapsedTimer timing;
    timing.start();
    // The application business is attached here once it exists; until then
    // the bridge answers what it can itself and the configuration falls back
    // to the shipped defaults.
    rtraceLog(2, "MainManager:: Zq::RRtc::RRtc::createInterface() use {0}ms---", timing.elapsed());

    // Comes before both managers, which are given this object, and before any module is loaded, so
    // that the bridge's messages already reach the slots below when the first plug-in sends one.
    pAppPluginConfig = new RAppPluginConfig();
    if (RAppProcess *bridge = pAppPluginConfig->process()) {
        bridge->setRazuvodaInterface(m_pRtcInterface);
        bridge->setJoinStateSource(this);
        connect(bridge, &RAppProcess::messageReceived, this, &MainManager::slot_messageReceived);
        connect(bridge, &RAppProcess::signal_tokenLeaveMeeting, this,
                &MainManager::slot_tokenLeaveMeeting);
    }

    m_pDavevoClient = RDaveVOClient::getInstance();
    RAppCustomConfig::getInstance()->setConfigGroupName(
        Zq::Cadrimo::Config::DD::RAppConfig::group_name());
    rtraceLog(2, "MainManager:: after new RDaveVOClient, go to this step use {0}ms---",
              timing.elapsed());

    m_pGuiPluginConfigManager =
        new GuiPluginConfigManager(pAppPluginConfig, nullptr, g_folders.configDefaultsFile);
    rtraceLog(2, "MainManager:: after new GuiPluginConfigManager, go to this step use {0}ms---",
              timing.elapsed());

    pGuiPluginManager = new GuiPluginManager(nullptr, m_pGuiPluginConfigManager, pAppPluginConfig,
                                             g_folders.pluginFolder, g_folders.iniFile);
    pGuiPluginManager->setDaveVOClient(m_pDavevoClient);
    pGuiPluginManager->parseLoginToken(m_cmds);
    // Connected before loadModule below brings up the login module, so a login result raised while
    // it loads is not lost.
    connect(pGuiPluginManager, &GuiPluginManager::signal_loginInitFinished, this,
            &MainManager::slot_loginInitFinished);
    connect(pGuiPluginManager, &GuiPluginManager::signal_loginFinishedFromExternal, this,
            &MainManager::slot_loginFinishedFromExternal);
    rtraceLog(2, "MainManager:: after new GuiPluginManager, go to this step use {0}ms---",
              timing.elapsed());

    // The loader object lives on m_pluginThread: starting the thread runs slot_start there.
    // Nothing starts yet; loadPlugins does so after a login.
    m_pluginObject = std::make_unique<RAppPluginObject>(pGuiPluginManager);
    m_pluginObject->moveToThread(&m_pluginThread);
    connect(&m_pluginThread, &QThread::started, m_pluginObject.get(),
            &RAppPluginObject::slot_start);
    // Queued, so that both slots run on this object's thread. slot_loadPluginFinished waits for
    // the loader thread to end, and run on that thread it would be waiting for itself.
    connect(m_pluginObject.get(), &RAppPluginObject::signal_pluginLibraryLoaded, this,
            &MainManager::slot_pluginLibraryLoaded, Qt::QueuedConnection);
    connect(m_pluginObject.get(), &RAppPluginObject::signal_loadPluginsFinished, this,
            &MainManager::slot_loadPluginFinished, Qt::QueuedConnection);
    // Direct, so the slot runs on the finishing thread itself; its event loop has ended by then
    // and could not be relied on to deliver a queued call.
    connect(&m_pluginThread, &QThread::finished, m_pluginObject.get(),
            &RAppPluginObject::slot_onThreadFinished, Qt::DirectConnection);

    // The update plug-in is global and loaded ahead of the login module, outside m_pluginList's
    // pass; quitApp unloads it under the same condition.
    if (m_pGuiPluginConfigManager->versionUpdateDllIsLoader())
        pGuiPluginManager->loadGlobalPlugin(m_pGuiPluginConfigManager->versionUpdateDllName());
    pGuiPluginManager->loadModule(loginModuleFile());
    rtraceLog(2, "MainManager:: after show login, go to this step use {0}ms---", timing.elapsed());
}

MainManager::~MainManager()
{
    rtraceLog(2, "MainManager::~MainManager() begin------------------");
    // A pass still running is told to stop and waited for: the thread must
    // end before it is destroyed.
    stopLoaderThread();
    if (pGuiPluginManager) {
        pGuiPluginManager->deleteLater();
        pGuiPluginManager = nullptr;
    }
    rtraceLog(2, "MainManager::~MainManager() pGuiPluginManager end------------------");
    delete pAppPluginConfig;
    pAppPluginConfig = nullptr;
    rtraceLog(2, "MainManager::~MainManager()pAppPluginConfig end------------------");
    if (m_pDavevoClient) {
        // The client came from getInstance and is not owned through this pointer, so it is
        // released through its own static function rather than with delete.
        RDaveVOClient::destoryVideoClient();
        m_pDavevoClient = nullptr;
    }
    rtraceLog(2, "MainManager::~MainManager()m_pDavevoClient end------------------");
    if (m_pLoginConfig) {
        m_pLoginConfig->deleteLater();
        m_pLoginConfig = nullptr;
    }
    rtraceLog(2, "MainManager::~MainManager()m_pLoginConfig end------------------");
    // An instance made directly with the constructor is not the registered one, and its end must
    // leave the registered pointer alone.
    if (g_instance == this)
        g_instance = nullptr;
}

// The parent counts only in the call that creates the instance; later calls ignore it. Once that
// instance is destroyed, the next call builds a new one.
MainManager *MainManager::getInstance(QObject *parent)
{
    if (!g_instance)
        g_instance = new MainManager(parent);
    return g_instance;
}

// Null before the plug-in configuration is built and again after the destructor has deleted it, so
// callers have to check.
RAppProcess *MainManager::process() const
{
    return pAppPluginConfig ? pAppPluginConfig->process() : nullptr;
}

void MainManager::initLoginConfig()
{
    // A repeated call replaces the configuration; deleteLater keeps the old object valid until
    // control is back in the event loop.
    if (m_pLoginConfig)
        m_pLoginConfig->deleteLater();
    m_pLoginConfig = new ZQLoginConfig(QStringLiteral("LoginConfig.ini"), QStringLiteral("config"));
}

// Gives the demo login when the configuration switches the real one off, and also while there is
// no configuration manager. The constructor loads and quitApp unloads by this answer, so it has to
// be the same both times.
QString MainManager::loginModuleFile()
{
    return QString::fromLatin1(m_pGuiPluginConfigManager &&
                                       m_pGuiPluginConfigManager->loginDllIsLoader()
                                   ? kLoginFile
                                   : kDemoLoginFile);
}

void MainManager::stopLoaderThread()
{
    if (!m_pluginThread.isRunning())
        return;
    // cancel comes first: quit only ends the thread's event loop, which cannot happen until a
    // running slot_start returns, and wait blocks the caller until then.
    if (m_pluginObject)
        m_pluginObject->cancel();
    m_pluginThread.quit();
    m_pluginThread.wait();
}

// Takes over a new set of commands in place of the previous one, logging each with its secrets
// masked.
void MainManager::cmdmMnage(slothjson::RCmds_t cmds, bool is706Cmd)
{
    // An empty list is logged as type 0 too; the size in the same line tells the two apart.
    const int firstType = cmds.cmds.empty() ? 0 : cmds.cmds.front().type;
    rtraceLog(2, "MainManager::cmdmMnage begin cmd.size:{0}, is706Cmd: {1} type{2}",
              cmds.cmds.size(), is706Cmd, firstType);
    qDebug().noquote() << "MainManager::cmdmMnage begin cmd.size:" << cmds.cmds.size();
    // Kept apart from the commands: resetCmdState does not clear it, so slot_loadPluginFinished
    // still sees it after the commands are gone.
    m_bIs706Cmd = is706Cmd;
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
    m_cmds = cmds;
    // One command of type 0 anywhere cancels the whole set: types 3, 0, 5 leave m_cmds empty, not
    // just without the 0. The break is required, because resetCmdState replaces the list this loop
    // is walking.
    for (const slothjson::RCmd_t &cmd : m_cmds.cmds) {
        if (cmd.type == 0) {
            resetCmdState();
            break;
        }
    }
}

// Forgets the commands together with the token and link flags drawn on by slot_tokenLeaveMeeting,
// so neither outlives the other.
void MainManager::resetCmdState()
{
    m_cmds = slothjson::RCmds_t();
    m_bCmdHasToken = false;
    m_bIsLink = false;
}

void MainManager::loadHomePage(bool bLogin)
{
    rtraceLog(2, "MainManager::loadHomePage::start:_bLoad:{0},bLogin:{1}", _bLoad, bLogin);
    // Both flags are set before loading starts: slot_loadPluginFinished reads _bLogin to decide on
    // the active plug-in, and _bLoad lets setNeedShowHomepage reach the manager.
    _bLogin = bLogin;
    _bLoad = true;
    if (pGuiPluginManager) {
        QElapsedTimer timer;
        timer.start();
        pGuiPluginManager->loadModule(QString::fromLatin1(kHomeFrameFile));
        qDebug().noquote() << "MainManager::loadHomePage(bool bLogin)::loadHomePage:"
                           << timer.elapsed() << "ms";
        rtraceLog(2, "MainManager::loadHomePage::loadPlugins::start");
        loadPlugins();
        // Passes on the value that setNeedShowHomepage may have only stored while no home page was
        // loaded.
        pGuiPluginManager->setHomePageNeedShow(m_bNeedShowHomepage);
        rtraceLog(2, "MainManager::loadHomePage::loadPlugins::end");
    }
    rtraceLog(2, "MainManager::loadHomePage::end");
}

// Reads the configuration's switches once and uses them twice: as a text for the plug-in manager
// and as the list for the loader thread. The list stays in m_pluginList, since unloadPlugins walks
// it later.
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
        // The four meeting sub-plug-ins are only reported; they have no entry of their own in
        // m_pluginList.
        info.meetingSubPluginsInfo.joinMeetingIsLoader = c->joinMeetingIsLoader();
        info.meetingSubPluginsInfo.startMeetingIsLoader = c->startMeetingIsLoader();
        info.meetingSubPluginsInfo.scheduleMeetingIsLoader = c->scheduleMeetingIsLoader();
        info.meetingSubPluginsInfo.meetingListIsLoader = c->meetingListIsLoader();
        // Disabled plug-ins are listed as well, with their flag false, so whoever walks the list
        // has to test the flag.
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
        pGuiPluginManager->setPluginLoadedInfo(text);
    }
    if (m_pluginObject) {
        // The list is handed over before the start, because the thread's started signal triggers
        // slot_start. A thread that is still running is not started again; slot_loadPluginFinished
        // ends it, so a later login can start a new pass.
        m_pluginObject->setPlugins(m_pluginList);
        if (!m_pluginThread.isRunning())
            m_pluginThread.start(QThread::InheritPriority);
    }
    rtraceLog(2, "MainManager::loadPlugins::end");
}

// Second half of loading a plug-in: the loader thread reports a library, and the plug-in manager
// takes it up here, on this object's thread.
void MainManager::slot_pluginLibraryLoaded(QString fileName)
{
    if (pGuiPluginManager)
        pGuiPluginManager->loadPlugin(fileName);
}

void MainManager::slot_loadPluginFinished()
{
    qDebug() << "MainManager::slot_loadPluginFinished()--------------------"
             << QThread::currentThreadId();
    // The thread would otherwise idle in its event loop, and loadPlugins would find it running and
    // skip the next start.
    if (m_pluginThread.isRunning()) {
        m_pluginThread.quit();
        m_pluginThread.wait();
    }
    // The meeting plug-in comes to the front only after a login or for a 706 command; otherwise
    // the active plug-in is left as it is.
    if ((m_bIs706Cmd || _bLogin) && pGuiPluginManager && m_pGuiPluginConfigManager) {
        pGuiPluginManager->setActivePlugin(m_pGuiPluginConfigManager->meetingDllName(),
                                           m_bNeedShowHomepage);
        // Set by a logout or by quitApp and used up here, so the home module is refreshed once on
        // the next login, not after each loading pass.
        if (m_bNeedUpdateModule) {
            pGuiPluginManager->updateHomeModule();
            m_bNeedUpdateModule = false;
        }
    }
    // Sent even when nothing was activated, so listeners learn of the end of each pass.
    Q_EMIT signal_homePluginsLoaded();
}

// Clears _bLoad first, after which setNeedShowHomepage only stores its value. The entries stay in
// m_pluginList until loadPlugins refills it.
void MainManager::unloadPlugins()
{
    _bLoad = false;
    if (!pGuiPluginManager)
        return;
    for (const RPluginEntry &entry : qAsConst(m_pluginList)) {
        if (entry.enabled)
            pGuiPluginManager->unloadPlugin(entry.fileName);
    }
}

// The wish is always remembered but reaches the manager only while the home page is loaded;
// loadHomePage delivers it otherwise.
void MainManager::setNeedShowHomepage(bool needShow)
{
    m_bNeedShowHomepage = needShow;
    if (pGuiPluginManager && _bLoad)
        pGuiPluginManager->setHomePageNeedShow(needShow);
}

void MainManager::quitApp()
{
    // The loader has to stand still before anything is unloaded, or it could go on loading
    // libraries during the teardown.
    stopLoaderThread();
    m_bNeedUpdateModule = true;
    m_strToken.clear();
    // Must precede unloadPlugins, which clears _bLoad; after that the call would no longer reach
    // the plug-in manager.
    setNeedShowHomepage(true);
    unloadPlugins();
    resetCmdState();
    if (pGuiPluginManager && m_pGuiPluginConfigManager) {
        // Reverse of the loading order: the plug-ins are gone already, then follow the home frame,
        // the login module and last the update plug-in.
        pGuiPluginManager->unloadModule(QString::fromLatin1(kHomeFrameFile));
        pGuiPluginManager->unloadModule(loginModuleFile());
        if (m_pGuiPluginConfigManager->versionUpdateDllIsLoader())
            pGuiPluginManager->unloadGlobalPlugin(
                m_pGuiPluginConfigManager->versionUpdateDllName());
    }
    rtraceLog(2, "MainManager::slot_messageReceived call qApp->quit to exit app.");
    // The event loop ends and main tears the rest down in order.
    QCoreApplication::quit();
}

// Acts on login replies and on the quit request, and passes over other endpoints. The mouse press
// that slot_mouseKeyEvent sends through the same bridge signal arrives here too and matches no
// branch.
void MainManager::slot_messageReceived(std::string message)
{
    slothjson::RMessage_t msg;
    slothjson::load_from_string(message, msg);
    const std::string &e = msg.header.endpoint;
    if (e == "rrazuvoda:rapp:login:loginlogin" || e == "rrazuvoda:rapp:login:smsloginlogin" ||
        e == "rrazuvoda:rapp:login:adloginlogin") {
        slothjson::RLoginResult_t result;
        slothjson::load_from_string(msg.data, result);
        // The code is compared as text. A refused login drops an earlier token and loads nothing.
        if (result.code != "200") {
            m_strToken.clear();
            return;
        }
        qDebug() << "login success----";
        m_strToken = result.token;
        loadHomePage(true);
    } else if (e == "homepage:quit") {
        // The sender decides what quitting means: the home page ends the application, while the
        // system settings only log out and leave it running with its plug-ins loaded. Other
        // senders are ignored.
        if (msg.header.from == "homepageplugin") {
            quitApp();
        } else if (msg.header.from == "systemsettingplugin") {
            if (m_pDavevoClient) {
                // A running meeting is left before the logout is announced and the client reset.
                if (m_pDavevoClient->isMeetingRunning())
                    m_pDavevoClient->leaveMeeting();
                m_pDavevoClient->logoutNotice();
                m_pDavevoClient->reset(0, 0, 0, 0, 0);
            }
            m_bNeedUpdateModule = true;
            m_strToken.clear();
            setNeedShowHomepage(true);
            resetCmdState();
        }
    }
}

// Success needs no action here. A failure discards the pending commands, empties the login data
// and brings the login window back.
void MainManager::slot_loginInitFinished(bool bSuc, const std::string &)
{
    rtraceLog(2, "MainManager::slot_loginInitFinished::start:_iCmdJoinMeetState:{0} bSuc{1}", 0,
              bSuc);
    if (!bSuc && pGuiPluginManager) {
        resetCmdState();
        pGuiPluginManager->setLoginInfo(0, QString());
        pGuiPluginManager->setLoginVisible(true, false);
    }
    rtraceLog(2, "MainManager::slot_loginInitFinished::end");
}

void MainManager::slot_tokenLeaveMeeting(const std::string &, bool)
{
    rtraceLog(2, "MainManager::slot_tokenLeaveMeeting");
    // Commands that came without a token or link have nothing to do with this event and stay.
    if (!m_bCmdHasToken && !m_bIsLink)
        return;
    resetCmdState();
}

void MainManager::slot_loginFinishedFromExternal(bool bSuc, const OstrevanModuleData &)
{
    qDebug() << "MainManager::slot_loginFinishedFromExternal----bSuc = " << bSuc;
    // A failed login stays on the login window.
    if (!bSuc)
        return;
    // The login window is hidden first, then the home page is loaded in its place.
    if (pGuiPluginManager)
        pGuiPluginManager->setLoginVisible(false, false);
    loadHomePage(true);
}

// Tells the plug-ins of each mouse press it is given, whichever object was hit; other events are
// ignored.
void MainManager::slot_mouseKeyEvent(QObject *, QEvent *event)
{
    if (!event || event->type() != QEvent::MouseButtonPress || !pAppPluginConfig)
        return;
    RAppProcess *bridge = pAppPluginConfig->process();
    if (!bridge)
        return;
    // Global screen coordinates at the time of handling, not the position stored in the event,
    // which is relative to the widget.
    const QPoint pos = QCursor::pos();
    slothjson::RCursorPos_t cursor;
    cursor.cursorpos.x = pos.x();
    cursor.cursorpos.y = pos.y();
    std::string data;
    slothjson::dump_to_string(cursor, data);
    const slothjson::RMessage_t msg = Zq::RMessage::RMessageTool::make_msg(
        Zq::RMessage::RMessageTool::make_msg_header("app", "app:mousepressevent", "homepageplugin",
                                                    "app", Zq::RMessage::eMessageSchemaPlain, 1),
        data);
    // The position is serialised twice: first as the message's data, then inside the whole
    // message, because messageReceived carries text.
    std::string text;
    slothjson::dump_to_string(msg, text);
    Q_EMIT bridge->messageReceived(text);
}
