/*
 * Drives the scripted call server through the client interface and checks what comes back.
 * Commands go out on the test's thread; answers and announcements arrive on the client's event
 * thread, where Sink stores them under one mutex. A test therefore sends, drains the client, and
 * then reads copies of what the sink holds. Answers and the simulated terminals' acts go to
 * separate lists, so a check on the last answer is not upset by a terminal's act. The fixture owns
 * the client, switches command recording on around each test, and at the end checks that no answer
 * was delivered on the commanding thread.
 */
#include "platform/callserver/client/LoopbackFostrel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace IFOSTREL;
using namespace std::chrono_literals;

namespace {

// Records what the scripted MC answers, and on which thread.
class Sink : public IFostrelInfoSink
{
public:
    void OnInitStack(int32_t isok) override { note("OnInitStack", isok); }
    // Both join callbacks share a name, so the refusal is noted under a name of its own, with the
    // error code in b. In the other overload b is the terminal id, and 0 there means waiting, not
    // failed.
    void OnRspJoinConf(bool isok, const ReasonInfo &reason) override
    {
        note("OnRspJoinConf-failure", isok ? 1 : 0, reason.errorcode);
    }
    void OnRspJoinConf(bool isok, const JoinConfRsp &rsp) override
    {
        note("OnRspJoinConf", isok ? 1 : 0, rsp.sTermId);
        // Locked only after note() has returned: note() takes the same mutex, which is not
        // recursive, so calling it with the lock held would deadlock.
        std::lock_guard<std::mutex> g(m);
        ports = rsp.ports;
        group = rsp.gmr;
    }
    void OnRspJoinCAS(bool isok, const JoinCasRsp &rsp) override
    {
        note("OnRspJoinCAS", isok ? 1 : 0, static_cast<int>(rsp.mps.size()));
    }
    void OnRspConfTermList(bool isok, uint64_t, int32_t termid, int32_t chairid, int32_t,
                           const std::vector<TermRecord> &terms) override
    {
        {
            // The inner scope releases the mutex before note() locks it again. Storing the list
            // first means that whoever sees the event also finds the list that came with it.
            std::lock_guard<std::mutex> g(m);
            listed = terms;
        }
        note("OnRspConfTermList", isok ? 1 : 0, static_cast<int>(terms.size()));
        (void)termid;
        (void)chairid;
    }
    void OnRspConfTermList(bool isok, const ReasonInfo &) override
    {
        note("OnRspConfTermList-failure", isok ? 1 : 0);
    }
    void OnRspConfStatus(bool isok, uint64_t, const ConfStatusRecord &st,
                         const ReasonInfo &) override
    {
        // b is the number of participants in the status, so one simulated terminal beside our own
        // gives 2.
        note("OnRspConfStatus", isok ? 1 : 0, static_cast<int>(st.participants.size()));
    }
    void OnIndNewTerJoinConf(uint64_t, int32_t termid, const TermRecord &t) override
    {
        note("OnIndNewTerJoinConf", termid, static_cast<int>(t.suid));
    }
    void OnIndTerLeaveConf(uint64_t, int32_t termid, int32_t, const ReasonInfo &) override
    {
        note("OnIndTerLeaveConf", termid);
    }
    void OnFiniStack(int32_t type) override { note("OnFiniStack", type); }
    void OnRspSendAssistantVideo(bool isok, uint64_t, int32_t, const ReasonInfo &) override
    {
        note("OnRspSendAssistantVideo", isok ? 1 : 0);
    }

