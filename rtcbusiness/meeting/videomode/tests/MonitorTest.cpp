// The quality monitor: its sliding mean, the order of its strategies, each
// strategy's step, the decisions of a cycle on scripted loads, and its thread
// paced by a manual clock.

#include "brokers/RBrokerSetting.h"
#include "brokers/RSysInfoBroker.h"
#include "brokers/RSysInfoBrokerFactory.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RConfigDictionary.h"
#include "platform/corelib/RManualClock.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/meeting/videomode/RMonitorConfigKeys.h"
#include "rtcbusiness/meeting/videomode/RMonitorThread.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Zq::RRtc;
namespace K = Zq::RRtc::RMonitorKeys;
namespace DD = Zq::Cadrimo::Config::DD;
using Flag = RRtcMonitorStragegy::eFlag;

namespace {

using Props = std::map<std::string, std::string>;

slothjson::RAppConfigModule_t moduleOf(const std::string &name, const Props &props)
{
    slothjson::RAppConfigModule_t m;
    m.name = name;
    for (const auto &[k, v] : props)
        m.options.options[k] = v;
    return m;
}

// The monitor's configuration as the application configuration holds it.
struct MonitorConfig
{
    Props monitor;
    Props threshold;
    Props fps;
    Props encode;
    Props receive;

    void applyTo(RRazUvodaCache &cache) const
    {
        slothjson::RAppConfigModule_t m = moduleOf(K::kModule, monitor);
        m.child[K::kThresholdModule] = moduleOf(K::kThresholdModule, threshold);
        slothjson::RAppConfigModule_t strategies = moduleOf(K::kStrategyModule, {});
        strategies.child[K::kVideoInputFpsModule] = moduleOf(K::kVideoInputFpsModule, fps);
        strategies.child[K::kEncodeLayerModule] = moduleOf(K::kEncodeLayerModule, encode);
        strategies.child[K::kReceiveModule] = moduleOf(K::kReceiveModule, receive);
        m.child[K::kStrategyModule] = strategies;
        slothjson::RAppConfigGroups_t groups;
        groups.groups[DD::RTC::group_name()].modules[K::kModule] = m;
        cache.appConfigTable()->setAppXmlConfig(
            {{DD::RConfigDictionary::rtcConfigGroupName(), groups}});
    }
};

// The machine's load as the test scripts it.
class ScriptedSysInfo : public Zq::RSysInfoBroker
{
public:
    std::string r_buildAbi() override { return {}; }
    std::string r_buildCpuArchitecture() override { return {}; }
    std::string r_currentCpuArchitecture() override { return {}; }
    std::string r_kernelType() override { return {}; }
    std::string r_kernelVersion() override { return {}; }
    int r_macVersion() override { return 0; }
    std::string r_machineHostName() override { return {}; }
    std::string r_prettyProductName() override { return {}; }
    std::string r_productType() override { return {}; }
    std::string r_productVersion() override { return {}; }
    int r_windowsVersion() override { return 0; }
    bool r_processorAndAppLoadInfo(Zq::RProcessorCounters &processor,
                                   Zq::RAppProcessCounters &process) override
    {
        Zq::RMutexLocker hold(m_lock);
        processor.percentProcessorUtility = m_cpu;
        process.percentProcessorTime = m_app;
        return true;
    }
    void set(double cpu, double app)
    {
        Zq::RMutexLocker hold(m_lock);
        m_cpu = cpu;
        m_app = app;
    }

private:
    Zq::RMutex m_lock;
    double m_cpu ZQ_GUARDED_BY(m_lock) = 0;
    double m_app ZQ_GUARDED_BY(m_lock) = 0;
};

class ScriptedSysInfoFactory : public Zq::RSysInfoBrokerFactory
{
public:
    Zq::RSysInfoBroker *createSysInfo(const std::string &instance) override
    {
        instances.push_back(instance);
        return &info;
    }
    bool destroySysInfo(Zq::RSysInfoBroker *) override
    {
        ++destroyed;
        return true;
    }
    Zq::RProcessorInfoBroker *createProcessorInfo() override { return nullptr; }
    bool destroyProcessorInfo(Zq::RProcessorInfoBroker *) override { return false; }
    Zq::RAppProcessInfoBroker *createAppProcessInfo() override { return nullptr; }
    bool destroyAppProcessInfo(Zq::RAppProcessInfoBroker *) override { return false; }

