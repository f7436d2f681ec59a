#pragma once

#include "abrevo_export.h"

#include <string>

namespace Zq {

// Folder helpers. Results follow the C convention: 0 is success / yes.
class ABREVO_EXPORT RDir
{
public:
    // The path separator: "/" here.
    static std::string separator();
    // 0 when `path` names an existing folder, non-zero otherwise (also for a
    // null or empty path, or a path that names a file).
    static int exist(const char *path);
    // Creates the folder with its missing parents (mode 0755 before umask).
    // 0 on success, including when it exists already; non-zero on failure.
    static int mkDirs(const char *path);
    // The same with the mode given to each folder it creates.
    static int mkDirsWithMode(const char *path, unsigned int mode);
};

} // namespace Zq
