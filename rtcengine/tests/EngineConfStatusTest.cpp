// The conference status answer through the engine's event sink and worker:
// what the application is given, what the work centre keeps, and the
// co-host marks it leaves for terminals that arrive later.

#include "rtcengine/tests/EngineSceneFixture.h"

#include "platform/webrtckit/tsk_debug.h"

#include <cstdarg>
#include <cstdio>
#include <set>

using namespace scenes;

namespace {

// The terminal id under which the tests expect the own user in the work centre's table after
// joinAndAdmit.
constexpr int kOwnTermId = 1;
// Converted once to the unsigned type of the suid fields, so the tests can put it in records and
// compare it without further casts.
constexpr uint32_t kOwnUserId = static_cast<uint32_t>(kUserId);

// Plays the call server: hands the answer to the event sink and waits until the engine has
// settled, so callers can check results directly afterwards. The ASSERT leaves this helper alone
// on failure; the calling test carries on.
void answerStatus(Meeting &m, bool ok, const IFOSTREL::ConfStatusRecord &record,
                  const IFOSTREL::ReasonInfo &reason = IFOSTREL::ReasonInfo())
{
    // Record and reason are captured by copy, so the injected call does not depend on how long the
    // caller's objects live.
    m.mc->inject([ok, record, reason](IFOSTREL::IFostrelInfoSink &s) {
        s.OnRspConfStatus(ok, 1, record, reason);
    });
    ASSERT_TRUE(m.settle());
}

// Sets just the three fields the tests tell terminals apart by. The others keep the record's
// defaults, and a test that needs more, such as isonline or orderno, sets it on the result.
IFOSTREL::TermRecord terminal(int termid, uint32_t suid, const std::string &name)
{
    IFOSTREL::TermRecord t;
    t.termid = termid;
    t.suid = suid;
    t.termname = name;
    return t;
}

// Copies the set on the worker, where the tests do their reading of this state, and hands the copy
// to the test thread. It uses EXPECT because ASSERT cannot be used in a function that returns a
// value.
std::set<uint32_t> pendingOf(Meeting &m)
{
    std::set<uint32_t> pending;
    EXPECT_TRUE(m.onWorker([&] { pending = m.wc->pendingCoHosts; }));
    return pending;
}

// The terminal must already be in the table, because the entry TermAt gives is used directly.
bool tableCoHost(Meeting &m, int termid)
{
    bool flag = false;
    EXPECT_TRUE(m.onWorker([&] { flag = m.wc->TermAt(termid)->isCoHost; }));
    return flag;
}

// The one status the application was given since the journal was cleared.
ConfStatus reportedStatus(Meeting &m)
{
    // A wrong count is recorded as a failure but does not stop the test. The default status
    // returned for an empty journal avoids calling back() on an empty vector.
    const std::vector<ConfStatus> statuses = m.journal.statuses();
    EXPECT_EQ(statuses.size(), 1u);
    return statuses.empty() ? ConfStatus() : statuses.back();
}

// The engine's information lines while a test listens, from any thread.
std::mutex s_infoLock;
// Guarded by s_infoLock, both when the callback adds a line and when a test clears or reads the
// list.
std::vector<std::string> s_infoLines;

// Formats into a local buffer first and takes the lock just for the append, so logging threads
// hold each other up as little as possible. Texts over 511 characters are cut.
int takeInfoLine(const void *, const char *format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::lock_guard<std::mutex> g(s_infoLock);
    s_infoLines.emplace_back(text);
    return 0;
}

} // namespace

