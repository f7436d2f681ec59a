#pragma once

#include "gostrev_export.h"
#include "platform/corelib/RMutex.h"
#include "rtcenginesdk/ZQCameraControllerImp.h"
#include "rtcenginesdk/ZQVideoDeviceManager.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace galmerinmodule {
class IGalmerinManager;
}

namespace VimoroRtc {

class ZentrolImp;
class MyVideoCaptureSink;
class MyVideoCaptureObserver;

// The SDK's local cameras over the video-capture library: lists them, reports them plugged
// and pulled (refreshDeviceList, on the SDK object's device-check thread), opens a camera for
// a preview, a stream or both with one sink, and hands out the camera controller.
//
// The device tables are guarded by the manager's lock. The lock is held while the capture
// library is called (a close waits for the camera's capture thread, which never takes it) but
// never while the SDK user's callback or the stream manager is called.
class GOSTREV_EXPORT ZQVideoDeviceMgrImp : public ZQVideoDeviceManager, public ZQCaptureManagerOwner
{
public:
    ZQVideoDeviceMgrImp(ZentrolImp *engineSdk, const std::string &logDir);
    // Closes the capture library first, so that no sink is called while it goes.
    ~ZQVideoDeviceMgrImp() override;

    int32_t setCallback(ZQCallback *callback) override ZQ_EXCLUDES(m_lock);
    int32_t getDevList(std::list<ZQVideoDevInfo> &devices) override;
    int32_t setCurrentDevice(const char *deviceId) override ZQ_EXCLUDES(m_lock);
    int32_t getCurrentDevice(char deviceId[128]) override ZQ_EXCLUDES(m_lock);
    int32_t startPreview(const char *deviceId, ZQVideoRenderCallback *render,
                         ZQVideoProfileType profile) override;
    int32_t stopPreview(const char *deviceId) override;
    RudvaneExternalVideoCapturer *createExternalVideoCapturer() override ZQ_EXCLUDES(m_lock);
    int32_t setDeviceParameter(const char *deviceId, int32_t parameter, const void *value,
                               int32_t size) override ZQ_EXCLUDES(m_lock);
    int32_t unsupported(int32_t, int32_t, int32_t, int32_t) override { return -9; }
    ZQCameraController *getCameraController(const char *deviceId) override;
    void getCurrentDeviceProfile(std::string deviceId, ZQVideoDeviceProfile *profile) override
        ZQ_EXCLUDES(m_lock);
    bool hasDevices() override ZQ_EXCLUDES(m_lock);
    int32_t getDeviceType(std::string deviceId) override ZQ_EXCLUDES(m_lock);
    int32_t openDevice(const char *deviceId, ZQVideoRenderCallback *render,
                       ZQVideoProfileType profile, int32_t streamId) override ZQ_EXCLUDES(m_lock);
    int32_t muteDevice(const char *deviceId) override;
    int32_t unmuteDevice(const char *deviceId) override;
    int32_t closeDevice(const char *deviceId, int32_t streamId) override ZQ_EXCLUDES(m_lock);
    void refreshDeviceList(int32_t mode) override ZQ_EXCLUDES(m_lock);
    bool removeExternalDevice(const std::string &deviceId) override ZQ_EXCLUDES(m_lock);

    galmerinmodule::IGalmerinManager *getVideoCaputerMgr() override { return m_captureManager; }
    // Through the engine's camera control, for the engine's camera of the
    // stream the device feeds (the default camera's, stream 0, while it
    // feeds none).
    int32_t serialPtzControl(const std::string &deviceId, int32_t protocolType,
                             int32_t action) override ZQ_EXCLUDES(m_lock);
    // The capture size of a profile (160 x 90 for a profile outside the table).
    static void profileTypeToSize(int32_t profile, int32_t &width, int32_t &height);

private:
    int32_t muteOrUnmute(const char *deviceId, bool mute) ZQ_EXCLUDES(m_lock);

    ZentrolImp *const m_engineSdk;
    std::unique_ptr<MyVideoCaptureObserver> m_observer;
    galmerinmodule::IGalmerinManager *m_captureManager = nullptr; // owned; set once
    std::unique_ptr<ZQCameraControllerImp> m_cameraController;
    Zq::RMutex m_lock;
    std::string m_currentDevice ZQ_GUARDED_BY(m_lock);
    std::map<std::string, std::unique_ptr<MyVideoCaptureSink>> m_sinks ZQ_GUARDED_BY(m_lock);
    std::vector<ZQVideoDevInfo> m_cachedDevices ZQ_GUARDED_BY(m_lock);
    std::vector<ZQVideoDevInfo> m_externalDevices ZQ_GUARDED_BY(m_lock);
    // Cameras the library was asked to pause (a mute while no preview was open).
    std::set<std::string> m_pausedDevices ZQ_GUARDED_BY(m_lock);
    ZQCallback *m_deviceCallback ZQ_GUARDED_BY(m_lock) = nullptr;
};

} // namespace VimoroRtc
