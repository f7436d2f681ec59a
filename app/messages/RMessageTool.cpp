/*
 * Builds the headers, messages and replies that go over the message bus. The shorter header makers
 * fix the sign, the addresses or the schema and end in make_msg_header, which numbers each header
 * from one process-wide counter. make_code_response takes no new number: it answers under the
 * request's own header and adds the text of the result code.
 */
#include "app/messages/RMessageTool.h"

namespace Zq {
namespace RMessage {

namespace {
// Last id given out; the first header gets 1.
int g_lastId = 0;
}

slothjson::RMessageHeader_t RMessageTool::make_msg_header(const char *sign, const char *endpoint,
                                                          const char *to, const char *from,
                                                          eMessageSchema schema, int action)
{
    // Wraps before the increment, which would overflow a signed int: after 2147483647 the next id
    // is 1, so 0 is not given out.
    if (g_lastId >= 2147483647)
        g_lastId = 0;
    ++g_lastId;
    slothjson::RMessageHeader_t header;
    header.id = static_cast<decltype(header.id)>(g_lastId);
    // A std::string cannot be built from a null pointer, so a null argument becomes an empty
    // field.
    header.sign = sign ? sign : "";
    header.endpoint = endpoint ? endpoint : "";
    header.to = to ? to : "";
    header.from = from ? from : "";
    header.traces.clear();
    header.schema = static_cast<int>(schema);
    header.action = action;
    return header;
}

slothjson::RMessage_t RMessageTool::make_msg(const slothjson::RMessageHeader_t &header,
                                             const std::string &data)
{
    slothjson::RMessage_t message;
    message.header = header;
    message.data = data;
    return message;
}

slothjson::RMessageHeader_t RMessageTool::make_davevo_msg_header(const char *endpoint, int action,
                                                                 eMessageSchema schema)
{
    return make_msg_header("davevo", endpoint, "razuvoda", "davevo", schema, action);
}

std::string RMessageTool::code_text(int code)
{
    // The position is the code minus 100, so the order is fixed: 104 gives texts[4], "paramerror".
    // 102 and 113 share a text, so the text alone does not identify the code.
    static const char *const texts[] = {
        "noerror",
        "unableprocess",
        "unknow",
        "nonsupport",
        "paramerror",
        "enterconf",
        "rtcengine",
        "razuvoda",
        "leaveconf",
        "conferenc",
        "maxcount",
        "fix",
        "lock",
        "unknow",
        "notinmeeting",
        "modemgr_toset",
        "modemgr_notmaster",
        "ter_id<=0",
        "notmaster",
        "camera_removed",
    };
    // 119 is the code of the last entry; a longer table needs a higher bound here.
    if (code < 100 || code > 119)
        return std::string();
    return texts[code - 100];
}

slothjson::RMessageResponse_t RMessageTool::make_code_response(const slothjson::RMessage_t &request,
                                                               int code, const std::string &data)
{
    slothjson::RMessageResponse_t response;
    response.header = request.header;
    // Both addresses are read from the request, since the copy's own are being overwritten; the id
    // stays, so the sender can match the reply.
    response.header.to = request.header.from;
    response.header.from = request.header.to;
    response.result.code = static_cast<decltype(response.result.code)>(code);
    response.result.des = code_text(code);
    response.data = data;
    return response;
}

slothjson::RMessageHeader_t RMessageTool::make_davevo_plain_msg_header(const char *endpoint,
                                                                       int action)
{
    return make_msg_header("davevo", endpoint, "razuvoda", "davevo", eMessageSchemaPlain, action);
}

slothjson::RMessageHeader_t
RMessageTool::make_signed_client_msg_header(const char *sign, const char *endpoint, int action)
{
    return make_msg_header(sign, endpoint, "razuvoda", "client", eMessageSchemaPlain, action);
}

slothjson::RMessageHeader_t RMessageTool::make_razuvoda_davevo_msg_header(const char *endpoint,
                                                                          int action,
                                                                          eMessageSchema schema)
{
    return make_msg_header("razuvoda", endpoint, "davevo", "davevo", schema, action);
}

bool RMessageTool::is_noerror_code(int code)
{
    return code == 100;
}

bool RMessageTool::is_paramerror_code(int code)
{
    return code == 104;
}

} // namespace RMessage
} // namespace Zq
