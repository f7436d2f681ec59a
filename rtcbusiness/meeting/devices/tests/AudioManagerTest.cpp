// The audio devices' manager of the main program: over scripted devices it
// chooses, sets, tests and remembers microphones and speakers, answers the
// "action:device:" topics, follows device notices and reports the own
// microphone's state through the hub to the conference and the user
// interface.

#include "messages/RAudioDeviceInfos_t.h"
#include "messages/RMessageKeyValueType_t.h"
#include "messages/RSingleValue_int_t.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/meeting/devices/RRtcAudioManagerBusiness.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcAudioComponent.h"
#include "rtcbusiness/shared/components/RRtcAudioDevices.h"
#include "rtcbusiness/shared/components/RRtcControl.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcPublicCache.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RDaveVOCallback.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Drives the audio manager over an in-memory set of devices, a conference that records its calls
// and a callback that records pushes, all inside a throwaway application folder. A test writes
// audio settings with store if it needs them, then calls start, which builds the control core and
// the manager; joined adds the own terminal for the cases that need a meeting. Requests go in
// through get, update or direct calls, and the outcome is read from the response, the cached
// device table, the settings file and the recorded calls. Several tests run a whole table of rows
// on one manager, so state carries over from row to row.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Devices whose lists, current names, volumes and results the test sets.
class ScriptedDevices : public RRtcAudioDevices
{
public:
    // With these defaults a start sees three microphones and two speakers, and the engine already
    // uses the first of each. Tests that need other devices change the fields directly, before
    // start or between two requests.
    std::list<std::string> mics{"Mic A", "Mic B", "Mic C"};
    std::list<std::string> speakers{"Speaker A", "Headset"};
    std::string mic = "Mic A";
    std::string speaker = "Speaker A";
    int micVolume = 100;
    int speakerVolume = 100;
    int level = 42;
    bool playing = false;
    std::string playedFile;
    // The key must match the operation text exactly. Choosing a device logs its name too, so a
    // forced failure needs "setRecordDevice:Mic C", while a volume or test call is forced by its
    // bare name, as with "startPlayoutTest".
    std::map<std::string, int> forced; // operation -> result
    std::vector<std::string> calls;

    // Logs the operation before looking up its result, so a call that is forced to fail still
    // shows in calls. An operation without an entry succeeds with 0, and find leaves the map
    // unchanged where operator[] would add a key.
    int result(const std::string &op)
    {
        calls.push_back(op);
        const auto it = forced.find(op);
        return it == forced.end() ? 0 : it->second;
    }
    int getRecordDevNames(std::list<std::string> &n) override
    {
        // Names are appended and the caller's list is not cleared first, so a list that already
        // holds entries keeps them in front.
        n.insert(n.end(), mics.begin(), mics.end());
        return 0;
    }
    int getPlayoutDevNames(std::list<std::string> &n) override
    {
        n.insert(n.end(), speakers.begin(), speakers.end());
        return 0;
    }
    int setRecordDevice(const std::string &name) override
    {
        // An unlisted name is refused before result is reached, so it leaves no trace in calls and
        // the current microphone stays. After that check the name changes only when the result is
        // 0, which lets a forced error leave the old device in place.
        if (std::find(mics.begin(), mics.end(), name) == mics.end())
            return -1;
        const int r = result("setRecordDevice:" + name);
        if (r == 0)
            mic = name;
        return r;
    }
    std::string recordDevice() override { return mic; }
    int setPlayoutDevice(const std::string &name) override
    {
        if (std::find(speakers.begin(), speakers.end(), name) == speakers.end())
            return -1;
        const int r = result("setPlayoutDevice:" + name);
        if (r == 0)
            speaker = name;
        return r;
    }
    std::string playoutDevice() override { return speaker; }
    int setRecordVolume(int v) override
    {
        // The volume is stored only on success, so a forced error leaves the earlier value for
        // getRecordVolume to return.
        const int r = result("setRecordVolume");
        if (r == 0)
            micVolume = v;
        return r;
    }
    int getRecordVolume() override { return micVolume; }
    int setPlayoutVolume(int v) override
    {
        const int r = result("setPlayoutVolume");
        if (r == 0)
            speakerVolume = v;
        return r;
    }
    int getPlayoutVolume() override { return speakerVolume; }
    int startPlayoutTest(const std::string &file) override
    {
        const int r = result("startPlayoutTest");
        if (r == 0) {
            playing = true;
            playedFile = file;
        }
        return r;
    }
    int stopPlayoutTest() override
    {
        // Playing ends even if the stop is forced to report an error; only the returned value
        // differs.
        playing = false;
        return result("stopPlayoutTest");
    }
    int startRecordTest(const std::string &) override { return result("startRecordTest"); }
    int stopRecordTest() override { return result("stopRecordTest"); }
    int getTestRecordingLevel(int &l) override
    {
        // The level is written before the result is known, so a caller gets 42 by default even
        // when the operation is forced to fail.
        l = level;
        return result("getTestRecordingLevel");
    }
    int getTestPlayoutLevel(int &l) override
    {
        l = level;
        return 0;
    }
    // Choosing the default device is only logged; the current names do not change.
    int setDefaultRecordDevice() override { return result("setDefaultRecordDevice"); }
    int setDefaultPlayoutDevice() override { return result("setDefaultPlayoutDevice"); }
    // A default device counts as present as long as a current name is set, which is how NoDevices
    // comes to answer false.
    bool isDefaultRecordDevice() override { return !mic.empty(); }
    bool isDefaultPlayoutDevice() override { return !speaker.empty(); }
};

