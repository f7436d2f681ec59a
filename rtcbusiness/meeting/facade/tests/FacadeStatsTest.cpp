// The media statistics through the facade over a recording engine: the
// switch answers, and how the engine's reports become the observer's
// records (names of the senders, the capture stream's capability, figures
// the records cannot hold).
#include "rtcbusiness/meeting/facade/tests/FacadeFixture.h"

#include "messages/RTerminalInfo_t.h"
#include "rtcbusiness/shared/components/RMediaStatsObserver.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"

#include <cmath>
#include <limits>
#include <map>

using facadetest::FacadeTest;

namespace {

// Called on the test's thread here: the reports are made by the test.
class Recorder : public rudvane::RMediaStatsObserver
{
public:
    void onVideoSendStats(rudvane::RStreamType type, rudvane::RVideoSendStats &stats) override
    {
        sent[type] = stats;
    }
    // Each report replaces the whole list, so an empty one empties it; the counter is what tells
    // an empty report from none at all.
    void onVideoRecvStats(const std::list<rudvane::RVideoRecvStats> &stats) override
    {
        received = stats;
        ++receivedLists;
    }
    void onVideoCaptureCapabilityStats(const rudvane::RVideoCaptureCapability &stats) override
    {
        capabilities.push_back(stats);
    }
    void onAudioRecvStats(const rudvane::RAudioRecvStats &stats) override { audio = stats; }
    void onVideoSendBweStats(rudvane::RVideoSendBweStats &stats) override
    {
        uplink = stats.bandwidth;
    }

    std::map<int, rudvane::RVideoSendStats> sent;
    std::list<rudvane::RVideoRecvStats> received;
    int receivedLists = 0;
    std::vector<rudvane::RVideoCaptureCapability> capabilities;
    rudvane::RAudioRecvStats audio;
    // Stays -1 until an uplink report arrives, which is how a test tells silence from an estimate
    // of 0.
    int64_t uplink = -1;
};

// The bitrate 900, frame rate 25 and codec 1 stand again as literals in the capture test's
// expectations, so a change here needs the same change there.
VimoroRtc::ZQVideoSendStats sendStats(int width, int height)
{
    VimoroRtc::ZQVideoSendStats s;
    s.bitrate = 900;
    s.width = width;
    s.height = height;
    s.framerate = 25;
    s.codecType = 1;
    return s;
}

} // namespace

TEST_F(FacadeTest, TheStatisticsSwitchAnswersWithTheEngine)
{
    rudvane::RRoomControlMgr *mgr = facade->getRoomControlMgr();
    EXPECT_TRUE(mgr->startMediaStats().bSuccess);
    EXPECT_TRUE(mgr->stopMediaStats().bSuccess);
    // From here the engine refuses with -4. The facade does not pass that number on: the failed
    // start carries code 0, and the reason text tells what failed.
    engine.setStatsResult(-4);
    const rudvane::RResult start = mgr->startMediaStats();
    EXPECT_FALSE(start.bSuccess);
    EXPECT_EQ(start.iErrorCode, 0);
    EXPECT_EQ(start.strErrorReason, "startMediaStats fail");
    const rudvane::RResult stop = mgr->stopMediaStats();
    EXPECT_FALSE(stop.bSuccess);
    EXPECT_EQ(stop.strErrorReason, "stopMediaStats fail");
    // Two calls of each show that the refusals came from asking the engine; a switch answered
    // without it would leave a count of 1.
    const std::vector<std::string> calls = engine.calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "startMediaStats"), 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "stopMediaStats"), 2);
}

