// The engine's media operations in a meeting on the loopback call server
// and the media stand-in: what each accepts, what reaches the MC and the
// media SDK, and the state checks in front of them.

#include "rtcengine/tests/EngineSceneFixture.h"

using namespace scenes;

namespace {

// Returns the "value" argument of the latest recorded call. With no such call it gives -100, which
// matches neither the 0 nor the 1 the tests look for, so a missing call fails the check.
int64_t lastValue(const std::string &call)
{
    const auto calls = emvarin::callsNamed(call);
    return calls.empty() ? -100 : calls.back().num("value");
}

// Brings the meeting to a known start: the local user admitted and user 6001 present. The journal
// and the MC's command list are cleared last, so later counts and waits see what the test itself
// causes. Media SDK call records are not cleared here. A failed ASSERT leaves this helper but not
// the calling test.
void joinWithBob(Meeting &m)
{
    joinAndAdmit(m);
    m.mc->addBot(6001, "bob");
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf"));
    ASSERT_TRUE(m.settle());
    m.journal.clear();
    m.mc->clearCommands();
}

// Ignores what it is given; the tests care about its address, which should appear in, and later
// vanish from, the sharing member's record.
class ScreenSink : public ZQRenderSink
{
public:
    void onYuvFrame(ZQMediaData, const ZQMediaFormat *) override {}
    void onEncodedFrame(const uint8_t *, int32_t, const ZQMediaFormat *) override {}
};

} // namespace

TEST(EngineMedia, OutsideAConferenceEveryMediaOperationIsRefused)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    ZQEngine *e = m.engine;
    ZQScreenParam screen;
    ZQMediaFormat frame;
    frame.kind = kZQMediaScreen;
    // The calls in the braces all run, in the order written, before the first result is compared,
    // so a refusal must not depend on an earlier check having passed.
    for (int r : {e->startAudio(), e->stopAudio(), e->muteAudio(), e->unmuteAudio(),
                  e->startVideo(), e->stopVideo(), e->putMediaData(nullptr, 0, &frame),
                  e->startScreen(&screen), e->stopScreen(), e->subscribeScreen({6001, nullptr, 0}),
                  e->unsubscribeScreen(6001), e->startMediaStats(), e->stopMediaStats()})
        EXPECT_EQ(r, -4);
    // The refusal codes differ by operation: these give -3 where the group above gives -4, and
    // callers can see the difference.
    EXPECT_EQ(e->muteScreen(), -3);
    EXPECT_EQ(e->unmuteScreen(), -3);
    EXPECT_EQ(e->setLoudspeakerStatus(false), -1);
    EXPECT_EQ(e->mutePlayOut(), -3) << "no own terminal yet";
    EXPECT_FALSE(e->isLocalSharing());
    // The refused startAudio must not have reached the media SDK either.
    EXPECT_TRUE(emvarin::callsNamed("MediaCoreMultalkOpenAudioSendChannel").empty());
}

TEST(EngineMedia, LocalAudioOpensOnceAndMuteGoesThroughTheWorker)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    const int own = m.wc->GetOwnTermId();
    // Being in the conference is not enough: until startAudio has run, the other audio calls get
    // the same -4 as outside one.
    EXPECT_EQ(m.engine->muteAudio(), -4) << "audio not started";
    EXPECT_EQ(m.engine->unmuteAudio(), -4);
    EXPECT_EQ(m.engine->stopAudio(), -4);

    ASSERT_EQ(m.engine->startAudio(), 0);
    EXPECT_EQ(m.engine->startAudio(), 0) << "started already";
    // The second startAudio reports success without opening a second send channel.
    EXPECT_EQ(emvarin::callsNamed("MediaCoreMultalkOpenAudioSendChannel").size(), 1u);
    EXPECT_EQ(lastValue("MediaCoreMulTalkSetSendAudio"), 0) << "a join starts muted";

    ASSERT_EQ(m.engine->unmuteAudio(), 0);
    // unmuteAudio returns once the request is accepted and the worker does the rest, so the
    // effects are checked after settling.
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(lastValue("MediaCoreMulTalkSetSendAudio"), 1);
    ASSERT_EQ(m.mc->count("UnMuteAudio"), 1);
    EXPECT_EQ(m.engine->unmuteAudio(), 0) << "accepted; the worker finds it unmuted";
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.mc->count("UnMuteAudio"), 1) << "and sends nothing";

    ASSERT_EQ(m.engine->muteAudio(), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(lastValue("MediaCoreMulTalkSetSendAudio"), 0);
    ASSERT_EQ(m.mc->count("MuteAudio"), 1);
    // Both commands must name the own terminal as the one to change; other commands in the list
    // are passed over.
    for (const auto &c : m.mc->commands()) {
        if (c.name == "UnMuteAudio" || c.name == "MuteAudio") {
            EXPECT_EQ(c.num("stermid"), own) << c.name;
            EXPECT_EQ(c.num("sponsorid"), 1) << c.name;
        }
    }

    ASSERT_EQ(m.engine->stopAudio(), 0);
    // No settle is needed before this check: the channel is closed by the time stopAudio returns.
    EXPECT_EQ(emvarin::callsNamed("MediaCoreMultalkCloseAudioSendChannel").size(), 1u);
    EXPECT_EQ(m.engine->stopAudio(), -4);
    EXPECT_EQ(m.engine->muteAudio(), -4);
}

