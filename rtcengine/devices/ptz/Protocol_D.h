#pragma once

// Pelco-D: FF, address, command 1 (always 0), command 2, pan speed, tilt
// speed or preset, and the sum of bytes 2 to 6 modulo 256.

#include "rtcengine/devices/ptz/PtzProtocol.h"

#include <array>

namespace VimoroRtc {

class FEROLIN_EXPORT Protocol_D : public PtzProtocol
{
public:
    Protocol_D() = default;
    PtzFrame ptzUpCmd() override;
    PtzFrame ptzDownCmd() override;
    PtzFrame ptzLeftCmd() override;
    PtzFrame ptzRightCmd() override;
    PtzFrame ptzStopCmd() override;
    PtzFrame zoomInCmd() override;
    PtzFrame zoomOutCmd() override;
    PtzFrame zoomStopCmd() override;
    PtzFrame setPresetCmd(int preset) override;
    PtzFrame gotoPresetCmd(int preset) override;
    void setAddress(int address) override;

private:
    PtzFrame build(uint8_t command2, uint8_t data1, uint8_t data2);

    // The camera manager always sets the address before a frame; camera 1
    // until then.
    int address = 1;
    std::array<uint8_t, 7> frame{};
};

} // namespace VimoroRtc
