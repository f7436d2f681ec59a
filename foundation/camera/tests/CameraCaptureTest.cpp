// Camera capture: the interface's defaults, the frame conversions, the capture over the
// video-capture stand-in (synthetic camera), the Qt camera's mode choice, the frame surface
// and the YUV file source.

#include "foundation/camera/CCaptureVideoFrame.h"
#include "foundation/camera/RCameraInfosThread.h"
#include "foundation/camera/RYUVFileCapture.h"
#include "foundation/camera/ZQFrameConversions.h"
#include "foundation/camera/ZQVideoCaptureQt.h"
#include "foundation/camera/ZQVideoCaptureWebrtc.h"
#include "platform/corelib/RApp.h"
#include "platform/videocapture/RSyntheticVideoSource.h"
#include "platform/videocapture/RVideoDeviceList.h"
#include "render/RRenderFrame.h"
#include "testsupport/EnvironmentRestorer.h"
#include "testsupport/TraceLines.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoSurfaceFormat>

#include <libyuv.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

using namespace ZQ;

namespace {

// Upper limit in milliseconds for the QTest::qWaitFor calls below, which return as soon as their
// condition holds and keep processing events while they wait. The event processing matters: the
// capture's no-data timer lives on the thread that made the object, so a wait that merely slept
// would never let it fire or be stopped from another thread. One test below waits three times as
// long, 30000 ms.
constexpr int kWaitMs = 10000;

// Only the pure operations: the others keep their empty defaults.
class MinimalCapture : public ZQAbstractVideoCapture
{
public:
    void setCallBack(VideoCaptureCallBack *) override {}
    void videoCaptureDevcieNames(std::list<std::string> &, std::list<std::string> &) override {}
    std::string currentDevice() override { return {}; }
    VideoCaptureCapability getVdeoCaptureCapability() override { return {}; }
    eVideoCapture_Error startCapture(const std::string &) override { return eVideoCapture_Failed; }
    void stopCapture(bool, bool) override {}
    bool bIsCurUsing() override { return false; }
    void setIsUsing(bool) override {}
};

TEST(CameraInterface, DefaultsDoNothing)
{
    MinimalCapture capture;
    // The calls go through the base reference, so the virtual defaults answer for whatever
    // MinimalCapture does not override.
    ZQAbstractVideoCapture &c = capture;
    c.setCustom_height(1);
    c.setCustom_wid(1);
    c.setCustom_fps(1);
    c.setCaptureVideoSize(1, 2, 3, 0, 0, 0, false, 0);
    c.setVideoCustomed(true, 1, 1, 1);
    c.moveCamera(0);
    c.pauseCapture();
    c.setNeedmirror(true);
    // Nothing assigns these members, so the expectations read the values the type gives itself. A
    // member that lost its default would hold an indeterminate value here.
    const ZQAbstractVideoCapture::VideoCaptureCapability cap;
    EXPECT_EQ(cap.width, 0);
    EXPECT_EQ(cap.maxFPS, 0);
    EXPECT_EQ(cap.reserved, -1);
    EXPECT_TRUE(cap.rawType.empty());
    EXPECT_FALSE(cap.interlaced);
    VideoCaptureCallBack plain;
    // Null planes and strides are passed on purpose: the base callback has to leave its arguments
    // alone, because a recorder may override some notices and inherit the others.
    plain.onVideoFrameCaptured(1, 1, nullptr, nullptr, false);
    plain.onCurrentVideoCaptureDeviceLosed();
}

TEST(FrameConversions, MirrorRowsAndChroma)
{
    // A 4 x 2 picture has chroma planes of 2 x 1. The flip reverses the samples inside a row and
    // keeps the row order, so 1 2 3 4 / 5 6 7 8 becomes 4 3 2 1 / 8 7 6 5, not 8 7 6 5 / 4 3 2 1,
    // which would be a turn by 180 degrees.
    const unsigned char y[] = {1, 2, 3, 4, 5, 6, 7, 8};
    const unsigned char u[] = {9, 10};
    const unsigned char v[] = {11, 12};
    unsigned char oy[8], ou[2], ov[2];
    unsigned char *dst[3] = {oy, ou, ov};
    ZQFrameConversions::yuv_flip(y, u, v, dst, 4, 2);
    EXPECT_EQ(std::vector<unsigned char>(oy, oy + 8),
              (std::vector<unsigned char>{4, 3, 2, 1, 8, 7, 6, 5}));
    EXPECT_EQ(std::vector<unsigned char>(ou, ou + 2), (std::vector<unsigned char>{10, 9}));
    EXPECT_EQ(std::vector<unsigned char>(ov, ov + 2), (std::vector<unsigned char>{12, 11}));

    // Odd width: chroma rows of (5 + 1) / 2 samples, every one kept.
    const unsigned char y5[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // With three samples in the row the middle one stays where it is: 20 21 22 becomes 22 21 20. A
    // chroma width of 5 / 2 = 2 would lose the last sample.
    const unsigned char u5[] = {20, 21, 22};
    const unsigned char v5[] = {30, 31, 32};
    unsigned char oy5[10], ou5[3], ov5[3];
    unsigned char *dst5[3] = {oy5, ou5, ov5};
    ZQFrameConversions::yuv_flip(y5, u5, v5, dst5, 5, 2);
    EXPECT_EQ(std::vector<unsigned char>(oy5, oy5 + 10),
              (std::vector<unsigned char>{5, 4, 3, 2, 1, 10, 9, 8, 7, 6}));
    EXPECT_EQ(std::vector<unsigned char>(ou5, ou5 + 3), (std::vector<unsigned char>{22, 21, 20}));
}

TEST(FrameConversions, ArgbAndYuyvAgainstLibyuv)
{
    // The sizes cover a single pixel, an odd width with an even height, both sides odd, and both
    // even. Odd sides are where the chroma rounding shows: 17 x 9 needs chroma planes of 9 x 5,
    // not 8 x 4.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{17, 9}, std::pair{64, 36}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const int cw = (w + 1) / 2, ch = (h + 1) / 2;
        std::vector<unsigned char> argb(std::size_t(w) * h * 4);
        // The cast keeps the low byte, so the values run 11, 48, 85, 122, 159, 196, 233, 14 and so
        // on. Because 37 is odd, 256 different values pass before one repeats, which gives
        // neighbouring pixels different colours.
        for (std::size_t i = 0; i < argb.size(); ++i)
            argb[i] = static_cast<unsigned char>(i * 37 + 11);
        std::vector<unsigned char> y(std::size_t(w) * h), u(std::size_t(cw) * ch), v(u.size());
        std::vector<unsigned char> ry(y.size()), ru(u.size()), rv(v.size());
        // The source is handed over as an array of plane pointers. Packed ARGB has one plane,
        // hence one entry; this conversion takes char pointers where the YUYV one takes unsigned
        // char.
        char *src[1] = {reinterpret_cast<char *>(argb.data())};
        ZQVideoCaptureWebrtc::argbToYUV(w, h, src, y.data(), u.data(), v.data());
        // The reference result. The strides are in bytes and without padding: w * 4 for ARGB, w
        // for luma and the rounded-up cw for both chroma planes, the same tight layout that
        // argbToYUV writes.
        libyuv::ARGBToI420(argb.data(), w * 4, ry.data(), w, ru.data(), cw, rv.data(), cw, w, h);
        EXPECT_EQ(y, ry);
        EXPECT_EQ(u, ru);
        EXPECT_EQ(v, rv);
        ZQVideoCaptureQt::argbToYUV(w, h, src, y.data(), u.data(), v.data());
        EXPECT_EQ(y, ry) << "one body under both names";

        std::vector<unsigned char> yuy2 =
            Zq::Video::RSyntheticVideoSource::pattern(Zq::Video::RVideoFormat::YUY2, w, h, 2);
        unsigned char *ysrc[1] = {yuy2.data()};
        ZQVideoCaptureWebrtc::yuyvToYUV(w, h, ysrc, y.data(), u.data(), v.data());
        // Four YUY2 bytes carry two pixels, so a row holds cw groups of four. For w = 3 that is 8
        // bytes and for w = 17 it is 36; a stride of w * 2 would give 6 and 34 and shift each row
        // after the first.
        libyuv::YUY2ToI420(yuy2.data(), cw * 4, ry.data(), w, ru.data(), cw, rv.data(), cw, w, h);
        EXPECT_EQ(y, ry);
        EXPECT_EQ(v, rv);
    }
    // For a 1 x 1 picture each plane is one byte, so single variables can stand in for the planes.
    // The 7 is a mark that has to survive the call.
    unsigned char y = 7, u = 7, v = 7;
    unsigned char *none[1] = {nullptr};
    ZQVideoCaptureWebrtc::yuyvToYUV(1, 1, none, &y, &u, &v);
    EXPECT_EQ(y, 7) << "a null source leaves the destination untouched";
}

// Copies the planes out during the callback, so a test can compare whole frames after the capture
// has stopped. Frames arrive on the source's thread while the test runs on its own, so the vectors
// and sizes are written under the mutex; the atomic count can be polled without it.
class FrameRecorder : public VideoCaptureCallBack
{
public:
    void onVideoFrameCaptured(int w, int h, unsigned char **planes, int *strides,
                              bool mirrored) override
    {
        std::lock_guard<std::mutex> lock(m);
        const int cw = (w + 1) / 2, ch = (h + 1) / 2;
        EXPECT_EQ(strides[0], w);
        EXPECT_EQ(strides[1], cw);
        // Copying w * h bytes in one go is right because the luma stride equals the width, as
        // checked above; a padded plane would have to be copied row by row.
        std::vector<unsigned char> f(planes[0], planes[0] + w * h);
        // U and then V follow the luma without gaps, the layout the pattern source's I420 has too,
        // so whole frames can be compared as vectors. For 33 x 17 that is 561 + 153 + 153 = 867
        // bytes.
        f.insert(f.end(), planes[1], planes[1] + cw * ch);
        f.insert(f.end(), planes[2], planes[2] + cw * ch);
        (mirrored ? mirroredFrames : frames).push_back(std::move(f));
        width = w;
        height = h;
        // Raised last, after the frame and its size are stored, so a test that sees the count
        // reach n finds that many frames recorded.
        ++count;
    }
    std::mutex m;
    std::vector<std::vector<unsigned char>> frames, mirroredFrames;
    int width = 0, height = 0;
    std::atomic<int> count{0};
};

TEST(WebrtcCapture, SyntheticCameraDeliversI420AndAMirroredCopy)
{
    ZQVideoCaptureWebrtc capture(640, 480, 15);
    EXPECT_EQ(capture.getVdeoCaptureCapability().width, 1280);
    EXPECT_EQ(capture.getVdeoCaptureCapability().maxFPS, 24);
    // The lists start with an entry of their own to show that the enumeration adds to them. A
    // caller that wants a fresh list has to pass empty ones.
    std::list<std::string> names{"kept"}, ids{"kept-id"};
    capture.videoCaptureDevcieNames(names, ids);
    // The entry passed in and the synthetic camera make two. V4L2 devices of the machine may stand
    // between them, so the test looks at the front and the back and never at a fixed position.
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(ids.front(), "kept-id") << "appended, not cleared";
    EXPECT_EQ(ids.back(), Zq::Video::RVideoDeviceList::kSyntheticDeviceId);
    EXPECT_EQ(names.back(), "Synthetic camera");

    EXPECT_EQ(capture.startCapture("/dev/none"), ZQAbstractVideoCapture::eVideoCapture_NoDevice);
    capture.moveCamera(2);
    EXPECT_EQ(capture.ptzAxis(), -1) << "no command while the camera is closed";

    FrameRecorder rec;
    // The recorder is attached before the start, so the first frame recorded is the pattern's
    // frame 0, which the comparison below depends on.
    capture.setCallBack(&rec);
    capture.setNeedmirror(true);
    // Both sides are odd, so the run also covers chroma rounding: planes of 17 x 9 for a 33 x 17
    // picture. A new capture uses a custom size until told otherwise, so this exact mode runs and
    // the mode choice is not consulted.
    capture.setCaptureVideoSize(33, 17, 100, 0, 0, 0, false, 0);
    ASSERT_EQ(capture.startCapture(Zq::Video::RVideoDeviceList::kSyntheticDeviceId),
              ZQAbstractVideoCapture::eVideoCapture_Success);
    EXPECT_EQ(capture.getCamStatus(), eCamRunning);
    EXPECT_EQ(capture.currentDevice(), Zq::Video::RVideoDeviceList::kSyntheticDeviceId);
    EXPECT_EQ(capture.startCapture(Zq::Video::RVideoDeviceList::kSyntheticDeviceId),
              ZQAbstractVideoCapture::eVideoCapture_Opened)
        << "the open camera is left alone";
    // With the mirror on, the plain and the mirrored copy are separate calls and both count, so
    // six calls stand for about three camera frames.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.count.load() >= 6; }, kWaitMs));

    // Command 0 sets the axis to 1, and command 8 turns an axis of 1 into 3. Both take effect
    // because the camera is running; before the start, command 2 left the axis at -1.
    capture.moveCamera(0);
    EXPECT_EQ(capture.ptzAxis(), 1);
    capture.moveCamera(8);
    EXPECT_EQ(capture.ptzAxis(), 3);
    capture.moveCamera(5); // ignored
    EXPECT_EQ(capture.ptzAxis(), 3);

    capture.stopCapture(false, true);
    EXPECT_EQ(capture.getCamStatus(), eCamNone);
    EXPECT_TRUE(capture.currentDevice().empty());
    // Read once the stop has returned and compared again at the end of the test: a frame delivered
    // after stopCapture would make the two differ.
    const int after = rec.count.load();
    std::lock_guard<std::mutex> lock(rec.m);
    EXPECT_EQ(rec.width, 33);
    EXPECT_EQ(rec.height, 17);
    ASSERT_FALSE(rec.frames.empty());
    // The YUY2 frames of the pattern come back as the pattern's I420.
    EXPECT_EQ(rec.frames[0], Zq::Video::RSyntheticVideoSource::patternI420(33, 17, 0));
    ASSERT_FALSE(rec.mirroredFrames.empty());
    // The expected mirror image is built from the recorded plain frame. U starts at 33 * 17 = 561
    // and V at 561 + 17 * 9 = 714 in a buffer of 867 bytes.
    std::vector<unsigned char> flipped(rec.frames[0].size());
    unsigned char *dst[3] = {flipped.data(), flipped.data() + 33 * 17,
                             flipped.data() + 33 * 17 + 17 * 9};
    ZQFrameConversions::yuv_flip(rec.frames[0].data(), rec.frames[0].data() + 33 * 17,
                                 rec.frames[0].data() + 33 * 17 + 17 * 9, dst, 33, 17);
    EXPECT_EQ(rec.mirroredFrames[0], flipped);
    EXPECT_EQ(rec.count.load(), after) << "no frame after stop";
    // The capture holds a plain pointer to the recorder and owns nothing of it. The recorder is
    // declared later and so destroyed first, which is why it is detached here; the tests below
    // that attach a recorder to this kind of capture end the same way.
    capture.setCallBack(nullptr);
}

// Exposes the capture's own steps: the device watch's period, the state, the frame hand-over.
class WatchedCapture : public ZQVideoCaptureWebrtc
{
public:
    using ZQVideoCaptureWebrtc::OnIncomingCapturedFrame;
    using ZQVideoCaptureWebrtc::setCamStatus;
    using ZQVideoCaptureWebrtc::slot_camerasChanged;
    using ZQVideoCaptureWebrtc::startCapture;
    using ZQVideoCaptureWebrtc::startCheckVideoLost;
    using ZQVideoCaptureWebrtc::watchTick;
};

// Counts the notices of the device watch beside the frames. The frame count is atomic because
// frames come on the source's thread. The other members are plain: in these tests the no-data,
// lost and list notices are raised on the test's own thread, by a direct call or by a timer that
// its event loop runs.
class NoticeRecorder : public VideoCaptureCallBack
{
public:
    void onVideoFrameCaptured(int, int, unsigned char **, int *, bool) override { ++frames; }
    void onTermNoVideoData(int a, int b, unsigned char *y, unsigned char *u, unsigned char *v,
                           int c, int d) override
    {
        // The no-data notice carries no picture: sizes and strides are 0 and the planes null, so a
        // receiver must not read a frame from it.
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 0);
        EXPECT_EQ(y, nullptr);
        EXPECT_EQ(u, nullptr);
        EXPECT_EQ(v, nullptr);
        EXPECT_EQ(c, 0);
        EXPECT_EQ(d, 0);
        ++noData;
    }
    void onVideoCaptureDeviceListChanged(const std::list<std::string> &,
                                         const std::list<std::string> &ids) override
    {
        lists.push_back(ids);
    }
    void onCurrentVideoCaptureDeviceLosed() override { ++lost; }
    std::atomic<int> frames{0};
    int noData = 0;
    int lost = 0;
    std::vector<std::list<std::string>> lists;
};

