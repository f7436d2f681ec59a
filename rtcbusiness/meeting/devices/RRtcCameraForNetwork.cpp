#include "rtcbusiness/meeting/devices/RRtcCameraForNetwork.h"

namespace Zq {
namespace RRtc {

RRtcCameraForNetwork::RRtcCameraForNetwork(RRtcMasterControl *ctrl, Zq::RCameraFactory *factory,
                                           ResultHandler onResult, RegisteredSource registered)
    : RRtcCamera(ctrl, factory, 42)
    , m_onResult(std::move(onResult))
    , m_registered(std::move(registered))
{}

RRtcCameraForNetwork::~RRtcCameraForNetwork()
{
    detach();
}

std::list<std::string> RRtcCameraForNetwork::registeredCameras() const
{
    return {m_registered ? m_registered() : std::string("{\"cameras\":[]}")};
}

void RRtcCameraForNetwork::result(int code, const std::string &text)
{
    if (m_onResult)
        m_onResult(code, text);
}

} // namespace RRtc
} // namespace Zq
