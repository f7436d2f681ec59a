/*
 * Checks what the callback interface answers when an embedder overrides just part of it, and how
 * the master control passes pushes and requests to the callback set on it. Without a callback, a
 * push returns -1 and a request gets code 102; with one, the callback's own result comes back and
 * it sees "razuvoda" as the sender.
 */
#include "rtcbusiness/shared/hub/RDaveVOCallback.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// An embedder that serves audio only.
class AudioOnly : public RDaveVOCallback
{
public:
    // Writes one byte whatever the length says, so the buffer must hold at least one.
    void onNeedAudioData(char *buffer, int) override { buffer[0] = 'x'; }
};

// An embedder that records requests and pushes and answers the requests.
class RecordingEmbedder : public RDaveVOCallback
{
public:
    slothjson::RMessageResponse_t recv_msg(const std::string &json) override
    {
        requests.push_back(json);
        slothjson::RMessage_t m;
        // The request is parsed back from the text so that the answer can be built from its
        // header.
        slothjson::load_from_string(json, m);
        return RMessageTool::make_code_response(m, 100, "served");
    }
    int recv_push_msg(const slothjson::RMessage_t &msg) override
    {
        pushes.push_back(msg);
        // Zero, unlike the default -1, so the test can tell a delivered push from one that nobody
        // took.
        return 0;
    }
    std::vector<std::string> requests;
    std::vector<slothjson::RMessage_t> pushes;
};

} // namespace

TEST(RDaveVOCallbackTest, DefaultsSayNothingServedTheCall)
{
    AudioOnly cb;
    RDaveVOCallback &base = cb;
    const slothjson::RMessageResponse_t r = base.recv_msg("anything at all");
    EXPECT_EQ(r.result.code, 0u);
    EXPECT_EQ(r.result.des, "rinvaliddes");
    EXPECT_EQ(r.data, "rinvaliddata");
    EXPECT_EQ(base.recv_push_msg(slothjson::RMessage_t()), -1);
    VimoroRtc::ZQMediaFormat format;
    EXPECT_EQ(base.onVideoDataRecieved(1, 2, VimoroRtc::ZQMediaData(), format), -1);
    unsigned char plane[4] = {};
    EXPECT_EQ(base.onVideoDataRecieved(1, 2, 0, plane, plane, plane, 2, 2), -1);
    // Returns nothing to compare; the default merely has to accept the call.
    base.onNewFrameReceived(1, 31, 0, VimoroRtc::VideoFrame());
    char audio[2] = {};
    base.onNeedAudioData(audio, 2);
    EXPECT_EQ(audio[0], 'x');
}

TEST(RDaveVOCallbackTest, RequestAndPushPathsThroughTheMasterControl)
{
    RRtcMasterControl ctrl;
    const slothjson::RMessage_t push = RMessageTool::make_msg(
        RMessageTool::make_conference_msg_header("conferences:id:layout", "rtcengine"), "{}");
    const slothjson::RMessage_t req =
        RMessageTool::make_msg(RMessageTool::make_client_msg_header("davevo:ask", 0), R"({"q":1})");

    EXPECT_EQ(ctrl.push_msg(push), -1);
    const slothjson::RMessageResponse_t none = ctrl.handle_message_to_davevo(req);
    EXPECT_EQ(none.result.code, 102u);
    EXPECT_EQ(none.result.des, "unknow");
    EXPECT_EQ(none.data, "");

    RecordingEmbedder ui;
    ctrl.setDaveVOCallback(&ui);
    EXPECT_EQ(ctrl.push_msg(push), 0);
    ASSERT_EQ(ui.pushes.size(), 1u);
    EXPECT_EQ(ui.pushes[0].header.from, "razuvoda");
    EXPECT_EQ(ui.pushes[0].header.endpoint, "conferences:id:layout");

    const slothjson::RMessageResponse_t served = ctrl.handle_message_to_davevo(req);
    EXPECT_EQ(served.data, "served");
    ASSERT_EQ(ui.requests.size(), 1u);
    slothjson::RMessage_t seen;
    ASSERT_TRUE(slothjson::load_from_string(ui.requests[0], seen));
    EXPECT_EQ(seen.header.from, "razuvoda");
    // The id survives while the sender is rewritten, so an answer can still be matched to its
    // request.
    EXPECT_EQ(seen.header.id, req.header.id);
    EXPECT_EQ(seen.data, req.data);

    // Besides bringing back the -1 result, this drops the pointer to ui, which is destroyed before
    // ctrl.
    ctrl.setDaveVOCallback(nullptr);
    EXPECT_EQ(ctrl.push_msg(push), -1);
}
