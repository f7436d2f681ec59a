#include "platform/mediasdk/EmvarinLoopback.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

struct Seen
{
    std::mutex m;
    std::vector<int> talkIds;
    std::vector<int> flags;
    std::thread::id thread;
    std::atomic<int> timeouts{0};
    std::atomic<int> qualities{0};
    std::atomic<int> cameraPlugs{0};
    std::atomic<int> afterUninit{0};
    std::atomic<bool> uninitialised{false};
};
Seen *g_seen = nullptr;

void render(int talkId, int, int format, int flags, const uint8_t *y, const uint8_t *,
            const uint8_t *, int w, int h, void *user)
{
    auto *s = static_cast<Seen *>(user);
    if (s->uninitialised)
        ++s->afterUninit;
    std::lock_guard<std::mutex> g(s->m);
    s->talkIds.push_back(talkId);
    s->flags.push_back(flags);
    s->thread = std::this_thread::get_id();
    EXPECT_EQ(format, EMV_FORMAT_I420);
    EXPECT_EQ(w, 32);
    EXPECT_EQ(h, 18);
    EXPECT_EQ(y[0], 0x10);
}

class EmvarinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_seen = &seen;
        emvarin::setCallLogEnabled(true);
        emvarin::clearCalls();
        ASSERT_NO_FATAL_FAILURE(initCore(false));
        SetStreamTimeOutStateCallback([](int, void *u) { ++static_cast<Seen *>(u)->timeouts; },
                                      &seen);
        MediaCoreRegisterAudioQualityObserver(
            [](int *l, void *u) {
                EXPECT_EQ(*l, 3);
                ++static_cast<Seen *>(u)->qualities;
            },
            &seen);
        MediaCoreRegisterAudioAndVedioPluged([](int, const EmvCameraDevice *, void *,
                                                void *u) { ++static_cast<Seen *>(u)->cameraPlugs; },
                                             nullptr, nullptr, &seen);
    }
    void TearDown() override
    {
        UnInitMediaCore();
        emvarin::removeLoopbackPeer(5);
        emvarin::setCallLogEnabled(false);
    }
    // The SDK set up capturing the cameras itself (ownCapture) or handed
    // the caller's pictures, as the engine sets it up.
    void initCore(bool ownCapture)
    {
        EmvInitRecord rec{};
        rec.render = render;
        rec.user = &seen;
        rec.useOwnCapture = ownCapture ? 1 : 0;
        ASSERT_EQ(InitMediaCore(&rec), 0);
    }
    void reinitCore(bool ownCapture)
    {
        UnInitMediaCore();
        ASSERT_NO_FATAL_FAILURE(initCore(ownCapture));
    }
    void sendCameraFrame(int srcid)
    {
        frame.assign(32 * 18 * 3 / 2, 0x10);
        EmvRawVideoFrame f{};
        f.format = EMV_FORMAT_I420;
        f.width = 32;
        f.height = 18;
        f.size0 = 32 * 18;
        f.size1 = f.size2 = 16 * 9;
        f.plane0 = frame.data();
        f.plane1 = frame.data() + 32 * 18;
        f.plane2 = frame.data() + 32 * 18 + 16 * 9;
        MediaCoreInRawVideoWithSrcid(EMV_KIND_CAMERA, &f, srcid);
    }
    Seen seen;
    std::vector<uint8_t> frame;
};

} // namespace

TEST_F(EmvarinTest, SecondInitIsRefused)
{
    EXPECT_EQ(InitMediaCore(nullptr), -1);
}

