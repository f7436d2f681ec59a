#pragma once

// The module log: one file through glog for the whole process, "<folder><name>_<local time
// %Y-%m-%d_%H.%M.%S>.log", lines "<local time> [INFO] <text>". The folder is the program's
// folder followed by the sub-folder, or $ORBENTI_LOG_DIR when that is set.
namespace wgccapturemodule {

enum LogLevel { LogInfo = 1, LogWarning = 2, LogError = 3, LogFatal = 4 };

void initLog(const char *name, const char *subFolder);
void shutdownLog();
// printf-style, at most 255 characters; nothing while the log is not set up.
void writeLog(int level, const char *format, ...) __attribute__((format(printf, 2, 3)));
// The file the log writes to, empty while it is not set up.
const char *logFilePath();

} // namespace wgccapturemodule
