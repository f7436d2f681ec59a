// The conference-control, before-joining and selection-table processes
// through the real master control and router.

#include "../../hub/tests/HubRecorders.h"

#include "messages/RBeforeJoiningInfos_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConfStateMgrBusiness.h"
#include "rtcbusiness/shared/conference/RRtcConfStatus.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

class RecordingEngine : public RRtcConferenceEngine
{
public:
    int StartMeetingRecord(const VimoroRtc::ZQConferenceCtrlMeetingRecord &r) override
    {
        record = r;
        return log("StartMeetingRecord");
    }
    int StopMeetingRecord(const VimoroRtc::ZQConferenceCtrlMeetingRecord &r) override
    {
        record = r;
        return log("StopMeetingRecord");
    }
    int StartMeetingLive(const VimoroRtc::ZQConferenceCtrlStartMeetingLive &r) override
    {
        live = r;
        return log("StartMeetingLive");
    }
    int StopMeetingLive(const VimoroRtc::ZQConferenceCtrlStopMeetingLive &) override
    {
        return log("StopMeetingLive");
    }
    // Flattens the call into one string so that a single comparison covers both recipients and
    // text: ids 3 and 4 with text d give "SendTermsMessage:3;4;d". An empty list leaves no id at
    // all, which is how a message to everybody shows up.
    int SendTermsMessage(const std::list<int> &ids, const std::string &text) override
    {
        std::string list;
        for (int id : ids)
            list += std::to_string(id) + ";";
        return log("SendTermsMessage:" + list + text);
    }
    int setMediaControllerInfo(const std::string &context) override
    {
        contexts.push_back(context);
        return log("setMediaControllerInfo");
    }
    int joinConference(const std::string &context, bool) override
    {
        contexts.push_back(context);
        return log("joinConference");
    }
    // Logged without keeping the content, so it never adds to contexts and does not disturb the
    // tests that count them.
    int SetApmKeyContent(const std::string &) override { return log("SetApmKeyContent"); }
    int ReqJoinConf(const std::string &context) override
    {
        contexts.push_back(context);
        return log("ReqJoinConf");
    }
    int ReqJoinCAS(const std::string &context) override
    {
        contexts.push_back(context);
        return log("ReqJoinCAS");
    }
    int log(const std::string &call)
    {
        calls.push_back(call);
        return code;
    }
    std::vector<std::string> calls;
    // The JSON texts from the four join and media-controller calls, in order of arrival across all
    // of them. Tests clear it before each step they want to count.
    std::vector<std::string> contexts;
    // Shared by all overrides and kept until a test changes it: 0 means accepted, and the tests
    // use -1 for a refusal. Set it back to 0 before expecting success again.
    int code = 0;
    // Overwritten by start and stop alike, so it holds whichever recording request came last.
    VimoroRtc::ZQConferenceCtrlMeetingRecord record;
    VimoroRtc::ZQConferenceCtrlStartMeetingLive live;
};

// Builds a request for the conference process. In these tests action 0 reads and action 1 writes
// or triggers something; an endpoint that does not take the given action answers 103.
slothjson::RMessage_t message(const char *endpoint, const char *from, int action,
                              const std::string &data, const char *to = "razuvoda")
{
    return RMessageTool::make_msg(
        RMessageTool::make_msg_header("conference", endpoint, to, from, 0, action), data);
}

// Drives the real master control over a real cache, with only the engine and the user interface
// replaced. Tests put state into the cache, send a message and check the answer, the engine's log
// and the cache afterwards. GoogleTest builds a new fixture for each test, so nothing carries over
// between them.
class CtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ctrl.setDaveVOCallback(&ui);
        ctrl.setConferenceEngine(&engine);
        // Makes terminal 7 the local one. Tests grant the chair role by setting the chair's
        // terminal to 7 as well, and take it away by setting it to 3.
        Zq::RRazUvodaItemState s;
        s.setTerId(7);
        s.setSuid(70);
        cache.addItem(7, s);
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    }
    // ui is declared after ctrl and is therefore destroyed first; detaching it here keeps ctrl
    // from holding a pointer to a dead object during its own destruction.
    void TearDown() override { ctrl.setDaveVOCallback(nullptr); }
    slothjson::RMessageResponse_t send(const slothjson::RMessage_t &msg)
    {
        return ctrl.handleRMessage(msg);
    }
    // Must stay above ctrl, which receives its address on construction. Members are destroyed in
    // reverse order, so the cache also outlives ctrl.
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    RecordingEngine engine;
    hubtest::RecordingUi ui;
};

} // namespace

