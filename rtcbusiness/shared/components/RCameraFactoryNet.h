#pragma once

#include "brokers/RCameraFactory.h"
#include "platform/corelib/RMutex.h"
#include "rtcshared_export.h"

#include <list>
#include <memory>

namespace Zq {
namespace RRtc {

class RCameraInfoNet;
class RCameraNet;
class RVideoDeviceRecords;

// The factory of the network camera brokers: one RCameraNet per address it
// is asked for, all over the same engine video-device manager, and one
// information object. It owns what it made; the list is guarded by its lock.
class RTCSHARED_EXPORT RCameraFactoryNet : public Zq::RCameraFactory
{
public:
    // `devices`: not owned; it outlives the factory (may be null).
    explicit RCameraFactoryNet(RVideoDeviceRecords *devices);
    ~RCameraFactoryNet() override;

    Zq::RCameraBroker *createCamera(const std::string &device, int unused) override;
    // False for a broker this factory did not make or deleted already.
    bool destroyCamera(Zq::RCameraBroker *camera) override;
    Zq::RCameraInfoBroker *cameraInfo() override;
    bool destroyCameraInfo(Zq::RCameraInfoBroker *) override { return true; }

    std::size_t cameraCount() const;

private:
    RVideoDeviceRecords *const m_devices;
    mutable RMutex m_lock;
    std::list<std::unique_ptr<RCameraNet>> m_cameras ZQ_GUARDED_BY(m_lock);
    std::unique_ptr<RCameraInfoNet> m_info ZQ_GUARDED_BY(m_lock);
};

} // namespace RRtc
} // namespace Zq
