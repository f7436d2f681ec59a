/*
 * The contract through which code reaches the message bus without knowing its implementation.
 * Processors are registered under a topic, looked up by topic and used to answer messages, while
 * subscribers only observe them.
 */
#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "rtcshared_export.h"

#include <string>

namespace Zq {
namespace RRtc {

class RMessageInterceptorInterface;
class RMessageProcessorInterface;
class RMessageSubscriberInterface;
class RRtcMasterControl;

class RTCSHARED_EXPORT RMessageBusInterface
{
public:
    virtual ~RMessageBusInterface();
    virtual slothjson::RMessageResponse_t handleMessage(slothjson::RMessage_t *msg) = 0;
    virtual void addSubscriber(RMessageSubscriberInterface *subscriber) = 0;
    virtual void addInterceptor(RMessageInterceptorInterface *interceptor) = 0;
    // RMessageBus returns null when it finds no processor, so check the result.
    virtual RMessageProcessorInterface *getRoute(const std::string &topic) = 0;
    // Registers an existing processor; the overload below names a class to create one from.
    virtual int addRoute(const std::string &topic, RMessageProcessorInterface *processor) = 0;
    virtual int addRoute(const std::string &topic, const std::string &className) = 0;
    virtual RRtcMasterControl *masterControl() = 0;
    virtual void removeSubscriber(RMessageSubscriberInterface *subscriber) = 0;
};

} // namespace RRtc
} // namespace Zq
