// The conference-state manager's audio-device operations through the
// conference process: operation x engine answer x body, over the engine's
// audio-device interface as the engine port hands it out.

#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcAudioDevices.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// The engine's microphones and speakers as the test sets them; each
// operation in `refused` answers -1.
class Devices : public RRtcAudioDevices
{
public:
    std::vector<std::string> calls;
    std::map<std::string, bool> refused;
    std::string mic = "Mikrofon (USB) mit einem sehr langen Namen, länger als gewöhnlich";
    std::string speaker = "Speaker A";

    int answer(const std::string &call)
    {
        calls.push_back(call);
        return refused.count(call.substr(0, call.find(':'))) ? -1 : 0;
    }
    int getRecordDevNames(std::list<std::string> &n) override
    {
        n = {mic, "Mic B"};
        return answer("getRecordDevNames");
    }
    int getPlayoutDevNames(std::list<std::string> &n) override
    {
        n = {speaker};
        return answer("getPlayoutDevNames");
    }
    int setRecordDevice(const std::string &name) override
    {
        return answer("setRecordDevice:" + name);
    }
    std::string recordDevice() override { return mic; }
    int setPlayoutDevice(const std::string &name) override
    {
        return answer("setPlayoutDevice:" + name);
    }
    std::string playoutDevice() override { return speaker; }
    int setRecordVolume(int v) override { return answer("setRecordVolume:" + std::to_string(v)); }
    int getRecordVolume() override { return 0; }
    int setPlayoutVolume(int v) override { return answer("setPlayoutVolume:" + std::to_string(v)); }
    int getPlayoutVolume() override { return 0; }
    int startPlayoutTest(const std::string &file) override
    {
        return answer("startPlayoutTest:" + file);
    }
    int stopPlayoutTest() override { return answer("stopPlayoutTest"); }
    int startRecordTest(const std::string &) override { return answer("startRecordTest"); }
    int stopRecordTest() override { return answer("stopRecordTest"); }
    int getTestRecordingLevel(int &) override { return 0; }
    int getTestPlayoutLevel(int &) override { return 0; }
    int setDefaultRecordDevice() override { return 0; }
    int setDefaultPlayoutDevice() override { return 0; }
    bool isDefaultRecordDevice() override { return false; }
    bool isDefaultPlayoutDevice() override { return false; }
};

class Bridge : public RRtcEnginePort
{
public:
    explicit Bridge(RRtcAudioDevices *devices)
        : m_devices(devices)
    {}
    Zq::RRtcEngineObserver *createEngineCallback(RRtcControl *) override { return nullptr; }
    Zq::RRtcEngieSignals *engineSignals() override { return nullptr; }
    void setNewVerSign(bool) override {}
    int initEngine(bool, const std::string &) override { return -1; }
    void release() override {}
    RRtcAudioDevices *audioDevices() override { return m_devices; }
    int networkQuality(int &quality) override
    {
        quality = reportedQuality;
        return networkAnswer;
    }
    int reportedQuality = 0;
    int networkAnswer = -1;

private:
    RRtcAudioDevices *const m_devices;
};

// The volumes and tests the audio devices' manager answers, recorded.
class AudioManager : public RRtcAudioManagerSeam
{
public:
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override
    {
        asked.push_back("get " + msg->header.endpoint);
        return RMessageTool::make_code_response(*msg, 100u, R"({"value":42})");
    }
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override
    {
        asked.push_back("update " + msg->header.endpoint);
        return RMessageTool::make_code_response(*msg, 100u, std::string());
    }
    slothjson::RMessageResponse_t getAudioState(slothjson::RMessage_t *msg) override
    {
        return RMessageTool::nonsupport_result(*msg);
    }
    void updateCurrentAudioState() override {}
    void joinConferenceInitAudioState() override {}
    void pushAudioStateToUi() override {}
    std::vector<std::string> asked;
};

