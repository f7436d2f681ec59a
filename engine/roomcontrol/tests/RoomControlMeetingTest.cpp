// Commands through the engine's room-control manager during a meeting over
// the loopback call server and the media stand-in: each accepted command
// reaches the call server with its values and its indication comes back
// through the room-control callback; refused commands return their codes
// and send nothing; the debug commands switch the logs; and many threads
// command at once while the meeting changes under them.

#include "engine/managers/ZQLiveCallback.h"
#include "engine/managers/ZQRoomControlMgrImp.h"
#include "engine/tests/EngineSceneFixture.h"

#include <map>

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
    joinAndAdmit(m);
    // A failed ASSERT in a helper ends the helper, not the test that called it.
    ASSERT_NE(roomOf(m), nullptr);
    // Has to precede addBot, because the wait below is for the event that bob's arrival sends to
    // this callback.
    EXPECT_EQ(roomOf(m)->setCallBack(&m.journal), 0);
    m.mc->addBot(6001, "bob");
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
    ASSERT_TRUE(m.settle());
    // Emptied only after settling; otherwise late events and commands of the join would be counted
    // against the test.
    m.journal.clear();
    m.mc->clearCommands();
}

// The commands that reached the call server, without the heartbeats, which may turn up at any
// moment and would upset the exact counts.
std::vector<IFOSTREL::LoopbackCommand> sent(Meeting &m)
{
    std::vector<IFOSTREL::LoopbackCommand> out;
    for (const auto &c : m.mc->commands())
        if (c.name != "ConfHeartBeat")
            out.push_back(c);
    return out;
}

// Checks the named fields and ignores the others, so a row lists just the values it cares about.
void expectFields(const IFOSTREL::LoopbackCommand &c, const Fields &want)
{
    for (const auto &[name, value] : want) {
        ASSERT_TRUE(c.has(name)) << c.name << " has no " << name;
        const std::string text = c.str(name);
        // Text is preferred; when it is empty the number is used instead, so a numeric 1 matches
        // the wanted "1".
        const std::string got = text.empty() ? std::to_string(c.num(name)) : text;
        EXPECT_EQ(got, value) << c.name << "." << name;
    }
}

// One row of the command table. The call must return 0 and lead to exactly one command at the call
// server. Fields left out are not checked, but echo is compared with the whole journal, so an
// empty echo demands that no callback came.
struct Command
{
    const char *what;
    std::function<int(ZQRoomControlMgr &)> call;
    const char *command;
    Fields fields;
    std::vector<std::string> echo;
};

// Shared by the start and the stop, so that both name the same terminal.
ZQConferenceCtrlMeetingRecord recordOfBob()
{
    ZQConferenceCtrlMeetingRecord r;
    r.stermid = 2;
    return r;
}

// Collects what the engine passes to onLiveStarted. The worker writes the list, so a test should
// read it only after the meeting has settled, and must unregister the object before it goes out of
// scope.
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

