// The group manager over the real master control, router, group process and
// cache, with an engine that logs the group operations and answers scripted
// codes.

#include "../../hub/tests/HubRecorders.h"

#include "messages/RExistGroup_t.h"
#include "messages/RExitTermInfo_t.h"
#include "messages/RGroupTermList_t.h"
#include "messages/RJoinGroupReq_t.h"
#include "messages/RMessageKeyValueType_t.h"
#include "messages/RMoveTerms_t.h"
#include "messages/RRtcRspJoinConf_t.h"
#include "messages/RStateError_t.h"
#include "messages/RTermGroupInfo_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/cache/RRazUvodaItem.h"
#include "rtcbusiness/shared/conference/RRtcExitReasons.h"
#include "rtcbusiness/shared/conference/RRtcGroupMgrBusiness.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace Zq::RRtc;
using Zq::RMessage::RMessageTool;

namespace {

// Keeps the last request of each group operation and answers the scripted
// code (0 unless scripted).
class GroupEngine : public RRtcConferenceEngine
{
public:
    int ReqConfGroupMeetingRoomsTerLists(
        const std::list<VimoroRtc::GroupMeetingRoomInfo> &groups) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        listed = groups;
        return answer("ReqConfGroupMeetingRoomTerLists");
    }
    int
    SetTerJoinGroupMeetingRoom(const VimoroRtc::ZQConferenceCtrlGroupMeetingRoomMove &r) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        moved = r;
        return answer("SetTerJoinGroupMeetingRoom");
    }
    int
    CtrlTerExitGroupMeetingRoom(const VimoroRtc::ZQConferenceCtrlExitGroupMeetingRoom &r) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        removed = r;
        return answer("CtrlTerExitGroupMeetingRoom");
    }
    int TermSelfExitGroupMeetingRoom(
        const VimoroRtc::ZQConferenceCtrlSelfExitGroupMeetingRoom &r) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        exited = r;
        return answer("TermSelfExitGroupMeetingRoom");
    }
    int MuteAudio(std::uint32_t id, bool mute) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return answer("MuteAudio:" + std::to_string(id) + "," + std::to_string(mute));
    }
    int ReqZQConfStatus(int r) override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return answer("ReqZQConfStatus:" + std::to_string(r));
    }
    int EnableReqConfTermList() override
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return answer("EnableReqConfTermList");
    }
    std::vector<std::string> calls()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_calls;
    }
    void clear()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_calls.clear();
    }

    std::map<std::string, int> codes;
    std::list<VimoroRtc::GroupMeetingRoomInfo> listed;
    VimoroRtc::ZQConferenceCtrlGroupMeetingRoomMove moved;
    VimoroRtc::ZQConferenceCtrlExitGroupMeetingRoom removed;
    VimoroRtc::ZQConferenceCtrlSelfExitGroupMeetingRoom exited;

private:
    int answer(const std::string &call)
    {
        m_calls.push_back(call);
        const auto it = codes.find(call);
        return it == codes.end() ? 0 : it->second;
    }
    std::mutex m_lock;
    std::vector<std::string> m_calls;
};

template <typename T> std::string json(const T &record)
{
    std::string text;
    slothjson::dump_to_string(record, text);
    return text;
}

slothjson::RGroupMeetingRoomInfo_t group(unsigned id, unsigned type, std::string confId = {})
{
    slothjson::RGroupMeetingRoomInfo_t g;
    g.groupId = id;
    g.groupType = type;
    g.groupName = "g" + std::to_string(id);
    g.confId = std::move(confId);
    return g;
}

slothjson::RTermOnlyInfo_t term(unsigned suid, std::string name = {}, std::string domain = {})
{
    slothjson::RTermOnlyInfo_t t;
    t.suid = suid;
    t.termName = std::move(name);
    t.userDomain = std::move(domain);
    return t;
}

