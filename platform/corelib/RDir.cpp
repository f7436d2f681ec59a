#include "platform/corelib/RDir.h"

#include <cerrno>
#include <sys/stat.h>

namespace Zq {

std::string RDir::separator()
{
    return "/";
}

int RDir::exist(const char *path)
{
    if (!path || !*path)
        return -1;
    struct stat st;
    if (::stat(path, &st) != 0)
        return -1;
    return S_ISDIR(st.st_mode) ? 0 : -1;
}

int RDir::mkDirs(const char *path)
{
    return mkDirsWithMode(path, 0755);
}

int RDir::mkDirsWithMode(const char *path, unsigned int mode)
{
    if (!path || !*path)
        return -1;
    try {
        const std::string p(path);
        // Create each component in turn; an existing folder is fine, an
        // existing file in the way is a failure.
        for (std::string::size_type pos = 1; pos <= p.size(); ++pos) {
            if (pos != p.size() && p[pos] != '/')
                continue;
            const std::string part = p.substr(0, pos);
            if (part.empty() || part.back() == '/')
                continue;
            if (::mkdir(part.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST)
                return -1;
        }
        return exist(path);
    } catch (...) {
        return -1;
    }
}

} // namespace Zq
