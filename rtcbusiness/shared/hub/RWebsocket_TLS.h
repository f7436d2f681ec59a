#pragma once

#include "rtcbusiness/shared/hub/RWebsocketBase.h"
#include "rtcshared_export.h"

#include <memory>

namespace Zq {
namespace RRtc {

// A TLS websocket client (mode 1): TLS 1.2 or later, the peer's chain and
// host checked by the one TLS policy, and a connection refused when that
// policy cannot be set up. In server mode it serves plain websockets.
// Owns its endpoint and I/O thread; destroying it closes an open connection,
// stops the I/O service and joins the thread, so no event follows. It must
// not be destroyed from its own callback.
class RTCSHARED_EXPORT RWebsocket_TLS : public RWebsocketBase
{
public:
    explicit RWebsocket_TLS(int mode);
    RWebsocket_TLS(const RWebsocket_TLS &) = delete;
    RWebsocket_TLS &operator=(const RWebsocket_TLS &) = delete;
    ~RWebsocket_TLS() override;

    void SetCallback(RWebsocketCallback callback, void *userData) override;
    bool initClient(std::string host, std::string port, std::string url) override;
    bool RWconnectClient() override;
    bool RWdisconnectClient() override;
    bool RWdisconnectClientAsync() override;
    bool client_sendMsg(const std::string &text) override;
    bool server_sendMsg(const std::string &text) override;
    bool initSever(int port) override;
    bool RWconnectSever() override;
    bool RWdisconnectSever() override;

    // The port a server-mode object listens on; 0 when it does not.
    unsigned short serverLocalPort();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace RRtc
} // namespace Zq
