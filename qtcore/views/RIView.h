#pragma once

#include <boost/signals2/signal.hpp>

#include <memory>

#include "qtcore/reflect/RReflectBase.h"
#include "wendrill_export.h"

#ifndef _WIN32
// A top-level window handle as the view interfaces carry it (the native
// window id of the window, as a pointer-sized value).
typedef void *HWND;
#endif

// Base of every meeting view interface. A view tells its presenters what the
// user did through its signals (connected slots run inside the emission, on
// the GUI thread); presenters drive the view through the interface's virtual
// operations. Derived interfaces add their own signals and operations.
class WENDRILL_EXPORT RIView : public RReflectBase
{
public:
    RIView();
    ~RIView() override;

    // Puts the panel window the view currently shows above all other
    // top-level windows. Views without such a panel ignore it.
    virtual void setDisplayedWidgetTop();

    // A window of the view is to be left out of (true) or put back into
    // (false) the picture captured for screen sharing.
    boost::signals2::signal<void(HWND, bool)> signal_excludedWindowListChanged;
    // The user acted while the room is still being entered.
    boost::signals2::signal<void()> signal_showReconnectWidget;

    // Expires with the view. A presenter that reaches this view from another
    // view's (or the room's) handler watches it and skips a view that has
    // gone, so that the signals above carry only the handlers of what the
    // user did.
    std::weak_ptr<const void> lifetime() const { return m_lifetime; }

private:
    const std::shared_ptr<const char> m_lifetime = std::make_shared<const char>('\0');
};
