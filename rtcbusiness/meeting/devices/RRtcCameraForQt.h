#pragma once

#include "corvend_export.h"
#include "rtcbusiness/shared/components/RRtcCamera.h"

namespace Zq {
namespace RRtc {

// A local capture camera (kind 43) of the program's camera factory: its
// frames go to the master control as the local picture and as source 5000
// of the own terminal.
class CORVEND_EXPORT RRtcCameraForQt : public RRtcCamera
{
public:
    RRtcCameraForQt(RRtcMasterControl *ctrl, Zq::RCameraFactory *factory);
    ~RRtcCameraForQt() override;

protected:
    void frame(int width, int height, unsigned char *y, unsigned char *u, unsigned char *v,
               bool flag) override;
    void event(int, int, void *, int, unsigned) override {}
    void state(int) override {}
    void result(int, const std::string &) override {}
};

} // namespace RRtc
} // namespace Zq
