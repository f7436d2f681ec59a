#pragma once

#include "enginesdk/ZQCameraController.h"
#include "gostrev_export.h"
#include "platform/corelib/RMutex.h"

#include <string>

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

protected:
    virtual ~ZQCaptureManagerOwner() = default;
};

// Turns PTZ requests into the capture library's commands for the device it was last aimed
// at. The same object is handed out for every device; the device id is guarded because
// getCameraController re-aims it on one thread while another may be steering.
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

    void setDeviceId(const std::string &id) ZQ_EXCLUDES(m_lock);
    std::string deviceId() const ZQ_EXCLUDES(m_lock);
    // The direction that goes with a command: +1 for 2, 5 and 9, -1 for 3, 6 and 10, else 0.
    static int32_t directionOf(int32_t command);

private:
    ZQCaptureManagerOwner *const m_manager;
    mutable Zq::RMutex m_lock;
    std::string m_deviceId ZQ_GUARDED_BY(m_lock);
};

} // namespace VimoroRtc
