#pragma once

#include "rtcshared_export.h"

#include <string>

namespace Zq {
namespace RRtc {

// Where an endpoint reports what happens: type 1 connection events
// ("Client_connect", "client_disconnect", "client_fail:<socket error>",
// "sever_connect:<peer>", "sever_disconnect:<peer>"), type 2 a message
// payload. Called on the endpoint's I/O thread with the user data given to
// SetCallback.
typedef void (*RWebsocketCallback)(int type, std::string text, void *userData);

// One websocket client or server with its own I/O thread. A connection that
// fails reports "client_fail:" followed by the socket error as the Qt
// socket-error value: 13 the TLS handshake or the peer's certificate was
// refused (over TLS this includes a connection the peer refused), 5 a
// time-out, -1 the connection could not be made (refused or unreachable: the
// websocket library does not say which).
class RTCSHARED_EXPORT RWebsocketBase
{
public:
    virtual ~RWebsocketBase();
    virtual void SetCallback(RWebsocketCallback callback, void *userData) = 0;
    virtual bool initClient(std::string host, std::string port, std::string url) = 0;
    virtual bool RWconnectClient() = 0;
    // Closes the client's connection and answers the close's result: the
    // caller waits for the I/O thread, so it must hold no lock the callback
    // takes. The asynchronous form does not wait: true once the close was
    // handed over.
    virtual bool RWdisconnectClient() = 0;
    virtual bool RWdisconnectClientAsync() = 0;
    virtual bool client_sendMsg(const std::string &text) = 0;
    virtual bool server_sendMsg(const std::string &text) = 0;
    virtual bool initSever(int port) = 0;
    virtual bool RWconnectSever() = 0;
    virtual bool RWdisconnectSever() = 0;
};

} // namespace RRtc
} // namespace Zq

// Type 1 a plain, type 2 a TLS endpoint; mode 1 a client, any other a
// server. Null for any other type. The caller owns the object until it hands
// it to DestroyRWebsocket.
extern "C" RTCSHARED_EXPORT Zq::RRtc::RWebsocketBase *CreateRWebsocket(int mode, int type);
extern "C" RTCSHARED_EXPORT bool DestroyRWebsocket(Zq::RRtc::RWebsocketBase *socket);
