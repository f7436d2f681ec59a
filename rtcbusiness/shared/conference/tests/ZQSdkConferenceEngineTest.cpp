// The conference's engine calls reach the engine wrapper's operations with
// the engine's request records; without an engine they are refused.

#include "rtcbusiness/meeting/engineadapter/RRtcZQSdkConferenceEngine.h"
#include "rtcbusiness/meeting/room/IZentrolConference.h"
#include "rtcbusiness/meeting/room/IZentrolConferenceControl.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace Zq::RRtc;

namespace {

// Joins the ids with commas, so {9, 11} is logged as "9,11" and an empty list as "".
std::string ids(const std::list<int32_t> &list)
{
    std::string out;
    for (int32_t id : list)
        out += (out.empty() ? "" : ",") + std::to_string(id);
    return out;
}

// Wrappers that log what they were asked and answer 7.
struct LoggingConference : ZQ::IZentrolConference
{
    std::vector<std::string> log;
    // The comma operator runs push_back, which yields no value, and makes 7 the result; the other
    // overrides use the same form.
    int ExitConf(const std::string &r) override { return log.push_back("ExitConf:" + r), 7; }
    int ExitCAS(const std::string &r) override { return log.push_back("ExitCAS:" + r), 7; }
    // The wrapper has two operations where the engine has one: MuteAudio(9, true) must arrive here
    // and MuteAudio(9, false) at UnMuteAudio.
    int MuteAudio(int t) override { return log.push_back("MuteAudio:" + std::to_string(t)), 7; }
    int UnMuteAudio(int t) override { return log.push_back("UnMuteAudio:" + std::to_string(t)), 7; }
};

// Each override writes the fields of its record into one colon-separated string, so a case can
// check the operation and its record with a single comparison. A field that is not written into
// the string is not checked.
struct LoggingControl : ZQ::IZentrolConferenceControl
{
    std::vector<std::string> log;
    int ChairEndConf() override { return log.push_back("ChairEndConf"), 7; }
    // DropTerm({9, 11}, 1) must arrive as "1:9,11:1". The leading 1 is the record's value, which
    // the caller does not pass; the last is its second argument.
    int DelParticipants(const VimoroRtc::ZQConferenceCtrlDelParticipants &c) override
    {
        return log.push_back("DelParticipants:" + std::to_string(c.value) + ":" + ids(c.termids) +
                             ":" + std::to_string(c.joincasconf)),
               7;
    }
    int MasterTransfer(int t) override
    {
        return log.push_back("MasterTransfer:" + std::to_string(t)), 7;
    }
    // The engine call passes only two flags, yet the record must also hold termid 1: (false, true)
    // is logged as "1:0:1".
    int SetCallWaitingState(const VimoroRtc::ZQConferenceCtrlCallWaitingState &c) override
    {
        return log.push_back("SetCallWaitingState:" + std::to_string(c.termid) + ":" +
                             std::to_string(c.biscallwaiting) + ":" + std::to_string(c.ballallow)),
               7;
    }
    int ReqConfGroupMeetingRoomTerLists(
        const VimoroRtc::ZQConferenceCtrlGroupMeetingRoomList &c) override
    {
        // The groups follow each other without a separator, so 2/0 and 3/1 read "2/03/1".
        std::string groups;
        for (const auto &g : c.groups)
            groups += std::to_string(g.groupId) + "/" + std::to_string(g.groupType);
        return log.push_back("ReqConfGroupMeetingRoomTerLists:" + std::to_string(c.value) + ":" +
                             groups),
               7;
    }
    int EnableReqConfTermList() override { return log.push_back("EnableReqConfTermList"), 7; }
    int
    SetTerJoinGroupMeetingRoom(const VimoroRtc::ZQConferenceCtrlGroupMeetingRoomMove &c) override
    {
        // Only the number of terminals in a move is logged, not which ones: two terminals from
        // group 1 to group 2 read "1>2:2".
        std::string moves;
        for (const auto &m : c.moves)
            moves += std::to_string(m.source.groupId) + ">" + std::to_string(m.target.groupId) +
                     ":" + std::to_string(m.terms.size());
        return log.push_back("SetTerJoinGroupMeetingRoom:" + std::to_string(c.value) + ":" + moves),
               7;
    }
    int
    CtrlTerExitGroupMeetingRoom(const VimoroRtc::ZQConferenceCtrlExitGroupMeetingRoom &c) override
    {
        return log.push_back("CtrlTerExitGroupMeetingRoom:" + std::to_string(c.value) + ":" +
                             std::to_string(c.room.room_info.groupId)),
               7;
    }
    int TermSelfExitGroupMeetingRoom(
        const VimoroRtc::ZQConferenceCtrlSelfExitGroupMeetingRoom &c) override
    {
        // The reason is a fixed character array here and is appended up to its terminating zero,
        // so the record must hold a terminated text.
        return log.push_back("TermSelfExitGroupMeetingRoom:" + std::to_string(c.userid) + ":" +
                             c.reason),
               7;
    }
    // Flags are logged as 1 or 0, not as words.
    int LockConf(bool l) override { return log.push_back("LockConf:" + std::to_string(l)), 7; }
    int HandUp(bool u) override { return log.push_back("HandUp:" + std::to_string(u)), 7; }
    int RspWhoHandUp(const VimoroRtc::ZQConferenceCtrlRspWhoHandUp &c) override
    {
        return log.push_back("RspWhoHandUp:" + std::to_string(c.value) + ":" +
                             std::to_string(c.termid) + ":" + std::to_string(c.ispermission)),
               7;
    }
    int PutAllHandDown() override { return log.push_back("PutAllHandDown"), 7; }
    int ChangeTermName(const std::string &n) override
    {
        return log.push_back("ChangeTermName:" + n), 7;
    }
    int ChangeConfMode(const VimoroRtc::ZQConferenceCtrlChangeConfMode &c) override
    {
        // The new mode is logged ahead of the value, the reverse of most records here that carry a
        // value.
        return log.push_back("ChangeConfMode:" + std::to_string(c.newconfmode) + ":" +
                             std::to_string(c.value)),
               7;
    }
    int ChangeFilterNoVideo(const VimoroRtc::ZQConferenceCtrlFilterNoVideo &c) override
    {
        // The engine call passes one flag; the record's value of 1 is filled in on the way, so
        // true reads "1:1".
        return log.push_back("ChangeFilterNoVideo:" + std::to_string(c.value) + ":" +
                             std::to_string(c.filternovideo)),
               7;
    }
    int ReqZQLayoutInfo(const VimoroRtc::ZQConferenceCtrlReqLayoutInfo &c) override
    {
        return log.push_back("ReqZQLayoutInfo:" + std::to_string(c.layouttype) + ":" +
                             std::to_string(c.sponsortype)),
               7;
    }
};

} // namespace