    ScriptedSysInfo info;
    std::vector<std::string> instances;
    int destroyed = 0;
};

// The local video path: the rate let through follows the target, as the
// decimator's does.
class ScriptedRates : public RMonitorFrameRates
{
public:
    unsigned inputFrameRate() override { return input; }
    unsigned decimatedFrameRate() override { return decimated; }
    int setTargetFrameRate(unsigned rate) override
    {
        targets.push_back(rate);
        decimated = rate < input ? rate : input;
        return 0;
    }
    unsigned input = 30;
    unsigned decimated = 30;
    std::vector<unsigned> targets;
};

class ScriptedLayers : public RMonitorEncodeLayers
{
public:
    int requestEncodeLayer(const REncodeLayerRequest &request) override
    {
        directions.push_back(request.direction);
        EXPECT_TRUE(request.enable);
        EXPECT_EQ(request.count, 20);
        return result;
    }
    int result = 1;
    std::vector<int> directions;
};

// A strategy of the context tests: fixed priority, effective as told, and
// it reports its destruction.
class ProbeStragegy : public RRtcMonitorStragegyImpl
{
public:
    ProbeStragegy(const std::string &name, std::uint32_t priority, bool effective,
                  std::vector<std::string> *gone = nullptr)
        : m_effective(effective)
        , m_gone(gone)
    {
        setName(name);
        setPriority(priority);
    }
    ~ProbeStragegy() override
    {
        if (m_gone)
            m_gone->push_back(name());
    }
    bool isEffectivety(eFlag) override { return m_effective; }

private:
    bool m_effective;
    std::vector<std::string> *m_gone;
};

void selectLevel(RRazUvodaCache &cache, int level)
{
    RRazUvodaSelectBean bean;
    VimoroRtc::RequestVideoParam param;
    param.video_type = level;
    bean.setVideoParam(param);
    cache.vTable()->see(RTermSrcId(2, 0), bean);
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class MonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/monitor-XXXXXX";
        m_appDir = mkdtemp(pattern);
        setenv(Zq::RApp::appDirEnvName(), m_appDir.c_str(), 1);
        Zq::RBrokerSetting setting;
        setting.appendBroker(&factory);
        ctrl.setSetting(setting);
        cache.updateConfActivity(2);
    }
    void TearDown() override
    {
        unsetenv(Zq::RApp::appDirEnvName());
        std::filesystem::remove_all(m_appDir);
    }
    // 1000 ms cycles; overload at 80 % processor or 50 % application load
    // held over 5000 ms, underload below 20 % and 10 % held over 3000 ms.
    static MonitorConfig standard()
    {
        MonitorConfig c;
        c.monitor = {{K::kEnabled, "true"}};
        c.threshold = {{K::kDuration, "1000"},    {K::kMaxCpuload, "80"}, {K::kMaxAppload, "50"},
                       {K::kMaxDuration, "5000"}, {K::kMinCpuload, "20"}, {K::kMinAppload, "10"},
                       {K::kMinDuration, "3000"}};
        c.fps = {{K::kPri, "1"}, {K::kLadderFps, "15,5,25,10"}};
        c.encode = {{K::kPri, "2"}};
        c.receive = {{K::kPri, "3"}, {K::kLadderLevel, "10,4,8,6"}};
        return c;
    }
    std::unique_ptr<RMonitorThread> make(const MonitorConfig &config)
    {
        config.applyTo(cache);
        return std::make_unique<RMonitorThread>(&ctrl, clock, &rates, &layers);
    }

