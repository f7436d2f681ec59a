#include "rtcbusiness/shared/tables/RDeviceTable.h"

#include <algorithm>

namespace Zq::RRtc {

using slothjson::RDevice_t;
using slothjson::RDevices_t;

RDeviceTable::RDeviceTable()
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    clearLocked();
    m_camerasModel = 1;
    initVideoOption();
}

RDeviceTable::~RDeviceTable()
{
    clear();
}

void RDeviceTable::initVideoOption()
{
    m_videoOption.deviceUrl.clear();
    m_videoOption.capture_options.resolution = 11;
    m_videoOption.capture_options.fps = 25;
    m_videoOption.isSendConference = true;
    m_videoOption.isPreview = true;
}

void RDeviceTable::clearLocked()
{
    m_videos = RDevices_t();
    m_audios = RDevices_t();
    m_denoise = slothjson::RDenoiseModeList_t();
    m_denoise.selected = 2;
    m_videoDevicePri = -1;
    m_camerasMirr = 1;
    initVideoOption();
}

void RDeviceTable::clear()
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    clearLocked();
}

int RDeviceTable::addVideoDevice(const RDevice_t &device)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_videos.devices.push_back(device);
    return 0;
}

int RDeviceTable::updateVideoDevices(const RDevices_t &devices)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_videos = devices;
    return 0;
}

int RDeviceTable::updateAudioDevices(const RDevices_t &devices)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_audios = devices;
    return 0;
}

int RDeviceTable::updateAudioDevices(const slothjson::RAudioDeviceInfos_t &infos)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_audioInfos = infos;
    return 0;
}

int RDeviceTable::updateDevice(const RDevice_t &device)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    RDevices_t &list = device.type != 0 ? m_videos : m_audios;
    for (auto &d : list.devices) {
        if (d.type == device.type && d.options.id == device.options.id) {
            d = device;
            return 0;
        }
    }
    list.devices.push_back(device);
    return 0;
}

int RDeviceTable::removeDevice(int type, int srcId)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto &devices = (type != 0 ? m_videos : m_audios).devices;
    auto it = std::find_if(devices.begin(), devices.end(),
                           [&](const RDevice_t &d) { return d.options.id == srcId; });
    if (it == devices.end())
        return -1;
    devices.erase(it);
    return 0;
}

int RDeviceTable::removeDevice(int level)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto &devices = m_videos.devices;
    auto it = std::find_if(devices.begin(), devices.end(),
                           [&](const RDevice_t &d) { return d.options.pri == level; });
    if (it == devices.end())
        return -1;
    devices.erase(it);
    return 0;
}

RDevices_t RDeviceTable::selectVideoDevices()
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    std::stable_sort(
        m_videos.devices.begin(), m_videos.devices.end(),
        [](const RDevice_t &a, const RDevice_t &b) { return a.options.pri < b.options.pri; });
    return m_videos;
}

RDevices_t RDeviceTable::selectAudioDevices() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_audios;
}

slothjson::RAudioDeviceInfos_t RDeviceTable::selectAudioDevicesInfo() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_audioInfos;
}

RDevices_t RDeviceTable::selectConferenceVideoDevices() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    RDevices_t out;
    for (const auto &d : m_videos.devices) {
        if (d.options.pri < 3 && !d.options.uniqename.empty())
            out.devices.push_back(d);
    }
    return out;
}

RDevice_t RDeviceTable::selectVideoDevice(const std::string &uniqueName) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    for (const auto &d : m_videos.devices) {
        if (d.options.uniqename == uniqueName)
            return d;
    }
    return RDevice_t();
}

RDevice_t RDeviceTable::selectVideoDevice(int srcId) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    for (const auto &d : m_videos.devices) {
        if (d.options.id == srcId)
            return d;
    }
    return RDevice_t();
}

RDevice_t RDeviceTable::selectLevelVideoDevice(int level) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    for (const auto &d : m_videos.devices) {
        if (d.options.pri == level)
            return d;
    }
    return RDevice_t();
}

std::list<int> RDeviceTable::idsOf(const RDevices_t &devices, int state)
{
    std::list<int> ids;
    for (const auto &d : devices.devices) {
        if (state < 0 || d.options.state == state)
            ids.push_back(d.options.id);
    }
    return ids;
}

