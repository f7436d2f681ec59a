#pragma once

#include "messages/RUserLoginOptions_t.h"
#include "platform/plugincore/OstrevanModuleData.h"
#include "platform/plugincore/RCmdTypes.h"
#include "programs/main/bridge/RAppBusinessFacade.h"
#include "programs/main/shell/RAppPluginObject.h"

#include <QFileSystemWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <memory>
#include <string>

namespace Zq::RAppBusiness {
class RRtcAddressBookInterface;
} // namespace Zq::RAppBusiness
namespace Zq::RRtc {
class RRazUvodaCache;
} // namespace Zq::RRtc

class GuiPluginConfigManager;
class RConfirmBox;
class GuiPluginManager;
class QEvent;
class QTranslator;
class RAppPluginConfig;
class RDaveVOClientTransform;
class RDonquilBusiness;
struct RAccountInfo;
class RAppProcess;
class RDaveVOClient;
class ZQLoginConfig;

// The main program's controller, created once by main. Its constructor wires
// the program together: the plug-in configuration with the bridge, the
// meeting client, the plug-in configuration manager and the plug-in host,
// the loader thread; then it loads the login module, whose window is the
// first thing a user sees. A login that succeeds brings up the home frame
// and its pages; a quit from the home frame takes them down again.
class MainManager : public QObject, public RAppJoinStateSource
{
    Q_OBJECT
public:
    // Where the plug-ins and the shipped configuration are read from; empty
    // texts mean the program's own folder. Only for tests, before the first
    // getInstance.
    struct Folders
    {
        QString pluginFolder;
        QString configDefaultsFolder;
        QString iniFile;
        // The application business to attach (a recording one in tests).
        RAppBusinessFacade *business = nullptr;
    };
    static void setFoldersForTest(const Folders &folders);

    // The singleton, created with parent on the first call.
    static MainManager *getInstance(QObject *parent = nullptr);
    ~MainManager() override;

    void cmdmMnage(slothjson::RCmds_t cmds, bool is706Cmd);
    void cmdmMnage_V2(slothjson::RCmds_t cmds, bool is706Cmd);
    void cmd_login_V2(const std::string &data, bool is706Cmd);
    void cmd_enterMeet(const std::string &data, bool is706Cmd);
    // Performs the pending join or start; true when one was pending.
    bool cmdEnterMeet();

    // The application state as the plug-ins know it (0 nothing shown,
    // 1 login window, 2 home page, 3 in a meeting).
    int getAppState();
    void setAppState(int state);
    void resetCmdState();
    void syncCmdJoinMeeting(bool withData);
    void showLinkTip(const QString &text);
    // Hands a command login to the business; false when it is refused.
    bool loginHomepage(const slothjson::RCmdLoginData_t &data);
    bool sendMessage_cmdLoadDllJoinMeeting_V2(const slothjson::RCmdLoginData_t &data);
    slothjson::RUserLoginOptions_t getUserLoginOptions();
    // The login options a login module's result stands for: its own fields, overwritten by the
    // "data" object of its reply text where that names them.
    static slothjson::RUserLoginOptions_t toLoginOptions(const OstrevanModuleData &data);
    static bool isUtf8(const char *text);
    // "Server/Address" of config/zqloginconfig.ini, or the built-in default.
    static QString getServerAddress();
    // "/User/Version" of the same file, empty when absent.
    static QString getClientVersion();
    // The system the program runs on, as the meeting client hands it to the
    // service: {"termType", "sysName", "sysVersion"} in indented JSON.
    static QString getSystemInfo();
    // The same from its parts: a build number above 21999 turns every "10"
    // of the product name into "11", a display version goes before the
    // kernel version.
    static QString systemInfoText(QString productName, int buildNumber,
                                  const QString &displayVersion, const QString &kernelVersion);

    // For tests: the last tip shown, the join state.
    QString lastTip() const { return m_lastTip; }
    int cmdJoinMeetState() const { return _iCmdJoinMeetState; }
    RConfirmBox *jumpConfirm() const { return _tokenLinkTipWidget; }
    RConfirmBox *linkTip() const { return _LinkTipWidget; }

    const slothjson::RCmds_t &currentCmds() const { return m_cmds; }
    bool is706Cmd() const { return m_bIs706Cmd; }

    bool isCmdJoinMeeting() const override { return m_bCmdHasToken; }
    bool isLinkJoinMeeting() const override { return m_bIsLink; }

    void loadHomePage(bool bLogin);
    void loadPlugins();
    void unloadPlugins();
    void setNeedShowHomepage(bool needShow);
    // Takes the home frame, the pages and the login module down and asks for
    // the end of the event loop (signal_quitApp).
    void quitApp();
    // A second start without arguments: the window the user works in (the
    // home window once logged in, the login window before) comes back from
    // the tray, a minimised state or behind others, to the front.
    void bringToFront();

