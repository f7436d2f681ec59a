#pragma once

#include "platform/plugincore/RCmdTypes.h"
#include "platform/plugincore/RPluginConfig.h"
#include "platform/plugincore/RQtProcess.h"

#include <QFile>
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

// A meeting program for the meeting client at `path` (a real child): it
// reads the host's frames and answers each join or start with the next of
// `answers`, each "enter <room>" (the meeting entered: it stays in it),
// "enter-crash <room>" (entered, then it crashes: SIGSEGV) or "refuse".
// The answers not yet given are kept beside it, so a program started again
// after a crash goes on with the next.
inline bool writeMeetingProgram(const QString &path, const std::vector<std::string> &answers)
{
    QFile list(path + QStringLiteral(".answers"));
    if (!list.open(QIODevice::WriteOnly))
        return false;
    for (const std::string &a : answers)
        list.write((a + "\n").c_str());
    list.close();
    const QByteArray script = R"(#!/usr/bin/env python3
import json, os, signal, sys
store = sys.argv[0] + '.answers'
buf = b''
while True:
    chunk = os.read(0, 65536)
    if not chunk:
        break
    buf += chunk
    while True:
        s = buf.find(b'<zqipcmessage>')
        e = buf.find(b'</zqipcmessage>')
        if s < 0 or e < 0:
            break
        body, buf = buf[s + 14:e], buf[e + 15:]
        try:
            kind = json.loads(body).get('type')
        except ValueError:
            kind = None
        answers = open(store).read().splitlines()
        if kind not in ('joinMeeting', 'startMeeting') or not answers:
            continue
        answer = answers.pop(0).split()
        open(store, 'w').write(''.join(a + '\n' for a in answers))
        if answer[0] == 'refuse':
            content = '"bSuccess":false,"iErrorCode":3,"strErrorReason":"refused"'
        else:
            content = '"bSuccess":true,"roomId":"' + answer[1] + '"'
        reply = '{"type":"joinMeetingCallback","content":{' + content + '}}'
        os.write(1, b'<zqipcmessage>' + reply.encode() + b'</zqipcmessage>\n')
        if answer[0] == 'enter-crash':
            os.kill(os.getpid(), signal.SIGSEGV)
)";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(script);
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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
