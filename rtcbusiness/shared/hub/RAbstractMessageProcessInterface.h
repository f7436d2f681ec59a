#pragma once

#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"

namespace Zq {
namespace RMessage {

// The endpoints a process accepts and its handler per action.
class RAbstractMessageProcessInterface
{
public:
    virtual void init_endpoints() = 0;
    virtual slothjson::RMessageResponse_t get(slothjson::RMessage_t *msg) = 0;
    virtual slothjson::RMessageResponse_t update(slothjson::RMessage_t *msg) = 0;
    virtual slothjson::RMessageResponse_t remove(slothjson::RMessage_t *msg) = 0;

protected:
    ~RAbstractMessageProcessInterface() = default;
};

} // namespace RMessage
} // namespace Zq
