#include "enginesdk/ZQCameraControllerImp.h"

#include "platform/videocapture/IGalmerinManager.h"

namespace VimoroRtc {

ZQCameraControllerImp::ZQCameraControllerImp(ZQCaptureManagerOwner *manager)
    : m_manager(manager)
{}

void ZQCameraControllerImp::setDeviceId(const std::string &id)
{
    Zq::RMutexLocker lock(m_lock);
    m_deviceId = id;
}

std::string ZQCameraControllerImp::deviceId() const
{
    Zq::RMutexLocker lock(m_lock);
    return m_deviceId;
}

int32_t ZQCameraControllerImp::directionOf(int32_t command)
{
    switch (command) {
    case 2:
    case 5:
    case 9:
        return 1;
    case 3:
    case 6:
    case 10:
        return -1;
    default:
        return 0;
    }
}

bool ZQCameraControllerImp::isPtzSupported()
{
    galmerinmodule::IGalmerinManager *capture =
        m_manager ? m_manager->getVideoCaputerMgr() : nullptr;
    if (!capture)
        return false;
    const std::string id = deviceId();
    // All three are asked, whatever the first answers.
    const bool pan = capture->IsPanSupported(id);
    const bool tilt = capture->IsTiltSupported(id);
    const bool zoom = capture->IsZoomSupported(id);
    return pan || tilt || zoom;
}

int32_t ZQCameraControllerImp::ptzControl(int32_t command)
{
    galmerinmodule::IGalmerinManager *capture =
        m_manager ? m_manager->getVideoCaputerMgr() : nullptr;
    if (!capture)
        return -1;
    galmerinmodule::GalmerinPtzCommand record;
    record.command = command;
    record.direction = directionOf(command);
    return capture->PtzControl(deviceId(), record) == 0 ? 0 : -1;
}

} // namespace VimoroRtc