// Text messages: terminal -1 means everybody; unreadable bodies are 104; a
// refusal is the engine's error.
TEST_F(CtrlTest, TextMessages)
{
    EXPECT_EQ(send(message("conferences:id:ctrl:sendimmsg", "client", 1,
                           R"({"ivalue":-1,"svalue":"hi"})"))
                  .result.code,
              100u);
    // Terminal 0 is an ordinary recipient and must not be mistaken for the broadcast value: the
    // log shows "0;hi" here, against plain "hi" for -1.
    EXPECT_EQ(
        send(message("conferences:id:ctrl:sendimmsg", "client", 1, R"({"ivalue":0,"svalue":"hi"})"))
            .result.code,
        100u);
    EXPECT_EQ(engine.calls,
              (std::vector<std::string>{"SendTermsMessage:hi", "SendTermsMessage:0;hi"}));
    EXPECT_EQ(send(message("conferences:id:ctrl:sendimmsg", "client", 1, "x")).result.code, 104u);
    engine.code = -1;
    // The body has no svalue, yet the answer is the engine's error and not 104, so a missing text
    // does not count as an unreadable body.
    EXPECT_EQ(
        send(message("conferences:id:ctrl:sendimmsg", "client", 1, R"({"ivalue":3})")).result.code,
        106000002u);
    // The file-transfer message only from the user interface to this library.
    engine.code = 0;
    // Only the inner data, "d", arrives as the text; the type "f" does not appear in what the
    // engine is given.
    EXPECT_EQ(send(message("conferences:id:ctrl:sendftpmsg", "davevo", 1,
                           R"({"termids":[3,4],"message":{"type":"f","data":"d"}})"))
                  .result.code,
              100u);
    EXPECT_EQ(engine.calls.back(), "SendTermsMessage:3;4;d");
    // The body is readable JSON, so the 101 comes from the sender: client may use sendimmsg but
    // not this endpoint.
    EXPECT_EQ(send(message("conferences:id:ctrl:sendftpmsg", "client", 1, "{}")).result.code, 101u);
}

// The rejoin limits reach the control process through the conference
// process and are stored.
TEST_F(CtrlTest, RejoinLimitsAreStored)
{
    EXPECT_EQ(send(message("conferences:id:rejoin:info", "client", 1,
                           R"({"kvalue":5,"vvalue":2,"type":0})"))
                  .result.code,
              100u);
    // The count is taken from kvalue (5), not from vvalue (2).
    EXPECT_EQ(cache.selectRejoinCount(), 5);
    EXPECT_EQ(send(message("conferences:id:rejoin:info", "client", 1, "x")).result.code, 104u);
}