TEST(EngineConfStatus, CoHostsNamedBeforeTheyAreKnownAreMarkedWhenTheyArrive)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    IFOSTREL::ConfStatusRecord record;
    // Neither user has a terminal yet, so the work centre can mark nobody and has to remember both
    // in pendingCoHosts.
    record.cohosts = {7001, 7002};
    answerStatus(m, true, record);
    EXPECT_EQ(pendingOf(m), (std::set<uint32_t>{7001, 7002}));
    if (!m.journal.statuses().empty()) {
        EXPECT_EQ(m.journal.statuses().back().cohosts, (std::list<uint32_t>{7001, 7002}));
    }

    // One arrives by its join, one in a terminal list, a third (no co-host)
    // by its join.
    m.journal.clear();
    // 7001 and 7003 arrive by join and 7002 by list, so both ways of arriving must consult the
    // pending set, while 7003 shows that arriving alone gives no mark.
    m.mc->inject([](IFOSTREL::IFostrelInfoSink &s) {
        s.OnIndNewTerJoinConf(1, 5, terminal(5, 7001, "ann"));
        s.OnIndNewTerJoinConf(1, 7, terminal(7, 7003, "cid"));
        s.OnRspConfTermList(true, 1, 1, 1, 0, {terminal(6, 7002, "bob")});
    });
    // The list answer is injected last, so its report is the one to wait for; settling afterwards
    // comes before the reads of the table and the pending set.
    ASSERT_TRUE(m.journal.waitFor("room.OnRspConfTermList"));
    ASSERT_TRUE(m.settle());
    const std::vector<TermInfo> joined = m.journal.joined();
    // Two, not three: the terminal from the list is journalled under listed(). It is an ASSERT
    // because the next lines index the vector.
    ASSERT_EQ(joined.size(), 2u);
    EXPECT_EQ(joined[0].suid, 7001u);
    EXPECT_TRUE(joined[0].isCoHost) << "reported on its join";
    EXPECT_FALSE(joined[1].isCoHost) << "a terminal never named is no co-host";
    const std::vector<TermInfo> listed = m.journal.listed();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(listed[0].isCoHost) << "reported in the list";
    EXPECT_TRUE(tableCoHost(m, 5));
    EXPECT_TRUE(tableCoHost(m, 6));
    EXPECT_FALSE(tableCoHost(m, 7));
    // Using a mark removes it from the set, which is what the second join of 7002 below depends
    // on.
    EXPECT_EQ(pendingOf(m), std::set<uint32_t>{});

    // Consumed: the same user joining again later is not marked by it.
    m.journal.clear();
    m.mc->inject([](IFOSTREL::IFostrelInfoSink &s) {
        // Same user, new terminal id 8. The pending entry was used up by terminal 6, and the mark
        // on that terminal is not passed on to another terminal of the same user.
        s.OnIndNewTerJoinConf(1, 8, terminal(8, 7002, "bob again"));
    });
    ASSERT_TRUE(m.settle());
    ASSERT_EQ(m.journal.joined().size(), 1u);
    EXPECT_FALSE(m.journal.joined()[0].isCoHost);
}

// A co-host the list names as not online keeps its mark until it joins,
// whether the status named it before the list or after it.
TEST(EngineConfStatus, ACoHostListedAsNotOnlineIsMarkedWhenItJoins)
{
    // Each order gets its own Meeting, so a mark or list entry left by the first run cannot help
    // the second one pass.
    for (const bool statusFirst : {true, false}) {
        SCOPED_TRACE(statusFirst ? "status before the list" : "status after the list");
        Meeting m;
        ASSERT_TRUE(m.ready());
        joinAndAdmit(m);
        IFOSTREL::ConfStatusRecord record;
        record.cohosts = {7100};
        if (statusFirst)
            answerStatus(m, true, record);
        m.journal.clear();
        // Being listed as offline puts the user among notOnlineParticipants instead of reporting
        // an arrival. The place in the order, 4, is given here alone; the later join record leaves
        // orderno at its default.
        IFOSTREL::TermRecord away = terminal(9, 7100, "eve");
        away.isonline = false;
        away.orderno = 4;
        m.mc->inject([away](IFOSTREL::IFostrelInfoSink &s) {
            s.OnRspConfTermList(true, 1, 1, 1, 0, {away});
        });
        ASSERT_TRUE(m.journal.waitFor("room.OnRspConfTermList"));
        ASSERT_TRUE(m.settle());
        // In this order the user is already known as not online when the status names it, so the
        // mark has to go to that kept entry and survive there until the join.
        if (!statusFirst)
            answerStatus(m, true, record);

        // Drops what the list and the status reported, so joined() holds this join and nothing
        // earlier.
        m.journal.clear();
        m.mc->inject([](IFOSTREL::IFostrelInfoSink &s) {
            s.OnIndNewTerJoinConf(1, 9, terminal(9, 7100, "eve"));
        });
        ASSERT_TRUE(m.settle());
        const std::vector<TermInfo> joined = m.journal.joined();
        ASSERT_EQ(joined.size(), 1u);
        EXPECT_TRUE(joined[0].isCoHost);
        // The join record carried no orderno, so 4 can only have come from the entry kept while
        // the user was away.
        EXPECT_EQ(joined[0].orderno, 4u) << "its place in the order comes along";
        EXPECT_TRUE(tableCoHost(m, 9));
        // Starts as true so that the check passes only after the worker has really found the entry
        // gone.
        bool waiting = true;
        ASSERT_TRUE(m.onWorker([&] { waiting = m.wc->notOnlineParticipants.count(7100) != 0; }));
        EXPECT_FALSE(waiting) << "online now";
    }
}

