#pragma once

#include "messages/RMessageHeader_t.h"
#include "messages/RMessage_t.h"

#include <QString>

#include <string>

class RQtProcess;

// The meeting page's own envelope builder: message ids from one counter of
// this module (1 … 2147483647, then 1 again).
namespace Pelmark {
namespace Messages {

slothjson::RMessageHeader_t make_msg_header(const char *sign, const char *endpoint, const char *to,
                                            const char *from, int schema, int action);
slothjson::RMessage_t make_msg(const slothjson::RMessageHeader_t &header, const std::string &data);

// Builds the envelope and hands it to the process; the reply text, or an
// empty text when there is no process.
QString send(RQtProcess *process, const char *sign, const char *endpoint, const char *to,
             const char *from, int action, const std::string &data = std::string());

// Unqualified, so that the record's own dump_to_string is found by its type
// where encode is used: a qualified name would only see the overloads
// declared before this header, and a file including the record's header after
// this one would not compile.
template <typename T> std::string encode(const T &record)
{
    std::string text;
    if (!dump_to_string(record, text))
        return std::string();
    return text;
}

// The application id from the user's application configuration ("AppConfig",
// key "AppId"); empty when it is not there. Read afresh on every call.
QString readAppId();
// The user's own conference number ("UserConfig", key "MyConferenceID").
void readMyConferenceId(QString &out);

} // namespace Messages
} // namespace Pelmark
