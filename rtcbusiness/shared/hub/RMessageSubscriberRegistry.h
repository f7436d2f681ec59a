#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "platform/corelib/RMutex.h"
#include "rtcshared_export.h"

#include <condition_variable>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Zq {
namespace RRtc {

class RMessageBusInterface;
class RMessageSubscriberInterface;
class RRtcMasterControl;

// The process-wide registry of bus subscribers by exact endpoint, and the
// bus most recently built. Safe from any thread. A subscriber is called only
// while registered: removeSubscriber returns once no other thread is inside
// one of its handlers, and no handler of it starts afterwards.
class RTCSHARED_EXPORT RMessageSubscriberRegistry
{
public:
    static RMessageSubscriberRegistry &instance();

    // Under every endpoint the subscriber lists; null is ignored.
    void addSubscriber(RMessageSubscriberInterface *subscriber);
    // From every endpoint; may be called from the subscriber's own handler.
    void removeSubscriber(RMessageSubscriberInterface *subscriber);

    void beforeNotify(slothjson::RMessage_t *msg);
    void afterNotify(slothjson::RMessage_t *msg);
    // Publishes a response to the subscribers of its endpoint.
    void notifySubscribers(slothjson::RMessageResponse_t *response);

    void setBus(RMessageBusInterface *bus);
    // Forgets the bus if it is the one recorded.
    void clearBus(RMessageBusInterface *bus);
    RMessageBusInterface *bus();
    RRtcMasterControl *masterControl();

    std::size_t subscriberCount(const std::string &endpoint);

private:
    RMessageSubscriberRegistry() = default;

    template <typename Fn> void notify(const std::string &endpoint, Fn &&fn);
    bool isRegisteredLocked(const std::string &endpoint, RMessageSubscriberInterface *s)
        ZQ_REQUIRES(m_lock);
    bool busyElsewhereLocked(RMessageSubscriberInterface *s) ZQ_REQUIRES(m_lock);

    RMutex m_lock;
    std::condition_variable m_idle;
    std::map<std::string, std::set<RMessageSubscriberInterface *>>
        m_subscribers ZQ_GUARDED_BY(m_lock);
    // Threads inside a handler of each subscriber.
    std::map<RMessageSubscriberInterface *, std::vector<std::thread::id>>
        m_inFlight ZQ_GUARDED_BY(m_lock);
    RMessageBusInterface *m_bus ZQ_GUARDED_BY(m_lock) = nullptr;
};

} // namespace RRtc
} // namespace Zq
