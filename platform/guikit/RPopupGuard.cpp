#include "platform/guikit/RPopupGuard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScopedValueRollback>
#include <QWidget>

RPopupGuard::RPopupGuard(QWidget *popup)
    : QObject(popup)
    , m_popup(popup)
{
    setObjectName(QStringLiteral("RPopupGuard"));
    popup->installEventFilter(this);
}

RPopupGuard *RPopupGuard::of(const QWidget *popup)
{
    return popup ? popup->findChild<RPopupGuard *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void RPopupGuard::guard(QWidget *popup)
{
    if (popup && !of(popup))
        new RPopupGuard(popup);
}

void RPopupGuard::guardList(QComboBox *box)
{
    // The list's window is the combo box's own pop-up, made with the view.
    if (box && box->view())
        guard(box->view()->window());
}

bool RPopupGuard::isGuarded(const QWidget *popup)
{
    return of(popup) != nullptr;
}

bool RPopupGuard::closeAsOwner(QWidget *popup)
{
    if (!popup)
        return false;
    RPopupGuard *guard = of(popup);
    if (!guard)
        return popup->close();
    const QScopedValueRollback<bool> allowed(guard->m_closeAllowed, true);
    return popup->close();
}

void RPopupGuard::watchOwner(QWidget *owner)
{
    if (m_owner == owner)
        return;
    if (m_owner)
        m_owner->removeEventFilter(this);
    m_owner = owner;
    if (m_owner)
        m_owner->installEventFilter(this);
}

bool RPopupGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_popup)
        return popupEvent(event);
    if (watched == m_owner)
        return ownerEvent(event);
    return false;
}

bool RPopupGuard::ownerEvent(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::Hide:
        // Closed or hidden: a window that refuses a close stays, and so
        // does its pop-up.
        m_popup->hide();
        break;
    case QEvent::WindowStateChange:
        if (m_owner->isMinimized())
            m_popup->hide();
        break;
    default:
        break;
    }
    return false;
}

bool RPopupGuard::popupEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show: {
        // The window it was opened over: its parent's, else the one the
        // user was in.
        QWidget *owner = m_popup->parentWidget() ? m_popup->parentWidget()->window()
                                                 : QApplication::activeWindow();
        watchOwner(owner == m_popup ? nullptr : owner);
        return false;
    }
    case QEvent::Hide:
        watchOwner(nullptr);
        return false;
    case QEvent::Close:
        if (m_closeAllowed)
            return false;
        event->ignore();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress: {
        if (m_closeAllowed)
            return false;
        // The user's own press, release or key (a press outside it, Escape,
        // a menu's entry chosen by the pointer or Return: QMenu closes
        // itself then), handled by the pop-up at once inside the
        // permission, so that it closes as it always did. Delivered straight
        // to the pop-up's handler, as the application does after the
        // filters.
        const QScopedValueRollback<bool> allowed(m_closeAllowed, true);
        static_cast<QObject *>(m_popup)->event(event);
        return true;
    }
    default:
        return false;
    }
}