TEST(EngineConfStatus, CoHostsAlreadyKnownAreMarkedWhereTheyAre)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    m.mc->inject([](IFOSTREL::IFostrelInfoSink &s) {
        s.OnIndNewTerJoinConf(1, 4, terminal(4, 7200, "dan"));
    });
    ASSERT_TRUE(m.settle());
    // Puts the absent user straight into the work centre's map, on the worker, so this test does
    // not depend on how a terminal list is handled.
    ASSERT_TRUE(m.onWorker([&] {
        TermInfo away;
        away.suid = 7100;
        away.isonline = false;
        m.wc->notOnlineParticipants[7100] = away;
    }));
    // Makes sure the own mark is not set beforehand; otherwise the check after the answer would
    // prove nothing.
    ASSERT_FALSE(m.wc->ownIsCoHost.load());

    m.journal.clear();
    IFOSTREL::ConfStatusRecord record;
    // One user for each place a co-host can be found: the own user, the participants not online,
    // and the terminal table. The own user is marked twice, in ownIsCoHost and in its table entry.
    record.cohosts = {kOwnUserId, 7100, 7200};
    answerStatus(m, true, record);
    EXPECT_TRUE(m.wc->ownIsCoHost.load());
    EXPECT_TRUE(tableCoHost(m, kOwnTermId)) << "the own user is still looked up in the table";
    EXPECT_TRUE(tableCoHost(m, 4));
    bool awayCoHost = false;
    ASSERT_TRUE(m.onWorker([&] { awayCoHost = m.wc->notOnlineParticipants.at(7100).isCoHost; }));
    EXPECT_TRUE(awayCoHost);
    EXPECT_EQ(pendingOf(m), std::set<uint32_t>{}) << "nobody waits who was found";
    // Looking the users up must not consume the reported list: the application still gets the
    // three ids, in the order the server sent them.
    EXPECT_EQ(reportedStatus(m).cohosts, (std::list<uint32_t>{kOwnUserId, 7100, 7200}));
}

