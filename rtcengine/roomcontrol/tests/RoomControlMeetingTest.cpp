// Commands through the engine's room-control manager during a meeting over
// the loopback call server and the media stand-in: each accepted command
// reaches the call server with its values and its indication comes back
// through the room-control callback; refused commands return their codes
// and send nothing; the debug commands switch the logs; and many threads
// command at once while the meeting changes under them.

#include "platform/webrtckit/tsk_debug.h"
#include "rtcengine/jobs/ZQJobUserSendConfMessage.h"
#include "rtcengine/jobs/ZQJobUserSetScreenLayout.h"
#include "rtcengine/jobs/ZQJobUserStartMeetingLive.h"
#include "rtcengine/jobs/ZQJobUserStartMeetingRecord.h"
#include "rtcengine/managers/ZQLiveCallback.h"
#include "rtcengine/managers/ZQRoomControlMgrImp.h"
#include "rtcengine/tests/EngineSceneFixture.h"

#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

using namespace scenes;

namespace {

using Fields = std::map<std::string, std::string>;

ZQRoomControlMgr *roomOf(Meeting &m)
{
    return m.engine->getRoomControlMgr();
}

// Joined, with bob (user 6001, terminal 2) in the meeting, the journal and
// the recorder emptied, and the callback registered through the manager.
void joinWithBob(Meeting &m)
{
    // Returns void because the ASSERT macros need it: a fatal failure leaves this helper, not the
    // test that called it.
    joinAndAdmit(m);
    ASSERT_NE(roomOf(m), nullptr);
    EXPECT_EQ(roomOf(m)->setCallBack(&m.journal), 0);
    m.mc->addBot(6001, "bob");
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
    // The settling comes before the two clears. A callback or command of bob's arrival still on
    // its way would otherwise land in the emptied records, and the tests compare those records in
    // full.
    ASSERT_TRUE(m.settle());
    m.journal.clear();
    m.mc->clearCommands();
}

// Copies the recorded commands in order, leaving out the heartbeats: their number depends on how
// long a test runs, and callers demand exactly one command or none at all.
std::vector<IFOSTREL::LoopbackCommand> sent(Meeting &m)
{
    std::vector<IFOSTREL::LoopbackCommand> out;
    for (const auto &c : m.mc->commands())
        if (c.name != "ConfHeartBeat")
            out.push_back(c);
    return out;
}

// Checks the named fields and ignores others the command carries. The first missing field ends the
// helper, so the fields after it go unchecked, and the trace of the caller tells which row failed.
void expectFields(const IFOSTREL::LoopbackCommand &c, const Fields &want)
{
    for (const auto &[name, value] : want) {
        ASSERT_TRUE(c.has(name)) << c.name << " has no " << name;
        const std::string text = c.str(name);
        // A field without text is taken as a number: a stored 1 is compared as "1". This lets one
        // map of strings describe both kinds, though an empty text can then not be asked for as
        // such.
        const std::string got = text.empty() ? std::to_string(c.num(name)) : text;
        EXPECT_EQ(got, value) << c.name << "." << name;
    }
}

// One row of the table: a call on the manager and what it must cause. The fields are a subset of
// those sent, but the echo is the whole journal in order, so an empty echo means that no callback
// may come.
struct Command
{
    const char *what;
    std::function<int(ZQRoomControlMgr &)> call;
    const char *command;
    Fields fields;
    std::vector<std::string> echo;
};

// Start and stop are both built from this, so the two rows name the same recording, that of
// terminal 2.
ZQConferenceCtrlMeetingRecord recordOfBob()
{
    ZQConferenceCtrlMeetingRecord r;
    r.stermid = 2;
    return r;
}

// Collects the results told to the external callback. The vector has no lock of its own, so the
// test reads it after settling, when the posted jobs have run.
class LiveResults : public ZQLiveCallback
{
public:
    int32_t onLiveStarted(int32_t r) override
    {
        started.push_back(r);
        return 0;
    }
    std::vector<int32_t> started;
};

} // namespace

