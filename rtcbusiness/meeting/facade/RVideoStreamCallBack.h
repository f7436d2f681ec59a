#pragma once

#include "rtcrecords/RCallBackRecords.h"

#include <cstdint>

namespace rudvane {

// Layouts, decoded video frames of users and stream errors.
class RVideoStreamCallBack
{
public:
    virtual void onLayoutChanged(const LurmontOptionsList &) {}
    virtual void reservedStreamCallback() {}
    // One decoded frame; the planes are borrowed for the call.
    virtual void onUserVideoStream(uint64_t, int, RMediaData, const RMediaFormat &) {}
    virtual void onVideoStreamErrorConfirm(RVideoError) {}

protected:
    ~RVideoStreamCallBack() = default;
};

} // namespace rudvane
