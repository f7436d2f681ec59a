/*
 * Checks how MediaEngine turns its own calls into calls of the media SDK, using a loopback SDK
 * that records what arrives. A test sets fields in the engine's config or media state, calls the
 * engine, then compares the SDK's call log or its init, stream, address and frame records with
 * expected values. The records are reached through free functions, so they outlive a single test,
 * and the moment they are cleared decides what a check can see. One last test runs FakeMediaEngine
 * without the fixture and expects the same log to stay empty.
 */
#include "rtcengine/workcentre/MediaEngine.h"
#include "platform/mediasdk/EmvarinLoopback.h"
#include "rtcengine/managers/ZQEngineTypes.h"
#include "rtcengine/workcentre/FakeMediaEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using namespace VimoroRtc;

namespace {

// GoogleTest builds a new fixture object for each test, so config and media start fresh every
// time, while the SDK's call log does not and has to be reset by SetUp and TearDown.
class MediaEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Recording is switched on before any engine call, because the checks read the log and not
        // just return values.
        emvarin::setCallLogEnabled(true);
        emvarin::clearCalls();
        config.logPath = "/tmp/logs";
        config.confPath = "/tmp/conf";
    }
    void TearDown() override
    {
        // The result is ignored on purpose: a test that has already shut the engine down, or never
        // initialised it, gets -1 here. Shutdown comes before the clearing so that calls it logs
        // are not left for the next test.
        media.MediaUninit();
        emvarin::clearCalls();
        emvarin::setCallLogEnabled(false);
    }
    // Brings up the fixture's engine with hardware encoding on and the given platform type. The
    // fixture's own address goes in as the user pointer, which lets a test check that it arrives
    // unchanged. A failed ASSERT leaves only this helper, not the test that called it.
    void init(int platform = 1)
    {
        MediaSetup setup;
        setup.platform_type = platform;
        setup.useHardEncode = 1;
        ASSERT_EQ(media.MediaInit(this, setup, &config), 0);
    }
    // Gives the newest logged call of that SDK name, or a default Call when there is none, so
    // back() is never used on an empty list. Tests that read named fields check has() first to
    // tell the two apart.
    static emvarin::Call last(const std::string &name)
    {
        auto calls = emvarin::callsNamed(name);
        return calls.empty() ? emvarin::Call{} : calls.back();
    }
    // The engine is given a pointer to this object and tests change it after init, so it must
    // outlive the engine. Members are destroyed in reverse order, so declaring it before media
    // ensures that.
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
    // The mask looks at the lowest status bit only, so other bits may be set without failing the
    // check.
    EXPECT_EQ(media.GetMediaState()->status & 1u, 1u);
    // Taken after the first init as a baseline. The refused second init must leave this count as
    // it is, which shows that it registers nothing again before returning -1.
    const auto registered = emvarin::callsNamed("MediaCoreRegisterAudioAndVedioPluged").size();

    MediaSetup again;
    EXPECT_EQ(media.MediaInit(this, again, &config), -1);
    EXPECT_EQ(emvarin::callsNamed("InitMediaCore").size(), 1u);
    EXPECT_EQ(emvarin::callsNamed("MediaCoreRegisterAudioAndVedioPluged").size(), registered);

    EXPECT_EQ(media.MediaUninit(), 0);
    EXPECT_EQ(media.MediaUninit(), -1);
    EXPECT_FALSE(emvarin::initialised());
}

