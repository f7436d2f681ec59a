// An audience member joins the cascade instead of the conference: the join
// reply's casList names the cascade servers, the cascade stack starts, the
// cascade answers the join, and the member only listens.

#include "rtcengine/tests/EngineSceneFixture.h"
#include "rtcengine/workcentre/ZQFostrelEvent.h"

using namespace scenes;
using IFOSTREL::IFostrelInfoSink;

namespace {

std::string audienceReply(const std::string &casList)
{
    return joinReply(R"(["127.0.0.1:7000:1"])", "1", casList);
}

} // namespace

TEST(EngineCascadeJoin, AnAudienceMemberJoinsTheCascadeAndLeavesIt)
{
    // Two servers rather than one, so that the order and the separator of the list handed to the
    // stack can be checked further down.
    Meeting m(audienceReply(R"(["127.0.0.1:6000", "127.0.0.2:6001"])"));
    ASSERT_TRUE(m.ready());
    ASSERT_EQ(m.join(), 0);
    // The callback is waited for first and the engine settled after it; status, journal and
    // commands are read only then, since the worker may still be busy when the callback is written
    // down.
    ASSERT_TRUE(m.journal.waitFor("room.OnRspTerJoinCAS"));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_INCAS);
    // The whole journal is compared, so a conference callback beside the cascade one would fail
    // the test as well. The text is matched exactly, "sucess" included.
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{"room.OnRspTerJoinCAS(true,0,sucess,1,1)"}));
    const auto commands = m.mc->commands();
    std::vector<std::string> road;
    // InitStack and ReqJoinConf belong to the conference road. They are collected too, so that a
    // conference stack started next to the cascade one shows up as an extra entry in the
    // comparison.
    for (const auto &c : commands)
        if (c.name == "InitStackPresidium" || c.name == "ReqJoinCAS" || c.name == "InitStack" ||
            c.name == "ReqJoinConf")
            road.push_back(c.name);
    EXPECT_EQ(road, (std::vector<std::string>{"InitStackPresidium", "ReqJoinCAS"}));
    for (const auto &c : commands)
        if (c.name == "InitStackPresidium") {
            // The JSON array of the reply reaches the stack as one comma-separated text, with the
            // servers in the order the reply gave them.
            EXPECT_EQ(c.str("casAddrs"), "127.0.0.1:6000,127.0.0.2:6001");
            EXPECT_EQ(c.num("uid"), 5001);
        }
    // A member only listens; the media processor's audio is received.
    EXPECT_EQ(emvarin::callsNamed("MediaCoreMulTalkSetSendAudio").back().num("value"), 0);
    // back() reads the last recorded call, which is the value in force after the join; calls made
    // earlier on the way do not matter.
    EXPECT_EQ(emvarin::callsNamed("MediaCoreMulTalkSetPlayOutAudio").back().num("value"), 1);
    // The cascade's media processor is kept like a terminal, under id 900: it has an audio receive
    // channel and an entry that TermAt finds.
    EXPECT_TRUE(m.wc->IsAudioRecvChannelOpen(900));
    EXPECT_EQ(m.wc->TermAt(900)->termid, 900);
    EXPECT_EQ(m.mc->joinsBeforeStack(), 0);

    // The join's callback is dropped here, so that the comparison after the leave sees the leave's
    // own callbacks alone.
    m.journal.clear();
    ASSERT_EQ(m.engine->leaveChannel(), 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnExitCAS"));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{"room.OnExitCAS(user Exit)"}));
    // Leaving has to use the cascade's exit command. Sending the conference's IndExitConf as well,
    // or ending the stack twice, would break one of these three counts.
    EXPECT_EQ(m.mc->count("IndTerExitCAS"), 1);
    EXPECT_EQ(m.mc->count("IndExitConf"), 0);
    EXPECT_EQ(m.mc->count("FiniStack"), 1);
    EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_READY);
    // The cascade mark on the event object has to go with the stack, not just the status;
    // otherwise the engine would be READY while still claiming to hold a cascade stack.
    EXPECT_FALSE(m.wc->GetFostrelEvent()->IsCascadeStack());
}

