// Three 720p camera streams at 30 a second from one client through the
// machine's call server (QuenlorCallServer, its own process) to another that
// subscribed to them at 1280x720: the share of the pictures sent that were
// painted (received), the median time from handing a picture in to
// receiving it against the in-process stand-in's loopback (media SDK in to
// render callback), and the server's CPU per stream (percent of one core).
#include "bench/CallTickets.h"
#include "platform/callserver/NetworkFostrel.h"
#include "platform/mediasdk/EmvarinLoopback.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "testsupport/ChildProcess.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

using namespace IFOSTREL;

namespace {

constexpr int kWidth = 1280, kHeight = 720, kStreams = 3, kFps = 30;
constexpr uint64_t kConf = 5001;

struct Sink : IFostrelInfoSink
{
    std::atomic<bool> up{false}, joined{false};
    void OnInitStack(int32_t ok) override { up = ok == 1; }
    void OnRspJoinConf(bool ok, const JoinConfRsp &) override { joined = ok; }
};

struct Received
{
    std::mutex m;
    int frames = 0;
    std::vector<double> latencyMs;
    // Pictures taken before this (the warm-up's, still in flight when a
    // round starts) do not count: they would make more arrive than were sent.
    uint64_t fromUs = 0;
};

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool waitFor(const std::function<bool()> &done)
{
    for (int i = 0; i < 1000 && !done(); ++i) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

double cpuSeconds(qint64 pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    return double(utime + stime) / double(::sysconf(_SC_CLK_TCK));
}

// The server, the service's data folder and two clients in one meeting, the
// second subscribed to the first's three sources.
struct Setup
{
    QTemporaryDir data;
    RLocalService service;
    // Ends with the benchmark's process, however that ends.
    testsupport::ChildProcess server;
    Sink sinkA, sinkB;
    std::unique_ptr<NetworkFostrel> a, b;
    Received received;
    bool ok = false;

    std::string ticket(qint64 suid) { return benchtickets::callTicket(data.path(), kConf, suid); }
    std::unique_ptr<NetworkFostrel> client(Sink &sink, uint16_t port, qint64 suid)
    {
        NetworkFostrel::Endpoint e;
        e.port = port;
        e.ticket = ticket(suid);
        auto c = std::make_unique<NetworkFostrel>(&sink, e);
        return c;
    }
    Setup()
    {
        RLocalService::Options options;
        options.dataDir = data.path();
        options.seedPath = QStringLiteral(QUENLOR_SERVICE_SEED);
        QString error;
        if (!service.start(options, error))
            return;
        Zq::Tls::setExtraCaFile(service.caFile().toStdString());
        // Before the start, so that the server's first lines are not lost.
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start(QString::fromLocal8Bit(qgetenv("QUENLOR_TEST_BIN")) +
                         QStringLiteral("/QuenlorCallServer"),
                     {QStringLiteral("--data-dir"), data.path(), QStringLiteral("--port"),
                      QStringLiteral("0")});
        if (!server.waitForStarted(10000))
            return;
        QByteArray out;
        waitFor([&] { return (out += server.readAllStandardOutput()).contains('\n'); });
        const uint16_t port = out.trimmed().split(':').last().toUShort();
        a = client(sinkA, port, 1001);
        b = client(sinkB, port, 1002);
        b->media().setOwnMedia([this](const VideoFrame &f) {
            const double ms = double(MediaWire::nowUs() - f.takenUs) / 1000.0;
            std::lock_guard<std::mutex> g(received.m);
            if (f.takenUs < received.fromUs)
                return;
            ++received.frames;
            received.latencyMs.push_back(ms);
        });
        a->media().setOwnMedia([](const VideoFrame &) {});
        for (auto *c : {a.get(), b.get()}) {
            c->InitStack(initstack_context{});
            joinconf_context ctx;
            ctx.termUName = "bench";
            c->ReqJoinConf(kConf, ctx);
        }
        if (!waitFor([&] { return sinkA.joined && sinkB.joined; }))
            return;
        std::vector<SelectVideoItem> items;
        for (int s = 0; s < kStreams; ++s)
            items.push_back({a->ownTermId(), s, 10, 0});
        b->SelectVideo(kConf, b->ownTermId(), items);
        ok = true;
    }
    ~Setup()
    {
        a.reset();
        b.reset();
        // A server that never started has no process: a signal to pid 0 would
        // reach this benchmark's whole process group.
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            server.waitForFinished(10000);
        }
        service.stop();
    }
};

struct Picture
{
    std::vector<uint8_t> y, u, v;
    Picture()
        : y(size_t(kWidth) * kHeight, 90)
        , u(size_t(kWidth / 2) * (kHeight / 2), 120)
        , v(u.size(), 140)
    {}
};

// The in-process stand-in's median time, media SDK in to render callback.
double loopbackMedianMs()
{
    static double figure = -1;
    if (figure >= 0)
        return figure;
    struct Timing
    {
        std::mutex m;
        std::condition_variable cv;
        uint64_t sentUs = 0;
        std::vector<double> ms;
    };
    static Timing t;
    EmvInitRecord rec{};
    rec.render = [](int talkId, int, int, int flags, const uint8_t *, const uint8_t *,
                    const uint8_t *, int, int, void *) {
        if (talkId != 2 || flags != 0)
            return;
        std::lock_guard<std::mutex> g(t.m);
        t.ms.push_back(double(MediaWire::nowUs() - t.sentUs) / 1000.0);
        t.cv.notify_all();
    };
    InitMediaCore(&rec);
    emvarin::addLoopbackPeer(2);
    MediaCoreMulTalkAddRecStream(2, 0, 3, nullptr, 0);
    MediaCoreMulTalkStart();
    Picture p;
    EmvRawVideoFrame f{};
    f.format = EMV_FORMAT_I420;
    f.width = kWidth;
    f.height = kHeight;
    f.size0 = static_cast<int>(p.y.size());
    f.size1 = f.size2 = static_cast<int>(p.u.size());
    f.plane0 = p.y.data();
    f.plane1 = p.u.data();
    f.plane2 = p.v.data();
    for (int i = 0; i < kFps; ++i) {
        std::unique_lock<std::mutex> lock(t.m);
        const size_t before = t.ms.size();
        t.sentUs = MediaWire::nowUs();
        lock.unlock();
        MediaCoreInRawVideo(EMV_KIND_CAMERA, &f);
        lock.lock();
        t.cv.wait_for(lock, std::chrono::seconds(2), [&] { return t.ms.size() > before; });
    }
    MediaCoreMulTalkStop();
    UnInitMediaCore();
    std::lock_guard<std::mutex> g(t.m);
    figure = median(t.ms);
    return figure;
}

void BM_ThreeStreams720pThroughTheServer(benchmark::State &state)
{
    const double loopback = loopbackMedianMs();
    Setup setup;
    if (!setup.ok) {
        state.SkipWithError("the call server or its clients did not come up");
        return;
    }
    Picture p;
    // The subscription reaches the server before the first picture counts.
    waitFor([&] {
        VideoFrame f;
        f.width = kWidth;
        f.height = kHeight;
        f.y = p.y.data();
        f.u = p.u.data();
        f.v = p.v.data();
        setup.a->sendVideoFrame(f);
        std::lock_guard<std::mutex> g(setup.received.m);
        return setup.received.frames > 0;
    });

    double cpu = 0, wall = 0;
    for (auto _ : state) {
        {
            std::lock_guard<std::mutex> g(setup.received.m);
            setup.received.frames = 0;
            setup.received.latencyMs.clear();
            setup.received.fromUs = MediaWire::nowUs();
        }
        const double cpu0 = cpuSeconds(setup.server.processId());
        const auto t0 = std::chrono::steady_clock::now();
        auto next = t0;
        for (int i = 0; i < kFps; ++i) {
            for (int s = 0; s < kStreams; ++s) {
                VideoFrame f;
                f.srcid = s;
                f.width = kWidth;
                f.height = kHeight;
                f.y = p.y.data();
                f.u = p.u.data();
                f.v = p.v.data();
                setup.a->sendVideoFrame(f);
            }
            next += std::chrono::microseconds(1000000 / kFps);
            std::this_thread::sleep_until(next);
        }
        // The last pictures in flight arrive.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        cpu += cpuSeconds(setup.server.processId()) - cpu0;
    }
    std::lock_guard<std::mutex> g(setup.received.m);
    const double network = median(setup.received.latencyMs);
    state.counters["painted_share"] = double(setup.received.frames) / double(kFps * kStreams);
    state.counters["median_ms"] = network;
    state.counters["loopback_ms"] = loopback;
    state.counters["latency_ratio"] = loopback > 0 ? network / loopback : 0;
    state.counters["server_cpu_pct_per_stream"] = wall > 0 ? 100.0 * cpu / wall / kStreams : 0;
    std::printf("callserver-media: painted %.3f of the source pictures, median %.2f ms against "
                "%.2f ms in process (ratio %.1f), server CPU %.1f%% of a core per stream\n",
                double(setup.received.frames) / double(kFps * kStreams), network, loopback,
                loopback > 0 ? network / loopback : 0.0,
                wall > 0 ? 100.0 * cpu / wall / kStreams : 0.0);
}

} // namespace

BENCHMARK(BM_ThreeStreams720pThroughTheServer)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