TEST(EngineConfStatus, EachExitForgetsPendingCoHosts)
{
    struct Case
    {
        const char *name;
        // Leaves the conference in one particular way and returns 0 on success, so both ways can
        // share the checks below.
        std::function<int(Meeting &)> leave;
    };
    const Case cases[] = {
        {"conference exit", [](Meeting &m) { return m.engine->leaveChannel(); }},
        {"cascade exit from the conference",
         [](Meeting &m) { return m.wc->ExitCAS("user default", false); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Meeting m;
        ASSERT_TRUE(m.ready());
        joinAndAdmit(m);
        IFOSTREL::ConfStatusRecord record;
        record.cohosts = {7001};
        answerStatus(m, true, record);
        // The set must hold 7001 before leaving, or finding it empty afterwards would say nothing
        // about the exit. A mark that survived would be applied to a user of the next conference.
        ASSERT_EQ(pendingOf(m), std::set<uint32_t>{7001});
        ASSERT_EQ(c.leave(m), 0);
        // The exit is given time to finish before the state and the set are read.
        ASSERT_TRUE(m.settle());
        EXPECT_NE(m.wc->GetEngStatus(), GSTATUS_INCONF);
        EXPECT_EQ(pendingOf(m), std::set<uint32_t>{});
    }
}

// The sharer the call server names: the local terminal that is not sharing
// here is reported as nobody, unless a re-join is under way (when the
// status is kept, not reported).
TEST(EngineConfStatus, TheLocalTerminalIsTheSharerOnlyWhileItShares)
{
    struct Case
    {
        const char *name;
        int termid;
        uint32_t suid;
        int shareState;
        bool rejoining;
        // The sharer expected in the status. A pair of zeros means that nobody is reported as
        // sharing.
        int wantTermId;
        uint32_t wantSuid;
    };
    // The sharer is blanked when terminal and user are both the local ones, the share state is 0
    // and no re-join runs. The first row thus turns into 0 and 0, while the last, with the own
    // terminal id but user 7003, passes unchanged.
    const Case cases[] = {
        {"own, idle", kOwnTermId, kOwnUserId, 0, false, 0, 0},
        {"own, sending", kOwnTermId, kOwnUserId, 1, false, kOwnTermId, kOwnUserId},
        {"own, idle, re-joining", kOwnTermId, kOwnUserId, 0, true, kOwnTermId, kOwnUserId},
        {"another terminal", 3, 7003, 0, false, 3, 7003},
        {"own id, another user", kOwnTermId, 7003, 0, false, kOwnTermId, 7003},
    };
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m.journal.clear();
        // One meeting serves all rows, so both inputs are set on each turn; a value left from the
        // re-joining row would change the rows after it.
        m.wc->sharedep_status = c.shareState;
        m.wc->disconnectLeave = c.rejoining;
        IFOSTREL::ConfStatusRecord record;
        record.isduovideostart = true;
        record.duovideoterid = c.termid;
        record.duovideosuid = c.suid;
        answerStatus(m, true, record);
        // While re-joining, nothing reaches the application, so the result is read from the work
        // centre's confStatus; in the other rows it comes from the journal.
        ConfStatus got;
        if (c.rejoining) {
            EXPECT_TRUE(m.journal.statuses().empty());
            ASSERT_TRUE(m.onWorker([&] { got = m.wc->confStatus; }));
        } else {
            got = reportedStatus(m);
        }
        EXPECT_EQ(got.duovideoterid, c.wantTermId);
        EXPECT_EQ(got.duovideosuid, c.wantSuid);
    }
    // Ends the simulated re-join and share before the meeting is torn down.
    m.wc->disconnectLeave = false;
    m.wc->sharedep_status = 0;
}

TEST(EngineConfStatus, ShareSubtitleRecordAndLivePartsAreConverted)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);

    struct ShareCase
    {
        int fromServer;
        int want;
    };
    // Both values must pass through unchanged. The default is 2, so the row with 1 is the one that
    // shows the server's value is really taken over.
    for (const ShareCase c : {ShareCase{1, 1}, ShareCase{2, 2}}) {
        SCOPED_TRACE(c.fromServer);
        m.journal.clear();
        IFOSTREL::ConfStatusRecord record;
        record.share.avtype = 3;
        record.share.sharedaudio = 1;
        record.share.isPauseSendDualVideo = true;
        record.share.isAllowMark = true;
        record.share.allow_share_actor = c.fromServer;
        record.share.shareLimitTimes = 9;
        record.share.isWaterMark = true;
        answerStatus(m, true, record);
        const ZQConfigureDualVideo got = reportedStatus(m).shareProperties;
        EXPECT_EQ(got.avtype, 3u);
        EXPECT_EQ(got.sharedaudio, 1u);
        EXPECT_TRUE(got.isPauseSendDualVideo);
        EXPECT_TRUE(got.isAllowMark);
        EXPECT_EQ(got.allow_share_actor, c.want);
        EXPECT_EQ(got.shareLimitTimes, 9);
        EXPECT_TRUE(got.isWaterMark);
        // The share properties are also stored on their own in the work centre, even though the
        // status itself is reported and not kept. Both copies have to agree.
        ZQConfigureDualVideo kept;
        ASSERT_TRUE(m.onWorker([&] { kept = m.wc->shareProperties; }));
        EXPECT_EQ(kept.allow_share_actor, c.want) << "the work centre keeps the same properties";
        EXPECT_EQ(kept.shareLimitTimes, 9);
        EXPECT_TRUE(kept.isAllowMark);
    }

    // Subtitle values count only with a subtitle text.
    struct SubtitleCase
    {
        std::string text;
        // The values expected after conversion. For an empty text they are the defaults: rolling
        // on, speed 2 and no colour.
        bool wantRoll;
        int wantSpeed;
        std::string wantColor;
    };
    for (const SubtitleCase &c :
         {SubtitleCase{"", true, 2, ""}, SubtitleCase{"hi", false, 5, "red"}}) {
        SCOPED_TRACE(c.text);
        m.journal.clear();
        IFOSTREL::ConfStatusRecord record;
        record.subtitlemsg = c.text;
        // These three values differ from the defaults, so the result shows which source was used.
        // With text "hi" the status has false, 5 and "red"; with an empty text it has true, 2 and
        // "".
        record.subtitle.enablemsgroll = false;
        record.subtitle.rollspeed = 5;
        record.subtitle.msgcolor = "red";
        answerStatus(m, true, record);
        const ConfStatus got = reportedStatus(m);
        EXPECT_EQ(got.subtitlemsg, c.text);
        EXPECT_EQ(got.subtitle.enablemsgroll, c.wantRoll);
        EXPECT_EQ(got.subtitle.rollspeed, c.wantSpeed);
        EXPECT_EQ(got.subtitle.msgcolor, c.wantColor);
    }

    m.journal.clear();
    IFOSTREL::ConfStatusRecord record;
    record.confname = "weekly";
    record.participants = {5001, 7001};
    record.assistchairmans = {7002};
    record.chairmansuid = 7001;
    record.avtoterid = 4;
    // The second list has no members on purpose: it must arrive as an entry with empty terlists
    // and not be dropped.
    record.whitelists = {{1, {7001, 7002}}, {2, {}}};
    record.hasRec = true;
    record.recstate = 2;
    record.recfailreason = "disk";
    record.hasLive = true;
    record.live.livestate = 1;
    record.live.liveplayurl = "rtmp://live";
    // The record and the status name this field differently: text2 is expected as the setting's
    // subject.
    record.live.setting.text2 = "subject";
    record.live.setting.ispublic = 0;
    // Two more fields change their names on the way: value21 is expected as callwaiting and
    // value24 as value. The 6 cannot be mistaken for the default of value, which is 1.
    record.value21 = 1;
    record.value24 = 6;
    record.filternovideo = 1;
    record.placeholder = 3;
    answerStatus(m, true, record);
    const ConfStatus got = reportedStatus(m);
    EXPECT_EQ(got.confname, "weekly");
    EXPECT_EQ(got.participants, (std::list<uint32_t>{5001, 7001}));
    EXPECT_EQ(got.assistchairmans, std::list<uint32_t>{7002});
    EXPECT_EQ(got.chairmansuid, 7001u);
    EXPECT_EQ(got.avtoterid, 4);
    // Checked with ASSERT because front() and back() below need the lists to be there.
    ASSERT_EQ(got.whitelists.size(), 2u);
    EXPECT_EQ(got.whitelists.front().whitelisttype, 1);
    EXPECT_EQ(got.whitelists.front().terlists, (std::list<uint32_t>{7001, 7002}));
    EXPECT_TRUE(got.whitelists.back().terlists.empty());
    EXPECT_TRUE(got.hasRecInfo);
    EXPECT_EQ(got.recinfo.recstate, 2);
    EXPECT_EQ(got.recinfo.failreason, "disk");
    EXPECT_TRUE(got.hasLiveInfo);
    EXPECT_EQ(got.liveinfo.livestate, 1);
    EXPECT_EQ(got.liveinfo.liveplayurl, "rtmp://live");
    EXPECT_EQ(got.liveinfo.setting.subject, "subject");
    EXPECT_EQ(got.liveinfo.setting.ispublic, 0);
    EXPECT_EQ(got.callwaiting, 1);
    EXPECT_EQ(got.value, 6);
    EXPECT_EQ(got.filternovideo, 1);
    EXPECT_EQ(got.placeholder, 3);
}

