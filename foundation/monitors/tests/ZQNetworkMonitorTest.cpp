#include "foundation/monitors/ZQNetworkMonitor.h"

#include "testsupport/GtestWait.h"

#include <QSignalSpy>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>
#include <vector>

using ZQ::ZQNetworkMonitor;

namespace {

// Answers from a script and stops the loop after the last answer.
void script(ZQNetworkMonitor &monitor, std::vector<bool> answers)
{
    auto state = std::make_shared<std::pair<std::vector<bool>, size_t>>(std::move(answers), 0);
    monitor.setPollInterval(0);
    monitor.setProbe([&monitor, state](unsigned &flags) {
        flags = ZQNetworkMonitor::FlagLan;
        const bool online = state->first.at(state->second);
        if (++state->second == state->first.size())
            monitor.slot_onThreadFinished();
        return online;
    });
}

// Counts the "Not online" lines logged while alive (the loop runs on the test's thread here).
class OfflineLogCount
{
public:
    OfflineLogCount()
    {
        count() = 0;
        m_previous = qInstallMessageHandler(&OfflineLogCount::handler);
    }
    ~OfflineLogCount() { qInstallMessageHandler(m_previous); }
    OfflineLogCount(const OfflineLogCount &) = delete;
    OfflineLogCount &operator=(const OfflineLogCount &) = delete;
    int lines() const { return count(); }

private:
    static int &count()
    {
        static int n = 0;
        return n;
    }
    static void handler(QtMsgType, const QMessageLogContext &, const QString &msg)
    {
        if (msg.contains(QLatin1String("Not online")))
            ++count();
    }
    QtMessageHandler m_previous = nullptr;
};

QList<bool> reported(QSignalSpy &spy)
{
    QList<bool> out;
    for (const auto &args : spy)
        out << args.at(0).toBool();
    return out;
}

} // namespace

TEST(ZQNetworkMonitor, ReportsChangesOnly)
{
    struct Case
    {
        const char *name;
        std::vector<bool> answers;
        QList<bool> expected;
    } cases[] = {
        {"online from the start", {true, true}, {}},
        {"offline from the start", {false, false}, {false}},
        {"back and forth", {false, true, true, false}, {false, true, false}},
    };
    for (const Case &c : cases) {
        ZQNetworkMonitor monitor;
        QSignalSpy spy(&monitor, &ZQNetworkMonitor::signal_networkStatusChange);
        script(monitor, c.answers);
        monitor.slot_onThreadStart();
        EXPECT_EQ(reported(spy), c.expected) << c.name;
    }
}

// Offline is logged once when the machine goes offline, not at every poll while it stays so.
TEST(ZQNetworkMonitor, LogsOfflineOncePerChange)
{
    struct Case
    {
        const char *name;
        std::vector<bool> answers;
        int lines;
    } cases[] = {
        {"online throughout", {true, true, true}, 0},
        {"offline throughout", {false, false, false, false}, 1},
        {"offline, back, offline again", {false, false, true, false, false}, 2},
    };
    for (const Case &c : cases) {
        ZQNetworkMonitor monitor;
        OfflineLogCount log;
        script(monitor, c.answers);
        monitor.slot_onThreadStart();
        EXPECT_EQ(log.lines(), c.lines) << c.name;
    }

    // A restart while still offline is no change either.
    ZQNetworkMonitor monitor;
    OfflineLogCount log;
    script(monitor, {false});
    monitor.slot_onThreadStart();
    script(monitor, {false, false});
    monitor.slot_onThreadStart();
    EXPECT_EQ(log.lines(), 1) << "restarted offline";
}

TEST(ZQNetworkMonitor, RestartKeepsTheStoredState)
{
    ZQNetworkMonitor monitor;
    QSignalSpy spy(&monitor, &ZQNetworkMonitor::signal_networkStatusChange);
    script(monitor, {false});
    monitor.slot_onThreadStart();
    script(monitor, {false, false});
    monitor.slot_onThreadStart();
    EXPECT_EQ(reported(spy), QList<bool>{false});
}

TEST(ZQNetworkMonitor, RunsOnItsOwnThread)
{
    auto *monitor = new ZQNetworkMonitor;
    std::atomic<int> polls{0};
    monitor->setPollInterval(5);
    monitor->setProbe([&polls](unsigned &flags) {
        flags = 0;
        return ++polls < 3; // goes offline at the third poll
    });
    QThread thread;
    QObject::connect(&thread, &QThread::started, monitor, &ZQNetworkMonitor::slot_onThreadStart,
                     Qt::QueuedConnection);
    QObject::connect(&thread, &QThread::finished, monitor,
                     &ZQNetworkMonitor::slot_onThreadFinished);
    QSignalSpy spy(monitor, &ZQNetworkMonitor::signal_networkStatusChange);
    monitor->moveToThread(&thread);
    thread.start(QThread::HighestPriority);
    ASSERT_TRUE(spy.wait(30000));
    EXPECT_EQ(reported(spy), QList<bool>{false});
    monitor->slot_onThreadFinished();
    thread.quit();
    EXPECT_TRUE(thread.wait(30000));
    delete monitor;
}