// A join can fail in two ways: the server says no, or it says yes but names no media processor to
// receive from. Both have to end in one failure callback, the stack ended once and the status back
// at READY.
TEST(EngineCascadeJoin, RefusedAndUnusableAnswersWindTheStackDown)
{
    struct Case
    {
        const char *name;
        LoopbackFostrel::CascadeAnswer answer;
        std::string expected;
    } cases[] = {
        {"refused", LoopbackFostrel::CascadeAnswer::Refuse,
         "room.OnRspTerJoinCAS(false,262145,cascade refused,0,0)"},
        {"no media processor", LoopbackFostrel::CascadeAnswer::NoMediaProcessors,
         "room.OnRspTerJoinCAS(false,856072,cascade media processor list error,1,0)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a Meeting of its own, so the counts and the journal start fresh and the
        // first failure cannot colour the second.
        Meeting m(audienceReply(R"(["127.0.0.1:6000"])"));
        ASSERT_TRUE(m.ready());
        // Set before join(), because the loopback server answers with whatever is configured when
        // the request reaches it.
        m.mc->setCascadeAnswer(c.answer);
        ASSERT_EQ(m.join(), 0);
        ASSERT_TRUE(m.journal.waitFor("room.OnRspTerJoinCAS"));
        ASSERT_TRUE(m.settle());
        // Exactly one line: a failed join is reported by the join callback alone, with no
        // OnExitCAS following it when the stack goes down.
        EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{c.expected}));
        EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_READY) << "not left joining";
        EXPECT_EQ(m.mc->count("FiniStack"), 1);
        // Only a lower bound, unlike FiniStack: the relay has to be stopped, but how many times is
        // left open.
        EXPECT_GE(emvarin::callsNamed("StopTransportRelay").size(), 1u);
    }
}

// An IPv6 address has colons of its own, so the port is what follows the last one: "fe80::1:6000"
// gives fe80::1 and 6000. Cutting at the first colon would leave "fe80" as the host.
TEST(EngineCascadeJoin, CascadeAddressesSplitAtTheLastColon)
{
    {
        Meeting m(audienceReply(R"(["fe80::1:6000"])"));
        ASSERT_TRUE(m.ready());
        ASSERT_EQ(m.join(), 0);
        ASSERT_TRUE(m.journal.waitFor("room.OnRspTerJoinCAS"));
        ASSERT_TRUE(m.settle());
        // The relay's "a" value is 1 for an IPv6 server; the room control test below sees 0 for an
        // IPv4 one.
        EXPECT_EQ(emvarin::callsNamed("StartTransportRelay").back().num("a"), 1) << "IPv6";
        EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_INCAS);
    }
    // In turn: no colon at all, nothing before the colon, nothing after it, and a list without
    // entries.
    for (const char *bad : {R"(["no-port"])", R"([":6000"])", R"(["127.0.0.1:"])", "[]"}) {
        SCOPED_TRACE(bad);
        Meeting m(audienceReply(bad));
        ASSERT_TRUE(m.ready());
        // An address list the cascade stack cannot use fails the join itself.
        EXPECT_EQ(m.join(), -1);
        ASSERT_TRUE(m.settle());
        // join() has already returned -1 and no callback is waited for; the count is read after
        // settling, so a stack started late by the worker would still be caught.
        EXPECT_EQ(m.mc->count("InitStackPresidium"), 0);
    }
}

