#pragma once

#include "rtcrecords/RCallBackRecords.h"

namespace rudvane {

// The network quality of the local user.
class RNetWorkCallback
{
public:
    virtual void onNetworkStatusConfirm(RNetWorkQuality) {}

protected:
    ~RNetWorkCallback() = default;
};

} // namespace rudvane