std::list<int> RDeviceTable::selectVideoSrcIds() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return idsOf(m_videos, -1);
}

std::list<int> RDeviceTable::selectAudioSrcIds() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return idsOf(m_audios, -1);
}

std::list<int> RDeviceTable::selectOpenVideoSrcIds() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return idsOf(m_videos, 2);
}

std::list<int> RDeviceTable::selectCloseVideoSrcIds() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return idsOf(m_videos, 1);
}

void RDeviceTable::setStates(RDevices_t &devices, int state, const std::list<int> &ids)
{
    for (int id : ids) {
        for (auto &d : devices.devices) {
            if (d.options.id == id) {
                d.options.state = state;
                break;
            }
        }
    }
}

int RDeviceTable::updateVideosStates(int state, const std::list<int> &ids)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    setStates(m_videos, state, ids);
    return 0;
}

int RDeviceTable::updateAudiosStates(int state, const std::list<int> &ids)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    setStates(m_audios, state, ids);
    return 0;
}

int RDeviceTable::updateVideosState(int state, int srcId)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    for (auto &d : m_videos.devices) {
        if (d.options.id == srcId)
            d.options.state = state;
    }
    return 0;
}

int RDeviceTable::selectDenoiseMode() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_denoise.selected;
}

int RDeviceTable::updateDenoiseMode(int mode)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_denoise.selected = mode;
    return 0;
}

slothjson::RDenoiseModeList_t RDeviceTable::selectDenoiseModeList() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_denoise;
}

int RDeviceTable::updateDenoivseModeList(const slothjson::RDenoiseModeList_t &list)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_denoise = list;
    return 0;
}

int RDeviceTable::selectCamerasModel() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_camerasModel;
}

int RDeviceTable::updateCamerasModel(int model)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_camerasModel = model;
    return m_camerasModel;
}

int RDeviceTable::selectCamerasMirr() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_camerasMirr;
}

void RDeviceTable::updateCamerasMirr(int mirror)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_camerasMirr = mirror;
}

int RDeviceTable::selectVideoDevicePri() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_videoDevicePri;
}

void RDeviceTable::updateVideoDevicePri(int pri)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_videoDevicePri = pri;
}

slothjson::RVideoOptions_t RDeviceTable::selectVideoOption() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_videoOption;
}

void RDeviceTable::updateVideoOption(const slothjson::RVideoOptions_t &options)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_videoOption = options;
}

std::map<std::string, slothjson::RVideoOptions_t> RDeviceTable::extrVideoinofs() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_extVideo;
}

slothjson::RVideoOptions_t RDeviceTable::extrVideoinof(const std::string &uniqueName)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    return m_extVideo[uniqueName];
}

slothjson::RVideoOptions_t RDeviceTable::extrVideoinof(const int &srcId) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    for (const auto &kv : m_extVideo) {
        if (kv.second.video.options.id == srcId)
            return kv.second;
    }
    return slothjson::RVideoOptions_t();
}

void RDeviceTable::updateExtrVideoinfo(const std::string &uniqueName,
                                       const slothjson::RVideoOptions_t &options)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_extVideo[uniqueName] = options;
}

void RDeviceTable::updateNetScreen(int id, const slothjson::RNetScreen_t &screen)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_netScreens[id] = screen;
}

slothjson::RNetScreen_t RDeviceTable::getNetScreen(int id) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto it = m_netScreens.find(id);
    return it == m_netScreens.end() ? slothjson::RNetScreen_t() : it->second;
}

slothjson::RNetScreen_t RDeviceTable::getNetScreenByMode(int modeId) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    for (const auto &kv : m_netScreens) {
        if (kv.second.modeid == modeId)
            return kv.second;
    }
    return slothjson::RNetScreen_t();
}

bool RDeviceTable::changeModeId(int id, int modeId)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    slothjson::RNetScreen_t screen = getNetScreen(id);
    screen.modeid = modeId;
    m_netScreens[id] = screen;
    return true;
}

void RDeviceTable::deNetScreen(int id)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    m_netScreens.erase(id);
}

