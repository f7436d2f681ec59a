// The websocket brokers against real peers on 127.0.0.1: frames and messages as they arrive,
// UTF-8 both ways, binary ignored, callbacks ending with destroy (on any thread), accepted
// sockets that outlive their server, TLS peers verified, and a server that listens only on
// the loopback, only while the debug setting is on, and only for clients with its token.

#include "brokers/RWebSocketBrokerCallback.h"
#include "brokers/RWebSocketServerBrokerCallback.h"
#include "platform/tls/RTlsPolicy.h"
#include "programkit/qtbrokers/websocket/RWebSocketFactoryQt.h"
#include "programkit/qtbrokers/websocket/RWebSocketQt.h"
#include "programkit/qtbrokers/websocket/RWebSocketServerQt.h"
#include "testsupport/TestCertificates.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Zq;

namespace {

// Upper limit in milliseconds for a wait on the event loop. QTest::qWaitFor returns as soon as its
// condition holds, so the full time is spent only when the awaited thing does not happen.
constexpr int kWaitMs = 10000;

// A broker deleted later schedules its own socket's deletion in turn.
void flushDeletes()
{
    // Three passes leave room for a chain of deletions, a later pass handling what an earlier one
    // posted. DeferredDelete has to be named: processEvents called outside a running event loop
    // leaves such events in the queue.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Records every event of a client broker.
class Recorder final : public RWebSocketBrokerCallback
{
public:
    void r_connected() override { ++connected; }
    void r_disconnected() override
    {
        // Counted before the hook runs, since the hook may destroy the very broker that is
        // calling.
        ++disconnected;
        if (onDisconnected)
            onDisconnected();
    }
    void r_readChannelFinished() override {}
    void r_error(int e) override { errors.push_back(e); }
    void r_textFrameReceived(const std::string &frame, bool last) override
    {
        frames.push_back(frame);
        // Kept in step with frames: lastFlags[i] belongs to frames[i].
        lastFlags.push_back(last);
    }
    void r_textMessageReceived(const std::string &message) override
    {
        messages.push_back(message);
        ++calls;
        if (onMessage)
            onMessage();
    }
    void r_stateChanged(int s) override { states.push_back(s); }

    int connected = 0;
    int disconnected = 0;
    // Atomic because NoCallbackAfterDestroyFromAnotherThread reads it on its worker while the main
    // thread may be delivering. The plain counters and vectors have no such protection and are
    // read on the test's own thread.
    std::atomic<int> calls{0};
    std::vector<int> errors, states;
    std::vector<std::string> frames, messages;
    std::vector<bool> lastFlags;
    // Optional hooks, run inside the broker's own pass over its callbacks, so a test can remove
    // callbacks or destroy the broker from there.
    std::function<void()> onMessage, onDisconnected;
};

// A bare Qt server the client broker talks to.
class PeerServer
{
public:
    explicit PeerServer(QWebSocketServer::SslMode mode = QWebSocketServer::NonSecureMode)
        : server("peer", mode)
    {
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            // Drained until null, so that connections which queued up before the signal was
            // handled are taken too.
            while (QWebSocket *s = server.nextPendingConnection()) {
                peers.push_back(s);
                QObject::connect(s, &QWebSocket::textMessageReceived,
                                 [this](const QString &m) { received.push_back(m); });
            }
        });
    }
    // The destructor body runs before the members are destroyed, so the sockets go while their
    // server still exists.
    ~PeerServer() { qDeleteAll(peers); } // taken connections are the taker's
    // Port 0 lets the system pick a free port. url() reads the chosen port back, so it gives a
    // usable address only after this has succeeded.
    bool listen() { return server.listen(QHostAddress::LocalHost, 0); }
    std::string url(const char *scheme = "ws") const
    {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(server.serverPort());
    }

    QWebSocketServer server;
    std::vector<QWebSocket *> peers;
    QStringList received;
};