// Devices of a program whose engine is not there.
class NoDevices : public ScriptedDevices
{
public:
    // The base class fills its fields first, so they are emptied here in the constructor body.
    // With empty lists, every choice by name returns -1, and with empty names the default-device
    // checks answer false.
    NoDevices()
    {
        mics.clear();
        speakers.clear();
        mic.clear();
        speaker.clear();
    }
    // The list call itself fails and leaves the caller's list untouched. That differs from an
    // engine that answers 0 with no names, which is what an empty mics list in ScriptedDevices
    // gives.
    int getRecordDevNames(std::list<std::string> &) override { return -1; }
    int getPlayoutDevNames(std::list<std::string> &) override { return -1; }
};

// The conference's mute calls and device notices, recorded.
class RecordingConference : public RRtcConferenceEngine
{
public:
    // Terminal 7 is recorded as "mute:7" or "unmute:7", the texts the tables compare with. The
    // call is recorded whatever result says.
    int MuteAudio(std::uint32_t termId, bool mute) override
    {
        Zq::RMutexLocker hold(m_lock);
        calls.push_back((mute ? "mute:" : "unmute:") + std::to_string(termId));
        return result;
    }
    int RunningStatusNotify(int kind, int state, const std::string &text) override
    {
        Zq::RMutexLocker hold(m_lock);
        // Kind 3, state 2 and text "Exist" become "device:3,2,Exist". Mute calls and notices share
        // one list, so the tests can check their order against each other.
        calls.push_back("device:" + std::to_string(kind) + "," + std::to_string(state) + "," +
                        text);
        return 0;
    }
    // Returns a copy made under the lock, so a test can walk it while further calls are recorded.
    // The tests note the size before a step and compare only what was added after it.
    std::vector<std::string> recorded() const
    {
        Zq::RMutexLocker hold(m_lock);
        return calls;
    }
    int result = 0;

private:
    mutable Zq::RMutex m_lock;
    std::vector<std::string> calls ZQ_GUARDED_BY(m_lock);
};

// Stands in for the user interface: it keeps each pushed message and answers each received one
// with an empty response.
class PushRecorder : public RDaveVOCallback
{
public:
    slothjson::RMessageResponse_t recv_msg(const std::string &) override { return {}; }
    int recv_push_msg(const slothjson::RMessage_t &msg) override
    {
        Zq::RMutexLocker hold(m_lock);
        pushes.push_back(msg);
        return 0;
    }
    // Copies the pushes of one endpoint in the order they arrived, so back() is the newest. The
    // match is on the whole endpoint, so "action:device:audiosin:id" does not pick up its
    // ":volume" topic.
    std::vector<slothjson::RMessage_t> on(const std::string &endpoint) const
    {
        Zq::RMutexLocker hold(m_lock);
        std::vector<slothjson::RMessage_t> out;
        for (const auto &m : pushes)
            if (m.header.endpoint == endpoint)
                out.push_back(m);
        return out;
    }

private:
    mutable Zq::RMutex m_lock;
    std::vector<slothjson::RMessage_t> pushes ZQ_GUARDED_BY(m_lock);
};

