/*
 * Follows a message from a business object to the user interface's callback and back. The business
 * object holds a configuration that points to the master control, and the master control holds the
 * callback, so each link may be absent and the failure answers differ for a push and a request. A
 * probe class opens the protected methods to the tests, and a recording callback keeps what
 * arrives. The last cases pin down what copying and assigning share.
 */
#include "rtcbusiness/shared/components/RRtcBusiness.h"

#include "rtcbusiness/shared/hub/RDaveVOCallback.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// Records what reaches the user interface and answers with fixed values.
class RecordingDaveVO : public RDaveVOCallback
{
public:
    // Keeps the raw text, so that a test can decode it and look at the header that was really
    // sent.
    slothjson::RMessageResponse_t recv_msg(const std::string &json) override
    {
        requests.push_back(json);
        slothjson::RMessageResponse_t r;
        r.result.code = 100;
        r.data = "answered";
        return r;
    }
    // Answers 7 because a failed push gives -1: a caller that gets 7 back has the callback's own
    // result.
    int recv_push_msg(const slothjson::RMessage_t &msg) override
    {
        pushes.push_back(msg);
        return 7;
    }
    std::vector<std::string> requests;
    std::vector<slothjson::RMessage_t> pushes;
};

// Exposes the protected face of the base to the tests.
class ProbeBusiness : public RRtcBusiness
{
public:
    using RRtcBusiness::cache;
    using RRtcBusiness::daveVoCallback;
    using RRtcBusiness::RRtcBusiness;
    using RRtcBusiness::send_message_to_davevo;
    using RRtcBusiness::setDaveVoCallback;
    Zq::RCriticalSectionWrapper *lockAddress() const { return &lock(); }
};

slothjson::RMessage_t request()
{
    return RMessageTool::make_msg(RMessageTool::make_client_msg_header("conferences:id", 0), "{}");
}

} // namespace

TEST(RRtcBusinessTest, WithoutMasterControlPushFailsAndRequestAnswersUnknow)
{
    ProbeBusiness b{RRtcBusinessConfig(nullptr)};
    EXPECT_EQ(b.sign(), "RRtcBusiness");
    EXPECT_EQ(b.masterCtrl(), nullptr);
    EXPECT_EQ(b.cache(), nullptr);
    EXPECT_EQ(b.daveVoCallback(), nullptr);
    const slothjson::RMessage_t req = request();
    EXPECT_EQ(b.push_msg_to_davevo(&req), -1);

    const slothjson::RMessageResponse_t r = b.send_message_to_davevo(&req);
    EXPECT_EQ(r.result.code, 102u);
    EXPECT_EQ(r.result.des, "unknow");
    EXPECT_EQ(r.data, "");
    // Even the failure answer is addressed: it goes back to the client that asked and keeps the
    // request's id, so the two can be matched.
    EXPECT_EQ(r.header.to, "client");
    EXPECT_EQ(r.header.from, "razuvoda");
    EXPECT_EQ(r.header.id, req.header.id);
}

TEST(RRtcBusinessTest, WithMasterControlButNoCallbackTheMasterControlAnswers)
{
    RRtcMasterControl ctrl;
    ProbeBusiness b{RRtcBusinessConfig(&ctrl)};
    const slothjson::RMessage_t req = request();
    EXPECT_EQ(b.push_msg_to_davevo(&req), -1);
    EXPECT_EQ(b.push_msg_to_davevo(nullptr), -1);
    EXPECT_EQ(b.send_message_to_davevo(&req).result.code, 102u);
}

TEST(RRtcBusinessTest, PushAndRequestReachTheCallbackStampedFromTheLibrary)
{
    RRtcMasterControl ctrl;
    RecordingDaveVO ui;
    ProbeBusiness b{RRtcBusinessConfig(&ctrl)};
    b.setDaveVoCallback(&ui);
    // The callback set through the business object is stored in the master control, where the
    // business object then reads it back.
    EXPECT_EQ(ctrl.daveVoCallback(), &ui);
    EXPECT_EQ(b.daveVoCallback(), &ui);

    const slothjson::RMessage_t req = request();
    EXPECT_EQ(b.push_msg_to_davevo(&req), 7);
    ASSERT_EQ(ui.pushes.size(), 1u);
    EXPECT_EQ(ui.pushes[0].header.from, "razuvoda");
    EXPECT_EQ(ui.pushes[0].header.endpoint, "conferences:id");
    EXPECT_EQ(req.header.from, "client"); // the caller's message is untouched

    const slothjson::RMessageResponse_t r = b.send_message_to_davevo(&req);
    EXPECT_EQ(r.data, "answered");
    ASSERT_EQ(ui.requests.size(), 1u);
    slothjson::RMessage_t seen;
    // A request reaches the callback as JSON text, whereas a push arrives as a message, so this
    // one has to be decoded before its header can be checked.
    ASSERT_TRUE(slothjson::load_from_string(ui.requests[0], seen));
    EXPECT_EQ(seen.header.from, "razuvoda");
    EXPECT_EQ(seen.data, "{}");

    b.setDaveVoCallback(nullptr);
    EXPECT_EQ(b.push_msg_to_davevo(&req), -1);
}

TEST(RRtcBusinessTest, CopiesShareOneLockAndTheConfiguration)
{
    RRtcMasterControl ctrl;
    ProbeBusiness a{RRtcBusinessConfig(&ctrl)};
    ProbeBusiness b(a);
    // A copy uses the lock of the object it was copied from, so both guard their common state with
    // the same one.
    EXPECT_EQ(a.lockAddress(), b.lockAddress());
    EXPECT_EQ(b.masterCtrl(), &ctrl);

    ProbeBusiness c{RRtcBusinessConfig(nullptr)};
    // An object constructed on its own gets its own lock; the assignment that follows must replace
    // both that lock and the null master control.
    EXPECT_NE(c.lockAddress(), a.lockAddress());
    c = a;
    EXPECT_EQ(c.lockAddress(), a.lockAddress());
    EXPECT_EQ(c.masterCtrl(), &ctrl);
    // Assigned to itself through a second name, as a caller's aliasing does.
    ProbeBusiness &same = c;
    // An assignment that let go of its own lock and configuration before taking over the other's
    // would lose both here.
    c = same;
    EXPECT_EQ(c.masterCtrl(), &ctrl);
    EXPECT_EQ(c.lockAddress(), a.lockAddress());
}

TEST(RRtcBusinessTest, ConfigurationWithoutMasterControlAnswersNull)
{
    RRtcBusinessConfig config(nullptr);
    RecordingDaveVO ui;
    config.setDaveVoCallback(&ui); // nothing to store it in
    EXPECT_EQ(config.ctrl(), nullptr);
    EXPECT_EQ(config.cache(), nullptr);
    EXPECT_EQ(config.daveVoCallback(), nullptr);
}