// The conference process of a hub over the test's engine port.
class ConferenceDevices : public ::testing::Test
{
protected:
    // The bridge the library installed goes back afterwards: the tests
    // after this one in the same process build their control cores over it.
    void SetUp() override
    {
        m_before = RRtcEnginePort::installed();
        RRtcEnginePort::install(&bridge);
    }
    void TearDown() override { RRtcEnginePort::install(m_before); }
    RRtcEnginePort *m_before = nullptr;

    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    RRtcConferenceProcess process{&ctrl};
    Devices devices;
    Bridge bridge{&devices};
};

} // namespace

TEST_F(ConferenceDevices, OperationEngineAnswerAndBody)
{
    const struct
    {
        const char *name;
        const char *endpoint;
        int action;
        std::string data;
        const char *refuse;
        unsigned code;
        std::string reply;  // data, or the error's text for a failure
        std::string engine; // the engine call made, empty for none
    } cases[] = {
        {"microphones", "action:device:audiosin", 0, "", "", 100u,
         R"({"audiodevices":[")" + devices.mic + R"(","Mic B"]})", "getRecordDevNames"},
        {"microphones refused", "action:device:audiosin", 0, "", "getRecordDevNames", 106000002u,
         "GetInputDevices", "getRecordDevNames"},
        {"speakers", "action:device:audiosout", 0, "", "", 100u,
         R"({"audiodevices":["Speaker A"]})", "getPlayoutDevNames"},
        {"current microphone, the whole name", "action:device:audiosin:id", 0, "", "", 100u,
         devices.mic, ""},
        {"current speaker", "action:device:audiosout:id", 0, "", "", 100u, "Speaker A", ""},
        {"choose a microphone", "action:device:audiosin:id", 1, "Mic B", "", 100u, "",
         "setRecordDevice:Mic B"},
        {"choose no microphone", "action:device:audiosin:id", 1, "", "", 106000002u,
         "SetInputDevice", ""},
        {"choose a speaker refused", "action:device:audiosout:id", 1, "Headset", "setPlayoutDevice",
         106000002u, "SetOutputDevice", "setPlayoutDevice:Headset"},
        {"choose no speaker", "action:device:audiosout:id", 1, "", "", 106000002u,
         "SetOutputDevice", ""},
        {"microphone volume", "action:device:audiosin:id:volume", 1, R"({"value":55})", "", 100u,
         "", "setRecordVolume:55"},
        {"speaker volume, bad body", "action:device:audiosout:id:volume", 1, "{", "", 104u, "", ""},
        {"speaker volume refused", "action:device:audiosout:id:volume", 1, R"({"value":3})",
         "setPlayoutVolume", 106000002u, "SetOutputDeviceVolume", "setPlayoutVolume:3"},
        {"speaker test on", "action:device:speaktest", 1, R"({"ivalue":1,"svalue":"ring.wav"})", "",
         100u, "", "startPlayoutTest:ring.wav"},
        {"speaker test off by 2", "action:device:speaktest", 1, R"({"ivalue":2})", "", 100u, "",
         "stopPlayoutTest"},
        {"speaker test off refused", "action:device:speaktest", 1, R"({"ivalue":-1})",
         "stopPlayoutTest", 106000002u, "StopOutputDeviceTest", "stopPlayoutTest"},
        {"speaker test bad body", "action:device:speaktest", 1, "x", "", 104u, "", ""},
        {"camera status", "action:device:camerasstatus", 1, R"({"videos":[]})", "", 103u, "", ""},
        {"camera status bad body", "action:device:camerasstatus", 1, "{", "", 104u, "{", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        devices.calls.clear();
        devices.refused.clear();
        if (*c.refuse)
            devices.refused[c.refuse] = true;
        slothjson::RMessage_t msg =
            RMessageTool::make_msg(RMessageTool::make_msg_header("conference", c.endpoint,
                                                                 "razuvoda", "davevo", 0, c.action),
                                   c.data);
        const auto answer = process.handle_msg_by_router(&msg);
        EXPECT_EQ(answer.result.code, c.code);
        if (c.code == 106000002u)
            EXPECT_NE(answer.result.des.find(c.reply), std::string::npos) << answer.result.des;
        else
            EXPECT_EQ(answer.data, c.reply);
        EXPECT_EQ(devices.calls, c.engine.empty() ? std::vector<std::string>{}
                                                  : std::vector<std::string>{c.engine});
    }
    // Changes only from the user's senders; the lists from anyone.
    const struct
    {
        const char *from;
        int action;
        unsigned code;
        bool engineCalled;
    } senders[] = {
        {"client", 1, 100u, true},     {"client:pad", 1, 100u, true}, {"davevo", 1, 100u, true},
        {"rtcengine", 1, 104u, false}, {"razuvoda", 1, 104u, false},  {"", 1, 104u, false},
        {"rtcengine", 0, 100u, false}, {"someone", 0, 100u, false},
    };
    for (const auto &s : senders) {
        SCOPED_TRACE(std::string(s.from) + " " + std::to_string(s.action));
        devices.calls.clear();
        devices.refused.clear();
        slothjson::RMessage_t msg = RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", "action:device:audiosin:id", "razuvoda",
                                          s.from, 0, s.action),
            "Mic B");
        const auto answer = process.handle_msg_by_router(&msg);
        EXPECT_EQ(answer.result.code, s.code);
        if (s.code == 104u) {
            EXPECT_EQ(answer.data, "from error");
        }
        EXPECT_EQ(!devices.calls.empty(), s.engineCalled);
    }
}