constexpr std::uint32_t kOwn = 5;
constexpr int kOwnSuid = 50;
constexpr std::uint32_t kOther = 9;
// Error codes: level x 1000000 + detail + 1.
constexpr unsigned kWrongRole = 107000003;
constexpr unsigned kRefused = 106000002;

class GroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ctrl.setDaveVOCallback(&ui);
        ctrl.setConferenceEngine(&engine);
        for (std::uint32_t id : {kOwn, kOther, 3u}) {
            Zq::RRazUvodaItemState s;
            s.setTerId(id);
            s.setSuid(static_cast<int>(id * 10));
            s.setNickName("t" + std::to_string(id));
            s.setOnline(true);
            cache.addItem(id, s);
        }
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, kOwn);
        chair(false);
        slothjson::RSandripJoinMeetingRsp_t answer;
        answer.subject = "987654321012";
        answer.davevod = "4242";
        answer.paasnickname = "Bob";
        cache.updateRestfulJoinMeetingRsp(answer);
        slothjson::RSandripJoinMeetingReq_t request;
        request.domains = "conf.example";
        cache.updateRestfulJoinMeetingReq(request);
        cache.updateRestfulLoginDomain("login.example");
    }
    void TearDown() override { ctrl.setDaveVOCallback(nullptr); }
    void chair(bool own)
    {
        cache.updateConfTermIdByType(Zq::eTerminalType_Chair, own ? kOwn : kOther);
    }
    slothjson::RMessageResponse_t send(const char *endpoint, const char *from, int action,
                                       const std::string &data)
    {
        return ctrl.handleRMessage(RMessageTool::make_msg(
            RMessageTool::make_msg_header("group", endpoint, "razuvoda", from, 0, action), data));
    }
    void waitMember(int suid, const char *name)
    {
        Zq::RRazUvodaItemState s;
        s.setSuid(suid);
        s.setNickName(name);
        s.setGroupType(1);
        cache.updateWaitTerm(Zq::RRazUvodaItem(RRazUvodaCache::getNewItemId(), s));
        cache.addTermSuid2Group(suid, 1);
    }
    std::list<int> members(int groupId) { return cache.selectTermSuidList(groupId); }
    bool lists(int groupId, int suid)
    {
        const std::list<int> m = members(groupId);
        return std::find(m.begin(), m.end(), suid) != m.end();
    }

    RRazUvodaCache cache;
    RRtcMasterControl ctrl{&cache};
    GroupEngine engine;
    hubtest::RecordingUi ui;
};

std::string moveBody(unsigned from, unsigned fromType, unsigned to, unsigned toType, unsigned suid)
{
    slothjson::RTermMoveInfo_t move;
    move.fromGroup = group(from, fromType);
    move.toGroup = group(to, toType);
    move.terms.push_back(term(suid, "Ann", "ann.example"));
    slothjson::RMoveTerms_t body;
    body.moveTerms.push_back(move);
    return json(body);
}

std::string removeBody(unsigned groupId, unsigned suid)
{
    slothjson::RExistGroup_t body;
    body.existGroup.userGroup = group(groupId, groupId == 1 ? 1 : 0);
    body.existGroup.termInfos.push_back(term(suid));
    return json(body);
}

std::string exitBody(const std::string &reason, unsigned suid = 0)
{
    slothjson::RExitTermInfo_t body;
    body.exitTerm.termInfo = term(suid);
    body.exitTerm.userGroup = group(1, 1);
    body.exitreason = reason;
    return json(body);
}

