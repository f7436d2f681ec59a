/*
 * Drives an adapter that maps stream ids to channels, each channel holding one or more rectangles
 * on a render target. The target here is a recorder: it logs each rectangle, state, stop and font
 * call as text and hands out one recording sink per rectangle id, which logs the pictures pushed
 * to it. The tests compare those logs, mostly as exact sequences, so both the order and the number
 * of calls matter. They clear a log before a step when earlier entries would blur the result.
 * Placeholder pictures are recognised by plane address, against the shared frames of RYuvHelper.
 */
#include "render/RAbstractRender.h"
#include "render/RAbstractRenderCallback.h"
#include "render/RRazUvodaRender.h"
#include "render/RRazUvodaRenderChannel.h"
#include "render/RRenderFrame.h"
#include "render/RYuvHelper.h"
#include "render/tests/TestPlanes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Zq::RAbstractRenderCallback;
using Zq::RenderItem;
using Zq::RRazUvodaRender;
using Zq::RRenderFrame;

// A sink that notes what reached it: "planes WxH", "frame WxH", "repaint".
class RecordingSink : public RAbstractRenderCallback
{
public:
    // A null frame is logged as a repaint; this is what update() on an open channel ends in.
    int renderFrame(RRenderFrame *frame) override
    {
        log.push_back(frame ? "frame " + size(int(frame->width()), int(frame->height()))
                            : "repaint");
        return 0;
    }
    // Only the luma address is kept. It is compared, never read through, so it tells which shared
    // picture was pushed even when two have the same size.
    int renderFrame(const unsigned char *y, const unsigned char *, const unsigned char *, int w,
                    int h) override
    {
        log.push_back("planes " + size(w, h));
        lastPlane = y;
        return 0;
    }
    // Logged as "ref" so that a picture arriving by this overload cannot pass for one sent by
    // pointer or by planes.
    int renderFrame(RRenderFrame &frame) override
    {
        log.push_back("ref " + size(int(frame.width()), int(frame.height())));
        return 0;
    }
    ~RecordingSink() override = default;
    static std::string size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

    std::vector<std::string> log;
    const unsigned char *lastPlane = nullptr;
};

// A render target that records the calls it receives.
class RecordingTarget : public Zq::RAbstractRender
{
public:
    int init() override { return 0; }
    int setConfiguration(const Zq::RRenderConfiguration &) override { return 0; }
    // The call is logged before a refusal, so a refused rectangle still shows as "add". A sink is
    // made once per id and survives deleteIncomingRenderStream, which lets a test inspect it after
    // its channel is gone; the target keeps ownership.
    RAbstractRenderCallback *addIncomingRenderStream(unsigned int id, unsigned int,
                                                     RRenderRect) override
    {
        calls.push_back("add " + std::to_string(id));
        if (refuse)
            return nullptr;
        auto &sink = sinks[id];
        if (!sink)
            sink.reset(new RecordingSink);
        return sink.get();
    }
    int updateIncomingRenderRect(unsigned int id, const RRenderRect &) override
    {
        calls.push_back("update " + std::to_string(id));
        return 0;
    }
    int deleteIncomingRenderStream(unsigned int id) override
    {
        calls.push_back("delete " + std::to_string(id));
        return 0;
    }
    // The closed-video test expects its placeholders to arrive although this returns -1.
    int setStopIncomingRenderStream(unsigned int id, bool stop) override
    {
        calls.push_back("stop " + std::to_string(id) + (stop ? " on" : " off"));
        return -1;
    }
    int startRender() override { return -1; }
    int stopRender() override { return -1; }
    int renderSizeChanged(int, int) override { return -1; }
    int changeWindow(void *) override { return -1; }
    void updateVideoBuffer(Zq::RAbstractVideoBuffer *) override {}
    int changeSelectShowType(int) override { return 0; }
    // The item type is logged as its number, so the expected texts depend on the enum order:
    // "state 2 9" is eSharePauseImage for rectangle or stream 2.
    int updateStreamState(unsigned int id, RenderItem::eType type, const RenderItem &) override
    {
        calls.push_back("state " + std::to_string(id) + " " + std::to_string(int(type)));
        return 0;
    }
    int updateFont(const std::string &font) override
    {
        calls.push_back("font " + font);
        return 0;
    }
    // Gives null for an id that was never added. The empty map entry this leaves behind is filled
    // by a later add.
    RecordingSink *sink(unsigned int id) { return sinks[id].get(); }

    std::vector<std::string> calls;
    std::map<unsigned int, std::unique_ptr<RecordingSink>> sinks;
    bool refuse = false;
};

// The relative cell is the same for every rectangle; only the id and the pixel size vary, and the
// pixel size decides which pause picture is chosen.
RRenderRect rect(int id, int w = 320, int h = 180)
{
    return RRenderRect(id, RRectF(0, 0, 0.5, 0.5), RRect(0, 0, w, h));
}

