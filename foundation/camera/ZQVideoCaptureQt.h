#pragma once

#include "foundation/camera/RCameraInfosThread.h"
#include "foundation/camera/ZQAbstractVideoCapture.h"
#include "lomadex_export.h"

#include <QCamera>
#include <QCameraViewfinderSettings>
#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSize>
#include <QVideoFrame>

#include <functional>
#include <list>
#include <string>
#include <vector>

class CCaptureVideoFrame;
class QTimer;

namespace ZQ {

// Camera capture through Qt Multimedia: a QCamera opened by device id shows into a
// CCaptureVideoFrame surface; every frame is converted to I420, mirrored left to right and
// handed to the callback. The camera list is kept current by a polling thread; a camera that
// sends no frame within "/video/captureTimer" seconds is reported (or, while active, tried in
// another mode); the mode is chosen among the camera's viewfinder settings when it becomes
// active. Everything runs on the thread that created the object (its event loop must run).
class LOMADEX_EXPORT ZQVideoCaptureQt : public QObject, public ZQAbstractVideoCapture
{
    Q_OBJECT
public:
    ZQVideoCaptureQt();
    ~ZQVideoCaptureQt() override;

    void setCallBack(VideoCaptureCallBack *callBack) override;
    void videoCaptureDevcieNames(std::list<std::string> &names,
                                 std::list<std::string> &ids) override;
    void setCaptureVideoSize(int maxWidth, int maxHeight, int maxFps, int minWidth, int minHeight,
                             int minFps, bool bLimitJpeg, int jpegMaxFps) override;
    std::string currentDevice() override { return std::string(); }
    VideoCaptureCapability getVdeoCaptureCapability() override { return m_maxCapability; }
    eVideoCapture_Error startCapture(const std::string &device) override;
    void stopCapture(bool bLeaveMeet, bool bUIStop) override;
    void moveCamera(int command) override;
    void setNeedmirror(bool need) override { m_bNeedMirror = need; }
    bool bIsCurUsing() override { return m_bIsUsing; }
    void setIsUsing(bool bUsing) override;

    void setCustom_height(int height) override { m_customHeight = height; }
    void setCustom_wid(int width) override { m_customWid = width; }
    void setCustom_fps(int fps) override { m_customFps = fps; }
    void setVideoCustomed(bool customed, int width, int height, int fps) override;
    void pauseCapture() override {}
    virtual void OnCaptureDelayChanged(int, int);

    eVideoCaptureStatus getCamStatus() const { return m_camStatus; }
    void setCamStatus(eVideoCaptureStatus status) { m_camStatus = status; }
    eVideoCapture_Error getErrorStatus() const { return m_errorStatus; }
    void setErrorStatus(eVideoCapture_Error status) { m_errorStatus = status; }
    bool getCheckVideoLost() const { return m_bCheckVideoLost; }
    void setCheckVideoLost(bool check) { m_bCheckVideoLost = check; }
    int getCustom_height() const { return m_customHeight; }
    int getCustom_wid() const { return m_customWid; }
    int getCustom_fps() const { return m_customFps; }
    bool getNeedmirror() const { return m_bNeedMirror; }
    bool getVideoCustomed() const { return m_bVideoCustomed; }
    // Stored for callers that hand one in; frames go to the callback object.
    void setZqFrameCallback(const std::function<void(ZQFrame)> &callback)
    {
        m_zqFrameCallback = callback;
    }
    // The pan/tilt axis of the USB camera commands, as moveCamera records it.
    void setUSBPtzUp() { m_nPtzAxis = 1; }
    void setUSBPtzDown() { m_nPtzAxis = 1; }
    void setUSBPtzLeft() { m_nPtzAxis = 0; }
    void setUSBPtzRight() { m_nPtzAxis = 0; }
    void setUSBPtzStop()
    {
        if (m_nPtzAxis == 1)
            m_nPtzAxis = 3;
    }
    int ptzAxis() const { return m_nPtzAxis; }
    QCamera *camera() const { return m_pCamera; }
    // The configuration file the two capture keys are read from and written back to.
    static QString configFullName();

    static void argbToYUV(int width, int height, char *const *src, unsigned char *y,
                          unsigned char *u, unsigned char *v);

    // The requested mode: upper and lower bounds of size and frame rate.
    void setRequestedModes(const ZQAbstractVideoCapture::VideoCaptureCapability &maxCapability,
                           const ZQAbstractVideoCapture::VideoCaptureCapability &minCapability);
    void setJpegLimit(bool limit, int maxFps);

