/*
 * Measures the load of the program's own process by reading its figures twice with a sleep
 * between, then turning the differences into counters. The whole sequence runs in the calling
 * thread and keeps neither reading, so each call stands alone. The counter paths are only text and
 * take no part in the measuring.
 */
#include "programkit/qtbrokers/load/RAppProcessInfoWindows.h"

#include <QCoreApplication>
#include <QDebug>

#include <chrono>
#include <iostream>
#include <thread>

namespace Zq {

RAppProcessInfoWindows::RAppProcessInfoWindows(QString procRoot, int intervalMs)
    : m_processName(QCoreApplication::applicationName())
    , m_reader(std::move(procRoot))
    , m_intervalMs(intervalMs)
{
    qDebug().noquote() << "RAppProcessInfoWindows::RAppProcessInfoWindows()-----process name: " +
                              m_processName;
}

RAppProcessInfoWindows::~RAppProcessInfoWindows() = default;

QStringList RAppProcessInfoWindows::initAppProcessCounter(const QString &name)
{
    const QString instance = name.isEmpty() ? m_processName : name;
    QStringList paths;
    const char *const *names = RAppProcessCounters::counterNames();
    // The counter name is joined after arg() has run, so a percent sign in it is never taken for a
    // placeholder.
    for (int i = 0; i < RAppProcessCounters::kCount; ++i)
        paths << QStringLiteral("\\Process(%1)\\").arg(instance) + QLatin1String(names[i]);
    return paths;
}

RAppProcessCounters RAppProcessInfoWindows::r_appProcessInfo()
{
    const RProcLoadReader::ProcessSample first = m_reader.readProcess();
    if (!first.valid) {
        std::cout << "RAppProcessInfoWindows::r_appProcessInfo(): Open Query Error!!!" << std::endl;
        return {};
    }
    // Rates are later divided by the measured time between the readings, not by m_intervalMs, so a
    // sleep that overruns doesn't distort them.
    std::this_thread::sleep_for(std::chrono::milliseconds(m_intervalMs));
    const RProcLoadReader::ProcessSample second = m_reader.readProcess();
    if (!second.valid) {
        std::cout << "RAppProcessInfoWindows::r_appProcessInfo(): Get Value Error" << std::endl;
        return {};
    }
    return RProcLoadReader::processCounters(first, second);
}

} // namespace Zq
