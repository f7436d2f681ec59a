/*
 * Hands a message to the processor found for its endpoint and tells subscribers before and after.
 * The route object behind the lookup is made through the reflection registry on first use, which
 * already happens in the constructor, so the creator of "RMessageRoute" has to be registered
 * before a bus is built. Subscribers are kept in a singleton registry and not in the bus, so
 * adding or removing one here changes that shared registry.
 */
#include "rtcbusiness/shared/hub/RMessageBus.h"

#include "platform/corelib/RLog.h"

#include "rtcbusiness/shared/hub/RMessageProcessorInterface.h"
#include "rtcbusiness/shared/hub/RMessageRouteInterface.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RReflectRegistry.h"

#include <utility>

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

RMessageBusInterface::~RMessageBusInterface() = default;

namespace {

// The built-in routes, in this order.
const std::pair<const std::string *, const char *> kRouteConfig[] = {
    {&RTopic::kRoom, "RMsgRoomProcess"},    {&RTopic::kRoot, "RMsgRtcEnginesProcess"},
    {&RTopic::kTerms, "RMsgTermProcess"},   {&RTopic::kAudios, "RMsgAudioProcess"},
    {&RTopic::kVideos, "RMsgVideoProcess"},
};

} // namespace

RMessageBus::RMessageBus(RRtcMasterControl *ctrl)
    : m_ctrl(ctrl)
{
    initRoutes();
    // Comes after the routes, so whoever reaches the bus through the registry finds the built-in
    // routes already set up.
    RMessageSubscriberRegistry::instance().setBus(this);
}

RMessageBus::~RMessageBus()
{
    // Reverses the constructor's order: the registry is told to let go of this bus while its
    // routes still exist.
    RMessageSubscriberRegistry::instance().clearBus(this);
    RMutexLocker hold(m_routeLock);
    delete m_route;
    m_route = nullptr;
}

RMessageRouteInterface *RMessageBus::defaultRoute()
{
    // The lock covers making the route and reading the pointer. Callers use the returned route
    // after the lock is released, so no call may still be running when the bus is destroyed.
    RMutexLocker hold(m_routeLock);
    if (!m_route) {
        RReflectBase *object = RReflectRegistry::instance().createObject("RMessageRoute");
        // An object of another type fails the cast and is deleted, leaving the pointer null, so
        // the next call tries again. The built-in routes are not retried, because only the
        // constructor adds them.
        m_route = dynamic_cast<RMessageRouteInterface *>(object);
        if (!m_route)
            delete object;
    }
    return m_route;
}

void RMessageBus::initRoutes()
{
    RMessageRouteInterface *route = defaultRoute();
    for (const auto &entry : kRouteConfig) {
        // Zero counts as not made, also when there is no route object at all. The loop carries on,
        // so one failed topic does not cost the others their processors.
        const int result = route ? route->addRoute(*entry.first, entry.second) : 0;
        // The console gets nothing; a route that was not made is a warning.
        if (result == 0)
            rtraceLog(3, "RMessageBus::initRoutes: the route of {0} was not made", *entry.first);
    }
}

slothjson::RMessageResponse_t RMessageBus::handleMessage(slothjson::RMessage_t *msg)
{
    if (!msg)
        return RMessageTool::make_code_response(slothjson::RMessage_t(), RMessage::eParamError,
                                                std::string());
    RMessageProcessorInterface *processor = getRoute(msg->header.endpoint);
    if (!processor)
        return RMessageTool::make_code_response(*msg, RMessage::eUnableProcess, std::string());
    // Placed after the lookup, so a message without a processor reaches no subscriber.
    beforeNotify(msg);
    // The processor may clear this flag to hold back the second notification, for example when it
    // sends that itself through asynNotify once the work is done.
    bool notify = true;
    slothjson::RMessageResponse_t response = processor->handleMessage(msg, notify);
    if (notify)
        afterNotify(msg);
    return response;
}

void RMessageBus::addSubscriber(RMessageSubscriberInterface *subscriber)
{
    RMessageSubscriberRegistry::instance().addSubscriber(subscriber);
}

void RMessageBus::removeSubscriber(RMessageSubscriberInterface *subscriber)
{
    RMessageSubscriberRegistry::instance().removeSubscriber(subscriber);
}

void RMessageBus::addInterceptor(RMessageInterceptorInterface *interceptor)
{
    // Stored without ownership: the bus does not delete it.
    m_interceptor = interceptor;
}

RMessageProcessorInterface *RMessageBus::getRoute(const std::string &topic)
{
    RMessageRouteInterface *route = defaultRoute();
    return route ? route->getRoute(topic) : nullptr;
}

int RMessageBus::addRoute(const std::string &topic, RMessageProcessorInterface *processor)
{
    RMessageRouteInterface *route = defaultRoute();
    return route ? route->addRoute(topic, processor) : RMessage::eRouteNotAdded;
}

int RMessageBus::addRoute(const std::string &topic, const std::string &className)
{
    RMessageRouteInterface *route = defaultRoute();
    return route ? route->addRoute(topic, className) : RMessage::eRouteNotAdded;
}

RRtcMasterControl *RMessageBus::masterControl()
{
    return m_ctrl;
}

void RMessageBus::beforeNotify(slothjson::RMessage_t *msg)
{
    RMessageSubscriberRegistry::instance().beforeNotify(msg);
}

void RMessageBus::afterNotify(slothjson::RMessage_t *msg)
{
    RMessageSubscriberRegistry::instance().afterNotify(msg);
}

} // namespace RRtc
} // namespace Zq
