/*
 * Drives the debug server end to end: the fixture lets it listen on a loopback port with a token
 * file in a temporary directory, and a websocketpp client connects over plain ws from the same
 * process. The client's network events arrive on its own thread, which sets flags and stores
 * replies under one mutex; the test thread blocks on a condition variable until they appear. The
 * cases cover who may connect, which requests are answered, and what closing does to open
 * connections.
 */
#include "brokers/RWebsocketServerBroker.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/hub/RRtcWebSocketServerForDebug.h"
#include "rtcbusiness/shared/hub/RWebSocketFactoryPP.h"
#include "rtcbusiness/shared/hub/RWebSocketServerFactoryPP.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <websocketpp/client.hpp>
#include <websocketpp/config/asio_no_tls_client.hpp>

#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace Zq::RRtc;

namespace {

// A websocket client of the test's own, which can send an Origin header.
class Client
{
public:
    Client()
    {
        m_client.clear_access_channels(websocketpp::log::alevel::all);
        m_client.clear_error_channels(websocketpp::log::elevel::all);
        m_client.init_asio();
        // Without perpetual mode run() would return at once, since the thread starts before open()
        // has given it any work.
        m_client.start_perpetual();
        m_client.set_open_handler([this](websocketpp::connection_hdl) { set(m_opened); });
        m_client.set_fail_handler([this](websocketpp::connection_hdl) { set(m_failed); });
        m_client.set_close_handler([this](websocketpp::connection_hdl) { set(m_closed); });
        m_client.set_message_handler(
            [this](websocketpp::connection_hdl,
                   websocketpp::client<websocketpp::config::asio_client>::message_ptr m) {
                std::lock_guard<std::mutex> hold(m_lock);
                m_received.push_back(m->get_payload());
                m_changed.notify_all();
            });
        // Started last, so that every handler is in place before the network thread can call one.
        m_thread = std::thread([this] { m_client.run(); });
    }
    // The join has to finish before the members go, because the handlers use the mutex, the
    // condition variable and the flags.
    ~Client()
    {
        m_client.stop_perpetual();
        m_client.stop();
        m_thread.join();
    }
    // Returns before the handshake is done; waitOutcome() tells how it ended. The ASSERT leaves
    // only this method, not the calling test.
    void open(const std::string &url, const char *origin = nullptr)
    {
        websocketpp::lib::error_code ec;
        auto con = m_client.get_connection(url, ec);
        ASSERT_FALSE(ec);
        if (origin)
            con->append_header("Origin", origin);
        // The handle is a weak reference: it names the connection for send() without keeping it
        // alive.
        m_hdl = con->get_handle();
        m_client.connect(con);
    }
    // True once open, false once refused.
    bool waitOutcome()
    {
        // The predicate is checked before sleeping, so an outcome that came before this call is
        // not missed. Ten seconds without one also give false.
        std::unique_lock<std::mutex> hold(m_lock);
        m_changed.wait_for(hold, std::chrono::seconds(10), [&] { return m_opened || m_failed; });
        return m_opened;
    }
    void send(const std::string &text)
    {
        websocketpp::lib::error_code ec;
        // With an error code passed in, a failed send does not throw; it shows up as a reply that
        // waitReplies() never sees.
        m_client.send(m_hdl, text, websocketpp::frame::opcode::text, ec);
    }
    // Counts every reply since construction, not just new ones: after one answered request,
    // waiting for two more means passing 3.
    bool waitReplies(std::size_t n)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        return m_changed.wait_for(hold, std::chrono::seconds(10),
                                  [&] { return m_received.size() >= n; });
    }
    bool waitClosed()
    {
        std::unique_lock<std::mutex> hold(m_lock);
        return m_changed.wait_for(hold, std::chrono::seconds(10), [&] { return m_closed; });
    }
    std::vector<std::string> received()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_received;
    }

private:
    void set(bool &flag)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        flag = true;
        m_changed.notify_all();
    }
    websocketpp::client<websocketpp::config::asio_client> m_client;
    websocketpp::connection_hdl m_hdl;
    std::thread m_thread;
    std::mutex m_lock;
    std::condition_variable m_changed;
    // These are never set back to false, so a Client serves one open() only.
    bool m_opened = false, m_failed = false, m_closed = false;
    std::vector<std::string> m_received;
};

std::string request(const std::string &endpoint, int action)
{
    return R"({"header":{"id":1,"sign":"tool","endpoint":")" + endpoint +
           R"(","to":"razuvoda","from":"rtcengine","traces":[],"schema":0,"action":)" +
           std::to_string(action) + R"(},"data":""})";
}

class DebugServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // literal.
        char dir[] = "/tmp/debugserverXXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        m_dir = dir;
        server = std::make_unique<RRtcWebSocketServerForDebug>(&ctrl, &factory);
        server->setTokenFile(m_dir + "/token");
        // Port 0 lets the system pick a free port; the real number is read back from the broker
        // below.
        ASSERT_TRUE(server->listen("127.0.0.1", 0));
        port = server->serverBroker()->r_serverPort();
    }
    void TearDown() override
    {
        server.reset();
        // rmdir removes only an empty directory, so the token file goes first.
        std::remove((m_dir + "/token").c_str());
        ::rmdir(m_dir.c_str());
    }
    std::string url(const std::string &token)
    {
        return "ws://127.0.0.1:" + std::to_string(port) + "/" +
               (token.empty() ? "" : "?token=" + token);
    }

    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    RWebSocketServerFactoryPP factory;
    // Declared after the controller and the factory it points to, so it is also destroyed before
    // them.
    std::unique_ptr<RRtcWebSocketServerForDebug> server;
    unsigned short port = 0;
    std::string m_dir;
};

} // namespace

TEST(DebugServerBareTest, OverTheClientOnlyFactoryItNeverListens)
{
    RRazUvodaCache cache;
    RRtcMasterControl ctrl(&cache);
    RWebSocketFactoryPP factory;
    RRtcWebSocketServerForDebug server(&ctrl, &factory);
    EXPECT_EQ(server.serverBroker(), nullptr);
    EXPECT_FALSE(server.listen("127.0.0.1", 0));
}

TEST_F(DebugServerTest, TheTokenFileIsPrivateAndOnlyLoopbackIsServed)
{
    struct stat st
    {
    };
    ASSERT_EQ(::stat((m_dir + "/token").c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::ifstream in(m_dir + "/token");
    std::string written;
    in >> written;
    EXPECT_EQ(written, server->token());
    EXPECT_EQ(written.size(), 32u);

    RRtcWebSocketServerForDebug other(&ctrl, &factory);
    other.setTokenFile(m_dir + "/token2");
    EXPECT_FALSE(other.listen("0.0.0.0", 0));
}

// Browsers put an Origin header on websocket handshakes, so even the right token is refused when
// one is present. The wrong token has the real one's length and differs only in content.
TEST_F(DebugServerTest, HandshakesWithoutTheTokenOrWithAnOriginAreRefused)
{
    const struct
    {
        const char *name;
        std::string token;
        const char *origin;
        bool admitted;
    } cases[] = {
        {"no token", "", nullptr, false},
        {"wrong token", std::string(32, 'a'), nullptr, false},
        {"token and an origin", server->token(), "http://evil.example", false},
        {"token", server->token(), nullptr, true},
    };
    for (const auto &c : cases) {
        Client client;
        client.open(url(c.token), c.origin);
        EXPECT_EQ(client.waitOutcome(), c.admitted) << c.name;
    }
}

// An allowed read is answered once, its header reversed; anything else is
// refused or, when it is no request, not answered at all.
TEST_F(DebugServerTest, ServesReadsOfTheAllowListOnly)
{
    // Kept to show at the end that the refused write changed nothing in the cache.
    const std::string cmdsBefore = cache.selectCmdOptions();
    Client client;
    client.open(url(server->token()));
    ASSERT_TRUE(client.waitOutcome());
    client.send(request("rrazuvoda:options:selectvideo", 0));
    ASSERT_TRUE(client.waitReplies(1));
    rapidjson::Document d;
    d.Parse(client.received()[0].c_str());
    EXPECT_EQ(d["result"]["code"].GetUint(), 100u);
    EXPECT_STREQ(d["header"]["to"].GetString(), "debugserver");

    client.send("not json");
    // Well-formed JSON, 40 arrays deep, but not a request object.
    client.send(std::string(40, '[') + std::string(40, ']'));
    client.send(request("rrazuvoda:options:cmd", 1));    // a write
    client.send(request("rrazuvoda:rapp:cmds:type", 0)); // may carry a password
    // One reply to the allowed read plus two refusals make three; the two messages that are no
    // requests add none. The refusals are therefore at indices 1 and 2.
    ASSERT_TRUE(client.waitReplies(3));
    for (std::size_t i = 1; i < 3; ++i) {
        rapidjson::Document r;
        r.Parse(client.received()[i].c_str());
        EXPECT_EQ(r["result"]["code"].GetUint(), 104u) << i;
    }
    EXPECT_EQ(cache.selectCmdOptions(), cmdsBefore);
}

TEST_F(DebugServerTest, ClosingTheServerClosesItsConnections)
{
    Client client;
    client.open(url(server->token()));
    ASSERT_TRUE(client.waitOutcome());
    // Destroys the server while the client is still connected; the reset in TearDown() then finds
    // an empty pointer and does nothing.
    server.reset();
    EXPECT_TRUE(client.waitClosed());
}
