/*
 * Fetches one configuration group when constructed, first by a synchronous message to the business
 * and otherwise from the shipped files, and answers questions about it from memory.
 * getAppGroupConfig fills m_group and copies its login and home-page modules out; the page
 * switches are then looked up among the home page's children. The meeting page is one level
 * deeper: meetingDllIsLoader copies it into m_meeting, and the sub-page switches and the default
 * page read that copy, so it has to be called before them. A missing module or property reads as
 * switched off.
 */
#include "programs/main/pluginhost/GuiPluginConfigManager.h"

#include "messages/RAppConfigGroupReq_t.h"
#include "messages/RMessage_t.h"
#include "platform/corelib/RConfigDictionary.h"
#include "platform/corelib/RLog.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "programkit/messagetool/RMessageTool.h"
#include "rtcbusiness/shared/components/RRtcAppConfig.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

#include <QCoreApplication>
#include <QDebug>

#include <iostream>

namespace RTopic = Zq::RRtc::RTopic;

namespace DD = Zq::Cadrimo::Config::DD;
namespace Varnost = Zq::Cadrimo::Config::DD::AppUI::Varnost;

// config may be null, as may its message process; the group then comes from the defaults folder.
GuiPluginConfigManager::GuiPluginConfigManager(RPluginConfig *config, QObject *parent,
                                               const QString &defaultsFolder)
    : QObject(parent)
    , m_config(config)
    , m_defaultsFolder(defaultsFolder.isEmpty()
                           ? QString::fromStdString(DD::RConfigDictionary::xmlConfigPth())
                           : defaultsFolder)
{
    if (m_config) {
        m_process = m_config->messageProcess();
        // The signal and slot are matched by their text at run time, so both signatures must stay
        // exactly std::string; a mismatch compiles but leaves the slot unconnected.
        if (m_process)
            connect(m_process, SIGNAL(messageReceived(std::string)), this,
                    SLOT(slot_messageReceived(std::string)));
    }
    // Runs before the constructor returns, so the switches can be asked for as soon as the object
    // exists.
    getAppGroupConfig(DD::AppUI::group_name());
}

GuiPluginConfigManager::~GuiPluginConfigManager() = default;

// Asks for groupName below the user-interface parent group and refreshes m_group, m_source,
// m_login and m_homePage. m_meeting is left alone until meetingDllIsLoader runs again. The
// fallback reads its own fixed group and does not use groupName.
void GuiPluginConfigManager::getAppGroupConfig(const std::string &groupName)
{
    const slothjson::RMessageHeader_t header = Zq::RMessage::RMessageTool::make_msg_header(
        "app", RTopic::kRrazuvodaRappConfigGroupsId, "razuvoda", "app",
        Zq::RMessage::eMessageSchemaPlain, 0);
    slothjson::RAppConfigGroupReq_t body;
    body.parent_name = DD::RConfigDictionary::uiConfigGroupName();
    body.group_name = groupName;
    std::string bodyText;
    slothjson::dump_to_string(body, bodyText);
    std::string request;
    slothjson::dump_to_string(Zq::RMessage::RMessageTool::make_msg(header, bodyText), request);
    qDebug().noquote() << "GuiPluginConfigManager::getAppGroupConfig()---------------------"
                       << QString::fromStdString(request);

    // Stays false when there is no message process, which leads straight to the defaults.
    bool fetched = false;
    if (m_process)
        fetched = parseAppConfigMsg(m_process->sendMessage(request).toStdString());
    // A reply that decodes but holds no modules counts as no answer too, since it would switch
    // everything off.
    if (fetched && !m_group.group.modules.empty()) {
        m_source = QStringLiteral("business");
    } else {
        // Without its configuration the program would pick the demo login and
        // load no page at all, silently: say so, and start from the shipped
        // group instead.
        rtraceLog(4,
                  "GuiPluginConfigManager: no application-UI configuration from the business; "
                  "reading the shipped defaults {0}",
                  m_defaultsFolder.toStdString());
        qWarning().noquote() << "GuiPluginConfigManager: no application-UI configuration from"
                             << "the business; reading" << m_defaultsFolder;
        // When this fails as well, m_source is not changed: after the first call it is still
        // "none".
        if (readDefaults()) {
            m_source = QStringLiteral("defaults");
        } else {
            rtraceLog(4,
                      "GuiPluginConfigManager: the shipped defaults {0} are missing or bad; "
                      "every module is off",
                      m_defaultsFolder.toStdString());
            qCritical().noquote() << "GuiPluginConfigManager: no usable configuration in"
                                  << m_defaultsFolder << "- every module is off";
        }
    }
    // These are copies, so they have to be taken again whenever m_group changes.
    m_login = getModuleFromAppUiGroupConfig(DD::AppUI::RLogin::module_name());
    m_homePage = getModuleFromAppUiGroupConfig(DD::AppUI::Varnost::module_name());
}

