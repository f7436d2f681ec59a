// The engine over the real media library hands the decoder's own planes to
// a render channel with their keeper: the channel paints them with no copy,
// and a picture it still paints stays as it was decoded while the decoder
// goes on decoding (into planes the keeper has not given back).
#include "programs/player/RMediaPlayer.h"
#include "programs/player/RPlayerRenderCallback.h"
#include "programs/player/tests/FakeBackends.h"
#include "render/RI420VideoFrame.h"
#include "render/ROpenglChannel.h"
#include "testsupport/GtestWait.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

std::string makeMedia(const QTemporaryDir &dir, const std::string &options)
{
    const char *bin = std::getenv("QUENLOR_TEST_BIN");
    const std::string path = dir.path().toStdString() + "/kept.mp4";
    const std::string command =
        std::string(bin ? bin : ".") + "/mediagen " + path + " " + options + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return path;
}

// The window's part: every picture goes to the channel as the window hands
// it on. The first is also copied as it arrived, and its delivery waits
// until the painter has taken it over, so that the channel paints exactly
// that picture while the rest arrive.
class ChannelSink : public RPlayerRenderCallback
{
public:
    explicit ChannelSink(Zq::ROpenglChannel &channel)
        : m_channel(channel)
    {}

    int renderFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                    int width, int height) override
    {
        m_channel.renderFrame(y, u, v, width, height);
        arrived(y, u, v, width, height, false);
        return 0;
    }
    int renderKeptFrame(const unsigned char *y, const unsigned char *u, const unsigned char *v,
                        int width, int height, const std::shared_ptr<const void> &keep) override
    {
        m_channel.renderKeptFrame(y, u, v, width, height, keep);
        arrived(y, u, v, width, height, keep != nullptr);
        return 0;
    }

    void painterTookTheFirst()
    {
        std::lock_guard<std::mutex> lock(mutex);
        taken = true;
        changed.notify_all();
    }
    int count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return pictures;
    }

    std::mutex mutex;
    std::condition_variable changed;
    int pictures = 0;
    bool taken = false;
    // The first picture as it arrived.
    bool firstKept = false;
    int width = 0;
    int height = 0;
    const unsigned char *firstY = nullptr;
    std::vector<unsigned char> y, u, v;

private:
    void arrived(const unsigned char *py, const unsigned char *pu, const unsigned char *pv, int w,
                 int h, bool kept)
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (++pictures != 1)
            return;
        const std::size_t luma = std::size_t(w) * std::size_t(h);
        const std::size_t chroma = std::size_t((w + 1) / 2) * std::size_t((h + 1) / 2);
        firstKept = kept;
        width = w;
        height = h;
        firstY = py;
        y.assign(py, py + luma);
        u.assign(pu, pu + chroma);
        v.assign(pv, pv + chroma);
        changed.notify_all();
        changed.wait(lock, [this] { return taken; });
    }

    Zq::ROpenglChannel &m_channel;
};

TEST(IrvastaKeptPicture, APaintedPictureStaysAsDecodedWhileTheDecoderGoesOn)
{
    QTemporaryDir dir;
    const std::string file = makeMedia(dir, "--no-audio --seconds 2 --size 640x360");
    // As the window's channel, without its widget (nothing widened). Made
    // before the player, which ends its deliveries when it goes.
    Zq::ROpenglChannel channel(nullptr, 10010);
    ChannelSink sink(channel);
    auto state = std::make_shared<FakeState>();
    RMediaPlayerBackends backends = fakeBackends(state);
    backends.createDelvoss = nullptr; // the real media library
    RMediaPlayer player(nullptr, backends);
    player.setRenderCallback(&sink);
    player.setPlayUrl(QString::fromStdString(file));
    ASSERT_TRUE(player.play());

    QUENLOR_EXPECT_WAIT_UNTIL(sink.count() >= 1);
    Zq::RRenderFrame *painted = channel.frame();
    sink.painterTookTheFirst();
    ASSERT_GE(sink.count(), 1);
    EXPECT_TRUE(sink.firstKept) << "the media library's planes came without their keeper";
    ASSERT_EQ(painted->width(), 640u);
    ASSERT_EQ(painted->height(), 360u);
    EXPECT_EQ(painted->buffer(Zq::RRenderFrame::eYPlane), sink.firstY) << "copied, not kept";

    // Far more pictures than the decoder has planes in flight: without the
    // keeper one of them would have been decoded into the painted planes.
    QUENLOR_EXPECT_WAIT_UNTIL(sink.count() >= 30);
    const int cw = (sink.width + 1) / 2;
    const int ch = (sink.height + 1) / 2;
    // Compared row by row, the painted picture's strides as they are.
    int wrongRows = 0;
    const auto compare = [&](Zq::RRenderFrame::ePlaneType plane,
                             const std::vector<unsigned char> &was, int w, int rows) {
        const unsigned char *at = painted->buffer(plane);
        const int stride = painted->stride(plane);
        for (int row = 0; row < rows; ++row)
            if (std::memcmp(at + std::ptrdiff_t(row) * stride, was.data() + std::size_t(row) * w,
                            std::size_t(w)) != 0)
                ++wrongRows;
    };
    compare(Zq::RRenderFrame::eYPlane, sink.y, sink.width, sink.height);
    compare(Zq::RRenderFrame::eUPlane, sink.u, cw, ch);
    compare(Zq::RRenderFrame::eVPlane, sink.v, cw, ch);
    EXPECT_EQ(wrongRows, 0) << "the painted picture changed under the painter";

    // The next paint takes over a newer picture.
    EXPECT_NE(channel.frame()->buffer(Zq::RRenderFrame::eYPlane), sink.firstY);
    player.setRenderCallback(nullptr);
    player.stop();
}