    std::string m_appDir;
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    ScriptedSysInfoFactory factory;
    ScriptedRates rates;
    ScriptedLayers layers;
    Zq::RManualClock clock;
};

} // namespace

// The mean over the averaging window, as running sums: a window of 5000 ms
// at 1000 ms cycles settles at 6 samples, one leaving per cycle; without a
// cycle length, or with a window longer than can be kept, it stops growing
// at its cap.
TEST(MonitorAverage, TheWindowSettlesAndIsCapped)
{
    RMonitorDataCollection collector;
    RRtcMonitorThresholdRange range;
    range.setDuration(1000);
    RRtcMonitorThreshold max;
    max.duration = 5000;
    range.setMaxValue(max);
    collector.setRange(range);
    for (int i = 1; i <= 10; ++i) {
        RRtcMonitorThreshold sample;
        sample.setCpuload(10.0 * i);
        sample.setAppload(i);
        collector.update_data(sample);
    }
    EXPECT_EQ(collector.size(), 6u);
    // The last six: 50 ... 100.
    EXPECT_NEAR(collector.average().cpuload(), 75.0, 1e-9);
    EXPECT_NEAR(collector.average().appload(), 7.5, 1e-9);
    EXPECT_EQ(collector.average().duration, 1000u);

    struct Case
    {
        std::uint32_t cycle;
        std::uint32_t window;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0xffffffffu}}) {
        RMonitorDataCollection unbounded;
        RRtcMonitorThresholdRange r;
        r.setDuration(c.cycle);
        RRtcMonitorThreshold m;
        m.duration = c.window;
        r.setMaxValue(m);
        unbounded.setRange(r);
        RRtcMonitorThreshold sample;
        sample.setCpuload(40);
        for (std::size_t i = 0; i < RMonitorAverage::kMaxSamples + 100; ++i)
            unbounded.update_data(sample);
        EXPECT_EQ(unbounded.size(), RMonitorAverage::kMaxSamples) << c.cycle;
        EXPECT_NEAR(unbounded.average().cpuload(), 40.0, 1e-6) << c.cycle;
    }
}

// First and next strategy by priority and direction, effective ones only
// for next; equal priorities never lead from one to the other; the context
// deletes its strategies last first, through the interface.
TEST(MonitorContext, OrderByPriorityAndDirection)
{
    std::vector<std::string> gone;
    {
        RRtcMonitorContext context;
        EXPECT_EQ(context.firstStragegy(RRtcMonitorStragegy::eReduce), nullptr);
        EXPECT_EQ(context.nextStragegy(nullptr, RRtcMonitorStragegy::eReduce), nullptr);
        context.push_back(std::make_unique<ProbeStragegy>("c3", 3, true, &gone));
        context.push_back(std::make_unique<ProbeStragegy>("a1", 1, true, &gone));
        context.push_back(std::make_unique<ProbeStragegy>("b2", 2, false, &gone));
        context.push_back(std::make_unique<ProbeStragegy>("d3", 3, true, &gone));
        const auto nameOf = [](RRtcMonitorStragegy *s) { return s ? s->name() : std::string("-"); };
        const auto reduce = RRtcMonitorStragegy::eReduce;
        const auto increase = RRtcMonitorStragegy::eIncrease;
        EXPECT_EQ(nameOf(context.firstStragegy(reduce)), "a1");
        EXPECT_EQ(nameOf(context.firstStragegy(increase)), "d3");
        EXPECT_EQ(nameOf(context.firstStragegy(static_cast<Flag>(7))), "-");
        RRtcMonitorStragegy *a1 = context.firstStragegy(reduce);
        RRtcMonitorStragegy *c3 = context.nextStragegy(a1, reduce);
        // b2 is not effective; c3 sorts before d3.
        EXPECT_EQ(nameOf(c3), "c3");
        EXPECT_EQ(nameOf(context.nextStragegy(c3, reduce)), "-");
        EXPECT_EQ(nameOf(context.nextStragegy(context.firstStragegy(increase), increase)), "a1");
        EXPECT_EQ(nameOf(context.nextStragegy(c3, increase)), "a1");
        EXPECT_EQ(nameOf(context.nextStragegy(nullptr, increase)), "d3");
        ProbeStragegy stranger("x", 0, true);
        EXPECT_EQ(nameOf(context.nextStragegy(&stranger, reduce)), "-");
        // By priority alone, effective or not.
        EXPECT_EQ(nameOf(context.nextStragegy(1u, reduce)), "b2");
        EXPECT_EQ(nameOf(context.nextStragegy(3u, increase)), "b2");
        EXPECT_EQ(nameOf(context.nextStragegy(3u, reduce)), "-");
        EXPECT_EQ(nameOf(context.nextStragegy(1u, increase)), "-");
    }
    // Sorted a1, b2, c3, d3: deleted from the back.
    EXPECT_EQ(gone, (std::vector<std::string>{"d3", "c3", "b2", "a1"}));
}

