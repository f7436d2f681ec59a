#pragma once

#include "brokers/RWebSocketServerBrokerCallback.h"
#include "platform/corelib/RMutex.h"
#include "rtcshared_export.h"

#include <atomic>
#include <list>
#include <memory>
#include <string>

namespace Zq {
class RWebSocketFactory;
class RWebsocketServerBroker;
namespace RRtc {

class RRtcMasterControl;
class RRtcWebSocket;

// A websocket server that keeps its connections: gets a server broker from
// the factory (none when the factory offers no servers) and owns the
// connections it accepted. Events arrive on the server broker's thread.
class RTCSHARED_EXPORT RRtcWebSocketServer : public RWebSocketServerBrokerCallback
{
public:
    RRtcWebSocketServer(RRtcMasterControl *ctrl, RWebSocketFactory *factory,
                        const std::string &serverName);
    RRtcWebSocketServer(const RRtcWebSocketServer &) = delete;
    RRtcWebSocketServer &operator=(const RRtcWebSocketServer &) = delete;
    virtual ~RRtcWebSocketServer();

    void r_acceptError(int socketError) override;
    void r_closed() override;
    void r_newConnection() override;
    void r_serverError(int closeCode) override;
    // Takes ownership; the connection leaves the list (it is freed with the
    // server, never from inside its own event).
    virtual void removeSocket(RRtcWebSocket *socket);
    virtual void addSocket(RRtcWebSocket *socket);

    // False without a server broker.
    virtual bool listen(const std::string &address, unsigned short port);
    RWebSocketFactory *factory() const { return m_factory; }
    RWebsocketServerBroker *serverBroker() const { return m_server; }
    RRtcMasterControl *masterControl() const { return m_ctrl; }
    std::size_t connectionCount();

protected:
    // Stops the server broker's events reaching this object; every
    // subclass's destructor calls it first, so no event runs a virtual of a
    // half-destroyed object. Idempotent.
    void detach();

private:
    // Lets every open socket go, each waiting for an event being delivered
    // to it, then deletes it.
    void releaseOpenSockets() ZQ_EXCLUDES(m_lock);
    void closeAll(int code, const std::string &reason);

    RWebSocketFactory *const m_factory;
    RWebsocketServerBroker *const m_server;
    RRtcMasterControl *const m_ctrl;
    RMutex m_lock;
    std::list<RRtcWebSocket *> m_sockets ZQ_GUARDED_BY(m_lock);
    std::list<std::unique_ptr<RRtcWebSocket>> m_retired ZQ_GUARDED_BY(m_lock);
    std::atomic<bool> m_detached{false};
};

} // namespace RRtc
} // namespace Zq
