#include "engine/workcentre/MediaEngine.h"
#include "engine/managers/ZQEngineTypes.h"
#include "engine/workcentre/FakeMediaEngine.h"
#include "platform/mediasdk/EmvarinLoopback.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using namespace VimoroRtc;

namespace {

class MediaEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        emvarin::clearCalls();
        config.logPath = "/tmp/logs";
        config.confPath = "/tmp/conf";
    }
    void TearDown() override
    {
        media.MediaUninit();
        emvarin::clearCalls();
    }
    void init(int platform = 1)
    {
        MediaSetup setup;
        setup.platform_type = platform;
        setup.useHardEncode = 1;
        ASSERT_EQ(media.MediaInit(this, setup, &config), 0);
    }
    static emvarin::Call last(const std::string &name)
    {
        auto calls = emvarin::callsNamed(name);
        return calls.empty() ? emvarin::Call{} : calls.back();
    }
    ZQEngineContext config;
    MediaEngine media;
};

} // namespace

TEST_F(MediaEngineTest, InitPassesTheSetUpAndRefusesASecondInit)
{
    init(11);
    auto rec = emvarin::lastInitRecord();
    EXPECT_EQ(rec.rec.platformType, 0); // outside 1..10 and 100
    EXPECT_EQ(rec.rec.hardEncode, 1);
    EXPECT_EQ(rec.rec.hardDecode, 0);
    EXPECT_EQ(rec.rec.user, this);
    EXPECT_NE(rec.rec.render, nullptr);
    EXPECT_EQ(rec.logPath, "/tmp/logs");
    EXPECT_EQ(rec.confPath, "/tmp/conf");
    EXPECT_EQ(rec.startTime.size(), 19u);
    EXPECT_EQ(media.GetMediaState()->status & 1u, 1u);
    const auto registered = emvarin::callsNamed("MediaCoreRegisterAudioAndVedioPluged").size();

    MediaSetup again;
    EXPECT_EQ(media.MediaInit(this, again, &config), -1);
    EXPECT_EQ(emvarin::callsNamed("InitMediaCore").size(), 1u);
    EXPECT_EQ(emvarin::callsNamed("MediaCoreRegisterAudioAndVedioPluged").size(), registered);

    EXPECT_EQ(media.MediaUninit(), 0);
    EXPECT_EQ(media.MediaUninit(), -1);
    EXPECT_FALSE(emvarin::initialised());
}

TEST_F(MediaEngineTest, PlatformTypeTable)
{
    for (auto c : {std::pair<int, int>{100, 100}, {10, 10}, {1, 1}, {0, 0}, {101, 0}}) {
        MediaEngine m;
        MediaSetup s;
        s.platform_type = c.first;
        ASSERT_EQ(m.MediaInit(nullptr, s, &config), 0);
        EXPECT_EQ(emvarin::lastInitRecord().rec.platformType, c.second) << c.first;
        m.MediaUninit();
    }
}

TEST_F(MediaEngineTest, StreamInitCarriesTheConfiguration)
{
    init();
    config.confId = 0x123456789ULL;
    config.encodeWidth = 640;
    media.GetMediaState()->localTermId = 7;
    EXPECT_EQ(media.MediaStreamInit(), 0);
    auto rec = emvarin::lastStreamInitRecord();
    EXPECT_EQ(rec.enabled, 1);
    EXPECT_EQ(rec.mediaSwitch, 1);
    EXPECT_EQ(rec.localTermId, 7);
    EXPECT_EQ(rec.sampleRate, 48000);
    EXPECT_EQ(rec.encodeWidth, 640);
    EXPECT_EQ(rec.encodeHeight, 720);
    EXPECT_EQ(rec.encodeStartBitrate, 1500);
    EXPECT_EQ(rec.encodeMinBitrate, 50);
    EXPECT_EQ(rec.encodeMaxBitrate, 3500);
    EXPECT_EQ(rec.encodeFrameRate, 24);
    EXPECT_EQ(rec.confId, 0x123456789ULL);
    EXPECT_EQ(media.GetMediaState()->talkInitialised, 1);
}

