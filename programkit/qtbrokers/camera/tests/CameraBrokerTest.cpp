// The Qt camera broker's frame path: only ARGB32/RGB32 offered, rows read with the frame's
// bytesPerLine, a deep copy emitted (so a queued receiver reads valid memory), the picture
// flipped and converted to I420 as libyuv does it, and the factory's bookkeeping.

#include "brokers/RVideoCaptureCallBack.h"
#include "programkit/qtbrokers/camera/RCameraFactoryQt.h"
#include "programkit/qtbrokers/camera/RCameraQt.h"
#include "programkit/qtbrokers/camera/RCaptureVideoFrame.h"

#include <QAbstractVideoBuffer>
#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSurfaceFormat>

#include <libyuv.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <vector>

using namespace Zq;

namespace {

// A frame buffer with padded rows, whose memory is overwritten when it is unmapped, so a
// reader that kept a pointer into it sees garbage.
class PaddedBuffer : public QAbstractVideoBuffer
{
public:
    // Picture bytes follow a pattern that changes by row, column and seed, and padding bytes are
    // 0xEE. A reader that steps by width * 4 instead of the stride therefore picks up wrong
    // values: with width 3 and stride 64, bytes 0 to 11 of a row are picture and 12 to 63 are
    // padding.
    PaddedBuffer(int width, int height, int stride, int seed)
        : QAbstractVideoBuffer(NoHandle)
        , m_stride(stride)
        , m_data(std::size_t(stride) * height)
    {
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < stride; ++c)
                m_data[std::size_t(r) * stride + c] =
                    c < width * 4 ? static_cast<unsigned char>(r * 31 + c * 7 + seed) : 0xEE;
    }
    MapMode mapMode() const override { return m_mode; }
    uchar *map(MapMode mode, int *numBytes, int *bytesPerLine) override
    {
        m_mode = mode;
        *numBytes = int(m_data.size());
        *bytesPerLine = m_stride;
        return m_data.data();
    }
    void unmap() override
    {
        m_mode = NotMapped;
        std::fill(m_data.begin(), m_data.end(), 0x5A);
    }
    // The picture rows without their padding. Call it before the frame is presented: unmap()
    // overwrites the data, and the QVideoFrame made from the buffer owns and deletes it.
    std::vector<unsigned char> rows(int width, int height) const
    {
        std::vector<unsigned char> packed;
        for (int r = 0; r < height; ++r)
            packed.insert(packed.end(), m_data.begin() + std::size_t(r) * m_stride,
                          m_data.begin() + std::size_t(r) * m_stride + width * 4);
        return packed;
    }

private:
    int m_stride;
    std::vector<unsigned char> m_data;
    MapMode m_mode = NotMapped;
};

// Records what a camera delivers. The three planes are copied into one vector in the order Y, U,
// V, so the checks don't depend on how long the plane pointers stay valid after the callback.
class Frames : public RVideoCaptureCallBack
{
public:
    void onVideoFrame(int w, int h, unsigned char *y, unsigned char *u, unsigned char *v,
                      bool) override
    {
        // Chroma planes are halved with rounding up, so an odd last column or row keeps its own
        // sample: 3x3 gives cw = ch = 2.
        const int cw = (w + 1) / 2, ch = (h + 1) / 2;
        std::vector<unsigned char> f(y, y + w * h);
        f.insert(f.end(), u, u + cw * ch);
        f.insert(f.end(), v, v + cw * ch);
        frames.push_back(f);
    }
    void onVideoData(int, int, void *, int, unsigned, int) override {}
    void onCameraError(int code) override { errors.push_back(code); }
    void onRegisterResult(int, const std::string &) override {}
    std::vector<std::vector<unsigned char>> frames;
    std::vector<int> errors;
};

