#pragma once

#include "brokers/RAppProcessInfoBroker.h"
#include "programkit/qtbrokers/load/RProcLoadReader.h"
#include "quenlorbrokers_export.h"

#include <QObject>
#include <QStringList>

namespace Zq {

// The process-load broker. Callers know it by this name; here it measures the program's own
// process from /proc: two readings the interval apart (300 ms unless told) give the rates
// and the processor shares of the 28 counters.
class QUENLORBROKERS_EXPORT RAppProcessInfoWindows : public QObject, public RAppProcessInfoBroker
{
    Q_OBJECT
public:
    explicit RAppProcessInfoWindows(QString procRoot = QStringLiteral("/proc"),
                                    int intervalMs = 300);
    ~RAppProcessInfoWindows() override;

    // The 28 counter paths "\Process(<name>)\<counter>" in field order, for `name` or, when it
    // is empty, for the program's own name.
    QStringList initAppProcessCounter(const QString &name);
    // One sample; blocks the calling thread for the interval. All zero when /proc cannot be
    // read.
    RAppProcessCounters r_appProcessInfo() override;

    QString processName() const { return m_processName; }

private:
    const QString m_processName;
    const RProcLoadReader m_reader;
    const int m_intervalMs;
};

} // namespace Zq
