/*
 * Parses the text files of a proc tree into timestamped samples and computes counters from pairs
 * of them. The reading methods touch the files and mark a sample valid only when its main stat
 * file could be parsed. The static counter methods do no file access: they take an earlier and a
 * later sample, divide growing totals by the elapsed time or by the total processor time, and copy
 * momentary values from the later one. Passing the samples in the wrong order gives zeros.
 */
#include "programkit/qtbrokers/load/RProcLoadReader.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace Zq {

namespace {

// A file that can't be opened looks the same as an empty one. Callers notice it by the lines they
// fail to find.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Files under /proc report size 0: read until the end.
    return file.readAll();
}

double seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

// A total that went backwards gives 0, since the unsigned subtraction would otherwise wrap to a
// huge number. Example: 1000 to 1600 in 0.3 s is 2000 per second.
double perSecond(unsigned long long a, unsigned long long b, double s)
{
    return b >= a && s > 0 ? double(b - a) / s : 0.0;
}

// The part of totalDelta that one figure grew by, in percent, with the same guard against
// shrinking totals and a zero divisor.
double share(unsigned long long a, unsigned long long b, unsigned long long totalDelta)
{
    return b >= a && totalDelta > 0 ? 100.0 * double(b - a) / double(totalDelta) : 0.0;
}

} // namespace

// Guest time is left out because the kernel already counts it in user and nice.
unsigned long long RProcLoadReader::CpuTimes::total() const
{
    return user + nice + system + idle + iowait + irq + softirq + steal;
}

RProcLoadReader::RProcLoadReader(QString procRoot)
    : m_root(std::move(procRoot))
{}

// The fallback keeps the divisor positive, as sysconf returns -1 on failure.
long RProcLoadReader::ticksPerSecond()
{
    const long ticks = sysconf(_SC_CLK_TCK);
    return ticks > 0 ? ticks : 100;
}

RProcLoadReader::ProcessorSample RProcLoadReader::readProcessors() const
{
    ProcessorSample sample;
    sample.at = std::chrono::steady_clock::now();
    const QByteArray stat = readAll(m_root + QStringLiteral("/stat"));
    std::istringstream lines(stat.toStdString());
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string name;
        words >> name;
        // A prefix test, so it takes both the "cpu" line of all processors and the "cpu<k>" lines.
        if (name.rfind("cpu", 0) == 0) {
            CpuTimes t;
            words >> t.user >> t.nice >> t.system >> t.idle >> t.iowait >> t.irq >> t.softirq >>
                t.steal;
            // A line with fewer than eight figures ends in eof and is kept with the missing ones
            // at 0: "cpu 1 2 3 4" gives idle 4 and iowait 0. A word that isn't a number fails
            // earlier, without eof, and the line is dropped.
            if (!words.fail() || words.eof())
                sample.cpus[name] = t;
        } else if (name == "intr") {
            // The first number of the intr line is the sum over all interrupts, and the numbers
            // per source after it are ignored.
            words >> sample.interrupts;
        }
    }
    sample.valid = sample.cpus.count("cpu") != 0;

    // "processor : k" opens the block of logical processor k; its "cpu MHz" follows.
    const QByteArray info = readAll(m_root + QStringLiteral("/cpuinfo"));
    std::istringstream infoLines(info.toStdString());
    std::string current;
    double sum = 0;
    int count = 0;
    while (std::getline(infoLines, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string key = line.substr(0, colon);
        // Keys are padded with tabs or blanks before the colon, and the comparisons below need
        // them bare.
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t'))
            key.pop_back();
        const std::string value = line.substr(colon + 1);
        if (key == "processor") {
            // Gives the same key as /proc/stat uses: "processor : 3" becomes "cpu3", as atoi skips
            // the leading blank.
            current = "cpu" + std::to_string(std::atoi(value.c_str()));
        } else if (key == "cpu MHz" && !current.empty()) {
            const double mhz = std::strtod(value.c_str(), nullptr);
            sample.mhz[current] = mhz;
            sum += mhz;
            ++count;
        }
    }
    // Where cpuinfo lists no frequency there is no "cpu" entry at all, rather than a mean of 0.
    // With 2400 and 3000 the mean is 2700.
    if (count > 0)
        sample.mhz["cpu"] = sum / count;
    return sample;
}

