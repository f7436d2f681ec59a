#pragma once

#include "brokers/RWebSocketBrokerCallback.h"
#include "rtcshared_export.h"

#include <atomic>
#include <string>

namespace Zq {
class RWebSocketBroker;
namespace RRtc {

class RRtcMasterControl;
class RRtcWebSocketServer;

// One connection accepted by an RRtcWebSocketServer. Its events arrive on
// the server broker's thread; this base does nothing with them except a
// disconnection, which gives the socket back and leaves the server's list.
class RTCSHARED_EXPORT RRtcWebSocket : public RWebSocketBrokerCallback
{
public:
    RRtcWebSocket(RRtcMasterControl *ctrl, RWebSocketBroker *socket, RRtcWebSocketServer *server);
    RRtcWebSocket(const RRtcWebSocket &) = delete;
    RRtcWebSocket &operator=(const RRtcWebSocket &) = delete;
    // Gives the socket back through the server's factory when it still has one.
    virtual ~RRtcWebSocket();

    void r_connected() override;
    void r_disconnected() override;
    void r_readChannelFinished() override;
    void r_error(int socketError) override;
    void r_textFrameReceived(const std::string &frame, bool isLastFrame) override;
    void r_textMessageReceived(const std::string &message) override;
    void r_stateChanged(int state) override;

    RWebSocketBroker *currentSocket() const { return m_socket.load(); }
    RRtcMasterControl *masterControl() const { return m_ctrl.load(); }
    virtual void handle_text_message(const std::string &text);
    virtual void handle_frame(const std::string &frame, bool isLastFrame);

    // Stops the socket's events reaching this object and gives the socket
    // back, waiting for an event being delivered; every subclass's
    // destructor calls it first, and an owner calls it before the delete, so
    // no event is dispatched into an object whose destruction has begun.
    // Idempotent.
    void releaseSocket();

private:
    std::atomic<RRtcMasterControl *> m_ctrl;
    std::atomic<RWebSocketBroker *> m_socket;
    std::atomic<RRtcWebSocketServer *> m_server;
    // The server that made this socket, which also lets the broker go; set once.
    RRtcWebSocketServer *const m_owner;
};

} // namespace RRtc
} // namespace Zq
