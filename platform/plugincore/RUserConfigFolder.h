#pragma once

#include <QString>

#include "cadrimo_export.h"

// Where the plug-ins keep their per-user settings files (the application's
// "AppConfig" and "UserConfig"): the organisation, the application and
// "config" nested as folders below the user's configuration folder. The name
// is built as a path, never joined with backslashes into one folder name, and
// an empty part (a program that sets no organisation) is left out.
class CADRIMO_EXPORT RUserConfigFolder
{
public:
    // The organisation argument of QSettings(IniFormat, UserScope, ...). The
    // first call of a process moves the "AppConfig" and "UserConfig" files an
    // earlier version left in the backslash-named folder to their place here,
    // unless a file is there already.
    static QString organisation();
};
