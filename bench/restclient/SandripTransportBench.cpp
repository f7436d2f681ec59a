// Sequential HTTPS calls on loopback. The reference posts the same form over
// one TLS connection kept open for the whole run (keep-alive, request sent in
// a single write, no Nagle delay). The operation frame keeps its thread's
// connection open between calls, so every call after the first is measured
// against it (goal: at most 2 x the reference); the first call of a thread,
// with its connection set-up and TLS handshake, is shown beside them.
//
// On a shared machine one disturbed stretch would decide a single run's
// ratio, so each figure is the median of several repetitions, and the
// repetitions of the benchmarks run interleaved in random order (unless the
// command line says otherwise), so that a change of load falls on all of
// them alike. The calling thread's CPU time per call is shown beside the real
// time: it is what the frame adds to a call whatever the load.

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

#include "bench/InterleavedRuns.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Repetitions of each kept-connection benchmark and calls in each.
const int kRepetitions = 9;
const int kCallsPerRepetition = 1000;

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
    // The first call opens the thread's connection to this service; the
    // reference opens its own before its loop too.
    if (RRazUvodaRestfulMgr::update_loginV3Qt(req).result.code != "200") {
        state.SkipWithError("login failed");
        return;
    }
    for (auto _ : state) {
        const slothjson::RSandripLoginRsp_t rsp = RRazUvodaRestfulMgr::update_loginV3Qt(req);
        if (rsp.result.code != "200")
            state.SkipWithError("login failed");
    }
}

// Every call on a new connection: the thread's kept connections are closed
// before each.
void FirstCallOfAThread(benchmark::State &state)
{
    RestServiceFixture service;
    const slothjson::RSandripLoginReq_t req = loginRequest();
    for (auto _ : state) {
        RHttpsConnection::closeThreadConnections();
        const auto start = std::chrono::steady_clock::now();
        const slothjson::RSandripLoginRsp_t rsp = RRazUvodaRestfulMgr::update_loginV3Qt(req);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (rsp.result.code != "200")
            state.SkipWithError("login failed");
    }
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
    for (auto _ : state) {
        socket.write(request);
        if (readResponse(socket) != 200)
            state.SkipWithError("post failed");
    }
}

BENCHMARK(ReusedConnectionPerCall)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kCallsPerRepetition)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(OperationFramePerCall)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kCallsPerRepetition)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
// Each call costs a handshake: fewer of them.
BENCHMARK(FirstCallOfAThread)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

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
    interleavedruns::initialize(argc, argv);
    interleavedruns::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const std::string frame = reporter.nameOf("OperationFramePerCall");
    const std::string reused = reporter.nameOf("ReusedConnectionPerCall");
    const std::string first = reporter.nameOf("FirstCallOfAThread");
    const double frameMs = reporter.ns(frame) / 1e6;
    const double reusedMs = reporter.ns(reused) / 1e6;
    const double frameCpuMs = reporter.cpuNs(frame) / 1e6;
    const double reusedCpuMs = reporter.cpuNs(reused) / 1e6;
    if (frameMs > 0 && reusedMs > 0) {
        std::printf("operation frame per call: %.3f ms, reused connection: %.3f ms, ratio %.2f "
                    "(goal <= 2)\n",
                    frameMs, reusedMs, frameMs / reusedMs);
        if (frameCpuMs > 0 && reusedCpuMs > 0)
            std::printf("CPU of the calling thread per call: frame %.3f ms, reused connection "
                        "%.3f ms, ratio %.2f; the frame adds %.1f us a call\n",
                        frameCpuMs, reusedCpuMs, frameCpuMs / reusedCpuMs,
                        (frameCpuMs - reusedCpuMs) * 1e3);
    }
    if (!first.empty())
        std::printf("first call of a thread (new connection): %.3f ms\n", reporter.ns(first) / 1e6);
    return 0;
}