// A temporary application folder with the shipped configuration, whose
// audio module holds what the test stores, and the control core over it.
class AudioManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the unique name over the X characters, so the pattern has to be a
        // writable array and not a string literal.
        char pattern[] = "/tmp/rtc-audiomgr-XXXXXX";
        m_root = mkdtemp(pattern);
        fs::copy(QUENLOR_SHIPPED_CONFIG, m_root + "/config", fs::copy_options::recursive);
        ::setenv(Zq::RApp::appDirEnvName(), m_root.c_str(), 1);
    }
    void TearDown() override
    {
        // The manager goes first because it was built on the hub that the control core owns. The
        // callback is then detached and the plugin manager released while the core still exists. A
        // test that never called start has no core, hence the null check.
        manager.reset();
        if (m_control)
            m_control->masterCtrl()->setDaveVOCallback(nullptr);
        RRtcPluginMgr::release();
        m_control.reset();
        ::unsetenv(Zq::RApp::appDirEnvName());
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not turn into an exception during teardown.
        fs::remove_all(m_root, ec);
    }
    std::string audioFile() const { return m_root + "/config/xml/ui/AppUser.xml"; }
    void store(const std::map<std::string, std::string> &values)
    {
        // Replaces the whole settings file, so shipped audio settings that the test does not name
        // are gone afterwards. It has to run before start if the manager is to begin with these
        // values. Names and values are inserted without escaping and must hold no XML markup
        // characters.
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ui>\n"
                          "\t<module name=\"RAudio\" type=\"audio\">\n";
        for (const auto &v : values)
            xml += "\t\t<property name=\"" + v.first + "\">" + v.second + "</property>\n";
        xml += "\t</module>\n</ui>\n";
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before start reads it.
        std::ofstream(audioFile(), std::ios::binary | std::ios::trunc) << xml;
    }
    // The control core over the folder, and a manager over the devices.
    void start(RRtcAudioDevices *devices)
    {
        m_control = std::make_unique<RRtcControl>();
        // The recorders are connected before the manager is built, so whatever it sends while it
        // is being constructed is caught as well.
        ctrl()->setDaveVOCallback(&pushes);
        ctrl()->setConferenceEngine(&conference);
        // Constructing the manager is enough to list the devices, pick the current ones and fill
        // the cached table; the tests read all of that directly after start.
        manager = std::make_unique<RRtcAudioManagerBusiness>(RRtcBusinessConfig(ctrl()), devices);
    }
    RRtcMasterControl *ctrl() { return m_control->masterCtrl(); }
    RRazUvodaCache *cache() { return ctrl()->cache(); }
    // The own terminal (7) in a joined conference.
    void joined(int audioState)
    {
        Zq::RRazUvodaItemState s;
        s.setSuid(1001);
        s.setOnline(true);
        s.setTerId(7);
        s.setNickName("Ada");
        s.setAudioState(static_cast<Zq::eAudioState>(audioState));
        m_control->addItem(s);
        // Being listed is not enough: the cache must also know that 7 is the own terminal and that
        // a conference is running. The activity value 2 is what the tests use for a running
        // conference.
        cache()->updateConfTermIdByType(Zq::eTerminalType_Own, 7);
        cache()->updateConfActivity(2);
    }
    int ownState() { return cache()->termState(7).audioState(); }
    static slothjson::RMessage_t msg(const std::string &endpoint, int action,
                                     const std::string &data)
    {
        // The helpers pass action 0 for a read and 1 for a change, and the endpoint selects the
        // topic.
        return RMessageTool::make_msg(RMessageTool::make_msg_header("conference", endpoint.c_str(),
                                                                    "razuvoda", "client", 0,
                                                                    action),
                                      data);
    }
    // Calls the manager directly without passing through the hub, so a test sees the manager's own
    // answer.
    slothjson::RMessageResponse_t get(const std::string &endpoint, const std::string &data = "")
    {
        slothjson::RMessage_t m = msg(endpoint, 0, data);
        return manager->get(&m);
    }
    slothjson::RMessageResponse_t update(const std::string &endpoint, const std::string &data)
    {
        slothjson::RMessage_t m = msg(endpoint, 1, data);
        return manager->update(&m);
    }
    // Reads the cache anew on each call, so a copy taken before a request does not show what the
    // request changed.
    slothjson::RAudioDeviceInfos_t table() { return cache()->selectAudioDevicesInfo(); }

    std::string m_root;
    PushRecorder pushes;
    RecordingConference conference;
    std::unique_ptr<RRtcControl> m_control;
    std::unique_ptr<RRtcAudioManagerBusiness> manager;
};

TEST(AudioDeviceLists, UnsupportedNamesRemoveOneEntryEach)
{
    struct Case
    {
        std::list<std::string> names;
        std::string unsupported;
        std::list<std::string> left;
    };
    // The rows show that "!@#123098" separates names within one setting: "A!@#123098C" removes A
    // and C and leaves B. A trailing separator adds no name. With A listed twice only the first is
    // taken out, so A, B, A becomes B, A. An empty setting or an empty list changes nothing.
    const Case cases[] = {
        {{"A", "B", "C"}, "", {"A", "B", "C"}},  {{"A", "B", "C"}, "B", {"A", "C"}},
        {{"A", "B", "C"}, "A!@#123098C", {"B"}}, {{"A", "B", "A"}, "A", {"B", "A"}},
        {{"A", "B"}, "Z!@#123098", {"A", "B"}},  {{}, "A", {}},
    };
    for (const Case &c : cases) {
        std::list<std::string> names = c.names;
        RRtcAudioComponent::removeUnSupportedInputAudioDevice(names, c.unsupported);
        EXPECT_EQ(names, c.left) << c.unsupported;
    }
}