// Takes one client broker through its whole life against a plain Qt server: open, text out, binary
// and fragmented text in, close, destroy.
TEST(WebSocketClient, FramesMessagesUtf8AndBinaryIgnored)
{
    PeerServer peer;
    ASSERT_TRUE(peer.listen());
    RWebSocketFactoryQt factory;
    EXPECT_STREQ(factory.getClassName(), "RWebSocketFactory");
    RWebSocketBroker *ws = factory.createWebSocket("quenlor-test", 13, 2);
    Recorder rec;
    ws->addCallback(&rec);
    ws->addCallback(&rec); // once only
    ws->addCallback(nullptr);
    ws->r_open(peer.url());
    // Both ends are awaited because they learn of the connection through separate events, and
    // peers.front() is used below. If the recorder had been registered twice, connected would go
    // from 0 to 2 in one pass and this wait would fail.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return rec.connected == 1 && !peer.peers.empty(); }, kWaitMs));
    EXPECT_EQ(ws->r_state(), 3);
    EXPECT_EQ(ws->r_peerAddress(), "127.0.0.1");

    // Sent from UTF-8, received as the same text.
    const std::string text = "h\xc3\xa9llo \xe4\xbc\x9a\xe8\xae\xae \xf0\x9f\x99\x82";
    // The text mixes characters of one, two, three and four UTF-8 bytes. The last one takes a
    // surrogate pair in a QString, so a conversion that copes only with single UTF-16 units would
    // show here.
    EXPECT_GT(ws->r_sendTextMessage(text), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !peer.received.isEmpty(); }, kWaitMs));
    EXPECT_EQ(peer.received.first().toStdString(), text);

    // A binary message reaches no callback; a text message in three frames does.
    QWebSocket *server = peer.peers.front();
    // Sent ahead of the text on purpose. Messages arrive in the order they were sent, so once the
    // text is in, the binary one has already been through the broker, and finding the text alone
    // proves that it was ignored.
    server->sendBinaryMessage(QByteArray("binary"));
    server->setOutgoingFrameSize(5);
    // With at most 5 bytes a frame, the 13 bytes split into 5, 5 and 3: "abcde", then "fgh" with
    // both bytes of the accented letter, then "xyz". No character is cut in two, so each frame is
    // valid text by itself.
    const QString fragmented = QString::fromUtf8("abcdefgh\xc3\xa9xyz"); // 13 bytes: 3 frames
    server->sendTextMessage(fragmented);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rec.messages.empty(); }, kWaitMs));
    EXPECT_EQ(rec.messages, std::vector<std::string>{fragmented.toStdString()});
    // An ASSERT, because the next check indexes three elements.
    ASSERT_EQ(rec.frames.size(), 3u);
    EXPECT_EQ(rec.frames[0] + rec.frames[1] + rec.frames[2], fragmented.toStdString());
    EXPECT_EQ(rec.lastFlags, (std::vector<bool>{false, false, true}));

    ws->r_close(1000, "bye");
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.disconnected == 1; }, kWaitMs));
    // The broker reports 0 once closed, as against the 3 checked while it was connected.
    EXPECT_EQ(rec.states.back(), 0);
    ws->removeCallback(&rec);
    // The watching pointers are taken before the destroy call, as ws must not be used after it.
    // They turn null only when the objects are really deleted, which is left to the event loop;
    // hence flushDeletes() before the checks.
    QPointer<QObject> broker = dynamic_cast<RWebSocketQt *>(ws);
    QPointer<QWebSocket> socket = dynamic_cast<RWebSocketQt *>(ws)->socket();
    EXPECT_TRUE(factory.destroyWebSocket(ws));
    EXPECT_FALSE(factory.destroyWebSocket(nullptr));
    flushDeletes();
    EXPECT_TRUE(broker.isNull());
    EXPECT_TRUE(socket.isNull());
}

// A pass must work on the callbacks it started with, while a removal takes effect from the next
// pass on.
TEST(WebSocketClient, CallbacksRemovedDuringAPass)
{
    PeerServer peer;
    ASSERT_TRUE(peer.listen());
    RWebSocketFactoryQt factory;
    RWebSocketBroker *ws = factory.createWebSocket("o", 13, 1);
    Recorder first, second, third;
    // The first removes itself and the second: the second is still called in that pass.
    first.onMessage = [&] {
        ws->removeCallback(&first);
        ws->removeCallback(&second);
    };
    ws->addCallback(&first);
    ws->addCallback(&second);
    ws->addCallback(&third);
    // The cast only supplies an address that is surely not registered. No callback lives there, so
    // the removal has to get by with comparing the pointer.
    ws->removeCallback(reinterpret_cast<RWebSocketBrokerCallback *>(&peer)); // never added
    ws->r_open(peer.url());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return third.connected == 1 && !peer.peers.empty(); }, kWaitMs));
    peer.peers.front()->sendTextMessage("one");
    peer.peers.front()->sendTextMessage("two");
    ASSERT_TRUE(QTest::qWaitFor([&] { return third.messages.size() == 2; }, kWaitMs));
    // "one" reaches all three recorders, although the first removes two of them on the way; "two"
    // reaches only the third. That makes 1, 1 and 2 messages.
    EXPECT_EQ(first.messages.size(), 1u);
    EXPECT_EQ(second.messages.size(), 1u);
    factory.destroyWebSocket(ws);
    flushDeletes();
}

