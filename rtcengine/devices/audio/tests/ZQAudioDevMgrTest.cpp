// The audio-device manager of a real engine over the in-process media SDK,
// whose device list the tests change through its hooks.

#include "platform/mediasdk/EmvarinAudioControl.h"
#include "platform/mediasdk/EmvarinLoopback.h"
#include "rtcengine/devices/audio/ZQAudioDevMgrImp.h"
#include "rtcengine/managers/ZQEngineImp.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace VimoroRtc;
namespace fs = std::filesystem;

namespace {

// Keeps only the names, in list order, so one expectation can compare content and order with a
// plain vector and a mismatch prints readable names.
std::vector<std::string> names(const std::list<ZQAudioDevInfo> &list)
{
    std::vector<std::string> out;
    for (const auto &d : list)
        out.push_back(d.name);
    return out;
}

// Gives each test its own initialized engine over a known device list. The SDK hooks are free
// functions over process-wide state, so SetUp and TearDown both reset them; otherwise one test's
// devices would reach the next.
class AudioDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The devices must be in place before initialize, because the engine's manager reads and
        // applies them while it starts.
        emvarin::resetAudioDevices();
        emvarin::useLoopbackAudioDevices();
        emvarin::setCallLogEnabled(true);
        // Cleared before the engine exists, not after, so the log still holds the calls initialize
        // makes. EngineManagerStartsFromTheSdkDefaults counts exactly those.
        emvarin::clearCalls();
        // Process id and test name together keep test processes that run at the same time out of
        // each other's directories.
        dir = fs::temp_directory_path() /
              ("zqaudio-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        path = dir.string();
        config.appId = "app";
        config.logPath = path.c_str();
        config.confPath = path.c_str();
        engine = static_cast<ZQEngineImp *>(createZQEngine());
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ(engine->getAudioDeviceMgr(), nullptr) << "no manager before initialize";
        ASSERT_EQ(engine->initialize(&config, &options), 0);
        mgr = static_cast<ZQAudioDevMgrImp *>(engine->getAudioDeviceMgr());
        ASSERT_NE(mgr, nullptr);
        wc = engine->getWorkCenter();
    }
    void TearDown() override
    {
        // The engine goes first, while the SDK state it was started on is still in place. Neither
        // mgr nor wc is released here, as both were obtained from the engine.
        engine->destroy();
        emvarin::resetAudioDevices();
        emvarin::setCallLogEnabled(false);
        // The error_code overload reports a failed removal through ec instead of throwing, so
        // leftover files cannot fail a test.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    size_t callCount(const char *fn) { return emvarin::callsNamed(fn).size(); }

    fs::path dir;
    // The c_str() pointers given to config point into this string, so it is a member and stays
    // unchanged after SetUp.
    std::string path;
    ZentrolConfig config;
    ZentrolInitOptions options;
    ZQEngineImp *engine = nullptr;
    ZQAudioDevMgrImp *mgr = nullptr;
    // Lets tests set the engine status directly and build further managers on the same work
    // centre.
    ShareWorkCenter *wc = nullptr;
};

} // namespace

// The engine's manager took the SDK's devices and applied them.
TEST_F(AudioDeviceTest, EngineManagerStartsFromTheSdkDefaults)
{
    EXPECT_EQ(mgr->currentRecordDevice(), "Loopback Microphone");
    EXPECT_EQ(mgr->currentPlayoutDevice(), "Loopback Speaker");
    EXPECT_EQ(mgr->hasRecordDevice(), 1);
    EXPECT_EQ(mgr->hasPlayoutDevice(), 1);
    EXPECT_EQ(names(mgr->devices(kZQAudioRecordDevice)),
              std::vector<std::string>{"Loopback Microphone"});
    // Exactly one call for each direction: the defaults are applied once during startup, not again
    // when the names are queried.
    auto applied = emvarin::callsNamed("MediaCoreSetAudioCaptureDev");
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].str("name"), "Loopback Microphone");
    EXPECT_EQ(callCount("MediaCoreSetAudioOutputDev"), 1u);
    EXPECT_EQ(mgr->observer(), nullptr);
}

