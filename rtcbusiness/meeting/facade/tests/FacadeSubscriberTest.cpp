/*
 * Feeds hand-built message responses into the process-wide subscriber registry and checks which
 * room callbacks come out, in what order and with what result and value. The fixture's recording
 * room collects the calls by name; it is cleared before each table row, so a row sees its own
 * message's calls and nothing older. A message takes its meaning from its topic and JSON body, and
 * its result code decides whether an error report comes first. The topic list is checked without
 * the fixture, as it needs no running facade.
 */
#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "rtcbusiness/meeting/facade/RMsgSubscriber.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTopics.h"

using namespace facadetest;
namespace T = Zq::RRtc::RTopic;

namespace {

// The tests read the recorder right after this returns, without waiting, so they rely on the
// callbacks running within the notification. Code 100 counts as success for the topics published
// with it; the room topic's tests use 0 instead.
void publish(const std::string &topic, const std::string &data, unsigned code = 100, int action = 1)
{
    slothjson::RMessageResponse_t msg;
    msg.header.endpoint = topic;
    msg.header.action = action;
    msg.header.schema = 1;
    msg.result.code = code;
    msg.data = data;
    Zq::RRtc::RMessageSubscriberRegistry::instance().notifySubscribers(&msg);
}

} // namespace

// The subscriber registers its topics, each once, in its order: the 58 of
// the service and the rooms, and the device volume's the media layer tells.
TEST(FacadeSubscriberTopics, FiftyNineDistinctTopics)
{
    const std::vector<std::string> &topics = rudvane::RMsgSubscriber::topics();
    // The size alone would miss a topic listed twice in place of another; the set would then hold
    // only 58.
    EXPECT_EQ(topics.size(), 59u);
    EXPECT_EQ(std::set<std::string>(topics.begin(), topics.end()).size(), 59u);
    EXPECT_EQ(
        std::count(topics.begin(), topics.end(), "v2:razuvoda:devices:audios:id:volumechange"), 1);
    EXPECT_EQ(topics.front(), "v2:razuvoda:rooms:ws");
    EXPECT_EQ(topics[1], "v2:razuvoda:rooms:room");
    EXPECT_EQ(topics.back(), "v2:razuvoda:rooms:ws:msg");
}

