#pragma once

#include "vordane_export.h"

#include <string>

namespace Zq {

// Events of one websocket client, delivered to every registered callback in registration
// order on the thread that drives the client.
class VORDANE_EXPORT RWebSocketBrokerCallback
{
public:
    virtual void r_connected() = 0;
    virtual void r_disconnected() = 0;
    virtual void r_readChannelFinished() = 0;
    virtual void r_error(int socketError) = 0;
    virtual void r_textFrameReceived(const std::string &frame, bool isLastFrame) = 0;
    virtual void r_textMessageReceived(const std::string &message) = 0;
    virtual void r_stateChanged(int state) = 0;

protected:
    ~RWebSocketBrokerCallback() = default;
};

} // namespace Zq
