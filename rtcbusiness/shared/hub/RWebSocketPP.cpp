/*
 * Adapts one client-mode endpoint to the broker interface and passes its events on to registered
 * callbacks. Calls go down through r_open, r_sendTextMessage and r_close to m_socket; events come
 * back through the static handler, which recovers the object from its user data and lets dispatch
 * sort them by type and text. Deliveries share forEachCallback, which holds m_callbackLock
 * throughout. State and error queries give fixed answers, so owners have to follow the connection
 * through its events.
 */
#include "rtcbusiness/shared/hub/RWebSocketPP.h"

#include "brokers/RWebSocketBrokerCallback.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/hub/RWebsocketBase.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Zq {
namespace RRtc {

namespace {

// The error number follows the prefix directly; sizeof counts the closing NUL, so the code below
// takes 13 - 1 = 12 characters.
const char kFailPrefix[] = "client_fail:";

} // namespace

RWebSocketPP::RWebSocketPP(int type)
    : m_socket(CreateRWebsocket(1, type == 2 ? 2 : 1))
{
    // The endpoint hands this pointer back with its events, so the object must outlive the
    // endpoint; the destructor therefore releases the endpoint first.
    if (m_socket)
        m_socket->SetCallback(&RWebSocketPP::onClientMsgCallBacl, this);
}

RWebSocketPP::~RWebSocketPP()
{
    // Joins the I/O thread: no event reaches this object afterwards.
    if (m_socket)
        DestroyRWebsocket(m_socket);
    RRecursiveMutexLocker hold(m_callbackLock);
    m_callbacks.clear();
}

void RWebSocketPP::addCallback(RWebSocketBrokerCallback *callback)
{
    if (!callback)
        return;
    RRecursiveMutexLocker hold(m_callbackLock);
    if (std::find(m_callbacks.begin(), m_callbacks.end(), callback) == m_callbacks.end())
        m_callbacks.push_back(callback);
}

void RWebSocketPP::removeCallback(RWebSocketBrokerCallback *callback)
{
    RRecursiveMutexLocker hold(m_callbackLock);
    m_callbacks.remove(callback);
}

void RWebSocketPP::r_abort() {}

int RWebSocketPP::r_closeCode()
{
    return 0;
}

std::string RWebSocketPP::r_closeReason()
{
    return std::string();
}

int RWebSocketPP::r_error()
{
    return 0;
}

std::string RWebSocketPP::r_errorString()
{
    return std::string();
}

bool RWebSocketPP::r_flush()
{
    return true;
}

bool RWebSocketPP::r_isValid()
{
    return true;
}

long long RWebSocketPP::r_sendTextMessage(const std::string &message)
{
    // Texts carry tokens and passwords: only their size is logged.
    rtraceLog(2, "RWebSocketPP::r_sendTextMessage:msg:{0}",
              std::to_string(message.size()) + " bytes");
    if (!m_socket) {
        rtraceLog(4, "RWebSocketPP::r_sendTextMessage:_pWebSocket = nullptr, send msg failed!");
        return -1;
    }
    // Success is 0, not a byte count, so callers should test for a negative value.
    return m_socket->client_sendMsg(message) ? 0 : -1;
}

void RWebSocketPP::r_close(int closeCode, const std::string &reason)
{
    (void)closeCode;
    (void)reason;
    rtraceLog(2, "RWebSocketPP::r_close start");
    if (!m_socket)
        return;
    // Owners close while holding the lock their event handlers take: the
    // close is handed to the I/O thread without waiting for it.
    m_socket->RWdisconnectClientAsync();
    rtraceLog(2, "RWebSocketPP::r_close end");
}

int RWebSocketPP::r_state()
{
    return 0;
}

unsigned short RWebSocketPP::r_localPort()
{
    return 0;
}

std::string RWebSocketPP::r_localAddress()
{
    return std::string();
}

std::string RWebSocketPP::r_peerAddress()
{
    return std::string();
}

std::string RWebSocketPP::r_peerName()
{
    return std::string();
}

unsigned short RWebSocketPP::r_peerPort()
{
    return 0;
}

void RWebSocketPP::r_open(const std::string &url)
{
    rtraceLog(2, "RWebSocketPP::r_open:url:{0}", url);
    if (!m_socket) {
        rtraceLog(4, "RWebSocketPP::r_open:_pWebSocket = nullptr");
        return;
    }
    m_socket->initClient(std::string(), std::string(), url);
    if (!m_socket->RWconnectClient()) {
        // An unusable address is a failed connection like any other.
        rtraceLog(3, "RWebSocketPP::r_open: the connection could not be started");
        // Told on the thread that called r_open, before it returns, with m_callbackLock held.
        forEachCallback([](RWebSocketBrokerCallback *cb) { cb->r_error(-1); });
    }
}

void RWebSocketPP::onClientMsgCallBacl(int type, std::string text, void *userData)
{
    rtraceLog(2, "RWebSocketPP::onClientMsgCallBacl:_iMsgType:{0}", type);
    RWebSocketPP *self = static_cast<RWebSocketPP *>(userData);
    if (self)
        self->dispatch(type, text);
}

template <typename Fn> void RWebSocketPP::forEachCallback(Fn &&fn)
{
    RRecursiveMutexLocker hold(m_callbackLock);
    // Iterating over a copy keeps the loop valid when a callback changes the list; one added
    // meanwhile first hears the next event.
    const std::vector<RWebSocketBrokerCallback *> snapshot(m_callbacks.begin(), m_callbacks.end());
    for (RWebSocketBrokerCallback *cb : snapshot) {
        // A callback may have removed another one.
        if (std::find(m_callbacks.begin(), m_callbacks.end(), cb) != m_callbacks.end())
            fn(cb);
    }
}

void RWebSocketPP::dispatch(int type, const std::string &text)
{
    // Type 1 carries status words, matched case-sensitively, and type 2 carries message text, so a
    // message reading Client_connect is still delivered as text.
    if (type == 1 && text == "Client_connect") {
        std::size_t count = 0;
        {
            RRecursiveMutexLocker hold(m_callbackLock);
            count = m_callbacks.size();
        }
        rtraceLog(2, "RWebSocketPP::slot_connected start:{0}", count);
        forEachCallback([](RWebSocketBrokerCallback *cb) { cb->r_connected(); });
        rtraceLog(2, "g_pSocketPp->slot_connected()");
    } else if (type == 1 && text == "client_disconnect") {
        forEachCallback([](RWebSocketBrokerCallback *cb) {
            cb->r_disconnected();
            rtraceLog(4, "void RWebSocketPP::slot_disconnected()");
        });
        rtraceLog(2, "g_pSocketPp->slot_disconnected()");
    } else if (type == 1 && text.compare(0, sizeof(kFailPrefix) - 1, kFailPrefix) == 0) {
        // For client_fail:1 the digits start at index 12 and callbacks get 1; with no digits after
        // the prefix atoi gives 0.
        const int error = std::atoi(text.c_str() + sizeof(kFailPrefix) - 1);
        forEachCallback([error](RWebSocketBrokerCallback *cb) { cb->r_error(error); });
    } else if (type == 2) {
        forEachCallback([&text](RWebSocketBrokerCallback *cb) { cb->r_textMessageReceived(text); });
    }
    rtraceLog(2, "g_pSocketPp->onClientMsgCallBacl()");
}

} // namespace RRtc
} // namespace Zq
