// Three 720p camera streams at 30 a second from one client through the
// machine's call server (QuenlorCallServer, its own process) to another that
// subscribed to them at 1280x720: the share of the pictures sent that were
// painted (received), the median time from handing a picture in to
// receiving it against the in-process stand-in's loopback (media SDK in to
// render callback), and the server's CPU per stream (percent of one core).
//
// A meeting of many (BM_MeetingOfMany/<clients>/<in step>, 2, 8 and 25): each
// client sends one camera at 320x180, 15 a second, the size a tile of the
// 25-tile gallery asks (stream class 3), and subscribes to every other
// client's camera at that class, as the gallery's selection does; one chat
// line goes every 100 ms from a client to all. The cameras send each at its
// own phase of the frame interval, as independent cameras do; a second 25
// sends all in step (one burst of 600 pictures every 67 ms). Printed: the
// server's CPU per relayed picture, the median and 95th percentile of a
// picture's and of a chat line's latency, and the server's resident memory,
// each against the 2-client meeting of the same run (goals: CPU per picture
// within 1.5x, latencies within 2x). The server runs everything on one
// thread: beside its share of a core is the share of the time it was ready
// but waited for one (the scheduler's figure; the two together near 1 is a
// thread that never idles), and the load generator's own processor time
// (its clients each on a thread of their own), so that a generator that
// cannot keep up shows.
//
// Speakers (BM_MeetingOfSpeakers/<clients>, 2, 8 and 25): each client sends
// 20 ms packets of 80 bytes (32 kbit/s Opus) at 50 a second, each at its own
// phase, to all the others: the server's CPU per relayed packet, a packet's
// median and 95th percentile latency and the server's memory against the
// two speakers' meeting.
//
// Slow readers (BM_SlowReaders/<readers>/<budget MB>): one 720p camera at 30 a
// second, one client that keeps up, and `readers` connections subscribed to
// it at 1280x720 that read nothing; the server's resident memory against the
// run without slow readers, and what the one that keeps up still gets.
#include "bench/CallTickets.h"
#include "platform/callserver/client/NetworkFostrel.h"
#include "platform/mediasdk/EmvarinLoopback.h"
#include "platform/service/RLocalService.h"
#include "platform/tls/RTlsPolicy.h"
#include "testsupport/ChildProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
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

// Sends at the meeting's own pace (send() once every interval) until
// arrived() reaches wanted, then waits until nothing more arrives for half a
// second: a round then starts with its connections empty, where a warm-up
// faster than the round's pace would leave seconds of pictures queued in
// them, all counted against the round.
void warmUp(const std::function<void()> &send, const std::function<int()> &arrived, int wanted,
            std::chrono::microseconds interval)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto next = std::chrono::steady_clock::now();
    while (arrived() < wanted && std::chrono::steady_clock::now() < deadline) {
        send();
        QCoreApplication::processEvents();
        next += interval;
        std::this_thread::sleep_until(next);
    }
    int last = arrived();
    auto quietSince = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - quietSince < std::chrono::milliseconds(500) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const int now = arrived();
        if (now != last) {
            last = now;
            quietSince = std::chrono::steady_clock::now();
        }
    }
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

// A process's threads' time from the scheduler (schedstat, in ns, where
// /proc/<pid>/stat counts whole ticks): seconds they ran, and seconds they
// were ready but waited on a run queue, which is what a loaded machine takes
// from a process however little work it has.
struct Sched
{
    double ran = 0, waited = 0;
};
Sched schedOf(qint64 pid)
{
    Sched total;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::ifstream stat(
            (tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat")).toStdString());
        unsigned long long running = 0, waiting = 0;
        if (stat >> running >> waiting) {
            total.ran += double(running) / 1e9;
            total.waited += double(waiting) / 1e9;
        }
    }
    return total;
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
        // Before the start, so that the server's first lines are not lost.
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const uint16_t port = benchtickets::startServers(service, server, data.path());
        if (port == 0)
            return;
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

// The machine's call server as a process of its own, its address read.
struct Server
{
    QTemporaryDir data;
    RLocalService service;
    testsupport::ChildProcess process;
    uint16_t port = 0;

    bool start(const QStringList &extra = {})
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        port = benchtickets::startServers(service, process, data.path(), extra);
        return port > 0;
    }
    ~Server()
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            process.waitForFinished(10000);
        }
        service.stop();
    }
    std::string ticket(qint64 suid) { return benchtickets::callTicket(data.path(), kConf, suid); }
    long rssKb() const
    {
        std::ifstream status("/proc/" + std::to_string(process.processId()) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmRSS:", 0) == 0)
                return std::stol(line.substr(6));
        return 0;
    }
};

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

