// The engine's audio-device manager of a real engine over the media SDK
// stand-in and a sound server of the test's own: the lists are the server's,
// a device plugged at run time reaches the observer, the volumes change the
// devices, the microphone test hears the microphone and the speaker test
// plays its file on the speaker.

#include "platform/mediasdk/EmvarinAudioControl.h"
#include "rtcengine/devices/audio/ZQAudioDevMgrImp.h"
#include "rtcengine/managers/ZQEngineImp.h"
#include "rtcengine/workcentre/ShareWorkCenter.h"
#include "testsupport/GtestWait.h"
#include "testsupport/PrivateSoundServer.h"
#include "testsupport/SoundSignals.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <condition_variable>
#include <fstream>
#include <list>
#include <mutex>
#include <string>
#include <vector>

using namespace VimoroRtc;
using testsupport::PrivateSoundServer;

namespace {

std::vector<std::string> names(const std::list<ZQAudioDevInfo> &list)
{
    std::vector<std::string> out;
    for (const auto &d : list)
        out.push_back(d.name);
    return out;
}

// What the manager told its observer, one line a call.
class Observer : public ZQAudioDeviceCallback
{
public:
    void onAudioDeviceStateChanged(const char *name, ZQAudioDeviceType type,
                                   ZQAudioDeviceState state) override
    {
        add("state(" + std::string(name) + "," + std::to_string(type) + "," +
            std::to_string(state) + ")");
    }
    void onAudioDefaultDeviceChanged(const char *name, ZQAudioDeviceType type) override
    {
        add("default(" + std::string(name) + "," + std::to_string(type) + ")");
    }
    void onAudioDeviceVolumeChanged(const char *name, ZQAudioDeviceType type,
                                    int32_t volume) override
    {
        add("volume(" + std::string(name) + "," + std::to_string(type) + "," +
            std::to_string(volume) + ")");
    }
    // Whether a line starting so came.
    bool saw(const std::string &prefix)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return std::any_of(m_lines.begin(), m_lines.end(),
                           [&](const std::string &l) { return l.rfind(prefix, 0) == 0; });
    }
    // Waits until that line came (limit: a hung machine).
    bool waitFor(const std::string &line)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_cond.wait_for(lock, std::chrono::seconds(30), [&] {
            return std::find(m_lines.begin(), m_lines.end(), line) != m_lines.end();
        });
    }

private:
    void add(const std::string &line)
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_lines.push_back(line);
        }
        m_cond.notify_all();
    }
    std::mutex m_lock;
    std::condition_variable m_cond;
    std::vector<std::string> m_lines;
};

// A 16-bit mono WAVE file of a tone.
void writeTone(const std::string &path, double hz, int amplitude, int rate, size_t count)
{
    const auto samples = testsupport::toneSamples(hz, amplitude, count, 0, rate);
    std::ofstream out(path, std::ios::binary);
    const auto put = [&out](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(char((v >> (8 * i)) & 0xff));
    };
    out << "RIFF";
    put(uint32_t(36 + count * 2), 4);
    out << "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(uint32_t(rate), 4);
    put(uint32_t(rate * 2), 4);
    put(2, 2);
    put(16, 2);
    out << "data";
    put(uint32_t(count * 2), 4);
    for (int16_t s : samples)
        put(uint16_t(s), 2);
}

class AudioDeviceSoundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sound.started()) << sound.error();
        emvarin::resetAudioDevices();
        ASSERT_TRUE(dir.isValid());
        path = dir.path().toStdString();
        config.appId = "app";
        config.logPath = path.c_str();
        config.confPath = path.c_str();
        engine = static_cast<ZQEngineImp *>(createZQEngine());
        ASSERT_NE(engine, nullptr);
        ASSERT_EQ(engine->initialize(&config, &options), 0);
        mgr = static_cast<ZQAudioDevMgrImp *>(engine->getAudioDeviceMgr());
        ASSERT_NE(mgr, nullptr);
    }
    void TearDown() override
    {
        if (engine)
            engine->destroy();
        emvarin::resetAudioDevices();
    }
    int recordingLevel()
    {
        int32_t level = -1;
        return mgr->getTestRecordingLevel(&level) == 0 ? level : -1;
    }
    int playoutLevel()
    {
        int32_t level = -1;
        return mgr->getTestPlayoutLevel(&level) == 0 ? level : -1;
    }

    PrivateSoundServer sound;
    QTemporaryDir dir;
    std::string path;
    ZentrolConfig config;
    ZentrolInitOptions options;
    ZQEngineImp *engine = nullptr;
    ZQAudioDevMgrImp *mgr = nullptr;
};

// The tone's amplitude in the last 100 ms.
double lastTone(const std::vector<int16_t> &s, double hz)
{
    return s.size() < 4800 ? 0 : testsupport::toneAmplitude(testsupport::lastSamples(s, 4800), hz);
}

} // namespace

