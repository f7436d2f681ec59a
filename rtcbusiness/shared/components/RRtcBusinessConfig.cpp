/*
 * Forwards to the master control a manager was given and turns a missing one into null or no
 * action. It stores just the pointer, so the control must outlive the copies that use it.
 */
#include "rtcbusiness/shared/components/RRtcBusinessConfig.h"

#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq {
namespace RRtc {

RRtcBusinessConfig::RRtcBusinessConfig(RRtcMasterControl *ctrl)
    : m_ctrl(ctrl)
{}

RRtcMasterControl *RRtcBusinessConfig::ctrl() const
{
    return m_ctrl;
}

RRazUvodaCache *RRtcBusinessConfig::cache() const
{
    return m_ctrl ? m_ctrl->cache() : nullptr;
}

RDaveVOCallback *RRtcBusinessConfig::daveVoCallback() const
{
    return m_ctrl ? m_ctrl->daveVoCallback() : nullptr;
}

void RRtcBusinessConfig::setDaveVoCallback(RDaveVOCallback *callback) const
{
    if (m_ctrl)
        m_ctrl->setDaveVOCallback(callback);
}

} // namespace RRtc
} // namespace Zq