const std::string kSynthetic = Zq::Video::RVideoDeviceList::kSyntheticDeviceId;

TEST(WebrtcCapture, AStartTakesTheCameraItNamesAndTellsTheModeItRuns)
{
    WatchedCapture capture;
    NoticeRecorder rec;
    capture.setCallBack(&rec);
    capture.setCaptureVideoSize(64, 36, 30, 0, 0, 0, false, 0);
    ASSERT_EQ(capture.startCapture(kSynthetic), ZQAbstractVideoCapture::eVideoCapture_Success);
    // After a successful start the capability describes the mode that runs, no longer the request
    // alone: the raw format and codec names are filled in although the test set neither.
    const ZQAbstractVideoCapture::VideoCaptureCapability running =
        capture.getVdeoCaptureCapability();
    EXPECT_EQ(running.width, 64);
    EXPECT_EQ(running.height, 36);
    EXPECT_EQ(running.maxFPS, 30);
    EXPECT_EQ(running.rawType, "kVideoYUY2");
    EXPECT_EQ(running.codecType, "kVideoCodecUnknown");
    EXPECT_EQ(running.reserved, -1);

    // GoogleTest allows one stdout capture at a time, so each CaptureStdout has to be closed by
    // GetCapturedStdout before the next one begins.
    testing::internal::CaptureStdout();
    // The literal 0 is an int, so this picks the overload that takes a position in the enumeration
    // and not the one that takes a device id. With a camera running it answers Opened and leaves
    // that camera running.
    EXPECT_EQ(capture.startCapture(0), ZQAbstractVideoCapture::eVideoCapture_Opened);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("++++++++++++++++runing+++++++++++"),
              std::string::npos);

    // Another camera while one runs: the running one is closed first.
    testing::internal::CaptureStdout();
    // The old camera is gone even though the new one cannot be opened: a failed switch ends with
    // no camera and an empty current device, not with the former one restored.
    EXPECT_EQ(capture.startCapture("/dev/none"), ZQAbstractVideoCapture::eVideoCapture_NoDevice);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("封装模块记录的摄像头状态是打开."),
              std::string::npos);
    EXPECT_EQ(capture.getCamStatus(), eCamNone);
    EXPECT_TRUE(capture.currentDevice().empty());

    // New empty lists, because the enumeration appends: only then is ids.size() the number of
    // cameras, and the valid positions run from 0 to size - 1.
    std::list<std::string> names, ids;
    capture.videoCaptureDevcieNames(names, ids);
    // One past the last position. The answer is Failed, whereas an unknown device id gives
    // NoDevice.
    EXPECT_EQ(capture.startCapture(int(ids.size())), ZQAbstractVideoCapture::eVideoCapture_Failed)
        << "no camera at that position";
    EXPECT_EQ(capture.startCapture(int(ids.size()) - 1),
              ZQAbstractVideoCapture::eVideoCapture_Success)
        << "the synthetic camera comes last";
    EXPECT_EQ(capture.currentDevice(), kSynthetic);
    capture.stopCapture(false, false);
    capture.setCallBack(nullptr);
}

