#pragma once

#include <QIcon>
#include <QList>
#include <QString>

class QWidget;

namespace Pelmark {
namespace MeetingStyle {

// The home frame's meeting tile: normal, hover and pressed.
QList<QIcon> tileIcons();
// A navigation entry's icon, drawn for the entry's key at the given size.
QIcon entryIcon(const QString &key, int size);
// The page style sheet of the skin for the display ratio (HD at 1.5).
QString styleSheetPath(float ratio);
// Reads the whole file as the widget's style sheet; a missing file gives an
// empty sheet.
void setStyle(QWidget *widget, const QString &path);

} // namespace MeetingStyle
} // namespace Pelmark
