/*
 * Keeps a table of connected network cameras by id, each with its own link. Adding a camera
 * connects a link and files it; opening and closing look the link up and start or stop its stream;
 * removing takes the entry out and disconnects. The link calls that connect, open, close and
 * disconnect run without m_lock, so a slow camera does not block the table. Links are shared
 * pointers, so a call under way keeps its link even if the entry is removed.
 */
#include "rtcbusiness/meeting/devices/RNetCameraDevices.h"

#include "platform/corelib/RLog.h"
#include "platform/netcamera/RNetCameraLink.h"
#include "rtcbusiness/shared/hub/RNetCameraThread.h"

namespace Zq {
namespace RRtc {

namespace {

constexpr int kNetCamera = 42;
// Says the stream was already in the wanted state, as distinct from -1 for an unknown camera or a
// failed call.
constexpr int kAlreadyDone = -1500;

} // namespace

RNetCameraDevices::RNetCameraDevices(int timeoutMs)
    : m_timeoutMs(timeoutMs)
{}

RNetCameraDevices::~RNetCameraDevices() = default;

void RNetCameraDevices::sizeOfClass(int resolution, int &width, int &height)
{
    static const int sizes[][2] = {{160, 90},    {256, 144},  {320, 180},   {384, 216},
                                   {432, 240},   {480, 270},  {640, 360},   {846, 480},
                                   {960, 540},   {1280, 720}, {1920, 1080}, {1920, 1080},
                                   {3840, 2160}, {7680, 4320}};
    // Classes 0 to 13 index the table, so 6 gives 640 by 360; -1 or 14 falls back to 1280 by 720.
    if (resolution < 0 || resolution >= static_cast<int>(sizeof sizes / sizeof sizes[0])) {
        width = 1280;
        height = 720;
        return;
    }
    width = sizes[resolution][0];
    height = sizes[resolution][1];
}

int RNetCameraDevices::getVideoDevices(std::list<RVideoDeviceRecord> &devices)
{
    RMutexLocker hold(m_lock);
    devices.clear();
    for (const auto &entry : m_devices)
        devices.push_back(entry.second.record);
    return 0;
}

int RNetCameraDevices::addVideoDevice(const RVideoDeviceRecord &device)
{
    std::string user, password, ip;
    int port = 0;
    if (device.kind != kNetCamera ||
        !RNetCameraThread::parseVhdAddress(device.uniqueName, user, password, ip, port)) {
        // Never the address itself: it may carry the password.
        rtraceLog(3, "RNetCameraDevices::addVideoDevice: not a network camera address ({0})",
                  device.name);
        return -2;
    }
    auto link = std::make_shared<RNetCameraLink>();
    const int r = link->connect(ip, static_cast<std::uint16_t>(port), user, password, m_timeoutMs);
    const std::string shown = RNetCameraThread::addressWithoutCredentials(device.uniqueName);
    // A failed connect leaves the table untouched, so a camera already listed keeps its earlier
    // link.
    if (r != RNetCameraLink::Ok) {
        rtraceLog(3, "RNetCameraDevices::addVideoDevice {0}: {1}", shown, r);
        return r;
    }
    RMutexLocker hold(m_lock);
    // Compared without credentials, so the same address with a new password finds its old entry
    // and keeps its id.
    for (auto &entry : m_devices)
        if (entry.second.record.uniqueName == shown) {
            // The same camera again: a fresh session under its id.
            entry.second.link = link;
            entry.second.record.name = device.name;
            entry.second.record.hardwareId = link->hardwareId();
            return entry.first;
        }
    Device d;
    d.record.id = m_nextId++;
    d.record.kind = kNetCamera;
    d.record.name = device.name;
    d.record.uniqueName = shown;
    d.record.hardwareId = link->hardwareId();
    d.link = link;
    // Read out before the move below gives d away.
    const int id = d.record.id;
    m_devices.emplace(id, std::move(d));
    rtraceLog(2, "RNetCameraDevices::addVideoDevice {0}: id {1}", shown, id);
    return id;
}

std::shared_ptr<RNetCameraLink> RNetCameraDevices::find(const RVideoDeviceRecord &record)
{
    RMutexLocker hold(m_lock);
    auto it = m_devices.find(record.id);
    if (it != m_devices.end())
        return it->second.link;
    // An unknown id falls back to the unique name, which must be given as stored, without
    // credentials. An empty name matches nothing.
    for (const auto &entry : m_devices)
        if (!record.uniqueName.empty() && entry.second.record.uniqueName == record.uniqueName)
            return entry.second.link;
    return nullptr;
}

int RNetCameraDevices::openVideoDevice(const RVideoDeviceOpenOptions &options)
{
    std::shared_ptr<RNetCameraLink> link = find(options.device);
    if (!link)
        return -1;
    if (link->streaming())
        return kAlreadyDone;
    int width = 0, height = 0;
    sizeOfClass(options.resolution, width, height);
    return link->open(width, height, options.fps) == RNetCameraLink::Ok ? 0 : -1;
}

int RNetCameraDevices::closeVideoDevice(const RVideoDeviceRecord &device)
{
    std::shared_ptr<RNetCameraLink> link = find(device);
    if (!link)
        return -1;
    if (!link->streaming())
        return kAlreadyDone;
    return link->close() == RNetCameraLink::Ok ? 0 : -1;
}

int RNetCameraDevices::removeVideoDevice(const RVideoDeviceRecord &device)
{
    std::shared_ptr<RNetCameraLink> gone;
    {
        RMutexLocker hold(m_lock);
        // Looks up as find() does, but searches and erases under one hold of the lock, so no other
        // call can change the table in between.
        auto it = m_devices.find(device.id);
        if (it == m_devices.end())
            for (it = m_devices.begin(); it != m_devices.end(); ++it)
                if (!device.uniqueName.empty() && it->second.record.uniqueName == device.uniqueName)
                    break;
        if (it == m_devices.end())
            return -1;
        gone = it->second.link;
        m_devices.erase(it);
    }
    // The session ends outside the lock (a stream is stopped with it).
    gone->disconnect();
    return 0;
}

} // namespace RRtc
} // namespace Zq
