// The loopback MC's waiting area and co-host role, at the client interface:
// those waiting are announced, admitted into the room, refused or moved
// back; the co-host role is the chair's to grant; the switch and the member
// lists are told. Each event comes from the MC's event thread.

#include "platform/callserver/client/LoopbackFostrel.h"
#include "platform/callserver/client/tests/JoinedLoopbackFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace IFOSTREL;
using namespace std::chrono_literals;

namespace {

// Each callback that the tests follow becomes one short string, so a test can compare a whole
// sequence at once: a missing, extra or reordered event fails the comparison. The ids in the
// strings are the ones the event itself carried.
class GroupSink : public IFostrelInfoSink, public NotedEvents
{
public:
    void OnIndTerEnterGroupMeetingRoom(uint64_t, const GroupRoomTermRecord &t) override
    {
        note("enter " + std::to_string(t.suid) + " " + std::to_string(t.room.groupId));
    }
    void OnIndTerLeaveGroupMeetingRoom(uint64_t, const GroupRoomTermRecord &t) override
    {
        note("leave " + std::to_string(t.suid) + " " + std::to_string(t.room.groupId));
    }
    void OnIndNewTerJoinConf(uint64_t, int32_t, const TermRecord &t) override
    {
        note("join " + std::to_string(t.suid));
    }
    void OnIndTerLeaveConf(uint64_t, int32_t termid, int32_t, const ReasonInfo &) override
    {
        // This event carries the termid and not the suid, so a test that expects it must have
        // looked up the termid while the member was still in the meeting.
        note("left " + std::to_string(termid));
    }
    void OnIndSetCoHosts(uint64_t, int32_t, int32_t op, const std::vector<uint32_t> &suids,
                         int32_t) override
    {
        note("cohost " + std::to_string(op) + " " + std::to_string(suids.size()));
    }
    void OnIndSetCoHostsFailed(uint64_t, int32_t, int32_t op, const std::vector<uint32_t> &,
                               const ReasonInfo &) override
    {
        note("cohost-refused " + std::to_string(op));
    }
    void OnIndTerConfCallWaitingState(uint64_t, int32_t, uint8_t state) override
    {
        // std::to_string promotes the uint8_t to int, so state 1 is noted as the digit "1" and not
        // as a control character.
        note("callwait " + std::to_string(state));
    }
    void OnRspConfStatus(bool, uint64_t, const ConfStatusRecord &status,
                         const ReasonInfo &) override
    {
        // value21 is where the status answer reports the call waiting switch: 1 after it was
        // turned on, 0 after it was turned off.
        note("status callwait " + std::to_string(status.value21));
    }
    void OnRspConfGroupMeetingRoomTerLists(bool, uint64_t,
                                           const std::vector<GroupRoomTermList> &lists) override
    {
        // Only the first list is counted, which is enough for a request that names one room. An
        // answer without lists and a first list without members both read "lists 0".
        note("lists " + std::to_string(lists.empty() ? 0 : lists[0].members.size()));
    }
};

// The tests use room 1 for the waiting area and room 0 for the meeting itself. The id doubles as
// the groupType, so both fields always agree here.
GroupRoomRecord room(int32_t id)
{
    GroupRoomRecord r;
    r.groupId = id;
    r.groupType = id;
    return r;
}

GroupRoomMember member(uint32_t suid)
{
    GroupRoomMember m;
    m.suid = suid;
    return m;
}

class LoopbackWaitArea : public JoinedLoopback<GroupSink>
{
protected:
};

} // namespace