// libyuv on the vertically flipped rows: what a frame must become.
std::vector<unsigned char> expectedI420(const std::vector<unsigned char> &argb, int w, int h)
{
    // Rows are appended from the last to the first, for h = 3 in the order 2, 1, 0, and tightly
    // packed, which is why the source stride passed below is w * 4.
    std::vector<unsigned char> flipped;
    for (int r = h - 1; r >= 0; --r)
        flipped.insert(flipped.end(), argb.begin() + std::size_t(r) * w * 4,
                       argb.begin() + std::size_t(r + 1) * w * 4);
    const int cw = (w + 1) / 2, ch = (h + 1) / 2;
    // One byte per pixel for Y, then U and V of cw * ch bytes each. The pointers passed to libyuv
    // are offsets into this single block, laid out as Frames stores it.
    std::vector<unsigned char> out(std::size_t(w) * h + 2 * std::size_t(cw) * ch);
    libyuv::ARGBToI420(flipped.data(), w * 4, out.data(), w, out.data() + w * h, cw,
                       out.data() + w * h + cw * ch, cw, w, h);
    return out;
}

// The handle type makes no difference to the formats offered. Starting succeeds even with a
// default format, while a default-constructed frame, which is invalid, is refused by present().
TEST(CameraBrokerSurface, OffersOnlyThe32BitFormats)
{
    RCaptureVideoFrame surface;
    const QList<QVideoFrame::PixelFormat> expected{QVideoFrame::Format_ARGB32,
                                                   QVideoFrame::Format_RGB32};
    EXPECT_EQ(surface.supportedPixelFormats(QAbstractVideoBuffer::NoHandle), expected);
    EXPECT_EQ(surface.supportedPixelFormats(QAbstractVideoBuffer::GLTextureHandle), expected);
    EXPECT_TRUE(surface.start(QVideoSurfaceFormat()));
    EXPECT_FALSE(surface.present(QVideoFrame()));
}

TEST(CameraBroker, FramesWithPaddedRowsAndOddSizesBecomeI420)
{
    RCameraQt camera("test-device");
    Frames frames;
    // The same receiver is registered twice on purpose: if both entries were kept, each frame
    // would arrive twice and the size check of 1 in the loop would fail.
    camera.addCallback(&frames);
    camera.addCallback(&frames); // once only
    camera.addCallback(nullptr);
    camera.removeCallback(reinterpret_cast<RVideoCaptureCallBack *>(&camera)); // never added
    struct Case
    {
        int w, h, stride;
        QVideoFrame::PixelFormat format;
    };
    // Strides cover rows with no padding (3 * 4 = 12), with more padding than picture (64 - 12 =
    // 52 bytes), and with a little (24 - 20 = 4 and 300 - 256 = 44). The widths 3 and 5 and the
    // height 3 exercise the rounding of the chroma planes.
    const Case cases[] = {{3, 3, 12, QVideoFrame::Format_ARGB32},
                          {3, 3, 64, QVideoFrame::Format_RGB32},
                          {5, 2, 24, QVideoFrame::Format_ARGB32},
                          {64, 36, 300, QVideoFrame::Format_ARGB32}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " stride " +
                     std::to_string(c.stride));
        // The expected pixels are taken from the buffer before present(), as mapping and unmapping
        // the frame destroys them. The buffer is not deleted here because the QVideoFrame takes it
        // over.
        auto *buffer = new PaddedBuffer(c.w, c.h, c.stride, c.w);
        const std::vector<unsigned char> argb = buffer->rows(c.w, c.h);
        frames.frames.clear();
        EXPECT_TRUE(camera.surface()->present(QVideoFrame(buffer, QSize(c.w, c.h), c.format)));
        ASSERT_EQ(frames.frames.size(), 1u);
        EXPECT_EQ(frames.frames[0], expectedI420(argb, c.w, c.h));
    }
    // The loop leaves the frame of the last case behind: 2304 + 2 * 576 = 3456 bytes.
    EXPECT_EQ(frames.frames[0].size(), std::size_t(64 * 36 + 2 * 32 * 18));
    // Locals are destroyed in reverse order, so frames goes before camera and has to be taken off
    // its list first.
    camera.removeCallback(&frames);
}

