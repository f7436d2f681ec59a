// Whole meetings on one machine: the engine joins through the local HTTPS
// service, the loopback call server plays a scene, and every callback the
// application would see is checked in order with its arguments.

#include "rtcengine/tests/EngineSceneFixture.h"
#include "rtcengine/workcentre/MediaEngine.h"

#include <algorithm>
#include <future>

using namespace scenes;

namespace {
struct Scene
{
    const char *name;
    std::string reply;
    std::function<void(Meeting &)> play;
    std::vector<std::string> expected;
    int finalState;
};

} // namespace

TEST(EngineScenes, EachSceneReportsItsCallbacksInOrder)
{
    const Scene scenes[] = {
        {"admitted join", joinReply(), [](Meeting &m) { joinAndAdmit(m); }, kAdmitted,
         GSTATUS_INCONF},
        {"waiting room, then admitted", joinReply(),
         [](Meeting &m) {
             m.mc->setJoinAnswer(LoopbackFostrel::JoinAnswer::Wait);
             ASSERT_EQ(m.join(), 0);
             ASSERT_TRUE(m.journal.waitFor("room.OnRspJoinConf(true"));
             ASSERT_TRUE(m.settle());
             EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_CALLWAITING);
             m.mc->admitFromWaiting();
             ASSERT_TRUE(m.journal.waitFor("room.OnRspConfTermList"));
             ASSERT_TRUE(m.settle());
         },
         concat({"engine.onChannelJoinIndication(0,5001)", "conf.onChannelJoinConfirm(0)",
                 "room.OnRspJoinConf(true,0,sucess,0,900000000001)"},
                kAdmitted),
         GSTATUS_INCONF},
        {"refused join",
         joinReply(),
         [](Meeting &m) {
             m.mc->setJoinAnswer(LoopbackFostrel::JoinAnswer::Refuse, 0x40010, "refused");
             ASSERT_EQ(m.join(), 0);
             ASSERT_TRUE(m.journal.waitFor("room.OnRspJoinConf"));
             ASSERT_TRUE(m.settle());
         },
         {"conf.onChannelJoinConfirm(-1)",
          "room.OnRspJoinConf(false,262160,refused,0,900000000001)"},
         GSTATUS_READY},
        {"refused while waiting",
         joinReply(),
         [](Meeting &m) {
             m.mc->setJoinAnswer(LoopbackFostrel::JoinAnswer::Wait);
             ASSERT_EQ(m.join(), 0);
             ASSERT_TRUE(m.journal.waitFor("room.OnRspJoinConf(true"));
             ASSERT_TRUE(m.settle());
             m.journal.clear();
             m.mc->inject([](IFOSTREL::IFostrelInfoSink &s) {
                 IFOSTREL::ReasonInfo r;
                 r.errorcode = 0x40011;
                 r.reason = "not admitted";
                 s.OnRspJoinConf(false, r);
             });
             ASSERT_TRUE(m.journal.waitFor("room.OnRspJoinConf(false"));
             ASSERT_TRUE(m.settle());
             EXPECT_EQ(m.mc->count("IndExitGroupMeetingRoom"), 1);
             EXPECT_EQ(m.mc->count("FiniStack"), 1) << "the stack is wound down";
         },
         {"conf.onChannelJoinConfirm(-1)",
          "room.OnRspJoinConf(false,262161,not admitted,0,900000000001)"},
         GSTATUS_READY},
        {"stack start failure",
         joinReply(),
         [](Meeting &m) {
             m.mc->setStackStartFails(true);
             ASSERT_EQ(m.join(), 0);
             ASSERT_TRUE(m.journal.waitFor("room.OnRspJoinConf"));
             ASSERT_TRUE(m.settle());
         },
         {"conf.onChannelJoinConfirm(-1)",
          "room.OnRspJoinConf(false,851976,Protocol stack error!!!,0,900000000001)"},
         GSTATUS_READY},
        {"empty MC list",
         joinReply("[]"),
         [](Meeting &m) {
             ASSERT_EQ(m.join(), 0);
             ASSERT_TRUE(m.journal.waitFor("room.OnRspJoinConf"));
             ASSERT_TRUE(m.settle());
             EXPECT_EQ(m.mc->count("InitStack"), 0);
         },
         {"conf.onChannelJoinConfirm(-1)",
          "room.OnRspJoinConf(false,851976,Protocol stack error!!!,0,900000000001)"},
         GSTATUS_READY},
        {"terminals join and leave",
         joinReply(),
         [](Meeting &m) {
             joinAndAdmit(m);
             m.journal.clear();
             const int bob = m.mc->addBot(6001, "bob");
             ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
             m.mc->removeBot(bob, 0x40001);
             ASSERT_TRUE(m.journal.waitFor("room.OnTermLeave"));
             ASSERT_TRUE(m.settle());
         },
         {"conf.onUserJoinIndication(6001,bob)", "conf.onUserVideoStart(6001,6)",
          "room.OnNewTermJoinConf(2,bob)", "conf.onUserLeaveIndication(6001,0)",
          "room.OnTermLeave(2,262145)"},
         GSTATUS_INCONF},
        {"the chair ends the meeting",
         joinReply(),
         [](Meeting &m) {
             joinAndAdmit(m);
             m.journal.clear();
             m.mc->chairEnd(0x4004E);
             ASSERT_TRUE(m.journal.waitFor("engine.onChannelLeaveIndication"));
             m.mc->chairEnd(0);
             ASSERT_TRUE(m.settle());
         },
         {"engine.onChannelLeaveIndication(chair close conf,262222)",
          "engine.onChannelLeaveIndication(mc chair close conf,0)"},
         GSTATUS_INCONF},
        {"the user leaves",
         joinReply(),
         [](Meeting &m) {
             joinAndAdmit(m);
             m.journal.clear();
             ASSERT_EQ(m.engine->leaveChannel(), 0);
             ASSERT_TRUE(m.journal.waitFor("conf.onChannelLeaveIndication"));
             ASSERT_TRUE(m.settle());
             EXPECT_EQ(m.engine->leaveChannel(), -4) << "a second leave is refused";
             EXPECT_EQ(m.mc->count("IndExitConf"), 1);
             EXPECT_EQ(m.mc->count("FiniStack"), 1);
         },
         {"conf.onChannelLeaveIndication(0)"},
         GSTATUS_READY},
    };
    for (const Scene &scene : scenes) {
        SCOPED_TRACE(scene.name);
        Meeting m(scene.reply);
        ASSERT_TRUE(m.ready());
        scene.play(m);
        EXPECT_EQ(m.journal.lines(), scene.expected);
        EXPECT_EQ(m.wc->GetEngStatus(), scene.finalState);
        EXPECT_EQ(m.mc->joinsBeforeStack(), 0) << "a join request reached the MC before its stack";
    }
}