// Once destroyWebSocket has returned, on whatever thread, no callback may run. The worker notes
// the call count right after the return, the main thread goes on running events, and the count
// must not have moved at the end.
TEST(WebSocketClient, NoCallbackAfterDestroyFromAnotherThread)
{
    PeerServer peer;
    ASSERT_TRUE(peer.listen());
    RWebSocketFactoryQt factory;
    RWebSocketBroker *ws = factory.createWebSocket("o", 13, 1);
    auto rec = std::make_unique<Recorder>();
    ws->addCallback(rec.get());
    ws->r_open(peer.url());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return rec->connected == 1 && !peer.peers.empty(); }, kWaitMs));
    for (int i = 0; i < 200; ++i)
        peer.peers.front()->sendTextMessage(QString("m%1").arg(i));
    // Waits for the first call rather than for all 200, so that the destroy can fall while other
    // messages are still under way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec->calls.load() > 0; }, kWaitMs));

    // Destroy on a worker while this thread keeps delivering.
    QPointer<QObject> broker = dynamic_cast<RWebSocketQt *>(ws);
    QPointer<QWebSocket> socket = dynamic_cast<RWebSocketQt *>(ws)->socket();
    std::atomic<bool> destroyed{false};
    std::atomic<int> callsAtDestroy{0};
    std::thread worker([&] {
        EXPECT_TRUE(factory.destroyWebSocket(ws));
        // Read straight after the destroy returns: a call that was running must have finished by
        // then, so this count has to be the final one.
        callsAtDestroy = rec->calls.load();
        // Set last, so that whoever sees it true also sees the stored count.
        destroyed = true;
    });
    // Waiting here instead of joining at once keeps this thread's events running, so messages go
    // on arriving while the worker is inside the destroy. It is an EXPECT because leaving the test
    // with an unjoined std::thread would terminate the program.
    EXPECT_TRUE(QTest::qWaitFor([&] { return destroyed.load(); }, kWaitMs));
    worker.join();
    // Whatever was queued for the socket is delivered by the time both are
    // gone, or not at all.
    EXPECT_TRUE(QTest::qWaitFor([&] { return broker.isNull() && socket.isNull(); }, kWaitMs));
    flushDeletes();
    EXPECT_EQ(rec->calls.load(), callsAtDestroy.load()) << "a callback ran after destroy";
    rec.reset();
}