TEST_F(AudioDeviceTest, ListsAppendAndTakeTheDefault)
{
    emvarin::setAudioDevices(emvarin::kAudioRecord, {"Mic A", "Mic B"});
    emvarin::setAudioDefaultDevice(emvarin::kAudioRecord, "Mic B");
    // A new manager is needed because the fixture's one took its names before these hooks ran.
    // "Mic B" is second in the list, so the result shows that the SDK's default decides, not the
    // position.
    ZQAudioDevMgrImp fresh(wc);
    EXPECT_EQ(fresh.currentRecordDevice(), "Mic B");
    // One entry is there beforehand to show that getDevList appends: 1 kept + 2 microphones = 3.
    // The refused type 3 below must leave those three alone.
    std::list<ZQAudioDevInfo> list(1);
    std::strcpy(list.front().name, "kept");
    EXPECT_EQ(fresh.getDevList(list, kZQAudioRecordDevice), 0);
    EXPECT_EQ(names(list), (std::vector<std::string>{"kept", "Mic A", "Mic B"}));
    EXPECT_EQ(fresh.getDevList(list, static_cast<ZQAudioDeviceType>(3)), -1);
    EXPECT_EQ(list.size(), 3u);

    // No microphone at all: no list, but the SDK's default name is kept.
    emvarin::setAudioDevices(emvarin::kAudioRecord, {});
    emvarin::setAudioDefaultDevice(emvarin::kAudioRecord, "System Mic");
    ZQAudioDevMgrImp none(wc);
    std::list<ZQAudioDevInfo> empty;
    EXPECT_EQ(none.getDevList(empty, kZQAudioRecordDevice), -1);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(none.currentRecordDevice(), "System Mic");
}

// Plugging and pulling devices: the name that came or went, and nothing when
// nothing changed.
TEST_F(AudioDeviceTest, RefreshReportsTheChangedDeviceAndNoPhantom)
{
    // Starts non-empty to show that a refresh without any change clears the output name rather
    // than leaving the old text in it.
    std::string name = "stale";
    // The last argument picks the direction: false asks for a device that appeared, true for one
    // that went away.
    mgr->RefreshDevList(name, kZQAudioRecordDevice, false);
    EXPECT_EQ(name, "") << "no new device";
    mgr->RefreshDevList(name, kZQAudioRecordDevice, true);
    EXPECT_EQ(name, "") << "no device gone";

    ASSERT_TRUE(emvarin::addAudioDevice(emvarin::kAudioRecord, "USB Mic"));
    mgr->RefreshDevList(name, kZQAudioRecordDevice, false);
    EXPECT_EQ(name, "USB Mic");
    // The refresh also updates the manager's stored list, which the next refresh is compared with.
    EXPECT_EQ(names(mgr->devices(kZQAudioRecordDevice)),
              (std::vector<std::string>{"Loopback Microphone", "USB Mic"}));

    ASSERT_TRUE(emvarin::addAudioDevice(emvarin::kAudioPlayout, "Headset"));
    mgr->RefreshDevList(name, kZQAudioPlayoutDevice, false);
    EXPECT_EQ(name, "Headset");
    ASSERT_TRUE(emvarin::removeAudioDevice(emvarin::kAudioPlayout, "Loopback Speaker"));
    mgr->RefreshDevList(name, kZQAudioPlayoutDevice, true);
    EXPECT_EQ(name, "Loopback Speaker");
    EXPECT_EQ(emvarin::currentAudioDevice(emvarin::kAudioPlayout), "Headset");

    // Both microphones go before a single refresh, and in the reverse of list order. Only one name
    // can be reported, so this tells "first in the list" from "first removed"; the stored list
    // still loses both.
    ASSERT_TRUE(emvarin::removeAudioDevice(emvarin::kAudioRecord, "USB Mic"));
    ASSERT_TRUE(emvarin::removeAudioDevice(emvarin::kAudioRecord, "Loopback Microphone"));
    mgr->RefreshDevList(name, kZQAudioRecordDevice, true);
    EXPECT_EQ(name, "Loopback Microphone") << "the first one gone, in list order";
    EXPECT_TRUE(mgr->devices(kZQAudioRecordDevice).empty());

    // The result says whether the stored name changed. The first call returns true because the
    // refreshes above left "Loopback Speaker" stored; the second finds "Headset" already there.
    EXPECT_TRUE(mgr->UpdateDefaultDevName(kZQAudioPlayoutDevice, "Headset"));
    EXPECT_FALSE(mgr->UpdateDefaultDevName(kZQAudioPlayoutDevice, "Headset"));
    EXPECT_EQ(mgr->currentPlayoutDevice(), "Headset");
}

