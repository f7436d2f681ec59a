#pragma once

// Pelco-P: A0, camera address - 1, data 1 (always 0), command, pan speed,
// tilt speed or preset, AF, and the exclusive OR of bytes 1 to 7.

#include "rtcengine/devices/ptz/PtzProtocol.h"

#include <array>

namespace VimoroRtc {

class FEROLIN_EXPORT Protocol_P : public PtzProtocol
{
public:
    Protocol_P() = default;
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
    // Camera address 1 goes on the wire as 0.
    void setAddress(int address) override;

private:
    PtzFrame build(uint8_t command, uint8_t data3, uint8_t data4);

    std::array<uint8_t, 8> frame{};
    int addressByte = 1;
};

} // namespace VimoroRtc