TEST(EngineMedia, TheOwnScreenShareStartsPausesAndStops)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    ZQMediaFormat screenFrame;
    screenFrame.kind = kZQMediaScreen;
    // Sixteen bytes are exactly the 2 by 2 frame at four bytes per pixel that is accepted further
    // down.
    static const uint8_t pixels[16] = {};
    EXPECT_EQ(m.engine->putMediaData(pixels, sizeof pixels, &screenFrame), -4)
        << "not the share sender";
    EXPECT_EQ(m.engine->muteScreen(), -3);

    ZQScreenParam param;
    param.shareAudio = 0x100; // only the lowest byte asks for audio
    ASSERT_EQ(m.engine->startScreen(&param), 0);
    EXPECT_TRUE(m.engine->isLocalSharing());
    // The second start is refused straight away, before the worker has been given time to settle.
    EXPECT_EQ(m.engine->startScreen(&param), -4) << "sharing already";
    ASSERT_TRUE(m.journal.waitFor("room.OnRspSendDualVideo(true"));
    ASSERT_TRUE(m.settle());
    // In these tests sharedep_status is 1 while the own screen is shared, 2 while another member's
    // is received and 0 when neither holds.
    EXPECT_EQ(m.wc->sharedep_status.load(), 1);
    // 0x100 has a lowest byte of 0, so no audio is shared although the parameter is not zero.
    EXPECT_EQ(m.wc->localShareAudio, 0u);
    ASSERT_EQ(m.mc->count("IndAssistVideoOpen"), 1);
    // Now a screen frame goes through to the media layer, uncopied.
    screenFrame.format = 9; // 32-bit pixels
    screenFrame.width = 2;
    screenFrame.height = 2;
    EXPECT_EQ(m.engine->putMediaData(pixels, sizeof pixels, &screenFrame), 0);

    ASSERT_EQ(m.engine->muteScreen(), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_TRUE(m.wc->shareProperties.isPauseSendDualVideo);
    ASSERT_EQ(m.engine->unmuteScreen(), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_FALSE(m.wc->shareProperties.isPauseSendDualVideo);
    EXPECT_EQ(m.mc->count("IndConfStatusToMC"), 2) << "pause and resume each told the MC";

    ASSERT_EQ(m.engine->stopScreen(), 0);
    // isLocalSharing changes within the stopScreen call, while sharedep_status follows on the
    // worker and is read after the settle.
    EXPECT_FALSE(m.engine->isLocalSharing());
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.wc->sharedep_status.load(), 0);
    EXPECT_EQ(m.engine->muteScreen(), -3);
    EXPECT_EQ(m.engine->unmuteScreen(), -3);

    // With shared audio asked for, the share state machine keeps it.
    param.shareAudio = 1;
    ASSERT_EQ(m.engine->startScreen(&param), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.wc->localShareAudio, 1u);
    // While reconnecting, a stop only forgets the local screen.
    m.wc->disconnectLeave = true;
    // The earlier stop has already sent commands of its own, so the total is noted here and
    // compared, not expected to be zero.
    const int stops = m.mc->count("IndAssistVideoClose") + m.mc->count("IndSendAssistVideoRelease");
    EXPECT_EQ(m.engine->stopScreen(), 0);
    // The stop returns 0, yet the share still counts as running and no close command goes to the
    // MC.
    EXPECT_TRUE(m.engine->isLocalSharing());
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.mc->count("IndAssistVideoClose") + m.mc->count("IndSendAssistVideoRelease"), stops);
    // Put back before the Meeting is torn down, so the teardown does not run in the reconnecting
    // state.
    m.wc->disconnectLeave = false;
}

