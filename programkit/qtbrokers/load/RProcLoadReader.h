#pragma once

#include "brokers/RAppProcessCounters.h"
#include "brokers/RProcessorCounters.h"
#include "quenlorbrokers_export.h"

#include <QString>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace Zq {

// Reads the load figures of the machine (/proc/stat, /proc/cpuinfo) and of one process
// (/proc/<pid>/stat, status, io, fd) from a proc tree, and turns two readings into the
// performance counters of the broker records. The tree is /proc unless a test gives another.
// Reading keeps no state, so one reader may serve several threads.
class QUENLORBROKERS_EXPORT RProcLoadReader
{
public:
    struct CpuTimes
    {
        unsigned long long user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0,
                           softirq = 0, steal = 0;
        unsigned long long total() const;
    };

    struct ProcessorSample
    {
        bool valid = false;
        std::chrono::steady_clock::time_point at;
        // "cpu" is every processor together, "cpu<k>" logical processor k.
        std::map<std::string, CpuTimes> cpus;
        unsigned long long interrupts = 0;
        std::map<std::string, double> mhz; // "cpu<k>", and "cpu" the mean
    };

    struct ProcessSample
    {
        bool valid = false;
        std::chrono::steady_clock::time_point at;
        double uptimeSeconds = 0;
        unsigned long long utime = 0, stime = 0, starttime = 0; // clock ticks
        unsigned long long minflt = 0, majflt = 0;
        long long pid = 0, ppid = 0, priority = 0, threads = 0;
        // kB from status
        double vmPeak = 0, vmSize = 0, vmHwm = 0, vmRss = 0, rssAnon = 0, vmSwap = 0;
        // bytes and calls from io
        unsigned long long rchar = 0, wchar = 0, syscr = 0, syscw = 0;
        long long handles = 0;
    };

    explicit RProcLoadReader(QString procRoot = QStringLiteral("/proc"));

    ProcessorSample readProcessors() const;
    // `pid` is a number or "self".
    ProcessSample readProcess(const QString &pid = QStringLiteral("self")) const;
    // The logical processors that /proc/stat lists, in its order.
    std::vector<int> cpuIndexes() const;

    // Counters of one instance ("cpu" or "cpu<k>") between two readings; all zero when either
    // reading lacks the instance or no time passed.
    static RProcessorCounters processorCounters(const ProcessorSample &first,
                                                const ProcessorSample &second,
                                                const std::string &cpu);
    // Counters of the process between two readings. "% Processor Time" is summed over the
    // processors (up to 100 per processor), as the performance counter gives it.
    static RAppProcessCounters processCounters(const ProcessSample &first,
                                               const ProcessSample &second);

    static long ticksPerSecond();

private:
    QString m_root;
};

} // namespace Zq
