#pragma once

#include "engine/devices/video/ZQVideoCustomDeviceMgr.h"
#include "ferolin_export.h"
#include "platform/corelib/RMutex.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

struct EmvCameraDevice;

namespace VimoroRtc {

class ShareWorkCenter;

// The custom video-device manager: lists the media SDK's capture devices,
// opens and closes them with their settings, keeps the list of the devices
// it opened, registers network cameras, and passes plugged and removed
// cameras to its callback. Every operation that reads or changes the open
// devices or calls the media SDK runs under one lock; argument checks come
// before it.
class FEROLIN_EXPORT ZQVideoCustomDeviceMgrImp : public ZQVideoCustomDeviceMgr
{
public:
    // The work centre must hold an initialised media bridge: the
    // constructor lists the devices to find a capture card.
    explicit ZQVideoCustomDeviceMgrImp(ShareWorkCenter *workCentre);
    ~ZQVideoCustomDeviceMgrImp() override;
    ZQVideoCustomDeviceMgrImp(const ZQVideoCustomDeviceMgrImp &) = delete;
    ZQVideoCustomDeviceMgrImp &operator=(const ZQVideoCustomDeviceMgrImp &) = delete;

    void setCallBack(ZQCallBack *callback) override;
    int32_t GetCameraDevices(std::list<ZQCameraDevice> &devices) override;
    int32_t OpenVideoDevice(const ZQCameraOpenParam &open) override;
    int32_t OpenVideoDeviceWithSrcid(const ZQCameraOpenParam &open, int32_t wantSrcid) override;
    int32_t CloseVideoDevice(const ZQCameraOpenParam &close) override;
    int32_t CloseVideoDevices(const std::list<ZQCameraOpenParam> &closes) override;
    int32_t ChangeVideoDeviceStatus(const std::list<ZQCameraOpenParam> &cameras) override;
    int32_t GetOpenVideoDevices(std::list<ZQCameraOpenParam> &opens) override;
    int32_t RegisterNetCamera(const ZQCameraDevice &camera) override;
    int32_t UnRegisterNetCamera(const ZQCameraDevice &camera) override;
    int32_t UserCtrlCameraPTZ(const ZQCameraPtzParam &ptz) override;
    int32_t UserCtrlCameraVideoAttribute(const ZQCameraVideoAttribute &attribute) override;
    int32_t ChangeVideoDeviceSignalSource(const ZQCameraDevice &camera) override;
    int32_t EditVideoDeviceSignalSource(const ZQCameraDevice &camera) override;

    // For the media event handler (media SDK thread): the registered
    // callback, and a device index that changed for the named device.
    ZQCallBack *getCallBack() const { return callBack.load(); }
    int32_t VideoDeviceIndexChange(const std::string &deviceName, int32_t deviceIndex);
    // The media SDK's camera plug event: 1 plugged, 3 removed, 11 a vhd
    // camera connected, 12 lost; other codes do nothing.
    void OnMediaCameraPlug(int event, const EmvCameraDevice *camera);
    // The close-port job's work on the worker thread.
    int32_t CloseTTyCom();

    // Test seams: the millisecond clock of the open pacing and how it
    // sleeps.
    void SetClock(std::function<int64_t()> clock, std::function<void(int)> sleeper);

private:
    int32_t openDevice(const ZQCameraOpenParam &open, bool withSrcid, int32_t wantSrcid,
                       const char *fn);
    void paceLocked() ZQ_REQUIRES(lock);
    bool isOpenLocked(const std::string &name, const std::string &uniqueId) const ZQ_REQUIRES(lock);
    void removeOpenLocked(const std::string &name, const std::string &uniqueId) ZQ_REQUIRES(lock);

    ShareWorkCenter *const workCentre;
    mutable Zq::RMutex lock;
    std::list<ZQCameraOpenParam> openDevices ZQ_GUARDED_BY(lock);
    std::string serialPortName ZQ_GUARDED_BY(lock);
    std::string captureCardName; // set by the constructor, then read only
    bool hasCaptureCard = false; // set by the constructor, then read only
    int64_t lastOpenCloseTime ZQ_GUARDED_BY(lock) = 0;
    bool portRecheck ZQ_GUARDED_BY(lock) = true;
    std::atomic<ZQCallBack *> callBack{nullptr};
    std::function<int64_t()> clock_;
    std::function<void(int)> sleeper_;
};

} // namespace VimoroRtc
