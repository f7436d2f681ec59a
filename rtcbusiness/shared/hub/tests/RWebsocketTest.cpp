/*
 * Drives the plain and the TLS websocket classes against servers in the same process and checks
 * the events they report. A callback turns each event into "type:text" and adds it to the EventLog
 * passed as user data. Events come from another thread, so a test starts an operation and waits
 * for the matching text before a step that depends on it. The global environment installs the test
 * CA before the first test runs, which the TLS cases with a good certificate need in order to
 * connect.
 */
#include "EventLog.h"
#include "WsTestServer.h"

#include "platform/corelib/RLog.h"
#include "platform/tls/RTlsPolicy.h"
#include "rtcbusiness/shared/hub/RWebsocket.h"
#include "rtcbusiness/shared/hub/RWebsocket_TLS.h"

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

using namespace Zq::RRtc;
using hubtest::EventLog;
using testsupport::ServerCertificateKind;

namespace {

// Trusts the test CA through the one TLS policy and keeps the trace log in a
// temporary folder for the whole program.
class TlsTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so the template has to be a writable array
        // and not a pointer to a literal.
        char folder[] = "/tmp/rwebsockettestXXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        Zq::RLog::init(m_folder + "/log");
        const std::string ca = m_folder + "/ca.pem";
        // The stream is a temporary that closes at the end of this statement, so the certificate
        // is on disk before its path goes to the policy.
        std::ofstream(ca) << testsupport::testCaCertificatePem();
        Zq::Tls::setExtraCaFile(ca);
    }
    void TearDown() override
    {
        Zq::Tls::setExtraCaFile(std::string());
        // Logging ends before the folder that holds the log is removed. The error_code overload
        // below keeps a failed removal from throwing.
        Zq::RLog::quit();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

private:
    std::string m_folder;
};

// GoogleTest takes ownership of the environment and deletes it. Registration happens during static
// initialization, ahead of RUN_ALL_TESTS, which then runs SetUp before the first test.
const ::testing::Environment *const g_env =
    ::testing::AddGlobalTestEnvironment(new TlsTestEnvironment);

// Runs on the socket's I/O thread. userData must be an EventLog that outlives the callbacks; type
// 2 with text "echo:hello" is stored as "2:echo:hello".
void record(int type, std::string text, void *userData)
{
    static_cast<EventLog *>(userData)->add(std::to_string(type) + ":" + text);
}

std::string wsUrl(const char *scheme, unsigned short port)
{
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + "/ws";
}

// Returns a loopback port on which nothing listens: port 0 lets the system choose a free one. The
// number is read before the close, because a closed acceptor has no local endpoint.
unsigned short closedPort()
{
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::address_v4::loopback(), 0});
    const unsigned short port = acceptor.local_endpoint().port();
    acceptor.close();
    return port;
}

} // namespace

// The type chooses the class, 1 for plain and 2 for TLS, in both modes. Types 0 and 3 must give
// null.
TEST(RWebsocketTest, CreateByModeAndType)
{
    struct Case
    {
        int mode, type;
        bool made, tls;
    };
    const Case cases[] = {{1, 1, true, false}, {1, 2, true, true},   {0, 2, true, true},
                          {0, 1, true, false}, {1, 3, false, false}, {1, 0, false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.type));
        RWebsocketBase *s = CreateRWebsocket(c.mode, c.type);
        EXPECT_EQ(s != nullptr, c.made);
        if (s) {
            EXPECT_EQ(dynamic_cast<RWebsocket_TLS *>(s) != nullptr, c.tls);
        }
        // Runs for the null results too, so destroying null has to report success.
        EXPECT_TRUE(DestroyRWebsocket(s));
    }
}

