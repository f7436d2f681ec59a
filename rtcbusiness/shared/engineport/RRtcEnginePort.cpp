#include "rtcbusiness/shared/engineport/RRtcEnginePort.h"

#include "rtcbusiness/shared/components/RRtcBusiness.h"
#include "rtcbusiness/shared/engineport/RRtcConferenceEngine.h"
#include "rtcbusiness/shared/engineport/RRtcRoomEngine.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

#include <atomic>

namespace Zq::RRtc {

namespace {
// Written at load (and by tests), read from every thread that reaches the
// engine: atomic, never locked.
std::atomic<RRtcEnginePort *> g_port{nullptr};
} // namespace

RRtcEnginePort::~RRtcEnginePort() = default;

RRtcEnginePort *RRtcEnginePort::installed()
{
    return g_port.load();
}

void RRtcEnginePort::install(RRtcEnginePort *port)
{
    g_port.store(port);
}

RRtcRoomEngine *RRtcEnginePort::roomEngine()
{
    RRtcEnginePort *port = installed();
    return port ? port->room() : nullptr;
}

RRtcConferenceEngine *RRtcEnginePort::conferenceEngine()
{
    RRtcEnginePort *port = installed();
    return port ? port->conference() : nullptr;
}

RRtcConferenceEngine *RRtcEnginePort::conferenceEngineOr(RRtcConferenceEngine *bound)
{
    // The base form refuses every call (-1): what a missing engine turns
    // each operation into.
    static RRtcConferenceEngine none;
    if (bound)
        return bound;
    RRtcConferenceEngine *engine = conferenceEngine();
    return engine ? engine : &none;
}

std::unique_ptr<RRtcAudioManagerSeam> RRtcEnginePort::createAudioManager(const RRtcBusinessConfig &)
{
    return nullptr;
}

std::unique_ptr<RRtcCameraManagerSeam>
RRtcEnginePort::createCameraManager(const RRtcBusinessConfig &)
{
    return nullptr;
}

std::unique_ptr<RRtcBusiness> RRtcEnginePort::createVideoDeviceManager(const RRtcBusinessConfig &)
{
    return nullptr;
}

} // namespace Zq::RRtc