    // The simulated terminals' acts, kept apart from the answers above.
    void OnIndTerMute(uint64_t, int32_t, int32_t, int32_t id) override { act("OnIndTerMute", id); }
    void OnIndCancelTerMute(uint64_t, int32_t, int32_t, int32_t id) override
    {
        act("OnIndCancelTerMute", id);
    }
    void OnIndChangeName(uint64_t, int32_t, int32_t id, const char *name) override
    {
        // Event carries numbers only, so the new name is checked by its length: "renamed" gives 7.
        // A null name gives -1, which keeps it apart from an empty one at 0.
        act("OnIndChangeName", id, name ? static_cast<int>(std::string(name).size()) : -1);
    }
    void OnIndNotifyTerHandUp(uint64_t, int32_t, int32_t id, bool up) override
    {
        act("OnIndNotifyTerHandUp", id, up ? 1 : 0);
    }
    void OnIndTersOpenCamera(uint64_t, int32_t, int32_t id, const std::vector<int32_t> &s) override
    {
        act("OnIndTersOpenCamera", id, static_cast<int>(s.size()));
    }
    void OnIndTersCloseCamera(uint64_t, int32_t, int32_t id, const std::vector<int32_t> &s) override
    {
        act("OnIndTersCloseCamera", id, static_cast<int>(s.size()));
    }
    void OnIndTerNewVideoSourceJoined(uint64_t, int32_t, int32_t id,
                                      const std::vector<SourceRecord> &,
                                      const std::vector<SourceRecord> &all) override
    {
        // Counts the terminal's whole source list after the change, not the sources just added:
        // one more beside an existing one gives 2.
        act("OnIndTerNewVideoSourceJoined", id, static_cast<int>(all.size()));
    }
    void OnIndTerVideoSourceLeave(uint64_t, int32_t, int32_t id, const std::vector<SourceRecord> &,
                                  const std::vector<SourceRecord> &all) override
    {
        // Again the list that remains, so removing one of two sources gives 1.
        act("OnIndTerVideoSourceLeave", id, static_cast<int>(all.size()));
    }
    void OnIndChairLock(uint64_t, int32_t, int32_t id, const std::vector<int32_t> &s) override
    {
        act("OnIndChairLock", id, static_cast<int>(s.size()));
    }
    void OnIndChairUnLock(uint64_t, int32_t, int32_t id, const std::vector<int32_t> &s) override
    {
        act("OnIndChairUnLock", id, static_cast<int>(s.size()));
    }
    void OnIndTerAddSubtitle(uint64_t, int32_t, const std::string &msg,
                             const SubtitleRecord &) override
    {
        // Here a is the length of the caption, not a terminal id as in most acts: "mine" gives 4.
        act("OnIndTerAddSubtitle", static_cast<int>(msg.size()));
    }
    void OnIndTerStopSubtitle(uint64_t, int32_t) override { act("OnIndTerStopSubtitle"); }
    void OnIndChairTransfer(uint64_t, int32_t, int32_t chair) override
    {
        act("OnIndChairTransfer", chair);
    }

    bool IndMsgToTer(uint64_t, int32_t termid, int32_t from, const char *text) override
    {
        // Messages go into a list of their own, since their text has to be compared in full; a
        // null text is kept as empty.
        std::lock_guard<std::mutex> g(m);
        messages.push_back({termid, from, text ? text : ""});
        return true;
    }
    struct Message
    {
        int to = 0, from = 0;
        std::string text;
        // Lets a test compare a whole vector of messages at once, order included.
        bool operator==(const Message &o) const
        {
            return to == o.to && from == o.from && text == o.text;
        }
    };
    std::vector<Message> ims()
    {
        std::lock_guard<std::mutex> g(m);
        return messages;
    }