TEST(EngineScenes, AdmissionStartsTheMediaSessionInOrder)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    m.mc->setMediaKey(1, "0123456789abcdef");
    joinAndAdmit(m);
    std::vector<std::string> sequence;
    for (const auto &c : emvarin::calls()) {
        static const char *const wanted[] = {"MediaCoreMulTalkInit",
                                             "MediaCoreSetSecret",
                                             "MediaCoreMulTalkSetRemoteAddress",
                                             "MediaCoreMulTalkStart",
                                             "MediaCoreMulTalkAddRecStream",
                                             "MediaCoreMulTalkSetSendAudio",
                                             "MediaCoreMulTalkSetPlayOutAudio"};
        for (const char *w : wanted)
            if (c.name == w)
                sequence.push_back(c.name);
    }
    EXPECT_EQ(sequence,
              (std::vector<std::string>{
                  "MediaCoreMulTalkInit", "MediaCoreSetSecret", "MediaCoreMulTalkSetRemoteAddress",
                  "MediaCoreMulTalkStart", "MediaCoreMulTalkAddRecStream",
                  "MediaCoreMulTalkSetSendAudio", "MediaCoreMulTalkSetPlayOutAudio"}));
    EXPECT_EQ(emvarin::callsNamed("MediaCoreSetSecret").back().num("type"), 1);
    const auto addresses = emvarin::callsNamed("MediaCoreMulTalkSetRemoteAddress");
    EXPECT_EQ(addresses.back().num("count"), 5);
    const auto mixed = emvarin::callsNamed("MediaCoreMulTalkAddRecStream");
    EXPECT_EQ(mixed.back().num("termId"), 4095);
    // The join reply marks the own audio muted, so sending starts off.
    EXPECT_EQ(emvarin::callsNamed("MediaCoreMulTalkSetSendAudio").back().num("value"), 0);
    // The password went to the MC, and its recorder masked it.
    const auto joins = m.mc->commands();
    bool sawJoin = false;
    for (const auto &c : joins)
        if (c.name == "ReqJoinConf") {
            sawJoin = true;
            EXPECT_EQ(c.str("pwd"), "***");
            EXPECT_EQ(c.str("termUName"), "me");
        }
    EXPECT_TRUE(sawJoin);
}

TEST(EngineScenes, TheLeaveCodeFollowsTheReasonTheMcGives)
{
    struct Case
    {
        const char *reason;
        int code;
        const char *reported;
    } cases[] = {
        {"ter Join Conf twice", 0x4004B, "ter Join Conf twice"},
        {"ccs drop ter", 0x40048, "chair del participants"},
        {"exit main room then to waiting room", 0, "exit main room then to waiting room"},
        {"moved", 0x40084, "ccs del participants and join cas conf"},
        {"something else", 7, "something else"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reason);
        Meeting m;
        ASSERT_TRUE(m.ready());
        joinAndAdmit(m);
        m.journal.clear();
        m.mc->kick(c.reason, c.code);
        ASSERT_TRUE(m.journal.waitFor("engine.onChannelLeaveIndication"));
        ASSERT_TRUE(m.settle());
        EXPECT_EQ(m.journal.lines(),
                  (std::vector<std::string>{std::string("engine.onChannelLeaveIndication(") +
                                            c.reported + "," + std::to_string(c.code) + ")"}));
    }
}

TEST(EngineScenes, IdsOutsideTheTableAreRefused)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    m.journal.clear();
    for (int bad : {0, -1, 1024, 5000}) {
        m.mc->inject([bad](IFOSTREL::IFostrelInfoSink &s) {
            IFOSTREL::TermRecord t;
            t.termid = bad;
            t.suid = 7000;
            t.termname = "ghost";
            s.OnIndNewTerJoinConf(1, bad, t);
            IFOSTREL::ReasonInfo r;
            s.OnIndTerLeaveConf(1, bad, bad, r);
        });
    }
    // A terminal list with one entry out of range keeps the others.
    m.mc->inject([](IFOSTREL::IFostrelInfoSink &s) {
        std::vector<IFOSTREL::TermRecord> terms(2);
        terms[0].termid = 3;
        terms[0].termname = "carol";
        terms[1].termid = 4096;
        terms[1].termname = "ghost";
        s.OnRspConfTermList(true, 1, 1, 1, 0, terms);
    });
    ASSERT_TRUE(m.journal.waitFor("room.OnRspConfTermList"));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(
        m.journal.lines(),
        (std::vector<std::string>{"conf.onUserJoinIndication(0,carol)", "conf.onTermListConfirm(0)",
                                  "room.OnRspConfTermList(true,7000,1,0,[3:carol])"}));
    EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_INCONF);
}

// Leaving or destroying the engine while the join is under way, or while
// frames flow, must be clean under both sanitizers.
TEST(EngineScenes, LeaveAndDestroyDuringAJoinAreClean)
{
    for (int round = 0; round < 3; ++round) {
        Meeting m;
        ASSERT_TRUE(m.ready());
        ASSERT_EQ(m.join(), 0);
        if (round == 0) {
            EXPECT_EQ(m.engine->leaveChannel(), 0);
            ASSERT_TRUE(m.settle());
            EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_READY);
        } else if (round == 1) {
            // Leave once the join request is on its way to the MC.
            ASSERT_TRUE(m.mc->waitFor("ReqJoinConf", 1, 10s));
            m.engine->leaveChannel();
        }
        // round 2 destroys at once, with the join jobs still queued
    }
}

TEST(EngineScenes, DestroyWhileFramesFlowIsClean)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    emvarin::addLoopbackPeer(2);
    std::atomic<bool> stop{false};
    std::thread camera([&] {
        std::vector<uint8_t> frame(64 * 48 * 3 / 2, 0x50);
        ZQFrameDesc desc;
        desc.kind = 1;
        desc.width = 64;
        desc.height = 48;
        MediaBase *media = m.wc->GetMedia();
        while (!stop)
            media->SendMediaRawData(0, frame.data(), static_cast<int>(frame.size()), desc);
    });
    // What the peer receives of the own camera while the talk runs.
    const auto sentUntil = std::chrono::steady_clock::now() + 5s;
    while (emvarin::framesSentTo(2) < 5 && std::chrono::steady_clock::now() < sentUntil)
        std::this_thread::yield();
    EXPECT_GE(emvarin::framesSentTo(2), 5);
    // The engine captured these pictures: the SDK does not show them back
    // as its own preview.
    EXPECT_EQ(emvarin::deliveredFrames(1500), 0);
    ASSERT_EQ(m.engine->leaveChannel(), 0);
    stop = true;
    camera.join();
    emvarin::removeLoopbackPeer(2);
}

