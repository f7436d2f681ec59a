// libFuzzer target over the plug-in host's configuration reply: the
// business's answer to the host's question for the application
// user-interface group, as GuiPluginConfigManager reads it at construction
// (the message process answers with the input), then every switch and name
// the host loads its modules and pages by. A reply that does not read, or
// brings no modules, leaves the shipped defaults' switches exactly; one that
// reads is the group the switches come from.
//
// The same bytes are the link commands the plug-in manager takes the login
// token from (GuiPluginManager::parseLoginToken): the first join, start or
// login command names the token, when its data reads, and nothing else does.

#include "fuzz/support/FuzzScratch.h"
#include "messages/RCmdConfData_t.h"
#include "messages/RCmds_t.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"
#include "programs/main/pluginhost/GuiPluginConfigManager.h"
#include "programs/main/pluginhost/GuiPluginManager.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The message process of the host: the business's answer is the input.
class FedProcess : public RQtProcess
{
public:
    QString reply;
    int asked = 0;
    QString sendMessage(const std::string &) override
    {
        ++asked;
        return reply;
    }
};

class Config : public RPluginConfig
{
public:
    explicit Config(RQtProcess *process)
        : m_process(process)
    {}
    ~Config() override = default;
    RQtProcess *messageProcess() override { return m_process; }
    Zq::RAppBusiness::RRtcAddressBookInterface *addressBookInterface() override { return nullptr; }

private:
    RQtProcess *m_process;
};

// Every decision the host takes from the configuration, in one list.
std::vector<std::string> decisions(GuiPluginConfigManager &m)
{
    std::vector<std::string> d;
    for (bool on :
         {m.loginDllIsLoader(), m.homepageDllIsLoader(), m.CallInDllIsLoader(),
          m.addressBookDllIsLoader(), m.deviceDetectionDllIsLoader(), m.sorveniDllIsLoader(),
          m.invitationDllIsLoader(), m.liveListDllIsLoader(), m.meetingDllIsLoader(),
          m.personalSettingDllIsLoader(), m.recordListDllIsLoader(), m.kestivaDllIsLoader(),
          m.systemSettingDllIsLoader(), m.versionUpdateDllIsLoader(), m.joinMeetingIsLoader(),
          m.startMeetingIsLoader(), m.scheduleMeetingIsLoader(), m.meetingListIsLoader()})
        d.push_back(on ? "1" : "0");
    d.push_back(m.meetingDllDefaultPage());
    d.push_back(m.getModuleFromAppUiGroupConfig("RLogin").name);
    return d;
}

const QString kDefaults = QStringLiteral(QUENLOR_SHIPPED_XML_CONFIG);
std::vector<std::string> *shipped = nullptr;

// The reply of every input goes to the log once per switch: only what the
// host reports as critical is kept, so that a long run's log stays small.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    new QCoreApplication(*argc, *argv);
    qInstallMessageHandler(quiet);
    FedProcess process;
    Config config(&process);
    GuiPluginConfigManager manager(&config, nullptr, kDefaults);
    if (manager.configSource() != QLatin1String("defaults"))
        std::abort(); // the shipped group must read
    shipped = new std::vector<std::string>(decisions(manager));
    return 0;
}

// The login token of link commands, read by a plug-in manager of its own.
void loginToken(const std::string &text)
{
    slothjson::RCmds_t cmds;
    if (!slothjson::load_from_string(text, cmds))
        return;
    FedProcess process;
    Config config(&process);
    const QString folder = QString::fromStdString(fuzzsupport::scratchDir());
    GuiPluginManager manager(nullptr, nullptr, &config, folder,
                             folder + QStringLiteral("/davevo.ini"));
    manager.parseLoginToken(cmds);
    std::string token;
    for (const slothjson::RCmd_t &cmd : cmds.cmds) {
        if (cmd.type != 1 && cmd.type != 2 && cmd.type != 3)
            continue;
        slothjson::RCmdConfData_t conf;
        if (slothjson::load_from_string(cmd.data, conf))
            token = conf.restful.token;
        break;
    }
    if (manager.hasLoginToken() != !token.empty())
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    loginToken(std::string(reinterpret_cast<const char *>(data), size));
    FedProcess process;
    process.reply = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    Config config(&process);
    GuiPluginConfigManager manager(&config, nullptr, kDefaults);
    if (process.asked != 1)
        std::abort();
    const QString source = manager.configSource();
    if (source == QLatin1String("defaults")) {
        // Nothing of a reply that did not serve reaches the host's decisions.
        if (decisions(manager) != *shipped)
            std::abort();
    } else if (source == QLatin1String("business")) {
        // The group the switches come from is the reply's, read again the same.
        if (!manager.parseAppConfigMsg(process.reply.toStdString()))
            std::abort();
        decisions(manager);
    } else {
        std::abort(); // the shipped defaults are there
    }
    return 0;
}
