// A camera's local and sent mirrors, the capture profile of the meeting's
// first channel and whether a camera pans, tilts or zooms, through the
// engine's video-device manager.

#include "platform/corelib/RLog.h"
#include "rtcbusiness/shared/components/RRazUvodaComponent.h"
#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"

#include <cstdint>

namespace Zq {
namespace RRtc {

namespace {

// The engine's device properties: the local render's record (20 bytes, its
// last flag the mirror) and the sent picture's mirror (one byte).
constexpr int kLocalRender = 11;
constexpr int kLocalRenderSize = 20;
constexpr int kLocalMirrorFlag = 16;
constexpr int kSendMirror = 26;

} // namespace

bool RRazUvodaComponent::setEnableLocalMirror(const std::string &deviceId, bool on)
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    uint8_t record[kLocalRenderSize] = {};
    record[kLocalMirrorFlag] = on ? 1 : 0;
    const int result =
        engine ? engine->setDeviceParameter(deviceId, kLocalRender, record, kLocalRenderSize) : -1;
    rtraceLog(2, "******* RRazUvodaComponent::setEnableLocalMirror {0} on:{1} result:{2}******",
              deviceId, on, result);
    return result == 0;
}

bool RRazUvodaComponent::setEnableSendMirror(const std::string &deviceId, bool on)
{
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    const uint8_t flag = on ? 1 : 0;
    const int result = engine ? engine->setDeviceParameter(deviceId, kSendMirror, &flag, 1) : -1;
    rtraceLog(2, "******* RRazUvodaComponent::setEnableSendMirror {0} on:{1} result:{2}******",
              deviceId, on, result);
    return result == 0;
}

bool RRazUvodaComponent::getCurrentDeviceProfile(int &width, int &height, int &rate)
{
    width = height = rate = 0;
    // Channel 0's camera is the one bound after the join.
    const std::string camera = getDefaultVideoDevice();
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    if (camera.empty() || !engine)
        return false;
    int w = 0;
    int h = 0;
    int r = 0;
    if (!engine->deviceProfile(camera, w, h, r))
        return false;
    width = w;
    height = h;
    rate = r;
    return true;
}

std::string RRazUvodaComponent::getCurrentDeviceFormat()
{
    const std::string camera = getDefaultVideoDevice();
    RRtcRoomEngine *engine = RRtcEnginePort::roomEngine();
    return camera.empty() || !engine ? std::string() : engine->deviceFormat(camera);
}

} // namespace RRtc
} // namespace Zq
