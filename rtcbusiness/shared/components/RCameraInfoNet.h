#pragma once

#include "brokers/RCameraInfoBroker.h"
#include "rtcshared_export.h"

namespace Zq {
namespace RRtc {

class RVideoDeviceRecords;

// What the network camera factory knows of its cameras: the devices of the
// engine's video-device manager.
class RTCSHARED_EXPORT RCameraInfoNet : public Zq::RCameraInfoBroker
{
public:
    explicit RCameraInfoNet(RVideoDeviceRecords *devices);
    virtual ~RCameraInfoNet() = default;

    std::string r_defaultCamera() override { return {}; }
    std::string r_description() override { return {}; }
    std::string r_deviceName() override { return {}; }
    bool r_isAvailable() override { return true; }
    int r_orientation() override { return 1; }
    int r_position() override { return 0; }
    // One text: the JSON of an RDevices_t of the manager's devices (state 1,
    // priorities from 3 in the manager's order); an empty list without a
    // manager or when it fails.
    std::list<std::string> r_availableCameras() override;

private:
    RVideoDeviceRecords *const m_devices;
};

} // namespace RRtc
} // namespace Zq