// Nothing listens and no callback is set, so each refusal has to show in the return value. An
// object made with mode 1 refuses the server calls, one made with mode 0 the client calls.
TEST(RWebsocketTest, ClientOperationsWithoutAConnection)
{
    RWebsocket client(1);
    EXPECT_FALSE(client.client_sendMsg("x"));
    EXPECT_FALSE(client.RWdisconnectClient());
    EXPECT_FALSE(client.server_sendMsg("x"));
    EXPECT_FALSE(client.initSever(1));
    EXPECT_FALSE(client.RWconnectSever());
    // Three addresses that are refused at once: a host without a port, text that does not parse,
    // and a scheme the class does not serve. An address that is well formed but unreachable fails
    // later, through an event.
    client.initClient("a", "", "");
    EXPECT_FALSE(client.RWconnectClient());
    client.initClient("", "", "not a uri");
    EXPECT_FALSE(client.RWconnectClient());
    client.initClient("", "", "wss://127.0.0.1:1/ws"); // TLS address on the plain class
    EXPECT_FALSE(client.RWconnectClient());

    RWebsocket server(0);
    EXPECT_FALSE(server.RWconnectClient());
    EXPECT_FALSE(server.client_sendMsg("x"));
}

// Connect, echo, close, and connect again on the same I/O thread.
TEST(RWebsocketTest, PlainClientExchangesFramesAndReconnects)
{
    hubtest::WsPlainServer server;
    // Declared before the client and so destroyed after it, which keeps the callback's user data
    // alive as long as the client can report.
    EventLog log;
    RWebsocket client(1);
    client.SetCallback(&record, &log);
    // The url wins over host and port.
    client.initClient("127.0.0.1", "1", wsUrl("ws", server.port()));
    // True means only that the attempt has started. Sending has to wait for the connect event.
    ASSERT_TRUE(client.RWconnectClient());
    ASSERT_TRUE(log.waitFor("1:Client_connect"));
    EXPECT_TRUE(client.client_sendMsg("hello"));
    ASSERT_TRUE(log.waitFor("2:echo:hello"));
    EXPECT_TRUE(client.RWdisconnectClient());
    ASSERT_TRUE(log.waitFor("1:client_disconnect"));
    EXPECT_FALSE(client.client_sendMsg("after close"));

    ASSERT_TRUE(client.RWconnectClient());
    // The log still holds the connect event of the first round, so this waits for the second one.
    ASSERT_TRUE(log.waitFor("1:Client_connect", 2));
    EXPECT_TRUE(client.client_sendMsg("again"));
    ASSERT_TRUE(log.waitFor("2:echo:again"));
    const auto threads = log.threads();
    // Reducing the thread ids to a set must leave one: both connections reported from the same
    // thread, and the next line shows that it is not the test's.
    EXPECT_EQ(std::set<std::thread::id>(threads.begin(), threads.end()).size(), 1u);
    EXPECT_NE(threads.front(), std::this_thread::get_id());
}

// The close runs on the I/O thread while it reads frames (the thread checker
// reports the connection's state otherwise), and its own result comes back:
// a second close of a closing connection fails.
TEST(RWebsocketTest, DisconnectWhileFramesArrive)
{
    hubtest::WsPlainServer server;
    EventLog log;
    RWebsocket client(1);
    client.SetCallback(&record, &log);
    client.initClient("", "", wsUrl("ws", server.port()));
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(client.RWconnectClient());
        ASSERT_TRUE(log.waitFor("1:Client_connect", round));
        // Sent without waiting for replies, and only the first echo is awaited below, so that more
        // echoes can still be arriving when the close is made.
        for (int i = 0; i < 50; ++i)
            client.client_sendMsg("frame " + std::to_string(i));
        ASSERT_TRUE(log.waitFor("2:echo:frame 0", round));
        EXPECT_TRUE(client.RWdisconnectClient());
        EXPECT_FALSE(client.RWdisconnectClient());
        // The next round connects the same object again, so the close has to be complete first. In
        // round 3 this waits for the third disconnect event.
        ASSERT_TRUE(log.waitFor("1:client_disconnect", round));
    }
}

namespace {

// User data for closeOnEcho: the log, and the socket to close from inside the handler. The socket
// is borrowed, not owned.
struct SelfClosing
{
    EventLog log;
    RWebsocketBase *socket = nullptr;
};

// Logs the event before acting on it, so the echo comes ahead of the close result. A close that
// succeeds adds "closed:1", a refused one "closed:0".
void closeOnEcho(int type, std::string text, void *userData)
{
    auto *self = static_cast<SelfClosing *>(userData);
    self->log.add(std::to_string(type) + ":" + text);
    if (text == "echo:close me")
        self->log.add(std::string("closed:") + (self->socket->RWdisconnectClient() ? "1" : "0"));
}

} // namespace

