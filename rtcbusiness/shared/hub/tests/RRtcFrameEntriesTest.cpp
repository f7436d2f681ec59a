/*
 * Feeds video, audio and raw stream data into the master control and records what comes out on the
 * other side. Received frames pass through it to the cache and to FrameUi, and raw planes to be
 * sent end in RecordingVideoProcess. What gets through depends on state in the cache, such as
 * device kind, audience flag, projector state and conference terminals, so tests set that state
 * before they send a frame. Each test builds its own cache and control.
 */
#include "messages/RProductOptions_t.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/cache/RTermSrcId.h"
#include "rtcbusiness/shared/hub/RDaveVOCallback.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Zq::RRtc;

namespace {

// The three frame callbacks append to one list, so an empty list proves that no frame came through
// by any of them.
class FrameUi : public RDaveVOCallback
{
public:
    int onVideoDataRecieved(int termId, int source, int, unsigned char *, unsigned char *,
                            unsigned char *, int, int) override
    {
        frames.push_back({termId, source});
        return 0;
    }
    int onVideoDataRecieved(int id, int source, VimoroRtc::ZQMediaData,
                            VimoroRtc::ZQMediaFormat &) override
    {
        frames.push_back({id, source});
        return 0;
    }
    void onNewFrameReceived(int termId, int source, int, const VimoroRtc::VideoFrame &) override
    {
        frames.push_back({termId, source});
    }
    void onNeedAudioData(char *buffer, int size) override
    {
        // The pointer itself is kept, so a test can tell that the caller's buffer was handed over
        // and not a copy.
        audio.push_back(buffer);
        audioSizes.push_back(size);
        buffer[0] = 'a'; // the callback fills what it is given
    }
    struct Seen
    {
        int id, source;
    };
    std::vector<Seen> frames;
    std::vector<char *> audio;
    std::vector<int> audioSizes;
};

class RecordingVideoProcess : public RRtcVideoProcessSeam
{
public:
    void inputLocalVideoStream(unsigned char *, unsigned char *, unsigned char *, int, int,
                               bool) override
    {
        ++local;
    }
    int setVideoRawStream(unsigned char *, unsigned char *, unsigned char *, int, int, int) override
    {
        return 0;
    }
    int setVideoRawStream(int, int, unsigned char *[3], int[3]) override { return 0; }
    int setOutputAudioFramePcm(const void *, int, int, int, int) override { return 0; }
    // Each call is kept in order, so a repeated start would show up as an extra entry.
    void startWatchLive(bool on) override { watch.push_back(on); }
    int inputVideoRawStream(const RRtcRawFrame &frame, int) override
    {
        raw.push_back(frame);
        // A value other than 0 and -1, so a test can see that the process's own result is passed
        // back.
        return 7;
    }
    int local = 0;
    std::vector<bool> watch;
    std::vector<RRtcRawFrame> raw;
};

} // namespace

