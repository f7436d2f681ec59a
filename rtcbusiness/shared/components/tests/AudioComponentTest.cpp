// The audio component of the facade's path over the engine of the media
// stand-in: the bus topics list, choose, set and test its microphones and
// speakers, the choices are written to the audio module of a configuration
// in a temporary application folder, and plugged devices reach the facade's
// subscribers as notices.

#include "messages/RAudioDeviceInfos_t.h"
#include "messages/RDevState_t.h"
#include "messages/RSingleValue_bool_t.h"
#include "messages/RSingleValue_int_t.h"
#include "messages/RSingleValue_string_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RMutex.h"
#include "platform/mediasdk/EmvarinAudioControl.h"
#include "platform/mediasdk/EmvarinLoopback.h"
#include "rtcbusiness/shared/components/RRtcAudioComponent.h"
#include "rtcbusiness/shared/components/RRtcAudioSettings.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberInterface.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// An unopenable file gives an empty string rather than a failure. Binary mode keeps the bytes as
// they are, so two readings can be compared to show that nothing was written in between.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Text that does not decode is recorded as a failure together with the text itself. The check does
// not end the test, and the value is still returned.
template <typename T> T decoded(const std::string &data)
{
    T value;
    EXPECT_TRUE(slothjson::load_from_string(data, value)) << data;
    return value;
}

// The notices the facade's subscribers would receive, waited for.
class NoticeRecorder : public RMessageSubscriberInterface
{
public:
    explicit NoticeRecorder(std::vector<std::string> endpoints)
        : m_endpoints(endpoints.begin(), endpoints.end())
    {}
    void addSubscriberEndPoint(const std::string &e) override { m_endpoints.insert(e); }
    std::set<std::string> getEndPointList() override { return m_endpoints; }
    bool contains(const std::string &e) override { return m_endpoints.count(e) > 0; }
    void befor(slothjson::RMessage_t *) override {}
    void after(slothjson::RMessage_t *) override {}
    // Stores a copy of the endpoint and data under the lock, in order of arrival, then wakes the
    // waiting test. The copy matters because the response belongs to the caller.
    void customProcess(slothjson::RMessageResponse_t *r) override
    {
        Zq::RMutexLocker hold(m_lock);
        m_notices.push_back({r->header.endpoint, r->data});
        m_changed.notify_all();
    }
    // Waits for the n-th notice of the endpoint; its data, or empty.
    bool waitFor(const std::string &endpoint, std::size_t n, std::string *data = nullptr)
    {
        // The condition variable has to release the lock while it waits, or customProcess could
        // not add the notice being waited for.
        Zq::RUniqueLock lock(m_lock);
        // The predicate is checked before the first sleep too, so a notice that came before the
        // call counts. The 30 seconds only limit a failing run; a passing one goes on as soon as
        // the notice is there.
        const bool ok =
            lock.wait_for(m_changed, std::chrono::seconds(30),
                          [&]() ZQ_NO_THREAD_SAFETY_ANALYSIS { return count(endpoint) >= n; });
        if (ok && data) {
            // Counting starts at 1. With the stored endpoints change, defaultchange, change and n
            // = 2 for change, seen reaches 1 at the first entry and 2 at the third, whose data is
            // copied. After a timeout the caller's text is left as it was.
            std::size_t seen = 0;
            for (const auto &e : m_notices)
                if (e.first == endpoint && ++seen == n)
                    *data = e.second;
        }
        return ok;
    }

private:
    // Called from the wait's predicate, which runs with the lock held. The static analysis cannot
    // follow that through the lambda, so the check is switched off there and the requirement is
    // stated here.
    std::size_t count(const std::string &endpoint) const ZQ_REQUIRES(m_lock)
    {
        std::size_t n = 0;
        for (const auto &e : m_notices)
            n += e.first == endpoint;
        return n;
    }
    std::set<std::string> m_endpoints;
    Zq::RMutex m_lock;
    std::condition_variable m_changed;
    // Entries are never dropped, so the n given to waitFor counts from the recorder's construction
    // and not from the previous wait.
    std::vector<std::pair<std::string, std::string>> m_notices ZQ_GUARDED_BY(m_lock);
};

