#pragma once

#include "quenlorsystem_export.h"

namespace Zq {

// The factor every window of the programs grows its sizes by: 1.0 for a
// primary screen up to 1920 pixels wide, 1.5 for a wider one; 1.0 without a
// GUI application or a screen. The widget kit asks it here, and the helpers
// of the view library and the foundation library hand it on.
QUENLORSYSTEM_EXPORT float displayRadio();
// The factor for a primary screen of the given width.
QUENLORSYSTEM_EXPORT float displayRadioForWidth(int width);

} // namespace Zq
