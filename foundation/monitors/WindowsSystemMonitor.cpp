/*
 * Derives a process's CPU load from two readings of its accumulated CPU time, taken a sample time
 * apart. The loop in SystemMonitor calls this through a virtual method, so each sample holds the
 * loop's thread for that long. A process that cannot be read counts as a load of 0.
 */
#include "foundation/monitors/WindowsSystemMonitor.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cmath>
#include <unistd.h>

namespace ZQ {

WindowsSystemMonitor::WindowsSystemMonitor()
    : SystemMonitor(nullptr)
{}

WindowsSystemMonitor::~WindowsSystemMonitor() = default;

qint64 WindowsSystemMonitor::processTimeMs(qint64 processId)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(processId));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name is in parentheses and may hold blanks: count fields after its end.
    const int close = line.lastIndexOf(')');
    if (close < 0)
        return -1;
    // Skips the ')' and the blank after it, so that the state is field 0. Searching for the last
    // ')' allows for a name that contains one.
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // After the name: state(0) ... utime(11) stime(12), in clock ticks.
    if (fields.size() < 13)
        return -1;
    bool okUser = false, okSystem = false;
    const qint64 user = fields.at(11).toLongLong(&okUser);
    const qint64 system = fields.at(12).toLongLong(&okSystem);
    const long ticks = ::sysconf(_SC_CLK_TCK);
    if (!okUser || !okSystem || ticks <= 0)
        return -1;
    // Multiplied first to keep fractions of a second: 100 + 55 ticks at 100 per second are 1550
    // ms.
    return (user + system) * 1000 / ticks;
}

float WindowsSystemMonitor::GetProcessCpuPercent(qint64 processId, int ms)
{
    const int processors = std::max(QThread::idealThreadCount(), 1);
    QElapsedTimer clock;
    clock.start();
    const qint64 c1 = processTimeMs(processId);
    QThread::msleep(static_cast<unsigned long>(std::max(ms, 0)));
    const qint64 c2 = processTimeMs(processId);
    // The time really passed is the divisor, since a sleep can last longer than asked. 500 ms of
    // CPU time in 1000 ms on 4 processors give 50 / 4 = 12.5, which getProcessCpu rounds up to 13.
    const qint64 elapsed = clock.elapsed();
    if (c1 < 0 || c2 < 0 || elapsed <= 0)
        return 0.0f;
    const qint64 percent = (c2 - c1) * 100 / elapsed;
    return static_cast<float>(percent) / static_cast<float>(processors);
}

int WindowsSystemMonitor::getProcessCpu(qint64 processId)
{
    // Held through the sleep, so a second caller waits and then takes its own measurement.
    Zq::RMutexLocker guard(m_measureLock);
    const float percent = GetProcessCpuPercent(processId, m_sampleMs);
    const int result = static_cast<int>(std::ceil(percent));
    qDebug() << "getProcessCpu iPid = " << processId;
    qDebug() << "fProcessCpuPercent = " << result;
    return result;
}

} // namespace ZQ
