#pragma once

#include <QString>

#include "quenlorsystem_export.h"

namespace Zq {

// Where the running program lives. The programs are portable: their
// configuration lies beside the executable, so everything starts from here.
class QUENLORSYSTEM_EXPORT RModulePath
{
public:
    // Absolute path of the running executable (/proc/self/exe), empty when it
    // cannot be read.
    static QString modulePath();

    // The folder that holds the executable, without a trailing separator.
    // QUENLOR_APP_DIR overrides it, so tests can start a program against
    // a configuration folder of their own.
    static QString programFolder();
};

} // namespace Zq
