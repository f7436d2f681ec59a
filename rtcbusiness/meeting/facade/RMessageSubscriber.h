#pragma once

#include "rtcbusiness/shared/hub/RMessageSubscriberInterface.h"

#include <set>
#include <string>

namespace rudvane {

// A bus subscriber that keeps its topic set and does nothing with what it
// is handed; subclasses handle the published messages.
class RMessageSubscriber : public Zq::RRtc::RMessageSubscriberInterface
{
public:
    RMessageSubscriber() = default;
    ~RMessageSubscriber() override;

    void addSubscriberEndPoint(const std::string &endpoint) override;
    std::set<std::string> getEndPointList() override;
    // False whatever it is asked: the bus files subscribers by their list.
    bool contains(const std::string &endpoint) override;
    void befor(slothjson::RMessage_t *msg) override;
    void after(slothjson::RMessage_t *msg) override;
    void customProcess(slothjson::RMessageResponse_t *response) override;

private:
    // Written only while the subscriber is built, before the bus reads it.
    std::set<std::string> m_endpoints;
};

} // namespace rudvane
