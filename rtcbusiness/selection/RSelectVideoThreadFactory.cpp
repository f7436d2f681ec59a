// Installs the maker of the selection business into the hub when the
// library loads, so the shared hub code never names the selection classes.
#include "platform/corelib/RLog.h"
#include "rtcbusiness/engine/RRtcBusinessConfig.h"
#include "rtcbusiness/selection/RSelectVideoThread.h"

#include <iostream>

namespace Zq::RRtc {

namespace {

std::unique_ptr<RRtcSelectionThreadSeam> makeSelectionThread(RRtcMasterControl *ctrl,
                                                             const std::string &version)
{
    if (version == "v4") {
        // The version-4 thread is not part of this library yet: the
        // standard thread serves the configured "v4" too.
        rtraceLog(3, "RRtcMasterControl::initSubbusiness::selection version v4 not built, "
                     "using RSelectVideoThread");
    }
    std::cout << "new RSelectVideoThread" << std::endl;
    return std::make_unique<RSelectVideoThread>(RRtcBusinessConfig(ctrl));
}

struct Installer
{
    Installer() { RRtcMasterControl::setSelectionThreadFactory(&makeSelectionThread); }
};
const Installer kInstaller;

} // namespace

} // namespace Zq::RRtc
