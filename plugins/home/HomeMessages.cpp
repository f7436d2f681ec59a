/*
 * Builds the message envelope and turns it into JSON text: make_msg_header stamps an id from one
 * shared atomic counter, make_msg joins the header to its payload, and encode writes the pair out.
 */
#include "plugins/home/HomeMessages.h"

#include "messages/RMessage_t.h"

#include <atomic>

namespace HomeMessages {

namespace {

std::atomic<int> g_lastId{0};

int nextId()
{
    int current = g_lastId.load();
    int next = 0;
    // A failed exchange reloads current, so next is worked out again. 41 gives 42, and 2147483647
    // gives 1, which keeps the ids positive.
    do {
        next = current >= 2147483647 ? 1 : current + 1;
    } while (!g_lastId.compare_exchange_weak(current, next));
    return next;
}

} // namespace

slothjson::RMessageHeader_t make_msg_header(const char *sign, const char *endpoint, const char *to,
                                            const char *from, int schema, int action)
{
    slothjson::RMessageHeader_t header;
    header.id = static_cast<std::uint64_t>(nextId());
    header.sign = sign;
    header.endpoint = endpoint;
    header.to = to;
    header.from = from;
    header.traces.clear();
    header.schema = schema;
    header.action = action;
    return header;
}

slothjson::RMessage_t make_msg(const slothjson::RMessageHeader_t &header, const std::string &data)
{
    slothjson::RMessage_t message;
    message.header = header;
    message.data = data;
    return message;
}

std::string encode(const slothjson::RMessage_t &message)
{
    std::string text;
    if (!slothjson::dump_to_string(message, text))
        return std::string();
    return text;
}

} // namespace HomeMessages
