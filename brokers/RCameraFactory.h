#pragma once

#include "brokers/RBroker.h"
#include "vordane_export.h"

#include <string>

namespace Zq {

class RCameraBroker;
class RCameraInfoBroker;

// The camera broker factory, found under "RCameraFactory". A concrete factory
// derives from this class and installs no identity of its own.
//
// Every operation is the concrete factory's to implement: one that forgets
// an override does not compile.
class VORDANE_EXPORT RCameraFactory : public RBroker
{
public:
    RCameraFactory();
    ~RCameraFactory() override;

    static const char *getClassNameStatic();

    // A new stopped camera for the device, owned by the factory; the integer is ignored.
    virtual RCameraBroker *createCamera(const std::string &device, int unused) = 0;
    virtual bool destroyCamera(RCameraBroker *camera) = 0;
    // One shared object per factory, made on the first call.
    virtual RCameraInfoBroker *cameraInfo() = 0;
    // Always true; the shared object stays with the factory.
    virtual bool destroyCameraInfo(RCameraInfoBroker *info) = 0;
};

} // namespace Zq