namespace {

// The reconnect series' clock: the sleep job moves it instead of waiting.
struct FakeTime
{
    std::atomic<int64_t> now{1000000};
    std::mutex m;
    std::vector<int> sleeps;
    void install(ShareWorkCenter *wc)
    {
        wc->SetMillisecondClock([this] { return now.load(); });
        wc->SetSleeper([this](int ms) {
            now += ms;
            std::lock_guard<std::mutex> g(m);
            sleeps.push_back(ms);
        });
    }
    int slept()
    {
        std::lock_guard<std::mutex> g(m);
        int total = 0;
        for (int s : sleeps)
            total += s;
        return total;
    }
};

} // namespace

TEST(EngineReconnect, ALostSessionRejoinsAfterRefusedAttemptsSpacedByTheInterval)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    FakeTime time;
    time.install(m.wc);
    EXPECT_EQ(m.engine->GotoReConnect(), -4) << "no series is running";
    joinAndAdmit(m);
    m.journal.clear();
    m.mc->failNextJoins(2);
    m.mc->dropSession(1);
    ASSERT_TRUE(m.journal.waitFor("room.OnIndReConnectRoomInfo", 20s));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{
                  "conf.onChannelFailover(0)", "conf.onChannelReConnectNum(1,6)",
                  "conf.onChannelReConnectNum(2,6)", "conf.onChannelReConnectNum(3,6)",
                  "engine.onChannelJoinIndication(0,5001)", "conf.onChannelFailover(1)",
                  "conf.onTermListConfirm(0)", "room.OnIndReConnectRoomInfo(true,7000,2,1)"}));
    // The status answered during the re-join is kept, not reported, and
    // handed over with the re-join's terminals.
    const std::vector<ConfStatus> handed = m.journal.rejoinStatuses();
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].confname, "loopback");
    std::string kept = "unread";
    ASSERT_TRUE(m.onWorker([&] { kept = m.wc->confStatus.confname; }));
    EXPECT_EQ(kept, "") << "the status handed over is not kept for the next re-join";
    // The first attempt goes at once, each later one a full interval after
    // the one before (nothing else moves the injected clock).
    EXPECT_EQ(time.slept(), 2 * 5000);
    EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_INCONF);
    EXPECT_FALSE(m.engine->isDisconnectLeave());
    EXPECT_EQ(m.engine->getReConnectCurrentNum(), 0);
}

// The call server lost again between a re-join's admission and its
// terminal list (which would end the series): that loss is heard of and left
// as the first was, and the series goes on to its next attempt, here through
// to the room, instead of stopping with the meeting cut off for good.
TEST(EngineReconnect, ALossBetweenARejoinsAdmissionAndItsListGoesOnWithTheSeries)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    FakeTime time;
    time.install(m.wc);
    joinAndAdmit(m);
    m.journal.clear();
    m.mc->holdTermLists(true);
    m.mc->dropSession(1);
    // The first attempt is admitted; its list does not come.
    ASSERT_TRUE(m.journal.waitFor("engine.onChannelJoinIndication(0,5001)", 20s));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{
                                     "conf.onChannelFailover(0)", "conf.onChannelReConnectNum(1,6)",
                                     "engine.onChannelJoinIndication(0,5001)"}));
    m.journal.clear();
    m.mc->holdTermLists(false);
    m.mc->dropSession(1);
    ASSERT_TRUE(m.journal.waitFor("room.OnIndReConnectRoomInfo", 20s));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{
                                     "conf.onChannelFailover(0)", "conf.onChannelReConnectNum(2,6)",
                                     "engine.onChannelJoinIndication(0,5001)",
                                     "conf.onChannelFailover(1)", "conf.onTermListConfirm(0)",
                                     // The third terminal id: each admission gives a new one.
                                     "room.OnIndReConnectRoomInfo(true,7000,3,1)"}));
    EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_INCONF);
    EXPECT_FALSE(m.engine->isDisconnectLeave());
    // Once the series has ended, one loss is still one notice.
    m.journal.clear();
    m.mc->dropSession(1);
    ASSERT_TRUE(m.journal.waitFor("room.OnIndReConnectRoomInfo", 20s));
    ASSERT_TRUE(m.settle());
    const std::vector<std::string> lines = m.journal.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "conf.onChannelFailover(0)"), 1);
}

// A re-join's admission mark left from before the series (the user's leave
// on the application's thread ended the last series just before an
// admission on the worker set it) makes no loss of its own: the loss that
// starts the next series, heard twice, is one notice, one leave and one
// series of attempts, not two of each.
TEST(EngineReconnect, AnAdmissionMarkFromBeforeTheSeriesMakesNoSecondLoss)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    FakeTime time;
    time.install(m.wc);
    joinAndAdmit(m);
    ASSERT_TRUE(m.onWorker([&] { m.wc->RejoinAdmitted(); }));
    m.journal.clear();
    // One loss, of which the engine hears twice (two time-outs of it).
    m.mc->dropSession(1);
    m.mc->dropSession(1);
    ASSERT_TRUE(m.journal.waitFor("room.OnIndReConnectRoomInfo", 20s));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{
                  "conf.onChannelFailover(0)", "conf.onChannelReConnectNum(1,6)",
                  "engine.onChannelJoinIndication(0,5001)", "conf.onChannelFailover(1)",
                  "conf.onTermListConfirm(0)", "room.OnIndReConnectRoomInfo(true,7000,2,1)"}));
    EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_INCONF);
    EXPECT_FALSE(m.engine->isDisconnectLeave());
}

// The server stopped hearing the own terminal's heart beats: the terminal
// is told of its own leave, and the engine joins the meeting again through
// the reconnect series instead of leaving it for good.
TEST(EngineReconnect, TheOwnHeartBeatStoppedRejoinsThroughTheSeries)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    FakeTime time;
    time.install(m.wc);
    joinAndAdmit(m);
    m.journal.clear();
    m.mc->kick("Ter HeartBeat Stopped", 0x40050);
    ASSERT_TRUE(m.journal.waitFor("room.OnIndReConnectRoomInfo", 20s));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{
                  "conf.onChannelFailover(0)", "conf.onUserLeaveIndication(5001,0)",
                  "room.OnTermLeave(1,262224)", "conf.onChannelReConnectNum(1,6)",
                  "engine.onChannelJoinIndication(0,5001)", "conf.onChannelFailover(1)",
                  "conf.onTermListConfirm(0)", "room.OnIndReConnectRoomInfo(true,7000,2,1)"}));
    EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_INCONF);
    EXPECT_FALSE(m.engine->isDisconnectLeave());
}