TEST_F(AudioDeviceSoundTest, TheListsAndVolumesAreTheSoundServers)
{
    EXPECT_EQ(names(mgr->devices(kZQAudioRecordDevice)),
              std::vector<std::string>{PrivateSoundServer::kMicrophoneDescription});
    EXPECT_EQ(names(mgr->devices(kZQAudioPlayoutDevice)),
              std::vector<std::string>{PrivateSoundServer::kSpeakerDescription});
    EXPECT_EQ(mgr->currentRecordDevice(), PrivateSoundServer::kMicrophoneDescription);
    EXPECT_EQ(mgr->currentPlayoutDevice(), PrivateSoundServer::kSpeakerDescription);

    // 0..255 on the device's own scale: 128 is half way.
    ASSERT_EQ(mgr->setPlayoutDeviceVolume(128), 0);
    EXPECT_EQ(sound.sinkVolume(PrivateSoundServer::kSpeaker), 50);
    int32_t volume = -1;
    ASSERT_EQ(mgr->getPlayoutDeviceVolume(&volume), 0);
    EXPECT_EQ(volume, 128);
    ASSERT_EQ(mgr->setRecordDeviceVolume(64), 0);
    EXPECT_EQ(sound.sourceVolume(PrivateSoundServer::kMicrophone), 25);
    // Changed on the desktop's mixer: read back as the device has it.
    ASSERT_TRUE(sound.pactl({"set-source-volume", PrivateSoundServer::kMicrophone, "100%"}));
    QUENLOR_WAIT_UNTIL(mgr->getRecordDeviceVolume(&volume) == 0 && volume == 255);

    // A device of the same description is told apart by a number.
    ASSERT_TRUE(sound.addSink("twin", PrivateSoundServer::kSpeakerDescription));
    QUENLOR_WAIT_UNTIL(emvarin::audioDevices(emvarin::kAudioPlayout).size() == 2u);
    EXPECT_EQ(
        emvarin::audioDevices(emvarin::kAudioPlayout),
        (std::vector<std::string>{PrivateSoundServer::kSpeakerDescription,
                                  std::string(PrivateSoundServer::kSpeakerDescription) + " (2)"}));
}

TEST_F(AudioDeviceSoundTest, DevicesPluggedAtRunTimeReachTheObserver)
{
    Observer observer;
    mgr->setObserver(&observer);
    ASSERT_TRUE(sound.addSource("usb_mic", "USB Microphone"));
    ASSERT_TRUE(observer.waitFor("state(USB Microphone,1,0)"));
    EXPECT_EQ(
        names(mgr->devices(kZQAudioRecordDevice)),
        (std::vector<std::string>{PrivateSoundServer::kMicrophoneDescription, "USB Microphone"}));

    // The system default moves to it: the manager's current device follows.
    ASSERT_TRUE(sound.setDefaultSource("usb_mic"));
    ASSERT_TRUE(observer.waitFor("default(USB Microphone,1)"));
    EXPECT_EQ(mgr->currentRecordDevice(), "USB Microphone");

    ASSERT_TRUE(sound.addSink("headset", "Headset"));
    ASSERT_TRUE(observer.waitFor("state(Headset,2,0)"));
    ASSERT_TRUE(sound.removeDevice("usb_mic"));
    ASSERT_TRUE(observer.waitFor("state(USB Microphone,1,1)"));
    ASSERT_TRUE(observer.waitFor(std::string("default(") +
                                 PrivateSoundServer::kMicrophoneDescription + ",1)"));
    EXPECT_EQ(mgr->currentRecordDevice(), PrivateSoundServer::kMicrophoneDescription);
    mgr->setObserver(nullptr);
}

// A volume changed on the desktop's mixer reaches the observer as that
// device's volume (0..255), for the speaker and the microphone in use, and
// as no device change: no device is added, removed or made the default.
TEST_F(AudioDeviceSoundTest, AVolumeChangedElsewhereReachesTheObserverAsAVolume)
{
    Observer observer;
    mgr->setObserver(&observer);
    ASSERT_TRUE(sound.pactl({"set-sink-volume", PrivateSoundServer::kSpeaker, "50%"}));
    ASSERT_TRUE(observer.waitFor(std::string("volume(") + PrivateSoundServer::kSpeakerDescription +
                                 ",2,128)"));
    ASSERT_TRUE(sound.pactl({"set-source-volume", PrivateSoundServer::kMicrophone, "25%"}));
    ASSERT_TRUE(observer.waitFor(std::string("volume(") +
                                 PrivateSoundServer::kMicrophoneDescription + ",1,64)"));
    // A device's volume that is not in use is no one's concern here.
    ASSERT_TRUE(sound.addSink("headset", "Headset"));
    ASSERT_TRUE(observer.waitFor("state(Headset,2,0)"));
    ASSERT_TRUE(sound.pactl({"set-sink-volume", "headset", "30%"}));
    ASSERT_TRUE(sound.pactl({"set-sink-volume", PrivateSoundServer::kSpeaker, "100%"}));
    ASSERT_TRUE(observer.waitFor(std::string("volume(") + PrivateSoundServer::kSpeakerDescription +
                                 ",2,255)"));
    EXPECT_FALSE(observer.saw("volume(Headset"));
    EXPECT_FALSE(observer.saw("default("));
    EXPECT_FALSE(observer.saw(std::string("state(") + PrivateSoundServer::kSpeakerDescription));
    mgr->setObserver(nullptr);
}