// A status is either reported or kept: reported while the application
// listens and no re-join is under way, kept otherwise (a failed answer
// then keeps the defaults).
TEST(EngineConfStatus, AStatusIsReportedOrKeptNeverBoth)
{
    struct Case
    {
        const char *name;
        bool ok;
        bool listening;
        bool rejoining;
        bool wantReported;
        // The name in the work centre's confStatus afterwards: "before" means it was not touched,
        // "weekly" that the answer was stored, and an empty name that defaults replaced it.
        std::string wantKept;
    };
    // Who gets the status depends on listening and rejoining, not on ok. The failed answer with a
    // listener is therefore still reported and leaves "before" in place, while the one without a
    // listener overwrites it with defaults.
    const Case cases[] = {
        {"listening", true, true, false, true, "before"},
        {"not listening", true, false, false, false, "weekly"},
        {"re-joining", true, true, true, false, "weekly"},
        {"failed, not listening", false, false, false, false, ""},
        {"failed, listening", false, true, false, true, "before"},
    };
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m.journal.clear();
        // Starts each row from the same known status, set on the worker, so a name stored by the
        // row before cannot be taken for this row's result.
        ASSERT_TRUE(m.onWorker([&] {
            m.wc->confStatus = ConfStatus();
            m.wc->confStatus.confname = "before";
        }));
        // A null callback stands for an application that does not listen.
        m.wc->SetRoomCallBack(c.listening ? &m.journal : nullptr);
        m.wc->disconnectLeave = c.rejoining;
        IFOSTREL::ConfStatusRecord record;
        record.confname = "weekly";
        answerStatus(m, c.ok, record);
        EXPECT_EQ(m.journal.statuses().size(), c.wantReported ? 1u : 0u);
        ConfStatus kept;
        ASSERT_TRUE(m.onWorker([&] { kept = m.wc->confStatus; }));
        EXPECT_EQ(kept.confname, c.wantKept);
        // A defaulted status is more than cleared fields: rolling is on and the speed is 2, so
        // checking the empty name alone would not be enough.
        if (!c.ok && !c.listening) {
            EXPECT_TRUE(kept.subtitle.enablemsgroll);
            EXPECT_EQ(kept.subtitle.rollspeed, 2);
        }
    }
    // Connects the journal again and ends the simulated re-join before the meeting goes away.
    m.wc->SetRoomCallBack(&m.journal);
    m.wc->disconnectLeave = false;
}

