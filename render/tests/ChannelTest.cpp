#include "render/RI420VideoFrame.h"
#include "render/ROpenglBaseRenderWidget.h"
#include "render/ROpenglChannel.h"
#include "render/tests/TestPlanes.h"

#include <QElapsedTimer>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace {

using Zq::ROpenglBaseRenderWidget;
using Zq::ROpenglChannel;
using Zq::RRenderFrame;

// A widget that records what its channels ask of it.
class RecordingWidget : public ROpenglBaseRenderWidget
{
public:
    eRenderFlag renderFlag() const override { return flag; }
    void updateRender(ROpenglChannel *, const unsigned char *, const unsigned char *,
                      const unsigned char *, int width, int height) override
    {
        ++directUploads;
        lastDirect = std::to_string(width) + "x" + std::to_string(height);
    }
    void updateRender() override { ++frameUpdates; }
    void slot_update(ROpenglChannel *) override { ++repaintRequests; }

    eRenderFlag flag = eRenderScale;
    int directUploads = 0, frameUpdates = 0, repaintRequests = 0;
    std::string lastDirect;
};

int g_warnings = 0;
void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg && text == "renderFrame createFrame fatal")
        ++g_warnings;
}

struct Channel : ::testing::Test
{
    Channel()
        : channel(&widget, 7)
    {
        previous = qInstallMessageHandler(countWarnings);
        g_warnings = 0;
    }
    ~Channel() override { qInstallMessageHandler(previous); }

    std::string frameSize()
    {
        RRenderFrame *f = channel.frame();
        return std::to_string(f->width()) + "x" + std::to_string(f->height());
    }

    RecordingWidget widget;
    ROpenglChannel channel;
    QtMessageHandler previous = nullptr;
};

TEST(ChannelWidening, Rule)
{
    struct Case
    {
        int w, h, aw, ah;
    } cases[] = {{1280, 720, 1280, 720}, {642, 360, 656, 368},     {176, 144, 176, 144},
                 {641, 360, 656, 368},   {1918, 1080, 1920, 1082}, {1, 1, 16, 17}};
    for (const Case &c : cases) {
        int aw = 0, ah = 0;
        ASSERT_TRUE(ROpenglChannel::widenedSize(c.w, c.h, &aw, &ah));
        EXPECT_EQ(aw, c.aw) << c.w << "x" << c.h;
        EXPECT_EQ(ah, c.ah) << c.w << "x" << c.h;
    }
    int aw, ah;
    EXPECT_FALSE(ROpenglChannel::widenedSize(0, 10, &aw, &ah));
    EXPECT_FALSE(ROpenglChannel::widenedSize(-2, 2, &aw, &ah));
    EXPECT_FALSE(ROpenglChannel::widenedSize(16, 0, &aw, &ah));
}