TEST(EngineReconnect, TheSeriesGivesUpAfterItsAttemptLimit)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    FakeTime time;
    time.install(m.wc);
    ZQReConnectInfo info;
    info.countNum = 2;
    info.interval = 1;
    m.engine->setReConnectInfo(&info);
    EXPECT_EQ(m.engine->getReConnectCountNum(), 2);
    joinAndAdmit(m);
    m.journal.clear();
    m.mc->failNextJoins(100);
    m.mc->dropSession(1);
    ASSERT_TRUE(m.journal.waitFor("conf.onChannelFailover(2)", 20s));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(
        m.journal.lines(),
        (std::vector<std::string>{"conf.onChannelFailover(0)", "conf.onChannelReConnectNum(1,2)",
                                  "conf.onChannelReConnectNum(2,2)", "conf.onChannelFailover(2)"}));
    EXPECT_EQ(time.slept(), 1000);
    EXPECT_TRUE(m.engine->isDisconnectLeave()) << "the flag stays until the user leaves";
    // The user may start the series again, or leave, which ends it.
    EXPECT_EQ(m.engine->GotoReConnect(), 0);
    ASSERT_TRUE(m.journal.waitFor("conf.onChannelReConnectNum(1,2)"));
    m.mc->failNextJoins(0);
    EXPECT_EQ(m.engine->leaveChannel(), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_FALSE(m.engine->isDisconnectLeave());
}

namespace {

// A render sink that keeps what it was given; it can hold the media thread
// inside a frame until the test releases it.
class TestSink : public ZQRenderSink
{
public:
    void onYuvFrame(ZQMediaData frame, const ZQMediaFormat *info) override
    {
        std::unique_lock<std::mutex> lock(m);
        ++frames;
        width = info->width;
        height = info->height;
        luma = frame.y ? frame.y[0] : 0;
        inside = true;
        cv.notify_all();
        cv.wait(lock, [this] { return !hold; });
        inside = false;
    }
    void onEncodedFrame(const uint8_t *, int32_t, const ZQMediaFormat *) override {}
    bool waitFrames(int n)
    {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, 10s, [&] { return frames >= n; });
    }
    void release()
    {
        std::lock_guard<std::mutex> g(m);
        hold = false;
        cv.notify_all();
    }
    std::mutex m;
    std::condition_variable cv;
    int frames = 0, width = 0, height = 0, luma = 0;
    bool hold = false, inside = false;
};

class StreamJournal : public ZQVideSteamCallback
{
public:
    void onUserVideoSubscribe(uint64_t id, int32_t stream, int32_t result) override
    {
        std::lock_guard<std::mutex> g(m);
        subscribes.push_back(std::to_string(id) + ":" + std::to_string(stream) + "=" +
                             std::to_string(result));
    }
    std::mutex m;
    std::vector<std::string> subscribes;
};

void select(Meeting &m, uint64_t userId, bool on, ZQRenderSink *sink)
{
    auto *job = new ZQJobUserSelectVideo(m.wc);
    VideoStreamRequest r;
    r.userId = userId;
    r.streamId = 0;
    r.profileType = on ? kZQProfile1280x720 : kZQProfileClose;
    job->items.push_back(r);
    job->subscribe = on;
    job->sink = sink;
    m.wc->PostUserJob(job, true);
}

} // namespace

TEST(EngineRender, ASubscribedRemoteStreamReachesItsSinkUntilUnsubscribed)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    StreamJournal streams;
    m.wc->SetStreamCallBack(&streams);
    joinAndAdmit(m);
    const int bob = m.mc->addBot(6001, "bob");
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
    TestSink sink;
    select(m, 6001, true, &sink);
    select(m, 7777, true, &sink); // nobody in the meeting has this id
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(streams.subscribes, (std::vector<std::string>{"6001:0=0", "7777:0=2"}));
    EXPECT_EQ(m.mc->count("SelectVideo"), 1);
    ASSERT_FALSE(emvarin::callsNamed("MediaCoreMulTalkAddRecStream").empty());
    EXPECT_EQ(emvarin::callsNamed("MediaCoreMulTalkAddRecStream").back().num("termId"), bob);

    // Bob's own camera plays while the local camera is off.
    emvarin::injectPeerFrame(bob, 0, 64, 48, 0x33);
    ASSERT_TRUE(sink.waitFrames(1));
    EXPECT_EQ(sink.width, 64);
    EXPECT_EQ(sink.height, 48);
    EXPECT_EQ(sink.luma, 0x33);

    select(m, 6001, false, nullptr);
    ASSERT_TRUE(m.settle());
    emvarin::injectPeerFrame(bob, 0, 64, 48, 0x33);
    ASSERT_TRUE(emvarin::drain(5s));
    EXPECT_EQ(sink.frames, 1) << "no frame after the unsubscribe";
    EXPECT_EQ(emvarin::callsNamed("MediacoreMulTalkRemoveRecStream").back().num("termId"), bob);
}

TEST(EngineRender, AnUnsubscribeWaitsForTheFrameInFlightSoTheSinkMayGo)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    const int bob = m.mc->addBot(6001, "bob");
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
    auto *sink = new TestSink();
    sink->hold = true;
    select(m, 6001, true, sink);
    ASSERT_TRUE(m.settle());
    emvarin::injectPeerFrame(bob, 0, 16, 16, 0x20);
    {
        std::unique_lock<std::mutex> lock(sink->m);
        ASSERT_TRUE(sink->cv.wait_for(lock, 10s, [&] { return sink->inside; }));
    }
    std::atomic<int> done{0};
    // The terminal table is a fixed array and the slot's fields are atomic:
    // the test may watch the slot while the worker changes it.
    TermSourceSlot &slot = m.wc->TermAt(bob)->sources[0];
    ASSERT_TRUE(slot.subscribed.load());
    select(m, 6001, false, nullptr);
    m.wc->PostUserJob(new Marker(m.wc, done), true);
    // The unsubscribe has begun once the slot no longer counts as subscribed;
    // from there on it may not end (nor let the sink go) while the media
    // thread is inside the sink, and the worker runs the marker only after it.
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (slot.subscribed.load() && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    ASSERT_FALSE(slot.subscribed.load()) << "the unsubscribe never began";
    EXPECT_EQ(slot.sink.load(), sink) << "the sink was let go with a frame inside it";
    EXPECT_EQ(done, 0);
    sink->release();
    while (done == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    ASSERT_EQ(done, 1);
    EXPECT_EQ(slot.sink.load(), nullptr);
    delete sink; // the application's right once the unsubscribe has returned
    emvarin::injectPeerFrame(bob, 0, 16, 16, 0x20);
    ASSERT_TRUE(emvarin::drain(5s));
}

// A sink held inside a picture (one that blocks, or calls back into the
// application) holds up no one else: the render path is handed to an engine
// meanwhile without waiting for it. Only the end of that path waits.
TEST(EngineRender, ASinkHeldInsideAPictureHoldsUpNoOneSettingTheRenderPath)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    const int bob = m.mc->addBot(6001, "bob");
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
    TestSink sink;
    sink.hold = true;
    select(m, 6001, true, &sink);
    ASSERT_TRUE(m.settle());
    emvarin::injectPeerFrame(bob, 0, 16, 16, 0x20);
    {
        std::unique_lock<std::mutex> lock(sink.m);
        ASSERT_TRUE(sink.cv.wait_for(lock, 30s, [&] { return sink.inside; }));
    }
    std::promise<void> set;
    std::future<void> setDone = set.get_future();
    std::thread starting([&] {
        MediaEngine::SetFrameTarget(m.wc);
        set.set_value();
    });
    EXPECT_EQ(setDone.wait_for(30s), std::future_status::ready)
        << "the render path waited for a sink inside its picture";
    sink.release();
    starting.join();
    ASSERT_TRUE(emvarin::drain(5s));
}

