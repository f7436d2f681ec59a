#pragma once

#include "foundation/camera/ZQAbstractVideoCapture.h"
#include "lomadex_export.h"
#include "platform/corelib/RMutex.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Zq::Video {
class RSyntheticVideoSource;
class RV4l2Capture;
class RVideoFrameConverter;
struct RVideoFrameView;
} // namespace Zq::Video

class QTimer;

namespace ZQ {

// The camera capture over the video-capture stand-in: cameras are the V4L2 devices and the
// synthetic pattern source (which streams YUY2); frames of every offered format arrive converted to
// I420 on the source's thread, with a mirrored copy as well when asked.
class LOMADEX_EXPORT ZQVideoCaptureWebrtc : public QObject, public ZQAbstractVideoCapture
{
    Q_OBJECT
public:
    // The arguments play no part: the requested mode starts at 1280 x 720, 24 fps.
    ZQVideoCaptureWebrtc(int width = 1280, int height = 720, int fps = 30);
    ~ZQVideoCaptureWebrtc() override;

    // The frame conversions (one body each, ZQFrameConversions).
    static void argbToYUV(int width, int height, char *const *src, unsigned char *y,
                          unsigned char *u, unsigned char *v);
    static void yuyvToYUV(int width, int height, unsigned char *const *src, unsigned char *y,
                          unsigned char *u, unsigned char *v);

    void setCallBack(VideoCaptureCallBack *callBack) override ZQ_EXCLUDES(m_lock);
    void setFeedBack(ZQVideoCaptureFeedBack *feedBack) { m_pFeedBack = feedBack; }
    void videoCaptureDevcieNames(std::list<std::string> &names,
                                 std::list<std::string> &ids) override ZQ_EXCLUDES(m_stateLock);
    void setCustom_height(int height) override { m_nCustomHeight = height; }
    void setCustom_wid(int width) override { m_nCustomWidth = width; }
    void setCustom_fps(int fps) override { m_nCustomFps = fps; }
    int getCustom_height() const { return m_nCustomHeight; }
    int getCustom_wid() const { return m_nCustomWidth; }
    int getCustom_fps() const { return m_nCustomFps; }
    void setCaptureVideoSize(int width, int height, int fps, int, int, int, bool, int) override;
    std::string currentDevice() override ZQ_EXCLUDES(m_stateLock);
    void setVideoCustomed(bool customed, int width, int height, int fps) override;
    bool getVideoCustomed() const { return m_bVideoCustomed; }
    VideoCaptureCapability getVdeoCaptureCapability() override;
    eVideoCapture_Error startCapture(const std::string &device) override ZQ_EXCLUDES(m_stateLock);
    void stopCapture(bool bLeaveMeet, bool bUIStop) override ZQ_EXCLUDES(m_stateLock);
    void moveCamera(int command) override;
    void pauseCapture() override ZQ_EXCLUDES(m_stateLock);
    void setNeedmirror(bool mirror) override { m_bNeedMirror = mirror; }
    bool getNeedmirror() const { return m_bNeedMirror; }
    void setCheckVideoLost(bool check) { m_bCheckVideoLost = check; }
    bool getCheckVideoLost() const { return m_bCheckVideoLost.load(); }
    // Set by the video-lost watcher when no frame came for more than 3000 ms.
    bool videoLost() const { return m_bVideoLost.load(); }
    bool bIsCurUsing() override { return m_bIsUsing.load(); }
    void setIsUsing(bool bUsing) override;
    eVideoCaptureStatus getCamStatus() const { return m_camStatus.load(); }
    eVideoCapture_Error getErrorStatus() const { return m_errorStatus; }
    int ptzAxis() const { return m_nPtzAxis; }
    int startFailures() const { return m_nStartFailures; }
    bool noDataTimerActive() const;
    // The mode a start without a custom size takes among `modes` for `requested`: the widest
    // of those at least as fast as asked, neither at least twice as wide as high nor upright;
    // 240 x 180 when none is.
    static VideoCaptureCapability
    GetMatchedCapbility(const std::vector<VideoCaptureCapability> &modes,
                        const VideoCaptureCapability &requested);
    // The modes the camera `device` offers; the synthetic camera makes any size, the V4L2
    // devices are asked for theirs at the start (the driver decides).
    static std::vector<VideoCaptureCapability> modesOf(const std::string &device);