// The rewriting of terminal ids, as a table: device kind, terminal id,
// flag, source -> what the user interface sees and what the cache records.
TEST(FrameEntriesTest, TerminalIdsAreRewrittenForFourKAudienceAndProjector)
{
    // On a 4K device id 1200 lies below 1500 and is recorded without being shown; id 2000 is shown
    // and recorded as 5000, unless flag 4 keeps it in the cache under its own id. Projector state
    // 4 drops source 31 but lets source 1 pass.
    const struct
    {
        const char *name;
        bool fourK, audience;
        int projector;
        std::uint32_t id;
        int flag, source;
        int uiId;                 // -1: the user interface gets nothing
        std::uint32_t recordedId; // 0: nothing recorded
    } cases[] = {
        {"plain", false, false, 0, 42, 1, 1, 42, 42},
        {"4K below 1500 only recorded", true, false, 0, 1200, 1, 1, -1, 1200},
        {"4K flag 4 only recorded", true, false, 0, 2000, 4, 1, -1, 2000},
        {"4K forwards as 5000", true, false, 0, 2000, 1, 1, 5000, 5000},
        {"audience as 10001", false, true, 0, 42, 1, 1, 10001, 10001},
        {"audience keeps 5000", false, true, 0, 5000, 1, 1, 5000, 5000},
        {"share on projector 4 dropped", false, false, 4, 42, 1, 31, -1, 0},
        {"camera on projector 4 kept", false, false, 4, 42, 1, 1, 42, 42},
    };
    // Planes for a 16 by 16 picture: 256 luma bytes and 8 by 8, or 64, for each chroma plane.
    unsigned char y[16 * 16] = {}, u[8 * 8] = {}, v[8 * 8] = {};
    for (const auto &c : cases) {
        RRazUvodaCache cache;
        // The master control's configuration manager writes the product
        // configuration it reads; the case's device kind comes after it.
        RRtcMasterControl ctrl(&cache);
        slothjson::RProductOptions_t product;
        product.pdtype = c.fourK ? 1 : 0;
        cache.productOptionTable()->setProductOptions(product);
        cache.setAudience(c.audience ? "1" : "0");
        cache.infoTable()->updateProjectorState(c.projector);
        FrameUi ui;
        ctrl.setDaveVOCallback(&ui);
        ctrl.onVideoDataRecieved(c.id, c.source, c.flag, y, u, v, 16, 16);
        if (c.uiId < 0) {
            EXPECT_TRUE(ui.frames.empty()) << c.name;
        } else {
            // ASSERT stops here when nothing arrived, since the next line reads the first frame.
            ASSERT_EQ(ui.frames.size(), 1u) << c.name;
            EXPECT_EQ(ui.frames[0].id, c.uiId) << c.name;
        }
        // The lookup uses the rewritten id: the stream that came in as 2000 is found under 5000.
        // Width 16 shows that the record was made from this frame.
        if (c.recordedId) {
            const auto info =
                cache.selectTerminalReceiveStreamInfo(RTermSrcId(c.recordedId, c.source));
            EXPECT_EQ(info.width(), 16) << c.name;
        }
    }
}

TEST(FrameEntriesTest, FramesOfImpossibleSizeOrWithoutPlanesAreDropped)
{
    RRazUvodaCache cache;
    RRtcMasterControl ctrl(&cache);
    FrameUi ui;
    ctrl.setDaveVOCallback(&ui);
    // Four bytes are far fewer than the sizes claimed below, so the frames have to be dropped
    // before any plane is read.
    unsigned char p[4] = {};
    // One row each for a zero width, a negative height, a width beyond what is accepted and a
    // missing luma plane.
    const struct
    {
        int w, h;
        unsigned char *y;
    } cases[] = {{0, 16, p}, {16, -1, p}, {20000, 16, p}, {16, 16, nullptr}};
    for (const auto &c : cases)
        ctrl.onVideoDataRecieved(1, 1, 0, c.y, p, p, c.w, c.h);
    // The two other frame entries get default objects without a picture, and they too must forward
    // nothing.
    VimoroRtc::VideoFrame frame;
    ctrl.onNewFrameReceived(1, 1, 0, frame);
    VimoroRtc::ZQMediaFormat format;
    ctrl.OnUserVideoStream(1, 1, VimoroRtc::ZQMediaData(), format);
    EXPECT_TRUE(ui.frames.empty());
}

// Each side is halved and rounded up on its own: 641 by 361 gives 321 by 181. Rounding down would
// leave the last column and row without chroma, and a 1 by 1 picture with no chroma at all.
TEST(FrameEntriesTest, ChromaPlanesRoundUpForOddSizes)
{
    EXPECT_EQ(RRtcMasterControl::chromaPlaneSize(1920, 1080), 960 * 540);
    EXPECT_EQ(RRtcMasterControl::chromaPlaneSize(641, 361), 321 * 181);
    EXPECT_EQ(RRtcMasterControl::chromaPlaneSize(1, 1), 1);
}

