/*
 * Runs one camera at a time, the synthetic source or a V4L2 device, turns its frames into I420 and
 * passes them to a callback object, a frame function or both. startCapture settles size and rate,
 * starts the source and arms a timer; the first usable frame disarms it, otherwise the callback is
 * told that no video came. A second timer, running from construction, compares the camera list and
 * also looks for silence. m_lock guards the callbacks and m_stateLock the current device and known
 * list. The object's thread needs a running event loop, since timer work from other threads is
 * queued to it.
 */
#include "foundation/camera/ZQVideoCaptureWebrtc.h"

#include "foundation/camera/ZQFrameConversions.h"
#include "platform/corelib/RLog.h"
#include "platform/videocapture/RSyntheticVideoSource.h"
#include "platform/videocapture/RV4l2Capture.h"
#include "platform/videocapture/RVideoDeviceList.h"
#include "platform/videocapture/RVideoFrameConverter.h"

#include <QThread>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <sstream>
#include <thread>

namespace ZQ {

namespace {
// std::thread::id is turned into text through its stream operator; the result serves the log lines
// only.
std::string threadId()
{
    std::ostringstream out;
    out << std::this_thread::get_id();
    return out.str();
}

// The texts of the kit's raw types for the formats the stand-in's cameras deliver.
std::string rawTypeText(Zq::Video::RVideoFormat format)
{
    switch (format) {
    case Zq::Video::RVideoFormat::I420:
        return "kVideoI420";
    case Zq::Video::RVideoFormat::NV12:
        return "kVideoNV12";
    case Zq::Video::RVideoFormat::YUY2:
        return "kVideoYUY2";
    case Zq::Video::RVideoFormat::MJPG:
        return "kVideoMJPEG";
    case Zq::Video::RVideoFormat::ARGB:
        return "kVideoARGB";
    case Zq::Video::RVideoFormat::RGB24:
        return "kVideoRGB24";
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // can warn when an enumerator is added without a text.
    return "kVideoUnknown";
}
} // namespace

// The three arguments are ignored; a start without setCaptureVideoSize asks for the 1280x720 at 24
// set here.
ZQVideoCaptureWebrtc::ZQVideoCaptureWebrtc(int, int, int)
    : m_source(std::make_unique<Zq::Video::RSyntheticVideoSource>())
    , m_device(std::make_unique<Zq::Video::RV4l2Capture>())
    , m_converter(std::make_unique<Zq::Video::RVideoFrameConverter>())
{
    m_capability.width = 1280;
    m_capability.height = 720;
    m_capability.maxFPS = 24;
    // As a child of this object the timer is deleted with it and follows it to another thread, so
    // thread() is the timer's thread as well.
    m_pNoDataTimer = new QTimer(this);
    // The lost-video watcher measures silence from this value, so without any frame the three
    // seconds count from construction.
    m_lastFrameNs = std::chrono::steady_clock::now().time_since_epoch().count();
    // Drives timerEvent every three seconds for the object's whole life, whether or not a camera
    // is open. It is separate from m_pNoDataTimer, which is armed by a start.
    startTimer(3000, Qt::CoarseTimer);
}

ZQVideoCaptureWebrtc::~ZQVideoCaptureWebrtc()
{
    // No frame reaches a callback once the object goes, and no watcher looks at it.
    stopModule();
    std::thread watcher;
    {
        // m_watchEnd is set under the lock so that a watcher about to sleep cannot miss it, and so
        // that startCheckVideoLost sees it before creating another thread. The join comes after
        // the lock is released, because the woken watcher must take the lock again to leave its
        // wait.
        Zq::RMutexLocker lock(m_watchLock);
        m_watchEnd = true;
        watcher = std::move(m_watcher);
    }
    m_watchWake.notify_all();
    if (watcher.joinable())
        watcher.join();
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
    // OnIncomingCapturedFrame holds the same lock while it delivers, so a change made from another
    // thread waits for the frame in progress, and later frames see the new pointer.
    Zq::RMutexLocker lock(m_lock);
    m_pCallBack = callBack;
}

void ZQVideoCaptureWebrtc::setSrFrameCallback(const std::function<void(ZQFrame)> &callback)
{
    Zq::RMutexLocker lock(m_lock);
    m_frameCallback = callback;
}

// Appends to both lists and then stores them whole as the known cameras, so the caller should pass
// them empty: entries already present would be stored too. The two lists run in parallel, a name
// and its id at the same position.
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
    Zq::RMutexLocker lock(m_stateLock);
    m_deviceIds = ids;
    m_deviceNames = names;
}

// Only the upper size and rate are kept; the minimums and the JPEG limit are ignored. The values
// last until the next start, which replaces them with what the camera took, or with defaults if it
// fails.
void ZQVideoCaptureWebrtc::setCaptureVideoSize(int width, int height, int fps, int, int, int, bool,
                                               int)
{
    m_capability.width = width;
    m_capability.height = height;
    m_capability.maxFPS = fps;
}

std::string ZQVideoCaptureWebrtc::currentDevice()
{
    // The attached camera's id: also after a pause, until the stop lets it go.
    Zq::RMutexLocker lock(m_stateLock);
    return m_currentDevice;
}

// The flag decides how startCapture picks a mode: true takes m_capability as it stands, false
// searches the device's modes and asks for 30 frames per second.
void ZQVideoCaptureWebrtc::setVideoCustomed(bool customed, int width, int height, int fps)
{
    m_bVideoCustomed = customed;
    m_nCustomWidth = width;
    m_nCustomHeight = height;
    m_nCustomFps = fps;
}

// What this returns depends on the moment: the requested mode before a start, the mode in use
// after a successful one, a default-constructed value after a failed one.
ZQAbstractVideoCapture::VideoCaptureCapability ZQVideoCaptureWebrtc::getVdeoCaptureCapability()
{
    return m_capability;
}

ZQAbstractVideoCapture::eVideoCapture_Error
ZQVideoCaptureWebrtc::startCapture(const std::string &device)
{
    rtraceLog(2, "ZQVideoCaptureWebrtc::startCapture::threadId:{0}, name:{1}", threadId(), device);
    const std::string current = currentDevice();
    // All three conditions matter. After a pause the id is still set but the status is eCamNone,
    // so starting the same camera again goes on to a real start instead of answering that it is
    // open.
    if (!current.empty() && m_camStatus.load() != eCamNone && current == device) {
        rtraceLog(2,
                  "ZQVideoCaptureWebrtc::startCapture(const std::string &device============"
                  "当摄像头已经打开--------m_pModule->CurrentDeviceName() == device-------------");
        return eVideoCapture_Opened;
    }
    // Another camera is open: it is stopped fully, which also clears its id, before the new one is
    // looked up. If the new id then turns out to be unknown, the former camera stays stopped.
    if (m_errorStatus != eVideoCapture_NoDevice && m_camStatus.load() != eCamNone) {
        std::cout << "封装模块记录的摄像头状态是打开." << std::endl;
        rtraceLog(2, "ZQVideoCaptureWebrtc::startCapture(const std::string &device============"
                     "current camera is occupied---------------------");
        stopCapture(false, false);
    }
    // The devices are enumerated afresh, so a camera unplugged since the last listing is refused
    // here, before the status changes to eCamStarting.
    std::list<std::string> names, ids;
    videoCaptureDevcieNames(names, ids);
    if (std::find(ids.begin(), ids.end(), device) == ids.end())
        return eVideoCapture_NoDevice;
    m_camStatus = eCamStarting;
    // A camera still attached from a pause is let go before another is started.
    stopModule();
    VideoCaptureCapability requested = m_capability;
    rtraceLog(2, "ZQVideoCaptureWebrtc::startCapture::requested:{0},{1},{2}", requested.width,
              requested.height, requested.maxFPS);
    if (m_bVideoCustomed) {
        rtraceLog(2, "ZQVideoCaptureWebrtc::startCapture begin(getVideoCustomed is true)");
    } else {
        // modesOf knows modes for the synthetic device only. For a real camera the list is empty
        // and the requested width and height are kept.
        const std::vector<VideoCaptureCapability> modes = modesOf(device);
        if (!modes.empty()) {
            requested = GetMatchedCapbility(modes, requested);
            rtraceLog(2, "ZQVideoCaptureWebrtc::startCapture::capability:{0},{1},{2},{3}",
                      requested.width, requested.height, requested.maxFPS, requested.rawType);
        }
        // Applies with or without a matched mode, so the rate set by the caller serves only as the
        // lower bound in the search: 24 requested can match a 30 mode, and the camera is asked for
        // 30.
        requested.maxFPS = 30;
        rtraceLog(2, "ZQVideoCaptureWebrtc::startCapture(getVideoCustomed is false)");
    }
    // Cleared before the camera runs, so that its first frame is not taken back.
    m_bDataReceived = false;
    m_nTicks = 0;
    const auto deliver = [this](const Zq::Video::RVideoFrameView &frame) {
        OnIncomingCapturedFrame(0, frame);
    };
    // A custom request may carry a rate of 0 or less; the sources are never asked for fewer than
    // 1.
    const int fps = std::max(1, requested.maxFPS);
    bool started = false;
    // Collects what is really in use. It replaces m_capability only after success, so the size can
    // differ from the request when the driver chose another.
    VideoCaptureCapability settings;
    settings.maxFPS = fps;
    settings.codecType = "kVideoCodecUnknown";
    if (device == Zq::Video::RVideoDeviceList::kSyntheticDeviceId) {
        started = m_source->start(Zq::Video::RVideoFormat::YUY2, requested.width, requested.height,
                                  fps, deliver);
        settings.width = requested.width;
        settings.height = requested.height;
        settings.rawType = rawTypeText(Zq::Video::RVideoFormat::YUY2);
    } else {
        started = m_device->start(device, requested.width, requested.height, fps, deliver);
        if (!started) {
            rtraceLog(3, "ZQVideoCaptureWebrtc::startCapture: {0}", m_device->error());
        } else {
            // The driver decides the size and the format.
            settings.width = m_device->width();
            settings.height = m_device->height();
            settings.rawType = rawTypeText(m_device->format());
        }
    }
    rtraceLog(2,
              "ZQVideoCaptureWebrtc::startCapture::CaptureSettings::capability:{0},{1},{2},{3},"
              "iSuc:{4}",
              settings.width, settings.height, settings.maxFPS, settings.rawType, started ? 0 : -1);
    if (!started) {
        // The requested mode goes with the failed start: the caller sets it again.
        m_capability = VideoCaptureCapability();
        m_camStatus = eCamNone;
        ++m_nStartFailures;
        rtraceLog(2, "ZQVideoCaptureWebrtc::startCapture(StartCapture is error)");
        m_errorStatus = eVideoCapture_Failed;
        return eVideoCapture_Failed;
    }
    // On the object's own thread the lambda below runs at once, and the first frame's queued stop
    // can only follow it. From another thread both are queued in either order, hence the check for
    // a frame that has already come.
    const bool handedOver = QThread::currentThread() != thread();
    onOwnThread([this, handedOver] {
        // Handed over, the first frame's stop of the timer may have run before this start.
        if (handedOver && m_bDataReceived.load())
            return;
        // A restart can find the connection still in place, because stopNoDataTimer disconnects
        // only an active timer. The unique connection keeps one timeout from calling the slot
        // twice.
        connect(m_pNoDataTimer, &QTimer::timeout, this, &ZQVideoCaptureWebrtc::slot_timerCapture,
                Qt::UniqueConnection);
        m_pNoDataTimer->start(3000);
    });
    // From here getVdeoCaptureCapability gives the mode in use, and a later start without a new
    // setCaptureVideoSize takes it as its request.
    m_capability = settings;
    m_errorStatus = eVideoCapture_Success;
    {
        Zq::RMutexLocker lock(m_stateLock);
        m_currentDevice = device;
        // A loss is reported once per run; clearing the mark lets this run report its own.
        m_bDeviceLost = false;
    }
    m_camStatus = eCamRunning;
    return eVideoCapture_Success;
}

// Any open camera gives eVideoCapture_Opened, whichever index is asked for. The index counts in
// the order of videoCaptureDevcieNames, where devices without formats are left out, and one out of
// range gives eVideoCapture_Failed.
ZQAbstractVideoCapture::eVideoCapture_Error ZQVideoCaptureWebrtc::startCapture(int index)
{
    if (m_errorStatus != eVideoCapture_NoDevice && m_camStatus.load() != eCamNone) {
        std::cout << "++++++++++++++++runing+++++++++++" << std::endl;
        return eVideoCapture_Opened;
    }
    std::list<std::string> names, ids;
    videoCaptureDevcieNames(names, ids);
    if (index < 0 || std::size_t(index) >= ids.size())
        return eVideoCapture_Failed;
    return startCapture(*std::next(ids.begin(), index));
}

// Picks the widest mode that is fast enough and no wider than allowed below; the requested size is
// printed but does not steer the choice. With 24 requested and modes 640x360, 640x480, 1280x720
// and 1920x1080 at 30, each replaces the one before and 1920x1080 is returned.
ZQAbstractVideoCapture::VideoCaptureCapability
ZQVideoCaptureWebrtc::GetMatchedCapbility(const std::vector<VideoCaptureCapability> &modes,
                                          const VideoCaptureCapability &requested)
{
    rtraceLog(2, "ZQVideoCaptureWebrtc::GetMatchedCapbility_1::threadId:{0}", threadId());
    VideoCaptureCapability result = requested;
    // The floor of the search and also the answer when nothing fits: with 60 requested and modes
    // of 30 only, the result is 240x180 at 60.
    result.width = 240;
    result.height = 180;
    std::cout << "    requested capability is requested.heigh" << requested.height << std::endl
              << "    requested capability is requested.width" << requested.width << std::endl
              << "    requested capability is requested.maxFPS" << requested.maxFPS << std::endl
              << "==================" << std::endl;
    for (const VideoCaptureCapability &mode : modes) {
        // Keeps the division below from a zero height.
        if (mode.height <= 0)
            continue;
        // The cast drops the fraction, so 640/480 and 1920/1080 both give 1 and pass, while
        // 1280/640 gives 2 and is skipped. Together with the portrait test this admits ratios from
        // 1 up to, but not including, 2.
        const int aspect = int(float(mode.width) / float(mode.height));
        rtraceLog(2, "ZQVideoCaptureWebrtc::GetMatchedCapbility_1::{0},{1},{2},{3}", mode.width,
                  mode.height, mode.maxFPS, mode.rawType);
        if (aspect - 1 > 0.4 || mode.width < mode.height)
            continue;
        // Because equal widths also replace the result, the later mode in the list wins a tie:
        // 640x480 takes over from 640x360.
        if (mode.maxFPS >= requested.maxFPS && mode.width >= result.width)
            result = mode;
    }
    return result;
}

std::vector<ZQAbstractVideoCapture::VideoCaptureCapability>
ZQVideoCaptureWebrtc::modesOf(const std::string &device)
{
    std::vector<VideoCaptureCapability> modes;
    if (device != Zq::Video::RVideoDeviceList::kSyntheticDeviceId)
        return modes;
    for (const auto &[w, h] :
         {std::pair{640, 360}, std::pair{640, 480}, std::pair{1280, 720}, std::pair{1920, 1080}}) {
        VideoCaptureCapability mode;
        mode.width = w;
        mode.height = h;
        mode.maxFPS = 30;
        mode.rawType = rawTypeText(Zq::Video::RVideoFormat::YUY2);
        mode.codecType = "kVideoCodecUnknown";
        modes.push_back(mode);
    }
    return modes;
}

// Counts each enumerated device, also those videoCaptureDevcieNames leaves out for lack of
// formats, so the two counts can differ.
int ZQVideoCaptureWebrtc::videoCaptureDeviceNum()
{
    rtraceLog(2, "ZQVideoCaptureWebrtc::videoCaptureDeviceNum::threadId:{0}", threadId());
    return int(Zq::Video::RVideoDeviceList::enumerate().size());
}

std::pair<std::string, std::string> ZQVideoCaptureWebrtc::videoCaptureDeviceName(int)
{
    return {};
}

// False after a pause even though the id remains, since neither source runs then. It takes
// m_stateLock, so callers must not hold that lock.
bool ZQVideoCaptureWebrtc::isCapturing() const
{
    Zq::RMutexLocker lock(m_stateLock);
    return !m_currentDevice.empty() && (m_source->isRunning() || m_device->isRunning());
}

void ZQVideoCaptureWebrtc::startCheckVideoLost()
{
    // Switched off before a watcher still looking is waited for, which then ends after
    // its second; the new one looks once unless the check is switched on again.
    m_bCheckVideoLost = false;
    // One starter at a time: another could otherwise put its watcher in place while this one
    // waits for the previous, and this one would then overwrite a running thread.
    Zq::RMutexLocker starting(m_watchStartLock);
    std::thread previous;
    {
        Zq::RMutexLocker lock(m_watchLock);
        previous = std::move(m_watcher);
    }
    // Joined without m_watchLock, which the old watcher needs to finish its wait; holding it here
    // would block both threads for good.
    if (previous.joinable())
        previous.join();
    // The lock is taken again and m_watchEnd looked at, so no thread is created once the
    // destructor has begun to end the watching.
    Zq::RMutexLocker lock(m_watchLock);
    if (m_watchEnd)
        return;
    m_watcher = std::thread([this] {
        do {
            Zq::RUniqueLock wait(m_watchLock);
            // wait_for returns the value of its condition: true means the object is going and the
            // thread ends without a verdict, false means the second has passed.
            if (wait.wait_for(m_watchWake, std::chrono::seconds(1),
                              [this] { return m_watchEnd.load(); }))
                return;
            // The stored count is read as nanoseconds, which relies on steady_clock ticking in
            // that unit; the frame handler writes it from the same clock.
            const std::int64_t since =
                std::chrono::steady_clock::now().time_since_epoch().count() - m_lastFrameNs.load();
            if (std::chrono::nanoseconds(since) > std::chrono::milliseconds(3000)) {
                // The watcher ends once it has set the mark, so checking again takes another
                // startCheckVideoLost.
                m_bVideoLost = true;
                return;
            }
        } while (m_bCheckVideoLost.load());
    });
    std::cout << "结束检查====" << std::endl;
}

bool ZQVideoCaptureWebrtc::noDataTimerActive() const
{
    return m_pNoDataTimer->isActive();
}

// Runs the work at once on the object's thread and otherwise queues it, so a caller on another
// thread must not count on it being done on return. Queued work is dropped if the object is
// destroyed first.
void ZQVideoCaptureWebrtc::onOwnThread(std::function<void()> work)
{
    if (QThread::currentThread() == thread())
        work();
    else
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

// A QTimer may be stopped only from its own thread, while stop and pause can be called from
// others, hence the detour through onOwnThread.
void ZQVideoCaptureWebrtc::stopNoDataTimer()
{
    onOwnThread([this] {
        if (!m_pNoDataTimer->isActive())
            return;
        disconnect(m_pNoDataTimer, &QTimer::timeout, this,
                   &ZQVideoCaptureWebrtc::slot_timerCapture);
        m_pNoDataTimer->stop();
    });
}

void ZQVideoCaptureWebrtc::stopModule()
{
    // Both are stopped without asking which one runs, so callers need not know which kind of
    // camera was started.
    m_source->stop();
    m_device->stop();
}

// Ends the run and lets the camera go; the two flags are only logged. A paused camera, with status
// eCamNone but its id still set, passes through here too and loses its id.
void ZQVideoCaptureWebrtc::stopCapture(bool bLeaveMeet, bool bUIStop)
{
    rtraceLog(2, "ZQVideoCaptureWebrtc::stopCapture::threadId:{0}, bLeaveMeet:{1},bUIStop:{2}",
              threadId(), bLeaveMeet, bUIStop);
    // Cleared first, so that a timer stop queued by the first frame of this run finds the flag
    // down and leaves the timer of a following start alone.
    m_bDataReceived = false;
    m_nTicks = 0;
    stopNoDataTimer();
    if (currentDevice().empty())
        return; // nothing was opened: the state stays as it is
    if (m_camStatus.load() == eCamRunning) {
        rtraceLog(2, "ZQVideoCaptureWebrtc::stopCapture state:eCamRunning(============");
        if (isCapturing()) {
            m_camStatus = eCamQuiting;
            rtraceLog(2, "ZQVideoCaptureWebrtc::stopCapture state:eCamQuiting(============");
        }
    }
    stopModule();
    rtraceLog(2, "ZQVideoCaptureWebrtc::stopCapture state:eCamNone begin(============");
    m_camStatus = eCamNone;
    rtraceLog(2, "ZQVideoCaptureWebrtc::stopCapture state:eCamNone end(============");
    Zq::RMutexLocker lock(m_stateLock);
    m_bDeviceLost = false;
    m_currentDevice.clear();
}

// Like stopCapture, but the id is kept, so currentDevice still answers and compareDevices can
// still report this camera as lost. Resuming means calling startCapture with the same id.
void ZQVideoCaptureWebrtc::pauseCapture()
{
    rtraceLog(2, "ZQVideoCaptureWebrtc::pauseCapture(============");
    m_bDataReceived = false;
    m_nTicks = 0;
    stopNoDataTimer();
    if (currentDevice().empty())
        return;
    if (m_camStatus.load() == eCamRunning) {
        rtraceLog(2, "ZQVideoCaptureWebrtc::pauseCapture state:eCamRunning(============");
        if (!isCapturing())
            return;
        m_camStatus = eCamQuiting;
        rtraceLog(2, "ZQVideoCaptureWebrtc::pauseCapture state:eCamQuiting(============");
        stopModule();
    }
    // The camera stays attached: currentDevice() still names it.
    rtraceLog(2, "ZQVideoCaptureWebrtc::pauseCapture state:eCamNone begin(============");
    m_camStatus = eCamNone;
    rtraceLog(2, "ZQVideoCaptureWebrtc::pauseCapture state:eCamNone end(============");
    Zq::RMutexLocker lock(m_stateLock);
    m_bDeviceLost = false;
}

void ZQVideoCaptureWebrtc::moveCamera(int command)
{
    if (m_camStatus.load() != eCamRunning) {
        std::cout << "镜头没有打开不执行控制命令" << std::endl;
        return;
    }
    // The stand-in's cameras have no motor: the property calls change nothing but the
    // axis bookkeeping.
    switch (command) {
    case kMoveUp:
        setControlCamera("tilt", 10);
        m_nPtzAxis = 1;
        break;
    case kMoveDown:
        setControlCamera("tilt", -10);
        m_nPtzAxis = 1;
        break;
    case kMoveLeft:
        setControlCamera("pan", 10);
        m_nPtzAxis = 0;
        break;
    case kMoveRight:
        setControlCamera("pan", -10);
        m_nPtzAxis = 0;
        break;
    case kMoveStop:
        // The stop goes to the axis moved last: 1 is tilt, 0 is pan. After a tilt the mark becomes
        // 3 and a second stop sends nothing; after a pan it stays 0 and a repeated stop sends pan
        // 0 again.
        if (m_nPtzAxis == 1) {
            setControlCamera("tilt", 0);
            m_nPtzAxis = 3;
        } else if (m_nPtzAxis == 0) {
            setControlCamera("pan", 0);
        }
        break;
    case kZoomIn:
        setControlCamera("zoom", 1);
        break;
    case kZoomOut:
        setControlCamera("zoom", -1);
        break;
    case kZoomStop:
        setControlCamera("zoom", 0);
        break;
    default:
        break;
    }
}

bool ZQVideoCaptureWebrtc::setControlCamera(const std::string &property, int value)
{
    rtraceLog(2, "ZQVideoCaptureWebrtc::setControlCamera {0}:{1}", property, value);
    return true;
}

// While true, each tick of the object's timer enumerates the cameras and compares them with the
// known list; while false, refreshDeviceList returns at once.
void ZQVideoCaptureWebrtc::setIsUsing(bool bUsing)
{
    rtraceLog(2, "ZQVideoCaptureWebrtc::setIsUsing::threadId:{0}, bUsing:{1}", threadId(), bUsing);
    m_bIsUsing = bUsing;
}

void ZQVideoCaptureWebrtc::timerEvent(QTimerEvent *event)
{
    // The timer id is not checked, so another startTimer on this object would also drive the watch
    // and shorten its intervals. m_pNoDataTimer does not arrive here; it emits its own timeout.
    watchTick();
    QObject::timerEvent(event);
}

void ZQVideoCaptureWebrtc::watchTick()
{
    refreshDeviceList();
    // m_bDataReceived stays true from the first usable frame until the next start, stop or pause,
    // so a camera that falls silent later is not reported from here but left to the lost-video
    // watcher.
    if (m_camStatus.load() != eCamRunning || m_bDataReceived.load())
        return;
    // The first silent tick is only noted and the second reports, which gives a camera started
    // just before a tick at least one full interval. With ticks at 3 and 6 seconds and no reset
    // between them, the report comes at 6.
    if (m_nTicks.load() == 0) {
        m_nTicks = 1;
        return;
    }
    slot_timerCapture();
    m_nTicks = 0;
}

// Reached from both m_pNoDataTimer and watchTick. It stops the timer after the report, so that
// timer reports once per start, while watchTick can report again as long as the silence lasts.
void ZQVideoCaptureWebrtc::slot_timerCapture()
{
    if (m_bDataReceived.load())
        return;
    rtraceLog(2, "ZQVideoCaptureWebrtc::slot_timerCapture(is false");
    if (VideoCaptureCallBack *cb = callback())
        cb->onTermNoVideoData(0, 0, nullptr, nullptr, nullptr, 0, 0);
    stopNoDataTimer();
    m_nTicks = 0;
}

// Gives a copy of the pointer taken under the lock, so that the caller can use it with the lock
// released and the callee may call back into this object.
VideoCaptureCallBack *ZQVideoCaptureWebrtc::callback()
{
    Zq::RMutexLocker lock(m_lock);
    return m_pCallBack;
}

void ZQVideoCaptureWebrtc::refreshDeviceList()
{
    if (!m_bIsUsing)
        return;
    rtraceLog(2, "ZQVideoCaptureWebrtc::refreshDeviceList::threadId:{0}", threadId());
    std::list<std::string> names, ids;
    for (const Zq::Video::RVideoDeviceInfo &device : Zq::Video::RVideoDeviceList::enumerate()) {
        names.push_back(device.name);
        ids.push_back(device.id);
    }
    compareDevices(names, ids, "ZQVideoCaptureWebrtc::refreshDeviceList currentDeviceLosed",
                   "ZQVideoCaptureWebrtc::refreshDeviceList currentDeviceChanged");
}

void ZQVideoCaptureWebrtc::slot_camerasChanged(const std::list<std::string> &names,
                                               const std::list<std::string> &ids)
{
    compareDevices(names, ids, "ZQVideoCapture::refreshDeviceList currentDeviceLosed",
                   "ZQVideoCapture::refreshDeviceList currentDeviceChanged");
}

// Compares a fresh list with the stored one and reports a lost current camera first, then the
// changed list. With A and B stored, B current and only A left, both calls are made; with A and C
// left, the count is the same but both are made as well.
void ZQVideoCaptureWebrtc::compareDevices(const std::list<std::string> &names,
                                          const std::list<std::string> &ids, const char *lostText,
                                          const char *changedText)
{
    VideoCaptureCallBack *cb = callback();
    bool lost = false;
    bool changed = false;
    std::list<std::string> storedNames, storedIds;
    {
        Zq::RMutexLocker lock(m_stateLock);
        // The loss is marked only when there is a callback to tell, so one set later still hears
        // of it. A changed list is stored either way.
        if (cb && !m_currentDevice.empty() && !m_bDeviceLost &&
            std::find(ids.begin(), ids.end(), m_currentDevice) == ids.end()) {
            m_bDeviceLost = true;
            lost = true;
        }
        // Compared whole: a camera swapped for another keeps the count but is a change.
        if (names != m_deviceNames || ids != m_deviceIds) {
            m_deviceNames = names;
            m_deviceIds = ids;
            changed = true;
            storedNames = m_deviceNames;
            storedIds = m_deviceIds;
        }
    }
    // The callback is told without the lock: it may ask the capture again.
    if (lost) {
        // No check of the pointer is needed: lost is set only when cb is not null.
        rtraceLog(2, lostText);
        cb->onCurrentVideoCaptureDeviceLosed();
    }
    if (changed && cb) {
        rtraceLog(2, changedText);
        cb->onVideoCaptureDeviceListChanged(storedNames, storedIds);
    }
}

void ZQVideoCaptureWebrtc::OnIncomingCapturedFrame(int, const Zq::Video::RVideoFrameView &frame)
{
    const bool empty = !frame.data || frame.size == 0 || frame.width < 1 || frame.height < 1;
    if (empty) {
        // An empty frame does not count as data, so the no-data timer goes on running.
        rtraceLog(2, "ZQVideoCaptureWebrtc::OnIncomingCapturedFrame data is recieve ,data size is "
                     "zero");
    } else if (!m_bDataReceived.exchange(true)) {
        // The first frame since the start ends the no-data timer, on the object's thread,
        // where the timer lives.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Not when a stop or a pause came in between: its run is over.
                if (!m_bDataReceived.load() || !m_pNoDataTimer->isActive())
                    return;
                rtraceLog(2, "ZQVideoCaptureWebrtc::OnIncomingCapturedFrame data is recieve "
                             "timer is stop,");
                stopNoDataTimer();
            },
            Qt::QueuedConnection);
    }
    // Also done for empty frames: they hold off both the tick count and the lost-video watcher,
    // while the no-data timer can still report.
    m_nTicks = 0;
    m_lastFrameNs = std::chrono::steady_clock::now().time_since_epoch().count();
    if (empty)
        return;
    // Held through conversion and delivery, because m_frame and m_mirror are reused from frame to
    // frame and the callbacks must not change halfway.
    Zq::RMutexLocker lock(m_lock);
    if (!m_pCallBack && !m_frameCallback)
        return;
    if (!m_converter->toI420(frame, m_frame))
        return;
    // Chroma is halved and rounded up, so odd sizes keep their last column and row. For 5x3, cw is
    // 3 and there are 2 chroma rows: Y takes 15 bytes, U starts at 15, V at 21, and the whole is
    // 27.
    const int w = frame.width, h = frame.height, cw = (w + 1) / 2;
    unsigned char *planes[3] = {m_frame.data(), m_frame.data() + std::size_t(w) * h,
                                m_frame.data() + std::size_t(w) * h +
                                    std::size_t(cw) * ((h + 1) / 2)};
    int strides[3] = {w, cw, cw};
    if (m_pCallBack) {
        m_pCallBack->onVideoFrameCaptured(w, h, planes, strides, false);
        // The mirrored picture comes in addition to the plain one, told apart by the last
        // argument, so with mirroring on the callback is called twice per frame.
        if (m_bNeedMirror) {
            m_mirror.resize(m_frame.size());
            unsigned char *mirrored[3] = {m_mirror.data(),
                                          m_mirror.data() + (planes[1] - planes[0]),
                                          m_mirror.data() + (planes[2] - planes[0])};
            yuv_flip(planes[0], planes[1], planes[2], mirrored, w, h);
            m_pCallBack->onVideoFrameCaptured(w, h, mirrored, strides, true);
        }
    }
    if (m_frameCallback)
        m_frameCallback(ZQFrame{planes[0], planes[1], planes[2], w, h, 0});
}

} // namespace ZQ
