// The pictures of a call-server client and the media SDK of its process:
// what goes out, what comes in, and who may stop the SDK's hand-over.

#include "platform/callserver/client/NetworkFostrelMedia.h"
#include "platform/mediasdk/EmvarinLoopback.h"
#include "platform/mediasdk/emvarin.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using IFOSTREL::NetworkFostrelMedia;
using namespace std::chrono_literals;

// The SDK initialised with a talk running, so that its camera pictures go
// to the network sender.
class NetworkFostrelMediaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EmvInitRecord rec{};
        ASSERT_EQ(InitMediaCore(&rec), 0);
        MediaCoreMulTalkStart();
    }
    void TearDown() override
    {
        MediaCoreMulTalkStop();
        UnInitMediaCore();
    }
    // One camera picture through the SDK, delivered once this returns.
    void cameraPicture()
    {
        picture.assign(32 * 18 * 3 / 2, 0x40);
        EmvRawVideoFrame f{};
        f.format = EMV_FORMAT_I420;
        f.width = 32;
        f.height = 18;
        f.size0 = 32 * 18;
        f.size1 = f.size2 = 16 * 9;
        f.plane0 = picture.data();
        f.plane1 = picture.data() + 32 * 18;
        f.plane2 = picture.data() + 32 * 18 + 16 * 9;
        MediaCoreInRawVideo(EMV_KIND_CAMERA, &f);
        ASSERT_TRUE(emvarin::drain(30s));
    }
    std::vector<uint8_t> picture;
};

TEST_F(NetworkFostrelMediaTest, AClientThatClosesLeavesTheSdkToTheClientThatTookItAfter)
{
    NetworkFostrelMedia first([] {});
    NetworkFostrelMedia second([] {});
    first.setJoined(true);
    second.setJoined(true); // the SDK's pictures go to the second now
    // Someone watches each one's camera.
    first.setWanted({0});
    second.setWanted({0});
    ASSERT_NO_FATAL_FAILURE(cameraPicture());
    EXPECT_TRUE(first.takeOutgoing().empty());
    EXPECT_EQ(second.takeOutgoing().size(), 1u);

    first.setJoined(false);
    ASSERT_NO_FATAL_FAILURE(cameraPicture());
    EXPECT_EQ(second.takeOutgoing().size(), 1u)
        << "the first one's close stopped the second's camera";

    second.setJoined(false);
    ASSERT_NO_FATAL_FAILURE(cameraPicture());
    EXPECT_TRUE(second.takeOutgoing().empty());

    // The other order: the later one closes while the earlier is still
    // joined, which takes the SDK's pictures back.
    first.setJoined(true);
    second.setJoined(true);
    first.setWanted({0});
    second.setWanted({0});
    second.setJoined(false);
    ASSERT_NO_FATAL_FAILURE(cameraPicture());
    EXPECT_EQ(first.takeOutgoing().size(), 1u)
        << "the second one's close left the first without its camera";
    first.setJoined(false);
    ASSERT_NO_FATAL_FAILURE(cameraPicture());
    EXPECT_TRUE(first.takeOutgoing().empty());
}

// A camera no one watches costs nothing: its pictures go out only while
// the server says someone subscribed to that source, and not after a close.
// The header and the Y plane of the one picture waiting to go out.
IFOSTREL::MediaWire::Header onlyOutgoing(NetworkFostrelMedia &box, std::string &body)
{
    const std::vector<std::string> out = box.takeOutgoing();
    EXPECT_EQ(out.size(), 1u);
    IFOSTREL::MediaWire::Header h;
    const char *why = nullptr;
    body = out.empty() ? std::string() : out.front();
    EXPECT_TRUE(IFOSTREL::MediaWire::readHeader(reinterpret_cast<const uint8_t *>(body.data()),
                                                body.size(), h, &why))
        << (why ? why : "");
    return h;
}

