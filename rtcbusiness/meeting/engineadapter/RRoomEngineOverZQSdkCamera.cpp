// The cameras with their names, a camera's mirrors, capture profile and
// pan-tilt-zoom support over the engine SDK's video-device manager; none,
// -1 or false while there is none.

#include "rtcbusiness/meeting/engineadapter/RRoomEngineOverZQSdk.h"
#include "rtcbusiness/meeting/room/ZQSdk.h"
#include "rtcenginesdk/ZQCameraController.h"
#include "rtcenginesdk/ZQVideoDeviceManager.h"
#include "rtcenginesdk/Zentrol.h"

#include <cstring>
#include <list>

namespace rudvane {

namespace {

VimoroRtc::ZQVideoDeviceManager *videoDevices()
{
    VimoroRtc::Zentrol *engine = ZQ::ZQSdk::instance()->getRtcEngne();
    return engine ? engine->getVideoDeviceManager() : nullptr;
}

} // namespace

std::vector<std::pair<std::string, std::string>> RRoomEngineOverZQSdk::cameras()
{
    std::vector<std::pair<std::string, std::string>> named;
    VimoroRtc::ZQVideoDeviceManager *devices = videoDevices();
    std::list<VimoroRtc::ZQVideoDevInfo> list;
    if (devices && devices->getDevList(list) == 0)
        for (const VimoroRtc::ZQVideoDevInfo &d : list) {
            if (!d.id[0])
                continue;
            std::string id(d.id, ::strnlen(d.id, sizeof d.id));
            std::string name(d.name, ::strnlen(d.name, sizeof d.name));
            // A camera the SDK gives no name is shown by its id.
            named.emplace_back(id, name.empty() ? id : name);
        }
    return named;
}

int RRoomEngineOverZQSdk::setDeviceParameter(const std::string &deviceId, int parameter,
                                             const void *value, int size)
{
    VimoroRtc::ZQVideoDeviceManager *devices = videoDevices();
    return devices ? devices->setDeviceParameter(deviceId.c_str(), parameter, value, size) : -1;
}

bool RRoomEngineOverZQSdk::deviceProfile(const std::string &deviceId, int &width, int &height,
                                         int &rate)
{
    VimoroRtc::ZQVideoDeviceManager *devices = videoDevices();
    if (!devices)
        return false;
    VimoroRtc::ZQVideoDeviceProfile profile;
    devices->getCurrentDeviceProfile(deviceId, &profile);
    // The SDK marks the record filled also for a camera that is not open,
    // with no size: that is no profile, not a profile of 0 x 0.
    if (!profile.filled || profile.width <= 0 || profile.height <= 0)
        return false;
    width = profile.width;
    height = profile.height;
    rate = profile.frameRate;
    return true;
}

std::string RRoomEngineOverZQSdk::deviceFormat(const std::string &deviceId)
{
    VimoroRtc::ZQVideoDeviceManager *devices = videoDevices();
    if (!devices)
        return std::string();
    VimoroRtc::ZQVideoDeviceProfile profile;
    devices->getCurrentDeviceProfile(deviceId, &profile);
    return std::string(profile.format, strnlen(profile.format, sizeof(profile.format)));
}

namespace {

// The SDK's one controller, aimed at the camera and told how it is steered.
// The controller keeps the protocol per camera, so telling it again each
// time leaves nothing of another camera's behind.
VimoroRtc::ZQCameraController *controllerOf(const std::string &deviceId, int controlProtocol)
{
    VimoroRtc::ZQVideoDeviceManager *devices = videoDevices();
    VimoroRtc::ZQCameraController *controller =
        devices && !deviceId.empty() ? devices->getCameraController(deviceId.c_str()) : nullptr;
    if (controller)
        controller->setControlProtocol(controlProtocol);
    return controller;
}

} // namespace

bool RRoomEngineOverZQSdk::isPtzSupported(const std::string &deviceId, int controlProtocol)
{
    VimoroRtc::ZQCameraController *controller = controllerOf(deviceId, controlProtocol);
    return controller && controller->isPtzSupported();
}

int RRoomEngineOverZQSdk::moveCamera(const std::string &deviceId, int controlProtocol, int command)
{
    VimoroRtc::ZQCameraController *controller = controllerOf(deviceId, controlProtocol);
    return controller ? controller->ptzControl(command) : -1;
}

} // namespace rudvane