TEST_F(AudioDeviceSoundTest, TheMicrophoneTestsLevelFollowsTheMicrophone)
{
    ASSERT_EQ(mgr->startRecordDeviceTest(PrivateSoundServer::kMicrophoneDescription), 0);
    ASSERT_EQ(sound.captureStreams().size(), 1u);
    sound.playTone(1000, 12000);
    QUENLOR_WAIT_UNTIL(recordingLevel() > 11000);
    EXPECT_LE(recordingLevel(), 12100);
    sound.playSilence();
    QUENLOR_WAIT_UNTIL(recordingLevel() == 0);
    // The device's volume is what the test hears at.
    sound.playTone(1000, 12000);
    ASSERT_EQ(mgr->setRecordDeviceVolume(128), 0);
    QUENLOR_WAIT_UNTIL(recordingLevel() > 1200 && recordingLevel() < 1800);
    ASSERT_EQ(mgr->stopRecordDeviceTest(), 0);
    EXPECT_TRUE(sound.captureStreams().empty()) << "the test's stream is closed";
}

TEST_F(AudioDeviceSoundTest, TheSpeakerTestPlaysItsFileAtTheChosenVolume)
{
    const std::string file = path + "/tone.wav";
    // 16 kHz stereo-free file: converted to the speaker's format on the way.
    writeTone(file, 500, 16000, 16000, 16000);
    auto heard = sound.recordSink(PrivateSoundServer::kSpeaker);
    ASSERT_EQ(mgr->setPlayoutDeviceVolume(255), 0);
    ASSERT_EQ(mgr->startPlayoutDeviceTest(PrivateSoundServer::kSpeakerDescription, file.c_str()),
              0);
    ASSERT_TRUE(heard->waitFor([](const std::vector<int16_t> &s) {
        const double a = lastTone(s, 500);
        return a > 15000 && a < 17000;
    }));
    QUENLOR_WAIT_UNTIL(playoutLevel() > 15000);

    // Half way on the device's scale is an eighth of the amplitude.
    ASSERT_EQ(mgr->setPlayoutDeviceVolume(128), 0);
    ASSERT_TRUE(heard->waitFor([](const std::vector<int16_t> &s) {
        const double a = lastTone(s, 500);
        return a > 1700 && a < 2300;
    }));
    QUENLOR_WAIT_UNTIL(playoutLevel() > 1700 && playoutLevel() < 2300);

    ASSERT_EQ(mgr->stopPlayoutDeviceTest(), 0);
    EXPECT_TRUE(sound.playbackStreams().empty());
    EXPECT_EQ(playoutLevel(), -1) << "no test runs";
    // A file that is not there gives no test.
    EXPECT_EQ(mgr->startPlayoutDeviceTest(PrivateSoundServer::kSpeakerDescription,
                                          (path + "/missing.wav").c_str()),
              -1);
    EXPECT_FALSE(emvarin::speakerTestRunning());
}

TEST(AudioDeviceNoSoundTest, AMachineWithoutSoundDevicesGetsEmptyListsAndRefusedTests)
{
    setenv("PULSE_SERVER", "unix:/nonexistent/quenlor-no-sound.sock", 1);
    emvarin::resetAudioDevices();
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString();
    ZentrolConfig config;
    ZentrolInitOptions options;
    config.appId = "app";
    config.logPath = path.c_str();
    config.confPath = path.c_str();
    auto *engine = static_cast<ZQEngineImp *>(createZQEngine());
    ASSERT_EQ(engine->initialize(&config, &options), 0);
    auto *mgr = static_cast<ZQAudioDevMgrImp *>(engine->getAudioDeviceMgr());
    std::list<ZQAudioDevInfo> list;
    EXPECT_EQ(mgr->getDevList(list, kZQAudioRecordDevice), -1);
    EXPECT_EQ(mgr->getDevList(list, kZQAudioPlayoutDevice), -1);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(mgr->hasRecordDevice(), 0);
    EXPECT_EQ(mgr->hasPlayoutDevice(), 0);
    char name[ZQ_MAX_DEVICE_ID_LENGTH];
    EXPECT_EQ(mgr->getPlayoutDevice(name), -1);
    EXPECT_EQ(mgr->startRecordDeviceTest("Test Microphone"), -1);
    EXPECT_EQ(mgr->startPlayoutDeviceTest("Test Speaker", "/nonexistent.wav"), -1);
    int32_t volume = 0;
    EXPECT_EQ(mgr->getPlayoutDeviceVolume(&volume), -1);
    EXPECT_EQ(mgr->setRecordDeviceVolume(100), -1);
    engine->destroy();
    unsetenv("PULSE_SERVER");
}
