#pragma once

#include "gostrev_export.h"
#include "platform/videocapture/IGalmerinManager.h"

#include <atomic>

namespace VimoroRtc {

class ZQCaptureSinkTarget;

// Turns a capture failure on a device into a stream error for the SDK user: the lowest
// stream bound to the device gets onVideoStreamErrorConfirm with the capture error.
class GOSTREV_EXPORT MyVideoCaptureObserver : public galmerinmodule::IGalmerinObserver
{
public:
    explicit MyVideoCaptureObserver(ZQCaptureSinkTarget *engineSdk);
    void OnCaptureError(const std::string &deviceId) override;
    // Null stops the reports (the SDK object goes away before the capture manager).
    void setEngineSdk(ZQCaptureSinkTarget *engineSdk) { m_engineSdk = engineSdk; }

private:
    std::atomic<ZQCaptureSinkTarget *> m_engineSdk;
};

} // namespace VimoroRtc