// A temporary application folder whose audio module holds `stored`, the
// control core over it, and the plug-in manager initialised over the engine.
class AudioComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The engine's device lists live outside the fixture, so they are reset before each test
        // and again in TearDown. They must be in place before start(), where the component takes
        // its first list.
        emvarin::resetAudioDevices();
        emvarin::setAudioDevices(emvarin::kAudioRecord, {"Mic A", "Mic B", "Mic C"});
        emvarin::setAudioDevices(emvarin::kAudioPlayout, {"Speaker A", "Headset"});
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/rtc-audio-XXXXXX";
        m_root = mkdtemp(pattern);
        // Each test works on its own copy of the shipped configuration, which store() and the
        // component may then rewrite freely.
        fs::copy(QUENLOR_SHIPPED_CONFIG, m_root + "/config", fs::copy_options::recursive);
        ::setenv(Zq::RApp::appDirEnvName(), m_root.c_str(), 1);
    }
    void TearDown() override
    {
        // The manager goes first, then the control core it was initialised over, then the engine
        // port if one is installed. The folder is deleted only after them, so nothing in use loses
        // its files.
        RRtcPluginMgr::release();
        m_control.reset();
        if (RRtcEnginePort *bridge = RRtcEnginePort::installed())
            bridge->release();
        ::unsetenv(Zq::RApp::appDirEnvName());
        // With the error code given, a folder that cannot be removed does not throw out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(m_root, ec);
        emvarin::resetAudioDevices();
    }

    std::string audioFile() const { return m_root + "/config/xml/ui/AppUser.xml"; }
    // Writes the audio module's stored values before the start.
    void store(const std::map<std::string, std::string> &values)
    {
        // The whole file is replaced, so its other modules are gone from the test's copy. Names
        // and values go in unescaped and must hold no XML special characters. Call it before
        // start(), which reads the settings.
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ui>\n"
                          "\t<module name=\"RAudio\" type=\"audio\">\n";
        for (const auto &v : values)
            xml += "\t\t<property name=\"" + v.first + "\">" + v.second + "</property>\n";
        xml += "\t</module>\n</ui>\n";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before start() can read it.
        std::ofstream(audioFile(), std::ios::binary | std::ios::trunc) << xml;
    }
    // The ASSERT macros need a function returning void, so the component is handed over through
    // the audio member. Code 100 is the success answer throughout these tests.
    void start()
    {
        m_control = std::make_unique<RRtcControl>();
        slothjson::RMessage_t init = RMessageTool::make_msg(
            RMessageTool::make_davevo_msg_header("v2:razuvoda", 1, 1), R"({"appid":"app"})");
        ASSERT_EQ(RRtcPluginMgr::instance()->InitPluginMgr(&init).result.code, 100u);
        audio = RRtcPluginMgr::instance()->getAudioComponet();
        ASSERT_NE(audio, nullptr);
    }
    // The message is returned by value. The component's methods take a pointer, so callers keep it
    // in a local variable for the length of the call.
    static slothjson::RMessage_t request(const std::string &data)
    {
        return RMessageTool::make_msg(
            RMessageTool::make_davevo_msg_header("v2:razuvoda:devices:audios", 0, 1), data);
    }
    // Here devtype 1 means microphones and 2 speakers. For example, param(2, 1, "Headset") gives
    // devname Headset, volume 0, devtype 2 and operationtype 1. The name is not escaped, so it
    // must hold no quotes or backslashes.
    static std::string param(int devtype, int op, const std::string &name = std::string(),
                             int volume = 0)
    {
        return "{\"devname\":\"" + name + "\",\"volume\":" + std::to_string(volume) +
               ",\"devtype\":" + std::to_string(devtype) +
               ",\"operationtype\":" + std::to_string(op) + "}";
    }
    slothjson::RMessageResponse_t get(int devtype, int op)
    {
        slothjson::RMessage_t m = request(param(devtype, op));
        return audio->get(&m);
    }
    slothjson::RMessageResponse_t update(int devtype, int op, const std::string &name,
                                         int volume = 0)
    {
        slothjson::RMessage_t m = request(param(devtype, op, name, volume));
        return audio->update(&m);
    }
    // Keeps the order of the list, so the comparisons in the tests check the order of the devices
    // as well as their names.
    static std::vector<std::string> names(const slothjson::RAudioDevices_t &d)
    {
        std::vector<std::string> out;
        for (const auto &e : d.audioDevices)
            out.push_back(e.name);
        return out;
    }

    std::string m_root;
    std::unique_ptr<RRtcControl> m_control;
    // Borrowed from the plug-in manager, not owned. start() fetches it again each time, which the
    // test that starts twice relies on.
    RRtcAudioComponent *audio = nullptr;
};

