// Trace lines per second: rtraceLog (formatting, level check, the hand-over
// to the writer thread, our rolling sink) against plain spdlog over its own
// rotating file sink, with and without a flush per line, in the same run; a
// line without arguments (nothing formatted: the hand-over alone) against a
// copy of the same text into a string; four threads logging at once.
// Prints the ratios at the end.
#include "bench/BenchRatios.h"
#include "platform/corelib/RLog.h"

#include <benchmark/benchmark.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr std::uint32_t kFileSize = 64u << 20;

std::string g_dir;

void BM_rtraceLog(benchmark::State &state)
{
    Zq::RLog::quit();
    Zq::RLog::init(g_dir + "/rtrace");
    Zq::RLog::CreateTraceCache(kFileSize, 2, g_dir + "/rtrace");
    Zq::RLog::setTraceLevel(2);
    long i = 0;
    for (auto _ : state)
        rtraceLog(2, "RBench::run::index:{0}, name:{1}", ++i, "participant");
    state.SetItemsProcessed(state.iterations());
    Zq::RLog::quit();
}

void startTrace()
{
    Zq::RLog::quit();
    Zq::RLog::init(g_dir + "/rtrace");
    Zq::RLog::CreateTraceCache(kFileSize, 2, g_dir + "/rtrace");
    Zq::RLog::setTraceLevel(2);
}

void BM_rtraceLogNoArguments(benchmark::State &state)
{
    startTrace();
    for (auto _ : state)
        rtraceLog(2, "RBench::run::a line of text without arguments, as many are");
    state.SetItemsProcessed(state.iterations());
    Zq::RLog::quit();
}

// What the caller of a line without arguments cannot do with less: the text
// copied once.
void BM_copyReference(benchmark::State &state)
{
    std::string copy;
    copy.reserve(256);
    for (auto _ : state) {
        copy.assign("RBench::run::a line of text without arguments, as many are");
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_rtraceLogThreads(benchmark::State &state)
{
    if (state.thread_index() == 0)
        startTrace();
    long i = 0;
    for (auto _ : state)
        rtraceLog(2, "RBench::run::index:{0}, name:{1}", ++i, "participant");
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0)
        Zq::RLog::quit();
}

std::shared_ptr<spdlog::logger> plainLogger(const std::string &name)
{
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(g_dir + "/" + name + ".log",
                                                                       kFileSize, 1);
    auto logger = std::make_shared<spdlog::logger>(name, sink);
    logger->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] [%t] %v");
    return logger;
}

void BM_spdlogNoFlush(benchmark::State &state)
{
    auto logger = plainLogger("plain");
    long i = 0;
    for (auto _ : state)
        logger->info("RBench::run::index:{0}, name:{1}", ++i, "participant");
    logger->flush();
    state.SetItemsProcessed(state.iterations());
}

void BM_spdlogFlushEachLine(benchmark::State &state)
{
    auto logger = plainLogger("flushed");
    long i = 0;
    for (auto _ : state) {
        logger->info("RBench::run::index:{0}, name:{1}", ++i, "participant");
        logger->flush();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_rtraceLog);
BENCHMARK(BM_spdlogNoFlush);
BENCHMARK(BM_spdlogFlushEachLine);
BENCHMARK(BM_rtraceLogNoArguments);
BENCHMARK(BM_copyReference);
BENCHMARK(BM_rtraceLogThreads)->Threads(4)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    char tmpl[] = "/tmp/abrevo-logbench-XXXXXX";
    if (!::mkdtemp(tmpl))
        return 1;
    g_dir = tmpl;
    benchmark::Initialize(&argc, argv);
    benchratios::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Lines per second, from the items each benchmark counts.
    const auto rate = [&](const char *name) { return reporter.counter(name, "items_per_second"); };
    const double ours = rate("BM_rtraceLog");
    const double plain = rate("BM_spdlogNoFlush");
    const double flushed = rate("BM_spdlogFlushEachLine");
    if (ours > 0 && plain > 0 && flushed > 0) {
        std::printf("rtraceLog / spdlog without flush: %.2f\n", ours / plain);
        std::printf("rtraceLog / spdlog with a flush per line: %.2f\n", ours / flushed);
    }
    const double noArgs = rate("BM_rtraceLogNoArguments");
    const double copy = rate("BM_copyReference");
    if (noArgs > 0 && copy > 0)
        std::printf("time of a line without arguments / a copy of its text: %.2f\n", copy / noArgs);
    std::error_code ec;
    std::filesystem::remove_all(g_dir, ec);
    return 0;
}
