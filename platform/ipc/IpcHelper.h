#pragma once

#include <QString>

#include "quenloripc_export.h"

// The meeting program's file name, and checks on one process by its id. No
// lookup or kill by name: only the host's own child is ever ended.
class QUENLORIPC_EXPORT IpcHelper
{
public:
    static QString AppExe() { return QStringLiteral("Jolvern"); }
    static bool isExistProcess(qint64 pid);
    static void killProcess(qint64 pid);
};