// Every size through every hand-over, from exactly-sized source planes.
TEST_F(Channel, PlaneSizeTable)
{
    struct Case
    {
        int w, h;
        const char *scaled; // flag 0 and the frame deliveries
        const char *copied; // flag 2: as it is
        bool usable;
    } cases[] = {
        {1280, 720, "1280x720", "1280x720", true},
        {642, 360, "656x368", "642x360", true},
        {176, 144, "176x144", "176x144", true},
        {641, 360, "656x368", "641x360", true},
        {640, 361, "640x361", "640x361", true},
        {3, 3, "16x17", "3x3", true},
        {16, 0, "0x0", "0x0", false},
        {0, 0, "0x0", "0x0", false},
        {-2, 2, "0x0", "0x0", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        TestPlanes p(c.w, c.h, 200, 60, 190);
        const std::string none = "0x0";

        // Flag 0: widened copy, repaint requested (every frame is painted).
        {
            RecordingWidget w;
            ROpenglChannel ch(&w, 1);
            g_warnings = 0;
            EXPECT_EQ(ch.renderFrame(p.y.data(), p.u.data(), p.v.data(), c.w, c.h), 0);
            EXPECT_EQ(std::to_string(ch.frame()->width()) + "x" +
                          std::to_string(ch.frame()->height()),
                      c.scaled);
            EXPECT_EQ(g_warnings, c.usable ? 0 : 1);
            EXPECT_EQ(w.repaintRequests, 1);
            EXPECT_EQ(ch.width(), c.usable ? c.w : 0);
            EXPECT_TRUE(ch.hasNewFrame());
            if (c.usable) {
                RRenderFrame *f = ch.frame();
                EXPECT_EQ(f->buffer(RRenderFrame::eYPlane)[0], 200);
                const int last = f->stride(RRenderFrame::eVPlane) * ((f->height() + 1) / 2 - 1);
                EXPECT_EQ(f->buffer(RRenderFrame::eVPlane)[last], 190);
            }
        }
        // Flag 2: copied as it is (odd sizes included), repaint requested.
        {
            RecordingWidget w;
            w.flag = ROpenglBaseRenderWidget::eRenderCopy;
            ROpenglChannel ch(&w, 1);
            ch.renderFrame(p.y.data(), p.u.data(), p.v.data(), c.w, c.h);
            EXPECT_EQ(std::to_string(ch.frame()->width()) + "x" +
                          std::to_string(ch.frame()->height()),
                      c.copied);
            EXPECT_EQ(w.repaintRequests, 1);
        }
        // By reference and by pointer: copied (widened), sized, repainted.
        {
            RRenderFrame source;
            const bool made =
                source.CreatePackedFrame(p.y.data(), p.u.data(), p.v.data(), c.w, c.h) == 0;
            EXPECT_EQ(made, c.usable);
            RecordingWidget w;
            ROpenglChannel byRef(&w, 1), byPtr(&w, 2);
            byRef.renderFrame(source);
            byPtr.renderFrame(&source);
            EXPECT_EQ(std::to_string(byRef.frame()->width()) + "x" +
                          std::to_string(byRef.frame()->height()),
                      c.scaled);
            EXPECT_EQ(std::to_string(byPtr.frame()->width()) + "x" +
                          std::to_string(byPtr.frame()->height()),
                      c.scaled);
            EXPECT_EQ(byRef.width(), c.usable ? c.w : 0);
            EXPECT_EQ(byPtr.height(), c.usable ? c.h : 0);
            // One per delivered picture, and the pointer form's own.
            EXPECT_EQ(w.repaintRequests, c.usable ? 3 : 1);
        }
    }
}

TEST_F(Channel, DirectHandOverLeavesTheFrameToTheWidget)
{
    widget.flag = ROpenglBaseRenderWidget::eRenderDirect;
    TestPlanes p(642, 360);
    channel.renderFrame(p.y.data(), p.u.data(), p.v.data(), 642, 360);
    channel.renderFrame(p.y.data(), p.u.data(), p.v.data(), 642, 360);
    EXPECT_EQ(widget.directUploads, 2);
    EXPECT_EQ(widget.lastDirect, "642x360");
    EXPECT_EQ(widget.repaintRequests, 2);
    EXPECT_EQ(frameSize(), "0x0");
    EXPECT_EQ(channel.width(), 642);
}

TEST_F(Channel, NullPointerOnlyAsksForARepaint)
{
    TestPlanes p(320, 180, 90);
    channel.renderFrame(p.y.data(), p.u.data(), p.v.data(), 320, 180);
    channel.clearNewFrame();
    const int before = widget.repaintRequests;
    channel.renderFrame(static_cast<RRenderFrame *>(nullptr));
    EXPECT_EQ(widget.repaintRequests, before + 1);
    EXPECT_FALSE(channel.hasNewFrame());
    EXPECT_EQ(frameSize(), "320x180");
}

TEST_F(Channel, NewestPictureWins)
{
    TestPlanes a(1280, 720, 50), b(320, 180, 150);
    channel.renderFrame(a.y.data(), a.u.data(), a.v.data(), 1280, 720);
    channel.renderFrame(b.y.data(), b.u.data(), b.v.data(), 320, 180);
    EXPECT_EQ(frameSize(), "320x180");
    EXPECT_EQ(channel.frame()->buffer(RRenderFrame::eYPlane)[0], 150);
    EXPECT_EQ(channel.width(), 320);
}

// The painter reads its picture with no lock held: a producer's delivery
// must never write into it, only into a buffer of its own that the painter
// takes over at its next paint.
TEST_F(Channel, DeliveriesNeverWriteThePaintersPicture)
{
    TestPlanes first(320, 180, 60), second(320, 180, 170), third(640, 360, 220);
    channel.renderFrame(first.y.data(), first.u.data(), first.v.data(), 320, 180);
    RRenderFrame *painted = channel.frame();
    EXPECT_TRUE(channel.needsUpload());
    channel.markUploaded();
    std::thread producer([&] {
        channel.renderFrame(second.y.data(), second.u.data(), second.v.data(), 320, 180);
        channel.renderFrame(third.y.data(), third.u.data(), third.v.data(), 640, 360);
    });
    producer.join();
    // Still the first picture where the painter holds it...
    EXPECT_EQ(painted->buffer(RRenderFrame::eYPlane)[0], 60);
    EXPECT_EQ(painted->width(), 320u);
    // ...until it takes the newest (the one in between is dropped).
    EXPECT_EQ(channel.frame(), painted);
    EXPECT_TRUE(channel.needsUpload());
    EXPECT_EQ(painted->buffer(RRenderFrame::eYPlane)[0], 220);
    EXPECT_EQ(channel.frameWidth(), 640);
    channel.markUploaded();
    EXPECT_FALSE(channel.needsUpload()) << "no new picture, nothing to upload";
    EXPECT_EQ(channel.uploadCount(), 2);
}

// A paint takes its picture over once and then reads its size, its upload
// state and its planes: a smaller picture delivered in between must not
// change any of them under it (the upload would read the old size from the
// new, smaller planes).
TEST_F(Channel, APictureDeliveredDuringAPaintWaitsForTheNextOne)
{
    TestPlanes large(640, 360, 90), small(320, 180, 200);
    channel.renderFrame(large.y.data(), large.u.data(), large.v.data(), 640, 360);
    RRenderFrame *painted = channel.frame();
    channel.markUploaded();
    std::thread producer(
        [&] { channel.renderFrame(small.y.data(), small.u.data(), small.v.data(), 320, 180); });
    producer.join();
    EXPECT_EQ(channel.frameWidth(), 640);
    EXPECT_EQ(channel.frameHeight(), 360);
    EXPECT_FALSE(channel.needsUpload());
    EXPECT_EQ(painted->width(), 640u);
    EXPECT_EQ(painted->buffer(RRenderFrame::eYPlane)[0], 90);
    // The next paint takes it.
    EXPECT_EQ(channel.frame(), painted);
    EXPECT_EQ(channel.frameWidth(), 320);
    EXPECT_TRUE(channel.needsUpload());
    EXPECT_EQ(painted->buffer(RRenderFrame::eYPlane)[0], 200);
}

TEST_F(Channel, RectanglesAndTimer)
{
    RRenderRect r(3, RRectF(0.5, 0, 0.5, 0.5), RRect(640, 0, 640, 360));
    channel.init(r);
    EXPECT_EQ(channel.renderRect().id, 3);
    EXPECT_EQ(channel.pixelRect(), QRect(640, 0, 640, 360));
    EXPECT_TRUE(channel.isFullRect());
    channel.setFullRect(false);
    EXPECT_FALSE(channel.isFullRect());
    QElapsedTimer around;
    around.start();
    channel.resetElapsed();
    EXPECT_LE(channel.elapsed(), around.elapsed() + 1) << "the reset starts the count again";
}

TEST_F(Channel, WithoutWidgetNoTexturesAndFlagZero)
{
    ROpenglChannel lone(nullptr, 9);
    EXPECT_FALSE(lone.ensureTextures());
    EXPECT_EQ(lone.textures()[0].texture, nullptr);
    TestPlanes p(642, 360);
    lone.renderFrame(p.y.data(), p.u.data(), p.v.data(), 642, 360);
    EXPECT_EQ(lone.frame()->width(), 656u);
}

TEST_F(Channel, RetiredChannelDropsDeliveriesUntilRevived)
{
    TestPlanes p(320, 180, 90);
    channel.renderFrame(p.y.data(), p.u.data(), p.v.data(), 320, 180);
    channel.retire();
    EXPECT_TRUE(channel.isRetired());
    EXPECT_EQ(frameSize(), "0x0"); // the picture's memory is given back
    EXPECT_EQ(channel.renderFrame(p.y.data(), p.u.data(), p.v.data(), 320, 180), 0);
    EXPECT_EQ(frameSize(), "0x0");
    EXPECT_EQ(channel.width(), 0);
    channel.revive(&widget);
    channel.renderFrame(p.y.data(), p.u.data(), p.v.data(), 320, 180);
    EXPECT_EQ(frameSize(), "320x180");
}

// A picture whose planes come with a keeper: shown from those planes, the
// keeper held while the channel may still paint them, where the picture is
// not widened and the channel keeps it itself; otherwise copied as before
// and nothing held past the call.
TEST_F(Channel, KeptPicturesAreShownFromTheirPlanesWhereNotWidened)
{
    struct Case
    {
        ROpenglBaseRenderWidget::eRenderFlag flag;
        int w, h;
        bool keeper;
        const char *shown;
        bool adopted;
    } cases[] = {
        {ROpenglBaseRenderWidget::eRenderScale, 320, 180, true, "320x180", true},
        {ROpenglBaseRenderWidget::eRenderScale, 642, 360, true, "656x368", false},
        {ROpenglBaseRenderWidget::eRenderCopy, 642, 360, true, "642x360", true},
        {ROpenglBaseRenderWidget::eRenderDirect, 320, 180, true, "0x0", false},
        {ROpenglBaseRenderWidget::eRenderScale, 320, 180, false, "320x180", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.flag) + " " + std::to_string(c.w) + "x" +
                     std::to_string(c.h) + (c.keeper ? " kept" : " no keeper"));
        RecordingWidget w;
        w.flag = c.flag;
        ROpenglChannel ch(&w, 1);
        auto planes = std::make_shared<TestPlanes>(c.w, c.h, 200, 60, 190);
        std::weak_ptr<TestPlanes> alive = planes;
        const unsigned char *y = planes->y.data();
        std::shared_ptr<const void> keeper = c.keeper ? planes : nullptr;
        EXPECT_EQ(ch.renderKeptFrame(y, planes->u.data(), planes->v.data(), c.w, c.h, keeper), 0);
        keeper.reset();
        planes.reset();
        EXPECT_EQ(alive.expired(), !c.adopted);
        RRenderFrame *f = ch.frame();
        EXPECT_EQ(std::to_string(f->width()) + "x" + std::to_string(f->height()), c.shown);
        EXPECT_EQ(ch.width(), c.w);
        EXPECT_EQ(w.repaintRequests, 1);
        EXPECT_EQ(w.directUploads, c.flag == ROpenglBaseRenderWidget::eRenderDirect ? 1 : 0);
        if (f->width() > 0) {
            EXPECT_EQ(f->buffer(RRenderFrame::eYPlane) == y, c.adopted);
            EXPECT_EQ(f->buffer(RRenderFrame::eYPlane)[0], 200);
            const int last = f->stride(RRenderFrame::eVPlane) * ((f->height() + 1) / 2 - 1);
            EXPECT_EQ(f->buffer(RRenderFrame::eVPlane)[last], 190);
        }
    }
}

