#pragma once

#include "gostrev_export.h"
#include "platform/corelib/RMutex.h"
#include "rtcengine/devices/video/ZQVideoCustomDeviceMgr.h"
#include "rtcenginesdk/ZQVideoDeviceManager.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace VimoroRtc {

class ZentrolImp;
class ZQVideoDeviceMgrKylinImp;

// Told by the engine's custom device manager, on the engine's thread, when a camera is
// plugged in or pulled out.
class GOSTREV_EXPORT ZQVideoDevObServer : public ZQVideoCustomDeviceMgr::ZQCallBack
{
public:
    explicit ZQVideoDevObServer(ZentrolImp *engineSdk, ZQVideoDeviceMgrKylinImp *manager)
        : m_engineSdk(engineSdk)
        , m_manager(manager)
    {}
    void OnCameraChange(int32_t changeType, ZQCameraDevice &device) override;

private:
    ZentrolImp *const m_engineSdk;
    ZQVideoDeviceMgrKylinImp *const m_manager;
};

// The video-device manager for an engine that captures the cameras itself: the same interface,
// over the engine's custom video-device manager. The device lists are guarded by the
// manager's lock, which is not held while the engine, the stream manager or the SDK user's
// callback is called.
class GOSTREV_EXPORT ZQVideoDeviceMgrKylinImp : public ZQVideoDeviceManager
{
public:
    struct OpenedCameraDevice
    {
        ZQCameraOpenParam param;
        bool previewOpen = false;
        bool streamOpen = false;
    };

    // `custom`: the engine's custom manager to use instead of the engine's own (tests).
    explicit ZQVideoDeviceMgrKylinImp(ZentrolImp *engineSdk,
                                      ZQVideoCustomDeviceMgr *custom = nullptr);
    // Unregisters the observer from the engine's manager before destroying it.
    ~ZQVideoDeviceMgrKylinImp() override;

    int32_t setCallback(ZQCallback *callback) override ZQ_EXCLUDES(m_lock);
    int32_t getDevList(std::list<ZQVideoDevInfo> &devices) override ZQ_EXCLUDES(m_lock);
    int32_t setCurrentDevice(const char *deviceId) override ZQ_EXCLUDES(m_lock);
    int32_t getCurrentDevice(char deviceId[128]) override ZQ_EXCLUDES(m_lock);
    int32_t startPreview(const char *deviceId, ZQVideoRenderCallback *render,
                         ZQVideoProfileType profile) override;
    int32_t stopPreview(const char *deviceId) override;
    RudvaneExternalVideoCapturer *createExternalVideoCapturer() override ZQ_EXCLUDES(m_lock);
    int32_t setDeviceParameter(const char *deviceId, int32_t parameter, const void *value,
                               int32_t size) override ZQ_EXCLUDES(m_lock);
    int32_t unsupported(int32_t, int32_t, int32_t, int32_t) override { return -9; }
    ZQCameraController *getCameraController(const char *) override { return nullptr; }
    void getCurrentDeviceProfile(std::string deviceId, ZQVideoDeviceProfile *profile) override;
    bool hasDevices() override ZQ_EXCLUDES(m_lock);
    int32_t getDeviceType(std::string deviceId) override ZQ_EXCLUDES(m_lock);
    int32_t openDevice(const char *deviceId, ZQVideoRenderCallback *render,
                       ZQVideoProfileType profile, int32_t streamId) override ZQ_EXCLUDES(m_lock);
    int32_t muteDevice(const char *deviceId) override;
    int32_t unmuteDevice(const char *deviceId) override;
    int32_t closeDevice(const char *deviceId, int32_t streamId) override ZQ_EXCLUDES(m_lock);
    void refreshDeviceList(int32_t) override {}
    bool removeExternalDevice(const std::string &deviceId) override ZQ_EXCLUDES(m_lock);

    // The engine's profile number of an SDK profile: (t + 1) mod 15, 1 outside 0 to 14.
    static int32_t engineProfileValue(int32_t profile);
    // The change reports of the observer.
    void cameraAdded(const ZQCameraDevice &device) ZQ_EXCLUDES(m_lock);
    void cameraRemoved(const ZQCameraDevice &device) ZQ_EXCLUDES(m_lock);
    bool isOpened(const std::string &deviceId) ZQ_EXCLUDES(m_lock);

private:
    ZQVideoCustomDeviceMgr *custom() const;

    ZentrolImp *const m_engineSdk;
    ZQVideoCustomDeviceMgr *const m_customOverride;
    std::unique_ptr<ZQVideoDevObServer> m_observer;
    ZQVideoCustomDeviceMgr *m_registeredWith = nullptr;
    Zq::RMutex m_lock;
    std::string m_currentDevice ZQ_GUARDED_BY(m_lock);
    std::list<OpenedCameraDevice> m_openedDevices ZQ_GUARDED_BY(m_lock);
    std::list<ZQCameraDevice> m_devices ZQ_GUARDED_BY(m_lock);
    std::vector<ZQVideoDevInfo> m_externalDevices ZQ_GUARDED_BY(m_lock);
    ZQCallback *m_deviceCallback ZQ_GUARDED_BY(m_lock) = nullptr;
};

} // namespace VimoroRtc