// Published messages become room callbacks, row by row; bad bodies call
// nothing (but the two rows that call with defaults).
TEST_F(FacadeTest, SubscriberRowsReachTheRoomCallback)
{
    struct Row
    {
        std::string topic;
        std::string data;
        int action;
        std::vector<std::string> calls;
        int value;
    };
    // Some expected values pack two fields into one number: hand-up 7 with true gives 71, stream 1
    // with state 2 gives 12, and 2 with 1 gives 2001 for the chair. Audio states are translated: 1
    // becomes 2, 2 becomes 1, and the unknown 7 is still reported, as 0. An unknown termaction
    // such as 9, or "Mute" in the wrong case, calls nothing.
    const Row rows[] = {
        {T::kRoomsWs, R"({"value":true})", 1, {"ws"}, 1},
        {T::kRoomsWs, "not json", 1, {}, 0},
        {T::kRoomLock, R"({"action":1})", 1, {"lock"}, 1},
        {T::kRoomLock, R"({"action":0})", 1, {"lock"}, 0},
        {T::kTerms, "", 1, {"userList"}, 0},
        {T::kTermsHandDown, "", 1, {"allHandDown"}, 0},
        {T::kTermsId, R"({"suid":5001,"termaction":0})", 1, {"userJoin"}, 5001},
        {T::kTermsId, R"({"suid":5001,"termaction":1})", 1, {"userLeave"}, 5001},
        {T::kTermsId, R"({"suid":5001,"termaction":9})", 1, {}, 0},
        {T::kTermsAudio, R"({"kvalue":"mute","vvalue":5001})", 1, {"audioMute"}, 5001},
        {T::kTermsAudio, R"({"kvalue":"unmute","vvalue":5001})", 1, {"audioUnmute"}, 5001},
        {T::kTermsAudio, R"({"kvalue":"Mute","vvalue":5001})", 1, {}, 0},
        {T::kTermsHandup, R"({"ivalue":7,"bvalue":true})", 1, {"handUp"}, 71},
        {T::kTermsHandup, "{broken", 1, {"handUp"}, 0}, // defaults when it does not decode
        {T::kLayoutsFilter, R"({"value":1})", 1, {"filter"}, 1},
        {T::kAudiosId, R"({"userid":5001,"deviceId":"mic","state":1})", 1, {"audioState"}, 2},
        {T::kAudiosId, R"({"userid":5001,"deviceId":"mic","state":2})", 1, {"audioState"}, 1},
        {T::kAudiosId, R"({"userid":5001,"deviceId":"mic","state":7})", 1, {"audioState"}, 0},
        {T::kVideosId, R"({"code":0,"userid":5001,"streamid":1,"state":2})", 1, {"videoState"}, 12},
        {T::kRoomStatesForceMute, R"({"value":true})", 1, {"forceMute"}, 1},
        {T::kRoomStatesAllMute, R"({"value":false})", 1, {"allMute"}, 0},
        {T::kRoomStatesLockConf, R"({"value":true})", 1, {"lock"}, 1},
        {T::kRoomStatesMaster, R"({"kvalue":2,"vvalue":1})", 1, {"chair"}, 2001},
        {T::kRoomStatesConfMode, R"({"value":3})", 1, {"mode"}, 3},
        {T::kRoomStatesCallWait, R"({"value":true})", 1, {"waitArea"}, 1},
        {T::kRoomLeaveWait, R"({"termInfo":{"suid":5002}})", 1, {"leaveWait"}, 5002},
        {T::kRoomsWsMsg, "raw text", 1, {"wsMsg"}, 0},
        // The topic differs only in case: not handled.
        {"v2:razuvoda:rooms:terms:handdown", "", 1, {}, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.topic + " " + row.data);
        room.clear();
        publish(row.topic, row.data, 100, row.action);
        // Compares the whole list, so an extra callback fails the row as well as a missing one.
        EXPECT_EQ(room.names(), row.calls);
        // A row without calls has no last name, and back() on an empty vector is undefined
        // behaviour.
        if (!row.calls.empty()) {
            EXPECT_EQ(room.last(row.calls.back()).value, row.value);
        }
    }
}

// Bodies of the wrong shape, from the service or another terminal, are
// dropped without a callback and without ending the publishing thread; the
// next good message is heard.
TEST_F(FacadeTest, SubscriberDropsBodiesOfTheWrongShape)
{
    // The 5000 brackets are balanced, so the text is well-formed JSON and only its depth is
    // unusual; a parser that recurses per level could exhaust the stack. The second form hides the
    // same depth under an object's member.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    const std::string deepObject = "{\"a\":" + deep + "}";
    // The two large termids lie beyond a signed 64-bit integer, one written as an integer (2 to
    // the 64th less 1), the other with an exponent.
    const std::pair<std::string, std::string> rows[] = {
        {T::kAudiosId, deep},
        {T::kAudiosId, deepObject},
        {T::kTermsSameInRoomDevicesInfoChange, R"({"termid":1,"devices":[{"options":5}]})"},
        {T::kTermsSameInRoomInfoChange, R"({"termid":18446744073709551615})"},
        {T::kTermsSameInRoomInfoChange, R"({"termid":1e19})"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.first + " " + row.second.substr(0, 60));
        room.clear();
        publish(row.first, row.second);
        // Not even an error report is expected: the message carries code 100, and a body that
        // fails to decode is dropped silently.
        EXPECT_TRUE(room.names().empty());
    }
    room.clear();
    publish(T::kAudiosId, R"({"userid":5001,"deviceId":"mic","state":1})");
    EXPECT_EQ(room.names(), (std::vector<std::string>{"audioState"}));
}

