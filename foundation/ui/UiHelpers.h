#pragma once

#include <QString>

#include "lomadex_export.h"

// The small helpers every window of the programs and plug-ins asks: folders,
// skin and language settings, the display factor, avatar types and a few
// text encoders. They hold no state; each call reads afresh.
//
// They live in their own namespace: the meeting side's helper library has
// functions of the same names with other answers (folders, settings), and one
// process may hold both libraries. The rules both sides share (the display
// factor, avatar types, version order, build dates, MD5) have one source,
// the meeting side's helpers, which these call.

namespace Lomadex {

// Folders. The program's configuration folder lies beside the executable;
// the per-user folders are the platform's application-data location.
LOMADEX_EXPORT QString getAppPath();
LOMADEX_EXPORT QString getAppConfigPath(QString subFolder = QString());
LOMADEX_EXPORT QString getUserPath();
LOMADEX_EXPORT QString getUserConfigPath();
LOMADEX_EXPORT bool createPath(QString path);
LOMADEX_EXPORT void copyFile(QString target, QString source);
LOMADEX_EXPORT void copyFileToLocalPath(QString name, QString source);

// Settings of "davevo.ini" in the configuration folder, or of a given INI
// file: a relative name is relative to the configuration folder.
LOMADEX_EXPORT QString getAppUiStyleQss();
LOMADEX_EXPORT QString getAppUiStyleMeetQss();
LOMADEX_EXPORT bool getAppBackgroundImage();
LOMADEX_EXPORT bool getAppUiStyle(QString iniFile);
LOMADEX_EXPORT QString getAppLanguage(QString iniFile);
LOMADEX_EXPORT bool getAppLanguageIsChinese(QString iniFile);

// Display, text and system.
LOMADEX_EXPORT float displayRadio();
// The factor for a primary screen of the given width.
LOMADEX_EXPORT float displayRadioForWidth(int width);
LOMADEX_EXPORT QString StringToMD5(QString text);
LOMADEX_EXPORT QString StringTobase64(QString text);
LOMADEX_EXPORT QString UrlEncoder(QString text);
LOMADEX_EXPORT int getAttendeeHeadType(QString name);
LOMADEX_EXPORT qint64 getDateFromMacro(const char *date);
LOMADEX_EXPORT int getSystemVersion();
LOMADEX_EXPORT bool needUpdate(QString current, QString candidate);
LOMADEX_EXPORT QString ZQUtilsVersion();

} // namespace Lomadex
