// Sequential HTTPS calls on loopback. The reference posts the same form over
// one TLS connection kept open for the whole run (keep-alive, request sent in
// a single write, no Nagle delay). The operation frame keeps its thread's
// connection open between calls, so every call after the first is measured
// against it (goal: at most 2 x the reference); the first call of a thread,
// with its connection set-up and TLS handshake, is shown beside them.

#include "restclient/operations/RHttpsConnection.h"
#include "restclient/operations/RRazUvodaRestfulMgr.h"
#include "restclient/tests/fixture/RestServiceFixture.h"

#include "messages/RSandripLoginReq_t.h"

#include "testsupport/QtTrust.h"

#include "platform/corelib/RLog.h"

#include <QCoreApplication>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

double g_frameMs = 0;
double g_reusedMs = 0;
double g_firstMs = 0;

slothjson::RSandripLoginReq_t loginRequest()
{
    slothjson::RSandripLoginReq_t req;
    req.appid = "app";
    req.account = "u";
    req.password = "p";
    return req;
}

void OperationFramePerCall(benchmark::State &state)
{
    RestServiceFixture service;
    const slothjson::RSandripLoginReq_t req = loginRequest();
    std::int64_t calls = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const slothjson::RSandripLoginRsp_t rsp = RRazUvodaRestfulMgr::update_loginV3Qt(req);
        if (rsp.result.code != "200")
            state.SkipWithError("login failed");
        ++calls;
    }
    const auto end = std::chrono::steady_clock::now();
    g_frameMs = std::chrono::duration<double, std::milli>(end - start).count() / double(calls);
}

// Every call on a new connection: the thread's kept connections are closed
// before each.
void FirstCallOfAThread(benchmark::State &state)
{
    RestServiceFixture service;
    const slothjson::RSandripLoginReq_t req = loginRequest();
    std::int64_t calls = 0;
    double ms = 0;
    for (auto _ : state) {
        RHttpsConnection::closeThreadConnections();
        const auto start = std::chrono::steady_clock::now();
        const slothjson::RSandripLoginRsp_t rsp = RRazUvodaRestfulMgr::update_loginV3Qt(req);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count();
        if (rsp.result.code != "200")
            state.SkipWithError("login failed");
        ++calls;
    }
    g_firstMs = ms / double(calls);
}

// Reads one HTTP response (status line, headers, Content-Length body) from a
// kept-open socket; returns the status, or 0 on failure.
int readResponse(QSslSocket &socket)
{
    QByteArray buffer;
    int headerEnd = -1;
    while ((headerEnd = buffer.indexOf("\r\n\r\n")) < 0) {
        if (!socket.waitForReadyRead(5000))
            return 0;
        buffer += socket.readAll();
    }
    const QByteArray head = buffer.left(headerEnd).toLower();
    const int at = head.indexOf("content-length:");
    const int length =
        at < 0 ? 0 : head.mid(at + 15, head.indexOf("\r\n", at) - at - 15).trimmed().toInt();
    while (buffer.size() < headerEnd + 4 + length) {
        if (!socket.waitForReadyRead(5000))
            return 0;
        buffer += socket.readAll();
    }
    return buffer.mid(9, 3).toInt();
}

void ReusedConnectionPerCall(benchmark::State &state)
{
    RestServiceFixture service;
    const QByteArray body = QByteArray::fromStdString(ZQSandripParmMake::withLanguage(
        ZQSandripParmMake::make_path_query_fragment("", loginRequest()), ""));
    const QUrl url(QString::fromStdString(service.domain()));
    const QByteArray request =
        "POST /api/v3/user/login HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(url.port()) +
        "\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: " +
        QByteArray::number(body.size()) + "\r\n\r\n" + body;
    QSslSocket socket;
    socket.setSslConfiguration(QSslConfiguration::defaultConfiguration());
    socket.connectToHostEncrypted("127.0.0.1", static_cast<quint16>(url.port()));
    if (!socket.waitForEncrypted(5000)) {
        state.SkipWithError("no TLS connection");
        return;
    }
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    std::int64_t calls = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        socket.write(request);
        if (readResponse(socket) != 200)
            state.SkipWithError("post failed");
        ++calls;
    }
    const auto end = std::chrono::steady_clock::now();
    g_reusedMs = std::chrono::duration<double, std::milli>(end - start).count() / double(calls);
}

BENCHMARK(ReusedConnectionPerCall)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(OperationFramePerCall)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(FirstCallOfAThread)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

// The transport's debug lines would drown the benchmark's table.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quietMessages);
    QTemporaryDir logDir;
    Zq::RLog::init(logDir.path().toStdString());
    Zq::RLog::CreateTraceCache(0, 1, "");
    QSslConfiguration::setDefaultConfiguration(testsupport::testCaConfiguration());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_frameMs > 0 && g_reusedMs > 0)
        std::printf("operation frame per call: %.3f ms, reused connection: %.3f ms, ratio %.2f "
                    "(goal <= 2); first call of a thread (new connection): %.3f ms\n",
                    g_frameMs, g_reusedMs, g_frameMs / g_reusedMs, g_firstMs);
    return 0;
}