    // What a and b mean depends on the callback that filled them in: usually a result flag or a
    // terminal id in a, and a count, an id or an error code in b. Both stay 0 when the callback
    // passes nothing for them.
    struct Event
    {
        std::string name;
        int a = 0, b = 0;
        std::thread::id thread;
    };
    // Hands out a copy made under the lock, so a test can walk through it while the event thread
    // goes on appending.
    std::vector<Event> events()
    {
        std::lock_guard<std::mutex> g(m);
        return list;
    }
    std::vector<Event> acts()
    {
        std::lock_guard<std::mutex> g(m);
        return actList;
    }
    // Has no accessor, unlike group and listed; its reader looks at it after startAndJoin() has
    // drained the client.
    MediaPortInfo ports;
    // The group of the last join answer.
    GroupRoomRecord lastGroup()
    {
        std::lock_guard<std::mutex> g(m);
        return group;
    }
    std::vector<TermRecord> lastList()
    {
        std::lock_guard<std::mutex> g(m);
        return listed;
    }

private:
    void note(const char *name, int a = 0, int b = 0)
    {
        std::lock_guard<std::mutex> g(m);
        // The thread id is taken here, inside the callback, so it names the thread that delivered
        // the answer. TearDown() compares it with the test's own.
        list.push_back({name, a, b, std::this_thread::get_id()});
    }
    void act(const char *name, int a = 0, int b = 0)
    {
        std::lock_guard<std::mutex> g(m);
        actList.push_back({name, a, b, std::this_thread::get_id()});
    }
    // Guards the members below and the writes to ports. Every callback holds it briefly and none
    // calls note() or act() while holding it.
    std::mutex m;
    GroupRoomRecord group;
    std::vector<TermRecord> listed; // the last terminal list
    std::vector<Event> list;
    std::vector<Event> actList;
    std::vector<Message> messages;
};

class LoopbackFostrelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Recording is off unless switched on, and the checks on commands() and count() need it.
        // The switch is static, not part of one client, so TearDown() has to put it back.
        LoopbackRecorder::setEnabled(true);
        raw = CreateIFostrel(&sink);
        client = LoopbackFostrel::of(raw);
        ASSERT_NE(client, nullptr);
    }
    void TearDown() override
    {
        // Deleting first ends the event thread, so the list read below is final. The sink is a
        // fixture member and so is still alive for any event delivered until then.
        DeleteIFostrel(raw);
        LoopbackRecorder::setEnabled(false);
        // No answer ever came from inside a command, that is on the thread
        // that sent the commands.
        for (const auto &e : sink.events())
            EXPECT_NE(e.thread, std::this_thread::get_id()) << e.name;
    }
    // Runs the command directly on the test's thread. That is what gives the thread check in
    // TearDown() its meaning: an answer given from inside a command would carry this thread's id.
    void command(const std::function<void()> &fn) { fn(); }
    Sink::Event lastEvent()
    {
        // Without the drain the answer might still be queued and an older event would be returned.
        // Acts are not looked at here. With no event at all the result has an empty name and
        // zeros, which fails a caller's name check instead of crashing.
        EXPECT_TRUE(client->drain(5s));
        auto e = sink.events();
        return e.empty() ? Sink::Event{} : e.back();
    }
    void startStack()
    {
        initstack_context ctx;
        ctx.uid = 5001;
        ctx.relayMcInfos = {"127.0.0.1:7000:1"};
        // The return value says only that the start was taken up; whether it succeeded comes later
        // as OnInitStack. So 1 is expected even where a test has scripted the start to fail.
        command([&] { EXPECT_EQ(raw->InitStack(ctx), 1); });
    }
    void startAndJoin()
    {
        startStack();
        joinconf_context join;
        join.termUName = "me";
        join.termUID = "5001";
        command([&] { raw->ReqJoinConf(42, join); });
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(client->drain(5s));
    }
    Sink sink;
    IFostrel *raw = nullptr;
    LoopbackFostrel *client = nullptr;
};

} // namespace

TEST_F(LoopbackFostrelTest, StackStartAndAdmittedJoinAnswerFromTheEventThread)
{
    startAndJoin();
    auto events = sink.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "OnInitStack");
    EXPECT_EQ(events[0].a, 1);
    EXPECT_EQ(events[1].name, "OnRspJoinConf");
    EXPECT_EQ(events[1].a, 1);
    // A positive terminal id is what tells an admission from a wait, as both arrive through the
    // same callback with isok set.
    EXPECT_GT(events[1].b, 0);
    EXPECT_NE(events[0].thread, std::this_thread::get_id());
    EXPECT_EQ(sink.ports.netmp_ip, "127.0.0.1");
    EXPECT_EQ(client->ownTermId(), events[1].b);
    EXPECT_EQ(client->count("InitStack"), 1);
    // Index 0 is the InitStack from startStack(), so index 1 is the join.
    EXPECT_EQ(client->commands()[1].confid, 42u);
}

// The terminal list shows the own microphone as the join asked for it,
// then as the terminal's own mute and unmute requests set it.
TEST_F(LoopbackFostrelTest, TheOwnTerminalIsListedWithItsOwnMicrophone)
{
    // Both passes use the same client. The first ends with the microphone muted, so the second,
    // joining open, also shows that a new join replaces the state left by the one before.
    for (const bool joinedMuted : {true, false}) {
        SCOPED_TRACE(joinedMuted ? "joined muted" : "joined open");
        startStack();
        joinconf_context join;
        join.termUName = "me";
        join.termUID = "5001";
        join.isRecMuted = joinedMuted;
        command([&] { raw->ReqJoinConf(42, join); });
        // Read without a drain in between, so the id has to be in place by the time ReqJoinConf
        // returns, not when its answer is delivered.
        const int32_t own = client->ownTermId();
        const auto ownListedMuted = [&] {
            // A fresh list is requested on each call; sink.lastList() alone would still show the
            // state before the latest mute or unmute.
            command([&] { raw->EnableReqConfTermList(42, own); });
            EXPECT_EQ(lastEvent().name, "OnRspConfTermList");
            for (const TermRecord &t : sink.lastList())
                if (t.termid == own)
                    return t.ismuted;
            // ASSERT cannot be used in a lambda that returns a value, so the failure is added by
            // hand and the false after it merely satisfies the return type.
            ADD_FAILURE() << "the own terminal is not listed";
            return false;
        };
        EXPECT_EQ(ownListedMuted(), joinedMuted);
        // The own id is passed both as the acting terminal and as the one acted on: the terminal
        // unmutes itself.
        command([&] { raw->UnMuteAudio(42, own, own, 1); });
        EXPECT_FALSE(ownListedMuted());
        command([&] { raw->MuteAudio(42, own, own, 1); });
        EXPECT_TRUE(ownListedMuted());
    }
}