// The two cases differ only in the server's certificate: the one signed by the test CA must
// connect, the self-signed one must fail in the handshake.
TEST(WebSocketClient, TlsPeerIsVerified)
{
    const testsupport::ServerIdentity trusted =
        testsupport::serverIdentity(testsupport::ServerCertificateKind::Trusted);
    const testsupport::ServerIdentity selfSigned =
        testsupport::serverIdentity(testsupport::ServerCertificateKind::SelfSigned);
    ASSERT_FALSE(trusted.certificatePem.empty());
    QTemporaryDir dir;
    const QString caPath = dir.filePath("ca.pem");
    {
        // The enclosing block ends the file's life, which flushes and closes it; the CA has to be
        // on disk before a connection reads the path.
        QFile f(caPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(testsupport::testCaCertificatePem()));
    }
    // The extra CA file is a setting of the whole process, so the earlier value is kept and put
    // back after the loop.
    const std::string previousCa = Tls::extraCaFile();
    Tls::setExtraCaFile(caPath.toStdString());

    struct Case
    {
        const testsupport::ServerIdentity *identity;
        bool connects;
    };
    for (const Case &c : {Case{&trusted, true}, Case{&selfSigned, false}}) {
        PeerServer peer(QWebSocketServer::SecureMode);
        QSslConfiguration config = peer.server.sslConfiguration();
        config.setLocalCertificate(
            QSslCertificate(QByteArray::fromStdString(c.identity->certificatePem)));
        // QSslKey has to be told the algorithm; a key of another kind would load as a null key.
        config.setPrivateKey(
            QSslKey(QByteArray::fromStdString(c.identity->privateKeyPem), QSsl::Ec));
        // The server asks the client for no certificate; the verification under test is the
        // client's.
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        // Set before listen(), so that the first handshake already finds the certificate.
        peer.server.setSslConfiguration(config);
        ASSERT_TRUE(peer.listen());
        RWebSocketFactoryQt factory;
        RWebSocketBroker *ws = factory.createWebSocket("o", 13, 1); // transport plays no part
        Recorder rec;
        ws->addCallback(&rec);
        ws->r_open(peer.url("wss"));
        // Waits for either outcome, so the refused case ends with its error instead of running
        // into the time limit.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return rec.connected == 1 || !rec.errors.empty(); }, kWaitMs));
        EXPECT_EQ(rec.connected == 1, c.connects);
        if (!c.connects) {
            // The kind of error matters: a refused connection, say, would also fail to connect but
            // would tell nothing about the certificate check.
            EXPECT_EQ(rec.errors.front(), int(QAbstractSocket::SslHandshakeFailedError));
        }
        // The recorder and the peer end with this iteration, so the broker is detached, destroyed
        // and flushed within it.
        ws->removeCallback(&rec);
        factory.destroyWebSocket(ws);
        flushDeletes();
    }
    Tls::setExtraCaFile(previousCa);
}

// Records the events of a server broker and takes each connection as it is announced.
class ServerRecorder final : public RWebSocketServerBrokerCallback
{
public:
    explicit ServerRecorder(RWebsocketServerBroker *s)
        : server(s)
    {}
    void r_acceptError(int) override {}
    void r_closed() override { ++closed; }
    void r_newConnection() override
    {
        ++announced;
        // Taking inside the announcement keeps taken in the order of the announcements. With take
        // off, the connection is counted and stays queued in the broker.
        if (take)
            taken.push_back(server->r_nextPendingConnection());
    }
    void r_serverError(int code) override { errors.push_back(code); }

    RWebsocketServerBroker *server;
    bool take = true;
    int closed = 0, announced = 0;
    std::vector<int> errors;
    // Nothing here destroys these brokers; the test that took them hands them to destroyWebSocket.
    std::vector<RWebSocketBroker *> taken;
};

// Turns the debug server setting on for each test and off again afterwards, as it belongs to the
// process and not to one server.
class WebSocketServerTest : public ::testing::Test
{
protected:
    void SetUp() override { RWebSocketServerQt::setDebugServerEnabled(true); }
    void TearDown() override
    {
        RWebSocketServerQt::setDebugServerEnabled(false);
        // The locals of the test body are gone by now; this carries out the deletions that its
        // destroy calls left pending.
        flushDeletes();
    }

    static QUrl urlOf(RWebsocketServerBroker *server, const QString &token)
    {
        QUrl url(QString("ws://127.0.0.1:%1/").arg(server->r_serverPort()));
        // An empty token leaves the query out altogether instead of sending "token=" with no
        // value.
        if (!token.isEmpty())
            url.setQuery("token=" + token);
        return url;
    }

    RWebSocketFactoryQt factory;
};

// A plain TEST, because the fixture would turn the setting on.
TEST(WebSocketServerSetting, OffUnlessTheDebugSettingIsOn)
{
    // Turned off explicitly, since the environment may have turned it on for this run.
    RWebSocketServerQt::setDebugServerEnabled(false);
    RWebSocketFactoryQt factory;
    RWebsocketServerBroker *server =
        factory.createWebSocketServer("RRtcWebSocketServerForDebug", 1);
    EXPECT_FALSE(server->r_listen("127.0.0.1", 0, 0));
    EXPECT_FALSE(server->r_isListening());
    // Only one word of the message is checked, so the rest of its wording can change.
    EXPECT_NE(server->r_errorString().find("setting"), std::string::npos);
    EXPECT_TRUE(factory.destroyWebSocketServer(server));
    EXPECT_FALSE(factory.destroyWebSocketServer(nullptr));
    flushDeletes();
}

