#pragma once

#include "app/bridge/RAppBusinessFacade.h"
#include "app/shell/RAppPluginObject.h"
#include "platform/plugincore/OstrevanModuleData.h"
#include "platform/plugincore/RCmdTypes.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <memory>
#include <string>

class GuiPluginConfigManager;
class GuiPluginManager;
class QEvent;
class RAppPluginConfig;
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
        QString configDefaultsFile;
        QString iniFile;
    };
    static void setFoldersForTest(const Folders &folders);

    // The singleton, created with parent on the first call.
    static MainManager *getInstance(QObject *parent = nullptr);
    ~MainManager() override;

    void cmdmMnage(slothjson::RCmds_t cmds, bool is706Cmd);

    const slothjson::RCmds_t &currentCmds() const { return m_cmds; }
    bool is706Cmd() const { return m_bIs706Cmd; }

    bool isCmdJoinMeeting() const override { return m_bCmdHasToken; }
    bool isLinkJoinMeeting() const override { return m_bIsLink; }

    void loadHomePage(bool bLogin);
    void loadPlugins();
    void unloadPlugins();
    void setNeedShowHomepage(bool needShow);
    // Takes the home frame, the pages and the login module down and ends
    // the event loop.
    void quitApp();

    // For tests and the start-up benchmark.
    GuiPluginManager *pluginManager() const { return pGuiPluginManager; }
    GuiPluginConfigManager *pluginConfigManager() const { return m_pGuiPluginConfigManager; }
    RAppProcess *process() const;
    bool homeLoaded() const { return _bLoad; }
    bool pluginsLoading() const { return m_pluginThread.isRunning(); }

Q_SIGNALS:
    // Every page plug-in of the last loadPlugins pass is in place.
    void signal_homePluginsLoaded();

public Q_SLOTS:
    void slot_messageReceived(std::string message);
    void slot_mouseKeyEvent(QObject *receiver, QEvent *event);
    void slot_loadPluginFinished();
    void slot_loginInitFinished(bool bSuc, const std::string &data);
    void slot_tokenLeaveMeeting(const std::string &info, bool bShowTip);
    void slot_loginFinishedFromExternal(bool bSuc, const OstrevanModuleData &data);

private Q_SLOTS:
    void slot_pluginLibraryLoaded(QString fileName);

private:
    explicit MainManager(QObject *parent);
    void resetCmdState();
    void initLoginConfig();
    QString loginModuleFile();
    void stopLoaderThread();

    QThread m_pluginThread;
    ZQLoginConfig *m_pLoginConfig = nullptr;
    std::unique_ptr<RAppPluginObject> m_pluginObject;
    QList<RPluginEntry> m_pluginList;
    RAppPluginConfig *pAppPluginConfig = nullptr;
    GuiPluginManager *pGuiPluginManager = nullptr;
    GuiPluginConfigManager *m_pGuiPluginConfigManager = nullptr;
    RDaveVOClient *m_pDavevoClient = nullptr;
    RAppBusinessFacade *m_pRtcInterface = nullptr;
    slothjson::RCmds_t m_cmds;
    bool m_bIs706Cmd = false;
    bool _bLogin = false;
    bool m_bNeedUpdateModule = false;
    bool _bLoad = false;
    bool m_bCmdHasToken = false;
    bool m_bIsLink = false;
    std::string m_strToken;
    bool m_bNeedShowHomepage = true;
};
