#pragma once

#include "brokers/RWebsocketServerBroker.h"
#include "platform/corelib/RMutex.h"
#include "rtcshared_export.h"

#include <functional>
#include <list>
#include <memory>
#include <string>

namespace Zq {
namespace RRtc {

class RWebSocketServerConnectionPP;

// A plain websocket server broker over websocketpp, on 127.0.0.1 only,
// with an I/O thread of its own. Each handshake is first put to the
// admission check (the request's resource and whether it carried an Origin
// header); one it refuses gets HTTP 403 and never becomes a connection.
// Texts longer than the message cap close their connection.
//
// Events reach the callbacks on the I/O thread. The connections are owned
// here until the server goes; destroying the server stops and joins the I/O
// thread first.
class RTCSHARED_EXPORT RWebSocketServerPP : public RWebsocketServerBroker
{
public:
    using Admission = std::function<bool(const std::string &resource, bool hasOrigin)>;

    explicit RWebSocketServerPP(std::string serverName);
    RWebSocketServerPP(const RWebSocketServerPP &) = delete;
    RWebSocketServerPP &operator=(const RWebSocketServerPP &) = delete;
    virtual ~RWebSocketServerPP();

    // Set before r_listen.
    void setAdmission(Admission admission);
    void setMaxMessageSize(std::size_t bytes);

    void addCallback(RWebSocketServerBrokerCallback *callback) override;
    void removeCallback(RWebSocketServerBrokerCallback *callback) override;
    void r_close() override;
    int r_error() override;
    std::string r_errorString() override;
    bool r_hasPendingConnections() override;
    bool r_isListening() override;
    // Any address but a loopback one is refused: the server is a local aid.
    bool r_listen(const std::string &address, unsigned short port, int reserved) override;
    int r_maxPendingConnections() override;
    RWebSocketBroker *r_nextPendingConnection() override;
    int r_secureMode() override;
    std::string r_serverAddress() override;
    std::string r_serverName() override;
    unsigned short r_serverPort() override;
    void r_setMaxPendingConnections(int count) override;
    void r_setServerName(const std::string &name) override;
    bool r_setSocketDescriptor(int descriptor) override;
    int r_socketDescriptor() override;
    std::list<int> r_supportedVersions() override;

    // Whether the connection is one of this server's.
    bool owns(const RWebSocketBroker *socket);
    // Closes and forgets the connection's callbacks; the object stays until
    // the server goes.
    void release(RWebSocketBroker *socket);

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace RRtc
} // namespace Zq