// Exposes the protected operations.
class Adapter : public RRazUvodaRender
{
public:
    using RRazUvodaRender::removeRect;
    using RRazUvodaRender::RRazUvodaRender;
};

struct RazUvoda : ::testing::Test
{
    // Declared before the adapter so that it is destroyed after it: the adapter's destructor still
    // calls the target to delete its rectangles.
    RecordingTarget target;
    Adapter adapter{&target};
};

TEST_F(RazUvoda, ClosedVideoPushesThePlaceholderEachTime)
{
    // The placeholder for closed video is the one chosen for 320 x 180, which
    // is the 640 x 360 picture.
    adapter.addChannel(1, rect(10), false);
    target.calls.clear();
    adapter.videoStateChanged(1, 0);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"stop 10 on", "stop 10 off", "stop 10 on"}));
    RecordingSink *sink = target.sink(10);
    // The sink's log was not cleared, so these two entries cover everything since addChannel. The
    // repeated close below adds exactly one more, making 3.
    ASSERT_EQ(sink->log, (std::vector<std::string>{"planes 640x360", "planes 640x360"}));
    EXPECT_EQ(sink->lastPlane,
              Zq::RYuvHelper::instance()->getFramePtr(320, 180)->buffer(RRenderFrame::eYPlane));
    adapter.videoStateChanged(1, 0); // pushed again
    EXPECT_EQ(sink->log.size(), 3u);

    // While closed, pictures become the placeholder.
    TestPlanes p(352, 288);
    sink->log.clear();
    // Three ways in are tried: loose planes, a frame, and a repaint request. While closed, each
    // yields one placeholder push through the planes overload.
    adapter.videoDataReceieved(1, p.y.data(), p.u.data(), p.v.data(), 352, 288);
    RRenderFrame frame;
    frame.CreatePackedFrame(p.y.data(), p.u.data(), p.v.data(), 352, 288);
    adapter.videoDataReceieved(1, &frame);
    adapter.update(1);
    EXPECT_EQ(sink->log,
              (std::vector<std::string>{"planes 640x360", "planes 640x360", "planes 640x360"}));
    adapter.videoStateChanged(1, 1);
    sink->log.clear();
    adapter.videoDataReceieved(1, p.y.data(), p.u.data(), p.v.data(), 352, 288);
    adapter.videoDataReceieved(1, &frame);
    adapter.update(1);
    // Once open, each input keeps its own form, and the picture size is that of the source, 352 x
    // 288.
    EXPECT_EQ(sink->log, (std::vector<std::string>{"planes 352x288", "frame 352x288", "repaint"}));
}

TEST_F(RazUvoda, SecondStateRuleShowsTheBackground)
{
    adapter.addChannel(1, rect(10), false);
    // State 1 opens the video through videoStateChanged, but here it shows the background picture
    // and leaves the channel closed.
    adapter.videoStateChanged_V2(1, 1);
    RecordingSink *sink = target.sink(10);
    ASSERT_FALSE(sink->log.empty());
    EXPECT_EQ(sink->lastPlane,
              Zq::RYuvHelper::instance()->getBackgroundFrame()->buffer(RRenderFrame::eYPlane));
    EXPECT_FALSE(adapter.channel(1)->isVideoOpen());
}

TEST_F(RazUvoda, SharePauseAndVoiceStimulus)
{
    // Two rectangles of different sizes on one stream show that the pause picture is chosen per
    // rectangle, not per stream.
    adapter.addChannel(2, std::list<RRenderRect>{rect(20, 1920, 1080), rect(21, 160, 90)}, false);
    target.calls.clear();
    RenderItem hidden = RenderItem::defaultSharePauseImageItem(false);
    adapter.updateState(2, RenderItem::eSharePauseImage, hidden);
    // A hidden item is just passed on to the target; the exact match rules out any stop or
    // rectangle call beside it.
    EXPECT_EQ(target.calls, (std::vector<std::string>{"state 2 9"}));

    adapter.updateState(2, RenderItem::eSharePauseImage,
                        RenderItem::defaultSharePauseImageItem(true));
    EXPECT_EQ(target.sink(20)->log.back(), "planes 1920x1080");
    EXPECT_EQ(target.sink(21)->log.back(), "planes 160x90");
    EXPECT_FALSE(adapter.channel(2)->isSharePaused()); // still accepts pictures

    adapter.updateState(2, RenderItem::eVoiceStimulus, RenderItem());
    EXPECT_EQ(
        target.sink(20)->lastPlane,
        Zq::RYuvHelper::instance()->getVoiceStimulusBgFrame(0, 0)->buffer(RRenderFrame::eYPlane));
    // The voice stimulus picture has a single size, so even the 160 x 90 rectangle receives 1920 x
    // 1080.
    EXPECT_EQ(target.sink(21)->log.back(), "planes 1920x1080");
    EXPECT_EQ(target.calls.back(), "state 2 11");

    // Unknown streams: the item still goes to the render target.
    adapter.updateState(99, RenderItem::eNickName, RenderItem());
    EXPECT_EQ(target.calls.back(), "state 99 1");
}

