#pragma once

#include "qtcore/views/RIView.h"

#include <memory>

namespace Zq::RDaveVOPresenter {

// A view that a handler on another view's (or the room's) signal reaches:
// the views are not owned by the presenters and may go before the one that
// emits, so the handler asks `get()` first and skips a view that has gone.
// Views need not be QObjects (the interfaces are not): the guard watches the
// view's lifetime token, which expires with the view; it connects nothing to
// the view's signals. GUI thread only, as the views are.
template <class View> class RGuardedView
{
public:
    RGuardedView() = default;
    explicit RGuardedView(View *view)
        : m_view(view)
    {
        if (view) {
            const RIView *base = view;
            m_alive = base->lifetime();
        }
    }

    View *get() const { return m_alive.expired() ? nullptr : m_view; }
    explicit operator bool() const { return get() != nullptr; }

private:
    View *m_view = nullptr;
    std::weak_ptr<const void> m_alive;
};

} // namespace Zq::RDaveVOPresenter
