#include "foundation/monitors/SystemMonitor.h"
#include "foundation/monitors/SystemMonitorManager.h"
#include "foundation/monitors/WindowsSystemMonitor.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

using ZQ::SystemMonitor;

namespace {

// Loads come from a script; every sample moves the clock on by one second and the loop stops
// after the last scripted sample.
class ScriptedMonitor : public SystemMonitor
{
public:
    ScriptedMonitor()
    {
        setTimeInterval(0);
        setClock([this] { return now; });
    }
    void script(std::vector<int> system, std::vector<int> process)
    {
        m_system = std::move(system);
        m_process = std::move(process);
        m_index = 0;
    }
    int getSysCpu() override { return m_system.at(m_index); }
    int getProcessCpu(qint64 pid) override
    {
        lastPid = pid;
        const int load = m_process.at(m_index);
        now = now.addSecs(1);
        if (++m_index == m_system.size())
            slot_onThreadFinished();
        return load;
    }
    using SystemMonitor::processBeyondMaxLimitCount;
    using SystemMonitor::systemBeyondMaxLimitCount;
    using SystemMonitor::systemNormalCount;
    size_t samplesTaken() const { return m_index; }

    QDateTime now = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
    qint64 lastPid = 0;

private:
    std::vector<int> m_system, m_process;
    size_t m_index = 0;
};

std::vector<int> repeat(int value, int n)
{
    return std::vector<int>(static_cast<size_t>(n), value);
}

std::vector<int> join(std::vector<int> a, const std::vector<int> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(SystemMonitor, ReadsItsSettings)
{
    SystemMonitor monitor;
    EXPECT_EQ(monitor.timeInterval(), 250);
    EXPECT_EQ(monitor.observeTime(), 7);
    EXPECT_EQ(monitor.systemMaxLimit(), 80);
    EXPECT_EQ(monitor.systemMinLimit(), 10);
    EXPECT_EQ(monitor.systemMaxLimitPercent(), 100);
    EXPECT_EQ(monitor.systemMinLimitPercent(), 0);
    EXPECT_EQ(monitor.processMaxLimit(), 60);
    EXPECT_EQ(monitor.processMinLimit(), 0);
    EXPECT_EQ(monitor.processMaxLimitPercent(), 40);
    EXPECT_EQ(monitor.processMinLimitPercent(), 20);
    EXPECT_EQ(monitor.processPId(), QCoreApplication::applicationPid());
}

TEST(SystemMonitor, SettersKeepTheInvariants)
{
    SystemMonitor m;
    m.setSystemMaxLimit(30);
    m.setSystemMinLimit(20);
    m.setSystemMaxLimit(10);
    EXPECT_EQ(m.systemMaxLimit(), 20);
    m.setSystemMaxLimit(30);
    m.setSystemMinLimit(50);
    EXPECT_EQ(m.systemMinLimit(), 30);
    m.setProcessMaxLimit(5);
    EXPECT_EQ(m.processMaxLimit(), 5);
    m.setProcessMinLimit(9);
    EXPECT_EQ(m.processMinLimit(), 5);

    struct Case
    {
        int in, out;
    } percents[] = {{-5, 0}, {150, 100}, {0, 0}, {100, 100}, {42, 42}};
    for (const Case &c : percents) {
        m.setSystemMaxLimitPercent(c.in);
        m.setSystemMinLimitPercent(c.in);
        m.setProcessMaxLimitPercent(c.in);
        m.setProcessMinLimitPercent(c.in);
        EXPECT_EQ(m.systemMaxLimitPercent(), c.out) << c.in;
        EXPECT_EQ(m.systemMinLimitPercent(), c.out) << c.in;
        EXPECT_EQ(m.processMaxLimitPercent(), c.out) << c.in;
        EXPECT_EQ(m.processMinLimitPercent(), c.out) << c.in;
    }
    m.setObserveTime(-4);
    EXPECT_EQ(m.observeTime(), 0);
}

TEST(SystemMonitor, WarningsWithInjectedLoad)
{
    struct Case
    {
        const char *name;
        int observe;
        std::vector<int> system, process;
        int maxPercent; // for all four shares
        int systemUp, systemDown, processUp, processDown;
    } cases[] = {
        // Every sample is its own window; cumulative shares after each sample.
        {"observe 0", 0, {90, 90, 50}, {50, 50, 50}, 50, 3, 0, 0, 0},
        // Windows of ten samples: 10 high, then 10 normal -> shares 100 then 50.
        {"cumulative above", 9, join(repeat(90, 10), repeat(50, 10)), repeat(50, 20), 40, 2, 0, 0,
         0},
        {"share equal to the limit", 9, join(repeat(90, 10), repeat(50, 10)), repeat(50, 20), 50, 1,
         0, 0, 0},
        {"low loads", 9, repeat(5, 10), repeat(1, 10), 40, 0, 1, 0, 1},
        {"process high", 9, repeat(50, 10), repeat(95, 10), 40, 0, 0, 1, 0},
        // The loop stops inside the window: nothing is evaluated.
        {"open window", 100, repeat(90, 5), repeat(95, 5), 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        ScriptedMonitor m;
        m.setObserveTime(c.observe);
        m.setSystemMaxLimit(80);
        m.setSystemMinLimit(20);
        m.setProcessMaxLimit(80);
        m.setProcessMinLimit(20);
        m.setSystemMaxLimitPercent(c.maxPercent);
        m.setSystemMinLimitPercent(c.maxPercent);
        m.setProcessMaxLimitPercent(c.maxPercent);
        m.setProcessMinLimitPercent(c.maxPercent);
        m.setProcessPId(4242);
        m.script(c.system, c.process);
        QSignalSpy systemUp(&m, &SystemMonitor::signal_systemCpuUpWarnning);
        QSignalSpy systemDown(&m, &SystemMonitor::signal_systemCpuDownWarnning);
        QSignalSpy processUp(&m, &SystemMonitor::signal_processCpuUpWarnning);
        QSignalSpy processDown(&m, &SystemMonitor::signal_processCpuDownWarnning);
        m.slot_onThreadStart();
        EXPECT_EQ(systemUp.count(), c.systemUp) << c.name;
        EXPECT_EQ(systemDown.count(), c.systemDown) << c.name;
        EXPECT_EQ(processUp.count(), c.processUp) << c.name;
        EXPECT_EQ(processDown.count(), c.processDown) << c.name;
        EXPECT_EQ(m.lastPid, 4242) << c.name;
        if (!systemDown.isEmpty()) { // the system warning carries the system load
            EXPECT_EQ(systemDown.at(0).at(0).toInt(), c.system.back()) << c.name;
        }
        if (!processUp.isEmpty()) {
            EXPECT_EQ(processUp.at(0).at(0).toLongLong(), 4242) << c.name;
            EXPECT_EQ(processUp.at(0).at(1).toInt(), c.process.back()) << c.name;
        }
        // Whatever happened, the limits are free again once the loop ended.
        auto setter = std::async(std::launch::async, [&m] { m.setSystemMaxLimit(90); });
        EXPECT_EQ(setter.wait_for(std::chrono::seconds(2)), std::future_status::ready) << c.name;
    }
}

TEST(SystemMonitor, ManagerRunsStopsAndForwardsWarnings)
{
    ZQ::SystemMonitorManager manager;
    manager.setSampleTime(10);
    manager.setObserveTime(0);
    manager.setProcessMaxLimit(0); // every process sample is "beyond the maximum"
    manager.setProcessMaxLimitPercent(0);
    QSignalSpy processUp(&manager, &ZQ::SystemMonitorManager::signal_processCpuUpWarnning);
    manager.setTimeInterval(0, true);
    EXPECT_TRUE(manager.isRunning());
    manager.startSystemMonitor(); // already running: nothing changes
    ASSERT_TRUE(processUp.wait(30000));
    EXPECT_EQ(processUp.at(0).at(0).toLongLong(), QCoreApplication::applicationPid());
    manager.stopSystemMonitor();
    EXPECT_FALSE(manager.isRunning());
    manager.setSystemMaxLimit(95);
    EXPECT_EQ(manager.systemMaxLimit(), 95);
    // It can be started again.
    manager.startSystemMonitor();
    EXPECT_TRUE(manager.isRunning());
}

TEST(SystemMonitor, AStopBeforeAQueuedStartRunsWins)
{
    ScriptedMonitor m;
    m.script(repeat(50, 3), repeat(50, 3));
    // A start is queued, then stopped before its slot ran: the slot must not run the loop.
    m.prepareStart();
    m.slot_onThreadFinished();
    m.slot_onThreadStart();
    EXPECT_EQ(m.samplesTaken(), 0u);
    // The next announced start runs as usual.
    m.prepareStart();
    m.slot_onThreadStart();
    EXPECT_EQ(m.samplesTaken(), 3u);
    // A start that was never announced (a direct call) runs whatever stopped before.
    m.script(repeat(50, 2), repeat(50, 2));
    m.slot_onThreadFinished();
    m.slot_onThreadStart();
    EXPECT_EQ(m.samplesTaken(), 2u);
}

// A stop (or the destructor) right after a start must end the thread, however the queued start
// and the stop interleave; a lost stop hangs here (and the test times out).
TEST(SystemMonitor, ManagerStopRightAfterStartAlwaysEnds)
{
    for (int i = 0; i < 100; ++i) {
        ZQ::SystemMonitorManager manager;
        manager.setSampleTime(0);
        manager.setTimeInterval(0, true);
        manager.stopSystemMonitor();
        ASSERT_FALSE(manager.isRunning()) << i;
        manager.startSystemMonitor();
        if (i % 2)
            manager.stopSystemMonitor();
        // otherwise the destructor stops it
    }
}

namespace {
class ProbeMonitor : public ZQ::WindowsSystemMonitor
{
public:
    using ZQ::WindowsSystemMonitor::GetProcessCpuPercent;
};
} // namespace

TEST(WindowsSystemMonitor, MeasuresProcessTimes)
{
    EXPECT_GE(ZQ::WindowsSystemMonitor::processTimeMs(QCoreApplication::applicationPid()), 0);
    EXPECT_EQ(ZQ::WindowsSystemMonitor::processTimeMs(-1), -1);

    ProbeMonitor monitor;
    std::atomic<bool> spin{true};
    std::thread busy([&spin] {
        volatile unsigned long x = 0;
        while (spin)
            x = x + 1;
    });
    const float loaded = monitor.GetProcessCpuPercent(QCoreApplication::applicationPid(), 200);
    spin = false;
    busy.join();
    EXPECT_GT(loaded, 0.0f);
    EXPECT_LE(loaded, 100.0f);
    EXPECT_EQ(monitor.GetProcessCpuPercent(-1, 0), 0.0f);
}
