/*
 * Runs one camera through Qt Multimedia and hands its frames to a callback as packed I420.
 * startCapture builds the QCamera and its surface; once the camera is active, updateCameraState
 * sorts its modes into lists and picks one within the requested limits. Frames come in through the
 * surface's signals, are converted and leave through deliver. A timer waits for the first frame;
 * if none comes, or the camera reports an error, the failed mode is dropped and capture restarts,
 * or the callback is told. Device lists come from a polling thread but are handled on this
 * object's thread.
 */
#include "foundation/camera/ZQVideoCaptureQt.h"

#include "foundation/camera/CCaptureVideoFrame.h"
#include "foundation/camera/ZQFrameConversions.h"
#include "platform/corelib/RApp.h"
#include "platform/corelib/RLog.h"

#include <QCameraInfo>
#include <QDebug>
#include <QDir>
#include <QSettings>
#include <QTimer>

#include <libyuv.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <thread>

namespace ZQ {

namespace {

// Cuts the fraction off, so 29.97 counts as 29 and 30.00003 as 30. The grouping, sorting and
// search of modes all compare these whole numbers.
int fpsOf(const QCameraViewfinderSettings &s)
{
    return int(s.maximumFrameRate());
}

bool isJpeg(const QCameraViewfinderSettings &s)
{
    return s.pixelFormat() == QVideoFrame::Format_Jpeg;
}

// False both ways when neither size wins in both dimensions: 1920x1080 is wider than 1600x1200 but
// lower.
bool largerInBoth(const QCameraViewfinderSettings &a, const QCameraViewfinderSettings &b)
{
    return a.resolution().width() > b.resolution().width() &&
           a.resolution().height() > b.resolution().height();
}

// A std::thread::id offers no number of its own, so its hash identifies the thread in the log.
std::size_t threadId()
{
    return std::hash<std::thread::id>()(std::this_thread::get_id());
}

// The libyuv FourCC of a frame format; 0 for the formats that have no conversion.
uint32_t fourccOf(QVideoFrame::PixelFormat format)
{
    switch (format) {
    // One code serves all three: the conversion to I420 reads no alpha, so the fourth byte of a
    // pixel has no effect.
    case QVideoFrame::Format_ARGB32:
    case QVideoFrame::Format_ARGB32_Premultiplied:
    case QVideoFrame::Format_RGB32:
        return libyuv::FOURCC_ARGB;
    case QVideoFrame::Format_RGB24:
        return libyuv::FOURCC_24BG;
    case QVideoFrame::Format_RGB565:
    case QVideoFrame::Format_BGR565:
        return libyuv::FOURCC_RGBP;
    case QVideoFrame::Format_RGB555:
    case QVideoFrame::Format_BGR555:
        return libyuv::FOURCC_RGBO;
    case QVideoFrame::Format_BGR24:
        return libyuv::FOURCC_BGR3;
    case QVideoFrame::Format_YUV420P:
        return libyuv::FOURCC_I420;
    case QVideoFrame::Format_YV12:
        return libyuv::FOURCC_YV12;
    case QVideoFrame::Format_UYVY:
        return libyuv::FOURCC_UYVY;
    case QVideoFrame::Format_YUYV:
        return libyuv::FOURCC_YUY2;
    case QVideoFrame::Format_NV12:
        return libyuv::FOURCC_NV12;
    case QVideoFrame::Format_NV21:
        return libyuv::FOURCC_NV21;
    case QVideoFrame::Format_Jpeg:
        return libyuv::FOURCC_MJPG;
    default:
        return 0;
    }
}

} // namespace

ZQVideoCaptureQt::ZQVideoCaptureQt()
{
    // Full HD at 30 until the caller asks for another mode; no lower bound.
    m_maxCapability.width = 1920;
    m_maxCapability.height = 1080;
    m_maxCapability.maxFPS = 30;
}

ZQVideoCaptureQt::~ZQVideoCaptureQt()
{
    // The thread ends first, so no new device list can be signalled while the rest is torn down.
    // Calls already queued for this object are discarded by Qt when it is destroyed.
    m_camerasThread.stopAndWait();
    QObject::disconnect(m_devicesConnection);
    // The cameras have no parent: every one this object made goes with it.
    std::set<QCamera *> cameras(m_cameraMap.begin(), m_cameraMap.end());
    // m_pCamera can be missing from the map after an error or a lost device, so it is added by
    // hand. The set holds a pointer once even if it comes from both places, which prevents a
    // double delete; deleting a null pointer does nothing.
    cameras.insert(m_pCamera);
    for (QCamera *camera : cameras)
        delete camera;
}

QString ZQVideoCaptureQt::configFullName()
{
    // Joined as a path, so a folder name outside ASCII stays what it is.
    return QDir(QString::fromStdString(Zq::RApp::appDir()))
        .filePath(QStringLiteral("config/davevo.ini"));
}

void ZQVideoCaptureQt::setCallBack(VideoCaptureCallBack *callBack)
{
    m_pCallBack = callBack;
}

void ZQVideoCaptureQt::videoCaptureDevcieNames(std::list<std::string> &names,
                                               std::list<std::string> &ids)
{
    // Appends to the caller's lists without clearing them. The test covers the ids they already
    // held, so a device is added once and both lists grow in step.
    for (const QCameraInfo &info : QCameraInfo::availableCameras()) {
        const std::string id = info.deviceName().toStdString();
        if (std::find(ids.begin(), ids.end(), id) != ids.end())
            continue;
        names.push_back(info.description().toStdString());
        ids.push_back(id);
    }
    // The first query starts the polling thread and later ones find it running. setIsUsing is what
    // connects its signal to this object.
    if (!m_camerasThread.isRunning())
        m_camerasThread.start(QThread::InheritPriority);
}

void ZQVideoCaptureQt::setCaptureVideoSize(int maxWidth, int maxHeight, int maxFps, int minWidth,
                                           int minHeight, int minFps, bool bLimitJpeg,
                                           int jpegMaxFps)
{
    m_maxCapability.width = maxWidth;
    m_maxCapability.height = maxHeight;
    m_maxCapability.maxFPS = maxFps;
    m_minCapability.width = minWidth;
    m_minCapability.height = minHeight;
    // The lower rate bound is kept in the maxFPS field of m_minCapability, which
    // tryOtherCapability_V3 passes on as minFps. New limits do not regroup modes already listed:
    // GetMatchedCapbility fills the lists only while m_bDeviceChanged is set.
    m_minCapability.maxFPS = minFps;
    m_bLimitJpeg = bLimitJpeg;
    m_jpegMaxFps = jpegMaxFps;
}

void ZQVideoCaptureQt::setVideoCustomed(bool customed, int width, int height, int fps)
{
    m_bVideoCustomed = customed;
    m_customWid = width;
    m_customHeight = height;
    m_customFps = fps;
}

void ZQVideoCaptureQt::OnCaptureDelayChanged(int, int)
{
    rtraceLog(2, "ZQVideoCaptureQt::OnCaptureDelayChanged(============");
}

void ZQVideoCaptureQt::slot_frameAvailable(QImage image)
{
    m_bFrameArrived = true;
    if (image.width() < 1 || image.height() < 1)
        return;
    qDebug() << "ZQVideoCaptureQt::slot_frameAvailable" << image.format();
    // A QImage runs top to bottom: it is converted as it stands, and handed on as every
    // camera frame is, mirrored.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // The image is 32-bit by now whatever it was before, so one libyuv call fits all. Chroma sides
    // round up: 5x3 gives cw 3, ch 2 and a buffer of 15 + 2 x 6 = 27 bytes.
    const int w = argb.width(), h = argb.height(), cw = (w + 1) / 2, ch = (h + 1) / 2;
    std::vector<unsigned char> planes(std::size_t(w) * h + 2 * std::size_t(cw) * ch);
    unsigned char *y = planes.data();
    unsigned char *u = y + std::size_t(w) * h;
    unsigned char *v = u + std::size_t(cw) * ch;
    libyuv::ARGBToI420(argb.constBits(), argb.bytesPerLine(), y, w, u, cw, v, cw, w, h);
    deliver(w, h, y, u, v);
}

void ZQVideoCaptureQt::setIsUsing(bool bUsing)
{
    rtraceLog(2, "ZQVideoCaptureQt::setIsUsing::threadId:{0}, bUsing:{1}", threadId(), bUsing);
    m_bIsUsing = bUsing;
    // Disconnecting an empty Connection does nothing, so the first call needs no test.
    QObject::disconnect(m_devicesConnection);
    m_devicesConnection = QMetaObject::Connection();
    if (!bUsing)
        return;
    // One connection however often the mark is set; the lists are handled on this object's
    // thread, where the camera and the lists live, not on the polling thread.
    m_devicesConnection = connect(
        &m_camerasThread, &RCameraInfosThread::signal_camerasChanged, this,
        [this](const std::list<std::string> &names, const std::list<std::string> &ids) {
            // The outer lambda runs on the emitting thread, so both lists are copied into the
            // queued call; references could be dead by the time the event loop runs it.
            QMetaObject::invokeMethod(
                this, [this, names, ids] { slot_camerasChanged(names, ids); },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

ZQAbstractVideoCapture::eVideoCapture_Error
ZQVideoCaptureQt::startCapture(const std::string &device)
{
    rtraceLog(2, "ZQVideoCaptureQt::startCaptureV2::threadId:{0}, device:{1}", threadId(), device);
    // After reset m_currentDevice is empty, so any non-empty id counts as a change. The same
    // device is opened again only when the status is back at eCamNone, as displayCameraError and
    // stopCapture leave it.
    m_bDeviceChanged = device != m_currentDevice;
    if (!m_bDeviceChanged && m_camStatus != eCamNone) {
        rtraceLog(2, "ZQVideoCaptureQt::startCapture============当摄像头已经打开==============");
        return eVideoCapture_Opened;
    }
    // The lists describe one camera's modes. A restart of the same device keeps them, so a mode
    // that displayCameraError has removed stays out.
    if (m_bDeviceChanged) {
        for (QList<QCameraViewfinderSettings> *group :
             {&m_list16_9, &m_list16_9High, &m_list4_3, &m_list4_3High, &m_listOther,
              &m_listOtherHigh})
            group->clear();
    }
    // With both flags false stopCapture skips reset, so m_bDeviceChanged and m_currentDevice keep
    // their values for the rest of this call. It also needs the surface to disconnect it, hence it
    // runs before the surface is released.
    if (m_pCamera) {
        stopCapture(false, false);
        // The entry leaves the map before the camera goes to deleteLater below; otherwise the
        // destructor could delete the same camera a second time. A null key means the camera was
        // not in the map.
        const QString key = m_cameraMap.key(m_pCamera);
        if (!key.isNull())
            m_cameraMap.remove(key);
    }
    if (m_pVideoSurface) {
        m_pVideoSurface->deleteLater();
        m_pVideoSurface = nullptr;
    }
    // Deletion waits for the event loop, because displayCameraError can lead here from inside a
    // signal of this very camera.
    if (m_pCamera) {
        m_pCamera->deleteLater();
        m_pCamera = nullptr;
    }
    auto name = m_deviceNames.begin();
    // Names and ids run in parallel, and the walk only finds the name for the log. The checks on
    // name cover a list of names shorter than the ids.
    for (auto id = m_deviceIds.begin(); id != m_deviceIds.end(); ++id) {
        if (*id == device)
            rtraceLog(2, "ZQVideoCaptureQt::startCaptureV2::device:{0},name:{1}", *id,
                      name != m_deviceNames.end() ? *name : std::string());
        if (name != m_deviceNames.end())
            ++name;
    }
    rtraceLog(2, "ZQVideoCaptureQt::startCapture(const std::string &device============1");
    m_pCamera = new QCamera(QString::fromStdString(device).toLocal8Bit());
    connect(m_pCamera, &QCamera::stateChanged, this, &ZQVideoCaptureQt::updateCameraState);
    connect(m_pCamera, QOverload<QCamera::Error>::of(&QCamera::error), this,
            &ZQVideoCaptureQt::displayCameraError);
    m_pVideoSurface = new CCaptureVideoFrame(this);
    // Direct: the frame is mapped only while the surface's signal runs.
    connect(m_pVideoSurface, &CCaptureVideoFrame::CaptureFrame, this,
            &ZQVideoCaptureQt::slot_frameAvailabel, Qt::DirectConnection);
    connect(m_pVideoSurface, &CCaptureVideoFrame::frameAvailable, this,
            &ZQVideoCaptureQt::slot_frameAvailable);
    m_pVideoSurface->setCamera(m_pCamera);
    m_pCamera->setViewfinder(m_pVideoSurface);
    rtraceLog(2, "ZQVideoCaptureQt::startCapture(const std::string &device============2");
    if (m_pCamera->isCaptureModeSupported(QCamera::CaptureVideo))
        m_pCamera->setCaptureMode(QCamera::CaptureVideo);
    rtraceLog(2, "ZQVideoCaptureQt::startCapture(const std::string &device============3");
    m_cameraMap.insert(QString::fromStdString(device), m_pCamera);
    // Cleared before start(), so a frame from an earlier run cannot satisfy the no-data timer.
    m_bFrameArrived = false;
    // Set before start(), since an error signalled during the start makes displayCameraError
    // reopen the device named here.
    m_currentDevice = device;
    rtraceLog(2, "ZQVideoCaptureQt::startCapture(const std::string &device============4");
    m_camStatus = eCamStarting;
    m_pCamera->start();
    rtraceLog(2, "ZQVideoCaptureQt::startCapture(const std::string &device============5");
    QSettings settings(configFullName(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    // The value read is written back, so the file shows the key with its default of 5 even if it
    // was absent before.
    const int seconds = settings.value(QStringLiteral("/video/captureTimer"), 5).toInt();
    settings.setValue(QStringLiteral("/video/captureTimer"), seconds);
    if (!m_pNoDataTimer) {
        m_pNoDataTimer = new QTimer(this);
        connect(m_pNoDataTimer, &QTimer::timeout, this, &ZQVideoCaptureQt::slot_onNoCaptureData);
    }
    // The default of 5 gives 5000 ms. A negative setting is raised to 0, and text that is no
    // number also reads as 0; the timer then fires as soon as the event loop is free.
    m_pNoDataTimer->start(std::max(seconds, 0) * 1000);
    m_camStatus = eCamRunning;
    return eVideoCapture_Success;
}

void ZQVideoCaptureQt::stopCapture(bool bLeaveMeet, bool bUIStop)
{
    rtraceLog(2, "ZQVideoCaptureQt::stopCapture::threadId:{0}, deviceName:{1}", threadId(),
              m_currentDevice);
    auto name = m_deviceNames.begin();
    for (auto id = m_deviceIds.begin(); id != m_deviceIds.end(); ++id) {
        if (*id == m_currentDevice)
            rtraceLog(2, "ZQVideoCaptureQt::stopCapture::device:{0},name:{1}", *id,
                      name != m_deviceNames.end() ? *name : std::string());
        if (name != m_deviceNames.end())
            ++name;
    }
    stopTimer();
    rtraceLog(2, "ZQVideoCaptureQt::stopCapture::stopTimer");
    // The camera is stopped but not deleted: m_pCamera stays until the next startCapture or the
    // destructor releases it.
    if (m_pCamera) {
        if (m_pCamera->state() == QCamera::ActiveState) {
            // The surface is cut off before the camera stops. Its CaptureFrame signal is connected
            // directly, so a late frame would otherwise still run through to the callback.
            if (m_pVideoSurface)
                disconnect(m_pVideoSurface, nullptr, this, nullptr);
            m_pCamera->stop();
            m_pCamera->unload();
        }
        m_bFrameArrived = false;
        m_camStatus = eCamNone;
    }
    // Either flag makes the object forget its device and mode. The internal restarts pass false
    // for both, because they go on with the same device and its remaining modes.
    if (bLeaveMeet || bUIStop)
        reset();
}

void ZQVideoCaptureQt::moveCamera(int command)
{
    if (m_camStatus != eCamRunning) {
        std::printf("镜头没有打开不执行控制命令\n");
        std::fflush(stdout);
        return;
    }
    // Only the axis is remembered. A stop after a tilt turns 1 into 3, a stop after a pan leaves
    // 0, and a stop before any move leaves -1; the zoom commands change nothing here.
    if (command == kMoveUp || command == kMoveDown)
        m_nPtzAxis = 1;
    else if (command == kMoveLeft || command == kMoveRight)
        m_nPtzAxis = 0;
    else if (command == kMoveStop && m_nPtzAxis == 1)
        m_nPtzAxis = 3;
}

void ZQVideoCaptureQt::stopTimer()
{
    // deleteLater, because slot_onNoCaptureData calls this while the timer's own timeout signal is
    // still running. The null pointer makes the next startCapture create and connect a new timer.
    if (m_pNoDataTimer) {
        m_pNoDataTimer->stop();
        m_pNoDataTimer->deleteLater();
        m_pNoDataTimer = nullptr;
    }
}

void ZQVideoCaptureQt::reset()
{
    m_defaultViewfinder = QCameraViewfinderSettings();
    m_curViewfinder = QCameraViewfinderSettings();
    m_bFrameArrived = false;
    m_bDeviceChanged = true;
    // With the name gone, the next startCapture treats its device as new, clears the mode lists
    // and has them filled again.
    m_currentDevice.clear();
}

void ZQVideoCaptureQt::updateCameraState(QCamera::State state)
{
    rtraceLog(2, "ZQVideoCaptureQt::updateCameraState::threadId:{0}, state:{1},{2},{3},{4},{5}",
              threadId(), int(state), m_curViewfinder.maximumFrameRate(),
              m_curViewfinder.resolution().width(), m_curViewfinder.resolution().height(),
              int(m_curViewfinder.pixelFormat()));
    // Stopping a camera also brings it through other states; these are logged and end here, as the
    // settings below are wanted from an active camera.
    if (state != QCamera::ActiveState || !m_pCamera) {
        rtraceLog(2, "ZQVideoCaptureQt::updateCameraState  STATE :{0}", int(state));
        return;
    }
    if (m_bDeviceChanged) {
        // Read while the camera still runs in the mode it chose itself. displayCameraError later
        // compares against this copy to see whether any alternative is left to try.
        m_defaultViewfinder = m_pCamera->viewfinderSettings();
        m_curViewfinder = m_defaultViewfinder;
        const QCameraViewfinderSettings &d = m_defaultViewfinder;
        rtraceLog(2, "ZQVideoCaptureQt::updateCameraState::default::{0},{1},{2},{3},{4},{5},{6}",
                  d.resolution().width(), d.resolution().height(), d.maximumFrameRate(),
                  d.minimumFrameRate(), int(d.pixelFormat()), d.pixelAspectRatio().width(),
                  d.pixelAspectRatio().height());
        // startCapture has emptied the lists for a new device, so they now receive this camera's
        // modes alone. On a restart of the same device this block is skipped and the shortened
        // lists stay in use.
        GetMatchedCapbility(m_pCamera->supportedViewfinderSettings(),
                            m_pCamera->viewfinderSettings());
        sortCapablitys();
    }
    // A rate of 0 means that the camera reported no usable settings or that no mode is held; it
    // then keeps running as it is.
    if (!(m_curViewfinder.maximumFrameRate() > 0))
        return;
    QSettings settings(configFullName(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    const bool choose = settings.value(QStringLiteral("/video/captureCtrl"), true).toBool();
    settings.setValue(QStringLiteral("/video/captureCtrl"), choose);
    const QCameraViewfinderSettings cur = m_pCamera->viewfinderSettings();
    qDebug() << "ZQVideoCaptureQt::updateCameraState" << cur.maximumFrameRate() << cur.resolution();
    rtraceLog(2, "ZQVideoCaptureQt::updateCameraState::cur::frame:{0},w:{1},h:{2},format:{3}",
              cur.maximumFrameRate(), cur.resolution().width(), cur.resolution().height(),
              int(cur.pixelFormat()));
    // With captureCtrl set to false in the settings file the camera stays in its own mode,
    // whatever limits were requested.
    if (!choose)
        return;
    // The camera's own mode already equals the upper limits, for example 1920x1080 at 30, so no
    // change of settings is needed.
    if (m_curViewfinder == m_defaultViewfinder &&
        int(m_defaultViewfinder.maximumFrameRate()) == m_maxCapability.maxFPS &&
        m_defaultViewfinder.resolution() == QSize(m_maxCapability.width, m_maxCapability.height))
        return;
    // Each attempt overwrites m_curViewfinder, and the second list is searched only if the first
    // yields nothing. If both fail, the camera keeps its mode while m_curViewfinder is left as a
    // null mode.
    if (tryOtherCapability_V3(m_list16_9) || tryOtherCapability_V3(m_list4_3))
        setCapability(m_curViewfinder);
}

// Handles errors from QCamera and also, called by slot_onNoCaptureData, an active camera that
// sends no usable frame. It takes the current mode out of the lists, then either gives up or
// restarts the same device with what remains.
void ZQVideoCaptureQt::displayCameraError(QCamera::Error error)
{
    if (error == QCamera::NoError)
        return;
    m_camStatus = eCamNone;
    rtraceLog(2, "ZQVideoCaptureQt::displayCameraError::threadId:{0}, ERROR :{1}", threadId(),
              int(error));
    // Done before any new choice, so that neither the search below nor the one after the restart
    // can pick the failed mode again. A mode that stands in none of the lists changes nothing.
    for (QList<QCameraViewfinderSettings> *group :
         {&m_list16_9, &m_list4_3, &m_listOther, &m_list16_9High, &m_list4_3High, &m_listOtherHigh})
        removeInvalidCapality(*group);
    // Either sign is enough: the camera itself reports its default settings, or m_curViewfinder
    // holds them.
    const bool ownMode = (m_pCamera && m_pCamera->viewfinderSettings() == m_defaultViewfinder) ||
                         m_curViewfinder == m_defaultViewfinder;
    if (ownMode) {
        // The camera fails in its own mode: nothing else to try.
        m_curViewfinder = m_defaultViewfinder;
        const QString key = m_cameraMap.key(m_pCamera);
        if (!key.isNull())
            m_cameraMap.remove(key);
        stopTimer();
        // Both numbers 0 report a camera that failed in its own mode; slot_onNoCaptureData passes
        // -1 as the second when the camera is not active.
        if (m_pCallBack)
            m_pCallBack->onTermNoVideoData(0, 0, nullptr, nullptr, nullptr, 0, 0);
        return;
    }
    // The search leaves a null mode behind when it fails, and updateCameraState would stop at its
    // rate of 0. The default mode is put back so that, after the restart, a mode can be chosen
    // again, starting with m_list16_9.
    if (!tryOtherCapability_V3(m_list4_3))
        m_curViewfinder = m_defaultViewfinder;
    // A copy, because startCapture takes a reference and assigns m_currentDevice itself.
    const std::string device = m_currentDevice;
    stopCapture(false, false);
    startCapture(device);
}

void ZQVideoCaptureQt::slot_onNoCaptureData()
{
    // The timer keeps repeating after the first frame. m_bFrameArrived then stays true until a
    // start, a stop or a reset, so later periods end here: the watch covers the first frame, not a
    // stream that stalls afterwards.
    if (!m_pCamera || m_bFrameArrived)
        return;
    rtraceLog(2, "ZQVideoCaptureQt::slot_onNoCaptureData::threadId:{0}", threadId());
    // Stopped before the handling, so a restart from displayCameraError begins with a fresh timer
    // and a report is not repeated every period.
    stopTimer();
    // An active camera without frames points to a mode that does not work, so it is treated as a
    // camera error and another mode gets its turn. In any other state there is only the report.
    if (m_pCamera->state() == QCamera::ActiveState) {
        rtraceLog(2, "ZQVideoCaptureQt::slot_onNoCaptureData::displayCameraError");
        displayCameraError(QCamera::CameraError);
        return;
    }
    rtraceLog(2, "ZQVideoCaptureQt::slot_onNoCaptureData:::{0}", int(m_pCamera->state()));
    if (m_pCallBack)
        m_pCallBack->onTermNoVideoData(0, -1, nullptr, nullptr, nullptr, 0, 0);
}

void ZQVideoCaptureQt::slot_frameAvailabel(QVideoFrame &frame)
{
    const int w = frame.width(), h = frame.height();
    const QVideoFrame::PixelFormat format = frame.pixelFormat();
    const uint32_t fourcc = fourccOf(format);
    // bits() is null when the frame is not mapped. Frames in the two 4:4:4 formats are dropped
    // without a log line, the other refused ones with one.
    if (fourcc == 0 || w < 1 || h < 1 || !frame.bits()) {
        if (format != QVideoFrame::Format_AYUV444 && format != QVideoFrame::Format_YUV444)
            rtraceLog(2, "ZQVideoCaptureQt::slot_frameAvailabel frame.pixelFormat():{0}",
                      int(format));
        return;
    }
    if (format == QVideoFrame::Format_BGR555)
        rtraceLog(2, "ZQVideoCaptureQt::slot_frameAvailabel Format_BGR555");
    else if (format == QVideoFrame::Format_YV12)
        rtraceLog(2, "ZQVideoCaptureQt::slot_frameAvailabel Format_YV12");
    else if (format == QVideoFrame::Format_Jpeg)
        rtraceLog(2, "ZQVideoCaptureQt::slot_frameAvailabel Format_Jpeg");
    const int cw = (w + 1) / 2, ch = (h + 1) / 2;
    // Y, U and V lie one after another in a single buffer. For 641x481 that is 308321 bytes of Y
    // and twice 321 x 241 = 77361 of chroma, 463043 in all.
    std::vector<unsigned char> planes(std::size_t(w) * h + 2 * std::size_t(cw) * ch);
    unsigned char *y = planes.data();
    unsigned char *u = y + std::size_t(w) * h;
    unsigned char *v = u + std::size_t(cw) * ch;
    int result = 0;
    if (fourcc == libyuv::FOURCC_ARGB) {
        // The frame's own row length, which may hold padding.
        result = libyuv::ARGBToI420(frame.bits(), frame.bytesPerLine(), y, w, u, cw, v, cw, w, h);
    } else {
        // The whole mapped size: a compressed frame is decoded from it, and a short frame is
        // refused instead of read past its end.
        result = libyuv::ConvertToI420(frame.bits(), std::size_t(frame.mappedBytes()), y, w, u, cw,
                                       v, cw, 0, 0, w, h, w, h, libyuv::kRotate0, fourcc);
    }
    if (format == QVideoFrame::Format_Jpeg)
        rtraceLog(2, "ZQVideoCaptureQt::slot_frameAvailabel::end Format_Jpeg");
    // libyuv returns 0 on success. A mode whose frames never convert thus ends like one that sends
    // none: the timer runs out and displayCameraError removes it.
    if (result != 0) {
        rtraceLog(2, "ZQVideoCaptureQt::slot_frameAvailabel: frame of format {0} not converted",
                  int(format));
        return;
    }
    // Only a frame that reached the picture counts: one that cannot be shown is no data.
    m_bFrameArrived = true;
    deliver(w, h, y, u, v);
}

// Takes tightly packed planes and calls the callback synchronously. The planes belong to the
// calling slot's local buffer or to m_mirror, so a callback that needs the picture later must copy
// it.
void ZQVideoCaptureQt::deliver(int w, int h, unsigned char *y, unsigned char *u, unsigned char *v)
{
    if (!m_pCallBack)
        return;
    const int cw = (w + 1) / 2, ch = (h + 1) / 2;
    const std::size_t size = std::size_t(w) * h + 2 * std::size_t(cw) * ch;
    // The buffer only grows, so frames of one size reuse it. The offsets follow the current size:
    // after 1280x720, a 640x480 frame puts U at 307200 and V at 384000, and the bytes from 460800
    // on are left over.
    if (m_mirror.size() < size)
        m_mirror.resize(size);
    unsigned char *dst[3] = {m_mirror.data(), m_mirror.data() + std::size_t(w) * h,
                             m_mirror.data() + std::size_t(w) * h + std::size_t(cw) * ch};
    // With m_bNeedMirror set the callback gets two pictures per frame: first the planes as they
    // came, with true, then the flipped copy with false. Without it only the flipped copy is sent.
    if (m_bNeedMirror)
        m_pCallBack->onVideoFrameCaptureds(w, h, y, u, v, true);
    yuv_flip(y, u, v, dst, w, h);
    m_pCallBack->onVideoFrameCaptureds(w, h, dst[0], dst[1], dst[2], false);
}

void ZQVideoCaptureQt::slot_camerasChanged(const std::list<std::string> &nameList,
                                           const std::list<std::string> &uniqueNameList)
{
    rtraceLog(2, "ZQVideoCaptureQt::slot_camerasChanged::threadId:{0}, size:{1},m_blost:{2}",
              threadId(), uniqueNameList.size(), m_blost);
    // An empty m_currentDevice means nothing is open, so nothing can be lost. The name is not
    // cleared here, so each further list without the device reports the loss again. The report
    // comes before the new list is stored and announced.
    if (!m_currentDevice.empty() && std::find(uniqueNameList.begin(), uniqueNameList.end(),
                                              m_currentDevice) == uniqueNameList.end()) {
        m_blost = true;
        rtraceLog(2, "ZQVideoCaptureQt::refreshDeviceList currentDeviceLosed");
        if (m_pCallBack)
            m_pCallBack->onCurrentVideoCaptureDeviceLosed();
        // Only the map entry goes. m_pCamera still points to the camera, which the next
        // startCapture or the destructor releases.
        const QString key = m_cameraMap.key(m_pCamera);
        if (!key.isNull())
            m_cameraMap.remove(key);
    }
    // Compared whole: a camera swapped for another keeps the count but is a change.
    if (m_deviceNames != nameList || m_deviceIds != uniqueNameList) {
        m_deviceNames = nameList;
        m_deviceIds = uniqueNameList;
        if (m_pCallBack) {
            rtraceLog(2, "ZQVideoCaptureQt::refreshDeviceList currentDeviceChanged");
            m_pCallBack->onVideoCaptureDeviceListChanged(m_deviceNames, m_deviceIds);
        }
    }
}

void ZQVideoCaptureQt::argbToYUV(int width, int height, char *const *src, unsigned char *y,
                                 unsigned char *u, unsigned char *v)
{
    ZQFrameConversions::argbToYUV(width, height, src, y, u, v);
}

void ZQVideoCaptureQt::yuv_flip(const unsigned char *srcY, const unsigned char *srcU,
                                const unsigned char *srcV, unsigned char **dst, int width,
                                int height)
{
    ZQFrameConversions::yuv_flip(srcY, srcU, srcV, dst, width, height);
}

// Replaces both records whole, whereas setCaptureVideoSize sets three fields in each. The JPEG
// limit is separate and stays as it was.
void ZQVideoCaptureQt::setRequestedModes(
    const ZQAbstractVideoCapture::VideoCaptureCapability &maxCapability,
    const ZQAbstractVideoCapture::VideoCaptureCapability &minCapability)
{
    m_maxCapability = maxCapability;
    m_minCapability = minCapability;
}

// maxFps counts only while limit is true: updateCapability then keeps faster JPEG modes out of the
// lists, and findCapability tests JPEG modes against it.
void ZQVideoCaptureQt::setJpegLimit(bool limit, int maxFps)
{
    m_bLimitJpeg = limit;
    m_jpegMaxFps = maxFps;
}

void ZQVideoCaptureQt::GetMatchedCapbility(const QList<QCameraViewfinderSettings> &modes,
                                           const QCameraViewfinderSettings &current)
{
    rtraceLog(2, "ZQVideoCaptureQt::GetMatchedCapbility::supportedViewfinderSettings::start");
    qDebug() << "maximumFrameRate::" << current.maximumFrameRate();
    qDebug() << "minimumFrameRate::" << current.minimumFrameRate();
    qDebug() << "resolution::" << current.resolution();
    qDebug() << "pixelFormat::" << current.pixelFormat();
    rtraceLog(2, "ZQVideoCaptureQt::GetMatchedCapbility::supportedViewfinderSettings::end");
    for (const QCameraViewfinderSettings &mode : modes) {
        const int w = mode.resolution().width(), h = mode.resolution().height();
        rtraceLog(2, "ZQVideoCaptureQt::GetMatchedCapbility::threadId:{0},{1},{2},{3},{4}",
                  threadId(), w, h, mode.maximumFrameRate(), int(mode.pixelFormat()));
        // Without a change of device the modes are only logged, so the lists are not filled twice.
        // A height of 0 would divide by zero below.
        if (!m_bDeviceChanged || h <= 0)
            continue;
        // The distance from 16:9 picks the list. 1280x720 gives 0 and goes to m_list16_9; 1280x800
        // has ratio 1.6, distance about 0.18, and goes to m_list4_3; 640x480 has ratio 1.33,
        // distance about 0.44, and goes to m_listOther.
        const float ratio = float(w) / float(h);
        const float d = std::fabs(ratio - 1.7777778f);
        const bool fpsAbove = fpsOf(mode) > m_maxCapability.maxFPS;
        const bool sizeAbove = w > m_maxCapability.width || h > m_maxCapability.height;
        // One value over the limit is enough: with a maximum of 1920x1080 at 30, both 1280x720 at
        // 60 and 2560x1440 at 15 go to a High list. Those lists are not searched when a mode is
        // chosen. fpsAbove is passed on separately, as it decides which rate updateCapability
        // keeps.
        const bool above = fpsAbove || sizeAbove;
        if (d > 0.4f || w < h)
            updateCapability(mode, above ? m_listOtherHigh : m_listOther, fpsAbove);
        else if (d <= 0.1f) {
            rtraceLog(
                1, "ZQVideoCaptureQt::GetMatchedCapbility::updateCapability::16:9::{0},{1},{2},{3}",
                mode.maximumFrameRate(), w, h, int(mode.pixelFormat()));
            updateCapability(mode, above ? m_list16_9High : m_list16_9, fpsAbove);
        } else
            updateCapability(mode, above ? m_list4_3High : m_list4_3, fpsAbove);
    }
}

void ZQVideoCaptureQt::updateCapability(const QCameraViewfinderSettings &mode,
                                        QList<QCameraViewfinderSettings> &group, bool bFpsAbove)
{
    qDebug().nospace() << "ZQVideoCaptureQt::updateCapability::w:" << mode.resolution().width()
                       << " h:" << mode.resolution().height() << " fps:" << mode.maximumFrameRate()
                       << " minFps:" << mode.minimumFrameRate() << " format:" << mode.pixelFormat()
                       << " isNull:" << mode.isNull();
    // A list holds one entry per resolution and pixel format; a further mode with the same pair
    // can only change that entry's rates.
    auto it = std::find_if(group.begin(), group.end(), [&mode](const QCameraViewfinderSettings &e) {
        return e.resolution() == mode.resolution() && e.pixelFormat() == mode.pixelFormat();
    });
    // With a JPEG limit of 15, a JPEG mode at 30 is neither added as a new entry nor used to raise
    // an existing one.
    const bool limitedJpeg = m_bLimitJpeg && isJpeg(mode) && fpsOf(mode) > m_jpegMaxFps;
    if (it == group.end()) {
        if (!limitedJpeg)
            group.append(mode);
        return;
    }
    const int fresh = fpsOf(mode), old = fpsOf(*it);
    // Above the maximum rate the slowest offer is kept, being nearest to the limit: of 60 and 120,
    // 60 stays. Otherwise the fastest is kept: of 15 and 30, 30 stays.
    if (bFpsAbove) {
        if (old > fresh) {
            it->setMaximumFrameRate(mode.maximumFrameRate());
            it->setMinimumFrameRate(mode.minimumFrameRate());
        }
    } else if (!limitedJpeg && old < fresh) {
        it->setMaximumFrameRate(mode.maximumFrameRate());
        it->setMinimumFrameRate(mode.minimumFrameRate());
    }
}

void ZQVideoCaptureQt::sortCapablitys()
{
    // findCapability takes the first entry that fits, so the order made here is the order of
    // preference within each list.
    for (QList<QCameraViewfinderSettings> *group :
         {&m_listOther, &m_list16_9, &m_list4_3, &m_listOtherHigh, &m_list16_9High, &m_list4_3High})
        sortCapablitys_V2(*group);
    printCapablitys(m_list16_9, "16:9");
    printCapablitys(m_list16_9High, "16:9_high");
    printCapablitys(m_list4_3, "4:3");
    printCapablitys(m_list4_3High, "4:3_high");
    printCapablitys(m_listOther, "other");
    printCapablitys(m_listOtherHigh, "other_high");
}

void ZQVideoCaptureQt::sortCapablitys_V2(QList<QCameraViewfinderSettings> &group)
{
    // A strict weak order: larger in both dimensions first; modes of which neither is larger
    // in both count as one size (so they keep no particular order among themselves).
    std::stable_sort(group.begin(), group.end(),
                     [](const QCameraViewfinderSettings &a, const QCameraViewfinderSettings &b) {
                         // At equal size the higher rate comes first, 30 before 15; at equal rate
                         // the lower pixelFormat number decides, so the result does not depend on
                         // the order in which the camera lists its modes.
                         if (a.resolution() == b.resolution()) {
                             if (fpsOf(a) != fpsOf(b))
                                 return fpsOf(a) > fpsOf(b);
                             return int(a.pixelFormat()) < int(b.pixelFormat());
                         }
                         return largerInBoth(a, b);
                     });
}

void ZQVideoCaptureQt::sortCapablitys(QList<QCameraViewfinderSettings> &group)
{
    std::stable_sort(group.begin(), group.end(),
                     [](const QCameraViewfinderSettings &a, const QCameraViewfinderSettings &b) {
                         // The rate outranks the size here, unlike in sortCapablitys_V2: 640x480
                         // at 60 comes before 1920x1080 at 30.
                         if (fpsOf(a) != fpsOf(b))
                             return fpsOf(a) > fpsOf(b);
                         if (a.resolution() != b.resolution())
                             return largerInBoth(a, b);
                         return int(a.pixelFormat()) < int(b.pixelFormat());
                     });
}

void ZQVideoCaptureQt::printCapablitys(const QList<QCameraViewfinderSettings> &group,
                                       const std::string &label)
{
    for (const QCameraViewfinderSettings &s : group)
        rtraceLog(2, "ZQVideoCaptureQt::printCapablitys::list::{0},{1},{2},{3},{4},{5}", label,
                  s.resolution().width(), s.resolution().height(), s.maximumFrameRate(),
                  int(s.pixelFormat()), s.isNull());
}

// Returns the first entry of the group that fits, so the group should be sorted beforehand. If
// none fits, the result is a default-built mode whose rate is 0.
QCameraViewfinderSettings ZQVideoCaptureQt::findCapability(int maxFps, int minFps,
                                                           QSize maxResolution, QSize minResolution,
                                                           QList<QCameraViewfinderSettings> &group,
                                                           bool bRemove)
{
    rtraceLog(2,
              "ZQVideoCaptureQt::findCapability::maxFps:{0},minFps:{1},maxResolution:{2},{3},"
              "minResolution:{4},{5},m_bLimitJpeg:{6}, pixelFormat:{7}",
              maxFps, minFps, maxResolution.width(), maxResolution.height(), minResolution.width(),
              minResolution.height(), m_bLimitJpeg, int(QCameraViewfinderSettings().pixelFormat()));
    for (int i = 0; i < group.size(); ++i) {
        const QCameraViewfinderSettings &e = group[i];
        const int fps = fpsOf(e);
        const bool limited = m_bLimitJpeg && isJpeg(e);
        const QSize r = e.resolution();
        // A JPEG mode under the limit is tested against m_jpegMaxFps and both resolutions instead
        // of minFps and maxFps. The other modes are tested by rate alone; sizes above the maximum
        // were already put in other lists by GetMatchedCapbility.
        const bool acceptable =
            (minFps <= fps && fps <= maxFps && !limited) ||
            (limited && fps <= m_jpegMaxFps && r.width() >= minResolution.width() &&
             r.width() <= maxResolution.width() && r.height() >= minResolution.height() &&
             r.height() <= maxResolution.height());
        if (!acceptable)
            continue;
        // A copy, because e refers into the group and would dangle after removeAt.
        const QCameraViewfinderSettings found = e;
        rtraceLog(2, "ZQVideoCaptureQt::findCapability::find::{0},{1},{2},{3}", r.width(),
                  r.height(), e.maximumFrameRate(), int(e.pixelFormat()));
        if (bRemove)
            group.removeAt(i);
        return found;
    }
    const QCameraViewfinderSettings none;
    rtraceLog(2, "ZQVideoCaptureQt::findCapability_2::not found::{0},{1},{2},{3}",
              none.resolution().width(), none.resolution().height(), none.maximumFrameRate(),
              int(none.pixelFormat()));
    return none;
}

// Searches one list with the requested limits and stores the result in m_curViewfinder even when
// nothing fits, so a caller that needs the old mode must restore it. The mode stays in the list
// until removeInvalidCapality takes it out.
bool ZQVideoCaptureQt::tryOtherCapability_V3(QList<QCameraViewfinderSettings> &group)
{
    m_curViewfinder =
        findCapability(m_maxCapability.maxFPS, m_minCapability.maxFPS,
                       QSize(m_maxCapability.width, m_maxCapability.height),
                       QSize(m_minCapability.width, m_minCapability.height), group, false);
    // The null mode of a failed search has a rate of 0 and is turned down by the last test. A mode
    // slower than 1 frame per second is turned down too, as its rate is cut to 0.
    return m_curViewfinder.resolution().width() != 0 &&
           m_curViewfinder.resolution().height() != 0 && fpsOf(m_curViewfinder) != 0;
}

void ZQVideoCaptureQt::removeInvalidCapality(QList<QCameraViewfinderSettings> &group)
{
    rtraceLog(2, "ZQVideoCaptureQt::removeVaildCamera::fps:{0},w:{1},h:{2},format:{3}",
              m_curViewfinder.maximumFrameRate(), m_curViewfinder.resolution().width(),
              m_curViewfinder.resolution().height(), int(m_curViewfinder.pixelFormat()));
    // The comparison covers the whole settings, not just size and format. A mode picked from a
    // list is an unchanged copy of its entry and is therefore found; for any other mode indexOf
    // gives -1 and the list stays as it is.
    const int i = group.indexOf(m_curViewfinder);
    if (i >= 0)
        group.removeAt(i);
}

void ZQVideoCaptureQt::setCapability(const QCameraViewfinderSettings &mode)
{
    rtraceLog(2,
              "ZQVideoCaptureQt::setCapability::threadId:{0}, frame:{1},w:{2},h:{3},format:{4},"
              "isNull:{5},pixelAspectRatio.w:{6},pixelAspectRatio.h:{7}",
              threadId(), mode.maximumFrameRate(), mode.resolution().width(),
              mode.resolution().height(), int(mode.pixelFormat()), mode.isNull(),
              mode.pixelAspectRatio().width(), mode.pixelAspectRatio().height());
    if (!m_pCamera)
        return;
    m_pCamera->setViewfinderSettings(mode);
    // Read back for the log, since the camera may settle on other settings than those asked for;
    // m_curViewfinder keeps the requested mode.
    const QCameraViewfinderSettings cur = m_pCamera->viewfinderSettings();
    rtraceLog(2,
              "ZQVideoCaptureQt::setCapability::cur::frame:{0},w:{1},h:{2},format:{3},isNull:{4},"
              "pixelAspectRatio.w:{5},pixelAspectRatio.h:{6}",
              cur.maximumFrameRate(), cur.resolution().width(), cur.resolution().height(),
              int(cur.pixelFormat()), cur.isNull(), cur.pixelAspectRatio().width(),
              cur.pixelAspectRatio().height());
}

// Makes the same choice as updateCameraState but does not apply it to the camera. The result is
// also left in m_curViewfinder, which is what removeCurrentFromGroups works on.
QCameraViewfinderSettings ZQVideoCaptureQt::chooseCapability()
{
    if (tryOtherCapability_V3(m_list16_9) || tryOtherCapability_V3(m_list4_3))
        return m_curViewfinder;
    return QCameraViewfinderSettings();
}

// Called after chooseCapability, it takes the chosen mode out, so the next chooseCapability yields
// the next best one, and a null mode once m_list16_9 and m_list4_3 hold nothing that fits.
void ZQVideoCaptureQt::removeCurrentFromGroups()
{
    for (QList<QCameraViewfinderSettings> *group :
         {&m_list16_9, &m_list16_9High, &m_list4_3, &m_list4_3High, &m_listOther, &m_listOtherHigh})
        removeInvalidCapality(*group);
}

} // namespace ZQ
