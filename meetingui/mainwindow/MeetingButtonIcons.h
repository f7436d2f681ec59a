#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "mivarexwindow_export.h"

class QWidget;

namespace Zq::RDaveVOView {

// The meeting window's button pictures, from the shared icon set. A button
// is known by its object name; its "CurStyle" property (the state its
// component last set: microphone open or muted, camera on or off, hand up or
// down, the full-screen button's two faces) picks the picture, and the
// pointer's state ("MouseState" of the button's parts, or the button's own
// hover, press and enabled state) picks the colour.

// The icon a button of that name shows in that style; empty for a button
// that has none.
MIVAREXWINDOW_EXPORT QString meetingButtonIcon(const QString &objectName, int curStyle);

// True for the styles that say "off" (microphone muted, camera off): their
// picture is drawn in the warning colour.
MIVAREXWINDOW_EXPORT bool meetingButtonStyleIsOff(const QString &objectName, int curStyle);

// The speaking level a microphone button's style shows, 1 (quiet) to
// kMicLevelSteps (loud), drawn as the microphone filling up from below; 0
// for a style without a level (muted, no microphone, open and silent).
constexpr int kMicLevelSteps = 9;
MIVAREXWINDOW_EXPORT int meetingMicLevelStep(const QString &objectName, int curStyle);
// The microphone's picture in `colour`, its head filled to `step`.
MIVAREXWINDOW_EXPORT QPixmap meetingMicPicture(const QSize &size, const QColor &colour, int step,
                                               qreal devicePixelRatio);

// The colours of the pictures, shared with the window's style sheet.
struct MeetingButtonColours
{
    static QColor normal() { return QColor(0x63, 0x65, 0x6A); }
    static QColor hover() { return QColor(0x32, 0xB5, 0x54); }
    static QColor pressed() { return QColor(0x24, 0x8F, 0x40); }
    static QColor disabled() { return QColor(0xC0, 0xC3, 0xC8); }
    static QColor off() { return QColor(0xE5, 0x48, 0x4D); }
    static QColor onDark() { return QColor(0xFF, 0xFF, 0xFF); }
    // The voice filling the microphone.
    static QColor speaking() { return QColor(0x32, 0xB5, 0x54); }
};

// Gives the button (an RGraphicButton, an RIconButton or another
// QAbstractButton) its picture now and whenever its style, pointer state or
// enabled state changes later (the icon's name is kept in the button's
// "meetingIcon" property). A button whose name has no icon is left as
// it is; dressing a button twice changes nothing. `light` draws the
// picture for a dark background (the full-screen bars over the video).
MIVAREXWINDOW_EXPORT void dressMeetingButton(QWidget *button, bool light = false);

// Dresses every descendant of `root` whose object name has an icon.
MIVAREXWINDOW_EXPORT void dressMeetingButtons(QWidget *root, bool light = false);

} // namespace Zq::RDaveVOView
