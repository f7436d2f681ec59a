#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

#include "quenlorsystem_export.h"

namespace Zq {

// What the settings judge a machine by before they allow high-definition
// video: its physical memory and its processor's name. Both are read from
// the kernel without waiting on another program (the processor from
// /proc/cpuinfo), so asking never blocks the GUI thread for long.
class QUENLORSYSTEM_EXPORT HardwareProbe
{
public:
    // Physical memory only: the address space of a 64-bit process says
    // nothing about the machine. 0 when it cannot be read.
    static uint64_t physicalMemoryBytes();
    // Whole GiB, rounded down.
    static int physicalMemoryGiB();
    // The first processor's name ("model name", or "Hardware"/"Processor"
    // on machines that have no model name), white space collapsed; empty
    // when the file cannot be read.
    static QString cpuName(const QString &cpuInfoPath = QStringLiteral("/proc/cpuinfo"));
    // The same from the text of such a file.
    static QString cpuNameFromCpuInfo(const QByteArray &text);
    static int gibOf(uint64_t bytes) { return static_cast<int>(bytes >> 30); }
};

} // namespace Zq