// A failed message is first an error report, then its own report with the
// same failure; a missing callback drops the message, a new one gets the next.
TEST_F(FacadeTest, SubscriberFailureReportsAndCallbackReplacement)
{
    publish(T::kTerms, "", 105);
    EXPECT_EQ(room.names(), (std::vector<std::string>{"error", "userList"}));
    EXPECT_EQ(room.last("error").result.iErrorCode, 105);
    EXPECT_FALSE(room.last("userList").result.bSuccess);
    EXPECT_EQ(room.last("userList").result.iErrorCode, 105);

    facade->getRoomControlMgr()->setCallBack(nullptr);
    // Removes the two failure reports from above, so that the emptiness below speaks for the next
    // message alone.
    room.clear();
    publish(T::kTermsHandDown, "");
    EXPECT_TRUE(room.names().empty());
    RecordingRoom other;
    facade->getRoomControlMgr()->setCallBack(&other);
    publish(T::kTermsHandDown, "");
    // One entry for two published messages: the one sent while no callback was set is not kept for
    // the next callback.
    EXPECT_EQ(other.names(), (std::vector<std::string>{"allHandDown"}));
}

// Room results by room action, with the two codes the subscriber makes.
TEST_F(FacadeTest, RoomResultsByRoomAction)
{
    struct Row
    {
        int roomOper;
        unsigned code;
        const char *des;
        std::string call;
        int code2;
        bool success;
        int value;
    };
    // The closing text turns code 0 into -151, still a success, for actions 5 and 7 alike; action
    // 12 gives -152 and a failure. The state values do not follow the action's number (0 gives 4,
    // 13 gives 9), and actions 4 and 10 call nothing. A code from the service, such as 10004,
    // passes through unchanged.
    const Row rows[] = {
        {5, 0, "", "join", 0, true, 0},
        {5, 0, "chair close conf", "join", -151, true, 0},
        {7, 0, "chair close conf", "leave", -151, true, 0},
        {7, 0, "", "leave", 0, true, 0},
        {8, 0, "", "end", 0, true, 0},
        {12, 0, "x", "leave", -152, false, 0},
        {0, 0, "", "state", 0, true, 4},
        {1, 0, "", "state", 0, true, 5},
        {3, 0, "", "state", 0, true, 3},
        {9, 0, "", "info", 0, true, 0},
        {13, 0, "", "state", 0, true, 9},
        {14, 0, "", "state", 0, true, 10},
        {15, 0, "", "state", 0, true, 11},
        {4, 0, "", "", 0, true, 0},
        {10, 0, "", "", 0, true, 0},
        {5, 10004, "", "join", 10004, false, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.roomOper);
        room.clear();
        slothjson::RMessageResponse_t msg;
        msg.header.endpoint = T::kRoom;
        msg.header.action = 1;
        msg.result.code = row.code;
        msg.result.des = row.des;
        msg.data = "{\"roomOper\":" + std::to_string(row.roomOper) + "}";
        Zq::RRtc::RMessageSubscriberRegistry::instance().notifySubscribers(&msg);
        std::vector<std::string> names = room.names();
        // Only a code published as nonzero brings the error report first. The -152 of action 12 is
        // made from code 0, so its row expects the leave report alone.
        if (row.code != 0) {
            ASSERT_FALSE(names.empty());
            EXPECT_EQ(names.front(), "error");
            names.erase(names.begin());
        }
        if (row.call.empty()) {
            EXPECT_TRUE(names.empty());
            continue;
        }
        ASSERT_EQ(names, (std::vector<std::string>{row.call}));
        const RecordingRoom::Event e = room.last(row.call);
        EXPECT_EQ(e.result.iErrorCode, row.code2);
        EXPECT_EQ(e.result.bSuccess, row.success);
        EXPECT_EQ(e.value, row.value);
    }
    // An audience member's join also reports the audience's two states.
    room.clear();
    // Action 6 joins as action 5 does, and the audience's two reports must follow the join in this
    // order. The body's roomType 3 reaches the callback as 1.
    publish(
        T::kRoom,
        R"({"roomOper":6,"isAudience":true,"roomType":3,"roomId":"12","chairSuid":1,"tranPower":1})",
        0);
    EXPECT_EQ(room.names(), (std::vector<std::string>{"join", "audientEnable", "subtitlePower"}));
    EXPECT_EQ(room.last("join").room.roomType, 1);
    EXPECT_EQ(room.last("subtitlePower").value, 14);
}