TEST(WebrtcCapture, AFailedStartCountsAndForgetsTheRequestedMode)
{
    WatchedCapture capture;
    // A size of 0 x 0 makes the start fail. It reaches the source as asked, because a custom size
    // is on by default and the mode choice, which would replace it, is left out.
    capture.setCaptureVideoSize(0, 0, 30, 0, 0, 0, false, 0);
    EXPECT_EQ(capture.startCapture(kSynthetic), ZQAbstractVideoCapture::eVideoCapture_Failed);
    EXPECT_EQ(capture.getCamStatus(), eCamNone);
    EXPECT_EQ(capture.getErrorStatus(), ZQAbstractVideoCapture::eVideoCapture_Failed);
    EXPECT_EQ(capture.startFailures(), 1);
    // The failed start has cleared the requested mode, the 30 fps set above included. A caller
    // that tries again has to call setCaptureVideoSize first; after a successful start and a stop
    // the mode is still there.
    EXPECT_EQ(capture.getVdeoCaptureCapability().maxFPS, 0) << "set again before the next start";
    EXPECT_TRUE(capture.currentDevice().empty());
    // A failed start leaves no timer behind, so no notice of missing frames can follow for a
    // camera that never opened.
    EXPECT_FALSE(capture.noDataTimerActive());
}

TEST(WebrtcCapture, APauseKeepsTheCameraAndAStopLetsItGo)
{
    WatchedCapture capture;
    NoticeRecorder rec;
    capture.setCallBack(&rec);
    // A stop with nothing opened leaves the state alone.
    capture.setCamStatus(eCamStarting);
    // With no device attached the stop has nothing to close. eCamStarting makes that visible: a
    // stop that did reset the state would show eCamNone.
    capture.stopCapture(false, false);
    EXPECT_EQ(capture.getCamStatus(), eCamStarting);
    capture.setCamStatus(eCamNone);

    capture.setCaptureVideoSize(32, 18, 30, 0, 0, 0, false, 0);
    ASSERT_EQ(capture.startCapture(kSynthetic), ZQAbstractVideoCapture::eVideoCapture_Success);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.frames.load() > 0; }, kWaitMs));
    capture.pauseCapture();
    EXPECT_EQ(capture.getCamStatus(), eCamNone);
    // A pause and a stop both end with eCamNone; the device name tells them apart. A pause keeps
    // it, a stop clears it.
    EXPECT_EQ(capture.currentDevice(), kSynthetic) << "still attached";
    // Frames were already recorded before the pause, so waiting for a count above 0 would succeed
    // at once. Only a count above this one proves that the restarted camera delivers.
    const int paused = rec.frames.load();
    // The answer is Success and not Opened although the device is still the current one: what
    // makes a start answer Opened is the running state, not the name.
    EXPECT_EQ(capture.startCapture(kSynthetic), ZQAbstractVideoCapture::eVideoCapture_Success)
        << "a paused camera starts again";
    ASSERT_TRUE(QTest::qWaitFor([&] { return rec.frames.load() > paused; }, kWaitMs));
    capture.stopCapture(true, false);
    EXPECT_EQ(capture.getCamStatus(), eCamNone);
    EXPECT_TRUE(capture.currentDevice().empty());
    capture.setCallBack(nullptr);
}

TEST(WebrtcCapture, ARunningCameraWithoutFramesIsReportedEverySecondWatchPeriod)
{
    WatchedCapture capture;
    NoticeRecorder rec;
    capture.setCallBack(&rec);
    // The watch steps are called by hand, so the test needs no waiting and knows exactly how many
    // periods have passed.
    capture.watchTick();
    capture.watchTick();
    EXPECT_EQ(rec.noData, 0) << "a closed camera owes no frames";
    // Sets the state without opening a camera, so no frame can arrive and the number of notices
    // depends on the ticks alone.
    capture.setCamStatus(eCamRunning);
    // The expected total after each tick. A notice comes with the second, fourth and sixth tick,
    // so six ticks give three.
    const int expected[] = {0, 1, 1, 2, 2, 3};
    for (int n : expected) {
        capture.watchTick();
        EXPECT_EQ(rec.noData, n);
    }
    // An empty frame is no data; a frame with a picture is.
    Zq::Video::RVideoFrameView empty;
    empty.format = Zq::Video::RVideoFormat::YUY2;
    // Called directly, the frame path runs on this thread and has finished when it returns. The
    // view has no data and no size, so it does not count as received: ticks seven and eight still
    // bring the fourth notice.
    capture.OnIncomingCapturedFrame(0, empty);
    capture.watchTick();
    capture.watchTick();
    EXPECT_EQ(rec.noData, 4);
    const std::vector<unsigned char> yuy2 =
        Zq::Video::RSyntheticVideoSource::pattern(Zq::Video::RVideoFormat::YUY2, 8, 4, 0);
    Zq::Video::RVideoFrameView frame;
    frame.format = Zq::Video::RVideoFormat::YUY2;
    frame.width = 8;
    frame.height = 4;
    frame.data = yuy2.data();
    frame.size = yuy2.size();
    // YUY2 takes two bytes a pixel, so a row of 8 pixels is 16 bytes and the 4 rows make 64.
    frame.stride = 16;
    capture.OnIncomingCapturedFrame(0, frame);
    // One call for one frame, since no mirrored copy was asked for.
    EXPECT_EQ(rec.frames.load(), 1);
    // Four ticks would have brought two more notices; the single frame with a picture keeps the
    // total at 4.
    for (int i = 0; i < 4; ++i)
        capture.watchTick();
    EXPECT_EQ(rec.noData, 4);
    capture.setCamStatus(eCamNone);
    capture.setCallBack(nullptr);
}

TEST(WebrtcCapture, TheFirstFrameEndsTheNoDataTimer)
{
    WatchedCapture capture;
    NoticeRecorder rec;
    capture.setCallBack(&rec);
    capture.setCaptureVideoSize(32, 18, 30, 0, 0, 0, false, 0);
    ASSERT_EQ(capture.startCapture(kSynthetic), ZQAbstractVideoCapture::eVideoCapture_Success);
    // The timer is handled on this thread, and no events are processed between the start and this
    // check. It is therefore still seen active even when the source's thread has already delivered
    // a frame.
    EXPECT_TRUE(capture.noDataTimerActive());
    // The wait runs the event loop, which the timer needs to be ended on this thread after a frame
    // has come from the other one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !capture.noDataTimerActive(); }, kWaitMs));
    EXPECT_GT(rec.frames.load(), 0);
    EXPECT_EQ(rec.noData, 0);
    capture.stopCapture(false, false);
    capture.setCallBack(nullptr);
}

TEST(WebrtcCapture, DeviceListsAreReportedWhenTheyChangeAndTheOpenCameraOnceWhenItGoes)
{
    WatchedCapture capture;
    NoticeRecorder rec;
    capture.setCallBack(&rec);
    // Each step is compared with the list of the step before, the first with an empty one. The
    // third step keeps the count at one and changes the id, so a comparison of counts alone would
    // miss it. The expected totals are 1, 1, 2, 3.
    const struct
    {
        std::list<std::string> ids;
        bool reported;
    } steps[] = {
        {{"/dev/video0"}, true},
        {{"/dev/video0"}, false},
        {{"/dev/video1"}, true}, // as many cameras as before, another one
        {{"/dev/video1", "/dev/video2"}, true},
    };
    std::size_t expected = 0;
    for (const auto &s : steps) {
        std::list<std::string> names;
        for (const std::string &id : s.ids)
            names.push_back("camera " + id);
        capture.slot_camerasChanged(names, s.ids);
        expected += s.reported ? 1 : 0;
        // An assertion and not an expectation, because the next check reads the last element of
        // the list vector, which must not be empty.
        ASSERT_EQ(rec.lists.size(), expected);
        if (s.reported) {
            EXPECT_EQ(rec.lists.back(), s.ids);
        }
    }
    EXPECT_EQ(rec.lost, 0) << "no camera was open";
    capture.setCaptureVideoSize(32, 18, 30, 0, 0, 0, false, 0);
    ASSERT_EQ(capture.startCapture(kSynthetic), ZQAbstractVideoCapture::eVideoCapture_Success);
    // The open synthetic camera is missing from this list, so it counts as lost. The second call
    // passes the same list and must add nothing: the capture remembers that it has told the loss.
    capture.slot_camerasChanged({"camera /dev/video1"}, {"/dev/video1"});
    capture.slot_camerasChanged({"camera /dev/video1"}, {"/dev/video1"});
    EXPECT_EQ(rec.lost, 1) << "told once";
    capture.stopCapture(false, false);
    // The stop kept the requested 32 x 18 mode, so no new setCaptureVideoSize is needed. The start
    // also clears the memory of the told loss, which is why the next list without the camera
    // raises the count to 2.
    ASSERT_EQ(capture.startCapture(kSynthetic), ZQAbstractVideoCapture::eVideoCapture_Success);
    capture.slot_camerasChanged({"camera /dev/video2"}, {"/dev/video2"});
    EXPECT_EQ(rec.lost, 2) << "again after a new start";
    capture.stopCapture(false, false);
    capture.setCallBack(nullptr);
}

