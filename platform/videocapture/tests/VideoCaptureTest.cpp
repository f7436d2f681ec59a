// The video-capture stand-in: every offered format to I420 against libyuv called directly
// (padded strides and odd sizes included) and against the pattern it came from, malformed
// frames refused, the synthetic source's delivery and the device list with and without
// devices.

#include "platform/videocapture/RSyntheticVideoSource.h"
#include "platform/videocapture/RV4l2Capture.h"
#include "platform/videocapture/RVideoDeviceList.h"
#include "platform/videocapture/RVideoFrameConverter.h"

#include <libyuv.h>
#include <turbojpeg.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace Zq::Video;

namespace {

struct Size
{
    int w, h;
};
// The small and odd sizes reach the rounding of the chroma planes, down to a single pixel; the
// larger ones give the converters long rows.
const Size kSizes[] = {{1, 1}, {2, 2}, {3, 2}, {5, 3}, {33, 17}, {64, 48}, {640, 480}};

// A copy of a packed picture with `pad` bytes after every row of every plane.
std::vector<std::uint8_t> padded(RVideoFormat format, const std::vector<std::uint8_t> &packed,
                                 int w, int h, int pad, int &stride)
{
    // For I420 of 5x3 with 7 bytes of padding the stride becomes 12, for NV12 it becomes 6 + 7 =
    // 13, since its packed rows already have the even length of the UV row.
    const int s0 = packedStride(format, w);
    stride = s0 + pad;
    // The filler stays visible in the padding, so a converter that took padding for pixels would
    // not give back the pattern.
    std::vector<std::uint8_t> out(RVideoFrameConverter::requiredSize(format, w, h, stride), 0xAB);
    // Copies one plane row by row. The offsets from and to are where the plane starts in the
    // packed and in the padded picture.
    auto copyRows = [&](std::size_t from, std::size_t to, int rowBytes, int rows, int srcStride,
                        int dstStride) {
        for (int r = 0; r < rows; ++r)
            std::copy_n(packed.data() + from + std::size_t(r) * srcStride, rowBytes,
                        out.data() + to + std::size_t(r) * dstStride);
    };
    copyRows(0, 0, s0, h, s0, stride);
    const int ch = (h + 1) / 2, cw = (w + 1) / 2;
    if (format == RVideoFormat::I420) {
        // The chroma stride follows from the padded luma stride, as requiredSize counts it. For
        // 5x3 with stride 12 it is 6, so U starts at 36, V at 36 + 6 * 2 = 48, and the picture
        // ends at 60.
        const int cs = (stride + 1) / 2;
        copyRows(std::size_t(w) * h, std::size_t(stride) * h, cw, ch, cw, cs);
        copyRows(std::size_t(w) * h + std::size_t(cw) * ch,
                 std::size_t(stride) * h + std::size_t(cs) * ch, cw, ch, cw, cs);
    } else if (format == RVideoFormat::NV12) {
        // The UV plane keeps the full stride of the Y plane, and 2 * cw bytes of each row are
        // picture.
        copyRows(std::size_t(s0) * h, std::size_t(stride) * h, 2 * cw, ch, s0, stride);
    }
    return out;
}

// libyuv called directly on the same frame: the reference.
std::vector<std::uint8_t> reference(RVideoFormat format, const std::uint8_t *d, int s, int w, int h)
{
    // The result is packed with chroma rounded up, the same layout the converter's vector overload
    // produces, so the two can be compared byte for byte.
    const int cw = (w + 1) / 2, ch = (h + 1) / 2;
    std::vector<std::uint8_t> out(std::size_t(w) * h + 2 * std::size_t(cw) * ch);
    std::uint8_t *y = out.data(), *u = y + std::size_t(w) * h, *v = u + std::size_t(cw) * ch;
    switch (format) {
    case RVideoFormat::I420: {
        const int cs = (s + 1) / 2;
        libyuv::I420Copy(d, s, d + std::size_t(s) * h, cs,
                         d + std::size_t(s) * h + std::size_t(cs) * ch, cs, y, w, u, cw, v, cw, w,
                         h);
        break;
    }
    case RVideoFormat::NV12:
        libyuv::NV12ToI420(d, s, d + std::size_t(s) * h, s, y, w, u, cw, v, cw, w, h);
        break;
    case RVideoFormat::YUY2:
        libyuv::YUY2ToI420(d, s, y, w, u, cw, v, cw, w, h);
        break;
    case RVideoFormat::ARGB:
        libyuv::ARGBToI420(d, s, y, w, u, cw, v, cw, w, h);
        break;
    case RVideoFormat::RGB24:
        libyuv::RGB24ToI420(d, s, y, w, u, cw, v, cw, w, h);
        break;
    // A JPEG has no reference here and would give zeros; its test decodes with TurboJPEG instead.
    case RVideoFormat::MJPG:
        break;
    }
    return out;
}

// Tries 5 formats, 7 sizes and 3 paddings, 105 frames, on one converter. Two comparisons back each
// other up: libyuv on the same padded frame catches a wrong call, and the pattern catches a
// mistake in the layout that converter and reference might share.
TEST(VideoFrameConverter, EveryRawFormatMatchesLibyuvAndThePattern)
{
    struct Format
    {
        RVideoFormat format;
        bool exact; // gives back the I420 pattern the frame was made from
    };
    const Format formats[] = {{RVideoFormat::I420, true},
                              {RVideoFormat::NV12, true},
                              {RVideoFormat::YUY2, true},
                              {RVideoFormat::ARGB, false},
                              {RVideoFormat::RGB24, false}};
    RVideoFrameConverter converter;
    for (const Format &f : formats) {
        for (const Size &size : kSizes) {
            // The padding of 7 gives odd strides for even widths: I420 of width 2 gets stride 9
            // and chroma rows of (9 + 1) / 2 = 5 bytes.
            for (int pad : {0, 7, 64}) {
                SCOPED_TRACE(std::string(formatName(f.format)) + " " + std::to_string(size.w) +
                             "x" + std::to_string(size.h) + " pad " + std::to_string(pad));
                // Frame index 5 has to match the index in the patternI420 call below, as the
                // picture depends on it.
                const std::vector<std::uint8_t> packed =
                    RSyntheticVideoSource::pattern(f.format, size.w, size.h, 5);
                int stride = 0;
                const std::vector<std::uint8_t> data =
                    padded(f.format, packed, size.w, size.h, pad, stride);
                RVideoFrameView view{f.format, size.w, size.h, data.data(), data.size(), stride, 0};
                std::vector<std::uint8_t> out;
                ASSERT_TRUE(converter.toI420(view, out));
                EXPECT_EQ(out, reference(f.format, data.data(), stride, size.w, size.h));
                // The YUV formats carry the pattern unchanged (RGB ones clip its colours).
                if (f.exact) {
                    EXPECT_EQ(out, RSyntheticVideoSource::patternI420(size.w, size.h, 5));
                }
            }
        }
    }
}

// Checks absolute values, which a comparison with libyuv can't do: a mix-up of the blue and red
// bytes would give red the levels of blue. The picture is one flat colour, so any sample of a
// plane stands for the whole plane.
TEST(VideoFrameConverter, RgbColoursGiveTheirVideoLevels)
{
    struct Case
    {
        std::uint8_t b, g, r;
        int y, u, v;
    };
    // Given as blue, green, red, then the expected Y, U, V. Black and white land on 16 and 235,
    // the ends of the video range, with neutral chroma; the third row is pure red and the fourth
    // pure blue.
    const Case cases[] = {{0, 0, 0, 16, 128, 128},
                          {255, 255, 255, 235, 128, 128},
                          {0, 0, 255, 82, 90, 240},
                          {255, 0, 0, 41, 240, 110}};
    RVideoFrameConverter converter;
    for (const Case &c : cases) {
        std::vector<std::uint8_t> argb, rgb;
        // Nine pixels make a 3x3 picture, whose rows are 12 bytes long in ARGB and 9 in RGB24.
        for (int i = 0; i < 9; ++i) {
            argb.insert(argb.end(), {c.b, c.g, c.r, 255});
            rgb.insert(rgb.end(), {c.b, c.g, c.r});
        }
        for (auto [format, data] :
             {std::pair{RVideoFormat::ARGB, &argb}, std::pair{RVideoFormat::RGB24, &rgb}}) {
            RVideoFrameView view{format, 3, 3, data->data(), data->size(), packedStride(format, 3),
                                 0};
            std::vector<std::uint8_t> out;
            ASSERT_TRUE(converter.toI420(view, out));
            // Of the 3x3 picture's 17 bytes, 0 to 8 are Y, 9 to 12 are U and 13 to 16 are V. So
            // these are the middle pixel and the first sample of each chroma plane.
            EXPECT_NEAR(out[4], c.y, 2) << formatName(format);
            EXPECT_NEAR(out[9], c.u, 2) << formatName(format);
            EXPECT_NEAR(out[13], c.v, 2) << formatName(format);
        }
    }
}

TEST(VideoFrameConverter, MjpgMatchesTurboJpegAndThePattern)
{
    RVideoFrameConverter converter;
    // A second decoder, independent of the one inside the converter, makes the reference.
    tjhandle decoder = tjInitDecompress();
    for (const Size &size : kSizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        const std::vector<std::uint8_t> jpeg =
            RSyntheticVideoSource::pattern(RVideoFormat::MJPG, size.w, size.h, 3);
        ASSERT_FALSE(jpeg.empty());
        // The stride is 0 because a compressed picture has no rows; the converter doesn't look at
        // it for MJPG.
        RVideoFrameView view{RVideoFormat::MJPG, size.w, size.h, jpeg.data(), jpeg.size(), 0, 0};
        std::vector<std::uint8_t> out;
        ASSERT_TRUE(converter.toI420(view, out));
        const int cw = (size.w + 1) / 2, ch = (size.h + 1) / 2;
        std::vector<std::uint8_t> ref(out.size());
        // Lays the planes out as the converter does for a 4:2:0 JPEG, so equal decoding gives
        // equal bytes.
        unsigned char *planes[3] = {ref.data(), ref.data() + size.w * size.h,
                                    ref.data() + size.w * size.h + cw * ch};
        int strides[3] = {size.w, cw, cw};
        ASSERT_EQ(tjDecompressToYUVPlanes(decoder, jpeg.data(), jpeg.size(), planes, size.w,
                                          strides, size.h, 0),
                  0);
        EXPECT_EQ(out, ref);
        // The average is checked for 64x48 and 640x480 alone; the smaller sizes are held to the
        // TurboJPEG result.
        if (size.w >= 64) {
            // Lossy, but close to the picture it was made from on average.
            const std::vector<std::uint8_t> original =
                RSyntheticVideoSource::patternI420(size.w, size.h, 3);
            double sum = 0;
            // Runs over all three planes, so wrong colours raise the average as well as wrong
            // brightness.
            for (std::size_t i = 0; i < out.size(); ++i)
                sum += std::abs(int(out[i]) - int(original[i]));
            EXPECT_LT(sum / out.size(), 4.0);
        }
    }
    tjDestroy(decoder);
}

// Each view has one defect at a time, and the defect is repaired before the next is introduced, so
// a refusal can be put down to the field just changed.
TEST(VideoFrameConverter, MalformedFramesAreRefused)
{
    RVideoFrameConverter converter;
    std::vector<std::uint8_t> out;
    const std::vector<std::uint8_t> yuy2 =
        RSyntheticVideoSource::pattern(RVideoFormat::YUY2, 8, 4, 0);
    // An 8x4 YUY2 picture takes 16 * 4 = 64 bytes; the view claims 63.
    RVideoFrameView view{RVideoFormat::YUY2, 8, 4, yuy2.data(), yuy2.size() - 1, 16, 0};
    EXPECT_FALSE(converter.toI420(view, out)) << "one byte short";
    view.size = yuy2.size();
    view.stride = 15;
    EXPECT_FALSE(converter.toI420(view, out)) << "stride below the row";
    view.stride = 16;
    view.data = nullptr;
    EXPECT_FALSE(converter.toI420(view, out));

    std::vector<std::uint8_t> jpeg = RSyntheticVideoSource::pattern(RVideoFormat::MJPG, 16, 16, 0);
    // The JPEG is 16x16 but the view says 32 wide. The converter must notice this from the header,
    // before it writes.
    RVideoFrameView mj{RVideoFormat::MJPG, 32, 16, jpeg.data(), jpeg.size(), 0, 0};
    EXPECT_FALSE(converter.toI420(mj, out)) << "picture of another size";
    // Makes the view agree with the JPEG again, so the next refusals come from the data.
    mj.width = 16;
    std::vector<std::uint8_t> broken(jpeg.begin(), jpeg.begin() + jpeg.size() / 3);
    mj.data = broken.data();
    mj.size = broken.size();
    EXPECT_FALSE(converter.toI420(mj, out)) << "truncated JPEG";
    // These bytes lack the marker a JPEG starts with, so the header can't be read.
    const std::vector<std::uint8_t> garbage(100, 0x42);
    mj.data = garbage.data();
    mj.size = garbage.size();
    EXPECT_FALSE(converter.toI420(mj, out));
}

// The picture is a pure function of its arguments: another index gives another picture, the same
// index the same one. Other tests rely on this when they rebuild a delivered frame from its
// number.
TEST(SyntheticVideoSource, PatternMovesFromFrameToFrame)
{
    EXPECT_NE(RSyntheticVideoSource::patternI420(64, 48, 0),
              RSyntheticVideoSource::patternI420(64, 48, 1));
    EXPECT_EQ(RSyntheticVideoSource::patternI420(64, 48, 7),
              RSyntheticVideoSource::patternI420(64, 48, 7));
    // For NV12 of 5x3 the rows are 6 bytes, so both sides come to 6 * 3 + 6 * 2 = 30.
    EXPECT_EQ(RSyntheticVideoSource::pattern(RVideoFormat::NV12, 5, 3, 0).size(),
              packedSize(RVideoFormat::NV12, 5, 3));
}

TEST(SyntheticVideoSource, DeliversFramesUntilStopped)
{
    RSyntheticVideoSource source;
    std::mutex m;
    std::vector<std::int64_t> stamps;
    std::vector<std::vector<std::uint8_t>> frames;
    RVideoFrameConverter converter;
    // A refused start must leave the source idle, or the valid start that follows would fail.
    EXPECT_FALSE(source.start(RVideoFormat::YUY2, 0, 4, 30, [](const RVideoFrameView &) {}));
    // The converter is used inside this callback alone, which keeps its decoder and scratch buffer
    // to one thread.
    ASSERT_TRUE(source.start(RVideoFormat::YUY2, 32, 16, 200, [&](const RVideoFrameView &f) {
        std::vector<std::uint8_t> i420;
        EXPECT_TRUE(converter.toI420(f, i420));
        std::lock_guard<std::mutex> lock(m);
        stamps.push_back(f.timestampUs);
        frames.push_back(std::move(i420));
    }));
    // The source is still running, and a second start is refused without disturbing the first
    // delivery.
    EXPECT_FALSE(source.start(RVideoFormat::I420, 4, 4, 30, [](const RVideoFrameView &) {}));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (source.framesDelivered() < 4 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    // After stop returns the callback no longer runs, so stamps and frames are read below without
    // the mutex.
    source.stop();
    const std::size_t count = frames.size();
    ASSERT_GE(count, 4u);
    EXPECT_FALSE(source.isRunning());
    for (std::size_t i = 1; i < count; ++i) {
        EXPECT_GE(stamps[i], stamps[i - 1]);
        // The i-th delivery must be pattern i, which shows that the numbering starts at 0 and that
        // no frame is skipped or repeated.
        EXPECT_EQ(frames[i], RSyntheticVideoSource::patternI420(32, 16, std::int64_t(i)));
    }
    EXPECT_EQ(source.framesDelivered(), std::int64_t(count)) << "stop waited for the delivery";
}

// Two programs' synthetic cameras are told apart by the hue each one's
// environment names: one colour over the moving gradient, another hue
// another picture; a value that is no angle leaves the rainbow.
TEST(SyntheticVideoSource, TakesTheHueItsEnvironmentNames)
{
    const char *const name = "QUENLOR_CAMERA_HUE";
    const char *const old = std::getenv(name);
    // setenv and unsetenv may invalidate the pointer from getenv, so the text is copied first;
    // later old serves merely to tell whether the variable was set.
    const std::string kept = old ? old : "";
    // Whole degrees from 0 to 359 count. 360, a negative number, trailing letters and an unset
    // variable all give kNoHue.
    const struct
    {
        const char *value;
        int hue;
    } cases[] = {{"120", 120},
                 {"0", 0},
                 {"359", 359},
                 {"360", RSyntheticVideoSource::kNoHue},
                 {"-5", RSyntheticVideoSource::kNoHue},
                 {"12a", RSyntheticVideoSource::kNoHue},
                 {"", RSyntheticVideoSource::kNoHue},
                 {nullptr, RSyntheticVideoSource::kNoHue}};
    for (const auto &c : cases) {
        if (c.value)
            setenv(name, c.value, 1);
        else
            unsetenv(name);
        EXPECT_EQ(RSyntheticVideoSource::hueFromEnvironment(), c.hue)
            << (c.value ? c.value : "(unset)");
    }

    // The same frame index with three colourings, so a difference can come from the hue alone. The
    // call without a hue gives the rainbow.
    const std::vector<std::uint8_t> green = RSyntheticVideoSource::patternI420(32, 16, 3, 225);
    const std::vector<std::uint8_t> magenta = RSyntheticVideoSource::patternI420(32, 16, 3, 45);
    const std::vector<std::uint8_t> rainbow = RSyntheticVideoSource::patternI420(32, 16, 3);
    EXPECT_NE(green, magenta);
    EXPECT_NE(green, rainbow);
    EXPECT_NE(RSyntheticVideoSource::patternI420(32, 16, 4, 225), green) << "it still moves";
    // The chroma planes carry the one colour: green's below the middle of
    // both planes, magenta's above.
    const std::size_t luma = 32 * 16;
    // The chroma planes follow the 512 luma bytes and end at 512 + 2 * 16 * 8 = 768. Their middle,
    // 128, is the value without colour.
    for (std::size_t i = luma; i < green.size(); ++i) {
        EXPECT_LT(green[i], 128) << i;
        EXPECT_GT(magenta[i], 128) << i;
    }

    // A source started with the variable delivers the hue's pattern.
    setenv(name, "225", 1);
    RSyntheticVideoSource source;
    std::mutex m;
    std::condition_variable delivered;
    std::vector<std::vector<std::uint8_t>> frames;
    ASSERT_TRUE(source.start(RVideoFormat::I420, 32, 16, 200, [&](const RVideoFrameView &f) {
        std::lock_guard<std::mutex> lock(m);
        frames.emplace_back(f.data, f.data + f.size);
        delivered.notify_all();
    }));
    // Put back while the source is running, yet its frames must still show hue 225. The source
    // therefore has to take the hue when it starts and keep it.
    if (old)
        setenv(name, kept.c_str(), 1);
    else
        unsetenv(name);
    {
        // The scope ends before stop() is called. The callback takes the same mutex and stop waits
        // for a delivery under way, so stopping with the lock held could block for good.
        std::unique_lock<std::mutex> lock(m);
        delivered.wait(lock, [&] { return frames.size() >= 2; });
    }
    source.stop();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i], RSyntheticVideoSource::patternI420(32, 16, std::int64_t(i), 225)) << i;
    }
}