// A camera picture goes to the loopback peer on the media thread; the own
// preview shows it only when the SDK captured it itself: a picture the
// caller captured and handed in the caller shows, and showing it here too
// would draw it twice.
TEST_F(EmvarinTest, OwnPreviewAndLoopbackPeerGetTheFrameOnTheMediaThread)
{
    struct Case
    {
        bool ownCapture;
        std::vector<int> talkIds;
        std::vector<int> flags;
    };
    const std::vector<Case> cases = {
        {true, {EMV_LOCAL_PREVIEW_TALKID, 5}, {1, 0}},
        {false, {5}, {0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ownCapture ? "own capture" : "the caller's pictures");
        ASSERT_NO_FATAL_FAILURE(reinitCore(c.ownCapture));
        {
            std::lock_guard<std::mutex> g(seen.m);
            seen.talkIds.clear();
            seen.flags.clear();
        }
        MediaCoreMulTalkStart();
        emvarin::addLoopbackPeer(5);
        MediaCoreMulTalkAddRecStream(5, 2, 3, nullptr, 0);
        MediaCoreMulTalkAddRecStream(6, 2, 3, nullptr, 0); // not a loopback peer
        sendCameraFrame(2);
        ASSERT_TRUE(emvarin::drain(5s));
        std::lock_guard<std::mutex> g(seen.m);
        EXPECT_EQ(seen.talkIds, c.talkIds);
        EXPECT_EQ(seen.flags, c.flags);
        EXPECT_NE(seen.thread, std::this_thread::get_id());
    }
}

TEST_F(EmvarinTest, ClosedStreamsGetNothing)
{
    // The own preview shows that the picture was moved at all.
    ASSERT_NO_FATAL_FAILURE(reinitCore(true));
    emvarin::addLoopbackPeer(5);
    MediaCoreMulTalkAddRecStream(5, 2, 3, nullptr, 0);
    MediacoreMulTalkRemoveRecStream(5, 2, 3);
    sendCameraFrame(2);
    ASSERT_TRUE(emvarin::drain(5s));
    EXPECT_EQ(emvarin::deliveredFrames(5), 0);
    EXPECT_EQ(emvarin::deliveredFrames(EMV_LOCAL_PREVIEW_TALKID), 1);
}

TEST_F(EmvarinTest, RemoteStreamsPlayOnlyInAStartedTalkFromThePeersOwnSource)
{
    MediaCoreMulTalkAddRecStream(7, 1, 3, nullptr, 0);
    emvarin::injectPeerFrame(7, 1, 32, 18, 0x10);
    ASSERT_TRUE(emvarin::drain(5s));
    EXPECT_EQ(emvarin::deliveredFrames(7), 0) << "no remote frame before the talk starts";

    MediaCoreMulTalkStart();
    emvarin::injectPeerFrame(7, 1, 32, 18, 0x10); // the local camera stays off
    emvarin::injectPeerFrame(7, 2, 32, 18, 0x10); // a stream not opened
    emvarin::injectPeerFrame(8, 1, 32, 18, 0x10); // another peer
    ASSERT_TRUE(emvarin::drain(5s));
    EXPECT_EQ(emvarin::deliveredFrames(7), 1);
    EXPECT_EQ(emvarin::deliveredFrames(8), 0);
    EXPECT_EQ(emvarin::deliveredFrames(EMV_LOCAL_PREVIEW_TALKID), 0);
    MediaCoreMulTalkStop();
}

TEST_F(EmvarinTest, InconsistentFramesAreNotMoved)
{
    EmvRawVideoFrame f{};
    f.format = EMV_FORMAT_I420;
    f.width = 32;
    f.height = 18;
    f.size0 = 10; // shorter than the plane
    std::vector<uint8_t> data(100);
    f.plane0 = f.plane1 = f.plane2 = data.data();
    MediaCoreInRawVideo(EMV_KIND_CAMERA, &f);
    f.format = 3;
    MediaCoreInRawVideo(EMV_KIND_CAMERA, &f);
    ASSERT_TRUE(emvarin::drain(5s));
    EXPECT_EQ(emvarin::deliveredFrames(EMV_LOCAL_PREVIEW_TALKID), 0);
    EXPECT_EQ(emvarin::frameRecords().size(), 2u);
}

TEST_F(EmvarinTest, HooksDeliverTheirEvents)
{
    emvarin::injectStreamTimeout(1);
    emvarin::injectAudioQuality(3);
    emvarin::injectCameraPlug(1, EmvCameraDevice{});
    ASSERT_TRUE(emvarin::drain(5s));
    EXPECT_EQ(seen.timeouts, 1);
    EXPECT_EQ(seen.qualities, 1);
    EXPECT_EQ(seen.cameraPlugs, 1);
    int a = -1, b = -1;
    emvarin::setNetworkStatus(2, 3);
    MediaCoreMulTalkGetNetworkStatus(&a, &b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    emvarin::setNetworkStatus(0, 0);
}

TEST_F(EmvarinTest, StatusListsTheOpenReceiveStreams)
{
    MediaCoreMulTalkAddRecStream(4095, 0, 0, nullptr, 0);
    MediaCoreMulTalkAddRecStream(5, 1, 3, nullptr, 0);
    const EmvStatus *st = MediaCoreMulTalkGetStatus();
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->recvCount, 2);
}

TEST_F(EmvarinTest, NoCallbackAfterUninitReturns)
{
    emvarin::addLoopbackPeer(5);
    MediaCoreMulTalkAddRecStream(5, 2, 3, nullptr, 0);
    for (int i = 0; i < 20; ++i)
        sendCameraFrame(2);
    EXPECT_EQ(UnInitMediaCore(), 0);
    seen.uninitialised = true;
    emvarin::injectStreamTimeout(1); // dropped: not initialised
    sendCameraFrame(2);
    EXPECT_EQ(seen.afterUninit, 0);
    EXPECT_EQ(UnInitMediaCore(), -1);
    EmvInitRecord rec{};
    ASSERT_EQ(InitMediaCore(&rec), 0); // for TearDown
}

TEST_F(EmvarinTest, CallLogRecordsOnlyWhenSwitchedOnAndMasksSecrets)
{
    emvarin::setCallLogEnabled(false);
    emvarin::clearCalls();
    MediaCoreMulTalkSetSendAudio(1);
    EXPECT_TRUE(emvarin::calls().empty());

    emvarin::setCallLogEnabled(true);
    SetStunRelayServerAddress("stun://127.0.0.1:3478?token=s3cr3t");
    const auto stun = emvarin::callsNamed("SetStunRelayServerAddress");
    ASSERT_EQ(stun.size(), 1u);
    EXPECT_EQ(stun[0].str("text").find("s3cr3t"), std::string::npos) << stun[0].str("text");
    EXPECT_NE(stun[0].str("text").find("127.0.0.1:3478"), std::string::npos);
}

TEST_F(EmvarinTest, CallLogStaysBoundedAndKeepsTheNewestCalls)
{
    // One call per captured frame over a long meeting must not grow memory
    // without end; the newest calls are the ones kept.
    for (size_t i = 0; i < emvarin::kCallLogLimit + 100; ++i)
        MediaCoreRequestKeyFrame(1, static_cast<int>(i));
    MediaCoreMulTalkSetSendAudio(1);
    const auto all = emvarin::calls();
    EXPECT_LE(all.size(), emvarin::kCallLogLimit);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back().name, "MediaCoreMulTalkSetSendAudio");
    const auto &previous = all[all.size() - 2];
    ASSERT_EQ(previous.name, "MediaCoreRequestKeyFrame");
    EXPECT_EQ(previous.num("termId"), 1);
    EXPECT_EQ(previous.num("srcId"), static_cast<int64_t>(emvarin::kCallLogLimit + 99));
}

