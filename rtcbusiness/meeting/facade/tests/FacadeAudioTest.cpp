// The audio-device manager over the real hub and bus: the audio topics'
// processor is a stand-in that records each request body and answers what
// the test set, so the exact bodies, the folding of the answers and the
// outputs are seen (the audio component behind the real processor comes
// with the media devices).

#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "rtcbusiness/meeting/facade/RAudioDeviceMgr.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RMsgAudioProcess.h"
#include "rtcbusiness/shared/hub/Reflector.h"

using namespace facadetest;
using rudvane::RResult;

namespace {

// What the stand-in heard and answers; the bus calls it on the facade's
// thread, the test reads it there.
struct Heard
{
    // The test thread writes the answer while the facade's thread reads it and appends requests,
    // so each access to the fields below takes this lock.
    Zq::RMutex lock;
    std::vector<std::string> requests ZQ_GUARDED_BY(lock);
    unsigned code ZQ_GUARDED_BY(lock) = 100;
    std::string data ZQ_GUARDED_BY(lock);
};

Heard &heard()
{
    static Heard h;
    return h;
}

class StandInAudioProcess : public Zq::RRtc::RMsgAudioProcess
{
protected:
    slothjson::RMessageResponse_t handleAudios(slothjson::RMessage_t *msg, bool &notify) override
    {
        return answer("audios", msg, notify);
    }
    slothjson::RMessageResponse_t handleAudiosTest(slothjson::RMessage_t *msg,
                                                   bool &notify) override
    {
        return answer("test", msg, notify);
    }

private:
    slothjson::RMessageResponse_t answer(const char *topic, slothjson::RMessage_t *msg,
                                         bool &notify)
    {
        // The flag is an output of both handlers, so it is set here, on the one path they share.
        notify = false;
        Heard &h = heard();
        Zq::RMutexLocker guard(h.lock);
        // One string holds topic, action and body, for example "audios 1 {...}", so a single
        // comparison covers all three. In the tables below the reading calls use action 0 and the
        // changing ones action 1.
        h.requests.push_back(std::string(topic) + " " + std::to_string(msg->header.action) + " " +
                             msg->data);
        // The data goes out whatever the code is; that lets a test pair code 100 with a body that
        // cannot be decoded.
        slothjson::RMessageResponse_t r =
            Zq::RMessage::RMessageTool::make_code_response(*msg, h.code, h.data);
        // The refusal test expects this text back in strErrorReason, which shows that the facade
        // passes the processor's description on.
        if (h.code != 100)
            r.result.des = "refused";
        return r;
    }
};

class FacadeAudio : public FacadeTest
{
protected:
    void SetUp() override
    {
        // Before the hub makes its bus processors.
        Zq::RRtc::RReflectRegistry::instance().registerCreator(
            "RMsgAudioProcess", &Zq::RRtc::Reflector::create<StandInAudioProcess>);
        FacadeTest::SetUp();
    }
    static void answer(unsigned code, const std::string &data)
    {
        Zq::RMutexLocker guard(heard().lock);
        heard().code = code;
        heard().data = data;
        heard().requests.clear();
    }
    static std::vector<std::string> requests()
    {
        // The returned copy is made before the guard is released, so the caller can compare it
        // without holding the lock.
        Zq::RMutexLocker guard(heard().lock);
        return heard().requests;
    }
};

} // namespace