// Only the capture stream, with a picture size, also reports the camera's
// capability; every send report reaches the observer once.
TEST_F(FacadeTest, TheCaptureStreamAlsoTellsTheCamerasCapability)
{
    Recorder recorder;
    ASSERT_TRUE(facade->getRoomControlMgr()->setMediaStatsObserver(&recorder).bSuccess);
    struct Case
    {
        int type, width, height;
        bool capability;
    };
    // Type 3 is the capture stream. Its last two rows each lack one dimension, so a check of the
    // width alone or the height alone would fail one of them.
    const Case cases[] = {
        {0, 320, 180, false}, {1, 640, 360, false}, {2, 1280, 720, false},
        {3, 1280, 720, true}, {3, 0, 720, false},   {3, 1280, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type * 100000 + c.width * 10 + c.height);
        // The capabilities are counted per row and start empty. The send records are kept, so for
        // the later type 3 rows the sizes, not the count, show a new report: width 0 must replace
        // 1280.
        recorder.capabilities.clear();
        callback.onVideoSendStats(static_cast<VimoroRtc::ZQStreamType>(c.type),
                                  sendStats(c.width, c.height));
        ASSERT_TRUE(recorder.sent.count(c.type));
        EXPECT_EQ(recorder.sent[c.type].width, c.width);
        EXPECT_EQ(recorder.sent[c.type].height, c.height);
        EXPECT_EQ(recorder.sent[c.type].frameRate, 25);
        EXPECT_EQ(recorder.sent[c.type].bitrate, 900);
        ASSERT_EQ(recorder.capabilities.size(), c.capability ? 1u : 0u);
        if (c.capability) {
            EXPECT_EQ(recorder.capabilities[0].width, 1280);
            EXPECT_EQ(recorder.capabilities[0].height, 720);
            EXPECT_EQ(recorder.capabilities[0].frameRate, 25);
            EXPECT_EQ(recorder.capabilities[0].encodeType, 1);
        }
    }
}

// A received stream is named as its sender's terminal; a sender the room
// does not know, or an id beyond the terminals' 32 bits, by the id in
// decimal. Figures the records cannot hold become the nearest they can.
TEST_F(FacadeTest, ReceivedStreamsCarryTheirSendersNamesAndSaneFigures)
{
    Recorder recorder;
    ASSERT_TRUE(facade->getRoomControlMgr()->setMediaStatsObserver(&recorder).bSuccess);
    // The name is found by suid: the streams below carry 6001, not the termid 11. The angle
    // brackets in the name must arrive unescaped.
    slothjson::RTerminalInfo_t bob;
    bob.termid = 11;
    bob.suid = 6001;
    bob.termname = "Bob <b>";
    Zq::RRtc::RRtcPluginMgr::instance()->getTermComponet()->appendTermInfo(bob);

    // 4294967296 + 6001 = 4294973297, whose low 32 bits are again 6001. A lookup that cut the id
    // to 32 bits would find Bob and give a stranger his name.
    const uint64_t beyond = (uint64_t{1} << 32) + 6001;
    struct Case
    {
        uint64_t userId;
        int64_t bitrate;
        float loss;
        const char *name;
        int expectedBitrate;
        unsigned expectedLoss;
    };
    // A bitrate above the int range ends at its maximum, so 2 to the 40th becomes 2147483647.
    // Losses become whole numbers from 0 to 100: 20.4 gives 20, -3 gives 0, 300 and infinity give
    // 100, and NaN counts as 0. The limits must come before the conversion, since converting a
    // float the integer type cannot hold is undefined behaviour in C++.
    const Case cases[] = {
        {6001, 1500, 20.4f, "Bob <b>", 1500, 20},
        {7007, 800, 0.0f, "7007", 800, 0},
        {beyond, 800, 0.0f, "4294973297", 800, 0},
        {6001, int64_t{1} << 40, -3.0f, "Bob <b>", std::numeric_limits<int>::max(), 0},
        {6001, 10, std::nanf(""), "Bob <b>", 10, 0},
        {6001, 10, 300.0f, "Bob <b>", 10, 100},
        {6001, 10, 1e30f, "Bob <b>", 10, 100},
        {6001, 10, std::numeric_limits<float>::infinity(), "Bob <b>", 10, 100},
    };
    std::list<VimoroRtc::ZQVideoRecvStats> list;
    for (const Case &c : cases) {
        VimoroRtc::ZQVideoRecvStats s;
        s.userId = c.userId;
        s.recvBitrate = c.bitrate;
        s.loseRate = c.loss;
        s.width = 640;
        s.height = 360;
        s.framerate = 15;
        s.codecType = 1;
        s.mediaKind = 1;
        list.push_back(s);
    }
    // All rows go out as one report, and the loop below pairs them with the records by position,
    // so the conversion has to keep the list's order.
    callback.onVideoRecvStats(list);
    // The counts must match before the walk, or the iterator could run past the end.
    ASSERT_EQ(recorder.received.size(), std::size(cases));
    auto it = recorder.received.begin();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<uint64_t>(it->userId), c.userId);
        EXPECT_EQ(it->name, c.name);
        EXPECT_EQ(it->bitrate, c.expectedBitrate);
        EXPECT_EQ(it->packetLossRate, c.expectedLoss);
        EXPECT_EQ(it->height, 360);
        EXPECT_EQ(it->frameRate, 15);
        ++it;
    }

    // An empty list is still a report: nobody is received any more.
    callback.onVideoRecvStats({});
    EXPECT_EQ(recorder.receivedLists, 2);
    EXPECT_TRUE(recorder.received.empty());

    VimoroRtc::ZQAudioRecvStats a;
    a.userid = beyond;
    a.bitRate = 48;
    a.recCodecChs = 5;
    a.sampleRate = 48000;
    a.loseRate = std::nanf("");
    callback.onAudioRecvStats(a);
    EXPECT_EQ(static_cast<uint64_t>(recorder.audio.userId), beyond);
    EXPECT_EQ(recorder.audio.codecType, 5);
    EXPECT_EQ(recorder.audio.sampleRate, 48000);
    // NaN compares unequal to everything, so this passes only if it was replaced on the way.
    EXPECT_EQ(recorder.audio.packetLossRate, 0.0f);
}