TEST(FrameEntriesTest, RawStreamGoesOutOnlyWhenThisTerminalSharesOnTheProjector)
{
    RRazUvodaCache cache;
    RRtcMasterControl ctrl(&cache);
    RecordingVideoProcess process;
    ctrl.setVideoProcess(&process);
    // For 5 by 3 the luma plane has 15 bytes and each chroma plane 3 by 2, or 6; these are the
    // sizes checked below.
    unsigned char y[5 * 3] = {}, u[6] = {}, v[6] = {};
    // Nothing is shared yet, so the call is refused with -1.
    EXPECT_EQ(ctrl.setVideoRawStream(y, u, v, 5, 3), -1);
    // Activity and projector state now fit, but this terminal is 8 and the sharer 9, so the next
    // call is still refused. Only when the sharer becomes 8 does the frame go out.
    cache.updateConfActivity(2);
    cache.infoTable()->updateProjectorState(2);
    cache.updateConfTermIdByType(Zq::eTerminalType_Own, 8);
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 9);
    EXPECT_EQ(ctrl.setVideoRawStream(y, u, v, 5, 3), -1);
    cache.updateConfTermIdByType(Zq::eTerminalType_Sharer, 8);
    EXPECT_EQ(ctrl.setVideoRawStream(y, u, v, 5, 3), 7);
    // One frame after three calls: the two refused ones never reached the process.
    ASSERT_EQ(process.raw.size(), 1u);
    EXPECT_EQ(process.raw[0].sizes[0], 15);
    EXPECT_EQ(process.raw[0].sizes[1], 6);
    EXPECT_EQ(process.raw[0].sizes[2], 6);
    // process is declared after ctrl and destroyed before it, so it is unhooked first.
    ctrl.setVideoProcess(nullptr);
}

TEST(FrameEntriesTest, WatchingLiveStartsOnceAndStopsOnce)
{
    RRazUvodaCache cache;
    RRtcMasterControl ctrl(&cache);
    RecordingVideoProcess process;
    ctrl.setVideoProcess(&process);
    EXPECT_EQ(ctrl.startWatchLive(true), 0);
    // A second start is answered with 0 as well but is not passed on; the process sees one true
    // and one false.
    EXPECT_EQ(ctrl.startWatchLive(true), 0);
    EXPECT_EQ(ctrl.startWatchLive(false), 0);
    EXPECT_EQ(process.watch, (std::vector<bool>{true, false}));
    EXPECT_FALSE(ctrl.bStartWatchLive());
    ctrl.setVideoProcess(nullptr);
}

// The buffer the media layer wants filled reaches the callback as it is,
// with its size in bytes; without a callback, a buffer or a size nothing
// is called.
TEST(FrameEntriesTest, AudioTheMediaLayerNeedsIsAskedOfTheUi)
{
    RRazUvodaCache cache;
    RRtcMasterControl ctrl(&cache);
    char block[64] = {};
    VimoroRtc::AudioFrame frame;
    frame.buffer = block;
    // 16 samples of 2 bytes in 2 channels make 64 bytes, exactly the size of block.
    frame.samples = 16;
    frame.bytesPerSample = 2;
    frame.channels = 2;
    ctrl.OnNeedAudioData(frame); // no callback: nothing happens
    FrameUi ui;
    ctrl.setDaveVOCallback(&ui);
    ctrl.OnNeedAudioData(frame);
    ASSERT_EQ(ui.audio.size(), 1u);
    EXPECT_EQ(ui.audio[0], block);
    EXPECT_EQ(ui.audioSizes[0], 64);
    EXPECT_EQ(block[0], 'a');
    VimoroRtc::AudioFrame empty;
    ctrl.OnNeedAudioData(empty);
    // This one has a buffer but no sample counts, so its size is zero. The count of one call below
    // covers both incomplete frames.
    VimoroRtc::AudioFrame sizeless;
    sizeless.buffer = block;
    ctrl.OnNeedAudioData(sizeless);
    EXPECT_EQ(ui.audio.size(), 1u);
    // ui is destroyed before ctrl, so the callback is taken out first.
    ctrl.setDaveVOCallback(nullptr);
}
