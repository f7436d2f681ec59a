#include "rtcbusiness/shared/conference/RRtcConfStatus.h"

namespace Zq {

RRtcConfStatus::RRtcConfStatus(const slothjson::OnRspConfStatus_t &notification)
{
    takeValues(notification.confstatus);
}

RRtcConfStatus::RRtcConfStatus(const slothjson::RConferences_t &conferences)
{
    takeValues(conferences.states);
    m_status.subtitle = conferences.infos.subtitle;
    m_status.subtitlemsg = conferences.states.subtitlemsg;
}

void RRtcConfStatus::takeValues(const slothjson::RConfStatus_t &from)
{
    // Assignment copies the values and keeps this record's own flags.
    m_status = from;
}

} // namespace Zq