TEST_F(LoopbackFostrelTest, StackStartWithoutAnMcFails)
{
    command([&] { raw->InitStack(initstack_context{}); });
    auto e = lastEvent();
    EXPECT_EQ(e.name, "OnInitStack");
    EXPECT_EQ(e.a, 0);
}

TEST_F(LoopbackFostrelTest, JoinAnswersFollowTheScript)
{
    struct Case
    {
        LoopbackFostrel::JoinAnswer answer;
        const char *event;
        // The number expected in the event's b: the terminal id for a wait, which is 0, and the
        // scripted error code for a refusal.
        int b;
    } cases[] = {
        {LoopbackFostrel::JoinAnswer::Wait, "OnRspJoinConf", 0},
        {LoopbackFostrel::JoinAnswer::Refuse, "OnRspJoinConf-failure", 0x40010},
    };
    startStack();
    for (const auto &c : cases) {
        // The code is handed over in both cases but shows only in the refusal; the wait still
        // reports 0.
        client->setJoinAnswer(c.answer, 0x40010);
        command([&] { raw->ReqJoinConf(1, joinconf_context{}); });
        auto e = lastEvent();
        EXPECT_EQ(e.name, c.event);
        EXPECT_EQ(e.b, c.b);
    }
}

TEST_F(LoopbackFostrelTest, AJoinBeforeTheStackIsRefusedAndScriptedFailuresPlay)
{
    command([&] { raw->ReqJoinConf(1, joinconf_context{}); });
    auto e = lastEvent();
    EXPECT_EQ(e.name, "OnRspJoinConf-failure");
    EXPECT_EQ(client->joinsBeforeStack(), 1);

    client->setStackStartFails(true);
    startStack();
    e = lastEvent();
    EXPECT_EQ(e.name, "OnInitStack");
    EXPECT_EQ(e.a, 0);
    // A start that failed leaves the client as if none had been made, so this join is refused and
    // counted as the second one before the stack.
    command([&] { raw->ReqJoinConf(1, joinconf_context{}); });
    EXPECT_EQ(lastEvent().name, "OnRspJoinConf-failure") << "a failed stack admits no join";

    client->setStackStartFails(false);
    startStack();
    // The script covers exactly the next two joins and then runs out, so the third one below is
    // admitted without any reset.
    client->failNextJoins(2, 0x40020);
    for (int i = 0; i < 2; ++i) {
        command([&] { raw->ReqJoinConf(1, joinconf_context{}); });
        e = lastEvent();
        EXPECT_EQ(e.name, "OnRspJoinConf-failure");
        EXPECT_EQ(e.b, 0x40020);
    }
    client->setMediaKey(1, "0123456789abcdef");
    command([&] { raw->ReqJoinConf(1, joinconf_context{}); });
    e = lastEvent();
    EXPECT_EQ(e.name, "OnRspJoinConf");
    EXPECT_GT(e.b, 0);
    // One join before any start and one after the failed start. The two scripted failures came
    // with the stack up and are not counted.
    EXPECT_EQ(client->joinsBeforeStack(), 2);
}

TEST_F(LoopbackFostrelTest, WaitingRoomAdmission)
{
    startStack();
    client->setJoinAnswer(LoopbackFostrel::JoinAnswer::Wait);
    command([&] { raw->ReqJoinConf(1, joinconf_context{}); });
    auto e = lastEvent();
    EXPECT_EQ(e.name, "OnRspJoinConf");
    EXPECT_EQ(e.b, 0);
    // The wait names the waiting room as the group the entrant is in, as
    // the call server's answer does.
    const GroupRoomRecord group = sink.lastGroup();
    EXPECT_EQ(group.confid, 1u);
    EXPECT_EQ(group.groupId, kWaitingRoomGroupId);
    EXPECT_EQ(group.groupType, 1);
    EXPECT_EQ(group.groupName, "等候区");
    // Admission needs no second request: the same callback comes again, now with a real terminal
    // id. A client must therefore expect more than one OnRspJoinConf for one join.
    client->admitFromWaiting();
    e = lastEvent();
    EXPECT_EQ(e.name, "OnRspJoinConf");
    EXPECT_GT(e.b, 0);
    EXPECT_EQ(client->ownTermId(), e.b);
}

