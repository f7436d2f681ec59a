#pragma once

// What every generated record header needs: the RapidJSON names the record
// operations take (forward declarations only, so that including a record type
// stays cheap) and the limits the loaders apply.

#include "slothjson_export.h"

#include <rapidjson/fwd.h>

#include <cstddef>
#include <string>

namespace slothjson {

using JsonAllocator = rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>;
using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<char>,
                                     rapidjson::UTF8<char>, rapidjson::CrtAllocator, 0>;

// Deepest nesting of arrays and objects that load_from_string accepts. Text
// from outside the process (push websocket, REST answers, debug server) could
// otherwise be nested deeply enough to exhaust the stack of whoever walks it.
constexpr unsigned kMaxTextDepth = 256;

// Deepest nesting of a type inside itself (a tree node holding a map of tree
// nodes) that a decoder follows, whatever document it is handed.
constexpr unsigned kMaxRecursionDepth = 128;

} // namespace slothjson