// The keepers a channel holds: the painted picture's and the one waiting
// for the painter; a waiting picture that a newer one replaces, the painted
// one once another is taken over, and all on retirement go back at once.
TEST_F(Channel, KeptPlanesGoBackOnceNoPaintCanReadThem)
{
    struct Kept
    {
        explicit Kept(std::uint8_t value)
            : planes(std::make_shared<TestPlanes>(320, 180, value))
            , alive(planes)
        {}
        void deliver(ROpenglChannel &ch)
        {
            std::shared_ptr<const void> keeper = std::move(planes);
            const auto *p = static_cast<const TestPlanes *>(keeper.get());
            ch.renderKeptFrame(p->y.data(), p->u.data(), p->v.data(), 320, 180, keeper);
        }
        bool held() const { return !alive.expired(); }
        std::shared_ptr<TestPlanes> planes;
        std::weak_ptr<TestPlanes> alive;
    };
    Kept a(10), b(20), c(30);
    a.deliver(channel);
    EXPECT_EQ(channel.frame()->buffer(RRenderFrame::eYPlane)[0], 10);
    b.deliver(channel);
    EXPECT_TRUE(a.held()) << "painted";
    EXPECT_TRUE(b.held()) << "waiting for the painter";
    c.deliver(channel);
    EXPECT_TRUE(a.held());
    EXPECT_FALSE(b.held()) << "replaced before it was painted";
    EXPECT_TRUE(c.held());
    EXPECT_EQ(channel.frame()->buffer(RRenderFrame::eYPlane)[0], 30);
    EXPECT_FALSE(a.held()) << "no longer painted";
    EXPECT_TRUE(c.held());
    // A copied picture after a kept one: the kept one stays painted until
    // the copy is taken over.
    TestPlanes own(320, 180, 40);
    channel.renderFrame(own.y.data(), own.u.data(), own.v.data(), 320, 180);
    EXPECT_TRUE(c.held());
    EXPECT_EQ(channel.frame()->buffer(RRenderFrame::eYPlane)[0], 40);
    EXPECT_FALSE(c.held());
    Kept d(50);
    d.deliver(channel);
    channel.retire();
    EXPECT_FALSE(d.held()) << "retired";
    EXPECT_EQ(frameSize(), "0x0");
}

