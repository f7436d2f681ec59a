#pragma once

#include "lomadex_export.h"
#include "platform/corelib/RMutex.h"
#include "platform/corelib/RThreadChecker.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <functional>

namespace ZQ {

// Polls once a second whether the machine is online and reports every change. A stop wakes
// the wait between polls, so a run ends at once whatever the poll interval.
class LOMADEX_EXPORT ZQNetworkMonitor : public QObject
{
    Q_OBJECT
public:
    // Connection flags a probe may report beside "online".
    enum ConnectionFlag : unsigned { FlagModem = 1, FlagLan = 2, FlagProxy = 4, FlagModemBusy = 8 };
    // Answers whether the machine is online and fills in the flags of its connection.
    using Probe = std::function<bool(unsigned &flags)>;

    explicit ZQNetworkMonitor(QObject *parent = nullptr);
    ~ZQNetworkMonitor() override;

    // The probe asked on every poll; by default the network interfaces: online when one that
    // is not the loopback is up, running and has an address.
    void setProbe(Probe probe) ZQ_EXCLUDES(m_probeLock);
    void setPollInterval(int ms) { m_pollMs = ms; }
    static bool interfacesOnline(unsigned &flags);
    // The probe and poll interval that monitors made from now on start with
    // (tests): no probe is the network interfaces, 0 or less once a second.
    static void setDefaults(Probe probe, int pollMs);

public slots:
    // Runs the poll loop on the calling thread until a stop.
    void slot_onThreadStart();
    // May be called from any thread. A stop that comes before the first
    // start (the start is queued to the monitor's thread, a quit may come
    // first) keeps that start from looping: otherwise the thread's wait at
    // quit would never end. Stops after a run change nothing, so a restart
    // must not race its own stop.
    void slot_onThreadFinished();

signals:
    void signal_networkStatusChange(const bool &bOnline);

private:
    void wakeLoop() ZQ_EXCLUDES(m_wakeLock);

    // Idle: never started. Stopped: a run (or a start that met its early
    // stop) has ended; further stops change nothing, a start runs again.
    enum RunState : int { Idle, Running, Stopped, StoppedBeforeStart };
    // One word, so a start and a stop on two threads cannot both miss each other.
    std::atomic<int> m_runState{Idle};
    std::atomic<int> m_pollMs{1000}; // set from any thread, read by the loop
    // The loop waits between polls on m_wake under this lock; a stop changes the state and
    // then notifies under it, so the loop either sees the stop before it waits or is woken.
    Zq::RMutex m_wakeLock;
    std::condition_variable m_wake;
    // Set from any thread, asked by the loop.
    Zq::RMutex m_probeLock;
    Probe m_probe ZQ_GUARDED_BY(m_probeLock);
    // The thread running the loop (each start attaches it).
    Zq::RThreadChecker m_loopThread;
    bool m_bOnline ZQ_GUARDED_BY(m_loopThread) = true;
};

} // namespace ZQ
