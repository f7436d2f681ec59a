#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"

namespace Zq {
namespace RMessage {

// Full handling of one message, handler chain included.
class RMessageProcessInterface
{
public:
    virtual slothjson::RMessageResponse_t process(slothjson::RMessage_t *msg) = 0;

protected:
    ~RMessageProcessInterface() = default;
};

} // namespace RMessage
} // namespace Zq
