// libFuzzer target over the engine's join-reply parser: any reply body,
// parsed into a fresh record and into one already filled, never throws; and
// its masking for the engine's log (MaskJsonSecrets): a reply that is JSON
// is logged as the masker masks it, the same masked again; any other is
// logged by its size alone.

#include "platform/corelib/RSecretMask.h"
#include "rtcengine/workcentre/ConfereceRestfulTool.h"
#include "rtcengine/workcentre/SecretMask.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string body(reinterpret_cast<const char *>(data), size);
    VimoroRtc::ConfereceRestfulTool::JoinMeetingInfo info;
    VimoroRtc::ConfereceRestfulTool::ParseReply(body, info);
    // A second reply over the first one's record, as a rejoin reads it.
    VimoroRtc::ConfereceRestfulTool::ParseReply(body, info);
    const std::string logged = VimoroRtc::MaskJsonSecrets(body);
    const std::string notJson = "(" + std::to_string(body.size()) + " bytes, not JSON)";
    if (logged != notJson &&
        (logged != Zq::RSecretMask::maskJson(body) || Zq::RSecretMask::maskJson(logged) != logged))
        std::abort();
    return 0;
}
