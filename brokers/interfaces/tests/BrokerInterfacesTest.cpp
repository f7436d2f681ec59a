#include "brokers/RAppProcessCounters.h"
#include "brokers/RBrokerSetting.h"
#include "brokers/RCameraFactory.h"
#include "brokers/RDataBaseFactory.h"
#include "brokers/RProcessorCounters.h"
#include "brokers/RSysInfoBrokerFactory.h"
#include "brokers/RTimerFactory.h"
#include "brokers/RWebSocketFactory.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// A factory that forgets an operation does not compile: every operation of
// every factory interface is pure.
static_assert(std::is_abstract<Zq::RTimerFactory>::value, "timer factory operations are pure");
static_assert(std::is_abstract<Zq::RWebSocketFactory>::value,
              "websocket factory operations are pure");
static_assert(std::is_abstract<Zq::RDataBaseFactory>::value,
              "database factory operations are pure");
static_assert(std::is_abstract<Zq::RCameraFactory>::value, "camera factory operations are pure");
static_assert(std::is_abstract<Zq::RSysInfoBrokerFactory>::value,
              "system information factory operations are pure");

// The least concrete factory of each interface; each records which
// operation reached it, so a call through the interface is seen to arrive.
struct Calls
{
    std::vector<std::string> names;
};

struct TimerFactory final : Zq::RTimerFactory
{
    explicit TimerFactory(Calls &c)
        : calls(c)
    {}
    Zq::RTimerBroker *createTimer() override
    {
        return calls.names.push_back("createTimer"), nullptr;
    }
    bool destroyTimer(Zq::RTimerBroker *) override
    {
        return calls.names.push_back("destroyTimer"), true;
    }
    Calls &calls;
};

struct WebSocketFactory final : Zq::RWebSocketFactory
{
    explicit WebSocketFactory(Calls &c)
        : calls(c)
    {}
    Zq::RWebSocketBroker *createWebSocket(const std::string &, int, int) override
    {
        return calls.names.push_back("createWebSocket"), nullptr;
    }
    bool destroyWebSocket(Zq::RWebSocketBroker *) override
    {
        return calls.names.push_back("destroyWebSocket"), true;
    }
    Zq::RWebsocketServerBroker *createWebSocketServer(const std::string &, int) override
    {
        return calls.names.push_back("createWebSocketServer"), nullptr;
    }
    bool destroyWebSocketServer(Zq::RWebsocketServerBroker *) override
    {
        return calls.names.push_back("destroyWebSocketServer"), true;
    }
    Calls &calls;
};

struct DataBaseFactory final : Zq::RDataBaseFactory
{
    explicit DataBaseFactory(Calls &c)
        : calls(c)
    {}
    Zq::RDbBroker *createDataBase(const std::string &, const std::string &) override
    {
        return calls.names.push_back("createDataBase"), nullptr;
    }
    void destroyDataBase(Zq::RDbBroker *) override { calls.names.push_back("destroyDataBase"); }
    Calls &calls;
};

struct CameraFactory final : Zq::RCameraFactory
{
    explicit CameraFactory(Calls &c)
        : calls(c)
    {}
    Zq::RCameraBroker *createCamera(const std::string &, int) override
    {
        return calls.names.push_back("createCamera"), nullptr;
    }
    bool destroyCamera(Zq::RCameraBroker *) override
    {
        return calls.names.push_back("destroyCamera"), true;
    }
    Zq::RCameraInfoBroker *cameraInfo() override
    {
        return calls.names.push_back("cameraInfo"), nullptr;
    }
    bool destroyCameraInfo(Zq::RCameraInfoBroker *) override
    {
        return calls.names.push_back("destroyCameraInfo"), true;
    }
    Calls &calls;
};

