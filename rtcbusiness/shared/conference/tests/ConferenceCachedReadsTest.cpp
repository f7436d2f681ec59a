// The conference process's reads and hand-overs: what the cache keeps
// (share permission, roll call, the rectangles' terminals, the share
// address), the extender's information and heartbeat, the camera reads of
// the older device door, and the share cards handed to the meeting window.
// Each row: message -> answer code and body, and what reached the others.

#include "../../hub/tests/HubRecorders.h"

#include "messages/RMessage_t.h"
#include "messages/RRtcRollCallStateOption_t.h"
#include "messages/RSandripDoamins_t.h"
#include "messages/RSharePerConfigure_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/cache/RTermSrcId.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"
#include "rtcbusiness/shared/layout/RRtcModeRenderBean.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// Fills a new cache for each test and sends messages through the router, so a test sees the answer
// as a requester would, along with what the recording window received.
class CachedReadsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ctrl.setDaveVOCallback(&ui);

        slothjson::RSharePerConfigure_t share;
        // 0x70 is 0x10 + 0x20 + 0x40: three bits for the three fields filled below.
        share.flags = 0x70; // the actor, the time and the watermark change
        share.share_limit_times = 30;
        share.allow_share_actor = 2;
        share.isWaterMark = 1;
        cache.updateShareConfigInfos(share);

        slothjson::RRtcRollCallStateOption_t roll;
        roll.rollcalloption.isrollcall = true;
        roll.rollcalloption.maintermid = 5;
        cache.updateRollCallStatus(roll);

        // Mode 0 shows terminals 7 and 9, mode 2 terminal 9's second camera;
        // mode 1 has rectangles but is not shown.
        cache.updateShowMode({0, 2});
        // Mode 5 gets no bean here; the row that asks for it still expects an answer, with empty
        // lists.
        for (int mode : {0, 1, 2})
            cache.updateModeRenderBean(mode, RRtcModeRenderBean(mode));
        cache.insertModeRenderRect2Term(0, 1, RTermSrcId(7, 0));
        cache.insertModeRenderRect2Term(0, 2, RTermSrcId(9, 0));
        // The second argument of RTermSrcId is the camera. The expected answers name only the
        // terminal, so this rectangle shows up as termId 9 with no trace of camera 1.
        cache.insertModeRenderRect2Term(2, 0, RTermSrcId(9, 1));
        cache.insertModeRenderRect2Term(1, 0, RTermSrcId(11, 0));

        // These values return under other names in the share address: addr as netaddress,
        // proxyaddr as proxyaddress, companyid as confcompanyid.
        slothjson::RSandripDoamins_t domains;
        domains.addr = "svc.example.org";
        domains.proxyaddr = "proxy.example.org";
        domains.companyid = "c9";
        domains.isusedcompanyid = 1;
        cache.updateRestfulDomains(domains);
    }
    // Must happen before the members go: ui is declared after ctrl and so is destroyed first,
    // which would leave ctrl holding a pointer to a dead window.
    void TearDown() override { ctrl.setDaveVOCallback(nullptr); }
    // The sender matters to some topics, so it can be chosen; the extender tests pass
    // "extender4k", and the answer is addressed back to it.
    slothjson::RMessageResponse_t send(const char *topic, int action, const std::string &data,
                                       const char *from = "client")
    {
        slothjson::RMessage_t msg = RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", topic, "razuvoda", from, 0, action), data);
        return process.handle_msg_by_router(&msg);
    }

    // Declaration order is construction order: ctrl takes the cache's address and process takes
    // ctrl's, so neither may move above what it points to.
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    hubtest::RecordingUi ui;
    RRtcConferenceProcess process{&ctrl};
};

} // namespace

