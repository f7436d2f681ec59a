/*
 * Keeps frames on a private copy of the original standard output, while descriptor 1 is pointed at
 * standard error so that ordinary prints stay out of the frames. The first call that needs the
 * copy makes it, and later calls reuse it under g_outMutex. SIGPIPE is ignored first, so a closed
 * reader makes a write fail instead of ending the process.
 */
#include "meetingui/ipc/StdInOutHelper.h"

#include "platform/corelib/RMutex.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <mutex>
#include <unistd.h>

namespace {

Zq::RMutex g_outMutex;
int g_frameFd ZQ_GUARDED_BY(g_outMutex) = -1;

int detachLocked() ZQ_REQUIRES(g_outMutex)
{
    if (g_frameFd >= 0)
        return g_frameFd;
    // Text still buffered belongs to the old output; unflushed, it would come out on standard
    // error after the switch.
    std::cout.flush();
    std::fflush(stdout);
    // The copy gets a number of 3 or more, clear of the standard descriptors, and is closed on
    // exec.
    const int copy = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (copy < 0)
        return -1;
    g_frameFd = copy;
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return g_frameFd;
}

} // namespace

void StdInOutHelper::ignoreSigPipe()
{
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

void StdInOutHelper::setStdOutEnable(bool enable)
{
    ignoreSigPipe();
    Zq::RMutexLocker lock(g_outMutex);
    if (!enable) {
        detachLocked();
        return;
    }
    if (g_frameFd >= 0) {
        std::fflush(stdout);
        dup2(g_frameFd, STDOUT_FILENO);
    }
}

int StdInOutHelper::frameFd()
{
    ignoreSigPipe();
    Zq::RMutexLocker lock(g_outMutex);
    return detachLocked();
}

bool StdInOutHelper::writeFrame(const char *data, long size)
{
    ignoreSigPipe();
    Zq::RMutexLocker lock(g_outMutex);
    const int fd = detachLocked();
    if (fd < 0)
        return false;
    long done = 0;
    // write() may take only part: if 4 of 10 bytes go out, the next round sends 6 from data + 4.
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, static_cast<size_t>(size - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += n;
    }
    return true;
}