    // Sorts `modes` (a camera's supported viewfinder settings, in its order) into the groups;
    // only while the device changed mark is set. `current` is the camera's mode of the moment,
    // written to the debug output beforehand.
    void GetMatchedCapbility(const QList<QCameraViewfinderSettings> &modes,
                             const QCameraViewfinderSettings &current = {});
    void setDeviceChanged(bool changed) { m_bDeviceChanged = changed; }
    void sortCapablitys();
    // The 16:9 group's first acceptable mode, else the 4:3 group's; null settings when none.
    QCameraViewfinderSettings chooseCapability();
    // Strikes the current choice from every group (after a camera error).
    void removeCurrentFromGroups();
    QCameraViewfinderSettings currentViewfinder() const { return m_curViewfinder; }

    const QList<QCameraViewfinderSettings> &group16_9() const { return m_list16_9; }
    const QList<QCameraViewfinderSettings> &group16_9High() const { return m_list16_9High; }
    const QList<QCameraViewfinderSettings> &group4_3() const { return m_list4_3; }
    const QList<QCameraViewfinderSettings> &group4_3High() const { return m_list4_3High; }
    const QList<QCameraViewfinderSettings> &groupOther() const { return m_listOther; }
    const QList<QCameraViewfinderSettings> &groupOtherHigh() const { return m_listOtherHigh; }

public Q_SLOTS:
    // A picture handed in whole (the surface does not send these itself).
    void slot_frameAvailable(QImage image);
    // A frame of the surface, mapped for reading during the call.
    void slot_frameAvailabel(QVideoFrame &frame);
    void updateCameraState(QCamera::State state);
    void displayCameraError(QCamera::Error error);
    void slot_onNoCaptureData();
    void slot_camerasChanged(const std::list<std::string> &nameList,
                             const std::list<std::string> &uniqueNameList);

protected:
    static void yuv_flip(const unsigned char *srcY, const unsigned char *srcU,
                         const unsigned char *srcV, unsigned char **dst, int width, int height);
    void updateCapability(const QCameraViewfinderSettings &mode,
                          QList<QCameraViewfinderSettings> &group, bool bFpsAbove);
    static void sortCapablitys_V2(QList<QCameraViewfinderSettings> &group);
    static void sortCapablitys(QList<QCameraViewfinderSettings> &group);
    void printCapablitys(const QList<QCameraViewfinderSettings> &group, const std::string &label);
    QCameraViewfinderSettings findCapability(int maxFps, int minFps, QSize maxResolution,
                                             QSize minResolution,
                                             QList<QCameraViewfinderSettings> &group, bool bRemove);
    bool tryOtherCapability_V3(QList<QCameraViewfinderSettings> &group);
    void removeInvalidCapality(QList<QCameraViewfinderSettings> &group);
    // Applies `mode` to the camera, when there is one, and notes what the camera took.
    void setCapability(const QCameraViewfinderSettings &mode);

    ZQAbstractVideoCapture::VideoCaptureCapability m_maxCapability;
    ZQAbstractVideoCapture::VideoCaptureCapability m_minCapability;
    bool m_bLimitJpeg = false;
    int m_jpegMaxFps = 0;
    bool m_bDeviceChanged = true;
    QCameraViewfinderSettings m_curViewfinder;
    QList<QCameraViewfinderSettings> m_list16_9, m_list16_9High, m_list4_3, m_list4_3High,
        m_listOther, m_listOtherHigh;

private:
    void stopTimer();
    void reset();
    void deliver(int width, int height, unsigned char *y, unsigned char *u, unsigned char *v);

    // All below belong to the object's thread: the device-list signal of the polling thread
    // is handed over to it, queued.
    eVideoCaptureStatus m_camStatus = eCamNone;
    eVideoCapture_Error m_errorStatus = eVideoCapture_Success;
    bool m_bVideoCustomed = true;
    int m_customHeight = 0;
    int m_customWid = 0;
    int m_customFps = 0;
    bool m_bCheckVideoLost = false;
    std::function<void(ZQFrame)> m_zqFrameCallback;
    VideoCaptureCallBack *m_pCallBack = nullptr;
    bool m_bNeedMirror = false;
    std::vector<unsigned char> m_mirror; // grows to the largest frame seen
    std::list<std::string> m_deviceIds;
    std::list<std::string> m_deviceNames;
    std::string m_currentDevice;
    bool m_blost = false;
    QTimer *m_pNoDataTimer = nullptr;
    QCamera *m_pCamera = nullptr;
    CCaptureVideoFrame *m_pVideoSurface = nullptr;
    QMap<QString, QCamera *> m_cameraMap;
    QCameraViewfinderSettings m_defaultViewfinder;
    bool m_bFrameArrived = false;
    bool m_bIsUsing = false;
    QMetaObject::Connection m_devicesConnection;
    RCameraInfosThread m_camerasThread;
};

} // namespace ZQ