TEST_F(EmvarinTest, ForwardingsStayBoundedAndKeepTheNewest)
{
    // Every forwarded channel a long meeting opens must not grow memory
    // without end; the newest forwardings are the ones kept.
    const int opened = static_cast<int>(emvarin::kForwardLimit) + 10;
    for (int i = 1; i <= opened; ++i) {
        EmvRecvForward forward{};
        forward.valid = 1;
        forward.termId = i;
        forward.srcId = 1;
        forward.count = 1;
        forward.targets[0].ip = 0x7F000001u;
        forward.targets[0].port = 21011;
        MediaCoreMulTalkAddRecStream(i, 1, 3, &forward, 0);
        MediacoreMulTalkRemoveRecStream(i, 1, 3);
    }
    const std::vector<EmvRecvForward> kept = emvarin::recvForwards();
    EXPECT_LE(kept.size(), emvarin::kForwardLimit);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back().termId, opened);
    EXPECT_EQ(kept.front().termId, opened - static_cast<int>(kept.size()) + 1);
}

namespace {

// The frames of each stream, as the media thread renders them.
std::atomic<int> g_rendered{0};

void countRendered(int, int, int, int, const uint8_t *, const uint8_t *, const uint8_t *, int, int,
                   void *)
{
    ++g_rendered;
}

} // namespace

