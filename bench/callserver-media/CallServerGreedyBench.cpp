// The honest meeting's latency while another client is greedy or broken:
// two clients of the machine's call server (QuenlorCallServer, its own
// process) exchange chat lines at a person's pace, bob to alice, and the
// median time from handing a line in to alice's client telling it is taken
// with nothing else on the server, then during each greedy client: a flood
// of chat lines, of marks, of subscription changes, connections that never
// say hello, and broken frames. A flooder cut off comes back with a new
// connection at once, so the flood lasts the whole measurement. Each row's
// ratio is to the quiet row of the same run.
#include "bench/BenchRatios.h"
#include "bench/CallTickets.h"
#include "platform/callserver/client/NetworkFostrel.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "testsupport/ChildProcess.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace IFOSTREL;

namespace {

constexpr uint64_t kConf = 5001;
// Ten lines a second, half the chat budget: a person's quick typing.
constexpr int kLines = 20;
constexpr int kLineIntervalMs = 100;

enum Greed { Quiet, ChatFlood, MarkFlood, SelectFlood, SilentConnections, BrokenFrames, kGreeds };
const char *const kGreedNames[kGreeds] = {"quiet",        "chat_flood",         "mark_flood",
                                          "select_flood", "silent_connections", "broken_frames"};

uint64_t nowUs()
{
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool waitFor(const std::function<bool()> &done, const std::function<void()> &meanwhile = {})
{
    for (int i = 0; i < 1000 && !done(); ++i) {
        QCoreApplication::processEvents();
        if (meanwhile)
            meanwhile();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

// Alice's side: when each of bob's numbered lines came.
struct Sink : IFostrelInfoSink
{
    std::atomic<bool> up{false}, joined{false};
    std::mutex m;
    std::map<int, uint64_t> arrivedUs;
    void OnInitStack(int32_t ok) override { up = ok == 1; }
    void OnRspJoinConf(bool ok, const JoinConfRsp &) override { joined = ok; }
    bool IndMsgToTer(uint64_t, int32_t, int32_t, const char *text) override
    {
        const std::string line = text ? text : "";
        if (line.rfind("line ", 0) == 0) {
            std::lock_guard<std::mutex> g(m);
            arrivedUs[std::stoi(line.substr(5))] = nowUs();
        }
        return true;
    }
};

QByteArray frame(const QJsonObject &record)
{
    const QByteArray body = QJsonDocument(record).toJson(QJsonDocument::Compact);
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(body.size()), out.data());
    return out + body;
}

struct Setup
{
    QTemporaryDir data;
    RLocalService service;
    testsupport::ChildProcess server;
    Sink sinkA, sinkB;
    std::unique_ptr<NetworkFostrel> a, b;
    quint16 port = 0;
    bool ok = false;
    QByteArray log;
    // The greedy client's connections, made again as the server closes them.
    std::vector<std::unique_ptr<QSslSocket>> greedy;
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    int connectionsMade = 0;

    std::string ticket(qint64 suid) { return benchtickets::callTicket(data.path(), kConf, suid); }
    Setup()
    {
        // Its log (a line a period of refusals): the last of it is kept, for
        // a row that lost lines.
        QObject::connect(&server, &QProcess::readyReadStandardError, [this] {
            log += server.readAllStandardError();
            if (log.size() > 16384)
                log = log.right(8192);
        });
        port = benchtickets::startServers(service, server, data.path());
        if (port == 0)
            return;
        int suid = 1001;
        for (auto *entry : {&a, &b}) {
            NetworkFostrel::Endpoint e;
            e.port = port;
            e.ticket = ticket(suid++);
            *entry = std::make_unique<NetworkFostrel>(entry == &a ? &sinkA : &sinkB, e);
            (*entry)->InitStack(initstack_context{});
            joinconf_context ctx;
            ctx.termUName = "bench";
            (*entry)->ReqJoinConf(kConf, ctx);
        }
        ok = waitFor([&] { return sinkA.joined && sinkB.joined; });
    }
    ~Setup()
    {
        greedy.clear();
        silent.clear();
        a.reset();
        b.reset();
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            server.waitForFinished(10000);
        }
        service.stop();
    }

    std::unique_ptr<QSslSocket> connection()
    {
        auto s = std::make_unique<QSslSocket>();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(service.caFile()));
        s->setSslConfiguration(tls);
        s->connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
        ++connectionsMade;
        return s;
    }
    QByteArray hello()
    {
        return frame({{"op", "hello"},
                      {"conf", QString::number(kConf)},
                      {"ticket", QString::fromStdString(ticket(1003))}});
    }

    // One step of the greedy client, between the honest lines: at most one
    // each 10 ms.
    std::chrono::steady_clock::time_point nextStep;
    void greed(Greed g)
    {
        const auto now = std::chrono::steady_clock::now();
        if (now < nextStep)
            return;
        nextStep = now + std::chrono::milliseconds(10);
        // Connections the server closed go; the greedy one comes back.
        greedy.erase(std::remove_if(greedy.begin(), greedy.end(),
                                    [](const std::unique_ptr<QSslSocket> &s) {
                                        return s->state() == QAbstractSocket::UnconnectedState;
                                    }),
                     greedy.end());
        switch (g) {
        case Quiet:
            return;
        case ChatFlood:
        case MarkFlood:
        case SelectFlood: {
            if (greedy.empty()) {
                greedy.push_back(connection());
                greedy.back()->write(hello());
            }
            QSslSocket *s = greedy.back().get();
            if (s->bytesToWrite() + s->encryptedBytesToWrite() > 256 * 1024)
                return;
            QJsonObject record;
            if (g == ChatFlood)
                record = {{"op", "chat"}, {"text", "spam"}};
            else if (g == MarkFlood)
                record = {{"op", "mark"}, {"args", QJsonObject{{"labletype", 1}, {"x1", 0.5}}}};
            else
                record = {
                    {"op", "select"},
                    {"items", QJsonArray{QJsonObject{
                                  {"termid", a->ownTermId()}, {"srcid", 1}, {"videotype", 10}}}}};
            const QByteArray one = frame(record);
            QByteArray out;
            for (int i = 0; i < 200; ++i)
                out += one;
            s->write(out);
            return;
        }
        case SilentConnections:
            // Four more a step (400 a second), handshaking or not, none
            // saying hello.
            for (int i = 0; i < 2; ++i) {
                greedy.push_back(connection());
                auto t = std::make_unique<QTcpSocket>();
                t->connectToHost(QStringLiteral("127.0.0.1"), port);
                silent.push_back(std::move(t));
            }
            if (silent.size() > 400)
                silent.erase(silent.begin(), silent.begin() + 200);
            if (greedy.size() > 400)
                greedy.erase(greedy.begin(), greedy.begin() + 200);
            return;
        case BrokenFrames: {
            // A frame over the hello's bound, half a frame, bytes that are no
            // record: each closes, or waits out, its own connection.
            const QByteArray kinds[] = {frame({{"op", QString(8192, 'x')}}),
                                        QByteArray::fromHex("000003e87b7b"),
                                        QByteArray(64, '\xff')};
            for (const QByteArray &bytes : kinds) {
                greedy.push_back(connection());
                greedy.back()->write(bytes);
            }
            if (greedy.size() > 300)
                greedy.erase(greedy.begin(), greedy.begin() + 150);
            return;
        }
        case kGreeds:
            return;
        }
    }
};

void BM_HonestChatBesideAGreedyClient(benchmark::State &state)
{
    const auto g = static_cast<Greed>(state.range(0));
    state.SetLabel(kGreedNames[g]);
    Setup setup;
    if (!setup.ok) {
        state.SkipWithError("the call server or its clients did not come up");
        return;
    }
    std::vector<double> latencyMs;
    int lost = 0, refused = 0, line = 0;
    for (auto _ : state) {
        // The greedy client under way before the first line.
        for (int i = 0; i < 20; ++i) {
            setup.greed(g);
            QCoreApplication::processEvents();
        }
        std::map<int, uint64_t> sentUs;
        for (int i = 0; i < kLines; ++i, ++line) {
            sentUs[line] = nowUs();
            setup.b->SendIMMessage(kConf, setup.b->ownTermId(), {setup.a->ownTermId()},
                                   ("line " + std::to_string(line)).c_str());
            const auto until =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(kLineIntervalMs);
            while (std::chrono::steady_clock::now() < until) {
                setup.greed(g);
                QCoreApplication::processEvents();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        const int last = line - 1;
        waitFor(
            [&] {
                std::lock_guard<std::mutex> lock(setup.sinkA.m);
                return setup.sinkA.arrivedUs.count(last) > 0;
            },
            [&] { setup.greed(g); });
        std::lock_guard<std::mutex> lock(setup.sinkA.m);
        for (const auto &sent : sentUs) {
            const auto got = setup.sinkA.arrivedUs.find(sent.first);
            if (got == setup.sinkA.arrivedUs.end())
                ++lost;
            else
                latencyMs.push_back(double(got->second - sent.second) / 1000.0);
        }
    }
    refused = setup.a->refusals() + setup.b->refusals();
    if (lost > 0 || refused > 0)
        std::fprintf(stderr,
                     "callserver-greedy: %s lost or refused honest lines; the server's "
                     "last lines:\n%s\n",
                     kGreedNames[g], setup.log.right(2000).constData());
    state.counters["median_ms"] = median(latencyMs);
    state.counters["lost"] = lost;
    state.counters["refused"] = refused;
    state.counters["greedy_connections"] = setup.connectionsMade;
}

} // namespace

BENCHMARK(BM_HonestChatBesideAGreedyClient)
    ->DenseRange(0, kGreeds - 1)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchratios::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string base = "BM_HonestChatBesideAGreedyClient/";
    const double quiet = reporter.counter(base + "0/iterations:3/real_time", "median_ms");
    for (int g = 0; g < kGreeds; ++g) {
        const std::string name = base + std::to_string(g) + "/iterations:3/real_time";
        const double ms = reporter.counter(name, "median_ms");
        std::printf("callserver-greedy: %-18s honest line median %.2f ms, %.2f of the quiet "
                    "meeting's; lost %.0f, refused %.0f\n",
                    kGreedNames[g], ms, quiet > 0 ? ms / quiet : 0.0,
                    reporter.counter(name, "lost"), reporter.counter(name, "refused"));
    }
    benchmark::Shutdown();
    return 0;
}