std::string loadNow()
{
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + " " + b + " " + c;
}

// What the clients of a meeting received: pictures and chat lines, with
// their latencies.
struct Arrivals
{
    std::mutex m;
    int pictures = 0;
    std::vector<double> pictureMs, chatMs;
    uint64_t fromUs = 0;
};

struct ChatSink : Sink
{
    Arrivals *arrivals = nullptr;
    bool IndMsgToTer(uint64_t, int32_t, int32_t, const char *text) override
    {
        // "line <sent us>"
        const std::string line = text ? text : "";
        if (line.rfind("line ", 0) != 0)
            return true;
        const uint64_t sent = std::stoull(line.substr(5));
        std::lock_guard<std::mutex> g(arrivals->m);
        if (sent >= arrivals->fromUs)
            arrivals->chatMs.push_back(double(MediaWire::nowUs() - sent) / 1000.0);
        return true;
    }
};

struct ManyFigures
{
    double cpuPerPictureUs = 0, cores = 0;
    // The load generator's own processor time (cores), and the share of the
    // time the server's threads were ready but waited for a core.
    double generatorCores = 0, serverWaited = 0;
    double pictureMedian = 0, picture95 = 0, chatMedian = 0, chat95 = 0;
    long rssKb = 0;
};
// By clients and whether their cameras send in step.
std::map<std::pair<int, bool>, ManyFigures> g_many;

constexpr int kTileWidth = 320, kTileHeight = 180, kTileFps = 15, kTileClass = 3;
// How long a meeting's round lasts: 3 s, 1 s in the test run's smoke pass
// (which asks for a short minimum time), which only shows it still runs.
int g_roundSeconds = 3;