TEST(AudioDeviceLists, DenoiseModesAreNameColonModePieces)
{
    // Blanks around a piece are ignored and empty pieces are skipped. "mid :2 bad" has blanks
    // inside and "a:b:3" a second colon, so both are dropped, as is "none:" with no number.
    // "high:3x" keeps its leading 3 and a negative mode is allowed. 99999999999 does not fit a
    // 32-bit int, so that piece is dropped and not cut down.
    const auto modes = RRtcAudioManagerBusiness::parseDenoiseModes(
        "off:0, low:1,,  mid :2 bad, a:b:3, high:3x, big:99999999999, neg:-1, none:");
    const std::list<std::pair<std::string, int>> expected = {
        {"off", 0}, {"low", 1}, {"high", 3}, {"neg", -1}};
    EXPECT_EQ(modes, expected);
}

TEST_F(AudioManagerTest, AStartChoosesListedDevicesAndRemembersOnlyWhatWasSet)
{
    // The configured microphone is unsupported: the engine's is kept.
    store({{"currentAudioCaptureDevice", "Mic C"},
           {"unSupportedInputAudioDevice", "Mic C"},
           {"currentAudioOutputDevice", "Headset"}});
    ScriptedDevices devices;
    start(&devices);
    const slothjson::RAudioDeviceInfos_t t = table();
    // Three microphones are scripted and Mic C is removed as unsupported, so two stay in the
    // table. The configured Mic C can then no longer be chosen.
    ASSERT_EQ(t.inputDevices.audioDevices.size(), 2u);
    EXPECT_EQ(t.inputDevices.currentDevice, "Mic A");
    EXPECT_EQ(t.outputDevices.currentDevice, "Headset");
    EXPECT_EQ(devices.speaker, "Headset");
    // The file ends up naming Mic A, the microphone really in use, in place of the configured Mic
    // C. The headset was listed and could be set, so both the engine and the table show it.
    const std::string file = readFile(audioFile());
    EXPECT_NE(file.find("\"currentAudioCaptureDevice\">Mic A<"), std::string::npos) << file;
}

TEST_F(AudioManagerTest, AStartWithoutAnEngineKeepsTheConfiguredDevices)
{
    store({{"currentAudioCaptureDevice", "Mic B"}, {"currentAudioOutputDevice", "Headset"}});
    // Taken after store and before start, so any write the manager makes while starting would show
    // as a difference.
    const std::string before = readFile(audioFile());
    NoDevices none;
    start(&none);
    // When the lists cannot be read, the table stays empty and the saved names are left alone.
    // They are then still there for a later start that does find the devices.
    EXPECT_TRUE(table().inputDevices.audioDevices.empty());
    EXPECT_EQ(table().inputDevices.currentDevice, "");
    EXPECT_EQ(readFile(audioFile()), before) << "nothing chosen, nothing written";
}

TEST_F(AudioManagerTest, AStoredVolumeOfZeroStaysZero)
{
    store({{"localSaveOutputDeviceLevel", "true"}, {"audioOutputDeviceLevel", "0"}});
    ScriptedDevices devices;
    start(&devices);
    // The scripted speaker begins at 100, so a 0 in both places can only have come from the stored
    // setting. Zero is a real volume here and must not be taken for "nothing stored".
    EXPECT_EQ(table().volumeLevel, 0);
    EXPECT_EQ(devices.speakerVolume, 0);
}

TEST_F(AudioManagerTest, GetTopics)
{
    ScriptedDevices devices;
    // A value other than the default 100, set before start, so the 77 in the answer must have come
    // from the device.
    devices.micVolume = 77;
    start(&devices);
    struct Case
    {
        std::string endpoint;
        unsigned code;
        std::string data;
    };
    // The two test topics exist only as changes, and reading them gives 103, while an unknown
    // topic gives 101. The denoise list is a success with empty data.
    const Case cases[] = {
        {"action:device:audiosin:id", 100, "Mic A"},
        {"action:device:audiosout:id", 100, "Speaker A"},
        {"action:device:audiosin:id:volume", 100, "{\"value\":77}"},
        {"action:device:mictest", 103, ""},
        {"action:device:speaktest", 103, ""},
        {"action:device:audiosin:denoise:getlist", 100, ""},
        {"action:device:nothing", 101, ""},
    };
    for (const Case &c : cases) {
        const slothjson::RMessageResponse_t r = get(c.endpoint);
        EXPECT_EQ(r.result.code, c.code) << c.endpoint;
        EXPECT_EQ(r.data, c.data) << c.endpoint;
    }
    // The full table travels as JSON, so it is parsed and not compared as text. The last check
    // shows that the bare input and output topics answer with the same data.
    slothjson::RAudioDeviceInfos_t t;
    ASSERT_TRUE(slothjson::load_from_string(get("action:device:audios").data, t));
    EXPECT_EQ(t.outputDevices.audioDevices.size(), 2u) << "the speakers are listed too";
    EXPECT_EQ(get("action:device:audiosout").data, get("action:device:audiosin").data);
}

