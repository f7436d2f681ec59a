#pragma once

#include "messages/RAppConfigGroup_Response_t.h"
#include "messages/RAppConfigModule_t.h"

#include <QObject>
#include <QString>

#include <string>

class RPluginConfig;
class RQtProcess;

// The main program's read-only view of the application user-interface
// configuration: which modules and page plug-ins are enabled, their file
// names and the meeting page's first page. The group is asked for once, at
// construction, over the bus; when the business gives no usable answer the
// shipped default group is read instead (and the failure is logged as an
// error), so a start without the business still shows the login window.
// GUI thread only, except the file-name operations.
class GuiPluginConfigManager : public QObject
{
    Q_OBJECT
public:
    // defaultsFolder: the shipped XML configuration folder (its "ui"
    // sub-folder holds the group); empty means the configuration folder of
    // the program (config/xml beside it).
    explicit GuiPluginConfigManager(RPluginConfig *config, QObject *parent = nullptr,
                                    const QString &defaultsFolder = QString());
    ~GuiPluginConfigManager() override;

    void getAppGroupConfig(const std::string &groupName);
    // True when the reply decoded and its group was stored.
    bool parseAppConfigMsg(const std::string &reply);
    slothjson::RAppConfigModule_t getModuleFromAppUiGroupConfig(const std::string &moduleId);

    // Where the group came from: "business", "defaults" or "none".
    QString configSource() const { return m_source; }

    bool loginDllIsLoader();
    bool homepageDllIsLoader();
    bool CallInDllIsLoader();
    bool addressBookDllIsLoader();
    bool deviceDetectionDllIsLoader();
    bool sorveniDllIsLoader();
    bool invitationDllIsLoader();
    bool liveListDllIsLoader();
    bool meetingDllIsLoader();
    bool personalSettingDllIsLoader();
    bool recordListDllIsLoader();
    bool kestivaDllIsLoader();
    bool systemSettingDllIsLoader();
    bool versionUpdateDllIsLoader();
    bool joinMeetingIsLoader();
    bool startMeetingIsLoader();
    bool scheduleMeetingIsLoader();
    bool meetingListIsLoader();

    QString CallInDllName() const;
    QString addressBookDllName() const;
    QString deviceDetectionDllName() const;
    QString sorveniDllName() const;
    QString invitationDllName() const;
    QString liveListDllName() const;
    QString meetingDllName() const;
    QString personalSettingDllName() const;
    QString kestivaDllName() const;
    QString systemSettingDllName() const;
    QString versionUpdateDllName() const;

    std::string meetingDllDefaultPage();

public Q_SLOTS:
    void slot_messageReceived(std::string msg);

private:
    slothjson::RAppConfigModule_t getModuleFromHomePageConfig(const std::string &moduleId);
    static std::string getModuleProp(const slothjson::RAppConfigModule_t &module,
                                     const std::string &name);
    static bool subModuleIsLoader(const slothjson::RAppConfigModule_t &parent,
                                  const std::string &childId);
    bool pageFlag(const char *operation, const std::string &moduleId);
    bool readDefaults();

    RPluginConfig *m_config = nullptr;
    RQtProcess *m_process = nullptr;
    QString m_defaultsFolder;
    QString m_source = QStringLiteral("none");
    slothjson::RAppConfigGroup_Response_t m_group;
    slothjson::RAppConfigModule_t m_login;
    slothjson::RAppConfigModule_t m_homePage;
    slothjson::RAppConfigModule_t m_meeting;
};
