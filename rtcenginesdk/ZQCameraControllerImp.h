#pragma once

#include "gostrev_export.h"
#include "platform/corelib/RMutex.h"
#include "rtcenginesdk/ZQCameraController.h"

#include <map>
#include <string>
#include <vector>

namespace galmerinmodule {
class IGalmerinManager;
}

namespace VimoroRtc {

// Whoever holds the capture manager the controller sends its commands through (the SDK
// video-device manager).
class ZQCaptureManagerOwner
{
public:
    virtual galmerinmodule::IGalmerinManager *getVideoCaputerMgr() = 0;
    // One action of the engine's serial camera control (its PTZ action
    // code: 1 and 4 stop, 2 and 3 tilt, 5 and 6 pan, 25 to 27 zoom) for the
    // camera, on the port and with the protocol of the code; the engine's
    // answer, -1 without an engine.
    virtual int32_t serialPtzControl(const std::string &deviceId, int32_t protocolType,
                                     int32_t action)
    {
        (void)deviceId;
        (void)protocolType;
        (void)action;
        return -1;
    }

protected:
    virtual ~ZQCaptureManagerOwner() = default;
};

// Turns PTZ requests into the capture library's commands for the device it was last aimed
// at, or, for a device given a serial control protocol, into the engine's serial camera
// control. The same object is handed out for every device; the device id and the protocols
// are guarded because getCameraController re-aims it on one thread while another may be
// steering.
class GOSTREV_EXPORT ZQCameraControllerImp : public ZQCameraController
{
public:
    explicit ZQCameraControllerImp(ZQCaptureManagerOwner *manager);

    bool querySupportA() override { return false; }
    int32_t controlA(int32_t, int32_t) override { return -9; }
    bool querySupportB() override { return false; }
    int32_t controlB(int32_t, int32_t) override { return -9; }
    bool isPtzSupported() override;
    int32_t ptzControl(int32_t command) override;
    int32_t setControlProtocol(int32_t protocolType) override ZQ_EXCLUDES(m_lock);

    void setDeviceId(const std::string &id) ZQ_EXCLUDES(m_lock);
    std::string deviceId() const ZQ_EXCLUDES(m_lock);
    // The direction that goes with a command: +1 for 2, 5 and 9, -1 for 3, 6 and 10, else 0.
    static int32_t directionOf(int32_t command);
    // Whether a protocol code names a serial line (3 to 14).
    static bool isSerialProtocol(int32_t protocolType);
    // The serial control's actions of a command, in order: 1 to 6 as they
    // are (stops, tilt, pan), 10 zoom in (27), 9 zoom out (26) and 8, the stop
    // of a movement not known, as both stops (1 and 25); none for another.
    static std::vector<int32_t> serialActionsOf(int32_t command);
    // The protocol given the device, 0 without one.
    int32_t controlProtocol(const std::string &deviceId) const ZQ_EXCLUDES(m_lock);

private:
    ZQCaptureManagerOwner *const m_manager;
    mutable Zq::RMutex m_lock;
    std::string m_deviceId ZQ_GUARDED_BY(m_lock);
    std::map<std::string, int32_t> m_protocols ZQ_GUARDED_BY(m_lock);
};

} // namespace VimoroRtc
