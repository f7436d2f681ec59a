/*
 * Builds the process-wide log on top of glog. initLog picks the folder, fixes one file path and
 * points glog at it; writeLog then formats each line itself and passes it on, until shutdownLog
 * flushes and clears the state. The shared state sits behind g_logLock, and g_setUp decides
 * whether a call has any effect, so a second initLog changes nothing and lines written before
 * set-up are dropped.
 */
#include "nativehelpers/orbenti/WGCLog.h"

#include "nativehelpers/orbenti/ZQdir.h"
#include "platform/corelib/RMutex.h"

#include <glog/logging.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace wgccapturemodule {

namespace {

Zq::RMutex g_logLock;
bool g_setUp ZQ_GUARDED_BY(g_logLock) = false;
bool g_ownsGlog ZQ_GUARDED_BY(g_logLock) = false;   // whether this module started glog
std::string g_programName ZQ_GUARDED_BY(g_logLock); // glog keeps the pointer
std::string g_path ZQ_GUARDED_BY(g_logLock);

// Serves both the file name and the lines, for example "2024-01-31_09.05.07". localtime_r fills
// the caller's own tm, which matters because writeLog calls this before it takes the lock.
std::string localTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H.%M.%S", &tm);
    return text;
}

} // namespace

void initLog(const char *name, const char *subFolder)
{
    Zq::RMutexLocker lock(g_logLock);
    if (g_setUp)
        return;
    // A program that runs glog itself keeps its set-up: a second start would end the process.
    if (!google::IsGoogleLoggingInitialized()) {
        g_programName = name;
        google::InitGoogleLogging(g_programName.c_str());
        g_ownsGlog = true;
    }
    std::string folder;
    if (const char *dir = std::getenv("ORBENTI_LOG_DIR"); dir && *dir) {
        folder = dir;
        // createDirectory makes only folders that a slash follows, and the file name is appended
        // directly.
        if (folder.back() != '/')
            folder += '/';
    } else {
        // appDir ends without a slash, so subFolder must start with one: "/opt/app" and "/logs/"
        // give "/opt/app/logs/".
        folder = ZQdir::appDir() + (subFolder && *subFolder ? subFolder : "/logs/");
    }
    ZQdir::createDirectory(folder.c_str());
    FLAGS_logfile_mode = 0644;
    FLAGS_timestamp_in_logfile_name = false;
    FLAGS_log_prefix = false;
    // Every line reaches the file at once, so a capture that ends badly leaves its trace.
    FLAGS_logbuflevel = -1;
    g_path = folder + name + "_" + localTime() + ".log";
    for (google::LogSeverity s : {google::GLOG_INFO, google::GLOG_WARNING, google::GLOG_ERROR}) {
        google::SetLogDestination(s, g_path.c_str());
        // One file, no "WGC.INFO" link beside it.
        google::SetLogSymlink(s, "");
    }
    g_setUp = true;
}

void shutdownLog()
{
    Zq::RMutexLocker lock(g_logLock);
    if (!g_setUp)
        return;
    google::FlushLogFiles(google::GLOG_INFO);
    if (g_ownsGlog)
        google::ShutdownGoogleLogging();
    g_ownsGlog = false;
    g_setUp = false;
    g_path.clear();
}

const char *logFilePath()
{
    Zq::RMutexLocker lock(g_logLock);
    // One copy per thread: the pointer outlives the lock, and holds until the same thread asks
    // again or ends.
    static thread_local std::string copy;
    copy = g_path;
    return copy.c_str();
}

void writeLog(int level, const char *format, ...)
{
    const char *tag = nullptr;
    switch (level) {
    case LogInfo:
        tag = " [INFO] ";
        break;
    case LogWarning:
        tag = " [WARNING] ";
        break;
    case LogError:
        tag = " [ERROR] ";
        break;
    case LogFatal:
        tag = " [FATAL] ";
        break;
    default:
        return;
    }
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::string line = localTime() + tag + text;
    // glog ends the line itself.
    while (!line.empty() && line.back() == '\n')
        line.pop_back();
    Zq::RMutexLocker lock(g_logLock);
    if (!g_setUp)
        return;
    switch (level) {
    case LogInfo:
        LOG(INFO) << line;
        break;
    case LogWarning:
        LOG(WARNING) << line;
        break;
    case LogError:
        LOG(ERROR) << line;
        break;
    default:
        LOG(FATAL) << line;
    }
}

} // namespace wgccapturemodule