bool GuiPluginConfigManager::readDefaults()
{
    // The shipped files, read by the same reader the business uses, so the
    // program and the business never disagree about a module's switch.
    const Zq::RRtc::RRtcAppConfig shipped(m_defaultsFolder.toStdString());
    // The lookup goes down two levels, parent group and then the group inside it, to match the
    // parent_name and group_name sent in the bus request.
    const auto parent = shipped.groups().find(DD::RConfigDictionary::uiConfigGroupName());
    if (parent == shipped.groups().end())
        return false;
    // A group without modules is refused here just as an empty business reply is; m_group is
    // written only after both checks pass.
    const auto group = parent->second.groups.find(DD::AppUI::group_name());
    if (group == parent->second.groups.end() || group->second.modules.empty())
        return false;
    m_group.group = group->second;
    return true;
}

// Decodes two layers: the message envelope, then the group held as JSON text in its data. The
// return value rests on the second step alone, and a failed decode keeps the group stored earlier.
bool GuiPluginConfigManager::parseAppConfigMsg(const std::string &reply)
{
    slothjson::RMessage_t msg;
    slothjson::load_from_string(reply, msg);
    slothjson::RAppConfigGroup_Response_t group;
    if (slothjson::load_from_string(msg.data, group)) {
        qDebug().noquote() << "GuiPluginConfigManager::parseAppConfigMsg decode msg data success!!!"
                           << QString::fromStdString(reply);
        m_group = group;
        return true;
    }
    qDebug().noquote() << "GuiPluginConfigManager::parseAppConfigMsg decode msg data failed!!!"
                       << QString::fromStdString(reply);
    return false;
}

// Searches the top level of the group only. An unknown id gives a default-constructed module,
// whose properties read as empty strings, so callers need no separate check for a missing module.
slothjson::RAppConfigModule_t
GuiPluginConfigManager::getModuleFromAppUiGroupConfig(const std::string &moduleId)
{
    const auto it = m_group.group.modules.find(moduleId);
    if (it == m_group.group.modules.end())
        return slothjson::RAppConfigModule_t();
    // Straight to the console, apart from the Qt log: which top-level
    // modules the configuration held shows even where Qt's output is off.
    std::cout << "GuiPluginConfigManager::getModuleFromAppUiGroupConfig---------moduleId===="
              << moduleId << std::endl;
    return it->second;
}

// Searches the direct children of the stored home page; without a home page there are none, and
// each page reads as off.
slothjson::RAppConfigModule_t
GuiPluginConfigManager::getModuleFromHomePageConfig(const std::string &moduleId)
{
    const auto it = m_homePage.child.find(moduleId);
    return it == m_homePage.child.end() ? slothjson::RAppConfigModule_t() : it->second;
}

// An absent property and one set to empty text both give an empty string, so callers cannot tell
// them apart.
std::string GuiPluginConfigManager::getModuleProp(const slothjson::RAppConfigModule_t &module,
                                                  const std::string &name)
{
    const auto it = module.options.options.find(name);
    return it == module.options.options.end() ? std::string() : it->second;
}

bool GuiPluginConfigManager::subModuleIsLoader(const slothjson::RAppConfigModule_t &parent,
                                               const std::string &childId)
{
    const auto it = parent.child.find(childId);
    if (it == parent.child.end())
        return false;
    // The comparison is exact: "true" switches the child on, while "True", "1" or an empty value
    // leave it off.
    return getModuleProp(it->second, DD::AppUI::RUiModuleProp::enabled()) == "true";
}

namespace {
// Returns the flag it logs, so a switch can be logged and returned in one expression.
bool logFlag(const char *operation, bool flag)
{
    qDebug().nospace() << "GuiPluginConfigManager::" << operation << "()------enabled----" << flag;
    return flag;
}
} // namespace

// Shared path of the plain page switches: find the page below the home page, read its enabled
// property, log the outcome. It looks the page up on each call, so a refreshed m_homePage takes
// effect at once.
bool GuiPluginConfigManager::pageFlag(const char *operation, const std::string &moduleId)
{
    const slothjson::RAppConfigModule_t module = getModuleFromHomePageConfig(moduleId);
    return logFlag(operation, getModuleProp(module, DD::AppUI::RUiModuleProp::enabled()) == "true");
}

// Reads the stored login module, which lies at the top level of the group and not below the home
// page.
bool GuiPluginConfigManager::loginDllIsLoader()
{
    return logFlag("loginDllIsLoader",
                   getModuleProp(m_login, DD::AppUI::RUiModuleProp::enabled()) == "true");
}

// Tells only about the home page itself. The page switches do not consult it, so a page can read
// as on while the home page is off.
bool GuiPluginConfigManager::homepageDllIsLoader()
{
    return logFlag("homepageDllIsLoader",
                   getModuleProp(m_homePage, DD::AppUI::RUiModuleProp::enabled()) == "true");
}

bool GuiPluginConfigManager::CallInDllIsLoader()
{
    return pageFlag("CallInDllIsLoader", Varnost::Mostrel::module_name());
}

bool GuiPluginConfigManager::addressBookDllIsLoader()
{
    return pageFlag("addressBookDllIsLoader", Varnost::Belvord::module_name());
}