TEST_F(AudioComponentTest, StartListsTheDevicesAndLeavesOutTheUnsupportedOnes)
{
    // The engine's microphone is "Mic A", which is never to be offered: the
    // first remaining one is chosen, and following the system nothing is
    // written.
    store({{"unSupportedInputAudioDevice", "Mic A!@#123098Mic Z"},
           {"currentAudioCaptureDevice", "Mic C"}});
    // Read after store() and before start(), so the later comparison covers exactly what starting
    // up does to the file.
    const std::string before = readFile(audioFile());
    start();
    const slothjson::RAudioDeviceInfos_t t = audio->table();
    // The stored text names two microphones around a separator. Mic A is taken off the list; Mic Z
    // is not among the engine's devices, so it changes nothing.
    EXPECT_EQ(names(t.inputDevices), (std::vector<std::string>{"Mic B", "Mic C"}));
    EXPECT_EQ(t.inputDevices.currentDevice, "Mic B");
    EXPECT_EQ(emvarin::currentAudioDevice(emvarin::kAudioRecord), "Mic B");
    EXPECT_EQ(names(t.outputDevices), (std::vector<std::string>{"Speaker A", "Headset"}));
    EXPECT_EQ(t.outputDevices.currentDevice, "Speaker A");
    // The file still names Mic C while Mic B is in use: a device picked by the program itself does
    // not replace the user's stored choice.
    EXPECT_EQ(readFile(audioFile()), before);
    EXPECT_TRUE(audio->IsHaveAudioDevices());
    EXPECT_TRUE(audio->IsHavePlayAudioDevices());
}

TEST_F(AudioComponentTest, AStoredVolumeOfZeroStaysZero)
{
    store({{"localSaveOutputDeviceLevel", "true"},
           {"audioOutputDeviceLevel", "0"},
           {"audioCaptureDeviceLevel", "0"}});
    start();
    // Zero is a valid volume and must not be taken for a missing setting, which would bring in
    // some default instead.
    EXPECT_EQ(audio->table().volumeLevel, 0);
    EXPECT_EQ(emvarin::audioVolume(emvarin::kAudioPlayout), 0);
    EXPECT_EQ(emvarin::audioVolume(emvarin::kAudioRecord), 0);
}