namespace {

// A sink the application lets go at a moment the test marks: every call
// that begins after it counts (the sink itself stays, so the count is read
// rather than a crash).
class GoneSink : public ZQRenderSink
{
public:
    void onYuvFrame(ZQMediaData, const ZQMediaFormat *) override
    {
        ++frames;
        if (gone)
            ++afterGone;
    }
    void onEncodedFrame(const uint8_t *, int32_t, const ZQMediaFormat *) override {}
    std::atomic<int> frames{0};
    std::atomic<int> afterGone{0};
    std::atomic<bool> gone{false};
};

// Destroys the engine from its own worker, as an application does from a
// room callback, and lets the sink go once destroy has returned.
class DestroyFromWorker : public ZQJobBase
{
public:
    DestroyFromWorker(ShareWorkCenter *wc, ZQEngineImp *engine, GoneSink &sink,
                      std::atomic<bool> &done)
        : ZQJobBase(wc)
        , engine_(engine)
        , sink_(sink)
        , done_(done)
    {}
    int Execute() override
    {
        engine_->destroy();
        sink_.gone = true;
        done_ = true;
        return 0;
    }

private:
    ZQEngineImp *engine_;
    GoneSink &sink_;
    std::atomic<bool> &done_;
};

} // namespace

// Pictures from the call server keep coming while the engine is destroyed:
// none reaches a sink once destroy has returned, whichever thread called it
// (from an engine thread the rest of the release runs later, on a thread of
// its own). Several rounds, as the window is short.
TEST(EngineRender, NoReceivedPictureReachesASinkOnceDestroyHasReturned)
{
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const bool fromWorker = round % 3 != 0;
        GoneSink sink;
        std::atomic<bool> stop{false};
        std::thread network;
        {
            Meeting m;
            ASSERT_TRUE(m.ready());
            const int live = ZQEngineImp::LiveEngines();
            joinAndAdmit(m);
            const int bob = m.mc->addBot(6001, "bob");
            ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
            select(m, 6001, true, &sink);
            ASSERT_TRUE(m.settle());
            // The client's event thread hands each picture the server sent
            // to the SDK, as fast as they come.
            network = std::thread([&stop, bob] {
                std::vector<uint8_t> y(32 * 32, 0x40), uv(16 * 16, 0x80);
                emvarin::NetworkFrame f;
                f.width = 32;
                f.height = 32;
                f.y = y.data();
                f.u = uv.data();
                f.v = uv.data();
                while (!stop) {
                    emvarin::receiveNetworkFrame(bob, 0, f);
                    std::this_thread::yield();
                }
            });
            struct Join
            {
                std::atomic<bool> &stop;
                std::thread &t;
                ~Join()
                {
                    stop = true;
                    t.join();
                }
            } joinNetwork{stop, network};
            const auto until = std::chrono::steady_clock::now() + 10s;
            while (sink.frames < 3 && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            ASSERT_GE(sink.frames, 3) << "the pictures reach the sink while the meeting runs";
            if (fromWorker) {
                std::atomic<bool> done{false};
                m.wc->PostUserJob(new DestroyFromWorker(m.wc, m.engine, sink, done), true);
                while (!done && std::chrono::steady_clock::now() < until)
                    std::this_thread::yield();
                ASSERT_TRUE(done) << "the worker never ran the destroy";
            } else {
                m.engine->destroy();
                sink.gone = true;
            }
            m.engine = nullptr; // destroyed: the meeting's end does not again
            // The release of a destroy from the worker ends on its own thread.
            while (ZQEngineImp::LiveEngines() >= live && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            ASSERT_LT(ZQEngineImp::LiveEngines(), live) << "the engine was never released";
        }
        EXPECT_EQ(sink.afterGone, 0)
            << (fromWorker ? "destroyed from the worker" : "destroyed from the application");
    }
}

namespace {

// Counts the frames the stream callback is given with the user id each one
// names (called on the media SDK's threads).
class FrameIds : public ZQVideSteamCallback
{
public:
    void onUserVideoStream(uint64_t id, int32_t, ZQMediaData, ZQMediaFormat &) override
    {
        ++frames;
        if (id != 6001)
            ++wrongIds;
    }
    std::atomic<int> frames{0};
    std::atomic<int> wrongIds{0};
};

} // namespace

// The media threads name the subscribed terminal's user for every frame while
// the worker rewrites the terminal's entry each time the MC sends its list
// again: the thread-sanitizer build sees a race if the two touch one plain
// field.
TEST(EngineRender, FramesFlowWhileTheMcSendsTheTerminalListAgain)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    FrameIds ids;
    m.wc->SetStreamCallBack(&ids);
    joinAndAdmit(m);
    const int bob = m.mc->addBot(6001, "bob");
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
    TestSink sink;
    select(m, 6001, true, &sink);
    ASSERT_TRUE(m.settle());
    std::atomic<bool> stop{false};
    std::thread pump([&] {
        while (!stop) {
            emvarin::injectPeerFrame(bob, 0, 16, 16, 0x20);
            std::this_thread::yield();
        }
    });
    for (int i = 0; i < 200; ++i) {
        m.mc->inject([bob](IFOSTREL::IFostrelInfoSink &s) {
            std::vector<IFOSTREL::TermRecord> terms(1);
            terms[0].termid = bob;
            terms[0].suid = 6001;
            terms[0].termname = "bob";
            s.OnRspConfTermList(true, 1, 1, 1, 0, terms);
        });
    }
    std::atomic<bool> delivered{false};
    m.mc->inject([&delivered](IFOSTREL::IFostrelInfoSink &) { delivered = true; });
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (!delivered && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    EXPECT_TRUE(delivered);
    EXPECT_TRUE(m.settle());
    // The pump goes on until frames have arrived, however busy the machine.
    const auto framesUntil = std::chrono::steady_clock::now() + 30s;
    while (ids.frames == 0 && std::chrono::steady_clock::now() < framesUntil)
        std::this_thread::yield();
    stop = true;
    pump.join();
    ASSERT_TRUE(emvarin::drain(10s));
    EXPECT_GT(ids.frames, 0);
    EXPECT_EQ(ids.wrongIds, 0);
    select(m, 6001, false, nullptr);
    ASSERT_TRUE(m.settle());
}

TEST(EngineMute, MuteIndicationsTable)
{
    struct Case
    {
        const char *name;
        bool ownIsChair;
        bool userMuted;
        std::vector<int64_t> sendAudio; // the microphone switches after the join's
        bool finalMuted;
    } cases[] = {
        {"participant", false, false, {0, 1}, false},
        {"participant who muted himself", false, true, {0}, true},
        {"chair", true, false, {}, false},
        {"chair who muted himself", true, true, {}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Meeting m;
        ASSERT_TRUE(m.ready());
        joinAndAdmit(m);
        const int bob = m.mc->addBot(6001, "bob");
        ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
        const int own = m.wc->GetOwnTermId();
        if (!c.ownIsChair) {
            // The MC names bob the chair.
            m.mc->inject([bob, own](IFOSTREL::IFostrelInfoSink &s) {
                std::vector<IFOSTREL::TermRecord> terms(2);
                terms[0].termid = own;
                terms[0].termname = "me";
                terms[0].suid = 5001;
                terms[1].termid = bob;
                terms[1].termname = "bob";
                terms[1].suid = 6001;
                s.OnRspConfTermList(true, 1, own, bob, 0, terms);
            });
        }
        ASSERT_TRUE(m.settle());
        m.wc->userMuted = c.userMuted;
        m.wc->ismuted = c.userMuted;
        emvarin::clearCalls();
        m.journal.clear();
        IFOSTREL::IFostrel *client = m.engine->getFostrelClient();
        client->MuteAudio(m.wc->GetConfId(), own, bob, own);
        ASSERT_TRUE(m.journal.waitFor("conf.onUserAudioMute"));
        client->MuteAudioAllTerm(m.wc->GetConfId(), own, 1, 0);
        ASSERT_TRUE(m.journal.waitFor("room.OnMuteAudioAllTermNotify(true"));
        ASSERT_TRUE(m.settle());
        EXPECT_EQ(m.wc->ismuted.load(), c.userMuted || !c.ownIsChair)
            << "a mute-all forces every microphone but the chair's";
        client->MuteAudioAllTerm(m.wc->GetConfId(), own, 0, 0);
        ASSERT_TRUE(m.journal.waitFor("room.OnMuteAudioAllTermNotify(false"));
        ASSERT_TRUE(m.settle());
        EXPECT_EQ(m.journal.lines(),
                  (std::vector<std::string>{"conf.onUserAudioMute(6001)",
                                            "room.OnMuteAudioAllTermNotify(true)",
                                            "room.OnMuteAudioAllTermNotify(false)"}));
        std::vector<int64_t> switches;
        for (const auto &call : emvarin::callsNamed("MediaCoreMulTalkSetSendAudio"))
            switches.push_back(call.num("value"));
        EXPECT_EQ(switches, c.sendAudio);
        EXPECT_EQ(m.wc->ismuted.load(), c.finalMuted);
        EXPECT_FALSE(m.wc->TermAt(bob)->ismuted);
    }
}

// A share answer that got past its exit check on the worker while the
// user leaves does not turn local sharing back on after leaveChannel.
TEST(EngineShare, ALateShareAnswerLeavesNoLocalShareAfterLeaving)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    auto *start = new ZQJobUserStartSendDualVideo(m.wc);
    start->avtype = 1;
    m.wc->PostUserJob(start, true);
    ASSERT_TRUE(m.journal.waitFor("conf.onScreenStartResult"));
    ASSERT_TRUE(m.settle());
    ASSERT_TRUE(m.engine->isLocalSharing());
    ASSERT_TRUE(m.wc->m_bStartLocalScreen.load());
    ASSERT_EQ(m.engine->leaveChannel(), 0);
    EXPECT_FALSE(m.engine->isLocalSharing());
    EXPECT_FALSE(m.wc->m_bStartLocalScreen.load());
    // What the answer does after its check, now that the user has left: the
    // screen flag too stays off, or the next meeting would take screen
    // frames that no share was started for.
    m.engine->setLocalSharingWhileIn();
    m.wc->StartLocalScreenWhileIn();
    EXPECT_FALSE(m.engine->isLocalSharing());
    EXPECT_FALSE(m.wc->m_bStartLocalScreen.load());
    ASSERT_TRUE(m.settle());
    EXPECT_FALSE(m.engine->isLocalSharing());
    EXPECT_FALSE(m.wc->m_bStartLocalScreen.load());
}

TEST(EngineShare, LocalAndRemoteSharesStartAndStop)
{
    struct Case
    {
        const char *name;
        std::function<void(Meeting &, int bob)> play;
        std::vector<std::string> expected;
        std::vector<std::string> commands; // share commands the MC saw, in order
        std::vector<std::string> media;    // share calls the media SDK saw, in order
    } cases[] = {
        {"local share accepted, then stopped",
         [](Meeting &m, int) {
             auto *start = new ZQJobUserStartSendDualVideo(m.wc);
             start->avtype = 1;
             m.wc->PostUserJob(start, true);
             ASSERT_TRUE(m.journal.waitFor("conf.onScreenStartResult"));
             ASSERT_TRUE(m.settle());
             EXPECT_EQ(m.wc->sharedep_status.load(), 1);
             EXPECT_TRUE(m.engine->isLocalSharing());
             m.wc->PostUserJob(new ZQJobUserStopSendDualVideo(m.wc), true);
             ASSERT_TRUE(m.settle());
             EXPECT_EQ(m.wc->sharedep_status.load(), 0);
         },
         {"room.OnRspSendDualVideo(true,0,default)", "conf.onScreenStartResult(0)"},
         {"ReqSendAssistantVideo", "IndAssistVideoOpen", "IndAssistVideoClose",
          "IndSendAssistVideoRelease"},
         {"MediaCoreMulTalkStartDataShareSend", "MediaCoreMulTalkStopDataShareSend"}},
        {"local share refused",
         [](Meeting &m, int) {
             m.mc->setShareAllowed(false);
             m.wc->PostUserJob(new ZQJobUserStartSendDualVideo(m.wc), true);
             ASSERT_TRUE(m.journal.waitFor("conf.onScreenStartResult"));
             ASSERT_TRUE(m.settle());
             EXPECT_EQ(m.wc->sharedep_status.load(), 0);
         },
         {"room.OnRspSendDualVideo(false,262161,share refused)", "conf.onScreenStartResult(-17)"},
         {"ReqSendAssistantVideo"},
         {}},
        {"remote share starts and stops",
         [](Meeting &m, int bob) {
             m.mc->botShare(bob, true, 2);
             ASSERT_TRUE(m.journal.waitFor("room.OnRecvDualVideoOpen"));
             EXPECT_TRUE(m.wc->TermAt(bob)->sharing);
             m.mc->botShare(bob, false);
             ASSERT_TRUE(m.journal.waitFor("conf.onUserScreenStop"));
             ASSERT_TRUE(m.settle());
             EXPECT_FALSE(m.wc->TermAt(bob)->sharing);
             EXPECT_EQ(m.wc->sharedId.load(), 0);
         },
         {"conf.onUserScreenStart(6001)", "room.OnRecvDualVideoOpen(2,2)",
          "conf.onUserScreenStop(6001)"},
         {},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Meeting m;
        ASSERT_TRUE(m.ready());
        joinAndAdmit(m);
        const int bob = m.mc->addBot(6001, "bob");
        ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
        ASSERT_TRUE(m.settle());
        m.journal.clear();
        m.mc->clearCommands();
        emvarin::clearCalls();
        c.play(m, bob);
        EXPECT_EQ(m.journal.lines(), c.expected);
        std::vector<std::string> commands;
        for (const auto &cmd : m.mc->commands())
            if (cmd.name.find("Assist") != std::string::npos)
                commands.push_back(cmd.name);
        EXPECT_EQ(commands, c.commands);
        std::vector<std::string> media;
        for (const auto &call : emvarin::calls())
            if (call.name.find("DataShare") != std::string::npos)
                media.push_back(call.name);
        EXPECT_EQ(media, c.media);
    }
}

namespace {

// The receive streams the media SDK was asked to open and close, as
// "+term/src/type" and "-term/src/type", leaving out the mixed audio (4095).
std::vector<std::string> receiveStreams()
{
    std::vector<std::string> out;
    for (const auto &c : emvarin::calls()) {
        const bool add = c.name == "MediaCoreMulTalkAddRecStream";
        if (!add && c.name != "MediacoreMulTalkRemoveRecStream")
            continue;
        if (c.num("termId") == 4095)
            continue;
        out.push_back((add ? "+" : "-") + std::to_string(c.num("termId")) + "/" +
                      std::to_string(c.num("srcId")) + "/" + std::to_string(c.num("type")));
    }
    return out;
}

} // namespace

TEST(EngineChannels, AudioChannelsFollowTheTerminals)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    emvarin::clearCalls();
    const int bob = m.mc->addBot(6001, "bob");
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf(2"));
    // A terminal of special type 1 (an audience) sends no audio; the list
    // repeats bob, whose channel is open already.
    m.mc->inject([bob](IFOSTREL::IFostrelInfoSink &s) {
        std::vector<IFOSTREL::TermRecord> terms(3);
        terms[0].termid = 1;
        terms[0].termname = "me";
        terms[1].termid = bob;
        terms[1].suid = 6001;
        terms[1].termname = "bob";
        terms[2].termid = 3;
        terms[2].termname = "audience";
        terms[2].specialtype = 1;
        s.OnRspConfTermList(true, 1, 1, 1, 0, terms);
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(receiveStreams(), (std::vector<std::string>{"+2/0/0"}));
    EXPECT_TRUE(m.wc->IsAudioRecvChannelOpen(bob));
    EXPECT_FALSE(m.wc->IsAudioRecvChannelOpen(3));
    emvarin::clearCalls();
    m.mc->removeBot(bob, 0);
    ASSERT_TRUE(m.journal.waitFor("room.OnTermLeave(2"));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(receiveStreams(), (std::vector<std::string>{"-2/0/0"}));
    EXPECT_FALSE(m.wc->IsAudioRecvChannelOpen(bob));
}

TEST(EngineChannels, TheLeaveClosesEveryReceiveChannelButTheOwn)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    m.mc->addBot(6001, "bob");
    m.mc->addBot(7001, "carol");
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf(3"));
    ASSERT_TRUE(m.settle());
    // The own terminal's entry stays when every channel is removed.
    ASSERT_EQ(m.wc->AddAudioRecvChannel(m.wc->GetOwnTermId(), false), 0);
    EXPECT_EQ(m.wc->AddAudioRecvChannel(2, false), -1) << "open already";
    emvarin::clearCalls();
    ASSERT_EQ(m.engine->leaveChannel(), 0);
    ASSERT_TRUE(m.settle());
    auto streams = receiveStreams();
    std::sort(streams.begin(), streams.end());
    EXPECT_EQ(streams, (std::vector<std::string>{"-2/0/0", "-3/0/0"}));
}

TEST(EngineChannels, MediaProcessorsAreTreatedLikeTerminals)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    emvarin::clearCalls();
    m.journal.clear();
    m.mc->inject([](IFOSTREL::IFostrelInfoSink &s) {
        std::vector<IFOSTREL::MPRecord> mps(3);
        mps[0].channelid = 900;
        mps[0].screens = {{1, 0}};
        mps[1].channelid = 901;
        mps[2].channelid = 902;
        mps[2].screens = {{1, 0}, {2, 1}};
        EXPECT_TRUE(s.OnIndConfAllMPIInfoToTer(1, 1, mps));
        // Too many or none: refused by the sink, nothing changes.
        EXPECT_FALSE(s.OnIndConfAllMPIInfoToTer(1, 1, std::vector<IFOSTREL::MPRecord>(256)));
        EXPECT_FALSE(s.OnIndConfAllMPIInfoToTer(1, 1, {}));
        EXPECT_TRUE(s.OnIndScreenInfoToTer(1, 1, 901, 3, 1, 0));
        EXPECT_TRUE(s.OnIndScreenInfoToTer(1, 1, 950, 1, 1, 1)); // not in the list
        EXPECT_TRUE(s.OnIndMPIInfoToTer(1, 1, 903, 1));
        EXPECT_TRUE(s.OnIndMPIInfoToTer(1, 1, 900, 0));
    });
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{
                                     "room.OnAllMPInfo([900 1.0][901][902 1.0 2.1])",
                                     "room.OnMPScreenInfo(901,3,1,0)",
                                     "room.OnMPScreenInfo(950,1,1,1)",
                                     "room.OnMPInfo(903,1)",
                                     "room.OnMPInfo(900,0)",
                                 }));
    EXPECT_EQ(receiveStreams(), (std::vector<std::string>{"+900/0/5", "+901/0/5", "+902/0/5",
                                                          "+903/0/0", "-900/0/0"}));
    ASSERT_EQ(m.wc->mpInfoList.size(), 3u) << "a single processor is not added to the list";
    EXPECT_EQ(std::next(m.wc->mpInfoList.begin())->screens.size(), 1u);
}

TEST(EngineChannels, PeerP2pAddressesReachTheMediaSdkWithinTheirCount)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    emvarin::clearCalls();
    std::vector<IFOSTREL::P2PAddress> locals(9);
    for (size_t i = 0; i < locals.size(); ++i) {
        locals[i].ip = 0x0A000001 + static_cast<uint32_t>(i);
        locals[i].port = static_cast<uint16_t>(5000 + i);
    }
    std::vector<const IFOSTREL::P2PAddress *> pointers;
    for (const auto &a : locals)
        pointers.push_back(&a);
    m.mc->inject([&pointers](IFOSTREL::IFostrelInfoSink &s) {
        IFOSTREL::P2PAddress mapped;
        mapped.ip = 0x7F000001;
        mapped.port = 4000;
        EXPECT_TRUE(s.OnIndP2PInfoToTer(1, 1, 2, 0, 3, mapped, pointers.data(), 8));
        EXPECT_FALSE(s.OnIndP2PInfoToTer(1, 1, 3, 0, 3, mapped, pointers.data(), 9));
        EXPECT_FALSE(s.OnIndP2PInfoToTer(1, 1, 3, 0, 3, mapped, pointers.data(), 0));
        EXPECT_FALSE(s.OnIndP2PInfoToTer(1, 1, 3, 0, 3, mapped, pointers.data(), -5));
    });
    ASSERT_TRUE(m.settle());
    const auto calls = emvarin::callsNamed("SetPeerP2pAddress");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].num("id"), 2);
    EXPECT_EQ(calls[0].num("nat"), 3);
    EXPECT_EQ(calls[0].num("count"), 8);
    EXPECT_EQ(calls[0].num("ip"), 0x7F000001);
    EXPECT_EQ(calls[0].num("port"), 4000);
    EXPECT_EQ(calls[0].num("lastLocalIp"), 0x0A000008);
    EXPECT_EQ(calls[0].num("lastLocalPort"), 5007);
    EXPECT_EQ(m.wc->p2pPeerId, 2);
}

