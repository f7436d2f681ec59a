#pragma once

#include "platform/plugincore/RCmdTypes.h"

#include <QObject>

class QEvent;

// The main program's controller, created once by main. For now it receives
// the parsed commands of this start and of every later start, and the
// application's mouse presses; the start-up steps, command handling and quit
// path are built on top of it.
class MainManager : public QObject
{
    Q_OBJECT
public:
    // The singleton, created with parent on the first call.
    static MainManager *getInstance(QObject *parent = nullptr);
    ~MainManager() override;

    void cmdmMnage(slothjson::RCmds_t cmds, bool is706Cmd);

    const slothjson::RCmds_t &currentCmds() const { return m_cmds; }
    bool is706Cmd() const { return m_bIs706Cmd; }

public Q_SLOTS:
    void slot_mouseKeyEvent(QObject *receiver, QEvent *event);

private:
    explicit MainManager(QObject *parent);
    void resetCmdState();

    slothjson::RCmds_t m_cmds;
    bool m_bIs706Cmd = false;
};
