#pragma once

#include "orbenti_export.h"

#include <string>

// Directory helpers of the module log.
class ORBENTI_EXPORT ZQdir
{
public:
    ZQdir() = default;
    ~ZQdir() = default;
    ZQdir &operator=(const ZQdir &) = default;

    // Creates every missing directory along the path whose name a "/" (or "\") follows:
    // "a/b/" makes a/ and a/b/, "a/b" only a/. 0, or -1 on the first that cannot be made
    // (those made before stay) or a prefix of 260 bytes or more.
    static int createDirectory(const char *path);
    // The folder of the running program, without a trailing separator.
    static std::string appDir();
    // The path with every "\" turned into "/".
    static std::string format(const std::string &path);
    // Replaces every from in text by to, in place, not searching inserted text again.
    static std::string StringReplace(std::string &text, const std::string &from,
                                     const std::string &to);
};