TEST_F(AudioManagerTest, UpdateTopicsAnswerAndRememberWhatTheyDid)
{
    ScriptedDevices devices;
    start(&devices);
    struct Case
    {
        std::string endpoint;
        std::string data;
        unsigned code; // 106000002: an engine error naming the step
        std::string des;
    };
    // The rows run in order on one manager and the checks below see what the last successful row
    // left. The microphone stays Mic C because the empty and the unknown name both fail after it,
    // and the speaker volume goes to 100, then 60, and stays there when 999 is refused.
    const Case cases[] = {
        {"action:device:audiosin:id", "Mic C", 100, "noerror"},
        {"action:device:audiosin:id", "", 106000002, "SetInputDevice"},
        {"action:device:audiosin:id", "No Mic", 106000002, "SetInputDevice"},
        {"action:device:audiosout:id", "No Speaker", 106000002, "SetOutputDevice"},
        {"action:device:audiosout:id", "Headset", 100, "noerror"},
        {"action:device:audiosin:id:volume", "{\"value\":20}", 100, "noerror"},
        {"action:device:audiosin:id:volume", "nope", 104, "paramerror"},
        {"action:device:audiosout:id:volume", "{\"value\":100}", 100, "noerror"},
        {"action:device:audiosout:id:volume", "{\"value\":60}", 100, "noerror"},
        {"action:device:audiosout:id:volume", "{\"value\":999}", 104, "paramerror"},
        {"action:device:mictest", "{\"ivalue\":1,\"svalue\":\"\"}", 100, "noerror"},
        {"action:device:mictest", "{\"ivalue\":0,\"svalue\":\"\"}", 100, "noerror"},
        {"action:device:speaktest", "{\"ivalue\":1,\"svalue\":\"../../etc/passwd\"}", 106000002,
         "StartOutputDeviceTest"},
        {"action:device:speaktest", "{\"ivalue\":1,\"svalue\":\"ring.wav\"}", 100, "noerror"},
        {"action:device:speaktest", "{\"ivalue\":0,\"svalue\":\"\"}", 100, "noerror"},
        {"action:device:audiosin:denoise", "{\"mode\":2,\"name\":\"mid\"}", 100, "noerror"},
        {"action:device:audiochange", "[]", 104, "paramerror"},
    };
    for (const Case &c : cases) {
        const slothjson::RMessageResponse_t r = update(c.endpoint, c.data);
        EXPECT_EQ(r.result.code, c.code) << c.endpoint << " " << c.data;
        // The description is searched for the expected word and not compared whole, so the row
        // names only the failed step and any text around it is free.
        EXPECT_NE(r.result.des.find(c.des), std::string::npos)
            << c.endpoint << " " << c.data << ": " << r.result.des;
    }
    EXPECT_EQ(devices.mic, "Mic C");
    EXPECT_EQ(table().inputDevices.currentDevice, "Mic C");
    EXPECT_EQ(table().outputDevices.currentDevice, "Headset");
    EXPECT_EQ(table().volumeLevel, 60);
    EXPECT_EQ(devices.micVolume, 20);
    // A bare sound name is looked up in the sounds folder of the application. The row whose name
    // climbs out of that folder fails at StartOutputDeviceTest, so the last file played is
    // ring.wav.
    EXPECT_EQ(devices.playedFile, m_root + "/sounds/ring.wav");
    EXPECT_EQ(cache()->selectDenoiseMode(), 2);
    const std::string file = readFile(audioFile());
    for (const char *kept :
         {"\"currentAudioCaptureDevice\">Mic C<", "\"currentAudioOutputDevice\">Headset<",
          "\"audioOutputDeviceLevel\">60<", "\"audioCaptureDeviceLevel\">20<",
          "\"curentDenoiseMode\">2<"})
        EXPECT_NE(file.find(kept), std::string::npos) << kept << "\n" << file;
    // Three rows tried to change the microphone and one succeeded, so refused changes must not be
    // pushed.
    EXPECT_EQ(pushes.on("action:device:audiosin:id").size(), 1u) << "pushed once it was set";
    // The speaker test stops and restarts the live playout.
    devices.calls.clear();
    slothjson::RMessage_t stop = msg("action:device:speaktest", 1, "{\"ivalue\":0}");
    // The stop succeeds and the restart is forced to fail. The answer is then an error under the
    // name of the requested step, StopOutputDeviceTest, and the calls show that the stop came
    // before the restart.
    devices.forced["startPlayoutTest"] = -1;
    EXPECT_NE(manager->speakTest(&stop, true).result.des.find("StopOutputDeviceTest"),
              std::string::npos);
    EXPECT_EQ(devices.calls, (std::vector<std::string>{"stopPlayoutTest", "startPlayoutTest"}));
}