// Each strategy's step on its lever, in a meeting.
TEST_F(MonitorTest, EachStrategyTakesOneRungPerStep)
{
    standard().applyTo(cache);
    RVideoInputFpsStragegy fps(&ctrl, &rates);
    EXPECT_EQ(fps.name(), K::kVideoInputFpsModule);
    EXPECT_EQ(fps.priority(), 1u);
    EXPECT_EQ(fps.ladder(), (std::list<std::uint32_t>{5, 10, 15, 25}));
    for (const unsigned expected : {25u, 15u, 10u, 5u}) {
        ASSERT_TRUE(fps.exec(RRtcMonitorStragegy::eReduce)) << expected;
        EXPECT_EQ(fps.value(), static_cast<int>(expected));
        EXPECT_EQ(rates.targets.back(), expected);
    }
    EXPECT_FALSE(fps.exec(RRtcMonitorStragegy::eReduce));
    EXPECT_EQ(fps.value(), 0);
    // All decimation lifted at once.
    rates.decimated = 10;
    ASSERT_TRUE(fps.exec(RRtcMonitorStragegy::eIncrease));
    EXPECT_EQ(rates.targets.back(), 30u);
    EXPECT_FALSE(fps.exec(RRtcMonitorStragegy::eIncrease));
    // No video path: no rates, no step.
    RVideoInputFpsStragegy blind(&ctrl, nullptr);
    EXPECT_FALSE(blind.exec(RRtcMonitorStragegy::eReduce));
    EXPECT_EQ(blind.value(), 0);

    // Taking over the reduce direction lowers the cap twice: one rung below
    // the highest level in use, then one more.
    RReceiveStragegy receive(&ctrl);
    EXPECT_EQ(receive.priority(), 3u);
    cache.setMaxSelectLevel(10);
    selectLevel(cache, 10);
    receive.reset(RRtcMonitorStragegy::eReduce);
    EXPECT_EQ(cache.maxSelectLevel(), 8);
    ASSERT_TRUE(receive.exec(RRtcMonitorStragegy::eReduce));
    EXPECT_EQ(cache.maxSelectLevel(), 6);
    EXPECT_EQ(receive.value(), 6);
    ASSERT_TRUE(receive.exec(RRtcMonitorStragegy::eReduce));
    EXPECT_EQ(cache.maxSelectLevel(), 4);
    EXPECT_FALSE(receive.exec(RRtcMonitorStragegy::eReduce));
    EXPECT_EQ(receive.value(), 0);
    // Up again: above the highest level in use and within the limit.
    cache.setMaxSelectLimit(8);
    selectLevel(cache, 4);
    receive.reset(RRtcMonitorStragegy::eIncrease);
    EXPECT_EQ(cache.maxSelectLevel(), 6);
    ASSERT_TRUE(receive.exec(RRtcMonitorStragegy::eIncrease));
    EXPECT_EQ(cache.maxSelectLevel(), 8);

    // A refused reduce keeps the encode-layer strategy out of reducing until
    // an increase has reached the engine.
    REncodelayerStragegy encode(&ctrl, &layers);
    EXPECT_TRUE(encode.isEffectivety(RRtcMonitorStragegy::eReduce));
    EXPECT_FALSE(encode.exec(RRtcMonitorStragegy::eReduce));
    EXPECT_EQ(encode.value(), 1);
    EXPECT_FALSE(encode.isEffectivety(RRtcMonitorStragegy::eReduce));
    EXPECT_FALSE(encode.exec(RRtcMonitorStragegy::eReduce));
    EXPECT_EQ(encode.value(), 2);
    EXPECT_EQ(layers.directions, (std::vector<int>{0}));
    layers.result = 0;
    ASSERT_TRUE(encode.exec(RRtcMonitorStragegy::eIncrease));
    EXPECT_EQ(encode.value(), 10);
    EXPECT_TRUE(encode.isEffectivety(RRtcMonitorStragegy::eReduce));
    EXPECT_EQ(layers.directions, (std::vector<int>{0, 1}));
    // Outside a meeting none takes part.
    cache.updateConfActivity(0);
    EXPECT_FALSE(encode.isEffectivety(RRtcMonitorStragegy::eIncrease));
    EXPECT_FALSE(fps.isEffectivety(RRtcMonitorStragegy::eIncrease));
    EXPECT_FALSE(receive.isEffectivety(RRtcMonitorStragegy::eIncrease));
}