TEST(EngineMediaCallbacks, SpeakersAudioNotificationsAndQuality)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    // Active speakers while joining are not reported.
    emvarin::injectActiveVoice({{2, 90}});
    ASSERT_TRUE(emvarin::drain(5s));
    joinAndAdmit(m);
    m.mc->addBot(6001, "bob");
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
    ASSERT_TRUE(m.settle());
    m.journal.clear();
    // Talk id 0, an unknown terminal and one outside the table are left out.
    emvarin::injectActiveVoice({{0, 10}, {2, 90}, {9, 50}, {5000, 40}});
    emvarin::injectActiveVoice({{9, 50}}); // nobody known: nothing
    emvarin::injectAudioNotify(100);
    emvarin::injectAudioNotify(120);
    emvarin::injectAudioNotify(150);
    emvarin::injectAudioNotify(160);
    m.wc->ismuted = false;
    emvarin::injectAudioQuality(3);
    ASSERT_TRUE(emvarin::drain(5s));
    m.wc->ismuted = true;
    emvarin::injectAudioQuality(4); // muted: not forwarded
    ASSERT_TRUE(emvarin::drain(5s));
    EXPECT_EQ(m.journal.lines(), (std::vector<std::string>{
                                     "conf.onActiveSpeakerListUpdated([6001])",
                                     "room.OnGetMoreAudioFrameData(100)",
                                     "room.onNeedAudioData(48000)",
                                     "room.OnTestAudioResult(150)",
                                     "room.OnTestAudioResult(160)",
                                     "room.onLocalAudioQualityStats(3)",
                                 }));
}