// An event handler runs on the I/O thread: its close may not wait for that
// thread, or it would wait for ever.
TEST(RWebsocketTest, DisconnectFromItsOwnEvent)
{
    hubtest::WsPlainServer server;
    SelfClosing self;
    RWebsocket client(1);
    // Set before the connection starts, because the handler uses the pointer on the I/O thread.
    self.socket = &client;
    client.SetCallback(&closeOnEcho, &self);
    client.initClient("", "", wsUrl("ws", server.port()));
    ASSERT_TRUE(client.RWconnectClient());
    ASSERT_TRUE(self.log.waitFor("1:Client_connect"));
    EXPECT_TRUE(client.client_sendMsg("close me"));
    // This entry shows that the close returned inside the handler; the disconnect event after it
    // shows that the I/O thread went on to finish the close.
    ASSERT_TRUE(self.log.waitFor("closed:1"));
    ASSERT_TRUE(self.log.waitFor("1:client_disconnect"));
}

// Host and port carry the address here, the port as text. The connect event shows that the client
// put them together into a usable address.
TEST(RWebsocketTest, HostAndPortMakeTheDefaultPath)
{
    hubtest::WsPlainServer server;
    EventLog log;
    RWebsocket client(1);
    client.SetCallback(&record, &log);
    client.initClient("127.0.0.1", std::to_string(server.port()), "");
    ASSERT_TRUE(client.RWconnectClient());
    ASSERT_TRUE(log.waitFor("1:Client_connect"));
}

// In all four cases the connect call itself succeeds and the failure arrives as an event with a
// code. The TLS cases expect the same text whether the port refuses or the certificate is
// rejected.
TEST(RWebsocketTest, FailedConnectionsRaiseAnEvent)
{
    hubtest::WsTlsServer wrongHost(ServerCertificateKind::WrongHost);
    hubtest::WsTlsServer selfSigned(ServerCertificateKind::SelfSigned);
    struct Case
    {
        const char *name;
        int type;
        std::string url;
        const char *event;
    };
    const Case cases[] = {
        {"refused", 1, wsUrl("ws", closedPort()), "1:client_fail:-1"},
        {"refused over TLS", 2, wsUrl("wss", closedPort()), "1:client_fail:13"},
        {"wrong host", 2, wsUrl("wss", wrongHost.port()), "1:client_fail:13"},
        {"untrusted chain", 2, wsUrl("wss", selfSigned.port()), "1:client_fail:13"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EventLog log;
        std::unique_ptr<RWebsocketBase> client(CreateRWebsocket(1, c.type));
        client->SetCallback(&record, &log);
        client->initClient("", "", c.url);
        ASSERT_TRUE(client->RWconnectClient());
        // Waiting for the prefix alone lets a wrong code show up as a mismatch in the comparison
        // below instead of as a missing event.
        const std::string event = log.waitForPrefix("1:client_fail:");
        EXPECT_EQ(event, c.event);
        for (const auto &e : log.events())
            EXPECT_NE(e, "1:Client_connect");
    }
    // The server counts a connection as opened only after the websocket handshake, so zero shows
    // that the client gave up before that point.
    EXPECT_EQ(wrongHost.opened(), 0);
    EXPECT_EQ(selfSigned.opened(), 0);
}

// The same client is set up again for the second host, so the server's certificate has to be valid
// for the address as well as for the name.
TEST(RWebsocketTest, TlsClientExchangesFramesWithATrustedServer)
{
    hubtest::WsTlsServer server;
    EventLog log;
    RWebsocket_TLS client(1);
    client.SetCallback(&record, &log);
    for (const char *host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        client.initClient(
            "", "", std::string("wss://") + host + ":" + std::to_string(server.port()) + "/ws");
        // Counted before connecting: 0 + 1 on the first pass, 1 + 1 on the second. The echo below
        // needs no count, since its text contains the host.
        const int round = log.count("1:Client_connect") + 1;
        ASSERT_TRUE(client.RWconnectClient());
        ASSERT_TRUE(log.waitFor("1:Client_connect", round));
        EXPECT_TRUE(client.client_sendMsg(std::string("over tls ") + host));
        ASSERT_TRUE(log.waitFor(std::string("2:echo:over tls ") + host));
        EXPECT_TRUE(client.RWdisconnectClient());
        ASSERT_TRUE(log.waitFor("1:client_disconnect", round));
    }
}

// Each object reports to its own user data, and one object's close leaves the other reporting.
TEST(RWebsocketTest, EventsBelongToTheirObject)
{
    hubtest::WsTlsServer server;
    EventLog first, second;
    // Both objects share one callback function and differ only in user data, so an event sent to
    // the wrong object would land in the other log.
    RWebsocket_TLS a(1), b(1);
    a.SetCallback(&record, &first);
    b.SetCallback(&record, &second);
    a.initClient("", "", wsUrl("wss", server.port()));
    b.initClient("", "", wsUrl("wss", server.port()));
    ASSERT_TRUE(a.RWconnectClient());
    ASSERT_TRUE(b.RWconnectClient());
    ASSERT_TRUE(first.waitFor("1:Client_connect"));
    ASSERT_TRUE(second.waitFor("1:Client_connect"));
    a.client_sendMsg("from a");
    ASSERT_TRUE(first.waitFor("2:echo:from a"));
    a.RWdisconnectClient();
    ASSERT_TRUE(first.waitFor("1:client_disconnect"));
    b.client_sendMsg("from b");
    ASSERT_TRUE(second.waitFor("2:echo:from b"));
    for (const auto &e : second.events())
        EXPECT_NE(e, "2:echo:from a");
    for (const auto &e : first.events())
        EXPECT_NE(e, "2:echo:from b");
}

// Destroying a connected object closes, stops and joins; its callback data
// may go right after, which the sanitizers would report if an event came late.
TEST(RWebsocketTest, TeardownWhileConnected)
{
    hubtest::WsPlainServer server;
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        hubtest::WsTlsServer tlsServer;
        auto log = std::make_unique<EventLog>();
        std::unique_ptr<RWebsocketBase> client(CreateRWebsocket(1, type));
        client->SetCallback(&record, log.get());
        client->initClient("", "",
                           type == 1 ? wsUrl("ws", server.port()) : wsUrl("wss", tlsServer.port()));
        ASSERT_TRUE(client->RWconnectClient());
        ASSERT_TRUE(log->waitFor("1:Client_connect"));
        client->client_sendMsg("last words");
        // The client goes first and its log after it. The message before this is not awaited, so
        // its echo may still be on the way when the destructor runs.
        client.reset();
        log.reset();
    }
}

