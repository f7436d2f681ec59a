/*
 * Tracks, per observer, the connections made to it, so that removeObserver() can end exactly
 * those.
 */
#include "platform/corelib/RAbstractSubject.h"

namespace Zq {

RAbstractSubject::RAbstractSubject() = default;

RAbstractSubject::~RAbstractSubject() = default;

int RAbstractSubject::addObserver(RAbstractObserver *observer)
{
    return observer ? connect(observer) : -1;
}

int RAbstractSubject::removeObserver(RAbstractObserver *observer)
{
    std::vector<boost::signals2::connection> connections;
    {
        RMutexLocker lock(m_mutex);
        auto it = m_connections.find(observer);
        if (it == m_connections.end())
            return -1;
        // The entry leaves the map under the lock, but the connections end after its release; a
        // second removal then answers -1.
        connections.swap(it->second);
        m_connections.erase(it);
    }
    for (auto &c : connections)
        c.disconnect();
    return 0;
}

void RAbstractSubject::bindConnection(RAbstractObserver *observer,
                                      const boost::signals2::connection &connection)
{
    if (!observer)
        return;
    // Called before taking this subject's lock, so the observer's mutex is never acquired inside
    // it.
    observer->addConnection(connection);
    RMutexLocker lock(m_mutex);
    m_connections[observer].push_back(connection);
}

} // namespace Zq
