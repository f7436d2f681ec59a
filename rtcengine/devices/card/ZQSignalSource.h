#pragma once

// One input of a capture card, as the card lists it to the user.

#include <cstdint>
#include <string>

namespace VimoroRtc {

struct ZQSignalSource
{
    int32_t type = 1;           // 1 HDMI, 0 SDI
    std::string name;           // "HDMI" or "SDI"
    std::string editname;       // the name shown to the user, from the card configuration
    int32_t ctrolAddress = 0;   // PTZ address of the camera behind this input
    int32_t controlPtzType = 0; // PTZ protocol and port code of that camera
};

} // namespace VimoroRtc