// The default probe against the kernel's own list (getifaddrs): online
// exactly when an interface other than loopback is up, running and has an
// address; then the LAN flag, otherwise no flag (whatever came in).
TEST(ZQNetworkMonitor, InterfaceProbeAnswers)
{
    bool expected = false;
    ifaddrs *list = nullptr;
    ASSERT_EQ(::getifaddrs(&list), 0);
    for (const ifaddrs *a = list; a; a = a->ifa_next) {
        const unsigned f = a->ifa_flags;
        if (a->ifa_addr && (f & IFF_UP) && (f & IFF_RUNNING) && !(f & IFF_LOOPBACK) &&
            (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6))
            expected = true;
    }
    ::freeifaddrs(list);
    unsigned flags = 99;
    EXPECT_EQ(ZQNetworkMonitor::interfacesOnline(flags), expected);
    EXPECT_EQ(flags, expected ? unsigned(ZQNetworkMonitor::FlagLan) : 0u);
}

// A quit may stop the monitor before the thread delivered its queued start:
// that start must not loop, or the thread's wait at quit never ends.
TEST(ZQNetworkMonitor, AStopBeforeTheStartKeepsItFromLooping)
{
    ZQNetworkMonitor monitor;
    std::atomic<int> polls{0};
    monitor.setPollInterval(0);
    monitor.setProbe([&polls](unsigned &flags) {
        flags = 0;
        ++polls;
        return true;
    });
    monitor.slot_onThreadFinished();
    monitor.slot_onThreadStart(); // returns at once instead of polling forever
    EXPECT_EQ(polls.load(), 0);

    // The stop was used up: the next start runs until its own stop.
    QSignalSpy spy(&monitor, &ZQNetworkMonitor::signal_networkStatusChange);
    script(monitor, {true, false});
    monitor.slot_onThreadStart();
    EXPECT_EQ(reported(spy), QList<bool>{false});
}

// A stop wakes the wait between polls: with an hour between them, the thread
// still ends on the stop, after the one poll it made.
TEST(ZQNetworkMonitor, AStopWakesTheWaitBetweenPolls)
{
    auto *monitor = new ZQNetworkMonitor;
    std::atomic<int> polls{0};
    monitor->setPollInterval(3600 * 1000);
    monitor->setProbe([&polls](unsigned &flags) {
        flags = ZQNetworkMonitor::FlagLan;
        ++polls;
        return true;
    });
    QThread thread;
    QObject::connect(&thread, &QThread::started, monitor, &ZQNetworkMonitor::slot_onThreadStart,
                     Qt::QueuedConnection);
    QObject::connect(&thread, &QThread::finished, monitor,
                     &ZQNetworkMonitor::slot_onThreadFinished);
    monitor->moveToThread(&thread);
    thread.start(QThread::HighestPriority);
    QUENLOR_WAIT_UNTIL(polls.load() == 1); // now in the wait between polls
    monitor->slot_onThreadFinished();
    thread.quit();
    ASSERT_TRUE(thread.wait(testsupport::kWaitLimitMs)) << "the stop did not wake the loop";
    EXPECT_TRUE(thread.isFinished());
    EXPECT_EQ(polls.load(), 1);
    delete monitor;
}

// The home page's order at quit: stop from the GUI thread, then quit and wait,
// racing the thread's queued start and, with an hour between polls, the
// loop's step from its check of the state into its wait.
TEST(ZQNetworkMonitor, AQuitRacingTheQueuedStartEnds)
{
    for (int round = 0; round < 100; ++round) {
        auto *monitor = new ZQNetworkMonitor;
        monitor->setPollInterval(round % 2 ? 3600 * 1000 : 1);
        QThread thread;
        QObject::connect(&thread, &QThread::started, monitor, &ZQNetworkMonitor::slot_onThreadStart,
                         Qt::QueuedConnection);
        QObject::connect(&thread, &QThread::finished, monitor,
                         &ZQNetworkMonitor::slot_onThreadFinished);
        monitor->moveToThread(&thread);
        thread.start(QThread::HighestPriority);
        monitor->slot_onThreadFinished();
        thread.quit();
        ASSERT_TRUE(thread.wait(testsupport::kWaitLimitMs)) << "round " << round;
        delete monitor;
    }
}

// The home page stops the monitor at quit and again when its thread finishes:
// the second stop finds a run already ended and must leave a later start free
// to run, on the monitor that was stopped before its start as well.
TEST(ZQNetworkMonitor, ASecondStopAfterARunLeavesTheNextStartFree)
{
    for (const bool earlyStop : {false, true}) {
        ZQNetworkMonitor monitor;
        if (earlyStop) {
            monitor.slot_onThreadFinished();
            monitor.slot_onThreadStart(); // uses the early stop up
        } else {
            script(monitor, {true});
            monitor.slot_onThreadStart();
        }
        monitor.slot_onThreadFinished();
        monitor.slot_onThreadFinished();

        QSignalSpy spy(&monitor, &ZQNetworkMonitor::signal_networkStatusChange);
        script(monitor, {false, true});
        monitor.slot_onThreadStart();
        EXPECT_EQ(reported(spy), (QList<bool>{false, true})) << "early stop: " << earlyStop;
    }
}