TEST(VideoDeviceList, WithoutDevicesOnlyTheSyntheticSource)
{
    // mkdtemp writes the unique name over the trailing X characters, so this must be a writable
    // array and is copied into dir afterwards.
    char templ[] = "/tmp/videodevXXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    const std::string dir = templ;
    // A plain file with the name of a camera: listing by name alone would report it, so the entry
    // has to be probed.
    std::ofstream(dir + "/video0") << "not a device";
    const std::vector<RVideoDeviceInfo> devices = RVideoDeviceList::enumerate(true, dir);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].id, RVideoDeviceList::kSyntheticDeviceId);
    EXPECT_EQ(devices[0].formats.size(), 4u);
    // Without the synthetic source the same directory gives an empty list, and so does one that
    // does not exist.
    EXPECT_TRUE(RVideoDeviceList::enumerate(false, dir).empty());
    EXPECT_TRUE(RVideoDeviceList::enumerate(false, dir + "/missing").empty());
    // rmdir removes empty directories only, so the file has to go first.
    std::remove((dir + "/video0").c_str());
    rmdir(dir.c_str());
}

TEST(V4l2Capture, RefusesWhatIsNoCaptureDevice)
{
    RV4l2Capture capture;
    const auto none = [](const RVideoFrameView &) {};
    EXPECT_FALSE(capture.start("/nonexistent/video0", 640, 480, 30, none));
    EXPECT_NE(capture.error().find("cannot open"), std::string::npos);
    // This path can be opened, so the refusal has to come from the next step, asking whether it
    // speaks V4L2. The error text tells the two cases apart, and the object can be started again
    // after a failure.
    EXPECT_FALSE(capture.start("/dev/null", 640, 480, 30, none));
    EXPECT_NE(capture.error().find("no V4L2 device"), std::string::npos);
    EXPECT_FALSE(capture.isRunning());
    // A zero width is refused as well, whatever the path.
    EXPECT_FALSE(capture.start("/dev/null", 0, 480, 30, none));
}