// Which SDK call chooses the device in each engine state, and failures that
// come back as failures.
TEST_F(AudioDeviceTest, ChoosingADeviceFollowsTheEngineState)
{
    // One row per engine status with the SDK call expected for each direction. A null also means
    // that the setter returns -1 and the device in use stays as it was.
    struct Case
    {
        int status;
        const char *recordCall; // null: refused without a call
        const char *playoutCall;
    };
    const Case cases[] = {
        {GSTATUS_READY, "MediaCoreSetAudioCaptureDev", "MediaCoreSetAudioOutputDev"},
        {GSTATUS_INCONF, "MediaCoreMulTalkRunningChgAudioRecordDev",
         "MediaCoreMulTalkRunningChgAudioPlayoutDev"},
        {GSTATUS_INCAS, nullptr, "MediaCoreMulTalkRunningChgAudioPlayoutDev"},
        {GSTATUS_IDLE, nullptr, nullptr},
        {GSTATUS_JOINING, nullptr, nullptr},
        {GSTATUS_CALLWAITING, nullptr, nullptr},
    };
    // Every row checks all four calls, so it also proves that the call belonging to another state
    // was not made.
    const char *all[] = {"MediaCoreSetAudioCaptureDev", "MediaCoreSetAudioOutputDev",
                         "MediaCoreMulTalkRunningChgAudioRecordDev",
                         "MediaCoreMulTalkRunningChgAudioPlayoutDev"};
    for (const Case &c : cases) {
        // Adds the status value to any failure message, since all rows share the same
        // expectations.
        SCOPED_TRACE(c.status);
        // The previous row may have left "Mic 2" and "Speaker 2" in use, which would hide a choice
        // that did nothing.
        emvarin::resetAudioDevices(); // "Mic 1" and "Speaker 1" in use
        emvarin::setAudioDevices(emvarin::kAudioRecord, {"Mic 1", "Mic 2"});
        emvarin::setAudioDevices(emvarin::kAudioPlayout, {"Speaker 1", "Speaker 2"});
        wc->SetEngStatus(c.status);
        // Cleared after the setup and the status change, so only the two setters below are
        // counted.
        emvarin::clearCalls();
        EXPECT_EQ(mgr->setRecordDevice("Mic 2"), c.recordCall ? 0 : -1);
        EXPECT_EQ(mgr->setPlayoutDevice("Speaker 2"), c.playoutCall ? 0 : -1);
        for (const char *fn : all) {
            // For GSTATUS_INCAS recordCall is null, so only
            // MediaCoreMulTalkRunningChgAudioPlayoutDev is expected once and the other three not
            // at all.
            bool expected = (c.recordCall && !std::strcmp(fn, c.recordCall)) ||
                            (c.playoutCall && !std::strcmp(fn, c.playoutCall));
            EXPECT_EQ(callCount(fn), expected ? 1u : 0u) << fn;
        }
        EXPECT_EQ(emvarin::currentAudioDevice(emvarin::kAudioRecord),
                  c.recordCall ? "Mic 2" : "Mic 1");
        EXPECT_EQ(emvarin::currentAudioDevice(emvarin::kAudioPlayout),
                  c.playoutCall ? "Speaker 2" : "Speaker 1");
    }
    // The loop ends in GSTATUS_CALLWAITING, which refuses everything. Back in the ready state, the
    // failures below come from the names themselves.
    wc->SetEngStatus(GSTATUS_READY);
    EXPECT_EQ(mgr->setRecordDevice("No Such Mic"), -1) << "the SDK refuses";
    EXPECT_EQ(mgr->setPlayoutDevice("No Such Speaker"), -1);
    EXPECT_EQ(mgr->setRecordDevice(""), -1);
    EXPECT_EQ(mgr->setPlayoutDevice(nullptr), -1);
    // The name stored at startup survives every successful choice in the loop. reapplyRecordDevice
    // uses that name, and the list now holds just "Mic 1" and "Mic 2".
    EXPECT_EQ(mgr->currentRecordDevice(), "Loopback Microphone")
        << "choosing does not change the stored current name";
    EXPECT_EQ(mgr->reapplyRecordDevice(), -1) << "that device is gone from the SDK";
}

TEST_F(AudioDeviceTest, Volumes)
{
    // 255 is the highest level accepted and 256 is refused. The later read still gives 255, so the
    // refused value did not reach the SDK.
    EXPECT_EQ(mgr->setRecordDeviceVolume(255), 0);
    EXPECT_EQ(emvarin::audioVolume(emvarin::kAudioRecord), 255);
    EXPECT_EQ(mgr->setRecordDeviceVolume(256), -1);
    EXPECT_EQ(mgr->setPlayoutDeviceVolume(0), 0);
    int32_t v = -1;
    EXPECT_EQ(mgr->getRecordDeviceVolume(&v), 0);
    EXPECT_EQ(v, 255);
    EXPECT_EQ(mgr->getPlayoutDeviceVolume(&v), 0);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(mgr->getPlayoutDeviceVolume(nullptr), -1);

    // Different SDK error codes, -2 and -5 here, both reach the caller as -1.
    emvarin::forceAudioResult("SetSpeakerLevel", -2);
    emvarin::forceAudioResult("GetMicLevel", -5);
    EXPECT_EQ(mgr->setPlayoutDeviceVolume(10), -1);
    // A marker value that shows a failed read leaves the caller's variable alone.
    v = 77;
    EXPECT_EQ(mgr->getRecordDeviceVolume(&v), -1);
    EXPECT_EQ(v, 77);
}

