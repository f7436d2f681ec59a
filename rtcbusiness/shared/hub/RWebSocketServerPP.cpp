/*
 * Runs a plain websocket server on the loopback address, with one I/O thread that accepts
 * connections and delivers their events. r_listen binds the port and starts the thread; a
 * handshake that passes the admission check becomes a connection object, queued as pending and
 * announced through r_newConnection. The owner fetches it with r_nextPendingConnection and uses it
 * as a client broker. Connections stay owned by the server's map until the server goes. Closes are
 * posted to the I/O thread, and the destructor closes, waits briefly, then stops and joins that
 * thread.
 */
#include "rtcbusiness/shared/hub/RWebSocketServerPP.h"

#include "brokers/RWebSocketBroker.h"
#include "brokers/RWebSocketBrokerCallback.h"
#include "brokers/RWebSocketServerBrokerCallback.h"
#include "platform/corelib/RLog.h"

#include <websocketpp/config/asio_no_tls.hpp>
#include <websocketpp/server.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <thread>
#include <vector>

namespace Zq {
namespace RRtc {

namespace {
using Server = websocketpp::server<websocketpp::config::asio>;
using Hdl = websocketpp::connection_hdl;
} // namespace

// One accepted connection as a client broker; its events arrive on the
// server's I/O thread.
class RWebSocketServerConnectionPP : public RWebSocketBroker
{
public:
    // Keeps a reference to the server, which therefore has to outlive it; hdl is a weak handle and
    // does not keep the connection alive.
    RWebSocketServerConnectionPP(Server &server, Hdl hdl)
        : m_server(server)
        , m_hdl(std::move(hdl))
    {}
    virtual ~RWebSocketServerConnectionPP() = default;

    void addCallback(RWebSocketBrokerCallback *cb) override
    {
        RRecursiveMutexLocker hold(m_lock);
        if (cb && std::find(m_callbacks.begin(), m_callbacks.end(), cb) == m_callbacks.end())
            m_callbacks.push_back(cb);
    }
    void removeCallback(RWebSocketBrokerCallback *cb) override
    {
        RRecursiveMutexLocker hold(m_lock);
        m_callbacks.remove(cb);
    }
    void r_abort() override { r_close(1000, std::string()); }
    int r_closeCode() override { return 0; }
    std::string r_closeReason() override { return std::string(); }
    int r_error() override { return 0; }
    std::string r_errorString() override { return std::string(); }
    bool r_flush() override { return true; }
    bool r_isValid() override { return m_open; }
    long long r_sendTextMessage(const std::string &message) override
    {
        // Returns the payload size on success, so an empty message gives 0; a closed connection or
        // a failed send gives -1.
        if (!m_open)
            return -1;
        websocketpp::lib::error_code ec;
        m_server.send(m_hdl, message, websocketpp::frame::opcode::text, ec);
        return ec ? -1 : static_cast<long long>(message.size());
    }
    // Run on the I/O thread, which alone touches the connection.
    void r_close(int closeCode, const std::string &reason) override
    {
        // Codes from 1000 to 4999 pass unchanged, so 1001 stays 1001; others, such as 0 or 5000,
        // become the normal code 1000.
        const auto code = closeCode >= 1000 && closeCode < 5000
                              ? static_cast<websocketpp::close::status::value>(closeCode)
                              : websocketpp::close::status::normal;
        Server &server = m_server;
        const Hdl hdl = m_hdl;
        // The task captures the server and a handle but not this, and closing an already closed
        // connection only sets ec, which is dropped.
        server.get_io_service().post([&server, hdl, code, reason] {
            websocketpp::lib::error_code ec;
            server.close(hdl, code, reason, ec);
        });
    }
    // 3: connected, 0: not.
    int r_state() override { return m_open ? 3 : 0; }
    unsigned short r_localPort() override { return 0; }
    std::string r_localAddress() override { return std::string(); }
    std::string r_peerAddress() override { return std::string(); }
    std::string r_peerName() override { return std::string(); }
    unsigned short r_peerPort() override { return 0; }
    void r_open(const std::string &) override {}

