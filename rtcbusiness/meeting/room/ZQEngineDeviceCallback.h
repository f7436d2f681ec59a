#pragma once

#include "corvend_export.h"
#include "rtcenginesdk/ZQVideoDeviceManager.h"

namespace ZQ {

// The engine SDK's video-device callback: cameras plugged in or pulled out
// go on to the signal hub unchanged.
class CORVEND_EXPORT ZQEngineDeviceCallback : public VimoroRtc::ZQVideoDeviceManager::ZQCallback
{
public:
    ZQEngineDeviceCallback() = default;
    ~ZQEngineDeviceCallback() override = default;

    void onVideoDeviceStateChanged(VimoroRtc::ZQVideoDevInfo info,
                                   VimoroRtc::ZQVideoDeviceType type,
                                   VimoroRtc::ZQVideoDeviceState state) override;
};

} // namespace ZQ
