/*
 * Runs the websocket broker and its factory against local test servers, with and without TLS. A
 * test creates a broker through the factory, adds a callback, opens a URL and then waits for lines
 * in the callback's log, because the events arrive from an I/O thread. The log keeps its lines, so
 * a repeated event is awaited by its count. A callback has to outlive its broker: it is either
 * declared before the factory, or the broker is destroyed before the callback goes.
 */
#include "EventLog.h"
#include "WsTestServer.h"

#include "brokers/RBrokerSetting.h"
#include "brokers/RWebSocketBrokerCallback.h"
#include "rtcbusiness/shared/hub/RWebSocketFactoryPP.h"
#include "rtcbusiness/shared/hub/RWebSocketPP.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

using namespace Zq::RRtc;
using hubtest::EventLog;
using testsupport::ServerCertificateKind;

namespace {

// Records the broker events of one owner.
class RecordingCallback : public Zq::RWebSocketBrokerCallback
{
public:
    void r_connected() override { log.add("connected"); }
    void r_disconnected() override { log.add("disconnected"); }
    void r_readChannelFinished() override { log.add("finished"); }
    // The code becomes part of the line, so error 13 is matched as "error:13" and a failed URL as
    // "error:-1".
    void r_error(int socketError) override { log.add("error:" + std::to_string(socketError)); }
    void r_textFrameReceived(const std::string &frame, bool) override { log.add("frame:" + frame); }
    void r_textMessageReceived(const std::string &message) override { log.add("text:" + message); }
    void r_stateChanged(int state) override { log.add("state:" + std::to_string(state)); }
    virtual ~RecordingCallback() = default;
    EventLog log;
};

std::string wssUrl(unsigned short port)
{
    return "wss://127.0.0.1:" + std::to_string(port) + "/ws";
}

// A broker of someone else's kind.
class OtherBroker : public Zq::RWebSocketBroker
{
public:
    // The answers are inert; the class exists only so that a factory can be handed a broker of a
    // type it did not make.
    void addCallback(Zq::RWebSocketBrokerCallback *) override {}
    void removeCallback(Zq::RWebSocketBrokerCallback *) override {}
    void r_abort() override {}
    int r_closeCode() override { return 0; }
    std::string r_closeReason() override { return ""; }
    int r_error() override { return 0; }
    std::string r_errorString() override { return ""; }
    bool r_flush() override { return true; }
    bool r_isValid() override { return true; }
    long long r_sendTextMessage(const std::string &) override { return 0; }
    void r_close(int, const std::string &) override {}
    int r_state() override { return 0; }
    unsigned short r_localPort() override { return 0; }
    std::string r_localAddress() override { return ""; }
    std::string r_peerAddress() override { return ""; }
    std::string r_peerName() override { return ""; }
    unsigned short r_peerPort() override { return 0; }
    void r_open(const std::string &) override {}
    virtual ~OtherBroker() = default;
};

} // namespace

// The factory is found in a broker setting under its class identity, and its
// broker exchanges frames with the local server over TLS.
TEST(RWebSocketPPTest, BrokerExchangesFramesOverTls)
{
    hubtest::WsTlsServer server;
    RWebSocketFactoryPP factory;
    Zq::RBrokerSetting setting;
    setting.appendBroker(&factory);
    // The lookup goes by class name, and the cast relies on that name belonging to a websocket
    // factory; the next check confirms it is the same object.
    auto *found = static_cast<Zq::RWebSocketFactory *>(setting.getBroker("RWebSocketFactory"));
    ASSERT_EQ(found, &factory);

    RecordingCallback owner;
    Zq::RWebSocketBroker *ws = found->createWebSocket("origin", 13, 2);
    ASSERT_NE(ws, nullptr);
    ws->addCallback(&owner);
    ws->addCallback(&owner); // once
    // Sending needs an open connection: -1 before the open, 0 while connected, and -1 again after
    // the close.
    EXPECT_EQ(ws->r_sendTextMessage("too early"), -1);
    ws->r_open(wssUrl(server.port()));
    ASSERT_TRUE(owner.log.waitFor("connected"));
    EXPECT_EQ(ws->r_sendTextMessage(R"({"type":"login","token":"t0k"})"), 0);
    // The server returns the text with "echo:" in front, and the log adds "text:" before that.
    ASSERT_TRUE(owner.log.waitFor(R"(text:echo:{"type":"login","token":"t0k"})"));
    EXPECT_TRUE(ws->r_isValid());
    EXPECT_TRUE(ws->r_flush());
    EXPECT_EQ(ws->r_state(), 0);
    ws->r_close(1000, "");
    ASSERT_TRUE(owner.log.waitFor("disconnected"));
    EXPECT_EQ(ws->r_sendTextMessage("after close"), -1);
    // The callback was added twice; a single line shows that it was registered once.
    EXPECT_EQ(owner.log.count("connected"), 1);

    // Opened again on the same broker.
    ws->r_open(wssUrl(server.port()));
    // The line from the first connection is still in the log, so the second one has to be awaited
    // by count.
    ASSERT_TRUE(owner.log.waitFor("connected", 2));
    EXPECT_TRUE(factory.destroyWebSocket(ws));
}

