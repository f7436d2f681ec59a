/*
 * Manages the local cameras: it lists them, opens and closes them, mutes them and reports when
 * they come and go. Each open camera has one sink in m_sinks, shared by a preview (stream id -1)
 * and at most one engine stream; the first of them to open starts the camera and the last to close
 * stops it. External capturers are only listed here, since they push their own frames. m_lock
 * guards the sinks, the paused set, the device lists and the callback, and refreshDeviceList
 * releases it before it calls out.
 */
#include "rtcenginesdk/ZQVideoDeviceMgrImp.h"

#include "platform/videocapture/IGalmerinManager.h"
#include "rtcengine/devices/video/ZQVideoCustomDeviceMgr.h"
#include "rtcengine/managers/ZQEngine.h"
#include "rtcengine/managers/ZQVideoStreamMgr.h"
#include "rtcenginesdk/MyVideoCaptureObserver.h"
#include "rtcenginesdk/MyVideoCaptureSink.h"
#include "rtcenginesdk/ZQExternalVideoCapturerImp.h"
#include "rtcenginesdk/ZQVideoStreamMgrImp.h"
#include "rtcenginesdk/ZentrolImp.h"

#include <cstdio>
#include <cstring>

namespace VimoroRtc {

namespace {

ZQVideoDevInfo makeInfo(const std::string &id, const std::string &name)
{
    ZQVideoDevInfo info;
    // Copies at most 127 and 255 characters. The record starts zeroed, so a text cut short still
    // ends in NUL.
    std::strncpy(info.id, id.c_str(), sizeof info.id - 1);
    std::strncpy(info.name, name.c_str(), sizeof info.name - 1);
    return info;
}

bool sameId(const ZQVideoDevInfo &a, const ZQVideoDevInfo &b)
{
    // Only the id decides: two cameras of the same name stay apart, and a changed name alone does
    // not count as a new device.
    return std::strncmp(a.id, b.id, sizeof a.id) == 0;
}

bool listed(const std::vector<ZQVideoDevInfo> &list, const ZQVideoDevInfo &info)
{
    for (const ZQVideoDevInfo &d : list)
        if (sameId(d, info))
            return true;
    return false;
}

std::vector<ZQVideoDevInfo> enumerate(galmerinmodule::IGalmerinManager *capture)
{
    std::vector<ZQVideoDevInfo> out;
    if (!capture)
        return out;
    std::vector<std::string> names, ids;
    capture->Enumerate(names, ids);
    // Stops at the shorter list, so 3 names with 2 ids give 2 devices and no index runs past
    // either vector.
    for (size_t i = 0; i < names.size() && i < ids.size(); ++i)
        out.push_back(makeInfo(ids[i], names[i]));
    return out;
}

} // namespace

void ZQVideoDeviceMgrImp::profileTypeToSize(int32_t profile, int32_t &width, int32_t &height)
{
    // Indexed by the profile number: 0 gives 160x90, 9 gives 1280x720, and 10 and 11 both give
    // 1920x1080. The bounds check below must match the 14 rows.
    static const int32_t sizes[][2] = {{160, 90},    {256, 144},  {320, 180},   {384, 216},
                                       {432, 240},   {480, 270},  {640, 360},   {846, 480},
                                       {960, 540},   {1280, 720}, {1920, 1080}, {1920, 1080},
                                       {3840, 2160}, {7680, 4320}};
    const bool known = profile >= 0 && profile <= 13;
    // An unknown profile, such as -1 or 14, falls back to the smallest size instead of failing.
    width = known ? sizes[profile][0] : 160;
    height = known ? sizes[profile][1] : 90;
}

ZQVideoDeviceMgrImp::ZQVideoDeviceMgrImp(ZentrolImp *engineSdk, const std::string &logDir)
    : m_engineSdk(engineSdk)
    , m_observer(std::make_unique<MyVideoCaptureObserver>(engineSdk))
{
    galmerinmodule::GalmerinProfile profile;
    profile.mode = 3;
    profile.observer = m_observer.get();
    m_captureManager =
        galmerinmodule::GalmerinFactory::CreateGalmerinManager(profile, true, logDir);
    // The starting point for refreshDeviceList: cameras present now are not reported as added
    // later.
    std::vector<ZQVideoDevInfo> devices = enumerate(m_captureManager);
    {
        Zq::RMutexLocker lock(m_lock);
        m_cachedDevices = std::move(devices);
    }
    m_cameraController = std::make_unique<ZQCameraControllerImp>(this);
}

ZQVideoDeviceMgrImp::~ZQVideoDeviceMgrImp()
{
    // The library was given raw pointers to the observer and to each opened sink, so it has to go
    // before they do.
    delete m_captureManager; // closes every camera: no sink is called after this
    m_captureManager = nullptr;
    m_observer->setEngineSdk(nullptr);
    Zq::RMutexLocker lock(m_lock);
    for (auto &s : m_sinks)
        s.second->setEngineSdk(nullptr);
    m_sinks.clear();
}

int32_t ZQVideoDeviceMgrImp::setCallback(ZQCallback *callback)
{
    Zq::RMutexLocker lock(m_lock);
    m_deviceCallback = callback;
    return 0;
}

int32_t ZQVideoDeviceMgrImp::getDevList(std::list<ZQVideoDevInfo> &devices)
{
    // Asks the library afresh and appends; entries already in the caller's list stay. External
    // capturers are not included.
    for (const ZQVideoDevInfo &d : enumerate(m_captureManager))
        devices.push_back(d);
    return 0;
}

int32_t ZQVideoDeviceMgrImp::setCurrentDevice(const char *deviceId)
{
    ZQVideoStreamMgrImp *streams = m_engineSdk ? m_engineSdk->videoStreamMgr() : nullptr;
    if (!streams)
        return -1;
    const int32_t result = streams->setCurrentDevice(0, deviceId);
    // The choice is remembered only once stream 0 has accepted it, so a refused device leaves the
    // earlier one in place.
    if (result == 0) {
        Zq::RMutexLocker lock(m_lock);
        m_currentDevice = deviceId ? deviceId : "";
    }
    return result;
}

int32_t ZQVideoDeviceMgrImp::getCurrentDevice(char deviceId[128])
{
    Zq::RMutexLocker lock(m_lock);
    // With no device chosen the answer is still 0 and the caller's buffer is left as it was.
    if (!deviceId || m_currentDevice.empty())
        return 0;
    std::memset(deviceId, 0, 128);
    std::strncpy(deviceId, m_currentDevice.c_str(), 127);
    return 0;
}

int32_t ZQVideoDeviceMgrImp::startPreview(const char *deviceId, ZQVideoRenderCallback *render,
                                          ZQVideoProfileType profile)
{
    return openDevice(deviceId, render, profile, -1);
}

int32_t ZQVideoDeviceMgrImp::stopPreview(const char *deviceId)
{
    return closeDevice(deviceId, -1);
}

int32_t ZQVideoDeviceMgrImp::getDeviceType(std::string deviceId)
{
    // Real cameras are looked up first, from a fresh enumeration made before the lock is taken.
    for (const ZQVideoDevInfo &d : enumerate(m_captureManager))
        if (deviceId == d.id)
            return 0;
    Zq::RMutexLocker lock(m_lock);
    for (const ZQVideoDevInfo &d : m_externalDevices)
        if (deviceId == d.id)
            return 1;
    return 2;
}

bool ZQVideoDeviceMgrImp::hasDevices()
{
    Zq::RMutexLocker lock(m_lock);
    // Answers from the list of the last refresh, without asking the library.
    return !m_cachedDevices.empty();
}

int32_t ZQVideoDeviceMgrImp::openDevice(const char *deviceId, ZQVideoRenderCallback *render,
                                        ZQVideoProfileType profile, int32_t streamId)
{
    // -1 is the preview; a stream id outside the engine's 32 slots would reach the engine and
    // the stream callback with every frame.
    if (!deviceId || !*deviceId || streamId < -1 || streamId > 31)
        return -3;
    const std::string id(deviceId);
    const int32_t type = getDeviceType(id);
    if (type == 2)
        return -1;
    if (type == 1)
        return 0; // an external capturer pushes its own frames
    // Held through Open and Start, so that two callers cannot both find no sink and open the same
    // camera twice.
    Zq::RMutexLocker lock(m_lock);
    auto it = m_sinks.find(id);
    if (it == m_sinks.end()) {
        if (!m_captureManager)
            return -1;
        galmerinmodule::GalmerinCapability capability;
        // Only the first opener's profile sets the size. If a preview opens the camera with
        // profile 6 (640x360), a stream that joins later with profile 9 still gets 640x360.
        profileTypeToSize(profile, capability.width, capability.height);
        capability.frameRate = 30.0f;
        auto sink = std::make_unique<MyVideoCaptureSink>(streamId, m_engineSdk);
        if (m_captureManager->Open(id, capability, sink.get()) != 0)
            return -1;
        if (m_captureManager->Start(id) != 0) {
            // Closed before the sink goes, so the library no longer holds it.
            m_captureManager->CloseGalmerin(id);
            return -1;
        }
        it = m_sinks.emplace(id, std::move(sink)).first;
    }
    MyVideoCaptureSink &sink = *it->second;
    if (streamId == -1) {
        if (sink.isPreviewOn())
            return -1;
        if (m_pausedDevices.count(id) && m_captureManager) {
            // Muted while only the stream was open: the camera runs again for the preview and
            // the mute carries on as the stream's own.
            if (m_captureManager->Resume(id) != 0)
                return -1;
            m_pausedDevices.erase(id);
            sink.setStreamMuted(true);
        }
        sink.setPreview(render, true);
        return 0;
    }
    // A camera feeds one engine stream at a time; a second one is refused until closeDevice has
    // unbound the first.
    if (sink.isStreamBound())
        return -1;
    sink.setStream(render, true);
    sink.setSourceId(streamId);
    sink.setStreamMuted(false);
    return 0;
}

int32_t ZQVideoDeviceMgrImp::closeDevice(const char *deviceId, int32_t streamId)
{
    if (!deviceId || !*deviceId)
        return -3;
    const std::string id(deviceId);
    Zq::RMutexLocker lock(m_lock);
    auto it = m_sinks.find(id);
    if (it == m_sinks.end())
        return -1;
    std::printf("%s\n", id.c_str());
    MyVideoCaptureSink &sink = *it->second;
    if (streamId == -1) {
        sink.setPreview(nullptr, false);
    } else {
        sink.setStream(nullptr, false);
        // With -1 here, serialPtzControl no longer takes a stream id from this sink and falls back
        // to stream 0.
        sink.setSourceId(-1);
        sink.setStreamMuted(true);
    }
    // Either share alone keeps the camera running.
    if (!sink.isStreamBound() && !sink.isPreviewOn()) {
        // The sink is destroyed only after the library has closed the camera, because the library
        // holds its raw pointer until then. If closing fails, the entry stays in the map.
        if (m_captureManager && m_captureManager->CloseGalmerin(id) == 0) {
            sink.setEngineSdk(nullptr);
            m_sinks.erase(it);
            m_pausedDevices.erase(id);
        }
    }
    return 0;
}

// A mute takes one of two forms: with a preview on, the sink's stream flag; without one, a pause
// of the whole camera, noted in m_pausedDevices. Example: a stream alone is muted, so the camera
// pauses; a preview then opens, which resumes the camera and sets the flag; the unmute finds no
// pause and just clears the flag.
int32_t ZQVideoDeviceMgrImp::muteOrUnmute(const char *deviceId, bool mute)
{
    if (!deviceId || !*deviceId)
        return -3;
    const std::string id(deviceId);
    Zq::RMutexLocker lock(m_lock);
    auto it = m_sinks.find(id);
    if (it == m_sinks.end())
        return -1;
    if (mute && it->second->isPreviewOn()) {
        // The preview keeps running: only the engine's share pauses.
        it->second->setStreamMuted(true);
        return 0;
    }
    if (!m_captureManager)
        return -1;
    if (mute) {
        if (m_captureManager->Pause(id) != 0)
            return -1;
        // Noted only after the pause succeeded, since openDevice and the unmute resume whatever is
        // in this set.
        m_pausedDevices.insert(id);
        return 0;
    }
    // An unmute undoes either form of the mute, whichever the preview's opening or closing
    // left in place since.
    if (m_pausedDevices.count(id)) {
        if (m_captureManager->Resume(id) != 0)
            return -1;
        m_pausedDevices.erase(id);
    }
    it->second->setStreamMuted(false);
    return 0;
}

int32_t ZQVideoDeviceMgrImp::muteDevice(const char *deviceId)
{
    return muteOrUnmute(deviceId, true);
}

int32_t ZQVideoDeviceMgrImp::unmuteDevice(const char *deviceId)
{
    return muteOrUnmute(deviceId, false);
}

int32_t ZQVideoDeviceMgrImp::setDeviceParameter(const char *deviceId, int32_t parameter,
                                                const void *value, int32_t size)
{
    if (!deviceId || !value)
        return -9;
    Zq::RMutexLocker lock(m_lock);
    // Parameters live in the sink, so a device that is not open answers -9, as an unknown
    // parameter does.
    auto it = m_sinks.find(deviceId);
    if (it == m_sinks.end())
        return -9;
    if (parameter == 11) {
        // The 20-byte record; a caller that says it passes less is refused rather than
        // over-read.
        if (size > 0 && size < int32_t(sizeof(ZQLocalRenderOptions)))
            return -9;
        it->second->setLocalRenderOptions(value, sizeof(ZQLocalRenderOptions));
        return 0;
    }
    if (parameter == 26) {
        // Only the first byte of the value is read: 0 is off, anything else on.
        it->second->setSendMirror(*static_cast<const uint8_t *>(value) != 0);
        return 0;
    }
    return -9;
}

int32_t ZQVideoDeviceMgrImp::serialPtzControl(const std::string &deviceId, int32_t protocolType,
                                              int32_t action)
{
    ZQEngine *e = m_engineSdk ? m_engineSdk->engine() : nullptr;
    ZQVideoCustomDeviceMgr *custom = e ? e->getCustomVideoDeviceMgr() : nullptr;
    if (!custom)
        return -1;
    // Stream 0 is the fallback for a device that is not open or has only a preview. A sink bound
    // to stream 5 makes the search below look for srcid 5.
    int32_t stream = 0;
    {
        // Scoped to the lookup, so the lock is not held during the engine calls that follow.
        Zq::RMutexLocker lock(m_lock);
        const auto sink = m_sinks.find(deviceId);
        if (sink != m_sinks.end() && sink->second->sourceId() >= 0)
            stream = sink->second->sourceId();
    }
    // The camera the engine holds for that stream (its frames are this
    // device's): the engine steers only cameras it has open.
    std::list<ZQCameraOpenParam> opens;
    custom->GetOpenVideoDevices(opens);
    for (const ZQCameraOpenParam &open : opens) {
        if (open.camera.srcid != stream)
            continue;
        ZQCameraPtzParam ptz;
        ptz.camera = open.camera;
        ptz.ptzType = action;
        ptz.protocolType = protocolType;
        return custom->UserCtrlCameraPTZ(ptz);
    }
    return -1;
}

ZQCameraController *ZQVideoDeviceMgrImp::getCameraController(const char *deviceId)
{
    // There is one controller for all devices, so a pointer from an earlier call steers the new
    // device from here on. A null id becomes an empty one.
    m_cameraController->setDeviceId(deviceId ? deviceId : "");
    return m_cameraController.get();
}

void ZQVideoDeviceMgrImp::getCurrentDeviceProfile(std::string deviceId,
                                                  ZQVideoDeviceProfile *profile)
{
    if (!profile || !m_engineSdk || !m_engineSdk->mediaStatsObserver())
        return;
    *profile = ZQVideoDeviceProfile();
    // Set before the camera is looked up: it says the record was reset, not that a camera is
    // running. For a device that is not open, width and height stay 0.
    profile->filled = 1;
    Zq::RMutexLocker lock(m_lock);
    if (!m_sinks.count(deviceId) || !m_captureManager)
        return;
    galmerinmodule::GalmerinCurrentCapability current;
    if (m_captureManager->GetCurrentCapability(deviceId, current) == 0) {
        profile->width = current.width;
        profile->height = current.height;
        // The fraction is cut off, so 29.97 is reported as 29.
        profile->frameRate = static_cast<int32_t>(current.frameRate);
        static const char *const kFormats[] = {"I420", "YUY2", "NV12", "MJPG", "RGB24"};
        // A format code outside 0 to 4 leaves the text empty. The longest name, RGB24, fits the 8
        // bytes with its NUL.
        if (current.format >= 0 && current.format < 5)
            std::strncpy(profile->format, kFormats[current.format], sizeof(profile->format) - 1);
    }
}

RudvaneExternalVideoCapturer *ZQVideoDeviceMgrImp::createExternalVideoCapturer()
{
    // The caller owns the capturer. Deleting it takes its entry off the list again through
    // removeExternalDevice.
    auto *capturer = new ZQExternalVideoCapturerImp(m_engineSdk);
    ZQVideoDevInfo info;
    capturer->getDeviceInfo(&info);
    Zq::RMutexLocker lock(m_lock);
    // From here on getDeviceType answers 1 for this id, and openDevice accepts it without opening
    // a camera.
    m_externalDevices.push_back(info);
    return capturer;
}

bool ZQVideoDeviceMgrImp::removeExternalDevice(const std::string &deviceId)
{
    Zq::RMutexLocker lock(m_lock);
    for (auto it = m_externalDevices.begin(); it != m_externalDevices.end(); ++it)
        if (deviceId == it->id) {
            m_externalDevices.erase(it);
            return true;
        }
    // Reached when the id was already removed, for example by an explicit removal before the
    // capturer's destructor tries again.
    return false;
}

// Compares a fresh enumeration with the cached list and acts on the difference. Mode 0 handles
// added devices, 1 removed ones and 2 both; the default stream is created or destroyed in any
// mode.
void ZQVideoDeviceMgrImp::refreshDeviceList(int32_t mode)
{
    std::vector<ZQVideoDevInfo> now = enumerate(m_captureManager);
    std::vector<ZQVideoDevInfo> added, removed;
    bool first = false, last = false;
    ZQCallback *callback = nullptr;
    {
        Zq::RMutexLocker lock(m_lock);
        // Both flags need the old list, so they are worked out before it is replaced. Example:
        // cached A and B, now B and C, gives C added, A removed and both flags false.
        first = !now.empty() && m_cachedDevices.empty();
        last = now.empty() && !m_cachedDevices.empty();
        // Every change since the last round, not only the first of each kind.
        for (const ZQVideoDevInfo &d : now)
            if (!listed(m_cachedDevices, d))
                added.push_back(d);
        for (const ZQVideoDevInfo &d : m_cachedDevices)
            if (!listed(now, d))
                removed.push_back(d);
        // Replaced whatever the mode, so a change shows up in one round only.
        m_cachedDevices = now;
        callback = m_deviceCallback;
    }
    // The lock is released by now, so the callback and the stream managers are not called with it
    // held.
    ZQEngine *e = m_engineSdk ? m_engineSdk->engine() : nullptr;
    ZQVideoStreamMgr *engineStreams = e ? e->getVideoStreamManager() : nullptr;
    // Done before the added devices are reported, so the call for the default stream precedes the
    // listener's first report.
    if (first && engineStreams)
        engineStreams->createDefaultVideoStream();
    if (callback && (mode == 0 || mode == 2))
        for (const ZQVideoDevInfo &d : added)
            callback->onVideoDeviceStateChanged(d, kZQVideoDeviceCamera, kZQVideoDeviceAdded);
    if (mode == 1 || mode == 2) {
        ZQVideoStreamMgrImp *streams = m_engineSdk ? m_engineSdk->videoStreamMgr() : nullptr;
        for (const ZQVideoDevInfo &d : removed) {
            // The stream the pulled camera fed stops and lets the camera go, whether or not
            // anyone listens for the report.
            const int32_t stream = streams ? streams->findStreamByDevice(d.id) : -1;
            if (stream >= 0) {
                // Stopped while the device is still bound; the empty id then clears the binding.
                streams->stopVideo(stream);
                streams->setCurrentDevice(stream, "");
            }
            if (callback)
                callback->onVideoDeviceStateChanged(d, kZQVideoDeviceCamera, kZQVideoDeviceRemoved);
        }
    }
    // Comes last, after the loop above has stopped the stream of a removed camera.
    if (last && engineStreams)
        engineStreams->destroyDefaultVideoStream();
}

} // namespace VimoroRtc
