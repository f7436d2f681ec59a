// Chat lines through the room-control manager: to everyone, or to each
// addressee's terminal; an addressee not in the room fails the send. A
// peer's line comes back through the room callback.
#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "messages/RMessageIntString_t.h"
#include "rtcbusiness/meeting/facade/RRazUvodasEngineImp.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <algorithm>

using facadetest::FacadeTest;

namespace {

// The conference's text messages as the engine is asked to send them.
class MessageConference : public Zq::RRtc::RRtcConferenceEngine
{
public:
    // Writes each send as "[terminals] text": ids 7 and 9 would give "[7,9] text", and an empty
    // list gives "[] text", the form expected for a line to everyone.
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
    // Callers address users while the conference sends to terminals, so the cache needs this
    // mapping: a line to user 2002 must go out to terminal 9.
    for (auto [term, user] : {std::pair{7, 1001}, std::pair{9, 2002}, std::pair{11, 3003}}) {
        Zq::RRazUvodaItemState state;
        state.setTerId(static_cast<uint32_t>(term));
        state.setSuid(user);
        c->updateItemAutoCreate(static_cast<uint32_t>(term), state);
    }
    // Marks terminal 7, that of user 1001, as the own one.
    c->updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    MessageConference conference;
    Zq::RRtc::RRtcConferenceEngine *before = ctrl->conferenceEngine();
    ctrl->setConferenceEngine(&conference);
    rudvane::RRoomControlMgr *mgr = facade->getRoomControlMgr();
    // The escaped quotes and line break sit inside a raw string, so the backslashes are part of
    // the text; the line must go out exactly like this.
    const std::string line = R"({"from_suid":1001,"message":"a \"b\"\n","to_suid":0,"type":1})";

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

TEST_F(FacadeTest, APeersChatLineReachesTheRoomCallbackOnceAndIsNotSentAgain)
{
    joinConfirmed();
    Zq::RRtc::RRtcMasterControl *ctrl = rudvane::RRazUvodasEngineImp::instance()->masterCtrl();
    Zq::RRtc::RRazUvodaCache *c = ctrl->cache();
    for (auto [term, user] : {std::pair{7, 1001}, std::pair{9, 2002}}) {
        Zq::RRazUvodaItemState state;
        state.setTerId(static_cast<uint32_t>(term));
        state.setSuid(user);
        c->updateItemAutoCreate(static_cast<uint32_t>(term), state);
    }
    c->updateConfTermIdByType(Zq::eTerminalType_Own, 7);
    MessageConference conference;
    Zq::RRtc::RRtcConferenceEngine *before = ctrl->conferenceEngine();
    ctrl->setConferenceEngine(&conference);
    // The control character escape and the percent sign would come out changed if the text were
    // decoded once too often or used as a format string.
    const std::string line =
        R"({"from_suid":2002,"message":"a \"b\"\n\u0001%3","to_suid":0,"type":1})";
    const auto push = [&](const std::string &topic, const std::string &data) {
        // As the engine callback hands a peer's line to the user interface.
        return ctrl->push_msg(Zq::RMessage::RMessageTool::make_sdkcallback_msg(topic, 1, data));
    };
    // The body pairs the sender's terminal id with the text. The serializer escapes the text, so
    // the chat line, itself JSON, travels as a string value and must come out unchanged.
    const auto body = [](int term, const std::string &text) {
        slothjson::RMessageIntString_t v;
        v.ivalue = term;
        v.svalue = text;
        std::string out;
        slothjson::dump_to_string(v, out);
        return out;
    };

    // The answer is 0 for the line that is delivered and -1 for the other rows. The last row uses
    // a readable body, so there the topic alone makes the difference.
    struct Row
    {
        const char *what;
        std::string topic, data;
        int answer;
        int ims;
    } rows[] = {
        {"a peer's line", "conferences:id:ctrl:sendimmsg", body(9, line), 0, 1},
        {"an unreadable body", "conferences:id:ctrl:sendimmsg", "{\"ivalue\":", -1, 0},
        {"a body of another shape", "conferences:id:ctrl:sendimmsg", "[1]", -1, 0},
        {"another topic", "conferences:id:states:live", body(9, line), -1, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // Events of the earlier rows and of the join are dropped, so the count below belongs to
        // this row.
        room.clear();
        EXPECT_EQ(push(row.topic, row.data), row.answer);
        const std::vector<std::string> names = room.names();
        EXPECT_EQ(std::count(names.begin(), names.end(), "im"), row.ims);
        // The event is looked up just for the row that expects one, as the others leave no "im"
        // event to read.
        if (row.ims == 1) {
            const facadetest::RecordingRoom::Event e = room.last("im");
            // The body named terminal 9; the callback must receive user 2002, looked up through
            // the cache.
            EXPECT_EQ(e.value, 2002) << "the sender's user, from its terminal";
            EXPECT_EQ(e.result.strErrorReason, line) << "the text as the peer wrote it";
        }
        // The sent list is not cleared between rows, so this holds for all pushes up to here.
        EXPECT_TRUE(conference.sent.empty()) << "a received line was sent again";
    }
    ctrl->setConferenceEngine(before);
}
