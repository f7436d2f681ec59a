#pragma once

#include "brokers/RTimerBroker.h"
#include "platform/corelib/RMutex.h"
#include "quenlorbrokers_export.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <vector>

namespace Zq {

class RTimerBrokerCallback;

// The timer broker over one QTimer, living on the thread that made it (which runs an event
// loop). Every expiry calls r_timeout of each registered callback on that thread.
class QUENLORBROKERS_EXPORT RTimerQt : public QObject, public RTimerBroker
{
    Q_OBJECT
public:
    RTimerQt();
    ~RTimerQt() override;

    void addCallback(RTimerBrokerCallback *callback) override ZQ_EXCLUDES(m_lock);
    void removeCallback(RTimerBrokerCallback *callback) override ZQ_EXCLUDES(m_lock);
    int r_interval() override;
    bool r_isActive() override;
    bool r_isSingleShot() override;
    int r_remainingTime() override;
    void r_setInterval(int msec) override;
    void r_setSingleShot(bool singleShot) override;
    void r_setTimerType(int timerType) override;
    int r_timerId() override;
    int r_timerType() override;
    void r_start() override;
    void r_start(int msec) override;
    void r_stop() override;

    // Called by the factory when the timer is handed back (from any thread): from then on no
    // callback is called, even by an expiry already queued.
    void close();

public slots:
    void slot_timeout() ZQ_EXCLUDES(m_lock);

private:
    QTimer m_timer;
    RMutex m_lock;
    std::vector<RTimerBrokerCallback *> m_callbacks ZQ_GUARDED_BY(m_lock);
    std::atomic<bool> m_closed{false};
};

} // namespace Zq