// All rows run in the same meeting, one after another, so what a row changes remains in force for
// those below it.
TEST(RoomControlMeeting, CommandsReachTheCallServerAndTheirIndicationsComeBack)
{
    const Command commands[] = {
        {"hand up",
         [](auto &r) { return r.HandUp(true); },
         "HandUp",
         {{"ishandup", "1"}},
         {"room.OnTermHandUp(1,true)"}},
        {"lock the conference",
         [](auto &r) {
             ZQConferenceCtrlLockConf c;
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
             // The setting is a number on the way out and a bool on the way back: 1 returns as
             // true.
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
             // The closing 1 is expected in the command's value field. Unlike the lock, the unlock
             // brings no callback, hence the empty echo.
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
             c.termid = 2;
             // ballallow is left at its default, which the row expects to arrive as 0.
             c.biscallwaiting = true;
             return r.SetCallWaitingState(c);
         },
         "SetCallWaitingState",
         {{"biscallwaiting", "1"}, {"ballallow", "0"}},
         {}},
        {"subtitle off",
         [](auto &r) { return r.StopSubtitle(3); },
         "StopSubtitle",
         {{"sponsortype", "3"}},
         {}},
        {"record bob",
         [](auto &r) { return r.StartMeetingRecord(recordOfBob()); },
         "StartMeetingRecord",
         {{"value", "1"}, {"mode", "0"}, {"stermid", "2"}},
         {}},
        {"stop recording bob",
         [](auto &r) { return r.StopMeetingRecord(recordOfBob()); },
         "StopMeetingRecord",
         {{"stermid", "2"}},
         {}},
        {"live of bob",
         [](auto &r) {
             ZQConferenceCtrlStartMeetingLive c;
             c.stermid = 2;
             c.pullAddrPrefix = "rtmp://pull";
             c.playAddrPrefix = "https://play";
             c.livesvrtype = 2;
             // Set inside the nested setting, yet expected as a field of the command itself.
             c.setting.chairman = "ann";
             return r.StartMeetingLive(c);
         },
         "StartMeetingLive",
         {{"stermid", "2"},
          {"chairman", "ann"},
          {"pulladdrprefix", "rtmp://pull"},
          {"playaddrprefix", "https://play"},
          {"livesvrtype", "2"}},
         {}},
        {"stop the live",
         [](auto &r) {
             ZQConferenceCtrlStopMeetingLive c;
             c.stermid = 2;
             return r.StopMeetingLive(c);
         },
         "StopMeetingLive",
         {{"stermid", "2"}},
         {}},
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
             // Bob is named by his user id 6001 here, where the rows above use his terminal id 2.
             // No fields are listed, so only the command's name and conference id are checked.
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
             return r.CmdBytesToOtherTer({6001}, msg);
         },
         "CmdBytesToOtherTer",
         {},
         {}},
        {"chair to bob",
         [](auto &r) {
             // Keep this row last: it gives the chair to terminal 2, and chair commands such as
             // ChangeConfMode are then refused with -1.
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
        // Emptied for each row, so that the counts and the echo below belong to this command
        // alone.
        m.journal.clear();
        m.mc->clearCommands();
        // A result of 0 only says that the manager accepted the command. It is sent later by a
        // job, so the test first waits for it to arrive and then settles, which lets the
        // indication reach the journal.
        ASSERT_EQ(c.call(room), 0);
        ASSERT_TRUE(m.mc->waitFor(c.command, 1, 10s));
        ASSERT_TRUE(m.settle());
        const auto out = sent(m);
        ASSERT_EQ(out.size(), 1u) << out.front().name;
        EXPECT_EQ(out.front().name, c.command);
        // The conference id of the test meeting; the injected proxy request in a later test
        // carries the same one.
        EXPECT_EQ(out.front().confid, 900000000001ull);
        expectFields(out.front(), c.fields);
        EXPECT_EQ(m.journal.lines(), c.echo);
    }
    // The own name changed with the rename, whatever the call server said.
    EXPECT_EQ(m.engine->getContext()->termUName, "me again");
}

// Passes through three situations in turn: the chair given away, bad arguments, and the conference
// left. The order matters, since after the leave the checked commands give -4 whatever else is
// wrong with them.
TEST(RoomControlMeeting, RefusedCommandsReturnTheirCodesAndSendNothing)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    ZQRoomControlMgr &room = *roomOf(m);
    ASSERT_EQ(room.MasterTransfer({2, 1}), 0);
    // Without this wait the engine could still take itself for the chair, and the refusals below
    // would depend on timing.
    ASSERT_TRUE(m.journal.waitFor("room.OnMasterTransfer(2)"));
    ASSERT_TRUE(m.settle());
    m.mc->clearCommands();
    // No longer the chair.
    ZQConferenceCtrlChangeConfMode mode;
    EXPECT_EQ(room.ChangeConfMode(mode), -1);
    EXPECT_EQ(room.PutAllHandDown(), -1);
    EXPECT_EQ(room.SendConfMessage({2}, "hi"), -1);
    // The code here is -3 where the neighbouring calls give -1, so a caller cannot test for one
    // value alone.
    EXPECT_EQ(room.MasterTransfer({2, 1}), -3);
    EXPECT_EQ(room.CmdSetCoHosts(1, {6001}), -1);
    // Bad arguments.
    EXPECT_EQ(room.SendIMMessage({2}, ""), -3);
    // A zero id or a pair of empty lists is an error with a code, not a request to do nothing.
    EXPECT_EQ(room.MuteVideo(0, {0}), -3);
    EXPECT_EQ(room.AddNewVideoSource({}, {}), -3);
    ASSERT_TRUE(m.settle());
    EXPECT_TRUE(sent(m).empty());
    // After the leave every checked command is refused.
    ASSERT_EQ(room.ExitConf("bye", -1), 0);
    ASSERT_TRUE(m.settle());
    // The exit sends commands of its own; they are dropped here so that the final check sees only
    // what the late calls sent.
    m.mc->clearCommands();
    EXPECT_EQ(room.HandUp(true), -4);
    EXPECT_EQ(room.SendIMMessage({2}, "late"), -4);
    // Leaving twice is refused like the other late commands, not quietly accepted.
    EXPECT_EQ(room.ExitConf("bye", -1), -4);
    ASSERT_TRUE(m.settle());
    EXPECT_TRUE(sent(m).empty());
}

