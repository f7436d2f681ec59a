/*
 * Creates client websocket brokers, lists them under a lock and deletes the ones it made, on
 * request or together with the factory. Server brokers are refused here; a subclass can supply
 * them through the virtual methods.
 */
#include "rtcbusiness/shared/hub/RWebSocketFactoryPP.h"

#include "rtcbusiness/shared/hub/RWebSocketPP.h"

#include <algorithm>

namespace Zq {
namespace RRtc {

RWebSocketFactoryPP::RWebSocketFactoryPP() = default;

RWebSocketFactoryPP::~RWebSocketFactoryPP()
{
    // Swapped out first, so the brokers' threads are joined without m_lock held.
    std::list<RWebSocketPP *> brokers;
    {
        RMutexLocker hold(m_lock);
        brokers.swap(m_brokers);
    }
    for (RWebSocketPP *b : brokers)
        delete b;
}

RWebSocketBroker *RWebSocketFactoryPP::createWebSocket(const std::string &origin, int version,
                                                       int type)
{
    (void)origin;
    (void)version;
    // Built before the lock is taken; the caller gets a plain pointer and the factory keeps the
    // ownership.
    RWebSocketPP *broker = new RWebSocketPP(type);
    RMutexLocker hold(m_lock);
    m_brokers.push_back(broker);
    return broker;
}

bool RWebSocketFactoryPP::destroyWebSocket(RWebSocketBroker *socket)
{
    // Null, or a broker of another class, fails the cast and gives false.
    RWebSocketPP *broker = dynamic_cast<RWebSocketPP *>(socket);
    if (!broker)
        return false;
    {
        RMutexLocker hold(m_lock);
        auto it = std::find(m_brokers.begin(), m_brokers.end(), broker);
        if (it == m_brokers.end())
            return true;
        m_brokers.erase(it);
    }
    // Outside the lock: deleting joins the broker's I/O thread.
    delete broker;
    return true;
}

RWebsocketServerBroker *RWebSocketFactoryPP::createWebSocketServer(const std::string &serverName,
                                                                   int secureMode)
{
    (void)serverName;
    (void)secureMode;
    return nullptr;
}

bool RWebSocketFactoryPP::destroyWebSocketServer(RWebsocketServerBroker *server)
{
    (void)server;
    return false;
}

} // namespace RRtc
} // namespace Zq