// Active speakers are named on the media SDK's thread while the worker
// rewrites the speaker's terminal entry each time the MC sends its list again
// (a race the thread-sanitizer build reports if both touch one plain field).
TEST(EngineMediaCallbacks, SpeakersWhileTheMcSendsTheTerminalListAgain)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    const int bob = m.mc->addBot(6001, "bob");
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
    ASSERT_TRUE(m.settle());
    m.journal.clear();
    std::atomic<bool> stop{false};
    std::thread pump([&] {
        while (!stop) {
            emvarin::injectActiveVoice({{bob, 90}});
            std::this_thread::yield();
        }
    });
    for (int i = 0; i < 200; ++i) {
        m.mc->inject([bob](IFOSTREL::IFostrelInfoSink &s) {
            std::vector<IFOSTREL::TermRecord> terms(1);
            terms[0].termid = bob;
            terms[0].suid = 6001;
            terms[0].termname = "bob";
            s.OnRspConfTermList(true, 1, 1, 1, 0, terms);
        });
    }
    std::atomic<bool> delivered{false};
    m.mc->inject([&delivered](IFOSTREL::IFostrelInfoSink &) { delivered = true; });
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (!delivered && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    EXPECT_TRUE(delivered);
    EXPECT_TRUE(m.settle());
    // The pump goes on until the speaker has been reported, however busy the
    // machine.
    EXPECT_TRUE(m.journal.waitFor("conf.onActiveSpeakerListUpdated([6001])", 30s));
    stop = true;
    pump.join();
    ASSERT_TRUE(emvarin::drain(10s));
    const auto lines = m.journal.lines();
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), "conf.onActiveSpeakerListUpdated([6001])") !=
                lines.end());
}

