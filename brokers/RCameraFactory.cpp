#include "brokers/RCameraFactory.h"

namespace Zq {

RCameraFactory::RCameraFactory()
{
    installIdentity<RCameraFactory>();
}

RCameraFactory::~RCameraFactory() = default;

const char *RCameraFactory::getClassNameStatic()
{
    return "RCameraFactory";
}

RCameraBroker *RCameraFactory::createCamera(const std::string &device, int unused)
{
    (void)device;
    (void)unused;
    return nullptr;
}

bool RCameraFactory::destroyCamera(RCameraBroker *camera)
{
    (void)camera;
    return false;
}

RCameraInfoBroker *RCameraFactory::cameraInfo()
{
    return nullptr;
}

bool RCameraFactory::destroyCameraInfo(RCameraInfoBroker *info)
{
    (void)info;
    return true;
}

} // namespace Zq
