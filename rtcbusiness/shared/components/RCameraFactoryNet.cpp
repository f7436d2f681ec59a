#include "rtcbusiness/shared/components/RCameraFactoryNet.h"

#include "rtcbusiness/shared/components/RCameraInfoNet.h"
#include "rtcbusiness/shared/components/RCameraNet.h"

namespace Zq {
namespace RRtc {

RCameraFactoryNet::RCameraFactoryNet(RVideoDeviceRecords *devices)
    : m_devices(devices)
{}

RCameraFactoryNet::~RCameraFactoryNet()
{
    std::list<std::unique_ptr<RCameraNet>> cameras;
    {
        RMutexLocker hold(m_lock);
        cameras.swap(m_cameras);
        m_info.reset();
    }
    // Outside the lock: each broker waits for its worker's last report.
    cameras.clear();
}

Zq::RCameraBroker *RCameraFactoryNet::createCamera(const std::string &device, int)
{
    auto camera = std::make_unique<RCameraNet>(device, m_devices);
    RCameraNet *made = camera.get();
    RMutexLocker hold(m_lock);
    m_cameras.push_back(std::move(camera));
    return made;
}

bool RCameraFactoryNet::destroyCamera(Zq::RCameraBroker *camera)
{
    // Found by address among the brokers made here, never by looking into
    // the object: a broker deleted already, or another factory's, is refused
    // without being touched.
    std::unique_ptr<RCameraNet> gone;
    {
        RMutexLocker hold(m_lock);
        for (auto it = m_cameras.begin(); it != m_cameras.end(); ++it)
            if (static_cast<Zq::RCameraBroker *>(it->get()) == camera) {
                gone = std::move(*it);
                m_cameras.erase(it);
                break;
            }
    }
    // Deleted outside the lock: it waits for its worker's last report.
    return gone != nullptr;
}

Zq::RCameraInfoBroker *RCameraFactoryNet::cameraInfo()
{
    RMutexLocker hold(m_lock);
    if (!m_info)
        m_info = std::make_unique<RCameraInfoNet>(m_devices);
    return m_info.get();
}

std::size_t RCameraFactoryNet::cameraCount() const
{
    RMutexLocker hold(m_lock);
    return m_cameras.size();
}

} // namespace RRtc
} // namespace Zq
