#pragma once

#include "corvend_export.h"
#include "platform/corelib/RMutex.h"
#include "rtcbusiness/shared/components/RVideoDeviceRecords.h"

#include <map>
#include <memory>

namespace Zq {
class RNetCameraLink;
}

namespace Zq {
namespace RRtc {

// The engine's network video devices: a camera is added by its "vhd:"
// address, which is used once to reach the camera and log in and is then
// forgotten; the device keeps the session and is listed under the address
// without user and password, with the hardware id the camera greets with.
// Opening and closing the device start and stop the camera's stream.
// Network calls run outside the lock, which guards only the device table.
class CORVEND_EXPORT RNetCameraDevices : public RVideoDeviceRecords
{
public:
    // Each wait on a camera (connect, answer) is bounded by `timeoutMs`.
    explicit RNetCameraDevices(int timeoutMs = 5000);
    ~RNetCameraDevices() override;

    int getVideoDevices(std::list<RVideoDeviceRecord> &devices) override;
    // -1 for a device not added, or when the camera refuses; -1500 when it
    // streams already.
    int openVideoDevice(const RVideoDeviceOpenOptions &options) override;
    int closeVideoDevice(const RVideoDeviceRecord &device) override;
    // The device id (from 100), or negative: -2 a bad address, otherwise
    // the camera's refusal (-1 unreachable, -2 not a camera, -3 denied).
    int addVideoDevice(const RVideoDeviceRecord &device) override;
    int removeVideoDevice(const RVideoDeviceRecord &device) override;

    // The frame size of an engine stream class (1280 x 720 for another).
    static void sizeOfClass(int resolution, int &width, int &height);

private:
    struct Device
    {
        RVideoDeviceRecord record;
        std::shared_ptr<RNetCameraLink> link;
    };
    // The device of the record's id, else of its unique name.
    std::shared_ptr<RNetCameraLink> find(const RVideoDeviceRecord &record) ZQ_EXCLUDES(m_lock);

    const int m_timeoutMs;
    RMutex m_lock;
    std::map<int, Device> m_devices ZQ_GUARDED_BY(m_lock);
    int m_nextId ZQ_GUARDED_BY(m_lock) = 100;
};

} // namespace RRtc
} // namespace Zq
