#pragma once

#include "brokers/RTimerFactory.h"
#include "platform/corelib/RMutex.h"
#include "quenlorbrokers_export.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace Zq {

class RTimerQt;

// The timer broker factory over Qt. It owns the timers it made until they are handed back;
// each is deleted on its own thread.
class QUENLORBROKERS_EXPORT RTimerFactoryQt : public QObject, public RTimerFactory
{
    Q_OBJECT
public:
    RTimerFactoryQt();
    ~RTimerFactoryQt() override;

    RTimerBroker *createTimer() override ZQ_EXCLUDES(m_lock);
    bool destroyTimer(RTimerBroker *timer) override ZQ_EXCLUDES(m_lock);

private:
    RMutex m_lock;
    std::vector<RTimerQt *> m_timers ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq
