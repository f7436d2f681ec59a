// The call-out of a device: role x body, and what the reply shows of the
// completed request.

#include "messages/RConferenceCallInvite_t.h"
#include "messages/RSandripJoinMeetingRsp_t.h"
#include "messages/RSandripLoginReq_t.h"
#include "messages/RSandripLoginRsp_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/conference/RRtcConferenceProcess.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <string>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

// Runs four requests against one prepared login and meeting; only the role and the body vary. No
// engine or window is registered, so code 100 does not show that a device was reached.
TEST(ConferenceCallInvite, RoleBodyAndTheCompletedRequest)
{
    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    RRtcConferenceProcess process(&ctrl);
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    // The login and the joined meeting supply what the request leaves out, and also the token and
    // password that must not appear in the reply.
    slothjson::RSandripLoginReq_t login;
    login.appid = "app-1";
    login.password = "Acc0unt-Pw";
    cache.updateRestfulLoginReq(login);
    slothjson::RSandripLoginRsp_t loggedIn;
    loggedIn.token = "T0ken-1";
    cache.updateRestfulLoginRsp(loggedIn);
    slothjson::RSandripJoinMeetingRsp_t joined;
    joined.confid = "900000000001";
    cache.updateRestfulJoinMeetingRsp(joined);

    // Carries terminal "0" and neither conference nor appid, so the values checked in the reply
    // must have been filled in by the process.
    const std::string device = R"({"trmid":"0","calltermInfo":{"ip":"10.0.0.9"}})";
    // The first row uses the valid body, so its refusal can only come from the role.
    const struct
    {
        const char *name;
        bool chair;
        std::string data;
        unsigned code;
    } cases[] = {
        {"not the chair", false, device, 107000003u},
        {"undecodable", true, "{", 104u},
        {"no address", true, R"({"calltermInfo":{"ip":""}})", 104u},
        {"the chair", true, device, 100u},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The own terminal is 7: chair 7 makes it the chair, chair 3 makes it an ordinary member.
        cache.updateConfTermIdByType(Zq::eTerminalType_Chair, c.chair ? 7 : 3);
        slothjson::RMessage_t msg = RMessageTool::make_msg(
            RMessageTool::make_msg_header("conference", "conferences:invite:callonline", "razuvoda",
                                          "davevo", 0, 1),
            c.data);
        const auto answer = process.handle_msg_by_router(&msg);
        EXPECT_EQ(answer.result.code, c.code);
        if (c.code != 100u)
            continue;
        slothjson::RConferenceCallInvite_t shown;
        ASSERT_TRUE(slothjson::load_from_string(answer.data, shown)) << answer.data;
        EXPECT_EQ(shown.trmid, "7");
        EXPECT_EQ(shown.confrenceid, "900000000001");
        EXPECT_EQ(shown.appid, "app-1");
        // The reply carries neither the token nor a key nor a password.
        EXPECT_EQ(answer.data.find("T0ken-1"), std::string::npos);
        // Searches the raw reply, so a match under any member name would be found.
        EXPECT_EQ(answer.data.find("907318"), std::string::npos);
        EXPECT_EQ(answer.data.find("Acc0unt-Pw"), std::string::npos);
        EXPECT_TRUE(shown.secrectkey.empty());
    }
}
