// libFuzzer target over the engine's reading of a peer's message text for
// the SDK control mark: any text (as the call server hands it, ending at its
// first zero byte) is either a control code or a plain message.

#include "rtcengine/workcentre/ZQFostrelEvent.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    int code = 0;
    VimoroRtc::ZQFostrelEvent::ControlCode(text.c_str(), code);
    return 0;
}