// Recording: sender x role x engine answer -> code, engine call, state.
TEST_F(CtrlTest, RecordTable)
{
    // Two media processors whose screens carry a second number of 4 or 3. Screens 1 and 5, both
    // with 4, are the ones expected in the engine's request; screen 2, with 3, must be left out.
    VimoroRtc::ZQMediaPInfo a, b;
    a.channelid = 11;
    a.screens = {{1, 4}, {2, 3}};
    b.channelid = 12;
    b.screens = {{5, 4}};
    cache.updateAllMPInfo({a, b});
    // The order of the rows matters, because the recording state in the cache carries over. The
    // refused start runs while the state is still 0 and proves that it stays there; stop follows
    // the successful start, so its 0 is a real change from 1.
    const struct
    {
        const char *name;
        const char *from;
        bool chair;
        bool start;
        int engineCode;
        unsigned code;
        // Null means that the request must be turned away before the engine is touched.
        const char *call;
        int recordState;
    } cases[] = {
        {"not the chair", "client", false, true, 0, 107000006, nullptr, 0},
        {"refused start", "client", true, true, -1, 106000002, "StartMeetingRecord", 0},
        {"start", "client", true, true, 0, 100, "StartMeetingRecord", 1},
        {"stop", "client", true, false, 0, 100, "StopMeetingRecord", 0},
        {"unknown sender", "pcwebclient", true, true, 0, 101, nullptr, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        cache.updateConfTermIdByType(Zq::eTerminalType_Chair, c.chair ? 7 : 3);
        engine.calls.clear();
        engine.code = c.engineCode;
        const auto answer = send(message("conferences:id:states:record", c.from, 1,
                                         c.start ? R"({"value":true})" : R"({"value":false})"));
        EXPECT_EQ(answer.result.code, c.code);
        if (c.call) {
            ASSERT_EQ(engine.calls, std::vector<std::string>{c.call});
            // A refusal must also name the failed engine call in its description, so that the
            // caller can tell which step failed.
            if (c.engineCode != 0) {
                EXPECT_NE(answer.result.des.find(c.call), std::string::npos) << answer.result.des;
            }
        } else {
            EXPECT_TRUE(engine.calls.empty());
        }
        EXPECT_EQ(cache.selectConfStatus().recordState(), c.recordState);
    }
    // The request names the last media processor and the recording screens
    // of both.
    EXPECT_EQ(engine.record.value, 1);
    EXPECT_EQ(engine.record.mpmode, 1);
    // The processor is the last one stored (12), but its screen list is gathered across both:
    // screen 1 comes from channel 11 and screen 5 from channel 12, in the order they were stored.
    EXPECT_EQ(engine.record.mpinfo.channelid, 12);
    ASSERT_EQ(engine.record.mpinfo.screens.size(), 2u);
    EXPECT_EQ(engine.record.mpinfo.screens.front().screenid, 1);
    EXPECT_EQ(engine.record.mpinfo.screens.back().screenid, 5);
}

// The engine's recording report (any role): kept in the status, handed on to
// the meeting program and told to the room's subscribers; a report that does
// not read changes nothing.
TEST_F(CtrlTest, TheEnginesRecordingReportIsKeptHandedOnAndTold)
{
    hubtest::RecordingSubscriber room({RTopic::kRoomStatesRecord});
    // The local terminal is deliberately not the chair. A client's request would get 107000006 in
    // this position, while the engine's report is still accepted.
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 3);
    const std::string on = R"({"recstate":1,"display":1})";
    EXPECT_EQ(send(message("conferences:id:states:record", "rtcengine", 1, on)).result.code, 100u);
    // The report describes something that has already happened, so it must not be sent back to the
    // engine as a command.
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_EQ(cache.selectConfStatus().recordState(), 1);
    EXPECT_EQ(ui.pushesOf("conferences:id:states:record").size(), 1u);
    ASSERT_EQ(room.notices().size(), 1u);
    // Subscribers get the body exactly as it came, including display.
    EXPECT_EQ(room.notices()[0].data, on);

    EXPECT_EQ(send(message("conferences:id:states:record", "rtcengine", 1, "{")).result.code, 104u);
    EXPECT_EQ(cache.selectConfStatus().recordState(), 1);
    EXPECT_EQ(room.notices().size(), 1u);

    EXPECT_EQ(send(message("conferences:id:states:record", "rtcengine", 1, R"({"recstate":0})"))
                  .result.code,
              100u);
    EXPECT_EQ(cache.selectConfStatus().recordState(), 0);
    EXPECT_EQ(room.notices().size(), 2u);
}

