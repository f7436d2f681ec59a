#pragma once

#include "brokers/RSysInfoBroker.h"
#include "programkit/qtbrokers/load/RAppProcessInfoWindows.h"
#include "programkit/qtbrokers/load/RProcessorInfoWindows.h"
#include "quenlorbrokers_export.h"

#include <QObject>

namespace Zq {

// The system-information broker: operating-system facts from QSysInfo, and one joint sample
// of a processor instance and of the program's own process. One caller at a time (the load
// monitor's thread); it owns two inner load brokers of its own.
class QUENLORBROKERS_EXPORT RSysInfoQt : public QObject, public RSysInfoBroker
{
    Q_OBJECT
public:
    // An empty name samples "_Total".
    explicit RSysInfoQt(const QString &processorName, QString procRoot = QStringLiteral("/proc"),
                        int intervalMs = 500);
    ~RSysInfoQt() override;

    std::string r_buildAbi() override;
    std::string r_buildCpuArchitecture() override;
    std::string r_currentCpuArchitecture() override;
    std::string r_kernelType() override;
    std::string r_kernelVersion() override;
    int r_macVersion() override;
    std::string r_machineHostName() override;
    std::string r_prettyProductName() override;
    std::string r_productType() override;
    std::string r_productVersion() override;
    int r_windowsVersion() override;
    // Waits the interval between two readings. The processor record receives the instance's
    // counters (left as given when the instance is refused), the process record the 28
    // process counters with "% Processor Time" divided by the number of processors. False,
    // both records as given, when /proc cannot be read.
    bool r_processorAndAppLoadInfo(RProcessorCounters &processor,
                                   RAppProcessCounters &process) override;

    QString processorName() const { return m_processorName; }

private:
    const QString m_processorName;
    const RProcLoadReader m_reader;
    const int m_intervalMs;
    RProcessorInfoWindows m_processorInfo;
    RAppProcessInfoWindows m_appProcessInfo;
};

} // namespace Zq