TEST(RoomControlMeeting, CommandsReachTheCallServerAndTheirIndicationsComeBack)
{
    // The rows run in one meeting, so their order counts: a stop follows its start, an unlock its
    // lock. The chair goes to bob in the last row, because commands such as the conference mode
    // are refused once the local terminal has lost it.
    const Command commands[] = {
        {"hand up",
         [](auto &r) { return r.HandUp(true); },
         "HandUp",
         {{"ishandup", "1"}},
         {"room.OnTermHandUp(1,true)"}},
        {"lock the conference",
         [](auto &r) {
             ZQConferenceCtrlLockConf c;
             // The row sets is_lock and nothing else, yet the command must arrive with a value of
             // 1 as well.
             c.is_lock = true;
             return r.LockConf(c);
         },
         "LockConf",
         {{"is_lock", "1"}, {"value", "1"}},
         {"room.OnLockConf(true)"}},
        {"conference mode",
         [](auto &r) {
             ZQConferenceCtrlChangeConfMode c;
             c.newconfmode = 2;
             c.value = 1;
             return r.ChangeConfMode(c);
         },
         "ChangeConfMode",
         {{"newconfmode", "2"}},
         {"room.OnChangeConfMode(2)"}},
        {"force mute",
         [](auto &r) {
             ZQConferenceCtrlForceMuteAudio c;
             c.isforcemute = 1;
             return r.ForceMuteAudio(c);
         },
         "ForceMuteAudio",
         {{"isforcemute", "1"}},
         {"room.OnConfForceMute(true)"}},
        {"lock bob's video",
         [](auto &r) {
             return r.LockVideo({2, {0}, 1});
         },
         "LockVideo",
         {{"lockid", "2"}},
         {"room.OnLockVideo(2,[0])"}},
        {"unlock bob's video",
         [](auto &r) {
             return r.UnLockVideo({2, {0}, 1});
         },
         "UnLockVideo",
         {{"unlockid", "2"}, {"value", "1"}},
         {}},
        {"conference message",
         [](auto &r) { return r.SendConfMessage({2}, "hello bob"); },
         "SendConfMessage",
         {{"text", "hello bob"}, {"terms[]", "2"}},
         {}},
        {"instant message",
         [](auto &r) { return r.SendIMMessage({2}, "psst"); },
         "SendIMMessage",
         {{"text", "psst"}, {"terms[]", "2"}},
         {}},
        {"bob to the waiting room",
         [](auto &r) {
             ZQConferenceCtrlCallWaitingState c;
             // Bob is put in the waiting room without ballallow being set, and the command must
             // then carry it as 0.
             c.termid = 2;
             c.biscallwaiting = true;
             return r.SetCallWaitingState(c);
         },
         "SetCallWaitingState",
         {{"biscallwaiting", "1"}, {"ballallow", "0"}},
         {"room.OnIndTerConfCallWaitingState(true)"}},
        {"subtitle off",
         [](auto &r) { return r.StopSubtitle(3); },
         "StopSubtitle",
         {{"sponsortype", "3"}},
         {"room.OnIndTerStopSubtitle()"}},
        {"record bob",
         [](auto &r) { return r.StartMeetingRecord(recordOfBob()); },
         "StartMeetingRecord",
         {{"value", "1"}, {"mode", "0"}, {"stermid", "2"}},
         {"room.OnIndTerCRSRecState(1,0,)"}},
        {"stop recording bob",
         [](auto &r) { return r.StopMeetingRecord(recordOfBob()); },
         "StopMeetingRecord",
         {{"stermid", "2"}},
         {"room.OnIndTerCRSRecState(0,0,)"}},
        {"live of bob",
         [](auto &r) {
             ZQConferenceCtrlStartMeetingLive c;
             c.stermid = 2;
             c.pullAddrPrefix = "rtmp://pull";
             c.playAddrPrefix = "https://play";
             c.livesvrtype = 2;
             c.setting.chairman = "ann";
             return r.StartMeetingLive(c);
         },
         "StartMeetingLive",
         {{"stermid", "2"},
          {"chairman", "ann"},
          {"pulladdrprefix", "rtmp://pull"},
          {"playaddrprefix", "https://play"},
          {"livesvrtype", "2"}},
         {"room.OnIndTerCRSLiveState(1,https://play900000000001,0,)"}},
        {"stop the live",
         [](auto &r) {
             ZQConferenceCtrlStopMeetingLive c;
             c.stermid = 2;
             return r.StopMeetingLive(c);
         },
         "StopMeetingLive",
         {{"stermid", "2"}},
         {"room.OnIndTerCRSLiveState(0,,0,)"}},
        {"layout",
         [](auto &r) { return r.SetScreenZQLayout(ZQConferenceCtrlSetScreenLayout()); },
         "SetScreenLayout",
         {},
         {}},
        {"bob into a group room",
         [](auto &r) {
             ZQConferenceCtrlGroupMeetingRoomMove c;
             GroupMeetingRoomMoveInfo move;
             move.target.groupId = 7;
             move.target.groupType = 1;
             // Group room moves name a person by user id and domain, here 6001, and not by the
             // terminal id 2 that most rows use.
             move.terms.push_back({6001, "bob", "corp", 0});
             c.moves.push_back(move);
             return r.SetTerJoinGroupMeetingRoom(c);
         },
         "CmdTerJoinGroupMeetingRoom",
         {},
         {}},
        {"rename",
         [](auto &r) { return r.ChangeTermName("me again"); },
         "ChangeTermName",
         {{"name", "me again"}},
         {"room.OnTermChangeName(1,me again)"}},
        {"running status",
         [](auto &r) { return r.RunningStatusNotify(3, 4, "cpu high"); },
         "RunningStatusNotify",
         {{"status_id", "3"}},
         {}},
        {"bytes to bob",
         [](auto &r) {
             ZQTermMessage msg;
             msg.msgid = 9;
             msg.msgdata = "payload";
             // The receiver is given as user id 6001, whereas the two text messages above are
             // addressed to terminal 2.
             return r.CmdBytesToOtherTer({6001}, msg);
         },
         "CmdBytesToOtherTer",
         {},
         {}},
        {"unmute bob",
         [](auto &r) { return r.UnMuteAudio(2); },
         "UnMuteAudio",
         {{"stermid", "2"}, {"sponsorid", "1"}},
         {}},
        {"open bob's camera",
         [](auto &r) { return r.UnMuteVideo(2, {0}); },
         "OpenCamera",
         {{"stermid", "2"}, {"sponsorid", "1"}},
         {}},
        {"chair to bob",
         [](auto &r) {
             return r.MasterTransfer({2, 1});
         },
         "MasterTransfer",
         {{"newchair", "2"}},
         {"room.OnMasterTransfer(2)"}},
    };
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    ZQRoomControlMgr &room = *roomOf(m);
    for (const Command &c : commands) {
        SCOPED_TRACE(c.what);
        // Both records are emptied for each row, so that the exact comparisons below see this
        // command's effects and not those of the row before.
        m.journal.clear();
        m.mc->clearCommands();
        ASSERT_EQ(c.call(room), 0);
        ASSERT_TRUE(m.mc->waitFor(c.command, 1, 10s));
        // The wait above ends when the command arrives. Its indication, or a second command that
        // should not be there, may come later, so everything must come to rest before the two
        // records are compared.
        ASSERT_TRUE(m.settle());
        const auto out = sent(m);
        ASSERT_EQ(out.size(), 1u) << out.front().name;
        EXPECT_EQ(out.front().name, c.command);
        // No row supplies a conference id, so this one was filled in on the way from the manager
        // to the call server.
        EXPECT_EQ(out.front().confid, 900000000001ull);
        expectFields(out.front(), c.fields);
        // Compared as a whole: a missing callback, an extra one or a different order fails the
        // row.
        EXPECT_EQ(m.journal.lines(), c.echo);
    }
    // The own name changed with the rename, whatever the call server said.
    EXPECT_EQ(m.engine->getContext()->TermUName(), "me again");
}

// Goes through three reasons for a refusal in turn: the chair has been given away, an argument is
// bad, the conference has been left. Each refusal must show in the return code and leave the call
// server untouched.
TEST(RoomControlMeeting, RefusedCommandsReturnTheirCodesAndSendNothing)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    ZQRoomControlMgr &room = *roomOf(m);
    ASSERT_EQ(room.MasterTransfer({2, 1}), 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnMasterTransfer(2)"));
    // The transfer is itself a command, so it has to be finished and cleared away before an empty
    // list can stand for "nothing was sent".
    ASSERT_TRUE(m.settle());
    m.mc->clearCommands();
    // No longer the chair.
    ZQConferenceCtrlChangeConfMode mode;
    EXPECT_EQ(room.ChangeConfMode(mode), -1);
    EXPECT_EQ(room.PutAllHandDown(), -1);
    EXPECT_EQ(room.SendConfMessage({2}, "hi"), -1);
    // A second transfer to the same terminal returns -3, the code that the bad arguments below
    // get, and not the -1 of the other commands tried without the chair.
    EXPECT_EQ(room.MasterTransfer({2, 1}), -3);
    EXPECT_EQ(room.CmdSetCoHosts(1, {6001}), -1);
    // Bad arguments.
    EXPECT_EQ(room.SendIMMessage({2}, ""), -3);
    EXPECT_EQ(room.MuteVideo(0, {0}), -3);
    EXPECT_EQ(room.AddNewVideoSource({}, {}), -3);
    // A refused command that was posted all the same would need time to reach the call server.
    // Without the settling, the empty list would prove nothing.
    ASSERT_TRUE(m.settle());
    EXPECT_TRUE(sent(m).empty());
    // After the leave every checked command is refused. The leave is told
    // with the notify code 1 (0 only for the move to the waiting room).
    ASSERT_EQ(room.ExitConf("bye", -1), 0);
    ASSERT_TRUE(m.journal.waitFor("conf.onChannelLeaveIndication"));
    ASSERT_TRUE(m.settle());
    // The wait above accepts a leave indication with either code. This one has a zero timeout, so
    // it looks only at what has already arrived and pins the code to 1.
    EXPECT_TRUE(m.journal.waitFor("conf.onChannelLeaveIndication(1)", 0s));
    // Leaving sends commands of its own, which must not count against the refusals that follow.
    m.mc->clearCommands();
    // After the leave the code is -4 whatever the command, even for a second leave.
    EXPECT_EQ(room.HandUp(true), -4);
    EXPECT_EQ(room.SendIMMessage({2}, "late"), -4);
    EXPECT_EQ(room.ExitConf("bye", -1), -4);
    ASSERT_TRUE(m.settle());
    EXPECT_TRUE(sent(m).empty());
}

