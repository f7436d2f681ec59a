#include "brokers/RAppProcessCounters.h"
#include "brokers/RBrokerSetting.h"
#include "brokers/RCameraFactory.h"
#include "brokers/RDataBaseFactory.h"
#include "brokers/RProcessorCounters.h"
#include "brokers/RSysInfoBrokerFactory.h"
#include "brokers/RTimerBroker.h"
#include "brokers/RTimerBrokerCallback.h"
#include "brokers/RTimerFactory.h"
#include "brokers/RWebSocketFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The least timer a business library could be handed: callbacks fire on a manual expiry.
class ManualTimer final : public Zq::RTimerBroker
{
public:
    void addCallback(Zq::RTimerBrokerCallback *c) override
    {
        if (std::find(callbacks.begin(), callbacks.end(), c) == callbacks.end())
            callbacks.push_back(c);
    }
    void removeCallback(Zq::RTimerBrokerCallback *c) override
    {
        callbacks.erase(std::remove(callbacks.begin(), callbacks.end(), c), callbacks.end());
    }
    int r_interval() override { return interval; }
    bool r_isActive() override { return active; }
    bool r_isSingleShot() override { return singleShot; }
    int r_remainingTime() override { return active ? interval : -1; }
    void r_setInterval(int msec) override { interval = msec; }
    void r_setSingleShot(bool s) override { singleShot = s; }
    void r_setTimerType(int t) override { type = t; }
    int r_timerId() override { return active ? 1 : -1; }
    int r_timerType() override { return type; }
    void r_start() override { active = true; }
    void r_start(int msec) override
    {
        interval = msec;
        active = true;
    }
    void r_stop() override { active = false; }
    void expire()
    {
        for (auto *c : callbacks)
            c->r_timeout();
        if (singleShot)
            active = false;
    }

    std::vector<Zq::RTimerBrokerCallback *> callbacks;
    int interval = 0, type = 0;
    bool active = false, singleShot = false;
};

class ManualTimerFactory final : public Zq::RTimerFactory
{
public:
    Zq::RTimerBroker *createTimer() override
    {
        timers.push_back(std::make_unique<ManualTimer>());
        return timers.back().get();
    }
    bool destroyTimer(Zq::RTimerBroker *timer) override
    {
        auto *mine = dynamic_cast<ManualTimer *>(timer);
        if (!mine)
            return false;
        timers.erase(std::remove_if(timers.begin(), timers.end(),
                                    [mine](const auto &t) { return t.get() == mine; }),
                     timers.end());
        return true;
    }
    std::vector<std::unique_ptr<ManualTimer>> timers;
};

struct Counter : Zq::RTimerBrokerCallback
{
    void r_timeout() override { ++count; }
    int count = 0;
};

} // namespace

TEST(BrokerInterfaces, TimerFoundByKeyAndDrivenThroughTheInterface)
{
    ManualTimerFactory factory;
    Zq::RBrokerSetting setting;
    setting.appendBroker(&factory);

    auto *found = dynamic_cast<Zq::RTimerFactory *>(
        setting.getBroker(Zq::RTimerFactory::getClassNameStatic()));
    ASSERT_EQ(found, &factory);
    Zq::RTimerBroker *timer = found->createTimer();
    Counter counter;
    timer->addCallback(&counter);
    timer->addCallback(&counter);
    timer->r_setSingleShot(true);
    timer->r_start(250);
    EXPECT_EQ(timer->r_interval(), 250);
    static_cast<ManualTimer *>(timer)->expire();
    EXPECT_EQ(counter.count, 1);
    EXPECT_FALSE(timer->r_isActive());
    timer->removeCallback(&counter);
    EXPECT_TRUE(found->destroyTimer(timer));
    EXPECT_TRUE(factory.timers.empty());
}

TEST(BrokerInterfaces, BaseFactoriesOfferNothing)
{
    Zq::RTimerFactory timers;
    Zq::RWebSocketFactory sockets;
    Zq::RDataBaseFactory databases;
    Zq::RCameraFactory cameras;
    Zq::RSysInfoBrokerFactory sysInfo;
    EXPECT_EQ(timers.createTimer(), nullptr);
    EXPECT_FALSE(timers.destroyTimer(nullptr));
    EXPECT_EQ(sockets.createWebSocket("", -1, Zq::RWebSocketFactory::TransportSecure), nullptr);
    EXPECT_EQ(sockets.createWebSocketServer("name", 0), nullptr);
    EXPECT_FALSE(sockets.destroyWebSocketServer(nullptr));
    EXPECT_EQ(databases.createDataBase("QSQLITE", "c"), nullptr);
    databases.destroyDataBase(nullptr);
    EXPECT_EQ(cameras.createCamera("cam", 0), nullptr);
    EXPECT_EQ(cameras.cameraInfo(), nullptr);
    EXPECT_TRUE(cameras.destroyCameraInfo(nullptr));
    EXPECT_EQ(sysInfo.createSysInfo("_Total"), nullptr);
    EXPECT_FALSE(sysInfo.destroyProcessorInfo(nullptr));
    EXPECT_FALSE(sysInfo.destroyAppProcessInfo(nullptr));
    // The identities are untouched by the added operations.
    EXPECT_STREQ(sockets.getClassName(), "RWebSocketFactory");
    EXPECT_STREQ(sysInfo.getClassName(), "RSysInfoBrokerFactory");
}

TEST(BrokerInterfaces, CounterRecordsHoldTwentyEightValuesInOrder)
{
    EXPECT_EQ(sizeof(Zq::RProcessorCounters), 28 * sizeof(double));
    EXPECT_EQ(sizeof(Zq::RAppProcessCounters), 28 * sizeof(double));
    EXPECT_STREQ(Zq::RProcessorCounters::counterNames()[0], "% Processor Time");
    EXPECT_STREQ(Zq::RProcessorCounters::counterNames()[27], "Processor State Flags");
    EXPECT_STREQ(Zq::RAppProcessCounters::counterNames()[0], "% Privileged Time");
    EXPECT_STREQ(Zq::RAppProcessCounters::counterNames()[26], "Working Set - Private");
    Zq::RProcessorCounters zero;
    EXPECT_EQ(zero.percentProcessorTime, 0.0);
    EXPECT_EQ(zero.processorStateFlags, 0.0);
}
