#include "foundation/camera/ZQAbstractVideoCapture.h"

namespace ZQ {

void VideoCaptureCallBack::onVideoFrameCaptured(int, int, unsigned char **, int *, bool) {}
void VideoCaptureCallBack::onVideoFrameCaptureds(int, int, unsigned char *, unsigned char *,
                                                 unsigned char *, bool)
{}
void VideoCaptureCallBack::onVideoCaptureDeviceListChanged(const std::list<std::string> &,
                                                           const std::list<std::string> &)
{}
void VideoCaptureCallBack::onCurrentVideoCaptureDeviceLosed() {}
void VideoCaptureCallBack::onTermNoVideoData(int, int, unsigned char *, unsigned char *,
                                             unsigned char *, int, int)
{}

void ZQVideoCaptureFeedBack::OnCaptureFrameRate(int) {}
void ZQVideoCaptureFeedBack::OnNoPictureAlarm(bool) {}
ZQVideoCaptureFeedBack::~ZQVideoCaptureFeedBack() = default;

void ZQAbstractVideoCapture::setCustom_height(int) {}
void ZQAbstractVideoCapture::setCustom_wid(int) {}
void ZQAbstractVideoCapture::setCustom_fps(int) {}
void ZQAbstractVideoCapture::setCaptureVideoSize(int, int, int, int, int, int, bool, int) {}
void ZQAbstractVideoCapture::setVideoCustomed(bool, int, int, int) {}
void ZQAbstractVideoCapture::moveCamera(int) {}
void ZQAbstractVideoCapture::pauseCapture() {}
void ZQAbstractVideoCapture::setNeedmirror(bool) {}

} // namespace ZQ