// The manager returns 0 once a request is accepted for the worker, so a fault that the job finds
// later cannot show in the return value. It is reported through the callbacks or, for the message
// to a terminal that has gone, shows only in nothing being sent.
TEST(RoomControlMeeting, TheJobsRefuseWhatTheyFindWrongWhenTheyRun)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    LiveResults live;
    m.engine->setExternalHandle(&live);
    ZQRoomControlMgr &room = *roomOf(m);
    // A live broadcast without a pull address: accepted by the manager,
    // refused by the job, and told to both callbacks.
    ZQConferenceCtrlStartMeetingLive noUrl;
    // With a terminal given, the missing address is what the job stumbles over, hence code 851973.
    // A live request with an address but no terminal gets 851972 instead.
    noUrl.stermid = 2;
    ASSERT_EQ(room.StartMeetingLive(noUrl), 0);
    // A recording of a media processor without a channel.
    ZQConferenceCtrlMeetingRecord noChannel;
    noChannel.mpmode = 1;
    ASSERT_EQ(room.StartMeetingRecord(noChannel), 0);
    ASSERT_TRUE(m.settle());
    // The two refusals stand in the order in which the requests were made, each with state 0, its
    // code and its text.
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{"room.OnIndTerCRSLiveState(0,,851973,Live URL Error)",
                                        "room.OnIndTerCRSRecState(0,851974,Record ChannelParameter "
                                        "Error)"}));
    // The external callback gets a plain -1 in place of the detailed code, and just one entry: the
    // refused recording is not told to it.
    EXPECT_EQ(live.started, (std::vector<int32_t>{-1}));
    // A message to bob after he left: the manager cannot know, the job can.
    m.mc->removeBot(2);
    ASSERT_TRUE(m.journal.waitFor("room.OnTermLeave(2"));
    ASSERT_TRUE(m.settle());
    m.mc->clearCommands();
    EXPECT_EQ(room.SendConfMessage({2}, "are you there"), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_TRUE(sent(m).empty());
    // The engine holds a plain pointer to the local object. Locals are destroyed in reverse order,
    // so that object goes before the meeting and has to be taken back first.
    m.engine->setExternalHandle(nullptr);
}

// While the local terminal shares, a request from terminal 2 is passed to the application. The
// engine sends no answer by itself, and the answer goes out when the application calls the
// manager.
TEST(RoomControlMeeting, SharingThroughTheManagerLetsTheApplicationAnswerAProxyRequest)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    ZQRoomControlMgr &room = *roomOf(m);
    ZQConfigureDualVideo av;
    av.avtype = 1;
    ASSERT_EQ(room.StartSendDualVideo(0, false, av), 0);
    // Checked before waiting for the call server: the engine counts as sharing once the call has
    // returned, not once the request is answered.
    EXPECT_TRUE(m.engine->isLocalSharing());
    ASSERT_TRUE(m.mc->waitFor("ReqSendAssistantVideo", 1, 10s));
    ASSERT_TRUE(m.settle());
    m.journal.clear();
    m.mc->clearCommands();
    // The function is run against the engine's own sink, so the request comes in by the way a call
    // server's indication would.
    m.mc->inject(
        [](IFOSTREL::IFostrelInfoSink &s) { s.OnReqAssistVideoProxy(900000000001ull, 1, 2); });
    ASSERT_TRUE(m.journal.waitFor("room.OnReqAssistVideoProxy(2)"));
    ASSERT_TRUE(m.settle());
    // Everything has settled by now, so a count of zero means the engine left the decision to the
    // application and is not merely slow.
    EXPECT_EQ(m.mc->count("RspSendDualVideoProxy"), 0);
    // The application's answer goes back through the manager.
    ASSERT_EQ(room.RspSendDualVideoProxy(2, true, "tok"), 0);
    ASSERT_TRUE(m.mc->waitFor("RspSendDualVideoProxy", 1, 10s));
    ASSERT_TRUE(m.settle());
}

TEST(RoomControlMeeting, SelfExitFromAGroupRoomLeavesTheConference)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    ZQConferenceCtrlSelfExitGroupMeetingRoom self;
    self.userid = 5001;
    self.userdomain = "corp";
    ASSERT_EQ(roomOf(m)->TermSelfExitGroupMeetingRoom(self), 0);
    // The conference exit is the later of the two commands, so waiting for it covers the group
    // room exit as well.
    ASSERT_TRUE(m.mc->waitFor("IndExitConf", 1, 10s));
    ASSERT_TRUE(m.settle());
    std::vector<std::string> names;
    for (const auto &c : sent(m))
        names.push_back(c.name);
    // Commands after the first two are tolerated. What is fixed is that the group room is left
    // first.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "IndExitGroupMeetingRoom");
    // The request gives no reason, so a default text is sent in its place.
    EXPECT_EQ(sent(m).front().str("reason"), "default user exit gmr");
    // The same flag as for an ordinary leave is set, the one that makes a layout job posted
    // afterwards do nothing.
    EXPECT_TRUE(m.wc->isUserExit);
}

