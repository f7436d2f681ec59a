#include "rtcbusiness/shared/hub/RNetCameraThread.h"

#include "messages/RDevice_t.h"
#include "platform/corelib/RLog.h"
#include "platform/corelib/RThreadWrapper.h"
#include "rtcbusiness/shared/components/RVideoDeviceRecords.h"
#include "rtcbusiness/shared/hub/RNetCameraThreadCallBack.h"

#include <cctype>

namespace Zq {
namespace RRtc {

namespace {

constexpr int kNetCameraType = 42;

} // namespace

RNetCameraThread::RNetCameraThread()
{
    RThreadWrapper *thread = RThreadWrapper::CreateThread(&RNetCameraThread::threadProc, this,
                                                          kRealtimePriority, "RNetCameraThread");
    RRecursiveMutexLocker hold(m_lock);
    m_thread = thread;
}

RNetCameraThread::~RNetCameraThread()
{
    shutdown();
}

void RNetCameraThread::shutdown()
{
    RThreadWrapper *thread = nullptr;
    {
        RRecursiveMutexLocker hold(m_lock);
        thread = m_thread;
        m_thread = nullptr;
        m_cameras.clear(); // dropped, not registered
    }
    // Without the lock: the pass may need it for its last look at the queue.
    if (thread && thread->Stop())
        delete thread;
}

std::string RNetCameraThread::sign()
{
    RRecursiveMutexLocker hold(m_lock);
    return "rnetcamerathread";
}

bool RNetCameraThread::parseVhdAddress(const std::string &address, std::string &user,
                                       std::string &password, std::string &ip, int &port)
{
    static const std::string scheme = "vhd:";
    if (address.compare(0, scheme.size(), scheme) != 0)
        return false;
    const std::string::size_type userEnd = address.find(':', scheme.size());
    const std::string::size_type portStart = address.rfind(':');
    if (userEnd == std::string::npos || portStart <= userEnd)
        return false;
    const std::string::size_type ipStart = address.rfind(':', portStart - 1);
    if (ipStart == std::string::npos || ipStart < userEnd || ipStart + 1 >= portStart)
        return false;
    const std::string portText = address.substr(portStart + 1);
    if (portText.empty() || portText.size() > 5)
        return false;
    for (char c : portText)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    const int value = std::stoi(portText);
    if (value <= 0 || value > 65535)
        return false;
    user = address.substr(scheme.size(), userEnd - scheme.size());
    // The user name and the password both end at a colon: with only one
    // colon between them and the address there is no password.
    password = ipStart > userEnd ? address.substr(userEnd + 1, ipStart - userEnd - 1) : "";
    ip = address.substr(ipStart + 1, portStart - ipStart - 1);
    port = value;
    return true;
}

std::string RNetCameraThread::addressWithoutCredentials(const std::string &address)
{
    // A camera address keeps only its last two fields (address and port),
    // also when they are malformed: whatever comes before them may be a
    // user name and password.
    static const std::string vhd = "vhd:";
    if (address.compare(0, vhd.size(), vhd) == 0) {
        const std::string::size_type portStart = address.rfind(':');
        if (portStart < vhd.size())
            return vhd;
        const std::string::size_type ipStart = address.rfind(':', portStart - 1);
        return vhd + address.substr(ipStart + 1);
    }
    const std::string::size_type scheme = address.find("://");
    const std::string::size_type hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const std::string::size_type pathStart = address.find('/', hostStart);
    const std::string::size_type at =
        address.rfind('@', pathStart == std::string::npos ? std::string::npos : pathStart);
    if (at == std::string::npos || at < hostStart)
        return address;
    return address.substr(0, hostStart) + address.substr(at + 1);
}

int RNetCameraThread::registerNetCamera(const std::string &name, const std::string &address,
                                        std::string &device)
{
    RVideoDeviceRecords *devices = nullptr;
    {
        RRecursiveMutexLocker hold(m_lock);
        devices = m_devices;
    }
    // The engine hears the whole address, which it needs to log in to the
    // camera; it keeps the camera under the address without credentials.
    RVideoDeviceRecord announced;
    announced.kind = kNetCameraType;
    announced.name = name;
    announced.uniqueName = address;
    const int result = devices ? devices->addVideoDevice(announced) : -1;
    slothjson::RDevice_t record;
    record.options.name = name;
    // The address carries the camera's user name and password; the device
    // record is shown and stored, so it names the camera without them.
    record.options.uniqename = addressWithoutCredentials(address);
    record.options.state = 1;
    if (result >= 0) {
        std::list<RVideoDeviceRecord> listed;
        if (devices->getVideoDevices(listed) == 0)
            for (const RVideoDeviceRecord &d : listed)
                if (d.id == result) {
                    record.options.hardwareId = d.hardwareId;
                    break;
                }
        record.type = kNetCameraType;
        record.options.id = result;
        record.options.isOnline = true;
    } else {
        record.options.isOnline = false;
    }
    device.clear();
    slothjson::dump_to_string(record, device);
    return result;
}

void RNetCameraThread::setCallBack(RNetCameraThreadCallBack *callback)
{
    RRecursiveMutexLocker hold(m_lock);
    m_callback = callback;
}

void RNetCameraThread::setDevices(RVideoDeviceRecords *devices)
{
    RRecursiveMutexLocker hold(m_lock);
    m_devices = devices;
}

void RNetCameraThread::addCamera(const std::string &name, const std::string &address)
{
    RRecursiveMutexLocker hold(m_lock);
    m_cameras.emplace(address, name); // an address already queued keeps its first name
    if (!m_running)
        start();
}

bool RNetCameraThread::hasQueuedCameras()
{
    RRecursiveMutexLocker hold(m_lock);
    return !m_cameras.empty();
}

bool RNetCameraThread::isRunning()
{
    RRecursiveMutexLocker hold(m_lock);
    return m_running;
}

bool RNetCameraThread::threadProc(void *object)
{
    return object ? static_cast<RNetCameraThread *>(object)->process() : false;
}

bool RNetCameraThread::process()
{
    for (;;) {
        std::string address, name;
        RNetCameraThreadCallBack *callback = nullptr;
        {
            RRecursiveMutexLocker hold(m_lock);
            if (m_cameras.empty()) {
                // Within the same hold: a camera added now finds the worker stopped and starts it.
                stop();
                return true;
            }
            auto first = m_cameras.begin();
            address = first->first;
            name = first->second;
            m_cameras.erase(first);
            callback = m_callback;
        }
        std::string device;
        const int result = registerNetCamera(name, address, device);
        if (callback)
            callback->onCameraRegistered(result, device);
    }
}

int RNetCameraThread::start()
{
    RRecursiveMutexLocker hold(m_lock);
    if (m_thread) {
        // A thread still in its last pass is kept going instead of a second one.
        m_thread->Start();
        m_running = true;
    }
    rtraceLog(1, "RNetCameraThread::start running:{0}", m_running);
    return 0;
}

int RNetCameraThread::stop()
{
    RRecursiveMutexLocker hold(m_lock);
    m_running = false;
    if (m_thread)
        m_thread->Stop();
    rtraceLog(1, "RNetCameraThread::stop");
    return 0;
}

} // namespace RRtc
} // namespace Zq
