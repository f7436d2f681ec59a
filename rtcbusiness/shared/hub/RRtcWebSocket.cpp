#include "rtcbusiness/shared/hub/RRtcWebSocket.h"

#include "brokers/RWebSocketBroker.h"
#include "brokers/RWebSocketFactory.h"
#include "rtcbusiness/shared/hub/RRtcWebSocketServer.h"

namespace Zq {
namespace RRtc {

RRtcWebSocket::RRtcWebSocket(RRtcMasterControl *ctrl, RWebSocketBroker *socket,
                             RRtcWebSocketServer *server)
    : m_ctrl(ctrl)
    , m_socket(socket)
    , m_server(server)
    , m_owner(server)
{
    if (socket)
        socket->addCallback(this);
}

RRtcWebSocket::~RRtcWebSocket()
{
    releaseSocket();
}

void RRtcWebSocket::releaseSocket()
{
    // The owner is read before the socket is claimed: once a disconnect on the socket's thread
    // has claimed it, the destructor on another thread may free this object at any moment.
    RRtcWebSocketServer *server = m_owner;
    RWebSocketBroker *socket = m_socket.exchange(nullptr);
    if (!socket)
        return;
    socket->removeCallback(this);
    if (server && server->factory())
        server->factory()->destroyWebSocket(socket);
}

void RRtcWebSocket::r_connected() {}

void RRtcWebSocket::r_disconnected()
{
    RRtcWebSocketServer *server = m_server.load();
    if (!m_socket.load() || !server || !server->factory())
        return;
    // Everything that touches this object comes before the socket is let go: until then the
    // destructor, on another thread, waits in the broker for this delivery to end; after it
    // nothing holds it back.
    m_server = nullptr;
    m_ctrl = nullptr;
    server->removeSocket(this);
    releaseSocket();
}

void RRtcWebSocket::r_readChannelFinished() {}

void RRtcWebSocket::r_error(int) {}

void RRtcWebSocket::r_textFrameReceived(const std::string &frame, bool isLastFrame)
{
    handle_frame(frame, isLastFrame);
}

void RRtcWebSocket::r_textMessageReceived(const std::string &message)
{
    handle_text_message(message);
}

void RRtcWebSocket::r_stateChanged(int) {}

void RRtcWebSocket::handle_text_message(const std::string &) {}

void RRtcWebSocket::handle_frame(const std::string &, bool) {}

} // namespace RRtc
} // namespace Zq