TEST_F(RazUvoda, RectanglesAreAddedMovedAndDropped)
{
    adapter.addChannel(1, rect(10), false);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"add 10", "state 10 3"}));
    target.calls.clear();
    adapter.addChannel(1, std::list<RRenderRect>{rect(10), rect(11)}, false);
    // A rectangle the channel already has is updated, a new one is added, and each is followed by
    // its own type 3 state.
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"update 10", "state 10 3", "add 11", "state 11 3"}));
    EXPECT_EQ(adapter.channel(1)->rectIds(), (std::list<int>{10, 11}));

    // Pictures go to every rectangle.
    TestPlanes p(64, 64);
    adapter.videoDataReceieved(1, p.y.data(), p.u.data(), p.v.data(), 64, 64);
    EXPECT_EQ(target.sink(10)->log.back(), "planes 64x64");
    EXPECT_EQ(target.sink(11)->log.back(), "planes 64x64");

    // A shorter list drops the others on the render target.
    target.calls.clear();
    adapter.addChannel(1, std::list<RRenderRect>{rect(11)}, false);
    // The new list replaces the old one: rectangle 11 is updated first, and 10, no longer listed,
    // is deleted last.
    EXPECT_EQ(target.calls, (std::vector<std::string>{"update 11", "state 11 3", "delete 10"}));
    EXPECT_EQ(adapter.channel(1)->rectIds(), (std::list<int>{11}));
}

TEST_F(RazUvoda, RemoveRectSparesTheGivenChannel)
{
    adapter.addChannel(1, rect(10), false);
    adapter.addChannel(2, rect(10), false);
    adapter.addChannel(3, rect(10), false);
    // The same rectangle id sits in three channels; the second argument names the one that keeps
    // it.
    adapter.removeRect(rect(10), adapter.channel(2));
    EXPECT_FALSE(adapter.channel(1)->hasRect(10));
    EXPECT_TRUE(adapter.channel(2)->hasRect(10));
    EXPECT_FALSE(adapter.channel(3)->hasRect(10));
    // Removing a rectangle the channel no longer has reports -1.
    EXPECT_EQ(adapter.channel(1)->removeRect(10), -1);
}

TEST_F(RazUvoda, RefusedRectangleIsLeftOutButStillBordered)
{
    target.refuse = true;
    adapter.addChannel(1, rect(10), false);
    EXPECT_FALSE(adapter.channel(1)->hasRect(10));
    EXPECT_EQ(target.calls.back(), "state 10 3");
}

TEST_F(RazUvoda, ChannelsByStreamId)
{
    adapter.addChannel(5, rect(50), false);
    adapter.addChannel(2, rect(20), false);
    // Stream 5 was added first, yet the ids come out in ascending order.
    EXPECT_EQ(adapter.rects(), (std::list<int>{2, 5})); // stream ids, not rectangle ids
    EXPECT_EQ(adapter.removeChannel(7), -1);
    target.calls.clear();
    EXPECT_EQ(adapter.removeChannel(5), 0);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"delete 50"}));
    EXPECT_EQ(adapter.rects(), (std::list<int>{2}));
    adapter.videoStateChanged(5, 0); // ignored
    adapter.updateFont("Sans,10");
    EXPECT_EQ(target.calls.back(), "font Sans,10");
    EXPECT_EQ(adapter.render(), &target);
}

TEST_F(RazUvoda, RemovedChannelHeldAsASinkIsHarmless)
{
    // The channel itself is the sink returned to the caller, who may hold the pointer beyond
    // removeChannel. A removed channel must therefore stay allocated: it accepts pictures, returns
    // 0 and forwards nothing. Adding the stream again revives the same object, so the old pointer
    // works once more.
    RAbstractRenderCallback *sink = adapter.addChannel(1, rect(10), false);
    adapter.removeChannel(1);
    TestPlanes p(64, 64);
    // Cleared after the removal, so that an empty log proves the late picture went nowhere.
    target.sink(10)->log.clear();
    EXPECT_EQ(sink->renderFrame(p.y.data(), p.u.data(), p.v.data(), 64, 64), 0);
    EXPECT_TRUE(target.sink(10)->log.empty());
    EXPECT_EQ(adapter.addChannel(1, rect(10), false), sink);
    sink->renderFrame(p.y.data(), p.u.data(), p.v.data(), 64, 64);
    EXPECT_EQ(target.sink(10)->log.back(), "planes 64x64");
}

TEST(RazUvodaLifetime, DestructionReleasesRectanglesButNotTheTarget)
{
    RecordingTarget target;
    {
        // The inner scope ends the adapter while the target lives on, so the target's log can be
        // read after the destructor has run.
        RRazUvodaRender adapter(&target);
        adapter.updateLayoutStyle(3);
        adapter.addChannel(1, rect(10), false);
        EXPECT_EQ(target.layoutStyle(), 3);
    }
    EXPECT_EQ(target.calls.back(), "delete 10");
}

} // namespace
