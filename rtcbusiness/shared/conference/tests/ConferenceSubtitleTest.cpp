// The subtitle rows of the conference process: role x sender x engine
// answer, each with what reached the engine.

#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// Sends subtitle start and stop requests through a real conference process and master control,
// with an engine that records each call and returns a scripted result. Each table row picks the
// chair, the sender and the engine's answer, then checks the reply code and the recorded calls
// together. The cache, control, engine and process outlive a row, so each pass sets the chair, the
// record and the result again before it sends.
class SubtitleEngine : public RRtcConferenceEngine
{
public:
    int AddSubtitle(const std::string &text, const VimoroRtc::SubtitleInfo &style) override
    {
        // The body below gives "add hello 2 3"; displaytime is left out of the record, so no row
        // checks it.
        calls.push_back("add " + text + " " + std::to_string(style.msgpos) + " " +
                        std::to_string(style.rollspeed));
        return result;
    }
    int StopSubtitle() override
    {
        calls.push_back("stop");
        return result;
    }
    std::vector<std::string> calls;
    // Returned by both calls: 0 is answered with 100, -1 with 106000002.
    int result = 0;
};

} // namespace

TEST(ConferenceSubtitle, RoleSenderAndEngineAnswer)
{
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    SubtitleEngine engine;
    ctrl.setConferenceEngine(&engine);
    RRtcConferenceProcess process(&ctrl);
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    const std::string body =
        R"({"subtitlemsg":"hello","subtitle":{"msgpos":2,"rollspeed":3,"displaytime":9}})";
    const struct
    {
        const char *name;
        const char *topic;
        const char *from;
        bool chair;
        int engineResult;
        unsigned code;
        // Empty when the request must be turned down before the engine is asked, as for a sender
        // who is not the chair.
        std::vector<std::string> calls;
    } cases[] = {
        {"start", "action:conferences:subtitle:start", "davevo", true, 0, 100u, {"add hello 2 3"}},
        {"start refused",
         "action:conferences:subtitle:start",
         "davevo",
         true,
         -1,
         106000002u,
         {"add hello 2 3"}},
        {"start, not chair",
         "action:conferences:subtitle:start",
         "davevo",
         false,
         0,
         107000003u,
         {}},
        {"stop", "action:conferences:subtitle:stop", "davevo", true, 0, 100u, {"stop"}},
        {"stop refused",
         "action:conferences:subtitle:stop",
         "davevo",
         true,
         -1,
         106000002u,
         {"stop"}},
        {"stop, not chair", "action:conferences:subtitle:stop", "davevo", false, 0, 107000003u, {}},
        {"stop from elsewhere", "action:conferences:subtitle:stop", "client", true, 0, 101u, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The own terminal is 7, so chair 7 gives it the role and chair 3 takes it away.
        cache.updateConfTermIdByType(Zq::eTerminalType_Chair, c.chair ? 7 : 3);
        // Without this, "start refused" would find two add entries, its own and that of "start".
        engine.calls.clear();
        engine.result = c.engineResult;
        slothjson::RMessage_t msg = RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", c.topic, "razuvoda", c.from, 0, 1), body);
        EXPECT_EQ(process.handle_msg_by_router(&msg).result.code, c.code);
        EXPECT_EQ(engine.calls, c.calls);
    }
}