// Live broadcasting: the chair's request reaches the engine with its
// settings and the join answer's addresses; the state follows the engine.
TEST_F(CtrlTest, LiveStartAndRefusals)
{
    // The stream addresses are not part of the client's request; they have to be in the cache from
    // the join answer before the live start is sent.
    slothjson::RSandripJoinMeetingRsp_t joined;
    joined.pulladdrprefix = "rtmp://pull";
    joined.playaddrprefix = "http://play";
    cache.updateRestfulJoinMeetingRsp(joined);
    const std::string start = R"({"isstart":true,"subject":"s","chairmanid":"c","ispublic":1})";
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 3);
    EXPECT_EQ(send(message("conferences:id:states:live", "davevo", 1, start)).result.code,
              107000006u);
    EXPECT_TRUE(engine.calls.empty());
    cache.updateConfTermIdByType(Zq::eTerminalType_Chair, 7);
    EXPECT_EQ(send(message("conferences:id:states:live", "client:pad", 1, start)).result.code,
              100u);
    EXPECT_EQ(engine.live.setting.subject, "s");
    EXPECT_EQ(engine.live.setting.chairman, "c");
    EXPECT_EQ(engine.live.pullAddrPrefix, "rtmp://pull");
    EXPECT_EQ(engine.live.playAddrPrefix, "http://play");
    EXPECT_EQ(cache.selectConfStatus().liveState(), 1);
    // With the engine refusing, the stop answers 106000002 and the state stays 1, since the
    // broadcast is still running as far as the engine is concerned.
    engine.code = -1;
    EXPECT_EQ(send(message("conferences:id:states:live", "client", 1, R"({"isstart":false})"))
                  .result.code,
              106000002u);
    EXPECT_EQ(cache.selectConfStatus().liveState(), 1);
    // The engine is still set to refuse, yet the answer is 104: an unreadable body is reported
    // ahead of any engine error.
    EXPECT_EQ(send(message("conferences:id:states:live", "client", 1, "x")).result.code, 104u);
}

// Before-joining infos: stored whole, read back whole or by part.
TEST_F(CtrlTest, BeforeJoiningParts)
{
    EXPECT_EQ(send(message("beforejoining:infos", "client", 1, "x")).result.code, 104u);
    EXPECT_EQ(send(message("beforejoining:infos", "client", 1,
                           R"({"otherinfos":{"nickname":"n","domain":"d"}})"))
                  .result.code,
              100u);
    const struct
    {
        // On a read, the message data is the name of the wanted part and not JSON. Empty data
        // returns everything, and the davevod name succeeds with neither of the two parts in the
        // answer.
        const char *fields;
        bool sdk;
        bool other;
    } cases[] = {
        {"", true, true},
        {"beforejoining:other:infos", false, true},
        {"beforejoining:rsdk:infos", true, false},
        {"beforejoining:other:infos:davevod", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fields);
        const auto answer = send(message("beforejoining:infos", "client", 0, c.fields));
        EXPECT_EQ(answer.result.code, 100u);
        // The key is spelled "sdkinofs" in the JSON itself. It is present although the stored body
        // held only otherinfos, so an unset part is still written out.
        EXPECT_EQ(answer.data.find("\"sdkinofs\"") != std::string::npos, c.sdk) << answer.data;
        EXPECT_EQ(answer.data.find("\"nickname\":\"n\"") != std::string::npos, c.other)
            << answer.data;
    }
    // Writing one part is not allowed for every part: the rsdk endpoint refuses the action with
    // 103, while the restful one accepts even an empty object.
    EXPECT_EQ(send(message("beforejoining:rsdk:infos", "client", 1, "{}")).result.code, 103u);
    EXPECT_EQ(send(message("beforejoining:restful:infos", "client", 1, "{}")).result.code, 100u);
}

// The selection table is read only.
TEST_F(CtrlTest, SelectionTable)
{
    EXPECT_EQ(send(message("conferences:id:vtable:modeselects", "client", 0, "x")).result.code,
              104u);
    const auto one =
        send(message("conferences:id:vtable:modeselects", "client", 0, R"({"value":10001})"));
    EXPECT_EQ(one.result.code, 100u);
    // The asked mode is echoed, and a mode without selections gives an empty list and not an
    // error.
    EXPECT_EQ(one.data, R"({"mode":10001,"selecteds":[]})");
    // Unlike modeselects, this read takes no parameters, so an empty body is fine.
    const auto all = send(message("conferences:id:vtable:realselects", "client", 0, ""));
    EXPECT_EQ(all.result.code, 100u);
    EXPECT_EQ(all.data, R"({"selecteds":[]})");
    EXPECT_EQ(send(message("conferences:id:vtable:realselects", "client", 1, "")).result.code,
              103u);
}

