#pragma once

#include "platform/plugincore/RCmdTypes.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <ostream>
#include <string>
#include <vector>

// Readable QString values in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace hosttest {

inline QString pluginDir()
{
    return QStringLiteral(QUENLOR_TEST_PLUGIN_DIR);
}

// One command of `type` with its `data`, as a second start hands it over.
inline slothjson::RCmds_t commands(int type, const std::string &data)
{
    slothjson::RCmds_t cmds;
    slothjson::RCmd_t cmd;
    cmd.type = type;
    cmd.data = data;
    cmds.cmds.push_back(cmd);
    return cmds;
}

// The calls a test module or page recorded.
inline QStringList calls(const QObject *object)
{
    return object ? object->property("calls").toStringList() : QStringList();
}

// A message process that answers every request with a fixed reply and
// records what it was sent.
class FakeProcess : public RQtProcess
{
public:
    QString reply;
    std::vector<std::string> sent;
    QString sendMessage(const std::string &message) override
    {
        sent.push_back(message);
        return reply;
    }
};

class FakeConfig : public RPluginConfig
{
public:
    explicit FakeConfig(RQtProcess *process)
        : m_process(process)
    {}
    ~FakeConfig() override = default;
    RQtProcess *messageProcess() override { return m_process; }
    Zq::RAppBusiness::RRtcAddressBookInterface *addressBookInterface() override { return nullptr; }

private:
    RQtProcess *m_process;
};

} // namespace hosttest
