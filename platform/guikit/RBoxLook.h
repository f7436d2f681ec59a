#pragma once

#include <QString>

#include "bellquin_export.h"

class QPushButton;
class QWidget;

// The look of the kit's small boxes: white with a hairline edge, a bold
// caption with the icon set's close cross beside it, plain and quieter
// texts, an outlined and a filled button. A box sets the sheet on itself,
// so a dark window's general rules do not reach it, and marks its parts
// with their role. Lengths are written for ratio 1.0 and grown by the
// screen's ratio.
namespace RBoxLook {

enum class Role {
    Box,      // the window itself, which draws the edge (lay it out 1 pixel in)
    Caption,  // the bold heading
    Text,     // the message
    Quiet,    // a secondary line (a version)
    Cross,    // the close cross, made by makeCross
    Outlined, // the cancel button
    Filled,   // the button that acts
};

BELLQUIN_EXPORT QString styleSheet(float ratio);

BELLQUIN_EXPORT void setRole(QWidget *widget, Role role);

// A rich text for a Text label, its links drawn in the kit's blue.
BELLQUIN_EXPORT QString linkedText(const QString &richText);

// The caption row's close cross: the icon set's cross in the title bars'
// grey, blue under the pointer; it takes no focus and is no default button.
BELLQUIN_EXPORT QPushButton *makeCross(QWidget *parent, float ratio);

// Makes the box as tall as its layout needs at its width (word-wrapped
// texts included), never below its minimum height.
BELLQUIN_EXPORT void fitHeight(QWidget *box);

} // namespace RBoxLook
