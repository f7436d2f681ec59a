#pragma once

#include "messages/RMessageHeader_t.h"
#include "messages/RMessageResponse_t.h"
#include "messages/RMessage_t.h"

#include <string>

namespace Zq {
namespace RMessage {

// The schema word of a message header; 0 is the plain request/push that the
// business libraries route by their rules (the bus's own values are theirs).
enum eMessageSchema {
    eMessageSchemaPlain = 0,
};

// Builds the envelopes the main program sends on the bus. Message ids come
// from one counter per module that compiles this tool, 1 … 2147483647 and
// round again; it is only used from the GUI thread.
class RMessageTool
{
public:
    static slothjson::RMessageHeader_t make_msg_header(const char *sign, const char *endpoint,
                                                       const char *to, const char *from,
                                                       eMessageSchema schema, int action);
    static slothjson::RMessage_t make_msg(const slothjson::RMessageHeader_t &header,
                                          const std::string &data);
    static slothjson::RMessageHeader_t make_davevo_msg_header(const char *endpoint, int action,
                                                              eMessageSchema schema);
    static slothjson::RMessageResponse_t make_code_response(const slothjson::RMessage_t &request,
                                                            int code, const std::string &data);

    static slothjson::RMessageHeader_t make_davevo_plain_msg_header(const char *endpoint,
                                                                    int action);
    static slothjson::RMessageHeader_t
    make_signed_client_msg_header(const char *sign, const char *endpoint, int action);
    static slothjson::RMessageHeader_t
    make_razuvoda_davevo_msg_header(const char *endpoint, int action, eMessageSchema schema);

    static bool is_noerror_code(int code);
    static bool is_paramerror_code(int code);

    // The text of a bus result code ("noerror" for 100 …), empty for a code
    // outside the table.
    static std::string code_text(int code);
    // Sets the id the next header follows on; for tests of the wrap only.
    static void set_last_id_for_test(int id);
};

} // namespace RMessage
} // namespace Zq