TEST_F(LoopbackFostrelTest, RoomWithSimulatedTerminals)
{
    startAndJoin();
    const int bot = client->addBot(6001, "bot");
    EXPECT_EQ(lastEvent().name, "OnIndNewTerJoinConf");
    command([&] { raw->EnableReqConfTermList(42, client->ownTermId()); });
    auto e = lastEvent();
    EXPECT_EQ(e.name, "OnRspConfTermList");
    // The own terminal and the bot: the list includes the terminal that asks for it.
    EXPECT_EQ(e.b, 2);
    command([&] { raw->ReqZQConfStatus(42, client->ownTermId(), 0); });
    EXPECT_EQ(lastEvent().b, 2);
    client->removeBot(bot);
    e = lastEvent();
    EXPECT_EQ(e.name, "OnIndTerLeaveConf");
    EXPECT_EQ(e.a, bot);
    // Makes the share request below come back as an answer with isok false, instead of going
    // unanswered.
    client->setShareAllowed(false);
    command([&] { raw->ReqSendAssistantVideo(42, client->ownTermId()); });
    e = lastEvent();
    EXPECT_EQ(e.name, "OnRspSendAssistantVideo");
    EXPECT_EQ(e.a, 0);
    // Pushes the failure by itself; no list request is made for it here.
    client->failTermList();
    EXPECT_EQ(lastEvent().name, "OnRspConfTermList-failure");
    // The value passed in is what OnFiniStack reports as its type, hence the 3 below.
    client->dropSession(3);
    e = lastEvent();
    EXPECT_EQ(e.name, "OnFiniStack");
    EXPECT_EQ(e.a, 3);
}

TEST_F(LoopbackFostrelTest, CommandsAreRecordedAndFiniStackIsSilent)
{
    startAndJoin();
    // Taken after startAndJoin() has drained, so a later event can only stem from the commands
    // that follow.
    const size_t before = sink.events().size();
    command([&] {
        raw->ConfHeartBeat(42, 1);
        raw->MuteAudio(42, 1, 3, 1);
        raw->FiniStack(true);
    });
    ASSERT_TRUE(client->drain(5s));
    EXPECT_EQ(sink.events().size(), before);
    auto cmds = client->commands();
    ASSERT_GE(cmds.size(), 3u);
    // FiniStack was the last command, so the one before it is the mute.
    const auto &mute = cmds[cmds.size() - 2];
    EXPECT_EQ(mute.name, "MuteAudio");
    EXPECT_EQ(mute.num("stermid"), 3);
    EXPECT_EQ(mute.num("sponsorid"), 1);
    // Two of the four numbers passed come back here, in call order; a command keeps its conference
    // and terminal in the fields confid and termid.
    EXPECT_EQ(mute.ints(), (std::vector<int64_t>{3, 1}));
    // A zero timeout is enough because the command is already in the log; nothing has to arrive
    // first.
    EXPECT_TRUE(client->waitFor("ConfHeartBeat", 1, 0ms));
}

