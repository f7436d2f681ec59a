// The local cameras the video component knows: the SDK's list and the one
// chosen for the meeting's first capture channel.
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"

#include "messages/RVideosDevInfo_t.h"
#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/cache/RRazUvodaCache.h"
#include "rtcbusiness/shared/components/RRtcPluginMgr.h"
#include "rtcbusiness/shared/components/RRtcTermComponent.h"
#include "rtcbusiness/shared/components/RVideoDeviceConfig.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <algorithm>
#include <utility>

namespace Zq {
namespace RRtc {

std::string RRazUvodaComponent::chooseCamera(const std::vector<std::string> &listed,
                                             const std::string &configured)
{
    if (listed.empty())
        return std::string();
    if (!configured.empty() && std::find(listed.begin(), listed.end(), configured) != listed.end())
        return configured;
    return listed.front();
}

slothjson::RVideosDevInfo_t RRazUvodaComponent::getCameraDevices(bool refresh)
{
    return cameraDevices(refresh, nullptr);
}

slothjson::RVideosDevInfo_t RRazUvodaComponent::cameraDevices(bool refresh, std::string *chosenOut)
{
    // The record's address never changes; its contents are the lock's.
    if (!m_devices)
        return slothjson::RVideosDevInfo_t();
    RRtcRoomEngine *engine = refresh ? RRtcEnginePort::roomEngine() : nullptr;
    if (!engine) {
        RMutexLocker guard(m_camerasLock);
        if (chosenOut)
            *chosenOut = m_defaultDevices[0];
        return *m_devices;
    }
    uint64_t ticket = 0;
    {
        RMutexLocker guard(m_camerasLock);
        ticket = ++m_camerasAsked;
    }
    // The SDK and the cache are asked without the lock: both take locks of
    // their own, and the SDK may take its time.
    std::vector<std::string> ids;
    slothjson::RVideosDevInfo_t listed;
    for (const auto &[id, name] : engine->cameras()) {
        ids.push_back(id);
        slothjson::RVideoDevInfo_t camera;
        camera.devid = id;
        camera.devname = name;
        listed.videsInfo.push_back(camera);
    }
    rtraceLog(2,
              "******* RRazUvodaComponent::getCameraDevices: call sdk getCameraDevices, "
              "videolist.size: {0}  ******",
              listed.videsInfo.size());
    // Channel 0's camera: the configured one (the camera manager's choice
    // for the first channel, else the camera settings') while it is listed,
    // else the first.
    RRtcMasterControl *ctrl = RRtcPluginMgr::instance()->masterCtrl();
    RRazUvodaCache *cache = ctrl ? ctrl->cache() : nullptr;
    std::string configured = cache ? cache->selectVideoConfigDeviceName(0) : std::string();
    if (configured.empty())
        configured = RVideoDeviceConfig::instance()->captureDeviceName(0);
    const std::string chosen = chooseCamera(ids, configured);
    slothjson::RVideosDevInfo_t stored;
    std::vector<std::string> current;
    bool fresh = false;
    {
        RMutexLocker guard(m_camerasLock);
        // A refresh asked later has already stored a newer list.
        if (ticket >= m_camerasStored) {
            fresh = true;
            m_camerasStored = ticket;
            m_devices->videsInfo = std::move(listed.videsInfo);
            // With two or three cameras channel 0 keeps the first configured
            // one, which init bound.
            if (m_videoModel.load() < 2 || m_defaultDevices[0].empty())
                m_defaultDevices[0] = chosen;
            const auto bound = m_channels.find(m_currentChannel);
            if (bound != m_channels.end())
                for (const std::string &id : ids)
                    if (id == bound->second)
                        current.push_back(id);
        }
        if (chosenOut)
            *chosenOut = m_defaultDevices[0];
        stored = *m_devices;
    }
    if (fresh) {
        // The own terminal's record follows the list; the settings learn the
        // current camera is still there. Both outside the lock: they take
        // locks of their own.
        if (RRtcTermComponent *term = RRtcPluginMgr::instance()->getTermComponet())
            term->updateLocalCameraDevices(stored);
        if (!current.empty())
            RVideoDeviceConfig::instance()->updateLocalVideoDevices(current);
    }
    return stored;
}

std::string RRazUvodaComponent::getDefaultVideoDevice() const
{
    RMutexLocker guard(m_camerasLock);
    return m_defaultDevices[0];
}

bool RRazUvodaComponent::startPreview(const std::string &deviceId, int profile)
{
    rtraceLog(2, "******* RRazUvodaComponent::startPreview start:{0}******", deviceId);
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    const int result =
        engine ? engine->startPreview(deviceId, static_cast<VimoroRtc::ZQVideoProfileType>(profile))
               : -1;
    rtraceLog(2, "******* RRazUvodaComponent::startPreview end:{0}******", result);
    return result == 0;
}

bool RRazUvodaComponent::stopPreview(const std::string &deviceId)
{
    rtraceLog(2, "******* RRazUvodaComponent::stopPreview start:{0}******", deviceId);
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    const int result = engine ? engine->stopPreview(deviceId) : -1;
    rtraceLog(2, "******* RRazUvodaComponent::stopPreview end:{0}******", result);
    return result == 0;
}

slothjson::RMessageResponse_t RRazUvodaComponent::getVideoDeviceList(slothjson::RMessage_t *request)
{
    using RMessage::RMessageTool;
    if (!request)
        return RMessageTool::make_code_response(slothjson::RMessage_t(), RMessage::eParamError,
                                                std::string());
    request->header.traces.push_back(getSignName());
    // The record is filled at the join; a list never asked yet (settings
    // opened before the engine reported the cameras) is asked now.
    slothjson::RVideosDevInfo_t devices = getCameraDevices(false);
    if (devices.videsInfo.empty())
        devices = getCameraDevices(true);
    std::string data;
    if (!slothjson::dump_to_string(devices, data))
        return RMessageTool::make_msg_response(request->header, RMessage::eUnknow,
                                               "getVideoDeviceList encode fail", std::string());
    return RMessageTool::make_msg_response(request->header, RMessage::eNoError, "noerror", data);
}

void RRazUvodaComponent::setConfigUserDev()
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    if (!engine)
        return;
    std::string camera;
    cameraDevices(true, &camera);
    if (camera.empty()) {
        rtraceLog(2, "******* RRazUvodaComponent::setConfigUserDev no camera ******");
        return;
    }
    const int result = engine->setCaptureDevice(0, camera);
    rtraceLog(2, "******* RRazUvodaComponent::setConfigUserDev channel 0: {0} result:{1} ******",
              camera, result);
    RMutexLocker guard(m_camerasLock);
    m_channels.emplace(0, camera);
    m_currentChannel = 0;
}

} // namespace RRtc
} // namespace Zq
