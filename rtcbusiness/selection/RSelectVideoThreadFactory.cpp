// Installs the maker of the selection business into the hub when the
// library loads, so the shared hub code never names the selection classes.
#include "rtcbusiness/engine/RRtcBusinessConfig.h"
#include "rtcbusiness/selection/RSelectVideoThread.h"
#include "rtcbusiness/selection/RSelectVideoThreadV4.h"

#include <iostream>

namespace Zq::RRtc {

namespace {

std::unique_ptr<RRtcSelectionThreadSeam> makeSelectionThread(RRtcMasterControl *ctrl,
                                                             const std::string &version)
{
    return RSelectVideoThread::create(ctrl, version);
}

struct Installer
{
    Installer() { RRtcMasterControl::setSelectionThreadFactory(&makeSelectionThread); }
};
const Installer kInstaller;

} // namespace

} // namespace Zq::RRtc

namespace Zq::RRtc {

std::unique_ptr<RSelectVideoThreadBase> RSelectVideoThread::create(RRtcMasterControl *ctrl,
                                                                   const std::string &version)
{
    if (version == "v4") {
        std::cout << "new RSelectVideoThreadV4" << std::endl;
        return std::make_unique<RSelectVideoThreadV4>(RRtcBusinessConfig(ctrl));
    }
    std::cout << "new RSelectVideoThread" << std::endl;
    return std::make_unique<RSelectVideoThread>(RRtcBusinessConfig(ctrl));
}

} // namespace Zq::RRtc
