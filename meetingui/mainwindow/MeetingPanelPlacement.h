#pragma once

#include "mivarexwindow_export.h"

class QWidget;

namespace Zq::RDaveVOView {

// Where a panel of the meeting window opens: beside the window's right
// edge, top to top, when the screen has room there; otherwise inside the
// window along its right edge. Either way it stays inside the free area of
// the window's screen. Without a window the panel is centred on the primary
// screen. Call it before showing the panel; `panel` keeps its size.
MIVAREXWINDOW_EXPORT void placePanelBeside(QWidget *panel, const QWidget *owner);

// Places the panel as above when it is hidden, then shows it, brings it to
// the front and gives it the keyboard (a panel shown again comes forward).
MIVAREXWINDOW_EXPORT void showPanelBeside(QWidget *panel, const QWidget *owner);

} // namespace Zq::RDaveVOView
