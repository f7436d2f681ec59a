// Read the ratio of BM_BrokerRoundTrip to BM_BareRoundTrip (goal below 1.10): the same echo
// server, the same message, one round trip per iteration.

#include "brokers/RWebSocketBroker.h"
#include "brokers/RWebSocketBrokerCallback.h"
#include "programkit/qtbrokers/websocket/RWebSocketFactoryQt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QWebSocket>
#include <QWebSocketServer>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const std::string kMessage(std::string(200, 'x') + "\xc3\xa9");

class EchoServer
{
public:
    EchoServer()
        : server("echo", QWebSocketServer::NonSecureMode)
    {
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            while (QWebSocket *s = server.nextPendingConnection())
                QObject::connect(s, &QWebSocket::textMessageReceived,
                                 [s](const QString &m) { s->sendTextMessage(m); });
        });
        server.listen(QHostAddress::LocalHost, 0);
    }
    QUrl url() const { return QUrl(QString("ws://127.0.0.1:%1").arg(server.serverPort())); }
    QWebSocketServer server;
};

EchoServer &echo()
{
    static EchoServer server;
    return server;
}

void waitFor(const bool &flag)
{
    while (!flag)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_BareRoundTrip(benchmark::State &state)
{
    QWebSocket socket;
    bool connected = false, echoed = false;
    QObject::connect(&socket, &QWebSocket::connected, [&] { connected = true; });
    QObject::connect(&socket, &QWebSocket::textMessageReceived,
                     [&](const QString &) { echoed = true; });
    socket.open(echo().url());
    waitFor(connected);
    const QString message = QString::fromStdString(kMessage);
    for (auto _ : state) {
        echoed = false;
        socket.sendTextMessage(message);
        waitFor(echoed);
    }
    socket.close();
}
BENCHMARK(BM_BareRoundTrip)->UseRealTime();

class Callback : public Zq::RWebSocketBrokerCallback
{
public:
    void r_connected() override { connected = true; }
    void r_disconnected() override {}
    void r_readChannelFinished() override {}
    void r_error(int) override {}
    void r_textFrameReceived(const std::string &, bool) override {}
    void r_textMessageReceived(const std::string &) override { echoed = true; }
    void r_stateChanged(int) override {}
    bool connected = false, echoed = false;
};

void BM_BrokerRoundTrip(benchmark::State &state)
{
    Zq::RWebSocketFactoryQt factory;
    Zq::RWebSocketBroker *socket = factory.createWebSocket("bench", 13, 1);
    Callback callback;
    socket->addCallback(&callback);
    socket->r_open(echo().url().toString().toStdString());
    waitFor(callback.connected);
    for (auto _ : state) {
        callback.echoed = false;
        socket->r_sendTextMessage(kMessage);
        waitFor(callback.echoed);
    }
    socket->removeCallback(&callback);
    socket->r_close(1000, "");
    factory.destroyWebSocket(socket);
}
BENCHMARK(BM_BrokerRoundTrip)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
