#include "rtcbusiness/shared/hub/RWebsocket_TLS.h"

#include "platform/tls/RTlsPolicy.h"
#include "rtcbusiness/shared/hub/RWebsocketEndpoint.h"

#include <websocketpp/config/asio_client.hpp>

#include <openssl/ssl.h>

namespace Zq {
namespace RRtc {

namespace {

using TlsClient = websocketpp::client<websocketpp::config::asio_tls_client>;
using TlsContext = boost::asio::ssl::context;

int refuseEveryCertificate(int, X509_STORE_CTX *)
{
    return 0;
}

// Every connection gets a context under the one TLS policy; a context that
// cannot be set up is none, so the connection fails instead of going ahead
// unverified.
void setupTls(TlsClient &client)
{
    client.set_tls_init_handler([](websocketpp::connection_hdl) -> std::shared_ptr<TlsContext> {
        try {
            auto context = std::make_shared<TlsContext>(TlsContext::tls_client);
            context->set_options(TlsContext::default_workarounds | TlsContext::no_sslv2 |
                                 TlsContext::no_sslv3 | TlsContext::single_dh_use);
            std::string error;
            if (!Zq::Tls::configure(context->native_handle(), &error)) {
                rtraceLog(4, "RWebsocket_TLS: TLS set-up failed: {0}", error);
                return nullptr;
            }
            return context;
        } catch (const std::exception &e) {
            rtraceLog(4, "RWebsocket_TLS: TLS set-up failed: {0}", e.what());
            return nullptr;
        }
    });
}

// The connection's TLS stream exists once the connection is made; before
// it starts, bind it to the connection's own host for SNI and the
// certificate's name check.
void setupTlsConnection(const TlsClient::connection_ptr &connection)
{
    const std::string host = connection->get_host();
    SSL *ssl = connection->get_socket().native_handle();
    // Without the host check the handshake must not succeed.
    if (host.empty() || !Zq::Tls::bindHost(ssl, host)) {
        rtraceLog(4, "RWebsocket_TLS: cannot bind the host name; refusing the connection");
        SSL_set_verify(ssl, SSL_VERIFY_PEER, &refuseEveryCertificate);
    }
}

} // namespace

class RWebsocket_TLS::Impl
{
public:
    explicit Impl(int mode)
        : endpoint(mode, &setupTls, &setupTlsConnection, true)
    {}
    RWebsocketEndpoint<websocketpp::config::asio_tls_client> endpoint;
};

RWebsocket_TLS::RWebsocket_TLS(int mode)
    : m_impl(new Impl(mode))
{}

RWebsocket_TLS::~RWebsocket_TLS() = default;

void RWebsocket_TLS::SetCallback(RWebsocketCallback callback, void *userData)
{
    m_impl->endpoint.SetCallback(callback, userData);
}

bool RWebsocket_TLS::initClient(std::string host, std::string port, std::string url)
{
    return m_impl->endpoint.initClient(std::move(host), std::move(port), std::move(url));
}

bool RWebsocket_TLS::RWconnectClient()
{
    return m_impl->endpoint.RWconnectClient();
}

bool RWebsocket_TLS::RWdisconnectClient()
{
    return m_impl->endpoint.RWdisconnectClient();
}

bool RWebsocket_TLS::RWdisconnectClientAsync()
{
    return m_impl->endpoint.RWdisconnectClientAsync();
}

bool RWebsocket_TLS::client_sendMsg(const std::string &text)
{
    return m_impl->endpoint.client_sendMsg(text);
}

bool RWebsocket_TLS::server_sendMsg(const std::string &text)
{
    return m_impl->endpoint.server_sendMsg(text);
}

bool RWebsocket_TLS::initSever(int port)
{
    return m_impl->endpoint.initSever(port);
}

bool RWebsocket_TLS::RWconnectSever()
{
    return m_impl->endpoint.RWconnectSever();
}

bool RWebsocket_TLS::RWdisconnectSever()
{
    return m_impl->endpoint.RWdisconnectSever();
}

unsigned short RWebsocket_TLS::serverLocalPort()
{
    return m_impl->endpoint.serverLocalPort();
}

} // namespace RRtc
} // namespace Zq
