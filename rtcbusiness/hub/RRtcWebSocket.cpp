#include "rtcbusiness/hub/RRtcWebSocket.h"

#include "brokers/RWebSocketBroker.h"
#include "brokers/RWebSocketFactory.h"
#include "rtcbusiness/hub/RRtcWebSocketServer.h"

namespace Zq {
namespace RRtc {

RRtcWebSocket::RRtcWebSocket(RRtcMasterControl *ctrl, RWebSocketBroker *socket,
                             RRtcWebSocketServer *server)
    : m_ctrl(ctrl)
    , m_socket(socket)
    , m_server(server)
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
    RWebSocketBroker *socket = m_socket.exchange(nullptr);
    RRtcWebSocketServer *server = m_server.load();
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
    releaseSocket();
    m_server = nullptr;
    m_ctrl = nullptr;
    server->removeSocket(this);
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