TEST_F(AudioDeviceTest, CurrentDeviceNamesAreBounded)
{
    // The two sides of the limit: 127 characters and the terminator fit the caller's buffer, 128
    // characters do not and are refused rather than cut.
    const std::string n127(127, 's');
    const std::string n128(128, 'l');
    char buf[ZQ_MAX_DEVICE_ID_LENGTH];
    // Filled with a visible character, so a missing terminator or an untouched buffer shows up.
    std::memset(buf, 'x', sizeof buf);
    ASSERT_EQ(mgr->getRecordDevice(buf), 0);
    EXPECT_STREQ(buf, "Loopback Microphone");

    // The new name is returned without a refresh, so getPlayoutDevice asks the SDK for the device
    // in use instead of answering from the manager's stored name.
    emvarin::setAudioDevices(emvarin::kAudioPlayout, {n127});
    ASSERT_EQ(mgr->getPlayoutDevice(buf), 0);
    EXPECT_EQ(std::string(buf), n127);

    emvarin::setAudioDevices(emvarin::kAudioPlayout, {n128, "Short"});
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(mgr->getPlayoutDevice(buf), -1);
    EXPECT_EQ(buf[0], 'x') << "buffer untouched";
    std::list<ZQAudioDevInfo> list;
    EXPECT_EQ(mgr->getDevList(list, kZQAudioPlayoutDevice), 0);
    EXPECT_EQ(names(list), std::vector<std::string>{"Short"}) << "a name too long is left out";

    emvarin::setAudioDevices(emvarin::kAudioRecord, {});
    // The two failures treat the buffer differently: a name that is too long leaves it as it was,
    // while having no device at all writes an empty string.
    EXPECT_EQ(mgr->getRecordDevice(buf), -1);
    EXPECT_EQ(buf[0], '\0');
    EXPECT_EQ(mgr->getRecordDevice(nullptr), -1);
}

TEST_F(AudioDeviceTest, SpeakerTest)
{
    // Two different levels, so reading the microphone's level for the speaker would be noticed.
    emvarin::setAudioTestLevels(42, 17);
    int32_t level = -1;
    EXPECT_EQ(mgr->getTestPlayoutLevel(&level), -1) << "not started";
    EXPECT_EQ(mgr->stopPlayoutDeviceTest(), -1);
    // The missing device name is what gets refused: the next call also passes a null file and
    // succeeds, with the file reaching the SDK as an empty string.
    EXPECT_EQ(mgr->startPlayoutDeviceTest(nullptr, nullptr), -1);
    EXPECT_EQ(mgr->startPlayoutDeviceTest("Loopback Speaker", nullptr), 0);
    EXPECT_TRUE(emvarin::speakerTestRunning());
    EXPECT_EQ(emvarin::callsNamed("TestSpeakerStart").back().str("file"), "");
    EXPECT_EQ(mgr->startPlayoutDeviceTest("Loopback Speaker", "/tmp/a.wav"), -1)
        << "already running";
    EXPECT_EQ(mgr->getTestPlayoutLevel(&level), 0);
    EXPECT_EQ(level, 42);

    // A failed stop still ends the test on our side.
    emvarin::forceAudioResult("TestSpeakerStop", -3);
    EXPECT_EQ(mgr->stopPlayoutDeviceTest(), -1);
    // The level query and the new start below both depend on the manager's own running state,
    // which the failed stop has cleared.
    EXPECT_EQ(mgr->getTestPlayoutLevel(&level), -1);
    emvarin::clearAudioResults();
    EXPECT_EQ(mgr->startPlayoutDeviceTest("Loopback Speaker", "/tmp/a.wav"), 0);
    EXPECT_EQ(emvarin::callsNamed("TestSpeakerStart").back().str("file"), "/tmp/a.wav");
    EXPECT_EQ(mgr->stopPlayoutDeviceTest(), 0);
    EXPECT_FALSE(emvarin::speakerTestRunning());

    emvarin::forceAudioResult("TestSpeakerStart", -1);
    EXPECT_EQ(mgr->startPlayoutDeviceTest("Loopback Speaker", nullptr), -1);
    EXPECT_EQ(mgr->stopPlayoutDeviceTest(), -1) << "a failed start is not running";
    emvarin::clearAudioResults();

    // Starting the test depends on the engine status as well: idle refuses it and GSTATUS_INCAS
    // allows it, just as for choosing a speaker.
    wc->SetEngStatus(GSTATUS_IDLE);
    EXPECT_EQ(mgr->startPlayoutDeviceTest("Loopback Speaker", nullptr), -1);
    wc->SetEngStatus(GSTATUS_INCAS);
    EXPECT_EQ(mgr->startPlayoutDeviceTest("Loopback Speaker", nullptr), 0);
    EXPECT_EQ(mgr->stopPlayoutDeviceTest(), 0);
}

