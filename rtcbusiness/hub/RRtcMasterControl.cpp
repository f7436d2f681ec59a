/*
 * Holds the shared cache and callback pointers and passes bus messages to the callback. One path
 * hands over the message record and returns an int, the other sends it as JSON text and returns a
 * full response. Both work on a copy whose sender is set to "razuvoda", so the caller's message
 * stays unchanged.
 */
#include "rtcbusiness/hub/RRtcMasterControl.h"

#include "rtcbusiness/hub/RDaveVOCallback.h"
#include "rtcbusiness/hub/RMessageTool.h"

namespace Zq {
namespace RRtc {

RRtcMasterControl::RRtcMasterControl() = default;

RRtcMasterControl::~RRtcMasterControl() = default;

RRazUvodaCache *RRtcMasterControl::cache() const
{
    return m_cache.load();
}

RDaveVOCallback *RRtcMasterControl::daveVoCallback() const
{
    return m_daveVoCallback.load();
}

void RRtcMasterControl::setDaveVOCallback(RDaveVOCallback *callback)
{
    m_daveVoCallback.store(callback);
}

void RRtcMasterControl::setCache(RRazUvodaCache *cache)
{
    m_cache.store(cache);
}

int RRtcMasterControl::push_msg(const slothjson::RMessage_t &msg)
{
    // Loaded once, so the null test and the call use the same pointer even if setDaveVOCallback()
    // runs in between. The callback object must stay alive until the call returns.
    RDaveVOCallback *cb = m_daveVoCallback.load();
    if (!cb)
        return -1;
    slothjson::RMessage_t copy = msg;
    copy.header.from = "razuvoda";
    return cb->recv_push_msg(copy);
}

slothjson::RMessageResponse_t
RRtcMasterControl::handle_message_to_davevo(const slothjson::RMessage_t &msg)
{
    RDaveVOCallback *cb = m_daveVoCallback.load();
    if (!cb)
        return RMessage::RMessageTool::make_code_response(msg, RMessage::eUnknow, std::string());
    slothjson::RMessage_t copy = msg;
    copy.header.from = "razuvoda";
    std::string text;
    // A message that cannot be written as JSON gets the same eUnknow answer as a missing callback,
    // built from the caller's message with its own sender.
    if (!slothjson::dump_to_string(copy, text))
        return RMessage::RMessageTool::make_code_response(msg, RMessage::eUnknow, std::string());
    return cb->recv_msg(text);
}

} // namespace RRtc
} // namespace Zq
