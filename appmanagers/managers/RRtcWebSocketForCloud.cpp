/*
 * Stores the control and factory pointers without using or freeing them; connectTo() ignores its
 * argument and reports success, and a disconnect only leaves a trace line.
 */
#include "appmanagers/managers/RRtcWebSocketForCloud.h"

#include "platform/corelib/RLog.h"

namespace Zq::RAppBusiness {

RRtcWebSocketForCloud::RRtcWebSocketForCloud(RAppMasterControl *ctrl, RWebSocketFactory *factory)
    : m_ctrl(ctrl)
    , m_factory(factory)
{}

RRtcWebSocketForCloud::~RRtcWebSocketForCloud() = default;

bool RRtcWebSocketForCloud::connectTo(const std::string &)
{
    return true;
}

void RRtcWebSocketForCloud::r_disconnected()
{
    rtraceLog(2, "RRtcWebSocketForCloud::r_disconnected:message:{0}", true);
}

} // namespace Zq::RAppBusiness
