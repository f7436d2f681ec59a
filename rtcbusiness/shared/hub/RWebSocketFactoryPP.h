#pragma once

#include "brokers/RWebSocketFactory.h"
#include "platform/corelib/RMutex.h"
#include "rtcshared_export.h"

#include <list>

namespace Zq {
namespace RRtc {

class RWebSocketPP;

// The library's websocket factory ("RWebSocketFactory"): client brokers
// only. Owns the brokers it made; every operation is serialised.
class RTCSHARED_EXPORT RWebSocketFactoryPP : public RWebSocketFactory
{
public:
    RWebSocketFactoryPP();
    ~RWebSocketFactoryPP() override;

    // Type 2 TLS, anything else plain; origin and version are not used.
    RWebSocketBroker *createWebSocket(const std::string &origin, int version, int type) override;
    // False for a broker of another kind; true otherwise, deleting it when this factory made it.
    bool destroyWebSocket(RWebSocketBroker *socket) override;
    RWebsocketServerBroker *createWebSocketServer(const std::string &serverName,
                                                  int secureMode) override;
    bool destroyWebSocketServer(RWebsocketServerBroker *server) override;

private:
    RMutex m_lock;
    std::list<RWebSocketPP *> m_brokers ZQ_GUARDED_BY(m_lock);
};

} // namespace RRtc
} // namespace Zq
