#pragma once

#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/hub/RWebSocketFactoryPP.h"
#include "rtcshared_export.h"

#include <list>
#include <memory>

namespace Zq {
namespace RRtc {

class RWebSocketServerPP;

// The websocket factory that also offers server brokers (plain, loopback
// only, RWebSocketServerPP), for the local debug server of a build that
// enables it. Owns the servers it made; connections of a server are given
// back through destroyWebSocket like client brokers.
class RTCSHARED_EXPORT RWebSocketServerFactoryPP : public RWebSocketFactoryPP
{
public:
    RWebSocketServerFactoryPP();
    ~RWebSocketServerFactoryPP() override;

    bool destroyWebSocket(RWebSocketBroker *socket) override;
    RWebsocketServerBroker *createWebSocketServer(const std::string &serverName,
                                                  int secureMode) override;
    bool destroyWebSocketServer(RWebsocketServerBroker *server) override;

private:
    RMutex m_serverLock;
    std::list<std::unique_ptr<RWebSocketServerPP>> m_servers ZQ_GUARDED_BY(m_serverLock);
};

} // namespace RRtc
} // namespace Zq
