#include "rtcenginesdk/ZQCameraControllerImp.h"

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

bool ZQCameraControllerImp::isSerialProtocol(int32_t protocolType)
{
    return protocolType >= 3 && protocolType <= 14;
}

std::vector<int32_t> ZQCameraControllerImp::serialActionsOf(int32_t command)
{
    switch (command) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        return {command};
    case 8:
        // Whatever moved stops: the serial protocols stop the drive and the
        // zoom with commands of their own.
        return {1, 25};
    case 9:
        return {26};
    case 10:
        return {27};
    default:
        return {};
    }
}

int32_t ZQCameraControllerImp::setControlProtocol(int32_t protocolType)
{
    Zq::RMutexLocker lock(m_lock);
    if (isSerialProtocol(protocolType))
        m_protocols[m_deviceId] = protocolType;
    else
        m_protocols.erase(m_deviceId);
    return 0;
}

int32_t ZQCameraControllerImp::controlProtocol(const std::string &deviceId) const
{
    Zq::RMutexLocker lock(m_lock);
    const auto it = m_protocols.find(deviceId);
    return it == m_protocols.end() ? 0 : it->second;
}

bool ZQCameraControllerImp::isPtzSupported()
{
    // A camera on a serial line pans, tilts and zooms as configured; the
    // capture library knows nothing of the line.
    if (isSerialProtocol(controlProtocol(deviceId())))
        return true;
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
    const std::string id = deviceId();
    const int32_t protocol = controlProtocol(id);
    if (isSerialProtocol(protocol)) {
        const std::vector<int32_t> actions = serialActionsOf(command);
        if (actions.empty() || !m_manager)
            return -1;
        int32_t result = 0;
        // Each action is sent, also after one failed: a stop must reach the
        // camera whatever the stop before it answered.
        for (int32_t action : actions)
            if (m_manager->serialPtzControl(id, protocol, action) != 0)
                result = -1;
        return result;
    }
    galmerinmodule::IGalmerinManager *capture =
        m_manager ? m_manager->getVideoCaputerMgr() : nullptr;
    if (!capture)
        return -1;
    galmerinmodule::GalmerinPtzCommand record;
    record.command = command;
    record.direction = directionOf(command);
    return capture->PtzControl(id, record) == 0 ? 0 : -1;
}

} // namespace VimoroRtc
