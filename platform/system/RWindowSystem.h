#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <string>

#include "quenlorsystem_export.h"

namespace Zq {

// What the window follow of a shared application window needs of the
// desktop: whether an id names a window, its title, a mark of which window
// it is, and the events that tell a window came to the front, was hidden or
// renamed. Used on one thread; events arrive on that thread's event loop.
class QUENLORSYSTEM_EXPORT RWindowSystem
{
public:
    using WindowId = quint64;
    // The event numbers of the window-event hook this replaces.
    enum Event {
        eForeground = 0x0003,
        eHide = 0x8003,
        eNameChange = 0x800C,
    };
    using Handler = std::function<void(int event, WindowId window)>;

    virtual ~RWindowSystem();

    virtual bool isWindow(WindowId window) = 0;
    // Empty when the window has no title or is gone.
    virtual QString windowTitle(WindowId window) = 0;
    // A text that stays the same as long as `window` names the same window:
    // an id that was freed and handed to another program's window gives
    // another text. Empty when the window is gone.
    virtual std::string windowIdentity(WindowId window) = 0;
    // Starts reporting events to `handler` (replacing an earlier one); false
    // when there is no desktop to watch.
    virtual bool subscribe(Handler handler) = 0;
    // Also report that window's hiding and renaming.
    virtual void watchWindow(WindowId window) = 0;
    // Stops every report; nothing arrives after it returns.
    virtual void unsubscribe() = 0;
    virtual bool isSubscribed() const = 0;
};

} // namespace Zq