TEST_F(AudioManagerTest, ADenoiseModeTheMeetingRefusesIsNotRemembered)
{
    // Overrides just the step that hands the mode to the meeting, so the rest of the manager runs
    // as usual. The using line takes over the constructors, which lets it be built like the real
    // one.
    struct RefusingManager : RRtcAudioManagerBusiness
    {
        using RRtcAudioManagerBusiness::RRtcAudioManagerBusiness;
        int setEngineDenoise(int) override { return -1; }
    };
    ScriptedDevices devices;
    start(&devices);
    // A second manager on the same control core. The request is given to it directly because the
    // fixture's helpers talk to the first one.
    RefusingManager refusing(RRtcBusinessConfig(ctrl()), &devices);
    joined(1);
    slothjson::RMessage_t m = msg("action:device:audiosin:denoise", 1, "{\"mode\":3}");
    const slothjson::RMessageResponse_t r = refusing.changeDenoiseMode(&m);
    EXPECT_EQ(r.result.code, 104u);
    EXPECT_EQ(r.result.des, "设置失败");
    // The mode has to be accepted by the meeting before it is remembered. After the refusal
    // neither the cache nor the settings file holds 3, so a later start does not bring back a mode
    // that was never in effect.
    EXPECT_NE(cache()->selectDenoiseMode(), 3);
    EXPECT_EQ(readFile(audioFile()).find("\"curentDenoiseMode\">3<"), std::string::npos);
}

TEST_F(AudioManagerTest, DeviceNoticesAsATable)
{
    // In the first row a microphone appears while the state is 0: the state becomes 1 (muted), and
    // the conference hears the device notice and then the mute. When the last one goes, under type
    // 11 or 15, the state drops to 0 and the mute comes before the notice. If another microphone
    // is left, or the state was not 0 when one was added, the conference hears nothing.
    struct Case
    {
        int type;
        std::list<std::string> mics; // after the change
        int stateBefore;
        int stateAfter;
        std::vector<std::string> conference;
    };
    // The conference hears of a first microphone and of the last one gone.
    const Case cases[] = {
        {10, {"Mic A", "USB Mic"}, 0, 1, {"device:3,2,Exist", "mute:7"}},
        {14, {"Mic A"}, 2, 2, {}},
        {10, {"Mic A"}, 1, 1, {}},
        {11, {}, 2, 0, {"mute:7", "device:3,1,unExist"}},
        {15, {}, 1, 0, {"mute:7", "device:3,1,unExist"}},
        {11, {"Mic B"}, 2, 2, {}},
        {12, {"Mic A"}, 2, 2, {}},
        {13, {"Mic A"}, 0, 0, {}},
        {16, {"Mic A"}, 2, 2, {}},
    };
    ScriptedDevices devices;
    start(&devices);
    joined(0);
    for (const Case &c : cases) {
        // Sets the state each row starts from, so a row does not depend on how the previous one
        // ended.
        Zq::RRazUvodaItemState s = cache()->termState(7);
        s.setAudioState(static_cast<Zq::eAudioState>(c.stateBefore));
        cache()->changeTermState(7, s);
        // The scripted list changes before the notice is sent, because the manager lists the
        // devices again when it handles the notice.
        devices.mics = c.mics;
        const std::size_t before = conference.recorded().size();
        const slothjson::RMessageResponse_t r =
            update("action:device:audiochange",
                   "{\"type\":" + std::to_string(c.type) +
                       ",\"currentInputDevice\":\"USB Mic\",\"currentOutputDevice\":\"Headset\"}");
        EXPECT_EQ(r.result.code, 100u) << c.type;
        EXPECT_EQ(ownState(), c.stateAfter) << c.type;
        const std::vector<std::string> calls = conference.recorded();
        EXPECT_EQ(std::vector<std::string>(calls.begin() + before, calls.end()), c.conference)
            << c.type;
        const slothjson::RAudioDeviceInfos_t t = table();
        EXPECT_EQ(t.inputDevices.audioDevices.size(), c.mics.size()) << c.type;
        if (!c.mics.empty()) {
            // The notice names "USB Mic" in every row, but the name counts only if that microphone
            // is listed. With just Mic B left, the current device becomes Mic B, the first entry.
            // An empty list has no first entry, so that row skips the check.
            const bool usb = std::find(c.mics.begin(), c.mics.end(), "USB Mic") != c.mics.end();
            EXPECT_EQ(t.inputDevices.currentDevice, usb ? "USB Mic" : c.mics.front()) << c.type;
        }
        EXPECT_EQ(t.outputDevices.currentDevice, "Headset") << c.type;
    }
    // Each notice is passed on to the user interface once, including those that changed no state.
    EXPECT_EQ(pushes.on("action:device:audiochange").size(), std::size(cases));
}

