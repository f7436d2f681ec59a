#pragma once

#include "platform/plugincore/OstrevanModuleData.h"
#include "platform/plugincore/RCmdTypes.h"
#include "platform/plugincore/RModuleInterface.h"

#include <QString>
#include <QWidget>

#include <string>

#include "cadrimo_export.h"

class VarnostPlugin;

// The login module's base (sign "rloginModule"; the demo login module answers
// "LoginDemoWindow"). The module object is a parentless QWidget; the host
// reaches it through these operations on the GUI thread only.
class CADRIMO_EXPORT OstrevanModuleInterface : public QWidget, public RModuleInterface
{
    Q_OBJECT
public:
    explicit OstrevanModuleInterface(QWidget *parent = nullptr);
    ~OstrevanModuleInterface() override;

    // 1: the command line's login token; 0: a message to show (often empty)
    // before the login window comes back; 2 and 3: command-line data texts.
    virtual void setLoginInfo(int type, QString info) = 0;
    virtual void showLogin() = 0;
    virtual void hideLogin() = 0;
    virtual bool isLogined() = 0;
    // The raw data of a command-line command.
    virtual bool isSameDomain(std::string cmdData) = 0;
    virtual bool isSameAccount(std::string account, std::string password, std::string suid) = 0;
    virtual bool isSameToken(std::string token) = 0;
    virtual void setCmdLoginData(slothjson::RCmdLoginData_t data) = 0;
    // The index of the screen the login window is on.
    virtual int currentScreen() = 0;
    virtual QString switchDomain(QString server, QString text1, QString text2) = 0;
    // Reserved; nothing calls it. The base does nothing.
    virtual void reservedValues(int v1, int v2, int v3, int v4, int v5);
    // A global plug-in (the version-update plug-in) for the login window.
    virtual void addGlobalPlugin(VarnostPlugin *plugin) = 0;

Q_SIGNALS:
    // Start-up finished: false makes the shell reset and show the login
    // window. msg is command data JSON (RCmdLoginData_t or RCmdConfData_t) or
    // empty.
    void initFinished(bool bSuc, std::string msg);
    // A login finished (relayed by the host for the demo module only).
    void loginFinished(bool bSuc, OstrevanModuleData data);
};