TEST(RoomControlMeeting, DebugCommandsSwitchTheLogsOnceEach)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    ZQRoomControlMgr &room = *roomOf(m);
    // Passes one word as a main function would receive it, with the program name at index 0. The
    // arrays are writable because argv holds plain char pointers, and they stay alive until the
    // engine has settled. The result is 0 even for words that are no command, so the effects have
    // to be checked separately.
    auto run = [&](const char *word) {
        char app[] = "./app";
        std::string w = word;
        char *argv[] = {app, w.data()};
        EXPECT_EQ(room.SetUserCmdToEngine(2, argv), 0);
        EXPECT_TRUE(m.settle());
    };
    const fs::path zq = fs::path(m.engine->getContext()->logPath) / "logs" / "zq";
    // Words that only begin like a command, and the stop before a start, do
    // nothing.
    run("stard");
    run("zqlogstop");
    EXPECT_EQ(m.mc->count("StopLog"), 0);
    // Not even the folder may appear: it is made by a start that is carried out.
    EXPECT_FALSE(fs::exists(zq));
    run("zqlogstart");
    // Logging is already on when this longer word comes, and it must add nothing: there is still
    // one StartLog and one log file.
    run("zqlogstart now");
    EXPECT_EQ(m.mc->count("StartLog"), 1);
    EXPECT_EQ(m.engine->getContext()->en_log, 1);
    ASSERT_TRUE(fs::exists(zq));
    int logs = 0;
    // Searching backwards from position 0 can match nowhere but at the beginning, so this counts
    // the names that start with the prefix.
    for (const auto &e : fs::directory_iterator(zq))
        logs += e.path().filename().string().rfind("zqengine_log", 0) == 0 ? 1 : 0;
    EXPECT_EQ(logs, 1);
    // Gives the value of the latest call of that name. With no call at all it gives -100, which
    // none of the checks expects, so "not called" cannot be mistaken for "called with 0".
    auto last = [](const char *call) {
        const auto calls = emvarin::callsNamed(call);
        return calls.empty() ? -100 : static_cast<int>(calls.back().num("value"));
    };
    EXPECT_EQ(last("MediaCoreTransportCmdLog"), 1);
    run("zqlogstop");
    // The second stop finds logging off and must not send another StopLog.
    run("zqlogstop");
    EXPECT_EQ(m.mc->count("StopLog"), 1);
    EXPECT_EQ(m.engine->getContext()->en_log, 0);
    EXPECT_EQ(last("MediaCoreTransportCmdLog"), 0);
    // The media log commands reach the media stand-in.
    emvarin::clearCalls();
    run("mediacorelogstart");
    EXPECT_EQ(last("MediaCoreCmdLog"), 1);
    run("mediacorelogstop");
    EXPECT_EQ(last("MediaCoreCmdLog"), 0);
    // One call for the start and one for the stop, counted from the clearing above.
    EXPECT_EQ(emvarin::callsNamed("MediaCoreCmdLog").size(), 2u);
}

// The start has to open the engine's own log before it switches on the call server's log and the
// transport log. If the first step fails, the others must stay off, because a stop does nothing
// while en_log is 0 and so could not switch them off again.
TEST(RoomControlMeeting, AnEngineLogThatCannotOpenSwitchesNoOtherLogOn)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    ZQRoomControlMgr &room = *roomOf(m);
    auto run = [&](const char *word) {
        char app[] = "./app";
        std::string w = word;
        char *argv[] = {app, w.data()};
        EXPECT_EQ(room.SetUserCmdToEngine(2, argv), 0);
        EXPECT_TRUE(m.settle());
    };
    // A file where the engine log's folder belongs: the log cannot open.
    const fs::path logs = fs::path(m.engine->getContext()->logPath) / "logs";
    // Only the parent folder is made, so that the name below it is still free for a plain file.
    fs::create_directories(logs);
    // The unnamed stream is closed at the end of this statement, so the file is on disk before the
    // command runs.
    std::ofstream(logs / "zq") << "not a folder";
    // Media calls are recorded outside the meeting object, so the list is emptied here for its
    // emptiness to mean something later.
    emvarin::clearCalls();
    run("zqlogstart");
    // The command itself still returned 0. The failure to open the log shows in this flag.
    EXPECT_EQ(m.engine->getContext()->en_log, 0);
    // Logging is off: nothing else was switched on behind the stop's back,
    // so a stop (which does nothing now) leaves nothing running.
    EXPECT_EQ(m.mc->count("StartLog"), 0);
    EXPECT_TRUE(emvarin::callsNamed("MediaCoreTransportCmdLog").empty());
    // Once the folder can be made the same command works.
    fs::remove(logs / "zq");
    run("zqlogstart");
    EXPECT_EQ(m.engine->getContext()->en_log, 1);
    EXPECT_EQ(m.mc->count("StartLog"), 1);
    run("zqlogstop");
    EXPECT_EQ(m.mc->count("StopLog"), 1);
}

// Four callers command at once while another thread makes a participant come and go. Besides
// looking for crashes, the test counts: no accepted command may be lost or sent twice.
TEST(RoomControlMeeting, ManyThreadsCommandWhileTheMeetingChanges)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    ZQRoomControlMgr &room = *roomOf(m);
    // With the mapping on, callers give user ids such as 6001, and each is looked up in the
    // terminal table that the joins and leaves keep changing.
    room.setEnabledUserUse(true);
    constexpr int kThreads = 4;
    constexpr int kRounds = 50;
    std::atomic<bool> stop{false};
    std::thread churn([&] {
        // Carol joins and leaves again and again: the worker rewrites the
        // terminal table while the callers map user ids.
        for (int i = 0; i < 40 && !stop; ++i) {
            m.mc->addBot(7001, "carol");
            // Draining between the steps keeps the removal from overtaking the join.
            m.mc->drain(5s);
            // Terminal ids are not used again. The local terminal is 1 and bob is 2, so carol is 3
            // in the first round, 4 in the second, and so on.
            m.mc->removeBot(3 + i);
            m.mc->drain(5s);
        }
    });
    std::atomic<int> accepted{0};
    std::vector<std::thread> callers;
    for (int t = 0; t < kThreads; ++t)
        callers.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                if (room.HandUp(i % 2 == 0) == 0)
                    ++accepted;
                // Bob stays for the whole test, so his id must be found however often the table
                // changes, and each of these messages has to be accepted.
                if (room.SendIMMessage({6001}, "tick " + std::to_string(t)) == 0)
                    ++accepted;
                // The result is not checked: carol may be in the meeting or out of it at this
                // moment, and either answer is right.
                room.MuteAudio(7001);
                room.RequestKeyFrame(6001, 0);
                ZQConferenceCtrlLockConf lock;
                lock.is_lock = (i & 1) != 0;
                room.LockConf(lock);
            }
        });
    for (auto &c : callers)
        c.join();
    // Set after the callers have finished, so the joins and leaves can go on beside them until
    // then. The churn ends earlier if its 40 rounds are used up.
    stop = true;
    churn.join();
    // An accepted command may still be waiting for the worker when its caller ends, so the counts
    // are taken after everything has settled.
    ASSERT_TRUE(m.settle());
    // Two counted calls in each round: 4 threads, 50 rounds and 2 calls make 400 accepted, which
    // is 200 hand-ups and 200 messages.
    EXPECT_EQ(accepted.load(), kThreads * kRounds * 2);
    EXPECT_EQ(m.mc->count("HandUp"), kThreads * kRounds);
    EXPECT_EQ(m.mc->count("SendIMMessage"), kThreads * kRounds);
    room.setEnabledUserUse(false);
}