TEST(EngineMedia, AnotherMembersScreenIsSubscribedAndUnsubscribed)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    ScreenSink sink;
    EXPECT_EQ(m.engine->subscribeScreen({7777, &sink, 1}), -3) << "no such member";
    // The id is 4294973297. Cut to 32 bits it would be 6001, which is bob, so acceptance here
    // would mean the upper half had been lost.
    EXPECT_EQ(m.engine->subscribeScreen({(1ull << 32) | 6001, &sink, 1}), -3)
        << "the high half is not ignored";
    // Bob is there but shares nothing: accepted, and the job reports 2.
    ASSERT_EQ(m.engine->subscribeScreen({6001, &sink, 1}), 0);
    ASSERT_TRUE(m.journal.waitFor("conf.onUserScreenSubscribe(6001,2)"));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.wc->sharedep_status.load(), 0);

    const int bob = m.wc->TermIdOfUser(6001);
    // botShare takes the terminal id, while the engine's own calls take the user id; bob holds
    // both.
    m.mc->botShare(bob, true);
    ASSERT_TRUE(m.journal.waitFor("conf.onUserScreenStart(6001)"));
    ASSERT_TRUE(m.settle());
    ASSERT_EQ(m.engine->subscribeScreen({6001, &sink, 1}), 0);
    // Result 0 sets this line apart from the earlier one with 2, which is still in the journal and
    // must not satisfy the wait.
    ASSERT_TRUE(m.journal.waitFor("conf.onUserScreenSubscribe(6001,0)"));
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.wc->sharedep_status.load(), 2);
    EXPECT_TRUE(m.wc->TermAt(bob)->screen.subscribed);
    EXPECT_EQ(m.wc->TermAt(bob)->screen.sink.load(), &sink);
    ASSERT_EQ(m.engine->unsubscribeScreen(6001), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.wc->sharedep_status.load(), 0);
    EXPECT_FALSE(m.wc->TermAt(bob)->screen.subscribed);
    // After the unsubscribe the member's record no longer holds the caller's sink.
    EXPECT_EQ(m.wc->TermAt(bob)->screen.sink.load(), nullptr);

    // Bob closes his share while it is received: closing the receive side
    // afterwards leaves the share state alone.
    ASSERT_EQ(m.engine->subscribeScreen({6001, &sink, 1}), 0);
    // There is no journal wait here, because the "(6001,0)" line of the first subscription is
    // still there and would match at once. The settled status of 2 is checked instead.
    ASSERT_TRUE(m.settle());
    ASSERT_EQ(m.wc->sharedep_status.load(), 2);
    m.mc->botShare(bob, false);
    ASSERT_TRUE(m.journal.waitFor("conf.onUserScreenStop(6001)"));
    ASSERT_TRUE(m.settle());
    EXPECT_TRUE(m.wc->remoteShareClosed);
    // Unsubscribing from a share its owner has already closed is still accepted, and the status
    // stays 0.
    EXPECT_EQ(m.engine->unsubscribeScreen(6001), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(m.wc->sharedep_status.load(), 0);
}

TEST(EngineMedia, PlayOutLoudspeakerAndStatistics)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    ASSERT_EQ(m.engine->mutePlayOut(), 0);
    ASSERT_TRUE(m.settle());
    // The SDK value is the opposite of the request: muting sets play-out to 0 and unmuting sets it
    // to 1.
    EXPECT_EQ(lastValue("MediaCoreMulTalkSetPlayOutAudio"), 0);
    ASSERT_EQ(m.engine->unmutePlayOut(), 0);
    ASSERT_TRUE(m.settle());
    EXPECT_EQ(lastValue("MediaCoreMulTalkSetPlayOutAudio"), 1);

    ASSERT_EQ(m.engine->setLoudspeakerStatus(true), 0);
    // Checked without settling, unlike play-out above: the loudspeaker call reaches the SDK before
    // it returns.
    EXPECT_EQ(lastValue("MediaCoreSetLoudspeakerStatus"), 1);
    ASSERT_EQ(m.engine->setLoudspeakerStatus(false), 0);
    EXPECT_EQ(lastValue("MediaCoreSetLoudspeakerStatus"), 0);

    EXPECT_EQ(m.engine->stopMediaStats(), -1) << "not started";
    ASSERT_EQ(m.engine->startMediaStats(), 0);
    // The timer is there from the moment startMediaStats returns, and its presence goes with the
    // refusal of a second start.
    EXPECT_TRUE(m.wc->HasMediaStatsTimer());
    EXPECT_EQ(m.engine->startMediaStats(), -1) << "started already";
    ASSERT_EQ(m.engine->stopMediaStats(), 0);
    EXPECT_FALSE(m.wc->HasMediaStatsTimer());
    EXPECT_EQ(m.engine->stopMediaStats(), -1);

    // An audience member may not switch the play-out.
    m.wc->joinMeetingInfo.isAudient = true;
    EXPECT_EQ(m.engine->mutePlayOut(), -4);
    m.wc->joinMeetingInfo.isAudient = false;
}

