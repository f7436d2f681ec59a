/*
 * Serves processor load by instance name, translating each name to a key of the /proc/stat reading
 * and leaving the arithmetic to the reader. Both sampling methods read, sleep in the calling
 * thread and read again, one for a single name and one for all names at once. The set of
 * processors is read afresh whenever it is needed, so names are checked against what the system
 * lists at that moment.
 */
#include "programkit/qtbrokers/load/RProcessorInfoWindows.h"

#include <QDebug>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

namespace Zq {

RProcessorInfoWindows::RProcessorInfoWindows(QString procRoot, int intervalMs, int allIntervalMs)
    : m_reader(std::move(procRoot))
    , m_intervalMs(intervalMs)
    , m_allIntervalMs(allIntervalMs)
    , m_count(int(m_reader.cpuIndexes().size()))
{
    qDebug().noquote() << "RProcessorInfoWindows::RProcessorInfoWindows(): processor count ==== " +
                              QString::number(m_count);
}

RProcessorInfoWindows::~RProcessorInfoWindows() = default;

RProcessorSummary RProcessorInfoWindows::r_processorSummary()
{
    return {};
}

RProcessorTimes RProcessorInfoWindows::r_processorTimes()
{
    return {};
}

int RProcessorInfoWindows::r_processorCount()
{
    // Read again on each call, so it can differ from m_count, which keeps the value from
    // construction.
    return int(m_reader.cpuIndexes().size());
}

std::list<std::string> RProcessorInfoWindows::r_processorNames()
{
    std::list<std::string> names{"_Total", "0,_Total"};
    for (int k : m_reader.cpuIndexes())
        names.push_back("0," + std::to_string(k));
    return names;
}

// Each processor has just one accepted spelling: "0,3" gives "cpu3" if it is listed, while "0,03"
// and "0," give an empty key. The limit of six digits keeps std::stoi from overflowing and
// throwing.
std::string RProcessorInfoWindows::cpuKeyOf(const std::string &instanceName) const
{
    if (instanceName == "_Total" || instanceName == "0,_Total")
        return "cpu";
    if (instanceName.rfind("0,", 0) != 0 || instanceName.size() < 3)
        return {};
    const std::string digits = instanceName.substr(2);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        (digits.size() > 1 && digits[0] == '0') || digits.size() > 6)
        return {};
    const int k = std::stoi(digits);
    const std::vector<int> cpus = m_reader.cpuIndexes();
    return std::find(cpus.begin(), cpus.end(), k) != cpus.end() ? "cpu" + digits : std::string();
}

QStringList RProcessorInfoWindows::initProcessorCounter(const QString &name)
{
    if (name.isEmpty()) {
        qDebug()
            << "RProcessorInfoWindows::initProcessorCounter: failed, processor name is empty!!!";
        return {};
    }
    if (cpuKeyOf(name.toStdString()).empty()) {
        qDebug().noquote()
            << "RProcessorInfoWindows::initProcessorCounter: failed, processor name: " + name +
                   " is invalid!!!";
        return {};
    }
    QStringList paths;
    const char *const *names = RProcessorCounters::counterNames();
    for (int i = 0; i < RProcessorCounters::kCount; ++i)
        paths << QStringLiteral("\\Processor Information(%1)\\").arg(name) +
                     QLatin1String(names[i]);
    return paths;
}

RProcessorCounters RProcessorInfoWindows::r_processorInfo(const std::string &instanceName)
{
    // The name is checked first, but a refused one still goes through the first reading and the
    // sleep, so it takes about as long as an accepted one.
    const bool accepted = !initProcessorCounter(QString::fromStdString(instanceName)).isEmpty();
    const RProcLoadReader::ProcessorSample first = m_reader.readProcessors();
    if (!first.valid) {
        std::cout << "RProcessorInfoWindows::r_processorInfo(const std::string &name): "
                     "Open Query Error!!!"
                  << instanceName << std::endl;
        return {};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(m_intervalMs));
    if (!accepted)
        return {};
    const RProcLoadReader::ProcessorSample second = m_reader.readProcessors();
    // The second reading needs no check of its own: if it failed, or the processor has gone since,
    // the key is not found and the counters come back zero.
    return RProcLoadReader::processorCounters(first, second, cpuKeyOf(instanceName));
}

std::list<RProcessorCounters> RProcessorInfoWindows::r_processorInfo()
{
    const std::list<std::string> names = r_processorNames();
    const RProcLoadReader::ProcessorSample first = m_reader.readProcessors();
    if (!first.valid) {
        std::cout << "RProcessorInfoWindows::r_processorInfo(): Open Query Error!!!" << std::endl;
        return {};
    }
    // One sleep serves all instances, so their figures cover the same span and the call doesn't
    // get slower with more processors.
    std::this_thread::sleep_for(std::chrono::milliseconds(m_allIntervalMs));
    const RProcLoadReader::ProcessorSample second = m_reader.readProcessors();
    std::list<RProcessorCounters> result;
    // A processor that vanished during the sleep still adds a zero entry, which keeps the results
    // in step with names.
    for (const std::string &name : names)
        result.push_back(RProcLoadReader::processorCounters(first, second, cpuKeyOf(name)));
    return result;
}

} // namespace Zq