// Kept pictures from a decoder's thread while the painter takes them over
// and reads them, of sizes that change mid-stream (some shown from their
// planes, some widened into copies, odd ones among them), then the channel
// retired while the decoder still delivers. A keeper gone too early wipes
// its planes, so the painter sees a wrong sample even where no sanitizer
// runs; once the decoder is done and the channel retired, every keeper has
// gone back.
TEST(ChannelKeptStream, PaintedPlanesOutliveEveryDeliveryAndRetirement)
{
    struct Planes
    {
        Planes(int w, int h, std::uint8_t value, std::atomic<int> *gone)
            : planes(w, h, value, std::uint8_t(value + 1), std::uint8_t(value + 2))
            , released(gone)
        {}
        ~Planes()
        {
            std::fill(planes.y.begin(), planes.y.end(), 0);
            std::fill(planes.u.begin(), planes.u.end(), 0);
            std::fill(planes.v.begin(), planes.v.end(), 0);
            released->fetch_add(1);
        }
        TestPlanes planes;
        std::atomic<int> *released;
    };
    static const int kSizes[][2] = {{320, 180}, {642, 360}, {33, 17}, {640, 361}, {64, 2}};
    ROpenglChannel channel(nullptr, 11);
    std::atomic<int> made{0}, released{0}, delivered{0};
    std::atomic<bool> stop{false};
    const auto deliver = [&](int n) {
        const int *size = kSizes[n % 5];
        auto kept =
            std::make_shared<Planes>(size[0], size[1], std::uint8_t(20 + n % 200), &released);
        made.fetch_add(1);
        const TestPlanes &p = kept->planes;
        channel.renderKeptFrame(p.y.data(), p.u.data(), p.v.data(), size[0], size[1],
                                std::shared_ptr<const void>(kept));
        delivered.fetch_add(1);
    };
    // Every sample of the painted picture is the value its luma starts with
    // (chroma one and two more): a wiped or half-replaced plane is not.
    int paints = 0;
    std::string wrong;
    const auto paint = [&] {
        RRenderFrame *f = channel.frame();
        const Zq::RI420VideoFrame &s = f->i420Frame();
        if (s.IsZeroSize())
            return;
        ++paints;
        const std::uint8_t first = s.buffer(Zq::RI420VideoFrame::kYPlane)[0];
        const int cw = Zq::RI420VideoFrame::chromaSize(s.width());
        const int ch = Zq::RI420VideoFrame::chromaSize(s.height());
        const struct
        {
            Zq::RI420VideoFrame::PlaneType plane;
            int w, h, add;
        } planes[] = {{Zq::RI420VideoFrame::kYPlane, s.width(), s.height(), 0},
                      {Zq::RI420VideoFrame::kUPlane, cw, ch, 1},
                      {Zq::RI420VideoFrame::kVPlane, cw, ch, 2}};
        for (const auto &pl : planes)
            for (int row = 0; row < pl.h && wrong.empty(); ++row)
                for (int x = 0; x < pl.w; ++x)
                    if (s.buffer(pl.plane)[std::ptrdiff_t(row) * s.stride(pl.plane) + x] !=
                        std::uint8_t(first + pl.add)) {
                        wrong = std::to_string(s.width()) + "x" + std::to_string(s.height()) +
                                " plane " + std::to_string(pl.plane) + " row " +
                                std::to_string(row);
                        break;
                    }
    };

    const int kPictures = 400;
    std::thread decoder([&] {
        for (int n = 0; n < kPictures; ++n)
            deliver(n);
    });
    // The painter keeps painting until the decoder is done, then paints the
    // last picture once more.
    while (delivered.load() < kPictures && wrong.empty())
        paint();
    decoder.join();
    paint();
    EXPECT_EQ(wrong, "") << "a painted picture changed under the painter";
    EXPECT_GT(paints, 0);
    EXPECT_LE(made.load() - released.load(), 2) << "only the painted and the waiting are held";

    // Retired while the decoder still delivers: nothing is held afterwards.
    std::thread late([&] {
        for (int n = 0; !stop.load() || n < kPictures + 50; ++n)
            deliver(kPictures + n);
    });
    while (delivered.load() < kPictures + 20)
        paint();
    channel.retire();
    stop.store(true);
    late.join();
    EXPECT_EQ(wrong, "");
    EXPECT_EQ(released.load(), made.load()) << "a keeper outlived the retired channel";
    EXPECT_TRUE(channel.frame()->i420Frame().IsZeroSize());
}

} // namespace
