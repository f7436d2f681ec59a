#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

#include <string>
#include <unordered_map>

namespace Zq {
namespace RRtc {

// The handler table of a bus processor: one member operation of the
// processor class per full topic. Filled by the processor's constructor and
// only read afterwards, so it may be read from several threads at once.
template <typename Owner> class RMessageHandler
{
public:
    using Handler = slothjson::RMessageResponse_t (Owner::*)(slothjson::RMessage_t *msg,
                                                             bool &notify);

    void clearHandlers() { m_handlers.clear(); }
    // A topic registered again keeps the later handler.
    void registerHandler(const std::string &topic, Handler handler) { m_handlers[topic] = handler; }
    // 101 "unableprocess" for a topic without handler; the flag unchanged.
    slothjson::RMessageResponse_t dispatch(Owner *owner, slothjson::RMessage_t *msg, bool &notify)
    {
        const auto it = m_handlers.find(msg->header.endpoint);
        if (it == m_handlers.end())
            return RMessage::RMessageTool::make_code_response(*msg, RMessage::eUnableProcess,
                                                              std::string());
        return (owner->*(it->second))(msg, notify);
    }

private:
    std::unordered_map<std::string, Handler> m_handlers;
};

} // namespace RRtc
} // namespace Zq
