#pragma once

// The endpoint behind RWebsocket and RWebsocket_TLS, over websocketpp with
// Boost.Asio. Included only by their sources.

#include "platform/corelib/RLog.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/hub/RWebsocketBase.h"

#include <websocketpp/client.hpp>
#include <websocketpp/config/asio_client.hpp>
#include <websocketpp/config/asio_no_tls.hpp>
#include <websocketpp/server.hpp>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Zq {
namespace RRtc {

// Qt socket-error values carried in "client_fail:" events.
enum RWebsocketFailure {
    kFailRefused = 0,
    kFailHostNotFound = 2,
    kFailTimeout = 5,
    kFailTls = 13,
    kFailUnknown = -1,
};

// Not polymorphic on purpose: its handlers run on the I/O thread until the
// destructor has joined it, so nothing they call may change under them.
template <typename ClientConfig> class RWebsocketEndpoint final
{
public:
    using Client = websocketpp::client<ClientConfig>;
    using Server = websocketpp::server<websocketpp::config::asio>;
    using Hdl = websocketpp::connection_hdl;

    using ClientSetup = void (*)(Client &client);
    using ConnectionSetup = void (*)(const typename Client::connection_ptr &connection);

    // `setup` completes a client endpoint and `connectionSetup` each new
    // connection before it starts (the TLS handlers); `silentAfterClose` makes
    // a close report the object's last until it connects again.
    RWebsocketEndpoint(int mode, ClientSetup setup, ConnectionSetup connectionSetup,
                       bool silentAfterClose)
        : m_isClient(mode == 1)
        , m_silentAfterClose(silentAfterClose)
        , m_connectionSetup(connectionSetup)
    {
        try {
            if (m_isClient) {
                m_client.reset(new Client);
                // The library's own logs would go to standard output and may
                // carry payloads; failures are reported through the callback.
                m_client->clear_access_channels(websocketpp::log::alevel::all);
                m_client->clear_error_channels(websocketpp::log::elevel::all);
                m_client->init_asio();
                m_client->set_open_handler([this](Hdl h) { onClientOpen(h); });
                m_client->set_close_handler([this](Hdl h) { onClientClose(h); });
                m_client->set_fail_handler([this](Hdl h) { onClientFail(h); });
                m_client->set_message_handler(
                    [this](Hdl h, typename Client::message_ptr m) { onClientMessage(h, m); });
                if (setup)
                    setup(*m_client);
                m_client->start_perpetual();
            } else {
                m_server.reset(new Server);
                m_server->clear_access_channels(websocketpp::log::alevel::all);
                m_server->clear_error_channels(websocketpp::log::elevel::all);
            }
        } catch (const std::exception &e) {
            rtraceLog(4, "RWebsocket: endpoint set-up failed: {0}", e.what());
            m_client.reset();
            m_server.reset();
        }
    }

    ~RWebsocketEndpoint()
    {
        m_stopped = true;
        if (m_client) {
            try {
                m_client->stop_perpetual();
                Hdl hdl;
                {
                    RMutexLocker hold(m_lock);
                    hdl = m_connection;
                }
                // The connection's state is read unlocked by the I/O thread's
                // frame handler, so the close and the stop run there; when no
                // I/O thread runs, the queued handler is dropped with the
                // client.
                Client *client = m_client.get();
                client->get_io_service().post([client, hdl] {
                    websocketpp::lib::error_code ec;
                    client->close(hdl, websocketpp::close::status::going_away, std::string(), ec);
                    client->stop();
                });
            } catch (...) {
            }
        }
        if (m_server && m_serverInitialized) {
            try {
                m_server->stop();
            } catch (...) {
            }
        }
        RMutexLocker hold(m_threadLock);
        if (m_ioThread.joinable()) {
            if (m_ioThread.get_id() == std::this_thread::get_id()) {
                // Destroyed from its own event: the owner broke the rule; do
                // not wait for ourselves.
                rtraceLog(4, "RWebsocket: destroyed on its own I/O thread");
                m_ioThread.detach();
            } else {
                m_ioThread.join();
            }
        }
        if (m_server && m_serverInitialized) {
            // The I/O thread has ended: nothing accepts any more.
            websocketpp::lib::error_code ec;
            m_server->stop_listening(ec);
        }
    }

    RWebsocketEndpoint(const RWebsocketEndpoint &) = delete;
    RWebsocketEndpoint &operator=(const RWebsocketEndpoint &) = delete;

    void SetCallback(RWebsocketCallback callback, void *userData)
    {
        RMutexLocker hold(m_lock);
        m_callback = callback;
        m_userData = callback ? userData : nullptr;
    }

    bool initClient(std::string host, std::string port, std::string url)
    {
        RMutexLocker hold(m_lock);
        m_host = std::move(host);
        m_port = std::move(port);
        m_url = std::move(url);
        return true;
    }

    bool RWconnectClient()
    {
        if (!m_client)
            return false;
        try {
            std::string uri;
            {
                RMutexLocker hold(m_lock);
                if (!m_url.empty())
                    uri = m_url;
                else if (!m_host.empty() && !m_port.empty())
                    uri = "ws://" + m_host + ":" + m_port + "/ws";
            }
            if (uri.empty())
                return false;
            websocketpp::lib::error_code ec;
            typename Client::connection_ptr con = m_client->get_connection(uri, ec);
            if (ec || !con)
                return false;
            if (m_connectionSetup)
                m_connectionSetup(con);
            {
                RMutexLocker hold(m_lock);
                m_connection = con->get_handle();
            }
            // Cleared before the connection starts, so its open event is not missed.
            m_stopped = false;
            m_client->connect(con);
            startIoThread([this] { m_client->run(); });
            return true;
        } catch (const std::exception &e) {
            rtraceLog(4, "RWebsocket::RWconnectClient failed: {0}", e.what());
            return false;
        }
    }

    // The close runs on the I/O thread, whose frame handler reads the
    // connection's state without the library's lock; the caller waits for
    // the close's own result, so it must not hold a lock its event handlers
    // take. From the I/O thread itself (an event handler) it closes at once,
    // and with no I/O thread running nothing else reads the state, so it
    // closes here.
    bool RWdisconnectClient()
    {
        if (!m_client)
            return false;
        Hdl hdl;
        {
            RMutexLocker hold(m_lock);
            hdl = m_connection;
        }
        if (hdl.expired())
            return false;
        Client *client = m_client.get();
        std::future<bool> result;
        {
            RMutexLocker hold(m_io->lock);
            if (!m_io->running || m_io->threadId == std::this_thread::get_id())
                return closeClient(*client, hdl);
            auto done = std::make_shared<std::promise<bool>>();
            result = done->get_future();
            m_io->pendingCloses.push_back(done);
            const std::shared_ptr<IoState> io = m_io;
            client->get_io_service().post(
                [client, hdl, io, done] { io->settle(done, closeClient(*client, hdl)); });
        }
        // An I/O thread that ends before running the close answers false.
        return result.get();
    }

    // The close without waiting for its result, for callers that may hold a
    // lock their event handlers take (a wait there would never end): handed
    // to the I/O thread, or done at once where RWdisconnectClient would do
    // it at once. False without a connection.
    bool RWdisconnectClientAsync()
    {
        if (!m_client)
            return false;
        Hdl hdl;
        {
            RMutexLocker hold(m_lock);
            hdl = m_connection;
        }
        if (hdl.expired())
            return false;
        Client *client = m_client.get();
        RMutexLocker hold(m_io->lock);
        if (!m_io->running || m_io->threadId == std::this_thread::get_id())
            return closeClient(*client, hdl);
        // Runs before the destructor's own close and stop, which it posts
        // later and joins; dropped with the client when no thread runs it.
        client->get_io_service().post([client, hdl] { closeClient(*client, hdl); });
        return true;
    }

    // False unless the text was handed to an open connection.
    bool client_sendMsg(const std::string &text)
    {
        if (!m_client)
            return false;
        Hdl hdl;
        {
            RMutexLocker hold(m_lock);
            hdl = m_connection;
        }
        websocketpp::lib::error_code ec;
        m_client->send(hdl, text, websocketpp::frame::opcode::text, ec);
        return !ec;
    }

    // The server mode has no send path: nothing is sent, so it says so.
    bool server_sendMsg(const std::string &text)
    {
        (void)text;
        return false;
    }

    bool initSever(int port)
    {
        if (!m_server)
            return false;
        m_serverPort = port;
        return true;
    }

    // Listens on the loopback interface only: the server is a local debugging aid.
    bool RWconnectSever()
    {
        if (!m_server)
            return false;
        try {
            if (!m_serverInitialized) {
                m_server->init_asio();
                m_serverInitialized = true;
            } else {
                m_server->reset(); // listening again after a stop
            }
            m_server->set_reuse_addr(true);
            m_server->set_open_handler([this](Hdl h) { onServerEvent(h, "sever_connect:"); });
            m_server->set_close_handler([this](Hdl h) { onServerEvent(h, "sever_disconnect:"); });
            m_server->set_message_handler(
                [this](Hdl h, typename Server::message_ptr m) { onServerMessage(h, m); });
            websocketpp::lib::error_code ec;
            m_server->listen(
                boost::asio::ip::tcp::endpoint(boost::asio::ip::address_v4::loopback(),
                                               static_cast<unsigned short>(m_serverPort)),
                ec);
            if (ec)
                return false;
            m_server->start_accept(ec);
            if (ec)
                return false;
            m_stopped = false;
            startIoThread([this] { m_server->run(); });
            return true;
        } catch (const std::exception &e) {
            rtraceLog(4, "RWebsocket::RWconnectSever failed: {0}", e.what());
            return false;
        }
    }

    bool RWdisconnectSever()
    {
        if (!m_server)
            return false;
        if (!m_serverInitialized)
            return true;
        // The I/O service first, then the listener, so the accept handler
        // never runs while the listener closes.
        m_server->stop();
        {
            RMutexLocker hold(m_threadLock);
            if (m_ioThread.joinable() && m_ioThread.get_id() != std::this_thread::get_id())
                m_ioThread.join();
        }
        websocketpp::lib::error_code ec;
        m_server->stop_listening(ec);
        return true;
    }

    // The port the server listens on (0 when not listening).
    unsigned short serverLocalPort()
    {
        if (!m_server || !m_serverInitialized)
            return 0;
        boost::system::error_code ec;
        const auto ep = m_server->get_local_endpoint(ec);
        return ec ? 0 : ep.port();
    }

private:
    void report(int type, const std::string &text)
    {
        RWebsocketCallback callback = nullptr;
        void *userData = nullptr;
        {
            RMutexLocker hold(m_lock);
            callback = m_callback;
            userData = m_userData;
        }
        if (callback)
            callback(type, text, userData);
    }

    static bool closeClient(Client &client, const Hdl &hdl)
    {
        websocketpp::lib::error_code ec;
        client.close(hdl, websocketpp::close::status::normal, std::string(), ec);
        return !ec;
    }

    template <typename Run> void startIoThread(Run run)
    {
        RMutexLocker hold(m_threadLock);
        if (m_ioThread.joinable())
            return;
        const std::shared_ptr<IoState> io = m_io;
        RMutexLocker holdIo(io->lock);
        m_ioThread = std::thread([run, io] {
            try {
                run();
            } catch (const std::exception &e) {
                rtraceLog(4, "RWebsocket: I/O thread ended: {0}", e.what());
            }
            io->stop();
        });
        io->running = true;
        io->threadId = m_ioThread.get_id();
    }

    void onClientOpen(Hdl h)
    {
        (void)h;
        if (m_stopped)
            return;
        report(1, "Client_connect");
    }

    void onClientClose(Hdl h)
    {
        (void)h;
        if (m_stopped)
            return;
        report(1, "client_disconnect");
        if (m_silentAfterClose)
            m_stopped = true;
    }

    void onClientFail(Hdl h)
    {
        if (m_stopped)
            return;
        int failure = kFailUnknown;
        std::string reason;
        try {
            typename Client::connection_ptr con = m_client->get_con_from_hdl(h);
            failure = classify(con->get_ec(), con->get_transport_ec());
            reason = con->get_ec().message();
        } catch (...) {
        }
        rtraceLog(3, "RWebsocket: connection failed ({0}): {1}", failure, reason);
        report(1, "client_fail:" + std::to_string(failure));
    }

    void onClientMessage(Hdl h, typename Client::message_ptr m)
    {
        (void)h;
        if (m_stopped || !m)
            return;
        report(2, m->get_payload());
    }

    void onServerEvent(Hdl h, const char *prefix)
    {
        if (m_stopped)
            return;
        std::string peer = "Unknown";
        try {
            peer = m_server->get_con_from_hdl(h)->get_remote_endpoint();
        } catch (...) {
        }
        report(1, prefix + peer);
    }

    void onServerMessage(Hdl h, typename Server::message_ptr m)
    {
        (void)h;
        if (m_stopped || !m)
            return;
        report(2, m->get_payload());
    }

    static int classify(const websocketpp::lib::error_code &ec,
                        const boost::system::error_code &transport)
    {
        namespace sock = websocketpp::transport::asio::socket;
        if (ec.category() == sock::get_socket_category()) {
            switch (ec.value()) {
            case sock::error::invalid_tls_context:
            case sock::error::tls_handshake_timeout:
            case sock::error::missing_tls_init_handler:
            case sock::error::tls_handshake_failed:
            case sock::error::tls_failed_sni_hostname:
                return kFailTls;
            default:
                break;
            }
        }
        if (transport.category() == boost::asio::error::get_ssl_category())
            return kFailTls;
        if (transport == boost::asio::error::connection_refused)
            return kFailRefused;
        if (transport == boost::asio::error::host_not_found ||
            transport == boost::asio::error::host_not_found_try_again)
            return kFailHostNotFound;
        if (transport == boost::asio::error::timed_out ||
            ec == websocketpp::error::open_handshake_timeout)
            return kFailTimeout;
        return kFailUnknown;
    }

    const bool m_isClient;
    const bool m_silentAfterClose;
    const ConnectionSetup m_connectionSetup;
    // Per object: set while the object must report nothing.
    std::atomic<bool> m_stopped{true};
    std::unique_ptr<Client> m_client;
    std::unique_ptr<Server> m_server;
    std::atomic<int> m_serverPort{0};
    std::atomic<bool> m_serverInitialized{false};

    RMutex m_lock;
    RWebsocketCallback m_callback ZQ_GUARDED_BY(m_lock) = nullptr;
    void *m_userData ZQ_GUARDED_BY(m_lock) = nullptr;
    std::string m_host ZQ_GUARDED_BY(m_lock);
    std::string m_port ZQ_GUARDED_BY(m_lock);
    std::string m_url ZQ_GUARDED_BY(m_lock);
    Hdl m_connection ZQ_GUARDED_BY(m_lock);

    // What callers waiting for a close share with the I/O thread; the thread
    // holds its own reference, so it may outlive an object destroyed from
    // one of its events.
    struct IoState
    {
        RMutex lock;
        bool running ZQ_GUARDED_BY(lock) = false;
        std::thread::id threadId ZQ_GUARDED_BY(lock);
        std::vector<std::shared_ptr<std::promise<bool>>> pendingCloses ZQ_GUARDED_BY(lock);

        // Answers a waiting close once: by its handler, or false when the
        // thread ended first.
        void settle(const std::shared_ptr<std::promise<bool>> &done, bool ok)
        {
            RMutexLocker hold(lock);
            const auto it = std::find(pendingCloses.begin(), pendingCloses.end(), done);
            if (it == pendingCloses.end())
                return;
            pendingCloses.erase(it);
            done->set_value(ok);
        }
        void stop()
        {
            RMutexLocker hold(lock);
            running = false;
            for (const auto &done : pendingCloses)
                done->set_value(false);
            pendingCloses.clear();
        }
    };
    const std::shared_ptr<IoState> m_io = std::make_shared<IoState>();

    // The I/O thread is started and joined by the owner's threads.
    RMutex m_threadLock;
    std::thread m_ioThread ZQ_GUARDED_BY(m_threadLock);
};

} // namespace RRtc
} // namespace Zq