// A picture the channel still paints from the decoder's planes when the
// playback is sought and then closed: the planes outlive the decoder that
// made them (read whole after the player is gone, as the window's next
// paint would), and go back only with the channel.
TEST(IrvastaKeptPicture, APaintedPictureOutlivesSeekAndClose)
{
    QTemporaryDir dir;
    const std::string file = makeMedia(dir, "--no-audio --seconds 2 --size 640x360");
    Zq::ROpenglChannel channel(nullptr, 10010);
    ChannelSink sink(channel);
    sink.painterTookTheFirst(); // nothing waits for the painter here
    auto state = std::make_shared<FakeState>();
    RMediaPlayerBackends backends = fakeBackends(state);
    backends.createDelvoss = nullptr; // the real media library
    auto player = std::make_unique<RMediaPlayer>(nullptr, backends);
    player->setRenderCallback(&sink);
    player->setPlayUrl(QString::fromStdString(file));
    ASSERT_TRUE(player->play());
    QUENLOR_EXPECT_WAIT_UNTIL(sink.count() >= 3);
    player->setCurrentPosition(50);
    const int beforeSeek = sink.count();
    QUENLOR_EXPECT_WAIT_UNTIL(sink.count() >= beforeSeek + 3);

    Zq::RRenderFrame *painted = channel.frame();
    Zq::RI420VideoFrame &store = painted->i420Frame();
    ASSERT_TRUE(store.IsAdopted()) << "the painted picture is not the decoder's own";
    const int w = store.width();
    const int h = store.height();
    const int cw = Zq::RI420VideoFrame::chromaSize(w);
    const int ch = Zq::RI420VideoFrame::chromaSize(h);
    const auto rows = [&](Zq::RI420VideoFrame::PlaneType plane, int rowBytes, int count) {
        std::vector<unsigned char> out;
        for (int row = 0; row < count; ++row) {
            const unsigned char *at =
                store.buffer(plane) + std::ptrdiff_t(row) * store.stride(plane);
            out.insert(out.end(), at, at + rowBytes);
        }
        return out;
    };
    const std::vector<unsigned char> y = rows(Zq::RI420VideoFrame::kYPlane, w, h);
    const std::vector<unsigned char> u = rows(Zq::RI420VideoFrame::kUPlane, cw, ch);
    const std::vector<unsigned char> v = rows(Zq::RI420VideoFrame::kVPlane, cw, ch);

    player->setRenderCallback(nullptr);
    player->stop();
    player.reset(); // the media library and its decoder go
    EXPECT_EQ(painted->width(), unsigned(w));
    EXPECT_TRUE(rows(Zq::RI420VideoFrame::kYPlane, w, h) == y) << "luma changed after close";
    EXPECT_TRUE(rows(Zq::RI420VideoFrame::kUPlane, cw, ch) == u) << "chroma changed after close";
    EXPECT_TRUE(rows(Zq::RI420VideoFrame::kVPlane, cw, ch) == v) << "chroma changed after close";
}

} // namespace
