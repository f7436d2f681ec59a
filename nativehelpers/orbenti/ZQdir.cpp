/*
 * Finds the program's folder and creates the folders of a path, for the log. createDirectory first
 * passes its path through format, which relies on StringReplace, so both kinds of slash work.
 */
#include "nativehelpers/orbenti/ZQdir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

int ZQdir::createDirectory(const char *path)
{
    if (!path)
        return -1;
    const std::string p = format(path);
    for (size_t slash = p.find('/'); slash != std::string::npos; slash = p.find('/', slash + 1)) {
        const std::string prefix = p.substr(0, slash + 1);
        if (prefix.size() > 259)
            return -1;
        // The prefix keeps its slash, so a plain file of that name does not pass as an existing
        // folder.
        if (prefix == "/" || ::access(prefix.c_str(), F_OK) == 0)
            continue;
        if (::mkdir(prefix.c_str(), 0755) == 0)
            continue;
        // Made meanwhile by someone else is as good; a file in the way is not.
        struct stat st;
        if (errno != EEXIST || ::stat(prefix.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return -1;
    }
    return 0;
}

std::string ZQdir::appDir()
{
    char buf[PATH_MAX];
    // readlink adds no terminator; the length n bounds the string.
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return std::string();
    const std::string exe(buf, size_t(n));
    const size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

std::string ZQdir::format(const std::string &path)
{
    // StringReplace edits its argument, so it gets a copy.
    std::string text = path;
    return StringReplace(text, "\\", "/");
}

std::string ZQdir::StringReplace(std::string &text, const std::string &from, const std::string &to)
{
    // An empty pattern matches everywhere, and the loop would not end.
    if (from.empty())
        return text;
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}
