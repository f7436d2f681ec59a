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
// Every operation is the concrete factory's to implement: one that forgets
// an override does not compile.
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
                                              int transport) = 0;
    virtual bool destroyWebSocket(RWebSocketBroker *socket) = 0;
    // A new server that is not listening; null where the factory offers no servers.
    virtual RWebsocketServerBroker *createWebSocketServer(const std::string &serverName,
                                                          int secureMode) = 0;
    virtual bool destroyWebSocketServer(RWebsocketServerBroker *server) = 0;
};

} // namespace Zq
