#pragma once

#include <QObject>

#include <memory>

#include "platform/system/RWindowSystem.h"
#include "quenlorsystem_export.h"

class QSocketNotifier;

namespace Zq {

// The window system of an X display over its own xcb connection. The front
// window is the root window's _NET_ACTIVE_WINDOW; a watched window reports
// unmapping and destruction as hidden and a change of _NET_WM_NAME or
// WM_NAME as renamed. The connection is opened on first use ($DISPLAY).
class QUENLORSYSTEM_EXPORT RXcbWindowSystem : public QObject, public RWindowSystem
{
    Q_OBJECT
public:
    explicit RXcbWindowSystem(QObject *parent = nullptr);
    ~RXcbWindowSystem() override;

    bool isWindow(WindowId window) override;
    QString windowTitle(WindowId window) override;
    std::string windowIdentity(WindowId window) override;
    bool subscribe(Handler handler) override;
    void watchWindow(WindowId window) override;
    void unsubscribe() override;
    bool isSubscribed() const override;

private:
    struct State;
    bool connected();
    // Reads every event that has arrived, those already queued included.
    void drain();
    void scheduleDrain();

    std::unique_ptr<State> m_state;
};

} // namespace Zq