TEST(RoomControlMeeting, RenamingWhileTheApplicationReadsItsName)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    ZQRoomControlMgr &room = *roomOf(m);
    // The rename is applied on the worker while the application reads the
    // own name on a thread of its own. The renames start only once the reader
    // has read: on a busy machine it may otherwise get no turn before they end.
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    std::mutex lock;
    std::condition_variable readDone;
    std::thread reader([&] {
        while (!stop) {
            const std::string name = m.engine->configString();
            // The first name and all later ones begin with "me", so any other beginning means that
            // a string was read while it was being replaced.
            EXPECT_EQ(name.rfind("me", 0), 0u) << name;
            // The count changes under the lock that the waiting thread holds while it tests its
            // condition. Otherwise the notification could fall between that test and the sleep and
            // be missed.
            std::lock_guard<std::mutex> hold(lock);
            ++reads;
            readDone.notify_all();
        }
    });
    {
        std::unique_lock<std::mutex> hold(lock);
        // Returns at once if the reader has already been round, because the condition is tested
        // before any waiting.
        EXPECT_TRUE(readDone.wait_for(hold, 10s, [&] { return reads.load() > 0; }));
    }
    constexpr int kRenames = 100;
    for (int i = 0; i < kRenames; ++i) {
        // Long enough to live outside the string's own buffer.
        const std::string name = "me, renamed for the " + std::to_string(i) + "th time today";
        ASSERT_EQ(room.ChangeTermName(name.c_str()), 0);
    }
    ASSERT_TRUE(m.mc->waitFor("ChangeTermName", kRenames, 10s));
    // The last command having arrived is not enough: the worker must also be done before the final
    // name is compared.
    ASSERT_TRUE(m.settle());
    stop = true;
    reader.join();
    EXPECT_GT(reads.load(), 0);
    // The numbers run from 0 to 99, so the last of the 100 renames carries 99. This also shows
    // that they were applied in order.
    EXPECT_EQ(m.engine->configString(), "me, renamed for the 99th time today");
}

TEST(RoomControlMeeting, TheRoomInformationIsReadWhileTheWorkerMovesTheTerminal)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    // The call server answers the join by sending the terminal to the waiting room, which gives
    // the room information a value to change from.
    m.mc->setJoinAnswer(LoopbackFostrel::JoinAnswer::Wait);
    ASSERT_EQ(m.join(), 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnRspJoinConf(true"));
    ASSERT_TRUE(m.settle());
    ASSERT_EQ(m.wc->GetEngStatus(), GSTATUS_CALLWAITING);
    ZQRoomControlMgr &room = *roomOf(m);
    {
        GroupMeetingRoomInfo waiting;
        room.getRoomInfo(waiting);
        EXPECT_EQ(waiting.groupId, 1) << "the waiting room of the join answer";
    }
    // The application reads the room on a thread of its own while the
    // worker admits the terminal through a group room. The admission starts
    // only once the reader has read, and the reader stops only once it has
    // read the group room: on a busy machine the reader may otherwise get no
    // turn before the worker is done.
    std::mutex lock;
    std::condition_variable readDone;
    // These three are plain variables, not atomics: each access while the reader runs is made
    // under the lock.
    bool stop = false;
    int reads = 0;
    bool sawGroupRoom = false;
    std::thread reader([&] {
        for (;;) {
            GroupMeetingRoomInfo info;
            // Read outside the test's lock, which covers the counters alone. Keeping the read
            // whole against the worker is left to the engine.
            room.getRoomInfo(info);
            // The waiting room (group 1) the join answer names, then the
            // group room the terminal is moved into.
            EXPECT_TRUE(info.groupId == 1 || info.groupId == 3) << info.groupId;
            std::lock_guard<std::mutex> hold(lock);
            ++reads;
            // Once set it stays set, so the waiting thread cannot miss a group room that was seen
            // in an earlier round.
            sawGroupRoom = sawGroupRoom || info.groupId == 3;
            readDone.notify_all();
            // Tested at the end of a round, so the reader has made at least one read before it can
            // stop.
            if (stop)
                return;
        }
    });
    // The condition is evaluated with the lock held, which is what allows the callers below to
    // pass conditions on plain variables.
    const auto waitForReader = [&](const std::function<bool()> &done) {
        std::unique_lock<std::mutex> hold(lock);
        return readDone.wait_for(hold, 10s, done);
    };
    // The outcomes are kept and checked after the join. A fatal check here would return with the
    // reader still running, and destroying a joinable thread ends the program.
    const bool readBefore = waitForReader([&] { return reads > 0; });
    m.mc->admitThroughGroupRoom(3, 1, "blue");
    // Each step is tried only if the one before succeeded, so a failed admission does not cost the
    // further wait for the reader.
    const bool admitted = m.journal.waitFor("room.OnRspConfTermList") && m.settle();
    const bool readAfter = admitted && waitForReader([&] { return sawGroupRoom; });
    {
        std::lock_guard<std::mutex> hold(lock);
        stop = true;
    }
    reader.join();
    EXPECT_TRUE(readBefore);
    ASSERT_TRUE(admitted);
    EXPECT_TRUE(readAfter);
    GroupMeetingRoomInfo info;
    room.getRoomInfo(info);
    EXPECT_EQ(info.groupId, 3);
    EXPECT_EQ(info.groupType, 1);
}

namespace {

// Sets the three values that the layout job's checks are tried with below and leaves the rest of
// the pane at its defaults.
ZQPaneInfo pane(int contenttype, int optype, int terid)
{
    ZQPaneInfo p;
    p.contenttype = contenttype;
    p.optype = optype;
    p.terid = terid;
    return p;
}

} // namespace

// The jobs' own checks, each posted as the manager would and run by the
// worker of a joined meeting: what they refuse sends nothing.
TEST(RoomControlJobs, WhatEachJobRefusesWhenItRuns)
{
    struct Case
    {
        const char *what;
        // Makes the job for the meeting at hand, since a job needs its work center. It is then
        // handed to the posting call, and the test does not delete it.
        std::function<ZQJobBase *(Meeting &)> make;
        const char *command; // sent when accepted; null when refused
        std::vector<std::string> journal;
    };
    const Case cases[] = {
        {"message to three terminals, the second gone",
         [](Meeting &m) {
             auto *j = new ZQJobUserSendConfMessage(m.wc);
             // Terminal 9 is not in the meeting. One unknown receiver refuses the whole message:
             // terminals 2 and 1 do not get it either.
             j->terms = {2, 9, 1};
             j->text = "x";
             return j;
         },
         nullptr,
         {}},
        {"message to bob and me",
         [](Meeting &m) {
             auto *j = new ZQJobUserSendIMMessage(m.wc);
             // The conference and the sender are filled in by hand here, because the job is posted
             // without going through the manager.
             j->confId = m.wc->GetConfId();
             j->termId = 1;
             j->terms = {2, 1};
             j->text = "x";
             return j;
         },
         "SendIMMessage",
         {}},
        {"layout without panes or screens",
         [](Meeting &m) { return new ZQJobUserSetScreenLayout(m.wc); },
         "SetScreenLayout",
         {}},
        {"layout mode without panes",
         [](Meeting &m) {
             auto *j = new ZQJobUserSetScreenLayout(m.wc);
             // A layout left at its defaults is sent even without panes, as the row above shows.
             // Naming mode 4 is what makes the missing panes an error.
             j->layout.layoutmode = 4;
             return j;
         },
         nullptr,
         {}},
        {"shared-screen pane that polls",
         [](Meeting &m) {
             auto *j = new ZQJobUserSetScreenLayout(m.wc);
             j->layout.layoutmode = 1;
             // Content type 2 with operation 3 is refused. The next row keeps the content type,
             // takes operation 1 with terminal 2, and is sent.
             j->layout.panes = {pane(2, 3, 0)};
             return j;
         },
         nullptr,
         {}},
        {"shared-screen pane of bob",
         [](Meeting &m) {
             auto *j = new ZQJobUserSetScreenLayout(m.wc);
             j->layout.layoutmode = 1;
             j->layout.panes = {pane(2, 1, 2)};
             return j;
         },
         "SetScreenLayout",
         {}},
        {"pane of a terminal not in the meeting",
         [](Meeting &m) {
             auto *j = new ZQJobUserSetScreenLayout(m.wc);
             j->layout.layoutmode = 1;
             // The operation is the accepted 1, so the refusal comes from terminal 9, which is not
             // in the meeting.
             j->layout.panes = {pane(1, 1, 9)};
             return j;
         },
         nullptr,
         {}},
        {"media-processor layout without a channel",
         [](Meeting &m) {
             auto *j = new ZQJobUserSetScreenLayout(m.wc);
             j->layout.layouttype = 1;
             return j;
         },
         nullptr,
         {}},
        {"record two screens",
         [](Meeting &m) {
             auto *j = new ZQJobUserStartMeetingRecord(m.wc);
             j->mpmode = true;
             j->mpinfo.channelid = 5;
             // Both screens have the accepted type 4. It is their number that is refused.
             j->mpinfo.screens = {{1, 4}, {2, 4}};
             return j;
         },
         nullptr,
         {"room.OnIndTerCRSRecState(0,851974,Record ChannelParameter Error)"}},
        {"record a screen of type 3",
         [](Meeting &m) {
             auto *j = new ZQJobUserStartMeetingRecord(m.wc);
             j->mpmode = true;
             j->mpinfo.channelid = 5;
             // A single screen this time, but of type 3, and the code is the same as for two
             // screens.
             j->mpinfo.screens = {{1, 3}};
             return j;
         },
         nullptr,
         {"room.OnIndTerCRSRecState(0,851974,Record ChannelParameter Error)"}},
        {"record channel 5 screen of type 4",
         [](Meeting &m) {
             auto *j = new ZQJobUserStartMeetingRecord(m.wc);
             j->mpmode = true;
             j->mpinfo.channelid = 5;
             // One screen of type 4 on a given channel passes. Here no recording state comes back,
             // so the journal stays empty.
             j->mpinfo.screens = {{1, 4}};
             return j;
         },
         "StartMeetingRecord",
         {}},
        {"live of terminal 0",
         [](Meeting &m) {
             auto *j = new ZQJobUserStartMeetingLive(m.wc);
             // The address is present and the terminal is left out, so the refusal carries 851972
             // and not the 851973 of a missing address.
             j->pulladdrprefix = "rtmp://pull";
             return j;
         },
         nullptr,
         {"room.OnIndTerCRSLiveState(0,,851972,Live ChannelParameter Error)"}},
    };
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m.journal.clear();
        m.mc->clearCommands();
        m.wc->PostUserJob(c.make(m), true);
        // What the job did, or did not do, can be judged only after the worker has run it.
        ASSERT_TRUE(m.settle());
        const auto out = sent(m);
        if (c.command) {
            ASSERT_EQ(out.size(), 1u);
            EXPECT_EQ(out.front().name, c.command);
        } else {
            EXPECT_TRUE(out.empty()) << out.front().name;
        }
        EXPECT_EQ(m.journal.lines(), c.journal);
    }
}

