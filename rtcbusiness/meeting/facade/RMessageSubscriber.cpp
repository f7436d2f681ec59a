/*
 * Keeps the set of topics a subscriber wants and supplies empty message hooks for subclasses to
 * override.
 */
#include "rtcbusiness/meeting/facade/RMessageSubscriber.h"

namespace rudvane {

RMessageSubscriber::~RMessageSubscriber() = default;

void RMessageSubscriber::addSubscriberEndPoint(const std::string &endpoint)
{
    // The set ignores a topic that is added twice.
    m_endpoints.insert(endpoint);
}

std::set<std::string> RMessageSubscriber::getEndPointList()
{
    // Returns a copy, so changes made to it do not affect the subscription.
    return m_endpoints;
}

bool RMessageSubscriber::contains(const std::string &endpoint)
{
    (void)endpoint;
    return false;
}

void RMessageSubscriber::befor(slothjson::RMessage_t *msg)
{
    (void)msg;
}

void RMessageSubscriber::after(slothjson::RMessage_t *msg)
{
    (void)msg;
}

void RMessageSubscriber::customProcess(slothjson::RMessageResponse_t *response)
{
    (void)response;
}

} // namespace rudvane