// Shows the second stage of checking: the manager returns 0, and the job finds the fault when it
// runs. A caller therefore has to watch the callbacks as well as the return value.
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
    noUrl.stermid = 2;
    ASSERT_EQ(room.StartMeetingLive(noUrl), 0);
    // A recording of a media processor without a channel.
    ZQConferenceCtrlMeetingRecord noChannel;
    noChannel.mpmode = 1;
    ASSERT_EQ(room.StartMeetingRecord(noChannel), 0);
    ASSERT_TRUE(m.settle());
    // The whole journal is compared, so the two refusals must come in the order of the calls, with
    // nothing between or after them.
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{"room.OnIndTerCRSLiveState(0,,851973,Live URL Error)",
                                        "room.OnIndTerCRSRecState(0,851974,Record ChannelParameter "
                                        "Error)"}));
    // The live callback gets a plain -1, while the room callback above gets the detailed error.
    EXPECT_EQ(live.started, (std::vector<int32_t>{-1}));
    // A message to bob after he left: the manager cannot know, the job can.
    m.mc->removeBot(2);
    ASSERT_TRUE(m.journal.waitFor("room.OnTermLeave(2"));
    ASSERT_TRUE(m.settle());
    m.mc->clearCommands();
    // Still 0, although the check below finds that nothing was sent.
    EXPECT_EQ(room.SendConfMessage({2}, "are you there"), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_TRUE(sent(m).empty());
    // live is declared after the meeting and so is destroyed before it; the engine must let go of
    // the pointer first.
    m.engine->setExternalHandle(nullptr);
}

TEST(RoomControlMeeting, SharingThroughTheManagerLetsTheApplicationAnswerAProxyRequest)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    ZQRoomControlMgr &room = *roomOf(m);
    ZQConfigureDualVideo av;
    av.avtype = 1;
    ASSERT_EQ(room.StartSendDualVideo(0, false, av), 0);
    // Tested before any wait, so the flag has to be set by the time StartSendDualVideo returns.
    EXPECT_TRUE(m.engine->isLocalSharing());
    ASSERT_TRUE(m.mc->waitFor("ReqSendAssistantVideo", 1, 10s));
    ASSERT_TRUE(m.settle());
    m.journal.clear();
    m.mc->clearCommands();
    // Plays the call server's part by calling the engine's sink directly. Of the three values,
    // conference id, 1 and 2, only the last reaches the room callback.
    m.mc->inject(
        [](IFOSTREL::IFostrelInfoSink &s) { s.OnReqAssistVideoProxy(900000000001ull, 1, 2); });
    ASSERT_TRUE(m.journal.waitFor("room.OnReqAssistVideoProxy(2)"));
    ASSERT_TRUE(m.settle());
    // Settling first gives an automatic answer time to show up; the zero proves that the engine
    // left the reply to the application.
    EXPECT_EQ(m.mc->count("RspSendDualVideoProxy"), 0);
    // The application's answer goes back through the manager.
    ASSERT_EQ(room.RspSendDualVideoProxy(2, true, "tok"), 0);
    ASSERT_TRUE(m.mc->waitFor("RspSendDualVideoProxy", 1, 10s));
    ASSERT_TRUE(m.settle());
}

// Leaving a group room by one's own wish is expected to end the conference as well, with the
// group-room exit sent first.
TEST(RoomControlMeeting, SelfExitFromAGroupRoomLeavesTheConference)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    ZQConferenceCtrlSelfExitGroupMeetingRoom self;
    self.userid = 5001;
    self.userdomain = "corp";
    ASSERT_EQ(roomOf(m)->TermSelfExitGroupMeetingRoom(self), 0);
    ASSERT_TRUE(m.mc->waitFor("IndExitConf", 1, 10s));
    ASSERT_TRUE(m.settle());
    std::vector<std::string> names;
    for (const auto &c : sent(m))
        names.push_back(c.name);
    // The minimum is two because IndExitConf has already been waited for and has to follow the
    // group-room exit. Further commands are allowed.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "IndExitGroupMeetingRoom");
    // The request gives no reason, so the default text is expected.
    EXPECT_EQ(sent(m).front().str("reason"), "default user exit gmr");
    EXPECT_TRUE(m.wc->isUserExit);
}

