#pragma once

// The console reporter every benchmark program runs with, keeping for the
// ratios printed after the table one figure per benchmark: its real time per
// iteration in nanoseconds (whatever unit the console shows it in) and its
// counters. With --benchmark_repetitions the figure is the median of the
// repetitions, so that one disturbed repetition on a shared machine does not
// decide a ratio; without, it is the single run's.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <map>
#include <string>
#include <vector>

namespace benchratios {

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // In colour only on a terminal, as the library's own reporter does by
    // default: a table written to a file or a pipe holds no escape codes.
    RatioReporter()
        : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular)
    {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred || run.iterations <= 0)
                continue;
            // The name without an aggregate's suffix ("BM_x/real_time", not
            // "BM_x/real_time_median"), so that a lookup finds the median and
            // the single run alike. With --benchmark_report_aggregates_only
            // only the aggregates reach here.
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median")
                    m_medians[name] = figureOf(run);
            } else {
                m_singles[name] = figureOf(run);
            }
        }
    }

    // The real time per iteration of name in nanoseconds, or 0 when it did
    // not run (filtered out, errored).
    double ns(const std::string &name) const { return of(name).ns; }

    // The counter of name (a user counter or one the library adds, such as
    // "items_per_second"), or 0 when either is missing.
    double counter(const std::string &name, const std::string &counterName) const
    {
        const auto &counters = of(name).counters;
        const auto it = counters.find(counterName);
        return it == counters.end() ? 0 : it->second;
    }

    // Every benchmark that ran, by name, with its time per iteration in
    // nanoseconds, for programs that print a line per benchmark.
    std::map<std::string, double> nsByName() const
    {
        std::map<std::string, double> times;
        for (const auto &single : m_singles)
            times[single.first] = single.second.ns;
        for (const auto &median : m_medians)
            times[median.first] = median.second.ns;
        return times;
    }

private:
    struct Figure
    {
        double ns = 0;
        std::map<std::string, double> counters;
    };

    static Figure figureOf(const Run &run)
    {
        Figure figure;
        // GetAdjustedRealTime answers in the run's own unit.
        figure.ns =
            run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        for (const auto &counter : run.counters)
            figure.counters[counter.first] = counter.second.value;
        return figure;
    }

    // The median when repetitions were run, whichever order the runs and
    // their aggregates came in, else the single run.
    const Figure &of(const std::string &name) const
    {
        static const Figure none;
        const auto median = m_medians.find(name);
        if (median != m_medians.end())
            return median->second;
        const auto single = m_singles.find(name);
        return single == m_singles.end() ? none : single->second;
    }

    std::map<std::string, Figure> m_singles;
    std::map<std::string, Figure> m_medians;
};

} // namespace benchratios