// The network's quality through the bridge: the engine's 1, 2, 3 and any
// other value as 1, 0, 2 and 2, its failure with the operation's text; the
// volume reads and the microphone test reach the audio devices' manager.
TEST_F(ConferenceDevices, NetworkQualityVolumesAndMicrophoneTest)
{
    auto ask = [&](const char *endpoint, int action) {
        slothjson::RMessage_t msg = RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", endpoint, "razuvoda", "client", 0, action),
            std::string());
        return process.handle_msg_by_router(&msg);
    };
    const struct
    {
        int engine;
        int answer;
        unsigned code;
        std::string data;
    } qualities[] = {
        {1, 0, 100u, R"({"value":1})"}, {2, 0, 100u, R"({"value":0})"},
        {3, 0, 100u, R"({"value":2})"}, {7, 0, 100u, R"({"value":2})"},
        {1, 1, 106000002u, ""},
    };
    for (const auto &q : qualities) {
        SCOPED_TRACE(std::to_string(q.engine) + " " + std::to_string(q.answer));
        bridge.reportedQuality = q.engine;
        bridge.networkAnswer = q.answer;
        const slothjson::RMessageResponse_t r = ask("conferences:id:states:networkquality", 0);
        EXPECT_EQ(r.result.code, q.code);
        if (q.code == 100u)
            EXPECT_EQ(r.data, q.data);
        else
            EXPECT_NE(r.result.des.find("GetNetWorkStatusNotify"), std::string::npos);
    }

    AudioManager audio;
    ctrl.setAudioManager(&audio);
    const slothjson::RMessageResponse_t out = ask("action:device:audiosout:id:volume", 0);
    EXPECT_EQ(out.result.code, 100u);
    EXPECT_EQ(out.data, R"({"value":42})");
    EXPECT_EQ(ask("action:device:audiosin:id:volume", 0).result.code, 100u);
    EXPECT_EQ(ask("action:device:mictest", 1).result.code, 100u);
    EXPECT_EQ(ask("action:device:mictest", 0).result.code, 103u) << "read, it is not supported";
    EXPECT_EQ(audio.asked, (std::vector<std::string>{"get action:device:audiosout:id:volume",
                                                     "get action:device:audiosin:id:volume",
                                                     "update action:device:mictest"}));
    ctrl.setAudioManager(nullptr);
}