// Expects 1, 10 and 100 to pass through unchanged, while 0 and 101 both arrive as 0.
TEST_F(MediaEngineTest, PlatformTypeTable)
{
    // Only the first row names its type. The list's element type is deduced from it, and the bare
    // pairs convert to that type.
    for (auto c : {std::pair<int, int>{100, 100}, {10, 10}, {1, 1}, {0, 0}, {101, 0}}) {
        // Each row needs an engine of its own, because a second MediaInit on an initialised one is
        // refused. It is shut down at the end of the row, before the next engine starts the SDK.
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
    // Set after init to show that the engine reads the config when the stream starts and not from
    // a copy made in MediaInit. The value needs more than 32 bits: cut to 32 it would arrive as
    // 0x23456789.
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
    // The test sets only the width, so this and the bitrates and frame rate below are defaults.
    // Changing a default means changing these lines too.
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
    EmvRecvForward forward{};
    // Each row holds an engine call, the SDK function it should reach and the integers expected
    // there. Noise modes 7 and -1 both become 3, while 2 stays. The two CPU load numbers arrive as
    // one value. For the share receive, the forward pointer is logged as 1 or 0, and a last
    // argument of 1 arrives as 6, 0 as 4.
    struct Case
    {
        // The lambdas capture by reference, so they use the fixture's engine and the local forward
        // object, which both live until the loop below has finished.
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
        {[&] { media.MediaStartRecvDeskShared(5, &forward, 2, 3, 1); },
         "MediaCoreMulTalkStartDataShareReceive",
         {5, 1, 2, 3, 6}},
        {[&] { media.MediaStartRecvDeskShared(5, nullptr, 2, 3, 0); },
         "MediaCoreMulTalkStartDataShareReceive",
         {5, 0, 2, 3, 4}},
        {[&] { media.MediaOpenCamera(true, 3); }, "MediaCoreMulTalkOpenCamera", {1, 3}},
        {[&] { media.MediaSendAudioEnable(false); }, "MediaCoreMulTalkSetSendAudio", {0}},
        {[&] { media.MediaApmWritePCMEnable(); }, "MediaCoreMultalkApmWritePCMEnable", {1}},
        {[&] { media.MediaAddRecStream(4095, 0, 0, nullptr); },
         "MediaCoreMulTalkAddRecStream",
         {4095, 0, 0, 0, 0}},
    };
    for (auto &c : cases) {
        // Several rows watch the same SDK function, so a record left from an earlier row could
        // otherwise stand in for a call that was never made.
        emvarin::clearCalls();
        c.call();
        EXPECT_EQ(last(c.sdk).ints(), c.args) << c.sdk;
    }
}

TEST_F(MediaEngineTest, ShareSendPassesSevenValues)
{
    init();
    // The share's source and video flag come from the media state and a switch from the config.
    // The call itself supplies only 2, 10 and 11 of the seven values.
    media.GetMediaState()->shareSource = 9;
    media.GetMediaState()->shareSendVideo = 1;
    config.shareSwitch1 = 1;
    media.MediaStartSendDeskShared(2, 10, 11);
    EXPECT_EQ(last("MediaCoreMulTalkStartDataShareSend").ints(),
              (std::vector<int64_t>{2, 9, 3, 1, 10, 11, 1}));
    media.MediaStopSendDeskShared(2);
    // Stopping resets the source to 0, so the 9 set above does not outlive the share.
    EXPECT_EQ(media.GetMediaState()->shareSource, 0);
}

TEST_F(MediaEngineTest, RefusedCallsNeverReachTheSdk)
{
    init();
    // Init has logged calls of its own, which would make the empty check below fail.
    emvarin::clearCalls();
    EXPECT_EQ(media.MediaRequestKeyFrame(0, 1), -1);
    EXPECT_EQ(media.MediaStartRecvDeskShared(0, nullptr, 2, 3, 0), -1);
    EXPECT_EQ(media.MediaStopRecvDeskShared(0), -1);
    EXPECT_TRUE(emvarin::calls().empty());
    // The same method with a non-zero first argument goes through, which shows that the empty log
    // above came from the refusals and not from a log that records nothing.
    EXPECT_EQ(media.MediaRequestKeyFrame(1, 2), 0);
    EXPECT_EQ(last("MediaCoreRequestKeyFrame").ints(), (std::vector<int64_t>{1, 2}));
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
    // The largest 16-bit port. Treated as a signed 16-bit number on its way to the wider SDK
    // field, it would arrive as -1.
    entries[1].port1 = 65535;
    std::snprintf(entries[1].addr, sizeof(entries[1].addr), "fe80::1");
    media.MediaSetRemoteAddress(entries, 2);
    auto got = emvarin::lastRemoteAddresses();
    // Must be an ASSERT, since the lines below index both entries.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].addr1, "127.0.0.1");
    // The engine's entry holds one address text but two ports. The SDK's entry has a text for each
    // port, so the same address is expected in both.
    EXPECT_EQ(got[0].addr2, "127.0.0.1");
    EXPECT_EQ(got[0].port1, 30000);
    EXPECT_EQ(got[0].port2, 30001);
    EXPECT_EQ(got[1].port1, 65535); // widened unsigned
    EXPECT_EQ(got[1].addr2, "fe80::1");
}

TEST_F(MediaEngineTest, BufferFrameSplitsOnlyWhatIsThere)
{
    init();
    // Chroma sides are rounded up. For 641x361 the luma plane is 231401 bytes and each chroma
    // plane 321 * 181 = 58101, so 347603 are needed, while width * height * 3 / 2 gives only
    // 347101. With width 0 no bytes would be needed and any length would do, so the size itself
    // has to be refused.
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
        // The frame records must start empty for each row, as their count is compared with exactly
        // 0 or 1.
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
        // A refused frame leaves no record, so there is no frames[0] to look at.
        if (!c.sent)
            continue;
        const auto &f = frames[0];
        EXPECT_EQ(f.size0, c.size0);
        EXPECT_EQ(f.size1, c.size1);
        EXPECT_EQ(f.size2, c.size1);
        // Addresses are compared, not contents: the planes must point into the caller's buffer.
        // For 640x360 they start at 0, 230400 and 288000.
        EXPECT_EQ(f.plane0, buffer.data());
        EXPECT_EQ(f.plane1, buffer.data() + c.size0);
        EXPECT_EQ(f.plane2, buffer.data() + c.size0 + c.size1);
    }
}

