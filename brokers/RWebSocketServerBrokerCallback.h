#pragma once

#include "vordane_export.h"

namespace Zq {

// Events of one websocket server.
class VORDANE_EXPORT RWebSocketServerBrokerCallback
{
public:
    virtual void r_acceptError(int socketError) = 0;
    virtual void r_closed() = 0;
    virtual void r_newConnection() = 0;
    virtual void r_serverError(int closeCode) = 0;

protected:
    ~RWebSocketServerBrokerCallback() = default;
};

} // namespace Zq