TEST_F(AudioDeviceTest, MicrophoneTest)
{
    emvarin::setAudioTestLevels(0, 17);
    int32_t level = -1;
    EXPECT_EQ(mgr->stopRecordDeviceTest(), -1);
    EXPECT_EQ(mgr->getTestRecordingLevel(&level), -1);
    EXPECT_EQ(mgr->startRecordDeviceTest(nullptr), -1);
    EXPECT_EQ(mgr->startRecordDeviceTest(""), -1);
    // Null and empty names are refused above; this one is well formed but names no device, and it
    // must not leave a test running either.
    EXPECT_EQ(mgr->startRecordDeviceTest("No Such Mic"), -1);
    EXPECT_FALSE(emvarin::micTestRunning());

    EXPECT_EQ(mgr->startRecordDeviceTest("Loopback Microphone"), 0);
    EXPECT_EQ(mgr->startRecordDeviceTest("Loopback Microphone"), -1);
    EXPECT_EQ(mgr->getTestRecordingLevel(&level), 0);
    EXPECT_EQ(level, 17);
    // While the test runs, the level is obtained through TestMicStart too, so forcing that call to
    // fail makes the query fail.
    emvarin::forceAudioResult("TestMicStart", -1);
    EXPECT_EQ(mgr->getTestRecordingLevel(&level), -1);
    emvarin::clearAudioResults();
    // The stop succeeds, so a failed level query does not end the running test.
    EXPECT_EQ(mgr->stopRecordDeviceTest(), 0);
    EXPECT_EQ(mgr->stopRecordDeviceTest(), -1);

    emvarin::forceAudioResult("TestMicStart", -4);
    EXPECT_EQ(mgr->startRecordDeviceTest("Loopback Microphone"), -1);
    EXPECT_EQ(mgr->getTestRecordingLevel(&level), -1) << "a failed start is not running";
}

// A manager without a work centre refuses everything; the reserved slots
// answer -9 in every state.
TEST(AudioDeviceUninitialisedTest, RefusesEverything)
{
    // Built directly, without the fixture or an engine, because a null work centre is the
    // condition under test.
    ZQAudioDevMgrImp mgr(nullptr);
    std::list<ZQAudioDevInfo> list;
    char buf[ZQ_MAX_DEVICE_ID_LENGTH];
    int32_t v = 0;
    EXPECT_EQ(mgr.getDevList(list, kZQAudioRecordDevice), -1);
    EXPECT_EQ(mgr.setRecordDevice("x"), -1);
    EXPECT_EQ(mgr.setPlayoutDevice("x"), -1);
    EXPECT_EQ(mgr.reapplyRecordDevice(), -1);
    // This is a yes or no answer, so without a work centre it is 0 for "no device" and not the
    // error -1.
    EXPECT_EQ(mgr.hasPlayoutDevice(), 0);
    EXPECT_EQ(mgr.getRecordDevice(buf), -1);
    EXPECT_EQ(mgr.getPlayoutDevice(buf), -1);
    EXPECT_EQ(mgr.setRecordDeviceVolume(1), -1);
    EXPECT_EQ(mgr.getPlayoutDeviceVolume(&v), -1);
    EXPECT_EQ(mgr.startPlayoutDeviceTest("x", nullptr), -1);
    EXPECT_EQ(mgr.startRecordDeviceTest("x"), -1);
    EXPECT_EQ(mgr.reserved15(0), -9);
    EXPECT_EQ(mgr.reserved17(0), -9);
    EXPECT_EQ(mgr.getRecordingLevel(0), -9);
    // Clearing the observer needs no work centre and still succeeds.
    EXPECT_EQ(mgr.setObserver(nullptr), 0);
}