void RDeviceTable::updateDisNetScreen(int id, bool working)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    if (working) {
        m_disNetScreens.erase(id);
        return;
    }
    auto known = m_netScreens.find(id);
    if (known != m_netScreens.end() && !m_disNetScreens.count(id))
        m_disNetScreens[id] = known->second;
}

std::list<slothjson::RNetScreen_t> RDeviceTable::allNetScreen() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    std::list<slothjson::RNetScreen_t> out;
    for (const auto &kv : m_netScreens)
        out.push_back(kv.second);
    return out;
}

std::list<slothjson::RNetScreen_t> RDeviceTable::disWorkNetScreen() const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    std::list<slothjson::RNetScreen_t> out;
    for (const auto &kv : m_disNetScreens)
        out.push_back(kv.second);
    return out;
}

void RDeviceTable::fillSlots(Slots &positions)
{
    while (positions.size() < 10)
        positions.push_back(slothjson::RNetCameraPresetpositionOptions_t());
}

slothjson::RNetCameraPresetposition_t *RDeviceTable::presetOf(const std::string &hwName)
{
    for (auto &p : m_presets) {
        if (p.hw_uniqname == hwName)
            return &p;
    }
    return nullptr;
}

void RDeviceTable::updatePresetsLocked(const std::string &hwName, const Slots &positions)
{
    if (auto *p = presetOf(hwName)) {
        p->PresetpositionOption = positions;
        return;
    }
    slothjson::RNetCameraPresetposition_t entry;
    entry.hw_uniqname = hwName;
    entry.PresetpositionOption = positions;
    m_presets.push_back(entry);
}

void RDeviceTable::updatePresetpositionsByHWUniqname(const std::string &hwName, Slots positions)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    updatePresetsLocked(hwName, positions);
}

slothjson::RNetCameraPresetposition_t
RDeviceTable::selectPresetpositionsByHWUniqname(const std::string &hwName)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    if (hwName.empty())
        return slothjson::RNetCameraPresetposition_t();
    if (auto *p = presetOf(hwName)) {
        Slots positions(p->PresetpositionOption.begin(), p->PresetpositionOption.end());
        fillSlots(positions);
        p->PresetpositionOption = positions;
        return *p;
    }
    slothjson::RNetCameraPresetposition_t entry;
    entry.hw_uniqname = hwName;
    Slots positions;
    fillSlots(positions);
    entry.PresetpositionOption = positions;
    return entry;
}

slothjson::RNetCameraPresetpositionOptions_t
RDeviceTable::selectPresetpositionByHWUniqnameId(const std::string &hwName, int presetId) const
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    for (const auto &p : m_presets) {
        if (p.hw_uniqname != hwName)
            continue;
        for (const auto &s : p.PresetpositionOption) {
            if (s.presetid == presetId)
                return s;
        }
    }
    return slothjson::RNetCameraPresetpositionOptions_t();
}

void RDeviceTable::updatePresetpositionByHWUniqnameId(
    const std::string &hwName, int presetId, slothjson::RNetCameraPresetpositionOptions_t slot)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    Slots positions;
    if (auto *p = presetOf(hwName))
        positions.assign(p->PresetpositionOption.begin(), p->PresetpositionOption.end());
    fillSlots(positions);
    for (auto &s : positions) {
        if (s.presetid == presetId) {
            s = slot;
            updatePresetsLocked(hwName, positions);
            return;
        }
    }
}

void RDeviceTable::removePresetpositionByHWUniqnameId(const std::string &hwName, int presetId)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto *p = presetOf(hwName);
    if (!p)
        return;
    for (auto &s : p->PresetpositionOption) {
        if (s.presetid == presetId) {
            s = slothjson::RNetCameraPresetpositionOptions_t();
            return;
        }
    }
}

void RDeviceTable::removePresetpositionsByHWUniqname(const std::string &hwName)
{
    Zq::RRecursiveMutexLocker lock(m_lock);
    auto it = std::find_if(
        m_presets.begin(), m_presets.end(),
        [&](const slothjson::RNetCameraPresetposition_t &p) { return p.hw_uniqname == hwName; });
    if (it != m_presets.end())
        m_presets.erase(it);
}

} // namespace Zq::RRtc