std::vector<int> RProcLoadReader::cpuIndexes() const
{
    std::vector<int> indexes;
    const QByteArray stat = readAll(m_root + QStringLiteral("/stat"));
    for (const QByteArray &line : stat.split('\n')) {
        // The digit test leaves out the "cpu" line of all processors. Numbers can have gaps when a
        // processor is offline, so callers should use these values and not count from 0.
        if (line.startsWith("cpu") && line.size() > 3 && line[3] >= '0' && line[3] <= '9')
            indexes.push_back(std::atoi(line.constData() + 3));
    }
    return indexes;
}

RProcLoadReader::ProcessSample RProcLoadReader::readProcess(const QString &pid) const
{
    ProcessSample s;
    s.at = std::chrono::steady_clock::now();
    const QString dir = m_root + QLatin1Char('/') + pid;
    const std::string stat = readAll(dir + QStringLiteral("/stat")).toStdString();
    // The command name sits in parentheses and may itself hold blanks and parentheses.
    const auto close = stat.rfind(')');
    if (close == std::string::npos)
        return s;
    // Parsing stops at the blank after the number, so a request for "self" still yields the real
    // process id.
    s.pid = std::atoll(stat.c_str());
    std::istringstream rest(stat.substr(close + 1));
    std::vector<std::string> f; // f[0] is field 3 (state)
    for (std::string w; rest >> w;)
        f.push_back(w);
    // 22 words after the parenthesis cover fields 3 to 24, so the highest field used below, 22, is
    // sure to exist.
    if (f.size() < 22)
        return s;
    // Takes field numbers as counted in the stat line, where f starts at field 3: num(14) reads
    // f[11].
    auto num = [&f](int field) { return std::strtoull(f[field - 3].c_str(), nullptr, 10); };
    // Signed, because the priority of a real-time process is negative.
    auto snum = [&f](int field) { return std::strtoll(f[field - 3].c_str(), nullptr, 10); };
    s.ppid = snum(4);
    s.minflt = num(10);
    s.majflt = num(12);
    s.utime = num(14);
    s.stime = num(15);
    s.priority = snum(18);
    s.threads = snum(20);
    s.starttime = num(22);

    const QByteArray status = readAll(dir + QStringLiteral("/status"));
    for (const QByteArray &line : status.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray key = line.left(colon);
        // Takes the number and drops the unit: "VmRSS:   1234 kB" gives 1234. Lines that are
        // absent leave their figure at 0.
        const double kb = line.mid(colon + 1).trimmed().split(' ').value(0).toDouble();
        if (key == "VmPeak")
            s.vmPeak = kb;
        else if (key == "VmSize")
            s.vmSize = kb;
        else if (key == "VmHWM")
            s.vmHwm = kb;
        else if (key == "VmRSS")
            s.vmRss = kb;
        else if (key == "RssAnon")
            s.rssAnon = kb;
        else if (key == "VmSwap")
            s.vmSwap = kb;
    }

    // This file can be unreadable for a process of another user. The io figures then stay 0 and
    // the sample still counts as valid.
    const QByteArray io = readAll(dir + QStringLiteral("/io"));
    for (const QByteArray &line : io.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray key = line.left(colon);
        const unsigned long long value = line.mid(colon + 1).trimmed().toULongLong();
        if (key == "rchar")
            s.rchar = value;
        else if (key == "wchar")
            s.wchar = value;
        else if (key == "syscr")
            s.syscr = value;
        else if (key == "syscw")
            s.syscw = value;
    }

    // Entries are links whose targets, such as sockets and pipes, often name no real path.
    // QDir::System keeps those in the list, so they are counted too.
    s.handles = QDir(dir + QStringLiteral("/fd"))
                    .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                    .size();
    const QByteArray uptime = readAll(m_root + QStringLiteral("/uptime"));
    s.uptimeSeconds = uptime.split(' ').value(0).toDouble();
    s.valid = true;
    return s;
}

