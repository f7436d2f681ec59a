#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

#include "lomadex_export.h"

// The small helpers every window of the programs and plug-ins asks: folders,
// skin and language settings, the display factor, avatar types and a few
// text encoders. They hold no state; each call reads afresh.
//
// They live in their own namespace: the meeting side's helper library has
// functions of the same names with other answers (settings), and one process
// may hold both libraries. The rules both sides share (folders, the display
// factor, avatar types, version order, build dates, MD5) have one source, the
// meeting side's helpers, which these call.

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

// Where a popup of the given size opens for a field (both in global
// coordinates) so that it lies inside `area`, the available part of the
// screen: below the field, left-aligned with it; above it when there is no
// room below; right-aligned with the field when it would pass the right
// edge; and pushed inside the area when even that does not fit.
LOMADEX_EXPORT QPoint popupPosition(const QRect &field, const QSize &popup, const QRect &area);
// Moves `popup` next to `field` by that rule. The area is the available
// geometry of the field's screen; for a popup that is a child widget, also
// the part of its parent on show, which clips it. `offset` shifts the
// preferred position (the form opens its pickers 10 px in).
LOMADEX_EXPORT void placePopup(QWidget *popup, const QWidget *field,
                               const QPoint &offset = QPoint());
// Where a notice about to show at `place` (global) goes so that it is not put
// over another window on show (the update offer comes up right after the
// login, over the middle of the home window): below a window it would
// cover, else above it, inside the frame of `owner` (a visible one) on its
// screen, closer to that window than the usual gap where the frame is
// short; where neither fits, it stays where it was asked. The notice
// itself, `owner` and popups do not count.
LOMADEX_EXPORT QPoint placeClearOfWindows(const QWidget *notice, QPoint place,
                                          const QWidget *owner);
// The first window, by the same rule, that `notice` would cover at `place`
// (global); null when there is none.
LOMADEX_EXPORT QWidget *windowCovered(const QWidget *notice, QPoint place, const QWidget *owner);
// Notices one at a time: calls `open` with the place for `notice` clear of
// the other windows (placeClearOfWindows from `place`) and returns true; or,
// where it would still cover one (two notices of the start over the middle
// of the home window, with no room beside each other), waits until that
// window is hidden or gone and tries again then, and returns false. A later
// call for the same notice, or cancelOpenWhenClear, drops the wait.
LOMADEX_EXPORT bool openWhenClear(QWidget *notice, QPoint place, const QWidget *owner,
                                  std::function<void(QPoint)> open);
LOMADEX_EXPORT void cancelOpenWhenClear(QWidget *notice);
// Whether `notice` waits to open (openWhenClear).
LOMADEX_EXPORT bool waitsToOpen(const QWidget *notice);

} // namespace Lomadex