// Each call -> the wrapper operation and its record; the wrapper's code is
// the answer.
TEST(ZQSdkConferenceEngine, CallsReachTheWrappers)
{
    // Both loggers are declared before the engine that is given their addresses, so they outlive
    // it.
    LoggingConference conference;
    LoggingControl control;
    RRtcZQSdkConferenceEngine engine(&conference, &control);
    // Each call is wrapped in a std::function so that differently typed lambdas fit one table.
    // Nothing runs while the table is built; the loop calls them one at a time, after clearing the
    // logs.
    const struct
    {
        std::function<int()> call;
        const char *logged;
        // Names the wrapper that must have been called; the other one's log must stay empty.
        bool onControl;
    } cases[] = {
        {[&] { return engine.ExitConf("defult"); }, "ExitConf:defult", false},
        {[&] { return engine.ExitCAS("bye"); }, "ExitCAS:bye", false},
        {[&] { return engine.MuteAudio(9, true); }, "MuteAudio:9", false},
        {[&] { return engine.MuteAudio(9, false); }, "UnMuteAudio:9", false},
        {[&] { return engine.ChairEndConf(); }, "ChairEndConf", true},
        {[&] { return engine.DropTerm({9}, 0); }, "DelParticipants:1:9:0", true},
        {[&] {
             return engine.DropTerm({9, 11}, 1);
         },
         "DelParticipants:1:9,11:1", true},
        {[&] { return engine.MasterTransfer(9); }, "MasterTransfer:9", true},
        {[&] { return engine.SetCallWaitingState(false, true); }, "SetCallWaitingState:1:0:1",
         true},
        {[&] { return engine.ReqConfGroupMeetingRoomTerLists("d", 5, 1, 1); },
         "ReqConfGroupMeetingRoomTerLists:1:1/1", true},
        {[&] { return engine.EnableReqConfTermList(); }, "EnableReqConfTermList", true},
        {[&] {
             // The groupType of a is left unset and is expected as 0, which gives the "2/0" in the
             // logged text.
             VimoroRtc::GroupMeetingRoomInfo a, b;
             a.groupId = 2;
             b.groupId = 3;
             b.groupType = 1;
             return engine.ReqConfGroupMeetingRoomsTerLists({a, b});
         },
         "ReqConfGroupMeetingRoomTerLists:1:2/03/1", true},
        {[&] {
             VimoroRtc::ZQConferenceCtrlGroupMeetingRoomMove move;
             move.value = 1;
             VimoroRtc::GroupMeetingRoomMoveInfo m;
             m.source.groupId = 1;
             m.target.groupId = 2;
             // Two default entries are enough, as only their number is logged.
             m.terms.resize(2);
             move.moves.push_back(m);
             return engine.SetTerJoinGroupMeetingRoom(move);
         },
         "SetTerJoinGroupMeetingRoom:1:1>2:2", true},
        {[&] {
             VimoroRtc::ZQConferenceCtrlExitGroupMeetingRoom out;
             out.value = 1;
             out.room.room_info.groupId = 4;
             return engine.CtrlTerExitGroupMeetingRoom(out);
         },
         "CtrlTerExitGroupMeetingRoom:1:4", true},
        {[&] {
             VimoroRtc::ZQConferenceCtrlSelfExitGroupMeetingRoom exit;
             exit.userid = 50;
             // Bounded by the array's size and always terminated, which the logger's string append
             // depends on.
             std::snprintf(exit.reason, sizeof exit.reason, "%s", "existwaitgroup");
             return engine.TermSelfExitGroupMeetingRoom(exit);
         },
         "TermSelfExitGroupMeetingRoom:50:existwaitgroup", true},
        {[&] { return engine.LockConf(true); }, "LockConf:1", true},
        {[&] { return engine.HandUp(true); }, "HandUp:1", true},
        {[&] { return engine.RspWhoHandUp(9, true); }, "RspWhoHandUp:1:9:1", true},
        {[&] { return engine.PutAllHandDown(); }, "PutAllHandDown", true},
        {[&] { return engine.ChangeTermName("n"); }, "ChangeTermName:n", true},
        {[&] { return engine.ReqZQLayoutInfo(1, 2); }, "ReqZQLayoutInfo:1:2", true},
        {[&] { return engine.ChangeConfMode(1, 1); }, "ChangeConfMode:1:1", true},
        {[&] { return engine.ChangeFilterNoVideo(true); }, "ChangeFilterNoVideo:1:1", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.logged);
        conference.log.clear();
        control.log.clear();
        // An answer of 7 can only be the wrapper's own code passed through; a fixed 0 for success
        // would fail here.
        EXPECT_EQ(c.call(), 7);
        // The whole log is compared, so a call made twice or an extra one fails as well.
        EXPECT_EQ(c.onControl ? control.log : conference.log, std::vector<std::string>{c.logged});
        EXPECT_TRUE((c.onControl ? conference.log : control.log).empty());
    }
    // The entry steps have no wrapper operation.
    EXPECT_EQ(engine.setMediaControllerInfo("{}"), -1);
    // Both wrappers are present in this test, so the -1 comes from the engine form itself and not
    // from a missing engine.
    EXPECT_EQ(engine.joinConference("{}", false), -1);
}

// Loaded, the meeting library gives the conference this engine form; over
// ZQSdk without an engine every call is refused.
TEST(ZQSdkConferenceEngine, InstalledAndRefusedWithoutEngine)
{
    RRtcConferenceEngine *installed = RRtcEnginePort::conferenceEngine();
    // The cast gives null both when nothing is installed and when another form is; the assertion
    // ends the test before the calls below would use a null pointer.
    ASSERT_NE(dynamic_cast<RRtcZQSdkConferenceEngine *>(installed), nullptr);
    EXPECT_EQ(installed->ExitConf("defult"), -1);
    // ExitConf goes through the conference wrapper, this call and the next through the control
    // one, so both routes are shown to refuse.
    EXPECT_EQ(installed->MasterTransfer(9), -1);
    EXPECT_EQ(installed->DropTerm({9}, 0), -1);
}
