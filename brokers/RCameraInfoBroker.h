#pragma once

#include "vordane_export.h"

#include <list>
#include <string>

namespace Zq {

// Information on the cameras of the machine; one shared object per camera factory.
class VORDANE_EXPORT RCameraInfoBroker
{
public:
    virtual std::string r_defaultCamera() = 0;
    virtual std::string r_description() = 0;
    virtual std::string r_deviceName() = 0;
    virtual bool r_isAvailable() = 0;
    virtual int r_orientation() = 0;
    virtual int r_position() = 0;
    virtual std::list<std::string> r_availableCameras() = 0;

protected:
    ~RCameraInfoBroker() = default;
};

} // namespace Zq
