#pragma once

#include "brokers/RWebSocketFactory.h"
#include "platform/corelib/RMutex.h"
#include "quenlorbrokers_export.h"

#include <QObject>

#include <vector>

namespace Zq {

class RWebSocketQt;
class RWebSocketServerQt;

// The websocket broker factory. Create and destroy may run on any thread; the objects are
// deleted by the event loop of their own thread, and none calls back once destroy returned.
class QUENLORBROKERS_EXPORT RWebSocketFactoryQt : public QObject, public RWebSocketFactory
{
    Q_OBJECT
public:
    RWebSocketFactoryQt();
    ~RWebSocketFactoryQt() override ZQ_EXCLUDES(m_lock);

    // `transport` plays no part: the URL's scheme (ws or wss) decides.
    RWebSocketBroker *createWebSocket(const std::string &origin, int version,
                                      int transport) override ZQ_EXCLUDES(m_lock);
    // False for null and for another implementation. Releases a websocket of this factory
    // and also one a server handed out (it belongs to no factory); true otherwise.
    bool destroyWebSocket(RWebSocketBroker *socket) override ZQ_EXCLUDES(m_lock);
    RWebsocketServerBroker *createWebSocketServer(const std::string &serverName,
                                                  int secureMode) override ZQ_EXCLUDES(m_lock);
    bool destroyWebSocketServer(RWebsocketServerBroker *server) override ZQ_EXCLUDES(m_lock);

private:
    RMutex m_lock;
    std::vector<RWebSocketQt *> m_sockets ZQ_GUARDED_BY(m_lock);
    std::vector<RWebSocketServerQt *> m_servers ZQ_GUARDED_BY(m_lock);
};

} // namespace Zq
