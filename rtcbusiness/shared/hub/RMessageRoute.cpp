/*
 * Passes each message to the processor that the topic tree finds for its endpoint. All lookups and
 * additions go to one table, which does its own locking, so this class holds no lock. Routes must
 * be added before the messages that need them.
 */
#include "rtcbusiness/shared/hub/RMessageRoute.h"

#include "rtcbusiness/shared/hub/RMessageProcessorInterface.h"
#include "rtcbusiness/shared/hub/RMessageRouteTable.h"
#include "rtcbusiness/shared/hub/Reflector.h"

namespace Zq {
namespace RRtc {

RMessageRouteInterface::~RMessageRouteInterface() = default;

namespace {
const Reflector g_reflectRoute("RMessageRoute", &Reflector::create<RMessageRoute>);
}

RMessageRoute::RMessageRoute()
    : m_tree(new RMessageRouteTable)
{}

RMessageRoute::~RMessageRoute() = default;

slothjson::RMessageResponse_t RMessageRoute::handleMessage(slothjson::RMessage_t *msg, bool &notify)
{
    // Both early returns leave `notify` as the caller set it; only a processor gets the chance to
    // clear it.
    if (!msg)
        return slothjson::RMessageResponse_t();
    RMessageProcessorInterface *processor = getRoute(msg->header.endpoint);
    if (!processor)
        return slothjson::RMessageResponse_t();
    return processor->handleMessage(msg, notify);
}

RMessageProcessorInterface *RMessageRoute::getRoute(const std::string &topic)
{
    return m_tree->findProcessor(topic);
}

int RMessageRoute::addRoute(const std::string &topic, RMessageProcessorInterface *processor)
{
    return m_tree->addRoute(topic, processor);
}

int RMessageRoute::addRoute(const std::string &topic, const std::string &className)
{
    // The table creates the processor and owns it, unlike the overload above, which takes an
    // existing object.
    return m_tree->addRouteByClass(topic, className);
}

} // namespace RRtc
} // namespace Zq
