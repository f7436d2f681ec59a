/*
 * Gives bus processors their default behaviour: the action in the header selects get, update or
 * remove, and whatever a subclass leaves alone ends in 101. A processor holds no pointer to its
 * bus; it reaches subscribers and the master control through the singleton subscriber registry.
 */
#include "rtcbusiness/shared/hub/RMessageProcessor.h"

#include "rtcbusiness/shared/hub/RMessageBusInterface.h"
#include "rtcbusiness/shared/hub/RMessageSubscriberRegistry.h"
#include "rtcbusiness/shared/hub/RMessageTool.h"
#include "rtcbusiness/shared/hub/Reflector.h"

namespace Zq {
namespace RRtc {

using RMessage::RMessageTool;

RMessageProcessorInterface::~RMessageProcessorInterface() = default;

namespace {
const Reflector g_reflectProcessor("RMessageProcessor", &Reflector::create<RMessageProcessor>);
}

RMessageProcessor::RMessageProcessor() = default;

RMessageProcessor::~RMessageProcessor() = default;

// Leaves notify as the caller set it. RMessageBus passes true, so its subscribers hear the second
// notification even after a 101, unless an override clears the flag.
slothjson::RMessageResponse_t RMessageProcessor::handleMessage(slothjson::RMessage_t *msg,
                                                               bool &notify)
{
    (void)notify;
    if (!msg)
        return RMessageTool::make_code_response(slothjson::RMessage_t(), RMessage::eParamError,
                                                std::string());
    switch (msg->header.action) {
    case RMessage::eActionGet:
        return get(msg);
    case RMessage::eActionUpdate:
        return update(msg);
    case RMessage::eActionRemove:
        return remove(msg);
    default:
        return RMessageTool::make_code_response(*msg, RMessage::eUnableProcess, std::string());
    }
}

slothjson::RMessageResponse_t RMessageProcessor::get(slothjson::RMessage_t *msg)
{
    return RMessageTool::make_code_response(msg ? *msg : slothjson::RMessage_t(),
                                            RMessage::eUnableProcess, std::string());
}

slothjson::RMessageResponse_t RMessageProcessor::update(slothjson::RMessage_t *msg)
{
    // A virtual call: a subclass that overrides only get also answers updates and removals with
    // it. Override update and remove as well where that is not wanted.
    return get(msg);
}

slothjson::RMessageResponse_t RMessageProcessor::remove(slothjson::RMessage_t *msg)
{
    return get(msg);
}

void RMessageProcessor::asynNotify(slothjson::RMessage_t *msg)
{
    // Called directly on the current thread; nothing is queued here.
    if (msg)
        RMessageSubscriberRegistry::instance().afterNotify(msg);
}

RRtcMasterControl *RMessageProcessor::masterControl()
{
    // Asked for on each call and not cached, so the answer follows the registry's current bus.
    return RMessageSubscriberRegistry::instance().masterControl();
}

void RMessageProcessor::setInternal(bool internal)
{
    m_internal = internal;
}

bool RMessageProcessor::isInternal() const
{
    return m_internal;
}

std::string RMessageProcessor::getSignName()
{
    // Subclasses that do not override this all report the same name.
    return "RMessageProcessor";
}

} // namespace RRtc
} // namespace Zq