TEST(EngineConfStatus, AFailedAnswerReportsADefaultStatusAndTheCallServersResult)
{
    struct Case
    {
        std::string reason;
        // The reason the application is expected to see: an empty one is replaced by "default",
        // any text such as "busy" is passed on.
        std::string want;
    };
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    for (const Case &c : {Case{"", "default"}, Case{"busy", "busy"}}) {
        SCOPED_TRACE(c.reason);
        m.journal.clear();
        IFOSTREL::ConfStatusRecord record;
        // Filled although the answer fails: name, co-host and subtitle must not get through to the
        // application or to the pending set.
        record.confname = "weekly";
        record.cohosts = {7001};
        record.subtitlemsg = "hi";
        IFOSTREL::ReasonInfo reason;
        reason.errorcode = 0x40010;
        reason.reason = c.reason;
        answerStatus(m, false, record, reason);
        // Compares everything the journal noted, so an additional callback caused by the same
        // answer would fail here too.
        EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{"room.OnRspConfStatus(false,,0)"}));
        const ConfStatus got = reportedStatus(m);
        EXPECT_TRUE(got.cohosts.empty());
        EXPECT_TRUE(got.subtitlemsg.empty());
        EXPECT_TRUE(got.subtitle.enablemsgroll);
        EXPECT_EQ(got.subtitle.rollspeed, 2);
        EXPECT_EQ(got.shareProperties.allow_share_actor, 2);
        // These defaults are not zero, which separates a properly defaulted status from one that
        // was merely zeroed.
        EXPECT_EQ(got.value, 1);
        const std::vector<ZQConferenceAbnormal> results = m.journal.statusResults();
        ASSERT_EQ(results.size(), 1u);
        // The error code reaches the application as it was sent, while the reason may be replaced.
        EXPECT_EQ(results[0].errorcode, 0x40010u);
        EXPECT_EQ(results[0].reason, c.want);
        EXPECT_EQ(pendingOf(m), std::set<uint32_t>{}) << "a failed answer names no co-host";
    }
}

