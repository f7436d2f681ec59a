#pragma once

#include "messages/RMessage_t.h"

#include <QString>

#include <string>

class RQtProcess;

// The live list's envelopes on the host's bus: every request carries the
// sign and sender "livelistplugin" and goes to "razuvoda" unless told
// otherwise; message ids come from one counter of this module.
namespace Lives {
namespace Messages {

constexpr const char *kSign = "livelistplugin";
constexpr const char *kTo = "razuvoda";

// Hands the envelope to the process; the reply text, or an empty text when
// there is no process.
QString send(RQtProcess *process, const char *endpoint, const std::string &data,
             const char *to = kTo, int action = 0, const char *sign = kSign,
             const char *from = kSign);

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

} // namespace Messages

// A conference's live state change: its `confid` and the `state` inside
// `content` (0: the live stopped; a change without a content counts as 0).
struct LiveState
{
    std::string confid;
    int state = 0;
};
// False when the text is no JSON object or has no text `confid`.
bool parseLiveState(const std::string &text, LiveState &out);

} // namespace Lives
