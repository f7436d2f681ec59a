#pragma once

#include "messages/RMessageHeader_t.h"
#include "messages/RMessage_t.h"

#include <QString>

#include <optional>
#include <string>

class RQtProcess;

// The address book's own envelope builder: message ids from one counter of
// this module (1 … 2147483647, then 1 again).
namespace BelvordMsg {
namespace Messages {

int next_message_id();
slothjson::RMessageHeader_t make_msg_header(const char *sign, const char *endpoint, const char *to,
                                            const char *from, int schema, int action);
slothjson::RMessage_t make_msg(const slothjson::RMessageHeader_t &header, const std::string &data);

// Builds the envelope and hands it to the process; the reply text, or an
// empty text when there is no process.
QString send(RQtProcess *process, const char *sign, const char *endpoint, const char *to,
             const char *from, int schema, int action, const std::string &data = std::string());

template <typename T> std::string encode(const T &record)
{
    std::string text;
    if (!slothjson::dump_to_string(record, text))
        return std::string();
    return text;
}

template <typename T> bool decode(const std::string &text, T &record)
{
    return !text.empty() && slothjson::load_from_string(text, record);
}

// A decimal identifier: the whole text must be an integer in range (an
// optional sign, digits, nothing else); anything else is refused.
std::optional<int> parseId(const std::string &text);

} // namespace Messages
} // namespace BelvordMsg