    // For tests and the start-up benchmark.
    GuiPluginManager *pluginManager() const { return pGuiPluginManager; }
    GuiPluginConfigManager *pluginConfigManager() const { return m_pGuiPluginConfigManager; }
    RAppProcess *process() const;
    bool homeLoaded() const { return _bLoad; }
    bool pluginsLoading() const { return m_pluginThread.isRunning(); }
    // The program's own texts: Chinese or English by the configured language,
    // from translations/main.<language>.qm beside the program.
    bool isChineseLanguage() const;
    bool loadTranslator();
    QString translationFile() const { return m_translationFile; }

Q_SIGNALS:
    // Every page plug-in of the last loadPlugins pass is in place.
    void signal_homePluginsLoaded();
    // The quit path has taken the modules down: the program ends its event
    // loop (main connects it to the application's quit).
    void signal_quitApp();

public Q_SLOTS:
    // config/davevo.ini changed: the trace level follows "/RLoggerLevel/level".
    void slot_onFileChanged(QString path);
    void slot_messageReceived(std::string message);
    void slot_mouseKeyEvent(QObject *receiver, QEvent *event);
    void slot_loadPluginFinished();
    void slot_loginInitFinished(bool bSuc, const std::string &data);
    void slot_tokenLeaveMeeting(const std::string &info, bool bShowTip);
    void slot_loginFinishedFromExternal(bool bSuc, const OstrevanModuleData &data);
    void slot_okButtonClicked_confirmBox();
    void slot_cancleButtonClicked_confirmBox();
    void slot_closeClicked_confirmBox();

private Q_SLOTS:
    void slot_pluginLibraryLoaded(QString fileName);

private:
    explicit MainManager(QObject *parent);
    void initLoginConfig();
    void watchUiConfig();
    void loginWindowReset();
    void cmd_login_fromHomepage(const slothjson::RCmdLoginData_t &data, bool isSameDomain,
                                bool bSameAccout);
    void cmd_login_fromLoginWindow(const slothjson::RCmdLoginData_t &data, bool isSameDomain);
    void cmd_login_fromNotStarted(const slothjson::RCmdLoginData_t &data);
    // A command's account and password log in as the login window logs in
    // with what is typed into it; false when the business refused at once.
    bool loginWithPassword(const slothjson::RCmdLoginData_t &data);
    void cmd_enterMeet_fromHome(const slothjson::RCmdConfData_t &conf, bool isSameDomain,
                                bool bSameAccout);
    void cmd_enterMeet_fromLogin(const slothjson::RCmdConfData_t &conf, bool isSameDomain);
    void cmd_enterMeet_jump(const slothjson::RCmdConfData_t &conf, bool isSameDomain,
                            bool bSameAccout);
    void showJumpConfirm();
    // What the meeting client's account record takes besides the login
    // itself: the client version, the system and the login reply's flags.
    void fillFromBusiness(RAccountInfo &account) const;
    // The application business's cache; null without the business.
    Zq::RRtc::RRazUvodaCache *businessCache() const;
    // Whether the command list holds a command of either type.
    bool hasCmdOfType(int first, int second) const;
    bool sameDomain(const std::string &domain, const std::string &rawData);
    bool sameAccount(const std::string &token, const std::string &account,
                     const std::string &password, const std::string &suid);
    // A request to the application business; false without one.
    bool sendToBusiness(const char *sign, const char *endpoint, const char *to, const char *from,
                        int action, const std::string &data, std::string *reply = nullptr);
    void syncCmdsToBusiness();
    void showJoinFailure();
    QString loginModuleFile();
    void stopLoaderThread();

    QThread m_pluginThread;
    QFileSystemWatcher m_configWatcher;
    ZQLoginConfig *m_pLoginConfig = nullptr;
    std::unique_ptr<RAppPluginObject> m_pluginObject;
    QList<RPluginEntry> m_pluginList;
    RAppPluginConfig *pAppPluginConfig = nullptr;
    GuiPluginManager *pGuiPluginManager = nullptr;
    GuiPluginConfigManager *m_pGuiPluginConfigManager = nullptr;
    RDaveVOClient *m_pDavevoClient = nullptr;
    std::unique_ptr<RDaveVOClientTransform> m_clientTransform;
    // The application business the program made itself (none in tests).
    std::unique_ptr<RDonquilBusiness> m_ownBusiness;
    // The address book the plug-ins read (departments, members); made over the
    // business's master control, handed out by the plug-in configuration.
    std::unique_ptr<Zq::RAppBusiness::RRtcAddressBookInterface> m_addressBook;
    RAppBusinessFacade *m_pRtcInterface = nullptr;
    slothjson::RCmds_t m_cmds;
    bool m_bIs706Cmd = false;
    bool _bLogin = false;
    bool m_bNeedUpdateModule = false;
    bool _bLoad = false;
    bool m_bCmdHasToken = false;
    bool m_bIsLink = false;
    // The pending login command was already handed to the business by this
    // manager (with its token or its account and password), so the login
    // module's start has nothing of it left to report.
    bool m_cmdLoginHandedOver = false;
    std::string m_strToken;
    bool m_bNeedShowHomepage = true;
    int _iCmdJoinMeetState = 0;
    int m_iCmdAppState = 0;
    std::string m_strSuid;
    std::string m_strServerAddr;
    RConfirmBox *_tokenLinkTipWidget = nullptr;
    RConfirmBox *_LinkTipWidget = nullptr;
    QString m_lastTip;
    QTranslator *m_translator = nullptr;
    bool m_bIsChinese = false;
    QString m_translationFile;
};