// While the own share is sent in a running talk, the SDK hands the screen,
// given in 32-bit pixels, to the network as I420.
TEST_F(NetworkFostrelMediaTest, TheOwnScreenInThirtyTwoBitPixelsGoesOutAsI420WhileSharing)
{
    NetworkFostrelMedia box([] {});
    box.setJoined(true);
    constexpr int kW = 64, kH = 32;
    std::vector<uint8_t> pixels(size_t(kW) * kH * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = 0x40;     // B
        pixels[i + 1] = 0xa0; // G
        pixels[i + 2] = 0x40; // R
        pixels[i + 3] = 0xff;
    }
    EmvRawVideoFrame f{};
    f.format = 4; // 32-bit pixels
    f.width = kW;
    f.height = kH;
    f.size0 = static_cast<int>(pixels.size());
    f.plane0 = pixels.data();
    MediaCoreInRawVideo(EMV_KIND_SCREEN, &f);
    ASSERT_TRUE(emvarin::drain(30s));
    EXPECT_TRUE(box.takeOutgoing().empty()) << "not sharing: nothing goes out";

    MediaCoreMulTalkStartDataShareSend(1, 0, 0, 0, 0, 0, 1);
    MediaCoreInRawVideo(EMV_KIND_SCREEN, &f);
    ASSERT_TRUE(emvarin::drain(30s));
    std::string body;
    const IFOSTREL::MediaWire::Header h = onlyOutgoing(box, body);
    EXPECT_EQ(h.kind, EMV_KIND_SCREEN);
    EXPECT_EQ(h.width, kW);
    EXPECT_EQ(h.height, kH);
    uint8_t y = 0, u = 0, v = 0;
    emvarin::colourToYuv(0x40a040, y, u, v);
    const auto *planes =
        reinterpret_cast<const uint8_t *>(body.data()) + IFOSTREL::MediaWire::kHeader;
    EXPECT_NEAR(planes[kW * kH / 2 + kW / 2], y, 2);
    EXPECT_NEAR(planes[kW * kH + 10], u, 2);
    EXPECT_NEAR(planes[kW * kH + kW * kH / 4 + 10], v, 2);
    MediaCoreMulTalkStopDataShareSend(1);
    box.setJoined(false);
}

// A screen larger than the wire's largest picture goes out scaled down to
// fit it, its proportions kept; a camera that large is refused.
TEST(NetworkFostrelMediaScreen, AScreenLargerThanTheWireCarriesGoesOutScaledToFit)
{
    NetworkFostrelMedia box([] {});
    box.setJoined(true);
    constexpr int kW = 2560, kH = 1440;
    std::vector<uint8_t> y(size_t(kW) * kH), u(size_t(kW / 2) * (kH / 2), 128), v(u.size(), 128);
    // Four bands across, each its own luma.
    for (int r = 0; r < kH; ++r)
        for (int c = 0; c < kW; ++c)
            y[size_t(r) * kW + c] = static_cast<uint8_t>(40 + 50 * (c * 4 / kW));
    IFOSTREL::VideoFrame f;
    f.kind = EMV_KIND_SCREEN;
    f.width = kW;
    f.height = kH;
    f.y = y.data();
    f.u = u.data();
    f.v = v.data();
    ASSERT_TRUE(box.offer(f));
    std::string body;
    const IFOSTREL::MediaWire::Header h = onlyOutgoing(box, body);
    EXPECT_EQ(h.width, 1920);
    EXPECT_EQ(h.height, 1080);
    const auto *planes =
        reinterpret_cast<const uint8_t *>(body.data()) + IFOSTREL::MediaWire::kHeader;
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(planes[540 * 1920 + (2 * b + 1) * 1920 / 8], 40 + 50 * b) << "band " << b;
    }
    f.kind = EMV_KIND_CAMERA;
    EXPECT_FALSE(box.offer(f)) << "a camera is carried at its size or not at all";
    box.setJoined(false);
}