TEST_F(AudioManagerTest, TheAudioStateOutsideAndInsideAMeeting)
{
    ScriptedDevices devices;
    start(&devices);
    // A missing message is a parameter error, 104. A valid one gives 103 until the terminal has
    // joined, and then the state of the own terminal, here 2.
    EXPECT_EQ(manager->getAudioState(nullptr).result.code, 104u);
    slothjson::RMessage_t m = msg("action:device:audio:state", 0, "");
    EXPECT_EQ(manager->getAudioState(&m).result.code, 103u);
    joined(2);
    EXPECT_EQ(manager->getAudioState(&m).data, "{\"value\":2}");
    // Through the hub's device process.
    const slothjson::RMessageResponse_t routed = ctrl()->handleRMessage(m);
    EXPECT_EQ(routed.result.code, 100u);
    EXPECT_EQ(routed.data, "{\"value\":2}");
}

// After the terminal list, the own microphone's state goes through the hub
// to the conference (unmute) and to the user interface. The user's choice is
// the one the entry recorded in the public cache; the stored request (the
// REST thread's, maybe not written yet) decides nothing, and an answer not
// stored yet never opens the microphone of a user who asked for it muted.
TEST_F(AudioManagerTest, TheOwnMicrophonesStateReachesTheConferenceAndTheUserInterface)
{
    // An answer of "2" unmutes and "1" mutes; "0" or an empty answer leaves it to the user's
    // choice. So "0" with a stored request of "1" reports 2 if the user did not ask for mute, and
    // 1 if they did. Without a microphone the report is 0 and no unmute is sent.
    struct Case
    {
        std::string rspAuto; // the join answer's micautoenable
        std::string reqAuto; // the stored join request's
        bool askedMuted;     // the user's choice
        bool mics;
        int reported; // 0 none, 1 muted, 2 unmuted
        std::vector<std::string> conference;
    };
    const Case cases[] = {
        {"2", "", false, true, 2, {"unmute:7"}},
        {"1", "", false, true, 1, {}},
        {"0", "1", true, true, 1, {}},
        {"0", "0", false, true, 2, {"unmute:7"}},
        {"2", "", false, false, 0, {}},
        {"", "1", false, true, 2, {"unmute:7"}},
        {"", "0", true, true, 1, {}},
        {"0", "1", false, true, 2, {"unmute:7"}},
    };
    ScriptedDevices devices;
    start(&devices);
    // The public cache that holds the user's choice belongs to the plugin manager, so this must be
    // initialised before getPublicCache is called. TearDown releases it.
    slothjson::RMessage_t init = RMessageTool::make_msg(
        RMessageTool::make_davevo_msg_header("v2:razuvoda", 1, 1), R"({"appid":"app"})");
    ASSERT_EQ(RRtcPluginMgr::instance()->InitPluginMgr(&init).result.code, 100u);
    RRtcPublicCache *pub = RRtcPluginMgr::instance()->getPublicCache();
    ASSERT_NE(pub, nullptr);
    joined(1);
    std::size_t seen = 0;
    for (const Case &c : cases) {
        const std::string label = c.rspAuto + "/" + c.reqAuto + (c.askedMuted ? " muted" : "");
        slothjson::RSandripJoinMeetingRsp_t rsp;
        rsp.micautoenable = c.rspAuto;
        cache()->updateRestfulJoinMeetingRsp(rsp);
        slothjson::RSandripJoinMeetingReq_t req;
        req.micautoenable = c.reqAuto;
        cache()->updateRestfulJoinMeetingReq(req);
        pub->setMeetingIsMute(c.askedMuted);
        devices.mics = c.mics ? std::list<std::string>{"Mic A"} : std::list<std::string>{};
        const std::size_t before = conference.recorded().size();
        manager->updateCurrentAudioState();
        const auto reports = pushes.on("terminals:id:states:audio");
        // Exactly one report per call, also for state 0. Counting with an assertion makes sure
        // that back() below is this row's report and not an older one.
        ASSERT_EQ(reports.size(), ++seen) << label;
        slothjson::RMessageKeyValueType_t body;
        ASSERT_TRUE(slothjson::load_from_string(reports.back().data, body));
        EXPECT_EQ(body.kvalue, 7);
        EXPECT_EQ(body.vvalue, c.reported) << label;
        const std::vector<std::string> calls = conference.recorded();
        // Only calls starting with "un" are kept, so a row that ends muted expects an empty list
        // even if "mute:7" was recorded.
        std::vector<std::string> made(calls.begin() + before, calls.end());
        // The hub's terminal manager passes the report on to the conference.
        made.erase(std::remove_if(made.begin(), made.end(),
                                  [](const std::string &s) { return s.rfind("un", 0) != 0; }),
                   made.end());
        EXPECT_EQ(made, c.conference) << label;
    }
}

