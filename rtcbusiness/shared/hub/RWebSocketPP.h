#pragma once

#include "brokers/RWebSocketBroker.h"
#include "platform/corelib/RMutex.h"
#include "rtcshared_export.h"

#include <list>
#include <string>

namespace Zq {

class RWebSocketBrokerCallback;

namespace RRtc {

class RWebsocketBase;

// A websocket client broker over one client-mode endpoint (type 2 TLS,
// anything else plain). Its events reach its own callbacks only, on the
// endpoint's I/O thread: r_connected, r_disconnected, r_error (a connection
// that failed, with the Qt socket-error value) and r_textMessageReceived.
// After removeCallback returns, that callback is not called again; a callback
// may remove itself, but removeCallback must not be called while holding a
// lock that a callback takes.
class RTCSHARED_EXPORT RWebSocketPP : public RWebSocketBroker
{
public:
    explicit RWebSocketPP(int type);
    RWebSocketPP(const RWebSocketPP &) = delete;
    RWebSocketPP &operator=(const RWebSocketPP &) = delete;
    virtual ~RWebSocketPP();

    void addCallback(RWebSocketBrokerCallback *callback) override;
    void removeCallback(RWebSocketBrokerCallback *callback) override;
    void r_abort() override;
    int r_closeCode() override;
    std::string r_closeReason() override;
    int r_error() override;
    std::string r_errorString() override;
    bool r_flush() override;
    bool r_isValid() override;
    // 0 once handed to an open connection; -1 when nothing was sent.
    long long r_sendTextMessage(const std::string &message) override;
    void r_close(int closeCode, const std::string &reason) override;
    int r_state() override;
    unsigned short r_localPort() override;
    std::string r_localAddress() override;
    std::string r_peerAddress() override;
    std::string r_peerName() override;
    unsigned short r_peerPort() override;
    void r_open(const std::string &url) override;

private:
    static void onClientMsgCallBacl(int type, std::string text, void *userData);
    void dispatch(int type, const std::string &text);
    template <typename Fn> void forEachCallback(Fn &&fn);

    // Made by the constructor, released by the destructor; never changed between.
    RWebsocketBase *const m_socket;
    // Held while events are delivered, so a removal waits for a delivery
    // running on the I/O thread; re-entrant for callbacks that add or remove.
    RRecursiveMutex m_callbackLock;
    std::list<RWebSocketBrokerCallback *> m_callbacks ZQ_GUARDED_BY(m_callbackLock);
};

} // namespace RRtc
} // namespace Zq