TEST(NetworkFostrelMediaWanted, OnlyTheCameraSourcesSomeoneWatchesGoOut)
{
    NetworkFostrelMedia media([] {});
    media.setJoined(true);
    std::vector<uint8_t> planes(16 * 8 * 3 / 2, 0x20);
    const auto offer = [&](int kind, int srcid) {
        IFOSTREL::VideoFrame f;
        f.kind = kind;
        f.srcid = srcid;
        f.width = 16;
        f.height = 8;
        f.y = planes.data();
        f.u = planes.data() + 16 * 8;
        f.v = planes.data() + 16 * 8 + 8 * 4;
        EXPECT_TRUE(media.offer(f));
    };
    // The header's source of each body taken.
    const auto taken = [&] {
        std::vector<int> out;
        for (const std::string &body : media.takeOutgoing()) {
            IFOSTREL::MediaWire::Header h;
            EXPECT_TRUE(IFOSTREL::MediaWire::readHeader(
                reinterpret_cast<const uint8_t *>(body.data()), body.size(), h, nullptr));
            out.push_back(h.kind << 8 | h.srcid);
        }
        return out;
    };
    offer(1, 0);
    offer(0, 0); // a shared screen is not a subscription's
    EXPECT_EQ(taken(), (std::vector<int>{0 << 8 | 0}));

    media.setWanted({0, 2});
    offer(1, 0);
    offer(1, 1);
    offer(1, 2);
    EXPECT_EQ(taken(), (std::vector<int>{1 << 8 | 0, 1 << 8 | 2}));

    // A picture waiting for a source no longer watched goes with it.
    offer(1, 0);
    offer(1, 2);
    media.setWanted({2});
    EXPECT_EQ(taken(), (std::vector<int>{1 << 8 | 2}));

    // A new connection starts with no one watching.
    media.setJoined(false);
    media.setJoined(true);
    offer(1, 2);
    EXPECT_TRUE(taken().empty());
}

// A receiver the client is inside while the application takes it away:
// the change returns only once the call is over, so what the receiver holds
// may go then.
TEST(NetworkFostrelMediaReceiver, AReceiverTakenAwayIsNotRunningOnceTheChangeReturns)
{
    using IFOSTREL::MediaWire::Header;
    NetworkFostrelMedia media([] {});
    std::mutex m;
    std::condition_variable cv;
    bool inside = false, release = false;
    media.setOwnMedia([&](const IFOSTREL::VideoFrame &) {
        std::unique_lock<std::mutex> lock(m);
        inside = true;
        cv.notify_all();
        cv.wait(lock, [&] { return release; });
    });
    media.setJoined(true);
    Header h;
    h.termid = 7;
    h.width = 4;
    h.height = 2;
    std::vector<uint8_t> body(IFOSTREL::MediaWire::kHeader + 4 * 2 * 3 / 2, 0x10);
    IFOSTREL::MediaWire::writeHeader(body.data(), h);
    // The client's event thread, handing on a picture the server sent.
    std::thread events([&] { media.onFrame(body.data(), body.size()); });
    {
        std::unique_lock<std::mutex> lock(m);
        // Not an ASSERT: the threads must still be joined below.
        EXPECT_TRUE(cv.wait_for(lock, 30s, [&] { return inside; }));
    }
    bool changed = false;
    std::thread application([&] {
        media.setOwnMedia(nullptr);
        std::lock_guard<std::mutex> lock(m);
        changed = true;
        cv.notify_all();
    });
    {
        // The change may not end while the call is under way, and the call
        // ends only once released: a change that does not wait ends within
        // the grace given here, one that waits never does (a loaded machine
        // can only hide the fault, never fail a sound change).
        std::unique_lock<std::mutex> lock(m);
        EXPECT_FALSE(cv.wait_for(lock, 200ms, [&] { return changed; }))
            << "the receiver was taken away with a call inside it";
        release = true;
        cv.notify_all();
    }
    application.join();
    events.join();
    EXPECT_TRUE(changed);
    EXPECT_EQ(media.received(), 1);
}

} // namespace
