#pragma once

#include <QObject>

#include <atomic>

class QTimer;

namespace ZQ {

// Watches whether the computer is connected: once a second on the thread it
// lives on, and reports changes only. The first report, if any, is going
// offline (the last state starts as connected).
class ZQNetworkMonitor : public QObject
{
    Q_OBJECT
public:
    explicit ZQNetworkMonitor(QObject *parent = nullptr);
    ~ZQNetworkMonitor() override;

    // Whether a network interface other than loopback is up with an address.
    static bool isConnected();

Q_SIGNALS:
    void signal_networkStatusChange(const bool &connected);

public Q_SLOTS:
    // Starts polling on the monitor's thread; a timer rather than a sleeping
    // loop, so the thread's event loop keeps running and quits at once.
    void slot_onThreadStart();
    // May be called from any thread: the next poll stops the timer.
    void slot_onThreadFinished();

private:
    void poll();

    // Written by the GUI thread (slot_onThreadFinished), read by the
    // monitor's thread.
    std::atomic<bool> m_running{false};
    // Owned by the monitor's thread.
    bool m_lastConnected = true;
    QTimer *m_timer = nullptr;
};

} // namespace ZQ
