#pragma once

#include "rtcrecords/RFacadeRecords.h"

namespace rudvane {

// Cameras plugged in and removed.
class RVideoDevCallBack
{
public:
    virtual void onVideoDevAddConfirm(const RVideoInfo &) {}
    virtual void onVideoDevRemoveConfirm(const RVideoInfo &) {}

protected:
    ~RVideoDevCallBack() = default;
};

} // namespace rudvane
