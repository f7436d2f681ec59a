// The load brokers: counters worked out from two readings of a proc tree, the processor
// instance names /proc gives, the joint sample of RSysInfoQt and the factory's sharing rules.

#include "brokers/RBrokerSetting.h"
#include "programkit/qtbrokers/load/RAppProcessInfoWindows.h"
#include "programkit/qtbrokers/load/RProcLoadReader.h"
#include "programkit/qtbrokers/load/RProcessorInfoWindows.h"
#include "programkit/qtbrokers/load/RSysInfoFactoryQt.h"
#include "programkit/qtbrokers/load/RSysInfoQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace Zq;

namespace {

// A proc tree of four processors and one process "self"; `scale` moves every counter on, so
// two trees make two readings whose differences the tests know.
class FakeProc
{
public:
    // Lays out the whole tree at once. Tick, fault, interrupt and I/O counters grow in proportion
    // to the step, while clock rates, uptime, start time and memory sizes are the same in every
    // tree, since the tests expect those as they stand and not as a difference.
    explicit FakeProc(unsigned long long step)
    {
        const unsigned long long s = step;
        // The "cpu" row is not the sum of the four below it: with step 1 idle is 800 in each of
        // the five rows. A reader that added up the processors instead of taking the first row
        // would therefore miss the expected percentages.
        write("stat", QString("cpu  %1 %2 %3 %4 %5 %6 %7 0 0 0\n"
                              "cpu0 %1 0 %3 %4 0 0 0 0 0 0\n"
                              "cpu1 0 0 0 %4 0 0 0 0 0 0\n"
                              "cpu2 0 0 0 %4 0 0 0 0 0 0\n"
                              "cpu3 0 0 0 %4 0 0 0 0 0 0\n"
                              "intr %8 1 2 3\n"
                              "ctxt 1\n")
                          .arg(100 * s)  // user
                          .arg(20 * s)   // nice
                          .arg(50 * s)   // system
                          .arg(800 * s)  // idle
                          .arg(10 * s)   // iowait
                          .arg(10 * s)   // irq
                          .arg(10 * s)   // softirq
                          .arg(5000 * s) // interrupts
        );
        // The rates average (2000 + 3000 + 1000 + 2000) / 4 = 2000, the figure expected for the
        // total. Processor 1 has a rate no other has, so a mix-up of processors shows.
        write("cpuinfo", "processor\t: 0\ncpu MHz\t\t: 2000.0\n\nprocessor\t: 1\ncpu MHz\t\t: "
                         "3000.0\n\nprocessor\t: 2\ncpu MHz\t\t: 1000.0\n\nprocessor\t: 3\n"
                         "cpu MHz\t\t: 2000.0\n");
        write("uptime", "1000.50 3000.00\n");
        // The command name holds blanks and a parenthesis.
        write("self/stat",
              QString("4242 (my (odd) name) S 77 1 1 0 -1 4194304 %1 0 %2 0 %3 %4 0 0 20 0 %5 0 "
                      "50000 1000000 100\n")
                  .arg(1000 * s) // minflt
                  .arg(10 * s)   // majflt
                  .arg(30 * s)   // utime
                  .arg(10 * s)   // stime
                  .arg(5 + s));  // threads
        write("self/status", "Name:\tx\nVmPeak:\t  2000 kB\nVmSize:\t  1500 kB\nVmHWM:\t   900 kB\n"
                             "VmRSS:\t   800 kB\nRssAnon:\t   600 kB\nVmSwap:\t    10 kB\n");
        write("self/io", QString("rchar: %1\nwchar: %2\nsyscr: %3\nsyscw: %4\n")
                             .arg(4096 * s)
                             .arg(1024 * s)
                             .arg(40 * s)
                             .arg(10 * s));
        // Three entries here give the handle count of 3 that the process test expects.
        QDir(m_dir.path()).mkpath("self/fd");
        for (int i = 0; i < 3; ++i)
            write(QString("self/fd/%1").arg(i), "");
    }

