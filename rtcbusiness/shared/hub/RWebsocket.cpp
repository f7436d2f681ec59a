/*
 * Forwards each call of the plain, non-TLS socket to one templated endpoint, which owns the I/O
 * thread and the locks, so no state is kept here. The two C functions at the end create and
 * destroy either kind of socket.
 */
#include "rtcbusiness/shared/hub/RWebsocket.h"

#include "rtcbusiness/shared/hub/RWebsocketEndpoint.h"
#include "rtcbusiness/shared/hub/RWebsocket_TLS.h"

namespace Zq {
namespace RRtc {

RWebsocketBase::~RWebsocketBase() = default;

class RWebsocket::Impl
{
public:
    // No set-up hooks are needed without TLS, and the false lets events after a close still be
    // reported.
    explicit Impl(int mode)
        : endpoint(mode, nullptr, nullptr, false)
    {}
    RWebsocketEndpoint<websocketpp::config::asio_client> endpoint;
};

RWebsocket::RWebsocket(int mode)
    : m_impl(new Impl(mode))
{}

RWebsocket::~RWebsocket() = default;

void RWebsocket::SetCallback(RWebsocketCallback callback, void *userData)
{
    m_impl->endpoint.SetCallback(callback, userData);
}

bool RWebsocket::initClient(std::string host, std::string port, std::string url)
{
    return m_impl->endpoint.initClient(std::move(host), std::move(port), std::move(url));
}

bool RWebsocket::RWconnectClient()
{
    return m_impl->endpoint.RWconnectClient();
}

bool RWebsocket::RWdisconnectClient()
{
    return m_impl->endpoint.RWdisconnectClient();
}

bool RWebsocket::RWdisconnectClientAsync()
{
    return m_impl->endpoint.RWdisconnectClientAsync();
}

bool RWebsocket::client_sendMsg(const std::string &text)
{
    return m_impl->endpoint.client_sendMsg(text);
}

bool RWebsocket::server_sendMsg(const std::string &text)
{
    return m_impl->endpoint.server_sendMsg(text);
}

bool RWebsocket::initSever(int port)
{
    return m_impl->endpoint.initSever(port);
}

bool RWebsocket::RWconnectSever()
{
    return m_impl->endpoint.RWconnectSever();
}

bool RWebsocket::RWdisconnectSever()
{
    return m_impl->endpoint.RWdisconnectSever();
}

unsigned short RWebsocket::serverLocalPort()
{
    return m_impl->endpoint.serverLocalPort();
}

} // namespace RRtc
} // namespace Zq

Zq::RRtc::RWebsocketBase *CreateRWebsocket(int mode, int type)
{
    // No exception may leave a C function, so a throwing constructor yields null. The endpoint
    // catches its own set-up errors, so a non-null socket can still refuse to connect.
    try {
        if (type == 1)
            return new Zq::RRtc::RWebsocket(mode);
        if (type == 2)
            return new Zq::RRtc::RWebsocket_TLS(mode);
    } catch (...) {
    }
    return nullptr;
}

bool DestroyRWebsocket(Zq::RRtc::RWebsocketBase *socket)
{
    // Joins the I/O thread, so don't call this from the socket's callback. Null is harmless and
    // also answers true.
    delete socket;
    return true;
}
