#pragma once

#include "rtcbusiness/shared/hub/RMessageProcess.h"
#include "rtcshared_export.h"

#include <string>

namespace Zq {
namespace RRtc {

class RRtcMasterControl;

// Base of the first-generation processes the router creates: each knows the
// master control it works for (not owned, may be absent) and the class name
// under which the routing table lists it.
class RTCSHARED_EXPORT RRtcRoutedProcess : public RMessage::RMessageProcess
{
public:
    RRtcRoutedProcess(RRtcMasterControl *ctrl, std::string className);
    ~RRtcRoutedProcess() override;

    RRtcMasterControl *masterControl() const { return m_ctrl; }
    const std::string &className() const { return m_className; }

private:
    RRtcMasterControl *const m_ctrl;
    const std::string m_className;
};

} // namespace RRtc
} // namespace Zq
