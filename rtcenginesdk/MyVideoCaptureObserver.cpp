/*
 * Passes a device's capture failure on to the SDK's stream callback, and drops it when the target,
 * a bound stream or the callback is absent.
 */
#include "rtcenginesdk/MyVideoCaptureObserver.h"

#include "rtcengine/managers/ZQVideSteamCallback.h"
#include "rtcenginesdk/ZQCaptureSinkTarget.h"

namespace VimoroRtc {

MyVideoCaptureObserver::MyVideoCaptureObserver(ZQCaptureSinkTarget *engineSdk)
    : m_engineSdk(engineSdk)
{}

void MyVideoCaptureObserver::OnCaptureError(const std::string &deviceId)
{
    // A single load keeps the null check and the later uses on the same pointer value while
    // setEngineSdk may store another.
    ZQCaptureSinkTarget *sdk = m_engineSdk.load();
    if (!sdk)
        return;
    const int32_t streamId = sdk->findStreamByDevice(deviceId);
    if (streamId < 0)
        return;
    if (ZQVideSteamCallback *callback = sdk->sdkStreamCallback())
        callback->onVideoStreamErrorConfirm(streamId, kZQVideoErrorCapture);
}

} // namespace VimoroRtc
