// The audio-device wrapper without an engine answers "nothing attached" for
// every operation; over the engine of the media stand-in it lists, chooses
// and tests the stand-in's microphones and speakers in their order.

#include "platform/mediasdk/EmvarinAudioControl.h"
#include "rtcbusiness/meeting/room/IZQAudioDeviceManager.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcbusiness/meeting/room/ZQSdkUnderline.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

namespace {

using Names = std::list<std::string>;

// Calls a default-constructed wrapper first, then the one ZQSdk hands out once initEngine has
// succeeded, and compares return codes with the state the emvarin helpers report. The fixture
// lists the devices before the engine is made and releases ZQSdk before it clears them. The device
// lists and the ZQSdk instance live outside the fixture, so what one test leaves behind would
// reach the next.
TEST(AudioDeviceWrapper, WithoutAnEngineEveryOperationAnswersNothingAttached)
{
    ZQ::IZQAudioDeviceManager none;
    struct Case
    {
        const char *name;
        // The lambdas capture by reference and run only in the loop below, so the lists and the
        // level must be declared before the table. Boolean answers are cast to int to fit this one
        // signature.
        std::function<int()> call;
        int expected;
    };
    std::list<VimoroRtc::ZQAudioDevInfo> devices;
    // Starts with one entry so that a failed listing that cleared the list would show, as would
    // one that appended to it.
    Names names{"kept"};
    int level = 7;
    // Failure is -1 except for the two volume getters and the two isDefault questions, which give
    // 0. A 0 from a getter therefore does not prove that an engine is attached.
    const Case cases[] = {
        {"getRecordDevList", [&] { return none.getRecordDevList(devices); }, -1},
        {"getRecordDevNames", [&] { return none.getRecordDevNames(names); }, -1},
        {"getPlayoutDevList", [&] { return none.getPlayoutDevList(devices); }, -1},
        {"getPlayoutDevNames", [&] { return none.getPlayoutDevNames(names); }, -1},
        {"setPlayoutDevice", [&] { return none.setPlayoutDevice("x"); }, -1},
        {"setPlayoutVolume", [&] { return none.setPlayoutVolume(10); }, -1},
        {"getPlayoutVolume", [&] { return none.getPlayoutVolume(); }, 0},
        {"startPlayoutTest", [&] { return none.startPlayoutTest(std::string()); }, -1},
        {"stopPlayoutTest", [&] { return none.stopPlayoutTest(); }, -1},
        {"setRecordDevice", [&] { return none.setRecordDevice("x"); }, -1},
        {"setRecordVolume", [&] { return none.setRecordVolume(10); }, -1},
        {"getRecordVolume", [&] { return none.getRecordVolume(); }, 0},
        {"startRecordTest", [&] { return none.startRecordTest(""); }, -1},
        {"getTestRecordingLevel", [&] { return none.getTestRecordingLevel(level); }, -1},
        {"stopRecordTest", [&] { return none.stopRecordTest(); }, -1},
        {"reserved(1)", [&] { return none.reserved(1); }, -1},
        {"reserved()", [&] { return none.reserved(); }, -1},
        {"setDefaultRecordDevice", [&] { return none.setDefaultRecordDevice(); }, -1},
        {"isDefaultRecordDevice", [&] { return int(none.isDefaultRecordDevice()); }, 0},
        {"setDefaultPlayoutDevice", [&] { return none.setDefaultPlayoutDevice(); }, -1},
        {"isDefaultPlayoutDevice", [&] { return int(none.isDefaultPlayoutDevice()); }, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.call(), c.expected) << c.name;
    EXPECT_TRUE(devices.empty());
    EXPECT_EQ(names, Names{"kept"}) << "a failed listing leaves the list as it was";
    EXPECT_EQ(none.recordDevice(), "");
    EXPECT_EQ(none.playoutDevice(), "");
}

// The engine the meeting library makes, over the stand-in's devices.
class AudioDeviceWrapperOverEngine : public ::testing::Test
{
protected:
    // A failed ASSERT here makes GoogleTest skip the test body but still run TearDown, so the
    // release and the reset happen either way.
    void SetUp() override
    {
        emvarin::resetAudioDevices();
        emvarin::setAudioDevices(emvarin::kAudioRecord, {"Mic A", "Mic B", "Mic C"});
        emvarin::setAudioDevices(emvarin::kAudioPlayout, {"Speaker A", "Headset"});
        ZQ::ZQSdk::instance();
        ASSERT_EQ(ZQ::ZQSdkUnderline::instance()->initEngine(true, "app"), 0);
        audio = ZQ::ZQSdk::instance()->sdkAudioDeivce();
        ASSERT_NE(audio, nullptr);
    }
    void TearDown() override
    {
        ZQ::ZQSdk::release();
        emvarin::resetAudioDevices();
    }
    // Borrowed from ZQSdk and never deleted here; TearDown releases ZQSdk, so use the pointer only
    // within the test body.
    ZQ::IZQAudioDeviceManager *audio = nullptr;
};

TEST_F(AudioDeviceWrapperOverEngine, NamesComeInTheEnginesOrderForBothKinds)
{
    Names mics{"before"};
    EXPECT_EQ(audio->getRecordDevNames(mics), 0);
    EXPECT_EQ(mics, (Names{"before", "Mic A", "Mic B", "Mic C"})) << "appended, in order";
    Names speakers;
    EXPECT_EQ(audio->getPlayoutDevNames(speakers), 0);
    EXPECT_EQ(speakers, (Names{"Speaker A", "Headset"}));
    std::list<VimoroRtc::ZQAudioDevInfo> list;
    EXPECT_EQ(audio->getPlayoutDevList(list), 0);
    // Must stop the test on a wrong size, since back() on an empty list is undefined.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_STREQ(list.back().name, "Headset");
}

TEST_F(AudioDeviceWrapperOverEngine, ChoicesVolumesAndTestsReachTheDevices)
{
    EXPECT_EQ(audio->setRecordDevice("Mic B"), 0);
    EXPECT_EQ(audio->recordDevice(), "Mic B");
    EXPECT_EQ(emvarin::currentAudioDevice(emvarin::kAudioRecord), "Mic B");
    EXPECT_EQ(audio->setPlayoutDevice("Headset"), 0);
    EXPECT_EQ(audio->playoutDevice(), "Headset");
    EXPECT_NE(audio->setPlayoutDevice("No Such Speaker"), 0);
    EXPECT_EQ(audio->playoutDevice(), "Headset");

    // 120 is read back as 120, so the value is not capped at 100 on the way.
    EXPECT_EQ(audio->setPlayoutVolume(120), 0);
    EXPECT_EQ(audio->getPlayoutVolume(), 120);
    // 0 is also what the getter answers without an engine, so the setter's result is what shows
    // that the volume was taken.
    EXPECT_EQ(audio->setRecordVolume(0), 0);
    EXPECT_EQ(audio->getRecordVolume(), 0) << "a volume of 0 stays 0";
    // Both answers are true with Mic B and Headset chosen, neither of them first in its list, so
    // true does not mean that the first listed device is in use.
    EXPECT_TRUE(audio->isDefaultRecordDevice());
    EXPECT_TRUE(audio->isDefaultPlayoutDevice());
    // The default goes back to the system's device (the first listed).
    EXPECT_EQ(audio->setDefaultRecordDevice(), 0);
    EXPECT_EQ(audio->recordDevice(), "Mic A");

    // An empty name tests the microphone in use.
    EXPECT_EQ(audio->startRecordTest(""), 0);
    EXPECT_TRUE(emvarin::micTestRunning());
    EXPECT_EQ(audio->stopRecordTest(), 0);
    EXPECT_FALSE(emvarin::micTestRunning());
    EXPECT_EQ(audio->startRecordTest("Mic C"), 0);
    EXPECT_EQ(audio->stopRecordTest(), 0);
    // A name longer than the engine holds is cut, never copied past.
    EXPECT_NE(audio->startRecordTest(std::string(4096, 'x')), 0);

    EXPECT_EQ(audio->startPlayoutTest(std::string()), 0);
    EXPECT_TRUE(emvarin::speakerTestRunning());
    EXPECT_EQ(audio->stopPlayoutTest(), 0);
    EXPECT_FALSE(emvarin::speakerTestRunning());
}

TEST_F(AudioDeviceWrapperOverEngine, TheBridgeHandsOutTheWrapper)
{
    // The test installs no port itself, so the set-up must have left one in place. The last check
    // compares addresses: the port has to hand out the very same wrapper, not a second one.
    Zq::RRtc::RRtcEnginePort *bridge = Zq::RRtc::RRtcEnginePort::installed();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->audioDevices(), audio);
}

} // namespace
