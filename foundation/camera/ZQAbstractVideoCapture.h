#pragma once

#include "lomadex_export.h"

#include <functional>
#include <list>
#include <string>

namespace ZQ {

// The camera state each capture keeps.
enum eVideoCaptureStatus { eCamNone = 0, eCamStarting = 1, eCamRunning = 2, eCamQuiting = 3 };

// How a capture chooses one of a camera's modes; every caller passes eMatchByFps.
enum eMatchCapbilytyType { eMatchByFps = 0 };

// Frames and device events of a capture. Every body is empty.
class LOMADEX_EXPORT VideoCaptureCallBack
{
public:
    // Three I420 planes with their strides; `mirrored` marks the left-right mirrored copy.
    virtual void onVideoFrameCaptured(int width, int height, unsigned char **planes, int *strides,
                                      bool mirrored);
    // Three tightly packed I420 planes.
    virtual void onVideoFrameCaptureds(int width, int height, unsigned char *y, unsigned char *u,
                                       unsigned char *v, bool flag);
    virtual void onVideoCaptureDeviceListChanged(const std::list<std::string> &names,
                                                 const std::list<std::string> &ids);
    virtual void onCurrentVideoCaptureDeviceLosed();
    virtual void onTermNoVideoData(int, int, unsigned char *, unsigned char *, unsigned char *, int,
                                   int);
};

// Statistics feedback; nothing calls it.
class LOMADEX_EXPORT ZQVideoCaptureFeedBack
{
public:
    virtual void OnCaptureFrameRate(int frameRate);
    virtual void OnNoPictureAlarm(bool alarm);

protected:
    virtual ~ZQVideoCaptureFeedBack();
};

// One planar YUV 4:2:0 frame; the planes are valid during the call only.
struct LOMADEX_EXPORT ZQFrame
{
    unsigned char *y = nullptr;
    unsigned char *u = nullptr;
    unsigned char *v = nullptr;
    int width = 0;
    int height = 0;
    int reserved = 0;
};

// Camera capture behind one interface (implementations: ZQVideoCaptureWebrtc over the
// video-capture stand-in; ZQVideoCaptureQt through Qt Multimedia).
class LOMADEX_EXPORT ZQAbstractVideoCapture
{
public:
    enum eVideoCapture_Error {
        eVideoCapture_Success = 0,
        eVideoCapture_NoDevice = 1,
        eVideoCapture_Failed = 2,
        eVideoCapture_Opened = 3,
    };

    struct LOMADEX_EXPORT VideoCaptureCapability
    {
        int width = 0;
        int height = 0;
        int maxFPS = 0;
        int reserved = -1;
        int expectedCaptureDelay = 0;
        std::string rawType;
        std::string codecType;
        bool interlaced = false;
    };

    // Pan/tilt/zoom command codes of moveCamera; others are ignored.
    enum {
        kMoveUp = 0,
        kMoveDown = 1,
        kMoveLeft = 2,
        kMoveRight = 3,
        kMoveStop = 8,
        kZoomIn = 9,
        kZoomOut = 10,
        kZoomStop = 11
    };

    virtual void setCallBack(VideoCaptureCallBack *callBack) = 0;
    virtual void videoCaptureDevcieNames(std::list<std::string> &names,
                                         std::list<std::string> &ids) = 0;
    virtual void setCustom_height(int);
    virtual void setCustom_wid(int);
    virtual void setCustom_fps(int);
    virtual void setCaptureVideoSize(int width, int height, int fps, int, int, int, bool, int);
    virtual std::string currentDevice() = 0;
    virtual void setVideoCustomed(bool customed, int width, int height, int fps);
    virtual VideoCaptureCapability getVdeoCaptureCapability() = 0;
    virtual eVideoCapture_Error startCapture(const std::string &device) = 0;
    virtual void stopCapture(bool bLeaveMeet, bool bUIStop) = 0;
    virtual void moveCamera(int command);
    virtual void pauseCapture();
    virtual void setNeedmirror(bool);
    virtual bool bIsCurUsing() = 0;
    virtual void setIsUsing(bool bUsing) = 0;

protected:
    ~ZQAbstractVideoCapture() = default;
    // The axis of the last pan/tilt command: 0 pan, 1 tilt, 3 stopped after a tilt; -1 before
    // any, so a first stop moves nothing.
    int m_nPtzAxis = -1;
};

} // namespace ZQ