// Without an observer the reports go nowhere; the library's own default
// observer takes every report and does nothing.
TEST_F(FacadeTest, ReportsWithoutAnObserverOrToTheDefaultOneChangeNothing)
{
    rudvane::RRoomControlMgr *mgr = facade->getRoomControlMgr();
    Recorder recorder;
    ASSERT_TRUE(mgr->setMediaStatsObserver(&recorder).bSuccess);
    // Installing first and then removing gives the -1 below its meaning: a recorder that was still
    // called would no longer hold it.
    ASSERT_TRUE(mgr->setMediaStatsObserver(nullptr).bSuccess);
    VimoroRtc::ZQVideoSendBweStats bwe;
    bwe.estimate = 4000;
    callback.onVideoSendBweStats(bwe);
    EXPECT_EQ(recorder.uplink, -1);

    // An instance of the base class itself, which compiles only while each of its callbacks has a
    // default body.
    rudvane::RMediaStatsObserver quiet;
    ASSERT_TRUE(mgr->setMediaStatsObserver(&quiet).bSuccess);
    callback.onVideoSendStats(VimoroRtc::kZQStreamHigh, sendStats(1280, 720));
    callback.onVideoRecvStats({VimoroRtc::ZQVideoRecvStats{}});
    callback.onAudioSendStats({});
    callback.onAudioRecvStats({});
    callback.onScreenSendStats({});
    callback.onScreenRecvStats({});
    callback.onVideoSendBweStats(bwe);
    callback.onVideoRecvBweStats({});
    EXPECT_EQ(Zq::RRtc::RRtcPluginMgr::instance()->getRoomComponet()->getMediaStatsObserver(),
              &quiet);
    // The observer lives on this test's stack, so the pointer is taken back before it goes.
    ASSERT_TRUE(mgr->setMediaStatsObserver(nullptr).bSuccess);
}