    // Compares a fresh device list with the stored one and reports a lost camera and a
    // changed count to the callback (the periodic device watch calls it every 3000 ms).
    void refreshDeviceList() ZQ_EXCLUDES(m_lock);

protected:
    void setSrFrameCallback(const std::function<void(ZQFrame)> &callback) ZQ_EXCLUDES(m_lock);
    void timerEvent(QTimerEvent *event) override;
    // The device watch of one period: the device list, then the no-data notice of a running
    // camera that sent nothing (every second period).
    void watchTick();
    // Opens the camera at `index` of the enumeration.
    eVideoCapture_Error startCapture(int index);
    int videoCaptureDeviceNum();
    std::pair<std::string, std::string> videoCaptureDeviceName(int index);
    bool isCapturing() const ZQ_EXCLUDES(m_stateLock);
    // Starts the video-lost watcher: a second later, and each second while the check is on
    // again, it looks at the time of the last frame. The check is switched off at once.
    void startCheckVideoLost() ZQ_EXCLUDES(m_watchLock, m_watchStartLock);
    void setEnableTimer(bool) {}
    void clearCaptureModule() {}
    void setCamStatus(eVideoCaptureStatus status) { m_camStatus = status; }
    // A frame of the camera, on the camera's thread.
    void OnIncomingCapturedFrame(int id, const Zq::Video::RVideoFrameView &frame)
        ZQ_EXCLUDES(m_lock);

    static void yuv_flip(const unsigned char *srcY, const unsigned char *srcU,
                         const unsigned char *srcV, unsigned char **dst, int width, int height);

private Q_SLOTS:
    void slot_timerCapture();

protected:
    // The device watch's checks against lists handed in instead of fresh ones.
    void slot_camerasChanged(const std::list<std::string> &names,
                             const std::list<std::string> &ids);

private:
    // The lost and changed checks of the device watch against `names` and `ids`.
    void compareDevices(const std::list<std::string> &names, const std::list<std::string> &ids,
                        const char *lostText, const char *changedText) ZQ_EXCLUDES(m_stateLock);
    // The no-data timer is started and stopped on the object's thread (a Qt timer works only
    // there): open, pause and stop may come from another, which hands the work over.
    void stopNoDataTimer();
    void onOwnThread(std::function<void()> work);
    void stopModule();
    VideoCaptureCallBack *callback() ZQ_EXCLUDES(m_lock);
    bool setControlCamera(const std::string &property, int value);

    VideoCaptureCapability m_capability;
    bool m_bVideoCustomed = true;
    std::atomic<eVideoCaptureStatus> m_camStatus{eCamNone};
    eVideoCapture_Error m_errorStatus = eVideoCapture_Success;
    int m_nCustomHeight = 0;
    int m_nCustomWidth = 0;
    int m_nCustomFps = 0;
    ZQVideoCaptureFeedBack *m_pFeedBack = nullptr;
    std::atomic<bool> m_bNeedMirror{false};
    std::atomic<bool> m_bIsUsing{false};
    // The camera in use and the lists of the last enumeration: the device watch reads them on
    // the object's thread while an open, pause or stop may come from another.
    mutable Zq::RMutex m_stateLock;
    std::list<std::string> m_deviceIds ZQ_GUARDED_BY(m_stateLock);
    std::list<std::string> m_deviceNames ZQ_GUARDED_BY(m_stateLock);
    std::string m_currentDevice ZQ_GUARDED_BY(m_stateLock);
    bool m_bDeviceLost ZQ_GUARDED_BY(m_stateLock) = false;
    std::atomic<bool> m_bDataReceived{false};
    std::atomic<std::int64_t> m_lastFrameNs{0};
    std::atomic<int> m_nTicks{0};
    int m_nStartFailures = 0;
    // Child of the object: started, stopped and read on the object's thread only.
    QTimer *m_pNoDataTimer = nullptr;
    std::atomic<bool> m_bCheckVideoLost{false};
    std::atomic<bool> m_bVideoLost{false};
    // The video-lost watcher: joined before another starts and by the destructor, which
    // wakes it.
    Zq::RMutex m_watchStartLock;
    Zq::RMutex m_watchLock;
    std::condition_variable m_watchWake;
    // Set under the lock (so the waiting watcher cannot miss it), read anywhere.
    std::atomic<bool> m_watchEnd{false};
    std::thread m_watcher ZQ_GUARDED_BY(m_watchLock);

    std::unique_ptr<Zq::Video::RSyntheticVideoSource> m_source;
    std::unique_ptr<Zq::Video::RV4l2Capture> m_device;
    // Frame path state: touched on the source's thread under the lock, and by the setters.
    Zq::RMutex m_lock;
    VideoCaptureCallBack *m_pCallBack ZQ_GUARDED_BY(m_lock) = nullptr;
    std::function<void(ZQFrame)> m_frameCallback ZQ_GUARDED_BY(m_lock);
    std::unique_ptr<Zq::Video::RVideoFrameConverter> m_converter ZQ_GUARDED_BY(m_lock);
    std::vector<unsigned char> m_frame ZQ_GUARDED_BY(m_lock);
    std::vector<unsigned char> m_mirror ZQ_GUARDED_BY(m_lock);
};

} // namespace ZQ
