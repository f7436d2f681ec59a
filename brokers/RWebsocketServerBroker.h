#pragma once

#include "vordane_export.h"

#include <list>
#include <string>

namespace Zq {

class RWebSocketBroker;
class RWebSocketServerBrokerCallback;

// A websocket server made by an RWebSocketFactory; released only through that factory.
class VORDANE_EXPORT RWebsocketServerBroker
{
public:
    virtual void addCallback(RWebSocketServerBrokerCallback *callback) = 0;
    virtual void removeCallback(RWebSocketServerBrokerCallback *callback) = 0;
    virtual void r_close() = 0;
    virtual int r_error() = 0;
    virtual std::string r_errorString() = 0;
    virtual bool r_hasPendingConnections() = 0;
    virtual bool r_isListening() = 0;
    // The third argument is passed as 0 by callers.
    virtual bool r_listen(const std::string &address, unsigned short port, int reserved) = 0;
    virtual int r_maxPendingConnections() = 0;
    // The accepted connection, or null when none is pending.
    virtual RWebSocketBroker *r_nextPendingConnection() = 0;
    virtual int r_secureMode() = 0;
    virtual std::string r_serverAddress() = 0;
    virtual std::string r_serverName() = 0;
    virtual unsigned short r_serverPort() = 0;
    virtual void r_setMaxPendingConnections(int count) = 0;
    virtual void r_setServerName(const std::string &name) = 0;
    virtual bool r_setSocketDescriptor(int descriptor) = 0;
    virtual int r_socketDescriptor() = 0;
    virtual std::list<int> r_supportedVersions() = 0;

protected:
    ~RWebsocketServerBroker() = default;
};

} // namespace Zq
