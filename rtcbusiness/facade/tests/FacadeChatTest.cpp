// Chat lines through the room-control manager: to everyone, or to each
// addressee's terminal; an addressee not in the room fails the send.
#include "rtcbusiness/facade/tests/FacadeFixture.h"

#include "rtcbusiness/cache/RRazUvodaCache.h"
#include "rtcbusiness/conference/RRtcConferenceEngine.h"
#include "rtcbusiness/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/hub/RRtcMasterControl.h"

using facadetest::FacadeTest;

namespace {

// The conference's text messages as the engine is asked to send them.
class MessageConference : public Zq::RRtc::RRtcConferenceEngine
{
public:
    // Writes each call as one line, with the terminal ids joined by commas in front of the text.
    // One call for terminals 9 and 11 would give "[9,11] ...", while two calls give "[9] ..." and
    // "[11] ...", so the rows below can tell them apart. An empty id list gives "[]".
    int SendTermsMessage(const std::list<int> &termIds, const std::string &text) override
    {
        std::string to;
        for (int id : termIds)
            to += (to.empty() ? "" : ",") + std::to_string(id);
        sent.push_back("[" + to + "] " + text);
        return 0;
    }
    std::vector<std::string> sent;
};

} // namespace

TEST_F(FacadeTest, ChatLinesReachEveryoneOrEachAddresseesTerminal)
{
    joinConfirmed();
    Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    Zq::RRtc::RRazUvodaCache *c = ctrl->cache();
    // Terminal 7 holds user 1001, 9 holds 2002 and 11 holds 3003. The rows name users while the
    // fake records terminals, so the expected lines only come out if the cache lookup took place.
    for (auto [term, user] : {std::pair{7, 1001}, std::pair{9, 2002}, std::pair{11, 3003}}) {
        Zq::RRazUvodaItemState state;
        state.setTerId(static_cast<uint32_t>(term));
        state.setSuid(user);
        c->updateItemAutoCreate(static_cast<uint32_t>(term), state);
    }
    c->updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    MessageConference conference;
    // The fake lives on this function's stack, so the previous engine is remembered and put back
    // before the function ends.
    Zq::RRtc::RRtcConferenceEngine *before = ctrl->conferenceEngine();
    ctrl->setConferenceEngine(&conference);
    rudvane::RRoomControlMgr *mgr = facade->getRoomControlMgr();
    // In this raw string the escaped quotes and the \n are backslash sequences, not real
    // characters, so the comparison also catches a line that was unescaped or escaped again on the
    // way.
    const std::string line = R"({"from_suid":1001,"message":"a \"b\"\n","to_suid":0,"type":1})";

    // Only an empty user list means everyone; user id 0 counts as an absent user and sends
    // nothing. In the mixed row the absent 4004 comes first, yet 3003 must still get the line on
    // terminal 11 although the send as a whole fails.
    struct Row
    {
        const char *what;
        std::list<int> users;
        bool success;
        std::vector<std::string> sent;
    } rows[] = {
        {"everyone", {}, true, {"[] " + line}},
        {"one", {2002}, true, {"[9] " + line}},
        {"two", {2002, 3003}, true, {"[9] " + line, "[11] " + line}},
        {"one not in the room", {4004, 3003}, false, {"[11] " + line}},
        {"user id 0", {0}, false, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        conference.sent.clear();
        const rudvane::RResult r = mgr->SendIMMessage(row.users, line);
        EXPECT_EQ(r.bSuccess, row.success) << r.iErrorCode << " " << r.strErrorReason;
        EXPECT_EQ(conference.sent, row.sent);
    }
    // The words never reach the log, only their size.
    EXPECT_EQ(logText().find("from_suid"), std::string::npos);
    ctrl->setConferenceEngine(before);
}