// The join contexts handed to the engine stay JSON whatever the names and
// addresses hold: quotes, backslashes and control characters are escaped
// and read back unchanged.
TEST_F(CtrlTest, JoinContextsSurviveHostileNames)
{
    // Each entry would damage the JSON in its own way if it were pasted in raw. In a"b the quote
    // would end the string after a; the entry with relayserver would close the object and open a
    // second key. The explicit length 5 keeps the zero byte and the x behind it, which a plain C
    // string would cut off after three characters.
    const std::vector<std::string> hostile = {"plain",
                                              "a\"b",
                                              "back\\slash\\",
                                              "line\nbreak\ttab",
                                              std::string("nul\0x", 5),
                                              "\"},\"relayserver\":\"evil",
                                              "\xe5\xbc\xa0\xe4\xb8\x89"};
    // Reads one string member back, using explicit lengths both ways so that an embedded zero byte
    // survives. On failure it returns a "<broken: ...>" text that matches none of the names, so
    // the comparison fails and prints the whole context.
    const auto member = [](const std::string &json, const char *key) {
        rapidjson::Document d;
        d.Parse(json.c_str(), json.size());
        if (d.HasParseError() || !d.IsObject() || !d.HasMember(key) || !d[key].IsString())
            return std::string("<broken: ") + json + ">";
        return std::string(d[key].GetString(), d[key].GetStringLength());
    };
    for (const std::string &name : hostile) {
        SCOPED_TRACE(name);
        slothjson::RBeforeJoiningInfos_t infos;
        infos.otherinfos.nickname = name;
        cache.updateBeforeJoiningInofs(infos);
        slothjson::RSandripJoinMeetingRsp_t answer;
        answer.confid = name;
        // With a single entry in each list, the string in the context must equal the name itself,
        // with no separator to allow for.
        answer.relayserver = {name};
        answer.casList = {name};
        cache.updateRestfulJoinMeetingRsp(answer);

        // The member join through the conference-state business.
        engine.contexts.clear();
        // The response passed in is a default one, so the names can only come from the cache
        // filled above. The engine receives two contexts on this path, and they must be identical.
        ASSERT_EQ(ctrl.getConfMgr()->conference_enter_sdk(slothjson::RMessageResponse_t()), 0);
        ASSERT_EQ(engine.contexts.size(), 2u);
        EXPECT_EQ(member(engine.contexts[0], "nickname"), name);
        EXPECT_EQ(member(engine.contexts[0], "relayserver"), name);
        EXPECT_EQ(engine.contexts[1], engine.contexts[0]);

        // The enter request of the conference process.
        engine.contexts.clear();
        ASSERT_EQ(send(message("action:conference:enter", "client", 1, "")).result.code, 100u);
        ASSERT_EQ(engine.contexts.size(), 1u);
        EXPECT_EQ(member(engine.contexts[0], "confid"), name);

        // And the audience's: through the business, then through the process.
        answer.isAudience = "1";
        cache.updateRestfulJoinMeetingRsp(answer);
        // Cleared once for both joins, so the three contexts expected below are the total from the
        // business and the process together. The answer is created anew for each name, so the
        // audience flag does not leak into the next round.
        engine.contexts.clear();
        ASSERT_EQ(ctrl.getConfMgr()->conference_enter_sdk(slothjson::RMessageResponse_t()), 0);
        ASSERT_EQ(send(message("action:conference:enter", "client", 1, "")).result.code, 100u);
        ASSERT_EQ(engine.contexts.size(), 3u);
        for (const std::string &context : engine.contexts)
            EXPECT_EQ(member(context, "casList"), name) << context;
    }
}
