#include "rtcbusiness/shared/components/RCameraNet.h"

#include "brokers/RVideoCaptureCallBack.h"
#include "messages/RDevice_t.h"
#include "messages/RVideoOptions_t.h"
#include "platform/corelib/RCriticalSectionScoped.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/components/RVideoDeviceRecords.h"

#include <algorithm>

namespace Zq {
namespace RRtc {

namespace {

constexpr int kNetCamera = 42;
constexpr int kAlreadyDone = -1500;

} // namespace

RCameraNet::RCameraNet(const std::string &device, RVideoDeviceRecords *devices)
    : m_devices(devices)
    , m_lock(RCriticalSectionWrapper::CreateCriticalSection())
{
    {
        RCriticalSectionScoped hold(m_lock);
        m_device = device;
    }
    setDevice(device);
    m_worker.setDevices(devices);
    m_worker.setCallBack(this);
}

RCameraNet::~RCameraNet()
{
    // The worker's last report may be running: it ends before the list goes.
    m_worker.setCallBack(nullptr);
    m_worker.shutdown();
    {
        RCriticalSectionScoped last(m_lock);
    }
    delete m_lock;
}

void RCameraNet::setDevice(const std::string &device)
{
    RCriticalSectionScoped hold(m_lock);
    m_device = device;
}

void RCameraNet::setid(const int &id)
{
    RCriticalSectionScoped hold(m_lock);
    m_brokerId = id;
}

int RCameraNet::id() const
{
    RCriticalSectionScoped hold(m_lock);
    return m_brokerId;
}

void RCameraNet::addCallback(Zq::RVideoCaptureCallBack *callback)
{
    if (!callback)
        return;
    RCriticalSectionScoped hold(m_lock);
    if (std::find(m_callbacks.begin(), m_callbacks.end(), callback) == m_callbacks.end())
        m_callbacks.push_back(callback);
}

void RCameraNet::removeCallback(Zq::RVideoCaptureCallBack *callback)
{
    // Waits for a report under way.
    RRecursiveMutexLocker dispatch(m_dispatchLock);
    RCriticalSectionScoped hold(m_lock);
    m_callbacks.remove(callback);
}

int RCameraNet::r_start(const std::string &description)
{
    return startOrStop(description, true);
}

int RCameraNet::r_stop(const std::string &description)
{
    return startOrStop(description, false);
}

int RCameraNet::startOrStop(const std::string &description, bool open)
{
    const std::string text = description.empty() ? device() : description;
    if (text.empty())
        return StartNoDevice;
    slothjson::RVideoOptions_t v;
    if (!slothjson::load_from_string(text, v)) {
        // The stored text may be an address rather than options: nothing
        // the engine could open.
        rtraceLog(3, "RCameraNet::{0}: options are not a video device's", open ? "start" : "stop");
        return StartRefused;
    }
    RVideoDeviceOpenOptions o;
    o.device.id = v.video.options.id;
    o.device.kind = v.video.type;
    o.device.name = v.video.options.name;
    o.device.uniqueName = v.video.options.uniqename;
    o.device.hardwareId = v.video.options.hardwareId;
    o.fps = v.capture_options.fps;
    o.resolution = v.capture_options.resolution;
    o.preview = v.isPreview;
    o.send = v.isSendConference;
    int answer = -1;
    if (m_devices)
        answer = open ? m_devices->openVideoDevice(o) : m_devices->closeVideoDevice(o.device);
    rtraceLog(2, "RCameraNet::{0} {1}: {2}", open ? "start" : "stop", o.device.uniqueName, answer);
    return answer == 0 || answer == kAlreadyDone ? StartOk : StartRefused;
}

int RCameraNet::unregisterDevice(const std::string &description)
{
    slothjson::RDevice_t d;
    if (!slothjson::load_from_string(description, d)) {
        rtraceLog(3, "RCameraNet::unregisterDevice: not a device record");
        return 6;
    }
    RVideoDeviceRecord record;
    record.kind = kNetCamera;
    record.id = d.options.id;
    record.name = d.options.name;
    record.uniqueName = d.options.uniqename;
    record.hardwareId = d.options.hardwareId;
    const int answer = m_devices ? m_devices->removeVideoDevice(record) : -1;
    return answer != 0 ? 6 : 0;
}

int RCameraNet::registerDevice(const std::string &name, const std::string &address, int)
{
    m_worker.addCamera(name, address);
    return 0;
}

void RCameraNet::setCaptureEnabled(int enabled)
{
    RCriticalSectionScoped hold(m_lock);
    m_enabled = enabled != 0;
}

bool RCameraNet::enabled() const
{
    RCriticalSectionScoped hold(m_lock);
    return m_enabled;
}

std::string RCameraNet::device() const
{
    RCriticalSectionScoped hold(m_lock);
    return m_device;
}

void RCameraNet::onCameraRegistered(int result, std::string device)
{
    RRecursiveMutexLocker dispatch(m_dispatchLock);
    std::list<Zq::RVideoCaptureCallBack *> callbacks;
    {
        RCriticalSectionScoped hold(m_lock);
        callbacks = m_callbacks;
    }
    for (Zq::RVideoCaptureCallBack *callback : callbacks)
        callback->onRegisterResult(result, device);
}

} // namespace RRtc
} // namespace Zq