TEST(RoomControlMeeting, DebugCommandsSwitchTheLogsOnceEach)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    ZQRoomControlMgr &room = *roomOf(m);
    // Passes one word as the second entry of an argc and argv pair. argv wants writable
    // characters, so the literal is copied into a string first. Settling before the return lets
    // the checks that follow see the finished effect.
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
    // The missing folder shows that neither word opened a log.
    EXPECT_FALSE(fs::exists(zq));
    run("zqlogstart");
    // Neither a repeated start nor a word added after it may start the log again, so the StartLog
    // count stays at 1.
    run("zqlogstart now");
    EXPECT_EQ(m.mc->count("StartLog"), 1);
    EXPECT_EQ(m.engine->getContext()->en_log, 1);
    ASSERT_TRUE(fs::exists(zq));
    int logs = 0;
    // rfind with position 0 tries the start of the name only, which makes it a prefix test.
    for (const auto &e : fs::directory_iterator(zq))
        logs += e.path().filename().string().rfind("zqengine_log", 0) == 0 ? 1 : 0;
    EXPECT_EQ(logs, 1);
    run("zqlogstop");
    // The second stop finds the log already off and must send nothing, so StopLog is counted once.
    run("zqlogstop");
    EXPECT_EQ(m.mc->count("StopLog"), 1);
    EXPECT_EQ(m.engine->getContext()->en_log, 0);
    // The media log commands reach the media stand-in.
    run("mediacorelogstart");
    run("mediacorelogstop");
}

// Looks for races between callers on several threads and the worker, which updates the list of
// terminals as people come and go.
TEST(RoomControlMeeting, ManyThreadsCommandWhileTheMeetingChanges)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    ZQRoomControlMgr &room = *roomOf(m);
    // From here on the numbers passed to the commands are user ids, such as 6001 for bob, until
    // the setting is taken back at the end.
    room.setEnabledUserUse(true);
    constexpr int kThreads = 4;
    constexpr int kRounds = 50;
    std::atomic<bool> stop{false};
    std::thread churn([&] {
        // Carol joins and leaves again and again: the worker rewrites the
        // terminal table while the callers map user ids.
        for (int i = 0; i < 40 && !stop; ++i) {
            m.mc->addBot(7001, "carol");
            // Waiting here lets the join get through before the terminal is removed, so the two do
            // not overlap.
            m.mc->drain(5s);
            // Every return brings carol a new terminal id. With 1 and 2 taken she is terminal 3 in
            // round 0, 4 in round 1 and 42 in the last round, where i is 39.
            m.mc->removeBot(3 + i);
            m.mc->drain(5s);
        }
    });
    std::atomic<int> accepted{0};
    std::vector<std::thread> callers;
    for (int t = 0; t < kThreads; ++t)
        callers.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                // Bob and the local user stay throughout, so this call and the message below must
                // be accepted in every round.
                if (room.HandUp(i % 2 == 0) == 0)
                    ++accepted;
                if (room.SendIMMessage({6001}, "tick " + std::to_string(t)) == 0)
                    ++accepted;
                // Carol may be in or out at this moment, so either result is right and none is
                // checked.
                room.MuteAudio(7001);
                room.RequestKeyFrame(6001, 0);
                ZQConferenceCtrlLockConf lock;
                lock.is_lock = (i & 1) != 0;
                room.LockConf(lock);
            }
        });
    for (auto &c : callers)
        c.join();
    // Ends the coming and going after the round in progress, if its 40 rounds are not over yet.
    stop = true;
    churn.join();
    ASSERT_TRUE(m.settle());
    // 4 threads times 50 rounds times 2 counted calls makes 400.
    EXPECT_EQ(accepted.load(), kThreads * kRounds * 2);
    // All 200 must arrive, so commands posted at the same time may be neither lost nor merged.
    EXPECT_EQ(m.mc->count("HandUp"), kThreads * kRounds);
    EXPECT_EQ(m.mc->count("SendIMMessage"), kThreads * kRounds);
    room.setEnabledUserUse(false);
}