bool GuiPluginConfigManager::deviceDetectionDllIsLoader()
{
    return pageFlag("deviceDetectionDllIsLoader", Varnost::Elquint::module_name());
}

bool GuiPluginConfigManager::sorveniDllIsLoader()
{
    return pageFlag("sorveniDllIsLoader", Varnost::RSorveni::module_name());
}

bool GuiPluginConfigManager::invitationDllIsLoader()
{
    return pageFlag("invitationDllIsLoader", Varnost::Zorbani::module_name());
}

bool GuiPluginConfigManager::liveListDllIsLoader()
{
    return pageFlag("liveListDllIsLoader", Varnost::Ulmavin::module_name());
}

// Unlike the other page switches it also stores the page it finds, because the meeting sub-pages
// and the default page are read from there.
bool GuiPluginConfigManager::meetingDllIsLoader()
{
    // Overwritten even when the page is missing; the default module then turns the sub-pages off
    // as well.
    m_meeting = getModuleFromHomePageConfig(Varnost::Pelmark::module_name());
    return logFlag("meetingDllIsLoader",
                   getModuleProp(m_meeting, DD::AppUI::RUiModuleProp::enabled()) == "true");
}

bool GuiPluginConfigManager::personalSettingDllIsLoader()
{
    return pageFlag("personalSettingDllIsLoader", Varnost::RPersonalSetting::module_name());
}

bool GuiPluginConfigManager::recordListDllIsLoader()
{
    return pageFlag("recordListDllIsLoader", Varnost::RRecordList::module_name());
}

bool GuiPluginConfigManager::kestivaDllIsLoader()
{
    return pageFlag("kestivaDllIsLoader", Varnost::Umbrast::module_name());
}

bool GuiPluginConfigManager::systemSettingDllIsLoader()
{
    return pageFlag("systemSettingDllIsLoader", Varnost::RSystemSetting::module_name());
}

bool GuiPluginConfigManager::versionUpdateDllIsLoader()
{
    return pageFlag("versionUpdateDllIsLoader", Varnost::Fanlowe::module_name());
}

// Reads m_meeting, which is still empty before meetingDllIsLoader has run, and then gives false
// whatever the configuration says. The next three switches depend on it in the same way.
bool GuiPluginConfigManager::joinMeetingIsLoader()
{
    return subModuleIsLoader(m_meeting, Varnost::Pelmark::RJoinMeeting::module_name());
}

bool GuiPluginConfigManager::startMeetingIsLoader()
{
    return subModuleIsLoader(m_meeting, Varnost::Pelmark::RStartMeeting::module_name());
}

bool GuiPluginConfigManager::scheduleMeetingIsLoader()
{
    return subModuleIsLoader(m_meeting, Varnost::Pelmark::RScheduleMeeting::module_name());
}

bool GuiPluginConfigManager::meetingListIsLoader()
{
    return subModuleIsLoader(m_meeting, Varnost::Pelmark::PelmarkList::module_name());
}

// The file names are constants and touch no member. The plug-in manager compares them exactly to
// choose which managers a page needs, so their spelling and case must match the names passed to
// it.
QString GuiPluginConfigManager::CallInDllName() const
{
    return QStringLiteral("Mostrel.dll");
}

QString GuiPluginConfigManager::addressBookDllName() const
{
    return QStringLiteral("Belvord.dll");
}

QString GuiPluginConfigManager::deviceDetectionDllName() const
{
    return QStringLiteral("Elquint.dll");
}

QString GuiPluginConfigManager::sorveniDllName() const
{
    return QStringLiteral("sorveni.dll");
}

QString GuiPluginConfigManager::invitationDllName() const
{
    return QStringLiteral("Zorbani.dll");
}

QString GuiPluginConfigManager::liveListDllName() const
{
    return QStringLiteral("Ulmavin.dll");
}

QString GuiPluginConfigManager::meetingDllName() const
{
    return QStringLiteral("Pelmark.dll");
}

QString GuiPluginConfigManager::personalSettingDllName() const
{
    return QStringLiteral("Nulvade.dll");
}

QString GuiPluginConfigManager::kestivaDllName() const
{
    return QStringLiteral("Kestiva.dll");
}

QString GuiPluginConfigManager::systemSettingDllName() const
{
    return QStringLiteral("acquen.dll");
}

QString GuiPluginConfigManager::versionUpdateDllName() const
{
    return QStringLiteral("Fanlowe.dll");
}

// Gives an empty string when the property is missing or when meetingDllIsLoader has not filled
// m_meeting yet.
std::string GuiPluginConfigManager::meetingDllDefaultPage()
{
    const std::string page = getModuleProp(m_meeting, DD::AppUI::PelmarkModuleProp::defaultpage());
    qDebug().noquote() << "GuiPluginConfigManager::meetingDllDefaultPage()------defaultPage----"
                       << QString::fromStdString(page);
    return page;
}

// Does nothing with pushed messages: the configuration changes only through getAppGroupConfig or
// parseAppConfigMsg. The constructor connects to this slot by name, so it has to exist.
void GuiPluginConfigManager::slot_messageReceived(std::string) {}
