// libFuzzer target over the engine's join-reply parser: any reply body,
// parsed into a fresh record and into one already filled, never throws.

#include "engine/workcentre/ConfereceRestfulTool.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string body(reinterpret_cast<const char *>(data), size);
    VimoroRtc::ConfereceRestfulTool::JoinMeetingInfo info;
    VimoroRtc::ConfereceRestfulTool::ParseReply(body, info);
    // A second reply over the first one's record, as a rejoin reads it.
    VimoroRtc::ConfereceRestfulTool::ParseReply(body, info);
    return 0;
}
