#pragma once

#include "qtcore/views/RIView.h"

#include <boost/signals2/connection.hpp>

#include <memory>

namespace Zq::RDaveVOPresenter {

// A view that a handler on another view's (or the room's) signal reaches:
// the views are not owned by the presenters and may go before the one that
// emits, so the handler asks `get()` first and skips a view that has gone.
// Views need not be QObjects (the interfaces are not): the guard holds a
// connection to the view's own base signal, which ends when the view's
// signals are destroyed with it. Copies share the one connection, which is
// withdrawn with the last copy. GUI thread only, as the views are.
template <class View> class RGuardedView
{
public:
    RGuardedView() = default;
    explicit RGuardedView(View *view)
        : m_view(view)
    {
        if (view) {
            RIView *base = view;
            m_alive = std::make_shared<boost::signals2::scoped_connection>(
                base->signal_showReconnectWidget.connect([] {}));
        }
    }

    View *get() const { return m_alive && m_alive->connected() ? m_view : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    View *m_view = nullptr;
    std::shared_ptr<boost::signals2::scoped_connection> m_alive;
};

} // namespace Zq::RDaveVOPresenter
