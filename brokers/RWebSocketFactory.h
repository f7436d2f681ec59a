#pragma once

#include "brokers/RBroker.h"
#include "vordane_export.h"

#include <string>

namespace Zq {

class RWebSocketBroker;
class RWebsocketServerBroker;

// The websocket broker factory, found under "RWebSocketFactory". A concrete factory
// derives from this class and installs no identity of its own.
//
// The base offers neither clients nor servers (null / false).
class VORDANE_EXPORT RWebSocketFactory : public RBroker
{
public:
    // Transport values of createWebSocket.
    enum Transport { TransportPlain = 1, TransportSecure = 2 };

    RWebSocketFactory();
    ~RWebSocketFactory() override;

    static const char *getClassNameStatic();

    // A new unconnected client owned by the factory.
    virtual RWebSocketBroker *createWebSocket(const std::string &origin, int version,
                                              int transport);
    virtual bool destroyWebSocket(RWebSocketBroker *socket);
    // A new server that is not listening; null where the factory offers no servers.
    virtual RWebsocketServerBroker *createWebSocketServer(const std::string &serverName,
                                                          int secureMode);
    virtual bool destroyWebSocketServer(RWebsocketServerBroker *server);
};

} // namespace Zq
