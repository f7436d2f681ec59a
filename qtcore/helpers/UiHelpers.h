#pragma once

#include <QDebug>
#include <QString>

#include <string>

#include "wendrill_export.h"

class QWidget;

// The helpers the meeting side's windows share: folders, skin and language
// settings, the display factor, window placement and a few conversions.
//
// They live in their own namespace: the foundation library exports helpers of
// the same names with rules of its own, and one process may hold both
// libraries, so neither may stand in for the other at link or load time.
namespace Wendrill {

// Folders. Paths are built with QDir::separator; folders are created when
// missing (silently: the path is returned either way).
WENDRILL_EXPORT QString getAppPath();
WENDRILL_EXPORT QString getAppConfigPath(QString subFolder = QString());
WENDRILL_EXPORT QString getUserPath();
WENDRILL_EXPORT QString getUserConfigPath();
WENDRILL_EXPORT bool createPath(QString path);
// Copies source to target unless an entry of the target's name exists.
WENDRILL_EXPORT void copyFile(const QString &target, const QString &source);
WENDRILL_EXPORT void copyFileToLocalPath(const QString &relativeTarget, const QString &source);

// The user's own language ("zh" or "en", as the settings page stores it):
// "/Language/currentLanguage" of ${XDG_CONFIG_HOME:-~/.config}/quenlor/
// language.ini; empty when the user chose none. The program folder's
// davevo.ini holds the language of every user of one installation; a
// user's own choice goes before it in every program.
WENDRILL_EXPORT QString userLanguageFile();
WENDRILL_EXPORT QString userLanguage();
// Stores the user's choice; false when the file cannot be written.
WENDRILL_EXPORT bool setUserLanguage(const QString &language);
// The language to show: the user's own choice when there is one, else the
// value the program folder's settings hold (given).
WENDRILL_EXPORT QString languageBeforeProgramSetting(const QString &programSetting);

// The language of this run: a program's start-up, once it has chosen and
// stored its language, keeps it for the process, and from then on every
// window reads that one for "davevo.ini" (Lomadex's readers too). A choice
// the user makes later is stored for the next start and changes nothing
// shown before then.
WENDRILL_EXPORT void pinProgramLanguage();
// The kept language; false before a start-up kept one.
WENDRILL_EXPORT bool pinnedProgramLanguage(QString &language);

// Settings: "davevo.ini" in the configuration folder, or the named INI file
// there for the language (for "davevo.ini", the user's own choice first, or
// the language of this run once kept).
WENDRILL_EXPORT QString getAppLanguage(QString iniFile);
// Whether the language contains "zh"; the first answer is kept for the
// process and later arguments are not looked at.
WENDRILL_EXPORT bool getAppLanguageIsChinese(QString iniFile);
WENDRILL_EXPORT QString getAppUiStyleQss();
WENDRILL_EXPORT QString getAppUiStyleMeetQss();
WENDRILL_EXPORT void setAppUiStyleQss(QString skin);

// 1.0 on a primary screen at most 1920 pixels wide, else 1.5 (GUI thread).
WENDRILL_EXPORT float displayRadio();
// The same rule for a given screen width.
WENDRILL_EXPORT float displayRadioForWidth(int width);

// Window placement (GUI thread).
WENDRILL_EXPORT void moveWidgetCenter(QWidget *widget, QWidget *parent);
WENDRILL_EXPORT void SetWindowTopMost(QWidget *widget);
WENDRILL_EXPORT void SetWindowNOTOPMOST(QWidget *widget);

// Conversions.
WENDRILL_EXPORT QString StringToMD5(const QString &text);
// Dotted versions: true when the offered one is newer. The first position
// (of those both have) whose numbers differ decides.
WENDRILL_EXPORT bool needUpdate(QString current, QString offered);
// Local midnight of a build date ("Jan  1 2024") in seconds since the epoch.
WENDRILL_EXPORT qint64 getDateFromMacro(const char *date);
// Avatar type 0-7 from the first character of an attendee's name.
WENDRILL_EXPORT int getAttendeeHeadType(const QString &name);
// 1 Windows XP, 3 Windows 8/8.1, 4 Windows 10, 2 anything else.
WENDRILL_EXPORT int getSystemVersion();

// Writes the string's characters as a C string; the stream keeps its state.
WENDRILL_EXPORT QDebug operator<<(QDebug debug, const std::string &text);

} // namespace Wendrill