TEST_F(LoopbackFostrelTest, CommandLogKeepsTheNewestWhenFull)
{
    startAndJoin();
    // A long meeting's heartbeats: more than the log holds.
    const int beats = static_cast<int>(LoopbackFostrel::kCommandLogLimit) + 100;
    // The loop index goes out as the terminal id and so serves as a sequence number for the order
    // check below.
    for (int i = 0; i < beats; ++i)
        raw->ConfHeartBeat(42, i);
    auto cmds = client->commands();
    ASSERT_LE(cmds.size(), LoopbackFostrel::kCommandLogLimit);
    // The lower bound lets the log drop a block of old entries at once, up to a quarter of its
    // limit, and not just one for each new command.
    ASSERT_GE(cmds.size(), LoopbackFostrel::kCommandLogLimit * 3 / 4);
    // count() looks only at what the log still holds, so a command dropped from it counts as never
    // sent.
    EXPECT_EQ(client->count("InitStack"), 0) << "the oldest commands were dropped";
    // What is left is the newest run, in order, ending with the last call.
    EXPECT_EQ(cmds.back().termid, beats - 1);
    // The step of exactly 1 would also fail if the join from the start were still in the log, or
    // if entries had been dropped from the middle.
    for (size_t i = 1; i < cmds.size(); ++i)
        ASSERT_EQ(cmds[i].termid, cmds[i - 1].termid + 1) << i;
    // Commands still answer as before once the log is trimmed.
    initstack_context ctx;
    ctx.uid = 5001;
    ctx.relayMcInfos = {"127.0.0.1:7000:1"};
    raw->InitStack(ctx);
    // The first InitStack is gone from the log, so this can be satisfied only by the one just
    // sent.
    EXPECT_TRUE(client->waitFor("InitStack", 1, 0ms));
    EXPECT_EQ(client->commands().back().name, "InitStack");
}

TEST_F(LoopbackFostrelTest, InjectedEventsRunAndQueuedOnesAreDroppedByDelete)
{
    std::atomic<int> ran{0};
    client->inject([&](IFostrelInfoSink &s) {
        ++ran;
        // Sink does not override this callback, so the event leaves no trace in its lists; ran is
        // what shows that the injected function was run.
        s.OnIndChairEndConf(1, 2, 0, 0, ReasonInfo{});
    });
    ASSERT_TRUE(client->drain(5s));
    EXPECT_EQ(ran, 1);

    // The event thread is held inside one event while 50 more wait behind
    // it; delete must drop those 50 rather than deliver them.
    std::atomic<bool> held{false};
    // Tells the held event that all 50 are behind it. Without this it could find the queue empty
    // before they were added and take that for the delete's clearing.
    std::atomic<bool> allQueued{false};
    std::atomic<bool> cleared{false};
    LoopbackFostrel *dying = client;
    client->inject([&](IFostrelInfoSink &) {
        held = true;
        // Held until the 50 are queued behind this event, then until the
        // delete has cleared them.
        const auto until = std::chrono::steady_clock::now() + 10s;
        // Both waits share one deadline of 10 seconds, so that a delete that clears nothing makes
        // the test fail and not hang.
        while (!allQueued && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        // The event now running is not counted as pending, so the count can reach 0 while it is
        // still inside this loop. The client can still be used here, since the delete waits for
        // this thread before it finishes.
        while (dying->pendingEvents() != 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        cleared = dying->pendingEvents() == 0;
    });
    for (int i = 0; i < 50; ++i)
        client->inject([&](IFostrelInfoSink &) { ++ran; });
    // Until the first event is running it is itself still queued, and the count below would be 51
    // instead of 50.
    while (!held)
        std::this_thread::yield();
    allQueued = true;
    EXPECT_EQ(client->pendingEvents(), 50);
    DeleteIFostrel(raw); // clears the queue, then joins the event thread
    EXPECT_TRUE(cleared.load());
    // Still 1 from the first injected event; each of the 50 would have added one.
    EXPECT_EQ(ran, 1) << "queued events were delivered after delete";
    // TearDown() deletes raw, so it needs a live client again; with the old pointer the same
    // client would be deleted twice.
    raw = CreateIFostrel(&sink);
    client = LoopbackFostrel::of(raw);
}

TEST_F(LoopbackFostrelTest, RecorderKeepsNothingUntilSwitchedOnAndMasksSecrets)
{
    startStack();
    ASSERT_TRUE(client->drain(5s));
    LoopbackRecorder::setEnabled(false);
    // The stack start was recorded while recording was still on; without clearing it the log would
    // not be empty below.
    client->clearCommands();
    joinconf_context join;
    join.termUName = "me";
    join.pwd = "hunter2";
    raw->ReqJoinConf(7, join);
    ASSERT_TRUE(client->drain(5s));
    EXPECT_TRUE(client->commands().empty());
    EXPECT_EQ(sink.events().back().name, "OnRspJoinConf") << "the script answers all the same";

    LoopbackRecorder::setEnabled(true);
    raw->ReqJoinConf(7, join);
    auto cmds = client->commands();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].str("termUName"), "me");
    EXPECT_EQ(cmds[0].str("pwd"), "***");
    // Looks through every text of the command, so the password would also be found if it had been
    // recorded under another name as well.
    for (const auto &t : cmds[0].texts())
        EXPECT_EQ(t.find("hunter2"), std::string::npos);
}

