/*
 * Lists cameras and opens, closes, mutes, unmutes or removes them through the attached engine
 * manager. Each method loads the manager pointer once and uses that copy for both the null check
 * and the call, so a change of the pointer in between cannot lead to a null call. Without a
 * manager the operations return -1 and the list is empty.
 */
#include "rtcbusiness/meeting/room/IZQVideoDeviceManager.h"

#include "rtcenginesdk/ZQVideoDeviceManager.h"

#include <cstring>

namespace ZQ {

// Pairs of id first, name second; the other methods take the id. An empty list can also mean a
// failed query.
std::list<std::pair<std::string, std::string>> IZQVideoDeviceManager::devices()
{
    std::list<std::pair<std::string, std::string>> out;
    VimoroRtc::ZQVideoDeviceManager *d = m_devices.load();
    std::list<VimoroRtc::ZQVideoDevInfo> list;
    if (!d || d->getDevList(list) != 0)
        return out;
    for (const VimoroRtc::ZQVideoDevInfo &info : list)
        out.emplace_back(std::string(info.id, strnlen(info.id, sizeof info.id)),
                         std::string(info.name, strnlen(info.name, sizeof info.name)));
    return out;
}

int IZQVideoDeviceManager::openDevice(const std::string &deviceId, int streamId,
                                      VimoroRtc::ZQVideoRenderCallback *render)
{
    VimoroRtc::ZQVideoDeviceManager *d = m_devices.load();
    // The capture profile is fixed at 320x180 here, so callers cannot choose another.
    return d ? d->openDevice(deviceId.c_str(), render, VimoroRtc::kZQProfile320x180, streamId) : -1;
}

int IZQVideoDeviceManager::closeDevice(const std::string &deviceId, int streamId)
{
    VimoroRtc::ZQVideoDeviceManager *d = m_devices.load();
    return d ? d->closeDevice(deviceId.c_str(), streamId) : -1;
}

int IZQVideoDeviceManager::muteDevice(const std::string &deviceId)
{
    VimoroRtc::ZQVideoDeviceManager *d = m_devices.load();
    return d ? d->muteDevice(deviceId.c_str()) : -1;
}

int IZQVideoDeviceManager::unmuteDevice(const std::string &deviceId)
{
    VimoroRtc::ZQVideoDeviceManager *d = m_devices.load();
    return d ? d->unmuteDevice(deviceId.c_str()) : -1;
}

int IZQVideoDeviceManager::removeDevice(const std::string &deviceId)
{
    VimoroRtc::ZQVideoDeviceManager *d = m_devices.load();
    if (!d)
        return -1;
    // The manager answers with a bool, mapped to the 0 or -1 of the other operations; -1 therefore
    // covers both a refusal and no manager.
    return d->removeExternalDevice(deviceId) ? 0 : -1;
}

} // namespace ZQ
