// Installs the maker of the selection business into the hub when the
// library loads, so the shared hub code never names the selection classes.
#include "platform/corelib/RLog.h"
#include "rtcbusiness/meeting/selection/RSelectVideoThread.h"
#include "rtcbusiness/meeting/selection/RSelectVideoThreadV4.h"
#include "rtcbusiness/shared/components/RRtcBusinessConfig.h"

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
        rtraceLog(2, "new RSelectVideoThreadV4");
        return std::make_unique<RSelectVideoThreadV4>(RRtcBusinessConfig(ctrl));
    }
    rtraceLog(2, "new RSelectVideoThread");
    return std::make_unique<RSelectVideoThread>(RRtcBusinessConfig(ctrl));
}

} // namespace Zq::RRtc
