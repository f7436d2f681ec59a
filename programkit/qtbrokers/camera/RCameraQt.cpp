/*
 * Drives one QCamera and passes its frames to the registered callbacks as I420 planes. setDevice
 * builds the camera and its surface and connects them; after r_start, frames flow from the
 * surface's i420Available signal into slot_i420Available, which checks the plane size and calls
 * out. slot_frameAvailable does the same for a QImage, but flips and converts it here. Callbacks
 * run with m_lock held, so a slow one delays addCallback, removeCallback and r_setMirror on other
 * threads. Unusable frames and camera errors are reported through onCameraError.
 */
#include "programkit/qtbrokers/camera/RCameraQt.h"

#include "brokers/RVideoCaptureCallBack.h"
#include "programkit/qtbrokers/camera/RCaptureVideoFrame.h"

#include <QCameraViewfinderSettings>

#include <libyuv.h>

#include <algorithm>

namespace Zq {

RCameraQt::RCameraQt(const std::string &deviceName)
{
    setDevice(deviceName);
}

RCameraQt::~RCameraQt()
{
    {
        // Taking the lock waits for a delivery running on another thread; after the clear there is
        // nobody left to call.
        RMutexLocker lock(m_lock);
        m_callbacks.clear();
    }
    if (m_surface) {
        m_surface->disconnect(this);
        m_surface->deleteLater();
    }
    if (m_camera) {
        m_camera->disconnect(this);
        m_camera->deleteLater();
    }
}

void RCameraQt::setDevice(const std::string &device)
{
    // A second device replaces the first camera and surface.
    if (m_surface) {
        m_surface->disconnect(this);
        m_surface->deleteLater();
    }
    if (m_camera) {
        m_camera->disconnect(this);
        m_camera->deleteLater();
    }
    // The new camera is not running, so the next r_start must reach it. Callbacks carry over, but
    // viewfinder settings made on the former camera do not.
    m_started = false;
    m_deviceName = device;
    m_camera = new QCamera(QString::fromUtf8(device.c_str()).toLocal8Bit());
    m_surface = new RCaptureVideoFrame();
    m_camera->setViewfinder(m_surface);
    // The surface emits its own copy of the frame, so a queued delivery is as safe as a
    // direct one.
    connect(m_surface, &RCaptureVideoFrame::i420Available, this, &RCameraQt::slot_i420Available);
    connect(m_camera, &QCamera::stateChanged, this, &RCameraQt::updateCameraState);
    connect(m_camera, QOverload<QCamera::Error>::of(&QCamera::error), this,
            &RCameraQt::displayCameraError);
}

void RCameraQt::addCallback(RVideoCaptureCallBack *callback)
{
    RMutexLocker lock(m_lock);
    if (std::find(m_callbacks.begin(), m_callbacks.end(), callback) == m_callbacks.end())
        m_callbacks.push_back(callback);
}

void RCameraQt::removeCallback(RVideoCaptureCallBack *callback)
{
    // Deliveries hold the same lock, so when a call from another thread returns, no frame or error
    // is still being delivered to this callback.
    RMutexLocker lock(m_lock);
    m_callbacks.erase(std::remove(m_callbacks.begin(), m_callbacks.end(), callback),
                      m_callbacks.end());
}

int RCameraQt::r_start(const std::string &)
{
    // m_started notes that a start was requested, so a repeated call does nothing. The result is
    // StartOk either way; a camera error is reported separately, through displayCameraError.
    if (!m_started) {
        m_camera->start();
        m_started = true;
    }
    return StartOk;
}

int RCameraQt::r_stop(const std::string &)
{
    if (m_started) {
        m_camera->stop();
        m_started = false;
    }
    return StartOk;
}

void RCameraQt::r_setCaptureMode(int mode)
{
    m_camera->setCaptureMode(QCamera::CaptureModes(mode));
}

int RCameraQt::r_maximumFrameRate()
{
    return int(m_camera->viewfinderSettings().maximumFrameRate());
}

int RCameraQt::r_minimumFrameRate()
{
    return int(m_camera->viewfinderSettings().minimumFrameRate());
}

void RCameraQt::r_setMaximumFrameRate(int rate)
{
    // setViewfinderSettings replaces the whole set, so the current one is read first to keep the
    // other fields. The setters below work the same way.
    QCameraViewfinderSettings settings = m_camera->viewfinderSettings();
    settings.setMaximumFrameRate(rate);
    m_camera->setViewfinderSettings(settings);
}

void RCameraQt::r_setMinimumFrameRate(int rate)
{
    QCameraViewfinderSettings settings = m_camera->viewfinderSettings();
    settings.setMinimumFrameRate(rate);
    m_camera->setViewfinderSettings(settings);
}

void RCameraQt::r_setPixelAspectRatio(int horizontal, int vertical)
{
    QCameraViewfinderSettings settings = m_camera->viewfinderSettings();
    settings.setPixelAspectRatio(horizontal, vertical);
    m_camera->setViewfinderSettings(settings);
}

void RCameraQt::r_setResolution(int width, int height)
{
    QCameraViewfinderSettings settings = m_camera->viewfinderSettings();
    settings.setResolution(width, height);
    m_camera->setViewfinderSettings(settings);
}

void RCameraQt::r_setMirror(bool mirror)
{
    RMutexLocker lock(m_lock);
    m_mirror = mirror;
}

void RCameraQt::slot_frameAvailable(QImage image)
{
    RMutexLocker lock(m_lock);
    if (image.width() < 1 || image.height() < 1) {
        for (RVideoCaptureCallBack *callback : m_callbacks)
            if (callback)
                callback->onCameraError(7);
        return;
    }
    // RGB32 and ARGB32 share one 32-bit layout that ARGBToI420 can read directly; other formats
    // are converted first.
    const QImage argb =
        image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32
            ? image
            : image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height(), cw = (w + 1) / 2, ch = (h + 1) / 2;
    // Chroma sizes round up for odd dimensions. A 5x3 image has 3x2 chroma planes, so it takes 15
    // + 2 * 6 = 27 bytes, with U at 15 and V at 21.
    m_i420.resize(std::size_t(w) * h + 2 * std::size_t(cw) * ch);
    unsigned char *y = m_i420.data();
    unsigned char *u = y + std::size_t(w) * h;
    unsigned char *v = u + std::size_t(cw) * ch;
    // The vertical flip happens in the conversion: the last row first, read upwards.
    libyuv::ARGBToI420(argb.constScanLine(h - 1), -argb.bytesPerLine(), y, w, u, cw, v, cw, w, h);
    for (RVideoCaptureCallBack *callback : m_callbacks)
        if (callback)
            callback->onVideoFrame(w, h, y, u, v, false);
}

void RCameraQt::slot_i420Available(QByteArray planes, int width, int height)
{
    RMutexLocker lock(m_lock);
    const int cw = (width + 1) / 2, ch = (height + 1) / 2;
    // The size is checked before the planes are addressed: 640x480 needs 307200 + 2 * 76800 =
    // 460800 bytes. The surface's empty array with sizes 0 and 0 ends here as error 7.
    if (width < 1 || height < 1 || planes.size() < width * height + 2 * cw * ch) {
        for (RVideoCaptureCallBack *callback : m_callbacks)
            if (callback)
                callback->onCameraError(7);
        return;
    }
    // Read only by the callbacks; the surface writes its next frame into planes of its own
    // while these are still referenced.
    auto *y = reinterpret_cast<unsigned char *>(const_cast<char *>(planes.constData()));
    unsigned char *u = y + std::size_t(width) * height;
    unsigned char *v = u + std::size_t(cw) * ch;
    for (RVideoCaptureCallBack *callback : m_callbacks)
        if (callback)
            callback->onVideoFrame(width, height, y, u, v, false);
}

void RCameraQt::updateCameraState(QCamera::State) {}

void RCameraQt::displayCameraError(QCamera::Error error)
{
    if (error == QCamera::NoError)
        return;
    RMutexLocker lock(m_lock);
    // Qt's codes are shifted by one, so CameraError, which is 1 in Qt, arrives as 2.
    for (RVideoCaptureCallBack *callback : m_callbacks)
        if (callback)
            callback->onCameraError(int(error) + 1);
}

} // namespace Zq
