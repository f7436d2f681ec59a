/*
 * Probes or kills one process through POSIX signals.
 */
#include "platform/ipc/IpcHelper.h"

#include <csignal>
#include <sys/types.h>

bool IpcHelper::isExistProcess(qint64 pid)
{
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0;
}

void IpcHelper::killProcess(qint64 pid)
{
    // Id 0 would kill the caller's own process group.
    if (pid > 0)
        ::kill(static_cast<pid_t>(pid), SIGKILL);
}
