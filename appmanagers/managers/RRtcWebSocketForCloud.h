#pragma once

#include "brokers/RTimerBrokerCallback.h"
#include "brokers/RWebSocketBrokerCallback.h"
#include "donquil_export.h"

#include <string>

namespace Zq {
class RWebSocketFactory;
}

namespace Zq::RAppBusiness {

class RAppMasterControl;

// The application business's cloud push client. This library keeps no
// connection of its own to the service's push channel: the main program
// receives the pushes and hands them in. A connection request is accepted
// and opens nothing; nothing is sent, so no socket or timer callback runs.
class DONQUIL_EXPORT RRtcWebSocketForCloud : public RWebSocketBrokerCallback,
                                             public RTimerBrokerCallback
{
public:
    RRtcWebSocketForCloud(RAppMasterControl *ctrl, RWebSocketFactory *factory);
    virtual ~RRtcWebSocketForCloud();
    RRtcWebSocketForCloud(const RRtcWebSocketForCloud &) = delete;
    RRtcWebSocketForCloud &operator=(const RRtcWebSocketForCloud &) = delete;

    // Always true; the address is not kept.
    bool connectTo(const std::string &address);

    RAppMasterControl *masterControl() const { return m_ctrl; }
    RWebSocketFactory *factory() const { return m_factory; }

    void r_connected() override {}
    void r_disconnected() override;
    void r_readChannelFinished() override {}
    void r_error(int) override {}
    void r_textFrameReceived(const std::string &, bool) override {}
    void r_textMessageReceived(const std::string &) override {}
    void r_stateChanged(int) override {}
    void r_timeout() override {}

private:
    RAppMasterControl *const m_ctrl;
    RWebSocketFactory *const m_factory;
};

} // namespace Zq::RAppBusiness