struct SysInfoFactory final : Zq::RSysInfoBrokerFactory
{
    explicit SysInfoFactory(Calls &c)
        : calls(c)
    {}
    Zq::RSysInfoBroker *createSysInfo(const std::string &) override
    {
        return calls.names.push_back("createSysInfo"), nullptr;
    }
    bool destroySysInfo(Zq::RSysInfoBroker *) override
    {
        return calls.names.push_back("destroySysInfo"), true;
    }
    Zq::RProcessorInfoBroker *createProcessorInfo() override
    {
        return calls.names.push_back("createProcessorInfo"), nullptr;
    }
    bool destroyProcessorInfo(Zq::RProcessorInfoBroker *) override
    {
        return calls.names.push_back("destroyProcessorInfo"), true;
    }
    Zq::RAppProcessInfoBroker *createAppProcessInfo() override
    {
        return calls.names.push_back("createAppProcessInfo"), nullptr;
    }
    bool destroyAppProcessInfo(Zq::RAppProcessInfoBroker *) override
    {
        return calls.names.push_back("destroyAppProcessInfo"), true;
    }
    Calls &calls;
};

template <class Interface> Interface *lookUp(const Zq::RBrokerSetting &setting)
{
    return dynamic_cast<Interface *>(setting.getBroker(Interface::getClassNameStatic()));
}

} // namespace

// A business library holds only the setting and the interface names: each
// concrete factory is found under its interface's key, as that interface,
// and its operations are reached through the interface's table.
TEST(BrokerInterfaces, ConcreteFactoriesAreFoundByTheirInterfaceKey)
{
    Calls calls;
    TimerFactory timers(calls);
    WebSocketFactory sockets(calls);
    DataBaseFactory databases(calls);
    CameraFactory cameras(calls);
    SysInfoFactory sysInfo(calls);
    Zq::RBrokerSetting setting;
    for (Zq::RBroker *b :
         std::initializer_list<Zq::RBroker *>{&timers, &sockets, &databases, &cameras, &sysInfo})
        setting.appendBroker(b);

    Zq::RTimerFactory *t = lookUp<Zq::RTimerFactory>(setting);
    Zq::RWebSocketFactory *w = lookUp<Zq::RWebSocketFactory>(setting);
    Zq::RDataBaseFactory *d = lookUp<Zq::RDataBaseFactory>(setting);
    Zq::RCameraFactory *c = lookUp<Zq::RCameraFactory>(setting);
    Zq::RSysInfoBrokerFactory *s = lookUp<Zq::RSysInfoBrokerFactory>(setting);
    ASSERT_EQ(t, &timers);
    ASSERT_EQ(w, &sockets);
    ASSERT_EQ(d, &databases);
    ASSERT_EQ(c, &cameras);
    ASSERT_EQ(s, &sysInfo);
    // The concrete classes install no identity of their own.
    EXPECT_STREQ(sockets.getClassName(), "RWebSocketFactory");
    EXPECT_STREQ(sysInfo.getClassName(), "RSysInfoBrokerFactory");

    t->createTimer();
    t->destroyTimer(nullptr);
    w->createWebSocket("", -1, Zq::RWebSocketFactory::TransportSecure);
    w->destroyWebSocket(nullptr);
    w->createWebSocketServer("name", 0);
    w->destroyWebSocketServer(nullptr);
    d->createDataBase("QSQLITE", "c");
    d->destroyDataBase(nullptr);
    c->createCamera("cam", 0);
    c->destroyCamera(nullptr);
    c->cameraInfo();
    c->destroyCameraInfo(nullptr);
    s->createSysInfo("_Total");
    s->destroySysInfo(nullptr);
    s->createProcessorInfo();
    s->destroyProcessorInfo(nullptr);
    s->createAppProcessInfo();
    s->destroyAppProcessInfo(nullptr);
    EXPECT_EQ(calls.names,
              (std::vector<std::string>{
                  "createTimer", "destroyTimer", "createWebSocket", "destroyWebSocket",
                  "createWebSocketServer", "destroyWebSocketServer", "createDataBase",
                  "destroyDataBase", "createCamera", "destroyCamera", "cameraInfo",
                  "destroyCameraInfo", "createSysInfo", "destroySysInfo", "createProcessorInfo",
                  "destroyProcessorInfo", "createAppProcessInfo", "destroyAppProcessInfo"}));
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