// Port 0 lets the system choose, and serverLocalPort gives the real number once the server
// listens, so it is read after RWconnectSever.
TEST(RWebsocketTest, ServerModeReportsItsClients)
{
    EventLog serverLog, clientLog;
    RWebsocket server(0);
    server.SetCallback(&record, &serverLog);
    ASSERT_TRUE(server.initSever(0));
    ASSERT_TRUE(server.RWconnectSever());
    ASSERT_NE(server.serverLocalPort(), 0);
    // Must report false although the server is already listening; no client has connected yet.
    EXPECT_FALSE(server.server_sendMsg("nothing is sent"));

    RWebsocket client(1);
    client.SetCallback(&record, &clientLog);
    client.initClient("", "", wsUrl("ws", server.serverLocalPort()));
    ASSERT_TRUE(client.RWconnectClient());
    ASSERT_TRUE(clientLog.waitFor("1:Client_connect"));
    // Matched by prefix because the client's own port, which follows the address, differs from run
    // to run.
    EXPECT_NE(serverLog.waitForPrefix("1:sever_connect:127.0.0.1:"), "");
    client.client_sendMsg("to the server");
    ASSERT_TRUE(serverLog.waitFor("2:to the server"));
    client.RWdisconnectClient();
    EXPECT_NE(serverLog.waitForPrefix("1:sever_disconnect:"), "");
    // The server's close report silences nobody else: the client reports
    // its next connection, and the server its next client.
    ASSERT_TRUE(client.RWconnectClient());
    ASSERT_TRUE(clientLog.waitFor("1:Client_connect", 2));
    client.client_sendMsg("second round");
    ASSERT_TRUE(serverLog.waitFor("2:second round"));
    EXPECT_TRUE(server.RWdisconnectSever());
    // Listening again after a stop.
    ASSERT_TRUE(server.RWconnectSever());
    EXPECT_NE(server.serverLocalPort(), 0);
    EXPECT_TRUE(server.RWdisconnectSever());
}