// Each operation's request body, exactly, and what a good answer gives.
TEST_F(FacadeAudio, RequestsAndAnswersTable)
{
    rudvane::RAudioDeviceMgr *audio = facade->getAudioDeviceMgr();
    ASSERT_NE(audio, nullptr);
    // The seeded entry shows that a list query appends: it must still be first after the
    // microphone and speaker rows have both used this list.
    std::list<rudvane::RAudioInfo> list{{"kept", ""}};
    std::string name;
    // 77 is in none of the replies, so a volume that was never written would show.
    unsigned level = 77;
    struct Row
    {
        const char *what;
        // The call is stored rather than made here, because its reply has to be set first. The
        // lambdas capture the outputs by reference, so their values can be checked after the loop.
        std::function<RResult()> call;
        std::string reply;
        std::string request;
    };
    // In these bodies devtype 1 goes with the microphone rows and 2 with the speaker rows. The
    // operationtype has to be read together with topic and action: 1 under "audios 0" asks for the
    // current device, under "audios 1" it chooses one, and under "test 1" it stops a test. Key
    // order matters too, as the bodies are compared as text.
    const Row rows[] = {
        {"microphones", [&] { return audio->getRecordDevList(list); },
         R"({"audioDevices":[{"name":"Mic A"},{"name":"Mic B"}]})",
         R"(audios 0 {"devname":"","volume":0,"devtype":1,"operationtype":0})"},
        {"no speakers", [&] { return audio->getPlayDevList(list); }, R"({"audioDevices":[]})",
         R"(audios 0 {"devname":"","volume":0,"devtype":2,"operationtype":0})"},
        {"current microphone", [&] { return audio->getRecordDevice(name); }, R"({"value":"Mic B"})",
         R"(audios 0 {"devname":"","volume":0,"devtype":1,"operationtype":1})"},
        {"choose a speaker", [&] { return audio->setPlayoutDevice("Spk 1"); }, "",
         R"(audios 1 {"devname":"Spk 1","volume":0,"devtype":2,"operationtype":1})"},
        {"default microphone", [&] { return audio->setDefaultRecordDevice(); }, "",
         R"(audios 1 {"devname":"","volume":0,"devtype":1,"operationtype":4})"},
        {"speaker volume", [&] { return audio->setPlayoutDeviceVolume(40); }, "",
         R"(audios 1 {"devname":"","volume":40,"devtype":2,"operationtype":2})"},
        {"microphone volume", [&] { return audio->getRecordDeviceVolume(&level); },
         R"({"value":55})", R"(audios 0 {"devname":"","volume":0,"devtype":1,"operationtype":2})"},
        {"speaker test", [&] { return audio->startPlayoutDeviceTest("Spk 1", "ring.wav"); }, "",
         R"(test 1 {"devname":"Spk 1","filepath":"ring.wav","devtype":2,"operationtype":0})"},
        {"speaker test without file",
         [&] { return audio->startPlayoutDeviceTest("Spk 1", nullptr); }, "",
         R"(test 1 {"devname":"Spk 1","filepath":"","devtype":2,"operationtype":0})"},
        {"microphone test", [&] { return audio->startRecordDeviceTest("Mic A"); }, "",
         R"(test 1 {"devname":"Mic A","filepath":"","devtype":1,"operationtype":0})"},
        {"microphone test level", [&] { return audio->getTestRecordingVolume(&level); },
         R"({"value":12})", R"(test 0 {"devname":"","filepath":"","devtype":1,"operationtype":0})"},
        {"stop the microphone test", [&] { return audio->stopRecordDeviceTest(); }, "",
         R"(test 1 {"devname":"","filepath":"","devtype":1,"operationtype":1})"},
    };
    // The rows share list, name and level, so their order matters for the checks after the loop:
    // the volume row writes 55 to level and the later test-level row replaces it with 12.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        answer(100, row.reply);
        const RResult r = row.call();
        EXPECT_TRUE(r.bSuccess) << r.iErrorCode << " " << r.strErrorReason;
        // Comparing with a one-element vector also fails when a call sends no request or sends a
        // second one.
        EXPECT_EQ(requests(), std::vector<std::string>{row.request});
    }
    // The lists are appended to; the outputs hold the answers.
    std::vector<std::string> names;
    // The "name" of a device in the reply arrives in audioId, so that is the field collected here.
    for (const rudvane::RAudioInfo &info : list)
        names.push_back(info.audioId);
    // The empty speaker reply added nothing and removed nothing, which leaves the seeded entry and
    // the two microphones.
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "Mic A", "Mic B"}));
    EXPECT_EQ(name, "Mic B");
    EXPECT_EQ(level, 12u);
    // The same "value" key carries a boolean here, where the rows above had a string or a number.
    answer(100, R"({"value":true})");
    EXPECT_TRUE(audio->isDefaultPlayoutDevice());
}

// Refusals and undecodable answers: the caller learns of them and its
// outputs stay as they were.
TEST_F(FacadeAudio, RefusalsAndBadAnswersLeaveTheOutputs)
{
    rudvane::RAudioDeviceMgr *audio = facade->getAudioDeviceMgr();
    // All three outputs start with recognisable values, so a partly written output would be
    // noticed as well as a cleared one.
    std::list<rudvane::RAudioInfo> list{{"kept", ""}};
    std::string name = "before";
    unsigned level = 77;
    struct Row
    {
        unsigned code;
        std::string data;
        int expectedCode;
        std::string text;
    };
    // A refusal keeps the processor's code and text. An undecodable body under code 100 fails with
    // code 0 and the decoder's text, so iErrorCode 0 alone does not mean success; bSuccess has to
    // be read.
    const Row rows[] = {
        {104, "", 104, "refused"},
        {100, "not json", 0, "slothjson::decode fail"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.code);
        answer(row.code, row.data);
        // The braced list makes all four calls before the first result is checked, each meeting
        // the same prepared answer. The outputs are compared after the loop.
        for (const RResult &r :
             {audio->getRecordDevList(list), audio->getPlayoutDevice(name),
              audio->getPlayoutDeviceVolume(&level), audio->getTestRecordingVolume(&level)}) {
            EXPECT_FALSE(r.bSuccess);
            EXPECT_EQ(r.iErrorCode, row.expectedCode);
            EXPECT_EQ(r.strErrorReason, row.text);
        }
        // This query returns a plain bool, so a refusal or a bad body cannot be told from "not the
        // default"; both read as false.
        EXPECT_FALSE(audio->isDefaultRecordDevice());
        EXPECT_EQ(list.size(), 1u);
        EXPECT_EQ(name, "before");
        EXPECT_EQ(level, 77u);
    }
    // A refused change is the processor's answer.
    answer(106000002, "");
    // The large code must arrive unchanged: it travels as unsigned in the answer and as int in
    // RResult, and 106000002 fits both.
    const RResult refused = audio->setRecordDevice("Mic A");
    EXPECT_FALSE(refused.bSuccess);
    EXPECT_EQ(refused.iErrorCode, 106000002);
}