TEST_F(AudioComponentTest, GetRequestsAsATable)
{
    start();
    // Headset is second in the engine's list, so the answer for the current speaker below shows
    // the choice and not merely the first entry.
    ASSERT_EQ(update(2, 1, "Headset").result.code, 100u);
    struct Case
    {
        std::string data;
        unsigned code;
        std::string des;
    };
    // In a get, operation 0 asks for the list, 1 for the current device and 2 for the volume. An
    // unknown device type (3) and an unknown operation (3) share one error text, while data that
    // is not JSON has its own.
    const Case cases[] = {
        {param(1, 0), 100, "noerror"},
        {param(2, 1), 100, "noerror"},
        {param(1, 2), 100, "noerror"},
        {param(2, 4), 100, "noerror"},
        {param(3, 0), 102, "RAudioReqParam_t devtype or operationError is not support"},
        {param(1, 3), 102, "RAudioReqParam_t devtype or operationError is not support"},
        {"not json", 102, "RAudioReqParam_t decode fail"},
    };
    for (const Case &c : cases) {
        slothjson::RMessage_t m = request(c.data);
        const slothjson::RMessageResponse_t r = audio->get(&m);
        EXPECT_EQ(r.result.code, c.code) << c.data;
        EXPECT_EQ(r.result.des, c.des) << c.data;
    }
    // The table above checks only codes and texts; here the answers' data is decoded, each
    // operation into its own message type.
    EXPECT_EQ(names(decoded<slothjson::RAudioDevices_t>(get(1, 0).data)),
              (std::vector<std::string>{"Mic A", "Mic B", "Mic C"}));
    EXPECT_EQ(decoded<slothjson::RSingleValue_string_t>(get(2, 1).data).value, "Headset");
    EXPECT_TRUE(decoded<slothjson::RSingleValue_bool_t>(get(2, 4).data).value);
    EXPECT_EQ(get(1, 0).header.sign, "RRtcAudioComponent");
    slothjson::RMessage_t gone = request(param(1, 0));
    EXPECT_EQ(audio->remove(&gone).result.code, 103u) << "a device is not removed from here";
    EXPECT_EQ(audio->get(nullptr).result.des, "pMsg is null");
}

TEST_F(AudioComponentTest, AChosenDeviceIsSetListedAndRemembered)
{
    start();
    const std::string before = readFile(audioFile());
    struct Case
    {
        int devtype;
        std::string name;
        unsigned code;
        std::string step; // in the error text
    };
    // An empty name is refused with the same code as an unknown one. The error text tells which
    // step failed, so only that part of it is compared.
    const Case refused[] = {
        {1, "", 106000002, "SetInputDevice"},
        {2, "", 106000002, "SetOutputDevice"},
        {1, "No Such Mic", 106000002, "SetInputDevice"},
        {2, "No Such Speaker", 106000002, "SetOutputDevice"},
    };
    for (const Case &c : refused) {
        const slothjson::RMessageResponse_t r = update(c.devtype, 1, c.name);
        EXPECT_EQ(r.result.code, c.code) << c.name;
        EXPECT_NE(r.result.des.find(c.step), std::string::npos) << r.result.des;
    }
    EXPECT_EQ(readFile(audioFile()), before) << "a refused choice is not remembered";
    EXPECT_EQ(audio->table().inputDevices.currentDevice, "Mic A");

    EXPECT_EQ(update(1, 1, "Mic C").result.code, 100u);
    EXPECT_EQ(update(2, 1, "Headset").result.code, 100u);
    EXPECT_EQ(emvarin::currentAudioDevice(emvarin::kAudioRecord), "Mic C");
    EXPECT_EQ(audio->table().inputDevices.currentDevice, "Mic C");
    EXPECT_EQ(audio->table().outputDevices.currentDevice, "Headset");
    const std::string file = readFile(audioFile());
    // The surrounding angle brackets make the match cover a property's whole value, so a longer
    // text that merely contains the name does not count.
    EXPECT_NE(file.find(">Mic C<"), std::string::npos) << file;
    EXPECT_NE(file.find(">Headset<"), std::string::npos) << file;
    // The settings object in memory has to agree with the file just written.
    EXPECT_EQ(RRtcAudioSettings::instance()->currentAudioCaptureDevice(), "Mic C");
}