TEST(WebrtcCapture, TheVideoLostWatcherMarksACameraWhoseFramesStopped)
{
    {
        // Frames coming: a second later nothing is lost.
        WatchedCapture capture;
        NoticeRecorder rec;
        capture.setCallBack(&rec);
        capture.setCaptureVideoSize(32, 18, 30, 0, 0, 0, false, 0);
        ASSERT_EQ(capture.startCapture(kSynthetic), ZQAbstractVideoCapture::eVideoCapture_Success);
        ASSERT_TRUE(QTest::qWaitFor([&] { return rec.frames.load() > 0; }, kWaitMs));
        // The check has to be on before the start to show that startCheckVideoLost itself switches
        // it off.
        capture.setCheckVideoLost(true);
        // The line looked for is printed before startCheckVideoLost returns, so the output can be
        // read straight after the call, without waiting for the watcher.
        testing::internal::CaptureStdout();
        capture.startCheckVideoLost();
        EXPECT_NE(testing::internal::GetCapturedStdout().find("结束检查===="), std::string::npos);
        EXPECT_FALSE(capture.getCheckVideoLost()) << "switched off at once";
        // A new watcher starts after the one before has been joined, and that one looks at the
        // last frame a second after its start. When this call returns, the first look is over and
        // videoLost() shows its result.
        capture.startCheckVideoLost(); // the first watcher is waited for
        EXPECT_FALSE(capture.videoLost());
        capture.stopCapture(false, false);
        capture.setCallBack(nullptr);
    }
    // No frame for more than three seconds, the check kept on: the video is lost.
    WatchedCapture silent;
    // The order matters: the start switches the check off, so it has to be switched on again
    // afterwards. With the check on, the watcher goes on looking each second instead of ending
    // after its first look.
    silent.startCheckVideoLost();
    silent.setCheckVideoLost(true);
    EXPECT_FALSE(silent.videoLost()) << "a new object counts from its making";
    // The limit is 3000 ms without a frame and the watcher looks once a second, so the flag
    // appears roughly three to four seconds after the object was made, well inside the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return silent.videoLost(); }, kWaitMs));
    // A watcher still looking is switched off and waited for by the next start; one still
    // waiting when the object goes is woken, not waited out.
    silent.setCheckVideoLost(true);
    silent.startCheckVideoLost();
    silent.setCheckVideoLost(true);
    // The watcher started here is still in its first second when the object is destroyed; the
    // destructor wakes it through the condition variable and joins it.
    silent.startCheckVideoLost();
}

namespace {

// Qt takes a plain function as message handler, which cannot capture anything, so the list it
// writes to is reached through this pointer. It is set for the length of one test and null
// otherwise, in which case the handler drops the text.
QStringList *g_warnings = nullptr;

void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    // Warnings, critical and fatal messages are kept; debug and info output is not what the test
    // judges.
    if (g_warnings && type != QtDebugMsg && type != QtInfoMsg)
        g_warnings->push_back(text);
}

} // namespace

// The camera may be opened, paused and stopped from a thread other than its own: its no-data
// timer is still started and stopped where it lives, without Qt's complaints about timers of
// another thread, and a stopped camera owes no frames.
TEST(WebrtcCapture, OpenPauseAndStopFromAnotherThreadWorkTheTimerOnItsOwn)
{
    WatchedCapture capture;
    NoticeRecorder rec;
    capture.setCallBack(&rec);
    capture.setCaptureVideoSize(32, 18, 30, 0, 0, 0, false, 0);
    QStringList warnings;
    // The pointer is set before the handler is installed and cleared after the former handler is
    // back, so the handler never runs with a list that is missing or gone.
    g_warnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    // Runs the work on a new thread and joins it, so the call is over, and what it wrote is
    // visible here, when this returns. The new thread has no event loop, so timer work has to be
    // handed to this one.
    const auto elsewhere = [](const std::function<void()> &work) {
        std::thread other(work);
        other.join();
    };
    // Starts as Failed, so the check below cannot pass unless the call on the other thread stored
    // its own result.
    ZQAbstractVideoCapture::eVideoCapture_Error started =
        ZQAbstractVideoCapture::eVideoCapture_Failed;
    elsewhere([&] { started = capture.startCapture(kSynthetic); });
    EXPECT_EQ(started, ZQAbstractVideoCapture::eVideoCapture_Success);
    const bool framesCame = QTest::qWaitFor([&] { return rec.frames.load() > 0; }, kWaitMs);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !capture.noDataTimerActive(); }, kWaitMs))
        << "the first frame ends the wait";
    elsewhere([&] { capture.pauseCapture(); });
    EXPECT_EQ(capture.currentDevice(), kSynthetic);
    // Started on its own thread, stopped from the other before any frame was looked at.
    ASSERT_EQ(capture.startCapture(kSynthetic), ZQAbstractVideoCapture::eVideoCapture_Success);
    // No events have been processed since the start, so the timer still runs when the stop comes
    // from the other thread; the stop thus has a timer to end.
    ASSERT_TRUE(capture.noDataTimerActive());
    elsewhere([&] { capture.stopCapture(false, false); });
    // The stop has only handed the timer work over. It is carried out here, while the wait
    // processes this thread's events.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !capture.noDataTimerActive(); }, kWaitMs));
    // Lets work still queued for this thread run while the handler is installed, so a late
    // complaint is recorded too.
    QCoreApplication::processEvents();
    qInstallMessageHandler(previous);
    g_warnings = nullptr;
    ASSERT_TRUE(framesCame);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(rec.noData, 0);
    EXPECT_EQ(capture.getCamStatus(), eCamNone);
    capture.setCallBack(nullptr);
}

// Two threads starting the watcher at once: each waits for the one before, and none replaces
// a watcher that is still running (which would end the program).
TEST(WebrtcCapture, WatchersStartedFromTwoThreadsAtOnceFollowOneAnother)
{
    WatchedCapture capture;
    // One watcher is already running when the two threads arrive, so both find something to wait
    // for.
    capture.startCheckVideoLost();
    std::atomic<int> ready{0};
    // A small barrier: each thread raises the counter and spins until it reads 2, so neither calls
    // startCheckVideoLost before the other is ready.
    const auto start = [&] {
        ++ready;
        while (ready.load() < 2)
            std::this_thread::yield();
        capture.startCheckVideoLost();
    };
    std::thread first(start), second(start);
    first.join();
    second.join();
    // The two starts wait for two watchers in turn, about a second each, so around two seconds
    // have passed: less than the 3000 ms after which missing frames count as lost.
    EXPECT_FALSE(capture.videoLost()) << "the object was made a moment ago";
}

TEST(WebrtcCapture, PanAndTiltWaitForARunningCamera)
{
    WatchedCapture capture;
    testing::internal::CaptureStdout();
    capture.moveCamera(ZQAbstractVideoCapture::kMoveLeft);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("镜头没有打开不执行控制命令"),
              std::string::npos);
    EXPECT_EQ(capture.ptzAxis(), -1);
    // The state alone opens the way for the commands; no device is needed, since the test looks at
    // the recorded axis.
    capture.setCamStatus(eCamRunning);
    // Each row gives a command and the axis after it, starting from -1. Command 8 changes an axis
    // of 1 into 3 and leaves -1, 0 and 3 as they are; 2 sets 0 and 0 sets 1. The commands 9, 4, -1
    // and 12 leave the axis alone, so it stays at 3 to the end.
    const struct
    {
        int command;
        int axis;
    } steps[] = {{8, -1}, {2, 0}, {8, 0}, {0, 1}, {8, 3}, {8, 3}, {9, 3}, {4, 3}, {-1, 3}, {12, 3}};
    for (const auto &s : steps) {
        capture.moveCamera(s.command);
        EXPECT_EQ(capture.ptzAxis(), s.axis) << "command " << s.command;
    }
    capture.setCamStatus(eCamNone);
}

// Builds a mode from size, rate and raw format; the other fields keep the type's defaults.
ZQAbstractVideoCapture::VideoCaptureCapability kitMode(int w, int h, int fps,
                                                       const char *raw = "kVideoYUY2")
{
    ZQAbstractVideoCapture::VideoCaptureCapability m;
    m.width = w;
    m.height = h;
    m.maxFPS = fps;
    m.rawType = raw;
    return m;
}

