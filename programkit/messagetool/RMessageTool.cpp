/*
 * Builds message envelopes by filling plain structs; nothing is sent from here. The header helpers
 * fix some of the sign, to and from words and pass the rest to make_msg_header, which draws a
 * fresh id from the shared counter. A header then goes into make_msg with its payload. Replies
 * take another path: make_code_response reuses the request's header and draws no id.
 */
#include "programkit/messagetool/RMessageTool.h"

#include <atomic>
#include <cstdint>

namespace Zq {
namespace RMessage {

namespace {
// Headers are built on the GUI, loader and REST threads: one atomic counter,
// so no two messages share an id; it runs 1 .. 2147483647 and starts again at 1.
std::atomic<std::uint32_t> g_lastId{0};
// The largest signed 32-bit value, so an id stays positive when held in an int.
constexpr std::uint32_t kLastId = 2147483647u;

// Claims the next id with a compare-and-swap loop. A failed exchange reloads `current`, so `next`
// is worked out again from the value another thread stored. Relaxed order is enough because the
// counter publishes no other data.
std::uint32_t nextId()
{
    std::uint32_t current = g_lastId.load(std::memory_order_relaxed);
    std::uint32_t next;
    do {
        next = current >= kLastId ? 1u : current + 1u;
    } while (!g_lastId.compare_exchange_weak(current, next, std::memory_order_relaxed));
    return next;
}
} // namespace

// Storing 2147483647 makes the next id 1. A negative id becomes a large unsigned value and also
// leads to 1.
void RMessageTool::set_last_id_for_test(int id)
{
    g_lastId.store(static_cast<std::uint32_t>(id), std::memory_order_relaxed);
}

// Null texts become empty strings. The four texts share one type and `to` comes before `from`, so
// swapped arguments would still compile.
slothjson::RMessageHeader_t RMessageTool::make_msg_header(const char *sign, const char *endpoint,
                                                          const char *to, const char *from,
                                                          eMessageSchema schema, int action)
{
    slothjson::RMessageHeader_t header;
    header.id = static_cast<decltype(header.id)>(nextId());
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
    // The table starts at code 100 and has 20 entries, so 104 reads index 4, "paramerror". These
    // bounds must move with the table. Codes 102 and 113 share a text, so a text doesn't identify
    // its code.
    if (code < 100 || code > 119)
        return std::string();
    return texts[code - 100];
}

// Keeps the request's id, sign, endpoint, schema and action, so the reply can be matched to it,
// and swaps the two addresses. The swap reads from the request because the response's own `to` is
// already overwritten.
slothjson::RMessageResponse_t RMessageTool::make_code_response(const slothjson::RMessage_t &request,
                                                               int code, const std::string &data)
{
    slothjson::RMessageResponse_t response;
    response.header = request.header;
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

// Unlike make_davevo_msg_header, this signs as "razuvoda" and puts "davevo" in both address
// fields.
slothjson::RMessageHeader_t RMessageTool::make_razuvoda_davevo_msg_header(const char *endpoint,
                                                                          int action,
                                                                          eMessageSchema schema)
{
    return make_msg_header("razuvoda", endpoint, "davevo", "davevo", schema, action);
}

// Must agree with the first entry of the table in code_text.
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
