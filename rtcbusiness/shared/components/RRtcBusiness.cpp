/*
 * Gives business managers their way to the master control, which is reached through m_config on
 * each call and not kept separately. Messages for the user interface go out by
 * push_msg_to_davevo() or send_message_to_davevo(), and both check the control and the message
 * before forwarding. The lock is created here, but its use is left to derived classes.
 */
#include "rtcbusiness/shared/components/RRtcBusiness.h"

#include "platform/corelib/RCriticalSectionWrapper.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/RRtcMasterControl.h"

namespace Zq {
namespace RRtc {

RRtcBusiness::RRtcBusiness(RRtcBusinessConfig config)
    : m_lock(RCriticalSectionWrapper::CreateCriticalSection())
    , m_config(config)
{}

RRtcBusiness::RRtcBusiness(const RRtcBusiness &other)
    : m_lock(other.m_lock)
    , m_config(other.m_config)
{}

RRtcBusiness &RRtcBusiness::operator=(const RRtcBusiness &other)
{
    if (this != &other) {
        m_config = other.m_config;
        // The assigned object gives up its former lock and joins the source's, so assign only
        // while nobody holds the former one through this object.
        m_lock = other.m_lock;
    }
    return *this;
}

RRtcBusiness::~RRtcBusiness() = default;

std::string RRtcBusiness::sign()
{
    return "RRtcBusiness";
}

RRtcMasterControl *RRtcBusiness::masterCtrl()
{
    return m_config.ctrl();
}

void RRtcBusiness::setDaveVoCallback(RDaveVOCallback *callback)
{
    m_config.setDaveVoCallback(callback);
}

RRazUvodaCache *RRtcBusiness::cache()
{
    return m_config.cache();
}

RDaveVOCallback *RRtcBusiness::daveVoCallback()
{
    return m_config.daveVoCallback();
}

int RRtcBusiness::push_msg_to_davevo(const slothjson::RMessage_t *msg)
{
    RRtcMasterControl *ctrl = m_config.ctrl();
    if (!ctrl || !msg)
        return -1;
    return ctrl->push_msg(*msg);
}

slothjson::RMessageResponse_t RRtcBusiness::send_message_to_davevo(const slothjson::RMessage_t *msg)
{
    // Copied up front so that the error reply has a request to be built from even when msg is
    // null; an empty message then stands in.
    const slothjson::RMessage_t request = msg ? *msg : slothjson::RMessage_t();
    RRtcMasterControl *ctrl = m_config.ctrl();
    if (!ctrl || !msg)
        return RMessage::RMessageTool::make_code_response(request, RMessage::eUnknow,
                                                          std::string());
    return ctrl->handle_message_to_davevo(*msg);
}

} // namespace RRtc
} // namespace Zq