TEST(WebrtcCapture, TheModeChoiceTakesTheWidestFastEnoughModeOfAnOrdinaryShape)
{
    // Two rules on shape decide these cases. 2560 x 1080 is left out because 2560 is at least 2 *
    // 1080 = 2160, while 1920 x 1080 stays below that; 480 x 640 is left out for being higher than
    // wide. Of two modes with the same width the later one replaces the earlier. With no mode left
    // the answer is 240 x 180 with an empty raw format.
    const struct
    {
        const char *what;
        std::vector<ZQAbstractVideoCapture::VideoCaptureCapability> modes;
        int fps;
        int width, height;
        const char *raw;
    } cases[] = {
        {"none fast enough", {kitMode(640, 480, 30), kitMode(1280, 720, 30)}, 60, 240, 180, ""},
        {"twice as wide is left out",
         {kitMode(640, 480, 30), kitMode(1280, 720, 30), kitMode(2560, 1080, 30)},
         30,
         1280,
         720,
         "kVideoYUY2"},
        {"the widest",
         {kitMode(640, 480, 30), kitMode(1920, 1080, 30), kitMode(1280, 720, 30)},
         30,
         1920,
         1080,
         "kVideoYUY2"},
        {"upright is left out", {kitMode(480, 640, 30)}, 30, 240, 180, ""},
        {"the later of one width",
         {kitMode(1280, 720, 30, "kVideoYUY2"), kitMode(1280, 720, 30, "kVideoMJPEG")},
         30,
         1280,
         720,
         "kVideoMJPEG"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The requested size is 1280 x 720 in all cases, yet 1920 x 1080 is chosen when offered:
        // the rate is the part of the request that rules modes out, the size sets no upper limit.
        const ZQAbstractVideoCapture::VideoCaptureCapability requested =
            kitMode(1280, 720, c.fps, "");
        const ZQAbstractVideoCapture::VideoCaptureCapability chosen =
            ZQVideoCaptureWebrtc::GetMatchedCapbility(c.modes, requested);
        EXPECT_EQ(chosen.width, c.width);
        EXPECT_EQ(chosen.height, c.height);
        EXPECT_EQ(chosen.rawType, c.raw);
    }

    // A start without a custom size runs the chosen mode, at 30 fps.
    WatchedCapture capture;
    // Switching the custom size off is what sends the start through the mode choice; with it on,
    // the 1280 x 720 below would run as asked.
    capture.setVideoCustomed(false, 0, 0, 0);
    // The 15 fps are a lower bound and not a target, which is why the chosen mode can run at 30.
    capture.setCaptureVideoSize(1280, 720, 15, 0, 0, 0, false, 0);
    ASSERT_EQ(capture.startCapture(kSynthetic), ZQAbstractVideoCapture::eVideoCapture_Success);
    EXPECT_EQ(capture.getVdeoCaptureCapability().width, 1920);
    EXPECT_EQ(capture.getVdeoCaptureCapability().height, 1080);
    EXPECT_EQ(capture.getVdeoCaptureCapability().maxFPS, 30);
    capture.stopCapture(false, false);
}

// Exposes the mode choice's members; asks for 1280 x 720 at 30, at least 320 x 180 at 15.
class ModeChoice : public ZQVideoCaptureQt
{
public:
    // The constructor sets the request because the grouping measures each mode against it: size
    // and rate within the maximum go to the normal groups, anything above to the high ones.
    ModeChoice()
    {
        ZQAbstractVideoCapture::VideoCaptureCapability max, min;
        max.width = 1280;
        max.height = 720;
        max.maxFPS = 30;
        min.width = 320;
        min.height = 180;
        min.maxFPS = 15;
        setRequestedModes(max, min);
    }
    using ZQVideoCaptureQt::findCapability;
    using ZQVideoCaptureQt::setCapability;
    using ZQVideoCaptureQt::sortCapablitys_V2;
    using ZQVideoCaptureQt::tryOtherCapability_V3;
};

// Builds viewfinder settings with one fixed rate: minimum and maximum are the same, so a test that
// needs them apart has to change one afterwards.
QCameraViewfinderSettings mode(int w, int h, double fps,
                               QVideoFrame::PixelFormat format = QVideoFrame::Format_YUYV)
{
    QCameraViewfinderSettings s;
    s.setResolution(w, h);
    s.setMaximumFrameRate(fps);
    s.setMinimumFrameRate(fps);
    s.setPixelFormat(format);
    return s;
}

TEST(QtModeChoice, ModesGoToTheirAspectGroups)
{
    struct Case
    {
        int w, h;
        double fps;
        const char *group;
    };
    // The shape picks the group and the request picks its normal or high half. The group called
    // 4:3 receives the 1.6 shapes, 1024 x 640 and 1280 x 800, while 640 x 480 and 1280 x 960 go to
    // the other group. One value above the request is enough for the high half: 1280 x 720 at 60
    // by its rate, 1280 x 800 at 25 by its height.
    const Case cases[] = {
        {1280, 720, 30, "16:9"},        {640, 480, 30, "other"},      {1280, 960, 30, "other_high"},
        {1440, 1080, 30, "other_high"}, {1024, 640, 30, "4:3"},       {480, 640, 30, "other"},
        {1920, 1080, 30, "16:9_high"},  {1280, 720, 60, "16:9_high"}, {1280, 800, 25, "4:3_high"},
    };
    for (const Case &c : cases) {
        // A new object for each case, so the groups can hold that case's mode and nothing from the
        // one before.
        ModeChoice choice; // requested 1280 x 720 at 30
        choice.GetMatchedCapbility({mode(c.w, c.h, c.fps)});
        const std::pair<const char *, const QList<QCameraViewfinderSettings> *> groups[] = {
            {"16:9", &choice.group16_9()},   {"16:9_high", &choice.group16_9High()},
            {"4:3", &choice.group4_3()},     {"4:3_high", &choice.group4_3High()},
            {"other", &choice.groupOther()}, {"other_high", &choice.groupOtherHigh()}};
        // All six groups are looked at, so the mode must be in the expected one and absent from
        // the other five.
        for (const auto &[name, list] : groups)
            EXPECT_EQ(list->size(), std::string(name) == c.group ? 1 : 0)
                << c.w << "x" << c.h << "@" << c.fps << " in " << name;
    }
}

TEST(QtModeChoice, OneEntryPerResolutionAndFormat)
{
    ModeChoice within;
    within.GetMatchedCapbility({mode(1280, 720, 10), mode(1280, 720, 30)});
    ASSERT_EQ(within.group16_9().size(), 1);
    EXPECT_EQ(within.group16_9()[0].maximumFrameRate(), 30) << "the highest rate within";
    // The same modes in the other order give the same entry, so the result does not depend on the
    // order in which the camera lists its rates.
    ModeChoice reversed;
    reversed.GetMatchedCapbility({mode(1280, 720, 30), mode(1280, 720, 10)});
    EXPECT_EQ(reversed.group16_9()[0].maximumFrameRate(), 30);
    ModeChoice above;
    // Above the requested 30 the rule turns round: of 60 and 50 the lower is kept, the one nearer
    // to the request.
    above.GetMatchedCapbility({mode(1280, 720, 60), mode(1280, 720, 50)});
    ASSERT_EQ(above.group16_9High().size(), 1);
    EXPECT_EQ(above.group16_9High()[0].maximumFrameRate(), 50) << "the lowest rate above";
    // The pixel format is part of an entry's identity: the same size and rate in YUYV and NV12 are
    // two entries.
    ModeChoice formats;
    formats.GetMatchedCapbility(
        {mode(1280, 720, 30), mode(1280, 720, 30, QVideoFrame::Format_NV12)});
    EXPECT_EQ(formats.group16_9().size(), 2);
    ModeChoice unchanged;
    // With the device marked as unchanged the groups are not built, so a list passed in has no
    // effect on an object that was empty before.
    unchanged.setDeviceChanged(false);
    unchanged.GetMatchedCapbility({mode(1280, 720, 30)});
    EXPECT_TRUE(unchanged.group16_9().isEmpty());
}

TEST(QtModeChoice, JpegLimitAndSortAndFind)
{
    ModeChoice jpeg;
    ZQAbstractVideoCapture::VideoCaptureCapability max, min;
    max.width = 1920, max.height = 1080, max.maxFPS = 30;
    min.width = 640, min.height = 360, min.maxFPS = 15;
    jpeg.setRequestedModes(max, min);
    // JPEG modes are limited to 15 fps here, so the 30 fps JPEG mode is dropped although the
    // request itself allows 30.
    jpeg.setJpegLimit(true, 15);
    jpeg.GetMatchedCapbility({mode(1920, 1080, 30, QVideoFrame::Format_Jpeg)});
    EXPECT_TRUE(jpeg.group16_9().isEmpty()) << "JPEG above its cap is dropped";
    // This list goes straight to the search, without the filter of the grouping, so the JPEG entry
    // above the cap is still in it and the search has to pass over it.
    QList<QCameraViewfinderSettings> group{mode(1920, 1080, 30, QVideoFrame::Format_Jpeg),
                                           mode(1280, 720, 15, QVideoFrame::Format_Jpeg)};
    const QCameraViewfinderSettings found =
        jpeg.findCapability(30, 15, QSize(1920, 1080), QSize(640, 360), group, true);
    EXPECT_EQ(found.resolution(), QSize(1280, 720)) << "limited JPEG judged by cap and size";
    // A successful search takes its entry out of the list. The next search over the same list sees
    // only the 1920 x 1080 entry at 30 fps, finds nothing and leaves the list as it is.
    EXPECT_EQ(group.size(), 1);
    EXPECT_TRUE(
        jpeg.findCapability(30, 15, QSize(1920, 1080), QSize(640, 360), group, true).isNull());
    EXPECT_EQ(group.size(), 1);

    QList<QCameraViewfinderSettings> list{
        mode(640, 360, 30), mode(1280, 720, 15, QVideoFrame::Format_Jpeg), mode(1280, 720, 30)};
    // Size comes before rate: 640 x 360 at 30 ends up behind 1280 x 720 at 15. With equal sizes,
    // the YUYV mode at 30 stands before the JPEG one at 15.
    ModeChoice::sortCapablitys_V2(list);
    EXPECT_EQ(list[0], mode(1280, 720, 30));
    EXPECT_EQ(list[1], mode(1280, 720, 15, QVideoFrame::Format_Jpeg));
    EXPECT_EQ(list[2], mode(640, 360, 30));

    ModeChoice empty;
    QList<QCameraViewfinderSettings> none;
    EXPECT_FALSE(empty.tryOtherCapability_V3(none));
    EXPECT_TRUE(empty.currentViewfinder().isNull());
}

// Each search for a mode and each removal of a failed one leaves its trace
// line, a search that finds nothing one more.
TEST(QtModeChoice, SearchesAndRemovalsLeaveTheirTraceLines)
{
    // These helpers count the trace lines that contain a text. The trace may already hold such
    // lines from earlier tests, so the test compares with the counts taken before it starts.
    const auto searches = [] {
        return testsupport::traceLinesWith("ZQVideoCaptureQt::findCapability::maxFps:30,minFps:15,"
                                           "maxResolution:1280,720,minResolution:320,180");
    };
    const auto misses = [] {
        return testsupport::traceLinesWith("ZQVideoCaptureQt::findCapability_2::not found::");
    };
    const auto removals = [] {
        return testsupport::traceLinesWith("ZQVideoCaptureQt::removeVaildCamera::fps:");
    };
    const int searched = searches(), missed = misses(), removed = removals();
    ModeChoice choice;
    choice.GetMatchedCapbility({mode(1280, 720, 25)});
    // The steps depend on each other: the groups are built, then sorted, then a mode is chosen,
    // and striking the chosen one makes the next choice move on.
    choice.sortCapablitys();
    EXPECT_EQ(choice.chooseCapability().resolution(), QSize(1280, 720));
    EXPECT_EQ(searches(), searched + 1);
    EXPECT_EQ(misses(), missed);
    // The chosen mode is struck from all six groups without asking which one held it, hence six
    // lines for one mode.
    choice.removeCurrentFromGroups();
    EXPECT_EQ(removals(), removed + 6) << "one line for each group it is struck from";
    EXPECT_TRUE(choice.chooseCapability().isNull());
    EXPECT_EQ(searches(), searched + 3) << "the 16:9 group, then the middle band";
    EXPECT_EQ(misses(), missed + 2);
}

namespace {

QStringList *g_debugLines = nullptr;

void keepDebug(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (g_debugLines && type == QtDebugMsg)
        g_debugLines->push_back(text);
}

} // namespace

// Building the groups notes the camera's mode of the moment on the debug
// output before the camera's list, each mode added on the debug output, each
// 16:9 one in a debug trace line, and the thread that read them.
TEST(QtModeChoice, BuildingTheGroupsNotesTheCurrentModeAndEachModeAdded)
{
    // The trace level is shared by the whole program, so it is kept here and put back after the
    // calls; the lines looked for need level 1.
    const int level = Zq::RLog::traceLevel();
    Zq::RLog::setTraceLevel(1);
    const auto wide = [] {
        return testsupport::traceLinesWith(
            "ZQVideoCaptureQt::GetMatchedCapbility::updateCapability::16:9::25,1280,720,");
    };
    // The thread appears in the trace as the decimal hash of its id, so the same hash is computed
    // here. The test builds the groups on its own thread and must find its own id.
    const auto read = [] {
        return testsupport::traceLinesWith(
            "ZQVideoCaptureQt::GetMatchedCapbility::threadId:" +
            std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id())) + ",");
    };
    const int wideBefore = wide(), readBefore = read();
    QStringList lines;
    g_debugLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(keepDebug);
    ModeChoice choice;
    QCameraViewfinderSettings current = mode(640, 360, 20);
    // Set apart from the maximum of 20, so that the two rate lines cannot be mistaken for each
    // other.
    current.setMinimumFrameRate(5);
    choice.GetMatchedCapbility({mode(1280, 720, 25), mode(640, 480, 30)}, current);
    qInstallMessageHandler(previous);
    g_debugLines = nullptr;
    Zq::RLog::setTraceLevel(level);

    ASSERT_GE(lines.size(), 6) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("maximumFrameRate:: 20"));
    EXPECT_EQ(lines[1], QStringLiteral("minimumFrameRate:: 5"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("resolution:: QSize(640, 360)")))
        << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("pixelFormat::"))) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral(
        "ZQVideoCaptureQt::updateCapability::w:1280 h:720 fps:25 minFps:25 format:")))
        << lines[4].toStdString();
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral(" isNull:false"))) << lines[4].toStdString();
    EXPECT_TRUE(
        lines[5].startsWith(QStringLiteral("ZQVideoCaptureQt::updateCapability::w:640 h:480")));
    EXPECT_EQ(wide(), wideBefore + 1) << "only the 16:9 mode";
    EXPECT_EQ(read(), readBefore + 2) << "each mode read, with the reading thread";
}

