#pragma once

#include "vordane_export.h"

#include <string>

namespace Zq {

class RWebSocketBrokerCallback;

// A websocket client made by an RWebSocketFactory (or handed out by a server); released only
// through its factory. Strings are UTF-8; socket errors, states and close codes cross as the
// toolkit's numeric values.
class VORDANE_EXPORT RWebSocketBroker
{
public:
    virtual void addCallback(RWebSocketBrokerCallback *callback) = 0;
    virtual void removeCallback(RWebSocketBrokerCallback *callback) = 0;
    virtual void r_abort() = 0;
    virtual int r_closeCode() = 0;
    virtual std::string r_closeReason() = 0;
    virtual int r_error() = 0;
    virtual std::string r_errorString() = 0;
    virtual bool r_flush() = 0;
    virtual bool r_isValid() = 0;
    // Bytes sent; a client over the websocket library answers 0 once handed to its socket
    // and -1 without a socket.
    virtual long long r_sendTextMessage(const std::string &message) = 0;
    virtual void r_close(int closeCode, const std::string &reason) = 0;
    virtual int r_state() = 0;
    virtual unsigned short r_localPort() = 0;
    virtual std::string r_localAddress() = 0;
    virtual std::string r_peerAddress() = 0;
    virtual std::string r_peerName() = 0;
    virtual unsigned short r_peerPort() = 0;
    // The outcome arrives through the callbacks.
    virtual void r_open(const std::string &url) = 0;

protected:
    ~RWebSocketBroker() = default;
};

} // namespace Zq
