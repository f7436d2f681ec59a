#pragma once

#include <string>

#include "dorvash_export.h"

namespace Zq {

// The meeting skin as a folder name below the application's "config" folder.
// The name comes from a settings file that users and other programs write, so
// it is only used when it is a plain name (letters, digits, '_' and '-');
// anything else ("../..", a path) falls back to the default skin.
class DORVASH_EXPORT RSkinFolder
{
public:
    // The configured meeting skin, "blue" read as "default".
    static std::string meetSkin();
    // `skin` when it is a plain name, else "default".
    static std::string sanitize(const std::string &skin);
    // application folder / "config" / `kind` / `skin` /, separator-terminated.
    static std::string folder(const std::string &kind, const std::string &skin);
};

} // namespace Zq