// A simulated terminal's acts reach the sink as the MC announces them and
// stay in its record; an unknown terminal changes and announces nothing.
TEST_F(LoopbackFostrelTest, SimulatedTerminalsActAsTheMcAnnounces)
{
    startAndJoin();
    const int bot = client->addBot(6001, "bot");
    ASSERT_EQ(lastEvent().name, "OnIndNewTerJoinConf");
    SourceRecord second;
    // The bot starts with one source, so this one makes two; that explains the 2 for "source
    // added" and the 1 once it is removed again.
    second.srcid = 1;
    second.name = "document camera";
    struct Row
    {
        const char *what;
        std::function<void()> act;
        const char *event;
        int a, b;
    };
    // The order matters, as all rows act on the same bot: the source must be added before it is
    // removed, and the final checks on its record depend on the last mute, hand and camera row.
    const std::vector<Row> rows = {
        {"mute", [&] { client->botMute(bot, true); }, "OnIndTerMute", bot, 0},
        {"unmute", [&] { client->botMute(bot, false); }, "OnIndCancelTerMute", bot, 0},
        {"rename", [&] { client->botRename(bot, "renamed"); }, "OnIndChangeName", bot, 7},
        {"hand up", [&] { client->botHandUp(bot, true); }, "OnIndNotifyTerHandUp", bot, 1},
        {"camera closed", [&] { client->botCamera(bot, false); }, "OnIndTersCloseCamera", bot, 1},
        {"camera opened", [&] { client->botCamera(bot, true, {0}); }, "OnIndTersOpenCamera", bot,
         1},
        {"source added", [&] { client->botSource(bot, true, second); },
         "OnIndTerNewVideoSourceJoined", bot, 2},
        {"source removed", [&] { client->botSource(bot, false, second); },
         "OnIndTerVideoSourceLeave", bot, 1},
        {"locked", [&] { client->botLock(bot, true, {0}); }, "OnIndChairLock", bot, 1},
        {"unlocked", [&] { client->botLock(bot, false, {0}); }, "OnIndChairUnLock", bot, 1},
        {"chair to the bot", [&] { client->chairTransfer(bot); }, "OnIndChairTransfer", bot, 0},
    };
    for (const Row &row : rows) {
        row.act();
        // Drained after each row, so that the last act in the list belongs to this row and not to
        // an earlier one.
        ASSERT_TRUE(client->drain(5s));
        const std::vector<Sink::Event> acts = sink.acts();
        ASSERT_FALSE(acts.empty()) << row.what;
        const Sink::Event e = acts.back();
        EXPECT_EQ(e.name, row.event) << row.what;
        EXPECT_EQ(e.a, row.a) << row.what;
        EXPECT_EQ(e.b, row.b) << row.what;
    }
    const std::vector<TermRecord> bots = client->bots();
    ASSERT_EQ(bots.size(), 1u);
    EXPECT_EQ(bots[0].termname, "renamed");
    EXPECT_FALSE(bots[0].ismuted);
    EXPECT_TRUE(bots[0].ishandup);
    ASSERT_FALSE(bots[0].devices.empty());
    ASSERT_EQ(bots[0].devices[0].sources.size(), 1u);
    // The camera was closed and then opened again, and the record shows the later state.
    EXPECT_TRUE(bots[0].devices[0].sources[0].isOnLive);

    // Unknown terminals: nothing more is announced.
    const size_t before = sink.acts().size();
    // An id well beyond those given out here, so no terminal has it.
    client->botMute(bot + 100, true);
    client->botRename(bot + 100, "x");
    client->botCamera(bot + 100, false);
    client->chairTransfer(bot + 100);
    ASSERT_TRUE(client->drain(5s));
    EXPECT_EQ(sink.acts().size(), before);
}

