/*
 * Passes on operating-system facts from QSysInfo as standard strings, and takes one joint load
 * sample of a processor instance and the program's own process. The sample checks the instance
 * name through the inner processor broker, reads the proc tree twice with a sleep in between, and
 * turns the differences into counters. The first reading is not kept for the next call, so every
 * successful sample blocks its caller for the whole interval.
 */
#include "programkit/qtbrokers/load/RSysInfoQt.h"

#include <QSysInfo>

#include <chrono>
#include <iostream>
#include <thread>

namespace Zq {

// The reader and both inner brokers get the same root, so the name check, the processor count and
// the two readings describe one tree.
RSysInfoQt::RSysInfoQt(const QString &processorName, QString procRoot, int intervalMs)
    : m_processorName(processorName.isEmpty() ? QStringLiteral("_Total") : processorName)
    , m_reader(procRoot)
    , m_intervalMs(intervalMs)
    , m_processorInfo(procRoot)
    , m_appProcessInfo(procRoot)
{}

RSysInfoQt::~RSysInfoQt() = default;

std::string RSysInfoQt::r_buildAbi()
{
    return QSysInfo::buildAbi().toStdString();
}

std::string RSysInfoQt::r_buildCpuArchitecture()
{
    return QSysInfo::buildCpuArchitecture().toStdString();
}

std::string RSysInfoQt::r_currentCpuArchitecture()
{
    return QSysInfo::currentCpuArchitecture().toStdString();
}

std::string RSysInfoQt::r_kernelType()
{
    return QSysInfo::kernelType().toStdString();
}

std::string RSysInfoQt::r_kernelVersion()
{
    return QSysInfo::kernelVersion().toStdString();
}

int RSysInfoQt::r_macVersion()
{
    return 0; // not a Mac
}

std::string RSysInfoQt::r_machineHostName()
{
    return QSysInfo::machineHostName().toStdString();
}

std::string RSysInfoQt::r_prettyProductName()
{
    return QSysInfo::prettyProductName().toStdString();
}

std::string RSysInfoQt::r_productType()
{
    return QSysInfo::productType().toStdString();
}

std::string RSysInfoQt::r_productVersion()
{
    return QSysInfo::productVersion().toStdString();
}

int RSysInfoQt::r_windowsVersion()
{
    return 0; // not Windows
}

bool RSysInfoQt::r_processorAndAppLoadInfo(RProcessorCounters &processor,
                                           RAppProcessCounters &process)
{
    // A refused name is reported once per call by the inner broker, as the counter list is.
    const bool accepted = !m_processorInfo.initProcessorCounter(m_processorName).isEmpty();
    // The key names a row of the stat file: "_Total" gives "cpu", "0,3" gives "cpu3". It is used
    // further down only when the name was accepted.
    const std::string cpu = m_processorInfo.cpuKeyOf(m_processorName.toStdString());
    const RProcLoadReader::ProcessorSample cpuFirst = m_reader.readProcessors();
    const RProcLoadReader::ProcessSample procFirst = m_reader.readProcess();
    // Checked before the sleep, so an unreadable tree fails at once.
    if (!procFirst.valid || !cpuFirst.valid) {
        std::cout << "RSysInfoQt::r_processorAndAppLoadInfo(): Open Query Error!!!" << std::endl;
        return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(m_intervalMs));
    // Processors first, then the process, as in the first reading: both pairs then span about the
    // same time.
    const RProcLoadReader::ProcessorSample cpuSecond = m_reader.readProcessors();
    const RProcLoadReader::ProcessSample procSecond = m_reader.readProcess();
    if (!procSecond.valid || !cpuSecond.valid) {
        std::cout << "RSysInfoQt::r_processorAndAppLoadInfo(): Get Value Error" << std::endl;
        return false;
    }
    if (accepted)
        processor = RProcLoadReader::processorCounters(cpuFirst, cpuSecond, cpu);
    process = RProcLoadReader::processCounters(procFirst, procSecond);
    const int count = m_processorInfo.r_processorCount();
    // Before this, 100 means one processor fully used. On four processors 150 becomes 37.5, a
    // share of the whole machine; a count of zero skips the division.
    if (count > 0)
        process.percentProcessorTime /= double(count);
    return true;
}

} // namespace Zq
