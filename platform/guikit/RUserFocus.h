#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

#include <atomic>

namespace RUserFocusDetail {

// Whether the last key or button the user pressed was Tab (or Backtab).
// Qt gives the Tab reason also to the focus it moves on by itself when the
// focused widget is hidden (the page the user leaves through a click on
// the navigation): only a real Tab counts as the user's.
class LastPress : public QObject
{
public:
    // Starts watching (once); the fields that ask call it with their first
    // event, long before the user can tab into them.
    static const LastPress &watcher()
    {
        static LastPress *const watcher = [] {
            // Kept for the program's life: the application drops its filter
            // when it goes.
            auto *w = new LastPress;
            if (QCoreApplication *app = QCoreApplication::instance())
                app->installEventFilter(w);
            return w;
        }();
        return *watcher;
    }
    static bool wasTab() { return watcher().m_tab.load(std::memory_order_relaxed); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            m_tab.store(key == Qt::Key_Tab || key == Qt::Key_Backtab, std::memory_order_relaxed);
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            m_tab.store(false, std::memory_order_relaxed);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::atomic<bool> m_tab{false};
};

} // namespace RUserFocusDetail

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
    case Qt::ShortcutFocusReason:
        return true;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        return RUserFocusDetail::LastPress::wasTab();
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
    RUserFocusDetail::LastPress::watcher();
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
