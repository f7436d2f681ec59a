#pragma once

// Frame builders for pan-tilt-zoom cameras on a serial line. A builder turns
// one command into the bytes of one frame; it neither opens nor writes a port
// and never reads a reply. Addresses and preset numbers reach the wire by
// their low 8 bits; the builders check no range.

#include "ferolin_export.h"

#include <cstdint>
#include <vector>

namespace VimoroRtc {

using PtzFrame = std::vector<uint8_t>;

class FEROLIN_EXPORT PtzProtocol
{
public:
    virtual ~PtzProtocol() = default;
    virtual PtzFrame ptzUpCmd() = 0;
    virtual PtzFrame ptzDownCmd() = 0;
    virtual PtzFrame ptzLeftCmd() = 0;
    virtual PtzFrame ptzRightCmd() = 0;
    virtual PtzFrame ptzStopCmd() = 0;
    virtual PtzFrame zoomInCmd() = 0;
    virtual PtzFrame zoomOutCmd() = 0;
    virtual PtzFrame zoomStopCmd() = 0;
    virtual PtzFrame setPresetCmd(int preset) = 0;
    virtual PtzFrame gotoPresetCmd(int preset) = 0;
    virtual void setAddress(int address) = 0;
};

} // namespace VimoroRtc
