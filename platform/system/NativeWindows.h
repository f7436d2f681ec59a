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

// Windows held in memory, set by a test.
class QUENLORSYSTEM_EXPORT RFakeNativeWindows : public NativeWindows
{
public:
    void set(quint64 window, const NativeWindowState &state) ZQ_EXCLUDES(m_lock);
    void remove(quint64 window) ZQ_EXCLUDES(m_lock);
    NativeWindowState state(quint64 window) override ZQ_EXCLUDES(m_lock);

private:
    Zq::RMutex m_lock;
    std::map<quint64, NativeWindowState> m_windows ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq
