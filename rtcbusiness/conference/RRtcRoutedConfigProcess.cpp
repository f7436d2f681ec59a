#include "rtcbusiness/conference/RRtcRoutedConfigProcess.h"

#include "rtcbusiness/hub/RRtcMasterControl.h"

namespace Zq::RRtc {

RRtcRoutedConfigProcess::RRtcRoutedConfigProcess(RRtcMasterControl *ctrl)
    : RRtcRoutedProcess(ctrl, "RRtcConfigProcess")
    , m_config(std::make_unique<RRtcConfigProcess>(ctrl ? ctrl->getConfigMgr() : nullptr))
{
    set_can_process_endpoints(m_config->endpoints());
}

RRtcRoutedConfigProcess::~RRtcRoutedConfigProcess() = default;

slothjson::RMessageResponse_t RRtcRoutedConfigProcess::get(slothjson::RMessage_t *msg)
{
    return m_config->get(msg);
}

slothjson::RMessageResponse_t RRtcRoutedConfigProcess::update(slothjson::RMessage_t *msg)
{
    return m_config->update(msg);
}

slothjson::RMessageResponse_t RRtcRoutedConfigProcess::remove(slothjson::RMessage_t *msg)
{
    return m_config->remove(msg);
}

} // namespace Zq::RRtc