void BM_MeetingOfMany(benchmark::State &state)
{
    const int n = int(state.range(0));
    const bool inStep = state.range(1) != 0;
    Server server;
    if (!server.start()) {
        state.SkipWithError("the call server did not come up");
        return;
    }
    Arrivals arrivals;
    std::vector<std::unique_ptr<ChatSink>> sinks;
    std::vector<std::unique_ptr<NetworkFostrel>> clients;
    for (int i = 0; i < n; ++i) {
        sinks.push_back(std::make_unique<ChatSink>());
        sinks.back()->arrivals = &arrivals;
        NetworkFostrel::Endpoint e;
        e.port = server.port;
        e.ticket = server.ticket(2001 + i);
        clients.push_back(std::make_unique<NetworkFostrel>(sinks.back().get(), e));
        clients.back()->media().setOwnMedia([&arrivals](const VideoFrame &f) {
            std::lock_guard<std::mutex> g(arrivals.m);
            if (f.takenUs < arrivals.fromUs)
                return;
            ++arrivals.pictures;
            arrivals.pictureMs.push_back(double(MediaWire::nowUs() - f.takenUs) / 1000.0);
        });
        clients.back()->InitStack(initstack_context{});
        joinconf_context ctx;
        ctx.termUName = "bench";
        clients.back()->ReqJoinConf(kConf, ctx);
    }
    if (!waitFor([&] {
            return std::all_of(sinks.begin(), sinks.end(),
                               [](const auto &s) { return s->joined.load(); });
        })) {
        state.SkipWithError("not every client joined");
        return;
    }
    for (auto &c : clients) {
        std::vector<SelectVideoItem> items;
        for (auto &other : clients)
            if (other != c)
                items.push_back({other->ownTermId(), 0, kTileClass, 0});
        c->SelectVideo(kConf, c->ownTermId(), items);
    }
    std::vector<uint8_t> y(size_t(kTileWidth) * kTileHeight, 90), u(y.size() / 4, 120),
        v(y.size() / 4, 140);
    VideoFrame f;
    f.width = kTileWidth;
    f.height = kTileHeight;
    f.y = y.data();
    f.u = u.data();
    f.v = v.data();
    // Every subscription in force before a round counts.
    warmUp(
        [&] {
            for (auto &c : clients)
                c->sendVideoFrame(f);
        },
        [&] {
            std::lock_guard<std::mutex> g(arrivals.m);
            return arrivals.pictures;
        },
        n * (n - 1), std::chrono::microseconds(1000000 / kTileFps));
    std::vector<int32_t> everyone;
    for (auto &c : clients)
        everyone.push_back(c->ownTermId());
    double cpu = 0, wall = 0, generator = 0, waited = 0;
    int pictures = 0;
    for (auto _ : state) {
        {
            std::lock_guard<std::mutex> g(arrivals.m);
            arrivals.pictures = 0;
            arrivals.pictureMs.clear();
            arrivals.chatMs.clear();
            arrivals.fromUs = MediaWire::nowUs();
        }
        const Sched server0 = schedOf(server.process.processId());
        const Sched generator0 = schedOf(QCoreApplication::applicationPid());
        const auto t0 = std::chrono::steady_clock::now();
        const auto interval = std::chrono::microseconds(1000000 / kTileFps);
        for (int tick = 0; tick < g_roundSeconds * kTileFps; ++tick) {
            // Cameras in step send together; apart, each client at its own
            // phase of the frame interval, as independent cameras do.
            for (size_t i = 0; i < clients.size(); ++i) {
                if (!inStep)
                    std::this_thread::sleep_until(t0 + tick * interval +
                                                  interval * int(i) / int(clients.size()));
                clients[i]->sendVideoFrame(f);
            }
            // A chat line about every 100 ms, from the clients in turn.
            if (tick % 2 == 0) {
                NetworkFostrel &from = *clients[size_t(tick / 2) % clients.size()];
                std::vector<int32_t> to;
                for (int32_t t : everyone)
                    if (t != from.ownTermId())
                        to.push_back(t);
                from.SendIMMessage(kConf, from.ownTermId(), to,
                                   ("line " + std::to_string(MediaWire::nowUs())).c_str());
            }
            std::this_thread::sleep_until(t0 + (tick + 1) * interval);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const Sched server1 = schedOf(server.process.processId());
        cpu += server1.ran - server0.ran;
        waited += server1.waited - server0.waited;
        generator += schedOf(QCoreApplication::applicationPid()).ran - generator0.ran;
        std::lock_guard<std::mutex> g(arrivals.m);
        pictures += arrivals.pictures;
    }
    ManyFigures m;
    {
        std::lock_guard<std::mutex> g(arrivals.m);
        m.pictureMedian = median(arrivals.pictureMs);
        m.picture95 = percentile(arrivals.pictureMs, 0.95);
        m.chatMedian = median(arrivals.chatMs);
        m.chat95 = percentile(arrivals.chatMs, 0.95);
    }
    m.cpuPerPictureUs = pictures > 0 ? cpu * 1e6 / pictures : 0;
    m.cores = wall > 0 ? cpu / wall : 0;
    m.generatorCores = wall > 0 ? generator / wall : 0;
    m.serverWaited = wall > 0 ? waited / wall : 0;
    m.rssKb = server.rssKb();
    g_many[{n, inStep}] = m;
    const double expected = double(state.iterations()) * g_roundSeconds * kTileFps * n * (n - 1);
    state.counters["relayed_share"] = expected > 0 ? pictures / expected : 0;
    state.counters["server_us_per_picture"] = m.cpuPerPictureUs;
    state.counters["server_cores"] = m.cores;
    state.counters["picture_median_ms"] = m.pictureMedian;
    state.counters["picture_p95_ms"] = m.picture95;
    state.counters["chat_median_ms"] = m.chatMedian;
    state.counters["chat_p95_ms"] = m.chat95;
    state.counters["server_rss_mb"] = double(m.rssKb) / 1024.0;
    state.counters["generator_cores"] = m.generatorCores;
    state.counters["server_waited_share"] = m.serverWaited;
    std::printf("meeting of %d%s (load %s): %.3f of the pictures relayed, server %.1f us a picture "
                "(%.2f of a core, waited for a core %.2f of the time), picture %.1f / %.1f ms, "
                "chat %.1f / %.1f ms (median / 95th), server %.1f MB, load generator %.2f "
                "cores\n",
                n, inStep ? ", cameras in step" : "", loadNow().c_str(),
                expected > 0 ? pictures / expected : 0.0, m.cpuPerPictureUs, m.cores,
                m.serverWaited, m.pictureMedian, m.picture95, m.chatMedian, m.chat95,
                m.rssKb / 1024.0, m.generatorCores);
    const auto two = g_many.find({2, inStep});
    if (n != 2 && two != g_many.end() && two->second.cpuPerPictureUs > 0) {
        const ManyFigures &r = two->second;
        const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
        state.counters["cpu_per_picture_ratio"] = ratio(m.cpuPerPictureUs, r.cpuPerPictureUs);
        std::printf("  against 2 clients: CPU a picture %.2f (goal at most 1.5), picture latency "
                    "%.2f / %.2f, chat latency %.2f / %.2f (goal at most 2), memory %.2f\n",
                    ratio(m.cpuPerPictureUs, r.cpuPerPictureUs),
                    ratio(m.pictureMedian, r.pictureMedian), ratio(m.picture95, r.picture95),
                    ratio(m.chatMedian, r.chatMedian), ratio(m.chat95, r.chat95),
                    ratio(double(m.rssKb), double(r.rssKb)));
    }
}

struct SpeakerFigures
{
    double cpuPerPacketUs = 0, cores = 0, serverWaited = 0, generatorCores = 0;
    double median = 0, p95 = 0;
    long rssKb = 0;
};
std::map<int, SpeakerFigures> g_speakers;

// 32 kbit/s Opus in 20 ms frames, as the voice path sends.
constexpr int kOpusBytes = 80, kPacketsPerSecond = 50;

void BM_MeetingOfSpeakers(benchmark::State &state)
{
    const int n = int(state.range(0));
    Server server;
    if (!server.start()) {
        state.SkipWithError("the call server did not come up");
        return;
    }
    struct Heard
    {
        std::mutex m;
        int packets = 0;
        std::vector<double> ms;
        uint64_t fromUs = 0;
    } heard;
    std::vector<std::unique_ptr<Sink>> sinks;
    std::vector<std::unique_ptr<NetworkFostrel>> clients;
    for (int i = 0; i < n; ++i) {
        sinks.push_back(std::make_unique<Sink>());
        NetworkFostrel::Endpoint e;
        e.port = server.port;
        e.ticket = server.ticket(5001 + i);
        clients.push_back(std::make_unique<NetworkFostrel>(sinks.back().get(), e));
        clients.back()->media().setOwnMedia([](const VideoFrame &) {});
        clients.back()->media().setOwnAudio(
            [&heard](const AudioPacket &p) {
                std::lock_guard<std::mutex> g(heard.m);
                if (p.takenUs < heard.fromUs)
                    return;
                ++heard.packets;
                heard.ms.push_back(double(MediaWire::nowUs() - p.takenUs) / 1000.0);
            },
            nullptr);
        clients.back()->InitStack(initstack_context{});
        joinconf_context ctx;
        ctx.termUName = "bench";
        clients.back()->ReqJoinConf(kConf, ctx);
    }
    if (!waitFor([&] {
            return std::all_of(sinks.begin(), sinks.end(),
                               [](const auto &s) { return s->joined.load(); });
        })) {
        state.SkipWithError("not every client joined");
        return;
    }
    std::vector<uint8_t> opus(kOpusBytes, 0x5a);
    std::vector<uint32_t> sequence(size_t(n), 0);
    const auto speak = [&](size_t i) {
        AudioPacket p;
        // Loud enough to count as speaking, so that the speakers' reports
        // go out as in a meeting where everyone talks.
        p.level = 60;
        p.sequence = sequence[i]++;
        p.timestamp = p.sequence * 960;
        p.takenUs = MediaWire::nowUs();
        p.payload = opus.data();
        p.length = opus.size();
        clients[i]->media().offerAudio(p);
    };
    // Every connection carries sound before a round counts.
    warmUp(
        [&] {
            for (size_t i = 0; i < clients.size(); ++i)
                speak(i);
        },
        [&] {
            std::lock_guard<std::mutex> g(heard.m);
            return heard.packets;
        },
        n * (n - 1), std::chrono::microseconds(1000000 / kPacketsPerSecond));
    double cpu = 0, wall = 0, generator = 0, waited = 0;
    long packets = 0;
    for (auto _ : state) {
        {
            std::lock_guard<std::mutex> g(heard.m);
            heard.packets = 0;
            heard.ms.clear();
            heard.fromUs = MediaWire::nowUs();
        }
        const Sched server0 = schedOf(server.process.processId());
        const Sched generator0 = schedOf(QCoreApplication::applicationPid());
        const auto t0 = std::chrono::steady_clock::now();
        const auto interval = std::chrono::microseconds(1000000 / kPacketsPerSecond);
        for (int tick = 0; tick < g_roundSeconds * kPacketsPerSecond; ++tick) {
            // Each speaker at its own phase of the 20 ms.
            for (size_t i = 0; i < clients.size(); ++i) {
                std::this_thread::sleep_until(t0 + tick * interval +
                                              interval * int(i) / int(clients.size()));
                speak(i);
            }
        }
        std::this_thread::sleep_until(t0 + g_roundSeconds * kPacketsPerSecond * interval +
                                      std::chrono::milliseconds(300));
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const Sched server1 = schedOf(server.process.processId());
        cpu += server1.ran - server0.ran;
        waited += server1.waited - server0.waited;
        generator += schedOf(QCoreApplication::applicationPid()).ran - generator0.ran;
        std::lock_guard<std::mutex> g(heard.m);
        packets += heard.packets;
    }
    SpeakerFigures m;
    {
        std::lock_guard<std::mutex> g(heard.m);
        m.median = median(heard.ms);
        m.p95 = percentile(heard.ms, 0.95);
    }
    m.cpuPerPacketUs = packets > 0 ? cpu * 1e6 / double(packets) : 0;
    m.cores = wall > 0 ? cpu / wall : 0;
    m.serverWaited = wall > 0 ? waited / wall : 0;
    m.generatorCores = wall > 0 ? generator / wall : 0;
    m.rssKb = server.rssKb();
    g_speakers[n] = m;
    const double expected =
        double(state.iterations()) * g_roundSeconds * kPacketsPerSecond * n * (n - 1);
    state.counters["relayed_share"] = expected > 0 ? double(packets) / expected : 0;
    state.counters["server_us_per_packet"] = m.cpuPerPacketUs;
    state.counters["server_cores"] = m.cores;
    state.counters["packet_median_ms"] = m.median;
    state.counters["packet_p95_ms"] = m.p95;
    state.counters["server_rss_mb"] = double(m.rssKb) / 1024.0;
    std::printf("%d speakers (load %s): %.3f of the packets relayed, server %.2f us a packet "
                "(%.2f of a core, waited for a core %.2f of the time), packet %.2f / %.2f ms "
                "(median / 95th), server %.1f MB, load generator %.2f cores\n",
                n, loadNow().c_str(), expected > 0 ? double(packets) / expected : 0.0,
                m.cpuPerPacketUs, m.cores, m.serverWaited, m.median, m.p95, m.rssKb / 1024.0,
                m.generatorCores);
    const auto two = g_speakers.find(2);
    if (n != 2 && two != g_speakers.end() && two->second.cpuPerPacketUs > 0) {
        const SpeakerFigures &r = two->second;
        const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
        state.counters["cpu_per_packet_ratio"] = ratio(m.cpuPerPacketUs, r.cpuPerPacketUs);
        std::printf("  against 2 speakers: CPU a packet %.2f (goal at most 1.5), packet latency "
                    "%.2f / %.2f (goal at most 2), memory %.2f\n",
                    ratio(m.cpuPerPacketUs, r.cpuPerPacketUs), ratio(m.median, r.median),
                    ratio(m.p95, r.p95), ratio(double(m.rssKb), double(r.rssKb)));
    }
}

std::map<int, long> g_slowRss;

void BM_SlowReaders(benchmark::State &state)
{
    const int readers = int(state.range(0));
    const int budgetMb = int(state.range(1));
    Server server;
    if (!server.start({QStringLiteral("--media-backlog-budget"), QString::number(budgetMb)})) {
        state.SkipWithError("the call server did not come up");
        return;
    }
    Sink senderSink, keeperSink;
    NetworkFostrel::Endpoint e;
    e.port = server.port;
    e.ticket = server.ticket(3001);
    NetworkFostrel sender(&senderSink, e);
    e.ticket = server.ticket(3002);
    NetworkFostrel keeper(&keeperSink, e);
    std::atomic<int> kept{0};
    sender.media().setOwnMedia([](const VideoFrame &) {});
    keeper.media().setOwnMedia([&kept](const VideoFrame &) { ++kept; });
    for (NetworkFostrel *c : {&sender, &keeper}) {
        c->InitStack(initstack_context{});
        joinconf_context ctx;
        ctx.termUName = "bench";
        c->ReqJoinConf(kConf, ctx);
    }
    if (!waitFor([&] { return senderSink.joined && keeperSink.joined; })) {
        state.SkipWithError("the clients did not join");
        return;
    }
    keeper.SelectVideo(kConf, keeper.ownTermId(), {{sender.ownTermId(), 0, 10, 0}});
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(QSslCertificate::fromPath(server.service.caFile()));
    const auto frame = [](const QJsonObject &record) {
        const QByteArray body = QJsonDocument(record).toJson(QJsonDocument::Compact);
        QByteArray out(4, '\0');
        qToBigEndian<quint32>(static_cast<quint32>(body.size()), out.data());
        return out + body;
    };
    std::vector<std::unique_ptr<QSslSocket>> slow;
    for (int i = 0; i < readers; ++i) {
        auto s = std::make_unique<QSslSocket>();
        s->setSslConfiguration(tls);
        s->setReadBufferSize(4096);
        s->connectToHostEncrypted(QStringLiteral("127.0.0.1"), server.port);
        s->write(frame({{"op", "hello"},
                        {"conf", QString::number(kConf)},
                        {"ticket", QString::fromStdString(server.ticket(4001 + i))}}));
        s->write(frame(
            {{"op", "select"},
             {"items", QJsonArray{QJsonObject{
                           {"termid", sender.ownTermId()}, {"srcid", 0}, {"videotype", 10}}}}}));
        slow.push_back(std::move(s));
    }
    Picture p;
    VideoFrame f;
    f.width = kWidth;
    f.height = kHeight;
    f.y = p.y.data();
    f.u = p.u.data();
    f.v = p.v.data();
    long rss = 0;
    double keptShare = 0;
    for (auto _ : state) {
        // Three seconds of pictures: the slow readers' connections fill.
        const int before = kept;
        const auto t0 = std::chrono::steady_clock::now();
        auto next = t0;
        for (int i = 0; i < 3 * kFps; ++i) {
            sender.sendVideoFrame(f);
            QCoreApplication::processEvents();
            next += std::chrono::microseconds(1000000 / kFps);
            std::this_thread::sleep_until(next);
        }
        rss = server.rssKb();
        keptShare = double(kept - before) / (3.0 * kFps);
    }
    long connected = 0;
    for (const auto &s : slow)
        connected += s->state() == QAbstractSocket::ConnectedState;
    if (readers == 0)
        g_slowRss[budgetMb] = rss;
    const long reference = g_slowRss.count(budgetMb) ? g_slowRss[budgetMb] : 0;
    state.counters["server_rss_mb"] = double(rss) / 1024.0;
    state.counters["kept_up_share"] = keptShare;
    state.counters["slow_connected"] = double(connected);
    std::printf("%d slow readers, budget %d MB (load %s): server %.1f MB, %.1f MB above none "
                "(ratio %.2f), %ld still connected; the one that keeps up got %.2f of the "
                "pictures\n",
                readers, budgetMb, loadNow().c_str(), rss / 1024.0, (rss - reference) / 1024.0,
                reference > 0 ? double(rss) / double(reference) : 0.0, connected, keptShare);
}

} // namespace

// Cameras each at its own phase (2, 8, 25 clients), then all 25 in step:
// one burst of n * (n - 1) pictures every frame interval.
BENCHMARK(BM_MeetingOfMany)
    ->Args({2, 0})
    ->Args({8, 0})
    ->Args({25, 0})
    ->Args({2, 1})
    ->Args({25, 1})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// 2, 8 and 25 speakers, each a 20 ms packet at 50 a second.
BENCHMARK(BM_MeetingOfSpeakers)
    ->Arg(2)
    ->Arg(8)
    ->Arg(25)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// Without slow readers (the reference), then 16 and 64 with a budget of
// 32 MB, and 64 with one too large to matter (each slow reader then holds its
// own bound).
BENCHMARK(BM_SlowReaders)
    ->Args({0, 32})
    ->Args({16, 32})
    ->Args({64, 32})
    ->Args({0, 65536})
    ->Args({64, 65536})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreeStreams720pThroughTheServer)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_min_time=", 21) == 0 &&
            std::strtod(argv[i] + 21, nullptr) < 0.5)
            g_roundSeconds = 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