// The decisions of the cycles on scripted loads: a reduce step after the
// maximum duration is passed (the sixth overload cycle of 1000 ms against
// 5000 ms), the chain of strategies downwards and then upwards, the level
// codes, and nothing outside a meeting.
TEST_F(MonitorTest, CyclesDecideOnTheMeanAndWalkTheChain)
{
    auto monitor = make(standard());
    EXPECT_TRUE(monitor->enabled());
    EXPECT_EQ(monitor->cycleMs(), 1000u);
    cache.setMaxSelectLevel(10);
    selectLevel(cache, 10);

    // Outside a meeting a cycle changes nothing.
    cache.updateConfActivity(0);
    factory.info.set(95, 0);
    EXPECT_EQ(monitor->cycle().level, -1);
    EXPECT_EQ(monitor->windowSize(), 0u);
    EXPECT_EQ(monitor->cycles(), 1u);
    cache.updateConfActivity(2);

    // Overload by the processor alone.
    for (int i = 1; i <= 5; ++i) {
        const auto record = monitor->cycle();
        EXPECT_FALSE(record.reduce) << i;
        EXPECT_EQ(record.level, -1) << i;
    }
    auto record = monitor->cycle();
    EXPECT_TRUE(record.reduce);
    EXPECT_FALSE(record.increase);
    // The frame rate (priority 1) down to 25.
    EXPECT_EQ(record.level, 1 * 30 + 25 + 70);
    EXPECT_NEAR(record.cpuload, 95, 1e-9);
    EXPECT_EQ(monitor->windowSize(), 6u);
    EXPECT_EQ(monitor->currentStragegy(), K::kVideoInputFpsModule);
    EXPECT_EQ(factory.instances, (std::vector<std::string>{"_Total"}));

    // Each further reduce after another full persistence time: 15, 10, 5,
    // then the encode layers are refused and the receive cap goes from 10
    // to 8 (taking over) and 6.
    const auto reduceAgain = [&]() {
        for (int i = 1; i <= 5; ++i)
            EXPECT_FALSE(monitor->cycle().reduce);
        return monitor->cycle();
    };
    EXPECT_EQ(reduceAgain().level, 1 * 30 + 15 + 70);
    EXPECT_EQ(reduceAgain().level, 1 * 30 + 10 + 70);
    EXPECT_EQ(reduceAgain().level, 1 * 30 + 5 + 70);
    record = reduceAgain();
    EXPECT_EQ(record.level, 3 * 30 + 6 + 70);
    EXPECT_EQ(monitor->currentStragegy(), K::kReceiveModule);
    EXPECT_EQ(layers.directions, (std::vector<int>{0}));
    EXPECT_EQ(cache.maxSelectLevel(), 6);
    EXPECT_EQ(reduceAgain().level, 3 * 30 + 4 + 70);
    // Nothing can reduce any more.
    record = reduceAgain();
    EXPECT_TRUE(record.reduce);
    EXPECT_EQ(record.level, 190);
    EXPECT_EQ(monitor->currentStragegy(), "");

    // The application alone at its maximum is overload too, and one cycle
    // at normal load on the way starts the count again. Six cycles of 60 %
    // application load, two idle ones: the mean application load goes 10,
    // 20, ... 60, then 50 and 40 (normal); none of it lasts 5000 ms.
    const auto cyclesUntilReduce = [&](int most) {
        for (int i = 1; i <= most; ++i)
            if (monitor->cycle().reduce)
                return i;
        return 0;
    };
    factory.info.set(10, 60);
    EXPECT_EQ(cyclesUntilReduce(6), 0);
    factory.info.set(0, 0);
    EXPECT_EQ(cyclesUntilReduce(2), 0);
    // Back at 60 %: the mean reaches 50 % on the fifth cycle, and the sixth
    // overload cycle from there reduces: the tenth.
    factory.info.set(10, 60);
    EXPECT_EQ(cyclesUntilReduce(20), 10);
    // The chain starts afresh: the frame rate has no lower rung and the
    // encode layers stay refused, so the receive cap takes over, 8 then 6.
    EXPECT_EQ(monitor->lastCycle().level, 3 * 30 + 6 + 70);

    // Underload needs both loads below their minimums: the processor's
    // alone is not enough.
    factory.info.set(5, 30);
    for (int i = 0; i < 12; ++i) {
        record = monitor->cycle();
        EXPECT_FALSE(record.increase) << i;
        EXPECT_FALSE(record.reduce) << i;
    }
    // Both below their minimums.
    factory.info.set(0, 0);
    selectLevel(cache, 4);
    cache.setMaxSelectLimit(10);
    int cyclesToIncrease = 0;
    do {
        record = monitor->cycle();
        ++cyclesToIncrease;
    } while (!record.increase && cyclesToIncrease < 20);
    ASSERT_TRUE(record.increase);
    EXPECT_FALSE(record.reduce);
    // The mean application load falls below 10 % on the fifth cycle; 4000 ms
    // later, on the eighth, the strategy that acted last goes up one rung.
    EXPECT_EQ(cyclesToIncrease, 8);
    EXPECT_EQ(record.level, 3 * 30 + 8 + 70);
    EXPECT_EQ(cache.maxSelectLevel(), 8);
    EXPECT_EQ(monitor->currentStragegy(), K::kReceiveModule);
}

