// Configuration access and download throughput, each against a reference measured in the
// same run; the "ratio" counter is the measured time (or rate) over the reference's.

#include "foundation/config/ZQIniConfig.h"
#include "foundation/config/ZQJsonConfig.h"
#include "foundation/rest/RDownLoader.h"

#include "testsupport/HttpServer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

// Each reference benchmark leaves its result here for the benchmark registered after it, so the
// registration order matters. When a filter leaves the reference out, the value stays 0 and the
// ratio is reported as 0 instead of dividing by zero.
double g_cachedReadNs = 0;
double g_plainWriteNs = 0;
double g_plainDownloadRate = 0;

// Writes no defaults of its own, so the file's contents come from the benchmark's setValue calls,
// and makes fullFileName callable from outside so that the file can be removed afterwards.
class BenchIni : public ZQ::ZQIniConfig
{
public:
    BenchIni()
        : ZQ::ZQIniConfig(QStringLiteral("bench.ini"), nullptr)
    {}
    ~BenchIni() override = default;
    void writeDefaultConfig() override {}
    using ZQ::ZQIniConfig::fullFileName;
};

// Mean time of one iteration in nanoseconds: 2 ms over 1,000 iterations gives 2,000. Without
// iterations it gives 0.
double nsPerIteration(benchmark::State &state, std::chrono::steady_clock::duration total)
{
    return state.iterations() ? std::chrono::duration<double, std::nano>(total).count() /
                                    static_cast<double>(state.iterations())
                              : 0.0;
}

// Reference: a value read from an in-memory map, as a cached configuration would.
void BM_CachedRead(benchmark::State &state)
{
    QMap<QString, QVariant> cache{{QStringLiteral("Restful/SslProtocol"), 10}};
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.value(QStringLiteral("Restful/SslProtocol")).toInt());
    g_cachedReadNs = nsPerIteration(state, std::chrono::steady_clock::now() - start);
}
BENCHMARK(BM_CachedRead);

// Every INI getter opens and parses the file afresh.
void BM_IniGetter(benchmark::State &state)
{
    BenchIni ini;
    // Forty other sections surround the key that is read, so a parse has more to go through than
    // one line. They are written before the clock starts.
    for (int i = 0; i < 40; ++i)
        ini.setValue(QStringLiteral("Section%1/key").arg(i), i);
    ini.setValue(QStringLiteral("Restful/SslProtocol"), 10);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.value(QStringLiteral("Restful/SslProtocol")).toInt());
    const double ns = nsPerIteration(state, std::chrono::steady_clock::now() - start);
    state.counters["us_per_call"] = ns / 1000.0;
    state.counters["ratio_vs_cached"] = g_cachedReadNs > 0 ? ns / g_cachedReadNs : 0;
    // The library may call this function several times while it settles the iteration count, so
    // each call clears away its own file.
    QFile::remove(ini.fullFileName());
}
BENCHMARK(BM_IniGetter);

// Thirty groups, each followed by a comma, and then "top" without one, which keeps the text valid
// JSON. "top" is also the key that BM_JsonConfigSetValue changes.
QByteArray configText()
{
    QByteArray text = "{\n";
    for (int i = 0; i < 30; ++i)
        text += "    \"Group" + QByteArray::number(i) +
                "\": {\"server\": \"https://a.example\", \"port\": 443},\n";
    text += "    \"top\": 1\n}\n";
    return text;
}

// Reference: one atomic write of a file of the same size.
void BM_PlainAtomicWrite(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray text = configText();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        QSaveFile out(dir.filePath(QStringLiteral("plain.json")));
        out.open(QIODevice::WriteOnly);
        out.write(text);
        // QSaveFile writes to a temporary file, and commit renames it over the target; without
        // commit the target would not change.
        out.commit();
    }
    g_plainWriteNs = nsPerIteration(state, std::chrono::steady_clock::now() - start);
}
BENCHMARK(BM_PlainAtomicWrite);

