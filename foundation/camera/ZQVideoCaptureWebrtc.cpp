#include "foundation/camera/ZQVideoCaptureWebrtc.h"

#include "foundation/camera/ZQFrameConversions.h"
#include "platform/corelib/RLog.h"
#include "platform/videocapture/RSyntheticVideoSource.h"
#include "platform/videocapture/RV4l2Capture.h"
#include "platform/videocapture/RVideoDeviceList.h"
#include "platform/videocapture/RVideoFrameConverter.h"

#include <QTimerEvent>

#include <algorithm>
#include <sstream>
#include <thread>

namespace ZQ {

namespace {
std::string threadId()
{
    std::ostringstream out;
    out << std::this_thread::get_id();
    return out.str();
}
} // namespace

ZQVideoCaptureWebrtc::ZQVideoCaptureWebrtc(int, int, int)
    : m_source(std::make_unique<Zq::Video::RSyntheticVideoSource>())
    , m_device(std::make_unique<Zq::Video::RV4l2Capture>())
    , m_converter(std::make_unique<Zq::Video::RVideoFrameConverter>())
{
    m_capability.width = 1280;
    m_capability.height = 720;
    m_capability.maxFPS = 24;
    startTimer(3000, Qt::CoarseTimer);
}

ZQVideoCaptureWebrtc::~ZQVideoCaptureWebrtc()
{
    // No frame reaches a callback once the object goes.
    m_source->stop();
    m_device->stop();
}

void ZQVideoCaptureWebrtc::argbToYUV(int width, int height, char *const *src, unsigned char *y,
                                     unsigned char *u, unsigned char *v)
{
    ZQFrameConversions::argbToYUV(width, height, src, y, u, v);
}

void ZQVideoCaptureWebrtc::yuyvToYUV(int width, int height, unsigned char *const *src,
                                     unsigned char *y, unsigned char *u, unsigned char *v)
{
    ZQFrameConversions::yuyvToYUV(width, height, src, y, u, v);
}

void ZQVideoCaptureWebrtc::yuv_flip(const unsigned char *srcY, const unsigned char *srcU,
                                    const unsigned char *srcV, unsigned char **dst, int width,
                                    int height)
{
    ZQFrameConversions::yuv_flip(srcY, srcU, srcV, dst, width, height);
}

void ZQVideoCaptureWebrtc::setCallBack(VideoCaptureCallBack *callBack)
{
    Zq::RMutexLocker lock(m_lock);
    m_pCallBack = callBack;
}

void ZQVideoCaptureWebrtc::setSrFrameCallback(const std::function<void(ZQFrame)> &callback)
{
    Zq::RMutexLocker lock(m_lock);
    m_frameCallback = callback;
}

void ZQVideoCaptureWebrtc::videoCaptureDevcieNames(std::list<std::string> &names,
                                                   std::list<std::string> &ids)
{
    rtraceLog(2, "ZQVideoCaptureWebrtc::videoCaptureDevcieNames::threadId:{0}", threadId());
    for (const Zq::Video::RVideoDeviceInfo &device : Zq::Video::RVideoDeviceList::enumerate()) {
        rtraceLog(
            2, "ZQVideoCaptureWebrtc::videoCaptureDevcieNames device info:device_name:{0},ret:{1}",
            device.name, 0);
        if (device.formats.empty())
            continue; // nothing this library can convert
        names.push_back(device.name);
        ids.push_back(device.id);
    }
    m_deviceIds = ids;
    m_deviceNames = names;
}

void ZQVideoCaptureWebrtc::setCaptureVideoSize(int width, int height, int fps, int, int, int, bool,
                                               int)
{
    m_capability.width = width;
    m_capability.height = height;
    m_capability.maxFPS = fps;
}

std::string ZQVideoCaptureWebrtc::currentDevice()
{
    return m_camStatus.load() == eCamRunning ? m_currentDevice : std::string();
}

void ZQVideoCaptureWebrtc::setVideoCustomed(bool customed, int width, int height, int fps)
{
    m_bVideoCustomed = customed;
    m_nCustomWidth = width;
    m_nCustomHeight = height;
    m_nCustomFps = fps;
}

ZQAbstractVideoCapture::VideoCaptureCapability ZQVideoCaptureWebrtc::getVdeoCaptureCapability()
{
    return m_capability;
}

ZQAbstractVideoCapture::eVideoCapture_Error
ZQVideoCaptureWebrtc::startCapture(const std::string &device)
{
    rtraceLog(2, "ZQVideoCaptureWebrtc::startCapture::threadId:{0},device:{1}", threadId(), device);
    if (m_camStatus.load() == eCamRunning)
        return device == m_currentDevice ? eVideoCapture_Success : eVideoCapture_Opened;
    const std::vector<Zq::Video::RVideoDeviceInfo> devices =
        Zq::Video::RVideoDeviceList::enumerate();
    const auto found = std::find_if(devices.begin(), devices.end(),
                                    [&device](const auto &d) { return d.id == device; });
    if (found == devices.end())
        return eVideoCapture_NoDevice;
    m_camStatus = eCamStarting;
    m_bDataReceived = false;
    const auto deliver = [this](const Zq::Video::RVideoFrameView &frame) { onFrame(frame); };
    const int fps = std::max(1, m_capability.maxFPS);
    bool started = false;
    if (device == Zq::Video::RVideoDeviceList::kSyntheticDeviceId) {
        started = m_source->start(Zq::Video::RVideoFormat::YUY2, m_capability.width,
                                  m_capability.height, fps, deliver);
    } else {
        started = m_device->start(device, m_capability.width, m_capability.height, fps, deliver);
        if (!started)
            rtraceLog(3, "ZQVideoCaptureWebrtc::startCapture: {0}", m_device->error());
        else {
            // The driver decides the size.
            m_capability.width = m_device->width();
            m_capability.height = m_device->height();
        }
    }
    if (!started) {
        m_errorStatus = eVideoCapture_Failed;
        m_camStatus = eCamNone;
        return eVideoCapture_Failed;
    }
    m_errorStatus = eVideoCapture_Success;
    m_currentDevice = device;
    m_bDeviceLost = false;
    m_camStatus = eCamRunning;
    return eVideoCapture_Success;
}

void ZQVideoCaptureWebrtc::stopCapture(bool bLeaveMeet, bool bUIStop)
{
    rtraceLog(2, "ZQVideoCaptureWebrtc::stopCapture::bLeaveMeet:{0},bUIStop:{1}", bLeaveMeet,
              bUIStop);
    if (m_camStatus.load() == eCamRunning)
        m_camStatus = eCamQuiting;
    m_source->stop();
    m_device->stop();
    m_currentDevice.clear();
    m_bDeviceLost = false;
    m_camStatus = eCamNone;
}

void ZQVideoCaptureWebrtc::pauseCapture()
{
    m_source->stop();
    m_device->stop();
    m_bDeviceLost = false;
    m_camStatus = eCamNone;
}

void ZQVideoCaptureWebrtc::moveCamera(int command)
{
    if (m_camStatus.load() != eCamRunning) {
        rtraceLog(2,
                  "ZQVideoCaptureWebrtc::moveCamera: the camera is not open, command {0} "
                  "not carried out",
                  command);
        return;
    }
    // The stand-in's cameras have no motor: only the axis bookkeeping remains.
    switch (command) {
    case kMoveUp:
    case kMoveDown:
        m_nPtzAxis = 1;
        break;
    case kMoveLeft:
    case kMoveRight:
        m_nPtzAxis = 0;
        break;
    case kMoveStop:
        if (m_nPtzAxis == 1)
            m_nPtzAxis = 3;
        break;
    default:
        break;
    }
}

void ZQVideoCaptureWebrtc::setIsUsing(bool bUsing)
{
    rtraceLog(2, "ZQVideoCaptureWebrtc::setIsUsing::threadId:{0}, bUsing:{1}", threadId(), bUsing);
    m_bIsUsing = bUsing;
}

void ZQVideoCaptureWebrtc::timerEvent(QTimerEvent *event)
{
    refreshDeviceList();
    QObject::timerEvent(event);
}

void ZQVideoCaptureWebrtc::refreshDeviceList()
{
    if (!m_bIsUsing)
        return;
    std::list<std::string> names, ids;
    for (const Zq::Video::RVideoDeviceInfo &device : Zq::Video::RVideoDeviceList::enumerate()) {
        names.push_back(device.name);
        ids.push_back(device.id);
    }
    VideoCaptureCallBack *callback = nullptr;
    {
        Zq::RMutexLocker lock(m_lock);
        callback = m_pCallBack;
    }
    if (callback && !m_currentDevice.empty() && !m_bDeviceLost &&
        std::find(ids.begin(), ids.end(), m_currentDevice) == ids.end()) {
        m_bDeviceLost = true;
        rtraceLog(2, "ZQVideoCaptureWebrtc::refreshDeviceList currentDeviceLosed");
        callback->onCurrentVideoCaptureDeviceLosed();
    }
    if (names.size() != m_deviceNames.size() || ids.size() != m_deviceIds.size()) {
        m_deviceNames = names;
        m_deviceIds = ids;
        if (callback) {
            rtraceLog(2, "ZQVideoCaptureWebrtc::refreshDeviceList currentDeviceChanged");
            callback->onVideoCaptureDeviceListChanged(m_deviceNames, m_deviceIds);
        }
    }
}

void ZQVideoCaptureWebrtc::onFrame(const Zq::Video::RVideoFrameView &frame)
{
    m_lastFrameNs = std::chrono::steady_clock::now().time_since_epoch().count();
    m_bDataReceived = true;
    Zq::RMutexLocker lock(m_lock);
    if (!m_pCallBack && !m_frameCallback)
        return;
    if (!m_converter->toI420(frame, m_frame))
        return;
    const int w = frame.width, h = frame.height, cw = (w + 1) / 2;
    unsigned char *planes[3] = {m_frame.data(), m_frame.data() + std::size_t(w) * h,
                                m_frame.data() + std::size_t(w) * h +
                                    std::size_t(cw) * ((h + 1) / 2)};
    int strides[3] = {w, cw, cw};
    if (m_pCallBack)
        m_pCallBack->onVideoFrameCaptured(w, h, planes, strides, false);
    if (m_frameCallback)
        m_frameCallback(ZQFrame{planes[0], planes[1], planes[2], w, h, 0});
    if (m_bNeedMirror && m_pCallBack) {
        m_mirror.resize(m_frame.size());
        unsigned char *mirrored[3] = {m_mirror.data(), m_mirror.data() + (planes[1] - planes[0]),
                                      m_mirror.data() + (planes[2] - planes[0])};
        yuv_flip(planes[0], planes[1], planes[2], mirrored, w, h);
        m_pCallBack->onVideoFrameCaptured(w, h, mirrored, strides, true);
    }
}

} // namespace ZQ
