// The pictures of a call-server client and the media SDK of its process:
// what goes out, what comes in, and who may stop the SDK's hand-over.

#include "platform/callserver/NetworkFostrelMedia.h"
#include "platform/mediasdk/EmvarinLoopback.h"
#include "platform/mediasdk/emvarin.h"

#include <gtest/gtest.h>

#include <chrono>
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
}

} // namespace
