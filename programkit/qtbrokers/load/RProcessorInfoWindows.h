#pragma once

#include "brokers/RProcessorInfoBroker.h"
#include "programkit/qtbrokers/load/RProcLoadReader.h"
#include "quenlorbrokers_export.h"

#include <QObject>
#include <QStringList>

namespace Zq {

// The processor-load broker. Callers know it by this name; here it reads /proc/stat and
// /proc/cpuinfo. Instance names: "_Total" (every processor), "0,_Total" (the one processor
// group, the same figures) and "0,<k>" for each logical processor k that /proc/stat lists.
// Nothing accumulates between calls.
class QUENLORBROKERS_EXPORT RProcessorInfoWindows : public QObject, public RProcessorInfoBroker
{
    Q_OBJECT
public:
    explicit RProcessorInfoWindows(QString procRoot = QStringLiteral("/proc"), int intervalMs = 300,
                                   int allIntervalMs = 500);
    ~RProcessorInfoWindows() override;

    RProcessorSummary r_processorSummary() override;
    RProcessorTimes r_processorTimes() override;
    int r_processorCount() override;
    // One sample of the instance; blocks for the interval. All zero for a refused name.
    RProcessorCounters r_processorInfo(const std::string &instanceName) override;
    // One sample of every instance of r_processorNames, in that order, in one interval.
    std::list<RProcessorCounters> r_processorInfo() override;
    std::list<std::string> r_processorNames() override;

    // The 28 counter paths of an accepted instance, or an empty list (with a debug line) for
    // an empty or unknown name.
    QStringList initProcessorCounter(const QString &name);
    // The key of an accepted instance in a reading of /proc/stat ("cpu", "cpu<k>"), or empty.
    std::string cpuKeyOf(const std::string &instanceName) const;

private:
    const RProcLoadReader m_reader;
    const int m_intervalMs;
    const int m_allIntervalMs;
    const int m_count;
};

} // namespace Zq