TEST_F(LoopbackWaitArea, AdmitRefuseAndMoveBack)
{
    ASSERT_TRUE(mc->addWaitingBot(7001, "Wen"));
    ASSERT_TRUE(mc->addWaitingBot(7002, "Xu"));
    // The refused duplicate must also stay silent: the comparison below holds just one "enter" for
    // each suid.
    EXPECT_FALSE(mc->addWaitingBot(7002, "Xu")) << "already waiting";
    EXPECT_EQ(after(), (std::vector<std::string>{"enter 7001 1", "enter 7002 1"}));

    const int32_t own = mc->ownTermId();
    // The first room is the one left, the second the one entered. Moving 7001 from 1 to 0 is
    // therefore told as "leave 7001 1" and then "join 7001".
    GroupRoomMoveRecord admit{room(1), room(0), {member(7001)}};
    raw->CmdTerJoinGroupMeetingRoom(42, own, 1, {admit});
    EXPECT_EQ(after(), (std::vector<std::string>{"leave 7001 1", "join 7001"}));
    // Kept beyond this check, because its termid is needed for the "left" event when 7001 is moved
    // back.
    TermRecord admitted;
    EXPECT_TRUE(mc->botBySuid(7001, admitted));

    // Someone not waiting is not let in.
    GroupRoomMoveRecord stranger{room(1), room(0), {member(7999)}};
    raw->CmdTerJoinGroupMeetingRoom(42, own, 1, {stranger});
    EXPECT_TRUE(after().empty());

    // A refusal names the waiting room and the member but no target room, so 7002 gets a "leave"
    // with no "join" after it.
    GroupRoomTermList refused{room(1), {member(7002)}};
    raw->CtrlTerExitGroupMeetingRoom(42, own, 1, refused);
    EXPECT_EQ(after(), (std::vector<std::string>{"leave 7002 1"}));
    EXPECT_TRUE(mc->waitingBots().empty());

    // Same command as the admission with the two rooms swapped; the direction alone decides
    // between letting in and sending back.
    GroupRoomMoveRecord back{room(0), room(1), {member(7001)}};
    raw->CmdTerJoinGroupMeetingRoom(42, own, 1, {back});
    EXPECT_EQ(after(), (std::vector<std::string>{"left " + std::to_string(admitted.termid),
                                                 "enter 7001 1"}));
    // Only 7001 waits again. 7002 was refused earlier and does not come back with it.
    EXPECT_EQ(mc->waitingBots(), std::vector<uint32_t>{7001});
    EXPECT_FALSE(mc->botBySuid(7001, admitted));

    raw->ReqConfGMRTerLists(42, own, 1, {room(1)});
    EXPECT_EQ(after(), (std::vector<std::string>{"lists 1"}));
}

TEST_F(LoopbackWaitArea, TheCoHostRoleIsTheChairsToGrant)
{
    const int32_t bob = mc->addBot(6001, "Bob");
    // Drops the notes of Bob's arrival, so that the next comparison sees the co-host events alone.
    after();
    MCTermRecord term;
    term.suid = 6001;
    raw->CmdSetCoHosts(42, mc->ownTermId(), 1, {term});
    EXPECT_EQ(after(), (std::vector<std::string>{"cohost 1 1"}));
    TermRecord peer;
    ASSERT_TRUE(mc->botBySuid(6001, peer));
    EXPECT_TRUE(peer.isCoHost);

    // From here on Bob holds the chair, so the following request comes from a member who is not
    // the chair. The notes of the transfer itself are dropped.
    mc->chairTransfer(bob);
    after();
    raw->CmdSetCoHosts(42, mc->ownTermId(), 2, {term});
    EXPECT_EQ(after(), (std::vector<std::string>{"cohost-refused 2"}));
    // Looked up afresh, since the record in peer dates from before the refused request. The flag
    // that op 1 set must still be there after op 2.
    ASSERT_TRUE(mc->botBySuid(6001, peer));
    EXPECT_TRUE(peer.isCoHost) << "a refused request changes nothing";
}

TEST_F(LoopbackWaitArea, TheSwitchIsToldAndKeptInTheStatus)
{
    // The third argument is the switch. The fourth differs between the two calls of this test and
    // does not show in the expected notes.
    raw->SetCallWaitingState(42, mc->ownTermId(), true, false);
    EXPECT_EQ(after(), (std::vector<std::string>{"callwait 1"}));
    raw->ReqZQConfStatus(42, mc->ownTermId(), 0);
    EXPECT_EQ(after(), (std::vector<std::string>{"status callwait 1"}));
    raw->SetCallWaitingState(42, mc->ownTermId(), false, true);
    EXPECT_EQ(after(), (std::vector<std::string>{"callwait 0"}));
    raw->ReqZQConfStatus(42, mc->ownTermId(), 0);
    EXPECT_EQ(after(), (std::vector<std::string>{"status callwait 0"}));
}
