// The machine figures the settings judge high definition by: the processor
// name from cpuinfo texts of several machines, physical memory in GiB.
#include "platform/system/HardwareProbe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Zq::HardwareProbe;

TEST(HardwareProbeTest, ProcessorNameFromCpuInfo)
{
    struct Row
    {
        const char *text, *name;
    } rows[] = {
        {"processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i5-8250U "
         "CPU @ 1.60GHz\nprocessor\t: 1\nmodel name\t: other\n",
         "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz"},
        {"model name\t:   AMD  Ryzen 7   5800X 8-Core Processor  \n",
         "AMD Ryzen 7 5800X 8-Core Processor"},
        {"processor\t: 0\nBogoMIPS\t: 48.00\nHardware\t: BCM2835\n", "BCM2835"},
        {"model name\t:\nHardware\t: board\n", "board"},
        {"", ""},
        {"garbage without colons\n\n", ""},
    };
    for (const Row &r : rows)
        EXPECT_EQ(HardwareProbe::cpuNameFromCpuInfo(r.text), QString::fromUtf8(r.name)) << r.text;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cpuinfo"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("model name\t: Intel(R) Core(TM) i3-2100\n");
    file.close();
    EXPECT_EQ(HardwareProbe::cpuName(path), QStringLiteral("Intel(R) Core(TM) i3-2100"));
    EXPECT_EQ(HardwareProbe::cpuName(dir.filePath(QStringLiteral("missing"))), QString());
}

TEST(HardwareProbeTest, PhysicalMemoryInWholeGiB)
{
    EXPECT_EQ(HardwareProbe::gibOf(0), 0);
    EXPECT_EQ(HardwareProbe::gibOf((uint64_t(1) << 30) - 1), 0);
    EXPECT_EQ(HardwareProbe::gibOf(uint64_t(4) << 30), 4);
    EXPECT_EQ(HardwareProbe::gibOf((uint64_t(5) << 30) - 1), 4);
    // A real machine has memory, and far less than a 64-bit address space.
    const uint64_t bytes = HardwareProbe::physicalMemoryBytes();
    EXPECT_GT(bytes, uint64_t(64) << 20);
    EXPECT_LT(bytes, uint64_t(1) << 44);
    EXPECT_EQ(HardwareProbe::physicalMemoryGiB(), HardwareProbe::gibOf(bytes));
}
