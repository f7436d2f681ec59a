/*
 * Reads the memory size through sysconf and the processor's name from the text of a cpuinfo file.
 * Nothing is cached, so each call asks again.
 */
#include "platform/system/HardwareProbe.h"

#include <QFile>
#include <QList>

#include <unistd.h>

namespace Zq {

uint64_t HardwareProbe::physicalMemoryBytes()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    // sysconf reports failure as -1, which the unsigned casts below would turn into a huge number.
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}

int HardwareProbe::physicalMemoryGiB()
{
    // Rounding down shows on real machines: 16,500,000,000 usable bytes give 15.
    return gibOf(physicalMemoryBytes());
}

QString HardwareProbe::cpuNameFromCpuInfo(const QByteArray &text)
{
    QString fallback;
    for (const QByteArray &line : text.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray key = line.left(colon).trimmed();
        const QString value = QString::fromUtf8(line.mid(colon + 1)).simplified();
        if (value.isEmpty())
            continue;
        if (key == "model name")
            return value;
        // Only remembered, not returned, because a "model name" line further down takes
        // precedence. The first of these keys wins among themselves.
        if (fallback.isEmpty() && (key == "Hardware" || key == "Processor" || key == "cpu model"))
            fallback = value;
    }
    return fallback;
}

QString HardwareProbe::cpuName(const QString &cpuInfoPath)
{
    QFile file(cpuInfoPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // /proc files report no size: read until the end, bounded.
    QByteArray text;
    // An empty chunk means the end or a read error; either way the text so far is parsed.
    while (text.size() < (1 << 20)) {
        const QByteArray chunk = file.read(64 * 1024);
        if (chunk.isEmpty())
            break;
        text += chunk;
    }
    return cpuNameFromCpuInfo(text);
}

} // namespace Zq
