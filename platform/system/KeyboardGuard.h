#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

#include "quenlorsystem_export.h"

namespace Zq {

// Keeps the key combinations that would switch away from, or minimise, the
// shared content from reaching the desktop while the user draws on it: the
// Super keys (with Super+M and Super+D), Alt+Tab, and Escape (with Ctrl and
// Alt). On X11 each combination is a passive grab on the root window, for
// every variant of the Caps Lock and Num Lock masks, over a connection of the
// guard's own; the grabbed presses are read and dropped there. A combination
// another client already holds (the window manager's, typically) is refused
// by the server and counts as not guarded. The whole keyboard is never
// grabbed, so a hung program cannot lock the user out.
//
// Without an X display (another platform, or no server) the guard does
// nothing and guards nothing. GUI thread only.
class QUENLORSYSTEM_EXPORT KeyboardGuard : public QObject
{
    Q_OBJECT
public:
    // `display` names the X display; empty means $DISPLAY. The connection is
    // opened on the first engage.
    explicit KeyboardGuard(const QString &display = QString(), QObject *parent = nullptr);
    ~KeyboardGuard() override;

    // Grabs every combination; true when at least one is guarded. Engaging
    // while engaged changes nothing.
    bool engage();
    // Gives every grab back; nothing when not engaged.
    void release();
    bool isEngaged() const;

    // The combinations of the current engagement, by name ("Super_L",
    // "Super+M", "Alt+Tab", "Escape", "Ctrl+Escape", ...): those the server
    // granted, and those another client holds.
    QStringList guardedKeys() const;
    QStringList refusedKeys() const;

private:
    struct State;
    void drain();

    std::unique_ptr<State> m_state;
};

} // namespace Zq