TEST_F(AudioComponentTest, VolumesAndDefaults)
{
    start();
    EXPECT_EQ(update(2, 2, "", 90).result.code, 100u);
    EXPECT_EQ(emvarin::audioVolume(emvarin::kAudioPlayout), 90);
    EXPECT_EQ(audio->table().volumeLevel, 90);
    EXPECT_EQ(update(2, 2, "", 90).result.code, 100u) << "the volume it has already is no failure";
    EXPECT_EQ(update(1, 2, "", 0).result.code, 100u);
    EXPECT_EQ(emvarin::audioVolume(emvarin::kAudioRecord), 0);
    // The microphone's volume was set to 0 in between, yet the speaker still answers 90: the two
    // levels are kept apart, and the table's volumeLevel is the speaker's.
    EXPECT_EQ(decoded<slothjson::RSingleValue_int_t>(get(2, 2).data).value, 90);
    EXPECT_EQ(update(2, 2, "", 300).result.code, 104u) << "no volume";
    EXPECT_EQ(audio->table().volumeLevel, 90);
    const std::string file = readFile(audioFile());
    EXPECT_NE(file.find("\"audioOutputDeviceLevel\">90<"), std::string::npos) << file;
    EXPECT_NE(file.find("\"audioCaptureDeviceLevel\">0<"), std::string::npos) << file;
    EXPECT_EQ(update(1, 4, "").result.code, 100u);

    // 40 is a valid volume, so the failure comes from the engine alone. The table must keep 90,
    // which means the new level is taken over only after the engine accepts it.
    emvarin::forceAudioResult("SetSpeakerLevel", -1);
    const slothjson::RMessageResponse_t r = update(2, 2, "", 40);
    EXPECT_NE(r.result.des.find("SetOutputDeviceVolume"), std::string::npos) << r.result.des;
    EXPECT_EQ(audio->table().volumeLevel, 90);
    // The forced result is set outside the fixture, so it is withdrawn here and not left for later
    // tests.
    emvarin::clearAudioResults();
}

TEST_F(AudioComponentTest, TestsRunOnTheDevicesAndSoundsComeFromTheSoundsFolder)
{
    start();
    // A test request carries a file path where the others carry a volume, so param() does not fit.
    // Operation 0 starts a test and 1 stops it.
    auto test = [&](int devtype, int op, const std::string &file) {
        slothjson::RMessage_t m = request("{\"devname\":\"\",\"filepath\":\"" + file +
                                          "\",\"devtype\":" + std::to_string(devtype) +
                                          ",\"operationtype\":" + std::to_string(op) + "}");
        return audio->audioTest(&m);
    };
    EXPECT_EQ(test(1, 0, "").result.code, 100u);
    EXPECT_TRUE(emvarin::micTestRunning());
    slothjson::RMessage_t level = request("{}");
    EXPECT_EQ(audio->getTestRecordingLevel(&level).result.code, 100u);
    EXPECT_EQ(test(1, 1, "").result.code, 100u);
    EXPECT_FALSE(emvarin::micTestRunning());
    const slothjson::RMessageResponse_t bad = test(1, 3, "");
    EXPECT_NE(bad.result.des.find("startRecordDeviceTest"), std::string::npos);
    EXPECT_EQ(bad.header.sign, "RRtcAudioComponent");
    EXPECT_EQ(test(4, 0, "").result.des,
              "RAudioReqParam_t devtype or operationError is not support");

    // Besides the error text, the running flag is checked, to show that playback was never started
    // for a refused path.
    for (const char *path : {"../../etc/passwd", "/etc/passwd", "sub/ring.wav", ".."}) {
        const slothjson::RMessageResponse_t r = test(2, 0, path);
        EXPECT_NE(r.result.des.find("StartOutputDeviceTest"), std::string::npos) << path;
        EXPECT_FALSE(emvarin::speakerTestRunning()) << path;
    }
    // Whole paths: only the settings page's copy of the test sound and the
    // sounds folder's files, however the path is spelt.
    {
        std::ofstream(m_root + "/config/text.wav") << "RIFF";
    }
    fs::create_directories(m_root + "/sounds");
    {
        std::ofstream(m_root + "/sounds/chime.wav") << "RIFF";
    }
    {
        // This file exists right beside the permitted text.wav, so its refusal below comes from
        // the path rule and not from a missing file.
        std::ofstream(m_root + "/config/other.wav") << "RIFF";
    }
    // The second path contains a parent step but still resolves to text.wav, so it is accepted.
    // Each round stops the test again, so the next running check starts from a stopped speaker.
    for (const std::string &path :
         {m_root + "/config/text.wav", m_root + "/config/../config/text.wav",
          m_root + "/sounds/chime.wav"}) {
        EXPECT_EQ(test(2, 0, path).result.code, 100u) << path;
        EXPECT_TRUE(emvarin::speakerTestRunning()) << path;
        EXPECT_EQ(test(2, 1, "").result.code, 100u);
    }
    // The second path begins with the sounds folder but resolves to config/other.wav; comparing
    // only the beginning of the text would let it through. The folder itself is refused with or
    // without the final slash.
    for (const std::string &path :
         {m_root + "/config/other.wav", m_root + "/sounds/../config/other.wav", m_root + "/sounds",
          m_root + "/sounds/", std::string("/etc/passwd")}) {
        EXPECT_NE(test(2, 0, path).result.des.find("StartOutputDeviceTest"), std::string::npos)
            << path;
        EXPECT_FALSE(emvarin::speakerTestRunning()) << path;
    }
    EXPECT_EQ(test(2, 0, "").result.code, 100u) << "without a sound: the microphone is heard";
    EXPECT_TRUE(emvarin::speakerTestRunning());
    EXPECT_EQ(test(2, 1, "").result.code, 100u);
    EXPECT_FALSE(emvarin::speakerTestRunning());
    EXPECT_NE(test(2, 5, "").result.des.find("StartOutputDeviceTest"), std::string::npos);
}

