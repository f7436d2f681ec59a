#pragma once

#include <QString>

#include "bellquin_export.h"

class QPushButton;
class QWidget;

// The one look of the kit's small boxes (the confirmation box, the tip, the
// update prompt): white with a hairline edge, a bold caption with the icon
// set's close cross beside it, plain and quieter texts, an outlined and a
// filled button. The parts are marked by their role rather than named, so
// each box keeps its parts' own names. The sheet goes on the widget marked
// Box: a box whose owner may set a sheet on it draws its body in an inner
// frame marked Box, where an owner's sheet on the box reaches the parts only
// where this sheet says nothing; a box nobody styles may be the Box itself.
// Lengths are written for ratio 1.0 and grown by the screen's ratio.
namespace RBoxLook {

enum class Role {
    Box,      // the widget that draws the edge (lay it out 1 pixel in)
    Caption,  // the bold heading
    Text,     // the message
    Quiet,    // a secondary line (a version)
    Cross,    // the close cross, made by makeCross
    Outlined, // the cancel button
    Filled,   // the button that acts
};

// The sheet for the widget marked Box, grown by `ratio`.
BELLQUIN_EXPORT QString styleSheet(float ratio);

// Marks `widget` as that part of the look (before it is first shown).
BELLQUIN_EXPORT void setRole(QWidget *widget, Role role);

// A rich text for a Text label, its links drawn in the kit's blue.
BELLQUIN_EXPORT QString linkedText(const QString &richText);

// The caption row's close cross, named (and announced) `name`: the icon
// set's cross in the title bars' grey, blue under the pointer; flat, it
// takes no focus and is no default button.
BELLQUIN_EXPORT QPushButton *makeCross(QWidget *parent, const QString &name, float ratio);

// Gives an existing close button (one a dialog made itself) the cross's
// glyph and size, in place of its text.
BELLQUIN_EXPORT void dressCross(QPushButton *button, float ratio);

// Makes the box as tall as its layout needs at its width (word-wrapped
// texts included), never below its minimum height.
BELLQUIN_EXPORT void fitHeight(QWidget *box);

} // namespace RBoxLook
