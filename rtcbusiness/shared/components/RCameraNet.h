#pragma once

#include "brokers/RCameraBroker.h"
#include "platform/corelib/RCriticalSectionWrapper.h"
#include "rtcbusiness/shared/hub/RNetCameraThread.h"
#include "rtcbusiness/shared/hub/RNetCameraThreadCallBack.h"
#include "rtcshared_export.h"

#include <list>
#include <string>

namespace Zq {
namespace RRtc {

class RVideoDeviceRecords;

// The camera broker of the network cameras: opens, closes and removes them
// through the engine's video-device manager and registers them on a worker
// thread of its own, whose results reach every registered capture callback
// (onRegisterResult), in registration order, on the worker's thread. The
// callback list, the options and the mirror flag are guarded by the lock,
// held only briefly. Reports are made under the dispatch lock, which a
// removal takes too: a callback that is removed is never called afterwards,
// and a report may take other locks without ever waiting on this broker.
class RTCSHARED_EXPORT RCameraNet : public Zq::RCameraBroker, public RNetCameraThreadCallBack
{
public:
    // `device`: the stored options (the address the factory was given);
    // `devices`: the engine's manager (not owned, may be null: then opens
    // and closes fail and registrations report -1).
    RCameraNet(const std::string &device, RVideoDeviceRecords *devices);
    virtual ~RCameraNet();
    RCameraNet(const RCameraNet &) = delete;
    RCameraNet &operator=(const RCameraNet &) = delete;

    void setDevice(const std::string &device) override;
    void setid(const int &id) override;
    int id() const override;
    void addCallback(Zq::RVideoCaptureCallBack *callback) override;
    void removeCallback(Zq::RVideoCaptureCallBack *callback) override;
    // The options JSON (an RVideoOptions_t), or the stored one when empty:
    // 0 opened (or open already), 1 refused or no manager, 2 no options.
    int r_start(const std::string &description) override;
    int r_stop(const std::string &description) override;
    // An RDevice_t: 0 removed, 6 refused (or not a device record).
    int unregisterDevice(const std::string &description) override;
    // Queues (name, address) for the worker; always 0.
    int registerDevice(const std::string &name, const std::string &address, int unused) override;
    int reservedA(int, int) override { return 0; }
    int reservedB(int) override { return 0; }
    void r_setCaptureMode(int) override {}
    int r_maximumFrameRate() override { return 1; }
    int r_minimumFrameRate() override { return 1; }
    void r_setMaximumFrameRate(int) override {}
    void r_setMinimumFrameRate(int) override {}
    void r_setPixelAspectRatio(int, int) override {}
    void r_setResolution(int, int) override {}
    // The mirror flag.
    void setCaptureEnabled(int enabled) override;
    std::list<std::string> reservedList() override { return {}; }
    int reservedC(int) override { return 1; }

    void onCameraRegistered(int result, std::string device) override;

    bool enabled() const;
    std::string device() const;
    RNetCameraThread &worker() { return m_worker; }

private:
    // open: true start, false stop.
    int startOrStop(const std::string &description, bool open);

    RVideoDeviceRecords *const m_devices;
    // Made at construction, deleted by the destructor once the worker has
    // stopped.
    RCriticalSectionWrapper *const m_lock;
    RRecursiveMutex m_dispatchLock ZQ_ACQUIRED_BEFORE(m_lock);
    std::list<Zq::RVideoCaptureCallBack *> m_callbacks ZQ_GUARDED_BY(m_lock);
    std::string m_device ZQ_GUARDED_BY(m_lock);
    bool m_enabled ZQ_GUARDED_BY(m_lock) = true;
    int m_brokerId ZQ_GUARDED_BY(m_lock) = 0;
    // Last: it is stopped (and its thread joined) before the rest goes.
    RNetCameraThread m_worker;
};

} // namespace RRtc
} // namespace Zq
