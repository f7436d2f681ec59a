#pragma once

#include "corvend_export.h"

#include <atomic>
#include <list>
#include <string>

namespace VimoroRtc {
class ZQVideoDeviceManager;
class ZQVideoRenderCallback;
} // namespace VimoroRtc

namespace ZQ {

// The local video devices as the capture-device business sees them, over
// the engine SDK's video-device manager: -1 without one, else its code.
class CORVEND_EXPORT IZQVideoDeviceManager
{
public:
    IZQVideoDeviceManager() = default;
    virtual ~IZQVideoDeviceManager() = default;
    IZQVideoDeviceManager(const IZQVideoDeviceManager &) = delete;
    IZQVideoDeviceManager &operator=(const IZQVideoDeviceManager &) = delete;

    void bind(VimoroRtc::ZQVideoDeviceManager *devices) { m_devices.store(devices); }

    // Device ids and names, in the manager's order; empty without one.
    virtual std::list<std::pair<std::string, std::string>> devices();
    virtual int openDevice(const std::string &deviceId, int streamId,
                           VimoroRtc::ZQVideoRenderCallback *render = nullptr);
    virtual int closeDevice(const std::string &deviceId, int streamId);
    virtual int muteDevice(const std::string &deviceId);
    virtual int unmuteDevice(const std::string &deviceId);
    // Forgets an external device; -1 when it was not listed.
    virtual int removeDevice(const std::string &deviceId);

private:
    std::atomic<VimoroRtc::ZQVideoDeviceManager *> m_devices{nullptr};
};

} // namespace ZQ