TEST_F(MediaEngineTest, ValueConversions)
{
    init();
    struct Case
    {
        std::function<void()> call;
        const char *sdk;
        std::vector<int64_t> args;
    } cases[] = {
        {[&] { media.MediaSetApmNsMode(7); }, "MediaCoreMultalkApmNsMode", {3}},
        {[&] { media.MediaSetApmNsMode(2); }, "MediaCoreMultalkApmNsMode", {2}},
        {[&] { media.MediaSetApmNsMode(-1); }, "MediaCoreMultalkApmNsMode", {3}},
        {[&] {
             media.MediaCpuLoadNotify(ZQCpuLoad{3, 511});
         },
         "MediaCoreCpuLoadNotify",
         {1023}},
        {[&] { media.MediaStartRecvDeskShared(5, 1, 2, 3, 1); },
         "MediaCoreMulTalkStartDataShareReceive",
         {5, 1, 2, 3, 6}},
        {[&] { media.MediaStartRecvDeskShared(5, 1, 2, 3, 0); },
         "MediaCoreMulTalkStartDataShareReceive",
         {5, 1, 2, 3, 4}},
        {[&] { media.MediaOpenCamera(true, 3); }, "MediaCoreMulTalkOpenCamera", {1, 3}},
        {[&] { media.MediaSendAudioEnable(false); }, "MediaCoreMulTalkSetSendAudio", {0}},
        {[&] { media.MediaApmWritePCMEnable(); }, "MediaCoreMultalkApmWritePCMEnable", {1}},
        {[&] { media.MediaAddRecStream(4095, 0, 0, nullptr); },
         "MediaCoreMulTalkAddRecStream",
         {4095, 0, 0, 0, 0}},
    };
    for (auto &c : cases) {
        emvarin::clearCalls();
        c.call();
        EXPECT_EQ(last(c.sdk).ints, c.args) << c.sdk;
    }
}

TEST_F(MediaEngineTest, ShareSendPassesSevenValues)
{
    init();
    media.GetMediaState()->shareSource = 9;
    media.GetMediaState()->shareSendVideo = 1;
    config.shareSwitch1 = 1;
    media.MediaStartSendDeskShared(2, 10, 11);
    EXPECT_EQ(last("MediaCoreMulTalkStartDataShareSend").ints,
              (std::vector<int64_t>{2, 9, 3, 1, 10, 11, 1}));
    media.MediaStopSendDeskShared(2);
    EXPECT_EQ(media.GetMediaState()->shareSource, 0);
}

TEST_F(MediaEngineTest, RefusedCallsNeverReachTheSdk)
{
    init();
    emvarin::clearCalls();
    EXPECT_EQ(media.MediaRequestKeyFrame(0, 1), -1);
    EXPECT_EQ(media.MediaStartRecvDeskShared(0, 1, 2, 3, 0), -1);
    EXPECT_EQ(media.MediaStopRecvDeskShared(0), -1);
    EXPECT_TRUE(emvarin::calls().empty());
    EXPECT_EQ(media.MediaRequestKeyFrame(1, 2), 0);
    EXPECT_EQ(last("MediaCoreRequestKeyFrame").ints, (std::vector<int64_t>{1, 2}));
}

TEST_F(MediaEngineTest, RemoteAddressesGetTwoTextBuffersEach)
{
    init();
    ZQRemoteAddress entries[2];
    entries[0].id = 1;
    entries[0].port1 = 30000;
    entries[0].port2 = 30001;
    std::snprintf(entries[0].addr, sizeof(entries[0].addr), "127.0.0.1");
    entries[1].id = 2;
    entries[1].port1 = 65535;
    std::snprintf(entries[1].addr, sizeof(entries[1].addr), "fe80::1");
    media.MediaSetRemoteAddress(entries, 2);
    auto got = emvarin::lastRemoteAddresses();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].addr1, "127.0.0.1");
    EXPECT_EQ(got[0].addr2, "127.0.0.1");
    EXPECT_EQ(got[0].port1, 30000);
    EXPECT_EQ(got[0].port2, 30001);
    EXPECT_EQ(got[1].port1, 65535); // widened unsigned
    EXPECT_EQ(got[1].addr2, "fe80::1");
}

