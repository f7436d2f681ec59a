/*
 * Wraps a payload in a message envelope, passes its text to the host process and returns the reply
 * text. send() chains the steps: header with a fresh id, envelope, encoding, hand-over. parseId()
 * stands apart and checks identifiers before they go into a query.
 */
#include "plugins/addressbook/BelvordMessages.h"

#include "platform/plugincore/RQtProcess.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace BelvordMsg {
namespace Messages {

namespace {
std::atomic<int> g_lastId{0};
} // namespace

// A failed exchange reloads current with the stored value, so next is worked out again and no two
// threads get the same step. After 2147483647 comes 1, so 0 is not handed out.
int next_message_id()
{
    int current = g_lastId.load();
    int next = 0;
    do {
        next = current >= 2147483647 ? 1 : current + 1;
    } while (!g_lastId.compare_exchange_weak(current, next));
    return next;
}

slothjson::RMessageHeader_t make_msg_header(const char *sign, const char *endpoint, const char *to,
                                            const char *from, int schema, int action)
{
    slothjson::RMessageHeader_t header;
    header.id = static_cast<std::uint64_t>(next_message_id());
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

QString send(RQtProcess *process, const char *sign, const char *endpoint, const char *to,
             const char *from, int schema, int action, const std::string &data)
{
    if (!process)
        return QString();
    const std::string text =
        encode(make_msg(make_msg_header(sign, endpoint, to, from, schema, action), data));
    if (text.empty())
        return QString();
    return process->sendMessage(text);
}

std::optional<int> parseId(const std::string &text)
{
    // Eleven characters are enough for "-2147483648", and a text that short cannot overflow
    // strtoll. "2147483648" passes the digit check but fails the range check, and a lone "-" has
    // no digits and is refused.
    if (text.empty() || text.size() > 11)
        return std::nullopt;
    std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.size())
        return std::nullopt;
    for (std::size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9')
            return std::nullopt;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno != 0 || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace Messages
} // namespace BelvordMsg