// The argument checks come before the check of the engine's state. A bad request is therefore
// reported even outside a conference, while a good one gets as far as the state and ends there.
TEST(RoomControlJobs, RecordAndLiveRefuseTheirArgumentsInAnyState)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    // Initialised, never joined: the arguments are still checked and the
    // refusal reported; a valid request is dropped without a word.
    m.wc->SetRoomCallBack(&m.journal);
    auto *bad = new ZQJobUserStartMeetingLive(m.wc);
    bad->stermid = 2;
    m.wc->PostUserJob(bad, true);
    auto *good = new ZQJobUserStartMeetingRecord(m.wc);
    good->stermid = 2;
    m.wc->PostUserJob(good, true);
    ASSERT_TRUE(m.settle());
    // One line for two jobs: the valid recording leaves no trace here, nor at the call server.
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{"room.OnIndTerCRSLiveState(0,,851973,Live URL Error)"}));
    EXPECT_EQ(m.mc->count("StartMeetingRecord"), 0);
}

TEST(RoomControlJobs, ALayoutAfterTheLeaveIsIgnored)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    // The user has asked to leave while the conference is still on (the
    // leave itself has not run yet): the layout is ignored all the same.
    m.wc->isUserExit = true;
    m.wc->PostUserJob(new ZQJobUserSetScreenLayout(m.wc), true);
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.mc->count("SetScreenLayout"), 0);
    // The same layout without the leave is sent.
    m.wc->isUserExit = false;
    m.wc->PostUserJob(new ZQJobUserSetScreenLayout(m.wc), true);
    ASSERT_TRUE(m.settle());
    // The count covers both postings, so 1 means that the first layout was not merely delayed.
    EXPECT_EQ(m.mc->count("SetScreenLayout"), 1);
}

