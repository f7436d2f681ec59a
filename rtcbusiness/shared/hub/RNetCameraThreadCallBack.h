#pragma once

#include "rtcshared_export.h"

#include <string>

namespace Zq {
namespace RRtc {

// Told of each network camera the worker registered, on the worker thread.
class RTCSHARED_EXPORT RNetCameraThreadCallBack
{
public:
    // result: the new device id (0 or more) or a negative error; device: the
    // JSON text of the device record.
    virtual void onCameraRegistered(int result, std::string device) = 0;

protected:
    ~RNetCameraThreadCallBack() = default;
};

} // namespace RRtc
} // namespace Zq