TEST(EngineMedia, LeaveAndEnd)
{
    {
        Meeting m;
        ASSERT_TRUE(m.ready());
        joinWithBob(m);
        // The chair is set by hand to bob's terminal and then to the own one, so the same
        // endChannel call is tried without and with the right to end the conference.
        m.wc->chairtermid = m.wc->TermIdOfUser(6001);
        EXPECT_EQ(m.engine->endChannel(), -1) << "not the chair";
        // The refused call must leave the user in the conference, or the rest of this block would
        // check nothing.
        EXPECT_EQ(m.wc->GetEngStatus(), GSTATUS_INCONF);
        m.wc->chairtermid = m.wc->GetOwnTermId();
        ASSERT_EQ(m.engine->startAudio(), 0);
        EXPECT_EQ(m.engine->endChannel(), 0);
        ASSERT_TRUE(m.journal.waitFor("conf.onChannelLeaveIndication"));
        ASSERT_TRUE(m.settle());
        EXPECT_EQ(m.mc->count("ChairEndConf"), 1);
        EXPECT_EQ(m.engine->leaveChannel(), -4) << "left already";
        EXPECT_EQ(m.engine->startAudio(), -4);
        EXPECT_FALSE(m.engine->getChannelIng());
    }
    {
        Meeting m;
        ASSERT_TRUE(m.ready());
        joinWithBob(m);
        ASSERT_EQ(m.engine->startMediaStats(), 0);
        ZQScreenParam param;
        ASSERT_EQ(m.engine->startScreen(&param), 0);
        ASSERT_TRUE(m.journal.waitFor("room.OnRspSendDualVideo(true"));
        ASSERT_TRUE(m.settle());
        EXPECT_EQ(m.engine->leaveChannel(), 0);
        // Leaving ends the share within the call, and a second leave is refused before the worker
        // has settled.
        EXPECT_FALSE(m.engine->isLocalSharing());
        EXPECT_EQ(m.engine->leaveChannel(), -4);
        ASSERT_TRUE(m.journal.waitFor("conf.onChannelLeaveIndication"));
        ASSERT_TRUE(m.settle());
        // A plain leave must not end the conference for the others.
        EXPECT_EQ(m.mc->count("ChairEndConf"), 0);
        // A new join starts with audio not started, and statistics left on
        // when the last conference ended may be started again.
        ASSERT_EQ(m.join(), 0);
        // joinWithBob cleared the journal, so the list from the first join cannot satisfy this
        // wait.
        ASSERT_TRUE(m.journal.waitFor("room.OnRspConfTermList"));
        ASSERT_TRUE(m.settle());
        EXPECT_EQ(m.engine->muteAudio(), -4);
        EXPECT_EQ(m.engine->stopMediaStats(), -1) << "the leave ended them";
        EXPECT_EQ(m.engine->startMediaStats(), 0);
        EXPECT_EQ(m.engine->stopMediaStats(), 0);
    }
}