TEST_F(WebSocketServerTest, LoopbackOnlyAndTokenChecked)
{
    auto *server = factory.createWebSocketServer("RRtcWebSocketServerForDebug", 1);
    auto *qt = dynamic_cast<RWebSocketServerQt *>(server);
    ASSERT_NE(qt, nullptr);
    ServerRecorder rec(server);
    server->addCallback(&rec);
    server->addCallback(&rec);
    ASSERT_TRUE(server->r_listen("0.0.0.0", 0, 0));
    EXPECT_EQ(server->r_serverAddress(), "127.0.0.1") << "every interface asked, loopback given";
    EXPECT_EQ(server->r_secureMode(), 1);
    EXPECT_EQ(server->r_serverName(), "RRtcWebSocketServerForDebug");
    EXPECT_EQ(server->r_nextPendingConnection(), nullptr);
    EXPECT_FALSE(server->r_setSocketDescriptor(3));

    // Without the token, and with a wrong one: closed with a policy violation, never announced.
    for (const QString &token : {QString(), QString("wrong")}) {
        QWebSocket client;
        client.open(urlOf(server, token));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Both parts are needed: a socket is also unconnected before it has got anywhere,
                // and its close code reads as normal until the peer has sent another.
                return client.state() == QAbstractSocket::UnconnectedState &&
                       client.closeCode() != QWebSocketProtocol::CloseCodeNormal;
            },
            kWaitMs));
        EXPECT_EQ(client.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
        EXPECT_EQ(rec.announced, 0);
    }

    // With the token in the query, and as a bearer header: announced in order, once each.
    QWebSocket a, b;
    a.open(urlOf(server, qt->accessToken()));
    // b is opened only after a has been announced, which fixes the order that the port checks
    // below rely on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.announced == 1; }, kWaitMs));
    // The URL carries no token here, so the header alone has to be enough.
    QNetworkRequest request(urlOf(server, QString()));
    request.setRawHeader("Authorization", "Bearer " + qt->accessToken().toLatin1());
    b.open(request);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.announced == 2; }, kWaitMs));
    ASSERT_EQ(rec.taken.size(), 2u);
    // The announcements come from the server's side; the clients may still have the handshake
    // reply to read, so their state is awaited separately.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return a.state() == QAbstractSocket::ConnectedState &&
                   b.state() == QAbstractSocket::ConnectedState;
        },
        kWaitMs));
    EXPECT_EQ(rec.taken[0]->r_state(), 3);
    // The port the server sees as its peer's is the client's local port, which tells the two
    // connections apart.
    EXPECT_EQ(rec.taken[0]->r_peerPort(), a.localPort()) << "taken in the order they connected";
    EXPECT_EQ(rec.taken[1]->r_peerPort(), b.localPort());

    // The accepted broker speaks to its client.
    Recorder onServer;
    rec.taken[0]->addCallback(&onServer);
    a.sendTextMessage(QString::fromUtf8("gr\xc3\xbc\xc3\x9f"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !onServer.messages.empty(); }, kWaitMs));
    EXPECT_EQ(onServer.messages.front(), "gr\xc3\xbc\xc3\x9f");

    server->r_close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.closed == 1; }, kWaitMs));
    EXPECT_FALSE(server->r_isListening());
    EXPECT_EQ(a.state(), QAbstractSocket::ConnectedState) << "handed-out sockets stay open";
    rec.taken[0]->removeCallback(&onServer);
    // Closing the server does not release the sockets it handed out; their taker still has to.
    for (RWebSocketBroker *ws : rec.taken)
        EXPECT_TRUE(factory.destroyWebSocket(ws));
    server->removeCallback(&rec);
    factory.destroyWebSocketServer(server);
}