TEST_F(CachedReadsTest, ReadsAnswerWhatTheCacheKeeps)
{
    // Compared as text, so the member order and the lack of spaces count too. Mode 1 is absent
    // because the shown modes are 0 and 2.
    const std::string renders =
        R"({"renderBeans":[)"
        R"({"mode":0,"rect2TermId":[{"rectId":1,"termId":7},{"rectId":2,"termId":9}],)"
        R"("rect2Compare":[]},)"
        R"({"mode":2,"rect2TermId":[{"rectId":0,"termId":9}],"rect2Compare":[]}]})";
    // Bad input is answered in two ways: a rectangle request without a usable number gets 101 and
    // no data, while an unreadable share address request gets 104 with its own body echoed. A
    // missing password is no error and comes back as "0".
    const struct
    {
        const char *name;
        const char *topic;
        int action;
        std::string data;
        unsigned code;
        std::string body;
    } rows[] = {
        {"share permission", "action:conferences:sharepermissions", 0, "", 100, ""},
        {"roll call", "conferences:id:rollcallstates", 0, "", 100, ""},
        {"every shown mode's rectangles", "rect2terms", 0, "", 100, renders},
        {"one mode's rectangles", "rect2terms:id", 0, R"({"ivalue":2,"svalue":""})", 100,
         R"({"mode":2,"rect2TermId":[{"rectId":0,"termId":9}],"rect2Compare":[]})"},
        {"a mode not shown is still answered", "rect2terms:id", 0, R"({"ivalue":1})", 100,
         R"({"mode":1,"rect2TermId":[{"rectId":0,"termId":11}],"rect2Compare":[]})"},
        {"a mode without rectangles", "rect2terms:id", 0, R"({"ivalue":5})", 100,
         R"({"mode":5,"rect2TermId":[],"rect2Compare":[]})"},
        {"no mode named: no row takes it", "rect2terms:id", 0, "{", 101, ""},
        {"mode of the wrong kind", "rect2terms:id", 0, R"({"ivalue":"2"})", 101, ""},
        {"share address", "conferences:shareaddress:address", 0,
         R"({"confId":"80012","pwd":"4321"})", 100,
         R"({"confId":"80012","pwd":"4321","netaddress":"svc.example.org",)"
         R"("proxyaddress":"proxy.example.org","confcompanyid":"c9","sharetype":1})"},
        {"share address without a password", "conferences:shareaddress:address", 0,
         R"({"confId":"80012"})", 100,
         R"({"confId":"80012","pwd":"0","netaddress":"svc.example.org",)"
         R"("proxyaddress":"proxy.example.org","confcompanyid":"c9","sharetype":1})"},
        {"share address, a number for the conference", "conferences:shareaddress:address", 0,
         R"({"confId":80012})", 104, R"({"confId":80012})"},
        {"share address, not JSON", "conferences:shareaddress:address", 0, "x", 104, "x"},
        {"camera names of the older door", "action:device:cameras", 0, "", 103, ""},
        {"camera states of the older door", "action:device:camerasstatus", 0, "", 103, ""},
    };
    for (const auto &row : rows) {
        const slothjson::RMessageResponse_t answer = send(row.topic, row.action, row.data);
        EXPECT_EQ(answer.result.code, row.code) << row.name;
        // An empty expected body has two meanings: with another code than 100 the answer must
        // carry no data, with 100 the data is left to the decoding below.
        if (!row.body.empty()) {
            EXPECT_EQ(answer.data, row.body) << row.name;
        } else if (row.code != 100) {
            EXPECT_EQ(answer.data, "") << row.name;
        }
    }

    slothjson::RSharePerConfigure_t share;
    // Decoded instead of compared as text, so only the fields set in SetUp are checked and the
    // other members of the answer are free.
    ASSERT_TRUE(slothjson::load_from_string(send("action:conferences:sharepermissions", 0, "").data,
                                            share));
    EXPECT_EQ(share.share_limit_times, 30);
    EXPECT_EQ(share.allow_share_actor, 2);
    EXPECT_EQ(share.isWaterMark, 1);
    slothjson::RRtcRollCallStateOption_t roll;
    ASSERT_TRUE(
        slothjson::load_from_string(send("conferences:id:rollcallstates", 0, "").data, roll));
    EXPECT_TRUE(roll.rollcalloption.isrollcall);
    EXPECT_EQ(roll.rollcalloption.maintermid, 5);
    // The recorder is not cleared in this test, so this covers every message sent above, the
    // refused ones included.
    EXPECT_TRUE(ui.pushes().empty()) << "a read posts nothing";
    EXPECT_TRUE(ui.requests().empty()) << "a read asks the window nothing";
}

// A special entry shows no mode yet: the rectangles' answer is empty, not
// the modes of the meeting before.
TEST_F(CachedReadsTest, NoShownModeNoRectangles)
{
    // Only the list of shown modes is emptied; the beans and their rectangles from SetUp are not
    // touched, so the empty answer follows from the list alone.
    cache.updateShowMode({});
    EXPECT_EQ(send("rect2terms", 0, "").data, R"({"renderBeans":[]})");
}

// Success is 200 on these two topics, unlike the 100 of the cache reads.
TEST_F(CachedReadsTest, TheExtenderManagerAnswersInfoAndHeartbeat)
{
    const slothjson::RMessageResponse_t beat =
        send("zq:rmessage:endpoint:razuvoda:extender:heartbeat", 0, "", "extender4k");
    EXPECT_EQ(beat.result.code, 200u);
    EXPECT_EQ(beat.header.to, "extender4k") << "answered to the extender that beat";

    // Set before the question is sent, because the expected isinmeeting is true for activity 2.
    cache.updateConfActivity(2);
    const slothjson::RMessageResponse_t info =
        send("zq:rmessage:endpoint:razuvoda:extender:getinfo", 0, "", "extender4k");
    EXPECT_EQ(info.result.code, 200u);
    rapidjson::Document body;
    body.Parse(info.data.c_str());
    // Fatal checks, since rapidjson's member access needs an object and an existing member.
    ASSERT_TRUE(body.IsObject()) << info.data;
    ASSERT_TRUE(body.HasMember("isinmeeting"));
    EXPECT_TRUE(body["isinmeeting"].GetBool());
}

// The share card's requests go to the meeting window addressed to it; the
// window's answer is its own, the requester hears success with its data.
TEST_F(CachedReadsTest, ShareCardRequestsReachTheWindow)
{
    const std::string data = R"({"cardid":"42"})";
    for (const char *topic : {"start:sharecard", "states:getsharecardlist"}) {
        // The recorder keeps the requests of both topics, so the count is compared with the one
        // before: 0 to 1 for the first topic, 1 to 2 for the second.
        const std::size_t before = ui.requests().size();
        const slothjson::RMessageResponse_t answer = send(topic, 1, data, "client");
        EXPECT_EQ(answer.result.code, 100u) << topic;
        EXPECT_EQ(answer.data, data) << topic;
        const std::vector<std::string> asked = ui.requests();
        ASSERT_EQ(asked.size(), before + 1) << topic;
        slothjson::RMessage_t handed;
        // The window receives the whole message as JSON text, so it is decoded to look at its
        // header.
        ASSERT_TRUE(slothjson::load_from_string(asked.back(), handed)) << asked.back();
        EXPECT_EQ(handed.header.endpoint, topic);
        // The message was sent to "razuvoda"; the receiver is replaced on the way, while topic and
        // data stay as they were.
        EXPECT_EQ(handed.header.to, "davevo");
        EXPECT_EQ(handed.data, data);
    }
    // Without a window the requester still hears success.
    ctrl.setDaveVOCallback(nullptr);
    // Code 100 therefore does not tell the requester that a window took the card.
    EXPECT_EQ(send("start:sharecard", 1, data).result.code, 100u);
}
