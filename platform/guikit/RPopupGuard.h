#pragma once

#include <QObject>
#include <QPointer>

#include "bellquin_export.h"

class QComboBox;
class QWidget;

// Keeps a pop-up (a Qt::Popup window: a menu, a combo box's list) open until
// the user or its owner closes it. Qt closes every open pop-up when the
// application is deactivated; on X11 a pop-up's own keyboard grab moves the
// input focus, and a loaded program can see a moment with no active window,
// so a menu vanished right after the press that opened it.
//
// A guarded pop-up takes only these closes: those made while it handles the
// user's own press, release or key (a press outside it, Escape, a menu's
// chosen entry: Qt's, QMenu's and the combo box's own handling of them run
// unchanged), its owner's (closeAsOwner()), and any hide (an entry's own
// hide, the pointer leaving, the owner hiding it). A child's handler that
// closes the pop-up hides it or calls closeAsOwner().
// It also hides with the window it was opened over when that window hides,
// closes or is minimised, which the deactivation used to do for it. A
// program really left while a pop-up is open keeps the pop-up until the
// user's next press or key. GUI thread only.
class BELLQUIN_EXPORT RPopupGuard : public QObject
{
    Q_OBJECT
public:
    // Guards the pop-up; a second call does nothing. The guard is the
    // pop-up's child and goes with it.
    static void guard(QWidget *popup);
    // Guards a combo box's list window.
    static void guardList(QComboBox *box);
    static bool isGuarded(const QWidget *popup);
    // Closes the pop-up as its owner does (a time-out, a state change): the
    // one close from code a guarded pop-up takes. Returns close()'s answer.
    static bool closeAsOwner(QWidget *popup);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit RPopupGuard(QWidget *popup);
    static RPopupGuard *of(const QWidget *popup);
    void watchOwner(QWidget *owner);
    bool ownerEvent(const QEvent *event);
    bool popupEvent(QEvent *event);

    QWidget *const m_popup;
    // The window the pop-up was opened over, watched while the pop-up shows.
    QPointer<QWidget> m_owner;
    // Set while the user's press or key or the owner's close is handled.
    bool m_closeAllowed = false;
};