TEST_F(AudioComponentTest, ANoiseModeTheEngineRefusesIsNotReported)
{
    store({{"curentDenoiseMode", "1"}});
    start();
    EXPECT_EQ(audio->getAudioNsStatus(), 1);
    // Outside a meeting the engine refuses every mode.
    EXPECT_FALSE(audio->setAudioNsStatus(2));
    // The status is the mode the engine accepted, not the last one asked for, and the refused mode
    // must not reach the file either.
    EXPECT_EQ(audio->getAudioNsStatus(), 1);
    EXPECT_EQ(readFile(audioFile()).find("\"curentDenoiseMode\">2<"), std::string::npos);
}

TEST_F(AudioComponentTest, PluggedAndPulledMicrophonesReachTheSubscribersAsNotices)
{
    start();
    // Created and registered after start(), so the counts below hold only notices caused by this
    // test's own events.
    NoticeRecorder notices({"v2:razuvoda:devices:audios:id:change",
                            "v2:razuvoda:devices:audios:id:defaultchange",
                            "v2:razuvoda:devices:audios:id:qualitychange"});
    RMessageSubscriberRegistry::instance().addSubscriber(&notices);

    // The engine's list has to hold the microphone before the plug event is injected, since the
    // component's list is compared with it afterwards.
    ASSERT_TRUE(emvarin::addAudioDevice(emvarin::kAudioRecord, "USB Mic"));
    emvarin::injectAudioPlug(5, "USB Mic", "");
    std::string data;
    ASSERT_TRUE(notices.waitFor("v2:razuvoda:devices:audios:id:change", 1, &data));
    slothjson::RDevState_t plugged = decoded<slothjson::RDevState_t>(data);
    EXPECT_EQ(plugged.devname, "USB Mic");
    EXPECT_EQ(plugged.devtype, 1);
    EXPECT_EQ(plugged.state, 0);
    // The stand-in makes the plugged microphone the system's default: it is
    // followed, the device in use being still there.
    ASSERT_TRUE(notices.waitFor("v2:razuvoda:devices:audios:id:defaultchange", 1, &data));
    EXPECT_EQ(decoded<slothjson::RDevState_t>(data).devname, "USB Mic");
    EXPECT_EQ(names(audio->table().inputDevices),
              (std::vector<std::string>{"Mic A", "Mic B", "Mic C", "USB Mic"}));
    EXPECT_EQ(audio->table().inputDevices.currentDevice, "USB Mic");

    // The device in use goes: the first remaining one is taken.
    ASSERT_TRUE(emvarin::removeAudioDevice(emvarin::kAudioRecord, "USB Mic"));
    // The event carries no device name and the engine no longer lists the microphone, yet the
    // notice must name it. The name can only come from what the component knew before.
    emvarin::injectAudioPlug(8, "", "");
    // The second notice is awaited because the one for plugging in is still on record; asking for
    // the first would return at once with the old data.
    ASSERT_TRUE(notices.waitFor("v2:razuvoda:devices:audios:id:change", 2, &data));
    EXPECT_EQ(decoded<slothjson::RDevState_t>(data).devname, "USB Mic");
    EXPECT_EQ(decoded<slothjson::RDevState_t>(data).state, 1);
    EXPECT_EQ(audio->table().inputDevices.currentDevice, "Mic A");
    EXPECT_EQ(emvarin::currentAudioDevice(emvarin::kAudioRecord), "Mic A");

    emvarin::injectAudioQuality(3);
    ASSERT_TRUE(notices.waitFor("v2:razuvoda:devices:audios:id:qualitychange", 1, &data));
    EXPECT_EQ(decoded<slothjson::RSingleValue_int_t>(data).value, 3);
    // The registry was given the address of a local object, so it has to be taken out before the
    // test returns.
    RMessageSubscriberRegistry::instance().removeSubscriber(&notices);
}