TEST_F(GroupTest, RequestsPassTheSenderAndRoleChecksBeforeTheEngine)
{
    struct Row
    {
        const char *name;
        const char *endpoint;
        int action;
        const char *from;
        bool ownIsChair;
        std::string data;
        int engineCode;
        unsigned code;
        std::size_t engineCalls;
    };
    const std::string move = moveBody(2, 0, 3, 0, 30);
    const std::string remove = removeBody(2, 30);
    const std::string exit = exitBody("bye", 50);
    const Row rows[] = {
        {"move from the engine", "groups:id:change", 1, "rtcengine", true, move, 0, 104, 0},
        {"move by neither chair nor co-host", "groups:id:change", 1, "client", false, move, 0,
         kWrongRole, 0},
        {"move with a bad body", "groups:id:change", 1, "client", true, "{", 0, 104, 0},
        {"move refused", "groups:id:change", 1, "client:pad", true, move, -1, kRefused, 1},
        {"move by the chair", "groups:id:change", 1, "davevo", true, move, 0, 100, 1},
        {"removal by another", "groups:id:terminal", 2, "client", false, remove, 0, kWrongRole, 0},
        {"removal with a bad body", "groups:id:terminal", 2, "client", true, "[", 0, 104, 0},
        {"removal refused", "groups:id:terminal", 2, "davevo", true, remove, 3, kRefused, 1},
        {"removal by the chair", "groups:id:terminal", 2, "client", true, remove, 0, 100, 1},
        {"exit from the engine", "groups:id", 2, "rtcengine", false, exit, 0, 104, 0},
        {"exit by the chair", "groups:id", 2, "client", true, exit, 0, kWrongRole, 0},
        {"exit with a bad body", "groups:id", 2, "client", false, "x", 0, 104, 0},
        {"exit refused", "groups:id", 2, "client", false, exit, 7, kRefused, 1},
        {"exit", "groups:id", 2, "client:pad", false, exit, 0, 100, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        engine.clear();
        chair(row.ownIsChair);
        engine.codes = {{"SetTerJoinGroupMeetingRoom", row.engineCode},
                        {"CtrlTerExitGroupMeetingRoom", row.engineCode},
                        {"TermSelfExitGroupMeetingRoom", row.engineCode}};
        const auto answer = send(row.endpoint, row.from, row.action, row.data);
        EXPECT_EQ(answer.result.code, row.code);
        EXPECT_EQ(engine.calls().size(), row.engineCalls);
        if (row.code == 104 && std::string(row.from) == "rtcengine") {
            EXPECT_EQ(answer.data, "from error");
        }
    }
}

TEST_F(GroupTest, MovesBetweenTheWaitingAreaAndTheRoomsKeepOneTableEach)
{
    chair(true);
    waitMember(70, "Wanda");
    // Out of the waiting area into a room of type 0: the item leaves the
    // waiting list for the terminal table.
    auto answer = send("groups:id:change", "client", 1, moveBody(1, 1, 2, 0, 70));
    ASSERT_EQ(answer.result.code, 100u);
    EXPECT_FALSE(cache.waitItemBySuid(70).isValid());
    const Zq::RRazUvodaItem moved = cache.selectItemBySuid(70);
    ASSERT_TRUE(moved.isValid());
    EXPECT_EQ(moved.state().groupType(), 0);
    EXPECT_EQ(moved.state().nickName(), "Ann");
    EXPECT_EQ(moved.state().domain(), "ann.example");
    EXPECT_FALSE(lists(1, 70));
    EXPECT_TRUE(lists(2, 70));
    // The engine's record carries the conference of the stored join.
    ASSERT_EQ(engine.moved.moves.size(), 1u);
    const auto &m = engine.moved.moves.front();
    EXPECT_EQ(engine.moved.value, 1);
    EXPECT_EQ(m.source.groupId, 1);
    EXPECT_EQ(m.target.groupId, 2);
    EXPECT_EQ(m.target.confId, 987654321012u);
    EXPECT_EQ(m.target.roomText, "conf.example");
    ASSERT_EQ(m.terms.size(), 1u);
    EXPECT_EQ(m.terms.front().userid, 70u);
    EXPECT_EQ(m.terms.front().tername, "Ann");

    // A room member into a group of type 1 becomes a waiting-area member.
    answer = send("groups:id:change", "client", 1, moveBody(2, 0, 1, 1, 30));
    ASSERT_EQ(answer.result.code, 100u);
    const Zq::RRazUvodaItem waiting = cache.waitItemBySuid(30);
    ASSERT_TRUE(waiting.isValid());
    EXPECT_EQ(waiting.state().groupType(), 1);
    EXPECT_EQ(waiting.state().nickName(), "Ann");
    EXPECT_TRUE(lists(1, 30));

    // A refused move keeps the cache changes.
    engine.codes["SetTerJoinGroupMeetingRoom"] = -1;
    answer = send("groups:id:change", "client", 1, moveBody(2, 0, 4, 0, 90));
    EXPECT_EQ(answer.result.code, kRefused);
    EXPECT_TRUE(lists(4, 90));
}

TEST_F(GroupTest, AnEnteringTerminalLeavesEveryOtherGroup)
{
    for (unsigned g : {2u, 3u}) {
        slothjson::RTermGroupInfo_t info;
        info.termInfo = term(30, "t3", "d");
        info.userGroup = group(g, 0);
        EXPECT_EQ(send("groups:id:terminal", "rtcengine", 1, json(info)).result.code, 100u);
    }
    EXPECT_FALSE(lists(2, 30));
    EXPECT_TRUE(lists(3, 30));
    EXPECT_EQ(cache.selectGroupItem(3).groupName(), "g3");
    // The leave of group 3 removes the terminal from the table.
    slothjson::RTermGroupInfo_t info;
    info.termInfo = term(30);
    info.userGroup = group(3, 0);
    EXPECT_EQ(send("groups:id:terminal", "rtcengine", 2, json(info)).result.code, 100u);
    EXPECT_FALSE(lists(3, 30));
    EXPECT_FALSE(cache.selectItemBySuid(30).isValid());
    // A report that does not decode changes nothing.
    EXPECT_EQ(send("groups:id:terminal", "rtcengine", 1, "{").result.code, 103u);
}

TEST_F(GroupTest, TheOwnExitTakesItsReasonAndIdentityFromTheStoredJoin)
{
    struct Row
    {
        const char *name;
        std::string reason;
        std::string sent;
    };
    std::string cjk;
    for (int i = 0; i < 43; ++i)
        cjk += "等"; // three bytes each: 129 bytes
    std::string cjkCut;
    for (int i = 0; i < 42; ++i)
        cjkCut += "等";
    const Row rows[] = {
        {"empty reason", "", "existwaitgroup"},
        {"short reason", "home", "home"},
        {"200 characters", std::string(200, 'r'), std::string(127, 'r')},
        {"cut on a character boundary", cjk, cjkCut},
        {"exactly 127 bytes", std::string(127, 'y'), std::string(127, 'y')},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(send("groups:id", "client", 2, exitBody(row.reason)).result.code, 100u);
        EXPECT_EQ(std::string(engine.exited.reason), row.sent);
        EXPECT_LE(std::string(engine.exited.reason).size(), 127u);
    }
    // suid 0 and empty texts: the join answer's user and nickname and the
    // login domain.
    EXPECT_EQ(engine.exited.userid, 4242u);
    EXPECT_EQ(engine.exited.tername, "Bob");
    EXPECT_EQ(engine.exited.userdomain, "login.example");
    EXPECT_EQ(engine.exited.groupId, 1);
    EXPECT_EQ(engine.exited.value, 1);
}

TEST_F(GroupTest, ConferenceIdentityOfAGroupRecord)
{
    RRtcGroupMgrBusiness &groups = *ctrl.groupMgrBusiness();
    struct Row
    {
        const char *confId;
        const char *subject;
        std::uint64_t id;
    };
    const Row rows[] = {
        {"", "987654321012", 987654321012u},
        {"", "abc", 0},
        {"", "  17rest", 17},
        {"42", "abc", 42},
        {"x9", "5", 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.confId) + "/" + row.subject);
        slothjson::RSandripJoinMeetingRsp_t answer;
        answer.subject = row.subject;
        cache.updateRestfulJoinMeetingRsp(answer);
        EXPECT_EQ(groups.getConferenceId(row.confId), row.id);
    }
    std::string domain;
    groups.getConferenceDomain(domain, "");
    EXPECT_EQ(domain, "conf.example");
    groups.getConferenceDomain(domain, "given");
    EXPECT_EQ(domain, "given");
    char small[5];
    groups.getConferenceDomain(small, sizeof small, "");
    EXPECT_STREQ(small, "conf");
    // The list request takes the stored conference for a record without one.
    slothjson::RSandripJoinMeetingRsp_t answer;
    answer.subject = "77";
    cache.updateRestfulJoinMeetingRsp(answer);
    EXPECT_EQ(send("groups", "client", 0,
                   R"({"groups":[{"groupId":2,"groupType":0,"confId":""},{"groupId":3}]})")
                  .result.code,
              100u);
    ASSERT_EQ(engine.listed.size(), 2u);
    EXPECT_EQ(engine.listed.front().confId, 77u);
    EXPECT_EQ(engine.listed.back().groupId, 3);
    engine.codes["ReqConfGroupMeetingRoomTerLists"] = -1;
    EXPECT_EQ(send("groups", "client", 0, R"({"groups":[]})").result.code, 103u);
    EXPECT_EQ(send("groups", "client", 0, "nope").result.code, 103u);
}

