#pragma once

#include "messages/RMessage_t.h"

#include <string>

// The bridge side that the meeting-client callback object reports to: join,
// leave and state messages of the meeting client as envelopes.
class RDaveVoClientCallBackSimply
{
public:
    virtual int recv_client_msg(const std::string &message) = 0;
    virtual int recv_client_push_msg(slothjson::RMessage_t *message) = 0;

protected:
    ~RDaveVoClientCallBackSimply() = default;
};
