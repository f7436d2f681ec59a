#include "app/shell/MainManager.h"

#include "app/shell/LogRedaction.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RSecretMask.h"

#include <QDebug>

namespace {
MainManager *g_instance = nullptr;
}

MainManager::MainManager(QObject *parent)
    : QObject(parent)
{}

MainManager::~MainManager()
{
    if (g_instance == this)
        g_instance = nullptr;
}

MainManager *MainManager::getInstance(QObject *parent)
{
    if (!g_instance)
        g_instance = new MainManager(parent);
    return g_instance;
}

void MainManager::cmdmMnage(slothjson::RCmds_t cmds, bool is706Cmd)
{
    const int firstType = cmds.cmds.empty() ? 0 : cmds.cmds.front().type;
    rtraceLog(2, "MainManager::cmdmMnage begin cmd.size:{0}, is706Cmd: {1} type{2}",
              cmds.cmds.size(), is706Cmd, firstType);
    qDebug().noquote() << "MainManager::cmdmMnage begin cmd.size:" << cmds.cmds.size();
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
    for (const slothjson::RCmd_t &cmd : m_cmds.cmds) {
        if (cmd.type == 0) {
            resetCmdState();
            break;
        }
    }
}

void MainManager::resetCmdState()
{
    m_cmds = slothjson::RCmds_t();
}

void MainManager::slot_mouseKeyEvent(QObject *, QEvent *) {}