TEST_F(GroupTest, JoiningTheMainRoomMutesAndAsksForTheConferenceOnlyForNonChairs)
{
    struct Row
    {
        const char *name;
        bool ownIsChair;
        unsigned groupType;
        std::vector<std::string> calls;
        bool fromGroup;
    };
    const Row rows[] = {
        {"main room",
         false,
         0,
         {"MuteAudio:7,1", "ReqZQConfStatus:1", "EnableReqConfTermList"},
         true},
        {"a group of type 2", false, 2, {}, false},
        {"the chair", true, 0, {}, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        engine.clear();
        cache.setIsFromGroup(false);
        cache.updateConfTermIdByType(Zq::eTerminalType_Own, kOwn);
        chair(row.ownIsChair);
        const std::size_t before = ui.pushesOf("conferences:id:index:myself").size();
        slothjson::RJoinGroupReq_t body;
        body.stermid = 7;
        body.groupInfo = group(2, row.groupType);
        EXPECT_EQ(send("groups:id", "rtcengine", 1, json(body)).result.code, 100u);
        EXPECT_EQ(engine.calls(), row.calls);
        EXPECT_EQ(cache.isFromGroup(), row.fromGroup);
        // The membership is kept either way (terminal 7 has no state: suid 0).
        EXPECT_TRUE(lists(2, 0));
        const auto myself = ui.pushesOf("conferences:id:index:myself");
        if (row.fromGroup) {
            ASSERT_EQ(myself.size(), before + 1);
            slothjson::RMessageKeyValueType_t kv;
            ASSERT_TRUE(slothjson::load_from_string(myself.back().data, kv));
            EXPECT_EQ(kv.kvalue, 7);
            EXPECT_EQ(kv.vvalue, static_cast<int>(kOwn));
            EXPECT_EQ(cache.selectConfTermIdByType(Zq::eTerminalType_Own), 7u);
        } else {
            EXPECT_EQ(myself.size(), before);
        }
    }
}

TEST_F(GroupTest, TheEnginesGroupListReplacesTheGroups)
{
    cache.updateOrCreatorGroupItem(RRtcGroupItem(8, 0, "old", "", ""));
    slothjson::RGroupTermList_t list;
    list.result.isok = false;
    EXPECT_EQ(send("groups", "rtcengine", 1, json(list)).result.code, 103u);
    EXPECT_EQ(cache.selectGroupList().size(), 1u);

    list.result.isok = true;
    slothjson::RGroupTermsInfo_t wait;
    wait.userGroup = group(1, 1);
    wait.termInfos.push_back(term(30, "Waiting", "w.example"));
    slothjson::RGroupTermsInfo_t room;
    room.userGroup = group(2, 0);
    room.termInfos.push_back(term(600, "New", "n.example"));
    list.groupList = {wait, room};
    EXPECT_EQ(send("groups", "rtcengine", 1, json(list)).result.code, 100u);
    EXPECT_EQ(cache.selectGroupList().size(), 2u);
    EXPECT_TRUE(lists(1, 30));
    EXPECT_TRUE(lists(2, 600));
    // The waiting member left the terminal table for the waiting list; the
    // new room member got an item.
    EXPECT_TRUE(cache.waitItemBySuid(30).isValid());
    EXPECT_EQ(cache.termState(3).suid(), 0);
    EXPECT_EQ(cache.selectItemBySuid(600).state().nickName(), "New");
    // The waiting list is announced with the request.
    EXPECT_FALSE(ui.pushesOf("groups").empty());

    list.groupList.clear();
    EXPECT_EQ(send("groups", "rtcengine", 1, json(list)).result.code, 100u);
    EXPECT_TRUE(cache.selectGroupList().empty());
}

TEST_F(GroupTest, ATerminalMovedToTheWaitingAreaIsMarkedOffline)
{
    RRtcGroupMgrBusiness &groups = *ctrl.groupMgrBusiness();
    auto leave = [](const char *from, const std::string &reason) {
        slothjson::RStateError_t body;
        body.istate = 3;
        body.error.brief_reason = reason;
        std::string data;
        slothjson::dump_to_string(body, data);
        return RMessageTool::make_msg(
            RMessageTool::make_msg_header("terminals", "terminals:id", "razuvoda", from, 0, 2),
            data);
    };
    auto other = leave("client", kReasonToWaitingRoom);
    EXPECT_EQ(groups.termLeave(&other).result.code, 104u);
    auto plain = leave("rtcengine", "bye");
    groups.termLeave(&plain);
    EXPECT_TRUE(cache.selectGroupList().empty());

    auto moved = leave("rtcengine", kReasonToWaitingRoom);
    EXPECT_EQ(groups.termLeave(&moved).result.code, 104u);
    const RRtcGroupItem area = cache.selectGroupItem(1);
    EXPECT_EQ(area.groupType(), 1);
    EXPECT_EQ(area.groupName(), "等候区");
    EXPECT_EQ(area.confId(), "987654321012");
    EXPECT_EQ(area.confDomain(), "conf.example");
    EXPECT_TRUE(lists(1, 30));
    const Zq::RRazUvodaItem waiting = cache.waitItemBySuid(30);
    ASSERT_TRUE(waiting.isValid());
    EXPECT_FALSE(waiting.state().isOnline());
    EXPECT_EQ(waiting.state().domain(), "login.example");
}

TEST_F(GroupTest, AWaitingAreaJoinAnswerPutsTheOwnTerminalIntoGroupOne)
{
    slothjson::RRtcRspJoinConf_t answer;
    answer.stermid = static_cast<int>(kOwn);
    answer.result.isok = true;
    answer.groupInfo = group(1, 1);
    const auto reply = send("conferences:id", "rtcengine", 1, json(answer));
    EXPECT_EQ(reply.result.code, 100u);
    EXPECT_TRUE(lists(1, kOwnSuid));
    EXPECT_TRUE(cache.waitItemBySuid(kOwnSuid).isValid());
    EXPECT_EQ(ui.pushesOf("action:conference:enterwait").size(), 1u);

    // Leaving the meeting empties the groups.
    slothjson::RMessageResult_t left;
    left.code = 0;
    left.des = "bye";
    send("conferences:id", "rtcengine", 2, json(left));
    EXPECT_TRUE(cache.selectGroupList().empty());
}

// A terminal's group changes (the engine's reports of it entering a room,
// the chair's moves from room to room) and another thread's changes of the
// same record (mute, hand): each group change touches only the group, name
// and domain, in one step under the table's lock, so that no change of the
// other thread is lost and the terminal stays online.
TEST_F(GroupTest, GroupChangesAndOtherWritersOfOneTerminalLoseNothing)
{
    chair(true);
    constexpr int kChanges = 400;
    const Zq::RRazUvodaItemState before = cache.termState(3);
    std::mutex lock;
    std::condition_variable go;
    int ready = 0;
    const auto startTogether = [&] {
        std::unique_lock<std::mutex> hold(lock);
        ++ready;
        go.notify_all();
        go.wait(hold, [&] { return ready == 2; });
    };
    std::vector<unsigned> answers;
    std::thread groups([&] {
        startTogether();
        for (int i = 0; i < kChanges; ++i) {
            const unsigned room = 2 + static_cast<unsigned>(i % 2);
            if (i % 4 < 2) {
                slothjson::RTermGroupInfo_t info;
                info.termInfo = term(30, "Tess", "t.example");
                info.userGroup = group(room, 0);
                answers.push_back(
                    send("groups:id:terminal", "rtcengine", 1, json(info)).result.code);
            } else {
                answers.push_back(
                    send("groups:id:change", "client", 1, moveBody(5 - room, 0, room, 0, 30))
                        .result.code);
            }
        }
    });
    std::thread others([&] {
        startTogether();
        for (int i = 0; i < kChanges; ++i) {
            cache.modifyTermState(3, [](Zq::RRazUvodaItemState &s) {
                s.setVideoPower(s.videoPower() + 1);
                s.setHandup(!s.isHandup());
                return true;
            });
        }
    });
    groups.join();
    others.join();
    for (unsigned code : answers)
        EXPECT_EQ(code, 100u);
    const Zq::RRazUvodaItemState after = cache.termState(3);
    EXPECT_EQ(after.terId(), 3u);
    EXPECT_TRUE(after.isOnline());
    EXPECT_EQ(after.videoPower(), before.videoPower() + kChanges);
    EXPECT_FALSE(after.isHandup());
    EXPECT_EQ(after.groupType(), 0);
    EXPECT_TRUE(after.nickName() == "Tess" || after.nickName() == "Ann") << after.nickName();
}

// The chair's moves of one terminal into the waiting area and back (on the
// bus's thread) and another thread's changes of the same record (its camera
// power, by user id wherever it is kept): each move changes the record in
// one step under the table's lock, so that no change of the other thread is
// lost, and the terminal ends in the room it was last moved to, kept once.
TEST_F(GroupTest, MovesThroughTheWaitingAreaAndOtherWritersOfOneTerminalLoseNothing)
{
    chair(true);
    constexpr int kRounds = 1500;
    const int before = cache.termStatefromSuid(30).videoPower();
    std::mutex lock;
    std::condition_variable go;
    int ready = 0;
    const auto startTogether = [&] {
        std::unique_lock<std::mutex> hold(lock);
        ++ready;
        go.notify_all();
        go.wait(hold, [&] { return ready == 2; });
    };
    std::vector<unsigned> answers;
    std::atomic<bool> movesDone{false};
    std::thread moves([&] {
        startTogether();
        for (int i = 0; i < kRounds; ++i) {
            answers.push_back(
                send("groups:id:change", "client", 1, moveBody(2, 0, 1, 1, 30)).result.code);
            answers.push_back(
                send("groups:id:change", "client", 1, moveBody(1, 1, 2, 0, 30)).result.code);
        }
        movesDone = true;
    });
    int applied = 0;
    // The other writer goes on for as long as the moves do.
    std::thread others([&] {
        startTogether();
        while (!movesDone.load())
            applied += cache.modifyTermStateBySuid(30, [](Zq::RRazUvodaItemState &s) {
                s.setVideoPower(s.videoPower() + 1);
                return true;
            }) == 0;
    });
    moves.join();
    others.join();
    for (unsigned code : answers)
        EXPECT_EQ(code, 100u);
    EXPECT_GT(applied, 0);
    const Zq::RRazUvodaItemState after = cache.termStatefromSuid(30);
    EXPECT_EQ(after.videoPower(), before + applied);
    EXPECT_EQ(after.groupType(), 0);
    EXPECT_FALSE(cache.waitItemBySuid(30).isValid());
}

} // namespace
