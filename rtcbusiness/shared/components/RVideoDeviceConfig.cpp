#include "rtcbusiness/shared/components/RVideoDeviceConfig.h"

#include "messages/RDevices_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/cache/RRazUvodaItem.h"
#include "rtcbusiness/shared/components/RRtcAppConfig.h"
#include "rtcbusiness/shared/conference/RRtcConfigGroup.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq::RRtc {

const char *const RVideoDeviceConfig::kCameraModel = "cameraModel";
const char *const RVideoDeviceConfig::kCaptureDeviceNames[3] = {"currentVideoCaptureDeviceUName",
                                                                "secondVideoCaptureDeviceUName",
                                                                "thirdVideoCaptureDeviceUName"};
const char *const RVideoDeviceConfig::kCameraMirror = "cameraMirror";
const char *const RVideoDeviceConfig::kProfileTypes[3] = {
    "videoProfileType", "secondvideoProfileType", "thirdvideoProfileType"};

const char *RVideoDeviceConfig::configName()
{
    return "ui";
}

const char *RVideoDeviceConfig::groupName()
{
    return "AppUser";
}

const char *RVideoDeviceConfig::moduleName()
{
    return "RVideo";
}

RVideoDeviceConfig *RVideoDeviceConfig::instance()
{
    static RVideoDeviceConfig *const config = new RVideoDeviceConfig();
    return config;
}

std::string RVideoDeviceConfig::readKey(RRtcMasterControl *ctrl, const std::string &key,
                                        bool *found)
{
    if (found)
        *found = false;
    RRazUvodaCache *cache = ctrl ? ctrl->cache() : nullptr;
    if (!cache)
        return std::string();
    const RRtcConfigGroup group(cache->getGroupConfigById(configName(), groupName()).group);
    const RRtcConfigModule module = group.findModule(moduleName());
    const auto &props = module.record().options.options;
    const auto prop = props.find(key);
    if (prop == props.end())
        return std::string();
    if (found)
        *found = true;
    // The configuration writes "null" for an empty value.
    return prop->second == "null" ? std::string() : prop->second;
}

bool RVideoDeviceConfig::writeKey(RRtcMasterControl *ctrl, const std::string &key,
                                  const std::string &value)
{
    RRtcAppConfig *config = ctrl ? ctrl->appConfig() : nullptr;
    if (!config)
        return false;
    if (!config->updateXmlConfig(configName(), groupName(), moduleName(), key, value)) {
        rtraceLog(3, "RVideoDeviceConfig: {0} not written to the configuration", key);
        return false;
    }
    if (RRazUvodaCache *cache = ctrl->cache())
        cache->updateModulePropsById(configName(), groupName(), moduleName(), key, value);
    return true;
}

bool RVideoDeviceConfig::setMasterControl(RRtcMasterControl *ctrl)
{
    m_ctrl.store(ctrl);
    loadConfig();
    return false;
}

void RVideoDeviceConfig::forgetMasterControl(RRtcMasterControl *ctrl)
{
    m_ctrl.compare_exchange_strong(ctrl, nullptr);
}

void RVideoDeviceConfig::loadConfig()
{
    RRtcMasterControl *ctrl = m_ctrl.load();
    RRazUvodaCache *cache = ctrl ? ctrl->cache() : nullptr;
    if (!cache)
        return;
    auto text = [&](const char *key) { return readKey(ctrl, key, nullptr); };
    // A number the file does not set (the key missing or empty, as in the
    // shipped settings) is no setting: the model keeps its one camera and a
    // channel's profile is left to whoever starts the channel, rather than
    // reading 0, which is no model at all and the smallest picture.
    auto number = [&](const char *key, int unset) {
        const std::string value = text(key);
        return value.empty() ? unset : RRtcConfigProp(value).toInt();
    };
    const int model = number(kCameraModel, 1);
    cache->updateCamerasModel(model);
    std::string devices[3];
    for (int i = 0; i < 3; ++i)
        devices[i] = text(kCaptureDeviceNames[i]);
    bool unreadable = false;
    bool mirror = RRtcConfigProp(text(kCameraMirror)).toBool(&unreadable);
    if (unreadable)
        mirror = false;
    cache->updateCamerasMirr(mirror ? 1 : 0);
    int profiles[3];
    for (int i = 0; i < 3; ++i)
        profiles[i] = number(kProfileTypes[i], kNoProfile);
    RMutexLocker hold(m_lock);
    m_cameraModel = model;
    for (int i = 0; i < 3; ++i) {
        m_devices[i] = devices[i];
        m_profileTypes[i] = profiles[i];
    }
    m_cameraMirror = mirror;
}