    template <typename Fn> void deliver(Fn &&fn)
    {
        // Held across the calls, so removeCallback from another thread returns only after the
        // delivery.
        RRecursiveMutexLocker hold(m_lock);
        const std::vector<RWebSocketBrokerCallback *> snapshot(m_callbacks.begin(),
                                                               m_callbacks.end());
        for (RWebSocketBrokerCallback *cb : snapshot)
            if (std::find(m_callbacks.begin(), m_callbacks.end(), cb) != m_callbacks.end())
                fn(cb);
    }

    // Cleared by the close handler on the I/O thread and read by other threads, hence atomic; once
    // false it stays false.
    std::atomic<bool> m_open{true};

private:
    Server &m_server;
    const Hdl m_hdl;
    RRecursiveMutex m_lock;
    std::list<RWebSocketBrokerCallback *> m_callbacks ZQ_GUARDED_BY(m_lock);
};

// Members are destroyed in reverse order, so the connections go before the server they refer to;
// the I/O thread has to be joined by then.
struct RWebSocketServerPP::Impl
{
    std::string name;
    Server server;
    std::thread io;
    std::atomic<bool> listening{false};
    std::atomic<unsigned short> port{0};
    std::atomic<std::size_t> maxMessage{64 * 1024};
    Admission admission;

    // The server's own callbacks, held while they are told, so a removal
    // waits for a delivery in progress. Taken before `lock`, never after.
    RRecursiveMutex callbackLock;
    std::list<RWebSocketServerBrokerCallback *> callbacks ZQ_GUARDED_BY(callbackLock);
    RRecursiveMutex lock;
    std::condition_variable_any closed;
    // Handles are weak pointers without an ordering of their own; owner_less compares their
    // ownership, which stays stable after they expire.
    std::map<Hdl, std::unique_ptr<RWebSocketServerConnectionPP>, std::owner_less<Hdl>>
        connections ZQ_GUARDED_BY(lock);
    std::deque<RWebSocketServerConnectionPP *> pending ZQ_GUARDED_BY(lock);

    RWebSocketServerConnectionPP *find(Hdl h)
    {
        RRecursiveMutexLocker hold(lock);
        const auto it = connections.find(h);
        // The pointer is used after the lock is released, which works because entries are not
        // erased while the server exists.
        return it == connections.end() ? nullptr : it->second.get();
    }

