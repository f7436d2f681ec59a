#pragma once

#include <QString>

class QPushButton;
class QWidget;

// The kit's confirmation look, worn by RConfirmBox and RTipWidget alike:
// white with a hairline edge, a bold caption, the icon set's close cross,
// an outlined second and a filled first button, all grown by the screen's
// ratio. The look lives on the box's inner frame, whose parts are marked
// by their role rather than named: a sheet an owner sets on the box itself
// reaches them only where the frame's own sheet says nothing, so every
// owner's box looks the same, and each box keeps its parts' own names.
namespace RBoxLook {

enum class Part { Frame, Title, Message, Accept, Reject };

// Marks `widget` as that part of the look (before it is first shown).
void mark(QWidget *widget, Part part);
// The sheet of the marked frame, written for ratio 1.0 and grown by `ratio`.
QString frameSheet(float ratio);
// The head's close cross, named `name`: flat, never taking the keyboard,
// the icon set's cross in the title bars' grey, blue under the pointer.
QPushButton *closeButton(QWidget *parent, const QString &name, float ratio);

} // namespace RBoxLook