TEST(RWebSocketPPTest, RefusedConnectionsReachTheOwnerAsErrors)
{
    hubtest::WsTlsServer wrongHost(ServerCertificateKind::WrongHost);
    hubtest::WsTlsServer selfSigned(ServerCertificateKind::SelfSigned);
    RWebSocketFactoryPP factory;
    // Both certificate problems, a wrong host and a self-signed one, end in error 13. A text that
    // is no URL fails with -1, also through the callback.
    const std::pair<std::string, const char *> cases[] = {
        {wssUrl(wrongHost.port()), "error:13"},
        {wssUrl(selfSigned.port()), "error:13"},
        {"not a url", "error:-1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        // A new owner for each case, so that an error from the case before cannot satisfy the
        // wait.
        RecordingCallback owner;
        Zq::RWebSocketBroker *ws = factory.createWebSocket("", 13, 2);
        ws->addCallback(&owner);
        ws->r_open(c.first);
        // Waits for any error rather than the expected one, so a wrong code shows up in the
        // comparison instead of as a timeout.
        EXPECT_EQ(owner.log.waitForPrefix("error:"), c.second);
        // A refused certificate must not be reported as a connection first.
        EXPECT_EQ(owner.log.count("connected"), 0);
        EXPECT_TRUE(factory.destroyWebSocket(ws));
    }
}

// Each broker's events go to its own callbacks, also after another broker went.
TEST(RWebSocketPPTest, EventsReachTheBrokerTheyBelongTo)
{
    hubtest::WsPlainServer server;
    RecordingCallback first, second; // outlive the factory's brokers
    RWebSocketFactoryPP factory;
    Zq::RWebSocketBroker *a = factory.createWebSocket("", 13, 1);
    Zq::RWebSocketBroker *b = factory.createWebSocket("", 13, 1);
    a->addCallback(&first);
    b->addCallback(&second);
    const std::string url = "ws://127.0.0.1:" + std::to_string(server.port()) + "/ws";
    a->r_open(url);
    b->r_open(url);
    ASSERT_TRUE(first.log.waitFor("connected"));
    ASSERT_TRUE(second.log.waitFor("connected"));
    // Only the first broker goes; the second has to keep its connection and its callback.
    EXPECT_TRUE(factory.destroyWebSocket(a));
    EXPECT_EQ(b->r_sendTextMessage("still here"), 0);
    ASSERT_TRUE(second.log.waitFor("text:echo:still here"));
    EXPECT_EQ(first.log.count("text:echo:still here"), 0);

    // A removed callback hears nothing more.
    b->removeCallback(&second);
    // Sent while the broker has no callback, so its echo must not reach the removed one.
    b->r_sendTextMessage("unheard");
    b->addCallback(&first);
    b->r_sendTextMessage("heard");
    // Messages on one connection keep their order. Once the echo of "heard" is here, the echo of
    // "unheard" has been processed too, which gives the zero count below its meaning.
    ASSERT_TRUE(first.log.waitFor("text:echo:heard"));
    EXPECT_EQ(second.log.count("text:echo:unheard"), 0);
}

namespace {

// An owner whose message handler takes the owner's own lock, as the cloud
// client's handlers do.
class LockingOwner : public RecordingCallback
{
public:
    void r_textMessageReceived(const std::string &message) override
    {
        // Logged before the lock is requested, so the test knows when the I/O thread is inside the
        // handler and about to block.
        log.add("entered");
        std::lock_guard<std::mutex> hold(ownerLock);
        RecordingCallback::r_textMessageReceived(message);
    }
    std::mutex ownerLock;
};

} // namespace

// The owner closes while holding its lock and the I/O thread waits for that
// lock inside an event: the close may not wait for the I/O thread.
TEST(RWebSocketPPTest, CloseWhileAnEventWaitsForTheOwnersLock)
{
    hubtest::WsPlainServer server;
    LockingOwner owner;
    RWebSocketFactoryPP factory;
    Zq::RWebSocketBroker *ws = factory.createWebSocket("", 13, 1);
    ws->addCallback(&owner);
    ws->r_open("ws://127.0.0.1:" + std::to_string(server.port()) + "/ws");
    ASSERT_TRUE(owner.log.waitFor("connected"));
    // Taken before the message is sent, so the handler cannot get past the lock until the test
    // releases it.
    std::unique_lock<std::mutex> hold(owner.ownerLock);
    EXPECT_EQ(ws->r_sendTextMessage("hello"), 0);
    // From here on the I/O thread is held up in the event, which is the situation the close has to
    // cope with.
    ASSERT_TRUE(owner.log.waitFor("entered"));
    // On a thread of its own, so that a close waiting for ever fails the
    // test (after the safety limit) instead of hanging it.
    std::promise<void> closed;
    std::future<void> done = closed.get_future();
    std::thread closer([&] {
        ws->r_close(1000, std::string());
        closed.set_value();
    });
    // Taken while the lock is still held, as only then does it show that the close did not wait.
    // It is stored and checked after the join, because leaving the test early with a joinable
    // thread would end the program.
    const bool returned = done.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    // Lets the handler go on, so that even a close stuck behind it could finish and the join
    // returns.
    hold.unlock();
    closer.join();
    EXPECT_TRUE(returned);
    // Closing did not lose the event in progress: its text is still logged, and the disconnect is
    // reported as well.
    ASSERT_TRUE(owner.log.waitFor("text:echo:hello"));
    ASSERT_TRUE(owner.log.waitFor("disconnected"));
}

TEST(RWebSocketPPTest, FactoryOffersClientsOnlyAndKeepsToItsOwnBrokers)
{
    RWebSocketFactoryPP factory, otherFactory;
    // Servers are not offered: creating one gives null, and destroying one is answered with false.
    EXPECT_EQ(factory.createWebSocketServer("name", 1), nullptr);
    EXPECT_FALSE(factory.destroyWebSocketServer(nullptr));
    EXPECT_FALSE(factory.destroyWebSocket(nullptr));
    OtherBroker other;
    // A broker of another type is refused, whereas one of the right type from another factory is
    // answered with true and left untouched.
    EXPECT_FALSE(factory.destroyWebSocket(&other));

    Zq::RWebSocketBroker *foreign = otherFactory.createWebSocket("", 13, 1);
    EXPECT_TRUE(factory.destroyWebSocket(foreign)); // not ours: left alone
    RecordingCallback owner;
    foreign->addCallback(&owner); // still alive
    // The factory that made the broker is the one that can end it.
    EXPECT_TRUE(otherFactory.destroyWebSocket(foreign));
}

// Brokers left open are closed and joined when their factory goes.
TEST(RWebSocketPPTest, FactoryTeardownWithOpenConnections)
{
    hubtest::WsPlainServer server;
    auto owner = std::make_unique<RecordingCallback>();
    {
        RWebSocketFactoryPP factory;
        // Three brokers share one callback, so teardown has to end several connections that report
        // to the same object.
        for (int i = 0; i < 3; ++i) {
            Zq::RWebSocketBroker *ws = factory.createWebSocket("", 13, 1);
            ws->addCallback(owner.get());
            ws->r_open("ws://127.0.0.1:" + std::to_string(server.port()) + "/ws");
        }
        // All three must be connected before the scope ends, or the teardown would not meet open
        // connections.
        ASSERT_TRUE(owner->log.waitFor("connected", 3));
    }
    // Freed after the factory is gone; an I/O thread that had not been joined could still report
    // into it.
    owner.reset();
}