TEST(RoomControlMeeting, TheMcsLogControlReachesTheManagerOnlyFromTheMcWhenAllowed)
{
    // The sender is 0 for the MC and a terminal id otherwise. The expected number of StartLog
    // commands, 0 or 1, also serves as the expected value of en_log.
    struct Case
    {
        const char *what;
        bool allowed;
        int from;
        int startLogs;
    };
    const Case cases[] = {
        {"the MC, allowed", true, 0, 1},
        {"the MC, not allowed", false, 0, 0},
        {"a participant, though allowed", true, 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new meeting for each case, because logging switched on by one case would still be on
        // in the next.
        Meeting m;
        ASSERT_TRUE(m.ready());
        m.engine->getContext()->remote_control = c.allowed;
        joinWithBob(m);
        // A copy is captured by value, so the injected function does not depend on the loop's
        // variables whenever it is run.
        const int from = c.from;
        m.mc->inject([from](IFOSTREL::IFostrelInfoSink &s) {
            s.IndMsgToTer(1, 1, from, R"({"fromsdklog":1,"log":10})");
        });
        ASSERT_TRUE(m.settle());
        EXPECT_EQ(m.mc->count("StartLog"), c.startLogs);
        EXPECT_EQ(m.engine->getContext()->en_log, c.startLogs);
    }
}

namespace {

// Every engine log line while it lives (all severities).
class AllLogLines
{
public:
    // The callbacks are plain functions shared by the whole process, so the same one is set for
    // all three severities, and the text it gathers is static. Text from an earlier object would
    // still be there, and leaving the scope sets the callbacks to null, not to what they were
    // before.
    AllLogLines()
    {
        tsk_debug_set_info_cb(&AllLogLines::write);
        tsk_debug_set_warn_cb(&AllLogLines::write);
        tsk_debug_set_error_cb(&AllLogLines::write);
    }
    ~AllLogLines()
    {
        tsk_debug_set_info_cb(nullptr);
        tsk_debug_set_warn_cb(nullptr);
        tsk_debug_set_error_cb(nullptr);
    }
    static bool contains(const std::string &text)
    {
        std::lock_guard<std::mutex> g(lock());
        return text_().find(text) != std::string::npos;
    }

private:
    // Static, because the log takes an ordinary function pointer, which has no object to go with
    // it.
    static int write(const void *, const char *fmt, ...)
    {
        char buf[8192];
        va_list ap;
        va_start(ap, fmt);
        // Longer lines are cut to 8191 characters and still terminated. A search would not find
        // what lies beyond that.
        std::vsnprintf(buf, sizeof buf, fmt, ap);
        va_end(ap);
        // Lines may be written from several threads while a test is searching, so adding and
        // searching take the same lock.
        std::lock_guard<std::mutex> g(lock());
        text_() += buf;
        return 0;
    }
    // Held inside a function so that it is built at first use, which the language makes
    // thread-safe. The text below is kept in the same way.
    static std::mutex &lock()
    {
        static std::mutex m;
        return m;
    }
    static std::string &text_()
    {
        static std::string s;
        return s;
    }
};

} // namespace

// Sends and receives payloads by several ways while the whole log is captured. Each payload has
// its own text, so a leak can be traced to the way it came.
TEST(RoomControlMeeting, MessagePayloadsReachTheirReceiversButNeverTheLog)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    // Created after the join, so the captured text begins with the messages under test.
    AllLogLines log;
    ZQTermMessage msg;
    msg.msgid = 4;
    msg.msgdata = "PAYLOAD-out-7f3a";
    ASSERT_EQ(roomOf(m)->CmdBytesToOtherTer({6001}, msg), 0);
    ASSERT_EQ(roomOf(m)->IndMCBytesToTers({6001}, msg), 0);
    ASSERT_EQ(roomOf(m)->SendConfMessage({2}, "PAYLOAD-text-91c2"), 0);
    m.mc->inject([](IFOSTREL::IFostrelInfoSink &s) {
        s.OnIndBytesToOtherTer(900000000001ull, 1, 2, {5, "PAYLOAD-in-0b1d"});
        s.OnIndBytesToTers(900000000001ull, 1, 0, {6, "PAYLOAD-mc-55e0"});
    });
    // This indication belongs to the second injected message, so the first has been handed over
    // before it.
    ASSERT_TRUE(m.journal.waitFor("room.OnIndBytesToTers"));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.mc->count("CmdBytesToOtherTer"), 1);
    EXPECT_EQ(m.mc->count("IndMCBytesToTers"), 1);
    EXPECT_EQ(m.mc->count("SendConfMessage"), 1);
    bool delivered = false;
    for (const auto &l : m.journal.lines())
        delivered |= l.find("PAYLOAD-in-0b1d") != std::string::npos;
    EXPECT_TRUE(delivered);
    for (const char *p :
         {"PAYLOAD-out-7f3a", "PAYLOAD-text-91c2", "PAYLOAD-in-0b1d", "PAYLOAD-mc-55e0"})
        EXPECT_FALSE(AllLogLines::contains(p)) << p;
    // The log tells the size in place of the content: PAYLOAD-out-7f3a has 16 characters, the two
    // incoming ones 15. Finding this line also proves that the capture worked, without which the
    // absences above would mean nothing.
    EXPECT_TRUE(AllLogLines::contains("msgdata=(16 bytes)"));
}

