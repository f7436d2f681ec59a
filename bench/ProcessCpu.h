#pragma once

// The CPU time of the whole process (every thread): a decode that runs on
// the media library's thread is out of the benchmark's own CPU clock, and on
// a shared machine the wall clock says more about the neighbours' load than
// about the decoders.
#include <benchmark/benchmark.h>

#include <ctime>

namespace benchcpu {

inline double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The process's CPU time per pass since startMs, as the counter
// "process_cpu_ms".
inline void setCpuPerPass(benchmark::State &state, double startMs)
{
    if (state.iterations() > 0)
        state.counters["process_cpu_ms"] = (processCpuMs() - startMs) / double(state.iterations());
}

} // namespace benchcpu
