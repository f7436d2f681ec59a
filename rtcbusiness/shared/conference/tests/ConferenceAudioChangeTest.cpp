// The own microphone appearing or going: change x own audio state x
// conference activity, with what reached the engine and the state kept.
// Without an engine SDK the library's audio devices list no microphone.

#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// Records engine calls as text in the order they arrive, so one vector comparison checks which
// calls were made, their arguments and their sequence. Both overrides report 0 to the caller.
class AudioEngine : public RRtcConferenceEngine
{
public:
    int MuteAudio(std::uint32_t termId, bool mute) override
    {
        // std::to_string prints the bool as 1 or 0, so muting terminal 7 is kept as "mute 7 1".
        calls.push_back("mute " + std::to_string(termId) + " " + std::to_string(mute));
        // The hook runs before MuteAudio returns, that is, in the middle of the process's own
        // handling. It has to be tested first, because calling an empty std::function throws.
        if (duringMute)
            duringMute();
        return 0;
    }
    int RunningStatusNotify(int a, int b, const std::string &text) override
    {
        calls.push_back("status " + std::to_string(a) + " " + std::to_string(b) + " " + text);
        return 0;
    }
    std::vector<std::string> calls;
    // What another thread does to the cache while the engine mutes.
    std::function<void()> duringMute;
};

} // namespace

TEST(ConferenceAudioChange, ChangeStateAndActivity)
{
    // The objects are destroyed in reverse order, so the process goes before the engine and the
    // control it works through.
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    AudioEngine engine;
    ctrl.setConferenceEngine(&engine);
    RRtcConferenceProcess process(&ctrl);
    Zq::RRazUvodaItemState own;
    own.setTerId(7);
    own.setSuid(70);
    own.setOnline(true);
    cache.addItem(7, own);
    // Marks terminal 7 as the own one; the expected "mute 7 1" depends on this entry.
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    // The order of the calls is part of the expectation: a first microphone is announced and then
    // muted, while a vanished one is muted and then announced. With activity 0 only the
    // announcement is left. A first microphone ends as Mute, not UnMute.
    const struct
    {
        const char *name;
        std::string data;
        Zq::eAudioState before;
        int activity;
        unsigned code;
        Zq::eAudioState after;
        std::vector<std::string> calls;
    } cases[] = {
        {"a first microphone",
         R"({"type":10})",
         Zq::NoAudioDevice,
         2,
         100u,
         Zq::Mute,
         {"status 3 2 Exist", "mute 7 1"}},
        {"another microphone", R"({"type":14})", Zq::UnMute, 2, 100u, Zq::UnMute, {}},
        {"the last one gone, in the meeting",
         R"({"type":11})",
         Zq::UnMute,
         2,
         100u,
         Zq::NoAudioDevice,
         {"mute 7 1", "status 3 1 unExist"}},
        {"the last one gone, outside",
         R"({"type":15})",
         Zq::Mute,
         0,
         100u,
         Zq::NoAudioDevice,
         {"status 3 1 unExist"}},
        {"another change", R"({"type":3})", Zq::Mute, 2, 100u, Zq::Mute, {}},
        {"undecodable", "{", Zq::UnMute, 2, 104u, Zq::UnMute, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one cache, so each sets its starting state here; only the audio state is
        // replaced and the identity stays.
        Zq::RRazUvodaItemState s = cache.termState(7);
        s.setAudioState(c.before);
        cache.changeTermState(7, s);
        cache.updateConfActivity(c.activity);
        // Cleared after the preparation, so that only what this row's message causes is compared.
        engine.calls.clear();
        slothjson::RMessage_t msg = RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", "action:device:audiochange", "razuvoda",
                                          "rtcengine", 0, 1),
            c.data);
        EXPECT_EQ(process.handle_msg_by_router(&msg).result.code, c.code);
        EXPECT_EQ(cache.termState(7).audioState(), c.after);
        EXPECT_EQ(engine.calls, c.calls);
    }
}

// The own state is written by other threads too (the camera's report, for
// one): what they write while the engine mutes the terminal stays, and the
// change here takes only the audio state.
TEST(ConferenceAudioChange, AStateWrittenDuringTheEngineCallIsKept)
{
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    AudioEngine engine;
    ctrl.setConferenceEngine(&engine);
    RRtcConferenceProcess process(&ctrl);
    Zq::RRazUvodaItemState own;
    own.setTerId(7);
    own.setSuid(70);
    own.setOnline(true);
    own.setAudioState(Zq::NoAudioDevice);
    // Starts as Closed, so an Open seen later can only come from the hook.
    own.setVideoState(Zq::Closed);
    cache.addItem(7, own);
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    // With activity 0 a vanished microphone causes no mute call (see the table above), and the
    // hook would not run for it.
    cache.updateConfActivity(2);
    // Runs on the test's own thread inside MuteAudio, which gives the same interleaving on every
    // run.
    engine.duringMute = [&cache] {
        Zq::RRazUvodaItemState s = cache.termState(7);
        s.setVideoState(Zq::Open);
        cache.changeTermState(7, s);
    };
    // The order matters: type 10 takes the audio state from NoAudioDevice to Mute, and type 11
    // takes it back.
    for (const char *data : {R"({"type":10})", R"({"type":11})"}) {
        SCOPED_TRACE(data);
        slothjson::RMessage_t msg = RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", "action:device:audiochange", "razuvoda",
                                          "rtcengine", 0, 1),
            data);
        EXPECT_EQ(process.handle_msg_by_router(&msg).result.code, 100u);
        // Fails if the process writes back a whole state it had read before the engine call, since
        // that copy still says Closed.
        EXPECT_EQ(cache.termState(7).videoState(), Zq::Open);
        // Closed again, so the second message has to show the hook's write anew.
        Zq::RRazUvodaItemState s = cache.termState(7);
        s.setVideoState(Zq::Closed);
        cache.changeTermState(7, s);
    }
    EXPECT_EQ(cache.termState(7).audioState(), Zq::NoAudioDevice);
}
