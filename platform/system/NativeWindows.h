#pragma once

#include "platform/corelib/RMutex.h"
#include "quenlorsystem_export.h"

#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <map>
#include <memory>

namespace Zq {

// What the desktop says of one top-level window at this moment.
struct NativeWindowState
{
    // False once the window is gone (its id may since name another one).
    bool exists = false;
    // Shown on the desktop, or minimised (a minimised window is still one
    // the user can bring back).
    bool visible = false;
    bool minimized = false;
    // The outer size, border included; 0 by 0 while minimised.
    QSize outerSize{0, 0};
    // Where the window lies, border included, in the desktop's (the root
    // window's) coordinates; null while minimised.
    QRect outerGeometry;
};

// The state of other programs' windows, read only: nothing here moves,
// shows or hides a foreign window.
class QUENLORSYSTEM_EXPORT NativeWindows
{
public:
    virtual ~NativeWindows();
    virtual NativeWindowState state(quint64 window) = 0;
    // The X display's windows, over a connection of its own (opened on the
    // first question); without a display every window is gone.
    static std::shared_ptr<NativeWindows> createXcb();
};

} // namespace Zq