// Applying a mode notes it; without a camera there is nothing to apply it to.
TEST(QtModeChoice, ApplyingAModeNotesIt)
{
    const auto applied = [] {
        return testsupport::traceLinesWith("ZQVideoCaptureQt::setCapability::threadId:");
    };
    const auto taken = [] {
        return testsupport::traceLinesWith("ZQVideoCaptureQt::setCapability::cur::");
    };
    // This text starts in the middle of the line, so it matches the mode's values whatever stands
    // before them.
    const auto values = [] {
        return testsupport::traceLinesWith(", frame:25,w:1280,h:720,format:");
    };
    const int appliedBefore = applied(), takenBefore = taken(), valuesBefore = values();
    ModeChoice choice;
    choice.setCapability(mode(1280, 720, 25));
    EXPECT_EQ(applied(), appliedBefore + 1);
    EXPECT_EQ(values(), valuesBefore + 1);
    // Unchanged because there is no camera: the call is noted along with its values, but no line
    // about a mode taken over follows.
    EXPECT_EQ(taken(), takenBefore);
}

TEST(QtModeChoice, SixteenNineFirstThenTheMiddleBandAfterAnError)
{
    ModeChoice choice;
    // The modes come unsorted and from three groups. The choices that follow are 1280 x 720 and
    // 640 x 360 from 16:9, then 1024 x 640 from 4:3, then nothing, although 640 x 480 is still in
    // its group.
    choice.GetMatchedCapbility(
        {mode(1024, 640, 30), mode(640, 360, 30), mode(1280, 720, 25), mode(640, 480, 30)});
    choice.sortCapablitys();
    EXPECT_EQ(choice.chooseCapability().resolution(), QSize(1280, 720));
    choice.removeCurrentFromGroups();
    EXPECT_EQ(choice.chooseCapability().resolution(), QSize(640, 360));
    choice.removeCurrentFromGroups();
    EXPECT_EQ(choice.chooseCapability().resolution(), QSize(1024, 640)) << "4:3 group next";
    choice.removeCurrentFromGroups();
    EXPECT_TRUE(choice.chooseCapability().isNull()) << "the other group is never chosen";
}

TEST(FrameSurface, PresentsValidFramesMapped)
{
    CCaptureVideoFrame surface;
    const QList<QVideoFrame::PixelFormat> formats =
        surface.supportedPixelFormats(QAbstractVideoBuffer::GLTextureHandle);
    EXPECT_EQ(formats.size(), 22);
    EXPECT_EQ(formats.first(), QVideoFrame::Format_ARGB32);
    EXPECT_EQ(formats.last(), QVideoFrame::Format_Jpeg);
    // The list is the same whichever buffer handle type is asked for.
    EXPECT_EQ(formats, surface.supportedPixelFormats(QAbstractVideoBuffer::NoHandle));
    EXPECT_FALSE(
        surface.isFormatSupported(QVideoSurfaceFormat(QSize(4, 4), QVideoFrame::Format_NV12)));
    // Starting does not depend on the format check above: even a default-made, invalid format is
    // accepted.
    EXPECT_TRUE(surface.start(QVideoSurfaceFormat()));

    int emissions = 0;
    bool mapped = false;
    // Connected without a receiver object, the lambda runs directly inside present(), so its
    // results are there when that call returns. The mapping is tested inside it because that is
    // where the receivers read the pixels.
    QObject::connect(&surface, &CCaptureVideoFrame::CaptureFrame, [&](QVideoFrame &f) {
        ++emissions;
        mapped = f.isMapped() && f.bits() != nullptr;
    });
    // An invalid frame is refused, and no signal is sent for it.
    EXPECT_FALSE(surface.present(QVideoFrame()));
    EXPECT_EQ(emissions, 0);
    QImage image(8, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    EXPECT_TRUE(surface.present(QVideoFrame(image)));
    EXPECT_EQ(emissions, 1);
    EXPECT_TRUE(mapped);
}

class FileFrames : public Zq::RCaptureDataCallback
{
public:
    int onCaptureData(unsigned int id, Zq::RRenderFrame &frame) override
    {
        std::lock_guard<std::mutex> lock(m);
        ids.push_back(id);
        // The first luma byte identifies the frame, because the test fills each frame of its file
        // with that frame's number.
        firstBytes.push_back(frame.buffer(Zq::RRenderFrame::eYPlane)[0]);
        // Packs both sides into one number: 8 x 4 gives 8004.
        sizes.push_back(frame.width() * 1000 + frame.height());
        return 0;
    }
    // Takes the lock since frames are added on the capture's thread; the tests poll it while the
    // capture runs.
    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(m);
        return firstBytes.size();
    }
    std::mutex m;
    std::vector<unsigned> ids;
    std::vector<int> firstBytes, sizes;
};

