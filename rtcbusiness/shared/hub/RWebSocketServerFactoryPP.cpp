/*
 * Adds plain loopback servers to the client factory and decides who takes back a broker. Servers
 * live in their own list under m_serverLock, apart from the base class's client brokers. A
 * returned socket is offered to the servers first and goes to the base class when none owns it.
 */
#include "rtcbusiness/shared/hub/RWebSocketServerFactoryPP.h"

#include "rtcbusiness/shared/hub/RWebSocketServerPP.h"

namespace Zq {
namespace RRtc {

RWebSocketServerFactoryPP::RWebSocketServerFactoryPP() = default;

RWebSocketServerFactoryPP::~RWebSocketServerFactoryPP()
{
    std::list<std::unique_ptr<RWebSocketServerPP>> servers;
    {
        RMutexLocker hold(m_serverLock);
        servers.swap(m_servers);
    }
    servers.clear(); // each stops and joins its I/O thread
}

bool RWebSocketServerFactoryPP::destroyWebSocket(RWebSocketBroker *socket)
{
    {
        RMutexLocker hold(m_serverLock);
        for (auto &server : m_servers) {
            if (server->owns(socket)) {
                // Done under m_serverLock, so the server cannot be destroyed meanwhile; release
                // only queues the close and does not wait for it.
                server->release(socket);
                return true;
            }
        }
    }
    return RWebSocketFactoryPP::destroyWebSocket(socket);
}

RWebsocketServerBroker *
RWebSocketServerFactoryPP::createWebSocketServer(const std::string &serverName, int secureMode)
{
    // Plain servers only (mode 1): the server is a local aid on loopback.
    if (secureMode != 1)
        return nullptr;
    auto server = std::make_unique<RWebSocketServerPP>(serverName);
    // Read before the move empties server.
    RWebSocketServerPP *made = server.get();
    RMutexLocker hold(m_serverLock);
    m_servers.push_back(std::move(server));
    return made;
}

bool RWebSocketServerFactoryPP::destroyWebSocketServer(RWebsocketServerBroker *server)
{
    // Declared outside the locked scope, so the server's destructor, which can wait and join, runs
    // after the unlock.
    std::unique_ptr<RWebSocketServerPP> gone;
    {
        RMutexLocker hold(m_serverLock);
        for (auto it = m_servers.begin(); it != m_servers.end(); ++it) {
            if (it->get() == server) {
                gone = std::move(*it);
                m_servers.erase(it);
                break;
            }
        }
    }
    return gone != nullptr;
}

} // namespace RRtc
} // namespace Zq
