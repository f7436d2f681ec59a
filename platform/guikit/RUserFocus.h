#pragma once

#include <QEvent>
#include <QFocusEvent>
#include <QVariant>
#include <QWidget>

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

// Whether an event seen by the filter of a field that opens the search on
// focus asks for the search: focus the user gives the field, or a click into
// it while it holds focus that was handed back to it (the window made active
// again). That click brings no focus event, as the field has the focus
// already, and would otherwise open nothing until the focus had gone
// elsewhere and come back. A click that gives the focus asks once, by its
// focus event.
inline bool isSearchAskedByTheUser(QWidget *field, const QEvent *event)
{
    static const char kHandedBack[] = "quenlorFocusHandedBack";
    switch (event->type()) {
    case QEvent::FocusIn: {
        const bool fromUser = isFocusFromTheUser(event);
        field->setProperty(kHandedBack, !fromUser);
        return fromUser;
    }
    case QEvent::FocusOut:
        field->setProperty(kHandedBack, false);
        return false;
    case QEvent::MouseButtonPress:
        if (!field->hasFocus() || !field->property(kHandedBack).toBool())
            return false;
        field->setProperty(kHandedBack, false);
        return true;
    default:
        return false;
    }
}
