#pragma once

#include <QString>

#include "quenlorsystem_export.h"

namespace Zq {

// Whether a compositing manager runs on the X display (`display` empty:
// $DISPLAY): the owner of the _NET_WM_CM_S<screen> selection. Without one,
// translucent and partly transparent windows show as opaque rectangles.
// False without an X display.
QUENLORSYSTEM_EXPORT bool xcbCompositorRunning(const QString &display = QString());

} // namespace Zq