std::string RVideoDeviceConfig::captureDeviceName(int stream) const
{
    RMutexLocker hold(m_lock);
    return stream >= 0 && stream <= 2 ? m_devices[stream] : std::string();
}

int RVideoDeviceConfig::profileTypeByChannel(int channel) const
{
    RMutexLocker hold(m_lock);
    return channel >= 0 && channel <= 2 ? m_profileTypes[channel] : kNoProfile;
}

int RVideoDeviceConfig::cameraModel() const
{
    RMutexLocker hold(m_lock);
    return m_cameraModel;
}

bool RVideoDeviceConfig::cameraMirror() const
{
    RMutexLocker hold(m_lock);
    return m_cameraMirror;
}

void RVideoDeviceConfig::setFirstProfileType(int flag)
{
    RMutexLocker hold(m_lock);
    m_profileTypes[0] = flag == 1 ? 9 : 10;
}

bool RVideoDeviceConfig::saveCaptureDevice(int stream, const std::string &uniqueName)
{
    if (stream < 0 || stream > 2)
        return false;
    const bool written = writeKey(m_ctrl.load(), kCaptureDeviceNames[stream], uniqueName);
    // The running program uses the new device even when the file kept the
    // old one.
    RMutexLocker hold(m_lock);
    m_devices[stream] = uniqueName;
    return written;
}

void RVideoDeviceConfig::updateLocalVideoDevices(const std::vector<std::string> &names)
{
    RRtcMasterControl *ctrl = m_ctrl.load();
    RRazUvodaCache *cache = ctrl ? ctrl->cache() : nullptr;
    if (!cache)
        return;
    const std::uint32_t own = cache->selectConfTermIdByType(Zq::eTerminalType_Own);
    const Zq::RRazUvodaItemState state = own > 0 ? cache->termState(own) : Zq::RRazUvodaItemState();
    slothjson::RDevices_t devices;
    RRtcCameraManagerSeam *cameras = ctrl->cameraManagerBusiness();
    for (const std::string &name : names) {
        slothjson::RDevice_t d;
        d.type = 1;
        d.options.id = 0;
        d.options.pri = 0;
        d.options.uniqename = name;
        d.options.state = state.videoState();
        // A local camera's hardware id is its device id. How it is steered
        // (a serial line's protocol) stays with it: the one known so far,
        // or the one kept for it, which the far end's control needs. So
        // does the name the list knows it by: the capture following a
        // camera plugged in rebuilds the list, and the camera the device
        // business has just listed must not come back nameless.
        d.options.hardwareId = name;
        const slothjson::RDevice_t known = cache->selectVideoDevice(name);
        if (known.options.uniqename == name) {
            d.options.name = known.options.name;
            d.options.controlType = known.options.controlType;
            d.options.protocolType = known.options.protocolType;
        }
        if (cameras)
            cameras->restoreControl(d);
        devices.devices.push_back(d);
    }
    cache->updateVideoDevices(devices);
    if (own > 0) {
        cache->modifyTermState(own, [&devices](Zq::RRazUvodaItemState &again) {
            again.setVideos(devices.devices);
            return true;
        });
    }
}

} // namespace Zq::RRtc
