#pragma once

// What every handler file of the engine callback writes: the header kinds of
// its messages and a record encoded as the message's data.

#include <string>

namespace Zq::RRtc::EngineCallbackBodies {

inline constexpr char kConference[] = "conference";
inline constexpr char kTerminals[] = "terminals";
inline constexpr char kGroup[] = "group";

// The record as JSON text: the generated encoder beside the record's type
// (slothjson's), found where the record is used.
template <typename T> std::string encodedBody(const T &record)
{
    std::string text;
    dump_to_string(record, text);
    return text;
}

} // namespace Zq::RRtc::EngineCallbackBodies