// A change is checked against the file and written back whole.
void BM_JsonConfigSetValue(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString defaults = dir.filePath(QStringLiteral("default.json"));
    {
        // The inner block closes the file, and so flushes it, before the configuration is given
        // its path.
        QFile f(defaults);
        f.open(QIODevice::WriteOnly);
        f.write(configText());
    }
    auto config =
        std::make_unique<ZQ::ZQJsonConfig>(QStringLiteral("bench.json"), defaults, nullptr);
    int v = 0;
    const auto start = std::chrono::steady_clock::now();
    // The number differs from the one passed in the call before, so a call cannot be cut short
    // because its value is already set.
    for (auto _ : state)
        config->setValue(QStringLiteral("top"), ++v);
    const double ns = nsPerIteration(state, std::chrono::steady_clock::now() - start);
    state.counters["us_per_call"] = ns / 1000.0;
    state.counters["ratio_vs_plain_write"] = g_plainWriteNs > 0 ? ns / g_plainWriteNs : 0;
    // The object goes first, so nothing it does on destruction can bring the file back after the
    // removal.
    config.reset();
    QFile::remove(ZQ::ZQConfig::configDir() + QStringLiteral("bench.json"));
}
BENCHMARK(BM_JsonConfigSetValue);

constexpr size_t kDownloadSize = 8 * 1024 * 1024;

// One server and one body of 8,388,608 bytes serve both download benchmarks. The flag keeps the
// route from being added again on later calls.
testsupport::HttpServer &server()
{
    static testsupport::HttpServer s;
    static bool routed = false;
    if (!routed) {
        s.route("GET", "/big", testsupport::HttpResponse::text(std::string(kDownloadSize, 'x')));
        routed = true;
    }
    return s;
}

// Runs the event loop in slices of about 1 ms and tests the condition between them. The end of a
// download can therefore be noticed up to about a slice late, which affects both download
// benchmarks alike. The condition has to become true through events handled here, as there is no
// time limit.
void runUntil(const std::function<bool()> &done)
{
    while (!done()) {
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// Reference: the same file read with a plain QNetworkAccessManager into /dev/null.
void BM_PlainDownload(benchmark::State &state)
{
    const QUrl url(QString::fromStdString(server().baseUrl() + "/big"));
    QNetworkAccessManager manager;
    QFile sink(QStringLiteral("/dev/null"));
    sink.open(QIODevice::WriteOnly);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        QNetworkReply *reply = manager.get(QNetworkRequest(url));
        QObject::connect(reply, &QNetworkReply::readyRead, [&] { sink.write(reply->readAll()); });
        runUntil([reply] { return reply->isFinished(); });
        // Takes whatever arrived after the last readyRead, so the whole body reaches the sink. The
        // reply is then freed by a later event loop or, at the latest, with the manager that is
        // its parent.
        sink.write(reply->readAll());
        reply->deleteLater();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kDownloadSize));
    // Bytes per second: ten iterations are 83,886,080 bytes, so half a second gives 167,772,160.
    g_plainDownloadRate = seconds > 0 ? state.iterations() * kDownloadSize / seconds : 0;
}
BENCHMARK(BM_PlainDownload)->Unit(benchmark::kMillisecond)->Iterations(10);

// Turns the loader's callback into two flags: finished is what runUntil polls, and success is read
// once the wait is over.
struct Done : RDownCallBack
{
    void downLoadFinished(bool ok, QString) override
    {
        finished = true;
        success = ok;
    }
    bool finished = false;
    bool success = false;
};

void BM_DownLoader(benchmark::State &state)
{
    QTemporaryDir dir;
    RDownLoader loader;
    Done done;
    loader.setDownCallBack(&done);
    const QString url = QString::fromStdString(server().baseUrl() + "/big");
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Clears the flags of the previous download, or the wait would end at once. The assignment
        // keeps the object at the same address, so the pointer handed to the loader stays valid.
        done = Done();
        loader.downloadFile(url, dir.path(), QStringLiteral("big.bin"));
        runUntil([&done] { return done.finished; });
        if (!done.success)
            state.SkipWithError("download failed");
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kDownloadSize));
    const double rate = seconds > 0 ? state.iterations() * kDownloadSize / seconds : 0;
    // This is rate over rate, so above 1 means faster than the plain download, while in the time
    // ratios of the other benchmarks lower is better.
    state.counters["ratio_vs_plain"] = g_plainDownloadRate > 0 ? rate / g_plainDownloadRate : 0;
}
BENCHMARK(BM_DownLoader)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    // The configuration classes write debug lines on every call; keep the table readable.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(msg));
    });
    QTemporaryDir home;
    // Set before the application and any configuration object exist, so paths that Qt derives from
    // this variable lead into the temporary folder and not into the user's own data.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