TEST_F(MediaEngineTest, FrameFormatAndRotationCodes)
{
    init();
    std::vector<uint8_t> data(100);
    // Kind 2 is sent through MediaCoreInRawVideo, with no source id checked. Kind 1, further down,
    // goes through MediaCoreInRawVideoWithSrcid, which carries the 7.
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
    ASSERT_TRUE(call.has("rotation"));
    EXPECT_EQ(call.num("kind"), EMV_KIND_SCREEN);
    EXPECT_EQ(call.num("format"), 4);   // screen format 9 reaches the SDK as 4
    EXPECT_EQ(call.num("rotation"), 0); // rotation 45 as 0

    // The copy keeps format 9 and the 10x10 size, so a different format at the SDK can only come
    // from the kind.
    ZQFrameDesc camera = screen;
    camera.kind = 1;
    camera.rotation = 270;
    emvarin::clearCalls();
    media.SendMediaRawData(7, planes, 100, camera);
    call = last("MediaCoreInRawVideoWithSrcid");
    ASSERT_TRUE(call.has("rotation"));
    EXPECT_EQ(call.num("srcid"), 7);
    EXPECT_EQ(call.num("format"), 9); // a camera's format is taken as given
    EXPECT_EQ(call.num("rotation"), 270);

    ZQFrameDesc other = camera;
    other.kind = 3;
    emvarin::clearCalls();
    // An unhandled kind and a zero length are both dropped but still return 0, so a caller cannot
    // tell from the result whether a frame was sent. Only the empty frame records show it.
    EXPECT_EQ(media.SendMediaRawData(7, planes, 100, other), 0);
    EXPECT_EQ(media.SendMediaRawData(7, planes, 0, camera), 0);
    EXPECT_TRUE(emvarin::frameRecords().empty());

    // These entry points map formats differently from SendMediaRawData: here 9 becomes 6, where a
    // screen frame had 4, and 12 becomes 0. Rotation 45 still falls back to 0.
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
    media.MediaStreamInit();
    media.MediaStreamStart(); // peers receive only in a started talk
    // The same id 5 is used for the loopback peer, the receive stream and the delivery count. The
    // three must agree for the frame to be counted.
    emvarin::addLoopbackPeer(5);
    media.MediaAddRecStream(5, 0, 3, nullptr);
    // Room for one 64x36 picture: 2304 luma bytes plus two chroma planes of 576, 3456 in all. A
    // shorter buffer would be dropped before it reached the SDK.
    std::vector<uint8_t> frame(64 * 36 * 3 / 2, 0x80);
    ZQFrameDesc desc;
    desc.kind = 1;
    desc.width = 64;
    desc.height = 36;
    media.SendMediaRawData(0, frame.data(), static_cast<int>(frame.size()), desc);
    // Waits up to five seconds for pending deliveries. Reading the counters before this returns
    // could miss the frame.
    ASSERT_TRUE(emvarin::drain(std::chrono::seconds(5)));
    // The engine hands in pictures it captured: they do not come back as the
    // SDK's own preview.
    EXPECT_EQ(emvarin::deliveredFrames(EMV_LOCAL_PREVIEW_TALKID), 0);
    EXPECT_EQ(emvarin::deliveredFrames(5), 1);
    // The peer belongs to the loopback SDK and not to the fixture, whose TearDown does not remove
    // it.
    emvarin::removeLoopbackPeer(5);
}

