#pragma once

// What benchmarks measured against a reference share to stay fair on a
// shared machine: their
// repetitions run interleaved in random order (unless the command line says
// otherwise), so that a burst of load falls on a path and its reference
// alike, and each figure is the median of the repetitions. Beside the real
// time the reporter keeps the calling thread's CPU time per iteration (the
// median's, or the single run's): the work a path does on its own thread,
// whatever else is running.
#include "bench/BenchRatios.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace interleavedruns {

class Reporter : public benchratios::RatioReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        RatioReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred || run.iterations <= 0)
                continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            m_cpuNs[run.run_name.str()] =
                run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    // The full name of the benchmark that is `function` with the given
    // arguments ("BM_x" or "BM_x/4"), whatever the iterations, repetitions
    // and timing add to it; the empty text when it did not run.
    std::string nameOf(const std::string &function) const
    {
        for (const auto &entry : nsByName()) {
            const std::string &name = entry.first;
            if (name == function ||
                (name.compare(0, function.size() + 1, function + "/") == 0 &&
                 !std::isdigit(static_cast<unsigned char>(name[function.size() + 1]))))
                return name;
        }
        return std::string();
    }

    // Real and CPU time per iteration of `function` in nanoseconds, 0 when
    // it did not run.
    double realNs(const std::string &function) const { return ns(nameOf(function)); }
    double cpuNs(const std::string &function) const
    {
        const auto it = m_cpuNs.find(nameOf(function));
        return it == m_cpuNs.end() ? 0 : it->second;
    }

private:
    std::map<std::string, double> m_cpuNs;
};

// Initialises the library with the repetitions interleaved unless the
// command line chose.
inline void initialize(int argc, char **argv)
{
    const char *const flag = "--benchmark_enable_random_interleaving";
    std::vector<char *> args(argv, argv + argc);
    bool chosen = false;
    for (int i = 1; i < argc; ++i)
        chosen = chosen || std::strncmp(argv[i], flag, std::strlen(flag)) == 0;
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (!chosen)
        args.push_back(interleave);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
}

} // namespace interleavedruns
