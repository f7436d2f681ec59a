/*
 * Keeps a mutex-guarded list of signal connections that disconnect() ends in one go, also on
 * destruction.
 */
#include "platform/corelib/RAbstractObserver.h"

namespace Zq {

RAbstractObserver::RAbstractObserver() = default;

RAbstractObserver::RAbstractObserver(const RAbstractObserver &other)
    : boost::signals2::trackable(other)
{}

// Assignment leaves this observer's own connections in place.
RAbstractObserver &RAbstractObserver::operator=(const RAbstractObserver &)
{
    return *this;
}

RAbstractObserver::~RAbstractObserver()
{
    // During destruction this resolves to this class's version, not to an override.
    disconnect();
}

unsigned RAbstractObserver::addConnection(const boost::signals2::connection &connection)
{
    RMutexLocker lock(m_mutex);
    m_connections.push_back(connection);
    return static_cast<unsigned>(m_connections.size());
}

unsigned RAbstractObserver::disconnect()
{
    // Swapped out first, so the connections are ended with the lock released.
    std::vector<boost::signals2::connection> connections;
    {
        RMutexLocker lock(m_mutex);
        connections.swap(m_connections);
    }
    unsigned ended = 0;
    for (auto &c : connections) {
        if (c.connected()) {
            c.disconnect();
            ++ended;
        }
    }
    return ended;
}

} // namespace Zq
