#pragma once

#include "rtcbusiness/shared/hub/RMessageRouteInterface.h"
#include "rtcshared_export.h"

#include <memory>

namespace Zq {
namespace RRtc {

class RMessageRouteTable;

// The bus's route: a topic tree of processors.
class RTCSHARED_EXPORT RMessageRoute : public RMessageRouteInterface
{
public:
    RMessageRoute();
    ~RMessageRoute() override;

    // The processor of the endpoint handles the message; without one the
    // default response (code 0).
    slothjson::RMessageResponse_t handleMessage(slothjson::RMessage_t *msg, bool &notify) override;
    RMessageProcessorInterface *getRoute(const std::string &topic) override;
    int addRoute(const std::string &topic, RMessageProcessorInterface *processor) override;
    int addRoute(const std::string &topic, const std::string &className) override;

private:
    const std::unique_ptr<RMessageRouteTable> m_tree;
};

} // namespace RRtc
} // namespace Zq