    template <typename Fn> void notify(Fn &&fn)
    {
        RRecursiveMutexLocker hold(callbackLock);
        const std::vector<RWebSocketServerBrokerCallback *> snapshot(callbacks.begin(),
                                                                     callbacks.end());
        for (auto *cb : snapshot)
            if (std::find(callbacks.begin(), callbacks.end(), cb) != callbacks.end())
                fn(cb);
    }
};

RWebSocketServerPP::RWebSocketServerPP(std::string serverName)
    : m_impl(std::make_unique<Impl>())
{
    Impl &d = *m_impl;
    d.name = std::move(serverName);
    // The library's own logs go to standard output and carry payloads.
    d.server.clear_access_channels(websocketpp::log::alevel::all);
    d.server.clear_error_channels(websocketpp::log::elevel::all);
    d.server.init_asio();
    d.server.set_reuse_addr(true);
    d.server.set_validate_handler([&d](Hdl h) {
        websocketpp::lib::error_code ec;
        Server::connection_ptr con = d.server.get_con_from_hdl(h, ec);
        if (ec || !con)
            return false;
        const bool hasOrigin = !con->get_request_header("Origin").empty();
        // A set admission function decides alone, from the requested resource and the Origin flag.
        // Without one, requests that carry an Origin header, as browsers send, are refused.
        const bool admitted =
            d.admission ? d.admission(con->get_resource(), hasOrigin) : !hasOrigin;
        if (!admitted) {
            rtraceLog(3, "RWebSocketServerPP::validate::refused a handshake, origin:{0}",
                      hasOrigin);
            con->set_status(websocketpp::http::status_code::forbidden);
            return false;
        }
        // Applied per connection, so a later setMaxMessageSize affects only handshakes that
        // follow.
        con->set_max_message_size(d.maxMessage.load());
        return true;
    });
    d.server.set_open_handler([&d](Hdl h) {
        auto conn = std::make_unique<RWebSocketServerConnectionPP>(d.server, h);
        {
            RRecursiveMutexLocker hold(d.lock);
            // Queued before the move leaves conn empty; both containers change under one lock.
            d.pending.push_back(conn.get());
            d.connections.emplace(h, std::move(conn));
        }
        // Told after lock is released, as callbackLock comes first in the order; a callback can
        // fetch the connection at once.
        d.notify([](RWebSocketServerBrokerCallback *cb) { cb->r_newConnection(); });
    });
    d.server.set_close_handler([&d](Hdl h) {
        if (RWebSocketServerConnectionPP *c = d.find(h)) {
            // Cleared before the callbacks run, so they already see r_state 0 and their sends give
            // -1.
            c->m_open = false;
            c->deliver([](RWebSocketBrokerCallback *cb) { cb->r_disconnected(); });
        }
        d.closed.notify_all();
    });
    d.server.set_message_handler([&d](Hdl h, Server::message_ptr m) {
        if (RWebSocketServerConnectionPP *c = d.find(h)) {
            const std::string text = m->get_payload();
            c->deliver([&text](RWebSocketBrokerCallback *cb) { cb->r_textMessageReceived(text); });
        }
    });
}

RWebSocketServerPP::~RWebSocketServerPP()
{
    // Must not run on the I/O thread, which is joined below.
    r_close();
    Impl &d = *m_impl;
    {
        // The close handshakes run on the I/O thread; they get a moment
        // before the thread is stopped, after which the sockets just go.
        RRecursiveMutexLocker hold(d.lock);
        // wait_for gives up lock while waiting, so handlers can go on finding connections; with
        // none open the predicate holds at once.
        d.closed.wait_for(d.lock, std::chrono::seconds(2), [&d]() ZQ_NO_THREAD_SAFETY_ANALYSIS {
            for (const auto &e : d.connections)
                if (e.second->m_open)
                    return false;
            return true;
        });
    }
    d.server.stop();
    if (d.io.joinable())
        d.io.join();
}

void RWebSocketServerPP::setAdmission(Admission admission)
{
    // Read by the validate handler without a lock, so it has to be set before r_listen.
    m_impl->admission = std::move(admission);
}

void RWebSocketServerPP::setMaxMessageSize(std::size_t bytes)
{
    m_impl->maxMessage = bytes;
}

void RWebSocketServerPP::addCallback(RWebSocketServerBrokerCallback *callback)
{
    RRecursiveMutexLocker hold(m_impl->callbackLock);
    if (callback && std::find(m_impl->callbacks.begin(), m_impl->callbacks.end(), callback) ==
                        m_impl->callbacks.end())
        m_impl->callbacks.push_back(callback);
}

void RWebSocketServerPP::removeCallback(RWebSocketServerBrokerCallback *callback)
{
    RRecursiveMutexLocker hold(m_impl->callbackLock);
    m_impl->callbacks.remove(callback);
}

void RWebSocketServerPP::r_close()
{
    Impl &d = *m_impl;
    // exchange lets one caller through, so a repeated close, or the destructor after one, posts
    // nothing and does not tell r_closed again.
    if (!d.listening.exchange(false))
        return;
    d.server.get_io_service().post([&d] {
        websocketpp::lib::error_code ec;
        d.server.stop_listening(ec);
    });
    std::vector<RWebSocketServerConnectionPP *> open;
    {
        RRecursiveMutexLocker hold(d.lock);
        for (auto &e : d.connections)
            open.push_back(e.second.get());
    }
    for (auto *c : open)
        c->r_close(1001, "server close");
    // Told on the caller's thread, possibly before the close handshakes have finished.
    d.notify([](RWebSocketServerBrokerCallback *cb) { cb->r_closed(); });
}

int RWebSocketServerPP::r_error()
{
    return 0;
}

std::string RWebSocketServerPP::r_errorString()
{
    return std::string();
}

bool RWebSocketServerPP::r_hasPendingConnections()
{
    RRecursiveMutexLocker hold(m_impl->lock);
    return !m_impl->pending.empty();
}

bool RWebSocketServerPP::r_isListening()
{
    return m_impl->listening;
}

bool RWebSocketServerPP::r_listen(const std::string &address, unsigned short port, int)
{
    Impl &d = *m_impl;
    // Compared as text, so other loopback spellings such as ::1 are refused; the bind below uses
    // the IPv4 loopback address for both accepted names.
    if (address != "127.0.0.1" && address != "localhost") {
        rtraceLog(4, "RWebSocketServerPP::r_listen::refused a non-loopback address:{0}", address);
        return false;
    }
    if (d.listening)
        return false;
    try {
        d.server.listen(
            boost::asio::ip::tcp::endpoint(boost::asio::ip::address_v4::loopback(), port));
        d.server.start_accept();
        boost::system::error_code ec;
        // Read back from the socket, because port 0 lets the system choose a free one.
        d.port = d.server.get_local_endpoint(ec).port();
        d.listening = true;
        if (!d.io.joinable())
            d.io = std::thread([&d] {
                // An exception leaving a thread function would end the process, so it is logged
                // here instead.
                try {
                    d.server.run();
                } catch (const std::exception &e) {
                    rtraceLog(4, "RWebSocketServerPP: I/O thread ended: {0}", e.what());
                }
            });
        return true;
    } catch (const std::exception &e) {
        rtraceLog(4, "RWebSocketServerPP::r_listen failed: {0}", e.what());
        return false;
    }
}

int RWebSocketServerPP::r_maxPendingConnections()
{
    return 30;
}

RWebSocketBroker *RWebSocketServerPP::r_nextPendingConnection()
{
    RRecursiveMutexLocker hold(m_impl->lock);
    if (m_impl->pending.empty())
        return nullptr;
    // Handed out once, in order of arrival; the server keeps ownership, and the caller gives it
    // back through the factory's destroyWebSocket. It may have closed already.
    RWebSocketServerConnectionPP *c = m_impl->pending.front();
    m_impl->pending.pop_front();
    return c;
}

int RWebSocketServerPP::r_secureMode()
{
    return 1;
}

std::string RWebSocketServerPP::r_serverAddress()
{
    return "127.0.0.1";
}

std::string RWebSocketServerPP::r_serverName()
{
    return m_impl->name;
}

unsigned short RWebSocketServerPP::r_serverPort()
{
    return m_impl->port;
}

void RWebSocketServerPP::r_setMaxPendingConnections(int) {}

void RWebSocketServerPP::r_setServerName(const std::string &name)
{
    m_impl->name = name;
}

bool RWebSocketServerPP::r_setSocketDescriptor(int)
{
    return false;
}

int RWebSocketServerPP::r_socketDescriptor()
{
    return -1;
}

std::list<int> RWebSocketServerPP::r_supportedVersions()
{
    return {13};
}

bool RWebSocketServerPP::owns(const RWebSocketBroker *socket)
{
    RRecursiveMutexLocker hold(m_impl->lock);
    // Compares addresses only, so a pointer to another kind of broker is fine and is not
    // dereferenced.
    for (const auto &e : m_impl->connections)
        if (e.second.get() == socket)
            return true;
    return false;
}

void RWebSocketServerPP::release(RWebSocketBroker *socket)
{
    RWebSocketServerConnectionPP *c = nullptr;
    {
        RRecursiveMutexLocker hold(m_impl->lock);
        for (const auto &e : m_impl->connections)
            if (e.second.get() == socket)
                c = e.second.get();
        if (!c)
            return;
        // Taken off the queue, so a connection given back unfetched is not handed out later.
        m_impl->pending.erase(std::remove(m_impl->pending.begin(), m_impl->pending.end(), c),
                              m_impl->pending.end());
    }
    // The object itself stays in connections, so events that arrive during the close still find it
    // and registered callbacks still get r_disconnected.
    if (c->m_open)
        c->r_close(1000, std::string());
}

} // namespace RRtc
} // namespace Zq
