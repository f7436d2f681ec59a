#include "rtcenginesdk/ZQVideoDeviceMgrKylinImp.h"

#include "rtcengine/managers/ZQEngine.h"
#include "rtcengine/managers/ZQVideoStreamMgr.h"
#include "rtcenginesdk/MyVideoCaptureSink.h"
#include "rtcenginesdk/ZQExternalVideoCapturerImp.h"
#include "rtcenginesdk/ZQVideoStreamMgrImp.h"
#include "rtcenginesdk/ZentrolImp.h"

#include <cstring>

namespace VimoroRtc {

namespace {

ZQVideoDevInfo infoOf(const ZQCameraDevice &d)
{
    ZQVideoDevInfo info;
    std::strncpy(info.id, d.uniqueId.c_str(), sizeof info.id - 1);
    std::strncpy(info.name, d.name.c_str(), sizeof info.name - 1);
    return info;
}

ZQVideoStreamMgr *engineStreams(ZentrolImp *sdk)
{
    ZQEngine *e = sdk ? sdk->engine() : nullptr;
    return e ? e->getVideoStreamManager() : nullptr;
}

} // namespace

int32_t ZQVideoDeviceMgrKylinImp::engineProfileValue(int32_t profile)
{
    return profile >= 0 && profile <= 14 ? (profile + 1) % 15 : 1;
}

ZQVideoDeviceMgrKylinImp::ZQVideoDeviceMgrKylinImp(ZentrolImp *engineSdk,
                                                   ZQVideoCustomDeviceMgr *custom)
    : m_engineSdk(engineSdk)
    , m_customOverride(custom)
{
    std::list<ZQVideoDevInfo> ignored;
    getDevList(ignored);
    m_observer = std::make_unique<ZQVideoDevObServer>(engineSdk, this);
    if (ZQVideoCustomDeviceMgr *c = this->custom()) {
        c->setCallBack(m_observer.get());
        m_registeredWith = c;
    }
}

ZQVideoDeviceMgrKylinImp::~ZQVideoDeviceMgrKylinImp()
{
    // The engine must not report to an observer that is gone.
    if (m_registeredWith)
        m_registeredWith->setCallBack(nullptr);
}

ZQVideoCustomDeviceMgr *ZQVideoDeviceMgrKylinImp::custom() const
{
    if (m_customOverride)
        return m_customOverride;
    ZQEngine *e = m_engineSdk ? m_engineSdk->engine() : nullptr;
    return e ? e->getCustomVideoDeviceMgr() : nullptr;
}

int32_t ZQVideoDeviceMgrKylinImp::setCallback(ZQCallback *callback)
{
    Zq::RMutexLocker lock(m_lock);
    m_deviceCallback = callback;
    return 0;
}

int32_t ZQVideoDeviceMgrKylinImp::getDevList(std::list<ZQVideoDevInfo> &out)
{
    ZQVideoCustomDeviceMgr *c = custom();
    if (!c)
        return 0;
    std::list<ZQCameraDevice> devices;
    const int32_t result = c->GetCameraDevices(devices);
    Zq::RMutexLocker lock(m_lock);
    m_devices.clear();
    if (result != 0)
        return result;
    m_devices = devices;
    for (const ZQCameraDevice &d : m_devices)
        out.push_back(infoOf(d));
    return 0;
}

int32_t ZQVideoDeviceMgrKylinImp::setCurrentDevice(const char *deviceId)
{
    ZQVideoStreamMgrImp *streams = m_engineSdk ? m_engineSdk->videoStreamMgr() : nullptr;
    if (!streams)
        return -1;
    const int32_t result = streams->setCurrentDevice(0, deviceId);
    if (result == 0) {
        Zq::RMutexLocker lock(m_lock);
        m_currentDevice = deviceId ? deviceId : "";
    }
    return result;
}

int32_t ZQVideoDeviceMgrKylinImp::getCurrentDevice(char deviceId[128])
{
    Zq::RMutexLocker lock(m_lock);
    if (!deviceId || m_currentDevice.empty())
        return 0;
    std::memset(deviceId, 0, 128);
    std::strncpy(deviceId, m_currentDevice.c_str(), 127);
    return 0;
}

int32_t ZQVideoDeviceMgrKylinImp::startPreview(const char *deviceId, ZQVideoRenderCallback *render,
                                               ZQVideoProfileType profile)
{
    return openDevice(deviceId, render, profile, -1);
}

int32_t ZQVideoDeviceMgrKylinImp::stopPreview(const char *deviceId)
{
    return closeDevice(deviceId, -1);
}

RudvaneExternalVideoCapturer *ZQVideoDeviceMgrKylinImp::createExternalVideoCapturer()
{
    auto *capturer = new ZQExternalVideoCapturerImp(m_engineSdk);
    ZQVideoDevInfo info;
    capturer->getDeviceInfo(&info);
    Zq::RMutexLocker lock(m_lock);
    m_externalDevices.push_back(info);
    return capturer;
}

bool ZQVideoDeviceMgrKylinImp::removeExternalDevice(const std::string &deviceId)
{
    Zq::RMutexLocker lock(m_lock);
    for (auto it = m_externalDevices.begin(); it != m_externalDevices.end(); ++it)
        if (deviceId == it->id) {
            m_externalDevices.erase(it);
            return true;
        }
    return false;
}

bool ZQVideoDeviceMgrKylinImp::hasDevices()
{
    Zq::RMutexLocker lock(m_lock);
    return !m_devices.empty();
}

int32_t ZQVideoDeviceMgrKylinImp::getDeviceType(std::string deviceId)
{
    std::list<ZQVideoDevInfo> list;
    getDevList(list);
    for (const ZQVideoDevInfo &d : list)
        if (deviceId == d.id)
            return 0;
    Zq::RMutexLocker lock(m_lock);
    for (const ZQVideoDevInfo &d : m_externalDevices)
        if (deviceId == d.id)
            return 1;
    return 2;
}

bool ZQVideoDeviceMgrKylinImp::isOpened(const std::string &deviceId)
{
    Zq::RMutexLocker lock(m_lock);
    for (const OpenedCameraDevice &o : m_openedDevices)
        if (o.param.camera.uniqueId == deviceId)
            return true;
    return false;
}

void ZQVideoDeviceMgrKylinImp::getCurrentDeviceProfile(std::string, ZQVideoDeviceProfile *profile)
{
    if (!profile || !m_engineSdk || !m_engineSdk->mediaStatsObserver())
        return;
    *profile = ZQVideoDeviceProfile();
    profile->filled = 1;
}

int32_t ZQVideoDeviceMgrKylinImp::openDevice(const char *deviceId, ZQVideoRenderCallback *,
                                             ZQVideoProfileType profile, int32_t streamId)
{
    // -1 is the preview; a stream id outside the engine's 32 slots would reach the engine and
    // the stream callback with every frame.
    if (!deviceId || !*deviceId || streamId < -1 || streamId > 31)
        return -3;
    ZQVideoCustomDeviceMgr *c = custom();
    if (!c)
        return -1;
    const std::string id(deviceId);
    ZQCameraOpenParam open;
    open.camera.srcid = 0;
    open.camera.type = kZQCameraLocal;
    open.camera.uniqueId = id;
    const int32_t type = getDeviceType(id);
    if (type == 2)
        return -1;
    int32_t result = 0;
    if (!isOpened(id)) {
        if (type == 1) {
            open.camera.hw_uniqueid = id;
            open.camera.type = kZQCameraLocal;
        } else {
            Zq::RMutexLocker lock(m_lock);
            for (const ZQCameraDevice &d : m_devices)
                if (d.uniqueId == id)
                    open.camera = d;
            open.expectCaptureFps = 30;
            open.isPreview = true;
            open.expectCaptureResolution = engineProfileValue(profile);
        }
        const int32_t srcid = streamId == -1 ? 0 : streamId;
        open.camera.srcid = srcid;
        result = c->OpenVideoDeviceWithSrcid(open, srcid);
        if (result == 0) {
            Zq::RMutexLocker lock(m_lock);
            OpenedCameraDevice opened;
            opened.param = open;
            m_openedDevices.push_back(opened);
        }
    }
    if (result == 0) {
        Zq::RMutexLocker lock(m_lock);
        for (OpenedCameraDevice &o : m_openedDevices)
            if (o.param.camera.uniqueId == id) {
                (streamId == -1 ? o.previewOpen : o.streamOpen) = true;
                break;
            }
    }
    return result;
}

int32_t ZQVideoDeviceMgrKylinImp::closeDevice(const char *deviceId, int32_t streamId)
{
    if (!deviceId || !*deviceId)
        return -3;
    ZQVideoCustomDeviceMgr *c = custom();
    if (!c)
        return -1;
    const std::string id(deviceId);
    ZQCameraOpenParam param;
    {
        Zq::RMutexLocker lock(m_lock);
        auto it = m_openedDevices.begin();
        while (it != m_openedDevices.end() && it->param.camera.uniqueId != id)
            ++it;
        if (it == m_openedDevices.end())
            return -1;
        (streamId == -1 ? it->previewOpen : it->streamOpen) = false;
        if (it->previewOpen || it->streamOpen)
            return -1; // the other use keeps the device open
        param = it->param;
        m_openedDevices.erase(it);
    }
    return c->CloseVideoDevice(param);
}

int32_t ZQVideoDeviceMgrKylinImp::muteDevice(const char *deviceId)
{
    return !deviceId || !*deviceId ? -3 : -1;
}

int32_t ZQVideoDeviceMgrKylinImp::unmuteDevice(const char *deviceId)
{
    return !deviceId || !*deviceId ? -3 : -1;
}

int32_t ZQVideoDeviceMgrKylinImp::setDeviceParameter(const char *deviceId, int32_t parameter,
                                                     const void *value, int32_t size)
{
    ZQVideoCustomDeviceMgr *c = custom();
    if (!c || !deviceId || !value)
        return -9;
    ZQCameraOpenParam param;
    {
        Zq::RMutexLocker lock(m_lock);
        bool found = false;
        for (const OpenedCameraDevice &o : m_openedDevices)
            if (o.param.camera.uniqueId == deviceId) {
                param = o.param;
                found = true;
            }
        if (!found)
            return -9;
    }
    if (parameter == 11) {
        if (size > 0 && size < int32_t(sizeof(ZQLocalRenderOptions)))
            return -9;
        ZQLocalRenderOptions options;
        std::memcpy(&options, value, sizeof options);
        param.ismirror = options.localMirror != 0;
    } else if (parameter == 26) {
        param.isRemoteMirror = *static_cast<const uint8_t *>(value) != 0;
    }
    const int32_t result = c->ChangeVideoDeviceStatus({param});
    if (result == 0) {
        Zq::RMutexLocker lock(m_lock);
        for (OpenedCameraDevice &o : m_openedDevices)
            if (o.param.camera.uniqueId == deviceId) {
                o.param.ismirror = param.ismirror;
                o.param.isRemoteMirror = param.isRemoteMirror;
            }
    }
    return result;
}

void ZQVideoDeviceMgrKylinImp::cameraAdded(const ZQCameraDevice &device)
{
    if (!hasDevices())
        if (ZQVideoStreamMgr *streams = engineStreams(m_engineSdk))
            streams->createDefaultVideoStream();
    ZQCallback *callback = nullptr;
    {
        Zq::RMutexLocker lock(m_lock);
        bool known = false;
        for (const ZQCameraDevice &d : m_devices)
            known = known || d.uniqueId == device.uniqueId;
        if (!known)
            m_devices.push_back(device);
        callback = m_deviceCallback;
    }
    if (callback)
        callback->onVideoDeviceStateChanged(infoOf(device), kZQVideoDeviceCamera,
                                            kZQVideoDeviceAdded);
}

void ZQVideoDeviceMgrKylinImp::cameraRemoved(const ZQCameraDevice &device)
{
    if (ZQVideoStreamMgrImp *streams = m_engineSdk ? m_engineSdk->videoStreamMgr() : nullptr) {
        // The stream the pulled camera fed (not always stream 0) stops and lets it go.
        const int32_t stream = streams->findStreamByDevice(device.uniqueId);
        if (stream >= 0) {
            streams->stopVideo(stream);
            streams->setCurrentDevice(stream, "");
        }
    }
    ZQCallback *callback = nullptr;
    {
        Zq::RMutexLocker lock(m_lock);
        m_devices.remove_if([&](const ZQCameraDevice &d) { return d.uniqueId == device.uniqueId; });
        m_openedDevices.remove_if([&](const OpenedCameraDevice &o) {
            return o.param.camera.uniqueId == device.uniqueId;
        });
        callback = m_deviceCallback;
    }
    if (callback)
        callback->onVideoDeviceStateChanged(infoOf(device), kZQVideoDeviceCamera,
                                            kZQVideoDeviceRemoved);
    if (!hasDevices())
        if (ZQVideoStreamMgr *streams = engineStreams(m_engineSdk))
            streams->destroyDefaultVideoStream();
}

void ZQVideoDevObServer::OnCameraChange(int32_t changeType, ZQCameraDevice &device)
{
    if (!m_engineSdk || !m_manager)
        return;
    if (changeType == ZQ_CAMERA_DEVICE_CHANGE_ADD)
        m_manager->cameraAdded(device);
    else if (changeType == ZQ_CAMERA_DEVICE_CHANGE_REMOVE)
        m_manager->cameraRemoved(device);
}

} // namespace VimoroRtc
