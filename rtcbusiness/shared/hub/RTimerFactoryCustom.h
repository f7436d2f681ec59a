#pragma once

#include "brokers/RTimerFactory.h"
#include "platform/corelib/RMutex.h"
#include "rtcshared_export.h"

#include <list>

namespace Zq {
namespace RRtc {

class RTimerCustom;

// The library's own timer factory ("RTimerFactory"): thread timers on the
// real clock. Owns the timers it made; each is stopped and joined before it
// goes.
class RTCSHARED_EXPORT RTimerFactoryCustom : public RTimerFactory
{
public:
    RTimerFactoryCustom();
    ~RTimerFactoryCustom() override;

    RTimerBroker *createTimer() override;
    // False for a timer of another kind; true otherwise, deleting it when this factory made it.
    bool destroyTimer(RTimerBroker *timer) override;

private:
    RMutex m_lock;
    std::list<RTimerCustom *> m_timers ZQ_GUARDED_BY(m_lock);
};

} // namespace RRtc
} // namespace Zq