namespace {

TEST_F(LoopbackFostrelTest, SimulatedTerminalsSendInstantMessagesToAllOrToOne)
{
    startAndJoin();
    const int ann = client->addBot(6001, "Ann");
    const int bob = client->addBot(6002, "Bob");
    const int own = client->ownTermId();
    // In a raw string the backslashes stay as they are, so the text holds JSON escapes and not a
    // real quote or line break. Its from_suid matches neither bot, yet the line is expected back
    // unchanged: the text is carried, not interpreted.
    const std::string line = R"({"from_suid":3,"message":"hi \"all\"\n","to_suid":0,"type":1})";
    struct Row
    {
        const char *what;
        int from;
        // An empty list addresses everyone.
        std::vector<int32_t> to;
        bool delivered;
    } rows[] = {
        {"to everyone", ann, {}, true},
        {"to us alone", bob, {own}, true},
        {"to us among others", ann, {bob, own}, true},
        {"to another terminal", ann, {bob}, false},
        {"from no such terminal", bob + 100, {}, false},
    };
    std::vector<Sink::Message> expected;
    for (const Row &row : rows) {
        // The result says whether the message reached our own terminal. One from Ann to Bob alone
        // is a valid message and still gives false, as does one from an unknown sender.
        EXPECT_EQ(client->botSendIM(row.from, line, row.to), row.delivered) << row.what;
        if (row.delivered)
            expected.push_back({own, row.from, line});
    }
    ASSERT_TRUE(client->drain(5s));
    EXPECT_EQ(sink.ims(), expected);

    // Ours reach the call server with their recipients and text as sent.
    command([&] { raw->SendIMMessage(42, own, {ann, bob}, line.c_str()); });
    ASSERT_TRUE(client->waitFor("SendIMMessage", 1, 5s));
    const auto cmds = client->commands();
    ASSERT_FALSE(cmds.empty());
    EXPECT_EQ(cmds.back().name, "SendIMMessage");
    EXPECT_EQ(cmds.back().str("text"), line);
    // The recipient list is recorded as one text, the ids separated by a space: terminals 2 and 3
    // would read "2 3".
    EXPECT_EQ(cmds.back().str("terms[]"), std::to_string(ann) + " " + std::to_string(bob));

    // A test of a whole program finds the newest client alive.
    EXPECT_EQ(LoopbackFostrel::newest(), client);
    Sink other;
    IFostrel *second = CreateIFostrel(&other);
    EXPECT_EQ(LoopbackFostrel::newest(), LoopbackFostrel::of(second));
    // The second client reports to the local sink, so it has to go before that sink leaves scope;
    // TearDown() knows only the first client.
    DeleteIFostrel(second);
    EXPECT_EQ(LoopbackFostrel::newest(), client);
}

} // namespace

// A caption reaches the room only from its chair or a co-host: a simulated
// participant's is refused and announces nothing; the own terminal's is
// announced while it is the chair and, once the chair has passed on, only
// recorded; the new chair's caption and its stop are announced.
TEST_F(LoopbackFostrelTest, OnlyAHostsCaptionReachesTheRoom)
{
    startAndJoin();
    const int bot = client->addBot(6001, "bot");
    const SubtitleRecord style;
    // A baseline, so that the checks below count only the acts caused from here on.
    const size_t before = sink.acts().size();
    EXPECT_FALSE(client->botAddSubtitle(bot, "not hers", style));
    EXPECT_FALSE(client->botStopSubtitle(bot));
    raw->AddSubtitle(42, 0, "mine", style);
    ASSERT_TRUE(client->drain(5s));
    std::vector<Sink::Event> acts = sink.acts();
    // Just one more: the bot's refused caption and stop, sent before ours, added nothing.
    ASSERT_EQ(acts.size(), before + 1);
    EXPECT_EQ(acts[before].name, "OnIndTerAddSubtitle");
    EXPECT_EQ(acts[before].a, 4);

    client->chairTransfer(bot);
    // No drain is needed after the transfer: the chair has already changed for this command, and
    // the announcements keep the order in which they were caused.
    raw->AddSubtitle(42, 0, "not mine now", style);
    EXPECT_TRUE(client->botAddSubtitle(bot, "hers", style));
    EXPECT_TRUE(client->botStopSubtitle(bot));
    ASSERT_TRUE(client->drain(5s));
    acts = sink.acts();
    // Our caption, the transfer, the bot's caption and its stop. Had the caption sent after the
    // transfer been announced, there would be a fifth.
    ASSERT_EQ(acts.size(), before + 4);
    EXPECT_EQ(acts[before + 1].name, "OnIndChairTransfer");
    EXPECT_EQ(acts[before + 2].name, "OnIndTerAddSubtitle");
    EXPECT_EQ(acts[before + 2].a, 4);
    EXPECT_EQ(acts[before + 3].name, "OnIndTerStopSubtitle");
    // Both of our captions are in the log, the refused one too; the bot's captions are not
    // commands of this client and do not count.
    EXPECT_EQ(client->count("AddSubtitle"), 2);
}
