// Simulated peers' own cameras: paced by the media thread, one colour each,
// only to open receive streams of a running talk.
#include "platform/mediasdk/EmvarinLoopback.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

using namespace std::chrono_literals;

namespace {

// The frame callback writes these fields and the test body reads them, both under m; cond is
// notified after each frame so that a waiting test looks again.
struct Seen
{
    std::mutex m;
    std::condition_variable cond;
    std::map<int, int> frames;             // by talk id
    std::map<int, bool> uniform;           // every sample of every plane as expected
    std::map<int, std::array<int, 3>> yuv; // the last frame's Y, U, V
    int width = 0, height = 0;
};

// Reaches the fixture's state only through user, which SetUp points at seen. The planes are
// compared before the lock is taken, so a waiting test is not held up by the scan.
void render(int talkId, int, int format, int, const uint8_t *y, const uint8_t *u, const uint8_t *v,
            int w, int h, void *user)
{
    auto *s = static_cast<Seen *>(user);
    // Chroma planes are half size, rounded up: 32x18 gives 576 luma samples and 16 x 9 = 144 in
    // each of U and V.
    const size_t ys = size_t(w) * size_t(h), cs = size_t((w + 1) / 2) * size_t((h + 1) / 2);
    bool same = format == EMV_FORMAT_I420;
    for (size_t i = 1; i < ys && same; ++i)
        same = y[i] == y[0];
    for (size_t i = 1; i < cs && same; ++i)
        same = u[i] == u[0] && v[i] == v[0];
    std::lock_guard<std::mutex> g(s->m);
    ++s->frames[talkId];
    // A talk's first frame has no entry and decides alone; after that, one uneven frame keeps the
    // flag false for good.
    auto it = s->uniform.find(talkId);
    s->uniform[talkId] = same && (it == s->uniform.end() || it->second);
    s->yuv[talkId] = {y[0], u[0], v[0]};
    s->width = w;
    s->height = h;
    s->cond.notify_all();
}

class EmvarinPeerCameraTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EmvInitRecord rec{};
        rec.render = render;
        rec.user = &seen;
        ASSERT_EQ(InitMediaCore(&rec), 0);
        emvarin::setPeerCameraInterval(2ms);
    }
    void TearDown() override
    {
        // Covers ids whose camera a test has already stopped or never started, such as 23.
        for (int id : {21, 22, 23})
            emvarin::stopPeerCamera(id);
        // Integer division: 66 ms in place of the 2 ms that SetUp chose.
        emvarin::setPeerCameraInterval(std::chrono::milliseconds(1000 / 15));
        UnInitMediaCore();
    }
    // Waits until the stream of talkId has had at least n frames.
    bool waitFrames(int talkId, int n)
    {
        std::unique_lock<std::mutex> g(seen.m);
        // operator[] makes a zero entry for a talk not seen yet, so waiting may begin before its
        // first frame. False after 30 s without enough frames.
        return seen.cond.wait_for(g, 30s, [&] { return seen.frames[talkId] >= n; });
    }
    int framesOf(int talkId)
    {
        std::lock_guard<std::mutex> g(seen.m);
        return seen.frames[talkId];
    }
    // The core holds this address from SetUp on; TearDown shuts the core down before the member is
    // destroyed.
    Seen seen;
};

} // namespace

TEST(EmvarinPeerCameraColour, LimitedRangeBt601)
{
    // Limited range puts black at Y 16 and white at 235, with greys at U = V = 128: 0x808080 gives
    // 16 + 219 * 128 / 255, about 126.
    const struct
    {
        uint32_t rgb;
        int y, u, v;
    } cases[] = {
        {0x000000, 16, 128, 128}, {0xffffff, 235, 128, 128}, {0xff0000, 82, 90, 240},
        {0x00ff00, 144, 54, 34},  {0x0000ff, 41, 240, 110},  {0x808080, 126, 128, 128},
    };
    for (const auto &c : cases) {
        uint8_t y = 0, u = 0, v = 0;
        emvarin::colourToYuv(c.rgb, y, u, v);
        EXPECT_EQ(y, c.y) << std::hex << c.rgb;
        EXPECT_EQ(u, c.u) << std::hex << c.rgb;
        EXPECT_EQ(v, c.v) << std::hex << c.rgb;
    }
}