// What the meeting window is told of the own microphone, and what a join
// sets, from the saved start state, the join's answer and request and the
// chair's force-mute.
TEST_F(AudioManagerTest, TheJoinsMicrophoneStateForTheWindowAndTheConference)
{
    // The window and the join follow different rules. A saved start state decides what the window
    // shows, so saved as muted with an answer of "2" pushes 1 while the join still unmutes.
    // Without a saved state, an answer of "0" falls back to the stored request, where "1" mutes
    // and "0" unmutes. No speaker pushes 0. Force-mute pushes 3, and the join then makes no call
    // and leaves the state at 0.
    struct Case
    {
        bool speakers;
        bool saved;      // a saved start state ...
        bool savedMuted; // ... muted
        std::string rspAuto;
        std::string reqAuto;
        bool forceMute;
        int pushed;                         // the window's state
        std::vector<std::string> joinCalls; // the join's call to the conference
        int stateAfterJoin;
    };
    const Case cases[] = {
        {false, false, false, "1", "", false, 0, {"mute:7"}, 1},
        {true, true, true, "2", "", false, 1, {"unmute:7"}, 2},
        {true, true, false, "1", "", false, 2, {"mute:7"}, 1},
        {true, false, false, "1", "", false, 1, {"mute:7"}, 1},
        {true, false, false, "0", "1", false, 1, {"mute:7"}, 1},
        {true, false, false, "0", "0", false, 2, {"unmute:7"}, 2},
        {true, false, false, "2", "", false, 2, {"unmute:7"}, 2},
        {true, false, false, "2", "", true, 3, {}, 0},
    };
    ScriptedDevices devices;
    start(&devices);
    joined(0);
    std::size_t pushed = 0;
    for (const Case &c : cases) {
        const std::string label = c.rspAuto + "/" + c.reqAuto;
        devices.speakers =
            c.speakers ? std::list<std::string>{"Speaker A"} : std::list<std::string>{};
        // The speaker list is put straight into the cached table, with no device notice, so the
        // row sends no extra pushes or conference calls. The microphones stay as start found them.
        slothjson::RAudioDeviceInfos_t t = table();
        t.outputDevices = RRtcAudioComponent::getAudioDevice(devices.speakers);
        cache()->updateAudioDevices(t);
        // Drops the state saved by the previous row; otherwise a row without one would still
        // follow it.
        cache()->clearVideoAndAudioState();
        if (c.saved)
            cache()->updateVideoAndAudioState(true, Zq::Closed, c.savedMuted);
        slothjson::RSandripJoinMeetingRsp_t rsp;
        rsp.micautoenable = c.rspAuto;
        cache()->updateRestfulJoinMeetingRsp(rsp);
        slothjson::RSandripJoinMeetingReq_t req;
        req.micautoenable = c.reqAuto;
        cache()->updateRestfulJoinMeetingReq(req);
        Zq::RRtcConfStatus status;
        status.setForceMute(c.forceMute);
        cache()->updateConfStatus(status);

        manager->pushAudioStateToUi();
        const auto pushes_ = pushes.on("action:device:audio:state");
        ASSERT_EQ(pushes_.size(), ++pushed) << label;
        EXPECT_EQ(pushes_.back().data, "{\"value\":" + std::to_string(c.pushed) + "}") << label;
        EXPECT_EQ(pushes_.back().header.to, "client");

        // Back to "no device" before the join, so a 1 or 2 afterwards was set by the join itself.
        // In the force-mute row the 0 shows that the state was left alone.
        Zq::RRazUvodaItemState s = cache()->termState(7);
        s.setAudioState(Zq::NoAudioDevice);
        cache()->changeTermState(7, s);
        const std::size_t before = conference.recorded().size();
        manager->joinConferenceInitAudioState();
        const std::vector<std::string> calls = conference.recorded();
        EXPECT_EQ(std::vector<std::string>(calls.begin() + before, calls.end()), c.joinCalls)
            << label;
        EXPECT_EQ(ownState(), c.stateAfterJoin) << label;
    }
}

} // namespace