TEST(YuvFileCapture, PlaysTheFileInALoopAndResumesAfterAStop)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("three.yuv");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // An 8 x 4 I420 frame takes 8 * 4 * 3 / 2 = 48 bytes, so the three frames fill 144 bytes
        // and the file ends at 149 with the tail.
        for (int frame = 1; frame <= 3; ++frame)
            f.write(QByteArray(8 * 4 * 3 / 2, char(frame)));
        f.write(QByteArray(5, char(9))); // a short tail, never delivered
    }
    Zq::RYUVFileCapture capture(77, path.toLocal8Bit().constData(), 8, 4, 1);
    FileFrames frames;
    capture.registerCaptureDataCallback(&frames);
    ASSERT_EQ(capture.startCapture(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count() >= 2; }, kWaitMs));
    ASSERT_EQ(capture.stopCapture(), 0);
    // Where the first run ended. The numbering check below runs across both runs, so with two
    // frames delivered before the stop the next one has to be number 3.
    const std::size_t atStop = frames.count();
    ASSERT_EQ(capture.startCapture(), 0);
    // Five more frames are more than the file holds, so the second run must pass the end of the
    // file and begin again at least once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count() >= atStop + 5; }, kWaitMs));
    // Deregistered while the capture still runs: the count taken next must not grow in the time
    // until the stop, which shows that the callback is no longer used once this call has returned.
    capture.deregisterCaptureDataCallback();
    const std::size_t atDeregister = frames.count();
    capture.stopCapture();
    std::lock_guard<std::mutex> lock(frames.m);
    EXPECT_EQ(frames.firstBytes.size(), atDeregister) << "nothing after deregistering";
    for (std::size_t i = 0; i < frames.firstBytes.size(); ++i)
        EXPECT_EQ(frames.firstBytes[i], int(i % 3) + 1) << "frame " << i << ": 1, 2, 3, then 1";
    EXPECT_EQ(frames.ids.front(), 77u);
    EXPECT_EQ(frames.sizes.front(), 8004);
}

TEST(YuvFileCapture, MissingAndEmptyFiles)
{
    Zq::RYUVFileCapture missing(1, "/nonexistent/file.yuv", 8, 4, 1);
    EXPECT_EQ(missing.startCapture(), -1);
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.yuv");
    // Opening for writing creates the file with no content; the temporary QFile closes it at the
    // end of the statement.
    QFile(path).open(QIODevice::WriteOnly);
    Zq::RYUVFileCapture empty(1, path.toLocal8Bit().constData(), 8, 4, 1);
    FileFrames frames;
    empty.registerCaptureDataCallback(&frames);
    ASSERT_EQ(empty.startCapture(), 0);
    // An empty file is no error at the start. The step count shows that the capture keeps running
    // without a frame to give, so the zero frames below do not come from a loop that had ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return empty.steps() >= 20; }, kWaitMs));
    EXPECT_EQ(empty.stopCapture(), 0);
    EXPECT_EQ(frames.count(), 0u);
}

TEST(CameraInfosThread, ReportsEachChangeOfTheCameraSet)
{
    using Camera = ZQ::RCameraInfosThread::Camera;
    std::mutex m;
    std::vector<std::vector<Camera>> script = {
        {},                         // none at start: no report
        {{"Cam A", "/dev/video0"}}, // plugged in
        {{"Cam A", "/dev/video0"}}, // unchanged
        {{"Cam A", "/dev/video0"}, {"Cam B", "/dev/video2"}, {"Cam B2", "/dev/video2"}},
        {{"Cam C", "/dev/video4"}, {"Cam B", "/dev/video2"}, {"Cam B2", "/dev/video2"}},
    };
    // The turn is used under the mutex inside the lambda; the atomic counter beside it lets the
    // test wait without taking the lock.
    std::size_t turn = 0;
    std::atomic<int> turns{0};
    ZQ::RCameraInfosThread thread(
        nullptr,
        [&] {
            std::lock_guard<std::mutex> lock(m);
            // Past its end the script repeats its last entry, so later turns see an unchanged set
            // and should add no report.
            const std::vector<Camera> now = script[std::min(turn, script.size() - 1)];
            ++turn;
            ++turns;
            return now;
        },
        1);
    std::vector<std::pair<std::list<std::string>, std::list<std::string>>> reports;
    // The direct connection runs the lambda on the thread that emits, so the reports are stored
    // without an event loop. The lock the camera lambda took is released when that lambda returns,
    // so locking the same mutex here does not block.
    QObject::connect(
        &thread, &ZQ::RCameraInfosThread::signal_camerasChanged, &thread,
        [&](const std::list<std::string> &names, const std::list<std::string> &ids) {
            std::lock_guard<std::mutex> lock(m);
            reports.emplace_back(names, ids);
        },
        Qt::DirectConnection);
    thread.start();
    // Eight turns are the five of the script and three repeats, enough to show that an unchanged
    // set stays silent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return turns.load() >= 8; }, kWaitMs));
    thread.stopAndWait();
    EXPECT_FALSE(thread.isRunning());
    // The loop has ended: its data is this thread's now.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].second, (std::list<std::string>{"/dev/video0"}));
    EXPECT_EQ(reports[1].first, (std::list<std::string>{"Cam A", "Cam B"})) << "one entry per id";
    EXPECT_EQ(reports[1].second, (std::list<std::string>{"/dev/video0", "/dev/video2"}));
    EXPECT_EQ(reports[2].first, (std::list<std::string>{"Cam C", "Cam B"}))
        << "a replaced camera is a change at the same count";

    int emitted = 0;
    // A second connection beside the first: both lambdas run on each signal, so the emissions are
    // counted here and their contents still go into the reports.
    QObject::connect(
        &thread, &ZQ::RCameraInfosThread::signal_camerasChanged, &thread,
        [&](const std::list<std::string> &, const std::list<std::string> &) { ++emitted; },
        Qt::DirectConnection);
    // Cleared so that the two entries below come from the two slot_start calls alone.
    reports.clear();
    thread.slot_start();
    thread.slot_start();
    EXPECT_EQ(emitted, 2) << "the one-shot report emits every time";
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], reports[1]);
}

} // namespace

namespace {

// What a Qt capture hands its callback.
struct QtRecorder : VideoCaptureCallBack
{
    struct Frame
    {
        int w, h;
        std::vector<unsigned char> planes;
        bool flag;
    };
    // No lock is needed here: the tests that read these frames call the capture's frame slots on
    // their own thread, and the callback runs inside those calls.
    std::vector<Frame> frames;
    std::vector<std::pair<int, int>> noData;
    std::vector<std::list<std::string>> lists;
    int lost = 0;

    void onVideoFrameCaptureds(int w, int h, unsigned char *y, unsigned char *u, unsigned char *v,
                               bool flag) override
    {
        // This callback gets no strides, so the planes are read as tightly packed with rounded-up
        // chroma: 6 x 4 gives 24 luma bytes and 6 for each chroma plane.
        const std::size_t ys = std::size_t(w) * h, cs = std::size_t((w + 1) / 2) * ((h + 1) / 2);
        std::vector<unsigned char> all(y, y + ys);
        all.insert(all.end(), u, u + cs);
        all.insert(all.end(), v, v + cs);
        frames.push_back({w, h, all, flag});
    }
    void onTermNoVideoData(int a, int b, unsigned char *, unsigned char *, unsigned char *, int,
                           int) override
    {
        noData.emplace_back(a, b);
    }
    void onVideoCaptureDeviceListChanged(const std::list<std::string> &,
                                         const std::list<std::string> &ids) override
    {
        lists.push_back(ids);
    }
    void onCurrentVideoCaptureDeviceLosed() override { ++lost; }
};

// Gives the mirror image of a tightly packed I420 frame by cutting it into its three planes for
// the same flip the conversion tests check by hand.
std::vector<unsigned char> i420Mirrored(const std::vector<unsigned char> &planes, int w, int h)
{
    const std::size_t ys = std::size_t(w) * h, cs = std::size_t((w + 1) / 2) * ((h + 1) / 2);
    std::vector<unsigned char> out(planes.size());
    unsigned char *dst[3] = {out.data(), out.data() + ys, out.data() + ys + cs};
    ZQFrameConversions::yuv_flip(planes.data(), planes.data() + ys, planes.data() + ys + cs, dst, w,
                                 h);
    return out;
}

} // namespace

TEST(QtCameraCapture, FramesOfEveryCameraFormatReachTheCallbackMirrored)
{
    const int w = 6, h = 4, cw = 3, ch = 2;
    // The picture: a left-to-right ramp, so a mirror shows.
    QImage image(w, h, QImage::Format_ARGB32);
    // The colours change with x and with the row, so a picture turned upside down would show as
    // well. At x = 5 red is 200 and green 50, and blue goes up to 70, so all stay within a byte.
    for (int x = 0; x < w; ++x)
        for (int row = 0; row < h; ++row)
            image.setPixel(x, row, qRgb(40 * x, 200 - 30 * x, 10 + 20 * row));
    std::vector<unsigned char> i420(std::size_t(w) * h + 2 * cw * ch);
    libyuv::ARGBToI420(image.constBits(), image.bytesPerLine(), i420.data(), w, i420.data() + w * h,
                       cw, i420.data() + w * h + cw * ch, cw, w, h);
    std::vector<unsigned char> yuyv(std::size_t(w) * h * 2);
    // YUY2 keeps chroma for each row where I420 shares it between two, so here each chroma row is
    // written twice. Going back meets two equal rows, which gives the same I420, so one expected
    // picture serves all three formats.
    libyuv::I420ToYUY2(i420.data(), w, i420.data() + w * h, cw, i420.data() + w * h + cw * ch, cw,
                       yuyv.data(), w * 2, w, h);
    const auto frameOf = [&](QVideoFrame::PixelFormat format, const unsigned char *data, int bytes,
                             int bytesPerLine) {
        QVideoFrame frame(bytes, QSize(w, h), bytesPerLine, format);
        // The frame's memory can be reached only while it is mapped: bits() is valid after this
        // call and until the unmap.
        frame.map(QAbstractVideoBuffer::WriteOnly);
        std::memcpy(frame.bits(), data, std::size_t(bytes));
        frame.unmap();
        return frame;
    };
    const struct
    {
        const char *what;
        QVideoFrame frame;
    } cases[] = {
        {"ARGB", frameOf(QVideoFrame::Format_ARGB32, image.constBits(), w * h * 4, w * 4)},
        {"YUYV, as webcams give it",
         frameOf(QVideoFrame::Format_YUYV, yuyv.data(), w * h * 2, w * 2)},
        {"I420, as GStreamer gives it",
         frameOf(QVideoFrame::Format_YUV420P, i420.data(), int(i420.size()), w)},
    };
    for (const auto &c : cases) {
        for (const bool needMirror : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (needMirror ? ", both copies" : ", mirrored only"));
            ZQVideoCaptureQt capture;
            QtRecorder rec;
            capture.setCallBack(&rec);
            capture.setNeedmirror(needMirror);
            // The table is const, while mapping and the slot need a changeable frame, so each run
            // works on a copy of the handle.
            QVideoFrame frame = c.frame;
            // The slot reads a frame that is already mapped, the state in which the capture
            // surface sends its frames.
            ASSERT_TRUE(frame.map(QAbstractVideoBuffer::ReadOnly));
            capture.slot_frameAvailabel(frame);
            frame.unmap();
            // The mirrored picture comes in both runs; asking for the mirror adds the camera's own
            // picture before it. The flag is true for the camera's own picture and false for the
            // mirrored one.
            ASSERT_EQ(rec.frames.size(), needMirror ? 2u : 1u);
            const QtRecorder::Frame &mirrored = rec.frames.back();
            EXPECT_EQ(mirrored.w, w);
            EXPECT_EQ(mirrored.h, h);
            EXPECT_FALSE(mirrored.flag);
            EXPECT_EQ(mirrored.planes, i420Mirrored(i420, w, h)) << "mirrored left to right";
            if (needMirror) {
                EXPECT_TRUE(rec.frames[0].flag);
                EXPECT_EQ(rec.frames[0].planes, i420) << "the camera's own picture first";
            }
        }
    }
}