// Without a system-information factory no sample is taken: the zero mean
// counts as underload, so each time the minimum duration passes an
// increase is tried; with no lever able to move, the code is 190.
TEST_F(MonitorTest, WithoutLoadFiguresTheZeroMeanIsUnderload)
{
    ctrl.setSetting(Zq::RBrokerSetting());
    MonitorConfig config = standard();
    config.fps[K::kLadderFps] = "";
    config.receive[K::kLadderLevel] = "";
    auto monitor = make(config);
    std::vector<int> increases;
    for (int i = 1; i <= 8; ++i) {
        const auto record = monitor->cycle();
        if (record.increase) {
            increases.push_back(i);
            EXPECT_EQ(record.level, 190);
        }
    }
    // 4000 > 3000 on the fourth cycle; the count starts again after it.
    EXPECT_EQ(increases, (std::vector<int>{4, 8}));
    EXPECT_EQ(monitor->windowSize(), 0u);
    // The encode layers were asked once, refused, and not asked again.
    EXPECT_EQ(layers.directions, (std::vector<int>{1}));
}

// The cycle record goes to monitor.txt of the application's log folder when
// asked for; a file that cannot be opened leaves the monitor without one.
TEST_F(MonitorTest, TheCycleRecordReachesTheMonitorFile)
{
    MonitorConfig config = standard();
    config.monitor[K::kOutputFile] = "true";
    {
        // No log folder yet: no file, the cycles go on.
        auto monitor = make(config);
        EXPECT_TRUE(monitor->isOutputFile());
        EXPECT_FALSE(std::filesystem::exists(monitor->filePath()));
        factory.info.set(90, 0);
        EXPECT_EQ(monitor->cycle().level, -1);
    }
    std::filesystem::create_directories(m_appDir + "/logs/app");
    auto monitor = make(config);
    EXPECT_EQ(monitor->filePath(), m_appDir + "/logs/app/monitor.txt");
    factory.info.set(90, 0);
    monitor->cycle();
    monitor->cycle();
    const std::string text = readFile(monitor->filePath());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
    EXPECT_NE(text.find("cpuload:90.00 appload:0.00 reduce:0 increase:0 level:-1"),
              std::string::npos)
        << text;
}

