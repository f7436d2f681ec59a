#pragma once

#include <QString>

#include "quenlorsystem_export.h"

namespace Zq {

// The per-user runtime folder for locks and local sockets: private to the
// user (mode 0700), so no other account can take a program's name or listen
// in its place.
class QUENLORSYSTEM_EXPORT RUserRuntimeDir
{
public:
    // $XDG_RUNTIME_DIR when it is a folder owned by the user and closed to
    // others; otherwise /tmp/quenlor-<uid>, created 0700 and checked to be the
    // user's own real folder. Empty when neither can be had.
    static QString path();

    // A file name made from a program name: characters other than letters,
    // digits, '.', '-' and '_' become '_', so a name from a configuration
    // file can never leave the folder.
    static QString safeName(const QString &name);
};

} // namespace Zq
