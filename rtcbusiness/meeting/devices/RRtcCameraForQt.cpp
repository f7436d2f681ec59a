#include "rtcbusiness/meeting/devices/RRtcCameraForQt.h"

#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq {
namespace RRtc {

RRtcCameraForQt::RRtcCameraForQt(RRtcMasterControl *ctrl, Zq::RCameraFactory *factory)
    : RRtcCamera(ctrl, factory, 43)
{}

RRtcCameraForQt::~RRtcCameraForQt()
{
    detach();
}

void RRtcCameraForQt::frame(int width, int height, unsigned char *y, unsigned char *u,
                            unsigned char *v, bool flag)
{
    RRtcMasterControl *ctrl = masterControl();
    if (!ctrl)
        return;
    ctrl->inputLocalVideoStream(y, u, v, width, height, flag);
    ctrl->onVideoDataRecieved(5000, 0, 0, y, u, v, width, height);
}

} // namespace RRtc
} // namespace Zq
