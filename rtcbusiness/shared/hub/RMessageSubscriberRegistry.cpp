/*
 * Tells the subscribers of an endpoint about requests and responses, and keeps a pointer to the
 * current bus. One lock guards the subscriber sets, the record of running handlers and the bus
 * pointer, but it is released while a handler runs, so handlers may call back in. Before each
 * call, notify records its thread against the subscriber; removeSubscriber first unregisters and
 * then waits for such records of other threads to go. That pairing is what lets a subscriber be
 * destroyed once its removal returns.
 */
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"

#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/hub/RMessageBusInterface.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberInterface.h"

#include <algorithm>

namespace Zq {
namespace RRtc {

RMessageSubscriberInterface::~RMessageSubscriberInterface()
{
    RMessageSubscriberRegistry::instance().removeSubscriber(this);
}

RMessageSubscriberRegistry &RMessageSubscriberRegistry::instance()
{
    // Never destroyed: subscribers may go during the process's teardown.
    static RMessageSubscriberRegistry *registry = new RMessageSubscriberRegistry;
    return *registry;
}

void RMessageSubscriberRegistry::addSubscriber(RMessageSubscriberInterface *subscriber)
{
    if (!subscriber)
        return;
    // Asked before locking, since this runs the subscriber's own code. The list is read once: an
    // endpoint the subscriber gains later has no effect here until it is added again.
    const std::set<std::string> endpoints = subscriber->getEndPointList();
    RMutexLocker hold(m_lock);
    for (const std::string &e : endpoints)
        m_subscribers[e].insert(subscriber);
}

bool RMessageSubscriberRegistry::busyElsewhereLocked(RMessageSubscriberInterface *s)
{
    auto it = m_inFlight.find(s);
    if (it == m_inFlight.end())
        return false;
    const std::thread::id self = std::this_thread::get_id();
    // The caller's own thread does not count, otherwise a handler that removes its own subscriber
    // would wait for itself forever.
    return std::any_of(it->second.begin(), it->second.end(),
                       [self](std::thread::id id) { return id != self; });
}

void RMessageSubscriberRegistry::removeSubscriber(RMessageSubscriberInterface *subscriber)
{
    if (!subscriber)
        return;
    RUniqueLock hold(m_lock);
    // Goes through every endpoint rather than asking the subscriber for its list, which may have
    // changed and is a virtual call that cannot be made from the base destructor. Sets left empty
    // are erased too.
    for (auto it = m_subscribers.begin(); it != m_subscribers.end();) {
        it->second.erase(subscriber);
        it = it->second.empty() ? m_subscribers.erase(it) : std::next(it);
    }
    // The wait releases the lock, so handlers on other threads can finish and clear their records.
    // Unregistering first matters: no new call can start while this waits.
    hold.wait(m_idle,
              [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return !busyElsewhereLocked(subscriber); });
}

bool RMessageSubscriberRegistry::isRegisteredLocked(const std::string &endpoint,
                                                    RMessageSubscriberInterface *s)
{
    // Uses the pointer only as a key and never follows it, so it may be asked about a subscriber
    // that is already destroyed.
    auto it = m_subscribers.find(endpoint);
    return it != m_subscribers.end() && it->second.count(s) != 0;
}

template <typename Fn> void RMessageSubscriberRegistry::notify(const std::string &endpoint, Fn &&fn)
{
    // Handlers may add or remove subscribers, which would upset iteration over the live set, so
    // the calls go through a copy. A subscriber added meanwhile is not told this time.
    std::vector<RMessageSubscriberInterface *> snapshot;
    {
        RMutexLocker hold(m_lock);
        auto it = m_subscribers.find(endpoint);
        if (it == m_subscribers.end())
            return;
        snapshot.assign(it->second.begin(), it->second.end());
    }
    const std::thread::id self = std::this_thread::get_id();
    for (RMessageSubscriberInterface *s : snapshot) {
        {
            RMutexLocker hold(m_lock);
            // The check and the in-flight record share one lock hold. If they were split, a
            // removal could slip in between and return just before the handler starts.
            if (!isRegisteredLocked(endpoint, s))
                continue; // removed since the snapshot
            m_inFlight[s].push_back(self);
        }
        // An exception stops here, so the remaining subscribers are still told and the record
        // below is always cleared.
        try {
            fn(s);
        } catch (const std::exception &e) {
            rtraceLog(4, "RMessageSubscriberRegistry::notify: a subscriber of {0} threw: {1}",
                      endpoint, e.what());
        } catch (...) {
            rtraceLog(4, "RMessageSubscriberRegistry::notify: a subscriber of {0} threw", endpoint);
        }
        RMutexLocker hold(m_lock);
        auto it = m_inFlight.find(s);
        if (it != m_inFlight.end()) {
            // Removes one entry only: if a handler publishes again and re-enters itself, its
            // thread is listed twice and the outer call must stay recorded.
            auto pos = std::find(it->second.begin(), it->second.end(), self);
            if (pos != it->second.end())
                it->second.erase(pos);
            if (it->second.empty())
                m_inFlight.erase(it);
        }
        // Wakes all waiters because each may be waiting for a different subscriber; each one tests
        // its own condition again.
        m_idle.notify_all();
    }
}

void RMessageSubscriberRegistry::beforeNotify(slothjson::RMessage_t *msg)
{
    if (!msg)
        return;
    notify(msg->header.endpoint, [msg](RMessageSubscriberInterface *s) { s->befor(msg); });
}

void RMessageSubscriberRegistry::afterNotify(slothjson::RMessage_t *msg)
{
    if (!msg)
        return;
    notify(msg->header.endpoint, [msg](RMessageSubscriberInterface *s) { s->after(msg); });
}

void RMessageSubscriberRegistry::notifySubscribers(slothjson::RMessageResponse_t *response)
{
    if (!response)
        return;
    // The plugin manager gets the response first, whether or not its endpoint has subscribers.
    RRtcPluginMgr::instance()->sendUpdData(response->header, response->data, "asyn rsp",
                                           response->result.code, response->result.des);
    notify(response->header.endpoint,
           [response](RMessageSubscriberInterface *s) { s->customProcess(response); });
}

void RMessageSubscriberRegistry::setBus(RMessageBusInterface *bus)
{
    RMutexLocker hold(m_lock);
    m_bus = bus;
}

void RMessageSubscriberRegistry::clearBus(RMessageBusInterface *bus)
{
    RMutexLocker hold(m_lock);
    // When a new bus is recorded before the old one goes, the old one's call must not wipe the
    // newer pointer.
    if (m_bus == bus)
        m_bus = nullptr;
}

RMessageBusInterface *RMessageSubscriberRegistry::bus()
{
    RMutexLocker hold(m_lock);
    return m_bus;
}

RRtcMasterControl *RMessageSubscriberRegistry::masterControl()
{
    // bus() has released the lock by the time the bus is called, so that call may use this
    // registry.
    RMessageBusInterface *b = bus();
    return b ? b->masterControl() : nullptr;
}

std::size_t RMessageSubscriberRegistry::subscriberCount(const std::string &endpoint)
{
    RMutexLocker hold(m_lock);
    auto it = m_subscribers.find(endpoint);
    return it == m_subscribers.end() ? 0 : it->second.size();
}

} // namespace RRtc
} // namespace Zq
