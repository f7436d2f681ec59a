#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

namespace testsupport {

// The picture of the whole screen of an X display (`display` as $DISPLAY
// takes it, ":93"), read over xcb: what another process's windows show there.
// A null image when the display does not answer or its screen is not 24 bits
// deep.
QImage rootImage(const std::string &display);

// Where a top-level window of the display shows whose title is `title`
// (the first such window that is mapped), in the screen's pixels; an empty
// rectangle when there is none. Windows of another process are found so.
QRect shownWindow(const std::string &display, const QString &title);

// The top-level windows mapped on the display, topmost first: their titles
// and where they show (a window without a title is told by its size).
struct ShownWindow
{
    QString title;
    QRect area;
};
std::vector<ShownWindow> shownWindows(const std::string &display);

// Paints the display's root window (the desktop behind every window) in one
// colour, as a user's wallpaper; false when the display does not answer.
bool paintRoot(const std::string &display, QRgb colour);

// Whether something is drawn over the image's area: a button's text or
// picture shows on a background that is one flat colour without it (a
// control bar while its buttons are hidden, an empty list). A pixel counts
// as drawn when a channel differs from the background by more than
// tolerance: a lower one sees faint drawings (light grey on white).
bool drawnOver(const QImage &screen, const QRect &area, int tolerance = 40);

} // namespace testsupport