TEST_F(MediaEngineTest, BufferFrameSplitsOnlyWhatIsThere)
{
    init();
    struct Case
    {
        int width, height, length;
        bool sent;
        int size0, size1;
    } cases[] = {
        {640, 360, 640 * 360 * 3 / 2, true, 230400, 57600},
        {641, 361, 641 * 361 + 2 * 321 * 181, true, 641 * 361, 321 * 181},
        {641, 361, 641 * 361 * 3 / 2, false, 0, 0}, // too short for ceil chroma
        {640, 360, 1000, false, 0, 0},
        {0, 360, 1000, false, 0, 0},
    };
    for (const auto &c : cases) {
        emvarin::clearCalls();
        std::vector<uint8_t> buffer(static_cast<size_t>(c.length));
        ZQFrameDesc desc;
        desc.kind = 1;
        desc.format = 0;
        desc.width = c.width;
        desc.height = c.height;
        media.SendMediaRawData(0, buffer.data(), c.length, desc);
        auto frames = emvarin::frameRecords();
        ASSERT_EQ(frames.size(), c.sent ? 1u : 0u) << c.width << "x" << c.height;
        if (!c.sent)
            continue;
        const auto &f = frames[0];
        EXPECT_EQ(f.size0, c.size0);
        EXPECT_EQ(f.size1, c.size1);
        EXPECT_EQ(f.size2, c.size1);
        EXPECT_EQ(f.plane0, buffer.data());
        EXPECT_EQ(f.plane1, buffer.data() + c.size0);
        EXPECT_EQ(f.plane2, buffer.data() + c.size0 + c.size1);
    }
}

TEST_F(MediaEngineTest, FrameFormatAndRotationCodes)
{
    init();
    std::vector<uint8_t> data(100);
    ZQFrameDesc screen;
    screen.kind = 2;
    screen.format = 9;
    screen.width = 10;
    screen.height = 10;
    screen.rotation = 45;
    ZQPlanes planes;
    planes.data[0] = data.data();
    planes.size[0] = 100;
    media.SendMediaRawData(7, planes, 100, screen);
    auto call = last("MediaCoreInRawVideo");
    ASSERT_GE(call.ints.size(), 4u);
    EXPECT_EQ(call.ints[0], EMV_KIND_SCREEN);
    EXPECT_EQ(call.ints[2], 4); // screen format 9 reaches the SDK as 4
    EXPECT_EQ(call.ints[3], 0); // rotation 45 as 0

    ZQFrameDesc camera = screen;
    camera.kind = 1;
    camera.rotation = 270;
    emvarin::clearCalls();
    media.SendMediaRawData(7, planes, 100, camera);
    call = last("MediaCoreInRawVideoWithSrcid");
    ASSERT_GE(call.ints.size(), 4u);
    EXPECT_EQ(call.ints[1], 7);
    EXPECT_EQ(call.ints[2], 9); // a camera's format is taken as given
    EXPECT_EQ(call.ints[3], 270);

    ZQFrameDesc other = camera;
    other.kind = 3;
    emvarin::clearCalls();
    EXPECT_EQ(media.SendMediaRawData(7, planes, 100, other), 0);
    EXPECT_EQ(media.SendMediaRawData(7, planes, 0, camera), 0);
    EXPECT_TRUE(emvarin::frameRecords().empty());

    ZQRawVideoFrame raw;
    raw.format = 9;
    raw.rotation = 45;
    media.MediaInRawVideo(1, &raw);
    EXPECT_EQ(emvarin::frameRecords().back().format, 6);
    EXPECT_EQ(emvarin::frameRecords().back().rotation, 0);
    raw.format = 12;
    media.MediaInRawVideoWithSrcid(1, &raw, 3);
    EXPECT_EQ(emvarin::frameRecords().back().format, 0);
}

TEST_F(MediaEngineTest, LocalFramesLoopBackToPeers)
{
    init();
    emvarin::addLoopbackPeer(5);
    media.MediaAddRecStream(5, 0, 3, nullptr);
    std::vector<uint8_t> frame(64 * 36 * 3 / 2, 0x80);
    ZQFrameDesc desc;
    desc.kind = 1;
    desc.width = 64;
    desc.height = 36;
    media.SendMediaRawData(0, frame.data(), static_cast<int>(frame.size()), desc);
    ASSERT_TRUE(emvarin::drain(std::chrono::seconds(5)));
    EXPECT_EQ(emvarin::deliveredFrames(EMV_LOCAL_PREVIEW_TALKID), 1);
    EXPECT_EQ(emvarin::deliveredFrames(5), 1);
    emvarin::removeLoopbackPeer(5);
}

TEST(FakeMediaEngine, EveryOperationReturnsZeroAndSendsNothing)
{
    emvarin::clearCalls();
    FakeMediaEngine fake;
    ZQEngineContext config;
    EXPECT_EQ(fake.MediaInit(nullptr, MediaSetup(), &config), 0);
    EXPECT_EQ(fake.MediaRequestKeyFrame(0, 0), 0);
    EXPECT_EQ(fake.MediaGetCurrentSpeakerDevice(), nullptr);
    EXPECT_EQ(fake.MediaGetStatus(), nullptr);
    EXPECT_EQ(fake.MediaUninit(), 0);
    EXPECT_TRUE(emvarin::calls().empty());
}