// The fake stands in for the SDK in signalling tests: every one of its
// operations must answer success (or no object) and reach nothing of the SDK,
// with the SDK's call log on so that a call that slipped through would show.
TEST(FakeMediaEngine, EveryOperationReturnsZeroAndSendsNothing)
{
    // There is no fixture here, so the log is switched on, cleared and switched off by hand.
    emvarin::setCallLogEnabled(true);
    emvarin::clearCalls();
    FakeMediaEngine fake;
    ZQEngineContext config;
    EXPECT_EQ(fake.MediaInit(nullptr, MediaSetup(), &config), 0);
    EXPECT_EQ(fake.MediaStreamInit(), 0) << "MediaStreamInit";
    EXPECT_EQ(fake.MediaStreamStart(), 0) << "MediaStreamStart";
    EXPECT_EQ(fake.MediaOpenCamera(true, 1), 0) << "MediaOpenCamera";
    EXPECT_EQ(fake.MediaStreamStop(), 0) << "MediaStreamStop";
    EXPECT_EQ(fake.MediaAddRecStream(1, 1, 1, nullptr), 0) << "MediaAddRecStream";
    EXPECT_EQ(fake.MediaRemoveRecStream(1, 1, 1), 0) << "MediaRemoveRecStream";
    EXPECT_EQ(fake.MediaStartSendDeskShared(1, 1, 1), 0) << "MediaStartSendDeskShared";
    EXPECT_EQ(fake.MediaStopSendDeskShared(1), 0) << "MediaStopSendDeskShared";
    EXPECT_EQ(fake.MediaStartRecvDeskShared(1, nullptr, 1, 1, 1), 0) << "MediaStartRecvDeskShared";
    EXPECT_EQ(fake.MediaStopRecvDeskShared(1), 0) << "MediaStopRecvDeskShared";
    EXPECT_EQ(fake.MediaSendAudioEnable(true), 0) << "MediaSendAudioEnable";
    EXPECT_EQ(fake.MediaPlayOutAudioEnable(true), 0) << "MediaPlayOutAudioEnable";
    EXPECT_EQ(fake.MediaSendDesktopSharedVideo(1, 1, true), 0) << "MediaSendDesktopSharedVideo";
    // A count of 1 with a null list: a fake that walked its input would crash here. The null
    // arguments further down check in the same way that the fake does not touch what it is given.
    EXPECT_EQ(fake.MediaSetRemoteAddress(nullptr, 1), 0) << "MediaSetRemoteAddress";
    EXPECT_EQ(fake.MediaTestSpeakerStart(1, nullptr, 1), 0) << "MediaTestSpeakerStart";
    EXPECT_EQ(fake.MediaTestSpeakerStop(1), 0) << "MediaTestSpeakerStop";
    EXPECT_EQ(fake.MediaGetPlayoutDataLevel(), 0) << "MediaGetPlayoutDataLevel";
    EXPECT_EQ(fake.MediaTestMicStart(1, nullptr, 1, 1), 0) << "MediaTestMicStart";
    EXPECT_EQ(fake.MediaTestMicStop(1), 0) << "MediaTestMicStop";
    EXPECT_EQ(fake.MediaGetSpeakerDevices(nullptr), 0) << "MediaGetSpeakerDevices";
    // Operations that return a pointer answer null instead of 0, so code running on the fake has
    // to cope with having no current device.
    EXPECT_EQ(fake.MediaGetCurrentSpeakerDevice(), nullptr) << "MediaGetCurrentSpeakerDevice";
    EXPECT_EQ(fake.MediaSetSpeakerDevice(nullptr), 0) << "MediaSetSpeakerDevice";
    EXPECT_EQ(fake.MediaGetSpeakerLevel(), 0) << "MediaGetSpeakerLevel";
    EXPECT_EQ(fake.MediaSetSpeakerLevel(1), 0) << "MediaSetSpeakerLevel";
    EXPECT_EQ(fake.MediaGetMicDevices(nullptr), 0) << "MediaGetMicDevices";
    EXPECT_EQ(fake.MediaGetCurrentMicDevice(), nullptr) << "MediaGetCurrentMicDevice";
    EXPECT_EQ(fake.MediaSetMicDevice(nullptr), 0) << "MediaSetMicDevice";
    EXPECT_EQ(fake.MediaGetMicLevel(), 0) << "MediaGetMicLevel";
    EXPECT_EQ(fake.MediaSetMicLevel(1), 0) << "MediaSetMicLevel";
    const EmvCameraDevice *cameras = nullptr;
    // Starts at -1 so that the 0 expected below proves the fake wrote to it. A caller can then
    // loop over the cameras without a special case.
    int cameraCount = -1;
    EXPECT_EQ(fake.MediaGetCameraDevicesInThisComputer(&cameras, &cameraCount), 0)
        << "MediaGetCameraDevicesInThisComputer";
    EXPECT_EQ(cameraCount, 0);
    EXPECT_EQ(fake.MediaGetCameraPresets(1, 1, nullptr), 0) << "MediaGetCameraPresets";
    EXPECT_EQ(fake.MediaOpenVideoDeviceWithSrcid(nullptr, 1), 0) << "MediaOpenVideoDeviceWithSrcid";
    EXPECT_EQ(fake.MediaOpenVideoDevice(nullptr), 0) << "MediaOpenVideoDevice";
    EXPECT_EQ(fake.MediaCloseVideoDevice(nullptr), 0) << "MediaCloseVideoDevice";
    EXPECT_EQ(fake.MediaCloseVideoDevices(nullptr, 1), 0) << "MediaCloseVideoDevices";
    EXPECT_EQ(fake.MediaChangeVideoDeviceStatus(nullptr, 1), 0) << "MediaChangeVideoDeviceStatus";
    EXPECT_EQ(fake.MediaGetVideoDevicesStatus(1, 1), 0) << "MediaGetVideoDevicesStatus";
    EXPECT_EQ(fake.MediaRegisterNetCamera(nullptr), 0) << "MediaRegisterNetCamera";
    EXPECT_EQ(fake.MediaUnRegisterNetCamera(nullptr), 0) << "MediaUnRegisterNetCamera";
    EXPECT_EQ(fake.MediaRegisterCamera(nullptr, 1), 0) << "MediaRegisterCamera";
    EXPECT_EQ(fake.MediaUnRegisterCamera(nullptr), 0) << "MediaUnRegisterCamera";
    EXPECT_EQ(fake.MediaUserCtrlCameraPTZ(nullptr), 0) << "MediaUserCtrlCameraPTZ";
    EXPECT_EQ(fake.MediaCtrlVideoDeviceRotationOrMirror(nullptr, 90, 1, 1), 0)
        << "MediaCtrlVideoDeviceRotationOrMirror";
    EXPECT_EQ(fake.MediaRunningChgAudioCapDev(nullptr), 0) << "MediaRunningChgAudioCapDev";
    EXPECT_EQ(fake.MediaRunningChgAudioOutDev(nullptr), 0) << "MediaRunningChgAudioOutDev";
    EXPECT_EQ(fake.MediaGetStatus(), nullptr) << "MediaGetStatus";
    EXPECT_EQ(fake.MediaSetP2pAvailable(true), 0) << "MediaSetP2pAvailable";
    EXPECT_EQ(fake.MediaGetP2pAddress(), 0) << "MediaGetP2pAddress";
    EXPECT_EQ(fake.MediaSetPeerP2pAddress(nullptr), 0) << "MediaSetPeerP2pAddress";
    EXPECT_EQ(fake.MediaSetStreamTimeOutStateCallback(nullptr, nullptr), 0)
        << "MediaSetStreamTimeOutStateCallback";
    EXPECT_EQ(fake.MediaSetP2pStateCallback(nullptr, nullptr), 0) << "MediaSetP2pStateCallback";
    EXPECT_EQ(fake.MediaStartTransportRelay(1, 1), 0) << "MediaStartTransportRelay";
    EXPECT_EQ(fake.MediaStopTransportRelay(), 0) << "MediaStopTransportRelay";
    EXPECT_EQ(fake.MediaDelSocketTransportLater(), 0) << "MediaDelSocketTransportLater";
    EXPECT_EQ(fake.MediaCleanTransportRun(), 0) << "MediaCleanTransportRun";
    EXPECT_EQ(fake.MediaSetStunRelayServerAddress(nullptr), 0) << "MediaSetStunRelayServerAddress";
    EXPECT_EQ(fake.MediaSetInsideRelayServerNoPublicAddress(nullptr), 0)
        << "MediaSetInsideRelayServerNoPublicAddress";
    EXPECT_EQ(fake.MediaSetInsideRelayServerWithPublicAddress(nullptr), 0)
        << "MediaSetInsideRelayServerWithPublicAddress";
    EXPECT_EQ(fake.MediaAIServerConfig(nullptr), 0) << "MediaAIServerConfig";
    EXPECT_EQ(fake.MediaAIVideoEnable(true), 0) << "MediaAIVideoEnable";
    EXPECT_EQ(fake.MediaAIVideoMixerConfig(nullptr), 0) << "MediaAIVideoMixerConfig";
    EXPECT_EQ(fake.MediaSetReqSendVideo(1), 0) << "MediaSetReqSendVideo";
    EXPECT_EQ(fake.MediaSetSendVideoSizeLimit(1, 1, nullptr, 1), 0) << "MediaSetSendVideoSizeLimit";
    EXPECT_EQ(fake.MediaSetRecStreamForwardInfo(nullptr), 0) << "MediaSetRecStreamForwardInfo";
    EXPECT_EQ(fake.MediaStartPlayingFileAsMicrophone(1, nullptr), 0)
        << "MediaStartPlayingFileAsMicrophone";
    EXPECT_EQ(fake.MediaStopPlayingFileAsMicrophone(1), 0) << "MediaStopPlayingFileAsMicrophone";
    EXPECT_EQ(fake.MediaInRawVideoWithSrcid(1, nullptr, 1), 0) << "MediaInRawVideoWithSrcid";
    EXPECT_EQ(fake.MediaInRawVideo(1, nullptr), 0) << "MediaInRawVideo";
    EXPECT_EQ(fake.MediaInRawAudio(nullptr), 0) << "MediaInRawAudio";
    EXPECT_EQ(fake.MediaApmWritePCMEnable(), 0) << "MediaApmWritePCMEnable";
    EXPECT_EQ(fake.MediaSetSecret(1, nullptr), 0) << "MediaSetSecret";
    EXPECT_EQ(fake.MediaCmdLog(1), 0) << "MediaCmdLog";
    EXPECT_EQ(fake.MediaTransportCmdLog(true), 0) << "MediaTransportCmdLog";
    EXPECT_EQ(fake.MediaSetSpeakerMode(1), 0) << "MediaSetSpeakerMode";
    EXPECT_EQ(fake.MediaRequestKeyFrame(1, 1), 0) << "MediaRequestKeyFrame";
    EXPECT_EQ(fake.MediaCpuLoadNotify(ZQCpuLoad{}), 0) << "MediaCpuLoadNotify";
    EXPECT_EQ(fake.MediaSetNetworkType(ZQNetworkType{}), 0) << "MediaSetNetworkType";
    EXPECT_EQ(fake.MediaNetWorkChange(1), 0) << "MediaNetWorkChange";
    EXPECT_EQ(fake.MediaSetLoudspeakerStatus(true), 0) << "MediaSetLoudspeakerStatus";
    EXPECT_EQ(fake.MediaResetAudioDevice(), 0) << "MediaResetAudioDevice";
    EXPECT_EQ(fake.MediaSetSendCodecResolution(1, 1, 1, 1, 1, 1), 0)
        << "MediaSetSendCodecResolution";
    EXPECT_EQ(fake.MediaGetNetworkStatus(nullptr, nullptr), 0) << "MediaGetNetworkStatus";
    EXPECT_EQ(fake.MediaSetNetworkMtuSize(1), 0) << "MediaSetNetworkMtuSize";
    EXPECT_EQ(fake.MediaSetLocalRecordAudioCallbackStatus(true, ZQAudioCallbackFormat{}), 0)
        << "MediaSetLocalRecordAudioCallbackStatus";
    EXPECT_EQ(fake.MediaSetLocalPlayOutAudioCallbackStatus(true, ZQAudioCallbackFormat{}), 0)
        << "MediaSetLocalPlayOutAudioCallbackStatus";
    EXPECT_EQ(fake.MediaSetApmNsMode(1), 0) << "MediaSetApmNsMode";
    // Both overloads are called, the one taking separate planes and the one taking a single
    // buffer, since either could be left out of the fake unnoticed.
    EXPECT_EQ(fake.SendMediaRawData(1, ZQPlanes{}, 1, ZQFrameDesc{}), 0) << "SendMediaRawData";
    EXPECT_EQ(fake.SendMediaRawData(1, nullptr, 1, ZQFrameDesc{}), 0) << "SendMediaRawData";
    EXPECT_EQ(fake.MediaOpenAudioSendChannel(), 0) << "MediaOpenAudioSendChannel";
    EXPECT_EQ(fake.MediaCloseAudioSendChannel(), 0) << "MediaCloseAudioSendChannel";
    EXPECT_EQ(fake.MediaUninit(), 0);
    // Checked after shutdown and while recording is still on, so it covers every call above,
    // MediaInit and MediaUninit included.
    EXPECT_TRUE(emvarin::calls().empty());
    emvarin::setCallLogEnabled(false);
}
