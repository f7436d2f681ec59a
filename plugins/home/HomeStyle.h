#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

// Style-sheet and picture helpers of the home frame.
namespace HomeStyle {

// The whole file as UTF-8 text; empty when it cannot be opened.
QString readStyleSheet(const QString &path);

// The style file for the display ratio: "<base>HD.qss" at exactly 1.5,
// "<base>.qss" at exactly 1.0, empty at any other ratio. base carries %1 for
// the skin folder.
QString styleFileForRatio(const QString &base, float ratio);

// The colour the skin highlights with: green for "green", else blue.
QString accentColour(const QString &skin);

// Navigation and tool icons drawn in code (normal, hover, selected), so the
// frame needs no picture files: kind is "meeting", "contacts", "video",
// "more" or any other text for a plain square.
// Whether a plug-in's (normal, hover, pressed) icons draw anything: an icon
// of an image file that is not there draws nothing at all.
bool renders(const QList<QIcon> &icons);

QList<QIcon> drawnIcons(const QString &kind, int size);

// The banner's round warning mark and the window icon.
QPixmap warningMark(int size);
QPixmap appMark(int size);

} // namespace HomeStyle
