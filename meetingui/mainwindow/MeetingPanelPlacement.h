#pragma once

#include "mivarexwindow_export.h"

class QWidget;

namespace Zq::RDaveVOView {

// Where a panel of the meeting window opens: beside the window's right
// edge, top to top, when the screen has room there; otherwise inside the
// window along its right edge, below its title bar (the child named
// "titleBarWidget") and, where it is too tall for the room, shortened to
// end above its control bar (the child named "RMainControlBarWidget"), so
// the window's own buttons stay reachable. Either way it stays inside the
// free area of the window's screen. Without a window the panel is centred
// on the primary screen. Call it before showing the panel.
MIVAREXWINDOW_EXPORT void placePanelBeside(QWidget *panel, const QWidget *owner);

// Places the panel as above when it is hidden, then shows it, brings it to
// the front and gives it the keyboard (a panel shown again comes forward).
MIVAREXWINDOW_EXPORT void showPanelBeside(QWidget *panel, const QWidget *owner);

// A small box the meeting asks something in (a confirmation, a raised
// hand, a new name): a box without a parent becomes a child window of
// `owner`, keeping its own window flags, so it goes with the window and is
// never left behind it; it is centred on `owner` inside the free area of
// its screen, shown, raised and given the keyboard. While it is shown,
// the owner coming forward again (activated, raised by the user) brings it
// forward with it: without a window manager nothing else keeps a child
// window above its parent. Without an owner it is centred on the primary
// screen.
MIVAREXWINDOW_EXPORT void showBoxOver(QWidget *box, QWidget *owner);

// The place showBoxOver gives `box` (top-left of its frame), for a box that
// is shown again where it stands.
MIVAREXWINDOW_EXPORT void centreBoxOver(QWidget *box, const QWidget *owner);

} // namespace Zq::RDaveVOView