namespace {

// Builds the part of a request that every selection needs. Type 0 unselects, 15 and 16 ask for a
// share. The receive size, the encoded sink and the network screens keep their defaults, and tests
// that need them set them on the result.
RequestVideoParam request(int terId, int srcid, int videoType, int delayflag = 0)
{
    RequestVideoParam r;
    r.terId = terId;
    r.srcid = srcid;
    r.video_type = videoType;
    r.delayflag = delayflag;
    return r;
}

// Brings a Meeting into the cascade and forgets the commands and SDK calls made on the way, so
// later counts start from zero. The journal is not cleared. The ASSERTs end only this helper, not
// the test that called it.
void joinTheCascade(Meeting &m)
{
    ASSERT_EQ(m.join(), 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnRspTerJoinCAS"));
    ASSERT_TRUE(m.settle());
    ASSERT_EQ(m.wc->GetEngStatus(), GSTATUS_INCAS);
    m.mc->clearCommands();
    emvarin::clearCalls();
}

// Writes each SelectCASVideo command as one bracket, its entries as terminal/source/type/delay:
// request(900, 1, 2) becomes [900/1/2/0]. Two commands would give two brackets, so the result also
// shows whether a selection went out in one piece; an empty text means none was sent.
std::string selection(Meeting &m)
{
    std::string s;
    for (const auto &c : m.mc->commands())
        if (c.name == "SelectCASVideo")
            s += "[" + c.str("items[]") + "]";
    return s;
}

} // namespace

TEST(EngineCascadeJoin, CascadeVideoSelection)
{
    Meeting m(audienceReply(R"(["127.0.0.1:6000"])"));
    ASSERT_TRUE(m.ready());
    joinTheCascade(m);
    // The cascade's media processor (900) is known; 950 is not.
    EXPECT_EQ(m.wc->SelectVideo({request(900, 1, 2), request(950, 0, 2),
                                 request(m.wc->GetOwnTermId(), 0, 2), request(900, 2, 0),
                                 request(900, 3, 0, 1)}),
              0);
    ASSERT_TRUE(m.settle());
    // Of five requests two are left. 900/2 with type 0 is dropped because that stream was never
    // open, while 900/3, also type 0, stays because its delay flag is set.
    EXPECT_EQ(selection(m), "[900/1/2/0 900/3/0/1]")
        << "an unknown terminal, the own terminal and an unselect of a closed stream are skipped";
    // FindVideoStreamChannel gives 0 for a stream that has a channel and -1 for one that has none.
    EXPECT_EQ(m.wc->FindVideoStreamChannel(900, 1), 0);
    EXPECT_EQ(m.wc->FindVideoStreamChannel(900, 3), 0) << "a delayed selection opens its channel";
    EXPECT_TRUE(m.wc->TermAt(900)->sources[1].subscribed);
    m.mc->clearCommands();
    // The same unselect that was skipped for a closed stream is sent for an open one, and it also
    // closes the channel and clears the subscription.
    EXPECT_EQ(m.wc->SelectVideo({request(900, 1, 0)}), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(selection(m), "[900/1/0/0]");
    EXPECT_EQ(m.wc->FindVideoStreamChannel(900, 1), -1);
    EXPECT_FALSE(m.wc->TermAt(900)->sources[1].subscribed);
    // Share requests alone send nothing; three desktops are refused.
    m.mc->clearCommands();
    EXPECT_EQ(m.wc->SelectVideo({request(900, 0, 16)}), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(selection(m), "");
    EXPECT_EQ(m.wc->SelectVideo({request(900, 0, 15), request(900, 0, 16), request(900, 1, 15)}),
              -1);
    // An empty list, a terminal id of 0 and a negative source fail the whole call with -1. That
    // differs from the unknown terminal 950 above, which is skipped while the call still returns
    // 0.
    EXPECT_EQ(m.wc->SelectVideo({}), -1);
    EXPECT_EQ(m.wc->SelectVideo({request(0, 0, 2)}), -1);
    EXPECT_EQ(m.wc->SelectVideo({request(900, -1, 2)}), -1);
}

// A selected stream that the request forwards to network screens opens its
// channel with the media SDK's forwarding: each IPv4 target with its port and
// value, five at most; a target the SDK cannot take is left out.
TEST(EngineCascadeJoin, ASelectedStreamIsForwardedToTheRequestsScreens)
{
    struct Target
    {
        uint32_t ip;
        uint16_t port;
        int32_t value;
    };
    struct Case
    {
        const char *name;
        std::vector<NetWorkScreenIp> screens;
        bool forwarded;
        std::vector<Target> targets;
    };
    // Targets keep the order of the screens. The third row shows that a dropped screen leaves no
    // gap: the one usable target moves to index 0. In the fourth the sixth screen is cut. The last
    // has no usable target, so the stream opens with no forwarding at all.
    const Case cases[] = {
        {"no screens", {}, false, {}},
        {"two screens",
         {{"127.0.1.20", 21011, 9}, {"127.0.0.7", 21012, 3}},
         true,
         {{0x7F000114u, 21011, 9}, {0x7F000007u, 21012, 3}}},
        {"an address the SDK cannot take and a screen without a port",
         {{"fe80::1", 21011, 9}, {"127.0.0.8", 0, 9}, {"127.0.0.9", 21011, 9}},
         true,
         {{0x7F000009u, 21011, 9}}},
        {"six screens",
         {{"127.0.0.1", 1, 1},
          {"127.0.0.2", 2, 2},
          {"127.0.0.3", 3, 3},
          {"127.0.0.4", 4, 4},
          {"127.0.0.5", 5, 5},
          {"127.0.0.6", 6, 6}},
         true,
         {{0x7F000001u, 1, 1},
          {0x7F000002u, 2, 2},
          {0x7F000003u, 3, 3},
          {0x7F000004u, 4, 4},
          {0x7F000005u, 5, 5}}},
        {"only screens the SDK cannot take", {{"not an address", 21011, 9}}, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Meeting m(audienceReply(R"(["127.0.0.1:6000"])"));
        ASSERT_TRUE(m.ready());
        joinTheCascade(m);
        emvarin::clearCalls();
        RequestVideoParam r = request(900, 1, 2);
        r.netScreen.termId = 900;
        r.netScreen.videoId = 1;
        r.netScreen.ips.assign(c.screens.begin(), c.screens.end());
        ASSERT_EQ(m.wc->SelectVideo({r}), 0);
        ASSERT_TRUE(m.settle());
        EXPECT_EQ(m.wc->FindVideoStreamChannel(900, 1), 0);
        // Calls for other streams are ignored; the selected one must be opened exactly once, with
        // forwarding already part of that call.
        int opened = 0;
        for (const auto &call : emvarin::callsNamed("MediaCoreMulTalkAddRecStream"))
            if (call.num("termId") == 900 && call.num("srcId") == 1) {
                ++opened;
                EXPECT_EQ(call.num("forward"), c.forwarded ? 1 : 0);
            }
        EXPECT_EQ(opened, 1);
        const std::vector<EmvRecvForward> forwards = emvarin::recvForwards();
        // An ASSERT, because front() below needs an entry; rows without forwarding expect an empty
        // list and stop here.
        ASSERT_EQ(forwards.size(), c.forwarded ? 1u : 0u);
        if (!c.forwarded)
            continue;
        const EmvRecvForward &f = forwards.front();
        EXPECT_EQ(f.valid, 1);
        EXPECT_EQ(f.termId, 900);
        EXPECT_EQ(f.srcId, 1);
        ASSERT_EQ(f.count, static_cast<int32_t>(c.targets.size()));
        for (size_t i = 0; i < c.targets.size(); ++i) {
            EXPECT_EQ(f.targets[i].ip, c.targets[i].ip) << i;
            EXPECT_EQ(f.targets[i].port, c.targets[i].port) << i;
            EXPECT_EQ(f.values[i], c.targets[i].value) << i;
        }
        // The target array has room for five. Slots past the count have to be zero, so that
        // nothing reads as a further target; with one target, indexes 1 to 4 are checked.
        for (size_t i = c.targets.size(); i < 5; ++i) {
            EXPECT_EQ(f.targets[i].ip, 0u) << i;
            EXPECT_EQ(f.targets[i].port, 0) << i;
            EXPECT_EQ(f.values[i], 0) << i;
        }
    }
}

// A cascade share whose request names network screens is received with the
// media SDK's forwarding to them (the sender, the request's source, each
// target); one that names none is only received.
TEST(EngineCascadeJoin, AShareIsReceivedWithTheRequestsForwarding)
{
    struct Case
    {
        const char *name;
        std::vector<NetWorkScreenIp> screens;
        bool forwarded;
    };
    const Case cases[] = {
        {"no screens", {}, false},
        {"two screens", {{"127.0.1.20", 21011, 9}, {"127.0.0.7", 21012, 3}}, true},
        {"only screens the SDK cannot take", {{"not an address", 21011, 9}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Meeting m(audienceReply(R"(["127.0.0.1:6000"])"));
        ASSERT_TRUE(m.ready());
        joinTheCascade(m);
        emvarin::clearCalls();
        // The test names 900 as the sharer itself, since no share is announced here; the receive
        // below is expected to use that id as its stream.
        m.wc->sharedId = 900;
        RequestVideoParam open = request(900, 0, 15);
        open.netScreen.termId = 900;
        // Deliberately different from the request's own source, 0. The forwarding is expected to
        // carry source 2, which shows that it is taken from the screen list's videoId and not from
        // srcid.
        open.netScreen.videoId = 2;
        open.netScreen.ips.assign(c.screens.begin(), c.screens.end());
        ASSERT_EQ(m.wc->SelectVideo({open}), 0);
        ASSERT_TRUE(m.settle());
        const auto receives = emvarin::callsNamed("MediaCoreMulTalkStartDataShareReceive");
        ASSERT_EQ(receives.size(), 1u);
        EXPECT_EQ(receives[0].num("streamId"), 900);
        EXPECT_EQ(receives[0].num("forward"), c.forwarded ? 1 : 0);
        const std::vector<EmvRecvForward> forwards = emvarin::shareRecvForwards();
        ASSERT_EQ(forwards.size(), c.forwarded ? 1u : 0u);
        EXPECT_TRUE(emvarin::recvForwards().empty()) << "no camera stream was opened";
        if (!c.forwarded)
            continue;
        const EmvRecvForward &f = forwards.front();
        EXPECT_EQ(f.valid, 1);
        EXPECT_EQ(f.termId, 900);
        EXPECT_EQ(f.srcId, 2);
        ASSERT_EQ(f.count, 2);
        EXPECT_EQ(f.targets[0].ip, 0x7F000114u);
        EXPECT_EQ(f.targets[0].port, 21011);
        EXPECT_EQ(f.values[0], 9);
        EXPECT_EQ(f.targets[1].ip, 0x7F000007u);
        EXPECT_EQ(f.targets[1].port, 21012);
        EXPECT_EQ(f.values[1], 3);
        EXPECT_EQ(f.targets[2].ip, 0u);
    }
}

// Two rules at once: opening channels is spaced out by a pause after each, and an account marked
// as joined twice changes its own channels without sending the selection to the server.
TEST(EngineCascadeJoin, ALongSelectionSpacesItsChannelsAndATwiceJoinedAccountTellsNobody)
{
    Meeting m(audienceReply(R"(["127.0.0.1:6000"])"));
    ASSERT_TRUE(m.ready());
    std::atomic<int> slept{0};
    // The replacement only adds up the milliseconds asked for, so the test can check the total
    // without really waiting. The counter is atomic because the pauses are asked for off the
    // test's thread.
    m.wc->SetSleeper([&slept](int ms) { slept += ms; });
    joinTheCascade(m);
    std::list<RequestVideoParam> many;
    for (int src = 0; src < 16; ++src)
        many.push_back(request(900, src, 2));
    ASSERT_EQ(m.wc->SelectVideo(many), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(slept, 160) << "10 ms after each of 16 channels";
    EXPECT_EQ(m.wc->selectedStreamCount, 16);
    m.mc->clearCommands();
    // Set by hand here; in the engine a cascade leave with the joined-twice reason sets it, as the
    // test of the own leave shows.
    m.wc->sameJoinTwice = true;
    ASSERT_EQ(m.wc->SelectVideo({request(900, 0, 0)}), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(selection(m), "");
    EXPECT_EQ(m.wc->FindVideoStreamChannel(900, 0), -1) << "the channel follows all the same";
}

// joinAndAdmit enters the conference, not the cascade. SelectVideo still returns 0 there: being
// outside a cascade is no error, the call just has no effect.
TEST(EngineCascadeJoin, SelectingOutsideACascadePostsNothing)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    m.mc->clearCommands();
    EXPECT_EQ(m.wc->SelectVideo({request(2, 0, 2)}), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(selection(m), "");
}

TEST(EngineCascadeJoin, OnlyTheOwnCascadeLeaveIsReported)
{
    Meeting m(audienceReply(R"(["127.0.0.1:6000"])"));
    ASSERT_TRUE(m.ready());
    joinTheCascade(m);
    m.journal.clear();
    const int own = m.wc->GetOwnTermId();
    // Two leaves arrive one after the other. The first concerns the next terminal id and must stay
    // silent; the second concerns this terminal and must be reported.
    m.mc->inject([own](IFostrelInfoSink &s) {
        IFOSTREL::ReasonInfo other;
        other.errorcode = 5;
        other.reason = "gone";
        s.OnIndTerLeaveCAS(1, own, own + 1, other);
        IFOSTREL::ReasonInfo twice;
        // The callback prints the code in decimal: 0x4004B is 4 * 65536 + 75, which is 262219.
        twice.errorcode = 0x4004B;
        twice.reason = "ter Join Conf twice";
        s.OnIndTerLeaveCAS(1, own, own, twice);
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{"room.OnTermLeaveCAS(1,262219,ter Join Conf twice)"}));
    EXPECT_TRUE(m.wc->sameJoinTwice);
    EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_INCAS) << "the application leaves by itself";
}

// The room control's cascade join: the request itself names the cascade
// servers, the user and the conference; the same road follows (the cascade
// stack starts, the cascade answers the join), and a request that fails its
// checks changes nothing and sends nothing.
TEST(EngineCascadeJoin, TheRoomControlJoinsTheCascadeFromItsRequest)
{
    // A plain Meeting, with no cascade list given for its join reply: the servers come from the
    // request alone.
    Meeting m;
    ASSERT_TRUE(m.ready());
    ZQRoomControlMgr *room = m.engine->getRoomControlMgr();
    ASSERT_NE(room, nullptr);
    UserInfo user;
    user.userid = 5001;
    user.nickname = "listener";
    user.usercorpid = 77;
    user.mediagroupid = 3;
    ConfInfo conf;
    conf.confid = 80018001;
    conf.confpwd = "4321";
    // The context holds plain pointers to the user and the conference, so both must outlive every
    // use of it. All objects passed in are locals of this test, which the table below relies on.
    const auto context = [&](UserInfo *u, ConfInfo *c, const std::string &cas) {
        ZentrolJoinCASContext ctx;
        ctx.userinfo = u;
        ctx.confinfo = c;
        ctx.text1 = cas;
        return ctx;
    };
    // Each copy spoils a single field, so a refusal can only come from that field.
    UserInfo noId = user;
    noId.userid = 0;
    UserInfo noName = user;
    noName.nickname.clear();
    ConfInfo noConf = conf;
    noConf.confid = 0;
    const struct
    {
        const char *name;
        ZentrolJoinCASContext ctx;
    } refused[] = {
        {"no user", context(nullptr, &conf, "127.0.0.1:6000")},
        {"no conference", context(&user, nullptr, "127.0.0.1:6000")},
        {"conference id 0", context(&user, &noConf, "127.0.0.1:6000")},
        {"user id 0", context(&noId, &conf, "127.0.0.1:6000")},
        {"no name", context(&noName, &conf, "127.0.0.1:6000")},
        {"no address", context(&user, &conf, "")},
        {"no port anywhere", context(&user, &conf, "127.0.0.1")},
        {"an entry without a port", context(&user, &conf, "127.0.0.1:6000,127.0.0.2")},
    };
    for (const auto &r : refused) {
        // All rows run on one Meeting. A refused request must leave the status at READY, or the
        // next row would be turned away for its state instead of its content.
        EXPECT_EQ(room->ReqJoinCAS(r.ctx), -1) << r.name;
        ASSERT_TRUE(m.settle());
        EXPECT_EQ(m.mc->count("InitStackPresidium"), 0) << r.name;
        EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_READY) << r.name;
    }

    // The same Meeting after all the refusals: the good request has to go through, which shows
    // that none of them left anything behind.
    ASSERT_EQ(room->ReqJoinCAS(context(&user, &conf, "127.0.0.1:6000,127.0.0.2:6001")), 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnRspTerJoinCAS"));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_INCAS);
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{"room.OnRspTerJoinCAS(true,0,sucess,1,1)"}));
    std::vector<std::string> road;
    for (const auto &c : m.mc->commands()) {
        if (c.name == "InitStackPresidium" || c.name == "ReqJoinCAS" || c.name == "ReqJoinConf")
            road.push_back(c.name);
        if (c.name == "InitStackPresidium") {
            EXPECT_EQ(c.str("casAddrs"), "127.0.0.1:6000,127.0.0.2:6001");
            EXPECT_EQ(c.num("uid"), 5001);
        }
    }
    EXPECT_EQ(road, (std::vector<std::string>{"InitStackPresidium", "ReqJoinCAS"}));
    EXPECT_EQ(m.engine->getWorkCenter()->GetConfId(), 80018001u);
    EXPECT_EQ(emvarin::callsNamed("StartTransportRelay").back().num("a"), 0) << "IPv4";
    // Joined: a second request is refused by the room control's state check.
    EXPECT_EQ(room->ReqJoinCAS(context(&user, &conf, "127.0.0.1:6000")), -4);

    m.journal.clear();
    ASSERT_EQ(m.engine->leaveChannel(), 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnExitCAS"));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_READY);
}

// The terminal's type and origin that the room control's request names are
// what the cascade join request tells the cascade server.
TEST(EngineCascadeJoin, TheCascadeJoinCarriesTheRequestsTerminalTypeAndOrigin)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    ZQRoomControlMgr *room = m.engine->getRoomControlMgr();
    ASSERT_NE(room, nullptr);
    UserInfo user;
    user.userid = 5001;
    user.nickname = "listener";
    ConfInfo conf;
    conf.confid = 80018001;
    ZentrolJoinCASContext ctx;
    ctx.userinfo = &user;
    ctx.confinfo = &conf;
    ctx.text1 = "127.0.0.1:6000";
    ctx.termtype = kZQEngineTermType4013;
    ctx.fromtype = 3;
    ASSERT_EQ(room->ReqJoinCAS(ctx), 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnRspTerJoinCAS"));
    ASSERT_TRUE(m.settle());
    // The checks inside the loop would pass unseen if no join request had been sent, so the
    // requests are counted and exactly one is demanded.
    int requests = 0;
    for (const auto &c : m.mc->commands())
        if (c.name == "ReqJoinCAS") {
            ++requests;
            EXPECT_EQ(c.num("termtype"), 0x4013);
            EXPECT_EQ(c.num("fromtype"), 3);
        }
    EXPECT_EQ(requests, 1);
    // The origin is also kept in the configuration, not just passed on in the one request.
    EXPECT_EQ(m.wc->GetConfig()->fromtype, 3);
    ASSERT_EQ(m.engine->leaveChannel(), 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnExitCAS"));
    ASSERT_TRUE(m.settle());
}

TEST(EngineCascadeJoin, ACascadeShareIsAskedForAtTheRequestedSize)
{
    struct Case
    {
        const char *name;
        int size;     // the request's receive size
        bool encoded; // the application takes encoded frames
        int wantType; // the assist type the MC is asked for
        int wantMode; // the media SDK's receive mode
    };
    // Size 0 stands for no wish and turns into assist type 11, while 8 is passed on as it is.
    // Taking encoded frames leaves the type alone and changes only the receive mode, from 4 to 6.
    const Case cases[] = {
        {"a size asked for", 8, false, 8, 4},
        {"no size: full size", 0, false, 11, 4},
        {"encoded frames", 8, true, 8, 6},
    };
    // Only its address is used, as a sink that is not null. It is declared outside the loop so
    // that it outlives every Meeting that was given the pointer.
    int encodedMark = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Meeting m(audienceReply(R"(["127.0.0.1:6000"])"));
        ASSERT_TRUE(m.ready());
        joinTheCascade(m);
        m.wc->sharedId = 900;
        RequestVideoParam open = request(900, 0, 15);
        open.value = c.size;
        open.encodedSink = c.encoded ? &encodedMark : nullptr;
        EXPECT_EQ(m.wc->SelectVideo({open}), 0);
        ASSERT_TRUE(m.settle());
        std::vector<IFOSTREL::LoopbackCommand> asks;
        for (const auto &cmd : m.mc->commands())
            if (cmd.name == "CmdTermSelectAssistVideo")
                asks.push_back(cmd);
        ASSERT_EQ(asks.size(), 1u);
        EXPECT_EQ(asks[0].num("type"), c.wantType);
        EXPECT_EQ(asks[0].num("sharedId"), 900);
        const auto receives = emvarin::callsNamed("MediaCoreMulTalkStartDataShareReceive");
        ASSERT_EQ(receives.size(), 1u);
        EXPECT_EQ(receives[0].num("mode"), c.wantMode);
        EXPECT_EQ(m.wc->sharedep_status.load(), 2);
    }
}
