/*
 * Runs a websocketpp endpoint on a thread of its own. The constructor installs the handlers,
 * listens and begins to accept before it starts that thread, so the port is known and clients can
 * connect as soon as it returns. The handlers publish what they see through atomic counters and a
 * locked list, which the test thread reads through the accessors. The destructor stops the loop
 * and joins the thread before any member is destroyed.
 */
#pragma once

// A websocket server on 127.0.0.1 with an ephemeral port, inside the test
// program: plain or TLS with a certificate made at test time. It answers
// every text with "echo:" + text, and closes a connection that sends "bye".

#include "testsupport/TestCertificates.h"

#include <websocketpp/config/asio.hpp>
#include <websocketpp/config/asio_no_tls.hpp>
#include <websocketpp/server.hpp>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hubtest {

// The handlers and the thread capture this, so the object must stay where it was built; its mutex
// and atomics already rule out copying and moving.
template <typename Config> class WsTestServerT
{
public:
    using Server = websocketpp::server<Config>;

    explicit WsTestServerT(
        testsupport::ServerCertificateKind kind = testsupport::ServerCertificateKind::Trusted)
        : m_identity(testsupport::serverIdentity(kind))
    {
        m_server.clear_access_channels(websocketpp::log::alevel::all);
        m_server.clear_error_channels(websocketpp::log::elevel::all);
        m_server.init_asio();
        m_server.set_reuse_addr(true);
        setupTls(m_server);
        m_server.set_open_handler([this](websocketpp::connection_hdl) { ++m_opened; });
        m_server.set_close_handler([this](websocketpp::connection_hdl) { ++m_closed; });
        m_server.set_message_handler([this](websocketpp::connection_hdl h,
                                            typename Server::message_ptr m) {
            {
                // Held only for the list, and released before the reply is sent.
                std::lock_guard<std::mutex> hold(m_lock);
                m_received.push_back(m->get_payload());
            }
            // The error_code overloads keep a failed send or close, for example when the peer has
            // gone, from throwing out of run().
            websocketpp::lib::error_code ec;
            if (m->get_payload() == "bye")
                m_server.close(h, websocketpp::close::status::normal, "", ec);
            else
                m_server.send(h, "echo:" + m->get_payload(), websocketpp::frame::opcode::text, ec);
        });
        m_server.listen(boost::asio::ip::tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
        m_server.start_accept();
        boost::system::error_code ec;
        // The endpoint was bound to port 0, so the real number exists only after listen.
        m_port = m_server.get_local_endpoint(ec).port();
        m_thread = std::thread([this] { m_server.run(); });
    }

    ~WsTestServerT()
    {
        // Stopped before the listener is closed, so the accept handler and
        // the close never run at the same time.
        m_server.stop();
        m_thread.join();
        websocketpp::lib::error_code ec;
        m_server.stop_listening(ec);
    }

    unsigned short port() const { return m_port; }
    int opened() const { return m_opened; }
    int closed() const { return m_closed; }
    std::vector<std::string> received()
    {
        // Returns a copy, because the I/O thread may append while the caller reads.
        std::lock_guard<std::mutex> hold(m_lock);
        return m_received;
    }

private:
    // The type of m_server selects the overload; the plain one has nothing to set up.
    void setupTls(websocketpp::server<websocketpp::config::asio> &) {}
    void setupTls(websocketpp::server<websocketpp::config::asio_tls> &server)
    {
        // Called for each connection, which gets a fresh context with the chosen certificate and
        // key.
        server.set_tls_init_handler([this](websocketpp::connection_hdl) {
            auto ctx =
                std::make_shared<boost::asio::ssl::context>(boost::asio::ssl::context::tls_server);
            ctx->use_certificate_chain(boost::asio::buffer(m_identity.certificatePem.data(),
                                                           m_identity.certificatePem.size()));
            ctx->use_private_key(boost::asio::buffer(m_identity.privateKeyPem.data(),
                                                     m_identity.privateKeyPem.size()),
                                 boost::asio::ssl::context::pem);
            return ctx;
        });
    }

    testsupport::ServerIdentity m_identity;
    Server m_server;
    unsigned short m_port = 0;
    std::thread m_thread;
    std::atomic<int> m_opened{0};
    std::atomic<int> m_closed{0};
    std::mutex m_lock;
    std::vector<std::string> m_received;
};

using WsPlainServer = WsTestServerT<websocketpp::config::asio>;
using WsTlsServer = WsTestServerT<websocketpp::config::asio_tls>;

} // namespace hubtest