// A capture that breaks off tells its failure callback once, with why, and delivers nothing
// more; the streaming loop runs on a pipe standing in for the device: a hung-up peer is a
// device that stopped answering, readable data the driver refuses is a device gone away.
TEST(V4l2Capture, ABrokenOffCaptureTellsItsFailureOnce)
{
    const struct
    {
        const char *name;
        bool writeFirst;
        const char *why;
    } cases[] = {
        {"peer hung up", false, "the device stopped answering"},
        {"no frame can be taken", true, "the device went away"},
    };
    for (const auto &c : cases) {
        int fds[2];
        // The read end fds[0] is handed to the capture in place of the camera; the test itself
        // writes to or closes just the write end fds[1].
        ASSERT_EQ(pipe2(fds, O_CLOEXEC | O_NONBLOCK), 0) << c.name;
        std::mutex lock;
        std::condition_variable told;
        std::vector<std::string> failures;
        std::atomic<int> frames{0};
        // Declared after the mutex, the condition variable and the list, so it is destroyed before
        // them and its callbacks can't meet a dead object.
        RV4l2Capture capture;
        ASSERT_TRUE(capture.startOnDescriptor(
            fds[0], [&](const RVideoFrameView &) { ++frames; },
            [&](const std::string &why) {
                std::lock_guard<std::mutex> hold(lock);
                failures.push_back(why);
                told.notify_all();
            }))
            << c.name;
        EXPECT_TRUE(capture.isRunning()) << c.name;
        // One byte makes the read end readable while the writer stays open, and a pipe can't
        // answer the request for a frame. Closing the write end instead gives the hang-up.
        if (c.writeFirst)
            ASSERT_EQ(write(fds[1], "x", 1), 1) << c.name;
        else
            close(fds[1]);
        {
            std::unique_lock<std::mutex> hold(lock);
            ASSERT_TRUE(told.wait_for(hold, std::chrono::seconds(30), [&] {
                return !failures.empty();
            })) << c.name;
        }
        // Once stop has returned no callback runs any more, so failures is read without the lock
        // and a second report would be counted.
        capture.stop();
        // Kept open until now, because closing it earlier would turn this case into the hang-up
        // case.
        if (c.writeFirst)
            close(fds[1]);
        ASSERT_EQ(failures.size(), 1u) << c.name;
        // rfind with position 0 tests for a prefix: the message must start with the expected
        // reason and may add details after it.
        EXPECT_EQ(failures[0].rfind(c.why, 0), 0u) << c.name << ": " << failures[0];
        // The callback's text also stays readable through error() after the stop.
        EXPECT_EQ(capture.error(), failures[0]) << c.name;
        EXPECT_EQ(frames.load(), 0) << c.name;
        EXPECT_FALSE(capture.isRunning()) << c.name;
    }
    // Nothing to stream from.
    RV4l2Capture capture;
    // A negative descriptor is refused at once, and the failure callback may be left out.
    EXPECT_FALSE(capture.startOnDescriptor(
        -1, [](const RVideoFrameView &) {}, nullptr));
}

