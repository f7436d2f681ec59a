/*
 * Keeps the process-wide pointer to the installed engine bridge and supplies the default managers,
 * which are null.
 */
#include "rtcbusiness/shared/enginebridge/RRtcEngineBridge.h"

#include "rtcbusiness/shared/enginebridge/RRtcBusiness.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <atomic>

namespace Zq::RRtc {

namespace {
// The atomic covers only the pointer: a caller may still hold a bridge after install(nullptr), so
// the bridge must outlive such use.
std::atomic<RRtcEngineBridge *> g_bridge{nullptr};
} // namespace

RRtcEngineBridge::~RRtcEngineBridge() = default;

// Defined here because returning a unique_ptr needs the complete type.
std::unique_ptr<RRtcAudioManagerSeam>
RRtcEngineBridge::createAudioManager(const RRtcBusinessConfig &)
{
    return nullptr;
}

RRtcEngineBridge *RRtcEngineBridge::installed()
{
    return g_bridge.load();
}

void RRtcEngineBridge::install(RRtcEngineBridge *bridge)
{
    g_bridge.store(bridge);
}

std::unique_ptr<RRtcCameraManagerSeam>
RRtcEngineBridge::createCameraManager(const RRtcBusinessConfig &)
{
    return nullptr;
}

std::unique_ptr<RRtcBusiness> RRtcEngineBridge::createVideoDeviceManager(const RRtcBusinessConfig &)
{
    return nullptr;
}

} // namespace Zq::RRtc
