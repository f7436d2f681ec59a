// The round trip of one REST request through the REST request thread, against
// a bare libcurl POST in the same run. Both go to the same HTTPS server on
// 127.0.0.1 that answers a small meeting list, both open one connection per
// request (the REST client closes each connection after its reply), so the
// ratio is what the thread, the dispatcher, the codec and the routing add.

#include "rtcbusiness/shared/cache/RRazUvodaCache.h"

#include "platform/corelib/RLog.h"
#include "platform/curl/CurlHttpClient.h"
#include "platform/tls/RTlsPolicy.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/rest/RRazUvodaRestfulBusiness.h"
#include "rtcbusiness/shared/rest/RRestfulThread.h"
#include "testsupport/HttpServer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include <unistd.h>

using namespace Zq::RRtc;

namespace {

const char *const kAnswer =
    R"({"code":"200","isSuccess":true,"data":{"list":[{"confId":"1","confName":"Weekly",)"
    R"("suid":"7","hasStarted":"0","confCategory":"2"}]}})";

class Master : public RRtcMasterControl
{
public:
    explicit Master(RRazUvodaCache *c) { setCache(c); }
    ~Master() override { setCache(nullptr); }
};

class Waiter : public RRestfulResultConsumer
{
public:
    void restfulResult(const std::string &, const slothjson::RMessageResponse_t &,
                       const slothjson::RMessage_t &) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_done;
        m_changed.notify_all();
    }
    void waitFor(long n)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_done >= n; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    long m_done = 0;
};

struct Setup
{
    testsupport::HttpServer server{testsupport::HttpServer::Mode::Https};
    RRazUvodaCache cache;
    Master ctrl{&cache};
    RRazUvodaRestfulBusiness business{RRtcBusinessConfig(&ctrl)};
    RRestfulThread thread{RRtcBusinessConfig(&ctrl)};
    Waiter waiter;
    long sent = 0;

    Setup()
    {
        Zq::Tls::setExtraCaFile(server.caCertificateFile());
        server.setDefault([](const testsupport::HttpRequest &) {
            return testsupport::HttpResponse::json(kAnswer);
        });
        slothjson::RSandripDoamins_t domains;
        domains.addr = server.baseUrl();
        domains.version = "v3";
        cache.updateRestfulDomains(domains);
        cache.updateRestfulLoginDomain(server.baseUrl());
        thread.setRestfulBusiness(&business);
        thread.setConsumer(RRestfulConsumerKind::ConferenceList, &waiter);
    }
    void throughThread()
    {
        slothjson::RMessage_t msg;
        msg.header.endpoint = "conferences:meetlist:meets";
        msg.data = R"({"head":{"token":"t","appId":"a"}})";
        thread.addRequst(msg);
        waiter.waitFor(++sent);
    }
    void bare()
    {
        curlkit::CurlHttpClient::Request r;
        r.url = server.baseUrl() + "/api/v3/conference/list";
        r.body = "token=t&appId=a&secretKey=&itemNumPerPage=100&i18n=cn&";
        r.caFile = Zq::Tls::extraCaFile();
        benchmark::DoNotOptimize(curlkit::CurlHttpClient::perform(r));
    }
};

Setup &setup()
{
    static Setup s;
    return s;
}

void BM_RestThreadRoundTrip(benchmark::State &state)
{
    for (auto _ : state)
        setup().throughThread();
}
BENCHMARK(BM_RestThreadRoundTrip)->UseRealTime();

void BM_BareCurlPost(benchmark::State &state)
{
    for (auto _ : state)
        setup().bare();
}
BENCHMARK(BM_BareCurlPost)->UseRealTime();

void BM_RestThreadToCurlRatio(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    constexpr int kBatch = 20;
    Clock::duration threadTime{}, curlTime{};
    for (auto _ : state) {
        const auto a = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            setup().throughThread();
        const auto b = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            setup().bare();
        const auto c = Clock::now();
        threadTime += b - a;
        curlTime += c - b;
    }
    state.counters["ratio"] = std::chrono::duration<double>(threadTime).count() /
                              std::max(1e-12, std::chrono::duration<double>(curlTime).count());
}
BENCHMARK(BM_RestThreadToCurlRatio)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    // The trace log in a folder of its own, so the exchanges log somewhere.
    const std::filesystem::path logDir =
        std::filesystem::temp_directory_path() / ("rtcrestbench-" + std::to_string(::getpid()));
    Zq::RLog::init(logDir.string());
    Zq::RLog::CreateTraceCache(0, 1, "");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The log stays open for the set-up torn down after main; its folder goes.
    std::error_code ignored;
    std::filesystem::remove_all(logDir, ignored);
    return 0;
}
