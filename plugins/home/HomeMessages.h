#pragma once

#include "messages/RMessageHeader_t.h"
#include "messages/RMessage_t.h"

#include <string>

// The home frame's own header builder: message ids from one counter of this
// module (1 … 2147483647, then 1 again), used on the GUI thread only.
namespace HomeMessages {

slothjson::RMessageHeader_t make_msg_header(const char *sign, const char *endpoint, const char *to,
                                            const char *from, int schema, int action);
slothjson::RMessage_t make_msg(const slothjson::RMessageHeader_t &header, const std::string &data);
// The envelope as JSON text (empty when it cannot be written).
std::string encode(const slothjson::RMessage_t &message);

} // namespace HomeMessages
