#pragma once

#include "platform/plugincore/OstrevanModuleInterface.h"
#include "platform/plugincore/RCmdTypes.h"
#include "platform/plugincore/VarnostModule.h"
#include "programs/main/bridge/RAppProcess.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <string>

class GuiPluginConfigManager;
class RDaveVOClient;
class RModuleInterface;
class RAppConfigMgrBusiness;
class RDavevoBusiness;
class RAppSettingMgrBusiness;
class RAppRestfulMgrBusiness;
class RAppMeetingMgrBusiness;
class UmbrastBusiness;
class RPluginConfig;
class VarnostPlugin;

namespace Zq {
namespace RRtc {
class RRtcMasterControl;
} // namespace RRtc
} // namespace Zq

// The main program's plug-in host: loads the login module, the home frame and
// the page plug-ins from the program's own folder (by exact path, through the
// one file-name mapping), hands each the plug-in configuration, files the
// pages with the home frame and forwards the shell's commands to them.
//
// Every operation runs on the GUI thread, where Qt wants widgets created and
// used. The one exception is preloadLibrary, which only maps a library into
// the process and may run on the loader thread, so the slow part of a load
// stays off the GUI thread.
class GuiPluginManager : public QObject
{
    Q_OBJECT
public:
    // pluginFolder: where plug-ins load from; iniFile: the program settings
    // the configuration manager keeps the close-to-tray choice in. Empty
    // means the program's own folder and config/davevo.ini there (tests name
    // their own).
    GuiPluginManager(Zq::RRtc::RRtcMasterControl *masterControl,
                     GuiPluginConfigManager *configManager, RPluginConfig *config,
                     const QString &pluginFolder = QString(), const QString &iniFile = QString());
    ~GuiPluginManager() override;

    QString pluginFolder() const { return m_pluginFolder; }

    void setDaveVOClient(RDaveVOClient *client);
    void parseLoginToken(const slothjson::RCmds_t &cmds);

    bool loadGlobalPlugin(const QString &fileName);
    bool loadModule(const QString &fileName);
    // Maps the library of a page plug-in into the process; any thread.
    bool preloadLibrary(const QString &fileName) const;
    bool loadPlugin(const QString &fileName);
    bool unloadModule(const QString &fileName);
    void unloadPlugin(const QString &fileName);
    void unloadGlobalPlugin(const QString &fileName);
    // Destroys now every window the plug-ins made, loaded or unloaded before
    // (the pages, the home frame, the login window), and the plug-in objects
    // through their libraries: for the program's end, before what they point
    // at (the plug-in configuration, the address book) goes. Waits for no
    // event loop.
    void destroyWindows();
    // The plug-in loadGlobalPlugin made from that file, or null.
    VarnostPlugin *globalPlugin(const QString &fileName) const;

    // Login module commands; the neutral answer without a login module.
    void setLoginInfo(int type, const QString &info);
    void setLoginVisible(bool visible, bool activate);
    bool isLogined();
    bool isSameDomain(const std::string &cmdData);
    bool isSameAccount(const std::string &account, const std::string &password,
                       const std::string &suid);
    bool isSameToken(const std::string &token);
    void setCmdLoginData(const slothjson::RCmdLoginData_t &data);
    QString switchDomain(const QString &server, const QString &text1, const QString &text2);

    // Home frame commands; nothing without a home frame.
    void showHomeWindow();
    void hideHomeWindow();
    bool homeWindowIsVisible();
    void setHomePageNeedShow(bool needShow);
    void setPluginLoadedInfo(const std::string &info);
    void loadHomePlugins(int value);
    void updateHomeModule();

    void setActivePlugin(const QString &fileName, bool showNormal);
    void joinMeet(const slothjson::RCmdConfData_t &data);
    void startMeet(const slothjson::RCmdConfData_t &data);

    // For the shell and tests.
    OstrevanModuleInterface *loginModule() const { return m_loginModule; }
    VarnostModule *homeFrame() const { return m_homeFrame; }
    VarnostPlugin *plugin(const QString &name) const { return m_plugins.value(name); }
    QString loadedPluginName(const QString &fileName) const
    {
        return m_loadedFiles.value(fileName);
    }
    bool hasLoginToken() const { return !m_loginToken.isEmpty(); }
    Zq::RRtc::RRtcMasterControl *masterControl() const { return m_masterControl; }
    RDavevoBusiness *davevoBusiness() const { return m_davevoBusiness; }
    RAppSettingMgrBusiness *settingBusiness() const { return m_settingBusiness; }
    RAppMeetingMgrBusiness *meetingBusiness() const { return m_meetingBusiness; }
    UmbrastBusiness *sharingBusiness() const { return m_sharingBusiness; }

Q_SIGNALS:
    void signal_loginInitFinished(bool bSuc, std::string msg);
    void signal_loginFinishedFromExternal(bool bSuc, OstrevanModuleData msg);

public Q_SLOTS:
    void slot_messageReceived(std::string msg);
    void slot_pluginInitFinished(std::string sign);

private:
    QString libraryPath(const QString &fileName) const;
    bool addToHomeFrame(const QString &fileName, VarnostPlugin *plugin);
    // A filed page by its label (the table's key) or by its id.
    VarnostPlugin *filedPlugin(const QString &labelOrId) const;
    void registerPageManagers(const QString &fileName);
    void rememberFactory(QObject *root);

    Zq::RRtc::RRtcMasterControl *m_masterControl = nullptr;
    RPluginConfig *m_config = nullptr;
    GuiPluginConfigManager *m_configManager = nullptr;
    RDaveVOClient *m_daveVOClient = nullptr;
    // Read from the loader thread too.
    const QString m_pluginFolder;
    QMap<QString, RModuleInterface *> m_modules;
    QMap<QString, VarnostPlugin *> m_plugins;
    QMap<QString, QString> m_loadedFiles;
    QMap<QString, VarnostPlugin *> m_globalPlugins;
    // The modules are widgets their libraries made; a guard so a module
    // deleted elsewhere is seen as gone.
    QPointer<OstrevanModuleInterface> m_loginModule;
    QPointer<VarnostModule> m_homeFrame;
    QString m_loginToken;
    // The bridge behind the configuration's message process, if it is one;
    // guarded, as the bridge may go first at the end.
    QPointer<RAppProcess> m_bridge;
    // Owned; registered with the bridge while the host lives.
    RAppConfigMgrBusiness *m_configBusiness = nullptr;
    RAppRestfulMgrBusiness *m_restfulBusiness = nullptr;
    RDavevoBusiness *m_davevoBusiness = nullptr;
    RAppSettingMgrBusiness *m_settingBusiness = nullptr;
    RAppMeetingMgrBusiness *m_meetingBusiness = nullptr;
    UmbrastBusiness *m_sharingBusiness = nullptr;
    const QString m_iniFile;
    // Page files whose managers were made: once each, whatever the loads do.
    QSet<QString> m_managedFiles;
    // Managers a later one replaced in the bridge; kept until the host goes.
    QList<QObject *> m_replaced;
    // Every plug-in object a library handed out, for destroyWindows; the
    // libraries own them.
    QList<QPointer<VarnostPlugin>> m_madePlugins;
    // The libraries' factories of those objects, which destroy them.
    QList<QPointer<QObject>> m_factories;
};
