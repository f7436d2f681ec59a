/*
 * Finds the application folder, from the environment or the running executable, and holds the log
 * folder behind a mutex; exceptions never leave these calls, and a failed getter answers an empty
 * string.
 */
#include "platform/corelib/RApp.h"
#include "platform/corelib/RMutex.h"

#include <cstdlib>
#include <limits.h>
#include <unistd.h>

namespace Zq {

namespace {

RMutex g_mutex;
std::string g_logDir ZQ_GUARDED_BY(g_mutex);

std::string withoutTrailingSeparator(std::string dir)
{
    // The size test keeps the root: "/opt/app//" becomes "/opt/app", while "/" stays.
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

std::string executableDir()
{
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return std::string();
    // readlink writes no terminating zero, so the length comes from its result.
    std::string path(buf, static_cast<size_t>(n));
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    // "/opt/app/tool" gives "/opt/app"; for "/tool" the slash is at 0 and the root is returned.
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

} // namespace

std::string RApp::appDir()
{
    try {
        // Read on each call, unlike the executable's folder, which is worked out once and kept.
        const char *over = std::getenv(appDirEnvName());
        if (over && *over)
            return withoutTrailingSeparator(over);
        static const std::string dir = executableDir();
        return dir;
    } catch (...) {
        return std::string();
    }
}

void RApp::setLogDirEx(const std::string &folder)
{
    try {
        RMutexLocker lock(g_mutex);
        g_logDir = folder;
    } catch (...) {
    }
}

std::string RApp::logDirEx()
{
    try {
        RMutexLocker lock(g_mutex);
        return g_logDir;
    } catch (...) {
        return std::string();
    }
}

} // namespace Zq
