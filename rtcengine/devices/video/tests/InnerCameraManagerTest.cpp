// The inner camera manager's books against the media SDK and the call
// server of an initialised engine.

#include "rtcengine/tests/EngineSceneFixture.h"

#include "rtcengine/managers/InnerCameraManager.h"

using namespace scenes;

namespace {

int opens(int open)
{
    int n = 0;
    for (const auto &c : emvarin::callsNamed("MediaCoreMulTalkOpenCamera"))
        n += c.num("open") == open;
    return n;
}

TermDeviceInfo device(int kind, std::initializer_list<std::pair<int, bool>> sources)
{
    TermDeviceInfo d;
    d.kind = kind;
    for (const auto &s : sources) {
        ZQSourceInfo i;
        i.srcid = s.first;
        i.isOnLive = s.second;
        d.sources.push_back(i);
    }
    return d;
}

} // namespace

TEST(InnerCameras, ChannelsAreCreatedForLiveSourcesOfDeviceOneOnly)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    InnerCameraManager *cams = m.wc->GetCameraManager();
    emvarin::clearCalls();
    EXPECT_TRUE(cams->AccordingSrcidToCreateChannel(
        std::list<TermDeviceInfo>{device(2, {{9, true}}), device(1, {{1, true}, {2, false}})}));
    EXPECT_EQ(opens(1), 1);
    EXPECT_TRUE(cams->FindSrcidInCreateChannel({0, 1}));
    EXPECT_FALSE(cams->FindSrcidInCreateChannel({0, 2}));
    EXPECT_FALSE(cams->FindSrcidInCreateChannel({0, 9}));
    EXPECT_EQ(m.mc->count("IndOpenCamera"), 0) << "the device form tells nobody";
    EXPECT_FALSE(cams->AccordingSrcidToCreateChannelNotSendOpencamera(1));
    EXPECT_TRUE(cams->AccordingSrcidToCreateChannelNotSendOpencamera(4));
    EXPECT_EQ(opens(1), 2);
}

TEST(InnerCameras, TheIdFormsTellTheCallServerWhatTheyOpenedAndClosed)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    InnerCameraManager *cams = m.wc->GetCameraManager();
    emvarin::clearCalls();
    EXPECT_TRUE(cams->AccordingSrcidToCreateChannel(3, std::list<int>{1, 1}));
    EXPECT_TRUE(cams->AccordingSrcidToCreateChannel(3, std::list<int>{1}));
    ASSERT_TRUE(m.mc->drain(5s));
    EXPECT_EQ(opens(1), 1);
    EXPECT_EQ(m.mc->count("IndOpenCamera"), 1) << "one indication, for the one new channel";

    EXPECT_TRUE(cams->AccordingSrcidToRemoveChannel(3, std::list<int>{7, 8}));
    EXPECT_EQ(m.mc->count("IndCloseCamera"), 0) << "nothing was closed";
    EXPECT_TRUE(cams->AccordingSrcidToRemoveChannel(3, std::list<int>{1, 1}));
    EXPECT_EQ(opens(0), 1);
    EXPECT_EQ(m.mc->count("IndCloseCamera"), 1);

    cams->AccordingSrcidToCreateChannelNotSendOpencamera(5);
    EXPECT_TRUE(cams->AccordingSrcidToRemoveChannelNotNotify(3, std::list<int>{5, 6}));
    EXPECT_EQ(m.mc->count("IndCloseCamera"), 1);
    EXPECT_FALSE(cams->FindSrcidInCreateChannel({3, 5}));
}

TEST(InnerCameras, OpenedCamerasAndTheirChannels)
{
    Meeting m;
    ASSERT_TRUE(m.ready());
    InnerCameraManager *cams = m.wc->GetCameraManager();
    emvarin::clearCalls();
    EXPECT_TRUE(cams->insertopencamera(2));
    EXPECT_FALSE(cams->insertopencamera(2));
    EXPECT_TRUE(cams->FindSrcidInOpenDevices(2));

    // A channel whose camera was never booked: closed and told, yet false.
    cams->AccordingSrcidToCreateChannelNotSendOpencamera(6);
    EXPECT_FALSE(cams->removeopencamera(6));
    EXPECT_EQ(opens(0), 1);
    EXPECT_EQ(m.mc->count("IndCloseCamera"), 1);
    EXPECT_TRUE(cams->removeopencamera(2));
    EXPECT_FALSE(cams->FindSrcidInOpenDevices(2));
    EXPECT_EQ(m.mc->count("IndCloseCamera"), 1) << "camera 2 had no channel";

    cams->AccordingSrcidToCreateChannelNotSendOpencamera(3);
    cams->AccordingSrcidToCreateChannelNotSendOpencamera(1);
    emvarin::clearCalls();
    EXPECT_TRUE(cams->AccordingSrcidToRemoveAllChannel());
    const auto closes = emvarin::callsNamed("MediaCoreMulTalkOpenCamera");
    ASSERT_EQ(closes.size(), 2u);
    EXPECT_EQ(closes[0].num("srcid"), 1) << "in ascending order";
    EXPECT_EQ(closes[1].num("srcid"), 3);
    EXPECT_TRUE(cams->AccordingSrcidToRemoveAllChannel());
    EXPECT_TRUE(emvarin::callsNamed("MediaCoreMulTalkOpenCamera").size() == 2u);
}