namespace {

// Waits until the monitor's thread has begun its n-th pause.
void waitForPause(Zq::RManualClock &clock, std::size_t n)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (clock.requestedSleeps().size() < n || clock.sleepers() < 1) {
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "pause " << n;
        std::this_thread::yield();
    }
}

} // namespace

// The thread: not enabled, it never starts; enabled, one cycle per cycle
// length of the clock (1000 ms when none is configured); stop cuts the pause
// short and waits for the thread; start runs it again; destruction while it
// runs ends it.
TEST_F(MonitorTest, TheThreadCyclesAtTheConfiguredPaceAndStops)
{
    {
        MonitorConfig off = standard();
        off.monitor[K::kEnabled] = "false";
        auto monitor = make(off);
        EXPECT_EQ(monitor->start(), -1);
        EXPECT_FALSE(monitor->isRunning());
        EXPECT_EQ(monitor->sign(), "rmonitorthread");
    }
    MonitorConfig config = standard();
    config.threshold.erase(K::kDuration);
    auto monitor = make(config);
    EXPECT_EQ(monitor->cycleMs(), RMonitorThread::kDefaultCycleMs);
    factory.info.set(90, 0);
    ASSERT_EQ(monitor->start(), 0);
    EXPECT_TRUE(monitor->isRunning());
    ASSERT_NO_FATAL_FAILURE(waitForPause(clock, 1));
    EXPECT_EQ(monitor->cycles(), 1u);
    EXPECT_EQ(clock.requestedSleeps().back(), 1000);
    for (std::size_t n = 2; n <= 7; ++n) {
        clock.advance(1000);
        ASSERT_NO_FATAL_FAILURE(waitForPause(clock, n));
        EXPECT_EQ(monitor->cycles(), n);
    }
    // The sixth overload cycle reduced.
    EXPECT_EQ(monitor->lastCycle().level, -1);
    EXPECT_EQ(rates.targets, (std::vector<unsigned>{25}));

    // Stopped in the middle of a pause: it returns without the time passing.
    EXPECT_EQ(monitor->stop(), 0);
    EXPECT_FALSE(monitor->isRunning());
    const std::uint64_t stoppedAt = monitor->cycles();
    EXPECT_EQ(clock.sleepers(), 0);
    ASSERT_EQ(monitor->start(), 0);
    ASSERT_NO_FATAL_FAILURE(waitForPause(clock, 8));
    EXPECT_EQ(monitor->cycles(), stoppedAt + 1);
    // Destroyed while pausing.
    monitor.reset();
    EXPECT_EQ(clock.sleepers(), 0);
    EXPECT_EQ(factory.destroyed, 1);
}