TEST_F(WebSocketServerTest, AcceptedSocketsOutliveTheServerAndAreReleased)
{
    auto *server = factory.createWebSocketServer("s", 1);
    auto *qt = dynamic_cast<RWebSocketServerQt *>(server);
    ServerRecorder rec(server);
    server->addCallback(&rec);
    ASSERT_TRUE(server->r_listen("127.0.0.1", 0, 0));
    QWebSocket client;
    client.open(urlOf(server, qt->accessToken()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.taken.size() == 1; }, kWaitMs));
    auto *accepted = dynamic_cast<RWebSocketQt *>(rec.taken[0]);
    ASSERT_NE(accepted, nullptr);
    QPointer<QWebSocket> socket = accepted->socket();
    // The Qt server is watched apart from its broker, because it is shared with the sockets handed
    // out and should live as long as the last of them.
    QPointer<QWebSocketServer> qtServer = qt->server();
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.state() == QAbstractSocket::ConnectedState; },
                                kWaitMs));

    // The server broker goes first; its accepted socket stays connected and stops listening.
    server->removeCallback(&rec);
    EXPECT_TRUE(factory.destroyWebSocketServer(server));
    flushDeletes();
    ASSERT_FALSE(socket.isNull());
    // Passes if the Qt server is already gone or if it is still there but no longer listening.
    EXPECT_FALSE(qtServer.isNull() ? false : qtServer->isListening());
    QWebSocket late;
    // The server broker is destroyed, so the port is taken from the connected client, whose peer
    // port is the one the server listened on.
    late.open(QUrl(QString("ws://127.0.0.1:%1/").arg(client.peerPort())));
    EXPECT_TRUE(QTest::qWaitFor([&] { return late.state() == QAbstractSocket::UnconnectedState; },
                                kWaitMs));
    EXPECT_EQ(accepted->r_state(), 3);

    // A connection object releasing its socket when the client leaves, inside the pass.
    Recorder onServer;
    // The destroy comes from inside the broker's own pass, so it can neither wait for that pass to
    // end nor delete the broker under it.
    onServer.onDisconnected = [&] { EXPECT_TRUE(factory.destroyWebSocket(accepted)); };
    accepted->addCallback(&onServer);
    client.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return onServer.disconnected == 1; }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return socket.isNull() && qtServer.isNull(); }, kWaitMs));
    flushDeletes();
    EXPECT_TRUE(socket.isNull()) << "released once, by its broker";
    EXPECT_TRUE(qtServer.isNull()) << "the server goes with its last handed-out socket";
    // Checked again after the deletions: tearing the socket down must not report a second
    // disconnect.
    EXPECT_EQ(onServer.disconnected, 1);
}

TEST_F(WebSocketServerTest, NoServerCallbackAfterDestroy)
{
    auto *server = factory.createWebSocketServer("s", 1);
    auto *qt = dynamic_cast<RWebSocketServerQt *>(server);
    auto rec = std::make_unique<ServerRecorder>(server);
    // A stray announcement would then only be counted, without the recorder calling into the
    // destroyed server.
    rec->take = false;
    server->addCallback(rec.get());
    ASSERT_TRUE(server->r_listen("127.0.0.1", 0, 0));
    QWebSocket client;
    // The token is the right one, so a missing announcement cannot be put down to a refusal.
    // open() only starts the connection, and no events run before the destroy.
    client.open(urlOf(server, qt->accessToken()));
    // Destroyed before the handshake completes: the connection is never
    // announced, and nothing reaches the callback once destroy returned. The
    // server object goes only with the event loop's deferred deletions, which
    // this loop does not run (QTest::qWaitFor would): the handshake completes
    // on the destroyed but not yet deleted server, as it can in the program.
    EXPECT_TRUE(factory.destroyWebSocketServer(server));
    // The destroy itself may report events, so later counts are compared with the values at its
    // return and not with zero.
    const int closedAtDestroy = rec->closed;
    const std::vector<int> errorsAtDestroy = rec->errors;
    QElapsedTimer clock;
    clock.start();
    // Ends on success, failure or after ten seconds; a round handles events for at most 50 ms
    // before the state is looked at again.
    while (client.state() != QAbstractSocket::ConnectedState &&
           client.state() != QAbstractSocket::UnconnectedState && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(client.state(), QAbstractSocket::ConnectedState)
        << "the handshake ran on the destroyed server";
    EXPECT_EQ(rec->announced, 0);
    client.close();
    flushDeletes();
    // Checked a second time because the client's close and the deferred deletion of the server
    // could each have set off a late event.
    EXPECT_EQ(rec->announced, 0);
    EXPECT_EQ(rec->closed, closedAtDestroy);
    EXPECT_EQ(rec->errors, errorsAtDestroy);
    EXPECT_TRUE(rec->taken.empty());
}

} // namespace