namespace {

// Records each report as "user:stream=result", so "7777:0=2" is result 2 for stream 0 of user
// 7777. The lock is needed because reports can arrive on a thread other than the test's.
class StreamJournal : public ZQVideSteamCallback
{
public:
    void onUserVideoSubscribe(uint64_t id, int32_t stream, int32_t result) override
    {
        std::lock_guard<std::mutex> g(m);
        lines.push_back(std::to_string(id) + ":" + std::to_string(stream) + "=" +
                        std::to_string(result));
    }
    std::vector<std::string> get()
    {
        std::lock_guard<std::mutex> g(m);
        return lines;
    }
    std::mutex m;
    std::vector<std::string> lines;
};

// Profile 9 is used for subscribing; the closing requests below pass 14 instead.
VideoStreamRequest request(uint64_t user, int stream, int profile = 9)
{
    VideoStreamRequest r;
    r.userId = user;
    r.streamId = stream;
    r.streamType = 0;
    r.profileType = profile;
    r.fpsType = 3;
    return r;
}

// The job is filled in before it is posted, since the worker may run it from then on. Returning
// after the settle lets the callers check results at once.
void select(Meeting &m, std::list<VideoStreamRequest> items, bool on)
{
    auto *job = new ZQJobUserSelectVideo(m.wc);
    job->items = std::move(items);
    job->subscribe = on;
    m.wc->PostUserJob(job, true);
    ASSERT_TRUE(m.settle());
}

} // namespace

TEST(EngineSelectVideo, RefusedRequestsAreReportedAndTheRestGoInOneSelection)
{
    StreamJournal streams;
    Meeting m;
    ASSERT_TRUE(m.ready());
    joinWithBob(m);
    m.mc->addBot(6002, "carol");
    // The 3 makes this wait match carol's arrival as the third terminal and not bob's.
    ASSERT_TRUE(m.journal.waitFor("room.OnNewTermJoinConf(3"));
    ASSERT_TRUE(m.settle());
    m.wc->SetStreamCallBack(&streams);
    m.journal.clear();
    m.mc->clearCommands();
    const uint64_t own = m.wc->UserIdOfTerm(m.wc->GetOwnTermId());

    select(m,
           {request(6001, 0), request(own, 0), request(6002, 0), request(7777, 0),
            request(6001, 32), request(6001, -1), request(6001, 3)},
           true);
    // Results come in the order of the requests. The last request, for source 3, has no line here
    // and appears just in the conference callback's list. Stream 32 is reported as 2 here and as 1
    // there.
    EXPECT_EQ(streams.get(),
              (std::vector<std::string>{"6001:0=0", std::to_string(own) + ":0=1", "6002:0=0",
                                        "7777:0=2", "6001:32=2", "6001:-1=0"}));
    EXPECT_EQ(m.journal.lines(),
              (std::vector<std::string>{"conf.onUserVideoSubscribe(6001,0)",
                                        "conf.onUserVideoSubscribe(" + std::to_string(own) + ",1)",
                                        "conf.onUserVideoSubscribe(6002,0)",
                                        "conf.onUserVideoSubscribe(7777,2)",
                                        "conf.onUserVideoSubscribe(6001,1)",
                                        // -1 stands for stream 0, which bob's camera has
                                        "conf.onUserVideoSubscribe(6001,0)",
                                        // bob's camera has no source 3
                                        "conf.onUserVideoSubscribe(6001,1)"}));
    ASSERT_EQ(m.mc->count("SelectVideo"), 1) << "one selection for the whole job";
    // FindVideoStreamChannel gives 0 when the member's stream has a channel, so the comparison
    // after the close is for a value other than 0.
    EXPECT_EQ(m.wc->FindVideoStreamChannel(m.wc->TermIdOfUser(6001), 0), 0);
    EXPECT_EQ(m.wc->FindVideoStreamChannel(m.wc->TermIdOfUser(6002), 0), 0);

    // Closing: -1 stands for stream 0; a list of refusals sends nothing.
    m.mc->clearCommands();
    // Neither request can be met: 7777 is no member and 40 is not a stream bob has. With nothing
    // left to select, no command may go out.
    select(m, {request(7777, 0, 14), request(6001, 40, 14)}, false);
    EXPECT_EQ(m.mc->count("SelectVideo"), 0);
    select(m, {request(6001, -1, 14)}, false);
    EXPECT_EQ(m.mc->count("SelectVideo"), 1);
    EXPECT_NE(m.wc->FindVideoStreamChannel(m.wc->TermIdOfUser(6001), 0), 0) << "closed";

    // Subscribing -1 is subscribing stream 0: sent, and its channel opened.
    m.mc->clearCommands();
    select(m, {request(6001, -1)}, true);
    EXPECT_EQ(m.mc->count("SelectVideo"), 1);
    EXPECT_EQ(m.wc->FindVideoStreamChannel(m.wc->TermIdOfUser(6001), 0), 0);
    // The report carries the stream id as it was requested, -1, although stream 0 is what was
    // opened.
    EXPECT_EQ(streams.get().back(), "6001:-1=0");
    m.wc->SetStreamCallBack(nullptr);
}