    QString root() const { return m_dir.path(); }

private:
    // ASSERT_TRUE returns from the function it stands in, so it needs one that returns void and
    // could not stand in the constructor. A file that cannot be opened fails the test but ends
    // only this call; the constructor goes on to the next file.
    void write(const QString &name, const QString &text)
    {
        const QString path = m_dir.path() + "/" + name;
        // QFile does not create missing directories, so "self" must exist before "self/stat" is
        // opened.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        f.write(text.toUtf8());
    }

    // Deletes the tree when the object goes, so a FakeProc has to outlive every reading taken from
    // its root.
    QTemporaryDir m_dir;
};

TEST(LoadReader, ProcessorCountersFromTwoReadings)
{
    FakeProc before(1), after(2);
    RProcLoadReader::ProcessorSample a = RProcLoadReader(before.root()).readProcessors();
    RProcLoadReader::ProcessorSample b = RProcLoadReader(after.root()).readProcessors();
    ASSERT_TRUE(a.valid && b.valid);
    // The real time between the two reads is unknown, so the stamp is set by hand. Rates per
    // second then have a fixed divisor: 5000 interrupts in half a second make 10000.
    b.at = a.at + std::chrono::milliseconds(500);
    // Differences: user 100, nice 20, system 50, idle 800, iowait 10, irq 10, softirq 10: 1000.
    const RProcessorCounters total = RProcLoadReader::processorCounters(a, b, "cpu");
    // Busy time leaves out both idle and iowait: (1000 - 800 - 10) / 1000 is 19 percent.
    EXPECT_DOUBLE_EQ(total.percentProcessorTime, 19.0);
    EXPECT_DOUBLE_EQ(total.percentProcessorUtility, 19.0) << "what the load monitor reads";
    // User time includes nice, (100 + 20) / 1000 = 12 percent. Privileged time is the system
    // column alone, 50 / 1000 = 5 percent; irq and softirq have counters of their own below and
    // would make it 7.
    EXPECT_DOUBLE_EQ(total.percentUserTime, 12.0);
    EXPECT_DOUBLE_EQ(total.percentPrivilegedTime, 5.0);
    EXPECT_DOUBLE_EQ(total.percentIdleTime, 80.0);
    EXPECT_DOUBLE_EQ(total.percentInterruptTime, 1.0);
    EXPECT_DOUBLE_EQ(total.percentDPCTime, 1.0);
    EXPECT_DOUBLE_EQ(total.interruptsPerSec, 10000.0);
    EXPECT_DOUBLE_EQ(total.processorFrequency, 2000.0);

    // This row moves in its idle column only, 800 of 800 ticks, so idle is 100 percent whatever
    // the total row says.
    const RProcessorCounters one = RProcLoadReader::processorCounters(a, b, "cpu1");
    EXPECT_DOUBLE_EQ(one.percentProcessorTime, 0.0);
    EXPECT_DOUBLE_EQ(one.percentIdleTime, 100.0);
    EXPECT_DOUBLE_EQ(one.processorFrequency, 3000.0);

    // A key without a row in the readings gives a zeroed record, not an error.
    const RProcessorCounters missing = RProcLoadReader::processorCounters(a, b, "cpu9");
    EXPECT_DOUBLE_EQ(missing.percentIdleTime, 0.0);
    // With equal stamps even the percentages are zero, although the tick differences are still
    // there.
    b.at = a.at;
    EXPECT_DOUBLE_EQ(RProcLoadReader::processorCounters(a, b, "cpu").percentIdleTime, 0.0)
        << "no time between the readings";
}

// The step goes from 1 to 3 and the stamps lie two seconds apart, so the rate of a growing counter
// equals its value at step 1: rchar grows by 8192, which is 4096 per second.
TEST(LoadReader, ProcessCountersFromTwoReadings)
{
    FakeProc before(1), after(3);
    RProcLoadReader::ProcessSample a = RProcLoadReader(before.root()).readProcess();
    RProcLoadReader::ProcessSample b = RProcLoadReader(after.root()).readProcess();
    ASSERT_TRUE(a.valid && b.valid);
    b.at = a.at + std::chrono::seconds(2);
    // The tick length belongs to the system the test runs on, so the expected values are worked
    // out from it. At 100 ticks per second, 60 ticks are 0.6 s of 2 s, or 30 percent, and 20 ticks
    // are 10 percent.
    const double ticks = double(RProcLoadReader::ticksPerSecond());
    const RAppProcessCounters c = RProcLoadReader::processCounters(a, b);
    // utime +60 ticks, stime +20 ticks over two seconds.
    EXPECT_DOUBLE_EQ(c.percentUserTime, 100.0 * (60 / ticks) / 2);
    EXPECT_DOUBLE_EQ(c.percentPrivilegedTime, 100.0 * (20 / ticks) / 2);
    EXPECT_DOUBLE_EQ(c.percentProcessorTime, c.percentUserTime + c.percentPrivilegedTime);
    // These two fields stand on either side of the command name "(my (odd) name)". Splitting at
    // blanks or at the first closing parenthesis would shift the parent id and every field after
    // it.
    EXPECT_DOUBLE_EQ(c.idProcess, 4242);
    EXPECT_DOUBLE_EQ(c.creatingProcessID, 77);
    // Taken from the later reading as it stands, 5 + 3, and not as a difference.
    EXPECT_DOUBLE_EQ(c.threadCount, 8);
    EXPECT_DOUBLE_EQ(c.priorityBase, 20);
    EXPECT_DOUBLE_EQ(c.handleCount, 3);
    // Uptime less the start time, which the stat file gives in ticks: at 100 ticks per second the
    // process started at 500 s and has run for 500.5 s.
    EXPECT_DOUBLE_EQ(c.elapsedTime, 1000.5 - 50000 / ticks);
    // Minor and major faults are added: 2000 and 20 more over two seconds make 1010 per second.
    EXPECT_DOUBLE_EQ(c.pageFaultsPerSec, (2000 + 20) / 2.0);
    EXPECT_DOUBLE_EQ(c.ioReadBytesPerSec, 4096.0);
    EXPECT_DOUBLE_EQ(c.ioWriteBytesPerSec, 1024.0);
    EXPECT_DOUBLE_EQ(c.ioDataBytesPerSec, 5120.0);
    EXPECT_DOUBLE_EQ(c.ioReadOperationsPerSec, 40.0);
    EXPECT_DOUBLE_EQ(c.ioDataOperationsPerSec, 50.0);
    // The status file counts in kB, the counters in bytes, hence the factor 1024 on the memory
    // values.
    EXPECT_DOUBLE_EQ(c.virtualBytes, 1500 * 1024.0);
    EXPECT_DOUBLE_EQ(c.virtualBytesPeak, 2000 * 1024.0);
    EXPECT_DOUBLE_EQ(c.workingSet, 800 * 1024.0);
    EXPECT_DOUBLE_EQ(c.workingSetPeak, 900 * 1024.0);
    EXPECT_DOUBLE_EQ(c.workingSetPrivate, 600 * 1024.0);
    // Private bytes add what is swapped out to the anonymous resident part: 600 + 10 kB.
    EXPECT_DOUBLE_EQ(c.privateBytes, 610 * 1024.0);
    EXPECT_DOUBLE_EQ(c.pageFileBytes, 10 * 1024.0);
}

// The directory exists but is empty. Failure is reported through the valid flag, which callers
// must check before they work out counters.
TEST(LoadReader, UnreadableTreeGivesNoReading)
{
    QTemporaryDir empty;
    const RProcLoadReader reader(empty.path());
    EXPECT_FALSE(reader.readProcessors().valid);
    EXPECT_FALSE(reader.readProcess().valid);
    EXPECT_TRUE(reader.cpuIndexes().empty());
}

TEST(ProcessorInfo, InstanceNamesAreTheProcessorsOfProc)
{
    FakeProc proc(1);
    RProcessorInfoWindows info(proc.root(), 1, 1);
    EXPECT_EQ(info.r_processorCount(), 4);
    // The order is part of the check: the two totals come first, then the processors by number.
    // The totals are also why the list is two longer than the processor count.
    const std::list<std::string> expected{"_Total", "0,_Total", "0,0", "0,1", "0,2", "0,3"};
    EXPECT_EQ(info.r_processorNames(), expected);
    struct Case
    {
        const char *name;
        const char *key;
    };
    // A name has to match exactly. With four processors "0,4" is one past the last; "0,01" fails
    // for its leading zero, "3" for the missing first part and "_total" for its case. An empty key
    // means refused.
    const Case cases[] = {{"_Total", "cpu"}, {"0,_Total", "cpu"}, {"0,3", "cpu3"}, {"0,4", ""},
                          {"1,_Total", ""},  {"0,01", ""},        {"3", ""},       {"", ""},
                          {"_total", ""},    {"0,-1", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(info.cpuKeyOf(c.name), c.key) << c.name;

    const QStringList paths = info.initProcessorCounter("0,2");
    ASSERT_EQ(paths.size(), RProcessorCounters::kCount);
    EXPECT_EQ(paths.first(), "\\Processor Information(0,2)\\% Processor Time");
    EXPECT_EQ(paths.last(), "\\Processor Information(0,2)\\Processor State Flags");
    // A refused name gives an empty list, and RSysInfoQt relies on that to decide whether to fill
    // the processor record.
    EXPECT_TRUE(info.initProcessorCounter("").isEmpty());
    EXPECT_TRUE(info.initProcessorCounter("0,7").isEmpty());
    // Asking again builds nothing up.
    EXPECT_EQ(info.initProcessorCounter("0,2"), paths);
}

// Live load cannot be predicted, so this test checks ranges and how the results agree with each
// other, not exact values.
TEST(ProcessorInfo, SamplesTheRealProcessors)
{
    RProcessorInfoWindows info("/proc", 50, 50);
    ASSERT_GT(info.r_processorCount(), 0);
    EXPECT_EQ(int(info.r_processorNames().size()), info.r_processorCount() + 2);
    const RProcessorCounters total = info.r_processorInfo("_Total");
    EXPECT_GE(total.percentProcessorTime, 0.0);
    EXPECT_LE(total.percentProcessorTime, 100.0);
    // A failed sample would be a zeroed record and pass both range checks above; this line tells
    // the two apart.
    EXPECT_GT(total.percentProcessorTime + total.percentIdleTime, 0.0) << "time was accounted";
    EXPECT_EQ(info.r_processorInfo().size(), info.r_processorNames().size());
    const RProcessorCounters refused = info.r_processorInfo("9,9");
    EXPECT_DOUBLE_EQ(refused.percentIdleTime, 0.0);
    EXPECT_DOUBLE_EQ(refused.percentProcessorTime, 0.0);
    EXPECT_EQ(info.r_processorSummary().name, "");
}

TEST(AppProcessInfo, CounterPathsAndARealSample)
{
    RAppProcessInfoWindows info("/proc", 50);
    const QStringList paths = info.initAppProcessCounter("other");
    ASSERT_EQ(paths.size(), RAppProcessCounters::kCount);
    EXPECT_EQ(paths.first(), "\\Process(other)\\% Privileged Time");
    EXPECT_EQ(paths.last(), "\\Process(other)\\Working Set Peak");
    // An empty name falls back to the program's own process name and replaces "other" from the
    // call before.
    EXPECT_EQ(info.initAppProcessCounter("").first(),
              "\\Process(" + info.processName() + ")\\% Privileged Time");

    const RAppProcessCounters c = info.r_appProcessInfo();
    EXPECT_DOUBLE_EQ(c.idProcess, double(getpid()));
    EXPECT_DOUBLE_EQ(c.creatingProcessID, double(getppid()));
    EXPECT_GE(c.threadCount, 1.0);
    EXPECT_GT(c.workingSet, 0.0);
    EXPECT_GE(c.virtualBytesPeak, c.virtualBytes);
    EXPECT_GT(c.handleCount, 0.0);
    EXPECT_GT(c.elapsedTime, 0.0);

    QTemporaryDir empty;
    // This sampler has no success flag: an unreadable tree shows as a zeroed record.
    RAppProcessInfoWindows none(empty.path(), 1);
    EXPECT_DOUBLE_EQ(none.r_appProcessInfo().workingSet, 0.0);
}

TEST(SysInfo, JointSampleOfProcessorAndProcess)
{
    RSysInfoQt info(QString(), "/proc", 100);
    EXPECT_EQ(info.processorName(), "_Total");
    EXPECT_FALSE(info.r_kernelType().empty());
    EXPECT_EQ(info.r_windowsVersion(), 0);

    // A busy thread makes the process use processor time while the sample waits.
    std::atomic<bool> stop{false};
    // Without this load an idle test process could use less than one tick during the wait and read
    // as 0. The volatile counter keeps the loop from being optimised away.
    std::thread busy([&stop] {
        volatile unsigned long long n = 0;
        while (!stop.load())
            n = n + 1;
    });
    RProcessorCounters processor;
    RAppProcessCounters process;
    const bool sampled = info.r_processorAndAppLoadInfo(processor, process);
    // The thread is stopped and joined before the first ASSERT. A failing ASSERT returns from the
    // test, and destroying a thread that is still joinable ends the whole program.
    stop = true;
    busy.join();
    ASSERT_TRUE(sampled);
    EXPECT_GT(process.percentProcessorTime, 0.0);
    // Two threads can fill two processors at most: with eight processors the limit is 200 / 8 = 25
    // percent. The small addition allows for rounding.
    const int cpus = RProcessorInfoWindows("/proc").r_processorCount();
    EXPECT_LE(process.percentProcessorTime, 100.0 * 2 / cpus + 1e-9)
        << "the share of all processors, two threads at most";
    EXPECT_GT(processor.percentProcessorUtility, 0.0);
    EXPECT_GE(process.threadCount, 2.0);
}

// Both readings come from one unchanging tree, so the differences are zero; the process id and
// working set can still be checked because they are not differences. The 42 is a marker that must
// survive.
TEST(SysInfo, RefusedInstanceLeavesTheProcessorRecordAlone)
{
    FakeProc proc(1);
    RSysInfoQt info("0,9", proc.root(), 1);
    RProcessorCounters processor;
    processor.percentProcessorUtility = 42;
    RAppProcessCounters process;
    // A refused instance does not fail the sample: the process half is still filled in.
    ASSERT_TRUE(info.r_processorAndAppLoadInfo(processor, process));
    EXPECT_DOUBLE_EQ(processor.percentProcessorUtility, 42);
    EXPECT_DOUBLE_EQ(process.idProcess, 4242);
    EXPECT_DOUBLE_EQ(process.workingSet, 800 * 1024.0);
}

// The 7 and 9 are markers: a failed sample must not overwrite or clear what the caller passed in.
TEST(SysInfo, UnreadableProcLeavesBothRecordsAlone)
{
    QTemporaryDir empty;
    RSysInfoQt info("_Total", empty.path(), 1);
    RProcessorCounters processor;
    processor.percentIdleTime = 7;
    RAppProcessCounters process;
    process.workingSet = 9;
    EXPECT_FALSE(info.r_processorAndAppLoadInfo(processor, process));
    EXPECT_DOUBLE_EQ(processor.percentIdleTime, 7);
    EXPECT_DOUBLE_EQ(process.workingSet, 9);
}

// Without a readable tree every sampler says so once, on standard output,
// where the load samplers' failures have always gone.
TEST(LoadSamplers, AnUnreadableTreeIsOneLineOnStandardOutput)
{
    QTemporaryDir empty;
    RAppProcessInfoWindows process(empty.path(), 1);
    RProcessorInfoWindows processors(empty.path(), 1, 1);
    RSysInfoQt joint("_Total", empty.path(), 1);
    struct SamplerCase
    {
        const char *line;
        std::function<void()> sample;
    };
    // The whole output is compared, so a changed word, a missing line break or a second line fails
    // the case. The sampler for one instance puts the name straight after the exclamation marks.
    const SamplerCase cases[] = {
        {"RAppProcessInfoWindows::r_appProcessInfo(): Open Query Error!!!\n",
         [&] { process.r_appProcessInfo(); }},
        {"RProcessorInfoWindows::r_processorInfo(const std::string &name): Open Query "
         "Error!!!_Total\n",
         [&] { processors.r_processorInfo(std::string("_Total")); }},
        {"RProcessorInfoWindows::r_processorInfo(): Open Query Error!!!\n",
         [&] { processors.r_processorInfo(); }},
        {"RSysInfoQt::r_processorAndAppLoadInfo(): Open Query Error!!!\n",
         [&] {
             RProcessorCounters processor;
             RAppProcessCounters counters;
             joint.r_processorAndAppLoadInfo(processor, counters);
         }},
    };
    for (const SamplerCase &c : cases) {
        testing::internal::CaptureStdout();
        c.sample();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
    }
}

TEST(SysInfoFactory, SharedBrokersAndTheirRelease)
{
    RSysInfoFactoryQt factory;
    // The factory goes by the name of its interface, not of its own class, and the setting finds
    // it under that name.
    EXPECT_STREQ(factory.getClassName(), "RSysInfoBrokerFactory");
    RBrokerSetting setting;
    setting.appendBroker(&factory);
    EXPECT_EQ(setting.getBroker("RSysInfoBrokerFactory"), &factory);

    RSysInfoBroker *a = factory.createSysInfo("_Total");
    RSysInfoBroker *b = factory.createSysInfo("_Total");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_FALSE(factory.destroySysInfo(nullptr));
    EXPECT_TRUE(factory.destroySysInfo(a));

    // This broker lives on the stack, so a factory that deleted it would break the program. The
    // call still returns true, unlike the one for null.
    RSysInfoQt foreign("_Total");
    EXPECT_TRUE(factory.destroySysInfo(&foreign)) << "another factory's broker is left alone";

    RProcessorInfoBroker *shared = factory.createProcessorInfo();
    // Repeated creates hand out one object and are not counted: after three calls a single release
    // below frees it, and the next release gives false.
    EXPECT_EQ(factory.createProcessorInfo(), shared);
    RProcessorInfoWindows other;
    EXPECT_FALSE(factory.destroyProcessorInfo(&other)) << "never through another pointer";
    EXPECT_EQ(factory.createProcessorInfo(), shared) << "the shared one survived";
    EXPECT_FALSE(factory.destroyProcessorInfo(nullptr));
    EXPECT_TRUE(factory.destroyProcessorInfo(shared));
    EXPECT_FALSE(factory.destroyProcessorInfo(shared)) << "already released";
    // After a release the factory can build a new shared broker on request.
    EXPECT_NE(factory.createProcessorInfo(), nullptr);

    RAppProcessInfoBroker *process = factory.createAppProcessInfo();
    EXPECT_EQ(factory.createAppProcessInfo(), process);
    RAppProcessInfoWindows otherProcess;
    EXPECT_FALSE(factory.destroyAppProcessInfo(&otherProcess));
    EXPECT_TRUE(factory.destroyAppProcessInfo(process));
    setting.removeBroker(&factory);
    EXPECT_TRUE(factory.destroySysInfo(b));
    // Released system-information brokers wait for the event loop to delete them. No loop runs in
    // this test, so the pending deletions are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A QPointer turns null when its object is deleted, so the test can watch both brokers without
// touching freed memory. The cast is needed because the factory hands out the interface, which is
// not the QObject that QPointer wants.
TEST(SysInfoFactory, ReleasedBrokersAreDeletedByTheEventLoop)
{
    QPointer<QObject> released;
    QPointer<QObject> left;
    {
        RSysInfoFactoryQt factory;
        auto *a = dynamic_cast<RSysInfoQt *>(factory.createSysInfo("_Total"));
        auto *b = dynamic_cast<RSysInfoQt *>(factory.createSysInfo("_Total"));
        released = a;
        left = b;
        EXPECT_TRUE(factory.destroySysInfo(a));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(released.isNull());
        // The flush deletes the released broker and leaves alone the one still held.
        EXPECT_FALSE(left.isNull());
    }
    // Flushed again once the factory is gone, so a deletion queued by its destructor has happened
    // before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(left.isNull()) << "the factory releases what it still holds";
}

} // namespace
