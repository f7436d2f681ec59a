/*
 * Accepts pending connections from a server broker, wraps each in an RRtcWebSocket and owns it
 * through two lists. A connection enters m_sockets by addSocket and moves to m_retired by
 * removeSocket, so it can leave during its own event without being deleted there. Teardown cuts
 * the broker's events first, then frees open and retired connections, and gives the broker back to
 * the factory last.
 */
#include "rtcbusiness/shared/hub/RRtcWebSocketServer.h"

#include "brokers/RWebSocketBroker.h"
#include "brokers/RWebSocketFactory.h"
#include "brokers/RWebsocketServerBroker.h"
#include "rtcbusiness/shared/hub/RRtcWebSocket.h"

#include <vector>

namespace Zq {
namespace RRtc {

namespace {
RWebsocketServerBroker *makeServer(RWebSocketFactory *factory, const std::string &name)
{
    // Mode 1: a plain server.
    return factory ? factory->createWebSocketServer(name, 1) : nullptr;
}
} // namespace

RRtcWebSocketServer::RRtcWebSocketServer(RRtcMasterControl *ctrl, RWebSocketFactory *factory,
                                         const std::string &serverName)
    : m_factory(factory)
    , m_server(makeServer(factory, serverName))
    , m_ctrl(ctrl)
{
    if (m_server)
        m_server->addCallback(this);
}

void RRtcWebSocketServer::detach()
{
    // The exchange lets only the first call through, so a subclass's destructor and the base
    // destructor can both call this.
    if (m_detached.exchange(true) || !m_server)
        return;
    // Unregistered before the close, so a close event raised by r_close does not come back into
    // closeAll.
    m_server->removeCallback(this);
    m_server->r_close();
    // The open sockets go here too: a disconnect reaches this server while
    // it runs, so it must end before any destructor of this server begins.
    releaseOpenSockets();
}

void RRtcWebSocketServer::releaseOpenSockets()
{
    std::list<RRtcWebSocket *> sockets;
    {
        RMutexLocker hold(m_lock);
        // Once swapped out, a socket still reporting a disconnect is not found by removeSocket, so
        // it is not retired as well as deleted below.
        sockets.swap(m_sockets);
    }
    for (RRtcWebSocket *s : sockets) {
        s->releaseSocket();
        delete s;
    }
}

RRtcWebSocketServer::~RRtcWebSocketServer()
{
    detach();
    // Without a server detach made nothing; the sockets are let go the same.
    releaseOpenSockets();
    std::list<std::unique_ptr<RRtcWebSocket>> retired;
    {
        RMutexLocker hold(m_lock);
        retired.swap(m_retired);
    }
    retired.clear();
    if (m_server && m_factory)
        m_factory->destroyWebSocketServer(m_server);
}

void RRtcWebSocketServer::r_acceptError(int) {}

void RRtcWebSocketServer::closeAll(int code, const std::string &reason)
{
    // Brokers are gathered under the lock but closed after it, because a close that leads to
    // removeSocket needs m_lock itself.
    std::vector<RWebSocketBroker *> open;
    {
        RMutexLocker hold(m_lock);
        for (RRtcWebSocket *s : m_sockets)
            if (RWebSocketBroker *b = s->currentSocket())
                open.push_back(b);
    }
    for (RWebSocketBroker *b : open)
        b->r_close(code, reason);
}

void RRtcWebSocketServer::r_closed()
{
    closeAll(0, "server close");
}

void RRtcWebSocketServer::r_serverError(int closeCode)
{
    closeAll(closeCode, "server error");
}

void RRtcWebSocketServer::r_newConnection()
{
    if (!m_server)
        return;
    if (RWebSocketBroker *socket = m_server->r_nextPendingConnection())
        addSocket(new RRtcWebSocket(m_ctrl, socket, this));
}

void RRtcWebSocketServer::addSocket(RRtcWebSocket *socket)
{
    if (!socket)
        return;
    RMutexLocker hold(m_lock);
    m_sockets.push_back(socket);
}

void RRtcWebSocketServer::removeSocket(RRtcWebSocket *socket)
{
    RMutexLocker hold(m_lock);
    // With two sockets open, a first removal goes from 2 to 1 and retires the pointer; a repeated
    // one stays at 1 and does nothing, so no pointer gets two owners.
    const auto before = m_sockets.size();
    m_sockets.remove(socket);
    if (m_sockets.size() != before)
        m_retired.emplace_back(socket);
}

bool RRtcWebSocketServer::listen(const std::string &address, unsigned short port)
{
    return m_server && m_server->r_listen(address, port, 0);
}

std::size_t RRtcWebSocketServer::connectionCount()
{
    RMutexLocker hold(m_lock);
    return m_sockets.size();
}

} // namespace RRtc
} // namespace Zq