// The local terminal's record follows its microphones: the first one
// plugged in starts muted, the last one pulled out leaves no device; a
// meeting started without audio devices stays without.
TEST_F(AudioComponentTest, TheLocalTerminalsRecordFollowsItsMicrophones)
{
    struct Case
    {
        bool startedWithoutAudio;
        int stateAfterPlug; // the terminal record's: 0 none, 2 muted
    };
    // The microphone is plugged in the same way in both rounds. Only the meeting flag differs, and
    // it decides between state 2 and state 0.
    for (const Case c : {Case{false, 2}, Case{true, 0}}) {
        emvarin::resetAudioDevices();
        // Replaces the three microphones from SetUp before start(), so the USB microphone is
        // really the first one to appear.
        emvarin::setAudioDevices(emvarin::kAudioRecord, {});
        start();
        RRtcPluginMgr *mgr = RRtcPluginMgr::instance();
        // The user id matches the suid 1001 of the record appended below, which makes that record
        // the local terminal's.
        mgr->getPublicCache()->setUserId("1001");
        mgr->getPublicCache()->setMeetingIsDisAudioDev(c.startedWithoutAudio);
        slothjson::RTerminalInfo_t own;
        own.suid = 1001;
        own.audiostate = 0;
        mgr->getTermComponet()->appendTermInfo(own);
        NoticeRecorder notices({"v2:razuvoda:devices:audios:id:change"});
        RMessageSubscriberRegistry::instance().addSubscriber(&notices);

        ASSERT_TRUE(emvarin::addAudioDevice(emvarin::kAudioRecord, "USB Mic"));
        emvarin::injectAudioPlug(5, "USB Mic", "");
        ASSERT_TRUE(notices.waitFor("v2:razuvoda:devices:audios:id:change", 1));
        slothjson::RTerminalInfo_t info;
        // The record is read straight after the notice arrives, so the component has to update it
        // before it publishes.
        ASSERT_TRUE(mgr->getTermComponet()->getTermInfo(info, 1001));
        EXPECT_EQ(info.audiostate, c.stateAfterPlug) << c.startedWithoutAudio;
        // The device is listed in both rounds; starting without audio holds back only the state,
        // not the list.
        ASSERT_EQ(info.audioDev.size(), 1u);
        EXPECT_EQ(info.audioDev.front().name, "USB Mic");

        ASSERT_TRUE(emvarin::removeAudioDevice(emvarin::kAudioRecord, "USB Mic"));
        emvarin::injectAudioPlug(8, "", "");
        ASSERT_TRUE(notices.waitFor("v2:razuvoda:devices:audios:id:change", 2));
        ASSERT_TRUE(mgr->getTermComponet()->getTermInfo(info, 1001));
        EXPECT_EQ(info.audiostate, 0);
        EXPECT_TRUE(info.audioDev.empty());
        EXPECT_FALSE(audio->IsHaveAudioDevices());
        RMessageSubscriberRegistry::instance().removeSubscriber(&notices);
        // The same steps in the same order as TearDown, so the next round's start() builds
        // everything anew. TearDown runs them once more after the last round.
        RRtcPluginMgr::release();
        m_control.reset();
        if (RRtcEnginePort *bridge = RRtcEnginePort::installed())
            bridge->release();
    }
}

} // namespace
