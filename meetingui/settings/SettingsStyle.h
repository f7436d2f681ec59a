#pragma once

#include <QString>

class QWidget;

namespace Zq::RDaveVOView {

// The style sheets of the tool-bar pop-ups and settings windows: Qt
// resources named by a pattern whose "%1" and "%2" both take a skin name.
// A ratio of exactly 1.5 picks the HD file. A missing file gives an empty
// text, so the window keeps the application's look.
QString skinStyleSheetPath(const QString &normal, const QString &hd, const QString &skin,
                           float ratio);
QString readStyleSheet(const QString &path);
// The tool-bar pop-ups' sheet (RMainWindow.qss) for a skin.
QString meetingWindowStyleSheet(const QString &skin, float ratio);
// The device menus' sheet: the skin's, or with no skin installed their own
// (their rows included), grown by the ratio.
QString deviceMenuStyleSheet(const QString &skin, float ratio);
// Sets the application style on the widget again, so that selectors on
// its dynamic properties ("CurStyle", "MouseState") apply.
void repolish(QWidget *widget);
// The first (or last) widget of the application with that object name, or
// null.
QWidget *findWidgetByName(const QString &name, bool last = false);

} // namespace Zq::RDaveVOView