namespace {

// Puts a time into a log name in local time. The six numbers go in as year, month, day, hour,
// minute, second, or with the time of day before the date for the names that have them in that
// order. The year counts from 1900 and the month from 0, hence the corrections.
std::string stampAt(time_t t, const char *format, bool fostrelOrder = false)
{
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[160];
    if (fostrelOrder)
        std::snprintf(text, sizeof text, format, tm.tm_hour, tm.tm_min, tm.tm_sec,
                      tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    else
        std::snprintf(text, sizeof text, format, tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                      tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

} // namespace

TEST(RoomControlMeeting, StartingTheEngineLogPrunesEachLogFolderByItsAge)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    ASSERT_EQ(m.wc->GetEngStatus(), GSTATUS_READY);
    const fs::path logs = fs::path(m.engine->getContext()->logPath) / "logs";
    const time_t now = std::time(nullptr);
    // One and a half days is 36 hours or 129600 seconds. This middle age is what separates folders
    // with a shorter limit from those with a longer one.
    const time_t hourAgo = now - 3600, dayAndHalf = now - 36 * 3600, threeDays = now - 3 * 86400;
    struct File
    {
        const char *folder;
        std::string name;
        bool kept;
    };
    // The middle age shows that the limits differ: a transport log of 36 hours goes, while a
    // fostrel log of the same age stays and goes at three days.
    const File files[] = {
        {"zq", stampAt(hourAgo, "zqengine_log-%d-%02d-%02d-%02d.%02d.%02d-001.log"), true},
        {"zq", stampAt(threeDays, "zqengine_log-%d-%02d-%02d-%02d.%02d.%02d-001.log"), false},
        {"transport", stampAt(hourAgo, "transport.log-1-%d-%d-%d-%d-%d-%d"), true},
        {"transport", stampAt(dayAndHalf, "transport.log-1-%d-%d-%d-%d-%d-%d"), false},
        {"fostrel", stampAt(dayAndHalf, "Fostrel.log-9_%d-%d-%d-%d-%d-%d.log", true), true},
        {"fostrel", stampAt(threeDays, "Fostrel.log-9_%d-%d-%d-%d-%d-%d.log", true), false},
        {"linuxau", stampAt(threeDays, "linux_audio_device_log-%d-%d-%d-%d-%d-%d.log"), false},
        {"mc", stampAt(threeDays, "webrtc_sdk_log_%d-%d-%d-%d-%d-%d_3.log"), false},
        {"vhdcamera", stampAt(threeDays, "vhdrtspcamera.log-%d-%d-%d-%d-%d-%d"), false},
        // The capture library's folder is pruned when the engine starts, not
        // by this command.
        {"vc", stampAt(threeDays, "galmerin_log%04d%02d%02d-%02d%02d%02d.1"), true},
    };
    for (const File &f : files) {
        fs::create_directories(logs / f.folder);
        // Each file is written just now, whatever its name says. A pruning that went by the file's
        // own time would keep them all, so the age must come from the stamp in the name.
        std::ofstream(logs / f.folder / f.name) << "x";
    }
    char app[] = "./app", cmd[] = "zqlogstart";
    char *argv[] = {app, cmd};
    ASSERT_EQ(m.engine->getRoomControlMgr()->SetUserCmdToEngine(2, argv), 0);
    ASSERT_TRUE(m.settle());
    for (const File &f : files)
        EXPECT_EQ(fs::exists(logs / f.folder / f.name), f.kept) << f.folder << "/" << f.name;
    // Initialised but not in a conference: the call server's log stays off.
    EXPECT_EQ(m.mc->count("StartLog"), 0);
    EXPECT_EQ(m.engine->getContext()->en_log, 1);
    int opened = 0;
    for (const auto &e : fs::directory_iterator(logs / "zq"))
        opened += e.path().filename().string().rfind("zqengine_log", 0) == 0 ? 1 : 0;
    EXPECT_EQ(opened, 2) << "the kept log and the new one";
}

// Folders reached through a link must be left alone, even when they hold names that would be
// pruned in a real log folder.
TEST(RoomControlMeeting, StartingTheEngineLogNeverPrunesThroughALinkedFolder)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    const fs::path root = m.engine->getContext()->logPath;
    const fs::path logs = root / "logs";
    // Folders outside the log tree, each with a file of its own and one that
    // looks like an old log, reached through links where log folders belong.
    const fs::path elsewhere = root / "elsewhere";
    const time_t threeDays = std::time(nullptr) - 3 * 86400;
    const struct
    {
        const char *folder;
        std::string oldLog;
    } linked[] = {
        {"transport", stampAt(threeDays, "transport.log-1-%d-%d-%d-%d-%d-%d")},
        {"fostrel", stampAt(threeDays, "Fostrel.log-9_%d-%d-%d-%d-%d-%d.log", true)},
        {"mc", stampAt(threeDays, "webrtc_sdk_log_%d-%d-%d-%d-%d-%d_3.log")},
    };
    // The engine log's own folder is a real one, so that the log can open and the command takes
    // its full course.
    fs::create_directories(logs / "zq");
    for (const auto &l : linked) {
        fs::create_directories(elsewhere / l.folder);
        std::ofstream(elsewhere / l.folder / "notes.txt") << "mine";
        std::ofstream(elsewhere / l.folder / l.oldLog) << "x";
        // The target comes first and the link second: the name in the log tree leads to the folder
        // elsewhere.
        fs::create_directory_symlink(elsewhere / l.folder, logs / l.folder);
    }
    char app[] = "./app", cmd[] = "zqlogstart";
    char *argv[] = {app, cmd};
    ASSERT_EQ(m.engine->getRoomControlMgr()->SetUserCmdToEngine(2, argv), 0);
    ASSERT_TRUE(m.settle());
    // Has to hold before the files are looked at. If the start had failed, they would still be
    // there for the wrong reason.
    ASSERT_EQ(m.engine->getContext()->en_log, 1);
    for (const auto &l : linked) {
        EXPECT_TRUE(fs::exists(elsewhere / l.folder / "notes.txt")) << l.folder;
        EXPECT_TRUE(fs::exists(elsewhere / l.folder / l.oldLog)) << l.folder;
    }
}

TEST(RoomControlMeeting, LocalSettingsTakeEffectAtOnce)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    ZQRoomControlMgr &room = *roomOf(m);
    ZQDefaultVideoDev dev;
    dev.bHave = true;
    dev.strName = "USB camera";
    EXPECT_EQ(room.SetIsDefaultVideoDev(dev), 0);
    std::string name;
    // The setting is read back from the work center with no settling between, which is what taking
    // effect at once means here. The flags below are checked the same way.
    EXPECT_TRUE(m.wc->GetDefaultDev(&name));
    EXPECT_EQ(name, "USB camera");
    room.setNativeCallbackEnable(false);
    EXPECT_FALSE(m.wc->NativeCallbackEnable);
    room.setEnabledUserUse(true);
    EXPECT_TRUE(m.wc->idMappingEnabled);
    room.setEnabledUserUse(false);
    ZQUsrNotifyParam notify;
    notify.cpuSet = notify.networkSet = true;
    EXPECT_EQ(room.SetUsrNotify(notify), 0);
    EXPECT_EQ(room.SetPhoneInfo(-70, 20), 0);
    // Joins without the helper that adds bob, because that one empties the command list, and the
    // status request looked for below would be gone.
    joinAndAdmit(m);
    // The engine's own status request after the join asks with value 1, as
    // the application's would.
    bool asked = false;
    for (const auto &c : m.mc->commands())
        if (c.name == "ReqZQConfStatus") {
            asked = true;
            EXPECT_EQ(c.num("value"), 1);
        }
    // Without this the loop would pass just as well if no such request had been sent.
    EXPECT_TRUE(asked);
    GroupMeetingRoomInfo info;
    room.getRoomInfo(info);
    EXPECT_EQ(info.confIdText, "900000000001");
    EXPECT_EQ(room.SetAudioNsStatus(2), 0);
    EXPECT_EQ(room.ResetAudioDevice(), 0);
    EXPECT_EQ(room.NotifyNetworkChanged(), 0);
    EXPECT_EQ(room.SetIsAutoReqTerm(false), 0);
    EXPECT_FALSE(m.wc->GetIsAutoReqTerm());
}

namespace {

// The reconnect series' clock: the sleep job moves it instead of waiting.
struct FakeClock
{
    // Atomic, because the engine reads and moves the clock from its own threads.
    std::atomic<int64_t> now{1000000};
    void install(ShareWorkCenter *wc)
    {
        wc->SetMillisecondClock([this] { return now.load(); });
        // A sleep moves the clock forward and returns: sleeping 3000 ms at 1000000 leaves it at
        // 1003000. Timeouts measured with this clock therefore run their course without real
        // waiting.
        wc->SetSleeper([this](int ms) { now += ms; });
    }
};

} // namespace

// The second pass, without a share, shows that the request after the rejoin comes from the earlier
// sharing and is not a part of every rejoin.
TEST(RoomControlMeeting, ARejoinResumesTheShareTheLocalTerminalWasSending)
{
    for (const bool sharing : {true, false}) {
        SCOPED_TRACE(sharing ? "sharing when the session is lost" : "not sharing");
        Meeting m;
        ASSERT_TRUE(m.ready());
        FakeClock clock;
        // Installed before the join, so that the engine's times all come from the same clock.
        clock.install(m.wc);
        joinWithBob(m);
        if (sharing) {
            ZQConfigureDualVideo av;
            av.avtype = 1;
            ASSERT_EQ(roomOf(m)->StartSendDualVideo(0, false, av), 0);
            ASSERT_TRUE(m.journal.waitFor("room.OnRspSendDualVideo(true"));
            ASSERT_TRUE(m.settle());
            ASSERT_TRUE(m.wc->m_bStartLocalScreen);
        }
        // The request that started the share is cleared away, so a count of 1 after the rejoin is
        // the resumed share.
        m.mc->clearCommands();
        m.journal.clear();
        m.mc->dropSession(1);
        // Awaited in both passes, since the rejoin itself must succeed whether or not there is a
        // share to resume.
        ASSERT_TRUE(m.journal.waitFor("room.OnIndReConnectRoomInfo", 20s));
        ASSERT_TRUE(m.settle());
        EXPECT_EQ(m.mc->count("ReqSendAssistantVideo"), sharing ? 1 : 0);
        EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_INCONF);
        // Leaving through the manager forgets the share to resume.
        ASSERT_EQ(roomOf(m)->ExitConf("bye", -1), 0);
        // Checked directly after the call: the manager clears the flag itself, and a later rejoin
        // would find no share to resume.
        EXPECT_FALSE(m.wc->m_bStartLocalScreen);
    }
}