// A stop while the device streams is no failure.
TEST(V4l2Capture, AStopIsNoFailure)
{
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC | O_NONBLOCK), 0);
    std::atomic<int> failures{0};
    RV4l2Capture capture;
    ASSERT_TRUE(capture.startOnDescriptor(
        fds[0], [](const RVideoFrameView &) {}, [&](const std::string &) { ++failures; }));
    // The stop comes before the write end is closed. In the other order the loop could see a
    // hang-up and report it as a failure.
    capture.stop();
    close(fds[1]);
    EXPECT_EQ(failures.load(), 0);
    EXPECT_FALSE(capture.isRunning());
    EXPECT_EQ(capture.error(), "");
}

// Streams from the first real camera when the machine has one.
TEST(V4l2Capture, StreamsFromARealDevice)
{
    std::vector<RVideoDeviceInfo> devices = RVideoDeviceList::enumerate(false);
    // Most build machines have no camera, so an empty list skips the test and doesn't fail it.
    if (devices.empty())
        GTEST_SKIP() << "no V4L2 capture device here";
    RV4l2Capture capture;
    std::atomic<int> converted{0};
    RVideoFrameConverter converter;
    // The id of a real device is also the path that start opens. The frame's own format and size
    // go to the converter, as the driver may settle on others than those asked for.
    ASSERT_TRUE(capture.start(devices[0].id, 640, 480, 30, [&](const RVideoFrameView &f) {
        std::vector<std::uint8_t> out;
        if (converter.toI420(f, out))
            ++converted;
    })) << capture.error();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Counts converted frames and not delivered ones, so a camera whose frames the converter
    // refuses runs into the deadline and fails below.
    while (converted.load() < 3 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    capture.stop();
    EXPECT_GE(converted.load(), 3);
}

TEST(VideoDeviceList, RealDevicesComeFirst)
{
    const std::vector<RVideoDeviceInfo> devices = RVideoDeviceList::enumerate(true);
    ASSERT_FALSE(devices.empty());
    // The synthetic source is the last entry, so a program that picks the first one gets a real
    // camera when there is one.
    EXPECT_EQ(devices.back().id, RVideoDeviceList::kSyntheticDeviceId);
    // Leaves out the last entry. Writing i + 1 < size() avoids subtracting from an unsigned size,
    // and on a machine without cameras the body does not run.
    for (std::size_t i = 0; i + 1 < devices.size(); ++i)
        EXPECT_EQ(devices[i].id.rfind("/dev/video", 0), 0u);
}

} // namespace
