#pragma once

#include "ferolin_export.h"
#include "platform/corelib/RMutex.h"
#include "rtcengine/devices/card/CaptrueCard.h"
#include "rtcengine/devices/ptz/PTZCameraManager.h"
#include "rtcengine/devices/video/ZQVideoCustomDeviceMgr.h"
#include "rtcengine/workcentre/DevicePlugSeams.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

struct EmvCameraDevice;
struct EmvCameraOpen;

namespace VimoroRtc {

class ShareWorkCenter;

// The custom video-device manager: lists the media SDK's capture devices,
// opens and closes them with their settings, keeps the list of the devices
// it opened, registers network cameras, drives PTZ cameras, and passes
// plugged and removed cameras to its callback. Every operation that reads or
// changes the open devices, the serial port or the capture card, or calls
// the media SDK, runs under one lock; argument checks come before it. A
// failed operation changes nothing.
class FEROLIN_EXPORT ZQVideoCustomDeviceMgrImp : public ZQVideoCustomDeviceMgr,
                                                 public ZQCameraPlugSink
{
public:
    // The work centre must hold an initialised media bridge: the
    // constructor lists the devices to find a capture card. cardSettings
    // names the program folder that holds "sdk/card.ini" and the card tool.
    explicit ZQVideoCustomDeviceMgrImp(ShareWorkCenter *workCentre);
    ZQVideoCustomDeviceMgrImp(ShareWorkCenter *workCentre,
                              const CaptrueCard::Settings &cardSettings);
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
    // A camera the media SDK reports plugged in or out, through the work
    // centre's seam (the manager installs itself while it lives).
    void OnCameraPlugged(const ZQPluggedCamera &camera) override;
    // The close-port job's work on the worker thread.
    int32_t CloseTTyCom();

    bool hasCaptureCard() const { return captureCard != nullptr; }
    // The device index the capture card addresses; -1 without a card.
    int captureCardIndex() const;
    std::string getCaptureCardName() const { return captureCardName; }
    // Test seams: the millisecond clock of the open pacing and how it
    // sleeps; the serial devices behind the port names.
    void SetClock(std::function<int64_t()> clock, std::function<void(int)> sleeper);
    void SetPtzPorts(const PTZCameraManager::PortDevices &devices,
                     PTZCameraManager::PortLister lister);
    // The RTSP or vhd address as the log shows it: without user information.
    static std::string LoggedAddress(const std::string &address);

    // The serial commands; called by UserCtrlCameraPTZ under the lock.
    int32_t UserCom1Ctrl(const ZQCameraPtzParam &ptz) ZQ_REQUIRES(lock);
    int32_t UserCom2Ctrl(const ZQCameraPtzParam &ptz) ZQ_REQUIRES(lock);
    int32_t UserttyUSBCtrl(const ZQCameraPtzParam &ptz) ZQ_REQUIRES(lock);
    int32_t UserUVCCtrl(const ZQCameraPtzParam &ptz) ZQ_REQUIRES(lock);

private:
    int32_t openDevice(const ZQCameraOpenParam &open, bool withSrcid, int32_t wantSrcid,
                       const char *fn);
    int64_t paceLocked() ZQ_REQUIRES(lock);
    bool isOpenLocked(const std::string &name, const std::string &uniqueId) const ZQ_REQUIRES(lock);
    void removeOpenLocked(const std::string &name, const std::string &uniqueId) ZQ_REQUIRES(lock);
    void switchPortLocked(const char *wanted) ZQ_REQUIRES(lock);
    void closePortLocked() ZQ_REQUIRES(lock);
    int32_t serialCtrlLocked(const ZQCameraPtzParam &ptz, const char *port) ZQ_REQUIRES(lock);
    int64_t now() const ZQ_REQUIRES(lock);
    int sendActionLocked(const ZQCameraPtzParam &ptz, int protocol) ZQ_REQUIRES(lock);

    ShareWorkCenter *const workCentre;
    mutable Zq::RMutex lock;
    std::list<ZQCameraOpenParam> openDevices ZQ_GUARDED_BY(lock);
    PTZCameraManager ptzManager ZQ_GUARDED_BY(lock);
    // Set by the constructor; the card itself is used under the lock.
    std::unique_ptr<CaptrueCard> captureCard ZQ_PT_GUARDED_BY(lock);
    std::string serialPortName ZQ_GUARDED_BY(lock);
    // The device name that marks a capture card, from the card configuration;
    // read by the plug thread and the callers alike.
    const std::string captureCardName;
    int64_t lastOpenCloseTime ZQ_GUARDED_BY(lock) = 0;
    // The port opening at which the HDMI input's Pelco-D repetition was
    // last sent: it goes out once per opening of the port.
    uint64_t repeatedAtOpen ZQ_GUARDED_BY(lock) = 0;
    std::atomic<ZQCallBack *> callBack{nullptr};
    std::function<int64_t()> clock_ ZQ_GUARDED_BY(lock);
    std::function<void(int)> sleeper_ ZQ_GUARDED_BY(lock);
};

} // namespace VimoroRtc
