#pragma once

#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/hub/RMessageBusInterface.h"
#include "rtcshared_export.h"

#include <atomic>

namespace Zq {
namespace RRtc {

class RMessageRouteInterface;

// The message bus of schema-1 messages: finds the processor of a topic by
// its longest registered prefix, tells the endpoint's subscribers before and
// after, and answers with the processor's response. Runs on the caller's
// thread. Owns its route, which owns the processors it made by class name.
class RTCSHARED_EXPORT RMessageBus : public RMessageBusInterface
{
public:
    explicit RMessageBus(RRtcMasterControl *ctrl);
    RMessageBus(const RMessageBus &) = delete;
    RMessageBus &operator=(const RMessageBus &) = delete;
    ~RMessageBus() override;

    // 104 without message, 101 without processor.
    slothjson::RMessageResponse_t handleMessage(slothjson::RMessage_t *msg) override;
    void addSubscriber(RMessageSubscriberInterface *subscriber) override;
    void removeSubscriber(RMessageSubscriberInterface *subscriber) override;
    // Kept; the bus does not consult it.
    void addInterceptor(RMessageInterceptorInterface *interceptor) override;
    RMessageProcessorInterface *getRoute(const std::string &topic) override;
    int addRoute(const std::string &topic, RMessageProcessorInterface *processor) override;
    int addRoute(const std::string &topic, const std::string &className) override;
    RRtcMasterControl *masterControl() override;

    void beforeNotify(slothjson::RMessage_t *msg);
    void afterNotify(slothjson::RMessage_t *msg);

protected:
    RMessageRouteInterface *defaultRoute();
    void initRoutes();

private:
    RRtcMasterControl *const m_ctrl;
    std::atomic<RMessageInterceptorInterface *> m_interceptor{nullptr};
    RMutex m_routeLock;
    RMessageRouteInterface *m_route ZQ_GUARDED_BY(m_routeLock) = nullptr;
};

} // namespace RRtc
} // namespace Zq