TEST(QtCameraCapture, FramesWithoutAConversionAreNotDelivered)
{
    ZQVideoCaptureQt capture;
    QtRecorder rec;
    capture.setCallBack(&rec);
    // Four bytes a pixel make 16 a row and 64 in all. The frame is valid and can be mapped, so it
    // is the pixel format that keeps it from being delivered.
    QVideoFrame frame(4 * 4 * 4, QSize(4, 4), 16, QVideoFrame::Format_AYUV444);
    ASSERT_TRUE(frame.map(QAbstractVideoBuffer::ReadOnly));
    capture.slot_frameAvailabel(frame);
    frame.unmap();
    EXPECT_TRUE(rec.frames.empty());
}

TEST(QtCameraCapture, ACameraThatSendsNothingIsReportedOnceAndASecondStartIsRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    testsupport::EnvironmentRestorer appDir(Zq::RApp::appDirEnvName());
    // Set before the capture is made, so that it and configFullName() at the end of the test work
    // on the file in the temporary directory.
    qputenv(Zq::RApp::appDirEnvName(), dir.path().toUtf8());
    {
        // The inner block matters: QSettings writes its file at the latest when it is destroyed,
        // so the value is on disk before the capture exists.
        QSettings ini(dir.filePath(QStringLiteral("config/davevo.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("/video/captureTimer"), 1);
    }
    ZQVideoCaptureQt capture;
    QtRecorder rec;
    capture.setCallBack(&rec);
    const ZQAbstractVideoCapture::VideoCaptureCapability requested =
        capture.getVdeoCaptureCapability();
    EXPECT_EQ(requested.width, 1920);
    EXPECT_EQ(requested.height, 1080);
    EXPECT_EQ(requested.maxFPS, 30);
    const std::string device = "/dev/video-none-rd";
    // Unlike the other capture, this one accepts a device that does not exist and shows as
    // running; the trouble is told later, through the no-data notice.
    EXPECT_EQ(capture.startCapture(device), ZQAbstractVideoCapture::eVideoCapture_Success);
    EXPECT_EQ(capture.getCamStatus(), eCamRunning);
    EXPECT_EQ(capture.startCapture(device), ZQAbstractVideoCapture::eVideoCapture_Opened)
        << "the open camera is left alone";
    EXPECT_EQ(capture.currentDevice(), "");
    // No camera of that name: it either fails or never sends a frame; both are told.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rec.noData.empty(); }, kWaitMs * 3));
    EXPECT_EQ(rec.noData.front().first, 0);
    EXPECT_TRUE(rec.frames.empty());
    EXPECT_EQ(rec.noData.size(), 1u);
    capture.stopCapture(true, false);
    EXPECT_EQ(capture.getCamStatus(), eCamNone);
    QSettings written(ZQVideoCaptureQt::configFullName(), QSettings::IniFormat);
    EXPECT_EQ(written.value(QStringLiteral("/video/captureTimer")).toInt(), 1);
}

TEST(QtCameraCapture, DeviceListsAreReportedWhenTheyChangeAndTheCurrentCameraWhenItGoes)
{
    ZQVideoCaptureQt capture;
    QtRecorder rec;
    capture.setCallBack(&rec);
    // The last step goes from two cameras to none, which is a change like any other and is
    // reported with an empty list.
    const struct
    {
        std::list<std::string> ids;
        bool reported;
    } steps[] = {
        {{"/dev/video0"}, true},
        {{"/dev/video0"}, false},
        {{"/dev/video1"}, true}, // as many cameras as before, another one
        {{"/dev/video1", "/dev/video2"}, true},
        {{}, true},
    };
    std::size_t expected = 0;
    for (const auto &s : steps) {
        std::list<std::string> names;
        for (const std::string &id : s.ids)
            names.push_back("camera " + id);
        capture.slot_camerasChanged(names, s.ids);
        expected += s.reported ? 1 : 0;
        ASSERT_EQ(rec.lists.size(), expected);
        if (s.reported) {
            EXPECT_EQ(rec.lists.back(), s.ids);
        }
    }
    EXPECT_EQ(rec.lost, 0) << "no camera was open";

    // The result is left unchecked, since the machine need not have this device; what matters is
    // that its name is now the one being watched.
    capture.startCapture("/dev/video1");
    capture.slot_camerasChanged({"camera /dev/video1"}, {"/dev/video1"});
    EXPECT_EQ(rec.lost, 0);
    capture.slot_camerasChanged({"camera /dev/video2"}, {"/dev/video2"});
    EXPECT_EQ(rec.lost, 1) << "the open camera left the list";
    capture.stopCapture(true, false);
}

TEST(QtCameraCapture, PanAndTiltOnlyRecordTheAxisAndOnlyWhileRunning)
{
    ZQVideoCaptureQt capture;
    testing::internal::CaptureStdout();
    capture.moveCamera(ZQAbstractVideoCapture::kMoveUp);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("镜头没有打开不执行控制命令"),
              std::string::npos);
    EXPECT_EQ(capture.ptzAxis(), -1);

    capture.setCamStatus(eCamRunning);
    // The commands are wrapped as functions so that moveCamera and the separate pan and tilt
    // methods can share one table. Down and up give axis 1, right and left axis 0. A stop turns 1
    // into 3 and leaves -1 and 0 alone, and zooming does not touch the axis.
    const struct
    {
        std::function<void()> command;
        int axis;
    } steps[] = {
        {[&] { capture.moveCamera(ZQAbstractVideoCapture::kMoveStop); }, -1},
        {[&] { capture.moveCamera(ZQAbstractVideoCapture::kMoveDown); }, 1},
        {[&] { capture.moveCamera(ZQAbstractVideoCapture::kZoomIn); }, 1},
        {[&] { capture.moveCamera(ZQAbstractVideoCapture::kMoveStop); }, 3},
        {[&] { capture.moveCamera(ZQAbstractVideoCapture::kMoveRight); }, 0},
        {[&] { capture.moveCamera(ZQAbstractVideoCapture::kMoveStop); }, 0},
        {[&] { capture.setUSBPtzUp(); }, 1},
        {[&] { capture.setUSBPtzStop(); }, 3},
        {[&] { capture.setUSBPtzLeft(); }, 0},
    };
    int i = 0;
    for (const auto &s : steps) {
        s.command();
        EXPECT_EQ(capture.ptzAxis(), s.axis) << "step " << i++;
    }
}

TEST(QtCameraCapture, APictureHandedInWholeIsDeliveredAsCameraFramesAre)
{
    // Both sides are odd: 15 luma bytes and two chroma planes of 3 x 2 make 27 bytes.
    const int w = 5, h = 3, cw = 3, ch = 2;
    QImage image(w, h, QImage::Format_RGB32);
    for (int x = 0; x < w; ++x)
        for (int row = 0; row < h; ++row)
            image.setPixel(x, row, qRgb(50 * x, 30 * row, 200 - 40 * x));
    // The reference is computed from ARGB32, the layout libyuv's ARGB call reads, with the image's
    // own bytesPerLine as stride because QImage may pad its rows.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<unsigned char> i420(std::size_t(w) * h + 2 * cw * ch);
    libyuv::ARGBToI420(argb.constBits(), argb.bytesPerLine(), i420.data(), w, i420.data() + w * h,
                       cw, i420.data() + w * h + cw * ch, cw, w, h);
    ZQVideoCaptureQt capture;
    QtRecorder rec;
    capture.setCallBack(&rec);
    capture.slot_frameAvailable(image);
    // A null image is passed over without a callback, so the count below stays at the one real
    // picture.
    capture.slot_frameAvailable(QImage());
    ASSERT_EQ(rec.frames.size(), 1u) << "an empty picture gives nothing";
    EXPECT_FALSE(rec.frames[0].flag);
    EXPECT_EQ(rec.frames[0].planes, i420Mirrored(i420, w, h)) << "upright, mirrored left to right";
}