TEST(EngineMediaCallbacks, AStreamTimeOutStartsTheFailoverOnTheWorker)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    m.journal.clear();
    emvarin::injectStreamTimeout(0); // only logged
    ASSERT_TRUE(emvarin::drain(5s));
    ASSERT_TRUE(m.settle());
    EXPECT_TRUE(m.journal.lines().empty());
    emvarin::injectStreamTimeout(1);
    EXPECT_TRUE(m.journal.waitFor("conf.onChannelFailover(0)"));
}

// The API's user ids are mapped to terminal ids on the caller's thread while
// the worker adds and removes members: never from the worker's plain fields
// (the thread sanitizer sees such a read), and always to the member's own id
// or to none.
TEST(EngineMembers, UserIdsAreMappedOffTheWorkerWhileMembersComeAndGo)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinAndAdmit(m);
    m.wc->SetIdMappingEnabled(true);
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::atomic<int> seen{0};
    std::thread api([&] {
        while (!stop.load()) {
            const int term = m.wc->ApiIdToTermId(6001);
            if (term != -1) {
                seen.fetch_add(1);
                if (m.wc->TermIdToApiId(term) != 6001 && m.wc->TermIdToApiId(term) != 0)
                    wrong.fetch_add(1);
            }
        }
    });
    for (int round = 0; round < 5; ++round) {
        const int bob = m.mc->addBot(6001, "bob");
        ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
        ASSERT_TRUE(m.settle());
        EXPECT_EQ(m.wc->ApiIdToTermId(6001), bob);
        EXPECT_EQ(m.wc->TermIdToApiId(bob), 6001);
        m.journal.clear();
        m.mc->removeBot(bob);
        ASSERT_TRUE(m.journal.waitFor("conf.onUserLeaveIndication(6001"));
        ASSERT_TRUE(m.settle());
        EXPECT_EQ(m.wc->ApiIdToTermId(6001), -1);
        m.journal.clear();
    }
    stop.store(true);
    api.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(m.wc->ApiIdToTermId(0), -1);
    EXPECT_EQ(m.wc->ApiIdToTermId(7777), -1);
}