// The live part: with a live observer its address is kept and a running
// broadcast is announced; without one nothing is kept.
TEST(EngineConfStatus, TheLivePartReachesTheLiveObserver)
{
    // Counts the announcements and keeps the last code. The members are atomic so that the
    // callback may run on another thread than the one that checks them.
    struct Observer : ZQLiveCallback
    {
        std::atomic<int> started{0};
        // Starts at a value the test does not expect, so the later check for 0 cannot pass without
        // a call.
        std::atomic<int> lastCode{-100};
        int32_t onLiveStarted(int32_t code) override
        {
            lastCode = code;
            ++started;
            return 0;
        }
    };
    struct Case
    {
        const char *name;
        bool observing;
        int livestate;
        std::string wantUrl;
        int wantStarted;
    };
    const Case cases[] = {
        {"running, observed", true, 1, "rtmp://live", 1},
        {"stopped, observed", true, 2, "rtmp://live", 0},
        {"running, not observed", false, 1, "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Observer observer; // outlives the engine
        Meeting m;
        ASSERT_TRUE(m.ready());
        // Registered before the conference is joined, so the observer is in place when the status
        // answer arrives.
        m.engine->setExternalHandle(c.observing ? &observer : nullptr);
        joinAndAdmit(m);
        IFOSTREL::ConfStatusRecord record;
        record.hasLive = true;
        record.live.livestate = c.livestate;
        record.live.liveplayurl = "rtmp://live";
        answerStatus(m, true, record);
        std::string kept;
        ASSERT_TRUE(m.onWorker([&] { kept = m.wc->liveplayurl; }));
        EXPECT_EQ(kept, c.wantUrl);
        // An exact count, so a broadcast announced twice fails as well as one not announced.
        EXPECT_EQ(observer.started.load(), c.wantStarted);
        if (c.wantStarted > 0) {
            EXPECT_EQ(observer.lastCode.load(), 0);
        }
        // Takes the observer out before the meeting is torn down, so no late call reaches it.
        m.engine->setExternalHandle(nullptr);
    }
}

// The status is written to the log when it is reported after a successful
// answer, not for a failed one and not when it is only kept.
TEST(EngineConfStatus, OnlyAReportedSuccessfulStatusIsLogged)
{
    struct Case
    {
        const char *name;
        bool ok;
        bool listening;
        bool wantDump;
    };
    const Case cases[] = {
        {"reported", true, true, true},
        {"failed", false, true, false},
        {"kept", true, false, false},
    };
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    // Level and callback are shared by the whole process and are put back, as later tests would
    // otherwise run with this test's settings.
    const int level = tsk_debug_get_level();
    const tsk_debug_f kept = tsk_debug_get_info_cb();
    tsk_debug_set_level(DEBUG_LEVEL_INFO);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::lock_guard<std::mutex> g(s_infoLock);
            s_infoLines.clear();
        }
        m.wc->SetRoomCallBack(c.listening ? &m.journal : nullptr);
        // Listens just around the answer: it is set after the room callback has changed and taken
        // back once the engine has settled, which keeps unrelated lines few.
        tsk_debug_set_info_cb(&takeInfoLine);
        IFOSTREL::ConfStatusRecord record;
        record.confname = "logged";
        record.cohosts = {7001};
        answerStatus(m, c.ok, record);
        tsk_debug_set_info_cb(kept);
        std::vector<std::string> dump;
        {
            std::lock_guard<std::mutex> g(s_infoLock);
            // Other information lines of the engine may arrive in between, so the dump is picked
            // out by its text. The share line needs the second test because it lacks the word
            // "confstatus".
            for (const std::string &l : s_infoLines)
                if (l.find("confstatus ") != std::string::npos ||
                    l.find("avtype:") != std::string::npos)
                    dump.push_back(l);
        }
        if (c.wantDump) {
            // Nine lines: name, chairman, avtoterid, sharer flags, share properties, no record, no
            // live, filter and co-hosts. The empty lists and the missing subtitle add none.
            ASSERT_EQ(dump.size(), 9u);
            // The lines are compared as logged, with prefix and newline, as nothing strips them
            // here.
            EXPECT_EQ(dump.front(), "*INFO: confstatus confname: logged,confmode: 0\n");
            EXPECT_EQ(dump.back(), "*INFO: confstatus cohosts suid: 7001 \n");
        } else {
            // The message is built only when the check fails, that is when dump has an element, so
            // front() is never called on an empty vector.
            EXPECT_TRUE(dump.empty()) << dump.front();
        }
    }
    tsk_debug_set_level(level);
    m.wc->SetRoomCallBack(&m.journal);
}
