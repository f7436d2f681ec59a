#pragma once

#include "abrevo_export.h"

#include <string>

namespace Zq {

// The application folder and the log folder of the process.
class ABREVO_EXPORT RApp
{
public:
    // Name of the environment variable that, when set and not empty, replaces
    // the application folder (tests use a throwaway folder through it).
    static const char *appDirEnvName() { return "QUENLOR_APP_DIR"; }

    // The folder of the running executable (from /proc/self/exe), or the
    // override above; never with a trailing separator (except the root "/").
    static std::string appDir();

    // Records the log folder for the rest of the library.
    static void setLogDirEx(const std::string &folder);
    static std::string logDirEx();
};

} // namespace Zq
