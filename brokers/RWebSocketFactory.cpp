#include "brokers/RWebSocketFactory.h"

namespace Zq {

RWebSocketFactory::RWebSocketFactory()
{
    installIdentity<RWebSocketFactory>();
}

RWebSocketFactory::~RWebSocketFactory() = default;

const char *RWebSocketFactory::getClassNameStatic()
{
    return "RWebSocketFactory";
}

RWebSocketBroker *RWebSocketFactory::createWebSocket(const std::string &origin, int version,
                                                     int transport)
{
    (void)origin;
    (void)version;
    (void)transport;
    return nullptr;
}

bool RWebSocketFactory::destroyWebSocket(RWebSocketBroker *socket)
{
    (void)socket;
    return false;
}

RWebsocketServerBroker *RWebSocketFactory::createWebSocketServer(const std::string &serverName,
                                                                 int secureMode)
{
    (void)serverName;
    (void)secureMode;
    return nullptr;
}

bool RWebSocketFactory::destroyWebSocketServer(RWebsocketServerBroker *server)
{
    (void)server;
    return false;
}

} // namespace Zq
