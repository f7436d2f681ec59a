#pragma once

#include <QEvent>
#include <QFocusEvent>

// Whether an event is focus the user gave a field: a click, Tab or a
// shortcut. A window that becomes active again hands its focus back to the
// field that last had it; a search field that opens the search on focus must
// not open it then, or the first click into the window after another
// program's (a meeting's) lands on an empty search page instead of where it
// was aimed.
inline bool isFocusFromTheUser(const QEvent *event)
{
    if (event->type() != QEvent::FocusIn)
        return false;
    switch (static_cast<const QFocusEvent *>(event)->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}
