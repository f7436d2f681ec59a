#pragma once

// Stand-ins for the bus processors of the built-in routes, registered under
// the class names the bus creates them by. Each answers 100 with its class
// name as data; a message whose data is "silent" clears the notify flag.

#include "rtcbusiness/shared/hub/RMessageProcessor.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"

namespace hubtest {

class NamedProcessor : public Zq::RRtc::RMessageProcessor
{
public:
    slothjson::RMessageResponse_t handleMessage(slothjson::RMessage_t *msg, bool &notify) override
    {
        if (msg && msg->data == "silent")
            notify = false;
        return Zq::RRtc::RMessageProcessor::handleMessage(msg, notify);
    }
    slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) override
    {
        return Zq::RMessage::RMessageTool::make_code_response(*msg, 100, className());
    }
    slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) override { return get(msg); }
};

// Registers the stand-ins once per test program.
void registerTestProcessors();

} // namespace hubtest
