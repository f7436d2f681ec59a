// A camera's mirrors, capture profile and pan-tilt-zoom support over the
// engine SDK's video-device manager; -1 or false while there is none.

#include "enginesdk/ZQCameraController.h"
#include "enginesdk/ZQVideoDeviceManager.h"
#include "enginesdk/Zentrol.h"
#include "rtcbusiness/facade/RRoomEngineOverZQSdk.h"
#include "rtcbusiness/room/ZQSdk.h"

namespace rudvane {

namespace {

VimoroRtc::ZQVideoDeviceManager *videoDevices()
{
    VimoroRtc::Zentrol *engine = ZQ::ZQSdk::instance()->getRtcEngne();
    return engine ? engine->getVideoDeviceManager() : nullptr;
}

} // namespace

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
    width = profile.width;
    height = profile.height;
    rate = profile.frameRate;
    return true;
}

bool RRoomEngineOverZQSdk::isPtzSupported(const std::string &deviceId)
{
    VimoroRtc::ZQVideoDeviceManager *devices = videoDevices();
    VimoroRtc::ZQCameraController *controller =
        devices ? devices->getCameraController(deviceId.c_str()) : nullptr;
    return controller && controller->isPtzSupported();
}

} // namespace rudvane