// The status's rates are those of the frames the streams really carried
// between two statuses, on the clock the test moves; a stream that carried
// nothing, or was closed and opened again, reports no picture.
TEST(EmvarinStatus, RatesCountTheFramesTheStreamsCarried)
{
    EmvInitRecord rec{};
    rec.render = countRendered;
    ASSERT_EQ(InitMediaCore(&rec), 0);
    auto now = std::chrono::steady_clock::now();
    emvarin::setStatusClock([&now] { return now; });
    MediaCoreMulTalkStart();
    MediaCoreMulTalkAddRecStream(7, 1, 3, nullptr, 0);
    MediaCoreMulTalkAddRecStream(8, 1, 3, nullptr, 0);
    MediaCoreMulTalkAddRecStream(7, 0, 0, nullptr, 0);
    ASSERT_NE(MediaCoreMulTalkGetStatus(), nullptr); // the counting starts here

    const auto injectAndDrain = [](int frames, int width, int height) {
        const int before = g_rendered;
        for (int i = 0; i < frames; ++i)
            emvarin::injectPeerFrame(7, 1, width, height, 0x40);
        ASSERT_TRUE(emvarin::drain(5s));
        ASSERT_EQ(g_rendered - before, frames);
    };
    injectAndDrain(15, 640, 360);
    now += 1000ms;
    const EmvStatus *st = MediaCoreMulTalkGetStatus();
    ASSERT_NE(st, nullptr);
    ASSERT_EQ(st->recvCount, 3);
    const auto find = [](const EmvStatus *s, int term, int type) -> const EmvRecvStreamStatus * {
        for (int i = 0; i < s->recvCount; ++i)
            if (s->recv[i].termId == term && s->recv[i].type == type)
                return &s->recv[i];
        return nullptr;
    };
    const EmvRecvStreamStatus *seven = find(st, 7, 3);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->width, 640);
    EXPECT_EQ(seven->height, 360);
    EXPECT_EQ(seven->fps, 15);
    // A hundredth of the raw I420 bits: 640 x 360 x 12 x 15 / 100 bit/s.
    EXPECT_EQ(seven->bitrate, 414);
    EXPECT_EQ(seven->lossFraction, 0);
    const EmvRecvStreamStatus *eight = find(st, 8, 3);
    ASSERT_NE(eight, nullptr);
    EXPECT_EQ(eight->fps, 0);
    EXPECT_EQ(eight->width, 0);
    EXPECT_EQ(eight->bitrate, 0);
    ASSERT_NE(find(st, 7, 0), nullptr);
    EXPECT_GT(find(st, 7, 0)->bitrate, 0);

    // Half the pace over the next two seconds; a status asked for again at
    // once keeps the figures it made.
    injectAndDrain(15, 320, 180);
    now += 2000ms;
    st = MediaCoreMulTalkGetStatus();
    EXPECT_EQ(find(st, 7, 3)->fps, 8); // 7.5 rounded
    EXPECT_EQ(find(st, 7, 3)->width, 320);
    st = MediaCoreMulTalkGetStatus();
    EXPECT_EQ(find(st, 7, 3)->fps, 8);

    // Closed and opened again: nothing is known of it until frames come.
    MediacoreMulTalkRemoveRecStream(7, 1, 3);
    MediaCoreMulTalkAddRecStream(7, 1, 3, nullptr, 0);
    now += 1000ms;
    st = MediaCoreMulTalkGetStatus();
    EXPECT_EQ(find(st, 7, 3)->fps, 0);
    EXPECT_EQ(find(st, 7, 3)->width, 0);

    emvarin::setStatusClock({});
    EXPECT_EQ(UnInitMediaCore(), 0);
}

namespace {

std::mutex g_previewLock;
std::vector<std::vector<uint8_t>> g_previews;

void keepPreview(int talkId, int, int, int, const uint8_t *y, const uint8_t *u, const uint8_t *v,
                 int w, int h, void *)
{
    if (talkId != EMV_LOCAL_PREVIEW_TALKID)
        return;
    const size_t luma = size_t(w) * h, chroma = size_t((w + 1) / 2) * ((h + 1) / 2);
    std::vector<uint8_t> picture(y, y + luma);
    picture.insert(picture.end(), u, u + chroma);
    picture.insert(picture.end(), v, v + chroma);
    std::lock_guard<std::mutex> g(g_previewLock);
    g_previews.push_back(std::move(picture));
}

} // namespace

// Frames of changing sizes, each copied into the buffers of one delivered
// before: every picture arrives whole and as it was handed in, none with
// rows or a size left over from an earlier one.
TEST(EmvarinFrames, EachFrameArrivesAsHandedInWhateverCameBefore)
{
    EmvInitRecord rec{};
    rec.render = keepPreview;
    // The own preview shows each picture as the SDK moved it.
    rec.useOwnCapture = 1;
    ASSERT_EQ(InitMediaCore(&rec), 0);
    struct Picture
    {
        int w, h;
        std::vector<uint8_t> bytes;
    };
    std::vector<Picture> sent;
    const int sizes[][2] = {{64, 36}, {33, 17}, {64, 36}, {2, 2}, {64, 36}};
    for (const auto &size : sizes) {
        Picture p{size[0], size[1], {}};
        const int cw = (p.w + 1) / 2, ch = (p.h + 1) / 2;
        p.bytes.resize(size_t(p.w) * p.h + 2 * size_t(cw) * ch);
        for (size_t i = 0; i < p.bytes.size(); ++i)
            p.bytes[i] = uint8_t(i * 3 + sent.size() * 50);
        EmvRawVideoFrame f{};
        f.format = EMV_FORMAT_I420;
        f.width = p.w;
        f.height = p.h;
        f.size0 = p.w * p.h;
        f.size1 = f.size2 = cw * ch;
        f.plane0 = p.bytes.data();
        f.plane1 = f.plane0 + f.size0;
        f.plane2 = f.plane1 + f.size1;
        ASSERT_EQ(MediaCoreInRawVideo(EMV_KIND_CAMERA, &f), 0);
        ASSERT_TRUE(emvarin::drain(5s));
        sent.push_back(std::move(p));
    }
    UnInitMediaCore();
    std::lock_guard<std::mutex> g(g_previewLock);
    ASSERT_EQ(g_previews.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(g_previews[i], sent[i].bytes) << "frame " << i;
    }
}
