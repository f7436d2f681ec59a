/*
 * Checks that the ratio reporter keeps the median of a benchmark's repetitions, in nanoseconds
 * whatever the display unit, together with its counter, and keeps nothing for a run that failed.
 * Each case registers one benchmark with times set by hand, runs it through a reporter that writes
 * into strings, and looks the result up under the full name the library gives the run. The
 * library's list of benchmarks is shared by the whole process, so each case empties it at the end.
 */
#include "bench/BenchRatios.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One benchmark with a time set by hand per repetition (in milliseconds, one
// iteration each) and a "ratio" counter per repetition.
struct Case
{
    // Names both the benchmark and the test, so it has to be unique and made of letters, digits
    // and underscores.
    const char *label;
    // Needs at least one entry and as many as ratioPerRepetition, because one index reads both.
    std::vector<double> msPerRepetition;
    std::vector<double> ratioPerRepetition;
    benchmark::TimeUnit unit;
    // Has an effect only with more than one repetition.
    bool aggregatesOnly;
    bool fails;
    // 0 stands for a run that must leave no entry.
    double expectedNs;
    double expectedRatio;
};

// Names the case in ctest's list instead of dumping its bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.label;
}

class BenchRatiosTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(BenchRatiosTest, KeepsTheMedianInNanoseconds)
{
    const Case &c = GetParam();
    const std::string name = std::string("BM_") + c.label;
    std::size_t repetition = 0;
    auto *bm = benchmark::RegisterBenchmark(name.c_str(), [&](benchmark::State &state) {
        // With the iterations fixed at one, each call is one repetition: "repeated" gets 2, 1 and
        // 6 ms in turn, and 2 ms is the median. The modulo keeps the index in range.
        const std::size_t i = repetition++ % c.msPerRepetition.size();
        if (c.fails) {
            state.SkipWithError("no device");
            // After the error the library ends this loop before its first pass.
            for (auto _ : state) {
            }
            return;
        }
        // Manual time is given in seconds, so 5 ms becomes 0.005.
        for (auto _ : state)
            state.SetIterationTime(c.msPerRepetition[i] / 1e3);
        state.counters["ratio"] = c.ratioPerRepetition[i];
    });
    // The unit changes only how the library reports the time: 5 ms arrives as 5000 in
    // microseconds, and the reporter has to turn both into 5e6 ns.
    bm->Iterations(1)->UseManualTime()->Unit(c.unit);
    if (c.msPerRepetition.size() > 1)
        bm->Repetitions(int(c.msPerRepetition.size()))->ReportAggregatesOnly(c.aggregatesOnly);

    benchratios::RatioReporter reporter;
    std::ostringstream out, err;
    reporter.SetOutputStream(&out);
    reporter.SetErrorStream(&err);
    // The closing slash keeps "BM_repeated" from also matching "BM_repeated_us".
    benchmark::RunSpecifiedBenchmarks(&reporter, "^" + name + "/");

    // Built up in the library's order, for example
    // "BM_repeated/iterations:1/repeats:3/manual_time". The repeats part appears only where
    // Repetitions() was called.
    std::string runName = name + "/iterations:1";
    if (c.msPerRepetition.size() > 1)
        runName += "/repeats:" + std::to_string(c.msPerRepetition.size());
    runName += "/manual_time";
    EXPECT_DOUBLE_EQ(reporter.ns(runName), c.expectedNs) << out.str();
    EXPECT_DOUBLE_EQ(reporter.counter(runName, "ratio"), c.expectedRatio) << out.str();
    // ns() gives 0 for a failed run, so only the map can show that no entry was stored.
    EXPECT_EQ(reporter.nsByName().count(runName), c.expectedNs > 0 ? 1u : 0u);
    EXPECT_EQ(reporter.ns("BM_neverRegistered"), 0);
    EXPECT_EQ(reporter.counter(runName, "no_such_counter"), 0);
    // Written to a pipe or a file (as under ctest), the table is plain.
    if (!::isatty(STDOUT_FILENO)) {
        EXPECT_EQ(out.str().find('\x1b'), std::string::npos) << out.str();
    }
    // The registered function refers to this case's locals.
    benchmark::ClearRegisteredBenchmarks();
}

// Median, mean and last repetition differ, so that only the median passes.
INSTANTIATE_TEST_SUITE_P(
    Runs, BenchRatiosTest,
    ::testing::Values(
        Case{"single_ms", {5}, {0.7}, benchmark::kMillisecond, false, false, 5e6, 0.7},
        Case{"single_us", {5}, {0.7}, benchmark::kMicrosecond, false, false, 5e6, 0.7},
        Case{"single_ns", {5}, {0.7}, benchmark::kNanosecond, false, false, 5e6, 0.7},
        Case{"repeated",
             {2, 1, 6},
             {0.5, 0.9, 0.1},
             benchmark::kMillisecond,
             false,
             false,
             2e6,
             0.5},
        Case{"repeated_us",
             {2, 1, 6},
             {0.5, 0.9, 0.1},
             benchmark::kMicrosecond,
             false,
             false,
             2e6,
             0.5},
        Case{"aggregates_only",
             {2, 1, 6},
             {0.5, 0.9, 0.1},
             benchmark::kMillisecond,
             true,
             false,
             2e6,
             0.5},
        Case{"failed", {5}, {0.7}, benchmark::kMillisecond, false, true, 0, 0},
        Case{"failed_repeated",
             {2, 1, 6},
             {0.5, 0.9, 0.1},
             benchmark::kMillisecond,
             false,
             true,
             0,
             0}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.label); });

} // namespace