RProcessorCounters RProcLoadReader::processorCounters(const ProcessorSample &first,
                                                      const ProcessorSample &second,
                                                      const std::string &cpu)
{
    RProcessorCounters c;
    const auto a = first.cpus.find(cpu);
    const auto b = second.cpus.find(cpu);
    const double s = seconds(first.at, second.at);
    if (a == first.cpus.end() || b == second.cpus.end() || s <= 0)
        return c;
    const CpuTimes &x = a->second;
    const CpuTimes &y = b->second;
    // Figures are shares of the ticks that passed on this instance, not of the wall clock, so
    // "cpu" also ends up between 0 and 100 however many processors there are.
    const unsigned long long total = y.total() >= x.total() ? y.total() - x.total() : 0;
    if (total == 0)
        return c;
    // Waiting for I/O counts as not busy, but percentIdleTime leaves it out. With 200 ticks in
    // total, 100 idle and 20 iowait, the processor time is 40 and the idle time 50, so the two
    // need not add up to 100.
    const double idle = share(x.idle + x.iowait, y.idle + y.iowait, total);
    c.percentIdleTime = share(x.idle, y.idle, total);
    c.percentProcessorTime = 100.0 - idle;
    c.percentProcessorUtility = c.percentProcessorTime;
    c.percentUserTime = share(x.user + x.nice, y.user + y.nice, total);
    c.percentPriorityTime = share(x.user + x.system, y.user + y.system, total);
    c.percentPrivilegedTime = share(x.system, y.system, total);
    c.percentPrivilegedUtility = c.percentPrivilegedTime;
    c.percentInterruptTime = share(x.irq, y.irq, total);
    c.percentDPCTime = share(x.softirq, y.softirq, total);
    c.percentC1Time = c.percentIdleTime;
    c.percentProcessorPerformance = 100.0;
    c.percentOfMaximumFrequency = 100.0;
    // The interrupt total is for the whole machine, so it is given only for "cpu" and not for a
    // single processor.
    if (cpu == "cpu")
        c.interruptsPerSec = perSecond(first.interrupts, second.interrupts, s);
    const auto mhz = second.mhz.find(cpu);
    if (mhz != second.mhz.end())
        c.processorFrequency = mhz->second;
    return c;
}

RAppProcessCounters RProcLoadReader::processCounters(const ProcessSample &first,
                                                     const ProcessSample &second)
{
    RAppProcessCounters c;
    const double s = seconds(first.at, second.at);
    if (!first.valid || !second.valid || s <= 0)
        return c;
    const double ticks = double(ticksPerSecond());
    // Ticks become seconds and then a share of the elapsed time: 15 ticks at 100 per second within
    // 0.3 s is 50. Two fully busy threads reach 200, as nothing caps the result.
    auto cpuShare = [&](unsigned long long a, unsigned long long b) {
        return b >= a ? 100.0 * (double(b - a) / ticks) / s : 0.0;
    };
    c.percentPrivilegedTime = cpuShare(first.stime, second.stime);
    c.percentUserTime = cpuShare(first.utime, second.utime);
    c.percentProcessorTime = c.percentPrivilegedTime + c.percentUserTime;
    c.creatingProcessID = double(second.ppid);
    // starttime counts ticks since boot, so with an uptime of 1000 s and 95000 ticks at 100 per
    // second the process is 50 s old. The lower bound absorbs small differences in rounding.
    c.elapsedTime = std::max(0.0, second.uptimeSeconds - double(second.starttime) / ticks);
    c.handleCount = double(second.handles);
    c.idProcess = double(second.pid);
    // These totals count bytes passed through read and write calls, including those served from
    // the page cache, so they are not disk traffic.
    c.ioReadBytesPerSec = perSecond(first.rchar, second.rchar, s);
    c.ioWriteBytesPerSec = perSecond(first.wchar, second.wchar, s);
    c.ioReadOperationsPerSec = perSecond(first.syscr, second.syscr, s);
    c.ioWriteOperationsPerSec = perSecond(first.syscw, second.syscw, s);
    c.ioDataBytesPerSec = c.ioReadBytesPerSec + c.ioWriteBytesPerSec;
    c.ioDataOperationsPerSec = c.ioReadOperationsPerSec + c.ioWriteOperationsPerSec;
    c.pageFaultsPerSec = perSecond(first.minflt + first.majflt, second.minflt + second.majflt, s);
    c.pageFileBytes = second.vmSwap * 1024.0;
    // No peak is read for swap, so the current value stands in for it.
    c.pageFileBytesPeak = c.pageFileBytes;
    c.priorityBase = double(second.priority);
    c.privateBytes = (second.rssAnon + second.vmSwap) * 1024.0;
    c.threadCount = double(second.threads);
    c.virtualBytes = second.vmSize * 1024.0;
    c.virtualBytesPeak = second.vmPeak * 1024.0;
    c.workingSet = second.vmRss * 1024.0;
    c.workingSetPrivate = second.rssAnon * 1024.0;
    c.workingSetPeak = second.vmHwm * 1024.0;
    return c;
}

} // namespace Zq