TEST(CameraBroker, ThreeByThreeGivesSeventeenBytesAndOtherFormatsAnEmptyFrameEvent)
{
    RCameraQt camera("test-device");
    Frames frames;
    camera.addCallback(&frames);
    auto *buffer = new PaddedBuffer(3, 3, 12, 1);
    camera.surface()->present(QVideoFrame(buffer, QSize(3, 3), QVideoFrame::Format_ARGB32));
    ASSERT_EQ(frames.frames.size(), 1u);
    // 9 bytes of Y plus 2 * 2 for each of U and V, so 9 + 4 + 4 = 17.
    EXPECT_EQ(frames.frames[0].size(), 17u);

    // An RGB888 image makes a 24-bit frame, which the surface doesn't offer. The receiver gets
    // error code 7 and no further picture, so the frame count stays at 1.
    QImage rgb24(4, 4, QImage::Format_RGB888);
    rgb24.fill(Qt::blue);
    camera.surface()->present(QVideoFrame(rgb24));
    EXPECT_EQ(frames.frames.size(), 1u);
    EXPECT_EQ(frames.errors, std::vector<int>{7});

    // NoError must not reach the receiver. Other QCamera errors arrive as their enum value plus
    // one.
    camera.displayCameraError(QCamera::NoError);
    camera.displayCameraError(QCamera::ServiceMissingError);
    EXPECT_EQ(frames.errors, (std::vector<int>{7, int(QCamera::ServiceMissingError) + 1}));
    camera.removeCallback(&frames);
}

TEST(CameraBroker, EmittedImageOutlivesTheMappedFrame)
{
    RCaptureVideoFrame surface;
    // A receiver on another thread: the image is read after present() has unmapped.
    QThread thread;
    QObject receiver;
    // The receiver has to live in the other thread, since a queued connection runs the lambda in
    // the thread of its context object.
    receiver.moveToThread(&thread);
    thread.start();
    QImage received;
    std::atomic<bool> got{false};
    QObject::connect(
        &surface, &RCaptureVideoFrame::frameAvailable, &receiver,
        [&](QImage image) {
            // The image is stored before the flag is set, so once the waiting thread sees got it
            // may rely on the image being complete.
            received = image;
            got = true;
        },
        Qt::QueuedConnection);
    auto *buffer = new PaddedBuffer(8, 4, 40, 3);
    const std::vector<unsigned char> argb = buffer->rows(8, 4);
    surface.present(QVideoFrame(buffer, QSize(8, 4), QVideoFrame::Format_ARGB32));
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.load(); }, 30000));
    // The thread is stopped and joined before received is read and before the locals that the
    // lambda refers to go away.
    thread.quit();
    thread.wait();
    ASSERT_EQ(received.size(), QSize(8, 4));
    // Compared row by row, 8 * 4 = 32 bytes each, because the image may have a stride of its own.
    // Row r matches source row r, so the emitted image is not yet flipped.
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(0, std::memcmp(received.constScanLine(r), argb.data() + r * 32, 32)) << r;
}

TEST(CameraFactory, CamerasAndTheSharedInformation)
{
    RCameraFactoryQt factory;
    EXPECT_STREQ(factory.getClassName(), "RCameraFactory");
    RCameraBroker *a = factory.createCamera("a", 0);
    RCameraBroker *b = factory.createCamera("b", 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(factory.cameraInfo(), factory.cameraInfo());
    EXPECT_TRUE(factory.destroyCameraInfo(factory.cameraInfo()));
    EXPECT_FALSE(factory.destroyCamera(nullptr));
    // This camera lives on the stack, so a factory that deleted it would break the test. The call
    // still returns true.
    RCameraQt foreign("c");
    EXPECT_TRUE(factory.destroyCamera(&foreign)) << "another factory's camera is left alone";
    // A QPointer becomes null when its object is destroyed, which lets the test observe the
    // deletion without touching the dead camera.
    QPointer<QObject> released = dynamic_cast<RCameraQt *>(a);
    EXPECT_TRUE(factory.destroyCamera(a));
    // No event loop runs here, so the deferred deletion has to be delivered by hand. Without this
    // line the camera would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(released.isNull());
    EXPECT_EQ(b->r_start(""), 0);
    EXPECT_EQ(b->r_stop(""), 0);
    EXPECT_EQ(b->r_stop(""), 0) << "a stop before a start does nothing";
}

} // namespace