TEST_F(EmvarinPeerCameraTest, OpenStreamGetsThePeersColourUntilItCloses)
{
    MediaCoreMulTalkStart();
    emvarin::startPeerCamera(21, 0, 0xd04040);
    emvarin::startPeerCamera(22, 0, 0x40d040);
    MediaCoreMulTalkAddRecStream(21, 0, 3, nullptr, 0);
    MediaCoreMulTalkAddRecStream(22, 0, 3, nullptr, 0);
    ASSERT_TRUE(waitFrames(21, 3));
    ASSERT_TRUE(waitFrames(22, 3));
    uint8_t y = 0, u = 0, v = 0;
    emvarin::colourToYuv(0xd04040, y, u, v);
    {
        // Scoped so that m is free again before framesOf and waitFrames, which lock it themselves;
        // std::mutex is not recursive.
        std::lock_guard<std::mutex> g(seen.m);
        EXPECT_TRUE(seen.uniform[21]);
        EXPECT_EQ(seen.yuv[21], (std::array<int, 3>{y, u, v}));
        EXPECT_NE(seen.yuv[22], seen.yuv[21]) << "each peer in its own colour";
        EXPECT_EQ(seen.width, 640);
        EXPECT_EQ(seen.height, 360);
    }

    // Closed: nothing more for 21 while 22's camera goes on ticking.
    MediacoreMulTalkRemoveRecStream(21, 0, 3);
    // The count is read only after the drain, since a frame of 21 arriving later would break the
    // equality below.
    ASSERT_TRUE(emvarin::drain(30s));
    const int closedAt = framesOf(21);
    // Five more frames of 22 show that the cameras kept ticking meanwhile: with 22 at 7, this
    // waits for 12.
    ASSERT_TRUE(waitFrames(22, framesOf(22) + 5));
    EXPECT_EQ(framesOf(21), closedAt);

    // The peer gone: its reopened stream stays dark.
    emvarin::stopPeerCamera(22);
    // 21's camera was never stopped, so opening its stream again is enough to bring frames back.
    // They now mark the time while 22, whose stream is still open, must not gain any.
    MediaCoreMulTalkAddRecStream(21, 0, 3, nullptr, 0);
    ASSERT_TRUE(emvarin::drain(30s));
    const int stoppedAt = framesOf(22);
    ASSERT_TRUE(waitFrames(21, closedAt + 5));
    EXPECT_EQ(framesOf(22), stoppedAt);
    MediaCoreMulTalkStop();
}

TEST_F(EmvarinPeerCameraTest, OnlyCamerasOfOpenStreamsInARunningTalkSend)
{
    emvarin::startPeerCamera(21, 0, 0x102030);
    emvarin::startPeerCamera(22, 0, 0x102030, 32, 18);
    MediaCoreMulTalkAddRecStream(21, 0, 3, nullptr, 0);
    MediaCoreMulTalkAddRecStream(23, 0, 3, nullptr, 0); // a peer with no camera
    MediaCoreMulTalkAddRecStream(22, 1, 3, nullptr, 0); // not the camera's source
    MediaCoreMulTalkAddRecStream(22, 0, 0, nullptr, 0); // audio only
    ASSERT_TRUE(emvarin::drain(30s));
    EXPECT_EQ(framesOf(21), 0) << "no picture before the talk starts";

    MediaCoreMulTalkStart();
    // The stream opened before the start delivers now without being added again.
    ASSERT_TRUE(waitFrames(21, 5));
    EXPECT_EQ(framesOf(22), 0);
    EXPECT_EQ(framesOf(23), 0);

    MediaCoreMulTalkStop(); // the talk's end closes the streams too
    ASSERT_TRUE(emvarin::drain(30s));
    const int endedAt = framesOf(21);
    MediaCoreMulTalkStart();
    // The first stream to match 22's camera: its frames show that the earlier zero came from the
    // streams asked for and not from a camera that could not send.
    MediaCoreMulTalkAddRecStream(22, 0, 3, nullptr, 0);
    ASSERT_TRUE(waitFrames(22, 5));
    EXPECT_EQ(framesOf(21), endedAt);
    MediaCoreMulTalkStop();
}
